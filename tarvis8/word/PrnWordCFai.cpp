// The C-φ back-calculation section of the Word reports: the table of the
// set's cases with the C-tanφ graph, the decided C, φ and tanφ and the check
// of every case's formula, or, for a set of one case, the back-calculation
// in detail. The numbers of the Fs and Pr formula blocks of a case are
// chosen here for every formula page.
#include "report/PrnManager.h"

#include "app/ARNwinApp.h"
#include "app/SiteState.h"
#include "dialogs/result/CFaiGraph.h"
#include "frame/MainFrame.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/CFSet.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/Shape.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/word/WordServer.h"
#include "report/PrnStable.h"

#include <cmath>

namespace {

// Marks a number that does not exist, such as the result of a missing case copy. It goes through
// the same formatting as real values, so the table code needs no separate branch for it.
constexpr double kWordCFaiBlank = -9e32;

CString WordCFaiRD(double x, int code) { return CPrnManager::FormatNum(x, code, true, CString()); }

// A case of the set lends its seismic setting to one calculation or figure
// and gets it back on every path.
class CWordCFaiQuakeLoan
{
public:
    // Remembers the setting at construction, so the loan must be made before the first SetQuake on
    // that case. A null case is accepted and makes the loan do nothing.
    explicit CWordCFaiQuakeLoan(arn::CCase* c)
        : m_case(c)
        , m_quake(c ? c->GetQuake() : 0)
    {
    }
    // Writes back through a raw pointer, so the case must outlive the loan. Running at scope end,
    // it also covers early returns and the end of each loop pass.
    ~CWordCFaiQuakeLoan()
    {
        if (m_case)
            m_case->SetQuake(m_quake);
    }
    // A copy would restore the setting a second time, possibly after other code had changed it
    // again.
    CWordCFaiQuakeLoan(const CWordCFaiQuakeLoan&) = delete;
    CWordCFaiQuakeLoan& operator=(const CWordCFaiQuakeLoan&) = delete;

private:
    arn::CCase* m_case;
    int m_quake;
};

// The name of the open case's active shape of the kind; "情報なし" when the
// case is not open, `none` when it has no such shape.
CString WordCFaiShapeName(const arn::CCase* open, int kind, const arn::CConditionList& cl, const CString& none)
{
    if (!open)
        return CString(u"情報なし");
    const arn::CShape* s = open->GetActiveShape(kind, cl);
    return CPrnManager::EscapeXml(s ? s->GetName() : none);
}

// The case's set after its C-tanφ graph was built: the build back-calculates
// every case of the set, so that their intercepts and the set's value are up
// to date; null without a set.
arn::SCF* WordCFaiBuiltSet(arn::CCase* c, arn::CConditionList* cl)
{
    // An ID of -1 means the case belongs to no set, and the graph is then not built at all.
    if (!c || !cl || c->GetCFID() == -1)
        return nullptr;
    {
        // The graph is wanted only for what Create leaves in the set, so it lives in its own block
        // and is gone before the set is looked up.
        CCFaiGraph graph;
        graph.Create(c, cl);
    }
    return cl->GetCF(c->GetCFID());
}

} // namespace

void CPrnManager::WordFormulaBlock(const CString& prefix, const CString& number)
{
    // A formula without the block gives an empty prefix or number; the
    // template holds no block of such a name.
    if (m_pWord && !prefix.IsEmpty() && !number.IsEmpty())
        m_pWord->InsertBlock(prefix + number);
}

// Checks everything before writing the title: a case with a set, and an active slide face holding
// at least one point. If one is lacking, the section leaves no trace in the document.
void CPrnManager::WordCFai()
{
    const arn::CConditionList* cl = GetConditionList();
    if (!m_pCase || !cl || m_pCase->GetCFID() == -1)
        return;
    const arn::CShape* slip = m_pCase->GetActiveShape(arn::kSlideFace, *cl);
    if (!slip || slip->GetSize() == 0)
        return;
    WordCaseMemo(CString(u"C、φ逆計算"), false);
    WordCFaiMain();
}

// Chooses by the number of cases in the set: two or more give the comparison table, exactly one
// gives the detailed calculation. With none, nothing follows the title.
void CPrnManager::WordCFaiMain()
{
    const arn::CConditionList* cl = GetConditionList();
    if (!m_pCase || !cl)
        return;
    const int n = cl->GetRevCaseCount(m_pCase->GetCFID());
    if (n >= 2)
        WordCFaiMulti();
    else if (n == 1)
        WordCFaiSingle();
}

