/*
 * Runs the two table dialogs on a private copy of the settings. The base class lays out the grid,
 * loads the copy on opening and decides at OK between writing it back and taking one row; the
 * derived classes supply the columns, the transfer of rows, the restore question and the result.
 * SetData has to come before DoModal, since it sets the owner, the mode and, for the weights, the
 * table shown.
 */
#include "dialogs/input/HanTableDlg.h"

#include "framework/MessageBox.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/ui/arninput/GridCell.h"

#include <algorithm>

namespace {
constexpr int kHanTableRows = 10;
} // namespace

CHanTableDlg::CHanTableDlg(UINT templateId, int gridId)
    : CDialog(templateId, nullptr)
    , m_gridId(gridId)
{
}

void CHanTableDlg::Setup(CHanSettei* owner, bool select)
{
    m_pOwner = owner;
    m_bSelect = select;
}

void CHanTableDlg::LayoutTable(CDialogTemplate& t, const CString& caption, const char16_t* const headers[4])
{
    t.SetCaption(caption);
    t.SetFont(CString(u"ＭＳ Ｐゴシック"), 9);
    t.SetSize(330, 200);
    t.Add(m_gridId, ControlKind::Grid, CString(), WS_TABSTOP, 7, 7, 316, 166);
    t.Add(IDC_RESTORE, ControlKind::PushButton, CString(u"初期値に戻す"), WS_TABSTOP, 7, 179, 70, 14);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), WS_TABSTOP, 219, 179, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"ｷｬﾝｾﾙ"), WS_TABSTOP, 273, 179, 50, 14);
    m_grid.SetMaxCols(4);
    m_grid.SetMaxRows(kHanTableRows);
    // Four headers are read whatever the dialog, so a table with three columns passes an empty
    // fourth and lowers the column count afterwards.
    for (long c = 1; c <= 4; ++c)
        arn::SetText(&m_grid, c, SS_HEADER, CString(headers[c - 1]));
    m_grid.SetColWidth(-1, 10);
}

void CHanTableDlg::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, m_gridId, m_grid); }

BOOL CHanTableDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Copying at each opening drops the edits of an earlier cancelled run. Without an owner the
    // dialog shows the copy it already has.
    if (m_pOwner)
        m_work.Copy(*m_pOwner);
    if (m_bSelect) {
        m_grid.SetOperationMode(SS_OP_MODE_ROWMODE);
        if (CWnd* restore = GetDlgItem(IDC_RESTORE))
            restore->ShowWindow(SW_HIDE);
        SetDlgItemText(IDOK, CString(u"代入"));
    }
    // Restoring touches m_work alone, so Cancel still leaves the owner as it was. Cells typed
    // since the opening are lost, because the grid is refilled without being read first.
    SetCommandHandler(IDC_RESTORE, [this] {
        if (AfxMessageBox(RestoreQuestion(), MB_OKCANCEL) != IDOK)
            return;
        RestoreDefaults();
        UpdateGrid(false);
    });
    UpdateGrid(false);
    return TRUE;
}

void CHanTableDlg::OnOK()
{
    if (m_bSelect) {
        // The clamp keeps the row usable as an index: an active row of 0 becomes 1, and TakeResult
        // then reads record 0.
        TakeResult(std::clamp(int(m_grid.GetActiveRow()), 1, kHanTableRows));
    } else {
        // The grid must be read before the copy goes back, or the typed values would be missing.
        // The whole settings object is replaced, with the tables not shown going back as they were
        // at opening.
        UpdateGrid(true);
        if (m_pOwner)
            m_pOwner->Copy(m_work);
    }
    CDialog::OnOK();
}

CHanSunpouDlg::CHanSunpouDlg()
    : CHanTableDlg(IDD, IDC_GRID)
{
}

void CHanSunpouDlg::LayoutDialog(CDialogTemplate& t)
{
    static const char16_t* const headers[4] = {u"枠幅  (mm)", u"枠高  (mm)", u"有効高 (mm)", u"備考"};
    LayoutTable(t, CString(u"標準枠断面の登録"), headers);
    m_grid.SetColWidth(4, 30);
    for (long c = 1; c <= 3; ++c)
        arn::SetColsDecPlaces(&m_grid, c, 4);
}

