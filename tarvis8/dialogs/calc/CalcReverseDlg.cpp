/*
 * Back-calculates C and φ from stability cases, lets the user adopt and register the values as
 * sets in the condition list, and applies those sets to cases. The numbers and choices live in
 * m_work; the handlers pass user input to it and then redraw from it, so the controls are not the
 * source of truth. Opening the dialog first prepares the cases and only then fills the sheet, the
 * set list and the buttons. While the case sheet is being filled, m_bBusy keeps its own change
 * events from coming back as user input. List rows reach their sets through m_listSets, which
 * FillList must refresh whenever sets are added or removed.
 */
#include "dialogs/calc/CalcReverseDlg.h"

#include "app/SiteState.h"
#include "dialogs/input/SelectCalcCaseDlg.h"
#include "dialogs/result/CFaiCrossPointsDlg.h"
#include "dialogs/result/CalcResults.h"
#include "dialogs/result/SaftyItiranDlg.h"
#include "frame/MainFrame.h"
#include "framework/GdiObject.h"
#include "framework/MessageBox.h"
#include "framework/WaitCursor.h"
#include "framework/ui/WidgetDC.h"
#include "framework/ui/WidgetPeer.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arninput/CFSet.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/Shape.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/ui/arninput/GridCell.h"

#include <QLabel>

#include <algorithm>

namespace {

// Background of cells the user cannot edit: results, shape names, and the first three columns of a
// case that takes no part.
constexpr COLORREF kReverseLocked = RGB(255, 255, 192);
// Background for the three columns of a state that the quake mode leaves out.
constexpr COLORREF kReverseGrey = RGB(208, 208, 208);
constexpr COLORREF kReverseWhite = RGB(255, 255, 255);

// The order is a contract: position i is also the value number passed to m_work.Get and the index
// into the table in OnEdit. The calculated C, tanφ and φ come first, then the adopted ones in the
// same order, so i % 3 gives the kind of quantity.
constexpr int kReverseEditIds[CCalcReverseWork::kValues]
    = {CCalcReverseDlg::IDC_C, CCalcReverseDlg::IDC_TAN, CCalcReverseDlg::IDC_PHI, CCalcReverseDlg::IDC_ADOPT_C,
        CCalcReverseDlg::IDC_ADOPT_TAN, CCalcReverseDlg::IDC_ADOPT_PHI};

void ReverseMarkModified()
{
    // With a main window the change is announced by message; without one the site flag is set
    // directly.
    if (CWnd* main = AfxGetMainWnd())
        main->SendMessage(CMainFrame::WM_SET_MODIFIED, 1, 0);
    else
        SetGenbaModified(TRUE);
}

// The cell's background and lock.
void ReverseCellLook(CSpread7& grid, long col, long row, bool locked, COLORREF back)
{
    arn::SetLock(&grid, col, row, locked);
    arn::SetBackColor(&grid, col, row, back);
}

} // namespace

// Connects the buttons to their handlers and gives m_work a way to ask for the open cases.
CCalcReverseDlg::CCalcReverseDlg()
    : CDialog(IDD, nullptr)
{
    // Going back commits the results to the condition list before the dialog closes; without a
    // list it just closes.
    SetCommandHandler(IDC_BACK, [this] {
        if (m_work.Cl())
            CommitCalcResults(*m_work.Cl(), 1);
        EndDialog(IDOK);
    });
    SetCommandHandler(IDC_ONE, [this] { OnSourceMode(0); });
    SetCommandHandler(IDC_SEVERAL, [this] { OnSourceMode(1); });
    SetCommandHandler(IDC_TWO_CASE, [this] { OnTwoCase(); });
    SetCommandHandler(IDC_SET_H, [this] { OnSetH(); });
    SetCommandHandler(IDC_REGISTER, [this] { OnRegister(); });
    SetCommandHandler(IDC_APPLY_ALL, [this] { OnApplyAll(); });
    SetCommandHandler(IDC_SELECT_CALC, [this] { OnSelectCalc(); });
    SetCommandHandler(IDC_DELETE, [this] { OnDelete(); });
    SetCommandHandler(IDC_RESULTS, [this] { OnResults(); });
    // The frame is asked at each call, so the answer reflects the cases open at that moment and
    // not those open at construction. It is empty if the main window is not a CMainFrame.
    m_work.m_openCases = [] {
        CCasePtrArray open;
        if (auto* frame = dynamic_cast<CMainFrame*>(AfxGetMainWnd()))
            frame->GetCaseArray(open, 0);
        return std::vector<arn::CCase*>(open.begin(), open.end());
    };
}

// LastSourceMode hands out a reference, and writing through it carries the one-case or
// several-case choice beyond this dialog's life.
CCalcReverseDlg::~CCalcReverseDlg() { CCalcReverseWork::LastSourceMode() = m_work.SourceMode(); }

void CCalcReverseDlg::SetCases(const std::vector<arn::CCase*>& cases, arn::CConditionList* cl)
{
    m_work.SetCases(cases, cl);
}

// Does the preparation and the commit without showing the window or touching a control.
void CCalcReverseDlg::Calculate()
{
    if (!m_work.Cl())
        return;
    m_work.Prepare();
    CommitCalcResults(*m_work.Cl(), 1);
    if (!m_work.Cases().empty())
        SetGenbaModified(TRUE);
}

