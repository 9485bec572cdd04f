// The help dialogs of the input dialogs: the pictures the program draws,
// the generic picture dialog's buttons and caption, the acceleration
// references that hand back their values, and the ground-type reference by
// design standard.
#include "../reference/PictureCheck.h"
#include "../results/ResultFixture.h"
#include "common/WindowDriver.h"
#include "dialogs/reference/RefAnalyzeConfirmDlg.h"
#include "dialogs/reference/RefBoringRealDlg.h"
#include "dialogs/reference/RefCommonDlg.h"
#include "dialogs/reference/RefGroundHelpDlg.h"
#include "dialogs/reference/RefLiquidAlphaDlg.h"
#include "dialogs/reference/RefLiquidTGDlg.h"
#include "dialogs/reference/RefPicture.h"
#include "framework/Bitmap.h"
#include "stage/SpreadHelpers.h"

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QWidget>

using resultfixture::ResultProject;

namespace {

using picturecheck::Inked;
using picturecheck::PictureShown;

// Adds no members of its own; it gives these tests their suite name on top of the project fixture.
// The picture test below uses no project and is a plain TEST.
class ReferenceDlgTest : public ResultProject
{
};

} // namespace

TEST(RefPicture, EveryPictureIsDrawnAtItsSize)
{
    const struct
    {
        UINT id;
        int cx;
        int cy;
    } pictures[] = {{5118, 510, 660}, {5087, 490, 330}, {5105, 460, 320}, {5179, 350, 350}, {5117, 460, 170},
        {5214, 460, 170}, {5116, 460, 60}, {5178, 460, 60}, {5201, 550, 240}, {5211, 530, 560}, {5057, 14, 14},
        // The generic picture dialog's pictures.
        {257, 550, 380}, {261, 550, 140}, {260, 550, 140}, {5197, 400, 80}, {5202, 680, 400}, {5167, 530, 180},
        {5169, 530, 180}, {5089, 530, 200}, {5212, 530, 250}, {264, 690, 610}, {5134, 570, 440}, {262, 451, 421},
        {263, 690, 610}, {242, 420, 140}, {244, 550, 170}, {243, 550, 170}, {241, 350, 150}, {240, 550, 260},
        {245, 550, 200}, {246, 420, 140}, {249, 550, 290}, {248, 460, 250}, {5203, 680, 400}, {247, 480, 540},
        {251, 550, 310}, {250, 550, 520}, {5175, 680, 400}, {5198, 400, 100},
        // The section editors' pictures.
        {4017, 280, 100}, {6017, 240, 140}};
    for (const auto& p : pictures) {
        CBitmap bitmap;
        // An ASSERT, because the image is dereferenced a few lines further down.
        ASSERT_TRUE(LoadRefPicture(bitmap, p.id)) << p.id;
        EXPECT_EQ(bitmap.Width(), p.cx) << p.id;
        EXPECT_EQ(bitmap.Height(), p.cy) << p.id;
        // Something is drawn, and not all of it.
        const int inked = Inked(*bitmap.Image());
        // At least one pixel in a hundred must be drawn. A 460 x 60 picture needs more than 276;
        // for the 14 x 14 one the integer division gives 1, so two pixels are enough.
        EXPECT_GT(inked, p.cx * p.cy / 100) << p.id;
        EXPECT_LT(inked, p.cx * p.cy) << p.id;
    }
    CBitmap none;
    // An unknown number is reported by the return value and leaves the bitmap without an image.
    EXPECT_FALSE(LoadRefPicture(none, 4999));
    EXPECT_EQ(none.Image(), nullptr);
}

TEST_F(ReferenceDlgTest, CommonPictureClosesOrAssigns)
{
    // Without the value: one "閉じる" that cancels, the template caption.
    AnswerModal(IDABORT, [](CDialog& d) {
        testsupport::WindowDriver w(d);
        EXPECT_EQ(d.Widget()->windowTitle(), QStringLiteral("境界について"));
        // The OK button does not exist at all in this form; it is not merely hidden or disabled.
        EXPECT_EQ(d.GetDlgItem(IDOK), nullptr);
        auto* close = qobject_cast<QAbstractButton*>(w.Control(IDCANCEL));
        // An ASSERT in the callback leaves only the callback. The test itself carries on with the
        // result of DoModal.
        ASSERT_NE(close, nullptr);
        EXPECT_EQ(close->text(), QStringLiteral("閉じる"));
        EXPECT_TRUE(PictureShown(d, CRefCommonDlg::IDC_PICTURE));
        w.Click(IDCANCEL);
    });
    {
        CRefCommonDlg dlg;
        // No title is set here, so the caption from the template stays. FALSE leaves out the
        // button that assigns the value.
        dlg.SetBitmap(5201, FALSE);
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    }
    // With it: "代入" ends with OK under the caller's caption.
    AnswerModal(IDABORT, [](CDialog& d) {
        testsupport::WindowDriver w(d);
        EXPECT_EQ(d.Widget()->windowTitle(), QStringLiteral("洪積土層と粘性土の液状化について"));
        auto* assign = qobject_cast<QAbstractButton*>(w.Control(IDOK));
        auto* cancel = qobject_cast<QAbstractButton*>(w.Control(IDCANCEL));
        ASSERT_NE(assign, nullptr);
        ASSERT_NE(cancel, nullptr);
        EXPECT_EQ(assign->text(), QStringLiteral("代入"));
        EXPECT_EQ(cancel->text(), QStringLiteral("キャンセル"));
        w.Click(IDOK);
    });
    CRefCommonDlg dlg;
    // Title and picture are set before DoModal, because the callback checks them while the dialog
    // is open.
    dlg.SetTitle(CString(u"洪積土層と粘性土の液状化について"));
    dlg.SetBitmap(5211, TRUE);
    EXPECT_EQ(dlg.DoModal(), IDOK);
}

