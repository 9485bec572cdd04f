/*
 * Shows the calculated result of one sheet-pile wall in three grids and two drawn frames, and lets
 * the embedment length be overridden. Input goes from the check box and the section grid through
 * GetDlgData into m_pMeasure->arw; Recalculate then renews the results, and SetDlgData shows what
 * arwRes.values holds. The two edit handlers depend on that order, because SetDlgData overwrites
 * the cell that GetDlgData reads. The dialog also sets the report switches in the core's print
 * information when a core is bound and clears them on OK and on Cancel.
 */
#include "dialogs/countermeasure/CmdMeasureArwResultDlg.h"

#include "countermeasure/PrmMeasure.h"
#include "countermeasure/estimate/EstyManager.h"
#include "dialogs/countermeasure/ArwGrid.h"
#include "dialogs/countermeasure/ArwResultForm.h"
#include "dialogs/countermeasure/ArwResultPicture.h"
#include "dialogs/countermeasure/MeasurePicture.h"
#include "dialogs/countermeasure/PrintEntryArwDlg.h"
#include "dialogs/liquefaction/LiquidPointPaging.h"
#include "dialogs/reference/RefFramePaint.h"
#include "dialogs/reference/RefGrid.h"
#include "dialogs/reference/RefMeasureArwResultGraphDlg.h"
#include "dialogs/reference/RefMeasureArwResultListDlg.h"
#include "framework/WinUser.h"
#include "framework/ui/WidgetDC.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "model/Case.h"
#include "model/ManageCore.h"
#include "stage/ErrorListDlg.h"
#include "stage/SpreadHelpers.h"

namespace {

// Each number with the decimals its report prints it with.
void ArwResultNumber(CSpread7* g, long col, long row, double v, int decimals)
{
    SprSetDouble(g, col, row, v, decimals, CString());
}

} // namespace

CCmdMeasureArwResultDlg::CCmdMeasureArwResultDlg(CWnd* parent)
    : CCmdMeasureEditDlg(IDD, parent, WM_CLOSE_DLG)
{
    SetCommandHandler(IDC_EDIT_LENGTH, [this] { OnEditLength(); });
    SetCommandHandler(IDC_RESULT_LIST, [this] { OnResultList(); });
    SetCommandHandler(IDC_GRAPHS, [this] { OnGraphs(); });
    SetCommandHandler(IDC_ERRORS, [this] { OnErrors(); });
    SetCommandHandler(IDC_PRINT, [this] { OnPrint(); });
    // The column and row of the change are dropped: column 10 is the one cell UpdateLock ever
    // unlocks, so the handler knows what was edited.
    m_section.OnChange = [this](long, long) { OnCellEdited(); };
}

CCmdMeasureArwResultDlg::~CCmdMeasureArwResultDlg() = default;

// The core is bound first, because SetPrintSelection reaches the print information through
// m_pManageCore and returns without effect while that is null.
void CCmdMeasureArwResultDlg::SetManageCore(CManageCore* core)
{
    BindCore(core, false);
    SetPrintSelection(1);
}

// Writes fixed values and does not remember what was set before: 1 gives report on, stress check
// on, frame off; 0 gives all three off. bArwFrame is therefore cleared on either call.
void CCmdMeasureArwResultDlg::SetPrintSelection(int on)
{
    if (!m_pManageCore)
        return;
    tagPRINTINFO& info = m_pManageCore->m_Core.m_PrintInfo;
    info.bArw = on;
    info.bArwStress = on;
    info.bArwFrame = 0;
}

void CCmdMeasureArwResultDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"計算結果"));
    t.SetFont(CString(u"MS Shell Dlg"), 9);
    t.SetSize(616, 380);
    t.Add(-1, ControlKind::Static, CString(u"改良仕様"), 0, 7, 9, 36, 10);
    t.Add(IDC_NAME, ControlKind::Edit, CString(), 0, 46, 7, 250, 13);
    t.Add(-1, ControlKind::Static, CString(u"備考"), 0, 7, 25, 36, 10);
    t.Add(IDC_REMARK, ControlKind::Edit, CString(), 0, 46, 23, 563, 13);
    t.Add(IDC_EDIT_LENGTH, ControlKind::CheckBox, CString(u"根入れ長を編集する"), BS_AUTOCHECKBOX | WS_TABSTOP, 7, 42,
        90, 10);
    t.Add(IDC_SECTION_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 7, 54, 602, 74);
    // These two statics have no text. They mark out the rectangles that OnPaint fills with the
    // load diagram and the wall, so moving them moves the drawings.
    t.Add(IDC_LOAD, ControlKind::Static, CString(), 0, 7, 134, 185, 210);
    t.Add(IDC_WALL, ControlKind::Static, CString(), 0, 196, 134, 185, 210);
    t.Add(-1, ControlKind::Static, CString(u"※(　)内は矢板頭部からの深度"), 0, 7, 347, 200, 10);
    t.Add(IDC_RESULT_LIST, ControlKind::PushButton, CString(u"計算結果一覧表"), WS_TABSTOP, 387, 134, 80, 14);
    t.Add(-1, ControlKind::GroupBox, CString(u"計算結果"), 0, 387, 152, 222, 192);
    t.Add(IDC_MAX_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 393, 164, 150, 40);
    t.Add(IDC_PICTURE, ControlKind::Picture, CString(), 0, 549, 164, 54, 72);
    t.Add(IDC_GRAPHS, ControlKind::PushButton, CString(u"変位･曲げモーメント図"), WS_TABSTOP, 393, 218, 100, 14);
    t.Add(IDC_CHECK_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 393, 242, 210, 44);
    t.Add(IDC_ERRORS, ControlKind::PushButton, CString(u"入力エラー"), WS_TABSTOP, 7, 361, 56, 14);
    t.Add(IDC_WARNING, ControlKind::Static, CString(u"※[入力エラー]を確認してください！！"), 0, 68, 363, 160, 10);
    t.Add(IDC_PRINT, ControlKind::PushButton, CString(u"印刷"), WS_TABSTOP, 442, 361, 52, 14);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, 498, 361, 52, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, 554, 361, 55, 14);
}

void CCmdMeasureArwResultDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_NAME, m_name);
    DDX_Control(dx, IDC_REMARK, m_remark);
    DDX_Control(dx, IDC_SECTION_GRID, m_section);
    DDX_Control(dx, IDC_MAX_GRID, m_max);
    DDX_Control(dx, IDC_CHECK_GRID, m_check);
    DDX_Control(dx, IDC_WARNING, m_warning);
}

