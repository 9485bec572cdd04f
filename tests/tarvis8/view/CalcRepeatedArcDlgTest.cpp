// The repeated-arc dialog: its list of circles (cells, colours, columns of
// the seismic modes, clipboard lines) on a small mesh of its own, and the
// dialog on the view's slope: the run, the header sort, the display marks,
// a setting that clears the result, the registration of a circle and the
// resizing; the crack dialog's checks of its crack.
#include "ViewFixture.h"
#include "app/SiteState.h"
#include "common/WindowDriver.h"
#include "dialogs/calc/CalcRepeatedArcDlg.h"
#include "dialogs/calc/CalcWeakSoilDlg.h"
#include "dialogs/calc/RepeatedArcCheck.h"
#include "dialogs/calc/RepeatedArcTable.h"
#include "dialogs/print/CalcRepeatPrint.h"
#include "framework/ui/controls/ComboBox.h"
#include "framework/ui/WidgetPeer.h"
#include "framework/ui/grid/Spread7.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/SpTopograph.h"
#include "outside/arninput/StratumProp.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/ui/arncalc/CalcSelectRepeatDlg.h"
#include "outside/ui/arncalc/RepeatWeakStratumDlg.h"
#include "outside/ui/arncalc/SlideNameDlg.h"

#include <QApplication>
#include <QCoreApplication>
#include <QProgressBar>
#include <QPushButton>
#include <set>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// "%.nf" of a value with the unit filter's decimals of the item.
CString RepeatedArcTestFmt(double v, int item)
{
    // Two passes build the text: with 3 decimals for the item, the first Format gives "%.3f" and
    // the second turns 101 into "101.000". Expected texts therefore follow the unit filter's
    // decimals instead of fixing them here.
    CString format, text;
    format.Format(u"%%.%df", arn::CUnitFilter::ValidDigit(item));
    text.Format(format, v);
    return text;
}

// Reads the text of one cell by moving the grid's current cell there, with block mode off so that
// column and row mean a single cell. The current cell stays where it was put, and some tests below
// rely on that when they ask for a colour next.
CString RepeatedArcTestCell(CSpread7& grid, long col, long row)
{
    grid.SetBlockMode(FALSE);
    grid.SetCol(col);
    grid.SetRow(row);
    return grid.GetText();
}

// Same addressing as the text helper, so it moves the grid's current cell as well.
COLORREF RepeatedArcTestFore(CSpread7& grid, long col, long row)
{
    grid.SetBlockMode(FALSE);
    grid.SetCol(col);
    grid.SetRow(row);
    return grid.GetForeColor();
}

// Three circles: the first two share the least normal Fs, the first has
// the greatest normal Pr, the third an Fs of 0 and no Pr.
arn::CRepMesh RepeatedArcTestMesh(double thirdFs)
{
    // In S, T, fs and pr the index 0 is the normal state and 1 the seismic one. Nearly every value
    // shifts with i (X is 10, 12, 14; the radius 20, 21, 22), so a cell filled from a wrong row or
    // column shows up in the comparisons.
    arn::CRepMesh mesh;
    mesh.m_points.resize(3);
    for (int i = 0; i < 3; ++i) {
        arn::CRepMeshPoint& p = mesh.m_points[size_t(i)];
        p.xc = 10 + 2 * i;
        p.yc = 30;
        p.r = 20 + i;
        p.S[0] = 100 + i;
        p.T[0] = 80 + i;
        p.S[1] = 120 + i;
        p.T[1] = 126.5 + i;
        p.depth = 4.5 + i;
        // The seismic Fs rises (0.95, 1.05, 1.15) while the seismic Pr falls (30, 29, 28), so both
        // seismic extremes lie on the first circle and have no tie.
        p.fs[1] = 0.95 + 0.1 * i;
        p.pr[1] = 30 - i;
        p.disp = i == 0 ? 1 : 0;
    }
    mesh.m_points[0].fs[0] = 1.25;
    mesh.m_points[1].fs[0] = 1.25;
    mesh.m_points[2].fs[0] = thirdFs;
    mesh.m_points[0].pr[0] = 12.5;
    // A negative Pr is an ordinary value that just isn't the greatest. The third circle's pr[0]
    // keeps what the point was constructed with, which the table has to treat as missing.
    mesh.m_points[1].pr[0] = -3;
    return mesh;
}

} // namespace

TEST(RepeatedArcTable, CellsAreTheCirclesValuesWithTheExtremesInRed)
{
    // A third Fs of 1.5 keeps that circle valid, so the least normal Fs is the 1.25 shared by the
    // first two.
    const arn::CRepMesh mesh = RepeatedArcTestMesh(1.5);
    // The index list decides both which circles are listed and in what order; grid row n shows
    // entry n - 1 of it.
    const auto points = CRepeatedArcTable::Points(&mesh, {0, 1, 2});
    CSpread7 grid;
    // Layout takes the row count, the seismic mode and the unit (true for kN, false for tf) and
    // comes before Fill. Mode 1 shows both states: columns 5 to 8 are normal, 9 is the depth, 10
    // to 13 are seismic.
    CRepeatedArcTable::Layout(grid, 3, 1, true);
    CRepeatedArcTable::Fill(grid, points, 1);
    EXPECT_EQ(grid.GetMaxRows(), 3);
    EXPECT_EQ(RepeatedArcTestCell(grid, 1, 1), CString(u"1"));
    EXPECT_EQ(RepeatedArcTestCell(grid, 1, 2), CString(u"0"));
    // The second circle's X: 10 + 2 * 1 = 12, with three decimals.
    EXPECT_EQ(RepeatedArcTestCell(grid, 2, 2), CString(u"12.000"));
    EXPECT_EQ(RepeatedArcTestCell(grid, 3, 2), CString(u"30.000"));
    EXPECT_EQ(RepeatedArcTestCell(grid, 4, 3), CString(u"22.000"));
    EXPECT_EQ(RepeatedArcTestCell(grid, 9, 1), CString(u"4.500"));
    EXPECT_EQ(RepeatedArcTestCell(grid, 5, 2), RepeatedArcTestFmt(101, 28));
    EXPECT_EQ(RepeatedArcTestCell(grid, 6, 2), RepeatedArcTestFmt(81, 29));
    EXPECT_EQ(RepeatedArcTestCell(grid, 7, 1), RepeatedArcTestFmt(1.25, 13));
    // The third circle's seismic T: 126.5 + 2 = 128.5.
    EXPECT_EQ(RepeatedArcTestCell(grid, 11, 3), RepeatedArcTestFmt(128.5, 29));
    // Both circles of the least normal Fs, the greatest Pr and the least
    // seismic Fs are red; the rest black. A missing Pr is out of range.
    EXPECT_EQ(RepeatedArcTestFore(grid, 7, 1), CRepeatedArcTable::kRed);
    // A tie marks both circles, so the minimum has to be compared by value over the rows and not
    // kept as one row number.
    EXPECT_EQ(RepeatedArcTestFore(grid, 7, 2), CRepeatedArcTable::kRed);
    EXPECT_EQ(RepeatedArcTestFore(grid, 7, 3), CRepeatedArcTable::kBlack);
    EXPECT_EQ(RepeatedArcTestFore(grid, 8, 1), CRepeatedArcTable::kRed);
    EXPECT_EQ(RepeatedArcTestFore(grid, 8, 2), CRepeatedArcTable::kBlack);
    // A value out of range is shown as a row of hash signs, so it can't be mistaken for a number
    // or for a column that doesn't apply.
    EXPECT_EQ(RepeatedArcTestCell(grid, 8, 3), CString(u"########"));
    EXPECT_EQ(RepeatedArcTestFore(grid, 12, 1), CRepeatedArcTable::kRed);
    EXPECT_EQ(RepeatedArcTestFore(grid, 12, 2), CRepeatedArcTable::kBlack);
    EXPECT_EQ(RepeatedArcTestFore(grid, 13, 1), CRepeatedArcTable::kRed);
    // Read-only rows, the display column a grey check box.
    grid.SetCol(1);
    // Cell type and back colour are asked of the current cell, which the colour checks above left
    // at column 13, row 1; hence both column and row are set first.
    grid.SetRow(2);
    EXPECT_EQ(grid.GetCellType(), SS_CELL_TYPE_CHECKBOX);
    EXPECT_EQ(grid.GetBackColor(), CRepeatedArcTable::kGrey);
    EXPECT_FALSE(grid.CanEdit(5, 2));
    EXPECT_FALSE(grid.IsColHidden(12));
}

