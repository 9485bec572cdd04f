// The results of the repeated-arc result list of the Word reports: the
// crack data, the method with the planned safety factors, the governing
// values, the table of the circles with the governing ones marked and the
// contour figure.
#include "report/PrnManager.h"
#include "report/PrnStable.h"

#include "app/ARNwinApp.h"
#include "doc/ARNwinDoc.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arncalc/RepeatList.h"
#include "outside/arncalc/anchor/AnchorDriver.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/SpStratum.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/arnplan/TansuiArc.h"
#include "outside/arnplan/TansuiData.h"
#include "outside/word/WordServer.h"
#include "report/kinds/PrnRepeatArc.h"

#include <vector>

namespace {

// Writes the results half of the repeated-arc list: the crack or weak-layer data, the method with
// its planned factors, the governing values and then a table chosen by the state of the arc case.
// WordEnkoKekka checks the document, the list and the arc set first, and the helpers rely on it by
// using m_pDoc and its arc case untested. The ordinary table and the one for m_pWordTansuiArc
// share WordEnkoKekkaRows, while the C-φ table writes its own blocks. Fields are set before the
// block that goes with them, and m_nWordLine carries the position on the page from one section to
// the next.
const CString kEnkoKekkaOver(u"#########");

CString EnkoKekkaN(double v, int item) { return CPrnManager::FormatNum(v, item, true, CString()); }
CString EnkoKekkaD(double v, int item) { return CPrnManager::FormatNum(v, item, true, CString()); }

// A state the circle was not computed in prints nothing.
CString EnkoKekkaFs(double fs)
{
    // Validity is tested first, so that an invalid marker prints nothing rather than the hashes of
    // an overflow. A valid 0 or -1 prints the hashes, and 1.2 is formatted as a number.
    return !arn::isvalids(fs) ? CString() : (fs > 99999.999 || fs <= 0) ? kEnkoKekkaOver : EnkoKekkaD(fs, 13);
}
// The normal Pr overflows at -99999.999 itself, the seismic one only below.
CString EnkoKekkaPrN(double pr)
{
    return !arn::isvalids(pr) ? CString() : (pr > 99999.999 || pr <= -99999.999) ? kEnkoKekkaOver : EnkoKekkaD(pr, 25);
}
CString EnkoKekkaPrQ(double pr)
{
    return !arn::isvalids(pr) ? CString() : (pr > 99999.999 || pr < -99999.999) ? kEnkoKekkaOver : EnkoKekkaD(pr, 25);
}

// The formulas a repeated-arc search runs, named as the stability report
// names them; other codes have no name here.
CString EnkoKekkaMethodName(int code)
{
    const bool searched = code == 0 || code == 2 || code == 7 || code == 8 || code == 9;
    return searched ? CPrnStable::GetCalcMethodName(code, -1, -1, -1) : CString();
}

// The method is fixed at 1 and the code goes in as the second argument, unlike in
// EnkoKekkaMethodName, where the code is the method.
CString EnkoKekkaPondedMethodName(int code) { return CPrnStable::GetCalcMethodName(1, code, -1, -1); }

// The mark of a row of both states: which of the four extremes it holds.
CString EnkoKekkaMarkText(const arn::CRepMeshPoint& p, const double minFs[2], const double maxPr[2])
{
    // The text becomes the end of a block name, so the parts and their order have to match the
    // template. A circle with the least normal Fs and the greatest seismic Pr gives ０＋１３; an empty
    // text means no mark.
    CString mark;
    auto add = [&mark](const char16_t* part) {
        if (!mark.IsEmpty())
            mark += CString(u"＋");
        mark += CString(part);
    };
    if (arn::IsExtremeOf(p.fs[0], minFs[0]))
        add(u"０");
    if (arn::IsExtremeOf(p.pr[0], maxPr[0]))
        add(u"１");
    if (arn::IsExtremeOf(p.fs[1], minFs[1]))
        add(u"１２");
    if (arn::IsExtremeOf(p.pr[1], maxPr[1]))
        add(u"１３");
    return mark;
}

// An empty result tells the caller to use the plain data block.
CString EnkoKekkaPairBlock(bool fsMarked, bool prMarked)
{
    if (fsMarked && prMarked)
        return CString(u"ＶＰ＿ＥｎｋｏＫｅｋｋａ＿ＤＡＴＡ＿１０＋１１");
    if (fsMarked)
        return CString(u"ＶＰ＿ＥｎｋｏＫｅｋｋａ＿ＤＡＴＡ＿１０");
    if (prMarked)
        return CString(u"ＶＰ＿ＥｎｋｏＫｅｋｋａ＿ＤＡＴＡ＿１１");
    return CString();
}

} // namespace