// The table, the graph and the decided strength come first; the checks of the individual cases
// start after WordSetReturn, since their length grows with the number of cases.
void CPrnManager::WordCFaiMulti()
{
    WordCFaiCase();
    WordCFaiPic();
    WordGyokan(1);
    WordCFaiDec(false);
    WordSetReturn();
    WordCFaiDec2();
}

void CPrnManager::WordCFaiCase()
{
    const arn::CConditionList* cl = GetConditionList();
    if (!m_pWord || !m_pCase || !cl)
        return;
    const int id = m_pCase->GetCFID();
    const arn::SCF* set = cl->GetCF(id);
    // The open cases are gathered once for all rows. Without a main frame the vector stays empty.
    std::vector<arn::CCase*> open;
    if (CMainFrame* frame = GetARNwinApp() ? GetARNwinApp()->GetMainFrame() : nullptr)
        frame->GetCaseArray(open, 0);
    m_pWord->InsertBlock(CString(u"ＶＰ＿ＣＦａｉＣａｓｅ＿５"));
    WordGyokan(2);
    m_pWord->InsertBlock(CString(u"ＶＰ＿ＣＦａｉＣａｓｅ＿ＨＥＡＤ"));
    const int n = cl->GetRevCaseCount(id);
    for (int i = 0; i < n; ++i) {
        const arn::CCase* shown = cl->GetRevCasePtr(id, i, open);
        // A row draws on two sources: the open case gives the shape names, the set's own copy
        // gives the numbers. The row count comes from the condition list, so the index is checked
        // against the set's copies before use.
        const arn::CCase* copy = set && i < set->GetCaseCount() ? set->GetCase(i) : nullptr;
        CString number;
        number.Format(u"%d", i + 1);
        m_pWord->SetField(CString(u"Ｎｏ"), number);
        m_pWord->SetField(CString(u"ＣａｓｅＮａｍｅ"), EscapeXml(cl->GetRevCaseName(id, i)));
        m_pWord->SetField(CString(u"ＴｉｋｅｉＮａｍｅ"), WordCFaiShapeName(shown, arn::kTerrain, *cl, CString()));
        m_pWord->SetField(CString(u"ＳｕｉｉＮａｍｅ"), WordCFaiShapeName(shown, arn::kWaterLevel, *cl, CString(u"-")));
        m_pWord->SetField(CString(u"ＳｕｂｅｒｉＮａｍｅ"), WordCFaiShapeName(shown, arn::kSlideFace, *cl, CString()));
        CString relation;
        // A two-case set holds its cases at the assumed factor, so the sign is an equals sign
        // whatever the copy's relation says. Otherwise 0 gives ≦, 1 gives ＞, and a missing copy or
        // another relation leaves the sign empty.
        if (set && set->m_bTwoCase == 1)
            relation = CString(u" Fs＝");
        else if (copy && copy->m_nRelation == 0)
            relation = CString(u" Fs≦");
        else if (copy && copy->m_nRelation == 1)
            relation = CString(u" Fs＞");
        // These two lambdas take a member pointer, so the test for a missing copy stands in one
        // place. The second also takes the state: index 0 fills the N columns and index 1 the Q
        // columns.
        const auto value = [copy](double arn::CCase::*one) { return copy ? copy->*one : kWordCFaiBlank; };
        const auto pair = [copy](std::array<double, 2> arn::CCase::*two, int state) {
            return copy ? (copy->*two)[size_t(state)] : kWordCFaiBlank;
        };
        m_pWord->SetField(CString(u"ｖＦｓ"), WordCFaiRD(value(&arn::CCase::m_assumedFs), 38));
        m_pWord->SetField(CString(u"ｓｔｒｖＦｓ"), relation);
        m_pWord->SetField(CString(u"ｐＦｓＮ"), WordCFaiRD(pair(&arn::CCase::m_PFs, 0), 14));
        m_pWord->SetField(CString(u"ＦｓＮ"), WordCFaiRD(pair(&arn::CCase::m_Fs, 0), 13));
        m_pWord->SetField(CString(u"ＰｒＮ"), WordCFaiRD(pair(&arn::CCase::m_Pr, 0), 25));
        m_pWord->SetField(CString(u"ｐＦｓＱ"), WordCFaiRD(pair(&arn::CCase::m_PFs, 1), 14));
        m_pWord->SetField(CString(u"ＦｓＱ"), WordCFaiRD(pair(&arn::CCase::m_Fs, 1), 13));
        m_pWord->SetField(CString(u"ＰｒＱ"), WordCFaiRD(pair(&arn::CCase::m_Pr, 1), 25));
        m_pWord->InsertBlock(CString(u"ＶＰ＿ＣＦａｉＣａｓｅ＿ＤＡＴＡ"));
    }
    m_pWord->InsertBlock(CString(u"ＶＰ＿ＣＦａｉＣａｓｅ＿ＦＯＯＴ"));
    WordGyokan(2);
    m_pWord->InsertBlock(CString(u"ＶＰ＿ＣＦａｉＣａｓｅ＿６"));
    // Up to 14 cases leave room to go on below the table; from 15 the graph starts after
    // WordSetReturn.
    if (n < 15)
        WordGyokan(2);
    else
        WordSetReturn();
}

