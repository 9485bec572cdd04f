/*
 * Edits the soil conditions of a sheet-pile wall: the dimensions of the fill, its surcharge, and
 * the soil layers of the passive side in a grid. The row buttons change the layer list of the
 * countermeasure first and the grid second, while typed values stay in the controls until
 * GetDlgData reads them. Grid row r therefore has to stand for layer r - 1 at all times. m_nBusy
 * and CGridEventsOff keep changes made by code from being handled as user edits. SetManageCore
 * must run before the dialog opens, since it binds the core and takes the copy of the analysis
 * points that OnCancel compares and may put back.
 */
#include "dialogs/countermeasure/CmdMeasureArwSoilDlg.h"

#include "dialogs/countermeasure/ArwSoilTable.h"
#include "dialogs/countermeasure/MeasurePicture.h"
#include "dialogs/liquefaction/LiquidPointPaging.h"
#include "dialogs/reference/RefDlgSupport.h"
#include "dialogs/reference/RefMeasureArwSoilBoringDlg.h"
#include "framework/MessageBox.h"
#include "framework/WinUser.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "geometry/CommonFunc.h"
#include "liquefaction/PrmAnalyzeArray.h"
#include "model/Case.h"
#include "model/ManageCore.h"
#include "stability/SpBlock.h"
#include "stage/ErrorListDlg.h"
#include "stage/SpreadHelpers.h"

#include <QWidget>
#include <algorithm>

namespace {

using ArwSoilCols = CArwSoilTable;
// 46 is the virtual-key code of the Delete key.
constexpr short kArwSoilDeleteKey = 46;

} // namespace

CCmdMeasureArwSoilDlg::CCmdMeasureArwSoilDlg(CWnd* parent)
    : CCmdMeasureEditDlg(IDD, parent, WM_CLOSE_DLG)
{
    // Bb and h act when the focus leaves them and not on each keystroke, because the slope n is
    // derived from the two finished numbers.
    SetCommandHandler(
        IDC_BB, [this] { OnBbLeft(); }, EN_KILLFOCUS);
    SetCommandHandler(
        IDC_H, [this] { OnHLeft(); }, EN_KILLFOCUS);
    SetCommandHandler(IDC_SURCHARGE, [this] { UpdateSurcharge(); });
    SetCommandHandler(IDC_ADD, [this] { OnAdd(); });
    SetCommandHandler(IDC_INSERT, [this] { OnInsert(); });
    SetCommandHandler(IDC_DELETE, [this] { OnDelete(); });
    SetCommandHandler(IDC_FROM_SECTION, [this] { OnFromSection(); });
    SetCommandHandler(IDC_FROM_BORING, [this] { OnFromBoring(); });
    SetCommandHandler(IDC_FLB, [this] { OnFlb(); });
}

CCmdMeasureArwSoilDlg::~CCmdMeasureArwSoilDlg() = default;

// The copy of the points is taken before the boring pickers can be opened, so it holds the state
// Cancel has to return to. m_nStandard is set first because Copy needs it. A null core gives a
// null m_pPoints and a backup that is never used.
void CCmdMeasureArwSoilDlg::SetManageCore(CManageCore* core)
{
    BindCore(core, false);
    m_nStandard = core ? core->m_Core.GetType() : 0;
    m_pPoints = core ? &core->m_Core.m_CoreLiquid.m_PrmAnalyzeArray : nullptr;
    m_pointsBackup = std::make_unique<CPrmAnalyzeArray>();
    if (m_pPoints)
        m_pointsBackup->Copy(*m_pPoints, m_nStandard, true);
}

CPrmMesArw* CCmdMeasureArwSoilDlg::Block() const { return m_pMeasure ? &m_pMeasure->arw : nullptr; }

void CCmdMeasureArwSoilDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"土質条件"));
    t.SetSize(470, 388);
    t.Add(-1, ControlKind::Static, CString(u"改良仕様"), 0, 7, 9, 36, 10);
    t.Add(IDC_NAME, ControlKind::Edit, CString(), 0, 46, 7, 200, 13);
    t.Add(-1, ControlKind::Static, CString(u"備考"), 0, 254, 9, 20, 10);
    t.Add(IDC_REMARK, ControlKind::Edit, CString(), 0, 276, 7, 187, 13);

    t.Add(-1, ControlKind::GroupBox, CString(u"盛土の設定"), 0, 7, 26, 456, 146);
    // An id of -1 marks a text that no code needs to find again, and a null note means that the
    // row has none.
    const struct
    {
        const char16_t* label;
        int symbolId;
        const char16_t* symbol;
        int editId;
        int unitId;
        const char16_t* unit;
        int noteId;
        const char16_t* note;
    } rows[] = {
        {u"天端幅", IDC_BU_LABEL, u"B{_u} =", IDC_BU, -1, u"(m)", IDC_BU_NOTE, u"(6m≦B{_u}≦20m)"},
        {u"水平距離", IDC_BB_LABEL, u"B{_b} =", IDC_BB, -1, u"(m)", IDC_BB_NOTE, u"(10m≦B{_b}≦20m)"},
        {u"高さ", -1, u"h =", IDC_H, -1, u"(m)", 0, nullptr},
        {u"勾配", -1, u"n =", IDC_N, -1, u"(n≧1.0)", 0, nullptr},
        {u"湿潤単位体積重量", IDC_GT_LABEL, u"γ{_t} =", IDC_GT, IDC_GT_UNIT, u"(kN/m{^3})", 0, nullptr},
    };
    // The five rows start at 40, 56, 72, 88 and 104. The last edit ends at 117, just above the
    // surcharge checkbox at 124, so a sixth row would need the controls below to move.
    int y = 40;
    for (const auto& r : rows) {
        t.Add(-1, ControlKind::Static, CString(r.label), 0, 14, y + 2, 66, 10);
        t.Add(r.symbolId, ControlKind::Static, CString(r.symbol), SS_RIGHT, 78, y + 2, 32, 10);
        t.Add(r.editId, ControlKind::Edit, CString(), WS_TABSTOP, 112, y, 40, 13);
        t.Add(r.unitId, ControlKind::Static, CString(r.unit), 0, 155, y + 2, 40, 10);
        if (r.note)
            t.Add(r.noteId, ControlKind::Static, CString(r.note), 0, 196, y + 2, 70, 10);
        y += 16;
    }
    t.Add(IDC_SURCHARGE, ControlKind::CheckBox, CString(u"上載荷重を追加する"), WS_TABSTOP, 14, 124, 100, 10);
    t.Add(IDC_Q_LABEL, ControlKind::Static, CString(u"q"), 0, 92, 142, 8, 10);
    t.Add(IDC_Q_EQUALS, ControlKind::Static, CString(u"="), 0, 102, 142, 8, 10);
    t.Add(IDC_Q, ControlKind::Edit, CString(), WS_TABSTOP, 112, 140, 40, 13);
    t.Add(IDC_Q_UNIT, ControlKind::Static, CString(u"(kN/m{^2})"), 0, 155, 142, 40, 10);
    t.Add(IDC_PICTURE, ControlKind::Picture, CString(), SS_SUNKEN, 270, 36, 186, 128);

    t.Add(-1, ControlKind::GroupBox, CString(u"受働側地盤の設定"), 0, 7, 176, 456, 186);
    t.Add(IDC_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 14, 188, 350, 166);
    t.Add(IDC_ADD, ControlKind::PushButton, CString(u"追加"), WS_TABSTOP, 376, 188, 80, 14);
    t.Add(IDC_INSERT, ControlKind::PushButton, CString(u"挿入"), WS_TABSTOP, 376, 206, 80, 14);
    t.Add(IDC_DELETE, ControlKind::PushButton, CString(u"削除"), WS_TABSTOP, 376, 224, 80, 14);
    t.Add(-1, ControlKind::GroupBox, CString(u"一括入力"), 0, 370, 244, 92, 50);
    t.Add(IDC_FROM_SECTION, ControlKind::PushButton, CString(u"地形モデルから入力"), WS_TABSTOP, 376, 256, 80, 14);
    t.Add(IDC_FROM_BORING, ControlKind::PushButton, CString(u"柱状図から入力"), WS_TABSTOP, 376, 274, 80, 14);
    t.Add(-1, ControlKind::GroupBox, CString(u"盛土側FLB入力"), 0, 370, 298, 92, 60);
    t.Add(IDC_FLB, ControlKind::PushButton, CString(u"柱状図"), WS_TABSTOP, 376, 310, 80, 14);
    t.Add(-1, ControlKind::Static, CString(u"※「FLB」にカーソルを"), 0, 374, 328, 86, 10);
    t.Add(-1, ControlKind::Static, CString(u"合わせてください"), 0, 382, 340, 78, 10);
    t.Add(IDC_MOUSE, ControlKind::CheckBox, CString(u"マウス入力"), WS_TABSTOP, 14, 370, 60, 10);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, 357, 368, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, 413, 368, 50, 14);
}

void CCmdMeasureArwSoilDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_GRID, m_grid);
    DDX_Control(dx, IDC_NAME, m_name);
    DDX_Control(dx, IDC_REMARK, m_remark);
    DDX_Control(dx, IDC_BU, m_bu);
    DDX_Control(dx, IDC_BB, m_bb);
    DDX_Control(dx, IDC_H, m_h);
    DDX_Control(dx, IDC_N, m_n);
    DDX_Control(dx, IDC_GT, m_gt);
    DDX_Control(dx, IDC_Q, m_q);
    // These are the texts with {_b} or {^3} marks, which need a CExpStatic to draw them. The loop
    // bound must follow the length of this list.
    const int labels[] = {IDC_BU_NOTE, IDC_BU_LABEL, IDC_BB_NOTE, IDC_BB_LABEL, IDC_GT_LABEL, IDC_GT_UNIT, IDC_Q_UNIT};
    for (int i = 0; i < 7; ++i)
        DDX_Control(dx, labels[i], m_labels[i]);
}

BOOL CCmdMeasureArwSoilDlg::OnInitDialog()
{
    // Stays set until all controls are filled, so that grid events raised during the setup do not
    // start OnDepthEdited.
    m_nBusy = 1;
    CCmdMeasureEditDlg::OnInitDialog();
    m_name.SetTextMode(60);
    // The slope n is read-only because it results from Bb and h.
    for (CExpEdit* e : {&m_name, &m_remark, &m_n})
        e->SetReadOnlyMode(true);
    // The fields accept far more than the design ranges, for example 0.001 to 99.999 for Bu
    // against the noted 6 to 20 m. Leaving the design range is a question at OK and not an input
    // error.
    for (CExpEdit* e : {&m_bu, &m_bb, &m_h})
        e->SetDoubleMode(6, 3, 0.001, 99.999, BLANK_DOUBLE);
    m_n.SetDoubleMode(5, 2, 0, 99.99, BLANK_DOUBLE);
    m_gt.SetDoubleMode(6, 3, 0, 99.999, BLANK_DOUBLE);
    m_q.SetDoubleMode(7, 2, 0, 9999.99, BLANK_DOUBLE);
    for (CExpStatic& label : m_labels) {
        label.SetMarkup(1);
        label.SetFontFrom(this);
    }
    ArwSoilCols::Prepare(m_grid);
    // The thicknesses depend on the depths, so an edit in another column needs no recalculation.
    // Row 0 and below are headings.
    m_grid.OnChange = [this](long col, long row) {
        if (col == ArwSoilCols::COL_Z && row >= 1 && !m_nBusy)
            OnDepthEdited();
    };
    m_grid.OnButtonClicked = [this](long col, long row, short) {
        if (!m_nBusy)
            ArwSoilCols::KeepOneTick(m_grid, col, row);
    };
    // The FLB button is enabled just while the cursor is in the FLB column, since OnFlb writes
    // into that column of the active row. Both events are needed: OnClick for the mouse and
    // OnLeaveCell for moves from cell to cell.
    const auto followColumn = [this](long col) {
        if (CWnd* flb = GetDlgItem(IDC_FLB))
            flb->EnableWindow(col == ArwSoilCols::COL_FLB);
    };
    m_grid.OnClick = [followColumn](long col, long) { followColumn(col); };
    m_grid.OnLeaveCell = [followColumn](long, long, long newCol, long, BOOL&) { followColumn(newCol); };
    // In edit mode the key belongs to the text being typed, so it is left alone there. Setting key
    // to 0 keeps the grid from handling the same key press a second time.
    m_grid.OnKeyDown = [this](short& key, short) {
        if (key == kArwSoilDeleteKey && !m_grid.GetEditMode() && m_grid.GetActiveCol() > ArwSoilCols::COL_STATE) {
            OnDeleteKey();
            key = 0;
        }
    };
    if (CWnd* mouse = GetDlgItem(IDC_MOUSE))
        mouse->ShowWindow(SW_HIDE);
    if (CWnd* fromSection = GetDlgItem(IDC_FROM_SECTION))
        fromSection->EnableWindow(m_pCase && m_pCase->m_prmCase.number == 0);
    if (CWnd* flb = GetDlgItem(IDC_FLB))
        flb->EnableWindow(FALSE);
    // The fill comes first, because UpdateRowButtons counts the grid rows and UpdateSurcharge
    // reads the checkbox it sets.
    SetDlgData();
    UpdateRowButtons();
    UpdateSurcharge();
    m_nBusy = 0;
    return TRUE;
}

