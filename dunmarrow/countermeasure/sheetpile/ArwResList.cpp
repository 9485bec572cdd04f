/*
 * Keeps the result rows of a wall in depth order and finds the row with the largest displacement
 * or moment. The two insertions share insertAt and the maximum getters share maxOf; a pointer to
 * member tells these helpers which column to work on.
 */
#include "countermeasure/sheetpile/ArwResList.h"

#include "countermeasure/sheetpile/ArwRowHelpers.h"

#include <cfloat>
#include <cmath>

CPrmMesArwResList& CPrmMesArwResList::operator=(const CPrmMesArwResList& other)
{
    CopyArwRows(*this, other);
    return *this;
}

bool CPrmMesArwResList::operator==(const CPrmMesArwResList& other) const
{
    if (GetSize() != other.GetSize())
        return false;
    for (int k = 0; k < GetSize(); ++k) {
        const tagMARW_RESLIST& a = *GetAt(k);
        const tagMARW_RESLIST& b = *other.GetAt(k);
        if (a.GZ != b.GZ || a.Z != b.Z || a.member != b.member || a.Es != b.Es || a.x != b.x || a.y != b.y || a.i != b.i
            || a.M != b.M || a.S != b.S)
            return false;
    }
    return true;
}

tagMARW_RESLIST* CPrmMesArwResList::insertAt(double v, double tagMARW_RESLIST::*field)
{
    // The whole list is searched before anything is inserted, because a row that is too close can
    // lie on either side of the new place: with rows at 1.0 and 2.0, a depth of 1.9995 is refused
    // because of the row at 2.0.
    for (int k = 0; k < GetSize(); ++k)
        if (std::fabs(GetAt(k)->*field - v) < 0.001)
            return nullptr;
    // Relies on the column already ascending. The new row comes back blank, so the caller has to
    // write its depth before inserting again.
    for (int k = 0; k < GetSize(); ++k)
        if (GetAt(k)->*field - v > 1e-13)
            return InsertAtNew(k);
    return AddNew();
}

tagMARW_RESLIST* CPrmMesArwResList::InsertZAtNew(double z) { return insertAt(z, &tagMARW_RESLIST::Z); }

tagMARW_RESLIST* CPrmMesArwResList::InsertGZAtNew(double gz) { return insertAt(gz, &tagMARW_RESLIST::GZ); }

int CPrmMesArwResList::maxOf(double tagMARW_RESLIST::*field) const
{
    // DBL_MIN is the smallest positive normal number, practically zero, so a column of zeros or
    // blanks yields -1.
    double best = DBL_MIN;
    int index = -1;
    for (int k = 0; k < GetSize(); ++k) {
        const double v = GetAt(k)->*field;
        if (IsValidValue(v) && std::fabs(v) - best > 1e-13) {
            best = std::fabs(v);
            index = k;
        }
    }
    return index;
}

void CPrmMesArwResList::GetMaxY(double& value, int& index) const
{
    const int k = maxOf(&tagMARW_RESLIST::y);
    value = k < 0 ? BLANK_DOUBLE : RoundToPitch(GetAt(k)->y, 0.1);
    index = k < 0 ? BLANK_INT : k;
}

void CPrmMesArwResList::GetMaxM(double& value, int& index) const
{
    const int k = maxOf(&tagMARW_RESLIST::M);
    value = k < 0 ? BLANK_DOUBLE : RoundToPitch(GetAt(k)->M, 0.01);
    index = k < 0 ? BLANK_INT : k;
}

tagMARW_RESLIST* CPrmMesArwResList::GetMaxY() const
{
    const int k = maxOf(&tagMARW_RESLIST::y);
    return k < 0 ? nullptr : GetAt(k);
}

tagMARW_RESLIST* CPrmMesArwResList::GetMaxM() const
{
    const int k = maxOf(&tagMARW_RESLIST::M);
    return k < 0 ? nullptr : GetAt(k);
}