TEST(RepeatedArcTable, SeismicModesChooseTheColumns)
{
    const arn::CRepMesh mesh = RepeatedArcTestMesh(0);
    // The order is turned round on purpose: row 1 is the third circle with its Fs of 0, row 2 is
    // the first circle.
    const auto points = CRepeatedArcTable::Points(&mesh, {2, 0});
    CSpread7 grid;
    // Mode 0: the seismic columns hidden; an Fs of 0 is no safety factor.
    CRepeatedArcTable::Layout(grid, 2, 0, false);
    CRepeatedArcTable::Fill(grid, points, 0);
    // Checks both directions at once: columns 10 to 13 must be hidden, and 1 to 9 must not be.
    for (int col = 1; col <= 13; ++col)
        EXPECT_EQ(grid.IsColHidden(col), col >= 10) << col;
    EXPECT_EQ(RepeatedArcTestCell(grid, 7, 1), CString(u"########"));
    // The circle does have a seismic Fs of 1.15, but mode 0 leaves the cell empty. Empty means
    // "not part of this mode", unlike the hash signs of a value out of range.
    EXPECT_EQ(RepeatedArcTestCell(grid, 12, 1), CString());
    grid.SetCol(5);
    // Row SS_HEADER addresses the column titles. The last argument of Layout was false, so the
    // unit in the title is tf.
    grid.SetRow(SS_HEADER);
    EXPECT_EQ(grid.GetText(), CString(u"常時\nすべり\n抵抗力\n(tf/m)"));
    // Mode 2: the normal columns empty and grey.
    CRepeatedArcTable::Layout(grid, 2, 2, true);
    // The grid is the one already laid out for mode 0, so a second Layout must bring the hidden
    // seismic columns back and rewrite the titles.
    CRepeatedArcTable::Fill(grid, points, 2);
    grid.SetCol(5);
    grid.SetRow(SS_HEADER);
    EXPECT_EQ(grid.GetText(), CString(u"常時\nすべり\n抵抗力\n(kN/m)"));
    for (int col = 5; col <= 8; ++col) {
        EXPECT_EQ(RepeatedArcTestCell(grid, col, 2), CString()) << col;
        // The colour belongs to the cell that the text helper has just made current, row 2 of this
        // column; reading the text first is what makes this line look at the right cell.
        EXPECT_EQ(grid.GetBackColor(), CRepeatedArcTable::kGrey) << col;
    }
    // Row 2 is the first circle, whose seismic Fs is 0.95.
    EXPECT_EQ(RepeatedArcTestCell(grid, 12, 2), RepeatedArcTestFmt(0.95, 13));
    EXPECT_FALSE(grid.IsColHidden(10));
}

TEST(RepeatedArcTable, ClipboardLinesLeaveOutOfRangeValuesEmpty)
{
    const arn::CRepMesh mesh = RepeatedArcTestMesh(0);
    // Leaves out the circle between them, so the line numbers expected below (1 and 2) are
    // positions in the list and not indices of the mesh.
    const auto points = CRepeatedArcTable::Points(&mesh, {0, 2});
    const CString tab(u"\t");
    const CString xyr0
        = RepeatedArcTestFmt(10, 33) + tab + RepeatedArcTestFmt(30, 34) + tab + RepeatedArcTestFmt(20, 33) + tab;
    const CString xyr2
        = RepeatedArcTestFmt(14, 33) + tab + RepeatedArcTestFmt(30, 34) + tab + RepeatedArcTestFmt(22, 33) + tab;
    const CString normal0 = RepeatedArcTestFmt(100, 28) + tab + RepeatedArcTestFmt(80, 29) + tab
        + RepeatedArcTestFmt(1.25, 13) + tab + RepeatedArcTestFmt(12.5, 25);
    // The third circle has an Fs of 0 and no Pr. Both fields are empty but keep their tabs, "102,
    // tab, 82, tab, tab", so the depth that follows stays in its own column when pasted.
    const CString normal2 = RepeatedArcTestFmt(102, 28) + tab + RepeatedArcTestFmt(82, 29) + tab + tab;
    const CString seismic0 = RepeatedArcTestFmt(120, 28) + tab + RepeatedArcTestFmt(126.5, 29) + tab
        + RepeatedArcTestFmt(0.95, 13) + tab + RepeatedArcTestFmt(30, 25);
    const CString header(u"No. \t 表示 \t 中心X \t 中心Y \t 半径 \t");
    const CString normalHeader(u" 常時すべり抵抗力(kN/m) \t 常時すべり力(kN/m) \t 常時安全率 \t 常時抑止力(kN/m) \t");
    // A marked circle has ○ in its second field; an unmarked one leaves the field empty but keeps
    // the tab.
    EXPECT_EQ(CRepeatedArcTable::ClipboardText(points, 0, true),
        header + normalHeader + CString(u" 最大深度(m) \n") + CString(u"1\t○\t") + xyr0 + normal0 + tab
            + CString(u"4.500\n") + CString(u"2\t\t") + xyr2 + normal2 + tab + CString(u"6.500\n"));
    // Seismic only: no normal part, the seismic part after the depth.
    const CString text2 = CRepeatedArcTable::ClipboardText({points[0]}, 2, false);
    // With tf chosen the titles change but the numbers don't: the S of 120 is expected exactly as
    // stored, without a conversion. The line ends after the seismic Pr with no tab before the line
    // break.
    EXPECT_EQ(text2,
        header
            + CString(u" 最大深度(m) \t 地震時すべり抵抗力(tf/m)\t 地震時すべり力(tf/m)\t 地震時安全率 \t "
                      u"地震時抑止力(tf/m) \n")
            + CString(u"1\t○\t") + xyr0 + CString(u"4.500\t") + seismic0 + CString(u"\n"));
}

