/*
 * Prints the stability check of a slope during anchor installation, either for anchors alone or
 * for a cut with anchors. Print reads the mode, sets m_nKind, m_pAnchor and m_pCutAnc, and the
 * other methods depend on these. The full report runs from the conditions through the landscape
 * step table to an optional design sheet and section, while the short one has only the last two.
 * Landscape page ranges are taken from the layout's current page, so they must be recorded right
 * after the page is opened or before the next one is.
 */
#include "report/kinds/PrnAutoProjectAnchor.h"

#include "app/ARNwinApp.h"
#include "doc/ARNwinDoc.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/anchor/AnchorData.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/Shape.h"
#include "outside/arnplan/ProjectLineData.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/printlayout/InsAll3.h"
#include "report/kinds/PrnArcAnchor.h"
#include "report/kinds/PrnRowPager.h"

using arn::isvalids;

namespace {

const char16_t* const kAncJouken = u"KeikakuAnchorJouken.gfm";
const char16_t* const kAncJouken2 = u"KeikakuAnchorJouken2.gfm";
const char16_t* const kAncKekka = u"KeikakuAnchorKekka2.gfm";

CString AncRound(double v, int width, int code) { return prnkinds::RoundBlank(v, width, code); }

CString AncPlain(double v, int width, int code) { return prnkinds::PlainBlank(v, width, code); }

CString AncInt(int n, const char16_t* format)
{
    CString out;
    out.Format(format, n);
    return out;
}

// The name of the case's active shape of that kind, `none` without one.
CString AncShapeName(const arn::CCase* c, int kind, const CString& none)
{
    // A null case, a missing condition list and a case without an active shape all end in the
    // fallback text, so callers may pass a null case.
    const arn::CConditionList* cl = GetConditionList();
    const arn::CShape* shape = c && cl ? c->GetActiveShape(kind, *cl) : nullptr;
    return shape ? shape->GetName() : none;
}

int AncPage(const CPrnARN& report)
{
    // Gives -1 when the report has no layout.
    const CInsAll3* layout = report.Layout();
    return layout ? layout->m_nPage : -1;
}

} // namespace

CPrnAutoProjectAnchor::CPrnAutoProjectAnchor() { SetUnit(); }

CPrnAutoProjectAnchor::~CPrnAutoProjectAnchor() = default;

void CPrnAutoProjectAnchor::Print()
{
    if (!m_pTaisakukou)
        return;
    // Cleared first so that an earlier run leaves no kind or cut behind when the mode is neither
    // 12 nor 13.
    m_nKind = 0;
    m_pCutAnc = nullptr;
    switch (m_pTaisakukou->GetMode()) {
    case 12:
        m_nKind = 14;
        m_strTitle = CString(u"アンカー工施工時の安定度照査");
        m_pAnchor = &m_pTaisakukou->GetAnchor();
        break;
    case 13:
        m_nKind = 15;
        m_strTitle = CString(u"切土 + アンカー工施工時の安定度照査");
        m_pCutAnc = &m_pTaisakukou->GetProjectCutAnc();
        m_pAnchor = &m_pCutAnc->m_anchor;
        // The cut's working case; a cut not yet planned reports the case it
        // was asked for.
        if (!m_pCase || !m_pCutAnc->m_cut.GetCase().GetCaseName().IsEmpty())
            m_pCase = &m_pCutAnc->m_cut.GetBase().m_work;
        break;
    default:
        return;
    }
    m_bQuake = 0;
    // Slots keep their text between blocks, so everything from 0 to 199 is blanked before the
    // first one is laid.
    for (int slot = 0; slot < 200; ++slot)
        SetValue(slot, CString());
    // The short layout ends here and touches neither the stage table's page range nor the layout
    // spacing.
    if (m_pAnchor->m_bDesignSheet && !m_pAnchor->m_bStageTables) {
        PrintCaseName(false, 0);
        PrintAnchorDesign();
        NewPage(true, 1);
        PrintSectionFigure(0, 0);
        return;
    }
    PrintCaseName(false, 0);
    PrintCaseMemo(false);
    PrintJouken();
    PrintGyokan(2);
    // The 600 spacing is in force throughout PrintKekka, including a design sheet and section
    // printed from there; 1200 is set once it returns.
    if (CInsAll3* layout = Layout())
        layout->SetSpace(600, 0);
    PrintKekka();
    if (CInsAll3* layout = Layout())
        layout->SetSpace(1200, 0);
}

void CPrnAutoProjectAnchor::PrintSectionFigure(int variant, int orientation)
{
    SetValue(21, CString(u"断面図"));
    // The portrait figure is one block on the conditions page and must leave the landscape range
    // alone, hence the early return.
    if (orientation == 1) {
        PlaceBlock(CString(kAncJouken), CString(variant == 1 ? u"11" : u"1"));
        return;
    }
    // The range is a single page, first equal to last. The caller has to open the landscape page
    // beforehand, or the number of the preceding page would be stored.
    m_nWidePage2First = m_nWidePage2Last = AncPage(*this);
    PlaceBlock(CString(kAncJouken2), CString(variant == 1 ? u"0" : u"1"));
}

