/*
 * Builds the program object, starts it, ends it, and runs the commands that touch the site as a
 * whole. The constructor registers the object and its command handlers; InitInstance then creates
 * the site data, reads the settings, makes the frame with its first case, and goes on to a batch
 * run, a file to open or an empty input screen. The free functions reach the site data through the
 * registered object, so they depend on its lifetime. Cases refer to the condition list, so the
 * list is created before the first case and freed after the last one. CAD import and unit
 * conversion change the cases or shapes in place and then tell the frame.
 */
#include "app/ARNwinApp.h"

#include "app/DdeServer.h"
#include "app/MyCommandLineInfo.h"
#include "app/SiteState.h"
#include "dialogs/input/InputWnd.h"
#include "dialogs/input/SetUnitDlg.h"
#include "dialogs/input/SlideStretchDlg.h"
#include "dialogs/result/CalcResults.h"
#include "dialogs/shell/AboutDlg.h"
#include "dialogs/shell/NewCaseDlg.h"
#include "dialogs/shell/SplashWnd.h"
#include "doc/ARNwinDoc.h"
#include "frame/CaseDocTemplate.h"
#include "frame/ChildFrame.h"
#include "frame/MainFrame.h"
#include "framework/Archive.h"
#include "framework/Exception.h"
#include "framework/ManualFile.h"
#include "framework/MessageBox.h"
#include "framework/Profile.h"
#include "model/settings/SystemConfig.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/RepeatList.h"
#include "outside/arninput/CadSetting.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/DocVer.h"
#include "outside/arninput/GeologyArray.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arnplan/MoridokouCheck.h"
#include "outside/vhenkan/VHenkan.h"
#include "outside/vtarvin/VTarvIn.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cmath>

namespace {
// Returns a reference to the pointer itself, so the constructor and destructor can set and clear
// it through this call. As a function-local static it is ready at first use, whatever the order in
// which other globals are built.
CARNwinApp*& TheApp()
{
    static CARNwinApp* app = nullptr;
    return app;
}
} // namespace

CARNwinApp* GetARNwinApp() { return TheApp(); }

// Null in three situations: no program object, before CreateSiteObjects has run, and after
// ExitInstance has freed the list. Callers have to test the result even while the program object
// exists.
arn::CConditionList* GetConditionList() { return TheApp() ? TheApp()->GetConditionList() : nullptr; }

arn::CRepeatList* GetRepeatList() { return TheApp() ? TheApp()->GetRepeatList() : nullptr; }

CRepGraphstyleList* GetRepGraphstyleList() { return TheApp() ? &TheApp()->GetRepGraphstyleList() : nullptr; }

CString GetProductName() { return CString(u"Tarvisco"); }

CString GetVersionString(int kind)
{
    // The version is held as hundredths, so 801.0 gives "8", "8.0" and "8.01". The floor cuts
    // lower digits off before printing; without it 899 would print as "9" for kind 0, because the
    // format rounds 8.99 up.
    const double v = CARNwinApp::kProgramVersion;
    CString text;
    if (kind == 0)
        text.Format(u"%.0lf", std::floor(v / 100.0));
    else if (kind == 1)
        text.Format(u"%.1lf", std::floor(v / 10.0) / 10.0);
    else
        text.Format(u"%.2lf", v / 100.0);
    return text;
}

CString GetAddOnList() { return CString(u"湛水地すべり緊急対応, 浸透流解析, 変形解析, アンカー照査"); }

CString GetAppTitle() { return GetProductName() + CString(u" Version") + GetVersionString(0); }

CString GetSystemDataFolder() { return SystemConfig::GetSystemDataDir(); }

CARNwinApp::CARNwinApp()
    : m_cadDefault(std::make_unique<arn::CCadSetting>())
    , m_cadCurrent(std::make_unique<arn::CCadSetting>())
{
    // The first object keeps the slot. A second one leaves it alone, and the destructor clears it
    // only for the object that holds it.
    if (!TheApp())
        TheApp() = this;
    SetCommands();
}

CARNwinApp::~CARNwinApp()
{
    // The frame and its case documents go before the data they show.
    if (m_pMainFrame) {
        // The document template was handed over to the base class in CreateMainFrame, and a base
        // class is destroyed after the members of this one. Documents left open would therefore
        // outlive the condition list, so they are closed here by hand.
        if (CCaseDocTemplate* t = m_pMainFrame->GetCaseTemplate())
            t->CloseAllDocuments(TRUE);
        m_pMainFrame.reset();
    }
    if (TheApp() == this)
        TheApp() = nullptr;
}

