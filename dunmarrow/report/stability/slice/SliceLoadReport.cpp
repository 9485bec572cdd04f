// The overburden-load table of the circle kept for printing, on paper (form
// 上載荷重集計表.gfm) and in Word (template Slice.docx): every slice that
// carries a surface load, a row per load and, with several, their total.
#include "model/Case.h"
#include "report/stability/slice/SliceSink.h"
#include "stability/SliceList.h"

namespace {

const char kSliceLoadForm[] = "上載荷重集計表.gfm";

// m_lines carries the page position and, while 0, also says that the heading has not been printed.
// The heading sets it to 5 and a break to 3, so the heading appears at most once per run, and a
// circle without loaded slices prints no table.
class CSliceLoadWriter : public CSliceSink
{
public:
    using CSliceSink::CSliceSink;

    void Run()
    {
        if (const CSliceList* list = KeptSlices(); list != nullptr && m_word)
            RunWord(*list);
        else if (list != nullptr)
            RunPaged(*list);
    }

private:
    // Serves a single load and the slice total alike; each value carries both its form slot and
    // its Word field name, so both sinks call it.
    void Components(const tagLOADM& load)
    {
        Value(7, u"Ｑｈ", FormatDouble(load.Qh, 2));
        Value(9, u"ＱｖＴ", FormatDouble(load.QvT, 2));
        Value(8, u"ＱｖＮ", FormatDouble(load.QvN, 2));
        Value(10, u"ＱＮ", FormatDouble(load.QN, 2));
        Value(11, u"ＱＴ", FormatDouble(load.QT, 2));
    }
    // Each kind of load fills only its own columns. Dashing the slots first leaves a dash in the
    // ones the load does not fill: 3 and 6 for kind 0, 4 and 5 otherwise.
    void Dashes()
    {
        for (int s = 3; s <= 10; ++s)
            m_core.SetPrintStr(s, CString(u"-   "));
    }
    // Closes the open table and repeats the column head on the next page. The restart at 3 leaves
    // room for 39 rows up to a count of 41, against 37 on the first page, which starts at 5.
    void PagedBreak(const char* spacer)
    {
        Paged(kSliceLoadForm, "5");
        Return();
        Paged("Gyokan.gfm", spacer);
        Paged(kSliceLoadForm, "1");
        m_lines = 3;
    }

    void RunPaged(const CSliceList& list)
    {
        bool printed = false;
        m_lines = 0;
        m_core.SetPrintStr(20, CString(u"上載荷重集計表 ( ") + CString(u"液状化時 )"));
        const int count = list.GetSliceSize();
        for (int i = 0; i < count; ++i) {
            if (m_lines > 41)
                PagedBreak("3");
            const CSlice* slice = list.GetSlice(i);
            // Decided on the total, not on the number of loads, and before any output for the
            // slice, so skipped slices cost no line. Numbers stay those of the slice list.
            if (slice == nullptr || slice->loadTotal.IsZero())
                continue;
            m_core.SetPrintStr(0, FormatInt(i + 1, BLANK_INT));
            m_core.SetPrintStr(1, FormatDouble(slice->b, 3));
            m_core.SetPrintStr(2, FormatDouble(slice->alpha, 3));
            Dashes();
            const int n = slice->loads.GetSize();
            if (n > 0 && m_lines == 0) {
                if (!m_core.m_bFirstSection)
                    Return();
                Paged(kSliceLoadForm, "0");
                Paged(kSliceLoadForm, "1");
                m_lines = 5;
            }
            for (int k = 0; k < n; ++k) {
                const tagLOADM& load = *slice->loads.GetAt(k);
                // Later loads of the same slice leave number, width and angle blank, and need
                // fresh dashes because the previous load may have been of the other kind.
                if (k > 0) {
                    for (int s = 0; s <= 2; ++s)
                        m_core.SetPrintStr(s, CString());
                    Dashes();
                }
                if (m_lines > 41)
                    PagedBreak("3");
                if (load.nKind == 0) {
                    m_core.SetPrintStr(4, FormatDouble(load.qLeft, 2));
                    m_core.SetPrintStr(5, FormatDouble(load.qRight, 2));
                } else {
                    m_core.SetPrintStr(3, FormatDouble(load.Q, 2));
                    m_core.SetPrintStr(6, FormatDouble(load.theta, 2));
                }
                Components(load);
                Paged(kSliceLoadForm, "2");
                ++m_lines;
            }
            if (n > 0) {
                // On the last slice of the list no page is opened for the closing rows; they stay
                // below the last load, past the limit.
                if (m_lines > 41 && i != count - 1)
                    PagedBreak("0");
                // With one load the row is its own total, so only the closing part is printed and
                // no line is counted.
                if (n == 1) {
                    Paged(kSliceLoadForm, "4");
                } else {
                    Components(slice->loadTotal);
                    Paged(kSliceLoadForm, "3");
                    Paged(kSliceLoadForm, "4");
                    ++m_lines;
                }
            }
            printed = true;
            m_core.m_bFirstSection = false;
        }
        if (count > 0 && !m_core.m_bFirstSection && printed)
            Paged(kSliceLoadForm, "5");
        if (!m_core.m_bFirstSection && printed) {
            Return();
            Paged(kSliceLoadForm, "7");
        }
    }

