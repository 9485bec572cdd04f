/*
 * Edits the soil properties of the section's blocks in a grid, one row per block, or in RL mode
 * just their RL values and k_hg. SetupGrid builds columns, limits and locks once, FillGrid shows
 * the blocks, and ReadGrid writes the cells back into them. The blocks are changed in place with a
 * backup kept for OnCancel, while the calculation parameters are edited in the copy m_calc and
 * reach the case only through OnOK. SetManageCore and SetRlMode have to be called before the
 * dialog is created, since OnInitDialog reads the case and the mode.
 */
#include "dialogs/section/CmdGeneralSoilDlg.h"

#include "dialogs/liquefaction/LiquidPointPaging.h"
#include "dialogs/reference/RefCommonDlg.h"
#include "dialogs/reference/RefUserSoilDlg.h"
#include "framework/MessageBox.h"
#include "framework/WinUser.h"
#include "framework/ui/controls/ColorDialog.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "geometry/CommonFunc.h"
#include "model/Case.h"
#include "model/ManageCore.h"
#include "model/settings/SystemConfig.h"
#include "stability/Rounding.h"
#include "stage/SpreadHelpers.h"

#include <QWidget>
#include <algorithm>

namespace {

constexpr UINT kSoilRedraw = 0x800E;
constexpr COLORREF kSoilSelBack = 0xFFFFDB;
// Colours are COLORREF values with red in the lowest byte, so 0xB8FFFF is a pale yellow, not a
// pale cyan.
constexpr COLORREF kSoilLockedBack = 0xB8FFFF;
constexpr COLORREF kSoilNotApplicable = 0xCFCFCF;
constexpr COLORREF kSoilWhite = 0xFFFFFF;
constexpr COLORREF kSoilComputedText = 0x0000C0;
// Lies above the 24 bits of an RGB colour, so it cannot equal a colour the user picks.
constexpr COLORREF kSoilNoColour = 0x80000000;
constexpr short kSoilDeleteKey = 46;
constexpr long kSoilCols = 11;
// Width by which SetupLayout narrows the window when the RL column is hidden.
constexpr int kSoilRlColumnPixels = 65;
constexpr UINT kSoilHelpPicture = 260;

// Grid columns count from 1. The order matters: locks and colours use ranges such as "up to
// ColPhi", header cells span neighbouring columns, and the widths in SetupGrid follow the same
// sequence.
enum SoilCol : long {
    ColName = 1,
    ColSoilName = 2,
    ColColourCode = 3,
    ColColour = 4,
    ColGammaT1 = 5,
    ColGammaT2 = 6,
    ColEffective = 7,
    ColC = 8,
    ColPhi = 9,
    ColNonLiquid = 10,
    ColRl = 11,
};

// Whether a block's colour is one the user gave: neither unset nor the
// white of a freshly reset block, whose code beside a swatch that looks
// empty would tell the user nothing.
bool HasOwnColour(COLORREF colour) { return colour != kSoilNoColour && colour != kSoilWhite; }

// The text a number cell gets for the value.
CString ShownText(double v, int decimals)
{
    // An unset value is shown as an empty cell, so an untouched empty cell matches it in
    // ReadNumber and stays unset.
    if (v == BLANK_DOUBLE)
        return CString();
    CString text;
    text.Format(CString(u"%.*f"), std::max(0, decimals), v);
    return text;
}

// The number of a cell; a cell that still shows the value it was given
// keeps the value in full, so that looking at a block changes nothing.
double ReadNumber(CSpread7& grid, long col, long row, double current, int decimals)
{
    // A weight of 18.12345 is shown as 18.123; while the cell still reads 18.123 the full 18.12345
    // is returned. This works only if decimals is the number FillGrid used for that column.
    if (SprGetText(&grid, col, row) == ShownText(current, decimals))
        return current;
    return SprGetDouble(&grid, col, row);
}

CString ReadName(CSpread7& grid, long col, long row, const CString& current)
{
    // An untouched name comes back exactly as stored, outer spaces included; only an edited one is
    // trimmed.
    CString text = SprGetText(&grid, col, row);
    if (text == current)
        return current;
    return text.Trim();
}

} // namespace

CCmdGeneralSoilDlg::CCmdGeneralSoilDlg(CWnd* parent)
    : CCommandDlg(IDD, parent, 0, 1, 0)
{
    m_toMainWindow = true;
    SetCommandHandler(IDC_UP, [this] { Move(-1); });
    SetCommandHandler(IDC_DOWN, [this] { Move(1); });
    SetCommandHandler(IDC_SOIL_LIST, [this] { OnSoilList(); });
    SetCommandHandler(IDC_HELP, [this] { OnHelp(); });
}

