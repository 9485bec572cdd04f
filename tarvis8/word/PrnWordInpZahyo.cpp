// The input coordinates of the Word report: terrain, water level and slip
// face in one table (or each in its own for an overhanging terrain), the
// stratum lines three side by side, and the borings.
#include "report/PrnManager.h"

#include "app/ARNwinApp.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Shape.h"
#include "outside/arninput/SpBoring.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/word/WordServer.h"
#include "report/PrnStable.h"
#include "report/stable/InputTables.h"
#include "report/stable/InputZahyo.h"

#include <algorithm>
#include <bit>

namespace {

// Prints the coordinates of the case as tables, counting the lines used in m_nWordLine against a
// page of 41. WordInpZahyo leads: terrain, water level and slip face come first, then the stratum
// lines and the borings, each on a new page and only if there is something to list. The rows go
// out through WordSet and WordPut, fields before the block that shows them. Where points stand in
// several columns, they run down the first column before the next one begins.
constexpr int kInpZahyoPage = 41;

CString InpZahyoN(double v, int item) { return CPrnManager::FormatNum(v, item, true, CString()); }
CString InpZahyoR(double v, int item) { return CPrnManager::FormatNum(v, item, true, CString()); }
CString InpZahyoI(int v) { return CPrnManager::FormatInt(v, int(0x80000000), CString()); }
// Water level and slip face may be absent, so a null shape gives an empty name.
CString InpZahyoName(const arn::CShape* s) { return s ? CPrnManager::EscapeXml(s->GetName()) : CString(); }

} // namespace

// Without a Word server this does nothing, so callers need no test of their own.
void CPrnManager::WordSet(const CString& field, const CString& value)
{
    if (m_pWord)
        m_pWord->SetField(field, value);
}

// Puts the block but does not count it: the caller has to add its height to m_nWordLine, or later
// page breaks come too late.
void CPrnManager::WordPut(const CString& block)
{
    if (m_pWord)
        m_pWord->InsertBlock(block);
}

void CPrnManager::WordInpZahyo()
{
    const arn::CConditionList* cl = GetConditionList();
    if (!m_pCase || !cl)
        return;
    // Each page names what it lists, as the printed pages do.
    WordPageTitle(CString(u"座標の入力情報"));
    WordInpSuberi();
    const arn::CShapeArray* lines = cl->GetShapeArrayPtr(arn::kStratumLine);
    const int n = lines ? lines->GetSize() : 0;
    // A single line needs two points to be worth a page. With two or more lines the points are not
    // looked at here; WordInpTisLine drops null and empty ones itself.
    if (n >= 2 || (n == 1 && lines->GetAt(0) && lines->GetAt(0)->GetSize() >= 2)) {
        WordSetReturn();
        WordPageTitle(CString(u"地層線の情報"));
        WordInpTisLine();
    }
    std::vector<arn::CShape*> borings;
    if (m_pCase->GetShapeActiveList(arn::kBoring, *cl, borings) > 0) {
        WordSetReturn();
        WordPageTitle(CString(u"ボーリングの入力情報"));
        WordInpBoringTable();
    }
}

