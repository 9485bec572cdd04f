// The image window's section: strata as filled polygons, the terrain, the
// water level and the slip faces as lines and arcs, and the placement kept
// for the site file.
#include "common/ArchiveBytes.h"
#include "doc/Site.h"
#include "doc/SiteFile.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/SlideDrawObj.h"
#include "outside/arninput/SpTopograph.h"
#include "outside/ui/sectionpict/SectionPict.h"
#include "outside/ui/sectionpict/SectionPictModel.h"
#include "outside/ui/sectionpict/SectionPictWnd.h"
#include "view/ImageWindow.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

// Builds a small section with two strata, a terrain, a water level and a slip, sends it to the
// picture model and checks the elements that arrive there. The section and its case are members,
// so each test gets fresh ones. The picture model, its window and the placement settings are
// shared by the whole process, so SetUp and TearDown have to reset them, or one test would see
// what another left.
class ImageWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        V_SECTIONPICT_ClosePictWindow();
        ImageWindowSettings() = CPictureSettings();
        arn::CStratumProp* sand = m_cl.AddNewStratumProp();
        sand->m_color = RGB(230, 200, 120);
        arn::CStratumProp* clay = m_cl.AddNewStratumProp();
        clay->m_color = RGB(150, 110, 80);
        auto* terrain = static_cast<arn::CSpTopograph*>(m_cl.CreateShape(0, CString(u"地形")));
        terrain->Add(0, 20);
        terrain->Add(30, 20);
        terrain->Add(60, 5);
        terrain->Add(90, 5);
        auto polys = std::make_unique<COwnArray<arn::CSpStratum>>();
        // Two bands 10 high across the full width: i = 0 spans y 10 to 0, i = 1 spans y 0 to -10.
        // The property index ties band 0 to the sand colour and band 1 to the clay colour.
        for (int i = 0; i < 2; ++i) {
            arn::CSpStratum* poly = polys->AddNew();
            poly->SetPropID(i);
            poly->Add(0, 10.0 - 10 * i);
            poly->Add(90, 10.0 - 10 * i);
            poly->Add(90, 0.0 - 10 * i);
            poly->Add(0, 0.0 - 10 * i);
        }
        // The terrain takes ownership of the polygons, so a case without this terrain has no
        // strata to draw either.
        terrain->SetPolyArray(std::move(polys));
        arn::CShape* water = m_cl.CreateShape(2, CString(u"水位"));
        water->Add(0, 12);
        water->Add(90, 3);
        arn::CShape* slip = m_cl.CreateShape(3, CString(u"すべり"));
        slip->Add(20, 20);
        slip->Add(70, 5);
        // The arguments are shape kind and index within that kind; only shapes made active here
        // are expected in the picture.
        m_case.SetActive(0, 0);
        m_case.SetActive(2, 0);
        m_case.SetActive(3, 0);
    }
    void TearDown() override
    {
        V_SECTIONPICT_ClosePictWindow();
        V_SECTIONPICT_ClearObjects();
        // No event loop runs between tests, so widgets waiting in deleteLater are destroyed here
        // explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static const std::vector<SectionPictElement>& Elements() { return SectionPictModel().Elements(); }

    arn::CConditionList m_cl {false};
    arn::CCase m_case;
};

} // namespace

TEST_F(ImageWindowTest, StrataWaterAndSlipBecomeTheirElements)
{
    SendSectionToPicture(m_cl, m_case, nullptr);
    EXPECT_EQ(SectionPictModel().GetTitle(), CString(u"イメージ ウィンドウ"));
    const auto& e = Elements();
    // Two stratum fills, then terrain, water and slip: the indices below rely on this drawing
    // order.
    ASSERT_EQ(e.size(), 5u);
    EXPECT_EQ(e[0].kind, SectionPictElement::FillPolygon);
    EXPECT_EQ(e[0].fill, RGB(230, 200, 120));
    EXPECT_EQ(e[0].color, 0xFFFFFFu);
    EXPECT_EQ(e[1].fill, RGB(150, 110, 80));
    EXPECT_EQ(e[1].points.size(), 4u);
    // Terrain: white, width 3, with the section's left end as its reference.
    EXPECT_EQ(e[2].kind, SectionPictElement::Line);
    EXPECT_EQ(e[2].color, 0xFFFFFFu);
    EXPECT_EQ(e[2].width, 3);
    EXPECT_EQ(e[2].points.size(), 4u);
    EXPECT_EQ(SectionPictModel().GetArea(), 0.0);
    // Water: blue, width 1, style 3.
    EXPECT_EQ(e[3].color, 0xFF5000u);
    EXPECT_EQ(e[3].width, 1);
    EXPECT_EQ(e[3].style, 3);
    // Slip: red, width 3.
    EXPECT_EQ(e[4].color, 255u);
    EXPECT_EQ(e[4].width, 3);
    EXPECT_EQ(e[4].points, (std::vector<SectionPictPoint> {{20, 20}, {70, 5}}));
}

