/*
 * Lays the report pages of a seepage analysis: the result summary, the conditions, the list of
 * time steps and the unsaturated property tables. The data come from the driver held by
 * m_pTaisakukou, and the Print methods lay nothing without it. Text goes into numbered slots first
 * and a block of a form is placed afterwards, so the slots must be filled before their block.
 * Blocks share slot numbers, which is why a missing value is written as an empty text rather than
 * left out. PrintJouken runs PrintHaisui, PrintSiki, PrintTiso and PrintStrength itself, for an
 * unsteady analysis only.
 */
#include "report/kinds/PrnSauseOp.h"

#include "app/ARNwinApp.h"
#include "doc/ARNwinDoc.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/Shape.h"
#include "outside/arninput/SpStratum.h"
#include "outside/arninput/SpTopograph.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/arnplan/seepage/SauseDriver.h"
#include "outside/printlayout/InsAll3.h"

#include <cmath>
#include <functional>
#include <initializer_list>

namespace {

// Stands for a value that is not there. The blank-aware formatters get it as their blank marker,
// and SetMantissaExponent gets it for a stratum without seepage values, where isvalids has to
// reject it for the slots to come out empty.
constexpr double kSauseBlank = -9e32;
const char16_t* const kSauseJouken1 = u"ShintouryuJouken1.gfm";
const char16_t* const kSauseJouken2 = u"ShintouryuJouken2.gfm";
const char16_t* const kSauseJouken3 = u"ShintouryuJouken3.gfm";
const char16_t* const kSauseHaisui = u"ShintouryuJouken3_Haisui.gfm";
const char16_t* const kSauseJouken4 = u"ShintouryuJouken4.gfm";
const char16_t* const kSauseItiran = u"ShintouryuItiran.gfm";
const char16_t* const kSauseHuhowa = u"ShintouryuHuhowa.gfm";

CString SauseText(const char16_t* text) { return CString(text); }

} // namespace

CPrnSauseOp::CPrnSauseOp() { SetUnit(); }

// Null entries and layers switched off do not count. PrintHaisui and PrintHuhowa ask this before
// they lay a heading or start a page for the drains, so a list with no layer in use leaves no
// trace in the report.
bool CPrnSauseOp::AnyDrainInUse(const arn::CSauseDriver& d)
{
    for (int i = 0; i < d.m_drains.GetSize(); ++i)
        if (const arn::CSauseProp* p = d.m_drains.GetAt(i); p && p->m_bUse)
            return true;
    return false;
}

CPrnSauseOp::~CPrnSauseOp() = default;

// The address of the driver inside m_pTaisakukou, so it is null only when m_pTaisakukou is, and it
// must not be kept longer than that object lives.
arn::CSauseDriver* CPrnSauseOp::Driver() const { return m_pTaisakukou ? &m_pTaisakukou->GetSause() : nullptr; }

arn::CCase* CPrnSauseOp::DriverCase() const { return Driver() ? Driver()->GetCase() : nullptr; }

// The strata are the polygons of the case's active shape of kind 0. A missing case, condition list
// or polygon array, or a shape that is no CSpTopograph, counts as 0, so loops up to this number
// simply do not run.
int CPrnSauseOp::GetTisoNum() const
{
    const arn::CConditionList* cl = GetConditionList();
    const arn::CCase* c = DriverCase();
    const auto* terrain = c && cl ? dynamic_cast<const arn::CSpTopograph*>(c->GetActiveShape(0, *cl)) : nullptr;
    return terrain && terrain->GetPolyArray() ? terrain->GetPolyArray()->GetSize() : 0;
}

// Looks the shape up anew on each call by the same path as GetTisoNum. An index out of range gives
// null, and callers test the result before they read properties from it.
arn::CSpStratum* CPrnSauseOp::GetTiso(int i) const
{
    const arn::CConditionList* cl = GetConditionList();
    const arn::CCase* c = DriverCase();
    auto* terrain = c && cl ? dynamic_cast<arn::CSpTopograph*>(c->GetActiveShape(0, *cl)) : nullptr;
    if (!terrain || !terrain->GetPolyArray() || i < 0 || i >= terrain->GetPolyArray()->GetSize())
        return nullptr;
    return terrain->GetPolyArray()->GetAt(i);
}

const arn::CSauseProp* CPrnSauseOp::SoilOf(const arn::CSpStratum* stratum) const
{
    // The driver keeps the seepage values by the stratum's property.
    return stratum && Driver() ? Driver()->GetSoil(stratum->GetPropIndex()) : nullptr;
}

bool CPrnSauseOp::IsRepeat() const { return DriverCase() && DriverCase()->IsRepeatCaseSetting(); }

