/*
 * Edits the gravel drain conditions of the selected countermeasure on three tab pages inside one
 * modeless host dialog. The host's SetManageCore has to come before its creation, since
 * OnInitDialog backs up the list, creates the pages and fills them from the countermeasure's gd.
 * Typed and reference values then stay in the page fields until OK, when the host has each page
 * write into the live gd and compares the list with the backup. An unchanged list closes as Cancel
 * with 2, a changed one with 1.
 */
#include "dialogs/countermeasure/CmdMeasureGdConditionsDlg.h"

#include "dialogs/countermeasure/GdLayoutPicture.h"
#include "dialogs/countermeasure/GdConditionsForm.h"
#include "dialogs/countermeasure/MeasureTabPages.h"
#include "dialogs/reference/RefCommonDlg.h"
#include "dialogs/reference/RefGdSpecDrainDlg.h"
#include "dialogs/reference/RefGdSpecGroundDlg.h"
#include "dialogs/reference/RefGdSpecTimeDlg.h"
#include "dialogs/reference/RefJudgeResultDlg.h"
#include "liquefaction/PrmAnalyzeArray.h"
#include "framework/WinUser.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "model/Case.h"
#include "model/ManageCore.h"
#include "stage/UiFunc.h"

namespace {

const CString kFont(u"MS Shell Dlg");

// Drain page.
enum {
    IDC_RATIO_LABEL = 1329,
    IDC_RATIO = 1042,
    IDC_RATIO_REF = 1047,
    IDC_RADIUS = 1043,
    IDC_KD_LABEL = 1464,
    IDC_KD = 1044,
    IDC_DRAIN_REF = 1046,
    IDC_SQUARE = 1019,
    IDC_TRIANGLE = 1020,
    IDC_SQUARE_PICTURE = 1065,
    IDC_TRIANGLE_PICTURE = 1066,
    IDC_PITCH = 1034,
    IDC_PITCH_REF = 1048
};
// Ground page.
enum {
    // Control ids repeat between the pages: 1464 labels k_d on the drain page, k_s here and t_d on
    // the time page. This works because each page is a dialog window of its own, so an id must be
    // looked up on its page and not on the host.
    IDC_KS_LABEL = 1464,
    IDC_KS_MANTISSA = 1049,
    IDC_KS_POW = 1330,
    IDC_KS_EXP = 1050,
    IDC_KS_REF = 1046,
    IDC_MV_LABEL = 1465,
    IDC_MV = 1048,
    IDC_MV_UNIT = 1047,
    IDC_MV_REF = 1051
};
// Time page.
enum {
    IDC_FROM_FL = 1055,
    IDC_FL_TEXT = 1171,
    IDC_FL_LABEL = 1170,
    IDC_FL = 1053,
    IDC_FL_JUDGE = 1058,
    IDC_NL_LABEL = 1051,
    IDC_NL_FORMULA = 1052,
    IDC_NL_EQUALS = 1174,
    IDC_NL = 1054,
    IDC_NL_UNIT = 1172,
    IDC_GIVEN = 1056,
    IDC_NL_GIVEN_LABEL = 1059,
    IDC_NL_GIVEN = 1057,
    IDC_NL_GIVEN_UNIT = 1173,
    IDC_TD_LABEL = 1464,
    IDC_TD = 1134,
    IDC_NEQ_LABEL = 1465,
    IDC_NEQ = 1135,
    IDC_TIME_REF = 1046
};

void Enable(CWnd* dialog, int id, bool on)
{
    if (CWnd* w = dialog->GetDlgItem(id))
        w->EnableWindow(on);
}

// The generic picture dialog with "代入"; true when the user took the value.
bool AskPicture(const char16_t* caption, UINT bitmap)
{
    CRefCommonDlg dlg;
    dlg.SetTitle(CString(caption));
    dlg.SetBitmap(bitmap, TRUE);
    return dlg.DoModal() == IDOK;
}

} // namespace

// ---- pages

CCmdMeasureGdSpecPage::CCmdMeasureGdSpecPage(UINT idd, CWnd* parent, CCmdMeasureGdSpecDlg* host)
    : CDialog(idd, parent)
    , m_host(host)
{
}

// Return and Escape are caught before the dialog manager sees them. It would turn them into OK and
// Cancel for the page, and CDialog would then end the child page while the host stayed open.
// Return moves to the next control instead, and Escape does nothing.
BOOL CCmdMeasureGdSpecPage::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) {
        NextDlgCtrl();
        return TRUE;
    }
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE)
        return TRUE;
    return CDialog::PreTranslateMessage(msg);
}

