// The standard report's result records (slices summed by strength and by
// section of the slip line, with deterrent forces and crack terms, the
// strength kind and the known-strength rows) and the values of its formula
// pages.
#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/SpOverLoad.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arninput/SpStratum.h"
#include "outside/arninput/SpTopograph.h"
#include "report/PrnStable.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/arnplan/TakuchiData.h"
#include "tarvis8/frame/ShellFixture.h"
#include "view/ARNwinView.h"

#include <cmath>
#include <numbers>

namespace {

class SlopeReportValuesTest : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        Start();
        m_gammaW = arn::CCase::GetGanmaW();
    }
    void TearDown() override
    {
        if (m_doc)
            m_doc->RemoveView(&m_view);
        arn::CCase::SetGanmaW(m_gammaW);
        ShellTest::TearDown();
    }
    // A case view of the section, whose document takes the value slots.
    void BindView()
    {
        ASSERT_NE(NewCase(CString(u"ケースA"), 0, 1, 0), nullptr);
        m_doc = Docs().back();
        m_doc->AddView(&m_view);
        m_report.SetView(&m_view);
    }
    QString Slot(int i) const { return m_doc->GetPrnValues().GetAt(i).ToQString(); }
    // The slot shows the value with the decimals of its unit code.
    void ExpectValue(int slot, double v, int code) const
    {
        const QString text = Slot(slot).trimmed();
        bool ok = false;
        const double shown = text.toDouble(&ok);
        EXPECT_TRUE(ok) << slot << " " << text.toStdString();
        EXPECT_NEAR(shown, v, 0.51 * std::pow(10.0, -arn::CUnitFilter::ValidDigit(code))) << slot;
    }
    arn::CShape* Add(int kind, std::initializer_list<std::pair<double, double>> pts)
    {
        arn::CShape* s = Cl().CreateShape(kind, CString(u"形状"));
        for (auto [x, y] : pts)
            s->Add(x, y);
        return s;
    }
    arn::CSpSlideFace& Face() { return *static_cast<arn::CSpSlideFace*>(Cl().GetShape(arn::kSlideFace, 0)); }
    // A dry embankment of one stratum "盛土" (γ 18, c 10, φ 30) and a slip
    // line of three segments: x 16.75-22, 22-34 and 34-41.3846.
    void Embankment()
    {
        Add(arn::kTerrain, {{0, 0}, {20, 0}, {35, 10}, {60, 10}});
        Add(arn::kSlideFace, {{15, 1}, {22, -3}, {34, -2}, {42, 11}});
        arn::CStratumProp* p = Cl().GetStratumProp(0);
        p->m_name = CString(u"盛土");
        p->m_gammaT = p->m_gammaSat = 18;
        p->m_c = 10;
        p->m_phi = 30;
        Cl().SetDesignatedCF(1, 5, 20);
        m_case.m_revC = 8;
        m_case.m_revPhi = 22;
        Bind(0);
    }
    // A plane slip under a ridge (c 5, φ 25, γ 18), with a vertex at x 20,
    // from x 11.333 to the head at x 33.2.
    void Ridge(int kind)
    {
        Add(arn::kTerrain, {{0, 0}, {10, 0}, {20, 10}, {30, 10}, {40, 0}});
        Add(arn::kSlideFace, {{8, 0.5}, {20, 3.5}, {40, 8.5}});
        arn::CStratumProp* p = Cl().GetStratumProp(0);
        p->m_gammaT = p->m_gammaSat = 18;
        p->m_c = 5;
        p->m_phi = 25;
        Bind(kind);
    }
    // A circle (15, 18) r 16 under a slope rising to the right (c 10, φ 20,
    // γ 18).
    void Circle(int kind)
    {
        Add(arn::kTerrain, {{0, 0}, {10, 0}, {20, 10}, {40, 10}});
        Add(arn::kSlideFace, {});
        Face().SetOR(15, 18, 16);
        arn::CStratumProp* p = Cl().GetStratumProp(0);
        p->m_gammaT = p->m_gammaSat = 18;
        p->m_c = 10;
        p->m_phi = 20;
        Bind(kind);
    }
    void Bind(int kind)
    {
        m_case.SetActive(arn::kTerrain, 0);
        m_case.SetActive(arn::kSlideFace, 0);
        m_case.SetQuake(0);
        m_case.m_nCalcType = kind;
        m_report.SetCase(&m_case);
    }
    void SetTypes(std::initializer_list<int> types)
    {
        int i = 0;
        for (int t : types)
            Face().SetStrengthType(i++, t);
    }
    // The slices of the case as computed on their own, with the safety
    // factors and, at planned safety factors pfs, the required deterrent
    // forces.
    void Compute(
        arn::CSliceList& list, double* fs = nullptr, double* fsq = nullptr, double* pr = nullptr, double pfs = -9e32)
    {
        arn::CCalcDriver driver;
        driver.SetDataPtr(&m_case, &Cl());
        ASSERT_TRUE(driver.CreateCalc(m_case));
        double f, fq, p, pq;
        ASSERT_EQ(driver.KeisanFsPr(f, fq, p, pq, pfs, -9e32, &list), arn::kCalcOk);
        if (fs)
            *fs = f;
        if (fsq)
            *fsq = fq;
        if (pr)
            *pr = p;
    }
    static void Range(const arn::CSliceList& list, int section, int& first, int& last)
    {
        arn::CDPoint a, b;
        bool isArc;
        arn::CArc arc;
        ASSERT_TRUE(list.GetKukanInfo(section, first, last, a, b, isArc, arc));
    }
    // Simplified Janbu on the ridge with a crack at x, 2 m deep with 1 m of
    // water, γw 10.
    void JanbuCrack(double x)
    {
        Ridge(arn::CCase::kJanbu);
        arn::CCase::SetGanmaW(10);
        m_case.m_crackX[0] = x;
        m_case.m_crackDepth[0] = 2;
        m_case.m_shinZw[0] = 1;
    }
    static double SumT(const arn::CSliceList& list, int first, int last)
    {
        double t = 0;
        for (int j = first; j <= last; ++j)
            t += list.GetSlicePtr(j)->m_normal.T;
        return t;
    }
    arn::CSpOverLoad& AddArbit(double addS, double decT)
    {
        auto* load = static_cast<arn::CSpOverLoad*>(Cl().CreateShape(arn::kOverLoad, CString(u"抑止力")));
        load->m_nKind = arn::CSpOverLoad::kArbit;
        load->m_bArbitHead = 1;
        load->m_arbitS[0] = load->m_arbitS[1] = addS;
        load->m_arbitT[0] = load->m_arbitT[1] = decT;
        m_case.SetActiveKaju({Cl().GetShapeSize(arn::kOverLoad) - 1});
        return *load;
    }

    arn::CCase m_case;
    CPrnStable m_report;
    CARNwinView m_view;
    CARNwinDoc* m_doc = nullptr;
    double m_gammaW = 9.81;
};

} // namespace

