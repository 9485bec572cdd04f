// The judgement conditions: the refusals before a point is left, the texts
// of the water level and the depth limit from either surface, and the
// corrected-N choice of RoadH29.
#include "../results/ResultFixture.h"
#include "common/WindowDriver.h"
#include "dialogs/liquefaction/CmdLiquidJudgeCondDlg.h"
#include "dialogs/liquefaction/LiquidJudgeCondPage.h"
#include "framework/DC.h"
#include "framework/DCRecorder.h"
#include "model/PrmSoil.h"
#include "stage/ExpStatic.h"

#include <algorithm>

using namespace judgecond;
using resultfixture::ResultProject;

namespace {

class JudgeCondDlgTest : public ResultProject
{
protected:
    INT_PTR Run(std::function<void(CCmdLiquidJudgeCondDlg&)> look)
    {
        AnswerModal(IDCANCEL, [look](CDialog& d) {
            if (auto* s = dynamic_cast<CCmdLiquidJudgeCondDlg*>(&d))
                look(*s);
        });
        CCmdLiquidJudgeCondDlg dlg;
        dlg.SetManageCore(&core);
        return dlg.DoModal();
    }
};

} // namespace

TEST(JudgeCondPage, ChecksBeforeAPointIsLeft)
{
    CPrmAnapack p(0);
    int focus = -1;
    p.SetModel(0);
    p.SetDelH(BLANK_DOUBLE);
    EXPECT_EQ(CheckConditions(p, focus), CString()) << "no deduction height is needed as surveyed";
    p.SetModel(1);
    EXPECT_EQ(CheckConditions(p, focus), CString(u"加算地盤が未入力です。"));
    tagSOIL* fill = p.PlusSoil().AddNew();
    fill->depth = 1.5;
    EXPECT_EQ(CheckConditions(p, focus), CString());
    EXPECT_EQ(AddedHeightLabel(p.PlusSoil()), CString(u"(加算高：1.500 m)"));
    p.SetModel(2);
    EXPECT_EQ(CheckConditions(p, focus), CString(u"控除高が未入力です。"));
    EXPECT_EQ(focus, int(CCmdLiquidJudgeCondDlg::IDC_DEL_H));
    p.SetDelH(1.0);
    p.bTopLoad() = 1;
    p.SetTopLoad(BLANK_DOUBLE);
    EXPECT_EQ(CheckConditions(p, focus), CString(u"上載荷重が未入力です。"));
    EXPECT_EQ(focus, int(CCmdLiquidJudgeCondDlg::IDC_LOAD));
}

TEST(JudgeCondPage, EnablingByModel)
{
    const Enabling survey = EnablingFor(0, false, false);
    EXPECT_FALSE(survey.deduction || survey.inspectSurface || survey.addedGround || survey.otherSurface);
    const Enabling fill = EnablingFor(1, true, true);
    EXPECT_TRUE(fill.addedGround && fill.inspectSurface && fill.topLoad && fill.depthEditable && fill.otherSurface);
    EXPECT_FALSE(fill.deduction);
    EXPECT_TRUE(EnablingFor(2, false, false).deduction);
}

TEST(JudgeCondPage, NaTextsByStandardAndChoice)
{
    EXPECT_EQ(MakeNaTexts(0, false).formula, CString(u"Na = c{_1}×N{_1} + c{_2}"));
    EXPECT_EQ(MakeNaTexts(8, false).formula, CString(u"Na = c{_FC} × (N{_1}＋2.47)－2.47"));
    EXPECT_EQ(MakeNaTexts(8, false).first, CString(u"( D{_50}＜2mm の場合 )"));
    const NaTexts sand = MakeNaTexts(0, true);
    EXPECT_EQ(sand.first, CString(u"( 砂質土の場合 )"));
    EXPECT_TRUE(sand.noteShown);
    const NaTexts river = MakeNaTexts(6, true);
    EXPECT_EQ(river.first, CString(u"( 礫質土以外の場合 )"));
    EXPECT_FALSE(river.noteShown);
}

TEST_F(JudgeCondDlgTest, TextsCountFromTheSurfaceChosen)
{
    Start(0, {2, 3});
    CPrmAnapack& p = AddPoint(CString(u"B-1"), 6);
    tagSOIL* fill = p.PlusSoil().AddNew();
    fill->depth = 2.0;
    fill->age = 0;
    fill->soilType = 1;
    fill->gmt = fill->gmsat = 18;
    p.SetModel(1);
    p.bInspectSurface() = 0;
    p.UpdatePlan(true);
    p.bInpDepth() = 1;
    p.SetDepthCalc(15.0);
    const SurfaceTexts design = MakeTexts(p, true, 20.0);
    EXPECT_EQ(design.water, CString(u"地表面から hw = 3.000m"));
    EXPECT_EQ(design.waterOther, CString(u"(調査地表面から 1.000m)"));
    EXPECT_EQ(design.limitSurface, CString(u"地表面から"));
    EXPECT_EQ(design.limitOther, CString(u"(調査地表面から 13.000m 以内)"));
    p.bInspectSurface() = 1;
    const SurfaceTexts survey = MakeTexts(p, false, 20.0);
    EXPECT_EQ(survey.water, CString(u"調査地表面から hw = 1.000m"));
    EXPECT_DOUBLE_EQ(survey.limit, 20.0) << "not designated: the standard's depth";
    EXPECT_EQ(survey.limitOther, CString(u"(地表面から 22.000m 以内)"));
}

