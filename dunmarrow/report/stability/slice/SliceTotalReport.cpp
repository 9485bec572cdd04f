// The slice summary table of the circle kept for printing, on paper (forms
// 断面図.gfm and スライス集計表.gfm, landscape) and in Word (templates
// Slice.docx and SliceTotalOnly.docx): the slice figure, then per segment
// of the slip line its circle and strength, a row per slice and a subtotal.
#include "model/Case.h"
#include "report/stability/slice/SliceSink.h"
#include "stability/SliceList.h"

#include <QImage>

#include <array>
#include <cmath>

namespace {

// Line limit of a landscape page for both sinks; paper breaks a segment's rows once the count
// passes it, Word once the count reaches it.
constexpr int kSliceTotalLines = 30;
const char kSliceTotalForm[] = "スライス集計表.gfm";

// The fifteen columns of a slice or subtotal row, in the order of the table.
struct SliceTotalColumn
{
    int slot;
    const char16_t* cell;
};
// The index in this table equals the index in the row texts, so a column moved here must move in
// Forces, SliceRow and Subtotal too. The form slots leave out 18, 20 and 24.
const SliceTotalColumn kSliceTotalColumns[15]
    = {{10, u"番号"}, {11, u"ｈ１"}, {12, u"ｈ２"}, {13, u"ｂ"}, {14, u"ｌ"}, {15, u"α"}, {16, u"ｈｗ"}, {17, u"Ｗ"},
        {19, u"Ｎ"}, {21, u"Ｕ"}, {22, u"Ｓ"}, {23, u"Ｔ"}, {25, u"ＮＵ"}, {26, u"ＮＵＤＵ"}, {27, u"ＤＵ"}};

// Has no Run and so bypasses RunSliceTable: the Word side needs an extra argument, and the callers
// do the sink and case checks. Its Paged and Word hide the base members of the same name, hence
// the CAnteiSink:: qualifier on calls that print a form part or block.
class CSliceTotalWriter : public CSliceSink
{
public:
    CSliceTotalWriter(CCore& core, bool word, const CCase& active, int result)
        : CSliceSink(core, word, active, result)
        , m_case(active)
        , m_index(result == 1 ? 1 : 0)
    {
    }

    // Asked before Word, because Word sets the section flag before it looks at the slices.
    bool HasCircle() const { return m_sel.Circle() != nullptr; }

    void Paged()
    {
        const CSliceList* list = m_sel.Slices();
        if (list == nullptr)
            return;
        Value(30, nullptr, SideHeading());
        if (!m_core.m_bFirstSection)
            Return();
        m_core.m_bFirstSection = false;
        CAnteiSink::Paged("Gyokan.gfm", "3");
        CAnteiSink::Paged("断面図.gfm", "3");
        // The suffix names result, side and pattern: result 1, right side and pattern 2 give 後右常2.
        CString suffix(m_index == 0 ? u"前" : u"後");
        suffix += CString(m_sel.Side() == 0 ? u"左" : u"右");
        suffix += CString(u"常") + FormatInt(m_sel.Pattern(), BLANK_INT);
        CCore::SetGraphNameExtent(m_core.m_pInsAll, CString(u"スライス図_"), suffix);
        Return();
        CAnteiSink::Paged(kSliceTotalForm, "0");
        int lines = 2;
        for (int s = 0; s < list->ranges.GetSize(); ++s) {
            const CSliceRange& range = *list->ranges.GetAt(s);
            const int n = range.last - range.first;
            // Keeps a segment whole where it can; n is one less than its slices. After a first
            // segment of 4 slices the count is 2 + 6 + 4 + 1 = 13; a next one with n = 7 gives 30
            // and stays, n = 8 gives 31 and starts a new page. At a count of 2 the page is still
            // fresh, so a longer segment starts here and breaks inside its rows.
            if (lines + n + 10 > kSliceTotalLines && lines > 2) {
                Return();
                CAnteiSink::Paged("Gyokan.gfm", "3");
                lines = 2;
            } else if (lines > 2) {
                CAnteiSink::Paged("Gyokan.gfm", "3");
            }
            Header(s, range);
            CAnteiSink::Paged(kSliceTotalForm, "1");
            lines += 6;
            CAnteiSink::Paged(kSliceTotalForm, "10");
            for (int i = range.first; i <= range.last; ++i) {
                const CSlice* slice = list->GetSlice(i);
                if (slice == nullptr)
                    continue;
                if (lines > kSliceTotalLines) {
                    CAnteiSink::Paged(kSliceTotalForm, "12");
                    Return();
                    CAnteiSink::Paged("Gyokan.gfm", "3");
                    CAnteiSink::Paged(kSliceTotalForm, "10");
                    lines = 3;
                }
                Row(SliceRow(i, *slice), 0);
                CAnteiSink::Paged(kSliceTotalForm, "11");
                ++lines;
            }
            // The subtotal reuses the row part, so its texts must fill the same slots before that
            // is printed. There is no page test here, so it stays below its last slice.
            Row(Subtotal(range.total), 0);
            CAnteiSink::Paged(kSliceTotalForm, "12");
            CAnteiSink::Paged(kSliceTotalForm, "11");
            CAnteiSink::Paged(kSliceTotalForm, "12");
            ++lines;
        }
    }

