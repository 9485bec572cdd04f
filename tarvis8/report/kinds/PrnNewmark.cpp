/*
 * Lays the report of a Newmark sliding analysis, section by section, as the print settings switch
 * them on. Print clears the value slots, chooses between the repeated-arc form and the R/a form,
 * and then runs the sections; a section fills numbered slots and places form blocks that show
 * them. Many slot numbers are reused for other values, so a block must be placed before its slots
 * are filled again. Input data, formulas and slice tables are left to m_Stable, whose earthquake
 * flag is changed for some of them and then put back.
 */
#include "report/kinds/PrnNewmark.h"

#include "report/kinds/PrnRepeatArc.h"

#include "app/ARNwinApp.h"
#include "doc/ARNwinDoc.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/CFSet.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arninput/SpStratum.h"
#include "outside/arninput/SpTopograph.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/printlayout/InsAll3.h"

#include <cmath>

namespace {

constexpr int kNewmarkSlots = 200;
// Marks a value that does not exist. It is handed to the formatters as their blank marker, and
// ComputeKy returns it when no yield value can be worked out.
constexpr double kNewmarkBlank = -9e32;
const char16_t* const kNewmarkResult1 = u"NewmarkResult1.gfm";
const char16_t* const kNewmarkResult3 = u"NewmarkResult3.gfm";
const char16_t* const kNewmarkTisou = u"InpTisou.gfm";

CString NewmarkText(const char16_t* text) { return CString(text); }

// The strata of the case's active terrain; null without one.
const COwnArray<arn::CSpStratum>* NewmarkStrata(const arn::CCase* c, const arn::CConditionList* cl)
{
    if (!c || !cl)
        return nullptr;
    const auto* terrain = dynamic_cast<const arn::CSpTopograph*>(c->GetActiveShape(0, *cl));
    return terrain ? terrain->GetPolyArray() : nullptr;
}

// Restores what the report changes on the case for its sections, on every
// way out of the report.
class NewmarkCaseRestore
{
public:
    explicit NewmarkCaseRestore(arn::CCase* c)
        : m_case(c)
        , m_enableU(c && c->IsEnableU())
        , m_quake(c ? c->GetQuake() : 0)
    {
    }
    ~NewmarkCaseRestore()
    {
        if (!m_case)
            return;
        m_case->SetEnableU(m_enableU);
        m_case->SetQuake(m_quake);
        // The face is taken off only if the report put one on, and it goes back to null, not to an
        // earlier face.
        if (m_removeFace)
            m_case->SetRepSlideFace(nullptr);
    }
    NewmarkCaseRestore(const NewmarkCaseRestore&) = delete;
    NewmarkCaseRestore& operator=(const NewmarkCaseRestore&) = delete;
    bool m_removeFace = false;

private:
    arn::CCase* m_case;
    bool m_enableU;
    int m_quake;
};

} // namespace

CPrnNewmark::CPrnNewmark() { SetUnit(); }

CPrnNewmark::~CPrnNewmark() = default;

// The case decides here, while Repeat and PrintResult2 go by the kind number of the result object.
bool CPrnNewmark::IsRepeat() const { return m_pCase && m_pCase->IsRepeatCaseSetting(); }

const arn::CNewmark* CPrnNewmark::Repeat() const
{
    // The cast is made only for kind 15; for other kinds the result is null, and callers have to
    // test for it.
    return m_pNewmark && m_pNewmark->WhatNM() == 15 ? static_cast<const arn::CNewmark*>(m_pNewmark) : nullptr;
}

// The arc case of the result wins over the document's. The pointer leads into that arc case, so it
// must not be kept longer than the arc case lives.
const arn::CRepeateKey* CPrnNewmark::RepeatKey() const
{
    const arn::CArcCase* arc = m_pNewmark ? m_pNewmark->GetArcCase() : nullptr;
    if (!arc && m_pDoc)
        arc = m_pDoc->GetArcCase();
    return arc ? &arc->GetKey() : nullptr;
}

// A key with a negative method defers to the case: key method -1 with case method 2 gives 2.
// Without a case to fall back on the answer is -1.
int CPrnNewmark::RepeatMethod() const
{
    const arn::CRepeateKey* key = RepeatKey();
    if (key && key->m_nCalcType >= 0)
        return key->m_nCalcType;
    return m_pCase ? m_pCase->m_nCalcType : -1;
}

bool CPrnNewmark::RepeatPore() const
{
    const arn::CRepeateKey* key = RepeatKey();
    return !key || key->m_bPorePressure != 0;
}