void CPrnManager::WordCFaiPic()
{
    // Drawing the graph lends the set's first case copy a seismic setting;
    // the copy gets its own back.
    const arn::CConditionList* cl = GetConditionList();
    const arn::SCF* set = m_pCase && cl ? cl->GetCF(m_pCase->GetCFID()) : nullptr;
    {
        // The inner block ends the loan as soon as the picture is inserted. A set without cases
        // gives a null loan, and the picture is still requested.
        const CWordCFaiQuakeLoan loan(set && set->GetCaseCount() > 0 ? set->GetCase(0) : nullptr);
        WordInsertPicture(CString(u"C_FAI_PIC"), CRect(0, 0, 530, 480));
    }
    if (m_pWord)
        m_pWord->InsertBlock(CString(u"ＶＰ＿Ｐｉｃｔｕｒｅ＿１"));
    m_nWordLine += 17;
}

// Prints the decided strength for both layouts; single only picks the heading block. The closing
// block depends on the manager's m_nCalcMethod, where 1 has its own.
void CPrnManager::WordCFaiDec(bool single)
{
    const arn::CConditionList* cl = GetConditionList();
    const arn::SCF* set = m_pCase && cl ? cl->GetCF(m_pCase->GetCFID()) : nullptr;
    if (!set || !m_pWord)
        return;
    m_pWord->SetField(CString(u"Ｃ"), WordCFaiRD(arn::CUnitFilter::RoundUnit(set->m_c, 3), 3));
    m_pWord->SetField(CString(u"φ"), FormatNum(arn::CUnitFilter::RoundUnit(set->m_phi, 10), 10, true, CString()));
    // The tangent is formed from the set's stored angle, not from the rounded angle printed beside
    // it, so the two printed figures need not agree to the last digit.
    m_pWord->SetField(CString(u"ｔａｎφ"), FormatTanDeg(set->m_phi, false));
    m_pWord->InsertBlock(CString(single ? u"ＶＰ＿ＣＦａｉＤｅｃ＿１１" : u"ＶＰ＿ＣＦａｉＤｅｃ＿１０"));
    m_pWord->InsertBlock(CString(m_nCalcMethod == 1 ? u"ＶＰ＿ＣＦａｉＤｅｃ＿８" : u"ＶＰ＿ＣＦａｉＤｅｃ＿０"));
}

