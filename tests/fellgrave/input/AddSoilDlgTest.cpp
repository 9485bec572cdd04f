// The added ground: fill layers numbered from the new surface, their
// thicknesses, the count of layers, and a Cancel that gives the fill back.
#include "common/WindowDriver.h"
#include "dialogs/liquefaction/CmdLiquidJudgeCondAddSoilDlg.h"
#include "dialogs/liquefaction/LiquidAddSoilTable.h"
#include "framework/MessageBox.h"
#include "framework/ui/grid/SpreadView.h"
#include "stage/SpreadHelpers.h"

#include <QLabel>
#include <gtest/gtest.h>

#include <functional>

using namespace addsoiltable;

namespace {

class AddSoilDlgTest : public ::testing::Test
{
protected:
    ~AddSoilDlgTest() override { CDialog::SetRunner(m_previous); }

    static void Layer(CPrmSoil& soil, double depth, int age, int type, double gamma)
    {
        tagSOIL* s = soil.AddNew();
        s->depth = depth;
        s->age = age;
        s->soilType = type;
        s->gmt = gamma;
    }
    INT_PTR Run(std::function<void(CCmdLiquidJudgeCondAddSoilDlg&)> look)
    {
        m_previous = CDialog::SetRunner([look](CDialog& d) {
            look(dynamic_cast<CCmdLiquidJudgeCondAddSoilDlg&>(d));
            if (d.GetModalResult() == -1)
                d.EndDialog(IDCANCEL);
        });
        CCmdLiquidJudgeCondAddSoilDlg dlg;
        dlg.SetSoils(&fill, &surveyed);
        return dlg.DoModal();
    }

    CPrmSoil fill;
    CPrmSoil surveyed;
    CMessageBoxRecorder boxes;

private:
    CDialog::Runner m_previous;
};

} // namespace

