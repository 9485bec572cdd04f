/*
 * Lays the report of a repeated-arc search: its conditions, then its results, as numbered blocks
 * of .gfm forms whose slots are filled first. Print looks up the list, arc, arc set and case and
 * keeps them in members that the sections read, so it has to do this before any section runs;
 * PrintForNewmark fills the same members from its arguments and lays the conditions alone.
 * PrintKekka settles the seismic flag, lays the summary and then one circle list, chosen by the
 * kind of calculation. In the lists a row's slots are written first, then the page is broken if
 * needed, then the markers and the row are laid.
 */
#include "report/kinds/PrnRepeatArc.h"

#include "doc/ARNwinDoc.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/anchor/AnchorDriver.h"
#include "outside/arnplan/Taisakukou.h"
#include "report/RepeatArcListTitle.h"
#include "outside/arninput/Case.h"
#include "outside/arnplan/TansuiArc.h"
#include "outside/arnplan/TansuiData.h"
#include "report/PrnStable.h"
#include "report/kinds/PrnRowPager.h"

#include "app/ARNwinApp.h"
#include "outside/arncalc/ArcNotLine.h"
#include "outside/arncalc/ArcSetRadius.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arncalc/RepeatList.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/SpStratum.h"
#include "outside/arninput/SpTopograph.h"
#include "outside/printlayout/InsAll3.h"

#include "outside/arninput/Helpers.h"

#include <cmath>

using arn::CDPoint;
using arn::isvalids;

CPrnRepeatArc::CPrnRepeatArc() { SetUnit(); }

CPrnRepeatArc::~CPrnRepeatArc() = default;

namespace {

const char16_t* const kRepArcJouken = u"EnkoJouken.gfm";
const char16_t* const kRepArcKekka = u"EnkoKekka.gfm";
const char16_t* const kRepArcKekka2 = u"EnkoKekka2.gfm";
const char16_t* const kRepArcKekka3 = u"EnkoKekka3.gfm";
const char16_t* const kRepArcKekka4 = u"EnkoKekka4.gfm";
const char16_t* const kRepArcKekkaAnchor = u"EnkoKekkaAnchor.gfm";
const char16_t* const kRepArcKekkaGeotext = u"EnkoKekkaGeotext.gfm";
// Stands for "no value". Pitches, levels and coefficients fall back to it when there is nothing to
// show, and PrintCFaiList passes it to FormatValueBlank as the mark of a blank.
constexpr double kRepArcBlank = -9e32;

CString RepArcNum(double v, int width, int code) { return prnkinds::RoundBlank(v, width, code); }

CString RepArcInt(int n)
{
    CString out;
    out.Format(u"%d", n);
    return out;
}

// A safety factor as the lists print it: "#########" above 99999.999 or
// not above 0; nothing for a state the circle was not computed in.
CString RepArcFs(double fs, int width = 9)
{
    // The validity test has to come first: a negative blank would otherwise meet fs <= 0 below and
    // print as "#########" instead of nothing.
    if (!arn::isvalids(fs))
        return CString();
    if (fs > 99999.999 || fs <= 0)
        return CString(u"#########");
    return RepArcNum(fs, width, 13);
}

// The pitch of n evenly spaced values from a to b; blank for fewer than two.
double RepArcPitch(double a, double b, int n) { return n > 1 ? (b - a) / double(n - 1) : kRepArcBlank; }

// The formulas a repeated-arc search runs, named as the stability report
// names them; other codes have no name here.
CString RepArcMethodName(int method)
{
    // PrintSummary may pass -1 here, when neither the key nor a case names a method; like any code
    // outside this set it gives an empty string, and the caller then leaves the name slot
    // unwritten.
    const bool searched = method == 0 || method == 2 || method == 7 || method == 8 || method == 9;
    return searched ? CPrnStable::GetCalcMethodName(method, -1, -1, -1) : CString();
}

CString RepArcPondingMethod(int index) { return CPrnStable::GetCalcMethodName(1, index, -1, -1); }

} // namespace

CString CPrnRepeatArc::ResidualRateText(double rate, bool byStratum)
{
    // Written as a negation so that a NaN rate also ends here, with zero and negative ones. The
    // test precedes byStratum, so the by-stratum text needs a positive rate as well.
    if (!(rate > 0))
        return CString(u"－");
    if (byStratum)
        return CString(u"地層値");
    // The rate is a fraction: 0.29 × 100 is 28.999…, which a plain cut
    // would print as 28.
    return RepArcInt(int(rate * 100.0 + 1e-9));
}

// The two parts are joined by "、" only when both are there: halfMesh 1 with trace 3 gives the
// half-pitch text, the separator and the tracing text with 3 rounds. A negative trace means no
// limit on the rounds and 0 leaves tracing out. With both off the text is empty, which PrintArcSet
// takes as a sign to lay no mesh block.
CString CPrnRepeatArc::MeshText(int halfMesh, int trace)
{
    CString text;
    if (halfMesh)
        text = CString(u"ピッチ1/2のメッシュ作成");
    if (trace != 0) {
        if (!text.IsEmpty())
            text += CString(u"、");
        if (trace < 0)
            text += CString(u"外周追跡する(回数制限なし)");
        else {
            CString count;
            count.Format(u"外周追跡する(%d回)", trace);
            text += count;
        }
    }
    return text;
}

void CPrnRepeatArc::PlaceMarker(const CString& form, const CString& block) const
{
    // Goes to the layout's SetPage directly, with 0 as the second argument, while rows go through
    // PlaceBlock. The lists call it after any page break and just before the row it belongs to;
    // called earlier, the mark could land on the page the row has left.
    if (CInsAll3* layout = Layout())
        layout->SetPage(form, 0, block);
}

