// The correlation figure of ponded results: each phase a line through its
// levels in its colour, higher levels higher and larger Fs to the right,
// the seismic state dashed only when it is calculated; and the name check
// of a case registered from a level.
#include "framework/DC.h"
#include "framework/DCRecorder.h"
#include "framework/GdiObject.h"
#include "framework/Rect.h"
#include "outside/arnplan/TansuiData.h"
#include "outside/ui/arnplan/AddCaseDlg.h"
#include "outside/ui/arnplan/TansuiZuDlg.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace {

void TansuiZuTestStep(arn::CTansuiArray& a, double wl, double fs, double fsq)
{
    arn::CTansui* t = a.AddNew();
    t->m_WL = wl;
    t->m_RD = {fs, fsq};
}

std::vector<DCRecord> TansuiZuTestLines(const arn::CTansuiData& data)
{
    CDCRecorder recorder;
    CDC dc;
    dc.AttachRecorder(&recorder, 96, 96, CSize(600, 400));
    arn::CTansuiZuDlg::DrawFigure(dc, CRect(0, 0, 600, 400), data);
    dc.Detach();
    // The legend above the plot is left out: the plot's frame is the black
    // box of five points.
    int top = 0;
    for (const DCRecord& r : recorder.OfKind(DCRecord::Polyline))
        if (r.pen.color == RGB(0, 0, 0) && r.points.size() == 5)
            top = r.points[0].y;
    std::vector<DCRecord> lines;
    for (const DCRecord& r : recorder.OfKind(DCRecord::Polyline))
        if (r.points.size() >= 2 && r.points[0].y >= top && r.pen.color != RGB(0, 0, 0)
            && r.pen.color != RGB(180, 180, 180))
            lines.push_back(r);
    return lines;
}

// The dashes of a dashed line are drawn piece by piece: true when every
// piece stands at the one x of the first.
bool TansuiZuTestVertical(const std::vector<DCRecord>& pieces)
{
    if (pieces.empty())
        return false;
    for (const DCRecord& r : pieces)
        for (const CPoint& p : r.points)
            if (p.x != pieces[0].points[0].x)
                return false;
    return true;
}

} // namespace

TEST(TansuiZuDlg, PhasesAreLinesThroughTheirLevels)
{
    arn::CTansuiData data;
    arn::CTansuiBase& base = data.GetTansuiBase();
    base.m_pFsN = 1.2;
    TansuiZuTestStep(base.m_up, 6, 1.6, 1.1);
    TansuiZuTestStep(base.m_up, 9, 1.4, 1.0);
    TansuiZuTestStep(base.m_up, 12, 1.3, 0.9);
    TansuiZuTestStep(base.m_down, 12, 1.3, 0.9);
    TansuiZuTestStep(base.m_down, 9, 1.1, -9e32); // a blank seismic Fs is left out
    TansuiZuTestStep(base.m_down, 6, 1.25, 0.95);

    std::vector<DCRecord> lines = TansuiZuTestLines(data);
    std::vector<DCRecord> rising, falling, planned;
    for (const DCRecord& r : lines) {
        if (r.pen.color == RGB(0, 0, 255))
            rising.push_back(r);
        else if (r.pen.color == RGB(255, 0, 0))
            falling.push_back(r);
        else
            planned.push_back(r);
    }
    // The normal state only: one solid line per phase.
    ASSERT_EQ(rising.size(), 1u);
    ASSERT_EQ(falling.size(), 1u);
    EXPECT_EQ(rising[0].pen.style, PS_SOLID);
    ASSERT_EQ(rising[0].points.size(), 3u);
    ASSERT_EQ(falling[0].points.size(), 3u);
    // Rising: higher level, lower Fs: up and to the left.
    EXPECT_GT(rising[0].points[0].y, rising[0].points[2].y);
    EXPECT_GT(rising[0].points[0].x, rising[0].points[2].x);
    // Falling ends where rising starts (both at WL 6), apart in Fs.
    EXPECT_EQ(falling[0].points[2].y, rising[0].points[0].y);
    EXPECT_LT(falling[0].points[2].x, rising[0].points[0].x);
    // The planned Fs is a vertical dashed line between the Fs of 1.1 and 1.25.
    ASSERT_GT(planned.size(), 1u);
    EXPECT_TRUE(TansuiZuTestVertical(planned));
    EXPECT_GT(planned[0].points.front().x, falling[0].points[1].x);
    EXPECT_LT(planned[0].points.front().x, falling[0].points[2].x);

    // With the seismic state each phase gains a dashed line; the falling
    // one skips the level without a seismic Fs: its dashes run straight
    // from the level of 12 m to that of 6 m.
    data.m_nQuake = 1;
    base.m_pFsQ = 1.0;
    lines = TansuiZuTestLines(data);
    std::vector<DCRecord> risingQ, fallingQ;
    for (const DCRecord& r : lines) {
        if (r.pen.color == RGB(0, 0, 255) && r.points.size() == 2)
            risingQ.push_back(r);
        else if (r.pen.color == RGB(255, 0, 0) && r.points.size() == 2)
            fallingQ.push_back(r);
    }
    EXPECT_GT(risingQ.size(), 2u);
    ASSERT_GT(fallingQ.size(), 2u);
    const CPoint a = fallingQ.front().points.front(), b = fallingQ.back().points.back();
    for (const DCRecord& r : fallingQ)
        for (const CPoint& p : r.points) {
            // The distance of the point from the line a-b, in pixels.
            const double cross = double(b.x - a.x) * (p.y - a.y) - double(b.y - a.y) * (p.x - a.x);
            EXPECT_LT(std::abs(cross) / std::hypot(b.x - a.x, b.y - a.y), 1.5);
        }
}