void CCmdMeasureArwSoilDlg::SetDlgData()
{
    const CPrmMesArw* b = Block();
    if (!b)
        return;
    ShowNameAndRemark(IDC_NAME, IDC_REMARK);
    m_bu.SetDouble(b->Bu);
    m_bb.SetDouble(b->Bb);
    m_h.SetDouble(b->h);
    m_n.SetDouble(b->GetMoridoN());
    m_gt.SetDouble(b->gt);
    CheckDlgButton(IDC_SURCHARGE, b->qFlag == 1 ? BST_CHECKED : BST_UNCHECKED);
    m_q.SetDouble(b->q);
    // Only the picture number is chosen here; UpdateSurcharge is what draws it.
    m_nPicture = b->qFlag == 1 ? kPictureArwFillSurcharge : kPictureArwFill;
    SetGridData();
}

void CCmdMeasureArwSoilDlg::SetGridData()
{
    if (CPrmMesArw* b = Block()) {
        // The thicknesses shown follow the depths shown.
        CalcLayerThickness();
        ArwSoilCols::Fill(m_grid, b->soil);
    }
}

void CCmdMeasureArwSoilDlg::CalcLayerThickness()
{
    if (CPrmMesArw* b = Block())
        ArwSoilCols::CalcLayerThickness(b->soil);
}

// Reads the whole dialog into the wall, with q included even while its field is disabled. Flag 1
// is passed at OK and 0 during editing, and it selects how the grid is read.
void CCmdMeasureArwSoilDlg::GetDlgData(int flag)
{
    CPrmMesArw* b = Block();
    if (!b)
        return;
    b->Bu = m_bu.GetDouble();
    b->Bb = m_bb.GetDouble();
    b->h = m_h.GetDouble();
    b->n = m_n.GetDouble();
    b->gt = m_gt.GetDouble();
    b->qFlag = IsDlgButtonChecked(IDC_SURCHARGE) == BST_CHECKED ? 1 : 0;
    b->q = m_q.GetDouble();
    ArwSoilCols::Read(m_grid, b->soil, flag == 1 ? ArwSoilCols::READ_OK : ArwSoilCols::READ_EDIT);
}

