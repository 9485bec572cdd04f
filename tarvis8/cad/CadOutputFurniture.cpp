// The sheet furniture of CCadOutput: title with the scale name, soil-
// constant table with the stratum names, datum-line stubs and labels, the
// ruler along the section's left and lower edge, the paper edge and the
// inner border. Each element passes its own layer's gate.
#include "cad/CadOutput.h"

#include "outside/arninput/CadSetting.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/SpStratum.h"
#include "outside/arninput/SpTopograph.h"
#include "outside/arninput/StratumProp.h"
#include "outside/arninput/UnitFilter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

struct CCadOutput::Sheet
{
    double fs = 0, fp = 1;
    double cx = 0, cy = 0;
    double hw = 0, hh = 0; // half paper width and height, model metres
    double margin = 0;
    double left = 0, right = 0, bottom = 0, top = 0; // drawing range
};

namespace {

// The first multiple of pitch not below from; pitches of zero or less
// count as 1 m so that a broken setting cannot stall the ruler.
double FurnitureFirstTick(double from, double& pitch)
{
    if (!(pitch > 0))
        pitch = 1.0;
    double x = arn::RoundValuePerAny(from, pitch);
    if (x < from - 1e-9)
        x += pitch;
    return x;
}

// The narrowest width factor a text of the soil table is given.
constexpr double kNarrowest = 0.4;

// A text's width in character widths. Each character counts one, the
// half-width ones too, so that a text keeps to its column whatever font a
// CAD program puts in place of the sheet's.
double CadTextCells(const CString& text) { return text.GetLength(); }

} // namespace

double CCadOutput::FittedWidth(const CString& text, double height, double room) const
{
    const double full = CadTextCells(text) * height * m_pSetting->GetScale() / 1000.0;
    return full > room ? height * room / full : height;
}

bool CCadOutput::GetSheet(Sheet& sheet) const
{
    if (!m_pSetting || !m_pCl)
        return false;
    sheet.fs = m_pSetting->GetfontScale();
    sheet.fp = m_pSetting->GetFontPaper();
    GetDrawCenter(sheet.cx, sheet.cy);
    const double s = m_pSetting->GetScale() / 1000.0;
    const arn::CDPoint paper = m_pSetting->GetPaperSize();
    sheet.hw = s * paper.x / 2;
    sheet.hh = s * paper.y / 2;
    sheet.margin = SheetMargin();
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    if (!m_pCl->GetSiteRange(xmin, ymin, xmax, ymax))
        return false;
    sheet.left = xmin;
    sheet.right = xmax;
    sheet.bottom = ymin;
    sheet.top = ymax;
    return true;
}

void CCadOutput::DrawTitle()
{
    Sheet sh;
    if (!GetSheet(sh) || !UseLayer(arn::CCadSetting::kLayerTitle))
        return;
    const double t = m_pSetting->GetTextHeight(arn::CCadSetting::kLayerTitle);
    const double y = sh.cy + (sh.hh - sh.margin) - 3 * sh.fs * sh.fp;
    const double x = (sh.left + sh.right) / 2;
    // A sheet without a typed title is named after its case, never left
    // with an empty text.
    CString title = m_pSetting->m_title;
    if (title.IsEmpty() && m_pCase)
        title = m_pCase->GetCaseName();
    if (!title.IsEmpty())
        DrawText(title, x, y, t, t, 0.0, 0.0, 14);
    const int n = CadByteLength(title);
    DrawText(m_pSetting->GetPaperScaleName(), x + (n / 3 + 3) * sh.fs * sh.fp, y, t / 2, t / 2, 0.0, 0.0, 14);
}

