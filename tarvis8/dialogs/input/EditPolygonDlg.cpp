/*
 * Edits the vertices of one stratum polygon in a grid and carries each moved vertex over to the
 * shapes that share it. LoadPolygon makes a private copy, OnCellChanged writes typed values into
 * that copy, and ApplyPolygon compares it with the original and moves the differing points through
 * MoveSharedPoint. Cancelling therefore drops the pending edits, but not those applied by an
 * earlier switch of polygon. The marked vertex is m_highlight, whose address is lent to the
 * condition list from Init until the window or the dialog object goes. Init has to come before the
 * dialog is shown.
 */
#include "dialogs/input/EditPolygonDlg.h"

#include "dialogs/shell/EnterMovesFocus.h"
#include "framework/MessageBox.h"
#include "framework/Wnd.h"
#include "framework/ui/WidgetPeer.h"
#include "framework/ui/controls/ComboBox.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/SpStratum.h"
#include "outside/arninput/SpTopograph.h"
#include "outside/ui/arninput/GridCell.h"

#include <QPalette>
#include <QWidget>

CEditPolygonDlg::CEditPolygonDlg()
    : CDialog(IDD, nullptr)
{
}

CEditPolygonDlg::~CEditPolygonDlg()
{
    // The condition list holds the address of a member of this object, so it must be withdrawn
    // before the member dies. The comparison leaves a point set by someone else in place.
    if (m_pCl && m_pCl->GetSpecialPoint() == &m_highlight)
        m_pCl->SetSpecialPoint(nullptr);
}

void CEditPolygonDlg::Init(arn::CConditionList* cl, arn::CCase* c, CWnd* view, int)
{
    m_pCl = cl;
    m_pView = view;
    arn::CShape* shape = cl && c ? c->GetActiveShape(arn::kTerrain, *cl) : nullptr;
    if (!shape && cl)
        shape = cl->GetEditableShape(arn::kTerrain);
    // The cast gives null both for a missing shape and for one of another type; the methods below
    // then work with no polygons.
    m_pTerrain = dynamic_cast<arn::CSpTopograph*>(shape);
    const COwnArray<arn::CSpStratum>* polys = m_pTerrain ? m_pTerrain->GetPolyArray() : nullptr;
    if (polys && polys->GetSize() > 0 && polys->GetAt(0)->GetSize() > 0)
        m_highlight = *polys->GetAt(0)->GetAt(0);
    if (cl)
        cl->SetSpecialPoint(&m_highlight);
}

// The points come in as references, so pass copies: a reference to a vertex of one of these shapes
// could change in the middle of the walk, and later shapes would be compared with the wrong place.
void CEditPolygonDlg::MoveSharedPoint(arn::CConditionList& cl, const arn::CDPoint& o, const arn::CDPoint& p)
{
    for (int i = 0; i < cl.GetShapeSize(arn::kTerrain); ++i) {
        auto* terrain = dynamic_cast<arn::CSpTopograph*>(cl.GetShape(arn::kTerrain, i));
        if (!terrain)
            continue;
        terrain->MoveAtSamePoint(o, p);
        if (COwnArray<arn::CSpStratum>* polys = terrain->GetPolyArray())
            for (int k = 0; k < polys->GetSize(); ++k)
                polys->GetAt(k)->MoveAtSamePoint(o, p);
    }
    for (int i = 0; i < cl.GetShapeSize(arn::kStratumLine); ++i)
        cl.GetShape(arn::kStratumLine, i)->MoveAtSamePoint(o, p);
}

void CEditPolygonDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"地層座標の編集"));
    t.SetSize(200, 230);
    t.Add(-1, ControlKind::Static, CString(u"地層名"), SS_LEFT, 7, 9, 30, 10);
    t.Add(IDC_STRATUM, ControlKind::ComboBox, CString(), WS_TABSTOP | CBS_DROPDOWNLIST, 40, 7, 128, 120);
    t.Add(IDC_SWATCH, ControlKind::Static, CString(), SS_LEFT, 173, 7, 20, 13);
    t.Add(IDC_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 7, 25, 186, 180);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), DWORD(BS_DEFPUSHBUTTON) | WS_TABSTOP, 89, 210, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"ｷｬﾝｾﾙ"), WS_TABSTOP, 143, 210, 50, 14);
}

