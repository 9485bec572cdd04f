// The ponded-slope dialog's work on one level of the results: the level the
// view draws, its circles, the figure of all levels, and a falling level
// registered as a case of the site.
#include "app/ARNwinApp.h"
#include "app/SiteState.h"
#include "dialogs/calc/CalcArcTansuiDlg.h"
#include "dialogs/calc/CalcArcTansuiInfoDlg.h"
#include "dialogs/result/CalcResults.h"
#include "frame/MainFrame.h"
#include "framework/MessageBox.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/CalcResArray.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/SlideDrawObj.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/arnplan/TansuiArc.h"
#include "outside/ui/arnplan/AddCaseDlg.h"
#include "outside/ui/arnplan/TansuiZuDlg.h"

#include <QTableWidget>

#include <algorithm>

int CCalcArcTansuiDlg::GetSelectedStep() const
{
    if (!m_pGrid || !m_pTansuiArc)
        return -1;
    const arn::CTansuiData& data = m_pTansuiArc->GetTansuiData();
    const int row = m_pGrid->currentRow();
    const arn::CTansuiArray& steps = m_nPhase == 1 ? data.GetTansuiBase().m_down : data.GetTansuiBase().m_up;
    // A row without its step's record has nothing to list or register.
    return row >= 0 && row < steps.GetSize() && steps.GetAt(row) ? row : -1;
}

void CCalcArcTansuiDlg::DrawLevel(int row, int column)
{
    if (m_bFilling || !m_pTansuiArc || (row < 0 && column < 0))
        return;
    // The table's first column is the level itself: no circle of its own.
    m_pTansuiArc->SetDrawWaterLevel(row, column - 1, m_nPhase);
    if (m_pOwner)
        m_pOwner->Invalidate();
}

void CCalcArcTansuiDlg::OnArcList()
{
    const int row = GetSelectedStep();
    if (row < 0 || !m_pArcCase)
        return;
    arn::CTansuiData& data = m_pTansuiArc->GetTansuiData();
    arn::CTansui* step = (m_nPhase == 1 ? data.GetArrayDown() : data.GetArrayUp()).GetAt(row);
    const int column = m_pGrid->currentColumn();
    // The list highlights its circles on the case view: this dialog is out
    // of the way meanwhile, and the list belongs to the view so that it
    // stays up.
    ShowWindow(SW_MINIMIZE);
    // The arc case points at the level's circles while they are listed.
    const bool circles = step && step->m_mesh;
    if (circles)
        m_pArcCase->SelectResultMesh(step->m_mesh.get(), -1, {});
    CCalcArcTansuiInfoDlg dlg(m_pOwner ? m_pOwner : this);
    dlg.SetData(m_bSIUnit, data.IsQuake(), m_nPhase, row, step, m_pTansuiArc, m_work.get(), m_pCl, m_pArcCase);
    dlg.SetViewInfo(m_pOwner);
    dlg.DoModal();
    ShowWindow(SW_RESTORE);
    // The circle highlighted in the list is not kept: the level shows the
    // circle of its column again.
    if (circles)
        m_pArcCase->SetCurrentSelectPoint(nullptr);
    m_pTansuiArc->SetDrawWaterLevel(row, column - 1, m_nPhase);
    if (m_pOwner)
        m_pOwner->Invalidate();
}

void CCalcArcTansuiDlg::OnCorrelation()
{
    if (m_pTansuiArc)
        arn::ShowTansuiZuDlg(*m_pTansuiArc, this);
}