// Returns 0 however the dialog was closed, so the result says nothing about the user's choice.
int CCalcReverseDlg::Execute()
{
    DoModal();
    return 0;
}

void CCalcReverseDlg::LayoutDialog(CDialogTemplate& t)
{
    const bool si = arn::CUnitFilter::IsEnableSIUnit() != 0;
    t.SetCaption(CString(u"安定計算"));
    t.SetSize(610, 352);
    t.Add(IDC_ONE, ControlKind::RadioButton, CString(u"１つのケースから算出"), WS_TABSTOP | WS_GROUP, 10, 8, 100, 10);
    t.Add(IDC_SEVERAL, ControlKind::RadioButton, CString(u"複数のケースから算出"), 0, 114, 8, 100, 10);
    t.Add(IDC_TWO_CASE, ControlKind::CheckBox, CString(u"2ケースの交点"), WS_TABSTOP, 218, 8, 80, 10);
    t.Add(IDC_MODE, ControlKind::Static, CString(), SS_LEFT, 330, 8, 110, 10);
    t.Add(IDC_BACK_STATE, ControlKind::Static, CString(), SS_LEFT, 444, 8, 110, 10);
    t.Add(0xFFFF, ControlKind::Static, CString(u"安定計算の結果と C, φの逆算に使用するケースの選択"), SS_LEFT, 10, 22,
        300, 10);
    t.Add(IDC_SHEET, ControlKind::Grid, CString(), WS_TABSTOP, 7, 34, 596, 104);
    t.Add(IDC_GRAPH, ControlKind::Custom, CString(), 0, 7, 144, 232, 178);
    t.Add(0xFFFF, ControlKind::GroupBox, CString(u"C, φ逆算値"), 0, 245, 144, 118, 76);
    t.Add(0xFFFF, ControlKind::GroupBox, CString(u"C, φ採用値"), 0, 245, 236, 118, 64);
    const char16_t* const labels[3] = {u"C", u"tanφ", u"φ (°)"};
    // Group 0 holds the calculated values and group 1 the adopted ones. For g = 1 and k = 2 the
    // index is 3 * 1 + 2 = 5, the adopted φ, placed at 248 + 15 * 2 = 278.
    for (int g = 0; g < 2; ++g) {
        const int top = g == 0 ? 156 : 248;
        for (int k = 0; k < 3; ++k) {
            t.Add(0xFFFF, ControlKind::Static, CString(labels[k]), SS_LEFT, 252, top + 2 + 15 * k, 34, 10);
            t.Add(kReverseEditIds[3 * g + k], ControlKind::Edit, CString(), WS_TABSTOP | WS_BORDER | ES_RIGHT, 288,
                top + 15 * k, 44, 12);
        }
        t.Add(g == 0 ? IDC_UNIT_C : IDC_UNIT_ADOPT_C, ControlKind::Static, CString(si ? u"(kN/m²)" : u"(tf/m²)"),
            SS_LEFT, 334, top + 2, 28, 10);
    }
    t.Add(IDC_SET_H, ControlKind::PushButton, CString(si ? u"C = h に設定" : u"C = 1/10 h に設定"), WS_TABSTOP, 252,
        203, 104, 13);
    t.Add(IDC_ARROW, ControlKind::Static, CString(u"↓"), SS_CENTER, 290, 223, 20, 10);
    t.Add(IDC_JUDGE, ControlKind::Static, CString(u"   "), SS_LEFT, 312, 223, 50, 10);
    t.Add(IDC_REGISTER, ControlKind::PushButton, CString(u"リストへ登録"), WS_TABSTOP, 252, 305, 104, 15);
    t.Add(0xFFFF, ControlKind::Static, CString(u"C, φ逆算値リスト"), SS_LEFT, 370, 144, 120, 10);
    t.Add(IDC_LIST, ControlKind::Grid, CString(), WS_TABSTOP, 370, 156, 233, 126);
    t.Add(IDC_APPLY_ALL, ControlKind::PushButton, CString(u"一括計算"), WS_TABSTOP, 370, 287, 74, 14);
    t.Add(IDC_SELECT_CALC, ControlKind::PushButton, CString(u"選択計算"), WS_TABSTOP, 449, 287, 74, 14);
    t.Add(IDC_DELETE, ControlKind::PushButton, CString(u"リストから削除"), WS_TABSTOP, 528, 287, 75, 14);
    t.Add(IDC_RESULTS, ControlKind::PushButton, CString(u"計算結果一覧と印刷"), DWORD(BS_DEFPUSHBUTTON) | WS_TABSTOP,
        420, 330, 110, 15);
    t.Add(IDC_BACK, ControlKind::PushButton, CString(u"戻る"), WS_TABSTOP, 543, 330, 60, 15);
}

// Binds each edit by its place in kReverseEditIds, which keeps m_edits[i] and value i of m_work
// the same quantity.
void CCalcReverseDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_SHEET, m_sheet);
    DDX_Control(dx, IDC_LIST, m_list);
    for (size_t i = 0; i < m_edits.size(); ++i)
        DDX_Control(dx, kReverseEditIds[i], m_edits[i]);
}

