// The gravel-drain report on paper and in Word: its blocks in order, the
// page breaks of the depth table, the design values and what is written
// when the countermeasure or the point's result is missing.
#include "ReportFixture.h"
#include "liquefaction/PrmLiqRes.h"
#include "liquefaction/PrmLiquid.h"
#include "framework/MessageBox.h"
#include "model/AppMessage.h"
#include "model/Case.h"

#include <QFile>
#include <QImage>

using namespace reportfixture;

namespace {

class GDReport : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    CMessageBoxRecorder boxes;
    QString Path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

    // A point with `borings` rows every 0.25 m from 1 m and a designed
    // gravel drain from 2 m to 10 m on it, selected in the active case.
    static CPrmMeasure& AddDrain(Project& pr, int borings)
    {
        CPrmAnapack& point = AddPoint(pr, CString("P1"), 1.0, Rows(borings, 1.0, 0.25));
        CCaseArray& cases = pr.core.m_CoreMeasure.m_CaseArray;
        CCase* active = cases.AddNew();
        cases.SetActiveID(cases.GetSize() - 1);
        CPrmMeasure* drain = active->m_measures.AddNew();
        drain->type = 2;
        drain->name = CString(u"GD-1");
        drain->remark = CString(u"北側");
        CPrmMesGd& gd = drain->gd;
        FillDrainInputs(gd, point.AnaID());
        CPrmMesGdRes& res = drain->gdRes;
        res.Rw = 0.25;
        res.RwLow = 0.1;
        res.RwHigh = 0.3;
        res.TlChart = 80;
        res.TlLow = 50;
        res.TlHigh = 80;
        res.abLowLow = 0.2;
        res.b = 1500;
        res.bMetre = 1.5;
        res.SCalc = 2.655;
        res.S = 2.65;
        active->m_measures.sel = active->m_measures.GetSize() - 1;
        pr.core.m_PrintInfo = tagPRINTINFO();
        pr.core.m_PrintInfo.bGD = 1;
        return *drain;
    }

    QStringList Word(Project& pr, const char* name = "gd.docx")
    {
        EXPECT_EQ(pr.core.PrintWord(&pr.data, CString(Path(name))), 1) << boxes.LastText().ToUtf8();
        return Paragraphs(DocumentXml(Path(name)));
    }
};

// The first data cell after each table head, and the number of heads.
std::vector<int> FirstRowOfEachPage(const QStringList& text, const QString& headCell)
{
    std::vector<int> first;
    for (int i = 0; i < text.size(); ++i) {
        // The head's cells, then the first row's number.
        if (text[i] == QStringLiteral("番号") && i + 1 < text.size() && text[i + 1] == headCell)
            first.push_back(text[i + 13].toInt());
    }
    return first;
}

} // namespace