// Chooses between two layouts. An overhanging terrain can have several heights at one x, which a
// row with a single terrain height cannot show, so each shape then gets its own table. Otherwise
// the three shapes share the rows that MakeZahyoList prepares.
void CPrnManager::WordInpSuberi()
{
    const arn::CConditionList* cl = GetConditionList();
    if (!m_pCase || !cl)
        return;
    const arn::CShape* terrain = m_pCase->GetActiveShape(arn::kTerrain, *cl);
    const arn::CShape* water = m_pCase->GetActiveShape(arn::kWaterLevel, *cl);
    // Null both when no slip face is active and when the shape is of another type; the code below
    // tests for it.
    const auto* slip = dynamic_cast<const arn::CSpSlideFace*>(m_pCase->GetActiveShape(arn::kSlideFace, *cl));
    CPrnInpZahyo list;
    inputtables::MakeZahyoList(list, terrain, water, slip);

    if (terrain && terrain->IsVerticalOverhung()) {
        WordInpZahyoShape(*terrain);
        const int n = slip ? slip->GetSize() : 0;
        if (n == 0)
            return;
        // Up to 5 points take one column, more take two, and the row count is rounded up: 7 points
        // give (7 + 1) / 2 = 4 rows.
        const int cols = n <= 5 ? 1 : 2;
        const int rows = (n + cols - 1) / cols;
        // Asks for the whole table: 4 rows want 9 lines, so 32 used lines still do (41) and 33
        // turn the page.
        if (m_nWordLine + rows + 5 > kInpZahyoPage)
            WordSetReturn();
        else {
            WordPut(CString(u"ＳｐａｃｅＬｉｎｅ２"));
            m_nWordLine += 1;
        }
        WordSet(CString(u"Ｓｈａｐｅ"), InpZahyoName(slip));
        // The first head has the number cols + 2 and counts 3 lines; the one repeated after a
        // break has the number cols and counts 2. Changing one block means checking its own count.
        WordPut(CString(u"ＶＰ＿ＩｄｖＳｕｂｅｒｉ＿") + ToFullWidthNum(cols + 2) + CString(u"＿ＨＥＡＤ"));
        m_nWordLine += 3;
        for (int r = 0; r < rows; ++r) {
            if (m_nWordLine + 1 >= kInpZahyoPage) {
                WordSetReturn();
                WordPut(CString(u"ＶＰ＿ＩｄｖＳｕｂｅｒｉ＿") + ToFullWidthNum(cols) + CString(u"＿ＨＥＡＤ"));
                m_nWordLine = 2;
            }
            // Both columns are emptied for each row, also when one is in use, so a place without a
            // point does not show the values of the row before.
            for (int j = 1; j <= 2; ++j)
                for (const char16_t* f : {u"Ｎｏ", u"Ｘ", u"Ｙ", u"Ｋｅｉｊｏ", u"Ｋｙｏｄｏ"})
                    WordSet(CString(f) + ToFullWidthNum(j), CString());
            for (int j = 1; j <= cols; ++j) {
                // Column by column: with 7 points in 4 rows, row 0 holds points 1 and 5, and row 3
                // holds point 4 alone because index 7 is past the end.
                const int p = (j - 1) * rows + r;
                if (p >= n)
                    continue;
                const arn::CDPoint& pt = *slip->GetAt(p);
                const CString d = ToFullWidthNum(j);
                WordSet(CString(u"Ｎｏ") + d, InpZahyoI(p + 1));
                WordSet(CString(u"Ｘ") + d, InpZahyoN(pt.x, 33));
                // The slip table gives y the digits of x.
                WordSet(CString(u"Ｙ") + d, InpZahyoN(pt.y, 33));
                WordSet(CString(u"Ｋｅｉｊｏ") + d, slip->GetStyleString(p));
                WordSet(CString(u"Ｋｙｏｄｏ") + d, inputtables::StrengthTypeText(slip->GetStrengthType(p)));
            }
            WordPut(CString(u"ＶＰ＿ＩｄｖＳｕｂｅｒｉ＿") + ToFullWidthNum(cols) + CString(u"＿ＤＡＴＡ"));
            m_nWordLine += 1;
        }
        if (water)
            WordInpZahyoShape(*water);
        return;
    }

    // The three names belong to the head and are set once; the heads repeated after a break rely
    // on them.
    WordSet(CString(u"ｓｔｒＹｔ"), InpZahyoName(terrain));
    WordSet(CString(u"ｓｔｒＹｗ"), InpZahyoName(water));
    WordSet(CString(u"ｓｔｒＹｓ"), InpZahyoName(slip));
    const CString head(u"ＶＰ＿ＩｎｐＺａｈｙｏ＿ＨＥＡＤ");
    WordPut(head);
    m_nWordLine += 3;
    for (int i = 0; i < list.GetPointNum(); ++i) {
        const CPrnInpZahyoPoint& p = *list.GetPoint(i);
        WordSet(CString(u"Ｎｏ"), InpZahyoI(i + 1));
        WordSet(CString(u"Ｘ"), InpZahyoN(p.m_x, 33));
        WordSet(CString(u"Ｙｔ"), InpZahyoN(p.m_terrainY, 34));
        WordSet(CString(u"Ｙｗ"), InpZahyoN(p.m_waterY, 34));
        WordSet(CString(u"Ｙｓ"), InpZahyoN(p.m_slipY, 34));
        // Emptied first, because the next test fills them only for rows that have a slip height
        // other than the blank -9e32 and also the index of a slip point.
        WordSet(CString(u"ａｒｃＴｙｐｅ"), CString());
        WordSet(CString(u"Ｓｔｒｅｎｇｔｈ"), CString());
        if (p.m_slipY != -9e32 && p.m_slipIndex != -1 && slip) {
            WordSet(CString(u"ａｒｃＴｙｐｅ"), slip->GetStyleString(p.m_slipIndex));
            WordSet(CString(u"Ｓｔｒｅｎｇｔｈ"), inputtables::StrengthTypeText(slip->GetStrengthType(p.m_slipIndex)));
        }
        if (m_nWordLine + 1 >= kInpZahyoPage) {
            WordSetReturn();
            WordPut(head);
            m_nWordLine = 3;
        }
        WordPut(CString(u"ＶＰ＿ＩｎｐＺａｈｙｏ＿ＤＡＴＡ"));
        m_nWordLine += 1;
    }
}

