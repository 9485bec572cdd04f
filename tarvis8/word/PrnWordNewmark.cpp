// The Newmark displacement report as a Word document: the entry, its
// sections in the order of the print set, the explanation and the
// displacement result. The mode, the chosen circle and the yield
// coefficients are those the printed report takes.
#include "report/PrnManager.h"

#include "app/ARNwinApp.h"
#include "doc/ARNwinDoc.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/word/WordServer.h"
#include "report/kinds/PrnNewmark.h"

#include <cmath>

namespace {

// A displacement or yield coefficient starts at this value and keeps it when no step or circle
// supplies one.
constexpr double kWordNewmarkBlank = -9e32;

// Puts back what the report changes on its case for the input and slice
// sections, on every way out.
class WordNewmarkCaseGuard
{
public:
    explicit WordNewmarkCaseGuard(arn::CCase& c)
        : m_case(c)
        , m_enableU(c.IsEnableU())
    {
    }
    ~WordNewmarkCaseGuard()
    {
        // Each restore is tied to its flag, so a report that never touched the setting leaves the
        // case as it was. The slide face goes back to null, not to a saved pointer.
        if (m_setU)
            m_case.SetEnableU(m_enableU);
        if (m_face)
            m_case.SetRepSlideFace(nullptr);
    }
    WordNewmarkCaseGuard(const WordNewmarkCaseGuard&) = delete;
    WordNewmarkCaseGuard& operator=(const WordNewmarkCaseGuard&) = delete;
    bool m_setU = false;
    bool m_face = false;

private:
    arn::CCase& m_case;
    bool m_enableU;
};

class WordNewmarkQuakeGuard
{
public:
    explicit WordNewmarkQuakeGuard(arn::CCase& c)
        : m_case(c)
        , m_quake(c.GetQuake())
    {
        // The old value is read in the initialiser list, before this line clears it. Only the
        // slice summary runs inside this scope.
        c.SetQuake(0);
    }
    ~WordNewmarkQuakeGuard() { m_case.SetQuake(m_quake); }
    WordNewmarkQuakeGuard(const WordNewmarkQuakeGuard&) = delete;
    WordNewmarkQuakeGuard& operator=(const WordNewmarkQuakeGuard&) = delete;

private:
    arn::CCase& m_case;
    int m_quake;
};

CString WordNewmarkNum(double x, int item) { return CPrnManager::FormatNum(x, item, true, CString()); }

} // namespace

// Points a local CPrnNewmark, its m_Stable and m_pCase at the one case kept in the Newmark record,
// so the shared Word sections and the Newmark ones work on the same data. m_pCase still points
// there after the return.
void CPrnManager::WordNewmark()
{
    CWordServer* word = GetWord();
    if (!word)
        return;
    word->Open(GetPrnFolder() + CString(u"ARN_MORIDO.docx"), TRUE);
    arn::CTaisakukou* works = Taisakukou();
    arn::CNewmarkCommon* record = works ? works->GetReportNewmark() : nullptr;
    if (!record) {
        // Nothing to report: the document still closes.
        word->InsertBlock(CString(u"Ｅｎｄ"));
        return;
    }
    if (!record->m_print.IsPrint())
        return;
    // A record without a condition list gets the program's, while its view, data case, repeat list
    // and arc case are handed back to it as they are.
    if (!record->GetConditionList())
        record->SetData(record->GetView(), ::GetConditionList(), record->GetDataCase(), record->GetRepeatList(),
            record->GetArcCase());
    CPrnNewmark report;
    report.m_pNewmark = record;
    report.m_PrintSet = record->m_print;
    report.SetView(m_pView);
    report.SetCase(&record->m_case);
    m_pCase = &record->m_case;
    report.m_Stable.SetView(m_pView);
    report.m_Stable.SetCase(m_pCase);
    report.m_Stable.SetTansuiFlag(2);
    m_nPrintMode = 2;
    WordNewmarkMain(report);
    word->InsertBlock(CString(u"Ｅｎｄ"));
}

