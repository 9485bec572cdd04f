// The whole liquefaction report of the selected point through the frames:
// what the conditions say, which sections follow under which conditions,
// the page rhythm of the point pages, and bad input.
#include "ReportFixture.h"

#include <QDir>
#include <QFile>

#include <map>
#include <set>

using namespace reportfixture;

namespace {

struct Report
{
    CInsAll3 layout;
    explicit Report(Project& pr)
    {
        pr.core.m_PrintInfo = tagPRINTINFO();
        pr.core.m_PrintInfo.bJudge = 1;
        pr.core.SetInsAll(&layout);
        pr.core.Print(&pr.data);
    }
    std::set<QString> Forms() const
    {
        std::set<QString> forms;
        for (const auto& page : PageBlocks(layout))
            for (const QString& b : page)
                forms.insert(b.section(u':', 0, 0));
        return forms;
    }
    // Page (1-based) of the first block of the form and name whose slot holds the text.
    int PageOf(const char* form, const char* block, int slot, const CString& text) const
    {
        for (int i = 1; i <= layout.GetPageCount(); ++i)
            for (const CPlacedBlock& b : layout.GetPage(i)->m_blocks)
                if (b.form->name == CString(form) && b.Block().name == CString(block) && b.SlotText(slot) == text)
                    return i;
        return 0;
    }
    const CPlacedBlock* First(const char* form, const char* block) const
    {
        for (int i = 1; i <= layout.GetPageCount(); ++i)
            for (const CPlacedBlock& b : layout.GetPage(i)->m_blocks)
                if (b.form->name == CString(form) && b.Block().name == CString(block))
                    return &b;
        return nullptr;
    }
};

QString WordReport(Project& pr, const QString& path)
{
    pr.core.m_PrintInfo = tagPRINTINFO();
    pr.core.m_PrintInfo.bJudge = 1;
    EXPECT_EQ(pr.core.PrintWord(&pr.data, CString(path)), 1);
    const QString xml = DocumentXml(path);
    EXPECT_FALSE(xml.contains(QStringLiteral("{{"))) << "a placeholder was left";
    return xml;
}

QStringList WordPages(const QString& xml)
{
    QStringList pages;
    for (const QString& page : xml.split(QStringLiteral("w:type=\"page\"")))
        pages << Paragraphs(page + QStringLiteral("</w:p>")).join(u'\n');
    return pages;
}

int WordPageOf(const QStringList& pages, const QString& text)
{
    for (int i = 0; i < pages.size(); ++i)
        if (pages[i].contains(text))
            return i + 1;
    return 0;
}

// A point typed by hand: twelve layers to 30 m and a design N at every
// metre, the surveyed N left empty. The N-value section lists the design N
// of every row, on paper and in Word, as the FL pages use it.
TEST(Drivers, TheNValueSectionListsTheDesignNOfEveryRow)
{
    Project pr(2);
    pr.Choose({0, 1});
    CPrmAnapack& p = pr.AddPoint(CString(u"地点A"), 1.0, {});
    CPrmSoil& soil = p.SoilInspect();
    soil.RemoveAll();
    for (int k = 1; k <= 12; ++k) {
        tagSOIL* s = soil.AddNew();
        s->depth = 2.5 * k;
        s->gmt = 18;
        s->gmsat = 19;
        s->gmt2d = 9;
        s->soilType = 1;
        s->age = 0;
    }
    soil.CalcH();
    std::vector<std::pair<double, double>> rows; // depth, design N
    for (int i = 0; i < 29; ++i) {
        tagBORING* b = p.BoringInspect().AddNew();
        b->depth = 1.15 + i;
        b->N = 3.25 + i;
        rows.push_back({b->depth, b->N});
    }
    p.UpdatePlan(true);
    pr.core.CalcLiquidAll(&pr.data, true, false);

    Report report(pr);
    std::map<QString, QString> printed; // row number, N
    for (int i = 1; i <= report.layout.GetPageCount(); ++i)
        for (const CPlacedBlock& b : report.layout.GetPage(i)->m_blocks)
            if (b.form->name == CString("LiqSoil.gfm")
                && (b.Block().name == CString("10") || b.Block().name == CString("11")) && !b.SlotText(0).IsEmpty())
                printed[b.SlotText(0).ToQString()] = b.SlotText(2).ToQString();
    ASSERT_EQ(printed.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(printed[QString::number(i + 1)], QStringLiteral("%1").arg(rows[i].second)) << "row " << i + 1;

    // In Word each row's depth is followed by its N.
    QTemporaryDir dir;
    const QStringList text = Paragraphs(WordReport(pr, dir.filePath(QStringLiteral("n.docx"))));
    const qsizetype head = text.indexOf(QStringLiteral("平均N値"));
    ASSERT_GE(head, 0) << text.join(u'|').toStdString();
    for (size_t i = 0; i < rows.size(); ++i) {
        const qsizetype at = text.indexOf(FormatDouble(rows[i].first, 3).ToQString(), head);
        ASSERT_GT(at, head) << "row " << i + 1;
        EXPECT_EQ(text.value(at + 1), QStringLiteral("%1").arg(rows[i].second)) << "row " << i + 1;
    }
}

TEST(Drivers, ConditionsOfTheOlderStandardsInBothSinks)
{
    struct Case
    {
        int type;
        std::initializer_list<int> chosen;
        const char16_t* motion;
        int khgSlot;
        const char16_t* label;
        bool second;
    };
    const Case cases[] = {
        {0, {2}, u"レベル2　(タイプⅠ)", 2, u"(タイプⅠ)", false},
        {0, {2, 3}, u"レベル2　(タイプⅠおよびタイプⅡ)", 2, u"(タイプⅠ)", true},
        {0, {}, u"レベル2　(タイプⅠおよびタイプⅡ)", 2, u"(タイプⅠ)", true},
        {0, {3}, u"レベル2　(タイプⅡ)", 3, u"(タイプⅡ)", false},
        {1, {0}, u"レベル1", 0, u"(レベル1)", false},
        {2, {0, 1}, u"レベル1およびレベル2", 0, u"(レベル1)", true},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        Project pr(c.type);
        pr.Choose(c.chosen);
        CPrmAnapack& p = pr.AddPoint(CString(u"地点A"), 1.0, {{2, 15.0}, {3, 7.25}, {4, 9}});
        const std::string what = std::to_string(c.type) + " " + std::to_string(c.chosen.size());
        Report report(pr);
        EXPECT_TRUE(report.layout.GetLayoutErrors().empty()) << what << report.layout.GetLayoutErrors()[0].ToUtf8();
        const CPlacedBlock* cond = report.First("LiqSoil.gfm", "1");
        ASSERT_NE(cond, nullptr) << what;
        EXPECT_EQ(cond->SlotText(22), CString(u"地点A"));
        EXPECT_EQ(cond->SlotText(24), CString(c.motion)) << what;
        EXPECT_EQ(cond->SlotText(27), FormatDouble(p.Khg(c.khgSlot), 2) + CString(" ")) << what;
        EXPECT_EQ(cond->SlotText(28), CString(c.label)) << what;
        EXPECT_EQ(cond->SlotText(30).IsEmpty(), !c.second) << what;
        // N values as the boring log holds them.
        EXPECT_GT(report.PageOf("LiqSoil.gfm", "10", 2, CString("15")), 0) << what;
        EXPECT_GT(report.PageOf("LiqSoil.gfm", "10", 2, CString("7.25")), 0) << what;

        // The PDF text has the motion's level beside its label; the types
        // may come later in the extracted text.
        QString pdf = PdfText(report.layout, dir.filePath(QStringLiteral("r.pdf")));
        pdf.remove(QRegularExpression(QStringLiteral("\\s")));
        EXPECT_TRUE(pdf.contains(QStringLiteral("設計地震動") + QString::fromUtf16(c.motion).section(u'　', 0, 0)))
            << what;
        EXPECT_TRUE(pdf.contains(QStringLiteral("地点A"))) << what;
        const QStringList text = Paragraphs(WordReport(pr, dir.filePath(QStringLiteral("r.docx"))));
        const QString all = text.join(u'\n');
        EXPECT_TRUE(all.contains(QStringLiteral("地点名　地点A"))) << what;
        EXPECT_TRUE(all.contains(QStringLiteral("設計地震動　") + QString::fromUtf16(c.motion))) << what;
        EXPECT_TRUE(all.contains(QStringLiteral("7.25"))) << what;
    }
}

TEST(Drivers, SectionsFollowTheJudgementAndTheDESwitch)
{
    struct Case
    {
        int type;
        double hw; // 30 m: no row lies below the water, none is judged
        bool de;
        bool lists;
    };
    const Case cases[] = {
        {0, 30.0, true, false}, // Road lays its DE whatever was judged
        {2, 30.0, false, false}, // Water ends after the result table
        {2, 1.0, true, true}, {1, 1.0, false, true}, // Sewer has no DE section
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        Project pr(c.type);
        pr.Choose({c.type == 0 ? 2 : 0});
        pr.AddPoint(CString("P"), c.hw, {{2, 5}, {3, 8}, {4, 10}});
        ASSERT_TRUE(pr.core.m_CoreCommon.m_PrmQuake.IsDECalc());
        Report report(pr);
        const std::set<QString> forms = report.Forms();
        const QString de = c.type == 2 ? QStringLiteral("LiqDE_Water.gfm") : QStringLiteral("LiqDE.gfm");
        EXPECT_EQ(forms.count(de), c.de ? 1u : 0u) << c.type << " " << c.hw;
        EXPECT_EQ(forms.count(QStringLiteral("LiqListFL.gfm")), c.lists ? 1u : 0u) << c.type;
        EXPECT_EQ(
            forms.count(QStringLiteral("LiqCalcAveFL1.gfm")) + forms.count(QStringLiteral("LiqCalcAveFL1_Road.gfm")),
            c.lists ? 1u : 0u)
            << c.type;
        const QString xml = WordReport(pr, dir.filePath(QStringLiteral("f.docx")));
        EXPECT_EQ(Paragraphs(xml).contains(QStringLiteral("土質定数の低減係数 DE")), c.de) << c.type;
    }
}

TEST(Drivers, SoilLayerAndTestPages)
{
    Project pr(1);
    pr.Choose({0});
    CPrmAnapack& p = pr.AddPoint(CString("P"), 1.0, {{2, 5}, {3, 8}});
    p.SoilInspect().RemoveAll();
    for (int i = 1; i <= 80; ++i) {
        tagSOIL* s = p.SoilInspect().AddNew();
        s->depth = 0.25 * i;
        s->gmt = 18;
        s->gmsat = 19;
        s->gmt2d = 9;
        s->soilType = 1;
        s->age = 0;
    }
    p.SoilInspect().CalcH();
    p.test().RemoveAll();
    for (int i = 1; i <= 80; ++i) {
        tagTEST* t = p.test().AddNew();
        t->depth = 0.25 * i;
        t->FC = 10;
        t->D50 = 0.2;
    }
    p.UpdatePlan(true);
    pr.core.CalcLiquidAll(&pr.data, true, false);

    Report report(pr);
    const int first = report.PageOf("LiqSoil.gfm", "5", 0, CString(u"1層"));
    ASSERT_GT(first, 0);
    EXPECT_EQ(report.PageOf("LiqSoil.gfm", "5", 0, CString(u"25層")), first);
    EXPECT_EQ(report.PageOf("LiqSoil.gfm", "5", 0, CString(u"26層")), first + 1);
    EXPECT_EQ(report.PageOf("LiqSoil.gfm", "5", 0, CString(u"70層")), first + 1);
    EXPECT_EQ(report.PageOf("LiqSoil.gfm", "5", 0, CString(u"71層")), first + 2);
    const int test1 = report.PageOf("LiqSoil3.gfm", "6", 0, CString("1"));
    EXPECT_EQ(report.PageOf("LiqSoil3.gfm", "6", 0, CString("30")), test1);
    EXPECT_EQ(report.PageOf("LiqSoil3.gfm", "6", 0, CString("31")), test1 + 1);
    EXPECT_EQ(report.PageOf("LiqSoil3.gfm", "6", 0, CString("76")), test1 + 2);

    QTemporaryDir dir;
    // The grain-size column is headed D50 with its unit on paper as in
    // Word, on every page of the table.
    int testPages = 0;
    for (const QString& page : PdfText(report.layout, dir.filePath(QStringLiteral("s.pdf"))).split(u'\f')) {
        const QStringList lines = page.split(u'\n');
        if (!lines.contains(QStringLiteral("RL試験値")))
            continue;
        ++testPages;
        EXPECT_TRUE(lines.contains(QStringLiteral("D50(mm)"))) << page.toStdString();
        EXPECT_FALSE(lines.contains(QStringLiteral("平均"))) << page.toStdString();
    }
    EXPECT_EQ(testPages, 3);
    const QStringList pages = WordPages(WordReport(pr, dir.filePath(QStringLiteral("s.docx"))));
    const int w1 = WordPageOf(pages, QStringLiteral("1層"));
    EXPECT_EQ(WordPageOf(pages, QStringLiteral("25層")), w1);
    EXPECT_EQ(WordPageOf(pages, QStringLiteral("26層")), w1 + 1);
    EXPECT_EQ(WordPageOf(pages, QStringLiteral("73層")), w1 + 1);
    EXPECT_EQ(WordPageOf(pages, QStringLiteral("74層")), w1 + 2);
}

TEST(Drivers, BadInput)
{
    QTemporaryDir dir;
    for (int type : {0, 1, 2}) {
        // A point without boring rows has no results: dashes and heads only.
        Project pr(type);
        pr.AddPoint(CString("A&B <c>"), 1.0, {});
        Report report(pr);
        EXPECT_TRUE(report.layout.GetLayoutErrors().empty()) << type;
        const QStringList text = Paragraphs(WordReport(pr, dir.filePath(QStringLiteral("b.docx"))));
        EXPECT_TRUE(text.contains(QStringLiteral("地点名　A&B <c>"))) << type;
    }

    // A form that is missing: told, nothing of it laid, the rest laid.
    Project pr(1);
    QDir source(pr.core.GetPrnFolder().ToQString());
    QTemporaryDir forms;
    for (const QString& name : source.entryList(QDir::Files))
        if (name != QStringLiteral("LiqListFL.gfm")) {
            ASSERT_TRUE(QFile::copy(source.filePath(name), forms.filePath(name)));
        }
    pr.Choose({0});
    pr.AddPoint(CString("P"), 1.0, {{2, 5}, {3, 8}});
    pr.core.m_strPrnFolder = CString(forms.path());
    Report report(pr);
    bool told = false;
    for (const CString& e : report.layout.GetLayoutErrors())
        told = told || e.Find(CString("LiqListFL.gfm")) >= 0;
    EXPECT_TRUE(told);
    EXPECT_EQ(report.Forms().count(QStringLiteral("LiqListFL.gfm")), 0u);
    EXPECT_EQ(report.Forms().count(QStringLiteral("LiqCalcAveFL1.gfm")), 1u);
}

// The conditions of a three-level standard read top down as in Word: the
// captions over the columns of kh and the regional factor, each level's
// values, the region with its three factors named, then the surcharge.
TEST(Drivers, ThreeLevelConditionsHeadTheirValues)
{
    Project pr(7);
    pr.Choose({0, 2, 3});
    pr.AddPoint(CString("P"), 1.0, {{2, 5}, {3, 8}});
    Report report(pr);
    QTemporaryDir dir;
    PdfText(report.layout, dir.filePath(QStringLiteral("c.pdf")));
    const QStringList lines = testsupport::PdfLayoutText(dir.filePath(QStringLiteral("c.pdf"))).split(u'\n');
    auto lineOf = [&](const QString& start) {
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].simplified().startsWith(start))
                return i;
        return -1;
    };
    const int captions = lineOf(QStringLiteral("設計水平震度 kh 地域別補正係数"));
    const int level1 = lineOf(QStringLiteral("レベル1 "));
    const int region = lineOf(QStringLiteral("地域区分"));
    const int load = lineOf(QStringLiteral("上載荷重"));
    ASSERT_GE(captions, 0) << lines.join(u'\n').toStdString();
    EXPECT_LT(captions, level1);
    EXPECT_LT(level1, region);
    EXPECT_LT(region, load);
    ASSERT_GE(region, 0);
    const QString factors = lines[region].simplified();
    for (const char16_t* name : {u"Cz = ", u"CⅠz = ", u"CⅡz = "})
        EXPECT_TRUE(factors.contains(QString::fromUtf16(name))) << factors.toStdString();
}

