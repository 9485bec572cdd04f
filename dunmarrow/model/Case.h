#pragma once
// CCase: one stability case: the cross-section with its strata, loads,
// slip-circle search settings and countermeasures, and the stability results
// before (phase 0) and after liquefaction (phase 1). It stores and checks
// itself, clears what a dialog's edit makes stale, starts a calculation and
// draws its section figure.
#include "countermeasure/PrmMeasureArray.h"
#include "geometry/ViewInfo.h"
#include "stability/PrmArc.h"
#include "stability/PrmCalc.h"
#include "stability/PrmCase.h"
#include "stability/PrmGrid.h"
#include "stability/PrmLoad.h"
#include "stability/PrmResult.h"
#include "stability/PrmSection.h"
#include "stability/RepPoint.h"
#include "stability/SpBlock.h"

#include <vector>

class CArchive;
class CCaseFigure;
class CCoreCommon;
class CData;
class CDataRef;
class CDC;
class CDrawSetM;
class CEstyManager;
class CPrmAnalyzeArray;
class CReg;
class CSliceList;
class CStringArray;

class CCase
{
public:
    static constexpr int kShowSwitches = 19;

    int m_bUse = 0;
    int m_nMeasureIndex = 0;
    CPrmMeasureArray m_measures;
    CPrmCase m_prmCase;
    CPrmGrid m_prmGrid;
    CPrmLoad m_prmLoad;
    CPrmSection m_prmSection;
    CPrmCalc m_prmCalc;
    CSpBlockArray m_spBlock[2];
    CPrmArc m_prmArc[2];
    CPrmResult m_prmResult[2];
    CRepPointSerial m_tempList; // circles owned by the results
    CViewInfo m_view;
    // Drawing-element attributes and mode, filled by the program; the
    // display switches derived from them are what the drawing reads.
    std::vector<int> m_drawAttr;
    int m_drawMode = 15;
    std::vector<bool> m_show;
    const CReg* m_pPrintReg = nullptr; // borrowed
    int m_printSide = 0;
    int m_printIndex = -1;
    // Analysis points whose data the section dialogs took over: soil
    // conditions, FL values, RL values; -1 none.
    int m_anaIdSoil = -1;
    int m_anaIdFl = -1;
    int m_anaIdRl = -1;

    CCase();
    ~CCase();
    CCase(const CCase&) = delete;
    CCase& operator=(const CCase&) = delete;

    void Init();
    void Store(CArchive& ar, int version) const;
    // A failed read throws and leaves the case as it was.
    void Load(CArchive& ar, int version);
    // Reads the record as it stands, without the steps that follow a load;
    // LoadFrom then takes a case read so, with those steps.
    void ReadRecord(CArchive& ar, int version);
    void LoadFrom(const CCase& read, int version);
    void Copy(const CCase* other, bool rebuildContours);
    bool IsSame(const CCase* other) const;
    bool IsValid() const;
    bool IsModify() const;
    void ResetModify();
    CString GetCaseName() const { return m_prmCase.caseName; }
    void ClearTempList() { m_tempList.RemoveAll(); }
    void SetPrintFlag(const CReg* reg, int side, int number);
    // The circle the slice figure of one side prints: the row kept for the
    // print when it is of that side, else the circle the view shows when it
    // is one of the side's, else the side's chosen circle.
    const CRepPoint* SliceFigureCircle(int phase, int side) const;

    // What a dialog's close message makes stale; side for the arc ranges.
    void RecalcParameters(UINT message, int side);
    // -1 both results, 0 or 1 one of them; any other value nothing.
    void ClearResult(int phase);
    bool ClearResultAnaID(int id);
    bool ClearResultAnaCheck(CPrmAnalyzeArray* points);
    bool IsExistFlArea() const;
    bool IsExistResult(int phase) const;
    // Appends what is missing for the phase's calculation; true when nothing is.
    bool IsAllValid(CStringArray& messages, int phase);
    bool StartCalc(int phase);

