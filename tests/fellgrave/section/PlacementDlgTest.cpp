// The countermeasure placement: the width shown from the spans, the top y
// from the terrain, and the dialog through the stage controller with its
// clicks, enabling, information fields and close.
#include "SectionFixture.h"
#include "common/WindowDriver.h"
#include "countermeasure/PrmMes.h"
#include "dialogs/reference/RefStabilityPicture.h"
#include "dialogs/section/CmdAnteiAllMesDlg.h"
#include "dialogs/section/MeasurePlacement.h"
#include "liquefaction/PrmAnalyzeArray.h"
#include "model/Case.h"
#include "model/settings/SystemEditConfig.h"
#include "stage/ManageStage.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using sectionfixture::SectionProject;
using Place = CCmdAnteiAllMesDlg;

namespace {

// The dialog is opened, clicked and closed through the controller, and it edits the selected
// countermeasure of the active case directly. Without AddPiles() the case has none to place.
class PlacementDlgTest : public SectionProject
{
protected:
    // Sand compaction piles at 1.5 m of 700 mm, 3 spans, improved from 1.5 m
    // to 8 m at an analysis point whose mouth is at 2 m.
    CPrmMeasure& AddPiles()
    {
        CPrmAnalyzeArray& points = core.m_Core.m_CoreLiquid.m_PrmAnalyzeArray;
        CPrmAnapack* point = points.AddNew(core.m_Core.GetType());
        point->SetName(CString(u"No.1"));
        point->SetH(2.0);
        // The point needs its id before the countermeasure copies it below, as that id is the only
        // link between the two.
        point->AnaID() = points.CreateAnaID();
        CPrmMeasure* m = Case().m_measures.AddNew();
        m->name = CString(u"SCP-1");
        m->type = 1;
        m->scp.ds = 700;
        // The interval of 1.5 m and the 3 spans give the width of 4.5 that the dialog tests
        // expect, and the depths 1.5 and 8.0 give the pile length of 6.5.
        m->scpRes.dasetuX1 = 1.5;
        CPrmMes& mes = *m->GetMes();
        mes.anaID = point->AnaID();
        mes.depthUp = 1.5;
        mes.depthDw = 8.0;
        mes.spanCount = 3;
        // The selection is an index into the list, so 0 is the countermeasure just added. The
        // dialog shows and edits the selected one.
        Case().m_measures.sel = 0;
        Case().m_nMeasureIndex = 1;
        return *m;
    }
    Place* Open()
    {
        EXPECT_EQ(stage.CmdAnaArange(&frame), 0);
        // The controller keeps the dialog in its slot. The result is null if the slot holds
        // something else, so callers check it before use.
        return dynamic_cast<Place*>(stage.GetSlot(CManageStage::SLOT_ANTEI_ALL_MES));
    }
    // Reads a control by its kind: the text of an edit field, the chosen entry of a combo box,
    // otherwise a label. The last cast is used unchecked, so the id must belong to one of these
    // three.
    static QString Text(CDialog& d, int id)
    {
        QWidget* w = testsupport::WindowDriver(d).Control(id);
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            return edit->text();
        if (auto* combo = qobject_cast<QComboBox*>(w))
            return combo->currentText();
        return qobject_cast<QLabel*>(w)->text();
    }
    static void SetText(CDialog& d, int id, const QString& text)
    {
        qobject_cast<QLineEdit*>(testsupport::WindowDriver(d).Control(id))->setText(text);
        // Setting the text does not move the focus, and the dialog takes a value when its field is
        // left. The notification is therefore sent by hand; without it the text would change but
        // not the countermeasure.
        d.SendMessage(WM_COMMAND, MAKEWPARAM(id, EN_KILLFOCUS), 0);
    }
};

} // namespace

