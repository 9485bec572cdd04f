// The geotextile stability report of CPrnArcGeotext: the summary of both
// states with the judgement, the layers' arrangement, each layer's tensile
// force and restraint with the sums, and the judgement page of each state.
#include "report/kinds/PrnArcAnchor.h"

#include "app/ARNwinApp.h"
#include "doc/ARNwinDoc.h"
#include "outside/arncalc/anchor/AnchorDriver.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/UnitFilter.h"
#include "report/GeotextLowerCircle.h"

#include <cmath>
#include <optional>

namespace {

// Prints the geotextile stability report: a summary with the verdict, the arrangement of the
// layers, the tensile force and restraint of each layer, and a judgement page per state. The
// methods read the shared result of CAnchorDriver afresh, and Quake decides which of the two
// states, normal (index 0) and earthquake (index 1), are printed. Slots keep being reused between
// rows and states, so they are cleared or refilled before the block that shows them is placed. The
// tables add to m_dLineCount by hand, and PageBreakDue and the space checks depend on that count
// matching what was placed.
constexpr double kArcGeotextBlank = -9e32;

// Either sign counts as blank. The exact comparison works because the value is assigned as a
// marker and not calculated.
bool IsArcGeotextBlank(double x) { return std::fabs(x) == 9e32; }

// The driver's current result; null when it was never computed.
const arn::CArcAnchorResult* ArcGeotextPrintedResult()
{
    const arn::CArcAnchorResult* r = arn::CAnchorDriver::Get().GetCurrentResult();
    return r && r->m_nStatus != -1 ? r : nullptr;
}

// The restraint of a state: the two parts, a blank part counting as none.
double ArcGeotextPcos(const arn::CArcAnchorResult& r, int q)
{
    // With 120 in one part and a blank in the other the sum is 120. Two blanks give 0, so the
    // restraint prints as a number and not as a dash.
    double sum = 0;
    if (!IsArcGeotextBlank(r.m_Pcos[q]))
        sum += r.m_Pcos[q];
    if (!IsArcGeotextBlank(r.m_Psin[q]))
        sum += r.m_Psin[q];
    return sum;
}

} // namespace

CString CPrnArcGeotext::Round(double x, int width, int code) const { return ArcReportRound(x, width, code); }

CString CPrnArcGeotext::Value(double x, int width, int code) const { return ArcReportValue(x, width, code); }

// True only on an exact multiple of 39, zero included. Table heads must therefore be counted
// before the first row is tested, and rows must add one line at a time, since a jump from 38 to 40
// would pass the break.
bool CPrnArcGeotext::PageBreakDue() const { return int(m_dLineCount) % 39 == 0; }

// Returns 0 for the normal state alone, 2 for the earthquake state alone and 1 for both. Callers
// therefore print index 0 unless it is 2, and index 1 unless it is 0.
int CPrnArcGeotext::Quake() const
{
    // The states the result was computed in, not those the case could
    // compute: a state never computed is neither printed nor judged.
    const arn::CCase* c = arn::CAnchorDriver::Get().GetCase();
    const int setting = c ? c->GetQuake() : 0;
    const arn::CArcAnchorResult* r = ArcGeotextPrintedResult();
    return r ? r->GetComputedQuake(setting) : setting;
}

void CPrnArcGeotext::PrintGeotextTitle() { PrintGeotextSummary(Quake()); }