    void Word(int summaryOnly)
    {
        CWordServer& word = *m_core.m_pWord;
        m_core.m_bFirstSection = true;
        bool printed = false;
        if (const CSliceList* list = m_sel.Slices()) {
            word.SetField(CString(u"ケース名"), GetPatternName(m_sel.Pattern()));
            word.SetField(CString(u"堤体"), m_sel.SideName());
            word.SetField(CString(u"時"), CString());
            word.SetField(CString(u"時"), CString());
            CAnteiSink::Word(u"Ｓｌｉｃｅ＿８共通");
            // Ownership of the figure moves from the bitmap to the Word server. With no figure the
            // table still follows without it.
            if (std::unique_ptr<QImage> image = m_core.m_Bitmap[0].Detach())
                word.InsertPicture(CString(u"case0上常"), std::move(image));
            m_core.m_Bitmap[0].DeleteObject();
            CAnteiSink::Word(u"Ｓｌｉｃｅ＿８＿０＿００");
            m_core.m_bFirstSection = false;
            Return();
            CAnteiSink::Word(u"Ｓｌｉｃｅ＿１");
            int lines = 2;
            for (int s = 0; s < list->ranges.GetSize(); ++s) {
                const CSliceRange& range = *list->ranges.GetAt(s);
                const int n = range.last - range.first;
                // The allowance is 12 against 10 on paper. With 2 + 5 + 4 + 1 = 12 lines used
                // after a first segment of 4 slices, n = 6 gives 30 and stays while n = 7 breaks.
                if (lines + n + 12 > kSliceTotalLines && lines > 2) {
                    Return();
                    word.SetCell(CString("all"), -1, CString());
                    lines = 2;
                } else if (lines > 2) {
                    CAnteiSink::Word(u"Ｇｙｏｋａｎ＿３");
                    CAnteiSink::Word(u"Ｇｙｏｋａｎ＿２");
                }
                Header(s, range);
                CAnteiSink::Word(u"Ｓｌｉｃｅ＿２＿Ａｒｃ");
                lines += 5;
                int row = 0;
                for (int i = range.first; i <= range.last; ++i) {
                    const CSlice* slice = list->GetSlice(i);
                    if (slice == nullptr)
                        continue;
                    // The rows gathered so far go out as one table before the break, and row
                    // restarts at 0 for the cells of the next.
                    if (lines > kSliceTotalLines - 1) {
                        CAnteiSink::Word(u"Ｓｌｉｃｅ＿３＿２");
                        Return();
                        word.SetCell(CString("all"), -1, CString());
                        lines = 3;
                        row = 0;
                    }
                    Row(SliceRow(i, *slice), row);
                    ++lines;
                    ++row;
                }
                // row now points just past the last slice, so the subtotal becomes the last line
                // of the same table.
                Row(Subtotal(range.total), row);
                CAnteiSink::Word(u"Ｓｌｉｃｅ＿３＿２");
                word.SetCell(CString("all"), -1, CString());
                ++lines;
                m_core.m_bFirstSection = false;
                printed = true;
            }
            m_core.m_bFirstSection = false;
        }
        if (summaryOnly == 0) {
            // The landscape summary ends its section here; the next table
            // starts on the fresh page this gives it.
            if (printed)
                CAnteiSink::Word(u"ＳｅｔＹｏｋｏ");
            m_core.m_bFirstSection = false;
            // The detail and load tables skip their Return while this is set, then clear it. A
            // nonzero summaryOnly leaves the flag as it was.
            m_core.m_bSlicePageBreak = true;
        }
    }

private:
    using Texts = std::array<CString, 15>;

    // Result 0 sets the decimals of the forces for both results, while Header takes those of the
    // strength values from the result printed.
    const CRounding& ForceRules() const { return m_case.m_prmResult[0].rounding; }

