// The case array of the main frame: the case documents in order, their
// activation and the case commands (copy, registration change, order,
// delete, input screen).
#include "app/ARNwinApp.h"
#include "app/SiteState.h"
#include "dialogs/result/CalcResults.h"
#include "dialogs/shell/CaseReplacementDlg.h"
#include "dialogs/shell/NewCaseDlg.h"
#include "doc/ARNwinDoc.h"
#include "doc/ResultInputs.h"
#include "frame/CaseDocTemplate.h"
#include "frame/ChildFrame.h"
#include "frame/MainFrame.h"
#include "framework/MessageBox.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/RepeatList.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/DocVer.h"
#include "outside/arninput/SpStratum.h"
#include "outside/arninput/SpTopograph.h"
#include "outside/arnplan/TansuiArc.h"
#include "outside/arnplan/Taisakukou.h"
#include "view/ARNwinView.h"

#include <QTemporaryDir>

#include <algorithm>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>

namespace {

// The low byte of selection decides: 0 takes the ordinary cases, 1 takes the input screen as well,
// and another value takes nothing. Higher bits are ignored, so 0x101 counts as 1. The array
// getters of this file share this rule, so index i means the same document in each of them as long
// as they are asked with the same selection.
bool Selected(const CARNwinDoc* doc, int selection)
{
    const int sel = selection & 0xFF;
    return sel == 1 || (sel == 0 && !doc->IsInputScreen());
}

// The output is emptied before the template is looked up, so old entries do not survive even when
// there is no template and the count is 0. Entries keep the template's document order, which
// callers rely on when they pair two arrays by index.
template <class T, class F> int CollectFrom(const CMainFrame& frame, std::vector<T>& out, int selection, F get)
{
    out.clear();
    if (CCaseDocTemplate* t = frame.GetCaseTemplate())
        for (CARNwinDoc* doc : t->GetDocuments())
            if (Selected(doc, selection))
                out.push_back(get(doc));
    return int(out.size());
}

CString PaneText(const arn::CCase& c)
{
    return c.IsRepeatCaseSetting() ? c.GetCaseName() + CString(u" (繰返し円弧計算)") : c.GetCaseName();
}

} // namespace

// The raw pointer is trusted only while the child's life token exists. Once the frame is gone the
// token has expired and callers get null, so code here must ask this method and not read
// m_pActiveChild.
CChildFrame* CMainFrame::GetActiveChild() const { return m_activeChildLife.expired() ? nullptr : m_pActiveChild; }

// Setting the active sub-window normally comes back through OnChildActivatedByArea, which does the
// real bookkeeping. The comparison afterwards catches the case where nothing came back and calls
// it directly; it also runs after a refused switch, which is then judged a second time.
void CMainFrame::ActivateChild(CChildFrame* child)
{
    if (!child)
        return;
    if (m_mdi && child->SubWindow())
        m_mdi->setActiveSubWindow(child->SubWindow());
    // Without a shown window the area may not report the activation.
    if (GetActiveChild() != child)
        OnChildActivatedByArea(child);
}

// A switch is free when no case is active, when the active case does not use countermeasures, or
// while its moving mark is set. Only a case in countermeasure use with that mark at 0 holds the
// activation.
bool CMainFrame::CanActivateOther() const
{
    const CARNwinDoc* doc = GetActiveCaseDoc();
    return !doc || !doc->GetTaisakukou()->IsUseTaisaku() || doc->GetTaisakukou()->IsMovingCase();
}

