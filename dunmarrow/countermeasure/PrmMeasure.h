#pragma once
// CPrmMeasure: one countermeasure of a case with its name, method type and
// remark. The parameters and results of the four methods come with the
// methods themselves; until they exist a countermeasure has none, so it is
// never placed, calculates nothing and draws nothing, and its record cannot
// be written or read.
#include "framework/String.h"

class CArchive;
class CCoreCommon;
class CData;
class CEstyManager;
class CPrmAnalyzeArray;
class CPrmAnapack;
class CPrmMes;
class CViewInfo;

class CPrmMeasure
{
public:
    CString name;
    int type = 1; // 1 SCP, 2 GD, 3 mixing, 4 sheet-pile wall
    CString remark;
    bool anteiCalc = false; // takes part in the stability check after improvement

    // The parameters of the method type; null while no method is built.
    CPrmMes* GetMes() const { return nullptr; }
    bool CalcMeasure(int kind, CPrmAnalyzeArray* points, CCoreCommon* common, CData* data, CEstyManager* esty);
    bool GetMeasureRect(CPrmAnapack* point, double& x1, double& y1, double& x2, double& y2) const;
    void Draw(CViewInfo* view, CPrmAnalyzeArray* points, bool selected, bool show) const;
    // Both throw CArchiveException: no method record can be written or read yet.
    void Store(CArchive& ar, int version) const;
    void Load(CArchive& ar, int version);
};
