/*
 * Supplies what the check-list pages share: laying out their controls, formatting the three grids,
 * showing the check items and recording a choice. User events go to the virtual handlers of the
 * derived page, while m_bFilling holds back those caused by the code's own writes. In the item
 * grid row 1 is the header and the items start at row 2, with the three choices in columns 2 to 4;
 * FillGrid and SelectChoice both depend on that arrangement. The data set belongs to the caller,
 * and without one neither of them does anything.
 */
#include "dialogs/input/KentouSheetBase.h"

#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arnplan/MoridokouCheck.h"

#include <QLabel>
#include <QStringList>

CKentouSheetBase::CKentouSheetBase(UINT idd, CWnd* parent)
    : CDialog(idd, parent)
{
    SetCommandHandler(IDC_MANUAL, [this] {
        if (!m_bFilling)
            OnManual();
    });
}

CKentouSheetBase::~CKentouSheetBase() = default;

// ---- cell helpers

void CKentouSheetBase::FillComboCell(CSpread7* grid, long col, long row, const std::vector<CString>& list)
{
    if (!grid)
        return;
    QStringList items;
    for (const CString& s : list)
        items << s.ToQString();
    grid->SetCol(col);
    grid->SetRow(row);
    grid->SetTypeComboBoxIndex(-1);
    // The list is one string with tabs between its entries, so an entry must not contain a tab
    // itself.
    grid->SetTypeComboBoxList(CString(items.join(u'\t')));
}

void CKentouSheetBase::SetCellText(CSpread7* grid, long col, long row, const CString& text)
{
    if (!grid)
        return;
    grid->SetCol(col);
    grid->SetRow(row);
    grid->SetText(text);
}

CString CKentouSheetBase::GetCellText(CSpread7* grid, long col, long row)
{
    if (!grid)
        return CString();
    grid->SetCol(col);
    grid->SetRow(row);
    return grid->GetText();
}

// Both corners belong to the block. Block mode makes the colour and the lock apply to the whole
// range and is switched off at the end, so that later calls address single cells again.
void CKentouSheetBase::SetBlockEnabled(CSpread7* grid, long col, long row, long col2, long row2, bool enabled)
{
    if (!grid)
        return;
    grid->SetCol(col);
    grid->SetRow(row);
    grid->SetCol2(col2);
    grid->SetRow2(row2);
    grid->SetBlockMode(TRUE);
    grid->SetBackColor(enabled ? kEnabled : kDisabled);
    grid->SetLock(enabled ? FALSE : TRUE);
    grid->SetBlockMode(FALSE);
}

// ---- layout

int CKentouSheetBase::LayoutItems(CDialogTemplate& t, const char16_t* heading, int itemRows,
    std::initializer_list<const char16_t*> notes, const char16_t* manual, int judgeColumns)
{
    t.SetStyle(WS_CHILD);
    t.Add(0, ControlKind::Static, CString(heading), 0, 5, 4, 290, 10);
    // Five rows give 5 * 11 + 4 = 59 units, and the notes then start at 16 + 59 + 3 = 78.
    const int gridHeight = itemRows * kRowHeight + 4;
    t.Add(IDC_ITEMS, ControlKind::Grid, CString(), WS_TABSTOP, 5, 16, kGridWidth, gridHeight);
    int y = 16 + gridHeight + 3;
    // Lines are rounded up: 38 characters take (38 + 37) / 38 = 1 line and 39 take 2, at 9 units a
    // line with 2 units after each note.
    for (const char16_t* note : notes) {
        // About 38 characters a line; the notes wrap.
        const int lines = int(QString::fromUtf16(note).size() + 37) / 38;
        if (auto* label
            = qobject_cast<QLabel*>(t.Add(0, ControlKind::Static, CString(note), 0, 5, y, kGridWidth, 9 * lines)))
            label->setWordWrap(true);
        y += 9 * lines + 2;
    }
    // At y + 12 and 10 high, the switch is centred beside the judgement grid, which is 34 high;
    // the returned y leaves 4 units below that grid.
    t.Add(IDC_MANUAL, ControlKind::CheckBox, CString(manual), WS_TABSTOP, 5, y + 12, 140, 10);
    t.Add(IDC_JUDGE, ControlKind::Grid, CString(), WS_TABSTOP, 150, y, 85 * judgeColumns, 34);
    return y + 38;
}

