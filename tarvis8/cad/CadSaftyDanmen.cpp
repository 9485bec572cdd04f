// The safety cross-section sheet of CCadOutput: the paper divided into
// four blocks (section, flow, table, C-φ graph) whose places come from the
// layout record of the safety cross-section, the frame and title, the
// tables as rows of text and the sections of the cases.
#include "cad/CadOutput.h"

#include "cad/CadSection.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/SaftyDanmen.h"
#include "outside/arninput/CadSetting.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/cadwriter/CadWriter.h"

#include <array>
#include <vector>

namespace {

// Layer settings the sheet draws on besides the section's 0 to 5.
constexpr int kSaftySheetTitleLayer = arn::CCadSetting::kLayerTitle; // title, paper frame, title frame
constexpr int kSaftySheetTableLayer = arn::CCadSetting::kLayerTable; // result table and flow
// Paper millimetres.
constexpr double kSaftySheetTitleMm = 7.0;
constexpr double kSaftySheetTextMm = 3.0;
// Writer alignment codes: left top, left bottom, centre bottom.
constexpr short kSaftyAlignLeftTop = 0;
constexpr short kSaftyAlignCentreBottom = 14;

struct SaftyBlockPos
{
    double x, y;
};

// The positions of patterns 0 to 2 (block units), see SetSaftyDanmenPos.
void SaftyPlaceBlocks(arn::CSaftyDanmenCadPos& pos, int block, SaftyBlockPos p)
{
    pos.m_x[size_t(block)] = p.x;
    pos.m_y[size_t(block)] = p.y;
}

CString SaftyValue(double v, int item)
{
    return arn::CUnitFilter::ValidValStr(arn::CUnitFilter::RoundUnit(v, item), item);
}

} // namespace

bool CCadOutput::SheetUsesLayer(int i)
{
    return (i >= 0 && i <= 5) || i == kSaftySheetTitleLayer || i == kSaftySheetTableLayer;
}

void CCadOutput::SetSaftyDanmenPos()
{
    if (!m_pSetting)
        return;
    const arn::CDPoint paper = m_pSetting->GetPaperSize();
    const double s = m_pSetting->GetScale() / 1000.0;
    const double m = SheetMargin();
    m_blockUnitX = (s * paper.x / 2 - m) / 5;
    m_blockUnitY = (s * paper.y / 2 - m) / 5;
    if (!m_pDanmen)
        return;
    arn::CSaftyDanmenCadPos& pos = m_pDanmen->GetCadPos();
    using P = arn::CSaftyDanmenCadPos;
    const bool single = m_pCase != nullptr;
    const bool cf = single && m_pCase->GetCFID() != -1;
    const bool cfai = m_pDanmen->IsCFai();
    switch (pos.m_nPattern) {
    case 0:
        SaftyPlaceBlocks(pos, P::kSection, {-0.5, -1.0});
        if (single) {
            SaftyPlaceBlocks(pos, P::kTable, cf ? SaftyBlockPos {-1.5, 4.0} : SaftyBlockPos {-3.5, 4.0});
            if (cf)
                SaftyPlaceBlocks(pos, P::kCFai, {-3.5, 4.0});
        } else {
            SaftyPlaceBlocks(pos, P::kFlow, {-4.0, 4.0});
            SaftyPlaceBlocks(pos, P::kTable, cfai ? SaftyBlockPos {1.5, 4.0} : SaftyBlockPos {-0.5, 4.0});
            if (cfai)
                SaftyPlaceBlocks(pos, P::kCFai, {-0.5, 4.0});
        }
        break;
    case 1:
        SaftyPlaceBlocks(pos, P::kSection, {-0.5, -1.0});
        if (single) {
            SaftyPlaceBlocks(pos, P::kTable, {-2.0, 4.0});
            if (cf)
                SaftyPlaceBlocks(pos, P::kCFai, {1.5, 4.0});
        } else {
            SaftyPlaceBlocks(pos, P::kFlow, {1.0, 4.0});
            SaftyPlaceBlocks(pos, P::kTable, cfai ? SaftyBlockPos {-4.0, 4.0} : SaftyBlockPos {-3.0, 4.0});
            if (cfai)
                SaftyPlaceBlocks(pos, P::kCFai, {-0.8, 4.0});
        }
        break;
    case 2: {
        SaftyPlaceBlocks(pos, P::kSection, {-1.5, -0.5});
        if (single) {
            SaftyPlaceBlocks(pos, P::kTable, {1.8, 4.0});
            SaftyPlaceBlocks(pos, P::kCFai, {1.8, 2.0});
        } else {
            const double tableY = 3.5 - 0.45 * m_pDanmen->GetSize();
            SaftyPlaceBlocks(pos, P::kFlow, {1.8, 4.0});
            SaftyPlaceBlocks(pos, P::kTable, {1.8, tableY});
            SaftyPlaceBlocks(pos, P::kCFai, {1.8, tableY - 1.2});
        }
        break;
    }
    default:
        break;
    }
}

