#pragma once
// CSpStratum: a named stratum boundary line drawn below the terrain line (the
// inherited vertices, an open polyline). CSpStratumArray: the owning list of
// a section's boundary lines.
#include "framework/OwnArray.h"
#include "framework/String.h"
#include "geometry/DPolyM.h"

class CArchive;
class CDPolyMArray;

class CSpStratum : public CDPolyM
{
public:
    CString name;

    CSpStratum() = default;

    void Init()
    {
        CDPolyM::Init();
        name.Empty();
    }
    // The polyline record, then the name; a failed read changes nothing.
    void Store(CArchive& ar, long version) const;
    void Load(CArchive& ar, long version);
    void Copy(const CSpStratum* other);
    bool IsSame(const CSpStratum* other) const;
    bool IsValid() const { return CDPolyM::IsValid(); }
};

class CSpStratumArray : public COwnArray<CSpStratum>
{
public:
    CSpStratumArray() = default;
    ~CSpStratumArray() override = default;

    void Init() { RemoveAll(true); }
    void Store(CArchive& ar, long version) const;
    // Appends; a failed read appends nothing.
    void Load(CArchive& ar, long version);
    void Copy(const CSpStratumArray* other);
    bool IsSame(const CSpStratumArray* other) const;
    bool IsValid() const;

    CSpStratum* AddNew(const CDPolyM* poly, const CString& name);
    // Deletes line index and answers the line to select next, -1 when the
    // index is outside the list or the list became empty.
    int Delete(int index);
    bool IsNameDuplication(const CString& name) const;
    // The plain polylines of a document of version 6 or lower, named
    // "境界線 1", "境界線 2", ...
    void ConvertStratumArray(const CDPolyMArray* polys);
    void ConvertPolyArray(CDPolyMArray* out) const;
};
