/*
 * Prints all the input of a site as one report, and the calculation sheet of a frame load.
 * PrintAllInput opens the page and the title, then runs through the shapes, loads, borings and
 * strata; these steps look up the condition list themselves, print nothing without one and leave
 * the tables to inputtables. CoordinateTables gathers coordinates as text without laying a block.
 * PrintWakuKaju takes its load from LaidWakuLoad and its results from WakuSheetValues, then fills
 * the value slots and places the blocks.
 */
#include "report/PrnAllInput.h"

#include "app/ARNwinApp.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Shape.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/SpBoring.h"
#include "outside/arninput/SpOverLoad.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arninput/UnitFilter.h"
#include "report/stable/InputTables.h"

#include <cmath>
#include <memory>

namespace {

// Slots of the coordinate tables of "CaseInput.gfm".
enum { kInputSlotShape = 10, kInputSlotNo = 11 };
// The two arrays run in step: the name at an index heads the kind at that index. CoordinateTables
// follows this order, with water levels before slip surfaces, while PrintAllInput prints the slip
// surfaces first.
const int kInputKinds[4] = {arn::kTerrain, arn::kStratumLine, arn::kWaterLevel, arn::kSlideFace};
const char16_t* const kInputKindNames[4] = {u"地形", u"地層線", u"水位", u"すべり面"};

} // namespace

// The units are settled at once, because PrintWakuKaju prints the unit text m_strUnit.
CPrnAllInput::CPrnAllInput() { SetUnit(); }

CPrnAllInput::~CPrnAllInput() = default;

std::vector<CPrnAllInput::CoordinateTable> CPrnAllInput::CoordinateTables()
{
    std::vector<CoordinateTable> tables;
    const arn::CConditionList* cl = GetConditionList();
    if (!cl)
        return tables;
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < cl->GetShapeSize(kInputKinds[k]); ++i) {
            const arn::CShape& shape = *cl->GetShape(kInputKinds[k], i);
            // The reference holds only until the next table is appended, so a table is filled
            // completely within its own turn. A shape without points still gives a heading, with
            // no rows.
            CoordinateTable& table = tables.emplace_back();
            table.heading = CString(kInputKindNames[k]) + CString(u"　") + shape.GetName();
            for (int n = 0; n < shape.GetSize(); ++n) {
                const arn::CDPoint& p = *shape.GetAt(n);
                std::array<CString, 3>& row = table.rows.emplace_back();
                row[0].Format(u"%d", n + 1);
                row[1].Format(u"%.3f", p.x);
                row[2].Format(u"%.3f", p.y);
            }
        }
    return tables;
}

void CPrnAllInput::PrintAllInput()
{
    PrintCaseName(false, 0);
    // The title is set first because PrintCaseMemo reads it from m_strTitle.
    m_strTitle = CString(u"入力全データ");
    PrintCaseMemo(false);
    PrintChikei();
    PrintTisLine();
    PrintSuberi();
    PrintSuii();
    PrintKajyu();
    PrintInpBoring();
    PrintInpTisou();
}

void CPrnAllInput::PrintShapesOfKind(int kind)
{
    if (const arn::CConditionList* cl = GetConditionList())
        for (int i = 0; i < cl->GetShapeSize(kind); ++i)
            PrintIdvZahyo(kind, i);
}

void CPrnAllInput::PrintChikei() { PrintShapesOfKind(arn::kTerrain); }
void CPrnAllInput::PrintTisLine() { PrintShapesOfKind(arn::kStratumLine); }
void CPrnAllInput::PrintSuii() { PrintShapesOfKind(arn::kWaterLevel); }

void CPrnAllInput::PrintSuberi()
{
    const arn::CConditionList* cl = GetConditionList();
    if (!cl)
        return;
    // An entry of the slip list that is not a CSpSlideFace is skipped, as the slip table takes
    // that type.
    for (int i = 0; i < cl->GetShapeSize(arn::kSlideFace); ++i)
        if (const auto* face = dynamic_cast<const arn::CSpSlideFace*>(cl->GetShape(arn::kSlideFace, i)))
            inputtables::PrintIdvSuberi(*this, *face);
}

void CPrnAllInput::PrintIdvZahyo(int kind, int index)
{
    const arn::CConditionList* cl = GetConditionList();
    if (const arn::CShape* shape = cl ? cl->GetShape(kind, index) : nullptr)
        inputtables::PrintIdvZahyo(*this, *shape);
}

void CPrnAllInput::PrintKajyu()
{
    const arn::CConditionList* cl = GetConditionList();
    if (!cl || cl->GetShapeSize(arn::kOverLoad) == 0)
        return;
    // Asks for six tables, kinds 0 to 2 with seismic 0 and then 1; a site without loads asks for
    // none.
    for (int kind = 0; kind < 3; ++kind)
        for (int seismic = 0; seismic < 2; ++seismic)
            PrintInpKajyu(kind, seismic);
}

void CPrnAllInput::PrintInpKajyu(int kind, int seismic)
{
    const arn::CConditionList* cl = GetConditionList();
    if (!cl)
        return;
    inputtables::PrintInpKajyu(
        *this, inputtables::SiteLoads(*cl), kind, seismic, inputtables::InputPaging::AllInput, nullptr);
}

void CPrnAllInput::PrintInpBoring()
{
    const arn::CConditionList* cl = GetConditionList();
    if (!cl)
        return;
    inputtables::PrintInpBoring(*this, inputtables::SiteBorings(*cl), inputtables::InputPaging::AllInput);
}

