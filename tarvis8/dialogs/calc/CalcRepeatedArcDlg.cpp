/*
 * Runs the circle search of one case from a dialog and keeps its grid, the result mesh and the
 * case view in step. SetData comes before the window opens: it copies the case, borrows the arc
 * case's mesh and reads the list, which OnInitDialog then sorts and shows. A run goes from OnRun
 * through the checks to RunCalculation, where Calculate puts a new mesh into the arc case and
 * rebuilds the list before the grid, texts, marks and contour follow. The shared state is m_pMesh
 * with m_list: grid row r shows the circle with mesh index m_list[r - 1], so mesh, list and rows
 * have to change together.
 */
#include "dialogs/calc/CalcRepeatedArcDlg.h"

#include "app/SiteState.h"
#include "dialogs/calc/RepeatedArcCheck.h"
#include "dialogs/calc/RepeatedArcTable.h"
#include "framework/MessageBox.h"
#include "framework/WaitCursor.h"
#include "framework/ui/WidgetPeer.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/ArcSetRadius.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arncalc/RepeatList.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Shape.h"
#include "outside/ui/arnplan/ProgressDlg.h"

#include <QAbstractButton>
#include <QPixmap>
#include <QThread>

#include <algorithm>

CCalcRepeatedArcDlg::CCalcRepeatedArcDlg()
    : CCalcRepeatedArcDlg(IDD, nullptr)
{
}

CCalcRepeatedArcDlg::CCalcRepeatedArcDlg(UINT templateId, CWnd* parent)
    : CDialog(templateId, parent)
    , m_confirmText(u"設定を有効にすると、古い計算結果を消去します。\nよろしいですか？")
{
    // The lambdas make the call when a button is pressed, not here, so a derived dialog's override
    // of the virtual OnRun or OnCrack is the one that runs although the base constructor sets the
    // handler.
    SetCommandHandler(IDC_CALC, [this] { OnRun(); });
    SetCommandHandler(IDC_STRENGTH, [this] { OnStrength(); });
    SetCommandHandler(IDC_CRACK, [this] { OnCrack(); });
    SetCommandHandler(IDC_FORMULA, [this] { OnFormula(); });
    SetCommandHandler(IDC_RANGE, [this] { OnSlideRange(); });
    SetCommandHandler(IDC_STYLE, [this] { OnStyle(); });
    SetCommandHandler(IDC_FILTER, [this] { OnFilter(); });
    SetCommandHandler(IDC_ALL_ON, [this] { SetAllDisplay(1); });
    SetCommandHandler(IDC_ALL_OFF, [this] { SetAllDisplay(0); });
    SetCommandHandler(IDC_DETAIL, [this] { OnDetail(); });
    SetCommandHandler(IDC_PRINT_ITEMS, [this] { OnPrintItems(); });
    SetCommandHandler(IDC_GRAPH, [this] { OnGraph(); });
    SetCommandHandler(IDC_REGISTER, [this] { OnRegister(); });
    SetCommandHandler(IDC_COPY, [this] { OnCopy(); });
    m_grid.OnClick = [this](long col, long row) { OnListClick(col, row); };
    m_grid.OnButtonClicked = [this](long col, long row, short state) { OnListCheck(col, row, state); };
    // The column arguments are dropped: the view's highlight depends on the row alone.
    m_grid.OnLeaveCell = [this](long, long row, long, long newRow, BOOL&) { OnListLeaveRow(row, newRow); };
}

CCalcRepeatedArcDlg::~CCalcRepeatedArcDlg()
{
    // The body of a destructor runs before the members are released, so the working copy and the
    // hold on the arc case still exist during this call.
    ReturnRepeatedArcCase(m_pRepeat, m_work.get(), m_pCase, m_pCl, m_pArcCase);
}

