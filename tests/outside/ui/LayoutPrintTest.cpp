// A laid report through the framework's print run: on the printer (a PDF
// printer here) and into the preview, page by page with each page's paper
// and orientation, its forms, texts, slot values and the host's figures.
#include "common/MixedReport.h"
#include "common/TestSupport.h"
#include "framework/DC.h"
#include "framework/GdiObject.h"
#include "framework/MessageBox.h"
#include "framework/ui/doc/View.h"
#include "framework/ui/print/PreviewWnd.h"
#include "framework/ui/print/PrintInfo.h"
#include "outside/printlayout/InsAll3.h"
#include "outside/ui/LayoutPrint.h"

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

// A view that lays the report when the job begins and prints it, as the
// programs' case views do; the figure of every frame is a red diagonal.
class ReportView : public CView
{
public:
    bool layNothing = false;
    std::vector<std::pair<UINT, CString>> frames;
    std::vector<CSize> pageSizes;

    void OnDraw(CDC*) override { }
    void OnBeginPrinting(CDC*, CPrintInfo* info) override
    {
        values.SetSize(300);
        layout = std::make_unique<CInsAll3>();
        if (!layout->BeginPrinting())
            return;
        layout->SetPrintPageNum(3);
        layout->SetSoejiFlag(1);
        layout->SetStart(&values, CString(testsupport::DataDir() + QStringLiteral("/gfm/")));
        if (layNothing)
            layout->SetEnd();
        else
            testsupport::LayMixedReport(*layout, values);
        layoutprint::SetPages(*layout, info);
    }
    void OnPrepareDC(CDC* dc, CPrintInfo* info) override
    {
        CView::OnPrepareDC(dc, info);
        if (layout)
            layoutprint::PreparePage(*layout, dc, info);
    }
    void OnPrint(CDC* dc, CPrintInfo* info) override
    {
        pageSizes.emplace_back(dc->GetDeviceCaps(HORZRES), dc->GetDeviceCaps(VERTRES));
        layoutprint::PrintPage(*layout, dc, info, [this](CInsAll3& l, CDC& pageDC, UINT page) {
            for (const CLayoutItem& item : l.m_pCurPage->m_items) {
                if (item.kind != 9)
                    continue;
                frames.emplace_back(page, item.name);
                CDC* g = l.GetGraphDC(&pageDC);
                CPen pen(PS_SOLID, 40, RGB(220, 0, 0));
                g->SelectObject(&pen);
                g->MoveTo(item.rect.left, item.rect.top);
                g->LineTo(item.rect.right, item.rect.bottom);
                l.DeleteGraphDC();
            }
        });
    }
    void OnEndPrinting(CDC*, CPrintInfo*) override
    {
        layout->EndPrinting();
        layout.reset();
    }

private:
    CStringArray values;
    std::unique_ptr<CInsAll3> layout;
};

class LayoutPrint : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        pdf = dir.filePath(QStringLiteral("report.pdf"));
        previous = CPrintDialog::SetHandler([this](CPrintDialog& d) -> intptr_t {
            d.Printer()->setOutputFormat(QPrinter::PdfFormat);
            d.Printer()->setOutputFileName(pdf);
            return IDOK;
        });
    }
    void TearDown() override { CPrintDialog::SetHandler(previous); }

    QTemporaryDir dir;
    QString pdf;
    CPrintDialog::Handler previous;
};

// Share of the pixels of an image area that are clearly red.
double RedShare(const QImage& image, const QRect& area)
{
    int red = 0, all = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x, ++all) {
            const QColor c = image.pixelColor(x, y);
            red += c.red() > 180 && c.green() < 80 && c.blue() < 80;
        }
    return all ? double(red) / all : 0;
}

bool HasInk(const QImage& image, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 100)
                return true;
    return false;
}

} // namespace

TEST_F(LayoutPrint, TheReportPrintsPageByPageWithItsPapersTextsAndFigures)
{
    ReportView view;
    view.OnFilePrint();
    ASSERT_EQ(view.pageSizes.size(), 3u);
    EXPECT_LT(view.pageSizes[0].cx, view.pageSizes[0].cy);
    EXPECT_GT(view.pageSizes[1].cx, view.pageSizes[1].cy);
    EXPECT_GT(view.pageSizes[2].cy, view.pageSizes[0].cy * 4 / 3); // A3 portrait
    EXPECT_EQ(view.frames, (std::vector<std::pair<UINT, CString>> {{1, CString("FL図")}}));

    testsupport::ExpectMixedReportPdf(pdf);
}

TEST_F(LayoutPrint, ThePreviewShowsTheSamePagesAsImages)
{
    ReportView view;
    view.OnFilePrintPreview();
    auto* preview = dynamic_cast<CPreviewWnd*>(view.GetPreviewWindow());
    ASSERT_NE(preview, nullptr);
    const std::vector<QImage>& pages = preview->Pages();
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_LT(pages[0].width(), pages[0].height());
    EXPECT_GT(pages[1].width(), pages[1].height());
    EXPECT_GT(pages[2].height(), pages[0].height() * 4 / 3); // A3 portrait
    EXPECT_FALSE(QFile::exists(pdf));

    // Page 1 at 96 dpi: the page number at the top left, the title under the
    // page's top space, the figure's red diagonal in the frame of block 4,
    // nothing drawn at the bottom of the page.
    const QImage& page = pages[0];
    if (qEnvironmentVariableIsSet("VELKO_KEEP_PREVIEW"))
        page.save(qEnvironmentVariable("VELKO_KEEP_PREVIEW"));
    ASSERT_NEAR(page.width(), 794, 1);
    EXPECT_TRUE(HasInk(page, QRect(0, 0, 60, 40)));
    EXPECT_FALSE(HasInk(page, QRect(250, 60, 300, 100)));
    EXPECT_TRUE(HasInk(page, QRect(250, 190, 300, 50)));
    int redRows = 0;
    for (int y = 0; y < page.height(); y += 4)
        redRows += RedShare(page, QRect(0, y, page.width(), 1)) > 0;
    EXPECT_GT(redRows, 50); // the diagonal over most of the frame's 85 mm
    EXPECT_FALSE(HasInk(page, QRect(0, page.height() - 60, page.width(), 50)));
}

TEST_F(LayoutPrint, AReportWithoutPagesPrintsNothing)
{
    ReportView view;
    view.layNothing = true;
    view.OnFilePrint();
    EXPECT_TRUE(view.pageSizes.empty());
    EXPECT_FALSE(QFile::exists(pdf));
}
