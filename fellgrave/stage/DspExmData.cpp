/*
 * Writes a point's layers, borings and liquefaction results into spreadsheet grids. A PreControl
 * function sets the headings and a Set function fills the rows; they share literal column numbers,
 * so a column must be changed in both. Most fills build a list of records and give each record one
 * grid row. The result grid is laid out from CDspSprData instead and skips display rows by the
 * flags, and its edited cells are read back by walking the same rows with the same test.
 */
#include "stage/DspExmData.h"

#include "countermeasure/MeasureQuake.h"
#include "countermeasure/scp/PrmMesScpAs.h"
#include "countermeasure/scp/PrmMesScpRes.h"
#include "framework/ui/grid/Spread7.h"
#include "liquefaction/PrmAnapack.h"
#include "liquefaction/PrmLiqRes.h"
#include "liquefaction/PrmLiquid.h"
#include "model/DspExmDataCore.h"
#include "model/DspSprData.h"
#include "model/PrmSigma.h"
#include "model/PrmTest.h"
#include "model/PrmJudge2.h"
#include "stage/SpreadHelpers.h"
#include "stage/UiFunc.h"

#include <cmath>
#include <utility>

namespace {

// The texts for a blank value: a dash mostly where a result may be missing, an empty cell mostly
// for depths and other given values.
const CString kDash(u"-   ");
const CString kEmpty;

bool Bit(int flags, int bit) { return (flags & bit) != 0; }

// An N value as text: two decimals without trailing zeros.
CString NText(double n) { return FormatTrim(FormatDouble(n, 2)); }

// The index of a record may be negative or beyond the table; null then tells the caller to leave
// the soil cells alone.
const tagSOIL* SoilRow(CPrmAnapack* point, const CPrmJudge2& r)
{
    CPrmSoil& soil = point->SoilPlan();
    return r.soilIndex >= 0 && r.soilIndex < soil.GetSize() ? soil.GetAt(r.soilIndex) : nullptr;
}

// The row of the planned borings, whose N values may differ from the surveyed ones; null if the
// record has none.
const tagBORING* PlanRow(CPrmAnapack* point, const CPrmJudge2& r)
{
    CPrmBoring& b = point->BoringPlan();
    return r.boringIndex >= 0 && r.boringIndex < b.GetSize() ? b.GetAt(r.boringIndex) : nullptr;
}

// Reads boring(), not BoringPlan(), at the same index. Comparing the two shows whether the plan
// has changed an N value, which the fills mark in magenta.
double SurveyedN(CPrmAnapack* point, int index)
{
    CPrmBoring& b = point->boring();
    return index >= 0 && index < b.GetSize() ? b.GetAt(index)->N : BLANK_DOUBLE;
}

// This test and the next are independent: one record may carry both an N value and a layer, and
// then both parts of a fill write to its row.
bool IsNRow(const CPrmJudge2& r) { return r.kind == CPrmJudge2::KindBoring && r.boringIndex >= 0; }
bool IsSoilRow(const CPrmJudge2& r) { return r.soilIndex >= 0 && r.bSoil; }

// Steps 1 to 4 of every fill: the rows, or nothing when the point has no
// result of the first earthquake slot.
bool BuildRows(CSpread7* grid, CPrmAnapack* point, CPrmJudge2Ary& rows, int showN, int showSoil, bool measure,
    double top, double bottom)
{
    // Once this has passed, the callers use Liquid(point) without testing it again. When it fails,
    // the grid has been emptied by initSpread but keeps its row count.
    if (!CMeasureQuake::Liquid(point))
        return false;
    point->MakeRecordNew2Ex(rows, showN, showSoil);
    // The countermeasure's depths add records of their own, so they must be in the list before the
    // grid is sized from it.
    if (measure)
        CDspExmData::addMeasureDepth(rows, top, bottom, point);
    SprClearRange(grid, 1, 1, grid->GetMaxCols(), grid->GetMaxRows());
    grid->SetMaxRows(rows.GetSize());
    return true;
}

// Background and text colour of row i + 1, then the common columns.
void CommonColumns(CSpread7* grid, const CPrmJudge2& r, long row, long depthCol, bool salmon)
{
    // Salmon marks a record at a countermeasure depth, and only in the grids that ask for it. Rows
    // without an N value get green text.
    CDspExmData::SetBackColorRow(grid, row, salmon && r.bMeasure ? CDspExmData::kSalmon : CDspExmData::kYellow);
    SprSetBlockForeColor(grid, 1, row, grid->GetMaxCols(), row, IsNRow(r) ? CDspExmData::kBlack : CDspExmData::kGreen);
    // The three columns are adjacent, so a grid passes the first only: 4 in most grids, 5 in the
    // boring grid, which has the age column before them.
    SprSetDouble(grid, depthCol, row, r.level, 4, kEmpty);
    SprSetDouble(grid, depthCol + 1, row, r.depth, 4, kEmpty);
    SprSetDouble(grid, depthCol + 2, row, r.interval, 4, kEmpty);
}

void FinishRows(CSpread7* grid, long written)
{
    // Fills with one row per record leave nothing over here. The result grid may skip display
    // rows: with 20 of them and 14 written, rows 15 to 20 get the plain background.
    for (long row = written + 1; row <= grid->GetMaxRows(); ++row)
        CDspExmData::SetBackColorRow(grid, row, CDspExmData::kYellow);
    grid->SetReDraw(TRUE);
}

} // namespace

void CDspExmData::SetBackColorRow(CSpread7* grid, long row, long color)
{
    SprSetBlockBackColor(grid, 1, row, grid->GetMaxCols(), row, COLORREF(color));
}

void CDspExmData::initSpread(CSpread7* grid)
{
    // Text colours are reset with the contents because the fills colour single cells, and a cell
    // left blank or uncoloured by the next fill would otherwise keep the old colour.
    grid->SetReDraw(FALSE);
    SprClearRange(grid, 1, 1, grid->GetMaxCols(), grid->GetMaxRows());
    SprSetBlockForeColor(grid, 1, 1, grid->GetMaxCols(), grid->GetMaxRows(), kBlack);
    grid->SetReDraw(TRUE);
}

