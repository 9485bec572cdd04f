#pragma once
// Records written into bytes and read back in memory, for the archive tests.
#include "framework/Archive.h"

#include <QBuffer>
#include <QByteArray>

namespace testsupport {

template <class F> QByteArray StoreBytes(F&& store)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, CArchive::store);
    store(ar);
    buffer.close();
    return bytes;
}

// Reads with the callback and reports whether every byte was consumed.
template <class F> bool LoadBytes(const QByteArray& bytes, F&& load)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    load(ar);
    return buffer.atEnd();
}

} // namespace testsupport