// Every change of the active case goes through here, whether it comes from the area or from
// ActivateChild. Repeated reports of the same child end at once, so a second report does not send
// WM_CASE_ACTIVATED again.
void CMainFrame::OnChildActivatedByArea(CChildFrame* child)
{
    CChildFrame* previous = GetActiveChild();
    if (m_bInActivation || child == previous)
        return;
    // Only the user's own switch is refused in countermeasure mode: while the
    // program itself builds or closes the site's cases, every case it
    // activates is taken.
    if (previous && SiteState().bCaseCloseChecks && !CanActivateOther()) {
        AfxMessageBox(CString(u"現在この動作はできません。"), MB_OK);
        // Putting the previous window back makes the area report an activation again. The flag
        // makes that nested report return at once; the stored child has not been changed yet, so
        // it still matches the window put back.
        m_bInActivation = true;
        if (m_mdi && previous->SubWindow())
            m_mdi->setActiveSubWindow(previous->SubWindow());
        m_bInActivation = false;
        return;
    }
    // Pointer and token belong together: with a stale token GetActiveChild would return null for a
    // living child. Both are set before the calls below, because those reach the active document
    // through GetActiveChild.
    m_pActiveChild = child;
    m_activeChildLife = child->LifeToken();
    SetActiveView(child->GetView());
    OnChildFrameActivated(child);
    int position = 0;
    if (m_mdi) {
        // Creation order does not change when windows are raised or activated, so a window keeps
        // its position until one created before it closes. OnCaseActivated compares this number
        // with the last one.
        const QList<QMdiSubWindow*> subs = m_mdi->subWindowList(QMdiArea::CreationOrder);
        position = int(subs.indexOf(child->SubWindow()));
    }
    SendMessage(WM_CASE_ACTIVATED, WPARAM(position), 1);
}

// Passes the new active document on to the site-wide lists. The repeat list learns of the input
// screen too, while the editable shape is left alone there, since the input screen only needs a
// repaint.
void CMainFrame::OnChildFrameActivated(CChildFrame* child)
{
    CARNwinDoc* doc = child ? child->GetDocument() : nullptr;
    if (!doc)
        return;
    if (arn::CRepeatList* repeat = GetRepeatList()) {
        repeat->SetActiveArcCase(doc->GetArcCase());
        repeat->SetActiveCase(doc->GetCase());
    }
    if (doc->IsInputScreen()) {
        Invalidate();
        return;
    }
    if (arn::CConditionList* cl = GetConditionList()) {
        // The kind being edited stays as it is; only the index moves to the shape of that kind
        // which is active in the new case. If terrain is being edited, the input window goes on to
        // the terrain of the case just activated.
        const int t = cl->GetEditableType();
        const int i = doc->GetCase()->GetActive(t);
        cl->SetEditable(t, i);
        m_wndInput.ShowEditableShape(t, i);
    }
}

// Brings the menu, the pane, the workspace and the input window in line with the active case. With
// m_nLastChildId at 2, the message (2, 1) gives 1 and leaves the workspace as it is, (3, 1) gives
// 1 and rebuilds it, (2, 0) gives -1 and (3, 0) gives 0, both with a rebuild.
LRESULT CMainFrame::OnCaseActivated(WPARAM wParam, LPARAM lParam)
{
    RefreshMenu();
    CARNwinDoc* doc = GetActiveCaseDoc();
    if (!doc) {
        // With no case left the remembered position is forgotten, so the next case counts as a
        // change even if it gets the same position.
        m_nLastChildId = -1;
        m_wndInput.EnableInput(0);
        m_wndInput.ClearInput(-1);
        return -1;
    }
    arn::CCase& c = *doc->GetCase();
    // A document without a name is still being set up. Leaving here keeps m_nLastChildId
    // unchanged, so a later message for the named case is still seen as a change.
    if (c.GetCaseName().IsEmpty())
        return 0;
    const bool isInput = doc->IsInputScreen() != FALSE;
    // Only ordinary cases are remembered, so the last one stays known while the input screen is in
    // front. It is a plain pointer, which is why ResetCaseTracking clears it when the tracking
    // starts anew.
    if (!isInput)
        m_pLastCase = &c;
    SetCasePaneText(PaneText(c));
    // Position 0 leaves a mouse input running; activating a window at another position ends it.
    if (SiteState().bMouseInput && wParam != 0)
        SiteState().bMouseInput = false;
    m_wndWorkspace.ActivateTab(c.IsRepeatCaseSetting() ? 1 : 0);
    m_wndWorkspace.EnableTab(1, (isInput || c.IsRepeatCaseSetting()) ? TRUE : FALSE);
    LRESULT result = 0;
    if (lParam == 1)
        result = 1;
    else if (int(wParam) == m_nLastChildId)
        result = -1;
    if (lParam == 1 ? int(wParam) != m_nLastChildId : true)
        UpdateWorkspace();
    // Stored only now, because the result and the rebuild above are both decided against the
    // previous position.
    m_nLastChildId = int(wParam);
    m_wndInput.EnableInput(isInput ? 1 : 0);
    return result;
}

