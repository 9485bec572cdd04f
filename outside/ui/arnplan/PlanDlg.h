#pragma once
// CPlanDlg: what the countermeasure plan dialogs share. Each edits one plan
// of the works on the target case. 計算 checks the entries into the plan
// (on a bad entry: the message, and the plan stays as it was), computes it
// on copies of the case under the wait cursor and shows the results; the
// flow asks IsCalculated to know whether the site has results to save.
// CPlanDlgOf<Plan> adds the plan itself and SetData.
#include "framework/ui/dialog/Dialog.h"
#include "outside/arnplan/PlanStep.h"

#include <array>
#include <functional>
#include <initializer_list>
#include <utility>

class CSpread7;

namespace arn {

class CCase;
class CConditionList;

class CPlanDlg : public CDialog
{
public:
    ~CPlanDlg() override;

    bool IsCalculated() const { return m_calculated; }

    // The planned safety factors (normal, seismic), both above 0.
    static bool ReadPlanFs(const CString& normal, const CString& seismic, std::array<double, 2>& pfs, CString& message);
    // A stepped range min ≦ max with pitch > 0; what names it in the message.
    static bool ReadPlanRange(const CString& min, const CString& max, const CString& pitch, const char16_t* what,
        double& lo, double& hi, double& step, CString& message);

protected:
    // calcId is the 計算 button; a click on any of updateIds re-runs UpdateControls.
    CPlanDlg(UINT idd, CWnd* parent, int calcId, std::initializer_list<int> updateIds = {});

    void SetCase(const CConditionList* cl, const CCase* c);

    // The steps of 計算, called only with a plan, a site and a case.
    virtual bool HasPlan() const = 0;
    virtual bool ApplyEntries(CString& message) = 0;
    virtual void Compute() = 0;
    virtual void ShowResults() { }
    virtual void UpdateControls() { }
    void OnCalc();

    // The grid's columns: one per title with its width.
    static void SetUpGridColumns(CSpread7& grid, std::initializer_list<std::pair<const char16_t*, double>> columns);
    // The same, read-only: a result grid.
    static void SetUpResultGrid(CSpread7& grid, std::initializer_list<std::pair<const char16_t*, double>> columns);
    // Empties the grid and gives it rows for n results, at least minRows.
    static void ClearResultGrid(CSpread7& grid, int n, int minRows);
    // Empties the grid and shows each step there is (none without steps)
    // in its row, counted from 1.
    static void ShowSteps(CSpread7& grid, const CPlanStepArray* steps, int minRows,
        const std::function<void(const CPlanStep&, long row)>& show);

    // The row's cells from column first on: each value with its decimals.
    static void SetRowValues(
        CSpread7& grid, long row, std::initializer_list<std::pair<double, int>> values, long first = 1);

    // A group of the two planned safety factors (normal, seismic) 28 high.
    static void LayoutPlanFs(
        CDialogTemplate& t, const char16_t* title, int normalId, int seismicId, int x, int y, int width);
    // The minimum, maximum and pitch of a stepped range: three labelled
    // edits `spacing` apart from x, in a row at y with each label before
    // its edit, or with the labels at y above their edits.
    static void LayoutPlanRange(CDialogTemplate& t, const std::array<int, 3>& ids, int x, int y, int spacing,
        int editWidth, bool labelsAbove = false,
        const std::array<const char16_t*, 3>& labels = {u"最小", u"最大", u"ピッチ"});
    // 計算 and 閉じる ending at the right edge.
    static void LayoutPlanButtons(CDialogTemplate& t, int calcId, int right, int y);
    void ShowPlanFs(int normalId, int seismicId, const std::array<double, 2>& pfs);

    const CConditionList* m_cl = nullptr;
    const CCase* m_case = nullptr;
    bool m_calculated = false;
};

template <class Plan> class CPlanDlgOf : public CPlanDlg
{
public:
    // The plan edited and computed, the site and the case it runs on (none owned).
    void SetData(Plan* plan, const CConditionList* cl, const CCase* c)
    {
        m_plan = plan;
        SetCase(cl, c);
    }

protected:
    using CPlanDlg::CPlanDlg;
    bool HasPlan() const override { return m_plan != nullptr; }

    Plan* m_plan = nullptr;
};

} // namespace arn
