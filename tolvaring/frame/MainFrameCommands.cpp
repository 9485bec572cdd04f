// The main frame's answers to the menu's commands and to the open and close
// messages of the common, liquefaction, hazard-map, legend, print,
// countermeasure and settings commands of the command controller.
#include "app/LiquidApp.h"
#include "dialogs/countermeasure/PrintInfoDlg.h"
#include "dialogs/countermeasure/PrintMapInfoDlg.h"
#include "frame/MainFrame.h"
#include "frame/MenuTables.h"
#include "framework/MessageBox.h"
#include "framework/Path.h"
#include "framework/WinUser.h"
#include "framework/ui/doc/View.h"
#include "framework/ui/doc/Document.h"
#include "liquefaction/PrmAnalyzeArray.h"
#include "liquefaction/PrmAnapack.h"
#include "model/ManageCore.h"
#include "model/settings/GeolumePath.h"

#include <QFileInfo>

namespace {

using Slot = CManageStage::Slot;

// What the frame does after a modeless command's close.
enum class AfterClose {
    // A nonzero answer: the project was edited.
    Edited,
    // The dialog wrote its edits back itself; wParam 1 says it did.
    WrittenBack,
};

// A modeless command of the controller: its open and close messages, its
// slot, its open and its close.
struct ModelessCommand
{
    // The message that opens the dialog. It is registered separately from the close, so the two
    // numbers need not be neighbours, although in each row of the table they are.
    UINT open;
    UINT close;
    // Handed to OpenLocked together with the opener. A slot does not identify a row: 0x80D0 and
    // 0x80D7 both name SLOT_LIQUID_DE, with different openers and closers.
    Slot slot;
    // Called with the frame as the window argument; its answer goes back through OpenLocked, which
    // decides from the outcome whether the lock is kept.
    long (CManageStage::*opener)(CWnd*);
    // Receives the close message's wParam, cut to a UINT. How its answer is read depends on the
    // field below.
    long (CManageStage::*closer)(UINT);
    // Selects both the answer CloseLocked takes as an edit (nonzero for Edited, exactly 1 for
    // WrittenBack) and what the frame refreshes afterwards.
    AfterClose after;
};

// One row is enough for a command that opens with just the parent window and closes with just
// wParam: the loop in SetCommandMessages registers both of its messages. Commands that need other
// arguments, another unlock rule or no lock are registered by hand after that loop.
const ModelessCommand kModelessCommands[] = {
    {0x81F5, 0x81F6, Slot::SLOT_MEASURE_MTD_SET, &CManageStage::CmdMeasureMtdSel, &CManageStage::CmdMeasureMtdSelClose,
        AfterClose::Edited},
    {0x81F7, 0x81F8, Slot::SLOT_MEASURE_MTD_DEPTH, &CManageStage::CmdMeasureMtdDepth,
        &CManageStage::CmdMeasureMtdDepthClose, AfterClose::Edited},
    {0x81F9, 0x81FA, Slot::SLOT_MEASURE_SCP_SPEC, &CManageStage::CmdMeasureScpSpec,
        &CManageStage::CmdMeasureScpSpecClose, AfterClose::Edited},
    {0x81FB, 0x81FC, Slot::SLOT_MEASURE_SCP_DASETU, &CManageStage::CmdMeasureScpSpace,
        &CManageStage::CmdMeasureScpSpaceClose, AfterClose::Edited},
    {0x81FD, 0x81FE, Slot::SLOT_MEASURE_SCP_RESULT, &CManageStage::CmdMeasureScpResult,
        &CManageStage::CmdMeasureScpResultClose, AfterClose::Edited},
    {0x81FF, 0x8200, Slot::SLOT_MEASURE_GD_SPEC, &CManageStage::CmdMeasureGdSpec, &CManageStage::CmdMeasureGdSpecClose,
        AfterClose::Edited},
    {0x8201, 0x8202, Slot::SLOT_MEASURE_GD_RESULT, &CManageStage::CmdMeasureGdResult,
        &CManageStage::CmdMeasureGdResultClose, AfterClose::Edited},
    {0x820D, 0x820E, Slot::SLOT_MEASURE_ARW_HAICHI, &CManageStage::CmdMeasureArwHaichi,
        &CManageStage::CmdMeasureArwHaichiClose, AfterClose::Edited},
    {0x820F, 0x8210, Slot::SLOT_MEASURE_ARW_SOIL, &CManageStage::CmdMeasureArwSoil,
        &CManageStage::CmdMeasureArwSoilClose, AfterClose::Edited},
    {0x8211, 0x8212, Slot::SLOT_MEASURE_ARW_GROUND, &CManageStage::CmdMeasureArwWeight,
        &CManageStage::CmdMeasureArwWeightClose, AfterClose::Edited},
    {0x8213, 0x8214, Slot::SLOT_MEASURE_ARW_SELECT, &CManageStage::CmdMeasureArwBase,
        &CManageStage::CmdMeasureArwBaseClose, AfterClose::Edited},
    {0x8215, 0x8216, Slot::SLOT_MEASURE_ARW_RESULT, &CManageStage::CmdMeasureArwResult,
        &CManageStage::CmdMeasureArwResultClose, AfterClose::Edited},

    {0x812D, 0x812E, Slot::SLOT_HAZARD_LEGEND, &CManageStage::CmdHazardLegend, &CManageStage::CmdHazardLegendClose,
        AfterClose::Edited},
    {0x812F, 0x8130, Slot::SLOT_HAZARD_ZONING, &CManageStage::CmdHazardZoning, &CManageStage::CmdHazardZoningClose,
        AfterClose::Edited},
    {0x8131, 0x8132, Slot::SLOT_HAZARD_TOPO, &CManageStage::CmdHazardTopo, &CManageStage::CmdHazardTopoClose,
        AfterClose::Edited},
    {0x8133, 0x8134, Slot::SLOT_HAZARD_POSSIBLE, &CManageStage::CmdHazardPossible,
        &CManageStage::CmdHazardPossibleClose, AfterClose::Edited},
    {0x8135, 0x8136, Slot::SLOT_HAZARD_MESH, &CManageStage::CmdHazardMesh, &CManageStage::CmdHazardMeshClose,
        AfterClose::Edited},
    {0x8137, 0x8138, Slot::SLOT_HAZARD_GROUND, &CManageStage::CmdHazardGround, &CManageStage::CmdHazardGroundClose,
        AfterClose::Edited},
    {0x813B, 0x813C, Slot::SLOT_HAZARD_TERRITORY, &CManageStage::CmdHazardTerritory,
        &CManageStage::CmdHazardTerritoryClose, AfterClose::Edited},
    {0x8069, 0x806A, Slot::SLOT_COMMON_BACKGROUND, &CManageStage::CmdCommonBackground,
        &CManageStage::CmdCommonBackgroundClose, AfterClose::Edited},
    {0x80C9, 0x80CA, Slot::SLOT_LIQUID_PLACE, &CManageStage::CmdLiquidPlace, &CManageStage::CmdLiquidPlaceClose,
        AfterClose::Edited},
    // The result, reduction-factor and displacement dialogs.
    {0x80CE, 0x80CF, Slot::SLOT_LIQUID_RESULT, &CManageStage::CmdLiquidResult, &CManageStage::CmdLiquidResultClose,
        AfterClose::WrittenBack},
    {0x80D0, 0x80D1, Slot::SLOT_LIQUID_DE, &CManageStage::CmdLiquidDe, &CManageStage::CmdLiquidDeClose,
        AfterClose::WrittenBack},
    {0x80D7, 0x80D8, Slot::SLOT_LIQUID_DE, &CManageStage::CmdLiquidDcy, &CManageStage::CmdLiquidDcyClose,
        AfterClose::WrittenBack},
};

// Modal commands that take no argument: opened by a message or a command.
struct ModalCommand
{
    // A window message number in kModalMessages, but a menu command id in kSettingsCommands; the
    // table decides which kind of handler is registered.
    UINT id;
    // Returns after the dialog is done. Any nonzero answer counts as an edit of the project, zero
    // as no change.
    long (CManageStage::*run)();
};

// Opened by messages. 0x8068 is absent although its neighbours are here, because CmdCommonCoord
// also hands back a flag and so does not fit this signature.
const ModalCommand kModalMessages[] = {
    {0x8065, &CManageStage::CmdCommonJobsite},
    {0x8066, &CManageStage::CmdCommonReference},
    {0x8067, &CManageStage::CmdCommonQuake},
    {0x806B, &CManageStage::CmdCommonUseFunc},
    {0x80CB, &CManageStage::CmdLiquidBoring},
    {0x80CC, &CManageStage::CmdLiquidSoil},
    {0x80CD, &CManageStage::CmdLiquidKh},
    {0x80D4, &CManageStage::CmdLiquidGround},
    {0x80D5, &CManageStage::CmdLiquidJudgeSet},
    {0x801A, &CManageStage::CmdMeasureDrawDetailSet},
};

// Opened by menu commands. An entry belongs here only if a nonzero answer should mark the document
// modified and refresh everything; 32781 and 32805 do neither and are registered separately.
const ModalCommand kSettingsCommands[] = {
    {32784, &CManageStage::SetCommonCoord},
    {32783, &CManageStage::SetCommonAngleScale},
    {32789, &CManageStage::SetLiquidPL},
    {32785, &CManageStage::SetHazardTopo},
    {32786, &CManageStage::SetHazardExam},
    {32787, &CManageStage::SetHazardPossible},
    {32788, &CManageStage::SetHazardInfluence},
    {32817, &CManageStage::SetDrawInfo},
    {32822, &CManageStage::SetArchCsb},
    {32823, &CManageStage::SetArchTauL},
    {32824, &CManageStage::SetBoring},
    {32810, &CManageStage::SetArwSteel},
    // The terrain imports replace the active case's terrain.
    {32815, &CManageStage::CmdMenuARNLoad},
    {32812, &CManageStage::CmdMenuCadLoad},
    {32814, &CManageStage::CmdMenuXmlLoad},
};

} // namespace

