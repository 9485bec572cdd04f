/*
 * Shows the check list's six pages and carries their values between grids and data set: FillGrid
 * writes the data into the cells and SaveGrid reads them back. Clicks on items, the manual check
 * box and the judgement cell change the data, after which UpdateJudgement decides which cells can
 * be entered. m_bFilling is up while FillGrid writes, so that handlers can tell the program's own
 * changes from the user's. Cells are addressed as column, row, both counted from 1, and a property
 * call acts on the cell set last by SetCol and SetRow.
 */
#include "dialogs/input/MoridokouKentouSheet.h"

#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arnplan/MoridokouCheck.h"

using arn::CMoridokouCheckDataSet;

namespace {

// The combo list of a judgement cell from the data set's three texts.
std::vector<CString> KentouSheetChoices(int page)
{
    // The order of the texts is kept, since the pages select an entry by the judgement's number.
    const auto& texts = CMoridokouCheckDataSet::GetHanteiChoices(page);
    return {texts.begin(), texts.end()};
}

void KentouSheetSelect(CSpread7* grid, long col, long row, int index)
{
    grid->SetCol(col);
    grid->SetRow(row);
    grid->SetTypeComboBoxCurSel(short(index));
}

int KentouSheetSelection(CSpread7* grid, long col, long row)
{
    grid->SetCol(col);
    grid->SetRow(row);
    return grid->GetTypeComboBoxCurSel();
}

void KentouSheetCombo(CSpread7* grid, long col, long row)
{
    grid->SetCol(col);
    grid->SetRow(row);
    grid->SetCellType(SS_CELL_TYPE_COMBOBOX);
}

// Fills column 1 downwards from row 3, as rows 1 and 2 of the condition grids hold the headings.
// The third label thus lands in row 5, and the row numbers in FillGrid and SaveGrid depend on this
// order.
void KentouSheetLabels(CSpread7* grid, std::initializer_list<const char16_t*> labels)
{
    long row = 3;
    for (const char16_t* l : labels)
        CKentouSheetBase::SetCellText(grid, 1, row++, CString(l));
}

} // namespace

// ---- page 0

void CMoridokouKentouSheet1::LayoutDialog(CDialogTemplate& t)
{
    t.SetSize(kPageWidth, 300);
    // The six items here and the four grid rows below are given again to InitItemGrid and
    // InitConditionGrid in OnInitDialog; the numbers must be changed together. The returned y is
    // where the condition grid starts.
    const int y = LayoutItems(t, u"重要度判定性能レベル", 6, {}, u"重要度を任意設定する", 1);
    t.Add(IDC_CONDITIONS, ControlKind::Grid, CString(), WS_TABSTOP, 5, y, kGridWidth, 4 * kRowHeight + 6);
}

BOOL CMoridokouKentouSheet1::OnInitDialog()
{
    CKentouSheetBase::OnInitDialog();
    InitItemGrid(6);
    InitJudgeGrid({u"重要度"});
    InitConditionGrid(6, 4, {10, 11, 11, 15, 15, 6});
    CSpread7* g = &m_conditions;
    // A fixed matrix: nothing is entered.
    SetBlockEnabled(g, 2, 3, 6, 4, false);
    // The last two arguments are the columns and rows covered: most headings run down rows 1 and
    // 2, while the earthquake heading covers columns 4 and 5 and leaves row 2 to its two levels.
    g->AddCellSpan(2, 1, 1, 2);
    g->AddCellSpan(3, 1, 1, 2);
    g->AddCellSpan(4, 1, 2, 1);
    g->AddCellSpan(6, 1, 1, 2);
    SetCellText(g, 2, 1, CString(u"常時の作用"));
    SetCellText(g, 3, 1, CString(u"降雨の作用"));
    SetCellText(g, 4, 1, CString(u"地震動の作用"));
    SetCellText(g, 4, 2, CString(u"レベル１地震動"));
    SetCellText(g, 5, 2, CString(u"レベル２地震動"));
    SetCellText(g, 6, 1, CString(u"採用"));
    const std::array<const char16_t*, 5> rows[] = {{u"重要度１", u"性能１", u"性能１", u"性能１", u"性能２"},
        {u"重要度２", u"性能１", u"性能１", u"性能２", u"性能３"}};
    for (long r = 3; r <= 4; ++r)
        for (long c = 1; c <= 5; ++c) {
            SetCellText(g, c, r, CString(rows[r - 3][size_t(c - 1)]));
            // Acts on the cell SetCellText has just addressed, so the text must be written first.
            g->SetCellType(SS_CELL_TYPE_STATIC);
            g->SetTypeHAlign(SS_ALIGN_CENTER);
        }
    // Column 6 stays empty here; FillGrid puts the circle of the adopted importance into it.
    for (long r = 3; r <= 4; ++r) {
        g->SetCol(6);
        g->SetRow(r);
        g->SetCellType(SS_CELL_TYPE_STATIC);
        g->SetTypeHAlign(SS_ALIGN_CENTER);
    }
    return TRUE;
}

