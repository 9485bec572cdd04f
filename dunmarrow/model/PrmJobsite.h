#pragma once
// CPrmJobsite: the job site of the project: the project and district names
// and five comment lines that the reports print (the first comment line is
// the remark on the cover).
#include "framework/String.h"

class CArchive;

class CPrmJobsite
{
public:
    static constexpr int COMMENT_COUNT = 5;

    CString m_strJobName; // "業務名"
    CString m_strDistrict; // "地区名"
    CString m_strComment[COMMENT_COUNT];
    int m_nSpare1 = 0; // the hazard-map function is used ("ハザードマップ作成")
    int m_nSpare2 = 0;

    CPrmJobsite() = default;
    CPrmJobsite(const CPrmJobsite&) = default;
    CPrmJobsite& operator=(const CPrmJobsite&) = default;
    ~CPrmJobsite() = default;

    bool UsesHazardMap() const { return m_nSpare1 != 0; }

    bool IsModify() const { return m_bModify; }
    void SetModify(bool modified = true) { m_bModify = modified; }

    void Init();
    void Copy(const CPrmJobsite& other);
    bool IsSame(const CPrmJobsite& other) const;
    bool IsValid() const { return true; }
    void Store(CArchive& ar, int version) const;
    // Throws CArchiveException on a short record and then leaves the record as it was.
    void Load(CArchive& ar, int version);

private:
    bool m_bModify = false;
};
