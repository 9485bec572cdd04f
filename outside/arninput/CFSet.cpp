// SCF record (layout 1):
//   int32 layout, string name, double c, double φ, int32 kind, string word,
//   int32 n, n x string case name.
// CDesignatedSTArray record (layout 1):
//   int32 layout, int32 n, n x (string name, double c, double φ).
#include "outside/arninput/CFSet.h"

#include "outside/arninput/Case.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/Record.h"

namespace arn {

int CCaseArray::Find(const CString& name) const
{
    for (size_t i = 0; i < size(); ++i)
        if ((*this)[i] == name)
            return int(i);
    return -1;
}

CString SCF::GetCalcSourceText(int form) const
{
    CString text(m_kind == 1 ? u"逆算" : m_kind == 2 ? u"繰返し円弧逆算" : u"入力値");
    if (form == 1 && !m_cases.empty()) {
        text += u" (";
        for (size_t i = 0; i < m_cases.size(); ++i) {
            if (i)
                text += u", ";
            text += m_cases[i];
        }
        text += u")";
    }
    return text;
}

void SCF::SetDataFromCase(const CCase& c)
{
    m_kind = 1;
    m_cases.assign(1, c.GetCaseName());
    if (isvalids(c.m_revC))
        m_c = c.m_revC;
    if (isvalids(c.m_revPhi))
        m_phi = c.m_revPhi;
}

void SCF::ConvertSiUnit(double factor)
{
    if (isvalids(m_c))
        m_c *= factor;
}

void SCF::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        StoreLayout(ar, 1);
        ar << m_name << m_c << m_phi << int32_t(m_kind) << m_word << int32_t(m_cases.size());
        for (const CString& s : m_cases)
            ar << s;
        return;
    }
    LoadLayout(ar, 1);
    int32_t kind = 0;
    ar >> m_name >> m_c >> m_phi >> kind >> m_word;
    m_kind = kind;
    const int n = LoadCount(ar, 1);
    CCaseArray cases;
    for (int i = 0; i < n; ++i) {
        CString s;
        ar >> s;
        cases.push_back(s);
    }
    m_cases = std::move(cases);
}

void CDesignatedSTArray::ConvertSiUnit(double factor)
{
    for (SDesignatedST& s : *this)
        if (isvalids(s.m_c))
            s.m_c *= factor;
}

void CDesignatedSTArray::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        StoreLayout(ar, 1);
        ar << int32_t(size());
        for (const SDesignatedST& s : *this)
            ar << s.m_name << s.m_c << s.m_phi;
        return;
    }
    LoadLayout(ar, 1);
    const int n = LoadCount(ar, 17);
    std::vector<SDesignatedST> v(static_cast<size_t>(n));
    for (SDesignatedST& s : v)
        ar >> s.m_name >> s.m_c >> s.m_phi;
    assign(v.begin(), v.end());
}

} // namespace arn