void CPrnArcGeotext::PrintGeotextSummary(int quake)
{
    const arn::CAnchorData* data = arn::CAnchorDriver::Get().GetData();
    if (!data)
        return;
    const CString form(u"KaniReportGeotextOp1.gfm");
    m_strTitle = CString(u"ジオテキスタイルを考慮した安定計算報告書");
    PrintCaseMemo(false);
    SetSiteValues();
    PlaceBlock(CString(u"Genba.gfm"), CString(u"3"));
    PrintGyokan(2);
    PlaceBlock(CString(u"Picture.gfm"), CString(u"12"));
    SetValue(37, m_strUnit);
    SetValue(9, data->GetTextYokusiGeotext() + CString(u"効果"));
    // Without a computed result the slots of both states are left as they are, but the block is
    // still placed below.
    if (const arn::CArcAnchorResult* r = ArcGeotextPrintedResult()) {
        const int d13 = arn::CUnitFilter::ValidDigit(13), d28 = arn::CUnitFilter::ValidDigit(28),
                  d29 = arn::CUnitFilter::ValidDigit(29), d25 = arn::CUnitFilter::ValidDigit(25);
        SetValue(66, GetCalcName());
        SetValue(67, Value(m_pCase ? m_pCase->m_Kh : 0.0, 6, 21));
        // The slot numbers of one state. Both states pass through the same loop, and only this
        // table tells them apart, so a slot changed in the form has to be changed here.
        struct Slots
        {
            int pfs, s, t, pcos, fs, pr, afs, left, right, both;
        };
        const Slots stateSlots[2]
            = {{23, 17, 18, 61, 22, 24, 63, 80, 81, 84}, {34, 29, 30, 71, 33, 35, 73, 82, 83, 85}};
        for (int q = 0; q < 2; ++q) {
            const Slots& k = stateSlots[q];
            const double pFs = data->m_pFs[size_t(q)], afs = r->m_AFs[size_t(q)];
            // The widths grow with the number of decimals of the unit, which leaves the same room
            // for the digits before the point whatever precision is set.
            SetValue(k.pfs, Round(pFs, 7 + d13, 13));
            SetValue(k.s, Value(r->m_S[size_t(q)], 10 + d28, 28));
            SetValue(k.t, Value(r->m_T[size_t(q)], 10 + d29, 29));
            SetValue(k.pcos, Round(ArcGeotextPcos(*r, q), 12, 39));
            SetValue(k.fs, Value(r->m_Fs[size_t(q)], 7 + d13, 13));
            CString pr;
            FormatValueBlank(r->m_Pr[size_t(q)], 7 + d25, 25, kArcGeotextBlank, pr, true);
            SetValue(k.pr, pr);
            const bool blank = IsArcGeotextBlank(afs);
            SetValue(k.afs, blank ? CString(u"     -") : Round(afs, 10, 13));
            const CString fp = arn::GetFormatStr(pFs, d13 + 2, d13, CString());
            CString left, right;
            bool keepBlanks = false;
            // A blank factor cannot be compared and counts as OUT. Its dash is padded with spaces
            // on purpose, so they are kept when the two halves are joined.
            if (blank) {
                left = CString(u"-  ＜");
                right = fp + CString(u" … OUT");
                keepBlanks = true;
            } else if (afs >= pFs) {
                left = arn::GetFormatStr(afs, d13 + 2, d13, CString()) + CString(u" ≧");
                right = fp + CString(u" … OK");
            } else {
                left = arn::GetFormatStr(afs, d13 + 2, d13, CString()) + CString(u" ＜");
                right = fp + CString(u" … OUT");
            }
            CString both = left + right;
            // Spaces are dropped only from the joined text; the halves keep theirs. With two
            // decimals, 1.25 against 1.20 gives 1.25≧1.20…OK.
            if (!keepBlanks)
                both.Remove(u' ');
            SetValue(k.left, left);
            SetValue(k.right, right);
            SetValue(k.both, both);
        }
    }
    // Chooses the block for the normal state alone, both states or the earthquake state alone.
    const char16_t* block = quake == 0 ? u"1" : quake == 1 ? u"12" : quake == 2 ? u"2" : u"";
    PlaceBlock(form, CString(block));
    if (const arn::CArcAnchorResult* r = ArcGeotextPrintedResult())
        for (int q = 0; q < 2; ++q)
            if (quake == 1 || quake == (q ? 2 : 0))
                PrintLowerCircleNote(form, CString(u"13"), 86, *r, q);
}

// Fills slot and slot + 1 and places the caller's block, or does nothing when no lower circle is
// found. The caller must keep both slots free.
void CPrnArcGeotext::PrintLowerCircleNote(
    const CString& form, const CString& block, int slot, const arn::CArcAnchorResult& r, int q)
{
    const arn::CAnchorData* data = arn::CAnchorDriver::Get().GetData();
    // The verdict is weighed against the circles the document lists.
    const std::optional<GeotextLowerCircle> lower
        = FindGeotextLowerCircle(m_pDoc ? m_pDoc->GetArcCase() : nullptr, r, q);
    if (!data || !lower)
        return;
    const std::array<CString, 2> note = lower->Note(q, data->m_pFs[q ? 1 : 0]);
    SetValue(slot, note[0]);
    SetValue(slot + 1, note[1]);
    PlaceBlock(form, block);
}

// The arrangement does not depend on the state, so it is printed once and without asking Quake.
void CPrnArcGeotext::PrintGeotextRange()
{
    if (const arn::CAnchorData* data = arn::CAnchorDriver::Get().GetData())
        PrintArcArrangement(*this, *data, CString(u"KaniReportGeotextOp1.gfm"), true);
}

