#pragma once
// CPrmMeasureArray: the countermeasures of a case with the selected one, and
// what the stability case asks of them: the record, recalculation, the soil
// blocks of the ground after improvement, the placement check and the marks
// of the stability check after improvement.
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
    double price = BLANK_DOUBLE; // no estimate fills it

    CPrmMeasureArray() { init(); }
    ~CPrmMeasureArray() override = default;

    void Init() { init(); }
    // sel, the count, then the countermeasures. Below version 52 nothing is
    // read. The list is read into a temporary one: a short record or a
    // negative count throws CArchiveException and leaves the list as it was.
    // A stored selection that names no countermeasure becomes -1.
    virtual void Store(CArchive& ar, int version) const;
    virtual void Load(CArchive& ar, int version);
    // The mixing parameters of every countermeasure, which the record above
    // has no place for: the count, then each one's mixing record. Load reads
    // them all before any changes; a count other than the list's throws
    // CArchiveException.
    void StoreMixing(CArchive& ar, int version) const;
    void LoadMixing(CArchive& ar, int version);
    // True only with a selected countermeasure.
    virtual bool IsValid() const { return sel != -1; }
    void Copy(const CPrmMeasureArray* other);
    bool IsSame(const CPrmMeasureArray* other) const;
    bool IsSameCalcParam(const CPrmMeasureArray* other) const;
    bool IsModify() const { return modify; }
    void SetModify(bool flag = true) { modify = flag; }
    bool IsNameDuplication(const CString& name) const;
    bool IsSelMeasure() const { return sel != -1; }
    // Null when nothing or nothing valid is selected.
    CPrmMeasure* GetSelMeasure() const;
    // The selected countermeasure when of the type, else the first of the
    // type, which becomes the selection; null without a selection or one of
    // the type.
    CPrmMeasure* GetSelMeasure(int type);
    double Price() const { return price; }

    // The analysis points, common conditions, reference data and estimates
    // are handed on; any of them may be null.
    bool CalcMeasure(int kind, CPrmAnalyzeArray* points, CCoreCommon* common, CData* data, CEstyManager* esty);
    // Calculates the first countermeasure on the point.
    bool CalcMeasureAnaID(
        int id, int kind, CPrmAnalyzeArray* points, CCoreCommon* common, CData* data, CEstyManager* esty);
    // Clears the first countermeasure whose point is gone and whose result is
    // not clear yet; true when there was one. Mixing countermeasures have no
    // result and are passed over.
    bool RecalcMeasureAnaCheck(CPrmAnalyzeArray* points, CCoreCommon* common, CData* data);
    // Every sheet-pile wall loses its steel section.
    bool ResetMeasureArwSelect();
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

private:
    static void addMeasureRect(double x1, double x2, double y1, double y2, CDPolyMArray& rects);
    bool IsOverlapMeasure() const;
    bool IsGroundUpperMeasure(const CDPolyM& ground) const;
    bool IsDanmenOuterMeasure(const CSpBlockArray& sectionBlocks) const;
};
