// The C-tanφ relation graph of CCadOutput's safety sheet: the framed box
// with its title, the square plot of the set's case lines with graduated
// axes and the adopted point, and the set's adopted C and tanφ below it,
// on layer 17.
#include "cad/CadOutput.h"

#include "dialogs/result/CFaiGraph.h"

#include "outside/arncalc/SaftyDanmen.h"
#include "outside/arninput/CFSet.h"
#include "outside/arninput/CadSetting.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/Shape.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/cadwriter/CadWriter.h"

#include <array>
#include <cmath>

namespace {

// The values must stay in ascending order, because CadCFaiStep looks for the gap between two
// neighbours that holds its argument. The last entry only closes the top gap.
const std::array<double, 12> kCFaiSteps {0.01, 0.02, 0.05, 0.1, 0.2, 0.5, 1, 2, 5, 10, 20, 50};

CString CFaiValue(double v, int code)
{
    return arn::CUnitFilter::ValidValStr(arn::CUnitFilter::RoundUnit(v, code), code);
}

} // namespace

// Returns the largest table step strictly below a fifth of the axis length, so a fifth of 6.6 lies
// between 5 and 10 and gives 5. A value inside no gap gets 1.0. The flag matters only when the
// fifth is exactly 50.
double CadCFaiStep(double fifth, bool fiftyAtEqual)
{
    if (fiftyAtEqual ? fifth >= 50 : fifth > 50)
        return 50;
    // Stopping one short of the end keeps the k + 1 lookup inside the array.
    for (size_t k = 0; k + 1 < kCFaiSteps.size(); ++k)
        if (kCFaiSteps[k] < fifth && fifth < kCFaiSteps[k + 1])
            return kCFaiSteps[k];
    return 1.0;
}

void CCadOutput::DrawCFaiGraph(const arn::CCase& c)
{
    if (!m_pCl || !UseLayer(arn::CCadSetting::kLayerCFaiGraph))
        return;
    const auto [r, top] = BlockCorner(arn::CSaftyDanmenCadPos::kCFai);
    const double fs = FontScale();
    const double th = m_pSetting->GetTextHeight(arn::CCadSetting::kLayerTable);
    const double title = m_pSetting->GetCalcTextHeight(500.0);
    DrawText(CString(u"C-tanφ関係図"), r, top, title, title, 0.0, 0.0, 0);
    const double e = 0.7 * fs, g = 0.5 * fs, gs = 7 * fs, w = 10.5 * fs;
    const double s = top - e;
    DrawLine({{r, s}, {r, s - w}, {r + w, s - w}, {r + w, s}, {r, s}});
    // The plot sits 0.5 font scales from the box's top and right edges. With a side of 7 in a box
    // of 10.5, that leaves 3 on the left and below for the axis labels and the two value lines.
    const double x0 = r + w - g - gs, y0 = s - g;
    DrawLine({{x0, y0}, {x0, y0 - gs}, {x0 + gs, y0 - gs}, {x0 + gs, y0}, {x0, y0}});
    const arn::SCF* set = c.GetCFID() >= 0 ? m_pCl->GetCF(c.GetCFID()) : nullptr;
    if (!set)
        return;
    // The engine back-calculates the set's cases and writes their
    // intercepts into the set: that is its work, on the bound data.
    CCFaiGraph graph;
    // When Create fails, only the plot's contents are left out; the adopted values below are still
    // written.
    if (graph.Create(const_cast<arn::CCase*>(&c), const_cast<arn::CConditionList*>(m_pCl))) {
        CCadCFaiPlot plot;
        plot.maxC = graph.GetMaxC();
        plot.maxT = graph.GetMaxTanFai();
        plot.adoptC = graph.GetAdoptC();
        plot.adoptT = graph.GetAdoptTanFai();
        if (const arn::CShapeArray* lines = graph.GetLines())
            for (int i = 0; i < lines->GetSize(); ++i) {
                // The reference is good only until the next emplace_back, so each line is filled
                // completely within its own pass.
                std::vector<arn::CDPoint>& line = plot.lines.emplace_back();
                for (int k = 0; k < lines->GetAt(i)->GetSize(); ++k)
                    line.push_back(*lines->GetAt(i)->GetAt(k));
            }
        DrawCFaiGraphAxes(x0, y0, gs, gs, plot);
    }
    // The set's values carry the unit system's stress unit, as the axis.
    const bool si = arn::CUnitFilter::IsEnableSIUnit() != 0;
    DrawText(CString(u"C = ") + CFaiValue(set->m_c, 3) + CString(si ? u" (kN/m2)" : u" (tf/m2)"), r + g + e,
        (s - w) + g + e, th, th, 0.0, 0.0, 0);
    // m_phi is held in degrees, hence the conversion before tan; an angle of 30 gives about 0.577.
    DrawText(CString(u"tanφ = ") + CFaiValue(std::tan(set->m_phi * 3.1415926536 / 180), 11) + CString(u"  ( φ = ")
            + CFaiValue(set->m_phi, 10) + CString(u"°)"),
        r + g + e, (s - w) + g, th, th, 0.0, 0.0, 0);
}

