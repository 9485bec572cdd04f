#pragma once
// CARNwinApp: the slope-stability program object. It owns the program-wide
// data the slope libraries work on (the site's condition list, repeated-arc
// list and check list, the geology library, the CAD settings), the system
// settings and the slope-frame settings; it starts the main frame with the
// input screen, and carries the application-level commands: about box,
// manual, new case and copy, units, CAD import.
#include "app/AppSystemData.h"
#include "app/RepGraphstyleList.h"
#include "dialogs/input/HanSettei.h"
#include "doc/Site.h"
#include "framework/ui/doc/WinApp.h"

#include <memory>
#include <vector>

class CArchive;
class CARNwinDoc;
class CMainFrame;
class CMyCommandLineInfo;

namespace arn {
class CCadSetting;
class CCase;
class CConditionList;
class CGeologyArray;
class CMoridokouCheckDataSet;
class CRepeatList;
} // namespace arn

class CARNwinApp : public CWinApp
{
public:
    enum : UINT {
        IDR_MAINFRAME = 128,
        IDR_CASETYPE = 129,
        ID_APP_ABOUT = 57664,
        ID_FILE_NEW_CASE = 57600,
        ID_CASE_NEW_COPY = 33084,
        ID_UNIT_SETTING = 32982,
        ID_SLIP_STRETCH = 33011,
        ID_CAD_IMPORT = 33023,
        ID_HAN_SUNPOU = 33030,
        ID_HAN_JUURYO_FRAME = 33031,
        ID_HAN_JUURYO_FILLER = 33033,
        ID_HELP_MANUAL = 33039,
        ID_EXPORT_COMMON = 33062,
        ID_IMPORT_COMMON = 33068,
        ID_SITE_NEW = 32932,
        ID_SITE_OPEN = 32897,
        ID_SITE_SAVE = 32965,
        ID_SITE_SAVE_AS = 32898,
        ID_RECENT_FIRST = 57616,
        ID_RECENT_LAST = 57625,
        ID_DOS_FILE_READ = 32994,
        ID_DOS_FILE_WRITE = 32995,
        ID_SAVE_VERSION1 = 33041,
        ID_SAVE_VERSION2 = 33046,
        ID_SAVE_VERSION3 = 33050,
        ID_SAVE_VERSION4 = 33057,
        ID_SAVE_VERSION5 = 33070,
        ID_SAVE_VERSION6 = 33071,
        ID_SAVE_VERSION7 = 33075,
    };
    static constexpr int kRecentFiles = 10;
    static constexpr double kProgramVersion = 801.0;

    CARNwinApp();
    ~CARNwinApp() override;

    BOOL InitInstance() override;
    int ExitInstance() override;
    // The process's exit status as the start left it: 0, or 1 when the main
    // window could not be made or a batch mode failed (no input, no safety
    // factor, a ponding table not run to its end).
    int GetExitCode() const { return m_nExitCode; }
    // Set when the window system has no screen anybody looks at: a batch
    // mode then runs as a hidden run and ends, instead of waiting open.
    void SetScreenless(bool screenless) { m_bScreenless = screenless; }

    // Step 4 of the start: the site's data roots and the geology library.
    void CreateSiteObjects();
    // Makes the main frame with the input screen (steps 11 to 14); FALSE
    // when it could not be made.
    BOOL CreateMainFrame(const CMyCommandLineInfo& info);

    int GetRunMode() const { return m_nRunMode; }
    void SetRunMode(int mode) { m_nRunMode = mode; }
    BOOL IsSimpleMode() const { return m_nRunMode == 1 ? TRUE : FALSE; }

    CAppSystemData& GetSystemData() { return m_systemData; }
    CHanSettei& GetHanSettei() { return m_hanSettei; }
    CMainFrame* GetMainFrame() const { return m_pMainFrame.get(); }