void CPrnManager::WordEnkoKekka()
{
    WordMidasi11();
    const arn::CRepeatList* list = GetRepeatList();
    const arn::CArcCase* arc = m_pDoc ? m_pDoc->GetArcCase() : nullptr;
    // WordMidasi11 has already run here, so what it writes stays even when no results follow.
    if (!arc || !list || !list->GetActiveArcset(arc))
        return;
    if (arc->m_bCrackCalc)
        WordEnkoKekkaWeak();
    else
        WordEnkoKekkaCrack();
    WordEnkoKekkaCalc();
    if (m_nWordLine + 11 >= 41)
        WordSetReturn();
    WordEnkoKekkaMin();
    // The first match wins. m_pWordTansuiArc goes before the reverse calculation, and the works
    // mode counts only when m_bOtherCalc is set; a mode other than 22 or 24 then prints no table.
    if (m_pWordTansuiArc)
        WordEnkoKekkaList2();
    else if (arc->m_bReverseCalc)
        WordEnkoKekkaCFai();
    else if (!arc->m_bOtherCalc)
        WordEnkoKekkaList();
    else if (const arn::CTaisakukou* works = Taisakukou(); works && works->GetMode() == 22)
        WordEnkoKekkaAnchor();
    else if (works && works->GetMode() == 24)
        WordEnkoKekkaGeotextTitle();
}

void CPrnManager::WordEnkoKekkaWeak()
{
    const arn::CArcCase* arc = m_pDoc->GetArcCase();
    auto insert = [this](const char16_t* block) {
        if (m_pWord)
            m_pWord->InsertBlock(CString(block));
    };
    auto field = [this](const CString& name, const CString& value) {
        if (m_pWord)
            m_pWord->SetField(name, value);
    };
    // A depth takes one value, a line a table of its points. Another type adds nothing but the
    // closing gap.
    if (arc->m_nWeakType == arn::CArcCase::kWeakDepth) {
        field(CString(u"ＷｅａｋＤｅｐｔｈ"), EnkoKekkaN(arc->m_weakDepth, 34));
        insert(u"ＶＰ＿ＥｎｋｏＫｅｋｋａ３＿０");
        insert(u"ＶＰ＿ＥｎｋｏＫｅｋｋａ３＿１");
        m_nWordLine += 2;
    } else if (arc->m_nWeakType == arn::CArcCase::kWeakLine) {
        insert(u"ＶＰ＿ＥｎｋｏＫｅｋｋａ３＿０");
        insert(u"ＶＰ＿ＥｎｋｏＫｅｋｋａ３＿２");
        m_nWordLine += 2;
        const std::vector<arn::CDPoint>& points = arc->m_weakLine;
        const int n = int(points.size());
        // Rounds up to rows of three, numbered down the columns: 7 points give (7 + 2) / 3 = 3
        // rows, and the first row holds points 1, 4 and 7.
        const int rows = (n + 2) / 3;
        static const char16_t* const digits[3] = {u"１", u"２", u"３"};
        // Lives as long as the table, so the page breaks inside the loop fall under the section's
        // title.
        const WordTableTitle title(*this, m_strWordSectionTitle);
        for (int i = 0; i < rows; ++i) {
            if (m_nWordLine + 1 >= 41) {
                WordSetReturn();
                insert(u"ＶＰ＿ＥｎｋｏＫｅｋｋａ３＿２");
                m_nWordLine += 2;
            }
            for (int k = 0; k < 3; ++k) {
                const int index = i + k * rows;
                // The last column can run short. In the example of 7 points the second row asks
                // for index 7 in its third column, which is past the end and is left blank.
                const bool has = index < n;
                field(CString(u"Ｎｏ") + digits[k], has ? FormatInt(index + 1, int(0x80000000), CString()) : CString());
                field(CString(u"Ｘ") + digits[k], has ? EnkoKekkaN(points[size_t(index)].x, 33) : CString());
                field(CString(u"Ｙ") + digits[k], has ? EnkoKekkaN(points[size_t(index)].y, 34) : CString());
            }
            insert(u"ＶＰ＿ＥｎｋｏＫｅｋｋａ３＿３");
            ++m_nWordLine;
        }
    }
    WordGyokan(2);
}