CCmdGeneralSoilDlg::~CCmdGeneralSoilDlg() = default;

void CCmdGeneralSoilDlg::SetManageCore(CManageCore* core)
{
    m_pManageCore = core;
    m_pCase = core ? core->m_Core.m_CoreMeasure.m_CaseArray.GetActiveCase() : nullptr;
}

// Any value other than MODE_RL means soil conditions. Only RL mode has a close message; in the
// other mode it is 0.
void CCmdGeneralSoilDlg::SetRlMode(int mode)
{
    m_nRlMode = mode == MODE_RL ? MODE_RL : MODE_SOIL;
    SetCloseMessage(m_nRlMode == MODE_RL ? WM_CLOSE_DLG : 0);
}

// Points at the case's own blocks, so edits through it take effect before OK is pressed. Null
// without a case.
CSpBlockArray* CCmdGeneralSoilDlg::Blocks() const
{
    return m_pCase ? &m_pCase->m_prmSection.danmenTikei.blocks : nullptr;
}

// Read from the case, not from m_calc; the dialog only displays it and uses it for the effective
// weight.
double CCmdGeneralSoilDlg::GammaW() const { return m_pCase ? m_pCase->m_prmCalc.dGammaW : BLANK_DOUBLE; }

// Creates the controls of both modes; the k_hg controls lie where the soil list button is, so the
// two must not be visible together. OnInitDialog shows and hides them to suit the mode.
void CCmdGeneralSoilDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"土質条件"));
    t.SetSize(499, 193);
    t.Add(IDC_UP, ControlKind::PushButton, CString(u"▲ 上へ"), WS_TABSTOP, 7, 7, 42, 14);
    t.Add(IDC_DOWN, ControlKind::PushButton, CString(u"▼ 下へ"), WS_TABSTOP, 52, 7, 42, 14);
    t.Add(-1, ControlKind::Static, CString(u"水の単位体積重量"), 0, 106, 10, 66, 8);
    t.Add(IDC_GAMMA_W_LABEL, ControlKind::Static, CString(u"γ{_w} ="), 0, 172, 9, 26, 10);
    t.Add(IDC_GAMMA_W, ControlKind::Edit, CString(), WS_TABSTOP, 199, 8, 40, 12);
    t.Add(IDC_GAMMA_W_UNIT, ControlKind::Static, CString(u"(kN/m{^3})"), 0, 242, 9, 40, 10);
    t.Add(IDC_SOIL_LIST, ControlKind::PushButton, CString(u"土質定数リスト"), WS_TABSTOP, 294, 7, 64, 14);
    t.Add(IDC_HELP, ControlKind::PushButton, CString(u"?"), BS_OWNERDRAW | WS_TABSTOP, 362, 7, 14, 14);
    t.Add(IDC_KHG_TITLE, ControlKind::Static, CString(u"設計水平震度"), 0, 294, 10, 50, 8)->hide();
    t.Add(IDC_KHG_LABEL, ControlKind::Static, CString(u"k{_hg} ="), 0, 346, 9, 28, 10)->hide();
    t.Add(IDC_KHG, ControlKind::Edit, CString(), WS_TABSTOP, 376, 8, 40, 12)->hide();
    t.Add(IDC_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 7, 26, 485, 140);
    t.Add(IDC_NOTE, ControlKind::Static, CString(u"※非液状化層以外はTarvisco本体で編集してください。"), 0, 7, 175, 220,
         8)
        ->hide();
    t.Add(IDC_COMPLETION, ControlKind::PushButton, CString(u"完成直後の設定"), WS_TABSTOP, 230, 172, 60, 14)->hide();
    t.Add(IDC_COORDINATES, ControlKind::PushButton, CString(u"地層座標"), WS_TABSTOP, 294, 172, 40, 14)->hide();
    t.Add(IDC_BORING1, ControlKind::PushButton, CString(u"柱状図"), WS_TABSTOP, 338, 172, 40, 14)->hide();
    t.Add(IDC_BORING2, ControlKind::PushButton, CString(u"柱状図"), WS_TABSTOP, 338, 172, 40, 14)->hide();
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, 384, 172, 52, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, 440, 172, 52, 14);
}

void CCmdGeneralSoilDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_GRID, m_grid);
    DDX_Control(dx, IDC_KHG, m_khg);
    DDX_Control(dx, IDC_GAMMA_W, m_gammaW);
    DDX_Control(dx, IDC_KHG_LABEL, m_khgLabel);
    DDX_Control(dx, IDC_GAMMA_W_LABEL, m_gammaWLabel);
    DDX_Control(dx, IDC_GAMMA_W_UNIT, m_gammaWUnit);
    DDX_Control(dx, IDC_NOTE, m_note);
    DDX_Control(dx, IDC_HELP, m_help);
}

