// The gravel-drain reference values: the readings of the fixed tables, and
// the four dialogs as the user clicks and types in them.
#include "../results/ResultFixture.h"
#include "common/WindowDriver.h"
#include "countermeasure/gd/PrmMesGd.h"
#include "dialogs/reference/RefDlgSupport.h"
#include "dialogs/reference/RefGdSpecDrainDlg.h"
#include "dialogs/reference/RefGdSpecGroundDlg.h"
#include "dialogs/reference/RefGdSpecTimeDlg.h"
#include "dialogs/reference/RefGdSpecValues.h"
#include "geometry/CommonFunc.h"
#include "stage/SpreadHelpers.h"
#include "stage/UiFunc.h"

#include <QWidget>

#include <cmath>

using resultfixture::ResultProject;
using V = CRefGdSpecValues;

namespace {

// The mark for "no value". It is handed through and not calculated with, so exact comparison is
// right for it even though it is a double.
constexpr double B = BLANK_DOUBLE;

// The dialogs take over typed text when the edit loses the focus, so after Retype a test has to
// move the focus away before it reads a result.
class GdSpecDlgTest : public ResultProject
{
protected:
    static CString Text(CDialog& d, int id)
    {
        CString text;
        d.GetDlgItemText(id, text);
        return text;
    }
    // Types the text over what the edit holds.
    static void Retype(CDialog& d, int id, const QString& text)
    {
        // The edit is emptied first because typing would otherwise add to the text it already
        // holds.
        d.SetDlgItemText(id, CString());
        testsupport::WindowDriver(d).Type(id, text);
    }
};

} // namespace

TEST(GdSpecValues, TableCellsReadAsTheirLeadingNumber)
{
    // Reading stops where the number ends, so a range gives its lower bound: "400～500" is 400. A
    // cell with a dash or a range mark but no digit is blank, not 0 and not a negative number.
    const struct
    {
        const char16_t* text;
        double value;
    } cases[] = {{u"400～500", 400}, {u"2~3", 2}, {u"0.0005", 0.0005}, {u" 12 ", 12}, {u"", B}, {u"－", B},
        {u"-   ", B}, {u"～", B}};
    for (const auto& c : cases)
        EXPECT_EQ(RefLeadingNumber(CString(c.text)), c.value) << CString(c.text).ToQString().toStdString();

    double a = 0, kd = 0;
    ASSERT_TRUE(V::DrainValues(1, a, kd));
    EXPECT_EQ(a, 200.0);
    EXPECT_EQ(kd, 5.0);
    ASSERT_TRUE(V::DrainValues(3, a, kd));
    EXPECT_EQ(a, 38.5);
    EXPECT_EQ(kd, 980.0);
    // Row 0 is the header and row 5 lies past the table. Both are refused by the return value,
    // which callers must look at before using the two outputs.
    EXPECT_FALSE(V::DrainValues(0, a, kd));
    EXPECT_FALSE(V::DrainValues(5, a, kd));
}

TEST(GdSpecValues, PermeabilitiesKeepTwoDecimalsInTheMantissa)
{
    EXPECT_EQ(FormatDoubleExp(V::CreagerKs(CString(V::CreagerTable().front().ks)), 2), CString(u"3.00E-6"));
    EXPECT_EQ(FormatDoubleExp(V::CreagerKs(CString(V::CreagerTable().back().ks)), 2), CString(u"1.80E+0"));
    // The mantissa is rounded, not cut: 2.3456 becomes 2.35. The exponent is written without
    // leading zeros, and a small e becomes a capital one.
    EXPECT_EQ(V::ExpText(CString(u"2.3456e-4")), CString(u"2.35E-4"));
    EXPECT_EQ(V::ExpText(CString(u"abc")), CString());
    EXPECT_EQ(V::ExpText(CString()), CString());
    EXPECT_DOUBLE_EQ(V::ExpValue(CString(u"2.35E-4")), 2.35e-4);
    // Text without a number gives the blank mark here and an empty string from ExpText, so a bad
    // entry does not turn into a permeability of 0.
    EXPECT_EQ(V::ExpValue(CString(u"abc")), B);
    EXPECT_EQ(V::CreagerTable().size(), 28u);
}

