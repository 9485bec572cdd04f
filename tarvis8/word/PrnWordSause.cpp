// The seepage-flow report as a Word document: the entry, the result of the
// selected rainfall and the list of the results over time. The driver's
// mode, method and planned factors are those of the printed report.
#include "report/PrnManager.h"

#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/arnplan/seepage/SauseDriver.h"
#include "outside/word/WordServer.h"
#include "report/kinds/PrnSauseOp.h"

namespace {

// Opens the Word template, runs the sections switched on by the seepage driver's print flags and
// closes the document with its end block. Each section reaches the driver through its own
// CPrnSauseOp on the manager's view, sets fields and pictures on the shared Word server, then
// inserts the block that goes with them. m_nWordLine counts the lines used on the page, and the
// list of results tests it against 41.
CString WordSauseFixed(const char16_t* format, double v)
{
    CString s;
    s.Format(CString(format), v);
    return s;
}

// The state whose safety factor a result shows: 1 seismic, 0 normal.
int WordSauseState(const arn::CSauseDriver& d) { return d.m_bQuake ? 1 : 0; }

} // namespace

// Does nothing without a Word server. With a server but no Taisakukou(), the template is still
// opened and given its end block, with no sections between.
void CPrnManager::WordSauseOp()
{
    CWordServer* word = GetWord();
    if (!word)
        return;
    word->Open(GetPrnFolder() + CString(u"ARN_MORIDO.docx"), TRUE);
    if (arn::CTaisakukou* works = Taisakukou()) {
        const arn::CSauseDriver& d = works->GetSause();
        bool written = false;
        // Breaks the page only when another section was started earlier, so the document does not
        // open with a break. With flags 1 and 2 on and 0 and 3 off, the one break falls between
        // the conditions and the list.
        auto section = [&](bool on, void (CPrnManager::*entry)()) {
            if (!on)
                return;
            if (written)
                WordSetReturn();
            (this->*entry)();
            written = true;
        };
        section(d.m_print[0] && !d.IsTeijouKeisan(), &CPrnManager::WordShintouryuResult);
        section(d.m_print[1] != 0, &CPrnManager::WordShintouryuJouken);
        section(d.m_print[2] != 0, &CPrnManager::WordShintouryuItiran);
        section(d.m_print[3] != 0, &CPrnManager::WordShintouryuHuhowa);
    }
    word->InsertBlock(CString(u"Ｅｎｄ"));
}

// Uses GetWord() without a test, so the caller must have found the server first, as WordSauseOp
// does.
void CPrnManager::WordShintouryuResult()
{
    CWordServer& word = *GetWord();
    CPrnSauseOp report;
    report.SetView(m_pView);
    arn::CSauseDriver* d = report.Driver();
    if (!d)
        return;
    const int s = d->m_nSelect;
    // Results may be fewer than the rain records: without a result at the
    // selected record there is nothing to show.
    const arn::CSauseResultSuii* result = s >= 0 && s < d->m_results.GetSize() ? d->m_results.GetAt(s) : nullptr;
    const arn::CSauseRainData* step = s >= 0 && s < d->m_steps.GetSize() ? d->m_steps.GetAt(s) : nullptr;
    if (!result || !step)
        return;
    const bool repeat = report.IsRepeat();
    const int seismic = WordSauseState(*d);
    word.SetField(CString(u"ｓｔｒＳｉｋｉ"), CString(d->m_nType == 1 ? u"定常流解析" : u"非定常流解析"));
    word.SetField(CString(u"ＲａｉｎＮａｍｅ"), EscapeXml(d->RainPatternText()));
    word.SetField(CString(u"ＣａｌｃＮａｍｅ"), arn::CCalcDriver::CalcNameFromID(report.MethodNumber(), -1, -1, -1));
    word.SetField(CString(u"ＳｕｂｅｒｉＴｙｐｅ"), CString(repeat ? u"繰り返し円弧すべり" : u"指定すべり"));
    word.SetField(CString(u"ｐＦｓ"), FormatNum(report.PlannedFs(seismic), 13, true, CString()));
    double fs = -9e32;
    // A repeated arc takes its factor from the accepted mesh point, a designated slip from the
    // result itself. Without an accepted point fs is -9e32, the number used here for no value.
    if (repeat)
        fs = result->GetAcceptData() ? result->GetAcceptData()->fs[seismic] : -9e32;
    else
        fs = result->GetFs(seismic);
    word.SetField(CString(u"Ｆｓ"), FormatNum(fs, 13, true, CString()));
    const arn::CSauseRainData rain = *step;
    word.SetField(CString(u"Ｔｉｍｅ"), WordSauseFixed(u"%.2f", rain.m_time));
    word.SetField(CString(u"ｑｉｎ"), WordSauseFixed(u"%.3f", rain.m_inflow));
    word.SetField(CString(u"ｑｏｕｔ"), WordSauseFixed(u"%.3f", rain.m_outflow));
    const int unit = d->m_nFlowUnit;
    word.SetField(CString(u"ＵＴＭ"),
        CString(unit == 1   ? u"(m^3/min)"
                : unit == 2 ? u"(m^3/h)"
                : unit == 3 ? u"(m^3/day)"
                            : u"(m^3)"));
    WordInsertPicture(CString("FS_RAIN_SEL"), CRect(0, 0, 960, 420));
    WordInsertPicture(CString("SAUSE_RESULT"), CRect(0, 0, 960, 650));
    word.InsertBlock(CString(u"ＶＰ＿ＳｈｉｎｔｏｕｒｙｕＲｅｓｕｌｔ＿０"));
}

