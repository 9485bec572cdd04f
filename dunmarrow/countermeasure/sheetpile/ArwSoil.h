#pragma once
// The soil column of a sheet-pile wall on its passive side: one row per layer
// from the passive-side ground surface down (depths positive downward, m).
// tagMARW_SOIL holds the user's inputs of a layer and, after a design run,
// its intermediate results; CPrmMesArwSoil is the owning list with the input
// from the cross-section or a boring, and the checks before it is accepted.
#include "framework/Array.h"
#include "framework/OwnArray.h"
#include "framework/String.h"
#include "framework/Types.h"
#include "geometry/CommonFunc.h"

class CArchive;
class CPrmAnapack;
class CSpBlockArray;
class CSpWater;

struct tagMARW_SOIL
{
    int support = 0; // 1: the bottom of this row is the bearing depth
    int reaction = 0; // 1: the row gives subgrade reaction
    int water = 0; // 1: the bottom of this row is the water level
    int liqClass = 0; // 0 liquefiable, 1 semi-liquefiable, 2 not liquefiable
    double z = BLANK_DOUBLE; // depth of the bottom
    double Hi = BLANK_DOUBLE; // thickness
    double gt2 = BLANK_DOUBLE; // unit weight below the water level
    double FL = BLANK_DOUBLE; // passive side
    double FLB = BLANK_DOUBLE; // under the embankment
    int khGiven = 0;
    double khValue = BLANK_DOUBLE;
    int e0Method = 3; // 0..3, shown as ①..④
    double e0Value = BLANK_DOUBLE; // methods 0 to 2
    double N = BLANK_DOUBLE; // method 3
    int rowNo = 0; // 1-based, written by GetHanryokuSoil

    // First result group.
    double resHi = BLANK_DOUBLE;
    double gtH = BLANK_DOUBLE; // γt2 × Hi
    double dc = BLANK_DOUBLE; // depth of the layer centre
    double Rumax = BLANK_DOUBLE;
    double RuB = BLANK_DOUBLE; // from FLB
    double alpha1 = BLANK_DOUBLE;
    double gtDash = BLANK_DOUBLE; // γ'
    // Second result group.
    double beta1 = BLANK_DOUBLE; // section group 1
    double beta2 = BLANK_DOUBLE; // section group 2
    double betaH = BLANK_DOUBLE;
    double sumBetaH = BLANK_DOUBLE;
    double restC = BLANK_DOUBLE; // C − ΣβH
    double lri = BLANK_DOUBLE;

    double GetAlpha() const;
    double GetE0() const;
    double GetKh0() const;
    double GetKh() const;
    double GetRu() const;
    double GetKhL() const;
    CString GetLiqLayerStr(bool shortForm) const;
    // The colour of the layer's text in the figures: liquefiable red,
    // semi-liquefiable blue, others black.
    COLORREF GetLiqColor() const;
    CString GetE0MethodStr() const;
    // Sets the class from FL: blank or above 1.3 not liquefiable.
    void SetLiqClassFromFL();
    void ClearCalc();
};

// Ru from a factor of safety: 1 below 1, else FL^-7 to 0.001; blank for blank.
double CalcArwRu(double FL);

class CPrmMesArwSoil : public COwnArray<tagMARW_SOIL>
{
public:
    CPrmMesArwSoil() = default;
    CPrmMesArwSoil(const CPrmMesArwSoil& other) { *this = other; }
    ~CPrmMesArwSoil() override = default;

    virtual CPrmMesArwSoil& operator=(const CPrmMesArwSoil& other);
    virtual bool operator==(const CPrmMesArwSoil& other) const;
    virtual bool operator!=(const CPrmMesArwSoil& other) const { return !(*this == other); }
    virtual void Store(CArchive& ar, int version) const;
    // Reads into a temporary list: a short or damaged record throws
    // CArchiveException and leaves the rows as they were.
    virtual void Load(CArchive& ar, int version);

    void Init() { RemoveAll(); }
    bool IsEqualSoil(const tagMARW_SOIL& row, int index) const;

    void CheckSupport(int index, int value);
    void CheckHanryoku(int index, int value);
    void CheckHw(int index, int value);

    // Rows on the vertical through x; the water depth comes back (blank when
    // the water line does not reach x). Nothing changes for a blank x.
    void InputFromDanmen(double x, const CSpWater& water, const CSpBlockArray& blocks, bool takeFL, double& waterDepth);
    // Rows from the depth rows of a point with a first-slot result.
    void InputFromBoring(CPrmAnapack* point, int type);

    bool PrmCheck();
    void RemoveNull();
    tagMARW_SOIL* GetArwSoil(double depth) const;
    void GetHanryokuSoil(CArray<tagMARW_SOIL*>& rows);
    void GetMaxValue(double& kh, double& khL, double& kh0) const;
    void ClearCalc();

    CStringArray messages; // of PrmCheck

private:
    void insertWater(double waterDepth);
};
