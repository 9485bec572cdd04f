// The hazard mesh and territory dialogs: the mesh is refused when it is not
// complete or has too many valid cells, else written back with its elements
// built and given their points; the valid area and the territories are
// drawn in the polygon editor; the territory's OK gives the elements whose
// centre lies in an area that area's point.
#include "HazardFixture.h"
#include "common/WindowDriver.h"
#include "dialogs/project/CmdHazardMeshDlg.h"
#include "dialogs/project/CmdHazardPolyDlg.h"
#include "dialogs/project/CmdHazardTerritoryDlg.h"
#include "dialogs/project/PolyListEdit.h"
#include "liquefaction/PrmAnalyzeArray.h"
#include "map/PrmElementArray.h"
#include "map/PrmMesh.h"

#include <QPixmap>
#include <QWidget>

using hazardfixture::HazardProject;
using M = CCmdHazardMeshDlg;
using T = CCmdHazardTerritoryDlg;

namespace {

class MeshDlgTest : public HazardProject
{
protected:
    M* Open()
    {
        EXPECT_EQ(stage.CmdHazardMesh(nullptr), 0);
        return dynamic_cast<M*>(Slot(CManageStage::SLOT_HAZARD_MESH));
    }
    // The six fields: corners X1, Y1, X2, Y2, then the pitches.
    void Type(M& dlg, const char16_t* x1, const char16_t* y1, const char16_t* x2, const char16_t* y2,
        const char16_t* px, const char16_t* py)
    {
        const std::pair<int, const char16_t*> fields[] = {{M::IDC_X1, x1}, {M::IDC_Y1, y1}, {M::IDC_X2, x2},
            {M::IDC_Y2, y2}, {M::IDC_PITCH_X, px}, {M::IDC_PITCH_Y, py}};
        for (const auto& f : fields)
            dlg.SetDlgItemText(f.first, CString(f.second));
    }
    CString Count(M& dlg)
    {
        CString text;
        dlg.GetDlgItemText(M::IDC_COUNT, text);
        return text;
    }
    CPrmMesh& Own() { return Hazard().m_PrmMesh; }
    CPrmElementArray& Elements() { return Hazard().m_PrmElementArray; }
};

// A square ring, its north-west corner at (x, y).
void Square(CGeoMapXYPoly& p, double x, double y, double size, int code)
{
    p.m_nClosed = 1;
    p.m_nTopoIndex = code;
    p.AddNew(x, y);
    p.AddNew(x, y + size);
    p.AddNew(x - size, y + size);
    p.AddNew(x - size, y);
}

} // namespace

TEST_F(MeshDlgTest, AMeshNotCompleteOrWithTooManyValidCellsIsRefused)
{
    M* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(Hazard().m_pPrmMesh, &dlg->Work()) << "the map draws the copy";
    EXPECT_EQ(Hazard().m_pPrmElementArray, nullptr) << "and no elements of the mesh as it was";
    testsupport::WindowDriver w(*dlg);
    // The new project's mesh has no corners.
    EXPECT_EQ(Count(*dlg), CString(u"有効要素数 -"));
    boxes.Clear();
    w.Click(IDOK);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_TRUE(boxes.LastText().ToQString().startsWith(QStringLiteral("メッシュの範囲は")));
    Type(*dlg, u"0", u"0", u"1", u"160001", u"1", u"1x");
    boxes.Clear();
    w.Click(IDOK);
    EXPECT_EQ(boxes.LastText(), CString(u"Y方向のピッチは数値（m）で入力してください。"));
    Type(*dlg, u"0", u"0", u"1", u"160001", u"1", u"-1");
    boxes.Clear();
    w.Click(IDOK);
    EXPECT_TRUE(boxes.LastText().ToQString().startsWith(QStringLiteral("メッシュの範囲は")));

    // 160001 valid cells are one too many.
    Type(*dlg, u"0", u"0", u"1", u"160001", u"1", u"1");
    EXPECT_EQ(Count(*dlg), CString(u"有効要素数 160001（全 160001 要素）"));
    boxes.Clear();
    w.Click(IDOK);
    EXPECT_EQ(boxes.LastText(), CString(u"有効要素の数が、上限の 160000 を超えています。"));
    ASSERT_EQ(Slot(CManageStage::SLOT_HAZARD_MESH), dlg) << "the dialog stays open";
    EXPECT_FALSE(Own().IsValid(false));
    EXPECT_EQ(Elements().GetSize(), 0);

    // 160000 are allowed.
    Type(*dlg, u"0", u"0", u"1", u"160000", u"1", u"1");
    boxes.Clear();
    w.Click(IDOK);
    DispatchPostedMessages();
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_EQ(Slot(CManageStage::SLOT_HAZARD_MESH), nullptr);
    ExpectOwnPointers();
    EXPECT_EQ(Elements().GetValidSize(), 160000);
    EXPECT_TRUE(Own().IsModify());
}

