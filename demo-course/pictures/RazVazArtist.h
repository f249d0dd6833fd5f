#pragma once
// Raz and Vaz, the pair of tutors of the third subject area: Vaz, a lecturer with glasses at a
// lectern on the left, and Raz, a bearded scholar in a toga on the right, who can vanish in a
// puff of smoke.

#include "pictures/PictureEntry.h"

#include <QPainter>

namespace demo_media {

void drawRazVazFrame(QPainter& p, const PictureEntry& entry);
void drawRazVazAtRest(QPainter& p);  // tutor coordinates; Vaz x 0..81, Raz x 120..180

}  // namespace demo_media