// Markup has to be on for texts such as "k{_d}" or "10{^－}" to show as subscripts and superscripts
// instead of braces. The labels must already be attached, so the pages call this after
// CDialog::OnInitDialog has run the data exchange.
void CCmdMeasureGdSpecPage::InitLabels(std::initializer_list<CExpStatic*> labels)
{
    for (CExpStatic* label : labels) {
        label->SetFontFrom(this);
        label->SetMarkup(1);
    }
}

CCmdMeasureGdSpecDrainDlg::CCmdMeasureGdSpecDrainDlg(CWnd* parent, CCmdMeasureGdSpecDlg* host)
    : CCmdMeasureGdSpecPage(IDD, parent, host)
{
    // Both radio buttons share one handler because ShowPictures reads the button states itself and
    // redraws the two pictures together.
    SetCommandHandler(IDC_SQUARE, [this] { ShowPictures(); });
    SetCommandHandler(IDC_TRIANGLE, [this] { ShowPictures(); });
    SetCommandHandler(IDC_RATIO_REF, [this] { OnRatioRef(); });
    SetCommandHandler(IDC_PITCH_REF, [this] { OnPitchRef(); });
    SetCommandHandler(IDC_DRAIN_REF, [this] { OnDrainRef(); });
}

void CCmdMeasureGdSpecDrainDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetStyle(WS_CHILD);
    t.SetFont(kFont, 9);
    // The three pages use the same 266 by 150 size, which fits inside the host's 272 by 160 tab
    // control. A larger page needs a larger tab there.
    t.SetSize(266, 150);
    t.Add(-1, ControlKind::Static, CString(u"許容間隙水圧比"), 0, 8, 8, 70, 10);
    t.Add(IDC_RATIO_LABEL, ControlKind::Static, CString(u"(U{_max}/σ'{_v}){_ave}"), 0, 16, 20, 70, 12);
    // The names take two dialog units a character: the symbols and their
    // fields stand right of the longest, "ドレーンの透水係数".
    t.Add(-1, ControlKind::Static, CString(u"="), 0, 94, 21, 8, 10);
    t.Add(IDC_RATIO, ControlKind::Edit, CString(), WS_TABSTOP, 104, 19, 40, 13);
    t.Add(IDC_RATIO_REF, ControlKind::PushButton, CString(u"参考値"), WS_TABSTOP, 206, 18, 50, 14);
    t.Add(-1, ControlKind::Static, CString(u"ドレーン半径"), 0, 8, 40, 70, 10);
    t.Add(-1, ControlKind::Static, CString(u"a ="), 0, 84, 41, 18, 10);
    t.Add(IDC_RADIUS, ControlKind::Edit, CString(), WS_TABSTOP, 104, 39, 40, 13);
    t.Add(-1, ControlKind::Static, CString(u"(mm)"), 0, 147, 41, 30, 10);
    t.Add(-1, ControlKind::Static, CString(u"ドレーンの透水係数"), 0, 8, 56, 75, 10);
    t.Add(IDC_KD_LABEL, ControlKind::Static, CString(u"k{_d} ="), 0, 84, 55, 19, 12);
    t.Add(IDC_KD, ControlKind::Edit, CString(), WS_TABSTOP, 104, 55, 40, 13);
    t.Add(-1, ControlKind::Static, CString(u"(cm/s)"), 0, 147, 57, 30, 10);
    t.Add(IDC_DRAIN_REF, ControlKind::PushButton, CString(u"参考値"), WS_TABSTOP, 206, 46, 50, 14);
    t.Add(-1, ControlKind::GroupBox, CString(u"配置"), 0, 8, 72, 170, 72);
    // WS_GROUP stands on the first radio button and not on the second, which keeps the two in one
    // group for the arrow keys.
    t.Add(IDC_SQUARE, ControlKind::RadioButton, CString(u"正方形"), WS_TABSTOP | WS_GROUP, 16, 84, 60, 10);
    t.Add(IDC_TRIANGLE, ControlKind::RadioButton, CString(u"正三角形"), 0, 96, 84, 60, 10);
    // SS_NOTIFY makes the static control take mouse clicks itself. Windows then reports the press
    // to the page as WM_PARENTNOTIFY, which OnParentNotify relies on; without the style the click
    // would pass through the picture and no such message would reach the page.
    t.Add(IDC_SQUARE_PICTURE, ControlKind::Picture, CString(), SS_NOTIFY, 16, 96, 74, 44);
    t.Add(IDC_TRIANGLE_PICTURE, ControlKind::Picture, CString(), SS_NOTIFY, 96, 96, 74, 44);
    t.Add(-1, ControlKind::Static, CString(u"間隔丸め："), 0, 184, 100, 44, 10);
    t.Add(IDC_PITCH, ControlKind::Edit, CString(), WS_TABSTOP, 184, 112, 40, 13);
    t.Add(-1, ControlKind::Static, CString(u"(m)"), 0, 227, 114, 16, 10);
    t.Add(IDC_PITCH_REF, ControlKind::PushButton, CString(u"参考値"), WS_TABSTOP, 206, 128, 50, 14);
}

