// The stability case's calculation: the soil blocks of both phases, the start
// of a phase's calculation, the countermeasure hooks and the slip circles at
// or below a safety factor.
#include "model/AppMessage.h"
#include "model/Case.h"

#include "geometry/CommonFunc.h"
#include "stability/SliceList.h"

#include <algorithm>

void CCase::GetAntei0SpBlock(CSpBlockArray& out) const
{
    const CDanmenTikei& tikei = m_prmSection.danmenTikei;
    switch (m_prmCalc.nDuMethod) {
    case 0:
    case 1:
        out.Copy(&tikei.flArea.areaBlocks);
        for (const auto& b : tikei.blocks)
            if (b->stratumProp.nonLiquid)
                out.AddBlock(b.get());
        break;
    case 2:
        out.Copy(&tikei.blocks);
        break;
    default:
        out.Init();
        break;
    }
}

void CCase::setAnteiSpBlock(CPrmAnalyzeArray* points, CCoreCommon* common, CData* data)
{
    CSpBlockArray before;
    GetAntei0SpBlock(before);
    m_measures.GetMeasureSpBlock(m_spBlock[1], before, points, common, data);
    if (!m_spBlock[1].IsSameSp(&m_prmResult[1].tikei.blocks))
        ClearResult(1);
}

bool CCase::StartCalc(int phase)
{
    if (phase != 0 && phase != 1)
        return false;
    CSpBlockArray& blocks = m_spBlock[phase];
    if (phase == 0) {
        GetAntei0SpBlock(blocks);
        blocks.RenameStratumUniqueID(CString(u"LIQBEFORE"));
    } else {
        blocks.RenameStratumUniqueID(CString(u"LIQAFTER"));
        m_measures.SetAnteiCalc();
    }
    blocks.NormalizeParameter();
    if (CWnd* main = AfxGetMainWnd())
        main->SendMessage(WM_APP_REDRAW, 0, 0);

    CPrmResult& r = m_prmResult[phase];
    r.InitBeforeCalc();
    CDanmenTikei& section = m_prmSection.danmenTikei;
    section.blocks.NormalizeParameter();
    r.prmGrid.Copy(&m_prmGrid);
    r.prmLoad.Copy(&m_prmLoad);
    r.prmCalc.Copy(&m_prmCalc);
    r.prmArc.Copy(&m_prmArc[phase]);
    r.prmSection.Copy(&m_prmSection);
    r.tikei.Copy(&section);
    for (int s = 0; s < 2; ++s)
        r.prmCalc.pattern[0].bSide[s] = m_prmArc[phase].packArea[s].bUseSide;

    const double required = r.prmCalc.dPlanFs;
    for (tagCALCPATTERN* p : {m_prmCalc.GetPatternLiquid(0), r.prmCalc.GetPatternLiquid(0)})
        p->dFs[0] = p->dFs[1] = required;

    // No window of the tool draws a seepage line of its own: without one the
    // calculation takes the section's water line, which would otherwise be
    // dropped and leave every slice without pore water.
    if (r.prmCalc.GetSoakLine(0, 0)->GetSize() == 0)
        r.prmCalc.GetSoakLine(0, 0)->CopySimplePoly(&section.water, true);
    r.tikei.water.CDPolyM::Copy(r.prmCalc.GetSoakLine(0, 0), true);
    r.tikei.blocks.Copy(&blocks);

    // A slip must not cut the calculation blocks that lie inside the section
    // blocks the user named.
    for (int s = 0; s < 2; ++s) {
        CArcPack& pack = r.prmArc.packArea[s];
        pack.ResetNotpassPolygon();
        for (const CString& id : m_prmArc[phase].packArea[s].aryNotPassPolygon) {
            CSpBlock* named = section.blocks.GetBlock(id);
            if (named == nullptr)
                continue;
            for (const auto& b : blocks) {
                CDPointM inner = b->GetInnerPoint();
                if (!inner.IsValid())
                    inner = b->CalcInnerPoint();
                if (inner.IsValid() && named->IsInside(inner))
                    pack.aryNotPassPolygon.push_back(b->stratumProp.uniqueId);
            }
        }
    }
    r.pBaseTikei = phase == 1 ? &m_prmResult[0].tikei : nullptr;
    r.StartCalc();
    return true;
}

void CCase::CalcMeasure(CPrmAnalyzeArray* points, CCoreCommon* common, CData* data, CEstyManager* esty)
{
    CalcMeasureParam();
    m_measures.CalcMeasure(m_prmCase.number, points, common, data, esty);
    setAnteiSpBlock(points, common, data);
}

