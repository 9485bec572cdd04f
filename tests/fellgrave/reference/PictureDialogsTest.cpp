// The picture dialogs of the project, map and hazard dialogs and of the
// earthquake dialog: the pictures the program draws and the dialogs that
// show one of several by a radio button or by the opener.
#include "../results/ResultFixture.h"
#include "PictureCheck.h"
#include "common/WindowDriver.h"
#include "dialogs/reference/RefCommonBackgroundLayerDlg.h"
#include "dialogs/reference/RefCoordDlg.h"
#include "dialogs/reference/RefHazardHelpDlg.h"
#include "dialogs/reference/RefMouseUseDlg.h"
#include "dialogs/reference/RefPLDlg.h"
#include "dialogs/reference/RefPicture.h"
#include "dialogs/reference/RefPictureChoiceDlg.h"
#include "framework/Bitmap.h"
#include "framework/DC.h"
#include "framework/DCRecorder.h"
#include "stage/ManageStage.h"

#include <QAbstractButton>
#include <QImage>
#include <QLabel>

#include <memory>

using resultfixture::ResultProject;

namespace {

using picturecheck::Inked;
using picturecheck::PictureShown;

// The picture controls of a choice dialog that are not hidden.
std::vector<int> Visible(CDialog& d, std::initializer_list<int> ids)
{
    // The result keeps the order of ids, and a control without a picture is left out like a hidden
    // one, so comparing with a one-element list proves that exactly that picture shows.
    std::vector<int> shown;
    for (int id : ids)
        if (PictureShown(d, id))
            shown.push_back(id);
    return shown;
}

class PictureDialogsTest : public ResultProject
{
};

} // namespace

TEST(RefProjectPicture, EveryPictureIsDrawnAtItsSize)
{
    // The resource number of a picture and its expected width and height. Order matters: a picture
    // is compared only with the one before it, so those sharing a place have to stand next to each
    // other.
    const struct
    {
        UINT id;
        int cx;
        int cy;
    } pictures[] = {{5075, 300, 200}, {5137, 560, 310}, {5138, 560, 310}, {5139, 560, 310}, {5101, 690, 530},
        {5076, 580, 270}, {5070, 570, 300}, {5113, 470, 500}, {5114, 470, 500}, {5124, 540, 570}, {5174, 390, 220},
        {5093, 600, 470}, {5133, 650, 410}, {5125, 650, 410}, {5126, 650, 410}, {5127, 600, 490}, {5128, 620, 520},
        {5199, 400, 360}, {5063, 400, 360}};
    // Starts as a null image, which differs from any loaded picture, so the first comparison
    // holds.
    QImage previous;
    for (const auto& p : pictures) {
        CBitmap bitmap;
        // Stops the test on a failed load, since the checks below dereference the bitmap's image.
        ASSERT_TRUE(LoadRefPicture(bitmap, p.id)) << p.id;
        EXPECT_EQ(bitmap.Width(), p.cx) << p.id;
        EXPECT_EQ(bitmap.Height(), p.cy) << p.id;
        const int inked = Inked(*bitmap.Image());
        // The ink must cover more than a hundredth of the picture, which is 600 pixels for 300 x
        // 200, and the next check wants at least one white pixel. Blank and completely filled
        // pictures both fail.
        EXPECT_GT(inked, p.cx * p.cy / 100) << p.id;
        EXPECT_LT(inked, p.cx * p.cy) << p.id;
        // Pictures that share a place differ.
        EXPECT_NE(*bitmap.Image(), previous) << p.id;
        // QImage shares its pixels by reference count, so this copy stays usable when the bitmap
        // goes at the end of the pass.
        previous = *bitmap.Image();
    }
}

TEST(RefPicture, TheConfirmMarkPageNamesTheListsColumnAsTheListDoes)
{
    // The recorder is declared before the DC and so is destroyed after it. It keeps the drawing
    // calls, which lets the test read the texts as strings instead of judging pixels.
    CDCRecorder recorder;
    CDC dc;
    dc.AttachRecorder(&recorder);
    DrawRefPicture(dc, kPictureConfirmMark);
    QStringList texts;
    for (const DCRecord& r : recorder.OfKind(DCRecord::Text))
        texts << r.text;
    // On a string list, contains matches whole entries, so these two checks look at texts that
    // consist of the column name alone. The loop below searches inside longer sentences for the
    // quoted name.
    EXPECT_TRUE(texts.contains(QStringLiteral("表示"))) << texts.join(u'|').toStdString();
    EXPECT_FALSE(texts.contains(QStringLiteral("確認"))) << "the column is 表示 in the point list";
    for (const QString& t : texts)
        EXPECT_FALSE(t.contains(QStringLiteral("「確認」欄"))) << t.toStdString();
}

