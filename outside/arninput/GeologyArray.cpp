// CGeologyArray record (layout 1): int32 layout, int32 n, n CStratumProp records.
// Its file: the string "TARVGEOLOGY", int32 document version, the record.
#include "outside/arninput/GeologyArray.h"

#include "outside/arninput/PathHelpers.h"
#include "outside/arninput/Record.h"

namespace arn {

namespace {
const char* const kMagic = "TARVGEOLOGY";
// LoadCount multiplies this by the stored count, so a count the remaining bytes cannot hold is
// refused before any preset is created.
constexpr int kMinPropBytes = 42; // layout, two empty strings, colour, four doubles
} // namespace

CGeologyArray::CGeologyArray()
    : m_path(GetAppPathFolderEx(CString(u"SystemData")) + CString(u"tarvGeology.dat"))
{
}

CGeologyArray::~CGeologyArray() = default;

void CGeologyArray::RemoveAt(int i)
{
    if (i >= 0 && i < GetSize())
        m_items.RemoveAt(i);
}

// With duplicate names the lowest index wins.
int CGeologyArray::Find(const CString& name) const
{
    for (int i = 0; i < GetSize(); ++i)
        if (m_items.GetAt(i)->m_name == name)
            return i;
    return -1;
}

// The storing half is const and separate from Serialize so that WriteData can call it on a const
// library.
void CGeologyArray::Store(CArchive& ar) const
{
    StoreLayout(ar, 1);
    ar << int32_t(GetSize());
    for (int i = 0; i < GetSize(); ++i)
        m_items.GetAt(i)->Serialize(ar);
}

void CGeologyArray::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        Store(ar);
        return;
    }
    LoadLayout(ar, 1);
    const int n = LoadCount(ar, kMinPropBytes);
    // Presets are read into a local list and moved in last; an exception halfway leaves m_items as
    // it was.
    COwnArray<CStratumProp> items;
    for (int i = 0; i < n; ++i)
        items.AddNew()->Serialize(ar);
    m_items = std::move(items);
}

bool CGeologyArray::ReadData()
{
    // A temporary library is needed because ReadRecordFile can still return false after the load
    // has finished, when bytes are left over.
    CGeologyArray t;
    if (!ReadRecordFile(m_path, kMagic, [&](CArchive& ar, int) { t.Serialize(ar); }))
        return false;
    m_items = std::move(t.m_items);
    return true;
}

bool CGeologyArray::WriteData() const
{
    return WriteRecordFile(m_path, kMagic, [&](CArchive& ar) { Store(ar); });
}

} // namespace arn
