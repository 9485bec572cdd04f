/*
 * Shows the saved calculation results in a grid and starts what can be done with them: deleting,
 * sorting, copying, reports and cross-section drawings. Opening the dialog first moves pending
 * results into the saved array, and FillList then rebuilds the grid from that array. Grid row r is
 * saved result r - 1, so each change of the array is followed by FillList. The active row also
 * decides which print items are enabled and which result is written to the result file. Print
 * choices live in m_items while the dialog is open and are stored on a report or on closing.
 */
#include "dialogs/result/SaftyItiranDlg.h"

#include "app/ARNwinApp.h"
#include "app/SiteState.h"
#include "cad/SaftyDanmenCad2Dlg.h"
#include "dialogs/input/SelectBunkenDlg.h"
#include "dialogs/result/CalcResults.h"
#include "dialogs/result/CalcSafetyRateDlg.h"
#include "dialogs/result/SaftyDanmenDlg.h"
#include "dialogs/result/SaftyItiranTable.h"
#include "frame/CaseState.h"
#include "frame/MainFrame.h"
#include "framework/MessageBox.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arncalc/CalcResArray.h"
#include "outside/arncalc/SaftyDanmen.h"
#include "outside/arninput/CadSetting.h"
#include "outside/arncalc/ClipboardText.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/ui/arninput/GridCell.h"
#include "view/ARNwinView.h"

#include <QAbstractButton>
#include <QPixmap>

// The position in this array is the item's index in m_items and in the stored print items, so
// reordering it would attach saved choices to other boxes. The last one, index 11, is the
// case-name box, which several loops leave out.
const std::array<int, 12> CSaftyItiranDlg::kPrintItemIds
    = {1218, 1326, 1220, 1226, 1228, 1221, 1222, 1223, 1219, 1224, 1225, 1229};

namespace {

// Null without an application or a main frame; the callers test the result before sending to it.
CARNwinView* SaftyItiranActiveView()
{
    CARNwinApp* app = GetARNwinApp();
    return app && app->GetMainFrame() ? app->GetMainFrame()->GetActiveCaseView() : nullptr;
}

} // namespace

CSaftyItiranDlg::CSaftyItiranDlg(CWnd* parent)
    : CDialog(IDD, parent)
{
    SetCommandHandler(IDC_COPY, [this] { OnCopy(); });
    SetCommandHandler(IDC_TAISAKU, [] {});
    SetCommandHandler(IDC_DETAIL, [this] { OnDetail(); });
    SetCommandHandler(IDC_SORT, [this] { OnSort(); });
    SetCommandHandler(IDC_DELETE, [this] { OnDelete(); });
    SetCommandHandler(IDC_DELETE_ALL, [this] { OnDeleteAll(); });
    SetCommandHandler(IDC_BUNKEN, [this] {
        CSelectBunkenDlg dlg(this);
        dlg.DoModal();
    });
    SetCommandHandler(IDC_ALL_ON, [this] { SetAllItems(1); });
    SetCommandHandler(IDC_ALL_OFF, [this] { SetAllItems(0); });
    SetCommandHandler(IDC_PRINT, [this] { OnPrint(); });
    SetCommandHandler(IDC_WORD, [this] { OnWordOut(); });
    SetCommandHandler(IDC_INPUT_DATA, [this] { OnInputData(); });
    SetCommandHandler(IDC_DANMEN_ONE, [this] { OnDanmenOne(); });
    SetCommandHandler(IDC_DANMEN_FLOW, [this] { OnDanmenFlow(); });
}

CSaftyItiranDlg::~CSaftyItiranDlg() = default;

void CSaftyItiranDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"計算結果一覧と印刷"));
    t.SetSize(524, 290);
    t.Add(IDC_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 7, 7, 370, 206);
    t.Add(IDC_LABEL, ControlKind::Static, CString(u"最新の計算結果は青色で表示されています"), SS_LEFT, 7, 217, 200, 10);
    if (auto* copy = qobject_cast<QAbstractButton*>(
            t.Add(IDC_COPY, ControlKind::PushButton, CString(), WS_TABSTOP, 361, 215, 16, 16)))
        copy->setIcon(QPixmap(QStringLiteral(":/tarvis8/355.png")));
    t.Add(IDC_TAISAKU, ControlKind::PushButton, CString(u"対策工検討"), 0, 7, 233, 60, 14);
    t.Add(IDC_DETAIL, ControlKind::PushButton, CString(u"詳細情報と\n有効抵抗力図"), WS_TABSTOP | BS_MULTILINE, 7, 233,
        64, 22);
    t.Add(IDC_SORT, ControlKind::PushButton, CString(u"結果の並べ替え"), WS_TABSTOP, 75, 233, 64, 22);
    t.Add(IDC_DELETE, ControlKind::PushButton, CString(u"選択行を消去"), WS_TABSTOP, 143, 233, 60, 22);
    t.Add(IDC_DELETE_ALL, ControlKind::PushButton, CString(u"全て消去"), WS_TABSTOP, 207, 233, 50, 22);
    t.Add(IDC_PRINT_GROUP, ControlKind::GroupBox, CString(u"印刷項目"), 0, 383, 4, 134, 232);
    t.Add(IDC_REPORT_GROUP, ControlKind::GroupBox, CString(u"安定計算報告書"), 0, 389, 14, 122, 96);
    const char16_t* const report[6]
        = {u"総括表", u"計算条件", u"逆計算", u"安全率･必要抑止力", u"有効抵抗力", u"計算結果比較一覧"};
    // The first six ids are the boxes of the report group, in the order of the captions above. The
    // other six are placed one by one further down.
    for (int i = 0; i < 6; ++i)
        t.Add(
            kPrintItemIds[size_t(i)], ControlKind::CheckBox, CString(report[i]), WS_TABSTOP, 395, 24 + 12 * i, 110, 10);
    t.Add(IDC_BUNKEN, ControlKind::PushButton, CString(u"基準選択"), WS_TABSTOP, 451, 94, 54, 12);
    t.Add(IDC_DETAIL_GROUP, ControlKind::GroupBox, CString(u"詳細データ"), 0, 389, 112, 122, 88);
    t.Add(1222, ControlKind::CheckBox, CString(u"入力座標･ボーリング"), WS_TABSTOP, 395, 122, 110, 10);
    t.Add(1223, ControlKind::CheckBox, CString(u"荷重･地質･指定強度"), WS_TABSTOP, 395, 134, 110, 10);
    t.Add(1219, ControlKind::CheckBox, CString(u"スライス集計表"), WS_TABSTOP, 395, 146, 110, 10);
    t.Add(1224, ControlKind::CheckBox, CString(u"スライス詳細集計表/\n上載荷重集計表"), WS_TABSTOP | BS_MULTILINE, 395,
        158, 110, 18);
    t.Add(1225, ControlKind::CheckBox, CString(u"スライス座標一覧"), WS_TABSTOP, 395, 176, 110, 10);
    t.Add(1229, ControlKind::CheckBox, CString(u"ケース名も印刷"), WS_TABSTOP, 395, 188, 110, 10);
    t.Add(IDC_PAGE_NUM, ControlKind::CheckBox, CString(u"左上にページ数を印刷"), WS_TABSTOP, 389, 204, 122, 10);
    t.Add(IDC_ALL_ON, ControlKind::PushButton, CString(u"全ON"), WS_TABSTOP, 389, 218, 40, 13);
    t.Add(IDC_ALL_OFF, ControlKind::PushButton, CString(u"全OFF"), WS_TABSTOP, 433, 218, 40, 13);
    t.Add(IDC_DANMEN_GROUP, ControlKind::GroupBox, CString(u"安定解析断面図"), 0, 7, 258, 136, 28);
    t.Add(IDC_DANMEN_ONE, ControlKind::PushButton, CString(u"単断面\n（１ケース）"), WS_TABSTOP | BS_MULTILINE, 12, 266,
        62, 18);
    t.Add(IDC_DANMEN_FLOW, ControlKind::PushButton, CString(u"複数断面\n(安全率フロー)"), WS_TABSTOP | BS_MULTILINE, 77,
        266, 62, 18);
    t.Add(IDC_INPUT_DATA, ControlKind::PushButton, CString(u"入力座標データの出力"), WS_TABSTOP, 150, 270, 90, 14);
    t.Add(IDC_PRINT, ControlKind::PushButton, CString(u"印刷"), WS_TABSTOP, 383, 244, 64, 18);
    t.Add(IDC_WORD, ControlKind::PushButton, CString(u"Word出力"), WS_TABSTOP, 453, 244, 64, 18);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"閉じる"), WS_TABSTOP, 453, 270, 64, 14);
}

void CSaftyItiranDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_GRID, m_grid);
    DDX_Control(dx, IDC_LABEL, m_label);
    // Pairs each box with the m_items element of the same index, in whichever direction UpdateData
    // runs.
    for (size_t i = 0; i < kPrintItemIds.size(); ++i)
        DDX_Check(dx, kPrintItemIds[i], m_items[i]);
    DDX_Check(dx, IDC_PAGE_NUM, m_nPageNum);
}

int CSaftyItiranDlg::ResultCount() const { return GetCalcResultSize(); }

BOOL CSaftyItiranDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_strResultFile = CSaftyItiranTable::ResultFilePath();
    // Removes a file left at this path, so none exists until a row of this list is written.
    CSaftyItiranTable::DeleteResultFile(m_strResultFile);
    // Sets the rounding switch to the value it already has; the value returned is kept for
    // OnDestroy to pass back.
    m_nSavedRound = arn::CUnitFilter::EnableRoundValue(arn::CUnitFilter::IsEnableRoundValue());
    m_label.SetCaption(CString(u"最新の計算結果は青色で表示されています"));
    m_grid.SetMaxCols(9);
    m_grid.SetMaxRows(0);
    m_grid.SetProtect(TRUE);
    const bool si = arn::CUnitFilter::IsEnableSIUnit() != 0;
    for (long col = 1; col <= 9; ++col)
        arn::SetText(&m_grid, col, SS_HEADER, CSaftyItiranTable::Header(int(col), si));
    const double widths[10] = {0, 6, 11, 13, 5.5, 5.5, 8.5, 6.5, 6.5, 8.5};
    for (long col = 1; col <= 9; ++col)
        m_grid.SetColWidth(col, widths[col]);
    // The file and the print items follow the row being entered, not the one being left.
    m_grid.OnLeaveCell = [this](long, long, long, long newRow, BOOL&) { OnRowChanged(newRow); };

    // Stands in when no condition list was set, since the calls below take a reference.
    static const arn::CConditionList kNoConditions;
    const arn::CConditionList& cl = m_pConditionList ? *m_pConditionList : kNoConditions;
    // The order matters: results are pruned and recalculated, then committed to the saved array,
    // and only then does FillList read that array. The pending array is emptied after the commit.
    CSaftyItiranTable::PruneAndRecalculate(*GetPendingCalcResArray(), *GetCalcResArray(), cl);
    CommitCalcResults(cl, 0);
    FillList();
    GetPendingCalcResArray()->DeleteAll();
    // Row 1 becomes the active row further down, so the first result decides the initial state.
    if (ResultCount() > 0)
        EnablePrintItems(CSaftyItiranTable::PrintItemsAllowed(*GetCalcResult(0)));
    if (!m_bFromPrint)
        GetDlgItem(IDC_SORT)->EnableWindow(FALSE);
    m_tip.Create(this);
    m_tip.AddTool(GetDlgItem(IDC_COPY), CString(u"データをクリップボードにコピー"));
    m_tip.AddTool(GetDlgItem(IDC_SORT), CString(u"Cφ番号およびケースタブの順に結果を並べ替えます"));
    m_tip.AddTool(GetDlgItem(IDC_DELETE), CString(u"選択した結果ケースを削除します"));
    m_tip.AddTool(GetDlgItem(IDC_DELETE_ALL), CString(u"全結果ケースを削除します"));
    // The stored choices go into the members first; UpdateData(FALSE) below then sets the check
    // boxes from them.
    for (unsigned i = 0; i < 12; ++i)
        m_items[i] = GetPrintItem(i);
    m_nPageNum = arn::CCase::GetPrintPageNum();
    UpdateData(FALSE);
    if (ResultCount() > 0) {
        m_grid.SetActiveCell(1, 1);
        WriteResultFile(1);
    }
    return TRUE;
}

