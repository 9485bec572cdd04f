/*
 * Passes shapes, arcs and texts to the CAD writer in the output unit. UseLayer makes a layer
 * current and resets pen and fill, and the Draw functions then use whatever is current, so it
 * comes before them and false means leaving that layer out. Without a writer nothing is drawn.
 */
#include "cad/CadOutput.h"

#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/CadSetting.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/DPoint.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/Arc.h"
#include "outside/arninput/Shape.h"
#include "outside/arnplan/TansuiData.h"
#include "outside/cadwriter/CadWriter.h"

#include <cmath>

CCadOutput::CCadOutput() = default;
CCadOutput::~CCadOutput() = default;

void CCadOutput::SetConditionList(const arn::CConditionList* cl, const arn::CCase* c)
{
    m_pCl = cl;
    m_pCase = c;
}

// Counts CP932 bytes, in which a full-width character takes two: "DL標高" gives 6.
int CadByteLength(const CString& text) { return int(text.ToCP932().size()); }

double CCadOutput::ModelFactor() const { return m_pSetting && !m_pSetting->m_bUnitMeter ? 1000.0 : 1.0; }

double CCadOutput::FontScale() const { return m_pSetting ? m_pSetting->GetfontScale() : 0.5; }

double CCadOutput::SheetMargin() const
{
    const int paper = m_pSetting ? m_pSetting->m_nPaper : 3;
    // Papers 0 and 1 get twice the margin of the others. Without settings, paper 3 and font scale
    // 0.5 give 0.5.
    return (paper >= 2 ? 1.0 : 2.0) * FontScale();
}

double CCadOutput::GetTitleOffset() const
{
    const int paper = m_pSetting ? m_pSetting->m_nPaper : 3;
    return FontScale() * (paper <= 1 ? 4 : 3);
}

bool CCadOutput::UseLayer(int i) const
{
    const arn::CLayerSetting* layer = m_pSetting ? m_pSetting->GetLayerSetting(i) : nullptr;
    // A negative number means that BindCadLayers has not bound the setting to a layer.
    if (!m_pCad || !layer || !m_pSetting->GetLayerUse(i) || layer->m_nLayerID < 0)
        return false;
    SetLayer(layer->m_nLayerID);
    // Pen and fill go back to -1, so that one chosen for the previous layer does not carry over.
    SelectPen(-1);
    m_pCad->SetFillColor(-1);
    return true;
}

void CCadOutput::SetLayer(int layer) const
{
    if (m_pCad)
        m_pCad->SetCurrentLayer(short(layer));
}

int CCadOutput::SelectPen(int pen) const
{
    if (m_pCad)
        m_pCad->SetPen(short(pen));
    return 0;
}

void CCadOutput::DrawShape(const arn::CShape& shape) const
{
    if (!m_pCad || shape.GetSize() == 0)
        return;
    const double k = ModelFactor();
    // Points left out do not break the line: with the second of three missing, the first is joined
    // to the third.
    m_pCad->BeginPolyline();
    // A point not given has no place on the sheet.
    for (int i = 0; i < shape.GetSize(); ++i)
        if (const arn::CDPoint& p = *shape.GetAt(i); arn::isvalids(p.x) && arn::isvalids(p.y))
            m_pCad->AddVertex(p.x * k, p.y * k);
    m_pCad->EndFigure();
}

void CCadOutput::DrawLine(std::initializer_list<std::pair<double, double>> points) const
{
    arn::CShape line(arn::kTerrain);
    for (auto [x, y] : points)
        line.Add(x, y);
    // A single point makes no line and is dropped.
    if (line.GetSize() >= 2)
        DrawShape(line);
}

void CCadOutput::DrawArc(const arn::CArc& arc) const
{
    if (!m_pCad)
        return;
    // The writer's arcs run counter-clockwise from the start angle.
    double from = 0, turn = 0;
    arc.GetSweep(from, turn);
    // A clockwise sweep is turned round by starting at its end: from 90 with a turn of -30 runs
    // from 60 to 90.
    const double start = turn >= 0 ? from : from + turn;
    const double k = ModelFactor();
    m_pCad->AddArc(arc.center.x * k, arc.center.y * k, arc.r * k, start, start + std::fabs(turn));
    m_pCad->EndFigure();
}

void CCadOutput::DrawText(
    const CString& text, double x, double y, double width, double height, double fifth, double angle, short align) const
{
    if (!m_pCad)
        return;
    const double k = ModelFactor();
    // Only the position is scaled; width and height are passed as given, so the caller supplies
    // them in the writer's text size.
    m_pCad->AddText(text, x * k, y * k, width, height, fifth, angle, align);
    m_pCad->EndFigure();
}
