/*
 * Runs the modal formula choice for a set of cases, with the radios as the working state and m_sel
 * deciding what they mean. OnInitDialog loads m_sel from the first case and shows it; after that a
 * click on a formula, ponding, Janbu, seismic or SHIN-Janbu radio goes through Refresh, which
 * reads the radios, lets m_sel limit them and writes the outcome back. Both ways out, OnCalc and
 * OnCancel, pass through Apply, which stores the choice in every case. SetData has to come before
 * ShowModal, since the cases are read when the dialog opens.
 */
#include "dialogs/calc/CalcSelectExpansionDlg.h"

#include "app/ARNwinApp.h"
#include "framework/MessageBox.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/ui/arncalc/RefPrDlg.h"
#include "outside/ui/arncalc/RefTakuchiCalc1Dlg.h"

#include <algorithm>
#include <memory>

// The position in this array is the m_nFormula index that CCalcSelectExpansion uses, so its order
// must match the tables there.
const int CCalcSelectExpansionDlg::kFormulaIds[8]
    = {IDC_FELLENIUS, IDC_LAND, IDC_MODIFIED, IDC_MODIFIED_ROAD, IDC_RA, IDC_BISHOP, IDC_JANBU, IDC_SHIN_JANBU};

namespace {

const int kCalcSelectTansuiIds[3] = {CCalcSelectExpansionDlg::IDC_TANSUI_NONE,
    CCalcSelectExpansionDlg::IDC_TANSUI_SURFACE, CCalcSelectExpansionDlg::IDC_TANSUI_DAM};
const int kCalcSelectJanbuIds[2] = {CCalcSelectExpansionDlg::IDC_JANBU_NORMAL, CCalcSelectExpansionDlg::IDC_JANBU_FREE};
const int kCalcSelectQuakeIds[3] = {CCalcSelectExpansionDlg::IDC_QUAKE_NORMAL, CCalcSelectExpansionDlg::IDC_QUAKE_BOTH,
    CCalcSelectExpansionDlg::IDC_QUAKE_SEISMIC};
const int kCalcSelectPrIds[2] = {CCalcSelectExpansionDlg::IDC_PR_ADD, CCalcSelectExpansionDlg::IDC_PR_SUBTRACT};
// Shown but never offered in this program.
const int kCalcSelectNotOffered[16]
    = {1019, 1020, 1128, 1123, 1124, 1511, 1023, 1035, 1091, 1247, 1118, 1119, 1120, 1121, 1125, 1248};

} // namespace

CCalcSelectExpansionDlg::CCalcSelectExpansionDlg()
    : CDialog(IDD, nullptr)
{
    SetCommandHandler(IDC_CALC, [this] { OnCalc(); });
    SetCommandHandler(IDC_PR_HELP, [this] {
        arn::CRefPrDlg help(this);
        help.DoModal();
    });
    SetCommandHandler(IDC_TAKUCHI, [this] {
        arn::CRefTakuchiCalc1Dlg help(this);
        help.DoModal();
    });
    // i is captured by value because the handler runs long after the loop has ended; the index
    // then tells OnFormula which family was chosen.
    for (int i = 0; i < 8; ++i)
        SetCommandHandler(UINT(kFormulaIds[i]), [this, i] { OnFormula(i); });
    for (int id : kCalcSelectTansuiIds)
        SetCommandHandler(UINT(id), [this] { Refresh(); });
    for (int id : kCalcSelectJanbuIds)
        SetCommandHandler(UINT(id), [this] { Refresh(); });
    for (int id : kCalcSelectQuakeIds)
        SetCommandHandler(UINT(id), [this] { Refresh(); });
    for (int k = 0; k < 4; ++k)
        SetCommandHandler(UINT(IDC_SHIN_FIRST + k), [this] { Refresh(); });
}

CCalcSelectExpansionDlg::~CCalcSelectExpansionDlg() = default;

// Copies the list of pointers but not the cases, which have to stay alive until ShowModal returns
// because Apply and OnCalc write to them.
void CCalcSelectExpansionDlg::SetData(const std::vector<arn::CCase*>& cases, arn::CConditionList* cl)
{
    m_cases = cases;
    m_pCl = cl;
}

