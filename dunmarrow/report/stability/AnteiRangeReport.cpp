// The slip-circle search range of one of a case's two stability
// calculations, on paper (form LiqAnteiResultList.gfm) and in Word (template
// LiqAntei.docx): per side the search kind with its values, the effective
// range, the pass and not-pass lines and the not-pass layers, and for the
// liquefaction calculation the filter of the result list that follows.
#include "model/Case.h"
#include "report/stability/AnteiSink.h"

#include <vector>

namespace {

constexpr int kAnteiRangePageLines = 42;
const char kAnteiRangeForm[] = "LiqAnteiResultList.gfm";

// Writes the sides in use one after another. m_lines holds the lines used on the current page and
// is shared by the section methods: they test it against kAnteiRangePageLines before writing and
// add their own height afterwards, so a change to a block's height must be matched in the number
// added here.
class CAnteiRangeWriter : public CAnteiSink
{
public:
    CAnteiRangeWriter(CCore& core, bool word, const CCase& active, int state)
        : CAnteiSink(core, word)
        , m_case(active)
        , m_state(state)
    {
    }

    void Run()
    {
        if (!m_core.m_bFirstSection)
            Break(false);
        m_core.m_bFirstSection = false;
        m_lines = 0;
        bool first = true;
        for (int side = 0; side < 2; ++side) {
            // The search settings belong to the calculation chosen by m_state, with one set per
            // side; a side not in use leaves no trace, not even a spacer.
            const CArcPack& pack = *m_case.m_prmArc[m_state].GetAreaSet(side);
            if (pack.bUseSide == 0)
                continue;
            Opening(first);
            // Cleared after the first side that prints, not after side 0, so a right side printed
            // alone still gets the main heading.
            first = false;
            Value(1, u"左右", CString(side == 0 ? u"左側" : u"右側"));
            Kind(pack);
            EffectiveRange(pack);
            Lines(pack.linePass, true);
            Lines(pack.lineNotPass, false);
            Layers(pack);
            // In Word the filter follows each printed side. On paper it comes once, after the
            // loop, even when neither side is in use.
            if (m_word && m_state == 0)
                Filter();
        }
        if (!m_word && m_state == 0)
            Filter();
    }

private:
    // Takes the block first and the form second, the reverse of the base method, so that calls for
    // the section's own form can leave the form out.
    void Paged(const char* block, const char* form = kAnteiRangeForm) { CAnteiSink::Paged(form, block); }
    // A new page: in Word the page break alone; on paper the return and,
    // unless told otherwise, the thin spacer at the top of the new page.
    void Break(bool spacer = true)
    {
        if (m_word) {
            Word(u"ＳｅｔＲｅｔｕｒｎ");
            return;
        }
        if (m_core.m_pInsAll != nullptr)
            m_core.m_pInsAll->SetReturn();
        if (spacer)
            m_core.PrintGyokan(0);
    }
    void SectionSpacer()
    {
        Paged("1", "Gyokan.gfm");
        Word(u"Ｇｙｏｋａｎ＿１");
    }
    // The title is stored before the block that shows it is placed. Neither this nor SectionSpacer
    // counts lines; the calling section adds them.
    void SectionTitle(const CString& title)
    {
        Value(0, u"タイトル", title);
        Paged("6");
        Word(u"ＬｉｑＡｎｔｅｉ５＿１＿Ｔｉｔｌｅ");
    }

    void Opening(bool first)
    {
        if (first) {
            Paged("0");
            Word(u"ＬｉｑＡｎｔｅｉ５");
            m_lines += 2;
        } else if (m_lines + 13 >= kAnteiRangePageLines) {
            Break();
            if (!m_word)
                m_core.PrintGyokan(0);
            m_lines = 0;
        } else {
            m_lines += 2;
            Paged("0", "Gyokan.gfm");
            Word(u"Ｇｙｏｋａｎ＿１");
        }
    }