// Opens one page for the formulas, one for the coefficients and then one for each state's tables.
void CPrnArcGeotext::PrintGeotextForce()
{
    const arn::CAnchorData* data = arn::CAnchorDriver::Get().GetData();
    if (!data)
        return;
    const int quake = Quake();
    const CString op2(u"KaniReportGeotextOp2.gfm"), op3(u"KaniReportGeotextOp3.gfm");
    NewPage(false, 0);
    const int code = arn::CUnitFilter::GetGammaWdigitType();
    SetValue(30,
        CString(u"( = ") + arn::TrimString(Value(arn::CCase::GetGanmaW(), code > 4 ? 9 : 8, code)) + CString(u" )"));
    PlaceBlock(op3, CString(u"9"));
    PlaceBlock(op3, CString(u"13"));
    // A layer restrains by its moment about the circle's centre whatever
    // the effect type says: the formula printed is the one computed.
    PlaceBlock(op3, CString(u"15"));
    NewPage(false, 0);
    // The coefficients to the thousandth the dialog takes them to (α1 2/3
    // is 0.667).
    CString text;
    text.Format(u"(= %.3f)", data->m_alpha1);
    SetValue(21, text);
    text.Format(u"(= %.3f)", data->m_alpha2);
    SetValue(22, text);
    // Only the factors of the states being printed are named, so the text agrees with the tables
    // that follow.
    if (quake == 0)
        text.Format(u"(常時Fs=%.1f)", data->m_HFs[0]);
    else if (quake == 2)
        text.Format(u"(地震時Fs=%.1f)", data->m_HFs[1]);
    else
        text.Format(u"(常時Fs=%.1f、地震時Fs=%.1f)", data->m_HFs[0], data->m_HFs[1]);
    SetValue(23, text);
    PlaceBlock(op2, CString(u"0"));
    PlaceBlock(op2, CString(u"6"));
    NewPage(false, 0);
    if (quake != 2)
        PrintGeotextTensile(0);
    if (quake != 0) {
        // The page opened above serves whichever state comes first; only when both are printed
        // does the second need its own.
        if (quake == 1)
            NewPage(false, 0);
        PrintGeotextTensile(1);
    }
}

