/*
 * Turns a .docx between its zip bytes or an unpacked folder and a map from part name to bytes, and
 * expands include markers in the document text. ReadFile hands a file's bytes to Read, which
 * unpacks them into the map. PackDocxFolder goes the other way: ReadFolder fills the map,
 * ExpandDocxIncludes rewrites word/document.xml in place, Write zips the map in memory and the
 * result is saved. A failure sets its message where it is found and travels back as false or empty
 * bytes.
 */
#include "outside/word/DocxPackage.h"

#include "framework/Path.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <memory>
#include <vector>
#include <zip.h>

namespace {

// Returns false in every case, so that a failing caller can set the message and leave in one
// statement; a null error drops the message.
bool DocxFail(CString* error, const CString& text)
{
    if (error)
        *error = text;
    return false;
}

struct ZipCloser
{
    void operator()(zip_t* z) const { zip_discard(z); }
};

} // namespace

// The map is emptied first and filled entry by entry, so after a false return it may hold some of
// the parts and is not to be used.
bool CDocxPackage::Read(const QByteArray& bytes, CString* error, qint64 maxBytes)
{
    // A template is small; the bound keeps a damaged or hostile package
    // from making us allocate without end.
    const zip_uint64_t limit = zip_uint64_t(std::max<qint64>(maxBytes, 0));
    parts.clear();
    zip_error_t ze;
    zip_error_init(&ze);
    // The source neither copies nor owns the bytes (the 0), so they must outlive the archive.
    zip_source_t* src = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &ze);
    if (!src) {
        zip_error_fini(&ze);
        return DocxFail(error, CString(u"パッケージを読めません"));
    }
    std::unique_ptr<zip_t, ZipCloser> zip(zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &ze));
    if (!zip) {
        // An opened archive owns the source; after a failed open it is still ours to free.
        zip_source_free(src);
        const CString why = CString::FromUtf8(zip_error_strerror(&ze));
        zip_error_fini(&ze);
        return DocxFail(error, CString(u"ZIP形式のパッケージではありません: ") + why);
    }
    zip_error_fini(&ze);
    const zip_int64_t n = zip_get_num_entries(zip.get(), 0);
    zip_uint64_t total = 0;
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        if (zip_stat_index(zip.get(), zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)
            || !(st.valid & ZIP_STAT_NAME))
            return DocxFail(error, CString(u"パッケージの項目が壊れています"));
        const std::string name = st.name;
        if (!name.empty() && name.back() == '/')
            continue; // folder entry
        // Testing the size alone first keeps the sum from wrapping, as both terms are then at most
        // limit. With a limit of 100, parts of 60 and 50 fail at the second, since 110 > 100. The
        // test has to come before the allocation below.
        if (st.size > limit || (total += st.size) > limit)
            return DocxFail(error, CString(u"パッケージが大きすぎます"));
        zip_file_t* f = zip_fopen_index(zip.get(), zip_uint64_t(i), 0);
        if (!f)
            return DocxFail(error, CString(u"パーツを開けません: ") + CString::FromUtf8(name));
        QByteArray data(qsizetype(st.size), Qt::Uninitialized);
        const zip_int64_t got = zip_fread(f, data.data(), st.size);
        zip_fclose(f);
        if (got < 0 || zip_uint64_t(got) != st.size)
            return DocxFail(error, CString(u"パーツを読めません: ") + CString::FromUtf8(name));
        parts[name] = std::move(data);
    }
    return true;
}

bool CDocxPackage::ReadFile(const CString& path, CString* error, qint64 maxBytes)
{
    QFile f(fw::NativePath(path));
    if (!f.open(QIODevice::ReadOnly))
        return DocxFail(error, CString(u"開けません: ") + path);
    if (f.size() > maxBytes)
        return DocxFail(error, CString(u"パッケージが大きすぎます"));
    return Read(f.readAll(), error, maxBytes);
}