// For repeated arcs the arc case's key decides, unless its type is negative; then the case's own
// type is used, as for a designated slip. Without a case the result is -1, which matches no
// formula in PrintSiki.
int CPrnSauseOp::MethodNumber() const
{
    const arn::CCase* c = DriverCase();
    const arn::CArcCase* arc = Driver() ? Driver()->GetArcCase() : nullptr;
    if (IsRepeat() && arc && arc->GetKey().m_nCalcType >= 0)
        return arc->GetKey().m_nCalcType;
    return c ? c->m_nCalcType : -1;
}

// Any non-zero argument picks the seismic factor at index 1. Without a case the blank value is
// returned, which the callers print as an empty text.
double CPrnSauseOp::PlannedFs(int seismic) const
{
    const arn::CCase* c = DriverCase();
    return c ? c->m_PFs[seismic ? 1 : 0] : kSauseBlank;
}

// Follows the same split as MethodNumber: the arc case's key for repeated arcs, else the case
// itself, and 0 when there is neither.
int CPrnSauseOp::QuakeSetting() const
{
    const arn::CArcCase* arc = Driver() ? Driver()->GetArcCase() : nullptr;
    if (IsRepeat() && arc)
        return arc->GetKey().GetQuake();
    return DriverCase() ? DriverCase()->GetQuake() : 0;
}

void CPrnSauseOp::SetText(int slot, const char16_t* format, double v)
{
    // An invalid value empties the slot instead of leaving it alone; otherwise a row would show
    // the number of the row before it.
    if (!arn::isvalids(v)) {
        SetValue(slot, CString());
        return;
    }
    CString s;
    s.Format(format, v);
    SetValue(slot, s);
}

// Both results are set to 0 before the test, so they are defined even when false is returned for
// an invalid value.
bool CPrnSauseOp::SplitExponent(double v, double* mantissa, int* exponent)
{
    *mantissa = 0;
    *exponent = 0;
    if (!arn::isvalids(v))
        return false;
    *mantissa = arn::RoundExpValue(v, 4);
    *exponent = arn::GetExpValue(v);
    // 9.99996e-5 rounds up to a mantissa of 10: it is 1.0000e-4.
    if (std::fabs(*mantissa) >= 10.0) {
        *mantissa /= 10.0;
        // For 9.99996e-5 the mantissa 10 becomes 1 and the exponent goes from -5 to -4. Without
        // this step the report would show 10.000 with the exponent -5.
        ++*exponent;
    }
    return true;
}

// Writes one number over three slots: m takes the mantissa, x the "×10" and e the exponent. Each
// path writes all three, so no part of an earlier number can stay beside a new one. 9.99996e-5
// gives "1.000", "×10" and "-4".
void CPrnSauseOp::SetMantissaExponent(double v, int m, int x, int e)
{
    if (!arn::isvalids(v)) {
        SetValue(m, CString());
        SetValue(x, CString());
        SetValue(e, CString());
        return;
    }
    double r = 0;
    int exponent = 0;
    SplitExponent(v, &r, &exponent);
    SetText(m, u"%.3f", r);
    // A number with exponent 0 is its own mantissa, so 1.5 prints as "1.500" with no power of ten
    // after it.
    if (exponent != 0) {
        SetValue(x, SauseText(u"×10"));
        SetValue(e, arn::GetIntStr(exponent));
    } else {
        SetValue(x, CString());
        SetValue(e, CString());
    }
}

// Lays one row of an open table. On a full page the table is closed with its foot and reopened
// with its head on the next page. Callers fill the row's slots before this call, so a head block
// must not depend on those slots holding anything else.
void CPrnSauseOp::PlaceRow(
    const CString& form, int threshold, const char16_t* foot, const char16_t* head, const char16_t* row)
{
    if (IsPageFull(threshold)) {
        PlaceBlock(form, SauseText(foot));
        NewPage(false, 0);
        PlaceBlock(form, SauseText(head));
    }
    PlaceBlock(form, SauseText(row));
}

// Lays a whole numbered table from four blocks in the order title, head, row, foot. The space
// asked for is tested once, before the title, to keep title and head from being parted from the
// first rows; later breaks are left to PlaceRow, which repeats the head but not the title.
void CPrnSauseOp::PrintTable(const CString& form, int space, const std::array<const char16_t*, 4>& blocks, int count,
    const std::function<void(int)>& fill)
{
    // An empty list prints neither its heading nor its table.
    if (count <= 0)
        return;
    if (IsPageFull(space))
        NewPage(false, 0);
    PlaceBlock(form, SauseText(blocks[0]));
    PlaceBlock(form, SauseText(blocks[1]));
    for (int i = 0; i < count; ++i) {
        // Slot 0 is taken by the row number, counted from 1, so fill writes its columns from slot
        // 1 on.
        SetValue(0, arn::GetIntStr(i + 1));
        fill(i);
        PlaceRow(form, 1320, blocks[3], blocks[1], blocks[2]);
    }
    PlaceBlock(form, SauseText(blocks[3]));
}