void CCadOutput::DrawDositu(bool names)
{
    Sheet sh;
    if (!GetSheet(sh) || m_pCl->GetStratumPropSize() == 0 || !UseLayer(arn::CCadSetting::kLayerSoilTable))
        return;
    const double fs = sh.fs;
    const double t = m_pSetting->GetTextHeight(arn::CCadSetting::kLayerSoilTable);
    const double tt = m_pSetting->GetCalcTextHeight(500.0);
    const double r = 0.8 * fs;
    const std::vector<int> props = SoilTableProps(!names);
    const int n = int(props.size());

    // The table's lines of text, one a row: three heading lines, then a
    // line a stratum property.
    const bool si = arn::CUnitFilter::IsEnableSIUnit() != 0;
    const CString weight = si ? CString(u"(kN/m3)") : CString(u"(tf/m3)");
    const CString stress = si ? CString(u"(kN/m2)") : CString(u"(tf/m2)");
    std::vector<std::array<CString, 6>> lines {
        {CString(u"No."), CString(u"土質名"), CString(u"湿潤重量"), CString(u"飽和重量"), CString(u"粘着力"),
            CString(u"内部摩擦角")},
        {CString(), CString(), CString(u"γt"), CString(u"γsat"), CString(u"C"), CString(u"φ")},
        {CString(), CString(), weight, weight, stress, CString(u"(°)")},
    };
    for (int i = 0; i < n; ++i) {
        std::array<CString, 6>& line = lines.emplace_back();
        const arn::CStratumProp* prop = m_pCl->GetStratumProp(props[size_t(i)]);
        if (!prop)
            continue;
        line[0].Format(u"%d", i + 1);
        line[1] = prop->m_name;
        const std::array<std::pair<double, int>, 4> values {
            {{prop->m_gammaT, 16}, {prop->m_gammaSat, 15}, {prop->m_c, 3}, {prop->m_phi, 10}}};
        for (size_t v = 0; v < values.size(); ++v)
            line[v + 2]
                = arn::GetFormatStr(values[v].first, -1, arn::CUnitFilter::ValidDigit(values[v].second), CString());
    }

    // Every text keeps 0.2 font scales from its column's lines. One wider
    // than that is written narrower, down to kNarrowest of its height a
    // character; only a text that would need narrower still widens its
    // column.
    const double pad = 0.2 * fs;
    const double cell = t * m_pSetting->GetScale() / 1000.0; // a character at full width, model metres
    std::array<double, 6> widths {1.5 * fs, 4.5 * fs, 2.0 * fs, 2.0 * fs, 2.0 * fs, 2.5 * fs};
    for (const auto& line : lines)
        for (size_t col = 0; col < widths.size(); ++col)
            widths[col] = std::max(widths[col], CadTextCells(line[col]) * cell * kNarrowest + 2 * pad);
    auto charWidth = [&](const CString& text, size_t col) { return FittedWidth(text, t, widths[col] - 2 * pad); };
    double total = 0;
    for (double w : widths)
        total += w;

    const double yTop = sh.cy + (sh.hh - sh.margin) - 4 * fs * sh.fp;
    // At its side of the frame, or further in where the section runs
    // through that place.
    const double inner = sh.hw - sh.margin - 2 * fs;
    const bool right = m_pSetting->m_nSoilTableSide == 1;
    const double x0 = SoilTableLeft(right ? sh.cx + inner - total : sh.cx - inner, total, yTop - 4 * fs - (n + 3) * r,
        yTop - 3.4 * fs + tt * m_pSetting->GetScale() / 1000.0, right ? sh.cx - inner : sh.cx + inner);
    std::array<double, 7> edge {};
    edge[0] = x0;
    for (size_t i = 0; i < widths.size(); ++i)
        edge[i + 1] = edge[i] + widths[i];
    DrawText(CString(u"土質定数"), x0 + total / 2, yTop - 3.4 * fs, tt, tt, 0.0, 0.0, 14);

    // Headings centred in their columns; a property's number centred, its
    // name from the left, its values to the right.
    const double y1 = yTop - 3.4 * fs - r;
    for (size_t k = 0; k < lines.size(); ++k) {
        const bool head = k < 3;
        const double y = y1 - double(k) * r;
        for (size_t col = 0; col < widths.size(); ++col) {
            const CString& text = lines[k][col];
            if (head && text.IsEmpty())
                continue;
            const double w = charWidth(text, col);
            if (head || col == 0)
                DrawText(text, (edge[col] + edge[col + 1]) / 2, y, w, t, 0.0, 0.0, 6);
            else if (col == 1)
                DrawText(text, edge[col] + pad, y, w, t, 0.0, 0.0, 0);
            else
                DrawText(text, edge[col + 1] - pad, y, w, t, 0.0, 0.0, 2);
        }
    }
    const double yL = yTop - 4 * fs;
    for (double x : edge)
        DrawLine({{x, yL}, {x, yL - (n + 3) * r}});
    DrawLine({{x0, yL}, {x0 + total, yL}});
    DrawLine({{x0, yL - 3 * r}, {x0 + total, yL - 3 * r}});
    for (int i = 0; i < n; ++i)
        DrawLine({{x0, yL - (i + 4) * r}, {x0 + total, yL - (i + 4) * r}});
    if (names && m_pCase)
        DrawDosituName(m_pCase->GetActiveShape(arn::kTerrain, *m_pCl));
}

