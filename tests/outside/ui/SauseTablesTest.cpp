// The tables of the seepage analysis: each reads its rows into the driver
// only when every value is right, gives back what it read, and the seepage
// dialog opens them and keeps what they changed.
#include "common/WindowDriver.h"
#include "framework/MessageBox.h"
#include "outside/arnplan/PlanSlope.h"
#include "outside/arnplan/seepage/SauseDriver.h"
#include "outside/ui/arnplan/SauseDlg.h"
#include "outside/ui/arnplan/SauseTableDlg.h"

#include <QWidget>
#include <gtest/gtest.h>

using namespace arn;

namespace {

using Rows = CSauseTables::Rows;

// Makes one table row from literals. An empty literal gives an empty cell, while an empty list
// gives a row with no cells at all, which the tables below use as the blank row that ends the
// reading.
std::vector<CString> SauseRow(std::initializer_list<const char16_t*> cells)
{
    std::vector<CString> r;
    for (const char16_t* c : cells)
        r.emplace_back(c);
    return r;
}

} // namespace

// Each case applies one table to a fresh driver. A rejected table must leave every list empty, and
// an accepted one is read back, applied to a second driver and compared, so reading and writing
// have to agree on the columns.
TEST(SauseTables, RowsReachTheDriverOnlyWhenAllAreRight)
{
    const struct
    {
        const char* name;
        CSauseTables::Table table;
        // The stratum the characteristics belong to. With -1 they go to the drainage layer, which
        // must already exist: on the fresh driver of the \"no drain\" case they are refused.
        int layer;
        Rows rows;
        const char16_t* message;
    } cases[] = {
        {"tables", CSauseTables::kTokusei, 1,
            {SauseRow({u"0", u"0.4", u"0", u"1"}), SauseRow({u"1", u"0.3", u"1", u"0.1"}),
                SauseRow({u"10", u"0.2", u"", u""}), SauseRow({}), SauseRow({u"99", u"9", u"", u""})},
            u""},
        {"suction falls", CSauseTables::kTokusei, 0,
            {SauseRow({u"1", u"0.4", u"", u""}), SauseRow({u"0.5", u"0.3", u"", u""})},
            u"不飽和浸透特性の表のサクションは 0 以上で増加する値にしてください。"},
        {"kr above 1", CSauseTables::kTokusei, 0, {SauseRow({u"", u"", u"0", u"2"})},
            u"比透水係数は 0 から 1 の値にしてください。"},
        {"half a pair", CSauseTables::kTokusei, 0, {SauseRow({u"1", u"", u"", u""})}, u"1行目の値が読めません。"},
        {"no drain", CSauseTables::kTokusei, -1, {SauseRow({u"1", u"0.4", u"", u""})},
            u"不飽和浸透特性を入力する層がありません。"},
        {"drain", CSauseTables::kDrains, 0,
            {SauseRow({u"礫", u"1", u"0.5", u"", u"0", u"0", u"20", u"0", u"0.5", u""})}, u""},
        {"drain without width", CSauseTables::kDrains, 0,
            {SauseRow({u"礫", u"1", u"0.5", u"", u"0", u"0", u"20", u"0", u"0", u"1"})},
            u"1行目の透水係数と幅は 0 より大きい値にしてください。"},
        {"drain without end", CSauseTables::kDrains, 0, {SauseRow({u"礫", u"1", u"0.5", u"", u"0", u"0", u"20"})},
            u"1行目の値が読めません。"},
        {"mesh", CSauseTables::kPartMesh, 0, {SauseRow({u"15", u"-5", u"25", u"5", u"0.5", u"0.25"})}, u""},
        {"mesh upside down", CSauseTables::kPartMesh, 0, {SauseRow({u"25", u"-5", u"15", u"5", u"0.5", u"0.25"})},
            u"1行目は右上を左下より右上に、メッシュ幅を 0 より大きい値にしてください。"},
        {"points", CSauseTables::kAddPoints, 0, {SauseRow({u"20", u"-2"}), SauseRow({u"22.5", u"x"})},
            u"2行目の値が読めません。"},
        {"face", CSauseTables::kImpermeable, 0, {SauseRow({u"0", u"0", u"20", u"0", u"法尻"})}, u""},
        {"face without end", CSauseTables::kNoOutflow, 0, {SauseRow({u"0", u"0", u"20", u"", u""})},
            u"1行目の値が読めません。"},
    };
    for (const auto& t : cases) {
        CSauseDriver d;
        // One point is enough to make the driver report a result before the table is applied, so
        // that losing it can be observed.
        d.m_steady.m_level = {CDPoint(0, 1)}; // a result the new inputs make stale
        d.m_nType = 1;
        CString message;
        const bool ok = CSauseTables::Apply(t.table, t.rows, d, message, t.layer);
        EXPECT_EQ(message, CString(t.message)) << t.name;
        EXPECT_EQ(ok, message.IsEmpty()) << t.name;
        // Accepted inputs drop the old result, while rejected ones must keep it, since the driver
        // still holds the inputs it was calculated from.
        EXPECT_EQ(d.IsResult(), !ok) << t.name;
        if (!ok) {
            // Adding all the sizes catches partial reads: in the \"points\" case the first row,
            // (20, -2), is valid and the second is not, and still no point may be stored.
            EXPECT_EQ(d.m_soils.GetSize() + d.m_drains.GetSize() + int(d.m_partMesh.size()) + int(d.m_addPoints.size())
                    + int(d.m_impermeable.size() + d.m_noOutflow.size()),
                0)
                << t.name;
            continue;
        }
        // What was read comes back as it was typed, up to the blank row.
        const Rows back = CSauseTables::GetRows(t.table, d, t.layer);
        CSauseDriver again;
        ASSERT_TRUE(CSauseTables::Apply(t.table, back, again, message, t.layer)) << t.name;
        EXPECT_TRUE(again.m_soils.GetSize() == d.m_soils.GetSize() && again.m_partMesh == d.m_partMesh
            && again.m_impermeable == d.m_impermeable)
            << t.name;
    }
    CSauseDriver d;
    CString message;
    ASSERT_TRUE(CSauseTables::Apply(CSauseTables::kTokusei,
        {SauseRow({u"0", u"0.4", u"0", u"1"}), SauseRow({u"1", u"0.3", u"1", u"0.1"}),
            SauseRow({u"10", u"0.2", u"", u""})},
        d, message, 1));
    ASSERT_NE(d.GetSoil(1), nullptr);
    // The two halves of a row are separate tables. The third row has suction 10 with 0.2 but
    // leaves the second pair blank, so three retention points and two permeability points are
    // kept.
    EXPECT_EQ(d.GetSoil(1)->Retention().size(), 3u);
    EXPECT_EQ(d.GetSoil(1)->Permeability().size(), 2u);
    // Suction is typed as a positive value and looked up as a negative pressure: -1 finds the row
    // with suction 1, whose relative permeability is 0.1.
    EXPECT_DOUBLE_EQ(d.GetSoil(1)->Kr(-1), 0.1);
    ASSERT_TRUE(CSauseTables::Apply(CSauseTables::kDrains,
        {SauseRow({u"礫", u"1", u"0.5", u"", u"0", u"0", u"20", u"0", u"0.5", u""})}, d, message));
    EXPECT_EQ(d.m_drains.GetAt(0)->m_bUse, 1); // blank: in use
    // The drain runs from (0, 0) to (20, 0) with width 0.5. The point (10, 0.2) is 0.2 away from
    // that line, inside the band even if half the width lies on each side.
    EXPECT_TRUE(d.m_drains.GetAt(0)->InBand(CDPoint(10, 0.2)));
    // The drainage layer has its own characteristics.
    ASSERT_TRUE(CSauseTables::Apply(CSauseTables::kTokusei, {SauseRow({u"0", u"0.3", u"", u""})}, d, message, -1));
    EXPECT_EQ(d.m_drains.GetAt(0)->Retention().size(), 1u);
    // The coefficient 1 came from the drain table. Giving the layer its characteristics afterwards
    // must add to the existing drain, not replace it.
    EXPECT_EQ(d.m_drains.GetAt(0)->m_kx, 1);
}

