/*
 * Looks up stresses by practically exact depth, so callers must pass the depth a row was built
 * with, not a rounded one.
 */
#include "model/PrmSigma.h"

bool CPrmSigmaAry::GetSigma(double x, double& sigmaV, double& sigmaVe, double& sigmaVb) const
{
    for (const CPrmSigma& row : *this)
        if (IsNearlyEqual(row.depth, x, 1e-13)) {
            sigmaV = RoundToPitch(row.sigmaV, 0.01);
            sigmaVe = RoundToPitch(row.sigmaVe, 0.01);
            sigmaVb = RoundToPitch(row.sigmaVb, 0.01);
            return true;
        }
    return false;
}
