// The anchor-force stability report of CPrnArcAnchor: the summary with the
// results, the anchors' arrangement, each anchor's restraint with the sums
// and the effect check.
#include "report/kinds/PrnArcAnchor.h"

#include "app/ARNwinApp.h"
#include "outside/arncalc/anchor/AnchorDriver.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/printlayout/InsAll3.h"

#include <cmath>
#include <utility>
#include <vector>

namespace {

constexpr double kArcAnchorBlank = -9e32;

// Takes the blank mark in either sign. Test a value with this before calculating with it, because
// a blank swamps everything: 9e32 + 120 is still 9e32 in a double.
bool IsArcAnchorBlank(double x) { return std::fabs(x) == 9e32; }

// The result the summary and the effect page read: the driver's current
// result, brought to the chosen circle before printing; null when it was
// never computed.
const arn::CArcAnchorResult* ArcAnchorPrintedResult()
{
    // A status of -1 is treated like a missing result, so callers have one null test for both
    // cases.
    const arn::CArcAnchorResult* r = arn::CAnchorDriver::Get().GetCurrentResult();
    return r && r->m_nStatus != -1 ? r : nullptr;
}

} // namespace

// The list is never empty, so a caller's loop runs at least once. When the result holds neither
// state, state 1 is taken only if both factors of state 0 are blank; a single value in m_Fs[0] or
// m_AFs[0] is enough to choose state 0.
std::vector<int> ArcReportStates(const arn::CArcAnchorResult& r)
{
    std::vector<int> states;
    for (int q = 0; q < 2; ++q)
        if (r.HasState(q))
            states.push_back(q);
    if (states.empty())
        states.push_back(IsArcAnchorBlank(r.m_Fs[0]) && IsArcAnchorBlank(r.m_AFs[0]) ? 1 : 0);
    return states;
}

CString ArcReportStateLabel(const arn::CArcAnchorResult& r, int q)
{
    if (q == 1)
        return CString(u"(地震時)");
    return r.HasState(1) ? CString(u"(常時)") : CString();
}

CString ArcReportSlidingSum(int q) { return CString(q == 1 ? u"Σ(T+Te)" : u"ΣT"); }

// One exceeded force decides the whole check and ends the scan, while a force within its limit is
// only remembered. Within, not judged, over gives kOver; within, not judged gives kWithin; a list
// that is empty or holds only unjudged anchors stays kNone.
ArcAnchorForceCheck ArcAnchorForceChecked(const arn::CAnchorData& data)
{
    arn::CAnchorArray placed;
    data.GetAreas().GetFullAreaAnchor(placed);
    ArcAnchorForceCheck check = ArcAnchorForceCheck::kNone;
    for (int k = 0; k < placed.GetSize(); ++k) {
        const arn::CAnchorData::AllowableVerdict v = data.GetAllowableVerdict(*placed.GetAt(k));
        if (v == arn::CAnchorData::kOver)
            return ArcAnchorForceCheck::kOver;
        if (v == arn::CAnchorData::kWithin)
            check = ArcAnchorForceCheck::kWithin;
    }
    return check;
}

CString ArcAnchorForceVerdict(ArcAnchorForceCheck check, bool words)
{
    switch (check) {
    case ArcAnchorForceCheck::kWithin:
        return CString(u"Td ≦ Ta … OK");
    case ArcAnchorForceCheck::kOver:
        return words ? arn::CAnchorData::OverAllowableVerdict() : CString(u"Td ＞ Ta … NG");
    case ArcAnchorForceCheck::kNone:
        break;
    }
    return CString();
}

// Returns the tail of a sentence whose beginning stands on the form, so the joining word must suit
// both halves. A met factor with exceeded forces continues with "but", an unmet one ends its
// sentence and adds "also", and then the shared wording for the exceeded forces follows.
CString ArcAnchorEffectClosing(bool met, ArcAnchorForceCheck check)
{
    if (check != ArcAnchorForceCheck::kOver)
        return CString(met ? u"いる。" : u"いない。");
    return CString(met ? u"いるが、" : u"いない。また、") + CString(arn::CAnchorData::kOverAllowableWords);
}

