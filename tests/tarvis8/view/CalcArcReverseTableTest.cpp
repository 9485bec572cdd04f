// The list of the back-calculation over repeated arcs apart from its
// window: the strength adopted over a small set of circles (by hand), the
// red cells of the circle of least reference Fs, blank values, the texts of
// the conditions and of the detail grid.
#include "dialogs/calc/CalcArcReverseInfoDlg.h"
#include "dialogs/calc/CalcArcReverseTable.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arninput/Helpers.h"

#include <QStringList>

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

namespace {

// Three circles at the assumed Fs 1.2: A (C0 20, tanφ0 0.5, required
// resistance 100, sliding force 200), B (10, 0.4, 50, 100) and C, which
// the back-calculation could not solve.
std::unique_ptr<arn::CArcCase> ArcReverseTableFixture()
{
    auto arc = std::make_unique<arn::CArcCase>();
    auto mesh = std::make_unique<arn::CRepMesh>();
    mesh->m_points.resize(3);
    // -9e32 stands for a blank: isvalids rejects it, and the tests below expect empty cells or
    // dashes in its place.
    const double c0[3] = {20, 10, -9e32}, t0[3] = {0.5, 0.4, -9e32}, req[3] = {100, 50, -9e32};
    // Required resistance over sliding force is 0.5 for both A and B (100/200, 50/100), the S/T of
    // the hand calculations below. C keeps a valid 80 here although its solved values are blank.
    const double t[3] = {200, 100, 80};
    for (int i = 0; i < 3; ++i) {
        arn::CRepMeshPoint& p = mesh->m_points[size_t(i)];
        p.xc = 1 + i;
        p.yc = 2;
        p.r = 3;
        p.fs[0] = 1.5;
        p.T[0] = t[i];
        p.c0 = c0[i];
        p.tanPhi0 = t0[i];
        // The guard keeps a blank blank: atan of -9e32 would come out as about -90°, which looks
        // like a real angle.
        p.phi0 = arn::isvalids(t0[i]) ? std::atan(t0[i]) * 180 / M_PI : -9e32;
        p.reqS = req[i];
        p.disp = i == 0 ? 1 : 0;
    }
    // The case takes the mesh over, so the point references the tests fetch from it hold only
    // while the case lives.
    arc->SetResultMesh(std::move(mesh));
    arc->GetKey().m_bGyaku = 1;
    // This is the Fs0 of the formulas below, so the circle that sets the adopted strength must
    // come back to exactly 1.2.
    arc->GetKey().m_assumedFs = 1.2;
    return arc;
}

} // namespace

TEST(CalcArcReverseTableTest, SolvedForCAdoptsTheLargestNeedAndReddensItsCAndFs)
{
    auto arc = ArcReverseTableFixture();
    // With 1 the given value is φ and C is solved; with 0, as in the next test, C is given and φ
    // is solved.
    arc->m_nCFaiSolve = 1;
    arc->m_cfaiGiven = 10; // φ, tan 10° = 0.176327
    // This writes the solved strength and reference Fs into the mesh's points and the adopted pair
    // into the case, so it has to run before either is read or a row is made.
    arc->CalcCFai();
    const arn::CRepMeshPoint& a = *arc->GetResultMesh()->GetAt(0);
    const arn::CRepMeshPoint& b = *arc->GetResultMesh()->GetAt(1);
    // C = C0 (1 − tanφ / tanφ0): A 20 × 0.647346 = 12.9469, B 10 × 0.559182.
    EXPECT_NEAR(a.c, 12.9469, 1e-4);
    // B needs less because its tanφ0 is smaller: 1 − 0.176327/0.4 = 0.559182, against 1 −
    // 0.176327/0.5 = 0.647346 for A.
    EXPECT_NEAR(b.c, 5.59182, 1e-4);
    EXPECT_NEAR(arc->m_adoptC, 12.9469, 1e-4);
    EXPECT_DOUBLE_EQ(arc->m_adoptPhi, 10);
    // Fs = Fs0 + S/T (C/C0 + tanφ/tanφ0 − 1): A 1.2, B 1.2 + 0.5 × 0.735510.
    EXPECT_NEAR(a.refFs, 1.2, 1e-9);
    EXPECT_NEAR(b.refFs, 1.567755, 1e-5);
    // The unsolved circle must stay out of the minimum: a blank of -9e32 would be less than any
    // real Fs.
    EXPECT_NEAR(arc->m_minRefFs, 1.2, 1e-9);

    const CCalcArcReverseRow rowA = CCalcArcReverseTable::MakeRow(a, *arc);
    const CCalcArcReverseRow rowB = CCalcArcReverseTable::MakeRow(b, *arc);
    for (int col = 1; col <= 11; ++col) {
        // Column 9 is the solved C and column 11 the reference Fs; the given φ in column 10 stays
        // black even on the minimum circle.
        const bool red = col == 9 || col == 11;
        EXPECT_EQ(rowA.fore[size_t(col)], red ? CCalcArcReverseTable::kRed : CCalcArcReverseTable::kBlack) << col;
        EXPECT_EQ(rowB.fore[size_t(col)], CCalcArcReverseTable::kBlack) << col;
    }
    // The row carries the display flag as 1 or 0, while the clipboard text writes ○ or nothing for
    // it.
    EXPECT_EQ(rowA.text[1], CString(u"1"));
    EXPECT_EQ(rowB.text[1], CString(u"0"));
    EXPECT_EQ(rowA.text[2], CString(u"1.000"));
}