// Binds the dialog to a case and may be called again for another. The arc case, condition list,
// repeat list and view are borrowed and have to outlive their use here; only the case is copied.
arn::CCase* CCalcRepeatedArcDlg::SetData(arn::CCase* c, arn::CConditionList* cl, arn::CArcCase* arcCase,
    arn::CRepeatList* repeat, CDC* dc, arn::ViewInf* view, CWnd* owner)
{
    // The previous case is handed back first, while the members still describe it; after the
    // assignments below the old working copy would be gone. On a first call these pointers are
    // still null.
    ReturnRepeatedArcCase(m_pRepeat, m_work.get(), m_pCase, m_pCl, m_pArcCase);
    m_pCase = c;
    m_work = c ? std::make_unique<arn::CCase>(*c) : nullptr;
    m_pArcCase = arcCase;
    // The new hold is made before the assignment releases the old one, so setting the same arc
    // case again leaves no moment without a hold.
    m_hold = std::make_unique<arn::CArcCaseHold>(arcCase);
    // The key is used in place, not copied: what is written through m_pKey changes the arc case's
    // own settings.
    m_pKey = arcCase ? &arcCase->GetKey() : nullptr;
    if (m_pKey) {
        m_pKey->m_bGyaku = arcCase->m_bGyaku;
        m_pKey->ParameterCleaning(0, -1);
    }
    m_pCl = cl;
    m_pRepeat = repeat;
    m_pDC = dc;
    m_pViewInf = view;
    m_pOwner = owner;
    if (arcCase && repeat)
        arcCase->SetCurRepsetID(repeat->GetActiveIndex());
    m_pMesh = arcCase ? arcCase->GetResultMesh() : nullptr;
    m_list.clear();
    if (arcCase)
        arcCase->SerialResult(m_list);
    // A 0-based place in the list, not a mesh index: OnInitDialog turns 4 into grid row 5. Without
    // a mesh the earlier value stays, 0 at first.
    if (m_pMesh)
        m_nInitSelect = m_pMesh->GetSelectIndex();
    // The dialog still owns the copy: the pointer returned is valid until the next SetData or the
    // end of the dialog.
    return m_work.get();
}

// The input is checked on the working copy, which is also what Calculate hands to the search, so
// settings changed in the dialog count.
int CCalcRepeatedArcDlg::CheckCalcData()
{
    return CheckRepeatedArcInput(m_pCl, m_work.get(), m_pArcCase, m_pRepeat) ? 1 : 0;
}

// The search fills a local mesh, and the arc case receives it only when it is complete. Up to that
// point a return leaves the old mesh, list and rows untouched.
bool CCalcRepeatedArcDlg::Calculate()
{
    arn::CArcSetRadius* set = m_pRepeat ? m_pRepeat->GetActiveArcset(m_pArcCase) : nullptr;
    if (!set || !m_work || !m_pCl || !m_pArcCase)
        return false;
    set->SetDataPtr(m_work.get(), m_pCl, m_pArcCase, m_pRepeat);
    std::unique_ptr<arn::CRepMesh> mesh;
    m_bStopped = false;
    {
        // A search of many circles takes a while: the windows keep painting
        // and the user may stop it, which keeps the case as it was. Nothing
        // the search reads can be changed meanwhile.
        arn::CProgressDlg progress;
        progress.Show(set->GetCircleCount(), CString(u"繰り返し円弧を計算しています..."));
        // The earlier enabled state is remembered and put back, rather than simply enabling the
        // window, so a window that was disabled before the search stays so.
        const BOOL enabled = IsWindowEnabled();
        EnableWindow(FALSE);
        // At least one thread is asked for whatever Qt reports. The callback gets the total done
        // so far while AddPos takes a step: with the bar at 100 and done at 120 it adds 20. It
        // gives true as long as AddPos returns 0.
        mesh = set->Calculate(std::max(1, QThread::idealThreadCount()), {},
            [&](int done, int) { return progress.AddPos(done - progress.GetPos()) == 0; });
        EnableWindow(enabled);
        // Stopped means cancelled and no mesh. A null mesh without a cancel is a failure, and a
        // cancel that comes after the mesh is complete does not discard it.
        m_bStopped = !mesh && progress.IsCancelled();
        progress.Close();
    }
    if (!mesh)
        return false;
    // The list's rows are made from the circles they show: none of the
    // circles about to go may be shown any more.
    m_grid.SetMaxRows(0);
    ReportCirclesBelowBottom(*mesh);
    const int state = m_pArcCase->GetKey().State();
    // The least circle is looked up while the local pointer still owns the mesh; the move below
    // leaves that pointer null.
    const int least = mesh->GetMinIndex(state);
    m_minFs = least >= 0 ? mesh->GetAt(least)->fs[state] : -9e32;
    m_pArcCase->SetResultMesh(std::move(mesh));
    m_pMesh = m_pArcCase->GetResultMesh();
    // The indexes belong to one mesh, so the old list means nothing for the new one and is read
    // again after the exchange.
    m_list.clear();
    m_pArcCase->SerialResult(m_list);
    if (m_pMesh && !m_list.empty()) {
        CWaitCursor wait;
        SortList(m_pKey->GetQuake() == 2 ? arn::CRepMesh::kByFsQ : arn::CRepMesh::kByFs, false);
    }
    // The circles searched are kept with the site.
    SetGenbaModified(TRUE);
    // False is also possible with a new mesh in place, when no circle has a least Fs in this
    // state. The mesh, list and modified flag have changed even so.
    return least >= 0;
}

