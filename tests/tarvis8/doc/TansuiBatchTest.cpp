/*
 * Checks a batch table on its way from CSV into memory and out again as results. The input holds
 * two blocks, one row of common settings and then a row for each section, both under their own
 * column names. Loading joins them into sections, the test fills in calculated values as a
 * calculation would, and saving writes a result table plus a details file in a folder beside it.
 * The value -9999 stands for a missing number throughout, though it is written differently from
 * column to column.
 */
#include "doc/TansuiBatch.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A file that cannot be opened gives a visible marker, so a failed comparison shows the difference
// between a missing file and an empty one.
QString Read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("(missing)");
}

// Empty text counts as a failure, because at least one byte has to be written.
bool Write(const QString& path, const QString& text)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(text.toUtf8()) > 0;
}

// The gaps are deliberate test data: a dash for reverse_wl, empty cells for two settings and three
// water points, and no max_depth in the last row.
const char* const kTable = "objective_fs,depthtype,max_c,reverse_suibotu,reverse_wl,pfs,gamma_t,gamma_sat,"
                           "tansui_range,tansui_hi,tansui_low,tansui_pitch,zanryuritu,round_fs,left_x,left_y,right_x,"
                           "right_y,w_x1,w_y1,w_x2,w_y2,w_x3,w_y3,w_x4,w_y4,w_x5,w_y5\n"
                           "1.05,1,10,0,-,1.2,18,19,2,,,0.5,50,1,0,0,60,30,0,2,60,2,,,,,,\n"
                           "current,valid,ground_a_length,ground_a_angle,ground_b_angle,ground_c_angle,"
                           "slide_a_length,slide_a_angle,slide_b_angle,slide_c_angle,ground_x1,ground_y1,ground_x2,"
                           "ground_y2,slide_x1,slide_y1,slide_x2,slide_y2,max_depth\n"
                           "1,1,10,-2.5,0,3,4,5,6,7,20,10,40,25.5,20,-9999,40,20,12.3456\n"
                           "0,0,1,2,3,4,5,6,7,8,21,11,41,26,21,6,41,21,\n";

} // namespace

TEST(TansuiBatch, NumbersAsTheTableWritesThem)
{
    // Zero is written bare, without decimals, and the missing value as an empty text. A 5 after
    // the last kept place rounds away from zero for both signs.
    EXPECT_EQ(TansuiFixedNumber(0.0, 3), QStringLiteral("0"));
    EXPECT_EQ(TansuiFixedNumber(-9999.0, 3), QString());
    EXPECT_EQ(TansuiFixedNumber(1.2345, 3), QStringLiteral("1.235"));
    EXPECT_EQ(TansuiFixedNumber(-1.2345, 3), QStringLiteral("-1.235"));
    EXPECT_EQ(TansuiStreamNumber(1.0), QStringLiteral("1"));
    // Six significant digits are kept, and large values turn to exponent form, as a C++ stream
    // does by default.
    EXPECT_EQ(TansuiStreamNumber(0.1234567), QStringLiteral("0.123457"));
    EXPECT_EQ(TansuiStreamNumber(1234567.0), QStringLiteral("1.23457e+06"));
    CTansuiBatchSection s;
    s.shape = {10, -2.5, 0, 3, 4, 5, 6, 7};
    // The name holds the eight shape values times ten, with a sign and three digits: 10 gives
    // +100, -2.5 gives -025 and 0 gives +000.
    EXPECT_EQ(s.DetailFileName(), CString(u"+100-025+000+030+040+050+060+070.csv"));
    EXPECT_EQ(s.MinFs(), -9999.0);
    EXPECT_EQ(s.MaxPr(), -9999.0);
    // The values are wl, fs, pr, R and D, in the order of the details file. Both lists count: the
    // smallest fs is 1.2 from down, and the largest pr is 7, also from down.
    s.up = {{1, 1.5, -2, 3, 4}};
    s.down = {{0.5, 1.2, 7, 3, 4}};
    EXPECT_EQ(s.MinFs(), 1.2);
    EXPECT_EQ(s.MaxPr(), 7.0);
}

