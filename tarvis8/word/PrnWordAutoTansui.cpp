// The Word report of the ponding calculation: the standard sections of
// every print case of the rising and the falling water, then the ponding
// summary with its settings, water levels, results per level and figures.
// The water-level, stratum and result tables are shared with the ponding
// summary of the ponded-slope report.
#include "report/PrnManager.h"

#include "app/ARNwinApp.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Shape.h"
#include "outside/arninput/StratumProp.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/arnplan/TansuiArc.h"
#include "outside/arnplan/TansuiData.h"
#include "outside/word/WordServer.h"
#include "report/kinds/PrnAutoTansui.h"

namespace {

// Passing true lets the unit settings shape the number; the item number picks the quantity's
// format, for example 34 for water levels.
CString AutoTansuiR(double v, int item) { return CPrnManager::FormatNum(v, item, true, CString()); }
// Two decimals whatever the unit settings say.
CString AutoTansuiF2(double v) { return CPrnManager::FormatNum(v, 3, false, CString()); }

// Pads with blanks to four places, so 7 gives three blanks and a 7; a number of five digits is
// printed in full, not cut.
CString AutoTansuiNo(int n)
{
    CString text;
    text.Format(u"%4d", n);
    return text;
}

// The active case of the report, put back however the report leaves.
class AutoTansuiCaseKeeper
{
public:
    // Holds a reference to the pointer itself, not only its value, so the destructor can write the
    // saved case back into the same slot. The slot must outlive the keeper.
    explicit AutoTansuiCaseKeeper(arn::CCase*& slot)
        : m_slot(slot)
        , m_saved(slot)
    {
    }
    ~AutoTansuiCaseKeeper() { m_slot = m_saved; }
    // A copy would write the saved pointer back a second time, at whatever moment the copy ended.
    AutoTansuiCaseKeeper(const AutoTansuiCaseKeeper&) = delete;
    AutoTansuiCaseKeeper& operator=(const AutoTansuiCaseKeeper&) = delete;

private:
    arn::CCase*& m_slot;
    arn::CCase* m_saved;
};

} // namespace

// Fields are set before WordAutoTansuiBlock inserts the block that shows them; callers keep this
// order for every row. Without a Word server nothing happens.
void CPrnManager::WordAutoTansuiField(const CString& name, const CString& value)
{
    if (m_pWord)
        m_pWord->SetField(name, value);
}

// The caller states how many lines the block takes. The count advances even without a Word server,
// so the page-break decisions stay the same either way.
void CPrnManager::WordAutoTansuiBlock(const CString& name, int lines)
{
    if (m_pWord)
        m_pWord->InsertBlock(name);
    m_nWordLine += lines;
}

