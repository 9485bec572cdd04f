// Every report kind of the shipped liquefaction sample, printed through the
// figure step and written for Word, read back as an engineer reads the pages:
// the formula texts as the engine computes them, no two texts of a page lying
// over each other, no figure drawn outside its frame, and one text for one
// quantity in the paper and the Word report.
#include "common/LiquefactionSample.h"
#include "common/ReportPages.h"
#include "common/TestSupport.h"
#include "dunmarrow/report/ReportFixture.h"
#include "countermeasure/PrmMeasure.h"
#include "countermeasure/sheetpile/TornvikSettings.h"
#include "framework/DC.h"
#include "framework/DCRecorder.h"
#include "framework/MessageBox.h"
#include "liquefaction/BoringDrawInfo.h"
#include "liquefaction/PrmAnapack.h"
#include "liquefaction/PrmLiqRes.h"
#include "liquefaction/PrmLiquid.h"
#include "model/Case.h"
#include "model/CaseFigure.h"
#include "model/ManageCore.h"
#include "model/PrmQuake.h"
#include "model/ProjectFile.h"
#include "model/reference/DataRef.h"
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

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace {

using testsupport::OverlappingWords;

// A table head that names an earthquake level by its number: "L(1)", "FL1",
// "Cw2", "判定(2)", "τd/σ'z(1)", "第1地震動"; the numbers of a value ("1.000")
// and the correction factors c1, c2 and N1 are not heads of a level.
const QRegularExpression& NumberedLevelHead()
{
    static const QRegularExpression re(QStringLiteral(
        "(?<![A-Za-z])(L|R|FL|FLi|Cw|DE|PL|PLi|判定|τd/σ'z|τd|γcy|Dcy) ?(\\([123]\\)|[123])(?![0-9./A-Za-z])"
        "|第[123]地震動"));
    return re;
}

class SampleReports : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        testsupport::UseFreshSettings(m_dir);
        ASSERT_TRUE(testsupport::OpenLiquefactionSample(m)) << m_boxes.LastText().ToUtf8();
        ASSERT_NE(m.m_Core.m_CoreLiquid.m_PrmAnalyzeArray.GetSelAnalyze(), nullptr);
    }
    void TearDown() override { testsupport::ForgetSettings(); }
    QString Path(const QString& name) const { return m_dir.filePath(name); }

    static void Keep(const QString& file) { testsupport::KeepReport(file); }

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

    // A gravel drain of 2a = 400 mm from 2 m to 10 m of the selected point,
    // its Nl from FL = 0.9, designed.
    void AddDrain()
    {
        CCase* active = m.m_Core.m_CoreMeasure.m_CaseArray.GetActiveCase();
        ASSERT_NE(active, nullptr);
        CPrmAnalyzeArray& points = m.m_Core.m_CoreLiquid.m_PrmAnalyzeArray;
        CPrmMeasure& drain = *active->m_measures.AddNew();
        drain.type = 2;
        drain.name = CString(u"GD-1");
        reportfixture::FillDrainInputs(drain.gd, points.GetSelAnalyze()->AnaID());
        drain.gd.mv = 0.0002;
        drain.gd.td = 10;
        drain.gd.Neq = 10;
        drain.gd.NlMode = 1;
        drain.gd.FL = 0.9;
        ASSERT_TRUE(drain.CalcMeasure(0, &points, &m.m_Core.m_CoreCommon, &m.m_Data, nullptr));
    }

    // Switches the sample to the standard as 適用基準 does (the standard's
    // defaults, then a new judgement of every point), with the levels of
    // the standard chosen as asked.
    enum class Levels {
        Defaults,
        Every,
        LastOnly, // level 2, or type II of level 2
    };
    void SwitchStandard(int type, Levels levels = Levels::Defaults)
    {
        CPrmQuake& quake = m.m_Core.m_CoreCommon.m_PrmQuake;
        CPrmQuake edited(quake);
        edited.type = type;
        edited.ChangedDefault();
        const bool arch = type == 3 || type == 9;
        if (arch) {
            // The building standards judge with a magnitude and the
            // accelerations the user gives; the settlement too.
            edited.M = 7.5;
            edited.bDcyCalc = 1;
        }
        if (levels != Levels::Defaults) {
            const bool three = type >= 5 && type <= 8;
            const bool every = levels == Levels::Every;
            edited.bQuake[0] = every && type != 0;
            edited.bQuake[1] = !three && type != 0;
            edited.bQuake[2] = every && (three || type == 0);
            edited.bQuake[3] = three || type == 0;
        }
        quake.Copy(edited);
        m.m_Core.ChangeReference();
        m.m_Core.m_CoreLiquid.Clear();
        if (arch) {
            CPrmAnapack& point = *m.m_Core.m_CoreLiquid.m_PrmAnalyzeArray.GetSelAnalyze();
            point.SetbInpAmax(1);
            point.SetAmax(0, 200);
            point.SetAmax(1, 350);
        }
        m.CalcLiquidAll(true, false);
    }

    // The report of the print switches on paper: the laid pages, written
    // with and without the figures.
    using Printed = testsupport::PrintedReport;
    Printed Print(const QString& name)
    {
        return testsupport::PrintChosenReport(m, Path(name + QStringLiteral(".pdf")));
    }
    QString Word(const QString& name)
    {
        return testsupport::WriteChosenWordReport(
            m, Path(name + QStringLiteral(".docx")), Path(QStringLiteral("word")), m_boxes);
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

    // The texts of a Word picture drawn as the Word report draws it: on a
    // canvas of its pixels at the memory context's resolution, the section
    // figures in 0.01 mm and the sheet-pile diagrams in the picture's pixels.
    std::vector<DCRecord> WordFigureTexts(const CString& name, CSize canvas)
    {
        return FigureRecords(name, canvas, true, DCRecord::Text);
    }
    // What a figure draws on such a canvas, for Word or for paper; of one
    // kind only when asked.
    std::vector<DCRecord> FigureRecords(
        const CString& name, CSize canvas, bool word, std::optional<DCRecord::Kind> kind = std::nullopt)
    {
        QImage image(canvas.cx, canvas.cy, QImage::Format_RGB32);
        image.fill(Qt::white);
        CDCRecorder rec;
        CDC dc;
        dc.AttachImage(&image, 96, 96);
        dc.SetRecorder(&rec);
        const CCaseFigure figure = CCaseFigure::FromWordName(name);
        CRect frame(0, 0, canvas.cx, canvas.cy);
        dc.SetMapMode(figure.IsSheetPile() ? MM_TEXT : MM_HIMETRIC);
        dc.DPtoLP(&frame);
        m.m_Core.m_CoreMeasure.m_CaseArray.GetActiveCase()->DrawFigure(figure, &dc, frame,
            m.m_Core.m_CoreMeasure.GetDrawSetMeasure(), &m.m_Core.m_CoreLiquid.m_PrmAnalyzeArray, m.GetDataRef(), word);
        dc.SetRecorder(nullptr);
        return kind ? rec.OfKind(*kind) : rec.records;
    }

    // The texts of the selected point's boring and FL figure drawn as the
    // Word summary renders it on a canvas of the size: the log on the left
    // two thirds, the FL graph on the rest, 0 to 45 m, as on paper with the
    // paper's least text height at the picture's 288 dpi.
    std::vector<DCRecord> BoringFigureTexts(CSize canvas)
    {
        QImage image(canvas.cx, canvas.cy, QImage::Format_RGB32);
        image.fill(Qt::white);
        CDCRecorder rec;
        CDC dc;
        dc.AttachImage(&image, 96, 96);
        dc.SetRecorder(&rec);
        tagBORINGDRAWINFO info;
        info.maxN = m.GetDataRef()->GetMaxN();
        info.minText = 159 * 288 / 1440;
        info.depthTop = 0;
        info.depthBottom = 45;
        const int split = 2 * canvas.cx / 3;
        const CPrmAnapack& point = *m.m_Core.m_CoreLiquid.m_PrmAnalyzeArray.GetSelAnalyze();
        point.DrawBoring(&dc, CRect(0, 0, split, canvas.cy), info, 1, 0, 0);
        point.DrawFL(&dc, CRect(split, 0, canvas.cx, canvas.cy), info, m.m_Core.GetType(), 1, 0);
        dc.SetRecorder(nullptr);
        return rec.OfKind(DCRecord::Text);
    }

    static QString Text(const QString& pdf)
    {
        QByteArray out;
        QString why;
        EXPECT_TRUE(testsupport::RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}, &out, &why))
            << why.toStdString();
        return QString::fromUtf8(out);
    }
    // The FL figures of the FL list's pages: each page number (from 1) with its
    // figure's frame in PDF points.
    static std::vector<std::pair<int, QRectF>> FlListFigures(const Printed& printed)
    {
        std::vector<std::pair<int, QRectF>> figures;
        const QStringList pages = Text(printed.pdf).split(u'\f');
        for (size_t p = 0; p < printed.frames.size(); ++p) {
            if (int(p) >= pages.size() || !pages[int(p)].contains(QStringLiteral("液状化判定結果一覧")))
                continue;
            for (size_t f = 0; f < printed.frames[p].size(); ++f) {
                if (printed.frameNames[p][f] != CString(u"FL図"))
                    continue;
                const CRect& r = printed.frames[p][f];
                figures.emplace_back(int(p) + 1,
                    QRectF(QPointF(r.left / 20.0, -r.top / 20.0), QPointF(r.right / 20.0, -r.bottom / 20.0)));
            }
        }
        return figures;
    }

    // pdftotext spaces the words of a line as the font places them.
    static QString Squeezed(QString s) { return s.remove(QRegularExpression(QStringLiteral("\\s"))); }
    // The judgement report alone is chosen, under the standard.
    void JudgeUnder(int type)
    {
        SwitchStandard(type);
        m.m_Core.m_PrintInfo = tagPRINTINFO();
        m.m_Core.m_PrintInfo.bJudge = 1;
    }

    QTemporaryDir m_dir;
    CMessageBoxRecorder m_boxes;
    CManageCore m;
};

} // namespace

