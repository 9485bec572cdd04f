// The Word report's input coordinates, loads, strata and strengths and its
// landscape slice summary, read from the blocks the Word server logged and
// from the document LibreOffice prints.
#include "common/TestSupport.h"
#include "dialogs/result/CalcResults.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Shape.h"
#include "outside/arninput/SpBoring.h"
#include "outside/arninput/SpOverLoad.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arninput/StratumProp.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/arncalc/SliceList.h"
#include "outside/word/WordServer.h"
#include "report/PrnManager.h"
#include "report/stable/InputZahyo.h"
#include "tarvis8/frame/ShellFixture.h"
#include "tarvis8/output/KindReportSites.h"
#include "view/ARNwinView.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <vector>

namespace {

// Builds small slopes by hand, lets the report manager write sections of the Word report, and
// compares the names and fields of the logged blocks with values worked out from the geometry. A
// test adds its shapes first and then makes the case, because the case setup looks at the shapes
// and provides the case and document that Bound hands to the manager. After that it calls one or
// more section writers and reads the log. The first test instead prints the whole report and
// follows it through LibreOffice into text, page sizes and an image. The print item selection is
// shared by the process, so it is saved before each test and put back afterwards.
class WordSliceSumTest : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        Start();
        // Kept as a copy, since the tests change the selection through the reference that
        // CalcPrintItems returns.
        m_items = CalcPrintItems();
        ClearCalcResults();
    }
    void TearDown() override
    {
        CalcPrintItems() = m_items;
        ClearCalcResults();
        // The document is null when a test stopped before its case was made. The view is a member
        // of the fixture, so it leaves the document before the base class tears the shell down.
        if (m_doc)
            m_doc->RemoveView(&m_view);
        ShellTest::TearDown();
    }
    // The points are added in the order given. The shape comes back as its base type, so a caller
    // that needs the members of a slip face has to cast it.
    arn::CShape* AddSliceSumShape(
        int kind, const char16_t* name, std::initializer_list<std::pair<double, double>> points)
    {
        arn::CShape* s = Cl().CreateShape(kind, CString(name));
        for (const auto& [x, y] : points)
            s->Add(x, y);
        return s;
    }
    // A case of the shapes made so far: the first terrain, slip face and
    // water level.
    void MakeSliceSumCase()
    {
        // The last argument depends on the water levels that exist at this moment, so a water
        // level added after this call would not be part of the case.
        m_case = NewCase(CString(u"ケースS"), 0, 1, Cl().GetShapeSize(arn::kWaterLevel) > 0 ? 1 : 0);
        ASSERT_NE(m_case, nullptr);
        while (Cl().GetStratumPropSize() < 1)
            Cl().AddNewStratumProp()->m_name = CString(u"盛土");
        // Every stratum present gets the same weight and strength, c 10 and φ 25. A test that
        // wants a stratum of another strength has to add it after this call, or the loop
        // overwrites it.
        for (int i = 0; i < Cl().GetStratumPropSize(); ++i) {
            arn::CStratumProp* soil = Cl().GetStratumProp(i);
            soil->m_gammaT = soil->m_gammaSat = 18;
            soil->m_c = 10;
            soil->m_phi = 25;
        }
        // The newest document is taken for that of the case just made, so no other document may be
        // opened in between. TearDown depends on this pointer to take the view off again.
        m_doc = Docs().back();
        m_doc->AddView(&m_view);
    }
    // Two strata under a stratum line, water, a distributed and a
    // concentrated load, an arbitrary force left of the slip and a boring;
    // normal and seismic states.
    void BuildSliceSumSite()
    {
        AddSliceSumShape(arn::kTerrain, u"地形", {{0, 20}, {20, 20}, {40, 10}, {60, 10}});
        // The slip starts and ends on the terrain, at (12, 20) on the upper level and (44, 10) on
        // the lower one. The distributed load over x 14 to 18 and the concentrated one at x 30
        // therefore lie over it.
        AddSliceSumShape(arn::kSlideFace, u"すべり1", {{12, 20}, {22, 12}, {34, 9}, {44, 10}});
        AddSliceSumShape(arn::kWaterLevel, u"水位", {{0, 14}, {60, 8}});
        AddSliceSumShape(arn::kStratumLine, u"層境", {{0, 13}, {60, 7}});
        auto* dist = static_cast<arn::CSpOverLoad*>(Cl().CreateShape(arn::kOverLoad, CString(u"載荷")));
        dist->m_nKind = arn::CSpOverLoad::kBunpu;
        dist->m_x1 = 14;
        dist->m_x2 = 18;
        dist->m_q1 = dist->m_q2 = 10;
        auto* conc = static_cast<arn::CSpOverLoad*>(Cl().CreateShape(arn::kOverLoad, CString(u"車両")));
        conc->m_nKind = arn::CSpOverLoad::kSyutyu;
        conc->m_x1 = 30;
        conc->m_q1 = 20;
        auto* arbit = static_cast<arn::CSpOverLoad*>(Cl().CreateShape(arn::kOverLoad, CString(u"抑止外")));
        arbit->m_nKind = arn::CSpOverLoad::kArbit;
        arbit->m_bArbitHead = 0;
        // x 5 is left of the slip's first point at x 12, so the tables must mark this force as out
        // of range and its row must name neither slice nor section.
        arbit->m_x1 = 5;
        arbit->m_arbitS[0] = arbit->m_arbitS[1] = 30;
        arbit->m_arbitT[0] = arbit->m_arbitT[1] = 0;
        auto* boring = static_cast<arn::CSpBoring*>(Cl().CreateShape(arn::kBoring, CString(u"B-1")));
        boring->m_x = 30;
        boring->m_collar = 15;
        boring->m_depth = 10;
        boring->m_waterDepth = 3;
        boring->BuildPoints();
        // Comes after all shapes, because it counts the water levels, and before the lines below,
        // because it sets m_case.
        MakeSliceSumCase();
        // 1 asks for the normal and the seismic state together. In the tests below 0 gives a
        // single summary without a state in its title, and 2 the seismic one alone.
        m_case->SetQuake(1);
        m_case->m_Kh = 0.15;
        // The indexes of the three loads in the order they were created above.
        m_case->SetActiveKaju({0, 1, 2});
    }
    // Prepares a manager so that single section writers can be called without PrintWord: document
    // and case are set first, then the Word server is started and the template opened. Returns the
    // same manager, so a call can be chained and the log read from it later.
    CPrnManager& Bound(CPrnManager& manager)
    {
        manager.SetDocView(m_doc, &m_view, 0);
        manager.SetCase(m_case);
        manager.StartWord()->Open(CPrnManager::FindPrnFolder() + CString(u"ARN_REPORT.docx"), TRUE);
        return manager;
    }
    // Keeps one name per log entry in the same order, so an index found in this list also finds
    // the entry's fields in the log. Several tests rely on that.
    static std::vector<CString> SliceSumBlocks(const std::vector<CWordLogEntry>& log)
    {
        std::vector<CString> out;
        for (const CWordLogEntry& e : log)
            out.push_back(e.block);
        return out;
    }
    // The pointers lead into the given log and hold only while it lives and does not grow. The
    // callers therefore write all their sections before they collect entries.
    static std::vector<const CWordLogEntry*> Named(const std::vector<CWordLogEntry>& log, const char16_t* block)
    {
        std::vector<const CWordLogEntry*> out;
        for (const CWordLogEntry& e : log)
            if (e.block == CString(block))
                out.push_back(&e);
        return out;
    }
    static CString Field(const CWordLogEntry& e, const char16_t* name)
    {
        const auto it = e.fields.find(CString(name));
        return it == e.fields.end() ? CString(u"<none>") : it->second;
    }

    CARNwinView m_view;
    arn::CCase* m_case = nullptr;
    CARNwinDoc* m_doc = nullptr;
    std::array<int, 12> m_items {};
};