TEST_F(ReferenceDlgTest, CommonPictureTakesItsPicturesSize)
{
    // The client area is the picture plus 21 x 55; the buttons keep their
    // distance from the bottom-right corner; the size cannot be dragged.
    const struct
    {
        UINT picture;
        BOOL substitute;
        // These are client sizes, not picture sizes: picture 5197 is 400 x 80, which gives 400 +
        // 21 = 421 and 80 + 55 = 135.
        int cx;
        int cy;
    } cases[] = {{5197, FALSE, 421, 135}, {5202, FALSE, 701, 455}, {241, TRUE, 371, 205}};
    // A negative x means not measured yet. The first case stores the distance of its close button
    // from the corner, and the later ones must match it although their dialogs differ in size.
    CPoint closeFromCorner(-1, -1);
    for (const auto& c : cases) {
        // Capturing by reference works because the callback runs inside the DoModal call of the
        // same pass. It also lets closeFromCorner carry over to the next case.
        AnswerModal(IDABORT, [&](CDialog& d) {
            CRect client;
            d.GetClientRect(&client);
            EXPECT_EQ(client.Width(), c.cx) << c.picture;
            EXPECT_EQ(client.Height(), c.cy) << c.picture;
            CRect window;
            d.GetWindowRect(&window);
            // Starts at zero, so the sizes checked below have to come from the dialog's own
            // handling of the message.
            MINMAXINFO info {};
            d.SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
            // (The frame may be known only once the window shows.)
            EXPECT_EQ(info.ptMinTrackSize, info.ptMaxTrackSize);
            // The fixed size includes whatever frame is known at this point, so it is checked as a
            // range between the client size and the window size.
            EXPECT_GE(info.ptMinTrackSize.x, c.cx);
            EXPECT_LE(info.ptMinTrackSize.x, window.Width());
            EXPECT_GE(info.ptMinTrackSize.y, c.cy);
            EXPECT_LE(info.ptMinTrackSize.y, window.Height());
            CRect cancel;
            d.GetDlgItem(IDCANCEL)->GetWindowRect(&cancel);
            const CPoint fromCorner(window.right - cancel.right, window.bottom - cancel.bottom);
            if (closeFromCorner.x < 0)
                closeFromCorner = fromCorner;
            EXPECT_EQ(fromCorner, closeFromCorner) << c.picture;
            // Only the case with the assign button has a second button to place: on the same line
            // as cancel and to the left of it.
            if (c.substitute) {
                CRect assign;
                d.GetDlgItem(IDOK)->GetWindowRect(&assign);
                EXPECT_EQ(assign.top, cancel.top);
                EXPECT_LT(assign.right, cancel.left);
            }
            // The picture is shown whole at the top left.
            auto* label = qobject_cast<QLabel*>(testsupport::WindowDriver(d).Control(CRefCommonDlg::IDC_PICTURE));
            ASSERT_NE(label, nullptr);
            // Taking the margins off again gives the picture's own size: 371 - 21 = 350 wide and
            // 205 - 55 = 150 high for picture 241. Pixmap and label agree in width, so the picture
            // is neither scaled nor cut.
            EXPECT_EQ(label->pixmap().width(), c.cx - 21);
            EXPECT_EQ(label->width(), c.cx - 21);
            EXPECT_EQ(label->height(), c.cy - 55);
            testsupport::WindowDriver(d).Click(IDCANCEL);
        });
        CRefCommonDlg dlg;
        dlg.SetBitmap(c.picture, c.substitute);
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    }
}

TEST_F(ReferenceDlgTest, PictureDialogsShowTheirPictureAndCloseWithOk)
{
    // Set once and used by all four dialogs below. The template number in the failure text tells
    // which of them failed.
    AnswerModal(IDABORT, [](CDialog& d) {
        EXPECT_TRUE(PictureShown(d, CRefPictureDlg::IDC_PICTURE)) << d.GetTemplateId();
        testsupport::WindowDriver(d).Click(IDOK);
    });
    CRefAnalyzeConfirmDlg confirm;
    EXPECT_EQ(confirm.DoModal(), IDOK);
    CRefBoringRealDlg real;
    EXPECT_EQ(real.DoModal(), IDOK);
    CRefBaseGroundDlg base;
    EXPECT_EQ(base.DoModal(), IDOK);
    CRefCalcNDlg calcN;
    EXPECT_EQ(calcN.DoModal(), IDOK);
    // The template numbers are recorded in the order the dialogs opened, so this list has to
    // change if the calls above are reordered.
    EXPECT_EQ(modalIds, (std::vector<UINT> {5122, 5094, 5109, 5145}));
}

