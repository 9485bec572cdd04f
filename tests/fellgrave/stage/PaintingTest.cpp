// What the owner-drawn controls paint: the button styles and bitmaps, the
// label markup, and the colour ramp with its wedge buttons.
#include "common/WindowDriver.h"
#include "framework/Bitmap.h"
#include "framework/DC.h"
#include "framework/DCRecorder.h"
#include "framework/DrawText.h"
#include "framework/ui/WidgetPeer.h"
#include "framework/ui/controls/ColorDialog.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/Dialog.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "stage/ColorButton.h"
#include "stage/ExpButton.h"
#include "stage/ExpStatic.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Checks what the owner-drawn button, label and colour ramp paint, in two ways. Pictures and plain
// fills are painted into an image and compared by pixel, while text, lines and polygons go to a
// CDCRecorder that keeps each call with its colour, font and position. ButtonDialog gives the
// button and the label a real window where mouse events or the dialog font are needed; the other
// tests paint a control that has no window.
constexpr int IDC_HELP = 1101;
constexpr int IDC_LABEL = 1102;

class ButtonDialog : public CDialog
{
public:
    // Counts the BN_CLICKED notifications, so a test can tell that a click reached the dialog as
    // well as changing the button.
    ButtonDialog()
    {
        SetCommandHandler(
            IDC_HELP, [this] { ++clicks; }, BN_CLICKED);
    }
    CExpButton m_help;
    int clicks = 0;
    CExpStatic m_label;

protected:
    void LayoutDialog(CDialogTemplate& t) override
    {
        t.SetCaption(CString(u"ボタン"));
        t.SetSize(120, 40);
        t.Add(IDC_HELP, ControlKind::PushButton, CString(), BS_OWNERDRAW | WS_TABSTOP, 7, 7, 14, 14);
        t.Add(IDC_LABEL, ControlKind::Static, CString(u"(kN/m{^3})"), SS_LEFT, 30, 7, 80, 12);
    }
    // Ties the two member objects to the controls made from the template. Until Create has run
    // this exchange they have no window, so the tests create the dialog before they set bitmaps or
    // text.
    void DoDataExchange(CDataExchange* dx) override
    {
        DDX_Control(dx, IDC_HELP, m_help);
        DDX_Control(dx, IDC_LABEL, m_label);
    }
};

QImage Painted(CExpButton& b, int w, int h, UINT state)
{
    QImage image(w, h, QImage::Format_RGB32);
    // The gray ground makes any part the button leaves unpainted differ from the expected picture.
    image.fill(Qt::gray);
    CDC dc;
    dc.AttachImage(&image);
    b.Paint(&dc, CRect(0, 0, w, h), state);
    // The DC refers to the local image, so it is detached before the image is returned.
    dc.Detach();
    return image;
}

QImage Bitmap(UINT id)
{
    CBitmap b;
    EXPECT_TRUE(b.LoadBitmap(id)) << id;
    // Converted to the format that Painted uses, so the two can be compared with ==. A bitmap that
    // fails to load is reported above and gives a null image.
    return b.Image() ? b.Image()->convertToFormat(QImage::Format_RGB32) : QImage();
}

