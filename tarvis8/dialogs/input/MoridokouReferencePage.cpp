/*
 * Turns a reference page file into HTML text without script elements, and decides which local
 * files a page may name. Read chooses by suffix: an .mht file is parsed as MIME, anything else is
 * decoded as plain HTML. The MIME path splits an entity into headers and body, walks nested
 * multiparts until a part yields HTML, then undoes the transfer encoding and the charset in that
 * order. No state is kept between calls.
 */
#include "dialogs/input/MoridokouReferencePage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRegularExpression>
#include <QStringDecoder>

namespace {

// A reference page is a few kilobytes; this bounds what a wrong file makes
// us read.
constexpr qint64 kMoridokouPageLimit = 4 * 1024 * 1024;

struct MoridokouMimePart
{
    QByteArray type; // lower case, without parameters
    QByteArray charset;
    QByteArray boundary;
    QByteArray encoding; // lower case
    QByteArray body;
};

// The value of a header parameter ("charset=utf-8", quoted or not).
QByteArray MoridokouMimeParam(const QByteArray& header, const char* name)
{
    // The name must open the header or follow a semicolon, so "charset" is not found inside a
    // longer name such as "x-charset". A quoted value may itself hold semicolons: boundary="a;b"
    // gives a;b through group 2, while an unquoted value comes from group 1.
    const QRegularExpression re(
        QStringLiteral("(?:^|;)\\s*%1\\s*=\\s*(\"([^\"]*)\"|[^;\\s]*)").arg(QString::fromLatin1(name)),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = re.match(QString::fromLatin1(header));
    if (!m.hasMatch())
        return {};
    return (m.capturedLength(2) > 0 ? m.captured(2) : m.captured(1)).toLatin1();
}

// Headers and body of one entity; header lines folded onto the next are
// joined.
MoridokouMimePart MoridokouParseEntity(const QByteArray& entity)
{
    MoridokouMimePart part;
    // The body starts after the first blank line, whether the file ends lines with CRLF or LF; the
    // earlier of the two wins. With no blank line at all, the whole entity is taken as headers and
    // the body stays empty.
    qsizetype split = entity.indexOf("\r\n\r\n");
    qsizetype skip = 4;
    const qsizetype lf = entity.indexOf("\n\n");
    if (split < 0 || (lf >= 0 && lf < split)) {
        split = lf;
        skip = 2;
    }
    const QByteArray head = split < 0 ? entity : entity.left(split);
    part.body = split < 0 ? QByteArray() : entity.mid(split + skip);
    QList<QByteArray> lines;
    for (QByteArray line : head.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        // A line that starts with a space or tab continues the header before it. Writers often put
        // boundary= on such a line, and it would be lost if the lines were not joined.
        if (!lines.isEmpty() && !line.isEmpty() && (line[0] == ' ' || line[0] == '\t'))
            lines.back() += ' ' + line.trimmed();
        else
            lines.push_back(line);
    }
    for (const QByteArray& line : lines) {
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "content-type") {
            part.type = value.split(';').front().trimmed().toLower();
            part.charset = MoridokouMimeParam(value, "charset");
            // The type is lowered for comparison, but the boundary keeps its case because it is
            // matched byte for byte against the body.
            part.boundary = MoridokouMimeParam(value, "boundary");
        } else if (name == "content-transfer-encoding") {
            part.encoding = value.toLower();
        }
    }
    return part;
}

// Gives bytes, not text: "=E3=81=82" becomes three bytes that form one UTF-8 character, so the
// charset can only be applied to the finished result.
QByteArray MoridokouQuotedPrintable(const QByteArray& in)
{
    QByteArray out;
    out.reserve(in.size());
    for (qsizetype i = 0; i < in.size(); ++i) {
        if (in[i] != '=') {
            out += in[i];
            continue;
        }
        // A soft line break joins the lines.
        if (i + 1 < in.size() && in[i + 1] == '\n') {
            ++i;
            continue;
        }
        if (i + 2 < in.size() && in[i + 1] == '\r' && in[i + 2] == '\n') {
            i += 2;
            continue;
        }
        bool ok = false;
        // Two characters must follow the "=". If they are missing or are not hexadecimal, the "="
        // is kept as it is and the characters after it are copied by the next rounds.
        const int byte = i + 2 < in.size() ? in.mid(i + 1, 2).toInt(&ok, 16) : 0;
        if (!ok) {
            out += '=';
            continue;
        }
        out += char(byte);
        i += 2;
    }
    return out;
}

QString MoridokouDecodeText(const MoridokouMimePart& part)
{
    QByteArray bytes = part.body;
    if (part.encoding == "quoted-printable")
        bytes = MoridokouQuotedPrintable(bytes);
    else if (part.encoding == "base64")
        bytes = QByteArray::fromBase64(bytes);
    // A missing charset is read as UTF-8, and so is a name Qt has no decoder for, so the page is
    // shown in some form rather than refused.
    const QByteArray charset = part.charset.isEmpty() ? QByteArrayLiteral("UTF-8") : part.charset;
    QStringDecoder decoder(charset.constData());
    if (!decoder.isValid())
        decoder = QStringDecoder(QStringDecoder::Utf8);
    return decoder.decode(bytes);
}

QString MoridokouHtmlOf(const MoridokouMimePart& part, int depth)
{
    if (part.type == "text/html")
        return MoridokouDecodeText(part);
    // The depth limit ends the recursion on deeply nested input. The document itself is depth 0; a
    // multipart at depth 5 is no longer opened, though an HTML part there is still returned by the
    // test above.
    if (!part.type.startsWith("multipart/") || part.boundary.isEmpty() || depth > 4)
        return {};
    const QByteArray delimiter = "--" + part.boundary;
    const QList<QByteArray> pieces = part.body.split('\n');
    QByteArray current;
    bool inPart = false;
    for (QByteArray line : pieces) {
        QByteArray bare = line;
        if (bare.endsWith('\r'))
            bare.chop(1);
        if (bare.startsWith(delimiter)) {
            // A part is examined when the next delimiter line ends it. Lines before the first
            // delimiter are dropped, and a part without HTML, such as text/plain, lets the search
            // go on to its sibling.
            if (inPart) {
                const QString html = MoridokouHtmlOf(MoridokouParseEntity(current), depth + 1);
                if (!html.isEmpty())
                    return html;
            }
            // The delimiter followed by "--" closes the multipart, so no later part is looked for.
            if (bare.mid(delimiter.size()).startsWith("--"))
                return {};
            current.clear();
            inPart = true;
            continue;
        }
        if (inPart)
            current += line + '\n';
    }
    return {};
}

} // namespace