TEST(RepeatedArcTable, SummaryTextsAndControlState)
{
    arn::CConditionList cl;
    // The strength stored under index 1 is the one that strength type 4 shows below.
    cl.SetDesignatedCF(1, 12.5, 30);
    // Type 0 has no text at all, type 3 a fixed one, and type 4 is put together from the
    // designated C and φ.
    EXPECT_EQ(CRepeatedArcTable::StrengthText(0, &cl), CString());
    EXPECT_EQ(CRepeatedArcTable::StrengthText(3, &cl), CString(u"地層値 C = 0"));
    EXPECT_EQ(CRepeatedArcTable::StrengthText(4, &cl),
        CString(u"指定値１  Ｃ=") + RepeatedArcTestFmt(12.5, 3) + CString(u"　φ=") + RepeatedArcTestFmt(30, 10));
    // The null condition list is enough for these two formulas. Type 4 gets a prefix that tells
    // how pore pressure is treated; type 7 carries that in its own name, so no prefix may be added
    // to it.
    arn::CRepeateKey key;
    key.m_nCalcType = 4;
    key.m_bPorePressure = 0;
    EXPECT_EQ(CRepeatedArcTable::FormulaText(key, nullptr), CString(u"間隙水圧無視-簡易Bishop法"));
    key.m_nCalcType = 7;
    key.m_bPorePressure = 1;
    EXPECT_EQ(CRepeatedArcTable::FormulaText(key, nullptr), CString(u"チェボタリオフ法(港湾式に間隙水圧を考慮した式)"));
    // Without a result the filter text has no count line.
    arn::CArcCase arc;
    arc.GetKey().m_bNoAbnormal = 1;
    // The line break stays even with nothing after it: the filters are on the first line, the
    // count on the second.
    EXPECT_EQ(CRepeatedArcTable::FilterText(arc, false, 0), CString(u"異常値除外\n"));
    const CRepeatedArcState none = CRepeatedArcTable::StateOf(false, 0);
    EXPECT_FALSE(none.listShown);
    EXPECT_TRUE(none.hintsShown);
    EXPECT_FALSE(none.rowButtonsEnabled);
    // A result whose circles are all filtered out still shows the list and the row controls. The
    // row buttons need at least one row to act on, so they stay disabled.
    const CRepeatedArcState empty = CRepeatedArcTable::StateOf(true, 0);
    EXPECT_TRUE(empty.listShown && empty.rowControlsShown);
    EXPECT_FALSE(empty.rowButtonsEnabled);
    EXPECT_TRUE(CRepeatedArcTable::StateOf(true, 1).rowButtonsEnabled);
}

TEST(RepeatedArcTable, CrackOfTheEmbankment)
{
    struct Case
    {
        int type;
        double depth;
        int points;
        // The text that stops a run on this crack setting, empty where the crack can be used.
        const char16_t* failure;
        const char16_t* summary;
    };
    // Type 1 reads the depth, type 0 the line, 2 means no crack and -1 nothing chosen. A depth of
    // -9e32 counts as not set and must be recognised before the sign is checked, or it would be
    // reported as negative like -1.5. A line needs two points; with one it still counts as not
    // set, although the summary names it.
    const Case cases[] = {
        {1, 0.0, 0, u"亀裂深さは 0.0m にできません。", u"( 地表からの深さ - 設定されていません )"},
        {1, -9e32, 0, u"亀裂深さが設定されていません。", u"( 地表からの深さ - 設定されていません )"},
        {1, -1.5, 0, u"亀裂深さは正の値で設定してください。", u"( 地表からの深さ - 設定されていません )"},
        {1, 2.25, 0, u"", u"( 地表からの深さ 2.250 m )"},
        {0, -9e32, 1, u"亀裂深さラインが設定されていません。", u"( 亀裂深さラインを使用 )"},
        {0, -9e32, 2, u"", u"( 亀裂深さラインを使用 )"},
        {2, -9e32, 0, u"", u"( 亀裂設定なし )"},
        {-1, -9e32, 0, u"", u"(未設定)"},
    };
    for (const Case& c : cases) {
        arn::CArcCase arc;
        arc.m_nWeakType = c.type;
        arc.m_weakDepth = c.depth;
        // Two points give a level line from (0, 15) to (10, 15).
        for (int i = 0; i < c.points; ++i)
            arc.m_weakLine.emplace_back(10.0 * i, 15.0);
        EXPECT_EQ(CCalcWeakSoilDlg::CrackFailure(arc), CString(c.failure)) << c.type << " " << c.depth;
        EXPECT_EQ(CCalcWeakSoilDlg::CrackTypeText(arc), CString(c.summary)) << c.type << " " << c.depth;
    }
}

namespace {

// Runs the repeated-arc dialog as the view's command does. The command opens modal dialogs and
// returns once they are closed, so a test can't act on them from outside; it hands in functions
// that run while a dialog is open.
class RepeatedArcDlgTest : public ViewTest
{
protected:
    // The slope case with its centre range; the dialog of the command runs
    // `look` (modal dialogs it opens go to `nested` by template id).
    void OpenWithRange()
    {
        // A failed ASSERT leaves just the function it stands in, so the helper's call is wrapped
        // to stop here too. The tests wrap OpenWithRange for the same reason.
        ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(0));
        AddCentreRange();
        m_arc = Docs().back()->GetArcCase();
    }
    // Installs a script that receives the dialogs as they open, then issues the command. The
    // dialog under test goes to `look`; whatever `look` makes it open goes to `nested`, or is
    // cancelled if there is no such function. When this returns, the dialog is closed and its
    // controls can't be read, so tests copy what they need into variables of their own.
    void RunDialog(
        const std::function<void(CCalcRepeatedArcDlg&)>& look, const std::function<void(CDialog&)>& nested = {})
    {
        m_script = [&](CDialog& d) {
            // The flag keeps a dialog with the same template id, opened while `look` runs, from
            // starting `look` again; it would go to `nested`. The id check also comes before the
            // cast below, which checks nothing itself.
            if (d.GetTemplateId() == CCalcRepeatedArcDlg::IDD && !m_inside) {
                m_inside = true;
                look(static_cast<CCalcRepeatedArcDlg&>(d));
                m_inside = false;
                // Ends the modal loop so that the command can return. A failed ASSERT in `look`
                // leaves just that lambda, so the flag is still cleared and the dialog still
                // closed.
                d.EndDialog(IDCANCEL);
            } else if (nested) {
                nested(d);
            } else {
                // An unexpected dialog is cancelled; left open, it would keep the test waiting for
                // a user.
                d.EndDialog(IDCANCEL);
            }
        };
        m_view->OnRepeatedArc();
        // The script refers to the parameters of this call by reference, so it must not stay
        // installed after they are gone.
        m_script = nullptr;
    }
    arn::CArcCase* m_arc = nullptr;
    bool m_inside = false;
};

CString RepeatedArcDlgText(const CDialog& d, int id)
{
    CString text;
    d.GetDlgItemText(id, text);
    return text;
}

// A control that isn't in the dialog counts as not shown, so EXPECT_FALSE holds for a missing
// control as well; the EXPECT_TRUE checks prove that it exists.
bool RepeatedArcDlgShown(const CDialog& d, int id)
{
    const CWnd* w = d.GetDlgItem(id);
    return w && w->IsWindowVisible();
}

// A missing control counts as disabled, in the same way as for visibility.
bool RepeatedArcDlgEnabled(const CDialog& d, int id)
{
    const CWnd* w = d.GetDlgItem(id);
    return w && w->IsWindowEnabled();
}

} // namespace

