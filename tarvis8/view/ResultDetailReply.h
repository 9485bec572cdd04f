#pragma once
// The case view's replies to a countermeasure flow that asks for the
// details of a result: message 0x440 (lParam 0 ponding, 1 seepage, 2
// two-dimensional slices) and 0x443 for the anchor checks (lParam 0 the
// check, 1 by driving order, 2 the cut with anchors, 3 the check with the
// case's own planned safety factors).
#include "framework/Types.h"

class CARNwinView;

namespace arn {
class CAnchorData;
class CCase;
} // namespace arn

LRESULT ShowResultDetail(CARNwinView& view, LPARAM which);
LRESULT ShowAnchorDetail(CARNwinView& view, LPARAM which);
// The case an anchor or geotextile record of a repeated-arc case is shown
// and printed on: a copy of c in circle with the circle chosen in the
// record's mesh as its slip, so that every row, figure and slice table
// describes the circle the factor with the works belongs to; c itself for
// any other case, or when no circle is chosen.
arn::CCase* AnchorCircleCase(arn::CCase* c, const arn::CAnchorData& record, arn::CCase& circle);
