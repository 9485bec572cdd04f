#pragma once
// CARNwinApp: the slope-stability program object. It owns the program-wide
// data the slope libraries work on (the site's condition list, repeated-arc
// list and check list, the geology library, the CAD settings), the system
// settings and the slope-frame settings; it starts the main frame with the
// input screen, and carries the application-level commands: about box,
// manual, new case and copy, units, CAD import.
#include "app/AppSystemData.h"
#include "dialogs/input/HanSettei.h"
#include "framework/ui/doc/WinApp.h"

#include <memory>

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
    };
    static constexpr double kProgramVersion = 801.0;

    CARNwinApp();
    ~CARNwinApp() override;

    BOOL InitInstance() override;
    int ExitInstance() override;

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

    // Case commands.
    arn::CCase* CreateCase();
    void OnCaseNew() { CreateCase(); }
    void OnCaseNewCopy();
    void OnUnitSetting();
    // Converts every value of the site to SI (1) or tf (0).
    void ConvertUnits(int si);
    void OnCadImport();
    // The CAD import's layers and limits, and taking over the shapes the
    // import library read (the model bottom, the drawing range and the
    // frame's refresh with them).
    static void SetCadLayers();
    void ImportCadShapes();
    void OnAppAbout();
    void OnHelpManual();

    // The open site's file, opened without a dialog while the direct-open
    // flag is set (the site commands take this over).
    void OnSiteOpen();
    // The file dropped on the main window: mode 0 a site file, 1 an MS-DOS
    // data file (the site commands take these over).
    void OpenDroppedFile(int mode);

    // Slope-frame settings file arnHan.sti in the SystemData folder.
    CString HanSetteiPath() const;
    void ReadHanSettei();
    void WriteHanSettei();

private:
    void SetCommands();

    int m_nRunMode = 0;
    unsigned long m_dwDdeInst = 0;
    CHanSettei m_hanSettei;
    CAppSystemData m_systemData;
    std::unique_ptr<arn::CConditionList> m_pConditionList;
    std::unique_ptr<arn::CRepeatList> m_pRepeatList;
    std::unique_ptr<arn::CGeologyArray> m_pGeologyArray;
    std::unique_ptr<arn::CMoridokouCheckDataSet> m_pMoridokouCheck;
    std::unique_ptr<arn::CCadSetting> m_cadDefault;
    std::unique_ptr<arn::CCadSetting> m_cadCurrent;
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