// Reorders m_list but not the rows on screen: a caller has to run FillList afterwards, or row and
// circle no longer match.
void CCalcRepeatedArcDlg::SortList(int key, bool direction)
{
    if (m_pMesh)
        m_pMesh->SortSerial(m_list, key, direction);
}

int CCalcRepeatedArcDlg::CurrentIndex() const
{
    const long row = m_grid.GetActiveRow();
    // Grid rows count from 1 and the list from 0: with 12 circles, row 1 gives 0, row 12 gives 11,
    // and the header or row 13 gives -1.
    return row >= 1 && row <= long(m_list.size()) ? int(row - 1) : -1;
}

void CCalcRepeatedArcDlg::InvalidateView()
{
    if (m_pOwner)
        m_pOwner->Invalidate();
}

void CCalcRepeatedArcDlg::SelectForView(int index)
{
    if (!m_pMesh)
        return;
    const bool listed = index >= 0 && index < int(m_list.size());
    // The mesh gets both the place in the list and the circle's own index. With the list 7, 2, 9,
    // index 1 passes (1, 2); index 3 is outside the list and passes (3, -1), so no circle is
    // named.
    m_pMesh->SetSelected(index, listed ? m_list[size_t(index)] : -1);
    InvalidateView();
}

void CCalcRepeatedArcDlg::OnRun()
{
    // The second check runs only when the first has passed, so a refused input does not lead to
    // its message as well.
    if (CheckCalcData() != 1 || ReportAbnormalGammaW())
        return;
    RunCalculation();
}

void CCalcRepeatedArcDlg::RunCalculation()
{
    // The dialog and the main window stay drawn under the progress window,
    // which alone takes input while the search runs.
    if (CWnd* main = AfxGetMainWnd()) {
        main->UpdateWindow();
        main->Invalidate();
    }
    // The return value is not used here: m_bStopped alone decides whether the display is rebuilt,
    // because false does not tell a stop from a mesh without a least Fs.
    Calculate();
    if (m_bStopped) {
        // A stopped search leaves the circles and the list as they were.
        EndSizing();
        return;
    }
    m_bResultChanged = true;
    UpdateControlState();
    m_grid.SetActiveCell(1, 1);
    SelectForView(0);
    InvalidateView();
    EndSizing();
    // The layout is made for the new number of circles first, and FillList then writes into those
    // rows.
    LayoutList();
    FillList();
    m_strFilter = CRepeatedArcTable::FilterText(*m_pArcCase, m_pMesh != nullptr, int(m_list.size()));
    SelectForView(0);
    UpdateTexts();
    // Last, because it can set new display marks and fill the list again, and the contour is drawn
    // from the finished mesh.
    UpdateTypical();
}

void CCalcRepeatedArcDlg::LayoutList()
{
    const int quake = m_pKey ? m_pKey->GetQuake() : 0;
    CRepeatedArcTable::Layout(m_grid, int(m_list.size()), quake, m_bSIUnit != 0);
}

void CCalcRepeatedArcDlg::FillList()
{
    // While the cells are written, OnListCheck ignores what the grid reports; otherwise a check
    // box being filled could pass for a click by the user and change a circle's mark.
    m_bListReady = false;
    const int quake = m_pKey ? m_pKey->GetQuake() : 0;
    CRepeatedArcTable::Fill(m_grid, CRepeatedArcTable::Points(m_pMesh, m_list), quake);
    m_bListReady = true;
}

// In the two drawing modes tested here the marks are chosen anew from the key, which replaces
// marks set by hand. In other modes the marks stay, and only the contour is made again.
void CCalcRepeatedArcDlg::UpdateTypical()
{
    if (m_pKey
        && (m_pKey->m_nDrawMode == arn::CRepeateKey::kDrawLeast
            || m_pKey->m_nDrawMode == arn::CRepeateKey::kDrawBelowLimit)) {
        if (m_pMesh) {
            m_pMesh->MovTypicalFromResarray(*m_pKey);
            // The check boxes show the marks just set.
            FillList();
        }
        // The child repeat sets of this library keep their keys, not meshes
        // of their own: there are no circles of theirs to mark.
    }
    MakeContour();
    SetGenbaModified(TRUE);
    InvalidateView();
}