void CPrnSauseOp::PrintResult()
{
    arn::CSauseDriver* d = Driver();
    if (!m_pDoc || !d)
        return;
    CStringArray& values = m_pDoc->GetPrnValues();
    // All 200 slots are emptied first. The code below can therefore skip slots it has no value
    // for, such as 6 to 8 when there is no step, without old text showing through.
    values.SetSize(200);
    for (int i = 0; i < 200; ++i)
        values.SetAt(i, CString());
    // The selected step indexes two lists, the time steps and their results. Each is checked
    // against its own size, because one may be shorter than the other; a negative selection gives
    // null for both.
    const int s = d->m_nSelect;
    const arn::CSauseRainData* step = d->m_steps.GetSize() > s && s >= 0 ? d->m_steps.GetAt(s) : nullptr;
    const arn::CSauseResultSuii* result = d->m_results.GetSize() > s && s >= 0 ? d->m_results.GetAt(s) : nullptr;
    const int seismic = d->m_bQuake ? 1 : 0;
    SetValue(0, SauseText(d->m_nType == 1 ? u"定常流解析" : u"非定常流解析"));
    SetValue(1, d->RainPatternText());
    SetValue(2, arn::CCalcDriver::CalcNameFromID(MethodNumber(), -1, -1, -1));
    SetValue(3, SauseText(IsRepeat() ? u"繰り返し円弧すべり" : u"指定すべり"));
    CString text;
    FormatRoundValueBlank(PlannedFs(seismic), 6, 13, kSauseBlank, text, true);
    SetValue(4, text);
    // A step outside the lists, or without an accepted circle, shows blank.
    double fs = kSauseBlank;
    // With repeated arcs the factor is that of the accepted circle, for a designated slip that of
    // the result itself. Both are read for the state the driver was run in, seismic or not.
    if (result && IsRepeat())
        fs = result->GetAcceptData() ? result->GetAcceptData()->fs[seismic] : kSauseBlank;
    else if (result)
        fs = result->GetFs(seismic);
    FormatRoundValueBlank(fs, 6, 13, kSauseBlank, text, true);
    SetValue(5, (result && (!IsRepeat() || result->GetAcceptData())) ? text : CString());
    if (step) {
        SetText(6, u"%.2f", step->m_time);
        SetText(7, u"%.3f", step->m_inflow);
        SetText(8, u"%.3f", step->m_outflow);
    }
    const int unit = d->m_nFlowUnit;
    // Units 1, 2 and 3 are per minute, hour and day; any other number prints the plain volume.
    SetValue(9, SauseText(unit == 1 ? u"(m^3/min)" : unit == 2 ? u"(m^3/h)" : unit == 3 ? u"(m^3/day)" : u"(m^3)"));
    PlaceBlock(SauseText(u"ShintouryuResult.gfm"), SauseText(u"0"));
}

