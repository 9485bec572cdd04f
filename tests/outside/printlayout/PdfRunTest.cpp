// Drawing of laid pages, and of a part of a block as a picture, and the
// run of a report into a PDF file.
#include "common/MixedReport.h"
#include "common/TestSupport.h"
#include "framework/DC.h"
#include "framework/DCRecorder.h"
#include "framework/GdiObject.h"
#include "outside/printlayout/FormDraw.h"
#include "outside/printlayout/FormReader.h"
#include "outside/printlayout/InsAll3.h"
#include "outside/printlayout/PdfRun.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Draws one text with a 10 pt style and returns the text records. At 1440 dpi a twip is one device
// pixel, so logical sizes compare directly with recorded ones, but y changes sign: a box down to
// -400 is recorded as 400.
std::vector<DCRecord> DrawText(const CString& text, const CRect& box, int soeji = 0)
{
    CDCRecorder recorder;
    CDC dc;
    dc.AttachRecorder(&recorder, 1440, 1440, CSize(20000, 20000));
    dc.SetMapMode(MM_TWIPS);
    CFormTextStyle style;
    style.pt = 10;
    DrawTextInBox(dc, box, text, style, soeji);
    return recorder.OfKind(DCRecord::Text);
}

// At 10 pt an em is 200 twips, so the box holds 10 full-width characters. Two fit as they are; 11
// need 2200 twips and narrow to about 91 percent; 23 need 4600, still 2300 at half width, so
// narrowing stops at 50 percent and the box clips the rest.
TEST(FormText, LongTextNarrowsToHalfThenClips)
{
    const CRect box(0, 0, 2000, -400);
    const auto fits = DrawText(CString("短い"), box);
    ASSERT_EQ(fits.size(), 1u);
    EXPECT_EQ(fits[0].font.stretch(), 0); // natural width
    EXPECT_FALSE(fits[0].clipped);

    const auto narrowed = DrawText(CString("少し長すぎる文字列です"), box); // 11 em of 10 pt in 2000 twips
    ASSERT_EQ(narrowed.size(), 1u);
    EXPECT_GE(narrowed[0].font.stretch(), 50);
    EXPECT_LT(narrowed[0].font.stretch(), 100);
    EXPECT_FALSE(narrowed[0].clipped);

    const auto clipped = DrawText(CString("とても長すぎて半分に縮めても入らない文字列です"), box);
    ASSERT_EQ(clipped.size(), 1u);
    EXPECT_EQ(clipped[0].font.stretch(), 50);
    EXPECT_TRUE(clipped[0].clipped);
    EXPECT_EQ(clipped[0].clip.boundingRect(), QRect(0, 0, 2000, 400));
}

TEST(FormText, SoejiDrawsSubAndSuperscriptsSmallerAndOffset)
{
    const CRect box(0, 0, 4000, -400);
    // With soeji 0 the braces are ordinary characters and the text stays in one run.
    const auto plain = DrawText(CString("F{_L}"), box, 0);
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0].text, QStringLiteral("F{_L}"));

    // With soeji 1 the text splits into four runs, F, L, γ and 2, and the marks themselves are not
    // drawn. Device y grows downward, so the subscript has the larger y and the superscript the
    // smaller.
    const auto runs = DrawText(CString("F{_L}γ{^2}"), box, 1);
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].text, QStringLiteral("F"));
    EXPECT_EQ(runs[1].text, QStringLiteral("L"));
    EXPECT_EQ(runs[3].text, QStringLiteral("2"));
    EXPECT_LT(runs[1].font.pixelSize(), runs[0].font.pixelSize());
    EXPECT_GT(runs[1].start.y, runs[0].start.y); // lower on the device
    EXPECT_LT(runs[3].start.y, runs[0].start.y); // higher
    EXPECT_GT(runs[1].start.x, runs[0].start.x);
}

