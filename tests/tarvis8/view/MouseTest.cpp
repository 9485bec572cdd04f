// The case view's mouse, context menu and stratum recognition.
#include "ViewFixture.h"
#include "app/SiteState.h"
#include "framework/ui/WidgetPeer.h"
#include "framework/ui/controls/Menu.h"
#include "outside/arninput/Helpers.h"
#include "outside/ui/arncalc/ArcSetDlg.h"

#include <QApplication>
#include <QMouseEvent>

namespace {

// Answers pop-up menus with nothing and keeps what they showed.
class MenuSpy
{
public:
    MenuSpy()
    {
        m_previous = CMenu::SetPopupHandler([this](const CMenu& menu, int x, int y) -> UINT {
            texts.clear();
            for (const CMenu::Item& item : menu.Items())
                texts.push_back((item.flags & MF_SEPARATOR) ? QStringLiteral("-") : QString(item.text));
            at = CPoint(x, y);
            ++shown;
            return 0;
        });
    }
    ~MenuSpy() { CMenu::SetPopupHandler(m_previous); }
    std::vector<QString> texts;
    CPoint at;
    int shown = 0;

private:
    CMenu::PopupHandler m_previous;
};

// A left-button event as the window system hands it to the view's widget.
void SendMouse(CARNwinView* view, QEvent::Type type, CPoint at)
{
    QWidget* widget = CWidgetPeer::WidgetOf(view);
    ASSERT_NE(widget, nullptr);
    const QPointF local(at.x, at.y);
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, local, widget->mapToGlobal(local), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &e);
}

} // namespace

TEST_F(ViewTest, MouseInputRoundsAndSnaps)
{
    Start();
    AddSlope();
    CARNwinView* view = InputView();
    view->OnZoomOut();
    SiteState().bMouseInput = true;
    arn::CShape* water = m_frame->CreateNewShape(2);
    ASSERT_NE(water, nullptr);
    // No modifier: both coordinates rounded to 0.001.
    const CPoint p = At(view, 10.1234567, 7.7654321);
    view->OnLButtonDown(0, p);
    ASSERT_EQ(water->GetSize(), 1);
    const arn::CDPoint taken = *water->GetAt(0);
    EXPECT_DOUBLE_EQ(taken.x, std::round(taken.x * 1000) / 1000);
    EXPECT_DOUBLE_EQ(taken.y, std::round(taken.y * 1000) / 1000);
    // Shift and Ctrl together snap to the nearest vertex, not to a line.
    m_shift = m_ctrl = true;
    view->OnLButtonDown(0, At(view, 20.4, 19.6));
    ASSERT_EQ(water->GetSize(), 2);
    EXPECT_EQ(water->GetAt(1)->x, 20.0);
    EXPECT_EQ(water->GetAt(1)->y, 20.0);
    // Ctrl alone: the nearest point on a line (here on the terrain's slope).
    m_shift = false;
    view->OnLButtonDown(0, At(view, 30.2, 12.8));
    ASSERT_EQ(water->GetSize(), 3);
    const arn::CDPoint online = *water->GetAt(2);
    EXPECT_NEAR(online.y, 20 - (online.x - 20) * 0.75, 1e-9);
    // The status bar shows the section point.
    m_ctrl = false;
    const CPoint over = At(view, 20, 20);
    view->OnMouseMove(0, over);
    const arn::CDPoint shown = view->ClientToSection(over);
    CString expected;
    expected.Format(u"(X , Y) = (%8.3lf , %8.3lf)", shown.x, shown.y);
    EXPECT_EQ(m_frame->GetPaneText(2), expected);
}

TEST_F(ViewTest, AShapeHiddenOnTheInputScreenIsNeitherSnappedToNorPicked)
{
    Start();
    AddSlope();
    AddShape(2, CString(u"水位2"), {{30, 30}, {50, 30}});
    CARNwinView* view = InputView();
    view->OnZoomOut();
    arn::CCase& input = *Docs()[0]->GetCase();
    ASSERT_TRUE(input.m_bInputScreen);
    input.SetVisible(2, 1, false);
    // A click on its line makes no hidden shape the one edited.
    Cl().SetEditable(0, 0);
    view->OnLButtonDown(0, At(view, 40, 30));
    view->OnLButtonUp(0, At(view, 40, 30));
    EXPECT_FALSE(Cl().GetEditableType() == 2 && Cl().GetEditableIndex(2) == 1);
    // Snapping takes the points of the shapes shown only.
    SiteState().bMouseInput = true;
    arn::CShape* water = m_frame->CreateNewShape(2);
    ASSERT_NE(water, nullptr);
    m_shift = true;
    view->OnLButtonDown(0, At(view, 30.2, 29.8));
    ASSERT_EQ(water->GetSize(), 1);
    EXPECT_FALSE(water->GetAt(0)->x == 30.0 && water->GetAt(0)->y == 30.0);
    // Shown again, it is snapped to.
    input.SetVisible(2, 1, true);
    view->OnLButtonDown(0, At(view, 30.2, 29.8));
    ASSERT_EQ(water->GetSize(), 2);
    EXPECT_EQ(water->GetAt(1)->x, 30.0);
    EXPECT_EQ(water->GetAt(1)->y, 30.0);
}

