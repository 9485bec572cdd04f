#pragma once
// What the program asks of a case's state in the terms of its commands:
// shapes made active alone or together with others (loads), made inactive,
// shown, and dropped when the section loses a shape (the data library's
// case does the work), the arc case's stratum flags after a reorder, and
// cases by name.
#include "framework/String.h"

#include <vector>

namespace arn {
class CArcCase;
class CCase;
} // namespace arn

// The cases of a site in document order.
using CCasePtrArray = std::vector<arn::CCase*>;

namespace casestate {

// exclusive: the only active shape of its kind (loads may be active
// together); a negative index makes none of kinds 0 to 3 active.
void SetActive(arn::CCase& c, int kind, int index, bool exclusive);
void SetInActive(arn::CCase& c, int kind, int index);
bool IsActive(const arn::CCase& c, int kind, int index);
// Shows or hides the shape at index, or with index -1 the whole kind.
void SetVisible(arn::CCase& c, bool on, int kind, int index);
// No shape active (the marks of the case stay).
void ResetStatusFlags(arn::CCase& c);
// The shape at index of the kind is gone: indexes above it move down.
void RemoveShapeIndex(arn::CCase& c, int kind, int index);
// Number of active loads.
int GetActiveKajuCount(const arn::CCase& c);

// The stratum properties were put in a new order (newOrder[p] the new
// position of property p): the arc case's per-polygon flags (strata no
// circle may pass, strata to back-calculate) follow their polygons' places
// in that order. polyProps holds the property of each polygon of the case's
// active terrain; invalid properties and equal places are never swapped.
// An arc case with no such flag set is left alone.
void ReorderArcStratumFlags(arn::CArcCase& arc, std::vector<int> polyProps, const std::vector<unsigned>& newOrder);

// The case of that name; null when none.
arn::CCase* CaseNameToPtr(const CCasePtrArray& cases, const CString& name);
// A name no case has, made from name ("name(2)", "name(3)" ...).
CString GetCorrectCaseName(const CCasePtrArray& cases, const CString& name);

} // namespace casestate