TEST_F(SlopeReportValuesTest, SlicesOfOneStrengthFormOneGroupWhereverTheyLie)
{
    Embankment();
    // Designated strength at both ends, the stratum's between them.
    SetTypes({4, 2, 4});
    m_report.MakeResultSlice(nullptr);
    ASSERT_EQ(m_report.GetResultSliceNum(), 2);
    const arn::RESULTSLICE& ends = *m_report.m_arrWork1[0];
    const arn::RESULTSLICE& middle = *m_report.m_arrWork1[1];
    EXPECT_DOUBLE_EQ(ends.c, 5);
    EXPECT_NEAR(ends.phi, 20, 1e-9);
    EXPECT_DOUBLE_EQ(middle.c, 10);
    EXPECT_NEAR(middle.phi, 30, 1e-9);
    EXPECT_NEAR(ends.b, (22 - 16.75) + (34 + 12 / 1.625 - 34), 1e-6);
    EXPECT_NEAR(middle.b, 12, 1e-6);
    // Without a crack block every group is also a group outside it.
    EXPECT_EQ(m_report.m_arrWork4.size(), 2u);
    EXPECT_TRUE(m_report.m_ArbitST.GetSize() == 0);

    // Rebuilt, not added to.
    m_report.MakeResultSlice(nullptr);
    EXPECT_EQ(m_report.GetResultSliceNum(), 2);
}

