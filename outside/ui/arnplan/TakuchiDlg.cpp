/*
 * Edits the residential-land slices plan of one case and lists its result sets, one grid row for
 * each. Typed text goes from the controls into an Entry, and the static Apply checks it and writes
 * the plan, so the checks themselves need no window. Compute runs the plan on the case, and
 * ShowResults rebuilds the grid from what the plan then holds. A set's index is its grid row minus
 * one; OnDetail relies on that link to make a set active before it asks the parent view for the
 * detail.
 */
#include "outside/ui/arnplan/TakuchiDlg.h"

#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arninput/Helpers.h"
#include "outside/arnplan/TaisakuFlow.h"
#include "outside/arnplan/TakuchiData.h"
#include "outside/ui/arninput/GridCell.h"
#include "outside/ui/arnplan/PlanEntry.h"
#include "outside/ui/arnplan/PlanPrintDlg.h"

namespace arn {

CTakuchiDlg::CTakuchiDlg(CWnd* parent)
    : CPlanDlgOf(IDD, parent, IDC_CALC)
{
    SetCommandHandler(IDC_DETAIL, [this] { OnDetail(); });
    SetCommandHandler(IDC_PRINT, [this] { OnPrintItems(); });
}

CTakuchiDlg::~CTakuchiDlg() = default;

// Everything is read into locals and the plan is written only after the last check, so a refused
// entry leaves no half-changed plan. Kh may be 0 but not negative.
bool CTakuchiDlg::Apply(const Entry& e, CTakuchiData& plan, CString& message)
{
    double xo, yo, kh;
    std::array<double, 2> pfs;
    if (!ReadPlanNumber(e.xo, xo) || !ReadPlanNumber(e.yo, yo)) {
        message = CString(u"モーメントの中心 XO、YO を数値で入力してください。");
        return false;
    }
    if (!ReadPlanNumber(e.kh, kh) || kh < 0) {
        message = CString(u"設計水平震度 Kh を 0 以上の数値で入力してください。");
        return false;
    }
    // ReadPlanFs is handed the message, so this failure returns without setting a text here.
    if (!ReadPlanFs(e.pfsN, e.pfsQ, pfs, message))
        return false;
    plan.m_XO = xo;
    plan.m_YO = yo;
    plan.m_Kh = kh;
    // A number other than 11 becomes 10, so the plan holds one of the two formulas the radio
    // buttons can show.
    plan.m_nFormula = e.formula == 11 ? 11 : 10;
    plan.m_pFs = pfs;
    return true;
}

void CTakuchiDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"盛土等防災マニュアル (二次元分割法)"));
    t.SetSize(400, 260);
    t.Add(0, ControlKind::GroupBox, CString(u"モーメントの中心"), 0, 7, 7, 150, 30);
    t.Add(0, ControlKind::Static, CString(u"XO"), SS_LEFT, 15, 20, 14, 10);
    t.Add(IDC_XO, ControlKind::Edit, CString(), WS_TABSTOP, 30, 18, 45, 13);
    t.Add(0, ControlKind::Static, CString(u"YO"), SS_LEFT, 82, 20, 14, 10);
    t.Add(IDC_YO, ControlKind::Edit, CString(), WS_TABSTOP, 97, 18, 45, 13);
    t.Add(0, ControlKind::Static, CString(u"設計水平震度 Kh"), SS_LEFT, 165, 20, 64, 10);
    t.Add(IDC_KH, ControlKind::Edit, CString(), WS_TABSTOP, 230, 18, 40, 13);
    t.Add(0, ControlKind::GroupBox, CString(u"計算式"), 0, 7, 42, 190, 30);
    t.Add(IDC_FELLENIUS, ControlKind::RadioButton, CString(u"フェレニウス式"), WS_TABSTOP | WS_GROUP, 15, 55, 70, 10);
    t.Add(IDC_MODIFIED, ControlKind::RadioButton, CString(u"修正フェレニウス式"), 0, 95, 55, 90, 10);
    LayoutPlanFs(t, u"計画安全率", IDC_PFS_N, IDC_PFS_Q, 205, 42, 188);
    t.Add(IDC_RESULT, ControlKind::Grid, CString(), WS_TABSTOP, 7, 78, 386, 155);
    t.Add(IDC_PRINT, ControlKind::PushButton, CString(u"印刷項目"), WS_TABSTOP, 103, 240, 54, 14);
    t.Add(IDC_DETAIL, ControlKind::PushButton, CString(u"詳細"), WS_TABSTOP, 162, 240, 54, 14);
    LayoutPlanButtons(t, IDC_CALC, 393, 240);
}

void CTakuchiDlg::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_RESULT, m_grid); }

