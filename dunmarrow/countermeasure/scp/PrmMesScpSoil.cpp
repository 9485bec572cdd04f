#include "countermeasure/scp/PrmMesScpSoil.h"

#include "framework/Archive.h"
#include "framework/Exception.h"

#include <cstdint>

CPrmMesScpSoil& CPrmMesScpSoil::operator=(const CPrmMesScpSoil& other)
{
    if (this == &other)
        return *this;
    RemoveAll();
    for (int i = 0; i < other.GetSize(); ++i)
        *AddNew() = *other.GetAt(i);
    return *this;
}

bool CPrmMesScpSoil::operator==(const CPrmMesScpSoil& other) const
{
    if (GetSize() != other.GetSize())
        return false;
    for (int i = 0; i < GetSize(); ++i)
        if (!(*GetAt(i) == *other.GetAt(i)))
            return false;
    return true;
}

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
    int32_t count = 0;
    ar >> count;
    if (count < 0)
        throw CArchiveException(CArchiveException::badIndex);
    CPrmMesScpSoil read;
    for (int32_t i = 0; i < count; ++i) {
        tagSCPSOIL& r = *read.AddNew();
        ar >> r.H >> r.FL >> r.ru >> r.value2 >> r.N1 >> r.N >> r.fai;
    }
    static_cast<COwnArray<tagSCPSOIL>&>(*this) = std::move(read);
}