CARNwinView* CMainFrame::GetActiveCaseView() const
{
    CChildFrame* child = GetActiveChild();
    return child ? child->GetView() : nullptr;
}

CARNwinDoc* CMainFrame::GetActiveCaseDoc() const
{
    CChildFrame* child = GetActiveChild();
    return child ? child->GetDocument() : nullptr;
}

arn::CCase* CMainFrame::GetActiveCase() const
{
    CARNwinDoc* doc = GetActiveCaseDoc();
    return doc ? doc->GetCase() : nullptr;
}

arn::CArcCase* CMainFrame::GetActiveArcCase() const
{
    CARNwinDoc* doc = GetActiveCaseDoc();
    return doc ? doc->GetArcCase() : nullptr;
}

arn::CTaisakukou* CMainFrame::GetActiveTaisakukou() const
{
    CARNwinDoc* doc = GetActiveCaseDoc();
    return doc ? doc->GetTaisakukou() : nullptr;
}

arn::CTansuiArc* CMainFrame::GetActiveTansuiArc() const
{
    CARNwinDoc* doc = GetActiveCaseDoc();
    return doc ? doc->GetTansuiArc() : nullptr;
}

int CMainFrame::GetCaseArray(CCasePtrArray& cases, int selection) const
{
    return CollectFrom(*this, cases, selection, [](CARNwinDoc* d) { return d->GetCase(); });
}

// Passes the new stratum order to the arc flags of each ordinary case. The flags go with the
// polygons of that case's own active terrain, so the property indexes are collected anew per
// document; a case without an active terrain passes an empty list.
void CMainFrame::ReorderArcStratumFlags(const std::vector<UINT>& newOrder)
{
    arn::CConditionList* cl = GetConditionList();
    if (!cl)
        return;
    const std::vector<unsigned> order(newOrder.begin(), newOrder.end());
    std::vector<CARNwinDoc*> docs;
    GetCaseDocArray(docs, 0);
    for (CARNwinDoc* doc : docs) {
        const auto* terrain = static_cast<const arn::CSpTopograph*>(doc->GetCase()->GetActiveShape(0, *cl));
        const COwnArray<arn::CSpStratum>* polys = terrain ? terrain->GetPolyArray() : nullptr;
        std::vector<int> props;
        for (int k = 0; polys && k < polys->GetSize(); ++k)
            props.push_back(polys->GetAt(k)->GetPropIndex());
        casestate::ReorderArcStratumFlags(*doc->GetArcCase(), std::move(props), order);
    }
}

int CMainFrame::GetCaseDocArray(std::vector<CARNwinDoc*>& docs, int selection) const
{
    return CollectFrom(*this, docs, selection, [](CARNwinDoc* d) { return d; });
}

int CMainFrame::GetArcCaseArray(std::vector<arn::CArcCase*>& out, int selection) const
{
    return CollectFrom(*this, out, selection, [](CARNwinDoc* d) { return d->GetArcCase(); });
}

int CMainFrame::GetTansuiArcArray(std::vector<arn::CTansuiArc*>& out, int selection) const
{
    return CollectFrom(*this, out, selection, [](CARNwinDoc* d) { return d->GetTansuiArc(); });
}

int CMainFrame::GetTaisakukouArray(std::vector<arn::CTaisakukou*>& out, int selection) const
{
    return CollectFrom(*this, out, selection, [](CARNwinDoc* d) { return d->GetTaisakukou(); });
}

// The position is counted from 1 among the ordinary cases, so the second of them gives 2. The
// input screen, or no active case at all, gives -1.
int CMainFrame::GetActiveCaseIndex() const
{
    const CARNwinDoc* active = GetActiveCaseDoc();
    if (!active || active->IsInputScreen())
        return -1;
    std::vector<CARNwinDoc*> docs;
    GetCaseDocArray(docs, 0);
    for (size_t i = 0; i < docs.size(); ++i)
        if (docs[i] == active)
            return int(i) + 1;
    return -1;
}

