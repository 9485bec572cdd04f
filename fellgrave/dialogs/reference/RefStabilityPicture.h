#pragma once
// The pictures of the stability dialogs that the program draws itself: the
// figures inside the calculation-condition, tension-crack and placement
// dialogs, and the explanations their "?" and "参考値" buttons open (tension
// cracks, the Δu method, the planned safety factor).
#include "framework/Rect.h"
#include "framework/Types.h"

class CRefSketch;

enum : UINT {
    kPictureSliceWidth = 7016,
    kPictureCrackConstant = 175,
    kPictureCrackLine = 176,
    kPictureCrackConstantHead = 203,
    kPictureCrackLineHead = 204,
    kPictureDuAreas = 164,
    kPictureDuSlices = 165,
    kPicturePlaceFaceRight = 179,
    kPicturePlaceCentreRight = 180,
    kPicturePlaceFaceLeft = 181,
    kPicturePlaceCentreLeft = 182,
    kPicturePileCentres = 184,
    kPicturePileFaces = 183,
    kPictureCrackAlong = 174,
    kPictureCrackHead = 205,
    kPictureCrackRoad = 269,
    kPictureCrackManual = 259,
    kPictureDuRoad = 267,
    kPictureDuManual = 169,
    kPicturePlanFsRoad = 268,
    kPicturePlanFsManual = 258,
};

// The size in pixels of one of these pictures; empty for another number.
CSize StabilityPictureSize(UINT id);
// Draws the picture onto a white bitmap of its size; false for a number
// that is not one of these pictures.
bool DrawStabilityPicture(UINT id, CRefSketch& sketch);
