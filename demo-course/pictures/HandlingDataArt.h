#pragma once
// Pictures of the demo course's handling-data pages whose file names start with "hd": tables of
// frequencies, charts with their titles and axis labels, scatter graphs, cumulative frequency
// graphs, box plots and histograms.

#include "pictures/ContentPicture.h"

namespace demo_media {

// Every picture drawn here, for the picture list.
const std::vector<ContentPicture>& handlingDataPictures();

// Draws the picture of that stem (file name without extension) and returns true, or returns
// false and draws nothing when the stem is not one of these pictures.
bool drawHandlingDataContent(QPainter& p, const std::string& stem);

}  // namespace demo_media
