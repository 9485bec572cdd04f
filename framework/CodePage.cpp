/*
 * Text passes between UTF-16 and code page 932 one character at a time through two shared iconv
 * descriptors, one per direction, each opened on first use and locked for the whole conversion.
 * Going character by character confines a failure to one replacement mark. When a descriptor could
 * not be opened, its direction falls back to Latin-1.
 */
#include "framework/CodePage.h"

#include <cerrno>
#include <iconv.h>
#include <mutex>

namespace fw {
namespace {

// iconv descriptors are not reentrant: one per direction, guarded.
struct Converter
{
    iconv_t cd;
    std::mutex lock;
    Converter(const char* to, const char* from)
        : cd(iconv_open(to, from))
    {
    }
    ~Converter()
    {
        // iconv_open reports failure as -1, not as null, and that value must not be closed.
        if (cd != reinterpret_cast<iconv_t>(-1))
            iconv_close(cd);
    }
};

Converter& Encoder()
{
    static Converter c("CP932", "UTF-16LE");
    return c;
}
Converter& Decoder()
{
    static Converter c("UTF-16LE", "CP932");
    return c;
}

} // namespace

QByteArray ToCP932(const QString& text)
{
    QByteArray out;
    if (text.isEmpty())
        return out;
    Converter& conv = Encoder();
    std::lock_guard<std::mutex> guard(conv.lock);
    if (conv.cd == reinterpret_cast<iconv_t>(-1))
        return text.toLatin1();
    // Null buffers put the shared descriptor back in its initial state, so nothing carries over
    // from an earlier call.
    iconv(conv.cd, nullptr, nullptr, nullptr, nullptr);
    const char16_t* units = reinterpret_cast<const char16_t*>(text.utf16());
    const qsizetype n = text.size();
    out.reserve(n * 2);
    char buf[8];
    for (qsizetype i = 0; i < n; ++i) {
        // One character (a surrogate pair is one character) at a time, so an
        // unconvertible one is replaced and the rest still converts.
        qsizetype len = 1;
        if (QChar::isHighSurrogate(units[i]) && i + 1 < n && QChar::isLowSurrogate(units[i + 1]))
            len = 2;
        char16_t in[2] = {units[i], len == 2 ? units[i + 1] : u'\0'};
        char* inp = reinterpret_cast<char*>(in);
        size_t inLeft = size_t(len) * 2;
        char* outp = buf;
        size_t outLeft = sizeof buf;
        size_t r = iconv(conv.cd, &inp, &inLeft, &outp, &outLeft);
        if (r == size_t(-1)) {
            iconv(conv.cd, nullptr, nullptr, nullptr, nullptr);
            out.append('?');
        } else {
            out.append(buf, qsizetype(sizeof buf - outLeft));
        }
        // The loop's own increment supplies the last step, so a pair moves i by two in total.
        i += len - 1;
    }
    return out;
}

QString FromCP932(const QByteArray& bytes)
{
    QString out;
    if (bytes.isEmpty())
        return out;
    Converter& conv = Decoder();
    std::lock_guard<std::mutex> guard(conv.lock);
    if (conv.cd == reinterpret_cast<iconv_t>(-1))
        return QString::fromLatin1(bytes);
    iconv(conv.cd, nullptr, nullptr, nullptr, nullptr);
    const qsizetype n = bytes.size();
    out.reserve(n);
    qsizetype i = 0;
    while (i < n) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        // Bytes 0xA1 to 0xDF, between the two lead ranges, are single-byte half-width katakana. A
        // lead byte at the very end is passed alone; iconv reports it as incomplete and it becomes
        // U+FFFD.
        const bool lead = (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
        qsizetype len = (lead && i + 1 < n) ? 2 : 1;
        char* inp = const_cast<char*>(bytes.constData() + i);
        size_t inLeft = size_t(len);
        char16_t buf[4];
        char* outp = reinterpret_cast<char*>(buf);
        size_t outLeft = sizeof buf;
        size_t r = iconv(conv.cd, &inp, &inLeft, &outp, &outLeft);
        if (r == size_t(-1)) {
            iconv(conv.cd, nullptr, nullptr, nullptr, nullptr);
            out.append(QChar(0xFFFD));
        } else {
            out.append(QString::fromUtf16(buf, qsizetype((sizeof buf - outLeft) / 2)));
        }
        i += len;
    }
    return out;
}

// Counted after replacement, so a character the code page cannot hold counts as one byte, its '?'.
int CP932Length(const QString& text) { return int(ToCP932(text).size()); }

} // namespace fw