void CMoridokouKentouSheet1::FillGrid(CSpread7* grid)
{
    if (!m_pData)
        return;
    m_bFilling = true;
    CKentouSheetBase::FillGrid(grid);
    m_nManual = m_pData->GetNinnihanteiCheck(0);
    m_judge.SetCol(1);
    m_judge.SetRow(2);
    m_judge.SetTypeComboBoxIndex(-1);
    // The leading tab makes entry 0 blank, so the index equals the value of GetSaiyou: 0 for none,
    // 1 and 2 for the two grades. OnJudgeChange stores the index on the same terms.
    m_judge.SetTypeComboBoxList(CString(u"\t重要度１\t重要度２"));
    KentouSheetSelect(&m_judge, 1, 2, m_pData->GetSaiyou());
    // The circle marks the matrix row of the adopted grade: 1 in row 3, 2 in row 4, and any other
    // value clears both.
    SetCellText(&m_conditions, 6, 3, CString(m_pData->GetSaiyou() == 1 ? u"○" : u""));
    SetCellText(&m_conditions, 6, 4, CString(m_pData->GetSaiyou() == 2 ? u"○" : u""));
    ShowManual();
    m_bFilling = false;
}

void CMoridokouKentouSheet1::SaveGrid(CSpread7*)
{
    // Only the manual flag is left to save, because OnJudgeChange has already stored a grade
    // chosen by hand.
    if (m_pData)
        m_pData->SetNinnihanteiCheck(0, m_nManual);
}

void CMoridokouKentouSheet1::OnManual()
{
    if (!m_pData)
        return;
    // The check box is read and stored before the refill, since FillGrid loads m_nManual from the
    // data set and would otherwise bring the old state back. The judgement runs in between, so the
    // refill shows its result.
    ReadManual();
    m_pData->SetNinnihanteiCheck(0, m_nManual);
    m_pData->JuuyoudoHantei();
    FillGrid(&m_items);
    UpdateJudgement();
}

void CMoridokouKentouSheet1::OnJudgeChange(long col, long row)
{
    if (!m_pData)
        return;
    m_pData->SetSaiyou(KentouSheetSelection(&m_judge, col, row));
    // The refill moves the circle in the matrix to the row of the new grade.
    FillGrid(&m_items);
}

void CMoridokouKentouSheet1::OnItemClick(long col, long row)
{
    SelectChoice(col, row);
    FillGrid(&m_items);
}

// The grade can be picked by hand only while the manual flag is set.
void CMoridokouKentouSheet1::UpdateJudgement() { SetBlockEnabled(&m_judge, 1, 2, 1, 2, m_nManual != 0); }

// ---- pages 1 to 3

void CMoridokouJudgeSheet::OnItemClick(long col, long row)
{
    // The condition texts are stored before the choice changes anything, because FillGrid
    // overwrites those cells from the data set.
    SaveGrid(&m_items);
    SelectChoice(col, row);
}

void CMoridokouJudgeSheet::OnManual()
{
    if (!m_pData)
        return;
    ReadManual();
    // Stored under the page's own number before FillGrid, which reads the flag back into
    // m_nManual.
    m_pData->SetNinnihanteiCheck(GetPageNo(), m_nManual);
    FillGrid(&m_items);
    UpdateJudgement();
}

void CMoridokouJudgeSheet::OnJudgeChange(long col, long row)
{
    if (!m_pData)
        return;
    // The array starts with page 1, so pages 1 to 3 use elements 0 to 2; page 0 has its own
    // handler and must not come here. The stored value is the position in the page's list of
    // judgement texts.
    m_pData->m_manualJudge[size_t(GetPageNo() - 1)] = KentouSheetSelection(&m_judge, col, row);
    FillGrid(&m_items);
}

// ---- page 1

void CMoridokouKentouSheet2::LayoutDialog(CDialogTemplate& t)
{
    t.SetSize(kPageWidth, 300);
    const int y = LayoutItems(t, u"常時の作用に対する盛土の安定照査", 4,
        {u"※１つでも「用いない」「行わない」があれば安定照査を行うことになります"}, u"任意で判定を行う", 1);
    t.Add(IDC_CONDITIONS, ControlKind::Grid, CString(), WS_TABSTOP, 5, y, kGridWidth, 5 * kRowHeight + 6);
}

