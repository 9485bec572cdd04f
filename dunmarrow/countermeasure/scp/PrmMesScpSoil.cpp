/*
 * Copies, compares and archives the improved-soil layer list; Store writes a 32-bit row count and
 * then seven doubles per row, and Load reads them back in that order, so the two field lists must
 * change together.
 */
#include "countermeasure/scp/PrmMesScpSoil.h"

#include "countermeasure/scp/ScpRows.h"

#include <cstdint>

CPrmMesScpSoil& CPrmMesScpSoil::operator=(const CPrmMesScpSoil& other)
{
    scprows::Copy(*this, other);
    return *this;
}

bool CPrmMesScpSoil::operator==(const CPrmMesScpSoil& other) const { return scprows::Same(*this, other); }

void CPrmMesScpSoil::Store(CArchive& ar, int /*version*/) const
{
    ar << int32_t(GetSize());
    for (int i = 0; i < GetSize(); ++i) {
        const tagSCPSOIL& r = *GetAt(i);
        ar << r.H << r.FL << r.ru << r.value2 << r.N1 << r.N << r.fai;
    }
}

void CPrmMesScpSoil::Load(CArchive& ar, int /*version*/)
{
    scprows::Load<COwnArray<tagSCPSOIL>>(
        ar, *this, [&](tagSCPSOIL& r) { ar >> r.H >> r.FL >> r.ru >> r.value2 >> r.N1 >> r.N >> r.fai; });
}