// The position indexes the full document list, input screen included, while the limit is the
// number of ordinary cases. With the input screen in slot 0 and three ordinary cases, positions 1
// to 3 reach those cases and 4 is ignored. Negative positions and documents without a frame change
// nothing.
void CMainFrame::ActivateCaseAt(int position)
{
    if (position < 0)
        return;
    std::vector<CARNwinDoc*> ordinary;
    if (GetCaseDocArray(ordinary, 0) < position)
        return;
    CCaseDocTemplate* t = GetCaseTemplate();
    const std::vector<CARNwinDoc*> docs = t ? t->GetDocuments() : std::vector<CARNwinDoc*>();
    if (position < int(docs.size()) && docs[size_t(position)]->GetFrame())
        ActivateChild(docs[size_t(position)]->GetFrame());
}

void CMainFrame::ReorderCaseDocs(const std::vector<CARNwinDoc*>& docs)
{
    if (CCaseDocTemplate* t = GetCaseTemplate())
        t->ReorderDocuments(docs);
}

// The first document with the name wins, and one without a frame is passed over. Null means that
// nothing was activated by this call; the view returned is that of the matching frame.
CARNwinView* CMainFrame::OnActivateCaseByName(const CString& name)
{
    CCaseDocTemplate* t = GetCaseTemplate();
    if (!t)
        return nullptr;
    for (CARNwinDoc* doc : t->GetDocuments())
        if (doc->GetCase()->GetCaseName() == name && doc->GetFrame()) {
            ActivateChild(doc->GetFrame());
            UpdateWorkspace();
            return doc->GetFrame()->GetView();
        }
    return nullptr;
}

// Rebuilds both trees from the active case. Without a case or a condition list the trees are given
// null pointers, so they are rebuilt in that state too and do not keep showing the last case.
void CMainFrame::UpdateWorkspace()
{
    CARNwinDoc* doc = GetActiveCaseDoc();
    arn::CConditionList* cl = GetConditionList();
    arn::CCase* c = doc ? doc->GetCase() : nullptr;
    m_wndWorkspace.ComposView().Rebuild(cl, c, doc && doc->IsInputScreen());
    m_wndWorkspace.RepeatedArcView().Rebuild(cl, c, doc ? doc->GetArcCase() : nullptr);
}

void CMainFrame::CascadeCaseWindows()
{
    if (!m_mdi)
        return;
    if (m_mdi->viewMode() == QMdiArea::TabbedView)
        m_mdi->setViewMode(QMdiArea::SubWindowView);
    QMdiSubWindow* active = m_mdi->activeSubWindow();
    std::vector<QMdiSubWindow*> windows;
    // Hidden and minimized windows take no place in the cascade. The active window is added last,
    // so it gets the last place and is raised above the others.
    for (QMdiSubWindow* sub : m_mdi->subWindowList(QMdiArea::CreationOrder))
        if (sub != active && !sub->isHidden() && !sub->isMinimized())
            windows.push_back(sub);
    if (active && !active->isHidden() && !active->isMinimized())
        windows.push_back(active);
    if (windows.empty())
        return;
    const QRect area = m_mdi->viewport()->rect();
    const QStyle* style = windows.front()->style();
    const int step = std::max(16,
        style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, windows.front())
            + style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, windows.front()));
    // The last window reaches the bottom-right corner while the windows
    // keep two thirds of the area; more windows start again at the top.
    const int n = int(windows.size());
    // With an area of 900 by 600, a step of 30 and 4 windows, w is 810 and h is 510, perRun is 4,
    // and the last window at offset 90 ends exactly in the corner. With 12 windows the two-thirds
    // limit gives 600 by 400, perRun becomes 7, and the eighth window starts again at offset 0.
    const int w = std::max(area.width() * 2 / 3, area.width() - (n - 1) * step);
    const int h = std::max(area.height() * 2 / 3, area.height() - (n - 1) * step);
    const int perRun = std::max(1, std::min((area.width() - w) / step, (area.height() - h) / step) + 1);
    for (int k = 0; k < n; ++k) {
        QMdiSubWindow* sub = windows[size_t(k)];
        // A maximized window has to leave that state first, or the geometry set below would not be
        // its normal one.
        if (sub->isMaximized())
            sub->showNormal();
        const int offset = (k % perRun) * step;
        sub->setGeometry(area.left() + offset, area.top() + offset, w, h);
        sub->raise();
    }
    if (active)
        m_mdi->setActiveSubWindow(active);
}