// Every report the print dialogs offer for the sample, on paper and, where
// the tool writes one, in Word.
TEST_F(SampleReports, EveryKindReadsClean)
{
    struct Kind
    {
        const char* name;
        std::function<void(tagPRINTINFO&)> choose;
        int measure; // countermeasure type to select, 0 for none
        bool word = true; // the screen and map copies have no Word report
    };
    constexpr int kDrain = 2;
    const Kind kinds[] = {
        {"judge", [](tagPRINTINFO& i) { i.bJudge = 1; }, 0},
        {"summary", [](tagPRINTINFO& i) { i.bJudge = i.bJudgeList = 1; }, 0},
        // One level, as its result dialog prints it.
        {"summary-level2",
            [](tagPRINTINFO& i) {
                i.bJudge = i.bJudgeList = 1;
                i.bLevel[0] = i.bLevel[1] = i.bLevel[3] = 0;
            },
            0},
        {"kaiseki",
            [](tagPRINTINFO& i) {
                i.bKaiseki = 1;
                i.bKaisekiItem[0] = i.bKaisekiItem[1] = 1;
            },
            0},
        {"kaiseki-points",
            [](tagPRINTINFO& i) {
                i.bKaiseki = 1;
                i.bKaisekiItem[0] = 1;
            },
            0},
        {"kaiseki-pl",
            [](tagPRINTINFO& i) {
                i.bKaiseki = 1;
                i.bKaisekiItem[1] = 1;
            },
            0},
        {"scp", [](tagPRINTINFO& i) { i.bSCP = 1; }, 1},
        {"gd", [](tagPRINTINFO& i) { i.bGD = 1; }, kDrain},
        {"arw", [](tagPRINTINFO& i) { i.bArw = i.bArwStress = i.bArwFrame = 1; }, 4},
        {"arw-frame", [](tagPRINTINFO& i) { i.bArw = i.bArwFrame = 1; }, 4},
        {"antei0", [](tagPRINTINFO& i) { i.bAntei[0] = 1; }, 0},
        {"antei1", [](tagPRINTINFO& i) { i.bAntei[1] = 1; }, 0},
        {"slice0", [](tagPRINTINFO& i) { i.bSlice[0] = 1; }, 0},
        // The totals alone have a Word template of their own.
        {"slice0-total",
            [](tagPRINTINFO& i) {
                i.bSlice[0] = 1;
                std::fill(std::begin(i.bSliceItem), std::end(i.bSliceItem), 0);
                i.bSliceItem[0] = 1;
            },
            0},
        {"screen-a3",
            [](tagPRINTINFO& i) {
                i.nSheetSize = 0;
                i.nHoukou = 1;
                i.bGamen = 1;
            },
            0, false},
        {"maps-a4",
            [](tagPRINTINFO& i) {
                i.nSheetSize = 1;
                i.nHoukou = 0;
                i.bPLMap = 1;
                std::fill(std::begin(i.bHazard), std::begin(i.bHazard) + 4, 1);
            },
            0, false},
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
        // The sample has no gravel drain: its report prints one added on
        // the selected point for it alone.
        if (kind.measure == kDrain)
            AddDrain();
        if (kind.measure != 0) {
            ASSERT_TRUE(SelectMeasure(kind.measure));
        }
        m.m_Core.m_PrintInfo = tagPRINTINFO();
        kind.choose(m.m_Core.m_PrintInfo);
        const QString name = QString::fromLatin1(kind.name);
        const Printed printed = Print(name);
        QStringList pdfs {printed.pdf};
        if (kind.word)
            pdfs << Word(name);
        for (const QString& pdf : pdfs) {
            const QStringList overlaps = OverlappingWords(pdf);
            EXPECT_TRUE(overlaps.isEmpty()) << QFileInfo(pdf).fileName().toStdString() << "\n"
                                            << overlaps.join(u'\n').toStdString();
            const QStringList lone = LonePages(pdf);
            EXPECT_TRUE(lone.isEmpty()) << QFileInfo(pdf).fileName().toStdString() << "\n"
                                        << lone.join(u'\n').toStdString();
            // Powers are raised, not written with a caret.
            const QString text = Text(pdf);
            EXPECT_FALSE(text.contains(u'^')) << QFileInfo(pdf).fileName().toStdString() << "\n" << text.toStdString();
        }
        const QStringList paper = FramesOffThePaper(printed);
        EXPECT_TRUE(paper.isEmpty()) << paper.join(u'\n').toStdString();
        const QStringList ink = testsupport::InkOutsideFrames(printed);
        EXPECT_TRUE(ink.isEmpty()) << ink.join(u'\n').toStdString();
        const QStringList covered = testsupport::FrameLinesCovered(printed);
        EXPECT_TRUE(covered.isEmpty()) << covered.join(u'\n').toStdString();
        const QStringList cut = testsupport::WordsCutByFrames(printed);
        EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
        // No text reaches into a frame's line, 0.2 mm wide: 0.28 pt either
        // side of the frame's edge.
        const QStringList touching = testsupport::WordsTouchingFrames(printed, 0.28);
        EXPECT_TRUE(touching.isEmpty()) << touching.join(u'\n').toStdString();
        const QStringList rules = testsupport::RulesPastTables(printed);
        EXPECT_TRUE(rules.isEmpty()) << rules.join(u'\n').toStdString();
        if (kind.measure == kDrain) {
            active.m_measures.RemoveAt(active.m_measures.GetSize() - 1);
            active.m_measures.sel = 0;
        }
    }
}

// The slice figure of the slice totals stands under the heading its Word
// picture has, "スライス図" and the pattern and side of the printed circle,
// on paper above its frame.
TEST_F(SampleReports, TheSliceFigureHasItsHeading)
{
    CCase& active = *m.m_Core.m_CoreMeasure.m_CaseArray.GetActiveCase();
    active.SetPrintFlag(nullptr, 0, 1);
    m.m_Core.m_PrintInfo = tagPRINTINFO();
    m.m_Core.m_PrintInfo.bSlice[0] = 1;
    std::fill(std::begin(m.m_Core.m_PrintInfo.bSliceItem), std::end(m.m_Core.m_PrintInfo.bSliceItem), 0);
    m.m_Core.m_PrintInfo.bSliceItem[0] = 1;
    // "( " + pattern + " - " + side + " )", the pattern being the tool's one
    // pattern and the side the left one chosen above.
    const QString heading = QStringLiteral("スライス図(液状化時-左側)");
    const Printed paper = Print(QStringLiteral("slice-heading"));
    int page = 0;
    CRect frame;
    for (size_t p = 0; p < paper.frames.size() && page == 0; ++p)
        for (size_t f = 0; f < paper.frames[p].size(); ++f)
            if (paper.frameNames[p][f].ToQString().startsWith(QStringLiteral("スライス図_"))) {
                page = int(p) + 1;
                frame = paper.frames[p][f];
            }
    ASSERT_GT(page, 0);
    QString above;
    for (const testsupport::PdfWord& w : testsupport::PdfWords(paper.pdf))
        if (w.page == page && w.box.bottom() <= -frame.top / 20.0)
            above += w.text;
    EXPECT_TRUE(above.contains(heading)) << above.toStdString();
    const QString word = Text(Word(QStringLiteral("slice-heading"))).split(u'\f').value(0).remove(u' ');
    EXPECT_TRUE(word.contains(heading)) << word.toStdString();
}

// The slice figure draws in red the circle its tables print, on paper and
// in Word, whatever circle the case view showed last.
TEST_F(SampleReports, TheSliceFiguresRedArcIsThePrintedCircle)
{
    CCase& active = *m.m_Core.m_CoreMeasure.m_CaseArray.GetActiveCase();
    active.SetPrintFlag(nullptr, 0, 1);
    active.m_show.assign(CCase::kShowSwitches, false);
    for (int layer : {0, 1, 3, 4, 5, 6, 7, 8, 9, 13, 14})
        active.m_show[size_t(layer)] = true;
    CPrmResult& result = active.m_prmResult[0];
    CRepPoint* printed = const_cast<CRepPoint*>(active.SliceFigureCircle(0, 0));
    ASSERT_NE(printed, nullptr);
    // Another circle the result list may show: the side's second.
    CRepPointSerial& listed = result.meshResult[0].serialShow[0];
    ASSERT_GT(listed.GetSize(), 1);
    CRepPoint* other = listed.GetAt(listed.GetAt(0) == printed ? 1 : 0);
    ASSERT_NE(other, printed);
    auto red = [&](bool word) {
        std::vector<DCRecord> arcs;
        const CSize canvas(1007, 588);
        for (const DCRecord& r : FigureRecords(CString(u"スライス図_前左"), canvas, word))
            if (r.pen.color == RGB(255, 0, 0) && r.kind != DCRecord::Text)
                arcs.push_back(r);
        return arcs;
    };
    for (const bool word : {false, true}) {
        SCOPED_TRACE(word ? "Word" : "paper");
        result.SetPointSlide(printed, &printed->lineSlide[0]);
        const std::vector<DCRecord> own = red(word);
        ASSERT_FALSE(own.empty());
        result.SetPointSlide(other, &other->lineSlide[0]);
        EXPECT_TRUE(red(word) == own) << "the arc of the circle the view shows is drawn";
    }
}

