#pragma once
// Reads an archive as records of strings and scalars until it ends: every
// read either succeeds or throws CArchiveException.
#include "framework/Archive.h"

namespace fuzz {

inline void ReadRecords(CArchive& ar)
{
    try {
        for (;;) {
            CString text;
            int32_t i = 0;
            double d = 0;
            BYTE b = 0;
            WORD w = 0;
            ar >> text >> i >> text >> d >> b >> text >> w;
        }
    } catch (const CArchiveException&) {
    }
    // Text lines without prefix read what is left.
    CString line;
    while (ar.ReadString(line)) { }
}

} // namespace fuzz
