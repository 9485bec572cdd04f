#include "common/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

namespace testsupport {

QString DataDir() { return QStringLiteral(VELKO_TEST_DATA_DIR); }

QByteArray ReadData(const QString& relativePath)
{
    QFile f(DataDir() + QLatin1Char('/') + relativePath);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

bool RunTool(const QString& program, const QStringList& arguments, QByteArray* output, QString* error, int timeoutMs,
    const QStringList& environment)
{
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty()) {
        *error = program + QStringLiteral(" is not installed: run scripts/install-deps.sh");
        return false;
    }
    QProcess p;
    if (!environment.isEmpty()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const QString& entry : environment) {
            const qsizetype eq = entry.indexOf(u'=');
            env.insert(entry.left(eq), entry.mid(eq + 1));
        }
        p.setProcessEnvironment(env);
    }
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

QString PdfLayoutText(const QString& pdf)
{
    QByteArray text;
    QString error;
    EXPECT_TRUE(
        RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}, &text, &error))
        << error.toStdString();
    return QString::fromUtf8(text);
}

QStringList WordTableRows(const QString& docx, const QString& within)
{
    QByteArray xml;
    QString error;
    if (!RunTool(
            QStringLiteral("unzip"), {QStringLiteral("-p"), docx, QStringLiteral("word/document.xml")}, &xml, &error)) {
        ADD_FAILURE() << error.toStdString();
        return {};
    }
    const QString doc = QString::fromUtf8(xml);
    const qsizetype at = doc.indexOf(within);
    if (at < 0) {
        ADD_FAILURE() << "no " << within.toStdString() << " in " << docx.toStdString();
        return {};
    }
    const qsizetype from = doc.lastIndexOf(QStringLiteral("<w:tbl>"), at);
    const QString table = doc.mid(from, doc.indexOf(QStringLiteral("</w:tbl>"), at) - from);
    static const QRegularExpression rowPattern(QStringLiteral("<w:tr>.*?</w:tr>"));
    static const QRegularExpression tags(QStringLiteral("<[^>]+>"));
    QStringList rows;
    for (auto it = rowPattern.globalMatch(table); it.hasNext();)
        rows << it.next().captured(0).remove(tags).trimmed();
    return rows;
}

QString FontConfig(FontSet set)
{
    return QString::fromUtf8(set == FontSet::Ipa ? VELKO_TEST_FONTS_IPA : VELKO_TEST_FONTS_NOTO);
}

bool FontSetHasNoto(FontSet set)
{
    QByteArray families;
    QString error;
    return RunTool(QStringLiteral("fc-list"), {QStringLiteral(":lang=ja"), QStringLiteral("family")}, &families, &error,
               120000, {QStringLiteral("FONTCONFIG_FILE=") + FontConfig(set)})
        && families.contains("Noto Serif CJK JP");
}

QStringList PdfFonts(const QString& pdf, QString* error)
{
    QByteArray out;
    if (!RunTool(QStringLiteral("pdffonts"), {pdf}, &out, error))
        return {};
    QStringList fonts;
    // Two heading lines, then one font a line, its name first.
    const QList<QByteArray> lines = out.split('\n');
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QString name = QString::fromUtf8(lines[i]).section(u' ', 0, 0, QString::SectionSkipEmpty);
        if (!name.isEmpty())
            fonts << name.mid(name.indexOf(u'+') + 1);
    }
    fonts.removeDuplicates();
    return fonts;
}

namespace {

// What a zip package (.docx, .xlsx) holds, from its central directory: each
// part's name, CRC and size, without the times the parts were written at.
// Empty when the bytes are no zip package read so.
QByteArray PackageContents(const QByteArray& zip)
{
    auto u16 = [&](qsizetype at) { return quint32(quint8(zip[at])) | quint32(quint8(zip[at + 1])) << 8; };
    auto u32 = [&](qsizetype at) { return u16(at) | u16(at + 2) << 16; };
    // The end record stands last, after a comment of at most 64 KiB.
    qsizetype end = zip.size() - 22;
    while (end >= 0 && end >= zip.size() - 22 - 0xFFFF && u32(end) != 0x06054b50)
        --end;
    if (end < 0 || u32(end) != 0x06054b50)
        return {};
    const quint32 entries = u16(end + 10);
    qsizetype at = u32(end + 16);
    QByteArray contents;
    for (quint32 i = 0; i < entries; ++i) {
        if (at < 0 || at + 46 > end || u32(at) != 0x02014b50)
            return {};
        const qsizetype name = u16(at + 28), extra = u16(at + 30), comment = u16(at + 32);
        if (at + 46 + name > end)
            return {};
        contents += zip.mid(at + 16, 12); // CRC, packed and unpacked sizes
        contents += zip.mid(at + 46, name) + '\0';
        at += 46 + name + extra + comment;
    }
    return contents;
}

} // namespace

