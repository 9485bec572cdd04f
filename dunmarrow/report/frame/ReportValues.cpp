// Value and text helpers that the report sections share: numbers into print
// slots and Word fields with the blank rule, judgement and zone texts, and
// the quake-level names of the three-level standards.
#include "geometry/CommonFunc.h"
#include "model/Core.h"
#include "model/Data.h"

void CCore::setPrintDbl(int slot, double value, int decimals, const CString& blank)
{
    SetPrintStr(slot, value == BLANK_DOUBLE ? blank : FormatDouble(value, decimals));
}

void CCore::setPrintSpace(int first, int last)
{
    for (int i = first; i <= last; ++i)
        SetPrintStr(i, CString());
}

void CCore::setWordDbl(const CString& field, double value, int decimals, const CString& blank)
{
    if (m_pWord)
        m_pWord->SetField(field, value == BLANK_DOUBLE ? blank : FormatDouble(value, decimals));
}

void CCore::addWordDbl(const CString& cell, int row, double value, int decimals, const CString& blank)
{
    if (m_pWord)
        m_pWord->SetCell(cell, row, value == BLANK_DOUBLE ? blank : FormatDouble(value, decimals));
}

CString CCore::GetStrHyphen(double value, int decimals)
{
    return value == BLANK_DOUBLE ? CString(u"-  ") : FormatDouble(value, decimals);
}

CString CCore::getJudgeStr(int judge)
{
    if (judge == 1)
        return CString(u"する");
    if (judge == 2)
        return CString(u"しない");
    return CString(u"－");
}

CString CCore::getAreaName(const CString& zone) { return CString("(") + zone + CString(")"); }

bool CCore::isQuake3(int type) { return CData::IsRefLevel3(type); }

void CCore::setQuakeName(int type)
{
    if (!isQuake3(type))
        return;
    CStringArray names;
    m_CoreCommon.m_PrmQuake.GetQuakeNames(names, false);
    // A level not chosen leaves its slot empty: the slots outlive the
    // report, and the forms show all three.
    for (int i = 0; i < 3; ++i)
        SetPrintStr(207 + 2 * i, i < names.GetSize() ? names.GetAt(i) : CString());
}

void CCore::setQuakeNameWord(int type)
{
    if (!isQuake3(type) || !m_pWord)
        return;
    CStringArray names;
    m_CoreCommon.m_PrmQuake.GetQuakeNames(names, false);
    for (int i = 0; i < 3; ++i)
        m_pWord->SetField(CString(u"地震動名") + getNoStr(i), i < names.GetSize() ? names.GetAt(i) : CString());
}