void CSaftyItiranDlg::OnDestroy()
{
    // Has to run before the base class call, because it reads the check boxes while the controls
    // are still in use.
    StorePrintItems();
    CDialog::OnDestroy();
    // Undoes a change of the rounding switch made while the dialog was open.
    arn::CUnitFilter::EnableRoundValue(m_nSavedRound);
    CSaftyItiranTable::DeleteResultFile(m_strResultFile);
}

// Rebuilds the rows, colours and button states from the saved array. It does not update the print
// items or the result file, so callers that change the array also call OnRowChanged or handle both
// themselves.
void CSaftyItiranDlg::FillList()
{
    const arn::CCalcResArray& saved = *GetCalcResArray();
    const int n = saved.GetSize();
    m_grid.SetReDraw(FALSE);
    m_grid.SetMaxRows(n);
    for (int r = 1; r <= n; ++r) {
        const CSaftyItiranRow row = CSaftyItiranTable::MakeRow(*saved.GetAt(r - 1));
        for (long col = 1; col <= 9; ++col) {
            if (col >= 4)
                arn::SetTextAlign(&m_grid, col, r, row.align[size_t(col)]);
            arn::SetText(&m_grid, col, r, row.text[size_t(col)]);
            // Columns 1 to 3 are white, 4 to 6 take the normal background and 7 to 9 the seismic
            // one.
            arn::SetBackColor(&m_grid, col, r,
                col < 4        ? CSaftyItiranTable::kWhite
                    : col <= 6 ? row.normalBack
                               : row.seismicBack);
        }
        // Column -1 selects the whole row. Black is set on each row first, because a row may still
        // be blue from what it held before.
        m_grid.SetCol(-1);
        m_grid.SetRow(r);
        m_grid.SetForeColor(RGB(0, 0, 0));
    }
    // The results of the latest calculation stay blue, whichever way the
    // list is opened and after the site is saved and opened again.
    const std::vector<int> newest = CSaftyItiranTable::NewestRows(saved);
    for (int r : newest) {
        m_grid.SetCol(-1);
        m_grid.SetRow(r);
        m_grid.SetForeColor(CSaftyItiranTable::kBlue);
    }
    // The label explaining the blue rows is hidden only when the dialog was opened from print and
    // no row is blue.
    m_label.ShowWindow(!m_bFromPrint || !newest.empty() ? SW_SHOW : SW_HIDE);
    m_grid.SetReDraw(TRUE);
    m_grid.Refresh();
    const BOOL any = n >= 1 ? TRUE : FALSE;
    for (int id : {IDC_DETAIL, IDC_TAISAKU, IDC_DELETE, IDC_DELETE_ALL, IDC_SORT, IDC_PRINT, IDC_WORD, IDC_DANMEN_ONE,
             IDC_DANMEN_FLOW})
        GetDlgItem(id)->EnableWindow(any);
    // The loop above may just have enabled sorting, so this has to follow it: sorting is offered
    // only when opened from print.
    if (!m_bFromPrint)
        GetDlgItem(IDC_SORT)->EnableWindow(FALSE);
}

// Switches the print controls together. The flag alone is not enough for the drawing, print and
// Word buttons, which also need a result in the list.
void CSaftyItiranDlg::EnablePrintItems(bool on)
{
    const BOOL flag = on ? TRUE : FALSE;
    for (int id :
        {IDC_PRINT_GROUP, IDC_REPORT_GROUP, IDC_BUNKEN, IDC_DETAIL_GROUP, IDC_PAGE_NUM, IDC_ALL_ON, IDC_ALL_OFF})
        GetDlgItem(id)->EnableWindow(flag);
    for (int id : kPrintItemIds)
        GetDlgItem(id)->EnableWindow(flag);
    // After all results are deleted the call comes with true: the check boxes become usable, while
    // the buttons that need a result stay off.
    const BOOL sheet = on && ResultCount() > 0 ? TRUE : FALSE;
    for (int id : {IDC_DANMEN_GROUP, IDC_DANMEN_ONE, IDC_DANMEN_FLOW, IDC_PRINT, IDC_WORD})
        GetDlgItem(id)->EnableWindow(sheet);
}

void CSaftyItiranDlg::OnRowChanged(long row)
{
    // Row 0 and negative rows hold no result; the print items and the file then stay as they are.
    if (row < 1)
        return;
    if (const arn::CCase* r = GetCalcResult(int(row) - 1))
        EnablePrintItems(CSaftyItiranTable::PrintItemsAllowed(*r));
    WriteResultFile(row);
}