TEST(GdSpecValues, CompressibilityInNewtonsOrThePreviousValue)
{
    // The value is divided by the factor: 0.005 / 10 = 0.0005. The third argument is the previous
    // result, which does not enter the calculation.
    EXPECT_DOUBLE_EQ(V::ConvertMv(0.005, 10, B), 0.0005);
    EXPECT_DOUBLE_EQ(V::ConvertMv(0.0123, 9.8, B), 0.00126); // 0.001255.. half up
    // With a factor of 0 there is nothing to divide by, and with a blank input nothing to convert,
    // so the previous value comes back, even when that is itself blank.
    EXPECT_EQ(V::ConvertMv(0.005, 0, 0.1), 0.1);
    EXPECT_EQ(V::ConvertMv(B, 10, 0.1), 0.1);
    EXPECT_EQ(V::ConvertMv(0.005, B, B), B);
}

TEST(GdSpecValues, MagnitudeInterpolation)
{
    EXPECT_DOUBLE_EQ(V::Interpolate(V::DurationTable(), 6.5), 4.0);
    // Outside the table the end values hold and nothing is extrapolated: 9.0 gives the last
    // duration, 12, and 5.0 the first, 2.
    EXPECT_DOUBLE_EQ(V::Interpolate(V::DurationTable(), 9.0), 12.0);
    EXPECT_DOUBLE_EQ(V::Interpolate(V::DurationTable(), 5.0), 2.0);
    EXPECT_DOUBLE_EQ(V::Interpolate(V::DurationTable(), 7.25), 7.5);
    EXPECT_EQ(V::Interpolate(V::DurationTable(), B), B);
    for (double m : {3.0, 5.25})
        EXPECT_DOUBLE_EQ(V::Interpolate(V::CyclesTable(), m), 2.0) << m;
    EXPECT_DOUBLE_EQ(V::Interpolate(V::CyclesTable(), 9.0), 26.0);

    // Magnitudes and the matching numbers of cycles, pair by pair; both lists need the same length
    // and x must rise for the interpolation.
    const std::vector<double> x = {5.25, 6, 6.75, 7.5, 8.5};
    const std::vector<double> y = {2, 5, 10, 15, 26};
    // Above 6.5 the formula is 10^(1 + 0.236 (M - 6.75)). For M = 7.0 the exponent is 1 + 0.236 *
    // 0.25 = 1.059, so about 11.5 cycles.
    EXPECT_DOUBLE_EQ(V::Neq(7.0, true, x, y), std::pow(10.0, 1.059));
    // At 6.5 the table still counts although the formula is asked for: between 6 (5 cycles) and
    // 6.75 (10 cycles) this is 5 + 5 * 0.5 / 0.75, about 8.33.
    EXPECT_DOUBLE_EQ(V::Neq(6.5, true, x, y), 5.0 + 5.0 * 0.5 / 0.75) << "6.5 is not above 6.5";
    EXPECT_DOUBLE_EQ(V::Neq(9.0, false, x, y), 26.0);
    EXPECT_EQ(V::Neq(B, true, x, y), B);
}

