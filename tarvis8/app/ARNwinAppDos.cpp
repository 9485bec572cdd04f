// The MS-DOS data file commands of the slope program: a file of the
// predecessor read as a new site, and the site's first ten cases written.
#include "app/ARNwinApp.h"
#include "app/SiteState.h"
#include "dialogs/input/InputWnd.h"
#include "dialogs/input/SaveDosFileDlg.h"
#include "doc/ARNwinDoc.h"
#include "doc/ArnDosFile.h"
#include "frame/CaseDocTemplate.h"
#include "frame/MainFrame.h"
#include "framework/FileDialog.h"
#include "framework/MessageBox.h"
#include "framework/WaitCursor.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arnplan/Taisakukou.h"

namespace {
// Pairs of text and pattern separated by bars, with a double bar at the end; reading and writing
// share them.
const char16_t* const kDosFilter = u"ARN(MS-DOS版)ﾌｧｲﾙ (*.arn)|*.arn|全てのﾌｧｲﾙ (*.*)|*.*||";
} // namespace

// A null path asks the user for the file, any other is read without asking. Returns false if the
// dialog is cancelled or the file can't be read, and the open site then stays.
bool CARNwinApp::ImportDosFile(const CString* path)
{
    CSiteState& state = SiteState();
    CString file;
    if (path) {
        file = *path;
    } else {
        CFileDialog dlg(TRUE, CString(u"arn"), state.strDosFilePath, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
            CString(kDosFilter), m_pMainFrame.get());
        if (dlg.DoModal() != IDOK)
            return false;
        file = dlg.GetPathName();
    }
    // Kept before reading, so the dialog proposes this file again even after a failed read.
    state.strDosFilePath = file;
    ArnDosFile dos;
    {
        CWaitCursor wait;
        if (!dos.Read(file)) {
            if (!dos.GetMessage().IsEmpty())
                AfxMessageBox(dos.GetMessage(), MB_OK);
            return false;
        }
    }
    // The file was read whole: only now does the open site go.
    ResetSite();
    // The site takes over the section from the reader, after the reset so that the reset can't
    // touch it. The cases are still read from `dos` below, which must therefore outlive the loop.
    m_pConditionList = dos.TakeSection();
    dos.ApplySettings();
    CCaseDocTemplate* t = m_pMainFrame ? m_pMainFrame->GetCaseTemplate() : nullptr;
    // Off only while the documents are built. A return added between here and the line that sets
    // it again would leave the checks off.
    state.bCaseCloseChecks = false;
    for (const auto& c : dos.Cases()) {
        if (!t)
            break;
        CARNwinDoc* doc = t->CreateNewDocument();
        *doc->GetCase() = *c;
        // The file's ponding steps go to the works of every case created, not just the first.
        dos.ApplyPondingSteps(doc->GetTaisakukou()->GetTansui());
        doc->SetCaseTitle();
        t->CreateNewFrame(doc, TRUE);
    }
    state.bCaseCloseChecks = true;
    // The site now counts as coming from this file, so the common data export proposes its folder.
    state.strGenbaPath = file;
    SetFrameTitle();
    // Cleared after the cases are built, so that building them can't leave the new site marked as
    // changed.
    SetGenbaModified(FALSE);
    if (m_pMainFrame) {
        m_pMainFrame->UpdateWorkspace();
        m_pMainFrame->SendMessage(CMainFrame::WM_SET_EDITABLE, 0, 0);
        m_pMainFrame->SendMessage(CMainFrame::WM_SHOW_SHAPE_PAGE, 0, 0);
        m_pMainFrame->RedrawAllViews();
        m_pMainFrame->GetInputWnd().SetSIUnit(0);
    }
    return true;
}

void CARNwinApp::OnDosFileRead()
{
    // ImportDosFile doesn't ask about unsaved changes itself, so the question must come first.
    if (PromptSaveModified() == IDCANCEL)
        return;
    ImportDosFile(nullptr);
}

void CARNwinApp::OnDosFileWrite()
{
    CSiteState& state = SiteState();
    if (!m_pMainFrame || !m_pConditionList)
        return;
    std::vector<CARNwinDoc*> docs;
    m_pMainFrame->GetCaseDocArray(docs, 0);
    // With ten slots and twelve cases, the message names the case at index 10, the first one left
    // out. The strict comparison ensures that this index exists.
    if (docs.size() > size_t(ArnDosFile::kSlots)) {
        CString text;
        text.Format(u"ARNdx形式で保存できるｹｰｽは10個までです。\n\"%s\"以降のｹｰｽは保存されません。",
            docs[size_t(ArnDosFile::kSlots)]->GetCase()->GetCaseName());
        AfxMessageBox(text, MB_OK | MB_ICONINFORMATION);
    }
    std::vector<const arn::CCase*> cases;
    for (size_t i = 0; i < docs.size() && i < size_t(ArnDosFile::kSlots); ++i)
        cases.push_back(docs[i]->GetCase());

    CFileDialog dlg(FALSE, CString(u"arn"), state.strDosFilePath, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
        CString(kDosFilter), m_pMainFrame.get());
    if (dlg.DoModal() != IDOK)
        return;
    const CString path = dlg.GetPathName();
    // These values go to the writer as they are when the site has at most one stratum property,
    // since the settings dialog is then not shown.
    int prop = -1;
    double upper = 1.8;
    double lower = 1.8;
    if (m_pConditionList->GetStratumPropSize() > 1) {
        CSaveDosFileDlg settings(m_pConditionList.get());
        if (settings.DoModal() != IDOK)
            return;
        // The writer takes the property by its place in the list.
        for (int i = 0; i < m_pConditionList->GetStratumPropSize(); ++i)
            if (m_pConditionList->GetStratumProp(i) == settings.GetStratumProp())
                prop = i;
        upper = settings.m_dGammaUpper;
        lower = settings.m_dGammaLower;
    }
    // Stored only after both dialogs are confirmed; cancelling either keeps the former path.
    state.strDosFilePath = path;
    // The ponding settings come from the active case alone, and the writer gets null if there are
    // no active works.
    arn::CTaisakukou* works = m_pMainFrame->GetActiveTaisakukou();
    ArnDosFile dos;
    CWaitCursor wait;
    if (!dos.Write(path, *m_pConditionList, cases, works ? &works->GetTansui() : nullptr, prop, upper, lower)) {
        CString text = dos.GetMessage();
        // The writer's own message takes precedence; the general text with the path is used only
        // if it gave none.
        if (text.IsEmpty())
            text.Format(u"'%s'に保存できませんでした。", path);
        AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
    }
}
