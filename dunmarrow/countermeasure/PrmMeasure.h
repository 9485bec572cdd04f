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
#include "framework/String.h"

class CArchive;
class CCoreCommon;
class CData;
class CDPolyM;
class CEstyManager;
class CPrmAnalyzeArray;
class CPrmAnapack;
class CPrmMes;
class CSpBlockArray;
class CViewInfo;

class CPrmMeasure
{
public:
    CPrmMeasure() = default;
    CPrmMeasure(const CPrmMeasure& other) { *this = other; }

    // Assignment and comparison carry the mixing parameters too, so that a
    // dialog's copy keeps them; the record has no place for them.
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
};