// Prints one shape in a table of its own, for the terrain and the water level of the overhanging
// layout. An empty shape leaves no trace, not even its name.
void CPrnManager::WordInpZahyoShape(const arn::CShape& shape)
{
    const int n = shape.GetSize();
    if (n == 0)
        return;
    // The columns grow with the points: 5 give one, 6 to 10 two, 11 and more three. For 11 points
    // that is (11 + 2) / 3 = 4 rows, and the last column holds 3 points.
    const int cols = n <= 5 ? 1 : (n <= 10 ? 2 : 3);
    const int rows = (n + cols - 1) / cols;
    // At the top of a page neither a break nor spacing is wanted.
    if (m_nWordLine > 0) {
        if (m_nWordLine + rows + 2 > kInpZahyoPage)
            WordSetReturn();
        else
            WordGyokan(2);
    }
    const CString name(u"ＶＰ＿ＩｄｖＺａｈｙｏ＿ＮＡＭＥ");
    const CString head = CString(u"ＶＰ＿ＩｄｖＺａｈｙｏ＿") + ToFullWidthNum(cols) + CString(u"＿ＨＥＡＤ");
    WordSet(CString(u"Ｓｈａｐｅ"), EscapeXml(shape.GetName()));
    WordPut(name);
    WordPut(head);
    m_nWordLine += 2;
    for (int r = 0; r < rows; ++r) {
        for (int j = 1; j <= 3; ++j)
            for (const char16_t* f : {u"Ｎｏ", u"Ｘ", u"Ｙ"})
                WordSet(CString(f) + ToFullWidthNum(j), CString());
        for (int j = 1; j <= cols; ++j) {
            // With 11 points in 4 rows, the first row shows points 1, 5 and 9.
            const int p = (j - 1) * rows + r;
            if (p >= n)
                continue;
            const arn::CDPoint& pt = *shape.GetAt(p);
            const CString d = ToFullWidthNum(j);
            WordSet(CString(u"Ｎｏ") + d, InpZahyoN(double(p + 1), 0));
            WordSet(CString(u"Ｘ") + d, InpZahyoN(pt.x, 33));
            WordSet(CString(u"Ｙ") + d, InpZahyoN(pt.y, 34));
        }
        if (m_nWordLine + 1 >= kInpZahyoPage) {
            WordSetReturn();
            WordPut(name);
            WordPut(head);
            // Name and head together take 2 lines, the same as at the start of the table.
            m_nWordLine = 2;
        }
        WordPut(CString(u"ＶＰ＿ＩｄｖＺａｈｙｏ＿") + ToFullWidthNum(cols) + CString(u"＿ＤＡＴＡ"));
        m_nWordLine += 1;
    }
}

// Sets the stratum lines side by side in groups of three. Each group has its own head and as many
// rows as its longest line has points.
void CPrnManager::WordInpTisLine()
{
    const arn::CConditionList* cl = GetConditionList();
    const arn::CShapeArray* all = cl ? cl->GetShapeArrayPtr(arn::kStratumLine) : nullptr;
    if (!all || all->GetSize() == 0)
        return;
    std::vector<const arn::CShape*> lines;
    // Null and empty lines are taken out before grouping, so they leave no blank columns and the
    // code below may use the pointers untested.
    for (int i = 0; i < all->GetSize(); ++i)
        if (const arn::CShape* s = all->GetAt(i); s && s->GetSize() > 0)
            lines.push_back(s);
    const int m = int(lines.size());
    for (int g = 0; g * 3 < m; ++g) {
        // The last group may be smaller: 7 lines give groups of 3, 3 and 1.
        const int k = std::min(3, m - 3 * g);
        if (g > 0) {
            WordGyokan(2);
            if (m_nWordLine + 1 >= kInpZahyoPage)
                WordSetReturn();
        }
        int longest = 0;
        for (int j = 1; j <= k; ++j) {
            const arn::CShape& line = *lines[size_t(3 * g + j - 1)];
            // Names reach the server escaped like every other text.
            WordSet(CString(u"Ｎａｍｅ") + ToFullWidthNum(j), EscapeXml(line.GetName()));
            longest = std::max(longest, line.GetSize());
        }
        // The opening block stands above the first group alone.
        if (g == 0) {
            WordPut(CString(u"ＶＰ＿ＩｎｐＴｉｓＬｉｎｅ＿９"));
            m_nWordLine += 2;
        }
        // The block number follows the group size: heads 0, 3 and 6 for one, two and three lines,
        // and the rows use the next number, 1, 4 and 7.
        const CString head = CString(u"ＶＰ＿ＩｎｐＴｉｓＬｉｎｅ＿ＨＥＡＤ＿") + ToFullWidthNum(3 * (k - 1));
        WordPut(head);
        m_nWordLine += 2;
        for (int r = 0; r < longest; ++r) {
            if (m_nWordLine + 1 >= kInpZahyoPage) {
                WordSetReturn();
                WordPut(head);
                m_nWordLine += 2;
            }
            WordSet(CString(u"Ｎｏ"), InpZahyoI(r + 1));
            for (int j = 1; j <= k; ++j) {
                const arn::CShape& line = *lines[size_t(3 * g + j - 1)];
                // A line shorter than the longest gets empty cells, and GetAt is not asked for a
                // point past its end.
                const bool has = r < line.GetSize();
                WordSet(CString(u"Ｘ") + ToFullWidthNum(j), has ? InpZahyoR(line.GetAt(r)->x, 33) : CString());
                WordSet(CString(u"Ｙ") + ToFullWidthNum(j), has ? InpZahyoR(line.GetAt(r)->y, 34) : CString());
            }
            WordPut(CString(u"ＶＰ＿ＩｎｐＴｉｓＬｉｎｅ＿ＤＡＴＡ＿") + ToFullWidthNum(3 * (k - 1) + 1));
            m_nWordLine += 1;
        }
    }
}

