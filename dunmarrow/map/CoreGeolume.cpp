// The link to the outside map program: the request file, the run of the
// program while the tool waits minimised, and the loading of the map files
// its result lists. The result is another program's output: its size, the
// paths it lists and what lies at them are checked before use.
#include "framework/Exception.h"
#include "framework/MessageBox.h"
#include "framework/Path.h"
#include "framework/Process.h"
#include "framework/WaitCursor.h"
#include "framework/Wnd.h"
#include "map/MapFileItem.h"
#include "model/AppMessage.h"
#include "model/Core.h"
#include "model/settings/GeolumePath.h"
#include "model/xml/XmlNode.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <vector>

namespace {

// A result file larger than this is not read.
constexpr qint64 kMaxResultBytes = 16 * 1024 * 1024;
// Sent as the parameter of WM_APP_SET_STAGE once the loading loop has ended.
constexpr int kMapStage = 3;

// One empty element of the request. The attributes are a ready-made string that goes to SetSubTag
// as it stands, so its quotes and spacing must already be valid XML.
struct RequestLayer
{
    const char16_t* name;
    const char16_t* attributes;
};

// The rows are written in this order under BasicMapInfo, so a new row is all it takes to request
// another layer.
constexpr RequestLayer kBasicMapLayers[] = {
    {u"SurveyingReferencePoint", u"Download=\"0\" Enabled=\"1\""},
    {u"ElevationPoint", u"Download=\"1\" Enabled=\"1\""},
    {u"CoastLine", u"Download=\"1\" Enabled=\"1\""},
    {u"ShoreLine", u"Download=\"1\" Enabled=\"1\""},
    {u"AdministrativeDistrict", u"Download=\"0\" Enabled=\"1\""},
    {u"Building", u"Download=\"1\" Enabled=\"1\""},
    {u"Road", u"Download=\"1\" Enabled=\"1\""},
    {u"Municipalities", u"Download=\"0\" Enabled=\"1\""},
    {u"Rail", u"Download=\"0\" Enabled=\"1\""},
    {u"CityBlock", u"Download=\"0\" Enabled=\"1\""},
    {u"DigitalDem", u"Download=\"0\" Enabled=\"1\" DemType=\"0\""},
};

// Progress and view requests go to the program's main window when there is
// one; without a window every step goes on.
LRESULT ToMainWindow(UINT message, WPARAM wParam, const CString* text = nullptr)
{
    CWnd* main = AfxGetMainWnd();
    if (!main)
        return 1;
    // SendMessage returns only after the window has handled the message, so passing the address of
    // a caller's local string is sound. A posted message could arrive after that string is gone.
    return main->SendMessage(message, wParam, text ? reinterpret_cast<LPARAM>(text) : 0);
}

// The text of the first element of that name at or below the node.
CString FirstText(CXmlNodeEx* node, const CString& tag)
{
    CString text;
    node->FindData(tag, &text);
    return text;
}

// A listed map file is loaded only when it is an existing plain file given
// by its full path.
bool IsLoadableFile(const CString& path)
{
    // A relative path would be resolved against the current directory, and a directory would pass
    // a mere existence test; both are refused here.
    const QFileInfo info(fw::NativePath(path));
    return info.isAbsolute() && info.isFile();
}

bool EndsWithXml(const CString& path) { return path.GetLength() >= 4 && path.Right(4) == CString(u".xml"); }

} // namespace

// Builds the request tree in memory and saves it in one go. The folder must end with a separator
// because the file name is simply appended. Returns 1 when saved and 0 when the save throws a file
// exception.
int CCore::WriteXml(const CString& folder)
{
    CXmlNodeEx root;
    root.SetTag(u"Param", 1);
    root.AddNodeData(u"HostApp", CString())->SetSubTag(u"Name=\"marshel\"");
    CXmlNodeEx* target = root.AddNodeTag(u"TargetClass");
    CXmlNodeEx* basic = target->AddNodeTag(u"BasicMapInfo");
    for (const RequestLayer& layer : kBasicMapLayers)
        basic->AddNodeData(layer.name, CString())->SetSubTag(layer.attributes);
    CXmlNodeEx* numerical = target->AddNodeTag(u"NumericalMap");
    numerical->AddNodeData(u"LandSubdivisionMesh", CString())->SetSubTag(u"Download=\"0\" Enabled=\"1\"");
    try {
        root.FileSave(folder + u"Request.xml");
    } catch (const CFileException&) {
        return 0;
    }
    return 1;
}