// Hands the data of every document, input screen included, to the check that drops results whose
// inputs have changed. The answer is that function's own, or 0 when the site's lists or the
// template are not there.
int CMainFrame::CheckResultInputs()
{
    arn::CConditionList* cl = GetConditionList();
    arn::CRepeatList* repeat = GetRepeatList();
    CCaseDocTemplate* t = GetCaseTemplate();
    if (!cl || !repeat || !t)
        return 0;
    std::vector<CSiteCase*> cases;
    for (CARNwinDoc* doc : t->GetDocuments())
        cases.push_back(&doc->Data());
    return DropOutdatedResults(cases, *cl, *repeat);
}

// The result check comes before the repaint, so the views are drawn after outdated results have
// been dropped. Code that changes inputs can rely on this one call for both steps.
void CMainFrame::RedrawAllViews()
{
    // Every edit of the section and of the repeated-arc settings ends here.
    CheckResultInputs();
    if (CCaseDocTemplate* t = GetCaseTemplate())
        for (CARNwinDoc* doc : t->GetDocuments()) {
            doc->UpdateAllViews(nullptr);
            if (CChildFrame* f = doc->GetFrame())
                if (CARNwinView* v = f->GetView())
                    v->Invalidate(TRUE);
        }
    m_wndSlope.ShowEditablePoint();
}

void CMainFrame::ResetCaseTracking()
{
    m_nLastChildId = -1;
    m_pLastCase = nullptr;
}

// Copies the case and its countermeasure but not its arc case or searched arcs, unlike
// AddCaseFromDialog, which copies all four. A slip of 0 or more becomes the copy's active slip
// surface; a negative one leaves what was copied. The source is active again at the end, and the
// caller gets the new case.
arn::CCase* CMainFrame::OnAddCaseCopy(const CString& name, int slip)
{
    CARNwinDoc* source = GetActiveCaseDoc();
    CCaseDocTemplate* t = GetCaseTemplate();
    if (!source || !t)
        return nullptr;
    const CString sourceName = source->GetCase()->GetCaseName();
    CARNwinDoc* doc = t->CreateNewDocument();
    doc->GetCase()->Copy(*source->GetCase());
    doc->GetTaisakukou()->CopyAll(*source->GetTaisakukou());
    // The copy is always an ordinary case, even when it is taken from the input screen.
    doc->GetCase()->m_bInputScreen = 0;
    doc->GetCase()->SetCaseName(name);
    if (slip >= 0)
        doc->GetCase()->SetActive(3, slip, true);
    doc->SetCaseTitle();
    // The source's busy mark must not keep the copy's frame from coming up.
    const int busy = source->GetTaisakukou()->IsMovingCase();
    source->GetTaisakukou()->SetMovingCase(0);
    t->CreateNewFrame(doc, TRUE);
    OnActivateCaseByName(sourceName);
    // The mark goes back only after the source has been activated again, so both switches above
    // run with it at 0.
    source->GetTaisakukou()->SetMovingCase(busy);
    return doc->GetCase();
}