BOOL CCalcReverseDlg::OnInitDialog()
{
    // The base call comes first because the code below already works on the bound grids and edits.
    CDialog::OnInitDialog();
    using arn::CUnitFilter;
    // Kept so that OnDestroy can put the rounding setting back as it was when the dialog opened.
    m_nSavedRound = CUnitFilter::IsEnableRoundValue();
    const bool si = CUnitFilter::IsEnableSIUnit() != 0;
    const int decimals[3] = {CUnitFilter::ValidDigit(CUnitFilter::C), CUnitFilter::ValidDigit(CUnitFilter::TanPhi),
        CUnitFilter::ValidDigit(CUnitFilter::Phi)};
    // Upper limits for C, tanφ and φ. The last two agree with each other: tan 80° is about
    // 5.671282, so neither edit accepts an angle that the other would refuse.
    const double limits[3] = {9999.9, 5.671282, 80.0};
    for (size_t i = 0; i < m_edits.size(); ++i) {
        m_edits[i].SetNumberMode(decimals[i % 3], 0, limits[i % 3]);
        // -9e32 stands for "no value"; SetResultCell treats the same number as a missing result.
        m_edits[i].SetValue(-9e32);
        const int value = int(i);
        // The value number is captured by copy, since the loop variable is gone by the time the
        // edit commits.
        m_edits[i].OnCommitted = [this, value] { OnEdit(value); };
    }
    // There may be no first case; the caption then has an empty method name and the mode text
    // stays without its ending.
    const arn::CCase* first = m_work.First();
    CString caption;
    caption.Format(u"安定計算 (%s)",
        first ? arn::CCalcDriver::CalcNameFromID(
            first->m_nCalcType, first->m_nTansuiMethod, first->m_nJanbuType, first->m_nSlipType)
              : CString());
    SetWindowText(caption);
    SetDlgItemText(IDC_UNIT_C, CString(si ? u"(kN/m²)" : u"(tf/m²)"));
    SetDlgItemText(IDC_UNIT_ADOPT_C, CString(si ? u"(kN/m²)" : u"(tf/m²)"));
    SetDlgItemText(IDC_SET_H, CString(si ? u"C = h に設定" : u"C = 1/10 h に設定"));
    CString mode(u"計算モード ： ");
    if (first)
        mode += first->GetQuakeSourceText();
    SetDlgItemText(IDC_MODE, mode);
    CheckRadioButton(IDC_ONE, IDC_SEVERAL, m_work.SourceMode() == 1 ? IDC_SEVERAL : IDC_ONE);
    CheckDlgButton(IDC_TWO_CASE, 0);

    // The case sheet's headers and cell types.
    const CString pr(si ? u"Pr(kN/m)" : u"Pr(tf/m)");
    // The index equals the sheet column, with entry 0 for the corner above the case names. A
    // column that moves must move here, in FillSheet and in the column tests of the handlers.
    const CString headers[13] = {CString(u"(ケース)"), CString(u"使用"), CString(u"安定度"),
        CString(u"仮定安全\n率 Fs"), CString(u"常時\nFs"), CString(u"常時\np.Fs"), CString(u"常時\n") + pr,
        CString(u"地震時\nFs"), CString(u"地震時\np.Fs"), CString(u"地震時\n") + pr, CString(u"地形"),
        CString(u"すべり面"), CString(u"水位")};
    m_sheet.SetMaxCols(12);
    m_sheet.SetColHeaderRows(1);
    arn::SetText(&m_sheet, SS_HEADER, SS_HEADER, headers[0]);
    for (long col = 1; col <= 12; ++col)
        arn::SetText(&m_sheet, col, SS_HEADER, headers[col]);
    m_sheet.SetColWidth(SS_HEADER, 10);
    m_sheet.SetColWidth(1, 4);
    m_sheet.SetColWidth(2, 6);
    for (long col = 3; col <= 9; ++col)
        m_sheet.SetColWidth(col, 9);
    for (long col = 10; col <= 12; ++col)
        m_sheet.SetColWidth(col, 10);
    m_sheet.SetRowHeight(SS_HEADER, 24);

    const bool si2 = si;
    m_list.SetMaxCols(4);
    arn::SetText(&m_list, SS_HEADER, SS_HEADER, CString(u"C,φ\n番号"));
    arn::SetText(&m_list, 1, SS_HEADER, CString(si2 ? u"粘着力\nC(kN/㎡)" : u"粘着力\nC(tf/㎡)"));
    arn::SetText(&m_list, 2, SS_HEADER, CString(u"内部摩擦角\nφ(°)"));
    arn::SetText(&m_list, 3, SS_HEADER, CString(u"由来"));
    arn::SetText(&m_list, 4, SS_HEADER, CString(u"備考"));
    m_list.SetColWidth(SS_HEADER, 5);
    // Wide enough for "C(kN/㎡)" and "内部摩擦角" whole under their headers.
    m_list.SetColWidth(1, 10);
    m_list.SetColWidth(2, 12);
    m_list.SetColWidth(3, 16);
    m_list.SetColWidth(4, 10);
    m_list.SetRowHeight(SS_HEADER, 24);
    m_list.SetOperationMode(SS_OP_MODE_NORMAL);

    // Column 1 holds the use checkboxes; clicks reported from other columns are ignored.
    m_sheet.OnButtonClicked = [this](long col, long row, short state) {
        if (col == 1)
            OnSheetCheck(row, state != 0);
    };
    m_sheet.OnChange = [this](long col, long row) { OnSheetChange(col, row); };
    // Keeps the cursor on cells that take input. Columns 1 to 3 can be entered only for a case
    // that takes part, while the planned factors in 5 and 8 can be entered on each row. A move
    // from column 3 to the result in column 4 is cancelled.
    m_sheet.OnLeaveCell = [this](long, long, long newCol, long newRow, BOOL& cancel) {
        const int i = int(newRow) - 1;
        const bool part = m_work.TakesPart(i);
        const bool enters = (part && newCol >= 1 && newCol <= 3) || newCol == 5 || newCol == 8;
        if (!enters)
            cancel = TRUE;
    };
    m_list.OnClick = [this](long, long row) { OnListClick(row); };
    // Only the remark in column 4 is written back, straight into the registered set. The row is
    // checked against m_listSets first because it is used as an index there.
    m_list.OnChange = [this](long col, long row) {
        if (col != 4 || row < 1 || row > long(m_listSets.size()) || !m_work.Cl())
            return;
        if (arn::SCF* set = m_work.Cl()->GetCF(m_listSets[size_t(row - 1)]))
            set->m_word = arn::GetTextStr(&m_list, 4, row);
    };
    ShowJudgement();
    ShowBackState();
    // Runs last: it fills grids whose columns, headers and handlers must already be in place.
    FirstFill();
    return TRUE;
}

