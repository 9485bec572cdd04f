/*
 * Fills a condition list with shapes and strata and makes the case use them through index 0. The
 * slip-face functions share one helper, so the list keeps a single face that each call redefines.
 * A list and its case belong together, since the case refers to the list's shapes by index.
 */
#include "SlopeFixture.h"

#include "outside/arninput/SpOverLoad.h"
#include "outside/arninput/SpSlideFace.h"

namespace slopefixture {

using namespace arn;

void Homogeneous(
    CConditionList& cl, CCase& c, std::initializer_list<std::pair<double, double>> ground, double coh, double phi)
{
    CShape* t = cl.CreateShape(kTerrain, CString(u"地形"));
    for (auto [x, y] : ground)
        t->Add(x, y);
    // A new condition list already holds stratum 0, so it is fetched here; only further strata
    // need AddNewStratumProp.
    CStratumProp* p = cl.GetStratumProp(0);
    p->m_gammaT = p->m_gammaSat = 18;
    p->m_c = coh;
    p->m_phi = phi;
    c.SetActive(kTerrain, 0);
    c.SetQuake(0);
}

static CSpSlideFace& Face(CConditionList& cl, CCase& c)
{
    // Created on first use only, so that a later SetCircle or SetLine changes the same face.
    if (cl.GetShapeSize(kSlideFace) == 0)
        cl.CreateShape(kSlideFace, CString(u"すべり面"));
    c.SetActive(kSlideFace, 0);
    return *static_cast<CSpSlideFace*>(cl.GetShape(kSlideFace, 0));
}

void SetCircle(CConditionList& cl, CCase& c, double xc, double yc, double r) { Face(cl, c).SetOR(xc, yc, r); }

void SetLine(CConditionList& cl, CCase& c, std::initializer_list<std::pair<double, double>> pts)
{
    CSpSlideFace& f = Face(cl, c);
    // Blanks the centre and radius, so that an earlier circle does not remain beside the points.
    f.SetOR(-9e32, -9e32, -9e32);
    f.RemoveAll();
    for (auto [x, y] : pts)
        f.Add(x, y);
}

void Embankment(CConditionList& cl, CCase& c)
{
    CShape* t = cl.CreateShape(kTerrain, CString(u"地形"));
    for (auto [x, y] : {std::pair {0.0, 0.0}, {20.0, 0.0}, {35.0, 10.0}, {60.0, 10.0}})
        t->Add(x, y);
    CShape* l1 = cl.CreateShape(kStratumLine, CString(u"盛土底"));
    l1->Add(0, 0);
    l1->Add(60, 0);
    CShape* l2 = cl.CreateShape(kStratumLine, CString(u"粘性土底"));
    l2->Add(0, -6);
    l2->Add(60, -5);
    CShape* w = cl.CreateShape(kWaterLevel, CString(u"水位"));
    // The line passes y 0 at x 15 and is 1/3 above the ground at the toe (x 20).
    w->Add(0, -1);
    w->Add(30, 1);
    w->Add(60, 3);
    auto* load = static_cast<CSpOverLoad*>(cl.CreateShape(kOverLoad, CString(u"上載荷重")));
    load->Add(40, 10);
    load->Add(55, 10);
    // The loaded range is given twice, as points and as m_x1 to m_x2; change both together.
    load->m_x1 = 40;
    load->m_x2 = 55;
    load->m_q1 = load->m_q2 = 10;
    CStratumProp* fill = cl.GetStratumProp(0);
    fill->m_gammaT = 19;
    fill->m_gammaSat = 20;
    fill->m_c = 10;
    fill->m_phi = 25;
    CStratumProp* clay = cl.AddNewStratumProp();
    clay->m_gammaT = clay->m_gammaSat = 17;
    clay->m_c = 25;
    clay->m_phi = 5;
    CStratumProp* sand = cl.AddNewStratumProp();
    sand->m_gammaT = 19;
    sand->m_gammaSat = 20;
    sand->m_c = 0;
    sand->m_phi = 35;
    c.SetActive(kTerrain, 0);
    c.SetActive(kWaterLevel, 0);
    c.SetActiveKaju({0});
    c.SetQuake(1);
    c.m_Kh = 0.15;
    c.m_nCalcType = CCase::kModifiedFellenius;
}

CArcSetRadius CentreGrid(int n)
{
    CArcSetRadius set;
    set.m_x0 = 15;
    set.m_x1 = 35;
    set.m_nx = n;
    set.m_y0 = 15;
    set.m_y1 = 35;
    set.m_ny = n;
    set.m_r0 = 18;
    set.m_r1 = 30;
    set.m_nr = 3;
    return set;
}

} // namespace slopefixture
