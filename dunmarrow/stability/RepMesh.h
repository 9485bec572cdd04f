#pragma once
// CRepMesh: the result of one side of a stability check: the centres, the
// circles of every centre, the centre grid, and the derived shown lists,
// selection and contours.
#include "geometry/DPolyM.h"
#include "stability/RepContour.h"
#include "stability/RepGridInfo.h"
#include "stability/RepPoint.h"
#include "stability/ResultSelect.h"

#include <functional>
#include <memory>

class CArchive;
class CResultShowKey;

class CRepMesh
{
public:
    static constexpr int kPatterns = CRepPoint::kPatterns;
    static constexpr int kCases = CRepPoint::kCases;

    CDPolyM polyCenter;
    CRepCenterArray aryCenter;
    CRepPointSerial serialShow[kPatterns];
    CResultSelect selectResult;
    CRepGridInfo gridInfo;
    std::unique_ptr<CRepContourArray> pContour[kPatterns][kCases];
    int nContourSide = 0;
    const CResultShowKey* pShowKey = nullptr;

    CRepMesh() { Init(); }
    CRepMesh(const CRepMesh&) = delete;
    CRepMesh& operator=(const CRepMesh&) = delete;

    void Init();
    // A failed read leaves the mesh as it was.
    void Store(CArchive& ar, int version) const;
    void Load(CArchive& ar, int version);
    void Copy(const CRepMesh* other);
    // Trades every member with the other mesh, the circles without copying
    // them: pointers to them stay valid.
    void Swap(CRepMesh& other);
    CRepPointArray* AddCenter(CDPointM centre);
    // Null for an index outside the centres.
    CRepPoint* GetTypicalPoint(int centre, int pattern, int calcCase) const;
    bool IsExistResult(int pattern = 0) const;

    // Asked now and then while contours are made; true stops them (a
    // cancelled run), leaving the contours made so far.
    using Watch = std::function<bool()>;
    // The cells are contoured on up to `threads` threads; the contours come
    // out in the order of the cells whatever the count. False when the
    // watch stopped them.
    bool CreateContour(int pattern, int side, const CResultShowKey* key, int threads = 1, const Watch& watch = {});
    void RemoveContour(int pattern);
    void RemoveAllContour();
    bool ContourPrimitive(int pattern, int calcCase, int paint, double interval, CRepContourArray* out, int threads = 1,
        const Watch& watch = {}) const;
    // The pieces at one level through a cell of four points; their number.
    int ContourGridPrimOne(int pattern, int calcCase, double level, CRepPoint* const cell[4],
        std::unique_ptr<CRepContour>& a, std::unique_ptr<CRepContour>& b) const;

private:
    void ContourGridPrim(
        int pattern, int calcCase, int paint, double interval, CRepPoint* const cell[4], CRepContourArray& out) const;
    void ContourGridPrimLine(
        int pattern, int calcCase, double interval, CRepPoint* const cell[4], CRepContourArray& out) const;
    void ContourGridPrimPaint(
        int pattern, int calcCase, double interval, CRepPoint* const cell[4], CRepContourArray& out) const;
};