    arn::CConditionList* GetConditionList() const { return m_pConditionList.get(); }
    arn::CRepeatList* GetRepeatList() const { return m_pRepeatList.get(); }
    arn::CGeologyArray* GetGeologyArray() const { return m_pGeologyArray.get(); }
    arn::CMoridokouCheckDataSet* GetMoridokouCheck() const { return m_pMoridokouCheck.get(); }
    arn::CCadSetting& GetCadDefault() { return *m_cadDefault; }
    arn::CCadSetting& GetCadCurrent() { return *m_cadCurrent; }
    // The named styles of the repeated-arc graph, kept for this run only.
    CRepGraphstyleList& GetRepGraphstyleList() { return m_repGraphstyles; }

    // Case commands.
    arn::CCase* CreateCase();
    void OnCaseNew() { CreateCase(); }
    void OnCaseNewCopy();
    void OnUnitSetting();
    // Converts every value of the site to SI (1) or tf (0).
    void ConvertUnits(int si);
    void OnCadImport();
    // The slip-face extension settings; every case view redraws after them.
    void OnSlipStretch();
    // The CAD import's layers and limits, and taking over the shapes the
    // import library read (the model bottom, the drawing range and the
    // frame's refresh with them).
    static void SetCadLayers();
    void ImportCadShapes();
    void OnAppAbout();
    void OnHelpManual();

    // Site file (ARNwinAppSite.cpp). The records of the open site for the
    // document version: the caller has set the libraries' version to it.
    void StoreSite(CArchive& ar, int version);
    void StoreCases(CArchive& ar);
    // Reads the case records and their statics into new case documents that
    // replace the open ones; a damaged record changes nothing.
    void LoadCases(CArchive& ar);
    // The open site as a save sees it.
    CSiteRef SiteRef();
    CPictureSettings& GetPictureSettings() { return m_picture; }

    // Mode 0: choose a file (or take the site path while the direct-open
    // flag is set) and open it; mode 1: read the site path again for the
    // case reordering. 1 when loaded or handled, 0 when not.
    int LoadSite(int mode);
    // Reads a site file whole and makes it the open site; a refused or
    // damaged file shows the format message and changes nothing.
    int ReadSiteFile(const CString& path, int mode);
    // Opens an existing site file or MS-DOS data file; a missing one is a
    // message (0).
    int OpenSitePath(const CString& path, int mode = 0);
    // Reads the file as the open site under the site's own path (1 loaded).
    int ReloadSiteFrom(const CString& path);
    // Writes the open site to the path for the version, whole or not at
    // all; false after a message when it cannot be written.
    bool SaveSiteFile(const CString& path, int version);
    // An empty site: its input screen only, the system settings' conditions.
    void ResetSite();
    // Closes every case document without asking.
    void CloseAllCases(BOOL endSession = FALSE);
    // IDNO when nothing is to be saved, else the answer; a Yes whose save
    // was cancelled or failed answers IDCANCEL.
    int PromptSaveModified();

    // Writes the site in the layout of an earlier program version (1 to 7)
    // under a new name; the open site's path, title and flag stay.
    bool SaveOlderVersion(int number);
    void OnSiteNew();
    int OnSiteOpen();
    // True when the site was written.
    bool OnSiteSave();
    bool OnSiteSaveAs();
    void OnOpenRecentSite(UINT id);
    void AddToRecentFileList(const CString& path) override;
    // Drops the recent entry at the index (0-based) and writes the list.
    void RemoveRecentFile(int index);
    static bool IsOlderSiteExtension(const CString& extension);
    // The file dropped on the main window: kind 0 a site file, 1 an MS-DOS
    // data file.
    void OpenDroppedFile(int kind);
    void SetFrameTitle();
    // MS-DOS data file (ARNwinAppDos.cpp). Reads the file (null: chosen in
    // a dialog) into a new site; false with the site untouched otherwise.
    bool ImportDosFile(const CString* path);
    void OnDosFileRead();
    // Writes the first ten ordinary cases.
    void OnDosFileWrite();