BOOL CMoridokouKentouSheet2::OnInitDialog()
{
    CKentouSheetBase::OnInitDialog();
    InitItemGrid(4);
    InitJudgeGrid({u"安定照査判定"});
    InitConditionGrid(3, 5, {13, 24, 24});
    CSpread7* g = &m_conditions;
    g->AddCellSpan(2, 1, 2, 1);
    SetCellText(g, 2, 1, CString(u"常時の作用に対する盛土の安定照査条件"));
    SetCellText(g, 2, 2, CString(u"長期間経過後（供用中）"));
    SetCellText(g, 3, 2, CString(u"盛土施工直後（施工中）"));
    KentouSheetLabels(g, {u"照査方法", u"安全率", u"荷重の組合せ"});
    // One method applies to both periods, so row 3 is a single cell across columns 2 and 3 and is
    // read and written through column 2. The safety factors in row 4 are typed in and get no list.
    g->AddCellSpan(2, 3, 2, 1);
    for (auto [c, r] : {std::pair {2L, 3L}, {2L, 5L}, {3L, 5L}})
        KentouSheetCombo(g, c, r);
    FillGrid(&m_items);
    return TRUE;
}

void CMoridokouKentouSheet2::FillGrid(CSpread7* grid)
{
    if (!m_pData)
        return;
    m_bFilling = true;
    CKentouSheetBase::FillGrid(grid);
    // Must come before UpdateJudgement, which writes m_nManual to the data set: with the two
    // swapped, the state left from the last use would replace the stored flag.
    m_nManual = m_pData->GetNinnihanteiCheck(1);
    ShowManual();
    UpdateJudgement();
    FillComboCell(&m_judge, 1, 2, KentouSheetChoices(1));
    // The judgement's number is used as the list position, so the list has to be filled before the
    // selection is made.
    KentouSheetSelect(&m_judge, 1, 2, m_pData->AnteiseiHantei());
    CSpread7* g = &m_conditions;
    // Category 0 feeds the method and category 1 the load combinations of both periods. The chosen
    // values are kept as texts, not as positions, so a change in the order of a list does not
    // alter what is stored.
    FillComboCell(g, 2, 3, m_pData->ComboboxItems(0));
    FillComboCell(g, 2, 5, m_pData->ComboboxItems(1));
    FillComboCell(g, 3, 5, m_pData->ComboboxItems(1));
    SetCellText(g, 2, 3, m_pData->m_p1Method);
    SetCellText(g, 2, 4, m_pData->m_p1Fs[0]);
    SetCellText(g, 3, 4, m_pData->m_p1Fs[1]);
    SetCellText(g, 2, 5, m_pData->m_p1Load[0]);
    SetCellText(g, 3, 5, m_pData->m_p1Load[1]);
    m_bFilling = false;
}

void CMoridokouKentouSheet2::SaveGrid(CSpread7*)
{
    if (!m_pData)
        return;
    m_pData->SetNinnihanteiCheck(1, m_nManual);
    CSpread7* g = &m_conditions;
    m_pData->m_p1Method = GetCellText(g, 2, 3);
    m_pData->m_p1Fs = {GetCellText(g, 2, 4), GetCellText(g, 3, 4)};
    m_pData->m_p1Load = {GetCellText(g, 2, 5), GetCellText(g, 3, 5)};
}

void CMoridokouKentouSheet2::UpdateJudgement()
{
    if (!m_pData)
        return;
    SetBlockEnabled(&m_judge, 1, 2, 1, 2, m_nManual != 0);
    // The flag is stored before AnteiseiHantei is asked, so that the data set holds the page's
    // current mode when it judges. The conditions can be entered only if the answer is kRequired.
    m_pData->SetNinnihanteiCheck(1, m_nManual);
    SetBlockEnabled(&m_conditions, 2, 3, 3, 5, m_pData->AnteiseiHantei() == CMoridokouCheckDataSet::kRequired);
}

int CMoridokouKentouSheet2::GetSelectIndex() const
{
    // Gives the registered text category of the active condition cell, matching the lists set in
    // FillGrid. Row 4 has no list and gives -1.
    const long row = m_conditions.GetActiveRow();
    return row == 3 ? 0 : (row == 5 ? 1 : -1);
}

// ---- page 2

CMoridokouKentouSheet3::CMoridokouKentouSheet3(CWnd* parent)
    : CMoridokouJudgeSheet(IDD, parent)
{
    // The numbers passed are the values of m_nP2Index: 0 for settlement alone, 1 with lateral
    // displacement.
    SetCommandHandler(IDC_SETTLE_ONLY, [this] { OnRadio(0); });
    SetCommandHandler(IDC_WITH_LATERAL, [this] { OnRadio(1); });
}

