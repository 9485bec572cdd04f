// The liquefaction-share table of the circle kept for printing, on paper
// (form 液状化考慮分集計表.gfm) and in Word (template Slice.docx): per slice
// the excess pore-water pressure liquefaction adds and what it comes from.
// Both sinks follow the excess-pore-pressure method stored with the result,
// the one its slices were computed under.
#include "model/Case.h"
#include "report/stability/slice/SliceSink.h"
#include "stability/SliceList.h"

namespace {

const char kSliceLiquidForm[] = "液状化考慮分集計表.gfm";

// Prints one row per slice. Row turns a slice into thirteen texts once, and each sink then picks
// the columns its layout shows, so a change to the order of the texts must be matched in the slot
// and cell tables of both.
class CSliceLiquidWriter : public CSliceSink
{
public:
    CSliceLiquidWriter(CCore& core, bool word, const CCase& active, int result)
        : CSliceSink(core, word, active, result)
        , m_case(active)
    {
    }

    void Run()
    {
        // The table exists for pattern 0 alone, and an empty slice list prints nothing, not even
        // the heading.
        if (m_sel.Pattern() != 0 || m_sel.Circle() == nullptr)
            return;
        const CSliceList* list = m_sel.Slices();
        if (list == nullptr || list->GetSliceSize() == 0)
            return;
        const int method = m_sel.Result().prmCalc.nDuMethod;
        if (m_word)
            RunWord(*list, method);
        else
            RunPaged(*list, method);
    }

private:
    struct Texts
    {
        CString values[13];
    };
    // Slice number, N-U, σv, σ'v, rd, RL, Cw, R, L, FL, ru, ΔU, N-U-ΔU.
    Texts Row(int i, const CSlice& s) const
    {
        const CSliceLiquid& q = s.total.liquid;
        // The decimals come from result 0, while the method comes from the result being printed.
        const int d311 = m_case.m_prmResult[0].rounding.Digit(311);
        const CString dash(u"-   ");
        // An invalid value becomes a dash instead of a number; the N-U and N-U-ΔU columns go
        // without this test.
        auto dbl = [&](double v, int decimals) { return IsValidValue(v) ? FormatDouble(v, decimals) : dash; };
        Texts t;
        t.values[0] = FormatInt(i + 1, BLANK_INT);
        t.values[1] = FormatDouble(s.GetNU(), d311);
        t.values[2] = dbl(q.sigmaV, 2);
        t.values[3] = dbl(q.sigmaVe, 2);
        t.values[4] = dbl(q.rd, 3);
        t.values[5] = dbl(q.RL, 3);
        t.values[6] = dbl(q.cw, 3);
        t.values[7] = dbl(q.R, 3);
        t.values[8] = dbl(q.L, 3);
        t.values[9] = dbl(q.FL, 3);
        t.values[10] = dbl(q.ru, 3);
        // ΔU is shown only where ru is valid, and Word gives it 2 decimals while paper follows the
        // rounding rule of the N-U columns.
        t.values[11] = IsValidValue(q.ru) ? dbl(s.deltaU, m_word ? 2 : d311) : dash;
        t.values[12] = FormatDouble(s.GetNUdeltaU(), d311);
        return t;
    }