int CCalcSelectExpansionDlg::ShowModal()
{
    // Reset on each run, so a dialog opened a second time cannot hand back the 1 of an earlier
    // calculation.
    m_nResult = -1;
    DoModal();
    return m_nResult;
}

void CCalcSelectExpansionDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"計算式の選択 (指定すべり計算)"));
    t.SetSize(330, 236);
    const char16_t* const formulas[8] = {u"Fellenius法", u"Fellenius法(土地改良基準）", u"修正Fellenius法",
        u"修正Fellenius法(道路土工)", u"Fellenius法（R/a補正）", u"簡易Bishop法", u"簡易Janbu法", u"SHIN-Janbu法"};
    t.Add(0xFFFF, ControlKind::GroupBox, CString(), 0, 7, 4, 150, 132);
    // WS_GROUP on the first radio opens a new group, which keeps this choice independent of the
    // others. Rows are 15 units apart: i = 7 starts at 14 + 105 = 119 and ends at 131, inside the
    // frame that ends at 136.
    for (int i = 0; i < 8; ++i)
        t.Add(kFormulaIds[i], ControlKind::RadioButton, CString(formulas[i]),
            i == 0 ? DWORD(WS_GROUP | WS_TABSTOP) : DWORD(0), 14, 14 + 15 * i, 138, 12);
    t.Add(IDC_TANSUI_GROUP, ControlKind::GroupBox, CString(u"解析タイプ (湛水)"), 0, 163, 4, 160, 50);
    t.Add(IDC_TANSUI_NONE, ControlKind::RadioButton, CString(u"湛水なし"), WS_GROUP | WS_TABSTOP, 170, 15, 70, 11);
    t.Add(IDC_TANSUI_SURFACE, ControlKind::RadioButton, CString(u"基準水面法"), 0, 170, 27, 70, 11);
    t.Add(IDC_TANSUI_DAM, ControlKind::RadioButton, CString(u"フィルダム法"), 0, 170, 39, 70, 11);
    t.Add(IDC_JANBU_GROUP, ControlKind::GroupBox, CString(u"解析タイプ (Janbu)"), 0, 163, 57, 160, 26);
    t.Add(IDC_JANBU_NORMAL, ControlKind::RadioButton, CString(u"通常計算"), WS_GROUP | WS_TABSTOP, 170, 68, 60, 11);
    t.Add(IDC_JANBU_FREE, ControlKind::RadioButton, CString(u"自由地下水対応"), 0, 234, 68, 85, 11);
    // Lies over the right half of the Janbu group (x 243 to 323); ShowJanbu shows one of the two
    // at a time.
    t.Add(IDC_TAKUCHI, ControlKind::PushButton, CString(), DWORD(BS_OWNERDRAW) | WS_TABSTOP, 243, 57, 80, 26);
    t.Add(IDC_SHIN_GROUP, ControlKind::GroupBox, CString(u"解析タイプ (SHIN-Janbu)"), 0, 163, 86, 160, 34);
    const char16_t* const slips[4] = {u"初動すべり", u"変則すべり", u"単独すべり", u"一体すべり"};
    for (int k = 0; k < 4; ++k)
        t.Add(IDC_SHIN_FIRST + k, ControlKind::RadioButton, CString(slips[k]),
            k == 0 ? DWORD(WS_GROUP | WS_TABSTOP) : DWORD(0), 170 + 76 * (k % 2), 96 + 11 * (k / 2), 72, 11);
    t.Add(IDC_SPECIFIC, ControlKind::PushButton, CString(u"計算式固有の条件"), WS_TABSTOP, 163, 122, 160, 14);
    t.Add(0xFFFF, ControlKind::GroupBox, CString(), 0, 7, 138, 316, 36);
    t.Add(IDC_QUAKE_NORMAL, ControlKind::RadioButton, CString(u"常時"), WS_GROUP | WS_TABSTOP, 14, 147, 40, 11);
    t.Add(IDC_QUAKE_BOTH, ControlKind::RadioButton, CString(u"常時 + 地震時"), 0, 58, 147, 70, 11);
    t.Add(IDC_QUAKE_SEISMIC, ControlKind::RadioButton, CString(u"地震時"), 0, 132, 147, 50, 11);
    t.Add(IDC_KH_TEXT, ControlKind::Static, CString(u"水平震度係数"), SS_LEFT, 14, 161, 60, 10);
    t.Add(IDC_KH_LABEL, ControlKind::Static, CString(u"Kh ="), SS_RIGHT, 76, 161, 24, 10);
    t.Add(IDC_KH, ControlKind::Edit, CString(), WS_TABSTOP | ES_RIGHT, 104, 159, 50, 12);
    t.Add(0xFFFF, ControlKind::GroupBox, CString(u"抑止力の選択"), 0, 7, 176, 316, 36);
    t.Add(IDC_PR_ADD, ControlKind::RadioButton, CString(), WS_GROUP | WS_TABSTOP, 14, 188, 120, 11);
    t.Add(IDC_PR_SUBTRACT, ControlKind::RadioButton, CString(), 0, 140, 188, 120, 11);
    t.Add(IDC_PR_HELP, ControlKind::PushButton, CString(u"解説"), WS_TABSTOP, 273, 186, 44, 14);
    t.Add(IDC_CALC, ControlKind::PushButton, CString(u"安定計算"), DWORD(BS_DEFPUSHBUTTON) | WS_TABSTOP, 213, 216, 54,
        14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"閉じる"), WS_TABSTOP, 271, 216, 52, 14);
}

void CCalcSelectExpansionDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_KH, m_kh);
    DDX_Control(dx, IDC_KH_LABEL, m_khLabel);
    DDX_Control(dx, IDC_TAKUCHI, m_takuchi);
}

BOOL CCalcSelectExpansionDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDefID(IDC_CALC);
    m_takuchi.m_normalBack = 0xD0FF70;
    m_takuchi.m_normalText = 0x400000;
    m_takuchi.SetWindowText(CString(u"宅地基準に\nついて"));
    m_khLabel.SetCaption(CString(u"Kh ="));
    m_kh.SetNumberMode(arn::CUnitFilter::ValidDigit(21), 0.0, 9.9999);
    const arn::CCase* first = m_cases.empty() ? nullptr : m_cases.front();
    if (first)
        m_sel.FromCase(*first);
    // The radios must show m_sel before Refresh runs, because Refresh starts by reading them back;
    // with nothing checked yet, the case's formula would turn into -1 and its seismic mode into 0.
    ShowRadios();
    m_kh.SetValue(first ? first->m_Kh : CV_Edit::kBlank);
    Refresh();
    // Hiding the choice also checks its first radio, which gives Janbu type 0 if simple mode
    // selects Janbu below.
    ShowJanbu(first && first->m_nJanbuType == 1);
    if (GetARNwinApp() && GetARNwinApp()->IsSimpleMode()) {
        for (int id : {IDC_FELLENIUS, IDC_LAND, IDC_MODIFIED, IDC_MODIFIED_ROAD, IDC_RA, IDC_BISHOP}) {
            CheckDlgButton(id, BST_UNCHECKED);
            GetDlgItem(id)->EnableWindow(FALSE);
        }
        // With the six radios cleared this reads -1 unless Janbu or SHIN-Janbu was checked.
        // SetSimple leaves those two alone and turns -1 into 6, which then has to be shown before
        // Refresh reads it.
        ReadRadios();
        if (m_sel.SetSimple()) {
            ShowRadios();
            Refresh();
        }
    }
    return TRUE;
}

namespace {

void CalcSelectCheck(CDialog& dlg, const int* ids, int count, int index)
{
    for (int i = 0; i < count; ++i)
        dlg.CheckDlgButton(ids[i], i == index ? BST_CHECKED : BST_UNCHECKED);
}

int CalcSelectChecked(const CDialog& dlg, const int* ids, int count)
{
    for (int i = 0; i < count; ++i)
        if (dlg.IsDlgButtonChecked(ids[i]) == BST_CHECKED)
            return i;
    return -1;
}

const int kCalcSelectShinIds[4] = {1118, 1119, 1120, 1121};

} // namespace

void CCalcSelectExpansionDlg::ShowRadios()
{
    CalcSelectCheck(*this, kFormulaIds, 8, m_sel.m_nFormula);
    CalcSelectCheck(*this, kCalcSelectTansuiIds, 3, m_sel.m_nTansui);
    CalcSelectCheck(*this, kCalcSelectJanbuIds, 2, m_sel.m_nJanbu);
    CalcSelectCheck(*this, kCalcSelectShinIds, 4, m_sel.m_nShinJanbu);
    CalcSelectCheck(*this, kCalcSelectPrIds, 2, m_sel.m_nPr);
    CalcSelectCheck(*this, kCalcSelectQuakeIds, 3, m_sel.m_nQuake);
}