// Does the first calculation and fill once; the flag turns later calls into no-ops.
void CCalcReverseDlg::FirstFill()
{
    if (!m_bFirstPaint)
        return;
    m_bFirstPaint = false;
    const CWaitCursor wait;
    // The sheet shows results stored in the cases, so they must be prepared before FillSheet reads
    // them.
    m_work.Prepare();
    // The cases hold their new results.
    if (!m_work.Cases().empty())
        ReverseMarkModified();
    FillSheet();
    // Starts the user on the assumed safety factor of the first case.
    m_sheet.SetActiveCell(3, 1);
    FillList();
    UpdateButtons();
}

// Writes one result, rounded and formatted for its unit code, or a text in place of a missing one.
void CCalcReverseDlg::SetResultCell(long col, long row, double value, int code, const arn::CCase& c)
{
    CString text;
    // A missing result is left blank when the case has no C, φ set of its own (a negative ID) and
    // includes back-calculation. In other cases it is shown as an error.
    if (value <= -9e32)
        text = c.GetCFID() < 0 && m_work.Cl() && c.IsIncludeRev(*m_work.Cl()) ? CString(u"      ") : CString(u"Error!");
    else
        text = arn::CUnitFilter::ValidValStr(arn::CUnitFilter::RoundUnit(value, code), code);
    arn::SetText(&m_sheet, col, row, text);
    arn::SetTextAlign(&m_sheet, col, row, SS_ALIGN_RIGHT);
}

