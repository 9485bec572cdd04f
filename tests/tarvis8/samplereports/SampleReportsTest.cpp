// The reports of the shipped slope sample as a client gets them: printed
// through the figure step and written for Word, read back page by page (no
// two texts of a page over each other, no figure outside its frame), and the
// figures they draw recorded where a count shows what was drawn.
#include "SlopeSampleShell.h"
#include "common/ReportPages.h"
#include "common/TurnedLabels.h"
#include "common/TestSupport.h"
#include "dialogs/calc/CalcRepeatedArcDlg.h"
#include "dialogs/result/CalcSafetyRateDlg.h"
#include "dialogs/result/SaftyItiranDlg.h"
#include "dialogs/print/CalcRepeatPrint.h"
#include "dialogs/result/CalcResults.h"
#include "framework/DC.h"
#include "framework/DCRecorder.h"
#include "frame/ChildFrame.h"
#include "framework/ui/print/PrintInfo.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arninput/SlideDrawObj.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arninput/PathHelpers.h"
#include "outside/arninput/UnitFilter.h"
#include "report/PrnManager.h"
#include "tarvis8/frame/ReportPdfSupport.h"
#include "tarvis8/frame/ShellFixture.h"
#include "view/ARNwinView.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

namespace {

class SlopeSampleReports : public SlopeSampleShell
{
protected:
    // The report kinds of the view: the standard report, the repeated arcs.
    static constexpr int kStandard = 0;
    static constexpr int kRepeatedArc = 10;
    // The sample's cases: the designated slip, the repeated arcs.
    static constexpr int kDesignated = 1;
    static constexpr int kArcs = 2;

    void SetUp() override
    {
        SlopeSampleShell::SetUp();
        ASSERT_NO_FATAL_FAILURE(OpenSample());
        // The slices numbered on the figures (a slice display setting of the view).
        for (CARNwinDoc* doc : Docs())
            doc->GetFrame()->GetView()->DrawOption().flag[arn::SHOWINFO::kNumber] = 1;
        // Every item of both reports, the case named on every page.
        m_standardItems = CalcPrintItems();
        CalcPrintItems().fill(1);
        m_frame->ActivateCaseAt(kArcs);
        using R = CCalcRepeatPrint;
        reportpdf::ChooseRepeatItems(m_script,
            {R::IDC_SUMMARY, R::IDC_CONDITIONS, R::IDC_THIRD, R::IDC_FOURTH, R::IDC_LIST, R::IDC_DETAIL1,
                R::IDC_DETAIL1 + 1, R::IDC_DETAIL1 + 2, R::IDC_DETAIL1 + 3, R::IDC_DETAIL1 + 4, R::IDC_CASE_NAME});
    }
    void TearDown() override
    {
        // The items the program starts with.
        if (m_app) {
            CalcPrintItems() = m_standardItems;
            using R = CCalcRepeatPrint;
            reportpdf::ChooseRepeatItems(m_script, {R::IDC_SUMMARY, R::IDC_CONDITIONS, R::IDC_THIRD, R::IDC_FOURTH});
        }
        m_arcCase.reset();
        SlopeSampleShell::TearDown();
    }
    CARNwinDoc* Doc(int n) { return Docs()[size_t(n)]; }
    // The case a report of case n is printed for: the repeated-arc case as
    // its result dialog hands it over, with the least circle for its slip.
    arn::CCase* ReportCase(int n)
    {
        if (n != kArcs)
            return Doc(n)->GetCase();
        arn::CArcCase* arc = Doc(n)->GetArcCase();
        m_arcCase = std::make_unique<arn::CCase>(*Doc(n)->GetCase());
        arc->GetKey().SetParamToCase(m_arcCase.get());
        const arn::CRepMeshPoint* least = arc->GetResultMesh()->GetAt(arc->GetMinFsMeshPoint());
        EXPECT_NE(least, nullptr);
        if (least)
            if (const std::unique_ptr<arn::CSpSlideFace> face = least->GetDrawObj()->TransSpSlide(-1))
                m_arcCase->SetRepSlideFace(face.get());
        return m_arcCase.get();
    }
    CARNwinView* View(int n) { return Doc(n)->GetFrame()->GetView(); }

