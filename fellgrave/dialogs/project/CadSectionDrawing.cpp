#include "dialogs/project/CadSectionDrawing.h"

#include "cadwriter/CadRecording.h"
#include "cadwriter/CadWriter.h"
#include "framework/DC.h"
#include "framework/DCRecorder.h"
#include "framework/Font.h"
#include "framework/GdiObject.h"
#include "geometry/CommonFunc.h"
#include "model/Case.h"
#include "model/ManageCore.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace {

// The recording target: 2540 pixels an inch, so that a pixel is a logical
// unit of the figure's 0.01 mm mapping, and a millimetre of the figure is a
// millimetre of the sheet.
constexpr int kRecordDpi = 2540;
constexpr double kPixelsPerMm = 100.0;
// The share of the figure's width and height it leaves empty on each side.
constexpr double kMargin = 0.075;
constexpr int kGridItem = 11;
constexpr int kSlipItem = 17;

// The case's view, display switches and temporary circles as they were
// before the export borrowed them. While borrowed, the FL boundaries' marks
// rise to the section's top, so that each boundary reads up to the crest
// as on the screen: their 4 sheet millimetres, 0.8 m at 1:200, stopped
// short of it.
class BorrowedView
{
public:
    explicit BorrowedView(CCase& c)
        : m_case(c)
        , m_dc(c.m_view._dc)
        , m_wnd(c.m_view._wnd)
        , m_textRate(c.m_view._textRate)
        , m_markToTop(c.m_prmSection.bFlMarkToTop)
    {
        m_view.Copy(&c.m_view);
        c.m_prmSection.bFlMarkToTop = true;
    }
    ~BorrowedView()
    {
        m_case.m_view.Copy(&m_view);
        m_case.m_view._dc = m_dc;
        m_case.m_view._wnd = m_wnd;
        m_case.m_view._textRate = m_textRate;
        m_case.m_prmSection.bFlMarkToTop = m_markToTop;
    }
    BorrowedView(const BorrowedView&) = delete;
    BorrowedView& operator=(const BorrowedView&) = delete;

private:
    CCase& m_case;
    CViewInfo m_view;
    CDC* m_dc;
    CWnd* m_wnd;
    double m_textRate;
    bool m_markToTop;
};

// One drawing of the case figure with only the given display switches on;
// the temporary circles are drawn only when asked for.
std::vector<DCRecord> Pass(CManageCore& core, CCase& c, CDCRecorder& rec, const std::vector<int>& on, bool circles)
{
    rec.Clear();
    std::vector<bool> show(size_t(CCase::kShowSwitches), false);
    for (int i : on)
        show[size_t(i)] = true;
    std::swap(c.m_show, show);
    CRepPointSerial kept;
    if (!circles)
        std::swap(c.m_tempList, kept);
    core.m_Core.m_CoreMeasure.Draw(core.m_Core.m_CoreLiquid.m_pPrmAnalyzeArray);
    if (!circles)
        std::swap(c.m_tempList, kept);
    std::swap(c.m_show, show);
    return std::move(rec.records);
}

// Device pixels of the recording to section metres, through the figure's
// mapping and the view as the last drawing left them.
CadRecording::Transform ToMetres(const CViewInfo& view, CDC& dc)
{
    constexpr int kStep = 10000;
    const int old = dc.SetMapMode(MM_HIMETRIC);
    CPoint p[3] = {CPoint(0, 0), CPoint(kStep, 0), CPoint(0, kStep)};
    dc.DPtoLP(p, 3);
    dc.SetMapMode(old);
    const CDPointM o = view.LPtoRP(p[0]);
    const CDPointM x = view.LPtoRP(p[1]);
    const CDPointM y = view.LPtoRP(p[2]);
    CadRecording::Transform t;
    t.ax = (x.x - o.x) / kStep;
    t.ay = (x.y - o.y) / kStep;
    t.bx = (y.x - o.x) / kStep;
    t.by = (y.y - o.y) / kStep;
    t.cx = o.x;
    t.cy = o.y;
    return t;
}

