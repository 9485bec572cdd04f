// The main frame's answers to the workflow messages of the flow pane, the
// side panes, the view, the command controller's dialogs and the core.
#include "app/LiquidApp.h"
#include "frame/DrawPreset.h"
#include "frame/MainFrame.h"
#include "framework/MessageBox.h"
#include "framework/WinUser.h"
#include "model/AppMessage.h"
#include "model/Case.h"
#include "progress/ProgressDlg2.h"
#include "view/LiquidView.h"

namespace {

const CString* TextOf(LPARAM lParam) { return reinterpret_cast<const CString*>(lParam); }

} // namespace

void CMainFrame::SetMessages()
{
    using namespace drawpreset;
    CManageStage& stage = m_app.m_manageStage;
    auto fromArn = [this] { return m_app.IsFromArn(); };
    // Registers one handler under each of the message numbers.
    auto on = [this](std::initializer_list<UINT> messages, const Handler& handler) {
        for (UINT m : messages)
            SetMessageHandler(m, handler);
    };
    // A modeless command dialog that locks the frame while it is open. The
    // lock counts dialogs, so a dialog opened from another one leaves the
    // frame locked when it closes; an open that only raised the dialog
    // already open, or that opened nothing, takes its lock back.
    auto openLocked = [this, &stage](int preset, CManageStage::Slot slot, std::function<long()> open) {
        const bool wasOpen = stage.GetSlot(slot) != nullptr;
        SetCmdDlgOpen(1);
        if (preset >= 0)
            RefreshCase(preset);
        auto life = LifeToken();
        const LRESULT r = open();
        if (!life.expired() && (wasOpen || stage.GetSlot(slot) == nullptr))
            SetCmdDlgOpen(0);
        return r;
    };
    // Its close: unlock, the stage's preset, then the controller's close.
    auto closeLocked = [this](int preset, std::function<long()> close, int wanted) {
        SetCmdDlgOpen(0);
        if (preset >= 0)
            RefreshCase(preset);
        const long r = close();
        const bool edited = Edited(r, wanted);
        if (edited)
            SetDocModified();
        return edited;
    };

    // --- Stages
    on({0x83E8}, [this](WPARAM, LPARAM) {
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
    on({0x83E9}, [this, &stage, fromArn](WPARAM, LPARAM) {
        if (stage.CmdMeasureCaseEdit(fromArn()) != 0) {
            RefreshPaneList();
            ShowDrawItemPage();
            SetDocModified();
        }
        return LRESULT(0);
    });
    on({0x83EA}, [this, &stage, fromArn, openLocked](WPARAM, LPARAM) {
        openLocked(TERRAIN_EDIT, CManageStage::SLOT_EDIT_SHAPE,
            [this, &stage, fromArn] { return stage.CmdMeasureGeoEditOpen(this, fromArn()); });
        return LRESULT(0);
    });
    on({0x81B0, 0x83EB}, [&stage, closeLocked](WPARAM w, LPARAM) {
        closeLocked(
            STAGE1, [&stage, w] { return stage.CmdMeasureGeoEditClose(UINT(w)); }, 1);
        return LRESULT(0);
    });
    on({0x81B1, 0x83EC}, [this, &stage](WPARAM, LPARAM) {
        stage.CmdMeasureGeoSlopeOpen(this);
        return LRESULT(0);
    });
    on({0x81B2, 0x83ED}, [this, &stage](WPARAM w, LPARAM) {
        if (stage.CmdMeasureGeoSlopeClose(UINT(w)) == 1)
            SetDocModified();
        return LRESULT(0);
    });
    on({0x81B5, 0x83F0}, [&stage](WPARAM, LPARAM) {
        stage.CmdMeasureGeoSlopeBaseReset();
        return LRESULT(0);
    });
    on({0x83F1}, [this, &stage, fromArn](WPARAM, LPARAM) {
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
        if (stage.CmdMeasureGeoSoil(fromArn()) != 0)
            SetDocModified();
        return LRESULT(0);
    });

    // --- Stage 2 steps
    on({0x844D}, [this, &stage, fromArn](WPARAM, LPARAM) {
        if (stage.CmdMeasureCond(fromArn()) != 0) {
            RefreshPaneList();
            SetDocModified();
            SendRedraw();
        }
        return LRESULT(0);
    });
    on({0x844E}, [this, &stage, openLocked](WPARAM w, LPARAM) {
        return openLocked(
            ARC_RANGE, CManageStage::SLOT_ARC, [this, &stage, w] { return stage.CmdMeasureArcOpen(this, int(w)); });
    });
    on({0x81C5, 0x844F}, [this, &stage, closeLocked](WPARAM w, LPARAM l) {
        if (closeLocked(
                STAGE2, [&stage, w, l] { return stage.CmdMeasureArcClose(UINT(w), int(l)); }, 0))
            SendRedraw();
        return LRESULT(0);
    });
    on({0x81C6, 0x8450}, [this, &stage](WPARAM w, LPARAM) {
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
    on({0x8456}, [this, &stage, openLocked](WPARAM, LPARAM) {
        openLocked(FL_AREA, CManageStage::SLOT_FL_AREA, [this, &stage] { return stage.CmdMeasureFlAreaOpen(this); });
        return LRESULT(0);
    });
    on({0x81CD, 0x8457}, [&stage, closeLocked](WPARAM w, LPARAM) {
        closeLocked(
            STAGE2, [&stage, w] { return stage.CmdMeasureFlAreaClose(UINT(w)); }, 1);
        return LRESULT(0);
    });
    on({0x8458}, [this, &stage, openLocked](WPARAM, LPARAM) {
        const CCase* active = ActiveCase();
        if (active && active->m_prmSection.flValueKind == 2)
            return SendMessage(0x845A);
        openLocked(FL_VALUE, CManageStage::SLOT_FL_VALUE, [this, &stage] { return stage.CmdMeasureFlValueOpen(this); });
        return LRESULT(0);
    });
    on({0x81CF, 0x8459}, [this, &stage, closeLocked](WPARAM w, LPARAM) {
        closeLocked(
            STAGE2, [&stage, w] { return stage.CmdMeasureFlValueClose(UINT(w)); }, 1);
        RefreshPaneList();
        return LRESULT(0);
    });
    on({0x845A}, [this, &stage, openLocked](WPARAM, LPARAM) {
        openLocked(
            RL_VALUE, CManageStage::SLOT_GENERAL_SOIL_RL, [this, &stage] { return stage.CmdMeasureRlValueOpen(this); });
        return LRESULT(0);
    });
    on({0x81D1, 0x845B}, [&stage, closeLocked](WPARAM w, LPARAM) {
        closeLocked(
            STAGE2, [&stage, w] { return stage.CmdMeasureRlValueClose(UINT(w)); }, 1);
        return LRESULT(0);
    });
    on({0x845E}, [this, &stage, openLocked](WPARAM, LPARAM) {
        return openLocked(
            -1, CManageStage::SLOT_ANTEI0_CRACK, [this, &stage] { return stage.CmdMeasureCrackOpen(this); });
    });
    on({0x81D5, 0x845F}, [&stage, closeLocked](WPARAM w, LPARAM) {
        closeLocked(
            -1, [&stage, w] { return stage.CmdMeasureCrackClose(UINT(w)); }, 1);
        return LRESULT(0);
    });
    on({0x81D6, 0x8460}, [this, &stage, openLocked](WPARAM, LPARAM) {
        return openLocked(CRACK_LINE, CManageStage::SLOT_INPUT_CRACK_LINE,
            [this, &stage] { return stage.CmdMeasureCrackLineOpen(this); });
    });
    on({0x81D7, 0x8461}, [&stage, closeLocked](WPARAM w, LPARAM) {
        closeLocked(
            STAGE2, [&stage, w] { return stage.CmdMeasureCrackLineClose(UINT(w)); }, 1);
        return LRESULT(0);
    });
    on({0x845C}, [this, &stage](WPARAM w, LPARAM) {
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
        tagSHOWINFO& show = m_app.m_manageCore.m_Core.m_ShowInfo;
        if (show.nMode == 1 || show.nMode == 4) {
            show.nBoringScale = int(l);
        } else if (show.nMode == 3) {
            m_app.m_manageCore.SetMapScale(int(w));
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
    on({0x801C}, [this](WPARAM w, LPARAM) {
        // The hazard map is shown only where the project uses it.
        if (int(w) == 3 && !m_app.m_manageCore.m_Core.m_CoreCommon.m_PrmJobsite.UsesHazardMap())
            return LRESULT(0);
        SetViewMode(int(w));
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
        if (active && w < active->m_show.size()) {
            active->m_show[w] = l == 1;
            Redraw();
        }
        return LRESULT(0);
    });
    on({0x8023}, [this](WPARAM w, LPARAM l) {
        CView* view = GetActiveView();
        return view ? view->SendMessage(0x8023, w, l) : LRESULT(0);
    });
}

LRESULT CMainFrame::OnProgressBegin(WPARAM steps, LPARAM text)
{
    if (m_pProgressDlg) {
        if (const CString* t = TextOf(text))
            m_pProgressDlg->SetText(*t);
        if (!m_pProgressDlg->m_bScaleSet)
            m_pProgressDlg->SetScale(int(steps));
        return 0;
    }
    m_pProgressDlg = std::make_unique<CProgressDlg2>();
    if (!m_pProgressDlg->Create(CProgressDlg2::IDD, this)) {
        m_pProgressDlg.reset();
        return 0;
    }
    m_pProgressDlg->SetWindowText(CString(u"進捗状況"));
    m_pProgressDlg->ShowWindow(SW_SHOW);
    if (int(steps) >= 0)
        m_pProgressDlg->SetScale(int(steps));
    if (const CString* t = TextOf(text))
        m_pProgressDlg->SetText(*t);
    return 0;
}

LRESULT CMainFrame::OnProgressStep(WPARAM step, LPARAM text)
{
    if (!m_pProgressDlg)
        return 1;
    auto life = LifeToken();
    // The pump can run other handlers, even the end of this progress.
    m_pProgressDlg->StepTo(int(step));
    if (life.expired() || !m_pProgressDlg)
        return 1;
    if (const CString* t = TextOf(text))
        m_pProgressDlg->SetText(*t);
    return m_pProgressDlg->IsContinue();
}

LRESULT CMainFrame::OnProgressEnd()
{
    if (m_pProgressDlg) {
        m_pProgressDlg->ShowWindow(SW_HIDE);
        m_pProgressDlg->DestroyWindow();
        m_pProgressDlg.reset();
    }
    return 0;
}
