// A case that takes its shapes (new case, registration change) brings its
// slip circle and water level to its terrain; a section imported from a
// common terrain-data file is made usable.
#include "ShellFixture.h"
#include "model/xml/VCmnStructure.h"
#include "outside/arninput/SpSlideFace.h"

#include <cmath>

namespace {

class CaseShapesTest : public ShellTest
{
protected:
    // Terrain y = 10 - x / 5 over 0-50; a water level and a second one, both
    // short of the terrain's ends; two single-arc slips centred at (25, 20)
    // with radius 18 whose ends lie off the ground.
    void MakeSection()
    {
        Start();
        Make(0, u"地形", {{0, 10}, {50, 0}});
        for (const char16_t* name : {u"円弧1", u"円弧2"}) {
            auto* slip = static_cast<arn::CSpSlideFace*>(Make(3, name, {{15, 3}, {35, 3}}));
            slip->SetStyle(0, 2);
            slip->SetOR(25, 20, 18);
        }
        Make(2, u"水位1", {{10, 5}, {40, 5}});
        Make(2, u"水位2", {{10, 4}, {40, 4}});
    }
    arn::CShape* Make(int kind, const char16_t* name, std::initializer_list<std::pair<double, double>> pts)
    {
        arn::CShape* s = Cl().CreateShape(kind, CString(name));
        for (auto [x, y] : pts)
            s->Add(x, y);
        return s;
    }
    // The slip's ends lie on the terrain, one on each side of the centre.
    bool OnGround(int slip)
    {
        const arn::CShape& s = *Cl().GetShape(3, slip);
        const arn::CDPoint& a = *s.GetAt(0);
        const arn::CDPoint& b = *s.GetAt(s.GetSize() - 1);
        return std::fabs(a.y - (10 - a.x / 5)) < 1e-3 && std::fabs(b.y - (10 - b.x / 5)) < 1e-3 && a.x < 25 && b.x > 25;
    }
    bool Fitted(int water)
    {
        const arn::CShape& s = *Cl().GetShape(2, water);
        return s.GetAt(0)->x == 0 && s.GetAt(s.GetSize() - 1)->x == 50;
    }
    // The active case's registration changed to these combo positions.
    void Register(int slipItem, int waterItem)
    {
        m_script = [=](CDialog& d) {
            static_cast<CComboBox*>(d.GetDlgItem(1001))->SetCurSel(slipItem);
            static_cast<CComboBox*>(d.GetDlgItem(1002))->SetCurSel(waterItem);
            d.SendMessage(WM_COMMAND, IDOK, 0);
            if (d.GetModalResult() < 0)
                d.EndDialog(IDCANCEL);
        };
        ASSERT_EQ(m_frame->EditCaseRegistration(), IDOK);
        m_script = nullptr;
    }
};

TEST_F(CaseShapesTest, ANewCaseBringsItsSlipCircleAndWaterLevelToItsTerrain)
{
    MakeSection();
    ASSERT_NE(NewCase(CString(u"ケース1"), 0, 1, 1), nullptr);
    EXPECT_TRUE(OnGround(0));
    EXPECT_TRUE(Fitted(0));
    // The circle itself stays; the shapes the case does not use are left.
    double ox, oy, r;
    ASSERT_TRUE(static_cast<arn::CSpSlideFace*>(Cl().GetShape(3, 0))->GetOR(ox, oy, r));
    EXPECT_EQ(r, 18);
    EXPECT_FALSE(OnGround(1));
    EXPECT_FALSE(Fitted(1));
}

TEST_F(CaseShapesTest, ARegistrationChangeBringsOnlyTheChangedShapesToTheTerrain)
{
    MakeSection();
    ASSERT_NE(NewCase(CString(u"ケース1"), 0, 1, 1), nullptr);
    // Only the water level changes: it is fitted, the slip (moved off the
    // ground meanwhile) is left as it is.
    Cl().GetShape(3, 0)->GetAt(0)->x = 14;
    Register(1, 2);
    EXPECT_TRUE(Fitted(1));
    EXPECT_EQ(Cl().GetShape(3, 0)->GetAt(0)->x, 14);
    // Another slip for the same water level: the slip is brought to the
    // ground, the water level is not fitted again.
    Cl().GetShape(2, 1)->GetAt(0)->x = 3;
    Register(2, 2);
    EXPECT_TRUE(OnGround(1));
    EXPECT_EQ(Cl().GetShape(2, 1)->GetAt(0)->x, 3);

    // A case of repeated arcs given a slip: neither is brought.
    ASSERT_NE(NewCase(CString(u"繰返し"), 0, 0, 1), nullptr);
    Cl().GetShape(3, 0)->GetAt(0)->x = 14;
    Cl().GetShape(2, 0)->GetAt(0)->x = 3;
    Register(1, 1);
    EXPECT_EQ(Cl().GetShape(3, 0)->GetAt(0)->x, 14);
    EXPECT_EQ(Cl().GetShape(2, 0)->GetAt(0)->x, 3);
}

TEST_F(CaseShapesTest, ASecondCaseFitsAWaterLevelOfItsOwnAndLeavesTheFirstCasesAsItWas)
{
    MakeSection();
    Make(0, u"広い地形", {{-20, 2}, {70, 2}});
    arn::CCase* first = NewCase(CString(u"ケース1"), 0, 1, 1);
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(Fitted(0));
    std::vector<arn::CDPoint> before;
    for (int i = 0; i < Cl().GetShape(2, 0)->GetSize(); ++i)
        before.push_back(*Cl().GetShape(2, 0)->GetAt(i));

    // The second case takes the same water level on the wider terrain.
    arn::CCase* second = NewCase(CString(u"ケース2"), 1, 1, 1);
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(Cl().GetShapeSize(2), 3);
    EXPECT_EQ(first->GetActive(2), 0);
    EXPECT_EQ(second->GetActive(2), 2);
    const arn::CShape& kept = *Cl().GetShape(2, 0);
    ASSERT_EQ(kept.GetSize(), int(before.size()));
    for (int i = 0; i < kept.GetSize(); ++i)
        EXPECT_TRUE(*kept.GetAt(i) == before[size_t(i)]) << i;
    const arn::CShape& own = *Cl().GetShape(2, 2);
    EXPECT_EQ(own.GetName(), CString(u"水位1(2)"));
    EXPECT_EQ(own.GetAt(0)->x, -20);
    EXPECT_EQ(own.GetAt(own.GetSize() - 1)->x, 70);
}

TEST_F(CaseShapesTest, AnImportedSectionIsMadeUsable)
{
    Start();
    CVCmnStructure doc;
    CVCmnJobSite site;
    site.SetSiteArea(50, 0, -10, 20); // left above right: no range
    site.SetSiteGrid(0, 0, -5, -5);
    doc.SetSite(site);
    CVCmnFeature ground, water;
    ground.SetGround(CString(u"地形"), 0);
    water.SetWater(CString(u"水位"), 0xFF0000, 9.81);
    for (auto [x, y] : {std::pair {50.0, 0.0}, {0.0, 10.0}}) {
        CVCmnShape s;
        s.SetVertexXY(x, y);
        ground.AddNewShape(s);
        s.SetVertexXY(x, y - 2);
        water.AddNewShape(s);
    }
    doc.AddNewFeature(ground);
    doc.AddNewFeature(water);
    doc.MakeVertex();
    const QString path = m_dir.filePath(QStringLiteral("rl.xml"));
    ASSERT_TRUE(doc.WriteXMLDirect(CString(path)));
    m_app->GetSystemData().m_strLastImport = CString(path);
    ASSERT_TRUE(m_app->ImportCommonData());

    // Lines run from left to right, so the slope rises the way it does.
    for (int kind : {0, 2}) {
        const arn::CShape& s = *Cl().GetShape(kind, 0);
        EXPECT_EQ(s.GetAt(0)->x, 0) << kind;
        EXPECT_EQ(s.GetAt(1)->x, 50) << kind;
    }
    EXPECT_EQ(Cl().m_gridPitchX, 1.0);
    EXPECT_EQ(Cl().m_gridPitchY, 1.0);
    EXPECT_EQ(Cl().m_numPitchX, 5.0);
    EXPECT_EQ(Cl().m_numPitchY, 5.0);
    EXPECT_LE(Cl().m_xMin, -1e32);
    double xmin, ymin, xmax, ymax;
    ASSERT_TRUE(Cl().GetSiteRange(xmin, ymin, xmax, ymax));
    EXPECT_EQ(xmin, 0);
    EXPECT_EQ(xmax, 50);
    EXPECT_EQ(ymin, -2);
    EXPECT_EQ(ymax, 10);
}

} // namespace
