#pragma once
// What a case's repeated-arc results were computed from. A result that
// outlives its input would be shown, printed and saved as if it were the
// input's: every change of the centre range or lines the case's arc case
// uses, of its terrain and strata, the stratum lines and properties, its
// water level or its loads drops the case's results (the current one, the
// ones kept of every calculation kind, the ponded-slope steps and the
// anchor and geotextile plans searched over those circles).
#include <string>
#include <vector>

struct CSiteCase;

namespace arn {
class CConditionList;
class CRepeatList;
class CTaisakukou;
} // namespace arn

// A digest of that input (names and colours left out: they change nothing),
// after the digest of the empty records it is made of: a digest kept by a
// build that writes those records otherwise is taken afresh, not compared.
std::string ArcResultInputs(const CSiteCase& sc, const arn::CConditionList& cl, const arn::CRepeatList& repeat);
// Whether the case holds repeated-arc results of any kind.
bool HasArcResults(const CSiteCase& sc);
// Drops them all.
void ClearArcResults(CSiteCase& sc);
// The works' plans searched over repeated arcs (anchors, geotextiles, a cut
// with anchors): whether any holds a result, and dropping them. Their
// circles are the case's: once those are gone or computed again, such a
// result would show a circle the case no longer has.
bool HasArcWorksResults(const arn::CTaisakukou& works);
void ClearArcWorksResults(arn::CTaisakukou& works);
// Compares each case's input with the one its results were made from
// (kept and saved in the arc case) and drops the results of every case whose input
// changed; a case seen for the first time, or without results, takes its
// input as it stands. Returns the number of cases that lost results.
int DropOutdatedResults(
    const std::vector<CSiteCase*>& cases, const arn::CConditionList& cl, const arn::CRepeatList& repeat);