// Paper of the sheet to model metres, for what is laid out on the paper
// rather than on the section: the device is the sheet in 0.01 mm from its
// top-left corner, y down, as the recorder's pixels; the view puts the
// range's middle at the paper's middle.
CadRecording::Transform PaperToModel(const CV_Zl5Gen7& cad, double midX, double midY, int scale)
{
    const double k = scale / 1000.0; // metres a millimetre
    CadRecording::Transform t;
    t.ax = k / kPixelsPerMm;
    t.bx = 0;
    t.cx = midX - cad.PaperWidth() / 2 * k;
    t.ay = 0;
    t.by = -k / kPixelsPerMm;
    t.cy = midY + cad.PaperHeight() / 2 * k;
    return t;
}

// The sheet's title block in its bottom-right corner (title, site, line
// and case names, scale) and the legend of the strata in its top-left,
// both 10 mm inside the paper's edges; drawn as the recorder records them.
void DrawSheetTexts(CDC& dc, const CCase& c, int scale, double paperW, double paperH)
{
    auto px = [](double mm) { return int(std::lround(mm * kPixelsPerMm)); };
    auto font = [&](CFont& f, double mm) {
        f.CreateFont(px(mm), 0, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, 0, CString(u"MS Gothic"));
    };
    auto line = [&](double x1, double y1, double x2, double y2) {
        dc.MoveTo(px(x1), px(y1));
        dc.LineTo(px(x2), px(y2));
    };
    CPen black(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* oldPen = dc.SelectObject(&black);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 0));
    dc.SetTextAlign(TA_LEFT | TA_TOP);
    const struct
    {
        const char16_t* label;
        CString value;
    } rows[] = {
        {u"現場名", c.m_prmCase.text1},
        {u"測線名", c.m_prmCase.text2},
        {u"ケース名", c.GetCaseName()},
        {u"縮尺", FormatString(CString(u"1:%d"), scale)},
    };
    const double pitch = 7, width = 120, labelWidth = 25;
    const double right = paperW - 10, bottom = paperH - 10;
    const double left = right - width, top = bottom - pitch * (std::size(rows) + 1);
    for (double y = top; y <= bottom + 1e-9; y += pitch)
        line(left, y, right, y);
    line(left, top, left, bottom);
    line(right, top, right, bottom);
    line(left + labelWidth, top + pitch, left + labelWidth, bottom);
    CFont big, normal;
    font(big, 5);
    font(normal, 3.5);
    CFont* oldFont = dc.SelectObject(&big);
    dc.TextOut(px(left + 2), px(top + 1), CString(u"断面図"));
    dc.SelectObject(&normal);
    double y = top + pitch;
    for (const auto& row : rows) {
        dc.TextOut(px(left + 2), px(y + 1.75), CString(row.label));
        dc.TextOut(px(left + labelWidth + 2), px(y + 1.75), row.value);
        y += pitch;
    }

    // Legend: each stratum once, its colour and its name.
    std::vector<std::pair<CString, COLORREF>> strata;
    for (const auto& block : c.m_prmSection.danmenTikei.blocks) {
        const CString& name = block->stratumProp.name;
        if (!name.IsEmpty()
            && std::none_of(strata.begin(), strata.end(), [&name](const auto& s) { return s.first == name; }))
            strata.push_back({name, block->stratumProp.color});
    }
    if (!strata.empty()) {
        const double x0 = 10, y0 = 10, legendW = 60, rowH = 6;
        const double legendBottom = y0 + rowH * double(strata.size() + 1) + 2;
        CGdiObject* oldBrush = dc.SelectStockObject(HOLLOW_BRUSH);
        dc.Rectangle(px(x0), px(y0), px(x0 + legendW), px(legendBottom));
        dc.TextOut(px(x0 + 2), px(y0 + 1.5), CString(u"凡例"));
        double ry = y0 + rowH + 1;
        for (const auto& [name, colour] : strata) {
            CBrush fill(colour);
            dc.SelectObject(&fill);
            dc.Rectangle(px(x0 + 2), px(ry + 0.5), px(x0 + 10), px(ry + 4.5));
            dc.SelectObject(oldBrush);
            dc.TextOut(px(x0 + 12), px(ry + 0.75), name);
            ry += rowH;
        }
        dc.SelectObject(oldBrush);
    }
    dc.SelectObject(oldFont);
    dc.SelectObject(oldPen);
}

} // namespace

