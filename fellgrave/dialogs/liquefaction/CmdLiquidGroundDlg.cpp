/*
 * Runs a modal page that shows one analysis point at a time as a grid of ground layers beside a
 * drawn log, with the inputs that classify the ground. Most edits end in Refresh, which reads the
 * controls into the point returned by Shown(), has the layers recomputed and writes the results
 * back to the controls. m_bFilling and CGridEventsOff keep those writes from starting another
 * round. Two forms share the class through m_bArch, and each creates controls the other lacks, so
 * code that touches form-specific controls has to stay behind that flag.
 */
#include "dialogs/liquefaction/CmdLiquidGroundDlg.h"

#include "dialogs/liquefaction/LiquidGroundTable.h"
#include "dialogs/liquefaction/LiquidPointPaging.h"
#include "dialogs/reference/RefGroundHelpDlg.h"
#include "dialogs/reference/RefLiquidAlphaDlg.h"
#include "dialogs/reference/RefLiquidTGDlg.h"
#include "framework/DC.h"
#include "framework/GdiObject.h"
#include "framework/ui/controls/ComboBox.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "geometry/CommonFunc.h"
#include "liquefaction/BoringDrawInfo.h"
#include "liquefaction/PrmAnapack.h"
#include "model/Data.h"
#include "model/ManageCore.h"
#include "model/reference/DataRef.h"
#include "stage/SpreadHelpers.h"

#include <QWidget>
#include <algorithm>
#include <memory>
#include <cmath>

using namespace groundtable;

namespace {

// The virtual key code of Delete, in the short type that the grids' OnKeyDown passes.
constexpr short kDeleteKey = 0x2E;

// The text starts 2 units below y so that it centres on an edit given the same y. At y = 26 an
// edit 14 high and a label 10 high at 28 both have their middle at 33.
void Label(CDialogTemplate& t, const char16_t* text, int x, int y, int cx)
{
    t.Add(0, ControlKind::Static, CString(text), 0, x, y + 2, cx, 10);
}

bool Checked(const CDialog& dlg, int id) { return dlg.IsDlgButtonChecked(id) == BST_CHECKED; }

} // namespace

CCmdLiquidGroundDlg::CCmdLiquidGroundDlg(CWnd* parent)
    : CCmdLiquidGroundDlg(IDD, false, parent)
{
}

// Handlers are registered for both forms before any control exists. A handler whose control is not
// laid out, such as IDC_ALPHA in the standard form, simply has nothing to trigger it.
CCmdLiquidGroundDlg::CCmdLiquidGroundDlg(UINT idd, bool arch, CWnd* parent)
    : CCmdLiquidLogDlg(idd, parent)
    , m_bArch(arch)
{
    for (int id : {int(IDC_INP_N), int(IDC_INP_VSI), int(IDC_INP_GROUND)})
        SetCommandHandler(id, [this, id] { OnDesignate(id); });
    SetCommandHandler(
        IDC_GROUND_LIST, [this] { OnGroundChosen(); }, CBN_SELCHANGE);
    SetCommandHandler(IDC_HELP_TG, [this] {
        CRefLiquidTGDlg dlg;
        // m_nType stays at -1 until SetStandardType or OnInitDialog gives it a value, hence the
        // fallback to Type().
        dlg.SetData(m_nType >= 0 ? m_nType : Type());
        dlg.DoModal();
    });
    SetCommandHandler(IDC_HELP_BASE, [] {
        CRefBaseGroundDlg dlg;
        dlg.DoModal();
    });
    SetCommandHandler(IDC_HELP_N, [] {
        CRefCalcNDlg dlg;
        dlg.DoModal();
    });
    SetCommandHandler(IDC_ALPHA, [this] { OnAlpha(); });
}

CCmdLiquidGroundDlg::~CCmdLiquidGroundDlg() = default;

