/*
 * Saves, restores, copies and compares the texts of a case, with a record layout chosen by the
 * version number. Store and Load hand versions below 100 to the Zr400 pair. Both loaders fill a
 * temporary object and finish with Copy, so the members change only after the reading is done.
 * bModify is left alone by Init, Load and Copy and is not part of IsSame.
 */
#include "stability/PrmCase.h"

#include "framework/Archive.h"

void CPrmCase::Init()
{
    text1.Empty();
    text2.Empty();
    caseName.Empty();
    number = 0;
    for (CString& t : texts)
        t.Empty();
}

void CPrmCase::Store(CArchive& ar, int version) const
{
    if (version < 100) {
        StoreZr400(ar, version);
        return;
    }
    ar << text1 << text2 << int32_t(number) << caseName;
    for (const CString& t : texts)
        ar << t;
}

void CPrmCase::Load(CArchive& ar, int version)
{
    if (version < 100) {
        LoadZr400(ar, version);
        return;
    }
    CPrmCase read;
    int32_t n = 0;
    ar >> read.text1 >> read.text2 >> n >> read.caseName;
    for (CString& t : read.texts)
        ar >> t;
    read.number = n;
    Copy(&read);
}

void CPrmCase::StoreZr400(CArchive& ar, int /*version*/) const
{
    ar << int32_t(number) << caseName;
    for (const CString& t : texts)
        ar << t;
}

void CPrmCase::LoadZr400(CArchive& ar, int version)
{
    CPrmCase read;
    // The older record has no notes, so the present ones go into the temporary first; otherwise
    // Copy would blank them.
    read.text1 = text1;
    read.text2 = text2;
    // For version 51 or less nothing is taken from the archive: the name and further texts end up
    // empty and the number 0.
    if (version > 51) {
        int32_t n = 0;
        ar >> n >> read.caseName;
        for (CString& t : read.texts)
            ar >> t;
        read.number = n;
    }
    Copy(&read);
}

void CPrmCase::Copy(const CPrmCase* o)
{
    if (o == this)
        return;
    text1 = o->text1;
    text2 = o->text2;
    caseName = o->caseName;
    number = o->number;
    for (int i = 0; i < kTexts; ++i)
        texts[i] = o->texts[i];
}

bool CPrmCase::IsSame(const CPrmCase* o) const
{
    if (text1 != o->text1 || text2 != o->text2 || caseName != o->caseName || number != o->number)
        return false;
    for (int i = 0; i < kTexts; ++i)
        if (texts[i] != o->texts[i])
            return false;
    return true;
}