void CPrnRepeatArc::Print()
{
    // A missing list, document, arc or active arc set ends the report before anything is laid, so
    // the sections below can rely on these members.
    m_pList = GetRepeatList();
    m_pArc = m_pDoc ? m_pDoc->GetArcCase() : nullptr;
    if (!m_pList || !m_pArc)
        return;
    m_pArcSet = m_pList->GetActiveArcset(m_pArc);
    if (!m_pArcSet)
        return;
    // An arc set without a case leaves m_pCase as it was, so the later sections still test it for
    // null. The cast only drops the const that the member does not carry.
    if (const arn::CCase* c = m_pArcSet->GetCase())
        m_pCase = const_cast<arn::CCase*>(c);
    m_nArcKind = m_pArcSet->WhatKind();
    m_nCrack = m_pArc->GetStrengthKey().GetCrack();
    // The title has to be settled before TableTitle takes it just below. The list functions take
    // m_strTitle again for their own tables, which lets PrintGeotextList change it halfway.
    m_strTitle = RepeatArcListTitle(
        m_pArc->m_bCrackCalc, m_pArc->m_bOtherCalc, OptionMode() == 24, m_pCase ? m_pCase->GetQuake() : 0);
    PrintCaseMemo(false);
    // The report is one list with its conditions: each of its pages says so.
    const TableTitle title(*this, m_strTitle);
    PrintJouken();
    // The results open on the same page only if a block of 5040 still fits; otherwise they start a
    // new one.
    if (IsPageFull(5040))
        NewPage(false, 0);
    else
        PrintGyokan(2);
    PrintKekka();
}

// Lays only the conditions, inside another report. It returns 10 when they were laid and 0, with
// no member touched, when there is no arc set.
int CPrnRepeatArc::PrintForNewmark(arn::CArcSetRadius* arcSet, arn::CArcCase* arcCase)
{
    if (!arcSet)
        return 0;
    m_pList = GetRepeatList();
    m_pArc = arcCase;
    m_pArcSet = arcSet;
    if (const arn::CCase* c = arcSet->GetCase())
        m_pCase = const_cast<arn::CCase*>(c);
    // The same members as in Print, taken from the arguments. Without an arc the crack switch is
    // 0, and PrintStrata and PrintSearchRange return at once.
    m_nArcKind = arcSet->WhatKind();
    m_nCrack = arcCase ? arcCase->GetStrengthKey().GetCrack() : 0;
    // PrintKekka, which sets this flag from the arc's key, does not run on this path, so it is
    // reset here.
    m_bQuake = 0;
    m_strTitle = CString(u"繰り返し円弧計算結果一覧");
    PrintCaseMemo(false);
    PrintJouken();
    return 10;
}

void CPrnRepeatArc::PrintJouken()
{
    PrintMidasi10();
    PrintStrata();
    PrintLines(true);
    PrintLines(false);
    PrintSearchRange();
    PrintArcSet();
}

void CPrnRepeatArc::PrintStrata()
{
    if (!m_pList || !m_pArc)
        return;
    const int notCount = m_pList->GetActiveNotStratumSize(m_pArc);
    const arn::CConditionList* cl = GetConditionList();
    // A reverse calculation that is not a ponded one puts both strata lists in a single block as
    // comma-joined names, and lays it even when both are empty. Other calculations get a table
    // with one row for each barred stratum, and no table at all without one.
    if (m_pArc->m_bReverseCalc && !m_pTansuiArc) {
        CString gyaku, notPass;
        // GetGyaku is asked by the stratum's position in the terrain's polygon array, so the loop
        // has to run over that array. Without conditions, a case or a terrain of this class, the
        // first list just stays empty.
        if (cl && m_pCase)
            if (const auto* terrain = dynamic_cast<const arn::CSpTopograph*>(m_pCase->GetActiveShape(0, *cl)))
                if (const COwnArray<arn::CSpStratum>* polys = terrain->GetPolyArray())
                    for (int i = 0; i < polys->GetSize(); ++i)
                        if (polys->GetAt(i) && m_pArc->GetGyaku(i)) {
                            if (!gyaku.IsEmpty())
                                gyaku += CString(u", ");
                            gyaku += polys->GetAt(i)->GetPropString(0, *cl);
                        }
        for (int i = 0; i < notCount; ++i)
            if (const arn::CSpStratum* s = m_pList->GetActiveNotStratum(i, m_pArc); s && cl) {
                if (!notPass.IsEmpty())
                    notPass += CString(u", ");
                notPass += s->GetPropString(0, *cl);
            }
        SetValue(1, gyaku);
        SetValue(2, notPass);
        PlaceBlock(CString(kRepArcJouken), CString(u"13"));
        PrintGyokan(2);
        return;
    }
    if (notCount <= 0)
        return;
    // Block 3 opens the table, block 4 is one stratum and block 5 closes it; a null stratum is
    // passed over without a row.
    PlaceBlock(CString(kRepArcJouken), CString(u"3"));
    for (int i = 0; i < notCount; ++i) {
        const arn::CSpStratum* s = m_pList->GetActiveNotStratum(i, m_pArc);
        if (!s)
            continue;
        SetValue(13, cl ? s->GetPropString(0, *cl) : CString());
        PlaceBlock(CString(kRepArcJouken), CString(u"4"));
    }
    PlaceBlock(CString(kRepArcJouken), CString(u"5"));
    PrintGyokan(2);
}