// Writes one check per case copy of the set and then, for a set of several cases, a common
// verdict. The title and the verdict depend on the list's case count, the loop on the set's own
// copies.
void CPrnManager::WordCFaiDec2()
{
    const arn::CConditionList* cl = GetConditionList();
    const arn::SCF* set = m_pCase && cl ? cl->GetCF(m_pCase->GetCFID()) : nullptr;
    if (!set || !m_pWord)
        return;
    CPrnStable report;
    WordBindStable(report);
    const int n = cl->GetRevCaseCount(m_pCase->GetCFID());
    const int quake = m_pCase->GetQuake();
    // The seismic run needs more than a setting of 2: the ponding calculation mode and the Bishop
    // and Janbu calculations both turn it off. Each copy is then calculated with setting 0.
    const bool seismicRun = quake == 2 && !m_pCase->IsTansuiKeisanModeNow() && !m_pCase->IsCalcBishopJanbu();
    bool allOk = true;
    for (int i = 0; i < set->GetCaseCount(); ++i) {
        arn::CCase* c = set->GetCase(i);
        if (!c)
            continue;
        // Made anew in each pass, so every copy has its own setting back before the next one is
        // handled and before the verdict is written.
        const CWordCFaiQuakeLoan loan(c);
        c->SetQuake(seismicRun ? 2 : 0);
        if (n > 1) {
            CString title;
            title.Format(u"(%d) %s", i + 1, c->GetCaseName());
            m_pWord->SetField(CString(u"Ｔｉｔｌｅ"), EscapeXml(title));
            m_pWord->InsertBlock(CString(u"ＶＰ＿ＣＦａｉＤｅｃ＿２"));
        }
        // Passes 1 for any report setting other than 0, unlike seismicRun, which needs 2. With a
        // setting of 1 the explanation therefore gets 1 while the case is set to 0. A true return
        // counts as a failed check.
        const bool out = WordFelleSetumei(quake != 0 ? 1 : 0, c);
        // A single case or a two-case set gets its sign, limit and judgement fields emptied, and
        // its return value does not touch allOk.
        if (n == 1 || set->m_bTwoCase == 1) {
            // Cases held at their assumed safety factor need no check line.
            m_pWord->SetField(CString(u"≦"), CString());
            m_pWord->SetField(CString(u"ｖＦｓ"), CString());
            m_pWord->SetField(CString(u"判定"), CString());
        } else if (out) {
            allOk = false;
        }
        const CString prefix = WordFelleSiki(set->m_nCalcType, set->m_nTansuiMethod, 3, report.GetStrengthKind());
        CString fsNo, prNo;
        GetFsPrSikiText(fsNo, prNo, seismicRun ? 1 : 0, c);
        WordFormulaBlock(prefix, fsNo);
        WordGyokan(2);
    }
    // One failed case is enough for the negative sentence. A set of one case or a two-case set
    // gets no verdict, matching the check fields emptied above.
    if (n > 1 && set->m_bTwoCase == 0)
        m_pWord->InsertBlock(CString(allOk ? u"ＶＰ＿ＦｓＰｒＲｕＢｕｎ＿１１" : u"ＶＰ＿ＦｓＰｒＲｕＢｕｎ＿１２"));
}

// Turns the paper report's decimal block numbers into the full-width digits used in the template's
// block names. A null case means the report's own case; without either, both results stay empty
// and WordFormulaBlock then inserts nothing.
void CPrnManager::GetFsPrSikiText(CString& fsNo, CString& prNo, int seismic, arn::CCase* c)
{
    fsNo.Empty();
    prNo.Empty();
    arn::CCase* target = c ? c : m_pCase;
    if (!target)
        return;
    // The paper report's choice of blocks, written in full-width digits.
    CPrnStable report;
    WordBindStable(report);
    CString a, b;
    report.GetSikiBlock(a, b, seismic, target);
    // Accepts only text that is a whole number. Empty text or text with other characters fails the
    // conversion and gives an empty string, not a zero, which would name a real block.
    const auto wide = [](const CString& decimal) {
        bool ok = false;
        const int n = decimal.ToQString().toInt(&ok);
        return ok ? CPrnManager::ToFullWidthNum(n) : CString();
    };
    fsNo = wide(a);
    // Simplified Janbu's required force has one block of its own after the
    // one that closes the safety factor's formula.
    const int comma = b.Find(u',');
    // Only the part after the comma is kept: "5,7" has its comma at index 1, so Mid(2) gives "7".
    // Text without a comma is converted whole.
    prNo = wide(comma >= 0 ? b.Mid(comma + 1) : b);
}

// The calculation must come first: it rebuilds the set through its graph, and the decided strength
// and the check read the set afterwards.
void CPrnManager::WordCFaiSingle()
{
    if (!m_pCase || m_pCase->GetCFID() == -1)
        return;
    WordGyokan(2);
    WordCFaiSingleCalc();
    WordGyokan(2);
    WordCFaiDec(true);
    WordGyokan(1);
    WordCFaiDec2();
}