TEST_F(SlopeReportValuesTest, StrengthKindFollowsTheFaceSegmentsAndDeterrentForces)
{
    Embankment();
    struct Row
    {
        std::initializer_list<int> types;
        bool arbit;
        int kind;
    };
    const Row rows[] = {
        {{2, 3, 4}, false, 0}, // no back-calculated strength
        {{2, 0, 2}, false, 2}, // one back-calculated segment among others
        {{0, 1, 0}, false, 1}, // back-calculated only
        {{0, 0, 0}, true, 2}, // a deterrent force needs the groups
    };
    for (const Row& r : rows) {
        SetTypes(r.types);
        if (r.arbit)
            AddArbit(30, 20);
        EXPECT_EQ(m_report.GetStrengthKind(), r.kind) << r.kind;
    }
    m_case.SetActive(arn::kSlideFace, -1);
    EXPECT_EQ(m_report.GetStrengthKind(), 0);
}

TEST_F(SlopeReportValuesTest, SectionRecordsSumTheirSlicesAndDeterrentForces)
{
    Embankment();
    AddArbit(30, 20);
    arn::CSliceList list;
    Compute(list);
    m_report.MakeKukanResultSlice();
    ASSERT_EQ(m_report.m_arrWork2.size(), 3u);
    const double widths[3] = {22 - 16.75, 12, 12 / 1.625};
    for (int r = 0; r < 3; ++r) {
        const arn::RESULTSLICE& rec = *m_report.m_arrWork2[size_t(r)];
        EXPECT_NEAR(rec.b, widths[r], 1e-6) << r;
        EXPECT_EQ(rec.c, 0);
        int first, last;
        Range(list, r, first, last);
        // The force acts on the head slice, the last one of the rising slope.
        EXPECT_NEAR(rec.T, SumT(list, first, last) - (r == 2 ? 20 : 0), 1e-6) << r;
    }
    // A second run appends.
    m_report.MakeKukanResultSlice();
    EXPECT_EQ(m_report.m_arrWork2.size(), 6u);
    // The required-deterrent-force records start again.
    m_report.MakeKukanResultSlicePr();
    EXPECT_EQ(m_report.m_arrWork2.size(), 3u);
}

TEST_F(SlopeReportValuesTest, SimplifiedJanbuCrownForceDrivesOnlyTheEndSection)
{
    // A crack 0.3 m behind the head with 1 m of water: Q = ½·10·1² = 5.
    JanbuCrack(33.5);
    arn::CSliceList list;
    Compute(list);
    EXPECT_FALSE(list.IsCrack());
    EXPECT_NEAR(list.GetCrownQ(), 5, 1e-9);
    ASSERT_TRUE(list.IsRightUpper());
    m_report.MakeKukanResultSlice();
    ASSERT_EQ(m_report.m_arrWork2.size(), 2u);
    int first, last;
    for (int r = 0; r < 2; ++r) {
        Range(list, r, first, last);
        EXPECT_NEAR(m_report.m_arrWork2[size_t(r)]->T, SumT(list, first, last) + (r == 1 ? 5 : 0), 1e-6) << r;
    }
}