void CCalcSelectExpansionDlg::ReadRadios()
{
    m_sel.m_nFormula = CalcSelectChecked(*this, kFormulaIds, 8);
    m_sel.m_nTansui = CalcSelectChecked(*this, kCalcSelectTansuiIds, 3);
    m_sel.m_nJanbu = CalcSelectChecked(*this, kCalcSelectJanbuIds, 2);
    m_sel.m_nShinJanbu = CalcSelectChecked(*this, kCalcSelectShinIds, 4);
    // Pr and the seismic mode go into a case without a check for -1, so an empty group counts as 0
    // here. The method groups keep -1, which Derive accepts.
    m_sel.m_nPr = std::max(0, CalcSelectChecked(*this, kCalcSelectPrIds, 2));
    m_sel.m_nQuake = std::max(0, CalcSelectChecked(*this, kCalcSelectQuakeIds, 3));
}

void CCalcSelectExpansionDlg::Refresh()
{
    ReadRadios();
    m_sel.Refresh();
    GetDlgItem(IDC_QUAKE_BOTH)->EnableWindow(m_sel.m_bNormalSeismic ? TRUE : FALSE);
    GetDlgItem(IDC_QUAKE_SEISMIC)->EnableWindow(m_sel.m_bSeismicOnly ? TRUE : FALSE);
    // m_sel may have changed the choice: Bishop with seismic alone (2) comes back as normal and
    // seismic (1).
    CalcSelectCheck(*this, kCalcSelectQuakeIds, 3, m_sel.m_nQuake);
    for (int id : {IDC_KH_TEXT, IDC_KH_LABEL, IDC_KH})
        GetDlgItem(id)->EnableWindow(m_sel.m_bKh ? TRUE : FALSE);
    SetDlgItemText(IDC_PR_ADD, CString(u"p .Fs = (ΣS + Pr) / ΣT"));
    SetDlgItemText(IDC_PR_SUBTRACT, CString(u"p .Fs = ΣS / (ΣT - Pr)"));
    for (int id : kCalcSelectNotOffered)
        GetDlgItem(id)->EnableWindow(FALSE);
    // m_sel.Refresh has put ponding back to none; showing that here keeps the next ReadRadios from
    // picking the old method up again.
    CalcSelectCheck(*this, kCalcSelectTansuiIds, 3, m_sel.m_nTansui);
}

void CCalcSelectExpansionDlg::ShowJanbu(bool shown)
{
    m_bJanbuShown = shown;
    for (int id : {IDC_JANBU_GROUP, IDC_JANBU_NORMAL, IDC_JANBU_FREE})
        GetDlgItem(id)->ShowWindow(shown ? SW_SHOW : SW_HIDE);
    // The user cannot see a hidden choice, so it falls back to the normal calculation rather than
    // keeping the free groundwater setting.
    if (!shown)
        CalcSelectCheck(*this, kCalcSelectJanbuIds, 2, 0);
    m_takuchi.ShowWindow(shown ? SW_HIDE : SW_SHOW);
}

void CCalcSelectExpansionDlg::OnFormula(int index)
{
    // The Fellenius family leaves no method of the other families checked.
    if (index <= 4)
        for (int id : {IDC_BISHOP, IDC_JANBU, IDC_SHIN_JANBU})
            CheckDlgButton(id, BST_UNCHECKED);
    Refresh();
}

bool CCalcSelectExpansionDlg::Apply()
{
    // Derives afresh because the last Refresh cleared the ponding radio, and the calculation type
    // has to follow from that state. The seismic limits were already applied by that Refresh.
    ReadRadios();
    m_sel.Derive();
    m_kh.Commit();
    // Kh is needed only when seismic is part of the run, so mode 0 passes with an empty field.
    // Returning before the loop leaves every case untouched.
    if (m_sel.m_nQuakeMode != 0 && m_kh.IsBlank()) {
        CString label, text;
        GetDlgItemText(IDC_KH_TEXT, label);
        text.Format(u"%sの値が不正です", label);
        MessageBoxText(text, GetWindowText(), MB_OK | MB_ICONEXCLAMATION);
        GotoDlgCtrl(&m_kh);
        return false;
    }
    for (arn::CCase* c : m_cases)
        m_sel.ToCase(*c, m_kh.GetValue());
    return true;
}

