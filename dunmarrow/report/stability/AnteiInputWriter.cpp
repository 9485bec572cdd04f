// The stability input report: its start with the section figure, the
// terrain, stratum-line and water-level tables, and the sink primitives of
// the writer. The soil, load and condition sections follow in
// AnteiInputSections.cpp, the point table in AnteiPointTable.cpp.
#include "report/stability/AnteiInputWriter.h"

#include "model/Case.h"
#include "model/Core.h"
#include "outside/printlayout/InsAll3.h"

#include <QImage>

#include <algorithm>
#include <vector>

namespace {

// Runs the report from the section figure to the conditions, passing one page state from section
// to section. Sections set slots or fields first, then emit the block that uses them, and add the
// lines taken to lineCount themselves. The sink primitives drop calls meant for the other sink, so
// branches on m_word remain mainly where the page arithmetic or the order of blocks differs. Start
// has to come first because it resets the count, the row limit and the section number.
constexpr int kAnteiStrataPagedLimit = 46;
// Word allows three more lines than paper here, so the strata table breaks at different points in
// the two sinks.
constexpr int kAnteiStrataWordLimit = 49;
constexpr int kAnteiWaterLimit = 46;

const char kAnteiTikeiForm[] = "LiqAntei0Tikei.gfm";

// Builds the Word column names, such as Ｘ１ for the first line of a group. StrataTable passes 1 to
// 4; a number outside 0 to 4 gives an empty text instead of reading past the array.
CString AnteiFullWidthDigit(int k)
{
    static const char16_t* const digits[] = {u"０", u"１", u"２", u"３", u"４"};
    return k >= 0 && k <= 4 ? CString(digits[k]) : CString();
}

} // namespace

CAnteiInputWriter::CAnteiInputWriter(CCore& core, bool word)
    : m_core(core)
    , m_word(word)
{
    m_page.rowLimit = word ? 24 : 25;
}

// Paper only; Field and Cell are the Word counterparts, so a section can call them together for
// the same value.
void CAnteiInputWriter::Slot(int slot, const CString& text)
{
    if (!m_word)
        m_core.SetPrintStr(slot, text);
}

void CAnteiInputWriter::Field(const char16_t* name, const CString& text)
{
    if (m_word)
        m_core.m_pWord->SetField(CString(name), text);
}

void CAnteiInputWriter::Cell(const CString& column, int row, const CString& text)
{
    if (m_word)
        m_core.m_pWord->SetCell(column, row, text);
}

// Column "all" with row -1 and an empty text is the request to clear the table; going through Cell
// makes it a no-op on paper.
void CAnteiInputWriter::TableReset() { Cell(CString("all"), -1, CString()); }

void CAnteiInputWriter::Block(const char* form, const char* block)
{
    // A missing layout is tolerated here, while the Word primitives use m_pWord untested: whoever
    // creates a Word writer must have checked it.
    if (!m_word && m_core.m_pInsAll != nullptr)
        m_core.m_pInsAll->SetPage(CString(form), 1, CString(block));
}

void CAnteiInputWriter::WordBlock(const CString& name)
{
    if (m_word)
        m_core.m_pWord->InsertBlock(name);
}

// Leaves lineCount alone. The caller sets it after the return, because the starting value depends
// on what it repeats at the top of the new page.
void CAnteiInputWriter::PageReturn()
{
    if (m_word)
        m_core.m_pWord->InsertBlock(CString(u"ＳｅｔＲｅｔｕｒｎ"));
    else if (m_core.m_pInsAll != nullptr)
        m_core.m_pInsAll->SetReturn();
}

void CAnteiInputWriter::Spacer(int n)
{
    if (!m_word)
        m_core.PrintGyokan(n);
}

// The sections must run in this order, since they read the line count, row limit and section
// number left by the ones before.
void CAnteiInputWriter::Run(CCase& active, CData* data)
{
    Start();
    // The terrain table: the ground line, always printed.
    const int points = active.m_prmSection.danmenTikei.ground.GetSize();
    PointTable(active.m_prmSection.danmenTikei.ground, m_page.rowLimit);
    // The limit is inclusive on paper and exclusive in Word. At a limit of 25, 25 points on paper
    // add 22 lines, while 26 keep the count PointTable left. At a limit of 24 in Word, 24 points
    // force a new page and 23 add 25 lines.
    if (!m_word) {
        if (points <= m_page.rowLimit)
            m_page.lineCount += 22;
    } else if (points >= m_page.rowLimit) {
        PageReturn();
        m_page.lineCount = 0;
    } else {
        m_page.lineCount += 25;
    }
    StrataTable(active);
    WaterTable(active);
    SoilTable(active);
    LoadSection(active);
    Conditions(active, data);
}