CString ArcAnchorOverNames(const arn::CAnchorData& data) { return AnchorOverNote(data.GetOverAllowableText()); }

CString ArcAnchorOverFsNote(ArcAnchorForceCheck check)
{
    if (check != ArcAnchorForceCheck::kOver)
        return CString();
    return CString(u"※ AFs は Po＝Td/a として求めた値であり、上記のアンカーはその Td を負担できない。");
}

CString ArcAnchorUnusedNote() { return CString(u"nα, αH の －：この計算方法では用いない"); }

CString CPrnArcAnchor::Round(double x, int width, int code) const { return ArcReportRound(x, width, code); }

CString CPrnArcAnchor::Value(double x, int width, int code) const { return ArcReportValue(x, width, code); }

// The counter is a double and is cut to whole lines first, so 39.5 counts as 39. A counter of 0
// also passes the test, so the lines of a table's head must be counted before its first row is
// tested.
bool CPrnArcAnchor::PageBreakDue() const
{
    const int lines = int(m_dLineCount);
    return lines % 39 == 0;
}

void CPrnArcAnchor::PrintSiteBlock(const char16_t* picture)
{
    SetSiteValues();
    PlaceBlock(CString(u"Genba.gfm"), CString(u"3"));
    PrintGyokan(2);
    PlaceBlock(CString(u"Picture.gfm"), CString(picture));
}

void CPrnArcAnchor::PrintAnchorTitle()
{
    arn::CAnchorDriver& driver = arn::CAnchorDriver::Get();
    const arn::CAnchorData* data = driver.GetData();
    if (!data)
        return;
    const CString form(u"KaniReportAnchorOp1.gfm");
    m_strTitle = CString(u"アンカー力を考慮した安定計算報告書");
    PrintCaseMemo(false);
    PrintSiteBlock(u"12");
    SetValue(37, m_strUnit);
    SetValue(9, data->GetTextYokusi() + CString(u"効果"));
    // Bishop and Janbu show the resisting sum at the factor with the anchors
    // (Janbu its correction too); the first block of a pair is the check's.
    const arn::CCase* base = driver.GetCase();
    const char16_t* pair[2] = {u"1", u"2"};
    // The pair is chosen by method and the member of the pair by the kind of run. A check by Janbu
    // takes block 11 and another run 12; the other method of this group takes 13 or 14. A
    // repeat-case setting keeps the plain blocks 1 and 2 whatever the method.
    if (base && !base->IsRepeatCaseSetting() && base->IsCalcBishopJanbu()) {
        const bool janbu = m_pCase && m_pCase->IsCalcJanbu();
        pair[0] = janbu ? u"11" : u"13";
        pair[1] = janbu ? u"12" : u"14";
    }
    const CString block(driver.m_nKind == arn::CAnchorDriver::kCheck ? pair[0] : pair[1]);
    const arn::CArcAnchorResult* r = ArcAnchorPrintedResult();
    // Without a result the block is still laid with the site texts and the label of the sliding
    // sum, but no figures or verdicts are filled in.
    if (!r) {
        SetValue(39, ArcReportSlidingSum(0));
        PlaceBlock(form, block);
        return;
    }
    // The factor is judged against the planned one as it was computed; an
    // anchor whose design force exceeds its allowable force fails a check
    // of its own beside it, and the anchors are named under both.
    const ArcAnchorForceCheck check = ArcAnchorForceChecked(*data);
    // One summary per state the anchors were computed in.
    for (const int q : ArcReportStates(*r)) {
        const double pFs = data->m_pFs[q];
        const double afs = r->m_AFs[q];
        // These decimals are added to the field widths below, so that the digits before the point
        // keep their room when a code shows more decimals: 3 decimals make 7 + 3 = 10 characters.
        const int d13 = arn::CUnitFilter::ValidDigit(13), d28 = arn::CUnitFilter::ValidDigit(28),
                  d29 = arn::CUnitFilter::ValidDigit(29);
        SetValue(38, ArcReportStateLabel(*r, q));
        SetValue(66, GetCalcName());
        SetValue(23, Round(pFs, 7 + d13, 13));
        SetValue(17, Value(r->m_S[q], 10 + d28, 28));
        SetValue(39, ArcReportSlidingSum(q));
        SetValue(18, Value(r->m_T[q], 10 + d29, 29));
        SetValue(64, Value(r->m_f0, 7, 9));
        SetValue(65, Value(r->m_SA, 10 + d28, 28));
        // Effect 0 counts the holding part alone, 1 the tightening part alone and 2 both. The part
        // left out gets a dash here, although the result may carry a number for it.
        SetValue(61, data->m_nEffect == 1 ? CString(u"        -") : Round(r->m_Pcos[q], 12, 39));
        SetValue(62, data->m_nEffect == 0 ? CString(u"        -") : Round(r->m_Psin[q], 12, 39));
        SetValue(22, Value(r->m_Fs[q], 7 + d13, 13));
        CString pr;
        FormatValueBlank(r->m_Pr[q], 7 + arn::CUnitFilter::ValidDigit(25), 25, kArcAnchorBlank, pr, true);
        SetValue(24, pr);
        const bool blank = IsArcAnchorBlank(afs);
        SetValue(63, blank ? CString(u"     -") : Round(afs, 10, 13));
        // The raw value is compared even when it is blank, so the sign of the blank settles the
        // verdict: -9e32 reads "＜" and OUT, +9e32 reads "≧" and OK. An ordinary 1.25 against a
        // planned 1.20 gives "≧" and OK.
        const bool ok = afs >= pFs;
        const CString mark(ok ? u" ≧" : u" ＜");
        SetValue(80, blank ? CString(ok ? u"-  ≧" : u"-  ＜") : arn::GetFormatStr(afs, d13 + 2, d13, CString()) + mark);
        SetValue(81, arn::GetFormatStr(pFs, d13 + 2, d13, CString()) + CString(ok ? u" … OK" : u" … OUT"));
        SetValue(83, ArcAnchorForceVerdict(check, true));
        // The anchors over their allowable force are named under the
        // verdicts, on the same page.
        const bool over = check == ArcAnchorForceCheck::kOver;
        const CString notes(u"16");
        // The height of the notes is added to that of the summary block, so the two move to a new
        // page together. Testing the block alone could leave the verdict on one page and the names
        // of the failing anchors on the next. The slots above are filled before this possible page
        // change and must outlast it.
        if (CInsAll3* layout = Layout(); layout
            && IsPageFull(layout->GetBlockHeight(form, block) + (over ? layout->GetBlockHeight(form, notes) : 0)))
            NewPage(false, 0);
        PlaceBlock(form, block);
        if (over) {
            SetValue(82, ArcAnchorOverNames(*data));
            SetValue(84, ArcAnchorOverFsNote(check));
            PlaceBlock(form, notes);
        }
    }
}