void CPrnAutoProjectAnchor::PrintJouken()
{
    const CString form(kAncJouken);
    const arn::CAnchorData& data = *m_pAnchor;
    PlaceBlock(form, CString(u"0"));
    PrintSectionFigure(1, 1);
    // Dashes go in first because several of these slots are filled only under conditions: a cut
    // without a case before it keeps them in 92 and 94 to 97.
    for (int slot = 90; slot <= 97; ++slot)
        SetValue(slot, CString(u"-"));
    const CString dash(u"-"), noWater(u"(水位なし)");
    if (m_pCase)
        SetValue(90, arn::CCalcDriver::CalcNameFromCase(*m_pCase));
    SetValue(91, AncRound(data.m_pFs[0], 10, 13));
    SetValue(93, AncShapeName(m_pCase, arn::kTerrain, dash));
    // Slot 92 changes its meaning with the kind: the slide face for anchors alone, the ground
    // before cutting for a cut, whose slide face goes to 97.
    if (m_nKind == 14) {
        SetValue(92, AncShapeName(m_pCase, arn::kSlideFace, dash));
        SetValue(94, AncShapeName(m_pCase, arn::kWaterLevel, noWater));
        PlaceBlock(form, CString(u"2"));
    } else {
        const arn::CProjectLineData& cut = m_pCutAnc->m_cut;
        if (const arn::CCase* before = cut.GetBase().GetBeforeCase()) {
            SetValue(92, AncShapeName(before, arn::kTerrain, dash));
            // A source value of 0 takes the shape from the case before the cut, any other value
            // from the working case; the water level below has its own switch.
            SetValue(97, AncShapeName(cut.m_nSlipFrom == 0 ? before : m_pCase, arn::kSlideFace, dash));
            SetValue(94, AncShapeName(cut.m_nWaterFrom == 0 ? before : m_pCase, arn::kWaterLevel, noWater));
            SetValue(95, AncRound(cut.m_y1, 10, 34));
            SetValue(96, AncRound(cut.m_y2, 10, 34));
        }
        PlaceBlock(form, CString(u"12"));
    }
    NewPage(false, 0);
    SetValue(3, CString(data.m_nForceKind == 0 ? u"設計アンカー力" : u"許容アンカー力"));
    SetValue(4, arn::isvalids(data.m_a) ? AncRound(data.m_a, 5, 39) : dash);
    SetValue(6, AncRound(data.GetAlphaAngle(), 5, 39));
    SetValue(7, AncRound(data.GetConditionLa(), 4, 40));
    SetValue(5, AncRound(data.GetConditionTd(), 8, 41));
    // Has to be laid before the loop, which reuses slots 3 to 7 for the ranges.
    PlaceBlock(form, CString(u"3"));
    int total = 0;
    for (int k = 0; k < data.GetSizeStep(); ++k) {
        // The table head comes before the test for an empty step, so it is laid even if the first
        // range is empty.
        if (k == 0)
            PlaceBlock(form, CString(u"4"));
        const arn::CAnchorStepInfo step = data.GetAtStep(k);
        if (step.IsEmpty())
            continue;
        arn::CDPoint start, end;
        double length = -9e32;
        int count = 0;
        data.GetValidAnchorRange(k, start, end, length, count);
        // Ranges keep their own number: with the second of three empty, 1 and 3 are printed. The
        // total then adds up the printed ranges only.
        SetValue(1, AncInt(k + 1, u"範囲 %2d"));
        SetValue(2, AncRound(start.x, 8, 33));
        SetValue(3, AncRound(start.y, 8, 34));
        SetValue(4, AncRound(end.x, 8, 33));
        SetValue(5, AncRound(end.y, 8, 34));
        SetValue(6, AncRound(length, 6, 39));
        SetValue(7, AncRound(step.m_tate, 6, 39));
        SetValue(8, AncInt(count, u"%3d"));
        PlaceBlock(form, CString(u"5"));
        total += count;
    }
    if (data.GetSizeStep() > 0) {
        SetValue(8, AncInt(total, u"%3d"));
        PlaceBlock(form, CString(u"6"));
    }
    // A clearance not given reads as such; the check by driving order
    // cuts no face.
    SetValue(9, arn::isvalids(data.m_distSlide) ? AncRound(data.m_distSlide, 4, 40) : dash);
    SetValue(10, AncRound(arn::CCase::GetAnchorCondition(4), 4, 40));
    SetValue(11, m_nKind == 15 && arn::isvalids(data.m_distCut) ? AncRound(data.m_distCut, 6, 38) : dash);
    PlaceBlock(form, CString(u"7"));
    PrintHenka();
}