TEST_F(SlopeReportValuesTest, SingleSlipCrackSectionDrivesWithTheWallThrust)
{
    Ridge(arn::CCase::kShinJanbu);
    m_case.m_nSlipType = 2;
    m_report.SetCase(&m_case);
    // A dry crack 2 m deep at x 28: Ea = tan²(45° − 12.5°)·½·18·2².
    m_case.m_crackX[0] = 28;
    m_case.m_crackDepth[0] = 2;
    const double t = std::tan((45 - 12.5) * std::numbers::pi / 180);
    const double ea = t * t * 0.5 * 18 * 4;
    m_report.MakeKukanResultSlice();
    // The vertex at x 20 and the crack make three sections; the last one is
    // the block from the crack to the head.
    ASSERT_EQ(m_report.m_arrWork2.size(), 3u);
    const arn::RESULTSLICE& block = *m_report.m_arrWork2[2];
    EXPECT_NEAR(block.b, 33.2 - 28, 0.5); // the slices whose middle lies behind the crack
    EXPECT_EQ(block.S, 0); // the block drops out of the sums
    EXPECT_NEAR(block.T, ea, 1e-9);
    EXPECT_NEAR(block.GetTTe(), ea, 1e-9); // no seismic addend at Kh 0
    // Kh 0.15: ΔEa = Kh·Wk, the wedge Wk = ½·18·2²·tan(45° − 12.5°).
    m_case.SetQuake(1);
    m_case.m_Kh = 0.15;
    m_report.SetCase(&m_case);
    m_report.m_arrWork2.clear();
    m_report.MakeKukanResultSlice();
    ASSERT_EQ(m_report.m_arrWork2.size(), 3u);
    EXPECT_NEAR(m_report.m_arrWork2[2]->GetTTe(), ea + 0.15 * 0.5 * 18 * 4 * t, 1e-9);
    EXPECT_NEAR(m_report.m_arrWork2[2]->T, ea, 1e-9);
    m_case.SetQuake(0);
    m_report.SetCase(&m_case);
    // The one strength group begins before the block: it counts outside it.
    m_report.MakeResultSlice(nullptr);
    EXPECT_EQ(m_report.GetResultSliceNum(), 1);
    EXPECT_EQ(m_report.m_arrWork4.size(), 1u);
}

TEST_F(SlopeReportValuesTest, KnownStrengthRowsNameTheirSource)
{
    Embankment();
    SetTypes({3, 2, 4});
    // Two strata of the terrain: the slip's own and one it does not reach.
    arn::CStratumProp* clay = Cl().AddNewStratumProp();
    clay->m_name = CString(u"粘土");
    clay->m_c = 25;
    clay->m_phi = 5;
    auto polys = std::make_unique<COwnArray<arn::CSpStratum>>();
    for (int prop : {0, 1}) {
        auto poly = std::make_unique<arn::CSpStratum>();
        poly->SetPropID(prop);
        // Both reach below the slip: the model's bottom is theirs.
        for (auto [x, y] : {std::pair {0.0, -20.0}, {60.0, -20.0}, {60.0, 10.0}})
            poly->Add(x, y);
        polys->Add(std::move(poly));
    }
    static_cast<arn::CSpTopograph*>(Cl().GetShape(arn::kTerrain, 0))->SetPolyArray(std::move(polys));

    m_report.MakeCFaiList();
    ASSERT_EQ(m_report.m_arrWork3.size(), 4u);
    struct Want
    {
        const char16_t* name;
        double c, phi;
    };
    const Want want[] = {{u"盛土 C=0", 0, 30}, {u"盛土", 10, 30}, {u"指定1", 5, 20}, {u"粘土", 25, 5}};
    for (size_t i = 0; i < 4; ++i) {
        const CPrnCFai& row = *m_report.m_arrWork3[i];
        EXPECT_EQ(row.m_label, CString(want[i].name)) << i;
        EXPECT_NEAR(row.m_c, want[i].c, 1e-9) << i;
        EXPECT_NEAR(row.m_phi, want[i].phi, 1e-9) << i;
        EXPECT_NEAR(row.m_tanPhi, std::tan(want[i].phi * std::numbers::pi / 180), 1e-9) << i;
    }
    // A second run adds nothing.
    m_report.MakeCFaiList();
    EXPECT_EQ(m_report.m_arrWork3.size(), 4u);
}

