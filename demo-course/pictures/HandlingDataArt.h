#pragma once
// Pictures of the demo course's handling-data pages whose file names start with "hd": tables of
// frequencies, charts with their titles and axis labels, scatter graphs, cumulative frequency
// graphs, box plots and histograms.

#include <QPainter>

#include <string>
#include <vector>

namespace demo_media {

struct HandlingDataPicture {
    const char* name;  // file name in the course's picture folder
    int width;
    int height;
    const char* what;  // what the picture shows
};

// Every picture drawn here, for the picture list.
const std::vector<HandlingDataPicture>& handlingDataPictures();

// Draws the picture of that stem (file name without extension) and returns true, or returns
// false and draws nothing when the stem is not one of these pictures.
bool drawHandlingDataContent(QPainter& p, const std::string& stem);

}  // namespace demo_media
