#pragma once
// The list of every picture, frame and icon file that the program and the demo course need:
// file name, size, sprite or not, and what to draw. Adding a picture means adding a row here
// (and, for a new stem, its drawing in the artist family).

#include "pictures/PictureEntry.h"

#include <vector>

namespace demo_media {

const std::vector<PictureEntry>& pictureList();

// The geometry the pictures are designed for, shared by the list and the artists.
namespace layout {
constexpr int kSurfaceWidth = 261;   // learning-point and question surfaces
constexpr int kSurfaceHeight = 321;
constexpr int kDeskWidth = 564;      // the main window's work area
constexpr int kDeskHeight = 396;
constexpr int kStaffRoomX = 292;
constexpr int kStaffRoomY = 82;
constexpr int kStaffRoomWidth = 256;
constexpr int kStaffRoomHeight = 300;
constexpr int kIconStripHeight = 58;  // plain strip along the desk top where icons and clock lie
constexpr int kUtilityIconSize = 40;
}  // namespace layout

}  // namespace demo_media
