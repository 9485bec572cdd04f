#pragma once
// CPrmCase: the texts of a case: two notes, the case name, a number and ten
// further texts. No calculation reads them.
#include "framework/String.h"

class CArchive;

class CPrmCase
{
public:
    static constexpr int kTexts = 10;

    bool bModify = false;
    CString text1;
    CString text2;
    CString caseName;
    int number = 0;
    CString texts[kTexts];

    CPrmCase() = default;

    void Init();
    // Below version 100 the older record (no notes; before version 52 nothing).
    // A failed read leaves the texts as they were.
    void Store(CArchive& ar, int version) const;
    void Load(CArchive& ar, int version);
    void StoreZr400(CArchive& ar, int version) const;
    void LoadZr400(CArchive& ar, int version);
    void Copy(const CPrmCase* other);
    bool IsSame(const CPrmCase* other) const;
    bool IsValid() const { return true; }
    bool IsModify() const { return bModify; }
    void SetModify(bool modify = true) { bModify = modify; }
};