// Items 0 to 9 of the print set each switch one section, written in that order. Item 11 is no
// section: the value 1 asks for the circle after its movement, which drops the input sections and
// changes where the slices come from.
void CPrnManager::WordNewmarkMain(CPrnNewmark& report)
{
    CWordServer* word = GetWord();
    arn::CNewmarkCommon* nm = report.m_pNewmark;
    if (!word || !nm || !m_pCase)
        return;
    arn::CCase& c = *m_pCase;
    const bool repeat = report.IsRepeat();
    const arn::PrintNewmarkSet& set = report.m_PrintSet;
    WordNewmarkCaseGuard guard(c);
    arn::CSpSlideFace face;
    if (repeat) {
        int index = -1;
        const arn::CNewmark* rep = report.Repeat();
        if (const arn::NewmarkArcPoint* p = rep ? rep->GetCurrentSelectRes(index) : nullptr) {
            // The selected circle is lent to the case for the input and slice sections. It is a
            // local, so the flag makes the guard take it back.
            face.SetOR(p->xc, p->yc, p->r);
            c.SetRepSlideFace(&face);
            guard.m_face = true;
        }
    }
    bool first = true;
    // Puts a page break before each section it opens except the first one written. With only items
    // 1 and 4 set, the result gets none and the time history gets one.
    auto open = [&]() {
        if (!first)
            WordSetReturn();
        first = false;
    };
    if (set.m_item[0]) {
        first = false;
        if (repeat) {
            word->InsertBlock(CString(u"ＶＰ＿ＮｅｗｍａｒｋＳｅｔｕｍｅｉ＿０"));
            word->InsertBlock(CString(u"ＶＰ＿ＮｅｗｍａｒｋＳｅｔｕｍｅｉ＿１"));
        } else {
            // Blocks 0 and 1 follow each other without a break and 2 to 6 each start a new page,
            // which makes five breaks for seven blocks.
            for (int n = 0; n <= 6; ++n) {
                if (n >= 2)
                    WordSetReturn();
                word->InsertBlock(CString(u"ＶＰ＿ＮｅｗｍａｒｋＳｅｔｕｍｅｉＲａ＿") + ToFullWidthNum(n));
            }
        }
    }
    if (set.m_item[1]) {
        open();
        WordNewmarkResult(report);
    }
    if (set.m_item[2]) {
        open();
        if (repeat)
            WordNewmarkTiso(report);
        else
            WordNewmarkTisoRa(report);
    }
    if (set.m_item[3] && repeat) {
        open();
        WordNewmarkResult1(report);
    }
    const arn::DatNewmarkArray* history = nm->GetCurrentResult();
    // Tested before open(), so an empty history leaves no blank page behind.
    if (set.m_item[4] && history && history->GetSize() > 0) {
        open();
        WordNewmarkResult2(report);
    }

    const arn::DatNewmark* final = nm->GetFinalResult();
    const bool input = set.m_item[11] != 1;
    // With item 11 at 1 the slices need both a final step and a re-cut; with any other value they
    // need neither.
    const bool slices = set.m_item[11] != 1 || (final && nm->m_bReCut);
    // This pointer later sends item 7 to WordNewmarkSlice instead of WordSliceSum.
    if (set.m_item[11] == 1 && nm->m_bReCut)
        report.m_Stable.m_pNewmark = nm;
    if (repeat) {
        const arn::CConditionList* cl = ::GetConditionList();
        // For repeated arcs the pore water flag follows the repeat settings and needs an active
        // shape 2; the other kind keeps the case's own flag. m_setU makes the guard restore it.
        guard.m_setU = true;
        c.SetEnableU(report.RepeatPore() && cl && c.GetActiveShape(2, *cl));
    }
    if (set.m_item[5] && input) {
        open();
        WordInpZahyo();
    }
    if (set.m_item[6] && input) {
        open();
        WordInpKajuTiso();
    }
    if (set.m_item[7] && slices) {
        WordNewmarkQuakeGuard quake(c);
        if (report.m_Stable.m_pNewmark) {
            // The summary opens a landscape section of its own and takes first to know whether
            // anything comes before it; open() would put in a plain page break.
            WordNewmarkSlice(report, first);
        } else {
            if (!first)
                word->InsertBlock(CString(u"ＶＰ＿ＳＥＣＴＩＯＮ＿ＬＡＮＤＳＣＡＰＥ１"));
            WordSliceSum(0);
        }
        first = false;
    }
    if (set.m_item[8] && slices) {
        open();
        WordSliceDetail();
    }
    if (set.m_item[9] && slices) {
        open();
        WordSliceZahyo();
    }
}

