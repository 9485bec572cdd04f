// The repeated-arc result on CCadOutput's section: the shown circles as
// slip faces (layer 3), and on layer 11 the frame and centre grid of the
// active arc set, the safety factor at each computed centre and the
// contour lines of the least safety factor.
#include "cad/CadOutput.h"

#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/ArcSetRadius.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arncalc/RepeatList.h"
#include "outside/arncalc/anchor/AnchorDriver.h"
#include "outside/arninput/CadSetting.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/SlideDrawObj.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/arnplan/TansuiArc.h"
#include "outside/arnplan/TansuiData.h"

CString CadMeshValueText(double v, bool pr)
{
    if (v == arn::kBlank)
        return CString();
    const int code = pr ? 25 : 13;
    const bool plausible = pr ? (v > -100000 && v < 100000) : (v > 0 && v < 100000);
    if (!plausible)
        return CString(u"?");
    return arn::CUnitFilter::ValidValStr(arn::CUnitFilter::RoundUnit(v, code), code);
}

void CCadOutput::DrawSuberimenRepeat()
{
    if (m_pArcCase)
        DrawRepSlideFaces(m_pArcCase->GetResultMesh());
}

void CCadOutput::DrawSuberimenAnchor()
{
    // The anchor and geotextile checks keep their circles in the driver.
    const arn::CRepMesh* mesh = arn::CAnchorDriver::Get().GetCurrentMesh();
    if (!mesh || !m_pCase || !m_pCl)
        return;
    if (const arn::CRepMeshPoint* critical = mesh->GetSelected(); critical && critical->IsComputed())
        if (const std::unique_ptr<arn::CSlideDrawObj> obj = critical->GetDrawObj()) {
            const std::unique_ptr<arn::CSpSlideFace> face = obj->TransSpSlide(-1);
            DrawSlipOnTerrain(m_pCase->GetActiveShape(arn::kTerrain, *m_pCl), face.get(), true, false);
        }
    DrawRepSlideFaces(mesh);
}

void CCadOutput::DrawRepSlideFaces(const arn::CRepMesh* mesh)
{
    if (!mesh || !m_pCase || !m_pCl)
        return;
    const arn::CShape* terrain = m_pCase->GetActiveShape(arn::kTerrain, *m_pCl);
    for (int i = 0; i < mesh->GetSize(); ++i) {
        const arn::CRepMeshPoint& p = *mesh->GetAt(i);
        if (!p.disp || !p.IsComputed())
            continue;
        const std::unique_ptr<arn::CSlideDrawObj> obj = p.GetDrawObj();
        if (!obj)
            continue;
        const std::unique_ptr<arn::CSpSlideFace> face = obj->TransSpSlide(-1);
        DrawRepSuberimen(terrain, face.get(), true);
    }
}

void CCadOutput::DrawRepSuberimen(const arn::CShape* terrain, const arn::CSpSlideFace* face, bool radii)
{
    DrawSlipOnTerrain(terrain, face, radii, true);
}

void CCadOutput::DrawArcSetFrame(const arn::CArcSetRadius& set)
{
    const double xl = set.m_x0, xr = set.m_x1, yb = set.m_y0, yt = set.m_y1;
    DrawLine({{xl, yb}, {xr, yb}, {xr, yt}, {xl, yt}, {xl, yb}});
    const double px = set.m_nx > 1 ? (xr - xl) / (set.m_nx - 1) : 0;
    const double py = set.m_ny > 1 ? (yt - yb) / (set.m_ny - 1) : 0;
    if (px > 0)
        for (double x = xl + px; x <= xr + 1e-9; x += px)
            DrawLine({{x, yb}, {x, yt}});
    if (py > 0)
        for (double y = yb + py; y <= yt + 1e-9; y += py)
            DrawLine({{xl, y}, {xr, y}});
}