// Rebuilds the case sheet from m_work, including which columns are visible and which cells can be
// edited. Handlers call it after a change so that the sheet shows what m_work accepted and not
// what was typed.
void CCalcReverseDlg::FillSheet()
{
    using arn::CUnitFilter;
    // Stays set until the last cell is written. OnSheetCheck and OnSheetChange return at once
    // meanwhile; otherwise filling a cell could be taken for input and start another refill.
    m_bBusy = true;
    const std::vector<arn::CCase*>& cases = m_work.Cases();
    const long rows = long(cases.size());
    m_sheet.SetMaxRows(rows);
    // The lower bound of 1 keeps the row range from running backwards when there are no cases.
    m_sheet.ClearRange(4, 1, 6, std::max(rows, 1L));
    // The two-case option counts only in several-case mode, even if m_work still has it set.
    const bool two = m_work.SourceMode() == 1 && m_work.TwoCase();
    // The Fs≦ / Fs＞ side is shown only when several cases are used without the two-case crossing.
    arn::SetColHidden(&m_sheet, 2, m_work.SourceMode() == 0 || two);
    const arn::CCase* first = m_work.First();
    // The first case's quake mode decides the layout for the whole sheet. Mode 0 has no seismic
    // state, so columns 7 to 9 are hidden; mode 2 has no ordinary state, so columns 4 to 6 turn
    // grey below.
    const int quake = first ? first->GetQuake() : 0;
    for (long col = 7; col <= 9; ++col)
        arn::SetColHidden(&m_sheet, col, quake == 0);
    if (CWnd* w = GetDlgItem(IDC_TWO_CASE))
        w->EnableWindow(m_work.SourceMode() == 1 ? TRUE : FALSE);
    // In two-case mode the calculated values cannot be typed in; the adopted ones are not touched
    // here.
    for (int id : {int(IDC_C), int(IDC_PHI), int(IDC_TAN)})
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(two ? FALSE : TRUE);
    const int fsDecimals = CUnitFilter::ValidDigit(CUnitFilter::Fs) == 4 ? 4 : CUnitFilter::ValidDigit(CUnitFilter::Fs);
    arn::CConditionList* cl = m_work.Cl();
    for (long row = 1; row <= rows; ++row) {
        const int i = int(row - 1);
        const arn::CCase& c = *cases[size_t(i)];
        arn::SetText(&m_sheet, SS_HEADER, row, c.GetCaseName());
        m_sheet.SetCol(1);
        m_sheet.SetRow(row);
        m_sheet.SetCellType(SS_CELL_TYPE_CHECKBOX);
        m_sheet.SetCol(2);
        m_sheet.SetCellType(SS_CELL_TYPE_COMBOBOX);
        m_sheet.SetTypeComboBoxIndex(-1);
        m_sheet.SetTypeComboBoxList(CString(u"Fs≦\tFs＞"));
        for (long col : {3L, 5L, 8L}) {
            m_sheet.SetCol(col);
            m_sheet.SetCellType(SS_CELL_TYPE_FLOAT);
            m_sheet.SetTypeFloatMin(0);
            m_sheet.SetTypeFloatMax(99.9999);
            m_sheet.SetTypeFloatDecPlaces(short(fsDecimals));
        }
        // A case that takes no part shows an empty tick, side and factor, all locked, whatever it
        // has stored.
        if (!m_work.TakesPart(i)) {
            for (long col = 1; col <= 3; ++col)
                ReverseCellLook(m_sheet, col, row, true, kReverseLocked);
            arn::SetText(&m_sheet, 1, row, CString(u"0"));
            arn::SetText(&m_sheet, 2, row, CString());
            arn::SetText(&m_sheet, 3, row, CString());
        } else {
            for (long col = 1; col <= 3; ++col)
                ReverseCellLook(m_sheet, col, row, false, kReverseWhite);
            arn::SetText(&m_sheet, 1, row, CString(m_work.IsTicked(i) ? u"1" : u"0"));
            m_sheet.SetCol(2);
            // The combo index and the stored relation match: 1 is Fs＞, and anything else falls
            // back to Fs≦ at index 0.
            m_sheet.SetTypeComboBoxCurSel(short(c.m_nRelation == 1 ? 1 : 0));
            arn::SetText(&m_sheet, 2, row, CString(c.m_nRelation == 1 ? u"Fs＞" : u"Fs≦"));
            // A factor of zero or less counts as not entered and appears as an empty cell.
            if (c.m_assumedFs > 0)
                arn::SetText(&m_sheet, 3, row, CUnitFilter::RoundUnit(c.m_assumedFs, CUnitFilter::Fs), fsDecimals);
            else
                arn::SetText(&m_sheet, 3, row, CString());
        }
        // The results of each state: Fs, then p.Fs and Pr.
        for (int s = 0; s < 2; ++s) {
            // Each state owns three neighbouring columns. The ordinary state uses 4, 5 and 6, the
            // seismic one 7, 8 and 9, for Fs, p.Fs and Pr in that order.
            const long base = s == 0 ? 4 : 7;
            ReverseCellLook(m_sheet, base, row, true, kReverseLocked);
            ReverseCellLook(m_sheet, base + 2, row, true, kReverseLocked);
            const bool absent = s == 0 ? quake == 2 : quake == 0;
            if (absent) {
                ReverseCellLook(m_sheet, base + 1, row, true, kReverseGrey);
                for (long col = base; col <= base + 2; ++col) {
                    arn::SetBackColor(&m_sheet, col, row, kReverseGrey);
                    arn::SetText(&m_sheet, col, row, CString());
                }
                continue;
            }
            // The planned factor is the one cell of the three that the user may edit.
            ReverseCellLook(m_sheet, base + 1, row, false, kReverseWhite);
            SetResultCell(base, row, c.m_Fs[size_t(s)], CUnitFilter::Fs, c);
            // Written as a negated comparison, so a NaN planned factor counts as missing too.
            // Without a planned factor, or with Pr at 9e32 or more, both cells are emptied
            // together, since a required force means nothing without its target.
            if (!(c.m_PFs[size_t(s)] > -1e32) || c.m_Pr[size_t(s)] >= 9e32) {
                arn::SetText(&m_sheet, base + 1, row, CString());
                arn::SetText(&m_sheet, base + 2, row, CString(u"   "));
            } else {
                arn::SetText(&m_sheet, base + 1, row, c.m_PFs[size_t(s)], fsDecimals);
                SetResultCell(base + 2, row, c.m_Pr[size_t(s)], CUnitFilter::Pr, c);
            }
        }
        // The three missing shapes read differently: no terrain leaves the cell empty, no slip
        // face is an error, and no water level is stated as none.
        const arn::CShape* terrain = cl ? c.GetActiveShape(0, *cl) : nullptr;
        const arn::CShape* slip = cl ? c.GetActiveShape(3, *cl) : nullptr;
        const arn::CShape* water = cl ? c.GetActiveShape(2, *cl) : nullptr;
        arn::SetText(&m_sheet, 10, row, terrain ? terrain->GetName() : CString());
        arn::SetText(&m_sheet, 11, row, slip ? slip->GetName() : CString(u"Error!"));
        arn::SetText(&m_sheet, 12, row, water ? water->GetName() : CString(u"なし"));
        for (long col = 10; col <= 12; ++col)
            ReverseCellLook(m_sheet, col, row, true, kReverseLocked);
    }
    m_bBusy = false;
}

