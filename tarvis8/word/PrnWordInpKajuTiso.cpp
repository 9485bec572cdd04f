// The input loads of the Word report (distributed, concentrated and the
// arbitrary restraining forces as the calculation places them), the strata
// with the unit weight of water and the designated strengths.
#include "report/PrnManager.h"

#include "app/ARNwinApp.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/ArbitST.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/SpOverLoad.h"
#include "outside/arninput/SpTopograph.h"
#include "outside/arninput/UnitFilter.h"
#include "report/PrnStable.h"
#include "report/stable/InputTables.h"

namespace {

// Writes the loads, the strata and the designated strengths into the Word report. The writers fill
// named fields first and then put a block that shows them, and they add the block's height to
// m_nWordLine by hand, so the page breaks hold only while that count matches the blocks.
// WordInpKajuTiso finds out which parts have content and makes room for each. The load part then
// runs through kinds and states, one table at a time, and the arbitrary forces branch off to a
// routine that reads its rows from a calculated slice list.
constexpr int kInpKajuPage = 41;

CString InpKajuN(double v, int item) { return CPrnManager::FormatNum(v, item, true, CString()); }
CString InpKajuR(double v, int item) { return CPrnManager::FormatNum(v, item, true, CString()); }
CString InpKajuI(int v) { return CPrnManager::FormatInt(v, int(0x80000000), CString()); }

// Keeps the order of the active list and drops shapes that are not CSpOverLoad, so callers get no
// null entries and can take an empty result as "no loads". The pointers are borrowed, not owned.
std::vector<const arn::CSpOverLoad*> InpKajuLoads(const arn::CCase& c, const arn::CConditionList& cl)
{
    std::vector<arn::CShape*> shapes;
    c.GetShapeActiveList(arn::kOverLoad, cl, shapes);
    std::vector<const arn::CSpOverLoad*> loads;
    for (const arn::CShape* s : shapes)
        if (const auto* l = dynamic_cast<const arn::CSpOverLoad*>(s))
            loads.push_back(l);
    return loads;
}

} // namespace

void CPrnManager::WordInpKajuTiso()
{
    const arn::CConditionList* cl = GetConditionList();
    if (!m_pCase || !cl)
        return;
    // The argument is the room wanted for a title and the start of its table. A sum equal to the
    // page length already turns the page: with 8 lines wanted, 32 used lines stay on the page (40)
    // and 33 do not (41).
    const auto open = [this](int lines) {
        if (m_nWordLine + lines >= kInpKajuPage)
            WordSetReturn();
        else
            WordGyokan(1);
    };
    // The loads and the strata open under the titles of their printed
    // pages; a title keeps with the table head it announces.
    if (!InpKajuLoads(*m_pCase, *cl).empty()) {
        open(8);
        WordPageTitle(CString(u"荷重の入力情報"));
        WordInpKajuList();
    }
    // The cast, the null test and the size test come before the title, so no title is put for a
    // terrain without polygons.
    const auto* terrain = dynamic_cast<const arn::CSpTopograph*>(m_pCase->GetActiveShape(arn::kTerrain, *cl));
    if (terrain && terrain->GetPolyArray() && terrain->GetPolyArray()->GetSize() > 0) {
        open(8);
        WordPageTitle(CString(u"地層の情報"));
        WordInpTisouTable();
    }
    // One valid value among the four is enough to print the block, which shows all four.
    if (arn::isvalids(cl->GetDesignatedC(1)) || arn::isvalids(cl->GetDesignatedPhi(1))
        || arn::isvalids(cl->GetDesignatedC(2)) || arn::isvalids(cl->GetDesignatedPhi(2))) {
        open(5);
        WordInpKyoudo();
    }
}

// State 0 prints the normal tables, 2 the seismic ones and 1 both. With 1 the two states of a kind
// stand next to each other, up to six tables in all; a table without loads prints nothing.
void CPrnManager::WordInpKajuList()
{
    const int quake = m_pCase ? m_pCase->GetQuake() : 0;
    for (int type = 0; type < 3; ++type) {
        if (quake == 0 || quake == 1)
            WordInpKajuTable(type, 0);
        if (quake == 1 || quake == 2)
            WordInpKajuTable(type, 1);
    }
}