TEST(MeasurePlacementTest, TheWidthShownComesFromTheSpansUnlessItIsGiven)
{
    CPrmMes mes;
    mes.widthBySpan = 1;
    mes.spanCount = 3;
    // 3 spans at an interval of 1.5 make 4.5. If the interval or the number of spans is blank, the
    // width is blank too, and the blank marker is never multiplied.
    EXPECT_DOUBLE_EQ(CMeasurePlacement::ShownWidth(mes, 1.5), 4.5);
    EXPECT_EQ(CMeasurePlacement::ShownWidth(mes, BLANK_DOUBLE), BLANK_DOUBLE);
    mes.spanCount = BLANK_INT;
    EXPECT_EQ(CMeasurePlacement::ShownWidth(mes, 1.5), BLANK_DOUBLE);
    // With the spans switched off the stored width counts, and the blank number of spans above no
    // longer matters.
    mes.widthBySpan = 0;
    mes.width = 6.25;
    EXPECT_EQ(CMeasurePlacement::ShownWidth(mes, 1.5), 6.25);

    CPrmMeasure drains;
    drains.gd.a = 150;
    drains.gdRes.S = 1.2;
    EXPECT_EQ(CMeasurePlacement::Diameter(drains, 2), 300.0) << "twice the radius";
    EXPECT_EQ(CMeasurePlacement::Interval(drains, 2), 1.2);
    EXPECT_EQ(CMeasurePlacement::Interval(drains, 0), BLANK_DOUBLE) << "no method value: blank";

    CMeasurePlacement p;
    p.direction = 1;
    p.reference = 1;
    EXPECT_EQ(p.PlacementPicture(), UINT(kPicturePlaceFaceLeft));
    // The face setting goes before direction and reference: both are still set, yet the picture
    // changes to the one of the faces.
    p.face = true;
    EXPECT_EQ(p.FacePicture(), UINT(kPicturePileFaces));
}

TEST_F(PlacementDlgTest, TheTopYIsTheHighestTerrainLessTheTopDepth)
{
    CPrmMeasure& piles = AddPiles();
    CPrmAnapack* point = core.m_Core.m_CoreLiquid.m_PrmAnalyzeArray.GetAt(0);
    double shown = 0;
    // The bank's slope rises from (10, 0) to (16, 4): 2 m at x 13.
    ASSERT_TRUE(CMeasurePlacement::TakeTopY(Case(), &piles, point, 13.0, shown));
    EXPECT_DOUBLE_EQ(shown, 0.5);
    EXPECT_DOUBLE_EQ(piles.GetMes()->topYTikei, 0.5);
    // The terrain does not reach x 55, so the call fails and the 0.5 stored before is still there.
    EXPECT_FALSE(CMeasurePlacement::TakeTopY(Case(), &piles, point, 55.0, shown)) << "no terrain there";
    EXPECT_DOUBLE_EQ(piles.GetMes()->topYTikei, 0.5) << "nothing set";
    // Without a point the terrain's own height shows.
    ASSERT_TRUE(CMeasurePlacement::TakeTopY(Case(), &piles, nullptr, 20.0, shown));
    EXPECT_DOUBLE_EQ(shown, 4.0);
    // A blank top depth is never subtracted.
    piles.GetMes()->depthUp = BLANK_DOUBLE;
    // The call succeeds although the result is blank: there is terrain, but no depth to subtract.
    // The earlier 0.5 is replaced by the blank, so no outdated height remains.
    ASSERT_TRUE(CMeasurePlacement::TakeTopY(Case(), &piles, point, 13.0, shown));
    EXPECT_EQ(shown, BLANK_DOUBLE);
    EXPECT_EQ(piles.GetMes()->topYTikei, BLANK_DOUBLE);
}