// Lays the conditions in the order of the printed chapters: soil constants, water level, surface
// setting, mesh, drains, then the stability calculation. It needs the driver and its case. Without
// a condition list it still runs, but the names stay blank and the water level is left out.
void CPrnSauseOp::PrintJouken()
{
    arn::CSauseDriver* d = Driver();
    arn::CCase* c = DriverCase();
    const arn::CConditionList* cl = GetConditionList();
    if (!d || !c)
        return;
    const bool steady = d->m_nType == 1;
    const CString f1 = SauseText(kSauseJouken1);
    PlaceBlock(f1, SauseText(steady ? u"1" : u"0"));
    PlaceBlock(f1, SauseText(u"2"));
    PlaceBlock(f1, SauseText(u"3"));
    const int strata = GetTisoNum();
    for (int i = 0; i < strata; ++i) {
        const arn::CSpStratum* s = GetTiso(i);
        const arn::CSauseProp* soil = SoilOf(s);
        SetValue(0, arn::GetIntStr(i + 1));
        SetValue(1, s && cl ? s->GetPropString(0, *cl) : CString());
        SetValue(2, s && cl ? s->GetPropString(1, *cl) : CString());
        // Each coefficient takes two neighbouring slots for mantissa and "×10" and a third one for
        // the exponent, numbered 10 above the "×10" slot: 3, 4 and 14 for the first. A stratum
        // without seepage values passes the blank and clears all three.
        SetMantissaExponent(soil ? soil->m_kx : kSauseBlank, 3, 4, 14);
        SetMantissaExponent(soil ? soil->m_ky : kSauseBlank, 5, 6, 16);
        SetMantissaExponent(soil ? soil->m_ss : kSauseBlank, 7, 8, 18);
        PlaceRow(f1, 1320, u"5", u"3", u"4");
    }
    PlaceBlock(f1, SauseText(u"5"));
    if (IsPageFull(2880))
        NewPage(false, 0);
    PlaceBlock(f1, SauseText(u"6"));
    if (!steady) {
        if (IsPageFull(6540))
            NewPage(false, 0);
        PlaceBlock(f1, SauseText(u"7"));
    }
    // An active index of -1 means that the case has no water level line. The index is also held
    // against the size of the shape array, since the two come from different objects.
    if (c->GetActive(2) != -1 && cl) {
        const arn::CShapeArray* waters = cl->GetShapeArrayPtr(2);
        const arn::CShape* w = waters && c->GetActive(2) < waters->GetSize() ? waters->GetAt(c->GetActive(2)) : nullptr;
        if (w) {
            const int np = w->GetSize();
            // The space asked for grows with the line: 360 for each point on top of 9480, so 10
            // points ask for 13080. This tries to keep the table together with its title; a longer
            // one is still broken by PlaceRow.
            if (IsPageFull(np * 360 + 9480))
                NewPage(false, 0);
            PlaceBlock(f1, SauseText(u"10"));
            PlaceBlock(f1, SauseText(u"11"));
            const arn::CDPoint left = w->Left(), right = w->Right();
            CString text;
            for (int j = 0; j < np; ++j) {
                const arn::CDPoint& p = *w->GetAt(j);
                SetValue(0, arn::GetIntStr(j + 1));
                FormatRoundValue(p.x, 8, 33, text, true);
                SetValue(1, text);
                FormatRoundValue(p.y, 8, 34, text, true);
                SetValue(2, text);
                // A point is marked as fixed by comparing its coordinates with the line's left and
                // right ends, not by its position in the list, so the order in which the points
                // are stored does not matter. Other points write an empty text, which removes the
                // mark of a row before.
                const bool fixed = (p == left && d->m_bFixLeft) || (p == right && d->m_bFixRight);
                SetValue(3, fixed ? SauseText(u"水位固定") : CString());
                PlaceRow(f1, 1320, u"13", u"11", u"12");
            }
            PlaceBlock(f1, SauseText(u"13"));
        }
    }
    if (IsPageFull(5520))
        NewPage(false, 0);
    // Slot 20 has to be written before block 0 of the second form, which is laid right below.
    SetValue(20,
        SauseText(d->m_nFaceSetting == 1 ? u"浸透しない面や浸出しない面を予め設定し、解析結果に反映する。"
                                         : u"地表面全てに浸透・浸出があるものとして、解析結果に反映する。"));
    const CString f2 = SauseText(kSauseJouken2);
    PlaceBlock(f2, SauseText(u"0"));
    // The two face lists are printed only when faces are set beforehand. With the other setting
    // the whole surface takes part, and any faces still in the lists are not reported.
    if (d->m_nFaceSetting == 1) {
        // Both lists have the same columns and differ only in their blocks, so one filler serves
        // them; PrintTable drops a list that is empty.
        auto faces = [&](const std::vector<arn::CSauseBoundItem>& list, std::array<const char16_t*, 4> blocks) {
            PrintTable(f2, 3600, blocks, int(list.size()), [&](int i) {
                const arn::CSauseBoundItem& face = list[size_t(i)];
                SetText(1, u"%.3f", face.m_xs);
                SetText(2, u"%.3f", face.m_ys);
                SetText(3, u"%.3f", face.m_xe);
                SetText(4, u"%.3f", face.m_ye);
                SetValue(5, face.m_area);
            });
        };
        faces(d->m_impermeable, {u"1", u"2", u"3", u"4"});
        faces(d->m_noOutflow, {u"6", u"7", u"8", u"9"});
    }
    if (IsPageFull(1920))
        NewPage(false, 0);
    const CString f3 = SauseText(kSauseJouken3);
    PlaceBlock(f3, SauseText(u"0"));
    if (IsPageFull(3360))
        NewPage(false, 0);
    PlaceBlock(f3, SauseText(u"1"));
    PlaceBlock(f3, SauseText(u"2"));
    for (int i = 0; i < strata; ++i) {
        const arn::CSpStratum* s = GetTiso(i);
        const arn::CSauseProp* soil = SoilOf(s);
        SetValue(0, arn::GetIntStr(i + 1));
        SetValue(1, s && cl ? s->GetPropString(0, *cl) : CString());
        SetValue(2, s && cl ? s->GetPropString(1, *cl) : CString());
        // Unlike the coefficients above, a stratum without seepage values prints a mesh size of
        // 0.0 here, not a blank.
        SetText(3, u"%.1f", soil ? soil->m_meshX : 0.0);
        SetText(4, u"%.1f", soil ? soil->m_meshY : 0.0);
        PlaceRow(f3, 1320, u"4", u"2", u"3");
    }
    PlaceBlock(f3, SauseText(u"4"));
    PrintTable(f3, 3360, {u"5", u"6", u"7", u"8"}, int(d->m_partMesh.size()), [&](int i) {
        const arn::CSausePartMesh& m = d->m_partMesh[size_t(i)];
        SetText(1, u"%.3f", m.m_xs);
        SetText(2, u"%.3f", m.m_ys);
        SetText(3, u"%.3f", m.m_xe);
        SetText(4, u"%.3f", m.m_ye);
        SetText(5, u"%.3f", m.m_pitchX);
        SetText(6, u"%.3f", m.m_pitchY);
    });
    PrintTable(f3, 3360, {u"9", u"10", u"11", u"12"}, int(d->m_addPoints.size()), [&](int i) {
        SetText(1, u"%.3f", d->m_addPoints[size_t(i)].x);
        SetText(2, u"%.3f", d->m_addPoints[size_t(i)].y);
    });
    if (!steady)
        PrintHaisui();
    if (IsPageFull(8400))
        NewPage(false, 0);
    PlaceBlock(f3, SauseText(steady ? u"14" : u"13"));
    // A steady analysis ends here: the stability calculation and its formulas, strata and
    // strengths are printed for the unsteady one only.
    if (steady)
        return;
    // Written before the page break and block 0 of the fourth form below; the sentence tells
    // whether the slip surfaces are repeated arcs or designated ones.
    SetValue(31,
        SauseText(IsRepeat() ? u"繰り返し円弧によりすべり面の安定計算を実施する。"
                             : u"指定すべりによりすべり面の安定計算を実施する。"));
    NewPage(false, 0);
    PlaceBlock(SauseText(kSauseJouken4), SauseText(u"0"));
    PrintSiki();
    PrintTiso();
    PrintStrength();
}