TEST_F(PictureDialogsTest, EachPictureDialogShowsItsPictureUnderItsCaption)
{
    const struct
    {
        // A factory instead of a dialog: the dialog is built in its own pass, and the common base
        // pointer lets one loop run different classes.
        std::function<std::unique_ptr<CDialog>()> make;
        UINT idd;
        const char16_t* caption;
    } cases[] = {
        {[] { return std::make_unique<CRefCoordDlg>(); }, 5104, u"平面直角座標系について"},
        {[] { return std::make_unique<CRefPLDlg>(); }, 5095, u"PL値の積分方法"},
        {[] { return std::make_unique<CRefHazardMeshTerritoryDlg>(); }, 5077, u"代表地盤モデルの領域"},
        {[] { return std::make_unique<CRefHazardMeshUseDlg>(); }, 5071, u"有効メッシュの作成"},
        {[] { return std::make_unique<CRefMeshGroundDlg>(); }, 5131, u"地盤モデルの設定方法"},
        {[] { return std::make_unique<CRefMeshNearPointDlg>(); }, 5177, u"メッシュの自動設定"},
        {[] { return std::make_unique<CRefPossibleDlg>(); }, 5129, u"液状化の可能性の設定方法"},
        {[] { return std::make_unique<CRefZoningDlg>(); }, 5130, u"微地形分類の設定方法"},
        {[] { return std::make_unique<CRefCommonBackgroundLayerDlg>(); }, 5078, u"背景の表示レイヤ"},
    };
    for (const auto& c : cases) {
        // IDABORT differs from the IDOK expected of DoModal, so the result shows that the click
        // closed the dialog. Capturing c by reference is fine, as the handler runs within the same
        // pass.
        AnswerModal(IDABORT, [&c](CDialog& d) {
            testsupport::WindowDriver w(d);
            EXPECT_EQ(d.Widget()->windowTitle(), QString::fromUtf16(c.caption));
            EXPECT_TRUE(PictureShown(d, CRefPictureDlg::IDC_PICTURE)) << c.idd;
            auto* close = qobject_cast<QAbstractButton*>(w.Control(IDOK));
            ASSERT_NE(close, nullptr);
            EXPECT_EQ(close->text(), QStringLiteral("閉じる"));
            // The button with IDOK is the only one of the pair present, so a picture dialog
            // reports IDOK when closed by its button.
            EXPECT_EQ(d.GetDlgItem(IDCANCEL), nullptr);
            w.Click(IDOK);
        });
        std::unique_ptr<CDialog> dlg = c.make();
        EXPECT_EQ(dlg->DoModal(), IDOK) << c.idd;
        EXPECT_EQ(dlg->GetTemplateId(), c.idd);
    }
    // The layers' picture has its two texts below it.
    AnswerModal(IDABORT, [](CDialog& d) {
        testsupport::WindowDriver w(d);
        // Reads a label's text by control id; the handler uses it for the two lines below the
        // picture.
        auto text = [&w](int id) { return qobject_cast<QLabel*>(w.Control(id))->text(); };
        EXPECT_EQ(
            text(CRefCommonBackgroundLayerDlg::IDC_ORDER), QStringLiteral("Noが小さい方がレイヤが上になります。"));
        EXPECT_EQ(text(CRefCommonBackgroundLayerDlg::IDC_FRONT),
            QStringLiteral("ハザード前面にチェックを付けるとハザードマップより前面に背景が表示されます。"
                           "チェックがない場合はハザードマップより背面に表示されます。"));
        w.Click(IDOK);
    });
    CRefCommonBackgroundLayerDlg layers;
    layers.DoModal();
}

