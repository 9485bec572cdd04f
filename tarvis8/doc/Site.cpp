/*
 * Creates the objects a site and its cases own, lends them to a save as raw pointers, and converts
 * between document indexes and 1-based positions among ordinary cases. A save writes the position
 * from version 435 on; a load turns it back into an index.
 */
#include "doc/Site.h"

CSiteCase::CSiteCase()
    : pCase(std::make_unique<arn::CCase>())
    , pArcCase(std::make_unique<arn::CArcCase>())
    , pTansuiArc(std::make_unique<arn::CTansuiArc>())
    , pTaisakukou(std::make_unique<arn::CTaisakukou>())
{
}

bool CPictureSettings::operator==(const CPictureSettings& o) const
{
    if (path != o.path || show != o.show || transparent != o.transparent || alpha != o.alpha || mode != o.mode
        || scale != o.scale)
        return false;
    for (size_t i = 0; i < corner.size(); ++i)
        if (corner[i].x != o.corner[i].x || corner[i].y != o.corner[i].y)
            return false;
    return true;
}

CSite::CSite(bool newSite)
    : conditions(std::make_unique<arn::CConditionList>(newSite))
    , repeat(std::make_unique<arn::CRepeatList>())
    , check(std::make_unique<arn::CMoridokouCheckDataSet>())
    , results(std::make_unique<arn::CCalcResArray>())
    , danmen(std::make_unique<arn::CSaftyDanmen>())
{
}

CSite::~CSite() = default;

CSiteRef CSite::Ref()
{
    CSiteRef r;
    r.conditions = conditions.get();
    r.repeat = repeat.get();
    r.check = check.get();
    // Points at the vector's own elements, so adding or removing cases can leave these dangling;
    // take a new Ref afterwards.
    for (CSiteCase& sc : cases)
        r.cases.push_back(&sc);
    r.activeCase = activeCase;
    r.results = results.get();
    r.danmen = danmen.get();
    r.picture = &picture;
    r.cad = &cad;
    return r;
}

CSiteCase* CSite::GetActiveCase()
{
    return (activeCase >= 0 && activeCase < int(cases.size())) ? &cases[size_t(activeCase)] : nullptr;
}

CSiteCase* CSiteRef::GetActiveCase() const
{
    return (activeCase >= 0 && activeCase < int(cases.size())) ? cases[size_t(activeCase)] : nullptr;
}

int CSiteRef::GetActiveOrdinaryPosition() const
{
    if (!GetActiveCase() || GetActiveCase()->IsInputScreen())
        return -1;
    // With the input screen at 0 and ordinary cases at 1 and 2, activeCase 2 gives 2.
    int k = 0;
    for (int i = 0; i <= activeCase; ++i)
        if (!cases[size_t(i)]->IsInputScreen())
            ++k;
    return k;
}

int CSite::DocumentIndexOfOrdinary(int k) const
{
    // Catches the -1 for no active case, which a load also passes below version 435.
    if (k < 1)
        return -1;
    int n = 0;
    // The && skips ++n for the input screen, so only ordinary cases are counted.
    for (size_t i = 0; i < cases.size(); ++i)
        if (!cases[i].IsInputScreen() && ++n == k)
            return int(i);
    return -1;
}
