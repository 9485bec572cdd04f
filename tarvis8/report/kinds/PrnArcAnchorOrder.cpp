// The driving-order and cut-stage report of CPrnArcAnchor: the conditions,
// the table of the steps against the planned factor and one landscape
// figure page per chosen step.
#include "report/kinds/PrnArcAnchor.h"

#include "app/ARNwinApp.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/anchor/AnchorDriver.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Shape.h"
#include "outside/printlayout/InsAll3.h"
#include <cmath>

// Prints the stability check step by step, either for anchors installed one after another or for
// cut stages with anchors: the conditions, a table of the steps and a landscape figure page per
// step. The free functions at the top read the step data and turn gaps into null, 0 or false, and
// StepValues builds on them so that table and figure page show the same factor and verdict. The
// printing methods share the current result of CAnchorDriver and choose their layout by its
// m_nKind. Numbered slots are filled first and the form block that shows them is placed
// afterwards, so that order must be kept.
CString AnchorOrderShapeName(const arn::CCase* c, int kind, const char16_t* none)
{
    const arn::CConditionList* cl = GetConditionList();
    const arn::CShape* shape = c && cl ? c->GetActiveShape(kind, *cl) : nullptr;
    // A missing case, condition list or active shape gives the caller's own text, which is how a
    // case without a water level prints (水位なし).
    return shape ? shape->GetName() : CString(none);
}

// Null for an index outside the heights, which may be fewer than the steps the callers loop over;
// they then print blanks or dashes.
const arn::CConstructionHeight* AnchorOrderHeight(const arn::CAnchorData& data, int i)
{
    return i >= 0 && i < int(data.m_heights.size()) ? &data.m_heights[size_t(i)] : nullptr;
}

// Returns the anchor count of the height and puts the index of its first anchor, counted from
// zero, into first. A null height or one whose m_nLastAnchor is below 1 gives 0, so a count above
// 0 also tells the caller that h is not null.
int AnchorOrderRange(const arn::CConstructionHeight* h, int& first)
{
    int last = 0;
    first = 0;
    return h && h->m_nLastAnchor >= 1 ? h->GetAnchorRangeID(first, last) : 0;
}

// False means there is no factor to show: the index is out of range, the step has status -1 or its
// factor is the blank value 9e32 of either sign. An excluded step still returns true with its
// factor, and the caller must look at the flag.
bool AnchorOrderStepFs(const arn::CAnchorData& data, int i, double& fs, bool& excluded)
{
    // Both outputs are set before the first return, so a false result leaves a blank factor and no
    // exclusion.
    fs = -9e32;
    excluded = false;
    if (i < 0 || i >= int(data.GetSteps().size()))
        return false;
    const arn::CAnchorStep& step = data.GetSteps()[size_t(i)];
    const double v = step.GetFs();
    if (step.m_result.m_nStatus == -1 || std::fabs(v) == 9e32)
        return false;
    fs = v;
    excluded = step.m_bExclude != 0;
    return true;
}

const char16_t* AnchorOrderJudgement(const arn::CAnchorData& data, double fs)
{
    // Steps are weighed against the first planned factor only, and equality passes: with 1.20
    // planned, 1.20 is OK and 1.19 is OUT.
    return fs >= data.m_pFs[0] ? u"OK" : u"OUT";
}

// An empty text stays empty, so the mark ※ is not printed alone.
CString AnchorOverNote(const CString& over) { return over.IsEmpty() ? over : CString(u"※ ") + over; }

// Gives either no lines or exactly two, the verdict and then the marked note, so callers can loop
// over the result without testing it.
std::vector<CString> AnchorOverLines(const CString& over)
{
    if (over.IsEmpty())
        return {};
    return {ArcAnchorForceVerdict(ArcAnchorForceCheck::kOver, true), AnchorOverNote(over)};
}

std::vector<CString> AnchorOrderOverLines(const arn::CAnchorData& data)
{
    // The steps install more anchors as they go: the last has them all.
    return AnchorOverLines(data.GetStepOverAllowableText(int(data.GetSteps().size()) - 1));
}

// Three outcomes: both texts empty when the step has no factor, dashes when it is excluded,
// otherwise the rounded factor with its verdict. The verdict is taken from v itself, not from the
// rounded text.
void CPrnArcAnchor::StepValues(int i, CString& fs, CString& judgement, int width) const
{
    fs = judgement = CString();
    const arn::CAnchorData* data = arn::CAnchorDriver::Get().GetData();
    double v = -9e32;
    bool excluded = false;
    if (!data || !AnchorOrderStepFs(*data, i, v, excluded))
        return;
    if (excluded) {
        fs = CString(u"-   ");
        judgement = CString(u"-");
        return;
    }
    fs = Round(v, width, 13);
    judgement = CString(AnchorOrderJudgement(*data, v));
}

