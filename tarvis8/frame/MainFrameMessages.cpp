// The numbered messages of the main frame: what the dialogs, the case view,
// the trees and the input window ask of it. All are sent and answered at
// once; the numbers mean something only inside this program.
#include "app/ARNwinApp.h"
#include "app/SiteState.h"
#include "dialogs/result/CalcResults.h"
#include "doc/ARNwinDoc.h"
#include "frame/CaseDocTemplate.h"
#include "frame/ChildFrame.h"
#include "frame/MainFrame.h"
#include "framework/MessageBox.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/RepeatList.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/DPoint.h"
#include "outside/arninput/Shape.h"
#include "outside/arninput/SpOverLoad.h"
#include "outside/arnplan/Taisakukou.h"
#include "view/ARNwinView.h"

#include <vector>

// Ties each message number to a handler that runs inside the sender's call, so pointers in the
// parameters need to live only until the answer is given. The handlers hold little state
// themselves: they find the active case, the condition list or the repeat list when called and
// answer 0 or -1 when it is missing. Changes to shapes and arc settings mostly end in
// UpdateWorkspace, which rebuilds the trees, or RedrawAllViews, which also drops outdated results.
// Longer work is done by OnSetEditable and OnDeleteShape below, and CreateNewShape adds the shapes
// these act on.
void CMainFrame::SetMessages()
{
    SetMessageHandler(WM_ADD_CASE_COPY, [this](WPARAM w, LPARAM) -> LRESULT {
        // wParam points to the sender's string, and the answer is the new case as a pointer, or 0
        // when no name was given or no copy could be made.
        auto* name = reinterpret_cast<const CString*>(w);
        return name ? reinterpret_cast<LRESULT>(OnAddCaseCopy(*name)) : 0;
    });
    SetMessageHandler(WM_ADD_CASE_COPY_WITH_SLIP, [this](WPARAM w, LPARAM l) -> LRESULT {
        auto* name = reinterpret_cast<const CString*>(w);
        // lParam is the index of the slip surface for the copy; a negative value keeps the one
        // copied from the source.
        return name ? reinterpret_cast<LRESULT>(OnAddCaseCopy(*name, int(l))) : 0;
    });
    SetMessageHandler(WM_ADJUST_DATASIZE, [this](WPARAM, LPARAM) -> LRESULT {
        arn::CConditionList* cl = GetConditionList();
        if (!cl)
            return 0;
        CCasePtrArray cases;
        // Selection 1 includes the input screen, so it is adjusted to the current shapes along
        // with the ordinary cases before the trees are rebuilt and the stored results follow.
        GetCaseArray(cases, 1);
        for (arn::CCase* c : cases)
            c->AdjustDatasize(*cl);
        UpdateWorkspace();
        AdjustCalcResultSize(*cl);
        return 0;
    });
    SetMessageHandler(WM_UPDATE_WORKSPACE, [this](WPARAM, LPARAM) -> LRESULT {
        UpdateWorkspace();
        return 0;
    });
    SetMessageHandler(WM_ACTIVATE_CASE_BY_NAME, [this](WPARAM w, LPARAM) -> LRESULT {
        auto* name = reinterpret_cast<const CString*>(w);
        return name ? reinterpret_cast<LRESULT>(OnActivateCaseByName(*name)) : 0;
    });
    SetMessageHandler(WM_INPUT_POINT, [this](WPARAM w, LPARAM) -> LRESULT {
        if (!w)
            return -1;
        // The site is marked as changed before the input window takes the point, whatever that
        // window answers. A missing point gives -1 and leaves the mark alone.
        SetGenbaModified(TRUE);
        return m_wndInput.InputPoint(reinterpret_cast<const arn::CDPoint*>(w));
    });
    SetMessageHandler(WM_SET_EDITABLE, [this](WPARAM w, LPARAM l) -> LRESULT { return OnSetEditable(w, l, true); });
    // A tab of the input window was chosen: its shape is selected in the
    // workspace tree, then made editable.
    SetMessageHandler(WM_SELECT_SHAPE, [this](WPARAM w, LPARAM l) -> LRESULT {
        // The tree is told only about kinds 0 to 5. OnSetEditable is called with false because the
        // input window already shows the chosen tab and need not be switched again.
        if (w < 6)
            m_wndWorkspace.ComposView().SelectShapeItem(int(w), int(l), false);
        return OnSetEditable(w, l, false);
    });
    // Both messages share one handler and differ only in the flag. The number is captured by
    // value, since the loop variable is gone by the time the handler runs.
    for (UINT message : {UINT(WM_HIDE_SHAPE), UINT(WM_SHOW_SHAPE)})
        SetMessageHandler(message, [this, message](WPARAM w, LPARAM l) -> LRESULT {
            arn::CCase* active = GetActiveCase();
            if (!active)
                return 0;
            casestate::SetVisible(*active, message == WM_SHOW_SHAPE, int(w), int(l));
            if (CARNwinView* view = GetActiveCaseView())
                view->Invalidate();
            // Every case shows the borings as the active one does.
            CCasePtrArray cases;
            GetCaseArray(cases, 1);
            for (arn::CCase* c : cases)
                c->SetBoringStatus(*active);
            return 0;
        });
    SetMessageHandler(WM_SET_ACTIVE, [this](WPARAM w, LPARAM l) -> LRESULT {
        if (arn::CCase* c = GetActiveCase())
            casestate::SetActive(*c, int(w), int(l), w != 4);
        return 0;
    });
    SetMessageHandler(WM_SET_INACTIVE, [this](WPARAM w, LPARAM l) -> LRESULT {
        if (arn::CCase* c = GetActiveCase())
            casestate::SetInActive(*c, int(w), int(l));
        if (CARNwinView* view = GetActiveCaseView())
            view->Invalidate();
        return 0;
    });
    SetMessageHandler(WM_CASE_ACTIVATED, [this](WPARAM w, LPARAM l) -> LRESULT { return OnCaseActivated(w, l); });
    SetMessageHandler(WM_WORKSPACE_TAB, [this](WPARAM w, LPARAM) -> LRESULT {
        // Another value leaves the shown tab as it is and only brings the state of tab 1 up to
        // date with the active case.
        if (w == 0 || w == 1)
            m_wndWorkspace.ActivateTab(int(w));
        const arn::CCase* c = GetActiveCase();
        m_wndWorkspace.EnableTab(1, c && c->IsRepeatCaseSetting() ? TRUE : FALSE);
        return 0;
    });
    SetMessageHandler(WM_DELETE_SHAPE, [this](WPARAM w, LPARAM l) -> LRESULT { return OnDeleteShape(int(w), int(l)); });
    SetMessageHandler(WM_GET_READ_VERSION, [](WPARAM, LPARAM) -> LRESULT { return SiteState().nLastReadVersion; });
    SetMessageHandler(WM_GET_WRITE_VERSION, [](WPARAM, LPARAM) -> LRESULT { return 464; });
    SetMessageHandler(WM_RENAME_SHAPE, [this](WPARAM w, LPARAM l) -> LRESULT {
        arn::CConditionList* cl = GetConditionList();
        // The tree item takes its name from the shape being edited, so the name must already be
        // changed there and that shape must be the editable one when this message is sent.
        if (const arn::CShape* shape = cl ? cl->GetEditableShape() : nullptr)
            m_wndWorkspace.ComposView().RenameShapeItem(shape->GetName(), int(w), int(l));
        return 0;
    });
    SetMessageHandler(WM_SHOW_SHAPE_PAGE, [this](WPARAM w, LPARAM) -> LRESULT {
        // wParam is unsigned, so a negative page number arrives as a huge value and is refused by
        // this one comparison.
        if (w <= 4)
            m_wndInput.ShowShape(int(w));
        return 0;
    });
    SetMessageHandler(WM_SHOW_ALL_BORINGS, [this](WPARAM, LPARAM) -> LRESULT {
        CCasePtrArray cases;
        GetCaseArray(cases, 1);
        for (arn::CCase* c : cases)
            c->SetVisible(5, true);
        UpdateWorkspace();
        return 0;
    });
    SetMessageHandler(WM_SET_MODIFIED, [](WPARAM w, LPARAM) -> LRESULT {
        SetGenbaModified(w != 0 ? TRUE : FALSE);
        return 0;
    });
    SetMessageHandler(WM_REDRAW_ON_INPUT, [this](WPARAM w, LPARAM) -> LRESULT {
        // The switch is remembered for later input, and turning it on also redraws once, so the
        // views are up to date from the start. Turning it off redraws nothing.
        m_bRedrawOnInput = int(w);
        if (w)
            RedrawAllViews();
        return 0;
    });
    SetMessageHandler(WM_GET_CASES, [this](WPARAM w, LPARAM) -> LRESULT {
        // Fills the sender's own array with the ordinary cases; the count is not returned, so the
        // sender reads it from the array.
        if (auto* cases = reinterpret_cast<CCasePtrArray*>(w))
            GetCaseArray(*cases, 0);
        return 0;
    });
    SetMessageHandler(WM_CASE_DELETED, [this](WPARAM w, LPARAM) -> LRESULT {
        if (w != 10)
            return 0;
        // The case's project file of the liquefaction tool goes with it.
        SyncToolProjectFiles(1, SiteState().strDeletedCaseName, CString());
        // Emptied after use, so the name of this case is not taken for that of a later deletion.
        SiteState().strDeletedCaseName.Empty();
        return 0;
    });
    SetMessageHandler(WM_GET_CASE_NAMES, [this](WPARAM w, LPARAM) -> LRESULT {
        auto* names = reinterpret_cast<std::vector<CString>*>(w);
        if (!names)
            return 0;
        CCasePtrArray cases;
        GetCaseArray(cases, 0);
        // The array only grows. Given 5 entries and 3 cases, the first 3 are overwritten, the last
        // 2 stay, and the answer is 5, the length of the array and not the number of cases.
        if (names->size() < cases.size())
            names->resize(cases.size());
        for (size_t i = 0; i < cases.size(); ++i)
            (*names)[i] = cases[i]->GetCaseName();
        return LRESULT(names->size());
    });
    SetMessageHandler(
        WM_GET_STATUS_BAR, [this](WPARAM, LPARAM) -> LRESULT { return reinterpret_cast<LRESULT>(&m_wndStatusBar); });
    SetMessageHandler(WM_SET_COUNTERMEASURE, [this](WPARAM w, LPARAM l) -> LRESULT {
        if (arn::CTaisakukou* t = GetActiveTaisakukou()) {
            t->SetMode(int(w));
            t->SetModified(l != 0);
        }
        return 0;
    });
    SetMessageHandler(WM_CLOSE_MODELESS, [this](WPARAM, LPARAM) -> LRESULT {
        // The anchor-option and geotextile flows are the countermeasure's
        // only modeless dialogs.
        if (arn::CTaisakukou* t = GetActiveTaisakukou(); t && t->IsUseTaisaku()) {
            t->DestroyAncOptionDialog();
            t->DestroyGeotextDialog();
        }
        return 0;
    });
    // Ends a centre-range input by mouse that is under way.
    SetMessageHandler(WM_CLEAR_REPEAT_FLAG, [this](WPARAM, LPARAM) -> LRESULT {
        // The flag is cleared before the view is repainted, so the repaint no longer sees an input
        // under way.
        if (arn::CRepeatList* repeat = GetRepeatList())
            repeat->m_bInput = false;
        if (CARNwinView* view = GetActiveCaseView())
            view->Invalidate();
        UpdateWorkspace();
        return 0;
    });
    // The repeated-arc tree: the active case uses a setting or stops using
    // it; a centre range in use is also the site's active one.
    for (UINT message : {UINT(WM_ARC_ACTIVE), UINT(WM_ARC_INACTIVE)})
        SetMessageHandler(message, [this, message](WPARAM w, LPARAM l) -> LRESULT {
            arn::CArcCase* arc = GetActiveArcCase();
            if (!arc)
                return 0;
            const bool on = message == WM_ARC_ACTIVE;
            arc->SetActive(int(w), int(l), on);
            // Kind 0 is the centre range. Turning it off stores -1, which leaves the site with no
            // active centre range; line kinds change only the case itself.
            if (w == 0)
                if (arn::CRepeatList* repeat = GetRepeatList())
                    repeat->SetActiveIndex(on ? int(l) : -1);
            SetGenbaModified(TRUE);
            // This also runs the check of the stored results, which is needed because the arc
            // settings are among their inputs.
            RedrawAllViews();
            return 0;
        });
    // A new setting of the repeated-arc list: a centre range of the type in
    // lParam (wParam 0), a no-pass line (1) or a pass line (3). The active
    // case uses it, and the next clicks in the case view give its range or
    // points.
    SetMessageHandler(WM_ADD_REPEAT_ITEM, [this](WPARAM w, LPARAM l) -> LRESULT {
        // The answers differ: 0 stands for a missing list or a kind other than 0, 1 and 3, -1 for
        // an item that could not be added, and otherwise it is a pointer to the new setting.
        arn::CRepeatList* repeat = GetRepeatList();
        if (!repeat)
            return 0;
        const int kind = int(w);
        int index = -1;
        if (kind == 0)
            index = repeat->AddArc(int(l));
        else if (kind == 1)
            index = repeat->AddNotLine();
        else if (kind == 3)
            index = repeat->AddPassLine();
        else
            return 0;
        // Leaving here comes before any state is touched, so a failed addition does not start a
        // mouse input.
        if (index < 0)
            return -1;
        if (kind == 0)
            repeat->SetActiveIndex(index);
        // Its points are taken by mouse: the mouse-input mode shows it and
        // ends it.
        repeat->m_bInput = true;
        SiteState().bMouseInput = true;
        if (arn::CArcCase* arc = GetActiveArcCase())
            arc->SetActive(kind, index, true);
        UpdateWorkspace();
        return reinterpret_cast<LRESULT>(repeat->GetSettingObjectPtr(kind, index));
    });
    SetMessageHandler(WM_DELETE_POINT, [this](WPARAM, LPARAM) -> LRESULT {
        // A redraw is requested only when a point was really deleted. The answer is -1 either way,
        // so it does not tell the sender which happened.
        if (m_wndInput.DeleteCurrentPoint())
            SendMessage(WM_COMMAND, ID_REDRAW_ALL, 0);
        return -1;
    });
}

