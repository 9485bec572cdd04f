#pragma once
// The case view's replies to a countermeasure flow that asks for the
// details of a result: message 0x440 (lParam 0 ponding, 1 seepage, 2
// two-dimensional slices) and 0x443 for the anchor checks (lParam 0 the
// check, 1 by driving order, 2 the cut with anchors, 3 the check with the
// case's own planned safety factors).
#include "framework/Types.h"

class CARNwinView;

LRESULT ShowResultDetail(CARNwinView& view, LPARAM which);
LRESULT ShowAnchorDetail(CARNwinView& view, LPARAM which);
