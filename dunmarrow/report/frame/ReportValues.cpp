// Value and text helpers that the report sections share: numbers into print
// slots and Word fields with the blank rule, judgement and zone texts, and
// the names of the chosen quake levels.
#include "geometry/CommonFunc.h"
#include "model/Core.h"
#include "model/Data.h"
#include "model/PrmQuake.h"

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

// The names of the chosen levels in the order the sections show their
// columns: the three-level standards' own, and for the standards that judge
// a pair of levels the names their result grids give the pair (road 2002
// judges the two types of level 2 only).
static void ChosenLevelNamesOf(const CPrmQuake& quake, int type, CStringArray& names)
{
    if (CCore::isQuake3(type)) {
        quake.GetQuakeNames(names, false);
        return;
    }
    names.RemoveAll();
    const bool road = type == 0;
    const int pair[2] = {road ? 2 : 0, road ? 3 : 1};
    const char16_t* const texts[2] = {road ? u"タイプⅠ" : u"レベル1", road ? u"タイプⅡ" : u"レベル2"};
    for (int k = 0; k < 2; ++k)
        if (quake.bQuake[pair[k]])
            names.Add(CString(texts[k]));
}

void CCore::setQuakeName(int type)
{
    CStringArray names;
    ChosenLevelNamesOf(m_CoreCommon.m_PrmQuake, type, names);
    // A level not chosen leaves its slot empty: the slots outlive the
    // report, and the forms show all three.
    for (int i = 0; i < 3; ++i)
        SetPrintStr(207 + 2 * i, i < names.GetSize() ? names.GetAt(i) : CString());
}

void CCore::setQuakeNameWord(int type)
{
    if (!m_pWord)
        return;
    CStringArray names;
    ChosenLevelNamesOf(m_CoreCommon.m_PrmQuake, type, names);
    for (int i = 0; i < 3; ++i)
        m_pWord->SetField(CString(u"地震動名") + getNoStr(i), i < names.GetSize() ? names.GetAt(i) : CString());
}
