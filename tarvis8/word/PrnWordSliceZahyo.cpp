// The slice coordinate list of the Word reports: per slice boundary its
// position, ground, water and slip elevations and the stratum boundaries
// between them, one line each, with the slice to its right (segment shape,
// strength source, boring, centre of gravity) on the first line.
#include "report/PrnManager.h"

#include "app/ARNwinApp.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Shape.h"
#include "outside/vhenkan/VHenkan.h"
#include "outside/word/WordServer.h"
#include "report/PrnStable.h"
#include "report/stable/InputTables.h"
#include "report/stable/ReportSliceList.h"

#include <vector>

namespace {

// The highest line count a page may reach: a row that would bring the count to 42 goes to the next
// page.
constexpr int kZahyoWordPage = 41;

CString ZahyoWordN(double v, int item) { return CPrnManager::FormatNum(v, item, true, CString()); }

// The names in the table head, kept by the writer because the head is written again after each
// page break.
struct WordZahyoHead
{
    CString terrain, water, slip;
};

// Writes the table while keeping its own line count, which starts from the caller's and is handed
// back by Write(). The manager and the report are held by reference and must outlive the writer.
// The Word server may be null: fields and blocks are then skipped, but counting and page breaks go
// on.
class CWordZahyoWriter
{
public:
    CWordZahyoWriter(CPrnManager& m, CWordServer* word, const CPrnStable& r, const WordZahyoHead& head, int line)
        : m_m(m)
        , m_word(word)
        , m_r(r)
        , m_head(head)
        , m_line(line)
    {
    }

    // The table of every boundary; returns the lines of its last page.
    int Write(const arn::CSliceList& list, const std::vector<bool>& heads)
    {
        Head();
        // The four lines of the table head, counted again in Break().
        m_line += 4;
        const int n = list.GetSize();
        const slicetables::CrackBlock crack = slicetables::CrackOf(list, m_r.m_nCalcMethod, true);
        // n slices have n + 1 boundaries, so 3 slices give i = 0 to 3. An empty list writes just
        // the head and the closing block.
        for (int i = 0; n > 0 && i <= n; ++i) {
            // The slices c0 to c1 of a crack appear as one, so the boundaries inside it are left
            // out: with c0 = 2 and c1 = 4, boundaries 3 and 4 are skipped and 5 is the next one
            // written.
            if (crack.IsOn() && i > crack.c0 && i <= crack.c1)
                continue;
            Boundary(list, i, heads, crack);
        }
        Put(u"ＶＰ＿ＳｌｉｃｅＺａｈｙｏ＿３");
        return m_line;
    }

private:
    void Put(const char16_t* block)
    {
        if (m_word)
            m_word->InsertBlock(CString(block));
    }
    void Set(const char16_t* field, const CString& value)
    {
        if (m_word)
            m_word->SetField(CString(field), value);
    }
    void Head()
    {
        Set(u"Ｎａｍｅ１", m_head.terrain);
        Set(u"Ｎａｍｅ２", m_head.water);
        Set(u"Ｎａｍｅ３", m_head.slip);
        Put(u"ＶＰ＿ＳｌｉｃｅＺａｈｙｏ＿０");
    }
    // The closing block must go out before the page break and the head after it. The caller picks
    // the closing block, since it depends on whether a boundary is being split.
    void Break(const char16_t* end)
    {
        Put(end);
        m_m.WordSetReturn();
        Head();
        // Under the list's title line when the break gave the page one.
        m_line = 4 + m_m.GetWordLine();
    }

