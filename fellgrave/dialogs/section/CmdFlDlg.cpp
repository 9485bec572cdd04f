/*
 * Lets the user pick FL areas on the section and give each an FL or ru value, written straight
 * into the active case. SetCmdPos turns clicks into m_picks, Fill rebuilds the grid from those
 * picks, and OnCellChanged and ReadBack carry cell values back to the areas. The case's nDuMethod
 * decides which column is open: ru when it is 1, FL otherwise. Since the case is edited live,
 * OnInitDialog backs up the section and the method and OnCancel restores both, so SetManageCore
 * has to run before the dialog is created.
 */
#include "dialogs/section/CmdFlDlg.h"

#include "dialogs/liquefaction/LiquidPointPaging.h"
#include "dialogs/reference/RefRuDouroDlg.h"
#include "dialogs/section/FlValueForm.h"
#include "framework/ui/controls/Menu.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "geometry/CommonFunc.h"
#include "model/Case.h"
#include "model/ManageCore.h"
#include "model/settings/SystemEditConfig.h"
#include "stability/PrmSection.h"
#include "stability/SpBlock.h"
#include "stage/ErrorListDlg.h"
#include "stage/SpreadHelpers.h"
#include "stage/UiFunc.h"

#include <algorithm>

namespace {

constexpr UINT kFlValueRedraw = 0x800E;
constexpr UINT kFlValueRefreshPanes = 0x8001;
// Limits the grid rows, not the picks: with 1200 areas picked the grid lists the first 1000, while
// m_picks and OnCopy still cover all 1200.
constexpr long kFlValueMaxRows = 1000;
// Virtual-key code of Delete (VK_DELETE).
constexpr short kFlValueDeleteKey = 46;
constexpr UINT kFlValueCopy = 35000;
constexpr UINT kFlValuePaste = 35001;
constexpr UINT kFlValueCut = 35002;

} // namespace

CCmdFlValueDlg::CCmdFlValueDlg(CWnd* parent)
    : CCommandDlg(IDD, parent, WM_CLOSE_DLG)
{
    m_toMainWindow = true;
    SetCommandHandler(IDC_SELECT_ALL, [this] { OnSelectAll(); });
    SetCommandHandler(IDC_CLEAR_ALL, [this] { OnClearAll(); });
    SetCommandHandler(IDC_BULK, [this] { OnBulk(); });
    SetCommandHandler(IDC_RU_GIVEN, [this] { OnRuGiven(); });
    SetCommandHandler(IDC_COPY, [this] { OnCopy(); });
    SetCommandHandler(IDC_RU_REF, [] {
        CRefRuDouroDlg dlg;
        dlg.DoModal();
    });
}

// Defined here because m_pBackup is a unique_ptr to CPrmSection, which the header only
// forward-declares; destroying it needs the complete type.
CCmdFlValueDlg::~CCmdFlValueDlg() = default;

// Holds a plain pointer to the case that is active now; it does not follow a later change of the
// active case. A null core leaves m_pCase null, and the methods then find no areas.
void CCmdFlValueDlg::SetManageCore(CManageCore* core)
{
    m_pManageCore = core;
    m_pCase = core ? core->m_Core.m_CoreMeasure.m_CaseArray.GetActiveCase() : nullptr;
}

// Points into the case itself, so a write through it changes the model at once. Null without a
// case; callers test for that.
CSpBlockArray* CCmdFlValueDlg::Areas() const
{
    return m_pCase ? &m_pCase->m_prmSection.danmenTikei.flArea.areaBlocks : nullptr;
}

// The column open for typing: 4 (ru) under method 1, otherwise 3 (FL). It has to agree with the
// column locks set in Fill.
int CCmdFlValueDlg::ValueCol() const { return m_pCase && m_pCase->m_prmCalc.nDuMethod == 1 ? 4 : 3; }

void CCmdFlValueDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"FL値入力"));
    t.SetSize(215, 223);
    t.Add(IDC_SELECT_ALL, ControlKind::PushButton, CString(u"全選択"), WS_TABSTOP, 7, 7, 50, 14);
    t.Add(IDC_CLEAR_ALL, ControlKind::PushButton, CString(u"全解除"), WS_TABSTOP, 60, 7, 50, 14);
    t.Add(IDC_RU_REF, ControlKind::PushButton, CString(u"道路土工基準 ruについて"), WS_TABSTOP, 113, 7, 95, 14);
    t.Add(IDC_BORING, ControlKind::PushButton, CString(u"柱状図"), WS_TABSTOP, 158, 25, 50, 14);
    t.Add(IDC_NOTE, ControlKind::Static, CString(u"FL値入力する地層を選択してください。"), 0, 7, 26, 150, 8);
    t.Add(-1, ControlKind::Static, CString(u"すべて入力する場合は[全選択]ボタンを\nクリックしてください。"), 0, 7, 37,
        200, 18);
    t.Add(IDC_RU_GIVEN, ControlKind::CheckBox, CString(u"ru値指定"), WS_TABSTOP, 7, 57, 60, 10);
    t.Add(IDC_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 7, 70, 201, 104);
    t.Add(IDC_VALUE_LABEL, ControlKind::Static, CString(u"FL値"), 0, 7, 183, 24, 8);
    t.Add(IDC_VALUE, ControlKind::Edit, CString(), WS_TABSTOP, 33, 181, 50, 12);
    t.Add(IDC_BULK, ControlKind::PushButton, CString(u"一括設定"), WS_TABSTOP, 87, 180, 50, 14);
    t.Add(IDC_COPY, ControlKind::PushButton, CString(u"CP"), WS_TABSTOP, 158, 180, 50, 14);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, 101, 202, 52, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, 156, 202, 52, 14);
}

void CCmdFlValueDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_GRID, m_grid);
    DDX_Control(dx, IDC_VALUE, m_value);
    DDX_Control(dx, IDC_NOTE, m_note);
}

BOOL CCmdFlValueDlg::OnInitDialog()
{
    CCommandDlg::OnInitDialog();
    // The backup is taken before the dialog changes anything, so OnCancel can put the section back
    // and OnOK can tell whether it was edited.
    m_pBackup = std::make_unique<CPrmSection>();
    if (m_pCase) {
        m_nDuMethod = m_pCase->m_prmCalc.nDuMethod;
        m_pBackup->Copy(&m_pCase->m_prmSection);
    }
    m_grid.SetMaxCols(4);
    m_grid.SetMaxRows(0);
    m_grid.SetColWidth(SS_HEADER, 4);
    m_grid.SetColWidth(1, 12);
    m_grid.SetColWidth(2, 4);
    m_grid.SetColWidth(3, 8);
    m_grid.SetColWidth(4, 8);
    SprSetText(&m_grid, 1, SS_HEADER, CString(u"地層名"));
    SprSetText(&m_grid, 2, SS_HEADER, CString(u"色"));
    SprSetText(&m_grid, 3, SS_HEADER, CString(u"FL値"));
    SprSetText(&m_grid, 4, SS_HEADER, CString(u"ru値"));
    m_grid.SetSelBackColor(0xFFFFDB);
    m_grid.SetLockBackColor(0xCFFFFF);
    m_grid.OnChange = [this](long col, long row) { OnCellChanged(col, row); };
    m_grid.OnLeaveCell = [this](long col, long, long newCol, long newRow, BOOL& cancel) {
        // Keeps the cursor out of the name and colour columns: a move from column 3 to column 1 is
        // refused, while a move down within the same column passes.
        if ((newCol == 1 || newCol == 2 || newRow < 1) && newCol != col) {
            cancel = TRUE;
            return;
        }
        if (newRow >= 1 && m_pCase) {
            // The row header holds the area's number counted from 1, and flSelBlock takes that
            // number, not the array index.
            m_pCase->m_prmSection.flSelBlock = SprGetInt(&m_grid, SS_HEADER, newRow);
            Redraw();
        }
    };
    m_grid.OnKeyDown = [this](short& key, short) {
        // While a cell is being edited, Delete belongs to the cell's editor. Otherwise it erases
        // the value in the area itself, since ReadBack skips blank cells and would leave the old
        // value in place.
        if (key != kFlValueDeleteKey || m_grid.GetEditMode())
            return;
        const long row = m_grid.GetActiveRow();
        CSpBlockArray* areas = Areas();
        if (areas && row >= 1 && row <= long(m_picks.size())) {
            const int a = m_picks[size_t(row - 1)];
            if (a >= 0 && a < areas->GetSize()) {
                CStratumProp& prop = areas->GetAt(a)->stratumProp;
                // With ru given directly, only ru is erased and the area's FL stays.
                if (m_pCase->m_prmCalc.nDuMethod == 1) {
                    prop.ru = BLANK_DOUBLE;
                } else {
                    // The ru derived from the deleted FL goes with it.
                    prop.fl = BLANK_DOUBLE;
                    if (m_pCase->m_prmCalc.nDuMethod == 0)
                        prop.ru = BLANK_DOUBLE;
                }
            }
        }
        // Fill comes first because Highlight reads the row header that Fill writes.
        Fill();
        Highlight();
        Redraw();
        key = 0;
    };
    Fill();
    if (!m_picks.empty())
        m_grid.SetActiveCell(ValueCol(), m_grid.GetActiveRow());
    if (m_pCase)
        m_pCase->m_prmSection.danmenTikei.flArea.DisableFlLine(m_pCase->m_prmSection.danmenTikei.blocks);
    GetDlgItem(IDC_BORING)->ShowWindow(SW_HIDE);
    // The chart's reference belongs to the ru of the road-earthworks chart.
    GetDlgItem(IDC_RU_REF)->ShowWindow(m_pCase && m_pCase->m_prmCalc.nRuMethod == 0 ? SW_SHOW : SW_HIDE);
    m_note.SetTextColor(0x0000FF);
    Redraw();
    return TRUE;
}

