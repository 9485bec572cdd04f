// SCF record (layout 2):
//   int32 layout, string name, double c, double φ, int32 kind, string word,
//   int32 n, n x string case name,
//   from layout 2: int32 formula, int32 ponding method, int32 Janbu
//   variant, int32 slip type, int32 seismic mode, int32 source mode,
//   int32 two-case flag, int32 C-is-input, double input C, double input φ,
//   int32 m, m x CCase record (the copies of the cases).
// A set of layout 1 reads as entered: its C and φ are both the input and
// the adopted values, and it belongs to no calculation.
// CDesignatedSTArray record (layout 1):
//   int32 layout, int32 n, n x (string name, double c, double φ).
#include "outside/arninput/CFSet.h"

#include "outside/arninput/Case.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/Record.h"

#include <algorithm>

namespace arn {

int CCaseArray::Find(const CString& name) const
{
    for (size_t i = 0; i < size(); ++i)
        if ((*this)[i] == name)
            return int(i);
    return -1;
}

SCF::SCF() = default;
SCF::~SCF() = default;

SCF::SCF(const SCF& other) { *this = other; }

SCF& SCF::operator=(const SCF& other)
{
    if (this == &other)
        return *this;
    m_name = other.m_name;
    m_c = other.m_c;
    m_phi = other.m_phi;
    m_kind = other.m_kind;
    m_word = other.m_word;
    m_cases = other.m_cases;
    m_nCalcType = other.m_nCalcType;
    m_nTansuiMethod = other.m_nTansuiMethod;
    m_nJanbuType = other.m_nJanbuType;
    m_nSlipType = other.m_nSlipType;
    m_nQuake = other.m_nQuake;
    m_nSource = other.m_nSource;
    m_bTwoCase = other.m_bTwoCase;
    m_bCInput = other.m_bCInput;
    m_inputC = other.m_inputC;
    m_inputPhi = other.m_inputPhi;
    COwnArray<CCase> copies;
    for (int i = 0; i < other.m_caseData.GetSize(); ++i)
        copies.AddNew(*other.m_caseData.GetAt(i));
    m_caseData = std::move(copies);
    return *this;
}

CCase* SCF::AddCase(const CCase& c)
{
    m_cases.push_back(c.GetCaseName());
    return m_caseData.AddNew(c);
}

void SCF::RemoveAllCases()
{
    m_cases.clear();
    m_caseData.RemoveAll();
}

void SCF::SetCalcIdentity(const CCase& c)
{
    m_nCalcType = c.m_nCalcType;
    m_nTansuiMethod = c.m_nTansuiMethod;
    m_nJanbuType = c.m_nJanbuType;
    m_nSlipType = c.m_nSlipType;
}

bool SCF::IsSameCalc(const CCase& c) const
{
    return m_nCalcType < 0
        || (m_nCalcType == c.m_nCalcType && m_nTansuiMethod == c.m_nTansuiMethod && m_nJanbuType == c.m_nJanbuType
            && m_nSlipType == c.m_nSlipType);
}

bool SCF::IsSameCalc(const SCF& other) const
{
    return m_nCalcType == other.m_nCalcType && m_nTansuiMethod == other.m_nTansuiMethod
        && m_nJanbuType == other.m_nJanbuType && m_nSlipType == other.m_nSlipType;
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
    RemoveAllCases();
    AddCase(c);
    SetCalcIdentity(c);
    if (isvalids(c.m_revC))
        m_c = c.m_revC;
    if (isvalids(c.m_revPhi))
        m_phi = c.m_revPhi;
    m_inputC = m_c;
    m_inputPhi = m_phi;
}

void SCF::RenameCase(const CString& oldName, const CString& newName)
{
    for (CString& s : m_cases)
        if (s == oldName)
            s = newName;
    for (int i = 0; i < m_caseData.GetSize(); ++i)
        if (m_caseData.GetAt(i)->GetCaseName() == oldName)
            m_caseData.GetAt(i)->SetCaseName(newName);
}

void SCF::RemoveCase(const CString& name)
{
    m_cases.erase(std::remove(m_cases.begin(), m_cases.end(), name), m_cases.end());
    for (int i = m_caseData.GetSize(); i-- > 0;)
        if (m_caseData.GetAt(i)->GetCaseName() == name)
            m_caseData.RemoveAt(i);
}

void SCF::ConvertSiUnit(double factor)
{
    if (isvalids(m_c))
        m_c *= factor;
    if (isvalids(m_inputC))
        m_inputC *= factor;
    for (int i = 0; i < m_caseData.GetSize(); ++i)
        m_caseData.GetAt(i)->ConvertSiUnit(true, factor);
}

void SCF::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        StoreLayout(ar, 2);
        ar << m_name << m_c << m_phi << int32_t(m_kind) << m_word << int32_t(m_cases.size());
        for (const CString& s : m_cases)
            ar << s;
        ar << int32_t(m_nCalcType) << int32_t(m_nTansuiMethod) << int32_t(m_nJanbuType) << int32_t(m_nSlipType)
           << int32_t(m_nQuake) << int32_t(m_nSource) << int32_t(m_bTwoCase) << int32_t(m_bCInput) << m_inputC
           << m_inputPhi << int32_t(m_caseData.GetSize());
        for (int i = 0; i < m_caseData.GetSize(); ++i)
            m_caseData.GetAt(i)->Serialize(ar);
        return;
    }
    // Read into a fresh set and take it over only when the whole record was read.
    SCF t;
    const int layout = LoadLayout(ar, 2);
    int32_t kind = 0;
    ar >> t.m_name >> t.m_c >> t.m_phi >> kind >> t.m_word;
    t.m_kind = kind;
    const int n = LoadCount(ar, 1);
    for (int i = 0; i < n; ++i) {
        CString s;
        ar >> s;
        t.m_cases.push_back(s);
    }
    if (layout >= 2) {
        int32_t v[8] = {-1, 0, 0, 0, 0, 0, 0, 1};
        for (int32_t& x : v)
            ar >> x;
        t.m_nCalcType = v[0] >= 0 && v[0] < CCase::kFormulas ? v[0] : -1;
        t.m_nTansuiMethod = v[1];
        t.m_nJanbuType = v[2];
        t.m_nSlipType = v[3];
        t.m_nQuake = v[4] == 2 ? 2 : 0;
        t.m_nSource = v[5] == 1 ? 1 : 0;
        t.m_bTwoCase = v[6] ? 1 : 0;
        t.m_bCInput = v[7] ? 1 : 0;
        ar >> t.m_inputC >> t.m_inputPhi;
        const int m = LoadCount(ar, 8);
        for (int i = 0; i < m; ++i)
            t.m_caseData.AddNew()->Serialize(ar);
    } else {
        t.m_inputC = t.m_c;
        t.m_inputPhi = t.m_phi;
    }
    *this = t;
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
