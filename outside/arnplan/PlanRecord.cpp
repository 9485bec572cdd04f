#include "outside/arnplan/PlanRecord.h"

#include "outside/arninput/Record.h"

namespace arn {

void SerialDoubles(CArchive& ar, std::initializer_list<double*> values)
{
    for (double* v : values) {
        if (ar.IsStoring())
            ar << *v;
        else
            ar >> *v;
    }
}

void SerialInts(CArchive& ar, std::initializer_list<int*> values)
{
    for (int* v : values) {
        if (ar.IsStoring()) {
            ar << int32_t(*v);
        } else {
            int32_t x = 0;
            ar >> x;
            *v = x;
        }
    }
}

void SerialText(CArchive& ar, CString& text, int limit)
{
    if (ar.IsStoring())
        ar << text;
    else
        LoadBoundedString(ar, text, limit);
}

} // namespace arn
