// The C-φ back-calculation part and the formula sections of the standard
// report, laid on a page composer whose blocks are read back: the case table
// of a set of several cases with its name slots and final judgement, the
// decision page of a set of one case, and the figure pages of the effective
// resistance by the seismic setting.
#include "dialogs/result/CalcResults.h"
#include "framework/ui/print/PrintInfo.h"
#include "outside/arninput/CFSet.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/printlayout/Form.h"
#include "outside/printlayout/InsAll3.h"
#include "outside/printlayout/LayoutPage.h"
#include "report/PrnManager.h"
#include "report/PrnStable.h"
#include "tarvis8/output/KindReportFixture.h"

namespace {

// One laid block: "form:block" and the texts of the slots it shows.
struct CFaiLaidBlock
{
    QString name;
    const CPlacedBlock* placed = nullptr;
    QString Slot(int slot) const { return placed->SlotText(slot).ToQString(); }
};

class StableCFaiSectionsTest : public KindReportFixture
{
protected:
    void SetUp() override
    {
        KindReportFixture::SetUp();
        m_items = CalcPrintItems();
    }
    void TearDown() override
    {
        CalcPrintItems() = m_items;
        KindReportFixture::TearDown();
    }
    // The standard report with only the item on; every block laid, the
    // unknown ones reported in errors.
    std::vector<CFaiLaidBlock> Lay(int item, std::vector<CString>* errors = nullptr)
    {
        CalcPrintItems().fill(0);
        CalcPrintItems()[size_t(item)] = 1;
        m_layout = std::make_unique<CInsAll3>();
        EXPECT_TRUE(m_layout->BeginPrinting());
        CPrintInfo info;
        CPrnManager manager;
        manager.SetDocView(m_doc, &m_view, 0);
        manager.SetInsAll(m_layout.get(), &info);
        manager.SetCase(m_case);
        manager.Print();
        if (errors)
            *errors = m_layout->GetLayoutErrors();
        std::vector<CFaiLaidBlock> blocks;
        for (int n = 1; n <= m_layout->GetPageCount(); ++n)
            for (const CPlacedBlock& b : m_layout->GetPage(n)->m_blocks)
                blocks.push_back({b.form->name.ToQString() + QStringLiteral(":") + b.Block().name.ToQString(), &b});
        manager.SetInsAll(nullptr, nullptr);
        manager.Detach();
        return blocks;
    }
    static QStringList Names(const std::vector<CFaiLaidBlock>& blocks, const QString& form)
    {
        QStringList out;
        for (const CFaiLaidBlock& b : blocks)
            if (b.name.startsWith(form + QStringLiteral(":")))
                out << b.name.mid(form.size() + 1);
        return out;
    }
    // A back-calculation case of the set: a copy of the case under another
    // name, its relation and assumed Fs.
    static arn::CCase SetCase(const arn::CCase& from, const char16_t* name, int relation, double assumed)
    {
        arn::CCase c(from);
        c.SetCaseName(CString(name));
        c.m_nRelation = relation;
        c.m_assumedFs = assumed;
        return c;
    }
    void AddSet(arn::SCF& set)
    {
        set.m_c = 12;
        set.m_phi = 20;
        set.m_nCalcType = 0;
        m_case->SetCFID(Cl().Add(set));
    }

    std::unique_ptr<CInsAll3> m_layout;
    std::array<int, 12> m_items {};
};

} // namespace