// The background a column has when no block colour or greying applies. SetupGrid paints with it,
// and the swatch falls back to it when a block has no colour of its own.
COLORREF CCmdGeneralSoilDlg::BaseBack(long col) const
{
    // In RL mode just the RL column is open, but the two colour columns also keep the default
    // background, so the swatches are not tinted.
    if (m_nRlMode == MODE_RL)
        return col == ColColourCode || col == ColColour || col == ColRl ? SS_DEFAULT_COLOR : kSoilLockedBack;
    // A read-only block list shows columns 1 to 9 as locked; the non-liquefiable check box in
    // column 10 stays open.
    if (m_bReadOnly)
        return col <= ColPhi ? kSoilLockedBack : SS_DEFAULT_COLOR;
    return col == ColEffective ? kSoilLockedBack : SS_DEFAULT_COLOR;
}

// Prepares everything that does not depend on the blocks' values. It runs once from OnInitDialog,
// before FillGrid, and relies on the mode and the read-only flag being set.
void CCmdGeneralSoilDlg::SetupGrid()
{
    CSpread7* g = &m_grid;
    const long rows = Blocks() ? Blocks()->GetSize() : 0;
    g->SetMaxCols(kSoilCols);
    g->SetMaxRows(rows);
    g->SetColHeaderRows(2);
    g->SetColWidth(SS_HEADER, 3);
    const double widths[kSoilCols] = {14, 14, 9, 5, 8, 8, 8, 8, 8, 8, 9};
    for (long c = 1; c <= kSoilCols; ++c)
        g->SetColWidth(c, widths[c - 1]);
    g->SetRowHeight(SS_HEADER2, 40);
    // These columns have one heading over both header rows. The weights (columns 5 to 7) and
    // strengths (8 and 9) instead get a common heading above their own titles.
    for (long c : {ColName, ColSoilName, ColColourCode, ColColour})
        g->AddCellSpan(c, SS_HEADER, 1, 2);
    g->AddCellSpan(ColGammaT1, SS_HEADER, 3, 1);
    g->AddCellSpan(ColC, SS_HEADER, 2, 1);
    g->AddCellSpan(ColNonLiquid, SS_HEADER, 1, 2);
    g->AddCellSpan(ColRl, SS_HEADER, 1, 2);
    SprSetText(g, ColName, SS_HEADER, CString(u"地層名"));
    SprSetText(g, ColSoilName, SS_HEADER, CString(u"土質名"));
    SprSetText(g, ColColourCode, SS_HEADER, CString(u"色コード"));
    SprSetText(g, ColColour, SS_HEADER, CString(u"表示色"));
    SprSetText(g, ColGammaT1, SS_HEADER, CString(u"単位体積重量"));
    SprSetText(g, ColC, SS_HEADER, CString(u"有効応力"));
    SprSetText(g, ColGammaT1, SS_HEADER2, CString(u"水位上\nγt1\n(kN/m3)"));
    SprSetText(g, ColGammaT2, SS_HEADER2, CString(u"水位下\nγt2\n(kN/m3)"));
    SprSetText(g, ColEffective, SS_HEADER2, CString(u"有効\nγ't2\n(kN/m3)"));
    SprSetText(g, ColC, SS_HEADER2, CString(u"粘着力\nC'\n(kN/m2)"));
    SprSetText(g, ColPhi, SS_HEADER2, CString(u"内部\n摩擦角\nφ' (°)"));
    SprSetText(g, ColNonLiquid, SS_HEADER, CString(u"非液状化層"));
    SprSetText(g, ColRl, SS_HEADER, CString(u"繰返し\n三軸強度比\nRL"));

    const CRounding* rounding = m_pManageCore ? m_pManageCore->m_Core.m_CoreMeasure.GetRoundBase() : nullptr;
    // The decimals for C' and φ' come from the rounding table, or are 2 and 1 without one.
    // FillGrid and ReadGrid use the same entries and defaults; a difference would make ReadNumber
    // take untouched cells for edited ones.
    const short cDigits = short(rounding ? rounding->Digit(131) : 2);
    const short phiDigits = short(rounding ? rounding->Digit(161) : 1);
    for (long r = 1; r <= rows; ++r) {
        for (long c : {ColName, ColSoilName}) {
            g->SetCol(c);
            g->SetRow(r);
            g->SetCellType(SS_CELL_TYPE_TEXT);
            g->SetTypeMaxEditLen(60);
        }
        // The upper limit 16777215 is 0xFFFFFF, the largest 24-bit colour.
        SprSetCellFloat(g, ColColourCode, r, 0, 0, 16777215);
        // A swatch takes no entry; a click on it chooses the colour.
        g->SetCol(ColColour);
        g->SetCellType(SS_CELL_TYPE_STATIC);
        // The computed effective weight may be negative; the two weights the user enters start at
        // 0.
        for (long c : {ColGammaT1, ColGammaT2, ColEffective})
            SprSetCellFloat(g, c, r, 3, c == ColEffective ? -999.999 : 0.0, 999.999);
        SprSetCellFloat(g, ColC, r, cDigits, 0.0, 99999.999);
        SprSetCellFloat(g, ColPhi, r, phiDigits, 0.0, 90.0);
        g->SetCol(ColNonLiquid);
        g->SetCellType(SS_CELL_TYPE_CHECKBOX);
        SprSetCellFloat(g, ColRl, r, 3, 0.0, 99.999);
    }
    // Without blocks there is no row 1, and a range from 1 to 0 would make no sense.
    if (rows > 0) {
        SprSetBlockForeColor(g, ColEffective, 1, ColEffective, rows, kSoilComputedText);
        SprSetBlockLock(g, ColEffective, 1, ColEffective, rows, true);
        for (long c = 1; c <= kSoilCols; ++c)
            if (BaseBack(c) != SS_DEFAULT_COLOR)
                SprSetBlockBackColor(g, c, 1, c, rows, BaseBack(c));
        // RL mode locks columns 1 to 10, leaving RL. Read-only soil conditions lock columns 1 to
        // 9, leaving the check box.
        if (m_nRlMode == MODE_RL)
            SprSetBlockLock(g, 1, 1, ColNonLiquid, rows, true);
        else if (m_bReadOnly)
            SprSetBlockLock(g, 1, 1, ColPhi, rows, true);
    }
    SprSetColHidden(g, ColRl, m_nRlMode != MODE_RL);
    g->SetSelBackColor(kSoilSelBack);
    g->SetLockBackColor(kSoilLockedBack);
    if (m_nRlMode == MODE_RL)
        g->SetEditEnterAction(2);

    g->OnChange = [this](long col, long row) { OnCellChanged(col, row); };
    g->OnClick = [this](long col, long row) { OnCellClicked(col, row); };
    g->OnLeaveCell = [this](long, long, long newCol, long newRow, BOOL&) { UpdateButtons(newCol, newRow); };
    g->OnKeyDown = [this](short& key, short) { OnDeleteKey(key); };
}