// The Word pictures keep each of their texts whole and clear of their
// edges: the FL values of the slice figure at its right edge and the depths
// below the pile head of the total-load figure, among others.
TEST_F(SampleReports, WordFiguresKeepTheirTextsWholeInside)
{
    ASSERT_TRUE(SelectMeasure(4));
    CCase& active = *m.m_Core.m_CoreMeasure.m_CaseArray.GetActiveCase();
    active.SetPrintFlag(nullptr, 0, 1);
    active.m_show.assign(CCase::kShowSwitches, false);
    for (int layer : {0, 1, 3, 4, 5, 6, 7, 8, 9, 13, 14})
        active.m_show[size_t(layer)] = true;
    struct Figure
    {
        const char16_t* name;
        CSize canvas;
    };
    // The names and sizes the Word reports render.
    const Figure figures[] = {{u"スライス図_前左", CSize(1007, 588)}, {u"荷重分布図_荷重合計", CSize(1450, 2150)},
        {u"荷重分布図", CSize(1350, 900)}, {u"矢板設計図", CSize(1350, 900)}, {u"変位図", CSize(710, 1180)},
        {u"曲げモーメント図", CSize(710, 1180)}, {u"断面図", CSize(950, 540)}, {u"円弧_左", CSize(950, 600)}};
    for (const Figure& f : figures) {
        SCOPED_TRACE(QString::fromUtf16(f.name).toStdString());
        const CRect canvas(0, 0, f.canvas.cx, f.canvas.cy);
        const std::vector<DCRecord> texts = WordFigureTexts(CString(f.name), f.canvas);
        EXPECT_FALSE(texts.empty());
        for (const DCRecord& t : texts) {
            CRect shown;
            if (!shown.IntersectRect(t.rect, canvas) || t.text.trimmed().isEmpty())
                continue;
            // A fifth of its font's height clear of the edge, where the
            // sheet-pile figures draw their outline.
            const int clear = std::max(2, t.font.pixelSize() / 5);
            CRect inner = canvas;
            inner.DeflateRect(clear, clear);
            CRect within;
            within.IntersectRect(t.rect, inner);
            EXPECT_TRUE(within == t.rect)
                << "\"" << t.text.toStdString() << "\" at " << t.rect.left << "," << t.rect.top << " to "
                << t.rect.right << "," << t.rect.bottom << " in " << f.canvas.cx << " x " << f.canvas.cy;
        }
    }
}

// The Word summary gives every earthquake level's page the point's boring
// and FL figure, as the paper report does, and its table cells hold their
// texts on one line: the judgement "液状化する" and the head "D50 50%".
TEST_F(SampleReports, TheWordSummaryShowsTheFigureOnEveryLevelsPage)
{
    m.m_Core.m_PrintInfo = tagPRINTINFO();
    m.m_Core.m_PrintInfo.bJudge = m.m_Core.m_PrintInfo.bJudgeList = 1;
    const QString pdf = Word(QStringLiteral("summary-levels"));
    const QString xml = reportfixture::DocumentXml(Path(QStringLiteral("summary-levels.docx")));
    // The width the summary template gives the figure, by its placeholder.
    const QString form
        = reportfixture::DocumentXml(m.m_Core.GetPrnFolder().ToQString() + QStringLiteral("LiqEntire.docx"));
    const QRegularExpressionMatch box
        = QRegularExpression(QStringLiteral("\\{\\{!ＦＬ図 ([0-9.]+)x[0-9.]+( right)?\\}\\}")).match(form);
    ASSERT_TRUE(box.hasMatch());
    const double boxWidth = box.captured(1).toDouble();
    static const QRegularExpression extent(QStringLiteral("<wp:extent cx=\"([0-9]+)\""));
    // The sample's three levels, each on pages of its own.
    const QStringList pages = xml.split(QStringLiteral("w:type=\"page\""));
    int levels = 0;
    for (int p = 0; p < pages.size(); ++p) {
        if (!pages[p].contains(QStringLiteral("液状化判定結果総括表")))
            continue;
        ++levels;
        EXPECT_TRUE(pages[p].contains(QStringLiteral("<w:drawing>"))) << "level page " << levels;
        // The picture is as wide as the template's box for it, not a strip
        // narrowed by a canvas of another shape (EMU: 36000 a millimetre).
        for (const QRegularExpressionMatch& e : extent.globalMatch(pages[p]))
            EXPECT_GE(e.captured(1).toDouble() / 36000.0, boxWidth - 0.5) << "level page " << levels;
    }
    EXPECT_EQ(levels, 3);
    // The heads of the picture's columns, drawn at its pixel size as the
    // tool renders it, each apart from the others: no two cover each other
    // by more than a sliver (a fifth of the lower one's height and 2 pixels
    // of width), as the words of a page are checked. The lines of one
    // stacked head touch by their leading only.
    CDocxPackage package;
    CString error;
    ASSERT_TRUE(package.ReadFile(CString(Path(QStringLiteral("summary-levels.docx"))), &error)) << error.ToUtf8();
    int pictures = 0;
    for (const auto& [part, bytes] : package.parts) {
        if (part.rfind("word/media/velko_image", 0) != 0)
            continue;
        QImage picture;
        ASSERT_TRUE(picture.loadFromData(bytes));
        ++pictures;
        const CSize canvas(picture.width(), picture.height());
        std::vector<DCRecord> heads;
        for (const DCRecord& t : BoringFigureTexts(canvas))
            if (QStringLiteral("標尺深度柱状図水位(m)N値FL分布").contains(t.text.trimmed())
                && !t.text.trimmed().isEmpty())
                heads.push_back(t);
        EXPECT_GE(heads.size(), size_t(12)) << canvas.cx << " x " << canvas.cy;
        for (size_t i = 0; i < heads.size(); ++i)
            for (size_t j = i + 1; j < heads.size(); ++j) {
                CRect both;
                both.IntersectRect(heads[i].rect, heads[j].rect);
                const int h = std::min(heads[i].rect.Height(), heads[j].rect.Height());
                EXPECT_FALSE(both.Height() * 5 > h && both.Width() > 2)
                    << "\"" << heads[i].text.toStdString() << "\" over \"" << heads[j].text.toStdString() << "\" in "
                    << canvas.cx << " x " << canvas.cy;
            }
    }
    EXPECT_GT(pictures, 0);

    const std::vector<testsupport::PdfWord> words = testsupport::PdfWords(pdf);
    int judged = 0;
    int heads = 0;
    for (size_t i = 0; i < words.size(); ++i) {
        const QString& text = words[i].text;
        judged += text == QStringLiteral("液状化する");
        EXPECT_FALSE(
            text != QStringLiteral("液状化する") && QStringLiteral("液状化する").startsWith(text) && text.size() >= 2)
            << "page " << words[i].page << ": \"" << text.toStdString() << "\" broken in its cell";
        if (text != QStringLiteral("D50"))
            continue;
        ++heads;
        const bool whole = i + 1 < words.size() && words[i + 1].text == QStringLiteral("50%")
            && std::abs(words[i + 1].box.top() - words[i].box.top()) < 1.0;
        EXPECT_TRUE(whole) << "page " << words[i].page << ": D50 then \""
                           << (i + 1 < words.size() ? words[i + 1].text.toStdString() : std::string()) << "\"";
    }
    EXPECT_GT(judged, 0);
    EXPECT_GE(heads, 3);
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

// The overburden page's formula sums each layer's unit weights over the
// thickness as the table prints them: above the water γt1 in both sums,
// below it γt2 in σv and γ't2 in σv'. Summed by hand from the printed
// rows, the printed σv and σv' come out, on paper; Word prints the formula
// alike.
TEST_F(SampleReports, TheOverburdenFormulaGivesThePrintedStresses)
{
    m.m_Core.m_PrintInfo = tagPRINTINFO();
    m.m_Core.m_PrintInfo.bJudge = 1;
    const Printed printed = Print(QStringLiteral("overburden"));
    const QString paper = Text(printed.pdf);
    const QString word = Text(Word(QStringLiteral("overburden")));
    const QString table = testsupport::PdfLayoutText(printed.pdf);
    const QString formula
        = QStringLiteral("σv = Σγt・h 、 σv' = Σγ't・h （γt、γ't：水位より上は γt1、下は γt2、γ't2）");
    for (const QString& text : {paper, word}) {
        EXPECT_TRUE(text.simplified().remove(u' ').contains(QString(formula).remove(u' '))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("γw・hw")));
    }
    // The rows between the table's head and the next section.
    const qsizetype from = table.indexOf(QStringLiteral("σv'(調査時)"));
    const qsizetype to = table.indexOf(QStringLiteral("地震時せん断応力比"), from);
    ASSERT_GT(from, 0);
    ASSERT_GT(to, from);
    struct Row
    {
        double depth, h;
        bool water;
        std::vector<double> gammas; // γt1, γt2, γ't2 on a layer's last row
        double sv, sve;
    };
    std::vector<Row> rows;
    const QRegularExpression line(QStringLiteral("^\\s*\\d+\\s+\\d+\\.\\d{3}\\s"));
    for (const QString& l : table.mid(from, to - from).split(u'\n')) {
        if (!line.match(l).hasMatch())
            continue;
        QStringList t = l.simplified().split(u' ');
        Row r {t[1].toDouble(), t[2].toDouble(), t.removeAll(QStringLiteral("水位")) > 0, {}, 0, 0};
        std::vector<double> values;
        for (qsizetype k = 3; k < t.size(); ++k)
            if (t[k] != QStringLiteral("－"))
                values.push_back(t[k].toDouble());
        ASSERT_GE(values.size(), 2u) << l.toStdString();
        if (values.size() == 6)
            r.gammas.assign(values.begin(), values.begin() + 3);
        r.sv = values[values.size() == 6 ? 3 : 0];
        r.sve = values[values.size() == 6 ? 4 : 1];
        rows.push_back(r);
    }
    ASSERT_GE(rows.size(), 10u);
    double hw = -1;
    for (const Row& r : rows)
        if (r.water)
            hw = r.depth;
    ASSERT_GT(hw, 0);
    // Each row takes the unit weights printed on its layer's last row.
    std::vector<double> gammas;
    for (size_t i = rows.size(); i-- > 0;) {
        if (!rows[i].gammas.empty())
            gammas = rows[i].gammas;
        rows[i].gammas = gammas;
    }
    double sv = 0, sve = 0;
    for (size_t i = 1; i < rows.size(); ++i) {
        const Row& r = rows[i];
        SCOPED_TRACE(r.depth);
        ASSERT_EQ(r.gammas.size(), 3u);
        const bool below = r.depth > hw + 1e-9;
        sv += (below ? r.gammas[1] : r.gammas[0]) * r.h;
        sve += (below ? r.gammas[2] : r.gammas[0]) * r.h;
        EXPECT_NEAR(r.sv, sv, 0.011);
        EXPECT_NEAR(r.sve, sve, 0.011);
    }
}