TEST(CalcArcReverseTableTest, SolvedForPhiReddensItsPhiAndFs)
{
    auto arc = ArcReverseTableFixture();
    arc->m_nCFaiSolve = 0;
    arc->m_cfaiGiven = 5; // C
    arc->CalcCFai();
    const arn::CRepMeshPoint& a = *arc->GetResultMesh()->GetAt(0);
    const arn::CRepMeshPoint& b = *arc->GetResultMesh()->GetAt(1);
    // tanφ = tanφ0 (1 − C / C0): A 0.375 (20.556°), B 0.2 (11.310°).
    EXPECT_NEAR(arc->m_adoptPhi, 20.5560, 1e-4);
    // The larger need wins again: A's 0.5 × (1 − 5/20) = 0.375 beats B's 0.4 × (1 − 5/10) = 0.2.
    EXPECT_NEAR(arc->m_adoptTanPhi, 0.375, 1e-9);
    // A circle keeps the φ it needs itself; only its reference Fs is worked out with the adopted
    // one.
    EXPECT_NEAR(b.phi, 11.3099, 1e-4);
    // B: 1.2 + 0.5 (5/10 + 0.375/0.4 − 1) = 1.41875.
    EXPECT_NEAR(b.refFs, 1.41875, 1e-9);
    const CCalcArcReverseRow rowA = CCalcArcReverseTable::MakeRow(a, *arc);
    for (int col = 1; col <= 11; ++col)
        EXPECT_EQ(
            rowA.fore[size_t(col)], col == 10 || col == 11 ? CCalcArcReverseTable::kRed : CCalcArcReverseTable::kBlack)
            << col;
}

TEST(CalcArcReverseTableTest, BlankValuesAreEmptyCellsAndClipboardFields)
{
    auto arc = ArcReverseTableFixture();
    arc->m_cfaiGiven = 10;
    arc->CalcCFai();
    const arn::CRepMeshPoint& c = *arc->GetResultMesh()->GetAt(2);
    const CCalcArcReverseRow row = CCalcArcReverseTable::MakeRow(c, *arc);
    for (int col = 6; col <= 11; ++col)
        EXPECT_TRUE(row.text[size_t(col)].IsEmpty()) << col;
    // The numbers are mesh indices in list order, so circle C (index 2) comes first and is
    // numbered 1 by its place in the list, not by its index.
    const CString tf = CCalcArcReverseTable::ClipboardText(*arc->GetResultMesh(), {2, 0}, false);
    const QStringList lines = tf.ToQString().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 4); // header, two circles, the end
    EXPECT_TRUE(lines[0].startsWith(
        QStringLiteral("No. \t 表示 \t 中心X \t 中心Y \t 半径 \t 最大深度(m) \t φ=0時 C(tf/m2) \t")));
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" 内部摩擦角φ(°) \t 登録C,φによる参考Fs ")));
    // Row 1 is circle C: not shown, its depth and all it could not solve empty.
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("1\t\t")));
    // Seven tabs in a row close the line because the depth and columns 6 to 11 are all empty.
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("\t\t\t\t\t\t\t")));
    // Eleven tabs part twelve fields: the row number and the eleven columns. Blanks keep their
    // tabs, so later fields stay under their headers.
    EXPECT_EQ(lines[1].count(QLatin1Char('\t')), 11);
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("2\t○\t")));
    EXPECT_TRUE(lines[3].isEmpty());
    // An empty list still yields the header line, which is enough to check the SI units.
    const CString si = CCalcArcReverseTable::ClipboardText(*arc->GetResultMesh(), {}, true);
    EXPECT_TRUE(si.ToQString().contains(QStringLiteral(" φ=0時 C(kN/m2) \t")));
    EXPECT_TRUE(si.ToQString().contains(QStringLiteral(" 粘着力C(kN/m2) \t")));
}