TEST_F(GDReport, DepthTableBreaksAfter23RowsThenEvery43)
{
    Project pr(1);
    pr.Choose({0, 1});
    AddDrain(pr, 70);
    const QStringList text = Word(pr);
    EXPECT_EQ(FirstRowOfEachPage(text, QStringLiteral("境界")), (std::vector<int> {1, 24, 67}))
        << text.join(u'\n').toStdString();

    // Paper: 23 rows on the first page, 43 on the second after the spacer
    // and the head.
    CInsAll3 layout;
    pr.core.SetInsAll(&layout);
    pr.core.Print(&pr.data);
    ASSERT_TRUE(layout.GetLayoutErrors().empty()) << layout.GetLayoutErrors()[0].ToUtf8();
    const auto pages = PageBlocks(layout);
    ASSERT_GE(pages.size(), 3u);
    auto rows = [](const std::vector<QString>& page) {
        return Count(page, QStringLiteral("LiqGD.gfm:5")) + Count(page, QStringLiteral("LiqGD.gfm:6"));
    };
    EXPECT_EQ(rows(pages[0]), 23);
    EXPECT_EQ(rows(pages[1]), 43);
    EXPECT_EQ(pages[1].at(0), QStringLiteral("Gyokan.gfm:3"));
    EXPECT_EQ(pages[1].at(1), QStringLiteral("LiqGD.gfm:3"));
    EXPECT_EQ(pages[0].at(0), QStringLiteral("LiqGD.gfm:0"));
    // Charts and spacing follow the Tl and Rw lines on their page.
    EXPECT_EQ(Count(pages.back(), QStringLiteral("LiqGD.gfm:13")), 1);
    EXPECT_EQ(Count(pages.back(), QStringLiteral("LiqGD.gfm:14")), 1);
    EXPECT_EQ(Count(pages.back(), QStringLiteral("LiqGD.gfm:15")), 1);
    // The PDF's text maps the full-width tilde to the wave dash.
    const QString pdf = PdfText(layout, Path("gd.pdf")).replace(QChar(0x301C), QChar(0xFF5E));

    EXPECT_TRUE(pdf.contains(QStringLiteral("GD-1")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("Rw = 0.10"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QStringLiteral("Tl = 2～80")));
}

TEST_F(GDReport, BuildingStandardsUseTheirHeadOnEveryPage)
{
    Project pr(3);
    pr.Choose({0, 1});
    AddDrain(pr, 70);
    const QStringList text = Word(pr);
    // The building head names L and R as its own; rows keep the plain blocks.
    EXPECT_EQ(FirstRowOfEachPage(text, QStringLiteral("境界")).size(), 3u);
    EXPECT_EQ(text.count(QStringLiteral("L(建築)")), 3);
}

// The building standards judge FL = (τl/σ'z)/(τd/σ'z): the rows print
// those two ratios as L and R, on paper and in Word, rather than dashes.
TEST_F(GDReport, BuildingRowsPrintTheRatiosTheirFLCameFrom)
{
    Project pr(3);
    pr.Choose({0, 1});
    AddDrain(pr, 8);
    CPrmAnapack* point = pr.core.m_CoreLiquid.m_PrmAnalyzeArray.GetAt(0);
    const CPrmLiquid* liquid = point->pLiquid(0);
    CInsAll3 layout;
    pr.core.SetInsAll(&layout);
    pr.core.Print(&pr.data);
    ASSERT_TRUE(layout.GetLayoutErrors().empty()) << layout.GetLayoutErrors()[0].ToUtf8();
    // VELKO_GRAB_DIR=<folder> keeps the pages to look at.
    if (const QByteArray grab = qgetenv("VELKO_GRAB_DIR"); !grab.isEmpty())
        PdfText(layout, QString::fromLocal8Bit(grab) + QStringLiteral("/gd-building.pdf"));
    std::vector<const CPlacedBlock*> rows = BlocksOf(layout, "LiqGD.gfm", "5");
    for (const CPlacedBlock* b : BlocksOf(layout, "LiqGD.gfm", "6"))
        rows.push_back(b);
    int judged = 0;
    for (const CPlacedBlock* row : rows) {
        const CString fl = row->SlotText(39);
        if (fl.IsEmpty() || fl == CString(u"-   "))
            continue;
        ++judged;
        const double L = row->SlotText(37).ToQString().toDouble();
        const double R = row->SlotText(38).ToQString().toDouble();
        ASSERT_GT(L, 0.0) << row->SlotText(37).ToUtf8();
        EXPECT_NEAR(fl.ToQString().toDouble(), R / L, 0.01) << fl.ToUtf8();
    }
    EXPECT_GE(judged, 5);
    // Word: the first judged row of the table, as the point's own result.
    const CPrmLiqResArch* first = nullptr;
    for (int i = 0; i < liquid->GetSize() && !first; ++i)
        if (IsValidValue(liquid->GetAt(i)->FL))
            first = dynamic_cast<const CPrmLiqResArch*>(liquid->GetAt(i));
    ASSERT_NE(first, nullptr);
    const QStringList text = Word(pr);
    const QString fl = FormatDouble(first->FL, 3).ToQString();
    const qsizetype at = text.indexOf(fl);
    ASSERT_GE(at, 2) << text.join(u'\n').toStdString();
    EXPECT_EQ(text[at - 2], FormatDouble(first->tauD, 3).ToQString());
    EXPECT_EQ(text[at - 1], FormatDouble(first->tauL, 3).ToQString());
}

TEST_F(GDReport, DesignValuesAndCaptions)
{
    struct Case
    {
        double tl;
        const char16_t* caption;
    };
    for (const Case& c : {Case {80.0, u"Rw = 0.10  Tl = 2～80"}, Case {80.1, u"Rw = 0.10  Tl = 50～2000"},
             Case {BLANK_DOUBLE, u"Rw = 0.10"}}) {
        Project pr(1);
        pr.Choose({0, 1});
        CPrmMeasure& drain = AddDrain(pr, 4);
        drain.gdRes.TlChart = c.tl;
        drain.gd.ks = 0.0;
        const QStringList text = Word(pr);
        const QString all = text.join(u'\n');
        EXPECT_TRUE(text.contains(QString::fromStdU16String(c.caption))) << all.toStdString();
        // The power of ten stands raised after its 10.
        EXPECT_TRUE(text.contains(QStringLiteral("地盤の透水係数 ks = 0.00 × 100 cm/s"))) << all.toStdString();
        static const QRegularExpression power(QStringLiteral(
            "× 10</w:t></w:r><w:r><w:rPr><w:vertAlign w:val=\"superscript\"/></w:rPr><w:t[^>]*>0</w:t>"));
        EXPECT_TRUE(DocumentXml(Path("gd.docx")).contains(power));
        EXPECT_TRUE(text.contains(QStringLiteral("ドレーン径 2a = 400 mm (a = 200 mm)")));
        EXPECT_TRUE(text.contains(QStringLiteral("γw = 0.010 N/cm3、a = 20.000 cm")));
        EXPECT_TRUE(text.contains(QStringLiteral("h = 800.00 cm")));
        // Blank readings are dashed, the spacing in mm and m as stored; the
        // square layout places the drains 1.77 b apart (1.77 × 1.5 m).
        EXPECT_TRUE(text.contains(QStringLiteral("Rw1 : a/b = 0.200 / -   → -  "))) << all.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("ドレーンの影響半径 b = 1500 mm")));
        EXPECT_TRUE(text.contains(QStringLiteral("配置間隔 S = 1.77 × b = 2.655 m")));
        EXPECT_TRUE(text.contains(QStringLiteral("丸め単位 0.050 m : S = 2.650 m")));
    }
}