// Prints the loads of one kind that act in one state; a load flagged for both states appears in
// both tables. The result is the number of printed loads whose weight comes from IsWeightFromWaku;
// it is 0 for the arbitrary forces and when nothing is printed.
int CPrnManager::WordInpKajuTable(int type, int seismic)
{
    const arn::CConditionList* cl = GetConditionList();
    if (!m_pCase || !cl)
        return 0;
    std::vector<const arn::CSpOverLoad*> loads;
    for (const arn::CSpOverLoad* l : InpKajuLoads(*m_pCase, *cl))
        if (l->m_nKind == type && (seismic ? l->m_bSeismic : l->m_bNormal))
            loads.push_back(l);
    const int m = int(loads.size());
    if (m == 0)
        return 0;
    // Set once per table, since the heads repeated after a page break are put without setting it
    // again.
    WordSet(CString(u"Ｍｏｄｅ"), CString(seismic ? u"地震時" : u"常時"));
    if (m_nWordLine + m + 4 > kInpKajuPage)
        WordSetReturn();
    else if (m_nWordLine > 0) {
        WordPut(CString(u"ＳｐａｃｅＬｉｎｅ２"));
        m_nWordLine += 1;
    }
    static const char16_t* const heads[3] = {u"ＶＰ＿ＩｎｐＫａｊｙｕ＿ＤＩＳＴ＿ＨＥＡＤ",
        u"ＶＰ＿ＩｎｐＫａｊｙｕ＿ＣＯＮＣ＿ＨＥＡＤ", u"ＶＰ＿ＩｎｐＫａｊｙｕ＿ＡＲＢＩＴ＿ＨＥＡＤ"};
    const CString head(heads[type]);
    WordPut(head);
    m_nWordLine += 3;

    // The head is already put and counted here, so the arbitrary routine starts directly with its
    // rows. The loads collected above serve it only as the test for content and as the estimate of
    // room.
    if (type == 2) {
        WordInpKajuArbit(seismic);
        return 0;
    }
    const CString concFoot(u"ＶＰ＿ＩｎｐＫａｊｙｕ＿ＣＯＮＣ＿ＦＯＯＴ");
    int frames = 0;
    for (const arn::CSpOverLoad* l : loads) {
        WordSet(CString(u"Ｎａｍｅ"), EscapeXml(l->GetName()));
        // Distributed and concentrated rows share this loop, so the fields of both are filled:
        // m_x1 goes to two fields, and m_q1 to two with different format items, 39 and 32.
        WordSet(CString(u"Ｘ１"), InpKajuN(l->m_x1, 33));
        WordSet(CString(u"Ｘ２"), InpKajuN(l->m_x2, 33));
        WordSet(CString(u"Ｘ"), InpKajuN(l->m_x1, 33));
        WordSet(CString(u"Ｑ"), InpKajuN(l->m_q1, 39));
        WordSet(CString(u"ｑ１"), InpKajuN(l->m_q1, 32));
        WordSet(CString(u"ｑ２"), InpKajuN(l->m_q2, 32));
        // The empty text is written too, so that a circle from the row before does not stay in the
        // field.
        WordSet(CString(u"ＡｄｄＴ"), l->m_bAddSlide ? CString(u"○") : CString());
        WordSet(CString(u"ＡｄｄＳ"), l->m_bAddResist ? CString(u"○") : CString());
        WordSet(CString(u"Ｄ"), inputtables::LoadDirectionText(*l));
        // Breaks one line early to leave room for the foot: a row goes in at 38 used lines at the
        // latest, making 39, and the foot makes 40.
        if (m_nWordLine + 2 >= kInpKajuPage) {
            if (type == 1)
                WordPut(concFoot);
            WordSetReturn();
            WordPut(head);
            m_nWordLine = 3;
        }
        WordPut(CString(
            type == 0 ? u"ＶＰ＿ＩｎｐＫａｊｙｕ＿ＤＩＳＴ＿ＤＡＴＡ" : u"ＶＰ＿ＩｎｐＫａｊｙｕ＿ＣＯＮＣ＿ＤＡＴＡ"));
        m_nWordLine += 1;
        if (l->IsWeightFromWaku())
            ++frames;
    }
    if (type == 1) {
        WordPut(concFoot);
        m_nWordLine += 1;
    }
    return frames;
}