// Empty here; being virtual and called at the end of PrintJouken, it lets a derived class add
// output after the conditions.
void CPrnAutoProjectAnchor::PrintHenka() { }

void CPrnAutoProjectAnchor::PrintKekka()
{
    const CString form(kAncKekka);
    const arn::CAnchorData& data = *m_pAnchor;
    NewPage(true, 0);
    // Read after NewPage, so that the range starts at the landscape page and not at the one before
    // it.
    m_nWidePage1First = AncPage(*this);
    const bool cut = m_nKind == 15;
    const CString head(cut ? u"13" : u"9"), row(cut ? u"14" : u"10"), foot(cut ? u"15" : u"11");
    if (!cut)
        SetValue(89, CString(data.m_nOrder == 0 ? u"上段から下段へ" : u"下段から上段へ") + CString(u"打設する。"));
    PlaceBlock(form, CString(u"8"));
    // The first page holds 18 steps below the conditions, each later one 22.
    int rows = 8;
    const std::vector<arn::CAnchorStep>& steps = data.GetSteps();
    const int n = int(steps.size());
    for (int k = 0; k < n; ++k) {
        // Counting starts at 8 on the first page and at 4 on later ones, and both are full at 26.
        // With 45 printed steps the pages hold 18, 22 and 5. The foot closes the old page before
        // the new one gets its head.
        if (k == 0 || rows % 26 == 0) {
            if (k > 0) {
                PlaceBlock(form, foot);
                NewPage(true, 0);
                rows = 4;
            }
            PlaceBlock(form, head);
        }
        const arn::CAnchorStep& s = steps[size_t(k)];
        // Excluded steps are left out and use up no row, but the first step is printed regardless,
        // and so is the last one of a cut.
        if (s.m_bExclude && k != 0 && !(cut && k == n - 1))
            continue;
        // Each row starts from dashes, since the slots still hold the previous step and the values
        // below are written only when valid.
        SetValue(22, CString(u"    -"));
        SetValue(23, CString(u"    -"));
        for (int slot : {24, 25, 26})
            SetValue(slot, CString(u"   -"));
        SetValue(27, CString(u"    -"));
        SetValue(21, AncInt(s.m_nStep, u"%d"));
        if (s.m_head.IsValidPoint()) {
            SetValue(22, AncRound(s.m_head.x, 8, 33));
            SetValue(23, AncRound(s.m_head.y, 8, 34));
        }
        const double fs = s.GetFs(), theta = data.Get_ThetaAngle(k), beta = data.Get_BetaAngle(k);
        if (isvalids(s.m_Lf))
            SetValue(24, AncRound(s.m_Lf, 6, 39));
        if (isvalids(theta))
            SetValue(25, AncRound(theta, 6, 39));
        if (isvalids(beta))
            SetValue(26, AncRound(beta, 6, 39));
        if (isvalids(fs))
            SetValue(27, AncPlain(fs, 8, 13));
        SetValue(28, CString(s.m_bCalc == 0 ? u"-" : AnchorOrderJudgement(data, fs)));
        // The initial state and the end of the cut are no installation steps, so their number
        // becomes a dash. The end of the cut also loses its two angles, even if they were valid
        // above.
        if (s.m_remark == CString(u"当初状態")) {
            SetValue(21, CString(u"-"));
        } else if (s.m_remark == CString(u"切土末端")) {
            SetValue(21, CString(u"-"));
            SetValue(25, CString(u"   -"));
            SetValue(26, CString(u"   -"));
        }
        SetValue(30, s.m_remark);
        SetValue(31, CString(u"    -"));
        SetValue(32, CString(u"    -"));
        SetValue(33, CString(u"      -"));
        if (isvalids(s.m_cutHeight))
            SetValue(31, AncRound(s.m_cutHeight, 8, 34));
        if (isvalids(s.m_fsBefore))
            SetValue(32, AncPlain(s.m_fsBefore, 8, 13));
        if (isvalids(s.m_cutVolume))
            SetValue(33, AncPlain(s.m_cutVolume, 10, 38));
        PlaceBlock(form, row);
        ++rows;
    }
    // The loop lays a foot only when it changes page, so the last page still needs one.
    if (n > 0)
        PlaceBlock(form, foot);
    // Anchors that cannot carry their design force are judged under the
    // table, apart from the factor of each step.
    for (const CString& line : AnchorOrderOverLines(data)) {
        SetValue(34, line);
        PlaceBlock(form, CString(u"16"));
    }
    // Must be read before the design sheet opens further pages, which do not belong to the table's
    // range.
    m_nWidePage1Last = AncPage(*this);
    if (data.m_nCurrentStep >= 0 && data.m_bDesignSheet) {
        NewPage(false, 0);
        PrintAnchorDesign();
        NewPage(true, 1);
        PrintSectionFigure(0, 0);
    }
}
