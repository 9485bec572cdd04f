#pragma once
// CCoreLiquid: the analysis points of a project and the project's PL legend.
#include "liquefaction/PrmAnalyzeArray.h"
#include "map/DataLegend.h"

class CArchive;

class CCoreLiquid
{
public:
    CPrmAnalyzeArray m_PrmAnalyzeArray;
    CDataLegend m_DataLegend;

    CPrmAnalyzeArray* m_pPrmAnalyzeArray = &m_PrmAnalyzeArray;
    CDataLegend* m_pDataLegend = &m_DataLegend;

    CCoreLiquid() = default;
    CCoreLiquid(const CCoreLiquid&) = delete;
    CCoreLiquid& operator=(const CCoreLiquid&) = delete;

    void Init();
    void Store(CArchive& ar, int version) const;
    void Load(CArchive& ar, int version, int type);
    void Copy(const CCoreLiquid* other, int type);
    bool IsSame(const CCoreLiquid* other) const;
    bool IsValid() const { return m_PrmAnalyzeArray.IsValid(true); }
    // The points report their own changes; the sub-core has none of its own.
    bool IsModify() const { return false; }
    void Clear() { m_PrmAnalyzeArray.Clear(); }
    void SetPrmPtr();
};
