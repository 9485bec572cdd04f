/*
 * Fills a modal form from the condition list handed over beforehand, or from defaults of 0 to 100
 * on both axes when there is none, and writes it back only on OK. While the form is open, a change
 * in a range field refreshes the displayed widths, and the automatic or manual choice enables or
 * disables the direction radios. OK commits the fields, reads the four range values and leaves the
 * form open if one is missing. The caller finds the range as typed in the public members, while
 * the condition list receives it in ascending order.
 */
#include "dialogs/input/InputNewDataDlg.h"

#include "app/SiteState.h"
#include "dialogs/input/RangeRows.h"
#include "dialogs/shell/EnterMovesFocus.h"
#include "framework/MessageBox.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"

#include <QString>

#include <algorithm>
#include <cmath>

namespace {

// Both axes share these limits, which are passed to the four range fields together with one
// decimal.
constexpr double kLowest = -1000.0;
constexpr double kHighest = 10000.0;

CString OneDecimal(double value)
{
    CString text;
    text.Format(u"%.1lf", value);
    return text;
}

} // namespace

CInputNewDataDlg::CInputNewDataDlg()
    : CDialog(IDD, nullptr)
{
}

CInputNewDataDlg::~CInputNewDataDlg() = default;

void CInputNewDataDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"現場の設定"));
    t.SetSize(300, 238);
    const struct
    {
        int id;
        const char16_t* label;
        int y;
    } texts[] = {{IDC_SITE, u"現場名：", 9}, {IDC_LINE, u"測線名：", 27}, {IDC_REMARKS, u"備考：", 45}};
    // Each row puts its label two units below the top of its edit, so that the text lines up with
    // the typed line.
    for (const auto& f : texts) {
        t.Add(-1, ControlKind::Static, CString(f.label), SS_RIGHT, 7, f.y + 2, 40, 10);
        t.Add(f.id, ControlKind::Edit, CString(), WS_TABSTOP | ES_AUTOHSCROLL, 50, f.y, 243, 14);
    }
    t.Add(-1, ControlKind::GroupBox, CString(u"座標軸の範囲"), 0, 7, 64, 286, 58);
    AddRangeRows(t, {IDC_X1, IDC_X2, IDC_X_WIDTH, IDC_Y1, IDC_Y2, IDC_Y_WIDTH}, 78, 20);
    t.Add(-1, ControlKind::GroupBox, CString(u"斜面傾斜の指定"), 0, 7, 126, 286, 86);
    t.Add(IDC_AUTO, ControlKind::RadioButton, CString(u"自動設定 (開始点と最終点の標高差で設定)"),
        WS_GROUP | WS_TABSTOP, 14, 139, 250, 10);
    t.Add(IDC_MANUAL, ControlKind::RadioButton, CString(u"マニュアル設定"), 0, 14, 153, 100, 10);
    t.Add(IDC_DIRECTION, ControlKind::GroupBox, CString(u"設定方向"), 0, 26, 165, 180, 30);
    t.Add(IDC_RIGHT_UP, ControlKind::RadioButton, CString(u"右上がり斜面"), WS_GROUP | WS_TABSTOP, 34, 178, 70, 10);
    t.Add(IDC_LEFT_UP, ControlKind::RadioButton, CString(u"左上がり斜面"), 0, 114, 178, 70, 10);
    t.Add(-1, ControlKind::Static, CString(u"※ 通常は「自動設定」のまま変更する必要はありません。"), SS_LEFT, 14, 199,
        270, 10);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), DWORD(BS_DEFPUSHBUTTON) | WS_TABSTOP, 187, 217, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"ｷｬﾝｾﾙ"), WS_TABSTOP, 243, 217, 50, 14);
}

// Maps a control id to its edit member, for the exchange, the fill and the reading alike. Any id
// not listed, IDC_Y2 among them, yields the last range field.
CV_Edit& CInputNewDataDlg::Field(int id)
{
    switch (id) {
    case IDC_SITE:
        return m_site;
    case IDC_LINE:
        return m_line;
    case IDC_REMARKS:
        return m_remarks;
    case IDC_X1:
        return m_range[0];
    case IDC_X2:
        return m_range[1];
    case IDC_Y1:
        return m_range[2];
    default:
        return m_range[3];
    }
}

void CInputNewDataDlg::DoDataExchange(CDataExchange* dx)
{
    for (int id : {IDC_SITE, IDC_LINE, IDC_REMARKS, IDC_X1, IDC_X2, IDC_Y1, IDC_Y2})
        DDX_Control(dx, id, Field(id));
}