BOOL CCmdGeneralSoilDlg::OnInitDialog()
{
    CCommandDlg::OnInitDialog();
    if (m_pCase) {
        // Two ways of undoing: the blocks are edited in place and need this backup, while the
        // calculation parameters are edited in the copy m_calc, which Cancel simply drops.
        m_pBackup = std::make_unique<CDanmenTikei>(&m_pCase->m_prmSection.danmenTikei);
        m_calc.Copy(&m_pCase->m_prmCalc);
    }
    SetupGrid();
    if (m_nRlMode == MODE_SOIL) {
        m_note.SetTextColor(0x0000FF);
        m_note.ShowWindow(m_bReadOnly ? SW_SHOW : SW_HIDE);
        // In the read-only case neither the order of the blocks nor their soil values may change,
        // so the move buttons are disabled and the soil list is hidden.
        if (m_bReadOnly) {
            GetDlgItem(IDC_UP)->EnableWindow(FALSE);
            GetDlgItem(IDC_DOWN)->EnableWindow(FALSE);
            GetDlgItem(IDC_SOIL_LIST)->ShowWindow(SW_HIDE);
        }
        m_help.SetBitmaps(5073, 5072, false);
    } else {
        m_note.ShowWindow(SW_HIDE);
        SetWindowText(CString(u"RL値入力"));
        GetDlgItem(IDC_UP)->EnableWindow(FALSE);
        GetDlgItem(IDC_DOWN)->EnableWindow(FALSE);
        GetDlgItem(IDC_SOIL_LIST)->ShowWindow(SW_HIDE);
        m_help.ShowWindow(SW_HIDE);
        GetDlgItem(IDC_KHG_TITLE)->ShowWindow(SW_SHOW);
        m_khgLabel.SetFontFrom(this);
        m_khgLabel.SetMarkup(1);
        m_khgLabel.ShowWindow(SW_SHOW);
        m_khg.SetDoubleMode(7, 4, 0.0, 99.9999, BLANK_DOUBLE);
        m_khg.ShowWindow(SW_SHOW);
    }
    m_gammaW.SetDoubleMode(9, 5, 1.0, 99.99999, BLANK_DOUBLE);
    // The unit weight of water is shown for reference only; no code here reads the box back.
    m_gammaW.SetReadOnlyMode(true);
    m_gammaW.SetBackColor(kSoilLockedBack);
    for (CExpStatic* label : {&m_gammaWLabel, &m_gammaWUnit}) {
        label->SetFontFrom(this);
        label->SetMarkup(1);
    }
    // Comes after the edit boxes have their number formats, because FillGrid records the text k_hg
    // is shown with.
    FillGrid();
    if (m_nRlMode == MODE_RL && m_grid.GetMaxRows() > 0)
        m_grid.SetActiveCell(ColRl, 1);
    // Starts the buttons off as for the first cell, before any cell has been left.
    UpdateButtons(1, 1);
    SetupLayout();
    return TRUE;
}

