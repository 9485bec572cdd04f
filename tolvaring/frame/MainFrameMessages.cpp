// The main frame's answers to the workflow messages of the flow pane, the
// side panes, the view, the command controller's dialogs and the core.
#include "app/LiquidApp.h"
#include "frame/DrawPreset.h"
#include "frame/MainFrame.h"
#include "frame/MenuTables.h"
#include "framework/MessageBox.h"
#include "framework/WinUser.h"
#include "model/AppMessage.h"
#include "model/Case.h"
#include "progress/ProgressDlg2.h"
#include "view/LiquidView.h"

namespace {

// Reads a progress message's lParam as a pointer to the sender's CString. Nothing checks the type,
// so a sender must pass such a pointer or zero; zero becomes a null pointer, which the progress
// handlers test before use.
const CString* TextOf(LPARAM lParam) { return reinterpret_cast<const CString*>(lParam); }

} // namespace

// Takes one lock count, shows the case in the given preset (a negative one leaves the drawing
// alone) and runs open, whose result it returns. If open fills an empty slot, the count stays
// taken until CloseLocked gives it back.
LRESULT CMainFrame::OpenLocked(int preset, CManageStage::Slot slot, const std::function<long()>& open)
{
    // The lock counts dialogs, so a dialog opened from another one leaves
    // the frame locked when it closes.
    CManageStage& stage = m_app.m_manageStage;
    // Read before open runs, since afterwards a filled slot no longer tells a new dialog from one
    // that was already there.
    const bool wasOpen = stage.GetSlot(slot) != nullptr;
    SetCmdDlgOpen(1);
    if (preset >= 0)
        RefreshCase(preset);
    // The frame may be destroyed while open runs. The token is a local, so it can still be asked
    // afterwards, and it has to be asked before anything of the frame or the stage is touched.
    auto life = LifeToken();
    const LRESULT r = open();
    // The count goes back in two cases: nothing was opened (slot empty afterwards), or the dialog
    // was already open (slot filled beforehand) and its first opening still holds a count. Without
    // the second case, choosing the same command twice would take two counts against a single
    // close.
    if (!life.expired() && (wasOpen || stage.GetSlot(slot) == nullptr))
        SetCmdDlgOpen(0);
    return r;
}

// Counterpart of OpenLocked: gives back the count, shows the case in the preset for the time after
// the dialog, then runs close. Edited judges the result against wanted; a true answer marks the
// document modified and is returned, so that the caller can add a redraw.
bool CMainFrame::CloseLocked(int preset, const std::function<long()>& close, int wanted)
{
    SetCmdDlgOpen(0);
    if (preset >= 0)
        RefreshCase(preset);
    const long r = close();
    const bool edited = Edited(r, wanted);
    if (edited)
        SetDocModified();
    return edited;
}

