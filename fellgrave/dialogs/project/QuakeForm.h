#pragma once
// What the earthquake dialog of a design standard offers, the names of its
// earthquake slots, and the check of an edited earthquake record before it
// is written back.
#include "framework/String.h"

#include <vector>

class CPrmQuake;

struct QuakeFormShape
{
    std::vector<int> slotIds; // the slots the standard uses, in order
    bool zone = false; // the older civil standards' zone or own coefficient
    bool groundTypes = false; // ground types I to III (water supply)
    bool zoneH24 = false; // the newer civil standards' zone or own coefficients
    bool building = false; // magnitude, Dcy, its interpolation and FL limit
    bool secondEpoch = false; // the age correction's second method
    bool de = false; // the reduction factor DE
};

QuakeFormShape GetQuakeFormShape(int type);
// The name of an earthquake slot under a standard ("レベル1地震動" ...).
CString GetQuakeSlotName(int type, int slot);
// The message for a record the dialog must refuse; empty when it can be
// written back.
CString CheckQuakeInput(const CPrmQuake& quake);
