#pragma once
// CResultSelect: the selected minimum point of a result mesh and its safety
// factor, per pattern and case. CResultInfo: the minimum safety factors of
// both cases with their points. tagRESULTPAIR: the sort state of a result
// list.
#include "geometry/CommonFunc.h"

class CArchive;
class CRepPoint;

class CResultSelect
{
public:
    static constexpr int kPatterns = 1;
    CRepPoint* point[kPatterns][2] = {};
    double fs[kPatterns][2] = {{BLANK_DOUBLE, BLANK_DOUBLE}};

    void Init() { *this = CResultSelect(); }
    void SetSelect(int pattern, int calcCase, CRepPoint* p);
    CRepPoint* GetSelect(int pattern, int calcCase) const { return point[pattern][calcCase]; }
};

class CResultInfo
{
public:
    double minFs[2] = {BLANK_DOUBLE, BLANK_DOUBLE};
    CRepPoint* point[2] = {};

    void Init() { *this = CResultInfo(); }
};

struct tagRESULTPAIR
{
    int nColumn = -1;
    int bDescend = 0;

    void Init() { *this = tagRESULTPAIR(); }
    void Store(CArchive& ar, int version) const;
    void Load(CArchive& ar, int version);
    bool operator==(const tagRESULTPAIR& o) const { return nColumn == o.nColumn && bDescend == o.bDescend; }
};