// Rebuilds the grid from m_picks and the areas, and sets locks, limits, label and check box to
// suit the current method. Call it after each change to the picks or the method; values still only
// in cells are lost unless ReadBack ran before.
void CCmdFlValueDlg::Fill()
{
    // Keeps the grid's callbacks quiet while cells are written, so that filling is not taken for
    // typing and sent back to the areas.
    CGridEventsOff quiet(m_grid);
    m_grid.ClearRange(1, 1, 4, m_grid.GetMaxRows(), TRUE);
    const long rows = std::min<long>(long(m_picks.size()), kFlValueMaxRows);
    m_grid.SetMaxRows(rows);
    const int du = m_pCase ? m_pCase->m_prmCalc.nDuMethod : 0;
    const int ruMethod = m_pCase ? m_pCase->m_prmCalc.nRuMethod : 0;
    CSpBlockArray* areas = Areas();
    m_grid.SetBlockMode(TRUE);
    m_grid.SetCol(3);
    m_grid.SetCol2(4);
    m_grid.SetRow(1);
    // With no picks rows is 0; the block then still ends at row 1 and so never runs backwards.
    m_grid.SetRow2(std::max(rows, 1L));
    m_grid.SetCellType(SS_CELL_TYPE_FLOAT);
    m_grid.SetTypeFloatDecPlaces(3);
    m_grid.SetTypeFloatMin(0.0);
    // The limit covers both value columns: ru typed by the user stays within 0 to 1, while FL may
    // reach 9999.999.
    m_grid.SetTypeFloatMax(du == 1 ? 1.0 : 9999.999);
    m_grid.SetBlockMode(FALSE);
    for (long r = 1; r <= rows; ++r) {
        const int a = m_picks[size_t(r - 1)];
        // A pick whose index no longer fits the array, or whose area is not selected, leaves its
        // row empty, so that row numbers still match positions in m_picks.
        if (!areas || a < 0 || a >= areas->GetSize() || !areas->GetAt(a)->selected)
            continue;
        const CStratumProp& prop = areas->GetAt(a)->stratumProp;
        // The area at index 4 gets header 5. Highlight and OnLeaveCell read this number back for
        // flSelBlock.
        SprSetInt(&m_grid, SS_HEADER, r, a + 1, CString());
        SprSetText(&m_grid, 1, r, prop.name);
        SprSetBackColor(&m_grid, 2, r, prop.color);
        SprSetDouble(&m_grid, 3, r, prop.fl, 3, CString());
        // Under method 0 ru is derived from FL each time it is shown; under the other methods the
        // stored ru is shown.
        SprSetDouble(&m_grid, 4, r, du == 0 ? RuFromFl(prop.fl, ruMethod) : prop.ru, 3, CString());
    }
    SprSetBlockLock(&m_grid, 1, 1, 2, rows, true);
    // Just one of the two value columns is open at a time: ru under method 1, FL under the others.
    SprSetBlockLock(&m_grid, 3, 1, 3, rows, du == 1);
    SprSetBlockLock(&m_grid, 4, 1, 4, rows, du != 1);
    SetDlgItemText(IDC_VALUE_LABEL, CString(du == 1 ? u"ru値" : u"FL値"));
    m_value.SetDoubleMode(9, 3, 0.0, du == 1 ? 1.0 : 9999.999, BLANK_DOUBLE);
    CheckDlgButton(IDC_RU_GIVEN, du == 1 ? BST_CHECKED : BST_UNCHECKED);
    m_grid.Refresh();
}

