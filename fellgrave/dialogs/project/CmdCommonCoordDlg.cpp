/*
 * Chooses the plane coordinate zone and converts single points between latitude/longitude and X,
 * Y. All work is done on m_map, a private copy of either the project's map (mode 1) or the map the
 * caller supplied through m_pGeoMap. Each zone change prepares that copy again through PreCalc,
 * and both conversions rely on it. Mode 1 also edits the scale and centre, and OK writes the
 * result to the project or back to the caller's map.
 */
#include "dialogs/project/CmdCommonDlg.h"
#include "dialogs/project/CommonCoord.h"
#include "dialogs/project/FormLayout.h"
#include "dialogs/reference/RefCoordDlg.h"
#include "framework/MessageBox.h"
#include "framework/ui/controls/ComboBox.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "geometry/CommonFunc.h"
#include "map/GeoMap.h"
#include "model/ManageCore.h"

#include <cmath>

namespace {

void CoordWarn(const CString& text) { AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION); }

} // namespace

CCmdCommonCoordDlg::CCmdCommonCoordDlg(CWnd* parent)
    : CCommandDlg(IDD, parent)
    , m_map(std::make_unique<CGeoMap>())
{
    SetCommandHandler(
        IDC_ZONE, [this] { OnZoneChanged(); }, CBN_SELCHANGE);
    SetCommandHandler(IDC_TO_XY, [this] { ConvertToXY(); });
    SetCommandHandler(IDC_TO_BL, [this] { ConvertToBL(); });
    SetCommandHandler(IDC_LINK, [this] { OnLink(); });
    SetCommandHandler(IDC_HELP, [] { CRefCoordDlg().DoModal(); });
}

CCmdCommonCoordDlg::~CCmdCommonCoordDlg() = default;

void CCmdCommonCoordDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"座標系の設定"));
    CFormLayout form(t, 60, 200, 20);
    t.Add(IDC_HELP, ControlKind::PushButton, CString(u"？"), WS_TABSTOP, 7 + 60 + 8 + 200, form.Top(), 14, 14);
    form.Combo(IDC_ZONE, CString(u"平面直角座標系"));
    // Left empty here; OnZoneChanged fills it with the area text of the zone.
    form.Note(CString(), 3, IDC_AREA);
    if (m_nMode == 1) {
        form.Heading(CString(u"地図"));
        form.Combo(IDC_SCALE, CString(u"縮尺"));
        form.Edit(IDC_CENTER_X, CString(u"中心 X"), CString(u"m"));
        form.Edit(IDC_CENTER_Y, CString(u"中心 Y"), CString(u"m"));
    }
    form.Heading(CString(u"座標変換（1点）"));
    // Degrees, minutes and seconds are reached as the first id plus 0, 1 and 2, so each group of
    // three ids must stay consecutive. Both conversions count on the same order.
    const int firsts[2] = {IDC_LAT_D, IDC_LON_D};
    const CString heads[2] = {CString(u"緯度（度）"), CString(u"経度（度）")};
    for (int k = 0; k < 2; ++k) {
        form.EditInRow(firsts[k], heads[k], 48, 30, false);
        form.EditInRow(firsts[k] + 1, CString(u"分"), 10, 30, false);
        form.EditInRow(firsts[k] + 2, CString(u"秒"), 10, 50, true);
    }
    form.Button(IDC_TO_XY, CString(u"緯度経度 → X, Y"), 90);
    form.Edit(IDC_X, CString(u"X"), CString(u"m"));
    form.Edit(IDC_Y, CString(u"Y"), CString(u"m"));
    form.Button(IDC_TO_BL, CString(u"X, Y → 緯度経度"), 90);
    if (m_nMode == 1) {
        form.Gap();
        form.Button(IDC_LINK, CString(u"地図データを取得"), 90);
    }
    form.Finish();
}

BOOL CCmdCommonCoordDlg::OnInitDialog()
{
    CCommandDlg::OnInitDialog();
    if (m_nMode == 1 && m_pManageCore) {
        CCore& core = m_pManageCore->m_Core;
        m_nZone = core.m_CoreCommon.m_PrmMap.m_nZone;
        m_map->Copy(&core.m_GeoMap);
    } else if (m_pGeoMap) {
        m_map->Copy(m_pGeoMap);
    }
    // A zone outside the list falls back to the first entry, so the selection and the PreCalc call
    // below get a valid index.
    if (m_nZone < 0 || m_nZone >= CCommonCoordEdit::ZONE_COUNT)
        m_nZone = 0;
    if (auto* zones = dynamic_cast<CComboBox*>(GetDlgItem(IDC_ZONE))) {
        for (int zone = 0; zone < CCommonCoordEdit::ZONE_COUNT; ++zone)
            zones->AddString(CCommonCoordEdit::ZoneText(zone));
        zones->SetCurSel(m_nZone);
    }
    // The scale box is laid out only in mode 1; otherwise GetDlgItem finds nothing and this block
    // is skipped.
    if (auto* scales = dynamic_cast<CComboBox*>(GetDlgItem(IDC_SCALE))) {
        for (int id = 0; id < CGeoMap::SCALE_COUNT; ++id)
            scales->AddString(CCommonCoordEdit::ScaleText(id));
        scales->SetCurSel(m_map->m_nScaleID);
    }
    if (m_nMode == 1) {
        const CGeoMapXY& c = m_map->m_Center;
        SetDlgItemText(IDC_CENTER_X, c.IsValid() ? FormatDouble(c.m_dX, 3) : CString());
        SetDlgItemText(IDC_CENTER_Y, c.IsValid() ? FormatDouble(c.m_dY, 3) : CString());
    }
    // Must follow the copying of the map and the choice of zone: it fills the area text and
    // prepares m_map, without which the first conversion would not use the selected zone.
    OnZoneChanged();
    return TRUE;
}

