/*
 * Holds the fixed reference tables and turns their texts, or what the user typed, into numbers.
 * Each table is a function-local static, built on first use and returned by const reference, so
 * callers can keep the reference. Most entries are display texts, which the reading functions
 * parse when a number is needed. Missing or unusable input generally travels on as BLANK_DOUBLE
 * rather than as an error, which is why the functions test IsValidValue before calculating.
 */
#include "dialogs/reference/RefGdSpecValues.h"

#include "dialogs/reference/RefDlgSupport.h"
#include "geometry/CommonFunc.h"
#include "stage/UiFunc.h"

#include <cmath>

namespace {

// Absorbs floating-point noise where M is compared with the table ends and with the 6.5 limit of
// the formula.
constexpr double kTolerance = 1e-13;

} // namespace

const std::vector<CRefGdSpecValues::DrainRow>& CRefGdSpecValues::DrainTable()
{
    // An empty kind belongs to the kind named above it, so the last three rows are one group told
    // apart by method.
    static const std::vector<DrainRow> rows = {
        {u"グラベルドレーン", u"", u"400～500", u"5～15"},
        {u"プラスチックドレーン", u"A工法", u"100", u"1400"},
        {u"", u"B工法", u"77", u"980"},
        {u"", u"C工法", u"90", u"700"},
    };
    return rows;
}

// Rows count from 1, as in the grid. When the row is outside the table, radius and kd are left
// unchanged.
bool CRefGdSpecValues::DrainValues(int row, double& radius, double& kd)
{
    const std::vector<DrainRow>& rows = DrainTable();
    if (row < 1 || row > int(rows.size()))
        return false;
    // A range counts by its first number: row 1, "400～500", gives diameter 400 and radius 200, and
    // its kd "5～15" gives 5. Row 3 gives 77 / 2 = 38.5.
    const double diameter = RefLeadingNumber(CString(rows[size_t(row - 1)].diameter));
    // The blank value is passed on as it is; halving it would turn it into an ordinary-looking
    // number.
    radius = IsValidValue(diameter) ? diameter / 2 : BLANK_DOUBLE;
    kd = RefLeadingNumber(CString(rows[size_t(row - 1)].kd));
    return true;
}

const std::vector<CRefGdSpecValues::CreagerRow>& CRefGdSpecValues::CreagerTable()
{
    // The exponent is written as "×10^" because CreagerKs looks for exactly that text. The last
    // row, "1.80", has no exponent and passes through unchanged.
    static const std::vector<CreagerRow> rows = {
        {u"0.005", u"3.00×10^-6", u"粗粒粘土"},
        {u"0.01", u"1.05×10^-5", u"細粒シルト"},
        {u"0.02", u"4.00×10^-5", u"粗砂シルト"},
        {u"0.03", u"8.50×10^-5", u""},
        {u"0.04", u"1.75×10^-4", u""},
        {u"0.05", u"2.80×10^-4", u""},
        {u"0.06", u"4.60×10^-4", u"極微粒砂"},
        {u"0.07", u"6.50×10^-4", u""},
        {u"0.08", u"9.00×10^-4", u""},
        {u"0.09", u"1.40×10^-3", u""},
        {u"0.10", u"1.75×10^-3", u""},
        {u"0.12", u"2.60×10^-3", u"微粒砂"},
        {u"0.14", u"3.80×10^-3", u""},
        {u"0.15", u"5.10×10^-3", u""},
        {u"0.18", u"6.85×10^-3", u""},
        {u"0.20", u"8.90×10^-3", u""},
        {u"0.25", u"1.40×10^-2", u""},
        {u"0.30", u"2.20×10^-2", u"中粒砂"},
        {u"0.35", u"3.20×10^-2", u""},
        {u"0.40", u"4.50×10^-2", u""},
        {u"0.45", u"5.80×10^-2", u""},
        {u"0.5", u"7.50×10^-2", u""},
        {u"0.6", u"1.10×10^-1", u"粗粒砂"},
        {u"0.7", u"1.60×10^-1", u""},
        {u"0.8", u"2.15×10^-1", u""},
        {u"0.9", u"2.80×10^-1", u""},
        {u"1.0", u"3.60×10^-1", u""},
        {u"2.0", u"1.80", u"細礫"},
    };
    return rows;
}

// Trims a copy, since the parameter is const and Trim changes its string.
double CRefGdSpecValues::ExpValue(const CString& text) { return StrToDoubleExp(CString(text).Trim(), 2); }