// Selects the block numbers first, then fills the fields, then inserts the blocks in reading
// order. Two prefixes are in play: h for the formula blocks of the method, dec for the fixed text
// around them.
void CPrnManager::WordCFaiSingleCalc()
{
    arn::CConditionList* cl = GetConditionList();
    arn::SCF* set = WordCFaiBuiltSet(m_pCase, cl);
    if (!set || !m_pWord)
        return;
    CPrnStable report;
    WordBindStable(report);
    const int strength = report.GetStrengthKind();
    const int sk1 = strength == 1 ? 1 : 0;
    const int p = set->m_nCalcType;
    const int g = set->m_bCInput;
    const int t = set->m_nSlipType;
    const auto W = [](int n) { return CPrnManager::ToFullWidthNum(n); };
    CString o(g == 1 ? u"３" : u"１２"), m(u"４"), k(u"５");
    // The default numbering takes four blocks in a row per strength kind: 0 to 3 normally, 4 to 7
    // when the kind is 1. In both, the last one is inserted first, as the opening formula.
    CString nn = W(4 * sk1), l = W(4 * sk1 + 1), r = W(4 * sk1 + 2), in = W(4 * sk1 + 3);
    // Calculation type 6 numbers its blocks by slip type instead. For t = 2, nn is 2, l is 6, in
    // is 14, and r is 8 for every slip type.
    if (p == 6) {
        m = CString(u"６");
        k = CString(u"７");
        nn = W(t);
        l = W(t + 4);
        r = CString(u"８");
        in = W(t + 12);
    } else if (p == 5) {
        m = CString(u"６");
        k = CString(u"７");
    } else if (p == 1) {
        o = CString(g == 1 ? u"９" : u"１３");
    }
    // Fills the fields before the first block of the calculation is inserted, because the blocks
    // below show these values.
    WordCFaiSingleValues();
    const CString h = WordFelleSiki(p, set->m_nTansuiMethod, 4, strength);
    const CString dec(sk1 ? u"ＶＰ＿ＣＦａｉＤｅｃ２＿" : u"ＶＰ＿ＣＦａｉＤｅｃ＿");
    m_pWord->InsertBlock(dec + CString(u"１"));
    WordFormulaBlock(h, in);
    WordGyokan(2);
    m_pWord->InsertBlock(dec + o);
    WordGyokan(2);
    // The branch follows which strength value was entered: with C given, the formula for the
    // tangent is shown, otherwise the formula for C.
    if (g == 1) {
        WordFormulaBlock(h, nn);
        m_pWord->InsertBlock(dec + m);
    } else {
        WordFormulaBlock(h, l);
        m_pWord->InsertBlock(dec + k);
    }
    WordGyokan(2);
    const int quake = m_pCase->GetQuake();
    WordFelleSetumei(quake != 0 ? 1 : 0, nullptr);
    WordFormulaBlock(h, r);
    if (m_nCalcMethod == 6) {
        if (t == 2)
            WordFormulaBlock(h, CString(u"１０"));
        else if (t == 0)
            WordFormulaBlock(h, CString(u"１１"));
    }
    // The legend of surcharge terms when the set's first case carries
    // loads in the report case's state.
    arn::CCase* c0 = set->GetCaseCount() > 0 ? set->GetCase(0) : nullptr;
    if (c0 && cl) {
        // Read before the loan changes the setting, because the legend choice for method 9 depends
        // on the copy's own state.
        const int q0 = c0->GetQuake();
        bool over = false;
        {
            // The slice list is made while the copy still has its own setting; the report case's
            // setting is applied only for the two load calculations. The block ends the loan
            // before any legend is inserted.
            const CWordCFaiQuakeLoan loan(c0);
            arn::CSliceList list;
            report.MakeReportSliceList(list, c0);
            c0->SetQuake(quake);
            list.CalcKaju(*cl, *c0);
            list.CalcArbitrary(*cl, *c0);
            const bool overN = list.IsKajuExist(0) || list.m_arbitST.IsExistN();
            const bool overQ = list.IsKajuExist(2) || list.m_arbitST.IsExistQ();
            // Only a setting of 2 looks at the seismic loads; 0 and 1 both look at the normal
            // ones. A load present only in the other state brings no legend.
            over = quake == 2 ? overQ : overN;
        }
        if (over) {
            // The legend keeps with the formulas before it: on their page
            // where it fits, else with their last lines on the next.
            const CString legend(u"ＶＰ＿ＬｅｇｅｎｄＯｖｅｒＬｏａｄ＿");
            // The first match wins, so type 6 with slip type 0 must be tested before the joint
            // branch for 5 and 6. Types outside the list get a legend only when m_nCalcMethod is
            // 9.
            if (p == 4)
                m_pWord->InsertBlock(legend + CString(u"９"));
            else if (p == 6 && t == 0)
                m_pWord->InsertBlock(legend + CString(u"１"));
            else if (p == 5 || p == 6)
                m_pWord->InsertBlock(legend + CString(u"０"));
            else if (p == 0 || p == 2 || p == 8 || p == 3)
                m_pWord->InsertBlock(legend + CString(quake != 0 ? u"４" : u"３"));
            else if (m_nCalcMethod == 9)
                m_pWord->InsertBlock(legend + CString(q0 == 0 ? u"３" : u"６"));
        }
    }
    WordSetReturn();
    WordCFaiPic();
}