TEST_F(MeshDlgTest, OkNormalisesTheCornersBuildsTheElementsAndGivesThemTheirPoints)
{
    // A point in the southern cell, by its plane coordinates.
    CPrmAnapack* point = core.m_Core.m_CoreLiquid.m_PrmAnalyzeArray.AddNew(core.m_Core.GetType());
    core.m_Core.m_CoreLiquid.m_PrmAnalyzeArray.NormalizeID();
    CGeoMapXY at(300, 200);
    core.m_Core.m_GeoMap.XYtoBL(at, point->BL());

    M* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    // 1250 m along X at a pitch of 500 m is two cells; the corners are given
    // south-east first.
    Type(*dlg, u"0", u"500", u"1250", u"0", u"500", u"500");
    EXPECT_EQ(Count(*dlg), CString(u"有効要素数 2（全 2 要素）"));
    testsupport::WindowDriver(*dlg).Click(IDOK);
    DispatchPostedMessages();
    EXPECT_EQ(Slot(CManageStage::SLOT_HAZARD_MESH), nullptr);
    EXPECT_DOUBLE_EQ(Own().m_dX1, 1250);
    EXPECT_DOUBLE_EQ(Own().m_dX2, 0);
    EXPECT_DOUBLE_EQ(Own().m_dY1, 0);
    EXPECT_DOUBLE_EQ(Own().m_dY2, 500);
    EXPECT_EQ(Elements().m_nRowCount, 2);
    EXPECT_EQ(Elements().m_nColCount, 1);
    ASSERT_EQ(Elements().GetSize(), 2);
    const CPrmElement* south = Elements().GetAt(1);
    ASSERT_NE(south, nullptr);
    EXPECT_DOUBLE_EQ(south->m_dX1, 750);
    EXPECT_DOUBLE_EQ(south->m_dX2, 250);
    EXPECT_EQ(Elements().GetAt(0)->m_nAnalyzeID, -1);
    EXPECT_EQ(south->m_nAnalyzeID, 0) << "the point inside the cell";

    // Opened again and OK without a change, the elements keep the points
    // they were given meanwhile.
    Elements().GetAt(0)->m_nAnalyzeID = 0;
    dlg = Open();
    ASSERT_NE(dlg, nullptr);
    testsupport::WindowDriver(*dlg).Click(IDOK);
    DispatchPostedMessages();
    EXPECT_EQ(Elements().GetAt(0)->m_nAnalyzeID, 0);
}

