#pragma once
// CPrmMeasure: one countermeasure of a case: its name, method type and
// remark, and the parameters and results of all four methods, of which those
// of its type are in use (the others keep their contents, so switching the
// type back restores them). It dispatches the design to its method, checks
// its inputs against its analysis point, gives its rectangles and the
// improved-soil blocks on the cross-section and draws itself there.
#include "countermeasure/PrmMesMix.h"
#include "countermeasure/gd/PrmMesGd.h"
#include "countermeasure/gd/PrmMesGdRes.h"
#include "countermeasure/scp/PrmMesScpRes.h"
#include "countermeasure/sheetpile/PrmMesArwRes.h"
#include "framework/Rect.h"
#include "framework/String.h"

class ArwFigureFrame;
class CArchive;
class CCoreCommon;
class CData;
class CDataRef;
class CDC;
class CDPolyM;
class CDrawOperator;
class CEstyManager;
class CFont;
class CPrmAnalyzeArray;
class CPrmAnapack;
class CPrmMes;
class CSpBlockArray;
class CViewInfo;
struct tagBORINGDRAWINFO;

class CPrmMeasure
{
public:
    CPrmMeasure() = default;
    CPrmMeasure(const CPrmMeasure& other) { *this = other; }

    // Assignment and comparison carry the mixing parameters too, so that a
    // dialog's copy keeps them. The record has no place for them: the list
    // writes them apart (CPrmMeasureArray::StoreMixing).
    virtual CPrmMeasure& operator=(const CPrmMeasure& other);
    virtual bool operator==(const CPrmMeasure& other) const;
    virtual bool operator!=(const CPrmMeasure& other) const { return !(*this == other); }
    virtual void Store(CArchive& ar, int version) const;
    // Reads into a temporary: a short record throws CArchiveException and
    // leaves the countermeasure as it was.
    virtual void Load(CArchive& ar, int version);

    bool IsSameCalcParam(const CPrmMeasure& other) const;
    // The parameters of the method type; null for an unknown type.
    CPrmMes* GetMes() { return getMes(); }
    const CPrmMes* GetMes() const { return const_cast<CPrmMeasure*>(this)->getMes(); }
    // Sand piles and drains are designed at an analysis point; mixing and
    // sheet-pile walls need none, whatever their anaID holds.
    bool IsAtPoint() const { return type == 1 || type == 2; }
    void SetAnalyzeID(int id);
    void InitMeasureType(int kind) { arw.InitMeasureType(kind); }
    void ChangeMeasureType(int kind) { arw.ChangeMeasureType(kind); }
    CPrmMesScpSoil& GetSoilScp() { return scpRes.GetScpSoil(false); }
    double Width() const;
    double Height() const;

    // The design of the method; false for mixing and unknown types, and
    // with the result cleared when the analysis point is missing. Any of
    // the pointers may be null.
    bool CalcMeasure(int kind, CPrmAnalyzeArray* points, CCoreCommon* common, CData* data, CEstyManager* esty);
    void CalcClear();
    // The result of the type holds nothing (as after CalcClear).
    bool IsCalcClear() const;
    // The input check of an SCP or GD countermeasure against its point;
    // message receives the reason.
    bool CheckMeasure(CPrmAnapack* point, CString& message) const;

    // Rectangles on the section (x2 < x1 when the improvement extends to the
    // left); false with the outputs untouched when not available.
    bool GetMeasureRect(CPrmAnapack* point, double& x1, double& y1, double& x2, double& y2) const;
    bool GetMeasureCheckRect(CPrmAnapack* point, double& x1, double& y1, double& x2, double& y2) const;
    // Appends the improved-soil blocks (SCP layers or the GD block).
    bool GetMeasureSpBlock(CPrmAnapack* point, CSpBlockArray& blocks, const CSpBlockArray& sectionBlocks);

    void Draw(CViewInfo* view, CPrmAnalyzeArray* points, bool selected, bool showPiles) const;
    void GetMeasurePoly(CDPolyM& poly, CPrmAnalyzeArray* points, bool useCheckRect) const;
    CString GetDepthName() const;

