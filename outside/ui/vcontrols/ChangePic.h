#pragma once
// ChangePic: shows a picture of the slope program in a picture frame of a
// dialog. Mode 0 draws it at its own size from the frame's top-left
// corner, 1 stretches it over the frame, 2 fits it into the frame with its
// proportions kept, centred. Picture 0, or one the program does not have,
// empties the frame. Returns whether a picture is shown.
#include "framework/Types.h"

class CWnd;

bool ChangePic(CWnd* dialog, int frameId, UINT pictureId, int mode);
