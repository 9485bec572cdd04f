// The frame analysis of the sheet-pile wall on paper and in Word: the
// scientific form of the constants, the page breaks of the member constants,
// the dashes and what is written without a designed wall.
#include "ReportFixture.h"
#include "framework/MessageBox.h"
#include "model/Case.h"
#include "model/Rounding.h"

#include <QFile>

using namespace reportfixture;

namespace {

// Prints the frame analysis of a sheet-pile wall whose members and results are entered by hand, so
// no analysis is run. SetUp selects the wall in the active case, the tests add members with
// AddMember, and Paged or PrintWord produces the output. Paper tests then search the pages for
// blocks by name and read their slots, while Word tests compare paragraphs. The wall is shared
// through the project, so members added in one step stay until they are removed.
class ArwFrameReport : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    CMessageBoxRecorder boxes;
    Project pr {1};
    CPrmMeasure* wall = nullptr;
    QString Path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

    void SetUp() override
    {
        CCaseArray& cases = pr.core.m_CoreMeasure.m_CaseArray;
        CCase* active = cases.AddNew();
        // The report prints the selected measure of the active case, so the case just added is
        // made active here and the wall is selected below.
        cases.SetActiveID(cases.GetSize() - 1);
        wall = active->m_measures.AddNew();
        wall->type = 4;
        // Model 0 is printed as the finite-length one, the text that the Word test expects in the
        // heading.
        wall->arwRes.values.neiModel = 0;
        wall->arwRes.values.D = 12.5;
        active->m_measures.sel = active->m_measures.GetSize() - 1;
        pr.core.m_PrintInfo.bArw = 1;
        pr.core.m_PrintInfo.bArwFrame = 1;
    }

    // Each new member starts where the last one ended: the first runs from 0 to 1, the second from
    // 1 to 2. All four constants get the same value, so one expected text serves the whole row.
    // The caller can change single values through the returned reference.
    tagMARW_BUZAI& AddMember(double constant = 1.5)
    {
        tagMARW_BUZAI& m = *wall->arwRes.buzai.AddNew();
        const int n = wall->arwRes.buzai.GetSize();
        m.zHeadUpper = n - 1;
        m.zHeadLower = n;
        m.beta = 0.25;
        m.a = 2.0;
        m.intA = m.intB = m.intC = m.intD = constant;
        return m;
    }

    // The caller owns the layout because the tests keep pointers to blocks inside it after this
    // returns.
    std::vector<std::vector<QString>> Paged(CInsAll3& layout)
    {
        pr.core.SetInsAll(&layout);
        pr.core.Print(&pr.data);
        // The message after << is evaluated only when the check fails, so element 0 is read only
        // from a list that is not empty.
        EXPECT_TRUE(layout.GetLayoutErrors().empty()) << layout.GetLayoutErrors()[0].ToUtf8();
        return PageBlocks(layout);
    }
};

} // namespace

// For 0.05, log10(0.005) is about -2.3, which is cut to -2 and leaves 5.0. For 12345 it is about
// 3.09, cut to 3, leaving 12.345, so the mantissa is not limited to values below ten.
TEST(ArwFrameSplit, MantissaAndExponent)
{
    struct Case
    {
        double v, m;
        int e;
    };
    // v = m × 10^e with e = log10(v / 10) truncated toward zero.
    for (const Case& c : {Case {0.05, 5.0, -2}, Case {5.0, 5.0, 0}, Case {12345.0, 12.345, 3}, Case {0.002, 2.0, -3}}) {
        double m = 0;
        int e = 0;
        SplitMantissaExponent(c.v, m, e);
        EXPECT_NEAR(m, c.m, 1e-9) << c.v;
        EXPECT_EQ(e, c.e) << c.v;
    }
}