BOOL CTakuchiDlg::OnInitDialog()
{
    // The base call comes first because the grid calls below need m_grid attached to its control.
    CDialog::OnInitDialog();
    if (m_plan) {
        SetDlgItemText(IDC_XO, PlanNumberText(m_plan->m_XO, 3));
        SetDlgItemText(IDC_YO, PlanNumberText(m_plan->m_YO, 3));
        SetDlgItemText(IDC_KH, PlanNumberText(m_plan->m_Kh, 3));
        SetDlgItemText(IDC_PFS_N, PlanNumberText(m_plan->m_pFs[0], 2));
        SetDlgItemText(IDC_PFS_Q, PlanNumberText(m_plan->m_pFs[1], 2));
    }
    // The range calls need the two button ids to be adjacent. Without a plan the whole condition
    // is false and the dialog opens on Fellenius.
    CheckRadioButton(IDC_FELLENIUS, IDC_MODIFIED, m_plan && m_plan->m_nFormula == 11 ? IDC_MODIFIED : IDC_FELLENIUS);
    SetUpResultGrid(m_grid,
        {{u"XO", 8}, {u"YO", 8}, {u"Kh", 8}, {u"計算式", 19}, {u"常時 Fs", 9.5}, {u"常時 Pr", 9.5}, {u"地震時 Fs", 9.5},
            {u"地震時 Pr", 9.5}});
    ShowResults();
    return TRUE;
}

std::function<void()> CTakuchiDlg::Snapshot() { return SnapshotOf(m_plan); }

bool CTakuchiDlg::KeepEntries(CString& message)
{
    return KeepCheckedEntries(message, [this] { m_plan->ClearResult(); });
}

bool CTakuchiDlg::ApplyEntries(CString& message)
{
    Entry e;
    GetDlgItemText(IDC_XO, e.xo);
    GetDlgItemText(IDC_YO, e.yo);
    GetDlgItemText(IDC_KH, e.kh);
    GetDlgItemText(IDC_PFS_N, e.pfsN);
    GetDlgItemText(IDC_PFS_Q, e.pfsQ);
    e.formula = GetCheckedRadioButton(IDC_FELLENIUS, IDC_MODIFIED) == IDC_MODIFIED ? 11 : 10;
    return Apply(e, *m_plan, message);
}

// Precondition: m_plan, m_cl and m_case are all set, as they are dereferenced straight away.
void CTakuchiDlg::Compute() { m_plan->Keisan(*m_cl, *m_case); }

void CTakuchiDlg::ShowResults()
{
    const int n = m_plan ? m_plan->GetResSize() : 0;
    ClearResultGrid(m_grid, n, 8);
    for (int i = 0; i < n; ++i) {
        // A missing set leaves its row blank but still uses it up, so index 2 is on row 3 even
        // when index 1 is null.
        const CTakuchiResult* r = m_plan->GetActiveRes(i);
        if (!r)
            continue;
        const long row = i + 1;
        SetText(&m_grid, 1, row, r->XO, 3);
        SetText(&m_grid, 2, row, r->YO, 3);
        SetText(&m_grid, 3, row, r->Kh, 3);
        SetText(&m_grid, 4, row, CString(r->nFormula == 11 ? u"修正フェレニウス式" : u"フェレニウス式"));
        SetText(&m_grid, 5, row, r->Fs[0], 3);
        SetText(&m_grid, 6, row, r->Pr[0], 2);
        SetText(&m_grid, 7, row, r->Fs[1], 3);
        SetText(&m_grid, 8, row, r->Pr[1], 2);
    }
    if (CWnd* detail = GetDlgItem(IDC_DETAIL))
        detail->EnableWindow(n > 0);
}

void CTakuchiDlg::OnPrintItems()
{
    if (!m_plan)
        return;
    static const std::vector<CString> texts {CString(u"集計表"), CString(u"計算条件"), CString(u"モーメント計算書"),
        CString(u"計算結果一覧"), CString(u"入力座標・ボーリング"), CString(u"荷重・地質・指定強度"),
        CString(u"スライス集計表"), CString(u"スライス詳細集計表"), CString(u"スライス座標一覧"),
        CString(u"ケース名を印刷する")};
    // The print choice is kept in the plan and marks the dialog changed; the result sets stay as
    // they are.
    if (ChoosePlanPrintItems(texts, m_plan->m_print, this))
        m_changed = true;
}

void CTakuchiDlg::OnDetail()
{
    const long row = m_grid.GetActiveRow();
    // Grid rows start at 1. With three sets, rows 1 to 3 pass if their set exists, while row 4 or
    // a row below 1 does nothing.
    if (!m_plan || row < 1 || row > m_plan->GetResSize() || !m_plan->GetActiveRes(int(row) - 1))
        return;
    // The set must be active before the message goes out, since SendMessage returns only after the
    // view has handled it.
    m_plan->SetActive(int(row) - 1);
    if (CWnd* view = GetParent())
        view->SendMessage(WM_TAISAKU_DETAIL, 0, 2);
}

} // namespace arn