void CPrnManager::WordAutoTansui()
{
    if (m_pWord)
        m_pWord->Open(GetPrnFolder() + CString(u"ARN_REPORT.docx"), TRUE);
    // Must stand before the first change of m_pCase: the loop points it at m_CaseWork and the
    // summary at the ponding data's own case.
    AutoTansuiCaseKeeper keeper(m_pCase);
    m_PageInfo.RemoveAllInfo();
    arn::CTaisakukou* works = Taisakukou();
    const arn::CConditionList* cl = GetConditionList();
    if (works && cl) {
        arn::CTansuiData& data = works->GetTansui();
        // c1, c2 and c3 number the simple report, formula and slice-sum pages through all print
        // cases; j counts the cases that printed.
        int c1 = 0, c2 = 0, c3 = 0, j = 0;
        const int up = data.GetArrayUpNum(), down = data.GetArrayDownNum();
        // One loop runs through both phases, rising first. With 3 rising and 2 falling entries, n
        // = 4 gives k = 1, the second falling entry.
        for (int n = 0; n < up + down; ++n) {
            ResetMidasiNo();
            const bool downPhase = n >= up;
            const int k = downPhase ? n - up : n;
            // -9e32 marks a value as not given. The levels are reset for each case so that none
            // carries over from the case before.
            double v1 = -9e32, v2 = -9e32, v3 = -9e32;
            bool falling = false;
            const int printed = downPhase ? data.GetPrintCaseDown(k, m_CaseWork, v1, falling, v2, v3, m_SliceWork, *cl)
                                          : data.GetPrintCaseUp(k, m_CaseWork, v1, falling, v2, v3, m_SliceWork, *cl);
            // A case with nothing to print leaves j alone, so the next one can still count as the
            // first and start without a page break.
            if (printed == 0)
                continue;
            SetTansuiPage(falling, v1, v2, v3, &m_SliceWork);
            m_nWordKind = 1;
            // m_CaseWork is a member refilled by each GetPrintCase call, so the sections below
            // must finish with it before the next round.
            m_pCase = &m_CaseWork;
            for (int item : {1, 2, 3, 4, 6, 7, 8, 9, 10}) {
                // Item 2 prints only when its flag is exactly 1; the other items print on any
                // nonzero flag. Item 5 is left out of the list because the summary follows once,
                // after all the cases.
                if (data.IsPrint(item) == 0 || (item == 2 && data.IsPrint(2) != 1))
                    continue;
                // A break is needed when an earlier item of this case is asked for or an earlier
                // case has printed; otherwise the report would open with an empty page.
                const bool breakFirst = HasPrintItem(1, item) || j > 0;
                if (item == 8) {
                    if (breakFirst && m_pWord)
                        m_pWord->InsertBlock(CString(u"ＶＰ＿ＳＥＣＴＩＯＮ＿ＬＡＮＤＳＣＡＰＥ１"));
                    // The section block starts a new page itself, so the line count is reset by
                    // hand instead of through WordSetReturn.
                    if (breakFirst)
                        m_nWordLine = 0;
                } else if (breakFirst) {
                    WordSetReturn();
                }
                switch (item) {
                case 1:
                    // The page info takes the number counted from 1, while the report call takes
                    // the same counter from 0 and then advances it. The info is added first, while
                    // the counter still has this page's value.
                    m_PageInfo.AddInfo(v1, v2, downPhase ? 1 : 0, 0, c1 + 1);
                    WordKaniReport(c1++);
                    break;
                case 2:
                    WordKeisanJouken();
                    break;
                case 3:
                    WordFsPrRuBun();
                    break;
                case 4:
                    m_PageInfo.AddInfo(v1, v2, downPhase ? 1 : 0, 1, c2 + 1);
                    WordRuSiki(c2++);
                    break;
                case 6:
                    WordInpZahyo();
                    break;
                case 7:
                    WordInpKajuTiso();
                    break;
                case 8:
                    m_PageInfo.AddInfo(v1, v2, downPhase ? 1 : 0, 0, c3 + 1);
                    WordSliceSum(c3++);
                    break;
                case 9:
                    WordSliceDetail();
                    break;
                default:
                    WordSliceZahyo();
                    break;
                }
            }
            ++j;
        }
        if (data.IsPrint(5) != 0) {
            m_pCase = &data.m_case;
            if (HasPrintItem(1, 5))
                WordSetReturn();
            WordAutoTansuiMain();
        }
    }
    if (m_pWord)
        m_pWord->InsertBlock(CString(u"Ｅｎｄ"));
}

// Repoints m_pCase and does not put it back; in WordAutoTansui the keeper does that. The
// conditions, results and section each start on a page of their own.
void CPrnManager::WordAutoTansuiMain()
{
    arn::CTaisakukou* works = Taisakukou();
    if (!works)
        return;
    arn::CTansuiData& data = works->GetTansui();
    m_pCase = &data.m_case;
    WordCaseMemo(CString(IsKijunSuimen() ? u"湛水計算(基準水面法)" : u"湛水計算(フィルダム法)"), false);
    WordAutoTansuiJouken();
    WordSetReturn();
    WordAutoTansuiPic();
    WordSetReturn();
    WordAutoTansuiSection();
}

void CPrnManager::WordAutoTansuiSection()
{
    // The section with its ponding levels, under a caption that names it
    // as the paper report does.
    CString level;
    // A ponding arc set for the report takes precedence; the works' own ponding data serves only
    // when there is none. With neither, the caption's level stays empty.
    if (m_pWordTansuiArc)
        level = TansuiSectionLevel(*m_pWordTansuiArc);
    else if (arn::CTaisakukou* works = Taisakukou())
        level = TansuiSectionLevel(works->GetTansui());
    WordAutoTansuiField(CString(u"ＤａｎｍｅｎＷＬ"), level);
    WordAutoTansuiBlock(CString(u"ＶＰ＿ＡｕｔｏＴａｎｓｕｉ＿１２"), 1);
    WordInsertPicture(CString("DANMEN"), CRect(0, 0, 900, 450));
    WordAutoTansuiBlock(CString(u"ＶＰ＿Ｐｉｃｔｕｒｅ＿１４"), 15);
}

