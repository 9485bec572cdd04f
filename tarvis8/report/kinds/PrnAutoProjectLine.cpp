/*
 * Prints the stage-by-stage stability check of an earthwork, with one flow for both cut and fill.
 * The flag m_bFill selects the plan, a table of texts and block names, and the few places where
 * the two differ. Print checks that there is a plan, then lays the conditions and after them the
 * step table. The conditions leave a row count in m_nCarriedRows, from which the table decides
 * whether it can continue on the current page.
 */
#include "report/kinds/PrnAutoProjectLine.h"

#include "app/ARNwinApp.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/Shape.h"
#include "outside/arnplan/Taisakukou.h"
#include "report/kinds/PrnPlanCase.h"
#include "report/kinds/PrnRowPager.h"

#include <cmath>

namespace {

const char16_t* const kProjectJoukenForm = u"KeikakuKiridoJouken.gfm";
const char16_t* const kProjectKekkaForm = u"KeikakuKiridoKekka.gfm";

// The texts that tell the cut from the fill.
struct ProjectTexts
{
    const char16_t* title;
    const char16_t* firstBlock;
    const char16_t* figureTitle;
    // Last slot preset to a dash, counted from 90: a cut presets up to 97, a fill up to 96.
    int lastPreset;
    const char16_t* lastBlock;
    const char16_t* labels[3];
    // Remark for the step at m_y1; the next one is for m_y2. The fill names them the other way
    // round from the cut: its m_y1 is where filling ends.
    const char16_t* firstRemark;
    const char16_t* secondRemark;
    const char16_t* closingBlock;
};

const ProjectTexts kProjectCut {u"切土施工時の安定度照査", u"9", u"切土断面図", 97, u"12",
    {u"切土量", u"切土照査標高", u"切土"}, u"切土開始位置", u"切土終了位置", u"8"};
const ProjectTexts kProjectFill {u"盛土施工時の安定度照査", u"10", u"盛土断面図", 96, u"13",
    {u"盛土量", u"盛土照査標高", u"盛土"}, u"盛土終了位置", u"盛土開始位置", u"9"};

// The name of the case's active shape of that kind; empty when it has none.
CString ProjectShapeName(const arn::CCase& c, int kind)
{
    const arn::CConditionList* cl = GetConditionList();
    const arn::CShape* shape = cl ? c.GetActiveShape(kind, *cl) : nullptr;
    return shape ? shape->GetName() : CString();
}

// A shape's name into the slot, the slot left as it stands without one.
void ProjectShapeSlot(CPrnARN& r, int slot, const arn::CCase& c, int kind)
{
    const CString name = ProjectShapeName(c, kind);
    if (!name.IsEmpty())
        r.SetValue(slot, name);
}

// Unlike ProjectShapeSlot this yields a text even without a shape, so slot 94 is overwritten
// whenever it is used.
CString ProjectWaterName(const arn::CCase& c)
{
    const CString name = ProjectShapeName(c, arn::kWaterLevel);
    return name.IsEmpty() ? CString(u"(水位なし)") : name;
}

} // namespace

CPrnAutoProjectLine::CPrnAutoProjectLine(bool fill)
    : m_bFill(fill)
{
    SetUnit();
}

CPrnAutoProjectLine::~CPrnAutoProjectLine() = default;

arn::CProjectLineData* CPrnAutoProjectLine::Plan() const
{
    // Null only without m_pTaisakukou. PrintJouken and PrintKekka dereference the result directly
    // and so depend on the check in Print.
    return m_pTaisakukou ? &m_pTaisakukou->GetProject(m_bFill ? 1 : 0) : nullptr;
}

void CPrnAutoProjectLine::Print()
{
    arn::CProjectLineData* plan = Plan();
    if (!plan || !prnkinds::HasPlanCase(plan->GetCase(), plan->GetBase().GetSize() > 0))
        return;
    const ProjectTexts& t = m_bFill ? kProjectFill : kProjectCut;
    // Points into the plan itself, so the case lives only as long as the plan does.
    m_pCase = &plan->GetBase().m_work;
    // The stages are checked in the normal state only.
    m_bQuake = 0;
    PrintCaseName(false, 0);
    m_strTitle = CString(t.title);
    PrintCaseMemo(false);
    PrintJouken();
    PrintGyokan(2);
    PrintKekka();
}

