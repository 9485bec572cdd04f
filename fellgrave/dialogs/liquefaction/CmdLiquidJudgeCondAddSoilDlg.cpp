/*
 * Edits one to three fill layers directly in the caller's CPrmSoil, so SetSoils has to be called
 * before the dialog is shown. Layers start at grid row 2, and row 1 is kept out of the edits.
 * Changes to the count, the codes or the cleared cells make a round trip: Read takes the grid into
 * the fill, and Refill writes the fill back to the grid. OK checks the layers before closing, and
 * Cancel restores the copy made at the start.
 */
#include "dialogs/liquefaction/CmdLiquidJudgeCondAddSoilDlg.h"

#include "dialogs/liquefaction/LiquidAddSoilTable.h"
#include "dialogs/liquefaction/LiquidPointPaging.h"
#include "dialogs/liquefaction/SoilCodeMenu.h"
#include "dialogs/reference/RefPicture.h"
#include "framework/MessageBox.h"
#include "framework/ui/controls/ComboBox.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "stage/SpreadHelpers.h"

#include <algorithm>

using namespace addsoiltable;

namespace {

constexpr short kDeleteKey = 0x2E;

// Turns a code into its menu command id. The code must be 0, 1 or 2, because it indexes the table
// directly.
int AgeCommand(int code)
{
    static const int ids[] = {CCmdLiquidJudgeCondAddSoilDlg::ID_AGE_0, CCmdLiquidJudgeCondAddSoilDlg::ID_AGE_1,
        CCmdLiquidJudgeCondAddSoilDlg::ID_AGE_2};
    return ids[code];
}

int SoilCommand(int code)
{
    static const int ids[] = {CCmdLiquidJudgeCondAddSoilDlg::ID_SOIL_0, CCmdLiquidJudgeCondAddSoilDlg::ID_SOIL_1,
        CCmdLiquidJudgeCondAddSoilDlg::ID_SOIL_2};
    return ids[code];
}

} // namespace

CCmdLiquidJudgeCondAddSoilDlg::CCmdLiquidJudgeCondAddSoilDlg(CWnd* parent)
    : CCommandDlg(IDD, parent)
{
    SetCommandHandler(
        IDC_COUNT, [this] { OnCountChange(); }, CBN_SELCHANGE);
    SetCommandHandler(IDC_COPY_FIRST, [this] { OnCopyFirst(); });
    // One pair of commands is registered for each code, with the code captured by value so that
    // each handler keeps its own.
    for (int code = 0; code < 3; ++code) {
        SetCommandHandler(AgeCommand(code), [this, code] { SetCode(ColAge, code); });
        SetCommandHandler(SoilCommand(code), [this, code] { SetCode(ColSoil, code); });
    }
}

CCmdLiquidJudgeCondAddSoilDlg::~CCmdLiquidJudgeCondAddSoilDlg() = default;

// Both pointers are borrowed and must stay valid until the dialog closes. The copy is taken here,
// before any edit, so that Cancel can put it back. Without a fill the edit handlers do nothing and
// OK acts as Cancel.
void CCmdLiquidJudgeCondAddSoilDlg::SetSoils(CPrmSoil* fill, const CPrmSoil* surveyed)
{
    m_pFill = fill;
    m_pSurveyed = surveyed;
    if (fill)
        m_original.Copy(*fill);
}

void CCmdLiquidJudgeCondAddSoilDlg::LayoutDialog(CDialogTemplate& t)
{
    const int cx = 290;
    const int cy = 130;
    t.SetCaption(CString(u"加算地盤入力"));
    t.SetSize(cx, cy);
    t.Add(0, ControlKind::Static, CString(u"入力地層数："), 0, 7, 9, 46, 10);
    t.Add(IDC_COUNT, ControlKind::ComboBox, CString(), WS_TABSTOP, 55, 7, 30, 60);
    t.Add(IDC_COPY_FIRST, ControlKind::PushButton, CString(u"1層目の定数を代入"), WS_TABSTOP, cx - 87, 7, 80, 14);
    t.Add(IDC_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 7, 26, cx - 14, cy - 52);
    // Placed on the grid's header once it is laid out.
    t.Add(IDC_AGE_MARK, ControlKind::Picture, CString(), 0, 7, 26, 10, 9);
    t.Add(IDC_SOIL_MARK, ControlKind::Picture, CString(), 0, 7, 26, 10, 9);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, cx - 118, cy - 21, 54, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, cx - 61, cy - 21, 54, 14);
}