    // The report of the kind of case n laid as the view's print run lays it,
    // on paper with and without its figures; what the figures of each page
    // drew is kept in pages when given.
    testsupport::PrintedReport Print(
        int n, int kind, const QString& name, std::vector<std::unique_ptr<CDCRecorder>>* pages = nullptr)
    {
        // A page the report broke opens with its case-name line; one that
        // opens with another block holds what did not fit the page before.
        const auto continued = [this](CInsAll3& layout) {
            m_continued.clear();
            for (int p = 1; p <= layout.GetPageCount(); ++p) {
                const CLayoutPage* page = layout.GetPage(p);
                const CString form = page->m_blocks.empty() ? CString() : page->m_blocks.front().form->name;
                m_continued.push_back(p > 1 && form != CString(u"CaseMemoT.gfm") && form != CString(u"CaseMemoY.gfm"));
            }
        };
        return PrintKind(Doc(n), View(n), ReportCase(n), kind, name, continued, pages);
    }
    // The Word report of the kind of case n, converted to PDF.
    QString Word(int n, int kind, const QString& name) { return WordKind(Doc(n), View(n), ReportCase(n), kind, name); }

    std::unique_ptr<arn::CCase> m_arcCase;
    std::array<int, 12> m_standardItems {};
    std::vector<bool> m_continued; // per page of the last printed report
};

} // namespace

TEST_F(SlopeSampleReports, EveryKindReadsClean)
{
    struct Kind
    {
        const char* name;
        int doc, kind;
    };
    for (const Kind& k : {Kind {"standard", kDesignated, kStandard}, Kind {"repeated", kArcs, kRepeatedArc}}) {
        SCOPED_TRACE(k.name);
        const QString name = QString::fromLatin1(k.name);
        const testsupport::PrintedReport printed = Print(k.doc, k.kind, name);
        const QString word = Word(k.doc, k.kind, name);
        for (const QString& pdf : {printed.pdf, word}) {
            const QStringList overlaps = testsupport::OverlappingWords(pdf);
            EXPECT_TRUE(overlaps.isEmpty()) << QFileInfo(pdf).fileName().toStdString() << "\n"
                                            << overlaps.join(u'\n').toStdString();
        }
        const QStringList ink = testsupport::InkOutsideFrames(printed);
        EXPECT_TRUE(ink.isEmpty()) << ink.join(u'\n').toStdString();
    }
}

// The slice figures: the repeated-arc report's shows the least circle's
// slices, not every centre's circle, contour and value drawn over them, and
// the slice numbers of neither report run into each other.
TEST_F(SlopeSampleReports, TheSliceFiguresShowOneCircleAndTheirNumbersApart)
{
    arn::CArcCase* arc = Doc(kArcs)->GetArcCase();
    ASSERT_NE(arc, nullptr);
    ASSERT_NE(arc->GetResultMesh(), nullptr);
    ASSERT_GT(arc->GetResultMesh()->m_points.size(), 1u);
    const arn::CRepeateKey key = arc->GetKey();
    ASSERT_NE(key.m_nDrawMode, arn::CRepeateKey::kDrawSelected) << "the sample shows more circles than one";
    struct Kind
    {
        const char* name;
        int doc, kind;
    };
    for (const Kind& k :
        {Kind {"standard-figures", kDesignated, kStandard}, Kind {"repeated-figures", kArcs, kRepeatedArc}}) {
        SCOPED_TRACE(k.name);
        std::vector<std::unique_ptr<CDCRecorder>> pages;
        const testsupport::PrintedReport printed = Print(k.doc, k.kind, QString::fromLatin1(k.name), &pages);
        ASSERT_FALSE(pages.empty());
        int sliceFigures = 0;
        int numbers = 0;
        int leastArcs = 0;
        for (size_t p = 0; p < pages.size(); ++p) {
            // On the slice figure every centre's circle would be a red chord
            // line; the least circle is drawn as an ellipse.
            const std::vector<CString>& names = printed.frameNames[p];
            const bool sliceFigure = std::find(names.begin(), names.end(), CString(u"スライス図")) != names.end();
            sliceFigures += sliceFigure;
            int everyCircle = 0;
            const std::vector<DCRecord> lines = pages[p]->OfKind(DCRecord::Polyline);
            for (const DCRecord& r : lines)
                everyCircle += sliceFigure && k.kind == kRepeatedArc && r.pen.color == RGB(255, 0, 0);
            // The case's own slip line is red as well.
            EXPECT_LE(everyCircle, 1) << "page " << p + 1;
            // The least circle is its arc (the polyline of most points in
            // its heavy magenta pen) alone: its radii, lines from its ends to
            // its centre above the slices, would rise from the toe to the
            // frame's edge. (The active load shares the pen.)
            const DCRecord* arc = nullptr;
            for (const DCRecord& r : lines)
                if (sliceFigure && r.pen.color == RGB(255, 0, 255) && (!arc || r.points.size() > arc->points.size()))
                    arc = &r;
            if (arc && k.kind == kRepeatedArc) {
                ++leastArcs;
                const auto end = [&](const CPoint& q) { return q == arc->points.front() || q == arc->points.back(); };
                int radii = 0;
                for (const DCRecord& r : lines)
                    radii += &r != arc && r.pen == arc->pen && r.points.size() == 2
                        && (end(r.points.front()) || end(r.points.back()));
                EXPECT_EQ(radii, 0) << "page " << p + 1 << ": radii drawn from the least circle's arc";
            }
            std::vector<DCRecord> texts;
            for (const DCRecord& r : pages[p]->OfKind(DCRecord::Text)) {
                bool digits = !r.text.isEmpty();
                for (QChar c : r.text)
                    digits = digits && c.isDigit();
                if (digits)
                    texts.push_back(r);
            }
            numbers += sliceFigure ? int(texts.size()) : 0;
            for (size_t i = 0; i < texts.size(); ++i)
                for (size_t j = i + 1; j < texts.size(); ++j)
                    EXPECT_FALSE(CRect().IntersectRect(texts[i].rect, texts[j].rect))
                        << "page " << p + 1 << ": \"" << texts[i].text.toStdString() << "\" over \""
                        << texts[j].text.toStdString() << "\"";
        }
        EXPECT_GT(sliceFigures, 0) << "the sliced section is printed";
        if (k.kind == kRepeatedArc) {
            EXPECT_EQ(leastArcs, 1) << "the least circle is drawn on the slice figure";
        }
        EXPECT_GT(numbers, 3) << "the slices are numbered";
    }
    // The key shows on screen what it showed before.
    EXPECT_EQ(arc->GetKey().m_nDrawMode, key.m_nDrawMode);
    EXPECT_EQ(arc->GetKey().m_bContour, key.m_bContour);
    EXPECT_EQ(arc->GetKey().m_bCentreValue, key.m_bCentreValue);
}

