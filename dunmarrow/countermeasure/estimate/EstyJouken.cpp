/*
 * Keeps one set of estimate conditions and moves it to and from a file of its own. Store and Load
 * handle the comment and then the sheet-pile record; the file functions put a header text and a
 * version number in front of that same record. Copy and IsSame cover exactly the members that the
 * record holds, so a set read back compares equal to the one saved, while Init resets the other
 * conditions as well.
 */
#include "countermeasure/estimate/EstyJouken.h"

#include "framework/Archive.h"
#include "framework/File.h"
#include "framework/MessageBox.h"
#include "model/AppTitle.h"

namespace {

const char16_t* const kFileHeader = u"VELKO_SOFTWARE_LIQUID_ESTYDATA";
constexpr int kFileVersion = 101;

void Warn(const CString& text) { MessageBoxText(text, GetAppTitleStr(), MB_ICONWARNING); }

} // namespace

CEstyJouken::CEstyJouken() { Init(); }

void CEstyJouken::Init()
{
    m_strComment.Empty();
    m_scp.Init();
    m_gd.Init();
    m_mix.Init();
    m_arw.Init();
}

void CEstyJouken::Store(CArchive& ar, int version) const
{
    ar << m_strComment;
    m_arw.Store(ar, version);
}

void CEstyJouken::Load(CArchive& ar, int version)
{
    // Both parts are read into locals first, because either read can throw and the members must
    // then still belong together.
    CString comment;
    CEstyJoukenARW arw;
    ar >> comment;
    arw.Load(ar, version);
    m_strComment = comment;
    m_arw.Copy(&arw);
}

void CEstyJouken::Copy(const CEstyJouken* other)
{
    m_strComment = other->m_strComment;
    m_arw.Copy(&other->m_arw);
}

bool CEstyJouken::IsSame(const CEstyJouken* other) const
{
    return m_strComment == other->m_strComment && m_arw.IsSame(&other->m_arw);
}

bool CEstyJouken::SaveJoukenFile(const CString& path) const
{
    CFile file;
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite)) {
        Warn(u"ファイルを保存できませんでした。");
        return false;
    }
    try {
        CArchive ar(&file, CArchive::store);
        // LoadJoukenFile reads in this same order. The int32_t cast fixes the width of the version
        // in the file.
        ar << CString(kFileHeader) << int32_t(kFileVersion);
        Store(ar, kFileVersion);
        // The new file takes the old one's place only here.
        file.Close();
    } catch (const CException&) {
        // Drops the unfinished output, so that it does not replace an older file at this path.
        file.Abort();
        Warn(u"ファイルを保存できませんでした。");
        return false;
    }
    return true;
}

bool CEstyJouken::LoadJoukenFile(const CString& path)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead)) {
        Warn(u"ファイルを読み込めませんでした。");
        return false;
    }
    CArchive ar(&file, CArchive::load);
    CString header;
    try {
        ar >> header;
    } catch (const CArchiveException&) {
        header.Empty(); // not even a string where the header belongs: a foreign file
    }
    // A header that could not be read was emptied above and fails here too, so it gets the message
    // for foreign data; later read failures get the general one.
    if (header != kFileHeader) {
        Warn(u"この単価データはこのアプリケーションのものではありません。");
        return false;
    }
    // The body is read into a separate set and taken only when complete.
    CEstyJouken read;
    try {
        int32_t version = 0; // any version is read with the one layout
        ar >> version;
        read.Load(ar, version);
    } catch (const CArchiveException&) {
        Warn(u"ファイルを読み込めませんでした。");
        return false;
    }
    Copy(&read);
    return true;
}
