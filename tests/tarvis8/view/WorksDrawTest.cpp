// What the case view draws of the anchor and geotextile works: as computed,
// after the site is saved and read back, and after their window closes.
#include "InstalledFlows.h"
#include "ViewFixture.h"

#include "outside/arninput/DocVer.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/ui/arnplan/AnchorFlowDlg.h"
#include "tarvis8/output/GeotextSlopeFixture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The pen of the Fs contours over the centres.
constexpr COLORREF kContour = RGB(0, 128, 255);

} // namespace

class WorksDrawTest : public ViewTest
{
protected:
    // The geotextile flow opened on the view's case (its dialogs answered).
    arn::CAnchorFlowDlg* OpenGeotextile(CARNwinView* view, arn::CTaisakukou& works)
    {
        m_script = [](CDialog& d) {
            d.SendMessage(WM_COMMAND, IDOK, 0);
            if (d.GetModalResult() < 0)
                d.EndDialog(IDOK);
        };
        view->SendMessage(WM_COMMAND, CARNwinView::ID_GEOTEXTILE, 0);
        m_script = nullptr;
        return arn::GetTaisakuDialogFlows().GetAnchorFlow(works, true);
    }
    static void CloseFlow(arn::CAnchorFlowDlg* flow)
    {
        flow->SendMessage(WM_COMMAND, IDCANCEL, 0);
        DispatchPostedMessages();
    }
};

// Geotextile layers over the repeated arcs of the slope case, computed in
// their window: the view draws the layers, the least circle with them and
// the Fs contours of the works. Saved, read back and the window opened
// again on the same case, the view draws them all again, and at once.
TEST_F(WorksDrawTest, AReopenedSiteDrawsTheWorksItDrewWhenSaved)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(0));
    const InstalledFlows flows;
    AddCentreRange();
    arn::CAnchorData& geotext = m_works->GetGeotext();
    for (double y : {8.0, 11.0, 14.0, 17.0})
        AddGeotextLayer(geotext, 20 + (20 - y) * 4 / 3, y, 15, 30);
    geotext.MakeCalcAnchors();
    arn::CAnchorFlowDlg* flow = OpenGeotextile(m_view, *m_works);
    ASSERT_NE(flow, nullptr) << m_boxes.LastText().ToUtf8();
    flow->SendMessage(WM_COMMAND, arn::CAnchorFlowDlg::IDC_CALC, 0);
    DispatchPostedMessages();
    ASSERT_EQ(geotext.GetResult().m_nStatus, 0) << m_boxes.LastText().ToUtf8();
    CDCRecorder computed;
    PaintInto(m_view, computed);
    Screenshot(m_view, QStringLiteral("works-computed.png"));
    CloseFlow(flow);
    const auto contours = [](const CDCRecorder& rec) {
        int n = 0;
        for (const DCRecord& r : rec.OfKind(DCRecord::Polyline))
            n += r.pen.color == kContour ? 1 : 0;
        return n;
    };
    ASSERT_GT(contours(computed), 0);

    QTemporaryDir dir;
    const CString path(dir.filePath(QStringLiteral("works.tv8")));
    ASSERT_TRUE(m_app->SaveSiteFile(path, arn::kCurrentDocVer));
    ASSERT_EQ(m_app->OpenSitePath(path), 1);
    CARNwinDoc* reopened = Docs().back();
    ASSERT_NE(reopened, m_doc);
    CARNwinView* view = ViewOf(reopened);
    const int invalidated = view->GetInvalidateCount();
    flow = OpenGeotextile(view, *reopened->GetTaisakukou());
    ASSERT_NE(flow, nullptr) << m_boxes.LastText().ToUtf8();
    EXPECT_GT(view->GetInvalidateCount(), invalidated) << "the view shows the works as the window opens";
    CDCRecorder again;
    PaintInto(view, again);
    Screenshot(view, QStringLiteral("works-reopened.png"));
    CloseFlow(flow);
    // The section, layers, circle and contours line for line (the shapes'
    // vertex marks follow the input window and are left out).
    EXPECT_EQ(contours(again), contours(computed));
    EXPECT_TRUE(again.OfKind(DCRecord::Polyline) == computed.OfKind(DCRecord::Polyline));
    EXPECT_TRUE(again.OfKind(DCRecord::Ellipse) == computed.OfKind(DCRecord::Ellipse));
}
