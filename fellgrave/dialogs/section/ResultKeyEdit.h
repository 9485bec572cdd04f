#pragma once
// CResultKeyEdit: what the display-condition and contour dialogs decide
// about the display key of a stability result, without a window: the label
// of a filter between its two bounds, bounds given the wrong way round, and
// the five contour levels from the three the user types.
#include "framework/String.h"

class CResultShowKey;

class CResultKeyEdit
{
public:
    // The comparison's sign (0 "≦", otherwise "＜") on both sides of the
    // name: "＜    T    ＜".
    static CString CompareLabel(int mode, const CString& name);
    // Each filter whose two bounds are both given, the lower above the
    // upper, gets them swapped.
    static void OrderBounds(CResultShowKey& key);
    // Levels 0, 2 and 4 as typed; 1 and 3 halfway between their neighbours
    // (blank next to a blank one).
    static void SetLevels(CResultShowKey& key, double top, double middle, double bottom);
};
