/*
 * Turns the factors stored in a case into what a summary shows, runs the calculation of one case
 * and stores a typed planned factor. Index 0 of each result array is the normal state and index 1
 * the seismic one. A magnitude of 9e32 marks a blank value: Calculate and TypePFs write it, and
 * Make shows text wherever it finds it.
 */
#include "dialogs/result/SafetyRateSimpleFill.h"

#include "dialogs/result/CalcResults.h"
#include "framework/WaitCursor.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"

#include <cmath>

namespace {

// Tests the magnitude, so 9e32 and -9e32 both count as blank. The comparison is exact: only the
// literal mark matches, not a value close to it.
bool SafetyRateSimpleGiven(double v) { return std::fabs(v) != 9e32; }

} // namespace

CSafetyRateSimpleFill CSafetyRateSimpleFill::Make(const arn::CCase* active, bool si)
{
    CSafetyRateSimpleFill f;
    for (int i : {kFs, kPr, kFsQ, kPrQ})
        f.fields[i].text = CString(u"-");
    f.unitPr = CString(si ? u"(kN/m)" : u"(tf/m)");
    f.unitPrQ = f.unitPr;
    const bool seismic = active && active->GetQuake() != 0;
    if (!seismic)
        f.unitPrQ = CString();
    if (active) {
        // A p.Fs field takes numbers once its state has an Fs.
        const double values[kFieldCount]
            = {active->m_Fs[0], active->m_PFs[0], active->m_Pr[0], active->m_Fs[1], active->m_PFs[1], active->m_Pr[1]};
        for (int i = 0; i < kFieldCount; ++i) {
            if (!SafetyRateSimpleGiven(values[i]))
                continue;
            // A blank value never gets here, so its field keeps the default -9e32.
            f.fields[i].value = values[i];
            if (i != kPFs && i != kPFsQ)
                f.fields[i].number = true;
        }
        // Overrides the loop's result for p.Fs: with an Fs of 1.05 and a blank p.Fs the field is
        // still a number, holding -9e32.
        f.fields[kPFs].number = f.fields[kFs].number;
        f.fields[kPFsQ].number = f.fields[kFsQ].number;
    }
    if (seismic) {
        f.labelFsQ = CString(u"安全率 (Fs) の計算結果");
        f.labelPrQ = CString(u"抑止力 (Pr) の計算結果");
        f.labelPFsQ = CString(u"計画安全率 (p.Fs)");
    } else {
        f.labelFsQ = CString(u"(本ケースでは考慮しません)");
        for (int i : {kFsQ, kPFsQ, kPrQ})
            f.fields[i].shown = false;
    }
    return f;
}

bool CSafetyRateSimpleFill::Calculate(arn::CCase& c, const arn::CConditionList& cl, arn::CSliceList& list)
{
    CWaitCursor wait;
    if (c.GetCFID() < 0 && c.IsIncludeRev()) {
        c.m_Fs = {-9e32, -9e32};
        c.m_Pr = {-9e32, -9e32};
        return false;
    }
    // Planned factors of 0 or less become blank before the driver receives them.
    for (double& p : c.m_PFs)
        if (p <= 0)
            p = -9e32;
    arn::CCalcDriver driver;
    driver.CreateCalc(c);
    driver.SetDataPtr(&c, &cl);
    driver.KeisanFsPr(c.m_Fs[0], c.m_Fs[1], c.m_Pr[0], c.m_Pr[1], c.m_PFs[0], c.m_PFs[1], &list);
    AddCalcResult(c, cl);
    return true;
}

void CSafetyRateSimpleFill::TypePFs(arn::CCase& c, int seismic, double value)
{
    const size_t s = seismic ? 1 : 0;
    // A typed 1.2 is kept only when this state already has an Fs; otherwise -9e32 replaces
    // whatever was stored.
    c.m_PFs[s] = value > 0 && SafetyRateSimpleGiven(c.m_Fs[s]) ? value : -9e32;
}