// Lays two tables of the drain layers in use, first their seepage coefficients, then their
// position, width and mesh. Nothing is laid when no layer is in use.
void CPrnSauseOp::PrintHaisui()
{
    arn::CSauseDriver* d = Driver();
    if (!d || d->m_drains.GetSize() == 0 || !CPrnSauseOp::AnyDrainInUse(*d))
        return;
    const CString f = SauseText(kSauseHaisui);
    if (IsPageFull(3360))
        NewPage(false, 0);
    PlaceBlock(f, SauseText(u"0"));
    PlaceBlock(f, SauseText(u"1"));
    // The layers in use, numbered by their place in the whole list.
    auto eachInUse = [&](const std::function<void(const arn::CSauseProp&)>& row) {
        // Fills the two columns that both tables share and leaves the rest, and the placing of the
        // row, to the caller. With only the first and third layers in use the rows are numbered 1
        // and 3 in both tables, so they can be matched with each other.
        for (int i = 0; i < d->m_drains.GetSize(); ++i) {
            const arn::CSauseProp* p = d->m_drains.GetAt(i);
            if (!p || !p->m_bUse)
                continue;
            SetValue(0, arn::GetIntStr(i + 1));
            SetValue(1, p->m_name);
            row(*p);
        }
    };
    eachInUse([&](const arn::CSauseProp& p) {
        SetValue(2, p.m_geology);
        SetMantissaExponent(p.m_kx, 3, 4, 14);
        SetMantissaExponent(p.m_ky, 5, 6, 16);
        SetMantissaExponent(p.m_ss, 7, 8, 18);
        PlaceRow(f, 1330, u"3", u"1", u"2");
    });
    PlaceBlock(f, SauseText(u"3"));
    if (IsPageFull(3360))
        NewPage(false, 0);
    PlaceBlock(f, SauseText(u"5"));
    PlaceBlock(f, SauseText(u"6"));
    eachInUse([&](const arn::CSauseProp& p) {
        SetText(2, u"%.3f", p.m_xs);
        SetText(3, u"%.3f", p.m_ys);
        SetText(4, u"%.3f", p.m_xe);
        SetText(5, u"%.3f", p.m_ye);
        SetText(6, u"%.3f", p.m_wd);
        SetText(7, u"%.1f", p.m_meshX);
        SetText(8, u"%.1f", p.m_meshY);
        PlaceRow(f, 1330, u"8", u"6", u"7");
    });
    PlaceBlock(f, SauseText(u"8"));
}