void CPrnRepeatArc::PrintLines(bool pass)
{
    if (!m_pList)
        return;
    const int count = pass ? m_pList->GetActivePassLineSize(m_pArc) : m_pList->GetActiveNotLineSize(m_pArc);
    if (count <= 0)
        return;
    // The table is built from four blocks: 6 is the head, 7 one point, 8 closes a line and 9
    // closes the table. After a page break the head is laid again before any further point.
    const CString form(kRepArcJouken);
    // A break inside the pass lines closes the line's frame; inside the
    // no-pass lines it closes the whole table.
    const CString breakTail(pass ? u"8" : u"9");
    const TableTitle title(*this, m_strTitle);
    if (pass) {
        SetValue(18, CString(u"通過線名"));
        SetValue(19,
            CString(m_pList->GetPassCondition() ? u"(条件：全て通過したすべりのみ採用)"
                                                : u"(条件：1本でも通過したすべりを採用)"));
    } else {
        if (IsPageFull(1860))
            NewPage(false, 0);
        SetValue(18, CString(u"不通過線名"));
        SetValue(19, CString(u"(条件：1本も通過しないすべりを採用)"));
    }
    PlaceBlock(form, CString(u"6"));
    for (int i = 0; i < count; ++i) {
        const arn::CArcNotLine* line
            = pass ? m_pList->GetActivePassLine(i, m_pArc) : m_pList->GetActiveNotLine(i, m_pArc);
        // A line without points is passed over here, before its name is written, so it leaves no
        // empty frame.
        if (!line || line->GetShape().GetSize() <= 0)
            continue;
        // More room is asked before a line begins (1860) than before each of its points (1020), so
        // a name is not left at the foot of a page with no room for points.
        if (IsPageFull(1860)) {
            PlaceBlock(form, breakTail);
            NewPage(false, 0);
            PlaceBlock(form, CString(u"6"));
        }
        SetValue(14, line->GetName());
        const arn::CShape& shape = line->GetShape();
        for (int j = 0; j < shape.GetSize(); ++j) {
            const CDPoint* point = shape.GetAt(j);
            if (!point || !point->IsValidPoint())
                continue;
            const CDPoint p = *point;
            if (IsPageFull(1020)) {
                PlaceBlock(form, breakTail);
                NewPage(false, 0);
                PlaceBlock(form, CString(u"6"));
                // The slot was emptied after the line's first row, so the name is written again
                // for the first row of the new page.
                SetValue(14, line->GetName());
            }
            // The number is the point's place in the shape, not a count of printed rows: if the
            // second of three points is invalid, the rows read 1 and 3.
            SetValue(17, RepArcInt(j + 1));
            SetValue(15, RepArcNum(p.x, 8, 33));
            SetValue(16, RepArcNum(p.y, 8, 34));
            PlaceBlock(form, CString(u"7"));
            // Only the first row of a line shows its name; without this, each following row would
            // repeat it.
            SetValue(14, CString());
        }
        PlaceBlock(form, CString(u"8"));
    }
    PlaceBlock(form, CString(u"9"));
    PrintGyokan(2);
}

void CPrnRepeatArc::PrintSearchRange()
{
    if (!m_pArc)
        return;
    const arn::CRepeateKey& key = m_pArc->GetKey();
    const bool xOn = key.IsRangeX();
    const bool yOn = key.IsRangeY();
    if (!xOn && !yOn)
        return;
    if (IsPageFull(1440))
        NewPage(false, 0);
    // The mark tells which axis is limited. The limits of both axes are written even if only one
    // is on, so the mark decides whether they count.
    SetValue(1, CString(xOn ? u"○" : u""));
    SetValue(2, RepArcNum(key.m_rangeLeft, 8, 33));
    SetValue(3, RepArcNum(key.m_rangeRight, 8, 33));
    SetValue(4, CString(yOn ? u"○" : u""));
    SetValue(5, RepArcNum(key.m_rangeBottom, 8, 34));
    SetValue(6, RepArcNum(key.m_rangeTop, 8, 34));
    PlaceBlock(CString(kRepArcJouken), CString(u"15"));
    PrintGyokan(2);
}

void CPrnRepeatArc::PrintArcSet()
{
    if (IsPageFull(2400))
        NewPage(false, 0);
    const arn::CArcSetRadius* set = m_pArcSet;
    // Both helpers give an empty text without an arc set, so the zeros passed in that case do not
    // show as coordinates.
    auto x = [set](double v) { return set ? RepArcNum(v, 8, 33) : CString(); };
    auto y = [set](double v) { return set ? RepArcNum(v, 8, 34) : CString(); };
    // Fills slots 0 to 6, which kinds 0, 1, 2 and 4 share: the name, the range of centres and the
    // pitch in both directions. Kind 3 has no such grid and writes those slots itself.
    auto centre = [&] {
        SetValue(0, set ? set->GetName() : CString());
        SetValue(1, x(set ? set->m_x0 : 0));
        SetValue(2, y(set ? set->m_y0 : 0));
        SetValue(3, x(set ? set->m_x1 : 0));
        SetValue(4, y(set ? set->m_y1 : 0));
        // m_nx counts the grid values, not the gaps: from 10 to 30 with 5 values the pitch is 20 /
        // 4 = 5. A single value has no pitch and gives the blank.
        SetValue(5, x(set ? RepArcPitch(set->m_x0, set->m_x1, set->m_nx) : 0));
        SetValue(6, y(set ? RepArcPitch(set->m_y0, set->m_y1, set->m_ny) : 0));
    };
    const double r0 = set ? set->m_r0 : 0, r1 = set ? set->m_r1 : 0;
    const double rPitch = set ? RepArcPitch(set->m_r0, set->m_r1, set->m_nr) : 0;
    const CDPoint p1 = set ? set->m_pass[0] : CDPoint(), p2 = set ? set->m_pass[1] : CDPoint();
    CString block;
    // Each kind fills the slots of its own block and names that block; the common call below lays
    // it. A kind outside 0 to 4 leaves the block name empty, and no block is laid for it.
    switch (m_nArcKind) {
    case 0:
    case 1:
        // Kinds 0 and 1 share one block and differ only in the captions: a range of radii for 0, a
        // range of depths below the surface for 1.
        SetValue(10, CString(m_nArcKind == 0 ? u"半径の変化範囲" : u"地表から深度の変化範囲"));
        SetValue(11, CString(m_nArcKind == 0 ? u"開始半径" : u"開始深度"));
        SetValue(12, CString(m_nArcKind == 0 ? u"終了半径" : u"終了深度"));
        centre();
        SetValue(7, x(r0));
        SetValue(8, x(r1));
        SetValue(9, x(rPitch));
        block = CString(u"0");
        break;
    case 2:
        centre();
        SetValue(7, x(p1.x));
        SetValue(8, y(p1.y));
        block = CString(u"1");
        break;
    case 3:
        SetValue(0, set ? set->GetName() : CString());
        SetValue(1, x(p1.x));
        SetValue(2, y(p1.y));
        SetValue(3, x(p2.x));
        SetValue(4, y(p2.y));
        SetValue(7, y(r0));
        SetValue(8, x(r1));
        SetValue(9, y(rPitch));
        block = CString(u"2");
        break;
    case 4: {
        centre();
        SetValue(7, x(p1.x));
        SetValue(8, y(p1.y));
        SetValue(9, x(p2.x));
        SetValue(20, y(p2.y));
        // Here m_nr counts points along the segment from the first pass point to the second. From
        // (0, 0) to (30, 40) with 6 points the spacing is 50 / 5 = 10; one point leaves it blank.
        const double along
            = set && set->m_nr > 1 ? std::hypot(p2.x - p1.x, p2.y - p1.y) / double(set->m_nr - 1) : kRepArcBlank;
        SetValue(21, y(along));
        block = CString(u"12");
        break;
    }
    default:
        break;
    }
    if (!block.IsEmpty())
        PlaceBlock(CString(kRepArcJouken), block);
    const CString mesh = set ? MeshText(set->m_bHalfMesh, set->m_nTrace) : CString();
    // Written even when empty, because PrintLines uses the same slot for its condition text and
    // that would otherwise remain.
    SetValue(19, mesh);
    if (!mesh.IsEmpty()) {
        PrintGyokan(2);
        PlaceBlock(CString(kRepArcJouken), CString(u"14"));
    }
}

