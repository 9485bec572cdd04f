#pragma once
// What the steel sheet-pile selection decides without a window: the
// catalogue rows its list shows, which corrosion controls apply, and what
// its OK refuses.
#include "framework/String.h"

#include <vector>

class CEstyArwSteel;
class CPrmMesArw;
struct tagMARW_STEEL;

// The list page's rows in catalogue order.
class CArwSteelList
{
public:
    // Types Ⅱ, Ⅲ, Ⅳ and ⅤL, which the hide box leaves out.
    static bool IsHideable(int type) { return type >= 0 && type <= 3; }
    // The rows shown; with hide the hideable types are left out.
    static std::vector<tagMARW_STEEL*> Rows(const CEstyArwSteel& catalogue, bool hide);
    // With hide, a chosen row of a hideable type is no longer chosen; true
    // when the choice was cleared.
    static bool DropHiddenChoice(CPrmMesArw& arw, const CEstyArwSteel& catalogue, bool hide);
};

// Which controls of the corrosion page are enabled.
struct ArwCorrosionEnable
{
    bool corrosion = false; // group titles, both η radios, "編集する"
    bool editCells = false; // the corroded I and Z cells unlocked and white
    bool round = false; // "腐食時（低減後）のI、Zを丸める"
    bool digits = false; // the digits field with its labels
    bool chart = false; // t1, t2, the chart η, their labels and buttons
    bool given = false; // the given η with its labels

    // use1, use2: the use rows' corrosion choices (0 "無視"); given: the
    // "指定" radio; edit, round: those boxes.
    static ArwCorrosionEnable From(int use1, int use2, bool given, bool edit, bool round);
};

// What OK of the selection refuses, with the corrosion-page field that
// takes the focus.
struct ArwSelectRefusal
{
    enum Field { None, T1, EtaGiven };
    Field field = None;
    CString message;
    bool Refused() const { return field != None; }
};

class CArwSelectCheck
{
public:
    // The checks in order: t1 ≧ t2 for η from the chart, then η of the
    // chosen row given and not negative. Corrosion that no use considers
    // refuses nothing: η is not used then.
    static ArwSelectRefusal Check(const CPrmMesArw& arw, const CEstyArwSteel& catalogue);
};