// The corners are kept to the 0.001 m that the coordinate fields show, as
// every other mouse input is (a range drawn at 25.0447427293 would show so).
TEST_F(ViewTest, CentreRangeInputRoundsThePointAsClicked)
{
    Start();
    AddSlope();
    CARNwinView* view = InputView();
    view->OnZoomOut();
    arn::CArcSetRadius* set = AddCentreRange();
    m_app->GetRepeatList()->m_bInput = true;
    SiteState().bMouseInput = true;
    view->OnLButtonDown(0, At(view, 30, 30));
    // A pixel near (50, 44) whose section point lies off the 0.001 grid
    // (which pixels do depends on the view's size).
    CPoint second = At(view, 50, 44);
    for (int step = 0; step < 8; ++step, ++second.x) {
        const double x = view->ClientToSection(second).x * 1000;
        if (std::abs(x - std::round(x)) > 1e-6)
            break;
    }
    view->OnLButtonDown(0, second);
    EXPECT_FALSE(m_app->GetRepeatList()->m_bInput);
    const arn::CDPoint clicked = view->ClientToSection(second);
    ASSERT_GT(std::abs(clicked.x * 1000 - std::round(clicked.x * 1000)), 1e-6); // a point off the 0.001 grid
    EXPECT_DOUBLE_EQ(set->m_x1, std::round(clicked.x * 1000) / 1000);
    EXPECT_DOUBLE_EQ(set->m_y1, std::round(clicked.y * 1000) / 1000);
    EXPECT_NEAR(set->m_x0, 30, 0.5);
    EXPECT_DOUBLE_EQ(set->m_x0, std::round(set->m_x0 * 1000) / 1000);
    EXPECT_DOUBLE_EQ(set->m_y0, std::round(set->m_y0 * 1000) / 1000);
}

