// The ponded-slope result file (.tvr): the version the file was written
// with, then the rising and falling steps with their arcs, read as the
// ponded-slope dialog reads it. What was read is written again; that must
// read back and write the same bytes.
#include "../FuzzSupport.h"

#include "arnplan/TansuiArc.h"

#include <QFile>

namespace {

QByteArray TansuiResultWrite(arn::CTansuiArc& from, const QString& path)
{
    if (!from.WriteResultFile(CString(path)))
        fuzz::Fail("cannot write the scratch file");
    QFile back(path);
    if (!back.open(QIODevice::ReadOnly))
        fuzz::Fail("cannot read the scratch file");
    return back.readAll();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Setup();
    const QString path = fuzz::WriteInput(data, size, QStringLiteral("result.tvr"));
    arn::CTansuiArc read;
    if (!read.ReadResultFile(CString(path)))
        return 0;
    const QString again = fuzz::ScratchDir() + QStringLiteral("/again.tvr");
    const QByteArray first = TansuiResultWrite(read, again);
    arn::CTansuiArc reread;
    if (!reread.ReadResultFile(CString(again)))
        fuzz::Fail("a result file written from a read one does not read back");
    if (TansuiResultWrite(reread, again) != first)
        fuzz::Fail("a result file read back writes other bytes");
    return 0;
}
