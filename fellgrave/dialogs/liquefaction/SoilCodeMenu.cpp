#include "dialogs/liquefaction/SoilCodeMenu.h"

#include "framework/String.h"
#include "framework/Wnd.h"
#include "framework/ui/WidgetPeer.h"
#include "framework/ui/grid/SpreadView.h"
#include "framework/ui/controls/Menu.h"

namespace {

const UINT kAgeIds[3] = {ID_SOIL_AGE_0, ID_SOIL_AGE_1, ID_SOIL_AGE_2};
const UINT kSoilIds[3] = {ID_SOIL_TYPE_0, ID_SOIL_TYPE_1, ID_SOIL_TYPE_2};

} // namespace

bool SoilCodeMenuFits(long col1, long col2, long ageCol, long soilCol, bool& age)
{
    if (col1 >= soilCol && col2 <= soilCol + 1) {
        age = false;
        return true;
    }
    if (col1 >= ageCol && col2 <= ageCol + 1) {
        age = true;
        return true;
    }
    return false;
}

std::optional<SoilCodeChoice> ChooseSoilCode(CWnd* owner, int x, int y, long col1, long col2, long ageCol, long soilCol)
{
    bool age = false;
    if (!SoilCodeMenuFits(col1, col2, ageCol, soilCol, age))
        return std::nullopt;
    CMenu menu;
    menu.CreatePopupMenu();
    const UINT* ids = age ? kAgeIds : kSoilIds;
    if (age) {
        CMenu* popup = menu.AppendPopup(CString(u"堆積時代"));
        popup->AppendMenu(MF_STRING, ids[0], CString(u"0 : 沖積世"));
        popup->AppendMenu(MF_STRING, ids[1], CString(u"1 : 洪積世"));
        popup->AppendMenu(MF_STRING, ids[2], CString(u"2 : 岩盤"));
    } else {
        CMenu* popup = menu.AppendPopup(CString(u"土質定義"));
        popup->AppendMenu(MF_STRING, ids[0], CString(u"0 : 粘性土"));
        popup->AppendMenu(MF_STRING, ids[1], CString(u"1 : 砂質土"));
        popup->AppendMenu(MF_STRING, ids[2], CString(u"2 : 礫質土"));
    }
    const UINT id = menu.GetSubMenu(0)->TrackPopupMenu(TPM_RIGHTBUTTON | TPM_RETURNCMD, x, y, owner);
    for (int code = 0; code < 3; ++code)
        if (id == ids[code])
            return SoilCodeChoice {age, code};
    return std::nullopt;
}

void PlaceSoilCodeMarker(CWnd* dialog, int markerId, CSpread7* grid, long codeCol)
{
    CWnd* marker = dialog ? dialog->GetDlgItem(markerId) : nullptr;
    auto* view = dynamic_cast<CSpreadView*>(grid ? CWidgetPeer::WidgetOf(grid) : nullptr);
    QWidget* picture = marker ? CWidgetPeer::WidgetOf(marker) : nullptr;
    QWidget* host = picture ? picture->parentWidget() : nullptr;
    if (!view || !host)
        return;
    const int nameColumn = view->ColumnAt(codeCol + 1);
    const int headerRow = view->RowAt(SS_HEADER);
    if (nameColumn < 0 || headerRow < 0)
        return;
    CRect r;
    marker->GetWindowRect(&r);
    const QPoint corner(view->columnViewportPosition(nameColumn) + view->columnWidth(nameColumn) - r.Width() - 2,
        view->rowViewportPosition(headerRow) + 2);
    const QPoint at = view->viewport()->mapTo(host, corner);
    marker->MoveWindow(at.x(), at.y(), r.Width(), r.Height());
    picture->raise();
}