std::vector<int> CCadOutput::SoilTableProps(bool everyTerrain) const
{
    std::vector<bool> taken(size_t(m_pCl->GetStratumPropSize()), false);
    bool any = false;
    const auto take = [&](const arn::CShape* shape) {
        const auto* topo = dynamic_cast<const arn::CSpTopograph*>(shape);
        const COwnArray<arn::CSpStratum>* polys = topo ? topo->GetPolyArray() : nullptr;
        for (int k = 0; polys && k < polys->GetSize(); ++k)
            if (const int prop = polys->GetAt(k)->GetPropIndex(); prop >= 0 && prop < int(taken.size()))
                any = taken[size_t(prop)] = true;
    };
    if (m_pCase)
        take(m_pCase->GetActiveShape(arn::kTerrain, *m_pCl));
    if (everyTerrain || !m_pCase)
        for (int t = 0; t < m_pCl->GetShapeSize(arn::kTerrain); ++t)
            take(m_pCl->GetShape(arn::kTerrain, t));
    std::vector<int> props;
    for (size_t i = 0; i < taken.size(); ++i)
        if (taken[i] || !any)
            props.push_back(int(i));
    return props;
}

void CCadOutput::DrawDosituName(const arn::CShape* terrain)
{
    const auto* topo = dynamic_cast<const arn::CSpTopograph*>(terrain);
    if (!topo || !m_pCl || !topo->GetPolyArray() || topo->GetPolyArray()->GetSize() == 0)
        return;
    // The table's layer: the names belong to the soil constants.
    if (!UseLayer(arn::CCadSetting::kLayerSoilTable))
        return;
    const double tn = m_pSetting->GetCalcTextHeight(250.0);
    for (int i = 0; i < topo->GetPolyArray()->GetSize(); ++i) {
        const arn::CSpStratum& poly = *topo->GetPolyArray()->GetAt(i);
        const arn::CDPoint p = poly.GetInnerPoint();
        if (arn::isvalids(p.x) && arn::isvalids(p.y))
            DrawText(poly.GetPropString(0, *m_pCl), p.x, p.y, tn, tn, 0.0, 0.0, 22);
    }
}

void CCadOutput::DrawDLLine()
{
    Sheet sh;
    if (!GetSheet(sh) || !arn::isvalids(m_pSetting->m_DL) || !UseLayer(arn::CCadSetting::kLayerDLLine))
        return;
    const double dl = m_pSetting->m_DL;
    DrawLine({{sh.left, dl}, {sh.left + 4.0, dl}});
    DrawLine({{sh.right, dl}, {sh.right - 4.0, dl}});
}

