// Reading the result meshes: shown lists, sorting, minima and selections.
#include "model/Rounding.h"
#include "stability/PrmResult.h"

#include <algorithm>
#include <cmath>
#include <vector>

// Rebuilds the shown list of both sides and the typical circle of each centre for pattern p. A
// circle dropped by a filter counts for neither, so this must run again after a filter changes and
// before GetMinFs, HeaderSort or a drawing reads the lists.
void CPrmResult::ResultShow(int p)
{
    const CResultShowKey& key = keyShow;
    const CDPolyString* soak = prmCalc.GetSoakLine(0, p);
    for (int s = 0; s < 2; ++s) {
        CRepMesh& mesh = meshResult[s];
        CRepPointSerial& shown = mesh.serialShow[p];
        shown.RemoveAll();
        for (const auto& a : mesh.aryCenter) {
            CRepPoint* best[2] = {};
            a->ClearMinMaxData(p);
            for (const auto& point : *a) {
                CRepPoint* P = point.get();
                if (P->IsEmpty(p))
                    continue;
                // The filters judge the factor rounded to 0.001, while the search for the smallest
                // further down compares the unrounded values.
                const double f0 = RoundOff(P->dFs[p][0], 0.001), f1 = RoundOff(P->dFs[p][1], 0.001);
                const double t0 = P->dT[p][0], t1 = P->dT[p][1];
                if (key.bFiltFs == 1 && !key.IsFilt_Fs(f0, f1))
                    continue;
                if (key.bFiltT == 1 && !key.IsFilt_T(t0, t1))
                    continue;
                if (key.bFiltDepth == 1 && !key.IsFilt_Depth(P->dDepth[p]))
                    continue;
                if (key.bExcludeOverhang == 1 && P->lineSlide[p].IsOverhang())
                    continue;
                if (key.bExcludeAbnormal == 1) {
                    // A case with a blank T is not judged, so a circle computed for one case is
                    // not dropped on account of the other.
                    if (IsValidValue(t0) && (f0 <= 0 || t0 <= 0 || t0 > 1e10))
                        continue;
                    if (IsValidValue(t1) && (f1 <= 0 || t1 <= 0 || t1 > 1e10))
                        continue;
                }
                // A seepage line of fewer than two points filters nothing. Otherwise a circle is
                // dropped when it does not cross the line and both its ends lie above it.
                if (key.bFiltSeepage == 1 && soak->GetSize() > 1) {
                    CDPolyM cross;
                    P->lineSlide[p].GetCrossPointAry(soak, cross, 0);
                    if (cross.GetSize() == 0) {
                        const CDPointM a = P->lineSlide[p].GetStartPoint(), b = P->lineSlide[p].GetEndPoint();
                        if (a.y > soak->GetY(a.x) && b.y > soak->GetY(b.x))
                            continue;
                    }
                }
                // The comparison is strict, so of equal factors the first circle keeps its place.
                // The two cases may choose different circles.
                for (int k = 0; k < 2; ++k)
                    if (IsValidValue(P->dFs[p][k]) && (!best[k] || best[k]->dFs[p][k] > P->dFs[p][k]))
                        best[k] = P;
                if (key.nShowMode == 0)
                    shown.Add(P);
            }
            a->pTypical[p][0] = best[0];
            a->pTypical[p][1] = best[1];
            if (key.nShowMode == 1) {
                if (best[0])
                    shown.Add(best[0]);
                // One circle that is best for both cases is listed once.
                if (best[1] && best[1] != best[0])
                    shown.Add(best[1]);
            }
        }
    }
}

// Columns count from 1, and the table turns them into value types: column 8, for one, gives type
// 6. Another column number leaves the list as it is.
void CPrmResult::HeaderSort(int column, int side, int p, int descending)
{
    static const int types[] = {0, 2, 3, 4, 5, 7, 8, 6};
    CRepPointSerial& list = meshResult[side == 0 ? 0 : 1].serialShow[p];
    if (column < 1 || column > 8)
        return;
    const int type = types[column - 1];
    // Ascending by the column's value, values closer than 1e-13 by the
    // unique key: the order a pairwise exchange of every two points gives,
    // in n log n steps, so that a list of a million circles sorts at once.
    // Each point's two numbers are taken once.
    struct Keyed
    {
        double value, key;
        CRepPoint* point;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(list.size());
    for (CRepPoint* point : list)
        keyed.push_back({point->GetValue(p, type), point->GetUniqueKey(p), point});
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        return std::fabs(a.value - b.value) < 1e-13 ? a.key < b.key : a.value < b.value;
    });
    for (size_t i = 0; i < keyed.size(); ++i)
        list[i] = keyed[i].point;
    // Turning the sorted list round also reverses the order among values that tie.
    if (descending == 1)
        std::reverse(list.begin(), list.end());
}

// Searches the shown list and not the whole mesh, so ResultShow decides which circles can win. A
// point stays null when no valid factor is found, and of equal factors the first is kept.
void CPrmResult::GetMinFs(int side, int p, CResultInfo& info) const
{
    info.Init();
    for (CRepPoint* point : meshResult[side == 0 ? 0 : 1].serialShow[p]) {
        for (int k = 0; k < 2; ++k) {
            const double f = point->dFs[p][k];
            if (IsValidValue(f) && (!IsValidValue(info.minFs[k]) || info.minFs[k] > f)) {
                info.minFs[k] = f;
                info.point[k] = point;
            }
        }
    }
}

// Collects the circles of one side without filters. The list borrows the points, which must not
// outlive the mesh.
void CPrmResult::GetAllResult(int side, CRepPointSerial& list) const
{
    list.RemoveAll();
    for (const auto& a : meshResult[side == 0 ? 0 : 1].aryCenter)
        for (const auto& point : *a)
            list.Add(point.get());
}

// Restores the selection from the marks that StartCalc sets, looking through all circles, so a
// filter cannot hide a marked one.
void CPrmResult::SelectResultPoint(int side, CResultSelect& select) const
{
    select.Init();
    CRepPointSerial all;
    GetAllResult(side, all);
    for (int p = 0; p < kPatterns; ++p)
        for (CRepPoint* point : all)
            for (int k = 0; k < 2; ++k)
                if (point->nMinMark[p][k])
                    select.SetSelect(p, k, point);
}

bool CPrmResult::IsSatisfyAllFs() const
{
    const tagCALCPATTERN* pattern = prmCalc.GetPattern(0, 0);
    for (int s = 0; s < 2; ++s) {
        for (int k = 0; k < 2; ++k) {
            const double f = rounding.Round(meshResult[s].selectResult.fs[0][k], 163);
            if (IsValidValue(f) && pattern->dFs[k] - f > 1e-13)
                return false;
        }
    }
    return true;
}
