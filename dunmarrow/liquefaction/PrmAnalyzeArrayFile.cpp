// The analysis-point file and the boring XML import of the point list.
#include "framework/Archive.h"
#include "framework/Exception.h"
#include "framework/File.h"
#include "framework/FileDialog.h"
#include "framework/MessageBox.h"
#include "framework/Path.h"
#include "liquefaction/AnalyzeToLiquid.h"
#include "liquefaction/PrmAnalyzeArray.h"
#include "model/AppTitle.h"
#include "model/settings/SystemConfig.h"

#include <new>

namespace {

const char16_t* const kFileTitle = u"Liquid Analyze Data";
constexpr int kTypeCount = 10; // design-standard types 0..9

void Warn(const CString& text) { MessageBoxText(text, GetAppTitleStr(), MB_ICONWARNING); }

} // namespace

void CPrmAnalyzeArray::StoreFile(CArchive& ar, int type) const
{
    ar << int32_t(FILE_VERSION) << CString(kFileTitle) << int32_t(type);
    Store(ar, FILE_VERSION);
}

void CPrmAnalyzeArray::LoadFile(CArchive& ar, int& fileType)
{
    int32_t version = 0;
    CString title;
    int32_t type = 0;
    ar >> version >> title >> type;
    // The header decides how every record after it is read: a file of
    // another kind, of a newer program or of an unknown standard would be
    // read as garbage, so it is refused before anything is read.
    if (title != kFileTitle || version < 1 || version > FILE_VERSION || type < 0 || type >= kTypeCount)
        throw CArchiveException(CArchiveException::badSchema);
    Load(ar, version, type);
    fileType = type;
}

bool CPrmAnalyzeArray::SaveAnalyzeData(int type) const
{
    CFileDialog dialog(FALSE, u".lay4", CString(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
        u"解析地点データ Version4 (*.lay4)|*.lay4||");
    if (dialog.DoModal() != IDOK)
        return false;
    CFile file;
    if (!file.Open(dialog.GetPathName(), CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive)) {
        Warn(u"ファイルを保存できませんでした。");
        return false;
    }
    try {
        CArchive ar(&file, CArchive::store);
        StoreFile(ar, type);
        ar.Close();
        file.Close();
    } catch (const CException&) {
        // The new file replaces the old one only on a successful close.
        file.Abort();
        Warn(u"ファイルを保存できませんでした。");
        return false;
    }
    return true;
}

bool CPrmAnalyzeArray::OpenAnalyzeData(CWnd* parent, int type, CCoreCommon* common, CData* data)
{
    CFileDialog dialog(TRUE, u".lay4", CString(), OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
        u"解析地点データ Version4 (*.lay4)|*.lay4|解析地点データ Version3 (*.lay3)|*.lay3|"
        u"解析地点データ Version2 (*.lay2)|*.lay2|解析地点データ Version1 (*.lay)|*.lay|全てのファイル (*.*)|*.*||",
        parent);
    if (dialog.DoModal() != IDOK)
        return false;
    CFile file;
    if (!file.Open(dialog.GetPathName(), CFile::modeRead)) {
        Warn(u"ファイルを読み込めませんでした。");
        return false;
    }
    CPrmAnalyzeArray loaded;
    int fileType = type;
    try {
        CArchive ar(&file, CArchive::load);
        loaded.LoadFile(ar, fileType);
    } catch (const CException&) {
        Warn(u"ファイルを読み込めませんでした。\n解析地点データのファイルではないか、ファイルが壊れています。");
        return false;
    } catch (const std::bad_alloc&) {
        // Memory running out on a damaged file is the same failed load.
        Warn(u"ファイルを読み込めませんでした。\n解析地点データのファイルではないか、ファイルが壊れています。");
        return false;
    }
    // Points of another design standard get this project's judgement
    // objects and their soil values anew; their results stay empty until
    // the next recalculation.
    if (fileType != type) {
        loaded.ChangeReference(type);
        loaded.Clear();
        for (int i = 0; i < loaded.GetSize(); ++i)
            loaded.GetAt(i)->CalcSoil(common, data);
    }
    for (int i = 0; i < loaded.GetSize(); ++i)
        AddNew(type)->Copy(*loaded.GetAt(i));
    return true;
}

void CPrmAnalyzeArray::OpenXML(CWnd* parent, int type)
{
    CFileDialog dialog(TRUE, CString(), u"*.xml", OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY,
        u"ボーリングデータ (*.xml)|*.xml|すべてのファイル (*.*)|*.*||", parent);
    const CString lastFolder = SystemConfig::GetLastBoring();
    if (!lastFolder.IsEmpty())
        dialog.m_ofn.lpstrInitialDir = lastFolder;
    if (dialog.DoModal() != IDOK)
        return;
    for (POSITION pos = dialog.GetStartPosition(); pos != 0;) {
        const CString path = dialog.GetNextPathName(pos);
        CPrmAnapack* p = AddNew(type);
        if (p->OpenXML(path, m_nXmlDepthN, m_nXmlWater))
            SystemConfig::SetLastBoring(fw::DirOf(path));
        else
            RemoveAt(GetSize() - 1);
    }
    SystemConfig::UpdateConfig(1);
}
