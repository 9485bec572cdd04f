// The names of the stability formulas as the Word reports write them.
#include "report/PrnManager.h"

#include "outside/arncalc/CalcDriver.h"
#include "outside/arninput/Case.h"
#include "report/PrnStable.h"

// The paper and Word reports name the formulas alike.
CString CPrnManager::GetCalcMethodName(int kind, int tansuiMethod, int janbuKind, int shinJanbuKind)
{
    return CPrnStable::GetCalcMethodName(kind, tansuiMethod, janbuKind, shinJanbuKind);
}

CString CPrnManager::GetCalcMethodNameOp() const
{
    if (!m_pCase)
        return CString();
    const CString name = arn::CCalcDriver::CalcNameFromCase(*m_pCase);
    if (name == CString(u"Fellenius法(湛水なし)"))
        return CString(u"Fellenius法");
    if (name == CString(u"修正Fellenius法(湛水なし)"))
        return CString(u"修正Fellenius法");
    if (name == CString(u"修正Fellenius法(道路土工式・湛水なし)"))
        return CString(u"修正Fellenius法(道路土工式)");
    return name;
}
