/*
 * Formats a case's results as text and lays them as blocks of the CaseMemo forms. The printing
 * functions fill the numbered slots first and then place the block that shows them, adding one to
 * the report's line count.
 */
#include "report/CaseMemoLines.h"

#include "outside/arninput/Case.h"
#include "report/PrnARN.h"

namespace casememo {

CString ResultLine(double fs, double pr, int state)
{
    CString line(state == 0 ? u"常時　" : u"地震時　");
    // Factors below -1e32 count as not computed, so Pr is dropped as well. With fs 1.5 and pr
    // -1e33 a normal line ends at "Fs = 1.500".
    if (fs < -1e32)
        return line + CString(u"Fs = 未計算");
    CString text;
    text.Format(u"Fs = %.3f", fs);
    line += text;
    if (pr > -1e32) {
        text.Format(u"　Pr = %.2f", pr);
        line += text;
    }
    return line;
}

void PrintResultLines(CPrnARN& report)
{
    if (report.m_pCase)
        PrintResultLines(report, report.m_pCase->m_Fs.data(), report.m_pCase->m_Pr.data());
}

void PrintResultLines(CPrnARN& report, const double fs[2], const double pr[2])
{
    const arn::CCase* c = report.m_pCase;
    if (!c)
        return;
    // Block "3" shows the method (slot 2) and the states (slots 3 and 4);
    // a seismic-only case shows its one state first.
    report.SetValue(2, report.GetCalcName());
    // Lines are packed from the front: a seismic-only case fills lines[0] and leaves lines[1]
    // empty, so slot 4 prints blank.
    CString lines[2];
    int n = 0;
    if (c->HasNormal())
        lines[n++] = ResultLine(fs[0], pr[0], 0);
    if (c->HasSeismic())
        lines[n++] = ResultLine(fs[1], pr[1], 1);
    report.SetValuePair(3, 4, lines[0], lines[1]);
    report.PlaceBlock(CString(u"CaseMemoT.gfm"), CString(u"3"));
    report.m_dLineCount += 1;
    report.PrintGyokan(2);
}

void PrintStateLine(CPrnARN& report, int state)
{
    const arn::CCase* c = report.m_pCase;
    if (!c)
        return;
    // The state indexes both arrays directly, so it must be 0 or 1.
    report.SetValue(2, ResultLine(c->m_Fs[size_t(state)], c->m_Pr[size_t(state)], state));
    report.PlaceBlock(CString(u"CaseMemoT.gfm"), CString(u"5"));
    report.m_dLineCount += 1;
}

void PrintSectionFrame(CPrnARN& report, bool landscape)
{
    report.PlaceBlock(CString(landscape ? u"CaseMemoY.gfm" : u"CaseMemoT.gfm"), CString(u"4"));
    report.m_dLineCount += 1;
}

const char16_t* SectionFrameName() { return u"断面図"; }

} // namespace casememo