CString CPrnNewmark::GetCalcName() const
{
    if (!IsRepeat())
        return NewmarkText(u"Fellenius法(R/a補正)");
    switch (RepeatMethod()) {
    case arn::CCase::kModifiedFellenius:
        return NewmarkText(u"修正Fellenius法");
    case arn::CCase::kModifiedFelleniusRoad:
        return NewmarkText(u"修正Fellenius法(道路土工)");
    default:
        // The circles were computed by the arcs' own method: the result and
        // the explanation name it, as the stability report does.
        return CPrnStable::GetCalcMethodName(RepeatMethod(), m_pCase ? m_pCase->m_nTansuiMethod : 0,
            m_pCase ? m_pCase->m_nJanbuType : 0, m_pCase ? m_pCase->m_nSlipType : 0);
    }
}

CString CPrnNewmark::GetPoreText() const { return NewmarkText(RepeatPore() ? u"間隙水圧考慮" : u"間隙水圧無視"); }

void CPrnNewmark::SetRB(int slot, double value, int width, int code)
{
    CString text;
    FormatRoundValueBlank(value, width, code, kNewmarkBlank, text, true);
    SetValue(slot, text);
}

// Mode 0 gets the peak yield from the case's own slices by the driver's reverse calculation; any
// other mode gets the residual yield from a motion prepared just for this call. Nothing is cached,
// so each call repeats the calculation.
double CPrnNewmark::ComputeKy(int strengthMode) const
{
    const arn::CConditionList* cl = GetConditionList();
    if (!cl || !m_pCase || !m_pNewmark)
        return kNewmarkBlank;
    if (strengthMode == 0) {
        arn::CCalcDriver driver;
        driver.SetDataPtr(m_pCase, cl);
        if (!driver.CreateCalc(*m_pCase))
            return kNewmarkBlank;
        arn::CSliceList list;
        list.SetSliceArray(*cl, *m_pCase);
        return list.GetSize() > 0 ? driver.KeisanKhReverse(list) : kNewmarkBlank;
    }
    // The residual yield is that of the mass with the residual strengths,
    // as the calculation takes it once the mass has slid.
    arn::CNewmarkMove move;
    arn::CNewmarkMove::Options o;
    o.residual = true;
    o.resStrength = m_pNewmark->m_resStrength;
    CString why;
    return move.Prepare(*cl, *m_pCase, o, why) ? move.GetResidualKy() : kNewmarkBlank;
}

// The first section laid opens with the case-name line, later ones with a new page. Sections can
// be switched off, so a flag, not the section's position, tells which one comes first.
void CPrnNewmark::OpenSection()
{
    if (m_bFirstSection)
        PrintCaseName(false, 0);
    else
        NewPage(false, 0);
    m_bFirstSection = false;
}