// Lists each boring with one row per given level: water, slip face, then the strata. The name and
// position are set once per boring, before its levels.
void CPrnManager::WordInpBoringTable()
{
    const arn::CConditionList* cl = GetConditionList();
    std::vector<arn::CShape*> shapes;
    if (!m_pCase || !cl || m_pCase->GetShapeActiveList(arn::kBoring, *cl, shapes) == 0)
        return;
    const CString head(u"ＶＰ＿ＩｎｐＢｏｒｉｎｇ＿ＨＥＡＤ");
    WordPut(head);
    m_nWordLine += 3;
    const auto check = [&] {
        if (m_nWordLine + 1 > kInpZahyoPage) {
            WordSetReturn();
            WordPut(head);
            m_nWordLine = 3;
        }
    };
    for (const arn::CShape* shape : shapes) {
        const auto* b = dynamic_cast<const arn::CSpBoring*>(shape);
        if (!b)
            continue;
        WordSet(CString(u"Ｎａｍｅ"), EscapeXml(b->GetName()));
        WordSet(CString(u"Ｘ"), InpZahyoN(b->m_x, 33));
        WordSet(CString(u"Ｙ"), InpZahyoN(b->m_collar, 34));
        WordSet(CString(u"Ｄｅｐｔｈ"), InpZahyoN(b->m_depth, 34));
        WordSet(CString(u"ｅｖ"), CString());
        WordSet(CString(u"Ｐｒｏｐ"), CString());
        // The place in this list decides the label: 0 is the water level, 1 the slip face, and
        // from 2 on the strata. Skipped blanks therefore do not shift the numbers; index 2 is
        // stratum 1 even if the water level is missing.
        std::vector<double> levels {b->m_waterDepth, b->m_slipDepth};
        levels.insert(levels.end(), b->m_strata.begin(), b->m_strata.end());
        int k = 0;
        for (size_t j = 0; j < levels.size(); ++j) {
            // Bit for bit: only the very blank marks a level not given.
            if (std::bit_cast<unsigned long long>(levels[j]) == std::bit_cast<unsigned long long>(-9e32))
                continue;
            CString prop;
            if (j == 0)
                prop = CString(u"水位");
            else if (j == 1)
                prop = CString(u"すべり面");
            else
                prop.Format(u"地層%d", int(j) - 1);
            WordSet(CString(u"ｅｖ"), InpZahyoN(levels[j], 34));
            WordSet(CString(u"Ｐｒｏｐ"), prop);
            check();
            // k counts printed rows, not levels, so the first given level gets the first-row block
            // whichever it is.
            WordPut(
                CString(k == 0 ? u"ＶＰ＿ＩｎｐＢｏｒｉｎｇ＿ＤＡＴＡ１" : u"ＶＰ＿ＩｎｐＢｏｒｉｎｇ＿ＤＡＴＡ２"));
            m_nWordLine += 1;
            ++k;
        }
        check();
        // A boring without any given level still gets one row, with the level and its label left
        // empty as set above.
        if (k == 0) {
            WordPut(CString(u"ＶＰ＿ＩｎｐＢｏｒｉｎｇ＿ＤＡＴＡ１"));
            m_nWordLine += 1;
        }
    }
    WordPut(CString(u"ＶＰ＿ＩｎｐＢｏｒｉｎｇ＿ＦＯＯＴ"));
    m_nWordLine += 1;
}