TEST_F(GdSpecDlgTest, DrainRowGivesRadiusAndPermeability)
{
    AnswerModal(IDCANCEL, [](CDialog& d) {
        auto& dlg = static_cast<CRefGdSpecDrainDlg&>(d);
        EXPECT_EQ(d.Widget()->windowTitle(), QStringLiteral("参考値 (ドレーンの条件)"));
        EXPECT_EQ(SprGetText(&dlg.Grid(), 1, SS_HEADER), CString(u"直径(2a)\n(mm)"));
        EXPECT_EQ(SprGetText(&dlg.Grid(), SS_HEADER2, 2), CString(u"A工法"));
        // Clicks on the headers come first, while the fields are still empty; after a click on a
        // row, a wrongly accepted header could go unnoticed.
        dlg.Grid().UserClick(1, SS_HEADER);
        dlg.Grid().UserClick(SS_HEADER, 1);
        EXPECT_EQ(Text(d, CRefGdSpecDrainDlg::IDC_RADIUS), CString()) << "headers give nothing";
        // The click is on column 2, yet both fields are filled: the row is what counts, not the
        // cell.
        dlg.Grid().UserClick(2, 1);
        EXPECT_EQ(Text(d, CRefGdSpecDrainDlg::IDC_RADIUS), CString(u"200"));
        EXPECT_EQ(Text(d, CRefGdSpecDrainDlg::IDC_KD), CString(u"5.0"));
        testsupport::WindowDriver(d).Click(IDOK);
    });
    CRefGdSpecDrainDlg dlg;
    // The members are blank until OK fills them, so a caller can tell an untouched dialog from a
    // chosen row.
    EXPECT_EQ(dlg.m_dRadius, B);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_dRadius, 200.0);
    EXPECT_EQ(dlg.m_dPermeability, 5.0);
}

TEST_F(GdSpecDlgTest, CreagerValueIsNormalisedWhenTheEditIsLeft)
{
    AnswerModal(IDCANCEL, [](CDialog& d) {
        auto& dlg = static_cast<CRefGdSpecGroundDlg&>(d);
        testsupport::WindowDriver w(d);
        dlg.Grid().UserClick(1, 1);
        EXPECT_EQ(Text(d, CRefGdSpecGroundDlg::IDC_VALUE), CString(u"3.00E-6"));
        Retype(d, CRefGdSpecGroundDlg::IDC_VALUE, QStringLiteral("2.3456e-4"));
        // Moving the focus to the button makes the edit lose it, and that is when the text is
        // brought into its form. Until then the field shows what was typed.
        w.Focus(IDOK);
        EXPECT_EQ(Text(d, CRefGdSpecGroundDlg::IDC_VALUE), CString(u"2.35E-4"));
        Retype(d, CRefGdSpecGroundDlg::IDC_VALUE, QStringLiteral("abc"));
        w.Focus(IDOK);
        EXPECT_EQ(Text(d, CRefGdSpecGroundDlg::IDC_VALUE), CString());
        w.Click(IDOK);
    });
    CRefGdSpecGroundDlg dlg;
    dlg.SetManageCore(&core);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    // OK closes the dialog even with an empty field, so IDOK alone does not promise a value;
    // callers have to check for the blank mark.
    EXPECT_EQ(dlg.m_dPermeability, B) << "letters hand nothing back";
}

TEST_F(GdSpecDlgTest, CompressibilityIsConvertedByTheFactor)
{
    AnswerModal(IDCANCEL, [](CDialog& d) {
        auto& dlg = static_cast<CRefGdSpecGround2Dlg&>(d);
        testsupport::WindowDriver w(d);
        EXPECT_EQ(Text(d, CRefGdSpecGround2Dlg::IDC_FACTOR), CString(u"10.0"));
        EXPECT_EQ(Text(d, CRefGdSpecGround2Dlg::IDC_MV_N), CString());
        dlg.Grid().UserClick(2, 1);
        EXPECT_EQ(Text(d, CRefGdSpecGround2Dlg::IDC_MV), CString()) << "only the bounds are taken";
        // Column 3 holds a bound, 0.0050, and the default factor 10.0 turns it into 0.00050 at
        // once, without the focus having to move.
        dlg.Grid().UserClick(3, 1);
        EXPECT_EQ(Text(d, CRefGdSpecGround2Dlg::IDC_MV), CString(u"0.0050"));
        EXPECT_EQ(Text(d, CRefGdSpecGround2Dlg::IDC_MV_N), CString(u"0.00050"));
        Retype(d, CRefGdSpecGround2Dlg::IDC_FACTOR, QStringLiteral("0"));
        w.Focus(CRefGdSpecGround2Dlg::IDC_MV);
        EXPECT_EQ(Text(d, CRefGdSpecGround2Dlg::IDC_MV_N), CString(u"0.00050")) << "factor 0 keeps the value";
        // The factor is still 0, so choosing another cell must not disturb the converted value
        // either.
        dlg.Grid().UserClick(5, 5);
        EXPECT_EQ(Text(d, CRefGdSpecGround2Dlg::IDC_MV_N), CString(u"0.00050"));
        w.Click(IDOK);
    });
    CRefGdSpecGround2Dlg dlg;
    ASSERT_EQ(dlg.DoModal(), IDOK);
    // What is handed back is the converted value, not the 0.005 from the table.
    EXPECT_DOUBLE_EQ(dlg.m_dMv, 0.0005);
}

