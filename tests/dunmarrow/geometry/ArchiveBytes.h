#pragma once
// Archive round trips in memory for the geometry tests.
#include "framework/Archive.h"

#include <QBuffer>
#include <QByteArray>

namespace geomtest {

template <class F> QByteArray StoreBytes(F&& store)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, CArchive::store);
    store(ar);
    return buffer.data();
}

template <class F> void LoadBytes(const QByteArray& bytes, F&& load)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    load(ar);
}

} // namespace geomtest
