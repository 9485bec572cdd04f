/*
 * Builds both rows from one small table, so X and Y keep the same columns and differ only in
 * labels, ids and height. The width is a static control with the caller's id, which lets the
 * caller fill it.
 */
#include "dialogs/input/RangeRows.h"

#include "framework/WinUser.h"
#include "framework/ui/dialog/DialogTemplate.h"

void AddRangeRows(CDialogTemplate& t, const RangeRowIds& ids, int y, int step)
{
    const struct
    {
        const char16_t* label;
        int from, to, width;
        const char16_t* widthLabel;
        int y;
    } ranges[] = {{u"X 座標の範囲", ids.xFrom, ids.xTo, ids.xWidth, u"X 座標の幅", y},
        {u"Y 座標の範囲", ids.yFrom, ids.yTo, ids.yWidth, u"Y 座標の幅", y + step}};
    // Labels sit 2 units below the edits to line up with their text: y = 20 and step = 18 give
    // edits at 20 and 38, labels at 22 and 40.
    for (const auto& r : ranges) {
        t.Add(-1, ControlKind::Static, CString(r.label), SS_LEFT, 14, r.y + 2, 50, 10);
        t.Add(r.from, ControlKind::Edit, CString(), WS_TABSTOP | ES_RIGHT, 66, r.y, 44, 14);
        t.Add(-1, ControlKind::Static, CString(u"～"), SS_CENTER, 111, r.y + 2, 10, 10);
        t.Add(r.to, ControlKind::Edit, CString(), WS_TABSTOP | ES_RIGHT, 122, r.y, 44, 14);
        t.Add(-1, ControlKind::Static, CString(u"(m)"), SS_LEFT, 168, r.y + 2, 14, 10);
        t.Add(-1, ControlKind::Static, CString(r.widthLabel), SS_LEFT, 188, r.y + 2, 42, 10);
        t.Add(r.width, ControlKind::Static, CString(), SS_RIGHT, 230, r.y + 2, 40, 10);
        t.Add(-1, ControlKind::Static, CString(u"(m)"), SS_LEFT, 272, r.y + 2, 14, 10);
    }
}
