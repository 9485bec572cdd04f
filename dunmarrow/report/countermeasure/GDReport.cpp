// The design report of a gravel-drain countermeasure, on paper (form
// LiqGD.gfm) and in Word (template LiqGD.docx): the countermeasure and its
// point, the design conditions, the depth table with the FL values, the
// improvement range, Tl and Rw, the two design charts with their readings and
// the drain spacing. Both sinks run the same sequence: each Word field has a
// print slot and each Word block a form block.
#include "countermeasure/MeasureQuake.h"
#include "countermeasure/PrmMeasure.h"
#include "geometry/CommonFunc.h"
#include "liquefaction/PrmAnalyzeArray.h"
#include "liquefaction/PrmAnapack.h"
#include "liquefaction/PrmLiqRes.h"
#include "liquefaction/PrmLiquid.h"
#include "model/Case.h"
#include "model/Core.h"
#include "model/Data.h"
#include "model/DspExmDataCore.h"
#include "model/PrmJudge2.h"
#include "model/Rounding.h"
#include "outside/printlayout/InsAll3.h"

#include <QImage>

namespace {

// Writes the gravel-drain report to paper or Word by one sequence of fields and blocks, with a
// small writer choosing the sink. The entry points check that their sink exists, and printGD then
// checks the countermeasure and its analysis point before writing anything. Fields are filled
// first and the following block shows them, so their order matters. The conditions come out even
// for a point without liquefaction results; the depth table, the range, the chart readings and the
// spacing need those results. GetReportMeasure, defined here too, is also the gate of the other
// countermeasure reports.
constexpr int kGdFirstPageRows = 23;
// Table rows on the second and later pages. The first page holds fewer because the table starts
// there below the design conditions.
constexpr int kGdLaterPageRows = 43;

// One field of the report: its Word name and its print slot.
struct GdField
{
    const char16_t* word;
    int slot;
};

// The blank-safe unit conversions: a blank stays blank.
double GdScaled(double value, double factor) { return value == BLANK_DOUBLE ? BLANK_DOUBLE : value * factor; }

} // namespace

// Writes either sink; the paged one when no Word server runs.
class CGdReportWriter
{
public:
    // The writer keeps a reference to the core and owns nothing. With word set, its methods use
    // m_pWord unchecked, so the caller must have tested it; the paper path tests m_pInsAll itself.
    CGdReportWriter(CCore& core, bool word)
        : m_core(core)
        , m_word(word)
    {
    }

    void Field(const GdField& f, const CString& text)
    {
        if (m_word)
            m_core.m_pWord->SetField(CString(f.word), text);
        else
            m_core.SetPrintStr(f.slot, text);
    }
    void Dbl(const GdField& f, double value, int decimals, const CString& blank = CString())
    {
        // A blank value is replaced by the given text before formatting, so the blank marker
        // itself never reaches the report as a number.
        Field(f, value == BLANK_DOUBLE ? blank : FormatDouble(value, decimals));
    }
    void Block(const char16_t* word, const char* paged)
    {
        if (m_word)
            m_core.m_pWord->InsertBlock(CString(word));
        else if (m_core.m_pInsAll != nullptr)
            m_core.m_pInsAll->SetPage(CString("LiqGD.gfm"), 1, CString(paged));
    }
    void Return()
    {
        if (m_word) {
            m_core.m_pWord->InsertBlock(CString(u"ＳｅｔＲｅｔｕｒｎ"));
        } else if (m_core.m_pInsAll != nullptr) {
            m_core.m_pInsAll->SetReturn();
        }
    }
    bool IsWord() const { return m_word; }

private:
    CCore& m_core;
    bool m_word;
};

// Returns the selected countermeasure of the active case when it has the wanted type and its
// calculation is not cleared, otherwise null. The reports pass their own type number, 2 for this
// one, and stop on null, so stale or foreign results are not printed.
CPrmMeasure* CCore::GetReportMeasure(int type) const
{
    const CCase* active = m_CoreMeasure.m_CaseArray.GetActiveCase();
    if (active == nullptr)
        return nullptr;
    CPrmMeasure* measure = active->m_measures.GetSelMeasure();
    if (measure == nullptr || measure->type != type || measure->IsCalcClear())
        return nullptr;
    return measure;
}

