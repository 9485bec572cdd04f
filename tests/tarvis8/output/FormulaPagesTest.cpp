// The calculation conditions and the formula pages of the stability
// report, laid on a page composer whose blocks are read back in order.
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/CFSet.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/SpOverLoad.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arninput/StratumProp.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/arnplan/TakuchiData.h"
#include "report/PrnARN.h"
#include "outside/printlayout/Form.h"
#include "outside/printlayout/InsAll3.h"
#include "outside/printlayout/LayoutPage.h"
#include "report/PrnStable.h"
#include "tarvis8/output/KindReportFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

class FormulaPagesTest : public KindReportConditionsFixture
{
protected:
    // Lays one entry of a report bound to the case and gives every block
    // as "form:block" in order; the layout reports no missing form or block.
    template <class Entry> QStringList Lay(Entry entry, std::function<void(CPrnStable&)> prepare = nullptr)
    {
        CInsAll3 layout;
        EXPECT_TRUE(layout.BeginPrinting());
        m_doc->GetPrnValues().SetSize(3000);
        m_view.m_pReportLayout = &layout;
        layout.SetSpace(1200, 900);
        QStringList blocks;
        {
            CPrnStable report;
            layout.SetStart(&m_doc->GetPrnValues(), report.GetPrnFilePath(CString()));
            report.SetView(&m_view);
            report.SetCase(m_case);
            if (prepare)
                prepare(report);
            (report.*entry)();
        }
        EXPECT_TRUE(layout.GetLayoutErrors().empty()) << layout.GetLayoutErrors().front().ToUtf8();
        m_placed.clear();
        for (int n = 1; n <= layout.GetPageCount(); ++n)
            for (const CPlacedBlock& b : layout.GetPage(n)->m_blocks) {
                blocks << b.form->name.ToQString() + QStringLiteral(":") + b.Block().name.ToQString();
                m_placed.push_back(b);
            }
        m_view.m_pReportLayout = nullptr;
        layout.EndPrinting();
        return blocks;
    }
    // The text slot shows on the first block laid of that form and name.
    QString SlotOf(const QString& block, int slot) const
    {
        for (const CPlacedBlock& b : m_placed)
            if (b.form->name.ToQString() + QStringLiteral(":") + b.Block().name.ToQString() == block)
                return b.SlotText(slot).ToQString();
        return QStringLiteral("<none>");
    }
    static QStringList Without(QStringList blocks, const QString& form)
    {
        blocks.removeIf([&](const QString& b) { return b.startsWith(form + QStringLiteral(":")); });
        return blocks;
    }
    // The slip face's segments all back-calculated, in a C-φ set of the
    // given case names (strength kind 1).
    void BackCalculated(const std::vector<CString>& names)
    {
        auto* face = dynamic_cast<arn::CSpSlideFace*>(m_case->GetActiveShape(arn::kSlideFace, Cl()));
        ASSERT_NE(face, nullptr);
        face->SetStrengthSize(face->GetSize());
        for (int i = 0; i + 1 < face->GetSize(); ++i)
            face->SetStrengthType(i, 0);
        arn::SCF set;
        set.m_c = 5;
        set.m_phi = 20;
        set.m_bCInput = 0;
        for (const CString& n : names) {
            arn::CCase copy;
            copy.SetCaseName(n);
            copy.m_assumedFs = 0.98;
            copy.m_nRelation = 1;
            set.AddCase(copy);
        }
        m_case->SetCFID(Cl().Add(set));
    }

    std::vector<CPlacedBlock> m_placed;
};

} // namespace