TEST(CalcArcReverseTableTest, HeadersSortKeysTextsAndStates)
{
    std::vector<int> keys;
    for (int col = 1; col <= 11; ++col)
        keys.push_back(CCalcArcReverseTable::SortKey(col));
    // Keys follow the columns only up to column 4 (key 3); after that they skip, as with column 5
    // to key 6 and column 11 to key 15, so a column number can't serve as a key.
    EXPECT_EQ(keys, (std::vector<int> {0, 1, 2, 3, 6, 9, 10, 11, 12, 13, 15}));
    EXPECT_EQ(CCalcArcReverseTable::Header(6, true), CString(u"φ=0 時\nC(kN/m2)"));
    EXPECT_EQ(CCalcArcReverseTable::Header(9, false), CString(u"粘着力\nC(tf/m2)"));
    EXPECT_EQ(CCalcArcReverseTable::Header(11, true), CString(u"登録C,φ\nによる\n参考Fs"));

    arn::CRepeateKey key;
    key.m_nQuake = 1;
    EXPECT_EQ(CCalcArcReverseTable::ModeText(key), CString(u"計算モード ： 地震時"));
    key.m_nQuake = 0;
    EXPECT_EQ(CCalcArcReverseTable::ModeText(key), CString(u"計算モード ： 常時"));
    // Type -1 leaves the choice to the second argument, here 2 for the modified Fellenius method;
    // type 0 below gives plain Fellenius despite the same 2.
    key.m_nCalcType = -1;
    EXPECT_EQ(CCalcArcReverseTable::FormulaText(key, 2), CString(u"間隙水圧考慮-修正Fellenius法"));
    key.m_nCalcType = 0;
    key.m_bPorePressure = 0;
    EXPECT_EQ(CCalcArcReverseTable::FormulaText(key, 2), CString(u"間隙水圧無視-Fellenius法"));
    // For type 7 pore pressure changes the wording inside the brackets instead of the prefix used
    // by the Fellenius texts.
    key.m_nCalcType = 7;
    EXPECT_EQ(CCalcArcReverseTable::FormulaText(key, 2), CString(u"チェボタリオフ法(港湾式)"));
    key.m_bPorePressure = 1;
    EXPECT_EQ(CCalcArcReverseTable::FormulaText(key, 2), CString(u"チェボタリオフ法(港湾式に間隙水圧を考慮した式)"));

    // The filters, then the listed and the unfiltered count.
    auto arc = ArcReverseTableFixture();
    arc->GetKey().m_bNoOverhang = 1;
    arc->GetResultMesh()->GetAt(1)->overhang = 1;
    std::vector<int> list;
    // SerialResult gathers the indices that pass the key's filters: B is marked as overhanging, so
    // two of three circles remain.
    arc->SerialResult(list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(CCalcArcReverseTable::FilterText(*arc, true, 2), CString(u"ｵｰﾊﾞｰﾊﾝｸﾞ除外\n表示件数 2 / 全データ件数 3"));
    // Without a result the count line is dropped, but the line break after the filter names stays.
    EXPECT_EQ(CCalcArcReverseTable::FilterText(*arc, false, 0), CString(u"ｵｰﾊﾞｰﾊﾝｸﾞ除外\n"));

    const CCalcArcReverseState none = CCalcArcReverseTable::State(false, 0);
    // A result whose filter leaves no circle still shows the list and display row; only the row
    // buttons go off, as they need a row to act on.
    const CCalcArcReverseState empty = CCalcArcReverseTable::State(true, 0);
    const CCalcArcReverseState rows = CCalcArcReverseTable::State(true, 4);
    EXPECT_FALSE(none.showList || none.showDisplayRow || none.enableRowButtons);
    EXPECT_TRUE(empty.showList && empty.showDisplayRow);
    EXPECT_FALSE(empty.enableRowButtons);
    EXPECT_TRUE(rows.enableRowButtons);
}

TEST(CalcArcReverseInfoTest, TotalsNeedAValidReferenceFsAndUnitsFollowTheSystem)
{
    CCalcArcReverseInfoDlg::Values v {};
    v.fill(3.5);
    v[2] = -9e32; // no reference Fs
    v[12] = -9e32;
    for (int row = 1; row <= 14; ++row) {
        // Rows 6 to 11 hold a valid 3.5 yet are dashed because v[2] is blank; rows 2 and 12 are
        // dashed for their own blanks.
        const bool dashed = (row >= 6 && row <= 11) || row == 2 || row == 12;
        EXPECT_EQ(CCalcArcReverseInfoDlg::ValueText(row, v) == CString(u"---"), dashed) << row;
    }
    // Restoring the reference Fs alone brings rows 6 to 11 back, which shows that they depend on
    // it.
    v[2] = 1.2;
    for (int row = 6; row <= 11; ++row)
        EXPECT_NE(CCalcArcReverseInfoDlg::ValueText(row, v), CString(u"---")) << row;
    for (int row = 1; row <= 14; ++row) {
        const CString si = CCalcArcReverseInfoDlg::Unit(row, true);
        const CString tf = CCalcArcReverseInfoDlg::Unit(row, false);
        if (row == 3 || row == 12) {
            EXPECT_EQ(si, CString(u"kN/m2"));
            EXPECT_EQ(tf, CString(u"tf/m2"));
        } else if (row >= 8 && row <= 11) {
            EXPECT_EQ(si, CString(u"kN/m"));
            EXPECT_EQ(tf, CString(u"tf/m"));
        } else {
            EXPECT_EQ(si, tf) << row;
        }
    }
    // Here 2 is the earthquake case and 1 the normal one, whereas m_nQuake uses 1 and 0 for the
    // same two.
    EXPECT_EQ(CCalcArcReverseInfoDlg::ValueHeader(2), CString(u"地震時"));
    EXPECT_EQ(CCalcArcReverseInfoDlg::ValueHeader(1), CString(u"常時"));
}