TEST_F(PlacementDlgTest, ClicksPlaceTheCountermeasureAndTheWidthFollowsTheSpans)
{
    CPrmMeasure& piles = AddPiles();
    Place* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    testsupport::WindowDriver w(*dlg);
    EXPECT_EQ(testsupport::ClippedTexts(w.Window()), QStringList());
    EXPECT_EQ(Text(*dlg, Place::IDC_METHOD_NAME), "SCP-1");
    EXPECT_EQ(Text(*dlg, Place::IDC_POINT_NAME), "No.1");
    EXPECT_EQ(Text(*dlg, Place::IDC_TOP), "1.500");
    // The height is the lower depth less the upper one, 8.0 - 1.5 = 6.5.
    EXPECT_EQ(Text(*dlg, Place::IDC_HEIGHT), "6.500");
    EXPECT_EQ(Text(*dlg, Place::IDC_HEIGHT_LABEL), QStringLiteral("砂杭長"));
    EXPECT_EQ(Text(*dlg, Place::IDC_DIAMETER), QStringLiteral("700 mm）"));
    EXPECT_EQ(Text(*dlg, Place::IDC_INTERVAL), "1.500");
    EXPECT_EQ(Text(*dlg, Place::IDC_WIDTH), "4.500") << "3 spans at 1.5";

    // The box is off at first: clicks are ignored until it is ticked.
    stage.ReceiveClickPosition(13.0004, 1.0, 0);
    EXPECT_EQ(piles.GetMes()->haichiX, BLANK_DOUBLE);
    w.Tick(Place::IDC_MOUSE, true);
    stage.ReceiveClickPosition(13.0004, 1.0, 0);
    EXPECT_EQ(Text(*dlg, Place::IDC_X), "13.000");
    // The click at 13.0004 is stored as 13.0, so the countermeasure holds the rounded value shown
    // and not the raw position.
    EXPECT_DOUBLE_EQ(piles.GetMes()->haichiX, 13.0);
    EXPECT_EQ(Text(*dlg, Place::IDC_Y), "0.500") << "2 m of terrain less 1.5 m";
    EXPECT_DOUBLE_EQ(piles.GetMes()->topYTikei, 0.5);
    // With Shift the position goes to the vertex (16, 4), the top of the slope, and not to the
    // point clicked.
    stage.ReceiveClickPosition(15.9, 3.7, 1);
    EXPECT_EQ(Text(*dlg, Place::IDC_X), "16.000") << "Shift snaps to the vertex";

    // Blank spans leave the width empty; a given width is typed.
    SetText(*dlg, Place::IDC_SPANS, QString());
    EXPECT_EQ(Text(*dlg, Place::IDC_WIDTH), QString());
    EXPECT_TRUE(qobject_cast<QLineEdit*>(w.Control(Place::IDC_WIDTH))->isReadOnly());
    // The box exchanges the two fields: the spans are disabled and the width, until now only a
    // result, can be typed.
    w.Tick(Place::IDC_WIDTH_GIVEN, true);
    EXPECT_FALSE(Enabled(*dlg, Place::IDC_SPANS));
    EXPECT_FALSE(qobject_cast<QLineEdit*>(w.Control(Place::IDC_WIDTH))->isReadOnly());
    SetText(*dlg, Place::IDC_WIDTH, QStringLiteral("6"));
    EXPECT_EQ(piles.GetMes()->widthBySpan, 0);
    EXPECT_DOUBLE_EQ(piles.GetMes()->width, 6.0);

    // Escape leaves it open; OK with a change closes with 1.
    w.Key(0, Qt::Key_Escape);
    EXPECT_EQ(stage.GetSlot(CManageStage::SLOT_ANTEI_ALL_MES), dlg);
    w.Click(IDOK);
    // This dialog reports 1 for a change and 2 for Cancel or an OK without one. The test passes
    // the same number on to the controller.
    EXPECT_EQ(Sent(Place::WM_CLOSE_DLG), 1u);
    EXPECT_EQ(stage.CmdAnaArangeClose(1), 1);
    EXPECT_EQ(SystemEditConfig::GetMouseInput(), 0);
}

