#pragma once
// The pictures that the generic picture dialog shows for its openers: the
// explanations and reference values behind the "？", "?" and "参考値"
// buttons of the input, stability and countermeasure dialogs, drawn by
// the program at the size each opener expects.
#include "framework/Rect.h"
#include "framework/Types.h"

class CRefSketch;

// The size in pixels of one of these pictures; empty for another number.
CSize CommonPictureSize(UINT id);
// Draws the picture onto a white bitmap of its size; false for a number
// that is not one of these pictures.
bool DrawCommonPicture(UINT id, CRefSketch& sketch);