// One runner serves two kinds of dialog. A click that opens a table calls the runner again before
// the click returns, so it tells the nested table from the seepage dialog by its type and closes
// it at once.
TEST(SauseTables, TheSeepageDialogOpensTheTablesAndKeepsTheirChanges)
{
    CConditionList cl;
    CCase c;
    MakePlanSlope(cl, c);
    CSauseDriver d;
    CMessageBoxRecorder boxes;
    int tables = 0;
    const CDialog::Runner previous = CDialog::SetRunner([&](CDialog& dlg) {
        testsupport::WindowDriver driver(dlg);
        if (dynamic_cast<CSauseTableDlg*>(&dlg)) {
            const QByteArray grab = qgetenv("VELKO_GRAB_DIR");
            // The counter has to stand first in the condition, so that each table is counted
            // whether or not a picture is wanted.
            if (++tables == 1 && !grab.isEmpty())
                driver.Window()->grab().toImage().save(
                    QString::fromLocal8Bit(grab) + QStringLiteral("/seepage-table.png"));
            driver.Click(IDOK); // an empty table: nothing of that kind
            return;
        }
        driver.Click(CSauseDlg::IDC_PART_MESH);
        driver.Click(CSauseDlg::IDC_TOKUSEI);
        // The print tick boxes have consecutive numbers, so the offset 3 is also the index:
        // clearing this box is what sets m_print[3] to 0.
        driver.Tick(CSauseDlg::IDC_PRINT + 3, false);
        driver.Choose(CSauseDlg::IDC_FLOW_UNIT, 3);
        // This click carries the tick box and the flow unit into the driver. The failure comes
        // after the entries are read, which is why both can be checked although nothing was
        // calculated.
        driver.Click(CSauseDlg::IDC_CALC); // fails: no strata recognised; the entries are read
        if (const QByteArray grab = qgetenv("VELKO_GRAB_DIR"); !grab.isEmpty())
            driver.Window()->grab().toImage().save(
                QString::fromLocal8Bit(grab) + QStringLiteral("/seepage-dialog-tables.png"));
        driver.Click(IDCANCEL);
    });
    CSauseDlg dlg;
    dlg.SetData(&d, &cl, &c, nullptr);
    dlg.DoModal();
    CDialog::SetRunner(previous);
    EXPECT_EQ(tables, 2);
    EXPECT_TRUE(dlg.IsChanged());
    EXPECT_FALSE(dlg.IsCalculated());
    // The single message is the one of the failed calculation. Accepting the two empty tables must
    // not add any.
    EXPECT_EQ(boxes.Count(), 1);
    EXPECT_EQ(d.m_print[3], 0);
    EXPECT_EQ(d.m_nFlowUnit, 3);
    ASSERT_NE(d.GetSoil(0), nullptr); // the stratum's characteristics were made
}
