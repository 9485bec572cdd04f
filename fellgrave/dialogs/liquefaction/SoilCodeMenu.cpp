#include "dialogs/liquefaction/SoilCodeMenu.h"

#include "framework/String.h"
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
