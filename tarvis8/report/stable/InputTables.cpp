/*
 * Turns the site's and case's input data into the tables of the input report: coordinates, slip
 * faces, loads, borings and strata. Collector functions gather pointers or plain rows, and the
 * Print functions fill numbered slots and place form blocks from them. Two paging modes run
 * through the file: AllInput counts lines in the shared m_dLineCount, while Report uses a counter
 * of its own or the page space left. Slots keep their contents between blocks, so the order of
 * filling and placing matters.
 */
#include "report/stable/InputTables.h"

#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Shape.h"
#include "outside/arninput/SpBoring.h"
#include "outside/arninput/SpOverLoad.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arninput/SpStratum.h"
#include "outside/arninput/SpTopograph.h"
#include "outside/arninput/StratumProp.h"
#include "outside/arninput/UnitFilter.h"
#include "report/PrnARN.h"

#include <algorithm>

namespace inputtables {

namespace {

// A field holding exactly this value counts as not entered; it is compared with == and handed to
// the blank-aware formatters.
constexpr double kInputBlank = -9e32;
constexpr int kInputLineLimit = 35;

const CString kIdvZahyoForm(u"IdvZahyo.gfm");
const CString kIdvSuberiForm(u"IdvSuberi.gfm");
const CString kInpKajyuForm(u"InpKajyu.gfm");
const CString kInpKajyu2Form(u"InpKajyu2.gfm");
const CString kInpBoringForm(u"InpBoring.gfm");
const CString kInpTisouForm(u"InpTisou.gfm");

// The per-row break of a line-counted table: past the limit the end block
// closes the page and the header opens the next one.
void BreakLines(CPrnARN& r, const CString& form, const CString& end, const std::vector<CString>& header, int limit)
{
    // The test runs before a row is placed and looks at the lines already used, so a row still
    // goes on the page when the count equals the limit.
    if (r.m_dLineCount <= limit)
        return;
    r.PlaceBlock(form, end);
    r.NewPage(false, 0);
    for (const CString& b : header)
        r.PlaceBlock(form, b);
    // The repeated header's two lines are added to whatever count NewPage leaves.
    r.m_dLineCount += 2;
}

// The coordinate tables of one shape in c columns side by side, each
// column `per` slots wide; fill sets the slots of point p in column j.
template <class Fill>
void PrintColumns(CPrnARN& r, const CString& form, const arn::CShape& shape, int c, int per, Fill fill)
{
    const int n = shape.GetSize();
    // Rounds up, so the last column may be short: 7 points in 2 columns give 4 rows, with 4 points
    // on the left and 3 on the right.
    const int rows = (n + c - 1) / c;
    // Each column count has its own header, row and end block: 1, 2, 3 for one column, 4, 5, 6 for
    // two, and 7, 8, 9 for three.
    const CString header = BlockText(3 * c - 2), row = BlockText(3 * c - 1), end = BlockText(3 * c);
    CheckLines(r, rows, kInputLineLimit);
    r.SetValue(0, shape.GetName());
    r.PlaceBlock(form, CString(u"0"));
    r.PlaceBlock(form, header);
    r.m_dLineCount += 2;
    for (int i = 0; i < rows; ++i) {
        // Clears what the previous row or table left, so a column without a point prints empty.
        // Slot 0 is left out because a repeated header needs the shape's name in it.
        for (int s = 1; s <= std::max(9, per * c); ++s)
            r.SetValue(s, CString());
        for (int j = 0; j < c; ++j) {
            // Points run down each column before moving right. With 4 rows, row 1 shows points 1
            // and 5, which print as No. 2 and No. 6.
            const int p = j * rows + i;
            if (p < n)
                fill(j * per, p);
        }
        BreakLines(r, form, end, {CString(u"0"), header}, kInputLineLimit);
        r.PlaceBlock(form, row);
        r.m_dLineCount += 1;
    }
    r.PlaceBlock(form, end);
}

CString Mark(bool on) { return on ? CString(u"○") : CString(); }

// Gives case strata and site strata the same row form, so that PrintInpTisou can print either.
StratumRow RowOfProp(const arn::CStratumProp& p)
{
    StratumRow row;
    row.name = p.m_name;
    row.soil = p.m_geology;
    row.gammaT = p.m_gammaT;
    row.gammaSat = p.m_gammaSat;
    row.c = p.m_c;
    row.phi = p.m_phi;
    row.useCoef = p.m_bUseCoef != 0;
    row.coef = p.m_coef;
    row.coefHeight = p.m_coefBaseY;
    return row;
}

} // namespace

// Of the four formatters, those with R in the name round the value and those with B also pass
// kInputBlank as the blank marker. Choose a B form for a field that may not have been entered.
CString FormatRB(double x, int width, int code)
{
    CString s;
    CPrnARN::FormatRoundValueBlank(x, width, code, kInputBlank, s, true);
    return s;
}

CString FormatV(double x, int width, int code)
{
    CString s;
    CPrnARN::FormatValue(x, width, code, s, true);
    return s;
}

CString FormatR(double x, int width, int code)
{
    CString s;
    CPrnARN::FormatRoundValue(x, width, code, s, true);
    return s;
}

CString FormatVB(double x, int width, int code)
{
    CString s;
    CPrnARN::FormatValueBlank(x, width, code, kInputBlank, s, true);
    return s;
}

// Pads on the left with spaces to the given width: 7 in width 4 becomes three spaces and a 7.
CString FormatNo(int n, int width)
{
    CString s;
    s.Format(u"%*d", width, n);
    return s;
}

CString BlockText(int n)
{
    CString s;
    s.Format(u"%d", n);
    return s;
}

// Types 0 to 5 index the texts; a type outside that range yields an empty string and no
// out-of-bounds read.
CString StrengthTypeText(int type)
{
    static const char16_t* const texts[] = {u"逆算", u"逆算C=0", u"地層値", u"地層値C=0", u"指定1", u"指定2"};
    return type >= 0 && type < 6 ? CString(texts[type]) : CString();
}

CString LoadDirectionText(const arn::CSpOverLoad& load)
{
    switch (load.m_nDirection) {
    case arn::CSpOverLoad::kVertical:
        return CString(u"鉛直");
    case arn::CSpOverLoad::kToRight:
        return CString(u"右方向");
    case arn::CSpOverLoad::kToLeft:
        return CString(u"左方向");
    // Only this direction prints a number, with one decimal: 12.5 prints as 12.5, and an angle not
    // entered leaves the cell empty.
    case arn::CSpOverLoad::kGivenAngle: {
        CString s;
        if (load.m_angle != kInputBlank)
            s.Format(u"%.1lf", load.m_angle);
        return s;
    }
    default:
        return CString();
    }
}

void CheckLines(CPrnARN& r, int rows, int limit)
{
    // Nothing happens on a page with no counted lines, so a table longer than the limit still
    // starts there. Otherwise, with a limit of 35 and 20 lines used, 13 rows fit after a gap (20 +
    // 2 + 13 = 35), while 14 rows start a new page.
    if (r.m_dLineCount > 0 && r.m_dLineCount + 2 + rows > limit)
        r.NewPage(false, 0);
    else if (r.m_dLineCount > 0)
        r.PrintGyokan(2);
}

void PrintIdvZahyo(CPrnARN& r, const arn::CShape& shape)
{
    const int n = shape.GetSize();
    if (n == 0)
        return;
    // Longer lists use more columns to save height: 5 points take one column of 5 rows, 6 take two
    // of 3, and 11 take three of 4.
    const int c = n <= 5 ? 1 : (n <= 10 ? 2 : 3);
    PrintColumns(r, kIdvZahyoForm, shape, c, 3, [&](int base, int p) {
        const arn::CDPoint& pt = *shape.GetAt(p);
        r.SetValue(base + 1, FormatNo(p + 1, 4));
        r.SetValue(base + 2, FormatR(pt.x, 8, 33));
        r.SetValue(base + 3, FormatR(pt.y, 8, 34));
    });
}

void PrintIdvSuberi(CPrnARN& r, const arn::CSpSlideFace& face)
{
    const int n = face.GetSize();
    if (n == 0)
        return;
    const int c = n <= 5 ? 1 : 2;
    // A point takes five slots here, so the second column uses slots 6 to 10. That is why
    // PrintColumns clears up to per * c and not just up to 9.
    PrintColumns(r, kIdvSuberiForm, face, c, 5, [&](int base, int p) {
        const arn::CDPoint& pt = *face.GetAt(p);
        r.SetValue(base + 1, FormatNo(p + 1, 4));
        r.SetValue(base + 2, FormatR(pt.x, 8, 33));
        r.SetValue(base + 3, FormatR(pt.y, 8, 34));
        r.SetValue(base + 4, face.GetStyleString(p));
        r.SetValue(base + 5, StrengthTypeText(face.GetStrengthType(p)));
    });
}

// The result keeps one entry per shape, null where the shape is not a load, so callers must test
// each pointer as LoadsOf does. The vector does not own the loads.
std::vector<const arn::CSpOverLoad*> SiteLoads(const arn::CConditionList& cl)
{
    std::vector<const arn::CSpOverLoad*> loads;
    for (int i = 0; i < cl.GetShapeSize(arn::kOverLoad); ++i)
        loads.push_back(dynamic_cast<const arn::CSpOverLoad*>(cl.GetShape(arn::kOverLoad, i)));
    return loads;
}

// As with the loads, a shape of another type leaves a null entry, which PrintInpBoring skips.
std::vector<const arn::CSpBoring*> SiteBorings(const arn::CConditionList& cl)
{
    std::vector<const arn::CSpBoring*> borings;
    for (int i = 0; i < cl.GetShapeSize(arn::kBoring); ++i)
        borings.push_back(dynamic_cast<const arn::CSpBoring*>(cl.GetShape(arn::kBoring, i)));
    return borings;
}

// Keeps the input order. A load active in both states is chosen once for each call, so it appears
// in the normal and in the seismic table.
std::vector<const arn::CSpOverLoad*> LoadsOf(const std::vector<const arn::CSpOverLoad*>& loads, int kind, int seismic)
{
    std::vector<const arn::CSpOverLoad*> chosen;
    for (const arn::CSpOverLoad* load : loads)
        if (load && load->m_nKind == kind && (seismic ? load->m_bSeismic : load->m_bNormal))
            chosen.push_back(load);
    return chosen;
}

void PrintInpKajyu(CPrnARN& r, const std::vector<const arn::CSpOverLoad*>& loads, int kind, int seismic,
    InputPaging paging, int* lines)
{
    const std::vector<const arn::CSpOverLoad*> chosen = LoadsOf(loads, kind, seismic);
    const int n = int(chosen.size());
    if (n == 0)
        return;
    const bool report = paging == InputPaging::Report;
    int own = 0;
    // The caller's counter is used only in Report mode and lets several tables share a page;
    // otherwise a local one starts at 0.
    int& count = report && lines ? *lines : own;
    if (report) {
        if (count > 0 && count + n + 2 > kInputLineLimit) {
            r.NewPage(false, 0);
            count = 0;
        } else if (count > 0) {
            r.PrintGyokan(2);
        }
    } else {
        CheckLines(r, n, kInputLineLimit);
    }
    const CString condition(seismic ? u"地震時" : u"常時");
    // Kind 2 uses a form of its own, with header 2 and row 3. Kind 0 uses blocks 0, 1 and 2 for
    // header, row and end, and kind 1 uses 11, 12 and 13.
    const CString& form = kind == 2 ? kInpKajyu2Form : kInpKajyuForm;
    const CString header(kind == 0 ? u"0" : (kind == 1 ? u"11" : u"2"));
    const auto placeHeader = [&] {
        r.SetValue(4, r.m_strUnit);
        r.SetValue(0, condition);
        r.PlaceBlock(form, header);
    };
    placeHeader();
    count += 2;
    if (!report)
        r.m_dLineCount += 2;
    const int side = seismic ? 1 : 0;
    for (const arn::CSpOverLoad* load : chosen) {
        if (kind == 2) {
            // The entered definition of the force.
            r.SetValue(0, load->GetName());
            r.SetValue(1, load->m_bArbitHead ? CString(u"すべり頭部") : FormatRB(load->m_x1, 8, 33));
            r.SetValue(2, FormatRB(load->m_arbitS[side], 8, 39));
            r.SetValue(3, FormatRB(load->m_arbitT[side], 8, 39));
            r.SetValue(4, CString(u"-   "));
            r.SetValue(5, Mark(load->m_bAddResist));
            r.SetValue(6, Mark(load->m_bAddSlide));
            r.PlaceBlock(form, CString(u"3"));
            r.m_dLineCount += 1;
            continue;
        }
        const auto fillRow = [&] {
            r.SetValue(0, load->GetName());
            r.SetValue(1, FormatRB(load->m_x1, 8, 33));
            r.SetValue(2, FormatRB(load->m_x2, 8, 33));
            r.SetValue(3, FormatRB(load->m_q1, 8, 32));
            r.SetValue(4, FormatRB(load->m_q2, 8, 32));
            r.SetValue(5, Mark(load->m_bAddSlide));
            r.SetValue(6, Mark(load->m_bAddResist));
            r.SetValue(7, LoadDirectionText(*load));
        };
        fillRow();
        // The header writes the condition to slot 0 and the unit to slot 4, over the row's name
        // and second load value. The row is therefore filled again after a break, or it would
        // print the header's texts.
        if (report && count > kInputLineLimit) {
            r.PlaceBlock(form, CString(kind == 0 ? u"2" : u"13"));
            r.NewPage(false, 0);
            // The repeated header names the condition and the unit again.
            placeHeader();
            count = 2;
            fillRow();
        }
        r.PlaceBlock(form, CString(kind == 0 ? u"1" : u"12"));
        count += 1;
        if (!report)
            r.m_dLineCount += 1;
    }
    // The table of kind 2 has no end block to place here.
    if (kind == 2)
        return;
    r.PlaceBlock(form, CString(kind == 0 ? u"2" : u"13"));
    if (kind == 1 && report)
        count += 1;
}

void PrintInpBoring(CPrnARN& r, const std::vector<const arn::CSpBoring*>& borings, InputPaging paging)
{
    const bool all = paging == InputPaging::AllInput;
    int rows = 0;
    for (const arn::CSpBoring* b : borings)
        rows += b ? 1 : 0;
    if (rows == 0)
        return;
    if (all)
        CheckLines(r, rows, kInputLineLimit);
    r.PlaceBlock(kInpBoringForm, CString(u"0"));
    int counter = 0;
    if (all)
        r.m_dLineCount += 2;
    // Runs before each depth row. Neither branch sets a slot, so a row filled beforehand survives
    // the page break.
    const auto check = [&] {
        if (all) {
            BreakLines(r, kInpBoringForm, CString(u"3"), {CString(u"0")}, kInputLineLimit);
        } else if (counter > kInputLineLimit) {
            r.NewPage(false, 0);
            r.PlaceBlock(kInpBoringForm, CString(u"0"));
            counter = 0;
        }
    };
    const auto placed = [&] {
        if (all)
            r.m_dLineCount += 1;
        else
            ++counter;
    };
    for (const arn::CSpBoring* b : borings) {
        if (!b)
            continue;
        r.SetValue(0, b->GetName());
        r.SetValue(1, FormatRB(b->m_x, 8, 33));
        r.SetValue(2, FormatRB(b->m_collar, 8, 34));
        r.SetValue(3, FormatRB(b->m_depth, 8, 34));
        // Emptied for each boring so that one without any depth does not show the last depth and
        // name of the boring before it.
        r.SetValue(4, CString());
        r.SetValue(5, CString());
        std::vector<std::pair<double, CString>> items {
            {b->m_waterDepth, CString(u"水位")}, {b->m_slipDepth, CString(u"すべり面")}};
        for (int i = 0; i < arn::CSpBoring::kStrata; ++i) {
            CString name;
            name.Format(u"地層%d", i + 1);
            items.emplace_back(b->m_strata[size_t(i)], name);
        }
        // The first depth entered uses block 1 and the following ones block 2. With a water level,
        // no slip depth and one stratum, the water level goes in block 1 and the stratum in block
        // 2.
        bool first = true;
        for (const auto& [depth, name] : items) {
            if (depth == kInputBlank)
                continue;
            r.SetValue(4, FormatRB(depth, 8, 34));
            r.SetValue(5, name);
            check();
            r.PlaceBlock(kInpBoringForm, CString(first ? u"1" : u"2"));
            placed();
            first = false;
        }
        // A boring with no depth at all still gets one row with its name, position, collar and
        // depth.
        if (first) {
            if (!all)
                check();
            r.PlaceBlock(kInpBoringForm, CString(u"1"));
            placed();
        }
    }
    r.PlaceBlock(kInpBoringForm, CString(u"3"));
}

std::vector<StratumRow> CaseStrata(const arn::CCase& c, const arn::CConditionList& cl)
{
    std::vector<StratumRow> rows;
    const auto* terrain = dynamic_cast<const arn::CSpTopograph*>(c.GetActiveShape(arn::kTerrain, cl));
    // Without an active terrain or its polygons the result is empty, and PrintInpTisou then prints
    // nothing.
    const COwnArray<arn::CSpStratum>* polys = terrain ? terrain->GetPolyArray() : nullptr;
    if (!polys)
        return rows;
    for (int i = 0; i < polys->GetSize(); ++i) {
        const arn::CSpStratum* s = polys->GetAt(i);
        // Each polygon gets a row even when it is null, so the row index stays the polygon index
        // that the table numbers from. The reference holds only until the next emplace_back, which
        // may move the rows.
        StratumRow& row = rows.emplace_back();
        if (!s) {
            row.missing = true;
            continue;
        }
        const arn::CStratumProp* prop = cl.GetStratumProp(s->GetPropIndex());
        // A stratum whose property is not found keeps only its name; the other fields stay at
        // their defaults.
        if (prop)
            row = RowOfProp(*prop);
        else
            row.name = s->GetPropString(0, cl);
    }
    return rows;
}

std::vector<StratumRow> SiteStrata(const arn::CConditionList& cl)
{
    std::vector<StratumRow> rows;
    // Null properties are dropped here and not marked as missing, so the numbers of the printed
    // rows close up.
    for (int i = 0; i < cl.GetStratumPropSize(); ++i)
        if (const arn::CStratumProp* p = cl.GetStratumProp(i))
            rows.push_back(RowOfProp(*p));
    return rows;
}

void PrintInpTisou(CPrnARN& r, const std::vector<StratumRow>& rows, InputPaging paging)
{
    if (rows.empty())
        return;
    const bool all = paging == InputPaging::AllInput;
    // One line below the usual limit, giving 34 for both the start test and the row breaks.
    const int limit = kInputLineLimit - 1;
    // AllInput judges the start by counted lines, Report by the space the whole table needs: 5
    // rows ask for 360 * 5 + 2160 = 3960. Missing rows count in both.
    if (all)
        CheckLines(r, int(rows.size()), limit);
    else if (r.IsPageFull(360 * int(rows.size()) + 2160))
        r.NewPage(false, 0);
    r.SetValue(8, r.m_strUnit);
    r.PlaceBlock(kInpTisouForm, CString(u"0"));
    if (all)
        r.m_dLineCount += 2;
    // The number comes from the index in rows, not from a count of printed rows. If the second of
    // three strata is missing, the table shows 1 and 3.
    const auto fillNames = [&](size_t i) {
        const StratumRow& row = rows[i];
        r.SetValue(0, FormatNo(int(i) + 1, 5));
        r.SetValue(1, row.name);
        r.SetValue(2, row.soil);
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        const StratumRow& row = rows[i];
        if (row.missing)
            continue;
        fillNames(i);
        r.SetValue(3, FormatVB(row.gammaT, 7, 16));
        r.SetValue(4, FormatVB(row.gammaSat, 7, 15));
        r.SetValue(5, FormatRB(row.c, 7, 3));
        r.SetValue(6, FormatRB(row.phi, 7, 10));
        r.SetValue(7, FormatRB(CPrnARN::TanDeg(row.phi), 8, 11));
        // The row's slots are already filled at this point; a break places only the end and header
        // blocks and sets none of them, so the row prints unchanged on the next page.
        if (all) {
            BreakLines(r, kInpTisouForm, CString(u"2"), {CString(u"0")}, limit);
        } else if (r.IsPageFull(900)) {
            r.PlaceBlock(kInpTisouForm, CString(u"2"));
            r.NewPage(false, 0);
            r.PlaceBlock(kInpTisouForm, CString(u"0"));
        }
        r.PlaceBlock(kInpTisouForm, CString(u"1"));
        if (all)
            r.m_dLineCount += 1;
    }
    r.PlaceBlock(kInpTisouForm, CString(u"2"));
    r.SetValue(9, FormatVB(arn::CCase::GetGanmaW(), 9, arn::CUnitFilter::GetGammaWdigitType()));
    r.PlaceBlock(kInpTisouForm, CString(u"7"));
    if (all)
        r.m_dLineCount += 1;
    // The second table appears only if at least one stratum that is not missing uses coefficients;
    // otherwise the output ends with block 7.
    if (std::none_of(rows.begin(), rows.end(), [](const StratumRow& row) { return !row.missing && row.useCoef; }))
        return;
    if (r.IsPageFull(2500))
        r.NewPage(false, 0);
    else
        r.PrintGyokan(2);
    r.PlaceBlock(kInpTisouForm, CString(u"9"));
    for (size_t i = 0; i < rows.size(); ++i) {
        const StratumRow& row = rows[i];
        if (row.missing || !row.useCoef)
            continue;
        if (r.IsPageFull(900)) {
            r.PlaceBlock(kInpTisouForm, CString(u"11"));
            r.NewPage(false, 0);
            r.PlaceBlock(kInpTisouForm, CString(u"9"));
        }
        // The same numbering as in the first table lets a reader match the two: the third stratum
        // stays No. 3 even if it is the only one listed here.
        fillNames(i);
        r.SetValue(3, FormatVB(row.coef, 7, 39));
        r.SetValue(4, FormatRB(row.coefHeight, 7, 38));
        r.PlaceBlock(kInpTisouForm, CString(u"10"));
    }
    // A page break closes the table with block 11 alone; block 12 follows just once, after the
    // last row.
    r.PlaceBlock(kInpTisouForm, CString(u"11"));
    r.PlaceBlock(kInpTisouForm, CString(u"12"));
}

} // namespace inputtables