// Fixture with an open print run, numbering from 3 and sub- and superscripts switched on.
// BeginPrinting in SetUp is paired with EndPrinting in TearDown, which GoogleTest also runs after
// a failed check in a test.
class PdfRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        values.SetSize(300);
        layout.SetPrintPageNum(3);
        layout.SetSoejiFlag(1);
        ASSERT_TRUE(layout.BeginPrinting());
        layout.SetStart(&values, CString(testsupport::DataDir() + QStringLiteral("/gfm/")));
    }
    void TearDown() override { layout.EndPrinting(); }

    void LayMixedJob() { testsupport::LayMixedReport(layout, values); }

    // Runs an external program and returns its output as UTF-8 text. EXPECT is used because ASSERT
    // cannot stand in a function that returns a value, so after a failure the caller goes on with
    // whatever output there was.
    QString Tool(const QString& program, const QStringList& args)
    {
        QByteArray out;
        QString error;
        EXPECT_TRUE(testsupport::RunTool(program, args, &out, &error)) << error.toStdString();
        return QString::fromUtf8(out);
    }

    QTemporaryDir dir;
    CStringArray values;
    CInsAll3 layout;
};

TEST_F(PdfRun, MixedJobHasBothOrientationsTextsAndFigures)
{
    LayMixedJob();
    ASSERT_EQ(layout.GetPageCount(), 3);
    const QString pdf = dir.filePath(QStringLiteral("レポート.pdf"));
    std::vector<std::pair<UINT, CString>> frames;
    // Write calls back for each page with that page current, so m_pCurPage holds its items and
    // page its index from 1, not the printed number: the figure is reported on page 1 although
    // numbering starts at 3.
    const bool ok = CPdfRun::Write(layout, CString(pdf), [&](CInsAll3& l, CDC& dc, UINT page) {
        for (const CLayoutItem& item : l.m_pCurPage->m_items) {
            if (item.kind != 9)
                continue;
            frames.emplace_back(page, item.name);
            // GetGraphDC and DeleteGraphDC enclose the drawing of one figure, so its settings do
            // not carry over to the page. The pen is local and lives until after DeleteGraphDC.
            CDC* g = l.GetGraphDC(&dc);
            CPen pen(PS_SOLID, 20, RGB(200, 0, 0));
            g->SelectObject(&pen);
            g->MoveTo(item.rect.left, item.rect.top);
            g->LineTo(item.rect.right, item.rect.bottom);
            l.DeleteGraphDC();
        }
    });
    ASSERT_TRUE(ok);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0], std::make_pair(UINT(1), CString("FL図")));

    testsupport::ExpectMixedReportPdf(pdf);
    // The "-" sends the text to standard output, where Tool collects it. Three pages numbered from
    // 3 end at 5.
    const QString text = Tool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    // Pages numbered from 3.
    EXPECT_TRUE(text.contains(QStringLiteral("3"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("5"))) << text.toStdString();
}

TEST_F(PdfRun, FailedRunLeavesTheOldFile)
{
    const QString pdf = dir.filePath(QStringLiteral("old.pdf"));
    {
        // The inner block closes the file, so that "old" is on disk before Write runs.
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    // Ending with nothing laid gives no page to print. Write must then return false, fill in the
    // error text and leave the bytes of the existing file as they were.
    layout.SetEnd(); // nothing laid
    CString error;
    EXPECT_FALSE(CPdfRun::Write(layout, CString(pdf), {}, &error));
    EXPECT_FALSE(error.IsEmpty());
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("old"));

    // This layout does have a page, so the failure can come only from the folder that does not
    // exist. The callback and the error text are optional and left out here.
    CInsAll3 laid;
    laid.SetStart(&values, CString(testsupport::DataDir() + QStringLiteral("/gfm/")));
    laid.SetPage(CString("A3.gfm"), 1, CString("0"));
    laid.SetEnd();
    EXPECT_FALSE(CPdfRun::Write(laid, CString(dir.filePath(QStringLiteral("no/such/folder/x.pdf")))));
}

// The dark pixels of a 100 dpi picture between x0 and x1 mm, all heights.
int InkBetween(const QImage& picture, double x0, double x1)
{
    // Millimetres become pixels by x / 25.4 * 100, cut to whole numbers: 10 mm is column 39. The
    // right column is excluded, and columns beyond the picture are skipped, so a range may reach
    // past its edge. A pixel counts as ink when its grey is below 128.
    int ink = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = int(x0 / 25.4 * 100); x < int(x1 / 25.4 * 100) && x < picture.width(); ++x)
            ink += qGray(picture.pixel(x, y)) < 128;
    return ink;
}

} // namespace

