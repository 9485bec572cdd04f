// The slice coordinate table of the circle kept for printing, on paper
// (form スライス座標一覧表.gfm) and in Word (template Slice.docx): per slice
// boundary its x, the ground, the stratum boundaries, the water surface, the
// slip surface and the centroid of the slice to its right.
#include "model/Case.h"
#include "report/stability/slice/SliceSink.h"
#include "stability/SliceList.h"

#include <cmath>
#include <vector>

namespace {

const char kSliceGridForm[] = "スライス座標一覧表.gfm";

// The elevations where the stratum changes down a height column: every
// entry but the last, each whose label differs from the one above it.
std::vector<double> SliceGridBoundaries(const CSliceHeight& h)
{
    std::vector<double> out;
    if (h.GetSize() < 2)
        return out;
    CString label = h.GetText(0);
    // The last entry is never a boundary. Labels A, A, B, B at 10, 8, 5 and 2 give just 5, and a
    // column of two entries gives none.
    for (int i = 1; i < h.GetSize() - 1; ++i) {
        const CString text = h.GetText(i);
        if (text != label) {
            out.push_back(h.GetValue(i));
            label = text;
        }
    }
    return out;
}

// Walks the slice boundaries from left to right. Run stores a boundary's values, then calls Check
// before each Line, so a page is turned just when another line is about to be written.
class CSliceGridWriter : public CSliceSink
{
public:
    using CSliceSink::CSliceSink;

    void Run()
    {
        const CSliceList* list = KeptSlices();
        // Without kept slices nothing is printed and the section flags stay as they were.
        if (list == nullptr)
            return;
        const CString heading = SideHeading();
        if (m_word) {
            // Either flag suppresses the page break. Both are cleared here, so they hold for one
            // table.
            if (!m_core.m_bFirstSection && !m_core.m_bSlicePageBreak)
                Return();
            m_core.m_bFirstSection = false;
            m_core.m_bSlicePageBreak = false;
            CWordServer& w = *m_core.m_pWord;
            w.SetField(CString(u"ケース名"), GetPatternName(m_sel.Pattern()));
            w.SetField(CString(u"堤体"), m_sel.SideName());
            w.SetField(CString(u"時"), CString());
            Word(u"ＳｌｉｃｅＧｒｉｄ＿１");
            Word(u"ＳｌｉｃｅＧｒｉｄ＿１＿１");
        } else {
            Value(20, nullptr, heading);
            if (!m_core.m_bFirstSection)
                Return();
            m_core.m_bFirstSection = false;
            Paged(kSliceGridForm, "0");
            Paged(kSliceGridForm, "1");
        }
        m_lines = 0;
        m_firstPage = true;
        const int count = list->GetSliceSize();
        // The loop runs one past the slices because n slices have n + 1 boundaries: ten slices
        // give eleven, the last being the right edge of slice ten, with no number or centroid.
        for (int i = 0; i <= count; ++i) {
            const bool last = i == count;
            const CSlice* slice = list->GetSlice(last ? count - 1 : i);
            if (slice == nullptr)
                continue;
            const double x = last ? slice->pos.xR : slice->pos.xL;
            const CString none(m_word ? u"-" : u"");
            Value(1, u"Ｘ", FormatDouble(x, 3));
            Value(0, u"番号", last ? none : FormatInt(i + 1, BLANK_INT));
            Value(6, u"重心Ｘ", last ? none : FormatDouble(slice->G.x, 3));
            Value(7, u"重心Ｙ", last ? none : FormatDouble(slice->G.y, 3));
            // Emptied first, since the lines below fill the slip and water values just when they
            // apply to this boundary.
            Value(3, u"地層境界", CString());
            Value(5, u"すべり面", CString());
            Value(4, u"水位面", CString());
            std::vector<double> strata;
            // A boundary without a height column prints its x and empty
            // heights.
            if (const CSliceHeight* h = list->GetAltitudeFromPos(x)) {
                Value(2, u"地形", FormatDouble(h->ground, 3));
                Value(5, u"すべり面", FormatDouble(h->bottom, 3));
                // Water is shown when it lies between slip surface and ground: with ground 5 and
                // slip surface 2, a level of 6 stays empty. The small tolerance keeps a level that
                // lies on either surface from being lost to rounding.
                if (IsValidValue(h->soak) && h->soak <= h->ground + 1e-13 && h->soak >= h->bottom - 1e-13)
                    Value(4, u"水位面", FormatDouble(h->soak, 3));
                strata = SliceGridBoundaries(*h);
            } else {
                Value(2, u"地形", CString());
            }
            m_boundaryLines = 0;
            // A boundary without a stratum change still needs one line for its other values.
            if (strata.empty()) {
                Check();
                Line(true);
            }
            for (size_t k = 0; k < strata.size(); ++k) {
                Value(3, u"地層境界", FormatDouble(strata[k], 3));
                Check();
                // Further stratum changes of the same boundary use the follow-on line block.
                Line(k == 0);
            }
        }
        Paged(kSliceGridForm, "4");
        Word(u"ＳｌｉｃｅＧｒｉｄ＿１＿４");
        m_lines = 0;
    }

private:
    void Check()
    {
        // The count is of lines already written, so a page takes 36 lines on the first paper page,
        // 40 on later ones and 45 in Word.
        const bool full = m_word ? m_lines > 44 : m_lines > (m_firstPage ? 35 : 39);
        if (!full)
            return;
        if (m_word) {
            Word(u"ＳｌｉｃｅＧｒｉｄ＿１＿４");
            Return();
            Word(u"ＳｌｉｃｅＧｒｉｄ＿１＿１");
        } else {
            // The closing block depends on how many lines the current boundary has already put on
            // this page's table: up to one takes the first block, more the second.
            Paged(kSliceGridForm, m_boundaryLines <= 1 ? "6" : "4");
            Return();
            Paged("Gyokan.gfm", "3");
            Paged(kSliceGridForm, "1");
        }
        m_lines = 0;
        // Later paper pages have no main heading and so hold more lines.
        m_firstPage = false;
    }
    void Line(bool first)
    {
        ++m_boundaryLines;
        if (m_word) {
            Word(first ? u"ＳｌｉｃｅＧｒｉｄ＿１＿２" : u"ＳｌｉｃｅＧｒｉｄ＿１＿３");
        } else if (first) {
            // Called directly because the second argument is 0 here, while Paged passes 1; the
            // test for the print object therefore has to be repeated.
            if (m_core.m_pInsAll != nullptr)
                m_core.m_pInsAll->SetPage(CString(kSliceGridForm), 0, CString("5"));
            Paged(kSliceGridForm, "2");
        } else {
            Paged(kSliceGridForm, "3");
        }
        ++m_lines;
    }

    int m_lines = 0;
    int m_boundaryLines = 0;
    bool m_firstPage = true;
};

} // namespace

// Paper and Word share one writer class and differ in the flag passed.
void CCore::PrintSliceGridPrint(CData*, int result) { RunSliceTable<CSliceGridWriter>(*this, false, result); }

void CCore::PrintSliceGridPrintWord(CData*, int result) { RunSliceTable<CSliceGridWriter>(*this, true, result); }
