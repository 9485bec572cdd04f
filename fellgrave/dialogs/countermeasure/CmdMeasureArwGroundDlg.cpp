/*
 * Edits the ground reaction settings of one wall block together with the layers listed in m_rows.
 * SetDlgData shows the block and the layers, GetDlgData reads them back, and a change in the grid
 * runs both so that the display follows what was stored. m_nBusy is nonzero during setup and
 * during that round trip, which keeps OnCellChanged from answering the dialog's own writes.
 * SetManageCore has to run before the dialog opens, because OnInitDialog prepares the grid for the
 * number of layers collected there.
 */
#include "dialogs/countermeasure/CmdMeasureArwGroundDlg.h"

#include "countermeasure/sheetpile/ArwSoil.h"
#include "dialogs/countermeasure/ArwGroundTable.h"
#include "dialogs/reference/RefDlgSupport.h"
#include "dialogs/reference/RefMeasureArwSoilBoringDlg.h"
#include "framework/MessageBox.h"
#include "framework/WinUser.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "geometry/CommonFunc.h"
#include "model/ManageCore.h"
#include "stage/SpreadHelpers.h"

#include <QWidget>

namespace {

using ArwGroundCols = CArwGroundTable;
constexpr short kArwGroundDeleteKey = 46;
// The constant shown while it is not given.
constexpr double kArwGroundStandardConstant = 2;

} // namespace

CCmdMeasureArwGroundDlg::CCmdMeasureArwGroundDlg(CWnd* parent)
    : CCmdMeasureEditDlg(IDD, parent, WM_CLOSE_DLG)
{
    SetCommandHandler(IDC_CONSTANT_GIVEN, [this] { OnConstantGiven(); });
    SetCommandHandler(IDC_BORING, [this] { OnBoring(); });
}

CCmdMeasureArwGroundDlg::~CCmdMeasureArwGroundDlg() = default;

void CCmdMeasureArwGroundDlg::SetManageCore(CManageCore* core)
{
    BindCore(core, false);
    // Emptied even when no block is bound, so no layer pointers from an earlier call remain. The
    // list holds plain pointers and does not delete the layers.
    m_rows.RemoveAll();
    if (CPrmMesArw* b = Block())
        b->soil.GetHanryokuSoil(m_rows);
}

// Points into m_pMeasure, so it is null while no measure is bound; callers test for that.
CPrmMesArw* CCmdMeasureArwGroundDlg::Block() const { return m_pMeasure ? &m_pMeasure->arw : nullptr; }

void CCmdMeasureArwGroundDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"地盤反力係数"));
    t.SetSize(600, 300);
    t.Add(-1, ControlKind::Static, CString(u"改良仕様"), 0, 7, 9, 36, 10);
    t.Add(IDC_NAME, ControlKind::Edit, CString(), 0, 46, 7, 200, 13);
    t.Add(-1, ControlKind::Static, CString(u"備考"), 0, 254, 9, 20, 10);
    t.Add(IDC_REMARK, ControlKind::Edit, CString(), 0, 276, 7, 317, 13);
    t.Add(IDC_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 7, 26, 586, 150);
    t.Add(IDC_NO_LAYERS, ControlKind::Static,
        CString(u"[土質条件]にて、支持深度（上層）、および地盤反力の地層を選択してください。"), 0, 7, 181, 330, 10);
    t.Add(IDC_BORING, ControlKind::PushButton, CString(u"柱状図"), WS_TABSTOP, 513, 180, 80, 14);
    t.Add(-1, ControlKind::Static, CString(u"※「平均N値」にカーソルを"), 0, 480, 198, 113, 10);
    t.Add(-1, ControlKind::Static, CString(u"合わせてください"), 0, 488, 210, 105, 10);

    t.Add(-1, ControlKind::GroupBox, CString(u"根入れの設定"), 0, 7, 222, 190, 50);
    t.Add(-1, ControlKind::Static, CString(u"根入れ長"), 0, 14, 242, 36, 10);
    t.Add(-1, ControlKind::Static, CString(u"l"), 0, 52, 242, 6, 10);
    t.Add(-1, ControlKind::Static, CString(u"="), 0, 60, 242, 8, 10);
    // The constant, a one-unit-high line and β are stacked to read as a fraction: l = constant /
    // β.
    t.Add(IDC_CONSTANT, ControlKind::Edit, CString(), WS_TABSTOP, 70, 232, 30, 13);
    t.Add(-1, ControlKind::Static, CString(), SS_SUNKEN, 70, 247, 30, 1);
    t.Add(-1, ControlKind::Static, CString(u"β"), SS_CENTER, 70, 250, 30, 10);
    t.Add(IDC_CONSTANT_GIVEN, ControlKind::CheckBox, CString(u"定数を変更する"), WS_TABSTOP, 108, 241, 84, 10);

    t.Add(-1, ControlKind::GroupBox, CString(u"根入れモデル"), 0, 204, 222, 120, 50);
    t.Add(IDC_FINITE, ControlKind::RadioButton, CString(u"有限長モデル"), WS_GROUP | WS_TABSTOP, 212, 236, 104, 10);
    t.Add(IDC_SEMI_INFINITE, ControlKind::RadioButton, CString(u"半無限長モデル"), 0, 212, 254, 104, 10);

    t.Add(-1, ControlKind::Static, CString(u"設計水平震度"), 0, 334, 242, 54, 10);
    t.Add(-1, ControlKind::Static, CString(u"k"), 0, 392, 242, 6, 10);
    t.Add(-1, ControlKind::Static, CString(u"="), 0, 400, 242, 8, 10);
    t.Add(IDC_K, ControlKind::Edit, CString(), WS_TABSTOP, 410, 240, 36, 13);

    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, 487, 280, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, 543, 280, 50, 14);
}

void CCmdMeasureArwGroundDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_GRID, m_grid);
    DDX_Control(dx, IDC_NAME, m_name);
    DDX_Control(dx, IDC_REMARK, m_remark);
    DDX_Control(dx, IDC_CONSTANT, m_constant);
    DDX_Control(dx, IDC_K, m_k);
    DDX_Control(dx, IDC_NO_LAYERS, m_note);
}

BOOL CCmdMeasureArwGroundDlg::OnInitDialog()
{
    // Set again although the member starts at 1, so that a dialog opened a second time is also
    // guarded while its controls are filled.
    m_nBusy = 1;
    CCmdMeasureEditDlg::OnInitDialog();
    m_name.SetTextMode(60);
    m_name.SetReadOnlyMode(true);
    m_remark.SetReadOnlyMode(true);
    m_constant.SetDoubleMode(3, 1, 0.1, 9.9, BLANK_DOUBLE);
    m_k.SetDoubleMode(5, 2, 0, 99.99, BLANK_DOUBLE);
    m_note.SetFontFrom(this);
    m_note.SetTextColor(RGB(0, 0, 255));
    ArwGroundCols::Prepare(m_grid, m_rows.GetSize());
    m_grid.OnChange = [this](long col, long row) { OnCellChanged(col, row); };
    m_grid.OnClick = [this](long col, long row) { FollowCell(col, row); };
    // The last two numbers are the cell being entered, so the boring button follows the new cell
    // and not the one being left.
    m_grid.OnLeaveCell = [this](long, long, long col, long row, BOOL&) { FollowCell(col, row); };
    m_grid.OnKeyDown = [this](short& key, short) {
        // While a cell is being edited, Delete belongs to its editor and goes through unchanged.
        if (key != kArwGroundDeleteKey || m_grid.GetEditMode())
            return;
        if (ArwGroundCols::DeleteClears(m_grid)) {
            GetDlgData();
            SetDlgData();
        }
        // Zeroing the key keeps the grid from acting on it as well, even when nothing was cleared.
        key = 0;
    };
    // Disabled until a click or a move reaches a cell that can take a value from a boring.
    if (CWnd* boring = GetDlgItem(IDC_BORING))
        boring->EnableWindow(FALSE);
    SetDlgData();
    // Comes after SetDlgData because the lock of the constant is read from the check box set
    // there.
    UpdateCellLocks();
    m_nBusy = 0;
    return TRUE;
}

void CCmdMeasureArwGroundDlg::SetDlgData()
{
    const CPrmMesArw* b = Block();
    if (!b)
        return;
    ShowNameAndRemark(IDC_NAME, IDC_REMARK);
    CheckDlgButton(IDC_CONSTANT_GIVEN, b->constFlag == 1 ? BST_CHECKED : BST_UNCHECKED);
    ShowConstant();
    // A model other than 0 or 1 leaves both radios clear, and GetDlgData turns that state into -1.
    CheckDlgButton(IDC_FINITE, b->neiModel == 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_SEMI_INFINITE, b->neiModel == 1 ? BST_CHECKED : BST_UNCHECKED);
    m_k.SetDouble(b->k);
    ArwGroundCols::Fill(m_grid, m_rows);
    m_note.ShowWindow(m_rows.GetSize() == 0 ? SW_SHOW : SW_HIDE);
}

void CCmdMeasureArwGroundDlg::ShowConstant()
{
    const CPrmMesArw* b = Block();
    // Reads the check box and not constFlag, so a click shows its effect before the block is
    // updated.
    const bool given = IsDlgButtonChecked(IDC_CONSTANT_GIVEN) == BST_CHECKED;
    m_constant.SetDouble(given && b ? b->constValue : kArwGroundStandardConstant);
}