void CCmdMeasureArwResultDlg::PrepareGrids()
{
    CSpread7& s = m_section;
    // Eleven columns and one data row, under two header rows and beside one row-header column; the
    // last list holds the eleven column widths and must grow with the column count.
    ArwShapeGrid(s, {11, 1, 2, 1, {2}, {22, 5, 10, 10, 10, 10, 10, 8, 8, 9, 9}});
    // The two numbers after a text are its span in columns and rows: 3, 1 stretches the size
    // heading over columns 3 to 5, while 1, 2 lets a heading fill both header rows. Entries in
    // SS_HEADER2 sit below the spanning ones.
    RefSetCells(&s,
        {
            {1, SS_HEADER, u"呼び名", 1, 2},
            {2, SS_HEADER, u"記号", 1, 2},
            {3, SS_HEADER, u"寸法", 3, 1},
            {3, SS_HEADER2, u"W\n(mm)"},
            {4, SS_HEADER2, u"h\n(mm)"},
            {5, SS_HEADER2, u"t\n(mm)"},
            {6, SS_HEADER, u"質量\n(壁幅1m\n当り)\n(kg/m2)", 1, 2},
            {7, SS_HEADER, u"有効\n高さ\nhsp\n(mm)", 1, 2},
            {8, SS_HEADER, u"必要根入れ長", 2, 1},
            {8, SS_HEADER2, u"(β計算)\nlr\n(m)"},
            {9, SS_HEADER2, u"(最低長)\nlrmin\n(m)"},
            {10, SS_HEADER, u"決定\n根入れ長\nl\n(m)", 1, 2},
            {11, SS_HEADER, u"矢板\n全長\nL\n(m)", 1, 2},
        });
    // The whole row starts locked. UpdateLock later opens column 10 when the length is to be
    // given.
    SprSetBlockLock(&s, 1, 1, 11, 1, true);
    // The given embedment length is typed with the decimals it is shown
    // and printed with.
    SprSetCellFloat(&s, 10, 1, arwdigits::kLength, 0.001, 999.999);

    CSpread7& m = m_max;
    ArwShapeGrid(m, {1, 2, 1, 2, {16, 7}, {11}});
    // With two row-header columns, SS_HEADER and SS_HEADER2 also appear as column numbers here:
    // the first holds the item, the second its symbol.
    RefSetCells(&m,
        {
            {SS_HEADER, SS_HEADER, u"最大値情報"},
            {SS_HEADER2, SS_HEADER, u"記号"},
            {1, SS_HEADER, u"最大値"},
            {SS_HEADER, 1, u"変位"},
            {SS_HEADER2, 1, u"ymax"},
            {SS_HEADER, 2, u"曲げモーメント"},
            {SS_HEADER2, 2, u"Mmax"},
        });
    SprSetBlockLock(&m, 1, 1, 1, 2, true);

    CSpread7& c = m_check;
    ArwShapeGrid(c, {4, 2, 1, 2, {10, 6}, {11, 3, 11, 6}});
    RefSetCells(&c,
        {
            {SS_HEADER, SS_HEADER, u"照査項目"},
            {SS_HEADER2, SS_HEADER, u"記号"},
            {1, SS_HEADER, u"計算値"},
            {2, SS_HEADER, u" "},
            {3, SS_HEADER, u"許容値"},
            {4, SS_HEADER, u"判定"},
            {SS_HEADER, 1, u"応力度"},
            {SS_HEADER2, 1, u"σ"},
            {SS_HEADER, 2, u"変位"},
            {SS_HEADER2, 2, u"ymax"},
        });
    SprSetBlockLock(&c, 1, 1, 4, 2, true);
    RefSetBlockAlign(&c, 2, 1, 2, 2, SS_ALIGN_CENTER);
    RefSetBlockAlign(&c, 4, 1, 4, 2, SS_ALIGN_CENTER);
}

// The grids have to be shaped before SetDlgData writes into them, and UpdateLock has to follow
// SetDlgData because it reads the check box that SetDlgData sets from neireFlag.
BOOL CCmdMeasureArwResultDlg::OnInitDialog()
{
    CCmdMeasureEditDlg::OnInitDialog();
    m_name.SetTextMode(60);
    m_name.SetReadOnlyMode(true);
    m_remark.SetReadOnlyMode(true);
    PrepareGrids();
    m_warning.SetFontFrom(this);
    m_warning.SetTextColor(RGB(255, 0, 0));
    ShowMeasurePicture(this, IDC_PICTURE, kArwPictureResult, false);
    SetDlgData();
    UpdateLock();
    return TRUE;
}

