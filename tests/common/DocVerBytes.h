#pragma once
// Records of the slope libraries written and read while a given document
// version is in force, as a save or a load for that version runs them.
#include "common/ArchiveBytes.h"
#include "outside/arninput/DocVer.h"

#include <gtest/gtest.h>

namespace testsupport {

// What a record writes while the document version in force is `version`.
template <class Record> QByteArray StoredAt(Record& r, int version)
{
    arn::TarvSetDocVer(version);
    QByteArray bytes = StoreBytes([&](CArchive& ar) { r.Serialize(ar); });
    arn::TarvSetDocVer(arn::kCurrentDocVer);
    return bytes;
}

// Reads the record back under that version; every byte must be read.
template <class Record> void ReadAt(const QByteArray& bytes, int version, Record& back)
{
    arn::TarvSetDocVer(version);
    EXPECT_TRUE(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }));
    arn::TarvSetDocVer(arn::kCurrentDocVer);
}

} // namespace testsupport