void CMoridokouKentouSheet3::LayoutDialog(CDialogTemplate& t)
{
    t.SetSize(kPageWidth, 300);
    const int y = LayoutItems(t, u"常時の作用に対する盛土の変形照査", 4,
        {u"※１つでも「用いない」「行わない」があれば変形照査を行うことになります"}, u"任意で判定を行う", 1);
    t.Add(IDC_CONDITIONS, ControlKind::Grid, CString(), WS_TABSTOP, 5, y, kGridWidth, 6 * kRowHeight + 6);
    // The grid is 6 * kRowHeight + 6 high, so the group box starts 4 units below it.
    const int g = y + 6 * kRowHeight + 10;
    t.Add(IDC_GROUP, ControlKind::GroupBox, CString(u"照査指標および許容値"), 0, 5, g, 200, 36);
    t.Add(IDC_SETTLE_ONLY, ControlKind::RadioButton, CString(u"沈下量のみ照査する"), WS_TABSTOP | WS_GROUP, 12, g + 10,
        180, 10);
    t.Add(IDC_WITH_LATERAL, ControlKind::RadioButton, CString(u"沈下量と側方変位を照査する"), 0, 12, g + 22, 180, 10);
}

BOOL CMoridokouKentouSheet3::OnInitDialog()
{
    CKentouSheetBase::OnInitDialog();
    InitItemGrid(4);
    InitJudgeGrid({u"変形照査の検討判定"});
    InitConditionGrid(3, 6, {13, 24, 24});
    CSpread7* g = &m_conditions;
    g->AddCellSpan(2, 1, 2, 1);
    SetCellText(g, 2, 1, CString(u"常時の作用に対する盛土の変形照査条件"));
    SetCellText(g, 2, 2, CString(u"長期間経過後（供用中）"));
    SetCellText(g, 3, 2, CString(u"盛土施工直後（施工中）"));
    KentouSheetLabels(g, {u"照査方法", u"沈下量", u"側方変位量", u"荷重の組合せ"});
    // As on page 1, one method covers both periods, while settlement, displacement and loads are
    // kept for each column.
    g->AddCellSpan(2, 3, 2, 1);
    for (auto [c, r] : {std::pair {2L, 3L}, {2L, 6L}, {3L, 6L}})
        KentouSheetCombo(g, c, r);
    FillGrid(&m_items);
    return TRUE;
}

void CMoridokouKentouSheet3::FillGrid(CSpread7* grid)
{
    if (!m_pData)
        return;
    m_bFilling = true;
    CKentouSheetBase::FillGrid(grid);
    m_nManual = m_pData->GetNinnihanteiCheck(2);
    ShowManual();
    // Any index other than 0 shows as the second button; SaveGrid writes it back as 1.
    CheckRadioButton(IDC_SETTLE_ONLY, IDC_WITH_LATERAL, m_pData->m_nP2Index ? IDC_WITH_LATERAL : IDC_SETTLE_ONLY);
    UpdateJudgement();
    FillComboCell(&m_judge, 1, 2, KentouSheetChoices(2));
    KentouSheetSelect(&m_judge, 1, 2, m_pData->HenkeiHantei());
    CSpread7* g = &m_conditions;
    FillComboCell(g, 2, 3, m_pData->ComboboxItems(2));
    // The load combinations come from category 1, the same list page 1 uses, so an edit of that
    // list shows on both pages.
    FillComboCell(g, 2, 6, m_pData->ComboboxItems(1));
    FillComboCell(g, 3, 6, m_pData->ComboboxItems(1));
    SetCellText(g, 2, 3, m_pData->m_p2Method);
    // Column 2, the finished embankment in use, is element 0 of each array and column 3, the time
    // just after construction, is element 1. SaveGrid uses the same offset.
    for (long c = 2; c <= 3; ++c) {
        SetCellText(g, c, 4, m_pData->m_p2Settle[size_t(c - 2)]);
        SetCellText(g, c, 5, m_pData->m_p2Lateral[size_t(c - 2)]);
        SetCellText(g, c, 6, m_pData->m_p2Load[size_t(c - 2)]);
    }
    m_bFilling = false;
}

void CMoridokouKentouSheet3::SaveGrid(CSpread7*)
{
    if (!m_pData)
        return;
    m_pData->SetNinnihanteiCheck(2, m_nManual);
    CSpread7* g = &m_conditions;
    m_pData->m_p2Method = GetCellText(g, 2, 3);
    for (long c = 2; c <= 3; ++c) {
        m_pData->m_p2Settle[size_t(c - 2)] = GetCellText(g, c, 4);
        m_pData->m_p2Lateral[size_t(c - 2)] = GetCellText(g, c, 5);
        m_pData->m_p2Load[size_t(c - 2)] = GetCellText(g, c, 6);
    }
    m_pData->m_nP2Index = IsDlgButtonChecked(IDC_WITH_LATERAL) ? 1 : 0;
}