void CCmdLiquidGroundDlg::LayoutDialog(CDialogTemplate& t)
{
    const int cx = 540;
    const int cy = 330;
    const int gridWidth = 370;
    // The band below the layer grid, taller in the standard form because its coefficient grids are
    // higher. With 90 the layer grid is 330 - 46 - 90 = 194 high and ends at 240, and the band's
    // controls start at 246.
    const int bottomBand = m_bArch ? 74 : 90;
    t.SetCaption(CString(u"地盤種別"));
    t.SetSize(cx, cy);
    t.Add(IDC_PREV, ControlKind::PushButton, CString(u"<"), WS_TABSTOP, 7, 7, 16, 14);
    t.Add(IDC_NEXT, ControlKind::PushButton, CString(u">"), WS_TABSTOP, 24, 7, 16, 14);
    t.Add(IDC_CHOOSE, ControlKind::PushButton, CString(u"▼"), WS_TABSTOP, 41, 7, 16, 14);
    Label(t, u"地点名", 64, 7, 28);
    t.Add(IDC_NAME, ControlKind::Edit, CString(), WS_TABSTOP, 94, 7, 150, 14);
    // How the average N is found, left of its box; the base ground, right.
    t.Add(IDC_HELP_N, ControlKind::PushButton, CString(u"？"), BS_OWNERDRAW | WS_TABSTOP, 7, 26, 14, 14);
    t.Add(IDC_INP_N, ControlKind::CheckBox, CString(u" N値指定"), WS_TABSTOP, 23, 28, 46, 10);
    t.Add(IDC_HELP_BASE, ControlKind::PushButton, CString(u"？"), BS_OWNERDRAW | WS_TABSTOP, 70, 26, 14, 14);
    if (!m_bArch) {
        t.Add(IDC_INP_VSI, ControlKind::CheckBox, CString(u"Vsi 指定"), WS_TABSTOP, 90, 28, 44, 10);
        t.Add(IDC_TG_LABEL, ControlKind::Static, CString(), 0, 140, 28, 56, 10);
        Label(t, u"TG =", 196, 26, 20);
        t.Add(IDC_TG, ControlKind::Edit, CString(), WS_TABSTOP, 216, 26, 36, 14);
        Label(t, u"(s)", 254, 26, 12);
        t.Add(IDC_HELP_TG, ControlKind::PushButton, CString(u"？"), BS_OWNERDRAW | WS_TABSTOP, 268, 26, 14, 14);
        Label(t, u"地盤種別", 290, 26, 34);
        // The read-only edit and the list share one place. FillPage shows the list when the ground
        // type is designated and the edit otherwise.
        t.Add(IDC_GROUND, ControlKind::Edit, CString(), WS_TABSTOP, 326, 26, 50, 14);
        t.Add(IDC_GROUND_LIST, ControlKind::ComboBox, CString(), WS_TABSTOP, 326, 26, 50, 60);
        t.Add(IDC_INP_GROUND, ControlKind::CheckBox, CString(u"指定"), WS_TABSTOP, 380, 28, 30, 10);
    }
    t.Add(IDC_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 7, 46, gridWidth, cy - 46 - bottomBand);
    const int y = cy - bottomBand + 6;
    if (m_bArch) {
        t.Add(0, ControlKind::GroupBox, CString(u"設計水平加速度"), 0, 7, y, 240, 44);
        t.Add(IDC_AMAX, ControlKind::Grid, CString(), WS_TABSTOP, 13, y + 12, 180, 28);
        t.Add(IDC_ALPHA, ControlKind::PushButton, CString(u"参考"), WS_TABSTOP, 198, y + 18, 40, 14);
    } else {
        // Both coefficient grids are laid at the same spot. OnInitDialog sets up the one that
        // suits the standard and hides the other.
        t.Add(IDC_COEF, ControlKind::Grid, CString(), WS_TABSTOP, 7, y, 250, 56);
        t.Add(IDC_COEF3, ControlKind::Grid, CString(), WS_TABSTOP, 7, y, 250, 66);
    }
    // Hidden from the start: the control only lends its id and place to m_log, which OnInitDialog
    // attaches to it together with the scroll bar.
    t.Add(IDC_DRAW, ControlKind::Static, CString(), 0, gridWidth + 14, 46, cx - gridWidth - 40, cy - 74)->hide();
    t.Add(IDC_SCROLL, ControlKind::ScrollBar, CString(), SBS_VERT, cx - 24, 46, 10, cy - 74);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, cx - 118, cy - 21, 54, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, cx - 61, cy - 21, 54, 14);
}

void CCmdLiquidGroundDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_NAME, m_name);
    DDX_Control(dx, IDC_HELP_N, m_helpN);
    DDX_Control(dx, IDC_HELP_BASE, m_helpBase);
    DDX_Control(dx, IDC_SCROLL, m_scroll);
    DDX_Control(dx, IDC_GRID, m_grid);
    if (m_bArch) {
        // The building form stops here because LayoutDialog creates none of the controls bound
        // below. m_tg, m_ground, m_coef and m_coef3 therefore stay unbound in that form and must
        // not be used there.
        DDX_Control(dx, IDC_AMAX, m_amax);
        return;
    }
    DDX_Control(dx, IDC_TG, m_tg);
    DDX_Control(dx, IDC_GROUND, m_ground);
    DDX_Control(dx, IDC_HELP_TG, m_helpTG);
    DDX_Control(dx, IDC_COEF, m_coef);
    DDX_Control(dx, IDC_COEF3, m_coef3);
}

BOOL CCmdLiquidGroundDlg::OnInitDialog()
{
    CCmdLiquidLogDlg::OnInitDialog();
    // A type set by the caller through SetStandardType wins. Otherwise the type comes from Type().
    if (m_nType < 0)
        m_nType = Type();
    // This must be settled before CoefGrid() is called below, since the flag decides between
    // m_coef3 and m_coef.
    m_bLevel3 = CData::IsRefLevel3(m_nType);
    m_name.SetTextMode(60);
    m_name.SetReadOnlyMode(true);
    InitLayerGrid(&m_grid, m_bArch);
    m_helpN.SetBitmaps(5073, 5072, false);
    m_helpBase.SetBitmaps(5073, 5072, false);
    m_log.Attach(this, IDC_DRAW, &m_scroll);
    m_grid.OnChange = [this](long col, long row) { OnLayerChange(col, row); };
    m_grid.OnKeyDown = [this](short& key, short) { OnLayerKey(key); };
    // The cursor may go one row past the last layer and no further. With 4 layers row 5 can be
    // entered, while a move to row 6 is cancelled. A change of row repaints the dialog, because
    // the marks in the log follow the selected rows.
    m_grid.OnLeaveCell = [this](long, long row, long, long newRow, BOOL& cancel) {
        CPrmAnapack* p = Shown();
        if (p && newRow > p->SoilPlan().GetSize() + 1) {
            cancel = TRUE;
            return;
        }
        if (newRow != row)
            Invalidate();
    };
    m_grid.OnBlockSelected = [this](long, long, long, long) { m_log.Redraw(); };
    if (m_bArch) {
        InitAmaxGrid(&m_amax, m_nType);
    } else {
        m_tg.SetDoubleMode(8, 3, 0, 100, BLANK_DOUBLE);
        m_tg.SetReadOnlyMode(true);
        m_ground.SetTextMode(10);
        m_ground.SetReadOnlyMode(true);
        m_helpTG.SetBitmaps(5073, 5072, false);
        SetDlgItemText(IDC_TG_LABEL, CData::GetTGName(m_nType));
        if (auto* list = dynamic_cast<CComboBox*>(GetDlgItem(IDC_GROUND_LIST))) {
            const CDataRef* ref = m_pManageCore ? m_pManageCore->GetDataRef() : nullptr;
            // Three items are added even without reference data, then with blank names, because
            // the list index is used directly as the ground number 0 to 2 when the page is filled
            // and read.
            for (int g = 0; g < 3; ++g)
                list->AddString(ref ? ref->GetTypeGround(g).strName : CString());
        }
        InitCoefGrid(m_bLevel3 ? &m_coef3 : &m_coef, m_nType);
        GetDlgItem(m_bLevel3 ? IDC_COEF : IDC_COEF3)->ShowWindow(SW_HIDE);
    }
    // In the building form this is m_amax, so the three handlers below serve both forms. Capturing
    // the reference is sound because the grids are members and the flags that choose between them
    // do not change after this point.
    CSpread7& coef = CoefGrid();
    coef.OnChange = [this, &coef](long col, long row) { OnCoefChange(coef, col, row); };
    // The last column of the standard form's grid holds a check box, whose clicks arrive here and
    // not through OnCoefChange. Row 0 and other columns are ignored.
    coef.OnButtonClicked = [this, &coef](long col, long row, short) {
        if (!m_bFilling && row >= 1 && col == coef.GetMaxCols() && !m_bArch)
            Refresh();
    };
    coef.OnKeyDown = [this, &coef](short& key, short) { OnCoefKey(coef, key); };

    FillPage();
    UpdatePaging();
    Invalidate();
    return TRUE;
}

