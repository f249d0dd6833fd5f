#pragma once
// The pictures of the course's pages that a subject area's own art file draws: each file lists
// its pictures and draws one by its stem; contentPictureSets() gathers every such file for the
// picture list and the content artist.

#include <QPainter>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace demo_media {

struct ContentPicture {
    const char* name;  // file name in the course's picture folder
    int width;
    int height;
    const char* what;  // what the picture shows
};

struct ContentPictureSet {
    const std::vector<ContentPicture>& (*pictures)();
    // Draws the picture of that stem (file name without extension) and returns true, or returns
    // false and draws nothing when the stem is not one of the set's pictures.
    bool (*draw)(QPainter& p, const std::string& stem);
};

const std::vector<ContentPictureSet>& contentPictureSets();

// An art file's drawing functions by picture stem, and the drawing of one stem with them (false
// when the table has no artist for it).
using PictureArtists = std::map<std::string, std::function<void(QPainter&)>>;
bool drawWithArtist(const PictureArtists& artists, QPainter& p, const std::string& stem);

}  // namespace demo_media
