// The gravel-drain conditions and result dialogs: the permeability typed as
// mantissa and power, Nl from FL, the result texts, the chart panels' curve
// cache and read points, the overrule locks, and the commands that refuse
// without a selected gravel drain.
#include "StageFrame.h"
#include "common/WindowDriver.h"
#include "countermeasure/gd/GdChartFigure.h"
#include "countermeasure/gd/GdDesignChart.h"
#include "dialogs/countermeasure/CmdMeasureGdResultDlg.h"
#include "dialogs/countermeasure/CmdMeasureGdConditionsDlg.h"
#include "dialogs/countermeasure/GdResultForm.h"
#include "dialogs/countermeasure/GdConditionsForm.h"
#include "framework/MessageBox.h"
#include "model/Case.h"
#include "model/ManageCore.h"
#include "stage/ManageStage.h"
#include "stage/SpreadHelpers.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

using Slot = CManageStage::Slot;

namespace {

// Gives the stage a core with an active case and a frame that records the messages the dialogs
// post or send to it. The tests add a measure themselves, so the case without a selection can be
// checked too.
class GdDialogsTest : public ::testing::Test
{
protected:
    GdDialogsTest()
    {
        stage.SetManageCore(&core);
        CCaseArray& cases = core.m_Core.m_CoreMeasure.m_CaseArray;
        if (cases.GetSize() == 0)
            cases.AddNew();
        // Case() dereferences the active case without a check, so one must exist and be active
        // before a test body runs.
        cases.SetActiveID(0);
    }
    CCase& Case() { return *stage.GetActiveCase(); }
    // Adds a measure and selects it, since the commands act on the selected one. In these tests
    // type 2 is a gravel drain and type 1 is another method. The reference points into the case's
    // list, so it is only good while that list keeps the element.
    CPrmMeasure& AddMeasure(int type)
    {
        CPrmMeasure* m = Case().m_measures.AddNew();
        m->type = type;
        m->name = CString(u"改良仕様 1");
        Case().m_measures.sel = Case().m_measures.GetSize() - 1;
        return *m;
    }
    CString Text(CDialog* dlg, int id)
    {
        CString text;
        dlg->GetDlgItemText(id, text);
        return text;
    }