TEST_F(FormulaPagesTest, TheFormulaFormOfEachMethodAndPageTypeAndItsLengthSymbol)
{
    struct Row
    {
        int kind, ponding, page;
        const char16_t* form;
        const char16_t* symbol;
        const char16_t* power;
    };
    const Row rows[] = {
        {1, 3, 0, u"FelleFill.gfm", u"l・cos α", u"2"},
        {1, 2, 1, u"PrFelleKijun.gfm", u"l・cos α", u"2"},
        {1, 4, 2, u"PFelleKijun.gfm", u"d・cosα", u""},
        {1, 5, 3, u"ChkFelleTansui.gfm", u"d・cosα", u""},
        {1, 1, 4, u"CFai0FelleTansui.gfm", u"l", u""},
        {1, 0, 5, u"BasFelleKijun.gfm", u"l", u""},
        // A ponding method outside 0-5 has no form of its own pages.
        {1, 6, 0, u"", u"l", u""},
        {7, 0, 4, u"", u"l", u""},
        // The road-earthwork method shares the modified method's
        // deterrent-force form, the land-improvement method the plain
        // method's C-φ form.
        {8, 0, 1, u"PrFelleRevise.gfm", u"l", u""},
        {9, 0, 4, u"CFai0Felle.gfm", u"l", u""},
        {4, 0, 4, u"CFai0KaniBishop.gfm", u"l", u""},
        {3, 0, 5, u"BasFelleCorrRA.gfm", u"l", u""},
        // The length symbol follows the ponding method whatever the method.
        {0, 2, 0, u"FelleNo.gfm", u"l・cos α", u"2"},
        {10, 0, 5, u"BasTakuchi.gfm", u"l", u""},
        {11, 0, 5, u"BasTakuchiUB.gfm", u"l", u""},
        {10, 0, 0, u"", u"l", u""},
        {0, 0, 6, u"", u"l", u""},
        {12, 0, 5, u"", u"l", u""},
    };
    CPrnStable report;
    report.SetView(&m_view);
    report.SetCase(m_case);
    for (const Row& r : rows) {
        EXPECT_EQ(report.GetSikiForm(r.kind, r.ponding, r.page).ToQString(), QString::fromUtf16(r.form))
            << r.kind << " " << r.ponding << " " << r.page;
        EXPECT_EQ(m_doc->GetPrnValues().GetAt(101).ToQString(), QString::fromUtf16(r.symbol)) << r.ponding;
        EXPECT_EQ(m_doc->GetPrnValues().GetAt(102).ToQString(), QString::fromUtf16(r.power)) << r.ponding;
    }
    // A set found in the seismic state takes the seismic C-φ forms.
    arn::SCF seismic;
    seismic.m_nQuake = 2;
    m_case->SetCFID(Cl().Add(seismic));
    EXPECT_EQ(report.GetSikiForm(2, 0, 4).ToQString(), QStringLiteral("CFai1FelleRevise.gfm"));
    EXPECT_EQ(report.GetSikiForm(4, 0, 4).ToQString(), QString());
    EXPECT_EQ(report.GetSikiForm(9, 0, 4).ToQString(), QStringLiteral("CFai1FelleNorin.gfm"));
    m_case->SetCFID(-1);
    report.SetView(nullptr);

    // Every form a formula page asks for is among the program's forms.
    const QString folder = QFileInfo(report.GetPrnFilePath(CString(u"x")).ToQString()).path();
    for (int kind = 0; kind <= 11; ++kind)
        for (int ponding = 0; ponding <= 5; ++ponding)
            for (int page = 0; page <= 5; ++page) {
                const QString name = report.GetSikiForm(kind, ponding, page).ToQString();
                if (!name.isEmpty()) {
                    EXPECT_TRUE(QFileInfo::exists(QDir(folder).filePath(name))) << name.toStdString();
                }
            }
}