void CCmdMeasureArwGroundDlg::UpdateCellLocks()
{
    m_constant.SetReadOnlyMode(IsDlgButtonChecked(IDC_CONSTANT_GIVEN) != BST_CHECKED);
    ArwGroundCols::UpdateCellLocks(m_grid);
}

void CCmdMeasureArwGroundDlg::GetDlgData()
{
    CPrmMesArw* b = Block();
    if (!b)
        return;
    b->constFlag = IsDlgButtonChecked(IDC_CONSTANT_GIVEN) == BST_CHECKED ? 1 : 0;
    // Taken only when given, since the field otherwise shows the standard 2. With 3 stored and the
    // box cleared, constFlag becomes 0 and constValue stays 3, ready to be shown when the box is
    // ticked again.
    if (b->constFlag == 1)
        b->constValue = m_constant.GetDouble();
    if (IsDlgButtonChecked(IDC_FINITE) == BST_CHECKED)
        b->neiModel = 0;
    else if (IsDlgButtonChecked(IDC_SEMI_INFINITE) == BST_CHECKED)
        b->neiModel = 1;
    else
        b->neiModel = -1;
    b->k = m_k.GetDouble();
    ArwGroundCols::Read(m_grid, m_rows);
}

void CCmdMeasureArwGroundDlg::OnConstantGiven()
{
    // Cleared, the box shows the standard constant; the stored one stays.
    ShowConstant();
    UpdateCellLocks();
}

void CCmdMeasureArwGroundDlg::OnCellChanged(long col, long row)
{
    // Skips the dialog's own writes, header rows and the case of no bound block.
    if (m_nBusy || row < 1 || !Block())
        return;
    m_nBusy = 1;
    GetDlgData();
    // A change of either method column calls for new cell locks; other columns leave them as they
    // are.
    if (col == ArwGroundCols::COL_KH_METHOD || col == ArwGroundCols::COL_E0_METHOD)
        UpdateCellLocks();
    SetDlgData();
    m_nBusy = 0;
}

void CCmdMeasureArwGroundDlg::FollowCell(long col, long row)
{
    if (CWnd* boring = GetDlgItem(IDC_BORING))
        boring->EnableWindow(ArwGroundCols::IsBoringCell(m_grid, col, row));
}

void CCmdMeasureArwGroundDlg::OnBoring()
{
    CPrmMesArw* b = Block();
    if (!b)
        return;
    // The picker starts from the boring remembered in reactionAnaID and works in its N mode.
    CRefMeasureArwSoilBoringDlg picker;
    picker.SetManageCore(m_pManageCore, CRefMeasureArwSoilBoringDlg::MODE_N, b->reactionAnaID, 0);
    if (picker.DoModal() != IDOK)
        return;
    // The chosen boring is remembered even if no average N follows; -1 means that none was chosen.
    if (picker.m_nChosenID != -1)
        b->reactionAnaID = picker.m_nChosenID;
    const long row = m_grid.GetActiveRow();
    // The average is used only when it is valid and the N cell of the active row can take it, so a
    // row that does not use N keeps its values.
    if (!IsValidValue(picker.m_dAverageN) || !ArwGroundCols::IsBoringCell(m_grid, ArwGroundCols::COL_N, row))
        return;
    SprSetDouble(&m_grid, ArwGroundCols::COL_N, row, picker.m_dAverageN, 4, CString());
    // The value is already in the grid; the round trip carries it into the layer and shows the
    // results, with OnCellChanged held off meanwhile.
    m_nBusy = 1;
    GetDlgData();
    SetDlgData();
    m_nBusy = 0;
}

BOOL CCmdMeasureArwGroundDlg::PreTranslateMessage(MSG* msg)
{
    // Escape and Enter are offered to the helpers before the base class, and TRUE ends the message
    // here. The flags leave Enter to the OK button and to the grid.
    if (RefKeepsEscape(msg, &m_grid) || RefEnterMovesFocus(*this, msg, &m_grid, kEnterStaysOnOk | kEnterStaysOnGrid))
        return TRUE;
    return CCmdMeasureEditDlg::PreTranslateMessage(msg);
}

void CCmdMeasureArwGroundDlg::OnOK()
{
    // Read first because the question depends on the model and constant just entered. An empty
    // question means there is nothing to confirm; an answer other than OK returns before CloseOk,
    // so the dialog stays open for changes.
    GetDlgData();
    if (const CPrmMesArw* b = Block()) {
        const CString question
            = ArwGroundCols::SemiInfiniteQuestion(b->neiModel, m_constant.GetDouble(), b->GetNeiConst());
        if (!question.IsEmpty() && AfxMessageBox(question, MB_OKCANCEL) != IDOK)
            return;
    }
    CloseOk();
}