void CCmdGeneralSoilDlg::SetupLayout()
{
    // The RL column is hidden in soil-conditions mode: the dialog is that
    // much narrower. Either way its size is fixed.
    CRect window;
    GetWindowRect(&window);
    // In soil-conditions mode a window 900 pixels wide becomes 835; in RL mode it stays 900.
    const int width = window.Width() - (m_nRlMode == MODE_RL ? 0 : kSoilRlColumnPixels);
    m_resize.RemoveAll();
    // The base is the window before narrowing, and the smallest and largest sizes are equal, which
    // fixes the size.
    m_resize.SetBaseRect(
        window.left, window.top, window.right, window.bottom, width, window.Height(), width, window.Height());
    m_resize.AddCtrl(this, &m_grid, false, false, true, true, true);
    for (int id : {int(IDOK), int(IDCANCEL)})
        m_resize.AddCtrl(this, GetDlgItem(id), true, true, false, false, true);
    // The controls have to be registered by now: a changed size brings OnSize, which lays them out
    // through m_resize.
    SetWindowPos(nullptr, 0, 0, width, window.Height(), SWP_NOMOVE | SWP_NOZORDER);
}

void CCmdGeneralSoilDlg::OnSize(UINT type, int cx, int cy)
{
    CCommandDlg::OnSize(type, cx, cy);
    m_resize.ResizeTo(this);
}

void CCmdGeneralSoilDlg::OnGetMinMaxInfo(MINMAXINFO* info) { m_resize.FillTrackSizes(info); }

// Shows the blocks in the grid, row r for block r - 1. Cells not yet read back are overwritten, so
// Move calls ReadGrid first.
void CCmdGeneralSoilDlg::FillGrid()
{
    CSpBlockArray* blocks = Blocks();
    if (!blocks)
        return;
    // Stops the writes below from running OnCellChanged, which would store half-filled rows
    // through ReadGrid.
    CGridEventsOff quiet(m_grid);
    const long rows = blocks->GetSize();
    m_grid.SetMaxRows(rows);
    const CRounding* rounding = m_pManageCore ? m_pManageCore->m_Core.m_CoreMeasure.GetRoundBase() : nullptr;
    const int cDigits = rounding ? rounding->Digit(131) : 2;
    const int phiDigits = rounding ? rounding->Digit(161) : 1;
    // Takes back the lock and grey that an earlier fill may have left on non-liquefiable rows; the
    // loop below sets them again where they apply.
    if (m_nRlMode == MODE_RL && rows > 0) {
        SprSetBlockLock(&m_grid, ColRl, 1, ColRl, rows, false);
        SprSetBlockBackColor(&m_grid, ColRl, 1, ColRl, rows, kSoilWhite);
    }
    if (m_nRlMode == MODE_RL) {
        m_khg.SetDouble(m_calc.dKh);
        // The text is kept, not the number, so that ReadGrid can tell an edited k_hg from one
        // merely shown rounded to four decimals.
        m_khgShown = m_khg.GetText();
    }
    m_gammaW.SetDouble(GammaW());
    for (long r = 1; r <= rows; ++r) {
        const CStratumProp& p = blocks->GetAt(int(r - 1))->stratumProp;
        SprSetText(&m_grid, ColName, r, p.name);
        SprSetText(&m_grid, ColSoilName, r, p.soilName);
        // An unset or white colour is shown without a code, over a swatch in the column's own
        // background.
        if (HasOwnColour(p.color)) {
            SprSetInt(&m_grid, ColColourCode, r, int(p.color), CString());
            SprSetBackColor(&m_grid, ColColour, r, p.color);
        } else {
            SprSetText(&m_grid, ColColourCode, r, CString());
            SprSetBackColor(&m_grid, ColColour, r, BaseBack(ColColour));
        }
        SprSetDouble(&m_grid, ColGammaT1, r, p.gammaT1, 3, CString());
        SprSetDouble(&m_grid, ColGammaT2, r, p.gammaT2, 3, CString());
        // Derived from the block and the unit weight of water each time and never read back, so it
        // is not stored as an entry.
        SprSetDouble(&m_grid, ColEffective, r, p.GetEffectiveWeight(GammaW()), 3, CString());
        SprSetDouble(&m_grid, ColC, r, p.cEff, cDigits, CString());
        SprSetDouble(&m_grid, ColPhi, r, p.phiEff, phiDigits, CString());
        SprSetCheck(&m_grid, ColNonLiquid, r, p.nonLiquid ? 1 : 0);
        if (m_nRlMode != MODE_RL)
            continue;
        // RL does not apply to a non-liquefiable block. The lock is more than looks: ReadGrid
        // takes it as the sign to leave the block's RL alone.
        if (p.nonLiquid) {
            SprSetText(&m_grid, ColRl, r, CString());
            SprSetLock(&m_grid, ColRl, r, true);
            SprSetBackColor(&m_grid, ColRl, r, kSoilNotApplicable);
        } else {
            SprSetDouble(&m_grid, ColRl, r, p.rl, 3, CString());
        }
    }
    m_grid.Refresh();
}