void CCore::PrintGD(CData* data)
{
    if (m_pInsAll == nullptr)
        return;
    CGdReportWriter writer(*this, false);
    printGD(writer, data);
}

void CCore::PrintGDWord(CData* data)
{
    if (!m_pWord)
        return;
    CGdReportWriter writer(*this, true);
    printGD(writer, data);
}

void CCore::printGD(CGdReportWriter& out, CData*)
{
    CPrmMeasure* measure = GetReportMeasure(2);
    CPrmAnalyzeArray& points = m_CoreLiquid.m_PrmAnalyzeArray;
    // The selected point is just required to exist. The point reported on is looked up by the
    // countermeasure's own anaID and may be a different one.
    if (measure == nullptr || points.GetSelAnalyze() == nullptr)
        return;
    const CPrmMesGd& gd = measure->gd;
    const CPrmMesGdRes& res = measure->gdRes;
    CPrmAnapack* point = points.GetAtAnaID(gd.anaID);
    if (point == nullptr)
        return;
    // The two dashes differ in their trailing blanks, three here and two in the next: this one
    // serves the depth table, the other the chart readings.
    const CString dash(u"-   ");
    const CString hyphen(u"-  ");

    out.Field({u"改良仕様", 0}, measure->name);
    out.Field({u"地点名", 1}, point->Name());
    out.Field({u"備考", 2}, measure->remark);
    out.Block(u"ＬｉｑＧＤ＿０", "0");

    const double h = gd.GetMesLength(point);
    out.Dbl({u"許容間隙水圧比", 10}, gd.allowRatio, 2);
    out.Field({u"配置", 11}, CString(gd.layout == 0 ? u"正方形配置" : gd.layout == 1 ? u"正三角形配置" : u""));
    out.Dbl({u"ｋｄ", 12}, gd.kd, 1);
    out.Dbl({u"２ａ", 13}, GdScaled(gd.a, 2.0), 0);
    out.Dbl({u"ａ", 14}, gd.a, 0);
    out.Dbl({u"ｈ", 15}, h, 3);
    const double gammaW = m_CoreCommon.m_PrmQuake.gmw;
    out.Dbl({u"γｗ", 16}, gammaW, 1);
    // A blank ks has no split: both parts stay empty.
    if (gd.ks == BLANK_DOUBLE) {
        out.Field({u"ｋｓ", 17}, CString());
        out.Field({u"乗", 18}, CString());
    } else {
        double mantissa = 0.0;
        int exponent = 0;
        // A mantissa of 2.5 with exponent -3 reaches Word as 2.50 and -3 in two fields. Paper gets
        // the single text 2.50 × 10{^-3} in slot 17, and slot 18 is not written.
        GetMantissaExp(gd.ks, mantissa, exponent);
        if (out.IsWord()) {
            out.Dbl({u"ｋｓ", 17}, mantissa, 2);
            out.Field({u"乗", 18}, FormatInt(exponent, BLANK_INT));
        } else {
            // One line for the value, its power raised, before its unit.
            out.Field({u"ｋｓ", 17},
                FormatDouble(mantissa, 2) + CString(u" × 10{^") + FormatInt(exponent, BLANK_INT) + CString(u"}"));
        }
    }
    out.Dbl({u"ｍｖ", 19}, gd.mv, 5);
    // With a mode other than 0 the calculated Nl is shown, otherwise the entered one. The same
    // mode decides further down whether the FL line is printed.
    out.Dbl({u"Ｎｌ", 20}, gd.NlMode != 0 ? res.Nl : gd.NlInput, 3);
    out.Dbl({u"ｔｄ", 21}, gd.td, 1);
    out.Dbl({u"Ｎｅｑ", 22}, gd.Neq, 1);
    out.Block(u"ＬｉｑＧＤ＿１", "1");
    out.Block(u"ＬｉｑＧＤ＿２", "2");

    // A point never judged, or whose result was cleared, holds no rows.
    const CPrmLiquid* liquid = CMeasureQuake::Liquid(point);
    // Leaving here keeps the blocks already laid, so such a report ends after the design
    // conditions.
    if (liquid == nullptr || liquid->GetSize() == 0)
        return;

    // The depth table.
    const bool arch = CData::IsRefArch(GetType());
    const char16_t* head = arch ? u"ＬｉｑＧＤ＿２＿１＿ＨＥＡＤ＿建築" : u"ＬｉｑＧＤ＿２＿１＿ＨＥＡＤ";
    const char* pagedHead = arch ? "4" : "3";
    CPrmJudge2Ary rows;
    point->MakeRecordNew2Ex(rows, 1, 1);
    const double top = gd.GetDepthUp(point);
    const double bottom = gd.GetDepthDw(point);
    // Must run before the loop, which takes its row count and numbers from the list as it stands
    // after this call.
    CDspExmDataCore::AddMeasureDepth(rows, top, bottom, point);
    const CPrmBoring& boring = point->BoringPlan();
    const CPrmSoil& soil = point->SoilPlan();

    out.Block(head, pagedHead);
    // Holds the number of the row about to be written, counted from 1, which is why the test below
    // uses greater-than. With 70 rows the first page takes i = 0 to 22, the second i = 23 to 65,
    // and i = 66 opens the third.
    int rowOnPage = 1;
    int page = 1;
    for (int i = 0; i < rows.GetSize(); ++i) {
        const CPrmJudge2& row = rows[i];
        if (rowOnPage > (page == 1 ? kGdFirstPageRows : kGdLaterPageRows)) {
            // Word has to close the table with its foot block before the page break. Paper skips
            // the foot here and puts the spacer on the new page; both then repeat the head.
            if (out.IsWord()) {
                out.Block(u"ＬｉｑＧＤ＿２＿１＿ＦＯＯＴ", "7");
                out.Return();
            } else {
                out.Return();
                PrintGyokan(3);
            }
            out.Block(head, pagedHead);
            ++page;
            rowOnPage = 1;
        }
        out.Field({u"番号", 30}, FormatInt(i + 1, BLANK_INT));
        out.Field({u"境界", 31}, CString());
        out.Field({u"適用土質", 32}, CString());
        out.Dbl({u"地表深度", 33}, row.level, 3);
        out.Dbl({u"調査深度", 34}, row.depth, 3);
        out.Dbl({u"層厚", 35}, row.interval, 3);
        // The cells are emptied for every row because a print slot keeps its last text; otherwise
        // a layer row would repeat the N or FL of the boring row above it.
        for (const GdField& f : {GdField {u"Ｎ", 36}, GdField {u"Ｌ", 37}, GdField {u"Ｒ", 38}, GdField {u"ＦＬ", 39},
                 GdField {u"Ｗｉ", 40}, GdField {u"ΣＷｉ", 41}, GdField {u"平均ＦＬ", 42}})
            out.Field(f, CString());
        // The index is checked as well as the kind, so a boring row whose index lies outside the
        // boring plan is written without N and results.
        const bool boringRow
            = row.kind == CPrmJudge2::KindBoring && row.boringIndex >= 0 && row.boringIndex < boring.GetSize();
        if (boringRow) {
            const tagBORING* b = boring.GetAt(row.boringIndex);
            out.Field({u"Ｎ", 36}, TrimZeroStr(FormatDouble(b->N, 2)));
            // There may be fewer results than boring depths. A depth beyond them still shows its
            // N, with L, R, FL and Wi left empty.
            if (row.boringIndex < liquid->GetSize()) {
                const CPrmLiqRes* r = liquid->GetAt(row.boringIndex);
                // The building standards judge FL = (τl/σ'z)/(τd/σ'z) and keep
                // both ratios in their own row: those are the row's L and R.
                const auto* building = arch ? dynamic_cast<const CPrmLiqResArch*>(r) : nullptr;
                // The cast gives null for the other standards, or for a result that is not of the
                // building type, and the ordinary L and R are printed then.
                out.Dbl({u"Ｌ", 37}, building ? building->tauD : r->L, 3, dash);
                out.Dbl({u"Ｒ", 38}, building ? building->tauL : r->R, 3, dash);
                out.Dbl({u"ＦＬ", 39}, r->FL, 3, dash);
                out.Dbl({u"Ｗｉ", 40}, b->thickness, 3, dash);
            }
        }
        if (row.bSoil && row.soilIndex >= 0 && row.soilIndex < soil.GetSize()) {
            const tagSOIL* layer = soil.GetAt(row.soilIndex);
            out.Field({u"境界", 31}, layer->name);
            out.Field({u"適用土質", 32}, layer->GetSoilTypeStr(true));
            // The layer sums go on rows that are not boring rows. The test of the kind also keeps
            // out a boring row with an index out of range, for which boringRow is false.
            if (!boringRow && row.kind != CPrmJudge2::KindBoring) {
                out.Dbl({u"ΣＷｉ", 41}, layer->sumThick, 3, dash);
                out.Dbl({u"平均ＦＬ", 42}, layer->aveFL[0], 3, dash);
            }
        }
        const CString edge = row.GetNameEdge();
        // Written last on purpose: a row that has an edge name shows it in place of the layer name
        // set above.
        if (!edge.IsEmpty())
            out.Field({u"境界", 31}, edge);
        ++rowOnPage;
        if (row.bSoil)
            out.Block(u"ＬｉｑＧＤ＿２＿１＿ＤＡＴＡ", "5");
        else
            out.Block(u"ＬｉｑＧＤ＿２＿１＿ＤＡＴＡ２", "6");
    }
    out.Block(u"ＬｉｑＧＤ＿２＿１＿ＦＯＯＴ", "7");

    out.Dbl({u"上面", 50}, top, 3);
    out.Dbl({u"下面", 51}, bottom, 3);
    out.Dbl({u"改良高さ", 52}, gd.GetDepthLength(point), 3);
    out.Block(u"ＬｉｑＧＤ＿２＿３", "8");
    out.Return();
    out.Block(u"ＬｉｑＧＤ＿３", "9");

    // With Nl entered directly there is no FL to state, so the line and its block are left out.
    if (gd.NlMode != 0) {
        out.Dbl({u"ＦＬ", 53}, gd.FL, 3);
        out.Block(u"ＬｉｑＧＤ４", "10");
    }

    out.Block(u"ＬｉｑＧＤ５", "11");
    out.Dbl({u"ｔｌ", 54}, res.tl, 3);
    // The factors bring the inputs to centimetre units: a γw of 9.8 becomes 0.0098, a radius a of
    // 200 becomes 20, and further down a height h of 5 becomes 500. Blank inputs stay blank.
    out.Dbl({u"γｗ単位ｃｍ", 55}, GdScaled(gammaW, 1.0 / 1000.0), 3);
    out.Dbl({u"ａ単位ｃｍ", 56}, GdScaled(gd.a, 0.1), 3);
    out.Dbl({u"Ｔｌ", 57}, res.Tl, 1);
    out.Block(u"ＬｉｑＧＤ６", "12");
    out.Dbl({u"ｈ単位ｃｍ", 58}, GdScaled(h, 100.0), 2);
    out.Dbl({u"Ｒｗ", 59}, res.Rw, 2);
    out.Block(u"ＬｉｑＧＤ７", "13");
    // The charts follow the Tl and Rw lines, which would else stand alone on
    // a page, side by side in Word as on paper; both break by themselves
    // where they do not fit.

    if (out.IsWord()) {
        for (int slot = 0; slot < 2; ++slot) {
            // Detach yields a unique_ptr, and its ownership moves on to InsertPicture. A slot
            // without an image is skipped, while the captions and readings below are still
            // written.
            if (std::unique_ptr<QImage> image = m_Bitmap[slot].Detach())
                m_pWord->InsertPicture(CString(slot == 0 ? u"GDグラフ1" : u"GDグラフ2"), std::move(image));
        }
    }
    CString suffix;
    // The range named in the caption follows the Tl used for the charts: 80.0 still gives 2～80,
    // and 80.1 gives 50～2000. A blank Tl adds no range.
    if (res.TlChart != BLANK_DOUBLE)
        suffix = CString(res.TlChart <= 80.0 ? u"  Tl = 2～80" : u"  Tl = 50～2000");
    // Joins the Rw of one chart with the shared range, for example Rw = 1.50 followed by Tl =
    // 2～80. A blank Rw drops its own part and keeps the range.
    auto caption
        = [&](double rw) { return (rw == BLANK_DOUBLE ? CString() : CString("Rw = ") + FormatDouble(rw, 2)) + suffix; };
    out.Field({u"グラフ１", 60}, caption(res.RwLow));
    out.Field({u"グラフ２", 61}, caption(res.RwHigh));
    out.Dbl({u"Ｒｗ＿Ｃａｌｃ", 62}, res.Rw, 2);
    out.Dbl({u"Ｒｗ＿Ｒｅａｄ１", 63}, res.RwLow, 2);
    out.Dbl({u"Ｒｗ＿Ｒｅａｄ２", 64}, res.RwHigh, 2);
    // Prints TlChart, the value that also picks the range in the captions, and not the Tl already
    // shown in slot 57.
    out.Dbl({u"Ｔｌ＿Ｃａｌｃ", 65}, res.TlChart, 1);
    out.Field({u"Ｔｌ＿Ｒｅａｄ１", 66}, FormatInt(res.TlLow, BLANK_INT));
    out.Field({u"Ｔｌ＿Ｒｅａｄ２", 67}, FormatInt(res.TlHigh, BLANK_INT));
    // In these names the first Low or High goes with the chart, matching RwLow and RwHigh, and the
    // second with the Tl reading, matching TlLow and TlHigh. A reading that is blank shows the
    // hyphen.
    out.Dbl({u"ａｂＴｌ＿Ｒｅａｄ１＿１", 68}, res.abLowLow, 3, hyphen);
    out.Dbl({u"ａｂＴｌ＿Ｒｅａｄ２＿１", 69}, res.abLowHigh, 3, hyphen);
    out.Dbl({u"Ｔｌａｂ１", 70}, res.abRwLow, 3, hyphen);
    out.Dbl({u"ａｂＴｌ＿Ｒｅａｄ１＿２", 71}, res.abHighLow, 3, hyphen);
    out.Dbl({u"ａｂＴｌ＿Ｒｅａｄ２＿２", 72}, res.abHighHigh, 3, hyphen);
    out.Dbl({u"Ｔｌａｂ２", 73}, res.abRwHigh, 3, hyphen);
    out.Dbl({u"Ｒｗａｂ", 74}, res.ab, 3);
    // b is compared with the integer blank marker, so it cannot go through Dbl, which knows just
    // the floating-point one.
    out.Field({u"ｂ", 75}, res.b == BLANK_INT ? CString() : FormatDouble(res.b, 0));
    out.Block(u"ＬｉｑＧＤ８", "14");

    out.Dbl({u"ｂ単位ｍ", 76}, res.bMetre, 3);
    // The spacing appears twice, as calculated and then as S after rounding, with the rounding
    // step between them.
    out.Dbl({u"Ｓ", 77}, res.SCalc, 3);
    out.Dbl({u"間隔丸め", 78}, gd.pitchRound, 3);
    out.Dbl({u"Ｓ丸め", 79}, res.S, 3);
    // The factor is a fixed text chosen by layout and takes no part in a calculation here. For
    // another layout number the field is not written.
    if (gd.layout == 0 || gd.layout == 1)
        out.Field({u"配置間隔", 80}, CString(gd.layout == 0 ? "1.77" : "1.90"));
    out.Block(u"ＬｉｑＧＤ９", "15");
}
