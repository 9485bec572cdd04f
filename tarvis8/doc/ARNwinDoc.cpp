/*
 * Keeps a case document's title, frame and deletion in step. A close first passes the optional
 * checks, then removes the case's data by name, then closes the document through its template, and
 * last tells the main frame. The site state's bCaseCloseChecks decides both whether the user is
 * asked and whether the main frame is told.
 */
#include "doc/ARNwinDoc.h"

#include "app/ARNwinApp.h"
#include "app/SiteState.h"
#include "dialogs/result/CalcResults.h"
#include "frame/CaseDocTemplate.h"
#include "frame/ChildFrame.h"
#include "frame/MainFrame.h"
#include "framework/MessageBox.h"

CARNwinDoc::CARNwinDoc() = default;

CARNwinDoc::~CARNwinDoc() { DestroyWindows(); }

void CARNwinDoc::SetInputScreen(int mark)
{
    m_data.pCase->m_bInputScreen = mark;
    if (mark == 1)
        m_data.pCase->SetInActiveAll();
}

void CARNwinDoc::SetCaseTitle()
{
    CString title = m_data.pCase->GetCaseName();
    if (!IsInputScreen() && m_data.pCase->IsRepeatCaseSetting())
        title = CString(u"*") + title;
    SetTitle(title);
    // Without a frame only the document's own title changes.
    if (m_pFrame)
        m_pFrame->SetWindowText(title);
}

void CARNwinDoc::SetFrame(std::unique_ptr<CChildFrame> frame) { m_pFrame = std::move(frame); }

void CARNwinDoc::DestroyWindows()
{
    // A second call finds no frame and does nothing, so the destructor may follow an explicit
    // call. The view goes before the window that holds it.
    if (m_pFrame) {
        m_pFrame->DestroyView();
        m_pFrame->DestroyWindow();
        m_pFrame.reset();
    }
}

void CARNwinDoc::OnCloseDocument()
{
    CSiteState& state = SiteState();
    // The name is copied here because it is still needed after the case and its document are
    // closed.
    const CString name = m_data.pCase->GetCaseName();
    auto* docTemplate = static_cast<CCaseDocTemplate*>(GetDocTemplate());
    CMainFrame* frame = docTemplate ? docTemplate->GetMainFrame() : nullptr;
    if (state.bCaseCloseChecks) {
        if (IsInputScreen()) {
            AfxMessageBox(CString(u"入力画面は削除できません。"), MB_ICONINFORMATION);
            return;
        }
        if (!CanCloseNow()) {
            AfxMessageBox(CString(u"現在この動作はできません。"), MB_OK);
            return;
        }
        CString question;
        question.Format(u"[ %s ]を削除してもよいですか？", name);
        if (AfxMessageBox(question, MB_OKCANCEL) != IDOK)
            return;
    }
    if (arn::CConditionList* cl = GetConditionList())
        cl->DeleteCase(name);
    DeleteCalcResultCase(name);
    const bool checked = state.bCaseCloseChecks;
    // The document goes with its windows; it is freed once control is back.
    if (docTemplate)
        docTemplate->CloseDocument(this);
    // An unchecked close ends here: no messages to the main frame and no modified mark.
    if (!checked || !frame)
        return;
    frame->SendMessage(CMainFrame::WM_CASE_ACTIVATED, 0, 0);
    state.strDeletedCaseName = name;
    frame->SendMessage(CMainFrame::WM_CASE_DELETED, 10, 0);
    SetGenbaModified(TRUE);
}
