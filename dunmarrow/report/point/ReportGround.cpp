// The ground-height block of the liquefaction reports, on paper and in Word.
#include "report/point/ReportGround.h"

#include "liquefaction/PrmAnapack.h"
#include "model/Core.h"
#include "outside/printlayout/InsAll3.h"

namespace {

// A blank operand keeps the result blank. Adding to the blank marker itself would give a number
// that no longer equals the marker and would print as a depth.
double Sum(double a, double b) { return a == BLANK_DOUBLE || b == BLANK_DOUBLE ? BLANK_DOUBLE : a + b; }
double Difference(double a, double b) { return a == BLANK_DOUBLE || b == BLANK_DOUBLE ? BLANK_DOUBLE : a - b; }

} // namespace

// Gathers the values once so that paper and Word show the same figures. The judgement depth is
// DepthCalc when bInpDepth is set, otherwise the largest depth found with ref.
ReportGround ReportGround::Of(CPrmAnapack& p, const CDataRef* ref)
{
    ReportGround g;
    g.d = p.bInpDepth() ? p.DepthCalc() : p.GetMaxDepthAnalyze(ref);
    g.wI = p.DepthWaterInspect();
    g.wP = p.DepthWaterPlan();
    g.B = p.GetBaseGround(false);
    g.BO = p.GetBaseGroundOffset(false);
    g.O = p.Offset();
    g.shift = BLANK_DOUBLE;
    if (p.Model() == 1) {
        // A fill model without any fill layers counts as a height of 0, not as blank, and
        // BottomOffsetDepth is not asked of an empty list.
        g.shift = p.PlusSoil().GetSize() > 0 ? p.PlusSoil().BottomOffsetDepth() : 0.0;
        g.shiftText = CString(u"加算");
    } else if (p.Model() == 2) {
        g.shift = p.DelH();
        g.shiftText = CString(u"控除");
    }
    return g;
}

void CCore::printGround(CPrmAnapack* p, const ReportGround& g)
{
    // On paper the first column holds the surface the judgement starts from.
    SetPrintStr(39, FormatDouble(g.d, 3));
    CString block("1");
    if (p->Model() == 0) {
        SetPrintStr(31, FormatDouble(g.wI, 3));
        SetPrintStr(38, FormatDouble(g.B, 3));
    } else {
        // The judged surface goes into the first column and the other into the second. With water
        // at 2 m surveyed and 3 m planned, slots 31 and 133 read 2 and 3 when the surveyed surface
        // is judged, 3 and 2 otherwise.
        const bool surveyed = p->bInspectSurface() != 0;
        SetPrintStr(131, FormatDouble(g.shift, 3));
        SetPrintStr(132, g.shiftText);
        SetPrintStr(31, FormatDouble(surveyed ? g.wI : g.wP, 3));
        SetPrintStr(133, FormatDouble(surveyed ? g.wP : g.wI, 3));
        SetPrintStr(38, FormatDouble(surveyed ? g.B : g.BO, 3));
        SetPrintStr(134, FormatDouble(surveyed ? g.BO : g.B, 3));
        // The depth is carried to the other surface by the offset: d = 20 and O = 1.5 give 21.5
        // from the surveyed surface and 18.5 from the planned one.
        SetPrintStr(135, FormatDouble(surveyed ? Sum(g.O, g.d) : Difference(g.d, g.O), 3));
        block = CString(surveyed ? "0" : "2");
    }
    if (m_pInsAll != nullptr)
        m_pInsAll->SetPage(CString("LiqSoil3.gfm"), 1, block);
}

// Requires an open Word server. The prefix names the report's own template blocks, so different
// reports can share this method.
void CCore::printGroundWord(CPrmAnapack* p, const ReportGround& g, const CString& prefix)
{
    // In Word each field keeps the surface its name says.
    CWordServer& word = *m_pWord;
    word.SetField(CString(u"水位調査"), FormatDouble(g.wI, 3));
    word.SetField(CString(u"基盤面調査"), FormatDouble(g.B, 3));
    if (p->Model() == 0) {
        word.SetField(CString(u"判定深度調査"), FormatDouble(g.d, 3));
        word.InsertBlock(prefix + CString(u"＿調査時地形"));
        return;
    }
    const bool surveyed = p->bInspectSurface() != 0;
    word.SetField(CString(u"地盤高"), FormatDouble(g.shift, 3));
    word.SetField(CString(u"加算控除"), g.shiftText);
    word.SetField(CString(u"水位地表"), FormatDouble(g.wP, 3));
    word.SetField(CString(u"基盤面地表"), FormatDouble(g.BO, 3));
    // Only the depth of the surface not judged is converted: with d = 20 and O = 1.5 the pair
    // reads 20 and 21.5 when surveyed, 18.5 and 20 otherwise.
    word.SetField(CString(u"判定深度調査"), FormatDouble(surveyed ? g.d : Difference(g.d, g.O), 3));
    word.SetField(CString(u"判定深度地表"), FormatDouble(surveyed ? Sum(g.O, g.d) : g.d, 3));
    word.InsertBlock(prefix + CString(surveyed ? u"＿調査時地表真" : u"＿調査時地表偽"));
}
