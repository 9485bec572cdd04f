#include "common/TestSupport.h"

#include <QFile>

namespace testsupport {

QString DataDir() { return QStringLiteral(VELKO_TEST_DATA_DIR); }

QByteArray ReadData(const QString& relativePath)
{
    QFile f(DataDir() + QLatin1Char('/') + relativePath);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

QByteArray Hex(const char* pairs)
{
    QByteArray compact(pairs);
    compact.replace(' ', "");
    return QByteArray::fromHex(compact);
}

} // namespace testsupport
