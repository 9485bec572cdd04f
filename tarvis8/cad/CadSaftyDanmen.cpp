// The safety cross-section sheet of CCadOutput: the paper divided into
// four blocks (section, flow, table, C-φ graph) whose places come from the
// layout record of the safety cross-section, the frame and title, the
// tables as rows of text and the sections of the cases.
#include "cad/CadOutput.h"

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

} // namespace

bool CCadOutput::SheetUsesLayer(int i)
{
    // The section with its ruler, the title, tables, C-tanφ graph and frames.
    return (i >= 0 && i <= 8) || i == 14 || i == 15 || i == 17 || (i >= 20 && i <= 23);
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
    // The section is drawn where it stays inside the frame: a nudge moves
    // it from there, so that a press after it met the frame moves it back
    // at once, and its place is kept where the drawing shows it.
    const bool section = pos.m_bMove[size_t(arn::CSaftyDanmenCadPos::kSection)] != 0;
    if (section) {
        SetSaftyDanmenPos();
        KeepSectionBlockInFrame();
    }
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
    if (section)
        KeepSectionBlockInFrame();
}

void CCadOutput::KeepSectionBlockInFrame()
{
    if (!m_pDanmen || !m_pSetting || m_blockUnitX <= 0 || m_blockUnitY <= 0)
        return;
    arn::CSaftyDanmenCadPos& pos = m_pDanmen->GetCadPos();
    const size_t b = size_t(arn::CSaftyDanmenCadPos::kSection);
    const double mm = 1000.0 / m_pSetting->GetScale();
    double dx = m_blockUnitX * pos.m_x[b] * mm, dy = m_blockUnitY * pos.m_y[b] * mm;
    double cx = 0, cy = 0;
    GetDrawCenter(cx, cy);
    const double keptX = dx, keptY = dy;
    KeepSectionInFrame(cx, cy, dx, dy);
    if (dx != keptX)
        pos.m_x[b] = dx / mm / m_blockUnitX;
    if (dy != keptY)
        pos.m_y[b] = dy / mm / m_blockUnitY;
}

void CCadOutput::SetFigureView(int section)
{
    double dx = 0, dy = 0;
    if (section == 1 && m_pDanmen) {
        // A block position is model metres from the draw centre; the view
        // takes paper millimetres.
        const arn::CSaftyDanmenCadPos& pos = m_pDanmen->GetCadPos();
        const size_t b = size_t(arn::CSaftyDanmenCadPos::kSection);
        const double mm = 1000.0 / m_pSetting->GetScale();
        dx = m_blockUnitX * pos.m_x[b] * mm;
        dy = m_blockUnitY * pos.m_y[b] * mm;
    }
    double cx = 0, cy = 0;
    GetDrawCenter(cx, cy);
    // The block's place as far as the section and its ruler stay inside
    // the inner frame.
    if (section == 1)
        KeepSectionInFrame(cx, cy, dx, dy);
    const arn::CDPoint paper = m_pSetting->GetPaperSize();
    const double k = ModelFactor();
    m_pCad->SetView(1, paper.x / 2 + dx, paper.y / 2 + dy, cx * k, cy * k);
    m_pCad->SetScale(short(m_pSetting->GetScale()));
    m_pCad->SetUnit(m_pSetting->m_bUnitMeter ? 1000.0 : 1.0);
    m_pCad->SetDxfMetres(m_pSetting->m_bUnitMeter != 0);
}

void CCadOutput::DrawSaftyTitle()
{
    if (!UseLayer(arn::CCadSetting::kLayerTitle))
        return;
    double cx = 0, cy = 0;
    GetDrawCenter(cx, cy);
    const double th = m_pSetting->GetTextHeight(arn::CCadSetting::kLayerTitle);
    const double fs = FontScale(), fp = m_pSetting->GetFontPaper();
    const double hh = m_pSetting->GetScale() / 1000.0 * m_pSetting->GetPaperSize().y / 2 - SheetMargin();
    const double y = cy + hh - 3 * fs * fp;
    const CString title(u"安定解析断面図");
    DrawText(title, cx, y, th, th, 0.0, 0.0, 14);
    DrawText(m_pSetting->GetPaperScaleName(), cx + (CadByteLength(title) / 3.0 + 3) * fs * fp, y, th / 2, th / 2, 0.0,
        0.0, 14);
}

void CCadOutput::DrawSaftyFrame()
{
    SetFigureView(0);
    DrawSaftyTitle();
    DrawWaku();
    DrawTitleFrame();
}

void CCadOutput::DrawSaftySection()
{
    if (!m_pCase)
        return;
    SetFigureView(1);
    // The polygons under the lines they run along.
    DrawTikeiPolyOfCase();
    DrawTisoOfCase();
    DrawTikei();
    DrawSuberimenOfCase();
    DrawSuii();
    DrawKaju();
    DrawKiretu();
    DrawBoring();
    DrawBoringName();
    DrawMemori();
    DrawMemoriText();
}

void CCadOutput::DrawSaftyDanmen()
{
    if (!m_pCad || !m_pSetting || !m_pCl)
        return;
    SetSaftyDanmenPos();
    DrawSaftyFrame();
    if (m_pCase) {
        DrawResultTable();
        if (m_pCase->GetCFID() != -1)
            DrawCFaiGraph(*m_pCase);
        DrawSaftySection();
        return;
    }
    DrawTaisakuFlow();
    if (!m_pDanmen)
        return;
    // Every case of the flow in the one section block, each over the ones
    // before; an entry without a case has nothing to draw.
    for (int i = 0; i < m_pDanmen->GetSize(); ++i) {
        const arn::CCase* c = m_pDanmen->GetAt(i)->m_pCase;
        if (!c)
            continue;
        if (i == 0 && c->GetCFID() != -1)
            DrawCFaiGraph(*c);
        m_pCase = c;
        m_bFlowSections = true;
        DrawSaftySection();
        SetFigureView(0);
        m_bFlowSections = false;
        m_pCase = nullptr;
    }
}