void CAnteiInputWriter::Start()
{
    // The flag belongs to the core and is shared with other reports, so the page return is skipped
    // just for the first section printed in a run.
    if (!m_core.m_bFirstSection)
        PageReturn();
    m_core.m_bFirstSection = false;
    if (m_word) {
        WordBlock(CString(u"ＬｉｑＡｎｔｅｉ１＿ＢＦＲ"));
        if (std::unique_ptr<QImage> image = m_core.m_Bitmap[0].Detach())
            m_core.m_pWord->InsertPicture(CString(u"断面図"), std::move(image));
        WordBlock(CString(u"ＬｉｑＡｎｔｅｉ１＿１＿断面図＿ＢＦＲ"));
        WordBlock(CString(u"ＬｉｑＡｎｔｅｉ１＿１＿地形座標＿ＢＦＲ"));
    } else {
        Block(kAnteiTikeiForm, "0");
    }
    m_page.lineCount = 0;
    m_page.rowLimit = m_word ? 24 : 25;
    // The terrain table counts as section 1, so the next section that prints becomes 2.
    m_page.sectionNo = 1;
}

// Returns before touching sectionNo when there are no strata, so the water table then takes number
// 2 and no number is lost.
void CAnteiInputWriter::StrataTable(const CCase& active)
{
    const CSpStratumArray& strata = active.m_prmSection.danmenTikei.strata;
    if (strata.GetSize() == 0)
        return;
    CAnteiInputPage& p = m_page;
    const int limit = m_word ? kAnteiStrataWordLimit : kAnteiStrataPagedLimit;
    if (m_word) {
        p.rowLimit = limit;
        // Keeps the heading off the foot of the page: in Word a count of 44 or more breaks, on
        // paper 42 or more.
        if (p.lineCount + 5 >= limit) {
            PageReturn();
            p.lineCount = 0;
        } else {
            WordBlock(CString(u"Ｇｙｏｋａｎ＿２"));
        }
        ++p.sectionNo;
        Field(u"番号", FormatInt(p.sectionNo, BLANK_INT));
        WordBlock(CString(u"ＬｉｑＡｎｔｅｉ１＿１＿地層境界座標＿ＢＦＲ"));
        p.lineCount += 2;
    } else {
        ++p.sectionNo;
        Slot(1, CString("(") + FormatInt(p.sectionNo, BLANK_INT) + CString(")"));
        p.rowLimit = limit;
        if (p.lineCount + 4 >= limit) {
            Spacer(0);
            PageReturn();
            p.lineCount = 0;
        }
        Block(kAnteiTikeiForm, "4");
        p.lineCount += 2;
    }

    // Lines without points take no column; four lines a group.
    std::vector<const CSpStratum*> lines;
    // Dropping null and empty lines first keeps the groups dense. Six remaining lines make one
    // group of four and one of two.
    for (int i = 0; i < strata.GetSize(); ++i) {
        const CSpStratum* s = strata.GetAt(i);
        if (s != nullptr && s->GetSize() > 0)
            lines.push_back(s);
    }
    // The row is the number of lines in the group less one; the columns are the header, row and
    // closing blocks. A group of two thus uses "6", "7" and "8".
    static const char* const pagedBlocks[4][3]
        = {{"5", "2", "3"}, {"6", "7", "8"}, {"9", "10", "11"}, {"12", "13", "14"}};
    static const char16_t* const wordTables[4]
        = {u"表＿地層境界座標１", u"表＿地層境界座標２", u"表＿地層境界座標３", u"表＿地層境界座標４"};
    static const char16_t* const nameFields[4] = {u"地層線１", u"地層線２", u"地層線３", u"地層線４"};
    for (size_t first = 0; first < lines.size(); first += 4) {
        const int c = int(std::min<size_t>(4, lines.size() - first));
        const char* const* paged = pagedBlocks[c - 1];
        const CString table(wordTables[c - 1]);
        // The longest line sets the number of rows; shorter ones leave their cells empty further
        // down.
        int rows = 0;
        for (int k = 0; k < c; ++k)
            rows = std::max(rows, lines[first + size_t(k)]->GetSize());
        int tableRow = 0;
        if (m_word) {
            // The group header is counted before the test, so a group whose header would reach the
            // limit starts on a new page, where the count restarts with those 3 lines.
            p.lineCount += 3;
            if (p.lineCount >= limit) {
                PageReturn();
                TableReset();
                p.lineCount = 3;
                tableRow = 0;
            }
            for (int k = 0; k < c; ++k)
                Field(nameFields[k], lines[first + size_t(k)]->name);
        } else {
            for (int k = 0; k < c; ++k)
                Slot(20 + k, lines[first + size_t(k)]->name);
            p.lineCount += 2;
            if (p.lineCount >= limit) {
                Block(kAnteiTikeiForm, paged[2]);
                PageReturn();
                Spacer(3);
                p.lineCount = 0;
            } else {
                Spacer(0);
            }
            Block(kAnteiTikeiForm, paged[0]);
        }
        for (int r = 0; r < rows; ++r) {
            // The point number follows r and runs on over the break, while tableRow restarts at 0
            // for the new Word table. If the section opened a fresh Word page, the count stands at
            // 5 before the first row, so 44 rows fit and point 45 becomes row 0 of the next page.
            if (p.lineCount >= limit) {
                if (m_word) {
                    WordBlock(table);
                    PageReturn();
                    TableReset();
                    p.lineCount = 2;
                    tableRow = 0;
                } else {
                    Block(kAnteiTikeiForm, paged[2]);
                    PageReturn();
                    Spacer(3);
                    Block(kAnteiTikeiForm, paged[0]);
                    p.lineCount = 0;
                }
            }
            const CString number = FormatInt(r + 1, BLANK_INT);
            Slot(0, number);
            Cell(CString(u"番号"), tableRow, number);
            for (int k = 0; k < c; ++k) {
                const CSpStratum& line = *lines[first + size_t(k)];
                const bool has = r < line.GetSize();
                const CDPointM pt = line.GetPoint(r);
                const CString x = has ? FormatDouble(pt.x, 3) : CString();
                const CString y = has ? FormatDouble(pt.y, 3) : CString();
                // Coordinates go in pairs: the first line uses slots 10 and 11, the fourth 16 and
                // 17, clear of the names in 20 to 23.
                Slot(10 + 2 * k, x);
                Slot(11 + 2 * k, y);
                Cell(CString(u"Ｘ") + AnteiFullWidthDigit(k + 1), tableRow, x);
                Cell(CString(u"Ｙ") + AnteiFullWidthDigit(k + 1), tableRow, y);
            }
            if (!m_word)
                Block(kAnteiTikeiForm, paged[1]);
            ++p.lineCount;
            ++tableRow;
        }
        if (m_word) {
            // The Word table is inserted after its cells are filled and cleared afterwards, so the
            // next group starts without the old rows.
            WordBlock(table);
            ++p.lineCount;
            TableReset();
        } else {
            Block(kAnteiTikeiForm, paged[2]);
        }
    }
}