void CPrnAllInput::PrintInpTisou()
{
    if (const arn::CConditionList* cl = GetConditionList())
        inputtables::PrintInpTisou(*this, inputtables::SiteStrata(*cl), inputtables::InputPaging::AllInput);
}

void CPrnAllInput::PrintWakuKaju()
{
    PrintGyokan(0);
    PrintGyokan(0);
    m_strTitle = CString(u"のり枠荷重計算書");
    PrintCaseMemo(false);
    // The heading is already laid when the load is looked up, so without a load the sheet ends
    // after its title.
    const std::unique_ptr<arn::CSpOverLoad> load = LaidWakuLoad();
    if (!load)
        return;
    const arn::CShape* terrain = load->m_pWakuTerrain;
    const WakuSheet sheet = WakuSheetValues(*load);
    const bool fill = load->m_bWakuFill != 0;
    const auto rb = inputtables::FormatRB;
    const CString dash(u"  -");
    // The slots are filled after PrintCaseMemo, which writes the title into slot 1, and before the
    // blocks that show them are placed.
    SetValue(0, terrain ? terrain->GetName() : CString());
    SetValue(1, rb(load->m_x1, 8, 33));
    SetValue(2, rb(load->m_x2, 8, 33));
    SetValue(4, m_strUnit);
    SetValue(6, rb(MmToM(load->m_wakuB), 5, 33));
    SetValue(7, rb(MmToM(load->m_wakuH), 5, 33));
    // The frame sizes go out twice: divided by 1000 here, 300 becoming 0.3, and as stored in slots
    // 36 to 38. Without fill, its size and unit weight show a dash.
    SetValue(8, fill ? rb(MmToM(load->m_wakuHe), 5, 33) : dash);
    SetValue(9, rb(load->m_wakuLx, 5, 33));
    SetValue(10, rb(load->m_wakuLy, 5, 33));
    SetValue(11, rb(load->m_wakuGammaC, 5, 40));
    SetValue(12, fill ? rb(load->m_wakuGammaE, 5, 40) : dash);
    SetValue(13, rb(sheet.length, 7, 33));
    SetValue(14, rb(sheet.w1, 8, sheet.weightCode));
    SetValue(15, rb(sheet.width, 8, 33));
    SetValue(16, rb(sheet.wA, 6 + sheet.loadDigits, sheet.weightCode));
    SetValue(17, rb(sheet.q, 5 + sheet.loadDigits, 32));
    SetValue(36, rb(load->m_wakuB, 6, 42));
    SetValue(37, rb(load->m_wakuH, 6, 42));
    SetValue(38, fill ? rb(load->m_wakuHe, 6, 42) : dash);
    const CString form(u"InpKajyu.gfm");
    PlaceBlock(form, CString(u"5"));
    PlaceBlock(form, CString(fill ? u"6" : u"7"));
    PlaceBlock(form, CString(u"8"));
}

// The caller owns the copy, which points to the same terrain as the site's load. The result is
// null without a site or when the editable shape is not a CSpOverLoad.
std::unique_ptr<arn::CSpOverLoad> CPrnAllInput::LaidWakuLoad()
{
    const arn::CConditionList* cl = GetConditionList();
    const auto* edited = dynamic_cast<const arn::CSpOverLoad*>(cl ? cl->GetEditableShape(arn::kOverLoad) : nullptr);
    if (!edited)
        return nullptr;
    // A copy: laying the load onto its terrain for the slope length must not
    // move the site's load.
    std::unique_ptr<arn::CSpOverLoad> load = edited->CopyKaju();
    load->m_pWakuTerrain = edited->m_pWakuTerrain;
    // Without a terrain the copy is returned as it is, not laid.
    if (load->m_pWakuTerrain)
        load->SetDrawingData(load->m_pWakuTerrain, 0.0);
    return load;
}

// An invalid value is passed on undivided, because the division would change its marker.
double CPrnAllInput::MmToM(double mm) { return arn::isvalids(mm) ? mm / 1000 : mm; }

CPrnAllInput::WakuSheet CPrnAllInput::WakuSheetValues(const arn::CSpOverLoad& load)
{
    WakuSheet s;
    s.loadDigits = arn::CUnitFilter::ValidDigit(32);
    s.weightCode = s.loadDigits == 1 ? 39 : 38;
    // The length and w1 are rounded with the same unit codes they are printed with, so the
    // quotients below follow from the figures on the sheet.
    s.length = arn::CUnitFilter::RoundUnit(load.GetTotalLength(), 33);
    if (arn::isvalids(load.m_x1) && arn::isvalids(load.m_x2))
        s.width = std::fabs(load.m_x2 - load.m_x1);
    s.w1 = arn::CUnitFilter::RoundUnit(load.CalcWakuOneSpan(), s.weightCode);
    // Without a frame weight, or with a span or the range's width 0, the
    // quotients have no value: the sheet leaves both blank.
    const double ly = load.m_wakuLy, lx = load.m_wakuLx;
    // The negated comparison also stops a NaN width, which a test for width <= 0 would let
    // through.
    if (!arn::isvalids(s.w1) || !arn::isvalids(ly) || !arn::isvalids(lx) || ly * lx == 0 || !(s.width > 0))
        return s;
    // With w1 12 and spans 2 and 3, wA is 2; a length of 10 over a width of 8 then gives q 2.5.
    s.wA = s.w1 / (ly * lx);
    s.q = s.wA * s.length / s.width;
    return s;
}
