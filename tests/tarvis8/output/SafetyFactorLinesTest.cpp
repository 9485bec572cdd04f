// The safety-factor and required-force lines of the standard report for the
// methods whose resistance depends on the factor it is divided by: each
// line's numbers compute, the Fs line with the resistance at the solved Fs
// and the Pr line with the one at the planned Fs.
#include "dialogs/result/CalcResults.h"
#include "tarvis8/output/KindReportFixture.h"

#include <map>

namespace {

class SafetyFactorLinesTest : public KindReportFixture
{
protected:
    void SetUp() override
    {
        KindReportFixture::SetUp();
        m_items = CalcPrintItems();
        CalcPrintItems().fill(1);
    }
    void TearDown() override
    {
        if (m_app)
            CalcPrintItems() = m_items;
        KindReportFixture::TearDown();
    }
    // The values a laid block shows, in the order its slots are first used.
    static std::vector<double> Values(const CPlacedBlock& b)
    {
        std::vector<double> v;
        for (int slot : b.Block().slotList)
            v.push_back(b.SlotText(slot).ToQString().trimmed().toDouble());
        return v;
    }
    // The case computed, and the first laid block of each name
    // ("form:block") of its standard report.
    std::map<QString, std::vector<double>> Blocks(std::initializer_list<const char*> names)
    {
        arn::CCalcDriver driver;
        driver.SetDataPtr(m_case, &Cl());
        EXPECT_TRUE(driver.CreateCalc(*m_case));
        double fs, fsq, pr, prq;
        EXPECT_EQ(driver.KeisanFsPr(fs, fsq, pr, prq, m_case->m_PFs[0], m_case->m_PFs[1]), arn::kCalcOk);
        std::map<QString, std::vector<double>> found;
        for (const auto& page : LayPages(0))
            for (const auto& [name, block] : page)
                for (const char* n : names)
                    if (name == QString::fromUtf8(n) && !found.count(name))
                        found[name] = Values(*block);
        return found;
    }
    std::array<int, 12> m_items {};
};

} // namespace

// The cut site computed with Bishop. Hand, in thin slices over the mass
// from x 28.228 to 35.798: ΣT 128.01, Σ(T + Te) 150.86; normal Fs 1.044
// with ΣS 133.70 there and 138.26 at PFs 1.2 (Pr 15.35); seismic Fs 0.833
// with ΣS 125.68 there and 132.21 at PFs 1.0 (Pr 18.64).
TEST_F(SafetyFactorLinesTest, BishopsLinesTakeTheResistanceAtTheFactorTheyDivideBy)
{
    BenchCircleSite(Cl(), *m_case, arn::CCase::kBishop);
    const auto b = Blocks({"KaniBishop.gfm:0", "KaniBishop.gfm:1", "PrKaniBishop.gfm:0", "PrKaniBishop.gfm:1"});
    ASSERT_EQ(b.size(), 4u);
    struct Line
    {
        const char *fs, *pr;
        double T, fsHand, sAtFs, sAtPfs, prHand;
    };
    for (const Line& l : {Line {"KaniBishop.gfm:0", "PrKaniBishop.gfm:0", 128.01, 1.044, 133.70, 138.26, 15.35},
             Line {"KaniBishop.gfm:1", "PrKaniBishop.gfm:1", 150.86, 0.833, 125.68, 132.21, 18.64}}) {
        SCOPED_TRACE(l.fs);
        // Fs = ΣS / ΣT = Fs
        const std::vector<double>& f = b.at(QString::fromUtf8(l.fs));
        ASSERT_EQ(f.size(), 3u);
        EXPECT_NEAR(f[0], l.sAtFs, 0.1);
        EXPECT_NEAR(f[1], l.T, 0.1);
        EXPECT_NEAR(f[2], l.fsHand, 0.002);
        EXPECT_NEAR(f[0] / f[1], f[2], 0.0006);
        // Pr = PFs × ΣT − ΣS = Pr
        const std::vector<double>& p = b.at(QString::fromUtf8(l.pr));
        ASSERT_EQ(p.size(), 4u);
        EXPECT_NEAR(p[1], f[1], 0.005);
        EXPECT_NEAR(p[2], l.sAtPfs, 0.1);
        EXPECT_NEAR(p[3], l.prHand, 0.1);
        EXPECT_NEAR(p[0] * p[1] - p[2], p[3], 0.015);
    }
}

// Simplified Janbu on the same site: Fs = f0 × Σ[…/nα] / ΣT with the sum
// at the solved Fs, and Pr = PFs × ΣT − ΣS with ΣS (f0 included) at PFs.
TEST_F(SafetyFactorLinesTest, JanbusLinesTakeTheResistanceAtTheFactorTheyDivideBy)
{
    BenchCircleSite(Cl(), *m_case, arn::CCase::kJanbu);
    const auto b = Blocks({"KaniJanbu.gfm:0", "KaniJanbu.gfm:1", "PrKaniJanbu.gfm:0", "PrKaniJanbu.gfm:1"});
    ASSERT_EQ(b.size(), 4u);
    for (const char* state : {"0", "1"}) {
        SCOPED_TRACE(state);
        // f0, Σ[…/nα], ΣT, Fs
        const std::vector<double>& f = b.at(QStringLiteral("KaniJanbu.gfm:") + QString::fromUtf8(state));
        ASSERT_GE(f.size(), 4u);
        EXPECT_GT(f[0], 1.0);
        EXPECT_NEAR(f[0] * f[1] / f[2], f[3], 0.0015);
        // PFs, ΣT, ΣS, Pr: ΣS at PFs lies above f0 × Σ[…/nα] at an Fs below it
        const std::vector<double>& p = b.at(QStringLiteral("PrKaniJanbu.gfm:") + QString::fromUtf8(state));
        ASSERT_EQ(p.size(), 4u);
        ASSERT_LT(f[3], p[0]);
        EXPECT_GT(p[2], f[0] * f[1]);
        EXPECT_NEAR(p[0] * p[1] - p[2], p[3], 0.015);
    }
}