void CCadOutput::DrawDL()
{
    Sheet sh;
    if (!GetSheet(sh) || !arn::isvalids(m_pSetting->m_DL) || !UseLayer(arn::CCadSetting::kLayerDLText))
        return;
    const double dl = m_pSetting->m_DL;
    const double t = m_pSetting->GetTextHeight(arn::CCadSetting::kLayerDLText);
    CString text;
    text.Format(u"DL＝%.2f", dl);
    DrawText(text, sh.left + 2.0, dl, t, t, 0.0, 0.0, 14);
    DrawText(text, sh.right - 2.0, dl, t, t, 0.0, 0.0, 14);
}

void CCadOutput::DrawMemori()
{
    Sheet sh;
    if (!GetSheet(sh) || !UseLayer(arn::CCadSetting::kLayerRulerTick))
        return;
    if (!GetRulerRange(sh.left, sh.bottom, sh.right, sh.top))
        return;
    const double b = sh.fp * 0.5 * sh.fs;
    DrawLine({{sh.left, sh.top}, {sh.left, sh.bottom}, {sh.right, sh.bottom}});
    double px = m_pCl->m_gridPitchX, py = m_pCl->m_gridPitchY;
    for (double x = FurnitureFirstTick(sh.left, px); x <= sh.right + 1e-9; x += px)
        DrawLine({{x, sh.bottom}, {x, sh.bottom - b}});
    for (double y = FurnitureFirstTick(sh.bottom, py); y <= sh.top + 1e-9; y += py)
        DrawLine({{sh.left, y}, {sh.left - b, y}});
}

void CCadOutput::DrawMemoriText()
{
    Sheet sh;
    if (!GetSheet(sh) || !UseLayer(arn::CCadSetting::kLayerRulerValue))
        return;
    if (!GetRulerRange(sh.left, sh.bottom, sh.right, sh.top))
        return;
    const double t = m_pSetting->GetTextHeight(arn::CCadSetting::kLayerRulerValue);
    const double o = sh.fp * 1.0 * sh.fs;
    double px = m_pCl->m_numPitchX, py = m_pCl->m_numPitchY;
    const bool fraction = arn::RoundValue(px, 0) != px || arn::RoundValue(py, 0) != py;
    const char16_t* format = fraction ? u"%.1f" : u"%.0f";
    CString text;
    for (double x = FurnitureFirstTick(sh.left, px); x <= sh.right + 1e-9; x += px) {
        text.Format(format, x);
        DrawText(text, x, sh.bottom - o, t, t, 0.0, 1.5707963268, 18);
    }
    for (double y = FurnitureFirstTick(sh.bottom, py); y <= sh.top + 1e-9; y += py) {
        text.Format(format, y);
        DrawText(text, sh.left - o, y, t, t, 0.0, 0.0, 18);
    }
}

void CCadOutput::DrawWaku()
{
    Sheet sh;
    if (!GetSheet(sh) || !UseLayer(arn::CCadSetting::kLayerPaper))
        return;
    const double x0 = sh.cx - sh.hw, x1 = sh.cx + sh.hw, y0 = sh.cy - sh.hh, y1 = sh.cy + sh.hh;
    DrawLine({{x1, y1}, {x0, y1}, {x0, y0}, {x1, y0}, {x1, y1}});
}

void CCadOutput::DrawTitleFrame()
{
    double cx = 0, cy = 0;
    GetDrawCenter(cx, cy);
    DrawTitleFrameBody(cx, cy);
}

void CCadOutput::DrawTitleFrameBody(double cx, double cy)
{
    if (!m_pSetting || !UseLayer(arn::CCadSetting::kLayerBorder))
        return;
    const double s = m_pSetting->GetScale() / 1000.0;
    const arn::CDPoint paper = m_pSetting->GetPaperSize();
    const double hw = s * paper.x / 2 - SheetMargin(), hh = s * paper.y / 2 - SheetMargin();
    DrawLine({{cx + hw, cy + hh}, {cx - hw, cy + hh}, {cx - hw, cy - hh}, {cx + hw, cy - hh}, {cx + hw, cy + hh}});
}
