// The repeated-arc result list of the Word reports: its title line, the
// search conditions of the active arc set (strengths, pass and no-pass
// lines, slip-surface limits, the centre grid with its radius or depth
// range) and then the results.
#include "report/PrnManager.h"

#include "app/ARNwinApp.h"
#include "doc/ARNwinDoc.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/ArcNotLine.h"
#include "outside/arncalc/ArcSetRadius.h"
#include "outside/arncalc/RepeatList.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/SpStratum.h"
#include "outside/arninput/SpTopograph.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/word/WordServer.h"
#include "report/RepeatArcListTitle.h"
#include "report/kinds/PrnRepeatArc.h"

#include <cmath>

namespace {

constexpr double kEnkoJoukenBlank = -9e32;

CString EnkoJoukenX(double v) { return CPrnManager::FormatNum(v, 33, true, CString()); }
CString EnkoJoukenY(double v) { return CPrnManager::FormatNum(v, 34, true, CString()); }

// The pitch of n evenly spaced values from a to b, as the search lays them;
// blank for fewer than two.
double EnkoJoukenPitch(double a, double b, int n) { return n > 1 ? (b - a) / double(n - 1) : kEnkoJoukenBlank; }

} // namespace

void CPrnManager::WordEnkoItiran()
{
    arn::CRepeatList* list = GetRepeatList();
    arn::CArcCase* arc = m_pDoc ? m_pDoc->GetArcCase() : nullptr;
    arn::CArcSetRadius* set = (list && arc) ? list->GetActiveArcset(arc) : nullptr;
    // Nothing is written, not even the title, unless there is a list, an arc case and an active
    // arc set.
    if (!set)
        return;
    // The list reports the arc set's case; the sections after it report the
    // case the report was made for, with its circle, as on paper.
    arn::CCase* const reportCase = m_pCase;
    // An arc set without a case leaves the report's own case in place. The cast is there because
    // the arc set gives a const pointer and m_pCase is not const.
    if (const arn::CCase* c = set->GetCase())
        m_pCase = const_cast<arn::CCase*>(c);
    const arn::CTaisakukou* works = Taisakukou();
    // Built after m_pCase is switched, because the quake state in the title has to be that of the
    // arc set's case.
    const CString title = RepeatArcListTitle(
        arc->m_bCrackCalc, arc->m_bOtherCalc, works && works->GetMode() == 24, m_pCase ? m_pCase->GetQuake() : 0);
    WordCaseMemo(title, false);
    // The report is one list with its conditions: each of its pages says so.
    const WordTableTitle continued(*this, title);
    WordEnkoJouken(set->WhatKind());
    if (m_nWordLine + 8 >= 41)
        WordSetReturn();
    else
        WordGyokan(2);
    WordEnkoKekka();
    // Has to come after the results, which read m_pCase for the quake state and the planned
    // factors. A return added between the switch and this line would leave the arc set's case to
    // the sections that follow.
    m_pCase = reportCase;
}

void CPrnManager::WordEnkoJouken(int kind)
{
    WordMidasi10();
    const arn::CArcCase* arc = m_pDoc ? m_pDoc->GetArcCase() : nullptr;
    // A reverse calculation lists the back-calculated strata beside the excluded ones, but not
    // when m_pWordTansuiArc is set; that report gets the plain strata list.
    if (arc && arc->m_bReverseCalc && !m_pWordTansuiArc)
        WordEnkoJoukenProp();
    else
        WordEnkoJoukenStrength();
    WordEnkoJoukenPass();
    WordEnkoJoukenNotPass();
    WordEnkoJoukenRange();
    WordEnkoJoukenArc(kind);
}