void CPrnNewmark::Print()
{
    if (!m_pNewmark || !m_pCase || !m_pDoc || !Layout())
        return;
    // The slots are emptied so that text from an earlier report cannot show up in a block whose
    // slot is not filled this time.
    CStringArray& values = m_pDoc->GetPrnValues();
    values.SetSize(kNewmarkSlots);
    for (int i = 0; i < kNewmarkSlots; ++i)
        values.SetAt(i, CString());
    const bool repeat = IsRepeat();
    NewmarkCaseRestore restore(m_pCase);
    const arn::DatNewmark* final = m_pNewmark->GetFinalResult();
    arn::CSpSlideFace face;
    // The selected circle becomes the case's slide face for the length of the report, so that
    // sections working on the case find that circle. The guard is told to remove it at the end.
    if (repeat) {
        int index = -1;
        const arn::CNewmark* rep = Repeat();
        if (const arn::NewmarkArcPoint* p = rep ? rep->GetCurrentSelectRes(index) : nullptr) {
            face.SetOR(p->xc, p->yc, p->r);
            m_pCase->SetRepSlideFace(&face);
            restore.m_removeFace = true;
        }
        m_Stable.m_nCalcMethod = RepeatMethod();
    } else {
        m_Stable.m_nCalcMethod = m_pCase->m_nCalcType;
    }
    SetPrintCaseName(m_PrintSet.m_item[10]);
    m_bFirstSection = true;

    if (m_PrintSet.m_item[0]) {
        OpenSection();
        if (repeat) {
            PlaceBlock(NewmarkText(u"NewmarkSetumei.gfm"), NewmarkText(u"0"));
            PlaceBlock(NewmarkText(u"NewmarkSetumei.gfm"), NewmarkText(u"1"));
        } else {
            // Blocks 0 and 1 share the page opened above; blocks 2 to 6 each start a new one.
            for (int b = 0; b <= 6; ++b) {
                if (b >= 2)
                    NewPage(false, 0);
                PlaceBlock(NewmarkText(u"NewmarkSetumeiRa.gfm"), arn::GetIntStr(b));
            }
        }
    }
    if (m_PrintSet.m_item[1]) {
        OpenSection();
        PrintResult1();
    }
    if (m_PrintSet.m_item[2]) {
        OpenSection();
        if (repeat)
            PrintTiso();
        else
            PrintTisoRa();
    }
    if (m_PrintSet.m_item[3] && repeat) {
        OpenSection();
        PrintArcList();
    }
    const arn::DatNewmarkArray* history = m_pNewmark->GetCurrentResult();
    if (m_PrintSet.m_item[4] && history && history->GetSize() > 0) {
        OpenSection();
        PrintResult2();
    }

    bool input = true, slices = true;
    // With item 11 at 1 the input sections are dropped, and the slice sections stay only if the
    // slices were re-cut and a final result exists.
    if (m_PrintSet.m_item[11] == 1) {
        input = false;
        if (!m_pNewmark->m_bReCut)
            slices = false;
        if (!final)
            slices = false;
    }
    // Pore pressure is switched on only if the key asks for it and the case has an active shape of
    // kind 2. This has to happen before the m_Stable sections below; the guard restores the old
    // setting.
    if (repeat) {
        const arn::CConditionList* cl = GetConditionList();
        m_pCase->SetEnableU(RepeatPore() && cl && m_pCase->GetActiveShape(2, *cl));
    }
    if (m_PrintSet.m_item[5] && input) {
        OpenSection();
        m_Stable.PrintInputInfo();
    }
    if (m_PrintSet.m_item[6] && input) {
        OpenSection();
        m_Stable.PrintInputLoad();
    }
    CInsAll3* layout = Layout();
    if (m_PrintSet.m_item[7] && slices) {
        layout->SetSpace(600, 0);
        // The slice table goes on wide pages, hence the true passed here in place of a call to
        // OpenSection, which passes false.
        if (m_bFirstSection)
            PrintCaseName(true, 0);
        else
            NewPage(true, 0);
        m_bFirstSection = false;
        const int quake = m_pCase->GetQuake();
        const int stableQuake = m_Stable.m_bQuake;
        // The slice table is printed with the earthquake off. The case and m_Stable each hold that
        // state, so both are zeroed and both put back before the detail sections.
        m_pCase->SetQuake(0);
        m_Stable.m_bQuake = 0;
        m_nWidePage1First = layout->m_nPage;
        // The slices of the mass as the motion left it.
        m_Stable.m_pNewmark = m_pNewmark;
        m_Stable.PrintNewmarkSliceInfo();
        m_nWidePage1Last = layout->m_nPage;
        m_pCase->SetQuake(quake);
        m_Stable.m_bQuake = stableQuake;
    }
    // Runs whether or not the wide section was laid, so the sections after it get the same spacing
    // either way.
    layout->SetSpace(1200, 0);
    if (m_PrintSet.m_item[8] && slices) {
        OpenSection();
        m_Stable.PrintSliceDetail();
    }
    if (m_PrintSet.m_item[9] && slices) {
        OpenSection();
        m_Stable.PrintSliceZahyo();
    }
}