// A steady analysis gets one figure and no table. An unsteady one gets the chart over time and
// then the table of steps.
void CPrnManager::WordShintouryuItiran()
{
    CWordServer& word = *GetWord();
    CPrnSauseOp report;
    report.SetView(m_pView);
    arn::CSauseDriver* d = report.Driver();
    if (!d)
        return;
    const CString stem(u"ＶＰ＿ＳｈｉｎｔｏｕｒｙｕＩｔｉｒａｎ＿");
    if (d->m_nType == 1) {
        WordInsertPicture(CString("STEADY_FLOW_ANALYSIS_RESULT"), CRect(0, 0, 900, 650));
        word.InsertBlock(stem + CString(u"１０"));
        m_nWordLine += 23;
        return;
    }
    // The chart counts 15 lines: from 26 it ends at 41 and stays, from 27 it would reach 42 and
    // moves to a new page.
    if (m_nWordLine + 15 > 41)
        WordSetReturn();
    else
        WordGyokan(2);
    WordInsertPicture(CString("FS_RAIN_CHANGE_WITH_TIME"), CRect(0, 0, 900, 400));
    word.InsertBlock(stem + CString(u"０"));
    m_nWordLine += 15;
    if (d->m_steps.GetSize() == 0)
        return;
    const bool repeat = report.IsRepeat();
    // Header and row blocks go in pairs: 1 with 2 for repeated arcs, whose rows also get centre
    // and radius fields, and 5 with 6 for a designated slip.
    const CString head = stem + CString(repeat ? u"ＨＥＡＤ＿１" : u"ＨＥＡＤ＿５");
    const CString row = stem + CString(repeat ? u"ＤＡＴＡ＿２" : u"ＤＡＴＡ＿６");
    if (m_nWordLine + 4 > 41)
        WordSetReturn();
    word.InsertBlock(head);
    m_nWordLine += 2;
    const int seismic = WordSauseState(*d);
    for (int i = 0; i < d->m_steps.GetSize(); ++i) {
        // Steps past the end of the results, or without an accepted arc, get no row but keep their
        // number: if the second of three steps has none, the rows read 1 and 3.
        const arn::CSauseResultSuii* r = i < d->m_results.GetSize() ? d->m_results.GetAt(i) : nullptr;
        if (!r)
            continue;
        const arn::CRepMeshPoint* p = repeat ? r->GetAcceptData() : nullptr;
        if (repeat && !p)
            continue;
        word.SetField(CString(u"Ｎｏ"), FormatInt(i + 1, int(0x80000000), CString()));
        word.SetField(CString(u"ＲａｉｎＴｉｍｅ"), WordSauseFixed(u"%.2f", d->m_steps.GetAt(i)->m_time));
        if (repeat) {
            word.SetField(CString(u"Ｘｃ"), FormatNum(p->xc, 33, true, CString()));
            word.SetField(CString(u"Ｙｃ"), FormatNum(p->yc, 34, true, CString()));
            word.SetField(CString(u"ｒ"), FormatNum(p->r, 33, true, CString()));
        }
        word.SetField(CString(u"Ｆｓ"), FormatNum(repeat ? p->fs[seismic] : r->GetFs(seismic), 13, true, CString()));
        word.SetField(CString(u"ｓｔｒＢｉｋｏｕ"), CString());
        // Tested before the row goes in, so a row may still start at 41. A new page repeats the
        // header, whose two lines are the new count.
        if (m_nWordLine > 41) {
            WordSetReturn();
            word.InsertBlock(head);
            m_nWordLine = 2;
        }
        word.InsertBlock(row);
        m_nWordLine += 1;
    }
}