// The point (x0, y0) is the plot's upper left corner. Horizontal positions scale tanφ by tMax,
// vertical ones scale C by cMax upward from yb.
void CCadOutput::DrawCFaiGraphAxes(double x0, double y0, double w, double h, const CCadCFaiPlot& plot)
{
    const double fs = FontScale();
    const double th = m_pSetting->GetTextHeight(arn::CCadSetting::kLayerTable);
    const double yb = y0 - h;
    // The tenth added on top keeps the largest value off the frame, at 10/11 of the side.
    const double cMax = plot.maxC * 1.1, tMax = plot.maxT * 1.1;
    const bool si = arn::CUnitFilter::IsEnableSIUnit() != 0;
    DrawText(CString(si ? u"C(kN/m2)" : u"C(tf/m2)"), x0 - 0.5 * fs, y0, th, th, 0.0, 0.0, 18);
    DrawText(CString(u"tanφ"), x0 + w, yb - 0.5 * fs, th, th, 0.0, 1.5707963268, 18);
    // An axis without a positive extent keeps its frame and title only.
    const bool cAxis = cMax > 0 && std::isfinite(cMax), tAxis = tMax > 0 && std::isfinite(tMax);
    auto thin = [&] {
        if (m_nPenThin >= 0)
            SelectPen(m_nPenThin);
    };
    CString text;
    if (cAxis) {
        const double step = CadCFaiStep(cMax / 5, true);
        // Values come from i * step, so rounding does not build up. A maxC of 30 gives cMax 33 and
        // step 5, with labels from 0 to 25; 30 itself is excluded.
        for (int i = 0; i * step < plot.maxC; ++i) {
            const double v = i * step;
            const double y = yb + h * v / cMax;
            // The zero line would fall on the frame's lower edge, so zero gets its label only.
            if (v != 0) {
                thin();
                DrawLine({{x0, y}, {x0 + w, y}});
                SelectPen(-1);
            }
            text.Format(u"%.2f", v);
            DrawText(text, x0 - 0.2 * fs, y + 0.3 * fs, th, th, 0.0, 0.0, 2);
        }
    }
    if (tAxis) {
        const double step = CadCFaiStep(tMax / 5, false);
        for (int i = 0; i * step < plot.maxT; ++i) {
            const double v = i * step;
            const double x = x0 + w * v / tMax;
            if (plot.adoptT != 0) {
                thin();
                DrawLine({{x, y0}, {x, yb}});
                SelectPen(-1);
            }
            text.Format(u"%.2f", v);
            DrawText(text, x - 0.3 * fs, yb - 0.2 * fs, th, th, 0.0, 1.5707963268, 2);
        }
    }
    // A curve point needs both scales, so one missing axis drops the curves and the adopted point,
    // while the other axis keeps its graduation.
    if (!cAxis || !tAxis)
        return;
    const double k = ModelFactor();
    for (const std::vector<arn::CDPoint>& line : plot.lines) {
        // Skipping here, before BeginPolyline, means no figure is opened for a line with fewer
        // than two points.
        if (line.size() < 2)
            continue;
        m_pCad->BeginPolyline();
        // Vertices go directly to the writer, so the model factor is applied here; p.x is tanφ and
        // p.y is C.
        for (const arn::CDPoint& p : line)
            m_pCad->AddVertex((x0 + w * p.x / tMax) * k, (yb + h * p.y / cMax) * k);
        m_pCad->EndFigure();
    }
    if (arn::isvalids(plot.adoptC) && arn::isvalids(plot.adoptT)) {
        const double xa = x0 + w * plot.adoptT / tMax, ya = yb + h * plot.adoptC / cMax;
        // The middle vertex is the adopted point, and the two legs lead from it to its values on
        // the C and tanφ axes.
        DrawLine({{x0, ya}, {xa, ya}, {xa, yb}});
    }
}
