#pragma once
// CPrmBoring: the boring log of an analysis point, one row per standard
// penetration test, top first, with the per-depth results the engine writes
// back. Depths in metres below the surveyed ground surface.
#include "model/PrmRowList.h"

class CArchive;
class CString;

struct tagBORING
{
    double depth = BLANK_DOUBLE;
    double NInspect = BLANK_DOUBLE; // N as measured
    double N = BLANK_DOUBLE; // N used in the calculations
    BYTE bJudge = 0; // FL is computed at this point
    int soilIndex = -1; // planned layer that holds the point
    int ness = 0; // reason code of the necessity test (MakeNessString)
    double thickness = BLANK_DOUBLE; // weight Wi in the layer averages, m
    int bImproved = 0; // set by the countermeasure design; not stored
    double PLi[4] = {BLANK_DOUBLE, BLANK_DOUBLE, BLANK_DOUBLE, BLANK_DOUBLE}; // per earthquake slot
    double PLinc[4] = {BLANK_DOUBLE, BLANK_DOUBLE, BLANK_DOUBLE, BLANK_DOUBLE}; // per earthquake slot

    // False when the necessity code excludes the row from the judgement
    // (ground height unset to non-liquefiable layer, codes 1 to 8).
    bool IsJudgeRequired() const { return ness < 1 || ness > 8; }
};

class CPrmBoring : public CPrmRowList<tagBORING>
{
public:
    CPrmBoring() = default;

    void Init() { RemoveAll(); }
    void Copy(const CPrmBoring& other) { CopyRows(other); }
    bool IsSame(const CPrmBoring& other) const;
    // Every row has a depth, a surveyed N and a design N, and no N is
    // negative; otherwise false, with a message naming the row when asked.
    bool IsValid(CString* message = nullptr) const;
    void Store(CArchive& ar, int version) const;
    // Throws CArchiveException on a short record and then leaves the log as it was.
    void Load(CArchive& ar, int version);

    // Depth look-ups; depths compared after rounding to 0.001 m.
    int IndexFromDepth(double x) const;
    double NextDepth(int& index, double x) const;
    int IndexFromDepthUpper(double x) const;
    int IndexFromTopDepth(double x) const;
    double UpperHeight(double x) const;

    // Test points around x (rows with a depth and a design N): a point exactly
    // at x is both. -1 for a side without one.
    void GetBetweenBoringID(double x, int& upper, int& lower) const;
    // Design N at x, interpolated linearly between the points around it.
    double GetPosN(double x, int& upper, int& lower) const;
    double GetPosN(double x) const;
    // Depth-weighted mean design N between two depths, rounded to 0.1.
    double GetAveN(double top, double bottom) const;
    // The same with every depth argument shifted by minus the offset.
    void GetBetweenBoringIDOffset(double offset, double x, int& upper, int& lower) const;
    double GetPosNOffset(double offset, double x, int& upper, int& lower) const;
    double GetPosNOffset(double offset, double x) const;
    double GetAveNOffset(double offset, double top, double bottom) const;

    // Each row of other gives its judged flag to the row of this log that holds its depth.
    void CopyFrag(const CPrmBoring& other);
    void FillNecessity(int reason, bool keepJudged, bool judged);
    static CString MakeNessString(int ness);

private:
    bool Counts(int i) const { return IsValidValue(GetAt(i)->depth) && IsValidValue(GetAt(i)->N); }
};
