#pragma once
// CQrCmnRepKey: the result display filter of repeated arcs. Filter j has a
// switch pair ([j][0] in use, [j][1] strict comparison) and a bound pair
// ([j][0] lower, [j][1] upper).
#include <cstdint>

class CArchive;

class CQrCmnRepKey
{
public:
    static constexpr int FILTER_COUNT = 5;

    int32_t m_nSwitch[FILTER_COUNT][2];
    double m_dBound[FILTER_COUNT][2];
    int32_t m_nExcludeOverhang; // exclude overhanging arcs
    int32_t m_nExcludeAbnormal; // exclude abnormal values
    int32_t m_nDispMode; // the slope program's code: 2 all arcs, 3 only the minimum Fs

    CQrCmnRepKey();
    CQrCmnRepKey(const CQrCmnRepKey& other) { Copy(other); }
    CQrCmnRepKey& operator=(const CQrCmnRepKey& other);
    virtual ~CQrCmnRepKey() = default;

    void Init();
    void Copy(const CQrCmnRepKey& other);
    // A filter number outside 0 to 4 changes nothing.
    void SetFilter(int j, int use, int strict, double lower, double upper);
    void SetDisplay(int excludeOverhang, int excludeAbnormal, int dispMode);
    void Serialize(CArchive& ar, int version);
};
