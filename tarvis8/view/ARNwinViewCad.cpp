// The case view's screen print, which puts the section on one printer page,
// and its CAD saves of the section and of the slice figure.
#include "app/ARNwinApp.h"
#include "app/AppSystemData.h"
#include "cad/CadExport2Dlg.h"
#include "dialogs/input/SliceRuCadDlg.h"
#include "doc/ARNwinDoc.h"
#include "framework/DC.h"
#include "framework/ui/print/PrintInfo.h"
#include "framework/ui/print/PrinterJob.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/RepeatList.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/CadSetting.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/EditMarksOff.h"
#include "outside/arninput/PathHelpers.h"
#include "outside/arninput/ViewInf.h"
#include "outside/arnplan/TansuiArc.h"
#include "outside/arnplan/Taisakukou.h"
#include "view/ARNwinView.h"

#include <QPrinter>

#include <algorithm>

namespace {

// Page margins of the section, 0.1 mm.
constexpr int kPrintMargin = 100;
// Texts of the section on paper: 0.1 mm units per screen pixel (96 dpi).
constexpr int kPrintFontMultiple = 3;

} // namespace

// The page kind and case reach DrawPrintSection through members: this handler sets m_pPrintCase,
// m_nPrintKind and m_bPeculiarRock, draws, then clears them. Cancelling the printer dialog returns
// before any of them is touched.
void CARNwinView::OnScreenPrint()
{
    CARNwinDoc* doc = GetCaseDoc();
    if (!doc)
        return;
    CPrintDialog dialog(FALSE, PD_HIDEPRINTTOFILE | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_NOSELECTION);
    QPrinter& printer = *dialog.Printer();
    printer.setDocName(QStringLiteral("Tarvisco"));
    if (dialog.DoModal() != IDOK)
        return;
    m_pPrintCase = doc->GetCase();

    // A job that fails to begin leaves nothing to draw on, so the case pointer set just above is
    // cleared before the message appears.
    CPrinterJob job(printer);
    if (!job.Begin()) {
        m_pPrintCase = nullptr;
        AfxMessageBox(CString(job.FailureText()), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    CDC dc;
    const int dpi = printer.resolution();
    // The DC draws with the job's own painter at the printer's resolution, the same dpi in both
    // directions. It has to let go of that painter before the job ends, hence Detach() ahead of
    // End() below.
    dc.AttachPainter(&job.Painter(), dpi, dpi, true);
    const CRect page(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));

    m_bPeculiarRock = 0;
    const arn::CTansuiArc* ponded = doc->GetTansuiArc();
    const arn::CArcCase* arc = doc->GetArcCase();
    if (!doc->GetTaisakukou()->IsUseTaisaku() && arc && !arc->m_bReverseCalc && !arc->m_bCrackCalc && ponded
        && !ponded->IsResult()) {
        m_nPrintKind = 11;
        m_bPeculiarRock = ponded->GetTansuiData().m_nMode == 1 ? 1 : 0;
    }
    // m_nPrintKind goes back to 0 after drawing, so the kind this page used is kept separately.
    m_nLastScreenPrintKind = m_nPrintKind;
    DrawPrintSection(&dc, page, m_pPrintCase);

    m_bPeculiarRock = 0;
    m_nPrintKind = 0;
    m_pPrintCase = nullptr;
    dc.Detach();
    if (!job.End())
        AfxMessageBox(CString(job.FailureText()), MB_OK | MB_ICONEXCLAMATION);
}

// Draws by pointing the view's own transform and section range at the page for a while. The layers
// chosen depend on m_nPrintKind, m_bPeculiarRock and m_bReplyPrint, so a caller sets these first.
// A null argument or a view without a document returns before any state changes.
void CARNwinView::DrawPrintSection(CDC* dc, const CRect& rect, arn::CCase* printCase)
{
    arn::CConditionList* cl = GetConditionList();
    CARNwinDoc* doc = GetCaseDoc();
    if (!dc || !cl || !doc || !printCase)
        return;
    const arn::CEditMarksOff marksOff(cl);
    // The rectangle's device pixels become a page of 0.1 mm units, y down,
    // from its top-left corner, as the section transform expects.
    CRect device(rect);
    // The rectangle is in the caller's logical units, so it must be converted before the mapping
    // mode changes below; afterwards the same numbers would mean other pixels.
    dc->LPtoDP(&device);
    device.NormalizeRect();
    // A resolution reported as 0 would divide by zero in the page size below, so 1 is the least
    // accepted.
    const int dpiX = std::max(1, dc->GetDeviceCaps(LOGPIXELSX));
    const int dpiY = std::max(1, dc->GetDeviceCaps(LOGPIXELSY));
    const int saveId = dc->SaveDC();
    dc->SetMapMode(MM_ANISOTROPIC);
    dc->SetWindowOrg(0, 0);
    // 254 units of 0.1 mm make one inch, and the viewport extent gives that inch its dpi in
    // pixels. Both extents are positive, which keeps y pointing down.
    dc->SetWindowExt(254, 254);
    dc->SetViewportOrg(device.left, device.top);
    dc->SetViewportExt(dpiX, dpiY);
    // At 600 dpi a rectangle 4800 pixels wide gives 4800 * 254 / 600 = 2032 units, or 203.2 mm.
    const CRect page(0, 0, device.Width() * 254 / dpiX, device.Height() * 254 / dpiY);

    // The view's own layers draw the page: the page's transform stands in
    // for the window's while they do, and the window's is back afterwards.
    const arn::ViewInf windowView = m_viewInf;
    const double windowRange[4] = {m_xmin, m_ymin, m_xmax, m_ymax};
    // An empty section still gets a range, 100 wide and 50 high, so the scale is never computed
    // from a range without extent.
    if (!SectionRange(m_xmin, m_ymin, m_xmax, m_ymax)) {
        m_xmin = 0;
        m_ymin = 0;
        m_xmax = 100;
        m_ymax = 50;
    }
    // Scroll position and zoom belong to the window and must not shift or enlarge the page. The
    // margin rate is 0 because the corners below already leave the margin: on a page 2032 units
    // wide the section lies between x = 100 and x = 1932.
    m_viewInf.m_ptScroll = CPoint(0, 0);
    m_viewInf.m_bZoomed = false;
    m_viewInf.m_bPrintMode = true;
    m_viewInf.m_fontMultiple = kPrintFontMultiple;
    m_viewInf.m_marginRate = 0;
    m_viewInf.m_ptLT = CPoint(page.left + kPrintMargin, page.top + kPrintMargin);
    m_viewInf.m_ptRB = CPoint(page.right - kPrintMargin, page.bottom - kPrintMargin);
    m_viewInf.CalcScale(m_xmin, m_ymax, m_xmax, m_ymin);
    // The clip is given in page units, so it follows the mapping set above; RestoreDC removes it
    // at the end.
    dc->IntersectClipRect(&page);

    arn::CTaisakukou* works = doc->GetTaisakukou();
    const bool worksInUse = works && works->IsUseTaisaku();
    const int kind = m_nPrintKind;
    // Kinds 12 to 15 always leave the page to the works, 17 and 18 only while m_bPeculiarRock is
    // set, and 10 only during a reply print. Other kinds draw the case's section even with works
    // in use.
    const bool worksOnly = worksInUse
        && ((kind >= 12 && kind <= 15) || ((kind == 17 || kind == 18) && m_bPeculiarRock)
            || (kind == 10 && m_bReplyPrint));
    if (worksOnly) {
        works->Draw(dc, m_viewInf);
        DrawGrid(dc);
    } else if (worksInUse) {
        cl->Draw(dc, m_viewInf, printCase);
        DrawGrid(dc);
        arn::CTansuiData& ponding = works->GetTansui();
        const bool rightUpper = cl->m_rightUpper != 0;
        if (kind == 7) {
            // The residual lines belong only to the page of the special
            // drawdown state.
            const arn::CTansuiData::Shown shown = ponding.PrepareShown();
            // The last argument is false in one case only: the ponding is peculiar and
            // m_bPeculiarRock is 0.
            ponding.Draw(dc, m_viewInf, rightUpper, m_xmin, m_xmax, !ponding.IsPeculiar() || m_bPeculiarRock);
            ponding.RestoreShown(shown);
        }
        // This is the switch OnSliceFigure toggles, so the page shows slices only when the view
        // does.
        if (m_drawOption.flag[0] == 1) {
            // No print flow hands the section a ponding slice array, so the
            // lists take the case's own ponding levels.
            arn::CSliceList list;
            if (kind == 7 && ponding.IsPeculiar() && m_bPeculiarRock)
                ponding.CreatePeculiarData(true, list, nullptr, *printCase, *cl);
            else {
                list.SetTansui(nullptr);
                list.SetSliceArray(*cl, *printCase);
            }
            list.Draw(dc, m_viewInf, m_drawOption, cl->MarkBoxes(m_viewInf, printCase));
        }
    } else {
        cl->Draw(dc, m_viewInf, printCase);
        DrawGrid(dc);
        if (arn::CRepeatList* repeat = RepeatList())
            repeat->Draw(dc, m_viewInf, doc->GetArcCase(), printCase, cl, -1);
        arn::CTansuiArc* ponded = doc->GetTansuiArc();
        // True only with a ponded arc present, which is why the branches below that test it use
        // the pointer without another check.
        const bool peculiar = kind == 11 && ponded && ponded->GetTansuiData().IsPeculiar();
        if (m_drawOption.flag[0] == 1) {
            arn::CSliceList list;
            if (peculiar && m_bPeculiarRock)
                ponded->GetTansuiData().CreatePeculiarData(true, list, &printCase->m_tansuiLevels, *printCase, *cl);
            else {
                // Only kind 11 hands the case's ponding levels to the list, and it does so before
                // the slices are built.
                if (kind == 11)
                    list.SetTansui(&printCase->m_tansuiLevels);
                list.SetSliceArray(*cl, *printCase);
            }
            list.Draw(dc, m_viewInf, m_drawOption, cl->MarkBoxes(m_viewInf, printCase));
        }
        printCase->DrawSpecialSettings(dc, m_viewInf, *cl);
        // The ponded arc shows its critical step on the page as on the view.
        if (ponded && printCase->IsRepeatCaseSetting())
            ponded->Draw(dc, m_viewInf, cl->m_rightUpper != 0);
        if (peculiar && !m_bPeculiarRock)
            ponded->GetTansuiData().DrawZanLines(dc, m_viewInf);
    }

    // All early returns lie above the point where the transform was replaced, so every run that
    // changed it reaches this restore. Without it the window would go on using the page's scale
    // and origin.
    m_viewInf = windowView;
    m_xmin = windowRange[0];
    m_ymin = windowRange[1];
    m_xmax = windowRange[2];
    m_ymax = windowRange[3];
    dc->RestoreDC(saveId);
}

void CARNwinView::OnCadSave()
{
    CARNwinDoc* doc = GetCaseDoc();
    CARNwinApp* app = GetARNwinApp();
    if (!doc || !app)
        return;
    CCadExport2Dlg dialog;
    // The dialog gets pointers to the application's own current and default CAD settings, not
    // copies. The system data is written to file only after OK.
    dialog.m_pCadSetting = &app->GetCadCurrent();
    dialog.m_pCadDefault = &app->GetCadDefault();
    dialog.SetCaseData(GetConditionList(), doc->GetCase());
    dialog.SetRepeatData(GetRepeatList(), doc->GetArcCase());
    dialog.SetTansuiArc(doc->GetTansuiArc());
    dialog.SetTaisakukou(doc->GetTaisakukou());
    dialog.SetViewInf(&m_drawOption);
    if (dialog.DoModal() == IDOK)
        app->GetSystemData().WriteFile(CString());
}

// An lParam of 7 asks for the slice figure, and wParam then carries a pointer to its record, which
// the sender must keep alive until the modal dialog closes. Any other lParam ignores wParam and
// opens the general CAD save.
LRESULT CARNwinView::OnCadSaveMessage(WPARAM wParam, LPARAM lParam)
{
    if (lParam != 7) {
        OnCadSave();
        return 0;
    }
    CARNwinDoc* doc = GetCaseDoc();
    CARNwinApp* app = GetARNwinApp();
    const auto* record = reinterpret_cast<const CSliceRuCadRecord*>(wParam);
    if (!doc || !app || !record)
        return 0;
    CSliceRuCadDlg dialog;
    dialog.SetConditionList(GetConditionList(), record->pCase);
    dialog.SetTaisakukou(doc->GetTaisakukou());
    // The figure gets local display options and a local CAD setting with default layers, so the
    // view's switches and the application's current CAD setting play no part in it.
    arn::SHOWINFO none;
    none.flag[arn::SHOWINFO::kNumber] = 0;
    dialog.SetSliceOption(&none);
    arn::CCadSetting setting;
    setting.DefaultLayer();
    dialog.SetCadSetting(&setting);
    dialog.SetQuake(record->bQuake ? 2 : 0);
    dialog.SetRecord(record);
    if (record->pTeikou)
        dialog.SetTeikouData(record->pTeikou);
    dialog.m_nFigureKind = 7;
    if (dialog.DoModal() == IDOK)
        dialog.StoreDefaults(app->GetSystemData());
    return 0;
}