TEST_F(ReferenceDlgTest, AccelerationsHandBackTheChosenValues)
{
    // Untouched: the higher level-1 value and level 2, in either unit.
    AnswerModal(IDABORT, [](CDialog& d) { testsupport::WindowDriver(d).Click(IDOK); });
    {
        CRefLiquidAlphaDlg dlg;
        EXPECT_EQ(dlg.DoModal(), IDOK);
        // Index 0 is the level 1 value and index 1 the level 2 value.
        EXPECT_DOUBLE_EQ(dlg.GetAlpha(0), 200.0);
        EXPECT_DOUBLE_EQ(dlg.GetAlpha(1), 350.0);
    }
    {
        CRefLiquidAlpha2019Dlg dlg;
        EXPECT_EQ(dlg.DoModal(), IDOK);
        // The same choices in a unit a hundred times larger: 200 becomes 2.0 and 350 becomes 3.5.
        EXPECT_DOUBLE_EQ(dlg.GetAlpha(0), 2.0);
        EXPECT_DOUBLE_EQ(dlg.GetAlpha(1), 3.5);
    }
    // "150" and back to "200": the colour follows the choice.
    AnswerModal(IDABORT, [](CDialog& d) {
        // A cast to a reference throws if another dialog opens, so the checks never run against
        // the wrong type.
        auto& dlg = dynamic_cast<CRefLiquidAlphaDlg&>(d);
        testsupport::WindowDriver w(d);
        w.Click(CRefLiquidAlphaDlg::IDC_LEVEL1_LOW);
        // Cells are addressed by column, then row. In row 1, column 1 holds the low level 1 value,
        // column 3 the high one and column 4 the level 2 value. Choosing one level 1 value must
        // set the other back to black.
        EXPECT_EQ(dlg.Grid().CellAt(1, 1)->fore, CRefLiquidAlphaDlg::kChosen);
        EXPECT_EQ(dlg.Grid().CellAt(3, 1)->fore, COLORREF(0));
        w.Click(CRefLiquidAlphaDlg::IDC_LEVEL1_HIGH);
        EXPECT_EQ(dlg.Grid().CellAt(1, 1)->fore, COLORREF(0));
        EXPECT_EQ(dlg.Grid().CellAt(3, 1)->fore, CRefLiquidAlphaDlg::kChosen);
        EXPECT_EQ(dlg.Grid().CellAt(4, 1)->fore, CRefLiquidAlphaDlg::kChosen);
        // The low value is chosen again before OK, so the expected 150 differs from the 200 an
        // untouched dialog returns.
        w.Click(CRefLiquidAlphaDlg::IDC_LEVEL1_LOW);
        w.Click(IDOK);
    });
    {
        CRefLiquidAlphaDlg dlg;
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_DOUBLE_EQ(dlg.GetAlpha(0), 150.0);
        EXPECT_DOUBLE_EQ(dlg.GetAlpha(1), 350.0);
    }
    // Cancel hands back nothing.
    AnswerModal(IDABORT, [](CDialog& d) { testsupport::WindowDriver(d).Click(IDCANCEL); });
    CRefLiquidAlphaDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // After a cancel the value is not valid, so a caller has to check the result of DoModal or the
    // value itself before using it.
    EXPECT_FALSE(IsValidValue(dlg.GetAlpha(0)));
}

TEST_F(ReferenceDlgTest, GroundTypesByStandard)
{
    const struct
    {
        int type;
        UINT picture;
        // The header expected over column 2. It changes together with the picture: types 5 and 8
        // share one pair, type 0 has the other.
        const char16_t* name;
    } cases[] = {{5, 5178, u"基本固有周期"}, {8, 5178, u"基本固有周期"}, {0, 5116, u"地盤の特性値"}};
    for (const auto& c : cases) {
        AnswerModal(IDABORT, [&c](CDialog& d) {
            auto& dlg = dynamic_cast<CRefLiquidTGDlg&>(d);
            EXPECT_EQ(dlg.GetPicture(), c.picture);
            EXPECT_TRUE(PictureShown(d, CRefLiquidTGDlg::IDC_PICTURE));
            EXPECT_EQ(SprGetText(&dlg.Grid(), 2, SS_HEADER), CString(c.name));
            // The second row reads the same for all three types; only the picture and the header
            // depend on the type.
            EXPECT_EQ(SprGetText(&dlg.Grid(), 1, 2), CString(u"Ⅱ種"));
            EXPECT_EQ(SprGetText(&dlg.Grid(), 4, 2), CString(u"＜0.60"));
            testsupport::WindowDriver(d).Click(IDCANCEL);
        });
        CRefLiquidTGDlg dlg;
        // The type is given before DoModal, since the callback expects the matching picture as
        // soon as the dialog is open.
        dlg.SetData(c.type);
        EXPECT_EQ(dlg.DoModal(), IDCANCEL) << c.type;
    }
}
