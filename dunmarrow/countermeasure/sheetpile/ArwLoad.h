#pragma once
// The liquefaction-induced earth pressure on a sheet-pile wall by depth: rows
// at a regular pitch from the passive ground surface down to the bottom of
// the loaded range, with a pair of rows at every layer boundary inside it.
// Each row carries the incremental load Ps, the vibration load Pd and P.
#include "framework/OwnArray.h"
#include "framework/String.h"
#include "geometry/CommonFunc.h"

class CArchive;
class CPrmMesArwResValue;
class CPrmMesArwSoil;
struct tagMARW_SOIL;

struct tagMARW_LOAD
{
    double z = BLANK_DOUBLE;
    int liqClass = 0;
    double alpha1 = BLANK_DOUBLE;
    double Fz = BLANK_DOUBLE;
    double Ps = BLANK_DOUBLE;
    double Ru = BLANK_DOUBLE;
    double gtDash = BLANK_DOUBLE;
    double zhw = BLANK_DOUBLE; // z − hw
    double Pdmax = BLANK_DOUBLE;
    double Pd = BLANK_DOUBLE;
    double P = BLANK_DOUBLE;

    // Takes the class, and for liquefiable classes α1 and Ru, and γ'.
    void SetSoil(const tagMARW_SOIL* soil);
    CString GetLiqLayerStr(bool shortForm) const;
    // Liquefiable red, semi-liquefiable blue, any other class black.
    COLORREF GetLiqColor() const;
};

class CPrmMesArwLoad : public COwnArray<tagMARW_LOAD>
{
public:
    CPrmMesArwLoad() = default;
    CPrmMesArwLoad(const CPrmMesArwLoad& other) { *this = other; }
    ~CPrmMesArwLoad() override = default;

    virtual CPrmMesArwLoad& operator=(const CPrmMesArwLoad& other);
    virtual bool operator==(const CPrmMesArwLoad& other) const;
    virtual bool operator!=(const CPrmMesArwLoad& other) const { return !(*this == other); }
    virtual void Store(CArchive&, int) const { }
    virtual void Load(CArchive&, int) { }

    void Init() { RemoveAll(); }
    // Rebuilds and computes the rows. The pitch must be positive: with none
    // the list stays empty and false comes back.
    bool CalcLoad(const CPrmMesArwResValue& value, const CPrmMesArwSoil& soil, double pitch);
    void GetMaxValue(double& Ps, double& Pd, double& P) const;
    void GetArwLoadP(double depth, double& P, double& nextP) const;

    static double calc_Fz(double z, double gt, double h, double q);
    static double calc_Ps(double alpha1, double alpha2, double alpha3, double Fz);
    static double calc_Pdmax(double k, double gw, double gtDash, double Ru, double Hd, double y);
    static double calc_Pd(double alphad, double Pdmax);

private:
    int getArwLoad(double depth) const;
    void createPitch(const CPrmMesArwSoil& soil, double pitch, double end);
    void insertArwSoil(double depth, const tagMARW_SOIL* upper, const tagMARW_SOIL* lower);
    void calcLoadZenzo(const CPrmMesArwResValue& value);
    void calcLoadSindo(const CPrmMesArwResValue& value);
    void calcLoadP();
};