// The effective-resistance figures of the standard report stand on their
// page as a reader needs them: no axis or tick line runs through a turned
// x-axis label and no label runs into a figure title below it.
TEST_F(SlopeSampleReports, TheResistanceFiguresKeepTheirAxisLabelsClearOfTicksAndTitles)
{
    std::vector<std::unique_ptr<CDCRecorder>> pages;
    const testsupport::PrintedReport printed
        = Print(kDesignated, kStandard, QStringLiteral("standard-resistance"), &pages);
    ASSERT_EQ(pages.size(), printed.frameNames.size());
    const QStringList titles {QStringLiteral("有効抵抗力図"), QStringLiteral("スライス分割図")};
    int figures = 0;
    for (size_t p = 0; p < pages.size(); ++p) {
        const std::vector<CString>& names = printed.frameNames[p];
        if (std::none_of(names.begin(), names.end(), [](const CString& n) {
                return n == CString(u"有効抵抗力分布図") || n == CString(u"有効抵抗力分布図_地震専用");
            }))
            continue;
        ++figures;
        int turned = 0;
        const QStringList clashes = testsupport::TurnedTextClashes(*pages[p], titles, &turned);
        EXPECT_TRUE(clashes.isEmpty()) << "page " << p + 1 << "\n" << clashes.join(u'\n').toStdString();
        EXPECT_GT(turned, 8) << "page " << p + 1;
    }
    EXPECT_GT(figures, 0) << "the report prints the effective-resistance figures";
}

