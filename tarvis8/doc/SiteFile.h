#pragma once
// The site file (.tv8): the document version, the magic string and the
// records of the site in a fixed order, each record present from the
// document version that introduced it. A file is read whole into a new site;
// the open site and the libraries' process-wide settings change only when
// every record was read.
#include "doc/Site.h"

#include <memory>

class CArchive;

enum class SiteLoadStatus {
    Loaded, // the new site holds the file
    Empty, // a 0-byte file: it holds no site
    Refused, // wrong magic, a version this build cannot read, or damage
};

struct SiteLoadResult
{
    SiteLoadStatus status = SiteLoadStatus::Refused;
    std::unique_ptr<CSite> site; // set when Loaded
    CString message; // set when Refused
};

class CSiteFile
{
public:
    // Writes every record for the version. The document version of the
    // libraries must be that version (SaveSiteFile sets it).
    static void StoreSite(CArchive& ar, const CSiteRef& site, int version);
    static void StoreSite(CArchive& ar, CSite& site, int version) { StoreSite(ar, site.Ref(), version); }
    static void StoreCases(CArchive& ar, const CSiteRef& site, int version);
    static void StorePictureSettings(CArchive& ar, const CPictureSettings& picture, int version);
    // Reads a whole site. The picture and CAD settings given are kept where
    // the file's version has none. On success the libraries' settings of
    // the file are in force; otherwise they are as before and the document
    // version is the current one.
    static SiteLoadResult LoadSite(
        CArchive& ar, const CPictureSettings& picture, const arn::CCadSetting& cad, const CString& path);
    static SiteLoadResult LoadSite(CArchive& ar, const CSite& current, const CString& path)
    {
        return LoadSite(ar, current.picture, current.cad, path);
    }
    static void LoadCases(CArchive& ar, CSite& site, int version);
    static void LoadPictureSettings(CArchive& ar, CPictureSettings& picture, int version);

    // The file as a whole: written to a temporary file that replaces the
    // target only when complete; false with a message when it cannot be.
    static bool SaveSiteFile(const CString& path, const CSiteRef& site, int version, CString& message);
    static bool SaveSiteFile(const CString& path, CSite& site, int version, CString& message)
    {
        return SaveSiteFile(path, site.Ref(), version, message);
    }
    static SiteLoadResult OpenSiteFile(
        const CString& path, const CPictureSettings& picture, const arn::CCadSetting& cad);
    static SiteLoadResult OpenSiteFile(const CString& path, const CSite& current)
    {
        return OpenSiteFile(path, current.picture, current.cad);
    }
    // "'path'に保存できませんでした。" for a file that cannot be written.
    static CString SaveFailedMessage(const CString& path);

    // "'path'を開くことができません。..." for a file that is no site file
    // this build reads, one cut short after its head, and one the program
    // may not read.
    static CString RefusedMessage(const CString& path);
    static CString TruncatedMessage(const CString& path);
    static CString UnreadableMessage(const CString& path);
    // The message for a 0-byte file.
    static CString EmptyFileMessage(const CString& path);
};
