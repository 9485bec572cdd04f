/*
 * Fills its controls from m_key, a copy of the result's display key, and on OK gathers them back
 * into it and hands it to StoreKey. In between, the click handlers only track the chosen paint
 * mode, enable the two radio buttons and ask the main window to redraw; they leave m_key alone, so
 * Cancel has nothing to undo there. The controls must be bound in DoDataExchange before
 * OnInitDialog sets their modes and values.
 */
#include "dialogs/section/CmdResultContourDlg.h"

#include "dialogs/liquefaction/LiquidPointPaging.h"
#include "dialogs/section/ResultKeyEdit.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "geometry/CommonFunc.h"
#include "model/AppMessage.h"
#include "stability/PrmResult.h"

namespace {

// Top, middle, bottom: the index is shared with m_levels and kContourLevelSlots, so edit 1 is the
// middle one and shows level 2 of the key.
constexpr int kContourLevelIds[3] = {CCmdResultContourDlg::IDC_LEVEL_TOP, CCmdResultContourDlg::IDC_LEVEL_MIDDLE,
    CCmdResultContourDlg::IDC_LEVEL_BOTTOM};
// The key's level slot of each edit.
constexpr int kContourLevelSlots[3] = {0, 2, 4};

} // namespace

CCmdResultContourDlg::CCmdResultContourDlg(CWnd* parent)
    : CResultKeyDlg(IDD, parent)
{
    SetCommandHandler(
        IDC_CONTOURS, [this] { OnContours(); }, BN_CLICKED);
    // Both radio buttons share one handler, which asks which of them is checked.
    for (int id : {int(IDC_LINES), int(IDC_PAINT)})
        SetCommandHandler(
            id, [this] { OnPaintMode(); }, BN_CLICKED);
}

CCmdResultContourDlg::~CCmdResultContourDlg() = default;

void CCmdResultContourDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"等値線の設定"));
    t.SetSize(236, 150);
    t.Add(-1, ControlKind::GroupBox, CString(u"画面上の表示設定"), 0, 7, 7, 110, 62);
    t.Add(IDC_NUMBERS, ControlKind::CheckBox, CString(u"数値を表示"), BS_AUTOCHECKBOX | WS_TABSTOP, 14, 19, 90, 10);
    t.Add(IDC_CONTOURS, ControlKind::CheckBox, CString(u"等値線を表示"), BS_AUTOCHECKBOX | WS_TABSTOP, 14, 32, 90, 10);
    t.Add(IDC_LINES, ControlKind::RadioButton, CString(u"線表示"), WS_TABSTOP | WS_GROUP, 24, 45, 80, 10);
    t.Add(IDC_PAINT, ControlKind::RadioButton, CString(u"ペイント表示"), 0, 24, 56, 80, 10);
    t.Add(-1, ControlKind::GroupBox, CString(u"等値線の間隔"), 0, 7, 74, 110, 30);
    t.Add(-1, ControlKind::Static, CString(u"安全率線"), 0, 14, 88, 40, 10);
    t.Add(IDC_INTERVAL, ControlKind::Edit, CString(), WS_TABSTOP, 58, 86, 50, 12);
    t.Add(-1, ControlKind::GroupBox, CString(u"グラデーション"), 0, 122, 7, 107, 117);
    t.Add(-1, ControlKind::Static, CString(u"安全率"), 0, 178, 16, 40, 8);
    t.Add(IDC_RAMP, ControlKind::PushButton, CString(), BS_OWNERDRAW, 130, 32, 24, 84);
    for (int k = 0; k < CSmoothColorBox::kStops; ++k)
        t.Add(IDC_COLOR0 + k, ControlKind::PushButton, CString(), BS_OWNERDRAW | WS_TABSTOP, 156, 27 + k * 21, 12, 10);
    // The edits step by 42, twice the colour buttons' 21, so they stand at 26, 68 and 110 beside
    // the buttons at 27, 69 and 111, which are slots 0, 2 and 4.
    for (int i = 0; i < 3; ++i)
        t.Add(kContourLevelIds[i], ControlKind::Edit, CString(), WS_TABSTOP, 176, 26 + i * 42, 40, 12);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, 119, 130, 52, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, 177, 130, 52, 14);
}

void CCmdResultContourDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_INTERVAL, m_interval);
    for (int i = 0; i < 3; ++i)
        DDX_Control(dx, kContourLevelIds[i], m_levels[i]);
    // The buttons are taken over before the ramp, which is told of them.
    for (int k = 0; k < CSmoothColorBox::kStops; ++k)
        DDX_Control(dx, IDC_COLOR0 + k, m_colors[k]);
    DDX_Control(dx, IDC_RAMP, m_ramp);
}

BOOL CCmdResultContourDlg::OnInitDialog()
{
    CResultKeyDlg::OnInitDialog();
    for (int k = 0; k < CSmoothColorBox::kStops; ++k)
        m_ramp.AttachSelectButton(k, &m_colors[k]);
    m_interval.SetDoubleMode(8, 3, 0, 9999.999, BLANK_DOUBLE);
    for (CExpEdit& e : m_levels)
        e.SetDoubleMode(5, 3, 0, 99.999, BLANK_DOUBLE);

    m_interval.SetDouble(m_key.dInterval);
    // The draw mode has no control here; it is only carried through to OnOK.
    m_nDrawMode = m_key.GetDrawMode();
    // Any value other than 0 counts as painted, so a stored 2 is loaded, and later written back,
    // as 1.
    m_nPaintMode = m_key.nPaintMode == 0 ? 0 : 1;
    CheckDlgButton(IDC_NUMBERS, m_key.bShowNumber ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_CONTOURS, m_key.bShowContour ? BST_CHECKED : BST_UNCHECKED);
    for (int i = 0; i < 3; ++i)
        m_levels[i].SetDouble(m_key.dLevel[kContourLevelSlots[i]]);
    for (int k = 0; k < CSmoothColorBox::kStops; ++k)
        m_ramp.SetColor(k, m_key.colorLevel[k]);
    m_ramp.SetColorByAttachedButton();

    CheckRadioButton(IDC_LINES, IDC_PAINT, m_nPaintMode == 0 ? IDC_LINES : IDC_PAINT);
    const bool contours = IsDlgButtonChecked(IDC_CONTOURS) == BST_CHECKED;
    GetDlgItem(IDC_LINES)->EnableWindow(contours);
    GetDlgItem(IDC_PAINT)->EnableWindow(contours);
    SendToMainWindow(WM_APP_REDRAW);
    return TRUE;
}

// Switching the contours off greys the line and paint buttons but keeps their choice, which OnOK
// still stores.
void CCmdResultContourDlg::OnContours()
{
    const bool contours = IsDlgButtonChecked(IDC_CONTOURS) == BST_CHECKED;
    GetDlgItem(IDC_LINES)->EnableWindow(contours);
    GetDlgItem(IDC_PAINT)->EnableWindow(contours);
    SendToMainWindow(WM_APP_REDRAW);
}

// A click on the mode already chosen asks for no redraw.
void CCmdResultContourDlg::OnPaintMode()
{
    const int mode = GetCheckedRadioButton(IDC_LINES, IDC_PAINT) == IDC_LINES ? 0 : 1;
    if (mode == m_nPaintMode)
        return;
    m_nPaintMode = mode;
    SendToMainWindow(WM_APP_REDRAW);
}

void CCmdResultContourDlg::OnOK()
{
    m_key.dInterval = m_interval.GetDouble();
    m_key.SetDrawMode(m_nDrawMode);
    m_key.nPaintMode = m_nPaintMode;
    m_key.bShowNumber = IsDlgButtonChecked(IDC_NUMBERS) == BST_CHECKED ? 1 : 0;
    m_key.bShowContour = IsDlgButtonChecked(IDC_CONTOURS) == BST_CHECKED ? 1 : 0;
    // The two levels between are not typed: with 2.0, 1.5 and 1.0 entered they lie halfway, at
    // 1.75 and 1.25.
    CResultKeyEdit::SetLevels(m_key, m_levels[0].GetDouble(), m_levels[1].GetDouble(), m_levels[2].GetDouble());
    // The ramp takes over the buttons' colours first, because the key is filled from the ramp and
    // not from the buttons.
    m_ramp.SetColorByAttachedButton();
    for (int k = 0; k < CSmoothColorBox::kStops; ++k)
        m_key.colorLevel[k] = COLORREF(m_ramp.GetColor(k));
    m_ramp.Invalidate(TRUE);

    // Compared before StoreKey, because afterwards the result would hold the edited key and show
    // no difference. Without a result the flag stays false.
    const CPrmResult* result = Result();
    m_bNumbersOnly = result && result->keyShow.IsSameWithoutNQnum(&m_key);
    StoreKey();
}