void CPrnNewmark::PrintResult1()
{
    const bool repeat = IsRepeat();
    SetSiteValues();
    PlaceBlock(NewmarkText(kNewmarkResult1), NewmarkText(u"0"));

    const arn::DatNewmark* final = m_pNewmark->GetFinalResult();
    const arn::CNewmark* rep = repeat ? Repeat() : nullptr;
    int index = -1;
    const arn::NewmarkArcPoint* p = rep ? rep->GetCurrentSelectRes(index) : nullptr;
    const double r0 = rep ? rep->GetCurrentCont().GetRadius() : 1.0;
    const bool residual = m_pNewmark->m_bResidual != 0;

    SetValue(1, NewmarkText(residual ? u"(ピーク/残留)" : u"(ピーク)"));
    SetValue(2, GetCalcName());
    SetValue(3, m_pNewmark->GetCurrentDataName());
    double delta = kNewmarkBlank;
    SetValue(4, CString());
    SetValue(5, CString());
    if (final) {
        delta = final->GetDisplacement(r0);
        SetRB(4, delta, 12, 33);
        SetRB(5, final->GetRot(), 15, 46);
    }
    SetValue(6, CString());
    SetValue(12, CString());
    // The repeated arc keeps its yield value with the selected circle, while the R/a form has to
    // compute it here.
    if (repeat)
        SetRB(6, p ? p->KhRev : kNewmarkBlank, 12, 43);
    else
        SetRB(6, ComputeKy(0), 12, 43);
    if (residual) {
        double ky2 = kNewmarkBlank;
        if (m_PrintSet.m_item[11] == 1 && final)
            ky2 = final->GetNowKy();
        else if (repeat)
            ky2 = p ? p->KhRevRes : kNewmarkBlank;
        else
            ky2 = ComputeKy(1);
        // Exactly 100 or -100 prints as a dash. The leading slash sets this value off from the
        // peak value in slot 6.
        if (std::abs(ky2) == 100.0) {
            SetValue(12, NewmarkText(u"/    -"));
        } else {
            CString text;
            FormatRoundValueBlank(ky2, 12, 43, kNewmarkBlank, text, true);
            SetValue(12, NewmarkText(u"/ ") + arn::TrimString(text));
        }
    }
    if (repeat && p)
        SetRB(7, p->r, 14, 33);
    // A gal is 1 cm/s², so dividing by 100 gives m/s²: 980 becomes 9.8.
    SetRB(8, arn::CCase::GetGalUnit() / 100.0, 14, 45);
    if (const arn::DatNewmarkArray* history = m_pNewmark->GetCurrentResult()) {
        // Item 11 at 1 shows the values of the last step, otherwise those of the first. A null
        // step leaves slots 9 to 11 alone.
        const arn::DatNewmark* step
            = m_PrintSet.m_item[11] == 1 ? history->GetResult(history->GetSize() - 1) : history->GetFirst();
        if (step) {
            SetRB(9, step->GetNowJ(false), 14, 38);
            SetRB(10, step->GetNowMdk(), 14, 38);
            SetRB(11, step->GetNowMrk(), 14, 38);
        }
    }
    if (!repeat)
        PrintRigidBlocks(delta, final != nullptr);
    SetValue(13, CString());
    CString block = NewmarkText(u"1");
    if (m_pNewmark->m_bReCut) {
        SetValue(13, NewmarkText(m_pNewmark->m_bRemoveUplift ? u"浮き上がったスライスを除去" : u"スライス切り直し"));
        block = NewmarkText(u"2");
    }
    PlaceBlock(NewmarkText(repeat ? kNewmarkResult1 : u"NewmarkResult1Ra.gfm"), block);
}

// Three rigid forms take five slots each, 15 to 19, 20 to 24 and 25 to 29, in the order radius,
// moment, Mdk, Mrk, arm; slots 30 to 32 take their displacements. The slots of a missing form keep
// the 0.000 written first, apart from the two dashes of form 2.
void CPrnNewmark::PrintRigidBlocks(double delta, bool haveDelta)
{
    const CString prefilled = NewmarkText(u"         0.000");
    for (int slot = 15; slot <= 32; ++slot)
        SetValue(slot, prefilled);
    // A rigid form whose arm is 0 (or blank) has no displacement: the slot
    // stays empty rather than dividing by it.
    auto scaled = [&](int slot, const arn::CNewmarkRA_CalcBase& b) {
        if (!haveDelta)
            return;
        if (!arn::isvalids(b.GetArm()) || b.GetArm() == 0 || !arn::isvalids(b.GetRadius())) {
            SetValue(slot, CString());
            return;
        }
        // The displacement is scaled by radius over arm: delta 0.5 with radius 20 and arm 10 gives
        // 1.0.
        SetRB(slot, delta * b.GetRadius() / b.GetArm(), 14, 38);
    };
    const arn::CNewmarkRA_CalcBase* m1 = m_pNewmark->GetRABase(1);
    const arn::CNewmarkRA_CalcBase* m2 = m_pNewmark->GetRABase(2);
    const arn::CNewmarkRA_CalcBase* m3 = m_pNewmark->GetRABase(3);
    if (m1 && m1->IsCalcParamData()) {
        SetRB(15, m1->GetRadius(), 14, 38);
        SetRB(16, m1->GetMoment(false), 14, 38);
        SetRB(17, m1->GetMdk(), 14, 38);
        SetRB(18, m1->GetMrk(), 14, 38);
        SetRB(19, m1->GetArm(), 14, 38);
        scaled(30, *m1);
    }
    // Form 2 prints no radius and no arm. Its displacement in slot 31 is delta unscaled, and is
    // written even when m2 is null.
    const CString dash = NewmarkText(u"          -");
    SetValue(20, dash);
    SetValue(24, dash);
    if (m2) {
        SetRB(21, m2->GetMoment(false), 14, 38);
        SetRB(22, m2->GetMdk(), 14, 38);
        SetRB(23, m2->GetMrk(), 14, 38);
    }
    if (haveDelta)
        SetRB(31, delta, 14, 38);
    if (m3 && m3->IsCalcParamData()) {
        SetRB(25, m3->GetRadius(), 14, 38);
        SetRB(26, m3->GetMoment(false), 14, 38);
        SetRB(27, m3->GetMdk(), 14, 38);
        SetRB(28, m3->GetMrk(), 14, 38);
        SetRB(29, m3->GetArm(), 14, 38);
        scaled(32, *m3);
    }
}