TEST_F(SlopeReportValuesTest, CaseKeepsItsOwnKindAndHeadsMarkSections)
{
    Embankment();
    m_report.m_nCalcMethod = arn::CCase::kBishop; // a circle-only method on a polyline
    arn::CCase other = m_case;
    other.m_nCalcType = arn::CCase::kFellenius;
    m_report.MakeResultSlice(&other);
    EXPECT_EQ(other.m_nCalcType, arn::CCase::kFellenius);
    EXPECT_EQ(m_report.GetResultSliceNum(), 0); // Bishop makes no slices of it

    m_report.m_nCalcMethod = arn::CCase::kFellenius;
    CUIntArray flags;
    flags.Add(7);
    m_report.GetGroupHeadFlags(&flags);
    arn::CSliceList list;
    Compute(list);
    ASSERT_EQ(flags.GetSize(), list.GetSize() + 1);
    EXPECT_EQ(flags[0], 7u);
    int heads = 0;
    for (int i = 1; i < flags.GetSize(); ++i)
        heads += int(flags[i]);
    EXPECT_EQ(heads, 3);
    EXPECT_EQ(flags[1], 1u);
}

TEST_F(SlopeReportValuesTest, FormulaValuesOfACaseAndItsJudgement)
{
    Embankment();
    BindView();
    m_case.m_PFs = {-9e32, -9e32}; // no planned safety factor: no Pr
    m_case.m_assumedFs = 1.2;
    m_case.m_nRelation = 0;
    m_report.SetFelleSetumei(nullptr);
    arn::CSliceList list;
    double fs;
    Compute(list, &fs);
    ExpectValue(0, list.GetTotalS(), 28);
    ExpectValue(1, list.GetTotalT(), 29);
    ExpectValue(16, list.GetTotalL(), 22);
    ExpectValue(2, fs, 13);
    EXPECT_EQ(Slot(3), QStringLiteral("   -"));
    ExpectValue(13, 30, 10); // the stratum's φ and C on slice 0
    ExpectValue(15, 10, 3);
    EXPECT_TRUE(Slot(10).trimmed().isEmpty()); // planned Fs not given
    EXPECT_EQ(Slot(44), QStringLiteral("C,φが既知のスライス (任意抑止力も含む)"));
    EXPECT_EQ(Slot(115), QStringLiteral("地すべり抵抗力 (必要抑止力算出用)"));
    EXPECT_EQ(Slot(47), QStringLiteral("kN"));
    EXPECT_EQ(Slot(77), QStringLiteral("≦"));
    ExpectValue(78, 1.2, 38);
    EXPECT_EQ(Slot(79), fs <= 1.2 ? QStringLiteral("...OK") : QStringLiteral("...OUT"));
    m_case.m_nRelation = 1;
    m_report.SetFelleSetumei(nullptr);
    EXPECT_EQ(Slot(77), QStringLiteral("＞"));
    EXPECT_EQ(Slot(79), fs > 1.2 ? QStringLiteral("...OK") : QStringLiteral("...OUT"));
}

