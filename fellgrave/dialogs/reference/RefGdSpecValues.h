#pragma once
// CRefGdSpecValues: the fixed tables of the gravel-drain reference values
// (drain sizes, Creager's permeabilities, the sands' volume compressibility,
// the effective durations and equivalent cycles by magnitude) and the
// readings the four reference dialogs take from them: the leading number of
// a cell, permeabilities as exponent texts, mv from cm²/kgf to cm²/N and the
// interpolation by magnitude.
#include "framework/String.h"

#include <vector>

class CRefGdSpecValues
{
public:
    // Drain table: four rows of row-header texts and two value texts
    // (diameter 2a in mm, kd in cm/s).
    struct DrainRow
    {
        const char16_t* kind;
        const char16_t* method;
        const char16_t* diameter;
        const char16_t* kd;
    };
    static const std::vector<DrainRow>& DrainTable();
    // The radius and kd of table row `row` (from 1); false outside the table.
    static bool DrainValues(int row, double& radius, double& kd);

    // Creager's table: D20, ks as mantissa "×10^" exponent, soil class.
    struct CreagerRow
    {
        const char16_t* d20;
        const char16_t* ks;
        const char16_t* soil;
    };
    static const std::vector<CreagerRow>& CreagerTable();
    // A number typed or taken from the table, as the permeability edit
    // shows it: two decimals in the mantissa ("3.00E-6", "1.80E+0"); an
    // empty text for anything that is not a number.
    static CString ExpText(const CString& text);
    // The ks of a table text ("3.00×10^-6"), two mantissa decimals.
    static double CreagerKs(const CString& tableText);
    // What "代入" hands back for the edit's text: blank unless a number.
    static double ExpValue(const CString& text);

    // The sands' volume compressibility: kind, relative density, the lower
    // and upper mv in cm²/kgf.
    struct SandRow
    {
        const char16_t* kind;
        const char16_t* density;
        double lower;
        double upper;
    };
    static const std::vector<SandRow>& SandTable();
    // mv in cm²/N from cm²/kgf and the newtons of 1 kgf, to 0.00001; the
    // previous value when mv or the factor is blank or the factor is 0.
    static double ConvertMv(double mvKgf, double factor, double previous);

    // The magnitude tables: header texts of the magnitudes and the values.
    struct MagnitudeTable
    {
        std::vector<const char16_t*> magnitudes;
        std::vector<const char16_t*> values;
    };
    static const MagnitudeTable& DurationTable();
    static const MagnitudeTable& CyclesTable();
    // y at M along the tabled points, held at both ends; blank for a blank M.
    static double Interpolate(const std::vector<double>& x, const std::vector<double>& y, double m);
    static double Interpolate(const MagnitudeTable& table, double m);
    // Neq by 10^(1 + 0.236 (M - 6.75)), which holds for M above 6.5 only;
    // the table's interpolation otherwise and without the formula.
    static double Neq(double m, bool byFormula, const std::vector<double>& x, const std::vector<double>& y);
};
