// The site commands of the slope program: new, open, save, save as, the
// recent files, dropped files and the prompt for unsaved changes, over the
// site file of doc/SiteFile. A file is read whole into new objects; only
// then are the open cases closed and the site replaced.
#include "dialogs/input/InputBoringAllDlg.h"
#include "app/ARNwinApp.h"
#include "app/SiteState.h"
#include "dialogs/input/InputNewDataDlg.h"
#include "dialogs/input/InputWnd.h"
#include "dialogs/result/CalcResults.h"
#include "doc/ARNwinDoc.h"
#include "doc/OlderVersionLosses.h"
#include "doc/ResultInputs.h"
#include "doc/SiteFile.h"
#include "frame/CaseDocTemplate.h"
#include "frame/ChildFrame.h"
#include "frame/MainFrame.h"
#include "framework/Archive.h"
#include "framework/FileDialog.h"
#include "framework/MessageBox.h"
#include "framework/Path.h"
#include "framework/Profile.h"
#include "outside/arncalc/RepeatList.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/CadSetting.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/DocVer.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/arnplan/MoridokouCheck.h"
#include "outside/arnplan/Taisakukou.h"

namespace {

// Each entry is a label and its patterns parted by a bar, and a double bar closes the list. One
// entry may carry several patterns, as the one for the old formats does, parted by semicolons.
const char16_t* const kOpenFilter
    = u"Tarvisco Version8 DataFile (*.tv8)|*.tv8|Tarvisco Version7 DataFile (*.tv7)|*.tv7|Tarvisco Datas (*.tv6, "
      u"*.a55, *.tv5, *.a45, *.tv4, *.tv3, *.tv2, *.tv1)|*.tv6; *.a55; *.tv5; *.a45; *.tv4; *.tv3; *.tv2; "
      u"*.tv1|ARN(MS-DOS) DataFile (*.arn)|*.arn|All Files(*.*)|*.*||";
// Only the current format is offered here. The older formats are written through SaveOlderVersion,
// which has a filter for each of them.
const char16_t* const kSaveFilter = u"Tarvisco Version8 DataFile (*.tv8)|*.tv8||";
const char16_t* const kRecentSection = u"Recent File List";

// The extension of the file name, without its dot; empty when none.
CString ExtensionOf(const CString& path)
{
    // The folder is cut off first, so a dot in a folder name is not taken for the start of an
    // extension. A name such as "a.b.tv8" gives "tv8", and a name that ends in a dot gives an
    // empty text, just like one without a dot.
    const CString name = fw::FileNameOf(path);
    const int dot = name.ReverseFind(u'.');
    return dot < 0 ? CString() : name.Mid(dot + 1);
}

CString MissingFileMessage(const CString& path)
{
    CString text;
    text.Format(
        u"'%s'を開くことができません。\nこのファイルが存在するか、ファイルのパスは正しいかを確認してください。", path);
    return text;
}

// Shows the message itself, so a caller only has to return when this gives true. Without a frame,
// or without countermeasure works in use, nothing is refused.
bool RefusedInCountermeasureMode(CMainFrame* frame)
{
    const arn::CTaisakukou* works = frame ? frame->GetActiveTaisakukou() : nullptr;
    if (!works || !works->IsUseTaisaku())
        return false;
    AfxMessageBox(CString(u"現在この動作はできません。"), MB_OK);
    return true;
}

} // namespace

CString BuildFrameTitle()
{
    // The title is worked out afresh from the site path, so it is right only if SetFrameTitle runs
    // after each change of strGenbaPath. Only the last extension is dropped: "dam.v2.tv8" shows as
    // "dam.v2".
    const CString& path = SiteState().strGenbaPath;
    CString name(u"無題");
    if (!path.IsEmpty()) {
        name = fw::FileNameOf(path);
        const int dot = name.ReverseFind(u'.');
        if (dot >= 0)
            name = name.Left(dot);
    }
    CString title;
    title.Format(u"%s - [%s]", GetAppTitle(), name);
    return title;
}

void CARNwinApp::SetFrameTitle()
{
    if (m_pMainFrame)
        m_pMainFrame->SetWindowText(BuildFrameTitle());
}