void CPrnManager::WordEnkoKekkaCrack()
{
    const arn::CArcCase* arc = m_pDoc->GetArcCase();
    // A crack setting other than 1 leaves out both the block and its gap.
    if (arc->GetStrengthKey().GetCrack() != 1)
        return;
    const arn::CConditionList* cl = GetConditionList();
    const arn::CShape* terrain = (cl && m_pCase) ? m_pCase->GetActiveShape(0, *cl) : nullptr;
    const arn::CDPoint top = arc->GetCrackTop(terrain);
    const arn::CDPoint bottom = arc->GetCrackBottom(terrain, cl && m_pCase && m_pCase->IsRightUpper(*cl));
    auto field = [this](const char16_t* name, const CString& value) {
        if (m_pWord)
            m_pWord->SetField(CString(name), value);
    };
    field(u"Ｘｓ", EnkoKekkaN(top.x, 33));
    field(u"Ｙｓ", EnkoKekkaN(top.y, 34));
    field(u"Ａｎｇｌｅ", EnkoKekkaN(arc->GetCrackAngle(), 10));
    field(u"ＣｒａｃｋＬｅｎｇｔｈ", EnkoKekkaN(arc->GetCrackLength(), 34));
    field(u"Ｘｅ", EnkoKekkaN(bottom.x, 33));
    field(u"Ｙｅ", EnkoKekkaN(bottom.y, 34));
    const int kind = arc->GetStrengthType();
    // Type 3 prints C as 0 and takes φ from the ground the crack runs through; types 4 and 5 use
    // designated values. Other types set neither field here.
    if (kind == 3 && cl && m_pCase) {
        field(u"Ｃ", EnkoKekkaN(0, 3));
        const int terrainIndex = m_pCase->GetActive(0);
        // The top is lowered and the bottom raised by 0.001, so that the strata are not looked up
        // exactly at the end points, where a boundary can run.
        const arn::CDPoint a(top.x, top.y - 0.001), b(bottom.x, bottom.y + 0.001);
        const arn::CSpStratum* sa = cl->GetPointedStratum(a, terrainIndex);
        const arn::CSpStratum* sb = cl->GetPointedStratum(b, terrainIndex);
        // A boundary between the shortened ends shows as another stratum at
        // a point of the segment.
        bool crossed = false;
        // Samples the 63 inner points from t = 1/64 to 63/64 and stops at the first one in another
        // stratum. A sample that lies in no stratum does not count as a crossing.
        for (int i = 1; i < 64 && !crossed; ++i) {
            const double t = double(i) / 64.0;
            const arn::CSpStratum* s
                = cl->GetPointedStratum(arn::CDPoint(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t), terrainIndex);
            crossed = s && ((sa && s != sa) || (sb && s != sb));
        }
        // The dash remains when neither end lies in a stratum. More than one stratum gives the
        // text 地層値 in place of a number, and a single one gives its own φ.
        CString phi(u"-");
        if (crossed || (sa && sb && sa != sb))
            phi = CString(u"地層値");
        else if (sa || sb)
            phi = EnkoKekkaN((sa ? sa : sb)->GetPropValue(4, *cl), 10);
        field(u"φ", phi);
    } else if ((kind == 4 || kind == 5) && cl) {
        // The designated entries are numbered from 1 here: type 4 reads entry 4 - 3 = 1 and type 5
        // entry 2.
        field(u"Ｃ", EnkoKekkaN(cl->GetDesignatedC(kind - 3), 3));
        field(u"φ", EnkoKekkaN(cl->GetDesignatedPhi(kind - 3), 10));
    }
    if (m_pWord)
        m_pWord->InsertBlock(CString(u"ＶＰ＿ＥｎｋｏＫｅｋｋａ＿０"));
    m_nWordLine += 5;
    WordGyokan(2);
}

