#pragma once
// CCmdLiquidPointDlg: the modal input dialogs that show one analysis point
// at a time ("<" 5033, ">" 5034, "▼" 5046). They edit a working copy of the
// core's points; a changed point is written into the core when the user
// leaves it, after which Cancel reads "閉じる" and keeps what was written.
// Cancel with nothing written gives the core back the point selected at
// opening. What differs between the dialogs are the hooks below.
#include "dialogs/CommandDlg.h"
#include "liquefaction/PrmAnalyzeArray.h"

class CSpread7;

class CCmdLiquidPointDlg : public CCommandDlg
{
public:
    enum { IDC_PREV = 5033, IDC_NEXT = 5034, IDC_CHOOSE = 5046 };

    CCmdLiquidPointDlg(UINT idd, CWnd* parent);
    ~CCmdLiquidPointDlg() override;

    void SetManageCore(CManageCore* core);

    CPrmAnalyzeArray& WorkingCopy() { return m_points; }
    bool IsWrittenBack() const { return m_bWritten; }
    int GetOpeningSelection() const { return m_nOpenSel; }

protected:
    // The shown point into the controls, and back (forOk: the last read
    // before OK writes).
    virtual void FillPage() = 0;
    virtual void ReadPage(bool forOk) = 0;
    // The shown point may be left (or written on OK); false keeps the user
    // on the page, after the dialog told why.
    virtual bool CheckPage() { return true; }
    // Whether the shown point holds nothing new for the core's point.
    virtual bool IsSamePoint(const CPrmAnapack& shown, const CPrmAnapack& core) const;
    // After the page shows another point.
    virtual void OnPageChanged() { }
    // The shown point, found changed, is about to be written into the core.
    virtual void PrepareCommit(CPrmAnapack&) { }
    // Whether writing a point tells the user of the entered values that the
    // core's point loses.
    virtual bool WarnsOfReleasedInputs() const { return true; }
    // OK writes the list settings into the core's list.
    virtual void OnListWritten(CPrmAnalyzeArray&) { }
    // Paging only shows the points: nothing is checked or written, and the
    // core's selected point stays as it is.
    virtual bool IsBrowsing() const { return false; }

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    // The shown point written into the core when it changed; true then.
    bool CommitPoint();
    // Whether the shown point holds edits that the core's point has not.
    bool HasUncommittedEdits();
    // Cancel may go on: nothing was written yet and the page is read, and
    // the user agreed to lose the edits of the shown point if it has any.
    bool MayDiscardShownEdits();
    // Leaves the shown point for the one delta places away.
    void Navigate(int delta);
    void OnChoosePoint();
    void UpdatePaging();
    CPrmAnapack* Shown() const { return m_points.GetSelAnalyze(); }
    // Enter moves the focus on unless it is on OK or on the table, or the
    // table has a cell editor open; true when it was taken.
    bool EnterMovesFocus(MSG* msg, CSpread7& grid);
    int Type() const;

    CPrmAnalyzeArray m_points;

private:
    // The core's point at the shown point's index; null when none.
    CPrmAnapack* CorePoint() const;

    int m_nOpenSel = -1;
    bool m_bWritten = false;
};
