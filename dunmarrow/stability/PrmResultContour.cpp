// Contours and drawings of the results of a stability check.
#include "framework/DC.h"
#include "framework/Font.h"
#include "framework/GdiObject.h"
#include "framework/Wnd.h"
#include "geometry/DrawSetM.h"
#include "geometry/ViewInfo.h"
#include "model/AppMessage.h"
#include "stability/ParallelFor.h"
#include "stability/PrmResult.h"
#include "stability/ProgressInfo.h"

// Works on pattern 0 alone: the text goes first to the main window and then to the reporter, each
// where there is one, before CreateContour does the work.
void CPrmResult::CreateAllContour()
{
    const int p = 0;
    const CString text = CString(u" | 等値線 ") + GetPatternName(p);
    // SendMessage returns after the window has handled the message, so the address of the local
    // text stays good for as long as it is read.
    if (CWnd* main = AfxGetMainWnd())
        main->SendMessage(WM_APP_STABILITY_STATE, 99, LPARAM(&text));
    if (pProgress) {
        pProgress->text1 = CString(u"等値線 ") + GetPatternName(p);
        pProgress->UpdateProgress();
    }
    CreateContour(p);
}

void CPrmResult::CreateContour(int p)
{
    // With a reporter the contours of a run stop at its cancel.
    CRepMesh::Watch watch;
    // Without a reporter the watch stays empty, and the cancel test in the loop is passed over.
    if (pProgress)
        watch = [this] { return PollCancel(); };
    for (int s = 0; s < 2; ++s) {
        if (watch && IsCancelled())
            return;
        if (meshResult[s].polyCenter.GetSize() > 0)
            meshResult[s].CreateContour(p, s, &keyShow, ParallelWorkers(nThreads), watch);
    }
}

void CPrmResult::DrawContour(CViewInfo* view, const CDrawSetM* set) const
{
    if (meshResult[0].polyCenter.GetSize() == 0 && meshResult[1].polyCenter.GetSize() == 0)
        return;
    const int p = keyShow.nShowPattern, k = keyShow.nDrawMode;
    // Both numbers index pContour and pTypical, so a setting out of range draws nothing.
    if (p < 0 || p >= kPatterns || k < 0 || k > 1)
        return;
    if (keyShow.bShowContour == 1)
        for (const CRepMesh& mesh : meshResult)
            if (mesh.pContour[p][k])
                mesh.pContour[p][k]->Draw(view);
    if (keyShow.bShowNumber == 1) {
        DrawContourNum(view, set, 0, p, k);
        DrawContourNum(view, set, 1, p, k);
    }
}

void CPrmResult::DrawContourNum(CViewInfo* view, const CDrawSetM* set, int side, int p, int k) const
{
    CDC* dc = view->_dc;
    if (!dc)
        return;
    const double size = set ? view->PTtoMM(set->_fontSizeFs) : 3.5;
    CFont font;
    view->StandardFont(font, size, 0, true);
    CFont* oldFont = dc->SelectObject(&font);
    const COLORREF oldColour = dc->SetTextColor(RGB(0, 0, 0));
    const double mm = 1.5 * view->Get1mmRP();
    const CRepMesh& mesh = meshResult[side == 0 ? 0 : 1];
    for (const auto& a : mesh.aryCenter) {
        // ResultShow sets pTypical. It is null where no circle of the centre has a valid factor
        // and passes the filters, and such a centre gets no number.
        const CRepPoint* t = a->pTypical[p][k];
        if (!t)
            continue;
        const CPoint q = view->RPtoLP(a->ptCenter.x + mm, a->ptCenter.y - mm);
        dc->TextOut(q.x, q.y, FormatDouble(t->dFs[p][k], rounding.digitFs));
    }
    dc->SetTextColor(oldColour);
    // The font is a local object and must leave the device context before it is destroyed on
    // return.
    dc->SelectObject(oldFont);
}

void CPrmResult::DrawAllEnko(CViewInfo* view) const
{
    if (bCalculating || keyShow.bDrawAll == 0 || !view->_dc)
        return;
    // A negative side is shown as side 0; any number above 0 means side 1.
    const int s = keyShow.nShowSide < 0 ? 0 : (keyShow.nShowSide == 0 ? 0 : 1);
    const int p = keyShow.nShowPattern, k = keyShow.nDrawMode;
    if (p < 0 || p >= kPatterns || k < 0 || k > 1)
        return;
    for (const CRepPoint* point : meshResult[s].serialShow[p]) {
        const double fs = point->dFs[p][k];
        if (!IsValidValue(fs))
            continue;
        // The colour follows the safety factor, so each circle needs its own pen, deselected again
        // before it goes out of scope.
        CPen pen(PS_SOLID, 1, keyShow.GetColor(fs));
        CPen* old = view->_dc->SelectObject(&pen);
        point->lineSlide[p].Draw(view, true);
        view->_dc->SelectObject(old);
    }
}