// Joins two comma-separated name lists, the strata flagged by GetGyaku and the strata of the
// list's no-pass set. The block is inserted even when both are empty, whereas
// WordEnkoJoukenStrength writes nothing for an empty set.
void CPrnManager::WordEnkoJoukenProp()
{
    const arn::CRepeatList* list = GetRepeatList();
    const arn::CConditionList* cl = GetConditionList();
    const arn::CArcCase* arc = m_pDoc ? m_pDoc->GetArcCase() : nullptr;
    CString gyaku, notPass;
    // GetGyaku goes by the index of the stratum in the terrain's polygon array. If a step on the
    // way to that array fails, the first list just stays empty.
    if (cl && m_pCase && arc)
        if (const auto* terrain = dynamic_cast<const arn::CSpTopograph*>(m_pCase->GetActiveShape(0, *cl)))
            if (const COwnArray<arn::CSpStratum>* polys = terrain->GetPolyArray())
                for (int i = 0; i < polys->GetSize(); ++i)
                    if (polys->GetAt(i) && arc->GetGyaku(i)) {
                        if (!gyaku.IsEmpty())
                            gyaku += CString(u", ");
                        gyaku += polys->GetAt(i)->GetPropString(0, *cl);
                    }
    // The count is also zero without a condition list, since the loop dereferences cl.
    const int n = (list && cl) ? list->GetActiveNotStratumSize(nullptr) : 0;
    for (int i = 0; i < n; ++i)
        if (const arn::CSpStratum* s = list->GetActiveNotStratum(i, nullptr)) {
            if (!notPass.IsEmpty())
                notPass += CString(u", ");
            notPass += s->GetPropString(0, *cl);
        }
    if (m_pWord) {
        // Escaped once, after joining, so that a name with a character such as & or < cannot break
        // the XML.
        m_pWord->SetField(CString(u"ｓｔｒＧｙａｋｕＰｒｏｐ"), EscapeXml(gyaku));
        m_pWord->SetField(CString(u"ｓｔｒＰｒｏｐ"), EscapeXml(notPass));
        m_pWord->InsertBlock(CString(u"ＶＰ＿ＥｎｋｏＪｏｕｋｅｎ＿１３"));
    }
    m_nWordLine += 2;
    WordGyokan(2);
}

void CPrnManager::WordEnkoJoukenStrength()
{
    const arn::CRepeatList* list = GetRepeatList();
    const arn::CConditionList* cl = GetConditionList();
    const int n = list ? list->GetActiveNotStratumSize(nullptr) : 0;
    if (n <= 0)
        return;
    if (m_pWord)
        m_pWord->InsertBlock(CString(u"ＶＰ＿ＥｎｋｏＪｏｕｋｅｎ＿ＨＥＡＤ＿３"));
    // The head takes one row and a printed stratum one more: three strata add 1 + 3 = 4 before the
    // gap. A null stratum is skipped and not counted.
    ++m_nWordLine;
    for (int i = 0; i < n; ++i) {
        const arn::CSpStratum* s = list->GetActiveNotStratum(i, nullptr);
        if (!s)
            continue;
        if (m_pWord) {
            m_pWord->SetField(CString(u"ｓｔｒＰｒｏｐ"), EscapeXml(cl ? s->GetPropString(0, *cl) : CString()));
            m_pWord->InsertBlock(CString(u"ＶＰ＿ＥｎｋｏＪｏｕｋｅｎ＿ＤＡＴＡ＿４"));
        }
        ++m_nWordLine;
    }
    WordGyokan(2);
}

void CPrnManager::WordEnkoJoukenPass() { WordEnkoJoukenLines(true); }

void CPrnManager::WordEnkoJoukenNotPass() { WordEnkoJoukenLines(false); }

// One writer serves both lists; pass chooses the list, the title and the condition text. An empty
// list leaves no trace, not even a gap.
void CPrnManager::WordEnkoJoukenLines(bool pass)
{
    const arn::CRepeatList* list = GetRepeatList();
    const int count = !list ? 0 : pass ? list->GetActivePassLineSize(nullptr) : list->GetActiveNotLineSize(nullptr);
    if (count < 1)
        return;
    auto setHead = [&] {
        if (!m_pWord)
            return;
        m_pWord->SetField(CString(u"ＰａｓｓＴｉｔｌｅ"), CString(pass ? u"通過線名" : u"不通過線名"));
        // The no-pass text is fixed. For pass lines a non-zero GetPassCondition means that a slip
        // must cross all of them, zero that crossing one is enough.
        m_pWord->SetField(CString(u"ＰａｓｓＪｏｕｋｅｎ"),
            CString(!pass                      ? u"(条件：1本も通過しないすべりを採用)"
                    : list->GetPassCondition() ? u"(条件：全て通過したすべりのみ採用)"
                                               : u"(条件：1本でも通過したすべりを採用)"));
    };
    auto insert = [this](const char16_t* block) {
        if (m_pWord)
            m_pWord->InsertBlock(CString(block));
    };
    // The pass heading is set before a possible page break and the no-pass heading after it;
    // either way it is set before the head block goes in.
    if (pass)
        setHead();
    if (m_nWordLine + 4 >= 41)
        WordSetReturn();
    if (!pass)
        setHead();
    insert(u"ＶＰ＿ＥｎｋｏＪｏｕｋｅｎ＿ＨＥＡＤ＿６");
    m_nWordLine += 2;
    auto breakIfFull = [&] {
        if (m_nWordLine + 2 < 41)
            return;
        insert(u"ＶＰ＿ＥｎｋｏＪｏｕｋｅｎ＿ＦＯＯＴ＿１");
        WordSetReturn();
        insert(u"ＶＰ＿ＥｎｋｏＪｏｕｋｅｎ＿ＨＥＡＤ＿６");
        m_nWordLine += 2;
    };
    for (int i = 0; i < count; ++i) {
        const arn::CArcNotLine* line = pass ? list->GetActivePassLine(i, nullptr) : list->GetActiveNotLine(i, nullptr);
        // A shape without points passes this test but adds no row, since the rows come from the
        // points.
        if (!line || line->GetShape().GetSize() < 0)
            continue;
        breakIfFull();
        if (m_pWord)
            m_pWord->SetField(CString(u"ｓｔｒＰｒｏｐ"), line->GetName());
        const arn::CShape& shape = line->GetShape();
        for (int j = 0; j < shape.GetSize(); ++j) {
            const arn::CDPoint* p = shape.GetAt(j);
            // A skipped point keeps its number: if the second of three points is invalid, the rows
            // are numbered 1 and 3.
            if (!p || !p->IsValidPoint())
                continue;
            breakIfFull();
            if (m_pWord) {
                m_pWord->SetField(CString(u"Ｎｏ"), FormatInt(j + 1, int(0x80000000), CString()));
                m_pWord->SetField(CString(u"Ｘｓ"), EnkoJoukenX(p->x));
                m_pWord->SetField(CString(u"Ｙｓ"), EnkoJoukenY(p->y));
            }
            insert(
                j == 0 ? u"ＶＰ＿ＥｎｋｏＪｏｕｋｅｎ＿ＭＵＬＴＩ＿１" : u"ＶＰ＿ＥｎｋｏＪｏｕｋｅｎ＿ＭＵＬＴＩ＿２");
            ++m_nWordLine;
        }
    }
    insert(u"ＶＰ＿ＥｎｋｏＪｏｕｋｅｎ＿ＦＯＯＴ＿１");
    ++m_nWordLine;
    WordGyokan(2);
}

