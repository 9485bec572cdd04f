/*
 * Connects a case window to its document and routes commands, menu states and window messages to
 * the view's handlers. The constructor registers these as lambdas by id, so one handler can serve
 * several ids, and the update lambdas work out their conditions afresh on each call from the case,
 * the works and the application mode. The case objects are reached through the document and come
 * back null without one, which is why the conditions test before they dereference. The condition
 * list and the repeat list come from global functions instead and do not depend on the document.
 */
#include "view/ARNwinView.h"
#include "view/ResultDetailReply.h"

#include "app/ARNwinApp.h"
#include "app/SiteState.h"
#include "doc/ARNwinDoc.h"
#include "frame/ChildFrame.h"
#include "frame/MainFrame.h"
#include "framework/CmdTarget.h"
#include "framework/DC.h"
#include "framework/ui/WidgetDC.h"
#include "framework/ui/WidgetPeer.h"
#include "dialogs/calc/CalcWeakSoilDlg.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/RepeatList.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/ViewInf.h"
#include "outside/printlayout/InsAll3.h"
#include "framework/WaitCursor.h"
#include "report/PrnManager.h"
#include "outside/arninput/SpTopograph.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/arnplan/TansuiArc.h"

#include <algorithm>
#include <QWidget>

namespace {

// The view's own cursors: the input arrow, the closed hand and the
// magnifier, with their hot spots.
HCURSOR ViewCursor(int id, int hotX, int hotY)
{
    // The id becomes part of the resource name: 209 loads :/tarvis8/cursor209.png.
    return LoadImageCursor(QStringLiteral(":/tarvis8/cursor%1.png").arg(id), hotX, hotY);
}

} // namespace

CARNwinView::CARNwinView()
{
    m_hCurInput = ViewCursor(209, 0, 0);
    m_hCurPan = ViewCursor(230, 14, 3);
    m_hCurArrow = LoadStandardCursor(IDC_ARROW);
    m_hCurZoom = ViewCursor(258, 14, 14);
    // No destination is given, so nothing is saved here and the draw options just get their
    // initial values.
    SaveAndResetDrawOption();
    SetCommands();
    SetUpdates();
    SetMessages();
    SetOutputCommands();
}

CARNwinView::~CARNwinView()
{
    // The window is destroyed while its dialog object still exists; the object is released
    // afterwards.
    if (m_pCrackDlg) {
        m_pCrackDlg->DestroyWindow();
        m_pCrackDlg.reset();
    }
}

BOOL CARNwinView::CreateView(CChildFrame* frame, CARNwinDoc* doc)
{
    // A window that could not be created returns before AddView, so the document never lists a
    // view without a window. A null document is accepted, and the view then has no case.
    if (!Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(), frame, 0xE900))
        return FALSE;
    if (doc)
        doc->AddView(this);
    return TRUE;
}

// The cast is unchecked: this view may be attached to a CARNwinDoc and to no other kind of
// document.
CARNwinDoc* CARNwinView::GetCaseDoc() const { return static_cast<CARNwinDoc*>(GetDocument()); }

arn::CCase* CARNwinView::GetCase() const { return GetCaseDoc() ? GetCaseDoc()->GetCase() : nullptr; }

arn::CArcCase* CARNwinView::GetArcCase() const { return GetCaseDoc() ? GetCaseDoc()->GetArcCase() : nullptr; }

arn::CTaisakukou* CARNwinView::GetTaisakukou() const { return GetCaseDoc() ? GetCaseDoc()->GetTaisakukou() : nullptr; }

arn::CTansuiArc* CARNwinView::GetTansuiArc() const { return GetCaseDoc() ? GetCaseDoc()->GetTansuiArc() : nullptr; }

arn::CConditionList* CARNwinView::Cl() const { return GetConditionList(); }

arn::CRepeatList* CARNwinView::RepeatList() const { return GetRepeatList(); }

CMainFrame* CARNwinView::MainFrame() const { return GetARNwinApp() ? GetARNwinApp()->GetMainFrame() : nullptr; }

// Without a case the answer is false, so a condition that asks for !IsInputScreenCase() is not
// held back by a missing case.
bool CARNwinView::IsInputScreenCase() const { return GetCase() && GetCase()->m_bInputScreen == 1; }