    // Fills the values of the search kind and then places the one block that belongs to it. A kind
    // outside 0 to 4 or without an arc set prints nothing and adds no lines.
    void Kind(const CArcPack& pack)
    {
        const int kind = int(pack.nChoiceKind);
        const CArcSet* set = pack.GetArcSet(kind);
        if (set == nullptr || kind < 0 || kind > 4)
            return;
        struct Item
        {
            int slot;
            const char16_t* field;
            double value;
        };
        const Item grid[]
            = {{4, u"Ｘ１", set->dCenterX1}, {5, u"Ｘ２", set->dCenterX2}, {6, u"ピッチＸ", set->dCenterPitchX},
                {7, u"Ｙ１", set->dCenterY1}, {8, u"Ｙ２", set->dCenterY2}, {9, u"ピッチＹ", set->dCenterPitchY}};
        std::vector<Item> items;
        // Kind 3 has no centre grid; its two pass points take over four of the grid's slots, under
        // fields of their own.
        if (kind != 3)
            items.assign(std::begin(grid), std::end(grid));
        const CDPointM& p1 = set->ptPass[0];
        const CDPointM& p2 = set->ptPass[1];
        switch (kind) {
        case 0:
        case 1:
            // Kinds 0 and 1 share their values and differ just in the block placed below.
            items.insert(items.end(),
                {{10, u"Ｒ１", set->dRange1}, {11, u"Ｒ２", set->dRange2}, {12, u"ピッチＲ", set->dRangePitch}});
            break;
        case 2:
            // Here the two radius fields carry the x and y of the first pass point, not a radius
            // range.
            items.insert(items.end(), {{10, u"Ｒ１", p1.x}, {11, u"Ｒ２", p1.y}});
            break;
        case 3:
            items = {{4, u"Ｘ１", p1.x}, {5, u"Ｙ１", p1.y}, {7, u"Ｘ２", p2.x}, {8, u"Ｙ２", p2.y},
                {10, u"Ｒ１", set->dRange1}, {11, u"Ｒ２", set->dRange2}, {12, u"ピッチＲ", set->dRangePitch}};
            break;
        default:
            items.insert(items.end(),
                {{10, u"範囲１Ｘ", p1.x}, {11, u"範囲１Ｙ", p1.y}, {12, u"範囲２Ｘ", p2.x}, {13, u"範囲２Ｙ", p2.y},
                    {14, u"ピッチＲ", set->dRangePitch}});
            break;
        }
        for (const Item& item : items)
            Value(item.slot, item.field, FormatDouble(item.value, 3));
        static const char* const paged[] = {"1", "2", "3", "4", "5"};
        static const char16_t* const word[] = {u"ＬｉｑＡｎｔｅｉ５＿１＿ＲＡＤＩＵＳ",
            u"ＬｉｑＡｎｔｅｉ５＿１＿ＤＥＰＴＨ", u"ＬｉｑＡｎｔｅｉ５＿１＿ＰＡＳＳ１",
            u"ＬｉｑＡｎｔｅｉ５＿１＿ＰＡＳＳ２", u"ＬｉｑＡｎｔｅｉ５＿１＿ＬＩＮＥ"};
        Paged(paged[kind]);
        Word(word[kind]);
        // The blocks of kinds 2 and 4 count one line more than the others.
        m_lines += kind == 2 || kind == 4 ? 12 : 11;
    }

    void RangeRow(const char16_t* axis, double from, double to)
    {
        Value(20, u"ＸＹ", CString(axis));
        Value(21, u"開始", FormatDouble(from, 1));
        Value(22, u"終了", FormatDouble(to, 1));
    }