TEST_F(PlacementDlgTest, OkAsAtOpeningAndCancelLeaveTheCountermeasureAsItWas)
{
    CPrmMeasure& piles = AddPiles();
    // A placement from earlier is set, so that the unchanged OK has something to keep.
    piles.GetMes()->haichiX = 20;
    {
        Place* dlg = Open();
        ASSERT_NE(dlg, nullptr);
        testsupport::WindowDriver(*dlg).Click(IDOK);
        EXPECT_EQ(Sent(Place::WM_CLOSE_DLG), 2u);
        // The controller has to finish the first close before the dialog is opened for the second
        // time.
        stage.CmdAnaArangeClose(2);
    }
    Place* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    testsupport::WindowDriver(*dlg).Click(Place::IDC_LEFT);
    testsupport::WindowDriver(*dlg).Click(Place::IDC_Y_GIVEN);
    SetText(*dlg, Place::IDC_Y, QStringLiteral("3.25"));
    // The side and the height are in the countermeasure before OK, so Cancel has to undo them and
    // cannot simply drop them.
    EXPECT_EQ(piles.GetMes()->haichiLeft, 1);
    EXPECT_DOUBLE_EQ(piles.GetMes()->topY, 3.25);
    testsupport::WindowDriver(*dlg).Click(IDCANCEL);
    EXPECT_EQ(Sent(Place::WM_CLOSE_DLG), 2u);
    stage.CmdAnaArangeClose(2);
    EXPECT_EQ(piles.GetMes()->haichiLeft, 0);
    EXPECT_EQ(piles.GetMes()->topType, 0);
    EXPECT_EQ(piles.GetMes()->topY, BLANK_DOUBLE);
}

TEST_F(PlacementDlgTest, WithoutASelectedCountermeasureNothingIsPlaced)
{
    Place* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    // These controls would write to a countermeasure or show its circles, so they are disabled
    // when none is selected. OK still works and ends as unchanged.
    for (int id : {Place::IDC_X, Place::IDC_FROM_CENTRE, Place::IDC_MOUSE, Place::IDC_SHOW_CIRCLES, Place::IDC_SPANS})
        EXPECT_FALSE(Enabled(*dlg, id)) << id;
    EXPECT_FALSE(testsupport::WindowDriver(*dlg).Control(Place::IDC_COST)->isVisible());
    testsupport::WindowDriver(*dlg).Click(IDOK);
    EXPECT_EQ(Sent(Place::WM_CLOSE_DLG), 2u);
    stage.CmdAnaArangeClose(2);
}

TEST_F(PlacementDlgTest, TheCirclesWithoutCountermeasureShowUpToTheLimit)
{
    AddPiles();
    // The circles come from the results of the calculation, so the case is calculated before the
    // dialog opens.
    Case().StartCalc(0);
    ASSERT_TRUE(Case().IsExistResult(0));
    Place* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    testsupport::WindowDriver w(*dlg);
    EXPECT_FALSE(Enabled(*dlg, Place::IDC_FS));
    w.Tick(Place::IDC_SHOW_CIRCLES, true);
    EXPECT_TRUE(Enabled(*dlg, Place::IDC_FS));
    // The limit field is still blank, which leaves no circle out. A limit of 0 then empties the
    // list, so a blank and a zero must not be treated alike.
    const int all = Case().m_tempList.GetSize();
    EXPECT_GT(all, 0) << "no limit: every circle";
    SetText(*dlg, Place::IDC_FS, QStringLiteral("0"));
    EXPECT_EQ(Text(*dlg, Place::IDC_FS), "0.000");
    EXPECT_EQ(Case().m_tempList.GetSize(), 0);
    w.Tick(Place::IDC_SHOW_CIRCLES, false);
    EXPECT_EQ(Case().m_tempList.GetSize(), 0);
    w.Click(IDCANCEL);
    stage.CmdAnaArangeClose(2);
}