TEST_F(GdSpecDlgTest, TimeDialogInterpolatesTheMagnitudeAndKeepsItsChoices)
{
    // One record serves the three runs below: the second run stores its choices in it and the
    // third expects to find them.
    CPrmMesGd gd;
    EXPECT_EQ(gd.magnitudeInput, 0);
    EXPECT_EQ(gd.magnitude, B);
    EXPECT_EQ(gd.NeqMethod, 0);

    // Without the magnitude: the active columns' values, then clicks.
    AnswerModal(IDCANCEL, [](CDialog& d) {
        auto& dlg = static_cast<CRefGdSpecTimeDlg&>(d);
        EXPECT_EQ(Text(d, CRefGdSpecTimeDlg::IDC_TD), CString(u"2.0"));
        EXPECT_EQ(Text(d, CRefGdSpecTimeDlg::IDC_NEQ), CString(u"2.0"));
        EXPECT_FALSE(d.GetDlgItem(CRefGdSpecTimeDlg::IDC_M)->IsWindowEnabled());
        EXPECT_FALSE(d.GetDlgItem(CRefGdSpecTimeDlg::IDC_FORMULA)->IsWindowEnabled());
        EXPECT_EQ(SprGetText(&dlg.DurationGrid(), SS_HEADER, SS_HEADER), CString(u"マグニチュード"));
        EXPECT_EQ(SprGetText(&dlg.CyclesGrid(), SS_HEADER3, 1), CString(u"(回)"));
        // The magnitudes run across these grids, so the column picks the value: column 4 gives a
        // duration of 12, column 5 gives 26 cycles.
        dlg.DurationGrid().UserClick(4, 1);
        dlg.CyclesGrid().UserClick(5, 1);
        EXPECT_EQ(Text(d, CRefGdSpecTimeDlg::IDC_TD), CString(u"12.0"));
        EXPECT_EQ(Text(d, CRefGdSpecTimeDlg::IDC_NEQ), CString(u"26.0"));
        testsupport::WindowDriver(d).Click(IDOK);
    });
    {
        CRefGdSpecTimeDlg dlg;
        dlg.SetData(&core, &gd);
        ASSERT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.m_dTd, 12.0);
        EXPECT_EQ(dlg.m_dNeq, 26.0);
        EXPECT_EQ(gd.magnitudeInput, 0);
    }

    // With it: M 7.0 by the formula, 6.5 by the table, 9 at the tables' ends.
    AnswerModal(IDCANCEL, [](CDialog& d) {
        testsupport::WindowDriver w(d);
        // The tick opens the input of the magnitude and empties the results, since the values
        // clicked in the tables no longer apply.
        w.Tick(CRefGdSpecTimeDlg::IDC_INPUT_M);
        EXPECT_TRUE(d.GetDlgItem(CRefGdSpecTimeDlg::IDC_M)->IsWindowEnabled());
        EXPECT_EQ(Text(d, CRefGdSpecTimeDlg::IDC_TD), CString()) << "no M yet";
        w.Click(CRefGdSpecTimeDlg::IDC_FORMULA);
        Retype(d, CRefGdSpecTimeDlg::IDC_M, QStringLiteral("7.0"));
        w.Focus(CRefGdSpecTimeDlg::IDC_TD);
        EXPECT_EQ(Text(d, CRefGdSpecTimeDlg::IDC_TD), CString(u"6.0"));
        EXPECT_EQ(Text(d, CRefGdSpecTimeDlg::IDC_NEQ), FormatDouble(std::pow(10.0, 1.059), 1));
        // Typed and left with Tab.
        Retype(d, CRefGdSpecTimeDlg::IDC_M, QStringLiteral("6.5"));
        w.Key(CRefGdSpecTimeDlg::IDC_M, Qt::Key_Tab);
        EXPECT_NE(CWnd::GetFocus(), d.GetDlgItem(CRefGdSpecTimeDlg::IDC_M));
        // The formula is still chosen, but 6.5 does not lie above its limit, so the cycles come
        // from the table: 8.33, shown as 8.3.
        EXPECT_EQ(Text(d, CRefGdSpecTimeDlg::IDC_TD), CString(u"4.0"));
        EXPECT_EQ(Text(d, CRefGdSpecTimeDlg::IDC_NEQ), CString(u"8.3"));
        Retype(d, CRefGdSpecTimeDlg::IDC_M, QStringLiteral("9"));
        // The click does two things: it takes the focus from the edit, so the 9 is read, and it
        // changes to the table, whose last values are 12 and 26.
        w.Click(CRefGdSpecTimeDlg::IDC_SIMPLE);
        EXPECT_EQ(Text(d, CRefGdSpecTimeDlg::IDC_TD), CString(u"12.0"));
        EXPECT_EQ(Text(d, CRefGdSpecTimeDlg::IDC_NEQ), CString(u"26.0"));
        w.Click(CRefGdSpecTimeDlg::IDC_FORMULA);
        w.Click(IDOK);
    });
    {
        CRefGdSpecTimeDlg dlg;
        dlg.SetData(&core, &gd);
        ASSERT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.m_dTd, 12.0);
        // The record is written on OK: the tick, the magnitude and the method, with 1 for the
        // formula that was chosen last.
        EXPECT_EQ(gd.magnitudeInput, 1);
        EXPECT_EQ(gd.magnitude, 9.0);
        EXPECT_EQ(gd.NeqMethod, 1);
    }

    // The choices come back; Cancel leaves the record as it was.
    const CPrmMesGd kept(gd);
    AnswerModal(IDCANCEL, [](CDialog& d) {
        testsupport::WindowDriver w(d);
        EXPECT_EQ(d.IsDlgButtonChecked(CRefGdSpecTimeDlg::IDC_INPUT_M), UINT(BST_CHECKED));
        EXPECT_EQ(d.IsDlgButtonChecked(CRefGdSpecTimeDlg::IDC_FORMULA), UINT(BST_CHECKED));
        EXPECT_EQ(Text(d, CRefGdSpecTimeDlg::IDC_M), CString(u"9.0"));
        // For M = 9.0 the exponent is 1 + 0.236 * 2.25 = 1.531, about 34.0 cycles, where the table
        // would stop at 26.
        EXPECT_EQ(Text(d, CRefGdSpecTimeDlg::IDC_NEQ), FormatDouble(std::pow(10.0, 1 + 0.236 * 2.25), 1));
        // Both choices are changed before Cancel; without a change the comparison with the kept
        // copy would hold no matter what Cancel does.
        w.Tick(CRefGdSpecTimeDlg::IDC_INPUT_M, false);
        w.Click(CRefGdSpecTimeDlg::IDC_SIMPLE);
        w.Click(IDCANCEL);
    });
    CRefGdSpecTimeDlg dlg;
    dlg.SetData(&core, &gd);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(gd == kept);
}