// Adds the heading's lines before testing the limit: Word breaks from a count of 41, paper from
// 40. The number rises only when there are water points.
void CAnteiInputWriter::WaterTable(const CCase& active)
{
    const CSpWater& water = active.m_prmSection.danmenTikei.water;
    if (water.GetSize() == 0)
        return;
    CAnteiInputPage& p = m_page;
    ++p.sectionNo;
    p.rowLimit = kAnteiWaterLimit;
    if (m_word) {
        Field(u"番号", FormatInt(p.sectionNo, BLANK_INT));
        p.lineCount += 5;
        if (p.lineCount >= kAnteiWaterLimit) {
            PageReturn();
            p.lineCount = 0;
        } else {
            WordBlock(CString(u"Ｇｙｏｋａｎ＿２"));
        }
        WordBlock(CString(u"ＬｉｑＡｎｔｅｉ１＿１＿水位座標＿ＢＦＲ"));
    } else {
        Slot(1, CString("(") + FormatInt(p.sectionNo, BLANK_INT) + CString(")"));
        p.lineCount += 6;
        if (p.lineCount >= kAnteiWaterLimit) {
            PageReturn();
            Spacer(0);
            p.lineCount = 0;
        }
        Block(kAnteiTikeiForm, "15");
    }
    PointTable(water, kAnteiWaterLimit);
    // The soil section opens its own page and counts from 0 again, so no count is carried over
    // from the water table.
    p.lineCount = 0;
}