void CCalcRepeatedArcDlg::MakeContour()
{
    // A kPass2 set gets no contour, and the return also skips the repaint below; a caller that
    // needs one asks for it itself, as UpdateTypical does.
    const arn::CArcSetRadius* set = m_pRepeat ? m_pRepeat->GetActiveArcset(m_pArcCase) : nullptr;
    if (set && set->WhatKind() == arn::CArcSetRadius::kPass2)
        return;
    if (m_pMesh && m_pKey) {
        // The direction of the slope has to be set before CreateContour uses the mesh. It counts
        // as false when the working case or the condition list is absent.
        m_pMesh->SetContourRightup(m_work && m_pCl && m_work->IsRightUpper(*m_pCl));
        m_pMesh->CreateContour(*m_pKey);
    }
    InvalidateView();
}

void CCalcRepeatedArcDlg::UpdateTexts()
{
    SetDlgItemText(IDC_FORMULA_TEXT, m_strFormula);
    SetDlgItemText(IDC_CRACK_TEXT, m_strCrack);
    SetDlgItemText(IDC_STRENGTH_TEXT, m_strStrength);
    SetDlgItemText(IDC_RANGE_TEXT, m_strRange);
    SetDlgItemText(IDC_FILTER_TEXT, m_strFilter);
    SetDlgItemText(IDC_QUAKE_TEXT, m_strQuake);
}

CString CCalcRepeatedArcDlg::CrackSummary() const
{
    return m_pArcCase ? CRepeatedArcTable::CrackText(*m_pArcCase) : CString();
}

// Fills the strings but not the controls; UpdateTexts has to follow. The filter text is not among
// them, since it depends on the number of circles listed and is set by the callers.
void CCalcRepeatedArcDlg::RebuildSettingTexts()
{
    if (m_pKey) {
        m_strFormula = CRepeatedArcTable::FormulaText(*m_pKey, m_work.get());
        m_strQuake = CRepeatedArcTable::QuakeText(*m_pKey, m_work.get());
        m_strRange = m_pKey->GetHyoujiRangeXY();
    }
    m_strCrack = CrackSummary();
    if (m_pArcCase)
        m_strStrength = CRepeatedArcTable::StrengthText(m_pArcCase->GetStrengthType(), m_pCl);
}

void CCalcRepeatedArcDlg::ShowResult()
{
    RebuildSettingTexts();
    if (m_pArcCase) {
        m_strFilter = CRepeatedArcTable::FilterText(*m_pArcCase, m_pMesh != nullptr, int(m_list.size()));
    }
    UpdateControlState();
    UpdateTexts();
}

void CCalcRepeatedArcDlg::UpdateControlState()
{
    const CRepeatedArcState state = CRepeatedArcTable::StateOf(m_pMesh != nullptr, int(m_list.size()));
    const auto show = [this](int id, bool on) {
        // The lookup may find nothing, for example the graph button in a dialog whose HasGraph is
        // false, and such a control is skipped.
        if (CWnd* w = GetDlgItem(id))
            w->ShowWindow(on ? SW_SHOW : SW_HIDE);
    };
    const auto enable = [this](int id, bool on) {
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(on ? TRUE : FALSE);
    };
    show(IDC_LIST, state.listShown);
    show(IDC_HINT1, state.hintsShown);
    show(IDC_HINT2, state.hintsShown);
    // LayoutDialog creates these three hidden, so they have to be shown here even when there is no
    // result yet.
    for (int id : {int(IDC_FILTER), int(IDC_STYLE), int(IDC_FILTER_TEXT)})
        show(id, true);
    for (int id : {int(IDC_CURSOR_NOTE), int(IDC_SHOW_LABEL), int(IDC_ALL_ON), int(IDC_ALL_OFF)})
        show(id, state.rowControlsShown);
    for (int id : {int(IDC_PRINT_ITEMS), int(IDC_REGISTER), int(IDC_DETAIL), int(IDC_GRAPH), int(IDC_COPY),
             int(IDC_CURSOR_NOTE), int(IDC_SHOW_LABEL), int(IDC_ALL_ON), int(IDC_ALL_OFF)})
        enable(id, state.rowButtonsEnabled);
    if (!state.listShown)
        SetDlgItemText(IDC_FILTER_TEXT, m_strFilter);
}