// Expects the extension with its leading dot, which ExtensionOf leaves off, so callers put it
// back. Case does not matter. A path without an extension arrives as "." and does not count as
// older, while ".tv8b" does.
bool CARNwinApp::IsOlderSiteExtension(const CString& extension)
{
    CString e = extension;
    e.MakeLower();
    for (const char16_t* older :
        {u".tv8b", u".tv7", u".tv6", u".a55", u".tv5", u".a45", u".tv4", u".tv3", u".tv2", u".tv1", u".arn"})
        if (e == CString(older))
            return true;
    return false;
}

// Collects plain pointers into the objects the application and the open documents own. The result
// is good only for immediate use: closing a case or replacing a list leaves it pointing at objects
// that are gone.
CSiteRef CARNwinApp::SiteRef()
{
    CSiteRef r;
    r.conditions = m_pConditionList.get();
    r.repeat = m_pRepeatList.get();
    r.check = m_pMoridokouCheck.get();
    if (m_pMainFrame)
        if (CCaseDocTemplate* t = m_pMainFrame->GetCaseTemplate()) {
            const CARNwinDoc* active = m_pMainFrame->GetActiveCaseDoc();
            for (CARNwinDoc* doc : t->GetDocuments()) {
                // The index is taken before the push, so it is the position the active case is
                // about to get: with two cases already listed it becomes 2.
                if (doc == active)
                    r.activeCase = int(r.cases.size());
                r.cases.push_back(&doc->Data());
            }
        }
    r.results = GetCalcResArray();
    r.danmen = GetSaftyDanmen();
    r.picture = &m_picture;
    r.cad = m_cadCurrent.get();
    return r;
}

// The caller picks the version here, whereas StoreCases and LoadCases work with the version in
// force in the library.
void CARNwinApp::StoreSite(CArchive& ar, int version) { CSiteFile::StoreSite(ar, SiteRef(), version); }

void CARNwinApp::StoreCases(CArchive& ar) { CSiteFile::StoreCases(ar, SiteRef(), arn::TarvGetDocVer()); }

void CARNwinApp::LoadCases(CArchive& ar)
{
    // The records are read against the open section and repeat list, which
    // the reading site borrows and gives back whatever happens.
    CSite site(false);
    // Until they are moved back, the application's own two pointers are null, so nothing called
    // during the read may go through them.
    site.conditions = std::move(m_pConditionList);
    site.repeat = std::move(m_pRepeatList);
    try {
        CSiteFile::LoadCases(ar, site, arn::TarvGetDocVer());
    } catch (...) {
        // On a failure the lists return before the exception goes on, and AdoptCases is not
        // reached, so the open cases stay as they were.
        m_pConditionList = std::move(site.conditions);
        m_pRepeatList = std::move(site.repeat);
        throw;
    }
    m_pConditionList = std::move(site.conditions);
    m_pRepeatList = std::move(site.repeat);
    // An index of -1 matches no case, so none is singled out for activation.
    AdoptCases(site.cases, -1);
}

// Turns the records read from a file into open documents with frames, in place of those now open.
// The case data is moved out and the vector emptied, so the caller must not use the cases
// afterwards.
void CARNwinApp::AdoptCases(std::vector<CSiteCase>& cases, int activeIndex)
{
    CloseAllCases(FALSE);
    CCaseDocTemplate* t = m_pMainFrame ? m_pMainFrame->GetCaseTemplate() : nullptr;
    if (!t)
        return;
    CSiteState& state = SiteState();
    // CloseAllCases has just switched the checks on again, so they are switched off a second time
    // for the building of the new frames. The return above comes before this, so it leaves them
    // on.
    state.bCaseCloseChecks = false;
    CChildFrame* last = nullptr;
    CChildFrame* active = nullptr;
    for (size_t i = 0; i < cases.size(); ++i) {
        CARNwinDoc* doc = t->CreateNewDocument();
        // The data goes in first, because the input-screen flag on the next line is read from the
        // case that has just been moved in.
        doc->Data() = std::move(cases[i]);
        doc->SetInputScreen(doc->GetCase()->m_bInputScreen);
        doc->SetCaseTitle();
        if (CChildFrame* child = t->CreateNewFrame(doc, TRUE)) {
            last = child;
            if (int(i) == activeIndex)
                active = child;
        }
    }
    cases.clear();
    // The last child made is maximised, and only then is the wanted one activated, so that the
    // case chosen by activeIndex has the final say.
    if (last)
        last->MDIMaximize();
    if (active)
        m_pMainFrame->ActivateChild(active);
    state.bCaseCloseChecks = true;
}

