/*
 * Builds one sample site in a condition list and two calculation cases to go with it. The halves
 * meet only through positions: the cases pick shapes by index 0, so the first shape Fill makes of
 * a kind is the one they use. Within Fill the terrain and stratum lines must come before the
 * stratum polygons cut from them.
 */
#include "SiteFixture.h"

#include "outside/arninput/SpBoring.h"
#include "outside/arninput/SpOverLoad.h"
#include "outside/arninput/SpSlideFace.h"

namespace sitefixture {

using namespace arn;

void Fill(CConditionList& cl)
{
    cl.m_siteName = CString(u"試験現場");
    cl.m_lineName = CString(u"測線No.1");
    cl.m_remarks = CString(u"備考");
    cl.m_yMin = -20;
    CShape* t = cl.CreateShape(kTerrain, CString(u"地形"));
    for (auto [x, y] : {std::pair {0.0, 0.0}, {10.0, 0.0}, {30.0, 10.0}, {50.0, 10.0}})
        t->Add(x, y);
    CShape* l1 = cl.CreateShape(kStratumLine, CString(u"層1"));
    l1->Add(0, -2);
    l1->Add(50, 4);
    CShape* l2 = cl.CreateShape(kStratumLine, CString(u"層2"));
    l2->Add(0, -8);
    l2->Add(50, -6);
    CShape* w = cl.CreateShape(kWaterLevel, CString(u"水位"));
    w->Add(0, -1);
    w->Add(50, 5);
    // The cast is unchecked, so the kind passed to CreateShape and the class named here have to
    // agree.
    auto* s = static_cast<CSpSlideFace*>(cl.CreateShape(kSlideFace, CString(u"すべり面")));
    s->Add(5, 0);
    s->Add(25, -5);
    s->Add(45, 10);
    s->SetStyle(0, 2);
    s->SetStrengthType(1, 5);
    s->SetSegmentCF(1, 12.5, 20);
    s->SetOR(25, 20, 25);
    auto* load = static_cast<CSpOverLoad*>(cl.CreateShape(kOverLoad, CString(u"上載荷重")));
    load->Add(35, 10);
    load->Add(45, 10);
    // The load's range is kept apart from its outline points, so both are set to 35 to 45, where
    // the ground is level at 10.
    load->m_x1 = 35;
    load->m_x2 = 45;
    load->m_q1 = load->m_q2 = 10;
    auto* b = static_cast<CSpBoring*>(cl.CreateShape(kBoring, CString(u"B-1")));
    b->Add(40, 10);
    b->Add(40, 3);
    b->SetWaterLevel(4.5);
    // Two additions serve the three indexes used below, so the list must already hold one stratum
    // property.
    for (int i = 0; i < 2; ++i)
        cl.AddNewStratumProp();
    cl.GetStratumProp(0)->m_c = 5;
    cl.GetStratumProp(0)->m_phi = 30;
    cl.GetStratumProp(1)->m_name = CString(u"粘性土");
    cl.GetStratumProp(1)->m_c = 20;
    cl.GetStratumProp(2)->m_name = CString(u"砂礫");
    cl.GetStratumProp(2)->m_phi = 38;
    SCF cf;
    cf.m_name = CString(u"逆算1");
    cf.m_c = 8.5;
    cf.m_phi = 12;
    cf.m_kind = 1;
    cf.m_cases.push_back(CString(u"常時"));
    cf.m_cases.push_back(CString(u"地震時"));
    cl.Add(cf);
    cl.GetDesignated(1).push_back({CString(u"指定1"), 3.0, 25.0});
    cl.GetDesignated(2).push_back({CString(u"指定2"), 0.0, 30.0});
    cl.SetDesignatedCF(1, 3.0, 25.0);
    cl.CreateTisoPoly(0);
    cl.SetEditable(kSlideFace, 0);
}

std::vector<std::unique_ptr<CCase>> Cases()
{
    std::vector<std::unique_ptr<CCase>> v;
    auto a = std::make_unique<CCase>();
    a->SetCaseName(CString(u"常時"));
    a->SetQuake(0);
    for (int k = 0; k < 4; ++k)
        a->SetActive(k, 0);
    a->SetActiveKaju({0});
    // -9e32 is the blank value: only the first factor is given.
    a->m_Fs = {1.234, -9e32};
    // Starts from a copy, so the settings both cases share are made on the first case before this
    // line.
    auto b = std::make_unique<CCase>(*a);
    b->SetCaseName(CString(u"地震時"));
    b->SetQuake(2);
    b->m_nCalcType = CCase::kBishop;
    b->m_Kh = 0.15;
    b->m_tansuiLevels = {3.0, 5.0};
    b->m_crackX = {30.0, -9e32};
    b->m_crackDepth = {2.0, -9e32};
    b->m_shinTheta = {20.0, -9e32};
    b->m_shinZw = {1.5, 2.5};
    b->m_shinGammaT = 17.5;
    CSpSlideFace rep;
    rep.Add(1, 1);
    rep.Add(2, 0);
    b->m_bRepeat = 1;
    b->SetRepSlideFace(&rep);
    v.push_back(std::move(a));
    v.push_back(std::move(b));
    return v;
}

} // namespace sitefixture