// ---- the page

void CCmdLiquidGroundDlg::FillPage()
{
    // Writes the shown point into the controls. The flag is raised only after the check for a
    // point, so the early return cannot leave it set and block the edit handlers.
    CPrmAnapack* p = Shown();
    if (!p)
        return;
    m_bFilling = true;
    m_name.SetText(p->Name());
    CheckDlgButton(IDC_INP_N, p->bInpN() ? BST_CHECKED : BST_UNCHECKED);
    if (m_bArch) {
        CGridEventsOff quiet(m_amax);
        FillAmax(&m_amax, *p, m_nType);
    } else {
        CheckDlgButton(IDC_INP_VSI, p->bInpVsi() ? BST_CHECKED : BST_UNCHECKED);
        m_tg.SetDouble(p->TG());
        const int ground = p->Ground();
        const CDataRef* ref = m_pManageCore->GetDataRef();
        // A ground number outside 0 to 2 shows as an empty edit and no list selection.
        const bool known = ground >= 0 && ground <= 2;
        m_ground.SetText(known && ref ? ref->GetTypeGround(ground).strName : CString());
        CheckDlgButton(IDC_INP_GROUND, p->bInpGround() ? BST_CHECKED : BST_UNCHECKED);
        if (auto* list = dynamic_cast<CComboBox*>(GetDlgItem(IDC_GROUND_LIST)))
            list->SetCurSel(known ? ground : -1);
        GetDlgItem(IDC_GROUND)->ShowWindow(p->bInpGround() ? SW_HIDE : SW_SHOW);
        GetDlgItem(IDC_GROUND_LIST)->ShowWindow(p->bInpGround() ? SW_SHOW : SW_HIDE);
        CSpread7& coef = CoefGrid();
        // Events of this grid stay off until the end of the branch, so the values written by
        // FillCoef do not come back through OnCoefChange.
        CGridEventsOff quiet(coef);
        FillCoef(&coef, *p, m_nType);
    }
    {
        CGridEventsOff quiet(m_grid);
        m_grid.SetReDraw(FALSE);
        FillLayers(&m_grid, *p, m_bArch);
        // The locks follow the flags held by the point, not the check boxes. The Vsi flag is
        // passed as false in the building form, which has no box for it.
        LockLayerValues(&m_grid, p->bInpN() != 0, !m_bArch && p->bInpVsi() != 0);
        m_grid.SetReDraw(TRUE);
    }
    m_bFilling = false;
}

void CCmdLiquidGroundDlg::ReadPage(bool)
{
    // Moves the controls into the shown point and recomputes its layers. The argument is ignored,
    // so reading for OK and reading after an edit do the same work.
    CPrmAnapack* p = Shown();
    if (!p)
        return;
    p->SetbInpN(Checked(*this, IDC_INP_N) ? 1 : 0);
    if (m_bArch) {
        ReadAmax(&m_amax, *p, m_nType);
    } else {
        p->SetbInpVsi(Checked(*this, IDC_INP_VSI) ? 1 : 0);
        p->SetbInpGround(Checked(*this, IDC_INP_GROUND) ? 1 : 0);
        auto* list = dynamic_cast<CComboBox*>(GetDlgItem(IDC_GROUND_LIST));
        // The list's choice counts only while the type is designated. With the box off, or with
        // nothing selected (-1), SetGround is not called.
        if (p->bInpGround() && list && list->GetCurSel() >= 0)
            p->SetGround(list->GetCurSel());
        ReadCoef(&CoefGrid(), *p, m_nType);
    }
    // The order matters: the soil is cleared before the grid's values go in, and CalcSoil comes
    // last so that it works with those values and with the designation flags set above.
    p->ClearSoil(1);
    ReadLayerValues(&m_grid, *p);
    p->CalcSoil(&m_pManageCore->m_Core.m_CoreCommon, &m_pManageCore->m_Data);
}

