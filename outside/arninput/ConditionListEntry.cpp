// What the condition list does when a case takes its shapes or a section
// comes in from outside: the slip face and the water level brought to the
// case's terrain, the grid and shapes made usable, the case's shapes shown.
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Extent.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/SlideDrawObj.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arninput/SpWaterLevel.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace arn {

bool CConditionList::EntryCutSlide(const CCase& c)
{
    auto* face = dynamic_cast<CSpSlideFace*>(c.GetActiveShape(kSlideFace, *this));
    const CShape* terrain = c.GetActiveShape(kTerrain, *this);
    double ox, oy, r;
    if (!face || !terrain || terrain->GetSize() < 2 || face->GetSize() < 2 || !face->GetOR(ox, oy, r)
        || !CSpSlideFace::m_bDrawCorrect)
        return false;
    // The stretches of the circle below the ground, left to right: the slip
    // enters at the first one and leaves at the last.
    std::vector<std::unique_ptr<CSlideDrawObj>> below;
    face->CorrectSlideObj(terrain, below);
    if (below.empty() || below.front()->GetSize() < 1 || below.back()->GetSize() < 1)
        return false;
    const CDPoint in = *below.front()->GetAt(0);
    const CDPoint out = *below.back()->GetAt(below.back()->GetSize() - 1);
    if (!(out.x > in.x))
        return false;
    // The face keeps its direction: its first point is the end it started from.
    const bool leftFirst = face->GetAt(0)->x <= face->GetAt(face->GetSize() - 1)->x;
    CDPoint& first = *face->GetAt(0);
    CDPoint& last = *face->GetAt(face->GetSize() - 1);
    first.x = leftFirst ? in.x : out.x;
    first.y = leftFirst ? in.y : out.y;
    last.x = leftFirst ? out.x : in.x;
    last.y = leftFirst ? out.y : in.y;
    return true;
}

bool CConditionList::EntryFitWater(CCase& c, const std::vector<CCase*>& cases)
{
    const int index = c.GetActive(kWaterLevel);
    auto* water = dynamic_cast<CSpWaterLevel*>(c.GetActiveShape(kWaterLevel, *this));
    const CShape* terrain = c.GetActiveShape(kTerrain, *this);
    if (!water || !terrain || terrain->GetSize() < 2)
        return false;
    std::vector<CDPoint> line;
    for (int i = 0; i < water->GetSize(); ++i)
        if (water->GetAt(i)->IsValidPoint())
            line.push_back(*water->GetAt(i));
    if (line.size() < 2)
        return false;
    // The fit walks the line from left to right.
    if (line.front().x > line.back().x)
        std::reverse(line.begin(), line.end());
    std::unique_ptr<CShape> fitted = water->Clone();
    auto& fit = static_cast<CSpWaterLevel&>(*fitted);
    fit.CreateFitSuii(*terrain, line);
    // A fit that only adds points on the line (the terrain's vertices, its
    // level carried past the ends) changes no level: the water stays as it
    // was typed, shared by every case that takes it.
    if (fitted->IsSameCoord(*water) || fit.FollowsLine(line))
        return true;
    const bool shared = std::any_of(cases.begin(), cases.end(),
        [&](const CCase* other) { return other && other != &c && other->GetActive(kWaterLevel) == index; });
    if (!shared) {
        water->Copy(*fitted);
        return true;
    }
    const bool shown = c.IsVisible(kWaterLevel, index);
    // Other cases keep the water they use: this case takes a fitted copy,
    // the one an earlier case took on the same ground when there is one,
    // shown where the shared one was.
    int own = -1;
    for (int i = 0; i < GetShapeSize(kWaterLevel) && own < 0; ++i)
        if (i != index && GetShape(kWaterLevel, i)->IsSameCoord(*fitted))
            own = i;
    if (own < 0) {
        fitted->SetName(GetCorrectShapeName(kWaterLevel, water->GetName()));
        own = GetShapeArrayPtr(kWaterLevel)->Add(std::move(fitted));
    }
    c.SetActive(kWaterLevel, own, true);
    c.SetVisible(kWaterLevel, index, false);
    c.SetVisible(kWaterLevel, own, shown);
    return true;
}

void CConditionList::ChangeValidGrid()
{
    if (m_gridMode < 0 || m_gridMode > 2)
        m_gridMode = 0;
    for (double* pitch : {&m_gridPitchX, &m_gridPitchY})
        if (!(*pitch > 0) || !std::isfinite(*pitch))
            *pitch = 1.0;
    for (double* pitch : {&m_numPitchX, &m_numPitchY})
        if (!(*pitch > 0) || !std::isfinite(*pitch))
            *pitch = 5.0;
    const bool range = isvalids(m_xMin) && isvalids(m_xMax) && isvalids(m_yMin) && isvalids(m_yMax) && m_xMax > m_xMin
        && m_yMax > m_yMin && m_xMax < 1e32 && m_yMax < 1e32;
    if (!range)
        m_xMin = m_xMax = m_yMin = m_yMax = kBlank;
}

bool CConditionList::GetSiteRange(double& xmin, double& ymin, double& xmax, double& ymax) const
{
    if (isvalids(m_xMin) && m_xMax > m_xMin && isvalids(m_yMin) && m_yMax > m_yMin) {
        xmin = m_xMin;
        xmax = m_xMax;
        ymin = m_yMin;
        ymax = m_yMax;
        return true;
    }
    CExtent e;
    for (int kind = 0; kind < kShapeKinds; ++kind)
        for (int i = 0; i < GetShapeSize(kind); ++i)
            e.Add(*GetShape(kind, i));
    // Nothing is written back when no shape has a given point.
    if (!e.Valid())
        return false;
    return e.Get(xmin, ymin, xmax, ymax);
}

void CConditionList::ChangeValidShape()
{
    for (int kind : {kTerrain, kStratumLine, kWaterLevel})
        for (int i = 0; i < GetShapeSize(kind); ++i)
            GetShape(kind, i)->LeftToRight();
    for (int i = 0; i < GetShapeSize(kSlideFace); ++i)
        if (auto* face = dynamic_cast<CSpSlideFace*>(GetShape(kSlideFace, i)))
            face->SetStrengthSize(face->GetSize());
}

void CConditionList::SetVisibleFlag(CCase& c) const
{
    if (c.m_bInputScreen) {
        for (int kind = 0; kind < kShapeKinds; ++kind)
            c.SetVisible(kind, true);
        return;
    }
    for (int kind : {kTerrain, kWaterLevel, kSlideFace})
        if (c.GetActive(kind) >= 0 && c.GetActive(kind) < GetShapeSize(kind))
            c.SetVisible(kind, c.GetActive(kind), true);
    for (int load : c.GetActiveKaju())
        if (load >= 0 && load < GetShapeSize(kOverLoad))
            c.SetVisible(kOverLoad, load, true);
}

} // namespace arn