void CCmdMeasureArwResultDlg::SetDlgData()
{
    if (!m_pMeasure)
        return;
    const CPrmMesArw& arw = m_pMeasure->arw;
    const CPrmMesArwResValue& v = m_pMeasure->arwRes.values;
    ShowNameAndRemark(IDC_NAME, IDC_REMARK);
    CheckDlgButton(IDC_EDIT_LENGTH, arw.neireFlag ? BST_CHECKED : BST_UNCHECKED);
    // Option 5 stays off for the whole rewrite of this grid and is turned on again before the
    // other two grids are filled. A return added in between would leave it off.
    SprSetOption(&m_section, 5, FALSE);
    const CString space(u" ");
    SprSetText(&m_section, SS_HEADER, 1, space);
    // Blanking first keeps an earlier section from staying on screen: if no steel is found,
    // columns 1 to 7 remain blank. The loop can stop at 10 because column 11 is written below in
    // every case.
    for (long c = 1; c <= 10; ++c)
        SprSetText(&m_section, c, 1, space);
    CEstyJouken* set = m_pManageCore ? m_pManageCore->m_Core.m_EstyManager.GetEstyJouken(1) : nullptr;
    // The steel stays null without a core, without a condition set or with a negative steelID; the
    // lengths and checks below are still shown then.
    const tagMARW_STEEL* steel = set && arw.steelID >= 0 ? set->m_arw.m_steel.GetAtArwID(arw.steelID) : nullptr;
    if (steel) {
        SprSetText(&m_section, 1, 1, steel->strName);
        SprSetText(&m_section, 2, 1, steel->GetTypeName());
        using namespace arwdigits;
        // Both arrays run parallel and are indexed by column minus 3. Column 6, for example, takes
        // index 3: dWallMass, printed with kMass decimals.
        const double values[] = {steel->dW, steel->dH, steel->dT, steel->dWallMass, steel->dHsp};
        const int digits[] = {kWidth, kWidth, kThickness, kMass, kThickness};
        for (long c = 3; c <= 7; ++c)
            ArwResultNumber(&m_section, c, 1, values[c - 3], digits[c - 3]);
    }
    ArwResultNumber(&m_section, 8, 1, v.lr, arwdigits::kLength);
    // The cell may have been centred around a dash by an earlier pass, so the alignment is put
    // back to the default before a number goes in.
    if (arw.lminFlag) {
        SprSetTextAlign(&m_section, 9, 1, CString(), SS_ALIGN_DEFAULT);
        ArwResultNumber(&m_section, 9, 1, v.lrmin, arwdigits::kLength);
    } else {
        SprSetTextAlign(&m_section, 9, 1, CString(u"-"), SS_ALIGN_CENTER);
    }
    // Without the override this cell shows the calculated v.l. When the box is then ticked,
    // GetDlgData reads that same cell, so the given length starts from the calculated one: 7.5
    // shown becomes neireL = 7.5.
    ArwResultNumber(&m_section, 10, 1, arw.neireFlag ? arw.neireL : v.l, arwdigits::kLength);
    ArwResultNumber(&m_section, 11, 1, v.L, arwdigits::kLength);
    SprSetOption(&m_section, 5, TRUE);

    ArwResultNumber(&m_max, 1, 1, v.deltaMax, arwdigits::kDisplacement);
    ArwResultNumber(&m_max, 1, 2, v.Mmax, arwdigits::kMoment);

    ArwResultNumber(&m_check, 1, 1, v.sgm, arwdigits::kStress);
    // The comparison mark and the judgement colour in column 4 are both driven by sgmOK, so they
    // cannot disagree. The displacement row below does the same with deltaOK.
    SprSetText(&m_check, 2, 1, ArwCompareMark(v.sgm, v.sgmA, v.sgmOK));
    ArwResultNumber(&m_check, 3, 1, v.sgmA, arwdigits::kAllowedStress);
    SprSetTextColor(&m_check, 4, 1, ArwJudgeColour(v.sgmOK), v.sgmText);
    ArwResultNumber(&m_check, 1, 2, v.deltaMax, arwdigits::kDisplacement);
    SprSetText(&m_check, 2, 2, ArwCompareMark(v.deltaMax, v.deltaA, v.deltaOK));
    ArwResultNumber(&m_check, 3, 2, v.deltaA, arwdigits::kDisplacement);
    SprSetTextColor(&m_check, 4, 2, ArwJudgeColour(v.deltaOK), v.deltaText);

    // One condition steers three controls: with at least one message the error button is enabled,
    // the red warning is visible and printing is disabled.
    const bool errors = m_pMeasure->arwRes.messages.GetSize() > 0;
    if (CWnd* w = GetDlgItem(IDC_ERRORS))
        w->EnableWindow(errors);
    m_warning.ShowWindow(errors ? SW_SHOW : SW_HIDE);
    if (CWnd* w = GetDlgItem(IDC_PRINT))
        w->EnableWindow(!errors);
}

// While the box is unticked neireL is left alone in the model. Ticking it again replaces that
// value by whatever column 10 shows at that moment.
void CCmdMeasureArwResultDlg::GetDlgData()
{
    if (!m_pMeasure)
        return;
    CPrmMesArw& arw = m_pMeasure->arw;
    arw.neireFlag = IsDlgButtonChecked(IDC_EDIT_LENGTH) == BST_CHECKED ? 1 : 0;
    if (arw.neireFlag)
        arw.neireL = SprGetDouble(&m_section, 10, 1);
}