// Goes through one dialog step by step, each part building on the one before: the empty dialog, a
// run, the active row under sorting, the display marks, and a new formula that throws the result
// away.
TEST_F(RepeatedArcDlgTest, RunListsTheCirclesAndAHeaderSortKeepsTheRow)
{
    ASSERT_NO_FATAL_FAILURE(OpenWithRange());
    RunDialog(
        [&](CCalcRepeatedArcDlg& d) {
            // No result yet: the two labels ask for a run.
            EXPECT_FALSE(RepeatedArcDlgShown(d, CCalcRepeatedArcDlg::IDC_LIST));
            EXPECT_TRUE(RepeatedArcDlgShown(d, CCalcRepeatedArcDlg::IDC_HINT1));
            EXPECT_TRUE(RepeatedArcDlgShown(d, CCalcRepeatedArcDlg::IDC_HINT2));
            EXPECT_FALSE(RepeatedArcDlgEnabled(d, CCalcRepeatedArcDlg::IDC_REGISTER));
            // No filter is set and there is nothing to count, so just the break between the two
            // lines remains.
            EXPECT_EQ(RepeatedArcDlgText(d, CCalcRepeatedArcDlg::IDC_FILTER_TEXT), CString(u"\n"));
            GrabDialog(d, QStringLiteral("repeated-arc-empty.png"));

            // SendMessage runs the handler within the call, so the calculation is finished on the
            // next line.
            d.SendMessage(WM_COMMAND, CCalcRepeatedArcDlg::IDC_CALC, 0);
            arn::CRepMesh* mesh = d.GetMesh();
            ASSERT_NE(mesh, nullptr);
            // Entry i is the index of a circle in the mesh and belongs to grid row i + 1. It is
            // held by reference on purpose: the checks after the header clicks read the new order
            // through it.
            const std::vector<int>& list = d.GetList();
            // The sort check below makes the third row active, so three circles are the least it
            // needs.
            ASSERT_GE(list.size(), 3u);
            EXPECT_TRUE(RepeatedArcDlgShown(d, CCalcRepeatedArcDlg::IDC_LIST));
            EXPECT_FALSE(RepeatedArcDlgShown(d, CCalcRepeatedArcDlg::IDC_HINT1));
            EXPECT_TRUE(RepeatedArcDlgEnabled(d, CCalcRepeatedArcDlg::IDC_REGISTER));
            CSpread7& grid = d.ListGrid();
            ASSERT_EQ(grid.GetMaxRows(), long(list.size()));
            // Every row shows its circle; the list opens in the order of Fs.
            for (size_t i = 0; i < list.size(); ++i) {
                const arn::CRepMeshPoint& p = *mesh->GetAt(list[i]);
                CString x, r;
                x.Format(u"%.3f", p.xc);
                r.Format(u"%.3f", p.r);
                EXPECT_EQ(RepeatedArcTestCell(grid, 2, long(i) + 1), x);
                EXPECT_EQ(RepeatedArcTestCell(grid, 4, long(i) + 1), r);
                EXPECT_EQ(RepeatedArcTestCell(grid, 7, long(i) + 1), CRepeatedArcTable::FsCell(p.fs[0]));
                // Equal safety factors may stand next to each other, so the order is checked with
                // "not greater" and not with "less".
                if (i > 0) {
                    EXPECT_LE(mesh->GetAt(list[i - 1])->fs[0], p.fs[0]);
                }
            }
            // A run leaves the first row's circle as the selected one, here the one with the least
            // Fs.
            EXPECT_EQ(mesh->GetSelected(), mesh->GetAt(list[0]));
            CString count;
            // Both numbers are the list's size, because no filter drops a circle here.
            count.Format(u"\n表示件数 %d / 全データ件数 %d", int(list.size()), int(list.size()));
            EXPECT_EQ(RepeatedArcDlgText(d, CCalcRepeatedArcDlg::IDC_FILTER_TEXT), count);

            // The third row active; a header click on column 7 sorts descending,
            // the next ascending, and the circle keeps its highlight and row.
            grid.UserMoveTo(3, 3);
            // The sort rearranges the list of indices and leaves the mesh alone, so a pointer to
            // the circle still names the same circle after every click.
            const arn::CRepMeshPoint* chosen = mesh->GetAt(list[2]);
            EXPECT_EQ(mesh->GetSelected(), chosen);
            for (const bool descending : {true, false}) {
                grid.UserClick(7, SS_HEADER);
                for (size_t i = 1; i < list.size(); ++i) {
                    // Ties are allowed in both directions, since circles may share an Fs.
                    const double a = mesh->GetAt(list[i - 1])->fs[0], b = mesh->GetAt(list[i])->fs[0];
                    EXPECT_TRUE(descending ? a >= b : a <= b) << i;
                }
                // Zero-based row of the active circle. The ASSERT must come first: a negative
                // index turned into size_t would read far outside the list.
                ASSERT_GE(d.CurrentIndex(), 0);
                EXPECT_EQ(mesh->GetAt(list[size_t(d.CurrentIndex())]), chosen);
                // The row follows the circle, while the active column becomes the one that was
                // clicked.
                EXPECT_EQ(grid.GetActiveCol(), 7);
                EXPECT_EQ(mesh->GetSelected(), chosen);
            }

            // A click in the display column toggles the mark; 全OFF and 全ON
            // set every one, and the clipboard shows them.
            const int before = mesh->GetAt(list[0])->disp;
            // The expected value is derived from the mark found before the click, so the check
            // holds whichever way the circle started.
            grid.UserClick(1, 1);
            EXPECT_EQ(mesh->GetAt(list[0])->disp, before ? 0 : 1);
            EXPECT_EQ(RepeatedArcTestCell(grid, 1, 1), CString(before ? u"0" : u"1"));
            d.SendMessage(WM_COMMAND, CCalcRepeatedArcDlg::IDC_ALL_OFF, 0);
            for (int index : list)
                EXPECT_EQ(mesh->GetAt(index)->disp, 0);
            d.SendMessage(WM_COMMAND, CCalcRepeatedArcDlg::IDC_ALL_ON, 0);
            for (int index : list)
                EXPECT_EQ(mesh->GetAt(index)->disp, 1);
            const CString clip = d.ClipboardText();
            // With the normal state alone the depth is the last column, so its title is followed
            // directly by the line break, and no seismic title may appear anywhere.
            EXPECT_TRUE(clip.Find(CString(u" 最大深度(m) \n")) > 0);
            EXPECT_EQ(clip.Find(CString(u"地震時")), -1);
            // The first data line right after the titles, marked because 全ON has just set every
            // circle.
            EXPECT_TRUE(clip.Find(CString(u"\n1\t○\t")) > 0);
            QCoreApplication::processEvents();
            GrabDialog(d, QStringLiteral("repeated-arc-list.png"));

            // Another formula with results: the confirmation, then no list.
            m_boxes.Clear();
            // The answer is queued before the command, because the question is asked inside the
            // SendMessage call.
            m_boxes.QueueAnswer(IDYES);
            d.SendMessage(WM_COMMAND, CCalcRepeatedArcDlg::IDC_FORMULA, 0);
            EXPECT_EQ(m_boxes.LastText(), CString(u"設定を有効にすると、古い計算結果を消去します。\nよろしいですか？"));
            // Saying yes has to drop the result in the dialog and in the arc case alike, or one of
            // them would still offer circles of the old formula.
            EXPECT_EQ(d.GetMesh(), nullptr);
            EXPECT_EQ(m_arc->GetResultMesh(), nullptr);
            EXPECT_FALSE(RepeatedArcDlgShown(d, CCalcRepeatedArcDlg::IDC_LIST));
            EXPECT_TRUE(RepeatedArcDlgShown(d, CCalcRepeatedArcDlg::IDC_HINT2));
            // No count of circles that are gone.
            EXPECT_EQ(RepeatedArcDlgText(d, CCalcRepeatedArcDlg::IDC_FILTER_TEXT), CString(u"\n"));
            EXPECT_EQ(
                RepeatedArcDlgText(d, CCalcRepeatedArcDlg::IDC_FORMULA_TEXT), CString(u"間隙水圧考慮-簡易Bishop法"));
        },
        [](CDialog& nested) {
            if (nested.GetTemplateId() == arn::CCalcSelectRepeatDlg::IDD) {
                // The formula number isn't a position in the combo box, so it is translated first.
                // If the combo were missing, the formula text expected above would fail.
                if (auto* combo = dynamic_cast<CComboBox*>(nested.GetDlgItem(arn::CCalcSelectRepeatDlg::IDC_FORMULA)))
                    combo->SetCurSel(arn::CCalcSelectRepeatDlg::ItemOfFormula(4));
                nested.SendMessage(WM_COMMAND, IDOK, 0);
                return;
            }
            nested.EndDialog(IDCANCEL);
        });
}