QString CMoridokouReferencePage::HtmlOfMime(const QByteArray& mime)
{
    return MoridokouHtmlOf(MoridokouParseEntity(mime), 0);
}

QString CMoridokouReferencePage::WithoutScripts(const QString& html)
{
    // The shortest match is taken across line ends, so text between two scripts survives. A script
    // that is never closed is removed up to the end of the page.
    static const QRegularExpression script(QStringLiteral("<script\\b.*?(</script\\s*>|$)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    QString out = html;
    out.remove(script);
    return out;
}

bool CMoridokouReferencePage::Read(const QString& path, QString* html, QString* error)
{
    QFile f(path);
    // The size is tested before readAll, so an oversized file is refused without being read into
    // memory.
    if (!f.open(QIODevice::ReadOnly) || f.size() > kMoridokouPageLimit) {
        if (error)
            *error = QStringLiteral("参照ページを読み込めません: ") + path;
        return false;
    }
    const QByteArray bytes = f.readAll();
    QString text;
    if (path.endsWith(QStringLiteral(".mht"), Qt::CaseInsensitive)) {
        text = HtmlOfMime(bytes);
    } else {
        // Uses the charset the page itself declares, with UTF-8 when Qt cannot decode that one.
        QStringDecoder decoder = QStringDecoder::decoderForHtml(bytes);
        text = decoder.isValid() ? decoder.decode(bytes) : QString::fromUtf8(bytes);
    }
    if (text.isEmpty()) {
        if (error)
            *error = QStringLiteral("参照ページに表示する内容がありません: ") + path;
        return false;
    }
    if (html)
        *html = WithoutScripts(text);
    return true;
}

QString CMoridokouReferencePage::LocalFileIn(const QString& folder, const QUrl& url)
{
    if (!url.isLocalFile() && !url.scheme().isEmpty())
        return {};
    const QString path = url.isLocalFile() ? url.toLocalFile() : QDir(folder).filePath(url.path());
    // Canonical paths are empty for files that do not exist, so a missing file is refused too. The
    // added slash keeps a sibling out: with the root /a/Prn, the file /a/PrnFiles/x.htm does not
    // match.
    const QString root = QFileInfo(folder).canonicalFilePath();
    const QString file = QFileInfo(path).canonicalFilePath();
    if (root.isEmpty() || file.isEmpty() || !file.startsWith(root + QLatin1Char('/')))
        return {};
    return file;
}