void CEditPolygonDlg::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_GRID, m_grid); }

BOOL CEditPolygonDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_grid.SetMaxCols(2);
    arn::SetText(&m_grid, 1, SS_HEADER, CString(u"X"));
    arn::SetText(&m_grid, 2, SS_HEADER, CString(u"Y"));
    m_grid.SetColWidth(-1, 8.5);
    m_grid.SetRowHeight(-1, 9.54);
    const COwnArray<arn::CSpStratum>* polys = m_pTerrain ? m_pTerrain->GetPolyArray() : nullptr;
    if (auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_STRATUM))) {
        for (int i = 0; polys && m_pCl && i < polys->GetSize(); ++i)
            combo->AddString(polys->GetAt(i)->GetPropString(0, *m_pCl));
        combo->SetCurSel(0);
    }
    SetCommandHandler(
        IDC_STRATUM, [this] { OnSelectPolygon(); }, CBN_SELCHANGE);
    // The column is ignored, because OnCellChanged reads both cells of the row again.
    m_grid.OnChange = [this](long, long row) { OnCellChanged(row); };
    m_grid.OnLeaveCell = [this](long, long, long, long newRow, BOOL&) {
        // Grid rows count from 1 and vertices from 0, so entering row 3 marks vertex 2. Header
        // rows and rows past the polygon leave the mark where it is.
        if (newRow > 0 && m_pCopy && newRow <= m_pCopy->GetSize()) {
            m_highlight = *m_pCopy->GetAt(int(newRow) - 1);
            Repaint();
        }
    };
    // Matches the combo selection of 0 set above; m_nSel and the combo have to agree for
    // OnSelectPolygon to recognise a switch.
    LoadPolygon(0);
    return TRUE;
}

// An index out of range, such as -1 from a combo without a selection, leaves both original and
// copy null and the grid without rows. The previous copy is discarded here, so edits worth keeping
// must be applied first.
void CEditPolygonDlg::LoadPolygon(int n)
{
    const COwnArray<arn::CSpStratum>* polys = m_pTerrain ? m_pTerrain->GetPolyArray() : nullptr;
    m_pOrg = polys && n >= 0 && n < polys->GetSize() ? polys->GetAt(n) : nullptr;
    m_nSel = n;
    m_pCopy.reset();
    if (m_pOrg) {
        m_pCopy = std::make_unique<arn::CSpStratum>();
        m_pCopy->Copy(*m_pOrg);
    }
    PaintSwatch();
    const int size = m_pCopy ? m_pCopy->GetSize() : 0;
    m_grid.SetMaxRows(size);
    for (long c = 1; c <= 2; ++c) {
        m_grid.SetCol(c);
        m_grid.SetCol2(c);
        m_grid.SetRow(1);
        // The block for the cell type ends at row 1 at the least, so an empty polygon does not
        // give a range that ends before it starts.
        m_grid.SetRow2(std::max(size, 1));
        m_grid.SetBlockMode(TRUE);
        m_grid.SetCellType(SS_CELL_TYPE_FLOAT);
        m_grid.SetTypeFloatMin(-999.999);
        m_grid.SetTypeFloatMax(9999.999);
        m_grid.SetTypeFloatDecPlaces(3);
        m_grid.SetBlockMode(FALSE);
    }
    if (size > 0)
        m_highlight = *m_pCopy->GetAt(0);
    for (int i = 0; i < size; ++i) {
        arn::SetText(&m_grid, 1, i + 1, m_pCopy->GetAt(i)->x, 3);
        arn::SetText(&m_grid, 2, i + 1, m_pCopy->GetAt(i)->y, 3);
    }
}

void CEditPolygonDlg::OnCellChanged(long row)
{
    if (!m_pCopy || row < 1 || row > m_pCopy->GetSize())
        return;
    arn::CDPoint& p = *m_pCopy->GetAt(int(row) - 1);
    // An emptied cell keeps its coordinate: a vertex is never moved to 0.
    const double x = arn::GetText(&m_grid, 1, row), y = arn::GetText(&m_grid, 2, row);
    if (arn::isvalids(x))
        p.x = x;
    if (arn::isvalids(y))
        p.y = y;
    // Writes the stored coordinates back, which refills an emptied cell and shows both values with
    // three decimals.
    arn::SetText(&m_grid, 1, row, p.x, 3);
    arn::SetText(&m_grid, 2, row, p.y, 3);
}