const std::vector<CCadSectionDrawing::Layer>& CCadSectionDrawing::Layers()
{
    static const std::vector<Layer> layers = {
        {11, CString(u"グリッド"), CString(u"GRID")},
        {12, CString(u"地層"), CString(u"STRATUM")},
        {13, CString(u"土質名"), CString(u"SOIL_NAME")},
        {14, CString(u"水位"), CString(u"WATER")},
        {15, CString(u"荷重"), CString(u"LOAD")},
        {16, CString(u"亀裂"), CString(u"CRACK")},
        {17, CString(u"すべり円"), CString(u"SLIP_CIRCLE")},
        {18, CString(u"等値線・円弧範囲"), CString(u"CONTOUR")},
        {19, CString(u"FL値境界"), CString(u"FL_BORDER")},
        {20, CString(u"FL値・ru値・RL値"), CString(u"FL_VALUE")},
        {21, CString(u"対策工"), CString(u"MEASURE")},
    };
    return layers;
}

std::vector<int> CCadSectionDrawing::ShowSwitches(int item, int set)
{
    const bool after = set == 1;
    switch (item) {
    case 12:
        // The edited ground line is the editors' overlay, with its handles.
        return {0, 3, 1};
    case 13:
        return {2};
    case 14:
        return {4};
    case 15:
        return {5};
    case 16:
        return {6};
    case 17:
        return after ? std::vector<int> {11, 12} : std::vector<int> {8, 9};
    case 18:
        return {after ? 10 : 7};
    case 19:
        return {13};
    case 20:
        return {14};
    case 21:
        return {15, 16, 17};
    default:
        return {};
    }
}

const std::vector<int>& CCadSectionDrawing::Scales()
{
    static const std::vector<int> scales
        = {20, 50, 100, 200, 250, 300, 400, 500, 600, 1000, 1200, 1500, 2000, 2500, 3000, 5000};
    return scales;
}

int CCadSectionDrawing::FitScale(double width, double height, int paper, bool landscape)
{
    CV_Zl5Gen7 sheet;
    sheet.SetPaper(short(paper), landscape ? 1 : 0, 10.0, 0.0, 0.0);
    const double room = 1 - 2 * kMargin;
    for (int s : Scales())
        if (width * 1000 / s / room <= sheet.PaperWidth() - 20 && height * 1000 / s / room <= sheet.PaperHeight() - 20)
            return s;
    return Scales().back();
}

CCadSectionDrawing::CCadSectionDrawing(CManageCore* core, int set)
    : m_pManageCore(core)
    , m_nSet(set)
{
}

int CCadSectionDrawing::FitScale() const
{
    const CCase* c = m_pManageCore ? m_pManageCore->m_Core.m_CoreMeasure.m_CaseArray.GetActiveCase() : nullptr;
    if (c == nullptr)
        return m_nScale;
    const CPrmGrid& g = c->m_prmGrid;
    return FitScale(std::fabs(g.dRangeX2 - g.dRangeX1), std::fabs(g.dRangeY2 - g.dRangeY1), m_nPaper, m_bLandscape);
}

