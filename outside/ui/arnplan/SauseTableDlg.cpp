/*
 * Shows one table of the seepage analysis as a grid of text and hands the edited text back. The
 * meaning of the columns and all checks lie in CSauseTables; this dialog only sizes itself by the
 * titles, copies rows into the grid on opening and collects them on OK. The driver is held by
 * reference and written only from OnOK, so cancelling leaves it alone. A subtitle has to be set
 * before the window opens, since LayoutDialog reads it.
 */
#include "outside/ui/arnplan/SauseTableDlg.h"

#include "framework/MessageBox.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/ui/arninput/GridCell.h"

#include <algorithm>

namespace arn {

namespace {

// A column wide enough for its title: a full-width letter takes two places.
long SauseTableColWidth(const CString& title)
{
    // Two places of margin come first: サクション (m) gives 2 + 10 + 4 = 16, while X gives 3 and is
    // raised to the minimum of 12.
    long w = 2;
    for (QChar ch : title.ToQString())
        w += ch.unicode() < 0x100 ? 1 : 2;
    return std::max(w, 12L);
}

} // namespace

CSauseTableDlg::CSauseTableDlg(CSauseTables::Table table, CSauseDriver& driver, int layer, CWnd* parent)
    : CDialog(IDD, parent)
    , m_table(table)
    , m_driver(driver)
    , m_layer(layer)
{
}

CSauseTableDlg::~CSauseTableDlg() = default;

void CSauseTableDlg::LayoutDialog(CDialogTemplate& t)
{
    const CString caption = CSauseTables::Caption(m_table);
    t.SetCaption(m_subtitle.IsEmpty() ? caption : caption + CString(u" - ") + m_subtitle);
    // About 4.6 dialog units a place of a column, and the row heads.
    long places = 0;
    for (const CString& title : CSauseTables::Titles(m_table))
        places += SauseTableColWidth(title);
    // Integer form of 4.6 units a place. Two columns of 12 places give 44 + 110 = 154, raised to
    // 200; the ten drainage columns give 44 + 552 = 596.
    const int width = std::clamp(int(44 + places * 46 / 10), 200, 640);
    t.SetSize(width, 250);
    t.Add(IDC_TABLE, ControlKind::Grid, CString(), WS_TABSTOP, 7, 7, width - 14, 212);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), WS_TABSTOP, width - 120, 228, 54, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"ｷｬﾝｾﾙ"), WS_TABSTOP, width - 61, 228, 54, 14);
}

void CSauseTableDlg::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_TABLE, m_grid); }

BOOL CSauseTableDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const std::vector<CString> titles = CSauseTables::Titles(m_table);
    m_grid.SetMaxCols(long(titles.size()));
    m_grid.SetMaxRows(kRows);
    // Grid columns and rows count from 1, the vectors from 0, hence the + 1 on each index.
    for (size_t col = 0; col < titles.size(); ++col) {
        SetText(&m_grid, long(col) + 1, SS_HEADER, titles[col]);
        m_grid.SetColWidth(long(col) + 1, SauseTableColWidth(titles[col]));
    }
    const CSauseTables::Rows rows = CSauseTables::GetRows(m_table, m_driver, m_layer);
    for (size_t r = 0; r < rows.size() && long(r) < kRows; ++r)
        for (size_t col = 0; col < rows[r].size(); ++col)
            SetText(&m_grid, long(col) + 1, long(r) + 1, rows[r][col]);
    return TRUE;
}

void CSauseTableDlg::OnOK()
{
    CSauseTables::Rows rows;
    // Blank rows are collected too, so that the row number in an error message matches the grid;
    // Apply decides where the table ends.
    for (long r = 1; r <= m_grid.GetMaxRows(); ++r) {
        std::vector<CString> row;
        for (long col = 1; col <= m_grid.GetMaxCols(); ++col)
            row.push_back(GetTextStr(&m_grid, col, r));
        rows.push_back(std::move(row));
    }
    CString message;
    if (!CSauseTables::Apply(m_table, rows, m_driver, message, m_layer)) {
        AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    CDialog::OnOK();
}

} // namespace arn
