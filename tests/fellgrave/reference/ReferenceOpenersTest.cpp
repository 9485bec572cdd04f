// Every picture dialog of the reference set as a person reaches it: the
// "？" (or "?") button of the dialog that explains itself with it, where
// that button sits beside its neighbour, and the picture dialog it opens.
#include "../section/CaseProject.h"
#include "PictureCheck.h"
#include "common/WindowDriver.h"
#include "dialogs/CommandDlg.h"
#include "dialogs/liquefaction/CmdLiquidAveFlDlg.h"
#include "dialogs/liquefaction/CmdLiquidBoringDlg.h"
#include "dialogs/liquefaction/CmdLiquidDcyArchDlg.h"
#include "dialogs/liquefaction/CmdLiquidDeDlg.h"
#include "dialogs/liquefaction/CmdLiquidGroundDlg.h"
#include "dialogs/liquefaction/CmdLiquidJudgeCondDlg.h"
#include "dialogs/liquefaction/CmdLiquidJudgeSetDlg.h"
#include "dialogs/liquefaction/CmdLiquidKhDlg.h"
#include "dialogs/liquefaction/CmdLiquidPlaceDlg.h"
#include "dialogs/liquefaction/CmdLiquidResultDlg.h"
#include "dialogs/project/CmdCommonBackgroundDlg.h"
#include "dialogs/project/CmdCommonDlg.h"
#include "dialogs/project/CmdCommonQuakeDlg.h"
#include "dialogs/project/CmdHazardGroundDlg.h"
#include "dialogs/project/CmdHazardMeshDlg.h"
#include "dialogs/project/CmdHazardPolyDlg.h"
#include "dialogs/project/CmdHazardPossibleDlg.h"
#include "dialogs/project/CmdHazardTerritoryDlg.h"
#include "dialogs/project/CmdHazardTopoDlg.h"
#include "dialogs/project/SetLegendDlg.h"
#include "dialogs/reference/RefAntei0CrackDlg.h"
#include "dialogs/reference/RefCommonDlg.h"
#include "dialogs/reference/RefLiquidResultDeRoadDlg.h"
#include "dialogs/reference/RefLiquidResultPLDlg.h"
#include "dialogs/reference/RefPictureChoiceDlg.h"
#include "dialogs/reference/RefStabilityPicture.h"
#include "dialogs/section/CmdAntei0CrackDlg.h"
#include "stage/ManageStage.h"

#include <QLabel>

#include <functional>
#include <memory>

namespace {

using picturecheck::PictureShown;

// Where the opener stands against a neighbour of its dialog.
enum class Side { Any, Above, Below, LeftOf, RightOf };

// The dialog that holds the opener: a modeless one is walked once it is
// created; a modal one while it runs (its template tells it apart).
struct Parent
{
    // The template of a modal parent, by which the handler of the test knows it. It is 0 for a
    // modeless parent, so no dialog is taken for one there.
    UINT modal;
    // A modeless parent calls the walk it is given. A modal one ignores it, because DoModal blocks
    // and the walk has to come from the handler.
    std::function<void(const std::function<void(CDialog&)>&)> open;
};

// Both factories return a recipe and open nothing themselves, so the table of cases can be built
// first and its dialogs opened one at a time.
class ReferenceOpenersTest : public casefixture::CaseProject
{
protected:
    // A modeless dialog of the project, created as its menu line creates it.
    template <class D> Parent Modeless()
    {
        return {0, [this](const std::function<void(CDialog&)>& walk) {
                    D dlg;
                    dlg.SetManageCore(&core);
                    // A failed ASSERT leaves this lambda but not the test. The test still fails by
                    // it, and the walk is then not run, which its walked flag reports as well.
                    ASSERT_TRUE(dlg.Create(D::IDD, &frame));
                    dlg.ShowWindow(SW_SHOW);
                    walk(dlg);
                    testsupport::WindowDriver(dlg).Click(IDCANCEL);
                    // What the click on Cancel posted is handled here, while dlg still exists; it
                    // is a local and goes away at the end of the lambda.
                    DispatchPostedMessages();
                }};
    }
    Parent Modal(UINT idd, std::function<std::unique_ptr<CDialog>()> make)
    {
        // The dialog made here lives until DoModal has returned, as a temporary lasts to the end
        // of its statement.
        return {idd, [make](const std::function<void(CDialog&)>&) { make()->DoModal(); }};
    }
};

// A picture of the dialog is on show.
bool ShowsAPicture(CDialog& d)
{
    // Labels that carry text have no pixmap and are passed over. isVisibleTo asks whether the
    // label would show with the dialog, so one inside a hidden group does not count.
    for (QLabel* label : d.Widget()->findChildren<QLabel*>())
        if (!label->pixmap().isNull() && label->isVisibleTo(d.Widget()))
            return true;
    return false;
}

CRect RectOf(CDialog& d, int id)
{
    // Window rectangles are in screen coordinates, so two controls can be compared even if they
    // sit in different parents. The id must exist in the dialog, as the pointer is used unchecked.
    CRect r;
    d.GetDlgItem(id)->GetWindowRect(&r);
    return r;
}

} // namespace