// Writes the cells into the blocks. Numbers and names go through ReadNumber and ReadName, so
// values shown rounded do not lose digits and an unedited block still equals its backup when OnOK
// compares them.
void CCmdGeneralSoilDlg::ReadGrid()
{
    CSpBlockArray* blocks = Blocks();
    if (!blocks)
        return;
    // k_hg as shown keeps its full value.
    if (m_nRlMode == MODE_RL && m_khg.GetText() != m_khgShown)
        m_calc.dKh = m_khg.GetDouble();
    const CRounding* rounding = m_pManageCore ? m_pManageCore->m_Core.m_CoreMeasure.GetRoundBase() : nullptr;
    const int cDigits = rounding ? rounding->Digit(131) : 2;
    const int phiDigits = rounding ? rounding->Digit(161) : 1;
    // Goes no further than the shorter of grid and array, so each row read has a block.
    const long rows = std::min<long>(m_grid.GetMaxRows(), blocks->GetSize());
    for (long r = 1; r <= rows; ++r) {
        CStratumProp& p = blocks->GetAt(int(r - 1))->stratumProp;
        // RL mode takes only RL from the grid; names, weights and strengths cannot be edited there
        // and are not touched.
        if (m_nRlMode == MODE_RL) {
            // A non-liquefiable block shows no RL; it keeps the one it has.
            if (!SprIsLocked(&m_grid, ColRl, r))
                p.rl = ReadNumber(m_grid, ColRl, r, p.rl, 3);
            continue;
        }
        p.name = ReadName(m_grid, ColName, r, p.name);
        p.soilName = ReadName(m_grid, ColSoilName, r, p.soilName);
        // Without a colour code the block has no colour: the swatch then
        // only shows the cell's own background. A block of the reset white,
        // shown without a code, keeps it.
        if (!SprGetText(&m_grid, ColColourCode, r).IsEmpty())
            p.color = SprGetBackColor(&m_grid, ColColour, r);
        else if (HasOwnColour(p.color))
            p.color = kSoilNoColour;
        // The decimals passed here and below have to match those FillGrid showed, three for both
        // weights.
        p.gammaT1 = ReadNumber(m_grid, ColGammaT1, r, p.gammaT1, 3);
        p.gammaT2 = ReadNumber(m_grid, ColGammaT2, r, p.gammaT2, 3);
        p.cEff = ReadNumber(m_grid, ColC, r, p.cEff, cDigits);
        p.phiEff = ReadNumber(m_grid, ColPhi, r, p.phiEff, phiDigits);
        p.nonLiquid = SprGetInt(&m_grid, ColNonLiquid, r) != 0 ? 1 : 0;
    }
}

void CCmdGeneralSoilDlg::Redraw() { SendToMainWindow(kSoilRedraw); }

