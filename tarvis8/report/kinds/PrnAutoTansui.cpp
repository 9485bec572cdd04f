/*
 * Produces two ponding reports from one set of table helpers: CPrnAutoTansui reads the ponding
 * data of the countermeasure object, CPrnAutoTansuiEnko that of an arc object. Values are written
 * to numbered slots of the report and appear when a form block is placed; the tables reuse slots,
 * so each block has to be placed before the next values are set. Both Print methods go through
 * title, case memo, conditions, results and the captioned section in that order. In CPrnAutoTansui
 * the data pointer and the seismic flag are set by Print, and its other methods rely on them.
 */
#include "report/kinds/PrnAutoTansui.h"

#include "app/ARNwinApp.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Shape.h"
#include "outside/arninput/StratumProp.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/arnplan/TansuiArc.h"
#include "outside/arnplan/TansuiData.h"
#include "report/kinds/PrnRowPager.h"

#include <QString>

#include <algorithm>

namespace {

const char16_t* const kTansuiForm = u"AutoTansui.gfm";
const char16_t* const kTansuiTisoForm = u"AutoTansuiTiso.gfm";
const char16_t* const kTansuiNewWaterForm = u"AutoTansuiNewWater.gfm";
// Marks a value that is not given. It has to stay below -1e32, the limit TansuiRateText uses to
// recognise a missing rate.
constexpr double kTansuiBlank = -9e32;

CString TansuiPlain(double v, int width, int code) { return prnkinds::PlainBlank(v, width, code); }

CString TansuiRound(double v, int width, int code) { return prnkinds::RoundBlank(v, width, code); }

// VB with a fixed count of decimals.
CString TansuiFixed(double v, int width, int decimals)
{
    CString out;
    CPrnARN::FormatValueBlank(v, width, decimals, kTansuiBlank, out, false);
    return out;
}

CString TansuiIndex(int n, const char16_t* format)
{
    CString out;
    out.Format(format, n);
    return out;
}

CString TansuiTitle(bool standardWater)
{
    return CString(u"湛水計算") + CString(standardWater ? u"(基準水面法)" : u"(フィルダム法)");
}

// The stratum form and the water-level form of the condition tables.
void TansuiForms(const arn::CTansuiData& data, CString& strata, CString& water)
{
    // The water-level table shares the strata's form unless m_nZanLine is 1, which has a form of
    // its own. With strata set and m_nZanLine 0, both tables come from kTansuiTisoForm; with
    // m_nZanLine 1 only the strata do.
    strata = CString(data.GetTansuiBase().m_nStrata ? kTansuiTisoForm : kTansuiForm);
    water = data.m_nZanLine == 1 ? CString(kTansuiNewWaterForm) : strata;
}

// The five rows of the water-level table, from the highest level down.
// The head of the water-level table: the method of the data and the force
// unit, then block 2 of the form.
void LayTansuiWaterHead(CPrnARN& report, const arn::CTansuiData& data, const CString& form, const CString& unit)
{
    const bool standard = data.IsKijunSuimen();
    // Both slots are written on every call, one of them empty, so the method named by an earlier
    // call cannot remain beside the current one.
    report.SetValue(22, CString(standard ? u"基準水面法" : u""));
    report.SetValue(23, CString(standard ? u"" : u"フィルダム法"));
    // Slot 15 holds the unit just for this head. The result rows reuse it for a value, and the
    // result heads take the unit from slot 17.
    report.SetValue(15, unit);
    report.PlaceBlock(form, CString(u"2"));
}

void LayTansuiWaterRows(CPrnARN& report, const arn::CTansuiData& data, const CString& form)
{
    static const char16_t* const names[] = {u"最高水位", u"A水位", u"B水位", u"C水位", u"最低水位"};
    const CString dash(u"   －");
    for (int r = 0; r < arn::CTansuiData::kRows; ++r) {
        const arn::CTansuiData::Row& row = data.m_rows[size_t(r)];
        report.SetValue(6, CString(names[r]));
        report.SetValue(7, TansuiPlain(row.WL, 8, 34));
        report.SetValue(8, CString(row.upSel ? u"選択" : u""));
        report.SetValue(9, r == 0 ? dash : TansuiPlain(row.upP, 8, 34));
        // The top row has no rising value and no clearing mark, the bottom row no falling value
        // and no rest, so those cells take a dash. The selection marks in slots 8 and 10 are
        // filled for every row.
        report.SetValue(10, CString(row.downSel ? u"選択" : u""));
        report.SetValue(11, r == 4 ? dash : TansuiPlain(row.downP, 8, 34));
        report.SetValue(12, r == 4 ? dash : TansuiFixed(row.downRest, 8, 3));
        report.SetValue(13, r == 0 ? dash : CString(row.restClear ? u"選択" : u""));
        report.PlaceBlock(form, CString(u"3"));
    }
    report.PlaceBlock(form, CString(u"4"));
}

// The falling rate of every soil condition; the number of conditions.
int LayTansuiStrata(CPrnARN& report, const CString& form)
{
    report.PrintGyokan(2);
    report.PlaceBlock(form, CString(u"5"));
    const arn::CConditionList* cl = GetConditionList();
    // Without a condition list the table is still laid, head and tail with no rows between, and 0
    // is returned.
    const int n = cl ? cl->GetStratumPropSize() : 0;
    for (int i = 0; i < n; ++i) {
        const arn::CStratumProp* soil = cl->GetStratumProp(i);
        // A missing stratum keeps its row with an empty name and a blank rate, so the returned
        // count equals the rows laid.
        report.SetValue(98, soil ? soil->m_name : CString());
        report.SetValue(99, TansuiFixed(soil ? soil->m_downRate : kTansuiBlank, 8, 3));
        report.PlaceBlock(form, CString(u"6"));
    }
    report.PlaceBlock(form, CString(u"7"));
    return n;
}

// A residual-line rate (a fraction) in per cent; a rate above 1 or not
// given prints a dash.
CString TansuiRateText(double rate)
{
    if (rate < -1e32 || rate > 1.0)
        return CString(u"   -  ");
    // A fraction of 0.25 is passed on as 25. Exactly 1.0 gets past the test above and gives 100.
    return TansuiRound(rate * 100, 6, 40) + CString(u" %");
}

// The rates of the residual water lines (block "12").
void LayTansuiRates(CPrnARN& report, const arn::CTansuiData& data, const CString& form)
{
    report.SetValue(105, TansuiRateText(data.m_rateByZanline_MaxB));
    report.SetValue(106, TansuiRateText(data.m_rateByZanline_MaxMin));
    report.PlaceBlock(form, CString(u"12"));
}

const arn::CTansuiArray& TansuiPhase(arn::CTansuiData& data, int direction)
{
    return direction == 0 ? data.GetArrayUp() : data.GetArrayDown();
}

// One result table of a phase: head, rows and tail of the normal (5-7) or
// seismic (8-10) blocks, breaking when the line counter passes 40.
void LayTansuiResults(CPrnARN& report, const arn::CTansuiArray& rows, int direction, bool quake)
{
    const int n = rows.GetSize();
    // An empty phase leaves nothing on the page, not even a head.
    if (n == 0)
        return;
    // The falling table moves to a new page once the counter is past 25 instead of starting low on
    // the page. The rising table has no such test.
    if (direction == 1 && report.m_dLineCount > 25)
        report.NewPage(false, 0);
    const CString form(kTansuiForm);
    // The three blocks follow one another, so the seismic first block 8 gives head 8, row 9 and
    // tail 10.
    const int first = quake ? 8 : 5;
    const CString head = TansuiIndex(first, u"%d"), row = TansuiIndex(first + 1, u"%d"),
                  tail = TansuiIndex(first + 2, u"%d");
    // A head counts as five lines and a row as one. If the counter stands at 0 before the head, 36
    // rows bring it to 41, and the 37th row opens a new page.
    auto layHead = [&] {
        report.SetValue(17, report.m_strUnit);
        report.PlaceBlock(form, head);
        report.m_dLineCount += 5;
    };
    // Set once, because no row writes slot 21 and a head repeated after a page break still shows
    // the phase.
    report.SetValue(21, CString(direction == 0 ? u"上昇時" : u"下降時"));
    layHead();
    for (int k = 0; k < n; ++k) {
        CString number;
        CPrnARN::FormatValue(k + 1, 4, 0, number, false);
        report.SetValue(18, number);
        const arn::CTansui* step = rows.GetAt(k);
        // A missing step is left out without renumbering, since the number comes from k: the row
        // after it keeps its own place in the sequence.
        if (!step)
            continue;
        report.SetValue(14, TansuiPlain(step->m_WL, 8, 34));
        report.SetValue(15, TansuiPlain(step->m_RD[0], 8, 13));
        report.SetValue(16, TansuiPlain(step->m_Pr[0], 9, 25));
        report.SetValue(19, TansuiPlain(step->m_RD[1], 8, 13));
        report.SetValue(20, TansuiPlain(step->m_Pr[1], 9, 25));
        // The break comes after the row's slots are filled. That works because layHead writes only
        // slot 17, which the row does not use. The tail closes the table before the page changes.
        if (report.m_dLineCount > 40) {
            report.PlaceBlock(form, tail);
            report.NewPage(false, 0);
            layHead();
        }
        report.PlaceBlock(form, row);
        report.m_dLineCount += 1;
    }
    report.PlaceBlock(form, tail);
}

// Results heading, both tables and the graph block.
void LayTansuiKekka(CPrnARN& report, arn::CTansuiData& data, bool quake)
{
    report.PrintMidasi11();
    LayTansuiResults(report, TansuiPhase(data, 0), 0, quake);
    report.PrintGyokan(2);
    LayTansuiResults(report, TansuiPhase(data, 1), 1, quake);
    // The graph block starts on a new page even when both tables were empty.
    report.NewPage(false, 0);
    report.PlaceBlock(CString(kTansuiForm), CString(u"11"));
}

// Fills slots 0 to 3, which both reports have in common; each report adds its own slots 4 and 5
// before placing the block.
void SetTansuiPlanned(CPrnARN& report, const arn::CTansuiData& data)
{
    const arn::CTansuiBase& base = data.GetTansuiBase();
    report.SetValue(0, TansuiRound(base.m_pFsN, 8, 14));
    report.SetValue(1, TansuiRound(base.m_pFsQ, 8, 14));
    report.SetValue(2, TansuiRound(base.m_KhU, 8, 21));
    report.SetValue(3, TansuiRound(base.m_KhD, 8, 21));
}

// The section with its ponding levels, under a caption that names it and
// the level it shows.
void LayTansuiPicture(CPrnARN& report, const CString& level)
{
    report.SetValue(107, level);
    // This block 12 belongs to kTansuiForm and is the caption; the rates use block 12 of another
    // form. It is placed first so that it stands ahead of the picture.
    report.PlaceBlock(CString(kTansuiForm), CString(u"12"));
    report.PlaceBlock(CString(u"Picture.gfm"), CString(u"14"));
}

} // namespace