    void EffectiveRange(const CArcPack& pack)
    {
        bool open = false;
        // Opens the table at its first valid row, so a range that is switched on but has no valid
        // limits leaves no empty table. It sets just the title, so the row values stored before it
        // stay in place.
        auto openTable = [&] {
            SectionSpacer();
            SectionTitle(CString(u"有効範囲"));
            Paged("7");
            Word(u"ＬｉｑＡｎｔｅｉ５＿１＿表１");
            open = true;
        };
        auto pageTest = [&] {
            if (m_lines + 2 >= kAnteiRangePageLines) {
                Break();
                m_lines = 0;
            }
        };
        if (pack.bUseEffectX) {
            pageTest();
            if (IsValidValue(pack.dEffectX1) && IsValidValue(pack.dEffectX2)) {
                // The row's values are stored before the header goes in.
                RangeRow(u"X(m)", pack.dEffectX1, pack.dEffectX2);
                openTable();
                Paged("8");
                Word(u"ＬｉｑＡｎｔｅｉ５＿１＿表２");
                m_lines += 2;
            }
        }
        if (pack.bUseEffectY) {
            pageTest();
            if (IsValidValue(pack.dEffectY1) && IsValidValue(pack.dEffectY2)) {
                RangeRow(u"Y(m)", pack.dEffectY1, pack.dEffectY2);
                // Title and row count two lines whichever axis opens the table; a Y row after an X
                // row adds one, making three for both.
                if (!open) {
                    openTable();
                    ++m_lines;
                }
                Paged("8");
                Word(u"ＬｉｑＡｎｔｅｉ５＿１＿表２");
                ++m_lines;
            }
        }
        if (open)
            Paged("9");
    }

    // Prints one table for all lines of the set, a row per point. The page is tested before each
    // row, and a set without lines prints nothing.
    void Lines(const CArcNotLine& set, bool pass)
    {
        const int count = set.GetLineSize();
        if (count < 1)
            return;
        // Room is asked for the title and table head, which count four lines: from 38 used lines
        // on, the section starts on a new page.
        if (m_lines + 4 >= kAnteiRangePageLines) {
            Break();
            m_lines = 0;
        }
        SectionSpacer();
        CString title(pass ? u"通過線   " : u"不通過線");
        // The condition applies to pass lines alone: 1 means that all lines must be passed, and
        // other values that one is enough.
        if (pass)
            title += CString(
                set.nCondition == 1 ? u"(条件：全て通過したすべりのみ採用)" : u"(条件：1本でも通過したすべりを採用)");
        SectionTitle(title);
        Paged("10");
        Word(u"ＬｉｑＡｎｔｅｉ５＿１＿表３");
        m_lines += 4;
        bool label = true;
        for (int i = 0; i < count; ++i) {
            const CDPolyM& line = *set.aryLine.GetAt(i);
            const CString name = FormatString(u"No.%d", i + 1);
            for (int j = 0; j < line.GetSize(); ++j) {
                if (m_lines >= kAnteiRangePageLines) {
                    // The table is closed on the old page and its head repeated on the new one.
                    // The head counts two lines, and label is set so that the line number appears
                    // again at the top.
                    Paged("13");
                    Break();
                    Paged("10");
                    Word(u"ＬｉｑＡｎｔｅｉ５＿１＿表３");
                    m_lines = 2;
                    label = true;
                }
                if (j == 0)
                    label = true;
                const CDPointM pt = line.GetPoint(j);
                // The line number stands on a line's first row and on the first row after a page
                // break; the rows between leave it empty.
                Value(1, u"線番号", label ? name : CString());
                Value(0, u"番号", FormatInt(j + 1, BLANK_INT));
                Value(15, u"Ｘ", FormatDouble(pt.x, 3));
                Value(16, u"Ｙ", FormatDouble(pt.y, 3));
                Paged("11");
                // The closing row block is used for the last point of a line and for the last row
                // the page holds. With 41 lines used this row brings the count to 42, and the next
                // point turns the page.
                const bool last = j == line.GetSize() - 1 || m_lines + 1 >= kAnteiRangePageLines;
                Word(last ? u"ＬｉｑＡｎｔｅｉ５＿１＿表５" : u"ＬｉｑＡｎｔｅｉ５＿１＿表４");
                label = false;
                ++m_lines;
            }
            // Between two lines a separating block is placed, after the last one the block that
            // ends the table.
            Paged(i + 1 < count ? "12" : "13");
        }
    }