void CPrnManager::WordAutoTansuiSettings()
{
    const arn::CTansuiData& data = Taisakukou()->GetTansui();
    const arn::CTansuiBase& base = data.GetTansuiBase();
    WordAutoTansuiPlanned(data);
    // The two correction values belong to the standard water level method; the fill dam method
    // prints dashes in their place.
    if (data.IsTansuiStandardWater()) {
        WordAutoTansuiField(CString(u"Ｇｙａｋｕｓａｎ"), FormatNum(base.m_Gyakusan, 13, true, CString()));
        WordAutoTansuiField(CString(u"Ｈｏｓｅｉ"), FormatNum(base.m_Hosei, 34, true, CString()));
    } else if (data.IsTansuiFilldam()) {
        WordAutoTansuiField(CString(u"Ｇｙａｋｕｓａｎ"), CString(u"-"));
        WordAutoTansuiField(CString(u"Ｈｏｓｅｉ"), CString(u"-"));
    }
}

void CPrnManager::WordAutoTansuiPlanned(const arn::CTansuiData& data)
{
    const arn::CTansuiBase& base = data.GetTansuiBase();
    WordAutoTansuiField(CString(u"ｐＦｓＮ"), FormatNum(base.m_pFsN, 14, true, CString()));
    WordAutoTansuiField(CString(u"ｐＦｓＱ"), FormatNum(base.m_pFsQ, 14, true, CString()));
    WordAutoTansuiField(CString(u"ＫｈＵ"), FormatNum(base.m_KhU, 21, true, CString()));
    WordAutoTansuiField(CString(u"ＫｈＤ"), FormatNum(base.m_KhD, 21, true, CString()));
}

// Works must exist here, as Taisakukou() is used without a test; WordAutoTansuiMain returns early
// when there are none.
void CPrnManager::WordAutoTansuiJouken()
{
    const arn::CTansuiData& data = Taisakukou()->GetTansui();
    WordMidasi10();
    WordAutoTansuiSettings();
    const int quake = m_pCase ? m_pCase->GetQuake() : 0;
    WordAutoTansuiBlock(CString(quake == 0 ? u"ＶＰ＿ＡｕｔｏＴａｎｓｕｉ＿０" : u"ＶＰ＿ＡｕｔｏＴａｎｓｕｉ＿１"), 0);
    WordGyokan(2);
    const CString tiso(u"ＶＰ＿ＡｕｔｏＴａｎｓｕｉＴｉｓｏ＿");
    // The strata setting picks the template family for the water rows and the stratum table, but
    // m_nZanLine == 1 overrides it for the water rows.
    const CString p = data.GetTansuiBase().m_nStrata ? tiso : CString(u"ＶＰ＿ＡｕｔｏＴａｎｓｕｉ＿");
    WordAutoTansuiWaterRows(
        data, data.m_nZanLine == 1 ? CString(u"ＶＰ＿ＡｕｔｏＴａｎｓｕｉＮｅｗＷａｔｅｒ＿") : p, false);
    if (data.GetTansuiBase().m_nStrata)
        WordAutoTansuiStrata(p);
    if (data.m_nZanLine != 1)
        return;
    WordGyokan(2);
    WordAutoTansuiRates(data);
    WordAutoTansuiBlock(tiso + CString(u"１２"), 2);
    const arn::CShape* line = data.GetZanLine(0);
    if (!line || line->GetSize() < 1)
        return;
    WordGyokan(2);
    WordAutoTansuiField(CString(u"Ｎａｍｅ"), EscapeXml(line->GetName()));
    WordAutoTansuiBlock(tiso + CString(u"ＨＥＡＤ＿９"), 1);
    for (int i = 0; i < line->GetSize(); ++i) {
        // The test comes before the row, so a row may still be written at count 41. After a break
        // the heading is repeated with 0 lines and the count is then set to 1 outright, whatever
        // the break left there.
        if (m_nWordLine > 41) {
            WordSetReturn();
            WordAutoTansuiBlock(tiso + CString(u"ＨＥＡＤ＿９"), 0);
            m_nWordLine = 1;
        }
        const arn::CDPoint* pt = line->GetAt(i);
        WordAutoTansuiField(CString(u"Ｎｏ"), AutoTansuiNo(i + 1));
        // A missing point still gets its numbered row, with -9e32 standing for no value.
        WordAutoTansuiField(CString(u"Ｘ"), AutoTansuiR(pt ? pt->x : -9e32, 33));
        WordAutoTansuiField(CString(u"Ｙ"), AutoTansuiR(pt ? pt->y : -9e32, 34));
        WordAutoTansuiBlock(tiso + CString(u"ＤＡＴＡ＿１０"), 1);
    }
}