// Sends the press and the release straight to the widget, so the click is complete on return. The
// release carries no held button, because that argument is the state after the event.
void ClickWithTheMouse(QWidget* w)
{
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(
        QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

void Save(const QImage& image, const char* name)
{
    // Pictures are written for viewing only when the variable names a folder; no check depends on
    // them.
    if (const QByteArray dir = qgetenv("VELKO_GRAB_DIR"); !dir.isEmpty())
        image.save(QString::fromLocal8Bit(dir) + QStringLiteral("/") + QLatin1String(name));
}

} // namespace

TEST(PaintingTest, AToggleBitmapButtonShowsItsPressedPictureAfterOneClickAndItsNormalOneAfterTwo)
{
    ButtonDialog dlg;
    ASSERT_TRUE(dlg.Create(1, nullptr));
    dlg.ShowWindow(SW_SHOW);
    testsupport::WindowDriver driver(dlg);
    // The first picture is the normal one, the second the pressed one, and the flag makes the
    // button a toggle.
    dlg.m_help.SetBitmaps(5073, 5072, true);

    const QImage normal = Bitmap(5073), pressed = Bitmap(5072);
    // If the pictures were alike at this pixel, the comparisons below could pass with the wrong
    // one shown.
    ASSERT_NE(normal.pixel(9, 7), pressed.pixel(9, 7)) << "the two pictures differ where the mark is";
    QWidget* button = driver.Control(IDC_HELP);
    ClickWithTheMouse(button);
    EXPECT_TRUE(dlg.m_help.IsChecked());
    // The state passed is 0, so the pressed picture comes from the checked state and not from
    // ODS_SELECTED.
    EXPECT_EQ(Painted(dlg.m_help, 21, 21, 0), pressed);
    ClickWithTheMouse(button);
    EXPECT_FALSE(dlg.m_help.IsChecked());
    EXPECT_EQ(Painted(dlg.m_help, 21, 21, 0), normal);
    EXPECT_EQ(dlg.clicks, 2);
    Save(button->grab().toImage(), "help-button.png");

    // A larger picture than the button shows its middle part.
    const QImage cut = Painted(dlg.m_help, 11, 11, 0);
    // The 21 pixel picture exceeds the 11 pixel button by 10, so 5 are cut from each side.
    EXPECT_EQ(cut, normal.copy(5, 5, 11, 11));
    // Disabled without a disabled picture: still the normal one.
    EXPECT_EQ(Painted(dlg.m_help, 21, 21, ODS_DISABLED), normal);
    dlg.DestroyWindow();
}

TEST(PaintingTest, TheFlatStyleFillsWithTheFaceWhenPressedAndTheHoverColourWhenHot)
{
    CExpButton b;
    b.SetStyleType3();
    b.SetWindowText(CString(u"詳細"));
    b.SetHot(true);
    const QImage hot = Painted(b, 60, 20, 0);
    // This point is inside the frame and left of the text, so it shows the bare fill.
    EXPECT_EQ(QColor(hot.pixel(3, 10)), QColor(255, 255, 192));
    EXPECT_EQ(QColor(hot.pixel(0, 0)), QColor(255, 122, 0)) << "the frame in face colour 2";
    const QImage down = Painted(b, 60, 20, ODS_SELECTED);
    EXPECT_EQ(QColor(down.pixel(3, 10)), QColor(255, 208, 230));
    EXPECT_FALSE(b.IsHot()) << "pressing clears the hover state";
    Save(hot, "style3-hot.png");

    // A toggle of style 2 keeps its checked state on a click.
    CExpButton tab;
    tab.SetStyleType2();
    EXPECT_TRUE(tab.m_toggle);
    // The button-up message is sent straight to the control, and the style must not turn it into a
    // change of the checked state.
    tab.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(1, 1));
    EXPECT_FALSE(tab.IsChecked());

    // Disabled text is embossed: light copy, then shadow, never the text colour.
    CDCRecorder recorder;
    CDC dc;
    dc.AttachRecorder(&recorder);
    b.Paint(&dc, CRect(0, 0, 60, 20), ODS_DISABLED);
    const auto texts = recorder.OfKind(DCRecord::Text);
    // Exactly two text calls: a third would mean the normal text was drawn as well.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].textColor, b.m_lightColor);
    EXPECT_EQ(texts[1].textColor, b.m_shadowColor);
    // The light copy lies one pixel to the right and is drawn first, so the shadow copy covers it
    // except at the edge.
    EXPECT_EQ(texts[0].start.x, texts[1].start.x + 1);
}