    void RunPaged(const CSliceList& list, int method)
    {
        if (!m_core.m_bFirstSection)
            Return();
        m_core.SetPrintStr(20, CString(u"( ") + m_sel.SideName() + CString(u" )"));
        Paged(kSliceLiquidForm, "0");
        // The heading is already out here; a method outside 0 to 2 gets no table under it.
        if (method < 0 || method > 2)
            return;
        // Method 2 shows the thirteen columns. Methods 0 and 1 show six: slice number, N-U, FL,
        // ru, ΔU and N-U-ΔU; the stresses and ratios at indexes 2 to 8 are left out.
        const bool perSlice = method == 2;
        const char* head = perSlice ? "10" : "13";
        const char* row = perSlice ? "11" : "14";
        const char* close = perSlice ? "4" : "15";
        Paged(kSliceLiquidForm, head);
        int lines = 5;
        m_core.m_bFirstSection = false;
        for (int i = 0; i < list.GetSliceSize(); ++i) {
            // The first page holds 44 rows, at counts 5 to 48; later ones restart at 4 and hold
            // 45.
            if (lines > 48) {
                Paged(kSliceLiquidForm, close);
                Return();
                Paged("Gyokan.gfm", "3");
                Paged(kSliceLiquidForm, head);
                lines = 4;
            }
            const CSlice* slice = list.GetSlice(i);
            // Skipped slices use no line but keep their number, as Row numbers by list position.
            if (slice == nullptr || (perSlice && slice->details.GetSize() == 0))
                continue;
            const Texts t = Row(i, *slice);
            // Gives the form slot for each text by its index. The slots do not follow the order of
            // the texts: N-U goes to 10, ru to 13 and ΔU to 11.
            static const int all[] = {0, 10, 2, 3, 4, 5, 6, 7, 8, 9, 13, 11, 14};
            for (int k = 0; k < 13; ++k)
                if (perSlice || k < 2 || k >= 9)
                    m_core.SetPrintStr(all[k], t.values[k]);
            Paged(kSliceLiquidForm, row);
            ++lines;
        }
        Paged(kSliceLiquidForm, close);
    }

    void RunWord(const CSliceList& list, int method)
    {
        CWordServer& w = *m_core.m_pWord;
        if (!m_core.m_bFirstSection && !m_core.m_bSlicePageBreak)
            Return();
        w.SetField(CString(u"堤体"), m_sel.SideName());
        Word(u"Ｓｌｉｃｅ＿Ｌｉｑｕｉｄ＿１");
        int lines = 3;
        if (method >= 0 && method <= 2) {
            const bool perSlice = method == 2;
            const char16_t* table = perSlice ? u"Ｓｌｉｃｅ＿Ｌｉｑｕｉｄ＿２" : u"Ｓｌｉｃｅ＿Ｌｉｑｕｉｄ＿３";
            // The count stands at 8 after this, so 43 rows fit on the first page (8 to 50) and 46
            // after a break, where it restarts at 5.
            lines += 5;
            int row = 0;
            w.SetCell(CString("all"), -1, CString());
            for (int i = 0; i < list.GetSliceSize(); ++i) {
                if (lines > 50) {
                    // Cells are addressed by row and the table goes out whole, so it must be
                    // printed before the break and row must restart at 0.
                    Word(table);
                    Return();
                    lines = 5;
                    row = 0;
                    w.SetCell(CString("all"), -1, CString());
                }
                const CSlice* slice = list.GetSlice(i);
                if (slice == nullptr || (perSlice && slice->details.GetSize() == 0))
                    continue;
                const Texts t = Row(i, *slice);
                static const char16_t* const cells[] = {u"番号", u"ＮＵ", u"全上載圧", u"有効上載圧", u"ｒｄ", u"ＲＬ",
                    u"Ｃｗ", u"Ｒ", u"Ｌ", u"ＦＬ", u"Ｌｕ", u"Ｕ", u"採用"};
                for (int k = 0; k < 13; ++k)
                    if (perSlice || k < 2 || k >= 9)
                        w.SetCell(CString(cells[k]), row, t.values[k]);
                ++row;
                ++lines;
            }
            Word(table);
            w.SetCell(CString("all"), -1, CString());
        }
        m_core.m_bFirstSection = true;
    }

    const CCase& m_case;
};

} // namespace

void CCore::PrintSliceLiquidPrint(CData*, int result) { RunSliceTable<CSliceLiquidWriter>(*this, false, result); }

void CCore::PrintSliceLiquidPrintWord(CData*, int result) { RunSliceTable<CSliceLiquidWriter>(*this, true, result); }
