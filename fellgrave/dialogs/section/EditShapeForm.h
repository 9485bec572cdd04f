#pragma once
// The shape editor's rules apart from any window: the text its "CP" button
// puts on the clipboard.
#include "framework/String.h"

class CDanmenTikei;

// The ground line, every strata boundary line and the water line side by
// side: a title row, a row of column names, then one row per point index up
// to the longest line; every cell is closed by a tab, a missing point gives
// two empty cells.
CString SectionPointsText(const CDanmenTikei& terrain);