TEST_F(PictureDialogsTest, TheRadioButtonsChooseThePictureShown)
{
    // The radios are listed in the order of their pictures: index 0 belongs to control 5406, 1 to
    // 5407 and 2 to 5408.
    const struct
    {
        std::function<std::unique_ptr<CRefPictureChoiceDlg>()> make;
        const char16_t* caption;
        int radios[3];
    } cases[] = {
        {[] { return std::make_unique<CRefCommonImagePosDlg>(); }, u"画像の位置について",
            {CRefCommonImagePosDlg::IDC_CLICK, CRefCommonImagePosDlg::IDC_DRAG, CRefCommonImagePosDlg::IDC_MOVE}},
        {[] { return std::make_unique<CRefPolyUseDlg>(); }, u"領域座標の操作方法",
            {CRefPolyUseDlg::IDC_RINGS, CRefPolyUseDlg::IDC_POINTS, CRefPolyUseDlg::IDC_COPY}},
    };
    for (const auto& c : cases) {
        AnswerModal(IDABORT, [&c](CDialog& d) {
            testsupport::WindowDriver w(d);
            EXPECT_EQ(d.Widget()->windowTitle(), QString::fromUtf16(c.caption));
            // Before any click the first radio is checked and its picture shown, so the dialog
            // must set both up as it opens.
            EXPECT_EQ(d.IsDlgButtonChecked(c.radios[0]), UINT(BST_CHECKED));
            EXPECT_EQ(Visible(d, {5406, 5407, 5408}), std::vector<int> {5406});
            // The third is clicked before the second, so the choice moves both away from the start
            // and back. The list has one element after each click, which means the former picture
            // was hidden too.
            w.Click(c.radios[2]);
            EXPECT_EQ(Visible(d, {5406, 5407, 5408}), std::vector<int> {5408});
            w.Click(c.radios[1]);
            EXPECT_EQ(Visible(d, {5406, 5407, 5408}), std::vector<int> {5407});
            w.Click(IDOK);
        });
        // The temporary pointer lives to the end of the full expression, so the dialog exists
        // until DoModal has returned.
        EXPECT_EQ(c.make()->DoModal(), IDOK);
    }
    // The legend's positions: the opener's flag chooses; the direction and
    // scale dialog passes 0 for the second picture.
    for (int flag : {1, 0}) {
        AnswerModal(IDABORT, [flag](CDialog& d) {
            EXPECT_EQ(d.Widget()->windowTitle(), QStringLiteral("表示位置"));
            // Both controls are asked about, so the test fails if the two pictures are shown
            // together as well as when the wrong one is.
            EXPECT_EQ(Visible(d, {CRefLegendPosDlg::IDC_PICTURE_LEGEND, CRefLegendPosDlg::IDC_PICTURE_NORTH}),
                std::vector<int> {flag ? CRefLegendPosDlg::IDC_PICTURE_LEGEND : CRefLegendPosDlg::IDC_PICTURE_NORTH});
            testsupport::WindowDriver(d).Click(IDOK);
        });
        // With flag 1 the position is not set, which makes that pass a check of the default, the
        // legend picture. With 0 it is set before DoModal, so the choice is known when the dialog
        // opens.
        CRefLegendPosDlg dlg;
        if (flag == 0)
            dlg.SetPosition(0);
        EXPECT_EQ(dlg.DoModal(), IDOK);
    }
}

TEST_F(PictureDialogsTest, TheMouseHelpToggles)
{
    CManageStage stage;
    stage.SetManageCore(&core);
    // A request opens the one window with the tool's picture; the other
    // picture at its place stays hidden.
    stage.MouseUseDlgShow();
    // Valid only until the next request, which frees the window. Later steps ask GetInstance again
    // instead of using this pointer.
    CRefMouseUseDlg* first = CRefMouseUseDlg::GetInstance();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsWindowVisible());
    EXPECT_EQ(first->Widget()->windowTitle(), QStringLiteral("マウスの操作方法"));
    EXPECT_TRUE(PictureShown(*first, CRefMouseUseDlg::IDC_PICTURE));
    EXPECT_FALSE(PictureShown(*first, CRefMouseUseDlg::IDC_PICTURE_MAP));
    EXPECT_EQ(qobject_cast<QAbstractButton*>(testsupport::WindowDriver(*first).Control(IDCANCEL))->text(),
        QStringLiteral("閉じる"));
    // The second request closes it and frees the instance.
    stage.MouseUseDlgShow();
    // The instance is already cleared here, before posted messages are dispatched, so a new
    // request right after closing opens a window.
    EXPECT_EQ(CRefMouseUseDlg::GetInstance(), nullptr);
    DispatchPostedMessages();

    // "閉じる", then a request: a fresh window.
    stage.MouseUseDlgShow();
    ASSERT_NE(CRefMouseUseDlg::GetInstance(), nullptr);
    // Closing by the button has to clear the instance as the toggle does. If it stayed set, the
    // next request would take the window for open and close it instead of showing a fresh one.
    testsupport::WindowDriver(*CRefMouseUseDlg::GetInstance()).Click(IDCANCEL);
    EXPECT_EQ(CRefMouseUseDlg::GetInstance(), nullptr);
    stage.MouseUseDlgShow();
    ASSERT_NE(CRefMouseUseDlg::GetInstance(), nullptr);
    EXPECT_FALSE(PictureShown(*CRefMouseUseDlg::GetInstance(), CRefMouseUseDlg::IDC_PICTURE_MAP));
    // The direct way to close: it returns 1 with the window open and clears the instance at once.
    EXPECT_EQ(CRefMouseUseDlg::CloseDlg(), 1);
    EXPECT_EQ(CRefMouseUseDlg::GetInstance(), nullptr);
    // Runs what is still posted before the test ends, so that no message is left over for a later
    // test.
    DispatchPostedMessages();
}
