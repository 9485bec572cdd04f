// The grid cell helpers (the blank convention, number texts, selections)
// and the shared number-text and file functions.
#include "framework/Clipboard.h"
#include "framework/ui/grid/Spread7.h"
#include "geometry/CommonFunc.h"
#include "stage/SpreadHelpers.h"
#include "stage/UiFunc.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// Exercises the cell helpers on a real grid of four columns and six rows, then the number-text,
// file and clipboard functions without a grid. Each grid test starts with a fresh grid, because
// gtest builds a new fixture object for each test. The helpers take the column before the row,
// counted from 1, and what they write is read back through the getters or straight from the grid.
// The double -9e32 and the integer 0x80000000 stand for "no value" throughout.
class HelpersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        grid.SetMaxCols(4);
        grid.SetMaxRows(6);
    }
    CSpread7 grid;
};

} // namespace

TEST_F(HelpersTest, EmptyCellsReadAsTheBlankOrTheDefault)
{
    EXPECT_EQ(SprGetDouble(&grid, 1, 1), -9e32);
    EXPECT_EQ(SprGetDoubleDef(&grid, 1, 1, 7.5), 7.5);
    EXPECT_EQ(SprGetIntComma(&grid, 1, 1), int(0x80000000));
    EXPECT_EQ(SprGetIntCommaDef(&grid, 1, 1, -1), -1);
    SprSetText(&grid, 2, 1, CString(u"12,345"));
    EXPECT_EQ(SprGetDoubleComma(&grid, 2, 1, 0), 12345.0);
    EXPECT_EQ(SprGetIntComma(&grid, 2, 1), 12345);
    EXPECT_EQ(SprGetDouble(&grid, 2, 1), 12.0) << "without removing commas the leading number counts";
    SprSetText(&grid, 3, 1, CString(u"abc"));
    // Text without a leading number reads as 0, not as the blank, so a caller cannot tell it from
    // a real zero by this getter.
    EXPECT_EQ(SprGetDouble(&grid, 3, 1), 0.0);
}

TEST_F(HelpersTest, NumbersAreWrittenWithTheirDecimalsAndTheBlankAsTheBlankText)
{
    struct Case
    {
        double v;
        int decimals;
        const char16_t* blank;
        const char16_t* text;
    };
    // Traced: 1234.5678 with 0 decimals rounds up to 1235, and the negative count -2 acts like 0,
    // so 1.5 becomes 2. The blank row must give the caller's text with its trailing spaces.
    for (const Case& c : {Case {2.5, 2, u"", u"2.50"}, Case {-9e32, 2, u"－   ", u"－   "},
             Case {1234.5678, 0, u"", u"1235"}, Case {1.5, -2, u"", u"2"}}) {
        SprSetDouble(&grid, 1, 1, c.v, c.decimals, CString(c.blank));
        EXPECT_EQ(SprGetText(&grid, 1, 1), CString(c.text)) << c.v;
    }
    // Only the exact blank is blank: its neighbour is written as a number.
    SprSetDouble(&grid, 1, 1, std::nextafter(-9e32, 0.0), 0, CString(u"blank"));
    EXPECT_NE(SprGetText(&grid, 1, 1), CString(u"blank"));
    SprSetInt(&grid, 1, 2, int(0x80000000), CString(u"-"));
    EXPECT_EQ(SprGetText(&grid, 1, 2), CString(u"-"));
    // Here the caller names its own blank: the value equals the blank -1, so the empty text
    // replaces the "-" written above.
    SprSetIntBlank(&grid, 1, 2, -1, -1, CString());
    EXPECT_TRUE(SprGetText(&grid, 1, 2).IsEmpty());
    SprSetDoubleColor(&grid, 1, 3, RGB(255, 0, 255), 0.75, 1, CString());
    EXPECT_EQ(SprGetText(&grid, 1, 3), CString(u"0.8"));
    EXPECT_EQ(grid.CellAt(1, 3)->fore, RGB(255, 0, 255));
}