void CPrnArcAnchor::PrintAnchorRange()
{
    if (const arn::CAnchorData* data = arn::CAnchorDriver::Get().GetData())
        PrintArcArrangement(*this, *data, CString(u"KaniReportAnchorOp1.gfm"), false);
}

void CPrnArcAnchor::PrintAnchorForce()
{
    arn::CAnchorDriver& driver = arn::CAnchorDriver::Get();
    // The data is not const here because ArrangedCalcAnchors writes the calculation index into its
    // anchors.
    arn::CAnchorData* data = driver.GetData();
    if (!data)
        return;
    const CString form(u"KaniReportAnchorOp2.gfm");
    NewPage(false, 0);
    const arn::CCase* current = driver.GetCase();
    // These are the formulas for the methods without nα. Janbu replaces both texts, calculation
    // type 4 only that of Ps.
    CString phText(u"( Ph＝Po･cosβ )"), psText(u"( Ps＝Po･sinβ･tanφ )");
    const bool janbu = current && current->IsCalcJanbu();
    const bool code4 = current && current->m_nCalcType == 4;
    // Only the formulas of Bishop and Janbu divide by nα.
    const bool nAlphaUsed = janbu || code4;
    if (janbu) {
        phText = CString(u"( Ph＝Po･cosβ/cosα )");
        psText = CString(u"( Ps＝Po･sinθ･tanφ/nα )");
    } else if (code4) {
        psText = CString(u"( Ps＝Po･sinθ･tanφ/nα )");
    }
    const int effect = data->m_nEffect;
    const char16_t* lead = u"";
    if (effect == 0)
        lead = u"アンカー抑止力は、引き止め効果(Ph) のみを考慮し、以下のように算出する。";
    else if (effect == 1)
        lead = u"アンカー抑止力は、締め付け効果(Ps) のみを考慮し、以下のように算出する。";
    else if (effect == 2)
        lead = u"アンカー抑止力は、引き止め効果(Ph) と締め付け効果(Ps) を考慮し、以下のように算出する。";
    SetValue(32, CString(lead));
    PlaceBlock(form, CString(u"0"));
    m_dLineCount += 3;

    // The calculation anchors in the order of the arrangement table.
    arn::CAnchorArray& calc = data->GetArrayAnchor();
    // Must run before the rows, since the test for installed anchors further down reads the
    // m_nIndex set by this call.
    const std::vector<arn::CAnchor*> ordered = ArrangedCalcAnchors(*data);
    const bool bishop = m_pCase && m_pCase->IsCalcBishopJanbu();
    const CString head(bishop ? u"14" : u"1");
    const CString row(bishop ? u"15" : u"2");
    SetValue(40, m_strUnit);
    PlaceBlock(form, head);
    // The head is counted as 4 or 3 lines. After a page break one more is added, for the spacing
    // line laid above the repeated head.
    m_dLineCount += bishop ? 4 : 3;
    double sumPh = 0, sumPs = 0;
    bool note = false, shortAnchorage = false, unused = false;
    CString text;
    const CString dash(u"-  ");
    const TableTitle title(*this, CString(u"アンカー抑止力"));
    for (int i = 0; i < calc.GetSize(); ++i) {
        // Slots keep their values from row to row, and several branches below fill only some of
        // them. Without this clearing, an inactive anchor would show the forces or the mark of the
        // anchor above it.
        for (int s = 41; s <= 54; ++s)
            SetValue(s, CString());
        if (PageBreakDue()) {
            PlaceBlock(form, CString(u"3"));
            NewPage(false, 0);
            PrintGyokan(0);
            SetValue(40, m_strUnit);
            PlaceBlock(form, head);
            m_dLineCount += bishop ? 5 : 4;
        }
        text.Format(u"%d", i + 1);
        SetValue(41, text);
        // An arrangement anchor without its calculation anchor prints its
        // number only.
        const arn::CAnchor* a = i < int(ordered.size()) ? ordered[size_t(i)] : nullptr;
        // An inactive anchor, or one in state 1, keeps its numbered row but shows no values and
        // adds nothing to the sums.
        if (a && a->m_bActive && a->m_nState != 1) {
            SetValue(42, Round(a->GetTd(), 7, 39));
            SetValue(43, Round(a->m_pitch, 5, 39));
            SetValue(44, Round(a->m_theta, 6, 39));
            SetValue(54, a->m_bAlphaH ? Round(a->m_alphaH, 6, 39) : CString(u"- "));
            unused = unused || !a->m_bAlphaH;
            if (effect != 0) {
                // A nonzero m_nPhiSource takes the second tangent, and the angle is then worked
                // back from it: 0.5774 gives about 30.0 degrees. The blank is tested first,
                // because the arctangent of so large a number would print as a believable 90
                // degrees.
                const double tanPhi = data->m_nPhiSource ? a->m_tanPhi2 : a->m_tanPhi;
                double phi = a->m_phi;
                if (data->m_nPhiSource)
                    phi = IsArcAnchorBlank(a->m_tanPhi2) ? kArcAnchorBlank
                                                         : std::atan(a->m_tanPhi2) / 3.1415926536 * 180.0;
                SetValue(46, Round(tanPhi, 9, 11));
                SetValue(45, Round(phi, 8, 44));
            } else {
                SetValue(46, CString(u"-    "));
                SetValue(45, CString(u"-    "));
            }
            if (!IsArcAnchorBlank(a->m_Po)) {
                // The slip angle at the anchor is what remains of β after the anchor's own
                // inclination: 50 less 20 gives 30. If either is blank the difference is blank
                // too, rather than a huge number.
                const double alpha = !IsArcAnchorBlank(a->m_beta) && !IsArcAnchorBlank(a->m_theta)
                    ? a->m_beta - a->m_theta
                    : kArcAnchorBlank;
                SetValue(47, Round(alpha, 6, 39));
                SetValue(48, Round(a->m_Po, 7, 39));
                SetValue(50, Round(a->m_beta, 6, 39));
                SetValue(51, effect == 1 ? dash : Round(a->m_Ph, 7, 39));
                SetValue(52, effect == 0 ? dash : Round(a->m_Ps, 7, 39));
                SetValue(53, nAlphaUsed ? Round(a->m_nAlpha, 6, 23) : dash);
                unused = unused || !nAlphaUsed;
                // The mark in the row and the explaining block under the table go together: the
                // flag set here is what brings in block 5 after the sums.
                if (a->m_nNote == 2) {
                    SetValue(49, CString(u"※"));
                    note = true;
                }
                // Each part is added only if it has a value, as a single blank would wipe out the
                // whole sum.
                if (!IsArcAnchorBlank(a->m_Ph))
                    sumPh += a->m_Ph;
                if (!IsArcAnchorBlank(a->m_Ps))
                    sumPs += a->m_Ps;
            } else {
                // Dashes mean that the anchor takes part but has no force; an anchor not yet
                // installed leaves these cells empty. With 3 installed, indices 0 to 2 get dashes
                // and index 3 stays empty. In a check every active anchor of state 0 counts as
                // installed.
                const bool counted = a->m_bActive && a->m_nState == 0
                    && (driver.m_nKind == arn::CAnchorDriver::kCheck || a->m_nIndex < data->m_nInstalled);
                if (counted) {
                    for (int s = 47; s <= 53; ++s)
                        SetValue(s, dash);
                    // An anchor the slip meets before its anchorage holds
                    // nothing; the mark says why its force is missing.
                    const bool cut = a->IsAnchorageShort();
                    // Must follow the loop above, which also puts a dash in slot 49. The mark, or
                    // an empty text, replaces that dash.
                    SetValue(49, cut ? CString(u"＊") : CString());
                    shortAnchorage = shortAnchorage || cut;
                }
            }
        }
        m_dLineCount += 1;
        PlaceBlock(form, row);
    }
    PlaceBlock(form, CString(u"3"));
    // Slots 51 and 52 carried the row values and now take the totals, which is possible because
    // the last row has already been laid. A part the effect leaves out has a dash in place of its
    // total, even if values were summed for it.
    SetValue(51, effect == 1 ? dash : Round(sumPh, 7, 39));
    SetValue(52, effect == 0 ? dash : Round(sumPs, 7, 39));
    PlaceBlock(form, CString(u"4"));
    m_dLineCount += 1;
    if (note) {
        PlaceBlock(form, CString(u"5"));
        m_dLineCount += 1;
    }
    if (shortAnchorage) {
        PlaceBlock(form, CString(u"16"));
        m_dLineCount += 1;
    }
    SetValue(55, CString(u"(") + data->GetTextKakudo() + CString(u")"));
    SetValue(56, phText);
    SetValue(57, psText);
    // Set in both cases, so that an empty text replaces whatever the slot held before.
    SetValue(58, unused ? ArcAnchorUnusedNote() : CString());
    PlaceClosingNote(form, CString(u"6"));
    m_dLineCount += 9;
    if (janbu) {
        PlaceFitting(form, CString(u"12"));
        m_dLineCount += 2;
    } else if (code4) {
        PlaceFitting(form, CString(u"13"));
        m_dLineCount += 2;
    }
}