// The block logged for a page break. A change between landscape and portrait is a section block of
// its own, so a page can also start without this one.
const CString kSliceSumBreak(u"ＳｅｔＲｅｔｕｒｎ");

} // namespace

TEST_F(WordSliceSumTest, TheInputAndSliceSummaryPrintAsLandscapeAndPortraitPages)
{
    BuildSliceSumSite();
    // Items 6 to 8 of the standard report: coordinates, loads and strata on
    // portrait pages, the slice summary on landscape ones.
    CalcPrintItems().fill(0);
    for (int i : {6, 7, 8})
        CalcPrintItems()[size_t(i)] = 1;
    const QString docx = m_dir.filePath(QStringLiteral("スライス.docx"));
    // PrintWord is given only the view and the case here. Its blocks are read with GetLastWordLog,
    // not from a server the test started.
    CPrnManager manager;
    manager.SetDocView(m_doc, &m_view, 0);
    manager.SetCase(m_case);
    // The reports print the case's name at the head of their pages.
    const int keptCaseName = arn::CCase::GetPrintCaseName();
    arn::CCase::SetPrintCaseName(1);
    const int written = manager.PrintWord(CString(docx));
    // Put back before the assertion, so a failed print does not leave the setting changed for the
    // tests that follow.
    arn::CCase::SetPrintCaseName(keptCaseName);
    ASSERT_EQ(written, 1) << m_boxes.LastText().ToUtf8();
    const std::vector<CWordLogEntry>& log = manager.GetLastWordLog();

    // Keeps a copy for viewing when the environment variable names a folder; the checks do not
    // depend on it.
    if (const QByteArray shots = qgetenv("VELKO_SHOT_DIR"); !shots.isEmpty())
        QFile::copy(docx, QString::fromLocal8Bit(shots) + QStringLiteral("/slice-summary.docx"));
    QByteArray output;
    QString error;
    ASSERT_TRUE(testsupport::OfficeToPdf(docx, m_dir.path(), &output, &error)) << error.toStdString();
    // LibreOffice names the PDF after the document's base name, so both paths must differ only in
    // their extension.
    const QString pdf = m_dir.filePath(QStringLiteral("スライス.pdf"));
    ASSERT_TRUE(testsupport::RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}, &output, &error))
        << error.toStdString();
    const QString text = QString::fromUtf8(output);
    // Every x and height of the combined table: terrain, slip face and
    // water level merged by x.
    const auto fixed = [](double v, int item) { return QString::number(v, 'f', arn::CUnitFilter::ValidDigit(item)); };
    // The terrain gives 0, 20, 40 and 60, the slip face 12, 22, 34 and 44, and the water level
    // only 0 and 60 again, which leaves eight different x. Unit code 33 sets the decimals of x and
    // 34 those of heights.
    for (double x : {0, 12, 20, 22, 34, 40, 44, 60})
        EXPECT_TRUE(text.contains(fixed(x, 33))) << x;
    for (double y : {20, 14, 12, 9, 10, 8})
        EXPECT_TRUE(text.contains(fixed(y, 34))) << y;
    for (const char* t : {"スライス集計表 (常時)", "スライス集計表 (地震時)", "範囲外", "合計 (範囲外は除く)", "小計",
             "B-1", "載荷", "車両", "スライス図"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t;

    // The slices are numbered 1 to n over the sections of each summary.
    int expected = 0;
    // The count returns to 0 at each summary's title but not at a section's head, so a number that
    // restarted with a section would fail. EXPECT_EQ evaluates its arguments once, so the
    // increment inside it counts each row once. After the loop the count is that of the last
    // summary.
    for (const CWordLogEntry& e : log) {
        if (e.block == CString(u"ＶＰ＿ＣａｓｅＭｅｍｏＹ＿１"))
            expected = 0;
        if (e.block == CString(u"ＶＰ＿ＳｌｉｃｅＩｎｆｏ＿ＤＡＴＡ＿１")) {
            EXPECT_EQ(Field(e, u"Ｎｏ").ToQString().toInt(), ++expected);
        }
    }
    EXPECT_GT(expected, 20);

    // The summary's pages are landscape, the explanation after the figure
    // portrait again.
    ASSERT_TRUE(testsupport::RunTool(QStringLiteral("pdfinfo"),
        {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("99"), pdf}, &output, &error));
    const QString info = QString::fromUtf8(output);
    // pdfinfo gives one size line per page when asked for a range. A landscape A4 page of 841.89 x
    // 595.28 points yields 841 and 595, and the larger first number marks it as landscape.
    const QRegularExpression sizes(QStringLiteral("Page +(\\d+) size: +(\\d+)\\.\\d* x (\\d+)"));
    std::vector<bool> landscape;
    for (auto it = sizes.globalMatch(info); it.hasNext();) {
        const auto m = it.next();
        landscape.push_back(m.captured(2).toInt() > m.captured(3).toInt());
    }
    // Also guards the calls of front and back below, which need at least one page.
    ASSERT_GE(landscape.size(), 4u);
    EXPECT_FALSE(landscape.front());
    EXPECT_TRUE(std::find(landscape.begin(), landscape.end(), true) != landscape.end());
    EXPECT_FALSE(landscape.back());
    const QStringList pages = text.split(QChar(u'\f'));
    // pdftotext ends each page with a form feed, so the split leaves an empty piece after the last
    // page. Index p stands for the same page in both lists, page p + 1 of the PDF.
    for (int p = 0; p < int(landscape.size()) && p < pages.size(); ++p)
        if (pages[p].contains(QStringLiteral("スライス集計表 ("))) {
            EXPECT_TRUE(landscape[size_t(p)]) << p + 1;
        }

    // The figure's page opens as the paper's does, with its number, the
    // case-name line (once: the page's header gives it) and the title, and
    // frames the figure: a line down its side longer than anything the
    // section draws (80 mm of the picture's 95).
    const auto figure = std::find_if(pages.begin(), pages.end(), [](const QString& page) {
        return page.contains(QStringLiteral("スライス図")) && !page.contains(QStringLiteral("スライス集計表"));
    });
    ASSERT_NE(figure, pages.end());
    const QRegularExpression space(QStringLiteral("\\s"));
    // The iterator distance counts from 0 and the printed page number from 1. With page numbers
    // switched off nothing is expected before the case name.
    const QString figureNumber
        = arn::CCase::GetPrintPageNum() > 0 ? QString::number(figure - pages.begin() + 1) : QString();
    // White space is removed on both sides, because the text extraction may space the words
    // differently from the report. As the title must follow the case name directly, a second
    // case-name line between them would fail.
    EXPECT_TRUE(QString(*figure).remove(space).startsWith(
        figureNumber + QString(m_case->GetCaseName().ToQString()).remove(space) + QStringLiteral("スライス図")))
        << figure->toStdString();
    QString why;
    const QImage page = testsupport::RenderPdfPage(pdf, int(figure - pages.begin()) + 1, 40, &why);
    ASSERT_FALSE(page.isNull()) << why.toStdString();
    // The page is rendered at 40 dots per inch, so 80 mm are 80 * 40 / 25.4, or 125 pixels in
    // whole numbers. A result of 0 or more means that a vertical line of that length was found.
    EXPECT_GE(testsupport::FirstLineCentre(page, Qt::Vertical, 80 * 40 * 10 / 254), 0);
}

TEST_F(WordSliceSumTest, TheInputPagesCarryThePrintedPagesTitles)
{
    BuildSliceSumSite();
    // The strata as regions under the terrain.
    ASSERT_GT(Cl().CreateTisoPoly(-1), 0);
    CPrnManager manager;
    Bound(manager);
    manager.WordInpZahyo();
    // This break is written by the test, between the two sections. The title of the loads is
    // therefore left out of the check for a break below.
    manager.WordSetReturn();
    manager.WordInpKajuTiso();
    const std::vector<CWordLogEntry>& log = manager.GetWord()->GetLog();
    // Each title in order; the coordinates, the stratum lines and the
    // borings open their pages with theirs.
    QStringList titles;
    // The title at index 0 opens the log and needs no break before it. Comparing the whole list
    // afterwards also catches a title that is missing, repeated or out of order.
    for (size_t i = 0; i < log.size(); ++i) {
        if (log[i].block != CString(u"ＶＰ＿ＣａｓｅＭｅｍｏＴ＿１"))
            continue;
        const QString title = Field(log[i], u"Ｔｉｔｌｅ").ToQString();
        titles << title;
        if (title != QStringLiteral("荷重の入力情報") && title != QStringLiteral("地層の情報")) {
            EXPECT_TRUE(i == 0 || log[i - 1].block == kSliceSumBreak) << title.toStdString();
        }
    }
    EXPECT_EQ(titles,
        (QStringList {"座標の入力情報", "地層線の情報", "ボーリングの入力情報", "荷重の入力情報", "地層の情報"}));
}

TEST_F(WordSliceSumTest, ForcesOutsideTheSlipAreOutOfRangeAndTheTotalComesOnce)
{
    BuildSliceSumSite();
    CPrnManager manager;
    Bound(manager).WordInpKajuTiso();
    const std::vector<CWordLogEntry>& log = manager.GetWord()->GetLog();
    const std::vector<CString> blocks = SliceSumBlocks(log);
    const CString head(u"ＶＰ＿ＩｎｐＫａｊｙｕ＿ＡＲＢＩＴ＿ＨＥＡＤ"),
        data(u"ＶＰ＿ＩｎｐＫａｊｙｕ＿ＡＲＢＩＴ＿ＤＡＴＡ"), foot(u"ＶＰ＿ＩｎｐＫａｊｙｕ＿ＡＲＢＩＴ＿ＦＯＯＴ");
    // Normal, then seismic: head, the force, the total, foot.
    int tables = 0;
    // The force and the total use the same data block and are told apart by their place after the
    // head: the force at i + 1, the total at i + 2. A second total or a missing foot would shift
    // the blocks and fail.
    for (size_t i = 0; i < blocks.size(); ++i) {
        if (blocks[i] != head)
            continue;
        ++tables;
        ASSERT_LT(i + 3, blocks.size());
        EXPECT_EQ(Field(log[i], u"Ｍｏｄｅ"), CString(tables == 1 ? u"常時" : u"地震時"));
        EXPECT_EQ(blocks[i + 1], data);
        EXPECT_EQ(Field(log[i + 1], u"ＳｌＮｏ"), CString(u"範囲外"));
        EXPECT_EQ(Field(log[i + 1], u"ＡｒＮｏ"), CString(u"範囲外"));
        EXPECT_EQ(Field(log[i + 1], u"Ｘｐ"), CString(QString::number(5.0, 'f', arn::CUnitFilter::ValidDigit(33))));
        EXPECT_EQ(blocks[i + 2], data);
        EXPECT_EQ(Field(log[i + 2], u"Ｎａｍｅ"), CString(u"合計 (範囲外は除く)"));
        EXPECT_EQ(blocks[i + 3], foot);
    }
    // Also catches the case where no head was found and the loop checked nothing.
    EXPECT_EQ(tables, 2);
    // The other tables of the site: distributed and concentrated in both
    // states, the concentrated table closed by its foot.
    EXPECT_EQ(std::count(blocks.begin(), blocks.end(), CString(u"ＶＰ＿ＩｎｐＫａｊｙｕ＿ＤＩＳＴ＿ＨＥＡＤ")), 2);
    EXPECT_EQ(std::count(blocks.begin(), blocks.end(), CString(u"ＶＰ＿ＩｎｐＫａｊｙｕ＿ＣＯＮＣ＿ＦＯＯＴ")), 2);
}

TEST_F(WordSliceSumTest, AnOverhangingTerrainGivesEachShapeItsTable)
{
    // Two points share x 20, at heights 20 and 15, so one table merged by x could not give a
    // single height there.
    AddSliceSumShape(arn::kTerrain, u"地形", {{0, 20}, {20, 20}, {20, 15}, {40, 10}, {60, 10}});
    auto* slip = static_cast<arn::CSpSlideFace*>(AddSliceSumShape(
        arn::kSlideFace, u"すべり1", {{10, 20}, {15, 15}, {20, 12}, {25, 11}, {30, 10.5}, {35, 10.2}, {40, 10}}));
    MakeSliceSumCase();
    // The column split expected below holds only if the slip face kept all seven points.
    ASSERT_EQ(slip->GetSize(), 7);
    CPrnManager manager;
    Bound(manager).WordInpZahyo();
    const std::vector<CWordLogEntry>& log = manager.GetWord()->GetLog();
    const std::vector<CString> blocks = SliceSumBlocks(log);
    // The terrain's five points in one column, then the slip face: two
    // columns of four rows, points 1-4 left and 5-7 right.
    EXPECT_EQ(Named(log, u"ＶＰ＿ＩｄｖＺａｈｙｏ＿１＿ＤＡＴＡ").size(), 5u);
    const auto head = std::find(blocks.begin(), blocks.end(), CString(u"ＶＰ＿ＩｄｖＳｕｂｅｒｉ＿４＿ＨＥＡＤ"));
    ASSERT_NE(head, blocks.end());
    EXPECT_EQ(Field(log[size_t(head - blocks.begin())], u"Ｓｈａｐｅ"), CString(u"すべり1"));
    const auto rows = Named(log, u"ＶＰ＿ＩｄｖＳｕｂｅｒｉ＿２＿ＤＡＴＡ");
    ASSERT_EQ(rows.size(), 4u);
    // Seven points take four rows, numbered down the left column and on down the right. Row 0
    // pairs point 1 with point 5, (30, 10.5), whose height is checked below, and the last row has
    // no right half.
    const char16_t* const left[4] = {u"1", u"2", u"3", u"4"};
    const char16_t* const right[4] = {u"5", u"6", u"7", u""};
    for (size_t r = 0; r < 4; ++r) {
        EXPECT_EQ(Field(*rows[r], u"Ｎｏ１"), CString(left[r])) << r;
        EXPECT_EQ(Field(*rows[r], u"Ｎｏ２"), CString(right[r])) << r;
    }
    EXPECT_EQ(Field(*rows[3], u"Ｘ２"), CString());
    // y takes the digits of x in this table.
    EXPECT_EQ(Field(*rows[0], u"Ｙ２"), CString(QString::number(10.5, 'f', arn::CUnitFilter::ValidDigit(33))));
    // No stratum line, no boring: no page break after the coordinates.
    EXPECT_EQ(std::count(blocks.begin(), blocks.end(), kSliceSumBreak), 0);
}

TEST_F(WordSliceSumTest, StratumLinesGoThreeSideBySideWithTheirNamesWhole)
{
    AddSliceSumShape(arn::kTerrain, u"地形", {{0, 20}, {20, 20}, {40, 10}, {60, 10}});
    AddSliceSumShape(arn::kSlideFace, u"すべり1", {{12, 20}, {22, 12}, {34, 9}, {44, 10}});
    // Three names hold characters with a meaning in XML. The log must give them as entered,
    // neither escaped nor cut.
    const char16_t* const names[4] = {u"A&B", u"C<D", u"E'F", u"粘土"};
    // Each line runs 1 m below the one before it, so they do not cross. Three points per line give
    // three data rows per table.
    for (int i = 0; i < 4; ++i)
        AddSliceSumShape(arn::kStratumLine, names[i], {{0, 15.0 - i}, {30, 12.0 - i}, {60, 8.0 - i}});
    // A boring without any level still gives its row.
    auto* boring = static_cast<arn::CSpBoring*>(Cl().CreateShape(arn::kBoring, CString(u"B-2")));
    boring->m_x = 30;
    boring->m_collar = 15;
    MakeSliceSumCase();
    CPrnManager manager;
    Bound(manager).WordInpZahyo();
    const std::vector<CWordLogEntry>& log = manager.GetWord()->GetLog();
    const std::vector<CString> blocks = SliceSumBlocks(log);
    const auto title = std::find(blocks.begin(), blocks.end(), CString(u"ＶＰ＿ＩｎｐＴｉｓＬｉｎｅ＿９"));
    ASSERT_NE(title, blocks.end());
    // A page of their own under the printed page's title.
    EXPECT_EQ(*(title - 2), kSliceSumBreak);
    EXPECT_EQ(*(title - 1), CString(u"ＶＰ＿ＣａｓｅＭｅｍｏＴ＿１"));
    // The first three lines share one table of a head and three rows; after a spacing the fourth
    // stands alone in a table with blocks of its own. The boring follows on a new page under its
    // own title.
    const std::vector<CString> expected
        = {u"ＶＰ＿ＩｎｐＴｉｓＬｉｎｅ＿９", u"ＶＰ＿ＩｎｐＴｉｓＬｉｎｅ＿ＨＥＡＤ＿６",
            u"ＶＰ＿ＩｎｐＴｉｓＬｉｎｅ＿ＤＡＴＡ＿７", u"ＶＰ＿ＩｎｐＴｉｓＬｉｎｅ＿ＤＡＴＡ＿７",
            u"ＶＰ＿ＩｎｐＴｉｓＬｉｎｅ＿ＤＡＴＡ＿７", u"ＶＰ＿Ｇｙｏｋａｎ＿２",
            u"ＶＰ＿ＩｎｐＴｉｓＬｉｎｅ＿ＨＥＡＤ＿０", u"ＶＰ＿ＩｎｐＴｉｓＬｉｎｅ＿ＤＡＴＡ＿１",
            u"ＶＰ＿ＩｎｐＴｉｓＬｉｎｅ＿ＤＡＴＡ＿１", u"ＶＰ＿ＩｎｐＴｉｓＬｉｎｅ＿ＤＡＴＡ＿１",
            u"ＳｅｔＲｅｔｕｒｎ", u"ＶＰ＿ＣａｓｅＭｅｍｏＴ＿１", u"ＶＰ＿ＩｎｐＢｏｒｉｎｇ＿ＨＥＡＤ",
            u"ＶＰ＿ＩｎｐＢｏｒｉｎｇ＿ＤＡＴＡ１", u"ＶＰ＿ＩｎｐＢｏｒｉｎｇ＿ＦＯＯＴ"};
    EXPECT_EQ(std::vector<CString>(title, blocks.end()), expected);
    // Counted from the title, the shared head is at offset 1, its rows at 2 to 4, the spacing at 5
    // and the single line's head at 6.
    const size_t at = size_t(title - blocks.begin());
    EXPECT_EQ(Field(log[at + 1], u"Ｎａｍｅ１"), CString(u"A&B"));
    EXPECT_EQ(Field(log[at + 1], u"Ｎａｍｅ２"), CString(u"C<D"));
    EXPECT_EQ(Field(log[at + 1], u"Ｎａｍｅ３"), CString(u"E'F"));
    EXPECT_EQ(Field(log[at + 6], u"Ｎａｍｅ１"), CString(u"粘土"));
    // The boring's only data row stands just before the foot that ends the log.
    const CWordLogEntry& row = log[log.size() - 2];
    EXPECT_EQ(Field(row, u"Ｎａｍｅ"), CString(u"B-2"));
    EXPECT_EQ(Field(row, u"ｅｖ"), CString());
    EXPECT_EQ(Field(row, u"Ｐｒｏｐ"), CString());
}

TEST_F(WordSliceSumTest, StraightSectionsShowSlopeAndIntercept)
{
    AddSliceSumShape(arn::kTerrain, u"地形", {{-10, 10}, {30, 10}});
    AddSliceSumShape(arn::kSlideFace, u"すべり1", {{0, 10}, {10, 0}, {20, 10}});
    MakeSliceSumCase();
    CPrnManager manager;
    Bound(manager);
    // Sections are passed counted from 0 and printed counted from 1. One head is written for each
    // leg of the V-shaped slip.
    manager.WordSliceTopHead(0, 0, CString(), nullptr);
    manager.WordSliceTopHead(1, 0, CString(), nullptr);
    const auto heads = Named(manager.GetWord()->GetLog(), u"ＶＰ＿ＳｌｉｃｅＴｏｐ＿１");
    ASSERT_EQ(heads.size(), 2u);
    const auto f = [](double v) { return CString(QString::number(v, 'f', arn::CUnitFilter::ValidDigit(33))); };
    // y = -x + 10 down to the foot, y = x - 10 up again.
    EXPECT_EQ(Field(*heads[0], u"ａ"), f(-1));
    EXPECT_EQ(Field(*heads[0], u"ｂ"), f(10));
    EXPECT_EQ(Field(*heads[1], u"ａ"), f(1));
    EXPECT_EQ(Field(*heads[1], u"ｂ"), f(-10));
    EXPECT_EQ(Field(*heads[0], u"Ｎｏ"), CString(u"1"));
}

TEST_F(WordSliceSumTest, ASectionThroughTwoStrataListsEachPartWithItsOwnStrength)
{
    // The section y = -x + 10 meets the boundary y = 5 at x 5; below it the
    // stiffer stratum (c 20, φ 30).
    AddSliceSumShape(arn::kTerrain, u"地形", {{-10, 10}, {30, 10}});
    AddSliceSumShape(arn::kSlideFace, u"すべり1", {{0, 10}, {10, 0}, {20, 10}});
    MakeSliceSumCase();
    // Must follow MakeSliceSumCase, which would otherwise set this stratum back to c 10 and φ 25.
    StiffStratumBelow(Cl(), 5, -10, 30);
    CPrnManager manager;
    Bound(manager);
    manager.WordSliceTop(0, nullptr);
    const auto rows = Named(manager.GetWord()->GetLog(), u"ＶＰ＿ＳｌｉｃｅＴｏｐ＿ＤＡＴＡ");
    ASSERT_EQ(rows.size(), 2u);
    const auto f
        = [](double v, int code) { return CString(QString::number(v, 'f', arn::CUnitFilter::ValidDigit(code))); };
    // Each row holds the start x and y, the end x and y, φ and c. The section from (0, 10) to (10,
    // 0) is cut at (5, 5), and the second part starts where the first ends.
    const double want[2][6] = {{0, 10, 5, 5, 25, 10}, {5, 5, 10, 0, 30, 20}};
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(Field(*rows[i], u"Ｘｓ"), f(want[i][0], 33)) << i;
        EXPECT_EQ(Field(*rows[i], u"Ｙｓ"), f(want[i][1], 34)) << i;
        EXPECT_EQ(Field(*rows[i], u"Ｘｅ"), f(want[i][2], 33)) << i;
        EXPECT_EQ(Field(*rows[i], u"Ｙｅ"), f(want[i][3], 34)) << i;
        EXPECT_EQ(Field(*rows[i], u"φ"), f(want[i][4], 10)) << i;
        EXPECT_EQ(Field(*rows[i], u"Ｃ"), f(want[i][5], 3)) << i;
    }
    // The summary's slip table: the second section, y = x - 10, comes back
    // up through the boundary at x 15; each later part is marked "〃".
    CPrnManager summary;
    Bound(summary);
    summary.WordKaniReport(0);
    const auto parts = Named(summary.GetWord()->GetLog(), u"ＶＰ＿ＫａｎｉＲｅｐｏｒｔ＿２");
    ASSERT_EQ(parts.size(), 4u);
    const char16_t* const numbers[4] = {u"1", u"〃", u"2", u"〃"};
    // On the way up y = x - 10 reaches height 5 at x 15. The second section thus starts in the
    // stiffer stratum, and its strengths come in the reverse order of the first.
    const double ends[4][6]
        = {{0, 10, 5, 5, 25, 10}, {5, 5, 10, 0, 30, 20}, {10, 0, 15, 5, 30, 20}, {15, 5, 20, 10, 25, 10}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(Field(*parts[i], u"Ｎｏ"), CString(numbers[i])) << i;
        EXPECT_EQ(Field(*parts[i], u"Ｘｓ"), f(ends[i][0], 33)) << i;
        EXPECT_EQ(Field(*parts[i], u"Ｙｓ"), f(ends[i][1], 34)) << i;
        EXPECT_EQ(Field(*parts[i], u"Ｘｅ"), f(ends[i][2], 33)) << i;
        EXPECT_EQ(Field(*parts[i], u"Ｙｅ"), f(ends[i][3], 34)) << i;
        EXPECT_EQ(Field(*parts[i], u"φ"), f(ends[i][4], 10)) << i;
        EXPECT_EQ(Field(*parts[i], u"Ｃ"), f(ends[i][5], 3)) << i;
    }
}