    // The sheet-pile result figures in a box of the context (device units):
    // print 0, word 0 the screen; 1, 0 print; 1, 1 a Word picture. The
    // reference data is not read and may be null. Each figure leaves the
    // context's mapping, modes, colours, objects and clipping as it found
    // them.
    void DrawArwMeasure(CDC* pDC, CRect rect, CDataRef* ref, int print, int word) const;
    void DrawArwLoad(CDC* pDC, CRect rect, CDataRef* ref, int print, int word) const;
    void DrawArwLoadSum(CDC* pDC, CRect rect, CDataRef* ref, int print, int word) const;
    void DrawArwDisp(CDC* pDC, CRect rect, CDataRef* ref, int print, int word) const;
    void DrawArwMoment(CDC* pDC, CRect rect, CDataRef* ref, int print, int word) const;
    // The improvement's top and bottom lines over the boring column the point
    // has just drawn in the same rectangle (device units).
    void DrawMeasureDepthLine(
        CDC* pDC, CRect rect, tagBORINGDRAWINFO info, CPrmAnapack* point, int print, int word) const;
    // The pile length a sheet-pile figure's height shows (m), blank without
    // an adopted length.
    static double getDrawLen(const CPrmMesArwResValue& v);

    CString name;
    int type = 1; // 1 SCP, 2 GD, 3 mixing, 4 sheet-pile wall
    CString remark;
    CPrmMesScp scp;
    CPrmMesScpRes scpRes;
    CPrmMesGd gd;
    CPrmMesGdRes gdRes;
    CPrmMesMix mix;
    CPrmMesArw arw;
    CPrmMesArwRes arwRes;
    bool anteiCalc = false; // takes part in the stability check after improvement

private:
    CPrmMes* getMes();
    double getHaba() const;
    double getSakuiR() const;
    double dir() const;
    bool GetScpSpBlock(CPrmAnapack* point, CSpBlockArray& blocks, const CSpBlockArray& sectionBlocks);
    bool GetGdSpBlock(CPrmAnapack* point, CSpBlockArray& blocks, const CSpBlockArray& sectionBlocks) const;
    void drawArw(CViewInfo* view, bool selected) const;
    static void drawPoint(double x, double y, CViewInfo* view);

    // The soil column beside the wall of the wall figure, of the load
    // figure (s: the direction sign of the output) and of the total-load
    // figure.
    void drawArwMeasureSoil(CDrawOperator& op, CFont* rotatedFont) const;
    void drawArwLoadSoil(CDrawOperator& op, CFont* rotatedFont, int s) const;
    void drawArwLoadSoil2(CDrawOperator& op, CFont* rotatedFont) const;
    static void adjustTextPos(double& a, double& b, double d);
    static CString getSurfaceStr(const CPrmMesArwResValue& v);
    static CString getArwHeadStr(const CPrmMesArwResValue& v);
    // The load columns (d: the direction sign) and the reference lines
    // (mode 0 the load figure, 1 the total-load figure).
    void drawArwLoadPs(CDrawOperator& op, int d) const;
    void drawArwLoadPd(CDrawOperator& op, int d) const;
    void drawArwLoadP(CDrawOperator& op, int d) const;
    void drawArwLoadPOnly(CDrawOperator& op, int d) const;
    void drawArwLoadLine(CDrawOperator& op, int mode) const;
    void drawArwLoadFigure(CDC* pDC, CRect rect, int print, int word, bool sum) const;
    // The displacement and bending-moment figures: value grid, depth ticks
    // and the curve along the pile.
    void drawArwGrid(CDrawOperator& op, double max, double depth, int d) const;
    void drawArwMomentGrid(CDrawOperator& op, double max, double depth) const;
    void drawArwDisp(CDrawOperator& op) const;
    void drawArwMoment(CDrawOperator& op) const;
    void drawArwCurveFigure(CDC* pDC, CRect rect, int print, int word, bool moment) const;
    void drawArwValueGrid(CDrawOperator& op, double max, double depth, int d, bool labels) const;
    void drawArwCurve(CDrawOperator& op, double max, bool moment) const;
};