void CDspExmData::addMeasureDepth(CPrmJudge2Ary& rows, double top, double bottom, CPrmAnapack* point)
{
    CDspExmDataCore::AddMeasureDepth(rows, top, bottom, point);
}

CString CDspExmData::getTitleD50(int type)
{
    // Type 4 and any number outside 0 to 9 get an empty title, so the detail heading then starts
    // with its D50 line.
    if (type >= 0 && type <= 2)
        return CString(u"平均粒径");
    if (type == 3 || (type >= 5 && type <= 9))
        return CString(u"50%粒径");
    return CString();
}

void CDspExmData::PrepareGrid(CSpread7* grid)
{
    // A provisional row count; the fills replace it with their own.
    grid->SetMaxRows(100);
    grid->SetSelBackColor(RGB(219, 255, 255));
}

void CDspExmData::WriteHeaders(CSpread7* grid, const char16_t* const (*headers)[2], int count)
{
    // Entry c belongs to column c + 1. A null text leaves the header cell as it is, so headings
    // set elsewhere survive.
    for (int c = 0; c < count; ++c) {
        if (headers[c][0])
            SprSetText(grid, c + 1, SS_HEADER, CString(headers[c][0]));
        if (headers[c][1])
            SprSetText(grid, c + 1, SS_HEADER2, CString(headers[c][1]));
    }
}

// ---- exam data ----

namespace {

void CommonHeaders(CSpread7* grid)
{
    // Seven columns that the exam, result and detail grids have in common. The heading over column
    // 4 stands for both depth columns, so column 5 has only a lower text.
    const char16_t* const common[7][2] = {{u"境界", nullptr}, {u"地層\nNo", nullptr}, {u"適用\n土質", nullptr},
        {u"深度", u"(地表)\nx\n(m)"}, {nullptr, u"(調査)\nx\n(m)"}, {u"層厚\nHi\n(m)", nullptr}, {u"N値\nN", nullptr}};
    for (int c = 0; c < 7; ++c) {
        if (common[c][0])
            SprSetText(grid, c + 1, SS_HEADER, CString(common[c][0]));
        if (common[c][1])
            SprSetText(grid, c + 1, SS_HEADER2, CString(common[c][1]));
    }
}

// The heads of the judgement columns, named after the motion the
// countermeasure is designed against.
CString JudgeHead(const char16_t* above, int type, const char16_t* symbol)
{
    // The motion's name goes in brackets on a line of its own between the heading and the symbol.
    return CString(above) + u"\n(" + CMeasureQuake::Name(type) + u")\n" + symbol;
}

CString AverageFLHead(int type)
{
    // Types 9 and 3 speak of a safety factor and differ in the spelling of its symbol; all other
    // types speak of a resistance ratio.
    const char16_t* head = type == 9 ? u"安全率\n(平均)\nFL\n"
        : type == 3                  ? u"安全率\n(平均)\nFl\n"
                                     : u"抵抗率\n(平均)\nFL\n";
    return CString(head) + CMeasureQuake::Name(type);
}

void ExamHeaders(CSpread7* grid, int type, bool withAverage)
{
    CommonHeaders(grid);
    // The same test on types 3 and 9 picks the values in SetExmData and SetExmResultData, so the
    // headings and the numbers of columns 8 and 9 agree.
    const bool arch = type == 3 || type == 9;
    SprSetText(grid, 8, SS_HEADER,
        type == 9       ? JudgeHead(u"液状化\n抵抗比", type, u"τL/σ'z")
            : type == 3 ? JudgeHead(u"液状化\n抵抗比", type, u"τl/σ'z")
                        : JudgeHead(u"せん断\n応力比", type, u"L"));
    SprSetText(grid, 9, SS_HEADER,
        arch ? JudgeHead(u"繰返し\nせん断\n応力比", type, u"τd/σ'z") : JudgeHead(u"せん断\n強度比", type, u"R"));
    SprSetText(grid, 10, SS_HEADER,
        type == 9       ? JudgeHead(u"安全率", type, u"FL")
            : type == 3 ? JudgeHead(u"安全率", type, u"Fl")
                        : JudgeHead(u"抵抗率", type, u"FL"));
    // Without the averages the columns from 11 on are left to the caller, which arranges them
    // differently in the header rows.
    if (!withAverage)
        return;
    SprSetText(grid, 11, SS_HEADER, CString(u"有効層厚"));
    SprSetText(grid, 11, SS_HEADER2, CString(u"Wi\n(m)"));
    SprSetText(grid, 12, SS_HEADER2, CString(u"ΣWi\n(m)"));
    SprSetText(grid, 13, SS_HEADER, AverageFLHead(type));
}

} // namespace

void CDspExmData::PreControlExmData(CSpread7* grid, int type)
{
    PrepareGrid(grid);
    ExamHeaders(grid, type, true);
}

