#pragma once
// tagMSCP_AS: the replacement-ratio calculation of one boring depth by
// design method C or D. CPrmMesScpAs: the rows of an analysis point, one per
// boring depth, owned.
#include "framework/OwnArray.h"
#include "geometry/CommonFunc.h"

class CArchive;

// The decimals of a depth's replacement-ratio values, shared by the result
// dialog and the paper and Word reports so that each reads as one text.
namespace scpdigits {
constexpr int kDepth = 3; // m
constexpr int kN = 1; // N0, target N, their difference, N1d, ΔNf
constexpr int kFines = 1; // FC, %
constexpr int kStress = 2; // σ'vb, kN/m2
constexpr int kVoid = 3; // emax, emin, e0, e1
constexpr int kDensity = 1; // Dr0, Dr1, %
constexpr int kRatio = 3; // as, β, Rc
} // namespace scpdigits

struct tagMSCP_AS
{
    double N0 = BLANK_DOUBLE; // N before the improvement
    double targetN = BLANK_DOUBLE; // N the improvement has to reach
    double sigmaVb = BLANK_DOUBLE; // effective overburden, kN/m2
    double emax = BLANK_DOUBLE;
    double emin = BLANK_DOUBLE;
    double Dr0 = BLANK_DOUBLE; // relative density before, %
    double e0 = BLANK_DOUBLE;
    double Dr1 = BLANK_DOUBLE; // relative density after, %
    double e1 = BLANK_DOUBLE;
    double as = BLANK_DOUBLE; // required replacement ratio
    double beta = BLANK_DOUBLE; // method C
    double N1d = BLANK_DOUBLE; // method C: N after the improvement
    double deltaNf = BLANK_DOUBLE; // method D: N increment for fines
    double Rc = BLANK_DOUBLE; // method D: effective compaction coefficient

    bool operator==(const tagMSCP_AS&) const = default;
};

class CPrmMesScpAs : public COwnArray<tagMSCP_AS>
{
public:
    CPrmMesScpAs() = default;
    CPrmMesScpAs(const CPrmMesScpAs& other) { *this = other; }
    ~CPrmMesScpAs() override = default;

    virtual CPrmMesScpAs& operator=(const CPrmMesScpAs& other);
    virtual bool operator==(const CPrmMesScpAs& other) const;
    virtual bool operator!=(const CPrmMesScpAs& other) const { return !(*this == other); }
    virtual void Store(CArchive& ar, int version) const;
    // Reads the rows one by one into a temporary list: a short record or a
    // negative count throws CArchiveException and leaves the rows as they were.
    virtual void Load(CArchive& ar, int version);

protected:
    void init() { RemoveAll(); }
};