void CPrnManager::WordEnkoJoukenRange()
{
    const arn::CArcCase* arc = m_pDoc ? m_pDoc->GetArcCase() : nullptr;
    if (!arc)
        return;
    const arn::CRepeateKey& key = arc->GetKey();
    // Nothing is printed when neither axis is limited. With one axis limited, the values of both
    // are written and the circle mark tells which limit is in force.
    if (!key.IsRangeX() && !key.IsRangeY())
        return;
    if (m_nWordLine + 3 >= 41)
        WordSetReturn();
    if (m_pWord) {
        m_pWord->SetField(CString(u"ｂＸ"), CString(key.IsRangeX() ? u"○" : u""));
        m_pWord->SetField(CString(u"Ｘｓｔａｒｔ"), EnkoJoukenX(key.m_rangeLeft));
        m_pWord->SetField(CString(u"Ｘｅｎｄ"), EnkoJoukenX(key.m_rangeRight));
        m_pWord->SetField(CString(u"ｂＹ"), CString(key.IsRangeY() ? u"○" : u""));
        m_pWord->SetField(CString(u"Ｙｓｔａｒｔ"), EnkoJoukenY(key.m_rangeBottom));
        m_pWord->SetField(CString(u"Ｙｅｎｄ"), EnkoJoukenY(key.m_rangeTop));
        m_pWord->InsertBlock(CString(u"ＶＰ＿ＥｎｋｏＪｏｕｋｅｎ＿１５"));
    }
    m_nWordLine += 3;
    WordGyokan(2);
}

