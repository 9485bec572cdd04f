/*
 * Saves, restores, copies and compares named boundary polylines and the list that owns them. For a
 * single line the CDPolyM base handles the points and the name is handled beside it, always after
 * the points in the archive. The list hands storing, loading, comparing and deleting to shared
 * list helpers, while copying and converting empty their target first and rebuild it line by line.
 */
#include "stability/SpStratum.h"

#include "framework/Archive.h"
#include "stability/SectionList.h"
#include "geometry/DPolyMArray.h"

#include <memory>
#include <vector>

void CSpStratum::Store(CArchive& ar, long /*version*/) const
{
    CDPolyM::Store(ar);
    ar << name;
}

void CSpStratum::Load(CArchive& ar, long /*version*/)
{
    // Points and name go into a temporary, so a read that throws halfway never reaches the Copy
    // below.
    CSpStratum read;
    read.CDPolyM::Load(ar);
    ar >> read.name;
    Copy(&read);
}

void CSpStratum::Copy(const CSpStratum* other)
{
    if (other == this)
        return;
    CDPolyM::Copy(other, true);
    name = other->name;
}

bool CSpStratum::IsSame(const CSpStratum* other) const { return CDPolyM::IsSame(other, true) && name == other->name; }

void CSpStratumArray::Store(CArchive& ar, long version) const { StoreList(ar, version, *this); }

void CSpStratumArray::Load(CArchive& ar, long version) { LoadList(ar, version, *this); }

void CSpStratumArray::Copy(const CSpStratumArray* other)
{
    // Must come before Init, which would otherwise empty the very list about to be copied.
    if (other == this)
        return;
    Init();
    for (const auto& line : *other)
        COwnArray::AddNew()->Copy(line.get());
}

bool CSpStratumArray::IsSame(const CSpStratumArray* other) const { return SameList(*this, *other); }

bool CSpStratumArray::IsValid() const
{
    // One invalid line fails the whole list; an empty list passes.
    for (const auto& line : *this)
        if (!line->IsValid())
            return false;
    return true;
}

CSpStratum* CSpStratumArray::AddNew(const CDPolyM* poly, const CString& name)
{
    CSpStratum* line = COwnArray::AddNew();
    // A null poly still adds a line, which then carries only the name.
    if (poly)
        line->CDPolyM::Copy(poly, true);
    line->name = name;
    return line;
}

int CSpStratumArray::Delete(int index) { return DeleteFromList(*this, index); }

bool CSpStratumArray::IsNameDuplication(const CString& name) const
{
    for (const auto& line : *this)
        if (line->name == name)
            return true;
    return false;
}

void CSpStratumArray::ConvertStratumArray(const CDPolyMArray* polys)
{
    Init();
    for (int i = 0; i < polys->GetSize(); ++i) {
        CString name;
        name.Format(u"境界線 %d", i + 1);
        AddNew(polys->GetAt(i), name);
    }
}

void CSpStratumArray::ConvertPolyArray(CDPolyMArray* out) const
{
    out->Init();
    for (const auto& line : *this)
        out->AddNew(line.get());
}