// Looks at the check box and not at neireFlag, so it gives the right answer before GetDlgData has
// stored the new state.
void CCmdMeasureArwResultDlg::UpdateLock()
{
    SprSetLock(&m_section, 10, 1, IsDlgButtonChecked(IDC_EDIT_LENGTH) != BST_CHECKED);
}

void CCmdMeasureArwResultDlg::Recalculate() { RecalcMeasure(); }

void CCmdMeasureArwResultDlg::OnEditLength()
{
    UpdateLock();
    GetDlgData();
    Recalculate();
    SetDlgData();
    // SetDlgData refreshes the controls alone; the load diagram and the wall are drawn in OnPaint
    // and need this to follow the new length.
    Invalidate();
}

void CCmdMeasureArwResultDlg::OnCellEdited()
{
    GetDlgData();
    Recalculate();
    SetDlgData();
    Invalidate();
}

void CCmdMeasureArwResultDlg::OnPaint()
{
    if (!Widget())
        return;
    CPaintDC dc(Widget());
    CDataRef* ref = m_pManageCore ? m_pManageCore->GetDataRef() : nullptr;
    const CPrmMeasure* measure = m_pMeasure;
    // The measure is tested inside the callback, so RefPaintFrame still runs for both frames when
    // no measure is selected, and just the drawing is left out.
    RefPaintFrame(*this, dc, IDC_LOAD, [&](CDC& memory, const CRect& rect) {
        if (measure)
            measure->DrawArwLoad(&memory, rect, ref, 0, 0);
    });
    RefPaintFrame(*this, dc, IDC_WALL, [&](CDC& memory, const CRect& rect) {
        if (measure)
            measure->DrawArwMeasure(&memory, rect, ref, 0, 0);
    });
}

// The list dialog is given the same core, so the grids and drawings are renewed afterwards,
// however it was closed.
void CCmdMeasureArwResultDlg::OnResultList()
{
    CRefMeasureArwResultListDlg dlg;
    dlg.SetManageCore(m_pManageCore);
    dlg.DoModal();
    SetDlgData();
    Invalidate();
}

void CCmdMeasureArwResultDlg::OnGraphs()
{
    CRefMeasureArwResultGraphDlg dlg;
    dlg.SetManageCore(m_pManageCore);
    dlg.DoModal();
    SetDlgData();
}

void CCmdMeasureArwResultDlg::OnErrors()
{
    if (!m_pMeasure)
        return;
    CErrorListDlg dlg;
    // The messages are copied into the dialog's own list, in their stored order.
    const CStringArray& messages = m_pMeasure->arwRes.messages;
    for (int i = 0; i < messages.GetSize(); ++i)
        dlg.m_errors.push_back(messages[i]);
    dlg.DoModal();
}

void CCmdMeasureArwResultDlg::OnPrint()
{
    // Stores the check box and length before the print dialogs use the core. No recalculation
    // happens here.
    GetDlgData();
    CPrintEntryArwDlg entry;
    entry.SetManageCore(m_pManageCore);
    if (entry.DoModal() != IDOK)
        return;
    RunPrintPreview(*this, m_pManageCore);
}

void CCmdMeasureArwResultDlg::OnOK()
{
    GetDlgData();
    // Clearing comes before the close, on this path and in OnCancel, so the sheet-pile report does
    // not stay selected after the dialog.
    SetPrintSelection(0);
    // Only looked at, the result closes as cancelled: nothing to redesign.
    CloseOk();
}

void CCmdMeasureArwResultDlg::OnCancel()
{
    SetPrintSelection(0);
    CCmdMeasureEditDlg::OnCancel();
}

bool CCmdMeasureArwResultDlg::GridHasFocus() const
{
    return ArwGridHasFocus(m_section) || ArwGridHasFocus(m_max) || ArwGridHasFocus(m_check);
}

BOOL CCmdMeasureArwResultDlg::PreTranslateMessage(MSG* msg)
{
    if (PassEscapeToFocus(msg))
        return TRUE;
    // Enter moves the focus on unless one of the three grids has it; there the key goes to the
    // base class. Escape has already been offered to the focused control above.
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN && !GridHasFocus() && EnterMovesToNextControl(this, msg))
        return TRUE;
    return CCmdMeasureEditDlg::PreTranslateMessage(msg);
}