TEST_F(StableCFaiSectionsTest, ASetOfSeveralCasesListsThemDecidesAndJudgesEveryCase)
{
    struct Row
    {
        int relation; // of the second case, assumed Fs 100
        int twoCase;
        const char* last; // the final judgement block, "" none
    };
    // Fs ＞ 100 holds for no case (this section cannot be computed
    // either): judged "...OUT", unless every case is decided by equality.
    const Row rows[] = {{0, 0, "12"}, {1, 0, "12"}, {1, 1, ""}};
    for (const Row& r : rows) {
        arn::SCF set;
        // The open case itself, then 20 and 21 Shift-JIS bytes.
        set.AddCase(SetCase(*m_case, u"ケースA", 0, 100));
        set.AddCase(SetCase(*m_case, u"あいうえおかきくけこ", r.relation, 100));
        set.AddCase(SetCase(*m_case, u"あいうえおかきくけこX", 0, 100));
        set.m_bTwoCase = r.twoCase;
        AddSet(set);
        const std::vector<CFaiLaidBlock> blocks = Lay(2);
        EXPECT_EQ(Names(blocks, QStringLiteral("CFaiCase.gfm")),
            (QStringList {QStringLiteral("5"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("1"),
                QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("6")}));
        QStringList numbers, narrow, wide, terrain, relation;
        for (const CFaiLaidBlock& b : blocks)
            if (b.name == QStringLiteral("CFaiCase.gfm:1")) {
                numbers << b.Slot(0);
                narrow << b.Slot(21);
                wide << b.Slot(1);
                terrain << b.Slot(2);
                relation << b.Slot(6);
            }
        EXPECT_EQ(numbers, (QStringList {QStringLiteral("  1"), QStringLiteral("  2"), QStringLiteral("  3")}));
        EXPECT_EQ(narrow, (QStringList {QStringLiteral("ケースA"), QStringLiteral("あいうえおかきくけこ"), QString()}));
        EXPECT_EQ(wide, (QStringList {QString(), QString(), QStringLiteral("あいうえおかきくけこX")}));
        // Only the open case names its shapes.
        EXPECT_EQ(
            terrain, (QStringList {QStringLiteral("地形"), QStringLiteral("情報なし"), QStringLiteral("情報なし")}));
        if (r.twoCase)
            EXPECT_EQ(relation, (QStringList(3, QStringLiteral(" Fs＝"))));
        else
            EXPECT_EQ(relation[1], r.relation ? QStringLiteral(" Fs＞") : QStringLiteral(" Fs≦"));
        // The decided strength of several cases, then a heading per case.
        const QStringList dec = Names(blocks, QStringLiteral("CFaiDec.gfm"));
        ASSERT_GE(dec.size(), 5);
        EXPECT_EQ(dec.mid(0, 2), (QStringList {QStringLiteral("10"), QStringLiteral("0")}));
        EXPECT_EQ(dec.count(QStringLiteral("2")), 3);
        QStringList heads;
        for (const CFaiLaidBlock& b : blocks)
            if (b.name == QStringLiteral("CFaiDec.gfm:2"))
                heads << b.Slot(0);
        EXPECT_EQ(heads.value(1), QStringLiteral("(2) あいうえおかきくけこ"));
        const QStringList judged = Names(blocks, QStringLiteral("FsPrRuBun.gfm"));
        EXPECT_EQ(judged.filter(QRegularExpression(QStringLiteral("^1[12]$"))),
            *r.last ? QStringList {QString::fromLatin1(r.last)} : QStringList());
        EXPECT_TRUE(Names(blocks, QStringLiteral("Picture.gfm")).contains(QStringLiteral("1")));
    }
}

TEST_F(StableCFaiSectionsTest, ASetOfOneCaseGivesTheDecisionPageAndKeepsTheCasesMethod)
{
    arn::SCF set;
    arn::CCase only = SetCase(*m_case, u"ケースA", 0, 1.0);
    // A Bishop case of the set, reported by the Fellenius report.
    only.m_nCalcType = arn::CCase::kBishop;
    only.SetQuake(1);
    set.AddCase(only);
    set.m_bCInput = 1;
    set.m_inputC = 8;
    AddSet(set);
    // The slip surface all of back-calculated strength: strength kind 1.
    auto* face = dynamic_cast<arn::CSpSlideFace*>(m_case->GetActiveShape(arn::kSlideFace, Cl()));
    ASSERT_NE(face, nullptr);
    for (int i = 0; i + 1 < face->GetSize(); ++i)
        face->SetStrengthType(i, 0);
    const std::vector<CFaiLaidBlock> blocks = Lay(2);
    EXPECT_TRUE(Names(blocks, QStringLiteral("CFaiCase.gfm")).isEmpty());
    // The decision page: heading, C given (A "3"), tanφ found (B "4").
    EXPECT_EQ(Names(blocks, QStringLiteral("CFaiDec2.gfm")),
        (QStringList {QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("4")}));
    for (const CFaiLaidBlock& b : blocks)
        if (b.name == QStringLiteral("CFaiDec2.gfm:3")) {
            EXPECT_EQ(b.Slot(11).trimmed(), Fixed(8.0, 3));
        }
    // The decided values of one case, no final judgement.
    const QStringList dec = Names(blocks, QStringLiteral("CFaiDec.gfm"));
    EXPECT_EQ(dec.mid(0, 2), (QStringList {QStringLiteral("11"), QStringLiteral("0")}));
    EXPECT_FALSE(dec.contains(QStringLiteral("2")));
    EXPECT_FALSE(Names(blocks, QStringLiteral("FsPrRuBun.gfm")).contains(QStringLiteral("11")));
    // The set's case keeps its own method and seismic setting.
    const arn::SCF* kept = Cl().GetCF(m_case->GetCFID());
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->GetCase(0)->m_nCalcType, int(arn::CCase::kBishop));
    EXPECT_EQ(kept->GetCase(0)->GetQuake(), 1);
}

