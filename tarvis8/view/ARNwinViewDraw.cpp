// The case view's paint and its strata table.
#include "doc/ARNwinDoc.h"
#include "framework/CodePage.h"
#include "framework/DC.h"
#include "framework/Font.h"
#include "framework/GdiObject.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/RepeatList.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Shape.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/arnplan/TansuiArc.h"
#include "outside/arnplan/TansuiStepWater.h"
#include "view/ARNwinView.h"

#include <algorithm>

// Paints the case view from back to front: white ground, the section or the countermeasure's
// drawing, the grid, the results and last the strata table. IsCountermeasureDrawn picks what forms
// the base, while a narrower test in OnDraw picks which results follow. The ponded step's text and
// the strata table are laid out in pixels, not in section coordinates, and both helpers hand the
// device context back with its old font, text colour and alignment.
bool CARNwinView::IsCountermeasureDrawn() const
{
    const arn::CTaisakukou* t = GetTaisakukou();
    return t && (t->IsUseTaisaku() || t->IsNewmark());
}

void CARNwinView::OnDraw(CDC* dc)
{
    // The old zoom frame goes with this paint. If its rectangle were kept, the next mouse move
    // would draw it again to erase it and, with the inverting pen, make it visible instead.
    m_rcZoomFrame = CRect(0, 0, 0, 0);
    // The paint wipes the rubber band of point input off the screen.
    arn::CShape::bMovCap = false;
    m_viewInf.m_ptScroll = CPoint(0, 0);
    CRect client;
    GetClientRect(&client);
    {
        // The paint context already carries the scroll position.
        CRect area(client);
        area.OffsetRect(GetDeviceScrollPosition());
        CBrush white(RGB(255, 255, 255));
        dc->FillRect(&area, &white);
    }
    // The ground is already white here, so a view without a case shows an empty window and not
    // stale pixels.
    arn::CConditionList* cl = Cl();
    arn::CCase* c = GetCase();
    if (!cl || !c)
        return;
    // An unzoomed view is fitted to the window again at each paint, before anything is drawn
    // through m_viewInf; a zoomed one keeps its scale.
    if (!m_viewInf.m_bZoomed)
        FitToClient();
    arn::CTaisakukou* works = GetTaisakukou();
    const bool countermeasure = IsCountermeasureDrawn();
    if (countermeasure) {
        works->Draw(dc, m_viewInf);
    } else {
        // A ponded step drawn over the section shows the water it was
        // computed with, as its printed section does.
        const arn::CTansuiArc* ponded = c->IsRepeatCaseSetting() ? GetTansuiArc() : nullptr;
        // Gets a null water line unless a ponded arc has a result above 0. It is built before the
        // section is drawn and lives until after DrawExtra, so it spans both calls.
        const arn::CTansuiStepWater stepWater(
            ponded && ponded->IsResult() > 0 ? ponded->MakeDrawnWaterLine(*cl, *c) : nullptr, *c, *cl);
        cl->Draw(dc, m_viewInf, c);
        stepWater.DrawExtra(*dc, m_viewInf);
    }
    DrawGrid(dc);
    const bool drawSlices = m_drawOption.flag[0] == 1;
    // Shared by two of the branches below. The slice list is rebuilt from the case at each paint,
    // so it holds no state that could go stale.
    auto slices = [&] {
        if (!drawSlices)
            return;
        arn::CSliceList list;
        list.SetSliceArray(*cl, *c);
        // The marks the section drew on its points, which the slices'
        // texts keep clear of; a countermeasure's drawing puts none.
        list.Draw(dc, m_viewInf, m_drawOption, countermeasure ? std::vector<CRect>() : cl->MarkBoxes(m_viewInf, c));
    };
    // Newmark works count as a countermeasure for the base drawing but still take this branch, so
    // their arcs and slices appear. Other works in use skip it, and of those just the IsTakuchi
    // kind gets slices.
    if (!works || !works->IsUseTaisaku() || works->IsNewmark()) {
        if (arn::CRepeatList* repeat = RepeatList())
            repeat->Draw(dc, m_viewInf, GetArcCase(), c, cl, -1);
        slices();
        c->DrawSpecialSettings(dc, m_viewInf, *cl);
        if (c->IsRepeatCaseSetting())
            if (const arn::CTansuiArc* ponded = GetTansuiArc()) {
                ponded->Draw(dc, m_viewInf, cl->m_rightUpper != 0, c->GetActiveShape(arn::kTerrain, *cl));
                DrawPondedStepText(dc, ponded->GetDrawStepText());
            }
    } else if (works->IsTakuchi()) {
        slices();
    }
    if (m_bStrataTable)
        DrawStrataTable(dc);
}

void CARNwinView::DrawPondedStepText(CDC* dc, const CString& text)
{
    if (text.IsEmpty())
        return;
    // Which of the ponded dialog's rows the view draws, in the bottom-left
    // corner of the window whatever its scroll.
    CFont font;
    // The size is in tenths of a point, so 100 gives 10 points.
    font.CreatePointFont(100, CString(u"ＭＳ Ｐゴシック"));
    CFont* oldFont = dc->SelectObject(&font);
    CRect client;
    GetClientRect(&client);
    // Drawing coordinates include the scroll, so the window's corner has to be moved by it. With a
    // scroll of 200 and a window 600 high, the text's bottom goes to 790 and shows at 590.
    client.OffsetRect(GetDeviceScrollPosition());
    const COLORREF oldColor = dc->SetTextColor(RGB(0, 0, 255));
    const UINT oldAlign = dc->SetTextAlign(TA_LEFT | TA_BOTTOM);
    const int oldMode = dc->SetBkMode(TRANSPARENT);
    dc->TextOut(client.left + 10, client.bottom - 10, text);
    dc->SetBkMode(oldMode);
    dc->SetTextAlign(oldAlign);
    dc->SetTextColor(oldColor);
    dc->SelectObject(oldFont);
}