// Lays the planned safety factors and the stability formula that fits the calculation method and
// the state.
void CPrnSauseOp::PrintSiki()
{
    arn::CSauseDriver* d = Driver();
    const arn::CCase* c = DriverCase();
    if (!d || !c)
        return;
    // The seismic formula needs both the case's setting and the driver's flag. If either is off,
    // the normal formula is printed and the seismic factor stays blank.
    const bool seismic = QuakeSetting() != 0 && d->m_bQuake != 0;
    SetText(32, u"%.3f", PlannedFs(0));
    if (seismic) {
        SetText(33, u"%.3f", PlannedFs(1));
        SetText(5, u"%.3f", c->m_Kh);
    } else {
        // Without the seismic state its factor and kh are blank, not what
        // an earlier block left in their slots.
        SetValue(33, CString());
        SetValue(5, CString());
    }
    SetValue(47, m_strUnit);
    const char16_t* block = u"";
    // The formula blocks come in pairs, the even one for the normal state and the odd one after it
    // for the seismic state: method 9 gives block 2 or 3.
    switch (MethodNumber()) {
    case 0:
        block = seismic ? u"1" : u"0";
        break;
    case 9:
        block = seismic ? u"3" : u"2";
        break;
    case 2:
        block = seismic ? u"5" : u"4";
        break;
    case 8:
        block = seismic ? u"7" : u"6";
        break;
    default:
        break;
    }
    if (IsPageFull(11220))
        NewPage(false, 0);
    PlaceBlock(SauseText(kSauseJouken4), SauseText(u"1"));
    // A method without a formula of its own lays no formula block.
    if (*block)
        PlaceBlock(SauseText(u"ShintouryuJouken4_Siki.gfm"), SauseText(block));
}

// Lays the unit weight of each stratum and, below the table, that of water. The unit text is set
// in slot 2 before the heading that shows it, and the rows use only slots 0 and 1, so it still
// stands when PlaceRow repeats the head.
void CPrnSauseOp::PrintTiso()
{
    const arn::CConditionList* cl = GetConditionList();
    if (GetTisoNum() < 1 || !cl)
        return;
    const CString f = SauseText(kSauseJouken4);
    if (IsPageFull(3720))
        NewPage(false, 0);
    PlaceBlock(f, SauseText(u"2"));
    SetValue(2, m_strUnit);
    PlaceBlock(f, SauseText(u"3"));
    PlaceBlock(f, SauseText(u"4"));
    CString text;
    for (int i = 0; i < GetTisoNum(); ++i) {
        const arn::CSpStratum* s = GetTiso(i);
        if (!s)
            continue;
        FormatValueBlank(s->GetPropValue(3, *cl), 7, 16, kSauseBlank, text, true);
        SetValue(0, text);
        SetValue(1, s->GetPropString(0, *cl));
        PlaceRow(f, 1320, u"6", u"4", u"5");
    }
    PlaceBlock(f, SauseText(u"6"));
    FormatValueBlank(arn::CCase::GetGanmaW(), 9, arn::CUnitFilter::GetGammaWdigitType(), kSauseBlank, text, true);
    SetValue(3, text);
    PlaceBlock(f, SauseText(u"7"));
}