// Reacts to three columns. A name is stored and redrawn at once, γt2 is stored and updates the
// effective weight, and a colour code repaints the swatch. Entries in the other columns wait for
// the next ReadGrid.
void CCmdGeneralSoilDlg::OnCellChanged(long col, long row)
{
    CSpBlockArray* blocks = Blocks();
    if (!blocks || row < 1 || row > blocks->GetSize())
        return;
    if (col == ColName) {
        ReadGrid();
        Redraw();
    } else if (col == ColGammaT2) {
        CStratumProp& p = blocks->GetAt(int(row - 1))->stratumProp;
        p.gammaT2 = SprGetDouble(&m_grid, ColGammaT2, row);
        // Guards the write to the effective-weight cell, which is made by code and must not count
        // as an entry.
        CGridEventsOff quiet(m_grid);
        SprSetDouble(&m_grid, ColEffective, row, p.GetEffectiveWeight(GammaW()), 3, CString());
    } else if (col == ColColourCode) {
        // Only the swatch changes here; the block takes its colour from it at the next ReadGrid.
        // An emptied code brings back the plain background, so a block that had a colour ends with
        // none.
        const bool empty = SprGetText(&m_grid, ColColourCode, row).IsEmpty();
        SprSetBackColor(
            &m_grid, ColColour, row, empty ? BaseBack(ColColour) : COLORREF(SprGetInt(&m_grid, ColColourCode, row)));
    }
}

void CCmdGeneralSoilDlg::OnCellClicked(long col, long row)
{
    // The swatch opens the colour dialog only when soil conditions can be edited; clicks in other
    // columns or on the header are ignored.
    if (col != ColColour || row < 1 || row > m_grid.GetMaxRows() || m_nRlMode != MODE_SOIL || m_bReadOnly)
        return;
    CColorDialog dlg(SprGetBackColor(&m_grid, ColColour, row), CC_RGBINIT | CC_FULLOPEN, this);
    if (dlg.DoModal() != IDOK)
        return;
    const COLORREF colour = dlg.GetColor();
    {
        // Swatch and code are set together. The code is the COLORREF as a decimal number: pure red
        // gives 255, pure blue 16711680.
        CGridEventsOff quiet(m_grid);
        SprSetBackColor(&m_grid, ColColour, row, colour);
        SprSetInt(&m_grid, ColColourCode, row, int(colour), CString());
    }
    // Brings the colour into the block before the main window redraws; the other way round the old
    // colour would be drawn.
    ReadGrid();
    Redraw();
}

void CCmdGeneralSoilDlg::OnDeleteKey(short& key)
{
    if (key != kSoilDeleteKey)
        return;
    // A cell being edited in the text and colour columns takes the key.
    if (m_grid.GetEditMode() && m_grid.GetActiveCol() <= ColColour)
        return;
    // The ranges start at 0 and are raised to at least 1, so a selection that reaches into the
    // headers clears only data cells.
    long c1 = 0, r1 = 0, c2 = 0, r2 = 0;
    SprGetSelRange(&m_grid, c1, r1, c2, r2);
    if (c1 <= c2 && r1 <= r2)
        SprClearRangeUnlocked(&m_grid, std::max(c1, 1L), std::max(r1, 1L), c2, r2);
    key = 0;
}

// Sets the buttons for the cell about to become active. It takes the position as arguments because
// OnLeaveCell runs before the grid has moved.
void CCmdGeneralSoilDlg::UpdateButtons(long col, long row)
{
    if (col < 1 || row < 1)
        return;
    if (m_nRlMode == MODE_SOIL && !m_bReadOnly) {
        // With five blocks, row 1 can only go down and row 5 only up.
        GetDlgItem(IDC_UP)->EnableWindow(row > 1);
        GetDlgItem(IDC_DOWN)->EnableWindow(row < m_grid.GetMaxRows());
    }
    // The list is offered from column 2 on, not while the cursor is on the block's own name.
    GetDlgItem(IDC_SOIL_LIST)->EnableWindow(col > 1);
}

// Swaps the active block with its neighbour in the model, so the order of the blocks changes and
// not just the display. From row 3 with by = -1 the target is 2 and the blocks at indexes 2 and 1
// change places.
void CCmdGeneralSoilDlg::Move(int by)
{
    CSpBlockArray* blocks = Blocks();
    const long row = m_grid.GetActiveRow();
    const long target = row + by;
    if (!blocks || row < 1 || target < 1 || target > m_grid.GetMaxRows() || target > blocks->GetSize())
        return;
    // Typed values have to reach their own blocks before the swap; otherwise FillGrid would
    // overwrite them.
    ReadGrid();
    blocks->Swap(int(row - 1), int(target - 1));
    FillGrid();
    // The cursor follows the moved block, so pressing the button again moves the same one further.
    m_grid.SetActiveCell(m_grid.GetActiveCol(), target);
    UpdateButtons(m_grid.GetActiveCol(), target);
}