// Goes through the records once and writes the layer part and the N value part of each row
// separately. Bit 1 of flags asks for the N value rows, bit 2 for the layer rows, and 0x10 limits
// the results to the records in range. A blank threshold changes what the magenta of column 10
// means.
void CDspExmData::SetExmData(
    CSpread7* grid, CPrmAnapack* point, int type, int flags, double top, double bottom, double threshold)
{
    initSpread(grid);
    CPrmJudge2Ary rows;
    if (!BuildRows(grid, point, rows, Bit(flags, 1), Bit(flags, 2), true, top, bottom))
        return;
    const CPrmLiquid* liquid = CMeasureQuake::Liquid(point);
    const bool arch = type == 3 || type == 9;
    for (int i = 0; i < rows.GetSize(); ++i) {
        const CPrmJudge2& r = rows[i];
        const long row = i + 1;
        CommonColumns(grid, r, row, 4, true);
        SprSetText(grid, 1, row, r.GetNameEdge());
        // Without flag 0x10 every record shows its results; with it, only those in range do.
        const bool results = !Bit(flags, 0x10) || r.bInRange;
        if (const tagSOIL* s = IsSoilRow(r) ? SoilRow(point, r) : nullptr) {
            SprSetText(grid, 2, row, s->name);
            if (!s->name.IsEmpty())
                SprSetTextColor(grid, 3, row, s->GetSoilColor(), s->GetSoilTypeStr(true));
            // The sum and the average belong to a layer, so they go on a plain layer row, not on
            // the row that starts the range or on one that also carries an N value.
            if (results && !r.bRangeStart && !IsNRow(r)) {
                SprSetDouble(grid, 12, row, s->sumThick, 3, kDash);
                SprSetDouble(grid, 13, row, s->aveFL[0], 3, kDash);
            }
        }
        const tagBORING* plan = IsNRow(r) ? PlanRow(point, r) : nullptr;
        if (!plan)
            continue;
        // With flag 0x10 the N value has one fixed decimal and a dash when blank; otherwise it has
        // up to two, so 12.50 appears as 12.5 and 12.00 as 12.
        if (Bit(flags, 0x10))
            SprSetDouble(grid, 7, row, plan->N, 1, kDash);
        else
            SprSetText(grid, 7, row, IsValidValue(plan->N) ? NText(plan->N) : CString());
        // IsNRow has ruled out a negative index; the upper bound is checked here against the
        // results, a table separate from the borings.
        if (!results || r.boringIndex >= liquid->GetSize())
            continue;
        const CPrmLiqRes* res = liquid->GetAt(r.boringIndex);
        // The cast gives null when the result is not of the CPrmLiqResArch class, and the general
        // L and R are shown instead.
        const auto* archRes = arch ? dynamic_cast<const CPrmLiqResArch*>(res) : nullptr;
        SprSetDouble(grid, 8, row, archRes ? archRes->tauL : res->L, 3, kDash);
        SprSetDouble(grid, 9, row, archRes ? archRes->tauD : res->R, 3, kDash);
        SprSetDouble(grid, 10, row, res->FL, 3, kDash);
        SprSetDouble(grid, 11, row, plan->thickness, 3, kDash);
        // Grey marks a missing FL. Without a threshold, magenta marks an N value raised above the
        // surveyed one; with a threshold, it marks an FL up to and including it. The margin of
        // 1e-13 absorbs rounding: for a threshold of 1.0, an FL of exactly 1.0 is magenta.
        COLORREF color = kBlack;
        if (!IsValidValue(res->FL))
            color = kGrey;
        else if (!IsValidValue(threshold))
            color = plan->N > SurveyedN(point, r.boringIndex) + 1e-13 ? kMagenta : kBlack;
        else
            color = res->FL < threshold + 1e-13 ? kMagenta : kBlack;
        SprSetForeColor(grid, 10, row, color);
        if (Bit(flags, 0x10))
            SprSetForeColor(grid, 7, row, color);
    }
    FinishRows(grid, rows.GetSize());
}

// ---- headers of the result, replacement-ratio and detail grids ----

void CDspExmData::PreControlExmResultData(CSpread7* grid, int type)
{
    PrepareGrid(grid);
    // The shared headings stop at column 10 here. Those for 11 and 12 go into the second header
    // row, and column 14 is added for N1.
    ExamHeaders(grid, type, false);
    SprSetText(grid, 11, SS_HEADER2, CString(u"Wi\n(m)"));
    SprSetText(grid, 12, SS_HEADER2, CString(u"ΣWi\n(m)"));
    SprSetText(grid, 13, SS_HEADER, AverageFLHead(type));
    SprSetText(grid, 14, SS_HEADER2, CString(u"換算N値\n\nN1"));
}

void CDspExmData::PreControlChikanData(CSpread7* grid, int method)
{
    PrepareGrid(grid);
    // The method changes the headings of columns 15, 16 and 19 only. SetChikanData makes the same
    // test for the values of 15 and 16.
    const bool c = method == 0;
    const char16_t* const headers[19][2] = {{u"境界", nullptr}, {u"地層\nNo", nullptr}, {u"適用\n土質", nullptr},
        {u"深度", u"(地表)\nx\n(m)"}, {nullptr, u"(調査)\nx\n(m)"}, {nullptr, u"初期\nN0"}, {nullptr, u"目標\nN1"},
        {u"細粒分\n含有率\nFC\n(%)", nullptr}, {u"有効\n上載圧\nσ'vb\n(kN/m2)", nullptr}, {u"N値\n増分\n⊿N", nullptr},
        {nullptr, u"最大\nemax"}, {nullptr, u"最小\nemin"}, {nullptr, u"相対密度\nDr0\n(%)"}, {nullptr, u"間隙比\ne0"},
        {nullptr, c ? u"低減率\nβ" : u"補正N値\n増分\n⊿Nf"}, {nullptr, c ? u"改良後N値\nN1'" : u"有効締固め係数\nRc"},
        {nullptr, u"相対密度\nDr1\n(%)"}, {nullptr, u"間隙比\ne1"},
        {c ? u"置換率\n方法C\nas" : u"置換率\n方法D\nas", nullptr}};
    WriteHeaders(grid, headers, 19);
}