void CMainFrame::AddCaseFromDialog()
{
    CARNwinDoc* source = GetActiveCaseDoc();
    CCaseDocTemplate* t = GetCaseTemplate();
    arn::CConditionList* cl = GetConditionList();
    if (!source || !t || !cl)
        return;
    CCasePtrArray all;
    // Selection 1 brings in the input screen as well, so its name is among those the suggested
    // name is worked out from.
    GetCaseArray(all, 1);
    CNewCaseDlg dlg;
    dlg.Init(cl, &all, source->GetCase());
    dlg.m_bCopyMode = 1;
    dlg.m_strName = casestate::GetCorrectCaseName(all, source->GetCase()->GetCaseName());
    if (dlg.DoModal() != IDOK)
        return;
    CARNwinDoc* doc = t->CreateNewDocument();
    doc->GetCase()->Copy(*source->GetCase());
    doc->GetArcCase()->CopyAll(*source->GetArcCase());
    doc->GetTansuiArc()->Copy(*source->GetTansuiArc());
    doc->GetTaisakukou()->CopyAll(*source->GetTaisakukou());
    doc->GetCase()->m_bInputScreen = 0;
    // The name is set before the frame is made, because activation of a frame whose case has no
    // name is cut short in OnCaseActivated.
    doc->GetCase()->SetCaseName(dlg.m_strName);
    doc->SetCaseTitle();
    t->CreateNewFrame(doc, TRUE);
    SyncToolProjectFiles(2, source->GetCase()->GetCaseName(), dlg.m_strName);
    SetGenbaModified(TRUE);
}

// Lets the user change name, terrain, slip surface, water level and loads of the active ordinary
// case. Cancelling returns before anything is written. After OK the order matters: the old choices
// are compared first, then names, active shapes and loads are set, then the shapes are fitted, and
// the windows come last.
int CMainFrame::EditCaseRegistration()
{
    CARNwinDoc* doc = GetActiveCaseDoc();
    arn::CConditionList* cl = GetConditionList();
    if (!doc || !cl || doc->IsInputScreen())
        return IDCANCEL;
    CCasePtrArray cases;
    GetCaseArray(cases, 0);
    arn::CCase& c = *doc->GetCase();
    const CString oldName = c.GetCaseName();
    CNewCaseDlg dlg;
    dlg.Init(cl, &cases, &c);
    const int result = int(dlg.DoModal());
    if (result != IDOK)
        return result;
    const int terrain = dlg.m_nTerrain;
    const int slip = dlg.m_nSlip;
    const int water = dlg.m_nWater;
    // Another terrain takes the slip surface and the water level to it
    // again; so does another slip surface (not one taking the place of
    // the repeated arcs) or another water level.
    const bool slipEntry = terrain != c.GetActive(0) || (slip != c.GetActive(3) && c.GetActive(3) != -1);
    const bool waterEntry = terrain != c.GetActive(0) || water != c.GetActive(2);
    // The case name is also the key by which the condition list, the stored results and the tool's
    // project files know the case, so all of them are renamed together.
    c.SetCaseName(dlg.m_strName);
    cl->RevInfoCasename(oldName, dlg.m_strName);
    RenameCalcResultCase(oldName, dlg.m_strName);
    if (oldName != dlg.m_strName)
        SyncToolProjectFiles(0, oldName, dlg.m_strName);
    c.ResetStatusFlags();
    // A slip index below 0 means that the case works with repeated arcs in place of a fixed slip
    // surface.
    c.m_bRepeat = slip < 0 ? 1 : 0;
    c.SetActive(0, terrain, true);
    c.SetActive(3, slip, true);
    c.SetActive(2, water, true);
    for (int kind : {0, 3, 2})
        if (c.GetActive(kind) >= 0)
            c.SetVisible(kind, c.GetActive(kind), true);
    SetCasePaneText(PaneText(c));
    dlg.ApplyLoads(c, cl->GetShapeSize(4));
    if (slipEntry)
        cl->EntryCutSlide(c);
    if (waterEntry)
        cl->EntryFitWater(c, cases);
    // The loop ends on kind 4, so the kind that was being edited is set once more at the end to
    // stay the current one. Its index is then the one active in this case.
    const int t = cl->GetEditableType();
    for (int k : {0, 2, 3, 4})
        cl->SetEditable(k, c.GetActive(k));
    cl->SetEditable(t, cl->GetEditableIndex(t));
    m_wndInput.ShowEditableShape(t, cl->GetEditableIndex(-1));
    doc->SetCaseTitle();
    SetGenbaModified(TRUE);
    SendMessage(WM_WORKSPACE_TAB, c.IsRepeatCaseSetting() ? 1 : 0, 0);
    // A case with a fixed slip surface does not use the repeated-arc settings, so their flags are
    // cleared.
    if (!c.IsRepeatCaseSetting())
        doc->GetArcCase()->ResetStatusFlags();
    UpdateWorkspace();
    return result;
}

