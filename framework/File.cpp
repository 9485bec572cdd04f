/*
 * Reads and writes binary files through one of two Qt devices. Open picks a QSaveFile when the
 * target is to be written from scratch and a plain QFile otherwise, so at most one of the two
 * pointers is set. Reading, writing, seeking and the length and position queries go through Device
 * and need not know which it is. Close commits a QSaveFile, whereas Abort, also run by the
 * destructor and at the start of Open, throws its data away.
 */
#include "framework/File.h"

#include "framework/Path.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

CFile::CFile() = default;

CFile::~CFile() { Abort(); }

bool CFile::Open(const CString& path, UINT flags, CFileException* error)
{
    Abort();
    m_path = path;
    const QString native = fw::NativePath(path);
    // The low two bits hold the access mode; the share and type bits are not looked at here. For
    // example, modeCreate | modeWrite is 0x1001, which gives access 1 and truncate true, and so
    // the QSaveFile route.
    const UINT access = flags & 0x3;
    const bool create = (flags & modeCreate) != 0;
    const bool truncate = create && !(flags & modeNoTruncate);
    auto fail = [&](CFileException::Cause cause) {
        if (error) {
            error->m_cause = cause;
            error->m_strFileName = path;
        }
        m_file.reset();
        m_save.reset();
        return false;
    };
    if (access == modeWrite && truncate) {
        m_save = std::make_unique<QSaveFile>(native);
        if (!m_save->open(QIODevice::WriteOnly))
            return fail(
                QFileInfo(native).absoluteDir().exists() ? CFileException::accessDenied : CFileException::badPath);
        return true;
    }
    m_file = std::make_unique<QFile>(native);
    QIODevice::OpenMode mode;
    if (access == modeRead)
        mode = QIODevice::ReadOnly;
    else if (access == modeWrite)
        mode = QIODevice::WriteOnly;
    else
        mode = QIODevice::ReadWrite;
    if (truncate)
        mode |= QIODevice::Truncate;
    // Checked before opening because QFile creates a missing file when opened for writing, which
    // would hide that modeCreate was not given.
    if (!create && !QFile::exists(native))
        return fail(CFileException::fileNotFound);
    if (!m_file->open(mode))
        return fail(CFileException::accessDenied);
    return true;
}

void CFile::Close()
{
    if (m_save) {
        // Moving the pointer out first leaves the object closed even when commit fails and the
        // exception is thrown.
        std::unique_ptr<QSaveFile> save = std::move(m_save);
        if (!save->commit())
            throw CFileException(CFileException::hardIO, m_path);
    }
    if (m_file) {
        m_file->close();
        m_file.reset();
    }
}

void CFile::Abort()
{
    if (m_save) {
        m_save->cancelWriting();
        m_save.reset();
    }
    if (m_file) {
        m_file->close();
        m_file.reset();
    }
}

bool CFile::IsOpen() const { return m_file || m_save; }

QIODevice* CFile::Device() const
{
    if (m_save)
        return m_save.get();
    return m_file.get();
}

UINT CFile::Read(void* buffer, UINT count)
{
    QIODevice* d = Device();
    if (!d)
        throw CFileException(CFileException::genericException, m_path);
    qint64 n = d->read(static_cast<char*>(buffer), count);
    if (n < 0)
        throw CFileException(CFileException::hardIO, m_path);
    // Fewer bytes than asked for, or 0 at the end of the file, is a normal result; only a device
    // error throws.
    return UINT(n);
}

void CFile::Write(const void* buffer, UINT count)
{
    QIODevice* d = Device();
    if (!d)
        throw CFileException(CFileException::genericException, m_path);
    if (d->write(static_cast<const char*>(buffer), count) != qint64(count))
        throw CFileException(CFileException::diskFull, m_path);
}

ULONGLONG CFile::GetLength() const
{
    QIODevice* d = Device();
    return d ? ULONGLONG(d->size()) : 0;
}

ULONGLONG CFile::GetPosition() const
{
    QIODevice* d = Device();
    return d ? ULONGLONG(d->pos()) : 0;
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from)
{
    QIODevice* d = Device();
    if (!d)
        throw CFileException(CFileException::badSeek, m_path);
    // A value other than begin and current counts from the end: with a size of 100, an offset of
    // -10 gives 90. A target before the start of the file throws badSeek.
    qint64 base = from == begin ? 0 : (from == current ? d->pos() : d->size());
    if (base + offset < 0 || !d->seek(base + offset))
        throw CFileException(CFileException::badSeek, m_path);
    return ULONGLONG(d->pos());
}

CString CFile::GetFileName() const { return fw::FileNameOf(m_path); }

void CFile::Remove(const CString& path)
{
    if (!QFile::remove(fw::NativePath(path)))
        throw CFileException(CFileException::fileNotFound, path);
}

void CFile::Rename(const CString& from, const CString& to)
{
    if (!QFile::rename(fw::NativePath(from), fw::NativePath(to)))
        throw CFileException(CFileException::accessDenied, from);
}
