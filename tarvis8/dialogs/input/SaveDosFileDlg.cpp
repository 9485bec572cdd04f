/*
 * Asks which stratum becomes the lower of two layers and what both layers weigh, and holds the
 * answers for the caller to read after OK. A choice in the list sets m_pProp, from which
 * ShowGammas has ProposeGammas work out the weights to show; OnOK goes the other way, reads the
 * edits back and lets CheckGammas refuse them. List entry 0 stands for no stratum, so stratum i
 * sits at entry i + 1. A blank weight is kNoGamma in the members and CV_Edit::kBlank in the edits.
 * The section and the chosen property are only pointed to, so both must outlive their use here.
 */
#include "dialogs/input/SaveDosFileDlg.h"

#include "dialogs/shell/EnterMovesFocus.h"
#include "framework/MessageBox.h"
#include "framework/ui/controls/ComboBox.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/StratumProp.h"

CSaveDosFileDlg::CSaveDosFileDlg(const arn::CConditionList* section)
    : CDialog(IDD, nullptr)
    , m_pSection(section)
{
}

CSaveDosFileDlg::~CSaveDosFileDlg() = default;

const arn::CStratumProp* CSaveDosFileDlg::PropOfItem(const arn::CConditionList* section, int item)
{
    // With 3 strata, item 3 gives index 2, while 0, 4 and the -1 of a list without a selection all
    // give null.
    if (!section || item < 1 || item > section->GetStratumPropSize())
        return nullptr;
    return section->GetStratumProp(item - 1);
}

void CSaveDosFileDlg::ProposeGammas(
    const arn::CConditionList* section, const arn::CStratumProp* chosen, double& upper, double& lower)
{
    // A stored weight at or below -1e32 counts as blank and becomes kNoGamma; 1.8 passes
    // unchanged. A NaN fails the comparison too and ends as blank.
    const auto given = [](double v) { return v > -1e32 ? v : kNoGamma; };
    const arn::CStratumProp* first = section ? PropOfItem(section, 1) : nullptr;
    upper = first ? given(first->m_gammaT) : kNoGamma;
    lower = chosen ? given(chosen->m_gammaT) : kNoGamma;
}

CString CSaveDosFileDlg::CheckGammas(const arn::CStratumProp* chosen, double upper, double lower, int& field)
{
    // kNoGamma is assigned as it stands and never computed, so the exact comparison holds. The
    // upper weight is tested first: with both blank, field names the upper edit.
    if (upper == kNoGamma) {
        field = IDC_GAMMA_UPPER;
        return CString(u"「上層」の単位体積重量を入力してください。");
    }
    if (chosen && lower == kNoGamma) {
        field = IDC_GAMMA_LOWER;
        return CString(u"「下層」の単位体積重量を入力してください。");
    }
    field = 0;
    return CString();
}

void CSaveDosFileDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"ARN dx形式の設定"));
    t.SetSize(220, 122);
    t.Add(-1, ControlKind::Static,
        CString(u"MS-DOS版には２層だけ渡せます （上層と下層）\n上層には地形データが使用されます。"), SS_LEFT, 7, 7, 206,
        20);
    t.Add(-1, ControlKind::Static, CString(u"「下層」にする地層"), SS_LEFT, 7, 35, 78, 10);
    t.Add(IDC_PROP, ControlKind::ComboBox, CString(), DWORD(CBS_DROPDOWNLIST) | WS_TABSTOP, 88, 33, 125, 80);
    t.Add(-1, ControlKind::GroupBox, CString(u"単位体積重量"), 0, 7, 52, 206, 46);
    const struct
    {
        int id;
        const char16_t* label;
        int y;
    } rows[] = {{IDC_GAMMA_UPPER, u"「上層」　γ", 64}, {IDC_GAMMA_LOWER, u"「下層」　γ", 80}};
    for (const auto& r : rows) {
        t.Add(-1, ControlKind::Static, CString(r.label), SS_LEFT, 14, r.y + 2, 50, 10);
        t.Add(r.id, ControlKind::Edit, CString(), WS_TABSTOP | ES_RIGHT, 68, r.y, 50, 14);
        t.Add(-1, ControlKind::Static, CString(u"(tf/m3)"), SS_LEFT, 122, r.y + 2, 40, 10);
    }
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), DWORD(BS_DEFPUSHBUTTON) | WS_TABSTOP, 107, 103, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"ｷｬﾝｾﾙ"), WS_TABSTOP, 163, 103, 50, 14);
}

void CSaveDosFileDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_GAMMA_UPPER, m_upper);
    DDX_Control(dx, IDC_GAMMA_LOWER, m_lower);
}

BOOL CSaveDosFileDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_upper.SetNumberMode(2, 0.0, 10.0);
    m_lower.SetNumberMode(2, 0.0, 10.0);
    const int props = m_pSection ? m_pSection->GetStratumPropSize() : 0;
    if (auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_PROP))) {
        combo->AddString(CString(u"( 地層なし )"));
        for (int i = 0; i < props; ++i)
            combo->AddString(m_pSection->GetStratumProp(i)->m_name);
        combo->SetCurSel(0);
        // With fewer than two strata the list stays on entry 0, so m_pProp remains null and OK
        // asks for the upper weight alone.
        combo->EnableWindow(props >= 2);
    }
    // Cleared before ShowGammas, which reads it: the dialog opens with a blank lower weight even
    // if it was shown before with a stratum chosen.
    m_pProp = nullptr;
    ShowGammas();
    m_lower.EnableWindow(FALSE);
    SetCommandHandler(
        IDC_PROP, [this] { OnSelectProp(); }, CBN_SELCHANGE);
    return TRUE;
}

int CSaveDosFileDlg::SelectedItem() const
{
    const auto* combo = static_cast<const CComboBox*>(GetDlgItem(IDC_PROP));
    return combo ? combo->GetCurSel() : 0;
}

void CSaveDosFileDlg::ShowGammas()
{
    double upper = kNoGamma, lower = kNoGamma;
    ProposeGammas(m_pSection, m_pProp, upper, lower);
    m_upper.SetValue(upper == kNoGamma ? CV_Edit::kBlank : upper);
    m_lower.SetValue(lower == kNoGamma ? CV_Edit::kBlank : lower);
}

void CSaveDosFileDlg::OnSelectProp()
{
    m_pProp = PropOfItem(m_pSection, SelectedItem());
    m_lower.EnableWindow(m_pProp ? TRUE : FALSE);
    // Choosing a stratum overwrites both edits, a typed upper weight included. Going back to entry
    // 0 only disables the lower edit and leaves both numbers standing.
    if (m_pProp)
        ShowGammas();
}

double CSaveDosFileDlg::Gamma(const CV_Edit& edit) const { return edit.IsBlank() ? kNoGamma : edit.GetValue(); }

void CSaveDosFileDlg::OnOK()
{
    // Both edits are committed before Gamma reads them further down; keep that order.
    m_upper.Commit();
    m_lower.Commit();
    m_pProp = PropOfItem(m_pSection, SelectedItem());
    m_dGammaUpper = Gamma(m_upper);
    m_dGammaLower = Gamma(m_lower);
    int field = 0;
    // The result members are already written at this point, so they count only once the dialog has
    // ended with IDOK. A refused OK puts the focus on the field to fill and stays open.
    const CString message = CheckGammas(m_pProp, m_dGammaUpper, m_dGammaLower, field);
    if (!message.IsEmpty()) {
        AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
        GotoDlgCtrl(GetDlgItem(field));
        return;
    }
    CDialog::OnOK();
}

BOOL CSaveDosFileDlg::PreTranslateMessage(MSG* msg)
{
    return EnterMovesFocus(*this, msg) || CDialog::PreTranslateMessage(msg);
}