// Runs the report's calculation to learn the slice and section each force falls on, then prints
// the forces of the wanted state and a total. The caller must have put the head.
void CPrnManager::WordInpKajuArbit(int seismic)
{
    CPrnStable report;
    WordBindStable(report);
    arn::CSliceList list;
    arn::CCalcDriver driver;
    // The call fills these two as well, but the table reads just the slice list.
    double fsN = -9e32, fsQ = -9e32;
    // The records as the calculation places them on the slices.
    report.CalcReportSliceList(list, driver, fsN, fsQ);
    // A reference into the list, which therefore has to outlive the loop and the total.
    const arn::CArbitSTArray& arbit = list.m_arbitST;
    const int side = seismic ? 1 : 0;
    const CString head(u"ＶＰ＿ＩｎｐＫａｊｙｕ＿ＡＲＢＩＴ＿ＨＥＡＤ");
    const CString data(u"ＶＰ＿ＩｎｐＫａｊｙｕ＿ＡＲＢＩＴ＿ＤＡＴＡ");
    const CString dash(u"-");
    static const char16_t* const dashed[5] = {u"Ｘｐ", u"ＡｄｄＳ", u"ＤｅｃＴ", u"ＳｌＮｏ", u"ＡｒＮｏ"};
    for (int i = 0; i < arbit.GetSize(); ++i) {
        const arn::CArbitST& r = arbit.GetAt(i);
        if (!(seismic ? r.m_bSeismic : r.m_bNormal))
            continue;
        WordSet(CString(u"Ｎａｍｅ"), EscapeXml(r.m_name));
        // Every row starts with dashes in the five fields, and the lines below overwrite those
        // that apply. A force that neither resists nor slides keeps both dashes.
        for (const char16_t* f : dashed)
            WordSet(CString(f), dash);
        WordSet(CString(u"Ｘｐ"), r.m_bHead ? CString(u"頭部") : InpKajuN(r.m_x, 33));
        if (r.m_bResist)
            WordSet(CString(u"ＡｄｄＳ"), InpKajuN(r.m_addS[side], 39));
        if (r.m_bSlide)
            WordSet(CString(u"ＤｅｃＴ"), InpKajuN(r.m_decT[side], 39));
        if (r.IsOutOfRange()) {
            WordSet(CString(u"ＳｌＮｏ"), CString(u"範囲外"));
            WordSet(CString(u"ＡｒＮｏ"), CString(u"範囲外"));
        } else {
            // The indices count from 0 and are printed from 1, so slice index 0 reads 1.
            WordSet(CString(u"ＳｌＮｏ"), InpKajuN(double(r.m_nSlice + 1), 42));
            WordSet(CString(u"ＡｒＮｏ"), InpKajuN(double(r.m_nKukan + 1), 42));
        }
        if (m_nWordLine + 2 >= kInpKajuPage) {
            WordSetReturn();
            WordPut(head);
            m_nWordLine = 3;
        }
        WordPut(data);
        m_nWordLine += 1;
    }
    // One total after the last force; the forces outside the slip add
    // nothing to it.
    WordSet(CString(u"Ｎａｍｅ"), CString(arbit.IsExistOB() ? u"合計 (範囲外は除く)" : u"合計"));
    for (const char16_t* f : dashed)
        WordSet(CString(f), dash);
    // The totals come ready from the array and are not added up here. They replace two of the
    // dashes; place, slice and section keep theirs.
    WordSet(CString(u"ＡｄｄＳ"), InpKajuN(seismic ? arbit.rQ : arbit.rN, 39));
    WordSet(CString(u"ＤｅｃＴ"), InpKajuN(seismic ? arbit.tQ : arbit.tN, 39));
    WordPut(data);
    WordPut(CString(u"ＶＰ＿ＩｎｐＫａｊｙｕ＿ＡＲＢＩＴ＿ＦＯＯＴ"));
    m_nWordLine += 2;
}

