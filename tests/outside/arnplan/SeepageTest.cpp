/*
 * Checks the seepage solver against hand-worked flows and the driver on whole slope sections. The
 * solver tests mesh a rectangle, set the face and head conditions and a starting pressure, then
 * call Steady or Advance and compare heads and water volumes. The driver tests build the ground
 * and water in a condition list and a case, enter soil and rain, and read the levels and stability
 * that Keisan leaves. Conductivity is in cm/s in a soil record but in m/h in the solver's material
 * rows, so 1e-3 stands beside 0.036.
 */
#include "common/ArchiveBytes.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/SpTopograph.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/arnplan/seepage/SauseDriver.h"
#include "outside/arnplan/seepage/SauseMesh.h"
#include "outside/arnplan/seepage/SauseSolver.h"
#include "PlanSlope.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace arn;
using testsupport::LoadBytes;
using testsupport::StoreBytes;

namespace {

// A rectangle [0, w] × [0, h] meshed at the pitch; material by the callback.
CSauseMesh Rectangle(double w, double h, double pitch, std::function<int(const CDPoint&)> material = nullptr)
{
    CSauseMesh::Input in;
    in.surface = {CDPoint(0, h), CDPoint(w, h)};
    in.bottom = 0;
    in.pitchX = in.pitchY = pitch;
    // Without a callback every point belongs to material 0, the first row of the solver's material
    // list.
    in.material = material ? std::move(material) : [](const CDPoint&) { return 0; };
    CSauseMesh m;
    CString why;
    // EXPECT rather than ASSERT, because a fatal assertion cannot return from a function that has
    // a result.
    EXPECT_TRUE(m.Build(in, why)) << why.ToQString().toStdString();
    return m;
}

CSauseProp Soil(double kCmPerS, double ss = 0)
{
    CSauseProp p;
    p.m_kx = p.m_ky = kCmPerS;
    p.m_ss = ss;
    return p;
}

// A sandy soil's tables: water content and relative permeability against suction.
void AddCurves(CSauseProp& p)
{
    // Both tables use the same suctions and fall steadily, so drier soil holds less water and
    // conducts less.
    p.m_sau[0] = {{0.0, 0.40}, {0.1, 0.39}, {0.3, 0.33}, {1.0, 0.20}, {3.0, 0.12}, {10.0, 0.08}};
    p.m_sau[1] = {{0.0, 1.0}, {0.1, 0.9}, {0.3, 0.4}, {1.0, 0.05}, {3.0, 0.005}, {10.0, 0.0005}};
}

// Gives each node of the top row the boundary kind and the width of surface it stands for, half
// the distance between its neighbours. The clamped indices leave the end columns half a pitch: at
// pitch 0.5 over 10 m, 19 inner nodes take 0.5 and the two ends 0.25, which adds up to 10.
void HoldFaces(CSauseSolver& s, const CSauseMesh& m, CSauseSolver::Surface kind)
{
    for (int i = 0; i < m.Columns(); ++i) {
        const double xl = m.ColumnX(std::max(i - 1, 0)), xr = m.ColumnX(std::min(i + 1, m.Columns() - 1));
        s.SetSurface(m.NodeAt(i, m.Rows() - 1), kind, (xr - xl) / 2);
    }
}

TEST(SauseSolver, SteadyConfinedFlowIsLinearWithDarcysFlux)
{
    const CSauseMesh m = Rectangle(10, 5, 0.5);
    const CSauseProp soil = Soil(1e-3);
    // 1e-3 cm/s is 1e-5 m/s, times 3600 gives 0.036 m/h.
    CSauseSolver s(m, {{&soil, 0.036, 0.036, 0}});
    HoldFaces(s, m, CSauseSolver::kImpermeable);
    for (int j = 0; j < m.Rows(); ++j) {
        s.SetFixedHead(m.NodeAt(0, j), 10);
        s.SetFixedHead(m.NodeAt(m.Columns() - 1, j), 8);
    }
    // A positive start keeps the soil saturated, and so does the solution: its smallest pressure
    // head is 8 - 5 = 3 m, at the top right.
    s.SetPressure(std::vector<double>(size_t(m.GetNodeCount()), 1.0));
    CSauseSolver::Flow f;
    CString why;
    ASSERT_TRUE(s.Steady(0, f, why));
    // Pressure head plus elevation is the total head, which must fall by 0.2 m per metre from 10
    // to 8 whatever the height.
    for (int n = 0; n < m.GetNodeCount(); ++n)
        EXPECT_NEAR(s.GetPressure()[size_t(n)] + m.Node(n).y, 10 - 0.2 * m.Node(n).x, 1e-9);
    const double q = 0.036 * 2 / 10 * 5; // k Δh / L over the height, m³/h
    EXPECT_NEAR(f.inflow, q, q * 1e-9);
    EXPECT_NEAR(f.outflow, q, q * 1e-9);
}

TEST(SauseSolver, TwoLayerColumnHasTheSeriesConductivity)
{
    // Upward flow through 2 m of k1 under 3 m of k2.
    const CSauseMesh m = Rectangle(1, 5, 0.25, [](const CDPoint& p) { return p.y < 2 ? 0 : 1; });
    const CSauseProp a = Soil(1e-3), b = Soil(1e-4);
    // The rows follow the numbers the callback returns: 0 is the lower layer, 1 the upper.
    CSauseSolver s(m, {{&a, 0.036, 0.036, 0}, {&b, 0.0036, 0.0036, 0}});
    HoldFaces(s, m, CSauseSolver::kImpermeable);
    for (int i = 0; i < m.Columns(); ++i) {
        s.SetFixedHead(m.NodeAt(i, 0), 12);
        s.SetFixedHead(m.NodeAt(i, m.Rows() - 1), 7);
    }
    s.SetPressure(std::vector<double>(size_t(m.GetNodeCount()), 5.0));
    CSauseSolver::Flow f;
    CString why;
    ASSERT_TRUE(s.Steady(0, f, why));
    // Resistances in series add: 2 / 0.036 = 55.6 and 3 / 0.0036 = 833.3, so q = 5 / 888.9 =
    // 0.005625 m/h.
    const double q = 5.0 / (2 / 0.036 + 3 / 0.0036); // per metre of width, width 1
    EXPECT_NEAR(f.outflow, q, q * 1e-9);
    // The head at the interface divides the loss by the layers' resistances.
    const double h2 = 12 - q * 2 / 0.036;
    // Row 8 at pitch 0.25 lies on the interface at y = 2, hence the 2.0 added to the pressure. The
    // expected head is 12 - 0.3125 = 11.6875.
    EXPECT_NEAR(s.GetPressure()[size_t(m.NodeAt(0, 8))] + 2.0, h2, 1e-9);
}

// Rain on a column over a water table held at its foot: the total inflow,
// outflow and the water it stores.
struct InfiltrationRun
{
    double in = 0, out = 0, stored0 = 0, stored1 = 0;
    std::vector<double> psi;
};

// Runs the same six hours of rain with a given largest time step, so that two runs differ in
// nothing but the step.
InfiltrationRun Infiltrate(const CSauseMesh& m, double dtMax)
{
    CSauseProp soil = Soil(1e-3, 1e-4);
    AddCurves(soil);
    // The material row holds the soil's address; the soil is declared first and so outlives the
    // solver.
    CSauseSolver s(m, {{&soil, 0.036, 0.036, 1e-4}});
    s.SetStepLimits(dtMax, 1e-6);
    HoldFaces(s, m, CSauseSolver::kSeepage);
    for (int i = 0; i < m.Columns(); ++i)
        s.SetFixedHead(m.NodeAt(i, 0), 1.0);
    // Hydrostatic start: the total head is 1 m everywhere, with pressure from 1 at the foot to -3
    // at the top of a 4 m column. Nothing flows until the rain disturbs it.
    std::vector<double> psi(size_t(m.GetNodeCount()));
    for (int n = 0; n < m.GetNodeCount(); ++n)
        psi[size_t(n)] = 1.0 - m.Node(n).y;
    s.SetPressure(psi);
    InfiltrationRun r;
    // Taken before Advance, which changes the pressures the stored water is worked out from.
    r.stored0 = s.StoredWater();
    CSauseSolver::Flow f;
    CString why;
    // 0.02 m/h is below the saturated 0.036 m/h. Over 6 h on a width of 1 m the rain brings 0.12
    // m³ per metre of section.
    EXPECT_TRUE(s.Advance(6.0, 0.02, f, why)) << why.ToQString().toStdString();
    r.in = f.inflow;
    r.out = f.outflow;
    r.stored1 = s.StoredWater();
    r.psi = s.GetPressure();
    return r;
}

TEST(SauseSolver, InfiltrationConservesMassAndConvergesInTime)
{
    const CSauseMesh m = Rectangle(1, 4, 0.1);
    const InfiltrationRun a = Infiltrate(m, 0.1), b = Infiltrate(m, 0.05);
    ASSERT_GT(a.in, 0);
    // What came in less what went out must equal the gain in storage, to a millionth of the
    // inflow.
    EXPECT_LT(std::abs(a.in - a.out - (a.stored1 - a.stored0)), 1e-6 * a.in);
    // The wetting front has moved: the top is wetter than at the start.
    EXPECT_GT(a.psi[size_t(m.NodeAt(0, m.Rows() - 1))], 1.0 - 4.0 + 0.5);
    // Halving the step moves the water level by less than a millimetre.
    auto level = [&m](const std::vector<double>& psi) {
        // Climbs the first column to the last node with pressure not below zero, then interpolates
        // to zero pressure. With 0.06 there and -0.04 one pitch of 0.1 above, the level is 0.06 m
        // over the node. This relies on the top staying under suction.
        int j = 0;
        while (j + 1 < m.Rows() && psi[size_t(m.NodeAt(0, j + 1))] >= 0)
            ++j;
        const double pa = psi[size_t(m.NodeAt(0, j))], pb = psi[size_t(m.NodeAt(0, j + 1))];
        return m.Node(m.NodeAt(0, j)).y + 0.1 * pa / (pa - pb);
    };
    EXPECT_GT(level(a.psi), 1.0);
    EXPECT_LT(std::abs(level(a.psi) - level(b.psi)), 1e-3);
}

TEST(SauseSolver, AStepThatCannotConvergeFailsWithAMessage)
{
    const CSauseMesh m = Rectangle(1, 2, 0.5);
    const CSauseProp soil = Soil(1e-3);
    // A NaN conductivity spoils the equations at any step length, so shortening the step cannot
    // rescue the run.
    CSauseSolver s(m, {{&soil, std::nan(""), 0.036, 0}});
    for (int i = 0; i < m.Columns(); ++i)
        s.SetFixedHead(m.NodeAt(i, 0), 1.0);
    const std::vector<double> start(size_t(m.GetNodeCount()), 0.0);
    s.SetPressure(start);
    CSauseSolver::Flow f;
    CString why;
    EXPECT_FALSE(s.Advance(1.0, 0, f, why));
    EXPECT_FALSE(why.IsEmpty());
    // A failed Advance must leave the starting pressures. A NaN that leaked in would show here,
    // since it equals nothing.
    EXPECT_EQ(s.GetPressure(), start);
}

// A site of one recognised stratum under the given ground, a water level
// and a designated circle.
void MakeSite(CConditionList& cl, CCase& c, const std::vector<CDPoint>& ground, const std::vector<CDPoint>& water)
{
    CShape* t = cl.CreateShape(kTerrain, CString(u"地形"));
    for (const CDPoint& p : ground)
        t->Add(p.x, p.y);
    CShape* w = cl.CreateShape(kWaterLevel, CString(u"水位"));
    for (const CDPoint& p : water)
        w->Add(p.x, p.y);
    CStratumProp* p = cl.GetStratumProp(0);
    p->m_gammaT = 18;
    p->m_gammaSat = 20;
    p->m_c = 10;
    p->m_phi = 25;
    c.SetActive(kTerrain, 0);
    c.SetActive(kWaterLevel, 0);
    // A fatal assertion leaves only this helper; the calling test goes on.
    ASSERT_GT(cl.CreateTisoPoly(0), 0);
}

void SetSoil(CSauseDriver& d, double k)
{
    CSauseProp& s = d.MakeSoil(0);
    s.m_name = CString(u"砂質土");
    s.m_kx = s.m_ky = k;
    s.m_ss = 1e-4;
    s.m_meshX = 1;
    s.m_meshY = 0.5;
    AddCurves(s);
}

TEST(SauseDriver, ADamSectionSeepsOutAboveTheTailWater)
{
    CConditionList cl;
    CCase c;
    // The ground is level at 10 up to x = 10, falls 1 in 2 to 0 at x = 30 and runs on level. The
    // water given drops from 9 to -5.
    MakeSite(cl, c, {{0, 10}, {10, 10}, {30, 0}, {40, 0}}, {{0, 9}, {40, -5}});
    CSauseDriver d;
    d.m_nType = 1;
    SetSoil(d, 1e-3);
    CString why;
    ASSERT_TRUE(d.Keisan(cl, c, why)) << why.ToQString().toStdString();
    ASSERT_TRUE(d.m_steady.IsResult());
    EXPECT_GT(d.m_steady.m_outflow, 0);
    EXPECT_NEAR(d.m_steady.m_inflow, d.m_steady.m_outflow, 1e-6 * d.m_steady.m_inflow);
    // The phreatic line meets the downstream slope above the tail water.
    bool exits = false;
    for (const CDPoint& p : d.m_steady.m_level) {
        // Ground height at the point's x, for example 10 - (20 - 10) / 2 = 5 at x = 20. Only
        // points strictly between crest and toe count as an exit on the slope.
        const double ground = p.x <= 10 ? 10 : p.x >= 30 ? 0 : 10 - (p.x - 10) / 2;
        if (p.x > 10 && p.x < 30 && std::abs(p.y - ground) < 1e-9 && p.y > -5)
            exits = true;
    }
    EXPECT_TRUE(exits);
    EXPECT_NE(d.m_steadyResult.m_nStatus, -1);
}

TEST(SauseDriver, RainfallRaisesTheWaterAndEachTimeHasItsStability)
{
    CConditionList cl;
    CCase c;
    MakePlanSlope(cl, c);
    AddPlanWater(cl, c);
    ASSERT_GT(cl.CreateTisoPoly(0), 0);
    // The same slope with and without rain.
    auto run = [&](CSauseDriver& d, double rain) {
        SetSoil(d, 1e-2);
        d.m_nFlowUnit = 0; // volumes since the start
        // The times must rise strictly; the first record is the start, with no rain and no volume
        // yet.
        for (auto [t, r] : {std::pair {0.0, 0.0}, {2.0, rain}, {6.0, rain}, {8.0, 0.0}}) {
            CSauseRainData* s = d.m_steps.AddNew();
            s->m_time = t;
            s->m_rain = r;
        }
        CString why;
        EXPECT_TRUE(d.Keisan(cl, c, why)) << why.ToQString().toStdString();
    };
    CSauseDriver d, dry;
    run(d, 40);
    run(dry, 0);
    ASSERT_EQ(d.m_results.GetSize(), 4);
    ASSERT_EQ(dry.m_results.GetSize(), 4);
    EXPECT_EQ(d.m_steps.GetAt(0)->m_inflow, 0);
    EXPECT_GT(d.m_steps.GetAt(2)->m_inflow, dry.m_steps.GetAt(2)->m_inflow);
    // Under the slope's crest the water stands higher after the rain, and
    // the slope is less safe.
    auto levelAt = [](const CSauseRainData& s, double x) {
        // Takes the first point at or beyond x without interpolating, so the line must run by
        // increasing x. The blank value -9e32 means it ends before x.
        for (const CDPoint& p : s.m_level)
            if (p.x >= x)
                return p.y;
        return -9e32;
    };
    EXPECT_GT(levelAt(*d.m_steps.GetAt(3), 45), levelAt(*dry.m_steps.GetAt(3), 45) + 0.01);
    for (int k = 0; k < 4; ++k)
        EXPECT_GT(d.m_results.GetAt(k)->GetFs(0), 0) << k;
    EXPECT_LT(d.m_results.GetAt(3)->GetFs(0), dry.m_results.GetAt(3)->GetFs(0));

    // Stored, loaded and stored again gives the same bytes, also inside the works.
    const QByteArray bytes = StoreBytes([&](CArchive& ar) { d.Serialize(ar); });
    CSauseDriver back;
    EXPECT_TRUE(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }));
    EXPECT_TRUE(back == d);
    // Comparing bytes also catches a stored field that the equality operator passes over.
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { back.Serialize(ar); }), bytes);
    CTaisakukou works;
    works.GetSause().Copy(d);
    const QByteArray all = StoreBytes([&](CArchive& ar) { works.Serialize(ar); });
    CTaisakukou works2;
    EXPECT_TRUE(LoadBytes(all, [&](CArchive& ar) { works2.Serialize(ar); }));
    EXPECT_TRUE(works2.GetSause() == d);
}

