#include "countermeasure/estimate/EstyArwWages.h"

#include "framework/Archive.h"
#include "geometry/CommonFunc.h"

namespace {

const tagMARW_WAGES& RowOrNew(const tagMARW_WAGES* row)
{
    static const tagMARW_WAGES blank;
    return row ? *row : blank;
}

int IndexOf(const CStringArray& list, const CString& text)
{
    for (int i = 0; i < list.GetSize(); ++i)
        if (list[i] == text)
            return i;
    return -1;
}

} // namespace

tagMARW_WAGES::tagMARW_WAGES()
{
    for (double& v : dData)
        v = BLANK_DOUBLE;
}

CEstyArwWages::CEstyArwWages()
    : m_nNmax(BLANK_INT)
    , m_strPlace(u"陸上")
    , m_strCont(u"なし")
{
    m_listPlace.Add(u"陸上");
    m_listPlace.Add(u"水上");
    m_listCont.Add(u"なし");
    m_listCont.Add(u"あり");
}

CEstyArwWages::CEstyArwWages(const CEstyArwWages& other)
    : CEstyArwWages()
{
    *this = other;
}

CEstyArwWages& CEstyArwWages::operator=(const CEstyArwWages& other)
{
    if (&other == this)
        return *this;
    m_strName = other.m_strName;
    m_nNmax = other.m_nNmax;
    m_strPlace = other.m_strPlace;
    m_strMachine = other.m_strMachine;
    m_strCont = other.m_strCont;
    m_aRow.RemoveAll();
    for (const auto& row : other.m_aRow)
        m_aRow.AddNew(RowOrNew(row.get()));
    return *this;
}

bool CEstyArwWages::operator==(const CEstyArwWages& other) const
{
    if (m_strName != other.m_strName || m_nNmax != other.m_nNmax || m_strPlace != other.m_strPlace
        || m_strMachine != other.m_strMachine || m_strCont != other.m_strCont || GetSize() != other.GetSize())
        return false;
    for (int i = 0; i < GetSize(); ++i) {
        const tagMARW_WAGES& a = RowOrNew(GetAt(i));
        const tagMARW_WAGES& b = RowOrNew(other.GetAt(i));
        for (int k = 0; k < tagMARW_WAGES::COUNT; ++k)
            if (a.dData[k] != b.dData[k])
                return false;
    }
    return true;
}

tagMARW_WAGES* CEstyArwWages::GetWages(double length) const
{
    for (const auto& row : m_aRow)
        if (row && IsLessEqual(length, row->dData[0], 1e-13))
            return row.get();
    return nullptr;
}

int CEstyArwWages::GetIdxPlace() const { return IndexOf(m_listPlace, m_strPlace); }

int CEstyArwWages::GetIdxCont() const { return IndexOf(m_listCont, m_strCont); }

void CEstyArwWages::SetData(
    const CString& name, int nmax, const CString& place, const CString& machine, const CString& cont)
{
    m_strName = name;
    m_nNmax = nmax;
    m_strPlace = place;
    m_strMachine = machine;
    m_strCont = cont;
}

tagMARW_WAGES* CEstyArwWages::AddWages(double bound, double w0, double w1, double w2, double w3, double w4, double w5,
    double w6, double w7, double w8, double w9)
{
    tagMARW_WAGES* row = m_aRow.AddNew();
    const double values[] = {bound, w0, w1, w2, w3, w4, w5, w6, w7, w8, w9};
    for (int k = 0; k < 11; ++k)
        row->dData[k] = values[k];
    return row;
}

void CEstyArwWages::Store(CArchive& ar, int /*version*/) const
{
    ar << m_strName << int32_t(m_nNmax) << m_strPlace << m_strMachine << m_strCont;
    ar << int32_t(GetSize());
    for (const auto& slot : m_aRow) {
        const tagMARW_WAGES& row = RowOrNew(slot.get());
        for (double v : row.dData)
            ar << v;
    }
}

void CEstyArwWages::Load(CArchive& ar, int /*version*/)
{
    CEstyArwWages read;
    int32_t nmax = 0;
    int32_t count = 0;
    ar >> read.m_strName >> nmax >> read.m_strPlace >> read.m_strMachine >> read.m_strCont >> count;
    if (count < 0)
        throw CArchiveException(CArchiveException::badIndex);
    read.m_nNmax = nmax;
    for (int32_t n = 0; n < count; ++n) {
        tagMARW_WAGES* row = read.m_aRow.AddNew();
        for (double& v : row->dData)
            ar >> v;
    }
    *this = read;
}