// Without an application object the mode counts as not simple.
bool CARNwinView::IsSimple() const { return GetARNwinApp() && GetARNwinApp()->IsSimpleMode(); }

bool CARNwinView::IsCountermeasureInUse() const { return GetTaisakukou() && GetTaisakukou()->IsUseTaisaku(); }

void CARNwinView::MarkModified() { SetGenbaModified(TRUE); }

// Hands a change of the works on to the site's modified flag. The works' own flag is cleared in
// the same step, so a second call without a new change returns early and marks nothing.
void CARNwinView::TakeWorksModified()
{
    arn::CTaisakukou* works = GetTaisakukou();
    if (!works || !works->IsModified())
        return;
    works->SetModified(false);
    MarkModified();
}

void CARNwinView::SaveAndResetDrawOption(arn::SHOWINFO* destination)
{
    // The copy has to come before Init, which overwrites the options in place.
    if (destination)
        *destination = m_drawOption;
    m_drawOption.Init();
}

std::unique_ptr<CDC> CARNwinView::GetClientDC()
{
    // With a widget behind the window the caller draws on it directly. Otherwise the context
    // records into m_clientRecorder, a member of the view, so the returned context is meant for
    // use while the view lives.
    if (QWidget* w = CWidgetPeer::WidgetOf(this))
        return std::make_unique<CClientDC>(w);
    auto dc = std::make_unique<CDC>();
    CRect client;
    GetClientRect(&client);
    // Recorded at 96 dpi in both directions, with each side at least 1: a client area of 0 by 300
    // is recorded as 1 by 300.
    dc->AttachRecorder(&m_clientRecorder, 96, 96, CSize(std::max(client.Width(), 1), std::max(client.Height(), 1)));
    return dc;
}

void CARNwinView::SetCommands()
{
    SetCommandHandler(ID_ZOOM_IN, [this] { OnZoomIn(); });
    // The fit command and the first display in OnInitialUpdate share OnZoomOut.
    SetCommandHandler(ID_ZOOM_FIT, [this] { OnZoomOut(); });
    SetCommandHandler(ID_STRATUM_RECOGNITION, [this] { OnStratumRecognition(); });
    SetCommandHandler(ID_STRATUM_UNDO, [this] { OnStratumUndo(); });
    SetCommandHandler(ID_STRATUM_PROPS, [this] { OnStratumProps(); });
    SetCommandHandler(ID_SLICE_FIGURE, [this] { OnSliceFigure(); });
    SetCommandHandler(ID_STRATA_TABLE, [this] { OnStrataTable(); });
    SetCommandHandler(ID_REPEATED_ARC, [this] { OnRepeatedArc(); });
    SetCommandHandler(ID_DESIGNATED_SLIP, [this] { OnDesignatedSlip(); });
    SetCommandHandler(ID_NOT_PASS_STRATA, [this] { OnNotPassStrata(); });
    SetCommandHandler(ID_STRATUM_EDIT, [this] { OnStratumEdit(); });
    SetCommandHandler(ID_SOIL_CONSTANTS, [this] { OnSoilConstants(); });
    SetCommandHandler(ID_SLICE_INFO, [this] { OnSliceInfo(); });
    SetCommandHandler(ID_SLICE_WIDTH, [this] { OnSliceWidth(); });
    SetCommandHandler(ID_DESIGNATED_STRENGTH, [this] { OnDesignatedStrength(); });
    SetCommandHandler(ID_PASS_LINES, [this] { OnPassLines(); });
    SetCommandHandler(ID_CALC_CONDITIONS, [this] { OnCalcConditions(); });
    SetCommandHandler(ID_TENDRA_LINK, [this] { OnTendraLink(); });
    SetCommandHandler(ID_ARC_REVERSE, [this] { OnArcReverse(); });
    SetCommandHandler(ID_ARC_CRACK, [this] { OnArcCrack(); });
    SetCommandHandler(ID_ARC_PONDED, [this] { OnArcPonded(); });
    SetCommandHandler(ID_NEWMARK, [this] { OnNewmark(); });
    // Two commands share one handler, which tells them apart by the id passed to it.
    SetCommandHandler(ID_ANCHOR_OPTION, [this] { OnOptionFlow(ID_ANCHOR_OPTION); });
    SetCommandHandler(ID_GEOTEXTILE, [this] { OnOptionFlow(ID_GEOTEXTILE); });
    // The id is captured by value because the loop variable is gone by the time the command runs.
    for (UINT id : {32934u, 32935u, 32936u, 32937u, 32938u, 32962u, 32972u, 32973u, 33042u, 33043u, 33044u, 33047u,
             33055u, 33066u, 33069u, 33088u})
        SetCommandHandler(id, [this, id] { OnWorksCommand(id); });
}