void CCadOutput::DrawRepMesh()
{
    if (!m_pRepeat || !m_pArcCase || !m_pCase || !m_pCl)
        return;
    const arn::CArcSetRadius* set = m_pRepeat->GetActiveArcset(m_pArcCase);
    if (!set || !UseLayer(arn::CCadSetting::kLayerMesh))
        return;
    DrawArcSetFrame(*set);
    const int kind = m_pTaisakukou ? m_pTaisakukou->GetMode() : -1;
    // The anchor and geotextile works keep their circles in the driver.
    const arn::CRepMesh* mesh = m_pArcCase->GetResultMesh();
    if (kind == 12 || kind == 13 || (kind >= 19 && kind <= 22) || kind == 24)
        if (const arn::CRepMesh* own = arn::CAnchorDriver::Get().GetCurrentMesh())
            mesh = own;
    if (!mesh)
        return;
    const arn::CRepeateKey& key = m_pArcCase->GetKey();
    DrawRepMeshValues(*mesh, key, key.m_bCentreValue != 0);
    // A ponded slope's contours belong to its water-level step.
    if (kind != 5)
        DrawRepContour(*mesh, key);
}

void CCadOutput::DrawRepMeshValues(const arn::CRepMesh& mesh, const arn::CRepeateKey& key, bool show)
{
    // One text per centre cannot show both states.
    if (!show || key.GetQuake() == 1 || !m_pCase || !m_pCl || !UseLayer(arn::CCadSetting::kLayerMesh))
        return;
    const double th = m_pSetting->GetTextHeight(arn::CCadSetting::kLayerMesh);
    const short align = m_pCase->IsRightUpper(*m_pCl) ? 10 : 8;
    const int state = key.State();
    const bool pr = key.m_bValuePr != 0;
    for (int ix = 0; ix < mesh.GetSizeX(); ++ix)
        for (int iy = 0; iy < mesh.GetSizeY(); ++iy) {
            const arn::CRepMeshPoint* p = mesh.GetPoint(ix, iy);
            if (!p || !p->IsComputed())
                continue;
            const double v = pr ? p->GetPr(state) : key.m_bValueAncFs ? p->GetAncFs(state) : p->GetFs(state);
            DrawText(CadMeshValueText(v, pr), p->xc, p->yc, th, th, 0.0, 0.0, align);
        }
}

void CCadOutput::DrawRepContour(const arn::CRepMesh& mesh, const arn::CRepeateKey& key)
{
    if (!key.m_bContour || !UseLayer(arn::CCadSetting::kLayerMesh))
        return;
    for (const arn::CContourLine& line : mesh.GetContourArray()) {
        arn::CShape shape(arn::kTerrain);
        for (const arn::CDPoint& q : line.points)
            shape.Add(q.x, q.y);
        if (shape.GetSize() >= 2)
            DrawShape(shape);
    }
}

void CCadOutput::DrawTansuiSuiiRepeat()
{
    if (!m_pTansuiArc)
        return;
    const arn::CTansuiData& data = m_pTansuiArc->GetTansuiData();
    const arn::CTansuiBase& base = data.GetTansuiBase();
    const arn::CTansuiArray& steps = data.m_nState ? base.m_down : base.m_up;
    const int index = data.m_nActiveStep;
    if (index < 0 || index >= steps.GetSize())
        return;
    const arn::CTansui& step = *steps.GetAt(index);
    if (arn::isvalids(step.m_WL))
        DrawSuiiShape(nullptr, step.m_WL);
    if (arn::isvalids(step.m_zanWL) && step.m_zanWL != step.m_WL)
        DrawSuiiShape(nullptr, step.m_zanWL);
    // The special drawdown gives the water in the slope its own lines.
    if (data.IsPeculiar())
        for (int i = 0; i < 2; ++i)
            if (const arn::CShape* zan = data.GetZanLine(i))
                DrawSuiiShape(zan, arn::kBlank);
    const arn::CArcCase* arcCase = m_pTansuiArc->GetArcCase();
    if (!step.m_mesh || !arcCase)
        return;
    const arn::CRepeateKey& key = arcCase->GetKey();
    DrawRepContour(*step.m_mesh, key);
    DrawRepMeshValues(*step.m_mesh, key, key.m_bCentreValue != 0);
}
