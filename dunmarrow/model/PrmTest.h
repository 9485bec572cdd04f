#pragma once
// CPrmTest: the soil tests of an analysis point, one row per tested depth
// interval (the row's depth is the bottom of the interval), top first.
#include "model/PrmRowList.h"

class CArchive;
class CString;

struct tagTEST
{
    double depth = BLANK_DOUBLE;
    int bInpRL = 0; // 0 when the values were set automatically
    double FC = BLANK_DOUBLE; // fines content, %
    double Cc = BLANK_DOUBLE; // clay content, %
    double Ip = BLANK_DOUBLE; // plasticity index
    double D50 = BLANK_DOUBLE; // mm
    double D10 = BLANK_DOUBLE; // mm
    double RL = BLANK_DOUBLE; // cyclic triaxial strength ratio
};

enum _EnumTest { TEST_FC = 0, TEST_CC, TEST_IP, TEST_D50, TEST_D10, TEST_RL };

class CPrmTest : public CPrmRowList<tagTEST>
{
public:
    CPrmTest() = default;

    void Init() { RemoveAll(); }
    void Copy(const CPrmTest& other) { CopyRows(other); }
    bool IsSame(const CPrmTest& other) const;
    // Every row has a depth and all six values, none of them negative;
    // otherwise false, with a message naming the row when asked.
    bool IsValid(CString* message = nullptr) const;
    void Store(CArchive& ar, int version) const;
    // Throws CArchiveException on a short record and then leaves the table as it was.
    void Load(CArchive& ar, int version);

    // The interval that holds x (depths rounded to 0.001 m); -1 when none.
    int IndexFromDepth(double x) const;
    double NextDepth(int& index, double x) const;
    tagTEST* GetAtDepth(double x) const;

    // Values of the interval that holds x; blank when none does.
    double FC(double x) const { return depthValue(TEST_FC, x); }
    double Cc(double x) const { return depthValue(TEST_CC, x); }
    double Ip(double x) const { return depthValue(TEST_IP, x); }
    double D50(double x) const { return depthValue(TEST_D50, x); }
    double D10(double x) const { return depthValue(TEST_D10, x); }

    // Some row lies within 0.0001 m of x.
    bool IsDepth(double x) const;
    // No row was entered by hand.
    bool IsAllAuto() const;

private:
    double depthValue(int which, double x) const;
    static double testValue(int which, const tagTEST& row);
};