void CCalcSelectExpansionDlg::OnCalc()
{
    if (!Apply())
        return;
    // Apply has already written the choice into the cases, so the drivers test the new settings.
    // Each driver exists just for this test, and one case that passes is enough to go on: 1 out of
    // 3 continues.
    int calculable = 0;
    for (arn::CCase* c : m_cases) {
        auto driver = std::make_unique<arn::CCalcDriver>();
        driver->CreateCalc(*c);
        driver->SetDataPtr(c, m_pCl);
        if (driver->CheckCaseParams())
            ++calculable;
    }
    const CCalcSelectExpansion& s = m_sel;
    if (calculable == 0) {
        const CString name
            = arn::CCalcDriver::CalcNameFromID(s.m_nCalcType, s.m_nTansuiType, s.m_nJanbuType, s.m_nShinJanbuType);
        CString text;
        if (s.m_nCalcType == 3) {
            text.Format(u"計算可能なケースがありません。\n%sではすべり面が「円弧－直線－円弧」で構成されている"
                        u"ケースのみが計算対象となります。",
                CString(u"Fellenius法(R/a補正)"));
        } else if (s.m_nCalcType == 4) {
            text.Format(u"計算可能なケースがありません。\n%sではすべり面が「単円弧」で構成されているケースのみが"
                        u"計算対象となります。",
                CString(u"簡易Bishop法"));
        } else if (s.m_nCalcType == 6) {
            CString button;
            GetDlgItemText(IDC_SPECIFIC, button);
            text.Format(s.m_nShinJanbuType == 2 || s.m_nShinJanbuType == 3
                    ? u"陥没帯下流壁の設定がされているケースがありません。\n設定を行うには[%s]ボタンをクリックします。"
                    : u"冠頭部亀裂の設定がされているケースがありません。\n設定を行うには[%s]ボタンをクリックします。",
                button);
        } else {
            text = CString(u"計算可能なケースがありません。");
        }
        MessageBoxText(text, name, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // An unusual unit weight of water stops the run with the dialog still open, though the choice
    // is already stored in the cases.
    if (arn::CCase::IsAbnormalGammaW()) {
        CString text;
        text.Format(u"水の単位体積重量が γw=%.3f(kN/m3) と設定されています。\n", arn::CCase::GetGanmaW());
        AfxMessageBox(text + CString(u"設定を変更するには、メニューの「設定」-「計算条件」を選択してください。"),
            MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    for (arn::CCase* c : m_cases)
        c->SetCFID(-1);
    m_nResult = 1;
    EndDialog(IDOK);
}

void CCalcSelectExpansionDlg::OnCancel()
{
    // Closing saves as well, so a seismic mode with a blank Kh keeps the dialog open until a value
    // is entered or the mode is set to normal.
    if (!Apply())
        return;
    m_nResult = -1;
    EndDialog(IDCANCEL);
}

BOOL CCalcSelectExpansionDlg::PreTranslateMessage(MSG* msg)
{
    // WM_KEYDOWN carries a virtual key code, so Q works with or without Shift, and it is swallowed
    // here before the Kh field can see it.
    if (msg && msg->message == WM_KEYDOWN && msg->wParam == 'Q') {
        ShowJanbu(!m_bJanbuShown);
        return TRUE;
    }
    // Enter walks the fields; on a push button it presses that button.
    if (msg && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) {
        CWnd* focus = CWnd::GetFocus();
        const int id = focus ? focus->GetDlgCtrlID() : 0;
        // For these five push buttons the key goes on to the base class. Elsewhere it is used up
        // here, so that Enter in the Kh field does not set off the default calculate button.
        if (id != IDC_CALC && id != IDCANCEL && id != IDC_PR_HELP && id != IDC_TAKUCHI && id != IDC_SPECIFIC) {
            NextDlgCtrl();
            return TRUE;
        }
    }
    return CDialog::PreTranslateMessage(msg);
}
