// The sheet-pile reference tables that hand values back: the corrosion
// allowance and joint efficiency of I and Z, and the allowable stress of
// the steel grades.
#include "MeasureFixture.h"
#include "common/WindowDriver.h"
#include "dialogs/reference/RefMeasureArwSelectIzDlg.h"
#include "dialogs/reference/RefMeasureArwSelectSigaDlg.h"
#include "stage/SpreadHelpers.h"

#include <QWidget>

namespace {

constexpr double B = BLANK_DOUBLE;
constexpr COLORREF kMarked = 0xFFC0FF;
constexpr COLORREF kCyan = 0xCFFFFF;
constexpr COLORREF kGrey = 0xC0C0C0;

using Iz = CRefMeasureArwSelectIzDlg;
using Siga = CRefMeasureArwSelectSigaDlg;

COLORREF Back(CSpread7& g, long col, long row) { return g.CellAt(col, row)->back; }

// The rows 2 to 4 whose efficiencies are marked.
std::vector<long> Marked(CSpread7& g)
{
    std::vector<long> rows;
    for (long r = 2; r <= 4; ++r)
        if (Back(g, 4, r) == kMarked && Back(g, 5, r) == kMarked)
            rows.push_back(r);
    return rows;
}

// A click on a cell as the grid's view gives it: the active cell moves,
// then the click.
void ClickCell(CSpread7& g, long col, long row)
{
    g.UserMoveTo(col, row);
    g.UserClick(col, row);
}

class SheetPileTablesTest : public measurefixture::MeasureProject
{
};

} // namespace

TEST(RefArwIzTable, TheRowThatAppliesIsMarkedAndHandedBack)
{
    CSpread7 g;
    CRefArwIzTable table(&g, 0);
    table.Init();
    EXPECT_EQ(g.GetMaxCols(), 5);
    EXPECT_EQ(g.GetMaxRows(), 4);
    EXPECT_EQ(SprGetText(&g, 3, 2), CString(u"笠コンクリート無し      (頭部拘束しない)"));
    EXPECT_EQ(SprGetText(&g, 5, 1), CString(u"-"));
    EXPECT_EQ(Back(g, 5, 1), kGrey);
    EXPECT_EQ(Back(g, 1, 3), 0xFFFFDBu);
    EXPECT_EQ(Back(g, 2, 3), kCyan);
    EXPECT_TRUE(SprIsLocked(&g, 4, 2));
    EXPECT_EQ(Marked(g), (std::vector<long> {2}));
    EXPECT_EQ(Back(g, 4, 3), kCyan);
    // A chosen row is clamped to the two rows of the second group.
    const struct
    {
        long clicked;
        long marked;
        long handedBack;
    } cases[] = {{1, 2, 2}, {2, 2, 2}, {3, 3, 3}, {4, 3, 2}};
    for (const auto& c : cases) {
        table.Highlight(c.clicked);
        EXPECT_EQ(Marked(g), (std::vector<long> {c.marked})) << c.clicked;
        EXPECT_EQ(table.ChosenRow(c.clicked), c.handedBack) << c.clicked;
    }
    EXPECT_DOUBLE_EQ(table.Value(4, 3), 0.8);
    EXPECT_EQ(table.Value(3, 1), B);

    // A hat-type section: rows 2 and 3 greyed, row 4 always.
    CSpread7 hat;
    CRefArwIzTable hatTable(&hat, 1);
    hatTable.Init();
    EXPECT_EQ(Back(hat, 4, 2), kGrey);
    EXPECT_EQ(Back(hat, 5, 3), kGrey);
    for (long row : {1, 2, 3, 4}) {
        hatTable.Highlight(row);
        EXPECT_EQ(Marked(hat), (std::vector<long> {4})) << row;
        EXPECT_EQ(hatTable.ChosenRow(row), 4);
    }
}