void CSaftyItiranDlg::WriteResultFile(long row)
{
    const arn::CCase* r = GetCalcResult(int(row) - 1);
    // Without a condition list no file is written, and an existing one is left untouched.
    if (row < 1 || !r || !m_pConditionList)
        return;
    CSaftyItiranTable::WriteResultFile(m_strResultFile, *r, *m_pConditionList);
}

void CSaftyItiranDlg::OnDelete()
{
    const long active = m_grid.GetActiveRow();
    // Only a row of a result: the header row holds none.
    if (active < 1 || active > ResultCount())
        return;
    CString caption;
    GetWindowText(caption);
    if (MessageBoxText(CString(u"この計算結果を消去します。\nよろしいですか？"), caption, MB_OKCANCEL | MB_ICONWARNING)
        != IDOK)
        return;
    // The row is read before the question is asked; row 3 deletes element 2.
    GetCalcResArray()->DeleteAt(int(active) - 1);
    FillList();
    // The active row now shows another result or none, so the print items and the file are brought
    // up to date.
    OnRowChanged(m_grid.GetActiveRow());
}

void CSaftyItiranDlg::OnDeleteAll()
{
    if (ResultCount() < 1)
        return;
    CString caption;
    GetWindowText(caption);
    if (MessageBoxText(
            CString(u"全ての計算結果を消去します。\nよろしいですか？"), caption, MB_OKCANCEL | MB_ICONWARNING)
        != IDOK)
        return;
    // This second question concerns only the list of back-calculated values. Cancelling it keeps
    // that list, but the results are deleted all the same.
    if (MessageBoxText(CString(u"C,φ逆算値リストの内容も消去しますか？"), caption, MB_OKCANCEL | MB_ICONWARNING) == IDOK
        && m_pConditionList) {
        // Stays empty when there is no main frame, and DeleteAllCF is then called with no cases.
        CCasePtrArray cases;
        if (CARNwinApp* app = GetARNwinApp(); app && app->GetMainFrame())
            app->GetMainFrame()->GetCaseArray(cases, 1);
        m_pConditionList->DeleteAllCF(cases);
    }
    GetCalcResArray()->DeleteAll();
    FillList();
    // The flow's entries point at saved results, so they are removed together with them.
    GetSaftyDanmen()->RemoveAll();
    EnablePrintItems(true);
    // With no result left there is nothing for the file to describe.
    CSaftyItiranTable::DeleteResultFile(m_strResultFile);
}

void CSaftyItiranDlg::OnSort()
{
    CCasePtrArray cases;
    if (CARNwinApp* app = GetARNwinApp(); app && app->GetMainFrame())
        app->GetMainFrame()->GetCaseArray(cases, 1);
    // Duplicates are dropped before sorting, so the list may come back shorter than it was.
    GetCalcResArray()->DeleteSameResCase(m_pConditionList);
    GetCalcResArray()->SortCalcRes(0, m_pConditionList, cases);
    FillList();
    // The same row number may now hold a different result, so what depends on the active row is
    // refreshed.
    OnRowChanged(m_grid.GetActiveRow());
}

void CSaftyItiranDlg::OnDetail()
{
    const long active = m_grid.GetActiveRow();
    // Row 0 or an empty grid gives null, and no dialog opens.
    arn::CCase* r = active >= 1 ? GetCalcResult(int(active) - 1) : nullptr;
    if (!r)
        return;
    CCalcSafetyRateDlg dlg(this);
    dlg.SetCase(r, m_pConditionList);
    dlg.DoModal();
}

void CSaftyItiranDlg::SetAllItems(int on)
{
    // Reads all boxes first. UpdateData(FALSE) below writes them all back, and without this the
    // page-number and case-name boxes would return to older values.
    UpdateData(TRUE);
    // Stops at index 10: the case-name box is an option of the printout, not an item to print, and
    // keeps its state.
    for (size_t i = 0; i <= 10; ++i)
        m_items[i] = on;
    UpdateData(FALSE);
}

void CSaftyItiranDlg::StorePrintItems()
{
    UpdateData(TRUE);
    // Stores all twelve choices; element 11 is also handed to CCase as the case-name setting.
    CalcPrintItems() = m_items;
    arn::CCase::SetPrintPageNum(m_nPageNum);
    arn::CCase::SetPrintCaseName(m_items[11]);
}

