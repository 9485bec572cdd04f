#pragma once
// The seepage analysis of a case: the groundwater of the cross-section on a
// finite-element mesh, steady (analysis type 1) or following a rainfall
// pattern through its output times, and at every output time the stability
// of the slip (designated or by repeated arcs) under the phreatic line the
// analysis found. The driver keeps the inputs (per-stratum seepage values,
// drainage layers, faces, mesh settings, the rainfall), the results of every
// output time and what the report prints.
#include "framework/String.h"
#include "outside/arninput/Case.h"
#include "outside/arnplan/PlanStep.h"
#include "outside/arnplan/seepage/SauseProp.h"
#include "outside/arnplan/seepage/SauseRecords.h"

#include <array>
#include <vector>

class CArchive;

namespace arn {

class CArcCase;
class CArcSetRadius;
class CConditionList;

using CSauseRainArray = CRecordArray<CSauseRainData>;
using CSauseResultArray = CRecordArray<CSauseResultSuii>;
using CSausePropArray = CRecordArray<CSauseProp>;

class CSauseDriver
{
public:
    CSauseDriver() = default;
    CSauseDriver(const CSauseDriver&) = delete;
    CSauseDriver& operator=(const CSauseDriver&) = delete;

    int m_nType = 0; // 1 steady, else unsteady
    int m_nFlowUnit = 2; // flows per 1 minute, 2 hour, 3 day, else the volume since the start
    int m_nSauSet = 0; // the pair of characteristic lists the report checks
    std::vector<CSausePartMesh> m_partMesh;
    std::vector<CDPoint> m_addPoints;
    int m_nFaceSetting = 0; // 1: the impermeable and non-outflow faces hold
    std::vector<CSauseBoundItem> m_noOutflow, m_impermeable;
    CString m_rainName;
    CSausePropArray m_drains;
    // The seepage values of the condition list's strata, by stratum index.
    CSausePropArray m_soils;
    int m_bFixLeft = 1, m_bFixRight = 1;
    // The output times with their rainfall (input) and results.
    CSauseRainArray m_steps;
    int m_bQuake = 0; // the stability checked is the seismic one
    CSauseResultArray m_results; // parallel to m_steps
    int m_nSelect = 0;
    std::array<int, 4> m_print {1, 1, 1, 1}; // results, conditions, result list, graphs
    double m_dtMax = 1.0; // the longest time step of the analysis (h)
    // The steady analysis's state and stability.
    CSauseRainData m_steady;
    CSauseResultSuii m_steadyResult;

    bool IsTeijouKeisan() const { return m_nType == 1; }
    // The case that was analysed.
    CCase* GetCase() { return &m_case; }
    const CCase* GetCase() const { return &m_case; }
    // The condition list and arc case the driver works with (not owned).
    void SetConditionList(const CConditionList* cl) { m_pCl = cl; }
    const CConditionList* GetConditionList() const { return m_pCl; }
    void SetArcCase(CArcCase* a) { m_pArcCase = a; }
    CArcCase* GetArcCase() const { return m_pArcCase; }
    // The view's mesh switches and the state it shows (unsteady or steady).
    void SetShowMesh(int a, int b, int c) { m_showMesh = {a, b, c}; }
    std::array<int, 3> GetShowMesh() const { return m_showMesh; }
    void SetUnsteadyView(int on) { m_bUnsteadyView = on; }
    int GetUnsteadyView() const { return m_bUnsteadyView; }

    // The seepage values of stratum index i; MakeSoil adds missing ones.
    const CSauseProp* GetSoil(int i) const { return i >= 0 && i < m_soils.GetSize() ? m_soils.GetAt(i) : nullptr; }
    CSauseProp& MakeSoil(int i);

    bool IsResult() const;
    void ClearResult();
    // Analyses a copy of the case, then the stability at every output time
    // (repeated arcs over arcSet when the case searches by repeated arcs).
    // False with the reason; nothing of an earlier result is kept then.
    bool Keisan(const CConditionList& cl, const CCase& c, CString& message, CArcSetRadius* arcSet = nullptr);
    // The rainfall pattern as the reports name it: its name, or without one
    // its peak intensity and total ("最大 40.0 mm/h、総雨量 240.0 mm"); each
    // intensity holds over the interval that ends at its output time.
    CString RainPatternText() const;

    void Copy(const CSauseDriver& o);
    bool operator==(const CSauseDriver& o) const;
    void Serialize(CArchive& ar);

private:
    CCase m_case;
    const CConditionList* m_pCl = nullptr;
    CArcCase* m_pArcCase = nullptr;
    std::array<int, 3> m_showMesh {0, 0, 0};
    int m_bUnsteadyView = 1;
};

} // namespace arn