void CCmdLiquidGroundDlg::PrepareCommit(CPrmAnapack& point)
{
    // The commit runs the full CalcAll, whereas edits on the page have run only CalcSoil.
    point.CalcAll(&m_pManageCore->m_Core.m_CoreCommon, &m_pManageCore->m_Data);
}

// Reading has to come before filling, because FillPage overwrites the controls and would discard
// the edit that led here.
void CCmdLiquidGroundDlg::Refresh()
{
    ReadPage(false);
    FillPage();
    m_log.Redraw();
}

// ---- events

void CCmdLiquidGroundDlg::OnDesignate(int id)
{
    if (m_bFilling)
        return;
    // The type is refreshed for both switch directions, since FillPage swaps the edit and the
    // list. The hidden list already has the current type selected, so designation starts from that
    // type.
    if (id == IDC_INP_GROUND) {
        Refresh();
        return;
    }
    // Switched on, the column opens for input; switched off, the values
    // go back to those the core computes.
    const bool on = Checked(*this, id);
    {
        // Only the column belonging to the clicked box changes its lock, from row 1 to the last
        // row.
        CGridEventsOff quiet(m_grid);
        SprSetBlockLock(&m_grid, id == IDC_INP_N ? ColAveN : ColVsi, 1, id == IDC_INP_N ? ColAveN : ColVsi,
            m_grid.GetMaxRows(), !on);
    }
    // After switching on there is no refresh: the column is open, and the flag reaches the point
    // with the next ReadPage.
    if (!on)
        Refresh();
}

void CCmdLiquidGroundDlg::OnGroundChosen()
{
    // Choosing the type the point already has does nothing, which saves a recomputation.
    CPrmAnapack* p = Shown();
    auto* list = dynamic_cast<CComboBox*>(GetDlgItem(IDC_GROUND_LIST));
    if (m_bFilling || !p || !list || list->GetCurSel() == p->Ground())
        return;
    Refresh();
}

void CCmdLiquidGroundDlg::OnLayerChange(long col, long row)
{
    // Only the average N and Vsi columns are taken as input here. Changes in other columns and in
    // the header row are ignored.
    if (m_bFilling || row < 1 || (col != ColAveN && col != ColVsi))
        return;
    Refresh();
}

void CCmdLiquidGroundDlg::OnLayerKey(short& key)
{
    // While a cell is being edited, Delete belongs to the text in the cell, so the key is left
    // alone.
    if (key != kDeleteKey || m_grid.GetEditMode())
        return;
    long c1 = 0, r1 = 0, c2 = 0, r2 = 0;
    SprGetSelRange(&m_grid, c1, r1, c2, r2);
    {
        CGridEventsOff quiet(m_grid);
        // A selection edge on ColBase is moved to ColDepthPlan. Selecting only ColBase in rows 2
        // to 3 therefore clears ColDepthPlan in those rows, as far as the cells are unlocked.
        SprClearRangeUnlocked(&m_grid, c1 == ColBase ? ColDepthPlan : c1, r1, c2 == ColBase ? ColDepthPlan : c2, r2);
    }
    Refresh();
    // Zeroed through the reference, so the grid does not act on the key a second time.
    key = 0;
}

void CCmdLiquidGroundDlg::OnCoefChange(CSpread7& grid, long col, long row)
{
    // The check box column is left to OnButtonClicked. The building form has no such column, and 0
    // matches nothing there because columns below 1 are already refused.
    const long check = m_bArch ? 0 : grid.GetMaxCols();
    if (m_bFilling || row < 1 || col < 1 || col == check)
        return;
    // An entered 0 is no value.
    const double v = SprGetDouble(&grid, col, row);
    // The building form tests the rounded value, so 0.4 is cleared and 0.5, which rounds to 1, is
    // kept. The standard form clears only an exact 0 and leaves a small coefficient such as 0.05
    // alone.
    if (IsValidValue(v) && (m_bArch ? std::lround(v) == 0 : v == 0.0)) {
        CGridEventsOff quiet(grid);
        SprClearCell(&grid, col, row);
    }
    Refresh();
}