// A new centre range takes its rectangle from a drag on the view (press,
// moves, release), or from two clicks that may jitter by a pixel; either
// is the range the dialog shows and the search uses, as if typed.
TEST_F(ViewTest, ACentreRangeDraggedOnTheViewIsStoredAsTyped)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(0));
    m_view->OnZoomOut();
    arn::CRepeatList* repeat = m_app->GetRepeatList();
    const auto newRange = [&] {
        m_script = [](CDialog& d) { d.SendMessage(WM_COMMAND, IDOK, 0); };
        m_frame->SendMessage(WM_COMMAND, 32870, 0);
        m_script = nullptr;
        EXPECT_TRUE(repeat->m_bInput);
        return repeat->Sets().GetSize() - 1;
    };
    // The corners as the fields take them: the pixel's point to 0.001 m.
    const auto field = [&](CPoint at) {
        arn::CDPoint p = m_view->ClientToSection(at);
        return arn::CDPoint(std::round(p.x * 1000) / 1000, std::round(p.y * 1000) / 1000);
    };
    const CPoint from = At(m_view, 35, 40), to = At(m_view, 45, 30);
    const arn::CDPoint a = field(from), b = field(to);
    ASSERT_NEAR(a.x, 35, 0.5);
    ASSERT_NEAR(b.y, 30, 0.5);

    const int dragged = newRange();
    ASSERT_EQ(dragged, 0);
    SiteState().bGenbaModified = false;
    SendMouse(m_view, QEvent::MouseButtonPress, from);
    SendMouse(m_view, QEvent::MouseMove, CPoint((from.x + to.x) / 2, (from.y + to.y) / 2));
    SendMouse(m_view, QEvent::MouseMove, to);
    SendMouse(m_view, QEvent::MouseButtonRelease, to);
    EXPECT_FALSE(repeat->m_bInput);
    EXPECT_TRUE(SiteState().bGenbaModified);
    const arn::CArcSetRadius& set = *repeat->Sets().GetAt(dragged);
    EXPECT_DOUBLE_EQ(set.m_x0, a.x);
    EXPECT_DOUBLE_EQ(set.m_x1, b.x);
    EXPECT_DOUBLE_EQ(set.m_y0, b.y);
    EXPECT_DOUBLE_EQ(set.m_y1, a.y);

    // The dialog shows those corners; the rest is typed there, and the
    // search runs over the range.
    std::array<CString, 4> shown;
    m_script = [&](CDialog& d) {
        d.GetDlgItemText(arn::CArcSetDlg::IDC_X0, shown[0]);
        d.GetDlgItemText(arn::CArcSetDlg::IDC_X1, shown[1]);
        d.GetDlgItemText(arn::CArcSetDlg::IDC_Y0, shown[2]);
        d.GetDlgItemText(arn::CArcSetDlg::IDC_Y1, shown[3]);
        for (auto [id, text] : {std::pair {arn::CArcSetDlg::IDC_NX, u"3"}, {arn::CArcSetDlg::IDC_NY, u"3"},
                 {arn::CArcSetDlg::IDC_R0, u"25"}, {arn::CArcSetDlg::IDC_R1, u"35"}, {arn::CArcSetDlg::IDC_NR, u"3"}})
            d.SetDlgItemText(id, CString(text));
        d.SendMessage(WM_COMMAND, IDOK, 0);
        if (d.GetModalResult() < 0)
            d.EndDialog(IDCANCEL);
    };
    EXPECT_EQ(repeat->ShowSetDlg(0, dragged), 1);
    m_script = nullptr;
    EXPECT_DOUBLE_EQ(arn::ConvDbl(shown[0], -1, -9e32), a.x);
    EXPECT_DOUBLE_EQ(arn::ConvDbl(shown[1], -1, -9e32), b.x);
    EXPECT_DOUBLE_EQ(arn::ConvDbl(shown[2], -1, -9e32), b.y);
    EXPECT_DOUBLE_EQ(arn::ConvDbl(shown[3], -1, -9e32), a.y);
    EXPECT_DOUBLE_EQ(set.m_x0, a.x);
    EXPECT_DOUBLE_EQ(set.m_y1, a.y);
    m_boxes.Clear();
    const double fs = RunRepeatedArc(m_view);
    EXPECT_EQ(m_boxes.Count(), 0) << QString(m_boxes.LastText()).toStdString();
    EXPECT_TRUE(fs > 0 && fs < 100) << fs;

    // Two clicks, the first released a pixel off its press.
    const int clicked = newRange();
    SendMouse(m_view, QEvent::MouseButtonPress, from);
    SendMouse(m_view, QEvent::MouseButtonRelease, from + CSize(1, 1));
    EXPECT_TRUE(repeat->m_bInput);
    SendMouse(m_view, QEvent::MouseMove, to);
    SendMouse(m_view, QEvent::MouseButtonPress, to);
    SendMouse(m_view, QEvent::MouseButtonRelease, to);
    EXPECT_FALSE(repeat->m_bInput);
    const arn::CArcSetRadius& second = *repeat->Sets().GetAt(clicked);
    EXPECT_DOUBLE_EQ(second.m_x0, a.x);
    EXPECT_DOUBLE_EQ(second.m_x1, b.x);
    EXPECT_DOUBLE_EQ(second.m_y0, b.y);
    EXPECT_DOUBLE_EQ(second.m_y1, a.y);
}

TEST_F(ViewTest, WheelKeepsTheZoomRatioWithinBounds)
{
    Start();
    CARNwinView* view = InputView();
    // Without the zoom frame the wheel does nothing.
    view->OnMouseWheel(0, 120, CPoint());
    EXPECT_DOUBLE_EQ(view->GetZoomFrameRatio(), 4.0);
    view->OnZoomIn();
    view->OnMouseWheel(0, 120, CPoint());
    EXPECT_DOUBLE_EQ(view->GetZoomFrameRatio(), 4.0 * 1.12);
    for (int i = 0; i < 40; ++i)
        view->OnMouseWheel(0, 120, CPoint());
    EXPECT_DOUBLE_EQ(view->GetZoomFrameRatio(), 20.0);
    for (int i = 0; i < 60; ++i)
        view->OnMouseWheel(0, -120, CPoint());
    EXPECT_DOUBLE_EQ(view->GetZoomFrameRatio(), 2.0);
    // A move draws the frame centred on the cursor.
    view->OnMouseMove(0, CPoint(200, 150));
    CRect client;
    view->GetClientRect(&client);
    EXPECT_EQ(view->GetZoomFrame(),
        CRect(
            200 - client.Width() / 2, 150 - client.Height() / 2, 200 + client.Width() / 2, 150 + client.Height() / 2));
}