void CPrnArcAnchor::PrintOrderTitle()
{
    arn::CAnchorDriver& driver = arn::CAnchorDriver::Get();
    const arn::CAnchorData* data = driver.GetData();
    if (!data)
        return;
    const bool order = driver.m_nKind == arn::CAnchorDriver::kOrder;
    m_strTitle = CString(order ? u"アンカー打設順序による安定度照査" : u"切土+アンカー施工時の安定度照査");
    PrintGyokan(5);
    PrintCaseMemo(false);
    PrintSiteBlock(u"13");
    PrintGyokan(2);
    // Slots 90 to 97 all start as a dash, so a condition that is not filled below prints as one.
    // In the order report this holds for 95 to 97, which belong to the cut.
    for (int s = 90; s <= 97; ++s)
        SetValue(s, CString(u"-"));
    const arn::CCase* current = driver.GetCase();
    if (m_pCase)
        SetValue(90, arn::CCalcDriver::CalcNameFromCase(*m_pCase));
    SetValue(91, Round(data->m_pFs[0], 10, 13));
    const bool repeat = current && current->IsRepeatCaseSetting();
    // A repeated-circle case has many trial circles and no single slip surface to name, so a fixed
    // text takes the place of the shape name.
    SetValue(92, repeat ? CString(u"(繰返し円弧)") : AnchorOrderShapeName(current, arn::kSlideFace, u""));
    SetValue(93, AnchorOrderShapeName(current, arn::kTerrain, u""));
    SetValue(94, AnchorOrderShapeName(current, arn::kWaterLevel, u"(水位なし)"));
    if (!order) {
        const arn::CAnchorCutSettings& cut = driver.GetCut();
        // These values replace the ones set from the current case above, so this part must come
        // after them. slipFrom and waterFrom equal to 0 mean the shape is taken from the case
        // before the cut; a repeated-circle case keeps its fixed text in slot 92.
        if (cut.before) {
            SetValue(95, AnchorOrderShapeName(cut.before, arn::kTerrain, u""));
            if (!repeat)
                SetValue(92, AnchorOrderShapeName(cut.slipFrom == 0 ? cut.before : current, arn::kSlideFace, u""));
            if (cut.waterFrom == 0)
                SetValue(94, AnchorOrderShapeName(cut.before, arn::kWaterLevel, u"(水位なし)"));
        }
        SetValue(96, Round(cut.start, 10, 34));
        SetValue(97, Round(cut.end, 10, 34));
    }
    PlaceBlock(CString(u"KaniReportAnchorOp0.gfm"), CString(order ? u"14" : u"13"));
}

void CPrnArcAnchor::PrintOrderKekka()
{
    arn::CAnchorDriver& driver = arn::CAnchorDriver::Get();
    const arn::CAnchorData* data = driver.GetData();
    if (!data)
        return;
    NewPage(false, 0);
    const CString form(u"KaniReportAnchorOp0.gfm");
    const bool order = driver.m_nKind == arn::CAnchorDriver::kOrder;
    if (!order && driver.m_nKind != arn::CAnchorDriver::kCutStages)
        return;
    const CString head(order ? u"0" : u"3"), row(order ? u"1" : u"4"), foot(order ? u"2" : u"5");
    PlaceBlock(form, CString(u"15"));
    m_dLineCount += 2;
    const arn::CCase* current = driver.GetCase();
    SetValue(10, CString(current && current->IsRepeatCaseSetting() ? u"最小安全率" : u"安全率"));
    PlaceBlock(form, head);
    m_dLineCount += 2;
    // Starts blank, so the first positive cut depth differs from it and is printed.
    double previousDepth = -9e32;
    CString text, fs, judgement;
    const TableTitle title(*this, CString(u"安定度照査結果"));
    for (int i = 0; i < int(data->GetSteps().size()); ++i) {
        // The break is tested before the row is filled: the table is closed with its foot, and the
        // head is repeated and counted on the new page.
        if (PageBreakDue()) {
            PlaceBlock(form, foot);
            NewPage(false, 0);
            PlaceBlock(form, head);
            m_dLineCount += 2;
        }
        StepValues(i, fs, judgement, 8);
        if (order) {
            const arn::CAnchor* a = data->GetStepAnchor(i);
            // Step 0 is the state before the first anchor, so it has a dash for its number and
            // position, and step 1 is the first anchor. The cut stages below have no such step and
            // count from i + 1.
            if (i == 0)
                text = CString(u"-");
            else
                text.Format(u"%d", i);
            SetValue(1, text);
            SetValue(2, i == 0 || !a ? CString(u"    -") : Round(a->m_x, 8, 33));
            SetValue(3, i == 0 || !a ? CString(u"    -") : Round(a->m_y, 8, 34));
            SetValue(4, fs);
            SetValue(5, judgement);
            SetValue(6, data->GetSteps()[size_t(i)].m_remark);
        } else {
            const arn::CConstructionHeight* h = AnchorOrderHeight(*data, i);
            text.Format(u"%d", i + 1);
            SetValue(1, text);
            text = CString();
            if (h)
                text.Format(u"%d 段目掘削", h->m_nStage);
            SetValue(2, text);
            SetValue(3, Round(h ? h->m_height : -9e32, 8, 38));
            const double depth = h ? h->m_cutDepth : -9e32;
            if (std::fabs(depth) == 9e32)
                SetValue(4, CString());
            else if (depth > 0 && depth != previousDepth)
                SetValue(4, Round(depth, 9, 38));
            else
                SetValue(4, CString(u"-   "));
            previousDepth = depth;
            SetValue(5, fs);
            SetValue(6, judgement);
            int first = 0;
            const int count = AnchorOrderRange(h, first);
            if (count > 0) {
                // The first index counts from zero and m_nLastAnchor from one, so only the first
                // is raised: first 0 with m_nLastAnchor 3 prints 1 and 3.
                text.Format(u"%d", first + 1);
                SetValue(7, text);
                text.Format(u"%d", h->m_nLastAnchor);
                SetValue(8, text);
                text.Format(u"%d", count);
                SetValue(9, text);
            } else {
                SetValue(7, CString());
                SetValue(8, CString());
                SetValue(9, CString(u"-"));
            }
        }
        PlaceBlock(form, row);
        m_dLineCount += 1;
    }
    PlaceBlock(form, foot);
    for (const CString& line : AnchorOrderOverLines(*data)) {
        SetValue(11, line);
        PlaceBlock(form, CString(u"16"));
        m_dLineCount += 1;
    }
}