TEST_F(FormulaPagesTest, TheFormulaPagePlacesTheBlocksOfTheMethodAndState)
{
    struct Row
    {
        const char* what;
        int kind;
        int quake;
        int ponding;
        QStringList blocks;
    };
    const QString h = QStringLiteral("CFaiReport.gfm:15");
    const QString cap = QStringLiteral("CFaiDec.gfm:2");
    const QString gap2 = QStringLiteral("Gyokan.gfm:2");
    const QString gap1 = QStringLiteral("Gyokan.gfm:1");
    const QString page = QStringLiteral("CaseMemoT.gfm:0");
    const Row rows[] = {
        // Seismic only: the seismic formula alone, no caption.
        {"Fellenius seismic only", 0, 2, 0, {h, "BasFelleNo.gfm:1", gap2, "BasFelleNo.gfm:5", "SetumeiT.gfm:9", gap1}},
        {"Fellenius normal only", 0, 0, 0, {h, "BasFelleNo.gfm:0", gap2, "BasFelleNo.gfm:4", gap1}},
        {"Fellenius both", 0, 1, 0,
            {h, cap, "BasFelleNo.gfm:0", cap, "BasFelleNo.gfm:1", gap2, "BasFelleNo.gfm:5", "SetumeiT.gfm:5", gap1}},
        // Bishop computes both states even when only the seismic one is
        // asked for.
        {"Bishop seismic only", 4, 2, 0,
            {h, cap, "BasKaniBishop.gfm:0", cap, "BasKaniBishop.gfm:1", gap2, "BasKaniBishop.gfm:5", "SetumeiT.gfm:6",
                gap1}},
        // The R/a correction's own symbols of the seismic state.
        {"R/a seismic only", 3, 2, 0, {h, "BasFelleCorrRA.gfm:1", gap2, "BasFelleCorrRA.gfm:14", gap1}},
        // Ponding with seismic: the water's page always follows.
        // The page does not hold the ponding formulas below nothing: it
        // opens a page of its own.
        {"ponding both", 1, 1, 0,
            {page, h, cap, "BasFelleKijun.gfm:0", cap, "BasFelleKijun.gfm:1", gap2, "BasFelleKijun.gfm:5", page,
                "BasFelleKijun.gfm:7", gap1}},
        // SHIN-Janbu single slip: blocks 4 and 5, the crack terms.
        {"SHIN-Janbu single slip", 6, 1, 0,
            {h, cap, "BasShinJanbu.gfm:4", cap, "BasShinJanbu.gfm:5", gap2, "BasShinJanbu.gfm:11", "BasShinJanbu.gfm:9",
                gap1}},
    };
    for (const Row& r : rows) {
        m_case->m_nCalcType = r.kind;
        m_case->m_nTansuiMethod = r.ponding;
        m_case->m_nSlipType = 2;
        m_case->SetQuake(r.quake);
        // Without loads on the slip, no legend follows.
        const QStringList blocks = Lay(&CPrnStable::PrintFsSiki);
        EXPECT_EQ(blocks, r.blocks) << r.what << "\n" << blocks.join(u' ').toStdString();
    }
}

TEST_F(FormulaPagesTest, AnEmbeddedReportWithoutPorePressureTakesTheFormulasWithoutIt)
{
    m_case->SetQuake(1);
    m_case->SetEnableU(false);
    const QStringList blocks = Lay(&CPrnStable::PrintFsSiki, [](CPrnStable& r) { r.SetTansuiFlag(2); });
    EXPECT_TRUE(blocks.contains(QStringLiteral("BasFelleNo.gfm:2")));
    EXPECT_TRUE(blocks.contains(QStringLiteral("BasFelleNo.gfm:3")));
    EXPECT_FALSE(blocks.contains(QStringLiteral("BasFelleNo.gfm:0")));
    // The captions name the states above their formulas.
    EXPECT_EQ(SlotOf(QStringLiteral("CFaiDec.gfm:2"), 0), QStringLiteral("＜常時＞"));
}

TEST_F(FormulaPagesTest, TheConditionsWeighTheOneStratumAgainstTheReferenceWeight)
{
    ASSERT_EQ(Cl().CreateTisoPoly(-1), 1);
    ASSERT_NO_FATAL_FAILURE(SlipBelowTerrain());
    arn::CStratumProp* soil = Cl().GetStratumProp(0);
    ASSERT_NE(soil, nullptr);
    m_case->SetQuake(0);
    for (auto [gamma, block] :
        {std::pair {18.0, "CFaiReport.gfm:1"}, {18.5, "CFaiReport.gfm:2"}, {17.0, "CFaiReport.gfm:3"}}) {
        soil->m_gammaT = gamma;
        const QStringList blocks = Lay(&CPrnStable::PrintCalcJouken);
        ASSERT_GE(blocks.size(), 4);
        // Title line, the opening with the method's sentence, the weight.
        EXPECT_EQ(blocks.mid(2, 3), (QStringList {"CFaiReport.gfm:0", block, "InpTisou.gfm:8"})) << gamma;
        EXPECT_EQ(SlotOf(QStringLiteral("CFaiReport.gfm:0"), 7), QStringLiteral("Fellenius法を用いる。"));
        EXPECT_EQ(SlotOf(QString::fromLatin1(block), 3), QStringLiteral("18.0"));
    }
    // The stratum's strength, once: the known-strength table after the lead.
    const QStringList blocks = Lay(&CPrnStable::PrintCalcJouken);
    const qsizetype lead = blocks.indexOf(QStringLiteral("CFaiReport.gfm:12"));
    ASSERT_GE(lead, 0);
    EXPECT_EQ(blocks.mid(lead + 2, 3), (QStringList {"CFaiKnown.gfm:0", "CFaiKnown.gfm:1", "CFaiKnown.gfm:2"}));
}