void CPrnManager::WordEnkoKekkaCalc()
{
    auto field = [this](const char16_t* name, const CString& value) {
        if (m_pWord)
            m_pWord->SetField(CString(name), value);
    };
    // Inserts and counts in one step, so the row count given must be that of the block named
    // beside it.
    auto insert = [this](const char16_t* block, int lines) {
        if (m_pWord)
            m_pWord->InsertBlock(CString(block));
        m_nWordLine += lines;
    };
    // This report takes its factors, water level and rates from the case of m_pWordTansuiArc, and
    // returns before the document's arc case is read.
    if (m_pWordTansuiArc) {
        const arn::CCase& c = m_pWordTansuiArc->GetCase();
        field(u"ｓｔｒＣａｌｃ", EnkoKekkaPondedMethodName(m_pWordTansuiArc->GetTansuiData().m_nMode));
        field(u"ｐＦｓＮ", EnkoKekkaN(c.m_PFs[0], 14));
        field(u"ｐＦｓＱ", EnkoKekkaN(c.m_PFs[1], 14));
        // The first water level is the one shown; an empty list gives the blank value.
        field(u"ＷＬ", EnkoKekkaN(c.m_tansuiLevels.empty() ? -9e32 : c.m_tansuiLevels.front(), 34));
        field(u"Ｋｈ", EnkoKekkaN(c.m_Kh, 21));
        field(u"ｄｏｗｎＲｅｓｔ", CPrnRepeatArc::ResidualRateText(c.m_tansuiZanRate, c.m_bTansuiZanByStratum != 0));
        const arn::CArcCase* arc = m_pWordTansuiArc->GetArcCase();
        if (arc && arc->GetKey().GetQuake())
            insert(u"ＶＰ＿ＥｎｋｏＫｅｋｋａ２＿１３", 3);
        else
            insert(u"ＶＰ＿ＥｎｋｏＫｅｋｋａ２＿１２", 2);
        WordGyokan(2);
        return;
    }
    const arn::CArcCase* arc = m_pDoc->GetArcCase();
    const arn::CRepeateKey key = arc->GetKey();
    // A negative type in the key stands for not set and gives way to the case's method. Without a
    // case it stays -1, which has no name, so ｓｔｒＣａｌｃ is not set.
    const int method = key.m_nCalcType >= 0 ? key.m_nCalcType : (m_pCase ? m_pCase->m_nCalcType : -1);
    const CString name = EnkoKekkaMethodName(method);
    if (!name.IsEmpty())
        field(u"ｓｔｒＣａｌｃ", name);
    // Method 7 clears the pore pressure text. For the others it is written when the key holds 0 or
    // 1, and any other value leaves the field alone.
    if (method == 7)
        field(u"Ｔｙｐｅ", CString());
    else if (key.m_bPorePressure == 0 || key.m_bPorePressure == 1)
        field(u"Ｔｙｐｅ", CString(key.m_bPorePressure ? u"間隙水圧考慮" : u"間隙水圧無視"));
    const int quake = m_pCase ? m_pCase->GetQuake() : 0;
    const double kh = m_pCase ? m_pCase->m_Kh : -9e32;
    // A reverse calculation starts from an assumed Fs, so that value takes the place of the
    // planned factors in ｐＦｓＮ.
    if (arc->m_bReverseCalc) {
        field(u"ｐＦｓＮ", EnkoKekkaN(key.m_assumedFs, 14));
        if (quake == 2) {
            field(u"Ｋｈ", EnkoKekkaN(kh, 21));
            insert(u"ＶＰ＿ＥｎｋｏＫｅｋｋａ４＿３", 2);
        } else {
            insert(u"ＶＰ＿ＥｎｋｏＫｅｋｋａ２＿３", 2);
        }
    } else {
        field(u"ｐＦｓＮ", EnkoKekkaN(m_pCase ? m_pCase->m_PFs[0] : -9e32, 14));
        field(u"ｐＦｓＱ", EnkoKekkaN(m_pCase ? m_pCase->m_PFs[1] : -9e32, 14));
        field(u"Ｋｈ", EnkoKekkaN(kh, 21));
        // The key is asked before the case: without a quake in the key the plain form is used even
        // if the case has quake state 2. Of the three forms, the last one takes three rows and the
        // others two.
        if (!key.GetQuake())
            insert(u"ＶＰ＿ＥｎｋｏＫｅｋｋａ＿２", 2);
        else if (quake == 2)
            insert(u"ＶＰ＿ＥｎｋｏＫｅｋｋａ４＿１", 2);
        else
            insert(u"ＶＰ＿ＥｎｋｏＫｅｋｋａ＿１", 3);
    }
    WordGyokan(2);
}