TEST_F(JudgeCondDlgTest, AddedGroundIsRequiredBeforeOk)
{
    Start(0, {2, 3});
    AddPoint(CString(u"B-1"), 6);
    const INT_PTR result = Run([&](CCmdLiquidJudgeCondDlg& dlg) {
        testsupport::WindowDriver driver(dlg);
        driver.Click(CCmdLiquidJudgeCondDlg::IDC_MODEL_ADD);
        EXPECT_TRUE(dlg.GetDlgItem(CCmdLiquidJudgeCondDlg::IDC_ADD_SOIL)->IsWindowEnabled());
        EXPECT_FALSE(dlg.GetDlgItem(CCmdLiquidJudgeCondDlg::IDC_DEL_H)->IsWindowEnabled());
        driver.Click(IDOK);
        EXPECT_EQ(boxes.LastText(), CString(u"加算地盤が未入力です。"));
        EXPECT_EQ(dlg.GetModalResult(), -1);
        driver.Click(CCmdLiquidJudgeCondDlg::IDC_MODEL_SURVEY);
        driver.Click(IDOK);
    });
    EXPECT_EQ(result, IDCANCEL) << "back to the model it had: nothing changed";
}

TEST_F(JudgeCondDlgTest, RoadH29ShowsTheD50Choice)
{
    Start(8, {0, 2, 3});
    AddPoint(CString(u"B-1"), 6).SetCalcNaFlg(1);
    Run([&](CCmdLiquidJudgeCondDlg& dlg) {
        EXPECT_EQ(dlg.IsDlgButtonChecked(CCmdLiquidJudgeCondDlg::IDC_NA_D50), UINT(BST_CHECKED));
        EXPECT_FALSE(dlg.GetDlgItem(CCmdLiquidJudgeCondDlg::IDC_NA_CLASS)->IsWindowVisible());
        EXPECT_TRUE(dlg.GetDlgItem(CCmdLiquidJudgeCondDlg::IDC_NOTE_H29)->IsWindowVisible());
        dlg.EndDialog(IDCANCEL);
    });
}

// Each Na formula stands on the line of its case: the fines correction's
// beside "D50 < 2mm" (or the sandy soil), the gravel's by D50 beside
// "D50 ≧ 2mm" (or the gravelly soil), clear of the clay note.
TEST_F(JudgeCondDlgTest, EachNaCaseHasItsFormula)
{
    for (const bool byClass : {false, true}) {
        SCOPED_TRACE(byClass);
        Start(5, {0, 2, 3});
        AddPoint(CString(u"B-1"), 6).SetCalcNaFlg(byClass ? 1 : 0);
        Run([&](CCmdLiquidJudgeCondDlg& dlg) {
            auto rect = [&](int id) {
                CRect r;
                dlg.GetDlgItem(id)->GetWindowRect(&r);
                return r;
            };
            auto text = [&](int id) {
                CString t;
                dlg.GetDlgItemText(id, t);
                return t.ToQString();
            };
            using D = CCmdLiquidJudgeCondDlg;
            EXPECT_TRUE(text(D::IDC_NA_FORMULA).contains(QStringLiteral("c{_1}×N{_1}")));
            EXPECT_EQ(rect(D::IDC_NA_FORMULA).top, rect(D::IDC_NA_FIRST).top);
            ASSERT_TRUE(dlg.GetDlgItem(D::IDC_NA_GRAVEL)->IsWindowVisible());
            EXPECT_TRUE(text(D::IDC_NA_GRAVEL).contains(QStringLiteral("0.36 log{_10}(D{_50}/2)")))
                << text(D::IDC_NA_GRAVEL).toStdString();
            EXPECT_EQ(rect(D::IDC_NA_GRAVEL).top, rect(D::IDC_NA_SECOND).top);
            EXPECT_TRUE(text(D::IDC_NA_SECOND).contains(byClass ? QStringLiteral("礫質土") : QStringLiteral("≧2mm")));
            if (byClass) {
                ASSERT_TRUE(dlg.GetDlgItem(D::IDC_NA_NOTE)->IsWindowVisible());
                CRect both;
                EXPECT_FALSE(both.IntersectRect(rect(D::IDC_NA_NOTE), rect(D::IDC_NA_GRAVEL)));
            }
            dlg.EndDialog(IDCANCEL);
        });
    }
}

// The gravel's formula is drawn with its indices lowered, not as the marks
// that stand for them, and whole within its label.
TEST_F(JudgeCondDlgTest, TheGravelFormulaReadsWhole)
{
    testsupport::JapaneseDialogFace face;
    Start(0, {0, 2, 3});
    AddPoint(CString(u"B-1"), 6);
    Run([&](CCmdLiquidJudgeCondDlg& dlg) {
        auto* gravel = dynamic_cast<CExpStatic*>(dlg.GetDlgItem(CCmdLiquidJudgeCondDlg::IDC_NA_GRAVEL));
        ASSERT_NE(gravel, nullptr);
        CRect client;
        gravel->GetClientRect(&client);
        CDCRecorder rec;
        CDC dc;
        dc.AttachRecorder(&rec, 96, 96, CSize(client.Width() + 100, client.Height()));
        gravel->PaintLabel(&dc, client);
        QString drawn;
        int right = 0;
        for (const DCRecord& r : rec.OfKind(DCRecord::Text)) {
            drawn += r.text;
            right = std::max(right, r.rect.right);
        }
        EXPECT_EQ(drawn, QString::fromUtf16(u"Na = ｛1－0.36 log10(D50/2)｝N1")) << drawn.toStdString();
        EXPECT_LE(right, client.right);
        EXPECT_GT(rec.OfKind(DCRecord::Text).size(), 1u) << "the indices apart";
        dlg.EndDialog(IDCANCEL);
    });
}