TEST_F(SlopeReportValuesTest, BackCalculationCaseKeepsItsMethod)
{
    Embankment();
    BindView();
    arn::CCase set = m_case;
    set.m_nCalcType = arn::CCase::kFellenius;
    set.m_Fs = {1.25, -9e32};
    set.m_Pr = {30, -9e32};
    m_report.m_nCalcMethod = arn::CCase::kModifiedFellenius;
    m_report.SetFelleSetumei(&set);
    EXPECT_EQ(set.m_nCalcType, arn::CCase::kFellenius);
    // Its stored results stay too.
    EXPECT_EQ(set.m_Fs[0], 1.25);
    EXPECT_EQ(set.m_Pr[0], 30);
    m_report.MakeResultSlice(&set);
    EXPECT_EQ(set.m_Pr[0], 30);
    m_report.KeisanFsPr(&set);
    EXPECT_EQ(set.m_nCalcType, arn::CCase::kFellenius);
    CString a, b;
    m_report.GetSikiBlock(a, b, 0, &set);
    EXPECT_EQ(set.m_nCalcType, arn::CCase::kFellenius);
}

TEST_F(SlopeReportValuesTest, RaCorrectionWithOneCrack)
{
    // Crack 1 at x 26 (ground 10, 2 m deep): its thrust acts z/3 above the bottom at
    // y 8.667, a = 18 − 8.667 below the centre.
    Circle(arn::CCase::kFelleniusRa);
    m_case.m_crackX = {26, -9e32};
    m_case.m_crackDepth = {2, -9e32};
    BindView();
    EXPECT_EQ(m_report.KeisanFsPr(), 1);
    m_report.SetFelleSetumei();
    ExpectValue(52, 28.0 / 3, 33);
    ExpectValue(51, 16, 34);
    ExpectValue(54, 0, 33);
    ExpectValue(80, 26, 33);
    ExpectValue(81, 10, 34);
    EXPECT_EQ(Slot(82), QStringLiteral("   -"));
    EXPECT_EQ(Slot(83), QStringLiteral("   -"));
    CString a, b;
    m_report.GetSikiBlock(a, b, 0);
    EXPECT_EQ(a, CString(u"7")); // one crack, one strength group
    EXPECT_EQ(b, CString(u"4"));

    // Only the second crack, x 14 (ground 4, 1 m deep): it takes the first
    // crack's slots, a = 18 − (3 + 1/3); the second crack's stay unwritten.
    m_case.m_crackX = {-9e32, 14};
    m_case.m_crackDepth = {-9e32, 1};
    m_report.SetView(&m_view); // empty slots again
    EXPECT_EQ(m_report.KeisanFsPr(), 2);
    m_report.SetFelleSetumei();
    ExpectValue(52, 18 - (3 + 1.0 / 3), 33);
    ExpectValue(51, 16, 34);
    for (int slot : {53, 54, 56, 59, 62, 65})
        EXPECT_TRUE(Slot(slot).isEmpty()) << slot;
}

TEST_F(SlopeReportValuesTest, ShinJanbuSingleSlipWallTerms)
{
    Ridge(arn::CCase::kShinJanbu);
    m_case.m_nSlipType = 2;
    m_case.m_crackX[0] = 28;
    m_case.m_crackDepth[0] = 2;
    m_report.SetCase(&m_case);
    BindView();
    m_report.SetFelleSetumei();
    // Ka = tan²(45° − 25°/2), Ea = Ka·½·γt·z² with γt 18, z 2, dry.
    const double t = std::tan((45 - 12.5) * std::numbers::pi / 180);
    ExpectValue(81, t * t * 36, 8);
    EXPECT_EQ(Slot(82).trimmed(), QString::number(t * t, 'f', 4));
    ExpectValue(86, 57.5, 30); // Rankine's plane, 45° + φ / 2
    ExpectValue(83, 18, 16);
    ExpectValue(91, 0, 35);
    ExpectValue(116, 0, 38); // the dry crack's water depth
    CString a, b;
    m_report.GetSikiBlock(a, b, 1);
    EXPECT_EQ(a, CString(u"5")); // base + 2 · slip type
    EXPECT_EQ(b, CString(u"9"));
}

