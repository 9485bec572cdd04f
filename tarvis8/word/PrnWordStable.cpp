// The Word reports of the standard stability report, the input data and
// the slope-frame load sheet. Until their own blocks are laid each writes
// the case-memo document.
#include "report/PrnManager.h"

void CPrnManager::WordStable() { WordCaseMemo(); }

void CPrnManager::WordAllInput() { WordCaseMemo(); }

void CPrnManager::WordWakuKaju() { WordCaseMemo(); }