    void WordBreak()
    {
        Word(u"Ｓｌｉｃｅ＿６＿４");
        Return();
        Word(u"Ｓｌｉｃｅ＿６");
        m_lines = 3;
    }

    void RunWord(const CSliceList& list)
    {
        CWordServer& w = *m_core.m_pWord;
        bool printed = false;
        m_lines = 0;
        w.SetField(CString(u"時"), CString(u"液状化時"));
        const int count = list.GetSliceSize();
        for (int i = 0; i < count; ++i) {
            if (m_lines > 47)
                WordBreak();
            const CSlice* slice = list.GetSlice(i);
            if (slice == nullptr || slice->loadTotal.IsZero())
                continue;
            w.SetField(CString(u"番号"), FormatInt(i + 1, BLANK_INT));
            w.SetField(CString(u"ｂ"), FormatDouble(slice->b, 3));
            w.SetField(CString(u"すべり面"), FormatDouble(slice->alpha, 3));
            const int n = slice->loads.GetSize();
            if (n > 0 && m_lines == 0) {
                // After the slice summary has given a fresh page the Return is left out; the flag
                // is used up here.
                if (!m_core.m_bFirstSection && !m_core.m_bSlicePageBreak)
                    Return();
                m_core.m_bSlicePageBreak = false;
                Word(u"Ｓｌｉｃｅ＿５");
                Word(u"Ｓｌｉｃｅ＿６");
                m_lines = 5;
            }
            for (int k = 0; k < n; ++k) {
                const tagLOADM& load = *slice->loads.GetAt(k);
                if (k > 0) {
                    w.SetField(CString(u"番号"), CString());
                    w.SetField(CString(u"ｂ"), CString());
                    w.SetField(CString(u"すべり面"), CString());
                }
                // The last load of a slice never forces a break here and may pass the limit by a
                // line; with three loads the first and second can still move to a new page.
                if (m_lines > 47 && k != n - 1)
                    WordBreak();
                Components(load);
                if (load.nKind == 0) {
                    w.SetField(CString(u"分布荷重左"), FormatDouble(load.qLeft, 2));
                    w.SetField(CString(u"分布荷重右"), FormatDouble(load.qRight, 2));
                    // The block is chosen by load kind and by whether a total row follows: a
                    // single load has its own block, several use the one that leads to the total.
                    Word(n == 1 ? u"Ｓｌｉｃｅ＿６＿２" : u"Ｓｌｉｃｅ＿６＿１");
                } else {
                    w.SetField(CString(u"集中荷重"), FormatDouble(load.Q, 2));
                    w.SetField(CString(u"荷重角度"), FormatDouble(load.theta, 2));
                    Word(n == 1 ? u"Ｓｌｉｃｅ＿６＿２＿２" : u"Ｓｌｉｃｅ＿６＿１＿２");
                }
                ++m_lines;
            }
            if (n > 0) {
                if (m_lines > 47 && i != count - 1)
                    WordBreak();
                if (n != 1) {
                    Components(slice->loadTotal);
                    Word(u"Ｓｌｉｃｅ＿６＿３");
                    ++m_lines;
                }
            }
            printed = true;
            m_core.m_bFirstSection = false;
        }
        if (!m_core.m_bFirstSection && printed) {
            Return();
            Word(u"Ｓｌｉｃｅ＿７");
        }
        // Cleared even when nothing was printed, so a following table no longer counts as the
        // first section.
        m_core.m_bFirstSection = false;
    }

    int m_lines = 0;
};

} // namespace

void CCore::PrintSliceLoadPrint(CData*, int result) { RunSliceTable<CSliceLoadWriter>(*this, false, result); }

void CCore::PrintSliceLoadPrintWord(CData*, int result) { RunSliceTable<CSliceLoadWriter>(*this, true, result); }