// On paper each quantity has its unit once, on its own line: ks as its
// mantissa times its raised power of ten in cm/s, γw in the N/cm³ that
// ks/(γw·mv) takes, and b named as what it is, the radius of the circle a
// drain drains (a/b is read from the charts; the pitch is 1.77 or 1.90 b).
TEST_F(GDReport, PaperGivesEachQuantityItsUnit)
{
    Project pr(1);
    pr.Choose({0, 1});
    AddDrain(pr, 4);
    CInsAll3 layout;
    layout.SetSoejiFlag(1);
    pr.core.SetInsAll(&layout);
    pr.core.Print(&pr.data);
    pr.core.SetInsAll(nullptr);
    PdfText(layout, Path("gd.pdf"));
    const QStringList lines = testsupport::PdfLayoutText(Path("gd.pdf")).split(u'\n');
    auto line = [&](const QString& start) {
        for (const QString& l : lines)
            if (l.simplified().startsWith(start))
                return l.simplified();
        return QString();
    };
    EXPECT_EQ(line(QStringLiteral("地盤の透水係数 ks")), QStringLiteral("地盤の透水係数 ks 2.50 × 10-3 cm/s"))
        << lines.join(u'\n').toStdString();
    EXPECT_EQ(line(QStringLiteral("γw")), QStringLiteral("γw 0.010 N/cm3"));
    EXPECT_EQ(line(QStringLiteral("ドレーンの影響半径 b")), QStringLiteral("ドレーンの影響半径 b 1500 mm"));
    EXPECT_FALSE(lines.join(u'\n').contains(QStringLiteral("仮数")));
}