CString TansuiSectionLevel(const arn::CTansuiData& data, int phase, int step)
{
    const arn::CTansuiArray& steps = phase ? data.GetTansuiBase().m_down : data.GetTansuiBase().m_up;
    // A step outside the array, -1 included, gives no record and so an empty caption.
    const arn::CTansui* t = step >= 0 && step < steps.GetSize() ? steps.GetAt(step) : nullptr;
    if (!t || !arn::isvalids(t->m_WL))
        return CString();
    // Formatted at width 1 and trimmed, because the number stands inside a sentence and not in a
    // column.
    const auto level = [](double v) { return CString(QString(TansuiPlain(v, 1, 34)).trimmed()); };
    CString text
        = CString(phase ? u"（下降時  湛水標高 WL = " : u"（上昇時  湛水標高 WL = ") + level(t->m_WL) + CString(u" m");
    // The residual level is added only when falling and only when it is higher by more than 1e-9,
    // so rounding noise between equal levels does not show. A pond at 5 m with 6.2 m in the slope
    // names both; 5 m and 5 m names one.
    if (phase && arn::isvalids(t->m_zanWL) && t->m_zanWL > t->m_WL + 1e-9)
        text += CString(u"、残留水位 ") + level(t->m_zanWL) + CString(u" m");
    return text + CString(u"）");
}

