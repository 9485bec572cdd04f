#pragma once
// Rows along a sheet-pile wall with the results of its frame analysis:
// depth, ground coefficient, displacement, deflection angle, bending moment
// and shear. Never stored.
#include "framework/OwnArray.h"
#include "geometry/CommonFunc.h"

struct tagMARW_RESLIST
{
    double GZ = BLANK_DOUBLE; // below the passive ground surface, m
    double Z = BLANK_DOUBLE; // below the wall head, m
    int member = BLANK_INT;
    double Es = BLANK_DOUBLE; // kN/m2/m
    double x = BLANK_DOUBLE; // from the member's node, m
    double y = BLANK_DOUBLE; // mm
    double i = BLANK_DOUBLE; // rad
    double M = BLANK_DOUBLE; // kN·m/m
    double S = BLANK_DOUBLE; // kN/m
    int upperEnd = 1; // 1 upper end of a member, 0 lower end
};

class CPrmMesArwResList : public COwnArray<tagMARW_RESLIST>
{
public:
    CPrmMesArwResList() = default;
    CPrmMesArwResList(const CPrmMesArwResList& other) { *this = other; }
    ~CPrmMesArwResList() override = default;

    virtual CPrmMesArwResList& operator=(const CPrmMesArwResList& other);
    // Every member but the end flag.
    virtual bool operator==(const CPrmMesArwResList& other) const;
    virtual bool operator!=(const CPrmMesArwResList& other) const { return !(*this == other); }

    void Init() { RemoveAll(); }
    // A new default row in Z (GZ) order; null when a row lies within 0.001.
    tagMARW_RESLIST* InsertZAtNew(double z);
    tagMARW_RESLIST* InsertGZAtNew(double gz);
    // The row of the largest |y| (|M|), the first on ties; y to 0.1 and M to
    // 0.01 with their sign. Blank and INT_MIN without one.
    void GetMaxY(double& value, int& index) const;
    void GetMaxM(double& value, int& index) const;
    tagMARW_RESLIST* GetMaxY() const;
    tagMARW_RESLIST* GetMaxM() const;

private:
    tagMARW_RESLIST* insertAt(double v, double tagMARW_RESLIST::*field);
    int maxOf(double tagMARW_RESLIST::*field) const;
};