TEST_F(FormulaPagesTest, ThePlannedSafetyFactorsFollowTheStatesThatHaveThem)
{
    struct Row
    {
        int quake;
        double normal, seismic;
        int reference;
        QStringList tail;
    };
    const Row rows[] = {
        {0, 1.2, -9e32, 0, {"CFaiReport2.gfm:6", "CFaiReport2.gfm:11"}},
        {1, 1.2, 1.0, 0, {"CFaiReport2.gfm:6", "CFaiReport2.gfm:13"}},
        // Only the seismic factor is given.
        {1, -9e32, 1.0, 0, {"CFaiReport2.gfm:6", "CFaiReport2.gfm:12"}},
        {1, -9e32, 1.0, 2, {"CFaiReport2.gfm:6", "CFaiReport2.gfm:7", "CFaiReport2_B.gfm:2", "CFaiReport2.gfm:9"}},
        {2, 1.2, 1.0, 0, {"CFaiReport2.gfm:6", "CFaiReport2.gfm:12"}},
        // No planned factor: no page.
        {0, -9e32, 1.0, 0, {}},
    };
    for (const Row& r : rows) {
        m_case->SetQuake(r.quake);
        m_case->m_PFs = {r.normal, r.seismic};
        arn::CCase::SetBunkenPFs(r.reference);
        QStringList blocks = Lay(&CPrnStable::PrintCFaiReportFs);
        blocks.removeAll(QStringLiteral("CaseMemoT.gfm:0"));
        EXPECT_EQ(blocks, r.tail) << r.quake << " " << r.reference;
    }
}

TEST_F(FormulaPagesTest, TheBackCalculationCasesGiveTheirAssumedSafetyFactors)
{
    m_case->SetQuake(0);
    m_case->m_PFs[0] = 1.2;
    arn::CCase::SetBunkenPFs(0);
    // A slip that takes back-calculated strengths before any back-calculation
    // was made: no assumed-factor heading over nothing, the planned factor
    // as for a case of the strata's strengths.
    ASSERT_NO_FATAL_FAILURE(BackCalculated({}));
    m_case->SetCFID(-1);
    EXPECT_EQ(Without(Lay(&CPrnStable::PrintCFaiReportFs), QStringLiteral("CaseMemoT.gfm")),
        (QStringList {"CFaiReport2.gfm:6", "CFaiReport2.gfm:11"}));
    // One case that is not open: its assumed factor stays blank.
    ASSERT_NO_FATAL_FAILURE(BackCalculated({CString(u"閉じたケース")}));
    QStringList blocks = Lay(&CPrnStable::PrintCFaiReportFs);
    EXPECT_EQ(Without(blocks, QStringLiteral("CaseMemoT.gfm")),
        (QStringList {
            "CFaiReport2.gfm:0", "CFaiReport2.gfm:3", "Gyokan.gfm:1", "CFaiReport2.gfm:5", "CFaiReport2.gfm:11"}));
    EXPECT_EQ(SlotOf(QStringLiteral("CFaiReport2.gfm:3"), 8).trimmed(), QString());
    // The open case itself: its own assumed factor, 0.98 as set below.
    m_case->m_assumedFs = 0.98;
    Cl().GetCF(m_case->GetCFID())->m_cases.assign(1, m_case->GetCaseName());
    Lay(&CPrnStable::PrintCFaiReportFs);
    EXPECT_TRUE(SlotOf(QStringLiteral("CFaiReport2.gfm:3"), 8).startsWith(QStringLiteral("0.98")))
        << SlotOf(QStringLiteral("CFaiReport2.gfm:3"), 8).toStdString();

    // Two cases: the table with each case's relation, inside the part.
    ASSERT_NO_FATAL_FAILURE(BackCalculated({CString(u"ケースB"), CString(u"ケースC")}));
    blocks = Without(Lay(&CPrnStable::PrintCFaiReportFs), QStringLiteral("CaseMemoT.gfm"));
    EXPECT_EQ(blocks.mid(0, 6),
        (QStringList {"CFaiReport2.gfm:0", "CFaiReport3.gfm:0", "CFaiReportCase.gfm:3", "CFaiReportCase.gfm:4",
            "CFaiReportCase.gfm:4", "CFaiReportCase.gfm:5"}));
    EXPECT_EQ(SlotOf(QStringLiteral("CFaiReportCase.gfm:4"), 14), QStringLiteral(" Fs＞"));
    EXPECT_EQ(SlotOf(QStringLiteral("CFaiReportCase.gfm:4"), 13), QStringLiteral("ケースB"));
}

