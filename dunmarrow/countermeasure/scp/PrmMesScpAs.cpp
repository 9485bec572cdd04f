#include "countermeasure/scp/PrmMesScpAs.h"

#include "framework/Archive.h"
#include "framework/Exception.h"

#include <cstdint>

CPrmMesScpAs& CPrmMesScpAs::operator=(const CPrmMesScpAs& other)
{
    if (this == &other)
        return *this;
    RemoveAll();
    for (int i = 0; i < other.GetSize(); ++i)
        *AddNew() = *other.GetAt(i);
    return *this;
}

bool CPrmMesScpAs::operator==(const CPrmMesScpAs& other) const
{
    if (GetSize() != other.GetSize())
        return false;
    for (int i = 0; i < GetSize(); ++i)
        if (!(*GetAt(i) == *other.GetAt(i)))
            return false;
    return true;
}

void CPrmMesScpAs::Store(CArchive& ar, int version) const
{
    ar << int32_t(GetSize());
    for (int i = 0; i < GetSize(); ++i) {
        const tagMSCP_AS& r = *GetAt(i);
        ar << r.N0 << r.targetN;
        if (version > 62)
            ar << r.sigmaVb;
        ar << r.emax << r.emin << r.Dr0 << r.e0 << r.Dr1 << r.e1 << r.as << r.beta << r.N1d << r.deltaNf << r.Rc;
    }
}

void CPrmMesScpAs::Load(CArchive& ar, int version)
{
    int32_t count = 0;
    ar >> count;
    if (count < 0)
        throw CArchiveException(CArchiveException::badIndex);
    CPrmMesScpAs read;
    for (int32_t i = 0; i < count; ++i) {
        tagMSCP_AS& r = *read.AddNew();
        ar >> r.N0 >> r.targetN;
        if (version > 62)
            ar >> r.sigmaVb;
        ar >> r.emax >> r.emin >> r.Dr0 >> r.e0 >> r.Dr1 >> r.e1 >> r.as >> r.beta >> r.N1d >> r.deltaNf >> r.Rc;
    }
    static_cast<COwnArray<tagMSCP_AS>&>(*this) = std::move(read);
}
