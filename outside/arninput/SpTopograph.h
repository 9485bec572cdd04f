#pragma once
// The terrain line of the section. After the strata are recognised it also
// owns the stratum polygons between the terrain and the stratum lines.
#include "outside/arninput/SpStratum.h"

namespace arn {

class CSpTopograph : public CShape
{
public:
    CSpTopograph()
        : CShape(kTerrain)
    {
    }
    // The stratum polygons; null before recognition.
    COwnArray<CSpStratum>* GetPolyArray() { return m_polys.get(); }
    const COwnArray<CSpStratum>* GetPolyArray() const { return m_polys.get(); }
    void SetPolyArray(std::unique_ptr<COwnArray<CSpStratum>> polys) { m_polys = std::move(polys); }
    std::unique_ptr<COwnArray<CSpStratum>> TakePolyArray() { return std::move(m_polys); }
    // A new stratum polygon, without points or property, at the end of the
    // polygons (made when there are none yet).
    CSpStratum* AddNewStratum();
    // The first stratum polygon of the property; null when none has it.
    CSpStratum* FindStratumFromProp(int prop) const;
    void Copy(const CShape& other) override;

protected:
    void SerializeOwn(CArchive& ar) override;

private:
    std::unique_ptr<COwnArray<CSpStratum>> m_polys;
};

std::unique_ptr<COwnArray<CSpStratum>> ClonePolys(const COwnArray<CSpStratum>* polys);

} // namespace arn