void CPrnManager::WordEnkoKekkaMin()
{
    const arn::CArcCase* arc = m_pDoc->GetArcCase();
    const arn::CRepeateKey key = arc->GetKey();
    auto field = [this](const char16_t* name, const CString& value) {
        if (m_pWord)
            m_pWord->SetField(CString(name), value);
    };
    CString block;
    int lines = 0;
    if (arc->m_bReverseCalc) {
        field(u"ｓｔｒＧｙａｋｕＣ", key.GetPrintMoji_C0());
        field(u"ｓｔｒＧｙａｋｕφ", key.GetPrintMoji_Fai0());
        field(u"ｓｔｒＤｅｐｔｈ", key.GetPrintMoji_Depth());
        block = CString(u"ＶＰ＿ＥｎｋｏＫｅｋｋａ２＿４");
        lines = 4;
    } else {
        field(u"ｓｔｒＦｓ", key.GetPrintMoji_Fs());
        field(u"ｓｔｒＰｒ", key.GetPrintMoji_Pr());
        field(u"ｓｔｒＴ", key.GetPrintMoji_T());
        field(u"ｓｔｒＤｅｐｔｈ", key.GetPrintMoji_Depth());
        block = CString(u"ＶＰ＿ＥｎｋｏＫｅｋｋａ＿１５");
        lines = 5;
        // The other calculation keeps the fields set above, adds the anchor Fs and replaces both
        // the block and its row count.
        if (arc->m_bOtherCalc) {
            field(u"ｓｔｒＡｎｃＦｓ", key.GetPrintMoji_AncFs());
            const arn::CTaisakukou* works = Taisakukou();
            const bool driver = works && (works->GetMode() == 22 || works->GetMode() == 24);
            // The driver is a shared instance, so its kind is read just for works modes 22 and 24.
            // Otherwise -1 stands in and leads to the default form.
            const int kind = driver ? arn::CAnchorDriver::Get().m_nKind : -1;
            // Number and row count go together: kind 19 gives block １５ and kind 24 block １３, both
            // with 6 rows, and the rest block １４ with 4.
            const int n = kind == 19 ? 15 : kind == 24 ? 13 : 14;
            lines = (kind == 19 || kind == 24) ? 6 : 4;
            block = CString(u"ＶＰ＿ＥｎｋｏＫｅｋｋａ３＿") + ToFullWidthNum(n);
        }
    }
    if (m_pWord)
        m_pWord->InsertBlock(block);
    m_nWordLine += lines;
}

