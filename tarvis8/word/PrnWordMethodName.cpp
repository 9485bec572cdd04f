// The names of the stability formulas as the Word reports write them.
#include "report/PrnManager.h"

#include "report/PrnStable.h"

// The paper and Word reports name the formulas alike.
CString CPrnManager::GetCalcMethodName(int kind, int tansuiMethod, int janbuKind, int shinJanbuKind)
{
    return CPrnStable::GetCalcMethodName(kind, tansuiMethod, janbuKind, shinJanbuKind);
}

CString CPrnManager::GetCalcMethodNameOp() const { return CPrnARN::CalcNameOf(m_pCase); }
