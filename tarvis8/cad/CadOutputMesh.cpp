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

#include <memory>
#include <vector>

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

bool CCadOutput::AnchorMeshShown() const
{
    if (!m_pCase || !m_pCase->IsRepeatCaseSetting())
        return false;
    const int kind = m_pTaisakukou ? m_pTaisakukou->GetMode() : -1;
    const int driverKind = arn::CAnchorDriver::Get().m_nKind;
    return (kind == 22 && (driverKind == arn::CAnchorDriver::kCheck || driverKind == arn::CAnchorDriver::kOrder))
        || kind == arn::CAnchorDriver::kGeotext;
}

const arn::CTansui* CCadOutput::ShownTansuiStep() const
{
    if (!m_pTansuiArc)
        return nullptr;
    const arn::CTansuiData& data = m_pTansuiArc->GetTansuiData();
    int phase = data.m_nState ? 1 : 0;
    int index = data.m_nActiveStep;
    // No step chosen on the sheet: the one the view draws, the critical
    // one unless the ponded dialog chose another.
    if (index < 0 && !m_pTansuiArc->GetDrawStep(phase, index))
        return nullptr;
    const arn::CTansuiBase& base = data.GetTansuiBase();
    const arn::CTansuiArray& steps = phase ? base.m_down : base.m_up;
    return index >= 0 && index < steps.GetSize() ? steps.GetAt(index) : nullptr;
}

const arn::CRepMesh* CCadOutput::ShownRepMesh() const
{
    if (!m_pCase || !m_pCase->IsRepeatCaseSetting())
        return nullptr;
    if (AnchorMeshShown())
        return arn::CAnchorDriver::Get().GetCurrentMesh();
    if (const arn::CTansui* step = ShownTansuiStep(); step && step->m_mesh)
        return step->m_mesh.get();
    return m_pArcCase ? m_pArcCase->GetResultMesh() : nullptr;
}

const arn::CRepMeshPoint* CCadOutput::LeastCircle() const
{
    // The ponded slope draws the circle of the state its dialog shows.
    if (const arn::CTansui* step = ShownTansuiStep(); step && step->m_mesh.get() == ShownRepMesh())
        if (!AnchorMeshShown())
            return step->GetCurrentArc(m_pTansuiArc->GetQuake());
    return LeastCircleOf(m_pArcCase ? m_pArcCase->GetKey().State() : 0);
}

const arn::CRepMeshPoint* CCadOutput::LeastCircleOf(int state) const
{
    const arn::CRepMesh* mesh = ShownRepMesh();
    if (!mesh)
        return nullptr;
    if (AnchorMeshShown())
        if (const arn::CRepMeshPoint* critical = mesh->GetSelected(); critical && critical->IsComputed())
            return critical;
    if (const arn::CTansui* step = ShownTansuiStep(); step && step->m_mesh.get() == mesh)
        return step->GetCurrentArc(state);
    return mesh->GetAt(mesh->GetMinIndex(state));
}

std::vector<CString> CCadOutput::LeastCircleTexts() const
{
    std::vector<CString> texts;
    // The states the search computed: the key's mode (normal, both,
    // seismic), each with its own least circle as far as it has a value
    // of that state.
    const int quake = m_pArcCase ? m_pArcCase->GetKey().GetQuake() : 0;
    const bool both = quake == 1;
    const arn::CRepMeshPoint* least[2]
        = {quake != 2 ? LeastCircleOf(0) : nullptr, quake != 0 ? LeastCircleOf(1) : nullptr};
    for (int s = 0; s < 2; ++s)
        if (least[s] && !arn::isvalids(least[s]->GetFs(s)))
            least[s] = nullptr;
    const bool shared = least[0] && least[0] == least[1];
    CString line;
    for (int s = 0; s < 2; ++s) {
        const arn::CRepMeshPoint* p = least[s];
        if (!p)
            continue;
        const bool second = s == 1 && shared;
        line = CString(second ? u"　　　　　 Fs=" : u"最小安全率 Fs=") + CadMeshValueText(p->GetFs(s), false);
        if (both)
            line += CString(s == 0 ? u" (常時)" : u" (地震時)");
        texts.push_back(line);
        // One circle of both states is told once, after both its factors.
        if (s == 0 && shared)
            continue;
        line.Format(u"中心 X=%.3f Y=%.3f", p->xc, p->yc);
        texts.push_back(line);
        line.Format(u"半径 R=%.3f", p->r);
        texts.push_back(line);
    }
    return texts;
}