void CMoridokouKentouSheet3::OnRadio(int index)
{
    // Ignored while FillGrid runs, when the index comes from the data set and not from the user.
    if (!m_pData || m_bFilling)
        return;
    m_pData->m_nP2Index = index;
    UpdateJudgement();
}

void CMoridokouKentouSheet3::UpdateJudgement()
{
    if (!m_pData)
        return;
    SetBlockEnabled(&m_judge, 1, 2, 1, 2, m_nManual != 0);
    m_pData->SetNinnihanteiCheck(2, m_nManual);
    const bool required = m_pData->HenkeiHantei() == CMoridokouCheckDataSet::kRequired;
    // The whole block is set first and the displacement row after it, as the reverse order would
    // switch row 5 on again. With the check required and index 0, rows 3, 4 and 6 are open and row
    // 5 is closed; with index 1 all four are open.
    SetBlockEnabled(&m_conditions, 2, 3, 3, 6, required);
    SetBlockEnabled(&m_conditions, 2, 5, 3, 5, required && m_pData->m_nP2Index != 0);
    for (int id : {int(IDC_GROUP), int(IDC_SETTLE_ONLY), int(IDC_WITH_LATERAL)})
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(required);
}

int CMoridokouKentouSheet3::GetSelectIndex() const
{
    // The method in row 3 belongs to category 2 and the loads in row 6 to category 1; the typed
    // rows between them give -1.
    const long row = m_conditions.GetActiveRow();
    return row == 3 ? 2 : (row == 6 ? 1 : -1);
}

// ---- page 3

void CMoridokouKentouSheet4::LayoutDialog(CDialogTemplate& t)
{
    t.SetSize(kPageWidth, 300);
    const int y = LayoutItems(t, u"降雨時の作用に対する盛土の安定照査", 9,
        {u"※１つでも「該当する」「用いない」があれば安定照査を行うことになります"}, u"任意で判定を行う", 1);
    t.Add(IDC_CONDITIONS, ControlKind::Grid, CString(), WS_TABSTOP, 5, y, kGridWidth, 5 * kRowHeight + 6);
}

BOOL CMoridokouKentouSheet4::OnInitDialog()
{
    CKentouSheetBase::OnInitDialog();
    InitItemGrid(9);
    InitJudgeGrid({u"安定照査判定"});
    // Only the period in use is checked against rainfall, so this grid has one value column,
    // column 2, where pages 1 and 2 have two.
    InitConditionGrid(2, 5, {17, 42});
    CSpread7* g = &m_conditions;
    SetCellText(g, 2, 1, CString(u"降雨時の作用に対する盛土の安定照査条件"));
    SetCellText(g, 2, 2, CString(u"長期間経過後（供用中）"));
    KentouSheetLabels(g, {u"照査方法", u"安全率", u"間隙水圧の推定法"});
    KentouSheetCombo(g, 2, 3);
    KentouSheetCombo(g, 2, 5);
    FillGrid(&m_items);
    return TRUE;
}

void CMoridokouKentouSheet4::FillGrid(CSpread7* grid)
{
    if (!m_pData)
        return;
    m_bFilling = true;
    CKentouSheetBase::FillGrid(grid);
    m_nManual = m_pData->GetNinnihanteiCheck(3);
    ShowManual();
    UpdateJudgement();
    FillComboCell(&m_judge, 1, 2, KentouSheetChoices(3));
    // The page4 in the function's name counts from one: it is page 3 for the flag, the judgement
    // texts and GetPageNo.
    KentouSheetSelect(&m_judge, 1, 2, m_pData->AnteiseiHantei_page4());
    CSpread7* g = &m_conditions;
    // The method shares category 0 with page 1, while row 5 takes its pore pressure methods from
    // category 3.
    FillComboCell(g, 2, 3, m_pData->ComboboxItems(0));
    FillComboCell(g, 2, 5, m_pData->ComboboxItems(3));
    SetCellText(g, 2, 3, m_pData->m_p3Method);
    SetCellText(g, 2, 4, m_pData->m_p3Fs);
    SetCellText(g, 2, 5, m_pData->m_p3Pore);
    m_bFilling = false;
}

void CMoridokouKentouSheet4::SaveGrid(CSpread7*)
{
    if (!m_pData)
        return;
    m_pData->SetNinnihanteiCheck(3, m_nManual);
    m_pData->m_p3Method = GetCellText(&m_conditions, 2, 3);
    m_pData->m_p3Fs = GetCellText(&m_conditions, 2, 4);
    m_pData->m_p3Pore = GetCellText(&m_conditions, 2, 5);
}