void CCadOutput::MoveFigurePos(int direction)
{
    if (!m_pDanmen)
        return;
    arn::CSaftyDanmenCadPos& pos = m_pDanmen->GetCadPos();
    if (pos.m_nPattern != 3)
        return;
    for (size_t b = 0; b < size_t(arn::CSaftyDanmenCadPos::kBlocks); ++b) {
        if (!pos.m_bMove[b])
            continue;
        switch (direction) {
        case 0:
            pos.m_y[b] += 0.1;
            break;
        case 1:
            pos.m_y[b] -= 0.1;
            break;
        case 2:
            pos.m_x[b] -= 0.1;
            break;
        case 3:
            pos.m_x[b] += 0.1;
            break;
        default:
            break;
        }
    }
}

void CCadOutput::SheetText(const CString& text, double x, double y, double height, short align) const
{
    const double k = m_pSetting->m_bUnitMeter ? 1.0 : 1000.0;
    m_pCad->AddText(text, x * k, y * k, height, height, 0.0, 0.0, align);
    m_pCad->EndFigure();
}

void CCadOutput::SheetRect(double left, double bottom, double right, double top) const
{
    const double k = m_pSetting->m_bUnitMeter ? 1.0 : 1000.0;
    m_pCad->BeginPolyline();
    for (auto [x, y] : std::array<std::pair<double, double>, 5> {
             {{left, bottom}, {right, bottom}, {right, top}, {left, top}, {left, bottom}}})
        m_pCad->AddVertex(x * k, y * k);
    m_pCad->EndFigure();
}

void CCadOutput::SetFigureView()
{
    // The writer keeps one view for the whole drawing: the draw centre at
    // the middle of the paper. A block moves its own figures instead.
    double cx = 0, cy = 0;
    GetDrawCenter(cx, cy);
    const arn::CDPoint paper = m_pSetting->GetPaperSize();
    const double k = m_pSetting->m_bUnitMeter ? 1.0 : 1000.0;
    m_pCad->SetView(1, paper.x / 2, paper.y / 2, cx * k, cy * k);
    m_pCad->SetScale(short(m_pSetting->GetScale()));
    m_pCad->SetUnit(m_pSetting->m_bUnitMeter ? 1000.0 : 1.0);
}

void CCadOutput::DrawSaftyTitle()
{
    if (!UseLayer(kSaftySheetTitleLayer))
        return;
    double cx = 0, cy = 0;
    GetDrawCenter(cx, cy);
    const double fs = FontScale();
    const double hh = m_pSetting->GetScale() / 1000.0 * m_pSetting->GetPaperSize().y / 2 - SheetMargin();
    const double y = cy + hh - 3 * fs;
    SheetText(CString(u"安定解析断面図"), cx, y, kSaftySheetTitleMm, kSaftyAlignCentreBottom);
    CString scale;
    scale.Format(u"A%d  S=1:%d", m_pSetting->m_nPaper, m_pSetting->GetScale());
    SheetText(scale, cx + (14.0 / 3 + 3) * fs, y, kSaftySheetTitleMm / 2, kSaftyAlignCentreBottom);
}

