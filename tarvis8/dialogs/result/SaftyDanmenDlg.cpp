/*
 * Edits a safety-factor flow in two grids, one row per entry plus a single remarks row. SetData
 * matches the entries to saved results and takes the working copy m_work, which the handlers then
 * change. Text typed in the grids stays there until ReadComments or OnOK collects it, so code that
 * resizes or refills flow rows has to call ReadComments first. Grid rows count from 1 and entries
 * from 0.
 */
#include "dialogs/result/SaftyDanmenDlg.h"

#include "dialogs/result/SaftyDanmenPicture.h"
#include "dialogs/result/SaftyDanmenResListDlg.h"
#include "dialogs/result/SaftyDanmenTable.h"
#include "dialogs/shell/EnterMovesFocus.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arncalc/CalcResArray.h"
#include "outside/arninput/Case.h"
#include "outside/ui/arninput/GridCell.h"

#include <QLabel>

#include <cmath>

namespace {

// Pixel size of the rendered pictures; their place in the dialog template is given separately in
// LayoutDialog.
constexpr int kSaftyDanmenPictureW = 150;
constexpr int kSaftyDanmenPictureH = 150;
constexpr int kSaftyDanmenMaxCount = 100;

} // namespace

void CSaftyDanmenDlg::SetData(
    const arn::CCalcResArray* results, arn::CSaftyDanmen* danmen, const arn::CConditionList* cl)
{
    m_pResults = results;
    m_pDanmen = danmen;
    m_pConditionList = cl;
    // Matching runs on the caller's object before it is copied, so m_work starts out with the
    // matched m_pCase pointers. Those point into results, which must therefore outlive the
    // dialog's use of them. The matched pointers stay in the caller's object even when the dialog
    // is cancelled.
    if (danmen && results)
        CSaftyDanmenTable::MatchEntries(*danmen, *results);
    m_work = danmen ? *danmen : arn::CSaftyDanmen();
}

void CSaftyDanmenDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"安全率フローの設定"));
    t.SetSize(520, 262);
    t.Add(-1, ControlKind::Static, CString(u"フロー数 ＝"), SS_RIGHT, 7, 9, 44, 10);
    t.Add(IDC_COUNT, ControlKind::Edit, CString(), WS_TABSTOP | ES_RIGHT, 54, 7, 30, 13);
    t.Add(-1, ControlKind::Static, CString(u"個"), SS_LEFT, 87, 9, 12, 10);
    t.Add(IDC_FLOW, ControlKind::Grid, CString(), WS_TABSTOP, 7, 25, 400, 150);
    t.Add(IDC_BIKOU, ControlKind::CheckBox, CString(u"備考（追加入力）"), WS_TABSTOP, 7, 181, 90, 10);
    t.Add(IDC_REMARKS, ControlKind::Grid, CString(), WS_TABSTOP, 7, 194, 400, 40);
    // Both pictures occupy the same rectangle; ApplyRemarksState shows one and hides the other.
    for (int id : {int(IDC_PICTURE), int(IDC_PICTURE_BIKOU)})
        if (auto* label
            = qobject_cast<QLabel*>(t.Add(id, ControlKind::Picture, CString(), SS_CENTERIMAGE, 413, 25, 100, 100)))
            label->setPixmap(QPixmap::fromImage(
                SaftyDanmenPicture(id == IDC_PICTURE_BIKOU, kSaftyDanmenPictureW, kSaftyDanmenPictureH)));
    t.Add(IDOK, ControlKind::PushButton, CString(u"断面表示"), DWORD(BS_DEFPUSHBUTTON) | WS_TABSTOP, 409, 241, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"閉じる"), WS_TABSTOP, 463, 241, 50, 14);
}

void CSaftyDanmenDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_COUNT, m_count);
    DDX_Control(dx, IDC_FLOW, m_flow);
    DDX_Control(dx, IDC_REMARKS, m_remarks);
}

