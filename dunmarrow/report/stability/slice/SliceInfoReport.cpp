// The slice detail table of the circle kept for printing, on paper (form
// スライス詳細集計表.gfm) and in Word (template Slice.docx): per slice the
// parts the strata cut it into, with heights, area, unit weight, weight and
// where they lie, and the slice's total.
#include "model/Case.h"
#include "report/stability/slice/SliceSink.h"
#include "stability/SliceList.h"

#include <algorithm>

namespace {

const char kSliceInfoForm[] = "スライス詳細集計表.gfm";

// Extra Word lines a long name wraps to: a name counts when longer than six
// characters, by sevens.
int SliceInfoWrapLines(const CString& stratum, const CString& soil)
{
    // The longer of the two names decides, since both sit in the same row. Integer division gives
    // 1 extra line for 7 to 13 characters and 2 from 14, so a soil name of 14 beside a stratum
    // name of 5 adds 2.
    const int a = stratum.GetLength() > 6 ? stratum.GetLength() : 0;
    const int b = soil.GetLength() > 6 ? soil.GetLength() : 0;
    return std::max(a, b) / 7;
}

// Prints a slice's parts first and its total after them. The flags that tell whether a section
// break is due live in the core and are shared with the other slice tables.
class CSliceInfoWriter : public CSliceSink
{
public:
    CSliceInfoWriter(CCore& core, bool word, const CCase& active, int result)
        : CSliceSink(core, word, active, result)
        , m_case(active)
    {
    }

    // Nothing is printed without a circle. A null slice list is still passed on, because both
    // sinks have a closing part that can be due even when there are no slices to list.
    void Run()
    {
        if (m_sel.Circle() == nullptr)
            return;
        const CSliceList* list = m_sel.Slices();
        if (m_word)
            RunWord(list);
        else
            RunPaged(list);
    }

private:
    // Taken from result 0 whichever result is printed, so weights keep the same number of decimals
    // in both.
    const CRounding& ForceRules() const { return m_case.m_prmResult[0].rounding; }
    static CString State(const CSliceDetail& d, bool lastPart)
    {
        // The arc is named on the last part alone, where it takes the place of the water state; an
        // earlier part with bArc set still shows its side of the water line.
        if (lastPart && d.bArc)
            return CString(u"円弧");
        return CString(d.bWater ? u"水位線より下" : u"水位線より上");
    }

    void RunPaged(const CSliceList* list)
    {
        if (list != nullptr) {
            Value(20, nullptr,
                CString(u"( ") + GetPatternName(m_sel.Pattern()) + CString(u" - ") + m_sel.SideName() + CString(u" )"));
            if (!m_core.m_bFirstSection)
                Return();
            m_core.m_bFirstSection = false;
            Paged(kSliceInfoForm, "0");
            int lines = 1;
            Paged(kSliceInfoForm, "1");
            for (int i = 0; i < list->GetSliceSize(); ++i) {
                const CSlice* slice = list->GetSlice(i);
                if (slice == nullptr)
                    continue;
                // The number is the place in the list, so a skipped null slice leaves a gap in the
                // numbering.
                m_core.SetPrintStr(0, FormatInt(i + 1, BLANK_INT));
                const int parts = slice->details.GetSize();
                for (int k = 0; k < parts; ++k) {
                    // Starting from 1, 36 rows fit before a part forces a new page; after a break
                    // the count restarts at 0 and 37 fit. The test stands before parts alone, so a
                    // total stays on the page of its last part even past the limit.
                    if (lines > 36) {
                        Paged(kSliceInfoForm, "5");
                        Return();
                        Paged("Gyokan.gfm", "3");
                        Paged(kSliceInfoForm, "1");
                        lines = 0;
                    }
                    const CSliceDetail& d = *slice->details.GetAt(k);
                    const CString texts[] = {d.GetStratumName(), d.GetSoilName(), FormatDouble(d.hL, 3),
                        FormatDouble(d.hR, 3), CString(u"-   "), FormatDouble(d.A, 2), FormatDouble(d.gammaW, 2),
                        FormatDouble(d.W, ForceRules().Digit(331)), State(d, k == parts - 1)};
                    for (int s = 0; s < 9; ++s)
                        m_core.SetPrintStr(1 + s, texts[s]);
                    Paged(kSliceInfoForm, k == 0 ? "2" : "3");
                    ++lines;
                }
                const CSliceDetail& t = slice->total;
                // Uses the same ten slots as the part rows: the blank first text clears the slice
                // number, the width replaces the dash in slot 5, and the unit weight becomes a
                // dash since it has no single value over several parts.
                const CString totals[] = {CString(), CString(u"集計"), CString(u"       -"),
                    FormatDouble(slice->pos.HL, 3), FormatDouble(slice->pos.HR, 3), FormatDouble(slice->b, 3),
                    FormatDouble(t.A, 2), CString(u"-   "), FormatDouble(t.W, ForceRules().Digit(331)), CString(u"-")};
                for (int s = 0; s < 10; ++s)
                    m_core.SetPrintStr(s, totals[s]);
                Paged(kSliceInfoForm, "4");
                ++lines;
            }
            Paged(kSliceInfoForm, "5");
        }
        // With slices printed the flag is already false, so this runs; with a null list it runs
        // only if an earlier section was printed.
        if (!m_core.m_bFirstSection) {
            Return();
            Paged(kSliceInfoForm, "13");
        }
    }

