#pragma once
// CPlanDlg: what the countermeasure plan dialogs share. Each edits one plan
// of the works on the target case. 計算 checks the entries into the plan
// (on a bad entry: the message, and the plan stays as it was), computes it
// on copies of the case under the wait cursor and shows the results; the
// flow asks IsCalculated to know whether the site has results to save.
// Every entry typed is kept: 計算 and OK (Enter) store all the dialog's
// entries as typed, those of the kinds not computed too (numbers or
// blanks, without the checks 計算 makes), and IsChanged tells the flow
// that the plan changed. Results that no longer match their kind's stored
// entries are cleared. A refused 計算 stores nothing; the entries stay in
// the dialog. CPlanDlgOf<Plan> adds the plan itself and SetData.
#include "framework/ui/dialog/Dialog.h"
#include "outside/arnplan/PlanStep.h"

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

class CSpread7;

namespace arn {

class CCase;
class CConditionList;

// The entries of each kind of a plan as typed: the kind shown is in the
// dialog's controls, the others wait here, so that switching the kind
// keeps what was typed for each.
template <class Entries, size_t N> class CPlanKinds
{
public:
    std::array<Entries, N> entries;
    int shown = -1; // the kind in the controls; -1 before the first is shown

    Entries& operator[](size_t kind) { return entries[kind]; }
    const Entries& operator[](size_t kind) const { return entries[kind]; }
    // Reads the controls back into the kind shown.
    template <class Read> void KeepShown(Read read)
    {
        if (shown >= 0)
            entries[size_t(shown)] = read();
    }
    // Shows kind's entries in place of the kind shown, whose entries are
    // kept; true when the kind changed.
    template <class Read, class Show> bool Switch(int kind, Read read, Show show)
    {
        if (shown < 0 || kind == shown)
            return false;
        KeepShown(read);
        shown = kind;
        show(entries[size_t(kind)]);
        return true;
    }
};

class CPlanDlg : public CDialog
{
public:
    // 印刷 beside 計算 (LayoutPlanButtons): the report of the plan's kind
    // through the case view that opened the dialog, in a preview that
    // prints it or writes it to Word.
    enum { IDC_PLAN_PRINT = 9990 };

    ~CPlanDlg() override;

    bool IsCalculated() const { return m_calculated; }
    // Whether stored entries changed the plan (with or without 計算).
    bool IsChanged() const { return m_changed; }

    // The planned safety factors (normal, seismic), both above 0.
    static bool ReadPlanFs(const CString& normal, const CString& seismic, std::array<double, 2>& pfs, CString& message);
    // A stepped range min ≦ max with pitch > 0; what names it in the message.
    static bool ReadPlanRange(const CString& min, const CString& max, const CString& pitch, const char16_t* what,
        double& lo, double& hi, double& step, CString& message);
    // The message for text that is no number among the entries of what.
    static CString NotNumberMessage(const CString& what);

protected:
    // calcId is the 計算 button; a click on any of updateIds re-runs UpdateControls.
    CPlanDlg(UINT idd, CWnd* parent, int calcId, std::initializer_list<int> updateIds = {});

    void SetCase(const CConditionList* cl, const CCase* c);

    // The steps of 計算, called only with a plan, a site and a case.
    virtual bool HasPlan() const = 0;
    virtual bool ApplyEntries(CString& message) = 0;
    // Stores every entry of the dialog as typed into the plan and clears
    // the results they no longer match; false with the message when some
    // text is no number (the plan then stays as it was). Sets m_changed.
    // The default keeps nothing beyond what 計算 stores.
    virtual bool KeepEntries(CString&) { return true; }
    // A copy of the plan as it is and the way to put it back (empty when
    // the plan cannot be copied).
    virtual std::function<void()> Snapshot() { return {}; }
    virtual void Compute() = 0;
    virtual void ShowResults() { }
    virtual void UpdateControls() { }
    void OnCalc();
    // OK keeps the entries and closes; on text that is no number it says so
    // and stays open.
    void OnOK() override;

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
    // The same with each value's unit item code (CUnitFilter): its decimals
    // are those the unit settings give, as the reports print the quantity.
    static void SetRowUnitValues(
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
    // 印刷, 計算 and 閉じる ending at the right edge.
    static void LayoutPlanButtons(CDialogTemplate& t, int calcId, int right, int y);
    void ShowPlanFs(int normalId, int seismicId, const std::array<double, 2>& pfs);
    // The planned safety factors a plan opens with: those it keeps, but for
    // a plan that is still as new (never edited nor computed) the case's own
    // wherever the case has one, so that the works are checked against the
    // factors the case was computed with and not a fixed 1.2 / 1.0.
    std::array<double, 2> OpeningPlanFs(const std::array<double, 2>& kept, bool asNew) const
    {
        return OpeningPlanFs(m_case, kept, asNew);
    }

public:
    // The same for a dialog of its own on the case c (none: those kept).
    static std::array<double, 2> OpeningPlanFs(const CCase* c, const std::array<double, 2>& kept, bool asNew);

protected:
    const CConditionList* m_cl = nullptr;
    const CCase* m_case = nullptr;
    bool m_calculated = false;
    bool m_changed = false;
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
    // The same for a plan that compares with a new one.
    using CPlanDlg::OpeningPlanFs;
    std::array<double, 2> OpeningPlanFs(const Plan& plan) const
    {
        return CPlanDlg::OpeningPlanFs(plan.m_pFs, plan == Plan());
    }

    // Snapshot of a plan that has Copy.
    template <class Data> static std::function<void()> SnapshotOf(Data* data)
    {
        auto kept = std::make_shared<Data>();
        kept->Copy(*data);
        return [data, kept] { data->Copy(*kept); };
    }

    // Runs keep() (false: refused, the plan as it was) and, when it changed
    // the plan, changed() and marks the dialog changed.
    template <class Keep, class Changed> bool KeepChanges(Keep keep, Changed changed)
    {
        Plan before;
        before.Copy(*m_plan);
        if (!keep())
            return false;
        if (!(before == *m_plan)) {
            changed();
            m_changed = true;
        }
        return true;
    }
    template <class Keep> bool KeepChanges(Keep keep)
    {
        return KeepChanges(keep, [] {});
    }
    // KeepEntries of a dialog of one kind: its entries as 計算 checks them
    // (a bad entry is refused with its message); when they changed the
    // plan, clear() drops the results they no longer match.
    template <class Clear> bool KeepCheckedEntries(CString& message, Clear clear)
    {
        return KeepChanges([&] { return ApplyEntries(message); }, clear);
    }

    Plan* m_plan = nullptr;
};

} // namespace arn
