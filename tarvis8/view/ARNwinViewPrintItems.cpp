// The case view's replies that open a dialog of its own for a
// countermeasure flow: the design references and the print-item dialogs
// of the seepage's repeated arcs and of the anchor and geotextile reports.
// While a print-item dialog is open the view prints the record's case.
#include "dialogs/input/SelectBunkenDlg.h"
#include "dialogs/print/ArcAnchorPrint2Dlg.h"
#include "dialogs/print/ArcAnchorPrintDlg.h"
#include "dialogs/print/CalcRepeatPrint.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arncalc/anchor/AnchorDriver.h"
#include "outside/arnplan/Taisakukou.h"
#include "view/ARNwinView.h"
#include "view/ResultDetailReply.h"

#include <memory>
#include <vector>

LRESULT CARNwinView::OnDesignStandard()
{
    CSelectBunkenDlg dlg(nullptr);
    dlg.DoModal();
    return 0;
}

LRESULT CARNwinView::OnRepeatPrintItems()
{
    arn::CTaisakukou* works = GetTaisakukou();
    if (!works)
        return 0;
    arn::CSauseDriver& seepage = works->GetSause();
    // The circle each output time accepted, in time order.
    std::vector<const arn::CRepMeshPoint*> arcs;
    for (int i = 0; i < seepage.m_results.GetSize(); ++i)
        if (const arn::CRepMeshPoint* arc = seepage.m_results.GetAt(i)->GetAcceptData())
            arcs.push_back(arc);
    if (arcs.empty())
        return 0;
    arn::CCase* const previous = m_pCalcCase;
    m_pCalcCase = seepage.GetCase();
    m_bReplyPrint = TRUE;
    CCalcRepeatPrint dlg(nullptr);
    const int selected = seepage.m_nSelect >= 0 && seepage.m_nSelect < int(arcs.size()) ? seepage.m_nSelect : 0;
    dlg.SetPrintData(selected, &arcs, 0);
    // The seepage flow computes its seismic state only when asked to.
    dlg.SetQuake(seepage.m_bQuake ? 1 : 0);
    dlg.DoModal();
    m_bReplyPrint = FALSE;
    m_pCalcCase = previous;
    return 0;
}

LRESULT CARNwinView::OnAnchorPrintItems(WPARAM stepwise, LPARAM which)
{
    arn::CTaisakukou* works = GetTaisakukou();
    if (!works || which < 0 || which > 4)
        return 0;
    arn::CAnchorDriver& driver = arn::CAnchorDriver::Get();
    arn::CAnchorData* data = nullptr;
    int kind = 0;
    switch (which) {
    case 0:
    case 1:
        data = &works->GetAnchor();
        kind = int(arn::CAnchorDriver::kCheck + which);
        break;
    case 2:
        // The cut with anchors keeps its stages in its own anchor record.
        data = &works->GetProjectCutAnc().m_anchor;
        kind = arn::CAnchorDriver::kCutStages;
        break;
    case 3:
        // The record the driver works on now, with its own kind.
        data = driver.GetData();
        kind = driver.m_nKind;
        break;
    default:
        data = &works->GetGeotext();
        kind = arn::CAnchorDriver::kGeotext;
        break;
    }
    // The check and the geotextile of a repeated-arc case print on the
    // circle chosen in their mesh, whose slices their sections list.
    arn::CCase circle;
    arn::CCase* c = works->GetTargetCase();
    if (data && (which == 0 || which == 4))
        c = AnchorCircleCase(c, *data, circle);
    if (!data || !c)
        return 0;
    arn::CCase* const previous = m_pCalcCase;
    m_pCalcCase = c;
    m_bReplyPrint = TRUE;
    // While the dialog is open (and prints) the arc case holds the record's
    // circles as its result, without child lists, and says it was computed
    // with the option, so that the Word reports choose the option's entry
    // and tables as the paper does; its own come back after.
    arn::CArcCase* const arcs = which != 3 && data->GetMesh() ? GetArcCase() : nullptr;
    std::unique_ptr<arn::CRepMesh> ownMesh;
    std::vector<arn::CRepeateKey> ownChildren;
    int ownOption = 0;
    if (arcs) {
        ownMesh = arcs->TakeResultMesh();
        ownChildren.swap(arcs->GetChildReps());
        arcs->SetResultMesh(std::make_unique<arn::CRepMesh>(*data->GetMesh()));
        ownOption = arcs->m_bOtherCalc;
        arcs->m_bOtherCalc = 1;
    }
    const bool second = stepwise != 0 && which >= 1 && which <= 3
        && (kind == arn::CAnchorDriver::kOrder || kind == arn::CAnchorDriver::kCutStages);
    if (second) {
        CArcAnchorPrint2Dlg dlg(nullptr);
        dlg.SetRecord(data, kind);
        dlg.DoModal();
    } else {
        CArcAnchorPrintDlg dlg(nullptr);
        dlg.SetPrintData(-1, which == 3 ? nullptr : &data->GetResult(), kind);
        dlg.m_pAnchorData = data;
        dlg.m_pCase = c;
        dlg.DoModal();
    }
    m_bReplyPrint = FALSE;
    m_pCalcCase = previous;
    if (arcs) {
        arcs->SetResultMesh(std::move(ownMesh));
        arcs->GetChildReps().swap(ownChildren);
        arcs->m_bOtherCalc = ownOption;
    }
    // The geotextile contours follow the arc case's contour setting as the
    // dialog left it.
    const arn::CArcCase* arcCase = driver.GetArcCase();
    if (which == 4 && driver.GetData() == data && arcCase && arcCase->GetKey().m_bContour == 1)
        driver.RemakeContour(false);
    return 0;
}