void CPrnRepeatArc::PrintKekka()
{
    PrintMidasi11();
    if (!m_pArcSet || !m_pArc)
        return;
    // Has to come before PrintSummary and the lists, which choose blocks and the marked state by
    // this flag. It follows the arc's key, what was searched, while the case's own quake value
    // says which states the case has; the two can differ.
    m_bQuake = m_pArc->GetKey().GetQuake() != 0 ? 1 : 0;
    SetValue(21, m_strUnit);
    if (m_pArc->m_bCrackCalc)
        PrintWeakLayer();
    else
        PrintCrackGeometry();
    PrintSummary();
    if (IsPageFull(3840))
        NewPage(false, 0);
    PrintDisplay();
    // The order matters: a ponded arc gets its own list even if the reverse switch is set, and a
    // reverse calculation goes before any works mode. PrintSummary tests ponding and reverse in
    // the same order, so heading and list agree.
    if (m_pTansuiArc)
        PrintPondedList();
    else if (m_pArc->m_bReverseCalc)
        PrintCFaiList();
    else if (OptionMode() == 22)
        PrintAnchorList();
    else if (OptionMode() == 24)
        PrintGeotextList();
    else
        PrintPlainList();
}

void CPrnRepeatArc::PrintWeakLayer()
{
    const CString form(kRepArcKekka3);
    if (m_pArc->m_nWeakType == arn::CArcCase::kWeakDepth) {
        SetValue(31, RepArcNum(m_pArc->m_weakDepth, 8, 34));
        PlaceBlock(form, CString(u"0"));
        PlaceBlock(form, CString(u"1"));
    } else if (m_pArc->m_nWeakType == arn::CArcCase::kWeakLine) {
        PlaceBlock(form, CString(u"0"));
        PlaceBlock(form, CString(u"2"));
        const TableTitle title(*this, m_strTitle);
        const std::vector<CDPoint>& points = m_pArc->m_weakLine;
        const int n = int(points.size());
        // Points run down the three columns, not across. Seven points give (7 + 2) / 3 = 3 rows:
        // the first shows points 1, 4 and 7, the second 2 and 5, the third 3 and 6.
        const int rows = (n + 2) / 3;
        for (int i = 0; i < rows; ++i) {
            if (IsPageFull(1800)) {
                NewPage(false, 0);
                PlaceBlock(form, CString(u"2"));
            }
            // The last column may have no point for a row. Without clearing, such a row would
            // repeat the values of the row above it.
            for (int slot = 30; slot <= 38; ++slot)
                SetValue(slot, CString());
            for (int k = 0; k < 3; ++k) {
                const int index = i + k * rows;
                if (index >= n)
                    continue;
                SetValue(30 + 3 * k, RepArcInt(index + 1));
                SetValue(31 + 3 * k, RepArcNum(points[size_t(index)].x, 8, 33));
                SetValue(32 + 3 * k, RepArcNum(points[size_t(index)].y, 8, 34));
            }
            PlaceBlock(form, CString(u"3"));
        }
        PlaceBlock(form, CString(u"4"));
    }
    PrintGyokan(2);
}

