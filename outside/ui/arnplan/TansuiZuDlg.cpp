#include "outside/ui/arnplan/TansuiZuDlg.h"

#include "framework/DC.h"
#include "framework/Font.h"
#include "framework/GdiObject.h"
#include "framework/Rect.h"
#include "framework/ui/WidgetDC.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arninput/Helpers.h"
#include "outside/arnplan/TansuiArc.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace arn {

namespace {

// An axis from lo to hi in steps of 1, 2 or 5 times a power of ten, about
// five of them; a range without width is widened by one unit each side.
struct TansuiZuAxis
{
    double lo = 0, hi = 1, step = 0.2;
    TansuiZuAxis(double min, double max)
    {
        if (!(max > min)) {
            min -= 1;
            max += 1;
        }
        const double rough = (max - min) / 5;
        const double power = std::pow(10.0, std::floor(std::log10(rough)));
        const double f = rough / power;
        step = (f > 5 ? 10 : f > 2 ? 5 : f > 1 ? 2 : 1) * power;
        lo = std::floor(min / step + 1e-9) * step;
        hi = std::ceil(max / step - 1e-9) * step;
    }
};

} // namespace

CTansuiZuDlg::CTansuiZuDlg(CWnd* parent)
    : CDialog(IDD, parent)
{
}

CTansuiZuDlg::~CTansuiZuDlg() = default;

