#pragma once
// CCoreMeasure: the stability cases of a project with their countermeasures
// (the case list, which holds one case) and the print selection of the
// countermeasure reports.
#include "model/CaseArray.h"
#include "model/Reg.h"

class CArchive;
class CDrawSetM;
class CRounding;

class CCoreMeasure
{
public:
    CCaseArray m_CaseArray;
    CReg m_Reg;

    CCoreMeasure() = default;
    ~CCoreMeasure() { m_CaseArray.DeleteCase(); }
    CCoreMeasure(const CCoreMeasure&) = delete;
    CCoreMeasure& operator=(const CCoreMeasure&) = delete;

    // Exactly one new case, active and in use.
    void Init();
    void Store(CArchive& ar, int version) const { m_CaseArray.Store(ar, version); }
    // The list is read from version 52; older files keep the fresh case.
    void Load(CArchive& ar, int version, int type);
    // The mixing parameters of the stored case's countermeasures, which the
    // case record has no place for: written after the last record of the
    // project body behind a tag, so that a reader that stops at the records
    // reads the rest whole. Load reads the block only when the tag follows
    // (a file without it keeps the defaults); a block that does not fit the
    // countermeasures read throws CArchiveException.
    void StoreMixing(CArchive& ar, int version) const;
    void LoadMixing(CArchive& ar, int version);
    // The case list is not copied.
    void Copy(const CCoreMeasure*, int) { }
    bool IsSame(const CCoreMeasure* other) const;
    bool IsValid() const;
    bool IsModify() const;
    void ResetModify();
    void Draw(CPrmAnalyzeArray* points);
    void SetWaterGamma(double gamma);
    double Round(double value, int item) const { return m_CaseArray.m_rounding.Round(value, item); }
    double Round2(double value, int item) const { return m_CaseArray.m_rounding.Round2(value, item); }
    void DefaultReg() { m_Reg.Default(); }
    CDrawSetM* GetDrawSetMeasure() { return &m_CaseArray.m_drawSet; }
    CRounding* GetRoundBase() { return &m_CaseArray.m_rounding; }
};