// Used where nothing has yet marked the document. Handlers that got true from CloseLocked need
// only the refresh and the redraw, since CloseLocked has already marked it.
void CMainFrame::AfterEdit()
{
    SetDocModified();
    RefreshAll();
    Redraw();
}

// Fills the frame's handler tables and runs no command itself. The handlers are called later, so
// whatever they capture must outlive this function.
void CMainFrame::SetCommandMessages()
{
    // The lambdas capture this reference, which stands for the application's own member and not
    // for a local, so it stays valid after the function returns.
    CManageStage& stage = m_app.m_manageStage;
    // The member pointer is copied into each handler as run, so one handler body serves all rows.
    for (const ModalCommand& c : kModalMessages)
        SetMessageHandler(c.id, [this, &stage, run = c.run](WPARAM, LPARAM) {
            if ((stage.*run)() != 0)
                AfterEdit();
            return LRESULT(0);
        });
    for (const ModalCommand& c : kSettingsCommands)
        SetCommandHandler(c.id, [this, &stage, run = c.run] {
            if ((stage.*run)() != 0)
                AfterEdit();
        });
    SetCommandHandler(32781, [this, &stage] { stage.SetBackUp(this); });
    SetCommandHandler(32805, [&stage] { stage.SetTankaData(); });
    SetCommandHandler(32806, [this, &stage] {
        if (stage.SetTankaDataCurrent() != 0)
            AfterEdit();
    });

    // --- Common commands
    SetMessageHandler(0x8068, [this, &stage](WPARAM, LPARAM) {
        // Set by the dialog when the map link is to follow. It is independent of the answer: the
        // link can be asked for with no edit made, and an edit made without the link.
        bool link = false;
        if (stage.CmdCommonCoord(link) != 0)
            AfterEdit();
        // Sent only after AfterEdit, so the link starts with the coordinate edits already marked
        // and shown. SendMessage waits, so this handler ends after the link does.
        if (link)
            SendMessage(0x8047);
        return LRESULT(0);
    });
    SetMessageHandler(0x8047, [this, &stage](WPARAM, LPARAM) {
        // Without its program the link would end without a word.
        const CString program = GetRegistratedGeolumePath();
        // isFile also turns down a registered path that names a folder. The check comes before the
        // lock is taken, so this early return has nothing to unlock.
        if (program.IsEmpty() || !QFileInfo(fw::NativePath(program)).isFile()) {
            AfxMessageBox(CString(u"地図プログラム (VelkoGeolume) が登録されていないか、見つかりません。"),
                MB_OK | MB_ICONINFORMATION);
            return LRESULT(0);
        }
        // The exchange with the map program holds the frame as a dialog does.
        SetCmdDlgOpen(1);
        // Taken before the call because the frame may be destroyed while the exchange runs. Once
        // the token has expired no member may be touched, not even to unlock; only the local
        // answer r is still usable.
        auto life = LifeToken();
        const long r = stage.CmdLinkVelkoGeolume(this);
        if (life.expired())
            return LRESULT(r);
        SetCmdDlgOpen(0);
        if (r != 0)
            AfterEdit();
        return LRESULT(r);
    });

    // --- Modeless commands that lock the frame
    for (const ModelessCommand& c : kModelessCommands) {
        // The -1 means that no draw preset is applied, here and in the other locked commands of
        // this function.
        SetMessageHandler(c.open, [this, &stage, c](WPARAM, LPARAM) {
            return OpenLocked(-1, c.slot, [this, &stage, c] { return (stage.*c.opener)(this); });
        });
        SetMessageHandler(c.close, [this, &stage, c](WPARAM w, LPARAM) {
            // The last argument picks the reading of the closer's answer. With an answer of 2, an
            // Edited row (0) counts as edited and the document is marked, while a WrittenBack row
            // (1) does not.
            const bool edited = CloseLocked(
                -1, [&stage, c, w] { return (stage.*c.closer)(UINT(w)); }, c.after == AfterClose::Edited ? 0 : 1);
            // For these rows the closer's answer does not decide the refresh; wParam does.
            // AfterEdit marks the document here because CloseLocked may have returned false even
            // though the dialog wrote edits back.
            if (c.after == AfterClose::WrittenBack) {
                if (w == 1)
                    AfterEdit();
            } else if (edited) {
                RefreshAll();
                Redraw();
            } else if (c.close == 0x820E) {
                // The sheet-pile layout's close redraws even when cancelled.
                Redraw();
            }
            return LRESULT(0);
        });
    }
    // This pair bypasses OpenLocked and CloseLocked, so the handlers neither take nor release the
    // frame's lock. The open can itself report an edit by a nonzero answer.
    SetMessageHandler(0x80D2, [this, &stage](WPARAM, LPARAM) {
        if (stage.CmdLiquidFlPos(this) != 0)
            AfterEdit();
        return LRESULT(0);
    });
    // The close call gives no answer that is used here; wParam 1 alone tells that something was
    // edited.
    SetMessageHandler(0x80D3, [this, &stage](WPARAM w, LPARAM) {
        stage.CmdLiquidFlPosClose();
        if (w == 1)
            AfterEdit();
        return LRESULT(0);
    });
    // The countermeasure placement, by the overall stability's circles.
    SetMessageHandler(0x81E0, [this, &stage](WPARAM, LPARAM) {
        return OpenLocked(-1, Slot::SLOT_ANTEI_ALL_MES, [this, &stage] { return stage.CmdAnaArange(this); });
    });
    // Only an answer of exactly 1 counts as an edit here, unlike the Edited rows of the table,
    // where any nonzero answer does.
    SetMessageHandler(0x81E1, [this, &stage](WPARAM w, LPARAM) {
        if (CloseLocked(
                -1, [&stage, w] { return stage.CmdAnaArangeClose(UINT(w)); }, 1))
            RefreshAll();
        return LRESULT(0);
    });

    // --- Legends: the two of the plan map lock the frame; the colour pages
    // of the hazard legend are that dialog's own.
    SetMessageHandler(0x8036, [this, &stage](WPARAM, LPARAM) {
        return OpenLocked(-1, Slot::SLOT_LEGEND_SCALE, [this, &stage] { return stage.CmdSetLegendScale(this); });
    });
    SetMessageHandler(0x8038, [this, &stage](WPARAM, LPARAM) {
        return OpenLocked(-1, Slot::SLOT_LEGEND_PL, [this, &stage] { return stage.CmdSetLegendPL(this); });
    });
    // Both plan-map legends close through CmdSetLegendClose, which tells them apart by the full
    // message number passed as its second argument.
    for (UINT m : {0x8037u, 0x8039u})
        SetMessageHandler(m, [this, &stage, m](WPARAM w, LPARAM) {
            if (CloseLocked(
                    -1, [&stage, w, m] { return stage.CmdSetLegendClose(UINT(w), int(m)); }, 0)) {
                RefreshAll();
                Redraw();
            }
            return LRESULT(0);
        });
    // The same closer is used here with a small index, 0 to 3, in place of the message number:
    // 0x8034 passes 2. No lock was taken for these pages, so none is released, and AfterEdit has
    // to mark the document.
    for (UINT m = 0x8032; m <= 0x8035; ++m)
        SetMessageHandler(m, [this, &stage, m](WPARAM w, LPARAM) {
            if (stage.CmdSetLegendClose(UINT(w), int(m - 0x8032)) != 0)
                AfterEdit();
            return LRESULT(0);
        });
    SetMessageHandler(0x813A, [this, &stage](WPARAM w, LPARAM) {
        if (stage.CmdHazardPolyClose(UINT(w)) != 0)
            AfterEdit();
        return LRESULT(0);
    });

    // --- Print and figure windows
    for (UINT m : {0x801Fu, 0x8021u})
        SetMessageHandler(m, [this, &stage](WPARAM, LPARAM) {
            return OpenLocked(-1, Slot::SLOT_PRINT_MAP_INFO, [this, &stage] { return stage.CmdPrintMapInfo(this, 1); });
        });
    // The map paper's command opens it as its messages do.
    SetCommandHandler(32790, [this] { SendMessage(0x801F, 0, 0); });
    // Unlocks by hand and not through CloseLocked, because the lock is released only in one of two
    // cases.
    SetMessageHandler(0x8022, [this, &stage](WPARAM w, LPARAM) {
        // The map paper of the print items belongs to that dialog, which
        // holds the frame's lock itself.
        const auto* items = dynamic_cast<const CPrintInfoDlg*>(stage.GetSlot(Slot::SLOT_PRINT_INFO));
        // True when no print-items dialog is open, or when it is open without a map paper of its
        // own; the cast of an empty slot gives null. It is worked out before the close call, which
        // could change what the dialog holds. The lock is a count, so an unlock too many would
        // take away the print-items dialog's share.
        const bool own = !(items && items->GetMapInfoDlg());
        if (own)
            SetCmdDlgOpen(0);
        if (stage.CmdPrintMapInfoClose(UINT(w)) != 0)
            SetDocModified();
        return LRESULT(0);
    });
    // Passed on unchanged to the active view, whose answer is returned; without a view the answer
    // is 0.
    SetMessageHandler(0x8020, [this](WPARAM w, LPARAM l) {
        CView* view = GetActiveView();
        return view ? view->SendMessage(0x8020, w, l) : LRESULT(0);
    });
    SetMessageHandler(0x8024, [&stage, this](WPARAM, LPARAM) { return LRESULT(stage.CmdPrintSelect(this)); });
    // The batch print titles each point's job "<stem>_<point><extension>"
    // after the project's file (the document's title for a project never
    // saved), and gives the document its title back at the end.
    SetMessageHandler(0x8027, [this](WPARAM, LPARAM) {
        if (CDocument* doc = GetActiveDocument())
            m_batchTitle = doc->GetTitle();
        return LRESULT(0);
    });
    // Runs once for each point, which must already be the selected one. With no document or no
    // selected point the title stays as it is.
    SetMessageHandler(0x8029, [this](WPARAM, LPARAM) {
        CDocument* doc = GetActiveDocument();
        const CPrmAnapack* point = m_app.m_manageCore.m_Core.m_CoreLiquid.m_PrmAnalyzeArray.GetSelAnalyze();
        if (doc && point) {
            const CString project = fw::FileNameOf(m_app.GetProjectFile());
            // Built from the project's file or the kept title, not from the document's current
            // title, which already carries the previous point's name; otherwise the names would
            // pile up.
            const CString title = project.IsEmpty() ? m_batchTitle : project;
            // The last dot splits the name: "site.v2.dat" with point "B1" becomes
            // "site.v2_B1.dat". Without a dot, "site" becomes "site_B1" and the extension is
            // empty.
            const int dot = title.ReverseFind(u'.');
            const CString stem = dot >= 0 ? title.Left(dot) : title;
            const CString extension = dot >= 0 ? title.Mid(dot) : CString();
            doc->SetTitle(stem + CString(u"_") + point->Name() + extension);
        }
        return LRESULT(0);
    });
    SetMessageHandler(0x8028, [this](WPARAM, LPARAM) {
        if (CDocument* doc = GetActiveDocument())
            doc->SetTitle(m_batchTitle);
        return LRESULT(0);
    });
    // The selection is read when the command runs, not when the handler is registered, so the
    // figure follows the point selected at that moment.
    SetCommandHandler(framemenu::kShowFLFigure, [this, &stage] {
        stage.CmdListShowFL(this, m_app.m_manageCore.m_Core.m_CoreLiquid.m_PrmAnalyzeArray.GetSelIndex());
    });
    SetMessageHandler(0x8006, [&stage](WPARAM w, LPARAM) { return LRESULT(stage.CmdListCloseFL(int(w))); });

    // --- Notices of the dialogs
    SetMessageHandler(0x8002, [this, &stage](WPARAM w, LPARAM) {
        CPrmAnalyzeArray& points = m_app.m_manageCore.m_Core.m_CoreLiquid.m_PrmAnalyzeArray;
        // An index outside the array, such as -1, leaves the selection alone, but the refreshes
        // and the redraw below still run.
        if (int(w) >= 0 && int(w) < points.GetSize())
            points.SetSelAnalyze(int(w));
        stage.CmdRefreshLiquidResult();
        stage.CmdRefreshHazardGround();
        Redraw();
        return LRESULT(0);
    });
    // Marks the document only; a sender that also needs the panes or the view brought up to date
    // has to ask for that separately.
    SetMessageHandler(0x8048, [this](WPARAM, LPARAM) {
        SetDocModified();
        return LRESULT(0);
    });
}
