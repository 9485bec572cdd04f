/*
 * Frames the records kept in files: layout numbers, element counts, bounded strings and the file
 * head. Loading functions throw CArchiveException on values they refuse, and the two record file
 * functions turn exceptions into false. Record code therefore needs no error returns of its own.
 */
#include "outside/arninput/Record.h"

#include "framework/File.h"
#include "outside/arninput/DocVer.h"

#include <algorithm>

namespace arn {

void StoreLayout(CArchive& ar, int layout) { ar << int32_t(layout); }

// Entry k of the list is the first document version that has layout k + 1, so the list must
// ascend. With {1, 300, 450} and version 400 the loop passes two entries and stops at 450, giving
// layout 2.
int LayoutForDocVer(std::initializer_list<int> since)
{
    const int version = TarvGetDocVer();
    int layout = 0;
    for (const int first : since) {
        if (first > version)
            break;
        ++layout;
    }
    return std::max(layout, 1);
}

int StoreLayoutFor(CArchive& ar, std::initializer_list<int> since)
{
    const int layout = LayoutForDocVer(since);
    StoreLayout(ar, layout);
    return layout;
}

int LoadLayout(CArchive& ar, int newest)
{
    int32_t layout = 0;
    ar >> layout;
    if (layout < 1 || layout > newest)
        throw CArchiveException(CArchiveException::badSchema);
    return layout;
}

int LoadCount(CArchive& ar, int bytesPerElement)
{
    int32_t n = 0;
    ar >> n;
    // A negative result skips the size test below, so then only a negative count is refused.
    const long long left = ar.BytesLeft();
    if (n < 0)
        throw CArchiveException(CArchiveException::badIndex);
    // More elements than the file still holds: it ends before them.
    if (left >= 0 && (long long)n * std::max(bytesPerElement, 1) > left)
        throw CArchiveException(CArchiveException::endOfFile);
    return n;
}

void SerializeInts(CArchive& ar, std::vector<int>& v)
{
    if (ar.IsStoring()) {
        ar << int32_t(v.size());
        for (int x : v)
            ar << int32_t(x);
    } else {
        const int n = LoadCount(ar, 4);
        // Filled apart from v, which keeps its old content if a read throws.
        std::vector<int> r(size_t(n), 0);
        for (int& x : r) {
            int32_t t = 0;
            ar >> t;
            x = t;
        }
        v = std::move(r);
    }
}

void SerializeDoubles(CArchive& ar, std::vector<double>& v)
{
    if (ar.IsStoring()) {
        ar << int32_t(v.size());
        for (double x : v)
            ar << x;
    } else {
        const int n = LoadCount(ar, 8);
        std::vector<double> r(size_t(n), 0.0);
        for (double& x : r)
            ar >> x;
        v = std::move(r);
    }
}

void LoadBoundedString(CArchive& ar, CString& s, int limit)
{
    CString t;
    ar >> t;
    // The length is tested after reading, and s is assigned only once it passes.
    if (t.GetLength() > limit)
        throw CArchiveException(CArchiveException::badIndex);
    s = t;
}

int LoadSiteHead(CArchive& ar)
{
    int32_t v = 0;
    ar >> v;
    // The version is in force before the mark and range are checked, so a caller must set it back
    // even when this throws.
    TarvSetDocVer(v);
    CString mark;
    LoadBoundedString(ar, mark, 64);
    if (mark != CString(kSiteFileMark) || v > kCurrentDocVer || v < 1)
        throw CArchiveException(CArchiveException::badSchema);
    return v;
}

bool WriteRecordFile(const CString& path, const char* magic, const std::function<void(CArchive&)>& store)
{
    if (path.IsEmpty())
        return false;
    try {
        CFile file;
        if (!file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary))
            return false;
        {
            // The inner block destroys the archive before the file is closed, so that buffered
            // data can still be written.
            CArchive ar(&file, CArchive::store);
            ar.SetStoreUnicode(false);
            ar << CString(magic) << int32_t(kCurrentDocVer);
            store(ar);
        }
        file.Close();
        return true;
    } catch (const CException&) {
        return false;
    }
}

bool ReadRecordFile(const CString& path, const char* magic, const std::function<void(CArchive&, int)>& load)
{
    CFile file;
    if (path.IsEmpty() || !file.Open(path, CFile::modeRead | CFile::typeBinary))
        return false;
    try {
        CArchive ar(&file, CArchive::load);
        CString m;
        LoadBoundedString(ar, m, 64);
        int32_t version = 0;
        ar >> version;
        // Magic and version are checked before load runs, so a foreign file never reaches the
        // record code.
        if (m != CString(magic) || version < 1 || version > kCurrentDocVer)
            return false;
        load(ar, version);
        // Leftover bytes mean the record did not match the file. The callback has already run by
        // then, so it should fill a temporary.
        return ar.BytesLeft() <= 0;
    } catch (const CException&) {
        return false;
    }
}

} // namespace arn
