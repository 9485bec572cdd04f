// Sections of the standard Word report whose blocks are still being laid;
// each moves to a source of its own when it is written.
#include "report/PrnManager.h"

void CPrnManager::WordSliceDetail() { }

void CPrnManager::WordSliceZahyo() { }