void CMoridokouKentouSheet4::UpdateJudgement()
{
    if (!m_pData)
        return;
    SetBlockEnabled(&m_judge, 1, 2, 1, 2, m_nManual != 0);
    // As on the other judged pages, the flag goes in first and the judgement is asked after it.
    m_pData->SetNinnihanteiCheck(3, m_nManual);
    SetBlockEnabled(&m_conditions, 2, 3, 2, 5, m_pData->AnteiseiHantei_page4() == CMoridokouCheckDataSet::kRequired);
}

int CMoridokouKentouSheet4::GetSelectIndex() const
{
    const long row = m_conditions.GetActiveRow();
    // Row 5 means category 3 here, not 1 as on page 1, because it holds the pore pressure method.
    return row == 3 ? 0 : (row == 5 ? 3 : -1);
}

// ---- page 4

CMoridokouKentouSheet5::CMoridokouKentouSheet5(CWnd* parent)
    : CKentouSheetBase(IDD, parent)
{
    // The buttons store nothing themselves: UpdateJudgement reads them through LevelIndex, and
    // SaveGrid puts the result into the data set.
    for (int id : {int(IDC_L1_FS), int(IDC_L1_DEFORM), int(IDC_L2_FS), int(IDC_L2_DEFORM)})
        SetCommandHandler(id, [this] {
            if (!m_bFilling)
                UpdateJudgement();
        });
}

void CMoridokouKentouSheet5::LayoutDialog(CDialogTemplate& t)
{
    t.SetSize(kPageWidth, 345);
    // The last argument matches the two judgement labels given to InitJudgeGrid, one for each
    // earthquake level.
    const int y = LayoutItems(t, u"地震時の作用に対する盛土の安定・変形照査", 9,
        {u"※１つでも「該当する」「行わない」があればレベル１地震動の検討を行うことになります",
            u"※レベル１地震動の検討を行う場合、極めて重大な二次的被害のおそれのある盛土に該当せず、"
            u"十分な排水処理と入念な締固めを行う場合はレベル２地震動の検討を省略することができます"},
        u"任意で各地震動の判定を行う", 2);
    t.Add(IDC_CONDITIONS, ControlKind::Grid, CString(), WS_TABSTOP, 5, y, kGridWidth, 7 * kRowHeight + 6);
    const int g = y + 7 * kRowHeight + 10;
    t.Add(IDC_GROUP1, ControlKind::GroupBox, CString(u"地震動１の任意設定条件"), 0, 5, g, 150, 36);
    // WS_GROUP on the first button of each pair keeps the pairs apart. Without it on the second
    // pair, all four buttons would form one group and choosing for level 2 would clear level 1.
    t.Add(
        IDC_L1_FS, ControlKind::RadioButton, CString(u"安全率で照査する"), WS_TABSTOP | WS_GROUP, 12, g + 10, 130, 10);
    t.Add(IDC_L1_DEFORM, ControlKind::RadioButton, CString(u"変形量で照査する"), 0, 12, g + 22, 130, 10);
    t.Add(IDC_GROUP2, ControlKind::GroupBox, CString(u"地震動２の任意設定条件"), 0, 160, g, 160, 36);
    t.Add(
        IDC_L2_FS, ControlKind::RadioButton, CString(u"安全率で照査する"), WS_TABSTOP | WS_GROUP, 167, g + 10, 130, 10);
    t.Add(IDC_L2_DEFORM, ControlKind::RadioButton, CString(u"変形量で照査する"), 0, 167, g + 22, 130, 10);
}

BOOL CMoridokouKentouSheet5::OnInitDialog()
{
    CKentouSheetBase::OnInitDialog();
    InitItemGrid(9);
    InitJudgeGrid({u"レベル１地震動", u"レベル2地震動"});
    // Both cells offer the same texts. The lists are filled once here, since this page's FillGrid
    // only selects in them.
    for (long c = 1; c <= 2; ++c) {
        FillComboCell(&m_judge, c, 2, KentouSheetChoices(4));
        m_judge.SetLock(FALSE);
    }
    InitConditionGrid(3, 7, {13, 24, 24});
    CSpread7* g = &m_conditions;
    g->AddCellSpan(2, 1, 2, 1);
    SetCellText(g, 2, 1, CString(u"地震動"));
    SetCellText(g, 2, 2, CString(u"レベル１"));
    SetCellText(g, 3, 2, CString(u"レベル２"));
    KentouSheetLabels(g, {u"照査方法", u"安全率", u"許容変形量", u"水平震度", u"地震波形"});
    KentouSheetCombo(g, 2, 3);
    KentouSheetCombo(g, 3, 3);
    return TRUE;
}