TEST_F(ReferenceOpenersTest, EachPictureDialogOpensFromItsButtonWhereItsOpenerHasIt)
{
    Start(3, {0, 1});
    AddPoint(CString(u"No.1"), 5);
    // Both flags are set before the crack dialog is created, since the walk expects the "?" beside
    // its head-only choice to be visible and enabled.
    Case().m_prmCalc.bCrack = 1;
    Case().m_prmCalc.bCrackHeadOnly = 1;
    const struct
    {
        const char* opener;
        Parent parent;
        int button;
        const char16_t* text;
        // With Side::Any the neighbour is not looked up, so its entry is just 0.
        Side side;
        int neighbour;
        UINT idd;
        // What the opener passes, seen in the dialog it opens.
        std::function<void(CDialog&)> look;
    } cases[] = {
        {"解析地点", Modeless<CCmdLiquidPlaceDlg>(), CCmdLiquidPlaceDlg::IDC_HELP, u"？", Side::Any, 0, 5122, {}},
        {"亀裂の設定", Modeless<CCmdAntei0CrackDlg>(), CCmdAntei0CrackDlg::IDC_HELP_HEAD, u"?", Side::RightOf,
            CCmdAntei0CrackDlg::IDC_HEAD_ONLY, 171,
            [](CDialog& d) { EXPECT_EQ(dynamic_cast<CRefAntei0CrackDlg&>(d).GetPicture(), UINT(kPictureCrackHead)); }},
        {"地盤種別 (建築)",
            Modal(CCmdLiquidGroundArchDlg::IDD,
                [this] {
                    auto dlg = std::make_unique<CCmdLiquidGroundArchDlg>();
                    dlg->SetManageCore(&core);
                    // The standard is given to the dialog itself as well, and has to agree with
                    // the 3 that the project was started with.
                    dlg->SetStandardType(3);
                    return dlg;
                }),
            CCmdLiquidGroundDlg::IDC_HELP_BASE, u"？", Side::RightOf, CCmdLiquidGroundDlg::IDC_INP_N, 5109, {}},
        {"地盤種別 (建築)",
            Modal(CCmdLiquidGroundArchDlg::IDD,
                [this] {
                    auto dlg = std::make_unique<CCmdLiquidGroundArchDlg>();
                    dlg->SetManageCore(&core);
                    dlg->SetStandardType(3);
                    return dlg;
                }),
            CCmdLiquidGroundDlg::IDC_HELP_N, u"？", Side::LeftOf, CCmdLiquidGroundDlg::IDC_INP_N, 5145, {}},
        {"柱状図",
            Modal(CCmdLiquidBoringDlg::IDD,
                [this] {
                    auto dlg = std::make_unique<CCmdLiquidBoringDlg>();
                    dlg->SetManageCore(&core);
                    return dlg;
                }),
            CCmdLiquidBoringDlg::IDC_HELP, u"？", Side::Any, 0, 5094, {}},
        {"背景図", Modeless<CCmdCommonBackgroundDlg>(), CCmdCommonBackgroundDlg::IDC_LAYER_HELP, u"？", Side::Above,
            CCmdCommonBackgroundDlg::IDC_IMAGE_HELP, 5078, {}},
        {"背景図", Modeless<CCmdCommonBackgroundDlg>(), CCmdCommonBackgroundDlg::IDC_IMAGE_HELP, u"？", Side::Below,
            CCmdCommonBackgroundDlg::IDC_LAYER_HELP, 5151, {}},
        {"座標系",
            Modal(CCmdCommonCoordDlg::IDD,
                [this] {
                    auto dlg = std::make_unique<CCmdCommonCoordDlg>();
                    dlg->SetManageCore(&core);
                    return dlg;
                }),
            CCmdCommonCoordDlg::IDC_HELP, u"？", Side::Any, 0, 5104, {}},
        {"代表地点の範囲", Modeless<CCmdHazardTerritoryDlg>(), CCmdHazardTerritoryDlg::IDC_HELP, u"？", Side::Any, 0,
            5077, {}},
        {"メッシュの設定", Modeless<CCmdHazardMeshDlg>(), CCmdHazardMeshDlg::IDC_HELP, u"？", Side::Any, 0, 5071, {}},
        {"方位・縮尺の凡例", Modeless<CSetLegendScaleDlg>(), CSetLegendScaleDlg::IDC_HELP, u"？", Side::Any, 0, 5115,
            [](CDialog& d) {
                // One template holds both the legend and the north picture; opened from the scale
                // dialog it must show the second and hide the first.
                EXPECT_FALSE(PictureShown(d, CRefLegendPosDlg::IDC_PICTURE_LEGEND));
                EXPECT_TRUE(PictureShown(d, CRefLegendPosDlg::IDC_PICTURE_NORTH));
            }},
        {"地盤の設定", Modeless<CCmdHazardGroundDlg>(), CCmdHazardGroundDlg::IDC_HELP, u"？", Side::Below,
            CCmdHazardGroundDlg::IDC_NEAR_HELP, 5131, {}},
        {"地盤の設定", Modeless<CCmdHazardGroundDlg>(), CCmdHazardGroundDlg::IDC_NEAR_HELP, u"？", Side::Above,
            CCmdHazardGroundDlg::IDC_HELP, 5177, {}},
        {"領域座標の編集", Modeless<CCmdHazardPolyDlg>(), CCmdHazardPolyDlg::IDC_HELP, u"？", Side::Any, 0, 5132, {}},
        {"液状化の可能性", Modeless<CCmdHazardPossibleDlg>(), CCmdHazardPaintDlg::IDC_HELP, u"？", Side::Any, 0, 5129,
            {}},
        {"微地形分類図", Modeless<CCmdHazardTopoDlg>(), CCmdHazardPaintDlg::IDC_HELP, u"？", Side::Any, 0, 5130, {}},
        {"地震動 (建築2019)",
            Modal(CCmdCommonQuakeArch2019Dlg::IDD,
                [this] {
                    // This runs when the case opens its parent, not when the table is built. The
                    // case stands last, so the others still see the project of type 3.
                    Start(9, {0, 1});
                    auto dlg = CCmdCommonQuakeBaseDlg::Make(9);
                    dlg->SetManageCore(&core);
                    dlg->SetPrmQuake(&core.m_Core.m_CoreCommon.m_PrmQuake);
                    // The lambda has to return a pointer to CDialog, as the factory type asks, so
                    // the base class pointer is converted by moving it.
                    return std::unique_ptr<CDialog>(std::move(dlg));
                }),
            CCmdCommonQuakeBaseDlg::IDC_PL_HELP, u"？", Side::Any, 0, 5095, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.opener << " → " << c.idd);
        modalIds.clear();
        // The checks sit in a callback, so a parent that does not open would skip them silently.
        // The flag, tested after the run, turns that into a failure.
        bool walked = false;
        const std::function<void(CDialog&)> walk = [&](CDialog& parent) {
            walked = true;
            CWnd* button = parent.GetDlgItem(c.button);
            ASSERT_NE(button, nullptr) << "no opener";
            EXPECT_TRUE(button->IsWindowVisible());
            EXPECT_TRUE(button->IsWindowEnabled());
            CString text;
            button->GetWindowText(text);
            EXPECT_EQ(text, CString(c.text));
            // The edges are compared, not the centres, and may touch: a button that ends at 40
            // counts as above a neighbour that starts at 40. An overlap fails.
            if (c.side != Side::Any) {
                const CRect me = RectOf(parent, c.button);
                const CRect other = RectOf(parent, c.neighbour);
                switch (c.side) {
                case Side::Above:
                    EXPECT_LE(me.bottom, other.top);
                    break;
                case Side::Below:
                    EXPECT_GE(me.top, other.bottom);
                    break;
                case Side::LeftOf:
                    EXPECT_LE(me.right, other.left);
                    break;
                case Side::RightOf:
                    EXPECT_GE(me.left, other.right);
                    break;
                case Side::Any:
                    break;
                }
            }
            // The count is taken now and not assumed to be 0, because a modal parent is itself in
            // the list already: 1 before the click and 2 after it. For a modeless parent it goes
            // from 0 to 1.
            const size_t before = modalIds.size();
            testsupport::WindowDriver(parent).Click(c.button);
            // The click returns after the picture dialog has been answered and closed, so its
            // entry is there by now. The assertion also keeps back() from being read when nothing
            // opened.
            ASSERT_EQ(modalIds.size(), before + 1) << "the button opens nothing";
            EXPECT_EQ(modalIds.back(), c.idd);
        };
        AnswerModal(IDCANCEL, [&c, &walk](CDialog& d) {
            // The handler is called for the parent and, from within its walk, for the picture
            // dialog. The parent returns here, so it is not itself checked for a picture; Cancel
            // then ends it.
            if (d.GetTemplateId() == c.parent.modal) {
                walk(d);
                return;
            }
            EXPECT_TRUE(ShowsAPicture(d)) << d.GetTemplateId();
            // Most cases pass {} and so have an empty function, which must not be called.
            if (c.look)
                c.look(d);
            testsupport::WindowDriver(d).Click(IDOK);
        });
        c.parent.open(walk);
        EXPECT_TRUE(walked);
    }
}

