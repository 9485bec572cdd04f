/*
 * Runs the calculate and close sequence common to the plan dialogs, and holds their helpers for
 * reading entries, filling grids and placing controls. A click on 計算 reaches OnCalc, which takes
 * the derived dialog through snapshot, keep, apply, compute and show in that order. SetCase must
 * have supplied the site and the case before, otherwise the click does nothing. The outcome stays
 * in m_calculated and m_changed, which can be asked for after the dialog closes.
 */
#include "outside/ui/arnplan/PlanDlg.h"

#include "framework/MessageBox.h"
#include "framework/WaitCursor.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "framework/ui/grid/Spread7.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/ui/arninput/GridCell.h"
#include "outside/arnplan/TaisakuFlow.h"
#include "outside/ui/arnplan/PlanEntry.h"

#include <algorithm>

namespace arn {

CPlanDlg::CPlanDlg(UINT idd, CWnd* parent, int calcId, std::initializer_list<int> updateIds)
    : CDialog(idd, parent)
{
    for (int id : updateIds)
        SetCommandHandler(id, [this] { UpdateControls(); });
    SetCommandHandler(calcId, [this] { OnCalc(); });
    // The report of the plan's kind is the case view's: it knows the kind
    // from the works' mode, which stays set while the dialog is open. Its
    // preview offers the paper and the Word report alike.
    SetCommandHandler(IDC_PLAN_PRINT, [this] {
        // The case travels as a bare pointer in WPARAM. SendMessage returns only once the view has
        // handled it, so the pointer need not outlive this call.
        if (CWnd* view = GetParent(); view && m_case)
            view->SendMessage(WM_TAISAKU_CASE_REPORT, reinterpret_cast<WPARAM>(m_case), 0);
    });
}

CPlanDlg::~CPlanDlg() = default;

void CPlanDlg::SetCase(const CConditionList* cl, const CCase* c)
{
    m_cl = cl;
    m_case = c;
}

bool CPlanDlg::ReadPlanFs(const CString& normal, const CString& seismic, std::array<double, 2>& pfs, CString& message)
{
    double n, q;
    // Both texts go into locals and pfs is written only when both pass, so a refusal leaves the
    // caller's factors alone. "1.2" and "1.0" give {1.2, 1.0}; a 0 in either is refused.
    if (!ReadPlanNumber(normal, n) || !(n > 0) || !ReadPlanNumber(seismic, q) || !(q > 0)) {
        message = CString(u"計画安全率を 0 より大きい数値で入力してください。");
        return false;
    }
    pfs = {n, q};
    return true;
}

bool CPlanDlg::ReadPlanRange(const CString& min, const CString& max, const CString& pitch, const char16_t* what,
    double& lo, double& hi, double& step, CString& message)
{
    double a, b, p;
    // The order of the tests matters: b < a is compared only after both numbers were read. Equal
    // ends are accepted, so 5, 5, 1 is a range of one value, while a pitch of 0 is refused even
    // then.
    if (!ReadPlanNumber(min, a) || !ReadPlanNumber(max, b) || !ReadPlanNumber(pitch, p) || b < a || !(p > 0)) {
        message = CString(what) + CString(u"は 最小 ≦ 最大、ピッチ ＞ 0 の数値で入力してください。");
        return false;
    }
    lo = a;
    hi = b;
    step = p;
    return true;
}

void CPlanDlg::OnCalc()
{
    if (!HasPlan() || !m_cl || !m_case)
        return;
    CString message;
    // Taken before KeepEntries, which may already store entries and set m_changed although
    // ApplyEntries refuses them afterwards. The flag is not part of the snapshot and is put back
    // separately.
    const bool changed = m_changed;
    const std::function<void()> restore = Snapshot();
    if (!KeepEntries(message) || !ApplyEntries(message)) {
        // Nothing of a refused calculation is stored.
        if (restore)
            restore();
        m_changed = changed;
        AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    {
        // The inner block ends the wait cursor before the results are shown.
        CWaitCursor wait;
        Compute();
    }
    // Set ahead of ShowResults, so that an override asking IsCalculated already sees true.
    m_calculated = true;
    ShowResults();
}

void CPlanDlg::OnOK()
{
    CString message;
    // Returning before CDialog::OnOK is what keeps the dialog open. Without a plan there is
    // nothing to store and OK simply closes.
    if (HasPlan() && !KeepEntries(message)) {
        AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    CDialog::OnOK();
}

CString CPlanDlg::NotNumberMessage(const CString& what)
{
    return what + CString(u"に数値でない入力があります。数値を入力するか空欄にしてください。");
}

void CPlanDlg::SetUpGridColumns(CSpread7& grid, std::initializer_list<std::pair<const char16_t*, double>> columns)
{
    grid.SetMaxCols(long(columns.size()));
    long col = 1;
    for (const auto& [title, width] : columns) {
        SetText(&grid, col, SS_HEADER, CString(title));
        grid.SetColWidth(col++, width);
    }
}

void CPlanDlg::SetUpResultGrid(CSpread7& grid, std::initializer_list<std::pair<const char16_t*, double>> columns)
{
    SetUpGridColumns(grid, columns);
    // Row -1 addresses the whole column, so one call per column locks all its cells.
    for (long col = 1; col <= grid.GetMaxCols(); ++col)
        SetLock(&grid, col, -1, true);
}

void CPlanDlg::ClearResultGrid(CSpread7& grid, int n, int minRows)
{
    // With minRows 10, 3 results give 10 rows and 12 give 12. Every cell is then blanked, so a
    // shorter result leaves no values of a longer one behind.
    grid.SetMaxRows(std::max(minRows, n));
    for (long row = 1; row <= grid.GetMaxRows(); ++row)
        for (long col = 1; col <= grid.GetMaxCols(); ++col)
            SetText(&grid, col, row, CString());
}

void CPlanDlg::ShowSteps(CSpread7& grid, const CPlanStepArray* steps, int minRows,
    const std::function<void(const CPlanStep&, long row)>& show)
{
    // Null steps still empty the grid down to its minimum rows. In the loop the row follows the
    // index, so a null step leaves its row blank and the later ones do not move up.
    ClearResultGrid(grid, steps ? steps->GetSize() : 0, minRows);
    for (int i = 0; steps && i < steps->GetSize(); ++i)
        if (const CPlanStep* s = steps->GetAt(i))
            show(*s, i + 1);
}

void CPlanDlg::SetRowValues(CSpread7& grid, long row, std::initializer_list<std::pair<double, int>> values, long first)
{
    long col = first;
    for (const auto& [value, decimals] : values)
        SetText(&grid, col++, row, value, decimals);
}

void CPlanDlg::SetRowUnitValues(
    CSpread7& grid, long row, std::initializer_list<std::pair<double, int>> values, long first)
{
    long col = first;
    // The int of each pair is a unit item code here, but a count of decimals in SetRowValues. The
    // types are the same, so the compiler will not notice a mix-up.
    for (const auto& [value, code] : values)
        SetText(&grid, col++, row, value, CUnitFilter::ValidDigit(code));
}

void CPlanDlg::LayoutPlanFs(
    CDialogTemplate& t, const char16_t* title, int normalId, int seismicId, int x, int y, int width)
{
    t.Add(0, ControlKind::GroupBox, CString(title), 0, x, y, width, 28);
    t.Add(0, ControlKind::Static, CString(u"常時"), SS_LEFT, x + 7, y + 13, 20, 10);
    t.Add(normalId, ControlKind::Edit, CString(), WS_TABSTOP, x + 28, y + 11, 36, 13);
    t.Add(0, ControlKind::Static, CString(u"地震時"), SS_LEFT, x + 72, y + 13, 28, 10);
    t.Add(seismicId, ControlKind::Edit, CString(), WS_TABSTOP, x + 101, y + 11, 36, 13);
}

void CPlanDlg::LayoutPlanRange(CDialogTemplate& t, const std::array<int, 3>& ids, int x, int y, int spacing,
    int editWidth, bool labelsAbove, const std::array<const char16_t*, 3>& labels)
{
    for (size_t i = 0; i < 3; ++i) {
        // The third label is wider, 26 against 20. With x 10 and spacing 60 its edit starts at 130
        // + 26 + 2 = 158 in a row, or at 130 below its label.
        const int lx = x + int(i) * spacing, lw = i < 2 ? 20 : 26;
        t.Add(0, ControlKind::Static, CString(labels[i]), SS_LEFT, lx, labelsAbove ? y : y + 2, lw, 10);
        t.Add(ids[i], ControlKind::Edit, CString(), WS_TABSTOP, labelsAbove ? lx : lx + lw + 2,
            labelsAbove ? y + 12 : y, editWidth, 13);
    }
}

void CPlanDlg::LayoutPlanButtons(CDialogTemplate& t, int calcId, int right, int y)
{
    // Each button is 54 wide with a gap of 5: for right = 493 they start at 321, 380 and 439.
    t.Add(IDC_PLAN_PRINT, ControlKind::PushButton, CString(u"印刷"), WS_TABSTOP, right - 172, y, 54, 14);
    t.Add(calcId, ControlKind::PushButton, CString(u"計算"), WS_TABSTOP, right - 113, y, 54, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"閉じる"), WS_TABSTOP, right - 54, y, 54, 14);
}

void CPlanDlg::ShowPlanFs(int normalId, int seismicId, const std::array<double, 2>& pfs)
{
    SetDlgItemText(normalId, PlanNumberText(pfs[0], 2));
    SetDlgItemText(seismicId, PlanNumberText(pfs[1], 2));
}

std::array<double, 2> CPlanDlg::OpeningPlanFs(const CCase* c, const std::array<double, 2>& kept, bool asNew)
{
    std::array<double, 2> pfs = kept;
    if (asNew && c)
        for (size_t q = 0; q < 2; ++q)
            if (c->m_PFs[q] > 0 && c->m_PFs[q] < 1e30)
                pfs[q] = c->m_PFs[q];
    return pfs;
}

} // namespace arn