// Lays the strengths in one of two ways: a row for each stratum, or one row with a designated pair
// of c and phi. Unlike the rest of the conditions, the strength type is taken from the document's
// arc case, not from the driver's.
void CPrnSauseOp::PrintStrength()
{
    const arn::CArcCase* arc = m_pDoc ? m_pDoc->GetArcCase() : nullptr;
    const arn::CConditionList* cl = GetConditionList();
    // The designated values are read from the driver's own condition list when it has one; the
    // document's list stands in otherwise.
    const arn::CConditionList* dcl = Driver() && Driver()->GetConditionList() ? Driver()->GetConditionList() : cl;
    if (!arc || !cl)
        return;
    const int s = arc->GetStrengthType();
    // Only types 2, 4 and 5 have a table. The test stands before the heading, so other types leave
    // nothing on the page.
    if (s != 2 && s != 4 && s != 5)
        return;
    const CString f = SauseText(kSauseJouken4);
    if (IsPageFull(3000))
        NewPage(false, 0);
    PlaceBlock(f, SauseText(u"8"));
    SetValue(8, m_strUnit);
    PlaceBlock(f, SauseText(u"9"));
    CString text;
    if (s == 2) {
        for (int i = 0; i < GetTisoNum(); ++i) {
            const arn::CSpStratum* st = GetTiso(i);
            if (!st)
                continue;
            const double phi = st->GetPropValue(4, *cl);
            SetValue(0, st->GetPropString(0, *cl));
            FormatRoundValueBlank(st->GetPropValue(5, *cl), 7, 3, kSauseBlank, text, true);
            SetValue(1, text);
            FormatRoundValueBlank(phi, 8, 10, kSauseBlank, text, true);
            SetValue(2, text);
            // The tangent is derived from phi at print time and is not a stored property.
            FormatRoundValueBlank(TanDeg(phi), 8, 11, kSauseBlank, text, true);
            SetValue(3, text);
            PlaceRow(f, 1320, u"11", u"9", u"10");
        }
        PlaceBlock(f, SauseText(u"11"));
        return;
    }
    // Type 4 reads designated set 1 and type 5 set 2; the same number picks the label in slot 0.
    const int set = s == 4 ? 1 : 2;
    const double c = dcl->GetDesignatedC(set), phi = dcl->GetDesignatedPhi(set);
    if (!arn::isvalids(c) && !arn::isvalids(phi))
        return;
    using arn::CUnitFilter;
    // The item codes 3, 10 and 11 for c, phi and its tangent are those of the stratum table above,
    // so a change of one belongs in both places.
    SetValue(1, CUnitFilter::ValidValStr(CUnitFilter::RoundUnit(c, 3), 3));
    SetValue(2, CUnitFilter::ValidValStr(CUnitFilter::RoundUnit(phi, 10), 10));
    SetValue(3, CUnitFilter::ValidValStr(CUnitFilter::RoundUnit(TanDeg(phi), 11), 11));
    SetValue(0, SauseText(set == 1 ? u"指定値1" : u"指定値2"));
    PlaceBlock(f, SauseText(u"10"));
    PlaceBlock(f, SauseText(u"11"));
}

// Lists the time steps with their safety factors. A steady analysis has no steps to list and gets
// a single block of its own.
void CPrnSauseOp::PrintItiran()
{
    arn::CSauseDriver* d = Driver();
    if (!d)
        return;
    const CString f = SauseText(kSauseItiran);
    if (d->m_nType == 1) {
        PlaceBlock(f, SauseText(u"10"));
        return;
    }
    if (IsPageFull(7020))
        NewPage(false, 0);
    PlaceBlock(f, SauseText(u"0"));
    if (d->m_steps.GetSize() == 0)
        return;
    const bool repeat = IsRepeat();
    // Repeated arcs use blocks with extra columns for the circle's centre and radius; a designated
    // slip uses the blocks without them. Head, row and foot must come from the same set, as
    // PlaceRow mixes them on a page break.
    const char16_t* head = repeat ? u"1" : u"5";
    const char16_t* row = repeat ? u"2" : u"6";
    const char16_t* foot = repeat ? u"3" : u"7";
    if (IsPageFull(2400))
        NewPage(false, 0);
    PlaceBlock(f, SauseText(head));
    const int seismic = d->m_bQuake ? 1 : 0;
    CString text;
    for (int i = 0; i < d->m_steps.GetSize(); ++i) {
        const arn::CSauseResultSuii* r = i < d->m_results.GetSize() ? d->m_results.GetAt(i) : nullptr;
        if (!r)
            continue;
        const arn::CRepMeshPoint* p = repeat ? r->GetAcceptData() : nullptr;
        // A step without an accepted circle is left out. This also guarantees that p is not null
        // wherever repeat is true below.
        if (repeat && !p)
            continue;
        // The number is the step's place in the full list, so steps left out show as gaps: if the
        // second of four has no circle, the rows read 1, 3 and 4.
        SetValue(0, arn::GetIntStr(i + 1));
        SetText(1, u"%.2f", d->m_steps.GetAt(i)->m_time);
        if (repeat) {
            SetText(2, u"%.3f", p->xc);
            SetText(3, u"%.3f", p->yc);
            SetText(4, u"%.3f", p->r);
        }
        FormatRoundValueBlank(repeat ? p->fs[seismic] : r->GetFs(seismic), 6, 13, kSauseBlank, text, true);
        SetValue(5, text);
        SetValue(6, CString());
        PlaceRow(f, 1320, foot, head, row);
    }
    PlaceBlock(f, SauseText(foot));
}