bool CCadSectionDrawing::Compose(CV_Zl5Gen7& cad) const
{
    cad.Initialize();
    cad.SetPaper(short(m_nPaper), m_bLandscape ? 1 : 0, 10.0, 0.0, 0.0);
    cad.SetScale(short(m_nScale));
    cad.SetUnit(1000.0); // model units are metres
    CCase* c = m_pManageCore ? m_pManageCore->m_Core.m_CoreMeasure.m_CaseArray.GetActiveCase() : nullptr;
    if (c == nullptr)
        return false;
    const CPrmGrid& g = c->m_prmGrid;
    const double width = std::fabs(g.dRangeX2 - g.dRangeX1);
    const double height = std::fabs(g.dRangeY2 - g.dRangeY1);
    if (!(width > 0) || !(height > 0))
        return false;
    // The range's middle at the sheet's middle.
    cad.SetView(
        1, cad.PaperWidth() / 2, cad.PaperHeight() / 2, (g.dRangeX1 + g.dRangeX2) / 2, (g.dRangeY1 + g.dRangeY2) / 2);

    // The figure at the drawing's scale: its range fills the view but for
    // the margins.
    const double perMetre = 1000.0 * kPixelsPerMm / m_nScale;
    const int w = int(std::ceil(width * perMetre / (1 - 2 * kMargin))) + 2;
    const int h = int(std::ceil(height * perMetre / (1 - 2 * kMargin))) + 2;
    BorrowedView borrowed(*c);
    CDCRecorder rec;
    CDC dc;
    dc.AttachRecorder(&rec, kRecordDpi, kRecordDpi, CSize(w, h));
    CViewInfo& view = c->m_view;
    view.Init();
    view.ModeDraw();
    view.ResetTextRate();
    view._marginRate = kMargin;
    view._dc = &dc;
    view._wnd = nullptr;
    view._rectD = CRect(0, 0, w, h);

    // What every drawing begins with: the cleared area, then the grid.
    std::vector<DCRecord> base = Pass(*m_pManageCore, *c, rec, {}, false);
    const CadRecording::Transform toMetres = ToMetres(view, dc);
    const size_t common = base.size();
    if (!base.empty() && base.front().kind == DCRecord::Rectangle && base.front().pen.color == RGB(255, 255, 255))
        base.erase(base.begin());

    const int* items = m_pManageCore->m_Core.m_PrintItem.bItem;
    const std::vector<Layer>& layers = Layers();
    for (size_t i = 0; i < layers.size(); ++i)
        if (items[layers[i].item])
            cad.DefineLayer(short(i + 1), layers[i].name, layers[i].name);
    // The parts are written in the order the screen draws them, so that
    // what the screen shows on top stays on top in the drawing: the FL
    // values and the water line over the countermeasure's white box, the
    // circles over everything.
    static const int kDrawOrder[] = {11, 12, 13, 15, 16, 19, 21, 14, 20, 17, 18};
    for (int item : kDrawOrder) {
        const auto at = std::find_if(layers.begin(), layers.end(), [item](const Layer& l) { return l.item == item; });
        if (at == layers.end() || !items[item])
            continue;
        const Layer& layer = *at;
        cad.SetCurrentLayer(short(at - layers.begin() + 1));
        CadRecording out(cad, toMetres, kPixelsPerMm);
        if (layer.item == kGridItem) {
            out.Add(base);
            continue;
        }
        const std::vector<DCRecord> records
            = Pass(*m_pManageCore, *c, rec, ShowSwitches(layer.item, m_nSet), layer.item == kSlipItem);
        for (size_t i = common; i < records.size(); ++i)
            out.Add(records[i]);
    }
    // The sheet's own texts, on a layer of their own whatever is ticked: a
    // drawing says what it shows.
    const short titleLayer = short(layers.size() + 1);
    cad.DefineLayer(titleLayer, CString(u"TITLE"), CString(u"TITLE"));
    cad.SetCurrentLayer(titleLayer);
    {
        CDCRecorder sheet;
        CDC sheetDC;
        sheetDC.AttachRecorder(&sheet, kRecordDpi, kRecordDpi,
            CSize(int(cad.PaperWidth() * kPixelsPerMm), int(cad.PaperHeight() * kPixelsPerMm)));
        DrawSheetTexts(sheetDC, *c, m_nScale, cad.PaperWidth(), cad.PaperHeight());
        CadRecording out(cad, PaperToModel(cad, (g.dRangeX1 + g.dRangeX2) / 2, (g.dRangeY1 + g.dRangeY2) / 2, m_nScale),
            kPixelsPerMm);
        out.Add(sheet.records);
    }
    cad.SetCurrentLayer(0);
    cad.ZoomAll();
    cad.Refresh();
    return true;
}
