#pragma once
// The repeated-arc results of one case: the result mesh of its last search
// and the keys of its child result lists.
#include "outside/arncalc/ArcCalcResult.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arninput/DPoint.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

class CArchive;

namespace arn {

class CConditionList;
class CShape;

// The tension crack of a repeated-arc search: with the crack on, every
// circle gets one crack at its head, where the circle first lies the crack
// depth below the ground (a constant depth, or down to the crack-depth
// line).
class CRepStrengthKey
{
public:
    enum { kCrackLine = 0, kCrackDepth = 1 };
    int m_nCrack = 0; // 1: the crack is considered
    int m_nCrackMode = kCrackDepth;
    double m_crackDepth = -9e32; // Zt (m)
    std::vector<CDPoint> m_crackLine; // elevations, x ascending

    int GetCrack() const { return m_nCrack; }
    // The crack depth at x below a ground at height ground; 0 where no
    // crack reaches (line mode beyond the line's ends or above the ground).
    double DepthAt(double x, double ground) const;
    // The first x, going from the head of the circle (xc, yc, r) towards its
    // toe, where the circle lies the crack depth below the ground (ground(x)
    // its height); -9e32 when it is nowhere that deep.
    template <class Ground>
    double HeadCrackX(const Ground& ground, double xc, double yc, double r, double head, double toe) const
    {
        // Depth of the circle below the ground less the crack depth; >= 0
        // where the crack reaches the circle.
        auto excess = [&](double x) {
            const double g = ground(x);
            const double z = DepthAt(x, g);
            const double dx = x - xc;
            const double bottom = yc - std::sqrt(std::max(0.0, r * r - dx * dx));
            return z > 0 ? (g - bottom) - z : -1.0;
        };
        constexpr int kSteps = 200;
        double outside = head;
        for (int i = 1; i <= kSteps; ++i) {
            const double x = head + (toe - head) * i / kSteps;
            if (excess(x) < 0) {
                outside = x;
                continue;
            }
            double inside = x;
            for (int k = 0; k < 60; ++k) {
                const double m = 0.5 * (outside + inside);
                (excess(m) >= 0 ? inside : outside) = m;
            }
            return inside;
        }
        return -9e32;
    }
    bool operator==(const CRepStrengthKey& o) const;
    void Serialize(CArchive& ar);
};

class CArcCase
{
public:
    CArcCase();
    ~CArcCase();
    CArcCase(const CArcCase&) = delete;
    CArcCase& operator=(const CArcCase&) = delete;

    bool IsArcCalcExist() const { return m_mesh != nullptr; }
    CRepMesh* GetResultMesh() const { return m_mesh.get(); }
    // The circle selected in the result list of the current result (or of
    // the mesh a list dialog shows, below); null without a result or a
    // selection.
    const CRepMeshPoint* GetCurrentSelectPoint() const;
    // A dialog lists the circles of another result mesh (a ponding level's):
    // the circle at place `index` of its list (point indexes of the mesh)
    // becomes that mesh's current circle, which the drawing highlights and
    // GetCurrentSelectPoint gives; an index outside the list leaves the
    // mesh without a current circle. The case points at the mesh until
    // SetCurrentSelectPoint(nullptr), which the opener calls when the list
    // closes.
    void SelectResultMesh(CRepMesh* mesh, int index, const std::vector<int>& list);
    // A circle of the shown mesh (else of the own result) becomes the
    // current one; null: none is current any more and the shown mesh is
    // forgotten.
    void SetCurrentSelectPoint(const CRepMeshPoint* point);
    void SetResultMesh(std::unique_ptr<CRepMesh> mesh) { m_mesh = std::move(mesh); }
    // The result mesh handed over (the case then has none).
    std::unique_ptr<CRepMesh> TakeResultMesh() { return std::move(m_mesh); }
    void ClearOldResult() { m_mesh.reset(); }
    // The child result lists of the current result.
    void ClearOtherResult() { m_child.clear(); }
    // The number of circles of the current result.
    int GetResultCount() const;