TEST(PaintingTest, MarkupSplitsIntoNormalRaisedAndLoweredParts)
{
    const auto parts = CExpStatic::SplitMarkup(CString(u"Na ={1 - 0.36 log{_10}(D{_50}/2)}×N{_1}"));
    std::vector<std::pair<int, QString>> got;
    for (const auto& p : parts)
        got.push_back({p.kind, p.text.ToQString()});
    // Kind 0 is normal, 1 raised and 2 lowered. A brace not followed by ^ or _ is plain text, as
    // in "={1", and so is a closing brace with no part open, as in "/2)}".
    const std::vector<std::pair<int, QString>> want
        = {{0, QStringLiteral("Na ={1 - 0.36 log")}, {2, QStringLiteral("10")}, {0, QStringLiteral("(D")},
            {2, QStringLiteral("50")}, {0, QString::fromUtf16(u"/2)}×N")}, {2, QStringLiteral("1")}};
    EXPECT_EQ(got, want);
    const auto open = CExpStatic::SplitMarkup(CString(u"a{^bc{d}e"));
    // The first closing brace ends the raised part, so the text splits into "a", "bc{d" and "e".
    ASSERT_EQ(open.size(), 3u);
    EXPECT_EQ(open[1].text, CString(u"bc{d")) << "markup does not nest";
    const auto unclosed = CExpStatic::SplitMarkup(CString(u"x{^23"));
    // A part that is not closed runs to the end of the text and is neither dropped nor shown with
    // its marks.
    ASSERT_EQ(unclosed.size(), 2u);
    EXPECT_EQ(unclosed[1].kind, 1);
    EXPECT_EQ(unclosed[1].text, CString(u"23"));

    CDCRecorder recorder;
    CDC dc;
    dc.AttachRecorder(&recorder);
    LOGFONT lf;
    lf.lfHeight = -12;
    lf.lfFaceName = CString(u"IPAGothic");
    CFont font;
    font.CreateFontIndirect(&lf);
    // The same font is selected here so that the extents measured below match the normal parts of
    // the label.
    dc.SelectObject(&font);
    const CRect rect(0, 0, 200, 30);
    CExpStatic::DrawMarkupText(&dc, CString(u"(kN/m{^3})"), rect, DT_RIGHT, lf);
    const auto texts = recorder.OfKind(DCRecord::Text);
    ASSERT_EQ(texts.size(), 3u);
    const int h = dc.GetTextExtent(CString(u")")).cy;
    // With a text height under 5 the shift would round to 0, and the raised and normal parts could
    // not be told apart.
    ASSERT_GT(h / 5, 0);
    // Raised by a fifth of the text height, the line moved down by as much
    // so that the raised part starts at the top of the label, not above it.
    EXPECT_EQ(texts[1].start.y, 0);
    EXPECT_EQ(texts[0].start.y, h / 5);
    EXPECT_LT(texts[1].font.pixelSize(), texts[0].font.pixelSize());
    const int lastWidth = dc.GetTextExtent(CString(u")")).cx;
    EXPECT_EQ(texts[2].start.x + lastWidth, rect.right) << "a right-aligned label ends at the edge";

    // A label no taller than its line keeps the line inside: no room below.
    recorder.Clear();
    // The rectangle is exactly one line high, so moving the line down by h / 5 would push its foot
    // out of the label.
    CExpStatic::DrawMarkupText(&dc, CString(u"10{^(1 + M)}"), CRect(0, 0, 200, h), 0, lf);
    const auto tight = recorder.OfKind(DCRecord::Text);
    ASSERT_EQ(tight.size(), 2u);
    EXPECT_EQ(tight[0].start.y, 0);
}

TEST(PaintingTest, ALabelWithMarkupPaintsItsPartsOnItsBackground)
{
    ButtonDialog dlg;
    ASSERT_TRUE(dlg.Create(1, nullptr));
    dlg.ShowWindow(SW_SHOW);
    testsupport::WindowDriver driver(dlg);
    dlg.m_label.SetFontFrom(&dlg);
    dlg.m_label.SetMarkup(1);
    dlg.m_label.SetBackColor(RGB(255, 215, 214));
    dlg.m_label.SetText(CString(u"γ{_w} = 9.8 (kN/m{^3})"));
    const QImage image = driver.Control(IDC_LABEL)->grab().toImage();
    Save(image, "markup-label.png");
    // A point by the top right corner, clear of the left-aligned text, shows the background
    // colour.
    EXPECT_EQ(QColor(image.pixel(image.width() - 2, 1)), QColor(255, 215, 214));
    dlg.m_label.SetFontName(CString(u"0123456789012345678901234567890123456789"));
    // The 40 characters are cut to 31, the most a LOGFONT face name holds beside its terminator.
    EXPECT_EQ(dlg.m_label.GetLogFont().lfFaceName.GetLength(), 31);
    dlg.DestroyWindow();
}