void CPrnManager::WordAutoTansuiWaterRows(const arn::CTansuiData& data, const CString& prefix, bool escapeNames)
{
    // The order must match m_rows, from the highest level down to the lowest. If kRows grew
    // without new names here, the extra entries would be null.
    static const char16_t* const names[arn::CTansuiData::kRows]
        = {u"最高水位", u"A水位", u"B水位", u"C水位", u"最低水位"};
    const CString dash(u"－");
    WordAutoTansuiBlock(prefix + CString(u"ＨＥＡＤ＿２"), 2);
    for (int r = 0; r < arn::CTansuiData::kRows; ++r) {
        const arn::CTansuiData::Row& row = data.m_rows[size_t(r)];
        // The highest level has no rising value and no clear mark, the lowest no falling value and
        // no remainder; those cells get a dash. With five rows the table takes 2 + 5 = 7 lines.
        const bool top = r == 0, bottom = r == arn::CTansuiData::kRows - 1;
        WordAutoTansuiField(CString(u"Ｎａｍｅ"), escapeNames ? EscapeXml(CString(names[r])) : CString(names[r]));
        WordAutoTansuiField(CString(u"ＷＬ"), AutoTansuiR(row.WL, 34));
        WordAutoTansuiField(CString(u"ｕｐＳｅｌ"), CString(row.upSel ? u"選択" : u""));
        WordAutoTansuiField(CString(u"ｕｐＰ"), top ? dash : AutoTansuiR(row.upP, 34));
        WordAutoTansuiField(CString(u"ｄｏｗｎＳｅｌ"), CString(row.downSel ? u"選択" : u""));
        WordAutoTansuiField(CString(u"ｄｏｗｎＰ"), bottom ? dash : AutoTansuiR(row.downP, 34));
        WordAutoTansuiField(CString(u"ｄｏｗｎＲｅｓｔ"), bottom ? dash : AutoTansuiF2(row.downRest));
        WordAutoTansuiField(CString(u"ｒｅｓｔＣｌｅａｒ"), top ? dash : CString(row.restClear ? u"選択" : u""));
        WordAutoTansuiBlock(prefix + CString(u"ＤＡＴＡ＿３"), 1);
    }
}

// Without a condition list the heading is written alone. The names come from the input data and
// are escaped for the document's XML.
void CPrnManager::WordAutoTansuiStrata(const CString& prefix)
{
    WordGyokan(2);
    WordAutoTansuiBlock(prefix + CString(u"ＨＥＡＤ＿５"), 2);
    const arn::CConditionList* cl = GetConditionList();
    const int n = cl ? cl->GetStratumPropSize() : 0;
    for (int i = 0; i < n; ++i) {
        const arn::CStratumProp* soil = cl->GetStratumProp(i);
        WordAutoTansuiField(CString(u"Ｎａｍｅ"), EscapeXml(soil ? soil->m_name : CString()));
        WordAutoTansuiField(CString(u"ｄｏｗｎＲａｔｅ"), AutoTansuiF2(soil ? soil->m_downRate : -9e32));
        WordAutoTansuiBlock(prefix + CString(u"ＤＡＴＡ＿６"), 1);
    }
}