void CDspExmData::SetChikanData(CSpread7* grid, CPrmAnapack* point, CPrmMesScpAs* ratios, int method, int flags,
    double top, double bottom, bool markLargest)
{
    initSpread(grid);
    CPrmJudge2Ary rows;
    // The N value rows are requested whatever the flags say, because each replacement ratio
    // belongs to a boring row.
    if (!BuildRows(grid, point, rows, 1, Bit(flags, 2), true, top, bottom))
        return;
    // Without ratios the count is 0: depths and layers still appear, and the columns from 6 on
    // stay empty.
    const int count = ratios ? ratios->GetSize() : 0;
    // Every value with the decimals the report prints it with.
    double largest = 0;
    long largestRow = 0;
    for (int i = 0; i < rows.GetSize(); ++i) {
        const CPrmJudge2& r = rows[i];
        const long row = i + 1;
        // CommonColumns is not used here: this grid has no thickness column, and its depths take
        // the decimals of scpdigits.
        SetBackColorRow(grid, row, r.bMeasure ? kSalmon : kYellow);
        SprSetBlockForeColor(grid, 1, row, grid->GetMaxCols(), row, IsNRow(r) ? kBlack : kGreen);
        SprSetText(grid, 1, row, r.GetNameEdge());
        SprSetDouble(grid, 4, row, r.level, scpdigits::kDepth, kEmpty);
        SprSetDouble(grid, 5, row, r.depth, scpdigits::kDepth, kEmpty);
        if (const tagSOIL* s = IsSoilRow(r) ? SoilRow(point, r) : nullptr) {
            SprSetText(grid, 2, row, s->name);
            if (!s->name.IsEmpty())
                SprSetTextColor(grid, 3, row, s->GetSoilColor(), s->GetSoilTypeStr(true));
        }
        // Rows outside the range, or without a ratio of their own, end here with only their depths
        // and layer shown.
        if (!IsNRow(r) || !r.bInRange || r.boringIndex >= count)
            continue;
        const tagMSCP_AS* a = ratios->GetAt(r.boringIndex);
        SprSetDouble(grid, 6, row, a->N0, scpdigits::kN, kEmpty);
        SprSetDouble(grid, 7, row, a->targetN, scpdigits::kN, kEmpty);
        // Magenta shows that the target differs from the initial N value.
        SprSetForeColor(grid, 7, row, std::abs(a->targetN - a->N0) < 1e-13 ? kBlack : kMagenta);
        const tagBORING* plan = PlanRow(point, r);
        // The fines content is looked up by the depth of the plan row, not by its index; without a
        // test at that depth the cell stays empty.
        const tagTEST* test = plan ? point->test().GetAtDepth(plan->depth) : nullptr;
        SprSetDouble(grid, 8, row, test ? test->FC : BLANK_DOUBLE, scpdigits::kFines, kEmpty);
        SprSetDouble(grid, 9, row, a->sigmaVb, scpdigits::kStress, kEmpty);
        // The increase is taken only when both values are valid, since a blank marker must not
        // enter the subtraction. With N0 = 8 and a target of 15 it is 7.
        const bool both = IsValidValue(a->targetN) && IsValidValue(a->N0);
        SprSetDouble(grid, 10, row, both ? a->targetN - a->N0 : BLANK_DOUBLE, scpdigits::kN, kDash);
        SprSetDouble(grid, 11, row, a->emax, scpdigits::kVoid, kDash);
        SprSetDouble(grid, 12, row, a->emin, scpdigits::kVoid, kDash);
        SprSetDouble(grid, 13, row, a->Dr0, scpdigits::kDensity, kDash);
        SprSetDouble(grid, 14, row, a->e0, scpdigits::kVoid, kDash);
        SprSetDouble(
            grid, 15, row, method == 0 ? a->beta : a->deltaNf, method == 0 ? scpdigits::kRatio : scpdigits::kN, kDash);
        SprSetDouble(
            grid, 16, row, method == 0 ? a->N1d : a->Rc, method == 0 ? scpdigits::kN : scpdigits::kRatio, kDash);
        SprSetDouble(grid, 17, row, a->Dr1, scpdigits::kDensity, kDash);
        // A density at the densest state of method D stands out (the page
        // explains it).
        for (const auto& [col, Dr] : {std::pair {13L, a->Dr0}, std::pair {17L, a->Dr1}})
            if (CPrmMesScpRes::IsAtFullDensity(method, Dr))
                SprSetForeColor(grid, col, row, kDensest);
        SprSetDouble(grid, 18, row, a->e1, scpdigits::kVoid, kDash);
        SprSetDouble(grid, 19, row, a->as, scpdigits::kRatio, kDash);
        SprSetForeColor(grid, 19, row, kBlack);
        // The strict comparison keeps the first of equal ratios: 0.10, 0.15 and 0.15 in rows 4 to
        // 6 mark row 5. Starting from 0 means that no row is marked unless some ratio is positive.
        if (IsValidValue(a->as) && a->as > largest) {
            largest = a->as;
            largestRow = row;
        }
    }
    FinishRows(grid, rows.GetSize());
    // Done after the loop, because each row with a ratio sets its cell in column 19 to black.
    if (markLargest && largest > 0)
        SprSetForeColor(grid, 19, largestRow, kRed);
}

void CDspExmData::PreControlDetailData(CSpread7* grid, int type, bool useCsb)
{
    PrepareGrid(grid);
    CommonHeaders(grid);
    const bool arch = type == 3 || type == 9;
    const bool cfc = type == 6 || type == 8;
    SprSetText(
        grid, 8, SS_HEADER, CString(arch ? u"全\n土被り圧\n(地表)\nσz\n(kN/m2)" : u"全上載圧\n(地表)\nσv\n(kN/m2)"));
    SprSetText(grid, 9, SS_HEADER, CString(arch ? u"有効土被り圧" : u"有効上載圧"));
    SprSetText(grid, 9, SS_HEADER2, CString(arch ? u"(地表)\nσ'z\n(kN/m2)" : u"(地表)\nσ'v\n(kN/m2)"));
    SprSetText(grid, 10, SS_HEADER2, CString(arch ? u"(調査)\nσ'zb\n(kN/m2)" : u"(調査)\nσ'vb\n(kN/m2)"));
    SprSetText(grid, 11, SS_HEADER, CString(u"低減\n係数\nrd"));
    SprSetText(grid, 12, SS_HEADER, CString(u"細粒分\n含有率\nFC\n(%)"));
    SprSetText(grid, 13, SS_HEADER, getTitleD50(type) + CString(u"\nD50\n(mm)"));
    SprSetText(grid, 16, SS_HEADER, CString(u"換算N値\n\nN1"));
    // Na moves with useCsb: it is in column 17 without Csb, and in 18 with Csb, which then takes
    // 17. D50 is shown only with Csb. SetDetailData places its values by the same rule, so useCsb
    // must agree with the flag of the point's soil.
    if (arch) {
        SprSetColHidden(grid, 13, !useCsb);
        SprSetText(grid, 14, SS_HEADER, CString(u"係数"));
        SprSetText(grid, 14, SS_HEADER2, CString(u"換算\n係数\nCN"));
        SprSetText(grid, 15, SS_HEADER2, CString(u"補正N値\n増分\n⊿Nf"));
        SprSetText(grid, 17, SS_HEADER, CString(useCsb ? u"N値補正\n係数\nCsb" : u"補正N値\n\nNa"));
        if (useCsb)
            SprSetText(grid, 18, SS_HEADER, CString(u"補正N値\n\nNa"));
        SprSetColHidden(grid, 18, !useCsb);
        SprSetColHidden(grid, 19, true);
    } else {
        // Types 6 and 8 replace the headings of columns 14 and 15; for the other types of this
        // branch those two are not written here.
        if (cfc) {
            SprSetText(grid, 14, SS_HEADER2, CString(u"cFC"));
            SprSetText(grid, 15, SS_HEADER2, CString(u"-"));
        }
        SprSetText(grid, 17, SS_HEADER, CString(u"補正N値\n\nNa"));
        SprSetText(grid, 18, SS_HEADER, CString(u"三軸強度比\n\nRL"));
        SprSetText(grid, 19, SS_HEADER, JudgeHead(u"補正係数", type, u"cw"));
    }
}

