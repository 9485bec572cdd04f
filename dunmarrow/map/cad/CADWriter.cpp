/*
 * Passes the calls of a save to one of two sets of library functions, chosen by m_nMode.
 * SetModeFromPath must come before Open, and the mode must stay unchanged until Close, or calls
 * would go to the other set. The library results pass through Check, which keeps the first failure
 * until Reset.
 */
#include "map/cad/CADWriter.h"

#include "sxf/SxfLib.h"
#include "sxf/SxfTables.h"

#include <QFile>
#include <QFileInfo>

#include <cstring>

void CCADWriter::Reset()
{
    m_nMode = 0;
    m_FontNames.RemoveAll();
    m_Origin = CDPoint(0, 0);
    m_bFailed = false;
    m_strError.Empty();
}

int CCADWriter::SetModeFromPath(const CString& path)
{
    QString full = path.ToQString();
    // With slashes only, the folder is cut off on any platform. The dot is then sought in the name
    // alone: "a.sfc\plan" has no extension and gives 2, "plan.v2.sfc" gives 1.
    full.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString name = QFileInfo(full).fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString ext = dot >= 0 ? name.mid(dot) : QString();
    m_nMode = ext == QLatin1String(".SFC") || ext == QLatin1String(".sfc") ? 1 : 2;
    return m_nMode;
}

void CCADWriter::SetText(char (&field)[SXF_TEXT_BYTES], const CString& text) { SxfSetText(field, text.ToQString()); }

int CCADWriter::Check(int result)
{
    // A later failure does not replace the first message. The result goes back unchanged, so a
    // caller can still test it for a negative value.
    if (result < 0 && !m_bFailed) {
        m_bFailed = true;
        m_strError = CString(SxfLastError());
    }
    return result;
}

int CCADWriter::Open(const CString& path, int access, double tol1, double tol2, double tol3, int level, int mode,
    const CString& author, const CString& organisation, const CString& system, const CString& authorisation)
{
    // The encoded name needs its own variable, because constData points into it during the library
    // call.
    const QByteArray local = QFile::encodeName(path.ToQString());
    char texts[4][SXF_TEXT_BYTES];
    SetText(texts[0], author);
    SetText(texts[1], organisation);
    SetText(texts[2], system);
    SetText(texts[3], authorisation);
    // The choice depends on m_nMode; the mode argument is merely passed on.
    if (m_nMode == 1)
        return Check(SXFopen_part21(
            local.constData(), access, tol1, tol2, tol3, level, mode, texts[0], texts[1], texts[2], texts[3]));
    return Check(SXFopen_AP202(
        local.constData(), access, tol1, tol2, tol3, level, mode, texts[0], texts[1], texts[2], texts[3]));
}

int CCADWriter::Close() { return Check(m_nMode == 1 ? SXFclose_part21() : SXFclose_AP202()); }

int CCADWriter::WriteTable(int kind, const void* record)
{
    return Check(m_nMode == 1 ? SXFwrite_table(kind, record) : SXFwrite_table_AP202(kind, record));
}

int CCADWriter::WriteAssemblyName(int kind, const void* record)
{
    return Check(m_nMode == 1 ? SXFwrite_assembly_name(kind, record) : SXFwrite_assembly_name_AP202(kind, record));
}

int CCADWriter::WriteNextFeature(const char* name, const void* record)
{
    return Check(m_nMode == 1 ? SXFwrite_next_feature(name, record) : SXFwrite_next_feature_AP202(name, record));
}

int CCADWriter::GetFontNo(const CString& name) const
{
    for (int i = 0; i < m_FontNames.GetSize(); ++i)
        if (m_FontNames.GetAt(i) == name)
            return i + 1;
    return 1;
}

int CCADWriter::GetUserColorNo(COLORREF colour) const
{
    // Numbers 1 to 16 belong to the predefined colours. With at most 240 collected entries, the
    // last one at index 239 becomes 256.
    for (int i = 0; i < m_UserColors.GetSize(); ++i)
        if (m_UserColors.GetAt(i) == colour)
            return 17 + i;
    return -1;
}
