// Every report kind of the shipped liquefaction sample, printed through the
// figure step and written for Word, read back as an engineer reads the pages:
// the formula texts as the engine computes them, no two texts of a page lying
// over each other, no figure drawn outside its frame, and one text for one
// quantity in the paper and the Word report.
#include "common/TestSupport.h"
#include "countermeasure/PrmMeasure.h"
#include "countermeasure/sheetpile/TornvikSettings.h"
#include "framework/MessageBox.h"
#include "liquefaction/PrmAnapack.h"
#include "liquefaction/PrmLiqRes.h"
#include "liquefaction/PrmLiquid.h"
#include "model/Case.h"
#include "model/ManageCore.h"
#include "model/ProjectFile.h"
#include "model/settings/SystemConfig.h"
#include "outside/printlayout/InsAll3.h"
#include "outside/printlayout/PdfRun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// A word of a PDF page as pdftotext -bbox places it, in points.
struct PdfWord
{
    int page = 0;
    QRectF box;
    QString text;
};

std::vector<PdfWord> PdfWords(const QString& pdf)
{
    QByteArray out;
    QString why;
    EXPECT_TRUE(testsupport::RunTool(
        QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}, &out, &why))
        << why.toStdString();
    std::vector<PdfWord> words;
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" yMax=\"([-0-9.]+)\">([^<]*)</word>"));
    int page = 0;
    for (const QString& line : QString::fromUtf8(out).split(u'\n')) {
        if (line.contains(QStringLiteral("<page ")))
            ++page;
        const QRegularExpressionMatch m = word.match(line);
        if (!m.hasMatch())
            continue;
        const double x0 = m.captured(1).toDouble(), y0 = m.captured(2).toDouble();
        const double x1 = m.captured(3).toDouble(), y1 = m.captured(4).toDouble();
        words.push_back({page, QRectF(QPointF(x0, y0), QPointF(x1, y1)), m.captured(5)});
    }
    return words;
}

// Pairs of words of one page whose boxes cover each other by more than a
// sliver (a fifth of the smaller box's height and a point of width).
QStringList OverlappingWords(const QString& pdf)
{
    const std::vector<PdfWord> words = PdfWords(pdf);
    QStringList found;
    for (size_t i = 0; i < words.size(); ++i) {
        for (size_t j = i + 1; j < words.size() && words[j].page == words[i].page; ++j) {
            const QRectF a = words[i].box, b = words[j].box;
            const QRectF both = a.intersected(b);
            if (both.isEmpty())
                continue;
            const double h = std::min(a.height(), b.height());
            if (both.height() > h * 0.2 && both.width() > 1.0)
                found << QStringLiteral("page %1: \"%2\" and \"%3\"")
                             .arg(words[i].page)
                             .arg(words[i].text, words[j].text);
        }
    }
    return found;
}