CString TansuiSectionLevel(arn::CTansuiData& designated)
{
    // The text has to be built between the two calls, since it reads the state and step as
    // PrepareShown leaves them. A return added in between would skip RestoreShown.
    const arn::CTansuiData::Shown shown = designated.PrepareShown();
    const CString text = TansuiSectionLevel(designated, designated.m_nState, designated.m_nActiveStep);
    designated.RestoreShown(shown);
    return text;
}

CString TansuiSectionLevel(const arn::CTansuiArc& ponded)
{
    int phase = 0, step = -1;
    // The start values are not used when GetDrawStep reports no step; the caption is then empty.
    return ponded.GetDrawStep(phase, step) ? TansuiSectionLevel(ponded.GetTansuiData(), phase, step) : CString();
}

CPrnAutoTansui::CPrnAutoTansui() { SetUnit(); }

CPrnAutoTansui::~CPrnAutoTansui() = default;

void CPrnAutoTansui::Print()
{
    if (!m_pTaisakukou)
        return;
    m_pData = &m_pTaisakukou->GetTansui();
    m_pCase = &m_pData->m_case;
    m_bTansuiQuake = m_pCase->GetQuake() != 0 ? 1 : 0;
    m_nTansuiMode = m_pData->m_nMode;
    // The title asks for the reference water surface only: any other mode
    // reads as the fill-dam method.
    m_strTitle = TansuiTitle(m_pData->IsKijunSuimen());
    PrintCaseMemo(false);
    PrintJouken();
    NewPage(false, 0);
    PrintKekka();
    NewPage(false, 0);
    LayTansuiPicture(*this, TansuiSectionLevel(*m_pData));
}

