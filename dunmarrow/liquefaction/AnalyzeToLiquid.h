#pragma once
// tagANALYZEtoLIQUID: what one judgement of a quake slot reads. The judgement
// run fills it for each computed slot and hands it by value to the slot's
// CalcFL and to the settlement of the building standards; the pointers lead
// into the point and the project and are valid for that one call. The
// building standards read the earthquake conditions through pCommon.
class CCoreCommon;
class CDataRef;
class CPrmBoring;
class CPrmSoil;
class CPrmTest;

struct tagANALYZEtoLIQUID
{
    CCoreCommon* pCommon = nullptr; // the project's common conditions
    CDataRef* pRef = nullptr; // reference data of the standard judged
    CPrmBoring* pBoring = nullptr; // boring rows of the planned ground
    CPrmSoil* pSoil = nullptr; // soil layers of the planned ground
    double hw = -9e32; // groundwater depth of the planned ground
    double baseGround = -9e32; // base-ground depth of the planned ground
    int quakeIdx = 0; // the quake slot judged
    int calcNa = 0; // Na mode of the point (always 0 under the 2017 road standard)
    CPrmTest* pTest = nullptr; // soil tests of the point
    int bDiluvial = 0; // the point stands on diluvial ground
};
