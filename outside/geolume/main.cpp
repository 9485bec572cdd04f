// Stand-in for the outside map program. Started as "<program> /r /e", it
// checks the request the tool left in the program's folder (Request.xml),
// writes what it found to Checked.txt ("ok" or the first fault) and, when a
// prepared answer (Scenario.xml) lies in the folder, leaves it there as the
// result (Result.xml). Without a prepared answer it leaves no result, as
// when the user closes the program without downloading.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

namespace {

struct Expected
{
    const char* name;
    int depth;
    const char* attributes; // as the start tag carries them, in order
};

// The request: the same for every project.
constexpr Expected kRequest[] = {
    {"Param", 0, ""},
    {"HostApp", 1, "Name=marshel"},
    {"TargetClass", 1, ""},
    {"BasicMapInfo", 2, ""},
    {"SurveyingReferencePoint", 3, "Download=0 Enabled=1"},
    {"ElevationPoint", 3, "Download=1 Enabled=1"},
    {"CoastLine", 3, "Download=1 Enabled=1"},
    {"ShoreLine", 3, "Download=1 Enabled=1"},
    {"AdministrativeDistrict", 3, "Download=0 Enabled=1"},
    {"Building", 3, "Download=1 Enabled=1"},
    {"Road", 3, "Download=1 Enabled=1"},
    {"Municipalities", 3, "Download=0 Enabled=1"},
    {"Rail", 3, "Download=0 Enabled=1"},
    {"CityBlock", 3, "Download=0 Enabled=1"},
    {"DigitalDem", 3, "Download=0 Enabled=1 DemType=0"},
    {"NumericalMap", 2, ""},
    {"LandSubdivisionMesh", 3, "Download=0 Enabled=1"},
};

QString CheckRequest(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("no request");
    const QByteArray bytes = file.readAll();
    for (char c : bytes)
        if (static_cast<unsigned char>(c) > 0x7F)
            return QStringLiteral("not ASCII");
    if (!bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"))
        return QStringLiteral("declaration");
    QXmlStreamReader xml(bytes);
    size_t next = 0;
    int depth = -1;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement()) {
            --depth;
            continue;
        }
        if (xml.isCharacters() && !xml.isWhitespace())
            return QStringLiteral("text in ") + xml.name().toString();
        if (!xml.isStartElement())
            continue;
        ++depth;
        if (next >= std::size(kRequest))
            return QStringLiteral("extra element ") + xml.name().toString();
        const Expected& e = kRequest[next++];
        QStringList attributes;
        for (const QXmlStreamAttribute& a : xml.attributes())
            attributes << a.name().toString() + QChar('=') + a.value().toString();
        if (xml.name() != QLatin1String(e.name) || depth != e.depth
            || attributes.join(QChar(' ')) != QLatin1String(e.attributes))
            return QStringLiteral("element ") + xml.name().toString();
    }
    if (xml.hasError())
        return QStringLiteral("XML: ") + xml.errorString();
    if (next != std::size(kRequest))
        return QStringLiteral("missing elements");
    return QStringLiteral("ok");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QDir folder(QCoreApplication::applicationDirPath());
    const QStringList args = QCoreApplication::arguments().mid(1);
    const QString verdict = args == QStringList {QStringLiteral("/r"), QStringLiteral("/e")}
        ? CheckRequest(folder.filePath(QStringLiteral("Request.xml")))
        : QStringLiteral("arguments: ") + args.join(QChar('|'));
    QFile checked(folder.filePath(QStringLiteral("Checked.txt")));
    if (checked.open(QIODevice::WriteOnly))
        checked.write(verdict.toUtf8() + '\n');
    if (verdict != QLatin1String("ok"))
        return 2;
    const QString scenario = folder.filePath(QStringLiteral("Scenario.xml"));
    if (QFile::exists(scenario) && !QFile::copy(scenario, folder.filePath(QStringLiteral("Result.xml"))))
        return 3;
    return 0;
}