void CCmdLiquidJudgeCondAddSoilDlg::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_GRID, m_grid); }

BOOL CCmdLiquidJudgeCondAddSoilDlg::OnInitDialog()
{
    CCommandDlg::OnInitDialog();
    // The grid is set up before the markers are placed, because their positions are taken from its
    // age and soil columns.
    InitGrid(&m_grid);
    for (int id : {int(IDC_AGE_MARK), int(IDC_SOIL_MARK)})
        ShowRefPicture(this, id, kPictureRightClick);
    PlaceSoilCodeMarker(this, IDC_AGE_MARK, &m_grid, ColAge);
    PlaceSoilCodeMarker(this, IDC_SOIL_MARK, &m_grid, ColSoil);
    auto* count = dynamic_cast<CComboBox*>(GetDlgItem(IDC_COUNT));
    if (count) {
        for (const char16_t* item : {u"1", u"2", u"3"})
            count->AddString(CString(item));
        const int layers = m_pFill ? m_pFill->GetSize() : 0;
        // The list index is one less than the number of layers. An empty fill selects "1", and
        // more layers than the list offers select the last item.
        count->SetCurSel(std::clamp(layers - 1, 0, kMaxLayers - 1));
    }
    m_grid.OnChange = [this](long col, long row) { OnCellChange(col, row); };
    m_grid.OnKeyDown = [this](short& key, short) { OnKeyDown(key); };
    Refill(Count());
    return TRUE;
}

int CCmdLiquidJudgeCondAddSoilDlg::Count() const
{
    auto* count = dynamic_cast<CComboBox*>(GetDlgItem(IDC_COUNT));
    const int sel = count ? count->GetCurSel() : 0;
    // With no selection the index is -1, which is clamped to 0, so the count is at least 1.
    return std::clamp(sel, 0, kMaxLayers - 1) + 1;
}

void CCmdLiquidJudgeCondAddSoilDlg::Refill(int count)
{
    if (!m_pFill)
        return;
    // Events are off during the fill, otherwise the written cells would call OnCellChange, which
    // itself calls Refill.
    CGridEventsOff quiet(m_grid);
    Fill(&m_grid, *m_pFill, count);
}

void CCmdLiquidJudgeCondAddSoilDlg::OnCountChange()
{
    if (!m_pFill)
        return;
    // Rows beyond the new count are dropped.
    m_grid.SetMaxRows(Count() + 1);
    // The grid is shortened first, so this reads only the rows that remain. A count of 2 leaves 3
    // rows: row 1 and two layers.
    Read(&m_grid, *m_pFill, false);
    Refill(Count());
}

void CCmdLiquidJudgeCondAddSoilDlg::OnCellChange(long col, long row)
{
    if (!m_pFill || row < 2)
        return;
    // A changed code is taken into the fill and the whole grid is written again. A changed depth
    // only renews the labels. Depths and other values stay in the grid until the next Read.
    if (col == ColAge || col == ColSoil) {
        Read(&m_grid, *m_pFill, false);
        Refill(Count());
    } else if (col == ColDepth) {
        CGridEventsOff quiet(m_grid);
        UpdateLabels(&m_grid);
    }
}