namespace {

// The page's text as pdftotext lays it out; page 0 for every page.
QString LaidText(const QString& pdf, int page = 0)
{
    QStringList args {QStringLiteral("-layout")};
    if (page > 0)
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    args << pdf << QStringLiteral("-");
    QByteArray out;
    QString why;
    EXPECT_TRUE(testsupport::RunTool(QStringLiteral("pdftotext"), args, &out, &why)) << why.toStdString();
    return QString::fromUtf8(out);
}

// The first capture of the pattern in the text; empty when it is missing.
QString Captured(const QString& text, const QString& pattern)
{
    return QRegularExpression(pattern).match(text).captured(1);
}

// The longest run of inked pixels down one column of the image, in pixels
// (a thin frame line drawn smaller comes out light grey).
int LongestColumn(const QImage& image)
{
    int longest = 0;
    for (int x = 0; x < image.width(); ++x) {
        int run = 0;
        for (int y = 0; y < image.height(); ++y) {
            run = qGray(image.pixel(x, y)) < 235 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    return longest;
}

} // namespace

// The standard report reads as its result: forces per metre say so, the
// cover's case line names the case (once beside the page's own line), the
// Word report's numbers are the paper's, its Pr formula holds its value on
// its line and its slice figure is whole.
TEST_F(SlopeSampleReports, TheStandardReportNamesItsCaseUnitsAndValuesAsPrinted)
{
    const QString paper = Print(kDesignated, kStandard, QStringLiteral("standard-values")).pdf;
    const QString word = Word(kDesignated, kStandard, QStringLiteral("standard-values"));
    const QString printed = LaidText(paper);
    // The heads of the totals of the summary and of the slip face.
    int totals = 0;
    for (const QString& line : printed.split(u'\n'))
        if (line.contains(QStringLiteral("ΣA (m2)")) || line.contains(QStringLiteral("すべり面の集計"))) {
            ++totals;
            EXPECT_TRUE(line.contains(QRegularExpression(QStringLiteral("単位:\\s*kN/m$")))) << line.toStdString();
        }
    EXPECT_GE(totals, 2);

    const QString name = QStringLiteral("A-1断面");
    const QString cover = LaidText(paper, 1);
    EXPECT_EQ(Captured(cover, QStringLiteral("ケース\\s+(\\S+)")), name) << cover.toStdString();
    EXPECT_EQ(cover.count(name), 2) << cover.toStdString();
    const QString written = LaidText(word);
    // The converter spaces a change of script.
    QString packed = written;
    packed.remove(QRegularExpression(QStringLiteral("[ \\t]")));
    EXPECT_TRUE(packed.contains(QStringLiteral("ケース：") + name + QLatin1Char('\n'))) << written.toStdString();

    // ΣU, ΣS and the area of the summary, normal state, on paper and in Word.
    const QString sums = QStringLiteral("ΣN\\s+ΣU\\s+ΣS\\s+ΣT\\s*\\n\\s*常時\\s+\\S+\\s+(\\S+)\\s+(\\S+)");
    const QRegularExpressionMatch table = QRegularExpression(sums).match(cover);
    ASSERT_TRUE(table.hasMatch()) << cover.toStdString();
    EXPECT_EQ(Captured(written, QStringLiteral("常時\\s+ΣN = \\S+\\s+ΣU = (\\S+)")), table.captured(1));
    EXPECT_EQ(Captured(written, QStringLiteral("常時\\s+ΣN = \\S+\\s+ΣU = \\S+\\s+ΣS = (\\S+)")), table.captured(2));
    EXPECT_EQ(
        Captured(written, QStringLiteral("\\bA = (\\S+) m")), Captured(cover, QStringLiteral("ΣA \\(m2\\)\\s+(\\S+)")));

    // Each required-force formula and its value on one line.
    for (const char16_t* formula : {u"Pr = PFs・ΣT − ΣS =", u"Pr = PFs・Σ(T + Te) − ΣSe ="}) {
        const QString line
            = Captured(written, QRegularExpression::escape(QString::fromUtf16(formula)) + QStringLiteral("([^\\n]*)"));
        EXPECT_TRUE(line.contains(QRegularExpression(QStringLiteral("=\\s*-?[0-9]+\\.[0-9]+\\s*$"))))
            << QString::fromUtf16(formula).toStdString() << line.toStdString();
    }

    // The Word slice figures stand whole: their frame's side runs the
    // picture's full 152 mm. The pages are told by their text (pdftotext
    // ends each page with a form feed), and only those of the figures drawn.
    const QStringList pages = written.split(u'\f');
    int figures = 0;
    for (int page = 1; page < pages.size(); ++page) {
        if (!pages[page - 1].contains(QStringLiteral("スライス分割図と有効抵抗力図")))
            continue;
        ++figures;
        QString error;
        const QImage image = testsupport::RenderPdfPage(word, page, 100, &error);
        ASSERT_FALSE(image.isNull()) << error.toStdString();
        EXPECT_GE(LongestColumn(image), int(0.97 * 152 / 25.4 * 100)) << "page " << page;
    }
    EXPECT_EQ(figures, 2) << "a figure for each state";
}

// The Word report heads each quantity as the paper does: the planned
// factor's symbol, the width and the unit of every force in the segment
// table, the slip-face totals' title and the slice table's columns.
TEST_F(SlopeSampleReports, TheWordReportHeadsItsQuantitiesAsThePaperDoes)
{
    const QString paper = LaidText(Print(kDesignated, kStandard, QStringLiteral("standard-heads")).pdf);
    const QString word = LaidText(Word(kDesignated, kStandard, QStringLiteral("standard-heads")));
    const auto packed = [](QString text) {
        text.remove(QRegularExpression(QStringLiteral("[ \\t]")));
        return text.replace(u'＝', u'=');
    };
    const struct
    {
        const char* what;
        QString pattern;
        bool packed;
    } heads[] = {
        {"planned factor", QStringLiteral("計画安全率は常時PFs=[0-9.]+、地震時PFs=[0-9.]+とする"), true},
        {"segment symbols", QStringLiteral("幅b\\s+l\\s+W\\+Q\\s+N\\s+U\\s+S\\s+T\\s+N'\\s+S'\\s+T'"), false},
        {"segment units", QStringLiteral("\\(m\\)\\s+\\(m\\)(\\s+\\(kN/m\\)){8}"), false},
        {"slice columns", QStringLiteral("hL\\s+hR\\s+b\\s+l\\s+α\\s+hw\\s+W"), false},
        // The slice table's effective resistance at either edge of a slice.
        {"slice edges", QStringLiteral("S\\s+T\\s+Ru ?左\\s+Ru ?右"), false},
        {"summary totals", QStringLiteral("ΣL[^\\n]+30\\.472[^\\n]+ΣA[^\\n]+109\\.909"), false},
        {"section kind", QStringLiteral("No[^\\n]*区分"), false},
    };
    for (const auto& head : heads) {
        const QRegularExpression re(head.pattern);
        EXPECT_TRUE(re.match(head.packed ? packed(paper) : paper).hasMatch()) << head.what << " on paper";
        EXPECT_TRUE(re.match(head.packed ? packed(word) : word).hasMatch()) << head.what << " in Word";
    }
    // Word says no other symbol for the planned factor, and titles the
    // slip-face totals as the paper does.
    EXPECT_FALSE(word.contains(QStringLiteral("P.Fs")));
    const QString byStrength = QStringLiteral("強度別の集計");
    EXPECT_EQ(word.count(byStrength), paper.count(byStrength));
    EXPECT_TRUE(paper.contains(QStringLiteral("すべり面の集計")) && word.contains(QStringLiteral("■すべり面の集計")));
    // The summary's tables stand under no title of Word's own, and its
    // columns name their quantities as the paper does.
    for (const char* title : {"すべり面の集計", "区間ごとの集計", "すべり面の座標と強度"})
        EXPECT_EQ(word.count(QString::fromUtf8(title)), paper.count(QString::fromUtf8(title))) << title;
    for (const char* other : {"(^|\\s)形状(\\s|$)", "Σl ="})
        EXPECT_FALSE(word.contains(QRegularExpression(QString::fromUtf8(other)))) << other;
}

// The repeated-arc report's strength table gives the cohesion per area.
TEST_F(SlopeSampleReports, TheRepeatedArcReportGivesTheCohesionItsUnit)
{
    const QString printed = LaidText(Print(kArcs, kRepeatedArc, QStringLiteral("repeated-units")).pdf);
    EXPECT_TRUE(printed.contains(QRegularExpression(QStringLiteral("C\\s+φ\\s*\\n\\s*\\(kN/m2\\)\\s+\\(度\\)"))))
        << printed.toStdString();
}

namespace {

// v rounded half away from zero at the decimals.
QString HalfAway(double v, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return QString::number(std::round(v * scale) / scale, 'f', decimals);
}

// One quantity: the dialog's text, the value it shows and its decimals,
// and where the paper and the Word report print it.
struct SlopeShown
{
    const char* name;
    QString dialog;
    double value;
    int decimals;
    QString paper, word;
};

void ExpectOneText(const std::vector<SlopeShown>& rows, const QString& paper, const QString& word)
{
    for (const SlopeShown& s : rows) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(s.dialog.toStdString(), HalfAway(s.value, s.decimals).toStdString());
        EXPECT_EQ(Captured(paper, s.paper).toStdString(), s.dialog.toStdString()) << "paper";
        EXPECT_EQ(Captured(word, s.word).toStdString(), s.dialog.toStdString()) << "Word";
    }
}

} // namespace

// The result dialogs read as the reports of their case: the standard
// result's details (Fs, planned Fs and Pr of both states, ΣU, ΣS and the
// area) as the standard report prints them, and the repeated-arc list's
// least circle as the repeated-arc report's summary does, on paper and in
// Word, each the value rounded half away from zero at its unit's decimals.
TEST_F(SlopeSampleReports, TheResultDialogsReadAsTheirReports)
{
    const QString number = QStringLiteral("(-?[0-9]+\\.[0-9]+)");
    // The details of the designated slip's result, opened from the list
    // of results.
    std::vector<SlopeShown> details;
    m_frame->ActivateCaseAt(kDesignated);
    m_modal.clear();
    m_script = [&](CDialog& d) {
        if (d.GetTemplateId() == CSaftyItiranDlg::IDD) {
            d.SendMessage(WM_COMMAND, CSaftyItiranDlg::IDC_DETAIL, 0);
        } else if (d.GetTemplateId() == CCalcSafetyRateDlg::IDD) {
            const CResultValueTable values = static_cast<CCalcSafetyRateDlg&>(d).MakeValues();
            QTableWidget* sheet = nullptr;
            for (QTableWidget* t : d.Widget()->findChildren<QTableWidget*>())
                if (t->rowCount() == CCalcSafetyRateDlg::kRows)
                    sheet = t;
            ASSERT_NE(sheet, nullptr);
            // The row's symbol, its state's column and the report's places.
            const auto add = [&](const char* name, int row, int state, const QString& paper, const QString& word) {
                ASSERT_LT(size_t(row), values.rows.size());
                const CResultValueRow& r = values.rows[size_t(row)];
                details.push_back({name, sheet->item(row, 4 + state)->text(), r.values[size_t(state)],
                    arn::CUnitFilter::ValidDigit(r.item), paper, word});
            };
            const QString normal = QStringLiteral("\\n\\s*常時\\s+");
            const QString seismic = QStringLiteral("\\n\\s*地震時\\s+");
            add("Fs", 0, 0, normal + number, QStringLiteral("安全率\\s+Fs = ") + number);
            add("seismic Fs", 0, 1, seismic + number,
                QStringLiteral("PFs = [0-9.]+）\\s*\\n(?:.*\\n)*?\\s*安全率\\s+Fs = ") + number);
            add("planned Fs", 1, 0, normal + QStringLiteral("\\S+\\s+") + number,
                QStringLiteral("計画安全率 PFs = ") + number);
            add("seismic planned Fs", 1, 1, seismic + QStringLiteral("\\S+\\s+") + number,
                QStringLiteral("PFs = [0-9.]+）(?:.*\\n)*?.*計画安全率 PFs = ") + number);
            add("Pr", 2, 0, normal + QStringLiteral("\\S+\\s+\\S+\\s+") + number,
                QStringLiteral("必要抑止力\\s+Pr = ") + number);
            add("seismic Pr", 2, 1, seismic + QStringLiteral("\\S+\\s+\\S+\\s+") + number,
                QStringLiteral("必要抑止力\\s+Pr = [0-9.-]+(?:.*\\n)*?.*必要抑止力\\s+Pr = ") + number);
            add("A", 7, 0, QStringLiteral("ΣA \\(m2\\)\\s+") + number, QStringLiteral("\\bA = ") + number);
            const QString sums = QStringLiteral("ΣN\\s+ΣU\\s+ΣS\\s+ΣT\\s*\\n\\s*常時\\s+\\S+\\s+");
            add("ΣU", 11, 0, sums + number, QStringLiteral("常時\\s+ΣN = \\S+\\s+ΣU = ") + number);
            add("ΣS", 9, 0, sums + QStringLiteral("\\S+\\s+") + number,
                QStringLiteral("常時\\s+ΣN = \\S+\\s+ΣU = \\S+\\s+ΣS = ") + number);
            EXPECT_EQ(sheet->item(11, 2)->text(), QStringLiteral("U"));
            EXPECT_EQ(sheet->item(9, 2)->text(), QStringLiteral("S"));
            EXPECT_EQ(sheet->item(7, 2)->text(), QStringLiteral("A"));
        }
        d.EndDialog(IDCANCEL);
    };
    View(kDesignated)->SendMessage(WM_COMMAND, CARNwinView::ID_RESULT_LIST, 0);
    ASSERT_EQ(m_modal, (std::vector<UINT> {CSaftyItiranDlg::IDD, CCalcSafetyRateDlg::IDD}));
    ASSERT_EQ(details.size(), 9u);
    // By hand: Fs = ΣS / ΣT = 1103.20 / 903.93 = 1.2204; Pr = 1.2 × 903.93 − 1103.20.
    EXPECT_EQ(details[0].dialog, QStringLiteral("1.220"));
    EXPECT_EQ(details[4].dialog, QStringLiteral("-18.49"));
    ExpectOneText(details, LaidText(Print(kDesignated, kStandard, QStringLiteral("standard-dialog")).pdf, 1),
        LaidText(Word(kDesignated, kStandard, QStringLiteral("standard-dialog"))));

    // The repeated arcs' list as the calculation dialog shows it, sorted
    // by the normal Fs: its first row is the least circle.
    std::vector<SlopeShown> least;
    m_frame->ActivateCaseAt(kArcs);
    m_modal.clear();
    m_script = [&](CDialog& d) {
        if (d.GetTemplateId() == CCalcRepeatedArcDlg::IDD) {
            auto& dlg = static_cast<CCalcRepeatedArcDlg&>(d);
            arn::CArcCase* arc = Doc(kArcs)->GetArcCase();
            const arn::CRepMeshPoint& p = *arc->GetResultMesh()->GetAt(arc->GetMinFsMeshPoint());
            CSpread7& list = dlg.ListGrid();
            const auto cell = [&](long col) { return list.DisplayText(col, 1).ToQString(); };
            const QString centre = QStringLiteral("円弧中心\\s+X =\\s*");
            const QString y = centre + QStringLiteral("\\S+\\s+Y =\\s*");
            const QString r = y + QStringLiteral("\\S+\\s+(?:半径 )?R =\\s*");
            least = {
                {"Fs", cell(7), p.fs[0], arn::CUnitFilter::ValidDigit(13), QStringLiteral("常時 Fs\\s+") + number,
                    QStringLiteral("安全率\\s+Fs = ") + number},
                {"centre X", cell(2), p.xc, 3, centre + number, centre + number},
                {"centre Y", cell(3), p.yc, 3, y + number, y + number},
                {"radius", cell(4), p.r, 3, r + number, r + number},
            };
        }
        d.EndDialog(IDCANCEL);
    };
    View(kArcs)->SendMessage(WM_COMMAND, CARNwinView::ID_REPEATED_ARC, 0);
    ASSERT_EQ(m_modal, std::vector<UINT> {CCalcRepeatedArcDlg::IDD});
    ASSERT_EQ(least.size(), 4u);
    // Printed after the dialog closed: the report reads the case the
    // dialog's check bound the centre range to.
    ExpectOneText(least, LaidText(Print(kArcs, kRepeatedArc, QStringLiteral("repeated-dialog")).pdf),
        LaidText(Word(kArcs, kRepeatedArc, QStringLiteral("repeated-dialog"))));
}

namespace {

constexpr int kPageDpi = 40;
constexpr double kTopMarginMm = 20, kBottomMarginMm = 15;

// How far down the page its ink reaches below the top margin (the page
// number stands in the margin), in millimetres; 0 for a page with none.
double InkDepthMm(const QImage& page)
{
    const double mm = 25.4 / kPageDpi;
    for (int y = page.height() - 1; y * mm > kTopMarginMm - 2; --y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 200)
                return y * mm - kTopMarginMm;
    return 0;
}

// Pages with no ink below their top margin.
QStringList BlankPages(const QString& pdf)
{
    QStringList found;
    int pages = 0;
    for (int p = 1;; ++p) {
        QString error;
        const QImage image = testsupport::RenderPdfPage(pdf, p, kPageDpi, &error);
        if (image.isNull())
            break;
        ++pages;
        if (InkDepthMm(image) <= 0)
            found << QStringLiteral("page %1 is blank").arg(p);
    }
    EXPECT_GT(pages, 0) << pdf.toStdString();
    return found;
}

// Short spills: a page that holds only what did not fit the page before
// it (continued[p], 0-based), most lines or fewer besides its page number
// and no picture, whose next page could have held it as well (both pages'
// ink fits one body).
QStringList SpillPages(
    const QString& pdf, const std::vector<bool>& continued, int most = 5, const std::set<int>& pictures = {})
{
    QStringList found;
    for (size_t p = 0; p + 1 < continued.size(); ++p) {
        if (!continued[p] || pictures.count(int(p) + 1))
            continue;
        QString error;
        const QImage page = testsupport::RenderPdfPage(pdf, int(p) + 1, kPageDpi, &error);
        const QImage next = testsupport::RenderPdfPage(pdf, int(p) + 2, kPageDpi, &error);
        if (page.isNull() || next.isNull() || page.size() != next.size())
            continue;
        QStringList lines = LaidText(pdf, int(p) + 1).split(u'\n', Qt::SkipEmptyParts);
        static const QRegularExpression number(QStringLiteral("^-? ?\\d+ ?-?$"));
        lines.removeIf([](const QString& l) { return l.trimmed().isEmpty() || number.match(l.trimmed()).hasMatch(); });
        const int count = int(lines.size());
        const double body = page.height() * 25.4 / kPageDpi - kTopMarginMm - kBottomMarginMm;
        const double depth = InkDepthMm(page), after = InkDepthMm(next);
        if (count <= most && depth + after <= body)
            found << QStringLiteral(
                "page %1 holds only %2 lines left over from the page before; page %3 had room for them")
                         .arg(p + 1)
                         .arg(count)
                         .arg(p + 2);
    }
    return found;
}

// The pages of a Word report (0-based, as SpillPages reads them) that hold
// what did not fit the page before, not opened by the report's own page
// break or by a section it starts: told by a copy of the document with a
// mark after each of those breaks, converted as the document is (the mark
// is a 1 pt line, as the break's own paragraph).
std::vector<bool> WordContinuedPages(const QString& docx)
{
    QByteArray xml;
    QString why;
    EXPECT_TRUE(testsupport::RunTool(
        QStringLiteral("unzip"), {QStringLiteral("-p"), docx, QStringLiteral("word/document.xml")}, &xml, &why))
        << why.toStdString();
    const QString mark = QStringLiteral("PAGEBREAKMARK");
    QString body = QString::fromUtf8(xml);
    body.replace(QRegularExpression(QStringLiteral("(<w:br w:type=\"page\"\\s*/>)")),
        QStringLiteral("\\1<w:t>") + mark + QStringLiteral("</w:t>"));
    body.replace(QRegularExpression(QStringLiteral("(</w:sectPr></w:pPr>.*?</w:p>)")),
        QStringLiteral("\\1<w:p><w:pPr><w:spacing w:before=\"0\" w:after=\"0\" w:line=\"20\" "
                       "w:lineRule=\"exact\"/></w:pPr><w:r><w:rPr><w:sz w:val=\"2\"/></w:rPr><w:t>")
            + mark + QStringLiteral("</w:t></w:r></w:p>"));
    QTemporaryDir work;
    QDir(work.path()).mkpath(QStringLiteral("word"));
    QFile part(work.filePath(QStringLiteral("word/document.xml")));
    EXPECT_TRUE(part.open(QIODevice::WriteOnly) && part.write(body.toUtf8()) > 0);
    part.close();
    const QFileInfo info(docx);
    const QString marked
        = info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("-marks.docx");
    QFile::remove(marked);
    EXPECT_TRUE(QFile::copy(docx, marked));
    QProcess zip;
    zip.setWorkingDirectory(work.path());
    zip.start(QStringLiteral("zip"), {QStringLiteral("-q"), marked, QStringLiteral("word/document.xml")});
    EXPECT_TRUE(zip.waitForFinished() && zip.exitStatus() == QProcess::NormalExit && zip.exitCode() == 0)
        << zip.readAllStandardError().toStdString();
    const QString dir = info.absolutePath() + QStringLiteral("/word");
    QDir().mkpath(dir);
    QStringList pages = LaidText(testsupport::WordAsPdf(marked, dir)).split(u'\f');
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty())
        pages.removeLast();
    std::vector<bool> continued;
    for (int p = 0; p < pages.size(); ++p)
        continued.push_back(p > 0 && !pages[p].contains(mark));
    return continued;
}

} // namespace