TEST_F(HelpersTest, SelectionsWidenWholeLinesUnlessKept)
{
    long c1 = 0, r1 = 0, c2 = 0, r2 = 0;
    // -1 for both columns selects whole rows, and the rows are given backwards. The helper orders
    // them to 3..5 and widens the columns to the grid's 1..4.
    grid.SetSelection(-1, 5, -1, 3);
    SprGetSelRange(&grid, c1, r1, c2, r2);
    EXPECT_EQ((std::vector<long> {c1, r1, c2, r2}), (std::vector<long> {1, 3, 4, 5}));
    // The last argument keeps the -1, so whole rows stay distinguishable from a block over all
    // columns; the rows are ordered all the same.
    SprGetSelRange(&grid, c1, r1, c2, r2, true);
    EXPECT_EQ((std::vector<long> {c1, r1, c2, r2}), (std::vector<long> {-1, 3, -1, 5}));
    grid.SetSelection(-1, -1, -1, -1);
    SprGetSelRange(&grid, c1, r1, c2, r2);
    EXPECT_EQ((std::vector<long> {c1, r1, c2, r2}), (std::vector<long> {1, 1, 4, 6}));
    grid.SetSelection(3, -1, 2, -1);
    SprGetSelRange(&grid, c1, r1, c2, r2);
    EXPECT_EQ((std::vector<long> {c1, r1, c2, r2}), (std::vector<long> {2, 1, 3, 6}));
}

TEST_F(HelpersTest, ClearingLeavesLockedCellsAndTheLastDataRowFollowsTheValues)
{
    EXPECT_EQ(SprGetLastDataRow(&grid, 1, 4), 0);
    for (long r = 1; r <= 4; ++r)
        for (long c = 1; c <= 2; ++c)
            SprSetText(&grid, c, r, CString(u"1"));
    // Only column 4 reaches row 5, so the two checks below differ purely by their column range: 1
    // to 4 ends at row 5, 1 to 3 at row 4.
    SprSetText(&grid, 4, 5, CString(u"x"));
    EXPECT_EQ(SprGetLastDataRow(&grid, 1, 4), 5) << "a text that is no number counts as data";
    EXPECT_EQ(SprGetLastDataRow(&grid, 1, 3), 4);
    SprSetBlockLock(&grid, 2, 1, 2, 4, true);
    SprClearRangeUnlocked(&grid, 1, 1, 2, 4);
    EXPECT_TRUE(SprGetText(&grid, 1, 3).IsEmpty());
    EXPECT_EQ(SprGetText(&grid, 2, 3), CString(u"1"));
    EXPECT_FALSE(SprClearCellUnlocked(&grid, 2, 1));
    SprClearRange(&grid, 2, 4, 1, 1); // reversed: nothing
    EXPECT_EQ(SprGetText(&grid, 2, 1), CString(u"1"));
    // The plain clear ignores the lock and empties column 2 too. The "x" in column 4 stays, but
    // the check looks at columns 1 to 3 and finds nothing.
    SprClearRange(&grid, 1, 1, 2, 4);
    EXPECT_EQ(SprGetLastDataRow(&grid, 1, 3), 0);
}

TEST_F(HelpersTest, TextLimitsCountBytesAndCellTypesComeFromTheHelpers)
{
    // The text counts 6 bytes: one each for a and b, two for each kanji. A limit of 5 therefore
    // also ends after the first kanji, since the second would need byte 6.
    SprSetText(&grid, 1, 1, CString(u"ab地層"));
    EXPECT_EQ(SprGetTextLimit(&grid, 1, 1, 3), CString(u"ab")) << "a double-byte character is not split";
    EXPECT_EQ(SprGetTextLimit(&grid, 1, 1, 4), CString(u"ab地"));
    // SetTypeMaxEditLen takes no cell; it works on the one chosen by SetCol and SetRow.
    grid.SetCol(1);
    grid.SetRow(1);
    grid.SetTypeMaxEditLen(5);
    EXPECT_EQ(SprGetTextLimit(&grid, 1, 1, 0), CString(u"ab地")) << "n = 0: the cell's own limit";

    SprSetCellFloat(&grid, 2, 2, 3, -10.0, 10.0);
    const SpreadCell* cell = grid.CellAt(2, 2);
    EXPECT_EQ(cell->type, SS_CELL_TYPE_FLOAT);
    EXPECT_EQ(cell->decimals, 3);
    EXPECT_EQ(cell->hAlign, SS_ALIGN_RIGHT);
    SprSetCellDash(&grid, 3, 2);
    EXPECT_EQ(SprGetText(&grid, 3, 2), CString(u"－"));
    EXPECT_EQ(grid.CellAt(3, 2)->hAlign, SS_ALIGN_CENTER);
    SprSetColDecimals(&grid, 4, 1);
    EXPECT_EQ(grid.CellAt(4, 6)->decimals, 1);
    SprSetComboList(&grid, 1, 3, CString(u"砂\t粘土"));
    SprSetComboIndex(&grid, 1, 3, 1);
    EXPECT_EQ(SprGetComboIndex(&grid, 1, 3), 1);
    SprSetCheck(&grid, 1, 4, 2);
    EXPECT_EQ(SprGetInt(&grid, 1, 4), 0);
    SprSetColHidden(&grid, 2, true);
    SprSetRowHidden(&grid, 5, true);
    EXPECT_TRUE(grid.IsColHidden(2));
    EXPECT_TRUE(grid.IsRowHidden(5));
    SprSetOption(&grid, 5, FALSE);
    EXPECT_FALSE(grid.EventsEnabled());
}