TEST_F(ImageWindowTest, ASlipOfArcLineAndArcGivesThreeElementsSharingTheirEnds)
{
    arn::CSlideDrawObj slip;
    // The end lies on the circle: 30 - √(20² - 10²) = 12.68 at x 20.
    arn::CArc first {arn::CDPoint(10, 30), 20, arn::CDPoint(10, 10), arn::CDPoint(20, 12.68)};
    slip.AddArc(first);
    slip.AddVertex(20, 12.68);
    arn::CArc second {arn::CDPoint(60, 34), 20, arn::CDPoint(40, 14), arn::CDPoint(60, 14)};
    slip.AddArc(second);
    slip.AddVertex(60, 14);
    // Each arc adds only its start as a vertex and AddVertex supplies its end, so two arcs and two
    // vertices give four points and three segments. The middle one, from (20, 12.68) to (40, 14),
    // has no arc and becomes the line.
    ASSERT_EQ(slip.GetSize(), 4);

    // The exact count below needs an empty model.
    V_SECTIONPICT_ClearObjects();
    SendSlipToPicture(slip);
    const auto& e = Elements();
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].kind, SectionPictElement::Arc);
    EXPECT_EQ(e[1].kind, SectionPictElement::Line);
    EXPECT_EQ(e[2].kind, SectionPictElement::Arc);
    EXPECT_EQ(e[0].points, (std::vector<SectionPictPoint> {{10, 10}, {20, 12.68}}));
    EXPECT_EQ(e[1].points, (std::vector<SectionPictPoint> {{20, 12.68}, {40, 14}}));
    EXPECT_EQ(e[2].points, (std::vector<SectionPictPoint> {{40, 14}, {60, 14}}));
    EXPECT_EQ(e[0].arc[0], 10);
    EXPECT_EQ(e[0].arc[1], 30);
    EXPECT_EQ(e[0].arc[2], 20);
    // Start angle in degrees: from centre (10, 30) to (10, 10) the direction is (0, -20), which is
    // -90. It is compared with a tolerance because it comes from floating-point trigonometry.
    EXPECT_NEAR(e[0].arc[3], -90, 1e-9);
    EXPECT_EQ(e[2].arcFlag, 1);
    for (const SectionPictElement& x : e)
        EXPECT_EQ(x.color, 255u);
}

TEST_F(ImageWindowTest, ACaseWithoutTerrainStillShowsWaterAndSlip)
{
    // The site still holds its terrain; this case just doesn't activate it, so neither the terrain
    // line nor its two stratum fills appear.
    arn::CCase c;
    c.SetActive(2, 0);
    c.SetActive(3, 0);
    SendSectionToPicture(m_cl, c, nullptr);
    const auto& e = Elements();
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].color, 0xFF5000u);
    EXPECT_EQ(e[1].color, 255u);
}

TEST_F(ImageWindowTest, ThePlacementRoundTripsThroughTheWindowAndTheSiteFile)
{
    // A reference to the shared settings, so the expected values must be copied before the
    // settings are reset below.
    CPictureSettings& s = ImageWindowSettings();
    s.path = CString(u"/現場/平面図.png");
    s.show = 1;
    s.transparent = 1;
    s.alpha = 35;
    s.mode = 2;
    s.scale = 0.125;
    // The corners run clockwise from the upper left with y upwards. Their fractions, like the
    // scale 0.125, are exact in binary, so the comparisons can be exact.
    s.corner = {arn::CDPoint(-1, 25), arn::CDPoint(91, 25.5), arn::CDPoint(90.25, -12), arn::CDPoint(-1.5, -12)};
    const CPictureSettings before = s;

    SendSectionToPicture(m_cl, m_case, nullptr);
    V_SECTIONPICT_ShowPictWindow(nullptr, &OnImageWindowClosed);
    ASSERT_NE(SectionPictWindow(), nullptr);
    // Wiping the settings while the window is open means the values found after closing can only
    // have come back from the window through the close callback.
    ImageWindowSettings() = CPictureSettings();
    SectionPictWindow()->close();
    EXPECT_EQ(SectionPictWindow(), nullptr);
    EXPECT_TRUE(Elements().empty());
    EXPECT_TRUE(ImageWindowSettings() == before);

    // Storing and loading must be given the same number, 464; the result goes into a default
    // object, so equality shows that the compared fields were really read.
    const QByteArray bytes = testsupport::StoreBytes(
        [&](CArchive& ar) { CSiteFile::StorePictureSettings(ar, ImageWindowSettings(), 464); });
    CPictureSettings read;
    EXPECT_TRUE(testsupport::LoadBytes(bytes, [&](CArchive& ar) { CSiteFile::LoadPictureSettings(ar, read, 464); }));
    EXPECT_TRUE(read == before);
}
