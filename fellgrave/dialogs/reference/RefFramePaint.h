#pragma once
// RefPaintFrame: draws a figure of a reference dialog into the area of one
// of its frame controls: on a white bitmap as large as the dialog up to the
// frame's bottom-right corner, so that the frame's rectangle in client
// coordinates serves in both contexts, then copied to the dialog.
#include "framework/Rect.h"

#include <functional>

class CDC;
class CDialog;

// On the dialog's paint context dc; nothing for an empty frame.
void RefPaintFrame(CDialog& dialog, CDC& dc, int frameId, const std::function<void(CDC&, const CRect&)>& draw);
