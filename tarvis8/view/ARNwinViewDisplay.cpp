// The case view's display switches (the slice figure, its details, the
// strata table) and the site-wide settings it opens.
#include "app/ARNwinApp.h"
#include "dialogs/input/SetAnchorConditionDlg.h"
#include "dialogs/input/SetCalcConditionDlg.h"
#include "dialogs/input/SetSliceWidthDlg.h"
#include "dialogs/input/ShowSliceInfoDlg.h"
#include "frame/MainFrame.h"
#include "outside/arninput/ConditionList.h"
#include "outside/ui/arninput/InputGeologyDlg.h"
#include "outside/ui/arninput/ReserevedCFaiDlg.h"
#include "outside/ui/arncalc/SettingPassNotLineDlg.h"
#include "view/ARNwinView.h"

void CARNwinView::OnSliceFigure()
{
    // Any nonzero value turns to 0 and 0 turns to 1; the screen print tests for exactly 1.
    m_drawOption.flag[0] = m_drawOption.flag[0] ? 0 : 1;
    Invalidate();
}

void CARNwinView::OnSliceInfo()
{
    CShowSliceInfoDlg dlg;
    dlg.SetShowFlags(m_drawOption);
    // The flags are read back only after OK, so cancelling keeps the current display.
    if (dlg.DoModal() == IDOK)
        dlg.GetShowFlags(m_drawOption);
    UpdateWindow();
    Invalidate();
}

void CARNwinView::OnStrataTable()
{
    m_bStrataTable = m_bStrataTable ? FALSE : TRUE;
    Invalidate();
}

void CARNwinView::OnSoilConstants()
{
    // The soil library belongs to the application rather than to the site, so a change here does
    // not mark the site as modified.
    arn::CGeologyArray* library = GetARNwinApp() ? GetARNwinApp()->GetGeologyArray() : nullptr;
    if (!library)
        return;
    arn::CInputGeologyDlg dlg;
    dlg.EnableCombo(1);
    dlg.SetData(*library);
    if (dlg.DoModal() == IDOK)
        dlg.GetData(*library);
}

void CARNwinView::OnSliceWidth()
{
    CSetSliceWidthDlg dlg;
    if (dlg.DoModal() != IDOK)
        return;
    MarkModified();
    // The redraw command is posted, so it runs after this handler has returned.
    if (CMainFrame* frame = MainFrame())
        frame->PostMessage(WM_COMMAND, CMainFrame::ID_REDRAW_ALL, 0);
}

void CARNwinView::OnDesignatedStrength()
{
    arn::CConditionList* cl = Cl();
    if (!cl)
        return;
    arn::CReserevedCFaiDlg dlg;
    dlg.SetCF(*cl);
    if (dlg.DoModal() != IDOK)
        return;
    // The strengths reach the condition list only here, after OK; cancelling leaves both the list
    // and the modified mark alone.
    dlg.GetCF(*cl);
    MarkModified();
}

// The dialog is given the repeat list itself. The views are redrawn even after a cancel, while the
// modified mark and the workspace tree are updated only after OK.
void CARNwinView::OnPassLines()
{
    arn::CRepeatList* list = RepeatList();
    if (!list)
        return;
    arn::CSettingPassNotLineDlg dlg;
    dlg.SetData(list);
    const bool ok = dlg.DoModal() == IDOK;
    if (ok)
        MarkModified();
    if (CMainFrame* frame = MainFrame()) {
        // The workspace tree lists the lines by name.
        if (ok)
            frame->UpdateWorkspace();
        frame->RedrawAllViews();
    }
}

void CARNwinView::OnTendraLink()
{
    CSetAnchorConditionDlg dlg;
    if (dlg.DoModal() == IDOK)
        MarkModified();
}

void CARNwinView::OnCalcConditions()
{
    CSetCalcConditionDlg dlg;
    if (dlg.DoModal() != IDOK)
        return;
    MarkModified();
    Invalidate();
}
