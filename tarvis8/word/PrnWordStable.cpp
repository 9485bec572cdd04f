// The Word reports of the standard stability report, the input data and
// the slope-frame load sheet. Until their own blocks are laid each writes
// the case-memo document.
#include "report/PrnManager.h"

#include "app/ARNwinApp.h"
#include "outside/arninput/Case.h"
#include "outside/word/WordServer.h"

void CPrnManager::WordStable() { WordCaseMemoPage(); }

void CPrnManager::WordAllInput() { WordCaseMemoPage(); }

void CPrnManager::WordWakuKaju() { WordCaseMemoPage(); }