// The handlers run long after this function has returned. They may hold stage by reference because
// it refers to a member of m_app, but the local helpers fromArn and flowOrMenu have to be captured
// by copy.
void CMainFrame::SetMessages()
{
    using namespace drawpreset;
    CManageStage& stage = m_app.m_manageStage;
    // Asked when a message arrives and not once at registration, so the answer fits the case that
    // is open at that moment.
    auto fromArn = [this] { return m_app.IsFromArn(); };
    // The section commands come from the flow pane or, by their older
    // numbers, from the menu; the menu's site, terrain and condition
    // commands pass no hand-over.
    auto flowOrMenu = [fromArn](UINT message, UINT flow) { return message == flow ? fromArn() : false; };
    // Registers one handler under each of the message numbers.
    auto on = [this](std::initializer_list<UINT> messages, const Handler& handler) {
        for (UINT m : messages)
            SetMessageHandler(m, handler);
    };
    // The same, the handler told which of the numbers came.
    auto onEach
        = [this](std::initializer_list<UINT> messages, const std::function<LRESULT(UINT, WPARAM, LPARAM)>& handler) {
              // Each wrapper keeps its own copy of m and of the handler, since the loop variable
              // and the argument are both gone when the message comes.
              for (UINT m : messages)
                  SetMessageHandler(m, [handler, m](WPARAM w, LPARAM l) { return handler(m, w, l); });
          };

    // --- Stages
    on({0x83E8}, [this](WPARAM, LPARAM) {
        // The core counts stages from 0 and the presets from 1: stage 0 goes with STAGE1 here,
        // stage 1 with STAGE2 below. The stage is set before the case, the panes and the scale are
        // refreshed.
        m_app.m_manageCore.SetStage(0);
        RefreshCase(STAGE1);
        UpdateInfoPane();
        ShowDrawItemPage();
        UpdateScale();
        Redraw();
        return LRESULT(0);
    });
    on({0x844C}, [this](WPARAM, LPARAM) {
        m_app.m_manageCore.SetStage(1);
        RefreshCase(STAGE2);
        UpdateInfoPane();
        ShowDrawItemPage();
        UpdateScale();
        Redraw();
        return LRESULT(0);
    });

    // --- Stage 1 steps
    onEach({0x83E9, 0x81A5}, [this, &stage, flowOrMenu](UINT m, WPARAM, LPARAM) {
        // With 0x83E9 the stage gets the answer of IsFromArn, with 0x81A5 always false. A zero
        // result leaves the panes and the document's modified state alone.
        if (stage.CmdMeasureCaseEdit(flowOrMenu(m, 0x83E9)) != 0) {
            RefreshPaneList();
            ShowDrawItemPage();
            SetDocModified();
        }
        return LRESULT(0);
    });
    onEach({0x83EA, 0x81AF}, [this, &stage, flowOrMenu](UINT m, WPARAM, LPARAM) {
        const bool handOver = flowOrMenu(m, 0x83EA);
        // The result of the opening is dropped and the sender gets 0, unlike the arc and crack
        // openings below, which pass theirs back.
        OpenLocked(TERRAIN_EDIT, CManageStage::SLOT_EDIT_SHAPE,
            [this, &stage, handOver] { return stage.CmdMeasureGeoEditOpen(this, handOver); });
        return LRESULT(0);
    });
    on({0x81B0, 0x83EB}, [this, &stage](WPARAM w, LPARAM) {
        CloseLocked(
            STAGE1, [&stage, w] { return stage.CmdMeasureGeoEditClose(UINT(w)); }, 1);
        return LRESULT(0);
    });
    on({0x81B1, 0x83EC}, [this, &stage](WPARAM, LPARAM) {
        // The slope dialog takes no lock count. Its close below therefore calls the stage
        // directly; CloseLocked would give back a count that this opening never took.
        stage.CmdMeasureGeoSlopeOpen(this);
        return LRESULT(0);
    });
    on({0x81B2, 0x83ED}, [this, &stage](WPARAM w, LPARAM) {
        // Only a result of exactly 1 counts as an edit here, while the commands without a separate
        // close take anything but 0.
        if (stage.CmdMeasureGeoSlopeClose(UINT(w)) == 1)
            SetDocModified();
        return LRESULT(0);
    });
    on({0x81B5, 0x83F0}, [&stage](WPARAM, LPARAM) {
        stage.CmdMeasureGeoSlopeBaseReset();
        return LRESULT(0);
    });
    on({0x83F1, 0x81B6}, [this, &stage, fromArn](WPARAM, LPARAM) {
        if (fromArn()) {
            // The terrain of a handed-over case belongs to the slope program.
            AfxMessageBox(CString(u"地形の編集はTarvisco本体で行ってください。"), MB_OK | MB_ICONINFORMATION);
            return LRESULT(0);
        }
        if (stage.CmdMeasureGeoPolygon() != 0)
            SetDocModified();
        return LRESULT(0);
    });
    on({0x83F2, 0x81B7}, [this, &stage, fromArn](WPARAM, LPARAM) {
        // The hand-over flag is passed under both numbers, the menu's 0x81B7 included, so
        // flowOrMenu is not used. The stage gets the flag and decides, where the polygon command
        // above stops by itself.
        if (stage.CmdMeasureGeoSoil(fromArn()) != 0)
            SetDocModified();
        return LRESULT(0);
    });

    // The distributed loads: the menu's alone.
    on({0x81B8, 0x83F3}, [this, &stage](WPARAM, LPARAM) {
        // The preset -1 keeps the drawing as it is while the dialog is open; the close below
        // passes -1 too, so there is nothing to restore.
        OpenLocked(-1, CManageStage::SLOT_LOAD, [this, &stage] { return stage.CmdMeasureGeoLoadOpen(this); });
        return LRESULT(0);
    });
    on({0x81B9, 0x83F4}, [this, &stage](WPARAM w, LPARAM) {
        CloseLocked(
            -1, [&stage, w] { return stage.CmdMeasureGeoLoadClose(UINT(w)); }, 1);
        return LRESULT(0);
    });

    // --- Stage 2 steps
    onEach({0x844D, 0x81C3}, [this, &stage, flowOrMenu](UINT m, WPARAM, LPARAM) {
        if (stage.CmdMeasureCond(flowOrMenu(m, 0x844D)) != 0) {
            RefreshPaneList();
            SetDocModified();
            SendRedraw();
        }
        return LRESULT(0);
    });
    on({0x844E, 0x81C4}, [this, &stage](WPARAM w, LPARAM) {
        // The stage's result travels back through OpenLocked to the sender, so a caller of this
        // message can tell how the opening went.
        return OpenLocked(
            ARC_RANGE, CManageStage::SLOT_ARC, [this, &stage, w] { return stage.CmdMeasureArcOpen(this, int(w)); });
    });
    on({0x81C5, 0x844F}, [this, &stage](WPARAM w, LPARAM l) {
        // The wanted code is 0 here, where the other closes pass 1, so the results of
        // CmdMeasureArcClose are judged by another measure. The redraw is sent only after an edit.
        if (CloseLocked(
                STAGE2, [&stage, w, l] { return stage.CmdMeasureArcClose(UINT(w), int(l)); }, 0))
            SendRedraw();
        return LRESULT(0);
    });
    on({0x81C6, 0x8450}, [this, &stage](WPARAM w, LPARAM) {
        // This dialog, the one for 0x8452 and the area polygon's open and close without the lock
        // helpers. Their handlers take no count, give none back and do not mark the document
        // modified.
        stage.CmdMeasureArcPasslineOpen(this, int(w));
        return LRESULT(0);
    });
    on({0x81C7, 0x8451}, [&stage](WPARAM w, LPARAM l) {
        stage.CmdMeasureArcPasslineClose(UINT(w), int(l));
        return LRESULT(0);
    });
    on({0x81C8, 0x8452}, [this, &stage](WPARAM w, LPARAM) {
        stage.CmdMeasureArcPasslineNotOpen(this, int(w));
        return LRESULT(0);
    });
    on({0x81C9, 0x8453}, [&stage](WPARAM w, LPARAM l) {
        stage.CmdMeasureArcPasslineNotClose(UINT(w), int(l));
        return LRESULT(0);
    });
    on({0x81CA, 0x8454}, [this, &stage](WPARAM w, LPARAM) {
        stage.CmdMeasureArcAreaPolygonOpen(this, int(w));
        return LRESULT(0);
    });
    on({0x81CB, 0x8455}, [&stage](WPARAM w, LPARAM l) {
        stage.CmdMeasureArcAreaPolygonClose(UINT(w), int(l));
        return LRESULT(0);
    });
    on({0x8456, 0x81CC}, [this, &stage](WPARAM, LPARAM) {
        OpenLocked(FL_AREA, CManageStage::SLOT_FL_AREA, [this, &stage] { return stage.CmdMeasureFlAreaOpen(this); });
        return LRESULT(0);
    });
    on({0x81CD, 0x8457}, [this, &stage](WPARAM w, LPARAM) {
        CloseLocked(
            STAGE2, [&stage, w] { return stage.CmdMeasureFlAreaClose(UINT(w)); }, 1);
        return LRESULT(0);
    });
    on({0x8458, 0x81CE}, [this, &stage](WPARAM, LPARAM) {
        const CCase* active = ActiveCase();
        // Kind 2 stands for RL values, so the FL command turns into the RL one. The jump comes
        // before OpenLocked, which leaves a single lock count, taken by the handler of 0x845A.
        // Without an active case the FL dialog is opened.
        if (active && active->m_prmSection.flValueKind == 2)
            return SendMessage(0x845A);
        OpenLocked(FL_VALUE, CManageStage::SLOT_FL_VALUE, [this, &stage] { return stage.CmdMeasureFlValueOpen(this); });
        return LRESULT(0);
    });
    on({0x81CF, 0x8459}, [this, &stage](WPARAM w, LPARAM) {
        CloseLocked(
            STAGE2, [&stage, w] { return stage.CmdMeasureFlValueClose(UINT(w)); }, 1);
        // The pane list is refreshed whether or not the values were edited.
        RefreshPaneList();
        return LRESULT(0);
    });
    on({0x845A, 0x81D0}, [this, &stage](WPARAM, LPARAM) {
        OpenLocked(
            RL_VALUE, CManageStage::SLOT_GENERAL_SOIL_RL, [this, &stage] { return stage.CmdMeasureRlValueOpen(this); });
        return LRESULT(0);
    });
    on({0x81D1, 0x845B}, [this, &stage](WPARAM w, LPARAM) {
        CloseLocked(
            STAGE2, [&stage, w] { return stage.CmdMeasureRlValueClose(UINT(w)); }, 1);
        return LRESULT(0);
    });
    on({0x845E, 0x81D4}, [this, &stage](WPARAM, LPARAM) {
        return OpenLocked(
            -1, CManageStage::SLOT_ANTEI0_CRACK, [this, &stage] { return stage.CmdMeasureCrackOpen(this); });
    });
    on({0x81D5, 0x845F}, [this, &stage](WPARAM w, LPARAM) {
        CloseLocked(
            -1, [&stage, w] { return stage.CmdMeasureCrackClose(UINT(w)); }, 1);
        return LRESULT(0);
    });
    on({0x81D6, 0x8460}, [this, &stage](WPARAM, LPARAM) {
        return OpenLocked(CRACK_LINE, CManageStage::SLOT_INPUT_CRACK_LINE,
            [this, &stage] { return stage.CmdMeasureCrackLineOpen(this); });
    });
    on({0x81D7, 0x8461}, [this, &stage](WPARAM w, LPARAM) {
        CloseLocked(
            STAGE2, [&stage, w] { return stage.CmdMeasureCrackLineClose(UINT(w)); }, 1);
        return LRESULT(0);
    });
    on({0x845C, 0x81D2}, [this, &stage](WPARAM w, LPARAM) {
        // The RESULT drawing is set up before the stage runs the command. A nonzero result marks
        // the document, redraws and only then returns to STAGE2; after a zero the RESULT preset
        // stays. No lock count is involved.
        RefreshCase(RESULT);
        if (stage.CmdMeasureResult(int(w)) != 0) {
            SetDocModified();
            SendRedraw();
            RefreshCase(STAGE2);
        }
        return LRESULT(0);
    });

    // --- General messages
    on({WM_APP_REDRAW, 0x8007}, [this](WPARAM, LPARAM) {
        Redraw();
        return LRESULT(0);
    });
    on({0x8001}, [this](WPARAM, LPARAM) {
        RefreshAll();
        return LRESULT(0);
    });
    on({WM_APP_STABILITY_STATE, 0x8400}, [](WPARAM, LPARAM) { return LRESULT(0); });
    on({WM_APP_PROGRESS_BEGIN}, [this](WPARAM w, LPARAM l) { return OnProgressBegin(w, l); });
    on({WM_APP_PROGRESS_STEP}, [this](WPARAM w, LPARAM l) { return OnProgressStep(w, l); });
    on({WM_APP_PROGRESS_END}, [this](WPARAM, LPARAM) { return OnProgressEnd(); });
    on({0x8003}, [this](WPARAM w, LPARAM l) {
        // The display mode decides which parameter holds the scale: modes 1 and 4 read lParam,
        // mode 3 reads wParam. In mode 1 an lParam of 200 becomes nBoringScale 200, and wParam is
        // ignored. Any other mode returns without a redraw.
        tagSHOWINFO& show = m_app.m_manageCore.m_Core.m_ShowInfo;
        if (show.nMode == 1 || show.nMode == 4) {
            show.nBoringScale = int(l);
        } else if (show.nMode == 3) {
            m_app.m_manageCore.SetMapScale(int(w));
            // The active view can be null or of another class. The cast then yields null, and the
            // map scale is stored without telling a view.
            if (CLiquidView* view = dynamic_cast<CLiquidView*>(GetActiveView()))
                view->SetDIScale();
        } else {
            return LRESULT(0);
        }
        Redraw();
        return LRESULT(0);
    });
    on({0x801B}, [this](WPARAM w, LPARAM) {
        SetViewMode(int(w));
        return LRESULT(0);
    });
    on({framemenu::kViewStageMessage}, [this](WPARAM w, LPARAM l) {
        // MODE_MAP with lParam 1 shows the common map; with any other lParam it means the hazard
        // map, and the message is dropped if the project does not use that. Other modes skip the
        // test and pass the hazard value along.
        const int mode = int(w);
        int planMap = tagSHOWINFO::PLAN_MAP_HAZARD;
        if (mode == tagSHOWINFO::MODE_MAP && l == framemenu::kCommonMapStage)
            planMap = tagSHOWINFO::PLAN_MAP_COMMON;
        // The hazard map is shown only where the project uses it.
        else if (mode == tagSHOWINFO::MODE_MAP && !m_app.m_manageCore.m_Core.m_CoreCommon.m_PrmJobsite.UsesHazardMap())
            return LRESULT(0);
        ShowView(mode, planMap);
        return LRESULT(0);
    });
    on({framemenu::kDisplaySwitchMessage}, [this](WPARAM w, LPARAM l) {
        CCore& core = m_app.m_manageCore.m_Core;
        // Number 0 is no on/off switch, so it is dealt with before GetSwitch is asked. The level
        // is stored together with the project's design standard.
        if (w == framemenu::kQuakeLevelSwitch) {
            core.m_ShowInfo.SetQuakeLevel(core.GetType(), int(l));
            Redraw();
            return LRESULT(0);
        }
        // Switch 13 stores lParam, so 4 selects kind 4. The others flip, any nonzero value
        // becoming 0 and 0 becoming 1, so the sender need not know the present state. A number
        // without a switch gives null and is ignored.
        int* value = m_app.m_manageCore.m_Core.m_ShowInfo.GetSwitch(int(w));
        if (!value)
            return LRESULT(0);
        *value = w == framemenu::kMapKindSwitch ? int(l) : (*value != 0 ? 0 : 1);
        Redraw();
        return LRESULT(0);
    });
    on({0x801D}, [this](WPARAM w, LPARAM) {
        m_app.m_manageCore.m_Core.m_ShowInfo.nSpare = int(w);
        Redraw();
        return LRESULT(0);
    });
    on({0x8009}, [&stage](WPARAM, LPARAM) {
        stage.MouseUseDlgShow();
        return LRESULT(0);
    });
    on({0x8019}, [this](WPARAM w, LPARAM l) {
        CCase* active = ActiveCase();
        // WPARAM is unsigned, so this one comparison also rejects a negative index and an empty
        // list. Only an lParam of 1 shows the item; every other value hides it.
        if (active && w < active->m_show.size()) {
            active->m_show[w] = l == 1;
            Redraw();
        }
        return LRESULT(0);
    });
    on({0x8023}, [this](WPARAM w, LPARAM l) {
        // The view does the work, and its answer goes back to the sender; without an active view
        // the answer is 0. The menu's Word line sends this number with wParam 1.
        CView* view = GetActiveView();
        return view ? view->SendMessage(0x8023, w, l) : LRESULT(0);
    });
}