TEST_F(GDReport, BlankInputsStayEmpty)
{
    Project pr(1);
    pr.Choose({0, 1});
    CPrmMeasure& drain = AddDrain(pr, 4);
    drain.gd.a = BLANK_DOUBLE;
    drain.gd.ks = BLANK_DOUBLE;
    drain.gd.depthDw = BLANK_DOUBLE; // no design length
    drain.gd.layout = 1;
    const QStringList text = Word(pr);
    const QString all = text.join(u'\n');
    EXPECT_TRUE(text.contains(QStringLiteral("ドレーン径 2a =  mm (a =  mm)"))) << all.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("地盤の透水係数 ks =  × 10 cm/s")));
    EXPECT_TRUE(text.contains(QStringLiteral("γw = 0.010 N/cm3、a =  cm")));
    EXPECT_TRUE(text.contains(QStringLiteral("配置 : 正三角形配置")));
    EXPECT_TRUE(text.contains(QStringLiteral("配置間隔 S = 1.90 × b = 2.655 m")));
}

TEST_F(GDReport, WithoutADesignedDrainNothingIsWritten)
{
    QFile old(Path("old.docx"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();

    Project pr(1);
    pr.Choose({0, 1});
    CPrmMeasure& drain = AddDrain(pr, 4);
    drain.type = 1; // a sand compaction pile is selected
    EXPECT_EQ(pr.core.PrintWord(&pr.data, CString(Path("old.docx"))), 0);
    EXPECT_EQ(boxes.LastText(), CString(u"出力する対策工の計算結果がありません"));
    EXPECT_FALSE(pr.core.m_pWord);
    drain.type = 2;
    drain.gdRes.ClearCalc(); // not designed
    EXPECT_EQ(pr.core.PrintWord(&pr.data, CString(Path("old.docx"))), 0);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old"));
    old.close();

    // Paper lays nothing.
    CInsAll3 layout;
    pr.core.SetInsAll(&layout);
    pr.core.Print(&pr.data);
    for (const auto& page : PageBlocks(layout))
        EXPECT_TRUE(page.empty());
}

TEST_F(GDReport, WithoutTheLiquefactionResultOnlyTheConditionsAreWritten)
{
    Project pr(1);
    pr.Choose({0, 1});
    AddDrain(pr, 4);
    pr.Point().ClearLiquid();
    ASSERT_TRUE(pr.Point().pLiquid(0) == nullptr || pr.Point().pLiquid(0)->GetSize() == 0);
    const QStringList text = Word(pr);
    EXPECT_TRUE(text.contains(QStringLiteral("2. 液状化判定結果")));
    EXPECT_FALSE(text.contains(QStringLiteral("番号")));
    EXPECT_FALSE(text.contains(QStringLiteral("3. ドレーン間隔の計算")));

    CInsAll3 layout;
    pr.core.SetInsAll(&layout);
    pr.core.Print(&pr.data);
    const auto pages = PageBlocks(layout);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0],
        (std::vector<QString> {
            QStringLiteral("LiqGD.gfm:0"), QStringLiteral("LiqGD.gfm:1"), QStringLiteral("LiqGD.gfm:2")}));
}

