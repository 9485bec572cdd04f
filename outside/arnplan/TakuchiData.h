#pragma once
// The residential-land method of a case: the moment centre, Kh and the
// formula (10 the Fellenius, 11 the modified Fellenius form of the
// two-dimensional method of slices), and the result sets computed with
// them, one of which is active. Each set keeps the totals and, per slice,
// the lever arm of the resisting force, the two moments, the slice's
// seismic force H and its normal force for sliding N'.
#include "framework/OwnArray.h"

#include <array>
#include <vector>

class CArchive;

namespace arn {

class CCase;
class CConditionList;
class CSliceList;

struct CTakuchiSliceMoment
{
    double Rr = 0; // lever arm of the base forces about the centre
    std::array<double, 2> MR {0, 0}; // resisting moment, normal and seismic
    std::array<double, 2> MD {0, 0}; // driving moment
    // Seismic force Kh W of the slice, W its weight on the sliding side
    // (the loads on both sides and those on the sliding side only).
    double H = 0;
    // Normal force for sliding: W cosα − h sinα with h the horizontal loads
    // on the sliding side, less H sinα when seismic.
    std::array<double, 2> Nd {0, 0};
    bool operator==(const CTakuchiSliceMoment&) const = default;
};

// The moment sums of a residential-land calculation over its slices.
struct CTakuchiMoments
{
    std::array<double, 2> MR {0, 0}, MD {0, 0}, Nd {0, 0};
    double H = 0;
    std::vector<CTakuchiSliceMoment> slices;
};

class CTakuchiResult
{
public:
    double XO = -9e32, YO = -9e32, Kh = -9e32;
    int nFormula = 10;
    std::array<double, 2> Fs {-9e32, -9e32}, Pr {-9e32, -9e32};
    std::array<double, 2> MR {-9e32, -9e32}, MD {-9e32, -9e32};
    std::array<double, 2> Nd {-9e32, -9e32}; // normal force for sliding N'
    double H = -9e32; // seismic force of the slices
    std::vector<CTakuchiSliceMoment> slices;
    int nStatus = -1;
    bool operator==(const CTakuchiResult& o) const = default;
    void Serialize(CArchive& ar);
};

class CTakuchiData
{
public:
    double m_XO = -9e32, m_YO = -9e32, m_Kh = 0.0;
    int m_nFormula = 10;
    std::array<double, 2> m_pFs {1.5, 1.0};

    // The report items printed for the plan: 1 summary table, 2 calculation
    // conditions, 3 the moment report, 4 the result list, 5 input
    // information, 6 loads and strata, 7 slice summary, 8 slice detail, 9
    // slice coordinates, 10 the case's name on the pages (0 off, 1 on).
    static constexpr int kPrintItems = 10;
    std::array<int, kPrintItems> m_print {1, 1, 1, 1, 0, 0, 0, 0, 0, 1};
    int IsPrint(int n) const { return n >= 1 && n <= kPrintItems ? m_print[size_t(n - 1)] : 0; }

    int GetResSize() const { return m_results.GetSize(); }
    // Result set i; -1 the active one. Null when there is none.
    CTakuchiResult* GetActiveRes(int i = -1) const;
    int GetActive() const { return m_nActive; }
    void SetActive(int i) { m_nActive = (i >= 0 && i < GetResSize()) ? i : -1; }
    void ClearResult();

    // Computes the case with the centre, Kh and formula into a new result
    // set, which becomes the active one; returns its status.
    int Keisan(const CConditionList& cl, const CCase& c);
    // The moments about the centre of the list's slices as the
    // residential-land formula has just computed them, with Kh.
    static CTakuchiMoments Moments(const CSliceList& list, double kh);

    void Copy(const CTakuchiData& o);
    bool operator==(const CTakuchiData& o) const;
    void Serialize(CArchive& ar);

private:
    COwnArray<CTakuchiResult> m_results;
    int m_nActive = -1;
};

} // namespace arn