TEST(TansuiBatch, ReadsByColumnNameAndWritesResultsAndDetails)
{
    QTemporaryDir dir;
    const QString table = dir.filePath(QStringLiteral("table.csv"));
    ASSERT_TRUE(Write(table, QString::fromLatin1(kTable)));
    CTansuiBatch b;
    ASSERT_EQ(b.Load(CString(table)), 1);
    EXPECT_EQ(b.objective_fs, 1.05);
    EXPECT_EQ(b.depthtype, 0); // 1 in the file
    EXPECT_EQ(b.reverse_wl, -9999.0);
    // This is the index of the section marked 1 under current, not the mark itself; the first row
    // carries it.
    EXPECT_EQ(b.current, 0);
    ASSERT_EQ(b.WaterLine().size(), 2u);
    ASSERT_EQ(b.sections.size(), 2u);
    const CTansuiBatchSection& first = b.sections[0];
    // The terrain joins both blocks: point 0 is left_x and left_y, points 1 and 2 are the
    // section's ground points, and point 3 is right_x and right_y.
    EXPECT_EQ(first.terrain[0].x, 0.0);
    EXPECT_EQ(first.terrain[2].y, 25.5);
    EXPECT_EQ(first.terrain[3].y, 30.0);
    EXPECT_EQ(first.slip[1].y, -9999.0);
    EXPECT_EQ(first.valid, 1);
    EXPECT_EQ(b.sections[1].valid, 0);

    b.sections[0].depth = 12.3;
    b.sections[0].c = 10;
    b.sections[0].up = {{2, 1.5, -2, 3, 4}};
    b.sections[0].down = {{2, 1.25, 7, 3, 4}};
    const QString result = dir.filePath(QStringLiteral("table_result.csv"));
    ASSERT_EQ(b.Save(CString(result)), 1);
    const QStringList lines = Read(result).split(u'\n');
    ASSERT_GE(lines.size(), 6);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("objective_fs,depthtype,max_c,")));
    // The depth type is back to 1 as in the file. Missing settings come out as -9999, while
    // missing water points stay empty.
    EXPECT_EQ(lines[1],
        QStringLiteral("1.05,1,10,0,-9999,1.2,18,19,2,-9999,-9999,0.5,50,1,0,0,60.000,30.000,0,2.000,60.000,2.000,"
                       ",,,,,"));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("ground_a_length,ground_a_angle,")));
    // The shape values now stand before current and valid. The depth 12.3456 is rounded to 12.346,
    // unset results show -9999, and 1.25 and 7 are the smallest fs and largest pr of the two runs.
    EXPECT_EQ(lines[3],
        QStringLiteral("10,-2.5,0,3,4,5,6,7,1,1,20.000,10.000,40.000,25.500,20.000,,40.000,20.000,12.346,12.3,10,"
                       "-9999,-9999,-9999,-9999,1.25,7,+100-025+000+030+040+050+060+070.csv"));
    // A section without results leaves its result columns empty, the file name included.
    EXPECT_EQ(lines[4],
        QStringLiteral("1,2,3,4,5,6,7,8,0,0,21.000,11.000,41.000,26.000,21.000,6.000,41.000,21.000,,,,,,,,,,"));
    EXPECT_EQ(Read(dir.filePath(QStringLiteral("table_result/+100-025+000+030+040+050+060+070.csv"))),
        QStringLiteral("status,wl,fs,pr,R,D\nUP,2,1.5,-2,3,4\nDN,2,1.25,7,3,4\n"));
}

TEST(TansuiBatch, UnreadableTableAndUnwritableResults)
{
    QTemporaryDir dir;
    CTansuiBatch b;
    EXPECT_EQ(b.Load(CString(dir.filePath(QStringLiteral("gone.csv")))), 0);
    // A result path inside a file cannot be written: 0, not 1.
    ASSERT_TRUE(Write(dir.filePath(QStringLiteral("plain")), QStringLiteral("x")));
    EXPECT_EQ(b.Save(CString(dir.filePath(QStringLiteral("plain/table_result.csv")))), 0);
}
