/*
 * Copies, compares and archives the list of ratio rows. Store writes a 32-bit row count followed
 * by the fields of each row, and Load takes a row's fields back in that same order.
 */
#include "countermeasure/scp/PrmMesScpAs.h"

#include "countermeasure/scp/ScpRows.h"

#include <cstdint>

CPrmMesScpAs& CPrmMesScpAs::operator=(const CPrmMesScpAs& other)
{
    scprows::Copy(*this, other);
    return *this;
}

bool CPrmMesScpAs::operator==(const CPrmMesScpAs& other) const { return scprows::Same(*this, other); }

void CPrmMesScpAs::Store(CArchive& ar, int version) const
{
    ar << int32_t(GetSize());
    for (int i = 0; i < GetSize(); ++i) {
        const tagMSCP_AS& r = *GetAt(i);
        ar << r.N0 << r.targetN;
        // The overburden is in the record only above version 62; Load tests the same bound, or the
        // later fields would shift.
        if (version > 62)
            ar << r.sigmaVb;
        ar << r.emax << r.emin << r.Dr0 << r.e0 << r.Dr1 << r.e1 << r.as << r.beta << r.N1d << r.deltaNf << r.Rc;
    }
}

void CPrmMesScpAs::Load(CArchive& ar, int version)
{
    scprows::Load<COwnArray<tagMSCP_AS>>(ar, *this, [&](tagMSCP_AS& r) {
        ar >> r.N0 >> r.targetN;
        if (version > 62)
            ar >> r.sigmaVb;
        ar >> r.emax >> r.emin >> r.Dr0 >> r.e0 >> r.Dr1 >> r.e1 >> r.as >> r.beta >> r.N1d >> r.deltaNf >> r.Rc;
    });
}