// ---- FL grid ----

void CDspExmData::PreControlFLData(CSpread7* grid)
{
    PrepareGrid(grid);
    const char16_t* const headers[8][2] = {{u"境界", nullptr}, {u"地層\nNo", nullptr}, {u"適用\n土質", nullptr},
        {u"深度", u"(地表)\nx\n(m)"}, {nullptr, u"(調査)\nx\n(m)"}, {u"層厚\nHi\n(m)", nullptr}, {u"N値\nN", nullptr},
        {u"平均\n液状化\n抵抗率\nFL", nullptr}};
    WriteHeaders(grid, headers, 8);
}

void CDspExmData::SetFLData(
    CSpread7* grid, CPrmAnapack* point, int flags, double top, double bottom, const std::vector<int>& motions)
{
    initSpread(grid);
    CPrmJudge2Ary rows;
    // The layer rows are requested whatever the flags say, because the FL averages stand on them;
    // bit 1 still decides about the N value rows.
    if (!BuildRows(grid, point, rows, Bit(flags, 1), 1, true, top, bottom))
        return;
    for (int i = 0; i < rows.GetSize(); ++i) {
        const CPrmJudge2& r = rows[i];
        const long row = i + 1;
        CommonColumns(grid, r, row, 4, true);
        SprSetText(grid, 1, row, r.GetNameEdge());
        if (const tagBORING* plan = IsNRow(r) ? PlanRow(point, r) : nullptr)
            SprSetText(grid, 7, row, IsValidValue(plan->N) ? NText(plan->N) : CString());
        if (const tagSOIL* s = IsSoilRow(r) ? SoilRow(point, r) : nullptr) {
            SprSetText(grid, 2, row, s->name);
            SprSetTextColor(grid, 3, row, s->GetSoilColor(), s->GetSoilTypeStr(true));
            // The position in motions gives the column and its value the slot of aveFL. Motions 0,
            // -1 and 2 put slot 0 in column 8 and slot 2 in column 10; column 9 stays empty, since
            // the index is outside 0 to 2.
            for (size_t k = 0; k < motions.size(); ++k)
                if (motions[k] >= 0 && motions[k] < 3)
                    SprSetDouble(grid, 8 + long(k), row, s->aveFL[motions[k]], 3, kEmpty);
        }
    }
    FinishRows(grid, rows.GetSize());
}

// ---- boring grid ----

void CDspExmData::PreControlBoringData(CSpread7* grid)
{
    PrepareGrid(grid);
    grid->SetLockBackColor(RGB(255, 255, 207));
    const char16_t* const headers[18][2] = {{u"境界", nullptr}, {u"地層\nNo", nullptr}, {u"堆積\n時代", nullptr},
        {u"適用\n土質", nullptr}, {u"深度", u"(地表)\nx\n(m)"}, {nullptr, u"(調査)\nx\n(m)"},
        {u"層厚\nHi\n(m)", nullptr}, {u"N値\nN", nullptr}, {u"N値\n(平均)\nN", nullptr},
        {u"単位体積重量(kN/m3)", u"水位上\nγt1"}, {nullptr, u"水位下\nγt2"}, {nullptr, u"有効\nγ't2"},
        {u"有効層厚", u"Wi\n(m)"}, {nullptr, u"ΣWi\n(m)"}, {u"繰返し三軸強度比", u"RLi"}, {nullptr, u"(平均)\nRL"},
        {u"液状化抵抗率", u"レベル1\nFLi"}, {nullptr, u"レベル1\n(平均)\nFL"}};
    // The level names in the last two headings are provisional: SetBoringData replaces them with
    // the name of its motion.
    WriteHeaders(grid, headers, 18);
}

void CDspExmData::SetBoringData(CSpread7* grid, CPrmAnapack* point, int type, int flags)
{
    // The headings are written before the rows are built, so they name the chosen motion even if
    // the point has no result. initSpread clears from row 1 on and leaves them in place.
    const CString level = CMeasureQuake::Name(type);
    SprSetText(grid, 17, SS_HEADER2, level + u"\nFLi");
    SprSetText(grid, 18, SS_HEADER2, level + u"\n(平均)\nFL");
    initSpread(grid);
    CPrmJudge2Ary rows;
    // No countermeasure rows are added here, so the depths passed are blank and go unused.
    if (!BuildRows(grid, point, rows, Bit(flags, 1), 1, false, BLANK_DOUBLE, BLANK_DOUBLE))
        return;
    const CPrmLiquid* liquid = CMeasureQuake::Liquid(point);
    for (int i = 0; i < rows.GetSize(); ++i) {
        const CPrmJudge2& r = rows[i];
        const long row = i + 1;
        CommonColumns(grid, r, row, 5, false);
        // Only the ground surface and the water level are named in this grid; the other rows leave
        // the first column empty.
        if (r.kind == CPrmJudge2::KindSurface)
            SprSetText(grid, 1, row, CString(u"地表"));
        else if (r.kind == CPrmJudge2::KindWater)
            SprSetText(grid, 1, row, CString(u"水位"));
        if (const tagBORING* plan = IsNRow(r) ? PlanRow(point, r) : nullptr) {
            SprSetText(grid, 8, row, IsValidValue(plan->N) ? NText(plan->N) : CString());
            SprSetDouble(grid, 13, row, plan->thickness, 3, kDash);
            // The N value and the thickness come from the plan and are shown even when there is no
            // result for this index.
            if (r.boringIndex < liquid->GetSize()) {
                const CPrmLiqRes* res = liquid->GetAt(r.boringIndex);
                SprSetDouble(grid, 15, row, res->RL, 3, kDash);
                SprSetDouble(grid, 17, row, res->FL, 3, kDash);
            }
        }
        // The layer's averages and unit weights fill other columns than the boring part above, so
        // a record that is both loses nothing.
        if (const tagSOIL* s = IsSoilRow(r) ? SoilRow(point, r) : nullptr) {
            SprSetText(grid, 2, row, s->name);
            SprSetTextColor(grid, 3, row, s->GetAgeColor(), s->GetAgeStr(true));
            SprSetTextColor(grid, 4, row, s->GetSoilColor(), s->GetSoilTypeStr(true));
            SprSetDouble(grid, 9, row, s->aveN, 2, kDash);
            SprSetDouble(grid, 10, row, s->gmt, 4, kEmpty);
            SprSetDouble(grid, 11, row, s->gmsat, 4, kEmpty);
            SprSetDouble(grid, 12, row, s->gmt2d, 4, kEmpty);
            SprSetDouble(grid, 14, row, s->sumThick, 3, kDash);
            SprSetDouble(grid, 16, row, s->aveRL, 3, kDash);
            SprSetDouble(grid, 18, row, s->aveFL[0], 3, kDash);
        }
    }
    FinishRows(grid, rows.GetSize());
}

