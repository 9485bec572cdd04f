// The Word reports of the repeated-arc, ponding, countermeasure, Newmark
// and seepage kinds. Until their own blocks are laid each
// writes the case-memo document.
#include "report/PrnManager.h"

void CPrnManager::WordSauseOp() { WordCaseMemoPage(); }
