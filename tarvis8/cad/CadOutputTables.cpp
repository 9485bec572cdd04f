// The tables of the safety cross-section sheet on CCadOutput: the result
// table of a single case (computed anew), the countermeasure flow figure of
// the site's flow and the analysis-conditions table of its first case, in
// one-value or normal-and-seismic shape, on the tables' layer.
#include "cad/CadOutput.h"

#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/SaftyDanmen.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/CadSetting.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/UnitFilter.h"

namespace {

CString TableValue(double v, int code)
{
    return arn::CUnitFilter::ValidValStr(arn::CUnitFilter::RoundUnit(v, code), code);
}

// Force units follow the unit system, as the soil table's do.
CString TableForceUnit() { return CString(arn::CUnitFilter::IsEnableSIUnit() ? u"kN/m" : u"tf/m"); }

const CString& TableDash()
{
    static const CString dash(u"－");
    return dash;
}

} // namespace

// Turns a block's place, counted in block units from the draw centre, into model coordinates. With
// the centre at (100, 50), units of 12 and 8 and a place of (-3.5, 4.0), the corner is (58, 82).
// SetSaftyDanmenPos must have set the units before.
std::pair<double, double> CCadOutput::BlockCorner(int block) const
{
    double cx = 0, cy = 0;
    GetDrawCenter(cx, cy);
    if (!m_pDanmen)
        return {cx, cy};
    const arn::CSaftyDanmenCadPos& pos = m_pDanmen->GetCadPos();
    return {cx + m_blockUnitX * pos.m_x[size_t(block)], cy + m_blockUnitY * pos.m_y[size_t(block)]};
}

bool CCadOutput::ShowsNormalForce() const { return m_pCase && !m_pCase->IsCalcBishopJanbu(); }

void CCadOutput::DrawResultTable()
{
    if (!m_pCase || !m_pCl || !UseLayer(arn::CCadSetting::kLayerTable))
        return;
    const auto [x, y] = BlockCorner(arn::CSaftyDanmenCadPos::kTable);
    CString heading;
    heading.Format(u"計算結果  － %s －", arn::CCalcDriver::CalcNameFromCase(*m_pCase));
    const double h = m_pSetting->GetCalcTextHeight(500.0);
    DrawText(heading, x, y, h, h, 0.0, 0.0, 0);
    DrawResultTableBody(x, y);
}