TEST_F(SlopeReportValuesTest, FormulaBlocksByMethod)
{
    Embankment();
    struct Row
    {
        int kind;
        int base;
        const char16_t* a;
        const char16_t* b;
    };
    // One strength group and no deterrent force throughout; the slip is a
    // polyline, which Bishop does not take, but its blocks do not depend on it.
    const Row rows[] = {
        {0, 0, u"0", u"4"},
        {0, 1, u"1", u"5"},
        {4, 0, u"0", u"2"},
        {5, 1, u"1", u"3,6"},
        {10, 0, u"", u""},
    };
    for (const Row& r : rows) {
        Bind(r.kind);
        CString a, b;
        m_report.GetSikiBlock(a, b, r.base);
        EXPECT_EQ(a, CString(r.a)) << r.kind;
        EXPECT_EQ(b, CString(r.b)) << r.kind;
    }
    // Two strength groups: the second block family.
    Bind(0);
    SetTypes({4, 2, 4});
    CString a, b;
    m_report.GetSikiBlock(a, b, 0);
    EXPECT_EQ(a, CString(u"2"));
}

TEST_F(SlopeReportValuesTest, BishopResistanceAtThePlannedSafetyFactor)
{
    Circle(arn::CCase::kBishop);
    m_case.m_PFs = {1.2, -9e32};
    BindView();
    m_report.SetFelleSetumei();
    // Pr = PFs·ΣT − ΣS(PFs), and Bishop's T does not depend on the safety
    // factor: ΣS at PFs is PFs·ΣT − Pr.
    arn::CSliceList list;
    double pr;
    Compute(list, nullptr, nullptr, &pr, 1.2);
    ExpectValue(112, 1.2 * list.GetTotalT() - pr, 28);
    EXPECT_TRUE(Slot(113).trimmed().isEmpty()); // no planned seismic Fs
    // The circle's one section record of the required deterrent force
    // resists with the same sum and spans the whole mass.
    m_report.MakeKukanResultSlicePr();
    ASSERT_EQ(m_report.m_arrWork2.size(), 1u);
    EXPECT_NEAR(m_report.m_arrWork2[0]->S, 1.2 * list.GetTotalT() - pr, 1e-6);
    EXPECT_NEAR(m_report.m_arrWork2[0]->b, list.GetTotalWidth(), 1e-9);
}

TEST_F(SlopeReportValuesTest, SimplifiedJanbuCrackInsideTheMassDrivesItsSection)
{
    // A crack at x 28: Q = ½·10·1² = 5 and
    // Ea = Ka·(½·18·1² + 18·1·1 + ½·(18 − 10)·1²) = 31·Ka.
    JanbuCrack(28);
    const double t = std::tan((45 - 12.5) * std::numbers::pi / 180);
    arn::CSliceList list;
    Compute(list);
    ASSERT_TRUE(list.IsCrack());
    m_report.MakeKukanResultSlice();
    ASSERT_EQ(m_report.m_arrWork2.size(), 3u);
    int first, last;
    Range(list, 2, first, last);
    EXPECT_EQ(first, list.GetCrackSlice());
    EXPECT_EQ(last, list.GetCrackLastSlice());
    EXPECT_NEAR(m_report.m_arrWork2[2]->T, SumT(list, first, last) + 5 + 31 * t * t, 1e-9);
    // The records are the formula's sums: Fs = f0·ΣS / ΣT.
    double s = 0, tt = 0;
    for (const auto& rec : m_report.m_arrWork2) {
        s += rec->S;
        tt += rec->T;
    }
    double fs;
    Compute(list, &fs);
    EXPECT_NEAR(fs, list.m_f0 * s / tt, 1e-6);
}