BOOL CHanSunpouDlg::OnInitDialog()
{
    // Clearing the earlier result makes a cancelled selection return a blank section.
    if (m_bSelect)
        m_result = CDataSunpou();
    arn::SetText(&m_grid, 1, SS_HEADER, CString(u"枠幅\n(mm)"));
    arn::SetText(&m_grid, 2, SS_HEADER, CString(u"枠高\n(mm)"));
    arn::SetText(&m_grid, 3, SS_HEADER, CString(u"有効高\n(mm)"));
    return CHanTableDlg::OnInitDialog();
}

void CHanSunpouDlg::UpdateGrid(bool read)
{
    for (int i = 0; i < kHanTableRows; ++i) {
        CDataSunpou& s = m_work.m_Sunpou[size_t(i)];
        const long row = i + 1;
        // Grid rows count from 1 and records from 0. Both directions must use the same column
        // numbers.
        if (read) {
            s.m_dWidth = arn::GetText(&m_grid, 1, row);
            s.m_dHeight = arn::GetText(&m_grid, 2, row);
            s.m_dEffHeight = arn::GetText(&m_grid, 3, row);
            s.m_strNote = arn::GetTextStr(&m_grid, 4, row);
            continue;
        }
        arn::SetText(&m_grid, 1, row, s.m_dWidth, 4);
        arn::SetText(&m_grid, 2, row, s.m_dHeight, 4);
        arn::SetText(&m_grid, 3, row, s.m_dEffHeight, 4);
        arn::SetText(&m_grid, 4, row, s.m_strNote);
    }
}

CString CHanSunpouDlg::RestoreQuestion() const
{
    return CString(u"標準枠断面を出荷時の初期値に戻します。\nよろしいですか？");
}

// Selection mode does not read the grid back, so the result is the stored record itself, not the
// four decimals displayed.
void CHanSunpouDlg::TakeResult(int row) { m_result = m_work.m_Sunpou[size_t(row - 1)]; }

CHanJuuryoDlg::CHanJuuryoDlg()
    : CHanTableDlg(IDD, IDC_GRID)
{
}

void CHanJuuryoDlg::SetData(CHanSettei* owner, int kind, bool select)
{
    Setup(owner, select);
    // Keeps m_kind a valid index into m_Juuryo: -1 becomes 0 and 5 becomes 1.
    m_kind = std::clamp(kind, 0, 1);
}

void CHanJuuryoDlg::LayoutDialog(CDialogTemplate& t)
{
    static const char16_t* const headers[4] = {u"材料名", u"単位体積重量\n(kN/m3)", u"単位体積重量\n(tf/m3)", u""};
    LayoutTable(t, CString(u"単位体積重量"), headers);
    m_grid.SetMaxCols(3);
    m_grid.SetColWidth(1, 24);
    arn::SetColsDecPlaces(&m_grid, 2, 4);
    arn::SetColsDecPlaces(&m_grid, 3, 4);
}

void CHanJuuryoDlg::UpdateGrid(bool read)
{
    for (int i = 0; i < kHanTableRows; ++i) {
        CDataJuuryo& w = m_work.m_Juuryo[size_t(m_kind)][size_t(i)];
        const long row = i + 1;
        if (read) {
            w.m_strName = arn::GetTextStr(&m_grid, 1, row);
            // Column 2 is kN/m3 and column 3 tf/m3, the reverse of the order in the record and the
            // file.
            w.m_dKn = arn::GetText(&m_grid, 2, row);
            w.m_dTf = arn::GetText(&m_grid, 3, row);
            continue;
        }
        arn::SetText(&m_grid, 1, row, w.m_strName);
        arn::SetText(&m_grid, 2, row, w.m_dKn, 4);
        arn::SetText(&m_grid, 3, row, w.m_dTf, 4);
    }
}

CString CHanJuuryoDlg::RestoreQuestion() const
{
    return CString(u"単位体積重量を出荷時の初期値に戻します。\nよろしいですか？");
}

void CHanJuuryoDlg::TakeResult(int row) { m_result = m_work.m_Juuryo[size_t(m_kind)][size_t(row - 1)]; }

// The menu commands' dialogs of the settings live here, so that the settings
// and their file need no widgets.
void CHanSettei::ShowSunpouDlg()
{
    CHanSunpouDlg dlg;
    dlg.SetData(this, false);
    dlg.DoModal();
}

void CHanSettei::ShowJuuryoDlg(int kind)
{
    CHanJuuryoDlg dlg;
    dlg.SetData(this, kind, false);
    dlg.DoModal();
}