    // Countermeasure hooks; the common conditions, reference data and
    // estimates are handed on and may be null.
    void CalcMeasure(CPrmAnalyzeArray* points, CCoreCommon* common, CData* data, CEstyManager* esty);
    void RecalcMeasureAnaID(int id, CPrmAnalyzeArray* points, CCoreCommon* common, CData* data, CEstyManager* esty);
    void RecalcMeasureAnaCheck(CPrmAnalyzeArray* points, CCoreCommon* common, CData* data, CEstyManager* esty);
    void CalcSelMeasure(CPrmAnalyzeArray* points, CCoreCommon* common, CData* data, CEstyManager* esty);
    void ResetMeasureArwSelect() { m_measures.ResetMeasureArwSelect(); }
    void GetAntei0SpBlock(CSpBlockArray& out) const;
    void setAnteiSpBlock(CPrmAnalyzeArray* points, CCoreCommon* common, CData* data);
    void CalcMeasureParam();
    void CalcArwCrossPosY(double x, double& ground, double& crossing);
    void CalcArwCrossPosY(double x, double& ground, double& crossing, CRepPointSerial& list) const;
    void CreateTempListMoreFs(const CRepPointSerial* first, const CRepPointSerial* second, double limit);
    static void CreateTempListMoreFs(
        const CRepPointSerial* first, const CRepPointSerial* second, double limit, CRepPointSerial& out);
    void GetSliceZoomViewInfo(const CSliceList* slices, CViewInfo& view, const CViewInfo* base) const;
    void FollowLowVersionsData(int) { }

    // Writes the section as a common terrain-data file chosen in a save
    // dialog; false when nothing was written. Load rows in use with missing
    // values are left out and named in a message.
    bool StartXml() const;

    // The section figure into the device context of the case's view.
    void Draw(const CDrawSetM* set, CPrmAnalyzeArray* points);
    void DrawTempEnkoList(CViewInfo* view) const;
    void drawFlSoil(CViewInfo* view) const;
    // A figure of the printed reports into a frame of a page (the frame in
    // the context's logical units), on a print transform of the case's
    // section range, or (word) into a Word picture; the sheet-pile diagrams
    // are the selected countermeasure's, drawn with the reference data. The
    // case's own view is as before afterwards.
    void DrawFigure(const CCaseFigure& figure, CDC* dc, const CRect& frame, const CDrawSetM* set,
        CPrmAnalyzeArray* points, CDataRef* ref, bool word = false);

private:
    bool IsShow(int i) const { return i < int(m_show.size()) && m_show[size_t(i)]; }
    // The crack line shows when the crack depth follows an entered line.
    bool IsCrackLineDrawn() const
    {
        return m_prmCalc.bCrack && m_prmCalc.nCrackMethod == 0 && m_prmCalc.nCrackLine == 1;
    }
    void drawSectionFigure(const CCaseFigure& figure, const CDrawSetM* set, CPrmAnalyzeArray* points);
    void drawSliceFigure(const CCaseFigure& figure, const CDrawSetM* set, CPrmAnalyzeArray* points, bool word);
    void drawSheetPileFigure(const CCaseFigure& figure, CDC* dc, const CRect& frame, CDataRef* ref, bool word) const;
    // The layers from the edit land to the FL values, each under its display
    // switch; noPiles leaves the pile centres out of the countermeasure frame.
    void drawShownLayers(CViewInfo* view, const CDrawSetM* set, CPrmAnalyzeArray* points, bool noPiles);
    // The countermeasure frame without the pile centres (the printed figures).
    void drawMeasureFrameNoPiles(CViewInfo* view, CPrmAnalyzeArray* points);
    void AfterLoad(int version);
    void drawFLvalue(const CDrawSetM* set, CPrmAnalyzeArray* points);
    void drawFLruVal(CViewInfo* view, const CDrawSetM* set, CPrmAnalyzeArray* points);
    void drawRLVal(CViewInfo* view, const CDrawSetM* set, CPrmAnalyzeArray* points);
    // The countermeasures' outlines the values keep clear of need the
    // analysis points their boxes stand on.
    void drawBlockValues(CViewInfo* view, const CDrawSetM* set, int kind, CPrmAnalyzeArray* points);
    void drawMeasureSoil(CViewInfo* view, CPrmAnalyzeArray* points) const;
    // The countermeasures' frames and marks, with the sand piles' centres
    // when item 17 is on (or, in the second form, when asked).
    void drawMeasureFrame(CViewInfo* view, CPrmAnalyzeArray* points) const;
    void drawMeasureFrame(CViewInfo* view, CPrmAnalyzeArray* points, bool piles) const;
    void drawArc(CViewInfo* view, const CDrawSetM* set, int phase, int side) const;
    void drawArcArea(CViewInfo* view, const CDrawSetM* set, int phase) const;
    static void drawHatchingSoil(CViewInfo* view, const CSpBlock* block);
    // A block's value as the section writes it: "FL=" or "ru=" and the
    // block's own value inside a countermeasure; empty for a blank value.
    static CString valueText(const CSpBlock* block, double value);
};

// True when the block lies below the water line: the line crosses its
// outline, or its inner point is not above the line.
bool IsWaterLower(const CDPolyM& water, const CSpBlock& block);