// Makes a shape the editable one. inputWindow says whether the input window must follow; it is
// false when the request came from that window. Kinds from 6 up are refused, and negative ones
// with them, because kind is unsigned.
LRESULT CMainFrame::OnSetEditable(WPARAM kind, LPARAM index, bool inputWindow)
{
    arn::CConditionList* cl = GetConditionList();
    if (kind >= 6 || !cl)
        return 0;
    // An index of -1 changes to the kind but keeps the shape last edited in it. The input window
    // below still receives the -1 and not the index found here.
    if (index == -1)
        cl->SetEditable(int(kind), cl->GetEditableIndex(int(kind)));
    else
        cl->SetEditable(int(kind), int(index));
    if (inputWindow)
        m_wndInput.ShowEditableShape(int(kind), int(index));
    RedrawAllViews();
    return 0;
}

// Adds a shape of kinds 0 to 4 and makes it the editable one. Null does not always mean failure:
// it is also the answer when an unfinished shape was taken up again, and then nothing has been
// added.
arn::CShape* CMainFrame::CreateNewShape(int kind)
{
    arn::CConditionList* cl = GetConditionList();
    if (!cl || kind < 0 || kind > 4)
        return nullptr;
    // An unfinished shape of the kind is taken up again first.
    for (int i = 0; i < cl->GetShapeSize(kind); ++i) {
        arn::CShape* s = cl->GetShape(kind, i);
        // A load with its load values set counts as finished.
        const bool validLoad = kind == 4 && static_cast<arn::CSpOverLoad*>(s)->IsValidSettings();
        // A line with one point has size 1 and is resumed. A load without points but with valid
        // settings passes as finished, so a new load can be created beside it.
        if (s->GetSize() < 2 && !validLoad) {
            cl->SetEditable(kind, i);
            m_wndInput.ShowEditableShape(kind, -1);
            RedrawAllViews();
            return nullptr;
        }
    }
    const int before = cl->GetShapeSize(kind);
    // The new item's tree makes the shape it lists last the editable one,
    // so a tree that does not list the site's shapes (the start's
    // placeholder, shapes read or made elsewhere) is rebuilt first.
    if (m_wndWorkspace.ComposView().ItemCount(kind) != before)
        UpdateWorkspace();
    arn::CShape* shape = cl->CreateShape(kind, cl->GetNewName(kind));
    if (!shape)
        return nullptr;
    const int count = cl->GetShapeSize(kind);
    // A new load is made visible in the input screen even when another case is in front; the other
    // kinds are shown there only if the input screen is the active document, further down.
    if (count > before && kind == 4)
        if (CCaseDocTemplate* t = GetCaseTemplate())
            for (CARNwinDoc* doc : t->GetDocuments())
                if (doc->IsInputScreen())
                    casestate::SetVisible(*doc->GetCase(), true, 4, count - 1);
    // The new shape stands last: with 2 shapes before and 3 now, its index is 2. It must be the
    // editable one before the input window is asked to show it with index -1.
    cl->SetEditable(kind, count - 1);
    m_wndInput.ShowEditableShape(kind, -1);
    RedrawAllViews();
    m_wndWorkspace.AddComponentItem(kind, shape->GetName(), 2, 0);
    if (CARNwinDoc* doc = GetActiveCaseDoc())
        if (doc->IsInputScreen())
            casestate::SetVisible(*doc->GetCase(), true, kind, count - 1);
    // The stored results are sized by the shapes of the site, so they follow after each shape
    // added.
    AdjustCalcResultSize(*cl);
    SetGenbaModified(TRUE);
    return shape;
}