// Prints steps first to last, both included, one page each. The page range it records starts empty
// and grows with each page: starting on page 12, three steps give 12 to 14, and first greater than
// last leaves the range empty.
void CPrnArcAnchor::PrintOrderDraw(int first, int last)
{
    arn::CAnchorDriver& driver = arn::CAnchorDriver::Get();
    const arn::CAnchorData* data = driver.GetData();
    CInsAll3* layout = Layout();
    if (!data || !layout)
        return;
    const CString form(u"KaniReportAnchorOpDraw.gfm");
    const bool order = driver.m_nKind == arn::CAnchorDriver::kOrder;
    // The caller opened the first landscape page.
    m_nWidePage2First = layout->m_nPage;
    m_nWidePage2Last = m_nWidePage2First - 1;
    arn::CAnchorArray all;
    data->GetAreas().GetFullAreaAnchor(all);
    int page = 0;
    CString text, fs, judgement;
    for (int s = first; s <= last; ++s) {
        // The first step uses the page already open; a new page here would leave that one empty.
        if (s != first)
            NewPage(true, 1);
        StepValues(s, fs, judgement, 8);
        if (order) {
            const arn::CAnchor* a = s > 0 ? data->GetStepAnchor(s) : nullptr;
            if (s == 0)
                text = CString(u"-");
            else
                text.Format(u"%d", s);
            SetValue(21, text);
            SetValue(22, a ? Round(a->m_x, 8, 33) : CString(u"-"));
            SetValue(23, a ? Round(a->m_y, 8, 34) : CString(u"-"));
            SetValue(24, fs);
            if (s == 0 || !a)
                text = CString(u"当初状態");
            else
                text.Format(u"%d", all.SearchAnchorIndexID(a->m_nArea, a->m_x, a->m_y) + 1);
            SetValue(25, text);
        } else {
            const arn::CConstructionHeight* h = AnchorOrderHeight(*data, s);
            text.Format(u"%d", s + 1);
            SetValue(21, text);
            text = CString();
            if (h)
                text.Format(u"%d", h->m_nStage);
            SetValue(22, text);
            SetValue(23, Round(h ? h->m_height : -9e32, 8, 38));
            SetValue(24, fs);
            int firstAnchor = 0;
            const int count = AnchorOrderRange(h, firstAnchor);
            if (count > 0) {
                text.Format(u"%d ～ %d", firstAnchor + 1, h->m_nLastAnchor);
                SetValue(25, text);
                text.Format(u"%d", count);
                SetValue(26, text);
            } else {
                SetValue(25, CString(u"～"));
                SetValue(26, CString(u"-"));
            }
        }
        ++m_nWidePage2Last;
        PlaceBlock(form, CString(order ? u"0" : u"1"));
        PlaceBlock(form, CString(u"2"));
        // The name holds the step and a page counter from zero, which differ when the print starts
        // later: beginning at step 4, the first picture gets _A004_P000.
        text.Format(u"_A%03d_P%03d", s, page);
        RenamePicture(layout, CString(u"アンカー配置図"), text);
        ++page;
    }
}
