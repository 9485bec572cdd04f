#pragma once
// What the sheet-pile row lists share: copying rows whole, the texts of the
// liquefaction classes and their colours, and the test that every input of a formula is given.
#include "framework/OwnArray.h"
#include "framework/String.h"
#include "geometry/CommonFunc.h"

#include <initializer_list>

// Replaces the rows of a list by copies of another's.
template <class T> void CopyArwRows(COwnArray<T>& to, const COwnArray<T>& from)
{
    if (&to == &from)
        return;
    to.RemoveAll();
    for (int i = 0; i < from.GetSize(); ++i)
        *to.AddNew() = *from.GetAt(i);
}

// "液状化層", "準液状化層", "非液状化層" for the classes 0 to 2 (without "層" in
// the short form); empty for any other class.
inline CString ArwLiqLayerText(int liqClass, bool shortForm)
{
    switch (liqClass) {
    case 0:
        return shortForm ? u"液状化" : u"液状化層";
    case 1:
        return shortForm ? u"準液状化" : u"準液状化層";
    case 2:
        return shortForm ? u"非液状化" : u"非液状化層";
    default:
        return CString();
    }
}

// The text colour of a liquefaction class: liquefiable red, semi-liquefiable
// blue, any other black.
inline COLORREF ArwLiqColor(int liqClass)
{
    if (liqClass == 0)
        return RGB(255, 0, 0);
    return liqClass == 1 ? RGB(0, 0, 255) : RGB(0, 0, 0);
}

inline bool AllGiven(std::initializer_list<double> values)
{
    for (double v : values)
        if (!IsValidValue(v))
            return false;
    return true;
}
