#pragma once
// What a site file of an older program version cannot hold of the results
// the open site has: its records of the repeated-arc circles, the Newmark
// and seepage results, the ponded-slope arcs and the countermeasures of every
// case came later. Each older save says so before it writes.
#include "framework/String.h"

#include <vector>

struct CSiteRef;

// One line per kind of result the site holds and the version drops, in a
// fixed order; empty when the file keeps everything computed.
std::vector<CString> OlderVersionLosses(const CSiteRef& site, int version);

// The question before an older save: the version's name ("Version3") and
// the lines above.
CString OlderVersionLossQuestion(const CString& versionName, const std::vector<CString>& losses);