// Compares the coordinates exactly, without a tolerance. Having no polygon loaded counts as not
// edited.
bool CEditPolygonDlg::IsEdited() const
{
    if (!m_pCopy || !m_pOrg || m_pCopy->GetSize() != m_pOrg->GetSize())
        return false;
    for (int i = 0; i < m_pCopy->GetSize(); ++i)
        if (m_pCopy->GetAt(i)->x != m_pOrg->GetAt(i)->x || m_pCopy->GetAt(i)->y != m_pOrg->GetAt(i)->y)
            return true;
    return false;
}

void CEditPolygonDlg::ApplyPolygon()
{
    if (!m_pCopy || !m_pOrg || !m_pCl || m_pCopy->GetSize() != m_pOrg->GetSize())
        return;
    // The unedited places first: moving one vertex changes the original.
    std::vector<arn::CDPoint> from, to;
    for (int i = 0; i < m_pOrg->GetSize(); ++i) {
        from.push_back(*m_pOrg->GetAt(i));
        to.push_back(*m_pCopy->GetAt(i));
    }
    for (size_t i = 0; i < from.size(); ++i) {
        const arn::CDPoint& o = from[i];
        const arn::CDPoint& p = to[i];
        if (o.x == p.x && o.y == p.y)
            continue;
        // Other vertices of the copy still at the old place follow as well. If the first and last
        // vertex are both at (0, 0) and only the first is changed to (0, 1), the last one moves
        // along, as it does in the shared shapes.
        m_pCopy->MoveAtSamePoint(o, p);
        MoveSharedPoint(*m_pCl, o, p);
        m_bChanged = true;
    }
}

void CEditPolygonDlg::OnSelectPolygon()
{
    auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_STRATUM));
    if (!combo)
        return;
    const int next = combo->GetCurSel();
    if (IsEdited()
        && AfxMessageBox(
               CString(u"この操作を行うと変更内容をキャンセルできなくなります。\nよろしいですか？"), MB_OKCANCEL)
            != IDOK) {
        // The combo already shows the new choice when this handler runs, so a refusal has to put
        // the old one back.
        combo->SetCurSel(m_nSel);
        return;
    }
    if (next == m_nSel)
        return;
    // Must precede LoadPolygon, which replaces the copy holding the edits.
    ApplyPolygon();
    LoadPolygon(next);
    Repaint();
}

void CEditPolygonDlg::PaintSwatch()
{
    QWidget* swatch = CWidgetPeer::WidgetOf(GetDlgItem(IDC_SWATCH));
    if (!swatch || !m_pOrg || !m_pCl)
        return;
    const COLORREF c = m_pOrg->GetPropColor(*m_pCl);
    QPalette palette = swatch->palette();
    // COLORREF keeps red in its lowest byte, unlike Qt's packed colours, so the channels are
    // passed one by one.
    palette.setColor(QPalette::Window, QColor(GetRValue(c), GetGValue(c), GetBValue(c)));
    // Without this a plain widget would not paint the palette's window colour.
    swatch->setAutoFillBackground(true);
    swatch->setPalette(palette);
    swatch->update();
}

void CEditPolygonDlg::Repaint() const
{
    if (m_pView)
        m_pView->Invalidate();
}

void CEditPolygonDlg::OnOK()
{
    ApplyPolygon();
    Repaint();
    CDialog::OnOK();
}

BOOL CEditPolygonDlg::DestroyWindow()
{
    // Done here as well as in the destructor, because the dialog object can outlive its window and
    // the mark should end with the window.
    if (m_pCl && m_pCl->GetSpecialPoint() == &m_highlight)
        m_pCl->SetSpecialPoint(nullptr);
    // The grid callbacks test m_pCopy, so an event arriving during the teardown does nothing.
    m_pCopy.reset();
    return CDialog::DestroyWindow();
}

BOOL CEditPolygonDlg::PreTranslateMessage(MSG* msg)
{
    // EnterMovesFocus sees the message first; the base class gets it only if that returns false.
    return EnterMovesFocus(*this, msg) || CDialog::PreTranslateMessage(msg);
}