    // Takes the boundary's values from one of its two neighbouring slices, sets all fields and
    // then writes a row per stratum level. The slice to the right supplies number, type and centre
    // of gravity, even when the levels come from the left.
    void Boundary(
        const arn::CSliceList& list, int i, const std::vector<bool>& heads, const slicetables::CrackBlock& crack)
    {
        const int n = list.GetSize();
        const arn::CSlice* edge = nullptr;
        bool right = false;
        // The first boundary has a slice only on its right and the last only on its left, so the
        // choice of side is open just for those between.
        if (i == 0) {
            edge = list.GetSlicePtr(0);
        } else if (i == n) {
            edge = list.GetSlicePtr(n - 1);
            right = true;
        } else {
            const arn::CSlice* before = list.GetSlicePtr(i - 1);
            const int last = before->GetTisoCount() - 1;
            // The left slice is used when its lowest layer thins out to zero at this boundary;
            // otherwise the right one. A left slice without layers gives last = -1 and leaves the
            // choice with the right.
            right = last >= 0 && vhenkan::f8_45(before->GetTisoHtRight(last), 0.001) == 0;
            edge = right ? before : list.GetSlicePtr(i);
        }
        double waterL = -9e32, waterR = -9e32;
        edge->GetWaterLev(&waterL, &waterR);
        double water = right ? waterR : waterL;
        // With method 1, water lying below both bottom corners of the slice is turned into the
        // no-value mark. This applies only where the right edge of a slice is read.
        if (right && m_r.m_nCalcMethod == 1 && water < edge->GetLeftBottomY() && water < edge->GetRightBottomY())
            water = -9e32;
        const int count = edge->GetTisoCount();

        if (i < n) {
            const arn::CSlice& s = *list.GetSlicePtr(i);
            // A flag list shorter than the slice list is allowed for: slices beyond its end count
            // as not being a group head and get 〃.
            const bool head = size_t(i) < heads.size() && heads[size_t(i)];
            Set(u"Ｎｏ",
                crack.IsOn() && i > crack.c0 ? CPrnManager::FormatNum(crack.Number(i), 0, true, CString())
                                             : CPrnManager::FormatInt(i + 1, int(0x80000000), CString()));
            Set(u"ａｒｃＴｙｐｅ", !head ? CString(u"〃") : CString(s.IsArc() ? u"円弧" : u"直線"));
            Set(u"Ｓｔｒｅｎｇｔｈ", !head ? CString(u"〃") : inputtables::StrengthTypeText(s.m_nStrengthType));
            Set(u"ＢｏｒｉｎｇＮａｍｅ", CPrnManager::EscapeXml(s.GetBoringName()));
            const arn::CDPoint g = s.TotalJuushin(m_r.m_pCase, 0);
            Set(u"Ｘｊ", ZahyoWordN(g.x, 33));
            Set(u"Ｙｊ", ZahyoWordN(g.y, 34));
        } else {
            // No slice lies to the right of the last boundary; without this the fields would still
            // hold the values of the slice before.
            for (const char16_t* f :
                {u"Ｎｏ", u"ａｒｃＴｙｐｅ", u"Ｓｔｒｅｎｇｔｈ", u"ＢｏｒｉｎｇＮａｍｅ", u"Ｘｊ", u"Ｙｊ"})
                Set(f, CString());
        }
        Set(u"ｄ", ZahyoWordN(right ? edge->GetRightX() : edge->GetLeftX(), 33));
        Set(u"Ｙ", ZahyoWordN((right ? edge->GetPointRight(0) : edge->GetPointLeft(0)).y, 34));
        Set(u"Ｙｗ", ZahyoWordN(water, 34));
        Set(u"Ｙｓ", ZahyoWordN(right ? edge->GetRightBottomY() : edge->GetLeftBottomY(), 34));
        // Left empty for a boundary without stratum levels, which still gets its one row below.
        Set(u"Ｙｂ", CString());

        // Breaks early to keep a boundary's rows together. With 3 layers, a count of 37 reaches 41
        // and stays, while 38 would reach 42 and moves to a new page.
        if (m_line + count + 1 > kZahyoWordPage)
            Break(u"ＶＰ＿ＳｌｉｃｅＺａｈｙｏ＿５");
        int k = 0;
        for (double y : slicetables::EdgeBoundaryLevels(*edge, right, water)) {
            ++k;
            Set(u"Ｙｂ", ZahyoWordN(y, 34));
            // Still needed per row, as a boundary may have more levels than a page has room for.
            // Before the first row the break falls between boundaries, later inside one, hence the
            // two closing blocks.
            if (m_line + 1 > kZahyoWordPage)
                Break(k == 1 ? u"ＶＰ＿ＳｌｉｃｅＺａｈｙｏ＿５" : u"ＶＰ＿ＳｌｉｃｅＺａｈｙｏ＿３");
            Put(k == 1 ? u"ＶＰ＿ＳｌｉｃｅＺａｈｙｏ＿１＿２" : u"ＶＰ＿ＳｌｉｃｅＺａｈｙｏ＿２");
            ++m_line;
        }
        // A boundary without levels would otherwise vanish from the list.
        if (k == 0) {
            if (m_line + 1 > kZahyoWordPage)
                Break(u"ＶＰ＿ＳｌｉｃｅＺａｈｙｏ＿５");
            Put(u"ＶＰ＿ＳｌｉｃｅＺａｈｙｏ＿１＿２");
            ++m_line;
        }
    }

