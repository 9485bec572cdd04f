#pragma once
// The rows of the arbitrary deterrent forces as a slice list places them,
// shared by the input-load section's table and the surcharge summary's list:
// name, position, what each adds to the resisting and takes from the
// sliding side, and the slice and slip-line section it acts on.
#include "framework/String.h"

class CPrnARN;

namespace arn {
class CArbitSTArray;
class CSliceList;
struct CArbitST;
} // namespace arn

namespace slicetables {

// Slots 0-5 of force f for the state (0 normal, 1 seismic). A force outside
// the slip shows outOfRange in both index cells; an index the list does not
// hold leaves its cell empty.
void SetArbitRow(CPrnARN& r, const arn::CArbitST& f, int state, const arn::CSliceList& list, const CString& outOfRange);
// The total row of the forces within the slip, labelled.
void SetArbitTotal(CPrnARN& r, const arn::CArbitSTArray& forces, int state, const CString& label);

} // namespace slicetables
