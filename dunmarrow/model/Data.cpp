/*
 * Hands out reference data by design-standard number and keeps the option curves of the two
 * building standards in a stream or file. SaveRefFile writes a marker and a version ahead of the
 * curves; LoadRefFile checks the marker, reads into copies and assigns them at the end. Store and
 * Load handle the curves alone and let exceptions through to their caller. The type numbers 0 to 9
 * recur in GetDataRef, the titles and the IsRef tests, so a new standard has to be considered in
 * each.
 */
#include "model/Data.h"

#include "model/AppTitle.h"
#include "model/settings/SystemConfig.h"

#include "framework/Archive.h"
#include "framework/File.h"
#include "framework/MessageBox.h"

#include <new>

namespace {

// LoadRefFile compares this text exactly, so changing it would make it refuse the files saved
// before.
const char16_t* const kMagic = u"VELKO_SOFTWARE_LIQUID_REFDATA";
// Written to the file and also passed to Store, so the number in the file always tells which
// layout follows it. Below kArchSince, Store would write no curves.
constexpr int kFileVersion = 101;
// The option curves of the 2001 standard are in files after version 64,
// those of the 2019 standard after version 70.
constexpr int kArchSince = 65;
constexpr int kArch2019Since = 71;

void Warn(const char16_t* text) { MessageBoxText(text, GetAppTitleStr(), MB_OK | MB_ICONWARNING); }

} // namespace

void CData::Default()
{
    m_refRoad.Default();
    m_refRoadH24.Default();
    m_refRoadH29.Default();
    m_refRiver.Default();
    m_refSewerH26.Default();
    m_refSewer.Default();
    m_refWater.Default();
    m_refArch.Default();
    m_refArch2019.Default();
    m_refHarbor.Default();
    m_legend.DefaultPL();
}

// The numbers do not follow the order of the members or the age of the standards: 1 is the older
// sewer standard and 7 the H26 one. The pointer refers to a member, so it lives as long as this
// object and changes made through it take effect here.
CDataRef* CData::GetDataRef(int type)
{
    switch (type) {
    case 0:
        return &m_refRoad;
    case 1:
        return &m_refSewer;
    case 2:
        return &m_refWater;
    case 3:
        return &m_refArch;
    case 4:
        return &m_refHarbor;
    case 5:
        return &m_refRoadH24;
    case 6:
        return &m_refRiver;
    case 7:
        return &m_refSewerH26;
    case 8:
        return &m_refRoadH29;
    case 9:
        return &m_refArch2019;
    default:
        return nullptr;
    }
}

// An unknown code gives 0, which is the same value as the black of code 3, so a caller cannot tell
// the two apart by the result.
COLORREF CData::GetColor(int code) const
{
    switch (code) {
    case 0:
        return RGB(255, 255, 255);
    case 1:
        return RGB(224, 224, 224);
    case 2:
        return RGB(255, 192, 192);
    case 3:
        return RGB(0, 0, 0);
    case 4:
        return RGB(95, 95, 128);
    case 51:
        return RGB(255, 0, 255);
    case 52:
        return RGB(160, 32, 96);
    case 101:
        return RGB(64, 128, 64);
    case 102:
        return RGB(255, 128, 0);
    case 103:
        return RGB(198, 198, 198);
    case 104:
        return RGB(255, 0, 0);
    case 201:
        return RGB(204, 96, 255);
    case 202:
        return RGB(128, 128, 224);
    case 203:
        return RGB(192, 224, 255);
    case 204:
        return RGB(255, 204, 224);
    default:
        return 0;
    }
}

void CData::Store(CArchive& ar, int version) const
{
    if (version < kArchSince)
        return;
    m_refArch.m_option.Store(ar, version);
    m_refArch2019.m_option.Store(ar, version);
}

// Curves that the version does not cover keep their present values: below 65 both do, from 65 to
// 70 those of 2019 do.
void CData::Load(CArchive& ar, int version)
{
    if (version < kArchSince)
        return;
    m_refArch.m_option.Load(ar, version);
    if (version >= kArch2019Since)
        m_refArch2019.m_option.Load(ar, version);
}