void CCmdLiquidGroundDlg::OnCoefKey(CSpread7& grid, short& key)
{
    if (key != kDeleteKey || grid.GetEditMode())
        return;
    long c1 = 0, r1 = 0, c2 = 0, r2 = 0;
    SprGetSelRange(&grid, c1, r1, c2, r2);
    // The last column that holds a value: 2 for the building form, otherwise the one before the
    // check box. With 5 columns in the standard form, a selection from 0 to 5 is cut to 1 to 4, so
    // the boxes are not cleared.
    const long lastValue = m_bArch ? 2 : grid.GetMaxCols() - 1;
    {
        CGridEventsOff quiet(grid);
        SprClearRangeUnlocked(&grid, std::max(c1, 1L), r1, std::min(c2, lastValue), r2);
    }
    Refresh();
    key = 0;
}

void CCmdLiquidGroundDlg::OnAlpha()
{
    std::unique_ptr<CRefLiquidAlphaDlg> dlg;
    // Type 3 has its own reference dialog. Both kinds are held through the base pointer, so the
    // code below is the same for either.
    if (m_nType == 3)
        dlg = std::make_unique<CRefLiquidAlphaDlg>();
    else
        dlg = std::make_unique<CRefLiquidAlpha2019Dlg>();
    if (dlg->DoModal() != IDOK)
        return;
    // The values reach the point at the next reading; the reference's values
    // are written with 2 decimals in either unit.
    CGridEventsOff quiet(m_amax);
    // Levels 0 and 1 go to columns 1 and 2 of the first row. A level for which the reference gives
    // no valid value leaves its cell as it was.
    for (int level = 0; level < 2; ++level)
        if (IsValidValue(dlg->GetAlpha(level)))
            SprSetDouble(&m_amax, level + 1, 1, dlg->GetAlpha(level), 2, CString());
}

BOOL CCmdLiquidGroundDlg::PreTranslateMessage(MSG* msg)
{
    // Enter pressed in the coefficient grid is passed on before EnterMovesFocus sees it, because
    // that helper is set to work on the layer grid.
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) {
        CSpread7& coef = CoefGrid();
        if (GetFocus() == &coef || coef.GetEditMode())
            return CCmdLiquidLogDlg::PreTranslateMessage(msg);
    }
    if (EnterMovesFocus(msg, m_grid))
        return TRUE;
    return CCmdLiquidLogDlg::PreTranslateMessage(msg);
}

// ---- the drawing

void CCmdLiquidGroundDlg::DrawLog(CDC* dc, const CRect& area, tagBORINGDRAWINFO& info, CPrmAnapack& point)
{
    // The building form draws the boring without selection marks, and the standard form draws the
    // planned ground.
    if (m_bArch) {
        point.DrawBoring(dc, area, info, 0, 0, 1);
        return;
    }
    // Marks appear only while the layer grid has the focus.
    if (GetFocus() == &m_grid) {
        long c1 = 0, r1 = 0, c2 = 0, r2 = 0;
        SprGetSelRange(&m_grid, c1, r1, c2, r2);
        if (point.Model() == 0) {
            MarkSelectedRows(info, m_grid);
            info.markMode = 0;
        } else {
            // The span of the selected layers in survey depths.
            info.markMode = 2;
            // The top is the depth in the row above the selection, or 0 for the first row. With
            // depths 1.5, 4.0 and 6.0, selecting rows 2 to 3 gives a span from 1.5 to 6.0.
            const double top = r1 <= 1 ? 0.0 : SprGetDouble(&m_grid, ColDepthInspect, r1 - 1);
            double bottom = BLANK_DOUBLE;
            for (long r = r1; r <= r2 && r <= m_grid.GetMaxRows(); ++r) {
                // Rows without a depth are passed over, and the bottom is the greatest valid depth
                // found. It stays blank when the selection holds none.
                const double d = SprGetDouble(&m_grid, ColDepthInspect, r);
                if (IsValidValue(d))
                    bottom = IsValidValue(bottom) ? std::max(bottom, d) : d;
            }
            // A single selected row without a survey depth gets no span at all, not even the top
            // taken from the row above.
            const bool empty = r1 == r2 && !IsValidValue(SprGetDouble(&m_grid, ColDepthInspect, r1));
            info.markDepthTop = empty ? BLANK_DOUBLE : top;
            info.markDepthBottom = empty ? BLANK_DOUBLE : bottom;
        }
    }
    point.DrawBoringPlan(dc, area, info, 0, 0, 0);
}
