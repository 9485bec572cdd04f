#pragma once
// The countermeasure works of one case. This holds what the site file keeps
// of it: the countermeasure mode (-1 none) and the case it works on; the
// plans themselves are added as they are built.
class CArchive;

namespace arn {

class CTaisakukou
{
public:
    int GetMode() const { return m_nMode; }
    void SetMode(int mode) { m_nMode = mode < 0 ? -1 : mode; }
    bool IsUseTaisaku() const { return m_nMode >= 0; }
    void CopyAll(const CTaisakukou& other) { *this = other; }
    bool operator==(const CTaisakukou& o) const { return m_nMode == o.m_nMode; }

    void Serialize(CArchive& ar);

private:
    int m_nMode = -1;
};

} // namespace arn