void CPrnRepeatArc::PrintCrackGeometry()
{
    // Crack geometry is laid for crack switch 1 alone.
    if (m_nCrack != 1)
        return;
    const arn::CConditionList* cl = GetConditionList();
    const arn::CShape* terrain = (cl && m_pCase) ? m_pCase->GetActiveShape(0, *cl) : nullptr;
    const CDPoint top = m_pArc->GetCrackTop(terrain);
    const CDPoint bottom = m_pArc->GetCrackBottom(terrain, cl && m_pCase && m_pCase->IsRightUpper(*cl));
    SetValue(0, RepArcNum(top.x, 8, 33));
    SetValue(1, RepArcNum(top.y, 8, 34));
    SetValue(2, RepArcNum(m_pArc->GetCrackAngle(), 8, 10));
    SetValue(3, RepArcNum(m_pArc->GetCrackLength(), 8, 34));
    SetValue(4, RepArcNum(bottom.x, 8, 33));
    SetValue(5, RepArcNum(bottom.y, 8, 34));
    const int kind = m_pArc->GetStrengthType();
    // Type 3 takes the strength from the ground the crack runs through: C is printed as 0 and φ is
    // looked up. Types 4 and 5 print the designated pair with index 1 or 2.
    if (kind == 3) {
        SetValue(24, RepArcNum(0, 8, 3));
        // This dash stays if an end of the crack is not a valid point or if neither end lies in a
        // stratum.
        CString phi(u"    -   ");
        if (cl && top.IsValidPoint() && bottom.IsValidPoint()) {
            const int terrainIndex = m_pCase->GetActive(0);
            // The ends are moved 0.001 into the crack, the top down and the bottom up, because a
            // point exactly on the surface or on a boundary may not belong clearly to one stratum.
            const CDPoint a(top.x, top.y - 0.001), b(bottom.x, bottom.y + 0.001);
            const arn::CSpStratum* sa = cl->GetPointedStratum(a, terrainIndex);
            const arn::CSpStratum* sb = cl->GetPointedStratum(b, terrainIndex);
            // A stratum boundary between the ends shows as another stratum
            // at a point of the segment.
            bool crossed = false;
            // Looks at 63 points between the ends, so a crack 6.4 long is sampled every 0.1. If
            // the ends lie in different strata, the first sample that has a stratum settles it,
            // since it cannot equal both.
            for (int i = 1; i < 64 && !crossed; ++i) {
                const double t = double(i) / 64.0;
                const CDPoint p(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
                const arn::CSpStratum* s = cl->GetPointedStratum(p, terrainIndex);
                crossed = s && ((sa && s != sa) || (sb && s != sb));
            }
            if (crossed)
                phi = CString(u" 地層値 ");
            else if (sa && sb && sa != sb)
                phi = CString(u" 地層値");
            else if (sa || sb)
                phi = RepArcNum((sa ? sa : sb)->GetPropValue(4, *cl), 8, 10);
        }
        SetValue(25, phi);
    } else if ((kind == 4 || kind == 5) && cl) {
        SetValue(24, RepArcNum(cl->GetDesignatedC(kind - 3), 8, 3));
        SetValue(25, RepArcNum(cl->GetDesignatedPhi(kind - 3), 8, 10));
    }
    PlaceBlock(CString(kRepArcKekka), CString(u"0"));
    PrintGyokan(2);
}

void CPrnRepeatArc::PrintSummary()
{
    // The ponded summary reads the case held by the ponding data, not m_pCase, and lays a block of
    // its own. Without ponding levels the level is blank; otherwise the first one is shown.
    if (m_pTansuiArc) {
        const arn::CCase& c = m_pTansuiArc->GetCase();
        SetValue(8, RepArcPondingMethod(m_pTansuiArc->GetTansuiData().m_nMode));
        SetValue(6, RepArcNum(c.m_PFs[0], 8, 14));
        SetValue(7, RepArcNum(c.m_PFs[1], 8, 14));
        SetValue(9, RepArcNum(c.m_tansuiLevels.empty() ? kRepArcBlank : c.m_tansuiLevels.front(), 8, 34));
        SetValue(10, RepArcNum(c.m_Kh, 8, 21));
        SetValue(11, ResidualRateText(c.m_tansuiZanRate, c.m_bTansuiZanByStratum != 0));
        PlaceBlock(CString(kRepArcKekka2), CString(m_bQuake ? u"13" : u"12"));
        PrintGyokan(2);
        return;
    }
    const arn::CRepeateKey& key = m_pArc->GetKey();
    // A method in the key overrides the case's; a negative code in the key means it names none.
    // Without a case either, the result is -1, which has no name.
    const int method = key.m_nCalcType >= 0 ? key.m_nCalcType : (m_pCase ? m_pCase->m_nCalcType : -1);
    const CString name = RepArcMethodName(method);
    if (!name.IsEmpty())
        SetValue(8, name);
    // Method 7 shows no pore pressure text; the slot is emptied rather than skipped, so nothing
    // older appears in it.
    SetValue(9, method == 7 ? CString() : CString(key.m_bPorePressure ? u"間隙水圧考慮" : u"間隙水圧無視"));
    const int quake = m_pCase ? m_pCase->GetQuake() : 0;
    const double kh = m_pCase ? m_pCase->m_Kh : kRepArcBlank;
    // A reverse calculation assumes one Fs and solves for the strength, so it shows that Fs in
    // place of the case's two planned ones. Kh is added only for a case that is seismic alone
    // (quake 2).
    if (m_pArc->m_bReverseCalc) {
        SetValue(6, RepArcNum(key.m_assumedFs, 8, 14));
        if (quake == 2) {
            SetValue(10, RepArcNum(kh, 8, 21));
            PlaceBlock(CString(kRepArcKekka4), CString(u"3"));
        } else
            PlaceBlock(CString(kRepArcKekka2), CString(u"3"));
    } else {
        SetValue(6, RepArcNum(m_pCase ? m_pCase->m_PFs[0] : kRepArcBlank, 8, 14));
        SetValue(7, RepArcNum(m_pCase ? m_pCase->m_PFs[1] : kRepArcBlank, 8, 14));
        SetValue(10, RepArcNum(kh, 8, 21));
        // A seismic search lays block 1 of the second form for a seismic-only case and of the
        // first form for a case with both states; a normal search lays block 2 of the first.
        if (m_bQuake)
            PlaceBlock(CString(quake == 2 ? kRepArcKekka4 : kRepArcKekka), CString(u"1"));
        else
            PlaceBlock(CString(kRepArcKekka), CString(u"2"));
    }
    PrintGyokan(2);
}

void CPrnRepeatArc::PrintDisplay()
{
    const arn::CRepeateKey& key = m_pArc->GetKey();
    // The reverse block must be laid before the code goes on, since slots 11, 12 and 13 are
    // written again below for the general block, which follows in this case too.
    if (m_pArc->m_bReverseCalc) {
        SetValue(11, key.GetPrintMoji_C0());
        SetValue(12, key.GetPrintMoji_Fai0());
        SetValue(13, key.GetPrintMoji_Depth());
        PlaceBlock(CString(kRepArcKekka2), CString(u"4"));
    }
    SetValue(11, key.GetPrintMoji_Fs());
    const int option = OptionMode();
    if (option)
        SetValue(15, key.GetPrintMoji_AncFs());
    SetValue(12, key.GetPrintMoji_Pr());
    SetValue(14, key.GetPrintMoji_T());
    SetValue(13, key.GetPrintMoji_Depth());
    if (!option) {
        PlaceBlock(CString(kRepArcKekka), CString(u"15"));
        return;
    }
    // The driver is shared, so its kind counts only while it holds this plan's data. In other
    // cases kind is -1 and block 14 is used, as for any kind but check and geotextile.
    const int kind = OptionData() ? arn::CAnchorDriver::Get().m_nKind : -1;
    const char16_t* block = u"14";
    if (kind == arn::CAnchorDriver::kCheck)
        block = u"15";
    else if (kind == arn::CAnchorDriver::kGeotext)
        block = u"13";
    PlaceBlock(CString(kRepArcKekka3), CString(block));
}

namespace {

// The columns every list shares: number, centre, radius and depth.
void RepArcCommonColumns(CPrnARN& r, int n, const arn::CRepMeshPoint& p, int depthWidth)
{
    CString number;
    CPrnARN::FormatRoundValue(n, 4, 0, number, false);
    r.SetValue(14, number);
    r.SetValue(15, RepArcNum(p.xc, 8, 33));
    r.SetValue(16, RepArcNum(p.yc, 8, 34));
    r.SetValue(17, RepArcNum(p.r, 8, 33));
    r.SetValue(20, RepArcNum(p.depth, depthWidth, 34));
}

CString RepArcPrN(double pr, int width = 9)
{
    if (!arn::isvalids(pr))
        return CString();
    if (pr > 99999.999 || pr <= -99999.999)
        return CString(u"#########");
    return RepArcNum(pr, width, 25);
}

CString RepArcPrQ(double pr, int width = 9)
{
    if (!arn::isvalids(pr))
        return CString();
    // Unlike in RepArcPrN, the lower limit itself is still printed: -99999.999 shows as a number
    // here and as "#########" there.
    if (pr > 99999.999 || pr < -99999.999)
        return CString(u"#########");
    return RepArcNum(pr, width, 25);
}

// The Fs with the works: "#########" from 100000 up or not above 0; nothing
// for a state not computed.
CString RepArcWorksFs(double fs)
{
    if (!arn::isvalids(fs))
        return CString();
    if (fs >= 100000 || fs <= 0)
        return CString(u"#########");
    return RepArcNum(fs, 9, 13);
}

// Fs and Pr of both states; the seismic ones in the normal columns when the
// case has only that state.
void RepArcStateColumns(CPrnARN& r, const arn::CRepMeshPoint& p, bool seismicInNormal, int prWidth)
{
    // With seismicInNormal, slots 18 and 19 are written twice and the seismic values stand because
    // they come last; slots 22 and 23 are then left alone. Swapping the two pairs of calls would
    // show the normal state instead.
    r.SetValue(18, RepArcFs(p.fs[0]));
    r.SetValue(19, RepArcPrN(p.pr[0], prWidth));
    r.SetValue(seismicInNormal ? 18 : 23, RepArcFs(p.fs[1]));
    r.SetValue(seismicInNormal ? 19 : 22, RepArcPrQ(p.pr[1], prWidth));
}

// A row that does not fit: the tail, a new page and the head again.
void RepArcBreakIfFull(CPrnARN& r, const CString& form, const CString& head, const CString& tail)
{
    // Called after the row's slots are written and before its markers and the row itself. The tail
    // has to be laid before NewPage, so that it closes the table on the old page.
    if (!r.IsPageFull(960))
        return;
    r.PlaceBlock(form, tail);
    r.NewPage(false, 0);
    r.PlaceBlock(form, head);
}

// The contours the key draws: of the least Fs (0), of the greatest Pr (1),
// none (-1).
int RepArcContourKind(const arn::CRepeateKey& key)
{
    if (!key.m_bContour)
        return -1;
    return key.m_nResultKind == arn::CRepeateKey::kResultGreatestPr ? 1 : 0;
}

void RepArcContour(CPrnARN& r, const arn::CRepeateKey& key)
{
    // The blank kind -1 lays nothing; otherwise the frame is 14 for the greatest Pr and 9 for the
    // least Fs.
    const int kind = RepArcContourKind(key);
    if (kind >= 0)
        r.PlaceFitting(CString(kRepArcKekka), CString(kind == 1 ? u"14" : u"9"));
}

} // namespace

void CPrnRepeatArc::LayCircleList(const std::vector<const arn::CRepMeshPoint*>& rows, int headBlock,
    bool seismicInNormal, bool bothMarked, int state, const double minFs[2], const double maxPr[2])
{
    const CString form(kRepArcKekka);
    // The three blocks of a table are numbered in a row, so one number selects it: 3 gives head 3,
    // row 4, tail 5, and 6 gives 6, 7 and 8.
    const CString head(RepArcInt(headBlock)), row(RepArcInt(headBlock + 1)), tail(RepArcInt(headBlock + 2));
    const TableTitle title(*this, m_strTitle);
    PlaceBlock(form, head);
    int n = 0;
    for (const arn::CRepMeshPoint* p : rows) {
        if (!p)
            continue;
        // Counts only circles that are laid, so a null entry leaves no gap in the numbers.
        ++n;
        RepArcCommonColumns(*this, n, *p, 8);
        RepArcStateColumns(*this, *p, seismicInNormal, 9);
        RepArcBreakIfFull(*this, form, head, tail);
        // Markers lie over the row laid next; equal values are all marked.
        if (!bothMarked) {
            if (arn::IsExtremeOf(p->fs[state], minFs[state]))
                PlaceMarker(form, CString(u"10"));
            if (arn::IsExtremeOf(p->pr[state], maxPr[state]))
                PlaceMarker(form, CString(u"11"));
        } else {
            // With both states marked, the state argument plays no part. The seismic marks are
            // blocks 12 and 13 of this form, the normal ones blocks 0 and 1 of the second form.
            if (arn::IsExtremeOf(p->fs[1], minFs[1]))
                PlaceMarker(form, CString(u"12"));
            if (arn::IsExtremeOf(p->pr[1], maxPr[1]))
                PlaceMarker(form, CString(u"13"));
            if (arn::IsExtremeOf(p->fs[0], minFs[0]))
                PlaceMarker(CString(kRepArcKekka2), CString(u"0"));
            if (arn::IsExtremeOf(p->pr[0], maxPr[0]))
                PlaceMarker(CString(kRepArcKekka2), CString(u"1"));
        }
        PlaceBlock(form, row);
    }
    PlaceBlock(form, tail);
}

void CPrnRepeatArc::PrintPlainList()
{
    std::vector<const arn::CRepMeshPoint*> rows;
    if (m_pList)
        m_pList->GetActiveResult(m_pArc, rows);
    // For a case with both states (q 1) the six-number table is used and both states are marked.
    // For q 0 and 2 it is the table from block 3, where q 2 puts the seismic values in the normal
    // columns and the marks follow m_bQuake.
    const int q = m_pCase ? m_pCase->GetQuake() : 0;
    const double minFs[2] = {m_pArc->GetMinFs(false), m_pArc->GetMinFs(true)};
    const double maxPr[2] = {m_pArc->GetMaxPr(false), m_pArc->GetMaxPr(true)};
    LayCircleList(rows, q == 1 ? 6 : 3, q == 2, q == 1, m_bQuake ? 1 : 0, minFs, maxPr);
    RepArcContour(*this, m_pArc->GetKey());
}

void CPrnRepeatArc::PrintPondedList()
{
    const arn::CTansuiData& data = m_pTansuiArc->GetTansuiData();
    const arn::CTansui* step = data.GetActiveTansui();
    if (!step)
        return;
    std::vector<const arn::CRepMeshPoint*> rows;
    // With an arc, its key's filter picks the circles to list; without one, all computed circles
    // are listed.
    if (step->m_mesh) {
        const arn::CArcCase* arc = m_pTansuiArc->GetArcCase();
        if (arc)
            for (int i : step->m_mesh->Filter(arc->GetKey()))
                rows.push_back(step->m_mesh->GetAt(i));
        else
            rows = step->m_mesh->GetComputedPoints();
    }
    // The reference values of the step: the Fs of its least circle and the
    // Pr of its greatest, per state.
    double minFs[2] = {step->m_RD[0], step->m_RD[1]};
    double maxPr[2] = {step->m_Pr[0], step->m_Pr[1]};
    // The step's stored values serve only until the mesh gives the circle itself. Its own values
    // then replace them, so the markers compare with the numbers the rows print.
    for (int st = 0; st < 2; ++st)
        if (step->m_mesh) {
            if (const arn::CRepMeshPoint* p = step->m_mesh->GetAt(step->m_minFs[size_t(st)]))
                minFs[st] = p->fs[st];
            if (const arn::CRepMeshPoint* p = step->m_mesh->GetAt(step->m_maxPr[size_t(st)]))
                maxPr[st] = p->pr[st];
        }
    const int s = m_bQuake ? 1 : 0;
    // Gives head block 3 for the normal state and 6 for the seismic one; in the seismic table both
    // states are marked.
    LayCircleList(rows, 3 * s + 3, false, s == 1, s, minFs, maxPr);
    if (const arn::CArcCase* arc = m_pTansuiArc->GetArcCase())
        RepArcContour(*this, arc->GetKey());
}

// Lists the circles of a reverse calculation. The adopted one is found by exact equality with the
// stored φ or C, depending on which was solved for, so circles that share the value are all
// marked.
void CPrnRepeatArc::PrintCFaiList()
{
    std::vector<const arn::CRepMeshPoint*> rows;
    if (m_pList)
        m_pList->GetActiveResult(m_pArc, rows);
    const CString form(kRepArcKekka2);
    const TableTitle title(*this, m_strTitle);
    SetValue(21, m_strUnit);
    PlaceBlock(form, CString(u"5"));
    int n = 0;
    for (const arn::CRepMeshPoint* p : rows) {
        if (!p)
            continue;
        ++n;
        RepArcCommonColumns(*this, n, *p, 7);
        // Overwrites the radius that the common columns wrote at width 8; this table gives it 7.
        SetValue(17, RepArcNum(p->r, 7, 33));
        SetValue(21, RepArcNum(p->c0, 8, 3));
        SetValue(22, RepArcNum(p->phi0, 8, 10));
        SetValue(23, RepArcNum(p->tanPhi0, 9, 11));
        CString c, phi, fs;
        FormatValueBlank(p->c, 8, 3, kRepArcBlank, c, true);
        FormatValueBlank(p->phi, 8, 10, kRepArcBlank, phi, true);
        FormatValueBlank(p->refFs, 9, 13, kRepArcBlank, fs, true);
        SetValue(24, c);
        SetValue(25, phi);
        SetValue(18, fs);
        if (IsPageFull(960)) {
            PlaceBlock(form, CString(u"7"));
            NewPage(false, 0);
            // Slot 21 serves twice: the head shows the unit in it and the row shows C. After a
            // break the unit has to be put back before the head is laid, and C written again
            // before the row, or one would appear in the other's place.
            SetValue(21, m_strUnit);
            PlaceBlock(form, CString(u"5"));
            SetValue(21, RepArcNum(p->c0, 8, 3));
        }
        // The circle of the adopted strength: φ solved for (switch 0) or C.
        if (m_pArc->m_nCFaiSolve == 0 ? p->phi == m_pArc->m_adoptPhi : p->c == m_pArc->m_adoptC)
            PlaceMarker(form, CString(m_pArc->m_nCFaiSolve == 0 ? u"9" : u"8"));
        PlaceBlock(form, CString(u"6"));
    }
    PlaceBlock(form, CString(u"7"));
}

int CPrnRepeatArc::OptionMode() const
{
    const int mode = m_pTaisakukou ? m_pTaisakukou->GetMode() : -1;
    // Modes other than 22 (anchors) and 24 (geotextile), and a missing plan, all become 0, so
    // callers can test for works with a plain condition.
    return mode == 22 || mode == 24 ? mode : 0;
}

const arn::CAnchorData* CPrnRepeatArc::OptionData() const
{
    const int mode = OptionMode();
    if (!mode)
        return nullptr;
    const arn::CAnchorData* data = mode == 22 ? &m_pTaisakukou->GetAnchor() : &m_pTaisakukou->GetGeotext();
    // The driver is shared and may be holding the data of another plan. Its results are used only
    // if it points to this very object; otherwise callers see no works data.
    return arn::CAnchorDriver::Get().GetData() == data ? data : nullptr;
}

const arn::CRepMesh* CPrnRepeatArc::WorksMesh() const
{
    const arn::CAnchorData* data = OptionData();
    return data ? data->GetMesh() : nullptr;
}

void CPrnRepeatArc::PrintAnchorList()
{
    // Without the driver's matching data there are no forces or works Fs to show, so the list is
    // left out.
    const arn::CAnchorData* data = OptionData();
    if (!data)
        return;
    const bool check = arn::CAnchorDriver::Get().m_nKind == arn::CAnchorDriver::kCheck;
    const CString form(kRepArcKekkaAnchor);
    const CString head(check ? u"3" : u"6"), row(check ? u"4" : u"7"), tail(check ? u"5" : u"8");
    // The works' search holds the circles with the anchors acting.
    const arn::CRepMesh* mesh = WorksMesh();
    std::vector<const arn::CRepMeshPoint*> rows;
    if (m_pList)
        m_pList->GetActiveResult(m_pArc, rows, mesh);
    const int q = m_pCase ? m_pCase->GetQuake() : 0;
    // The state the markers compare and whose force parts are listed.
    const int state = m_bQuake ? 1 : 0;
    // The force parts follow the case, not the marked state: for a case with both states (q 1)
    // they are those of the normal state, even when the markers compare the seismic one.
    const int forces = q == 2 ? 1 : 0;
    double minFs = kRepArcBlank, minWorksFs[2] = {kRepArcBlank, kRepArcBlank};
    for (int st = 0; st < 2; ++st)
        m_pArc->GetMinFs2(minFs, minWorksFs[st], st == 1, mesh);
    const double maxPr = m_pArc->GetMaxPr(state == 1, mesh);
    const TableTitle title(*this, m_strTitle);
    PlaceBlock(form, head);
    int n = 0;
    for (const arn::CRepMeshPoint* p : rows) {
        if (!p)
            continue;
        ++n;
        RepArcCommonColumns(*this, n, *p, 7);
        RepArcStateColumns(*this, *p, q == 2, 8);
        SetValue(26, RepArcWorksFs(p->ancFs[0]));
        // For q 2 this writes slot 26 a second time, so the seismic Fs replaces the normal one;
        // for other cases it goes to its own slot 27.
        SetValue(q == 2 ? 26 : 27, RepArcWorksFs(p->ancFs[1]));
        // A case of the normal state only has no seismic values to print.
        if (q == 0)
            for (int slot : {22, 23, 27})
                SetValue(slot, CString());
        // Anchors that only tighten have no pulling part, and the reverse.
        const CString none(u"     -");
        // Effect 1 prints a dash for the first part and effect 0 a dash for the second; any other
        // value prints both.
        SetValue(29, data->m_nEffect == 1 ? none : RepArcNum(p->ancPcos[forces], 8, 39));
        SetValue(30, data->m_nEffect == 0 ? none : RepArcNum(p->ancPsin[forces], 8, 39));
        RepArcBreakIfFull(*this, form, head, tail);
        if (check) {
            if (arn::IsExtremeOf(p->pr[state], maxPr))
                PlaceMarker(form, CString(u"11"));
            if (arn::IsExtremeOf(p->ancFs[state], minWorksFs[state]))
                PlaceMarker(form, CString(u"2"));
        } else if (arn::IsExtremeOf(p->ancFs[0], minWorksFs[0]))
            PlaceMarker(form, CString(u"14"));
        PlaceBlock(form, row);
    }
    PlaceBlock(form, tail);
    RepArcContour(*this, m_pArc->GetKey());
}

void CPrnRepeatArc::PrintGeotextList()
{
    if (!OptionData())
        return;
    // q 0 gives the normal list alone, q 2 the seismic list alone and q 1 both, the second on a
    // page of its own if the search has a seismic result.
    const int q = m_pCase ? m_pCase->GetQuake() : 0;
    if (q != 2)
        PrintGeotextState(0);
    // The search computes the states its own key names: a case of both
    // states searched in the normal state alone has no seismic list.
    if (q == 0 || (q == 1 && !arn::isvalids(m_pArc->GetMinFs(true, WorksMesh()))))
        return;
    if (q == 1) {
        {
            // The seismic list's page opens with its own title.
            const TableTitle none(*this, CString());
            // The empty title is in force only within this inner scope, so it covers the page
            // break and nothing after it.
            NewPage(false, 0);
        }
        // Has to be changed before PrintCaseMemo and PrintGeotextState, since the latter takes
        // m_strTitle for its table. A seismic-only case does not come here and keeps the title set
        // by Print.
        m_strTitle = CString(u"ジオテキスタイルを考慮した繰り返し円弧計算結果一覧 (地震時)");
        PrintCaseMemo(false);
    }
    PrintGeotextState(1);
}

void CPrnRepeatArc::PrintGeotextState(int st)
{
    const CString form(kRepArcKekkaGeotext);
    const arn::CRepMesh* mesh = WorksMesh();
    std::vector<const arn::CRepMeshPoint*> rows;
    if (m_pList)
        m_pList->GetActiveResult(m_pArc, rows, mesh);
    // Each list marks the extremes of the state it lists.
    double minFs = kRepArcBlank, minWorksFs = kRepArcBlank;
    m_pArc->GetMinFs2(minFs, minWorksFs, st == 1, mesh);
    const double maxPr = m_pArc->GetMaxPr(st == 1, mesh);
    const TableTitle title(*this, m_strTitle);
    PlaceBlock(form, CString(u"3"));
    int n = 0;
    for (const arn::CRepMeshPoint* p : rows) {
        if (!p)
            continue;
        ++n;
        RepArcCommonColumns(*this, n, *p, 7);
        SetValue(18, RepArcFs(p->fs[st], 8));
        SetValue(19, st ? RepArcPrQ(p->pr[1], 8) : RepArcPrN(p->pr[0], 8));
        SetValue(26, RepArcWorksFs(p->ancFs[st]));
        // A blank part counts as none; both blank leave the force blank.
        const double pcos = p->ancPcos[st], psin = p->ancPsin[st];
        double force = kRepArcBlank;
        // Parts of 120 and 35 give 155, and 120 with a blank gives 120. Adding without the tests
        // would mix the blank value into the sum.
        if (arn::isvalids(pcos) || arn::isvalids(psin))
            force = (arn::isvalids(pcos) ? pcos : 0) + (arn::isvalids(psin) ? psin : 0);
        SetValue(29, RepArcNum(force, 8, 39));
        RepArcBreakIfFull(*this, form, CString(u"3"), CString(u"5"));
        if (arn::IsExtremeOf(p->pr[st], maxPr))
            PlaceMarker(form, CString(u"11"));
        if (arn::IsExtremeOf(p->ancFs[st], minWorksFs))
            PlaceMarker(form, CString(u"2"));
        PlaceBlock(form, CString(u"4"));
    }
    PlaceBlock(form, CString(u"5"));
    // Each state's frame of the contours the key draws; the least Fs's of the
    // normal state when it draws none.
    const int kind = RepArcContourKind(m_pArc->GetKey());
    // Without contours the block is 12 for either state. For the least Fs it is 12 or 13 and for
    // the greatest Pr 14 or 15, the higher number being the seismic state.
    CString block = RepArcInt(12 + (kind == 1 ? 2 : 0) + (kind >= 0 ? st : 0));
    PlaceFitting(CString(kRepArcKekka4), block);
}