namespace {

// What the window system knows of modality: Qt tells a window when a modal
// window above it blocks its input, and when it is free again. A user can
// press only what no modal window blocks.
class BlockedWindows : public QObject
{
public:
    // A filter on the application object sees the events of the other objects before they do. It
    // learns of a block as it happens, so it has to exist before the window in question opens.
    BlockedWindows() { qApp->installEventFilter(this); }
    ~BlockedWindows() override { qApp->removeEventFilter(this); }
    // The block may be recorded for the widget or for its native window, so both are looked up. A
    // widget without a native window gives null, which is never in the set.
    bool Reaches(const QWidget* w) const { return !m_blocked.count(w) && !m_blocked.count(w->windowHandle()); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::WindowBlocked)
            m_blocked.insert(o);
        else if (e->type() == QEvent::WindowUnblocked)
            m_blocked.erase(o);
        // False lets the event go on to its receiver; the class watches and changes nothing.
        return false;
    }

private:
    // The pointers serve as keys and are not followed, so an entry whose object has been deleted
    // does no harm here.
    std::set<const QObject*> m_blocked;
};

} // namespace

// A million circles, stopped from the progress window once a third is done:
// by its button and by Escape.
TEST_F(RepeatedArcDlgTest, AStoppedSearchLeavesTheCaseWithoutCircles)
{
    ASSERT_NO_FATAL_FAILURE(OpenWithRange());
    arn::CArcSetRadius* set = m_app->GetRepeatList()->Sets().GetAt(0);
    // 200 * 100 * 50 = 1,000,000 circles, enough for the search to be still running when the timer
    // below presses. The set belongs to the repeat list, so changing it in place changes the range
    // of the run.
    set->m_nx = 200;
    set->m_ny = 100;
    set->m_nr = 50;
    // Copies of the range's ends, compared after the stop.
    const double x0 = set->m_x0, x1 = set->m_x1, y0 = set->m_y0, y1 = set->m_y1;
    // The second pass starts on the same case, so it also shows that a stopped run doesn't prevent
    // the next.
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "button");
        RunDialog([&](CCalcRepeatedArcDlg& d) {
            // Cleared beforehand, so that a set flag at the end could come from nothing but this
            // run.
            SiteState().bGenbaModified = false;
            BlockedWindows blocked;
            bool pressed = false, reached = false, drawn = false;
            int steps = 0, count = 0;
            QTimer press;
            // The command below doesn't return until the run is over, so the press has to come
            // from inside it: the timer fires while the run handles events to keep its window
            // alive.
            QObject::connect(&press, &QTimer::timeout, [&] {
                for (QWidget* w : QApplication::topLevelWidgets()) {
                    // The progress window is known by its title. Once pressed, later ticks and the
                    // remaining windows are passed over.
                    if (pressed || !w->isVisible() || w->windowTitle() != QString::fromUtf16(u"進捗状況"))
                        continue;
                    auto* bar = w->findChild<QProgressBar*>();
                    // Waits for a third of the bar, 1,000,000 / 3 = 333,333 in whole numbers, so
                    // the search has circles behind it when it is stopped.
                    if (!bar || bar->value() < bar->maximum() / 3)
                        continue;
                    pressed = true;
                    count = bar->maximum();
                    // Every value the bar takes from now on is one more
                    // look of the search at the window.
                    QObject::connect(bar, &QProgressBar::valueChanged, [&] { ++steps; });
                    // Noted before the press, while the progress window is still there to ask.
                    reached = blocked.Reaches(w);
                    const QWidget* main = CWidgetPeer::WidgetOf(m_frame);
                    drawn = d.Widget()->isVisible() && !d.Widget()->isMinimized() && main && main->isVisible()
                        && !main->isMinimized();
                    if (!reached)
                        return; // no user could press it; the run goes on to its end
                    // The two passes differ in this step alone; everything checked afterwards must
                    // be the same for both ways.
                    if (escape) {
                        testsupport::WindowDriver(*CWidgetPeer::WndFor(w)).Key(0, Qt::Key_Escape);
                    } else {
                        for (QPushButton* b : w->findChildren<QPushButton*>())
                            if (b->text() == QString::fromUtf16(u"ｷｬﾝｾﾙ"))
                                b->click();
                    }
                }
            });
            // Started before the command, since nothing after the SendMessage runs until the
            // search has ended.
            press.start(10);
            d.SendMessage(WM_COMMAND, CCalcRepeatedArcDlg::IDC_CALC, 0);
            press.stop();
            // Without a press the run would have ended by itself, and the checks below would say
            // nothing about stopping.
            ASSERT_TRUE(pressed);
            EXPECT_EQ(count, 1000000);
            EXPECT_TRUE(reached) << "the progress window takes no input";
            EXPECT_TRUE(drawn) << "the dialog or the main window is not drawn during the run";
            // The search stopped at its next look at the window.
            EXPECT_LE(steps, 1);
            EXPECT_TRUE(d.IsStopped());
            // No result, no list, the labels still ask for a run, the range
            // is as it was, and the site holds nothing new.
            EXPECT_EQ(d.GetMesh(), nullptr);
            EXPECT_EQ(m_arc->GetResultMesh(), nullptr);
            EXPECT_TRUE(d.GetList().empty());
            EXPECT_FALSE(RepeatedArcDlgShown(d, CCalcRepeatedArcDlg::IDC_LIST));
            EXPECT_TRUE(RepeatedArcDlgShown(d, CCalcRepeatedArcDlg::IDC_HINT1));
            EXPECT_FALSE(RepeatedArcDlgEnabled(d, CCalcRepeatedArcDlg::IDC_REGISTER));
            EXPECT_FALSE(SiteState().bGenbaModified);
            // The run must give the dialog back: enabled and visible, ready for another start.
            EXPECT_TRUE(d.IsWindowEnabled());
            EXPECT_TRUE(d.Widget()->isVisible());
            // Compared exactly, since a stopped search has no reason to move the range even
            // slightly.
            EXPECT_EQ(set->m_x0, x0);
            EXPECT_EQ(set->m_x1, x1);
            EXPECT_EQ(set->m_y0, y0);
            EXPECT_EQ(set->m_y1, y1);
            for (QWidget* w : QApplication::topLevelWidgets())
                EXPECT_FALSE(w->isVisible() && w->windowTitle() == QString::fromUtf16(u"進捗状況"));
        });
    }
}

// The input changed while the list is open (a redraw checks it after any
// edit): the circles the list shows stay until the dialog closes, then go
// as results of another input.
TEST_F(RepeatedArcDlgTest, AnInputCheckWhileTheListIsOpenLeavesItsCircles)
{
    ASSERT_NO_FATAL_FAILURE(OpenWithRange());
    RunDialog([&](CCalcRepeatedArcDlg& d) {
        d.SendMessage(WM_COMMAND, CCalcRepeatedArcDlg::IDC_CALC, 0);
        arn::CRepMesh* mesh = d.GetMesh();
        ASSERT_NE(mesh, nullptr);
        ASSERT_FALSE(d.GetList().empty());
        // The stratum's C is an input of the calculation, so the listed result no longer fits it;
        // the redraw then triggers the check.
        Cl().GetStratumProp(0)->m_c += 1;
        m_frame->RedrawAllViews();
        // The same pointer, not just some mesh: the grid's rows refer to circles of this one.
        EXPECT_EQ(m_arc->GetResultMesh(), mesh);
        // The list's first row still reads its circle.
        CString x;
        x.Format(u"%.3f", mesh->GetAt(d.GetList()[0])->xc);
        EXPECT_EQ(RepeatedArcTestCell(d.ListGrid(), 2, 1), x);
    });
    // With the dialog closed nothing holds the circles any more. The same check now returns 1 and
    // the arc case loses its mesh.
    EXPECT_EQ(m_frame->CheckResultInputs(), 1);
    EXPECT_EQ(m_arc->GetResultMesh(), nullptr);
}

