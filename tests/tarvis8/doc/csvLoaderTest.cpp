/*
 * Checks the CSV reader from splitting one line up to looking up cells by row and column name.
 * Loading skips a given number of lines, takes the next as the header and keeps the rows after it,
 * up to an optional limit. Lookups that find no cell answer with a default instead of failing.
 */
#include "doc/csvLoader.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Gives a test a temporary folder and one file name in it, so a second Write replaces the first
// table.
class CsvLoaderTest : public ::testing::Test
{
protected:
    CString Write(const QByteArray& text)
    {
        const QString path = m_dir.filePath(QStringLiteral("table.csv"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return CString(path);
    }
    QTemporaryDir m_dir;
};

TEST_F(CsvLoaderTest, SplitKeepsEmptyPiecesAndNoQuoting)
{
    std::vector<CString> f;
    Split(CString(u"a,,b,"), u',', f);
    EXPECT_EQ(f, std::vector<CString>({CString(u"a"), CString(), CString(u"b"), CString()}));
    Split(CString(u"\"x,y\""), u',', f);
    EXPECT_EQ(f, std::vector<CString>({CString(u"\"x"), CString(u"y\"")}));
    // An empty text gives no pieces at all, not one empty piece, and clears what the last call
    // left in the list.
    Split(CString(), u',', f);
    EXPECT_TRUE(f.empty());
}

TEST_F(CsvLoaderTest, SkipHeaderRowsAndValues)
{
    // With two lines skipped, the third is the header and n is column 3. Row B has just three
    // cells, so its n is missing although 3abc stands in column 2.
    const CString path = Write("comment\r\nsecond\r\nname,h,n,n\r\nA, 12.5x,-,7\r\n\r\nB,,3abc\r\n");
    csvLoader t;
    ASSERT_EQ(t.Load(path, 2, -1), 1);
    EXPECT_EQ(t.GetRowCount(), 2); // the empty line is dropped
    EXPECT_EQ(t.Column(CString(u"n")), 3); // a name given twice keeps its later column
    EXPECT_EQ(t.Text(0, CString(u"name")), CString(u"A"));
    EXPECT_DOUBLE_EQ(t.Double(0, CString(u"h")), 12.5);
    EXPECT_EQ(t.Int(0, CString(u"n")), 7);
    EXPECT_DOUBLE_EQ(t.Double(1, CString(u"h")), -9999.0);
    // A short row, an unknown column and a row out of range answer "".
    EXPECT_EQ(t.Text(1, CString(u"n")), CString());
    EXPECT_EQ(t.Int(1, CString(u"n")), 0);
    EXPECT_EQ(t.Text(0, CString(u"missing")), CString());
    EXPECT_EQ(t.Text(2, CString(u"name")), CString());
    EXPECT_EQ(t.Text(-1, CString(u"name")), CString());

    // Counting every line read after the header, empty ones included.
    ASSERT_EQ(t.Load(path, 2, 2), 1);
    EXPECT_EQ(t.GetRowCount(), 1);
    ASSERT_EQ(t.Load(path, 2, 0), 1);
    EXPECT_EQ(t.GetRowCount(), 0);
    // A limit of 0 still reads the header, so columns can be found without any rows.
    EXPECT_EQ(t.Column(CString(u"name")), 0);

    csvLoader dash(Write("v\n-\nabc\n"));
    // A dash is a missing number, -9999 as a double but 0 as an integer, while text that is no
    // number gives 0.0.
    EXPECT_DOUBLE_EQ(dash.Double(0, CString(u"v")), -9999.0);
    EXPECT_EQ(dash.Int(0, CString(u"v")), 0);
    EXPECT_DOUBLE_EQ(dash.Double(1, CString(u"v")), 0.0);

    // A failed load also drops the header of the table read before, hence the -1 for a column that
    // was known.
    EXPECT_EQ(t.Load(CString(m_dir.filePath(QStringLiteral("none.csv"))), 0, -1), 0);
    EXPECT_EQ(t.GetRowCount(), 0);
    EXPECT_EQ(t.Column(CString(u"name")), -1);
}

} // namespace
