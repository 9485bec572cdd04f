// The comparison list of the saved calculation results: one row per result
// with its case, C-φ set, formula and results, then the C-φ sets the
// results use.
#include "report/PrnManager.h"

#include "app/ARNwinApp.h"
#include "cad/CadOutput.h"
#include "dialogs/result/CalcResults.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/word/WordServer.h"

#include <algorithm>
#include <vector>

namespace {

// The lines a formula name takes in its cell of the two-state list, by its
// length in CP932 bytes.
int CaseItiranRowLines(const CString& formulaName)
{
    const int bytes = CadByteLength(formulaName);
    // Each line holds 13 bytes: 13 bytes take one line, 14 take two, 27 take three, and from 40 on
    // the count stays at four.
    return bytes > 39 ? 4 : bytes > 26 ? 3 : bytes > 13 ? 2 : 1;
}

} // namespace

// The title is written even when there are no results, since the table makes that test itself. The
// continuation title is a local object, so it covers everything the table function lays.
void CPrnManager::WordCaseItiran()
{
    const CString title(u"計算結果一覧表");
    WordCaseMemo(title, false);
    // Both tables compare the saved results: each page they go on to says so.
    const WordTableTitle continued(*this, title);
    WordCaseItiranTable();
}

void CPrnManager::WordCaseItiranTable()
{
    const int n = GetCalcResultSize();
    if (!m_pWord || n < 1)
        return;
    CWordServer& word = *m_pWord;
    const arn::CConditionList* cl = GetConditionList();
    // The bounds start crossed over, so the first result found sets both. Empty result slots take
    // no part.
    int lowest = 2, highest = 0;
    for (int i = 0; i < n; ++i)
        if (const arn::CCase* r = GetCalcResult(i)) {
            lowest = std::min(lowest, r->GetQuake());
            highest = std::max(highest, r->GetQuake());
        }
    // Setting 1 stands for both states, so a list made up only of 1 needs the two-state layout
    // although its bounds are equal. All 0 or all 2 gives the one-state layout; 0 mixed with 2
    // gives two.
    const bool two = lowest != highest || lowest == 1;
    const CString head = CString(u"ＶＰ＿ＣａｓｅＩｔｉｒａｎ＿ＨＥＡＤ＿") + ToFullWidthNum(two ? 3 : 0);
    const CString data = CString(u"ＶＰ＿ＣａｓｅＩｔｉｒａｎ＿ＤＡＴＡ＿") + ToFullWidthNum(two ? 4 : 1);
    if (!two) {
        word.SetField(CString(u"ＱｕａｋｅＭｏｄｅ"), CString(lowest == 2 ? u"(地震時)" : u"(常時)"));
        word.InsertBlock(CString(u"ＶＰ＿ＣａｓｅＩｔｉｒａｎ＿１０"));
        ++m_nWordLine;
    }
    word.InsertBlock(head);
    m_nWordLine += 3;

    const CString none;
    const CString filler(u"      -");
    auto num = [&](double x, int code) { return FormatNum(x, code, true, none); };
    // Indexed by set ID, with one extra element so that an ID equal to the set count still fits.
    std::vector<char> used(size_t(cl ? cl->GetCFSize() : 0) + 1, 0);
    bool anySet = false;
    for (int i = 0; i < n; ++i) {
        const arn::CCase* r = GetCalcResult(i);
        if (!r)
            continue;
        // Each row starts from empty names and dashes, because the code below sets a field only
        // when the result has a value for it.
        for (const char16_t* f : {u"ＣａｓｅＮａｍｅ", u"Ｃφ番号", u"ＳｉｋｉＮａｍｅ"})
            word.SetField(CString(f), none);
        for (const char16_t* f : {u"ＦｓＮ", u"ｐＦｓＮ", u"ＰｒＮ", u"ＦｓＱ", u"ｐＦｓＱ", u"ＰｒＱ"})
            word.SetField(CString(f), filler);
        const int id = r->GetCFID();
        const CString name = GetCalcMethodName(r->m_nCalcType, r->m_nTansuiMethod, r->m_nJanbuType, r->m_nSlipType);
        word.SetField(CString(u"ＣａｓｅＮａｍｅ"), EscapeXml(r->m_caseName));
        if (id != -1)
            word.SetField(CString(u"Ｃφ番号"), num(id, 0));
        word.SetField(CString(u"ＳｉｋｉＮａｍｅ"), name);
        // The normal columns; a list of seismic-only results shows the
        // seismic values there.
        const int state = lowest == 2 ? 1 : r->GetQuake() != 2 ? 0 : -1;
        if (state >= 0) {
            word.SetField(CString(u"ＦｓＮ"), num(r->m_Fs[size_t(state)], 13));
            // The planned factor and the required force appear together: an invalid planned factor
            // leaves both as dashes.
            if (arn::isvalids(r->m_PFs[size_t(state)])) {
                word.SetField(CString(u"ｐＦｓＮ"), num(r->m_PFs[size_t(state)], 14));
                word.SetField(CString(u"ＰｒＮ"), num(r->m_Pr[size_t(state)], 25));
            }
        }
        int lines = 1;
        if (two) {
            if (r->GetQuake() != 0) {
                word.SetField(CString(u"ＦｓＱ"), num(r->m_Fs[1], 13));
                if (arn::isvalids(r->m_PFs[1])) {
                    word.SetField(CString(u"ｐＦｓＱ"), num(r->m_PFs[1], 14));
                    word.SetField(CString(u"ＰｒＱ"), num(r->m_Pr[1], 25));
                }
            }
            // Only the two-state list counts extra lines for a long formula name; a row of the
            // one-state list always counts as one.
            lines = CaseItiranRowLines(name);
        }
        if (m_nWordLine + lines > 41) {
            WordSetReturn();
            word.InsertBlock(head);
            m_nWordLine += 3;
        }
        word.InsertBlock(data);
        m_nWordLine += lines;
        if (id != -1) {
            // A saved result can refer to a set beyond the current list, so the vector grows to
            // hold its ID. The lookup later decides whether that set still exists.
            if (id >= int(used.size()))
                used.resize(size_t(id) + 1, 0);
            if (id >= 0) {
                used[size_t(id)] = 1;
                anySet = true;
            }
        }
    }
    // If no result uses a set, the second table is left out together with its heading.
    if (!anySet)
        return;

    const CString setHead(u"ＶＰ＿ＣａｓｅＩｔｉｒａｎ＿ＨＥＡＤ＿６");
    if (m_nWordLine > 41)
        WordSetReturn();
    else
        WordGyokan(2);
    word.InsertBlock(setHead);
    m_nWordLine += 2;
    // Goes through the flags and not the results, so a set shared by several results is listed
    // once, in ascending order. The listing starts from ID 1.
    for (int id = 1; id < int(used.size()); ++id) {
        if (!used[size_t(id)])
            continue;
        word.SetField(CString(u"Ｃφ番号"), num(id, 0));
        // The set's values are read now, not from the saved result. A set no longer in the list
        // keeps its row, with a note saying it was deleted and dashes for the values.
        if (const arn::SCF* set = cl ? cl->GetCF(id) : nullptr) {
            const double c = arn::CUnitFilter::RoundUnit(set->m_c, 3);
            const double phi = arn::CUnitFilter::RoundUnit(set->m_phi, 10);
            word.SetField(CString(u"ＧｙａｋｕＳｉｋｉＮａｍｅ"),
                GetCalcMethodName(set->m_nCalcType, set->m_nTansuiMethod, set->m_nJanbuType, set->m_nSlipType));
            word.SetField(CString(u"Ｃ"), FormatNum(c, 3, true, none));
            word.SetField(CString(u"φ"), FormatNum(phi, 10, true, none));
            word.SetField(CString(u"ｔａｎφ"), FormatTanDeg(set->m_phi, true));
            word.SetField(CString(u"Ｙｕｒａｉ"), CString(set->m_nQuake == 2 ? u"地震時" : u"常時"));
        } else {
            word.SetField(CString(u"ＧｙａｋｕＳｉｋｉＮａｍｅ"), CString(u"リストから削除されています"));
            for (const char16_t* f : {u"Ｃ", u"φ", u"ｔａｎφ", u"Ｙｕｒａｉ"})
                word.SetField(CString(f), CString(u"-"));
        }
        if (m_nWordLine + 1 > 41) {
            WordSetReturn();
            word.InsertBlock(setHead);
            m_nWordLine += 2;
        }
        word.InsertBlock(CString(u"ＶＰ＿ＣａｓｅＩｔｉｒａｎ＿ＤＡＴＡ＿７"));
        ++m_nWordLine;
    }
}