int CMoridokouKentouSheet5::LevelIndex(int level) const
{
    const int fs = level == 0 ? IDC_L1_FS : IDC_L2_FS;
    const int deform = level == 0 ? IDC_L1_DEFORM : IDC_L2_DEFORM;
    // 0 stands for the safety factor, 1 for the deformation and -1 for no button chosen. FillGrid
    // shows -1 by clearing both buttons, so the value survives a fill and a save.
    return IsDlgButtonChecked(fs) ? 0 : (IsDlgButtonChecked(deform) ? 1 : -1);
}

void CMoridokouKentouSheet5::FillGrid(CSpread7* grid)
{
    if (!m_pData)
        return;
    m_bFilling = true;
    CKentouSheetBase::FillGrid(grid);
    m_nManual = m_pData->GetNinnihanteiCheck(4);
    ShowManual();
    for (int level = 0; level < 2; ++level) {
        const int index = m_pData->m_level[size_t(level)].index;
        CheckDlgButton(level == 0 ? IDC_L1_FS : IDC_L2_FS, index == 0 ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(level == 0 ? IDC_L1_DEFORM : IDC_L2_DEFORM, index == 1 ? BST_CHECKED : BST_UNCHECKED);
    }
    CSpread7* g = &m_conditions;
    // Each level has its own list of methods, category 4 for level 1 and category 5 for level 2.
    FillComboCell(g, 2, 3, m_pData->ComboboxItems(4));
    FillComboCell(g, 3, 3, m_pData->ComboboxItems(5));
    for (long c = 2; c <= 3; ++c) {
        const arn::CMoridokouLevelCondition& l = m_pData->m_level[size_t(c - 2)];
        // The members go into rows 3 to 7 in the order of the labels set in OnInitDialog. SaveGrid
        // walks the same order, so all three must be changed together.
        long r = 3;
        for (const CString* s : {&l.method, &l.fs, &l.deform, &l.kh, &l.wave})
            SetCellText(g, c, r++, *s);
        // The judgement grid has no label column, so level 1 is column 2 among the conditions but
        // column 1 here.
        KentouSheetSelect(&m_judge, c - 1, 2, m_pData->m_levelJudge[size_t(c - 2)]);
    }
    m_bFilling = false;
}

void CMoridokouKentouSheet5::SaveGrid(CSpread7*)
{
    if (!m_pData)
        return;
    m_pData->SetNinnihanteiCheck(4, m_nManual);
    CSpread7* g = &m_conditions;
    for (long c = 2; c <= 3; ++c) {
        arn::CMoridokouLevelCondition& l = m_pData->m_level[size_t(c - 2)];
        l.index = LevelIndex(int(c - 2));
        long r = 3;
        for (CString* s : {&l.method, &l.fs, &l.deform, &l.kh, &l.wave})
            *s = GetCellText(g, c, r++);
        const int judged = KentouSheetSelection(&m_judge, c - 1, 2);
        // No selection, reported as a negative position, is stored as 0.
        m_pData->m_levelJudge[size_t(c - 2)] = judged >= 0 ? judged : 0;
    }
}

void CMoridokouKentouSheet5::OnItemClick(long col, long row)
{
    if (!m_pData)
        return;
    // Keeps the typed conditions and the chosen buttons before the item changes; the judgements
    // saved with them are replaced in the loop below.
    SaveGrid(&m_items);
    SelectChoice(col, row);
    for (int level = 0; level < 2; ++level) {
        const int judged = m_pData->KentouHantei_page5(level);
        // The flag marks this selection as the program's own, not a pick by the user.
        m_bFilling = true;
        KentouSheetSelect(&m_judge, level + 1, 2, judged);
        m_bFilling = false;
        // UpdateJudgement takes the judgement from the data set and not from the cell, so it has
        // to be stored before that call.
        m_pData->m_levelJudge[size_t(level)] = judged;
    }
    UpdateJudgement();
}

void CMoridokouKentouSheet5::OnManual()
{
    // Read first, because SaveGrid stores m_nManual.
    ReadManual();
    SaveGrid(&m_items);
    UpdateJudgement();
}

void CMoridokouKentouSheet5::OnJudgeChange(long, long)
{
    // SaveGrid carries the new pick into m_levelJudge, where UpdateJudgement looks for it.
    SaveGrid(&m_items);
    UpdateJudgement();
}

void CMoridokouKentouSheet5::UpdateJudgement()
{
    if (!m_pData)
        return;
    ReadManual();
    SetBlockEnabled(&m_judge, 1, 2, 2, 2, m_nManual != 0);
    CSpread7* g = &m_conditions;
    for (int level = 0; level < 2; ++level) {
        const long col = level + 2;
        const int index = LevelIndex(level);
        const bool studied = m_pData->m_levelJudge[size_t(level)] == CMoridokouCheckDataSet::kLevelStudied;
        // The column is opened or closed as a whole, then narrowed to the chosen kind of check. A
        // studied level with index 0 keeps rows 3, 4 and 6 (method, safety factor, seismic
        // coefficient); index 1 keeps rows 3, 5 and 7 (method, allowed deformation, waveform).
        // With -1 only the method stays open until a button is chosen.
        SetBlockEnabled(g, col, 3, col, 7, studied);
        if (studied) {
            for (long row : {4L, 6L})
                SetBlockEnabled(g, col, row, col, row, index == 0);
            for (long row : {5L, 7L})
                SetBlockEnabled(g, col, row, col, row, index == 1);
        }
        const int ids[] = {level == 0 ? IDC_GROUP1 : IDC_GROUP2, level == 0 ? IDC_L1_FS : IDC_L2_FS,
            level == 0 ? IDC_L1_DEFORM : IDC_L2_DEFORM};
        for (int id : ids)
            if (CWnd* w = GetDlgItem(id))
                w->EnableWindow(studied);
    }
}

int CMoridokouKentouSheet5::GetSelectIndex() const
{
    // Only the methods in row 3 have registered texts, so here the column decides the category.
    if (m_conditions.GetActiveRow() != 3)
        return -1;
    const long col = m_conditions.GetActiveCol();
    return col == 2 ? 4 : (col == 3 ? 5 : -1);
}

// ---- page 5

void CMoridokouKentouSheetGenba::LayoutDialog(CDialogTemplate& t)
{
    t.SetStyle(WS_CHILD);
    t.SetSize(kPageWidth, 300);
    t.Add(0, ControlKind::Static, CString(u" 現場の設定"), 0, 5, 4, 290, 10);
    t.Add(IDC_ITEMS, ControlKind::Grid, CString(), WS_TABSTOP, 5, 16, kGridWidth, 4 * kRowHeight + 6);
}

BOOL CMoridokouKentouSheetGenba::OnInitDialog()
{
    CKentouSheetBase::OnInitDialog();
    CSpread7* g = &m_items;
    g->SetReDraw(FALSE);
    // The grid's own headers are switched off; row 1 and column 1 serve as headings instead, so
    // entries lie in column 2, rows 2 to 4.
    g->SetColHeaderRows(0);
    g->SetRowHeaderCols(0);
    g->SetMaxCols(2);
    g->SetMaxRows(4);
    g->SetColWidth(1, 10);
    g->SetColWidth(2, 46);
    // All cells become text cells of up to 200 characters first; the headings are made static
    // afterwards and would be undone by the reverse order.
    g->SetCol(SS_ALL);
    g->SetRow(SS_ALL);
    g->SetCellType(SS_CELL_TYPE_TEXT);
    g->SetTypeMaxEditLen(200);
    const char16_t* labels[] = {u"項　目", u"現場名", u"路線名", u"備　考"};
    for (long r = 1; r <= 4; ++r) {
        SetCellText(g, 1, r, CString(labels[r - 1]));
        g->SetCellType(SS_CELL_TYPE_STATIC);
        g->SetBackColor(kDisabled);
    }
    SetCellText(g, 2, 1, CString(u"内　　容"));
    g->SetCellType(SS_CELL_TYPE_STATIC);
    g->SetBackColor(kDisabled);
    g->SetTypeHAlign(SS_ALIGN_CENTER);
    g->SetReDraw(TRUE);
    return TRUE;
}

void CMoridokouKentouSheetGenba::FillGrid(CSpread7* grid)
{
    if (!m_pData || !grid)
        return;
    m_bFilling = true;
    // Rows 2 to 4 follow the labels in OnInitDialog, and SaveGrid reads the same cells.
    SetCellText(grid, 2, 2, m_pData->m_siteName);
    SetCellText(grid, 2, 3, m_pData->m_routeName);
    SetCellText(grid, 2, 4, m_pData->m_remarks);
    m_bFilling = false;
}

void CMoridokouKentouSheetGenba::SaveGrid(CSpread7* grid)
{
    if (!m_pData || !grid)
        return;
    m_pData->m_siteName = GetCellText(grid, 2, 2);
    m_pData->m_routeName = GetCellText(grid, 2, 3);
    m_pData->m_remarks = GetCellText(grid, 2, 4);
}

// The refill runs whatever the argument says and overwrites the cells, so entries must have gone
// through SaveGrid before this is called.
void CMoridokouKentouSheetGenba::OnShowPage(bool) { FillGrid(&m_items); }