// A page need not have all three grids; only those its template holds are bound.
void CKentouSheetBase::DoDataExchange(CDataExchange* dx)
{
    if (GetDlgItem(IDC_ITEMS))
        DDX_Control(dx, IDC_ITEMS, m_items);
    if (GetDlgItem(IDC_CONDITIONS))
        DDX_Control(dx, IDC_CONDITIONS, m_conditions);
    if (GetDlgItem(IDC_JUDGE))
        DDX_Control(dx, IDC_JUDGE, m_judge);
}

BOOL CKentouSheetBase::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The flag is tested at each event, not when the handler is set, so the handlers can stay
    // connected during a fill.
    m_items.OnClick = [this](long col, long row) {
        if (!m_bFilling)
            OnItemClick(col, row);
    };
    m_judge.OnChange = [this](long col, long row) {
        if (!m_bFilling)
            OnJudgeChange(col, row);
    };
    m_conditions.OnChange = [this](long col, long row) {
        if (!m_bFilling)
            OnConditionChange(col, row);
    };
    return TRUE;
}

BOOL CKentouSheetBase::PreTranslateMessage(MSG* msg)
{
    // Enter moves to the next control; it never ends the check list.
    if (msg && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN && GetPageNo() >= 0 && GetPageNo() <= 4) {
        // Returning TRUE keeps the key from the dialog's default handling. A page numbered outside
        // 0 to 4, such as the base's -1, keeps that handling.
        NextDlgCtrl();
        return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}

// The count includes the header row, so a page of 6 items passes 7.
void CKentouSheetBase::InitItemGrid(int rows)
{
    CSpread7* g = &m_items;
    m_nItemRows = rows;
    g->SetReDraw(FALSE);
    g->SetColHeaderRows(0);
    g->SetRowHeaderCols(0);
    g->SetMaxCols(4);
    g->SetMaxRows(rows);
    // The longest item text and choice in full.
    g->SetColWidth(1, 42);
    for (long c = 2; c <= 4; ++c)
        g->SetColWidth(c, 10.6);
    g->SetCol(SS_ALL);
    g->SetRow(SS_ALL);
    g->SetCellType(SS_CELL_TYPE_STATIC);
    g->SetCol(1);
    g->SetTypeHAlign(SS_ALIGN_LEFT);
    for (long c = 2; c <= 4; ++c) {
        g->SetCol(c);
        g->SetTypeHAlign(SS_ALIGN_CENTER);
    }
    // The header cell of column 2 covers the three choice columns.
    g->AddCellSpan(2, 1, 3, 1);
    SetCellText(g, 1, 1, CString(u"項　　目"));
    SetCellText(g, 2, 1, CString(u"判　　定"));
    // The header row is formatted after the columns, so that its centring replaces the left
    // alignment of column 1.
    g->SetCol(SS_ALL);
    g->SetRow(1);
    g->SetBackColor(kDisabled);
    g->SetTypeHAlign(SS_ALIGN_CENTER);
    g->SetReDraw(TRUE);
}

// One column per header text: the fixed text in row 1 and a combo cell in row 2, whose list is not
// filled here.
void CKentouSheetBase::InitJudgeGrid(std::initializer_list<const char16_t*> headers)
{
    CSpread7* g = &m_judge;
    g->SetReDraw(FALSE);
    g->SetColHeaderRows(0);
    g->SetRowHeaderCols(0);
    g->SetMaxCols(long(headers.size()));
    g->SetMaxRows(2);
    long col = 1;
    for (const char16_t* h : headers) {
        g->SetColWidth(col, 19);
        g->SetCol(col);
        g->SetRow(1);
        g->SetCellType(SS_CELL_TYPE_STATIC);
        g->SetTypeHAlign(SS_ALIGN_CENTER);
        g->SetBackColor(kDisabled);
        g->SetText(CString(h));
        g->SetRow(2);
        g->SetCellType(SS_CELL_TYPE_COMBOBOX);
        ++col;
    }
    g->SetReDraw(TRUE);
}

void CKentouSheetBase::InitConditionGrid(long cols, long rows, std::initializer_list<double> widths)
{
    CSpread7* g = &m_conditions;
    g->SetReDraw(FALSE);
    g->SetColHeaderRows(0);
    g->SetRowHeaderCols(0);
    g->SetMaxCols(cols);
    g->SetMaxRows(rows);
    long c = 1;
    for (double w : widths)
        g->SetColWidth(c++, w);
    g->SetCol(SS_ALL);
    g->SetRow(SS_ALL);
    g->SetCellType(SS_CELL_TYPE_TEXT);
    g->SetTypeMaxEditLen(200);
    // The header rows and the labels of column 1 are fixed texts.
    for (long r = 1; r <= rows; ++r) {
        g->SetRow(r);
        for (long col = 1; col <= cols; ++col) {
            // In a grid of 4 columns and 5 rows, rows 1 and 2 become fixed throughout, and in rows
            // 3 to 5 only column 1; the other cells stay editable text.
            if (r > 2 && col > 1)
                continue;
            g->SetCol(col);
            g->SetCellType(SS_CELL_TYPE_STATIC);
            g->SetTypeHAlign(SS_ALIGN_CENTER);
            g->SetBackColor(kDisabled);
        }
    }
    g->AddCellSpan(1, 1, 1, 2);
    g->SetReDraw(TRUE);
}

// ---- behaviour

void CKentouSheetBase::FillGrid(CSpread7* grid)
{
    if (!grid || !m_pData)
        return;
    // The earlier value is put back at the end instead of false, so a fill inside another fill
    // does not lift the outer guard.
    const bool filling = m_bFilling;
    m_bFilling = true;
    long row = 2;
    for (int i = 0; i < m_pData->GetSize(); ++i) {
        const arn::CMoridokouCheckItem& item = *m_pData->GetAt(i);
        // Items of other pages are passed over without using up a grid row.
        if (item.m_nPage != GetPageNo())
            continue;
        if (row > grid->GetMaxRows())
            break;
        SetCellText(grid, 1, row, item.m_item);
        for (long c = 2; c <= 4; ++c) {
            SetCellText(grid, c, row, item.m_choice[size_t(c - 2)]);
            // SetCellText has left the grid on this cell, so the colour lands there. A chosen
            // value of 1 whitens column 3; a value outside 0 to 2 leaves all three grey.
            grid->SetBackColor(item.m_nChosen == c - 2 ? kChosen : kNotChosen);
        }
        ++row;
    }
    m_bFilling = filling;
}

void CKentouSheetBase::SelectChoice(long col, long row)
{
    if (!m_pData || col < 2 || col > 4 || row < 2)
        return;
    // The row is an offset from the page's first item, so the items of a page must lie together in
    // the data set. With the first at 6, row 4 means item 8. The page test below rejects a row
    // past the last item, which would otherwise hit another page's.
    const int first = m_pData->FindIdOnPage(GetPageNo());
    arn::CMoridokouCheckItem* item = first >= 0 ? m_pData->GetAt(first + int(row) - 2) : nullptr;
    if (!item || item->m_nPage != GetPageNo())
        return;
    item->m_nChosen = int(col) - 2;
    m_pData->JuuyoudoHantei();
    // The refill comes last, so the grid shows the data as it stands after the choice and the
    // evaluation.
    FillGrid(&m_items);
}

void CKentouSheetBase::ReadManual() { m_nManual = IsDlgButtonChecked(IDC_MANUAL) ? 1 : 0; }

// The guard keeps the write to the check box from being taken as a click and reaching OnManual.
void CKentouSheetBase::ShowManual()
{
    const bool filling = m_bFilling;
    m_bFilling = true;
    CheckDlgButton(IDC_MANUAL, m_nManual ? BST_CHECKED : BST_UNCHECKED);
    m_bFilling = filling;
}

void CKentouSheetBase::ShowPage(bool show)
{
    ShowWindow(show ? SW_SHOW : SW_HIDE);
    OnShowPage(show);
}

void CKentouSheetBase::OnShowPage(bool show)
{
    if (show) {
        FillGrid(&m_items);
        UpdateJudgement();
    } else {
        SaveGrid(&m_items);
    }
}
