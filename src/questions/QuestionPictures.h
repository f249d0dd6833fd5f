#pragma once
#include <QImage>
#include <optional>
#include <string>
#include <deque>

class MediaVolume;
class SpriteDrawer;

// The picture files a question uses, read once per question: scripts draw the same picture many
// times (hot spots, marks, page redraws) and every file read may ask the pupil to put the volume
// back. Up to kMaxFiles different files are kept; a file beyond that is read again each time it is
// drawn, so the question still shows it.
class QuestionPictures {
public:
    static constexpr int kMaxFiles = 80;
    static constexpr int kPictureText = 185;      // "... picture could not be read"
    static constexpr int kBackgroundText = 199;   // "... background could not be read"

    QuestionPictures(MediaVolume* volume, SpriteDrawer& sprites);

    // The content picture (below "mathdemo\pictures\"), read on first use. Nothing when the file
    // could not be read and the pupil cancelled; a file that is not a picture gives an empty one.
    const QImage* picture(const std::string& name);
    // A picture read from a path below MediaRoot without joining the cache (backgrounds).
    std::optional<QImage> readPicture(const std::string& relative, int messageText);

    int size() const { return static_cast<int>(entries_.size()); }
    void clear();

private:
    struct Entry {
        std::string name;
        QImage picture;
    };
    MediaVolume* volume_;
    SpriteDrawer& sprites_;
    std::deque<Entry> entries_;   // a deque: pictures handed out stay where they are
    QImage overflow_;   // the last picture read beyond the cache's limit
};
