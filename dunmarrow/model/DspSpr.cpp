/*
 * Compares, stores and loads a display row and turns it into an improvement boundary. Store and
 * Load must keep the same field order and version test, since the stream carries no field names.
 */
#include "model/DspSpr.h"

#include "framework/Archive.h"

namespace {
constexpr int kVerN1 = 57;
}

// The numbers are compared exactly, without a tolerance.
bool CDspSpr::operator==(const CDspSpr& o) const
{
    return kind == o.kind && depth == o.depth && depthSurvey == o.depthSurvey && index == o.index && N1 == o.N1
        && sumWi == o.sumWi && aveN == o.aveN && aveN1 == o.aveN1 && aveFL == o.aveFL && aveRL == o.aveRL
        && fai == o.fai && thickness == o.thickness && name == o.name && layerName == o.layerName
        && pointLayerName == o.pointLayerName;
}

void CDspSpr::Store(CArchive& ar, int version) const
{
    ar << int32_t(kind) << depth << depthSurvey << int32_t(index);
    if (version >= kVerN1)
        ar << N1;
    ar << sumWi << aveN << aveN1 << aveFL << aveRL << fai << thickness;
    ar << name << layerName << pointLayerName;
}

void CDspSpr::Load(CArchive& ar, int version)
{
    ar >> kind >> depth >> depthSurvey >> index;
    // Older streams lack N1, so the member keeps the value it had before the load.
    if (version >= kVerN1)
        ar >> N1;
    ar >> sumWi >> aveN >> aveN1 >> aveFL >> aveRL >> fai >> thickness;
    ar >> name >> layerName >> pointLayerName;
}

// Sets just the kind, label and two depths; the index, averages and layer names remain from
// before.
void CDspSpr::SetDepthUp(double planned, double surveyed)
{
    kind = KindTop;
    name = u"上面";
    depth = planned;
    depthSurvey = surveyed;
}

void CDspSpr::SetDepthDw(double planned, double surveyed)
{
    kind = KindBottom;
    name = u"下面";
    depth = planned;
    depthSurvey = surveyed;
}