// Recalculates the case and writes its rows to m_tableRows from the top. Rows past the returned
// count keep their earlier texts, so a caller must draw by that count; without a case or condition
// list it is 0.
int CCadOutput::FillResultRows()
{
    if (!m_pCase || !m_pCl)
        return 0;
    // The calculation works on a copy: the sheet never changes the case.
    arn::CCase work(*m_pCase);
    arn::CCalcDriver driver;
    // The driver gets the address of the copy, so work is declared before it and outlives it.
    // Water levels and slices go into the list next, because the calculation at the end runs on
    // the filled list.
    driver.SetDataPtr(&work, m_pCl);
    driver.CreateCalc(work);
    arn::CSliceList list;
    list.SetTansui(&work.m_tansuiLevels);
    list.SetSliceArray(*m_pCl, work);
    double fsN = arn::kBlank, fsE = arn::kBlank, prN = arn::kBlank, prE = arn::kBlank;
    driver.KeisanFsPrOnList(fsN, fsE, prN, prE, work.m_PFs[0], work.m_PFs[1], list);

    // 0 is normal only, 1 both states, 2 seismic only; DrawResultTableBody picks the table's shape
    // by the same value.
    const int mode = m_pCase->GetQuake();
    const CString force = TableForceUnit();
    struct Row
    {
        const char16_t* kind;
        const char16_t* symbol;
        CString unit;
        double normal, seismic;
        int code;
        bool shared; // one value for both states
    };
    // The order is tied to DrawDualValueTable, which merges the value cells at indices 4 to 6.
    // With both states Kh, Fs, p.Fs and Pr take 0 to 3, so L, A and U land on 4 to 6; N comes
    // later and can drop out without moving them. Codes 21 and 24 also identify the Kh and N rows
    // in the loop.
    const Row rows[] = {
        {u"地盤水平震度係数", u"Kh", TableDash(), arn::kBlank, m_pCase->m_Kh, 21, false},
        {u"安全率", u"Fs", TableDash(), fsN, fsE, 13, false},
        {u"計画安全率", u"p.Fs", TableDash(), m_pCase->m_PFs[0], m_pCase->m_PFs[1], 13, false},
        {u"抑止力", u"Pr", force, prN, prE, 25, false},
        {u"すべり面長", u"L", CString(u"m"), list.GetTotalL(), list.GetTotalL(), 22, true},
        {u"面積", u"A", CString(u"m2"), list.GetTotalA(), list.GetTotalA(), 1, true},
        {u"間隙水圧", u"U", force, list.GetTotalU(), list.GetTotalU(), 31, true},
        {u"法線力", u"N", force, list.GetTotalN(), list.GetTotalNNe(), 24, false},
        {u"地すべり抵抗力", u"S", force, list.GetTotalS(), list.GetTotalSe(), 28, false},
        {u"地すべり力", u"T", force, list.GetTotalT(), list.GetTotalTTe(), 29, false},
    };
    int n = 0;
    for (const Row& r : rows) {
        if (mode == 0 && r.code == 21)
            continue;
        if (r.code == 24 && !ShowsNormalForce())
            continue;
        CCadTableRow& t = m_tableRows[size_t(n++)];
        t.kind = CString(r.kind);
        t.symbol = CString(r.symbol);
        t.unit = r.unit;
        if (mode == 1) {
            // Kh has no normal value, so its first cell is a dash. A shared row leaves the second
            // text empty, since its one value is drawn across both columns.
            t.value = r.code == 21 ? TableDash() : TableValue(r.normal, r.code);
            t.second = r.shared ? CString() : TableValue(r.seismic, r.code);
        } else {
            // Shared rows hold the same total in both fields, so either choice suits them; second
            // is emptied to drop a text left by an earlier fill.
            t.value = TableValue(mode == 2 ? r.seismic : r.normal, r.code);
            t.second.Empty();
        }
    }
    return n;
}

void CCadOutput::DrawResultTableBody(double x, double y)
{
    const int n = FillResultRows();
    if (m_pCase && m_pCase->GetQuake() == 1)
        DrawDualValueTable(n, x, y);
    else
        DrawSingleValueTable(n, x, y);
}

// Every text of a row keeps 0.2 font scales from its column's lines: the
// room given is its column's width less that on each side (a value, set
// 0.5 font scales in from the right, less that).
void CCadOutput::DrawTableCell(const CString& text, double x, double y, double room, short align) const
{
    const double th = m_pSetting->GetTextHeight(arn::CCadSetting::kLayerTable);
    DrawText(text, x, y, FittedWidth(text, th, room), th, 0.0, 0.0, align);
}

