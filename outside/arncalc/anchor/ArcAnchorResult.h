#pragma once
// The result of one slip surface with anchors or geotextile layers, in the
// normal ([0]) and the seismic ([1]) state. Without the countermeasure the
// safety factor is Fs = R / T with R the resistance the formula mobilises;
// with it AFs = (R + ΣP) / T, ΣP = Pcos + Psin per metre (Janbu: times f0;
// Bishop and Janbu: R and Psin at AFs).
#include <array>

class CArchive;

namespace arn {

class CArcAnchorResult
{
public:
    using Pair = std::array<double, 2>;
    Pair m_Fs {-9e32, -9e32};
    Pair m_AFs {-9e32, -9e32};
    Pair m_S {-9e32, -9e32}; // ΣS of the slices
    Pair m_T {-9e32, -9e32}; // ΣT (seismic: with the seismic terms)
    Pair m_Pcos {-9e32, -9e32}; // pulling part (geotextile: moment part)
    Pair m_Psin {-9e32, -9e32}; // tightening part
    // The deterrent force the slope needs at the planned Fs without the
    // works (必要抑止力), the circle's own as the repeated-arc list gives it.
    Pair m_Pr {-9e32, -9e32};
    // What of it the works leave missing (不足抑止力).
    Pair m_PrRest {-9e32, -9e32};
    double m_f0 = 1.0; // Janbu correction of the calculation
    // The resisting sum at AFs (Bishop and Janbu: ΣS before f0 at the Fs
    // with the anchors; otherwise ΣS), of the normal state when computed.
    double m_SA = -9e32;
    double m_xc = -9e32, m_yc = -9e32, m_r = -9e32; // the circle, when the slip is one
    int m_nStatus = -1; // calculation status, -1 not computed

    bool IsValid() const { return m_nStatus == 0; }
    double GetP(int q) const;
    // Whether state q (0 normal, 1 seismic) was computed: a state never
    // computed keeps its factors blank.
    bool HasState(int q) const;
    // The seismic setting the result holds (0 normal, 1 both, 2 seismic);
    // `fallback` for a result without either state.
    int GetComputedQuake(int fallback) const;
    bool operator==(const CArcAnchorResult& o) const;
    void Serialize(CArchive& ar);
};

} // namespace arn