void CCadOutput::DrawSaftyFrame()
{
    SetFigureView();
    DrawSaftyTitle();
    if (!UseLayer(kSaftySheetTitleLayer))
        return;
    double cx = 0, cy = 0;
    GetDrawCenter(cx, cy);
    const double s = m_pSetting->GetScale() / 1000.0;
    const arn::CDPoint paper = m_pSetting->GetPaperSize();
    const double hw = s * paper.x / 2, hh = s * paper.y / 2, m = SheetMargin();
    // The paper's edge, the frame inside the margin and the line under the
    // title's band.
    SheetRect(cx - hw, cy - hh, cx + hw, cy + hh);
    SheetRect(cx - hw + m, cy - hh + m, cx + hw - m, cy + hh - m);
    const double k = m_pSetting->m_bUnitMeter ? 1.0 : 1000.0;
    const double band = cy + hh - m - 4 * FontScale();
    m_pCad->BeginPolyline();
    m_pCad->AddVertex((cx - hw + m) * k, band * k);
    m_pCad->AddVertex((cx + hw - m) * k, band * k);
    m_pCad->EndFigure();
}

void CCadOutput::DrawSaftySection(const arn::CCase& c)
{
    if (!m_pCl || !m_pDanmen)
        return;
    const arn::CSaftyDanmenCadPos& pos = m_pDanmen->GetCadPos();
    const size_t b = size_t(arn::CSaftyDanmenCadPos::kSection);
    // The section block's place counts in millimetres of paper, not in
    // block units: the section stays where the draw centre puts it (its
    // bottom a title offset above the paper's edge) and is only nudged.
    const double mm = m_pSetting->GetScale() / 1000.0;
    cadsection::DrawCaseSection(
        *m_pCad, *m_pSetting, *m_pCl, c, m_blockUnitX * pos.m_x[b] * mm, m_blockUnitY * pos.m_y[b] * mm);
}

std::pair<double, double> CCadOutput::BlockCorner(int block) const
{
    double cx = 0, cy = 0;
    GetDrawCenter(cx, cy);
    const arn::CSaftyDanmenCadPos& pos = m_pDanmen->GetCadPos();
    return {cx + m_blockUnitX * pos.m_x[size_t(block)], cy + m_blockUnitY * pos.m_y[size_t(block)]};
}

void CCadOutput::DrawSaftyResultTable(const arn::CCase& c)
{
    if (!m_pDanmen || !UseLayer(kSaftySheetTableLayer))
        return;
    const std::pair<double, double> corner = BlockCorner(arn::CSaftyDanmenCadPos::kTable);
    const double x = corner.first;
    double y = corner.second;
    const double fs = FontScale();
    CString heading;
    heading.Format(u"計算結果  － %s －", arn::CCalcDriver::CalcNameFromCase(c));
    SheetText(heading, x, y, kSaftySheetTextMm * 1.2, kSaftyAlignLeftTop);
    y -= 1.2 * fs;
    const int quake = c.GetQuake();
    const double columns[5] = {0, 7, 9, 11, 14};
    const bool two = quake == 1;
    const CString header[5] = {CString(u"種別"), CString(u"記号"), CString(u"単位"),
        CString(two ? u"常時" : (quake == 2 ? u"地震時" : u"数値")), CString(two ? u"地震時" : u"")};
    auto row = [&](const std::array<CString, 5>& cells) {
        for (int i = 0; i < 5; ++i)
            if (!cells[size_t(i)].IsEmpty())
                SheetText(cells[size_t(i)], x + columns[i] * fs, y, kSaftySheetTextMm, kSaftyAlignLeftTop);
        y -= fs;
    };
    row({header[0], header[1], header[2], header[3], header[4]});
    // The shown state first: normal unless the case is seismic only.
    const size_t first = quake == 2 ? 1 : 0;
    auto values = [&](const std::array<double, 2>& v, int item) -> std::pair<CString, CString> {
        return {SaftyValue(v[first], item), two ? SaftyValue(v[1], item) : CString()};
    };
    if (quake != 0) {
        CString kh;
        kh.Format(u"%.2f", c.m_Kh);
        row({CString(u"地盤水平震度係数"), CString(u"Kh"), CString(u"－"), two ? CString(u"－") : kh,
            two ? kh : CString()});
    }
    const auto fsv = values(c.m_Fs, 13);
    row({CString(u"安全率"), CString(u"Fs"), CString(u"－"), fsv.first, fsv.second});
    const auto pfs = values(c.m_PFs, 14);
    row({CString(u"計画安全率"), CString(u"p.Fs"), CString(u"－"), pfs.first, pfs.second});
    const auto pr = values(c.m_Pr, 25);
    row({CString(u"抑止力"), CString(u"Pr"), CString(u"kN/m"), pr.first, pr.second});
}