    void RunWord(const CSliceList* list)
    {
        CWordServer& w = *m_core.m_pWord;
        if (list != nullptr) {
            w.SetField(CString(u"ケース名"), GetPatternName(m_sel.Pattern()));
            w.SetField(CString(u"堤体"), m_sel.SideName());
            w.SetField(CString(u"時"), CString());
            // A pending m_bSlicePageBreak means the slice summary has already given a fresh page,
            // so another Return would leave that page empty. The flag is cleared below, as it
            // holds for one table.
            if (!m_core.m_bFirstSection && !m_core.m_bSlicePageBreak)
                Return();
            m_core.m_bSlicePageBreak = false;
            Word(u"ＳｌｉｃｅＩｎｆｏ＿１");
            Word(u"ＳｌｉｃｅＩｎｆｏ＿２");
            int lines = 0;
            for (int i = 0; i < list->GetSliceSize(); ++i) {
                const CSlice* slice = list->GetSlice(i);
                if (slice == nullptr)
                    continue;
                w.SetField(CString(u"番号"), FormatInt(i + 1, BLANK_INT));
                const int parts = slice->details.GetSize();
                for (int k = 0; k < parts; ++k) {
                    // Wrapped names are added after this test, so a row with a 14-character name
                    // adds 3 lines and can carry the count from 44 to 47 before the next part
                    // breaks.
                    if (lines > 44) {
                        Word(u"ＳｌｉｃｅＩｎｆｏ＿２＿４");
                        Return();
                        Word(u"ＳｌｉｃｅＩｎｆｏ＿２");
                        lines = 0;
                    }
                    const CSliceDetail& d = *slice->details.GetAt(k);
                    const CString stratum = d.GetStratumName();
                    const CString soil = d.GetSoilName();
                    w.SetField(CString(u"地層名"), stratum);
                    w.SetField(CString(u"土質名"), soil);
                    lines += SliceInfoWrapLines(stratum, soil);
                    w.SetField(CString(u"ｈ１"), FormatDouble(d.hL, 3));
                    w.SetField(CString(u"ｈ２"), FormatDouble(d.hR, 3));
                    w.SetField(CString(u"ｂ"), CString(u"-    "));
                    w.SetField(CString(u"Ａ"), FormatDouble(d.A, 2));
                    w.SetField(CString(u"γ"), FormatDouble(d.gammaW, 2));
                    w.SetField(CString(u"Ｗ"), FormatDouble(d.W, ForceRules().Digit(331)));
                    w.SetField(CString(u"Ｍｏｉｓｔ"), State(d, k == parts - 1));
                    Word(k == 0 ? u"ＳｌｉｃｅＩｎｆｏ＿２＿１" : u"ＳｌｉｃｅＩｎｆｏ＿２＿２");
                    ++lines;
                }
                w.SetField(CString(u"ｈＬ"), FormatDouble(slice->pos.HL, 3));
                w.SetField(CString(u"ｈＲ"), FormatDouble(slice->pos.HR, 3));
                w.SetField(CString(u"ｂ"), FormatDouble(slice->b, 3));
                w.SetField(CString(u"Ａ"), FormatDouble(slice->total.A, 2));
                w.SetField(CString(u"Ｗ"), FormatDouble(slice->total.W, ForceRules().Digit(331)));
                Word(u"ＳｌｉｃｅＩｎｆｏ＿２＿３");
                ++lines;
            }
            Word(u"ＳｌｉｃｅＩｎｆｏ＿２＿４");
            m_core.m_bSlicePageBreak = false;
        }
        // Unlike the paper form, the closing block goes out even when there is no slice list.
        Return();
        Word(u"ＳｌｉｃｅＩｎｆｏ＿４");
        m_core.m_bFirstSection = false;
    }

    const CCase& m_case;
};

} // namespace

void CCore::PrintSliceInfoPrint(CData*, int result) { RunSliceTable<CSliceInfoWriter>(*this, false, result); }

void CCore::PrintSliceInfoPrintWord(CData*, int result) { RunSliceTable<CSliceInfoWriter>(*this, true, result); }
