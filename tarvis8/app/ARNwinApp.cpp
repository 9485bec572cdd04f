#include "app/ARNwinApp.h"

#include "app/MyCommandLineInfo.h"
#include "app/SiteState.h"
#include "dialogs/input/InputWnd.h"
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
#include "outside/arnplan/MoridokouCheck.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QUrl>

#include <cmath>

namespace {
CARNwinApp*& TheApp()
{
    static CARNwinApp* app = nullptr;
    return app;
}
} // namespace

CARNwinApp* GetARNwinApp() { return TheApp(); }

arn::CConditionList* GetConditionList() { return TheApp() ? TheApp()->GetConditionList() : nullptr; }

arn::CRepeatList* GetRepeatList() { return TheApp() ? TheApp()->GetRepeatList() : nullptr; }

CString GetProductName() { return CString(u"Tarvisco"); }

CString GetVersionString(int kind)
{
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
    if (!TheApp())
        TheApp() = this;
    SetCommands();
}

CARNwinApp::~CARNwinApp()
{
    // The frame and its case documents go before the data they show.
    if (m_pMainFrame) {
        if (CCaseDocTemplate* t = m_pMainFrame->GetCaseTemplate())
            t->CloseAllDocuments();
        m_pMainFrame.reset();
    }
    if (TheApp() == this)
        TheApp() = nullptr;
}

void CARNwinApp::SetCommands()
{
    SetCommandHandler(ID_APP_ABOUT, [this] { OnAppAbout(); });
    SetCommandHandler(ID_HELP_MANUAL, [this] { OnHelpManual(); });
    SetCommandHandler(ID_FILE_NEW_CASE, [this] { OnCaseNew(); });
    SetCommandHandler(ID_CASE_NEW_COPY, [this] { OnCaseNewCopy(); });
    for (UINT id : {33086u, 33087u})
        SetCommandHandler(id, [] {});
}

void CARNwinApp::CreateSiteObjects()
{
    m_pConditionList = std::make_unique<arn::CConditionList>(true);
    m_pRepeatList = std::make_unique<arn::CRepeatList>();
    m_pGeologyArray = std::make_unique<arn::CGeologyArray>();
    m_pGeologyArray->ReadData();
    m_pMoridokouCheck = std::make_unique<arn::CMoridokouCheckDataSet>();
}

BOOL CARNwinApp::InitInstance()
{
    CMyCommandLineInfo info;
    info.ParseArguments(GetArguments());
    CSplashWnd::EnableSplashScreen(info.m_bShowSplash);
    CSiteState& state = SiteState();
    state.bGenbaModified = false;
    state.nDocVersion = arn::kCurrentDocVer;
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
        state.strCadParamPath = cadPath;
        m_cadDefault->m_path = cadPath;
        if (!m_cadDefault->ReadDefCad())
            state.strCadParamPath.Empty();
        m_cadCurrent->Copy(*m_cadDefault);
    }
    ReadHanSettei();

    if (!CreateMainFrame(info))
        return FALSE;
    SetRunMode(info.m_nRunMode);
    if (info.m_nRunMode != 0) {
        // The batch modes come with the site commands; a batch run ends here.
        state.bCaseCloseChecks = false;
        return info.m_bHide ? FALSE : TRUE;
    }
    if (info.m_nShellCommand == CCommandLineInfo::FileOpen) {
        state.strGenbaPath = info.m_strFileName;
        state.bDirectOpen = 1;
        OnSiteOpen();
        state.bDirectOpen = 0;
        return TRUE;
    }
    m_pMainFrame->GetInputWnd().SetSIUnit(arn::CUnitFilter::IsEnableSIUnit());
    return TRUE;
}