TEST(SauseDriver, BadInputIsAMessageAndLeavesNoResult)
{
    CConditionList cl;
    CCase c;
    MakePlanSlope(cl, c);
    AddPlanWater(cl, c);
    ASSERT_GT(cl.CreateTisoPoly(0), 0);
    CSauseDriver d;
    SetSoil(d, 1e-3);
    CSauseRainData* s = d.m_steps.AddNew();
    s->m_time = 1;
    s->m_rain = 10;
    CString why;
    // The unspoiled input has to calculate first, otherwise the failures below would prove nothing
    // about the spoiled value.
    ASSERT_TRUE(d.Keisan(cl, c, why)) << why.ToQString().toStdString();
    ASSERT_TRUE(d.IsResult());

    struct Case
    {
        const char* name;
        std::function<void(CSauseDriver&)> spoil;
    };
    const Case cases[] = {
        {"no kx", [](CSauseDriver& x) { x.MakeSoil(0).m_kx = -9e32; }},
        {"negative time", [](CSauseDriver& x) { x.m_steps.GetAt(0)->m_time = -1; }},
        {"times not rising", [](CSauseDriver& x) { *x.m_steps.AddNew() = *x.m_steps.GetAt(0); }},
        {"negative rain", [](CSauseDriver& x) { x.m_steps.GetAt(0)->m_rain = -5; }},
        {"no rain record", [](CSauseDriver& x) { x.m_steps.RemoveAll(); }},
    };
    for (const Case& k : cases) {
        CSauseDriver e;
        // Each case spoils its own copy, so no bad value carries over to the next.
        e.Copy(d);
        k.spoil(e);
        // Cleared so that a message left by the previous case cannot pass for this one's.
        why = CString();
        EXPECT_FALSE(e.Keisan(cl, c, why)) << k.name;
        EXPECT_FALSE(why.IsEmpty()) << k.name;
        EXPECT_FALSE(e.IsResult()) << k.name;
        for (int i = 0; i < e.m_steps.GetSize(); ++i)
            EXPECT_FALSE(e.m_steps.GetAt(i) && e.m_steps.GetAt(i)->IsResult()) << k.name;
    }
}

} // namespace
