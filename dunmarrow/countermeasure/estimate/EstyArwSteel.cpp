#include "countermeasure/estimate/EstyArwSteel.h"

#include "framework/Archive.h"
#include "geometry/CommonFunc.h"

namespace {

// A slot left empty by SetSize reads, copies and compares as a new row.
const tagMARW_STEEL& RowOrNew(const tagMARW_STEEL* row)
{
    static const tagMARW_STEEL blank;
    return row ? *row : blank;
}

} // namespace

tagMARW_STEEL::tagMARW_STEEL()
    : dW(BLANK_DOUBLE)
    , dH(BLANK_DOUBLE)
    , dT(BLANK_DOUBLE)
    , dWallMass(BLANK_DOUBLE)
    , dHsp(BLANK_DOUBLE)
    , dI(BLANK_DOUBLE)
    , dZ(BLANK_DOUBLE)
    , dPileMass(BLANK_DOUBLE)
    , dPrice(BLANK_DOUBLE)
{
}

CEstyArwSteel::CEstyArwSteel() { init(); }

CEstyArwSteel::CEstyArwSteel(const CEstyArwSteel& other) { *this = other; }

void CEstyArwSteel::init()
{
    m_aRow.RemoveAll();
    m_nNextID = 1;
}

CEstyArwSteel& CEstyArwSteel::operator=(const CEstyArwSteel& other)
{
    if (&other == this)
        return *this;
    m_nNextID = other.m_nNextID;
    m_aRow.RemoveAll();
    for (const auto& row : other.m_aRow)
        m_aRow.AddNew(RowOrNew(row.get()));
    return *this;
}

bool CEstyArwSteel::operator==(const CEstyArwSteel& other) const
{
    if (m_nNextID != other.m_nNextID || GetSize() != other.GetSize())
        return false;
    for (int i = 0; i < GetSize(); ++i)
        if (!IsSame(RowOrNew(GetAt(i)), RowOrNew(other.GetAt(i))))
            return false;
    return true;
}

bool CEstyArwSteel::IsSame(const tagMARW_STEEL& a, const tagMARW_STEEL& b)
{
    return a.nID == b.nID && a.strName == b.strName && a.nType == b.nType && a.dW == b.dW && a.dH == b.dH
        && a.dT == b.dT && a.dWallMass == b.dWallMass && a.dHsp == b.dHsp && a.dI == b.dI && a.dZ == b.dZ
        && a.dPileMass == b.dPileMass && a.dPrice == b.dPrice;
}

tagMARW_STEEL* CEstyArwSteel::AddSteel(const CString& name, int type, double w, double h, double t, double wallMass,
    double hsp, double i, double z, double pileMass, double price)
{
    tagMARW_STEEL* row = m_aRow.AddNew();
    row->nID = CreateArwID();
    row->strName = name;
    row->nType = type;
    row->dW = w;
    row->dH = h;
    row->dT = t;
    row->dWallMass = wallMass;
    row->dHsp = hsp;
    row->dI = i;
    row->dZ = z;
    row->dPileMass = pileMass;
    row->dPrice = price;
    return row;
}

tagMARW_STEEL* CEstyArwSteel::GetAtArwID(int id) const
{
    if (id == -1)
        return nullptr;
    for (const auto& row : m_aRow)
        if (row && row->nID == id)
            return row.get();
    return nullptr;
}

void CEstyArwSteel::Store(CArchive& ar, int /*version*/) const
{
    ar << int32_t(m_nNextID) << int32_t(GetSize());
    for (const auto& slot : m_aRow) {
        const tagMARW_STEEL& row = RowOrNew(slot.get());
        ar << int32_t(row.nID) << row.strName << int32_t(row.nType);
        ar << row.dW << row.dH << row.dT << row.dWallMass << row.dHsp << row.dI << row.dZ << row.dPileMass
           << row.dPrice;
    }
}

void CEstyArwSteel::Load(CArchive& ar, int /*version*/)
{
    CEstyArwSteel read;
    int32_t nextID = 0;
    int32_t count = 0;
    ar >> nextID >> count;
    if (count < 0)
        throw CArchiveException(CArchiveException::badIndex);
    read.m_nNextID = nextID;
    // Row by row: a damaged count runs into the end of the record instead
    // of sizing the list.
    for (int32_t n = 0; n < count; ++n) {
        tagMARW_STEEL* row = read.m_aRow.AddNew();
        int32_t id = 0;
        int32_t type = 0;
        ar >> id >> row->strName >> type;
        row->nID = id;
        row->nType = type;
        ar >> row->dW >> row->dH >> row->dT >> row->dWallMass >> row->dHsp >> row->dI >> row->dZ >> row->dPileMass
            >> row->dPrice;
    }
    *this = read;
}