// Copies the grid's values into the picked areas, row i + 1 to m_picks[i]. It reads them by the
// method in force, so it has to run before the method is switched.
void CCmdFlValueDlg::ReadBack()
{
    CSpBlockArray* areas = Areas();
    if (!areas)
        return;
    const int du = m_pCase->m_prmCalc.nDuMethod;
    const int ruMethod = m_pCase->m_prmCalc.nRuMethod;
    // Bounded by the grid rows as well, because picks past the row limit have no row to read.
    for (size_t i = 0; i < m_picks.size() && long(i) < m_grid.GetMaxRows(); ++i) {
        const int a = m_picks[i];
        if (a < 0 || a >= areas->GetSize())
            continue;
        CStratumProp& prop = areas->GetAt(a)->stratumProp;
        const long r = long(i) + 1;
        const double fl = SprGetDouble(&m_grid, 3, r);
        // A blank cell leaves the area's value alone; erasing is done by the Delete handler.
        if (fl != BLANK_DOUBLE)
            prop.fl = fl;
        const double ru = SprGetDouble(&m_grid, 4, r);
        // Under method 0 ru is worked out again from FL, not taken from the ru cell, which shows
        // three decimals.
        if (ru != BLANK_DOUBLE)
            prop.ru = du == 0 ? RuFromFl(fl, ruMethod) : ru;
    }
}

// Stores a typed value at once. With a method other than 0 only a ru entry counts; under method 0
// an FL entry also gives the ru, which is shown beside it.
void CCmdFlValueDlg::OnCellChanged(long col, long row)
{
    CSpBlockArray* areas = Areas();
    if (!areas || row < 1 || row > long(m_picks.size()))
        return;
    const int a = m_picks[size_t(row - 1)];
    const bool valid = a >= 0 && a < areas->GetSize();
    if (m_pCase->m_prmCalc.nDuMethod != 0) {
        const double ru = SprGetDouble(&m_grid, 4, row);
        if (col == 4 && ru != BLANK_DOUBLE && valid)
            areas->GetAt(a)->stratumProp.ru = ru;
    } else if (col == 3) {
        const double fl = SprGetDouble(&m_grid, 3, row);
        const double ru = RuFromFl(fl, m_pCase->m_prmCalc.nRuMethod);
        {
            // The ru cell is written by code here; the guard keeps that write from coming back
            // into this method.
            CGridEventsOff quiet(m_grid);
            SprSetDouble(&m_grid, 4, row, ru, 3, CString());
        }
        // FL and ru are stored as a pair, and only when a ru could be derived, so the area does
        // not end up with a new FL beside an old ru.
        if (ru != BLANK_DOUBLE && valid) {
            areas->GetAt(a)->stratumProp.fl = fl;
            areas->GetAt(a)->stratumProp.ru = ru;
        }
    }
    Redraw();
}

