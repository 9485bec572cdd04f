// The named figures of the Word reports, rendered into the core's figure
// bitmaps before the sections that insert them run.
#include "countermeasure/PrmMeasure.h"
#include "countermeasure/gd/GdDesignChart.h"
#include "framework/DC.h"
#include "liquefaction/BoringDrawInfo.h"
#include "liquefaction/PrmAnapack.h"
#include "model/Case.h"
#include "model/CaseFigure.h"
#include "model/Core.h"
#include "model/reference/DataRef.h"

#include <QString>

#include <algorithm>
#include <cmath>

namespace {

// Figure bitmap of a name; -1 for a name no report uses. Later matches
// override earlier ones, so "円弧_左_ATR" still lands in the left-arc slot.
int FigureSlot(const CString& name)
{
    struct Exact
    {
        const char16_t* name;
        int slot;
    };
    static const Exact exact[]
        = {{u"FL図", 0}, {u"一覧FL図", 0}, {u"変位図", 0}, {u"GDグラフ1", 0}, {u"FL図2", 1}, {u"一覧FL図2", 1},
            {u"曲げモーメント図", 1}, {u"GDグラフ2", 1}, {u"FL図3", 2}, {u"荷重分布図", 2}, {u"矢板設計図", 3},
            {u"変位図2", 4}, {u"曲げモーメント図2", 5}, {u"地形モデル図_対策工", 6}, {u"荷重分布図_荷重合計", 7}};
    static const Exact contains[] = {{u"スライス図_", 0}, {u"断面図", 0}, {u"FL/ru図_", 1}, {u"RL図", 1},
        {u"円弧_左", 2}, {u"円弧_右", 3}, {u"対策工配置図", 0}, {u"一覧FL図2_", 1}};
    int slot = -1;
    for (const Exact& e : exact) {
        if (name == CString(e.name))
            slot = e.slot;
    }
    for (const Exact& c : contains) {
        if (name.Find(CString(c.name)) >= 0)
            slot = c.slot;
    }
    return slot;
}

// Top depth (m) of the summary's boring figure, drawn as the paper draws
// it: 45 m from the top named after "一覧FL図2_"; -1 for other names.
int EntireWindowTopOf(const CString& name)
{
    const QString text = name.ToQString();
    static const QString continued = QStringLiteral(u"一覧FL図2_");
    if (name == CString(u"一覧FL図") || name == CString(u"一覧FL図2"))
        return 0;
    if (!text.startsWith(continued))
        return -1;
    bool ok = false;
    const int top = text.mid(continued.size()).toInt(&ok);
    return ok && top >= 0 && top <= 55 ? top : -1;
}

// Top depth of the boring and FL figures (m); -1 for other names. Each
// window spans 44 m, and the last one ends at 100 m.
int FLWindowTop(const CString& name)
{
    if (name == CString(u"FL図"))
        return 0;
    if (name == CString(u"FL図2"))
        return 44;
    if (name == CString(u"FL図3"))
        return 56;
    return -1;
}

// The plot of a gravel-drain chart drawn into a frame in its own pixels, at
// the chart's automatic font height (a thirtieth of the frame's height):
// beside it the tick labels and the vertical title on the left, the tick
// labels and the title of a/b below, half a tick label above and beside.
CRect GdChartPlot(const CRect& frame)
{
    const int ch = std::max(1, frame.Height() / 30);
    return CRect(frame.left + 5 * ch, frame.top + 3 * ch / 2, frame.right - 3 * ch / 2, frame.bottom - 3 * ch);
}

constexpr int kEntireFigureDpi = 288;

} // namespace

CRect CCore::EntireFigureCanvas(int heightMm)
{
    auto pixels = [](double mm) { return int(std::lround(mm / 25.4 * kEntireFigureDpi)); };
    return CRect(0, 0, pixels(32), pixels(heightMm));
}

