#pragma once
// The overburden stresses of a ground, summed layer by layer down the boring
// rows. Each row down to the analysis depth gets a new judgement row holding
// the stresses at its depth; every boring row learns the layer it lies in.
#include "geometry/CommonFunc.h"

class CPrmBoring;
class CPrmLiquid;
class CPrmSoil;

namespace stresswalk {

struct Options
{
    double maxDepth = BLANK_DOUBLE; // rows deeper than this get no judgement row
    double water = BLANK_DOUBLE; // groundwater depth; blank: no groundwater
    // The planned ground: layer depths through the layer offset, the fill
    // above the surveyed surface and the surcharge count, the cut part is
    // removed from the stresses on the ground but kept for normalising N.
    bool planned = false;
    double surcharge = 0.0;
    bool cut = false;
    bool building = false; // no normalised N
};

void Walk(CPrmLiquid& liquid, CPrmBoring& boring, const CPrmSoil& soil, const Options& opt);

} // namespace stresswalk