// Prints the circles with a mark on the governing ones, then the contour figure if the key asks
// for it. minFs and maxPr are indexed by state, 0 normal and 1 seismic. With markText a row is
// checked against the extremes of both states; without it, against those of markState alone.
void CPrnManager::WordEnkoKekkaRows(const std::vector<const arn::CRepMeshPoint*>& rows, const CString& suffixes,
    bool pondedForm, bool markText, int markState, bool seismicInNormal, const double minFs[2], const double maxPr[2],
    const arn::CRepeateKey& key)
{
    // suffixes: the full-width head number; data and foot follow it.
    const int head = suffixes == CString(u"６") ? 6 : 3;
    // The three block numbers follow from the head: 6 gives 6, 7 and 8, and anything other than ６
    // counts as 3 and gives 3, 4 and 5.
    const CString headBlock = CString(u"ＶＰ＿ＥｎｋｏＫｅｋｋａ＿ＨＥＡＤ＿") + ToFullWidthNum(head);
    const CString dataBlock = CString(u"ＶＰ＿ＥｎｋｏＫｅｋｋａ＿ＤＡＴＡ＿") + ToFullWidthNum(head + 1);
    const CString footBlock = CString(u"ＶＰ＿ＥｎｋｏＫｅｋｋａ＿ＦＯＯＴ＿") + ToFullWidthNum(head + 2);
    auto insert = [this](const CString& block) {
        if (m_pWord)
            m_pWord->InsertBlock(block);
    };
    auto field = [this](const char16_t* name, const CString& value) {
        if (m_pWord)
            m_pWord->SetField(CString(name), value);
    };
    const WordTableTitle title(*this, m_strWordSectionTitle);
    insert(headBlock);
    m_nWordLine += 2;
    int n = 0;
    for (const arn::CRepMeshPoint* p : rows) {
        if (!p)
            continue;
        // Fills the row with the normal state first. The seismic values then go into their own
        // columns or, with seismicInNormal, over the normal ones just set, so this call has to
        // stay ahead of them. A null row is skipped without using up a number.
        WordEnkoKekkaCircle(++n, *p, 0);
        field(seismicInNormal ? u"ＦｓＮ" : u"ＦｓＱ", EnkoKekkaFs(p->fs[1]));
        field(seismicInNormal ? u"ＰｒＮ" : u"ＰｒＱ", EnkoKekkaPrQ(p->pr[1]));
        const bool full = pondedForm ? m_nWordLine + 2 > 41 : m_nWordLine + 2 >= 41;
        if (full) {
            insert(footBlock);
            WordSetReturn();
            insert(headBlock);
            m_nWordLine += 2;
        }
        CString block;
        // The mark is part of the block name, so a marked row is a different block rather than an
        // extra field. An empty name falls back to the plain data block.
        if (markText) {
            const CString mark = EnkoKekkaMarkText(*p, minFs, maxPr);
            if (!mark.IsEmpty())
                block = CString(u"ＶＰ＿ＥｎｋｏＫｅｋｋａ＿ＤＡＴＡ＿ＬＩＮＥ＿") + mark;
        } else {
            block = EnkoKekkaPairBlock(arn::IsExtremeOf(p->fs[markState], minFs[markState]),
                arn::IsExtremeOf(p->pr[markState], maxPr[markState]));
        }
        insert(block.IsEmpty() ? dataBlock : block);
        ++m_nWordLine;
    }
    insert(footBlock);
    if (!pondedForm)
        ++m_nWordLine;
    // Without the contour flag the kind becomes -1, so neither figure is drawn.
    const int contour = key.m_bContour ? key.m_nResultKind : -1;
    if (contour == 0 || contour == 1) {
        // The figure under the list when it fits there, else on a page the
        // report breaks to, that opens with the list's title.
        if (m_nWordLine + 24 >= 41)
            WordSetReturn();
        WordInsertPicture(CString(contour == 0 ? "ARC_FS_MIN_CONTOUR" : "ARC_PR_MAX_CONTOUR"), CRect(0, 0, 950, 780));
        insert(CString(contour == 0 ? u"ＶＰ＿ＥｎｋｏＫｅｋｋａ＿９" : u"ＶＰ＿ＥｎｋｏＫｅｋｋａ＿１４"));
    }
    m_nWordLine += 23;
}