    CManageCore core;
    CManageStage stage;
    StageFrame frame {stage};
    CMessageBoxRecorder boxes;
};

TEST(GdConditionsForm, PermeabilityIsSplitIntoMantissaAndNegatedPower)
{
    double m = 0;
    int e = 0;
    // 0.0025 is 2.5 × 10^-3, and the power comes back with its sign turned, as 3.
    ASSERT_TRUE(GdSplitKs(0.0025, m, e));
    EXPECT_DOUBLE_EQ(m, 2.5);
    EXPECT_EQ(e, 3);
    EXPECT_DOUBLE_EQ(GdJoinKs(2.5, 3), 0.0025);
    // Zero cannot be written with a mantissa and a power, so it is refused like the blank value.
    EXPECT_FALSE(GdSplitKs(0.0, m, e));
    EXPECT_FALSE(GdSplitKs(BLANK_DOUBLE, m, e));
    // One blank part is enough to make the joined value blank.
    EXPECT_EQ(GdJoinKs(BLANK_DOUBLE, 3), BLANK_DOUBLE);
    EXPECT_EQ(GdJoinKs(2.5, BLANK_INT), BLANK_DOUBLE);
}

TEST(GdResultForm, TextsFollowTheResult)
{
    // The limit belongs to the short range: 80 itself still gives 2～80, and 80.1 is the first here
    // to give 50～2000. A blank Tl falls back to the short range.
    EXPECT_EQ(GdRangeText(80.0), CString(u"  Tl = 2～80"));
    EXPECT_EQ(GdRangeText(80.1), CString(u"  Tl = 50～2000"));
    EXPECT_EQ(GdRangeText(BLANK_DOUBLE), CString(u"  Tl = 2～80"));
    EXPECT_EQ(GdChartCaption(0.3, 100.0), CString(u"Rw = 0.30  Tl = 50～2000"));
    EXPECT_EQ(GdChartCaption(BLANK_DOUBLE, 10.0), CString(u"Rw =   Tl = 2～80"));
    EXPECT_EQ(GdSpacingLabel(BLANK_DOUBLE), CString(u"打設間隔（間隔丸め 未設定）："));
    EXPECT_EQ(GdSpacingLabel(0.05), CString(u"打設間隔（間隔丸め 0.050m）："));
    EXPECT_EQ(GdSpacingFormula(0), CString(u"S = 1.77×b ="));
    EXPECT_EQ(GdSpacingFormula(1), CString(u"S = 1.90×b ="));
}

TEST(GdResultForm, CurvesAreKeptPerRwAndOnlyTheMarkersFollowAnOverrule)
{
    CGdDesignChart chart;
    chart.Init();
    CPrmMeasure m;
    m.type = 2;
    m.gd.allowRatio = 0.5;
    m.gdRes.Tl = 30;
    m.gdRes.RwLow = 0.1;
    m.gdRes.RwHigh = 0.3;
    m.gdRes.abLowLow = 0.2;
    m.gdRes.abLowHigh = 0.3;
    m.gdRes.abRwLow = 0.25;
    GdChartFigure fig;
    const CRect frame(10, 100, 310, 300);
    MakeGdGraphData(chart, m, 0, frame, fig);
    // Tl = 30 does not exceed 80, so the short family with its six curves is drawn; the long one
    // has eight.
    ASSERT_EQ(fig.curves.size(), 6u);
    EXPECT_EQ(fig.curves[0].name, CString(u"Tl = 2"));
    EXPECT_FALSE(fig.curves[0].points.empty());
    // 0.001 steps from the first abscissa.
    EXPECT_NEAR(fig.curves[0].points[1].x - fig.curves[0].points[0].x, 0.001, 1e-12);
    ASSERT_EQ(fig.marks.size(), 3u);
    // The middle mark takes its x from abRwLow, 0.25, and its y from allowRatio, 0.5.
    EXPECT_EQ(fig.marks[1].name, CString(u"補間値:0.25"));
    EXPECT_EQ(fig.marks[1].colour, 255u);
    EXPECT_DOUBLE_EQ(fig.marks[1].point.y, 0.5);
    EXPECT_EQ(fig.marks[0].name, CString(u"読値2:0.30"));
    // The plot lies inside the frame by 25 on the left, 20 at the top, 20 on the right and 15 at
    // the bottom: 10 + 25 = 35, 100 + 20 = 120, 310 - 20 = 290 and 300 - 15 = 285.
    EXPECT_EQ(fig.axes.rcPlot, CRect(35, 120, 290, 285));
    EXPECT_DOUBLE_EQ(fig.axes.dMaxX, 0.7);
    EXPECT_DOUBLE_EQ(fig.axes.dPitchX, 0.1);

    // An overrule of the Tl-interpolated a/b moves the red point; the
    // curves of the same Rw are not rebuilt.
    fig.curves[0].name = CString(u"kept");
    m.gdRes.abRwLow = 0.4;
    MakeGdGraphData(chart, m, 0, frame, fig);
    EXPECT_EQ(fig.curves[0].name, CString(u"kept"));
    EXPECT_DOUBLE_EQ(fig.marks[1].point.x, 0.4);
    // An overrule of the adopted a/b moves no point.
    m.gdRes.ab = 0.1;
    const auto before = fig.marks;
    MakeGdGraphData(chart, m, 0, frame, fig);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_DOUBLE_EQ(fig.marks[i].point.x, before[i].point.x);
    // Another Rw rebuilds; the blank a/b leaves an empty number.
    m.gdRes.RwLow = 0.3;
    m.gdRes.abLowHigh = BLANK_DOUBLE;
    MakeGdGraphData(chart, m, 0, frame, fig);
    EXPECT_EQ(fig.curves[0].name, CString(u"Tl = 2"));
    EXPECT_EQ(fig.marks[0].name, CString(u"読値2:"));
    EXPECT_EQ(fig.marks[0].point.x, BLANK_DOUBLE);
    // A blank Rw gives named curves without points; Tl > 80 the long family.
    m.gdRes.RwLow = BLANK_DOUBLE;
    m.gdRes.Tl = 80.1;
    // A new figure has no curves from an earlier call, so what it holds comes from this call
    // alone.
    GdChartFigure blank;
    MakeGdGraphData(chart, m, 0, frame, blank);
    ASSERT_EQ(blank.curves.size(), 8u);
    EXPECT_TRUE(blank.curves[0].points.empty());
    EXPECT_DOUBLE_EQ(blank.axes.dMaxX, 0.3);
    EXPECT_DOUBLE_EQ(blank.axes.dPitchX, 0.05);
}

TEST_F(GdDialogsTest, CommandsRefuseWithoutASelectedGravelDrain)
{
    // No measure exists yet, so there is no selection. The command returns 0, tells the user and
    // leaves the slot empty.
    EXPECT_EQ(stage.CmdMeasureGdSpec(&frame), 0);
    EXPECT_EQ(stage.GetSlot(Slot::SLOT_MEASURE_GD_SPEC), nullptr);
    EXPECT_EQ(boxes.LastText(), CString(u"改良仕様が選択されていません。"));
    AddMeasure(1);
    // Pointers to the member functions put both commands through the same checks. The boxes are
    // cleared each time, so the last text belongs to the command just called.
    for (auto open : {&CManageStage::CmdMeasureGdSpec, &CManageStage::CmdMeasureGdResult}) {
        boxes.Clear();
        EXPECT_EQ((stage.*open)(&frame), 0);
        EXPECT_EQ(stage.GetSlot(Slot::SLOT_MEASURE_GD_SPEC), nullptr);
        EXPECT_EQ(stage.GetSlot(Slot::SLOT_MEASURE_GD_RESULT), nullptr);
        EXPECT_EQ(boxes.LastText(), CString(u"選択中の改良仕様はグラベルドレーン工法ではありません。"));
    }
}

TEST_F(GdDialogsTest, ConditionsShowAndStoreThePages)
{
    CPrmMeasure& m = AddMeasure(2);
    m.gd.ks = 0.0025;
    m.gd.FL = 0.9;
    EXPECT_EQ(stage.CmdMeasureGdSpec(&frame), 0);
    // The command returns while the dialog is still open, so the dialog is taken from its slot.
    // The slot is null again once it has closed.
    auto* dlg = dynamic_cast<CCmdMeasureGdSpecDlg*>(stage.GetSlot(Slot::SLOT_MEASURE_GD_SPEC));
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(Text(dlg, CCmdMeasureGdSpecDlg::IDC_NAME), CString(u"改良仕様 1"));
    CDialog* drain = dlg->GetPage(0);
    CDialog* ground = dlg->GetPage(1);
    CDialog* time = dlg->GetPage(2);
    EXPECT_TRUE(drain->IsWindowVisible());
    EXPECT_FALSE(time->IsWindowVisible());
    EXPECT_EQ(drain->IsDlgButtonChecked(1019), UINT(BST_CHECKED));
    EXPECT_EQ(Text(ground, 1049), CString(u"2.50"));
    EXPECT_EQ(Text(ground, 1050), CString(u"3"));
    EXPECT_EQ(Text(time, 1054), CString(u"10.761"));
    EXPECT_EQ(time->IsDlgButtonChecked(1055), UINT(BST_CHECKED));
    // The two radio buttons decide which field can be edited: 1055 enables 1053, and 1056 enables
    // 1057.
    EXPECT_FALSE(time->GetDlgItem(1057)->IsWindowEnabled());
    EXPECT_TRUE(time->GetDlgItem(1053)->IsWindowEnabled());
    time->CheckRadioButton(1055, 1056, 1056);
    // Checking a radio button from code only changes its state. The command a click would send has
    // to follow, or the fields would not be switched.
    time->SendMessage(WM_COMMAND, 1056, 0);
    EXPECT_TRUE(time->GetDlgItem(1057)->IsWindowEnabled());
    EXPECT_FALSE(time->GetDlgItem(1053)->IsWindowEnabled());
    time->CheckRadioButton(1055, 1056, 1055);
    time->SendMessage(WM_COMMAND, 1055, 0);
    dlg->SelectPage(2);
    EXPECT_TRUE(time->IsWindowVisible());
    EXPECT_FALSE(drain->IsWindowVisible());

    // Nl follows FL when the field is left.
    for (const auto& [fl, nl] : {std::pair {u"1.0", u"20.000"}, {u"0.5", u"0.339"}, {u"0.9", u"10.761"}}) {
        // The last pair puts FL back to the 0.9 it had at the start. The OK further down relies on
        // this, as it must find the pages unchanged.
        time->SetDlgItemText(1053, CString(fl));
        // Setting the text does not move the focus, so the notice that the field was left is sent
        // by hand, with its code in the high word.
        time->SendMessage(WM_COMMAND, MAKEWPARAM(1053, EN_KILLFOCUS), 0);
        EXPECT_EQ(Text(time, 1054), CString(nl));
    }

    // OK without a change is a cancel; a typed mantissa is stored.
    dlg->SendMessage(WM_COMMAND, IDOK, 0);
    // The frame is told 2 when nothing changed and 1 when something was stored, the values of
    // IDCANCEL and IDOK.
    EXPECT_EQ(frame.Last(0x8200).wParam, 2u);
    EXPECT_EQ(stage.GetSlot(Slot::SLOT_MEASURE_GD_SPEC), nullptr);
    EXPECT_EQ(stage.CmdMeasureGdSpec(&frame), 0);
    // The first dialog is closed, so the pointer has to be taken again from the slot.
    dlg = dynamic_cast<CCmdMeasureGdSpecDlg*>(stage.GetSlot(Slot::SLOT_MEASURE_GD_SPEC));
    ASSERT_NE(dlg, nullptr);
    dlg->GetPage(1)->SetDlgItemText(1049, CString(u"4.00"));
    dlg->GetPage(1)->SetDlgItemText(1050, CString(u"5"));
    dlg->SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_EQ(frame.Last(0x8200).wParam, 1u);
    // Mantissa 4.00 and power 5 join to 4 × 10^-5.
    EXPECT_DOUBLE_EQ(Case().m_measures.GetSelMeasure()->gd.ks, 4e-5);
}

// Each page of the conditions reads whole where the dialog face is the
// Japanese UI font, the drain's permeability beside its k{_d} = included.
TEST_F(GdDialogsTest, ConditionsPagesReadWholeInTheJapaneseDialogFace)
{
    // The face has to be in force before the dialog is created and stay so while its pages are
    // measured.
    testsupport::JapaneseDialogFace face;
    AddMeasure(2);
    EXPECT_EQ(stage.CmdMeasureGdSpec(&frame), 0);
    auto* dlg = dynamic_cast<CCmdMeasureGdSpecDlg*>(stage.GetSlot(Slot::SLOT_MEASURE_GD_SPEC));
    ASSERT_NE(dlg, nullptr);
    for (int page = 0; page < 3; ++page) {
        // Each page is brought to the front before its texts are examined and its picture is
        // taken.
        dlg->SelectPage(page);
        if (const QByteArray grab = qgetenv("VELKO_GRAB_DIR"); !grab.isEmpty())
            dlg->Widget()->grab().toImage().save(
                QString::fromLocal8Bit(grab) + QStringLiteral("/gd-conditions-%1.png").arg(page));
        const QStringList clipped = testsupport::ClippedTexts(dlg->GetPage(page)->Widget());
        EXPECT_TRUE(clipped.isEmpty()) << page << ": " << clipped.join(u'|').toStdString();
    }
    dlg->SendMessage(WM_COMMAND, IDCANCEL, 0);
}

TEST_F(GdDialogsTest, ResultLocksOverrulesAndSwitchesThePrint)
{
    CPrmMeasure& m = AddMeasure(2);
    m.gd.anaID = -1; // not recalculated: the result set below is shown
    // Made here directly and not through the command, so the results can be filled in between
    // creating the dialog and showing its data.
    CCmdMeasureGdResultDlg owned(&frame);
    CCmdMeasureGdResultDlg* dlg = &owned;
    dlg->SetManageCore(&core);
    dlg->Create(CCmdMeasureGdResultDlg::IDD, &frame);
    dlg->ShowWindow(SW_SHOW);
    m.gd.layout = 0;
    m.gd.a = 200;
    m.gd.pitchRound = 0.05;
    m.gdRes.Tl = 80.1;
    m.gdRes.RwLow = 0.1;
    m.gdRes.RwHigh = 0.3;
    m.gdRes.b = 800;
    m.gdRes.S = 1.4;
    dlg->SetDlgData();
    // The print switch is on while the dialog is open and off again after Cancel.
    EXPECT_EQ(core.m_Core.m_PrintInfo.bGD, 1);
    EXPECT_EQ(Text(dlg, CCmdMeasureGdResultDlg::IDC_CAPTION1), CString(u"Rw = 0.10  Tl = 50～2000"));
    EXPECT_EQ(Text(dlg, CCmdMeasureGdResultDlg::IDC_PITCH_LABEL), CString(u"打設間隔（間隔丸め 0.050m）："));
    EXPECT_EQ(Text(dlg, CCmdMeasureGdResultDlg::IDC_S), CString(u"1.400"));
    EXPECT_EQ(Text(dlg, CCmdMeasureGdResultDlg::IDC_B), CString(u"800"));
    EXPECT_TRUE(dlg->GetDlgItem(CCmdMeasureGdResultDlg::IDC_INCOMPLETE)->IsWindowVisible());
    CSpread7& tl = dlg->Grid(CCmdMeasureGdResultDlg::IDC_ABTL_GRID);
    CSpread7& rw = dlg->Grid(CCmdMeasureGdResultDlg::IDC_ABRW_GRID);
    EXPECT_EQ(SprGetText(&tl, 2, 2), CString(u"－    "));
    EXPECT_EQ(SprGetText(&tl, 5, 2), CString(u"(Rw = 0.10)"));
    EXPECT_TRUE(SprIsLocked(&tl, 4, 2));
    EXPECT_TRUE(SprIsLocked(&rw, 4, 2));
    dlg->CheckDlgButton(CCmdMeasureGdResultDlg::IDC_EDIT_RW, BST_CHECKED);
    dlg->SendMessage(WM_COMMAND, CCmdMeasureGdResultDlg::IDC_EDIT_RW, 0);
    // Ticking the box for the Rw grid unlocks that grid's cell only; the cells of the Tl grid stay
    // locked.
    EXPECT_FALSE(SprIsLocked(&rw, 4, 2));
    EXPECT_TRUE(SprIsLocked(&tl, 4, 2));
    EXPECT_TRUE(SprIsLocked(&tl, 4, 3));
    SprSetText(&rw, 4, 2, CString(u"0.250"));
    // Reads the typed overrule into the measure, so the Cancel below has something to undo.
    dlg->GetDlgData();
    EXPECT_EQ(m.gd.editAbRw, 1);
    EXPECT_DOUBLE_EQ(m.gd.abRw, 0.25);
    dlg->SendMessage(WM_COMMAND, IDCANCEL, 0);
    EXPECT_EQ(frame.Last(0x8202).wParam, 2u);
    EXPECT_EQ(core.m_Core.m_PrintInfo.bGD, 0);
    // Read through the list and not through m, since restoring the list may replace the element m
    // refers to.
    EXPECT_EQ(Case().m_measures.GetSelMeasure()->gd.editAbRw, 0) << "Cancel restores the list";
}

} // namespace
