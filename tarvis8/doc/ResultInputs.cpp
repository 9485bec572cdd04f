#include "doc/ResultInputs.h"

#include "doc/Site.h"
#include "framework/Archive.h"
#include "outside/arncalc/ArcNotLine.h"
#include "outside/arncalc/ArcSetRadius.h"
#include "outside/arninput/StratumProp.h"
#include "outside/arnplan/Taisakukou.h"

#include <QBuffer>
#include <QCryptographicHash>

namespace {

// A shape's record without its name.
void StoreShapeInput(CArchive& ar, const arn::CShape* shape)
{
    ar << int32_t(shape ? 1 : 0);
    if (!shape)
        return;
    std::unique_ptr<arn::CShape> copy = shape->Clone();
    copy->SetName(CString());
    copy->Serialize(ar);
}

void StoreArcInputs(CArchive& ar, const CSiteCase& sc, const arn::CConditionList& cl, const arn::CRepeatList& repeat);

template <class F> std::string Digest(F&& store)
{
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    {
        CArchive ar(&out, CArchive::store);
        store(ar);
        ar.Flush();
    }
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toStdString();
}

// The records the digest is made of, as this build writes them when empty:
// a digest saved by a build that writes them otherwise is not compared (it
// would differ for the same input) but taken afresh.
const std::string& DigestScheme()
{
    static const std::string scheme = Digest([](CArchive& ar) {
        arn::CConditionList scratch(false);
        for (int kind : {arn::kTerrain, arn::kStratumLine, arn::kWaterLevel, arn::kOverLoad})
            StoreShapeInput(ar, scratch.CreateShape(kind, CString()));
        arn::CArcSetRadius().Serialize(ar);
        arn::CArcNotLine().Serialize(ar);
        arn::CStratumProp().Serialize(ar);
    });
    return scheme;
}

} // namespace

std::string ArcResultInputs(const CSiteCase& sc, const arn::CConditionList& cl, const arn::CRepeatList& repeat)
{
    if (!sc.pCase || !sc.pArcCase)
        return std::string();
    return DigestScheme() + Digest([&](CArchive& ar) { StoreArcInputs(ar, sc, cl, repeat); });
}

namespace {

void StoreArcInputs(CArchive& ar, const CSiteCase& sc, const arn::CConditionList& cl, const arn::CRepeatList& repeat)
{
    const arn::CCase& c = *sc.pCase;
    const arn::CArcCase& arc = *sc.pArcCase;
    // The centre range and the lines the arc case uses, and the strata no
    // circle may pass.
    if (arn::CArcSetRadius* set = repeat.GetActiveArcset(&arc)) {
        arn::CArcSetRadius copy = *set;
        copy.SetName(CString());
        ar << int32_t(1);
        copy.Serialize(ar);
    } else {
        ar << int32_t(0);
    }
    const int passes = repeat.GetActivePassLineSize(&arc), nots = repeat.GetActiveNotLineSize(&arc);
    ar << int32_t(passes) << int32_t(nots);
    for (int i = 0; i < passes + nots; ++i) {
        arn::CArcNotLine copy
            = i < passes ? *repeat.GetActivePassLine(i, &arc) : *repeat.GetActiveNotLine(i - passes, &arc);
        copy.SetName(CString());
        copy.Serialize(ar);
    }
    ar << int32_t(arc.GetActiveCount(2));
    for (int j = 0; j < arc.GetActiveCount(2); ++j)
        ar << int32_t(arc.IsActive(2, j) ? 1 : 0);
    // The section: terrain with its strata, every stratum line, the soil
    // values, the water level and the loads of the case.
    StoreShapeInput(ar, c.GetActiveShape(arn::kTerrain, cl));
    ar << int32_t(cl.GetShapeSize(arn::kStratumLine));
    for (int i = 0; i < cl.GetShapeSize(arn::kStratumLine); ++i)
        StoreShapeInput(ar, cl.GetShape(arn::kStratumLine, i));
    ar << int32_t(cl.GetStratumPropSize());
    for (int i = 0; i < cl.GetStratumPropSize(); ++i) {
        arn::CStratumProp p = *cl.GetStratumProp(i);
        p.m_name = p.m_geology = CString();
        p.m_color = 0;
        p.m_bMoridoLayer = 0;
        p.Serialize(ar);
    }
    StoreShapeInput(ar, c.GetActiveShape(arn::kWaterLevel, cl));
    ar << int32_t(c.GetActiveKaju().size());
    for (int i : c.GetActiveKaju())
        StoreShapeInput(ar, cl.GetShape(arn::kOverLoad, i));
}

} // namespace