TEST(PaintingTest, TheColourRampRunsThroughItsStops)
{
    CSmoothColorBox box;
    CColorButton buttons[5];
    for (int i = 0; i < 5; ++i)
        box.AttachSelectButton(i, &buttons[i]);
    // Stops run from 0 to 4. Index 5 here and -1 below are outside, and must be ignored without
    // disturbing the buttons or colours already set.
    box.AttachSelectButton(5, &buttons[0]);
    box.SetColor(-1, RGB(1, 1, 1));
    box.SetColor(0, RGB(0, 0, 0));
    box.SetColor(4, RGB(255, 255, 255));
    box.ColorAverages();
    // The inner stops rise by a fifth of the difference, 255 / 5 = 51, giving 51, 102 and 153. The
    // last step to 255 is therefore twice as large.
    EXPECT_EQ(box.GetColor(1), RGB(51, 51, 51));
    EXPECT_EQ(box.GetColor(2), RGB(102, 102, 102));
    EXPECT_EQ(box.GetColor(3), RGB(153, 153, 153));
    EXPECT_EQ(buttons[2].GetColor(), RGB(102, 102, 102));

    CDCRecorder recorder;
    CDC dc;
    dc.AttachRecorder(&recorder);
    box.Paint(CRect(0, 10, 20, 50), &dc);
    auto lines = recorder.OfKind(DCRecord::Polyline);
    // From 10 to 50 with both ends painted makes 41 lines.
    ASSERT_EQ(lines.size(), 41u) << "bottom - top + 1 lines";
    EXPECT_EQ(lines.front().pen.color, RGB(0, 0, 0));
    EXPECT_EQ(lines[10].pen.color, RGB(51, 51, 51));
    EXPECT_EQ(lines.back().pen.color, RGB(255, 255, 255));

    // Boxes too low for four quarters do not divide by zero.
    recorder.Clear();
    box.Paint(CRect(0, 0, 20, 2), &dc);
    lines = recorder.OfKind(DCRecord::Polyline);
    // A height of 2 gives quarters of 2 / 4 = 0 lines in whole numbers, yet all three lines are
    // still painted, starting with stop 0.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].pen.color, RGB(0, 0, 0));
    recorder.Clear();
    box.Paint(CRect(0, 5, 20, 5), &dc);
    lines = recorder.OfKind(DCRecord::Polyline);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].pen.color, RGB(0, 0, 0)) << "a zero-height box paints stop 0";

    // The user picks a colour for stop 2: the box takes it from the button.
    auto previous = CColorDialog::SetHandler([](CColorDialog& d) -> intptr_t {
        // The handler answers in place of the colour dialog, so no window opens. It is shared by
        // all colour dialogs, hence the restore after the click.
        d.m_cc.rgbResult = RGB(0, 128, 255);
        return IDOK;
    });
    buttons[2].OnClicked();
    // The button passes its new colour on to the box it was attached to as stop 2.
    EXPECT_EQ(box.GetColor(2), RGB(0, 128, 255));
    CColorDialog::SetHandler(previous);

    // The wedge: pressed, it moves one pixel down and right.
    recorder.Clear();
    buttons[2].Paint(&dc, CRect(10, 0, 30, 20), false);
    const auto up = recorder.OfKind(DCRecord::Polygon);
    recorder.Clear();
    buttons[2].Paint(&dc, CRect(10, 0, 30, 20), true);
    const auto down = recorder.OfKind(DCRecord::Polygon);
    ASSERT_EQ(up.size(), 1u);
    ASSERT_EQ(down.size(), 1u);
    // One vertex is enough to show the shift, as the same rectangle is used for both states.
    EXPECT_EQ(down[0].points[0], up[0].points[0] + CPoint(1, 1));
    EXPECT_EQ(up[0].brush.color, RGB(0, 128, 255));
}