void CPrnAutoProjectLine::PrintJouken()
{
    const ProjectTexts& t = m_bFill ? kProjectFill : kProjectCut;
    const arn::CProjectLineData& plan = *Plan();
    const arn::CProjectLineBase& base = plan.GetBase();
    const arn::CCase& work = base.m_work;
    const CString form(kProjectJoukenForm);
    PrintHenka();
    PlaceBlock(form, CString(t.firstBlock));
    SetValue(21, CString(t.figureTitle));
    PlaceBlock(form, CString(u"11"));
    // The dashes stand for shapes that are not found, because ProjectShapeSlot writes nothing in
    // that case.
    for (int slot = 90; slot <= t.lastPreset; ++slot)
        SetValue(slot, CString(u"-"));
    SetValue(90, arn::CCalcDriver::CalcNameFromCase(work));
    SetValue(91, prnkinds::RoundBlank(plan.m_pFs, 10, 13));
    ProjectShapeSlot(*this, 93, work, arn::kTerrain);
    SetValue(95, prnkinds::RoundBlank(plan.m_y1, 10, 34));
    SetValue(96, prnkinds::RoundBlank(plan.m_y2, 10, 34));
    // A fill first takes slide face and water level from its working case, which stand if there is
    // no case before the work. A cut in that situation keeps the dashes in 92, 94 and 97.
    if (m_bFill) {
        ProjectShapeSlot(*this, 97, work, arn::kSlideFace);
        SetValue(94, ProjectWaterName(work));
    }
    if (const arn::CCase* before = base.GetBeforeCase()) {
        ProjectShapeSlot(*this, 92, *before, arn::kTerrain);
        // Source 0 means the case before the work, any other value the working case. If the chosen
        // case has no slide face, a fill keeps the name written above.
        ProjectShapeSlot(*this, 97, plan.m_nSlipFrom == 0 ? *before : work, arn::kSlideFace);
        SetValue(94, ProjectWaterName(plan.m_nWaterFrom == 0 ? *before : work));
    }
    PlaceBlock(form, CString(t.lastBlock));
    // Above the limit of 29 in PrintKekka, so with this count the step table starts on a new page.
    m_nCarriedRows = 36;
}

void CPrnAutoProjectLine::PrintKekka()
{
    const ProjectTexts& t = m_bFill ? kProjectFill : kProjectCut;
    arn::CProjectLineData& plan = *Plan();
    arn::CProjectLineBase& base = plan.GetBase();
    const CString form(kProjectKekkaForm);
    int rows = m_nCarriedRows;
    // With up to 29 rows used, the table continues on the same page; otherwise it starts a fresh
    // one and counts from 0.
    if (rows > 29) {
        NewPage(false, 0);
        rows = 0;
    }
    SetValue(2, m_strUnit);
    for (int i = 0; i < 3; ++i)
        SetValue(3 + i, CString(t.labels[i]));
    PlaceBlock(form, CString(u"7"));
    // The title block counts as five rows. On a fresh page the first break therefore comes after
    // 30 steps, later ones after 35: 70 steps give pages of 30, 35 and 5.
    rows += 5;
    static const char16_t* const judgements[] = {u"OUT", u"OK", u"-"};
    const int count = base.GetSize();
    for (int k = 0; k < count; ++k) {
        // The foot has to be laid before the page changes and the head after it, so that every
        // page carries a closed table.
        if (k == 0 || rows % 35 == 0) {
            if (k > 0) {
                PlaceBlock(form, CString(u"5"));
                NewPage(false, 0);
                rows = 0;
            }
            PlaceBlock(form, CString(u"3"));
        }
        // Dashes replace what the previous step left in the slots; below, only valid values
        // overwrite them.
        SetValue(12, CString(u"    -"));
        SetValue(13, CString(u"    -"));
        SetValue(14, CString(u"      -"));
        SetValue(15, CString(u"      -"));
        const arn::CProjectStep& step = *base.GetAt(k);
        CString number;
        number.Format(u"%4d", k + 1);
        SetValue(11, number);
        const double volume = m_bFill ? step.m_fill : step.m_cut;
        if (arn::isvalids(step.m_checkY))
            SetValue(12, prnkinds::RoundBlank(step.m_checkY, 8, 34));
        if (arn::isvalids(step.m_Fs))
            SetValue(13, prnkinds::PlainBlank(step.m_Fs, 8, 13));
        if (arn::isvalids(step.m_Pr))
            SetValue(14, prnkinds::PlainBlank(step.m_Pr, 8, 25));
        if (arn::isvalids(volume))
            SetValue(15, prnkinds::PlainBlank(volume, 10, 33));
        // A step without its elevation is at neither end of the range.
        CString remark;
        // Elevations match within 0.0005: for m_y1 = 50, a step at 50.0004 gets the remark and one
        // at 50.0006 does not. If both ends coincide, the first remark wins.
        if (arn::isvalids(step.m_checkY) && std::fabs(step.m_checkY - plan.m_y1) < 0.0005)
            remark = CString(t.firstRemark);
        else if (arn::isvalids(step.m_checkY) && std::fabs(step.m_checkY - plan.m_y2) < 0.0005)
            remark = CString(t.secondRemark);
        SetValue(17, remark);
        // Index into judgements: a step not calculated gives the dash, and a factor equal to the
        // required one passes. With 1.20 required, 1.20 is OK and 1.19 is OUT.
        const int judgement = step.m_bCalc == 0 ? 2 : (plan.m_pFs <= step.m_Fs ? 1 : 0);
        SetValue(16, CString(judgements[judgement]));
        PlaceBlock(form, CString(u"4"));
        ++rows;
    }
    if (count > 0)
        PlaceBlock(form, CString(u"5"));
    // Laid even without steps, when head and foot are left out.
    PlaceBlock(form, CString(t.closingBlock));
}