void CPrnArcAnchor::PrintAnchorEffect()
{
    const arn::CAnchorData* data = arn::CAnchorDriver::Get().GetData();
    if (!data)
        return;
    const CString form(u"KaniReportAnchorOp3.gfm");
    const int effect = data->m_nEffect;
    const bool bishop = m_pCase && m_pCase->IsCalcBishopJanbu();
    const bool janbu = m_pCase && m_pCase->IsCalcJanbu();
    const arn::CArcAnchorResult* r = ArcAnchorPrintedResult();
    const ArcAnchorForceCheck check = ArcAnchorForceChecked(*data);
    // The check of each state the anchors were computed in, each on a page
    // of its own; without a result the page shows the formulas only.
    const std::vector<int> states = r ? ArcReportStates(*r) : std::vector<int> {-1};
    // Without a result the list holds the single entry -1, which gives one pass and one page. That
    // -1 must not reach the arrays, so every read by q stands behind the test of r; the sliding
    // sum takes any value other than 1 as the normal state.
    for (const int q : states) {
        NewPage(false, 0);
        SetValue(6, data->GetTextYokusi() + CString(u"効果"));
        SetValue(7, effect == 0 ? CString(u"※ ΣPs=0 とする") : effect == 1 ? CString(u"※ ΣPh=0 とする") : CString());
        SetValue(9, r ? ArcReportStateLabel(*r, q) : CString());
        // The sliding forces the check divides by are the state's own.
        SetValue(39, ArcReportSlidingSum(q));
        if (r) {
            const double pFs = data->m_pFs[q];
            const double afs = r->m_AFs[q];
            const int d28 = arn::CUnitFilter::ValidDigit(28), d29 = arn::CUnitFilter::ValidDigit(29);
            SetValue(1, Round(pFs, 11, 13));
            // m_SA is one value for the result and not one per state, so with Bishop or Janbu the
            // pages of both states show the same number here.
            SetValue(2, Round(bishop ? r->m_SA : r->m_S[q], 8 + d28, 28));
            SetValue(3, Round(r->m_T[q], 8 + d29, 29));
            const CString pcos = Round(r->m_Pcos[q], 10, 39);
            const CString psin = Round(r->m_Psin[q], 10, 39);
            SetValue(4, pcos);
            // Slots 4 and 5 give both sums as calculated, while 24 and 25 put a dash for the part
            // the effect leaves out.
            SetValue(24, effect == 1 ? CString(u"      -") : pcos);
            SetValue(5, psin);
            SetValue(25, effect != 0 ? psin : CString(u"      -"));
            SetValue(19, Round(r->m_f0, 7, 9));
            SetValue(10, IsArcAnchorBlank(afs) ? CString(u"    -") : Round(afs, 7, 13));
            SetValue(12, Round(pFs, 7, 13));
            // As in the summary, a blank factor is compared by its raw value, so the sign of the
            // blank decides between OK and OUT while slot 10 shows a dash.
            const bool ok = afs >= pFs;
            SetValue(11, CString(ok ? u"≧" : u"＜"));
            SetValue(13, CString(ok ? u"OK" : u"OUT"));
            // The design forces against the allowable ones are a check of
            // their own: the factor counts forces the anchors may not carry.
            SetValue(16,
                CString(check == ArcAnchorForceCheck::kNone   ? u""
                        : check == ArcAnchorForceCheck::kOver ? u"NG"
                                                              : u"OK"));
            SetValue(17,
                CString(check == ArcAnchorForceCheck::kNone   ? u""
                        : check == ArcAnchorForceCheck::kOver ? u"＞"
                                                              : u"≦"));
            SetValue(14, ArcAnchorEffectClosing(ok, check));
            SetValue(15, ArcAnchorOverNames(*data));
            SetValue(18, ArcAnchorOverFsNote(check));
        } else {
            // Slots 16 to 18 are emptied so that a page without a result cannot show a force
            // verdict or note left from an earlier one.
            for (int slot : {16, 17, 18})
                SetValue(slot, CString());
        }
        PlaceBlock(form, CString(janbu ? u"11" : u"0"));
        if (data->m_nBlockVariant == 0)
            PlaceBlock(form, CString(janbu ? u"9" : u"1"));
        else
            PlaceBlock(form, CString(janbu ? u"10" : u"2"));
        PlaceBlock(form, CString(u"3"));
    }
}