// Deletes a shape with everything that refers to it and answers 1, or 0 when nothing was done.
// Cases that have the terrain or slip surface active are closed with it after a question; for the
// other kinds the cases stay and only lose the index.
LRESULT CMainFrame::OnDeleteShape(int kind, int index)
{
    arn::CConditionList* cl = GetConditionList();
    arn::CShape* shape = cl ? cl->GetShape(kind, index) : nullptr;
    CCaseDocTemplate* t = GetCaseTemplate();
    if (!shape || !t)
        return 0;
    // The cases to close are collected first and closed later, so that no document closes while
    // the question is being built and the user can still cancel with nothing changed.
    std::vector<CARNwinDoc*> doomed;
    if (kind == 0 || kind == 3) {
        CString question;
        question.Format(u"”%s”がアクティブになっているケース\n  ", shape->GetName());
        for (CARNwinDoc* doc : t->GetDocuments())
            if (casestate::IsActive(*doc->GetCase(), kind, index)) {
                if (!doomed.empty())
                    question += CString(u",");
                question += CString(u"”") + doc->GetCase()->GetCaseName() + CString(u"”");
                doomed.push_back(doc);
            }
        question += CString(u"\nも削除されます。よろしいですか？");
        if (!doomed.empty() && AfxMessageBox(question, MB_ICONWARNING | MB_OKCANCEL) != IDOK)
            return 0;
    }
    // With the checks off, OnChildActivatedByArea accepts each case that comes to the front while
    // others close, even in countermeasure mode. They must be on again at the end, or the user's
    // own switches would no longer be refused.
    SiteState().bCaseCloseChecks = false;
    for (CARNwinDoc* doc : doomed)
        doc->OnCloseDocument();
    // The cases using the shape are already closed at this point, so none of them is left with a
    // deleted terrain or slip surface as its active one.
    cl->DeleteShape(kind, index);
    RemoveCalcResultShape(kind, index);
    cl->SetEditable(kind, 0);
    // Cases refer to shapes by index, so each remaining document, the input screen included, must
    // be told which index has gone before the trees are rebuilt from them.
    for (CARNwinDoc* doc : t->GetDocuments())
        casestate::RemoveShapeIndex(*doc->GetCase(), kind, index);
    UpdateWorkspace();
    m_wndInput.ShowEditableShape(kind, 0);
    SetGenbaModified(TRUE);
    SiteState().bCaseCloseChecks = true;
    return 1;
}
