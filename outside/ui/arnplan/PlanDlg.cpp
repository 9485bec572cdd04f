#include "outside/ui/arnplan/PlanDlg.h"

#include "framework/MessageBox.h"
#include "framework/WaitCursor.h"
#include "framework/ui/grid/Spread7.h"
#include "outside/ui/arninput/GridCell.h"
#include "outside/ui/arnplan/PlanEntry.h"

#include <algorithm>

namespace arn {

CPlanDlg::CPlanDlg(UINT idd, CWnd* parent, int calcId, std::initializer_list<int> updateIds)
    : CDialog(idd, parent)
{
    for (int id : updateIds)
        SetCommandHandler(id, [this] { UpdateControls(); });
    SetCommandHandler(calcId, [this] { OnCalc(); });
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
    if (!ApplyEntries(message)) {
        AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    {
        CWaitCursor wait;
        Compute();
    }
    m_calculated = true;
    ShowResults();
}

void CPlanDlg::SetUpResultGrid(CSpread7& grid, std::initializer_list<std::pair<const char16_t*, double>> columns)
{
    grid.SetMaxCols(long(columns.size()));
    long col = 1;
    for (const auto& [title, width] : columns) {
        SetText(&grid, col, SS_HEADER, CString(title));
        grid.SetColWidth(col, width);
        SetLock(&grid, col, -1, true);
        ++col;
    }
}

void CPlanDlg::ClearResultGrid(CSpread7& grid, int n, int minRows)
{
    grid.SetMaxRows(std::max(minRows, n));
    for (long row = 1; row <= grid.GetMaxRows(); ++row)
        for (long col = 1; col <= grid.GetMaxCols(); ++col)
            SetText(&grid, col, row, CString());
}

} // namespace arn
