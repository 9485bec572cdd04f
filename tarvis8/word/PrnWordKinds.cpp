// The Word reports of the repeated-arc, ponding, countermeasure, Newmark,
// seepage and residential-land kinds. Until their own blocks are laid each
// writes the case-memo document.
#include "report/PrnManager.h"

void CPrnManager::WordRepeatArc() { WordCaseMemo(); }

void CPrnManager::WordRepeatArcCFai() { WordCaseMemo(); }

void CPrnManager::WordArcAnchor() { WordCaseMemo(); }

void CPrnManager::WordRepeatArcTansui() { WordCaseMemo(); }

void CPrnManager::WordAutoTansui() { WordCaseMemo(); }

void CPrnManager::WordTaisaku() { WordCaseMemo(); }

void CPrnManager::WordNewmark() { WordCaseMemo(); }

void CPrnManager::WordSauseOp() { WordCaseMemo(); }

void CPrnManager::WordTakuchi() { WordCaseMemo(); }