// ---- exam result (the SCP design's rows) ----

void CDspExmData::lockExmResultData(
    CSpread7* grid, int row, long color, int topRow, int bottomRow, bool nEditable, bool faiEditable)
{
    // Both cells are locked first, then opened one by one, so a column that may not be edited
    // stays locked in the row's colour.
    SprSetBlockLock(grid, 15, row, 16, row, true);
    SprSetBlockBackColor(grid, 15, row, 16, row, COLORREF(color));
    // A cell opens only between the top and bottom boundaries. The caller sets bottomRow after
    // this call, so the bottom row itself still counts: with the top in row 3 and the bottom in
    // row 9, rows 4 to 9 can open. Once bottomRow is set, later rows stay locked.
    const bool editable = (nEditable || faiEditable) && topRow > 0 && bottomRow == 0;
    if (nEditable) {
        SprSetLock(grid, 15, row, !editable);
        SprSetBackColor(grid, 15, row, editable ? RGB(255, 255, 255) : COLORREF(color));
    }
    if (faiEditable) {
        SprSetLock(grid, 16, row, !editable);
        SprSetBackColor(grid, 16, row, editable ? RGB(255, 255, 255) : COLORREF(color));
    }
}

namespace {

// Whether a display row has a grid row, by the display flags.
bool Written(int kind, int flags)
{
    // SetExmResultData and ReadBack both count grid rows with this test. If they differed, edited
    // values would be read back into the wrong layers.
    switch (kind) {
    case CDspSpr::KindSurface:
    case CDspSpr::KindTop:
    case CDspSpr::KindBottom:
        return true;
    case 2:
    case CDspSpr::KindWater:
    case CDspSpr::KindSoil:
        // The water level shares the case but is written whatever the flags say; the other two
        // kinds need bit 2.
        return Bit(flags, 2) || kind == CDspSpr::KindWater;
    case CDspSpr::KindBoring:
        return Bit(flags, 1);
    default:
        return false;
    }
}

// Takes a bare index, since the display rows are not CPrmJudge2 records; null when it is outside
// the planned layers.
const tagSOIL* PlanSoil(CPrmAnapack* point, int index)
{
    CPrmSoil& soil = point->SoilPlan();
    return index >= 0 && index < soil.GetSize() ? soil.GetAt(index) : nullptr;
}

} // namespace

