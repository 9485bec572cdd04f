/*
 * Lays the arrangement tables of anchors and geotextile layers and holds the number formatting
 * that both reports share. PrintArcArrangement lays two tables in turn: the areas, which break on
 * the height left on the page, and the single anchors or layers, which break on the line counter.
 * Numbered slots are filled with SetValue before the PlaceBlock that shows them, so a row's values
 * must be complete before its block is laid. ArrangedCalcAnchors links the places of the second
 * table to the calculation anchors.
 */
#include "report/kinds/PrnArcAnchor.h"

#include "outside/arncalc/anchor/AnchorDriver.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/printlayout/InsAll3.h"
#include "report/CaseMemoLines.h"

#include <algorithm>
#include <cmath>

namespace {

void PrintArcOptionSection(CPrnARN& report, const char16_t* title)
{
    report.m_strTitle = CString(title);
    report.PrintCaseMemo(false);
    casememo::PrintResultLines(report);
}

} // namespace

CString ArcReportRound(double x, int width, int code)
{
    CString out;
    CPrnARN::FormatRoundValueBlank(x, width, code, -9e32, out, true);
    return out;
}

CString ArcReportValue(double x, int width, int code)
{
    CString out;
    CPrnARN::FormatValue(x, width, code, out, true);
    return out;
}

int ArcReportTypedDecimals(double x, int code)
{
    // With 1 decimal from the digit code, a size typed with 2 decimals gets max(1, min(2, 3)) = 2,
    // and one typed with 5 stops at 3. The code's own decimals are the floor.
    return std::max(arn::CUnitFilter::ValidDigit(code), std::min(arn::GetDoubleDigit(x), 3));
}

std::vector<arn::CAnchor*> ArrangedCalcAnchors(arn::CAnchorData& data)
{
    arn::CAnchorArray arranged;
    data.GetAreas().GetFullAreaAnchor(arranged);
    arn::CAnchorArray& calc = data.GetArrayAnchor();
    std::vector<arn::CAnchor*> ordered(size_t(arranged.GetSize()), nullptr);
    for (int i = 0; i < calc.GetSize(); ++i) {
        arn::CAnchor* a = calc.GetAt(i);
        // This writes into the case's own data, even for an anchor that finds no place below.
        // PrintAnchorForce later compares the number with the count of installed anchors.
        a->m_nIndex = i;
        // The match goes by area and position, not by list order. Two calculation anchors that
        // match the same entry share one place, and the later one stays.
        const int k = arranged.SearchAnchorIndexID(a->m_nArea, a->m_x, a->m_y);
        if (k >= 0 && k < int(ordered.size()))
            ordered[size_t(k)] = a;
    }
    return ordered;
}

