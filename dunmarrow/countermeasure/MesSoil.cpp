/*
 * Empties a row's texts and sets its numbers to blank, not zero.
 */
#include "countermeasure/MesSoil.h"

#include "geometry/CommonFunc.h"

void CMesSoil::Clear()
{
    name.Empty();
    soilName.Empty();
    depth = elevation = thickness = fl = ru = phi = BLANK_DOUBLE;
}