// Walks the display rows in order and keeps the state of the range between the boundaries: a top
// row opens it, a bottom row closes it. Layer averages, results and editable cells depend on that
// state, so the display rows must come sorted by depth.
void CDspExmData::SetExmResultData(CSpread7* grid, CPrmAnapack* point, int type, CDspSprData& data, int flags,
    bool useN1, bool nEditable, bool faiEditable)
{
    initSpread(grid);
    if (!CMeasureQuake::Liquid(point))
        return;
    // The angle can be edited only if the depth range of the data passes its check; the N value
    // does not depend on this.
    faiEditable = faiEditable && data.CheckDepthRange();
    grid->SetReDraw(FALSE);
    // An upper bound, as some display rows may be skipped; FinishRows colours what remains.
    grid->SetMaxRows(data.GetSize());
    // Columns 15 and 16 with the averages and their locks are used only in the wider grid.
    const bool wide = grid->GetMaxCols() > 13;
    const bool arch = type == 3 || type == 9;
    const CPrmLiquid* liquid = CMeasureQuake::Liquid(point);
    long row = 1;
    double previous = 0;
    int topRow = 0, bottomRow = 0;
    bool inRange = false;
    // Shows the average that GetExmResultDataN later reads back, so both must be called with the
    // same useN1.
    auto averages = [&](const CDspSpr& d, long r) {
        SprSetDouble(grid, 15, r, useN1 ? d.aveN1 : d.aveN, 3, kDash);
        SprSetDouble(grid, 16, r, d.fai, 1, kDash);
    };
    for (int i = 0; i < data.GetSize(); ++i) {
        const CDspSpr& d = *data.GetAt(i);
        // A skipped row moves neither row nor previous, so the thickness further down spans the
        // gap.
        if (!Written(d.kind, flags))
            continue;
        const bool boundary = d.kind == CDspSpr::KindTop || d.kind == CDspSpr::KindBottom;
        SetBackColorRow(grid, row, boundary ? kSalmon : kYellow);
        // In a boring row only the three judgement cells are set; the others are still black from
        // initSpread.
        if (d.kind == CDspSpr::KindBoring)
            SprSetBlockForeColor(grid, 8, row, 10, row, kBlack);
        else
            SprSetBlockForeColor(grid, 1, row, grid->GetMaxCols(), row, kGreen);
        SprSetDouble(grid, 4, row, d.depth, 4, kEmpty);
        SprSetDouble(grid, 5, row, d.depthSurvey, 4, kEmpty);
        if (d.kind != CDspSpr::KindBoring)
            SprSetText(grid, 1, row, d.name);
        if (d.kind != CDspSpr::KindSurface && d.kind != CDspSpr::KindBoring)
            SprSetText(grid, 2, row, d.layerName);
        if (d.kind == CDspSpr::KindSoil) {
            if (const tagSOIL* s = PlanSoil(point, d.index))
                SprSetTextColor(grid, 3, row, s->GetSoilColor(), s->GetSoilTypeStr(true));
            // Layers outside the range show only their name, soil and depths.
            if (inRange) {
                SprSetDouble(grid, 13, row, d.aveFL, 3, kDash);
                SprSetDouble(grid, 12, row, d.sumWi, 3, kDash);
                if (wide) {
                    averages(d, row);
                    lockExmResultData(grid, int(row), long(kYellow), topRow, bottomRow, nEditable, faiEditable);
                }
            }
        } else if (d.kind == CDspSpr::KindBoring) {
            CPrmBoring& plan = point->BoringPlan();
            const tagBORING* b = d.index >= 0 && d.index < plan.GetSize() ? plan.GetAt(d.index) : nullptr;
            // Without bit 2 no layer rows are written, so the boring row itself names its layer
            // and soil.
            if (!Bit(flags, 2)) {
                if (const tagSOIL* s = b ? PlanSoil(point, b->soilIndex) : nullptr)
                    SprSetTextColor(grid, 3, row, s->GetSoilColor(), s->GetSoilTypeStr(true));
                SprSetText(grid, 2, row, d.pointLayerName);
            }
            const double n = b ? b->N : BLANK_DOUBLE;
            // Black means that the planned N value equals the surveyed one, magenta that it was
            // changed; the colour is used again for FL below.
            const bool same = std::abs(n - SurveyedN(point, d.index)) < 1e-13;
            SprSetDoubleColor(grid, 7, row, same ? kBlack : kMagenta, n, 4, kEmpty);
            if (useN1)
                SprSetDouble(grid, 14, row, d.N1, 3, kDash);
            else
                SprSetDouble(grid, 14, row, n, 1, kDash);
            if (inRange && d.index >= 0 && d.index < liquid->GetSize()) {
                const CPrmLiqRes* res = liquid->GetAt(d.index);
                const auto* archRes = arch ? dynamic_cast<const CPrmLiqResArch*>(res) : nullptr;
                SprSetDouble(grid, 8, row, archRes ? archRes->tauL : res->L, 3, kDash);
                SprSetDouble(grid, 9, row, archRes ? archRes->tauD : res->R, 3, kDash);
                SprSetDouble(grid, 10, row, res->FL, 3, kDash);
                // Judgement 1 shows FL in red and 2 shows it in the colour of the N value; any
                // other judgement greys all three result cells.
                if (res->judge == 1)
                    SprSetForeColor(grid, 10, row, kRed);
                else if (res->judge == 2)
                    SprSetForeColor(grid, 10, row, same ? kBlack : kMagenta);
                else
                    SprSetBlockForeColor(grid, 8, row, 10, row, kGrey);
                SprSetDouble(grid, 11, row, b ? b->thickness : BLANK_DOUBLE, 3, kDash);
            }
        } else if (boundary) {
            // If the boundary has a planned layer, the bottom row takes the sum and average from
            // that layer; otherwise they come from the display row itself.
            if (const tagSOIL* s = PlanSoil(point, d.index)) {
                if (!s->name.IsEmpty())
                    SprSetTextColor(grid, 3, row, s->GetSoilColor(), s->GetSoilTypeStr(true));
                if (d.kind == CDspSpr::KindBottom) {
                    SprSetDouble(grid, 12, row, s->sumThick, 3, kDash);
                    SprSetDouble(grid, 13, row, s->aveFL[0], 3, kDash);
                }
            } else if (d.kind == CDspSpr::KindBottom) {
                SprSetDouble(grid, 12, row, d.sumWi, 3, kDash);
                SprSetDouble(grid, 13, row, d.aveFL, 3, kDash);
            }
            if (wide && d.kind == CDspSpr::KindBottom) {
                averages(d, row);
                // Only a bottom row with a valid angle goes through the locking. bottomRow is
                // still 0 here for the first range, which is what lets the cells open.
                if (IsValidValue(d.fai))
                    lockExmResultData(grid, int(row), long(kSalmon), topRow, bottomRow, nEditable, faiEditable);
            }
            // The range changes after the row is written, so a top row is not yet inside it and a
            // bottom row is handled before it closes.
            if (d.kind == CDspSpr::KindTop) {
                inRange = true;
                topRow = int(row);
            } else {
                inRange = false;
                bottomRow = int(row);
            }
        }
        // With bit 1 the stored thickness fits, as every boring row is shown. Otherwise it is the
        // distance from the last written row: depths 2.5 and then 4.0 give 1.5.
        SprSetDouble(grid, 6, row, Bit(flags, 1) ? d.thickness : d.depthSurvey - previous, 4, kEmpty);
        previous = d.depthSurvey;
        ++row;
    }
    // The counter stands one past the last written row.
    FinishRows(grid, row - 1);
}

namespace {

// The grid rows of the display rows that take an edited value back.
template <class Read> void ReadBack(CSpread7* grid, CDspSprData& data, int flags, Read read)
{
    // Repeats the row count of SetExmResultData, so flags must be those of the fill.
    long row = 1;
    int topRow = 0, bottomRow = 0;
    for (int i = 0; i < data.GetSize(); ++i) {
        CDspSpr& d = *data.GetAt(i);
        if (!Written(d.kind, flags))
            continue;
        if (d.kind == CDspSpr::KindTop && topRow == 0)
            topRow = int(row);
        // Takes the layers inside the first range and each bottom row. For surface, top, layer,
        // bottom, layer, it reads rows 3 and 4 and leaves out row 5. A bottom row is recorded only
        // after this test.
        if ((d.kind == CDspSpr::KindSoil && topRow > 0 && bottomRow == 0) || d.kind == CDspSpr::KindBottom)
            read(d, row);
        if (d.kind == CDspSpr::KindBottom && bottomRow == 0)
            bottomRow = int(row);
        ++row;
    }
    (void)grid;
}

} // namespace

void CDspExmData::GetExmResultDataN(CSpread7* grid, CDspSprData& data, int flags, bool useN1)
{
    // A cell without a number gives BLANK_DOUBLE, so emptying the cell blanks the average.
    ReadBack(grid, data, flags,
        [&](CDspSpr& d, long row) { (useN1 ? d.aveN1 : d.aveN) = SprGetDoubleDef(grid, 15, row, BLANK_DOUBLE); });
}