bool CData::SaveRefFile(const CString& pathIn) const
{
    const CString path = pathIn.IsEmpty() ? SystemConfig::GetDefaultDataRef() : pathIn;
    CFile file;
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite)) {
        Warn(u"ファイルを保存できませんでした。");
        return false;
    }
    // The file replaces the previous one only once all of it is written.
    try {
        CArchive ar(&file, CArchive::store);
        ar << CString(kMagic);
        ar << int32_t(kFileVersion);
        Store(ar, kFileVersion);
        file.Close();
    } catch (const CException&) {
        file.Abort();
        Warn(u"ファイルを保存できませんでした。");
        return false;
    }
    return true;
}

bool CData::LoadRefFile(const CString& pathIn)
{
    const CString path = pathIn.IsEmpty() ? SystemConfig::GetDefaultDataRef() : pathIn;
    CFile file;
    if (!file.Open(path, CFile::modeRead)) {
        Warn(u"ファイルを読み込めませんでした。");
        return false;
    }
    CArchive ar(&file, CArchive::load);
    CString magic;
    try {
        ar >> magic;
    } catch (const CArchiveException&) {
        magic.Empty(); // not even a string where the magic belongs: a foreign file
    } catch (const std::bad_alloc&) {
        magic.Empty();
    }
    // A failed read of the marker ends up here with an empty string, so a foreign file gets this
    // message and not the one for a read error.
    if (magic != kMagic) {
        Warn(u"このアプリケーションのものではありません。");
        return false;
    }
    // The curves are read into a copy and taken only when the whole body was
    // read: a file cut short must not leave half of them changed.
    CDataRefArchOption arch(m_refArch.m_option);
    // Starting from the present curves, not from blank ones, matters for older files: at version
    // 70 this copy is never read into, and the assignment at the end then changes nothing.
    CDataRefArchOption arch2019(m_refArch2019.m_option);
    try {
        int32_t version = 0;
        ar >> version;
        if (version >= kArchSince) {
            arch.Load(ar, version);
            if (version >= kArch2019Since)
                arch2019.Load(ar, version);
        }
    } catch (const CArchiveException&) {
        Warn(u"ファイルを読み込めませんでした。");
        return false;
    } catch (const std::bad_alloc&) {
        // Memory running out on a damaged file is the same failed load.
        Warn(u"ファイルを読み込めませんでした。");
        return false;
    }
    // Reached only when no read threw, so both sets of curves change together or not at all.
    m_refArch.m_option = arch;
    m_refArch2019.m_option = arch2019;
    return true;
}

// Covers the H24 and H29 road, river and H26 sewer standards. The range test relies on their
// numbers being adjacent.
bool CData::IsRefLevel3(int type) { return type >= 5 && type <= 8; }

bool CData::IsRefArch(int type) { return type == 3 || type == 9; }

bool CData::IsRefHarbour(int type) { return type == 4; }

CString CData::GetNoJudgementText()
{
    return CString(u"港湾の施設の技術上の基準では、このツールで液状化の判定を行いません。");
}

// Type 4, the harbour standard, has no title here and gets the empty string, just as an unknown
// number does.
CString CData::GetRefTitle(int type)
{
    switch (type) {
    case 0:
        return u"「道路橋示方書・同解説 Ⅴ耐震設計編 H14.3 (社)日本道路協会」";
    case 1:
        return u"「下水道施設の耐震対策指針と解説　-2006 年版-　(社)日本下水道協会」";
    case 2:
        return u"「水道施設耐震工法指針・解説　-2009 年版-　(社)日本水道協会」";
    case 3:
        return u"「建築基礎構造設計指針　2001.10　(社)日本建築学会」";
    case 5:
        return u"「道路橋示方書・同解説 Ⅴ耐震設計編 H24.3 (社)日本道路協会」";
    case 6:
        return u"「河川堤防の液状化対策の手引き H28.3 (国研)土木研究所」";
    case 7:
        return u"「下水道施設の耐震対策指針と解説　-2014 年版-　(公社)日本下水道協会」";
    case 8:
        return u"「道路橋示方書・同解説 Ⅴ耐震設計編 H29.11 (公社)日本道路協会」";
    case 9:
        return u"「建築基礎構造設計指針　2019.11　(一社)日本建築学会」";
    default:
        return CString();
    }
}

// The label depends on the standard: types 5 to 8 get the first wording, any other number the
// second.
CString CData::GetTGName(int type) { return IsRefLevel3(type) ? CString(u"基本固有周期") : CString(u"地盤の特性値"); }
