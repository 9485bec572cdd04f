#pragma once
// CCmdSliceTableDlg: what the five slice tables of a slip circle share: the
// core's active case and the slice list they read (none: an empty table),
// the table that grows with the dialog's height (the width stays), the
// controls below it that keep their distance to the bottom, "閉じる" and,
// where the table has one, the "CP" button that puts its text on the
// clipboard.
#include "dialogs/GridResizeDlg.h"
#include "framework/ui/grid/Spread7.h"
#include "stage/ExpButton.h"

class CCase;
class CSliceList;

class CCmdSliceTableDlg : public CGridResizeDlg
{
public:
    enum { IDC_COPY = 7106 };

    using CGridResizeDlg::SetManageCore;
    // The core, the slices and the stability set whose result they are of.
    void SetManageCore(CManageCore* core, CSliceList* list, int arc = 0);

    CSpread7& Grid() { return m_grid; }
    // The table's clipboard text (empty for a table without "CP").
    virtual CString CopyText() { return CString(); }

protected:
    // grow: how much taller than at opening the dialog may become.
    CCmdSliceTableDlg(UINT idd, UINT gridId, int grow, bool copy, CWnd* parent);

    // The table across the dialog from the top down to bottom dialog units
    // above the lower edge, "CP" at the bottom left, "閉じる" at the right.
    void LayoutTable(CDialogTemplate& t, const char16_t* caption, int cx, int cy, int bottom);
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    // Headers and content of the table.
    virtual void FillTable() = 0;

    CCase* m_pCase = nullptr;
    CSliceList* m_pList = nullptr;
    int m_nArc = 0;
    CSpread7 m_grid;
    CExpButton m_copy;

private:
    UINT m_gridId;
    int m_grow;
    bool m_hasCopy;
};