    void Header(int s, const CSliceRange& range)
    {
        const CRounding& own = m_sel.Result().rounding;
        Value(0, u"区間", FormatInt(s + 1, BLANK_INT));
        Value(1, u"中心Ｘ", FormatDouble(range.center.x, 3));
        Value(2, u"中心Ｙ", FormatDouble(range.center.y, 3));
        Value(3, u"Ｒ", FormatDouble(range.radius, 3));
        Value(4, u"始点Ｘ", FormatDouble(range.start.x, 3));
        Value(5, u"始点Ｙ", FormatDouble(range.start.y, 3));
        Value(6, u"終点Ｘ", FormatDouble(range.end.x, 3));
        Value(7, u"終点Ｙ", FormatDouble(range.end.y, 3));
        Value(8, u"Ｃ", FormatDouble(range.c, own.Digit(131)));
        Value(9, u"φ", FormatDouble(range.phi, own.Digit(161)));
        // φ is in degrees, so 30 gives about 0.577. A blank angle is passed on as a blank, since
        // the tangent of the marker would print as a real number.
        const double tanPhi = IsValidValue(range.phi) ? std::tan(range.phi * M_PI / 180.0) : BLANK_DOUBLE;
        Value(31, u"ｔａｎ", FormatDouble(tanPhi, own.Digit(162)));
    }

    // Fills texts 7 to 14, common to slice and subtotal rows; 0 to 6 stay empty for the caller.
    Texts Forces(const CSlice& s) const
    {
        const CRounding& r = ForceRules();
        Texts t;
        t[7] = FormatDouble(s.W, r.Digit(331));
        t[8] = FormatDouble(s.N, r.Digit(241));
        t[9] = FormatDouble(s.U, r.Digit(311));
        t[10] = FormatDouble(s.S, r.Digit(291));
        t[11] = FormatDouble(s.T, r.Digit(301));
        t[12] = FormatDouble(s.GetNU(), r.Digit(311));
        t[13] = FormatDouble(s.GetNUdeltaU(), r.Digit(311));
        t[14] = FormatDouble(s.deltaU, r.Digit(311));
        return t;
    }
    Texts SliceRow(int i, const CSlice& s) const
    {
        Texts t = Forces(s);
        t[0] = FormatInt(i + 1, BLANK_INT);
        t[1] = FormatDouble(s.pos.HL, 3);
        t[2] = FormatDouble(s.pos.HR, 3);
        t[3] = FormatDouble(s.b, 3);
        t[4] = FormatDouble(s.l, 3);
        t[5] = FormatDouble(s.alpha, 3);
        t[6] = FormatDouble(s.GetHw(), 3);
        return t;
    }
    Texts Subtotal(const CSlice& total) const
    {
        Texts t = Forces(total);
        const CString dash(u"-  ");
        t[0] = CString(u"小計");
        // Heights, angle and water height do not add up over slices, so they show a dash; width
        // and length come from the segment's total.
        t[1] = t[2] = t[5] = t[6] = dash;
        t[3] = FormatDouble(total.b, 3);
        t[4] = FormatDouble(total.l, 3);
        return t;
    }
    // Places the texts only; printing is left to the caller. Word keeps several rows by index
    // until its table goes out, while paper holds a single row in its slots and ignores row.
    void Row(const Texts& t, int row)
    {
        for (size_t k = 0; k < t.size(); ++k) {
            if (m_word)
                m_core.m_pWord->SetCell(CString(kSliceTotalColumns[k].cell), row, t[k]);
            else
                m_core.SetPrintStr(kSliceTotalColumns[k].slot, t[k]);
        }
    }

    const CCase& m_case;
    int m_index;
};

} // namespace

void CCore::PrintSliceTotalPrint(CData*, int result)
{
    const CCase* active = m_CoreMeasure.m_CaseArray.GetActiveCase();
    if (m_pInsAll == nullptr || active == nullptr)
        return;
    CSliceTotalWriter writer(*this, false, *active, result);
    writer.Paged();
}

void CCore::PrintSliceTotalPrintWord(CData*, int result, int summaryOnly)
{
    const CCase* active = m_CoreMeasure.m_CaseArray.GetActiveCase();
    if (!m_pWord || active == nullptr)
        return;
    CSliceTotalWriter writer(*this, true, *active, result);
    // Without a circle the table prints nothing and leaves the flags.
    if (writer.HasCircle())
        writer.Word(summaryOnly);
}
