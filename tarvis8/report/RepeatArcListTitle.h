#pragma once
// The title of the repeated-arc result list, one for paper and Word.
#include "framework/String.h"

// crack: the embankment-crack calculation; option: computed with the
// anchors or the geotextile layers (geotext: of the geotextile); quake: the
// list case's seismic mode (1 both states, whose geotextile lists each get
// their own title).
CString RepeatArcListTitle(bool crack, bool option, bool geotext, int quake);