void CARNwinView::SetUpdates()
{
    // The small condition lambdas are locals, so the handlers that use them must copy them with
    // [=]. A reference capture would dangle once this function returns.
    const auto notSimple = [this] { return !IsSimple(); };
    SetUpdateHandler(ID_STRATUM_RECOGNITION, [=](CCmdUI* ui) { ui->Enable(notSimple()); });
    // Deliberately empty body: this handler sets neither the enabled nor the checked state of the
    // item.
    SetUpdateHandler(ID_STRATUM_UNDO, [](CCmdUI*) {});
    SetUpdateHandler(ID_STRATUM_PROPS, [=, this](CCmdUI* ui) { ui->Enable(notSimple() && !IsCountermeasureInUse()); });
    // Passes when there is no case at all, but not for an input screen case or one set for
    // repeated calculation.
    const auto sliceCase = [this] { return !IsInputScreenCase() && !(GetCase() && GetCase()->IsRepeatCaseSetting()); };
    SetUpdateHandler(ID_SLICE_FIGURE, [=, this](CCmdUI* ui) {
        ui->Enable(sliceCase());
        // The check needs more than the flag: in a repeat case the item is shown unchecked even
        // while flag[0] is still set, so the flag alone does not tell what the menu shows.
        ui->SetCheck(m_drawOption.flag[0] && !(GetCase() && GetCase()->IsRepeatCaseSetting()) ? 1 : 0);
    });
    SetUpdateHandler(ID_STRATA_TABLE, [this](CCmdUI* ui) { ui->SetCheck(m_bStrataTable ? 1 : 0); });
    SetUpdateHandler(ID_ZOOM_IN, [this](CCmdUI* ui) {
        ui->Enable(m_bZoomInEnabled);
        ui->SetCheck(m_bZoomFrame ? 1 : 0);
    });
    // False without a document, so registering, deleting and reordering cases are disabled then.
    const auto canClose = [this] { return GetCaseDoc() && GetCaseDoc()->CanCloseNow(); };
    for (UINT id : {UINT(CMainFrame::ID_CASE_REGISTRATION), UINT(CMainFrame::ID_CASE_DELETE)})
        SetUpdateHandler(id, [=, this](CCmdUI* ui) { ui->Enable(!IsInputScreenCase() && notSimple() && canClose()); });
    SetUpdateHandler(
        CMainFrame::ID_CASE_ORDER, [=, this](CCmdUI* ui) { ui->Enable(!IsInputScreenCase() && canClose()); });
    // Requires a case with the repeat setting, so it can never hold together with sliceCase, which
    // excludes that setting. Simple mode or countermeasures in use also turn it off.
    const auto arcKind = [=, this] {
        return GetCase() && GetCase()->IsRepeatCaseSetting() && notSimple() && !IsCountermeasureInUse();
    };
    SetUpdateHandler(ID_REPEATED_ARC, [=](CCmdUI* ui) { ui->Enable(arcKind()); });
    SetUpdateHandler(ID_ARC_REVERSE, [=](CCmdUI* ui) { ui->Enable(arcKind()); });
    // Also disabled while the crack dialog exists, which keeps this command from opening a second
    // one.
    SetUpdateHandler(ID_ARC_CRACK, [=, this](CCmdUI* ui) { ui->Enable(arcKind() && !m_pCrackDlg); });
    SetUpdateHandler(ID_ARC_PONDED, [=](CCmdUI* ui) { ui->Enable(arcKind()); });
    SetUpdateHandler(ID_GEOTEXTILE,
        [=, this](CCmdUI* ui) { ui->Enable(!IsInputScreenCase() && notSimple() && !IsCountermeasureInUse()); });
    SetUpdateHandler(ID_NEWMARK,
        [=, this](CCmdUI* ui) { ui->Enable(!IsInputScreenCase() && notSimple() && !IsCountermeasureInUse()); });
    SetUpdateHandler(ID_NOT_PASS_STRATA, [=, this](CCmdUI* ui) { ui->Enable(!IsInputScreenCase() && notSimple()); });
    SetUpdateHandler(ID_SLICE_INFO, [=](CCmdUI* ui) { ui->Enable(sliceCase()); });
    SetUpdateHandler(ID_DESIGNATED_SLIP, [this](CCmdUI* ui) { ui->Enable(!IsCountermeasureInUse()); });
    // Looks at the main frame's active case rather than at this view's own, while the input screen
    // test beside it still asks the view's case. A polygon array has to exist, but its size is not
    // checked here.
    SetUpdateHandler(33088, [=, this](CCmdUI* ui) {
        const arn::CConditionList* cl = Cl();
        const arn::CCase* active = MainFrame() ? MainFrame()->GetActiveCase() : nullptr;
        // The cast relies on shape kind 0 being the terrain, held as a CSpTopograph.
        const auto* terrain
            = cl && active ? static_cast<const arn::CSpTopograph*>(active->GetActiveShape(0, *cl)) : nullptr;
        ui->Enable(
            terrain && terrain->GetPolyArray() && !IsInputScreenCase() && notSimple() && !IsCountermeasureInUse());
    });
    // Works on the condition list's editable terrain, independent of the active case, and wants at
    // least one polygon: an array of size 0 leaves the command disabled.
    SetUpdateHandler(ID_STRATUM_EDIT, [this](CCmdUI* ui) {
        const auto* terrain = Cl() ? static_cast<const arn::CSpTopograph*>(Cl()->GetEditableShape(0)) : nullptr;
        ui->Enable(terrain && terrain->GetPolyArray() && terrain->GetPolyArray()->GetSize() > 0);
    });
}

