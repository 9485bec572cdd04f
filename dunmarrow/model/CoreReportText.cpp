// Text helpers of the core that the reports and the model code share.
#include "liquefaction/PrmAnapack.h"
#include "model/Core.h"

CString CCore::getNoStr(int i)
{
    static const char16_t* const digits[] = {u"１", u"２", u"３"};
    return i >= 0 && i <= 2 ? CString(digits[i]) : CString();
}

void CCore::getAryLiquid(CPrmAnapack* point, CArray<CPrmLiquid*>& list) const
{
    if (point == nullptr)
        return;
    // Level 2 as a whole (slot 1) has no list of its own in the three-level
    // standards; its two types stand for it. A chosen slot that the point's
    // standard does not create is left out rather than handed on as null.
    const CPrmQuake& quake = m_CoreCommon.m_PrmQuake;
    for (int slot : {0, 2, 3}) {
        CPrmLiquid* liquid = quake.bQuake[slot] != 0 ? point->pLiquid(slot) : nullptr;
        if (liquid != nullptr)
            list.Add(liquid);
    }
}