// Runs in the constructor, when there is no frame and no site data yet. The handlers look up
// m_pMainFrame and m_pConditionList only when a command arrives, and have to allow for null there.
void CARNwinApp::SetCommands()
{
    SetCommandHandler(ID_APP_ABOUT, [this] { OnAppAbout(); });
    SetCommandHandler(ID_HELP_MANUAL, [this] { OnHelpManual(); });
    SetCommandHandler(ID_FILE_NEW_CASE, [this] { OnCaseNew(); });
    SetCommandHandler(ID_CASE_NEW_COPY, [this] { OnCaseNewCopy(); });
    SetCommandHandler(ID_UNIT_SETTING, [this] { OnUnitSetting(); });
    SetCommandHandler(ID_CAD_IMPORT, [this] { OnCadImport(); });
    for (UINT id : {33086u, 33087u})
        SetCommandHandler(id, [] {});
    SetCommandHandler(ID_SLIP_STRETCH, [this] { OnSlipStretch(); });
    SetCommandHandler(ID_HAN_SUNPOU, [this] { m_hanSettei.ShowSunpouDlg(); });
    SetCommandHandler(ID_HAN_JUURYO_FRAME, [this] { m_hanSettei.ShowJuuryoDlg(0); });
    SetCommandHandler(ID_HAN_JUURYO_FILLER, [this] { m_hanSettei.ShowJuuryoDlg(1); });
    // The settings dialogs of the program can always be opened.
    for (UINT id : {ID_SLIP_STRETCH, ID_HAN_SUNPOU, ID_HAN_JUURYO_FRAME, ID_HAN_JUURYO_FILLER})
        SetUpdateHandler(id, [](CCmdUI* ui) { ui->Enable(TRUE); });
    SetCommandHandler(ID_EXPORT_COMMON, [this] { OnExportCommonData(); });
    SetCommandHandler(ID_IMPORT_COMMON, [this] { OnImportCommonData(); });
    SetCommandHandler(ID_DOS_FILE_READ, [this] { OnDosFileRead(); });
    SetCommandHandler(ID_DOS_FILE_WRITE, [this] { OnDosFileWrite(); });
    // The command ids are not consecutive, so the position in this table supplies the version
    // number: index 0 saves version 1, index 6 saves version 7.
    const UINT older[7] = {ID_SAVE_VERSION1, ID_SAVE_VERSION2, ID_SAVE_VERSION3, ID_SAVE_VERSION4, ID_SAVE_VERSION5,
        ID_SAVE_VERSION6, ID_SAVE_VERSION7};
    for (int i = 0; i < 7; ++i)
        SetCommandHandler(older[i], [this, i] { SaveOlderVersion(i + 1); });
    SetCommandHandler(ID_SITE_NEW, [this] { OnSiteNew(); });
    SetCommandHandler(ID_SITE_OPEN, [this] { OnSiteOpen(); });
    SetCommandHandler(ID_SITE_SAVE, [this] { OnSiteSave(); });
    SetCommandHandler(ID_SITE_SAVE_AS, [this] { OnSiteSaveAs(); });
    // The id is captured by value, so each handler keeps its own number after the loop has moved
    // on. The range 57616 to 57625 covers ten entries, the same number as kRecentFiles.
    for (UINT id = ID_RECENT_FIRST; id <= ID_RECENT_LAST; ++id)
        SetCommandHandler(id, [this, id] { OnOpenRecentSite(id); });
}

void CARNwinApp::OnSlipStretch()
{
    // The dialog's answer is not looked at: the views are redrawn after Cancel too.
    CSlideStretchDlg dlg;
    dlg.SetSpecifiedStrength(m_pConditionList.get());
    dlg.DoModal();
    if (m_pMainFrame)
        m_pMainFrame->RedrawAllViews();
}