TEST_F(GDReport, WordChartsAreDrawnFromTheSelectedDrain)
{
    Project pr(1);
    pr.Choose({0, 1});
    CPrmMeasure& drain = AddDrain(pr, 4);
    GdChartFigure& chart = drain.gd.figure2;
    chart.axes.SetData(CRect(0, 0, 600, 450), CRect(80, 20, 580, 390), CString(u"a/b"), CString(u"F"), 0, 0);
    chart.axes.SetRangeX(0, 0.6, 0.1);
    chart.axes.SetRangeY(0, 1, 0.2);
    chart.curves.push_back(GraphCurve {CString(u"T1 = 50"), {{0.02, 0.97}, {0.1, 0.56}, {0.5, 0.05}}, RGB(0, 0, 255)});
    auto ink = [&](const char16_t* name, int slot) {
        pr.core.DrawGraph(nullptr, CString(name), CRect(0, 0, 498, 348));
        std::unique_ptr<QImage> image = pr.core.m_Bitmap[slot].Detach();
        int n = 0;
        for (int y = 0; image && y < image->height(); ++y)
            for (int x = 0; x < image->width(); ++x)
                n += qGray(image->pixel(x, y)) < 200;
        return n;
    };
    // The second chart holds a curve and its axes; the first has no figure.
    EXPECT_GT(ink(u"GDグラフ2", 1), 500);
    EXPECT_LT(ink(u"GDグラフ1", 0), ink(u"GDグラフ2", 1));
}

// The result dialog keeps each chart laid out in its own window, the plot
// where its frame stands in the dialog; the Word pictures show the whole
// charts all the same, as the printed ones do: both axes across the
// picture, and no line or text running off its edges.
TEST_F(GDReport, WordChartsAreWholeInTheirPictures)
{
    Project pr(1);
    pr.Choose({0, 1});
    CPrmMeasure& drain = AddDrain(pr, 4);
    LayChartsAsTheResultDialog(drain.gd);
    for (int slot : {0, 1}) {
        SCOPED_TRACE(slot);
        pr.core.DrawGraph(nullptr, CString(slot == 0 ? u"GDグラフ1" : u"GDグラフ2"), CRect(0, 0, 498, 348));
        const std::unique_ptr<QImage> image = pr.core.m_Bitmap[slot].Detach();
        ASSERT_TRUE(image);
        const QImage rows = *image;
        const QImage columns = image->transformed(QTransform().rotate(90));
        // The a/b axis and the ratio axis, each over two thirds of the picture.
        EXPECT_GT(testsupport::FirstLineCentre(rows, Qt::Horizontal, 498 * 2 / 3), 0);
        EXPECT_GT(testsupport::FirstLineCentre(columns, Qt::Horizontal, 348 * 2 / 3), 0);
        int edge = 0;
        for (int x = 0; x < image->width(); ++x)
            for (int y : {0, 1, image->height() - 2, image->height() - 1})
                edge += qGray(image->pixel(x, y)) < 200;
        for (int y = 0; y < image->height(); ++y)
            for (int x : {0, 1, image->width() - 2, image->width() - 1})
                edge += qGray(image->pixel(x, y)) < 200;
        EXPECT_EQ(edge, 0);
        if (const QByteArray keep = qgetenv("VELKO_GRAB_DIR"); !keep.isEmpty())
            image->save(QString::fromLocal8Bit(keep) + QStringLiteral("/gd-chart%1.png").arg(slot + 1));
    }
}

// A drain whose point was deleted in the point list lost its design at the
// list's close: its report prints nothing, as for a drain never designed.
TEST_F(GDReport, ADrainWhosePointWasDeletedPrintsNothing)
{
    Project pr(1);
    CPrmMeasure& drain = AddDrain(pr, 4);
    CPrmAnalyzeArray none;
    pr.core.m_CoreMeasure.m_CaseArray.RecalcParameters(
        WM_CLOSE_POINT_PLACE, &none, &pr.core.m_CoreCommon, &pr.data, nullptr);
    EXPECT_TRUE(drain.IsCalcClear());
    ExpectWordRefusedAndFileKept(pr, Path("old.docx"));
    CInsAll3 layout;
    pr.core.SetInsAll(&layout);
    pr.core.Print(&pr.data);
    EXPECT_EQ(layout.GetPageCount(), 0);
}
