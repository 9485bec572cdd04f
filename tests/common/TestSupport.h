#pragma once
// Small helpers shared by the test executables.
#include <QByteArray>
#include <QString>

namespace testsupport {

// Folder of the fixtures (tests/data).
QString DataDir();
// Bytes of a fixture below tests/data; empty when it is missing.
QByteArray ReadData(const QString& relativePath);
// Bytes written as hex pairs, for readable expectations ("01 ff 00").
QByteArray Hex(const char* pairs);

} // namespace testsupport
