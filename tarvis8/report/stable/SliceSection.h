#pragma once
// CSliceSection: what every slice table and section header of the slice
// summary works on: the slice list (the caller's, the ponding print case's
// or one of its own), one slip-line section of it, the crack block of the
// Janbu methods and the safety factors the report's method gives.
#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/ArbitST.h"

#include "report/PrnARN.h"
#include "report/stable/SliceStrengthRun.h"

#include <memory>
#include <vector>

class CPrnStable;

// The number formats of the slice tables: no decimals (N), the decimals of
// a unit code (V), rounded to them (R), and the blank-aware forms (VB, RB)
// that print nothing for -9e32.
namespace slicefmt {
inline CString N(double v, int w)
{
    CString t;
    CPrnARN::FormatValue(v, w, 0, t, false);
    return t;
}
inline CString V(double v, int w, int code)
{
    CString t;
    CPrnARN::FormatValue(v, w, code, t, true);
    return t;
}
inline CString R(double v, int w, int code)
{
    CString t;
    CPrnARN::FormatRoundValue(v, w, code, t, true);
    return t;
}
inline CString VB(double v, int w, int code)
{
    CString t;
    CPrnARN::FormatValueBlank(v, w, code, -9e32, t, true);
    return t;
}
inline CString RB(double v, int w, int code)
{
    CString t;
    CPrnARN::FormatRoundValueBlank(v, w, code, -9e32, t, true);
    return t;
}
// The dash of a value that has no place in a row, and of a row the crack
// block prints as one body.
inline const CString kDash2(u"  -");
inline const CString kDash3(u"   -");
inline const CString kDitto(u" 〃");
} // namespace slicefmt

class CSliceSection
{
public:
    // Builds the list when none is given and computes it with the report's
    // method; false (nothing to print) when the section has no slices.
    // The case keeps its stored results: the tables compute for themselves.
    // anchor: the anchors' result whose safety factor the slices take.
    bool Make(CPrnStable& report, int section, arn::CSliceList* given, const void* anchor = nullptr);

    // Computes the list again with the report's method.
    void Compute();

    arn::CSliceList* list = nullptr;
    int section = -1;
    int first = 0, last = -1;
    arn::CDPoint start, end;
    bool isArc = false;
    arn::CArc arc;
    // Method 5 or 6 on a list with a crown crack, and whether this section
    // opens at the crack slice c0. Slices c0 + 1 ... c1 belong to slice c0.
    bool crackMethod = false;
    bool crackSection = false;
    int c0 = -1, c1 = -1;
    // Water thrust Q in the crack (-9e32 when there is none), earth pressure
    // Ea on its face and the seismic addend ΔEa.
    double Q = -9e32, Ea = 0, dEa = 0;
    double fsN = -9e32, fsQ = -9e32;
    arn::CCalcDriver driver;

    // Which arbitrary forces of a row count: any in the table with both
    // states (only the crack block's last row in the crack section), those
    // of the normal or of the seismic state in a one-state table.
    enum ArbitRule { kArbitBoth, kArbitNormal, kArbitSeismic };
    // Opens row j: its number (slot 0) and geometry (slots 1-7); out gets
    // the arbitrary forces on the slice. Returns how many count.
    int BeginRow(CPrnStable& report, const arn::CSlice& slice, int j, arn::CArbitSTArray& out, ArbitRule rule) const;

    // The section's stretches of one strength from its start to its end,
    // the crack section as one body.
    std::vector<SliceStrengthRun> StrengthRuns() const
    {
        return SliceStrengthRuns(*list, first, last, start, end, crackSection);
    }

    // The number a slice shows: sub-slices of the crack block share c0's.
    int SliceNumber(int j) const;
    bool IsSubSlice(int j) const { return crackMethod && j > c0 && j <= c1; }
    // The section whose end is the crown: the last one when the ground
    // rises to the right, else the first.
    bool IsCrownSection() const;
    // Simplified Janbu whose crack lies just behind the head: its water
    // thrust Q drives the crown section.
    bool HasCrownThrust() const;
    // The SHIN-Janbu initial slide takes the crack section's slices as one
    // body.
    bool IsInitialSlideCrack(const CPrnStable& report) const;

private:
    CPrnStable* m_report = nullptr;
    const void* m_anchor = nullptr;
    std::unique_ptr<arn::CSliceList> m_own;
};

// The frame the slice tables share: the head block, the data rows with
// their page breaks (15 rows on the table's first page, 20 on later ones,
// each later page under the section's title again) and the foot.
class CSliceTablePager
{
public:
    CSliceTablePager(CPrnStable& report, CString form, int base);
    void Head();
    // Places a data row after breaking the page when the page is full.
    void Row();
    void Foot();
    // The subtotal row between two feet.
    void Subtotal();
    const CString& Form() const { return m_form; }

private:
    CPrnStable& m_report;
    CPrnARN::TableTitle m_title;
    CString m_form;
    int m_base;
    int m_rows = 0;
    int m_limit = 15;
};

// Geometry slots 1-7 of a row (depths, width, base length, angle, water
// height, weight).
void SetSliceGeometrySlots(CPrnStable& report, const arn::CSlice& slice);
// The sums every slice table shows: width, base length, weight, the
// normal force of the normal state and of the seismic state (N′) and U.
struct CSliceSums
{
    double b = 0, l = 0, w = 0, n = 0, nq = 0, u = 0;
    void Add(const arn::CSlice& slice, double normal, double seismicNormal, double pore);
    // The subtotal's slots 0-10: "小計", Σb, Σl, ΣW, ΣN, ΣN′ (withSeismic)
    // and ΣU, dashes where a sum has no meaning.
    void Write(CPrnStable& report, bool withSeismic) const;
};
