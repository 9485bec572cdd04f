/*
 * Checks the soil layer table CPrmSoil on small tables built by hand, from row editing through
 * derived tables to archive reading. The helpers build a table from layer bottom depths and
 * compare the result by depth, number and label. Many tests derive a planned table from a surveyed
 * one by adding fill or cutting ground away; the planned table then counts depth from its own
 * surface, and Offset() leads back to the surveyed frame. The archive tests store a table to
 * bytes, or write an old layout by hand, then load it into a table that already holds data, so
 * that what is replaced and what is kept both show.
 */
#include "model/PrmSoil.h"

#include "RecordArchive.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using recordarchive::kCurrentVersion;

namespace {

// The defaults, age 0 and type 1, make a row that passes IsValid() once it has a depth. The row
// stays in the table; the pointer is only for setting further fields.
tagSOIL* AddLayer(CPrmSoil& soil, double depth, int age = 0, int type = 1)
{
    tagSOIL* row = soil.AddNew();
    row->depth = depth;
    row->age = age;
    row->soilType = type;
    return row;
}

// Depths are layer bottoms counted down from the surface, so {2.0, 5.0} means one layer from 0 to
// 2 and one from 2 to 5. BLANK_DOUBLE gives a row without a depth.
CPrmSoil Layers(const std::vector<double>& depths)
{
    CPrmSoil soil;
    for (double d : depths)
        AddLayer(soil, d);
    return soil;
}

struct PlannedRow
{
    double depth;
    // Positive for a surveyed layer, negative for a fill layer, 0 for the row that ends at the
    // lowered surface.
    int number;
    const char* label;
};

void ExpectRows(const CPrmSoil& soil, const std::vector<PlannedRow>& rows)
{
    // A failed ASSERT leaves only this helper, not the calling test. It has to come first, since
    // the loop indexes rows by the size of the table.
    ASSERT_EQ(soil.GetSize(), int(rows.size()));
    for (int i = 0; i < soil.GetSize(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(soil.GetAt(i)->depth, rows[i].depth);
        EXPECT_EQ(soil.GetAt(i)->number, rows[i].number);
        EXPECT_EQ(soil.GetAt(i)->label, CString(rows[i].label));
    }
}

} // namespace

TEST(PrmSoil, NumberedTableSkipsRowsWithoutDepthAndLabelsBySourcePosition)
{
    // The blank middle row is dropped. The number counts the rows kept, while the label counts
    // positions in the source, so the layer at 5.0 gets number 2 but label 3.
    CPrmSoil surveyed = Layers({2.0, BLANK_DOUBLE, 5.0});
    surveyed.bInpExam() = 1;
    CPrmSoil planned;
    // A row left from earlier use; it must be gone once the table is made.
    AddLayer(planned, 9.0);
    surveyed.MakeNumSoil(planned);
    ExpectRows(planned, {{2.0, 1, "1層"}, {5.0, 2, "3層"}});
    EXPECT_EQ(planned.bInpExam(), 1);
    EXPECT_EQ(planned.Offset(), 0.0);
}

TEST(PrmSoil, FillTablePutsFillLayersOnTopAndShiftsTheSurveyedOnes)
{
    const CPrmSoil surveyed = Layers({2.0, 5.0});
    const CPrmSoil fill = Layers({0.5, 1.0});
    CPrmSoil planned;
    int baseIndex = 1;
    // The fill is 1.0 thick, the depth of its last row, so the surveyed bottoms 2.0 and 5.0 move
    // to 3.0 and 6.0. The base index moves by the two fill rows, from 1 to 3.
    surveyed.MakeAddSoil(planned, fill, baseIndex);
    ExpectRows(planned, {{0.5, -1, "上載1"}, {1.0, -2, "上載2"}, {3.0, 1, "1層"}, {6.0, 2, "2層"}});
    EXPECT_EQ(planned.Offset(), 1.0);
    EXPECT_EQ(baseIndex, 3);
    // Depth() gives the surveyed frame, the stored depth less the offset: 3.0 - 1.0 = 2.0. Fill
    // lies above the surveyed surface and comes out negative, 0.5 - 1.0 = -0.5.
    EXPECT_DOUBLE_EQ(planned.Depth(2), 2.0);
    EXPECT_DOUBLE_EQ(planned.Depth(0), -0.5);

    // -1 stands for no base layer and must not be shifted by the fill rows.
    int noBase = -1;
    surveyed.MakeAddSoil(planned, fill, noBase);
    EXPECT_EQ(noBase, -1);
}

TEST(PrmSoil, LoweredTableByCutDepth)
{
    struct Case
    {
        const char* what;
        double cut;
        // baseIn and baseOut are row indexes before and after the cut. The index moves only when
        // the cut adds a row at or above the base layer.
        int baseIn;
        int baseOut;
        std::vector<PlannedRow> rows;
    };
    // A cut at 3.0 splits the layer from 2.0 to 5.0: its upper part ends at 0.0 with number 0, its
    // lower part at 5.0 - 3.0 = 2.0 with number 2, and both keep the label of layer 2. A cut at
    // 4.9996 makes no split; the depths come out to the millimetre, so 2.0 - 4.9996 gives -3.0. A
    // cut below the last layer adds a closing row at 0.0.
    const std::vector<Case> cases = {
        {"cut at a layer boundary", 5.0, 2, 2, {{-3.0, 1, "1層"}, {0.0, 0, "2層"}, {3.0, 3, "3層"}}},
        {"cut within 1 mm above a boundary", 4.9996, 2, 2, {{-3.0, 1, "1層"}, {0.0, 0, "2層"}, {3.0, 3, "3層"}}},
        {"cut inside the second layer", 3.0, 1, 2,
            {{-1.0, 1, "1層"}, {0.0, 0, "2層"}, {2.0, 2, "2層"}, {5.0, 3, "3層"}}},
        {"base above the split layer stays", 3.0, 0, 0,
            {{-1.0, 1, "1層"}, {0.0, 0, "2層"}, {2.0, 2, "2層"}, {5.0, 3, "3層"}}},
        {"cut below every layer", 10.0, 2, 2, {{-8.0, 1, "1層"}, {-5.0, 2, "2層"}, {-2.0, 3, "3層"}, {0.0, 0, "4層"}}},
        {"no cut is the surveyed ground", 0.0, 2, 2, {{2.0, 1, "1層"}, {5.0, 2, "2層"}, {8.0, 3, "3層"}}},
    };
    const CPrmSoil surveyed = Layers({2.0, 5.0, 8.0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CPrmSoil planned;
        int baseIndex = c.baseIn;
        surveyed.MakeSubSoil(planned, c.cut, baseIndex);
        ExpectRows(planned, c.rows);
        EXPECT_EQ(baseIndex, c.baseOut);
        // The offset keeps the cut as given, 4.9996 included, although the row depths are rounded.
        EXPECT_DOUBLE_EQ(planned.Offset(), c.cut > 0 ? -c.cut : 0.0);
    }

    CPrmSoil empty;
    CPrmSoil planned;
    int baseIndex = -1;
    // A table without layers gives no closing row at the surface, whatever the cut.
    empty.MakeSubSoil(planned, 3.0, baseIndex);
    EXPECT_EQ(planned.GetSize(), 0);
}

TEST(PrmSoil, ThicknessOfALoweredTableStartsAtTheSurveyedSurface)
{
    const CPrmSoil surveyed = Layers({2.0, 5.0, 8.0});
    CPrmSoil planned;
    int baseIndex = -1;
    surveyed.MakeSubSoil(planned, 3.0, baseIndex);
    // H is set beforehand, so the blank expected in the last row shows that CalcH() clears a
    // thickness it can't work out.
    AddLayer(planned, BLANK_DOUBLE)->H = 1.0;
    planned.CalcH();
    // The rows end at -1, 0, 2 and 5, and the surveyed surface lies at the offset, -3. The first
    // thickness is therefore -1 - (-3) = 2, not -1.
    const double expected[] = {2.0, 1.0, 2.0, 3.0, BLANK_DOUBLE};
    for (int i = 0; i < planned.GetSize(); ++i)
        EXPECT_DOUBLE_EQ(planned.GetAt(i)->H, expected[i]) << i;
}

TEST(PrmSoil, CopyInpVKeepsEnteredValuesOfTheLayerAtTheSameSurveyedDepth)
{
    const CPrmSoil fill = Layers({1.0});
    CPrmSoil saved;
    int baseIndex = -1;
    // Gives rows at 1, 3 and 6 with offset 1, which are the surveyed depths 0, 2 and 5.
    Layers({2.0, 5.0}).MakeAddSoil(saved, fill, baseIndex);
    const double aveN[] = {4, 10, 20};
    for (int i = 0; i < 3; ++i) {
        saved.GetAt(i)->aveN = aveN[i];
        saved.GetAt(i)->Vsi = 100.0 + i;
    }

    CPrmSoil rebuilt;
    Layers({2.0, 4.0, 5.0}).MakeAddSoil(rebuilt, fill, baseIndex);
    AddLayer(rebuilt, BLANK_DOUBLE);
    // The new row at surveyed depth 4.0 lies inside the saved layer from 2.0 to 5.0 and takes its
    // 20, as the row at 5.0 does. A row without a depth finds no layer and stays blank. With the
    // switches 1, 0, 1 Vsi isn't copied, although the saved rows have values.
    rebuilt.CopyInpV(saved, 1, 0, 1);
    const double expected[] = {4, 10, 20, 20, BLANK_DOUBLE};
    for (int i = 0; i < rebuilt.GetSize(); ++i) {
        EXPECT_EQ(rebuilt.GetAt(i)->aveN, expected[i]) << i;
        EXPECT_EQ(rebuilt.GetAt(i)->Vsi, BLANK_DOUBLE) << i;
    }

    // Frames differ: a lowered table takes the values of the surveyed rows.
    CPrmSoil surveyed = Layers({2.0, 5.0});
    surveyed.GetAt(1)->Vsi = 180.0;
    CPrmSoil lowered;
    surveyed.MakeSubSoil(lowered, 3.0, baseIndex);
    // Cleared first, so that the 180.0 can come only from the copy. This row ends at 2.0, and 2.0
    // + 3.0 is the bottom of surveyed row 1.
    lowered.GetAt(2)->Vsi = BLANK_DOUBLE;
    lowered.CopyInpV(surveyed, 0, 1, 0);
    EXPECT_EQ(lowered.GetAt(2)->Vsi, 180.0);
}

TEST(PrmSoil, DepthQueriesCompareMillimetres)
{
    CPrmSoil planned;
    int baseIndex = -1;
    Layers({2.0, 5.0}).MakeAddSoil(planned, Layers({1.0}), baseIndex); // 1, 3, 6; offset 1

    // A depth equal to a layer's bottom still belongs to that layer. 3.0004 rounds to 3.000 and
    // stays in row 1; 3.0006 rounds to 3.001 and falls into row 2.
    EXPECT_EQ(planned.IndexFromDepth(3.0004), 1);
    EXPECT_EQ(planned.IndexFromDepth(3.0006), 2);
    EXPECT_EQ(planned.IndexFromDepth(6.1), -1);
    EXPECT_EQ(planned.GetAtDepth(6.1), nullptr);
    EXPECT_EQ(planned.GetAtDepth(0.2), planned.GetAt(0));

    // A stale value, so that the checks below prove the index is written on success and on
    // failure.
    int index = 99;
    EXPECT_DOUBLE_EQ(planned.NextDepth(index, 2.0004), 5.0); // surveyed frame
    EXPECT_EQ(index, 2);
    // The search wants a bottom strictly below the given depth. At the last bottom NextDepth()
    // gives blank and -1, while NextDepthLast() falls back to the last layer.
    EXPECT_EQ(planned.NextDepth(index, 5.0), BLANK_DOUBLE);
    EXPECT_EQ(index, -1);
    EXPECT_DOUBLE_EQ(planned.NextDepthLast(index, 5.0), 5.0);
    EXPECT_EQ(index, 2);
    CPrmSoil empty;
    EXPECT_EQ(empty.NextDepthLast(index, 0.0), BLANK_DOUBLE);
    EXPECT_EQ(index, -1);

    EXPECT_DOUBLE_EQ(planned.BottomOffsetDepth(), 6.0);
    EXPECT_EQ(empty.BottomOffsetDepth(), 0.0);
    EXPECT_EQ(planned.SurfaceIndex(), 1);
    // An empty table answers INT_MIN here, not the -1 that the index searches use.
    EXPECT_EQ(empty.SurfaceIndex(), INT_MIN);

    CPrmSoil gaps = Layers({2.0, BLANK_DOUBLE, 5.0});
    EXPECT_DOUBLE_EQ(gaps.Height(0), 2.0);
    EXPECT_EQ(gaps.Height(1), BLANK_DOUBLE);
    // The blank row is skipped when looking for the layer above: 5.0 - 2.0 = 3.0.
    EXPECT_DOUBLE_EQ(gaps.Height(2), 3.0);
    // An index past the end gives blank, whereas GetAt() throws for one.
    EXPECT_EQ(gaps.Height(3), BLANK_DOUBLE);
    EXPECT_EQ(gaps.Depth(1), BLANK_DOUBLE);
}

TEST(PrmSoil, LayerNames)
{
    CPrmSoil soil = Layers({1, 2, 3, 4});
    // The name depends on the number of the row, not on its position: INT_MIN has no name, 0 is
    // the surface, negatives are fill.
    const int numbers[] = {INT_MIN, 0, -2, 3};
    const char* names[] = {"名無", "地表面", "上載2", "3層"};
    for (int i = 0; i < 4; ++i) {
        soil.GetAt(i)->number = numbers[i];
        EXPECT_EQ(soil.MakeLayerName(i), CString(names[i]));
    }
}

TEST(PrmSoil, AutomaticNonLiquefiedAndCsbFlags)
{
    struct Case
    {
        int age, type, examBefore, exam, csbBefore, csb;
    };
    // Age 0 with type 1 or 2 gives exam 0 and bCsb 1. Ages 1 and 2, and type 0 with age 0 or -1,
    // give exam 1 and bCsb 0. The other pairs here, such as age 0 with type -1, settle nothing and
    // leave both flags alone. In the settled rows the starting flags are the opposite of the
    // result, so a skipped row would show.
    const Case cases[] = {
        {0, 0, 0, 1, 1, 0},
        {0, 1, 1, 0, 0, 1},
        {0, 2, 1, 0, 0, 1},
        {0, -1, 2, 2, 1, 1},
        {1, 1, 0, 1, 1, 0},
        {2, -1, 0, 1, 1, 0},
        {-1, 0, 0, 1, 1, 0},
        {-1, 1, 2, 2, 1, 1},
        {-1, 2, -1, -1, 0, 0},
        {5, 0, 2, 2, 1, 1},
    };
    CPrmSoil soil;
    for (const Case& c : cases) {
        tagSOIL* row = AddLayer(soil, 1.0, c.age, c.type);
        row->exam = c.examBefore;
        row->bCsb = c.csbBefore;
    }
    soil.CalcAutoExam();
    soil.CalcAutoCsb();
    for (int i = 0; i < soil.GetSize(); ++i) {
        EXPECT_EQ(soil.GetAt(i)->exam, cases[i].exam) << i;
        EXPECT_EQ(soil.GetAt(i)->bCsb, cases[i].csb) << i;
    }

    // Flags given by hand: every layer but the non-liquefied ones is corrected.
    soil.bInpExam() = 1;
    // Row 8, with exam -1, shows the difference: its bCsb was left at 0 above and now becomes 1.
    soil.CalcAutoCsb();
    for (int i = 0; i < soil.GetSize(); ++i)
        EXPECT_EQ(soil.GetAt(i)->bCsb, soil.GetAt(i)->exam == 1 ? 0 : 1) << i;
}

TEST(PrmSoil, SmallCalculations)
{
    CPrmSoil soil = Layers({1.0, 2.0, 3.0});
    soil.GetAt(0)->gmsat = 18.0;
    soil.CalcGmt2d(9.8);
    // The water weight is taken off the saturated weight, 18.0 - 9.8 = 8.2. If either of the two
    // is blank the result is blank, and an earlier result is cleared.
    EXPECT_DOUBLE_EQ(soil.GetAt(0)->gmt2d, 8.2);
    EXPECT_EQ(soil.GetAt(1)->gmt2d, BLANK_DOUBLE);
    soil.CalcGmt2d(BLANK_DOUBLE);
    EXPECT_EQ(soil.GetAt(0)->gmt2d, BLANK_DOUBLE);

    soil.GetAt(1)->exam = -1;
    soil.ResetDefaultExam();
    EXPECT_EQ(soil.GetAt(1)->exam, 0);

    EXPECT_FALSE(soil.IsClayCalc());
    soil.GetAt(2)->soilType = 0;
    // Rows of type 1 with exam 0 don't count; a row of type 0 with exam 2 does.
    soil.GetAt(2)->exam = 2;
    EXPECT_TRUE(soil.IsClayCalc());

    // Fill layers above layer 1 take its average N once it has one.
    soil.GetAt(0)->number = -1;
    soil.GetAt(1)->number = 1;
    soil.SetupAveNtoPlusSoil();
    // Layer 1 has no average N yet, so there is nothing to hand up.
    EXPECT_EQ(soil.GetAt(0)->aveN, BLANK_DOUBLE);
    soil.GetAt(1)->aveN = 7.5;
    soil.SetupAveNtoPlusSoil();
    EXPECT_EQ(soil.GetAt(0)->aveN, 7.5);
    EXPECT_EQ(soil.GetAt(2)->aveN, BLANK_DOUBLE);
}

TEST(PrmSoil, ComparisonAndValidity)
{
    CPrmSoil a = Layers({2.0, 5.0});
    CPrmSoil b;
    b.Copy(a);
    b.GetAt(0)->Vsi = 120.0;
    b.GetAt(1)->label = u"x";
    // Neither Vsi nor the label takes part in IsSame().
    EXPECT_TRUE(a.IsSame(b));

    CPrmSoil shifted;
    int baseIndex = -1;
    a.MakeSubSoil(shifted, 1.0, baseIndex);
    CPrmSoil sameRows;
    sameRows.Copy(shifted);
    // Cuts of 1.0 and 1.5 both split the first layer, so both tables have three rows. Once the
    // depths are made equal the offsets still differ, -1.5 against -1.0: IsSameEdit() ignores that
    // and IsSame() doesn't.
    a.MakeSubSoil(shifted, 1.5, baseIndex);
    for (int i = 0; i < shifted.GetSize(); ++i)
        shifted.GetAt(i)->depth = sameRows.GetAt(i)->depth;
    EXPECT_TRUE(shifted.IsSameEdit(sameRows));
    EXPECT_FALSE(shifted.IsSame(sameRows));

    b.GetAt(1)->gmt = 18.0;
    EXPECT_FALSE(a.IsSame(b));
    EXPECT_FALSE(a.IsSameEdit(b));
    // Takes back the gmt change, so that the flag alone makes the next difference.
    b.Copy(a);
    b.bUseCsb() = 1;
    EXPECT_FALSE(a.IsSameEdit(b));

    EXPECT_TRUE(a.IsValid());
    a.GetAt(1)->soilType = -1;
    EXPECT_FALSE(a.IsValid());
    CPrmSoil noEra = Layers({1.0});
    noEra.GetAt(0)->age = -1;
    EXPECT_FALSE(noEra.IsValid());
    EXPECT_FALSE(Layers({BLANK_DOUBLE}).IsValid());
}

TEST(PrmSoil, RowListOperations)
{
    CPrmSoil soil = Layers({1, 2, 3, 4, 5});
    // The arguments are the first row and the number of rows; the block moves one place past its
    // neighbour. A block with no neighbour on that side throws.
    soil.MovePrev(2, 2); // 1 3 4 2 5
    soil.MoveNext(0, 2); // 4 1 3 2 5
    const double order[] = {4, 1, 3, 2, 5};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(soil.GetAt(i)->depth, order[i]);
    EXPECT_THROW(soil.MovePrev(0, 1), std::out_of_range);
    EXPECT_THROW(soil.MoveNext(4, 1), std::out_of_range);
    EXPECT_THROW(soil.GetAt(5), std::out_of_range);

    // Insert positions are clamped: -3 inserts at the front and 99 appends, here as row 6.
    EXPECT_EQ(soil.InsertAtNew(-3)->depth, BLANK_DOUBLE);
    EXPECT_EQ(soil.GetAt(0)->number, INT_MIN);
    soil.InsertAtNew(99)->depth = 9;
    EXPECT_EQ(soil.GetAt(6)->depth, 9);
    soil.SetSize(8);
    ASSERT_NE(soil.GetAt(7), nullptr);
    EXPECT_EQ(soil.GetAt(7)->exam, 0);
    soil.SetAtNew(7)->depth = 7;
    EXPECT_EQ(soil.GetAt(7)->depth, 7);

    soil.Spare() = 3;
    soil.bUseCsb() = 1;
    soil.bInpExam() = 1;
    int baseIndex = -1;
    Layers({1.0}).MakeAddSoil(soil, Layers({1.0}), baseIndex); // sets an offset
    // Set again after the table is rebuilt, so that Init() surely finds a flag to clear. Spare()
    // and bUseCsb() outlive Init().
    soil.bInpExam() = 1;
    soil.Init();
    EXPECT_EQ(soil.GetSize(), 0);
    EXPECT_EQ(soil.Offset(), 0.0);
    EXPECT_EQ(soil.bInpExam(), 0);
    EXPECT_EQ(soil.Spare(), 3);
    EXPECT_EQ(soil.bUseCsb(), 1);
    EXPECT_FALSE(soil.IsModify());
}

TEST(PrmSoil, ArchiveRoundTripAtTheCurrentVersion)
{
    CPrmSoil soil;
    int baseIndex = -1;
    Layers({2.0, 5.0}).MakeAddSoil(soil, Layers({1.5}), baseIndex);
    double v = 1.0;
    for (int i = 0; i < soil.GetSize(); ++i) {
        tagSOIL* row = soil.GetAt(i);
        row->name = FormatString(u"砂%d", i);
        row->age = i % 3;
        row->exam = i % 2;
        row->bCsb = 1;
        // Steps of 0.25 make each number differ from the others, so two fields swapped in storing
        // or loading can't cancel out.
        for (double* d : {&row->H, &row->gmt, &row->gmsat, &row->gmt2d, &row->aveN, &row->Vsi, &row->HVs,
                 &row->aveFL[0], &row->aveFL[1], &row->aveFL[2], &row->aveRL, &row->sumThick})
            *d = (v += 0.25);
    }
    soil.Spare() = 4;
    soil.bInpExam() = 1;
    soil.bUseCsb() = 1;
    soil.bInpCsb() = 1;

    const QByteArray bytes = testsupport::StoreBytes([&](CArchive& ar) { soil.Store(ar, kCurrentVersion); });
    CPrmSoil loaded;
    AddLayer(loaded, 9.0);
    EXPECT_TRUE(testsupport::LoadBytes(bytes, [&](CArchive& ar) { loaded.Load(ar, kCurrentVersion); }));
    EXPECT_TRUE(loaded.IsSame(soil));
    EXPECT_EQ(loaded.GetAt(1)->label, CString(u"1層"));
    // Compares the bytes too, because IsSame() passes over fields such as Vsi and the label.
    EXPECT_EQ(testsupport::StoreBytes([&](CArchive& ar) { loaded.Store(ar, kCurrentVersion); }), bytes);
}

namespace {

// One layer as files of version 37 to 61 hold it.
struct OldLayer
{
    double depth;
    int age, type, exam;
    double H = BLANK_DOUBLE, Vsi = BLANK_DOUBLE;
};

QByteArray OldTable(int version, const std::vector<OldLayer>& rows)
{
    return testsupport::StoreBytes([&](CArchive& ar) {
        ar << int32_t(rows.size());
        for (const OldLayer& r : rows) {
            // The order of the writes is the file layout and must match what Load() reads for that
            // version. Name, HVs and the closing number appear only from versions 45, 38 and 49
            // on.
            ar << r.depth << int32_t(r.age) << int32_t(r.type) << r.H;
            if (version >= 45)
                ar << CString(u"旧");
            // Five values that Load() puts into obsolete[].
            for (int k = 0; k < 5; ++k)
                ar << 1.5;
            ar << int32_t(r.exam);
            ar << 17.0 << 18.0 << 8.0 << 6.0 << r.Vsi;
            if (version >= 38)
                ar << 0.5;
        }
        if (version >= 49)
            ar << int32_t(8);
    });
}

} // namespace

TEST(PrmSoil, OlderFilesConvertTheNonLiquefiedSettingAndKeepLaterFields)
{
    const QByteArray bytes = OldTable(51,
        {
            {2.0, 0, 0, 0}, // clayey alluvium judged: non-liquefied
            {4.0, 0, 1, 2}, // sandy alluvium stored as 2: judged
            {6.0, 1, 1, 0}, // diluvium: non-liquefied
            {8.0, 0, 1, 1}, // kept
            {BLANK_DOUBLE, 0, 1, 0}, {10.0, 0, 1, 0}, // after a blank depth: dropped
        });
    CPrmSoil soil;
    int baseIndex = -1;
    // Gives the target an offset and flags before loading. The offset and bInpExam() must be
    // reset, while bUseCsb() and bInpCsb(), which this layout has no place for, must stay.
    Layers({1.0}).MakeAddSoil(soil, Layers({1.0}), baseIndex);
    soil.bInpExam() = 1;
    soil.bUseCsb() = 1;
    soil.bInpCsb() = 1;
    EXPECT_TRUE(testsupport::LoadBytes(bytes, [&](CArchive& ar) { soil.Load(ar, 51); }));
    // Six rows are written and four remain: the blank depth ends the table, even though a row with
    // a depth follows it.
    ASSERT_EQ(soil.GetSize(), 4);
    const int exam[] = {1, 0, 1, 1};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(soil.GetAt(i)->exam, exam[i]);
        EXPECT_EQ(soil.GetAt(i)->name, CString(u"旧"));
        EXPECT_EQ(soil.GetAt(i)->obsolete[4], 1.5);
        EXPECT_EQ(soil.GetAt(i)->HVs, 0.5);
        EXPECT_EQ(soil.GetAt(i)->number, INT_MIN);
        EXPECT_EQ(soil.GetAt(i)->aveFL[0], BLANK_DOUBLE);
        EXPECT_TRUE(soil.GetAt(i)->label.IsEmpty());
        EXPECT_EQ(soil.GetAt(i)->bCsb, 0);
    }
    EXPECT_EQ(soil.Spare(), 8);
    EXPECT_EQ(soil.Offset(), 0.0);
    EXPECT_EQ(soil.bInpExam(), 0);
    EXPECT_EQ(soil.bUseCsb(), 1);
    EXPECT_EQ(soil.bInpCsb(), 1);

    // Before version 38 Hi/Vsi was not stored: it is made from the thickness and Vsi.
    CPrmSoil old;
    old.Spare() = 5;
    EXPECT_TRUE(testsupport::LoadBytes(
        OldTable(37, {{2.0, 0, 1, 0, 2.0, 150.0}, {4.0, 0, 1, 0, 2.0}}), [&](CArchive& ar) { old.Load(ar, 37); }));
    ASSERT_EQ(old.GetSize(), 2);
    // 2.0 / 150.0 = 0.013333..., kept to five decimals. The second layer has no Vsi and so gets no
    // quotient.
    EXPECT_DOUBLE_EQ(old.GetAt(0)->HVs, 0.01333);
    EXPECT_EQ(old.GetAt(1)->HVs, BLANK_DOUBLE);
    EXPECT_TRUE(old.GetAt(0)->name.IsEmpty());
    // The closing number starts with version 49, so the value set before loading stays.
    EXPECT_EQ(old.Spare(), 5);
}

TEST(PrmSoil, ShortRecordThrowsAndLeavesTheTable)
{
    CPrmSoil source = Layers({2.0, 5.0});
    const QByteArray bytes = testsupport::StoreBytes([&](CArchive& ar) { source.Store(ar, kCurrentVersion); });
    CPrmSoil soil = Layers({3.0});
    soil.bUseCsb() = 1;
    // Two records cut at different places and one of four bytes in all. The same table serves for
    // all three, so each failed load must leave its row and flag as they were.
    for (const QByteArray& bad : {bytes.left(bytes.size() - 3), bytes.left(20), QByteArray("\xff\xff\xff\xff", 4)}) {
        EXPECT_THROW(
            testsupport::LoadBytes(bad, [&](CArchive& ar) { soil.Load(ar, kCurrentVersion); }), CArchiveException);
        ASSERT_EQ(soil.GetSize(), 1);
        EXPECT_EQ(soil.GetAt(0)->depth, 3.0);
        EXPECT_EQ(soil.bUseCsb(), 1);
    }
}