TEST_F(PlacementDlgTest, ANewProjectsSpecificationsAndPointsAreOfferedAndBlankValuesReadBlank)
{
    // As a new project has them: a point, and sand piles and a wall made in
    // the 改良仕様 dialog, none of them at a point yet.
    CPrmMeasure& piles = AddPiles();
    // -1 stands for no analysis point. The piles keep their depths and interval, but the dialog
    // has no point to show them for.
    piles.GetMes()->anaID = -1;
    CPrmMeasure* wall = Case().m_measures.AddNew();
    wall->name = CString(u"矢板-1");
    wall->type = 4;
    // Index 1 selects the wall, the second entry, so the dialog must open on it and not on the
    // first in the list.
    Case().m_measures.sel = 1;
    Case().m_nMeasureIndex = 4;
    Place* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    testsupport::WindowDriver w(*dlg);
    auto* specs = qobject_cast<QComboBox*>(w.Control(Place::IDC_METHOD_NAME));
    auto* points = qobject_cast<QComboBox*>(w.Control(Place::IDC_POINT_NAME));
    ASSERT_NE(specs, nullptr);
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(specs->count(), 2);
    EXPECT_EQ(Text(*dlg, Place::IDC_METHOD_NAME), QStringLiteral("矢板-1"));
    EXPECT_EQ(points->count(), 1);
    // The list offers one point but none is chosen, so the field must read empty instead of
    // showing the first entry.
    EXPECT_EQ(Text(*dlg, Place::IDC_POINT_NAME), QString()) << "no point yet";
    EXPECT_TRUE(Enabled(*dlg, Place::IDC_POINT_NAME));
    EXPECT_EQ(Text(*dlg, Place::IDC_HEIGHT_LABEL), QStringLiteral("深度差"));
    // Only the fixed unit is left when there is no diameter; the blank marker must not appear as a
    // number.
    EXPECT_EQ(Text(*dlg, Place::IDC_DIAMETER), QStringLiteral(" mm）"));
    EXPECT_EQ(Text(*dlg, Place::IDC_TOP), QString());
    EXPECT_EQ(Text(*dlg, Place::IDC_INTERVAL), QString());

    // The sand piles chosen, then their point: the point's values show.
    w.Choose(Place::IDC_METHOD_NAME, 0);
    EXPECT_EQ(Case().m_measures.sel, 0);
    EXPECT_EQ(Text(*dlg, Place::IDC_HEIGHT_LABEL), QStringLiteral("砂杭長"));
    EXPECT_EQ(Text(*dlg, Place::IDC_DIAMETER), QStringLiteral(" mm）")) << "still no point";
    // Choosing the point writes its id into the selected countermeasure, and only then do the
    // depth, diameter and interval of the piles appear.
    w.Choose(Place::IDC_POINT_NAME, 0);
    EXPECT_EQ(piles.GetMes()->anaID, core.m_Core.m_CoreLiquid.m_PrmAnalyzeArray.GetAt(0)->AnaID());
    EXPECT_EQ(Text(*dlg, Place::IDC_POINT_NAME), QStringLiteral("No.1"));
    EXPECT_EQ(Text(*dlg, Place::IDC_TOP), "1.500");
    EXPECT_EQ(Text(*dlg, Place::IDC_DIAMETER), QStringLiteral("700 mm）"));
    EXPECT_EQ(Text(*dlg, Place::IDC_INTERVAL), "1.500");

    // Cancel puts the whole list back, the selection with it.
    w.Click(IDCANCEL);
    EXPECT_EQ(Sent(Place::WM_CLOSE_DLG), 2u);
    stage.CmdAnaArangeClose(2);
    // The selection was moved from 1 to 0 and the piles were given a point. Both have to be
    // undone, so the index and the -1 are checked.
    EXPECT_EQ(Case().m_measures.sel, 1);
    EXPECT_EQ(Case().m_measures.GetAt(0)->GetMes()->anaID, -1);
}