TEST_F(AddSoilDlgTest, LabelsAndThicknessesFollowTheDepths)
{
    const INT_PTR result = Run([&](CCmdLiquidJudgeCondAddSoilDlg& dlg) {
        CSpread7& g = dlg.Grid();
        EXPECT_EQ(g.GetMaxRows(), 2) << "an empty fill starts with one fill row";
        testsupport::WindowDriver(dlg).Choose(CCmdLiquidJudgeCondAddSoilDlg::IDC_COUNT, 1);
        ASSERT_EQ(g.GetMaxRows(), 3);
        EXPECT_TRUE(g.UserEdit(ColDepth, 2, CString(u"1.0")));
        EXPECT_TRUE(g.UserEdit(ColDepth, 3, CString(u"2.5")));
        EXPECT_EQ(SprGetText(&g, ColLabel, 2), CString(u"上載1"));
        EXPECT_EQ(SprGetText(&g, ColLabel, 3), CString(u"上載2"));
        EXPECT_EQ(SprGetText(&g, ColTop, 3), CString(u"孔口"));
        EXPECT_EQ(SprGetText(&g, ColTop, 2), CString());
        EXPECT_DOUBLE_EQ(SprGetDouble(&g, ColHeight, 2), 1.0);
        EXPECT_DOUBLE_EQ(SprGetDouble(&g, ColHeight, 3), 1.5);
        testsupport::WindowDriver(dlg).Click(IDOK);
        EXPECT_TRUE(boxes.LastText().Find(CString(u"堆積時代および適用土質が未入力")) > 0);
        for (long r : {2, 3}) {
            g.UserEdit(ColAge, r, CString(u"0"));
            g.UserEdit(ColSoil, r, CString(u"1"));
            g.UserEdit(ColGamma, r, CString(u"18"));
        }
        EXPECT_EQ(SprGetText(&g, ColSoilName, 2), CString(u"砂質土"));
        testsupport::WindowDriver(dlg).Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    ASSERT_EQ(fill.GetSize(), 2);
    EXPECT_DOUBLE_EQ(fill.GetAt(1)->H, 1.5);
    EXPECT_DOUBLE_EQ(fill.GetAt(1)->gmsat, 18.0) << "γt2 is taken as γt1";
}

// The age codes of the fill are those of the stratum data: 0 alluvial,
// 1 diluvial, 2 rock; there is no code 3.
TEST_F(AddSoilDlgTest, TheAgeTakesTheCodesOfTheStratumData)
{
    Run([&](CCmdLiquidJudgeCondAddSoilDlg& dlg) {
        CSpread7& g = dlg.Grid();
        EXPECT_FALSE(g.UserEdit(ColAge, 2, CString(u"3")));
        EXPECT_TRUE(SprGetText(&g, ColAgeName, 2).IsEmpty());
        EXPECT_TRUE(g.UserEdit(ColAge, 2, CString(u"2")));
        EXPECT_EQ(SprGetText(&g, ColAgeName, 2), CString(u"岩盤"));
        testsupport::WindowDriver(dlg).Click(IDCANCEL);
    });
}

TEST_F(AddSoilDlgTest, FewerLayersDropTheLastAndCancelRestoresTheFill)
{
    Layer(fill, 1.0, 0, 1, 18);
    Layer(fill, 2.0, 0, 0, 17);
    CPrmSoil before;
    before.Copy(fill);
    Run([&](CCmdLiquidJudgeCondAddSoilDlg& dlg) {
        EXPECT_EQ(dlg.Grid().GetMaxRows(), 3);
        testsupport::WindowDriver(dlg).Choose(CCmdLiquidJudgeCondAddSoilDlg::IDC_COUNT, 0);
        EXPECT_EQ(dlg.Grid().GetMaxRows(), 2);
        EXPECT_EQ(fill.GetSize(), 1) << "choosing 1 drops layer 2";
        testsupport::WindowDriver(dlg).Click(IDCANCEL);
    });
    EXPECT_TRUE(fill.IsSame(before));
}

TEST_F(AddSoilDlgTest, TheFirstSurveyedLayerIsCopiedIntoEveryFillRow)
{
    Layer(surveyed, 3.0, 1, 2, 19.5);
    Layer(surveyed, 8.0, 0, 1, 18);
    Layer(fill, 1.0, BLANK_INT, BLANK_INT, BLANK_DOUBLE);
    fill.GetAt(0)->age = fill.GetAt(0)->soilType = -1;
    Run([&](CCmdLiquidJudgeCondAddSoilDlg& dlg) {
        testsupport::WindowDriver(dlg).Click(CCmdLiquidJudgeCondAddSoilDlg::IDC_COPY_FIRST);
        EXPECT_EQ(SprGetText(&dlg.Grid(), ColAgeName, 2), CString(u"洪積世"));
        EXPECT_EQ(fill.GetAt(0)->soilType, 2);
        EXPECT_DOUBLE_EQ(fill.GetAt(0)->gmt, 19.5);
        testsupport::WindowDriver(dlg).Click(IDCANCEL);
    });
}

TEST_F(AddSoilDlgTest, RightClickMarkersSitOnTheAgeAndSoilHeaders)
{
    Run([&](CCmdLiquidJudgeCondAddSoilDlg& dlg) {
        testsupport::WindowDriver w(dlg);
        auto* view = dynamic_cast<CSpreadView*>(w.Control(CCmdLiquidJudgeCondAddSoilDlg::IDC_GRID));
        ASSERT_NE(view, nullptr);
        const struct
        {
            int marker;
            long code;
        } marks[] = {{CCmdLiquidJudgeCondAddSoilDlg::IDC_AGE_MARK, ColAge},
            {CCmdLiquidJudgeCondAddSoilDlg::IDC_SOIL_MARK, ColSoil}};
        for (const auto& m : marks) {
            auto* label = qobject_cast<QLabel*>(w.Control(m.marker));
            ASSERT_NE(label, nullptr);
            EXPECT_FALSE(label->pixmap().isNull());
            // Within the header cell over the code and its name.
            const QRect cell(view->viewport()->mapTo(label->parentWidget(),
                                 QPoint(view->columnViewportPosition(view->ColumnAt(m.code)),
                                     view->rowViewportPosition(view->RowAt(SS_HEADER)))),
                QSize(view->columnWidth(view->ColumnAt(m.code)) + view->columnWidth(view->ColumnAt(m.code + 1)),
                    view->rowHeight(view->RowAt(SS_HEADER))));
            EXPECT_TRUE(cell.contains(label->geometry())) << m.marker;
        }
        w.Click(IDCANCEL);
    });
}