TEST(TansuiZuDlg, EmptyResultsDrawOnlyTheAxes)
{
    arn::CTansuiData data;
    const std::vector<DCRecord> lines = TansuiZuTestLines(data);
    EXPECT_TRUE(TansuiZuTestVertical(lines)) << "the planned Fs line alone";
    for (const DCRecord& r : lines)
        EXPECT_EQ(r.pen.color, RGB(0, 128, 0));
}

TEST(TansuiZuDlg, AStepWithoutItsRecordIsLeftOut)
{
    // Results read from a file may lack a step's record.
    arn::CTansuiData data;
    arn::CTansuiBase& base = data.GetTansuiBase();
    TansuiZuTestStep(base.m_up, 6, 1.6, 1.1);
    base.m_up.SetSize(2);
    TansuiZuTestStep(base.m_up, 12, 1.3, 0.9);
    size_t rising = 0;
    for (const DCRecord& r : TansuiZuTestLines(data))
        if (r.pen.color == RGB(0, 0, 255))
            rising = r.points.size();
    EXPECT_EQ(rising, 2u);
}

TEST(AddCaseDlg, NamesAreCheckedAgainstTheSiteCases)
{
    const std::vector<CString> names {CString(u"ケース1"), CString(u"ケース1(2)")};
    struct Case
    {
        const char16_t* entry;
        bool ok;
        const char16_t* name;
    };
    const Case cases[] = {
        {u"  新ケース ", true, u"新ケース"},
        {u"ケース1", false, nullptr},
        {u"   ", false, nullptr},
        {u"ケース1(3)", true, u"ケース1(3)"},
    };
    for (const Case& c : cases) {
        CString name, message;
        EXPECT_EQ(arn::CAddCaseDlg::CheckName(CString(c.entry), names, name, message), c.ok)
            << QString(CString(c.entry)).toStdString();
        if (c.ok)
            EXPECT_EQ(name, CString(c.name));
        else
            EXPECT_FALSE(message.IsEmpty());
    }
    EXPECT_EQ(arn::CAddCaseDlg::UniqueName(CString(u"ケース1"), names), CString(u"ケース1(3)"));
    EXPECT_EQ(arn::CAddCaseDlg::UniqueName(CString(u"別"), names), CString(u"別"));
}
