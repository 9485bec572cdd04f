#pragma once
// CPrmResult: the stability result of one check of a case: copies of every
// input of the calculation, the result meshes of both sides, the display
// key and the contours.
#include "model/DanmenTikei.h"
#include "stability/PrmArc.h"
#include "stability/PrmCalc.h"
#include "stability/PrmGrid.h"
#include "stability/PrmLoad.h"
#include "stability/PrmSection.h"
#include "stability/RepMesh.h"
#include "stability/ResultSelect.h"
#include "stability/ResultShowKey.h"
#include "stability/Rounding.h"

#include <functional>
#include <memory>

class CArchive;
class CBlockIndex;
class CCalcDriver;
class CFlatLine;
class CCompoundLine;
class CDrawSetM;
class CProgressInfo;
class CSliceHeight;
class CSliceList;
class CViewInfo;

class CPrmResult
{
public:
    static constexpr int kPatterns = CRepPoint::kPatterns;

    bool bModify = false;
    CResultShowKey keyShow;
    CRepMesh meshResult[2];
    int nListPattern = 0;
    tagRESULTPAIR pairSort;
    CPrmGrid prmGrid;
    CPrmLoad prmLoad;
    CPrmSection prmSection;
    CPrmCalc prmCalc;
    CPrmArc prmArc;
    CDanmenTikei tikei;
    const CDanmenTikei* pBaseTikei = nullptr; // reference section; not owned
    CRounding rounding;
    CProgressInfo* pProgress = nullptr;
    CRepPoint* pPointSlide = nullptr;
    CCompoundLine* pLineSlide = nullptr;
    CSliceList* pSliceInfo = nullptr;
    bool bCalculating = false;
    int bUseTmpKey = 0;
    CResultShowKey keyTmp;
    // Workers of the circle search; 0 uses the machine's cores.
    int nThreads = 0;

    CPrmResult();
    ~CPrmResult();
    CPrmResult(const CPrmResult&) = delete;
    CPrmResult& operator=(const CPrmResult&) = delete;

    void Init();
    void InitBeforeCalc();
    // A failed read leaves the result as it was; the selections are restored
    // from the stored marks.
    void Store(CArchive& ar, int version) const;
    void Load(CArchive& ar, int version);
    void Copy(const CPrmResult* other);
    bool IsSame(const CPrmResult* other) const
    {
        return keyShow.IsSame(&other->keyShow) && pairSort == other->pairSort;
    }
    bool IsValid() const { return keyShow.IsValid(); }
    void SetModify(bool modify = true) { bModify = modify; }
    bool IsModify() const { return bModify; }
    void SetRounding(const CRounding* r) { rounding.Copy(r); }
    void SetProgressInfo(CProgressInfo* progress) { pProgress = progress; }
    void SetPointSlide(CRepPoint* point, CCompoundLine* line)
    {
        pPointSlide = point;
        pLineSlide = line;
    }
    void SetSliceInfo(CSliceList* list) { pSliceInfo = list; }
    void SetCopyARNTmpCrack();

    // The vertical profile of the section at x down to the slip line.
    void CreateAltitude(double x, const CSliceList* list, const CCompoundLine* line, CSliceHeight* out) const;
    // The same given the slip line's height at x, line->GetY(x, false), as the caller has it.
    void CreateAltitude(
        double x, double bottom, const CSliceList* list, const CCompoundLine* line, CSliceHeight* out) const;
    // Starts loading what a search's profile at x will read of the verticals
    // the thread keeps, for a caller that makes the profiles of several x
    // one after the other: asked a couple of x ahead, the entry is at hand.
    void PrefetchAltitude(double x) const;
    // The first block of the terrain holding p (CSpBlockArray::GetBlock).
    CSpBlock* FindBlock(CDPointM p) const;
    // The same, the block index asked first whether p lies in a core of
    // block hint (the block found last, say); hint becomes the block found.
    CSpBlock* FindBlock(CDPointM p, int& hint) const;
    // The key of block i of the terrain in a profile: the index of the first
    // block with the same ID.
    int BlockKey(int i) const;
    // Off: the run looks blocks up without bounding boxes, keeps nothing by
    // x and crosses every slip line with every bound it is tested against
    // (the reference the fast paths are compared with).
    bool bBlockIndex = true;
    // The index of the terrain's blocks (or the reference section's) while
    // a search runs with it, else null.
    const CBlockIndex* GetBlockIndex(bool reference) const { return reference ? m_baseIndex.get() : m_index.get(); }

    // Reading the meshes.
    void ResultShow(int pattern);
    void HeaderSort(int column, int side, int pattern, int descending);
    void GetMinFs(int side, int pattern, CResultInfo& info) const;
    void GetAllResult(int side, CRepPointSerial& list) const;
    void SelectResultPoint(int side, CResultSelect& select) const;
    bool IsSatisfyAllFs() const;

    // Contours and drawings of the results.
    void CreateAllContour();
    void CreateContour(int pattern);
    void DrawContour(CViewInfo* view, const CDrawSetM* set) const;
    void DrawContourNum(CViewInfo* view, const CDrawSetM* set, int side, int pattern, int calcCase) const;
    void DrawAllEnko(CViewInfo* view) const;

    // Lets the progress window take its waiting messages (its cancel
    // button among them) and tells whether the run is cancelled; false
    // without a reporter.
    bool PollCancel();
    bool IsCancelled() const;

    // The run: centres, circles, every circle's safety factor, minima and
    // contours. A cancel is taken in every phase: the circles not reached
    // keep blank values and no more contours are made. Always true.
    bool StartCalc();
    void CalcAntei();
    bool GetPartSlideLine(const CCompoundLine* circle, const CDPolyM* crossings, int j, CCompoundLine* out) const;
    bool IsSatisfySlideLine(const CCompoundLine* line, int side) const;
    void GetCrackSlideLine(const CCompoundLine* line, int side, CCompoundLine* out) const;

    // Circle generation of the five search kinds for one side.
    void MakeRadiusData1(int side);
    void MakeRadiusData2(int side);
    void MakeRadiusData3(int side);
    void MakeRadiusData4(int side);
    void MakeRadiusData5(int side);

private:
    std::unique_ptr<CBlockIndex> m_index;
    std::unique_ptr<CBlockIndex> m_baseIndex;
    // The ground and the first pattern's seepage line while a search runs.
    std::unique_ptr<CFlatLine> m_flatGround;
    std::unique_ptr<CFlatLine> m_flatSoak;
    // The model's extent and its bounds as slip lines are tested against
    // them, made once while a search runs (valid), else made at each test.
    struct ModelBounds
    {
        bool valid = false;
        CDPointM left, right, top, bottom;
        CDLineM base, leftSide, rightSide;
    };
    ModelBounds m_modelBounds;
    ModelBounds MakeModelBounds() const;

    void RestoreSelections();
    using PassTest = std::function<bool(const CCompoundLine&)>;
    // The entries of one circle (the frame of the circle generation); depth
    // is the requested depth of kind 1, blank for the other kinds.
    void MakeCircleEntries(
        int side, CRepPointArray& points, CDPointM centre, double radius, double depth, const PassTest& pass);
    double LowestBlockY() const;
    const CSpBlockArray& ModelBlocks() const { return pBaseTikei ? pBaseTikei->blocks : tikei.blocks; }
    // The safety factors of one circle, written into its point only. The
    // driver is the worker's own: its lists and calculation are made anew
    // in the rooms the previous circle left.
    void ComputeCircle(int side, const CRepPointArray& centre, CRepPoint& point, CCalcDriver& driver) const;
};
