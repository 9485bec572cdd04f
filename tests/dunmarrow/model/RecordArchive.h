#pragma once
// Writing records into bytes and reading them back, for the archive tests of
// the model records.
#include "framework/Archive.h"

#include <QBuffer>
#include <QByteArray>

namespace recordarchive {

// The project version that files are written with now.
constexpr int kCurrentVersion = 101;

template <class F> QByteArray Write(F&& write)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, CArchive::store);
    write(ar);
    buffer.close();
    return bytes;
}

// Reads with the callback and reports whether every byte was consumed.
template <class F> bool Read(const QByteArray& bytes, F&& read)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    read(ar);
    return buffer.atEnd();
}

} // namespace recordarchive