// Repeats the back-calculation for the set's first case to get the intermediate sums the formulas
// print. It is not read-only: it can store a new C in the set and mark the document modified.
void CPrnManager::WordCFaiSingleValues()
{
    arn::CConditionList* cl = GetConditionList();
    arn::SCF* set = WordCFaiBuiltSet(m_pCase, cl);
    if (!set || set->GetCaseCount() < 1 || !m_pWord)
        return;
    arn::CCase* c0 = set->GetCase(0);
    if (!c0)
        return;
    const CWordCFaiQuakeLoan loan(c0);
    CPrnStable report;
    WordBindStable(report);
    arn::CSliceList list;
    arn::CCalcDriver driver;
    report.MakeReportSliceList(list, c0);
    driver.CreateCalc(*c0);
    driver.SetDataPtr(c0, cl);
    // The state comes from the set, not from the report's case, and anything but 2 counts as
    // normal. It has to be set before the driver runs, and the choice of totals further down reads
    // it back.
    c0->SetQuake(set->m_nQuake == 2 ? 2 : 0);
    double tanPhi = kWordCFaiBlank;
    if (set->m_bCInput == 1) {
        tanPhi = driver.KeisanTFFromC(list, set->m_inputC, c0->m_assumedFs);
    } else {
        // The C that goes with the tangent as the page shows it.
        bool ok = false;
        // Reads the printed tangent back as a number, so that the C shown can be recalculated by
        // hand from the tangent on the page. Text that is not a number leaves both values blank.
        const double shown = FormatTanDeg(set->m_inputPhi, false).ToQString().toDouble(&ok);
        tanPhi = ok ? shown : kWordCFaiBlank;
        const double c = ok ? driver.KeisanCFromTF(list, tanPhi, c0->m_assumedFs) : kWordCFaiBlank;
        // Stored before the fields are filled, since the entered C is printed from the set. The
        // comparison keeps a repeated report with the same result from marking the document
        // modified again.
        if (c != set->m_inputC) {
            set->m_inputC = c;
            SetGenbaModified(TRUE);
        }
    }
    const bool seismic = c0->GetQuake() == 2;
    m_pWord->SetField(CString(u"Ｃ"), WordCFaiRD(arn::CUnitFilter::RoundUnit(set->m_c, 3), 3));
    // A blank tangent skips the rounding and goes to the formatter unchanged, so the marker value
    // is not altered on the way.
    m_pWord->SetField(CString(u"ｔａｎφＧｙａｋｕ"),
        WordCFaiRD(arn::isvalids(tanPhi) ? arn::CUnitFilter::RoundUnit(tanPhi, 11) : kWordCFaiBlank, 11));
    m_pWord->SetField(CString(u"ｔａｎφ"), FormatTanDeg(set->m_phi, false));
    m_pWord->SetField(CString(u"ｔａｎφ０"), WordCFaiRD(c0->m_revTanPhi0, 12));
    m_pWord->SetField(CString(u"Ｃ０"), WordCFaiRD(c0->m_revC0, 4));
    m_pWord->SetField(CString(u"ｖＦｓ"), FormatNum(c0->m_assumedFs, 13, true, CString()));
    m_pWord->SetField(CString(u"ΣＴ"), WordCFaiRD(seismic ? list.GetTotalTTe() : list.GetTotalT(), 29));
    m_pWord->SetField(CString(u"ΣＳ"), WordCFaiRD(seismic ? list.GetTotalSe() : list.GetTotalS(), 28));
    // These sums are read from the slice list, so they must be taken after the driver has worked
    // on that list.
    m_pWord->SetField(CString(u"ΣＳＣ０"), WordCFaiRD(list.m_revSC0, 28));
    m_pWord->SetField(CString(u"ΣＳＦ０"), WordCFaiRD(list.m_revSF0, 22));
    m_pWord->SetField(CString(u"ｃＧｙａｋｕ"), WordCFaiRD(set->m_inputC, 3));
    m_pWord->SetField(CString(u"Ｆ０"), WordCFaiRD(list.m_f0, 9));
}
