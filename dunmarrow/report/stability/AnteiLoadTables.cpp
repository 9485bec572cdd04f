// The distributed and concentrated load tables of the stability input
// report, on paper and in Word. Each takes the line count of its page and
// returns the count after the table, so that the report's page bookkeeping
// runs on through them. The entry members of the report are here too.
#include "report/stability/AnteiInputWriter.h"

#include "model/Case.h"
#include "model/Core.h"
#include "outside/printlayout/InsAll3.h"

#include <vector>

namespace {

// Lays out the two load tables through one template per sink; the core's members supply the loads,
// the block names and a function that fills in one row. Control makes a loop: an entry member
// creates the writer, the writer's load section calls back into the table members, and these
// return the new line count. A table without loads prints nothing and returns the count unchanged,
// so the caller need not know which kinds of load exist.
const char kAnteiLoadForm[] = "LiqAntei0Soil.gfm";

// The loads of a kind that act in the load condition, in list order.
std::vector<const CSpLoad*> AnteiLoadsOf(const CCase* active, bool distributed, int condition)
{
    // The pointers are borrowed from the case, so the list is usable only while its load array
    // stays unchanged.
    std::vector<const CSpLoad*> out;
    // No case, or a condition other than 0 or 1, gives an empty list, which the tables treat as
    // nothing to print; the range test also protects the index into bCase.
    if (active == nullptr || condition < 0 || condition > 1)
        return out;
    const CSpLoadArray& loads = active->m_prmSection.danmenTikei.loads;
    for (int i = 0; i < loads.GetSize(); ++i) {
        const CSpLoad* load = loads.GetAt(i);
        if (load != nullptr && load->bCase[condition] && (distributed ? load->IsDist() : load->IsConcent()))
            out.push_back(load);
    }
    return out;
}

CString AnteiMark(int flag) { return CString(flag ? u"○" : u"-"); }

// The direction texts of a concentrated load: the named direction, or the
// angle of an inclined one.
void AnteiDirection(const CSpLoad& load, CString& named, CString& angle)
{
    static const char16_t* const names[] = {u"鉛直", u"右方向", u"左方向"};
    // Both texts are cleared first, so at most one comes back filled. Direction 3 with an angle of
    // 12.5 gives "12.5°"; a blank angle or an unknown direction leaves both empty.
    named = CString();
    angle = CString();
    if (load.nDirection >= 0 && load.nDirection <= 2)
        named = CString(names[load.nDirection]);
    else if (load.nDirection == 3 && load.dAngle != BLANK_DOUBLE)
        angle = FormatDouble(load.dAngle, 1) + CString(u"°");
}

// One load table on paper: the page test, the header, a row block per load
// (refilling the slots) and the closing block; the line count after it.
template <typename Fill>
int AnteiPagedLoadTable(CCore& core, const std::vector<const CSpLoad*>& loads, const char* const blocks[3],
    bool spacerOnSamePage, int lineCount, Fill fill)
{
    // Returning before any block keeps an empty table from printing a header and from shifting the
    // count.
    if (loads.empty() || core.m_pInsAll == nullptr)
        return lineCount;
    CInsAll3& layout = *core.m_pInsAll;
    const CString form(kAnteiLoadForm);
    if (lineCount > 40) {
        layout.SetReturn();
        core.PrintGyokan(3);
        // The 5 lines at the top and the 6 of the header make 11, the same value the break inside
        // the loop sets directly. The two places must change together.
        lineCount = 5;
    } else if (spacerOnSamePage) {
        // Separates the table from the one above it; this spacing is not added to the count.
        core.PrintGyokan(0);
    }
    layout.SetPage(form, 1, CString(blocks[0]));
    lineCount += 6;
    for (const CSpLoad* load : loads) {
        // The header of a table starting at 40 brings the count to 46, so one load still prints
        // and the second moves on. A continuation page starts at 11 and holds 36 loads.
        if (lineCount > 46) {
            layout.SetPage(form, 1, CString(blocks[2]));
            layout.SetReturn();
            core.PrintGyokan(3);
            layout.SetPage(form, 1, CString(blocks[0]));
            lineCount = 11;
        }
        // The slots must be filled before the row block is emitted, because the block takes its
        // texts from them.
        fill(*load);
        layout.SetPage(form, 1, CString(blocks[1]));
        ++lineCount;
    }
    layout.SetPage(form, 1, CString(blocks[2]));
    // The closing block counts as one line, so the next table starts its own page test below it.
    return lineCount + 1;
}

// The same in Word: the header block, a data block per load; the caller
// adds what follows the rows.
template <typename Fill>
int AnteiWordLoadTable(CWordServer& word, const std::vector<const CSpLoad*>& loads, const char16_t* head,
    const char16_t* data, int lineCount, Fill fill)
{
    // Does not test for an empty list: the callers return beforehand, otherwise a lone header
    // would print. The spacer is needed only when the table stays on the page, hence the 2 lines
    // in that branch alone.
    if (lineCount > 40) {
        word.InsertBlock(CString(u"ＳｅｔＲｅｔｕｒｎ"));
        word.SetCell(CString("all"), -1, CString());
        lineCount = 0;
    } else {
        word.InsertBlock(CString(u"Ｇｙｏｋａｎ＿２"));
        lineCount += 2;
    }
    word.SetField(CString(u"（Ｍｏｄｅ）"), CString());
    word.InsertBlock(CString(head));
    lineCount += 3;
    for (const CSpLoad* load : loads) {
        // From a count of 40 the spacer and header lead to 45, so two loads fit and the third
        // opens a page. The header is repeated there and the count restarts at 3, leaving room for
        // 44 loads.
        if (lineCount > 46) {
            word.InsertBlock(CString(u"ＳｅｔＲｅｔｕｒｎ"));
            word.InsertBlock(CString(head));
            lineCount = 3;
        }
        fill(*load);
        word.InsertBlock(CString(data));
        ++lineCount;
    }
    return lineCount;
}

} // namespace