void CCmdGeneralSoilDlg::OnSoilList()
{
    CRefUserSoilDlg dlg;
    dlg.SetData(m_pManageCore ? m_pManageCore->m_Core.m_CoreMeasure.GetRoundBase() : nullptr);
    dlg.m_strFilePath = SystemConfig::GetSystemDataDir() + CString(u"/GeoPropRef.xml");
    const long row = m_grid.GetActiveRow();
    // The row is taken before the list opens; without a valid row the choice is dropped.
    if (dlg.DoModal() != IDOK || row < 1 || row > m_grid.GetMaxRows())
        return;
    // Name, colour and flag of the row stay; the block takes the values at
    // the next read of the grid.
    const CStratumProp soil = dlg.GetSelSoil();
    const CRounding* rounding = m_pManageCore ? m_pManageCore->m_Core.m_CoreMeasure.GetRoundBase() : nullptr;
    // With the callbacks off, OnCellChanged does not compute the effective weight, so it is set
    // below from the chosen soil.
    CGridEventsOff quiet(m_grid);
    SprSetText(&m_grid, ColSoilName, row, soil.name);
    SprSetDouble(&m_grid, ColGammaT1, row, soil.gammaT1, 3, CString());
    SprSetDouble(&m_grid, ColGammaT2, row, soil.gammaT2, 3, CString());
    SprSetDouble(&m_grid, ColEffective, row, soil.GetEffectiveWeight(GammaW()), 3, CString());
    SprSetDouble(&m_grid, ColC, row, soil.cEff, rounding ? rounding->Digit(131) : 2, CString());
    SprSetDouble(&m_grid, ColPhi, row, soil.phiEff, rounding ? rounding->Digit(161) : 1, CString());
}

void CCmdGeneralSoilDlg::OnHelp()
{
    CRefCommonDlg dlg;
    dlg.SetTitle(CString(u"非液状化層について"));
    dlg.SetBitmap(kSoilHelpPicture, FALSE);
    dlg.DoModal();
}

BOOL CCmdGeneralSoilDlg::PreTranslateMessage(MSG* msg)
{
    // Escape never closes the dialog. Outside cell editing it is swallowed; during editing FALSE
    // lets it go on to the cell, past the base class and its dialog handling.
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE)
        return m_grid.GetEditMode() ? FALSE : TRUE;
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) {
        CWnd* focus = GetFocus();
        // Enter moves on to the next control. On OK it presses the button, and in the grid or an
        // open cell the grid handles it.
        if (focus != GetDlgItem(IDOK) && focus != &m_grid && !m_grid.GetEditMode()) {
            NextDlgCtrl();
            return TRUE;
        }
    }
    return CCommandDlg::PreTranslateMessage(msg);
}

void CCmdGeneralSoilDlg::OnOK()
{
    // Without a case or a backup there is nothing to store or compare, so OK closes like Cancel.
    if (!m_pCase || !m_pBackup) {
        OnCancel();
        return;
    }
    ReadGrid();
    // RL mode does not close without k_hg: the message is shown and the cursor goes to the box.
    // The RL values are in the blocks by now, but Cancel can still undo them.
    if (m_nRlMode == MODE_RL && m_calc.dKh == BLANK_DOUBLE) {
        AfxMessageBox(CString(u"設計水平震度を入力してください。"), MB_OK);
        GotoDlgCtrl(&m_khg);
        return;
    }
    CDanmenTikei& terrain = m_pCase->m_prmSection.danmenTikei;
    // ReadGrid has already written to the blocks, so comparing them with the backup tells whether
    // anything changed; RL mode also compares m_calc. If nothing did, the cancel path closes
    // without marking the section as modified.
    if (terrain.IsSame(m_pBackup.get()) && (m_nRlMode != MODE_RL || m_calc.IsSame(&m_pCase->m_prmCalc))) {
        OnCancel();
        return;
    }
    m_pCase->m_prmSection.SetModify(true);
    if (m_nRlMode == MODE_RL) {
        // The first moment the case's calculation parameters change; until here k_hg lived in
        // m_calc.
        m_pCase->m_prmCalc.Copy(&m_calc);
        m_pCase->m_prmCalc.SetModify(true);
    }
    EndAndClose(IDOK, 1);
}

// Puts the blocks back from the backup, order included, which also undoes Move. The case's
// calculation parameters need no restoring, as only OnOK writes them.
void CCmdGeneralSoilDlg::OnCancel()
{
    if (m_pCase && m_pBackup)
        m_pCase->m_prmSection.danmenTikei.Copy(m_pBackup.get());
    EndAndClose(IDCANCEL, 0);
}