class SampleReports : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        QDir().mkpath(m_dir.filePath(QStringLiteral("SystemData")));
        SystemConfig::SetSystemDataDir(CString(m_dir.filePath(QStringLiteral("SystemData"))));
        SystemConfig::ResetToDefaults();
        CurrentTornvikSettings().workFolder = CString(m_dir.path());
        m.DefaultData();
        m.m_Core.Init();
        const QString sample
            = testsupport::DataDir() + QStringLiteral("/../../resources/samples/sample-liquefaction.tvlq1");
        ASSERT_TRUE(CProjectFile::Open(CString(sample), m, false)) << m_boxes.LastText().ToUtf8();
        ASSERT_NE(m.m_Core.m_CoreLiquid.m_PrmAnalyzeArray.GetSelAnalyze(), nullptr);
    }
    void TearDown() override
    {
        CurrentTornvikSettings() = TornvikSettings();
        SystemConfig::ResetToDefaults();
        SystemConfig::SetSystemDataDir(CString());
    }
    QString Path(const QString& name) const { return m_dir.filePath(name); }

    // With VELKO_GRAB_DIR set the files are kept there to look at.
    static void Keep(const QString& file)
    {
        if (const QByteArray dir = qgetenv("VELKO_GRAB_DIR"); !dir.isEmpty()) {
            const QString to = QString::fromLocal8Bit(dir) + QLatin1Char('/') + QFileInfo(file).fileName();
            QFile::remove(to);
            QFile::copy(file, to);
        }
    }

    // Selects the active case's countermeasure of the type.
    bool SelectMeasure(int type)
    {
        CCase* active = m.m_Core.m_CoreMeasure.m_CaseArray.GetActiveCase();
        if (active == nullptr)
            return false;
        for (int i = 0; i < active->m_measures.GetSize(); ++i) {
            if (active->m_measures.GetAt(i)->type == type) {
                active->m_measures.sel = i;
                return true;
            }
        }
        return false;
    }

    // The report of the print switches on paper: the laid pages, written
    // with and without the figures.
    struct Printed
    {
        QString pdf;
        QString bare; // the pages without their figures
        std::vector<std::vector<CRect>> frames; // per page, in twips
        std::vector<CSize> papers;
    };
    Printed Print(const QString& name)
    {
        CInsAll3 layout;
        m.m_Core.SetInsAll(&layout);
        m.m_Core.Print(&m.m_Data);
        m.m_Core.SetInsAll(nullptr);
        EXPECT_TRUE(layout.GetLayoutErrors().empty()) << layout.GetLayoutErrors()[0].ToUtf8();
        Printed out;
        out.pdf = Path(name + QStringLiteral(".pdf"));
        out.bare = Path(name + QStringLiteral("-bare.pdf"));
        CString error;
        EXPECT_TRUE(CPdfRun::Write(
            layout, CString(out.pdf), [this](CInsAll3& l, CDC& dc, UINT) { m.DrawPageFigures(l, dc); }, &error))
            << error.ToUtf8();
        EXPECT_TRUE(CPdfRun::Write(layout, CString(out.bare), {}, &error)) << error.ToUtf8();
        for (int p = 1; p <= layout.GetPageCount(); ++p) {
            const CLayoutPage* page = layout.GetPage(p);
            out.papers.emplace_back(page->PaperWidth(), page->PaperHeight());
            std::vector<CRect> frames;
            for (const CLayoutItem& item : page->m_items)
                if (item.kind == int(FormItemKind::Frame))
                    frames.push_back(item.rect);
            out.frames.push_back(frames);
        }
        Keep(out.pdf);
        Keep(out.bare);
        return out;
    }
    QString Word(const QString& name)
    {
        const QString docx = Path(name + QStringLiteral(".docx"));
        EXPECT_EQ(m.m_Core.PrintWord(&m.m_Data, CString(docx)), 1) << m_boxes.LastText().ToUtf8();
        Keep(docx);
        QByteArray out;
        QString error;
        const QString dir = Path(QStringLiteral("word"));
        QDir().mkpath(dir);
        EXPECT_TRUE(testsupport::OfficeToPdf(docx, dir, &out, &error)) << error.toStdString();
        const QString pdf = dir + QLatin1Char('/') + name + QStringLiteral(".pdf");
        const QString kept = Path(name + QStringLiteral("-word.pdf"));
        QFile::rename(pdf, kept);
        Keep(kept);
        return kept;
    }

    // Figure ink outside every frame of its page: the pixels in which the
    // page with its figures differs from the page without them.
    static QStringList InkOutsideFrames(const Printed& printed)
    {
        QStringList found;
        constexpr int dpi = 50;
        for (size_t p = 0; p < printed.frames.size(); ++p) {
            if (printed.frames[p].empty())
                continue;
            QString error;
            const QImage full = testsupport::RenderPdfPage(printed.pdf, int(p) + 1, dpi, &error);
            const QImage bare = testsupport::RenderPdfPage(printed.bare, int(p) + 1, dpi, &error);
            if (full.isNull() || bare.isNull() || full.size() != bare.size()) {
                found << QStringLiteral("page %1 not drawn: %2").arg(p + 1).arg(error);
                continue;
            }
            const double scale = dpi / 1440.0;
            // The frames in pixels, widened by a pixel for the border line.
            std::vector<QRect> inside;
            for (const CRect& r : printed.frames[p])
                inside.emplace_back(QPoint(int(r.left * scale) - 2, int(-r.top * scale) - 2),
                    QPoint(int(r.right * scale) + 2, int(-r.bottom * scale) + 2));
            int outside = 0;
            QRect where;
            for (int y = 0; y < full.height(); ++y)
                for (int x = 0; x < full.width(); ++x) {
                    if (qGray(full.pixel(x, y)) == qGray(bare.pixel(x, y)))
                        continue;
                    bool in = false;
                    for (const QRect& r : inside)
                        in = in || r.contains(x, y);
                    if (!in) {
                        ++outside;
                        where = where.united(QRect(x, y, 1, 1));
                    }
                }
            if (outside > 0)
                found << QStringLiteral("page %1: %2 pixels of figure outside its frames, within %3,%4 to %5,%6 mm")
                             .arg(p + 1)
                             .arg(outside)
                             .arg(where.left() * 25.4 / dpi, 0, 'f', 0)
                             .arg(where.top() * 25.4 / dpi, 0, 'f', 0)
                             .arg(where.right() * 25.4 / dpi, 0, 'f', 0)
                             .arg(where.bottom() * 25.4 / dpi, 0, 'f', 0);
            for (const QRect& r : inside)
                if (outside > 0)
                    found << QStringLiteral("  frame %1,%2 to %3,%4 mm")
                                 .arg(r.left() * 25.4 / dpi, 0, 'f', 0)
                                 .arg(r.top() * 25.4 / dpi, 0, 'f', 0)
                                 .arg(r.right() * 25.4 / dpi, 0, 'f', 0)
                                 .arg(r.bottom() * 25.4 / dpi, 0, 'f', 0);
        }
        return found;
    }

    // Figure frames that reach past the edge of their page's paper.
    static QStringList FramesOffThePaper(const Printed& printed)
    {
        QStringList found;
        for (size_t p = 0; p < printed.frames.size(); ++p)
            for (const CRect& r : printed.frames[p])
                if (r.left < 0 || r.right > printed.papers[p].cx || r.top > 0 || -r.bottom > printed.papers[p].cy)
                    found << QStringLiteral("page %1: frame to %2 × %3 mm on paper %4 × %5 mm")
                                 .arg(p + 1)
                                 .arg(r.right / 56.7, 0, 'f', 0)
                                 .arg(-r.bottom / 56.7, 0, 'f', 0)
                                 .arg(printed.papers[p].cx / 56.7, 0, 'f', 0)
                                 .arg(printed.papers[p].cy / 56.7, 0, 'f', 0);
        return found;
    }

    // Pages that show nothing, or only the closing "以上" of the table
    // before them.
    static QStringList LonePages(const QString& pdf)
    {
        QStringList found;
        const QStringList pages = Text(pdf).split(u'\f');
        for (int p = 0; p + 1 < pages.size(); ++p) {
            const QString text = pages[p].simplified();
            if (text == QStringLiteral("以上")) {
                found << QStringLiteral("page %1 holds only 以上").arg(p + 1);
            } else if (text.isEmpty()) {
                QString error;
                const QImage page = testsupport::RenderPdfPage(pdf, p + 1, 20, &error);
                bool ink = page.isNull();
                for (int y = 0; y < page.height() && !ink; ++y)
                    for (int x = 0; x < page.width() && !ink; ++x)
                        ink = qGray(page.pixel(x, y)) < 250;
                if (!ink)
                    found << QStringLiteral("page %1 is blank").arg(p + 1);
            }
        }
        return found;
    }

    static QString Text(const QString& pdf)
    {
        QByteArray out;
        QString why;
        EXPECT_TRUE(testsupport::RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}, &out, &why))
            << why.toStdString();
        return QString::fromUtf8(out);
    }

    QTemporaryDir m_dir;
    CMessageBoxRecorder m_boxes;
    CManageCore m;
};

} // namespace