// Lists the sets and refreshes m_listSets, the map from row to set index that the other list
// handlers rely on. Row r stands for m_listSets[r - 1].
void CCalcReverseDlg::FillList()
{
    using arn::CUnitFilter;
    m_listSets = m_work.ListSets();
    const long rows = long(m_listSets.size());
    m_list.SetMaxRows(rows);
    for (long row = 1; row <= rows; ++row) {
        const arn::SCF& set = *m_work.Cl()->GetCF(m_listSets[size_t(row - 1)]);
        // The number shown is the set's index plus one, not the row: with m_listSets {0, 4}, the
        // second row is headed 5.
        arn::SetText(&m_list, SS_HEADER, row, m_listSets[size_t(row - 1)] + 1);
        arn::SetText(
            &m_list, 1, row, CUnitFilter::ValidValStr(CUnitFilter::RoundUnit(set.m_c, CUnitFilter::C), CUnitFilter::C));
        arn::SetText(&m_list, 2, row,
            CUnitFilter::ValidValStr(CUnitFilter::RoundUnit(set.m_phi, CUnitFilter::Phi), CUnitFilter::Phi));
        arn::SetText(&m_list, 3, row, set.GetCalcSourceText(1));
        arn::SetText(&m_list, 4, row, set.m_word);
        // The remark in column 4 stays open for typing; its changes go back through the list's
        // OnChange.
        for (long col = 1; col <= 3; ++col)
            arn::SetLock(&m_list, col, row, true);
    }
    const BOOL any = rows > 0 ? TRUE : FALSE;
    for (int id : {int(IDC_DELETE), int(IDC_SELECT_CALC), int(IDC_APPLY_ALL)})
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(any);
}

// Gives the condition list index of the active row, or -1 when no listed row is active, so callers
// must test it before use.
int CCalcReverseDlg::ActiveSet() const
{
    const long row = m_list.GetActiveRow();
    return row >= 1 && row <= long(m_listSets.size()) ? m_listSets[size_t(row - 1)] : -1;
}

// Refreshes all six edits from m_work, so values changed along with the edited one show up as
// well.
void CCalcReverseDlg::ShowValues()
{
    for (size_t i = 0; i < m_edits.size(); ++i)
        m_edits[i].SetValue(m_work.Get(int(i)));
}

void CCalcReverseDlg::ShowJudgement()
{
    SetDlgItemText(IDC_JUDGE, m_work.JudgementText());
    if (auto* label = qobject_cast<QLabel*>(CWidgetPeer::WidgetOf(GetDlgItem(IDC_JUDGE)))) {
        // A COLORREF keeps red in its lowest byte. RGB(255, 0, 0) is stored as 0x0000FF and comes
        // out as rgb(255,0,0) in the style sheet.
        const COLORREF c = m_work.JudgementColor();
        label->setStyleSheet(
            QStringLiteral("color: rgb(%1,%2,%3);").arg(c & 0xFF).arg((c >> 8) & 0xFF).arg((c >> 16) & 0xFF));
    }
}

void CCalcReverseDlg::ShowBackState()
{
    SetDlgItemText(IDC_BACK_STATE, CString(u"逆算 ： ") + CString(m_work.SeismicBack() ? u"地震時" : u"常時"));
}

// Registering needs at least one ticked case. Setting C from h also needs the one-case mode.
void CCalcReverseDlg::UpdateButtons()
{
    const bool ticked = m_work.TickedCount() > 0;
    if (CWnd* w = GetDlgItem(IDC_SET_H))
        w->EnableWindow(ticked && m_work.SourceMode() == 0 ? TRUE : FALSE);
    for (int id : {int(IDC_REGISTER), int(IDC_ARROW)})
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(ticked ? TRUE : FALSE);
}

// Asks for a repaint without erasing; OnPaint covers the graph area with its own background first.
void CCalcReverseDlg::SetGraphDirty() { Invalidate(FALSE); }

void CCalcReverseDlg::OnSheetCheck(long row, bool on)
{
    if (m_bBusy)
        return;
    const int i = int(row) - 1;
    if (i < 0 || i >= int(m_work.Cases().size()))
        return;
    // m_work may refuse the tick. Refilling the sheet then puts the checkbox back to the accepted
    // state, and if the assumed factor is what is missing, the cursor goes to the cell where it is
    // entered.
    if (!m_work.Tick(i, on)) {
        const bool noFs = !(m_work.Cases()[size_t(i)]->m_assumedFs > 0);
        FillSheet();
        if (noFs)
            m_sheet.SetActiveCell(3, row);
        return;
    }
    FillSheet();
    ShowValues();
    ShowJudgement();
    ShowBackState();
    UpdateButtons();
    SetGraphDirty();
}

// Hands an edited cell to m_work. The side and the assumed factor feed the back-calculation, so
// after them the values, the judgement, the buttons and the graph are refreshed.
void CCalcReverseDlg::OnSheetChange(long col, long row)
{
    if (m_bBusy)
        return;
    const int i = int(row) - 1;
    if (i < 0 || i >= int(m_work.Cases().size()))
        return;
    if (col == 2) {
        const SpreadCell* cell = m_sheet.CellAt(2, row);
        // A missing cell or an empty selection counts as side 0, Fs≦.
        m_work.SetSide(i, cell && cell->comboSel == 1 ? 1 : 0);
    } else if (col == 3) {
        m_work.SetAssumedFs(i, arn::GetText(&m_sheet, 3, row));
        FillSheet();
    } else if (col == 5 || col == 8) {
        // Columns 5 and 8 map to states 0 and 1. A planned factor changes only what the sheet
        // shows, hence the return before the other refreshes.
        m_work.SetPlannedFs(i, col == 8 ? 1 : 0, arn::GetText(&m_sheet, col, row));
        FillSheet();
        return;
    } else {
        return;
    }
    ShowValues();
    ShowJudgement();
    UpdateButtons();
    SetGraphDirty();
}