TEST_F(WordSliceSumTest, SummariesByStateAndFormula)
{
    AddSliceSumShape(arn::kTerrain, u"地形", {{0, 20}, {20, 20}, {40, 10}, {60, 10}});
    AddSliceSumShape(arn::kSlideFace, u"すべり1", {{12, 20}, {22, 12}, {34, 9}, {44, 10}});
    MakeSliceSumCase();
    const auto titles = [](const std::vector<CWordLogEntry>& log) {
        std::vector<CString> out;
        for (const CWordLogEntry& e : log)
            if (e.block == CString(u"ＶＰ＿ＣａｓｅＭｅｍｏＹ＿１"))
                out.push_back(Field(e, u"Ｔｉｔｌｅ"));
        return out;
    };
    struct
    {
        int formula, quake;
        std::vector<CString> titles;
        const char16_t* data;
    } const cases[] = {
        {0, 0, {u"スライス集計表"}, u"ＶＰ＿ＳｌｉｃｅＩｎｆｏ＿ＤＡＴＡ＿１"},
        {0, 1, {u"スライス集計表 (常時)", u"スライス集計表 (地震時)"}, u"ＶＰ＿ＳｌｉｃｅＩｎｆｏ＿ＤＡＴＡ＿１"},
        {0, 2, {u"スライス集計表 (地震時)"}, u"ＶＰ＿ＳｌｉｃｅＩｎｆｏ＿ＤＡＴＡ＿１"},
        // Simplified Janbu: the case as calculated, then the resisting
        // forces at the planned safety factors.
        {5, 1, {u"スライス集計表", u"スライス集計表 (必要抑止力算出用)"}, u"ＶＰ＿ＳｌｉｃｅＩｎｆｏ＿ＤＡＴＡ＿１０"},
    };
    // All rounds change the same case, but each has a new manager, so its log holds the blocks of
    // that setting alone.
    for (const auto& c : cases) {
        m_case->m_nCalcType = c.formula;
        m_case->SetQuake(c.quake);
        CPrnManager manager;
        Bound(manager).WordSliceSum(0);
        const std::vector<CWordLogEntry>& log = manager.GetWord()->GetLog();
        EXPECT_EQ(titles(log), c.titles) << c.formula << " " << c.quake;
        EXPECT_FALSE(Named(log, c.data).empty()) << c.formula << " " << c.quake;
        // Each summary after a page break, the figure after one more, and
        // the explanation back on portrait pages.
        const std::vector<CString> blocks = SliceSumBlocks(log);
        // Starts at 1 because the check looks at the block before each title.
        for (size_t i = 1; i < blocks.size(); ++i) {
            if (blocks[i] == CString(u"ＶＰ＿ＣａｓｅＭｅｍｏＹ＿１")) {
                EXPECT_EQ(blocks[i - 1], kSliceSumBreak) << c.formula << " " << c.quake;
            }
        }
        ASSERT_GE(blocks.size(), 5u);
        // The last five blocks, which the assertion above guarantees to exist. The portrait
        // section block follows the figure without a page break, since it starts the new page
        // itself.
        const std::vector<CString> end(blocks.end() - 5, blocks.end());
        EXPECT_EQ(end,
            (std::vector<CString> {kSliceSumBreak, u"ＶＰ＿ＳＬＩＣＥ＿ＤＡＮＭＥＮ＿ＴＩＴＬＥ",
                u"ＶＰ＿ＳＬＩＣＥ＿ＤＡＮＭＥＮ＿０", u"ＶＰ＿ＳＥＣＴＩＯＮ＿ＰＯＲＴＲＡＩＴ１",
                u"ＶＰ＿ＳｌｉｃｅＰｉｃＥｘｐ＿０"}));
        const auto figure = Named(log, u"ＶＰ＿ＳＬＩＣＥ＿ＤＡＮＭＥＮ＿０");
        ASSERT_EQ(figure.size(), 1u);
        EXPECT_EQ(figure[0]->pictures, std::vector<CString> {CString(u"DANMEN_SLICE_0")});
    }
    // The Janbu head names both states' safety factors in one line.
    m_case->m_nCalcType = 5;
    m_case->SetQuake(1);
    CPrnManager manager;
    Bound(manager).WordSliceSumBody(-1);
    const auto heads = Named(manager.GetWord()->GetLog(), u"ＶＰ＿ＳｌｉｃｅＴｏｐ＿１");
    ASSERT_FALSE(heads.empty());
    // The pattern is anchored at both ends, so the line may hold nothing but the two factors,
    // normal first, with three spaces between them. The values themselves are not checked.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^常時Fs = \\S+   地震時Fs = \\S+$"))
                    .match(Field(*heads[0], u"Ｏｐｔｉｏｎ").ToQString())
                    .hasMatch())
        << Field(*heads[0], u"Ｏｐｔｉｏｎ").ToUtf8();
}

