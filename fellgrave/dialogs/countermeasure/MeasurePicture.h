#pragma once
// The pictures of the countermeasure dialogs that the program draws itself,
// at the size of the control that shows them: the four methods of the
// countermeasure list, the three layouts of the sand compaction
// piles and the fill behind a sheet-pile wall. A picture not chosen is shown dimmed to two thirds of its
// brightness.
#include "framework/Types.h"

class CBitmap;
class CWnd;

enum : UINT {
    kPictureLayoutDiamond = 144,
    kPictureLayoutSquare = 145,
    kPictureLayoutTriangle = 146,
    kPictureMethodMixing = 189,
    kPictureMethodSheetPile = 190,
    kPictureMethodScp = 191,
    kPictureMethodGd = 192,
    kPictureArwFill = 229,
    kPictureArwFillSurcharge = 235,
};

// The picture drawn into the bitmap at width x height; FALSE for a number
// the program has no picture of.
BOOL DrawMeasurePicture(CBitmap& bitmap, UINT id, int width, int height, bool dimmed);
// Shows the picture in the picture control id of the dialog.
void ShowMeasurePicture(CWnd* dialog, int id, UINT picture, bool dimmed);