BOOL CSaftyDanmenDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_count.SetNumberMode(0, 0, kSaftyDanmenMaxCount);
    m_count.SetValue(m_work.GetSize());
    // Attached after the initial value is set, so filling the edit cannot run OnCountChanged.
    m_count.OnCommitted = [this] { OnCountChanged(); };

    m_flow.SetReDraw(FALSE);
    m_flow.SetMaxCols(kFlowCols);
    CSaftyDanmenResListDlg::StyleHeaders(m_flow, kColFs, {u"選択", u"Cφ\n番号", u"ケース名", u"ケース間のコメント"});
    // Element 0 is a filler that lets the column number index the array directly.
    const double widths[kFlowCols + 1] = {0, 4, 4.5, 14, 20, 6.5, 6.5, 7.5, 7.5};
    for (long col = 1; col <= kFlowCols; ++col)
        m_flow.SetColWidth(col, widths[col]);
    m_flow.SetMaxRows(m_work.GetSize());
    for (long row = 1; row <= m_work.GetSize(); ++row)
        FillRow(row);
    m_flow.SetReDraw(TRUE);
    m_flow.OnButtonClicked = [this](long col, long row, short) {
        if (col == kColSelect)
            OnSelectCase(row);
    };

    m_remarks.SetMaxCols(4);
    m_remarks.SetMaxRows(1);
    const char16_t* const heads[4] = {u"ケース名", u"ケース間のコメント", u"備考１", u"備考２"};
    const double remarkWidths[4] = {18, 24, 14, 14};
    for (long col = 1; col <= 4; ++col) {
        arn::SetText(&m_remarks, col, SS_HEADER, CString(heads[col - 1]));
        m_remarks.SetColWidth(col, remarkWidths[col - 1]);
        // Remarks columns count from 1 and m_strBikou from 0, so column 4 shows element 3.
        arn::SetText(&m_remarks, col, 1, m_work.m_strBikou[size_t(col - 1)]);
    }
    CheckDlgButton(IDC_BIKOU, m_work.m_bBikou ? BST_CHECKED : BST_UNCHECKED);
    SetCommandHandler(IDC_BIKOU, [this] { ApplyRemarksState(); });
    // Called once by hand because the handler only runs on a command from the check box; this
    // brings locks and pictures in line with the loaded state.
    ApplyRemarksState();
    return TRUE;
}

// Rewrites a whole flow row from its entry in m_work, including the comment cell. Text typed there
// but not yet read back is lost.
void CSaftyDanmenDlg::FillRow(long row)
{
    const arn::CSaftyDanmenFlow* entry = m_work.GetAt(int(row) - 1);
    if (!entry)
        return;
    // The cell calls that follow act on the cell selected by SetCol and SetRow.
    m_flow.SetCol(kColSelect);
    m_flow.SetRow(row);
    m_flow.SetCellType(SS_CELL_TYPE_BUTTON);
    m_flow.SetTypeButtonText(CString(u"…"));
    m_flow.SetLock(FALSE);
    const CSaftyDanmenRow cells = CSaftyDanmenTable::FlowRow(*entry);
    for (long col = kColCFai; col <= kFlowCols; ++col) {
        // The text array is indexed by column number, with element 0 unused.
        arn::SetText(&m_flow, col, row, cells.text[size_t(col)]);
        // Only the comment of a step to a shown result is typed; the first
        // entry has no step before it.
        arn::SetLock(&m_flow, col, row, col != kColComment || row == 1 || !entry->m_pCase);
        if (col >= kColFs) {
            arn::SetTextAlign(&m_flow, col, row, SS_ALIGN_RIGHT);
            // Fs and Pr of the normal state share one background and the seismic pair the other,
            // so a state the case does not compute can be greyed as a pair.
            arn::SetBackColor(&m_flow, col, row, col == kColFs || col == kColPr ? cells.normalBack : cells.seismicBack);
        } else {
            // The same condition that leaves the cell unlocked above, so white marks exactly the
            // cells that can be typed in.
            const bool typed = col == kColComment && row > 1 && entry->m_pCase;
            arn::SetBackColor(&m_flow, col, row, typed ? RGB(255, 255, 255) : CSaftyDanmenTable::kLocked);
        }
    }
}