    CPrnManager& m_m;
    CWordServer* m_word;
    const CPrnStable& m_r;
    WordZahyoHead m_head;
    int m_line;
};

// Without a condition list or a case the names stay empty and the table is still written.
WordZahyoHead WordZahyoHeadOf(const CPrnStable& r, const CString& slipName)
{
    WordZahyoHead head;
    const arn::CConditionList* cl = GetConditionList();
    if (!cl || !r.m_pCase)
        return head;
    if (const arn::CShape* terrain = r.m_pCase->GetActiveShape(arn::kTerrain, *cl))
        head.terrain = CPrnManager::EscapeXml(terrain->GetName());
    // A ponding print case shows a fixed caption in place of the name of the water-level shape.
    if (r.IsTansuiPrintCase())
        head.water = CString(u"湛水標高");
    else if (const arn::CShape* water = r.m_pCase->GetActiveShape(arn::kWaterLevel, *cl))
        head.water = CPrnManager::EscapeXml(water->GetName());
    head.slip = CPrnManager::EscapeXml(slipName);
    return head;
}

} // namespace

void CPrnManager::WordSliceZahyo()
{
    if (!WordHasSlipFace())
        return;
    WordCaseMemo(CString(u"スライス座標一覧"), false);
    const WordTableTitle continued(*this, CString(u"スライス座標一覧"));
    // Both ways run under the continuation title declared above, which lives until this method
    // returns.
    if (m_pWordNewmark)
        WordSliceZahyoNewmark();
    else
        WordSliceZahyoTable();
}

void CPrnManager::WordSliceZahyoTable()
{
    CPrnStable report;
    WordSliceReport(report);
    // Cleared before the list is built, as this table is for the case itself; the displaced arc
    // has WordSliceZahyoNewmark().
    report.m_pNewmark = nullptr;
    slicetables::CReportSliceList source;
    source.BuildReport(report);
    const arn::CConditionList* cl = GetConditionList();
    const arn::CShape* slip = m_pCase && cl ? m_pCase->GetActiveShape(arn::kSlideFace, *cl) : nullptr;
    CUIntArray flags;
    report.GetGroupHeadFlags(&flags);
    std::vector<bool> heads;
    // The flags come as integers; any value other than 0 marks the first slice of a group.
    for (int i = 0; i < flags.GetSize(); ++i)
        heads.push_back(flags.GetAt(i) != 0);
    CWordZahyoWriter writer(
        *this, m_pWord.get(), report, WordZahyoHeadOf(report, slicetables::SlipFaceTitle(slip)), m_nWordLine);
    // The writer's count replaces the manager's, which the writer reads on page breaks but does
    // not advance row by row.
    m_nWordLine = writer.Write(source.List(), heads);
}

void CPrnManager::WordSliceZahyoNewmark()
{
    CPrnStable report;
    WordSliceReport(report);
    slicetables::CReportSliceList source;
    // When the displaced list cannot be built, a single block takes the place of the table and the
    // line count is left alone.
    if (!source.BuildDisplaced(report)) {
        if (m_pWord)
            m_pWord->InsertBlock(CString(u"ＶＰ＿ＮｅｗｍａｒｋＲｅｓｕｌｔ１＿１３"));
        return;
    }
    arn::CSliceList& list = source.List();
    std::vector<bool> heads;
    // Here the group heads are asked of the displaced list itself and not of the report, so flags
    // and slices match in number.
    for (int i = 0; i < list.GetSize(); ++i)
        heads.push_back(list.IsGroupHead(i));
    CWordZahyoWriter writer(*this, m_pWord.get(), report, WordZahyoHeadOf(report, CString(u"変化後円弧")), m_nWordLine);
    m_nWordLine = writer.Write(list, heads);
}