void CCmdFlValueDlg::SetCmdPos(double x, double y, int, int)
{
    CSpBlockArray* areas = Areas();
    if (!areas || !GetSafeHwnd())
        return;
    // Where areas overlap, the first one in array order takes the click.
    int hit = -1;
    for (int i = 0; i < areas->GetSize() && hit < 0; ++i)
        if (areas->GetAt(i)->IsInside(CDPointM(x, y)))
            hit = i;
    if (hit < 0)
        return;
    CSpBlock* area = areas->GetAt(hit);
    area->selected = !area->selected;
    // New picks go to the end, and letting one go closes the gap. With picks 2, 0, 5, a click on
    // area 0 leaves 2, 5; row 2 becomes active and flSelBlock gets 6.
    if (area->selected)
        m_picks.push_back(hit);
    else
        m_picks.erase(std::remove(m_picks.begin(), m_picks.end(), hit), m_picks.end());
    Fill();
    if (!m_picks.empty())
        m_grid.SetActiveCell(ValueCol(), long(std::min<size_t>(m_picks.size(), kFlValueMaxRows)));
    Highlight();
    Redraw();
}

// Marks the area of the active row, or none (-1) without picks. The header must already be filled
// and the active cell set.
void CCmdFlValueDlg::Highlight()
{
    if (m_pCase)
        m_pCase->m_prmSection.flSelBlock = m_picks.empty() ? -1 : SprGetInt(&m_grid, SS_HEADER, m_grid.GetActiveRow());
}

void CCmdFlValueDlg::Redraw() { SendToMainWindow(kFlValueRedraw); }

// Empties the picks and the areas' selected flags but leaves the grid as it is; a caller that
// keeps the dialog open has to call Fill.
void CCmdFlValueDlg::ClearPicks()
{
    m_picks.clear();
    // The marked area goes with the picks: nothing drawn after the dialog
    // closes shows it.
    if (m_pCase)
        m_pCase->m_prmSection.flSelBlock = -1;
    if (CSpBlockArray* areas = Areas())
        for (int i = 0; i < areas->GetSize(); ++i)
            areas->GetAt(i)->selected = false;
}

void CCmdFlValueDlg::OnSelectAll()
{
    // Starting from no picks avoids listing an area twice and puts the rows in array order.
    ClearPicks();
    if (CSpBlockArray* areas = Areas())
        for (int i = 0; i < areas->GetSize(); ++i) {
            areas->GetAt(i)->selected = true;
            m_picks.push_back(i);
        }
    Fill();
    Redraw();
}

void CCmdFlValueDlg::OnClearAll()
{
    ClearPicks();
    Fill();
    Highlight();
    Redraw();
}

// Puts the value of the edit box into each row. FL rows go through OnCellChanged so that their ru
// is derived as if typed; ru rows reach the areas through ReadBack.
void CCmdFlValueDlg::OnBulk()
{
    const double v = m_value.GetDouble();
    const long rows = m_grid.GetMaxRows();
    if (IsDlgButtonChecked(IDC_RU_GIVEN) == BST_CHECKED) {
        for (long r = 1; r <= rows; ++r)
            SprSetDouble(&m_grid, 4, r, v, 4, CString());
    } else {
        for (long r = 1; r <= rows; ++r) {
            SprSetDouble(&m_grid, 3, r, v, 3, CString());
            OnCellChanged(3, r);
        }
    }
    ReadBack();
    Redraw();
}

void CCmdFlValueDlg::OnRuGiven()
{
    // Has to come before the switch: the cells were filled under the old method and must be read
    // by its rules.
    ReadBack();
    if (m_pCase)
        m_pCase->m_prmCalc.nDuMethod = IsDlgButtonChecked(IDC_RU_GIVEN) == BST_CHECKED ? 1 : 0;
    Fill();
    SendToMainWindow(kFlValueRefreshPanes);
    Redraw();
}