TEST_F(FormulaPagesTest, SeveralStrataAreListedInATableWithWatersWeight)
{
    ASSERT_NO_FATAL_FAILURE(TwoStrata());
    m_case->SetQuake(0);
    const QStringList blocks = Lay(&CPrnStable::PrintCalcJouken);
    const qsizetype at = blocks.indexOf(QStringLiteral("CFaiReport.gfm:0"));
    ASSERT_GE(at, 0);
    EXPECT_EQ(blocks.mid(at, 8),
        (QStringList {"CFaiReport.gfm:0", "CFaiReport.gfm:4", "InpTisou.gfm:3", "InpTisou.gfm:4", "InpTisou.gfm:4",
            "InpTisou.gfm:5", "InpTisou.gfm:6", "Gyokan.gfm:1"}));
}

TEST_F(FormulaPagesTest, OneBackCalculationCaseWithCGivenComparesCWithTheSlopesHeight)
{
    m_case->SetQuake(0);
    ASSERT_NO_FATAL_FAILURE(SlipBelowTerrain());
    ASSERT_NO_FATAL_FAILURE(BackCalculated({m_case->GetCaseName()}));
    arn::SCF* set = Cl().GetCF(m_case->GetCFID());
    set->m_bCInput = 1;
    arn::CSliceList list;
    list.SetSliceArray(Cl(), *m_case);
    double h = list.GetH(arn::CConditionList::GetHMax());
    if (!arn::CUnitFilter::IsEnableSIUnit())
        h /= 10;
    ASSERT_GT(h, 0);
    const QString table
        = arn::CUnitFilter::IsEnableSIUnit() ? QStringLiteral("CFaiReport.gfm:7") : QStringLiteral("CFaiReport.gfm:6");
    // Within half a unit: C was taken from the height, with its table.
    set->m_c = h + 0.4;
    QStringList blocks = Lay(&CPrnStable::PrintCalcJouken);
    qsizetype at = blocks.indexOf(QStringLiteral("CFaiReport.gfm:5"));
    ASSERT_GE(at, 0) << blocks.join(u' ').toStdString();
    EXPECT_EQ(blocks.mid(at, 3), (QStringList {"CFaiReport.gfm:5", table, "Gyokan.gfm:2"}));
    // Further off: the given C is printed.
    set->m_c = h + 0.6;
    blocks = Lay(&CPrnStable::PrintCalcJouken);
    EXPECT_FALSE(blocks.contains(QStringLiteral("CFaiReport.gfm:5")));
    at = blocks.indexOf(QStringLiteral("CFaiReport.gfm:11"));
    ASSERT_GE(at, 0);
    CString c;
    CPrnARN::FormatRoundValue(h + 0.6, 8, 3, c, true);
    EXPECT_EQ(SlotOf(QStringLiteral("CFaiReport.gfm:11"), 4), c.ToQString());
    // φ given.
    set->m_bCInput = 0;
    EXPECT_TRUE(Lay(&CPrnStable::PrintCalcJouken).contains(QStringLiteral("CFaiReport.gfm:8")));
}

