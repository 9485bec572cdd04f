/*
 * Resets, compares and serialises a record of texts and numbers. The stream carries no field tags,
 * so Store and Load must keep the same order of fields.
 */
#include "model/PrmJobsite.h"

#include "framework/Archive.h"

void CPrmJobsite::Init()
{
    m_strJobName.Empty();
    m_strDistrict.Empty();
    for (CString& line : m_strComment)
        line.Empty();
    m_nSpare1 = 0;
    m_nSpare2 = 0;
}

void CPrmJobsite::Copy(const CPrmJobsite& other)
{
    // The assignment below overwrites the modified flag as well, so it is saved first and put
    // back: taking over contents leaves the flag as it was.
    const bool modified = m_bModify;
    *this = other;
    m_bModify = modified;
}

bool CPrmJobsite::IsSame(const CPrmJobsite& other) const
{
    if (m_strJobName != other.m_strJobName || m_strDistrict != other.m_strDistrict)
        return false;
    for (int i = 0; i < COMMENT_COUNT; ++i)
        if (m_strComment[i] != other.m_strComment[i])
            return false;
    return m_nSpare1 == other.m_nSpare1 && m_nSpare2 == other.m_nSpare2;
}

void CPrmJobsite::Store(CArchive& ar, int /*version*/) const
{
    ar << m_strJobName << m_strDistrict;
    for (const CString& line : m_strComment)
        ar << line;
    ar << int32_t(m_nSpare1) << int32_t(m_nSpare2);
}

void CPrmJobsite::Load(CArchive& ar, int /*version*/)
{
    // Starting from this record keeps its modified flag, which the stream does not hold, through
    // the assignment at the end.
    CPrmJobsite site(*this);
    ar >> site.m_strJobName >> site.m_strDistrict;
    for (CString& line : site.m_strComment)
        ar >> line;
    ar >> site.m_nSpare1 >> site.m_nSpare2;
    *this = site;
}