TEST_F(ViewTest, ContextMenusOfTheView)
{
    Start();
    AddSlope();
    CARNwinView* input = InputView();
    Recognise(input);
    ASSERT_NE(NewCase(CString(u"ケース1"), 0, 1, 1), nullptr);
    CARNwinView* view = ViewOf(Docs().back());
    view->OnZoomOut();
    MenuSpy spy;
    // From the keyboard: 5 right of and below the client's top-left corner.
    view->OnContextMenu(view, CPoint(-1, -1));
    CPoint corner(0, 0);
    view->ClientToScreen(&corner);
    EXPECT_EQ(spy.at, CPoint(corner.x + 5, corner.y + 5));
    // Elsewhere: popup 1 without the end entry (no mouse input).
    const std::vector<QString> elsewhere = {QStringLiteral("マウス入力開始"), QStringLiteral("-"),
        QStringLiteral("ケース登録変更..."), QStringLiteral("ケース順番の入れ替え"), QStringLiteral("-"),
        QStringLiteral("ケースの新規作成 (コピー)"), QStringLiteral("ケース削除"), QStringLiteral("-"),
        QStringLiteral("画面印刷..."), QStringLiteral("イメージ ウィンドウ")};
    EXPECT_EQ(spy.texts, elsewhere);
    // On a stratum in mouse input: popup 0 with the end entry.
    SiteState().bMouseInput = true;
    CPoint inside = At(view, 50, 2);
    view->ClientToScreen(&inside);
    view->OnContextMenu(view, inside);
    ASSERT_GE(spy.texts.size(), 4u);
    EXPECT_EQ(spy.texts[0], QStringLiteral("マウス入力終了"));
    EXPECT_EQ(spy.texts[2], QStringLiteral("地層の設定..."));
    // The input screen loses the registration entry and the separator under the toggle.
    input->OnZoomOut();
    input->OnContextMenu(input, CPoint(-1, -1));
    EXPECT_EQ(spy.texts[0], QStringLiteral("マウス入力終了"));
    EXPECT_EQ(spy.texts[1], QStringLiteral("ケース順番の入れ替え"));
    // In zoom-frame mode the right click ends the mode instead.
    const int shown = spy.shown;
    view->OnZoomIn();
    view->OnContextMenu(view, CPoint(-1, -1));
    EXPECT_FALSE(view->IsZoomFrame());
    EXPECT_EQ(spy.shown, shown);
}

TEST_F(ViewTest, DoubleClickOnEmptyGroundDoesNothing)
{
    Start();
    AddSlope();
    CARNwinView* view = InputView();
    Recognise(view);
    view->OnZoomOut();
    m_modal.clear();
    m_boxes.Clear();
    view->OnLButtonDblClk(0, At(view, 50, 30));
    EXPECT_TRUE(m_modal.empty());
    EXPECT_EQ(m_boxes.Count(), 0);
    // On a stratum the property dialog opens.
    view->OnLButtonDblClk(0, At(view, 50, 2));
    EXPECT_EQ(m_modal, std::vector<UINT>({546}));
}

// Recognition of a terrain with stratum lines beside the existing
// properties; the names of the properties added.
class RecognitionNames : public ViewTest
{
protected:
    std::vector<CString> Added(std::initializer_list<const char16_t*> existing)
    {
        Start();
        AddShape(0, CString(u"地形"), {{0, 20}, {60, 5}});
        // The recognition gives the polygons the existing properties first:
        // two polygons more than properties.
        for (size_t i = 0; i <= existing.size(); ++i)
            AddShape(1, CString(u"地層線"), {{0, 10.0 - 3 * double(i)}, {60, 0.0 - 3 * double(i)}});
        ClearProps();
        for (const char16_t* name : existing)
            Cl().AddNewStratumProp()->m_name = CString(name);
        m_boxes.QueueAnswer(IDCANCEL);
        RecogniseTerrain();
        InputView()->OnStratumRecognition();
        EXPECT_TRUE(SiteState().bGenbaModified);
        std::vector<CString> added;
        for (int i = int(existing.size()); i < Cl().GetStratumPropSize(); ++i)
            added.push_back(Cl().GetStratumProp(i)->m_name);
        return added;
    }
};

TEST_F(RecognitionNames, FollowTheExistingCount)
{
    EXPECT_EQ(Added({u"地層1", u"地層2"}), std::vector<CString>({CString(u"地層3"), CString(u"地層4")}));
}

TEST_F(RecognitionNames, NeverRepeatAName)
{
    // A single pass would give 地層4 again; the names must be free.
    EXPECT_EQ(Added({u"地層4", u"地層3"}), std::vector<CString>({CString(u"地層5"), CString(u"地層6")}));
}
