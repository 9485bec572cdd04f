// The figures of the printed reports: which figure a frame's name selects,
// and how the case draws it into the frame.
#include "model/CaseFigure.h"

#include "countermeasure/PrmMeasure.h"
#include "framework/DC.h"
#include "geometry/DrawSetM.h"
#include "geometry/PenScope.h"
#include "model/Case.h"
#include "stability/CalcDriver.h"

namespace {

bool Has(const CString& name, const char16_t* part) { return name.Find(CString(part)) >= 0; }

// Arcs and slices name their side with "左" or "右"; right when neither.
int SideOf(const CString& name)
{
    if (Has(name, u"左"))
        return CCaseFigure::kLeft;
    return CCaseFigure::kRight;
}

// Restores a value when the figure is done with it.
template <typename T> class Keep
{
public:
    Keep(T& value, T during)
        : m_value(value)
        , m_saved(value)
    {
        m_value = during;
    }
    ~Keep() { m_value = m_saved; }
    Keep(const Keep&) = delete;
    Keep& operator=(const Keep&) = delete;

private:
    T& m_value;
    T m_saved;
};

} // namespace

CCaseFigure CCaseFigure::FromFrameName(const CString& name)
{
    CCaseFigure f;
    if (name == CString(u"背景"))
        return f;
    if (name == CString(u"断面図")) {
        f.kind = Section;
        return f;
    }
    if (name == CString(u"FL/ru図")) {
        f.kind = FlRu;
        return f;
    }
    // The terrain model with the countermeasure wins over the layout when a
    // name holds both.
    if (Has(name, u"地形モデル図_対策工")) {
        f.kind = TerrainMeasure;
        return f;
    }
    if (Has(name, u"対策工配置図")) {
        f.kind = MeasureLayout;
        return f;
    }
    if (name == CString(u"RL図")) {
        f.kind = Rl;
    } else if (Has(name, u"円弧_")) {
        f.kind = Arc;
        f.side = SideOf(name);
        f.phase = Has(name, u"ATR") ? kAfter : kBefore;
    } else if (Has(name, u"スライス図_")) {
        f.kind = Slice;
        f.side = SideOf(name);
        f.phase = Has(name, u"後") ? kAfter : kBefore;
    } else if (name == CString(u"変位図")) {
        f.kind = ArwDisp;
    } else if (name == CString(u"曲げモーメント図")) {
        f.kind = ArwMoment;
    } else if (name == CString(u"荷重分布図")) {
        f.kind = ArwLoad;
    } else if (name == CString(u"矢板設計図")) {
        f.kind = ArwMeasure;
    } else if (name == CString(u"荷重分布図_荷重合計")) {
        f.kind = ArwLoadSum;
    }
    return f;
}

CCaseFigure CCaseFigure::FromWordName(const CString& name)
{
    CCaseFigure f;
    struct Named
    {
        const char16_t* name;
        Kind kind;
    };
    static const Named sheetPile[] = {{u"変位図", ArwDisp}, {u"変位図2", ArwDisp}, {u"曲げモーメント図", ArwMoment},
        {u"曲げモーメント図2", ArwMoment}, {u"荷重分布図", ArwLoad}, {u"矢板設計図", ArwMeasure},
        {u"荷重分布図_荷重合計", ArwLoadSum}};
    for (const Named& n : sheetPile) {
        if (name == CString(n.name)) {
            f.kind = n.kind;
            return f;
        }
    }
    if (name == CString(u"GDグラフ1") || name == CString(u"GDグラフ2"))
        return f;
    if (Has(name, u"スライス図")) {
        f.kind = Slice;
        f.side = SideOf(name);
        f.phase = !Has(name, u"前") && Has(name, u"後") ? kAfter : kBefore;
    } else if (Has(name, u"断面図")) {
        f.kind = Section;
    } else if (Has(name, u"FL/ru図")) {
        f.kind = FlRu;
    } else if (name == CString(u"RL図")) {
        f.kind = Rl;
    } else if (Has(name, u"円弧_")) {
        f.kind = Arc;
        f.side = SideOf(name);
        f.phase = Has(name, u"ATR") ? kAfter : kBefore;
    } else if (Has(name, u"対策工配置図")) {
        f.kind = MeasureLayout;
    } else if (Has(name, u"地形モデル図_対策工")) {
        f.kind = TerrainMeasure;
    }
    return f;
}

