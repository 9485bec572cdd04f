// The names of the stability formulas as the Word reports write them.
#include "report/PrnManager.h"

#include "outside/arncalc/CalcDriver.h"
#include "outside/arninput/Case.h"

CString CPrnManager::GetCalcMethodName(int kind, int tansuiMethod, int janbuKind, int shinJanbuKind)
{
    const auto pick = [](int i, std::initializer_list<const char16_t*> names) {
        return i >= 0 && i < int(names.size()) ? CString(names.begin()[i]) : CString();
    };
    switch (kind) {
    case 0:
        return CString(u"Fellenius法");
    case 1:
        return pick(tansuiMethod,
            {u"Fellenius法(基準水面法)", u"Fellenius法(フィルダム法)", u"修正Fellenius法(基準水面法)",
                u"修正Fellenius法(フィルダム法)", u"修正Fellenius法(道路土工式・基準水面法)",
                u"修正Fellenius法(道路土工式・フィルダム法)"});
    case 2:
        return CString(u"修正Fellenius法");
    case 3:
        return CString(u"Fellenius法(R/a補正)");
    case 4:
        return CString(u"簡易Bishop法");
    case 5:
        return pick(janbuKind, {u"簡易Janbu法", u"簡易Janbu法(自由地下水対応)"});
    case 6:
        return pick(shinJanbuKind,
            {u"SHIN-Janbu法(初動すべり)", u"SHIN-Janbu法(変則すべり)", u"SHIN-Janbu法(単独すべり)",
                u"SHIN-Janbu法(一体すべり)"});
    case 7:
        return CString(u"チェボタリオフ法");
    case 8:
        return CString(u"修正Fellenius法(道路土工式)");
    case 9:
        return CString(u"Fellenius法(土地改良基準)");
    case 10:
        return CString(u"二次元の分割法(フェレニウス式)");
    case 11:
        return CString(u"二次元の分割法(修正フェレニウス式)");
    default:
        return CString();
    }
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