TEST_F(MeshDlgTest, TheValidAreaIsDrawnInThePolygonEditor)
{
    MakeMesh(1000, 0, 0, 1000, 500);
    CPrmMesh before;
    before.Copy(&Own());
    M* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(Count(*dlg), CString(u"有効要素数 4（全 4 要素）"));
    testsupport::WindowDriver w(*dlg);
    w.Click(M::IDC_AREA);
    CCmdHazardPolyDlg* editor = dlg->GetPolyDlg();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(dlg->Work().m_pUsePoly, editor->GetPoly()) << "the map shows the area under edit";
    // A square around the mesh's north-west node: only that cell is valid.
    Click(1100, -100);
    Click(1100, 400);
    Click(600, 400);
    Click(600, -100);
    testsupport::WindowDriver(*editor).Click(IDOK);
    DispatchPostedMessages();
    EXPECT_EQ(dlg->GetPolyDlg(), nullptr);
    EXPECT_EQ(dlg->Work().m_pUsePoly, &dlg->Work().m_AreaPoly);
    EXPECT_EQ(dlg->Work().m_AreaPoly.GetSize(), 4);
    EXPECT_EQ(Count(*dlg), CString(u"有効要素数 1（全 4 要素）"));
    if (qEnvironmentVariableIsSet("VELKO_GRAB"))
        dlg->Widget()->grab().save(QStringLiteral("/tmp/mesh74.png"));
    EXPECT_TRUE(testsupport::ClippedTexts(dlg->Widget()).isEmpty())
        << testsupport::ClippedTexts(dlg->Widget()).join(u'|').toStdString();

    // Cancel leaves the mesh and its elements alone.
    w.Click(IDCANCEL);
    DispatchPostedMessages();
    ExpectOwnPointers();
    EXPECT_TRUE(Own().IsSame(&before));
    EXPECT_EQ(Elements().GetValidSize(), 4);

    dlg = Open();
    ASSERT_NE(dlg, nullptr);
    testsupport::WindowDriver again(*dlg);
    again.Click(M::IDC_AREA);
    Click(1100, -100);
    Click(1100, 400);
    Click(600, -100);
    testsupport::WindowDriver(*dlg->GetPolyDlg()).Click(IDOK);
    DispatchPostedMessages();
    again.Click(IDOK);
    DispatchPostedMessages();
    ExpectOwnPointers();
    EXPECT_EQ(Own().m_AreaPoly.GetSize(), 3);
    EXPECT_EQ(Own().m_AreaPoly.m_nClosed, 1);
    EXPECT_EQ(Elements().GetSize(), 4);
    EXPECT_EQ(Elements().GetValidSize(), 1);
}

TEST(HazardTerritory, EveryElementWhoseCentreLiesInAnAreaGetsItsPoint)
{
    CPrmAnalyzeArray points;
    points.AddNew(0);
    points.AddNew(0);
    points.NormalizeID();
    // A 2 x 2 mesh of 500 m cells from (1000, 0).
    CPrmElementArray elements;
    for (int k = 0; k < 4; ++k) {
        CPrmElement* e = elements.AddNew();
        e->m_nCellNo = k;
        e->m_dX1 = 1000 - (k / 2) * 500;
        e->m_dX2 = e->m_dX1 - 500;
        e->m_dY1 = (k % 2) * 500;
        e->m_dY2 = e->m_dY1 + 500;
        e->m_nAnalyzeID = 7;
    }
    elements.AddNULL();
    CGeoMapXYPolyArray areas;
    // The western cells' centres, then the north-eastern one, which also
    // lies in the later area naming the second point; a third area names no
    // point, a fourth one beyond the list.
    Square(*areas.AddNew(), 1010, -10, 1020, 1);
    Square(*areas.AddNew(), 1000, 500, 500, 1);
    Square(*areas.AddNew(), 900, 600, 300, 2);
    Square(*areas.AddNew(), 400, 600, 300, -1);
    Square(*areas.AddNew(), 400, 600, 300, 3);
    // The western square is wider than the western cells: shrink it to them.
    areas.GetAt(0)->GetAt(1)->m_dY = 490;
    areas.GetAt(0)->GetAt(2)->m_dY = 490;

    EXPECT_EQ(T::AssignPoints(areas, points, elements), 3);
    EXPECT_EQ(elements.GetAt(0)->m_nAnalyzeID, 0);
    EXPECT_EQ(elements.GetAt(1)->m_nAnalyzeID, 1) << "of overlapping areas the last";
    EXPECT_EQ(elements.GetAt(2)->m_nAnalyzeID, 0);
    EXPECT_EQ(elements.GetAt(3)->m_nAnalyzeID, 7) << "in no area naming a point: kept";
}