TEST_F(ArwFrameReport, ConstantsInScientificForm)
{
    struct Case
    {
        double v;
        const char* number;
        const char16_t* factor;
        const char* exponent;
    };
    // Only values below one, other than zero, are split. So 12345 is printed whole while -12345
    // becomes -12.3450 with exponent 3, and -5 keeps its factor even with exponent 0. A blank
    // value leaves all three slots empty.
    const Case cases[] = {{0.05, "5.0000", u"×10", "-2"}, {-5.0, "-5.0000", u"×10", "0"}, {2.5, "2.5000", u"", ""},
        {0.0, "0.0000", u"", ""}, {12345.0, "12345.0000", u"", ""}, {-12345.0, "-12.3450", u"×10", "3"},
        {BLANK_DOUBLE, "", u"", ""}};
    for (const Case& c : cases)
        AddMember(c.v);
    CInsAll3 layout;
    const auto pages = Paged(layout);
    std::vector<const CPlacedBlock*> rows;
    for (int p = 1; p <= layout.GetPageCount(); ++p)
        for (const CPlacedBlock& b : layout.GetPage(p)->m_blocks)
            if (b.Block().name == CString("12"))
                rows.push_back(&b);
    ASSERT_EQ(rows.size(), std::size(cases));
    // Rows are gathered in page order, which is the order in which the members were added, so row
    // i belongs to case i.
    for (size_t i = 0; i < rows.size(); ++i) {
        const Case& c = cases[i];
        // Every constant of the row is c.v: A at 43..45, D at 52..54.
        for (int first : {43, 46, 49, 52}) {
            EXPECT_EQ(rows[i]->SlotText(first), CString(c.number)) << c.v;
            EXPECT_EQ(rows[i]->SlotText(first + 1), CString(c.factor)) << c.v;
            EXPECT_EQ(rows[i]->SlotText(first + 2), CString(c.exponent)) << c.v;
        }
    }
}

// Row block 9 holds a split gradient and row block 8 a plain one. The exponent comes from the
// magnitude: 0.002 / 10 has a log10 of about -3.7, cut to -3, so -0.002 prints as -2.0000 and -3.
TEST_F(ArwFrameReport, NegativeAndSmallGradientsAreSplitWithTheirSign)
{
    AddMember().a = -0.002;
    AddMember().a = 0.5;
    AddMember().a = -3.0;
    AddMember().beta = 0.0;
    CInsAll3 layout;
    Paged(layout);
    std::vector<const CPlacedBlock*> rows;
    // Entries start as null, so a member row that was never found fails the assertion below
    // instead of being read.
    const CPlacedBlock* members[4] = {};
    int memberRow = 0;
    for (int p = 1; p <= layout.GetPageCount(); ++p)
        for (const CPlacedBlock& b : layout.GetPage(p)->m_blocks) {
            if (b.Block().name == CString("8") || b.Block().name == CString("9"))
                rows.push_back(&b);
            // The limit of four keeps the loop inside the array should the block appear more
            // often.
            if (b.Block().name == CString("5") && memberRow < 4)
                members[memberRow++] = &b;
        }
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0]->Block().name, CString("9"));
    EXPECT_EQ(rows[0]->SlotText(28), CString("-2.0000"));
    EXPECT_EQ(rows[0]->SlotText(29), CString("-3"));
    EXPECT_EQ(rows[1]->SlotText(28), CString("5.0000"));
    EXPECT_EQ(rows[1]->SlotText(29), CString("-1"));
    // Below one includes every negative value.
    EXPECT_EQ(rows[2]->SlotText(28), CString("-3.0000"));
    EXPECT_EQ(rows[2]->SlotText(29), CString("0"));
    EXPECT_EQ(rows[3]->Block().name, CString("8"));
    EXPECT_EQ(rows[3]->SlotText(28), CString("2.0000"));
    // β 0 in the member table is dashed; members without reaction dash kH.
    ASSERT_NE(members[3], nullptr);
    EXPECT_EQ(members[3]->SlotText(7), CString(u"－    "));
    EXPECT_EQ(members[0]->SlotText(7), CString("0.2500"));
    EXPECT_EQ(members[0]->SlotText(5), CString(u"－    "));
}