// (x, y) is where the block's heading is drawn, so the grid starts one row height below it. With a
// font scale of 1 and 3 rows the grid is 4 × 0.7 = 2.8 high, the extra row being the column
// headings.
void CCadOutput::DrawSingleValueTable(int n, double x, double y)
{
    const double fs = FontScale();
    const double th = m_pSetting->GetTextHeight(arn::CCadSetting::kLayerTable);
    const double r = 0.7 * fs;
    const double y1 = y - r;
    const double hgt = (n + 1) * r;
    const double edges[4] = {7 * fs, 9 * fs, 11 * fs, 14 * fs};
    DrawLine({{x, y1}, {x + 14 * fs, y1}});
    DrawLine({{x, y1}, {x, y1 - hgt}});
    for (double e : edges)
        DrawLine({{x + e, y1}, {x + e, y1 - hgt}});
    DrawLine({{x, y1 - hgt}, {x + 14 * fs, y1 - hgt}});
    const double middles[4] = {3.5 * fs, 8 * fs, 10 * fs, 12.5 * fs};
    const char16_t* heads[4] = {u"種別", u"記号", u"単位", u"数値"};
    for (int c = 0; c < 4; ++c)
        DrawText(CString(heads[c]), x + middles[c], y1 - 0.15 * fs, th, th, 0.0, 0.0, 6);
    for (int k = 0; k < n && k < int(m_tableRows.size()); ++k) {
        const CCadTableRow& row = m_tableRows[size_t(k)];
        // The line over row k; the one under the last row is the bottom border drawn above. With
        // fs 1 and y1 10, row 0 has its line at 9.3 and its text at 9.15.
        DrawLine({{x, y1 - (k + 1) * r}, {x + 14 * fs, y1 - (k + 1) * r}});
        const double yk = y1 - 0.15 * fs - (k + 1) * r;
        DrawTableCell(row.kind, x + 0.2 * fs, yk, 6.6 * fs, 0);
        DrawTableCell(row.symbol, x + 8 * fs, yk, 1.6 * fs, 6);
        DrawTableCell(row.unit, x + 10 * fs, yk, 1.6 * fs, 6);
        DrawTableCell(row.value, x + 14 * fs - 0.5 * fs, yk, 2.3 * fs, 2);
    }
}

// Has two heading rows and splits the value column into normal (11 to 14 font scales) and seismic
// (14 to 17). It serves both the result table, with merged rows, and the three-row conditions
// table, without; n of 5 or more tells them apart.
void CCadOutput::DrawDualValueTable(int n, double x, double y)
{
    const double fs = FontScale();
    const double th = m_pSetting->GetTextHeight(arn::CCadSetting::kLayerTable);
    const double r = 0.7 * fs;
    const double y1 = y - r;
    const double hgt = (n + 2) * r;
    const double w = 17 * fs;
    DrawLine({{x, y1}, {x + w, y1}});
    DrawLine({{x, y1}, {x, y1 - hgt}});
    for (double e : {7 * fs, 9 * fs, 11 * fs})
        DrawLine({{x + e, y1}, {x + e, y1 - hgt}});
    // Runs under the value heading only, since the first three headings stand across both heading
    // rows.
    DrawLine({{x + 11 * fs, y1 - r}, {x + w, y1 - r}});
    // Rows 4 to 6 hold one value for both states: their cells are merged.
    if (n < 5)
        DrawLine({{x + 14 * fs, y1 - r}, {x + 14 * fs, y1 - hgt}});
    else {
        // Row k starts (k + 2) r below the top, so row 4 starts at 6 r and row 6 ends at 9 r; the
        // divider between the states is left out in between.
        DrawLine({{x + 14 * fs, y1 - r}, {x + 14 * fs, y1 - 6 * r}});
        DrawLine({{x + 14 * fs, y1 - 9 * r}, {x + 14 * fs, y1 - hgt}});
    }
    DrawLine({{x + w, y1}, {x + w, y1 - hgt}});
    DrawLine({{x, y1 - hgt}, {x + w, y1 - hgt}});
    DrawText(CString(u"種別"), x + 3.5 * fs, y1 - 0.5 * fs, th, th, 0.0, 0.0, 6);
    DrawText(CString(u"記号"), x + 8 * fs, y1 - 0.5 * fs, th, th, 0.0, 0.0, 6);
    DrawText(CString(u"単位"), x + 10 * fs, y1 - 0.5 * fs, th, th, 0.0, 0.0, 6);
    DrawText(CString(u"数値"), x + 14 * fs, y1 - 0.25 * r, th, th, 0.0, 0.0, 6);
    DrawText(CString(u"常時"), x + 12.5 * fs, y1 - 1.25 * r, th, th, 0.0, 0.0, 6);
    DrawText(CString(u"地震時"), x + 15.5 * fs, y1 - 1.25 * r, th, th, 0.0, 0.0, 6);
    for (int k = 0; k < n && k < int(m_tableRows.size()); ++k) {
        const CCadTableRow& row = m_tableRows[size_t(k)];
        DrawLine({{x, y1 - (k + 2) * r}, {x + w, y1 - (k + 2) * r}});
        const double yk = y1 - 2.25 * r - k * r;
        DrawTableCell(row.kind, x + 0.2 * fs, yk, 6.6 * fs, 0);
        DrawTableCell(row.symbol, x + 8 * fs, yk, 1.6 * fs, 6);
        DrawTableCell(row.unit, x + 10 * fs, yk, 1.6 * fs, 6);
        // The merged value ends at 15 and may reach back 3.8 to 11.2, which keeps 0.2 from the
        // column line at 11.
        if (n >= 5 && k >= 4 && k <= 6)
            DrawTableCell(row.value, x + 15 * fs, yk, 3.8 * fs, 2);
        else {
            DrawTableCell(row.value, x + 13.5 * fs, yk, 2.3 * fs, 2);
            DrawTableCell(row.second, x + 16.5 * fs, yk, 2.3 * fs, 2);
        }
    }
}