void CPrnManager::WordEnkoJoukenArc(int kind)
{
    // Five is the largest row count of the forms below, so the page can be checked before the form
    // is chosen.
    if (m_nWordLine + 5 >= 41)
        WordSetReturn();
    const arn::CRepeatList* list = GetRepeatList();
    const arn::CArcCase* arc = m_pDoc ? m_pDoc->GetArcCase() : nullptr;
    const arn::CArcSetRadius* set = (list && arc) ? list->GetActiveArcset(arc) : nullptr;
    auto field = [this](const CString& name, const CString& value) {
        if (m_pWord)
            m_pWord->SetField(name, value);
    };
    // Without an arc set these give an empty text whatever the argument, so the 0 passed as a
    // fallback below never shows as a number.
    auto x = [set](double v) { return set ? EnkoJoukenX(v) : CString(); };
    auto y = [set](double v) { return set ? EnkoJoukenY(v) : CString(); };
    field(u"Ｎａｍｅ", set ? EscapeXml(set->GetName()) : CString());
    // n values have n - 1 gaps: 0 to 10 in 5 steps gives 10 / 4 = 2.5, and a count of 1 gives the
    // blank value.
    const double xp = set ? EnkoJoukenPitch(set->m_x0, set->m_x1, set->m_nx) : 0;
    const double yp = set ? EnkoJoukenPitch(set->m_y0, set->m_y1, set->m_ny) : 0;
    const double rp = set ? EnkoJoukenPitch(set->m_r0, set->m_r1, set->m_nr) : 0;
    const arn::CDPoint p1 = set ? set->m_pass[0] : arn::CDPoint(), p2 = set ? set->m_pass[1] : arn::CDPoint();
    // The suffix selects the field names of the form: with １ the left end goes to Ｘｓ１, with an
    // empty suffix to Ｘｓ.
    auto grid = [&](const char16_t* suffix) {
        const CString s(suffix);
        field((CString(u"Ｘｓ") + s), x(set ? set->m_x0 : 0));
        field((CString(u"Ｘｅ") + s), x(set ? set->m_x1 : 0));
        field((CString(u"Ｘｐ") + s), x(xp));
        field((CString(u"Ｙｓ") + s), y(set ? set->m_y0 : 0));
        field((CString(u"Ｙｅ") + s), y(set ? set->m_y1 : 0));
        field((CString(u"Ｙｐ") + s), y(yp));
    };
    CString block;
    int lines = 0;
    // The kind decides which values describe the search: 0 and 1 share a form with a grid and a
    // radius or depth range, 2 has a grid and one point, 3 two points and a radius range, 4 a grid
    // and two points.
    switch (kind) {
    case 0:
    case 1:
        field(u"Ｔｙｐｅ", CString(kind == 0 ? u"半径の変化範囲" : u"地表から深度の変化範囲"));
        field(u"ｓｔｒＳｔａｒｔ", CString(kind == 0 ? u"開始半径" : u"開始深度"));
        field(u"ｓｔｒＥｎｄ", CString(kind == 0 ? u"終了半径" : u"終了深度"));
        grid(u"");
        // The radii (or depths) under the centres, as the paper lists them.
        field(u"ｓｔｒＲａｄｉｕｓ", CString(kind == 0 ? u"半径 R (m)" : u"深度 (m)"));
        field(u"Ｒｓ", x(set ? set->m_r0 : 0));
        field(u"Ｒｅ", x(set ? set->m_r1 : 0));
        field(u"Ｒｐ", x(rp));
        block = CString(u"ＶＰ＿ＥｎｋｏＪｏｕｋｅｎ＿０");
        lines = 5;
        break;
    case 2:
        grid(u"１");
        field(u"Ｘ２", x(p1.x));
        field(u"Ｙ２", y(p1.y));
        block = CString(u"ＶＰ＿ＥｎｋｏＪｏｕｋｅｎ＿１");
        lines = 4;
        break;
    case 3:
        field(u"Ｘ１", x(p1.x));
        field(u"Ｙ１", y(p1.y));
        field(u"Ｘ２", x(p2.x));
        field(u"Ｙ２", y(p2.y));
        field(u"Ｒｓ", y(set ? set->m_r0 : 0));
        field(u"Ｒｅ", x(set ? set->m_r1 : 0));
        field(u"Ｒｐ", y(rp));
        block = CString(u"ＶＰ＿ＥｎｋｏＪｏｕｋｅｎ＿２");
        lines = 3;
        break;
    case 4: {
        grid(u"");
        field(u"Ｘ１", x(p1.x));
        field(u"Ｙ１", y(p1.y));
        field(u"Ｘ２", x(p2.x));
        field(u"Ｙ２", y(p2.y));
        // The pitch here runs along the segment between the two points: (0, 0) to (3, 4) with m_nr
        // = 6 gives 5 / 5 = 1.
        const double along
            = set && set->m_nr > 1 ? std::hypot(p2.x - p1.x, p2.y - p1.y) / double(set->m_nr - 1) : kEnkoJoukenBlank;
        field(u"Ｒｐ", y(along));
        block = CString(u"ＶＰ＿ＥｎｋｏＪｏｕｋｅｎ＿１０");
        lines = 4;
        break;
    }
    default:
        break;
    }
    // An unknown kind has left the block empty, so nothing is inserted and no rows are counted.
    if (!block.IsEmpty()) {
        if (m_pWord)
            m_pWord->InsertBlock(block);
        m_nWordLine += lines;
    }
    const CString mesh = set ? CPrnRepeatArc::MeshText(set->m_bHalfMesh, set->m_nTrace) : CString();
    field(u"ｓｔｒＭｅｓｈ", mesh);
    // The mesh row and the gap above it are left out together when there is no text, as is the
    // case without an arc set.
    if (!mesh.IsEmpty()) {
        WordGyokan(2);
        if (m_pWord)
            m_pWord->InsertBlock(CString(u"ＶＰ＿ＥｎｋｏＪｏｕｋｅｎ＿９"));
        ++m_nWordLine;
    }
}