TEST_F(MeshDlgTest, TheTerritoryDialogDrawsAnAreaAndItsOkGivesTheElementsItsPoint)
{
    CPrmAnalyzeArray& points = core.m_Core.m_CoreLiquid.m_PrmAnalyzeArray;
    points.AddNew(core.m_Core.GetType())->SetName(CString(u"No.1"));
    points.AddNew(core.m_Core.GetType())->SetName(CString(u"No.2"));
    points.NormalizeID();
    MakeMesh(1000, 0, 0, 1000, 500);
    CPrmElementArray before;
    before.Copy(&Elements(), true);

    EXPECT_EQ(stage.CmdHazardTerritory(nullptr), 0);
    auto* dlg = dynamic_cast<T*>(Slot(CManageStage::SLOT_HAZARD_TERRITORY));
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(Hazard().m_pPrmElementArray, &dlg->Work()) << "the map draws the copy";
    testsupport::WindowDriver w(*dlg);
    w.Click(T::IDC_ADD);
    ASSERT_NE(dlg->GetPolyDlg(), nullptr);
    EXPECT_TRUE(dlg->Work().m_bShowTerritory) << "the areas are shown while one is drawn";
    // The eastern half of the mesh.
    Click(1000, 510);
    Click(1000, 1000);
    Click(0, 1000);
    Click(0, 510);
    testsupport::WindowDriver(*dlg->GetPolyDlg()).Click(IDOK);
    DispatchPostedMessages();
    EXPECT_EQ(dlg->GetPolyDlg(), nullptr);
    EXPECT_FALSE(dlg->Work().m_bShowTerritory);
    w.Choose(T::IDC_POINT, 2);
    dlg->SetDlgItemText(T::IDC_LABEL, CString(u"東"));
    ASSERT_EQ(dlg->Work().m_Territory.GetSize(), 1);
    EXPECT_EQ(dlg->Work().m_Territory.GetAt(0)->m_nTopoIndex, 2) << "the point's place plus 1";
    if (qEnvironmentVariableIsSet("VELKO_GRAB"))
        dlg->Widget()->grab().save(QStringLiteral("/tmp/territory74.png"));
    EXPECT_TRUE(testsupport::ClippedTexts(dlg->Widget()).isEmpty())
        << testsupport::ClippedTexts(dlg->Widget()).join(u'|').toStdString();
    EXPECT_TRUE(Elements().IsSame(&before, true)) << "the project keeps its own until OK";

    w.Click(IDOK);
    DispatchPostedMessages();
    EXPECT_EQ(Slot(CManageStage::SLOT_HAZARD_TERRITORY), nullptr);
    ExpectOwnPointers();
    ASSERT_EQ(Elements().m_Territory.GetSize(), 1);
    EXPECT_EQ(Elements().m_Territory.GetAt(0)->m_strLabel, CString(u"東"));
    EXPECT_EQ(Elements().GetAt(0)->m_nAnalyzeID, -1);
    EXPECT_EQ(Elements().GetAt(1)->m_nAnalyzeID, 1);
    EXPECT_EQ(Elements().GetAt(2)->m_nAnalyzeID, -1);
    EXPECT_EQ(Elements().GetAt(3)->m_nAnalyzeID, 1);
    EXPECT_TRUE(Elements().IsModify(false));

    // Cancel leaves the areas and the elements as they are.
    before.Copy(&Elements(), true);
    EXPECT_EQ(stage.CmdHazardTerritory(nullptr), 0);
    dlg = dynamic_cast<T*>(Slot(CManageStage::SLOT_HAZARD_TERRITORY));
    ASSERT_NE(dlg, nullptr);
    Click(500, 800);
    EXPECT_EQ(dlg->Edit().Selected(), 0);
    testsupport::WindowDriver(*dlg).Click(T::IDC_DELETE);
    testsupport::WindowDriver(*dlg).Click(IDCANCEL);
    DispatchPostedMessages();
    ExpectOwnPointers();
    EXPECT_TRUE(Elements().IsSame(&before, true));
}
