#pragma once
// The fill behind a sheet-pile wall as the soil conditions show it: the
// embankment with its crest width, horizontal distance, height and unit
// weight named, the wall at its toe, and the surcharge on the crest when it
// is added.
class CRefSketch;

void DrawArwFillPicture(CRefSketch& sketch, int width, int height, bool surcharge);