    // The kind of the last calculation: back-calculation, crack, Newmark
    // (all clear: plain repeated arcs). The fourth flag is cleared whenever
    // a kind starts; the running flag is set during a Newmark calculation.
    int m_bReverseCalc = 0;
    int m_bCrackCalc = 0;
    int m_bNewmarkCalc = 0;
    int m_bOtherCalc = 0;
    int m_bNewmarkRunning = 0;
    // The results of each kind are kept apart: a start loads its kind's
    // store into the current result, its end saves the current result back.
    enum Store { kStorePlain = 0, kStoreReverse = 1, kStoreCrack = 2, kStoreNewmark = 3 };
    void LoadResultStore(int store);
    void SaveResultStore(int store);
    const CRepMesh* GetResultStore(int store) const;
    // The kept result of a kind; null for another number.
    CArcCalcResult* GetCalcResult(int store);

    // The repeated-arc settings the case uses, by list kind: 0 centre ranges
    // (arc sets of the repeat list), 1 and 3 the repeat list's two kinds of
    // lines, 2 strata no circle may pass (stratum polygons of the active
    // terrain); a case uses one centre range at most.
    bool IsActive(int kind, int index) const;
    void SetActive(int kind, int index, bool on);
    // No setting of any kind in use (a case that no longer searches
    // repeated arcs).
    void ResetStatusFlags();
    // The number of entries the arc case keeps for the kind (every index
    // beyond them is not used).
    int GetActiveCount(int kind) const;
    // The setting at index of the kind is gone: the indexes above move down.
    void Remove(int kind, int index);
    std::vector<CRepeateKey>& GetChildReps() { return m_child; }
    CRepeateKey& GetKey() { return m_key; }
    const CRepeateKey& GetKey() const { return m_key; }
    // The indexes of the mesh points the case's key passes, in index order;
    // their count.
    int SerialResult(std::vector<int>& list) const;
    // The point of least Fs in the key's state, -1 when none.
    int GetMinFsMeshPoint() const;
    void ConvertSiUnit(bool toSI, double coef);
    void Serialize(CArchive& ar);
    // Becomes a copy of the source of its own: the settings and the result
    // its record holds, the results kept of each calculation kind and the
    // kind of the current result. What only a running calculation or an
    // open list dialog holds (the running mark, the mesh a dialog shows)
    // is not taken.
    void CopyAll(const CArcCase& source);

    // Strength of the circles, the codes of the slip-face strength methods:
    // 0 back-calculated C and φ of the case, 1 the same with C = 0, 2 the
    // strata, 3 the strata with C = 0, 4 and 5 the designated pairs 1 and 2.
    int GetStrengthType() const { return m_nStrengthType; }
    void SetStrengthType(int type) { m_nStrengthType = (type >= 0 && type <= 5) ? type : 2; }
    // A designated pair (types 4 and 5) with a blank C or φ cannot be
    // computed: the type becomes 2. True when it was changed.
    bool FixStrengthType(const CConditionList& cl);
    CRepStrengthKey& GetStrengthKey() { return m_strength; }
    const CRepStrengthKey& GetStrengthKey() const { return m_strength; }

    // Strata whose strength the back-calculation over repeated arcs solves
    // for (stratum polygons of the active terrain): 1 marked, 0 not.
    int GetGyaku(int index) const;
    void SetGyaku(int index, int on);
    // The back-calculation over repeated arcs is the kind of the case's
    // repeated-arc result.
    int m_bGyaku = 0;
    // The arc set the last dialog worked on (index in the repeat list).
    void SetCurRepsetID(int id) { m_nCurRepset = id; }
    int GetCurRepsetID() const { return m_nCurRepset; }
    // Least Fs and greatest Pr over the circles the key passes; -9e32 none.
    // `mesh` is another search over the same circles (the countermeasure's);
    // null reads the case's own result.
    double GetMinFs(bool seismic, const CRepMesh* mesh = nullptr) const;
    double GetMaxPr(bool seismic, const CRepMesh* mesh = nullptr) const;
    // The least Fs as GetMinFs, and the least Fs with the countermeasure of
    // an anchor or geotextile search over the same circles (-9e32 when the
    // circles carry no countermeasure).
    void GetMinFs2(double& minFs, double& minAncFs, bool seismic, const CRepMesh* mesh = nullptr) const;
    // The tension crack of the strength key at the head of the least-Fs
    // circle (the key's state): vertical, from the ground (top) down to
    // where the circle lies the crack depth below it (bottom). The head is
    // the end where the ground rises (right when rightUpper; for the top,
    // the end of the higher ground). Blank points when the crack is off,
    // there is no result or the circle is nowhere that deep.
    CDPoint GetCrackTop(const CShape* terrain) const;
    CDPoint GetCrackBottom(const CShape* terrain, bool rightUpper) const;
    // The angle of the crack the last GetCrackTop or GetCrackBottom found,
    // degrees from the horizontal (90: a vertical crack); -9e32 when it found none.
    double GetCrackAngle() const { return m_crackAngle; }
    // The length of the crack the last GetCrackTop or GetCrackBottom found;
    // -9e32 when it found none.
    double GetCrackLength() const { return m_crackLength; }
    // The circle selected in the result list; null none.
    const CRepMeshPoint* GetSelMeshPoint() const;