void CCalcReverseDlg::OnSourceMode(int mode)
{
    CheckRadioButton(IDC_ONE, IDC_SEVERAL, mode == 1 ? IDC_SEVERAL : IDC_ONE);
    // The box is cleared because the crossing of two cases does not apply to a single one;
    // FillSheet also disables it in this mode.
    if (mode == 0)
        CheckDlgButton(IDC_TWO_CASE, 0);
    m_work.SetSourceMode(mode);
    FillSheet();
    ShowValues();
    if (mode == 0)
        UpdateButtons();
    ShowJudgement();
    SetGraphDirty();
}

// The sheet is refilled as well, because this option hides the side column and locks the
// calculated edits.
void CCalcReverseDlg::OnTwoCase()
{
    m_work.SetTwoCase(IsDlgButtonChecked(IDC_TWO_CASE) != 0);
    FillSheet();
    ShowValues();
    ShowJudgement();
    SetGraphDirty();
}

void CCalcReverseDlg::OnSetH()
{
    m_work.SetCFromH();
    ShowValues();
    ShowJudgement();
    SetGraphDirty();
}

void CCalcReverseDlg::OnEdit(int value)
{
    using Entry = void (CCalcReverseWork::*)(double);
    // Entries follow the order of kReverseEditIds, and value is used without a range check. A new
    // edit needs its entry at the same position in both tables.
    static constexpr Entry entries[CCalcReverseWork::kValues]
        = {&CCalcReverseWork::EditC, &CCalcReverseWork::EditTan, &CCalcReverseWork::EditPhi,
            &CCalcReverseWork::EditAdoptC, &CCalcReverseWork::EditAdoptTan, &CCalcReverseWork::EditAdoptPhi};
    (m_work.*entries[value])(m_edits[size_t(value)].GetValue());
    ShowValues();
    ShowJudgement();
    // The graph is given only the calculated C and tanφ, so a change to an adopted value needs no
    // repaint.
    if (value <= CCalcReverseWork::kPhi)
        SetGraphDirty();
}

// Brings the controls in line with m_work after a set was selected or registered. A listRow of 0
// means the set is not in the list, and the active row is left alone.
void CCalcReverseDlg::AfterSelect(int listRow)
{
    CheckRadioButton(IDC_ONE, IDC_SEVERAL, m_work.SourceMode() == 1 ? IDC_SEVERAL : IDC_ONE);
    CheckDlgButton(IDC_TWO_CASE, m_work.TwoCase() ? 1 : 0);
    if (listRow >= 1)
        m_list.SetActiveCell(1, listRow);
    FillSheet();
    ShowValues();
    ShowJudgement();
    ShowBackState();
    UpdateButtons();
    // A set is selected: it can be applied, deleted and registered again.
    for (int id : {int(IDC_DELETE), int(IDC_SELECT_CALC), int(IDC_APPLY_ALL), int(IDC_REGISTER), int(IDC_ARROW)})
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(TRUE);
    if (CWnd* w = GetDlgItem(IDC_SET_H))
        w->EnableWindow(m_work.SourceMode() == 0 ? TRUE : FALSE);
    SetGraphDirty();
}

void CCalcReverseDlg::OnRegister()
{
    const int index = m_work.Register(GetWindowText());
    // A negative index is a refusal. If m_work names the control at fault, the focus goes there; a
    // field of 0 leaves it where it is.
    if (index < 0) {
        if (m_work.RefusedField())
            GotoDlgCtrl(GetDlgItem(m_work.RefusedField()));
        return;
    }
    ReverseMarkModified();
    FillList();
    // The set is looked up in the refreshed list, as its index is not its row. With m_listSets {0,
    // 3, 5} and index 3, the row is 1 + 1 = 2.
    const auto at = std::find(m_listSets.begin(), m_listSets.end(), index);
    AfterSelect(at == m_listSets.end() ? 0 : int(at - m_listSets.begin()) + 1);
}

// Selects the set of a row in m_work and refreshes the dialog. OnDelete calls it too, to select
// the neighbouring row.
void CCalcReverseDlg::OnListClick(long row)
{
    if (row < 1 || row > long(m_listSets.size()))
        return;
    m_work.SelectSet(m_listSets[size_t(row - 1)], true);
    AfterSelect(int(row));
}

void CCalcReverseDlg::OnApplyAll()
{
    const int index = ActiveSet();
    if (index < 0)
        return;
    // The site is marked modified only if m_work reports a change, but the sheet is refilled
    // either way.
    if (m_work.ApplyAll(index))
        ReverseMarkModified();
    FillSheet();
}