// Insert and delete work on selected rows and are pointless in an empty grid, whereas add stays
// available to create the first layer.
void CCmdMeasureArwSoilDlg::UpdateRowButtons()
{
    const bool rows = m_grid.GetMaxRows() >= 1;
    for (int id : {int(IDC_INSERT), int(IDC_DELETE)})
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(rows);
}

void CCmdMeasureArwSoilDlg::UpdateSurcharge()
{
    const bool on = IsDlgButtonChecked(IDC_SURCHARGE) == BST_CHECKED;
    for (int id : {int(IDC_Q), int(IDC_Q_LABEL), int(IDC_Q_EQUALS), int(IDC_Q_UNIT)})
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(on);
    m_nPicture = on ? kPictureArwFillSurcharge : kPictureArwFill;
    ShowMeasurePicture(this, IDC_PICTURE, m_nPicture, false);
}

// All controls are read before the refill, so that other values typed but not yet stored are not
// lost. The refill writes the depth cells too, and without m_nBusy those writes could start this
// method again.
void CCmdMeasureArwSoilDlg::OnDepthEdited()
{
    m_nBusy = 1;
    GetDlgData(0);
    CalcLayerThickness();
    SetDlgData();
    m_nBusy = 0;
}

// Shows the slope as soon as Bb is complete: 15 m over a height of 5 m gives n = 3. A blank value
// or a height of 0 blanks the field and so avoids the division; b->n then keeps its old value
// until the next GetDlgData. Bb itself is not stored here either.
void CCmdMeasureArwSoilDlg::OnBbLeft()
{
    CPrmMesArw* b = Block();
    if (!b)
        return;
    const double bb = m_bb.GetDouble();
    const double h = m_h.GetDouble();
    if (!IsValidValue(bb) || !IsValidValue(h) || h == 0) {
        m_n.SetDouble(BLANK_DOUBLE);
        return;
    }
    b->n = bb / h;
    m_n.SetDouble(b->n);
}

// Storing comes before showing, or the old values of the wall would replace what was just typed.
// The slope shown afterwards is the one GetMoridoN returns.
void CCmdMeasureArwSoilDlg::OnHLeft()
{
    if (!Block())
        return;
    GetDlgData(0);
    SetDlgData();
}

// Row 0 is passed when a deletion has emptied the grid; the grid then gets the focus without an
// active cell being set.
void CCmdMeasureArwSoilDlg::FocusGrid(long col, long row)
{
    m_grid.SetFocus();
    if (row >= 1)
        m_grid.SetActiveCell(col, row);
}

// Gives the selected grid rows, cut at the end of the grid. With 4 rows a selection of 3 to 6
// becomes 3 to 4, while one that starts at row 5 or on the heading is refused.
bool CCmdMeasureArwSoilDlg::SelectedRows(long& r1, long& r2)
{
    long c1 = 0, c2 = 0;
    SprGetSelRange(&m_grid, c1, r1, c2, r2);
    if (r1 < 1 || r2 < 1 || r1 > m_grid.GetMaxRows())
        return false;
    r2 = std::min(r2, m_grid.GetMaxRows());
    return true;
}

// The layers must already be in the list and Block() must not be null, as neither is tested here.
// Only the new rows are written, so cells typed in other rows and not yet read keep their text.
void CCmdMeasureArwSoilDlg::ShowNewRows(long first, long last)
{
    CGridEventsOff quiet(m_grid);
    // The new grid rows show what the new layers hold.
    ArwSoilCols::FormatRows(m_grid, first, last);
    for (long row = first; row <= last; ++row)
        ArwSoilCols::WriteRow(m_grid, row, *Block()->soil.GetAt(int(row - 1)));
    UpdateRowButtons();
    FocusGrid(1, first);
}