    // Back-calculation over repeated arcs: the strength solved for (1 C
    // with φ given, 0 φ with C given) and the given value (φ in degrees, or
    // C). CalcCFai gives every listed circle the C and φ it needs for the
    // key's assumed Fs, adopts the largest need (the critical circle) and
    // gives every circle its Fs under the adopted strength; the circle of
    // least such Fs is the critical one. The forms are taken as linear in
    // the strength at the assumed Fs (exact for the Fellenius forms).
    int m_nCFaiSolve = 1;
    double m_cfaiGiven = 0;
    double m_adoptC = -9e32, m_adoptPhi = -9e32, m_adoptTanPhi = -9e32;
    double m_minC = -9e32, m_minPhi = -9e32, m_minRefFs = -9e32;
    void CalcCFai();

    // The crack of the crack-in-embankment search: 0 the crack-depth line
    // (elevations, left to right), 1 a depth below the ground, 2 no crack;
    // any other value: no crack was set yet.
    enum WeakType { kWeakLine = 0, kWeakDepth = 1, kWeakNone = 2 };
    int m_nWeakType = -1;
    double m_weakDepth = -9e32;
    std::vector<CDPoint> m_weakLine;
    // Sites written before version 420 kept the crack-depth line as depths
    // below the ground: turns them into elevations under the terrain. Points
    // beyond the terrain's ends are dropped.
    void ConvertWeakEditLine(const CShape* terrain);

    // The digest of the input the case's results rest on, kept by the
    // program (it drops results whose input changed) and saved with them;
    // empty when not taken yet.
    std::string m_resultInputs;
    // Open dialogs whose lists read the case's circles: while one does, the
    // check of the input leaves the results alone (CArcCaseHold).
    int m_nHeld = 0;
    bool IsHeld() const { return m_nHeld > 0; }

private:
    std::unique_ptr<CRepMesh> m_mesh;
    CRepMesh* m_pShownMesh = nullptr; // not owned; see SelectResultMesh
    CRepeateKey m_key;
    std::vector<CRepeateKey> m_child;
    int m_nStrengthType = 2;
    CRepStrengthKey m_strength;
    std::array<std::vector<int>, 4> m_activeFlags;
    std::vector<int> m_gyaku;
    int m_nCurRepset = -1;
    std::array<CArcCalcResult, 4> m_stores;
    // The crack at the least-Fs circle: top and bottom, blank when none.
    void CrackOf(const CShape* terrain, int rightUpper, CDPoint& top, CDPoint& bottom) const;
    mutable double m_crackLength = -9e32;
    mutable double m_crackAngle = -9e32;
};

// An open list of an arc case's circles: the case's results are held for
// the holder's life, so that no check drops circles the list still reads.
class CArcCaseHold
{
public:
    explicit CArcCaseHold(CArcCase* arc = nullptr)
        : m_arc(arc)
    {
        if (m_arc)
            ++m_arc->m_nHeld;
    }
    ~CArcCaseHold()
    {
        if (m_arc)
            --m_arc->m_nHeld;
    }
    CArcCaseHold(const CArcCaseHold&) = delete;
    CArcCaseHold& operator=(const CArcCaseHold&) = delete;

private:
    CArcCase* m_arc;
};

} // namespace arn
