/*
 * Shows the cost breakdown of one countermeasure in two read-only grids and copies them as text.
 * SetManageCore has to run before the dialog opens, since OnInitDialog fills the grids only when a
 * measure is set. The figures come from Quantities, go through Fill into the grids, and
 * ClipboardText reads them back from there, so the copy matches the display. The static methods
 * take their grids as arguments and use no dialog state.
 */
#include "dialogs/reference/RefScpResultTankaDlg.h"

#include "dialogs/reference/RefGrid.h"
#include "countermeasure/PrmMeasure.h"
#include "countermeasure/estimate/EstyManager.h"
#include "model/ManageCore.h"
#include "dialogs/reference/RefMeasure.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "stage/SpreadHelpers.h"
#include "stage/UiFunc.h"

namespace {

const char16_t* const kColumns[6] = {u"名称", u"規格", u"単位", u"数量", u"単価(円)", u"金額(円)"};
// Column line of the copied text, kept apart from the grid headings in kColumns; a renamed or
// added column has to be changed in both.
const char16_t* const kColumnLine = u"名称\t規格\t単位\t数量\t単価\t金額(円)";

void Prepare(CSpread7* g, long rows)
{
    g->SetMaxCols(6);
    g->SetMaxRows(rows);
    g->SetColHeaderRows(1);
    g->SetRowHeaderCols(0);
    // The width for all columns comes first, as the three calls after it override it; columns 4 to
    // 6 keep 11.
    g->SetColWidth(SS_ALL, 11);
    g->SetColWidth(1, 32);
    g->SetColWidth(2, 16);
    g->SetColWidth(3, 5);
    RefSetGridColors(g);
    for (long c = 1; c <= 6; ++c)
        SprSetText(g, c, SS_HEADER, CString(kColumns[c - 1]));
    SprSetBlockLock(g, SS_ALL, SS_ALL, SS_ALL, SS_ALL, true);
}

void Number(CSpread7* g, long col, long row, double v) { SprSetDouble(g, col, row, v, 4, CString()); }

// Joins the displayed text of the six cells with five tabs. Empty cells keep their tabs, so the
// total row has five tabs between 合計 and its amount and still lines up when pasted.
CString Row(CSpread7* g, long row)
{
    CString line;
    for (long c = 1; c <= 6; ++c) {
        if (c > 1)
            line += u"\t";
        line += g->DisplayText(c, row);
    }
    return line;
}

} // namespace

tagMSCP_ESTY CRefScpResultTankaDlg::Quantities(CManageCore* core, const CPrmMeasure& measure)
{
    // The project's own estimate conditions give the fill's loss rate.
    CEstyJouken* current = core ? core->m_Core.m_EstyManager.GetEstyJouken(1) : nullptr;
    // A null condition is passed on both without a core and when the manager has no entry for 1.
    return measure.scpRes.GetQuantities(current ? &current->m_scp : nullptr);
}

CRefScpResultTankaDlg::CRefScpResultTankaDlg(CWnd* parent)
    : CDialog(IDD, parent)
{
    SetCommandHandler(IDC_COPY, [this] { OnCopy(); });
}

CRefScpResultTankaDlg::~CRefScpResultTankaDlg() = default;

// Stores the core and looks up the selected measure once; a selection changed later is not noticed
// until this is called again.
void CRefScpResultTankaDlg::SetManageCore(CManageCore* core)
{
    m_pManageCore = core;
    m_pMeasure = RefSelectedMeasure(core);
}

void CRefScpResultTankaDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"概算工事費単価(内訳)"));
    t.SetSize(400, 150);
    t.Add(0, ControlKind::Static, CString(u"概算工事費単価"), 0, 7, 7, 100, 10);
    t.Add(IDC_COPY, ControlKind::PushButton, CString(u"CP"), BS_OWNERDRAW | WS_TABSTOP, 377, 4, 16, 16);
    t.Add(IDC_AREA_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 7, 20, 386, 26);
    t.Add(0, ControlKind::Static, CString(u"1本当たりの単価"), 0, 7, 53, 100, 10);
    t.Add(IDC_PILE_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 7, 65, 386, 56);
    t.Add(IDOK, ControlKind::PushButton, CString(u"閉じる"), BS_DEFPUSHBUTTON | WS_TABSTOP, 343, 129, 50, 14);
}

void CRefScpResultTankaDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_AREA_GRID, m_area);
    DDX_Control(dx, IDC_PILE_GRID, m_pile);
    DDX_Control(dx, IDC_COPY, m_copy);
}

void CRefScpResultTankaDlg::PrepareGrids(CSpread7* area, CSpread7* pile)
{
    Prepare(area, 1);
    Prepare(pile, 3);
}

// Writes to fixed cells, so PrepareGrids must have set the row and column counts first. The price
// per pile appears twice: as the unit price in the area grid and as the total in the third pile
// row.
void CRefScpResultTankaDlg::Fill(CSpread7* area, CSpread7* pile, const tagMSCP_ESTY& cost)
{
    SprSetText(area, 1, 1, CString(u"施工面積1m2当り"));
    SprSetText(area, 2, 1, CString(u"打設長 ") + FormatDouble(cost.length, 2) + CString(u"(m)"));
    SprSetText(area, 3, 1, CString(u"本"));
    Number(area, 4, 1, cost.pilesPerM2);
    Number(area, 5, 1, cost.pricePerPile);
    Number(area, 6, 1, cost.pricePerM2);

    SprSetText(pile, 1, 1, CString(u"サンドコンパクションパイル工"));
    SprSetText(pile, 3, 1, CString(u"m"));
    Number(pile, 4, 1, cost.length);
    Number(pile, 5, 1, cost.scpUnitPrice);
    Number(pile, 6, 1, cost.scpAmount);
    SprSetText(pile, 1, 2, cost.itemName);
    SprSetText(pile, 2, 2, cost.itemSpec);
    SprSetText(pile, 3, 2, cost.itemUnit);
    Number(pile, 4, 2, cost.itemQuantity);
    Number(pile, 5, 2, cost.itemUnitPrice);
    Number(pile, 6, 2, cost.itemAmount);
    SprSetText(pile, 1, 3, CString(u"合計"));
    Number(pile, 6, 3, cost.pricePerPile);
}

// Builds nine lines with eight breaks: the title, then name, column line and one row for the area,
// then name, column line and three rows for the pile. The row numbers are those set by
// PrepareGrids.
CString CRefScpResultTankaDlg::ClipboardText(const CString& title, CSpread7* area, CSpread7* pile)
{
    CString text = title + u"\n" + u"概算工事費単価\n" + kColumnLine + u"\n" + Row(area, 1);
    // The CString wrapper is needed because two plain character pointers cannot be added.
    text += CString(u"\n1本当たりの単価\n") + kColumnLine;
    for (long r = 1; r <= 3; ++r)
        text += CString(u"\n") + Row(pile, r);
    return text;
}

BOOL CRefScpResultTankaDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    PrepareGrids(&m_area, &m_pile);
    m_copy.SetBitmaps(3023, 3022, false);
    m_tip.Create(this);
    m_tip.AddTool(&m_copy, CString(u"表をクリップボードへコピー"));
    // Without a measure the grids stay with their headings only, and OnCopy does nothing.
    if (m_pMeasure)
        Fill(&m_area, &m_pile, Quantities(m_pManageCore, *m_pMeasure));
    return TRUE;
}

void CRefScpResultTankaDlg::OnCopy()
{
    if (!m_pMeasure)
        return;
    CString title;
    GetWindowText(title);
    CopyTextToClipboard(this, ClipboardText(title, &m_area, &m_pile));
}

BOOL CRefScpResultTankaDlg::PreTranslateMessage(MSG* msg)
{
    // The tool tip sees mouse moves only through this relay; the message still goes on to the base
    // class.
    if (msg->message == WM_MOUSEMOVE)
        m_tip.RelayEvent(msg);
    return CDialog::PreTranslateMessage(msg);
}