// With 28 rows the totals still fit below them. With 40 the page is full and they move to the next
// one, and with 41 the last row has moved as well and the totals follow it there.
TEST_F(ArwFrameReport, MemberConstantsBreakAfter40Rows)
{
    struct Case
    {
        int members;
        std::vector<int> rowsPerPage;
        bool totalsOnNewPage;
    };
    for (const Case& c : {Case {28, {28}, false}, Case {40, {40}, true}, Case {41, {40, 1}, false}}) {
        // The wall is shared by the three cases, so the members of the previous one have to go
        // first.
        wall->arwRes.buzai.RemoveAll();
        for (int i = 0; i < c.members; ++i)
            AddMember();
        CInsAll3 layout;
        const auto pages = Paged(layout);
        std::vector<int> perPage;
        int totalsPage = -1;
        int lastRowPage = -1;
        for (size_t p = 0; p < pages.size(); ++p) {
            // Counting block 8 alone is enough because AddMember's gradient of 2.0 is not below
            // one. A split gradient would use block 9 and be missed.
            const int n = Count(pages[p], QStringLiteral("LiqFrame.gfm:8"));
            if (n > 0) {
                perPage.push_back(n);
                lastRowPage = int(p);
            }
            if (Count(pages[p], QStringLiteral("LiqFrame.gfm:10")) > 0)
                totalsPage = int(p);
        }
        EXPECT_EQ(perPage, c.rowsPerPage) << c.members;
        EXPECT_EQ(totalsPage, lastRowPage + (c.totalsOnNewPage ? 1 : 0)) << c.members;
    }
}

TEST_F(ArwFrameReport, WordDocumentHoldsTheTablesAndTheDash)
{
    AddMember(0.05).beta = 0.0;
    // This single result is also the one with the largest moment, so -56.789 must appear as -56.79
    // both in the table and in the row of the maximum.
    tagMARW_RESLIST* r = wall->arwRes.buzai.results.AddNew();
    r->GZ = 0.0;
    r->Z = 1.0;
    r->member = 1;
    r->y = 12.34;
    r->M = -56.789;
    ASSERT_EQ(pr.core.PrintWord(&pr.data, CString(Path("f.docx"))), 1) << boxes.LastText().ToUtf8();
    const QStringList text = Paragraphs(DocumentXml(Path("f.docx")));
    const QString all = text.join(u'\n');
    EXPECT_TRUE(text.contains(QStringLiteral("部材定数 (根入れモデル : 有限長)"))) << all.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("－    ")));
    EXPECT_TRUE(text.contains(QStringLiteral("5.0000")));
    EXPECT_TRUE(text.contains(QStringLiteral("×10")));
    EXPECT_TRUE(text.contains(QStringLiteral("-2")));
    // The row of maximum moment, rounded as the table shows it.
    EXPECT_GE(text.count(QStringLiteral("-56.79")), 2);
    EXPECT_TRUE(all.contains(QStringLiteral("D = 12.5 m、E = "))) << all.toStdString();
}

// The wall stays selected but its results are reset. The refusal has to come before the target is
// opened for writing, so the file already there keeps its content.
TEST_F(ArwFrameReport, WithoutADesignedWallNothingIsWritten)
{
    QFile old(Path("old.docx"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    wall->arwRes = CPrmMesArwRes();
    EXPECT_EQ(pr.core.PrintWord(&pr.data, CString(Path("old.docx"))), 0);
    EXPECT_EQ(boxes.LastText(), CString(u"出力する対策工の計算結果がありません"));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old"));
    CInsAll3 layout;
    // Pages may exist here, but none may hold a block.
    for (const auto& page : Paged(layout))
        EXPECT_TRUE(page.empty());
}
