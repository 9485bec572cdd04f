/*
 * Sets up the driver before the caller's ListMaker cuts the slices, and looks strength up by the
 * case's CFID.
 */
#include "dialogs/result/ResultCalc.h"

#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"

#include <cmath>

bool CResultCalc::Make(arn::CCase& work, const arn::CConditionList& cl, const ListMaker& make)
{
    driver.SetDataPtr(&work, &cl);
    driver.CreateCalc(work);
    return make(work, list) == arn::kCalcOk;
}

std::array<double, 3> CResultCalc::BackStrength(const arn::CCase& work, const arn::CConditionList& cl)
{
    if (work.IsRepeatCaseSetting())
        return {-9e32, -9e32, -9e32};
    const double c = cl.GetC(work.GetCFID()), phi = cl.GetF(work.GetCFID());
    // φ is in degrees: 30 gives 0.577; a blank φ stays blank.
    return {c, phi, phi > -9e32 ? std::tan(phi / 180.0 * 3.1415926536) : -9e32};
}