TEST_F(RepeatedArcDlgTest, RegistersTheCircleUnderItsRadius)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(0));
    arn::CArcSetRadius* set = AddCentreRange();
    // Equal ends and a count of 1 in each direction leave a single circle: centre (30, 22), radius
    // 12.5. The name expected below can then be one fixed text.
    set->m_x0 = set->m_x1 = 30;
    set->m_nx = 1;
    set->m_y0 = set->m_y1 = 22;
    set->m_ny = 1;
    set->m_r0 = set->m_r1 = 12.5;
    set->m_nr = 1;
    CString proposed;
    const int before = Cl().GetShapeSize(arn::kSlideFace);
    RunDialog(
        [&](CCalcRepeatedArcDlg& d) {
            d.SendMessage(WM_COMMAND, CCalcRepeatedArcDlg::IDC_CALC, 0);
            ASSERT_EQ(d.GetList().size(), 1u);
            // Opens the name dialog, which the second function below answers while this call
            // waits.
            d.SendMessage(WM_COMMAND, CCalcRepeatedArcDlg::IDC_REGISTER, 0);
        },
        [&](CDialog& nested) {
            if (nested.GetTemplateId() == arn::CSlideNameDlg::IDD) {
                // The proposed name is read before OK, since the dialog is gone afterwards.
                nested.GetDlgItemText(arn::CSlideNameDlg::IDC_NAME, proposed);
                nested.SendMessage(WM_COMMAND, IDOK, 0);
                return;
            }
            nested.EndDialog(IDCANCEL);
        });
    // The proposal is "R" and the radius with three decimals, so 12.5 gives R12.500.
    EXPECT_EQ(proposed, CString(u"R12.500"));
    ASSERT_EQ(Cl().GetShapeSize(arn::kSlideFace), before + 1);
    // The index equal to the old count is the shape added last.
    EXPECT_EQ(Cl().GetShape(arn::kSlideFace, before)->GetName(), CString(u"R12.500"));
}

TEST_F(RepeatedArcDlgTest, EveryDragSuspendsTheListOnce)
{
    ASSERT_NO_FATAL_FAILURE(OpenWithRange());
    RunDialog([&](CCalcRepeatedArcDlg& d) {
        CRect opening;
        // Taken before the run, as the opening size is what the smallest size is measured against
        // at the end.
        d.GetWindowRect(&opening);
        d.SendMessage(WM_COMMAND, CCalcRepeatedArcDlg::IDC_CALC, 0);
        CRect window;
        d.GetWindowRect(&window);
        // The second drag shows that the first one ended properly: a suspension left over, or not
        // started again, would fail here.
        for (int drag = 0; drag < 2; ++drag) {
            const int repaints = d.ListGrid().GetRepaintCount();
            for (int step = 1; step <= 3; ++step) {
                // Each step is measured from the same starting window, so the width grows by 20,
                // 40 and 60 and the height by 10, 20 and 30, like the messages of one continuous
                // drag.
                CRect r(window.left, window.top, window.right + 20 * step, window.bottom + 10 * step);
                // Drawing is off from the first sizing message and must stay off through the next
                // ones, not be switched back between steps.
                d.SendMessage(WM_SIZING, WMSZ_BOTTOMRIGHT, reinterpret_cast<LPARAM>(&r));
                EXPECT_FALSE(d.ListGrid().GetReDraw());
            }
            // Losing the mouse capture ends the drag: the list draws again and catches up with at
            // least one repaint.
            d.SendMessage(WM_CAPTURECHANGED, 0, 0);
            EXPECT_TRUE(d.ListGrid().GetReDraw());
            EXPECT_GT(d.ListGrid().GetRepaintCount(), repaints);
        }
        MINMAXINFO info;
        d.SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
        // Not smaller than it opened (the frame may add a few pixels).
        EXPECT_GT(info.ptMinTrackSize.x, opening.Width() * 9 / 10);
        EXPECT_LE(info.ptMinTrackSize.x, opening.Width());
        EXPECT_EQ(info.ptMaxTrackSize.x, 1999);
    });
}

TEST_F(RepeatedArcDlgTest, CrackRunStopsOnItsCrackMessages)
{
    ASSERT_NO_FATAL_FAILURE(OpenWithRange());
    // Unlike the repeated-arc dialog, this one is modeless: the command returns while it is open,
    // so the test drives it directly and needs no RunDialog.
    m_view->SendMessage(WM_COMMAND, CARNwinView::ID_ARC_CRACK, 0);
    CCalcWeakSoilDlg* dlg = m_view->GetCrackDlg();
    ASSERT_NE(dlg, nullptr);
    // It uses the control ids of the repeated-arc dialog but has no graph button.
    EXPECT_EQ(dlg->GetDlgItem(CCalcRepeatedArcDlg::IDC_GRAPH), nullptr);
    struct Case
    {
        int type;
        double depth;
        int points;
        const char16_t* message;
    };
    const Case cases[] = {
        {1, 0.0, 0, u"亀裂深さは 0.0m にできません。"},
        {1, -9e32, 0, u"亀裂深さが設定されていません。"},
        {0, -9e32, 1, u"亀裂深さラインが設定されていません。"},
    };
    for (const Case& c : cases) {
        // The crack is written straight into the arc case while the dialog is open, so the run has
        // to read it there each time it starts.
        m_arc->m_nWeakType = c.type;
        m_arc->m_weakDepth = c.depth;
        m_arc->m_weakLine.assign(size_t(c.points), arn::CDPoint(20, 20));
        // Emptied for each case, so the last text can't be a message of the case before.
        m_boxes.Clear();
        dlg->SendMessage(WM_COMMAND, CCalcRepeatedArcDlg::IDC_CALC, 0);
        EXPECT_EQ(m_boxes.LastText(), CString(c.message));
        EXPECT_EQ(m_arc->GetResultMesh(), nullptr);
    }
    // A depth runs, with the crack; the plain crack setting stays off.
    m_arc->m_nWeakType = arn::CArcCase::kWeakDepth;
    m_arc->m_weakDepth = 2;
    m_boxes.Clear();
    dlg->SendMessage(WM_COMMAND, CCalcRepeatedArcDlg::IDC_CALC, 0);
    EXPECT_NE(m_arc->GetResultMesh(), nullptr);
    // The crack of this dialog is a setting of its own and must not switch on the one in the
    // strength key.
    EXPECT_EQ(m_arc->GetStrengthKey().m_nCrack, 0);
    QCoreApplication::processEvents();
    GrabDialog(*dlg, QStringLiteral("crack-list.png"));
    // A cancelled crack-line dialog leaves text and result; an accepted
    // edit clears the result after the crack-line dialog's question.
    CString crackText;
    dlg->GetDlgItemText(CCalcRepeatedArcDlg::IDC_CRACK_TEXT, crackText);
    dlg->SendMessage(WM_COMMAND, CCalcRepeatedArcDlg::IDC_CRACK, 0);
    // The crack-line dialog is modeless too, so it is still open after the command and can be
    // asked for.
    ASSERT_TRUE(dlg->IsCrackLineOpen());
    dlg->GetCrackLineDlg()->SendMessage(WM_COMMAND, IDCANCEL, 0);
    EXPECT_FALSE(dlg->IsCrackLineOpen());
    EXPECT_NE(dlg->GetMesh(), nullptr);
    CString after;
    dlg->GetDlgItemText(CCalcRepeatedArcDlg::IDC_CRACK_TEXT, after);
    // Cancelling must change nothing that depends on the crack: neither the result nor this text.
    EXPECT_EQ(after, crackText);
    dlg->SendMessage(WM_COMMAND, CCalcRepeatedArcDlg::IDC_CRACK, 0);
    ASSERT_TRUE(dlg->IsCrackLineOpen());
    dlg->GetCrackLineDlg()->SetDlgItemText(arn::CRepeatWeakStratumDlg::IDC_DEPTH, CString(u"3"));
    m_boxes.Clear();
    m_boxes.QueueAnswer(IDYES);
    dlg->GetCrackLineDlg()->SendMessage(WM_COMMAND, IDOK, 0);
    // One question and no more: the outer dialog must not ask again about clearing the same
    // result.
    EXPECT_EQ(m_boxes.Count(), 1);
    EXPECT_EQ(m_arc->m_weakDepth, 3);
    EXPECT_EQ(dlg->GetMesh(), nullptr);
    EXPECT_TRUE(RepeatedArcDlgShown(*dlg, CCalcRepeatedArcDlg::IDC_HINT1));
    dlg->GetDlgItemText(CCalcRepeatedArcDlg::IDC_CRACK_TEXT, after);
    EXPECT_EQ(after, CString(u"( 地表からの深さ 3.000 m )"));
    dlg->SendMessage(WM_COMMAND, CCalcRepeatedArcDlg::IDC_CALC, 0);
    ASSERT_NE(dlg->GetMesh(), nullptr);
    // Copied as a number, since the dialog and its list are closed before the comparison.
    const size_t listed = dlg->GetList().size();
    dlg->SendMessage(WM_COMMAND, IDCANCEL, 0);
    // Work that the closing dialog has posted is done first, so the view is asked when the close
    // is complete.
    DispatchPostedMessages();
    EXPECT_EQ(m_view->GetCrackDlg(), nullptr);
    // Opened again, it lists the kept result without a run.
    m_view->SendMessage(WM_COMMAND, CARNwinView::ID_ARC_CRACK, 0);
    // The old pointer belongs to the closed dialog, so it has to be fetched again.
    dlg = m_view->GetCrackDlg();
    ASSERT_NE(dlg, nullptr);
    EXPECT_NE(dlg->GetMesh(), nullptr);
    EXPECT_EQ(dlg->GetList().size(), listed);
    // The rows are there without a calculation command: opening fills the grid from the mesh the
    // arc case has kept.
    EXPECT_EQ(dlg->ListGrid().GetMaxRows(), long(listed));
    dlg->SendMessage(WM_COMMAND, IDCANCEL, 0);
    DispatchPostedMessages();
}