void CCalcRepeatedArcDlg::ClearResult()
{
    if (m_pArcCase)
        m_pArcCase->ClearOldResult();
    // The mesh belongs to the arc case, so the borrowed pointer goes with the result. With it
    // null, SelectForView, SetAllDisplay and OnListCheck return at once, and the empty list makes
    // CurrentIndex give -1.
    m_pMesh = nullptr;
    m_list.clear();
    m_bResultChanged = true;
    // The counts above the list follow it.
    RebuildSettingTexts();
    if (m_pArcCase)
        m_strFilter = CRepeatedArcTable::FilterText(*m_pArcCase, false, 0);
    UpdateTexts();
    m_grid.SetMaxRows(0);
    UpdateControlState();
    SetGenbaModified(TRUE);
    InvalidateView();
}

void CCalcRepeatedArcDlg::OnListClick(long col, long row)
{
    // A header click sorts by that column, while a click on a circle's row does something only in
    // column 1, the check box.
    if (row == SS_HEADER && col >= 1 && col <= kColumns) {
        SortByHeader(int(col), HeaderActiveCol(int(col)));
        return;
    }
    if (col != 1 || row < 1 || row > long(m_list.size()))
        return;
    // The check boxes of the locked list toggle here, and tell the toggle
    // as the grid tells one.
    m_grid.SetBlockMode(FALSE);
    // The text calls work on the grid's current cell, so column and row are set first. A cell
    // holding "1" is rewritten as "0" and passed on as state 0, which clears the circle's mark.
    m_grid.SetCol(1);
    m_grid.SetRow(row);
    const bool on = m_grid.GetText() == CString(u"1");
    m_grid.SetText(CString(on ? u"0" : u"1"));
    OnListCheck(1, row, short(on ? 0 : 1));
}

void CCalcRepeatedArcDlg::OnListCheck(long col, long row, short state)
{
    // Reports during FillList, from other columns or from rows outside the list are dropped before
    // the row is used as an index. Row 2 of the list 7, 2, 9 reaches mesh circle 2 through
    // m_list[1].
    if (!m_bListReady || col != 1 || row < 1 || row > long(m_list.size()) || !m_pMesh)
        return;
    if (arn::CRepMeshPoint* p = m_pMesh->GetAt(m_list[size_t(row - 1)]))
        p->disp = state ? 1 : 0;
    InvalidateView();
}

void CCalcRepeatedArcDlg::OnListLeaveRow(long row, long newRow)
{
    // A move between columns of one row keeps the same circle, so it costs no repaint of the view.
    if (newRow != row)
        SelectForView(int(newRow - 1));
}

void CCalcRepeatedArcDlg::SortByHeader(int col, int activeCol)
{
    m_nSortCol = col;
    // The flag is turned before the sort: starting from false, the first click on a header sorts
    // with true and the second with false. Each column has its own flag, and as columns count from
    // 1, slot 0 of the array is not used.
    m_bDirection[size_t(col)] = !m_bDirection[size_t(col)];
    const int current = CurrentIndex();
    // The circle is remembered by its mesh index because its row changes with the sort. If row 3
    // of 7, 2, 9 is active and the order becomes 9, 2, 7, circle 9 is found again at row 1 and
    // stays the active one.
    const int kept = current >= 0 ? m_list[size_t(current)] : -1;
    {
        CWaitCursor wait;
        SortList(CRepeatedArcTable::SortKey(col), m_bDirection[size_t(col)]);
    }
    FillList();
    if (kept < 0)
        return;
    const auto at = std::find(m_list.begin(), m_list.end(), kept);
    if (at == m_list.end())
        return;
    const long row = long(at - m_list.begin()) + 1;
    m_grid.SetRow(row);
    m_grid.SetActiveCell(activeCol, row);
    SelectForView(int(row - 1));
}

// Only the circles in the list are switched; those the filter leaves out keep their marks. The
// rows keep their order, so telling the grid that its cells changed is enough and no refill is
// needed.
void CCalcRepeatedArcDlg::SetAllDisplay(int on)
{
    if (!m_pMesh)
        return;
    // The display column shows the circles' marks.
    for (int index : m_list)
        if (arn::CRepMeshPoint* p = m_pMesh->GetAt(index))
            p->disp = on ? 1 : 0;
    m_grid.CellsChanged();
    InvalidateView();
}

CString CCalcRepeatedArcDlg::CrackButtonText() const { return CString(u"亀裂の設定"); }