TEST_F(StableCFaiSectionsTest, TheResistanceFiguresFollowTheSeismicSetting)
{
    struct Row
    {
        int quake;
        int calcType;
        QStringList pictures;
        QStringList titles;
    };
    const QString title = QStringLiteral("スライス分割図と有効抵抗力図");
    const Row rows[] = {
        {0, 0, {QStringLiteral("2")}, {title}},
        {2, 0, {QStringLiteral("4")}, {title}},
        {1, 0, {QStringLiteral("2"), QStringLiteral("4")},
            {title + QStringLiteral("(常時)"), title + QStringLiteral("(地震時)")}},
        // Bishop prints the normal page only.
        {1, arn::CCase::kBishop, {QStringLiteral("2")}, {title}},
    };
    for (const Row& r : rows) {
        m_case->SetQuake(r.quake);
        m_case->m_nCalcType = r.calcType;
        const std::vector<CFaiLaidBlock> blocks = Lay(4);
        EXPECT_EQ(Names(blocks, QStringLiteral("Picture.gfm")), r.pictures) << r.quake;
        QStringList titles;
        for (const CFaiLaidBlock& b : blocks)
            if (b.name == QStringLiteral("CaseMemoT.gfm:1") && b.Slot(1).startsWith(title))
                titles << b.Slot(1);
        EXPECT_EQ(titles, r.titles) << r.quake;
        // Both states under their captions.
        EXPECT_EQ(Names(blocks, QStringLiteral("PCommon.gfm")).size(), r.quake == 1 && r.calcType == 0 ? 2 : 0);
    }
}

// SHIN-Janbu's single slip, seismic only: after the seismic formula the
// crack block's blocks in their order with page breaks, no surcharge.
TEST_F(StableCFaiSectionsTest, TheSingleSlipOfShinJanbuPlacesItsCrackBlocksInOrder)
{
    m_case->SetQuake(2);
    m_case->m_nCalcType = arn::CCase::kShinJanbu;
    m_case->m_nSlipType = 2;
    m_case->m_PFs = {-9e32, -9e32};
    CPrnStable forms;
    const QString formula = forms.GetSikiForm(arn::CCase::kShinJanbu, 0, 0).ToQString();
    const std::vector<CFaiLaidBlock> blocks = Lay(3);
    QStringList order;
    for (const CFaiLaidBlock& b : blocks)
        if (b.name.startsWith(formula + QStringLiteral(":")) || b.name.startsWith(QStringLiteral("ShinJanbu2.gfm:"))
            || b.name == QStringLiteral("CaseMemoT.gfm:0"))
            order << (b.name.startsWith(formula) ? b.name.mid(formula.size() + 1) : b.name);
    // The normal call places its block A only; the seismic one follows.
    ASSERT_GE(order.size(), 3);
    const QStringList tail = order.mid(3);
    EXPECT_EQ(tail.mid(0, 7),
        (QStringList {QStringLiteral("12"), QStringLiteral("CaseMemoT.gfm:0"), QStringLiteral("ShinJanbu2.gfm:3"),
            QStringLiteral("11"), QStringLiteral("14"), QStringLiteral("10"), QStringLiteral("15")}))
        << order.join(u' ').toStdString();
    EXPECT_EQ(tail.value(7), QStringLiteral("CaseMemoT.gfm:0"));
}