// The exchange just attaches the controls and moves no values. Values travel through SetDlgData
// and GetDlgData, so calling UpdateData would not save what was typed.
void CCmdMeasureGdSpecDrainDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_RATIO_LABEL, m_ratioLabel);
    DDX_Control(dx, IDC_KD_LABEL, m_kdLabel);
    DDX_Control(dx, IDC_RATIO, m_ratio);
    DDX_Control(dx, IDC_RADIUS, m_radius);
    DDX_Control(dx, IDC_KD, m_kd);
    DDX_Control(dx, IDC_PITCH, m_pitch);
}

BOOL CCmdMeasureGdSpecDrainDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    InitLabels({&m_ratioLabel, &m_kdLabel});
    // Each field gets its width, decimals, range and blank value. The ratio, for example, has 4
    // characters with 2 decimals between 0.01 and 1.0, so "1.00" just fits.
    m_ratio.SetDoubleMode(4, 2, 0.01, 1.0, BLANK_DOUBLE);
    m_radius.SetDoubleMode(4, 0, 10, 9999, BLANK_DOUBLE);
    m_kd.SetDoubleMode(6, 1, 0.1, 9999.9, BLANK_DOUBLE);
    m_pitch.SetDoubleMode(5, 3, 0.001, 9.999, BLANK_DOUBLE);
    // Both pictures take the first one's size less a pixel in height.
    const CRect first = GetDlgItemRect(this, IDC_SQUARE_PICTURE);
    // The size is read before the loop because the first pass already shrinks the square picture.
    // Reading it again for the triangle would take off a second pixel and leave the two unequal.
    for (int id : {IDC_SQUARE_PICTURE, IDC_TRIANGLE_PICTURE}) {
        const CRect r = GetDlgItemRect(this, id);
        GetDlgItem(id)->MoveWindow(CRect(r.left, r.top, r.left + first.Width(), r.top + first.Height() - 1));
    }
    return TRUE;
}

// Layout 0 is the square and 1 the triangle. The buttons are set before ShowPictures, which takes
// the choice from them and not from gd.
void CCmdMeasureGdSpecDrainDlg::SetDlgData(const CPrmMesGd& gd)
{
    m_ratio.SetDouble(gd.allowRatio);
    m_radius.SetDouble(gd.a);
    m_kd.SetDouble(gd.kd);
    m_pitch.SetDouble(gd.pitchRound);
    CheckDlgButton(IDC_SQUARE, gd.layout == 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_TRIANGLE, gd.layout == 1 ? BST_CHECKED : BST_UNCHECKED);
    ShowPictures();
}

void CCmdMeasureGdSpecDrainDlg::GetDlgData(CPrmMesGd& gd)
{
    gd.allowRatio = m_ratio.GetDouble();
    gd.a = m_radius.GetDouble();
    gd.kd = m_kd.GetDouble();
    gd.pitchRound = m_pitch.GetDouble();
    gd.layout = IsDlgButtonChecked(IDC_SQUARE) == BST_CHECKED ? 0 : 1;
}

// Each picture is passed whether it is not the chosen one. With the square checked, chosen is 0,
// so the square gets false and the triangle true; with neither checked, chosen stays -1 and both
// get true.
void CCmdMeasureGdSpecDrainDlg::ShowPictures()
{
    int chosen = -1;
    if (IsDlgButtonChecked(IDC_SQUARE) == BST_CHECKED)
        chosen = 0;
    else if (IsDlgButtonChecked(IDC_TRIANGLE) == BST_CHECKED)
        chosen = 1;
    ShowGdLayoutPicture(this, IDC_SQUARE_PICTURE, kGdPictureSquare, chosen != 0);
    ShowGdLayoutPicture(this, IDC_TRIANGLE_PICTURE, kGdPictureTriangle, chosen != 1);
}

void CCmdMeasureGdSpecDrainDlg::OnParentNotify(UINT message, LPARAM lParam)
{
    CDialog::OnParentNotify(message, lParam);
    if (message != WM_LBUTTONDOWN)
        return;
    // The halves of lParam are cast to short so that a coordinate keeps its sign. They are
    // relative to the page's client area.
    const CPoint p(short(LOWORD(lParam)), short(HIWORD(lParam)));
    for (int layout = 0; layout < 2; ++layout) {
        const int id = layout == 0 ? IDC_SQUARE_PICTURE : IDC_TRIANGLE_PICTURE;
        if (GetDlgItemRect(this, id).PtInRect(p)) {
            // Checking a button from code sends no click notification, so the command handlers do
            // not run and the pictures must be refreshed here.
            CheckRadioButton(IDC_SQUARE, IDC_TRIANGLE, layout == 0 ? IDC_SQUARE : IDC_TRIANGLE);
            ShowPictures();
        }
    }
}

