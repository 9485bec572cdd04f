#pragma once
// A stratum polygon found by the recognition of the terrain and the stratum
// lines, with the stratum property it takes (index into the condition list's
// properties, -1 none).
#include "outside/arninput/Shape.h"

namespace arn {

constexpr int kStratumPolygon = 6;

class CSpStratum : public CShape
{
public:
    CSpStratum()
        : CShape(kStratumPolygon)
    {
    }
    int GetPropIndex() const { return m_prop; }
    void SetPropIndex(int i) { m_prop = i; }
    double GetArea() const;
    void Copy(const CShape& other) override;

protected:
    void SerializeOwn(CArchive& ar) override;

private:
    int m_prop = -1;
};

} // namespace arn