TEST_F(WordSliceSumTest, ALandscapePageHoldsTwentyFourRowsUnderTheHead)
{
    AddSliceSumShape(arn::kTerrain, u"地形", {{0, 20}, {20, 20}, {40, 10}, {60, 10}});
    AddSliceSumShape(arn::kSlideFace, u"すべり1", {{12, 20}, {22, 12}, {34, 9}, {44, 10}});
    MakeSliceSumCase();
    // The slice width settings are static and outlive the test. They are put back as soon as the
    // body is written, before any check can end the test.
    const double width = arn::CSliceList::m_regDist;
    const int enabled = arn::CSliceList::m_bEnRegDist;
    // With slices at most 0.2 m wide, the sections of 10, 12 and 10 m hold at least 50, 60 and 50
    // rows, so each has to run over several pages.
    arn::CSliceList::m_regDist = 0.2;
    arn::CSliceList::m_bEnRegDist = 1;
    CPrnManager manager;
    Bound(manager).WordSliceSumBody(0);
    arn::CSliceList::m_regDist = width;
    arn::CSliceList::m_bEnRegDist = enabled;
    const std::vector<CString> blocks = SliceSumBlocks(manager.GetWord()->GetLog());
    const CString head(u"ＶＰ＿ＳｌｉｃｅＩｎｆｏ＿ＨＥＡＤ＿０"), data(u"ＶＰ＿ＳｌｉｃｅＩｎｆｏ＿ＤＡＴＡ＿１"),
        foot(u"ＶＰ＿ＳｌｉｃｅＩｎｆｏ＿ＦＯＯＴ＿２");
    // A page that a break opened: the summary's title line, the head's 3
    // lines and 23 rows; the 24th row finds 27 + 1 lines and breaks first,
    // foot before the break.
    const CString title(u"ＶＰ＿ＴａｂｌｅＴｉｔｌｅ");
    int continuation = 0;
    // Picks out breaks inside a table: foot before the break, then title, head, and rows from i +
    // 3 on. Other breaks, such as those between sections, do not have the table's head two blocks
    // later and are passed over.
    for (size_t i = 0; i + 2 < blocks.size(); ++i) {
        if (blocks[i] != kSliceSumBreak || blocks[i + 2] != head)
            continue;
        EXPECT_EQ(blocks[i + 1], title);
        EXPECT_EQ(blocks[i - 1], foot);
        size_t rows = 0;
        while (i + 3 + rows < blocks.size() && blocks[i + 3 + rows] == data)
            ++rows;
        // Only a page closed by the continuation foot was filled. The last page of a table ends
        // with another block and may hold fewer rows, so it is not counted.
        if (i + 3 + rows < blocks.size() && blocks[i + 3 + rows] == foot) {
            EXPECT_EQ(rows, 23u);
            ++continuation;
        }
    }
    // Without this the test would pass even if no table had run on to a full further page.
    EXPECT_GT(continuation, 0);
}

TEST_F(WordSliceSumTest, WithoutASlipFaceThereIsNoSliceSummary)
{
    AddSliceSumShape(arn::kTerrain, u"地形", {{0, 20}, {20, 20}, {40, 10}, {60, 10}});
    // The case is made here because MakeSliceSumCase always asks for a slip face. The document and
    // view are still set, as Bound and TearDown use them.
    m_case = NewCase(CString(u"ケースN"), 0, 0, 0);
    ASSERT_NE(m_case, nullptr);
    m_doc = Docs().back();
    m_doc->AddView(&m_view);
    CPrnManager manager;
    Bound(manager).WordSliceSum(0);
    // An empty log means that not even a page break was written, so the section leaves no blank
    // page in a report.
    EXPECT_TRUE(manager.GetWord()->GetLog().empty());
}