void CCmdMeasureGdSpecDrainDlg::OnRatioRef()
{
    if (AskPicture(u"参考値：許容間隙水圧比", 245))
        m_ratio.SetDouble(0.5);
}

void CCmdMeasureGdSpecDrainDlg::OnDrainRef()
{
    CRefGdSpecDrainDlg dlg;
    if (dlg.DoModal() != IDOK)
        return;
    // The two values are taken independently: a reference that gives just a radius leaves the
    // permeability field as it was.
    if (IsValidValue(dlg.m_dRadius))
        m_radius.SetDouble(dlg.m_dRadius);
    if (IsValidValue(dlg.m_dPermeability))
        m_kd.SetDouble(dlg.m_dPermeability);
}

void CCmdMeasureGdSpecDrainDlg::OnPitchRef()
{
    if (AskPicture(u"参考値：間隔丸め", 246))
        m_pitch.SetDouble(0.05);
}

CCmdMeasureGdSpecGroundDlg::CCmdMeasureGdSpecGroundDlg(CWnd* parent, CCmdMeasureGdSpecDlg* host)
    : CCmdMeasureGdSpecPage(IDD, parent, host)
{
    SetCommandHandler(IDC_KS_REF, [this] { OnKsRef(); });
    SetCommandHandler(IDC_MV_REF, [this] { OnMvRef(); });
}

void CCmdMeasureGdSpecGroundDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetStyle(WS_CHILD);
    t.SetFont(kFont, 9);
    t.SetSize(266, 150);
    t.Add(-1, ControlKind::Static, CString(u"地盤の透水係数"), 0, 8, 12, 70, 10);
    t.Add(IDC_KS_LABEL, ControlKind::Static, CString(u"k{_s} ="), 0, 80, 11, 24, 12);
    t.Add(IDC_KS_MANTISSA, ControlKind::Edit, CString(), WS_TABSTOP, 106, 10, 30, 13);
    // The minus sign belongs to this label, so the exponent field holds the size of the negative
    // power, from 0 to 99. A mantissa of 2.5 with an exponent of 3 reads as 2.5×10^-3 cm/s.
    t.Add(IDC_KS_POW, ControlKind::Static, CString(u"×10{^－}"), 0, 139, 9, 30, 13);
    t.Add(IDC_KS_EXP, ControlKind::Edit, CString(), WS_TABSTOP, 170, 6, 18, 13);
    t.Add(-1, ControlKind::Static, CString(u"(cm/s)"), 0, 191, 12, 30, 10);
    t.Add(IDC_KS_REF, ControlKind::PushButton, CString(u"参考値"), WS_TABSTOP, 206, 30, 50, 14);
    t.Add(-1, ControlKind::Static, CString(u"地盤の体積圧縮係数"), 0, 8, 56, 80, 10);
    t.Add(IDC_MV_LABEL, ControlKind::Static, CString(u"m{_v} ="), 0, 88, 55, 24, 12);
    t.Add(IDC_MV, ControlKind::Edit, CString(), WS_TABSTOP, 114, 54, 46, 13);
    t.Add(IDC_MV_UNIT, ControlKind::Static, CString(u"(cm{^2}/N)"), 0, 163, 55, 40, 12);
    t.Add(IDC_MV_REF, ControlKind::PushButton, CString(u"参考値"), WS_TABSTOP, 206, 74, 50, 14);
}

void CCmdMeasureGdSpecGroundDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_KS_LABEL, m_ksLabel);
    DDX_Control(dx, IDC_KS_POW, m_powLabel);
    DDX_Control(dx, IDC_MV_LABEL, m_mvLabel);
    DDX_Control(dx, IDC_MV_UNIT, m_mvUnit);
    DDX_Control(dx, IDC_KS_MANTISSA, m_mantissa);
    DDX_Control(dx, IDC_KS_EXP, m_exponent);
    DDX_Control(dx, IDC_MV, m_mv);
}

BOOL CCmdMeasureGdSpecGroundDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    InitLabels({&m_ksLabel, &m_powLabel, &m_mvLabel, &m_mvUnit});
    m_mantissa.SetDoubleMode(4, 2, 0, 9.99, BLANK_DOUBLE);
    m_exponent.SetIntMode(2, 0, 99, BLANK_INT);
    // The smallest value, 0.00001, needs exactly the 7 characters and 5 decimals given here.
    // Lowering the limit means widening both.
    m_mv.SetDoubleMode(7, 5, 0.00001, 0.1, BLANK_DOUBLE);
    return TRUE;
}

