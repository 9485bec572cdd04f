#pragma once
// CCoreCommon: the common conditions of a project: the job site, the
// background layers with the project's coordinate zone, and the earthquake
// conditions with the design standard. It also decides whether these allow
// a liquefaction calculation and says what is missing when they do not.
#include "framework/String.h"
#include "framework/Types.h"
#include "map/PrmMap.h"
#include "model/PrmJobsite.h"
#include "model/PrmQuake.h"

class CArchive;

class CCoreCommon
{
public:
    CPrmJobsite m_PrmJobsite;
    CPrmMap m_PrmMap;
    CPrmQuake m_PrmQuake;

    // Shortcuts to the members above, for callers that hold the sub-core
    // only; SetPrmPtr binds them again after the members were replaced.
    CPrmJobsite* m_pPrmJobsite = &m_PrmJobsite;
    CPrmMap* m_pPrmMap = &m_PrmMap;
    CPrmQuake* m_pPrmQuake = &m_PrmQuake;

    CCoreCommon() = default;
    CCoreCommon(const CCoreCommon&) = delete;
    CCoreCommon& operator=(const CCoreCommon&) = delete;

    void Init();
    void Store(CArchive& ar, int version) const;
    void Load(CArchive& ar, int version);
    void Copy(const CCoreCommon* other);
    bool IsSame(const CCoreCommon* other) const;
    bool IsValid() const { return m_PrmQuake.IsValid(); }
    bool IsModify() const;
    void SetPrmPtr();

    // Appends a background layer of the grid kind in that colour.
    void AddGrid(COLORREF color);

    // The common conditions allow a liquefaction calculation.
    bool IsCalcCommon() const;
    // What is missing, one line per item and a hint where to set it; empty
    // when nothing is missing.
    CString GetError() const;
};