// Lays the ground constants that open both PrintTiso and PrintTisoRa. It returns false before
// placing anything if there are no strata, and both callers then stop. True also means that a
// condition list exists, which is why PrintTisoRa uses cl without testing it.
bool CPrnNewmark::PrintTisoHead()
{
    const arn::CConditionList* cl = GetConditionList();
    const COwnArray<arn::CSpStratum>* strata = NewmarkStrata(m_pCase, cl);
    if (!strata || strata->GetSize() == 0)
        return false;
    const CString form = NewmarkText(kNewmarkResult3);
    const CString tisou = NewmarkText(kNewmarkTisou);
    PlaceBlock(form, NewmarkText(u"0"));
    SetValue(2, m_strUnit);
    SetValue(20, m_strUnit);
    SetValue(7, GetCalcName() + NewmarkText(u"を用いる。"));
    const double reference = m_bSIUnit ? 18.0 : 1.80;
    CString text;
    if (strata->GetSize() == 1) {
        const arn::CSpStratum* s = strata->GetAt(0);
        const double gt = s ? s->GetPropValue(3, *cl) : kNewmarkBlank;
        SetValue(1, s ? s->GetPropString(0, *cl) : CString());
        SetValue(11, s ? s->GetPropString(1, *cl) : CString());
        FormatValueBlank(gt, 7, 16, kNewmarkBlank, text, true);
        SetValue(0, text);
        SetValue(3, NewmarkText(m_bSIUnit ? u"18.0" : u"1.80"));
        // The comparison is exact. In SI units 18.0 takes block 1, 19.0 block 2 and 17.0 block 3;
        // a null stratum carries the blank marker, which is far below the reference and so also
        // takes block 3.
        PlaceBlock(form, NewmarkText(gt == reference ? u"1" : gt > reference ? u"2" : u"3"));
        // The height of the block just placed is added by hand, and the page breaks further down
        // depend on the sum, so a form block that changes height needs its number changed here
        // too.
        m_dLineCount += 4;
        FormatValueBlank(arn::CCase::GetGanmaW(), 9, arn::CUnitFilter::GetGammaWdigitType(), kNewmarkBlank, text, true);
        SetValue(4, text);
        PlaceBlock(tisou, NewmarkText(u"8"));
        m_dLineCount += 1;
        PrintGyokan(1);
    } else {
        PlaceBlock(form, NewmarkText(u"4"));
        m_dLineCount += 3;
        // The two-line table head has to fit within 34 lines: a count of 32 still fits, 33 starts
        // a page.
        if (m_dLineCount > 0 && m_dLineCount + 2 > 34)
            NewPage(false, 0);
        PlaceBlock(tisou, NewmarkText(u"3"));
        m_dLineCount += 2;
        for (int i = 0; i < strata->GetSize(); ++i) {
            const arn::CSpStratum* s = strata->GetAt(i);
            if (!s)
                continue;
            SetValue(1, s->GetPropString(0, *cl));
            SetValue(11, s->GetPropString(1, *cl));
            FormatValueBlank(s->GetPropValue(3, *cl), 7, 16, kNewmarkBlank, text, true);
            SetValue(0, text);
            PlaceCountedRow(tisou, u"5", u"3", u"4");
        }
        PlaceBlock(tisou, NewmarkText(u"5"));
        FormatValueBlank(arn::CCase::GetGanmaW(), 9, arn::CUnitFilter::GetGammaWdigitType(), kNewmarkBlank, text, true);
        SetValue(3, text);
        PlaceBlock(tisou, NewmarkText(u"6"));
        m_dLineCount += 1;
        PrintGyokan(1);
    }
    if (m_dLineCount > 29)
        NewPage(false, 0);
    PlaceBlock(form, NewmarkText(u"5"));
    return true;
}

void CPrnNewmark::PlaceCountedRow(const CString& form, const char16_t* foot, const char16_t* head, const char16_t* row)
{
    // The tables of the ground constants count lines: past 34 the table
    // closes, a page starts and the head is repeated.
    if (m_dLineCount > 34) {
        PlaceBlock(form, NewmarkText(foot));
        NewPage(false, 0);
        PlaceBlock(form, NewmarkText(head));
        m_dLineCount += 2;
    }
    PlaceBlock(form, NewmarkText(row));
    m_dLineCount += 1;
}