TEST_F(FormulaPagesTest, TheResidentialLandPageFollowsTheSeismicSetting)
{
    m_case->m_nCalcType = 10;
    arn::CTakuchiData data;
    // Without a result nothing prints.
    EXPECT_EQ(Lay(&CPrnStable::PrintFsSikiTakuchi, [&](CPrnStable& r) { r.m_pTakuchiData = &data; }), QStringList());
    data.m_XO = 25;
    data.m_YO = 20;
    data.m_Kh = 0.15;
    data.Keisan(Cl(), *m_case);
    ASSERT_NE(data.GetActiveRes(-1), nullptr);
    const QString f = QStringLiteral("BasTakuchi.gfm:");
    struct Row
    {
        int quake;
        QStringList blocks;
    };
    const Row rows[] = {
        {0, {"CFaiReport.gfm:15", f + "5", f + "10", f + "7", f + "2", "Gyokan.gfm:1"}},
        {1,
            {"CFaiReport.gfm:15", f + "3", f + "5", "Gyokan.gfm:2", f + "3", f + "4", f + "0", f + "8", f + "1",
                "Gyokan.gfm:1"}},
        {2, {"CFaiReport.gfm:15", f + "4", f + "0", f + "6", f + "1", "Gyokan.gfm:1"}},
    };
    for (const Row& r : rows) {
        m_case->SetQuake(r.quake);
        const QStringList blocks
            = Without(Lay(&CPrnStable::PrintFsSikiTakuchi, [&](CPrnStable& rep) { rep.m_pTakuchiData = &data; }),
                QStringLiteral("CaseMemoT.gfm"));
        EXPECT_EQ(blocks, r.blocks) << r.quake << " " << blocks.join(u' ').toStdString();
        // Both states under their captions.
        if (r.quake == 1) {
            EXPECT_EQ(SlotOf(f + "3", 0), QStringLiteral("＜常時＞"));
        }
    }
}

// The seismic formula of the residential land states what the calculation
// computes: the seismic force's share Kh W sinα leaves the normal force of
// the resistance S and of the moment N'; the normal formula has none.
TEST_F(FormulaPagesTest, TheResidentialLandSeismicFormulaTakesKhWSinAlphaFromTheNormalForce)
{
    arn::CTakuchiData data;
    data.m_XO = 25;
    data.m_YO = 20;
    data.m_Kh = 0.15;
    struct Formula
    {
        int kind;
        const char16_t *normal, *seismic;
    };
    const Formula formulas[] = {
        {10, u"S = C・l + (W・cosα − U・l)・tanφ 、 N' = W・cosα",
            u"S = C・l + (W・cosα − Kh・W・sinα − U・l)・tanφ 、 N' = W・cosα − Kh・W・sinα"},
        {11, u"S = C・l + (W − U・b)・cosα・tanφ 、 N' = W・cosα",
            u"S = C・l + {(W − U・b)・cosα − Kh・W・sinα}・tanφ 、 N' = W・cosα − Kh・W・sinα"},
    };
    for (const Formula& f : formulas) {
        m_case->m_nCalcType = f.kind;
        data.Keisan(Cl(), *m_case);
        ASSERT_NE(data.GetActiveRes(-1), nullptr);
        for (int quake : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << f.kind << " quake " << quake);
            m_case->SetQuake(quake);
            Lay(&CPrnStable::PrintFsSikiTakuchi, [&](CPrnStable& rep) { rep.m_pTakuchiData = &data; });
            QStringList lines;
            for (const CPlacedBlock& b : m_placed)
                for (const CFormItem& item : b.Block().items)
                    if (item.kind == FormItemKind::Text && item.content.text.ToQString().startsWith(u"S = "))
                        lines << b.Block().name.ToQString() + QStringLiteral(": ") + item.content.text.ToQString();
            const QString normal = QString::fromUtf16(f.normal), seismic = QString::fromUtf16(f.seismic);
            // Each formula as its state has it; a normal line only where the
            // normal state is printed.
            for (const QString& line : lines) {
                const QString formula = line.section(QStringLiteral(": "), 1);
                EXPECT_TRUE(formula == seismic || (formula == normal && quake != 2)) << line.toStdString();
            }
            EXPECT_EQ(lines.filter(seismic).isEmpty(), quake == 0) << lines.join(u'\n').toStdString();
            EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^0: "))).size(), quake == 0 ? 0 : 1);
        }
    }
}