// The resistance page gives the formula of RL from Na it names in "R = Cw・RL"
// and its note, on paper and in Word: the river body's under the 2017 road
// standard, the road body's under the 2012 one, with the reference data's
// bound of Na. The printed RL of each row below the bound is the formula's
// value from the printed Na.
TEST_F(SampleReports, TheResistancePageGivesTheRLFormulaOfItsStandard)
{
    struct Standard
    {
        int type;
        int naColumn; // among the words of a printed row
        QString formula;
        std::function<double(double)> rl;
    };
    const Standard standards[] = {
        {8, 8, QStringLiteral("RL = 0.0882√((0.85Na+2.1)/1.7)（Na＜14）、 0.0882√(Na/1.7) + 1.6×10"),
            [](double na) { return 0.0882 * std::sqrt((0.85 * na + 2.1) / 1.7); }},
        {5, 9, QStringLiteral("RL = 0.0882√(Na/1.7)（Na＜14）、 0.0882√(Na/1.7) + 1.6×10"),
            [](double na) { return 0.0882 * std::sqrt(na / 1.7); }},
    };
    for (const Standard& st : standards) {
        SCOPED_TRACE(st.type);
        JudgeUnder(st.type);
        const QString name = QStringLiteral("rl%1").arg(st.type);
        const Printed printed = Print(name);
        for (const QString& text : {Text(printed.pdf), Text(Word(name))}) {
            EXPECT_TRUE(Squeezed(text).contains(Squeezed(st.formula))) << text.toStdString();
            EXPECT_TRUE(Squeezed(text).contains(QStringLiteral("(Na−14)4.5（Na≧14）"))) << "the power raised";
        }
        const QString table = testsupport::PdfLayoutText(printed.pdf);
        const qsizetype from = table.indexOf(QStringLiteral("動的せん断強度比"));
        const qsizetype to = table.indexOf(QStringLiteral("液状化に対する抵抗率"), from);
        ASSERT_GT(from, 0);
        ASSERT_GT(to, from);
        const QRegularExpression line(QStringLiteral("^\\s*\\d+\\s+\\d+\\.\\d{3}\\s"));
        int checked = 0;
        for (const QString& l : table.mid(from, to - from).split(u'\n')) {
            if (!line.match(l).hasMatch())
                continue;
            const QStringList t = l.simplified().split(u' ');
            bool na = false, rl = false;
            const double vNa = t.value(st.naColumn).toDouble(&na);
            const double vRl = t.value(st.naColumn + 1).toDouble(&rl);
            if (!na || !rl || vNa >= 14)
                continue;
            EXPECT_NEAR(vRl, st.rl(vNa), 0.0011) << l.toStdString();
            ++checked;
        }
        EXPECT_GE(checked, 3);
    }
}

// A soil test of gravel (D50 of 3 mm) gives its row the Na of the mean
// grain size, and the resistance page then writes that formula under the
// fines correction's, on paper and in Word; a log without gravel rows
// writes the fines correction's alone. The printed Na of the gravel row is
// {1 − 0.36·log10(3/2)}·N1 of its printed N1.
TEST_F(SampleReports, TheResistancePageGivesTheGravelsNaWhereARowTakesIt)
{
    const QString gravel = QStringLiteral("Na = {1−0.36・log10(D50/2)}・N1");
    for (int type : {5, 8}) {
        SCOPED_TRACE(type);
        JudgeUnder(type);
        // Sand only: no test row of 2 mm or more.
        CPrmAnapack& point = *m.m_Core.m_CoreLiquid.m_PrmAnalyzeArray.GetSelAnalyze();
        for (int i = 0; i < point.test().GetSize(); ++i) {
            tagTEST& t = *point.test().GetAt(i);
            if (IsValidValue(t.D50))
                t.D50 = std::min(t.D50, 1.0);
        }
        m.m_Core.m_CoreLiquid.Clear();
        m.CalcLiquidAll(true, false);
        const QString name = QStringLiteral("sand%1").arg(type);
        for (const QString& text : {Text(Print(name).pdf), Text(Word(name))}) {
            EXPECT_TRUE(text.contains(QStringLiteral("Na = c"))) << "the fines correction's formula stays";
            EXPECT_FALSE(Squeezed(text).contains(Squeezed(gravel))) << text.toStdString();
        }

        // The test row of the first judged row becomes gravel.
        int slot = -1, judged = -1;
        for (int k = 0; k < 4 && judged < 0; ++k) {
            const CPrmLiquid* level = point.pLiquid(k);
            for (int i = 0; level != nullptr && i < level->GetSize() && judged < 0; ++i)
                if (IsValidValue(level->GetAt(i)->Na) && point.test().GetAtDepth(point.BoringPlan().GetAt(i)->depth))
                    slot = k, judged = i;
        }
        ASSERT_GE(judged, 0);
        const double depth = point.BoringPlan().GetAt(judged)->depth;
        point.test().GetAtDepth(depth)->D50 = 3.0;
        m.m_Core.m_CoreLiquid.Clear();
        m.CalcLiquidAll(true, false);
        const CPrmLiqRes& row = *point.pLiquid(slot)->GetAt(judged);
        ASSERT_TRUE(IsValidValue(row.N1));
        EXPECT_NEAR(row.Na, std::round((1 - 0.36 * std::log10(1.5)) * row.N1 * 1000) / 1000, 1e-9);

        const QString named = QStringLiteral("gravel%1").arg(type);
        const Printed printed = Print(named);
        for (const QString& text : {Text(printed.pdf), Text(Word(named))}) {
            EXPECT_TRUE(Squeezed(text).contains(Squeezed(QStringLiteral("ただし、D50≧2mm の層は ") + gravel)))
                << text.toStdString();
            EXPECT_TRUE(text.contains(FormatDouble(row.Na, 3).ToQString()));
        }
    }
}