// Every page of both reports holds something, on paper and in Word; no page
// holds only a short spill of the page before that the next page had room
// for; every figure frame keeps its border lines, portrait and landscape.
TEST_F(SlopeSampleReports, NoPageIsBlankOrAShortSpillAndEveryFrameKeepsItsLines)
{
    struct Kind
    {
        const char* name;
        int doc, kind;
    };
    for (const Kind& k :
        {Kind {"standard-pages", kDesignated, kStandard}, Kind {"repeated-pages", kArcs, kRepeatedArc}}) {
        SCOPED_TRACE(k.name);
        const QString name = QString::fromLatin1(k.name);
        const testsupport::PrintedReport printed = Print(k.doc, k.kind, name);
        const QStringList paper = BlankPages(printed.pdf) + SpillPages(printed.pdf, m_continued);
        EXPECT_TRUE(paper.isEmpty()) << paper.join(u'\n').toStdString();
        const QString written = Word(k.doc, k.kind, name);
        const std::vector<bool> continued = WordContinuedPages(Path(name + QStringLiteral(".docx")));
        EXPECT_EQ(continued.size(), size_t(LaidText(written).count(u'\f'))) << "the marks moved a page";
        // A page of a Word report opened by a break the report gives is
        // the report's own page, however little it holds.
        const QStringList word
            = BlankPages(written) + SpillPages(written, continued, 4, testsupport::PicturePages(written));
        EXPECT_TRUE(word.isEmpty()) << "Word\n" << word.join(u'\n').toStdString();
        const QStringList lines = testsupport::FrameLinesCovered(printed);
        EXPECT_TRUE(lines.isEmpty()) << lines.join(u'\n').toStdString();
    }
}