TEST_F(SampleReports, EveryKindReadsClean)
{
    struct Kind
    {
        const char* name;
        std::function<void(tagPRINTINFO&)> choose;
        int measure; // countermeasure type to select, 0 for none
    };
    const Kind kinds[] = {
        {"judge", [](tagPRINTINFO& i) { i.bJudge = 1; }, 0},
        {"summary", [](tagPRINTINFO& i) { i.bJudge = i.bJudgeList = 1; }, 0},
        {"kaiseki",
            [](tagPRINTINFO& i) {
                i.bKaiseki = 1;
                i.bKaisekiItem[0] = i.bKaisekiItem[1] = 1;
            },
            0},
        {"scp", [](tagPRINTINFO& i) { i.bSCP = 1; }, 1},
        {"arw", [](tagPRINTINFO& i) { i.bArw = i.bArwStress = i.bArwFrame = 1; }, 4},
        {"antei0", [](tagPRINTINFO& i) { i.bAntei[0] = 1; }, 0},
        {"antei1", [](tagPRINTINFO& i) { i.bAntei[1] = 1; }, 0},
        {"slice0", [](tagPRINTINFO& i) { i.bSlice[0] = 1; }, 0},
    };
    // The slice reports print the circle the user chose for them: the
    // first circle of the left side, as the print entry dialog keeps it,
    // with the layers the result screen shows.
    CCase& active = *m.m_Core.m_CoreMeasure.m_CaseArray.GetActiveCase();
    active.SetPrintFlag(nullptr, 0, 1);
    active.m_show.assign(CCase::kShowSwitches, false);
    for (int layer : {0, 1, 3, 4, 5, 6, 7, 8, 9, 13, 14})
        active.m_show[size_t(layer)] = true;
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        if (kind.measure != 0)
            ASSERT_TRUE(SelectMeasure(kind.measure));
        m.m_Core.m_PrintInfo = tagPRINTINFO();
        kind.choose(m.m_Core.m_PrintInfo);
        const QString name = QString::fromLatin1(kind.name);
        const Printed printed = Print(name);
        const QString word = Word(name);
        for (const QString& pdf : {printed.pdf, word}) {
            const QStringList overlaps = OverlappingWords(pdf);
            EXPECT_TRUE(overlaps.isEmpty()) << QFileInfo(pdf).fileName().toStdString() << "\n"
                                            << overlaps.join(u'\n').toStdString();
            const QStringList lone = LonePages(pdf);
            EXPECT_TRUE(lone.isEmpty()) << QFileInfo(pdf).fileName().toStdString() << "\n"
                                        << lone.join(u'\n').toStdString();
        }
        const QStringList paper = FramesOffThePaper(printed);
        EXPECT_TRUE(paper.isEmpty()) << paper.join(u'\n').toStdString();
        const QStringList ink = InkOutsideFrames(printed);
        EXPECT_TRUE(ink.isEmpty()) << ink.join(u'\n').toStdString();
    }
}