// Does nothing without a layout or an active case. The writer lives for this call and works on the
// core and the case by reference.
void CCore::PrintAntei0Tikei(CData* data)
{
    CCase* active = m_CoreMeasure.m_CaseArray.GetActiveCase();
    if (m_pInsAll == nullptr || active == nullptr)
        return;
    CAnteiInputWriter writer(*this, false);
    writer.Run(*active, data);
}

void CCore::PrintAntei0TikeiWord(CData* data)
{
    CCase* active = m_CoreMeasure.m_CaseArray.GetActiveCase();
    // The writer uses m_pWord without testing it, so this check is what makes the Word run
    // possible.
    if (!m_pWord || active == nullptr)
        return;
    CAnteiInputWriter writer(*this, true);
    writer.Run(*active, data);
}

// Prints the distributed loads, with two positions and two intensities per row. No spacer is asked
// for, as the table directly follows the section heading.
int CCore::PrintLoadSub(int condition, int lineCount)
{
    static const char* const blocks[3] = {"6", "7", "8"};
    return AnteiPagedLoadTable(*this, AnteiLoadsOf(m_CoreMeasure.m_CaseArray.GetActiveCase(), true, condition), blocks,
        false, lineCount, [this](const CSpLoad& load) {
            SetPrintStr(0, load.strName);
            SetPrintStr(1, FormatDouble(load.dX1, 3));
            SetPrintStr(2, FormatDouble(load.dX2, 3));
            SetPrintStr(3, FormatDouble(load.dQ1, 2));
            SetPrintStr(4, FormatDouble(load.dQ2, 2));
            SetPrintStr(5, AnteiMark(load.bAddSlide));
            SetPrintStr(6, AnteiMark(load.bAddResist));
        });
}