void CPrnAutoTansui::SetTansuiBaseValues()
{
    SetTansuiPlanned(*this, *m_pData);
    const arn::CTansuiBase& base = m_pData->GetTansuiBase();
    // The reference-surface method has a value for each of these two slots. The fill-dam method
    // has none and writes dashes over them.
    if (m_pData->IsKijunSuimen()) {
        SetValue(4, TansuiRound(base.m_Gyakusan, 8, 13));
        SetValue(5, TansuiRound(base.m_Hosei, 8, 34));
    } else if (m_pData->IsFillDam()) {
        SetValue(4, CString(u"   -"));
        SetValue(5, CString(u"-"));
    }
}

void CPrnAutoTansui::PrintJouken()
{
    PrintMidasi10();
    SetTansuiBaseValues();
    PlaceBlock(CString(kTansuiForm), CString(m_bTansuiQuake ? u"1" : u"0"));
    PrintGyokan(2);
    CString strata, water;
    TansuiForms(*m_pData, strata, water);
    LayTansuiWaterHead(*this, *m_pData, water, m_strUnit);
    LayTansuiWaterRows(*this, *m_pData, water);
    if (m_pData->GetTansuiBase().m_nStrata)
        LayTansuiStrata(*this, strata);
    // The rates and the residual line belong to m_nZanLine 1, the same value that makes
    // TansuiForms choose the separate water form.
    if (m_pData->m_nZanLine != 1)
        return;
    PrintGyokan(2);
    const CString form(kTansuiTisoForm);
    LayTansuiRates(*this, *m_pData, form);
    const arn::CShape* line = m_pData->GetZanLine(0);
    // Without points this report stops before the head, whereas the report of the arcs lays head
    // and tail regardless.
    if (!line || line->GetSize() < 1)
        return;
    SetValue(96, line->GetName());
    PlaceBlock(form, CString(u"9"));
    for (int i = 0; i < line->GetSize(); ++i) {
        // Tested before each row, so the tail closes the table on the old page and the head opens
        // it again on the new one. The name in slot 96 survives for the second head, as the rows
        // write only 97 to 99.
        if (IsPageFull(900)) {
            PlaceBlock(form, CString(u"11"));
            NewPage(false, 0);
            PlaceBlock(form, CString(u"9"));
        }
        // A missing point still gets its numbered row, with the blank marker for both coordinates.
        const arn::CDPoint* p = line->GetAt(i);
        SetValue(97, TansuiIndex(i + 1, u"%4d"));
        SetValue(98, TansuiPlain(p ? p->x : kTansuiBlank, 8, 33));
        SetValue(99, TansuiPlain(p ? p->y : kTansuiBlank, 8, 34));
        PlaceBlock(form, CString(u"10"));
    }
    PlaceBlock(form, CString(u"11"));
}

void CPrnAutoTansui::PrintKekka() { LayTansuiKekka(*this, *m_pData, m_bTansuiQuake != 0); }

// Lays one phase's table alone, without the results heading or the graph block that PrintKekka
// adds.
void CPrnAutoTansui::PrintKekkaUpDown(int direction)
{
    LayTansuiResults(*this, TansuiPhase(*m_pData, direction), direction, m_bTansuiQuake != 0);
}

CPrnAutoTansuiEnko::CPrnAutoTansuiEnko() { SetUnit(); }

CPrnAutoTansuiEnko::~CPrnAutoTansuiEnko() = default;

void CPrnAutoTansuiEnko::Print()
{
    if (!m_pTansuiArc)
        return;
    m_strTitle = TansuiTitle(m_pTansuiArc->GetTansuiData().IsTansuiStandardWater());
    PrintCaseMemo(false);
    const int n = PrintJouken();
    // The results go to a page of their own when they would not fit below
    // what the conditions' tables took.
    if (m_pTansuiArc->IsResult() > 16 - n)
        NewPage(false, 0);
    else
        PrintGyokan(0);
    PrintKekka();
    NewPage(false, 0);
    LayTansuiPicture(*this, TansuiSectionLevel(*m_pTansuiArc));
}