TEST_F(SlopeReportValuesTest, SectionRecordsOfEverySlipTypeSumToTheSafetyFactor)
{
    Ridge(arn::CCase::kShinJanbu);
    m_case.m_crackX[0] = 28;
    m_case.m_crackDepth[0] = 2;
    m_case.m_shinZw = {1, 1};
    m_case.SetQuake(1);
    m_case.m_Kh = 0.15;
    for (int type = 0; type < 4; ++type) {
        m_case.m_nSlipType = type;
        m_report.SetCase(&m_case);
        m_report.m_arrWork2.clear();
        m_report.MakeKukanResultSlice();
        double s = 0, t = 0, se = 0, te = 0;
        for (const auto& rec : m_report.m_arrWork2) {
            s += rec->S;
            t += rec->T;
            se += rec->Se;
            te += rec->GetTTe();
        }
        arn::CSliceList list;
        double fs, fsq;
        Compute(list, &fs, &fsq);
        EXPECT_NEAR(fs, list.m_f0 * s / t, 1e-6) << type;
        EXPECT_NEAR(fsq, list.m_f0 * se / te, 1e-6) << type;
    }
}

TEST_F(SlopeReportValuesTest, PondingPrintCaseGroupsItsOwnSlices)
{
    Embankment();
    m_case.m_tansuiLevels = {2};
    Bind(arn::CCase::kFelleniusPonding);
    // The print case's slices come from another slip, 16.75-28 only.
    arn::CCase printed = m_case;
    Face().RemoveAll();
    for (auto [x, y] : {std::pair {15.0, 1.0}, {22.0, -3.0}, {28.0, 6.0}})
        Face().Add(x, y);
    arn::CSliceList slices;
    ASSERT_EQ(slices.SetSliceArray(Cl(), printed), arn::kCalcOk);
    const double width = slices.GetTotalWidth();
    // The case's own slip again.
    Face().RemoveAll();
    for (auto [x, y] : {std::pair {15.0, 1.0}, {22.0, -3.0}, {34.0, -2.0}, {42.0, 11.0}})
        Face().Add(x, y);
    m_report.SetTansuiPage(false, 2, -9e32, -9e32, &slices);
    m_report.SetTansuiFlag(1);
    m_report.MakeResultSlice(nullptr);
    ASSERT_EQ(m_report.GetResultSliceNum(), 1);
    EXPECT_NEAR(m_report.m_arrWork1[0]->b, width, 1e-9);
    EXPECT_LT(width, 12); // not the case's own 24.6 m
    // A standard report of the same case takes the case's slices.
    m_report.SetTansuiFlag(0);
    m_report.MakeResultSlice(nullptr);
    ASSERT_EQ(m_report.GetResultSliceNum(), 1);
    EXPECT_NEAR(m_report.m_arrWork1[0]->b, 41.3846 - 16.75, 1e-3);
}

TEST_F(SlopeReportValuesTest, ResidentialLandRecordsTakeTheirOwnSeismicCoefficient)
{
    Circle(arn::CCase::kTakuchiFellenius);
    m_case.SetQuake(1);
    m_case.m_Kh = 0.2;
    m_report.SetCase(&m_case);
    arn::CTakuchiData data;
    m_report.m_pTakuchiData = &data;
    m_report.MakeTakuchiResultSlice();
    EXPECT_TRUE(m_report.m_arrWork2.empty()); // no result set yet

    data.m_XO = 15;
    data.m_YO = 18;
    data.m_Kh = 0.1;
    data.Keisan(Cl(), m_case);
    ASSERT_NE(data.GetActiveRes(-1), nullptr);
    m_report.MakeTakuchiResultSlice();
    ASSERT_EQ(m_report.m_arrWork2.size(), 1u);
    // Dry and unloaded: each slice's seismic force is Kh·W, with the
    // residential land's Kh, and the case keeps its own.
    const arn::RESULTSLICE& rec = *m_report.m_arrWork2[0];
    EXPECT_GT(rec.W, 0);
    EXPECT_NEAR(rec.H, 0.1 * rec.W, 1e-9);
    EXPECT_GT(rec.MR[0], 0);
    EXPECT_EQ(m_case.m_Kh, 0.2);
    EXPECT_EQ(m_case.m_nCalcType, arn::CCase::kTakuchiFellenius);
}