// Relies on WordNewmarkMain having checked the Word server, the record and m_pCase, since it tests
// none of them itself.
void CPrnManager::WordNewmarkResult(CPrnNewmark& report)
{
    CWordServer& word = *GetWord();
    const arn::CNewmarkCommon& nm = *report.m_pNewmark;
    const bool repeat = report.IsRepeat();
    const arn::CConditionList* cl = ::GetConditionList();
    word.SetField(CString(u"Ｓｉｔｅ"), EscapeXml(cl ? cl->m_siteName : CString()));
    word.SetField(CString(u"Ｃａｓｅ"), EscapeXml(CPrnARN::CaseLineText(m_pCase)));
    word.SetField(CString(u"Ｒｅｍａｒｋｓ"), EscapeXml(cl ? cl->m_remarks : CString()));
    WordInsertPicture(CString("NEWMARK_ARC"), CRect(0, 0, 1100, 790));
    word.InsertBlock(CString(u"ＶＰ＿ＮｅｗｍａｒｋＲｅｓｕｌｔ１＿０"));

    const arn::DatNewmark* final = nm.GetFinalResult();
    const arn::CNewmark* rep = repeat ? report.Repeat() : nullptr;
    int index = -1;
    const arn::NewmarkArcPoint* p = rep ? rep->GetCurrentSelectRes(index) : nullptr;
    // The displacement of a repeated arc is taken at the circle's radius. The other kind asks for
    // it at radius 1.0 and scales that value row by row.
    const double radius = rep ? rep->GetCurrentCont().GetRadius() : 1.0;
    const bool residual = nm.m_bResidual != 0;
    word.SetField(CString(u"ｓｔｒＫｙ"), CString(residual ? u"(ピーク/残留)" : u"(ピーク)"));
    word.SetField(CString(u"ｓｔｒＳｉｋｉ"), report.GetCalcName());
    word.SetField(CString(u"ｓｔｒＣｕｒＤａｔａＮａｍｅ"), nm.GetCurrentDataName());
    double delta = kWordNewmarkBlank;
    if (final) {
        delta = final->GetDisplacement(radius);
        word.SetField(CString(u"δ"), WordNewmarkNum(delta, 33));
        word.SetField(CString(u"θ"), WordNewmarkNum(final->GetRot(), 46));
    }
    word.SetField(CString(u"Ｋｙ１"), CString());
    word.SetField(CString(u"Ｋｙ２"), CString());
    if (repeat) {
        if (p)
            word.SetField(CString(u"Ｋｙ１"), WordNewmarkNum(p->KhRev, 43));
    } else {
        word.SetField(CString(u"Ｋｙ１"), WordNewmarkNum(report.ComputeKy(0), 43));
    }
    if (residual) {
        // After the movement this is the final step's own coefficient. Otherwise it is the
        // selected circle's residual one or, for the other kind, the one the report computes.
        double ky2 = kWordNewmarkBlank;
        if (report.m_PrintSet.m_item[11] == 1 && final)
            ky2 = final->GetNowKy();
        else if (repeat)
            ky2 = p ? p->KhRevRes : kWordNewmarkBlank;
        else
            ky2 = report.ComputeKy(1);
        // Both 100.0 and -100.0 print as a dash; 0.25 prints as a slash and the trimmed number.
        if (std::fabs(ky2) == 100.0)
            word.SetField(CString(u"Ｋｙ２"), CString(u"/    -"));
        else
            word.SetField(CString(u"Ｋｙ２"), CString(u"/ ") + arn::TrimString(WordNewmarkNum(ky2, 43)));
    }
    word.SetField(CString(u"ｒ"), repeat && p ? WordNewmarkNum(p->r, 33) : CString());
    // A gal is 1 cm/s², so dividing by 100 gives m/s²: 980 becomes 9.8.
    word.SetField(CString(u"ｇ"), WordNewmarkNum(arn::CCase::GetGalUnit() / 100.0, 45));
    if (const arn::DatNewmarkArray* history = nm.GetCurrentResult()) {
        // The moved circle is described by its last step, index 499 of 500, and the unmoved one by
        // its first.
        const arn::DatNewmark* step
            = report.m_PrintSet.m_item[11] == 1 ? history->GetResult(history->GetSize() - 1) : history->GetFirst();
        if (step) {
            word.SetField(CString(u"Ｊ"), WordNewmarkNum(step->GetNowJ(false), 38));
            word.SetField(CString(u"ＭＤＫ"), WordNewmarkNum(step->GetNowMdk(), 38));
            word.SetField(CString(u"ＭＲＫ"), WordNewmarkNum(step->GetNowMrk(), 38));
        }
    }
    if (!repeat) {
        // Zeros go into the mass and all 18 numbered fields first, so a form without computed
        // parameters still has a filled row.
        const CString preset = CString(u"         0.000");
        word.SetField(CString(u"ｍａｓｓ"), preset);
        for (int k = 1; k <= 3; ++k)
            for (const char16_t* f : {u"δ", u"ｒ", u"Ｊ", u"ＭＤＫ", u"ＭＲＫ", u"ａ"})
                word.SetField(CString(f) + ToFullWidthNum(k), preset);
        auto row = [&](int k, const arn::CNewmarkRA_CalcBase& b) {
            const CString n = ToFullWidthNum(k);
            word.SetField(CString(u"ｒ") + n, WordNewmarkNum(b.GetRadius(), 38));
            word.SetField(CString(u"Ｊ") + n, WordNewmarkNum(b.GetMoment(false), 38));
            word.SetField(CString(u"ＭＤＫ") + n, WordNewmarkNum(b.GetMdk(), 38));
            word.SetField(CString(u"ＭＲＫ") + n, WordNewmarkNum(b.GetMrk(), 38));
            word.SetField(CString(u"ａ") + n, WordNewmarkNum(b.GetArm(), 38));
            // Without a final step the row keeps its preset displacement;
            // an arm of 0 has no scaled displacement.
            if (!final)
                return;
            // An invalid arm or radius is dashed as well. Otherwise the displacement scales by
            // radius over arm: 0.30 with an arm of 12 and a radius of 20 gives 0.30 / 12 * 20 =
            // 0.50.
            if (!arn::isvalids(b.GetArm()) || b.GetArm() == 0 || !arn::isvalids(b.GetRadius()))
                word.SetField(CString(u"δ") + n, CString(u"-"));
            else
                word.SetField(CString(u"δ") + n, WordNewmarkNum(delta / b.GetArm() * b.GetRadius(), 38));
        };
        if (const arn::CNewmarkRA_CalcBase* b = nm.GetRABase(1); b && b->IsCalcParamData())
            row(1, *b);
        // Form 2 shows dashes for radius and arm and takes the displacement unscaled. Unlike forms
        // 1 and 3 it is not tested with IsCalcParamData.
        const CString dash = CString(u"          -");
        word.SetField(CString(u"ｒ２"), dash);
        word.SetField(CString(u"ａ２"), dash);
        if (const arn::CNewmarkRA_CalcBase* b = nm.GetRABase(2)) {
            word.SetField(CString(u"Ｊ２"), WordNewmarkNum(b->GetMoment(false), 38));
            word.SetField(CString(u"ＭＤＫ２"), WordNewmarkNum(b->GetMdk(), 38));
            word.SetField(CString(u"ＭＲＫ２"), WordNewmarkNum(b->GetMrk(), 38));
        }
        if (final)
            word.SetField(CString(u"δ２"), WordNewmarkNum(delta, 38));
        if (const arn::CNewmarkRA_CalcBase* b = nm.GetRABase(3); b && b->IsCalcParamData())
            row(3, *b);
    }
    word.SetField(CString(u"ｓｔｒＳｌｉｃｅ"), CString());
    if (nm.m_bReCut)
        word.SetField(CString(u"ｓｔｒＳｌｉｃｅ"),
            CString(nm.m_bRemoveUplift ? u"浮き上がったスライスを除去" : u"スライス切り直し"));
    word.InsertBlock(
        CString(repeat ? u"ＶＰ＿ＮｅｗｍａｒｋＲｅｓｕｌｔ１＿" : u"ＶＰ＿ＮｅｗｍａｒｋＲｅｓｕｌｔ１Ｒａ＿")
        + CString(nm.m_bReCut ? u"２" : u"１"));
}