TEST_F(ReferenceOpenersTest, EachUseOfTheCommonPictureInTheJudgementDialogsOpensFromItsButton)
{
    // One stage serves all the cases, as its slots keep the modeless dialogs. Each case therefore
    // has to leave its slot empty for the next.
    CManageStage stage;
    stage.SetManageCore(&core);
    // The openers come in three shapes. A modal template with slot -1 runs inside open; a slot
    // with modal 0 is a modeless dialog walked directly; with both, the modeless dialog opens the
    // modal one through its via button, and the modal one is walked.
    const struct
    {
        const char* opener;
        int type;
        // Opens the dialog that holds the button: modal ones run inside.
        std::function<void()> open;
        UINT modal; // the template of a modal opener, else 0
        int slot; // the stage's slot of a modeless one
        int via; // the modeless one's button that opens the modal opener
        int button;
        const char16_t* caption;
        // The number of the picture within the common dialog, not a template: the template is
        // CRefCommonDlg::IDD in each case, so the picture and the title are what tell the cases
        // apart.
        UINT picture;
    } cases[] = {
        {"判定条件", 0, [this, &stage] { stage.CmdLiquidFlPos(&frame); }, CCmdLiquidJudgeCondDlg::IDD, -1, 0,
            CCmdLiquidJudgeCondDlg::IDC_HELP_RL, u"土木技術資料のRL式について", 5089},
        {"判定条件 (道路H29)", 8, [this, &stage] { stage.CmdLiquidFlPos(&frame); }, CCmdLiquidJudgeCondDlg::IDD, -1, 0,
            CCmdLiquidJudgeCondDlg::IDC_HELP_NA, u"補正N値(Na)の算出式について", 5212},
        {"判定条件", 0, [this, &stage] { stage.CmdLiquidFlPos(&frame); }, CCmdLiquidJudgeCondDlg::IDD, -1, 0,
            CCmdLiquidJudgeCondDlg::IDC_HELP_FILL, u"盛土構造物の液状化の判定について", 264},
        {"判定設定", 0, [this, &stage] { stage.CmdLiquidJudgeSet(); }, CCmdLiquidJudgeSetDlg::IDD, -1, 0,
            CCmdLiquidJudgeSetDlg::IDC_HELP, u"境界について", 5197},
        {"地層データ", 0, [this, &stage] { stage.CmdLiquidKh(); }, CCmdLiquidKhDlg::IDD, -1, 0,
            CCmdLiquidKhDlg::IDC_HELP_EXAM, u"非液状化層について", 5201},
        {"地層データ", 0, [this, &stage] { stage.CmdLiquidKh(); }, CCmdLiquidKhDlg::IDD, -1, 0,
            CCmdLiquidKhDlg::IDC_HELP_DILUVIAL, u"洪積土層と粘性土の液状化について", 5211},
        {"液状化の判定", 0, [this, &stage] { stage.CmdLiquidResult(&frame); }, 0, CManageStage::SLOT_LIQUID_RESULT, 0,
            CCmdLiquidResultBaseDlg::IDC_HELP, u"液状化判定の条件不足", 5134},
        {"土層の低減係数 (道路)", 0, [this, &stage] { stage.CmdLiquidDe(&frame); }, 0, CManageStage::SLOT_LIQUID_DE, 0,
            CCmdLiquidDeBaseDlg::IDC_SOFT_HELP, u"軟弱な土層について", 5167},
        {"土層の低減係数 (道路H24)", 5, [this, &stage] { stage.CmdLiquidDe(&frame); }, 0, CManageStage::SLOT_LIQUID_DE,
            0, CCmdLiquidDeBaseDlg::IDC_SOFT_HELP, u"軟弱な土層について", 5169},
        {"地盤の変位量 (建築)", 3, [this, &stage] { stage.CmdLiquidDcy(&frame); }, 0, CManageStage::SLOT_LIQUID_DE, 0,
            CCmdLiquidDcyArchDlg::IDC_HELP, u"境界について", 5197},
        // The dialogs that the result and reduction dialogs open.
        {"FL、RLの平均値", 0, [this, &stage] { stage.CmdLiquidResult(&frame); }, CCmdLiquidAveFlDlg::IDD,
            CManageStage::SLOT_LIQUID_RESULT, CCmdLiquidResultBaseDlg::IDC_AVE_FL,
            CCmdLiquidAveFlDlg::IDC_HELP_BOUNDARY, u"境界について", 5197},
        {"FL、RLの平均値", 0, [this, &stage] { stage.CmdLiquidResult(&frame); }, CCmdLiquidAveFlDlg::IDD,
            CManageStage::SLOT_LIQUID_RESULT, CCmdLiquidResultBaseDlg::IDC_AVE_FL, CCmdLiquidAveFlDlg::IDC_HELP_AVERAGE,
            u"FL、RLの平均値の算出方法", 5202},
        {"PL表", 0, [this, &stage] { stage.CmdLiquidResult(&frame); }, CRefLiquidResultPLDlg::IDD,
            CManageStage::SLOT_LIQUID_RESULT, CCmdLiquidResultBaseDlg::IDC_PL_TABLE, CRefLiquidResultPLDlg::IDC_HELP,
            u"境界について", 5198},
        {"深度ごとの低減係数 (道路)", 0, [this, &stage] { stage.CmdLiquidDe(&frame); }, CRefLiquidResultDeRoadDlg::IDD,
            CManageStage::SLOT_LIQUID_DE, CCmdLiquidDeBaseDlg::IDC_DETAIL, CRefLiquidResultDeRoadDlg::IDC_HELP,
            u"FL、Rの平均値の算出方法", 5175},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.opener << " → " << c.picture);
        // The project is started anew for each case, since the standard decides which dialog and
        // picture appear: the soft layer help gives 5167 for type 0 and 5169 for type 5. The point
        // is added after that, so it belongs to the new project.
        Start(c.type, {0, 1, 2, 3});
        AddPoint(CString(u"No.1"), 5);
        modalIds.clear();
        bool walked = false;
        const std::function<void(CDialog&)> walk = [&](CDialog& parent) {
            walked = true;
            CWnd* button = parent.GetDlgItem(c.button);
            ASSERT_NE(button, nullptr) << "no opener";
            EXPECT_TRUE(button->IsWindowVisible());
            EXPECT_TRUE(button->IsWindowEnabled());
            // For an opener that is modal the list already holds its own template, so the click is
            // measured against the present count.
            const size_t before = modalIds.size();
            testsupport::WindowDriver(parent).Click(c.button);
            ASSERT_EQ(modalIds.size(), before + 1) << "the button opens nothing";
            EXPECT_EQ(modalIds.back(), UINT(CRefCommonDlg::IDD));
        };
        AnswerModal(IDCANCEL, [&c, &walk](CDialog& d) {
            // With modal 0 no dialog matches, so whatever opens modally is taken for the picture;
            // the opener is then walked from the loop below.
            if (d.GetTemplateId() == c.modal) {
                walk(d);
                return;
            }
            auto* picture = dynamic_cast<CRefCommonDlg*>(&d);
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(d.Widget()->windowTitle(), QString::fromUtf16(c.caption));
            EXPECT_EQ(picture->GetPicture(), c.picture);
            // These pictures explain and hand nothing back, so they have no OK button. The look
            // for that reason clicks nothing and leaves the closing to the IDCANCEL answer.
            EXPECT_EQ(d.GetDlgItem(IDOK), nullptr) << "a value is offered";
            EXPECT_TRUE(ShowsAPicture(d));
        });
        // For a modal opener the walk has already happened when this returns. A modeless one is
        // merely open and still has to be walked.
        c.open();
        if (c.slot >= 0) {
            CDialog* parent = stage.GetSlot(CManageStage::Slot(c.slot));
            ASSERT_NE(parent, nullptr) << "the dialog does not open";
            // The via button runs the modal opener to its end, so the handler has walked it before
            // the modeless parent is closed.
            if (c.modal)
                testsupport::WindowDriver(*parent).Click(c.via);
            else
                walk(*parent);
            // The dialog asks the main window to close it, as the frame
            // passes on to the stage.
            testsupport::WindowDriver(*parent).Click(parent->GetDlgItem(IDCANCEL) ? IDCANCEL : IDOK);
            // The slot alone does not decide the way to close: the reduction dialog and the
            // displacement dialog of type 3 share SLOT_LIQUID_DE but have a close command each.
            if (c.slot == CManageStage::SLOT_LIQUID_RESULT)
                stage.CmdLiquidResultClose(IDCANCEL);
            else if (c.type == 3)
                stage.CmdLiquidDcyClose(IDCANCEL);
            else
                stage.CmdLiquidDeClose(IDCANCEL);
            DispatchPostedMessages();
            // The slot must be empty once the posted messages are handled. This stops the whole
            // test, because a dialog left over would stand in the way of the next case that uses
            // the same slot.
            ASSERT_EQ(stage.GetSlot(CManageStage::Slot(c.slot)), nullptr);
        }
        EXPECT_TRUE(walked);
    }
}