void CCmdMeasureGdSpecGroundDlg::SetDlgData(const CPrmMesGd& gd)
{
    ShowKs(gd.ks);
    m_mv.SetDouble(gd.mv);
}

// Mantissa and exponent are always set as a pair. When the value cannot be split both fields are
// cleared, so no old exponent stays beside an empty mantissa. Stored values and those from the
// reference dialog both come through here and so appear in the same form.
void CCmdMeasureGdSpecGroundDlg::ShowKs(double ks)
{
    double mantissa = 0;
    int negExp = 0;
    if (GdSplitKs(ks, mantissa, negExp)) {
        m_mantissa.SetDouble(mantissa);
        m_exponent.SetInt(negExp);
    } else {
        m_mantissa.SetText(CString());
        m_exponent.SetText(CString());
    }
}

void CCmdMeasureGdSpecGroundDlg::OnKsRef()
{
    CRefGdSpecGroundDlg dlg;
    dlg.SetManageCore(m_pManageCore);
    if (dlg.DoModal() == IDOK && IsValidValue(dlg.m_dPermeability))
        ShowKs(dlg.m_dPermeability);
}

void CCmdMeasureGdSpecGroundDlg::OnMvRef()
{
    CRefGdSpecGround2Dlg dlg;
    if (dlg.DoModal() == IDOK && IsValidValue(dlg.m_dMv))
        m_mv.SetDouble(dlg.m_dMv);
}

void CCmdMeasureGdSpecGroundDlg::GetDlgData(CPrmMesGd& gd)
{
    gd.mv = m_mv.GetDouble();
    // The counterpart of the split in ShowKs: the two fields are joined into the single
    // coefficient that gd stores.
    gd.ks = GdJoinKs(m_mantissa.GetDouble(), m_exponent.GetInt());
}

CCmdMeasureGdSpecTimeDlg::CCmdMeasureGdSpecTimeDlg(CWnd* parent, CCmdMeasureGdSpecDlg* host)
    : CCmdMeasureGdSpecPage(IDD, parent, host)
{
    SetCommandHandler(IDC_FROM_FL, [this] { UpdateEnable(); });
    SetCommandHandler(IDC_GIVEN, [this] { UpdateEnable(); });
    // The count is worked out when the focus leaves the FL field, not at each keystroke, so a
    // half-typed number is not used.
    SetCommandHandler(
        IDC_FL, [this] { OnFlChanged(); }, EN_KILLFOCUS);
    SetCommandHandler(IDC_FL_JUDGE, [this] { OnFlJudge(); });
    SetCommandHandler(IDC_TIME_REF, [this] { OnTimeRef(); });
}

// Besides the core, this page keeps the case's list and the analysis points. The reference
// handlers look up the selected countermeasure in them when a button is pressed. Without a core or
// an active case the list is null, and those handlers return without opening a dialog.
void CCmdMeasureGdSpecTimeDlg::SetManageCore(CManageCore* core)
{
    CCmdMeasureGdSpecPage::SetManageCore(core);
    CCase* active = core ? core->m_Core.m_CoreMeasure.m_CaseArray.GetActiveCase() : nullptr;
    m_measures = active ? &active->m_measures : nullptr;
    m_points = core ? &core->m_Core.m_CoreLiquid.m_PrmAnalyzeArray : nullptr;
}

void CCmdMeasureGdSpecTimeDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetStyle(WS_CHILD);
    t.SetFont(kFont, 9);
    t.SetSize(266, 150);
    t.Add(-1, ControlKind::GroupBox, CString(u"液状化する繰返し回数"), 0, 6, 4, 254, 86);
    t.Add(IDC_FROM_FL, ControlKind::RadioButton, CString(u"FLから算出"), WS_TABSTOP | WS_GROUP, 12, 16, 60, 10);
    t.Add(IDC_FL_TEXT, ControlKind::Static, CString(u"液状化抵抗率"), 0, 24, 30, 56, 10);
    t.Add(IDC_FL_LABEL, ControlKind::Static, CString(u"F{_L} ="), 0, 82, 29, 22, 12);
    t.Add(IDC_FL, ControlKind::Edit, CString(), WS_TABSTOP, 106, 28, 40, 13);
    t.Add(IDC_FL_JUDGE, ControlKind::PushButton, CString(u"判定結果から代入"), WS_TABSTOP, 160, 27, 90, 14);
    t.Add(IDC_NL_LABEL, ControlKind::Static, CString(u"N{_l} ="), 0, 24, 46, 22, 12);
    // This formula is display text. The number beside it comes from CPrmMesGd::CalcN1, so a change
    // to the calculation has to be repeated here by hand.
    t.Add(IDC_NL_FORMULA, ControlKind::Static, CString(u"20 × (1/F{_L}){^-1/0.170} "), 0, 48, 45, 96, 13);
    t.Add(IDC_NL_EQUALS, ControlKind::Static, CString(u"="), 0, 146, 47, 8, 10);
    // It has no tab stop because it shows a result: OnInitDialog makes it read-only, and
    // GetDlgData does not read it back.
    t.Add(IDC_NL, ControlKind::Edit, CString(), 0, 156, 45, 46, 13);
    t.Add(IDC_NL_UNIT, ControlKind::Static, CString(u"(回)"), 0, 205, 47, 20, 10);
    t.Add(IDC_GIVEN, ControlKind::RadioButton, CString(u"指定"), 0, 12, 62, 60, 10);
    t.Add(IDC_NL_GIVEN_LABEL, ControlKind::Static, CString(u"N{_l} ="), 0, 24, 74, 22, 12);
    t.Add(IDC_NL_GIVEN, ControlKind::Edit, CString(), WS_TABSTOP, 48, 73, 50, 13);
    t.Add(IDC_NL_GIVEN_UNIT, ControlKind::Static, CString(u"(回)"), 0, 101, 75, 20, 10);
    t.Add(-1, ControlKind::Static, CString(u"有効継続時間"), 0, 8, 100, 70, 10);
    t.Add(IDC_TD_LABEL, ControlKind::Static, CString(u"t{_d} ="), 0, 80, 99, 24, 12);
    t.Add(IDC_TD, ControlKind::Edit, CString(), WS_TABSTOP, 106, 98, 40, 13);
    t.Add(-1, ControlKind::Static, CString(u"(s)"), 0, 149, 100, 16, 10);
    t.Add(-1, ControlKind::Static, CString(u"等価繰返し回数"), 0, 8, 118, 70, 10);
    t.Add(IDC_NEQ_LABEL, ControlKind::Static, CString(u"N{_eq} ="), 0, 78, 117, 26, 12);
    t.Add(IDC_NEQ, ControlKind::Edit, CString(), WS_TABSTOP, 106, 116, 40, 13);
    t.Add(-1, ControlKind::Static, CString(u"(回)"), 0, 149, 118, 20, 10);
    t.Add(IDC_TIME_REF, ControlKind::PushButton, CString(u"参考値"), WS_TABSTOP, 206, 106, 50, 14);
}

void CCmdMeasureGdSpecTimeDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_FL_LABEL, m_flLabel);
    DDX_Control(dx, IDC_NL_LABEL, m_nlLabel);
    DDX_Control(dx, IDC_NL_FORMULA, m_nlFormula);
    DDX_Control(dx, IDC_NL_GIVEN_LABEL, m_nlGivenLabel);
    DDX_Control(dx, IDC_TD_LABEL, m_tdLabel);
    DDX_Control(dx, IDC_NEQ_LABEL, m_neqLabel);
    DDX_Control(dx, IDC_FL, m_fl);
    DDX_Control(dx, IDC_NL, m_nlComputed);
    DDX_Control(dx, IDC_NL_GIVEN, m_nlGiven);
    DDX_Control(dx, IDC_TD, m_td);
    DDX_Control(dx, IDC_NEQ, m_neq);
}

BOOL CCmdMeasureGdSpecTimeDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    InitLabels({&m_flLabel, &m_nlLabel, &m_nlFormula, &m_nlGivenLabel, &m_tdLabel, &m_neqLabel});
    m_fl.SetDoubleMode(6, 3, 0, 99.999, BLANK_DOUBLE);
    m_nlComputed.SetDoubleMode(7, 3, 0, 999.999, BLANK_DOUBLE);
    m_nlComputed.SetReadOnlyMode(true);
    m_nlGiven.SetDoubleMode(8, 3, 0.001, 9999.999, BLANK_DOUBLE);
    m_td.SetDoubleMode(4, 1, 0.1, 99.9, BLANK_DOUBLE);
    m_neq.SetDoubleMode(4, 1, 0.1, 99.9, BLANK_DOUBLE);
    UpdateEnable();
    return TRUE;
}

