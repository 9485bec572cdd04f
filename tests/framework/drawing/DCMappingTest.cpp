// Mapping modes: logical points go to the device points that the mapping
// mode gives, and back.
#include "framework/DC.h"
#include "framework/DCRecorder.h"

#include <gtest/gtest.h>

namespace {

struct MappingCase
{
    const char* name;
    int mode;
    CPoint logical;
    CPoint device;
};

class MappingTest : public ::testing::TestWithParam<MappingCase>
{
};

TEST_P(MappingTest, LogicalToDeviceAndBack)
{
    const MappingCase& c = GetParam();
    CDCRecorder rec;
    CDC dc;
    dc.AttachRecorder(&rec, 96, 96);
    dc.SetMapMode(c.mode);
    dc.SetViewportOrg(10, 500);

    CPoint p = c.logical;
    dc.LPtoDP(&p);
    EXPECT_EQ(p, c.device) << c.name;

    // Back: within one device pixel's worth of logical units.
    dc.DPtoLP(&p);
    CSize pixel(1, 1);
    dc.DPtoLP(&pixel);
    EXPECT_LE(std::abs(p.x - c.logical.x), std::abs(pixel.cx)) << c.name;
    EXPECT_LE(std::abs(p.y - c.logical.y), std::abs(pixel.cy)) << c.name;
}

// At 96 dpi, with the viewport origin at device (10, 500).
INSTANTIATE_TEST_SUITE_P(Modes, MappingTest,
    ::testing::Values(MappingCase {"text", MM_TEXT, CPoint(15, 20), CPoint(25, 520)},
        MappingCase {"himetric inch", MM_HIMETRIC, CPoint(2540, 2540), CPoint(106, 404)},
        MappingCase {"himetric 1 cm", MM_HIMETRIC, CPoint(1000, -1000), CPoint(48, 538)},
        MappingCase {"lometric inch", MM_LOMETRIC, CPoint(254, -254), CPoint(106, 596)},
        MappingCase {"twips half inch", MM_TWIPS, CPoint(720, 1440), CPoint(58, 404)}),
    [](const auto& info) {
        std::string n = info.param.name;
        for (char& ch : n)
            if (ch == ' ')
                ch = '_';
        return n;
    });

TEST(DCMapping, AnisotropicWithFlippedY)
{
    CDCRecorder rec;
    CDC dc;
    dc.AttachRecorder(&rec);
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowOrg(0, 0);
    dc.SetWindowExt(1000, 1000);
    dc.SetViewportOrg(50, 450);
    dc.SetViewportExt(400, -400);

    CPoint pts[] = {CPoint(0, 0), CPoint(1000, 1000), CPoint(500, 250), CPoint(-125, 0)};
    dc.LPtoDP(pts, 4);
    EXPECT_EQ(pts[0], CPoint(50, 450));
    EXPECT_EQ(pts[1], CPoint(450, 50));
    EXPECT_EQ(pts[2], CPoint(250, 350));
    EXPECT_EQ(pts[3], CPoint(0, 450));

    CPoint back(250, 350);
    dc.DPtoLP(&back);
    EXPECT_EQ(back, CPoint(500, 250));

    // A size is a length: positive on the flipped axis too.
    CSize size(1000, 500);
    dc.LPtoDP(&size);
    EXPECT_EQ(size, CSize(400, 200));
    dc.DPtoLP(&size);
    EXPECT_EQ(size, CSize(1000, 500));

    // A rectangle converts corner by corner and keeps its (flipped) order.
    CRect r(0, 0, 1000, 1000);
    dc.LPtoDP(&r);
    EXPECT_EQ(r, CRect(50, 450, 450, 50));
}

TEST(DCMapping, ExtentsChangeOnlyInAnisotropicAndSurviveTheSwitch)
{
    CDCRecorder rec;
    CDC dc;
    dc.AttachRecorder(&rec, 96, 96);
    dc.SetMapMode(MM_HIMETRIC);
    // Ignored: the metric mode fixes its extents.
    dc.SetWindowExt(10, 10);
    EXPECT_EQ(dc.GetWindowExt(), CSize(2540, 2540));
    EXPECT_EQ(dc.GetViewportExt(), CSize(96, -96));

    // Switching to anisotropic keeps the metric scale until it is changed.
    dc.SetMapMode(MM_ANISOTROPIC);
    CPoint p(2540, 2540);
    dc.LPtoDP(&p);
    EXPECT_EQ(p, CPoint(96, -96));
    dc.SetViewportExt(192, 192);
    p = CPoint(2540, 2540);
    dc.LPtoDP(&p);
    EXPECT_EQ(p, CPoint(192, 192));

    // Zero extents would divide by zero: refused.
    dc.SetWindowExt(0, 5);
    EXPECT_EQ(dc.GetWindowExt(), CSize(2540, 2540));

    // Back to text: one to one again.
    dc.SetMapMode(MM_TEXT);
    p = CPoint(7, 9);
    dc.LPtoDP(&p);
    EXPECT_EQ(p, CPoint(7, 9));
}

TEST(DCMapping, DeviceCapsFollowTheTarget)
{
    CDCRecorder rec;
    CDC dc;
    dc.AttachRecorder(&rec, 600, 300, CSize(1200, 900));
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 600);
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSY), 300);
    EXPECT_EQ(dc.GetDeviceCaps(HORZRES), 1200);
    EXPECT_EQ(dc.GetDeviceCaps(VERTSIZE), 76);

    // A memory context takes the resolution of the context it is made for.
    CDC mem;
    mem.CreateCompatibleDC(&dc);
    EXPECT_EQ(mem.GetDeviceCaps(LOGPIXELSX), 600);
    mem.SetMapMode(MM_TWIPS);
    CPoint p(1440, 1440);
    mem.LPtoDP(&p);
    EXPECT_EQ(p, CPoint(600, -300));
}

} // namespace
