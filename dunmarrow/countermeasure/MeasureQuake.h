#pragma once
// CMeasureQuake: the earthquake a countermeasure is designed and shown
// against, the first motion of the project's design standard: level 1
// where the standard has one, level 2 type I under the road standard of
// 2002, which judges level 2 (types I and II) only. Designs, tables and
// reports of the countermeasures read that slot and head their columns with
// its name, so that a standard without level 1 is never left with empty
// tables.
#include "framework/String.h"
#include "liquefaction/PrmAnapack.h"

class CMeasureQuake
{
public:
    // The quake slot of a design-standard type.
    static int Slot(int type)
    {
        int slotList[3];
        CPrmAnapack::GetSlots(type, slotList);
        return slotList[0];
    }
    // The same slot read from the slots a point was made with: only the road
    // standard of 2002 makes a point without slot 0.
    static int Slot(const CPrmAnapack& point) { return point.pLiquid(0) ? 0 : Slot(0); }
    // The point's FL rows of that slot; null without a point.
    static CPrmLiquid* Liquid(const CPrmAnapack* point) { return point ? point->pLiquid(Slot(*point)) : nullptr; }
    // Short name of the motion for column heads: "レベル1" or "タイプⅠ".
    static CString Name(int type) { return CString(Slot(type) == 0 ? u"レベル1" : u"タイプⅠ"); }
};
