#pragma once
// The case view's reply to a countermeasure flow that asks for the details
// of a stability result (message 0x440, lParam 0 ponding, 1 seepage, 2
// two-dimensional slices).
#include "framework/Types.h"

class CARNwinView;

LRESULT ShowResultDetail(CARNwinView& view, LPARAM which);