TEST(UiFuncTest, ExponentTextsKeepTheirMantissaDecimals)
{
    struct Format
    {
        double x;
        int n;
        const char16_t* text;
    };
    // The exponent is fixed before the mantissa is rounded: 9.996e3 with two decimals becomes
    // 10.00E+3, not 1.00E+4. Exponents carry a sign but no leading zeros.
    for (const Format& f :
        {Format {0.0001234, 2, u"1.23E-4"}, Format {1234.5, 0, u"1E+3"}, Format {9.996e3, 2, u"10.00E+3"},
            Format {4.5e3, 2, u"4.50E+3"}, Format {-9e32, 2, u""}, Format {0.0, 1, u"0.0E+0"}})
        EXPECT_EQ(FormatDoubleExp(f.x, f.n), CString(f.text)) << f.x;

    EXPECT_DOUBLE_EQ(StrToDoubleExp(CString(u"1.2345E-05"), 2), 1.23e-5);
    // 98765 is 9.8765E4; one mantissa decimal makes it 9.9E4, which is 99000.
    EXPECT_DOUBLE_EQ(StrToDoubleExp(CString(u"98765"), 1), 99000.0);
    EXPECT_EQ(StrToDoubleExp(CString(u""), 2), -9e32);
    // Trailing letters make the whole text blank, unlike the cell getter, which takes a leading
    // number.
    EXPECT_EQ(StrToDoubleExp(CString(u"12abc"), 2), -9e32);

    EXPECT_EQ(FormatTrim(CString(u"12.50")), CString(u"12.5"));
    EXPECT_EQ(FormatTrim(CString(u"12.00")), CString(u"12"));
    // Zeros go only from behind a decimal point; otherwise 100 would shrink to 1.
    EXPECT_EQ(FormatTrim(CString(u"100")), CString(u"100"));
}

TEST(UiFuncTest, MethodNamesFilesAndTheClipboard)
{
    EXPECT_EQ(GetMeasureMethodName(2), CString(u"グラベルドレーン工法"));
    EXPECT_TRUE(GetMeasureMethodName(0).IsEmpty());
    EXPECT_TRUE(GetMeasureMethodName(5).IsEmpty());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("soil.csv"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Trailing spaces in a path are ignored, and a folder does not count as a file.
    EXPECT_TRUE(IsFileExist(CString(path + QStringLiteral("  "))));
    EXPECT_FALSE(IsFileExist(CString(dir.path())));
    EXPECT_FALSE(IsFileExist(CString(dir.filePath(QStringLiteral("none.csv")))));
    EXPECT_TRUE(GetAppDir().Right(1) == CString(u"/") || GetAppDir().Right(1) == CString(u"\\"));

    auto previous = SetClipboard(std::make_unique<CMemoryClipboard>());
    // An empty text still replaces the clipboard: HasText is true while the text itself is empty.
    EXPECT_TRUE(CopyTextToClipboard(nullptr, CString()));
    EXPECT_TRUE(AfxClipboard().HasText());
    EXPECT_TRUE(AfxClipboard().GetText().IsEmpty());
    SetClipboard(std::move(previous));
}