BOOL CInputNewDataDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (int id : {IDC_SITE, IDC_LINE, IDC_REMARKS})
        Field(id).SetTextMode();
    for (CV_Edit& e : m_range)
        e.SetNumberMode(1, kLowest, kHighest);
    // These stand when no condition list was set; direction 0 means automatic.
    double x1 = 0, x2 = 100, y1 = 0, y2 = 100;
    int direction = 0;
    if (m_pCl) {
        m_site.SetText(m_pCl->m_siteName);
        m_line.SetText(m_pCl->m_lineName);
        m_remarks.SetText(m_pCl->m_remarks);
        x1 = m_pCl->m_xMin;
        x2 = m_pCl->m_xMax;
        y1 = m_pCl->m_yMin;
        y2 = m_pCl->m_yMax;
        direction = m_pCl->GetNorimenProperty();
    }
    const int ids[4] = {IDC_X1, IDC_X2, IDC_Y1, IDC_Y2};
    const double values[4] = {x1, x2, y1, y2};
    for (int i = 0; i < 4; ++i)
        Field(ids[i]).SetValue(values[i]);
    // The change handlers are attached further down, so the widths of the initial values are shown
    // by a direct call.
    ShowRangeWidths();
    CheckRadioButton(IDC_AUTO, IDC_MANUAL, direction == 0 ? IDC_AUTO : IDC_MANUAL);
    // Direction 2 checks left-up and everything else right-up, so in automatic mode the disabled
    // pair still shows a choice.
    CheckRadioButton(IDC_RIGHT_UP, IDC_LEFT_UP, direction == 2 ? IDC_LEFT_UP : IDC_RIGHT_UP);
    EnableDirection();
    for (int id : ids)
        SetCommandHandler(
            UINT(id), [this] { ShowRangeWidths(); }, EN_CHANGE);
    SetCommandHandler(IDC_AUTO, [this] { EnableDirection(); });
    SetCommandHandler(IDC_MANUAL, [this] { EnableDirection(); });
    return TRUE;
}

// Parses the text now in the control rather than the last committed value, so widths can follow
// the typing. On failure the caller's variable is left untouched.
bool CInputNewDataDlg::ReadValue(int id, double& value) const
{
    CString text;
    GetDlgItemText(id, text);
    double v = arn::kBlank;
    if (!Field(id).Parse(text, v) || !arn::isvalids(v))
        return false;
    value = v;
    return true;
}

// A row with a blank or refused end keeps the width it showed before. The order of the ends does
// not matter: -20 and 80 give 100.0, and so do 80 and -20.
void CInputNewDataDlg::ShowRangeWidths()
{
    const struct
    {
        int from, to, width;
    } rows[] = {{IDC_X1, IDC_X2, IDC_X_WIDTH}, {IDC_Y1, IDC_Y2, IDC_Y_WIDTH}};
    for (const auto& r : rows) {
        double a = 0, b = 0;
        if (ReadValue(r.from, a) && ReadValue(r.to, b))
            SetDlgItemText(r.width, OneDecimal(std::fabs(b - a)));
    }
}

void CInputNewDataDlg::EnableDirection()
{
    const BOOL manual = IsDlgButtonChecked(IDC_MANUAL) ? TRUE : FALSE;
    for (int id : {IDC_DIRECTION, IDC_RIGHT_UP, IDC_LEFT_UP})
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(manual);
}

void CInputNewDataDlg::OnOK()
{
    // Each field takes what is typed; a refused entry shows its old value.
    for (int id : {IDC_SITE, IDC_LINE, IDC_REMARKS, IDC_X1, IDC_X2, IDC_Y1, IDC_Y2})
        Field(id).Commit();
    // All four values must be readable before anything is stored; otherwise neither the members
    // nor the condition list change.
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    if (!ReadValue(IDC_X1, x1) || !ReadValue(IDC_X2, x2) || !ReadValue(IDC_Y1, y1) || !ReadValue(IDC_Y2, y2)) {
        AfxMessageBox(CString(u"座標範囲を入力してください"), MB_OK);
        return;
    }
    m_x1 = x1;
    m_x2 = x2;
    m_y1 = y1;
    m_y2 = y2;
    const CString site = m_site.GetText(), line = m_line.GetText(), remarks = m_remarks.GetText();
    if (m_pCl) {
        arn::CConditionList& cl = *m_pCl;
        // The comparison needs the old contents of the list, so it has to come before the
        // assignments below.
        if (x1 != cl.m_xMin || x2 != cl.m_xMax || y1 != cl.m_yMin || y2 != cl.m_yMax || site != cl.m_siteName
            || line != cl.m_lineName || remarks != cl.m_remarks)
            SetGenbaModified(TRUE);
        // Typing 100 to 0 stores a minimum of 0 and a maximum of 100, while m_x1 stays 100 and
        // m_x2 stays 0.
        cl.m_xMin = std::min(x1, x2);
        cl.m_xMax = std::max(x1, x2);
        cl.m_yMin = std::min(y1, y2);
        cl.m_yMax = std::max(y1, y2);
        cl.m_siteName = site;
        cl.m_lineName = line;
        cl.m_remarks = remarks;
        // Stores 0 for automatic, 1 for right-up and 2 for left-up, the same codes that
        // OnInitDialog turns back into radio checks.
        cl.SetNorimenProperty(IsDlgButtonChecked(IDC_AUTO) ? 0 : IsDlgButtonChecked(IDC_RIGHT_UP) ? 1 : 2);
    }
    EndDialog(IDOK);
}

// A key press used to move the focus ends here and does not reach the base class.
BOOL CInputNewDataDlg::PreTranslateMessage(MSG* msg)
{
    return EnterMovesFocus(*this, msg) || CDialog::PreTranslateMessage(msg);
}
