/*
 * Lets the user choose a strength method by pressing its button, which also closes the dialog with
 * IDOK. OnInitDialog fills the read-only fields from the condition list and gives every method
 * button a handler that stores its code, the button's index in kButtons. The caller sets the
 * method and the condition list before opening, and reads the method and the check box afterwards.
 * The window rectangle is shared by all instances and is saved on destruction for the next
 * opening.
 */
#include "dialogs/input/InputSlideFaceStrengthDlg.h"

#include "framework/ui/dialog/DataExchange.h"
#include <QWidget>
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/UnitFilter.h"

namespace {

// "Ｃ=" or "φ=" and the value with the item's decimals; empty when blank.
CString Shown(const char16_t* head, double value, int code)
{
    if (!arn::isvalids(value))
        return CString();
    CString spec, text;
    // Formatting takes two passes: the first builds the format from the number of decimals, the
    // second puts in the value. With 2 decimals "φ=" becomes "φ=%.2lf", and 30 is shown as
    // "φ=30.00". The head becomes part of a format, so it must not contain a percent sign.
    spec.Format(CString(head) + CString(u"%%.%dlf"), arn::CUnitFilter::ValidDigit(code));
    text.Format(spec, arn::CUnitFilter::RoundUnit(value, code));
    return text;
}

} // namespace

CInputSlideFaceStrengthDlg::CInputSlideFaceStrengthDlg()
    : CDialog(IDD, nullptr)
{
}

CInputSlideFaceStrengthDlg::~CInputSlideFaceStrengthDlg() = default;

CRect& CInputSlideFaceStrengthDlg::SavedRect()
{
    // Empty until a dialog has been destroyed, which OnInitDialog takes as having no saved place.
    static CRect rect;
    return rect;
}

void CInputSlideFaceStrengthDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"すべり面強度 Cφ指定方法"));
    t.SetFont(CString(u"ＭＳ Ｐゴシック"), 9);
    t.SetSize(230, 176);
    const struct
    {
        int id;
        const char16_t* text;
        int x, y;
    } buttons[] = {{IDC_REVERSE, u"逆  算", 7, 7}, {IDC_REVERSE_C0, u"逆算  C = 0", 117, 7},
        {IDC_STRATUM, u"地層値", 7, 27}, {IDC_STRATUM_C0, u"地層値  C = 0", 117, 27},
        {IDC_DESIGNATED1, u"指定値１", 7, 51}, {IDC_DESIGNATED2, u"指定値２", 7, 87}};
    for (const auto& b : buttons)
        t.Add(b.id, ControlKind::PushButton, CString(b.text), WS_TABSTOP, b.x, b.y, 106, 16);
    t.Add(IDC_C1, ControlKind::Edit, CString(), ES_READONLY, 117, 52, 50, 13);
    t.Add(IDC_PHI1, ControlKind::Edit, CString(), ES_READONLY, 171, 52, 50, 13);
    t.Add(IDC_C2, ControlKind::Edit, CString(), ES_READONLY, 117, 88, 50, 13);
    t.Add(IDC_PHI2, ControlKind::Edit, CString(), ES_READONLY, 171, 88, 50, 13);
    t.Add(-1, ControlKind::Static, CString(u"[設定]-[指定強度] メニューで指定値を変更できます。"), SS_LEFT, 7, 112, 216,
        10);
    t.Add(IDC_SET_DESIGNATED, ControlKind::PushButton, CString(u"<< 指定値設定"), 0, 7, 126, 70, 14)->hide();
    t.Add(IDC_APPLY_ALL, ControlKind::CheckBox, CString(u"すべての区間に適用する"), WS_TABSTOP, 7, 140, 150, 10);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"ｷｬﾝｾﾙ"), WS_TABSTOP, 173, 156, 50, 14);
}

void CInputSlideFaceStrengthDlg::DoDataExchange(CDataExchange* dx) { DDX_Check(dx, IDC_APPLY_ALL, m_bApplyAll); }

BOOL CInputSlideFaceStrengthDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const arn::CConditionList* s = m_pSpecified;
    // Without a condition list all four values are blank, so the fields stay empty and both
    // designated buttons are disabled.
    const double c1 = s ? s->GetDesignatedC(1) : arn::kBlank, p1 = s ? s->GetDesignatedPhi(1) : arn::kBlank;
    const double c2 = s ? s->GetDesignatedC(2) : arn::kBlank, p2 = s ? s->GetDesignatedPhi(2) : arn::kBlank;
    SetDlgItemText(IDC_C1, Shown(u"Ｃ=", c1, arn::CUnitFilter::C));
    SetDlgItemText(IDC_PHI1, Shown(u"φ=", p1, arn::CUnitFilter::Phi));
    SetDlgItemText(IDC_C2, Shown(u"Ｃ=", c2, arn::CUnitFilter::C));
    SetDlgItemText(IDC_PHI2, Shown(u"φ=", p2, arn::CUnitFilter::Phi));
    GetDlgItem(IDC_DESIGNATED1)->EnableWindow(arn::isvalids(c1) && arn::isvalids(p1) ? TRUE : FALSE);
    GetDlgItem(IDC_DESIGNATED2)->EnableWindow(arn::isvalids(c2) && arn::isvalids(p2) ? TRUE : FALSE);
    GetDlgItem(IDC_SET_DESIGNATED)->EnableWindow(FALSE);
    for (int code = 0; code < 6; ++code)
        SetCommandHandler(UINT(kButtons[code]), [this, code] {
            // Brings the check box into m_bApplyAll before the dialog ends. If the exchange fails,
            // the dialog stays open and the method is unchanged.
            if (!UpdateData(TRUE))
                return;
            m_nMethod = code;
            EndDialog(IDOK);
        });
    if (!SavedRect().IsRectEmpty())
        MoveWindow(SavedRect());
    if (m_nMethod >= 0 && m_nMethod < 6)
        GotoDlgCtrl(GetDlgItem(kButtons[m_nMethod]));
    // FALSE tells the dialog framework that the focus was set here, on the button of the current
    // method. With the initial -1 no button is picked and TRUE leaves the default focus.
    return m_nMethod >= 0 && m_nMethod < 6 ? FALSE : TRUE;
}

BOOL CInputSlideFaceStrengthDlg::DestroyWindow()
{
    // Must come before the base call, while the window still exists and has a rectangle.
    GetWindowRect(&SavedRect());
    return CDialog::DestroyWindow();
}
