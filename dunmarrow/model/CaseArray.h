#pragma once
// CCaseArray: the project's stability cases (one in this version; files of
// versions 52 to 99 carried twenty, of which the first is kept) with the
// active case, the drawing settings of the section figures and the rounding
// rules. It fans a project-wide dialog's close message out to its cases.
#include "framework/OwnArray.h"
#include "framework/Types.h"
#include "geometry/DrawSetM.h"
#include "model/Case.h"
#include "stability/Rounding.h"

class CArchive;
class CCoreCommon;
class CData;
class CEstyManager;
class CPrmAnalyzeArray;

class CCaseArray : public COwnArray<CCase>
{
public:
    static constexpr int kOldCases = 20;

    CDrawSetM m_drawSet;
    CRounding m_rounding;
    int m_nActive = 0;

    // Null when the active index addresses no case.
    CCase* GetActiveCase() const { return m_nActive >= 0 && m_nActive < GetSize() ? GetAt(m_nActive) : nullptr; }
    int GetActiveID() const { return m_nActive; }
    void SetActiveID(int index) { m_nActive = index; }
    void InitData() { m_nActive = 0; }
    // One new case.
    void CreateCase();
    void DeleteCase() { RemoveAll(true); }

    // Below version 100 the twenty-case layout: the list's case, then
    // nineteen unused cases.
    void Store(CArchive& ar, int version) const;
    void StoreZr400(CArchive& ar, int version) const;
    // Only the first stored case is kept; the others are read and dropped.
    // A damaged record (also a count outside 0 to 20) throws and leaves the
    // list as it was. An active index that addresses no case becomes 0.
    void Load(CArchive& ar, int version);
    void LoadZr400(CArchive& ar, int version) { Load(ar, version); }

    void RecalcParameters(UINT message, CPrmAnalyzeArray* points, CCoreCommon* common, CData* data, CEstyManager* esty);
    void ResetMeasureArwSelect(CPrmAnalyzeArray* points, CCoreCommon* common, CData* data, CEstyManager* esty);

private:
    void StoreHead(CArchive& ar, int version, int count) const;
};