void CDspExmData::GetExmResultDataFai(CSpread7* grid, CDspSprData& data, int flags)
{
    ReadBack(grid, data, flags, [&](CDspSpr& d, long row) { d.fai = SprGetDoubleDef(grid, 16, row, BLANK_DOUBLE); });
}

// ---- detail grid ----

void CDspExmData::setSigma(CSpread7* grid, int row, const CPrmSigmaAry& stresses, double depth, double n)
{
    // Fills the stress columns from the computed profile, for rows without a judgement result. If
    // the depth is not found, the three cells keep their contents and svb stays blank.
    double sv = BLANK_DOUBLE, sve = BLANK_DOUBLE, svb = BLANK_DOUBLE;
    if (stresses.GetSigma(depth, sv, sve, svb)) {
        SprSetDouble(grid, 8, row, sv, 4, kEmpty);
        SprSetDouble(grid, 9, row, sve, 4, kEmpty);
        SprSetDouble(grid, 10, row, svb, 4, kEmpty);
    }
    // N1 needs an N value; callers without one pass a blank, and column 16 is left alone.
    if (IsValidValue(n))
        SprSetDouble(grid, 16, row, CDspExmDataCore::CalcN1(n, svb, false), 3, kEmpty);
}

void CDspExmData::SetDetailData(
    CSpread7* grid, CPrmAnapack* point, int type, CDataRef* ref, int flags, double top, double bottom)
{
    initSpread(grid);
    CPrmJudge2Ary rows;
    if (!BuildRows(grid, point, rows, Bit(flags, 1), Bit(flags, 2), true, top, bottom))
        return;
    CPrmSigmaAry stresses;
    // The profile is built once for the whole fill, and setSigma then looks up single depths in
    // it. With flag 0x10 it is built without ref.
    if (Bit(flags, 0x10))
        point->MakeSigmaAll(stresses);
    else
        point->MakeSigma(stresses, ref);
    const bool arch = type == 3 || type == 9;
    // Decides which columns take D50, Csb and Na below, in step with the headings.
    const bool csb = arch && point->soil().bUseCsb();
    const CPrmLiquid* liquid = CMeasureQuake::Liquid(point);
    for (int i = 0; i < rows.GetSize(); ++i) {
        const CPrmJudge2& r = rows[i];
        const int row = i + 1;
        CommonColumns(grid, r, row, 4, true);
        SprSetText(grid, 1, row, r.GetNameEdge());
        const bool results = !Bit(flags, 0x10) || r.bInRange;
        // The surface and the water level have no result to take stresses from, so these come from
        // the profile.
        if (r.kind == CPrmJudge2::KindSurface || r.kind == CPrmJudge2::KindWater)
            setSigma(grid, row, stresses, r.depth, BLANK_DOUBLE);
        if (const tagBORING* plan = IsNRow(r) ? PlanRow(point, r) : nullptr) {
            if (Bit(flags, 0x10))
                SprSetDouble(grid, 7, row, plan->N, 1, kDash);
            else
                SprSetText(grid, 7, row, IsValidValue(plan->N) ? NText(plan->N) : CString());
            const bool same = std::abs(plan->N - SurveyedN(point, r.boringIndex)) < 1e-13;
            SprSetForeColor(grid, 7, row, same ? kBlack : kMagenta);
            if (const tagTEST* t = point->test().GetAtDepth(plan->depth)) {
                SprSetDouble(grid, 12, row, t->FC, 1, kDash);
                // For types 3 and 9 without Csb, column 13 is hidden and gets no value.
                if (!arch || csb)
                    SprSetDouble(grid, 13, row, t->D50, 3, kDash);
            }
            if (r.boringIndex < liquid->GetSize()) {
                const CPrmLiqRes* res = liquid->GetAt(r.boringIndex);
                // The stresses of a result have two decimals, those from the profile four. They
                // and N1 are shown even out of range; the columns after the next test are not.
                SprSetDouble(grid, 8, row, res->Sgmv, 2, kEmpty);
                SprSetDouble(grid, 9, row, res->SgmvE, 2, kEmpty);
                SprSetDouble(grid, 10, row, res->SgmvN, 2, kEmpty);
                SprSetDouble(grid, 16, row, res->N1, 3, kDash);
                if (results) {
                    SprSetDouble(grid, 11, row, res->rd, 3, kDash);
                    // As in the exam grid, a result of another class falls through to the general
                    // columns, even for types 3 and 9.
                    if (const auto* a = arch ? dynamic_cast<const CPrmLiqResArch*>(res) : nullptr) {
                        SprSetDouble(grid, 14, row, a->Cn, 3, kDash);
                        SprSetDouble(grid, 15, row, a->Nf, 2, kDash);
                        if (csb) {
                            SprSetDouble(grid, 17, row, a->Csb, 3, kDash);
                            SprSetDouble(grid, 18, row, a->Na, 3, kDash);
                        } else {
                            SprSetDouble(grid, 17, row, a->Na, 3, kDash);
                        }
                    } else {
                        SprSetDouble(grid, 14, row, res->c1, 2, kDash);
                        SprSetDouble(grid, 15, row, res->c2, 2, kDash);
                        SprSetDouble(grid, 17, row, res->Na, 3, kDash);
                        SprSetDouble(grid, 18, row, res->RL, 3, kDash);
                        SprSetDouble(grid, 19, row, res->Cw, 3, kDash);
                    }
                }
            } else if (Bit(flags, 0x10)) {
                // A boring beyond the results still gets its stresses from the profile, and an N1
                // worked out from its planned N value.
                setSigma(grid, row, stresses, plan->depth, plan->N);
            }
        }
        if (const tagSOIL* s = IsSoilRow(r) ? SoilRow(point, r) : nullptr) {
            SprSetText(grid, 2, row, s->name);
            if (!s->name.IsEmpty())
                SprSetTextColor(grid, 3, row, s->GetSoilColor(), s->GetSoilTypeStr(true));
            // The blank N value keeps column 16 untouched; only the stresses at the layer's depth
            // are written.
            if (Bit(flags, 2))
                setSigma(grid, row, stresses, s->depth, BLANK_DOUBLE);
        }
    }
    FinishRows(grid, rows.GetSize());
}