void CTansuiZuDlg::DrawFigure(CDC& dc, const CRect& rect, const CTansuiData& data)
{
    const CTansuiBase& base = data.GetTansuiBase();
    const int states = data.IsQuake() ? 2 : 1;
    double fsMin = 9e32, fsMax = -9e32, wlMin = 9e32, wlMax = -9e32;
    const auto widen = [](double v, double& lo, double& hi) {
        if (!isvalids(v))
            return;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    };
    for (const CTansuiArray* a : {&base.m_up, &base.m_down})
        for (int i = 0; i < a->GetSize(); ++i) {
            const CTansui* t = a->GetAt(i);
            if (!t || !isvalids(t->m_WL))
                continue;
            widen(t->m_WL, wlMin, wlMax);
            for (int q = 0; q < states; ++q)
                widen(t->m_RD[size_t(q)], fsMin, fsMax);
        }
    widen(base.m_pFsN, fsMin, fsMax);
    if (states == 2)
        widen(base.m_pFsQ, fsMin, fsMax);
    if (wlMin > wlMax)
        wlMin = wlMax = 0;
    if (fsMin > fsMax)
        fsMin = fsMax = 1;
    const TansuiZuAxis ax(fsMin, fsMax), ay(wlMin, wlMax);

    const int left = rect.left + 56, right = rect.right - 16, top = rect.top + 28, bottom = rect.bottom - 40;
    if (right <= left || bottom <= top)
        return;
    const auto px = [&](double fs) { return left + int(std::lround((fs - ax.lo) / (ax.hi - ax.lo) * (right - left))); };
    const auto py
        = [&](double wl) { return bottom - int(std::lround((wl - ay.lo) / (ay.hi - ay.lo) * (bottom - top))); };

    CFont font;
    font.CreateFont(12, 6, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
        DEFAULT_QUALITY, DEFAULT_PITCH, CString(u"MS Gothic"));
    CFont* oldFont = dc.SelectObject(&font);
    const int oldMode = dc.SetBkMode(TRANSPARENT);
    const UINT oldAlign = dc.GetTextAlign();
    const COLORREF oldColor = dc.SetTextColor(RGB(0, 0, 0));
    CGdiObject* oldBrush = dc.SelectStockObject(WHITE_BRUSH);
    CPen grid(PS_SOLID, 1, RGB(180, 180, 180));
    CPen* oldPen = dc.SelectObject(&grid);
    dc.Rectangle(rect.left, rect.top, rect.right, rect.bottom);
    CString label;
    dc.SetTextAlign(TA_CENTER | TA_TOP);
    for (int k = 0; ax.lo + k * ax.step <= ax.hi + ax.step * 1e-6; ++k) {
        const double v = ax.lo + k * ax.step;
        dc.MoveTo(px(v), top);
        dc.LineTo(px(v), bottom);
        label.Format(u"%.2f", v);
        dc.TextOut(px(v), bottom + 3, label);
    }
    dc.SetTextAlign(TA_RIGHT | TA_BASELINE);
    for (int k = 0; ay.lo + k * ay.step <= ay.hi + ay.step * 1e-6; ++k) {
        const double v = ay.lo + k * ay.step;
        dc.MoveTo(left, py(v));
        dc.LineTo(right, py(v));
        label.Format(u"%.2f", v);
        dc.TextOut(left - 4, py(v) + 4, label);
    }
    CPen frame(PS_SOLID, 1, RGB(0, 0, 0));
    dc.SelectObject(&frame);
    const CPoint box[5] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
    dc.Polyline(box, 5);
    dc.SetTextAlign(TA_CENTER | TA_TOP);
    dc.TextOut((left + right) / 2, bottom + 20, CString(u"最小安全率 Fs"));
    dc.SetTextAlign(TA_LEFT | TA_BOTTOM);
    dc.TextOut(rect.left + 4, top - 6, CString(u"湛水標高 WL(m)"));

    // The planned safety factors.
    for (int q = 0; q < states; ++q) {
        const double planned = q ? base.m_pFsQ : base.m_pFsN;
        if (!isvalids(planned))
            continue;
        CPen line(q ? PS_DOT : PS_DASH, 1, RGB(0, 128, 0));
        dc.SelectObject(&line);
        dc.MoveTo(px(planned), top);
        dc.LineTo(px(planned), bottom);
        dc.SelectObject(&frame);
    }
    // The phases: rising blue, falling red.
    for (int phase = 0; phase < 2; ++phase) {
        const CTansuiArray& a = phase ? base.m_down : base.m_up;
        const COLORREF colour = phase ? RGB(255, 0, 0) : RGB(0, 0, 255);
        for (int q = 0; q < states; ++q) {
            std::vector<CPoint> points;
            for (int i = 0; i < a.GetSize(); ++i) {
                const CTansui* t = a.GetAt(i);
                if (t && isvalids(t->m_WL) && isvalids(t->m_RD[size_t(q)]))
                    points.emplace_back(px(t->m_RD[size_t(q)]), py(t->m_WL));
            }
            if (points.empty())
                continue;
            CPen line(q ? PS_DASH : PS_SOLID, q ? 1 : 2, colour);
            dc.SelectObject(&line);
            dc.Polyline(points.data(), int(points.size()));
            for (const CPoint& p : points)
                dc.Rectangle(p.x - 2, p.y - 2, p.x + 3, p.y + 3);
            dc.SelectObject(&frame);
        }
    }
    // The legend above the frame.
    dc.SetTextAlign(TA_LEFT | TA_BOTTOM);
    int x = right - 190;
    for (int phase = 0; phase < 2; ++phase) {
        CPen line(PS_SOLID, 2, phase ? RGB(255, 0, 0) : RGB(0, 0, 255));
        dc.SelectObject(&line);
        dc.MoveTo(x, top - 10);
        dc.LineTo(x + 20, top - 10);
        dc.SelectObject(&frame);
        dc.TextOut(x + 24, top - 4, CString(phase ? u"下降時" : u"上昇時"));
        x += 70;
    }
    if (states == 2)
        dc.TextOut(x, top - 4, CString(u"破線：地震時"));

    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
    dc.SetTextColor(oldColor);
    dc.SetTextAlign(oldAlign);
    dc.SetBkMode(oldMode);
    dc.SelectObject(oldFont);
}

void CTansuiZuDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"相関図"));
    t.SetSize(300, 250);
    t.Add(IDC_FIGURE, ControlKind::Custom, CString(), 0, 7, 7, 286, 216);
    t.Add(
        IDCANCEL, ControlKind::PushButton, CString(u"閉じる"), DWORD(BS_DEFPUSHBUTTON) | WS_TABSTOP, 243, 229, 50, 14);
}

void CTansuiZuDlg::OnPaint()
{
    CWnd* frame = GetDlgItem(IDC_FIGURE);
    if (!frame || !Widget() || !m_pData) {
        CDialog::OnPaint();
        return;
    }
    CRect rect;
    frame->GetWindowRect(&rect);
    ScreenToClient(&rect);
    CPaintDC dc(Widget());
    DrawFigure(dc, rect, *m_pData);
}

int ShowTansuiZuDlg(const CTansuiArc& ponded, CWnd* parent)
{
    CTansuiZuDlg dlg(parent);
    dlg.SetData(&ponded.GetTansuiData());
    return dlg.DoModal() >= 0 ? 1 : 0;
}

} // namespace arn
