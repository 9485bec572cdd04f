/*
 * Draws one case's cross-section as layered CAD figures, with the filled strata first so that the
 * lines drawn after them stay visible. Compose sets up a whole drawing (paper, scale, unit, view,
 * layers) and then calls DrawCaseSection, which can also be used alone on a drawing whose layers
 * are already bound. Points are held in metres and pass through a Composer, which selects the
 * layer, drops blank points and converts to model units. A layer that is switched off or unbound
 * gets no figures.
 */
#include "cad/CadSection.h"

#include "cad/CadLayers.h"

#include "outside/arninput/CadSetting.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/Shape.h"
#include "outside/arninput/SpStratum.h"
#include "outside/arninput/SpTopograph.h"
#include "outside/arninput/StratumProp.h"
#include "outside/cadwriter/CadWriter.h"

#include <algorithm>
#include <cmath>

namespace cadsection {

namespace {

// Layers of the settings the section uses, by index.
enum { kLayerTerrain = 0, kLayerStratum = 1, kLayerFill = 2, kLayerWater = 3, kLayerSlip = 4, kLayerLoad = 5 };

// Keeps references to the drawing and settings, so it must not outlive them. Each point is shifted
// in metres and then scaled: x 12.5 moved by 2 at a factor of 1000 gives 14500.
class Composer
{
public:
    Composer(CV_Zl5Gen7& cad, const arn::CCadSetting& setting, double unitScale, double dx, double dy)
        : m_cad(cad)
        , m_setting(setting)
        , m_k(unitScale)
        , m_dx(dx)
        , m_dy(dy)
    {
    }

    bool UseLayer(int index)
    {
        const arn::CLayerSetting* layer = m_setting.GetLayerSetting(index);
        if (!layer || !layer->m_bOutput || layer->m_nLayerID < 0)
            return false;
        // Pen and fill go back to -1 with the change of layer, so a colour set for one layer's
        // figures does not carry over to the next.
        m_cad.SetCurrentLayer(short(layer->m_nLayerID));
        m_cad.SetPen(-1);
        m_cad.SetFillColor(-1);
        return true;
    }
    void Shape(const arn::CShape& shape, bool closed)
    {
        std::vector<arn::CDPoint> points;
        for (int i = 0; i < shape.GetSize(); ++i) {
            const arn::CDPoint& p = *shape.GetAt(i);
            if (arn::isvalids(p.x) && arn::isvalids(p.y))
                points.push_back(p);
        }
        // Blank points are dropped before the count, so a polygon needs three valid points and a
        // line two; with fewer nothing is drawn.
        if (points.size() < (closed ? 3u : 2u))
            return;
        if (closed)
            points.push_back(points.front());
        m_cad.BeginPolyline();
        for (const arn::CDPoint& p : points)
            m_cad.AddVertex((p.x + m_dx) * m_k, (p.y + m_dy) * m_k);
        m_cad.EndFigure();
    }

private:
    CV_Zl5Gen7& m_cad;
    const arn::CCadSetting& m_setting;
    double m_k;
    double m_dx, m_dy; // metres the section is moved by
};

// The range of every valid point of the section's shapes; false for none.
bool Range(const arn::CConditionList& cl, double& xmin, double& ymin, double& xmax, double& ymax)
{
    // The inverted start lets the first valid point set all four limits; if none comes, xmin stays
    // above xmax and the result is false.
    xmin = ymin = INFINITY;
    xmax = ymax = -INFINITY;
    for (int kind = 0; kind < arn::kShapeKinds; ++kind)
        for (int i = 0; i < cl.GetShapeSize(kind); ++i) {
            const arn::CShape& s = *cl.GetShape(kind, i);
            for (int k = 0; k < s.GetSize(); ++k) {
                const arn::CDPoint& p = *s.GetAt(k);
                if (!arn::isvalids(p.x) || !arn::isvalids(p.y))
                    continue;
                xmin = std::min(xmin, p.x);
                xmax = std::max(xmax, p.x);
                ymin = std::min(ymin, p.y);
                ymax = std::max(ymax, p.y);
            }
        }
    return xmin <= xmax;
}

} // namespace

void DrawCaseSection(CV_Zl5Gen7& cad, const arn::CCadSetting& setting, const arn::CConditionList& cl,
    const arn::CCase& c, double dx, double dy)
{
    // Model units are metres, or millimetres when the settings ask for them.
    const double k = setting.m_bUnitMeter ? 1.0 : 1000.0;
    Composer out(cad, setting, k, dx, dy);
    const auto* terrain = dynamic_cast<const arn::CSpTopograph*>(c.GetActiveShape(arn::kTerrain, cl));
    if (terrain && terrain->GetPolyArray() && out.UseLayer(kLayerFill)) {
        for (int i = 0; i < terrain->GetPolyArray()->GetSize(); ++i) {
            const arn::CSpStratum& poly = *terrain->GetPolyArray()->GetAt(i);
            const arn::CStratumProp* prop = cl.GetStratumProp(poly.GetPropIndex());
            // Set after UseLayer, which would reset it. A polygon without a property is filled
            // white.
            cad.SetFillColor(long(prop ? prop->m_color : RGB(255, 255, 255)));
            out.Shape(poly, true);
        }
    }
    if (terrain && out.UseLayer(kLayerTerrain))
        out.Shape(*terrain, false);
    if (out.UseLayer(kLayerStratum))
        for (int i = 0; i < cl.GetShapeSize(arn::kStratumLine); ++i)
            out.Shape(*cl.GetShape(arn::kStratumLine, i), false);
    const std::pair<int, int> single[2] = {{arn::kWaterLevel, kLayerWater}, {arn::kSlideFace, kLayerSlip}};
    for (auto [kind, layer] : single)
        if (const arn::CShape* shape = c.GetActiveShape(kind, cl); shape && out.UseLayer(layer))
            out.Shape(*shape, false);
    if (out.UseLayer(kLayerLoad))
        for (int index : c.GetActiveKaju())
            if (const arn::CShape* load = cl.GetShape(arn::kOverLoad, index))
                out.Shape(*load, false);
    // If the later layers are all off, no UseLayer call has reset the last polygon's colour.
    cad.SetFillColor(-1);
}

void Compose(CV_Zl5Gen7& cad, arn::CCadSetting& setting, const arn::CConditionList& cl, const arn::CCase& c)
{
    const double k = setting.m_bUnitMeter ? 1.0 : 1000.0;
    cad.Initialize();
    cad.SetPaper(short(setting.m_nPaper), 1, 10.0, 0.0, 0.0);
    cad.SetScale(short(setting.GetScale()));
    // The model unit in millimetres: 1 when k is 1000, 1000 when k is 1.
    cad.SetUnit(1000.0 / k);
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    // Without a valid point Range leaves infinities behind, so the view centres on the origin
    // instead.
    if (!Range(cl, xmin, ymin, xmax, ymax))
        xmin = ymin = xmax = ymax = 0;
    cad.SetView(1, cad.PaperWidth() / 2, cad.PaperHeight() / 2, (xmin + xmax) / 2 * k, (ymin + ymax) / 2 * k);
    cadlayers::BindCadLayers(cad, setting, false);
    DrawCaseSection(cad, setting, cl, c, 0, 0);
    cad.ZoomAll();
    cad.Refresh();
}

} // namespace cadsection