bool OfficeToPdf(const QString& document, const QString& outDir, QByteArray* output, QString* error, FontSet fonts)
{
    // LibreOffice's first start in a profile sets the profile up, which
    // costs more than converting most documents: the program keeps one
    // profile a font set for all its conversions. They run one after the
    // other (two at once in one profile would hand the second to the
    // first), and each test program has profiles of its own.
    static std::mutex converting;
    static std::unique_ptr<QTemporaryDir> profiles[2];
    // The PDF of each package converted, by its parts and the font set:
    // tests that write one report twice convert it once.
    static std::map<QByteArray, QByteArray> converted;
    const std::lock_guard<std::mutex> lock(converting);
    const int set = fonts == FontSet::Ipa ? 0 : 1;
    const QString pdf = outDir + QLatin1Char('/') + QFileInfo(document).completeBaseName() + QStringLiteral(".pdf");
    QByteArray key = PackageContents(ReadFile(document));
    if (!key.isEmpty()) {
        key.prepend(char('0' + set));
        if (const auto done = converted.find(key); done != converted.end()) {
            // LibreOffice makes the folder it writes to.
            QFile file(pdf);
            if (QDir().mkpath(outDir) && file.open(QIODevice::WriteOnly)
                && file.write(done->second) == done->second.size()) {
                if (output)
                    *output = "convert " + QFile::encodeName(document) + " as before\n";
                return true;
            }
            *error = QStringLiteral("cannot write ") + pdf;
            return false;
        }
    }
    std::unique_ptr<QTemporaryDir>& profile = profiles[set];
    if (!profile || !profile->isValid())
        profile = std::make_unique<QTemporaryDir>();
    QFile::remove(pdf);
    const bool ran = RunTool(QStringLiteral("soffice"),
        {QStringLiteral("-env:UserInstallation=file://") + profile->path(), QStringLiteral("--headless"),
            QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"), outDir, document},
        output, error, 120000,
        {QStringLiteral("FONTCONFIG_FILE=") + FontConfig(fonts),
            // LibreOffice gives back and takes again much of its memory while
            // it starts, and the kernel's work on those pages is most of a
            // short conversion: malloc keeps what is freed instead.
            QStringLiteral("MALLOC_TRIM_THRESHOLD_=268435456"), QStringLiteral("MALLOC_TOP_PAD_=67108864"),
            QStringLiteral("MALLOC_MMAP_THRESHOLD_=268435456")});
    // A run that failed or was stopped may leave its profile locked or half
    // set up: the next conversion starts in a new one.
    if (!ran)
        profile.reset();
    else if (const QByteArray written = ReadFile(pdf); !key.isEmpty() && !written.isEmpty())
        converted[key] = written;
    return ran;
}

QByteArray Hex(const char* pairs)
{
    QByteArray compact(pairs);
    compact.replace(' ', "");
    return QByteArray::fromHex(compact);
}

QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

std::vector<std::pair<int, QByteArray>> DxfPairs(const QByteArray& text)
{
    std::vector<std::pair<int, QByteArray>> out;
    const QList<QByteArray> lines = text.split('\n');
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2)
        out.emplace_back(lines[i].trimmed().toInt(), lines[i + 1].trimmed());
    return out;
}

namespace {

// Plain black and white pixels: no smoothing of lines and letters.
const QStringList kPlainPixels {
    QStringLiteral("-aa"), QStringLiteral("no"), QStringLiteral("-aaVector"), QStringLiteral("no")};

// A page of a PDF file drawn by pdftoppm with the options of its size.

QImage DrawPdfPage(const QString& pdf, int page, const QStringList& size, QString* error)
{
    QByteArray png;
    const QString number = QString::number(page);
    QStringList arguments = kPlainPixels;
    arguments << QStringLiteral("-png") << QStringLiteral("-singlefile") << QStringLiteral("-f") << number
              << QStringLiteral("-l") << number;
    arguments << size << pdf;
    if (!RunTool(QStringLiteral("pdftoppm"), arguments, &png, error))
        return QImage();
    QImage image = QImage::fromData(png, "PNG");
    if (image.isNull())
        *error = QStringLiteral("pdftoppm gave no image of page ") + number + QStringLiteral(" of ") + pdf;
    return image;
}

} // namespace

int DarkPixelsInFrame(const QImage& paper, double xMm, double yMm, double wMm, double hMm)
{
    const double perMm = paper.width() / 210.0;
    const int x0 = int((xMm + 2) * perMm), x1 = int((xMm + wMm - 2) * perMm);
    const int y0 = int((yMm + 2) * perMm), y1 = int((yMm + hMm - 2) * perMm);
    int n = 0;
    for (int y = std::max(0, y0); y < y1 && y < paper.height(); ++y)
        for (int x = std::max(0, x0); x < x1 && x < paper.width(); ++x)
            n += qGray(paper.pixel(x, y)) < 200;
    return n;
}

QImage RenderPdfPage(const QString& pdf, int page, int dpi, QString* error)
{
    return DrawPdfPage(pdf, page, {QStringLiteral("-r"), QString::number(dpi)}, error);
}

QImage RenderPdfPage(const QString& pdf, int page, const QSize& size, QString* error)
{
    return DrawPdfPage(pdf, page,
        {QStringLiteral("-scale-to-x"), QString::number(size.width()), QStringLiteral("-scale-to-y"),
            QString::number(size.height())},
        error);
}

QStringList RenderPdfPages(const QString& pdf, int first, int last, int dpi, const QString& dir, QString* error)
{
    QStringList arguments = kPlainPixels;
    arguments << QStringLiteral("-f") << QString::number(first) << QStringLiteral("-l") << QString::number(last)
              << QStringLiteral("-r") << QString::number(dpi) << pdf << dir + QStringLiteral("/page");
    QByteArray out;
    if (!RunTool(QStringLiteral("pdftoppm"), arguments, &out, error))
        return {};
    // The page numbers are padded to one width, so the names sort in page
    // order.
    QStringList files = QDir(dir).entryList({QStringLiteral("page-*.ppm")}, QDir::Files, QDir::Name);
    if (last == 0 ? files.isEmpty() : files.size() != last - first + 1) {
        *error = QStringLiteral("pdftoppm drew %1 of pages %2 to %3 of %4")
                     .arg(files.size())
                     .arg(first)
                     .arg(last)
                     .arg(pdf);
        return {};
    }
    for (QString& file : files)
        file.prepend(dir + QLatin1Char('/'));
    return files;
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
