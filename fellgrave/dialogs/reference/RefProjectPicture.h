#pragma once
// The pictures of the help buttons of the project, map and hazard dialogs
// (background layers and images, the coordinate zones, legends, meshes,
// territories, zoning and area editing), the PL integration of the
// earthquake dialog and the mouse help, drawn by the program at the size
// each dialog lays out for it.
#include "framework/Rect.h"
#include "framework/Types.h"

class CRefSketch;

enum : UINT {
    kPictureBackgroundLayer = 5075,
    kPictureImageClick = 5137,
    kPictureImageDrag = 5138,
    kPictureImageMove = 5139,
    kPictureCoordZones = 5101,
    kPictureTerritory = 5076,
    kPictureMeshUse = 5070,
    kPictureLegendPos = 5113,
    kPictureLegendNorth = 5114,
    kPictureMeshGround = 5124,
    kPictureMeshNear = 5174,
    kPicturePLIntegral = 5093,
    kPicturePolyRings = 5133,
    kPicturePolyPoints = 5125,
    kPicturePolyCopy = 5126,
    kPicturePossible = 5127,
    kPictureZoning = 5128,
    kPictureMouseUse = 5199,
    kPictureMouseMap = 5063,
};

// The size in pixels of one of these pictures; empty for another number.
CSize ProjectPictureSize(UINT id);
// Draws the picture onto a white bitmap of its size; false for a number
// that is not one of these pictures.
bool DrawProjectPicture(UINT id, CRefSketch& sketch);