// The close checks are on when this returns, whatever they were before. A caller that needs them
// off for longer, as ResetSite and AdoptCases do, must clear the flag after this call, not before
// it.
void CARNwinApp::CloseAllCases(BOOL bEndSession)
{
    CSiteState& state = SiteState();
    state.bCaseCloseChecks = false;
    if (m_pMainFrame) {
        if (CCaseDocTemplate* t = m_pMainFrame->GetCaseTemplate())
            t->CloseAllDocuments(bEndSession);
        m_pMainFrame->ResetCaseTracking();
    }
    state.bCaseCloseChecks = true;
}

// The cases are closed before their lists are replaced, so no open case outlives the condition
// list it was worked out on.
void CARNwinApp::ResetSite()
{
    CSiteState& state = SiteState();
    CloseAllCases(FALSE);
    state.bCaseCloseChecks = false;
    // The assignment destroys the old list. A pointer fetched earlier through GetConditionList is
    // dead from here on, which is why OnSiteNew fetches its own after the reset.
    m_pConditionList = std::make_unique<arn::CConditionList>(true);
    ClearCalcResults();
    m_pRepeatList = std::make_unique<arn::CRepeatList>();
    m_pMoridokouCheck = std::make_unique<arn::CMoridokouCheckDataSet>();
    if (m_pMainFrame) {
        m_pMainFrame->UpdateWorkspace();
        // The input window lets go of the old site's shapes: their rows
        // would show, and take typing, as if they were the new site's.
        m_pMainFrame->GetInputWnd().ClearInput(-1);
        m_pMainFrame->GetInputWnd().EnableInput(0);
    }
    CreateCase();
    // The path must be empty before the title is set, since the title is built from it and then
    // shows the site as untitled.
    state.strGenbaPath.Empty();
    SetFrameTitle();
    state.bCaseCloseChecks = true;
    if (m_pMainFrame) {
        m_pMainFrame->SendMessage(CMainFrame::WM_WORKSPACE_TAB, 0, 0);
        m_pMainFrame->RedrawAllViews();
    }
    m_systemData.ApplyToLibraries();
    // Cleared only after the first case has been created, so that making it does not count as a
    // change by the user.
    SetGenbaModified(FALSE);
    if (!arn::CUnitFilter::m_bSIUnit)
        ConvertUnits(1);
    arn::CUnitFilter::SetDefault();
    arn::CSliceList::SetDefault();
}