TEST(Drivers, BuildingStandardsPrintTheAccelerationOfTheirEdition)
{
    QTemporaryDir dir;
    for (int type : {3, 9}) {
        Project pr(type);
        pr.Choose({0, 1});
        CPrmAnapack& p = pr.AddPoint(CString(u"地点C"), 1.0, {{2, 15.0}, {3, 7.25}, {4, 9}});
        p.SetbInpAmax(1);
        p.SetAmax(0, 250.0);
        pr.core.CalcLiquidAll(&pr.data, true, false);
        Report report(pr);
        const CPlacedBlock* cond = report.First(type == 9 ? "LiqSoil2_Arch2019.gfm" : "LiqSoil2.gfm", "3");
        ASSERT_NE(cond, nullptr) << type;
        const CString expected(type == 9 ? "2.5" : "250");
        EXPECT_EQ(cond->SlotText(27), expected);
        EXPECT_EQ(cond->SlotText(24), CString(u"レベル1およびレベル2"));
        EXPECT_GT(report.PageOf("LiqSoil2.gfm", "10", 2, CString("7.25")), 0) << type;
        const QString all = Paragraphs(WordReport(pr, dir.filePath(QStringLiteral("a.docx")))).join(u'\n');
        EXPECT_TRUE(all.contains(QStringLiteral("設計水平加速度　") + expected.ToQString())) << type;
        EXPECT_TRUE(all.contains(QStringLiteral("地点名　地点C"))) << type;
        // The paper heads the values with their unit and writes none after
        // them; the Word report gives that unit once, after the values,
        // and heads the shear-stress ratios τd/σ'z as the paper does.
        const QString paper = PdfText(report.layout, dir.filePath(QStringLiteral("a.pdf")));
        const QString unit = type == 9 ? QStringLiteral("(m/s2)") : QStringLiteral("(cm/s2)");
        EXPECT_EQ(paper.count(unit), 1) << paper.toStdString();
        EXPECT_FALSE(paper.contains(QStringLiteral("(cm/s)"))) << type;
        const QString wordUnit = type == 9 ? QStringLiteral("(m/s²)") : QStringLiteral("(cm/s²)");
        EXPECT_TRUE(all.contains(QStringLiteral("(レベル2) ") + wordUnit)) << all.toStdString();
        EXPECT_FALSE(all.contains(QStringLiteral("(cm/s)"))) << type;
        if (type == 9) {
            EXPECT_FALSE(all.contains(QStringLiteral("cm/s")));
        }
        const QStringList paragraphs = all.split(u'\n');
        EXPECT_FALSE(paragraphs.contains(QStringLiteral("L"))) << type;
        EXPECT_TRUE(paragraphs.contains(QStringLiteral("τd/σ'z"))) << type;
        // The τl table has the paper's column order, D50 after τl/σ'z.
        EXPECT_TRUE(all.contains(QStringLiteral("Na\nτl/σ'z\nD50"))) << type;
        // The displacement page names the quantity as the dialog does.
        pr.core.m_CoreCommon.m_PrmQuake.bDcyCalc = 1;
        pr.core.CalcLiquidAll(&pr.data, true, false);
        const QString dcy = Paragraphs(WordReport(pr, dir.filePath(QStringLiteral("b.docx")))).join(u'\n');
        EXPECT_TRUE(dcy.contains(QStringLiteral("γcy 法による水平変位量 Dcy"))) << type;
        EXPECT_FALSE(dcy.contains(QStringLiteral("沈下量"))) << type;
    }
}

