#include "common/TestSupport.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>

namespace testsupport {

QString DataDir() { return QStringLiteral(VELKO_TEST_DATA_DIR); }

QByteArray ReadData(const QString& relativePath)
{
    QFile f(DataDir() + QLatin1Char('/') + relativePath);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

bool RunTool(const QString& program, const QStringList& arguments, QByteArray* output, QString* error, int timeoutMs)
{
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty()) {
        *error = program + QStringLiteral(" is not installed: run scripts/install-deps.sh");
        return false;
    }
    QProcess p;
    p.start(path, arguments);
    if (!p.waitForFinished(timeoutMs) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        *error = program + QStringLiteral(" failed: ") + QString::fromUtf8(p.readAllStandardError());
        p.kill();
        p.waitForFinished();
        return false;
    }
    if (output)
        *output = p.readAllStandardOutput();
    return true;
}

QByteArray Hex(const char* pairs)
{
    QByteArray compact(pairs);
    compact.replace(' ', "");
    return QByteArray::fromHex(compact);
}

QImage RenderPdfPage(const QString& pdf, int page, int dpi, QString* error)
{
    QByteArray png;
    const QString number = QString::number(page);
    if (!RunTool(QStringLiteral("pdftoppm"),
            {QStringLiteral("-png"), QStringLiteral("-singlefile"), QStringLiteral("-r"), QString::number(dpi),
                QStringLiteral("-f"), number, QStringLiteral("-l"), number, pdf},
            &png, error))
        return QImage();
    QImage image = QImage::fromData(png, "PNG");
    if (image.isNull())
        *error = QStringLiteral("pdftoppm gave no image of page ") + number + QStringLiteral(" of ") + pdf;
    return image;
}

double FirstLineCentre(const QImage& image, Qt::Orientation orientation, int minLength)
{
    const bool rows = orientation == Qt::Horizontal;
    const int lines = rows ? image.height() : image.width();
    const int length = rows ? image.width() : image.height();
    auto hasRun = [&](int line) {
        int run = 0;
        for (int i = 0; i < length; ++i) {
            const QRgb c = rows ? image.pixel(i, line) : image.pixel(line, i);
            run = qGray(c) < 128 ? run + 1 : 0;
            if (run >= minLength)
                return true;
        }
        return false;
    };
    for (int line = 0; line < lines; ++line) {
        if (!hasRun(line))
            continue;
        int last = line;
        while (last + 1 < lines && hasRun(last + 1))
            ++last;
        return (line + last + 1) / 2.0;
    }
    return -1;
}

} // namespace testsupport
