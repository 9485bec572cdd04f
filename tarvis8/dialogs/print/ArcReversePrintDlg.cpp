#include "dialogs/print/ArcReversePrintDlg.h"

#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arncalc/RepMesh.h"

namespace {

// The choice lasts for the program run; items 0-3 start on.
CPrintItems::Items& ArcReversePrintState()
{
    static CPrintItems::Items items {1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    return items;
}

} // namespace

CArcReversePrintDlg::CArcReversePrintDlg(CWnd* parent)
    : CPrintItems(IDD, parent)
{
}

CArcReversePrintDlg::~CArcReversePrintDlg() = default;

void CArcReversePrintDlg::SetPrintData(const std::vector<const arn::CRepMeshPoint*>* arcs, int index)
{
    m_pArcs = arcs;
    m_nIndex = index;
}

int CArcReversePrintDlg::IsPrint(int item)
{
    if (item < 0 || item >= kItems || item == 10)
        return 0;
    return ArcReversePrintState()[size_t(item)];
}

CPrintItems::Items& CArcReversePrintDlg::ItemState() { return ArcReversePrintState(); }

void CArcReversePrintDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"繰り返し円弧によるCφ逆算　印刷項目"));
    t.SetSize(300, 212);
    t.Add(0xFFFF, ControlKind::GroupBox, CString(u"すべり面の情報"), 0, 7, 5, 286, 32);
    AddPrintArcFields(t, IDC_X, IDC_Y, IDC_RADIUS, 17);
    AddReportItems(t, CString(u"Cφ逆計算（最小安全率）"), CString(u"計算結果(選択行の円弧）"), 41);
}

BOOL CArcReversePrintDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_pArcs && m_nIndex >= 0 && m_nIndex < int(m_pArcs->size()) && (*m_pArcs)[size_t(m_nIndex)])
        ShowPrintArc(*this, *(*m_pArcs)[size_t(m_nIndex)], IDC_X, IDC_Y, IDC_RADIUS);
    ShowItems();
    return TRUE;
}
