/*
 * Keeps the running extremes of repeated-arc results: Collect starts from what earlier calls left,
 * so Init must come before a fresh list.
 */
#include "outside/arncalc/MeshDataMinMaxInfo.h"

#include "outside/arncalc/RepMesh.h"

#include <cmath>

namespace arn {

namespace {

// Both signs of 9e32 mark a blank factor, and the finite test keeps NaN and infinity out as well.
bool MeshDataMinMaxInfoGivenFs(double v) { return std::isfinite(v) && std::fabs(v) != 9e32; }

} // namespace

void sMeshDataMinMaxInfo::Init() { *this = sMeshDataMinMaxInfo(); }

void sMeshDataMinMaxInfo::Collect(const std::vector<const CRepMeshPoint*>& list)
{
    for (int i = 0; i < int(list.size()); ++i) {
        const CRepMeshPoint* p = list[size_t(i)];
        // A null entry is skipped but still counts, so the index stays the place in the list.
        if (!p)
            continue;
        for (int q = 0; q < 2; ++q) {
            if (MeshDataMinMaxInfoGivenFs(p->fs[q]) && (!minFs[q].IsSet() || p->fs[q] < minFs[q].value))
                minFs[q].SetData(p, p->fs[q], i);
            if (MeshDataMinMaxInfoGivenFs(p->ancFs[q]) && (!minAncFs[q].IsSet() || p->ancFs[q] < minAncFs[q].value))
                minAncFs[q].SetData(p, p->ancFs[q], i);
            if (std::isfinite(p->pr[q]) && p->pr[q] != -9e32 && (!maxPr[q].IsSet() || p->pr[q] > maxPr[q].value))
                maxPr[q].SetData(p, p->pr[q], i);
        }
    }
}

} // namespace arn
