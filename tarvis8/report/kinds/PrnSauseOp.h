#pragma once
// CPrnSauseOp: the sections of the seepage-flow report of the case's
// seepage driver: the analysis results of the chosen output time, the
// conditions of the seepage model (permeabilities, rainfall, initial water
// level, faces, mesh, drainage layers) and of the stability calculation
// under its water levels, the safety factor over time, and the graphs of
// the unsaturated characteristics of every stratum and drainage layer.
#include "report/PrnARN.h"

#include <array>
#include <functional>

namespace arn {
class CSauseDriver;
class CSauseProp;
class CSpStratum;
} // namespace arn

class CPrnSauseOp : public CPrnARN
{
    // The Word report reads the same driver, mode and planned factors.
    friend class CPrnManager;

public:
    CPrnSauseOp();
    ~CPrnSauseOp() override;
    void PrintResult();
    void PrintJouken();
    void PrintHaisui();
    void PrintSiki();
    void PrintTiso();
    void PrintStrength();
    void PrintItiran();
    void PrintHuhowa();
    void PrintHuhowaTable(const arn::CSauseProp* prop);

    // Whether any drainage layer of the driver is in use.
    static bool AnyDrainInUse(const arn::CSauseDriver& d);

    // The stratum polygons of the active terrain of the driver's case.
    int GetTisoNum() const;
    arn::CSpStratum* GetTiso(int i) const;

    // A value as its mantissa with three decimals ("%.3f") in slot m and,
    // unless its exponent of ten is 0, "×10" in slot x and the exponent in
    // slot e (both empty otherwise).
    void SetMantissaExponent(double v, int m, int x, int e);
    // The value rounded to four decimals of its mantissa, split into that
    // mantissa (1 <= |m| < 10) and its exponent of ten; false for a blank
    // value.
    static bool SplitExponent(double v, double* mantissa, int* exponent);

private:
    arn::CSauseDriver* Driver() const;
    arn::CCase* DriverCase() const;
    const arn::CSauseProp* SoilOf(const arn::CSpStratum* stratum) const;
    bool IsRepeat() const;
    int MethodNumber() const;
    // Planned Fs of the state (0 normal, 1 seismic).
    double PlannedFs(int seismic) const;
    int QuakeSetting() const;
    // Lays a table row: on a full page the foot, a page break and the head
    // come first.
    void PlaceRow(const CString& form, int threshold, const char16_t* foot, const char16_t* head, const char16_t* row);
    void SetText(int slot, const char16_t* format, double v);
    // A titled table of count rows (blocks: heading, head, row, foot) after
    // the page test with space; fill sets a row's slots besides its No.
    void PrintTable(const CString& form, int space, const std::array<const char16_t*, 4>& blocks, int count,
        const std::function<void(int)>& fill);
};