// The heading is drawn even for an empty flow. The first entry decides about the rest: without a
// case there, neither the figure nor the conditions table follows.
void CCadOutput::DrawTaisakuFlow()
{
    if (!m_pDanmen || !UseLayer(arn::CCadSetting::kLayerTable))
        return;
    const auto [x, y] = BlockCorner(arn::CSaftyDanmenCadPos::kFlow);
    const double h = m_pSetting->GetCalcTextHeight(500.0);
    DrawText(CString(u"対策工フロー図"), x, y, h, h, 0.0, 0.0, 0);
    if (m_pDanmen->GetSize() == 0 || !m_pDanmen->GetAt(0)->m_pCase)
        return;
    DrawTaisakuFlowBody(x, y);
    DrawKaisekiJouken(*m_pDanmen->GetAt(0)->m_pCase);
}

// Works downwards, with t as the height of the current entry. An entry without a case draws
// nothing but still takes its 5 b. With a font scale of 1, two entries and no remark the frame is
// 6 + 0.5 + 1.2 = 7.7 high; a remark adds 3.
void CCadOutput::DrawTaisakuFlowBody(double x, double y)
{
    const double fs = FontScale();
    const double th = m_pSetting->GetTextHeight(arn::CCadSetting::kLayerTable);
    const double a = 0.5 * fs, b = 0.6 * fs;
    const int n = m_pDanmen->GetSize();
    const bool remark = m_pDanmen->m_bBikou != 0;
    const double y1 = y - b;
    // Each line takes 5 b, and the frame grows as much, so that no entry's
    // second line falls out of it.
    const double hgt = 5 * b * n + a + 2 * b + (remark ? 5 * b : 0);
    const double w = 17 * fs;
    DrawLine({{x, y1}, {x, y1 - hgt}, {x + w, y1 - hgt}, {x + w, y1}, {x, y1}});
    auto text
        = [&](const CString& t, double tx, double ty, short align) { DrawText(t, tx, ty, th, th, 0.0, 0.0, align); };
    double t = y1 - a;
    bool legend = false;
    for (int i = 0; i < n; ++i) {
        const arn::CSaftyDanmenFlow& e = *m_pDanmen->GetAt(i);
        if (const arn::CCase* c = e.m_pCase) {
            const int q = c->GetQuake();
            legend = legend || q == 1;
            text(c->GetCaseName(), x + 4 * fs, t, 6);
            if (i > 0) {
                // The arrow fills t + b to t + 3 b, between the previous entry's second line at t
                // + 4 b and this entry's first at t.
                DrawFlowArrow(x + 4 * fs, t + b, b);
                text(e.m_strComment, x + 7 * fs, t + 2.5 * b, 0);
            }
            text(CString(u" Fs=") + TableValue(q == 2 ? c->m_Fs[1] : c->m_Fs[0], 13), x + 9 * fs, t, 0);
            if (q == 1)
                text(CString(u"(Fs=") + TableValue(c->m_Fs[1], 13) + CString(u")"), x + 9 * fs, t - b, 0);
            const CString unit = TableForceUnit();
            // A seismic-only case shows its seismic Pr or none.
            if (q == 2) {
                // Whether Pr is shown depends on the planned safety factor m_PFs of the same
                // state, not on m_Pr.
                if (arn::isvalids(c->m_PFs[1]))
                    text(CString(u" Pr=") + TableValue(c->m_Pr[1], 25) + unit, x + 13 * fs, t, 0);
            } else if (arn::isvalids(c->m_PFs[0])) {
                text(CString(u" Pr=") + TableValue(c->m_Pr[0], 25) + unit, x + 13 * fs, t, 0);
                if (q == 1 && arn::isvalids(c->m_PFs[1]))
                    text(CString(u"(Pr=") + TableValue(c->m_Pr[1], 25) + unit + CString(u")"), x + 13 * fs, t - b, 0);
            }
        }
        t -= 5 * b;
    }
    if (remark) {
        // The loop has already moved t to the next free place, so the remark is laid out like one
        // more entry, with arrow and comment.
        const std::array<CString, 4>& r = m_pDanmen->m_strBikou;
        text(r[0], x + 4 * fs, t, 6);
        DrawFlowArrow(x + 4 * fs, t + b, b);
        text(r[1], x + 7 * fs, t + 2.5 * b, 0);
        text(r[2], x + 9 * fs, t, 0);
        text(r[3], x + 9 * fs, t - b, 0);
    }
    if (legend)
        text(CString(u"()内の数値は地震時"), x + w, y1 - hgt, 2);
}