void CCmdMeasureArwSoilDlg::OnAdd()
{
    CPrmMesArw* b = Block();
    if (!b)
        return;
    b->soil.AddNew();
    const long row = b->soil.GetSize();
    m_grid.SetMaxRows(row);
    ShowNewRows(row, row);
}

void CCmdMeasureArwSoilDlg::OnInsert()
{
    CPrmMesArw* b = Block();
    long r1 = 0, r2 = 0;
    if (!b || !SelectedRows(r1, r2))
        return;
    // As many layers are inserted as rows are selected, above the selection. For rows 2 to 3 the
    // new layers get the indexes 1 and 2, and the former row 2 becomes row 4.
    const long count = r2 - r1 + 1;
    for (long k = 0; k < count; ++k)
        b->soil.InsertAtNew(int(r1 - 1 + k));
    {
        CGridEventsOff quiet(m_grid);
        // The grid is lengthened before the rows are shifted, so that the lowest rows have room to
        // move down into.
        m_grid.SetMaxRows(b->soil.GetSize());
        m_grid.InsertRows(r1, count);
    }
    ShowNewRows(r1, r1 + count - 1);
}

void CCmdMeasureArwSoilDlg::OnDelete()
{
    CPrmMesArw* b = Block();
    long r1 = 0, r2 = 0;
    if (!b || !SelectedRows(r1, r2))
        return;
    if (AfxMessageBox(CString(u"選択した地層を削除しますか？"), MB_OKCANCEL) != IDOK)
        return;
    // Removal runs from the bottom up because each one moves the later layers forward. For rows 2
    // to 3 index 2 goes first and then index 1; the other way round the second step would hit the
    // wrong layer.
    for (long i = r2 - 1; i >= r1 - 1; --i)
        if (i < b->soil.GetSize())
            b->soil.RemoveAt(int(i));
    CGridEventsOff quiet(m_grid);
    m_grid.DeleteRows(r1, r2 - r1 + 1);
    m_grid.SetMaxRows(b->soil.GetSize());
    UpdateRowButtons();
    // The cursor stays at the place of the deletion, or moves to the new last row: after row 5 of
    // 5 is deleted, row 4 becomes active.
    FocusGrid(1, std::min(r1, m_grid.GetMaxRows()));
}

// Empties the unlocked cells of the selection in the grid; the rows and their layers remain.
void CCmdMeasureArwSoilDlg::OnDeleteKey()
{
    long c1 = 0, r1 = 0, c2 = 0, r2 = 0;
    SprGetSelRange(&m_grid, c1, r1, c2, r2);
    SprClearRangeUnlocked(&m_grid, c1, r1, c2, r2);
}

void CCmdMeasureArwSoilDlg::OnFromSection()
{
    CPrmMesArw* b = Block();
    if (!b || !m_pCase)
        return;
    if (MessageBoxText(
            CString(u"地形モデルから、受働側地表面の情報を入力しますか？"), CString(u"地形モデルから入力"), MB_OKCANCEL)
        != IDOK)
        return;
    CSpBlockArray blocks;
    m_pCase->GetAntei0SpBlock(blocks);
    double waterDepth = BLANK_DOUBLE;
    // While the layers and the grid are being replaced, a change event must not run OnDepthEdited,
    // which would read the half-filled grid back into the new layers.
    m_nBusy = 1;
    b->soil.InputFromDanmen(b->passiveX, m_pCase->m_prmSection.danmenTikei.water, blocks, true, waterDepth);
    SetGridData();
    UpdateRowButtons();
    m_nBusy = 0;
}