// The judgement report of every standard the sample can be switched
// to (as 適用基準 does: the standard's defaults, then a new judgement), on
// paper and in Word, writes the formulas its engine computes with: N1 = 170N/(σ'v + 70) (the sewer
// and water forms write it with σ'v/100), Na = c1·N1 + c2 where c1 and c2
// correct the N value and Na = cFC(N1 + 2.47) − 2.47 where cFC does,
// R = Cw·RL, PL over the depth x or z that the PL section sets per
// standard, and the building standards' FL = (τl/σ'z)/(τd/σ'z) with
// Na = N1 + ΔNf and no settlement strain above the FL limit. A formula of
// another standard is never written, nor a c1 column where cFC corrects.
TEST_F(SampleReports, EveryStandardsFormulasAreItsEnginesFormulas)
{
    struct Standard
    {
        int type;
        QStringList formulas;
        QStringList foreign;
    };
    const QString sv = QStringLiteral("σv = Σγt・h 、 σv' = Σγ't・h");
    const QString plX = QStringLiteral("PL = ∫(1−FL)(10−0.5x)dx");
    const QString plZ = QStringLiteral("PL = ∫(1−FL)(10−0.5z)dz");
    const QString road = QStringLiteral("R = Cw・RL 、 N1 = 170N/(σ'v+70) 、 Na = c1・N1 + c2");
    const QString sewer = QStringLiteral("R = Cw・RL 、 N1 = 1.7N/(σ'v/100+0.7) 、 Na = c1・N1 + c2");
    const QString cfc = QStringLiteral("cFC(N1+2.47)−2.47");
    const QString c1 = QStringLiteral("Na = c1・N1 + c2");
    // The R table's column of the N value's correction factor.
    const QString heads = QStringLiteral("c1");
    const QString building = QStringLiteral("FL = (τl/σ'z) / (τd/σ'z)");
    // A layer whose FL exceeds the settlement's FL limit has no strain.
    const QString settlement = QStringLiteral("FL が 1.000 を超える層は γcy = 0");
    const Standard standards[] = {
        {0, {sv, road, plX}, {cfc, plZ, building}},
        {1, {sv, sewer, plX}, {cfc, plZ, building}},
        {2, {sv, sewer, plX}, {cfc, plZ, building}},
        {3, {sv, building, QStringLiteral("Na = N1 + ΔNf"), plZ, settlement}, {c1, cfc, plX}},
        {5, {sv, road, plZ}, {cfc, plX, building}},
        {6, {sv, QStringLiteral("R = CW・RL 、 Na = cFC(N1+2.47)−2.47（D50による）"), plZ}, {c1, plX, building, heads}},
        {7, {sv, road, plZ}, {cfc, plX, building}},
        {8, {sv, QStringLiteral("R = CW・RL 、 N1 = 170N/(σ'v+70) 、 Na = cFC(N1+2.47)−2.47"), plZ},
            {c1, plX, building, QStringLiteral("D50による"), heads}},
        {9, {sv, building, QStringLiteral("Na = N1 + ΔNf"), plZ, settlement}, {c1, cfc, plX}},
    };
    for (const Standard& s : standards) {
        SCOPED_TRACE(s.type);
        JudgeUnder(s.type);
        const QString name = QStringLiteral("standard%1").arg(s.type);
        const QString paper = Squeezed(Text(Print(name).pdf));
        const QString word = Squeezed(Text(Word(name)));
        for (const bool onPaper : {true, false}) {
            const QString& text = onPaper ? paper : word;
            const char* sink = onPaper ? "paper" : "Word";
            for (const QString& f : s.formulas) {
                // The printed page holds the settlement's FL limit apart
                // from its sentence.
                if (onPaper && f == settlement)
                    continue;
                EXPECT_TRUE(text.contains(Squeezed(f))) << sink << ": " << f.toStdString() << "\n"
                                                        << text.toStdString();
            }
            for (const QString& f : s.foreign)
                EXPECT_FALSE(text.contains(Squeezed(f))) << sink << ": " << f.toStdString();
        }
    }
}

// The tables of L and of FL head each level's columns with the level's
// name, on paper and in Word, whichever levels are chosen: whole on one line
// of its cell, and no column headed by a level's number.
TEST_F(SampleReports, LevelColumnsAreHeadedWithTheLevelsNames)
{
    struct Choice
    {
        int level1, typeI, typeII;
        QStringList names;
    };
    const QString one = QStringLiteral("レベル1");
    const QString typeI = QStringLiteral("レベル2(タイプⅠ)");
    const QString typeII = QStringLiteral("レベル2(タイプⅡ)");
    const Choice choices[] = {
        {1, 1, 1, {one, typeI, typeII}},
        {0, 1, 1, {typeI, typeII}},
        {1, 0, 0, {one}},
    };
    ASSERT_EQ(m.m_Core.GetType(), 8);
    static const QRegularExpression numbered(QStringLiteral("(?<![A-Za-z])(L|R|FL)\\(?[123]\\)?(?![0-9.])"));
    CPrmQuake& quake = m.m_Core.m_CoreCommon.m_PrmQuake;
    for (const Choice& c : choices) {
        SCOPED_TRACE(c.names.join(u' ').toStdString());
        quake.bQuake[0] = c.level1;
        quake.bQuake[1] = 0;
        quake.bQuake[2] = c.typeI;
        quake.bQuake[3] = c.typeII;
        m.m_Core.m_PrintInfo = tagPRINTINFO();
        m.m_Core.m_PrintInfo.bJudge = 1;
        const QString name = QStringLiteral("levels%1").arg(c.names.size());
        // The paper's L page names the levels in its title as well.
        const struct
        {
            QString text;
            int shearTimes;
        } sinks[] = {{Text(Print(name).pdf), 2}, {Text(Word(name)), 1}};
        for (const auto& sink : sinks) {
            // No table of the report numbers a level, one level chosen or
            // several.
            const QRegularExpressionMatch head = NumberedLevelHead().match(sink.text);
            EXPECT_FALSE(head.hasMatch()) << head.captured().toStdString();
            auto section = [&](const QString& title, const QString& next) {
                const qsizetype from = sink.text.indexOf(title);
                EXPECT_GE(from, 0) << title.toStdString();
                return sink.text.mid(from, sink.text.indexOf(next, from) - from);
            };
            const struct
            {
                QString text;
                int times;
            } tables[] = {
                {section(QStringLiteral("地震時せん断応力比 L"), QStringLiteral("動的せん断強度比 R")),
                    sink.shearTimes},
                {section(QStringLiteral("液状化に対する抵抗率 FL"), QStringLiteral("液状化指数 PL")), 1},
            };
            for (const auto& table : tables) {
                EXPECT_FALSE(table.text.contains(numbered)) << table.text.toStdString();
                // pdftotext parts the full-width "ル" from the "1" after it
                // by a space; a name wrapped in its cell would part by a
                // line end.
                const QString joined = QString(table.text).remove(u' ');
                for (const QString& level : {one, typeI, typeII})
                    EXPECT_EQ(joined.count(level), c.names.contains(level) ? table.times : 0)
                        << level.toStdString() << "\n"
                        << table.text.toStdString();
            }
        }
    }
}

