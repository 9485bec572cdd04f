// The framework archive on a device that cannot tell its size (a pipe):
// claimed lengths cannot be checked against the bytes left beforehand.
#include "../ArchiveRecords.h"
#include "../FuzzSupport.h"

#include "common/SequentialBuffer.h"

#include <QByteArray>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Setup();
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    testsupport::SequentialBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    fuzz::ReadRecords(ar);
    return 0;
}
