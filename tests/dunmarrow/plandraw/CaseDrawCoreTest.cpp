// The core's drawing of the active case: what is drawn for which case kind,
// view stage and selected countermeasure, and the boring-log layout.
#include "framework/DC.h"
#include "framework/DCRecorder.h"
#include "geometry/DrawInfo.h"
#include "model/Core.h"
#include "model/Data.h"

#include <gtest/gtest.h>

namespace {

struct CaseView : ::testing::Test
{
    CCore core;
    CData data;
    CDrawInfo di;
    CDCRecorder rec;
    CDC dc;

    void SetUp() override
    {
        core.Init();
        dc.AttachRecorder(&rec, 96, 96, CSize(1000, 500));
        di._drawDC = &dc;
        di._rect = CRect(0, 0, 1000, 500);
    }
    CCase* Active() { return core.m_CoreMeasure.m_CaseArray.GetActiveCase(); }
    void Select(int kind)
    {
        CPrmMeasure* m = Active()->m_measures.AddNew();
        m->type = kind;
        Active()->m_measures.sel = Active()->m_measures.GetSize() - 1;
    }
    // The view was wiped white: one white rectangle over the device rectangle.
    bool Erased() const
    {
        for (const DCRecord& r : rec.records)
            if (r.kind == DCRecord::Rectangle && r.brush.color == RGB(255, 255, 255)
                && r.pen.color == RGB(255, 255, 255) && r.rect == CRect(0, 0, 1000, 500))
                return true;
        return false;
    }
};

} // namespace

TEST(CaseLayout, BoringLogRectanglesFollowTheViewHeightAndScale)
{
    struct Case
    {
        int scale;
        int height;
        int minBottom;
        double p;
        int v;
        int b;
        int depth;
    };
    const Case cases[] = {
        {25, 500, 80, 28, 476, 460, 17},
        {25, 100, 80, 28, 84, 80, 5}, // b 68 raised, D 3 raised
        {25, 3000, 80, 28, 2996, 2980, 100}, // D 107 lowered
        {75, 500, 80, 9, 495, 479, 55}, // 700 / 75 is 9 whole pixels
        {10, 500, 180, 70, 490, 474, 7},
        {25, 150, 180, 28, 140, 180, 5}, // the model view's lower bound
        {0, 500, 80, 28, 476, 460, 17}, // unusable scales read as 25
        {-3, 500, 80, 28, 476, 460, 17},
        {701, 500, 80, 28, 476, 460, 17},
    };
    CCore core;
    for (const Case& c : cases) {
        core.m_ShowInfo.nBoringScale = c.scale;
        const CCore::BoringLayout l = core.GetBoringLayout(c.height, c.minBottom);
        EXPECT_EQ(l.p, c.p) << c.scale << " " << c.height;
        EXPECT_EQ(l.v, c.v) << c.scale << " " << c.height;
        EXPECT_EQ(l.b, c.b) << c.scale << " " << c.height;
        EXPECT_EQ(l.depth, c.depth) << c.scale << " " << c.height;
    }
}

TEST_F(CaseView, SetsOriginAndScaleEvenWithoutAContext)
{
    core.m_GeoMap.m_Center.SetXY(100.0, 200.0);
    CDrawInfo bare;
    core.Draw(&bare, &data);
    EXPECT_EQ(bare._originLX, 200.0);
    EXPECT_EQ(bare._originLY, 100.0);
    EXPECT_EQ(bare._scale, 10.0);
}

TEST_F(CaseView, SectionOfKindZeroAtTheSectionStageDespiteACountermeasure)
{
    Select(3);
    core.m_ShowInfo.nMode = 2;
    CDCRecorder section;
    CDC sectionDC;
    sectionDC.AttachRecorder(&section, 96, 96, CSize(400, 300));
    Active()->m_view._dc = &sectionDC;
    Active()->m_view._rectD = CRect(0, 0, 400, 300);
    Active()->m_show.assign(CCase::kShowSwitches, false);
    core.Draw(&di, &data);
    EXPECT_TRUE(rec.records.empty()); // nothing on the map view
    EXPECT_FALSE(section.records.empty()); // the case drew its section
    EXPECT_EQ(dc.GetBkMode(), OPAQUE); // the background mode came back
}

TEST_F(CaseView, CountermeasureViewsThatAreWhite)
{
    struct Case
    {
        int caseKind;
        int stage;
        int measureKind; // 0: none selected
    };
    // Kinds 1 and 2 without an analysis point, mixing, unknown kinds, no
    // selection, and the section kinds away from the section stage.
    const Case cases[] = {{1, 2, 3}, {0, 0, 3}, {0, 1, 0}, {1, 2, 1}, {1, 2, 2}, {1, 2, 0}, {1, 2, 7}, {1, 2, -1}};
    for (const Case& c : cases) {
        SetUp();
        rec.Clear();
        Active()->m_measures.RemoveAll(true);
        Active()->m_measures.sel = -1;
        Active()->m_prmCase.number = c.caseKind;
        core.m_ShowInfo.nMode = c.stage;
        if (c.measureKind != 0)
            Select(c.measureKind);
        core.Draw(&di, &data);
        EXPECT_TRUE(Erased()) << c.caseKind << " " << c.stage << " " << c.measureKind;
        EXPECT_EQ(rec.records.size(), 1u);
    }
}

TEST_F(CaseView, SheetPileWallWipesTheView)
{
    Active()->m_prmCase.number = 1;
    core.m_ShowInfo.nMode = 2;
    Select(4);
    core.Draw(&di, &data);
    EXPECT_TRUE(Erased());
}

TEST(PaperSize, SheetAndDrawableAreaBySizeAndOrientation)
{
    struct Case
    {
        int sheet;
        int landscape;
        double w, h, dw, dh;
    };
    const Case cases[] = {
        {0, 1, 420, 297, 387.30, 253.97}, {0, 0, 297, 420, 264.55, 376.72}, {1, 1, 297, 210, 264.55, 169.31},
        {1, 0, 210, 297, 177.78, 256.08}, {2, 1, 420, 297, 387.30, 253.97}, // any switch but 1 is A3
    };
    for (const Case& c : cases) {
        tagPRINTINFO info;
        info.nSheetSize = c.sheet;
        info.nHoukou = c.landscape;
        EXPECT_EQ(info.GetPaperSize().x, c.w);
        EXPECT_EQ(info.GetPaperSize().y, c.h);
        EXPECT_NEAR(info.GetDrawPaperSize().x, c.dw, 0.005);
        EXPECT_NEAR(info.GetDrawPaperSize().y, c.dh, 0.005);
    }
}