void CARNwinApp::CreateSiteObjects()
{
    // Has to run before CreateMainFrame: CreateCase returns null without a condition list, and the
    // start would then fail. The geology library needs its path before ReadData, and ExitInstance
    // writes it back.
    m_pConditionList = std::make_unique<arn::CConditionList>(true);
    m_pRepeatList = std::make_unique<arn::CRepeatList>();
    m_pGeologyArray = std::make_unique<arn::CGeologyArray>();
    // Kept with the other settings files, wherever those live.
    m_pGeologyArray->SetPath(GetSystemDataFolder() + CString(u"/tarvGeology.dat"));
    m_pGeologyArray->ReadData();
    m_pMoridokouCheck = std::make_unique<arn::CMoridokouCheckDataSet>();
}

BOOL CARNwinApp::InitInstance()
{
    // Taken first, because making the main frame changes the current folder, and a file name from
    // the command line is resolved against the folder the program was started in.
    m_strStartFolder = CString(QDir::currentPath());
    CMyCommandLineInfo info;
    info.ParseArguments(GetArguments());
    if (m_bScreenless && info.m_nRunMode != 0) {
        info.m_bHide = 1;
        info.m_bShowSplash = FALSE;
    }
    // A batch or a hidden run has nobody at the screen: its messages go to
    // the error stream and no window waits for an answer.
    SetUnattendedRun(info.m_nRunMode != 0 || info.m_bHide);
    m_nExitCode = 0;
    CSplashWnd::EnableSplashScreen(info.m_bShowSplash);
    CSiteState& state = SiteState();
    state.bGenbaModified = false;
    state.nDocVersion = arn::kCurrentDocVer;
    // The document version is held twice, in the site state and in the slope libraries. Both are
    // set before the site objects are created.
    arn::TarvSetDocVer(arn::kCurrentDocVer);
    CreateSiteObjects();

    m_pszAppName = GetAppTitle();
    SetMessageBoxCaption(m_pszAppName);
    SetRegistryKey(CString(u"VELKO"));
    LoadStdProfileSettings(10);

    m_systemData.m_strFilePath = GetSystemDataFolder() + CString(u"/SystemData.pxm");
    QDir().mkpath(QString(GetSystemDataFolder()));
    m_systemData.ReadFile(CString());
    const CString cadPath = arn::TrimString(m_systemData.m_strDefaultCadParamFile);
    if (!cadPath.IsEmpty()) {
        // The path is entered before the file is tried and taken back from the site state when
        // reading fails. The current CAD setting is copied from the default one in both cases, so
        // the two start out equal.
        state.strCadParamPath = cadPath;
        m_cadDefault->m_path = cadPath;
        if (!m_cadDefault->ReadDefCad())
            state.strCadParamPath.Empty();
        m_cadCurrent->Copy(*m_cadDefault);
    }
    ReadHanSettei();

    if (!CreateMainFrame(info)) {
        m_nExitCode = 1;
        return FALSE;
    }
    // A switch the program does not know leaves the run undecided: it is
    // named, and nothing is opened or computed on a guess.
    if (!info.m_strUnknownSwitch.IsEmpty()) {
        CString message;
        message.Format(u"スイッチ '%s' は使えません。\n使えるスイッチは -simple、-gis、-tsa、-hide です"
                       u"（すべて小文字かすべて大文字で指定します）。",
            info.m_strUnknownSwitch);
        AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
        m_nExitCode = 1;
        return FALSE;
    }
    SetRunMode(info.m_nRunMode);
    if (info.m_nRunMode != 0) {
        // RunBatch's result decides only whether a visible program stays open. A hidden run
        // returns FALSE even after success, since nobody could close it; the process status is
        // read from m_nExitCode instead.
        const int result = RunBatch(info);
        state.bCaseCloseChecks = false;
        if (info.m_bHide)
            return FALSE;
        // The program stays open on the batch's site for the user.
        if (result)
            SetUnattendedRun(false);
        return result;
    }
    if (info.m_nShellCommand == CCommandLineInfo::FileOpen) {
        m_pMainFrame->GetInputWnd().SetSIUnit(arn::CUnitFilter::IsEnableSIUnit());
        // In a visible run a file that cannot be opened is not a failed start: the program goes on
        // with the empty input screen made by CreateMainFrame.
        if (!OpenSitePath(StartFolderPath(info.m_strFileName)) && info.m_bHide) {
            // Hidden, nobody could use the program on another site: the run
            // fails after its message instead of waiting unseen.
            m_nExitCode = 1;
            return FALSE;
        }
        return TRUE;
    }
    m_pMainFrame->GetInputWnd().SetSIUnit(arn::CUnitFilter::IsEnableSIUnit());
    // Reached only by a plain start. Batch runs and starts with a file name have returned above,
    // so they start no server here.
    m_dwDdeInst = StartDdeServer();
    return TRUE;
}