void CCalcReverseDlg::OnSelectCalc()
{
    const int index = ActiveSet();
    const arn::SCF* set = index >= 0 && m_work.Cl() ? m_work.Cl()->GetCF(index) : nullptr;
    if (!set)
        return;
    // Selective calculation draws on the cases linked to the set, so a set without links ends in a
    // message.
    if (set->m_cases.empty()) {
        MessageBoxText(CString(u"この C,φ番号に関連付けられているケースがないので計算できません。"),
            CString(u"Tarvisco"), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    CSelectCalcCaseDlg dlg;
    dlg.SetData(m_work.Cases(), index, m_work.Cl());
    if (dlg.DoModal() == IDOK) {
        m_work.ApplyTo(dlg.GetCases(), index);
        FillSheet();
    }
    ReverseMarkModified();
}

void CCalcReverseDlg::OnDelete()
{
    const long row = m_list.GetActiveRow();
    if (row < 1 || row > long(m_listSets.size()))
        return;
    const bool gone = m_work.DeleteSet(m_listSets[size_t(row - 1)]);
    ReverseMarkModified();
    // If the set was not removed, the list and the selection still hold and nothing is rebuilt.
    if (!gone)
        return;
    FillList();
    // With no set left there is no row to select, so just the sheet and the graph are refreshed.
    if (m_listSets.empty()) {
        FillSheet();
        SetGraphDirty();
        return;
    }
    // The selection stays on the same row number, which now holds the next set. After deleting row
    // 3 of 3 it falls back to min(3, 2) = 2.
    const long at = std::min(row, long(m_listSets.size()));
    m_list.SetActiveCell(1, at);
    OnListClick(at);
}

void CCalcReverseDlg::OnResults()
{
    CSaftyItiranDlg dlg;
    dlg.SetConditionList(m_work.Cl());
    dlg.m_bFromPrint = 0;
    dlg.DoModal();
    m_work.DisposeUnused();
    // The sets may differ after the results dialog and DisposeUnused, and stale indices in
    // m_listSets would point to the wrong ones.
    FillList();
}

// Gives the graph frame in the dialog's client coordinates, which both the painting and the hit
// test of the context menu use.
CRect CCalcReverseDlg::GraphRect()
{
    CRect rect;
    if (CWnd* frame = GetDlgItem(IDC_GRAPH)) {
        frame->GetWindowRect(&rect);
        ScreenToClient(&rect);
    }
    return rect;
}

void CCalcReverseDlg::OnPaint()
{
    if (!Widget()) {
        CDialog::OnPaint();
        return;
    }
    const CRect rect = GraphRect();
    CPaintDC dc(Widget());
    CBrush grey;
    grey.CreateSolidBrush(RGB(192, 192, 192));
    // Background and border come before the graph, which is drawn over them.
    dc.FillRect(&rect, &grey);
    CBrush black;
    black.CreateSolidBrush(RGB(0, 0, 0));
    dc.FrameRect(&rect, &black);
    CCFaiGraph& graph = m_work.Graph();
    // The graph is handed a pointer to this local DC, so area, mode and values are set again for
    // each paint and Draw must run before the method ends.
    graph.SetDrawArea(&dc, rect.left, rect.top, rect.right, rect.bottom, m_work.SourceMode(), m_work.TwoCase() ? 1 : 0);
    graph.SetAdoptValue(m_work.Get(CCalcReverseWork::kC), m_work.Get(CCalcReverseWork::kTan));
    graph.Draw();
}

void CCalcReverseDlg::OnContextMenu(CWnd*, CPoint screen)
{
    CPoint client = screen;
    ScreenToClient(&client);
    OnGraphContextMenu(client);
}

// Offers the crossing points of the case lines and takes the chosen one as the calculated values.
// It works only in several-case mode and inside the graph.
void CCalcReverseDlg::OnGraphContextMenu(const CPoint& client)
{
    const CRect rect = GraphRect();
    if (m_work.SourceMode() != 1 || !rect.PtInRect(client))
        return;
    CCFaiCrossPointsDlg dlg;
    // The points are written directly into the dialog's own list; with fewer than one there is
    // nothing to choose and it does not open.
    if (m_work.CrossPoints(dlg.Points()) < 1)
        return;
    // The negated comparison rejects the "no value" marker and a NaN alike, so OK without a usable
    // point changes nothing.
    if (dlg.DoModal() != IDOK || !(dlg.m_tanPhi > -1e32))
        return;
    m_work.TakeCrossing(dlg.m_c, dlg.m_tanPhi, dlg.m_phi);
    ShowValues();
    ShowJudgement();
    GotoDlgCtrl(GetDlgItem(IDC_REGISTER));
    SetGraphDirty();
}

// Gives Enter its own meaning in this dialog. Returning TRUE stops further handling, so the key
// does not press the default button from wherever the focus happens to be.
BOOL CCalcReverseDlg::PreTranslateMessage(MSG* msg)
{
    if (msg && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) {
        CWnd* focus = CWnd::GetFocus();
        const int id = focus ? focus->GetDlgCtrlID() : 0;
        for (size_t i = 0; i < m_edits.size(); ++i)
            if (id == kReverseEditIds[i]) {
                // The entry is committed before the focus moves on to the register button.
                m_edits[i].Commit();
                GotoDlgCtrl(GetDlgItem(IDC_REGISTER));
                return TRUE;
            }
        // When one of these controls has the focus, Enter acts as a click on it.
        for (int button : {1025, 1026, 1027, 1028, 1138, 1209, 1571})
            if (id == button) {
                SendMessage(WM_COMMAND, WPARAM(button), 0);
                return TRUE;
            }
        // From the remaining controls Enter just moves on to the next one, like Tab.
        NextDlgCtrl();
        return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}

void CCalcReverseDlg::OnDestroy()
{
    CDialog::OnDestroy();
    // The rounding setting is shared through CUnitFilter and outlives the dialog, so the value
    // saved in OnInitDialog is put back here.
    arn::CUnitFilter::EnableRoundValue(m_nSavedRound);
}