void CPrnAutoTansuiEnko::SetTansuiBaseValues()
{
    const arn::CTansuiData& data = m_pTansuiArc->GetTansuiData();
    SetTansuiPlanned(*this, data);
    if (data.IsTansuiStandardWater()) {
        SetValue(4, TansuiRound(data.GetTansuiBase().m_Gyakusan, 8, 14));
        // Here slot 5 holds a text saying the value is calculated individually, where the report
        // of the designated slip prints one number.
        SetValue(5, CString(u"個々に計算"));
    } else if (data.IsTansuiFilldam()) {
        SetValue(4, CString(u"   -"));
        SetValue(5, CString(u"-"));
    }
}

int CPrnAutoTansuiEnko::PrintJouken()
{
    arn::CTansuiData& data = m_pTansuiArc->GetTansuiData();
    PrintMidasi10();
    SetTansuiBaseValues();
    PlaceBlock(CString(kTansuiForm), CString(data.IsQuake() == 0 ? u"0" : u"1"));
    PrintGyokan(2);
    // The method line of the water levels states the method computed, as
    // the designated slip's report does.
    CString strata, water;
    TansuiForms(data, strata, water);
    LayTansuiWaterHead(*this, data, water, m_strUnit);
    LayTansuiWaterRows(*this, data, water);
    int n = 0;
    // One line for each soil condition and three more for the table; this count feeds the page
    // decision in Print.
    if (data.GetTansuiBase().m_nStrata)
        n = LayTansuiStrata(*this, strata) + 3;
    if (data.m_nZanLine != 1)
        return n;
    PrintGyokan(2);
    const CString form(kTansuiTisoForm);
    LayTansuiRates(*this, data, form);
    // Both residual water lines side by side, their head and tail laid even
    // without points.
    const arn::CShape* lines[2] = {data.GetZanLine(0), data.GetZanLine(1)};
    const int counts[2] = {lines[0] ? lines[0]->GetSize() : 0, lines[1] ? lines[1]->GetSize() : 0};
    SetValue(96, lines[0] ? lines[0]->GetName() : CString());
    SetValue(101, lines[1] ? lines[1]->GetName() : CString());
    PlaceBlock(form, CString(u"13"));
    n += 2;
    // The table is as long as the longer line. With 3 and 5 points five rows are laid, and the
    // last two show the second line only.
    const int m = std::max(counts[0], counts[1]);
    for (int i = 0; i < m; ++i) {
        if (IsPageFull(900)) {
            PlaceBlock(form, CString(u"15"));
            NewPage(false, 0);
            // The count restarts below zero on the new page, so the returned value can be
            // negative. Five rows after the break give n = -9, and Print then allows 16 + 9 = 25
            // results below the table.
            n = -14;
            PlaceBlock(form, CString(u"13"));
        }
        // Cleared for each row because a line that has run out is skipped below and would
        // otherwise repeat its last point. It also removes what the strata table left in 98 and
        // 99.
        for (int slot : {97, 98, 99, 102, 103, 104})
            SetValue(slot, CString());
        SetValue(97, TansuiIndex(i + 1, u"%4d"));
        for (int k = 0; k < 2; ++k) {
            if (i >= counts[k])
                continue;
            const arn::CDPoint* p = lines[k]->GetAt(i);
            // The first line goes to slots 98 and 99, the second to 103 and 104.
            SetValue(k ? 103 : 98, TansuiPlain(p ? p->x : kTansuiBlank, 8, 33));
            SetValue(k ? 104 : 99, TansuiPlain(p ? p->y : kTansuiBlank, 8, 34));
        }
        PlaceBlock(form, CString(u"14"));
        n += 1;
    }
    PlaceBlock(form, CString(u"15"));
    return n;
}

void CPrnAutoTansuiEnko::PrintKekka()
{
    arn::CTansuiData& data = m_pTansuiArc->GetTansuiData();
    LayTansuiKekka(*this, data, data.IsQuake() != 0);
}

// Takes the seismic setting from the arc's data at each call, so one phase can be laid without
// Print, provided SetTansuiArc has supplied the arc.
void CPrnAutoTansuiEnko::PrintKekkaUpDown(int direction)
{
    arn::CTansuiData& data = m_pTansuiArc->GetTansuiData();
    LayTansuiResults(*this, TansuiPhase(data, direction), direction, data.IsQuake() != 0);
}