BOOL CARNwinApp::CreateMainFrame(const CMyCommandLineInfo& info)
{
    auto docTemplate = std::make_unique<CCaseDocTemplate>(IDR_CASETYPE);
    // The raw pointer is kept because ownership moves to the application on the next line, while
    // the template still has to be told its frame.
    CCaseDocTemplate* t = docTemplate.get();
    AddDocTemplate(std::move(docTemplate));
    m_pMainFrame = std::make_unique<CMainFrame>(*this);
    t->SetMainFrame(m_pMainFrame.get());
    if (!m_pMainFrame->LoadFrame(IDR_MAINFRAME)) {
        m_pMainFrame.reset();
        return FALSE;
    }
    m_pMainFrame->SetWindowText(BuildFrameTitle());
    AfxSetMainWnd(m_pMainFrame.get());
    m_pMainWnd = m_pMainFrame.get();
    // The first case of a site is the input screen, made without a dialog.
    if (!CreateCase())
        return FALSE;
    if (!info.m_bHide) {
        // Only the maximized state is restored. Any other stored value, such as 2 for a minimized
        // window, opens the window at normal size, so the program does not come up minimized.
        const int show = GetProfileInt(CString(u"Tarvisco_Info"), CString(u"ShowComand"), SW_SHOWNORMAL);
        m_pMainFrame->ShowWindow(show == SW_SHOWMAXIMIZED ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
        m_pMainFrame->UpdateWindow();
    }
    return TRUE;
}

// Also has to cope with a start that broke off early: the unique_ptr resets accept null, and the
// geology library is tested before it is written.
int CARNwinApp::ExitInstance()
{
    WriteHanSettei();
    // The cases go, and are freed, before the site data they refer to.
    CloseAllCases(TRUE);
    m_pConditionList.reset();
    m_pRepeatList.reset();
    if (m_pGeologyArray) {
        m_pGeologyArray->WriteData();
        m_pGeologyArray.reset();
    }
    m_pMoridokouCheck.reset();
    StopDdeServer(m_dwDdeInst);
    m_dwDdeInst = 0;
    ClearCalcResults();
    // Reset late, so a message raised while closing, such as a failed settings write, still goes
    // to the error stream in an unattended run and waits for no answer.
    SetUnattendedRun(false);
    return CWinApp::ExitInstance();
}

CString CARNwinApp::HanSetteiPath() const { return GetSystemDataFolder() + CString(u"/arnHan.sti"); }

void CARNwinApp::ReadHanSettei()
{
    // A missing file and one that cannot be opened both lead to the default values, but only the
    // missing one is written at once. An unreadable file stays as it is until WriteHanSettei runs,
    // which ExitInstance does at the latest.
    QFile file(HanSetteiPath().ToQString());
    // The first start: the shipped values, kept in a file of their own.
    if (!file.exists()) {
        m_hanSettei.SetDefault();
        WriteHanSettei();
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        AfxMessageBox(
            CString(u"のり面工の設定ファイル arnHan.sti が見つかりませんでした。\n初期設定値を使用します。"), MB_OK);
        m_hanSettei.SetDefault();
        return;
    }
    try {
        CArchive ar(&file, CArchive::load);
        m_hanSettei.Serialize(ar);
    } catch (CException&) {
        // A file cut short leaves the settings as they were.
        AfxMessageBox(CString(u"ファイル形式が正しくありません。このファイルは読み込めませんでした。"), MB_OK);
    }
}

void CARNwinApp::WriteHanSettei()
{
    // QSaveFile writes to a temporary file and replaces the real one only in commit. Leaving
    // without commit, after a failed open or an exception, discards the temporary file.
    QSaveFile file(HanSetteiPath().ToQString());
    bool written = file.open(QIODevice::WriteOnly);
    if (written) {
        try {
            // The archive lives only inside the try block, so it is destroyed before commit is
            // called on the file beneath it.
            CArchive ar(&file, CArchive::store);
            ar.SetStoreUnicode(false);
            m_hanSettei.Serialize(ar);
        } catch (CException&) {
            written = false;
        }
        written = written && file.commit();
    }
    // The previous file stays whole; the settings of this run are lost.
    if (!written)
        AfxMessageBox(CString(u"arnHan.sti を保存できませんでした。"), MB_OK | MB_ICONWARNING);
}

// Makes either the input screen or an ordinary case, depending on whether the site already has
// cases. The first one needs no dialog; later ones take name, shapes and loads from it. Returns
// null when there is no frame or condition list, when the dialog is cancelled, or when no window
// could be made. The case belongs to its document, so the pointer is good only while that document
// is open.
arn::CCase* CARNwinApp::CreateCase()
{
    CSiteState& state = SiteState();
    CMainFrame* frame = m_pMainFrame.get();
    CCaseDocTemplate* t = frame ? frame->GetCaseTemplate() : nullptr;
    if (!t || !m_pConditionList)
        return nullptr;
    // Switched off while the case is half built. Each way out below this line has to set it back
    // to true.
    state.bCaseCloseChecks = false;
    CCasePtrArray cases;
    const int n = frame->GetCaseArray(cases, 1);
    CNewCaseDlg dlg;
    if (n > 0) {
        dlg.Init(m_pConditionList.get(), &cases, nullptr);
        if (dlg.DoModal() != IDOK) {
            state.bCaseCloseChecks = true;
            return nullptr;
        }
    }
    // Created only after the dialog was confirmed, so Cancel leaves no document behind.
    CARNwinDoc* doc = t->CreateNewDocument();
    arn::CCase& c = *doc->GetCase();
    CString name;
    if (n > 0) {
        c.ResetStatusFlags();
        // The site's calculation conditions, as the input screen holds them
        // (an imported file's seismic state, Kh and planned Fs).
        for (const arn::CCase* other : cases)
            if (other && other->m_bInputScreen) {
                c.SetQuake(other->GetQuake());
                c.m_Kh = other->m_Kh;
                c.m_PFs = other->m_PFs;
                break;
            }
        // Pairs of shape kind and chosen index, with the kinds numbered as in ImportCadShapes: 0
        // terrain, 2 water level, 3 slip surface. A negative index means none was chosen. With
        // terrain 0, slip -1 and water 2, all three are passed to SetActive, which also records
        // the missing slip surface, but only terrain 0 and water 2 are made visible.
        const int active[3][2] = {{0, dlg.m_nTerrain}, {3, dlg.m_nSlip}, {2, dlg.m_nWater}};
        for (const auto& [kind, index] : active) {
            c.SetActive(kind, index, true);
            if (index >= 0)
                c.SetVisible(kind, index, true);
        }
        dlg.ApplyLoads(c, m_pConditionList->GetShapeSize(4));
        // The slip surface and the water level are brought to the terrain.
        if (c.GetActive(3) >= 0)
            m_pConditionList->EntryCutSlide(c);
        if (c.GetActive(2) >= 0)
            m_pConditionList->EntryFitWater(c, cases);
        // A case without a slip surface searches repeated arcs.
        c.m_bRepeat = dlg.m_nSlip < 0 ? 1 : 0;
        name = dlg.m_strName;
    } else {
        name = CString(u"入力画面");
        doc->SetInputScreen(1);
    }
    c.SetCaseName(name);
    CChildFrame* child = t->CreateNewFrame(doc, TRUE);
    if (!child) {
        // Without a window the user could not reach or close the document, so it is closed here,
        // before the flag goes back on.
        t->CloseDocument(doc);
        state.bCaseCloseChecks = true;
        return nullptr;
    }
    if (n == 0)
        child->MDIMaximize();
    if (n > 0 && dlg.m_nSlip < 0) {
        frame->GetWorkspaceWnd().ActivateTab(1);
        frame->SendMessage(CMainFrame::WM_WORKSPACE_TAB, 1, 0);
    }
    frame->SendMessage(CMainFrame::WM_UPDATE_WORKSPACE);
    state.bCaseCloseChecks = true;
    return &c;
}

void CARNwinApp::OnCaseNewCopy()
{
    CMainFrame* frame = m_pMainFrame.get();
    CARNwinDoc* doc = frame ? frame->GetActiveCaseDoc() : nullptr;
    if (!doc)
        return;
    if (doc->IsInputScreen()) {
        AfxMessageBox(CString(u"入力画面では実行できません"), MB_OK);
        return;
    }
    frame->AddCaseFromDialog();
}

void CARNwinApp::ConvertUnits(int si)
{
    // Returns the earlier rounding setting, which the last line puts back. Everything between is
    // converted with rounding on.
    const int rounding = arn::CUnitFilter::EnableRoundValue(1);
    arn::CUnitFilter::m_bSIUnit = si;
    const double coef = arn::CUnitFilter::GetCoefValue();
    if (m_pMainFrame)
        if (CCaseDocTemplate* t = m_pMainFrame->GetCaseTemplate())
            for (CARNwinDoc* doc : t->GetDocuments()) {
                // The site's values lie in several places: each document's case and arc case, the
                // static values of the case class, the condition list and the calculation results.
                // All are converted with the same coefficient in one pass; leaving one out would
                // mix tf and N in the next calculation.
                doc->GetCase()->ConvertSiUnit(si != 0, coef);
                doc->GetArcCase()->ConvertSiUnit(si != 0, coef);
            }
    arn::CCase::ConvertSiUnitStatic(si != 0, coef);
    if (m_pConditionList)
        m_pConditionList->ConvertSiUnit(si != 0, coef);
    ConvertCalcResultSiUnit();
    if (m_pMainFrame)
        m_pMainFrame->GetInputWnd().SetSIUnit(si);
    arn::CUnitFilter::EnableRoundValue(rounding);
}

void CARNwinApp::OnUnitSetting()
{
    // The dialog changes the unit filter itself, so the old unit has to be read before it opens.
    // From tf (0) to SI (1), si is 0 and now is 1: the tf to N text is shown, OK leads to
    // ConvertUnits(1), and Cancel puts the filter back to 0 with the values untouched.
    const int si = arn::CUnitFilter::IsEnableSIUnit();
    CSetUnitDlg dlg;
    if (dlg.DoModal() != IDOK)
        return;
    const int now = arn::CUnitFilter::IsEnableSIUnit();
    if (now == si) {
        // The unit is the same, so no value is converted, but a confirmed dialog still marks the
        // site as changed.
        SetGenbaModified(TRUE);
        return;
    }
    CString text;
    const CString coef = arn::CUnitFilter::DblToStr(arn::CUnitFilter::GetCoefValue());
    if (now)
        text.Format(u"換算係数 %s によって (tf)から (N)に値を換算します。\n※この操作のあと再び(tf)に戻しても\n"
                    u"　元の値を完全には復元できない可能性があります。\n\nよろしいですか？",
            coef);
    else
        text.Format(u"換算係数 %s によって (N)から (tf)に値を換算します。\n※この操作のあと再び(N)に戻しても\n"
                    u"　元の値を完全には復元できない可能性があります。\n\nよろしいですか？",
            coef);
    if (AfxMessageBox(text, MB_OKCANCEL) != IDOK) {
        arn::CUnitFilter::EnableSIUnit(si);
        return;
    }
    ConvertUnits(now);
    SetGenbaModified(TRUE);
}

void CARNwinApp::OnCadImport()
{
    // Opens the import library, and each path has to end in V_TarvIn_Exit. A failed or cancelled
    // open does that here; after a successful one ImportCadShapes does it, even when there is no
    // condition list.
    V_TarvIn_Init();
    // The remembered path is taken whole, however long.
    CString path = m_systemData.m_strLastImport;
    if (!m_systemData.m_strDefaultCad.IsEmpty())
        V_TarvIn_SetDefaultExt(m_systemData.m_strDefaultCad);
    SetCadLayers();
    if (!V_TarvIn_OpenCadFile(path, 1, 1, 1, 1, 0, 1, 1, 0, 1, 1)) {
        V_TarvIn_Exit();
        return;
    }
    ImportCadShapes();
}

void CARNwinApp::SetCadLayers()
{
    // The first four names follow the shape kinds 0 to 3 that ImportCadShapes reads back: terrain,
    // strata, water level, slip surface.
    V_TarvIn_SetLayerName(CString(u"地形"), CString(u"地層"), CString(u"水位"), CString(u"すべり面"), CString(u"なし"));
    V_TarvIn_SetLimit(-999.999, 9999.999, -999.999, 9999.999);
}

void CARNwinApp::ImportCadShapes()
{
    arn::CConditionList* cl = m_pConditionList.get();
    if (!cl) {
        V_TarvIn_Exit();
        return;
    }
    constexpr int kMaxShapePoints = 1000;
    // The lower limit comes from the library. The other three limits are worked out below from the
    // points taken over.
    cl->m_yMin = V_TarvIn_GetModelBottom();
    double minX = 9e32;
    double maxX = -9e32;
    double maxY = -9e32;
    int total = 0;
    int firstKind = -1;
    int firstCount = 0;
    bool truncated = false;
    // Sized for the largest shape the library hands out, not for the smaller number kept, because
    // GetCoordinats fills them before the count is cut. They are reused for each shape.
    std::vector<double> x(kTarvInMaxPoints);
    std::vector<double> y(kTarvInMaxPoints);
    std::vector<int> style(kTarvInMaxPoints);
    static const char16_t* const names[4] = {u"地形", u"地層線", u"水位", u"すべり面"};
    for (int kind = 0; kind < 4; ++kind) {
        const int count = V_TarvIn_GetShapeCount(kind);
        total += count;
        for (int j = 0; j < count; ++j) {
            int points
                = std::min(V_TarvIn_GetCoordinats(kind, j, x.data(), y.data(), style.data()), int(kTarvInMaxPoints));
            // A shape of 1200 points keeps its first 1000. The flag is shared by all shapes, so
            // the user gets one message at the end, however many were cut.
            if (points > kMaxShapePoints) {
                points = kMaxShapePoints;
                truncated = true;
            }
            arn::CShape* shape = cl->CreateShape(kind, cl->GetCorrectShapeName(kind, CString(names[kind])));
            if (!shape)
                continue;
            for (int i = 0; i < points; ++i) {
                // The converted value is used for both the stored point and the extents, so the
                // drawing range fits what the shape really holds.
                const double px = vhenkan::f8_45(x[size_t(i)], 0.001);
                const double py = vhenkan::f8_45(y[size_t(i)], 0.001);
                shape->Add(px, py);
                minX = std::min(minX, px);
                maxX = std::max(maxX, px);
                maxY = std::max(maxY, py);
                // Only slip surfaces carry a style per point. The point is added first, so index i
                // exists when its style is set; the cast relies on CreateShape returning a
                // CSpSlideFace for kind 3.
                if (kind == 3)
                    static_cast<arn::CSpSlideFace*>(shape)->SetStyle(i, style[size_t(i)]);
            }
            // Remembers the first shape created, for the page shown at the end. The size is read
            // right after creation and counts the new shape: with two terrains already in the
            // site, the first imported terrain gives 3.
            if (firstKind < 0) {
                firstKind = kind;
                firstCount = cl->GetShapeSize(kind);
            }
        }
    }
    // Cuts to whole tens and adds a margin of ten: a minimum of 23.4 becomes 20 - 10 = 10, a
    // maximum of 187.2 becomes 180 + 10 = 190. trunc goes towards zero, and the margin makes up
    // for that on the negative side: -23.4 gives -20 - 10 = -30, still below the point.
    cl->m_xMin = std::trunc(minX / 10.0) * 10.0 - 10.0;
    cl->m_xMax = std::trunc(maxX / 10.0) * 10.0 + 10.0;
    cl->m_yMax = std::trunc(maxY / 10.0) * 10.0 + 10.0;
    if (total > 0 && m_pMainFrame) {
        // Sent after the limits are set, since the frame adjusts its data size to them.
        m_pMainFrame->SendMessage(CMainFrame::WM_ADJUST_DATASIZE);
        m_pMainFrame->SendMessage(CMainFrame::WM_UPDATE_WORKSPACE);
        m_pMainFrame->SendMessage(CMainFrame::WM_SHOW_SHAPE_PAGE, WPARAM(firstKind), LPARAM(firstCount));
    }
    // The points have been copied into the shapes by now, so the library is closed before the
    // message box can hold the program up.
    V_TarvIn_Exit();
    if (truncated) {
        AfxMessageBox(CString(u"Tarvisco で登録可能な座標データは") + arn::CUnitFilter::IntToStr(kMaxShapePoints)
                + CString(u"点です。\n(超過分は読み込みません)"),
            MB_OK);
    }
    if (total > 0)
        SetGenbaModified(TRUE);
}

void CARNwinApp::OnAppAbout()
{
    CAboutDlg dlg;
    dlg.DoModal();
}

void CARNwinApp::OnHelpManual()
{
    OpenManualFile(CString(QDir(QString(GetSystemDataFolder())).filePath(QStringLiteral("manual.pdf"))));
}