    void Layers(const CArcPack& pack)
    {
        const CSpBlockArray& blocks = m_case.m_prmSection.danmenTikei.blocks;
        std::vector<CString> names;
        pack.MakeRealListNotPassPolygons(blocks, names);
        // The names serve just to decide whether the section prints. Once there is one, all blocks
        // of the section are listed, and those not to be passed carry the circle mark.
        if (names.empty())
            return;
        const int k = blocks.GetSize();
        auto mark = [&](const CSpBlock& b) {
            return pack.IsExistNotpassPolygon(b.stratumProp.uniqueId) ? CString(u"○") : CString();
        };
        if (m_word) {
            if (k == 0)
                return;
            SectionSpacer();
            SectionTitle(CString(u"不通過層"));
            m_lines += 2;
            for (int r = 0; r < k; ++r) {
                const CSpBlock& b = *blocks.GetAt(r);
                // Word rows are stored as cells first and the table block is inserted after them,
                // unlike paper, where a block is placed per row.
                m_core.m_pWord->SetCell(CString(u"不通過"), r, mark(b));
                m_core.m_pWord->SetCell(CString(u"不通過ゾーン"), r, b.stratumProp.GetUniqueStratumName(2));
            }
            Word(u"ＬｉｑＡｎｔｅｉ５＿１＿不通過層表");
            m_core.m_pWord->SetCell(CString("all"), -1, CString());
            return;
        }
        if (m_lines + k > kAnteiRangePageLines) {
            Break();
            m_lines = 0;
        }
        SectionSpacer();
        SectionTitle(CString(u"不通過層"));
        Paged("15");
        m_lines += 3;
        for (int r = 0; r < k; ++r) {
            if (m_lines >= kAnteiRangePageLines) {
                Break();
                Paged("6");
                Paged("15");
                m_lines = 1;
            }
            const CSpBlock& b = *blocks.GetAt(r);
            Value(16, nullptr, b.stratumProp.GetUniqueStratumName(2));
            Value(17, nullptr, mark(b));
            Paged("14");
        }
        Paged("15");
    }

    void Filter()
    {
        // Seven lines are needed, so from 35 used lines on the filter goes to a new page, under a
        // spacer of its own instead of the one Break would add.
        if (m_lines + 7 >= kAnteiRangePageLines) {
            Break(false);
            m_lines = 0;
            Paged("3", "Gyokan.gfm");
        } else {
            m_lines += m_word ? 2 : 3;
            Paged("1", "Gyokan.gfm");
            Word(u"Ｇｙｏｋａｎ＿３");
        }
        const CResultShowKey& key = m_case.m_prmResult[m_state].keyShow;
        Value(11, u"ｓｔｒＦｓ", key.GetPrintMoji_Fs());
        Value(13, u"ｓｔｒＤｅｐｔｈ", key.GetPrintMoji_Depth());
        Value(14, u"ｓｔｒＴ", key.GetPrintMoji_T());
        Paged("0", "LiqAntei0ResultList.gfm");
        Word(u"ＶＰ＿ＥｎｋｏＫｅｋｋａ＿１５");
        m_lines += 5;
    }

    const CCase& m_case;
    int m_state;
    int m_lines = 0;
};

} // namespace

void CCore::PrintAnteiEnkoRange(CData*, int state)
{
    const CCase* active = m_CoreMeasure.m_CaseArray.GetActiveCase();
    // The state picks the calculation's arc settings and results, so it is limited to 0 and 1
    // before the writer is made.
    if (m_pInsAll == nullptr || active == nullptr || state < 0 || state > 1)
        return;
    CAnteiRangeWriter(*this, false, *active, state).Run();
}

void CCore::PrintAnteiEnkoRangeWord(CData*, int state)
{
    const CCase* active = m_CoreMeasure.m_CaseArray.GetActiveCase();
    // The sink uses the Word object without testing it, so it has to be checked here.
    if (!m_pWord || active == nullptr || state < 0 || state > 1)
        return;
    CAnteiRangeWriter(*this, true, *active, state).Run();
}