TEST(FormBlockPicture, DrawsThePartOfABlockAskedForWithItsSlots)
{
    // A text at 10-30 mm, a slot at 40-60 mm and a line at 70-90 mm of a
    // 100 x 20 mm block; the picture of 0-50 mm at 100 dpi is 197 x 79
    // pixels and shows the text and the slot's own text, not the line.
    const QByteArray xml = R"(<form paper="A4" orientation="portrait" margins="20 15 15 15">
  <block name="1" height="20">
    <text x="10" y="5" w="20" h="6" pt="12" align="left">元地盤</text>
    <field slot="7" x="35" y="5" w="15" h="6" pt="12" align="left"/>
    <line x1="70" y1="10" x2="90" y2="10" width="1"/>
  </block>
</form>)";
    const auto form = ReadFormBytes(xml, CString("Sketch.gfm"), nullptr);
    ASSERT_TRUE(form);
    // No slot has the number -1, so finding 7 afterwards proves that the callback was asked, and
    // for the right slot.
    int asked = -1;
    const auto picture = DrawBlockPicture(
        form, CString("1"),
        [&](int slot) {
            asked = slot;
            return CString(u"天端");
        },
        0, 0, 50, 20, 100);
    ASSERT_TRUE(picture);
    // 50 mm is 196.85 pixels and 20 mm is 78.74 pixels at 100 dpi; both are rounded to the nearest
    // whole pixel.
    EXPECT_EQ(picture->width(), 197);
    EXPECT_EQ(picture->height(), 79);
    EXPECT_EQ(asked, 7);
    auto inkIn = [&](double x0, double x1) { return InkBetween(*picture, x0, x1); };
    EXPECT_GT(inkIn(10, 30), 0);
    // The field runs from 35 to 50 mm, so its box ends just at the picture's edge.
    EXPECT_GT(inkIn(35, 50), 0);
    EXPECT_EQ(inkIn(0, 9), 0);
    // A block the form does not have gives no picture, and the empty callback does no harm there.
    EXPECT_FALSE(DrawBlockPicture(form, CString("9"), nullptr, 0, 0, 50, 20, 100));
}

TEST(FormBlockPicture, ItemsShownBySlotFollowTheSlotsText)
{
    // A line at 10-30 mm drawn only with slot 4 said, one at 60-80 mm only
    // without it, and a plain one at 40-50 mm always.
    const QByteArray xml = R"(<form paper="A4" orientation="portrait" margins="20 15 15 15">
  <block name="1" height="20">
    <line x1="10" y1="10" x2="30" y2="10" width="1" if="4"/>
    <line x1="40" y1="10" x2="50" y2="10" width="1"/>
    <line x1="60" y1="10" x2="80" y2="10" width="1" unless="4"/>
  </block>
</form>)";
    const auto form = ReadFormBytes(xml, CString("Shown.gfm"), nullptr);
    ASSERT_TRUE(form);
    // Both states are drawn from the same form, so visibility is decided at each drawing and not
    // when the form is read. The trace names the state in which a check failed.
    for (const bool said : {false, true}) {
        SCOPED_TRACE(said);
        // Empty text counts as not said: it hides the item with "if" and shows the one with
        // "unless". Any other slot is answered with empty text too.
        const auto picture = DrawBlockPicture(
            form, CString("1"), [&](int slot) { return CString(slot == 4 && said ? u"小段" : u""); }, 0, 0, 90, 20,
            100);
        ASSERT_TRUE(picture);
        // The ranges below stay 2 mm inside the ends of each line, so rounding to pixels and the
        // thickness of the line cannot affect the result.
        auto inkIn = [&](double x0, double x1) { return InkBetween(*picture, x0, x1); };
        EXPECT_EQ(inkIn(12, 28) > 0, said);
        EXPECT_GT(inkIn(42, 48), 0);
        EXPECT_EQ(inkIn(62, 78) > 0, !said);
    }
}