// Gives 1 when the site was replaced and 0 when the file was refused. Both refusals return before
// CloseAllCases, so the open cases are still there after the message.
int CARNwinApp::ReadSiteFile(const CString& path, int mode)
{
    CSiteState& state = SiteState();
    SiteLoadResult r = CSiteFile::OpenSiteFile(path, m_picture, *m_cadCurrent);
    if (r.status == SiteLoadStatus::Empty) {
        // A 0-byte file is what a failed copy or a full disk leaves: it is
        // reported, not taken for a new site that a save would then write
        // over it.
        AfxMessageBox(CSiteFile::EmptyFileMessage(path), MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
    if (r.status != SiteLoadStatus::Loaded || !r.site) {
        AfxMessageBox(r.message, MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
    CSite& site = *r.site;
    // Reading leaves the version of the file in force in the library. A later save puts
    // nDocVersion back to the current version, while nLastReadVersion goes on telling what was
    // read.
    state.nDocVersion = arn::TarvGetDocVer();
    state.nLastReadVersion = state.nDocVersion;
    SetGenbaModified(FALSE);
    // Mode 1 is the reload of ReloadSiteFrom, whose file only lends its contents and must not show
    // up among the recent files.
    if (mode != 1)
        AddToRecentFileList(path);
    // The old cases go before the lists are swapped beneath them. AdoptCases closes all cases once
    // more, which by then finds none.
    CloseAllCases(FALSE);
    m_pConditionList = std::move(site.conditions);
    m_pRepeatList = std::move(site.repeat);
    m_pMoridokouCheck = std::move(site.check);
    AdoptCalcResults(std::move(site.results), std::move(site.danmen));
    m_picture = site.picture;
    m_cadCurrent->Copy(site.cad);
    // In a reload this path does not last: ReloadSiteFrom puts the former one back after the read.
    state.strGenbaPath = path;
    // Sent with 0 before the cases are rebuilt and with 1 once the workspace is up to date. Both
    // this message and m_bDrawCorrect form a pair around the swap, so a return added in between
    // would have to restore both.
    if (m_pMainFrame)
        m_pMainFrame->SendMessage(CMainFrame::WM_REDRAW_ON_INPUT, 0, 0);
    arn::CSpSlideFace::m_bDrawCorrect = false;
    // No countermeasure flow is open in a site just read. A file saved while
    // one was open keeps its mode, which would leave the case as if the flow
    // were still there: its anchors drawn over the section, its commands and
    // every other flow refused.
    for (CSiteCase& sc : site.cases)
        if (sc.pTaisakukou)
            sc.pTaisakukou->SetMode(-1);
    AdoptCases(site.cases, site.activeCase);
    if (m_pMainFrame) {
        m_pMainFrame->UpdateWorkspace();
        m_pMainFrame->SendMessage(CMainFrame::WM_SET_EDITABLE, 0, 0);
        m_pMainFrame->SendMessage(CMainFrame::WM_SHOW_SHAPE_PAGE, 0, 0);
        m_pMainFrame->SendMessage(CMainFrame::WM_REDRAW_ON_INPUT, 1, 0);
        m_pMainFrame->RedrawAllViews();
        m_pMainFrame->GetInputWnd().SetSIUnit(arn::CUnitFilter::IsEnableSIUnit());
    }
    SetFrameTitle();
    arn::CSpSlideFace::m_bDrawCorrect = true;
    return 1;
}

int CARNwinApp::OpenSitePath(const CString& path, int mode)
{
    // A folder also passes the existence test, so it is refused separately.
    if (!PathFileExists(path) || PathIsDirectory(path)) {
        AfxMessageBox(MissingFileMessage(path), MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
    // The comparison ignores case, so "OLD.ARN" is imported too. Such a file does not go through
    // ReadSiteFile, and the call counts as 1 once the import returns.
    if (ExtensionOf(path).CompareNoCase(CString(u"arn")) == 0) {
        ImportDosFile(&path);
        return 1;
    }
    return ReadSiteFile(path, mode);
}

// Does not ask about unsaved changes; that is up to the caller, as OnSiteOpen does. With mode 1 or
// bDirectOpen the path already in the state is opened without a dialog. A cancelled dialog gives
// 0, the same as a file that was refused.
int CARNwinApp::LoadSite(int mode)
{
    CSiteState& state = SiteState();
    if (RefusedInCountermeasureMode(m_pMainFrame.get()))
        return 0;
    if (mode == 1 || state.bDirectOpen)
        return OpenSitePath(state.strGenbaPath, mode);
    CFileDialog dlg(TRUE, CString(u"tv8"), state.strGenbaPath, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
        CString(kOpenFilter), m_pMainFrame.get());
    if (!m_systemData.m_strLastData.IsEmpty())
        dlg.m_ofn.lpstrInitialDir = m_systemData.m_strLastData;
    if (dlg.DoModal() != IDOK)
        return 0;
    const CString path = dlg.GetPathName();
    // The folder is remembered before the file is read, so it is kept even if the file turns out
    // to be unreadable. The empty argument makes WriteFile use the settings' own path.
    m_systemData.m_strLastData = fw::DirOf(path);
    m_systemData.WriteFile(CString());
    return OpenSitePath(path, mode);
}

// Takes the contents of another file while the site keeps its own name. LoadSite(1) opens whatever
// strGenbaPath holds, so the path is lent to it for the call. The title is set again because a
// successful read has named the window after the lent file.
int CARNwinApp::ReloadSiteFrom(const CString& path)
{
    CSiteState& state = SiteState();
    const CString kept = state.strGenbaPath;
    state.strGenbaPath = path;
    const int loaded = LoadSite(1);
    state.strGenbaPath = kept;
    SetFrameTitle();
    return loaded;
}

// Callers need only test for IDCANCEL. IDNO also stands for a site without changes, and IDYES is
// returned only after the save has succeeded.
int CARNwinApp::PromptSaveModified()
{
    const CSiteState& state = SiteState();
    if (!state.bGenbaModified)
        return IDNO;
    CString text;
    text.Format(u"ファイル '%s'の内容は変更されています。\n保存しますか？",
        state.strGenbaPath.IsEmpty() ? CString(u"無題") : state.strGenbaPath);
    const int answer = AfxMessageBox(text, MB_YESNOCANCEL | MB_ICONQUESTION);
    // A save that did not happen must not let the caller drop the site.
    if (answer == IDYES && !OnSiteSave())
        return IDCANCEL;
    return answer;
}

bool CARNwinApp::SaveSiteFile(const CString& path, int version)
{
    CString message;
    const CSiteRef site = SiteRef();
    // No file keeps a result whose input has changed since it was made.
    if (site.conditions && site.repeat)
        DropOutdatedResults(site.cases, *site.conditions, *site.repeat);
    if (CSiteFile::SaveSiteFile(path, site, version, message))
        return true;
    AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
    return false;
}

bool CARNwinApp::OnSiteSave()
{
    CSiteState& state = SiteState();
    // The version in the state and the one in the library are set together, before anything is
    // stored, since a site read from an older file has left its own version in both.
    state.nDocVersion = arn::kCurrentDocVer;
    arn::TarvSetDocVer(arn::kCurrentDocVer);
    const CString& path = state.strGenbaPath;
    // A site opened from "bank.TV7" is sent to the save dialog, so its older file is not
    // overwritten in the current format. A site without a path goes the same way.
    if (path.IsEmpty() || IsOlderSiteExtension(CString(u".") + ExtensionOf(path)))
        return OnSiteSaveAs();
    if (!SaveSiteFile(path, arn::kCurrentDocVer))
        return false;
    // Reached only after a successful write, so after a failed one the user is still asked about
    // the changes.
    SetGenbaModified(FALSE);
    return true;
}

bool CARNwinApp::OnSiteSaveAs()
{
    CSiteState& state = SiteState();
    state.nDocVersion = arn::kCurrentDocVer;
    arn::TarvSetDocVer(arn::kCurrentDocVer);
    // A copy is needed, because the state's path is replaced below while the old path still serves
    // for the proposal and the project files.
    const CString oldPath = state.strGenbaPath;
    CString proposed = oldPath.IsEmpty() ? CString(u"無題") : oldPath;
    // The dot is kept and the rest replaced: "bank.tv7" is proposed as "bank.tv8".
    if (!oldPath.IsEmpty() && IsOlderSiteExtension(CString(u".") + ExtensionOf(oldPath)))
        proposed = oldPath.Left(oldPath.ReverseFind(u'.') + 1) + CString(u"tv8");
    CFileDialog dlg(FALSE, CString(u"tv8"), proposed, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, CString(kSaveFilter),
        m_pMainFrame.get());
    if (!m_systemData.m_strLastData.IsEmpty())
        dlg.m_ofn.lpstrInitialDir = m_systemData.m_strLastData;
    if (dlg.DoModal() != IDOK)
        return false;
    const CString path = dlg.GetPathName();
    // Until the write has succeeded the path, the title and the modified flag stay untouched, so a
    // cancel or an error leaves the site under its old name.
    if (!SaveSiteFile(path, arn::kCurrentDocVer))
        return false;
    // The liquefaction tool's project files of the cases go along.
    if (m_pMainFrame)
        m_pMainFrame->SyncToolProjectFiles(3, oldPath, path);
    AddToRecentFileList(path);
    state.strGenbaPath = path;
    m_systemData.m_strLastData = fw::DirOf(path);
    m_systemData.WriteFile(CString());
    SetGenbaModified(FALSE);
    SetFrameTitle();
    return true;
}

// An export: the site keeps its path, its title and its modified flag, so changes still have to be
// saved in the current format.
bool CARNwinApp::SaveOlderVersion(int number)
{
    struct Row
    {
        int version;
        const char16_t* ext;
        const char16_t* filter;
    };
    // The rows stand in the order of the version number, since number - 1 is the index: 7 picks
    // the row of version 452 and "tv7". A new row also needs the range check below widened.
    static const Row rows[7] = {
        {104, u"tv1", u"Tarvisco Version1 DataFile (*.tv1)|*.tv1||"},
        {200, u"tv2", u"Tarvisco Version2 DataFile (*.tv2)|*.tv2||"},
        {302, u"tv3", u"Tarvisco Version3 DataFile (*.tv3)|*.tv3||"},
        {375, u"tv4", u"Tarvisco Version4 DataFile (*.tv4)|*.tv4||"},
        {412, u"tv5", u"Tarvisco Version5 DataFile (*.tv5)|*.tv5||"},
        {450, u"tv6", u"Tarvisco Version6 DataFile (*.tv6)|*.tv6||"},
        {452, u"tv7", u"Tarvisco Version7 DataFile (*.tv7)|*.tv7||"},
    };
    if (number < 1 || number > 7)
        return false;
    const Row& row = rows[number - 1];
    // What the older file will not keep is said before anything is written.
    if (const std::vector<CString> losses = OlderVersionLosses(SiteRef(), row.version); !losses.empty()) {
        CString name;
        name.Format(u"Version%d", number);
        if (AfxMessageBox(OlderVersionLossQuestion(name, losses), MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK)
            return false;
    }
    CFileDialog dlg(FALSE, CString(row.ext), CString(u"無題"), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
        CString(row.filter), m_pMainFrame.get());
    if (!m_systemData.m_strLastExport.IsEmpty())
        dlg.m_ofn.lpstrInitialDir = m_systemData.m_strLastExport;
    if (dlg.DoModal() != IDOK)
        return false;
    const CString path = dlg.GetPathName();
    // The file is written for the older version, which every record sees;
    // the current version is in force again afterwards.
    const bool written = SaveSiteFile(path, row.version);
    // Restored before the result is looked at, so that a failed export does not leave the older
    // version in force either.
    SiteState().nDocVersion = arn::kCurrentDocVer;
    arn::TarvSetDocVer(arn::kCurrentDocVer);
    if (!written)
        return false;
    // Exports remember a folder of their own, apart from the one the open and save dialogs share.
    m_systemData.m_strLastExport = fw::DirOf(path);
    m_systemData.WriteFile(CString());
    return true;
}

void CARNwinApp::OnSiteNew()
{
    if (PromptSaveModified() == IDCANCEL)
        return;
    ResetSite();
    // The new site's header and drawing range; Cancel keeps the empty site.
    CInputNewDataDlg dlg;
    // The list must be fetched after ResetSite, which has put a new one in place of the old.
    dlg.SetConditionList(GetConditionList());
    if (dlg.DoModal() != IDOK)
        return;
    SetGenbaModified(TRUE);
    // The borings next, when the user asked for them with every new site.
    if (SiteState().nBoringStartup) {
        CInputBoringAllDlg borings;
        borings.SetConditionList(GetConditionList());
        borings.DoModal();
    }
    if (m_pMainFrame)
        m_pMainFrame->RedrawAllViews();
}

int CARNwinApp::OnSiteOpen()
{
    // Asked first, so that a site with unsaved changes is saved or given up before the dialog
    // appears. The countermeasure check is left to LoadSite.
    if (PromptSaveModified() == IDCANCEL)
        return 0;
    return LoadSite(0);
}

void CARNwinApp::OnOpenRecentSite(UINT id)
{
    if (RefusedInCountermeasureMode(m_pMainFrame.get()))
        return;
    // Menu ids count from ID_RECENT_FIRST and the stored entries from 1: the first command has
    // index 0 and reads "File1".
    const int index = int(id) - int(ID_RECENT_FIRST);
    CString entry;
    entry.Format(u"File%d", index + 1);
    const CString path = GetProfileString(CString(kRecentSection), entry, CString());
    if (path.IsEmpty())
        return;
    // Tested before the question about unsaved changes, so the user is not asked to save for a
    // file that cannot be opened. The dead entry leaves the list by its zero-based index.
    if (!PathFileExists(path)) {
        AfxMessageBox(MissingFileMessage(path), MB_OK | MB_ICONEXCLAMATION);
        RemoveRecentFile(index);
        return;
    }
    if (PromptSaveModified() == IDCANCEL)
        return;
    OpenSitePath(path, 0);
}

void CARNwinApp::AddToRecentFileList(const CString& path)
{
    // Common terrain-data files never enter the list.
    if (ExtensionOf(path).CompareNoCase(CString(u"xml")) == 0)
        return;
    // The class name is needed: without it the method would call itself.
    CWinApp::AddToRecentFileList(path);
    if (m_pMainFrame)
        m_pMainFrame->RefreshRecentFiles();
}

void CARNwinApp::RemoveRecentFile(int index)
{
    RemoveFromRecentFileList(index);
    if (m_pMainFrame)
        m_pMainFrame->RefreshRecentFiles();
}

// Works on the path left in strDroppedPath, which has to be set before the call. Kinds other than
// 0 are ignored.
void CARNwinApp::OpenDroppedFile(int kind)
{
    if (kind != 0)
        return;
    // The dropped file is opened once the open site may go.
    if (PromptSaveModified() == IDCANCEL)
        return;
    OpenSitePath(SiteState().strDroppedPath, 0);
}