TEST_F(RepeatedArcDlgTest, BackCalculationVisitsTheStrataInOrder)
{
    ASSERT_NO_FATAL_FAILURE(OpenWithRange());
    const auto* terrain = static_cast<const arn::CSpTopograph*>(m_case->GetActiveShape(0, Cl()));
    const COwnArray<arn::CSpStratum>* strata = terrain->GetPolyArray();
    ASSERT_GE(strata->GetSize(), 2);
    // These point into the condition list, so a change of m_c through them is a change of the
    // input that the check reads.
    arn::CStratumProp* first = Cl().GetStratumProp(strata->GetAt(0)->GetPropIndex());
    arn::CStratumProp* second = Cl().GetStratumProp(strata->GetAt(1)->GetPropIndex());
    // If both strata used the same properties, blanking one would blank the other and the cases
    // would prove nothing.
    ASSERT_NE(first, second);
    m_arc->GetKey().m_assumedFs = 1.0;
    struct Case
    {
        int marked; // the stratum marked for back-calculation
        int blank; // the stratum without C and φ
        bool blankNotPassed;
        const char16_t* message;
    };
    const Case cases[] = {
        // The visit stops at the blank first stratum before the marked one.
        {1, 0, false, u"逆算する層 が設定されていません。[不明層の設定] にて確認してください。"},
        {0, 1, false, u"逆算する層 以外で C、φが設定されていない層があります。[不明層の設定] にて確認してください。"},
        // A stratum no circle passes needs no strength.
        {0, 1, true, u""},
    };
    for (const Case& c : cases) {
        // The properties are shared by all cases, so C is saved here and put back after the check.
        const double c0 = first->m_c, c1 = second->m_c;
        // Every stratum gets both settings anew in each case, so no mark is left from the one
        // before. The second case marks stratum 0 and blanks stratum 1; the third differs just in
        // flagging stratum 1 as not passed, which makes the blank acceptable.
        for (int j = 0; j < strata->GetSize(); ++j) {
            m_arc->SetGyaku(j, j == c.marked ? 1 : 0);
            m_arc->SetActive(2, j, j == c.blank && c.blankNotPassed);
        }
        (c.blank == 0 ? first : second)->m_c = -9e32;
        m_boxes.Clear();
        // An empty message is the case that must pass: its first character is then the terminating
        // zero, and the check is expected to return true.
        EXPECT_EQ(CheckRepeatedArcReverse(&Cl(), m_case, m_arc), *c.message == 0) << c.marked << c.blank;
        EXPECT_EQ(m_boxes.LastText(), CString(c.message));
        first->m_c = c0;
        second->m_c = c1;
    }
}

TEST_F(RepeatedArcDlgTest, ADesignatedStrengthWithoutItsCBecomesTheStrata)
{
    ASSERT_NO_FATAL_FAILURE(OpenWithRange());
    // Type 4 needs a designated C and φ; here the φ of 30 is given and C is left unset.
    m_arc->SetStrengthType(4);
    Cl().SetDesignatedCF(1, -9e32, 30);
    // The message comes while the dialog opens, so the boxes are emptied before it and not inside
    // the function.
    m_boxes.Clear();
    CString text;
    RunDialog([&](CCalcRepeatedArcDlg& d) { text = RepeatedArcDlgText(d, CCalcRepeatedArcDlg::IDC_STRENGTH_TEXT); });
    EXPECT_EQ(m_boxes.LastText(), CString(u"すべり面強度設定を「地層値」にしました。"));
    // The change is made in the arc case itself, so it outlasts the dialog, and the summary read
    // inside already names the new type.
    EXPECT_EQ(m_arc->GetStrengthType(), 2);
    EXPECT_EQ(text, CString(u"地層値"));
}

