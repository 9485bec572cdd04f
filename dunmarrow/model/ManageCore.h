#pragma once
// CManageCore: the one object through which the executable and the dialogs
// reach a project: the document core and the reference data, the start of a
// new project from the settings and default files, and the bound view.
#include "model/Core.h"
#include "model/Data.h"

class CArchive;
class CDC;
class CInsAll3;
class CWnd;

class CManageCore
{
public:
    CCore m_Core;
    CData m_Data;
    // The section drawing setting "円弧の自動拡大": while the slices of a
    // slip circle are shown, the section view zooms to them. Kept for the
    // program run.
    int m_bArcAutoZoom = 0;
    // "マウス入力" of the map paper: clicks on the map place the print centre.
    BYTE m_bPrintMapMouse = 0;

    // The version this program writes.
    static constexpr int CURRENT_VERSION = 101;

    CManageCore() = default;
    CManageCore(const CManageCore&) = delete;
    CManageCore& operator=(const CManageCore&) = delete;

    // A new project: the core reset, one grid layer, then DefaultSetCore.
    void InitCore();
    // Reads or creates the settings and default legend files and copies the
    // legends, the coordinate zone and the print defaults into the project;
    // reloads the default reference data.
    void DefaultSetCore();
    void DefaultData() { m_Data.Default(); }

    void StoreCore(CArchive& ar, int version);
    // Reads a project body of that version. The whole body is read into a
    // scratch core first: a damaged body, or one of a newer version, throws
    // CArchiveException and leaves the open project as it was. Then older
    // projects are migrated and every analysis point is recalculated.
    void LoadCore(CArchive& ar, int version);

    void DrawCore(CDrawInfo* di) { m_Core.Draw(di, &m_Data); }

    void SetPrmPtrCommon() { m_Core.m_CoreCommon.SetPrmPtr(); }
    void SetPrmPtrLiquid() { m_Core.m_CoreLiquid.SetPrmPtr(); }
    void SetPrmPtrHazard() { m_Core.m_CoreHazard.SetPrmPtr(); }
    void SetPrmPtrMeasure() { }

    void CalcLiquidAll(bool updatePlan, bool keepInputs) { m_Core.CalcLiquidAll(&m_Data, updatePlan, keepInputs); }
    bool CheckLiquidAll(bool updatePlan, CStringArray& names)
    {
        return m_Core.CheckLiquidAll(&m_Data, updatePlan, names);
    }
    void CalcHazard() { m_Core.CalcHazard(&m_Data); }
    void CreateHazardZoning() { }

    // Requests to the bound view; without a view they do nothing.
    void SetCursor(int kind);
    void Invalidate();
    BOOL InvalidateRect(const CRect& rect);

    void SetView(CWnd* view) { m_Core.m_ShowInfo.pView = view; }
    CWnd* GetCurrentView() const { return m_Core.m_ShowInfo.pView; }
    void SetStage(int stage) { m_Core.m_ShowInfo.nStage = stage; }
    int GetStage() const { return m_Core.m_ShowInfo.nStage; }
    void SetMapScale(int scaleID) { m_Core.m_GeoMap.m_nScaleID = scaleID; }
    int GetMapScale() const { return m_Core.m_GeoMap.m_nScaleID; }

    // The figures named by the frames of the layout's current page, on the
    // page's device context (in page units): the selected point's boring
    // log, FL graph and soil model, the selected countermeasure's
    // gravel-drain charts and the active case's figures. The printed page
    // and its preview both draw them.
    void DrawPageFigures(CInsAll3& layout, CDC& pageDC);

    // The reference data of the project's design standard.
    CDataRef* GetDataRef() { return m_Data.GetDataRef(m_Core.GetType()); }

private:
    // Resets the target as a new project starts (writing no files) but
    // keeps what a body does not carry from the open project.
    void PrepareForLoad(CCore& target);
    // False when the name is not theirs; a frame they own with nothing to
    // show stays as the layout drew it.
    bool DrawPointFigure(const CString& name, CDC& dc, const CRect& frame);
    bool DrawGdChartFigure(const CString& name, CDC& dc, const CRect& frame);
    bool DrawScreenFigure(const CString& name, CDC& dc, const CRect& frame);
    void AfterLoad(int version);
};