// Prints the concentrated loads with a spacer above, since the distributed table may stand just
// before it.
int CCore::PrintLoadSub2(int condition, int lineCount)
{
    static const char* const blocks[3] = {"10", "11", "12"};
    return AnteiPagedLoadTable(*this, AnteiLoadsOf(m_CoreMeasure.m_CaseArray.GetActiveCase(), false, condition), blocks,
        true, lineCount, [this](const CSpLoad& load) {
            CString named;
            CString angle;
            AnteiDirection(load, named, angle);
            SetPrintStr(0, load.strName);
            SetPrintStr(1, FormatDouble(load.dX1, 3));
            // The named direction and the angle have separate slots on paper. Both are written for
            // each load, so an unused one is set to empty.
            SetPrintStr(2, named);
            SetPrintStr(3, angle);
            SetPrintStr(4, FormatDouble(load.dQ1, 2));
            SetPrintStr(5, AnteiMark(load.bAddSlide));
            SetPrintStr(6, AnteiMark(load.bAddResist));
        });
}

int CCore::PrintLoadSubWord(int condition, int lineCount)
{
    const std::vector<const CSpLoad*> loads = AnteiLoadsOf(m_CoreMeasure.m_CaseArray.GetActiveCase(), true, condition);
    // Covers the empty list that the Word template does not test for, and a missing Word server
    // before it is dereferenced.
    if (loads.empty() || !m_pWord)
        return lineCount;
    // The row function captures this reference and runs only inside the template call, so it does
    // not outlive the server.
    CWordServer& word = *m_pWord;
    return AnteiWordLoadTable(word, loads, u"ＶＰ＿ＬＯＡＤ＿ＤＩＳＴ＿ＨＥＡＤ", u"ＶＰ＿ＬＯＡＤ＿ＤＩＳＴ＿ＤＡＴＡ",
        lineCount, [&word](const CSpLoad& load) {
            word.SetField(CString(u"Ｎａｍｅ"), load.strName);
            word.SetField(CString(u"Ｘ１"), FormatDouble(load.dX1, 3));
            word.SetField(CString(u"Ｘ２"), FormatDouble(load.dX2, 3));
            word.SetField(CString(u"ｑ１"), FormatDouble(load.dQ1, 2));
            word.SetField(CString(u"ｑ２"), FormatDouble(load.dQ2, 2));
            word.SetField(CString(u"ＡｄｄＴ"), AnteiMark(load.bAddSlide));
            word.SetField(CString(u"ＡｄｄＳ"), AnteiMark(load.bAddResist));
        });
}

int CCore::PrintLoadSubWord2(int condition, int lineCount)
{
    const std::vector<const CSpLoad*> loads = AnteiLoadsOf(m_CoreMeasure.m_CaseArray.GetActiveCase(), false, condition);
    if (loads.empty() || !m_pWord)
        return lineCount;
    CWordServer& word = *m_pWord;
    lineCount = AnteiWordLoadTable(word, loads, u"ＶＰ＿ＬＯＡＤ＿ＣＯＮＣ＿ＨＥＡＤ",
        u"ＶＰ＿ＬＯＡＤ＿ＣＯＮＣ＿ＤＡＴＡ", lineCount, [&word](const CSpLoad& load) {
            CString named;
            CString angle;
            AnteiDirection(load, named, angle);
            word.SetField(CString(u"Ｎａｍｅ"), load.strName);
            word.SetField(CString(u"Ｘ"), FormatDouble(load.dX1, 3));
            // Word has a single direction field, so the angle is chosen for direction 3 and the
            // name otherwise.
            word.SetField(CString(u"Ｄ"), load.nDirection == 3 ? angle : named);
            word.SetField(CString(u"Ｑ"), FormatDouble(load.dQ1, 2));
            word.SetField(CString(u"ＡｄｄＴ"), AnteiMark(load.bAddSlide));
            word.SetField(CString(u"ＡｄｄＳ"), AnteiMark(load.bAddResist));
        });
    // The concentrated table ends with a foot block, counted as one line; the distributed one has
    // none.
    word.InsertBlock(CString(u"ＶＰ＿ＬＯＡＤ＿ＣＯＮＣ＿ＦＯＯＴ"));
    return lineCount + 1;
}