QByteArray CDocxPackage::Write(CString* error) const
{
    zip_error_t ze;
    zip_error_init(&ze);
    zip_source_t* out = zip_source_buffer_create(nullptr, 0, 0, &ze);
    zip_error_fini(&ze);
    if (!out) {
        DocxFail(error, CString(u"パッケージを作成できません"));
        return {};
    }
    // The archive takes over one reference when it opens and drops it on closing. The second keeps
    // the buffer readable afterwards, and is why a failed open frees twice.
    zip_source_keep(out);
    zip_error_init(&ze);
    zip_t* zip = zip_open_from_source(out, ZIP_TRUNCATE, &ze);
    zip_error_fini(&ze);
    if (!zip) {
        zip_source_free(out);
        zip_source_free(out);
        DocxFail(error, CString(u"パッケージを作成できません"));
        return {};
    }
    // The data is not copied: libzip reads it when the archive is closed, so the parts must stay
    // unchanged until then. Once added, the source belongs to the archive; before that a failure
    // must free it here.
    auto add = [&](const std::string& name, const QByteArray& data) {
        zip_source_t* s = zip_source_buffer(zip, data.constData(), zip_uint64_t(data.size()), 0);
        if (!s)
            return false;
        const zip_int64_t index = zip_file_add(zip, name.c_str(), s, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (index < 0) {
            zip_source_free(s);
            return false;
        }
        // Fixed times keep the package the same bytes from build to build.
        zip_file_set_dostime(zip, zip_uint64_t(index), 0, 0x21, 0);
        return true;
    };
    bool ok = true;
    const auto types = parts.find("[Content_Types].xml");
    if (types != parts.end())
        ok = add(types->first, types->second);
    for (const auto& [name, data] : parts) {
        if (ok && name != "[Content_Types].xml")
            ok = add(name, data);
    }
    // A failed close leaves the archive open, so it is discarded just as after a failed part; a
    // successful close has already freed it.
    if (!ok || zip_close(zip) != 0) {
        zip_discard(zip);
        zip_source_free(out);
        DocxFail(error, CString(u"パッケージを書き込めません"));
        return {};
    }
    QByteArray bytes;
    if (zip_source_open(out) == 0) {
        zip_source_seek(out, 0, SEEK_END);
        const zip_int64_t size = zip_source_tell(out);
        zip_source_seek(out, 0, SEEK_SET);
        if (size > 0) {
            bytes.resize(qsizetype(size));
            if (zip_source_read(out, bytes.data(), zip_uint64_t(size)) != size)
                bytes.clear();
        }
        zip_source_close(out);
    }
    zip_source_free(out);
    if (bytes.isEmpty())
        DocxFail(error, CString(u"パッケージを書き込めません"));
    return bytes;
}

bool CDocxPackage::ReadFolder(const CString& folder, CString* error)
{
    parts.clear();
    const QDir root(fw::NativePath(folder));
    if (!root.exists())
        return DocxFail(error, CString(u"フォルダーがありません: ") + folder);
    // Hidden files are needed: _rels/.rels starts with a dot, which hides it on Unix-like systems.
    QDirIterator it(root.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return DocxFail(error, CString(u"読めません: ") + CString(path));
        parts[root.relativeFilePath(path).toStdString()] = f.readAll();
    }
    if (parts.empty())
        return DocxFail(error, CString(u"フォルダーが空です: ") + folder);
    return true;
}

namespace {

// Works from front to back and expands each fragment fully before it replaces the marker's
// paragraph. The chain holds the names being expanded at this moment, so a fragment may appear
// twice side by side but not inside itself.
bool ExpandDocxIncludesAt(QByteArray& text, const QDir& dir, std::vector<QString>& chain, CString* error)
{
    static const QByteArray kOpen("{{#include ");
    qsizetype from = 0;
    while (true) {
        const qsizetype at = text.indexOf(kOpen, from);
        if (at < 0)
            return true;
        const qsizetype close = text.indexOf("}}", at);
        // The paragraph around the marker: from its <w:p> or <w:p ...> to </w:p>.
        qsizetype start = -1;
        for (qsizetype s = text.lastIndexOf("<w:p", at); s >= 0; s = text.lastIndexOf("<w:p", s - 1)) {
            const char next = s + 4 < text.size() ? text[s + 4] : '\0';
            // Tags such as w:pPr and w:pStyle start with the same letters, so the character after
            // them decides.
            if (next == '>' || next == ' ') {
                start = s;
                break;
            }
        }
        const qsizetype end = text.indexOf("</w:p>", at);
        if (close < 0 || start < 0 || end < 0)
            return DocxFail(error, CString(u"取り込みの段落が読めません"));
        const QString name = QString::fromUtf8(text.mid(at + kOpen.size(), close - at - kOpen.size())).trimmed();
        // The name is a bare file name: without separators or a leading dot it stays directly in
        // the fragments folder.
        if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\') || name.startsWith(u'.'))
            return DocxFail(error, CString(u"取り込む部品の名前が不正です: ") + CString(name));
        if (std::find(chain.begin(), chain.end(), name) != chain.end())
            return DocxFail(error, CString(u"部品が自分を取り込んでいます: ") + CString(name));
        QFile f(dir.filePath(name + QStringLiteral(".xml")));
        if (!f.open(QIODevice::ReadOnly))
            return DocxFail(error, CString(u"取り込む部品がありません: ") + CString(name));
        QByteArray fragment = f.readAll();
        chain.push_back(name);
        const bool ok = ExpandDocxIncludesAt(fragment, dir, chain, error);
        chain.pop_back();
        if (!ok)
            return false;
        // The 6 is the length of the closing paragraph tag. With start 100 and end 160, 66 bytes
        // go, and the search resumes at 100 plus the fragment's length, past text that is already
        // expanded.
        text.replace(start, end + 6 - start, fragment);
        from = start + fragment.size();
    }
}

} // namespace

bool ExpandDocxIncludes(QByteArray& document, const CString& fragments, CString* error)
{
    // Checked first, so that a document without includes needs no fragments folder.
    if (!document.contains("{{#include "))
        return true;
    if (fragments.IsEmpty())
        return DocxFail(error, CString(u"部品のフォルダーが指定されていません"));
    std::vector<QString> chain;
    return ExpandDocxIncludesAt(document, QDir(fw::NativePath(fragments)), chain, error);
}

bool PackDocxFolder(const CString& folder, const CString& docxPath, CString* error, const CString& fragments)
{
    CDocxPackage package;
    if (!package.ReadFolder(folder, error))
        return false;
    if (auto doc = package.parts.find("word/document.xml");
        doc != package.parts.end() && !ExpandDocxIncludes(doc->second, fragments, error))
        return false;
    const QByteArray bytes = package.Write(error);
    if (bytes.isEmpty())
        return false;
    const QString path = fw::NativePath(docxPath);
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The data goes to a temporary file that commit renames, so an earlier file at the path
    // survives a failed write. A folder that mkpath could not make shows up here as a failed open.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        return DocxFail(error, CString(u"書き込めません: ") + docxPath);
    return true;
}
