// The framework archive on a file: strings of every prefix and the scalars
// between them, until the data ends.
#include "../ArchiveRecords.h"
#include "../FuzzSupport.h"

#include "framework/File.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Setup();
    const QString path = fuzz::WriteInput(data, size, QStringLiteral("archive.bin"));
    CFile file;
    if (!file.Open(CString(path), CFile::modeRead))
        return 0;
    CArchive ar(&file, CArchive::load);
    fuzz::ReadRecords(ar);
    return 0;
}