void PrintArcArrangement(CPrnARN& report, const arn::CAnchorData& data, const CString& form, bool geotext)
{
    const auto round = ArcReportRound;
    report.PlaceBlock(form, CString(u"3"));
    report.PlaceBlock(form, CString(u"4"));
    report.m_dLineCount += 7;
    const arn::CAnchorHaitiAreaArray& areas = data.GetAreas();
    CString text;
    // Many areas go on over pages as the other tables do, under the case
    // line, the table's title and its head, rather than past the page.
    const CPrnARN::TableTitle areaTitle(report, CString(geotext ? u"ジオテキスタイル配置範囲" : u"アンカー配置範囲"));
    CInsAll3* layout = report.Layout();
    // A row is allowed only where the closing block still fits under it. Without a layout the
    // height is 0 and the area table does not break.
    const int rowSpace
        = layout ? layout->GetBlockHeight(form, CString(u"5")) + layout->GetBlockHeight(form, CString(u"6")) : 0;
    for (int i = 0; i < areas.GetSize(); ++i) {
        const arn::CAnchorHaitiArea& a = *areas.GetAt(i);
        if (!a.IsValid())
            continue;
        if (layout && report.IsPageFull(rowSpace)) {
            report.PlaceBlock(form, CString(u"6"));
            report.NewPage(false, 0);
            report.PlaceBlock(form, CString(u"4"));
            report.m_dLineCount += 3;
        }
        // The number is the place in the full list, so a skipped invalid area leaves a gap: with
        // the second of three invalid, the rows read 1 and 3.
        text.Format(u"範囲%2d", i + 1);
        report.SetValue(1, text);
        report.SetValue(2, round(a.m_x1, 8, 33));
        report.SetValue(3, round(a.m_y1, 8, 34));
        report.SetValue(4, round(a.m_x2, 8, 33));
        report.SetValue(5, round(a.m_y2, 8, 34));
        // The absolute value keeps the height positive whichever end is higher: from 12.0 to 9.5
        // it is 2.5.
        report.SetValue(6, round(geotext ? std::fabs(a.m_y2 - a.m_y1) : a.GetTotalLength(), 7, 33));
        report.SetValue(7, CString(a.m_nLineType != 0 ? u"連続線" : u"単線"));
        report.SetValue(8, CString(a.m_nRefEnd == 1 ? u"下端点" : u"上端点"));
        if (a.m_nCount < 0)
            text = CString();
        else
            text.Format(u"%d", a.m_nCount);
        report.SetValue(9, text);
        report.SetValue(10, round(a.m_hanare, 6, 39));
        report.PlaceBlock(form, CString(u"5"));
        report.m_dLineCount += 1;
    }
    report.PlaceBlock(form, CString(u"6"));
    report.PrintGyokan(0);
    report.PlaceBlock(form, CString(u"7"));
    report.m_dLineCount += 2;
    arn::CAnchorArray anchors;
    areas.GetFullAreaAnchor(anchors);
    report.PlaceBlock(form, CString(u"8"));
    report.m_dLineCount += 3;
    const CPrnARN::TableTitle title(report, CString(geotext ? u"ジオテキスタイル配置" : u"アンカー配置"));
    for (int j = 0; j < anchors.GetSize(); ++j) {
        // Only an exact multiple triggers the break, so each row must add exactly 1. A step of 2
        // could go from 38 to 40 and run past it.
        if (int(report.m_dLineCount) % 39 == 0) {
            report.PlaceBlock(form, CString(u"10"));
            report.NewPage(false, 0);
            report.PrintGyokan(0);
            report.PlaceBlock(form, CString(u"8"));
            report.m_dLineCount += 4;
        }
        const arn::CAnchor& a = *anchors.GetAt(j);
        text.Format(u"%d", j + 1);
        report.SetValue(21, text);
        text.Format(u"範囲 %d", a.m_nArea + 1);
        report.SetValue(22, text);
        report.SetValue(23, CString(a.m_nRefEnd == 1 ? u"下端点" : u"上端点"));
        report.SetValue(24, round(a.m_hanare, 6, 39));
        // The unset mark is tested in both signs here, and prints as a dash instead of blanks.
        report.SetValue(25, std::fabs(a.m_tate) == 9e32 ? CString(u"-  ") : round(a.m_tate, 6, 39));
        report.SetValue(26, round(a.m_x, 8, 33));
        report.SetValue(27, round(a.m_y, 8, 34));
        // The reaction length as the total length L counts it: 0 when
        // none is given, so that the row adds up.
        if (!geotext)
            report.SetValue(28, round(a.GetHanryoku(), 6, 39));
        // A layer has no free length: its laid length takes the column.
        report.SetValue(29, round(geotext ? a.m_L : a.m_Lf, 6, 39));
        if (!geotext) {
            report.SetValue(30, round(a.m_La, 6, 39));
            report.SetValue(31, round(a.GetL(), 6, 39));
        }
        report.PlaceBlock(form, CString(u"9"));
        report.m_dLineCount += 1;
    }
    report.PlaceBlock(form, CString(u"10"));
}

CPrnArcAnchor::CPrnArcAnchor() { SetUnit(); }

CPrnArcAnchor::~CPrnArcAnchor() = default;

void CPrnArcAnchor::PrintSection(const char16_t* title) { PrintArcOptionSection(*this, title); }

CPrnArcGeotext::CPrnArcGeotext() { SetUnit(); }

CPrnArcGeotext::~CPrnArcGeotext() = default;

void CPrnArcGeotext::PrintSection(const char16_t* title) { PrintArcOptionSection(*this, title); }
