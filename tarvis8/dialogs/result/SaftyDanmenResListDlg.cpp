/*
 * Lists saved results in a locked grid and remembers the one whose row is active when OK is
 * pressed. SetData must come before DoModal, since OnInitDialog reads the results once to build
 * the rows. Row texts and backgrounds come from CSaftyDanmenTable, and the two-line header builder
 * also serves the flow table.
 */
#include "dialogs/result/SaftyDanmenResListDlg.h"

#include "dialogs/result/SaftyDanmenTable.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arncalc/CalcResArray.h"
#include "outside/arninput/Case.h"
#include "outside/ui/arninput/GridCell.h"

// The leading texts fill columns 1 onwards, so there must be valueCol - 1 of them: two for
// valueCol 3, four for valueCol 5.
void CSaftyDanmenResListDlg::StyleHeaders(CSpread7& grid, long valueCol, std::initializer_list<const char16_t*> leading)
{
    grid.SetColHeaderRows(2);
    grid.SetRowHeight(SS_HEADER, 14);
    grid.SetRowHeight(SS_HEADER2, 14);
    long col = 1;
    for (const char16_t* text : leading) {
        grid.AddCellSpan(col, SS_HEADER, 1, 2);
        arn::SetText(&grid, col, SS_HEADER, CString(text));
        ++col;
    }
    const char16_t* const groups[2] = {u"安全率", u"必要抑止力"};
    for (long g = 0; g < 2; ++g) {
        // With valueCol 5 the groups start at columns 5 and 7, each with the normal state first
        // and the seismic one second.
        const long first = valueCol + 2 * g;
        grid.AddCellSpan(first, SS_HEADER, 2, 1);
        arn::SetText(&grid, first, SS_HEADER, CString(groups[g]));
        arn::SetText(&grid, first, SS_HEADER2, CString(u"常時"));
        arn::SetText(&grid, first + 1, SS_HEADER2, CString(u"地震時"));
    }
}

void CSaftyDanmenResListDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"結果一覧"));
    t.SetSize(330, 190);
    t.Add(IDC_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 7, 7, 316, 156);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), DWORD(BS_DEFPUSHBUTTON) | WS_TABSTOP, 219, 169, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"ｷｬﾝｾﾙ"), WS_TABSTOP, 273, 169, 50, 14);
}

void CSaftyDanmenResListDlg::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_GRID, m_grid); }

BOOL CSaftyDanmenResListDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Clears the pick of an earlier run, so cancelling a reopened dialog does not return it.
    m_pSelCase = nullptr;
    const int n = m_pResults ? m_pResults->GetSize() : 0;
    m_grid.SetReDraw(FALSE);
    m_grid.SetMaxCols(6);
    m_grid.SetMaxRows(n);
    m_grid.SetProtect(TRUE);
    StyleHeaders(m_grid, 3, {u"Cφ\n番号", u"ケース名"});
    const double widths[7] = {0, 5, 16, 7, 7, 8, 8};
    for (long col = 1; col <= 6; ++col) {
        m_grid.SetColWidth(col, widths[col]);
        // Row -1 addresses the whole column.
        arn::SetBackColor(&m_grid, col, -1, CSaftyDanmenTable::kListBack);
        arn::SetLock(&m_grid, col, -1, true);
    }
    for (int r = 1; r <= n; ++r) {
        const CSaftyDanmenRow row = CSaftyDanmenTable::ResultRow(*m_pResults->GetAt(r - 1));
        // The flow row's columns 2, 3 and 5 to 8.
        const std::pair<long, size_t> cells[6] = {{1, 2}, {2, 3}, {3, 5}, {4, 6}, {5, 7}, {6, 8}};
        for (auto [col, from] : cells) {
            arn::SetText(&m_grid, col, r, row.text[from]);
            if (col >= 3) {
                arn::SetTextAlign(&m_grid, col, r, SS_ALIGN_RIGHT);
                // Here the odd value columns 3 and 5 are the normal state and the even ones 4 and
                // 6 the seismic state, the same parity as in the flow row.
                arn::SetBackColor(&m_grid, col, r, col % 2 == 1 ? row.normalBack : row.seismicBack);
            }
        }
    }
    m_grid.SetReDraw(TRUE);
    // With row 1 active from the start, OK without any click picks the first result.
    if (n > 0)
        m_grid.SetActiveCell(1, 1);
    return TRUE;
}

void CSaftyDanmenResListDlg::OnOK()
{
    const long row = m_grid.GetActiveRow();
    // The pointer refers to the entry in the results array, not to a copy, so it is only good
    // while that entry exists. Without a valid row the dialog still closes with IDOK, and callers
    // have to test GetSelCase for null.
    if (m_pResults && row >= 1 && row <= m_pResults->GetSize())
        m_pSelCase = m_pResults->GetAt(int(row) - 1);
    EndDialog(IDOK);
}