// Prints two tables for one state: the tensile force of each layer, then the restraint with its
// sum. Both run over the same ordered list, so a layer has the same number in each.
void CPrnArcGeotext::PrintGeotextTensile(int q)
{
    arn::CAnchorData* data = arn::CAnchorDriver::Get().GetData();
    if (!data)
        return;
    const size_t s = q ? 1 : 0;
    const CString op2(u"KaniReportGeotextOp2.gfm"), op3(u"KaniReportGeotextOp3.gfm");
    // The calculation layers in the order of the arrangement table.
    const std::vector<arn::CAnchor*> ordered = ArrangedCalcAnchors(*data);
    SetValue(24,
        CString(q ? u"地震時の引張力と抑止効果は以下のようになる。" : u"常時の引張力と抑止効果は以下のようになる。"));
    SetValue(25, CString(u"A"));
    SetValue(26, CString(q ? u"(地震時)" : u"(常時)"));
    PlaceBlock(op2, CString(u"7"));
    SetValue(40, m_strUnit);
    PlaceBlock(op2, CString(u"8"));
    // The lead's two lines count too, so that the first page's rows stay
    // on it.
    m_dLineCount += 6;
    const bool bishop = m_pCase && m_pCase->IsCalcBishopJanbu();
    const CString dash(u"-   "), dash2(u"-  ");
    CString text;
    // A layer that is inactive or has m_nState 1 still takes its numbered row, but the rest of the
    // row stays empty and it adds nothing to the sums.
    const auto shown = [](const arn::CAnchor* a) { return a && a->m_bActive && a->m_nState != 1; };
    const CString state(q ? u"(地震時)" : u"(常時)");
    std::optional<TableTitle> title(std::in_place, *this, CString(u"ジオテキスタイルの引張力") + state);
    for (size_t i = 0; i < ordered.size(); ++i) {
        // Cleared for every row, or a layer that is not shown would repeat the values of the one
        // before it.
        for (int k = 41; k <= 51; ++k)
            SetValue(k, CString());
        if (PageBreakDue()) {
            PlaceBlock(op2, CString(u"10"));
            NewPage(false, 0);
            PrintGyokan(0);
            PlaceBlock(op2, CString(u"8"));
            // The head repeated on a new page is counted again, one line more for a Bishop or
            // Janbu case.
            m_dLineCount += bishop ? 5 : 4;
        }
        text.Format(u"%d", int(i) + 1);
        SetValue(41, text);
        const arn::CAnchor* a = ordered[i];
        if (shown(a)) {
            const arn::GeotextState& g = a->m_geo[s];
            // A layer the slip surface misses has nothing anchored: its
            // row says so as one without an angle does.
            const bool noTheta = IsArcGeotextBlank(a->m_theta) || !arn::isvalids(g.Le);
            // Both start blank, so values the lookup does not set are treated as missing below.
            double c = kArcGeotextBlank, phi = kArcGeotextBlank;
            data->GetGeotextCFai(a->m_nIndex, c, phi);
            SetValue(42, a->m_name);
            SetValue(43, Round(a->m_y, 8, 33));
            SetValue(44, Round(a->m_L, 6, 39));
            // The friction angle and cohesion belong to the ground and not to the slip surface, so
            // they are printed even for a layer the surface misses. The dash appears only when the
            // value is blank too.
            SetValue(47, noTheta && IsArcGeotextBlank(phi) ? dash : Round(phi, 8, 10));
            SetValue(48, noTheta && IsArcGeotextBlank(c) ? dash : Round(c, 7, 3));
            SetValue(50, Round(a->GetTA(q), 8, 38));
            SetValue(45, noTheta ? dash : Round(g.Le, 6, 33));
            SetValue(46, noTheta ? dash : Round(g.Sv, 8, 38));
            SetValue(49, noTheta ? dash : Round(g.Tp, 8, 38));
            SetValue(51, noTheta ? dash : Round(g.Tavail, 8, 38));
        }
        m_dLineCount += 1;
        PlaceBlock(op2, CString(u"9"));
    }
    PlaceBlock(op2, CString(u"10"));
    // The restraint part opens under its own heading.
    title.reset();
    if (int(m_dLineCount) % 39 + 9 >= 39)
        NewPage(false, 0);
    else
        PrintGyokan(2);
    PlaceBlock(op3, CString(u"0"));
    m_dLineCount += 10;
    PrintGyokan(2);
    PlaceBlock(op2, CString(u"11"));
    double sum1 = 0, sum2 = 0;
    const int effect = data->m_nEffect;
    const arn::CArcAnchorResult* r = ArcGeotextPrintedResult();
    // Without a valid radius there is no circle to measure from, and the slots for spacing, depth
    // and radius stay empty as cleared for the row.
    const arn::CArcAnchorResult* circle = r && arn::isvalids(r->m_r) ? r : nullptr;
    title.emplace(*this, CString(u"ジオテキスタイルの抑止力") + state);
    for (size_t i = 0; i < ordered.size(); ++i) {
        for (int k : {52, 53, 54, 55, 56, 57, 58, 59, 60, 90, 91, 92})
            SetValue(k, CString());
        if (PageBreakDue()) {
            PlaceBlock(op2, CString(u"13"));
            NewPage(false, 0);
            PrintGyokan(0);
            PlaceBlock(op2, CString(u"11"));
            m_dLineCount += 3;
        }
        text.Format(u"%d", int(i) + 1);
        SetValue(52, text);
        const arn::CAnchor* a = ordered[i];
        if (shown(a)) {
            const arn::GeotextState& g = a->m_geo[s];
            SetValue(53, a->m_name);
            // The same test as in the first table, so a layer dashed there is dashed here as well.
            // It is left out of the sums.
            if (IsArcGeotextBlank(a->m_theta) || !arn::isvalids(g.Le)) {
                SetValue(54, dash);
                for (int k : {55, 56, 57, 58, 59, 60, 90, 91, 92})
                    SetValue(k, dash2);
            } else {
                SetValue(54, Round(g.Tavail, 7, 38));
                // What Tr = Tavail·y / (b·R) takes: the spacing b, the
                // layer's depth y under the centre and the radius R.
                if (circle) {
                    SetValue(90, Round(a->m_pitch, 6, 33));
                    // The depth is the centre's height less the layer's: a centre at 20.0 and a
                    // layer at 12.5 give 7.5.
                    SetValue(91, Round(circle->m_yc - a->m_y, 7, 33));
                    SetValue(92, Round(circle->m_r, 7, 33));
                }
                // Turns the tangent back into degrees, so 0.577 gives about 30. A blank must be
                // kept apart, because its arctangent would come out as a believable -90.
                const double phi = IsArcGeotextBlank(a->m_tanPhi2) ? kArcGeotextBlank
                                                                   : std::atan(a->m_tanPhi2) / 3.1415926536 * 180.0;
                // With effect type 3 the angle and friction columns are dashed, while the
                // restraint in slot 58 is still printed and summed.
                SetValue(55, effect == 3 ? dash2 : Round(std::fabs(a->m_theta), 6, 39));
                SetValue(56, effect == 3 ? dash2 : Round(phi, 8, 10));
                SetValue(57, effect == 3 ? dash2 : Round(a->m_tanPhi2, 9, 11));
                SetValue(58, Round(g.GetTr(), 8, 39));
                // Blank parts must be skipped: a single -9e32 would swamp the whole sum.
                if (!IsArcGeotextBlank(g.part[0]))
                    sum1 += g.part[0];
                if (!IsArcGeotextBlank(g.part[1]))
                    sum2 += g.part[1];
            }
        }
        m_dLineCount += 1;
        PlaceBlock(op2, CString(u"12"));
    }
    PlaceBlock(op2, CString(u"13"));
    // The total uses the slot of the Tr column, so it may be set only after the last row has been
    // placed.
    SetValue(58, Round(sum1 + sum2, 9, 39));
    PlaceBlock(op2, CString(u"14"));
    m_dLineCount += 1;
    if (int(m_dLineCount) % 39 < 32)
        PrintGyokan(2);
    else
        NewPage(false, 0);
    PlaceBlock(op3, CString(u"1"));
    m_dLineCount += 7;
}

