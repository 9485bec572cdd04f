#pragma once
// The mapping that fits a page of the print preview into its frame: the
// paper, zoomed, fills the frame along the direction that decides and is
// centred along the other, with a margin of 300 page units on each side,
// moved by the drag offset (pixels).
#include "framework/Point.h"
#include "framework/Rect.h"

struct PreviewMapping
{
    // False for a frame without area: nothing is painted.
    bool valid = false;
    CPoint windowOrg;
    CSize windowExt;
    CSize viewportExt;
};

// frame: the frame in the painted DC's device coordinates; paper: the paper
// size in page units (cy negative for y up).
PreviewMapping FitPreviewPage(const CRect& frame, const CSize& paper, double zoom, int panX, int panY);