void CPrnManager::WordEnkoKekkaCircle(int n, const arn::CRepMeshPoint& p, int state)
{
    if (!m_pWord)
        return;
    m_pWord->SetField(CString(u"Ｎｏ"), EnkoKekkaN(n, 0));
    m_pWord->SetField(CString(u"Ｘｃ"), EnkoKekkaN(p.xc, 33));
    m_pWord->SetField(CString(u"Ｙｃ"), EnkoKekkaN(p.yc, 34));
    m_pWord->SetField(CString(u"Ｒ"), EnkoKekkaN(p.r, 33));
    // The values go into the normal-named fields for either state; a non-zero state just reads
    // index 1.
    m_pWord->SetField(CString(u"ＦｓＮ"), EnkoKekkaFs(p.fs[state ? 1 : 0]));
    // The overflow rule follows the state, as the two differ at exactly -99999.999.
    m_pWord->SetField(CString(u"ＰｒＮ"), state ? EnkoKekkaPrQ(p.pr[1]) : EnkoKekkaPrN(p.pr[0]));
    m_pWord->SetField(CString(u"Ｄｅｐｔｈ"), EnkoKekkaN(p.depth, 34));
}

void CPrnManager::WordEnkoKekkaList()
{
    const arn::CArcCase* arc = m_pDoc->GetArcCase();
    std::vector<const arn::CRepMeshPoint*> rows;
    if (const arn::CRepeatList* list = GetRepeatList())
        list->GetActiveResult(arc, rows);
    // Two quake states are in play: the case's chooses the form of the table, the key's chooses
    // which state is marked.
    const int quake = m_pCase ? m_pCase->GetQuake() : 0;
    const double minFs[2] = {arc->GetMinFs(false), arc->GetMinFs(true)};
    const double maxPr[2] = {arc->GetMaxPr(false), arc->GetMaxPr(true)};
    const int state = arc->GetKey().GetQuake() ? 1 : 0;
    // Quake state 1 takes head 6 with columns and marks for both states. State 2 takes head 3 and
    // shows the seismic values in the normal columns; any other state takes head 3 with the normal
    // values.
    WordEnkoKekkaRows(
        rows, ToFullWidthNum(quake == 1 ? 6 : 3), false, quake == 1, state, quake == 2, minFs, maxPr, arc->GetKey());
}

// Relies on the caller having tested m_pWordTansuiArc. Without an active step or an arc case no
// table is written.
void CPrnManager::WordEnkoKekkaList2()
{
    const arn::CTansuiData& data = m_pWordTansuiArc->GetTansuiData();
    const arn::CTansui* step = data.GetActiveTansui();
    const arn::CArcCase* arc = m_pWordTansuiArc->GetArcCase();
    if (!step || !arc)
        return;
    std::vector<const arn::CRepMeshPoint*> rows;
    // Filter gives indices into the mesh, which are turned into points here; the rows only borrow
    // them, so the step's mesh has to outlive the table.
    if (step->m_mesh)
        for (int i : step->m_mesh->Filter(arc->GetKey()))
            rows.push_back(step->m_mesh->GetAt(i));
    // The step's own extremes: the Fs of its least circle and the Pr of its
    // greatest, per state.
    double minFs[2] = {step->m_RD[0], step->m_RD[1]};
    double maxPr[2] = {step->m_Pr[0], step->m_Pr[1]};
    // The step's stored values remain as a fallback for a state whose extreme circle, or the whole
    // mesh, is missing.
    for (int st = 0; st < 2; ++st)
        if (step->m_mesh) {
            if (const arn::CRepMeshPoint* p = step->m_mesh->GetAt(step->m_minFs[size_t(st)]))
                minFs[st] = p->fs[st];
            if (const arn::CRepMeshPoint* p = step->m_mesh->GetAt(step->m_maxPr[size_t(st)]))
                maxPr[st] = p->pr[st];
        }
    const bool seismic = arc->GetKey().GetQuake() != 0;
    // Here the key alone decides the form. Seismic values keep their own columns, and in the plain
    // form the marks go by the normal state.
    WordEnkoKekkaRows(rows, ToFullWidthNum(seismic ? 6 : 3), true, seismic, 0, false, minFs, maxPr, arc->GetKey());
}