// Messages use the same handlers as the commands where both exist, as with the stratum properties.
// Each lambda returns the handler's result as the message's reply.
void CARNwinView::SetMessages()
{
    SetMessageHandler(WM_STRATUM_PROPS, [this](WPARAM, LPARAM) -> LRESULT { return OnStratumProps(); });
    SetMessageHandler(WM_NOTHING, [](WPARAM, LPARAM) -> LRESULT { return 0; });
    SetMessageHandler(WM_CRACK_CLOSED, [this](WPARAM, LPARAM) -> LRESULT { return OnCrackClosed(); });
    // Cut and fill differ in the argument alone: 0 for the cut, 1 for the fill.
    SetMessageHandler(WM_DELETE_CUT, [this](WPARAM, LPARAM) -> LRESULT { return OnDeleteProject(0); });
    SetMessageHandler(WM_DELETE_FILL, [this](WPARAM, LPARAM) -> LRESULT { return OnDeleteProject(1); });
    SetMessageHandler(WM_DESIGN_STANDARD, [this](WPARAM, LPARAM) -> LRESULT { return OnDesignStandard(); });
    // The LPARAM is passed on untouched, and the function also needs the view itself, since it is
    // not a member.
    SetMessageHandler(WM_RESULT_DETAIL, [this](WPARAM, LPARAM l) -> LRESULT { return ShowResultDetail(*this, l); });
    SetMessageHandler(WM_ANCHOR_DETAIL, [this](WPARAM, LPARAM l) -> LRESULT { return ShowAnchorDetail(*this, l); });
    SetMessageHandler(WM_REPEAT_PRINT_ITEMS, [this](WPARAM, LPARAM) -> LRESULT { return OnRepeatPrintItems(); });
    SetMessageHandler(
        WM_ANCHOR_PRINT_ITEMS, [this](WPARAM w, LPARAM l) -> LRESULT { return OnAnchorPrintItems(w, l); });
    // The closing message is captured by value, so that the shared handler knows which of the two
    // option flows has ended.
    for (UINT message : {UINT(WM_ANCHOR_OPTION_CLOSED), UINT(WM_GEOTEXTILE_CLOSED)})
        SetMessageHandler(message, [this, message](WPARAM, LPARAM) -> LRESULT { return OnOptionFlowClosed(message); });
}

void CARNwinView::OnInitialUpdate()
{
    // The base class initialises first; the zoom then starts from the state the fit command gives.
    CScrollView::OnInitialUpdate();
    OnZoomOut();
}