CString CRefGdSpecValues::ExpText(const CString& text) { return FormatDoubleExp(ExpValue(text), 2); }

double CRefGdSpecValues::CreagerKs(const CString& tableText)
{
    CString text(tableText);
    // Turns the printed form into one the parser reads: "3.00×10^-6" becomes "3.00E-6".
    text.Replace(CString(u"×10^"), CString(u"E"));
    return ExpValue(text);
}

const std::vector<CRefGdSpecValues::SandRow>& CRefGdSpecValues::SandTable()
{
    // The bounds are kept as numbers, unlike the other tables, so the dialog formats them for
    // display.
    static const std::vector<SandRow> rows = {
        {u"シルト質砂", u"－", 0.005, 0.02},
        {u"緩い砂", u"30～40", 0.005, 0.01},
        {u"中位砂", u"40～60", 0.002, 0.005},
        {u"密な砂", u"60～80", 0.001, 0.002},
        {u"礫", u"－", 0.0005, 0.001},
    };
    return rows;
}

double CRefGdSpecValues::ConvertMv(double mvKgf, double factor, double previous)
{
    if (!IsValidValue(mvKgf) || !IsValidValue(factor) || factor == 0)
        return previous;
    // Dividing by newtons per kgf changes the unit: 0.005 cm²/kgf with factor 9.8 is 0.000510...,
    // rounded to 0.00051 cm²/N.
    return RoundToPitch(mvKgf / factor, 0.00001);
}

const CRefGdSpecValues::MagnitudeTable& CRefGdSpecValues::DurationTable()
{
    static const MagnitudeTable table = {{u"6", u"7", u"7.5", u"8"}, {u"2", u"6", u"9", u"12"}};
    return table;
}

const CRefGdSpecValues::MagnitudeTable& CRefGdSpecValues::CyclesTable()
{
    // The magnitudes must stay in ascending order, because Interpolate takes the first and last
    // entries as the ends. "2~3" is read by its leading number, 2.
    static const MagnitudeTable table = {{u"5.25", u"6", u"6.75", u"7.5", u"8.5"}, {u"2~3", u"5", u"10", u"15", u"26"}};
    return table;
}

double CRefGdSpecValues::Interpolate(const std::vector<double>& x, const std::vector<double>& y, double m)
{
    // Uses only the points present in both lists, so lists of unequal length are not read past
    // their end.
    const size_t n = std::min(x.size(), y.size());
    if (!IsValidValue(m) || n == 0)
        return BLANK_DOUBLE;
    // No extrapolation: in the duration table M 5 gives 2, the value at M 6, and M 8.5 gives 12,
    // the value at M 8.
    if (m <= x[0] + kTolerance)
        return y[0];
    if (m >= x[n - 1] - kTolerance)
        return y[n - 1];
    for (size_t i = 0; i + 1 < n; ++i)
        if (IsInRange(x[i], x[i + 1], m)) {
            // A blank neighbour cannot be interpolated, and two equal x values would divide by
            // zero.
            if (!IsValidValue(y[i]) || !IsValidValue(y[i + 1]) || x[i + 1] == x[i])
                return BLANK_DOUBLE;
            return y[i] + (y[i + 1] - y[i]) * (m - x[i]) / (x[i + 1] - x[i]);
        }
    return BLANK_DOUBLE;
}

// Parses the header and value texts, then uses the numeric overload, so both follow the same rules
// at the ends and for blanks.
double CRefGdSpecValues::Interpolate(const MagnitudeTable& table, double m)
{
    std::vector<double> x, y;
    for (const char16_t* t : table.magnitudes)
        x.push_back(RefLeadingNumber(CString(t)));
    for (const char16_t* t : table.values)
        y.push_back(RefLeadingNumber(CString(t)));
    return Interpolate(x, y, m);
}

double CRefGdSpecValues::Neq(double m, bool byFormula, const std::vector<double>& x, const std::vector<double>& y)
{
    // M 7.5 gives 10^1.177, about 15.0, close to the tabled 15. M 6.5 itself still goes to the
    // table: 5 + 5 * 0.5 / 0.75, about 8.33. A blank M also falls through, and Interpolate returns
    // it as blank.
    if (byFormula && IsValidValue(m) && m - 6.5 > kTolerance)
        return std::pow(10.0, 1 + 0.236 * (m - 6.75));
    return Interpolate(x, y, m);
}