// Every block, field and cell a whole report uses is in the shipped forms
// and templates, for every standard built, ground model and level choice.
TEST(Drivers, EveryStandardLaysItsWholeReport)
{
    struct Case
    {
        int type;
        std::vector<std::vector<int>> choices;
    };
    const std::vector<Case> cases = {
        {0, {{2}, {3}, {2, 3}}},
        {1, {{0}, {0, 1}}},
        {2, {{1}, {0, 1}}},
        {5, {{0}, {0, 3}, {0, 2, 3}}},
        {6, {{2, 3}, {0, 2, 3}}},
        {7, {{3}, {0, 2}}},
        {8, {{0}, {2, 3}, {0, 2, 3}}},
        {3, {{0}, {1}, {0, 1}}},
        {4, {{0, 1}}},
        {9, {{0}, {0, 1}}},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        for (const std::vector<int>& chosen : c.choices) {
            for (int model : {0, 1, 2}) {
                const std::string what = "type " + std::to_string(c.type) + " model " + std::to_string(model)
                    + " levels " + std::to_string(chosen.size());
                Project pr(c.type);
                CPrmQuake& q = pr.core.m_CoreCommon.m_PrmQuake;
                for (int& b : q.bQuake)
                    b = 0;
                for (int slot : chosen)
                    q.bQuake[slot] = 1;
                CPrmAnapack& p = pr.AddPoint(CString(u"地点B"), 1.0, {{2, 5}, {3, 8}, {4, 10}, {6, 12}});
                p.SetModel(model);
                p.bInspectSurface() = model == 1;
                p.bTopLoad() = model;
                p.SetTopLoad(10);
                if (model == 1) {
                    tagSOIL* fill = p.PlusSoil().AddNew();
                    fill->depth = 1.0;
                    fill->gmt = 18;
                    fill->soilType = 1;
                    fill->age = 0;
                }
                // The building standards: the settlement, and the Csb
                // correction on one ground model.
                q.bDcyCalc = 1;
                p.SoilInspect().bUseCsb() = model == 2;
                pr.core.CalcLiquidAll(&pr.data, true, false);
                Report report(pr);
                for (const CString& e : report.layout.GetLayoutErrors())
                    ADD_FAILURE() << what << ": " << e.ToUtf8();
                // Under the harbour standard no judgement is made: the
                // title and the sentence that says so.
                if (c.type == 4)
                    EXPECT_EQ(report.layout.GetPageCount(), 2) << what;
                else
                    EXPECT_GT(report.layout.GetPageCount(), 4) << what;
                const QString all = Paragraphs(WordReport(pr, dir.filePath(QStringLiteral("w.docx")))).join(u'\n');
                EXPECT_TRUE(all.contains(QStringLiteral("地点B"))) << what;
            }
        }
    }
}

} // namespace