void CMainFrame::OnReorderCases()
{
    std::vector<CARNwinDoc*> docs;
    const int n = GetCaseDocArray(docs, 0);
    if (n < 2) {
        CString text;
        text.Format(u"登録されているケースが %d個です。", n);
        MessageBoxText(text, CString(u"ケース順番入れ替え"), MB_ICONINFORMATION);
        return;
    }
    // Taken with the same selection as docs, so row i of the dialog and docs[i] are the same case.
    CCasePtrArray cases;
    GetCaseArray(cases, 0);
    CCaseReplacementDlg dlg;
    dlg.Init(&cases, GetConditionList());
    if (dlg.DoModal() != IDOK)
        return;
    // Document i goes to the position the dialog gives it.
    std::vector<CARNwinDoc*> order(docs.size(), nullptr);
    const std::vector<int>& positions = dlg.GetNewPositions();
    // With new positions 2, 0, 1 the first document goes last and the other two move up, giving
    // the order second, third, first.
    for (size_t i = 0; i < docs.size() && i < positions.size(); ++i)
        order[size_t(positions[i])] = docs[i];
    ReorderCaseDocs(order);
    // The site is written in the new order to a private work file and read
    // back, which rebuilds every case document, frame and tab.
    const QTemporaryDir work;
    const CString workPath(work.filePath(QStringLiteral("reorder.tv8")));
    // The conditions run in this order and stop at the first failure: a directory must exist
    // before the site is saved, and the file must be written before it is read back. After a
    // successful reload the entries of docs and order are out of date, so the code below goes by
    // position only.
    if (!work.isValid() || !m_app.SaveSiteFile(workPath, arn::kCurrentDocVer) || !m_app.ReloadSiteFrom(workPath)) {
        // Without the file the frames follow the order in place.
        CCaseDocTemplate* t = GetCaseTemplate();
        // The active child is forgotten before its window is destroyed, so the new frames are not
        // compared with a frame that is going away. They are created hidden and shown together
        // once every document has one.
        m_pActiveChild = nullptr;
        m_activeChildLife.reset();
        for (CARNwinDoc* doc : t->GetDocuments()) {
            doc->DestroyWindows();
            t->CreateNewFrame(doc, FALSE);
        }
        ResetCaseTracking();
        for (CARNwinDoc* doc : t->GetDocuments())
            if (doc->GetFrame())
                doc->GetFrame()->ShowWindow(SW_SHOW);
    }
    ActivateCaseAt(dlg.GetSelectedRow());
    SetGenbaModified(TRUE);
}

// The close is posted, not sent, so the frame closes after this command has returned. The stored
// name is emptied first, so that a name found there afterwards does not come from an earlier
// deletion.
void CMainFrame::OnCaseDelete()
{
    SiteState().strDeletedCaseName.Empty();
    if (CChildFrame* child = GetActiveChild())
        child->PostMessage(WM_CLOSE);
}

// An existing input screen is brought to the front; a new one is made only when no document is
// marked as such, so this command does not create a second.
void CMainFrame::OnInputScreen()
{
    CCaseDocTemplate* t = GetCaseTemplate();
    if (!t)
        return;
    for (CARNwinDoc* doc : t->GetDocuments())
        if (doc->IsInputScreen()) {
            ActivateChild(doc->GetFrame());
            UpdateWorkspace();
            return;
        }
    CARNwinDoc* doc = t->CreateNewDocument();
    // Mark and name come before the frame, since activation reads both: the mark selects the input
    // mode, and an empty name would end OnCaseActivated early.
    doc->SetInputScreen(1);
    doc->GetCase()->SetCaseName(CString(u"入力画面"));
    doc->SetCaseTitle();
    t->CreateNewFrame(doc, TRUE);
}
