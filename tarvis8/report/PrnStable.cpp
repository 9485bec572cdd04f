/*
 * Prints the stability report's sections for one case: safety factor and deterrent force formulas,
 * effective resistance, coordinates and loads. SetCase has to run first, because the sections read
 * the case and PrintFsPr also reads the seismic flag taken from it. PrintTitled opens a section by
 * setting the shared title, which the state headings inside PrintFsPr then overwrite. The input
 * sections pass the case's shapes to the inputtables helpers, which print through this same report
 * object.
 */
#include "report/PrnStable.h"

#include "app/ARNwinApp.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/Shape.h"
#include "outside/arninput/SpBoring.h"
#include "outside/arninput/SpOverLoad.h"
#include "outside/arninput/SpTopograph.h"
#include "report/stable/InputTables.h"
#include "report/stable/InputZahyo.h"

#include <optional>
#include <vector>

namespace {

// The formula sections share this form; the number given to PlaceBlock picks the block, such as 4
// for effective resistance.
const CString kFsPrRuBunForm(u"FsPrRuBun.gfm");

} // namespace

CPrnStable::CPrnStable()
{
    m_bQuake = 1;
    SetUnit();
}

// The work lists own their records; they go with the report.
CPrnStable::~CPrnStable() = default;

// Copies the method settings once, so a case changed afterwards needs another call. A null case
// clears the pointer but leaves the previous settings in place.
void CPrnStable::SetCase(arn::CCase* c)
{
    m_pCase = c;
    if (!c)
        return;
    m_nCalcMethod = c->m_nCalcType;
    m_nJanbuKind = c->m_nJanbuType;
    m_nShinJanbuKind = c->m_nSlipType;
    m_nTansuiMethod = c->m_nTansuiMethod;
    m_nIsBunbo = c->GetIsBunbo();
    // A seismic-only case (2) also gives 1 here, so PrintFsPr asks the case again to tell it
    // apart.
    m_bQuake = c->GetQuake() != 0 ? 1 : 0;
}

// The slice list is kept as a pointer, not copied, so it must outlive its use by this report.
void CPrnStable::SetTansuiPage(bool down, double value1, double value2, double value3, arn::CSliceList* slices)
{
    m_bTansuiDown = down;
    m_dTansuiValue1 = value1;
    m_dTansuiValue2 = value2;
    m_dTansuiValue3 = value3;
    m_pTansuiSlices = slices;
}

bool CPrnStable::HasSlipPoints() const
{
    const arn::CConditionList* cl = GetConditionList();
    const arn::CShape* slip = m_pCase && cl ? m_pCase->GetActiveShape(arn::kSlideFace, *cl) : nullptr;
    return slip && slip->GetSize() >= 1;
}

void CPrnStable::PrintTitled(const char16_t* title, bool landscape)
{
    m_strTitle = CString(title);
    PrintCaseMemo(landscape);
}

void CPrnStable::PrintFsPr()
{
    if (!m_pCase)
        return;
    const int quake = m_pCase->GetQuake();
    // Setting 2 leaves out the normal state only outside the ponding and Bishop/Janbu
    // calculations; within them both states are printed.
    const bool seismicOnly = quake == 2 && !m_pCase->IsTansuiKeisanModeNow() && !m_pCase->IsCalcBishopJanbu();
    // The pages the formulas and their symbol lists go on to say which
    // section they continue.
    std::optional<TableTitle> continued(std::in_place, *this, CString(u"安全率計算（続き）"));
    PrintTitled(u"安全率計算", false);
    PrintFsPrRuBunSum();
    PrintGyokan(1);
    if (seismicOnly) {
        SetFelleSetumei();
        PlaceBlock(kFsPrRuBunForm, CString(u"8"));
        PrintFsKeisan(1, true);
    } else {
        m_strTitle = CString(u"常時");
        if (m_bQuake == 1)
            PrintMidasi(0);
        PlaceBlock(kFsPrRuBunForm, CString(m_bQuake == 1 ? u"7" : u"2"));
        // The second argument is true for the last state printed: with a seismic part to follow it
        // is false and block 7 stands in for 2.
        PrintFsKeisan(0, m_bQuake != 1);
        if (m_bQuake == 1) {
            PrintGyokan(1);
            m_strTitle = CString(u"地震時");
            PrintMidasi(0);
            PlaceBlock(kFsPrRuBunForm, CString(u"8"));
            PrintFsKeisan(1, true);
        }
    }
    // The required deterrent force of each state with a planned safety
    // factor.
    const bool normal = arn::isvalids(m_pCase->m_PFs[0]);
    const bool seismic = m_bQuake == 1 && arn::isvalids(m_pCase->m_PFs[1]);
    // Stops when no computed state has a planned factor. Under setting 2 the seismic one decides:
    // a factor in m_PFs[0] alone ends here, while under setting 1 it goes on to print block 3
    // without a state heading.
    if ((m_bQuake == 0 && !normal) || (m_bQuake == 1 && !normal && !seismic) || (quake == 2 && !seismic))
        return;
    // The old continuation title ends before the page break and the new one starts after it, so
    // this page opens as a fresh section.
    continued.reset();
    NewPage(false, 0);
    continued.emplace(*this, CString(u"必要抑止力計算（続き）"));
    PrintTitled(u"必要抑止力計算", false);
    if (seismicOnly) {
        PlaceBlock(kFsPrRuBunForm, CString(u"10"));
        PrintPrKeisan(1, true);
        return;
    }
    if (normal) {
        m_strTitle = CString(u"常時");
        if (seismic)
            PrintMidasi(0);
        PlaceBlock(kFsPrRuBunForm, CString(seismic ? u"9" : u"3"));
        PrintPrKeisan(0, !seismic);
    }
    if (seismic) {
        if (normal)
            PrintGyokan(1);
        m_strTitle = CString(u"地震時");
        if (normal)
            PrintMidasi(0);
        PlaceBlock(kFsPrRuBunForm, CString(u"10"));
        PrintPrKeisan(1, true);
    }
}