// Works out the column edges x[0] to x[6] and the row heights from the font's measured size,
// shifts the columns if needed, then draws the texts and the lines from the same numbers. Without
// strata nothing is drawn.
void CARNwinView::DrawStrataTable(CDC* dc)
{
    arn::CConditionList* cl = Cl();
    const int n = cl ? cl->GetStratumPropSize() : 0;
    if (n < 1)
        return;
    CFont font;
    font.CreatePointFont(100, CString(u"ＭＳ Ｐゴシック"));
    CFont* oldFont = dc->SelectObject(&font);
    const CSize zero = dc->GetTextExtent(CString(u"0"));
    const int w0 = zero.cx, h = zero.cy;
    const int wK = dc->GetTextExtent(CString(u"土")).cx;
    int L = 10;
    // Name lengths count CP932 bytes, two to a full-width character, with a minimum of 10. The
    // name column takes L / 2 + 1 full-width cells: 6 for 10 bytes, 7 for 13.
    for (int i = 0; i < n; ++i)
        L = std::max(L, fw::CP932Length(cl->GetStratumProp(i)->m_name));
    // With h = 16 and three strata, the heading lines start at 8 and 24, the rows at 48, each 19
    // high, and the bottom line lies at 104.
    const int y0 = h / 2, y1 = y0 + h, y2 = y1 + (3 * h) / 2;
    const int yE = y2 + (h + 3) * n - 1;
    int x[7];
    x[0] = 20;
    x[1] = x[0] + 3 * w0;
    x[2] = x[1] + (L / 2 + 1) * wK;
    for (int k = 3; k < 7; ++k)
        x[k] = x[k - 1] + 8 * w0;
    // With m_rightUpper zero the table goes to the right, its last edge 20 pixels short of the
    // width. For a width of 1000 and a table 376 wide the shift is 584, so it runs from 604 to
    // 980.
    if (!cl->m_rightUpper) {
        CRect client;
        GetClientRect(&client);
        const int width = std::max(int(GetTotalSize().cx), client.Width());
        const int shift = width - 40 - (x[6] - x[0]);
        for (int& v : x)
            v += shift;
    }
    // The pen returned here is the one to restore at the end; the later switch to black returns
    // the white one, which is dropped.
    CGdiObject* oldPen = dc->SelectStockObject(WHITE_PEN);
    dc->Rectangle(x[0] - 3, y0 - 3, x[6] + 3, yE + 3);
    dc->SelectStockObject(BLACK_PEN);
    const COLORREF oldColor = dc->SetTextColor(RGB(0, 0, 0));
    const UINT oldAlign = dc->SetTextAlign(TA_LEFT);
    // The left-aligned texts are done in one pass and the right-aligned numbers in a later one, so
    // the alignment is set once for each pass.
    for (int i = 0; i < n; ++i) {
        const arn::CStratumProp& p = *cl->GetStratumProp(i);
        const int y = y2 + (h + 3) * i + 1;
        dc->SetTextColor(p.m_color);
        dc->TextOut(x[0] + 2 + w0 / 2, y, CString(u"■"));
        dc->SetTextColor(RGB(0, 0, 0));
        dc->TextOut(x[1], y, p.m_name);
    }
    dc->SetTextAlign(TA_CENTER);
    const char16_t* head1[4] = {u"γt", u"γsat", u"φ", u"C"};
    const char16_t* head2[4] = {u"(kN/m3)", u"(kN/m3)", u"(°)", u"(kN/m2)"};
    for (int k = 0; k < 4; ++k) {
        const int mid = (x[2 + k] + x[3 + k]) / 2;
        dc->TextOut(mid, y0 + 2, CString(head1[k]));
        dc->TextOut(mid, y1 + 2, CString(head2[k]));
    }
    dc->TextOut((x[0] + x[2]) / 2, y1 + 2, CString(u"地層名"));
    dc->SetTextAlign(TA_RIGHT);
    for (int i = 0; i < n; ++i) {
        const arn::CStratumProp& p = *cl->GetStratumProp(i);
        const int top = y2 + (h + 3) * i;
        dc->MoveTo(x[0], top - 1);
        dc->LineTo(x[6], top - 1);
        const double values[4] = {p.m_gammaT, p.m_gammaSat, p.m_phi, p.m_c};
        // Values, kinds and the two heading arrays are matched by index: a new or moved column has
        // to change in all four.
        const int kinds[4] = {16, 15, arn::CUnitFilter::Phi, arn::CUnitFilter::C};
        for (int k = 0; k < 4; ++k) {
            const double rounded = arn::CUnitFilter::RoundUnit(values[k], kinds[k]);
            dc->TextOut(x[3 + k] - 2, top + 1, arn::CUnitFilter::ValidValStr(rounded, kinds[k]));
        }
    }
    dc->MoveTo(x[0], y0);
    dc->LineTo(x[6], y0);
    dc->MoveTo(x[0], yE);
    dc->LineTo(x[6], yE);
    // x[1] is left out because the colour mark and the name share one heading, centred between
    // x[0] and x[2].
    for (int k : {0, 2, 3, 4, 5, 6}) {
        dc->MoveTo(x[k], y0);
        dc->LineTo(x[k], yE);
    }
    // The local font must be out of the context before it is destroyed at the end of the method.
    dc->SetTextAlign(oldAlign);
    dc->SetTextColor(oldColor);
    dc->SelectObject(oldPen);
    dc->SelectObject(oldFont);
}