// Prints a judgement page for each computed state, the normal one first.
void CPrnArcGeotext::PrintGeotextEffect()
{
    const int quake = Quake();
    if (quake != 2)
        PrintGeotextJudge(0);
    if (quake != 0)
        PrintGeotextJudge(1);
}

// Shows the sums, the formula with its values put in and the verdict for one state. Without a
// result the page is still printed, but with no values or verdict filled in.
void CPrnArcGeotext::PrintGeotextJudge(int q)
{
    const arn::CAnchorData* data = arn::CAnchorDriver::Get().GetData();
    if (!data)
        return;
    const size_t s = q ? 1 : 0;
    const CString form(u"KaniReportGeotextOp3.gfm");
    NewPage(false, 0);
    SetValue(9, CString(q ? u"(地震時)" : u"(常時)"));
    PlaceBlock(form, CString(u"4"));
    SetValue(39, ArcReportSlidingSum(q));
    SetValue(7, CString());
    // The slots of the formula line are emptied before the result is looked up, so values of the
    // state printed before cannot remain in them.
    for (int k = 93; k <= 96; ++k)
        SetValue(k, CString());
    if (const arn::CArcAnchorResult* r = ArcGeotextPrintedResult()) {
        const double pFs = data->m_pFs[s], afs = r->m_AFs[s];
        const int d28 = arn::CUnitFilter::ValidDigit(28), d29 = arn::CUnitFilter::ValidDigit(29);
        SetValue(1, Round(pFs, 11, 13));
        SetValue(2, Round(r->m_S[s], 8 + d28, 28));
        SetValue(3, Round(r->m_T[s], 8 + d29, 29));
        // Formatted once, so the restraint reads the same in the list, in the second place that
        // shows it and in the formula line.
        const CString pcos = Round(ArcGeotextPcos(*r, q), 10, 39);
        SetValue(4, pcos);
        SetValue(24, pcos);
        SetValue(10, IsArcGeotextBlank(afs) ? CString(u"    -") : Round(afs, 7, 13));
        // The formula line with the values put in, each as wide as it is.
        SetValue(93, arn::TrimString(Round(r->m_S[s], 8 + d28, 28)));
        SetValue(94, arn::TrimString(pcos));
        SetValue(95, arn::TrimString(Round(r->m_T[s], 8 + d29, 29)));
        SetValue(96, arn::TrimString(IsArcGeotextBlank(afs) ? CString(u"-") : Round(afs, 7, 13)));
        SetValue(12, Round(pFs, 7, 13));
        // Equality passes, as in the summary. A factor left at -9e32 lies below any planned
        // factor, so it prints as a dash with ＜ and OUT without a case of its own.
        const bool ok = afs >= pFs;
        SetValue(11, CString(ok ? u"≧" : u"＜"));
        SetValue(13, CString(ok ? u"OK" : u"OUT"));
        SetValue(14, CString(ok ? u"いる。" : u"いない。"));
    }
    PlaceBlock(form, CString(u"5"));
    PlaceBlock(form, CString(u"6"));
    PlaceBlock(form, CString(u"7"));
    if (const arn::CArcAnchorResult* r = ArcGeotextPrintedResult())
        PrintLowerCircleNote(form, CString(u"16"), 97, *r, q);
}