TEST_F(FormulaPagesTest, TheRepeatedArcBackCalculationListsTheStrataItSolvesFor)
{
    ASSERT_NO_FATAL_FAILURE(TwoStrata());
    arn::CArcCase* arc = m_doc->GetArcCase();
    ASSERT_NE(arc, nullptr);
    arc->m_bGyaku = 1;
    arc->SetGyaku(0, 0);
    arc->SetGyaku(1, 1);
    arc->GetKey().m_assumedFs = 0.95;
    m_case->m_bRepeat = 1;
    m_case->SetQuake(0);
    const QStringList blocks = Lay(&CPrnStable::PrintCalcJouken);
    const qsizetype at = blocks.indexOf(QStringLiteral("CFaiReport3.gfm:2"));
    ASSERT_GE(at, 0) << blocks.join(u' ').toStdString();
    // The stratum given keeps its strength, the one solved for is marked;
    // no strength list of the slip surface follows.
    EXPECT_EQ(blocks.mid(at, 5),
        (QStringList {
            "CFaiReport3.gfm:2", "CFaiReport3.gfm:3", "CFaiReport3.gfm:4", "CFaiReport3.gfm:5", "Gyokan.gfm:1"}));
    EXPECT_FALSE(blocks.contains(QStringLiteral("CFaiKnown.gfm:0")));
    // The assumed factor is the arc key's, on a page of its own that says
    // it continues the conditions, and the planned factors do not follow.
    const qsizetype fs = blocks.indexOf(QStringLiteral("CFaiReport2.gfm:15"));
    ASSERT_GT(fs, 1);
    EXPECT_EQ(blocks.mid(fs - 2, 2), (QStringList {"CaseMemoT.gfm:0", "CaseMemoT.gfm:6"}));
    EXPECT_EQ(blocks.mid(fs + 1), QStringList());
    EXPECT_TRUE(SlotOf(QStringLiteral("CFaiReport2.gfm:15"), 8).startsWith(QStringLiteral("0.95")));
    arc->m_bGyaku = 0;
}

TEST_F(FormulaPagesTest, ASurchargeOnTheSlipAddsTheLegendOfTheMethodAndState)
{
    ASSERT_NO_FATAL_FAILURE(SlipBelowTerrain());
    auto* load = static_cast<arn::CSpOverLoad*>(Cl().CreateShape(arn::kOverLoad, CString(u"上載荷重")));
    load->Add(10.0, 8.0);
    load->m_x1 = 10;
    load->m_x2 = 20;
    load->m_q1 = load->m_q2 = 10;
    m_case->SetActiveKaju({Cl().GetShapeSize(arn::kOverLoad) - 1});
    struct Row
    {
        int kind, quake;
        QStringList tail;
    };
    // Tschebotarioff's water stands at 3 m.
    m_case->m_tansuiLevels = {3.0};
    m_case->m_nSlipType = 0;
    const Row rows[] = {
        // Every legend follows its formulas on their page, where it fits:
        // both states' legends too, and SHIN-Janbu's initial slip's own.
        {0, 0, {"Gyokan.gfm:2", "LegendOverLoad.gfm:3", "Gyokan.gfm:1"}},
        {2, 1, {"Gyokan.gfm:2", "LegendOverLoad.gfm:4", "Gyokan.gfm:1"}},
        {7, 1, {"Gyokan.gfm:2", "LegendOverLoad.gfm:8", "Gyokan.gfm:1"}},
        {9, 1, {"Gyokan.gfm:2", "LegendOverLoad.gfm:6", "Gyokan.gfm:1"}},
        {7, 0, {"Gyokan.gfm:2", "LegendOverLoad.gfm:7", "Gyokan.gfm:1"}},
        {5, 0, {"Gyokan.gfm:2", "LegendOverLoad.gfm:0", "Gyokan.gfm:1"}},
        {6, 0, {"Gyokan.gfm:2", "LegendOverLoad.gfm:1", "Gyokan.gfm:1"}},
    };
    for (const Row& r : rows) {
        m_case->m_nCalcType = r.kind;
        m_case->SetQuake(r.quake);
        const QStringList blocks = Lay(&CPrnStable::PrintFsSiki);
        EXPECT_EQ(blocks.mid(blocks.size() - 3), r.tail) << r.kind << " " << r.quake;
    }
}