void CCmdMeasureArwSoilDlg::OnFromBoring()
{
    CPrmMesArw* b = Block();
    if (!b)
        return;
    CRefMeasureArwSoilBoringDlg picker;
    picker.SetManageCore(m_pManageCore, CRefMeasureArwSoilBoringDlg::MODE_FL, b->soilAnaID, 1);
    // An id of -1 means that no point was chosen, and the layers are then left alone, just as
    // after Cancel.
    if (picker.DoModal() != IDOK || picker.m_nChosenID == -1)
        return;
    b->soilAnaID = picker.m_nChosenID;
    CPrmAnapack* point = m_pPoints ? m_pPoints->GetAtAnaID(b->soilAnaID) : nullptr;
    if (!point)
        return;
    m_nBusy = 1;
    b->soil.InputFromBoring(point, m_nStandard);
    // The thicknesses are derived from the depths, so they have to be computed after the layers
    // have been taken over.
    CalcLayerThickness();
    SetGridData();
    UpdateRowButtons();
    m_nBusy = 0;
}

void CCmdMeasureArwSoilDlg::OnFlb()
{
    CPrmMesArw* b = Block();
    if (!b)
        return;
    CRefMeasureArwSoilBoringDlg picker;
    picker.SetManageCore(m_pManageCore, CRefMeasureArwSoilBoringDlg::MODE_FL, b->flbAnaID, 0);
    if (picker.DoModal() != IDOK)
        return;
    // The point used for the FLB value is remembered apart from the one used for the layers, so
    // each picker opens with its own last choice.
    if (picker.m_nChosenID != -1)
        b->flbAnaID = picker.m_nChosenID;
    // The average FL goes into the grid cell alone and reaches the layer at the next GetDlgData.
    // Without a valid row or a valid average the cell keeps its content.
    const long row = m_grid.GetActiveRow();
    if (row >= 1 && row <= m_grid.GetMaxRows() && IsValidValue(picker.m_dAverageFL))
        SprSetDouble(&m_grid, ArwSoilCols::COL_FLB, row, picker.m_dAverageFL, 4, CString());
}

BOOL CCmdMeasureArwSoilDlg::PreTranslateMessage(MSG* msg)
{
    // Enter is left to the grid and to the OK button, and moves the focus from the other controls.
    if (RefKeepsEscape(msg, &m_grid) || RefEnterMovesFocus(*this, msg, &m_grid, kEnterStaysOnOk | kEnterStaysOnGrid))
        return TRUE;
    return CCmdMeasureEditDlg::PreTranslateMessage(msg);
}

void CCmdMeasureArwSoilDlg::OnOK()
{
    CPrmMesArw* b = Block();
    if (!b) {
        OnCancel();
        return;
    }
    // The question appears just when a value is out of range. It is asked before anything is read,
    // so declining returns to the dialog with the wall as it was.
    if (!ArwSoilCols::IsFillInRange(m_bu.GetDouble(), m_bb.GetDouble(), m_n.GetDouble())
        && AfxMessageBox(CString(u"範囲外の値が入力されています。\n\t・天端幅　 Bu\n\t・水平距離 Bb\n\t・勾配　　 "
                                 u"n\n\nこのまま計算を実行しますか？"),
               MB_OKCANCEL)
            != IDOK)
        return;
    GetDlgData(1);
    // The check works on the layers, which is why the grid is read first. On failure the collected
    // messages are listed and the dialog stays open for correction.
    if (!b->soil.PrmCheck()) {
        CErrorListDlg list(this);
        for (int i = 0; i < b->soil.messages.GetSize(); ++i)
            list.m_errors.push_back(b->soil.messages.GetAt(i));
        list.DoModal();
        return;
    }
    // Empty layers are removed only once the check has passed and the dialog is about to close;
    // doing it earlier would break the match between grid rows and layers while editing goes on.
    b->soil.RemoveNull();
    CloseOk();
}

void CCmdMeasureArwSoilDlg::OnCancel()
{
    // The picker may have changed the current analysis point; the points
    // are put back only then, so that nothing else loses its point.
    if (m_pPoints && m_pointsBackup && !m_pPoints->IsSame(*m_pointsBackup, true))
        m_pPoints->Copy(*m_pointsBackup, m_nStandard, true);
    CCmdMeasureEditDlg::OnCancel();
}