void CPrnNewmark::PrintStrengthRows()
{
    const arn::CConditionList* cl = GetConditionList();
    const COwnArray<arn::CSpStratum>* strata = NewmarkStrata(m_pCase, cl);
    if (!strata)
        return;
    const CString form = NewmarkText(kNewmarkResult3);
    PlaceBlock(form, NewmarkText(u"6"));
    CString text;
    for (int i = 0; i < strata->GetSize(); ++i) {
        const arn::CSpStratum* s = strata->GetAt(i);
        if (!s)
            continue;
        SetValue(21, s->GetPropString(0, *cl));
        SetValue(22, s->GetPropString(1, *cl));
        FormatValueBlank(s->GetPropValue(5, *cl), 7, 3, kNewmarkBlank, text, true);
        SetValue(23, text);
        FormatValueBlank(s->GetPropValue(4, *cl), 8, 10, kNewmarkBlank, text, true);
        SetValue(24, text);
        // The residual strengths are kept by the stratum's property.
        const int prop = s->GetPropIndex();
        // A property index outside the array prints blanks instead of reading past its end; with
        // three entries, index 3 is already outside.
        const bool res = prop >= 0 && prop < int(m_pNewmark->m_resStrength.size());
        FormatValueBlank(
            res ? m_pNewmark->m_resStrength[size_t(prop)][0] : kNewmarkBlank, 7, 3, kNewmarkBlank, text, true);
        SetValue(25, text);
        FormatValueBlank(
            res ? m_pNewmark->m_resStrength[size_t(prop)][1] : kNewmarkBlank, 8, 10, kNewmarkBlank, text, true);
        SetValue(26, text);
        PlaceCountedRow(form, u"8", u"6", u"7");
    }
    PlaceBlock(form, NewmarkText(u"8"));
}

void CPrnNewmark::PrintTiso()
{
    if (!PrintTisoHead())
        return;
    PrintStrengthRows();
    NewPage(false, 0);
    // The formula is printed as for an earthquake and with the pore setting of the arcs. Both
    // flags are saved first and put back right after PrintFsSiki, because later sections use the
    // same objects.
    const int quake = m_Stable.m_bQuake;
    const bool enableU = m_pCase->IsEnableU();
    m_Stable.m_bQuake = 1;
    const arn::CConditionList* cl = GetConditionList();
    const bool u = RepeatPore() && cl && m_pCase->GetActiveShape(2, *cl);
    m_pCase->SetEnableU(u);
    m_Stable.PrintFsSiki();
    m_Stable.m_bQuake = quake;
    m_pCase->SetEnableU(enableU);

    int index = -1;
    const arn::CNewmark* rep = Repeat();
    const arn::NewmarkArcPoint* p = rep ? rep->GetCurrentSelectRes(index) : nullptr;
    // The index counts from 0, so index 4 prints as 5. Without a repeated-arc result it stays at
    // -1 and the number printed is 0.
    SetValue(31, arn::GetIntStr(index + 1));
    SetRB(32, p ? p->xc : kNewmarkBlank, 8, 33);
    SetRB(33, p ? p->yc : kNewmarkBlank, 8, 33);
    SetRB(34, p ? p->r : kNewmarkBlank, 7, 33);
    SetRB(35, p ? p->KhRev : kNewmarkBlank, 8, 43);
    if (m_pNewmark->m_bResidual)
        SetRB(38, p ? p->KhRevRes : kNewmarkBlank, 8, 43);
    else
        SetValue(38, NewmarkText(u"     -"));
    SetValue(36, GetCalcName());
    SetValue(37, GetPoreText());
    const CString form = NewmarkText(kNewmarkResult1);
    // Block 3 goes with pore pressure off; with it on, the road variant of the method takes block
    // 4 and the other methods block 5. u is also false when the case has no active shape of kind
    // 2.
    PlaceBlock(form, NewmarkText(!u ? u"3" : RepeatMethod() == arn::CCase::kModifiedFelleniusRoad ? u"4" : u"5"));
    PlaceBlock(form, NewmarkText(u"6"));
}

void CPrnNewmark::PrintTisoRa()
{
    if (!PrintTisoHead())
        return;
    const arn::CConditionList* cl = GetConditionList();
    arn::CCalcDriver driver;
    driver.SetDataPtr(m_pCase, cl);
    driver.CreateCalc(*m_pCase);
    arn::CSliceList list;
    list.SetSliceArray(*cl, *m_pCase);
    arn::SCF shared;
    int kind = -1;
    // If the slices share one strength, a single line replaces the table of strata; kind 4 or 5
    // then closes with block 12, other kinds with block 11.
    if (list.GetInfoSameSlideStrength(shared, kind)) {
        const CString form = NewmarkText(kNewmarkResult3);
        PlaceBlock(form, NewmarkText(u"10"));
        CString text;
        FormatValueBlank(shared.m_c, 7, 3, kNewmarkBlank, text, true);
        SetValue(23, text);
        FormatValueBlank(shared.m_phi, 8, 10, kNewmarkBlank, text, true);
        SetValue(24, text);
        // The slices carry no residual strength of their own.
        SetValue(25, CString());
        SetValue(26, CString());
        PlaceBlock(form, NewmarkText(kind == 4 || kind == 5 ? u"12" : u"11"));
    } else {
        PrintStrengthRows();
    }
    NewPage(false, 0);
    m_Stable.PrintFsSiki();
}

