#pragma once
// CPrmSigma: one row of the overburden-stress table of an analysis point: a
// depth with the unit weights of the layer above it and the stresses summed
// down to it. CPrmSigmaAry is the list, top down, held by value.
#include "framework/Array.h"
#include "geometry/CommonFunc.h"

class CPrmSigma
{
public:
    enum Kind { KindWater = 0, KindSurface = 1, KindSoil = 2, KindBoring = 3, KindNone = 4 };

    double depth = BLANK_DOUBLE; // surveyed frame, m
    double level = BLANK_DOUBLE; // depth plus the planned-ground offset
    double thickness = BLANK_DOUBLE; // from the previous row
    double gmt = BLANK_DOUBLE; // unit weights of the layer, kN/m3
    double gmsat = BLANK_DOUBLE;
    double gmt2d = BLANK_DOUBLE;
    double sigmaV = BLANK_DOUBLE; // total overburden stress, kN/m2
    double sigmaVe = BLANK_DOUBLE; // effective overburden stress
    double sigmaVb = BLANK_DOUBLE; // effective stress from the surveyed surface, without surcharge and fill
    int soilIndex = -1; // row of the planned layer table
    int kind = KindNone; // what ends the interval here

    CPrmSigma() = default;
    CPrmSigma(const CPrmSigma&) = default;
    CPrmSigma& operator=(const CPrmSigma&) = default;
    void Clear() { *this = CPrmSigma(); }
};

class CPrmSigmaAry : public CArray<CPrmSigma>
{
public:
    // Stresses of the first row at depth x (within 1e-13), each rounded to
    // 0.01; false, with the outputs untouched, when no row lies there.
    bool GetSigma(double x, double& sigmaV, double& sigmaVe, double& sigmaVb) const;
};