void CCase::DrawFigure(const CCaseFigure& figure, CDC* dc, const CRect& frame, const CDrawSetM* set,
    CPrmAnalyzeArray* points, CDataRef* ref, bool word)
{
    if (dc == nullptr || figure.kind == CCaseFigure::None)
        return;
    const int oldBk = dc->SetBkMode(TRANSPARENT);
    dc->IntersectClipRect(&frame);
    // A printed or written figure shows the section, not what an open
    // editor marks on the screen: the FL areas picked, the boundary or line
    // under edit.
    Keep<bool> valueInput(m_prmSection.editFlag3, false);
    Keep<bool> boundaryInput(m_prmSection.bFlEdit, false);
    Keep<const void*> lineInput(m_prmSection.editTarget, nullptr);

    if (figure.IsSheetPile()) {
        drawSheetPileFigure(figure, dc, frame, ref, word);
        dc->SelectClipRgn(nullptr);
        dc->SetBkMode(oldBk);
        return;
    }

    // The figure borrows the case's section view: the layers draw through it.
    CViewInfo saved;
    saved.Copy(&m_view);
    CDC* const savedDC = m_view._dc;
    CWnd* const savedWnd = m_view._wnd;
    const double savedText = m_view._textRate;

    CViewInfo& view = m_view;
    view.Init();
    // A Word picture is drawn as the screen draws, in 0.01 mm.
    if (word)
        view.ModeDraw();
    else
        view.ModePrint();
    view._dc = dc;
    view._wnd = nullptr;
    if (figure.kind == CCaseFigure::Slice)
        view._marginRate = 0.12;
    view._rectD = frame;
    dc->LPtoDP(&view._rectD);
    view._rectD.NormalizeRect();
    view.SetRange(m_prmGrid.dRangeX1, m_prmGrid.dRangeY1, m_prmGrid.dRangeX2, m_prmGrid.dRangeY2);
    view._rectL = view._rectD;
    dc->DPtoLP(&view._rectL);
    view.SetStandardRect();
    view.SetGridRect();
    {
        PenScope black(dc, PS_SOLID, 1, RGB(0, 0, 0));
        if (figure.kind == CCaseFigure::Slice)
            drawSliceFigure(figure, set, points, word);
        else
            drawSectionFigure(figure, set, points);
    }

    m_view.Copy(&saved);
    m_view._dc = savedDC;
    m_view._wnd = savedWnd;
    m_view._textRate = savedText;
    dc->SelectClipRgn(nullptr);
    dc->SetBkMode(oldBk);
}

void CCase::drawSectionFigure(const CCaseFigure& figure, const CDrawSetM* set, CPrmAnalyzeArray* points)
{
    CViewInfo* view = &m_view;
    CPrmSection& section = m_prmSection;
    using K = CCaseFigure;
    const K::Kind kind = figure.kind;
    const bool after = kind == K::Arc && figure.phase == K::kAfter;

    m_prmGrid.Draw(view, 0);
    section.DrawSoilFill(view);
    section.DrawNonLiquidStratum(view);
    if (section.danmenTikei.blocks.GetSize() > 0)
        section.DrawSoilStroke(view);
    else
        section.DrawInputLand(view);
    if (kind == K::Section || kind == K::TerrainMeasure)
        section.DrawSoilName(view, set);
    if (IsCrackLineDrawn())
        section.DrawCrackLine(view, m_drawMode == 7);
    section.DrawLoad(view);
    const bool flBorder = section.flValueKind == 0 || section.flValueKind == 1;
    auto flValues = [&](int figureMode) {
        Keep<int> mode(section.nFigureMode, figureMode);
        drawFLvalue(set, points);
    };

    switch (kind) {
    case K::Section:
        section.DrawWaterLine(view);
        break;
    case K::FlRu:
        section.DrawWaterLine(view);
        if (flBorder)
            section.DrawFLBorder(view, points);
        flValues(1);
        break;
    case K::Rl:
        section.DrawWaterLine(view);
        flValues(1);
        break;
    case K::MeasureLayout: {
        if (flBorder)
            section.DrawFLBorder(view, points);
        drawMeasureSoil(view, points);
        section.DrawWaterLine(view);
        // The layout is the figure of where the piles stand: it shows their
        // centres, as the screen does.
        drawMeasureFrame(view, points, true);
        drawFLvalue(set, points);
        m_prmResult[1].DrawContour(view, set);
        const CPrmArc& arc = m_prmArc[1];
        if (arc.bEditing) {
            arc.Draw(view, nullptr);
        } else {
            arc.Draw2(view, set, 0);
            arc.Draw2(view, set, 1);
        }
        break;
    }
    case K::TerrainMeasure:
        section.DrawWaterLine(view);
        if (const CPrmMeasure* measure = m_measures.GetSelMeasure())
            measure->Draw(view, points, true, false);
        break;
    case K::Arc: {
        const int phase = figure.phase;
        if (flBorder)
            section.DrawFLBorder(view, points);
        if (after)
            drawMeasureSoil(view, points);
        section.DrawWaterLine(view);
        if (after)
            drawMeasureFrameNoPiles(view, points);
        flValues(after ? 3 : 1);
        if (!m_tempList.empty())
            DrawTempEnkoList(view);
        // The results' circles are drawn, not a chosen slip line; the
        // choices come back afterwards, so a later slice figure and the
        // screen keep their circle.
        Keep<CRepPoint*> point0(m_prmResult[0].pPointSlide, nullptr);
        Keep<CCompoundLine*> line0(m_prmResult[0].pLineSlide, nullptr);
        Keep<CRepPoint*> point1(m_prmResult[1].pPointSlide, nullptr);
        Keep<CCompoundLine*> line1(m_prmResult[1].pLineSlide, nullptr);
        drawArc(view, set, phase, figure.side);
        m_prmResult[phase].DrawContour(view, set);
        const CPrmArc& arc = m_prmArc[phase];
        if (arc.bEditing)
            arc.Draw(view, nullptr);
        else
            arc.Draw2(view, set, figure.side);
        break;
    }
    default:
        break;
    }
}