// Builds tab-separated text from the areas, not from the grid, in pick order. The area at index 2
// is listed as number 3.
void CCmdFlValueDlg::OnCopy()
{
    CSpBlockArray* areas = Areas();
    const bool ru = m_pCase && m_pCase->m_prmCalc.nDuMethod == 1;
    CString text(u"FL値入力\n");
    text += CString(ru ? u"番号\tru値\n" : u"番号\tFL値\n");
    for (int a : m_picks)
        if (areas && a >= 0 && a < areas->GetSize()) {
            const CStratumProp& prop = areas->GetAt(a)->stratumProp;
            text += FormatInt(a + 1, -1) + CString(u"\t") + FormatDouble(ru ? prop.ru : prop.fl, 3) + CString(u"\n");
        }
    CopyTextToClipboard(this, text);
}

void CCmdFlValueDlg::RunMenuCommand(UINT id)
{
    if (id == kFlValueCopy) {
        m_grid.ClipboardCopy();
        return;
    }
    if (id == kFlValueCut)
        m_grid.ClipboardCut();
    else if (id == kFlValuePaste)
        m_grid.ClipboardPaste();
    else
        return;
    // Cut and paste change several cells at once, so the whole grid is read back. Copy changes
    // nothing and has returned already.
    ReadBack();
    Highlight();
    Redraw();
}

BOOL CCmdFlValueDlg::PreTranslateMessage(MSG* msg)
{
    // Escape is no dialog key: it would throw away the values typed so far.
    if (PassEscapeToFocus(msg))
        return TRUE;
    // Enter walks the controls, except on OK and inside the grid, which
    // handles it itself.
    if (GetFocus() != &m_grid && !m_grid.GetEditMode() && EnterMovesToNextControl(this, msg))
        return TRUE;
    return CCommandDlg::PreTranslateMessage(msg);
}

void CCmdFlValueDlg::OnContextMenu(CWnd*, CPoint screen)
{
    CRect rect;
    m_grid.GetWindowRect(&rect);
    if (!rect.PtInRect(screen))
        return;
    CMenu menu;
    menu.CreatePopupMenu();
    CMenu* popup = menu.AppendPopup(CString(u"Spread Actions"));
    popup->AppendMenu(MF_STRING, kFlValueCut, CString(u"切り取り (&X)"));
    popup->AppendMenu(MF_STRING, kFlValueCopy, CString(u"コピー (&C)"));
    popup->AppendMenu(MF_STRING, kFlValuePaste, CString(u"貼り付け (&V)"));
    // TPM_RETURNCMD makes the call return the chosen id instead of posting a command. A dismissed
    // menu returns 0, which RunMenuCommand ignores.
    RunMenuCommand(popup->TrackPopupMenu(TPM_RIGHTBUTTON | TPM_RETURNCMD, screen.x, screen.y, this));
}

void CCmdFlValueDlg::OnOK()
{
    // Without any change OK takes the cancel path, so the section is not marked as modified.
    if (!m_pCase || (m_nDuMethod == m_pCase->m_prmCalc.nDuMethod && m_pCase->m_prmSection.IsSame(m_pBackup.get()))) {
        OnCancel();
        return;
    }
    ClearPicks();
    m_pCase->m_prmSection.SetModify(true);
    SystemEditConfig::SetMouseInput(0);
    CCommandDlg::OnOK();
}

void CCmdFlValueDlg::OnCancel()
{
    // The picks are cleared first and the backup copied over afterwards, so the section ends as it
    // was when the dialog opened.
    ClearPicks();
    SystemEditConfig::SetMouseInput(0);
    if (m_pCase && m_pBackup) {
        m_pCase->m_prmCalc.nDuMethod = m_nDuMethod;
        m_pCase->m_prmSection.Copy(m_pBackup.get());
    }
    CCommandDlg::OnCancel();
}
