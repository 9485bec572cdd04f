#pragma once
// CPrmMeasureArray: the countermeasures of a case with the selected one, and
// what the stability case asks of them: recalculation, the soil blocks of the
// ground after improvement, the placement check and the marks of the
// stability check after improvement.
#include "countermeasure/PrmMeasure.h"
#include "framework/OwnArray.h"
#include "geometry/DPolyMArray.h"

class CDPolyM;
class CSpBlockArray;
class CStringArray;

class CPrmMeasureArray : public COwnArray<CPrmMeasure>
{
public:
    int sel = -1;
    bool modify = false;
    CDPolyMArray measureRects; // improvement rectangles of the last GetMeasureSpBlock
    CDPolyMArray checkRects; // placement-check rectangles of the last GetMeasureSpBlock

    CPrmMeasureArray() { init(); }

    void Init() { init(); }
    // sel, the count, then the countermeasures. Below version 52 nothing is
    // read. A failed read leaves the list as it was.
    void Store(CArchive& ar, int version) const;
    void Load(CArchive& ar, int version);
    void Copy(const CPrmMeasureArray* other);
    bool IsSame(const CPrmMeasureArray* other) const;
    // True only with a selected countermeasure.
    bool IsValid() const { return sel != -1; }
    bool IsModify() const { return modify; }
    void SetModify(bool flag = true) { modify = flag; }
    bool IsSelMeasure() const { return sel != -1; }
    CPrmMeasure* GetSelMeasure() const;

    // The analysis points, common conditions, reference data and estimates
    // are handed on; any of them may be null.
    bool CalcMeasure(int kind, CPrmAnalyzeArray* points, CCoreCommon* common, CData* data, CEstyManager* esty);
    bool CalcMeasureAnaID(
        int id, int kind, CPrmAnalyzeArray* points, CCoreCommon* common, CData* data, CEstyManager* esty);
    bool RecalcMeasureAnaCheck(CPrmAnalyzeArray* points, CCoreCommon* common, CData* data);
    bool ResetMeasureArwSelect() { return false; }
    void ChangeMeasureType(int kind);
    // blocks: the improved-soil blocks followed by copies of sectionBlocks.
    bool GetMeasureSpBlock(CSpBlockArray& blocks, const CSpBlockArray& sectionBlocks, CPrmAnalyzeArray* points,
        CCoreCommon* common, CData* data);
    void SetAnteiCalc();
    void ClearAnteiCalc();
    // The placement check of the rectangles of the last GetMeasureSpBlock;
    // on failure one line is appended to messages.
    bool CheckMeasureRects(const CDPolyM& ground, const CSpBlockArray& sectionBlocks, CStringArray* messages) const;

protected:
    void init();
};