// Returns 1 once the result file has been opened and handed to ReadXmlMapFile, even if that call
// loaded no layer. Returns 0 when the program is absent or does not start, the request cannot be
// written, or the result is absent, too large or unreadable.
int CCore::LinkVelkoGeolume(CWnd* mainWnd)
{
    const CString program = GetRegistratedGeolumePath();
    if (program.IsEmpty() || !QFileInfo(fw::NativePath(program)).isFile())
        return 0;
    // absolutePath gives the directory without its trailing slash: for C:/Tools/map.exe the folder
    // becomes C:/Tools/ and the request C:/Tools/Request.xml.
    const CString folder = CString(QFileInfo(fw::NativePath(program)).absolutePath()) + u"/";
    const CString request = folder + u"Request.xml";
    const CString resultPath = folder + u"Result.xml";
    if (!WriteXml(folder)) {
        AfxMessageBox(CString(u"地図プログラムへの依頼ファイルを書き込めません。\n") + request, MB_OK | MB_ICONSTOP);
        return 0;
    }

    // Taken before the window is minimised, so that its earlier position and state can be put back
    // afterwards. It is filled and used only when there is a window.
    WINDOWPLACEMENT placement;
    if (mainWnd)
        mainWnd->GetWindowPlacement(&placement);
    // A result left by an earlier run would otherwise be read as the answer to this one.
    QFile::remove(fw::NativePath(resultPath));

    CStringArray arguments;
    arguments.Add(u"/r");
    arguments.Add(u"/e");
    const ProcessRunResult run = RunProgramAndWait(program, arguments, [mainWnd] {
        if (mainWnd)
            mainWnd->ShowWindow(SW_MINIMIZE);
    });
    // Only a failed start ends here. After any other outcome the window is restored and the result
    // file decides.
    if (run.outcome == ProcessRunResult::FailedToStart)
        return 0;

    if (mainWnd) {
        mainWnd->ShowWindow(SW_RESTORE);
        mainWnd->SetWindowPlacement(&placement);
        mainWnd->SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        mainWnd->UpdateWindow();
        DispatchPostedMessages();
        // Drawing is suspended until the matching message with 0 below. No return may be placed
        // between the two.
        mainWnd->SendMessage(WM_APP_SUSPEND_DRAW, 0, 1);
    }

    int result = 0;
    const QFileInfo resultInfo(fw::NativePath(resultPath));
    CXmlNodeEx root;
    // The size is tested before the file is opened; a file of exactly 16777216 bytes still passes.
    if (resultInfo.isFile() && resultInfo.size() <= kMaxResultBytes && root.OpenXml(resultPath)) {
        ReadXmlMapFile(&root);
        result = 1;
    }

    if (mainWnd) {
        mainWnd->SetWindowPos(&CWnd::wndNoTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
        mainWnd->SetWindowPlacement(&placement);
    }
    QFile::remove(fw::NativePath(request));
    if (mainWnd)
        mainWnd->SendMessage(WM_APP_SUSPEND_DRAW, 0, 0);
    return result;
}

// Loads the listed files as new layers and returns the path of the selected area, or an empty
// string when the status is not 0 or no file is listed.
CString CCore::ReadXmlMapFile(CXmlNodeEx* root)
{
    if (!root || FirstText(root, u"Status") != CString(u"0"))
        return CString();

    // The list is gathered in full first, because the progress messages need the total before the
    // first file is loaded.
    std::vector<tagMAPFILEITEM> files;
    CString area;
    // GetNextChild takes no position, so the node itself keeps it. The inner loop walks child and
    // leaves the place in root alone.
    for (CXmlNodeEx* child = root->GetFirstChild(); child; child = root->GetNextChild()) {
        const CString tag = child->GetTag();
        // Reading ends here, so a MapFile or SelectedArea that follows either of these elements is
        // not taken.
        if (tag == CString(u"DemFile") || tag == CString(u"NumMapFile"))
            break;
        if (tag == CString(u"MapFile")) {
            for (CXmlNodeEx* file = child->GetFirstChild(); file; file = child->GetNextChild()) {
                if (file->GetTag() != CString(u"File"))
                    continue;
                tagMAPFILEITEM item;
                item.bBuilding = FirstText(file, u"IsBuilding") == CString(u"1") ? 1 : 0;
                item.strPath = FirstText(file, u"Path");
                files.push_back(item);
            }
        } else if (tag == CString(u"SelectedArea")) {
            area = FirstText(child, u"Path");
        }
    }
    if (files.empty())
        return CString();

    const int n = int(files.size());
    const CString reading(u"ダウンロードしたデータを読み込んでいます...");
    ToMainWindow(WM_APP_PROGRESS_BEGIN, WPARAM(n), &reading);
    CPrmMap& layers = m_CoreCommon.m_PrmMap;
    bool cancelled = false;
    for (int i = 0; i < n; ++i) {
        const CString step = FormatString(u"ダウンロードしたデータを読み込んでいます...( %d / %d )", i, n);
        // An answer of 0 means cancel. Layers loaded before it stay. With three files the steps
        // read 0 / 3, 1 / 3 and 2 / 3; the closing message after the loop gives 3 / 3.
        if (ToMainWindow(WM_APP_PROGRESS_STEP, WPARAM(i), &step) == 0) {
            cancelled = true;
            break;
        }
        const CString& path = files[size_t(i)].strPath;
        // The layer joins the array before its data is read, since the loaders fill it in place. A
        // failed load must therefore take it out again.
        CGeoMapImage* layer = layers.AddNew();
        layer->m_nType = CGeoMapImage::typeShape;
        layer->m_nCoordKind = 0;
        layer->m_strPath = path;
        // Stays 0 for a path that is refused, which then ends in the same way as a failed load.
        int loaded = 0;
        if (IsLoadableFile(path)) {
            CWaitCursor wait;
            if (EndsWithXml(path))
                loaded = layer->LoadGeoXml(path, &m_GeoMap.m_Conv, CString(), true);
            else
                loaded = layer->m_Polys.LoadShape(
                    path, 0, &m_GeoMap.m_Conv, &layer->m_Corner1, &layer->m_Corner2, CString());
        }
        if (!loaded) {
            // The new layer is the last entry, so removing that index undoes the AddNew. The layer
            // pointer must not be used after this.
            layers.RemoveAt(layers.GetSize() - 1);
            AfxMessageBox(CString(u"ダウンロードしたデータを読み込めません。\n") + path, MB_OK | MB_ICONEXCLAMATION);
            break;
        }
        layers.m_nSelect = layers.GetSize() - 1;
        if (CWnd* view = m_ShowInfo.pView)
            view->Invalidate();
        // Runs for the final file only, so not when the loop stops early.
        if (i == n - 1)
            layer->UpdateConfigBackGround();
    }
    if (!cancelled) {
        const CString last = FormatString(u"ダウンロードしたデータを読み込んでいます...( %d / %d )", n, n);
        ToMainWindow(WM_APP_PROGRESS_STEP, WPARAM(n), &last);
    }
    ToMainWindow(WM_APP_PROGRESS_END, 0);
    // Sent after a full, cancelled or failed load alike.
    ToMainWindow(WM_APP_SET_STAGE, kMapStage);
    ToMainWindow(WM_APP_SHOW_ALL_SHAPES, 0);
    return area;
}
