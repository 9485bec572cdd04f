#pragma once
// CData: the reference data of all ten design standards held together, with
// the program-wide PL legend and zoning legends; the fixed colours of the
// plan map; and the reference-data file, which keeps the user's option
// curves of the two building standards.
#include "map/DataLegend.h"
#include "map/DataZoning.h"
#include "model/reference/DataRefArch.h"
#include "model/reference/DataRefHarbor.h"
#include "model/reference/DataRefRiver.h"
#include "model/reference/DataRefRoad.h"
#include "model/reference/DataRefRoadH24.h"
#include "model/reference/DataRefRoadH29.h"
#include "model/reference/DataRefSewer.h"
#include "model/reference/DataRefSewerH26.h"
#include "model/reference/DataRefWater.h"

class CArchive;

class CData
{
public:
    CData() = default;
    CData(const CData&) = default;
    CData& operator=(const CData&) = default;

    // Every standard back to its built-in data and the PL legend to the
    // default one; the zoning legends stay.
    void Default();
    // Design-standard type 0 to 9; null for any other.
    CDataRef* GetDataRef(int type);
    COLORREF GetColor(int code) const;

    // The option curves of the two building standards (project body and
    // reference-data file).
    void Store(CArchive& ar, int version) const;
    void Load(CArchive& ar, int version);

    // An empty path is the default reference-data file. A failure is shown
    // to the user; a failed load leaves the data as they were.
    bool SaveRefFile(const CString& path) const;
    bool LoadRefFile(const CString& path);

    static bool IsRefLevel3(int type);
    static bool IsRefArch(int type);
    // The harbour standard: the tool makes no liquefaction judgement under
    // it, and says so in one sentence wherever a judgement would be shown.
    static bool IsRefHarbour(int type);
    static CString GetNoJudgementText();
    static CString GetRefTitle(int type);
    static CString GetTGName(int type);

    CDataRefRoad m_refRoad;
    CDataRefRoadH24 m_refRoadH24;
    CDataRefRoadH29 m_refRoadH29;
    CDataRefRiver m_refRiver;
    CDataRefSewer m_refSewer;
    CDataRefSewerH26 m_refSewerH26;
    CDataRefWater m_refWater;
    CDataRefArch m_refArch;
    CDataRefArch2019 m_refArch2019;
    CDataRefHarbor m_refHarbor;
    CDataLegend m_legend;
    CDataZoning m_zoning;
};