// The judgement report prints each formula as the engine computes it (the
// 2017 road-bridge standard: Na with 2.47, PL over the depth z), on paper and
// in Word, and one quantity reads the same in both.
TEST_F(SampleReports, JudgementFormulasAndValuesMatchTheEngine)
{
    ASSERT_EQ(m.m_Core.GetType(), 8);
    m.m_Core.m_PrintInfo = tagPRINTINFO();
    m.m_Core.m_PrintInfo.bJudge = 1;
    const QString paper = Text(Print(QStringLiteral("formulas")).pdf);
    const QString word = Text(Word(QStringLiteral("formulas")));
    for (const QString& text : {paper, word}) {
        EXPECT_TRUE(text.contains(QStringLiteral("PL = ∫(1−FL)(10−0.5z)dz"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Na = cFC(N1+2.47)−2.47"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("1.9)"))) << text.toStdString();
        // The judgement depth is measured from the ground surface.
        EXPECT_TRUE(text.contains(QStringLiteral("地表面からの深さ"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("地下水位面からの深さ"))) << text.toStdString();
    }
    // The paper's shear stress ratio heads name the levels, not their order.
    const qsizetype l = paper.indexOf(QStringLiteral("地震時せん断応力比 L"));
    ASSERT_GE(l, 0);
    const QString shear = paper.mid(l, paper.indexOf(QStringLiteral("動的せん断強度比"), l) - l);
    EXPECT_FALSE(shear.contains(QRegularExpression(QStringLiteral("(?<![A-Za-z])L\\(?[123]\\)?(?![0-9.])"))));
    EXPECT_EQ(shear.count(QStringLiteral("レベル2(タイプⅡ)")), 2) << shear.toStdString();
    // Na of a judged row and each level's PL, as the engine rounds them.
    const CPrmAnapack& point = *m.m_Core.m_CoreLiquid.m_PrmAnalyzeArray.GetSelAnalyze();
    const CPrmLiquid* level1 = point.pLiquid(0);
    ASSERT_NE(level1, nullptr);
    const QString na = FormatDouble(level1->GetAt(0)->Na, 3).ToQString();
    // Na = (N1 + 2.47) cFC − 2.47 of the first row, by hand from its N1 and cFC.
    const CPrmLiqRes& first = *level1->GetAt(0);
    EXPECT_NEAR(first.Na, std::round(((first.N1 + 2.47) * first.c1 - 2.47) * 1000) / 1000, 1e-9);
    // Na and FL of the first judged row read the same on paper and in Word.
    const QString fl = FormatDouble(first.FL, 3).ToQString();
    for (const QString& text : {paper, word}) {
        EXPECT_TRUE(text.contains(na)) << na.toStdString();
        EXPECT_TRUE(text.contains(fl)) << fl.toStdString();
    }
    for (int slot : {0, 2, 3}) {
        const QString pl = FormatDouble(point.pLiquid(slot)->PL(), 3).ToQString();
        for (const QString& text : {paper, word})
            EXPECT_TRUE(text.contains(pl)) << slot << " " << pl.toStdString();
    }
}

// The countermeasure reports: the sand piles' needed ratio is the ratio of
// the entered pitch, and the wall's moment reads per metre of wall in the
// table and the figure.
TEST_F(SampleReports, CountermeasureReportsPrintTheDesignedValues)
{
    ASSERT_TRUE(SelectMeasure(1));
    CCase* active = m.m_Core.m_CoreMeasure.m_CaseArray.GetActiveCase();
    const CPrmMeasure& pile = *active->m_measures.GetSelMeasure();
    ASSERT_EQ(pile.scp.bDasetuByChikan, 0) << "the sample's pitch is entered";
    m.m_Core.m_PrintInfo = tagPRINTINFO();
    m.m_Core.m_PrintInfo.bSCP = 1;
    const QString needed = FormatDouble(pile.scpRes.chikan, 3).ToQString();
    ASSERT_NE(needed, QStringLiteral("0.000"));
    static const QRegularExpression ratio(QStringLiteral("必要置換率 as\\s*=?\\s*([0-9.]+)"));
    for (const QString& pdf : {Print(QStringLiteral("scp-ratio")).pdf, Word(QStringLiteral("scp-ratio"))}) {
        const QRegularExpressionMatch mt = ratio.match(testsupport::PdfLayoutText(pdf));
        ASSERT_TRUE(mt.hasMatch()) << pdf.toStdString();
        EXPECT_EQ(mt.captured(1), needed) << QFileInfo(pdf).fileName().toStdString();
    }

    ASSERT_TRUE(SelectMeasure(4));
    m.m_Core.m_PrintInfo = tagPRINTINFO();
    m.m_Core.m_PrintInfo.bArw = m.m_Core.m_PrintInfo.bArwStress = 1;
    const QString arw = Text(Print(QStringLiteral("arw-stress")).pdf);
    // The wall's length and its largest moment, on paper and in Word.
    const CPrmMesArwResValue& wall = active->m_measures.GetSelMeasure()->arwRes.values;
    const QString arwWord = Text(Word(QStringLiteral("arw-stress")));
    for (const QString& value : {FormatDouble(wall.L, 3).ToQString(), FormatDouble(wall.Mmax, 2).ToQString()}) {
        EXPECT_TRUE(arw.contains(value)) << value.toStdString();
        EXPECT_TRUE(arwWord.contains(value)) << value.toStdString();
    }
    EXPECT_TRUE(arw.contains(QStringLiteral("(kN·m/m)"))) << arw.toStdString();
    EXPECT_FALSE(arw.contains(QStringLiteral("(kN･m)"))) << arw.toStdString();
    // The corrosion lines of a wall whose η is given say that no allowance
    // was entered rather than standing blank.
    const QString layout = testsupport::PdfLayoutText(Print(QStringLiteral("arw-stress2")).pdf);
    static const QRegularExpression t1(QStringLiteral("前面の腐食代 t1\\s+(\\S+)\\s+mm"));
    const QRegularExpressionMatch mt = t1.match(layout);
    ASSERT_TRUE(mt.hasMatch()) << layout.toStdString();
    EXPECT_EQ(mt.captured(1), QStringLiteral("－"));
}