// Every standard the sample can be switched to heads the level columns of
// its tables with the names its result grids give the levels (road 2002
// judges the two types of level 2: "タイプⅠ", "タイプⅡ"; the sewer, water and
// building standards "レベル1", "レベル2"; the three-level standards
// "レベル1", "レベル2(タイプⅠ)", "レベル2(タイプⅡ)"), on paper and in Word:
// the Khg, L, R, FL, PL, FL-list, average-FL and DE tables, with every level
// chosen and with the last level alone (its tables of one column set name
// it too), each name whole in its cell, no level numbered and no text over
// another.
TEST_F(SampleReports, EveryStandardsTablesHeadTheLevelsByName)
{
    const QStringList road {QStringLiteral("タイプⅠ"), QStringLiteral("タイプⅡ")};
    const QStringList two {QStringLiteral("レベル1"), QStringLiteral("レベル2")};
    const QStringList three {
        QStringLiteral("レベル1"), QStringLiteral("レベル2(タイプⅠ)"), QStringLiteral("レベル2(タイプⅡ)")};
    const struct
    {
        int type;
        QStringList names;
    } standards[] = {{0, road}, {1, two}, {2, two}, {3, two}, {5, three}, {6, three}, {7, three}, {8, three}, {9, two}};
    // The titles of the sections whose tables have a column set per level;
    // a section runs to the next of these titles.
    const QStringList titles {QStringLiteral("設計水平震度の標準値"), QStringLiteral("地震時せん断応力比"),
        QStringLiteral("動的せん断強度比"), QStringLiteral("液状化抵抗比"), QStringLiteral("液状化に対する"),
        QStringLiteral("液状化指数PL"), QStringLiteral("液状化判定結果一覧"), QStringLiteral("平均FLの算定"),
        QStringLiteral("深度ごとの低減係数"), QStringLiteral("γcy法による水平変位量Dcy")};
    // The building standards' page of τl/σ'z holds one column for all levels.
    const QString oneColumn = QStringLiteral("液状化抵抗比");
    for (const auto& s : standards)
        for (const Levels levels : {Levels::Every, Levels::LastOnly}) {
            const bool every = levels == Levels::Every;
            SCOPED_TRACE(
                QStringLiteral("standard %1, %2").arg(s.type).arg(every ? "every level" : "last level").toStdString());
            SwitchStandard(s.type, levels);
            m.m_Core.m_PrintInfo = tagPRINTINFO();
            m.m_Core.m_PrintInfo.bJudge = 1;
            const QStringList names = every ? s.names : QStringList {s.names.last()};
            const QString name = QStringLiteral("named%1-%2").arg(s.type).arg(names.size());
            for (const QString& pdf : {Print(name).pdf, Word(name)}) {
                SCOPED_TRACE(QFileInfo(pdf).fileName().toStdString());
                const QStringList overlaps = OverlappingWords(pdf);
                EXPECT_TRUE(overlaps.isEmpty()) << overlaps.join(u'\n').toStdString();
                // pdftotext parts a full-width "ル" from the "1" after it by a
                // space; a name wrapped in its cell parts by a line end.
                const QString text = Text(pdf).remove(u' ');
                const QRegularExpressionMatch head = NumberedLevelHead().match(text);
                EXPECT_FALSE(head.hasMatch()) << head.captured().toStdString();
                std::vector<std::pair<qsizetype, QString>> found;
                // A title's first line opens its section; its words may recur
                // in the section's own lines.
                for (const QString& title : titles)
                    if (const qsizetype at = text.indexOf(title); at >= 0)
                        found.emplace_back(at, title);
                std::sort(found.begin(), found.end());
                EXPECT_GE(found.size(), 6u);
                for (size_t i = 0; i < found.size(); ++i) {
                    const qsizetype end = i + 1 < found.size() ? found[i + 1].first : text.size();
                    const QString section = text.mid(found[i].first, end - found[i].first);
                    if (found[i].second == oneColumn)
                        continue;
                    for (const QString& level : names)
                        EXPECT_TRUE(section.contains(level))
                            << found[i].second.toStdString() << ": " << level.toStdString() << "\n"
                            << section.left(600).toStdString();
                }
            }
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

// With no report chosen the screen's page is printed as the view shows it:
// the case view's section with its strata, the plan map otherwise.
TEST_F(SampleReports, TheScreenCopyOfTheCaseViewPrintsItsSection)
{
    CCase* active = m.m_Core.m_CoreMeasure.m_CaseArray.GetActiveCase();
    ASSERT_NE(active, nullptr);
    ASSERT_EQ(active->m_prmCase.number, 0) << "the sample's active case is a section";
    m.m_Core.m_PrintInfo = tagPRINTINFO();
    m.m_Core.m_PrintInfo.bGamen = 1;
    tagSHOWINFO& show = m.m_Core.m_ShowInfo;
    show.nMode = tagSHOWINFO::MODE_SECTION;
    const Printed section = Print(QStringLiteral("screen-section"));
    show.nMode = tagSHOWINFO::MODE_MAP;
    show.nPlanMap = tagSHOWINFO::PLAN_MAP_COMMON;
    const Printed map = Print(QStringLiteral("screen-map"));
    ASSERT_EQ(section.frames.size(), 1u);
    ASSERT_EQ(section.frames[0].size(), 1u) << "one figure frame on the page";
    const QString stratum = QStringLiteral("砂質土");
    EXPECT_TRUE(Text(section.pdf).contains(stratum)) << Text(section.pdf).toStdString();
    EXPECT_FALSE(Text(map.pdf).contains(stratum)) << Text(map.pdf).toStdString();
    const QStringList ink = testsupport::InkOutsideFrames(section);
    EXPECT_TRUE(ink.isEmpty()) << ink.join(u'\n').toStdString();
}

// The printed map shows the sheet the user placed at its print scale: the
// map's scale is the one that fits the sheet into the page's frame, so the
// sheet's outline nearly fills the frame (A4 portrait at 1:10,000 is 2.1 km
// by 2.97 km, which at 1:12,500 is 168 mm by 238 mm in the 180 mm by 257 mm
// frame).
TEST_F(SampleReports, ThePrintedMapFitsItsSheetInTheFrame)
{
    tagPRINTINFO& info = m.m_Core.m_PrintInfo;
    info = tagPRINTINFO();
    info.nScale = 11; // 1:10,000
    info.nSheetSize = 1; // A4
    info.nHoukou = 0; // portrait
    info.bPLMap = 1;
    m.m_Core.m_ShowInfo.bPaper = 1;
    CInsAll3 layout;
    m.m_Core.SetInsAll(&layout);
    m.m_Core.Print(&m.m_Data);
    m.m_Core.SetInsAll(nullptr);
    ASSERT_EQ(layout.GetPageCount(), 1);
    CDCRecorder rec;
    CDC dc;
    dc.AttachRecorder(&rec, 1440, 1440, CSize(11906, 16838), true);
    dc.SetMapMode(MM_TWIPS);
    layout.DrawPage(&dc, 1, 1);
    m.DrawPageFigures(layout, dc);
    // The map is drawn off the page and laid on it as one picture.
    const std::vector<DCRecord> blits = rec.OfKind(DCRecord::Blit);
    ASSERT_EQ(blits.size(), 1u);
    const QImage& map = blits[0].image;
    const COLORREF c = m.m_Data.GetColor(4);
    QRect outline;
    for (int y = 0; y < map.height(); ++y)
        for (int x = 0; x < map.width(); ++x) {
            const QColor p = map.pixelColor(x, y);
            if (std::abs(p.red() - GetRValue(c)) + std::abs(p.green() - GetGValue(c))
                    + std::abs(p.blue() - GetBValue(c))
                < 24)
                outline = outline.united(QRect(x, y, 1, 1));
        }
    ASSERT_FALSE(outline.isEmpty());
    EXPECT_GT(outline.width(), map.width() * 85 / 100) << outline.width() << " of " << map.width();
    EXPECT_GT(outline.height(), map.height() * 85 / 100) << outline.height() << " of " << map.height();
}

// The PL map of a project whose sheet was never placed prints the points
// where they are, kilometres from the coordinate zone's origin: the page's
// pixels that the points' marks change all lie inside the map's frame.
TEST_F(SampleReports, ThePlMapOfAnUnplacedSheetPrintsThePoints)
{
    CPrmAnalyzeArray& points = m.m_Core.m_CoreLiquid.m_PrmAnalyzeArray;
    CGeoMapXY first;
    m.m_Core.m_GeoMap.BLtoXY(points.GetAt(0)->BL(), first);
    ASSERT_GT(first.Dist(CGeoMapXY(0, 0)), 10000.0) << "the sample's points lie near the zone's origin";
    m.m_Core.m_PrintInfo = tagPRINTINFO();
    m.m_Core.m_PrintInfo.bPLMap = 1;
    const Printed shown = Print(QStringLiteral("pl-map"));
    Keep(shown.pdf);
    EXPECT_TRUE(m.m_Core.CheckPrintSheet().IsEmpty());
    // The same page with every point excluded and excluded points hidden.
    tagSHOWINFO& show = m.m_Core.m_ShowInfo;
    show.bInvalid = 0;
    show.bPoint = show.bPointName = 0;
    for (int i = 0; i < points.GetSize(); ++i)
        points.GetAt(i)->bInvalid() = 1;
    const Printed hidden = Print(QStringLiteral("pl-map-hidden"));
    ASSERT_EQ(shown.frames.size(), 1u);
    ASSERT_EQ(shown.frames[0].size(), 1u);
    constexpr int dpi = 100;
    QString error;
    const QImage a = testsupport::RenderPdfPage(shown.pdf, 1, dpi, &error);
    const QImage b = testsupport::RenderPdfPage(hidden.pdf, 1, dpi, &error);
    ASSERT_FALSE(a.isNull()) << error.toStdString();
    ASSERT_EQ(a.size(), b.size());
    const CRect& r = shown.frames[0][0];
    const double px = dpi / 1440.0;
    const QRect frame(QPoint(int(r.left * px), int(-r.top * px)), QPoint(int(r.right * px), int(-r.bottom * px)));
    int inside = 0, outside = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                ++(frame.adjusted(2, 2, -2, -2).contains(x, y) ? inside : outside);
    EXPECT_GT(inside, 0) << "no point is printed on the map";
    EXPECT_EQ(outside, 0);
}

// The wall's frame analysis opens with its explanation on one page, on
// paper and in Word, and prints the rows of the maxima right under their
// head.
TEST_F(SampleReports, TheFrameAnalysisKeepsItsExplanationAndItsMaximaTogether)
{
    ASSERT_TRUE(SelectMeasure(4));
    m.m_Core.m_PrintInfo = tagPRINTINFO();
    m.m_Core.m_PrintInfo.bArw = m.m_Core.m_PrintInfo.bArwFrame = 1;
    const Printed paper = Print(QStringLiteral("frame"));
    for (const QString& pdf : {paper.pdf, Word(QStringLiteral("frame"))}) {
        const QString first = Text(pdf).split(u'\f').value(0);
        EXPECT_TRUE(first.contains(QStringLiteral("フレーム解析"))) << first.toStdString();
        EXPECT_TRUE(first.contains(QStringLiteral("境界条件"))) << QFileInfo(pdf).fileName().toStdString() << "\n"
                                                                << first.toStdString();
    }
    // The head row of the maxima, below their title, and the first line
    // under it.
    const std::vector<testsupport::PdfWord> words = testsupport::PdfWords(paper.pdf);
    const auto title = std::find_if(words.begin(), words.end(),
        [](const testsupport::PdfWord& w) { return w.text.startsWith(QStringLiteral("最大変位・最大")); });
    ASSERT_NE(title, words.end());
    double head = -1, next = -1;
    for (const testsupport::PdfWord& w : words) {
        if (w.page != title->page || w.box.top() <= title->box.bottom())
            continue;
        if (w.text == QStringLiteral("たわみ角"))
            head = w.box.bottom();
    }
    ASSERT_GT(head, 0);
    for (const testsupport::PdfWord& w : words)
        if (w.page == title->page && w.box.top() > head && (next < 0 || w.box.top() < next))
            next = w.box.top();
    ASSERT_GT(next, 0);
    // A row is 5 mm (14 pt) high: the first row's text lies within two rows
    // of the head's text, not a block's empty band further down.
    EXPECT_LT(next - head, 28.0) << "head ends at " << head << " pt, the next line starts at " << next << " pt";
}

// The gravel drain's report raises its powers (ks = 2.50 × 10⁻³ cm/s in
// Word, Nl = 20 FL^(1/0.17) on paper and in Word) instead of writing them
// with a caret, closes its depth table with a rule that ends at the table's
// right edge, and lays its charts under the Tl and Rw lines on paper, where
// those lines alone would fill a page; Word keeps its template's break.
TEST_F(SampleReports, TheDrainReportRaisesItsPowersAndFillsItsPages)
{
    AddDrain();
    ASSERT_TRUE(SelectMeasure(2));
    m.m_Core.m_PrintInfo = tagPRINTINFO();
    m.m_Core.m_PrintInfo.bGD = 1;
    const Printed paper = Print(QStringLiteral("gd-powers"));
    const QString word = Word(QStringLiteral("gd-powers"));

    // The exponent is a smaller word whose foot lies above its base's.
    auto raised = [](const QString& pdf, const QString& base, const QString& power) {
        const std::vector<testsupport::PdfWord> words = testsupport::PdfWords(pdf);
        for (size_t i = 0; i + 1 < words.size(); ++i) {
            const testsupport::PdfWord& b = words[i];
            const testsupport::PdfWord& p = words[i + 1];
            if (b.text.endsWith(base) && p.text.startsWith(power) && p.page == b.page)
                return p.box.height() < 0.8 * b.box.height() && p.box.bottom() < b.box.bottom() - 0.5;
        }
        ADD_FAILURE() << QFileInfo(pdf).fileName().toStdString() << ": no " << base.toStdString() << " "
                      << power.toStdString();
        return false;
    };
    for (const QString& pdf : {paper.pdf, word}) {
        SCOPED_TRACE(QFileInfo(pdf).fileName().toStdString());
        EXPECT_FALSE(Text(pdf).contains(u'^'));
        EXPECT_TRUE(raised(pdf, QStringLiteral("FL"), QStringLiteral("1/0.17")));
    }
    EXPECT_TRUE(raised(word, QStringLiteral("10"), QStringLiteral("-3")));

    // The rightmost ink of the depth table's band is the table's own right
    // border, standing down the whole band, not the end of a rule.
    for (const QString& pdf : {paper.pdf, word}) {
        SCOPED_TRACE(QFileInfo(pdf).fileName().toStdString());
        const std::vector<testsupport::PdfWord> words = testsupport::PdfWords(pdf);
        double top = -1, bottom = -1;
        for (const testsupport::PdfWord& w : words) {
            if (w.page == 1 && w.text == QStringLiteral("番号") && top < 0)
                top = w.box.top();
            if (w.page == 1 && w.text.startsWith(QStringLiteral("改良範囲")))
                bottom = w.box.top();
        }
        ASSERT_GT(top, 0);
        ASSERT_GT(bottom, top);
        constexpr int dpi = 100;
        QString error;
        const QImage page = testsupport::RenderPdfPage(pdf, 1, dpi, &error);
        ASSERT_FALSE(page.isNull()) << error.toStdString();
        const int y0 = int(top * dpi / 72.0), y1 = int(bottom * dpi / 72.0) - 2;
        auto inked = [&page](int x, int y) { return qGray(page.pixel(x, y)) < 160; };
        int right = -1;
        for (int x = page.width() - 1; x >= 0 && right < 0; --x)
            for (int y = y0; y < y1 && right < 0; ++y)
                if (inked(x, y))
                    right = x;
        ASSERT_GE(right, 0);
        int tallest = 0;
        for (int x = std::max(0, right - 2); x <= right; ++x) {
            int run = 0;
            for (int y = y0; y < y1; ++y)
                run += inked(x, y) ? 1 : 0;
            tallest = std::max(tallest, run);
        }
        EXPECT_GT(tallest, (y1 - y0) / 2)
            << "the rightmost ink at x " << right << " px stands " << tallest << " px of the band's " << y1 - y0;
    }

    // On paper the charts and the spacing share the page of section 3.
    const QStringList pages = Text(paper.pdf).split(u'\f');
    const auto section = std::find_if(
        pages.begin(), pages.end(), [](const QString& p) { return p.contains(QStringLiteral("ドレーン間隔の計算")); });
    ASSERT_NE(section, pages.end());
    EXPECT_TRUE(section->contains(QStringLiteral("ドレーン配置間隔"))) << section->toStdString();
    EXPECT_TRUE(section->contains(QStringLiteral("Rw (計算値)"))) << section->toStdString();
}

// Under the harbour standard the tool makes no judgement: the judgement
// report and its summary, on paper and in Word, say so after their title,
// and print none of the building standard's name, formulas or tables.
TEST_F(SampleReports, TheHarbourStandardsReportSaysNoJudgementIsMade)
{
    SwitchStandard(4);
    const QString sentence = QStringLiteral("港湾の施設の技術上の基準では、このツールで液状化の判定を行いません。");
    const QStringList building = {QStringLiteral("建築"), QStringLiteral("FL = (τl/σ'z)"), QStringLiteral("τd/σ'z"),
        QStringLiteral("σv = Σγt・h")};
    for (const bool summary : {false, true}) {
        SCOPED_TRACE(summary ? "summary" : "detail");
        m.m_Core.m_PrintInfo = tagPRINTINFO();
        m.m_Core.m_PrintInfo.bJudge = 1;
        m.m_Core.m_PrintInfo.bJudgeList = summary ? 1 : 0;
        const QString name = summary ? QStringLiteral("harbour-summary") : QStringLiteral("harbour");
        const Printed printed = Print(name);
        EXPECT_EQ(printed.frames.size(), 2u) << "the title and the sentence";
        const QString paper = Text(printed.pdf);
        const QString word = Text(Word(name));
        for (const QString& text : {paper, word}) {
            EXPECT_TRUE(text.contains(QStringLiteral("液状化の判定計算書"))) << text.toStdString();
            EXPECT_TRUE(text.simplified().remove(u' ').contains(sentence)) << text.toStdString();
            for (const QString& b : building)
                EXPECT_FALSE(text.contains(b)) << b.toStdString();
        }
    }
}

// The paper summary's boring, N and FL figure beside the table, for the
// standards of each summary form and a planned ground's wider table: every
// word of the figure stands whole inside its frame, none smaller than the
// reports' smallest text (4.5 pt) and none over another, the table keeps
// clear of the frame, and the figure's ink stays in it.
TEST_F(SampleReports, ThePaperSummaryFigureIsReadableInItsFrame)
{
    const struct
    {
        int type;
        int model; // 0 as surveyed, 2 a cut: the table with planned depths
        bool deep; // rows every half metre down to 44 m: the table's second page has its own figure
    } cases[] = {{5, 0, false}, {0, 0, false}, {1, 2, false}, {3, 0, false}, {9, 2, false}, {5, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("standard %1, model %2%3")
                         .arg(c.type)
                         .arg(c.model)
                         .arg(c.deep ? ", deep" : "")
                         .toStdString());
        SwitchStandard(c.type);
        CPrmAnapack& point = *m.m_Core.m_CoreLiquid.m_PrmAnalyzeArray.GetSelAnalyze();
        if (c.deep)
            for (double depth = 13.5; depth <= 44; depth += 0.5) {
                tagBORING* b = point.BoringInspect().AddNew();
                b->depth = depth;
                b->NInspect = b->N = 30;
            }
        point.SetModel(c.model);
        point.SetDelH(c.model == 2 ? 1.0 : 0.0);
        point.UpdatePlan(true);
        m.CalcLiquidAll(true, false);
        m.m_Core.m_PrintInfo = tagPRINTINFO();
        m.m_Core.m_PrintInfo.bJudge = m.m_Core.m_PrintInfo.bJudgeList = 1;
        const Printed printed
            = Print(QStringLiteral("summary-figure%1-%2%3").arg(c.type).arg(c.model).arg(c.deep ? "-deep" : ""));
        const std::vector<testsupport::PdfWord> words = testsupport::PdfWords(printed.pdf);
        int figures = 0;
        bool legendSeen = false;
        for (size_t p = 0; p < printed.frames.size(); ++p)
            for (size_t f = 0; f < printed.frames[p].size(); ++f) {
                if (!printed.frameNames[p][f].ToQString().startsWith(QStringLiteral("FL図")))
                    continue;
                ++figures;
                const CRect& r = printed.frames[p][f];
                const QRectF frame(QPointF(r.left / 20.0, -r.top / 20.0), QPointF(r.right / 20.0, -r.bottom / 20.0));
                // Rows beside the frame (twips, y down as negative numbers).
                for (const CRect& row : printed.tableRows[p])
                    if (-row.bottom > -r.top && -row.top < -r.bottom) {
                        EXPECT_LE(row.right, r.left) << "page " << p + 1 << ": the table runs into the figure";
                    }
                int inside = 0;
                for (const testsupport::PdfWord& w : words) {
                    if (w.page != int(p) + 1 || !frame.contains(w.box.center()))
                        continue;
                    ++inside;
                    EXPECT_GE(w.box.height(), 4.3) << "page " << p + 1 << ": \"" << w.text.toStdString() << "\"";
                    EXPECT_TRUE(frame.adjusted(-0.5, -0.5, 0.5, 0.5).contains(w.box))
                        << "page " << p + 1 << ": \"" << w.text.toStdString() << "\" crosses the frame";
                }
                // The heads, the axis numbers, the depths and the legend.
                EXPECT_GE(inside, 20) << "page " << p + 1;
                // The depths of the page's rows lie in the figure's window,
                // read from its metre numbers (every 5 m, left of its log):
                // the window reaches 5 m past the first and the last.
                double head = -1;
                for (const testsupport::PdfWord& w : words)
                    if (w.page == int(p) + 1 && w.text == QStringLiteral("深度(m)") && w.box.right() < frame.left())
                        head = w.box.center().x();
                double lowest = 1e9, highest = -1e9, shallowest = 1e9, deepest = -1e9;
                for (const testsupport::PdfWord& w : words) {
                    if (w.page != int(p) + 1)
                        continue;
                    bool ok = false;
                    if (const int metre = w.text.toInt(&ok); ok && frame.contains(w.box.center())
                        && w.box.center().x() < frame.left() + frame.width() / 8 && metre % 5 == 0) {
                        lowest = std::min(lowest, double(metre));
                        highest = std::max(highest, double(metre));
                    } else if (const double depth = w.text.toDouble(&ok); ok && w.text.contains(u'.') && head >= 0
                               && w.box.left() < head && w.box.right() > head) {
                        shallowest = std::min(shallowest, depth);
                        deepest = std::max(deepest, depth);
                    }
                }
                if (deepest > 0) {
                    EXPECT_GE(shallowest, lowest - 5) << "page " << p + 1;
                    EXPECT_LE(deepest, highest + 5) << "page " << p + 1;
                }
                // The legend's marks keep off the line between the N and the
                // FL graphs, two thirds across the frame: none of their
                // colour within 0.17 mm of it (on the first figure only).
                if (legendSeen)
                    continue;
                legendSeen = true;
                const double divide = frame.left() + frame.width() * 2 / 3;
                QRectF band;
                for (const testsupport::PdfWord& w : words)
                    if (w.page == int(p) + 1 && frame.contains(w.box.center()) && w.box.left() > divide
                        && w.box.bottom() < frame.top() + frame.height() * 0.15 && w.text != QStringLiteral("FL分布")
                        && w.text.size() > 1)
                        band |= w.box;
                ASSERT_FALSE(band.isNull()) << "no legend";
                QString error;
                const QImage paper = testsupport::RenderPdfPage(printed.pdf, int(p) + 1, 300, &error);
                ASSERT_FALSE(paper.isNull()) << error.toStdString();
                const double k = 300.0 / 72;
                const int y0 = int(band.top() * k), y1 = int(band.bottom() * k);
                int line = -1, darkest = 0;
                for (int x = int(divide * k) - 15; x <= int(divide * k) + 15; ++x) {
                    int dark = 0;
                    for (int y = y0; y <= y1; ++y)
                        dark += qGray(paper.pixel(x, y)) < 100 ? 1 : 0;
                    if (dark > darkest)
                        std::tie(darkest, line) = std::pair(dark, x);
                }
                ASSERT_GT(darkest, (y1 - y0) / 2) << "no line between the graphs";
                int coloured = 0;
                for (int x = line - 2; x <= line + 2; ++x)
                    for (int y = y0; y <= y1; ++y) {
                        const QColor c = paper.pixelColor(x, y);
                        coloured
                            += std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 60
                            ? 1
                            : 0;
                    }
                EXPECT_EQ(coloured, 0) << "page " << p + 1 << ": the legend touches the line between the graphs";
            }
        EXPECT_GT(figures, 0);
        if (c.deep) {
            int second = 0;
            for (const std::vector<CString>& names : printed.frameNames)
                second += int(std::count_if(names.begin(), names.end(),
                    [](const CString& n) { return n.ToQString().startsWith(QStringLiteral("FL図2")); }));
            EXPECT_GT(second, 0) << "no page continues the table";
        }
        const QStringList overlaps = OverlappingWords(printed.pdf);
        EXPECT_TRUE(overlaps.isEmpty()) << overlaps.join(u'\n').toStdString();
        const QStringList outside = testsupport::InkOutsideFrames(printed);
        EXPECT_TRUE(outside.isEmpty()) << outside.join(u'\n').toStdString();
    }
}

// The sample's log ends at 12.45 m: the FL list's figure shows it over a
// window of 0 to 13 m that fills the frame under its head of 3/48 of the
// frame's height, so the depth of the last layer, written at its boundary,
// lies 3/48 + 12.45/13 x 45/48 = 0.960 of the way down the frame; at the
// fixed scale of the 45 m window it would lie at 3/48 + 12.45/48 = 0.322.
TEST_F(SampleReports, TheFlListFigureFitsTheSamplesLog)
{
    m.m_Core.m_PrintInfo = tagPRINTINFO();
    m.m_Core.m_PrintInfo.bJudge = 1;
    const Printed printed = Print(QStringLiteral("fl-list"));
    const std::vector<testsupport::PdfWord> words = testsupport::PdfWords(printed.pdf);
    bool seen = false;
    for (const auto& [page, frame] : FlListFigures(printed)) {
        for (const testsupport::PdfWord& w : words) {
            if (w.page != page || w.text != QStringLiteral("12.45") || !frame.contains(w.box.center()))
                continue;
            seen = true;
            EXPECT_NEAR((w.box.center().y() - frame.top()) / frame.height(), 0.960, 0.015);
        }
    }
    EXPECT_TRUE(seen) << "no FL list figure shows the last layer's depth";
}

namespace {

// Headings of a Word report's PDF (its words that match) with a table rule
// (a dark line across most of the text's width) within 2 pt of their box or
// over it; the count of headings seen goes to count.
QStringList HeadingsOnRules(const QString& pdf, const QRegularExpression& heading, int* count)
{
    QStringList found;
    *count = 0;
    for (const testsupport::PdfWord& w : testsupport::PdfWords(pdf)) {
        if (!heading.match(w.text).hasMatch())
            continue;
        ++*count;
        QString error;
        constexpr int dpi = 300;
        const QImage page = testsupport::RenderPdfPage(pdf, w.page, dpi, &error);
        if (page.isNull()) {
            found << error;
            continue;
        }
        const double k = dpi / 72.0;
        // Rows within 2 pt of the box and 12 pt beyond it.
        const int x0 = int(w.box.left() * k), x1 = page.width() - x0;
        for (int y = int((w.box.top() - 12) * k); y <= int((w.box.bottom() + 12) * k); ++y) {
            if (y < 0 || y >= page.height())
                continue;
            int dark = 0;
            for (int x = x0; x < x1; ++x)
                dark += qGray(page.pixel(x, y)) < 128 ? 1 : 0;
            if (dark < (x1 - x0) * 6 / 10)
                continue;
            const double pt = y / k;
            const double gap = pt < w.box.top() ? w.box.top() - pt : pt - w.box.bottom();
            if (gap < 2.0)
                found << QStringLiteral("%1 on page %2: a table rule %3 pt from it").arg(w.text).arg(w.page).arg(gap);
        }
    }
    return found;
}

} // namespace

// The Word reports' headings stand clear of the tables before and after
// them, as of the text lines, in either font set: in the sand-compaction
// pile report 3 and 4 head a table and 5 follows one, in the gravel drain's
// 2 heads its table, and the FL list's title heads its list.
TEST_F(SampleReports, WordHeadingsStandClearOfTheirTables)
{
    constexpr int kDrain = 2;
    const struct
    {
        const char* name;
        int measure; // 0 the judgement report
        const char* heading;
        int headings;
    } reports[]
        = {{"scp", 1, "^[1-6]\\.$", 5}, {"gd", kDrain, "^[1-6]\\.$", 3}, {"judge", 0, "^液状化判定結果一覧", 1}};
    for (const auto& report : reports) {
        SCOPED_TRACE(report.name);
        if (report.measure == kDrain)
            AddDrain();
        if (report.measure != 0) {
            ASSERT_TRUE(SelectMeasure(report.measure));
        }
        m.m_Core.m_PrintInfo = tagPRINTINFO();
        m.m_Core.m_PrintInfo.bJudge = report.measure == 0;
        m.m_Core.m_PrintInfo.bSCP = report.measure == 1;
        m.m_Core.m_PrintInfo.bGD = report.measure == kDrain;
        const QString ipa = Word(QString::fromLatin1(report.name) + QStringLiteral("-headings"));
        const QString noto = QString(ipa).replace(QStringLiteral("-word.pdf"), QStringLiteral("-word-noto.pdf"));
        for (const QString& pdf : {ipa, noto}) {
            SCOPED_TRACE(QFileInfo(pdf).fileName().toStdString());
            int count = 0;
            const QStringList touching
                = HeadingsOnRules(pdf, QRegularExpression(QString::fromUtf8(report.heading)), &count);
            EXPECT_TRUE(touching.isEmpty()) << touching.join(u'\n').toStdString();
            EXPECT_EQ(count, report.headings);
        }
    }
}

// The FL graph's axis numbers keep clear of the figure's frame: on the
// sample's FL list, "0" to "3" of the FL scale stand inside the frame, none
// within 1.2 mm (3.4 pt) of its sides or of the line between the N and the
// FL graphs, in the paper's 4.5-point text.
TEST_F(SampleReports, TheFlListsAxisNumbersKeepClearOfTheFrame)
{
    m.m_Core.m_PrintInfo = tagPRINTINFO();
    m.m_Core.m_PrintInfo.bJudge = 1;
    const Printed printed = Print(QStringLiteral("fl-axis"));
    const std::vector<testsupport::PdfWord> words = testsupport::PdfWords(printed.pdf);
    int numbers = 0;
    for (const auto& [page, frame] : FlListFigures(printed)) {
        // The FL graph is the frame's right third; its scale stands in the
        // head, the top 3/48 of the frame.
        const QRectF scale(QPointF(frame.left() + frame.width() * 2 / 3, frame.top()),
            QPointF(frame.right(), frame.top() + frame.height() * 3 / 48));
        for (const testsupport::PdfWord& w : words) {
            if (w.page != page || !scale.contains(w.box.center())
                || !QRegularExpression(QStringLiteral("^[0-3]$")).match(w.text).hasMatch())
                continue;
            ++numbers;
            EXPECT_GE(frame.right() - w.box.right(), 3.4) << "\"" << w.text.toStdString() << "\"";
            EXPECT_GE(w.box.left() - scale.left(), 3.4) << "\"" << w.text.toStdString() << "\"";
        }
    }
    EXPECT_EQ(numbers, 4);
}