// The states the circles are computed in are set with the formula, with the
// case's Kh and planned safety factors; the list, its summary and the print
// items show the states computed and no others.
TEST_F(RepeatedArcDlgTest, TheFormulaChoiceSetsTheStatesComputedWithKhAndPlannedFactors)
{
    ASSERT_NO_FATAL_FAILURE(OpenWithRange());
    // The case's own mode does not decide: the key's normal state does.
    m_case->SetQuake(2);
    m_case->m_Kh = 0.0;
    // Planned safety factors in the order normal, seismic.
    m_case->m_PFs = {1.2, 1.0};
    // Reads the two seismic fields of the print dialog, which is opened once with the normal state
    // alone and once with both.
    const auto printedSeismic = [](CDialog& nested, CString& fs, CString& pr) {
        nested.GetDlgItemText(CCalcRepeatPrint::IDC_FS_QUAKE, fs);
        nested.GetDlgItemText(CCalcRepeatPrint::IDC_PR_QUAKE, pr);
    };
    // The first pair is expected to end up empty, so it starts as "?" to tell "read and empty"
    // from "not read". The second pair is expected to be filled and can start empty.
    CString normalOnlyFs = u"?", normalOnlyPr = u"?", seismicFs, seismicPr, normalFs;
    bool confirmed = false;
    RunDialog(
        [&](CCalcRepeatedArcDlg& d) {
            // The case was set to another mode above; the text names the normal state, because the
            // arc's key decides.
            EXPECT_EQ(RepeatedArcDlgText(d, CCalcRepeatedArcDlg::IDC_QUAKE_TEXT), CString(u"常時　計画安全率 1.200"));
            d.SendMessage(WM_COMMAND, CCalcRepeatedArcDlg::IDC_CALC, 0);
            ASSERT_NE(d.GetMesh(), nullptr);
            ASSERT_FALSE(d.GetList().empty());
            EXPECT_TRUE(d.ListGrid().IsColHidden(12));
            // Hiding the columns isn't enough: the circles themselves must have no valid seismic
            // Fs.
            for (int index : d.GetList())
                EXPECT_FALSE(arn::isvalids(d.GetMesh()->GetAt(index)->fs[1])) << "a seismic state was computed";
            d.SendMessage(WM_COMMAND, CCalcRepeatedArcDlg::IDC_PRINT_ITEMS, 0);

            // Normal and seismic with Kh 0.15 and a seismic p.Fs of 1.1.
            m_boxes.Clear();
            m_boxes.QueueAnswer(IDYES);
            d.SendMessage(WM_COMMAND, CCalcRepeatedArcDlg::IDC_FORMULA, 0);
            confirmed
                = m_boxes.LastText() == CString(u"設定を有効にすると、古い計算結果を消去します。\nよろしいですか？");
            EXPECT_EQ(d.GetMesh(), nullptr);
            // State 1 is normal and seismic together. The choice goes into the key and into the
            // site's case, so that the two agree from here on.
            EXPECT_EQ(m_arc->GetKey().GetQuake(), 1);
            EXPECT_EQ(m_case->m_Kh, 0.15) << "the site's case keeps its coefficient";
            EXPECT_EQ(m_case->GetQuake(), 1) << "the site's case keeps the states";
            EXPECT_EQ(m_case->m_PFs[1], 1.1);
            // With both states the text adds Kh and lists one planned factor for each, while the
            // normal text above had a single factor.
            EXPECT_EQ(RepeatedArcDlgText(d, CCalcRepeatedArcDlg::IDC_QUAKE_TEXT),
                CString(u"常時 + 地震時　Kh = 0.150　計画安全率 常時 1.200 / 地震時 1.100"));
            d.SendMessage(WM_COMMAND, CCalcRepeatedArcDlg::IDC_CALC, 0);
            ASSERT_NE(d.GetMesh(), nullptr);
            EXPECT_FALSE(d.ListGrid().IsColHidden(12));
            const std::vector<int>& list = d.GetList();
            ASSERT_FALSE(list.empty());
            for (size_t i = 0; i < list.size(); ++i) {
                const arn::CRepMeshPoint& p = *d.GetMesh()->GetAt(list[i]);
                // The seismic force drives every circle harder.
                EXPECT_LT(p.fs[1], p.fs[0]) << i;
                EXPECT_TRUE(arn::isvalids(p.pr[1])) << i;
                EXPECT_EQ(RepeatedArcTestCell(d.ListGrid(), 12, long(i) + 1), CRepeatedArcTable::FsCell(p.fs[1]));
            }
            GrabDialog(d, QStringLiteral("repeated-arc-both-states.png"));
            // Gives the print items an active circle, the first row, before they are asked for.
            d.ListGrid().UserMoveTo(1, 1);
            d.SendMessage(WM_COMMAND, CCalcRepeatedArcDlg::IDC_PRINT_ITEMS, 0);
        },
        [&](CDialog& nested) {
            if (nested.GetTemplateId() == arn::CCalcSelectRepeatDlg::IDD) {
                testsupport::WindowDriver w(nested);
                // CheckDlgButton sets a button without reporting a click. The old choice is
                // therefore cleared by hand, and the command is sent afterwards so that the dialog
                // reacts and enables its Kh field.
                nested.CheckDlgButton(arn::CCalcSelectRepeatDlg::IDC_QUAKE_NORMAL, BST_UNCHECKED);
                nested.CheckDlgButton(arn::CCalcSelectRepeatDlg::IDC_QUAKE_BOTH, BST_CHECKED);
                nested.SendMessage(WM_COMMAND, arn::CCalcSelectRepeatDlg::IDC_QUAKE_BOTH, 0);
                EXPECT_TRUE(nested.GetDlgItem(arn::CCalcSelectRepeatDlg::IDC_KH)->IsWindowEnabled());
                nested.SetDlgItemText(arn::CCalcSelectRepeatDlg::IDC_KH, CString(u"0.15"));
                nested.SetDlgItemText(arn::CCalcSelectRepeatDlg::IDC_PFS_Q, CString(u"1.1"));
                GrabDialog(nested, QStringLiteral("repeated-arc-formula.png"));
                nested.SendMessage(WM_COMMAND, IDOK, 0);
                return;
            }
            if (nested.GetTemplateId() == CCalcRepeatPrint::IDD) {
                // The marker is still there on the first opening alone, which tells the
                // normal-only print dialog from the one after the second run.
                if (normalOnlyFs == CString(u"?")) {
                    printedSeismic(nested, normalOnlyFs, normalOnlyPr);
                } else {
                    printedSeismic(nested, seismicFs, seismicPr);
                    nested.GetDlgItemText(CCalcRepeatPrint::IDC_FS, normalFs);
                }
            }
            nested.EndDialog(IDCANCEL);
        });
    EXPECT_TRUE(confirmed) << "the changed setting asked before the result went";
    EXPECT_EQ(normalOnlyFs, CString()) << "a seismic Fs without a seismic state";
    EXPECT_EQ(normalOnlyPr, CString()) << "a seismic Pr without a seismic state";
    EXPECT_NE(seismicFs, CString());
    EXPECT_NE(seismicPr, CString());
    // Guards against the normal Fs being repeated in the seismic field; both texts were read from
    // the same opening.
    EXPECT_NE(seismicFs, normalFs);
}

// A seismic state needs its coefficient: the choice says so and stays open.
TEST_F(RepeatedArcDlgTest, ASeismicStateWithoutKhIsRefused)
{
    ASSERT_NO_FATAL_FAILURE(OpenWithRange());
    // Starts at a value that no state has, so the 0 expected at the end must have been read in the
    // dialog.
    int quake = -1;
    RunDialog(
        [&](CCalcRepeatedArcDlg& d) {
            m_boxes.Clear();
            d.SendMessage(WM_COMMAND, CCalcRepeatedArcDlg::IDC_FORMULA, 0);
            quake = m_arc->GetKey().GetQuake();
        },
        [&](CDialog& nested) {
            if (nested.GetTemplateId() == arn::CCalcSelectRepeatDlg::IDD) {
                nested.CheckDlgButton(arn::CCalcSelectRepeatDlg::IDC_QUAKE_NORMAL, BST_UNCHECKED);
                nested.CheckDlgButton(arn::CCalcSelectRepeatDlg::IDC_QUAKE_SEISMIC, BST_CHECKED);
                // An empty text takes away any coefficient the dialog may have filled in from the
                // case.
                nested.SetDlgItemText(arn::CCalcSelectRepeatDlg::IDC_KH, CString());
                nested.SendMessage(WM_COMMAND, IDOK, 0);
                // A result of -1 means the dialog hasn't been ended, so OK was refused. The
                // EndDialog below then closes it as a cancel.
                EXPECT_EQ(nested.GetModalResult(), -1) << "closed without its Kh";
            }
            nested.EndDialog(IDCANCEL);
        });
    EXPECT_EQ(m_boxes.LastText(), CString(u"水平震度係数の値が不正です"));
    // The seismic choice must not reach the key when it was refused and then cancelled: the normal
    // state, 0, stays.
    EXPECT_EQ(quake, 0);
}