namespace {

// The circle of a slip face that is one arc: its own centre and radius,
// or those of the single arc its points draw.
bool CircleOf(const arn::CShape* shape, double& xc, double& yc, double& r)
{
    const auto* face = dynamic_cast<const arn::CSpSlideFace*>(shape);
    if (!face)
        return false;
    if (face->GetOR(xc, yc, r))
        return true;
    const std::unique_ptr<arn::CSlideDrawObj> obj = face->CreateDrawObj();
    const std::unique_ptr<arn::CSpSlideFace> drawn = obj ? obj->TransSpSlide(-1) : nullptr;
    return drawn && drawn->GetOR(xc, yc, r);
}

} // namespace

std::vector<CString> CCadOutput::SlipFsTexts() const
{
    std::vector<CString> texts;
    if (!m_pCase || m_pCase->IsRepeatCaseSetting())
        return texts;
    // The states the case computes, as far as its calculation left a value.
    const int quake = m_pCase->GetQuake();
    const bool computed[2]
        = {quake != 2 && arn::isvalids(m_pCase->m_Fs[0]), quake != 0 && arn::isvalids(m_pCase->m_Fs[1])};
    for (int s = 0; s < 2; ++s) {
        if (!computed[s])
            continue;
        // The second state's factor stands under the first's.
        CString line = CString(s == 1 && computed[0] ? u"　　　 Fs=" : u"安全率 Fs=")
            + CadMeshValueText(m_pCase->m_Fs[size_t(s)], false);
        if (quake == 1)
            line += CString(s == 0 ? u" (常時)" : u" (地震時)");
        texts.push_back(line);
    }
    // A circular slip is told by its centre and radius as well, as a
    // repeated arc's least circle is; a broken line has neither.
    double xc = 0, yc = 0, r = 0;
    if (!texts.empty() && CircleOf(m_pCl ? m_pCase->GetActiveShape(arn::kSlideFace, *m_pCl) : nullptr, xc, yc, r)) {
        CString line;
        line.Format(u"中心 X=%.3f Y=%.3f", xc, yc);
        texts.push_back(line);
        line.Format(u"半径 R=%.3f", r);
        texts.push_back(line);
    }
    return texts;
}

void CCadOutput::DrawLeastCircleText()
{
    const std::vector<CString> texts = m_pCase && m_pCase->IsRepeatCaseSetting() ? LeastCircleTexts() : SlipFsTexts();
    if (texts.empty() || !m_pSetting || !UseLayer(arn::CCadSetting::kLayerTable))
        return;
    // At the top of the inner frame under the title, on the side the soil
    // table leaves free.
    double cx = 0, cy = 0;
    GetDrawCenter(cx, cy);
    const double s = m_pSetting->GetScale() / 1000.0;
    const arn::CDPoint paper = m_pSetting->GetPaperSize();
    const double hw = s * paper.x / 2 - SheetMargin(), hh = s * paper.y / 2 - SheetMargin();
    const double th = m_pSetting->GetTextHeight(arn::CCadSetting::kLayerTable);
    const bool right = m_pSetting->m_nSoilTableSide == 0;
    const double fs = FontScale();
    const double x = right ? cx + hw - fs : cx - hw + fs;
    double y = cy + hh - TitleRoom() - fs;
    for (const CString& text : texts) {
        DrawText(text, x, y, th, th, 0.0, 0.0, right ? 2 : 0);
        y -= 1.5 * th * s;
    }
}

void CCadOutput::DrawSuberimenRepeat()
{
    const arn::CRepMesh* mesh = ShownRepMesh();
    if (!mesh || !m_pCase || !m_pCl)
        return;
    // The least circle with its radii, then every shown one.
    if (const arn::CRepMeshPoint* least = LeastCircle(); least && least->IsComputed())
        if (const std::unique_ptr<arn::CSlideDrawObj> obj = least->GetDrawObj()) {
            const std::unique_ptr<arn::CSpSlideFace> face = obj->TransSpSlide(-1);
            DrawSlipOnTerrain(m_pCase->GetActiveShape(arn::kTerrain, *m_pCl), face.get(), true, false);
        }
    DrawRepSlideFaces(mesh);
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
    const arn::CTansui* shown = ShownTansuiStep();
    if (!shown)
        return;
    const arn::CTansui& step = *shown;
    // The water left in the slope on the way down is part of the step's
    // water line, which stands in for the case's own: only the ponding
    // surface is drawn here.
    DrawPondedLevel(step.m_WL);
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