// A begin while the dialog is already up joins it instead of opening a second one. Begins are not
// counted, so a single end closes the dialog however many came before.
LRESULT CMainFrame::OnProgressBegin(WPARAM steps, LPARAM text)
{
    if (m_pProgressDlg) {
        if (const CString* t = TextOf(text))
            m_pProgressDlg->SetText(*t);
        // A scale that is already set stays, so a nested task cannot change the range of the
        // running bar.
        if (!m_pProgressDlg->m_bScaleSet)
            m_pProgressDlg->SetScale(int(steps));
        return 0;
    }
    m_pProgressDlg = std::make_unique<CProgressDlg2>();
    if (!m_pProgressDlg->Create(CProgressDlg2::IDD, this)) {
        // Dropping the object after a failed Create makes the later steps answer 1 and the end do
        // nothing, so the work runs on without a display.
        m_pProgressDlg.reset();
        return 0;
    }
    m_pProgressDlg->SetWindowText(CString(u"進捗状況"));
    m_pProgressDlg->ShowWindow(SW_SHOW);
    // A negative count opens the dialog without a scale, which a later begin can still supply
    // through the branch above.
    if (int(steps) >= 0)
        m_pProgressDlg->SetScale(int(steps));
    if (const CString* t = TextOf(text))
        m_pProgressDlg->SetText(*t);
    return 0;
}

// The answer tells the worker whether to go on. Without a dialog it is 1, so work that shows no
// progress is never stopped; otherwise the dialog's IsContinue decides.
LRESULT CMainFrame::OnProgressStep(WPARAM step, LPARAM text)
{
    if (!m_pProgressDlg)
        return 1;
    auto life = LifeToken();
    // The pump can run other handlers, even the end of this progress.
    m_pProgressDlg->StepTo(int(step));
    // The order matters: m_pProgressDlg is a member and may be read only once the token shows that
    // the frame still exists. The second test catches an end that was handled during the step.
    if (life.expired() || !m_pProgressDlg)
        return 1;
    if (const CString* t = TextOf(text))
        m_pProgressDlg->SetText(*t);
    return m_pProgressDlg->IsContinue();
}

LRESULT CMainFrame::OnProgressEnd()
{
    // An end without a dialog does nothing. The window is destroyed before its object, and the
    // cleared pointer lets the next begin create a new dialog and tells a step still under way
    // that the progress is over.
    if (m_pProgressDlg) {
        m_pProgressDlg->ShowWindow(SW_HIDE);
        m_pProgressDlg->DestroyWindow();
        m_pProgressDlg.reset();
    }
    return 0;
}
