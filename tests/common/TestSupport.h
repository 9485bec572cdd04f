#pragma once
// Small helpers shared by the test executables.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace testsupport {

// Folder of the fixtures (tests/data).
QString DataDir();
// Bytes of a fixture below tests/data; empty when it is missing.
QByteArray ReadData(const QString& relativePath);
// Runs an outside program (pdfinfo, pdftotext, soffice ...) and gives its
// standard output. A missing program or a failed run is an error text that
// names the script installing the tools.
bool RunTool(
    const QString& program, const QStringList& arguments, QByteArray* output, QString* error, int timeoutMs = 120000);
// Bytes written as hex pairs, for readable expectations ("01 ff 00").
QByteArray Hex(const char* pairs);

} // namespace testsupport