void CPrnNewmark::PrintArcList()
{
    const arn::CNewmark* rep = Repeat();
    if (!rep)
        return;
    const CString form = NewmarkText(kNewmarkResult1);
    // The repeated-arc conditions of the active arc set come first; the
    // lines they take decide how many circles the first page holds.
    int used = 0;
    {
        CPrnRepeatArc arcs;
        arcs.SetView(m_pView);
        arcs.m_pCase = m_pCase;
        arn::CArcCase* arcCase = m_pDoc ? m_pDoc->GetArcCase() : nullptr;
        arn::CRepeatList* list = GetRepeatList();
        // A null arc set is passed on when either the list or the arc case is lacking.
        used = arcs.PrintForNewmark(list && arcCase ? list->GetActiveArcset(arcCase) : nullptr, arcCase);
    }
    int capacity = 0;
    // capacity is the index of the first circle that no longer fits. With 20 lines used it is 43 -
    // 20 - 4 = 19, so the first page holds circles 1 to 19; with more than 33 used the table
    // starts on a new page and holds 39.
    if (used > 33) {
        NewPage(false, 0);
        capacity = 39;
    } else {
        PrintGyokan(1);
        capacity = 43 - used - 4;
    }
    const arn::CRepeateKey* key = RepeatKey();
    const arn::CRepeateKey fallback;
    const arn::CRepeateKey& k = key ? *key : fallback;
    // Slots 41 to 43 carry the key's texts for block 8 here and are refilled for each circle
    // below, so block 8 has to be placed before the loop.
    SetValue(41, k.GetPrintMoji_Ky());
    SetValue(42, k.GetPrintMoji_Fs());
    SetValue(43, k.GetPrintMoji_Depth());
    PlaceBlock(form, NewmarkText(u"8"));
    PlaceBlock(form, NewmarkText(u"9"));
    const std::vector<arn::NewmarkArcPoint>& points = rep->GetPoints();
    for (int i = 0; i < int(points.size()); ++i) {
        const arn::NewmarkArcPoint& p = points[size_t(i)];
        SetValue(41, arn::GetIntStr(i + 1));
        SetRB(42, p.xc, 8, 33);
        SetRB(43, p.yc, 8, 33);
        SetRB(44, p.r, 8, 33);
        // The column is nine characters wide and 99999.999 fills it, so a larger factor is shown
        // as hashes, as is a valid one that is not above zero. An invalid factor goes to SetRB
        // instead.
        if (arn::isvalids(p.fs) && (p.fs > 99999.999 || !(p.fs > 0)))
            SetValue(48, NewmarkText(u"#########"));
        else
            SetRB(48, p.fs, 9, 13);
        SetRB(45, p.KhRev, 8, 43);
        if (m_pNewmark->m_bResidual)
            SetRB(46, p.KhRevRes, 8, 43);
        else
            SetValue(46, CString());
        SetRB(47, p.depth, 8, 33);
        // Later pages hold 43 circles: with capacity 19 the breaks fall before indexes 19, 62 and
        // 105. The test sits ahead of the row, so a page is opened only when a circle remains for
        // it.
        if (i % 43 == capacity) {
            PlaceBlock(form, NewmarkText(u"11"));
            NewPage(false, 0);
            PlaceBlock(form, NewmarkText(u"9"));
        }
        PlaceBlock(form, NewmarkText(u"10"));
    }
    PlaceBlock(form, NewmarkText(u"11"));
}