// Prints the strata with the water weight below them, then a second table for the strata that use
// a coefficient, if there are any.
void CPrnManager::WordInpTisouTable()
{
    const arn::CConditionList* cl = GetConditionList();
    if (!m_pCase || !cl)
        return;
    const auto* terrain = dynamic_cast<const arn::CSpTopograph*>(m_pCase->GetActiveShape(arn::kTerrain, *cl));
    if (!terrain || !terrain->GetPolyArray())
        return;
    const std::vector<inputtables::StratumRow> rows = inputtables::CaseStrata(*m_pCase, *cl);
    const CString head(u"ＶＰ＿ＩｎｐＴｉｓｏｕ＿ＨＥＡＤ＿０");
    WordPut(head);
    m_nWordLine += 3;
    // The number comes from the place in the full list, so the second table keeps the numbers of
    // the first: if just strata 2 and 5 have a coefficient, it shows 2 and 5.
    const auto names = [this](const inputtables::StratumRow& row, int i) {
        WordSet(CString(u"Ｎｏ"), InpKajuI(i + 1));
        WordSet(CString(u"Ｎａｍｅ"), EscapeXml(row.name));
        WordSet(CString(u"Ｇｅｏｌｏｇｙ"), EscapeXml(row.soil));
    };
    bool coef = false;
    const int n = int(rows.size());
    for (int i = 0; i < n; ++i) {
        const inputtables::StratumRow& row = rows[size_t(i)];
        // The last stratum stays on the page of the water row.
        if (m_nWordLine + 1 >= kInpKajuPage || (i == n - 1 && m_nWordLine + 2 >= kInpKajuPage)) {
            // At 39 used lines an inner row still goes in (40), but the last one moves over (41).
            WordSetReturn();
            WordPut(head);
            m_nWordLine = 3;
        }
        names(row, i);
        WordSet(CString(u"γｔ"), InpKajuR(row.gammaT, 16));
        WordSet(CString(u"γｓａｔ"), InpKajuR(row.gammaSat, 15));
        WordSet(CString(u"Ｃ"), InpKajuN(row.c, 3));
        WordSet(CString(u"φ"), InpKajuN(row.phi, 10));
        WordSet(CString(u"ｔａｎφ"), FormatTanDeg(row.phi, true));
        WordPut(CString(u"ＶＰ＿ＩｎｐＴｉｓｏｕ＿ＤＡＴＡ＿１"));
        m_nWordLine += 1;
        // Noted while the first table is printed; it decides below whether the second one is
        // needed.
        coef = coef || row.useCoef;
    }
    WordSet(CString(u"γｗ"), InpKajuR(arn::CCase::GetGanmaW(), arn::CUnitFilter::GetGammaWdigitType()));
    WordPut(CString(u"ＶＰ＿ＩｎｐＴｉｓｏｕ＿７"));
    m_nWordLine += 1;
    if (!coef)
        return;
    // Asks for room for the spacing, the head and the first lines, so the head does not end a page
    // alone.
    if (m_nWordLine + 6 < kInpKajuPage)
        WordGyokan(2);
    else
        WordSetReturn();
    const CString head9(u"ＶＰ＿ＩｎｐＴｉｓｏｕ＿ＨＥＡＤ＿９");
    WordPut(head9);
    m_nWordLine += 3;
    for (int i = 0; i < n; ++i) {
        const inputtables::StratumRow& row = rows[size_t(i)];
        if (!row.useCoef)
            continue;
        if (m_nWordLine + 1 >= kInpKajuPage) {
            WordSetReturn();
            WordPut(head9);
            m_nWordLine = 3;
        }
        names(row, i);
        WordSet(CString(u"Ｃｏｅｆ"), InpKajuR(row.coef, 39));
        WordSet(CString(u"Ｈｅｉｇｈｔ"), InpKajuR(row.coefHeight, 38));
        WordPut(CString(u"ＶＰ＿ＩｎｐＴｉｓｏｕ＿ＤＡＴＡ＿１０"));
        m_nWordLine += 1;
    }
    WordPut(CString(u"ＶＰ＿ＩｎｐＴｉｓｏｕ＿１２"));
    m_nWordLine += 1;
}

void CPrnManager::WordInpKyoudo()
{
    const arn::CConditionList* cl = GetConditionList();
    if (!cl)
        return;
    WordSet(CString(u"Ｃ１"), InpKajuN(cl->GetDesignatedC(1), 3));
    WordSet(CString(u"φ１"), InpKajuN(cl->GetDesignatedPhi(1), 10));
    WordSet(CString(u"Ｃ２"), InpKajuN(cl->GetDesignatedC(2), 3));
    WordSet(CString(u"φ２"), InpKajuN(cl->GetDesignatedPhi(2), 10));
    WordPut(CString(u"ＶＰ＿ＩｎｐＫａｊｙｕ＿３"));
    // The block counts as 4 lines, which the caller's request for 5 covers.
    m_nWordLine += 4;
}
