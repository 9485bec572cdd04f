#pragma once
// tagSCPSOIL: the improved-soil values of one layer of the improvement range,
// handed to the stability check after the improvement. CPrmMesScpSoil: the
// layers of the range, top down, owned.
#include "framework/OwnArray.h"
#include "geometry/CommonFunc.h"

class CArchive;

struct tagSCPSOIL
{
    double H = BLANK_DOUBLE; // layer thickness, m
    double FL = BLANK_DOUBLE; // FL after the improvement
    double ru = BLANK_DOUBLE; // excess pore-pressure ratio from FL
    double value2 = BLANK_DOUBLE; // the layer's average resistance ratio of the display rows
    double N1 = BLANK_DOUBLE; // average N1
    double N = BLANK_DOUBLE; // average N
    double fai = BLANK_DOUBLE; // friction angle, degrees

    bool operator==(const tagSCPSOIL&) const = default;
};

class CPrmMesScpSoil : public COwnArray<tagSCPSOIL>
{
public:
    CPrmMesScpSoil() = default;
    CPrmMesScpSoil(const CPrmMesScpSoil& other) { *this = other; }

    virtual CPrmMesScpSoil& operator=(const CPrmMesScpSoil& other);
    virtual bool operator==(const CPrmMesScpSoil& other) const;
    virtual bool operator!=(const CPrmMesScpSoil& other) const { return !(*this == other); }
    virtual void Store(CArchive& ar, int version) const;
    // Reads the rows one by one into a temporary list: a short record or a
    // negative count throws CArchiveException and leaves the rows as they were.
    virtual void Load(CArchive& ar, int version);

protected:
    void init() { RemoveAll(); }
};