void CPrnNewmark::PrintResult2()
{
    const bool t = m_pNewmark->WhatNM() == 15;
    const arn::DatNewmarkArray* history = m_pNewmark->GetCurrentResult();
    if (!history || history->GetSize() == 0)
        return;
    const arn::CNewmark* rep = t ? Repeat() : nullptr;
    int index = -1;
    const arn::NewmarkArcPoint* p = rep ? rep->GetCurrentSelectRes(index) : nullptr;
    const double r0 = rep ? rep->GetCurrentCont().GetRadius() : 1.0;
    const CString form = NewmarkText(t ? u"NewmarkResult2.gfm" : u"NewmarkResult2Ra.gfm");
    const bool reCut = m_pNewmark->m_bReCut != 0;
    const CString summary = NewmarkText(reCut ? u"12" : u"7");
    const CString head = NewmarkText(reCut ? u"13" : u"8");
    const CString row = NewmarkText(reCut ? u"14" : u"9");
    const CString closing = NewmarkText(u"10");
    const CString end = NewmarkText(reCut ? u"15" : u"11");
    SetValue(70, m_pNewmark->GetCurrentDataName());
    const arn::DatNewmark* first = history->GetFirst();
    const arn::CNewmarkRA_CalcBase* m1 = m_pNewmark->GetRABase(1);
    const arn::CNewmarkRA_CalcBase* m2 = m_pNewmark->GetRABase(2);
    const arn::CNewmarkRA_CalcBase* m3 = m_pNewmark->GetRABase(3);
    // Without a re-cut the yield value and the moments are laid once, in the summary. With one
    // they are given for each step, in slots 87 to 90.
    if (!reCut) {
        if (m_pNewmark->m_bResidual)
            SetRB(71, first->GetNowKy(), 8, 43);
        else if (t)
            SetRB(71, p ? p->KhRev : kNewmarkBlank, 8, 43);
        else
            SetRB(71, ComputeKy(0), 8, 43);
        if (t) {
            SetRB(72, first->GetNowJ(false), 13, 38);
            SetRB(73, first->GetNowMdk(), 13, 38);
            SetRB(74, first->GetNowMrk(), 13, 38);
        } else {
            for (int slot = 75; slot <= 89; ++slot)
                SetValue(slot, NewmarkText(u"        0.000"));
            if (m1 && m1->IsCalcParamData()) {
                SetRB(75, m1->GetRadius(), 13, 38);
                SetRB(76, m1->GetMoment(false), 13, 38);
                SetRB(77, m1->GetMdk(), 13, 38);
                SetRB(78, m1->GetMrk(), 13, 38);
                SetRB(79, m1->GetArm(), 13, 38);
            }
            if (m2) {
                SetRB(81, m2->GetMoment(false), 13, 38);
                SetRB(82, m2->GetMdk(), 13, 38);
                SetRB(83, m2->GetMrk(), 13, 38);
            }
            if (m3 && m3->IsCalcParamData()) {
                SetRB(85, m3->GetRadius(), 13, 38);
                SetRB(86, m3->GetMoment(false), 13, 38);
                SetRB(87, m3->GetMdk(), 13, 38);
                SetRB(88, m3->GetMrk(), 13, 38);
                SetRB(89, m3->GetArm(), 13, 38);
            }
        }
    }
    // The summary must be placed now, because the step rows below reuse slots 81 to 89 for other
    // values.
    PlaceBlock(form, summary);
    PrintGyokan(1);
    PlaceBlock(form, head);
    // The first page holds 35 or 30 steps below the summary, each later one 40: with 35 the breaks
    // fall before indexes 35, 75 and 115.
    const int capacity = t ? 35 : 30;
    auto scaledOf = [&](int slot, const arn::CNewmarkRA_CalcBase* b, double delta) {
        // Returning without a write leaves the slot empty, since the loop clears slots 92 and 93
        // before each step.
        if (!b || !b->IsCalcParamData() || !arn::isvalids(b->GetArm()) || b->GetArm() == 0)
            return;
        SetRB(slot, delta * b->GetRadius() / b->GetArm(), 7, 38);
    };
    for (int i = 0; i < history->GetSize(); ++i) {
        const arn::DatNewmark* step = history->GetResult(i);
        SetValue(91, CString());
        SetValue(92, CString());
        SetValue(93, CString());
        const double delta = step->GetDisplacement(r0);
        SetRB(81, step->GetTime(), 8, 38);
        SetRB(82, step->GetHorizontal(), 8, 43);
        SetRB(83, step->GetAcc(), 9, 46);
        SetRB(84, step->GetVel(), 9, 46);
        SetRB(85, step->GetRot(), 9, 46);
        SetRB(86, delta, 7, 38);
        if (reCut) {
            if (step->GetNowKy() == 100.0)
                SetValue(87, NewmarkText(u"     - "));
            else
                SetRB(87, step->GetNowKy(), 8, 43);
            SetRB(88, step->GetNowMdk(), 13, 38);
            SetRB(89, step->GetNowMrk(), 13, 38);
            SetRB(90, step->GetNowJ(false), 11, 38);
        }
        if (!t) {
            scaledOf(92, m1, delta);
            scaledOf(93, m3, delta);
        }
        // The full page gets its closing and end blocks before the head is repeated on the next
        // one. As the test precedes the row, a repeated-arc history of exactly 35 steps adds no
        // page.
        if (i % 40 == capacity) {
            PlaceBlock(form, closing);
            PrintGyokan(1);
            PlaceBlock(form, end);
            NewPage(false, 0);
            PlaceBlock(form, head);
        }
        PlaceBlock(form, row);
    }
    PlaceBlock(form, closing);
    PrintGyokan(1);
    PlaceBlock(form, end);
}