void CCase::drawSheetPileFigure(const CCaseFigure& figure, CDC* dc, const CRect& frame, CDataRef* ref, bool word) const
{
    const CPrmMeasure* measure = m_measures.GetSelMeasure();
    if (measure == nullptr)
        return;
    using Diagram = void (CPrmMeasure::*)(CDC*, CRect, CDataRef*, int, int) const;
    Diagram diagram = nullptr;
    switch (figure.kind) {
    case CCaseFigure::ArwDisp:
        diagram = &CPrmMeasure::DrawArwDisp;
        break;
    case CCaseFigure::ArwMoment:
        diagram = &CPrmMeasure::DrawArwMoment;
        break;
    case CCaseFigure::ArwLoad:
        diagram = &CPrmMeasure::DrawArwLoad;
        break;
    case CCaseFigure::ArwMeasure:
        diagram = &CPrmMeasure::DrawArwMeasure;
        break;
    case CCaseFigure::ArwLoadSum:
        diagram = &CPrmMeasure::DrawArwLoadSum;
        break;
    default:
        return;
    }
    // The diagrams set their own mapping from a box in device units.
    CRect device = frame;
    dc->LPtoDP(&device);
    device.NormalizeRect();
    (measure->*diagram)(dc, device, ref, 1, word ? 1 : 0);
}

const CRepPoint* CCase::SliceFigureCircle(int phase, int side) const
{
    const CPrmResult& result = m_prmResult[phase == 1 ? 1 : 0];
    side = side == 1 ? 1 : 0;
    const CRepPointSerial& kept = result.meshResult[side].serialShow[0];
    if (side == m_printSide && m_printIndex >= 0 && m_printIndex < kept.GetSize() && kept.GetAt(m_printIndex))
        return kept.GetAt(m_printIndex);
    // The view may show a circle of the other side, last chosen in the
    // result list: that one is no circle of this side's page.
    if (const CRepPoint* shown = result.pPointSlide)
        for (const auto& centre : result.meshResult[side].aryCenter)
            for (const auto& point : *centre)
                if (point.get() == shown)
                    return shown;
    return result.meshResult[side].selectResult.GetSelect(0, result.keyShow.GetDrawMode());
}

void CCase::drawSliceFigure(const CCaseFigure& figure, const CDrawSetM* set, CPrmAnalyzeArray* points, bool word)
{
    CViewInfo* view = &m_view;
    CDC* dc = view->_dc;
    const int phase = figure.phase;
    CPrmResult& result = m_prmResult[phase];

    // Slice labels are printed three times the size of the screen's; the
    // Word picture is drawn in pixels at the screen's sizes.
    CDrawSetM large;
    if (set)
        large.Copy(set);
    if (!word) {
        large._fontSize *= 3;
        large._fontSizeFs *= 3;
    }
    const int oldMap = dc->SetMapMode(word ? MM_TEXT : MM_HIMETRIC);
    view->_rectL = view->_rectD;
    dc->DPtoLP(&view->_rectL);
    view->SetStandardRect();
    view->SetGridRect();

    // The slices of the circle the slice tables print, computed afresh: the
    // kept row of the side's display list. Without one, the result's chosen
    // circle on the side.
    const CRepPoint* circle = SliceFigureCircle(phase, figure.side);
    CCalcDriver driver;
    CSliceList* slices = nullptr;
    if (circle != nullptr) {
        driver.SetData(&result, &circle->lineSlide[0], figure.side, circle->ptCenter, 0);
        driver.CreateSliceList(0, 0);
        driver.KeisanFs(0, 0);
        slices = driver.pSliceList[0][0].get();
    }
    CViewInfo zoomed;
    GetSliceZoomViewInfo(slices, zoomed, view);
    view->Copy(&zoomed);
    if (word)
        view->ModeWord();
    else
        view->ModePrint();
    view->SetStandardRect();
    view->SetGridRect();

    drawShownLayers(view, &large, points, true);
    if (!m_tempList.empty())
        DrawTempEnkoList(view);
    // The arc in red is the circle whose slices the figure and its tables
    // print, whatever circle the view last showed; the page draws it when
    // the arcs of either side are shown, the Word picture only for its own.
    Keep<CSliceList*> shown(result.pSliceInfo, slices);
    // (Drawing leaves the line as it is.)
    Keep<CCompoundLine*> line(
        result.pLineSlide, circle != nullptr ? const_cast<CCompoundLine*>(&circle->lineSlide[0]) : nullptr);
    static constexpr int kArcItem[2][2] = {{8, 9}, {11, 12}};
    const int other = figure.side == 1 ? 0 : 1;
    if (IsShow(kArcItem[phase][figure.side]) || (!word && IsShow(kArcItem[phase][other])))
        drawArc(view, &large, phase, figure.side);
    dc->SetMapMode(oldMap);
}