void CPrnManager::WordEnkoKekkaCFai()
{
    const arn::CArcCase* arc = m_pDoc->GetArcCase();
    std::vector<const arn::CRepMeshPoint*> rows;
    if (const arn::CRepeatList* list = GetRepeatList())
        list->GetActiveResult(arc, rows);
    auto insert = [this](const char16_t* block) {
        if (m_pWord)
            m_pWord->InsertBlock(CString(block));
    };
    auto field = [this](const char16_t* name, const CString& value) {
        if (m_pWord)
            m_pWord->SetField(CString(name), value);
    };
    const WordTableTitle title(*this, m_strWordSectionTitle);
    insert(u"ＶＰ＿ＥｎｋｏＫｅｋｋａ２＿ＨＥＡＤ＿５");
    m_nWordLine += 3;
    int n = 0;
    for (const arn::CRepMeshPoint* p : rows) {
        if (!p)
            continue;
        ++n;
        field(u"Ｎｏ", EnkoKekkaN(n, 0));
        field(u"Ｘｃ", EnkoKekkaN(p->xc, 33));
        field(u"Ｙｃ", EnkoKekkaN(p->yc, 34));
        field(u"Ｒ", EnkoKekkaN(p->r, 33));
        field(u"Ｄｅｐｔｈ", EnkoKekkaN(p->depth, 34));
        field(u"Ｃ０", EnkoKekkaN(p->c0, 3));
        field(u"Ｃ０φ", EnkoKekkaN(p->phi0, 10));
        field(u"Ｃ０ｔａｎφ", EnkoKekkaN(p->tanPhi0, 11));
        field(u"Ｃ", EnkoKekkaD(p->c, 3));
        field(u"φ", EnkoKekkaD(p->phi, 10));
        field(u"ＣφＦｓ", EnkoKekkaD(p->refFs, 13));
        if (m_nWordLine + 2 > 41) {
            insert(u"ＶＰ＿ＥｎｋｏＫｅｋｋａ２＿ＦＯＯＴ＿７");
            WordSetReturn();
            insert(u"ＶＰ＿ＥｎｋｏＫｅｋｋａ２＿ＨＥＡＤ＿５");
            m_nWordLine += 3;
        }
        // The solved strength marks the circles that give it.
        const bool marked = arc->m_nCFaiSolve == 0 ? p->phi == arc->m_adoptPhi : p->c == arc->m_adoptC;
        // The comparison above is exact, so the adopted value must be the very number stored in
        // the point and not a rounded copy. Circles that share the value are all marked.
        if (marked)
            insert(arc->m_nCFaiSolve == 0 ? u"ＶＰ＿ＥｎｋｏＫｅｋｋａ２＿ＤＡＴＡ＿９"
                                          : u"ＶＰ＿ＥｎｋｏＫｅｋｋａ２＿ＤＡＴＡ＿８");
        else
            insert(u"ＶＰ＿ＥｎｋｏＫｅｋｋａ２＿ＤＡＴＡ＿６");
        ++m_nWordLine;
    }
    // Closes the table opened by the head, also when there were no circles to list.
    insert(u"ＶＰ＿ＥｎｋｏＫｅｋｋａ２＿ＦＯＯＴ＿７");
}
