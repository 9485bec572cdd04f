// The FL distribution figure: its depth window, its two drawings and its
// lives, modal from a result dialog and modeless per analysis point.
#include "../results/ResultFixture.h"
#include "common/WindowDriver.h"
#include "dialogs/reference/RefLiquidResultFigureDlg.h"

#include <QImage>
#include <QWidget>

using resultfixture::ResultProject;

namespace {

class LiquidFigureTest : public ResultProject
{
};

// The rectangle is in image coordinates, with its right and bottom edges excluded.
int Inked(const QImage& image, const CRect& r)
{
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            n += (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF ? 1 : 0;
    return n;
}

} // namespace

TEST(LiquidFigure, BoringLogTakesTheLeft232Pixels)
{
    CRect boring, fl;
    CRefLiquidResultFigureDlg::SplitArea(CRect(10, 20, 500, 420), boring, fl);
    // 10 + 232 = 242. Both parts name that x, and as a right edge is exclusive they neither
    // overlap nor leave a gap.
    EXPECT_EQ(boring, CRect(10, 20, 242, 420));
    EXPECT_EQ(fl, CRect(242, 20, 500, 420));
}

TEST_F(LiquidFigureTest, ScrollsItsDepthWindowAndDrawsBothFigures)
{
    Start(1, {0, 1});
    CPrmAnapack& p = AddPoint(CString(u"B-1"), 12);
    AnswerModal(IDOK, [](CDialog& d) {
        auto& dlg = static_cast<CRefLiquidResultFigureDlg&>(d);
        CString name;
        d.GetDlgItemText(CRefLiquidResultFigureDlg::IDC_NAME, name);
        EXPECT_EQ(name, CString(u"B-1"));
        EXPECT_EQ(d.Widget()->windowTitle(), QStringLiteral("FL分布図"));
        // The scroll code sits in the low word of WPARAM and the thumb position in the high word.
        d.SendMessage(WM_VSCROLL, WPARAM(MAKELPARAM(SB_THUMBPOSITION, 97)), 0);
        EXPECT_EQ(dlg.GetScrollPosition(), 97);
        d.SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
        EXPECT_EQ(dlg.GetScrollPosition(), 99);
        // The track message must move the position as well: a page step is 25, so a page-up from
        // 99 would leave 74, whereas from 10 it stops at 0.
        d.SendMessage(WM_VSCROLL, WPARAM(MAKELPARAM(SB_THUMBTRACK, 10)), 0);
        d.SendMessage(WM_VSCROLL, SB_PAGEUP, 0);
        EXPECT_EQ(dlg.GetScrollPosition(), 0);
        d.SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
        EXPECT_EQ(dlg.GetScrollPosition(), 25);
        d.SendMessage(WM_VSCROLL, SB_PAGEUP, 0);

        d.ShowWindow(SW_SHOW);
        const QImage image = d.Widget()->grab().toImage();
        CRect area;
        d.GetDlgItem(CRefLiquidResultFigureDlg::IDC_DRAW)->GetWindowRect(&area);
        // GetWindowRect gives screen coordinates, but the grabbed image starts at the dialog's
        // client corner, so the area is converted before it is split.
        d.ScreenToClient(&area);
        CRect boring, fl;
        CRefLiquidResultFigureDlg::SplitArea(area, boring, fl);
        // The parts are measured apart, so that a well-filled boring log cannot hide an empty FL
        // graph.
        EXPECT_GT(Inked(image, boring), boring.Width() * boring.Height() / 50);
        EXPECT_GT(Inked(image, fl), fl.Width() * fl.Height() / 50);
        testsupport::WindowDriver(d).Click(IDCANCEL);
    });
    CRefLiquidResultFigureDlg dlg;
    // The dialog gets the addresses of the core and the point, which both outlive it here.
    dlg.SetAnapack(&core, &p, 0);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL) << "the modal figure only cancels";
    EXPECT_EQ(frame.Count(0x8006), 0);
}