    // Common terrain-data file (ARNwinAppCommon.cpp). Writes the active
    // case's section to the path (empty: chosen in a dialog); `remember`
    // keeps the written file's folder as the last export folder. False
    // when nothing was written.
    bool ExportCommonData(const CString& path, BOOL remember);
    void OnExportCommonData() { ExportCommonData(CString(), TRUE); }
    // Replaces the site by a common terrain-data file: the last import path
    // when it names an .xml file, else one chosen from that folder. False
    // with the site untouched when nothing was read.
    bool ImportCommonData();
    void OnImportCommonData();

    // Batch modes and the local service (ARNwinAppBatch.cpp). A new site
    // from a common terrain-data file, or from GIS data with one case per
    // slip surface; always 1.
    int FileOpenXml(const CString& path);
    // Computes the active case and writes the result XML under the name;
    // the safety factor as written ("Error" when there is none). `why`
    // receives the reason there is none, `written` whether the file was
    // saved.
    CString WriteFsResult(const CString& fileName, CString* why = nullptr, bool* written = nullptr);
    // The ponding landslide batch on a table; 1 when it ran to its end.
    int RunTansuiBatch(const CString& path, int hidden);
    // One command of the local service; its result text.
    CString DoDdeCommand(const CString& command, const CString& argument);
    DWORD GetDdeInstance() const { return m_dwDdeInst; }

    // The deformation analysis (ARNwinAppOutside.cpp): its case folder
    // "fec" beside the site file (beside the program for an untitled site),
    // made when missing; empty when it cannot be.
    CString GetFecFolder();
    // Starts it on the case (second: the file it reads, the case's ".fec"
    // file when empty) and waits; false after a message when it cannot start.
    bool StartDeformationProgram(const CString& name, const CString& second);

    // Slope-frame settings file arnHan.sti in the SystemData folder.
    CString HanSetteiPath() const;
    void ReadHanSettei();
    void WriteHanSettei();

private:
    void SetCommands();
    // New case documents with their frames for the cases, in order; the
    // one at activeIndex becomes active.
    void AdoptCases(std::vector<CSiteCase>& cases, int activeIndex);
    // Step 16 of the start: the batch mode of the command line; its result.
    int RunBatch(const CMyCommandLineInfo& info);
    // A name given on the command line, resolved against the folder the
    // program was started in (the main frame moves to the last folder of
    // the profile).
    CString StartFolderPath(const CString& name) const;

    int m_nRunMode = 0;
    int m_nExitCode = 0;
    bool m_bScreenless = false;
    CString m_strStartFolder;
    DWORD m_dwDdeInst = 0;
    CHanSettei m_hanSettei;
    CAppSystemData m_systemData;
    std::unique_ptr<arn::CConditionList> m_pConditionList;
    std::unique_ptr<arn::CRepeatList> m_pRepeatList;
    std::unique_ptr<arn::CGeologyArray> m_pGeologyArray;
    std::unique_ptr<arn::CMoridokouCheckDataSet> m_pMoridokouCheck;
    std::unique_ptr<arn::CCadSetting> m_cadDefault;
    std::unique_ptr<arn::CCadSetting> m_cadCurrent;
    CPictureSettings m_picture;
    CRepGraphstyleList m_repGraphstyles;
    std::unique_ptr<CMainFrame> m_pMainFrame;
};

// The program object; null when none exists.
CARNwinApp* GetARNwinApp();
// The program-wide objects of the running program (null without one).
arn::CConditionList* GetConditionList();
arn::CRepeatList* GetRepeatList();

// The texts that identify the program.
CString GetProductName();
// 0: "8", 1: "8.0", other: "8.01".
CString GetVersionString(int kind);
CString GetAddOnList();
// "Tarvisco Version8".
CString GetAppTitle();
// The SystemData folder the program's settings files live in.
CString GetSystemDataFolder();
// "Tarvisco Version8 - [name]": the site file's name without folder and
// extension, "無題" for an untitled site.
CString BuildFrameTitle();