void CCmdMeasureGdSpecTimeDlg::SetDlgData(const CPrmMesGd& gd)
{
    m_nlGiven.SetDouble(gd.NlInput);
    m_fl.SetDouble(gd.FL);
    // A blank FL gives a blank count and is not passed to the calculation.
    m_nlComputed.SetDouble(IsValidValue(gd.FL) ? CPrmMesGd::CalcN1(gd.FL) : BLANK_DOUBLE);
    m_td.SetDouble(gd.td);
    m_neq.SetDouble(gd.Neq);
    CheckDlgButton(IDC_FROM_FL, gd.NlMode == 1 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_GIVEN, gd.NlMode == 0 ? BST_CHECKED : BST_UNCHECKED);
    UpdateEnable();
}

// Both the given count and FL are stored whichever mode is chosen, so the input of the inactive
// mode survives closing and reopening. NlMode records which one is in use: 1 for the count from
// FL, 0 for the given one.
void CCmdMeasureGdSpecTimeDlg::GetDlgData(CPrmMesGd& gd)
{
    gd.NlInput = m_nlGiven.GetDouble();
    gd.FL = m_fl.GetDouble();
    gd.td = m_td.GetDouble();
    gd.Neq = m_neq.GetDouble();
    gd.NlMode = IsDlgButtonChecked(IDC_FROM_FL) == BST_CHECKED ? 1 : 0;
}

// The two id lists get opposite states, so one half of the box is enabled at a time. When neither
// button is checked yet, as during OnInitDialog, the FL half is the enabled one.
void CCmdMeasureGdSpecTimeDlg::UpdateEnable()
{
    const bool given = IsDlgButtonChecked(IDC_GIVEN) == BST_CHECKED;
    for (int id : kGdSpecifiedControls)
        Enable(this, id, given);
    for (int id : kGdFromFlControls)
        Enable(this, id, !given);
}

void CCmdMeasureGdSpecTimeDlg::OnFlJudge()
{
    // The path runs from the selected countermeasure through its anaID to the analysis point. A
    // gap anywhere along it ends the handler, since there is then no judgement to show.
    CPrmMeasure* measure = m_measures ? m_measures->GetSelMeasure() : nullptr;
    const CPrmMes* mes = measure ? measure->GetMes() : nullptr;
    CPrmAnapack* point = mes && m_points ? m_points->GetAtAnaID(mes->anaID) : nullptr;
    if (!point)
        return;
    CRefJudgeResultDlg dlg;
    dlg.SetAnapack(m_pManageCore, point);
    if (dlg.DoModal() != IDOK || !IsValidValue(dlg.m_dFL))
        return;
    // Setting the field from code does not make it lose the focus, so OnFlChanged does not run and
    // the count is updated here as well.
    m_fl.SetDouble(dlg.m_dFL);
    m_nlComputed.SetDouble(CPrmMesGd::CalcN1(dlg.m_dFL));
}

void CCmdMeasureGdSpecTimeDlg::OnTimeRef()
{
    CPrmMeasure* measure = m_measures ? m_measures->GetSelMeasure() : nullptr;
    if (!measure)
        return;
    CRefGdSpecTimeDlg dlg;
    dlg.SetData(m_pManageCore, &measure->gd);
    if (dlg.DoModal() != IDOK)
        return;
    // Duration and equivalent cycle count are checked separately, so an invalid one leaves its
    // field untouched while the other is still taken.
    if (IsValidValue(dlg.m_dTd))
        m_td.SetDouble(dlg.m_dTd);
    if (IsValidValue(dlg.m_dNeq))
        m_neq.SetDouble(dlg.m_dNeq);
}

void CCmdMeasureGdSpecTimeDlg::OnFlChanged()
{
    const double fl = m_fl.GetDouble();
    if (IsValidValue(fl))
        m_nlComputed.SetDouble(CPrmMesGd::CalcN1(fl));
}

// ---- host

CCmdMeasureGdSpecDlg::CCmdMeasureGdSpecDlg(CWnd* parent)
    : CCommandDlg(IDD, parent, WM_CLOSE_DLG)
{
    SetNotifyHandler(TCN_SELCHANGE, IDC_TAB, [this](NMHDR*, LRESULT*) { SelectPage(m_tab.GetCurSel()); });
}

// The page windows are destroyed while their C++ objects still exist; the objects themselves are
// released afterwards with m_pages. The null test covers a host that never reached OnInitDialog.
CCmdMeasureGdSpecDlg::~CCmdMeasureGdSpecDlg()
{
    for (auto& page : m_pages)
        if (page)
            page->DestroyWindow();
}

void CCmdMeasureGdSpecDlg::SetManageCore(CManageCore* core)
{
    m_pManageCore = core;
    CCase* active = core ? core->m_Core.m_CoreMeasure.m_CaseArray.GetActiveCase() : nullptr;
    m_pMeasures = active ? &active->m_measures : nullptr;
    m_pMeasure = m_pMeasures ? m_pMeasures->GetSelMeasure() : nullptr;
}

void CCmdMeasureGdSpecDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"改良条件"));
    t.SetFont(kFont, 9);
    t.SetSize(284, 226);
    t.Add(-1, ControlKind::Static, CString(u"改良仕様"), 0, 7, 9, 36, 10);
    t.Add(IDC_NAME, ControlKind::Edit, CString(), 0, 46, 7, 230, 13);
    t.Add(-1, ControlKind::Static, CString(u"備考"), 0, 7, 25, 36, 10);
    t.Add(IDC_REMARK, ControlKind::Edit, CString(), 0, 46, 23, 230, 13);
    t.Add(IDC_TAB, ControlKind::Tab, CString(), WS_TABSTOP, 7, 42, 272, 160);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, 168, 207, 52, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, 224, 207, 55, 14);
}

void CCmdMeasureGdSpecDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_TAB, m_tab);
    DDX_Control(dx, IDC_NAME, m_name);
    DDX_Control(dx, IDC_REMARK, m_remark);
}

BOOL CCmdMeasureGdSpecDlg::OnInitDialog()
{
    CCommandDlg::OnInitDialog();
    // The copy must be taken before anything is edited, because OnOK compares with it and OnCancel
    // restores it.
    if (m_pMeasures)
        m_backup.Copy(m_pMeasures);
    m_name.SetReadOnlyMode(true);
    m_remark.SetReadOnlyMode(true);
    // Tab indexes double as indexes into m_pages, so the order here must match the order in which
    // the pages are created below: drain, ground, time.
    m_tab.InsertItem(0, CString(u"ドレーンの条件"));
    m_tab.InsertItem(1, CString(u"地盤の条件"));
    m_tab.InsertItem(2, CString(u"時間係数に関する条件"));

    m_pages = {std::make_unique<CCmdMeasureGdSpecDrainDlg>(this, this),
        std::make_unique<CCmdMeasureGdSpecGroundDlg>(this, this),
        std::make_unique<CCmdMeasureGdSpecTimeDlg>(this, this)};
    // The time page is reached through its own type because its SetManageCore also fetches the
    // list and the analysis points. The loop below therefore passes over it.
    auto* time = static_cast<CCmdMeasureGdSpecTimeDlg*>(m_pages[2].get());
    time->SetManageCore(m_pManageCore);
    for (auto& page : m_pages) {
        if (page.get() != time)
            page->SetManageCore(m_pManageCore);
        // Creating the page runs its OnInitDialog, so the core is handed over first. Placing it
        // comes after, when there is a window to move.
        page->Create(page->GetTemplateId(), this);
        PlaceMeasurePage(this, IDC_TAB, *page);
    }
    m_nCurrentPage = 0;
    m_tab.SetCurSel(0);
    // Values go in after the loop because the page fields are attached to their controls during
    // creation. Without a selected countermeasure the pages open unfilled.
    if (m_pMeasure) {
        m_name.SetText(m_pMeasure->name);
        m_remark.SetText(m_pMeasure->remark);
        for (auto& page : m_pages)
            page->SetDlgData(m_pMeasure->gd);
    }
    ShowPage();
    return TRUE;
}

void CCmdMeasureGdSpecDlg::SelectPage(int index)
{
    // The 3 is the number of pages and has to follow m_pages. When the tab is not accepted, the
    // current page stays in view.
    if (!SelectMeasureTab(m_tab, index, 3))
        return;
    m_nCurrentPage = index;
    ShowPage();
}

void CCmdMeasureGdSpecDlg::ShowPage()
{
    ShowMeasurePages({m_pages[0].get(), m_pages[1].get(), m_pages[2].get()}, m_nCurrentPage);
}

void CCmdMeasureGdSpecDlg::OnOK()
{
    // The pages write into the live gd before the comparison, otherwise IsSame would not see the
    // edits. Pages that were never brought to the front are read too, as they were filled at
    // opening. Changing the rounding from 0.05 to 0.1, for example, makes the list differ, so the
    // dialog closes with 1.
    if (m_pMeasure)
        for (auto& page : m_pages)
            page->GetDlgData(m_pMeasure->gd);
    if (!m_pMeasures || m_pMeasures->IsSame(&m_backup)) {
        OnCancel();
        return;
    }
    EndAndClose(IDOK, 1);
}

// Also reached from OnOK when nothing changed, where the backup equals the list and the copy
// alters no values. The page fields need no reset, because typed values reach gd in OnOK and not
// before.
void CCmdMeasureGdSpecDlg::OnCancel()
{
    if (m_pMeasures)
        m_pMeasures->Copy(&m_backup);
    EndAndClose(IDCANCEL, 2);
}