TEST_F(SheetPileTablesTest, IzHandsBackTheMarkedRowOnAssign)
{
    // Without the hat type: a click on row 4 marks row 3, but "代入" with
    // row 4 active hands back row 2.
    AnswerModal(IDCANCEL, [](CDialog& d) {
        auto& dlg = static_cast<Iz&>(d);
        EXPECT_EQ(d.Widget()->windowTitle(), QStringLiteral("腐食代、継手効率"));
        ClickCell(dlg.Grid(), 4, 4);
        EXPECT_EQ(dlg.Grid().GetActiveRow(), 4);
        EXPECT_EQ(Marked(dlg.Grid()), (std::vector<long> {3}));
        testsupport::WindowDriver(d).Click(IDOK);
    });
    {
        Iz dlg;
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.m_nCorrosion1, 0);
        EXPECT_DOUBLE_EQ(dlg.m_dEff1, 1.0);
        EXPECT_EQ(dlg.m_nCorrosion2, 1);
        EXPECT_DOUBLE_EQ(dlg.m_dEffI, 0.6);
        EXPECT_DOUBLE_EQ(dlg.m_dEffZ, 0.6);
    }
    // Row 3 active: 0.8 and 1.0.
    AnswerModal(IDCANCEL, [](CDialog& d) {
        ClickCell(static_cast<Iz&>(d).Grid(), 5, 3);
        testsupport::WindowDriver(d).Click(IDOK);
    });
    {
        Iz dlg;
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_DOUBLE_EQ(dlg.m_dEffI, 0.8);
        EXPECT_DOUBLE_EQ(dlg.m_dEffZ, 1.0);
    }
    // The hat type: 1.0 and 1.0 whatever is active.
    AnswerModal(IDCANCEL, [](CDialog& d) {
        ClickCell(static_cast<Iz&>(d).Grid(), 4, 2);
        testsupport::WindowDriver(d).Click(IDOK);
    });
    {
        Iz dlg;
        dlg.m_nHatType = 1;
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_DOUBLE_EQ(dlg.m_dEffI, 1.0);
        EXPECT_DOUBLE_EQ(dlg.m_dEffZ, 1.0);
    }
    // Cancel hands nothing back.
    AnswerModal(IDCANCEL, [](CDialog& d) { testsupport::WindowDriver(d).Click(IDCANCEL); });
    Iz dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.m_dEff1, B);
    EXPECT_EQ(dlg.m_dEffI, B);
    EXPECT_EQ(dlg.m_dEffZ, B);
}

TEST(RefArwSigaTable, TheEarthquakeStressInNewtons)
{
    CSpread7 g;
    Siga::InitGrid(&g);
    EXPECT_EQ(SprGetText(&g, 2, SS_HEADER), CString(u"許容応力度(kgf/cm2)"));
    EXPECT_EQ(SprGetText(&g, 3, SS_HEADER2), CString(u"地震時"));
    EXPECT_EQ(Back(g, 2, 1), kGrey);
    EXPECT_EQ(Back(g, 2, 2), kGrey);
    CString grade;
    double stress = 0;
    Siga::Pick(&g, 1, grade, stress);
    EXPECT_EQ(grade, CString(u"SY295"));
    EXPECT_DOUBLE_EQ(stress, 270);
    Siga::Pick(&g, 2, grade, stress);
    EXPECT_EQ(grade, CString(u"SY390"));
    EXPECT_DOUBLE_EQ(stress, 360);
    // Thousands separators are read through.
    SprSetText(&g, 3, 2, CString(u"3,600"));
    Siga::Pick(&g, 2, grade, stress);
    EXPECT_DOUBLE_EQ(stress, 360);
    // An empty stress, or one that is no number, is no stress (not 0).
    for (const char16_t* text : {u"", u"-", u"約3600"}) {
        SprSetText(&g, 3, 2, CString(text));
        stress = 0;
        Siga::Pick(&g, 2, grade, stress);
        EXPECT_EQ(stress, B) << QString::fromUtf16(text).toStdString();
    }
    // A header row active: its texts.
    Siga::Pick(&g, SS_HEADER, grade, stress);
    EXPECT_EQ(grade, CString(u"規格"));
    EXPECT_EQ(stress, B);
}

TEST_F(SheetPileTablesTest, SigaHandsBackTheGradeAndItsStress)
{
    AnswerModal(IDCANCEL, [](CDialog& d) {
        EXPECT_EQ(d.Widget()->windowTitle(), QStringLiteral("許容応力度"));
        testsupport::WindowDriver(d).Click(IDOK);
    });
    {
        Siga dlg;
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.m_strGrade, CString(u"SY295"));
        EXPECT_DOUBLE_EQ(dlg.m_dStress, 270);
        CString grade(u"SY390");
        double stress = 180;
        EXPECT_TRUE(dlg.HandBack(grade, stress));
        EXPECT_EQ(grade, CString(u"SY295"));
        EXPECT_DOUBLE_EQ(stress, 270);
    }
    // A stress cell that holds no number: the opener keeps both its fields.
    AnswerModal(IDCANCEL, [](CDialog& d) {
        auto& dlg = static_cast<Siga&>(d);
        SprSetText(&dlg.Grid(), 3, 2, CString(u"-"));
        ClickCell(dlg.Grid(), 1, 2);
        testsupport::WindowDriver(d).Click(IDOK);
    });
    Siga dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_strGrade, CString(u"SY390"));
    EXPECT_EQ(dlg.m_dStress, B);
    CString grade(u"SY295");
    double stress = 180;
    EXPECT_FALSE(dlg.HandBack(grade, stress));
    EXPECT_EQ(grade, CString(u"SY295"));
    EXPECT_DOUBLE_EQ(stress, 180);
}