void CCase::RecalcMeasureAnaID(int id, CPrmAnalyzeArray* points, CCoreCommon* common, CData* data, CEstyManager* esty)
{
    if (m_measures.CalcMeasureAnaID(id, m_prmCase.number, points, common, data, esty))
        setAnteiSpBlock(points, common, data);
}

void CCase::RecalcMeasureAnaCheck(CPrmAnalyzeArray* points, CCoreCommon* common, CData* data, CEstyManager*)
{
    if (m_measures.RecalcMeasureAnaCheck(points, common, data))
        setAnteiSpBlock(points, common, data);
}

void CCase::CalcSelMeasure(CPrmAnalyzeArray* points, CCoreCommon* common, CData* data, CEstyManager* esty)
{
    if (CPrmMeasure* m = m_measures.GetSelMeasure())
        m->CalcMeasure(m_prmCase.number, points, common, data, esty);
}

void CCase::CalcMeasureParam()
{
    // Walls whose minimum length follows the slip circles take the ground and
    // the deepest failing slip surface at their driving position.
    for (const auto& m : m_measures) {
        CPrmMesArw& wall = m->arw;
        if (m->type != 4 || wall.lminFlag != 1 || wall.lminMode != 0)
            continue;
        CRepPointSerial scratch;
        CalcArwCrossPosY(wall.driveX, wall.driveY, wall.slipY, scratch);
        wall.lminByFs = wall.GetLMinByFsEnko(true);
    }
}

void CCase::CalcArwCrossPosY(double x, double& ground, double& crossing)
{
    CalcArwCrossPosY(x, ground, crossing, m_tempList);
}

void CCase::CalcArwCrossPosY(double x, double& ground, double& crossing, CRepPointSerial& list) const
{
    ground = crossing = BLANK_DOUBLE;
    const double top = m_prmSection.danmenTikei.ground.GetYmax(x);
    if (!IsValidValue(top))
        return;
    ground = RoundToPitch(top, 0.001);
    const CPrmResult& r = m_prmResult[0];
    CreateTempListMoreFs(&r.meshResult[0].serialShow[0], &r.meshResult[1].serialShow[0], m_prmCalc.dPlanFs, list);
    for (const CRepPoint* p : list) {
        const double y = p->lineSlide[0].GetY(x, false);
        if (IsValidValue(y) && (!IsValidValue(crossing) || y < crossing))
            crossing = y;
    }
    if (IsValidValue(crossing))
        crossing = RoundToPitch(crossing, 0.001);
}

void CCase::CreateTempListMoreFs(const CRepPointSerial* first, const CRepPointSerial* second, double limit)
{
    CreateTempListMoreFs(first, second, limit, m_tempList);
}

void CCase::CreateTempListMoreFs(
    const CRepPointSerial* first, const CRepPointSerial* second, double limit, CRepPointSerial& out)
{
    out.RemoveAll();
    auto collect = [&](const CRepPointSerial* list) {
        if (list == nullptr)
            return;
        for (CRepPoint* p : *list) {
            bool take = !IsValidValue(limit);
            for (int k = 0; k < 2 && !take; ++k)
                take = IsValidValue(p->dFs[0][k]) && p->dFs[0][k] <= limit + 1e-13;
            if (take)
                out.Add(p);
        }
    };
    collect(first);
    if (second != first)
        collect(second);
}

void CCase::GetSliceZoomViewInfo(const CSliceList* slices, CViewInfo& view, const CViewInfo* base) const
{
    view.Copy(base ? base : &m_view);
    if (slices == nullptr)
        return;
    bool any = false;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    auto widen = [&](double x, double y) {
        if (!IsValidValue(x) || !IsValidValue(y))
            return;
        if (!any) {
            x1 = x2 = x;
            y1 = y2 = y;
            any = true;
            return;
        }
        x1 = std::min(x1, x);
        x2 = std::max(x2, x);
        y1 = std::min(y1, y);
        y2 = std::max(y2, y);
    };
    for (const auto& s : slices->slices) {
        const CSlicePosition& p = s->pos;
        if (!IsValidValue(p.xL))
            continue;
        widen(p.xL, p.groundL);
        widen(p.xL, p.slipL);
        widen(p.xR, p.groundR);
        widen(p.xR, p.slipR);
    }
    if (!any)
        return;
    const double rx = view.WidthX() > 0 ? (x2 - x1) / view.WidthX() : 0;
    const double ry = view.WidthY() > 0 ? (y2 - y1) / view.WidthY() : 0;
    const double ratio = std::max(rx, ry);
    view._position = CDPointM((x1 + x2) / 2, (y1 + y2) / 2);
    // Slices of no extent keep the base view's scale rather than dividing by
    // zero.
    if (ratio > 0)
        view._zoom = (view.IsDraw() && !view.IsPreview() ? 1.0 : 1.15) / ratio;
}
