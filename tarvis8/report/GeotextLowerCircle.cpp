/*
 * Searches the listed circles of an arc case for one whose factor with the layers is lower than
 * the verdict circle's, and words the note about it. The comparison uses rounded factors, so a
 * difference the report could not show raises no note.
 */
#include "report/GeotextLowerCircle.h"

#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arncalc/anchor/ArcAnchorResult.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/UnitFilter.h"

#include <cmath>

namespace {

// A factor as the verdicts print it.
double GeotextPrintedFactor(double fs)
{
    // With three decimals, 1.2004 and 1.1996 both become 1.200 and count as equal.
    const double scale = std::pow(10.0, arn::CUnitFilter::ValidDigit(13));
    return std::round(fs * scale) / scale;
}

CString GeotextNoteNumber(double x, int code)
{
    const int d = arn::CUnitFilter::ValidDigit(code);
    return arn::TrimString(arn::GetFormatStr(x, d + 4, d, CString()));
}

} // namespace

std::array<CString, 2> GeotextLowerCircle::Note(int q, double pFs) const
{
    const CString state(q ? u"地震時" : u"常時");
    const bool ok = afs >= pFs;
    CString circle;
    circle.Format(u"　 中心 X = %s、Y = %s、半径 R = %s：対策後 Fs = %s %s %s … %s", GeotextNoteNumber(xc, 33),
        GeotextNoteNumber(yc, 33), GeotextNoteNumber(r, 33), GeotextNoteNumber(afs, 13), ok ? u"≧" : u"＜",
        GeotextNoteNumber(pFs, 13), ok ? u"OK" : u"OUT");
    return {CString(u"※ ") + state + CString(u"の対策後 Fs が最小の円弧は、上の判定の円弧と異なる。"), circle};
}

std::optional<GeotextLowerCircle> FindGeotextLowerCircle(
    const arn::CArcCase* arc, const arn::CArcAnchorResult& r, int q)
{
    // Any nonzero q selects the seismic slot.
    const size_t s = q ? 1 : 0;
    const arn::CRepMesh* mesh = arc ? arc->GetResultMesh() : nullptr;
    if (!mesh || !arn::isvalids(r.m_AFs[s]))
        return std::nullopt;
    const arn::CRepMeshPoint* least = nullptr;
    // Circles without a valid factor in this state are skipped. The strict comparison keeps the
    // first of equal circles.
    for (int i : mesh->Filter(arc->GetKey()))
        if (const arn::CRepMeshPoint* p = mesh->GetAt(i);
            p && arn::isvalids(p->ancFs[s]) && (!least || p->ancFs[s] < least->ancFs[s]))
            least = p;
    // Only the least circle needs testing: if it is not lower as printed, no other is.
    if (!least || !(GeotextPrintedFactor(least->ancFs[s]) < GeotextPrintedFactor(r.m_AFs[s])))
        return std::nullopt;
    return GeotextLowerCircle {least->xc, least->yc, least->r, least->ancFs[s]};
}
