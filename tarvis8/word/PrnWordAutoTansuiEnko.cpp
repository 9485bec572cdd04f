// The ponding summary of the ponded-slope report: the ponding summary's
// blocks filled from the ponding data of the ponded-slope calculation the
// report shows, with its own seismic state and both residual water lines.
#include "report/PrnManager.h"

#include "outside/arninput/Shape.h"
#include "outside/arnplan/TansuiArc.h"
#include "outside/arnplan/TansuiData.h"

#include <algorithm>

namespace {

// Formats a coordinate by its item code, with the same FormatNum flag and empty last argument at
// each use in the residual line table.
CString AutoTansuiEnkoR(double v, int item) { return CPrnManager::FormatNum(v, item, true, CString()); }

} // namespace

// Lays the summary in a fixed order: title, conditions, results with their figures, then the
// section. The method name in the title depends on whether the standard water method is set;
// otherwise the title names the fill dam method.
void CPrnManager::WordAutoTansuiEnko()
{
    // Without a ponded-slope calculation there is no summary.
    if (!m_pWordTansuiArc)
        return;
    const arn::CTansuiData& data = m_pWordTansuiArc->GetTansuiData();
    WordCaseMemo(CString(data.IsTansuiStandardWater() ? u"湛水計算(基準水面法)" : u"湛水計算(フィルダム法)"), false);
    const int lines = WordAutoTansuiEnkoJouken();
    // The conditions return the line they ended on, and the results stay on this page only if
    // their count fits in what is left of 41. With lines at 30 there is room for 11: a count of 11
    // stays, 12 moves on.
    if (m_pWordTansuiArc->IsResult() > 41 - lines)
        WordSetReturn();
    else
        WordGyokan(0);
    WordAutoTansuiEnkoPic();
    WordSetReturn();
    WordAutoTansuiSection();
}

// Needs m_pWordTansuiArc to be set, which WordAutoTansuiEnko checks first. Only the standard water
// method has a planned value to print here; the fill dam method puts dashes in the same two
// fields.
void CPrnManager::WordAutoTansuiEnkoSettings()
{
    const arn::CTansuiData& data = m_pWordTansuiArc->GetTansuiData();
    WordAutoTansuiPlanned(data);
    if (data.IsTansuiStandardWater()) {
        WordAutoTansuiField(
            CString(u"Ｇｙａｋｕｓａｎ"), FormatNum(data.GetTansuiBase().m_Gyakusan, 14, true, CString()));
        WordAutoTansuiField(CString(u"Ｈｏｓｅｉ"), CString(u"個々に計算"));
    } else if (data.IsTansuiFilldam()) {
        WordAutoTansuiField(CString(u"Ｇｙａｋｕｓａｎ"), CString(u"-"));
        WordAutoTansuiField(CString(u"Ｈｏｓｅｉ"), CString(u"-"));
    }
}

int CPrnManager::WordAutoTansuiEnkoJouken()
{
    const arn::CTansuiData& data = m_pWordTansuiArc->GetTansuiData();
    WordMidasi10();
    WordAutoTansuiEnkoSettings();
    WordAutoTansuiBlock(
        CString(data.IsQuake() == 0 ? u"ＶＰ＿ＡｕｔｏＴａｎｓｕｉ＿０" : u"ＶＰ＿ＡｕｔｏＴａｎｓｕｉ＿１"), 0);
    WordGyokan(2);
    const CString tiso(u"ＶＰ＿ＡｕｔｏＴａｎｓｕｉＴｉｓｏ＿");
    // With strata the water rows and the strata rows share one block family. A residual line
    // setting of 1 overrides that prefix for the water rows only, so p still serves the strata.
    const CString p = data.GetTansuiBase().m_nStrata ? tiso : CString(u"ＶＰ＿ＡｕｔｏＴａｎｓｕｉ＿");
    WordAutoTansuiWaterRows(
        data, data.m_nZanLine == 1 ? CString(u"ＶＰ＿ＡｕｔｏＴａｎｓｕｉＮｅｗＷａｔｅｒ＿") : p, true);
    if (data.GetTansuiBase().m_nStrata) {
        WordAutoTansuiStrata(p);
        m_nWordLine += 3;
    }
    // The rates and the table of the two residual lines follow only for a setting of 1. Both exits
    // return the running line count, which the caller needs for its page decision.
    if (data.m_nZanLine != 1)
        return m_nWordLine;
    WordGyokan(2);
    WordAutoTansuiRates(data);
    WordAutoTansuiBlock(tiso + CString(u"１２"), 3);
    WordGyokan(2);
    const arn::CShape* lines[2] = {data.GetZanLine(0), data.GetZanLine(1)};
    // A missing line counts as zero points, so the row loop below skips it and never follows the
    // null pointer.
    const int counts[2] = {lines[0] ? lines[0]->GetSize() : 0, lines[1] ? lines[1]->GetSize() : 0};
    WordAutoTansuiField(CString(u"Ｎａｍｅ１"), EscapeXml(lines[0] ? lines[0]->GetName() : CString()));
    WordAutoTansuiField(CString(u"Ｎａｍｅ２"), EscapeXml(lines[1] ? lines[1]->GetName() : CString()));
    WordAutoTansuiBlock(tiso + CString(u"ＨＥＡＤ＿１３"), 2);
    // The longer line sets the number of rows. With 3 and 5 points there are 5 rows, and rows 4
    // and 5 carry only X2 and Y2.
    const int rows = std::max(counts[0], counts[1]);
    for (int i = 0; i < rows; ++i) {
        // Tested before the row is laid, so the heading is repeated ahead of the row that no
        // longer fits. The count is then set outright to 2 for the repeated heading.
        if (m_nWordLine > 41) {
            WordSetReturn();
            WordAutoTansuiBlock(tiso + CString(u"ＨＥＡＤ＿１３"), 0);
            m_nWordLine = 2;
        }
        // All five fields are emptied first because the loop over the two lines sets nothing for a
        // line that has run out of points.
        for (const char16_t* f : {u"Ｎｏ", u"Ｘ１", u"Ｙ１", u"Ｘ２", u"Ｙ２"})
            WordAutoTansuiField(CString(f), CString());
        CString number;
        number.Format(u"%4d", i + 1);
        WordAutoTansuiField(CString(u"Ｎｏ"), number);
        for (int k = 0; k < 2; ++k) {
            if (i >= counts[k])
                continue;
            const arn::CDPoint* pt = lines[k]->GetAt(i);
            WordAutoTansuiField(CString(k ? u"Ｘ２" : u"Ｘ１"), AutoTansuiEnkoR(pt ? pt->x : -9e32, 33));
            WordAutoTansuiField(CString(k ? u"Ｙ２" : u"Ｙ１"), AutoTansuiEnkoR(pt ? pt->y : -9e32, 34));
        }
        WordAutoTansuiBlock(tiso + CString(u"ＤＡＴＡ＿１４"), 1);
    }
    return m_nWordLine;
}

void CPrnManager::WordAutoTansuiEnkoPic()
{
    WordMidasi11();
    WordAutoTansuiEnkoKekka(0);
    WordGyokan(2);
    WordAutoTansuiEnkoKekka(1);
    WordAutoTansuiFigures();
}

// The argument passes straight to WordAutoTansuiResults: 0 for the first results block and 1 for
// the second. The seismic flag comes from the ponding data, not from the report's case.
void CPrnManager::WordAutoTansuiEnkoKekka(int falling)
{
    arn::CTansuiData& data = m_pWordTansuiArc->GetTansuiData();
    WordAutoTansuiResults(data, falling, data.IsQuake() != 0, true);
}
