#pragma once
// The pictures of the reference dialogs that the program draws itself, at
// the size each dialog lays out for it, under the number the dialogs ask
// for: the explanation figures of the analysis-point list, the boring log,
// the stratum and ground-type dialogs, the small right-click marker of the
// tables whose headers open a menu, and the section editors' pictures.
#include "framework/Rect.h"
#include "framework/Types.h"

class CBitmap;
class CDC;
class CWnd;

enum : UINT {
    kPictureConfirmMark = 5118,
    kPictureBoringReal = 5087,
    kPictureBaseGround = 5105,
    kPictureCalcN = 5179,
    kPictureAlphaArch = 5117,
    kPictureAlphaArch2019 = 5214,
    kPictureGroundType = 5116,
    kPictureGroundPeriod = 5178,
    kPictureNonLiquefied = 5201,
    kPictureDiluvialClay = 5211,
    kPictureRightClick = 5057,
    kPictureDistributedLoad = 4017,
    kPictureSlopeGradient = 6017,
};

// The size in pixels of a picture; an empty size for a number the program
// has no picture of.
CSize RefPictureSize(UINT id);
// The program's drawing of the picture (the size of RefPictureSize).
void DrawRefPicture(CDC& dc, UINT id);
// The picture into the bitmap: a shipped image of the number when there is
// one, else the program's drawing. FALSE (the bitmap untouched) for a number
// it has neither of.
BOOL LoadRefPicture(CBitmap& bitmap, UINT id);
// Shows the picture in the picture control id of the dialog.
void ShowRefPicture(CWnd* dialog, int id, UINT picture);