CString CCalcRepeatedArcDlg::StyleButtonText() const { return CString(u"作図の設定"); }

// Positions are in dialog units. What lies below the states' row is shifted by kQuakeRow, so a
// change of that height moves the result group and the buttons together.
void CCalcRepeatedArcDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"繰り返し円弧計算"));
    t.SetSize(470, 325 + kQuakeRow);
    t.Add(IDC_CASE_GRID, ControlKind::Grid, CString(), 0, 7, 7, 370, 26);
    t.Add(IDC_STRENGTH, ControlKind::PushButton, CString(u"すべり面強度"), WS_TABSTOP, 7, 38, 70, 14);
    t.Add(IDC_STRENGTH_TEXT, ControlKind::Static, CString(), SS_LEFT, 82, 41, 290, 10);
    t.Add(IDC_CRACK, ControlKind::PushButton, CrackButtonText(), WS_TABSTOP, 7, 55, 70, 14);
    t.Add(IDC_CRACK_TEXT, ControlKind::Static, CString(), SS_LEFT, 82, 58, 290, 10);
    t.Add(IDC_FORMULA, ControlKind::PushButton, CString(u"計算式の選択"), WS_TABSTOP, 7, 72, 70, 14);
    t.Add(IDC_FORMULA_TEXT, ControlKind::Static, CString(), SS_LEFT, 82, 75, 290, 10);
    t.Add(IDC_RANGE, ControlKind::PushButton, CString(u"円弧の制限範囲"), WS_TABSTOP, 7, 89, 70, 14);
    t.Add(IDC_RANGE_TEXT, ControlKind::Static, CString(), SS_LEFT, 82, 92, 290, 10);
    // Which states the circles are computed in: set with the formula.
    t.Add(IDC_QUAKE_LABEL, ControlKind::Static, CString(u"計算する状態"), SS_LEFT, 9, 107, 70, 10);
    t.Add(IDC_QUAKE_TEXT, ControlKind::Static, CString(), SS_LEFT, 82, 107, 376, 10);
    t.Add(IDC_CALC, ControlKind::PushButton, CString(u"計算開始"), WS_TABSTOP, 390, 38, 73, 30);
    t.Add(IDC_RESULT_GROUP, ControlKind::GroupBox, CString(u"計算結果表示"), 0, 7, 108 + kQuakeRow, 456, 190);
    // The filter, style and display controls start hidden, and UpdateControlState decides when
    // they appear.
    t.Add(IDC_FILTER, ControlKind::PushButton, CString(u"結果表示条件"), WS_TABSTOP, 13, 120 + kQuakeRow, 66, 14)
        ->hide();
    t.Add(IDC_FILTER_TEXT, ControlKind::Static, CString(), SS_LEFT, 84, 119 + kQuakeRow, 290, 19)->hide();
    t.Add(IDC_STYLE, ControlKind::PushButton, StyleButtonText(), WS_TABSTOP, 391, 120 + kQuakeRow, 66, 14)->hide();
    t.Add(IDC_LIST, ControlKind::Grid, CString(), WS_TABSTOP, 13, 141 + kQuakeRow, 444, 130);
    t.Add(IDC_HINT1, ControlKind::Static, CString(u"上記のボタンを使って、条件を設定してから"), SS_CENTER, 60,
        190 + kQuakeRow, 350, 10);
    t.Add(IDC_HINT2, ControlKind::Static, CString(u"[計算開始]ボタンを押してください。"), SS_CENTER, 60,
        204 + kQuakeRow, 350, 10);
    t.Add(IDC_SHOW_LABEL, ControlKind::Static, CString(u"表示 ："), SS_LEFT, 13, 278 + kQuakeRow, 26, 10)->hide();
    t.Add(IDC_ALL_ON, ControlKind::PushButton, CString(u"全ON"), WS_TABSTOP, 40, 276 + kQuakeRow, 36, 13)->hide();
    t.Add(IDC_ALL_OFF, ControlKind::PushButton, CString(u"全OFF"), WS_TABSTOP, 80, 276 + kQuakeRow, 36, 13)->hide();
    t.Add(IDC_CURSOR_NOTE, ControlKind::Static, CString(u"※カーソル行が印刷の対象になります。"), SS_LEFT, 125,
        278 + kQuakeRow, 180, 10);
    if (auto* copy = qobject_cast<QAbstractButton*>(
            t.Add(IDC_COPY, ControlKind::PushButton, CString(), WS_TABSTOP, 441, 275 + kQuakeRow, 16, 16)))
        copy->setIcon(QPixmap(QStringLiteral(":/tarvis8/355.png")));
    // With the base values the buttons start at 304 + 14 = 318 and end at 332, which leaves 7
    // units to the dialog's height of 339. A derived dialog that moves the row has to fit its own
    // height.
    const int y = ButtonRow();
    t.Add(IDC_DETAIL, ControlKind::PushButton, CString(u"詳細情報"), WS_TABSTOP, 7, y, 60, 14);
    t.Add(IDC_PRINT_ITEMS, ControlKind::PushButton, CString(u"印刷"), WS_TABSTOP, 71, y, 60, 14);
    if (HasGraph())
        t.Add(IDC_GRAPH, ControlKind::PushButton, CString(u"グラフ"), WS_TABSTOP, 135, y, 60, 14);
    // Without a graph button the register button takes its place at 135, so the row has no gap.
    t.Add(
        IDC_REGISTER, ControlKind::PushButton, CString(u"すべり面登録"), WS_TABSTOP, HasGraph() ? 199 : 135, y, 64, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"閉じる"), WS_TABSTOP, 413, y, 50, 14);
}

void CCalcRepeatedArcDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_CASE_GRID, m_caseGrid);
    DDX_Control(dx, IDC_LIST, m_grid);
}

BOOL CCalcRepeatedArcDlg::OnInitDialog()
{
    // As in MFC, the base call runs DoDataExchange, which ties the two grid members to their
    // controls; the grids are therefore used only after it.
    CDialog::OnInitDialog();
    if (m_pRepeat)
        m_pRepeat->SetShowResult(true);
    m_toolTip.Create(this);
    if (CWnd* copy = GetDlgItem(IDC_COPY))
        m_toolTip.AddTool(copy, CString(u"データをクリップボードにコピー"));
    CRect window;
    GetWindowRect(&window);
    m_resize.RemoveAll();
    // The size as first laid out becomes the base for resizing, so it is read before the controls
    // are added.
    m_resize.SetBaseRect(
        window.left, window.top, window.right, window.bottom, window.Width(), window.Height(), 1999, 1999);
    // The flags say whether a control moves and whether it grows with the window, horizontally and
    // vertically. The list and its group grow both ways, while the buttons below them move down. A
    // missing control is left out.
    const auto add = [this](int id, bool moveX, bool moveY, bool growX, bool growY) {
        if (CWnd* w = GetDlgItem(id))
            m_resize.AddCtrl(this, w, moveX, moveY, growX, growY, true);
    };
    add(IDC_RESULT_GROUP, false, false, true, true);
    add(IDC_LIST, false, false, true, true);
    add(IDC_FILTER_TEXT, false, false, true, false);
    add(IDC_STYLE, true, false, false, false);
    for (int id : {int(IDC_SHOW_LABEL), int(IDC_ALL_ON), int(IDC_ALL_OFF), int(IDC_CURSOR_NOTE), int(IDC_DETAIL),
             int(IDC_PRINT_ITEMS), int(IDC_GRAPH), int(IDC_REGISTER), int(IDC_COPY)})
        add(id, false, true, false, false);
    add(IDCANCEL, true, true, false, false);
    // Size messages can arrive while the window is still being created; until this is set,
    // OnSizing and OnGetMinMaxInfo leave m_resize alone.
    m_bResizeReady = true;

    // A designated strength without its C or φ cannot be computed.
    if (m_pArcCase && m_pCl) {
        // This comes before ShowResult, so the strength text built there already shows the type as
        // corrected.
        const int type = m_pArcCase->GetStrengthType();
        if ((type == 4 || type == 5) && m_pArcCase->FixStrengthType(*m_pCl))
            AfxMessageBox(CString(u"すべり面強度設定を「地層値」にしました。"), MB_OK);
    }
    m_list.clear();
    if (m_pArcCase)
        m_pArcCase->SerialResult(m_list);
    // Sorting comes before LayoutList and FillList, so the rows are written once, in their final
    // order.
    if (m_pMesh && m_pKey)
        SortList(m_pKey->GetQuake() == 2 ? arn::CRepMesh::kByFsQ : arn::CRepMesh::kByFs, false);
    LayoutList();
    FillList();

    m_caseGrid.SetMaxCols(3);
    m_caseGrid.SetMaxRows(1);
    m_caseGrid.SetProtect(TRUE);
    const char16_t* const heads[3] = {u"ケース", u"地形", u"水位"};
    CString cells[3];
    if (m_work && m_pCl) {
        cells[0] = m_work->GetCaseName();
        if (const arn::CShape* terrain = m_work->GetActiveShape(0, *m_pCl))
            cells[1] = terrain->GetName();
        // A case without a water level shows "-", whereas a missing terrain leaves its cell empty.
        const arn::CShape* water = m_work->GetActiveShape(2, *m_pCl);
        cells[2] = water ? water->GetName() : CString(u"-");
    }
    for (int col = 1; col <= 3; ++col) {
        m_caseGrid.SetCol(col);
        m_caseGrid.SetRow(SS_HEADER);
        m_caseGrid.SetText(CString(heads[col - 1]));
        m_caseGrid.SetRow(1);
        m_caseGrid.SetText(cells[col - 1]);
        m_caseGrid.SetLock(TRUE);
    }
    m_caseGrid.SetColWidth(1, 20);
    m_caseGrid.SetColWidth(2, 20);
    m_caseGrid.SetColWidth(3, 20);

    ShowResult();
    SelectForView(m_nInitSelect);
    // The stored place may lie outside the list, for example when the list is empty; the active
    // cell is then left as it is.
    if (m_nInitSelect >= 0 && m_nInitSelect < int(m_list.size())) {
        m_grid.SetRow(m_nInitSelect + 1);
        m_grid.SetActiveCell(1, m_nInitSelect + 1);
    }
    // MakeContour is called rather than UpdateTypical, so opening the dialog neither replaces the
    // circles' marks nor marks the site as modified.
    MakeContour();
    UpdateTexts();
    return TRUE;
}

