#include "dialogs/project/CmdHazardPaintDlg.h"

#include "dialogs/project/FormLayout.h"
#include "dialogs/project/PlanMapPoint.h"
#include "dialogs/project/ZoningPaintEdit.h"
#include "framework/WinUser.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "map/DataZoning.h"
#include "map/PrmZoning.h"
#include "model/ManageCore.h"
#include "stage/SpreadHelpers.h"

namespace {

// The hazard legend's open message: its dialog edits the classes listed here.
constexpr UINT kOpenHazardLegend = 0x812D;

constexpr int kClassRows = 12;

} // namespace

CCmdHazardPaintDlg::CCmdHazardPaintDlg(UINT idd, UINT closeMessage, int kind, CWnd* parent)
    : CCommandDlg(idd, parent, closeMessage)
    , m_edit(std::make_unique<CZoningPaintEdit>(kind))
{
    SetCommandHandler(IDC_LEGEND, [] {
        if (CWnd* main = AfxGetMainWnd())
            main->SendMessage(kOpenHazardLegend);
    });
    SetCommandHandler(IDC_HELP, [this] { ShowHelp(); });
}

CCmdHazardPaintDlg::~CCmdHazardPaintDlg() = default;

void CCmdHazardPaintDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(Caption());
    CFormLayout form(t, 60, 200, 20);
    t.Add(IDC_HELP, ControlKind::PushButton, CString(u"？"), WS_TABSTOP, form.Width() - 21, form.Top(), 14, 14);
    form.Note(CString(u"分類を選び、地図上の領域をクリックすると、その分類が設定されます。"), 2);
    const int top = form.Top();
    const int height = 12 + kClassRows * 10;
    t.Add(IDC_CLASSES, ControlKind::Grid, CString(), WS_TABSTOP, 7, top, form.Width() - 14, height);
    form.Gap(height + 4);
    form.Note(CString(), 1, IDC_PAINTED);
    form.Button(IDC_LEGEND, CString(u"凡例の設定..."), 70);
    form.Finish();
}

void CCmdHazardPaintDlg::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_CLASSES, m_grid); }

BOOL CCmdHazardPaintDlg::OnInitDialog()
{
    CCommandDlg::OnInitDialog();
    if (m_pManageCore) {
        CCoreHazard& hazard = m_pManageCore->m_Core.m_CoreHazard;
        m_edit->Zoning().Copy(&hazard.m_PrmZoning);
        hazard.m_pPrmZoning = &m_edit->Zoning();
    }
    m_grid.SetOperationMode(SS_OP_MODE_ROWMODE);
    m_grid.SetSelBackColor(0xFFFFDB);
    m_grid.OnLeaveCell = [this](long, long, long, long newRow, BOOL&) {
        if (newRow > 0)
            m_edit->Choose(int(newRow) - 1);
    };
    FillClasses();
    ShowPainted();
    Redraw();
    return TRUE;
}

const CDataZoning* CCmdHazardPaintDlg::Legend() const
{
    if (!m_pManageCore)
        return nullptr;
    const CCoreHazard& hazard = m_pManageCore->m_Core.m_CoreHazard;
    return hazard.m_pDataZoning ? hazard.m_pDataZoning : &hazard.m_DataZoning;
}

void CCmdHazardPaintDlg::FillClasses()
{
    const CDataZoning* given = Legend();
    if (!given)
        return;
    const CDataZoning& legend = *given;
    m_edit->SetClasses(legend);
    const std::vector<int>& classes = m_edit->Classes();
    const long rows = long(classes.size());
    const long cols = 1 + TextColumns();
    m_grid.SetReDraw(FALSE);
    m_grid.SetMaxCols(cols);
    m_grid.SetMaxRows(rows);
    m_grid.SetColHeaderRows(1);
    m_grid.SetColWidth(SS_HEADER, 0.5);
    m_grid.SetColWidth(1, 4);
    SprSetText(&m_grid, 1, SS_HEADER, CString(u"色"));
    for (long c = 2; c <= cols; ++c) {
        m_grid.SetColWidth(c, ColumnWidth(int(c - 2)));
        SprSetText(&m_grid, c, SS_HEADER, Header(int(c - 2)));
    }
    const int kind = m_edit->Kind();
    for (long r = 0; r < rows; ++r) {
        const int cls = classes[size_t(r)];
        SprSetText(&m_grid, 1, r + 1, CString());
        SprSetBackColor(&m_grid, 1, r + 1, legend.GetZoningColor(cls, kind));
        for (long c = 2; c <= cols; ++c)
            SprSetText(&m_grid, c, r + 1, ClassText(legend, cls, int(c - 2)));
    }
    if (rows > 0)
        SprSetBlockLock(&m_grid, 1, 1, cols, rows, true);
    m_grid.SetReDraw(TRUE);
    if (m_edit->ChosenRow() >= 0)
        m_grid.SetActiveCell(1, m_edit->ChosenRow() + 1);
}

void CCmdHazardPaintDlg::SetChoice(int row)
{
    m_edit->Choose(row);
    if (m_grid.GetSafeHwnd() && m_edit->ChosenRow() >= 0)
        m_grid.SetActiveCell(1, m_edit->ChosenRow() + 1);
}

void CCmdHazardPaintDlg::RefreshLegendCtrl()
{
    FillClasses();
    Redraw();
}

void CCmdHazardPaintDlg::ShowPainted()
{
    const CGeoMapXYPolyArray& polys = m_edit->Zoning().m_Polys;
    int painted = 0;
    for (int i = 0; i < polys.GetSize(); ++i) {
        const CGeoMapXYPoly* p = polys.GetAt(i);
        if ((m_edit->Kind() == CZoningPaintEdit::KIND_TOPO ? p->m_nTopoIndex : p->m_nRank) >= 0)
            ++painted;
    }
    SetDlgItemText(IDC_PAINTED, FormatString(CString(u"分類済みの領域: %d / %d"), painted, polys.GetSize()));
}

void CCmdHazardPaintDlg::LButtonDown(CDrawInfo* di, UINT, CPoint pt)
{
    const CDataZoning* legend = Legend();
    if (!di || !legend || m_edit->Paint(PlanMapPoint(di, pt), *legend) < 0)
        return;
    ShowPainted();
    Redraw();
}

void CCmdHazardPaintDlg::Redraw()
{
    if (m_pManageCore)
        m_pManageCore->Invalidate();
}

void CCmdHazardPaintDlg::GiveBack()
{
    if (m_pManageCore)
        m_pManageCore->SetPrmPtrHazard();
    Redraw();
}

void CCmdHazardPaintDlg::OnOK()
{
    if (m_pManageCore) {
        CPrmZoning& own = m_pManageCore->m_Core.m_CoreHazard.m_PrmZoning;
        if (!own.IsSame(&m_edit->Zoning())) {
            own.Copy(&m_edit->Zoning());
            own.SetModify(true);
        }
    }
    GiveBack();
    CCommandDlg::OnOK();
}

void CCmdHazardPaintDlg::OnCancel()
{
    GiveBack();
    CCommandDlg::OnCancel();
}
