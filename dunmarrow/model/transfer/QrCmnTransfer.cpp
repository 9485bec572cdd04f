/*
 * Keeps one case's settings in memory and converts them to and from the transfer file. Open and
 * Save wrap a file in an archive and call Serialize, which runs SerializeBody directly when
 * storing and on a temporary copy when loading. SerializeBody holds the record order for both
 * directions, and the version number decides which optional records take part. The path is
 * remembered after a successful open or save.
 */
#include "model/transfer/QrCmnTransfer.h"

#include "framework/Archive.h"
#include "framework/ErrorReport.h"
#include "framework/File.h"
#include "framework/MessageBox.h"
#include "model/transfer/QrCmnBlock.h"

#include <cstring>

namespace {

constexpr char kTag[] = "QORDAWIN";
constexpr int kTagCompared = 8; // only the tag's own bytes; the rest of its field is not checked
constexpr int kHeaderSize = 28;

} // namespace

CQrCmnTransfer::CQrCmnTransfer() { Init(); }

CQrCmnTransfer& CQrCmnTransfer::operator=(const CQrCmnTransfer& other)
{
    Copy(other);
    return *this;
}

void CQrCmnTransfer::Init()
{
    m_strPath.Empty();
    m_nVersion = QRCMN_VERSION;
    m_nReserved = 0;
    m_jouken.Init();
    m_crack.Init();
    m_hokyo.Init();
    m_arcSetA.Init();
    m_arcSetB.Init();
    m_repKeyA.Init();
    m_repKeyB.Init();
    for (int i = 0; i < RANGE_COUNT; ++i)
        m_range[i].Init(i);
    m_nori.Init();
    m_aArrange.RemoveAll();
    m_unit.Init();
}

void CQrCmnTransfer::Copy(const CQrCmnTransfer& other)
{
    // The arrangement list is emptied before it is refilled, so a self-copy would lose it.
    if (&other == this)
        return;
    m_strPath = other.m_strPath;
    m_nVersion = other.m_nVersion;
    m_nReserved = other.m_nReserved;
    m_jouken.Copy(other.m_jouken);
    m_crack.Copy(other.m_crack);
    m_hokyo.Copy(other.m_hokyo);
    m_arcSetA.Copy(other.m_arcSetA);
    m_arcSetB.Copy(other.m_arcSetB);
    m_repKeyA.Copy(other.m_repKeyA);
    m_repKeyB.Copy(other.m_repKeyB);
    for (int i = 0; i < RANGE_COUNT; ++i)
        m_range[i].Copy(other.m_range[i]);
    m_nori.Copy(other.m_nori);
    m_aArrange.RemoveAll();
    for (const auto& arrange : other.m_aArrange)
        m_aArrange.AddNew(*arrange);
    m_unit.Copy(other.m_unit);
}

void CQrCmnTransfer::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        QrCmnGuard(ar, [&] { SerializeBody(ar); });
        return;
    }
    // Read into a copy and take it only when the whole file was read, so a
    // damaged file never leaves half of the records changed. Records that
    // the file's version lacks keep the values they had.
    CQrCmnTransfer read(*this);
    QrCmnGuard(ar, [&] { read.SerializeBody(ar); });
    Copy(read);
}

// Reading changes the members as it goes, which is why Serialize calls this on a temporary when
// loading.
void CQrCmnTransfer::SerializeBody(CArchive& ar)
{
    CQrCmnBlock header(kHeaderSize);
    int version = QRCMN_VERSION;
    if (ar.IsStoring()) {
        header.PutBytes(0, kTag, kTagCompared);
        // The version sits at byte 16 of the 28-byte header, and the reserved number follows the
        // header as a separate 4-byte value. Storing uses the current version, not m_nVersion, so
        // data read from a version 101 file is saved in the 202 layout while m_nVersion stays 101.
        header.PutInt(16, QRCMN_VERSION);
        header.Write(ar);
        ar << int32_t(m_nReserved);
    } else {
        header.Read(ar);
        if (!header.HasBytes(0, kTag, kTagCompared))
            throw CArchiveException(CArchiveException::badIndex);
        version = header.GetInt(16);
        // A newer file may hold a layout this code cannot follow, so 202 is accepted and 203 is
        // refused.
        if (version > QRCMN_VERSION)
            throw CArchiveException(CArchiveException::badSchema);
        m_nVersion = version;
        int32_t reserved = 0;
        ar >> reserved;
        m_nReserved = reserved;
    }
    m_jouken.Serialize(ar, version);
    // The records have no markers of their own, so a wrong version test would shift every later
    // read. A version 200 file has the crack record and both repKey records but no unit record; a
    // version 100 file has none of these. Storing runs with the current version and writes them
    // all.
    if (version >= 200)
        m_crack.Serialize(ar, version);
    m_hokyo.Serialize(ar, version);
    m_arcSetA.Serialize(ar, version);
    m_arcSetB.Serialize(ar, version);
    if (version >= 101) {
        m_repKeyA.Serialize(ar, version);
        m_repKeyB.Serialize(ar, version);
    }
    for (CQrCmnRange& range : m_range)
        range.Serialize(ar, version);
    m_nori.Serialize(ar, version);
    if (ar.IsStoring()) {
        ar << uint32_t(m_aArrange.GetSize());
        for (const auto& arrange : m_aArrange)
            arrange->Serialize(ar, version);
    } else {
        m_aArrange.RemoveAll();
        uint32_t count = 0;
        ar >> count;
        // One by one: a damaged count runs into the end of the file instead
        // of sizing the list.
        for (uint32_t i = 0; i < count; ++i) {
            CQrCmnArrange arrange;
            arrange.Serialize(ar, version);
            m_aArrange.AddNew(arrange);
        }
    }
    if (version >= 201)
        m_unit.Serialize(ar, version);
}

bool CQrCmnTransfer::Open(const CString& path)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary)) {
        AfxMessageBox(u"ファイルを開けません", MB_OK);
        return false;
    }
    try {
        CArchive ar(&file, CArchive::load);
        Serialize(ar);
        file.Close();
    } catch (const CException& e) {
        file.Abort();
        ReportError(e, MB_OK);
        return false;
    }
    // Set after the load, because Serialize copies back a temporary that still carries the old
    // path.
    m_strPath = path;
    return true;
}

bool CQrCmnTransfer::Save(const CString& path)
{
    CFile file;
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary)) {
        AfxMessageBox(u"ファイルを保存できません", MB_OK);
        return false;
    }
    try {
        CArchive ar(&file, CArchive::store);
        Serialize(ar);
        // The written file takes the target's place only now.
        file.Close();
    } catch (const CException& e) {
        file.Abort();
        ReportError(e, MB_OK);
        return false;
    }
    m_strPath = path;
    return true;
}