// Lays a graph and a table of the unsaturated seepage curves for the strata, then for the drain
// layers if one is in use.
void CPrnSauseOp::PrintHuhowa()
{
    arn::CSauseDriver* d = Driver();
    const arn::CConditionList* cl = GetConditionList();
    if (!d || !cl || GetTisoNum() == 0)
        return;
    const int k = d->m_nSauSet;
    const CString f = SauseText(kSauseHuhowa);
    // The curves are stored as pairs of lists, set k at 2k and 2k + 1, so set 1 is lists 2 and 3.
    // A property counts as empty only when both lists of the pair are.
    auto empty = [k](const arn::CSauseProp& p) {
        return p.GetSauTokuseiSize(2 * k) == 0 && p.GetSauTokuseiSize(2 * k + 1) == 0;
    };
    for (int i = 0; i < GetTisoNum(); ++i) {
        const arn::CSpStratum* s = GetTiso(i);
        const arn::CSauseProp* soil = SoilOf(s);
        SetValue(10, s ? s->GetPropString(0, *cl) : CString());
        SetValue(11, s ? s->GetPropString(1, *cl) : CString());
        SetValue(12, soil ? soil->m_sauName : CString());
        if (!soil || soil->m_sauName.IsEmpty())
            return;
        if (empty(*soil))
            continue;
        if (i != 0)
            NewPage(false, 0);
        PlaceBlock(f, SauseText(u"0"));
        PlaceBlock(f, SauseText(u"1"));
        // The same block is laid for each stratum, so its picture is renamed with the index to
        // tell the graphs apart. The index counts from 0 here, unlike the printed numbers.
        RenamePicture(Layout(), SauseText(u"不飽和浸透特性グラフ図"), arn::GetIntStr(i));
        PrintHuhowaTable(soil);
    }
    if (d->m_drains.GetSize() == 0 || !CPrnSauseOp::AnyDrainInUse(*d))
        return;
    NewPage(false, 0);
    for (int j = 0; j < d->m_drains.GetSize(); ++j) {
        const arn::CSauseProp* p = d->m_drains.GetAt(j);
        if (!p)
            continue;
        SetValue(10, p->m_name);
        SetValue(11, p->m_geology);
        SetValue(12, p->m_sauName);
        if (p->m_sauName.IsEmpty() || empty(*p))
            continue;
        if (j != 0)
            NewPage(false, 0);
        PlaceBlock(f, SauseText(u"11"));
        PlaceBlock(f, SauseText(u"12"));
        RenamePicture(Layout(), SauseText(u"排水層グラフ図"), arn::GetIntStr(j));
        PrintHuhowaTable(p);
    }
}

// Lays one property's two curves side by side. Mode 1 has its own head, row and foot blocks, the
// other modes share a second set.
void CPrnSauseOp::PrintHuhowaTable(const arn::CSauseProp* prop)
{
    if (!prop)
        return;
    const int m = prop->m_nSauMode;
    const CString f = SauseText(kSauseHuhowa);
    const char16_t* head = m == 1 ? u"3" : u"7";
    const char16_t* row = m == 1 ? u"4" : u"8";
    const char16_t* foot = m == 1 ? u"5" : u"9";
    PlaceBlock(f, SauseText(head));
    const int a = prop->GetSauTokuseiSize(2 * m), b = prop->GetSauTokuseiSize(2 * m + 1);
    // One list's point of a row: the first value in its own slot, the
    // second as mantissa and exponent when the list holds the relative
    // permeability, else in slot 5. A row past the list's points empties
    // the slots given, the exponent always with its mantissa.
    auto point = [&](int list, int count, int r, int first, bool permeability, std::initializer_list<int> empty) {
        if (r >= count) {
            for (int slot : empty)
                SetValue(slot, CString());
            return;
        }
        const arn::CDPoint p = prop->GetSauTokuseiData(list, r);
        SetText(first, u"%.3f", p.x);
        if (permeability)
            SetMantissaExponent(p.y, 2, 3, 13);
        else
            SetText(5, u"%.3f", p.y);
    };
    // The table has 30 rows whatever the lists hold. The row number is printed on all of them, and
    // a list with 12 points leaves its cells blank from row 13 on.
    for (int r = 0; r < 30; ++r) {
        SetValue(0, arn::GetIntStr(r + 1));
        if (m == 1) {
            // In mode 1 the literal lists 2 and 3 are the ones whose sizes were read into a and b
            // above, as 2 * 1 and 2 * 1 + 1.
            point(2, a, r, 1, true, {1, 2, 3, 13});
            point(3, b, r, 4, false, {4, 5});
        } else {
            point(2 * m, a, r, 1, false, {1, 2, 3});
            point(2 * m + 1, b, r, 4, true, {4, 5, 2, 3, 13});
        }
        PlaceBlock(f, SauseText(row));
    }
    PlaceBlock(f, SauseText(foot));
}
