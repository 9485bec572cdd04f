// Drawing of laid pages and the run of a report into a PDF file.
#include "common/TestSupport.h"
#include "framework/DC.h"
#include "framework/DCRecorder.h"
#include "framework/GdiObject.h"
#include "outside/printlayout/FormDraw.h"
#include "outside/printlayout/InsAll3.h"
#include "outside/printlayout/PdfRun.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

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
    const auto plain = DrawText(CString("F{_L}"), box, 0);
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0].text, QStringLiteral("F{_L}"));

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

    // A portrait report page, a landscape table page and an A3 page.
    void LayMixedJob()
    {
        layout.SetSpace(1200, 900);
        layout.SetPage(CString("Report.gfm"), 1, CString("0"));
        values[0] = CString("地点Ａ (No.1)");
        layout.SetPage(CString("Report.gfm"), 1, CString("1,2"));
        const char* rows[][4] = {{"1.50", "12", "0.85", "液状化する"}, {"2.50", "8", "1.24", ""}};
        for (const auto& row : rows) {
            for (int c = 0; c < 4; ++c)
                values[1 + c] = CString(row[c]);
            layout.SetPage(CString("Report.gfm"), 1, CString("3"));
        }
        values[5] = CString("12.5 kN/m{^3}");
        layout.SetPage(CString("Report.gfm"), 1, CString("4,5"));
        layout.SetSpace(600, 0);
        layout.SetReturn();
        values[3] = CString("横向きの値 42");
        layout.SetPage(CString("Land.gfm"), 1, CString("0"));
        layout.SetReturn();
        layout.SetPage(CString("A3.gfm"), 1, CString("0"));
        layout.SetEnd();
    }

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
    const bool ok = CPdfRun::Write(layout, CString(pdf), [&](CInsAll3& l, CDC& dc, UINT page) {
        for (const CLayoutItem& item : l.m_pCurPage->m_items) {
            if (item.kind != 9)
                continue;
            frames.emplace_back(page, item.name);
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

    const QString info = Tool(QStringLiteral("pdfinfo"),
        {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("3"), pdf});
    EXPECT_TRUE(info.contains(QStringLiteral("Pages:           3"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page +1 size: +595 x 842 pts \\(A4\\)"))))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page +2 size: +842 x 595 pts \\(A4\\)"))))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page +3 size: +842 x 1191 pts \\(A3\\)"))))
        << info.toStdString();

    const QString text = Tool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    for (const char* expected : {"液状化判定結果", "地点Ａ (No.1)", "1.50", "液状化する", "1.24", "横向きの表",
             "横向きの値 42", "A3の頁", "縦書き見出し"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    }
    // Pages numbered from 3.
    EXPECT_TRUE(text.contains(QStringLiteral("3"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("5"))) << text.toStdString();
}

TEST_F(PdfRun, FailedRunLeavesTheOldFile)
{
    const QString pdf = dir.filePath(QStringLiteral("old.pdf"));
    {
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    layout.SetEnd(); // nothing laid
    CString error;
    EXPECT_FALSE(CPdfRun::Write(layout, CString(pdf), {}, &error));
    EXPECT_FALSE(error.IsEmpty());
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("old"));

    CInsAll3 laid;
    laid.SetStart(&values, CString(testsupport::DataDir() + QStringLiteral("/gfm/")));
    laid.SetPage(CString("A3.gfm"), 1, CString("0"));
    laid.SetEnd();
    EXPECT_FALSE(CPdfRun::Write(laid, CString(dir.filePath(QStringLiteral("no/such/folder/x.pdf")))));
}

} // namespace