void CPrnStable::PrintRu()
{
    PrintTitled(u"有効抵抗力計算式", false);
    PlaceBlock(kFsPrRuBunForm, CString(u"4"));
    if (!m_pCase)
        return;
    // These calculations pass 0 whatever the case's seismic setting.
    const bool plain = m_pCase->IsTansuiKeisanModeNow() || m_pCase->IsCalcBishopJanbu();
    PrintRuSikiBody(plain ? 0 : m_pCase->GetQuake(), true);
    PrintRuPic();
}

void CPrnStable::PrintInputInfo()
{
    PrintTitled(u"座標の入力情報", false);
    const arn::CConditionList* cl = GetConditionList();
    if (!cl || !m_pCase)
        return;
    CPrnInpZahyo zahyo;
    inputtables::PrintInpZahyo(*this, *m_pCase, *cl, zahyo);
    const int lines = cl->GetShapeSize(arn::kStratumLine);
    const arn::CShape* first = cl->GetShape(arn::kStratumLine, 0);
    // A single line needs at least two points to get a table; several lines get one whatever their
    // points.
    if (lines > 1 || (lines == 1 && first && first->GetSize() > 1)) {
        NewPage(false, 0);
        PrintGyokan(1);
        PrintTitled(u"地層線の情報", false);
        inputtables::PrintInpTisLine(*this, *cl);
    }
    std::vector<arn::CShape*> borings;
    if (m_pCase->GetShapeActiveList(arn::kBoring, *cl, borings) > 0) {
        NewPage(false, 0);
        PrintGyokan(1);
        PrintTitled(u"ボーリングの入力情報", false);
        std::vector<const arn::CSpBoring*> active;
        for (const arn::CShape* b : borings)
            active.push_back(dynamic_cast<const arn::CSpBoring*>(b));
        inputtables::PrintInpBoring(*this, active, inputtables::InputPaging::Report);
    }
}

void CPrnStable::PrintInputLoad()
{
    const arn::CConditionList* cl = GetConditionList();
    if (!cl || !m_pCase)
        return;
    std::vector<arn::CShape*> loads;
    if (m_pCase->GetShapeActiveList(arn::kOverLoad, *cl, loads) > 0) {
        PrintGyokan(1);
        PrintTitled(u"荷重の入力情報", false);
        std::vector<const arn::CSpOverLoad*> active;
        for (const arn::CShape* l : loads)
            active.push_back(dynamic_cast<const arn::CSpOverLoad*>(l));
        // Distributed and concentrated loads as entered, in the states
        // the case computes; the deterrent forces as the calculation
        // places them.
        const int quake = m_pCase->GetQuake();
        // One counter runs through all the calls, so it carries on from kind to kind instead of
        // restarting.
        int counter = 0;
        for (int kind = 0; kind < 3; ++kind)
            for (int seismic = 0; seismic < 2; ++seismic) {
                // Setting 0 drops the seismic pass and 2 the normal one; 1 keeps both, giving six
                // calls over the three kinds.
                if (seismic ? quake == 0 : quake == 2)
                    continue;
                if (kind == 2)
                    PrintInpKajyuArbit(seismic, &counter);
                else
                    inputtables::PrintInpKajyu(
                        *this, active, kind, seismic, inputtables::InputPaging::Report, &counter);
            }
    }
    const auto* terrain = dynamic_cast<const arn::CSpTopograph*>(m_pCase->GetActiveShape(arn::kTerrain, *cl));
    if (terrain && terrain->GetPolyArray() && terrain->GetPolyArray()->GetSize() > 0) {
        PrintGyokan(1);
        PrintTitled(u"地層の情報", false);
        inputtables::PrintInpTisou(*this, inputtables::CaseStrata(*m_pCase, *cl), inputtables::InputPaging::Report);
    }
    // One valid value among the four is enough to print the table.
    if (arn::isvalids(cl->GetDesignatedC(1)) || arn::isvalids(cl->GetDesignatedPhi(1))
        || arn::isvalids(cl->GetDesignatedC(2)) || arn::isvalids(cl->GetDesignatedPhi(2))) {
        if (IsPageFull(2520))
            NewPage(false, 0);
        else
            PrintGyokan(1);
        inputtables::PrintInpShitei(*this, *cl);
    }
}