void CCmdLiquidJudgeCondAddSoilDlg::OnKeyDown(short& key)
{
    if (key != kDeleteKey || m_grid.GetEditMode() || !m_pFill)
        return;
    long c1 = 0, r1 = 0, c2 = 0, r2 = 0;
    SprGetSelRange(&m_grid, c1, r1, c2, r2);
    // Locked cells in the selection keep their contents.
    SprClearRangeUnlocked(&m_grid, c1, r1, c2, r2);
    Read(&m_grid, *m_pFill, false);
    Refill(Count());
    key = 0;
}

void CCmdLiquidJudgeCondAddSoilDlg::SetCode(long col, int code)
{
    if (!m_pFill)
        return;
    long c1 = 0, r1 = 0, c2 = 0, r2 = 0;
    SprGetSelRange(&m_grid, c1, r1, c2, r2);
    // The selection is cut to the layer rows, so with 3 rows in the grid a selection of rows 1 to
    // 5 sets the code in rows 2 and 3.
    for (long r = std::max(r1, 2L); r <= std::min(r2, m_grid.GetMaxRows()); ++r)
        SprSetInt(&m_grid, col, r, code, CString());
    Read(&m_grid, *m_pFill, false);
    Refill(Count());
}

bool CCmdLiquidJudgeCondAddSoilDlg::ShowCodeMenu(CPoint screen)
{
    // Returns false when the point lies outside the grid, the selection starts above the layers or
    // its columns do not suit the menu. Closing the menu without a choice still returns true,
    // since the menu was shown.
    CRect rect;
    m_grid.GetWindowRect(&rect);
    if (!rect.PtInRect(screen))
        return false;
    long c1 = 0, r1 = 0, c2 = 0, r2 = 0;
    SprGetSelRange(&m_grid, c1, r1, c2, r2);
    if (r1 < 2)
        return false;
    bool age = false;
    if (!SoilCodeMenuFits(c1, c2, ColAge, ColSoil, age))
        return false;
    if (const auto choice = ChooseSoilCode(this, screen.x, screen.y, c1, c2, ColAge, ColSoil))
        SetCode(choice->age ? ColAge : ColSoil, choice->code);
    return true;
}

void CCmdLiquidJudgeCondAddSoilDlg::OnContextMenu(CWnd*, CPoint pt) { ShowCodeMenu(pt); }

void CCmdLiquidJudgeCondAddSoilDlg::OnCopyFirst()
{
    // Nothing is copied unless the surveyed ground has at least two layers.
    if (!m_pFill || !m_pSurveyed || m_pSurveyed->GetSize() < 2)
        return;
    const tagSOIL& first = *m_pSurveyed->GetAt(0);
    // The codes and gmt of the first surveyed layer go into each fill row. ColDepth is not written
    // here.
    for (long r = 2; r <= m_grid.GetMaxRows(); ++r) {
        WriteCodes(&m_grid, r, first, true, true);
        SprSetDouble(&m_grid, ColGamma, r, first.gmt, 4, CString());
    }
    Read(&m_grid, *m_pFill, false);
    Refill(Count());
}

void CCmdLiquidJudgeCondAddSoilDlg::OnOK()
{
    if (!m_pFill) {
        EndDialog(IDCANCEL);
        return;
    }
    // The final reading passes true where the readings during editing pass false. When CheckLayers
    // returns a message the dialog stays open with the values in the fill, and Cancel can still
    // undo them.
    Read(&m_grid, *m_pFill, true);
    const CString message = CheckLayers(*m_pFill);
    if (!message.IsEmpty()) {
        AfxMessageBox(message, MB_OK);
        return;
    }
    // The grid's one unit weight serves for both members, so gmsat is set equal to gmt only once
    // the layers have passed the check.
    for (int i = 0; i < m_pFill->GetSize(); ++i)
        m_pFill->GetAt(i)->gmsat = m_pFill->GetAt(i)->gmt;
    EndDialog(IDOK);
}

void CCmdLiquidJudgeCondAddSoilDlg::OnCancel()
{
    // The fill was changed during editing, so leaving it alone would not cancel anything.
    if (m_pFill)
        m_pFill->Copy(m_original);
    EndDialog(IDCANCEL);
}