void CCadOutput::DrawFlowArrow(double x, double y, double e)
{
    DrawLine({{x, y}, {x - e, y + e / 2}, {x - e / 2, y + e / 2}, {x - e / 2, y + 2 * e}, {x + e / 2, y + 2 * e},
        {x + e / 2, y + e / 2}, {x + e, y + e / 2}, {x, y}});
}

// Uses the same block as the result table; DrawSaftyDanmen draws either a single case or a flow,
// so the two do not meet there. The figures are the ones stored in the case, nothing is
// calculated.
void CCadOutput::DrawKaisekiJouken(const arn::CCase& c)
{
    const auto [x, y] = BlockCorner(arn::CSaftyDanmenCadPos::kTable);
    CString heading;
    heading.Format(u"解析条件  － %s －", arn::CCalcDriver::CalcNameFromCase(c));
    const double h = m_pSetting->GetCalcTextHeight(500.0);
    DrawText(heading, x, y, h, h, 0.0, 0.0, 0);
    const int mode = c.GetQuake();
    int n = 0;
    auto row = [&](const char16_t* kind, const char16_t* symbol, const CString& value, const CString& second) {
        CCadTableRow& t = m_tableRows[size_t(n++)];
        t.kind = CString(kind);
        t.symbol = CString(symbol);
        t.unit = TableDash();
        t.value = value;
        t.second = second;
    };
    if (mode == 1) {
        row(u"地盤水平震度係数", u"Kh", TableDash(), TableValue(c.m_Kh, 21));
        row(u"初期安全率", u"Fs", TableValue(c.m_Fs[0], 13), TableValue(c.m_Fs[1], 13));
        row(u"計画安全率", u"p.Fs", TableValue(c.m_PFs[0], 13), TableValue(c.m_PFs[1], 13));
        DrawDualValueTable(n, x, y);
        return;
    }
    // Index 0 of m_Fs and m_PFs is the normal state, 1 the seismic. A normal-only case gets two
    // rows, a seismic-only one three, with Kh.
    const size_t s = mode == 2 ? 1 : 0;
    if (mode == 2)
        row(u"地盤水平震度係数", u"Kh", TableValue(c.m_Kh, 21), CString());
    row(u"初期安全率", u"Fs", TableValue(c.m_Fs[s], 13), CString());
    row(u"計画安全率", u"p.Fs", TableValue(c.m_PFs[s], 13), CString());
    DrawSingleValueTable(n, x, y);
}