void CCore::DrawGraph(CDataRef* ref, const CString& name, CRect canvas)
{
    const int slot = FigureSlot(name);
    if (slot < 0)
        return;
    CBitmap& bitmap = m_Bitmap[slot];
    bitmap.DeleteObject();
    CDC memDC;
    memDC.CreateCompatibleDC(nullptr);
    if (!bitmap.CreateCompatibleBitmap(&memDC, canvas.Width(), canvas.Height()))
        return;
    CBitmap* old = memDC.SelectObject(&bitmap);

    const int top = FLWindowTop(name);
    const int entireTop = EntireWindowTopOf(name);
    CPrmAnapack* point = m_CoreLiquid.m_PrmAnalyzeArray.GetSelAnalyze();
    if (entireTop >= 0 && point != nullptr && ref != nullptr) {
        // As the paper draws it at its size, in the picture's pixels: the
        // paper's least text height is in twips, its device units.
        const CRect r(0, 0, canvas.Width(), canvas.Height());
        tagBORINGDRAWINFO info;
        info.maxN = double(ref->GetMaxN());
        info.minText = 159 * kEntireFigureDpi / 1440;
        info.depthTop = entireTop;
        info.depthBottom = BoringWindowBottom(entireTop, 45, BoringLogDeepest(point->BoringPlan(), point->SoilPlan()));
        const int split = r.left + (2 * r.Width()) / 3;
        point->DrawBoring(&memDC, CRect(r.left, r.top, split, r.bottom), info, 1, 0, 0);
        point->DrawFL(&memDC, CRect(split, r.top, r.right, r.bottom), info, GetType(), 1, 0);
    }
    if (top >= 0 && point != nullptr && ref != nullptr) {
        // The boring log takes two thirds of the width, the FL graph the rest.
        const CRect r(0, 0, canvas.Width(), canvas.Height());
        const int split = r.left + (2 * r.Width()) / 3;
        tagBORINGDRAWINFO info;
        info.maxN = ref->GetMaxN();
        info.depthTop = top;
        info.depthBottom = BoringWindowBottom(top, 44, BoringLogDeepest(point->BoringPlan(), point->SoilPlan()));
        point->DrawBoring(&memDC, CRect(r.left, r.top, split, r.bottom), info, 1, 1, 0);
        point->DrawFL(&memDC, CRect(split, r.top, r.right, r.bottom), info, GetType(), 1, 1);
    }
    // The active case draws its section, arc, slice and countermeasure
    // figures and its selected countermeasure's sheet-pile diagrams and
    // gravel-drain charts.
    CCase* active = m_CoreMeasure.m_CaseArray.GetActiveCase();
    const CPrmMeasure* measure = active != nullptr ? active->m_measures.GetSelMeasure() : nullptr;
    const bool gdChart = name == CString(u"GDグラフ1") || name == CString(u"GDグラフ2");
    if (gdChart && measure != nullptr && measure->type == 2) {
        // The chart lays itself out in the picture's pixels: the figure
        // keeps the plot of the dialog that built it, in that dialog's
        // coordinates, so its plot is laid out again inside the picture
        // with room for the labels, as the printed chart has.
        GdChartFigure chart = name == CString(u"GDグラフ1") ? measure->gd.figure1 : measure->gd.figure2;
        chart.axes.rcFrame = CRect(0, 0, canvas.Width(), canvas.Height());
        chart.axes.nFontHeight = -1;
        chart.axes.rcPlot = GdChartPlot(chart.axes.rcFrame);
        CGdDesignChart().Draw(&memDC, chart);
    }
    const CCaseFigure figure = CCaseFigure::FromWordName(name);
    if (active != nullptr && figure.kind != CCaseFigure::None) {
        CRect frame(0, 0, canvas.Width(), canvas.Height());
        // The section figures are laid out in 0.01 mm; the diagrams take
        // the picture's pixels and set their own mapping.
        const int oldMap = memDC.SetMapMode(figure.IsSheetPile() ? MM_TEXT : MM_HIMETRIC);
        memDC.DPtoLP(&frame);
        active->DrawFigure(
            figure, &memDC, frame, m_CoreMeasure.GetDrawSetMeasure(), &m_CoreLiquid.m_PrmAnalyzeArray, ref, true);
        memDC.SetMapMode(oldMap);
    }

    memDC.SelectObject(old);
    memDC.DeleteDC();
}