void CPrnManager::WordAutoTansuiRates(const arn::CTansuiData& data)
{
    // A rate above 1, or none given, prints a dash.
    auto rate = [](double r) {
        // The first test catches the -9e32 marker. A rate of 0.35 prints as 35 %, and exactly 1
        // still prints as 100 %, while 1.01 gives a dash.
        if (r < -1e32 || r > 1.0)
            return CString(u"-");
        return FormatNum(r * 100, 40, true, CString()) + CString(u" %");
    };
    WordAutoTansuiField(CString(u"ｒａｔｅＢｙＺａｎｌｉｎｅ＿ＭａｘＢ"), rate(data.m_rateByZanline_MaxB));
    WordAutoTansuiField(CString(u"ｒａｔｅＢｙＺａｎｌｉｎｅ＿ＭａｘＭｉｎ"), rate(data.m_rateByZanline_MaxMin));
}

void CPrnManager::WordAutoTansuiPic()
{
    WordMidasi11();
    WordAutoTansuiKekka(0);
    WordGyokan(2);
    WordAutoTansuiKekka(1);
    WordAutoTansuiFigures();
}

void CPrnManager::WordAutoTansuiKekka(int falling)
{
    arn::CTansuiData& data = Taisakukou()->GetTansui();
    WordAutoTansuiResults(data, falling, m_pCase && m_pCase->GetQuake() != 0, false);
}

// The closing block counts 0 lines, so the line count does not cover the figures;
// WordAutoTansuiMain breaks the page before it writes on.
void CPrnManager::WordAutoTansuiFigures()
{
    WordSetReturn();
    WordInsertPicture(CString("TANSUI_WL_RD"), CRect(0, 0, 950, 560));
    WordInsertPicture(CString("TANSUI_WL_PR"), CRect(0, 0, 950, 560));
    WordInsertPicture(CString("TANSUI_LEGEND"), CRect(0, 0, 950, 120));
    WordAutoTansuiBlock(CString(u"ＶＰ＿ＡｕｔｏＴａｎｓｕｉ＿１１"), 0);
}

void CPrnManager::WordAutoTansuiResults(arn::CTansuiData& data, int falling, bool quake, bool ponded)
{
    const arn::CTansuiArray& rows = falling ? data.GetArrayDown() : data.GetArrayUp();
    const int n = rows.GetSize();
    // With no results even the heading is left out.
    if (n == 0)
        return;
    if (falling && !ponded && m_nWordLine > 35)
        WordSetReturn();
    const CString head = CString(u"ＶＰ＿ＡｕｔｏＴａｎｓｕｉ＿") + CString(quake ? u"ＨＥＡＤ＿８" : u"ＨＥＡＤ＿５");
    const CString row = CString(u"ＶＰ＿ＡｕｔｏＴａｎｓｕｉ＿") + CString(quake ? u"ＤＡＴＡ＿９" : u"ＤＡＴＡ＿６");
    WordAutoTansuiField(CString(u"ｕｐｄｏｗｎ"), CString(falling ? u"下降時" : u"上昇時"));
    WordAutoTansuiBlock(head, 3);
    for (int i = 0; i < n; ++i) {
        WordAutoTansuiField(CString(u"Ｎｏ"), FormatInt(i + 1, int(0x80000000), CString()));
        const arn::CTansui* step = rows.GetAt(i);
        // A missing entry is skipped but keeps its number, so the rows may read 1, 3.
        if (!step)
            continue;
        WordAutoTansuiField(CString(u"ＷＬ"), AutoTansuiR(step->m_WL, 34));
        WordAutoTansuiField(CString(u"ＲＤＮ"), AutoTansuiR(step->m_RD[0], 13));
        WordAutoTansuiField(CString(u"ＰｒＮ"), AutoTansuiR(step->m_Pr[0], 25));
        WordAutoTansuiField(CString(u"ＲＤＱ"), AutoTansuiR(step->m_RD[1], 13));
        WordAutoTansuiField(CString(u"ＰｒＱ"), AutoTansuiR(step->m_Pr[1], 25));
        const bool full = ponded ? m_nWordLine > 41 : m_nWordLine + 1 >= 41;
        if (full) {
            WordSetReturn();
            WordAutoTansuiBlock(head, 3);
        }
        WordAutoTansuiBlock(row, 1);
    }
}