void CSaftyDanmenDlg::ReadComments()
{
    // The smaller of the two sizes bounds the loop, so GetAt is not asked for an entry beyond the
    // copy. Row 1 is left out because its comment cell is locked.
    const long rows = std::min<long>(m_flow.GetMaxRows(), m_work.GetSize());
    for (long row = 2; row <= rows; ++row) {
        arn::CSaftyDanmenFlow& e = *m_work.GetAt(int(row) - 1);
        // A row without a result shows no comment, which its entry keeps.
        if (e.m_pCase)
            e.m_strComment = arn::GetTextStr(&m_flow, kColComment, row);
    }
}

void CSaftyDanmenDlg::OnCountChanged()
{
    const double v = m_count.GetValue();
    // A blank count means no change. Otherwise the value is rounded to the nearest whole number.
    const int n = m_count.IsBlank() ? m_work.GetSize() : int(std::lround(v));
    if (n == m_work.GetSize())
        return;
    // Has to come before SetSize and SetMaxRows, while the rows still match the entries they were
    // typed for.
    ReadComments();
    const int old = m_work.GetSize();
    m_work.SetSize(n);
    m_flow.SetMaxRows(m_work.GetSize());
    // Only added rows are filled: going from 2 to 4 entries fills rows 3 and 4, while going from 4
    // to 2 starts at row 5 and fills none.
    for (long row = old + 1; row <= m_work.GetSize(); ++row)
        FillRow(row);
}

void CSaftyDanmenDlg::OnSelectCase(long row)
{
    if (row < 1 || row > m_work.GetSize())
        return;
    CSaftyDanmenResListDlg list(this);
    list.SetData(m_pResults, m_pConditionList);
    // OK can also close the list without a picked result; the entry then stays as it was.
    if (list.DoModal() != IDOK || !list.GetSelCase())
        return;
    // FillRow below rewrites this row from the copy, so a comment typed here would disappear if it
    // were not read first.
    ReadComments();
    m_work.SetCaseParam(int(row) - 1, list.GetSelCase(), m_pConditionList);
    FillRow(row);
}

void CSaftyDanmenDlg::ApplyRemarksState()
{
    const bool on = IsDlgButtonChecked(IDC_BIKOU) == BST_CHECKED;
    for (long col = 1; col <= 4; ++col)
        arn::SetLock(&m_remarks, col, 1, !on);
    arn::SetBackColor(&m_remarks, -1, 1, on ? RGB(255, 255, 255) : CSaftyDanmenTable::kLocked);
    if (CWnd* off = GetDlgItem(IDC_PICTURE))
        off->ShowWindow(on ? SW_HIDE : SW_SHOW);
    if (CWnd* with = GetDlgItem(IDC_PICTURE_BIKOU))
        with->ShowWindow(on ? SW_SHOW : SW_HIDE);
}

void CSaftyDanmenDlg::OnOK()
{
    // Takes in a count that was typed but not committed yet. If committing has already resized the
    // copy, the direct call finds equal sizes and returns.
    m_count.Commit();
    OnCountChanged();
    ReadComments();
    m_work.m_bBikou = IsDlgButtonChecked(IDC_BIKOU) == BST_CHECKED ? 1 : 0;
    for (long col = 1; col <= 4; ++col)
        m_work.m_strBikou[size_t(col - 1)] = arn::GetTextStr(&m_remarks, col, 1);
    // The edits reach the caller's object only here, so any other way of closing discards them.
    if (m_pDanmen)
        *m_pDanmen = m_work;
    EndDialog(IDOK);
}

BOOL CSaftyDanmenDlg::PreTranslateMessage(MSG* msg)
{
    // Enter walks on from the count and the check box; in the grids it
    // stays theirs.
    if (msg && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) {
        const CWnd* focus = CWnd::GetFocus();
        const int id = focus ? focus->GetDlgCtrlID() : 0;
        if (id == IDC_COUNT || id == IDC_BIKOU) {
            // Moving on with Enter also commits the typed count, so the table has its new rows
            // before the focus gets there.
            if (id == IDC_COUNT)
                m_count.Commit();
            NextDlgCtrl();
            // TRUE consumes the key, which keeps Enter from pressing the default button and
            // closing the dialog.
            return TRUE;
        }
    }
    return CDialog::PreTranslateMessage(msg);
}