// Ends what OnInitDialog began: the repeat list is told that the result is no longer shown, after
// the window's own clean-up.
void CCalcRepeatedArcDlg::OnDestroy()
{
    if (m_pKey)
        m_pKey->ParameterKeeping(0);
    CDialog::OnDestroy();
    if (m_pRepeat)
        m_pRepeat->SetShowResult(false);
}

void CCalcRepeatedArcDlg::OnSizing(UINT edge, CRect* rect)
{
    if (m_bResizeReady && rect) {
        // Redrawing is switched off at the first message of a drag and not again at the later
        // ones; EndSizing switches it back on.
        if (!m_bSizing) {
            // One repaint of the list at the end of the drag.
            m_grid.SetReDraw(FALSE);
            m_bSizing = true;
        }
        m_resize.Resize(*rect);
    }
    CDialog::OnSizing(edge, rect);
}

// Does nothing unless a drag is under way, so it can be called at any time. RunCalculation calls
// it too, to be sure the list can draw again.
void CCalcRepeatedArcDlg::EndSizing()
{
    if (!m_bSizing)
        return;
    m_grid.SetReDraw(TRUE);
    m_grid.Refresh();
    if (!m_pMesh)
        if (CWnd* list = GetDlgItem(IDC_LIST))
            list->ShowWindow(SW_HIDE);
    Invalidate();
    m_bSizing = false;
}

void CCalcRepeatedArcDlg::OnCaptureChanged(CWnd* wnd)
{
    // Windows holds the mouse capture while a border is dragged, so its loss marks the end of the
    // drag, including one that was broken off.
    EndSizing();
    CDialog::OnCaptureChanged(wnd);
}

void CCalcRepeatedArcDlg::OnGetMinMaxInfo(MINMAXINFO* info)
{
    if (!m_bResizeReady || !info) {
        CDialog::OnGetMinMaxInfo(info);
        return;
    }
    info->ptMinTrackSize = m_resize.GetMinTrackSize();
    info->ptMaxTrackSize = m_resize.GetMaxTrackSize();
}

BOOL CCalcRepeatedArcDlg::PreTranslateMessage(MSG* msg)
{
    // The tool tip only sees mouse moves, and the message still goes on to the base class, so the
    // controls receive it as usual.
    if (msg && msg->message == WM_MOUSEMOVE)
        m_toolTip.RelayEvent(msg);
    return CDialog::PreTranslateMessage(msg);
}

// Gives the label alone; no value is converted here, so the forces shown beside it must already be
// in the unit of the flag.
const char16_t* CCalcRepeatedArcDlg::ForceUnit() const { return m_bSIUnit ? u"kN/m" : u"tf/m"; }

const char16_t* CCalcRepeatedArcDlg::StressUnit() const { return m_bSIUnit ? u"kN/m2" : u"tf/m2"; }
