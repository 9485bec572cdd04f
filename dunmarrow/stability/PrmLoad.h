#pragma once
// CPrmLoad: the ten load rows of the older project layout. CreateLoad turns
// them into the section terrain's ten fixed loads.
#include "geometry/CommonFunc.h"

class CArchive;
class CDanmenTikei;

struct tagPRMLOAD
{
    int bUse = 0;
    double dXFrom = BLANK_DOUBLE;
    double dXTo = BLANK_DOUBLE;
    double dQ = BLANK_DOUBLE;
    int bCase[2] = {1, 1};

    void Init() { *this = tagPRMLOAD(); }
    bool operator==(const tagPRMLOAD& o) const;
    bool IsValid() const;
};

class CPrmLoad
{
public:
    static constexpr int kRows = 10;

    bool bModify = false;
    tagPRMLOAD rows[kRows];

    CPrmLoad() = default;

    void Init();
    // The same record at every version; a failed read changes nothing.
    void Store(CArchive& ar, int version) const;
    void Load(CArchive& ar, int version);
    void Copy(const CPrmLoad* other);
    bool IsSame(const CPrmLoad* other) const;
    bool IsValid() const;
    bool IsModify() const { return bModify; }
    void SetModify(bool modify = true) { bModify = modify; }

    // Rebuilds the terrain's fixed loads along its ground line.
    void CreateLoad(CDanmenTikei* terrain) const;
    void GetTotalq(double x, double& q0, double& q1) const;
};
