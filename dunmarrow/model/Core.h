#pragma once
// CCore: the document core: everything a project file carries (common
// conditions, analysis points, hazard data, estimate data, map settings,
// display and print records) and the transient objects that drawing and
// printing use. The façade CManageCore owns the one core of the program.
#include "countermeasure/estimate/EstyManager.h"
#include "framework/Array.h"
#include "framework/Bitmap.h"
#include "map/GeoMap.h"
#include "model/CoreCommon.h"
#include "model/CoreHazard.h"
#include "model/CoreLiquid.h"
#include "model/CoreMeasure.h"
#include "model/PrintInfo.h"
#include "model/ShowInfo.h"

class CData;
class CDrawInfo;
class CInsAll3;

class CCore
{
public:
    CCoreCommon m_CoreCommon;
    CCoreLiquid m_CoreLiquid;
    CCoreHazard m_CoreHazard;
    CCoreMeasure m_CoreMeasure;
    CEstyManager m_EstyManager;
    CGeoMap m_GeoMap;
    tagSHOWINFO m_ShowInfo;
    tagPRINTINFO m_PrintInfo;
    tagPRINTITEM m_PrintItem;
    CInsAll3* m_pInsAll = nullptr; // borrowed by the report code while printing
    CStringArray m_PrintStr;
    static constexpr int BITMAP_COUNT = 8;
    CBitmap m_Bitmap[BITMAP_COUNT];

    CCore() = default;
    CCore(const CCore&) = delete;
    CCore& operator=(const CCore&) = delete;

    void Init();
    // The project body (CoreStore.cpp); Load reads into the core as it is
    // and throws CArchiveException on a damaged body.
    void Store(CArchive& ar, int version) const;
    void Load(CArchive& ar, int version);
    // The case list, the display and print records are not copied.
    void Copy(const CCore* other);
    bool IsSame(const CCore* other) const;
    bool IsValid() const;
    bool IsModify() const;

    int GetType() const { return m_CoreCommon.m_PrmQuake.type; }
    // Every analysis point to the current standard, then ChangeQuake.
    void ChangeReference();
    // The printed earthquake levels follow the chosen ones.
    void ChangeQuake();
    bool IsSelAnalyze() const { return m_CoreLiquid.m_PrmAnalyzeArray.IsSelAnalyze(); }
    void CalcLiquidAll(CData* data, bool updatePlan, bool keepInputs);
    bool CheckLiquidAll(CData* data, bool updatePlan, CStringArray& names);
    void SetPrintStr(int index, const CString& text);

    // Plan map (CoreMap.cpp). The mouse handlers take the view's draw info,
    // the key flags and the device point.
    void LButtonDown(CDrawInfo*, UINT, CPoint) { }
    void LButtonUp(CDrawInfo*, UINT, CPoint) { }
    void MButtonUp(CDrawInfo*, UINT, CPoint) { }
    void RButtonDown(CDrawInfo*, UINT, CPoint) { }
    void RButtonUp(CDrawInfo*, UINT, CPoint) { }
    void MButtonDown(CDrawInfo* di, UINT flags, CPoint pt);
    void MouseMove(CDrawInfo* di, UINT flags, CPoint pt);
    void MouseWheel(CDrawInfo* di, UINT flags, short delta, CPoint pt);
    // Fits the view to the printed paper at the print scale, centred on the
    // print origin.
    void SetShowAllSize(CDrawInfo* di);
    // Fits the view to every image, shape and coordinate layer.
    void SetShowAllShapes(CDrawInfo* di);
    // Clips every background layer to the hazard mesh, after the user agreed.
    void ShapeClipping();
    void CalcHazard(CData* data);
    // Gives every element the nearest valid analysis point inside it.
    void CalcHazard(CPrmElementArray* elements);
    void SetDIScale(CDrawInfo* di);
    // Sets the draw info's origin to the view centre and its scale.
    void Draw(CDrawInfo* di, CData* data);

private:
    void InvalidateView();
};
