#pragma once
// The pictures of the slip-circle range dialog that the program draws
// itself: the two sides of a slope (shown or not) beside the side buttons,
// and on each arc-type page the way its circles are made, for the left and
// the right side.
#include "framework/Rect.h"
#include "framework/Types.h"

class CRefSketch;

// The size in pixels of one of these pictures; empty for another number.
CSize ArcPictureSize(UINT id);
// Draws the picture onto a white bitmap of its size; false for a number
// that is not one of these pictures.
bool DrawArcPicture(UINT id, CRefSketch& sketch);