void CCadOutput::DrawSaftyFlowTable()
{
    if (!m_pDanmen || !UseLayer(kSaftySheetTableLayer))
        return;
    const std::pair<double, double> corner = BlockCorner(arn::CSaftyDanmenCadPos::kFlow);
    const double x = corner.first;
    double y = corner.second;
    const double fs = FontScale();
    SheetText(CString(u"対策工フロー図"), x, y, kSaftySheetTextMm * 1.2, kSaftyAlignLeftTop);
    y -= 1.2 * fs;
    bool both = false;
    for (int i = 0; i < m_pDanmen->GetSize(); ++i) {
        const arn::CSaftyDanmenFlow& e = *m_pDanmen->GetAt(i);
        if (i > 0) {
            SheetText(CString(u"↓  ") + e.m_strComment, x + fs, y, kSaftySheetTextMm, kSaftyAlignLeftTop);
            y -= fs;
        }
        SheetText(e.m_strCaseName, x, y, kSaftySheetTextMm, kSaftyAlignLeftTop);
        const arn::CCase* c = e.m_pCase;
        if (c) {
            const int q = c->GetQuake();
            both = both || q == 1;
            const size_t first = q == 2 ? 1 : 0;
            SheetText(CString(u" Fs=") + SaftyValue(c->m_Fs[first], 13), x + 9 * fs, y, kSaftySheetTextMm,
                kSaftyAlignLeftTop);
            if (q == 1)
                SheetText(CString(u"(Fs=") + SaftyValue(c->m_Fs[1], 13) + CString(u")"), x + 9 * fs, y - 0.6 * fs,
                    kSaftySheetTextMm, kSaftyAlignLeftTop);
            if (arn::isvalids(c->m_PFs[first]))
                SheetText(CString(u" Pr=") + SaftyValue(c->m_Pr[first], 25) + CString(u"kN/m"), x + 13 * fs, y,
                    kSaftySheetTextMm, kSaftyAlignLeftTop);
            if (q == 1 && arn::isvalids(c->m_PFs[1]))
                SheetText(CString(u"(Pr=") + SaftyValue(c->m_Pr[1], 25) + CString(u"kN/m)"), x + 13 * fs, y - 0.6 * fs,
                    kSaftySheetTextMm, kSaftyAlignLeftTop);
        }
        y -= (c && c->GetQuake() == 1) ? 1.6 * fs : fs;
    }
    if (m_pDanmen->m_bBikou) {
        const std::array<CString, 4>& r = m_pDanmen->m_strBikou;
        SheetText(CString(u"↓  ") + r[1], x + fs, y, kSaftySheetTextMm, kSaftyAlignLeftTop);
        y -= fs;
        SheetText(r[0], x, y, kSaftySheetTextMm, kSaftyAlignLeftTop);
        SheetText(r[2], x + 9 * fs, y, kSaftySheetTextMm, kSaftyAlignLeftTop);
        SheetText(r[3], x + 13 * fs, y, kSaftySheetTextMm, kSaftyAlignLeftTop);
        y -= fs;
    }
    if (both)
        SheetText(CString(u"()内の数値は地震時"), x, y, kSaftySheetTextMm, kSaftyAlignLeftTop);
}

void CCadOutput::DrawSaftyDanmen()
{
    if (!m_pCad || !m_pSetting)
        return;
    SetSaftyDanmenPos();
    DrawSaftyFrame();
    if (m_pCase) {
        DrawSaftyResultTable(*m_pCase);
        DrawSaftySection(*m_pCase);
        return;
    }
    DrawSaftyFlowTable();
    if (!m_pDanmen)
        return;
    // Every case of the flow in the one section block, each over the ones
    // before; an entry without a result has nothing to draw.
    for (int i = 0; i < m_pDanmen->GetSize(); ++i)
        if (const arn::CCase* c = m_pDanmen->GetAt(i)->m_pCase)
            DrawSaftySection(*c);
}