BOOL CARNwinApp::CreateMainFrame(const CMyCommandLineInfo& info)
{
    auto docTemplate = std::make_unique<CCaseDocTemplate>(IDR_CASETYPE);
    CCaseDocTemplate* t = docTemplate.get();
    AddDocTemplate(std::move(docTemplate));
    m_pMainFrame = std::make_unique<CMainFrame>(*this);
    t->SetMainFrame(m_pMainFrame.get());
    if (!m_pMainFrame->LoadFrame(IDR_MAINFRAME)) {
        m_pMainFrame.reset();
        return FALSE;
    }
    m_pMainFrame->SetWindowText(GetAppTitle() + CString(u" - 無題"));
    AfxSetMainWnd(m_pMainFrame.get());
    m_pMainWnd = m_pMainFrame.get();
    // The first case of a site is the input screen, made without a dialog.
    if (!CreateCase())
        return FALSE;
    if (!info.m_bHide) {
        const int show = GetProfileInt(CString(u"Tarvisco_Info"), CString(u"ShowComand"), SW_SHOWNORMAL);
        m_pMainFrame->ShowWindow(show == SW_SHOWMAXIMIZED ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
        m_pMainFrame->UpdateWindow();
    }
    return TRUE;
}

int CARNwinApp::ExitInstance()
{
    WriteHanSettei();
    if (m_pMainFrame) {
        if (CCaseDocTemplate* t = m_pMainFrame->GetCaseTemplate())
            t->CloseAllDocuments();
    }
    m_pConditionList.reset();
    m_pRepeatList.reset();
    if (m_pGeologyArray) {
        m_pGeologyArray->WriteData();
        m_pGeologyArray.reset();
    }
    m_pMoridokouCheck.reset();
    ClearCalcResults();
    return CWinApp::ExitInstance();
}

CString CARNwinApp::HanSetteiPath() const { return GetSystemDataFolder() + CString(u"/arnHan.sti"); }

void CARNwinApp::ReadHanSettei()
{
    QFile file(HanSetteiPath().ToQString());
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
    }
}

void CARNwinApp::WriteHanSettei()
{
    QSaveFile file(HanSetteiPath().ToQString());
    if (!file.open(QIODevice::WriteOnly))
        return;
    {
        CArchive ar(&file, CArchive::store);
        ar.SetStoreUnicode(false);
        m_hanSettei.Serialize(ar);
    }
    file.commit();
}

arn::CCase* CARNwinApp::CreateCase()
{
    CSiteState& state = SiteState();
    CMainFrame* frame = m_pMainFrame.get();
    CCaseDocTemplate* t = frame ? frame->GetCaseTemplate() : nullptr;
    if (!t || !m_pConditionList)
        return nullptr;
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
    CARNwinDoc* doc = t->CreateNewDocument();
    arn::CCase& c = *doc->GetCase();
    CString name;
    if (n > 0) {
        casestate::ResetStatusFlags(c);
        const int active[3][2] = {{0, dlg.m_nTerrain}, {3, dlg.m_nSlip}, {2, dlg.m_nWater}};
        for (const auto& [kind, index] : active) {
            casestate::SetActive(c, kind, index, true);
            if (index >= 0)
                casestate::SetVisible(c, true, kind, index);
        }
        for (int i = 0; i < m_pConditionList->GetShapeSize(4); ++i) {
            if (dlg.IsLoadConsidered(i)) {
                casestate::SetActive(c, 4, i, false);
                casestate::SetVisible(c, true, 4, i);
            } else {
                casestate::SetInActive(c, 4, i);
            }
        }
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
    const int rounding = arn::CUnitFilter::EnableRoundValue(1);
    arn::CUnitFilter::EnableSIUnit(si);
    const double coef = arn::CUnitFilter::GetCoefValue();
    if (m_pMainFrame)
        if (CCaseDocTemplate* t = m_pMainFrame->GetCaseTemplate())
            for (CARNwinDoc* doc : t->GetDocuments()) {
                doc->GetCase()->ConvertSiUnit(si != 0, coef);
                doc->GetArcCase()->ConvertSiUnit(si != 0, coef);
            }
    arn::CCase::ConvertStaticSiUnit(si != 0, coef);
    if (m_pConditionList)
        m_pConditionList->ConvertSiUnit(si != 0, coef);
    ConvertCalcResultSiUnit();
    if (m_pMainFrame)
        m_pMainFrame->GetInputWnd().SetSIUnit(si);
    arn::CUnitFilter::EnableRoundValue(rounding);
}

void CARNwinApp::OnUnitSetting() { }

void CARNwinApp::OnCadImport() { }

void CARNwinApp::OnAppAbout()
{
    CAboutDlg dlg;
    dlg.DoModal();
}

void CARNwinApp::OnHelpManual()
{
    const QString path = QDir(QString(GetSystemDataFolder())).filePath(QStringLiteral("manual.pdf"));
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void CARNwinApp::OnSiteOpen() { }

void CARNwinApp::OpenDroppedFile(int) { }