void CPrnArcAnchor::PrintAnchorDetail()
{
    const arn::CAnchorData* data = arn::CAnchorDriver::Get().GetData();
    // The whole section is dropped unless at least one anchor has its design force calculated from
    // a tendon; single anchors without one get dashes in the tables below.
    if (!data || !data->GetArrayAnchor().IsExistTdCalc())
        return;
    const arn::CAnchorRates& rates = data->GetAreas().m_rates;
    const CString op2(u"KaniReportAnchorOp2.gfm"), op3(u"KaniReportAnchorOp3.gfm");
    NewPage(false, 0);
    SetValue(40, m_strUnit);
    // The column head's unit of the tendon's strengths, as the Word list
    // gives it.
    SetValue(72, CString(u"(") + m_strUnit + CString(u")"));
    SetValue(60, data->GetTextAncType());
    SetValue(75, Round(rates.kTus, 4, 39));
    SetValue(76, Round(rates.kTys, 4, 39));
    // The rates again inside the formulas under the allowable forces.
    for (const auto& [slot, rate] : {std::pair {78, rates.kTus}, std::pair {79, rates.kTys}}) {
        CString text = Round(rate, 4, 39);
        // In the formulas the rate stands inside running text, so the padding that aligns it in a
        // column is cut off.
        SetValue(slot, text.Trim());
    }
    SetValue(77, Round(rates.hiki, 4, 40));
    PlaceBlock(op2, CString(u"7"));
    m_dLineCount += 6;
    arn::CAnchorArray anchors;
    data->GetAreas().GetFullAreaAnchor(anchors);
    const CString dash(u"-  "), none(u"  -  ");
    CString text;
    // One table after the other, each with its own head, row and foot.
    const auto table = [&](const CString& form, const char16_t* name, const char16_t* head, const char16_t* row,
                           const char16_t* foot, double headLines, auto fill) {
        // The title object lives as long as the table, so pages begun inside the loop go on under
        // this table's name. The caller must lay the first head and count its lines before
        // calling; here the head is laid only after a break.
        const TableTitle title(*this, CString(name));
        for (int j = 0; j < anchors.GetSize(); ++j) {
            for (int s = 61; s <= 71; ++s)
                SetValue(s, CString());
            if (PageBreakDue()) {
                PlaceBlock(form, CString(foot));
                NewPage(false, 0);
                PrintGyokan(0);
                PlaceBlock(form, CString(head));
                m_dLineCount += headLines;
            }
            text.Format(u"%d", j + 1);
            SetValue(61, text);
            const arn::CAnchor& a = *anchors.GetAt(j);
            // An anchor without a calculated design force keeps its row and number, so the
            // numbering agrees with the arrangement table. The fill function is skipped, and its
            // ten slots get dashes.
            if (a.m_tendon.m_bTdCalc == 0) {
                for (int s = 62; s <= 71; ++s)
                    SetValue(s, none);
            } else {
                fill(a);
            }
            m_dLineCount += 1;
            PlaceBlock(form, CString(row));
        }
        PlaceBlock(form, CString(foot));
        PrintGyokan(2);
    };
    PlaceBlock(op2, CString(u"8"));
    m_dLineCount += 3;
    table(op2, u"アンカー設計力の照査", u"8", u"9", u"10", 3, [&](const arn::CAnchor& a) {
        const arn::CAnchorTendon& t = a.m_tendon;
        SetValue(62, a.m_name);
        // The two flags are negative: a nonzero value means that the check is not made. That is
        // why the strengths belonging to a skipped check, Tys for the one and U and taub for the
        // other, appear as dashes in the same row.
        SetValue(63, CString(t.m_bBy ? u"しない" : u"する"));
        SetValue(64, CString(t.m_bBt ? u"しない" : u"する"));
        SetValue(65, Round(t.m_lambda, 4, 39));
        SetValue(66, Round(t.m_Tus, 7, 40));
        SetValue(67, t.m_bBy ? dash : Round(t.m_Tys, 7, 40));
        // U belongs to the bond of tendon and grout, which the bt flag
        // leaves unchecked; da sizes the body against the ground. Both are
        // shown as typed.
        const auto typed
            = [](double x, int code) { return arn::GetFormatStr(x, 7, ArcReportTypedDecimals(x, code), CString()); };
        SetValue(68, t.m_bBt ? dash : typed(t.m_U, 40));
        SetValue(69, typed(t.m_da, 42));
        SetValue(70, t.m_bBt ? dash : Round(t.m_taub, 7, 39));
        SetValue(71, Round(t.m_tau, 7, 39));
    });
    PlaceBlock(op2, CString(u"11"));
    NewPage(false, 0);
    PlaceBlock(op3, CString(u"4"));
    PlaceBlock(op3, CString(u"5"));
    m_dLineCount += 6;
    table(op3, u"許容アンカー力", u"5", u"6", u"7", 4, [&](const arn::CAnchor& a) {
        // The same flags apply here: the yield-based value is a dash when m_bBy is set, and the
        // bond value between tendon and grout when m_bBt is set. The ground bond in slot 69 and
        // the resulting Ta are shown in either case.
        const arn::CAnchorTendon& t = a.m_tendon;
        SetValue(62, a.m_name);
        SetValue(63, Round(a.GetkTus(), 7, 39));
        SetValue(64, t.m_bBy ? dash : Round(a.GetkTys(), 7, 39));
        SetValue(65, Round(t.m_lambda, 4, 39));
        SetValue(66, Round(a.GetTa1(), 7, 39));
        SetValue(67, Round(a.m_La, 6, 39));
        SetValue(68, t.m_bBt ? dash : Round(a.GetTab(), 7, 39));
        SetValue(69, Round(a.GetTag(), 7, 39));
        SetValue(70, Round(a.GetTa2(), 7, 39));
        SetValue(71, Round(a.GetTa(), 7, 39));
    });
    PlaceBlock(op3, CString(u"8"));
    // Each checked anchor's design force against what it can carry: a table
    // of its own that breaks where the page ends, under its title and head.
    PrintGyokan(0);
    SetValue(72, CString(u"(") + m_strUnit + CString(u")"));
    CInsAll3* layout = Layout();
    // Without a layout each height is 0, and the tests below then begin no new page.
    const auto height = [&](const char16_t* block) { return layout ? layout->GetBlockHeight(op3, CString(block)) : 0; };
    const int rowSpace = height(u"14") + height(u"15");
    // The title, the head, one row and the foot must all fit, or the table starts on a new page.
    // This keeps a title and head from standing alone at the bottom.
    if (layout && IsPageFull(height(u"12") + height(u"13") + rowSpace))
        NewPage(false, 0);
    const TableTitle title(*this, CString(u"設計アンカー力の照査"));
    PlaceBlock(op3, CString(u"12"));
    PlaceBlock(op3, CString(u"13"));
    for (int j = 0; j < anchors.GetSize(); ++j) {
        for (int s = 61; s <= 66; ++s)
            SetValue(s, CString());
        if (layout && IsPageFull(rowSpace)) {
            // The foot closes the part on the old page before the change, and its room was
            // reserved by rowSpace. On the new page only the head is laid again, since block 12
            // belongs to the start of the table.
            PlaceBlock(op3, CString(u"15"));
            NewPage(false, 0);
            PlaceBlock(op3, CString(u"13"));
        }
        text.Format(u"%d", j + 1);
        SetValue(61, text);
        const arn::CAnchor& a = *anchors.GetAt(j);
        if (a.m_tendon.m_bTdCalc == 0) {
            for (int s = 62; s <= 66; ++s)
                SetValue(s, none);
        } else {
            // Starts as the blank value, so that the column prints as blanks if the verdict call
            // leaves it unset.
            double td = -9e32;
            const arn::CAnchorData::AllowableVerdict verdict = data->GetAllowableVerdict(a, &td);
            const bool judged = verdict != arn::CAnchorData::kNotJudged;
            const bool over = verdict == arn::CAnchorData::kOver;
            SetValue(62, a.m_name);
            SetValue(63, Round(td, 7, 39));
            // A force that was not judged gets no comparison sign and a dash as its verdict, so it
            // cannot be read as passed.
            SetValue(64, CString(!judged ? u"" : over ? u"＞" : u"≦"));
            SetValue(65, Round(a.GetTa(), 7, 39));
            SetValue(66, CString(!judged ? u"-" : over ? u"NG" : u"OK"));
        }
        PlaceBlock(op3, CString(u"14"));
    }
    PlaceBlock(op3, CString(u"15"));
}
