#pragma once
// CPrmAnalyzeArray: the analysis points of a project, in list order, with the
// selected point, the counter of analysis IDs and the two settings of the
// boring XML import. It reads and writes the analysis-point file (.lay4 and
// the older .lay3, .lay2 and .lay), which carries points between projects and
// converts them when the other project uses another design standard.
#include "framework/Array.h"
#include "framework/OwnArray.h"
#include "liquefaction/PrmAnapack.h"

class CArchive;
class CData;
class CWnd;
class CCoreCommon;

class CPrmAnalyzeArray
{
public:
    // Version written into the analysis-point file and its list record.
    static constexpr int FILE_VERSION = 101;

    CPrmAnalyzeArray();
    ~CPrmAnalyzeArray();
    CPrmAnalyzeArray(const CPrmAnalyzeArray&) = delete;
    CPrmAnalyzeArray& operator=(const CPrmAnalyzeArray&) = delete;

    void Init();
    void SetModify(bool modified = true) { m_bModify = modified; }

    int GetSize() const { return m_points.GetSize(); }
    // Grows with empty places that SetAtNew fills, or shrinks deleting points.
    void SetSize(int n) { m_points.SetSize(n); }
    CPrmAnapack* GetAt(int i) const { return m_points.GetAt(i); }
    CPrmAnapack* AddNew(int type);
    // Past the end appends; a negative index inserts at the top.
    CPrmAnapack* InsertAtNew(int i, int type);
    CPrmAnapack* SetAtNew(int i, int type);
    void RemoveAt(int i) { m_points.RemoveAt(i); }
    void RemoveAll() { m_points.RemoveAll(true); }
    // The run of count points from start moves one place up; the point above
    // it goes below the run.
    void MovePrev(int start, int count);
    // The run moves one place down; the point below it goes above the run.
    void MoveNext(int start, int count);

    int CreateAnaID() { return m_nextAnaID++; }
    CPrmAnapack* GetAtAnaID(int id) const;
    int GetIdx(int id) const;
    // Numbers the points by their places; the selection follows its point.
    void NormalizeID();

    bool IsSelAnalyze() const { return m_selAnalyze != -1; }
    CPrmAnapack* GetSelAnalyze() const;
    int GetSelIndex() const { return m_selAnalyze; }
    void SetSelAnalyze(int i) { m_selAnalyze = i; }
    int NextAnaID() const { return m_nextAnaID; }
    int& XmlDepthN() { return m_nXmlDepthN; }
    int& XmlWater() { return m_nXmlWater; }

    // Judges every point; with keepInputs, a point with entered overrides
    // that a plan rebuild would not change is left as it is.
    void CalcLiquidAll(CCoreCommon* common, CData* data, bool updatePlan, bool keepInputs);
    // Names the points whose entered values a recalculation would discard
    // (at most ten, then "："); true when there is any.
    bool CheckLiquidAll(CCoreCommon* common, CData* data, bool updatePlan, CStringArray& names);
    // Empties the soil values and judgement results of every point.
    void Clear();
    void ChangeReference(int type);
    void OnbDiluvial();
    void DialogFLFigureClose();
    void ResetDefaultExam();
    // Some surveyed layer has a saturated unit weight below the limit (the
    // unit weight of water: its submerged unit weight would be negative).
    bool IsExistGmt2dUnderZero(double limit) const;

    void Store(CArchive& ar, int version) const;
    // Throws CArchiveException on a short or damaged record and then leaves
    // the list as it was.
    void Load(CArchive& ar, int version, int type);
    void Copy(const CPrmAnalyzeArray& source, int type, bool withPoints);
    bool IsSame(const CPrmAnalyzeArray& other, bool withPoints) const;
    bool IsSameEditSoil(const CPrmAnalyzeArray& other) const;
    bool IsSameEditJudge(const CPrmAnalyzeArray& other) const;
    bool IsValid(bool withPoints) const;
    bool IsModify(bool withPoints) const;

    // Analysis-point file. Dialogs and messages go through the framework's
    // handlers; both return true when the file was written or read.
    bool SaveAnalyzeData(int type) const;
    bool OpenAnalyzeData(CWnd* parent, int type, CCoreCommon* common, CData* data);
    // Writes the file header and the list record.
    void StoreFile(CArchive& ar, int type) const;
    // Reads a whole file into the list (replacing its points) and gives the
    // design-standard type of the file. Throws CArchiveException for a
    // truncated or foreign file and then leaves the list as it was.
    void LoadFile(CArchive& ar, int& fileType);

    // Boring XML import: one new point per chosen file.
    void OpenXML(CWnd* parent, int type);

private:
    bool isSameUpdatePlan(const CPrmAnapack& point, CCoreCommon* common, CData* data) const;
    bool addCheckResultName(CStringArray& names, const CPrmAnapack& point) const;

    bool m_bModify = false;
    int m_nextAnaID = 1;
    int m_selAnalyze = -1;
    COwnArray<CPrmAnapack> m_points;
    int m_nXmlDepthN = 0; // 0: N rows 0.15 m below the test start, else half the penetration
    int m_nXmlWater = 0; // 0: deepest measured water level, else their average
};