void CCmdCommonCoordDlg::OnZoneChanged()
{
    if (auto* zones = dynamic_cast<CComboBox*>(GetDlgItem(IDC_ZONE)); zones && zones->GetCurSel() >= 0)
        m_nZone = zones->GetCurSel();
    SetDlgItemText(IDC_AREA, CCommonCoordEdit::AreaText(m_nZone));
    // ToXY and ToBL are given the map but no zone, so the zone reaches them only through this
    // call. Coordinates already in the boxes stay as they are until a conversion button is
    // pressed.
    m_map->PreCalc(m_nZone);
}

// Reads one box as a number. On failure it warns, moves the focus to that box and returns false;
// callers join the calls with ||, so the user sees one message, for the first bad box.
bool CCmdCommonCoordDlg::ReadNumber(int id, double& value)
{
    CString text;
    GetDlgItemText(id, text);
    if (CCommonCoordEdit::ParseNumber(text, value))
        return true;
    CoordWarn(CString(u"数値を入力してください。"));
    if (CWnd* field = GetDlgItem(id))
        GotoDlgCtrl(field);
    return false;
}

// Reads latitude, then longitude, and fills X and Y. Any bad entry returns early and leaves the
// old X and Y in place.
void CCmdCommonCoordDlg::ConvertToXY()
{
    CDmsAngle angles[2];
    const int firsts[2] = {IDC_LAT_D, IDC_LON_D};
    const int limits[2] = {90, 180};
    const CString names[2] = {CString(u"緯度"), CString(u"経度")};
    for (int k = 0; k < 2; ++k) {
        double d = 0, m = 0, s = 0;
        if (!ReadNumber(firsts[k], d) || !ReadNumber(firsts[k] + 1, m) || !ReadNumber(firsts[k] + 2, s))
            return;
        // Tested before the int conversion, which would silently drop a fraction: 35.5 degrees is
        // refused, while 35, 40 and 52.5 become {35, 40, 52.5}.
        if (d != std::floor(d) || m != std::floor(m)) {
            CoordWarn(names[k] + CString(u"の度と分は整数で入力してください。"));
            return;
        }
        angles[k] = {int(d), int(m), s};
        const CString error = CCommonCoordEdit::CheckAngle(angles[k], limits[k], names[k]);
        if (!error.IsEmpty()) {
            CoordWarn(error);
            return;
        }
    }
    double x = 0, y = 0;
    // Latitude is index 0 and longitude index 1, as set by the order of firsts.
    CCommonCoordEdit::ToXY(*m_map, angles[0], angles[1], x, y);
    SetDlgItemText(IDC_X, FormatDouble(x, 3));
    SetDlgItemText(IDC_Y, FormatDouble(y, 3));
}

// The reverse of ConvertToXY. It overwrites all six angle boxes, with seconds to five decimals, so
// the result can be converted back directly.
void CCmdCommonCoordDlg::ConvertToBL()
{
    double x = 0, y = 0;
    if (!ReadNumber(IDC_X, x) || !ReadNumber(IDC_Y, y))
        return;
    CDmsAngle lat, lon;
    CCommonCoordEdit::ToBL(*m_map, x, y, lat, lon);
    const CDmsAngle* angles[2] = {&lat, &lon};
    const int firsts[2] = {IDC_LAT_D, IDC_LON_D};
    for (int k = 0; k < 2; ++k) {
        SetDlgItemText(firsts[k], FormatString(CString(u"%d"), angles[k]->degrees));
        SetDlgItemText(firsts[k] + 1, FormatString(CString(u"%d"), angles[k]->minutes));
        SetDlgItemText(firsts[k] + 2, FormatDouble(angles[k]->seconds, 5));
    }
}

void CCmdCommonCoordDlg::OnLink()
{
    // Set before OnOK so that it already holds when the dialog closes; the caller can then tell
    // this button from a plain OK.
    m_bLinkGeolume = true;
    OnOK();
    // A refused edit keeps the dialog open and asks for nothing.
    if (GetModalResult() != IDOK)
        m_bLinkGeolume = false;
}

// In mode 1 the entries are gathered in m_map first, so a refused centre returns before the
// project is touched.
void CCmdCommonCoordDlg::OnOK()
{
    if (m_nMode == 1) {
        auto* scales = dynamic_cast<CComboBox*>(GetDlgItem(IDC_SCALE));
        if (scales && scales->GetCurSel() >= 0)
            m_map->m_nScaleID = scales->GetCurSel();
        CString cx, cy;
        GetDlgItemText(IDC_CENTER_X, cx);
        GetDlgItemText(IDC_CENTER_Y, cy);
        // Two blank boxes mean that no centre is set. If only one is blank, both still go through
        // ReadNumber.
        if (cx.Trim().IsEmpty() && cy.Trim().IsEmpty()) {
            m_map->m_Center.Init();
        } else {
            double x = 0, y = 0;
            if (!ReadNumber(IDC_CENTER_X, x) || !ReadNumber(IDC_CENTER_Y, y))
                return;
            m_map->m_Center.SetXY(x, y);
        }
        if (m_pManageCore)
            CCommonCoordEdit::Apply(m_pManageCore->m_Core, m_nZone, *m_map);
    } else if (m_pGeoMap) {
        m_pGeoMap->Copy(m_map.get());
        // Prepares the caller's map for the zone chosen here, which may differ from the one it
        // came with.
        m_pGeoMap->PreCalc(m_nZone);
    }
    // Reached only when no entry was refused.
    m_bApplied = true;
    CCommandDlg::OnOK();
}
