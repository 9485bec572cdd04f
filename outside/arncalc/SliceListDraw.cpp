// The slice figure of the case view.
#include "framework/DC.h"
#include "framework/Font.h"
#include "framework/GdiObject.h"
#include "framework/Rect.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/ViewInf.h"

#include <algorithm>
#include <vector>

namespace arn {

namespace {

// C conventions whatever the locale.
CString Num(double v, int decimals) { return CString(QString::number(v, 'f', decimals)); }

} // namespace

void CSliceList::Draw(CDC* dc, const ViewInf& view, const SHOWINFO& info, const std::vector<CRect>& marks) const
{
    if (!dc || info.flag[SHOWINFO::kShown] != 1 || m_slices.empty())
        return;
    CPen pen(PS_SOLID, 1, RGB(0, 128, 128));
    CPen* oldPen = dc->SelectObject(&pen);
    const int oldBk = dc->SetBkMode(TRANSPARENT);
    const UINT oldAlign = dc->SetTextAlign(TA_CENTER | TA_BOTTOM);
    // The texts take the size of the section's other texts (its axis
    // numbers), whatever font the target had selected.
    const int m = std::max(1, view.GetFontMultiple());
    CFont font;
    font.CreateFont(12 * m, 6 * m, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, 0, CString(u"MS Gothic"));
    CFont* oldFont = dc->SelectObject(&font);
    const int lineHeight = std::max(dc->GetTextExtent(CString(u"0")).cy, 1);
    // Half a digit's width between the texts of neighbouring slices, on
    // every side (a slope puts them at other heights).
    const int gap = std::max(dc->GetTextExtent(CString(u"0")).cx / 4, 1);
    // The texts stay inside the drawing's clip (a printed figure's frame).
    CRect inside;
    dc->GetClipBox(&inside);
    inside.NormalizeRect();
    std::vector<CRect> written;

    for (size_t i = 0; i < m_slices.size(); ++i) {
        const CSlice& s = m_slices[i];
        // Left edge, base; the last slice closes with its right edge.
        std::vector<CPoint> outline {view.DPtoLP(s.GetLeftX(), s.GetPointLeft(0).y),
            view.DPtoLP(s.GetLeftX(), s.GetLeftBottomY()), view.DPtoLP(s.GetRightX(), s.GetRightBottomY())};
        if (i + 1 == m_slices.size())
            outline.push_back(view.DPtoLP(s.GetRightX(), s.GetPointRight(0).y));
        dc->Polyline(outline.data(), int(outline.size()));

        const double xm = (s.GetLeftX() + s.GetRightX()) / 2;
        const double top = (s.GetPointLeft(0).y + s.GetPointRight(0).y) / 2;
        if (info.flag[SHOWINFO::kCentroid]) {
            const double ym = (top + (s.GetLeftBottomY() + s.GetRightBottomY()) / 2) / 2;
            const CPoint c = view.DPtoLP(xm, ym);
            dc->Ellipse(c.x - 2, c.y - 2, c.x + 3, c.y + 3);
        }
        std::vector<CString> lines;
        const double area = s.GetArea();
        auto add = [&](int flag, const CString& text) {
            if (info.flag[flag])
                lines.push_back(text);
        };
        add(SHOWINFO::kNumber, Num(double(i + 1), 0));
        add(SHOWINFO::kArea, CString(u"A=") + Num(area, 3));
        add(SHOWINFO::kGamma, CString(u"γ=") + Num(area > 0 ? s.GetWeight() / area : 0.0, 2));
        add(SHOWINFO::kWeight, CString(u"W=") + Num(s.GetWeight(), 2));
        add(SHOWINFO::kAlpha, CString(u"α=") + Num(s.GetAlpha(), 2));
        add(SHOWINFO::kC, CString(u"C=") + Num(s.GetC(), 2));
        add(SHOWINFO::kPhi, CString(u"φ=") + Num(s.GetPhi(), 2));
        add(SHOWINFO::kLength, CString(u"L=") + Num(s.GetLength(), 3));
        add(SHOWINFO::kU, CString(u"U=") + Num(s.GetU() * s.GetLength(), 2));
        add(SHOWINFO::kXY,
            CString(u"(") + Num(s.GetLeftX(), 3) + CString(u",") + Num(s.GetLeftBottomY(), 3) + CString(u")"));
        // Stacked upwards from the top of the slice, the first line highest.
        // Slices narrower than their texts would run their neighbours'
        // texts together ("910111213"): a stack that would touch the last
        // one written is left out.
        const CPoint anchor = view.DPtoLP(xm, top);
        if (lines.empty())
            continue;
        int width = 0;
        for (const CString& line : lines)
            width = std::max(width, dc->GetTextExtent(line).cx);
        const int stackHeight = int(lines.size()) * lineHeight;
        CRect stack(anchor.x - width / 2, anchor.y - stackHeight, anchor.x + (width + 1) / 2, anchor.y);
        // A stack that would run past the clip's sides or top is moved in;
        // one that cannot fit at all is left out.
        CPoint at = anchor;
        if (!inside.IsRectEmpty()) {
            const int dx = stack.left < inside.left ? inside.left - stack.left
                : stack.right > inside.right        ? inside.right - stack.right
                                                    : 0;
            const int dy = stack.top < inside.top ? inside.top - stack.top : 0;
            stack.OffsetRect(dx, dy);
            at.Offset(dx, dy);
        }
        // The stack keeps clear of the marks on the section's points (the
        // squares on the terrain's points while the input is shown): it
        // rises above every mark it would cover, and one that then leaves
        // the clip is left out.
        for (size_t pass = 0; pass <= marks.size(); ++pass) {
            CRect clear(stack);
            clear.InflateRect(gap, gap);
            const auto covered = std::find_if(
                marks.begin(), marks.end(), [&](const CRect& m) { return CRect().IntersectRect(clear, m); });
            if (covered == marks.end())
                break;
            const int up = stack.bottom + gap - covered->top;
            stack.OffsetRect(0, -up);
            at.Offset(0, -up);
        }
        if (std::any_of(marks.begin(), marks.end(), [&](const CRect& m) { return CRect().IntersectRect(stack, m); }))
            continue;
        if (!inside.IsRectEmpty()
            && (stack.left < inside.left || stack.right > inside.right || stack.top < inside.top
                || stack.bottom > inside.bottom))
            continue;
        stack.InflateRect(gap, gap);
        // Clear of every stack written before, not only its neighbour's: a
        // slope or a stack moved in can reach over several slices.
        if (std::any_of(
                written.begin(), written.end(), [&](const CRect& r) { return CRect().IntersectRect(stack, r); }))
            continue;
        for (size_t k = 0; k < lines.size(); ++k)
            dc->TextOut(at.x, at.y - int(lines.size() - 1 - k) * lineHeight, lines[k]);
        written.push_back(stack);
    }
    dc->SelectObject(oldFont);
    dc->SetTextAlign(oldAlign);
    dc->SetBkMode(oldBk);
    dc->SelectObject(oldPen);
}

} // namespace arn