bool HasArcResults(const CSiteCase& sc)
{
    if (!sc.pArcCase)
        return false;
    const arn::CArcCase& arc = *sc.pArcCase;
    bool any = arc.IsArcCalcExist();
    for (int store = arn::CArcCase::kStorePlain; store <= arn::CArcCase::kStoreNewmark; ++store)
        any = any || arc.GetResultStore(store) != nullptr;
    return any || (sc.pTansuiArc && sc.pTansuiArc->IsResult() > 0)
        || (sc.pTaisakukou && HasArcWorksResults(*sc.pTaisakukou));
}

namespace {

// The plans of the works that search the case's repeated arcs.
template <class Works, class F> void ForArcPlans(Works& works, F&& f)
{
    f(works.GetAnchor());
    f(works.GetGeotext());
    f(works.GetProjectCutAnc().m_anchor);
}

bool SearchedOverArcs(const arn::CAnchorData& data)
{
    if (data.GetMesh())
        return true;
    for (const arn::CAnchorStep& step : data.GetSteps())
        if (step.m_mesh)
            return true;
    return false;
}

} // namespace

bool HasArcWorksResults(const arn::CTaisakukou& works)
{
    bool any = false;
    ForArcPlans(works, [&](const arn::CAnchorData& d) { any = any || SearchedOverArcs(d); });
    return any;
}

void ClearArcWorksResults(arn::CTaisakukou& works)
{
    bool cleared = false;
    ForArcPlans(works, [&](arn::CAnchorData& d) {
        if (SearchedOverArcs(d)) {
            d.ClearResult();
            cleared = true;
        }
    });
    if (cleared)
        works.SetModified(true);
}

void ClearArcResults(CSiteCase& sc)
{
    if (arn::CArcCase* arc = sc.pArcCase.get()) {
        arc->ClearOldResult();
        arc->ClearOtherResult();
        for (int store = arn::CArcCase::kStorePlain; store <= arn::CArcCase::kStoreNewmark; ++store)
            if (arn::CArcCalcResult* kept = arc->GetCalcResult(store))
                kept->Clear();
        // The strength the back-calculation adopted came from those circles.
        arc->m_adoptC = arc->m_adoptPhi = arc->m_adoptTanPhi = -9e32;
        arc->m_minC = arc->m_minPhi = arc->m_minRefFs = -9e32;
    }
    if (sc.pTansuiArc)
        sc.pTansuiArc->ClearResult();
    if (sc.pTaisakukou)
        ClearArcWorksResults(*sc.pTaisakukou);
}

int DropOutdatedResults(
    const std::vector<CSiteCase*>& cases, const arn::CConditionList& cl, const arn::CRepeatList& repeat)
{
    int dropped = 0;
    for (CSiteCase* sc : cases) {
        if (!sc || !sc->pCase || sc->IsInputScreen())
            continue;
        // A dialog listing the circles keeps them until it closes; the
        // next check after it compares with the input they rest on.
        if (!sc->pArcCase || sc->pArcCase->IsHeld())
            continue;
        std::string& kept = sc->pArcCase->m_resultInputs;
        std::string now = ArcResultInputs(*sc, cl, repeat);
        const bool comparable
            = kept.size() == now.size() && kept.compare(0, DigestScheme().size(), DigestScheme()) == 0;
        if (comparable && kept != now && HasArcResults(*sc)) {
            ClearArcResults(*sc);
            ++dropped;
        }
        kept = std::move(now);
    }
    return dropped;
}