void CCalcArcTansuiDlg::OnAddCase()
{
    if (!m_pTansuiArc || !m_pCl || !m_work)
        return;
    const int row = GetSelectedStep();
    if (row < 0) {
        AfxMessageBox(CString(u"登録できるケースがありません"), MB_OK);
        return;
    }
    if (m_nPhase != 1) {
        AfxMessageBox(CString(u"下降時の結果のみケース登録できます"), MB_OK);
        return;
    }
    CARNwinApp* app = GetARNwinApp();
    CMainFrame* frame = app ? app->GetMainFrame() : nullptr;
    std::vector<CString> names;
    if (frame)
        frame->SendMessage(CMainFrame::WM_GET_CASE_NAMES, WPARAM(&names), 0);

    arn::CTansuiData& data = m_pTansuiArc->GetTansuiData();
    const arn::CTansui* step = data.GetArrayDown().GetAt(row);
    const arn::CRepMeshPoint* arc = step->GetCurrentArc(m_pTansuiArc->GetQuake());
    const auto draw = arc ? arc->GetDrawObj() : nullptr;
    std::unique_ptr<arn::CSpSlideFace> slip = draw ? draw->TransSpSlide(-1) : nullptr;
    std::unique_ptr<arn::CShape> water = data.MakeStepWaterLine(*step, *m_pCl, *m_work);
    if (!slip || !water) {
        AfxMessageBox(CString(u"登録できるケース(円弧)がありません"), MB_OK);
        return;
    }
    slip->SetOR(arc->xc, arc->yc, arc->r);
    CString slipName;
    slipName.Format(u"R%.3f", arc->r);
    slip->SetName(slipName);
    m_pCl->CorrectShapeName(*slip);
    water->SetName(m_pCl->GetCorrectShapeName(arn::kWaterLevel, CString(u"湛水時水位")));

    arn::CAddCaseDlg dlg(slip->GetName(), water->GetName(), this);
    dlg.SetData(m_work.get(), &names);
    if (dlg.DoModal() != IDOK)
        return;

    arn::CTaisakukou* works = frame ? frame->GetActiveTaisakukou() : nullptr;
    const int s = m_pCl->GetShapeArrayPtr(arn::kSlideFace)->Add(std::move(slip));
    if (works)
        works->SetMovingCase(1);
    const CString name = dlg.GetCaseName();
    auto* made = frame ? reinterpret_cast<arn::CCase*>(
                     frame->SendMessage(CMainFrame::WM_ADD_CASE_COPY_WITH_SLIP, WPARAM(&name), LPARAM(s)))
                       : nullptr;
    if (!made) {
        AfxMessageBox(CString(u"ケースの登録に失敗しました。"), MB_OK);
        m_pCl->DeleteShape(arn::kSlideFace, s);
        if (works)
            works->SetMovingCase(0);
        return;
    }
    // The new case is the level on its own: the ponding formula at the
    // level's elevation on the level's circle, with the water left in the
    // slope; no ponding calculation of its own.
    made->Copy(*m_work);
    made->SetCaseName(name);
    made->SetRepSlideFace(nullptr);
    made->m_bRepeat = 0;
    made->m_nCalcType = arn::CCase::kFelleniusPonding;
    made->m_nTansuiMethod = std::clamp(data.m_nMode, 0, 5);
    made->m_tansuiLevels = {step->m_WL};
    made->m_bTansuiMode = 0;
    made->m_PFs = {data.GetTansuiBase().m_pFsN, data.GetTansuiBase().m_pFsQ};
    made->SetQuake(0);
    // The new case shows its own slip surface and water level only.
    for (int kind : {int(arn::kSlideFace), int(arn::kWaterLevel)})
        for (int i = 0; i < m_pCl->GetShapeSize(kind); ++i)
            if (m_work->IsVisible(kind, i))
                made->SetVisible(kind, i, false);
    made->SetActive(arn::kSlideFace, s, true);
    made->SetVisible(arn::kSlideFace, s, true);
    const int w = m_pCl->GetShapeArrayPtr(arn::kWaterLevel)->Add(std::move(water));
    made->SetActive(arn::kWaterLevel, w, true);
    made->SetVisible(arn::kWaterLevel, w, true);

    frame->SendMessage(CMainFrame::WM_CASE_ACTIVATED, 0, 0);
    frame->UpdateWorkspace();
    frame->RedrawAllViews();
    // The registered level is a saved result at once: a pending one would
    // only reach the saved results when a result list opened.
    GetCalcResArray()->Add(*made, m_pCl);
    SetGenbaModified(TRUE);
    if (works)
        works->SetMovingCase(0);
}