void CSaftyItiranDlg::SendReport(int mode)
{
    // The index counts from 0, so active row 3 selects result 2. It must be set before the message
    // below, which carries GetSelectedCalcResult.
    SelCalcResultIndex() = int(m_grid.GetActiveRow()) - 1;
    StorePrintItems();
    bool any = false;
    // The case-name box does not count here: with only that one checked, the warning appears.
    for (size_t i = 0; i <= 10; ++i)
        any = any || m_items[i] != 0;
    if (!any) {
        CString caption;
        GetWindowText(caption);
        MessageBoxText(CString(u"印刷項目を1つ以上選択してください。"), caption, MB_OK | MB_ICONWARNING);
        return;
    }
    // SendMessage returns only after the view has handled the report, so the selection can be
    // reset right after it.
    if (CARNwinView* view = SaftyItiranActiveView())
        view->SendMessage(WM_CASE_REPORT, WPARAM(GetSelectedCalcResult()), LPARAM(mode));
    SelCalcResultIndex() = -1;
}

// Opens the drawing dialog for one case, or for the whole flow when single is null. The dialog
// receives the live CAD settings and flow, so their earlier state is copied beforehand for the
// comparison that follows.
void CSaftyItiranDlg::OpenDanmenCad(const arn::CCase* single)
{
    CARNwinApp* app = GetARNwinApp();
    if (!app)
        return;
    arn::CCadSetting settings;
    settings.Copy(app->GetCadCurrent());
    // Held by value on purpose: a reference would follow the dialog's changes and the comparison
    // would find no difference.
    const arn::CSaftyDanmenCadPos pos = GetSaftyDanmen()->GetCadPos();
    CSaftyDanmenCad2Dlg dlg(this);
    dlg.SetCadSetting(&app->GetCadCurrent());
    dlg.SetDefCadSetting(&app->GetCadDefault());
    dlg.SetData(m_pConditionList, single, GetSaftyDanmen());
    dlg.SetCalcResults(GetCalcResArray());
    dlg.DoModal();
    // The sheet's layout and the CAD settings belong to the site.
    const arn::CSaftyDanmenCadPos& now = GetSaftyDanmen()->GetCadPos();
    // The site is marked modified only if a CAD setting, the pattern, the move flag or the
    // position differs from before; just looking at the drawing leaves it unmarked.
    if (!(settings == app->GetCadCurrent()) || pos.m_nPattern != now.m_nPattern || pos.m_bMove != now.m_bMove
        || pos.m_x != now.m_x || pos.m_y != now.m_y)
        SetGenbaModified(TRUE);
}

void CSaftyItiranDlg::OnDanmenOne()
{
    SelCalcResultIndex() = int(m_grid.GetActiveRow()) - 1;
    const arn::CCase* c = GetSelectedCalcResult();
    // No active result, as in an empty list, means no drawing.
    if (!c)
        return;
    OpenDanmenCad(c);
}

void CSaftyItiranDlg::OnDanmenFlow()
{
    CSaftyDanmenDlg flow(this);
    flow.SetData(GetCalcResArray(), GetSaftyDanmen(), m_pConditionList);
    // Closing the flow dialog without OK leaves the stored flow unedited, so neither the mark nor
    // the drawing follows.
    if (flow.DoModal() != IDOK)
        return;
    // OK stores the working copy without comparing it, so the site counts as modified even when
    // the user changed nothing.
    SetGenbaModified(TRUE);
    // The null case makes the drawing use the flow that was just stored.
    OpenDanmenCad(nullptr);
}

void CSaftyItiranDlg::OnCopy()
{
    // Takes the whole saved list, whichever row is active, with the unit setting in force at the
    // time of copying.
    arn::SetClipboardText(
        CSaftyItiranTable::ClipboardText(*GetCalcResArray(), arn::CUnitFilter::IsEnableSIUnit() != 0));
}

void CSaftyItiranDlg::OnInputData()
{
    // The view does the output itself; without an active view the button has no effect.
    if (CARNwinView* view = SaftyItiranActiveView())
        view->SendMessage(WM_COMMAND, ID_INPUT_DATA_REPORT, 0);
}
