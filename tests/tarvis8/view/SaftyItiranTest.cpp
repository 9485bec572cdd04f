// The saved results of a site and their list: the store's print items and
// selection, the safety cross-section record, the cells, clipboard text and
// result file of a row, and the list dialog on a site.
#include "ViewFixture.h"
#include "common/ArchiveBytes.h"
#include "common/WindowDriver.h"
#include "dialogs/result/CalcResults.h"
#include "dialogs/result/SaftyItiranDlg.h"
#include "dialogs/result/SaftyItiranTable.h"
#include "framework/Archive.h"
#include "framework/Clipboard.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/CalcResArray.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/DocVer.h"
#include "outside/arninput/Record.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/ui/arninput/GridCell.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// The seismic factor is the normal one plus 0.1, so a column showing the wrong state is noticed:
// 1.234 gives 1.334. For -9e32 the addition is lost in rounding and both states stay without a
// value. Planned factor and force are the same in both states.
arn::CCase SaftyItiranResult(const char16_t* name, int quake, double fs, double pfs, double pr)
{
    arn::CCase c;
    c.SetCaseName(CString(name));
    c.SetQuake(quake);
    c.m_nCalcType = arn::CCase::kFellenius;
    c.m_Fs = {fs, fs + 0.1};
    c.m_PFs = {pfs, pfs};
    c.m_Pr = {pr, pr};
    return c;
}

// Expected texts go through the same rounding and validity rules as the cells, so the tests hold
// for whatever digits the unit filter uses for the item.
CString SaftyItiranShown(double v, int item)
{
    return arn::CUnitFilter::ValidValStr(arn::CUnitFilter::RoundUnit(v, item), item);
}

} // namespace

TEST(CalcResultStoreTest, PrintItemsAndSelectionAnswerOnlyInsideTheirRange)
{
    ClearCalcResults();
    // The print items are global, so they are copied here and put back before the store is tested.
    const std::array<int, 12> kept = CalcPrintItems();
    // With ones in the whole array, a 0 from GetPrintItem can come only from its range check. The
    // array has 12 items, so 11 is the last valid index and 12 the first outside.
    CalcPrintItems().fill(1);
    EXPECT_EQ(GetPrintItem(11), 1);
    EXPECT_EQ(GetPrintItem(12), 0);
    // As an unsigned number, -1 is the largest value. A check against the upper end alone covers
    // it.
    EXPECT_EQ(GetPrintItem(unsigned(-1)), 0);
    CalcPrintItems() = kept;
    arn::CConditionList cl;
    AddCalcResult(SaftyItiranResult(u"A", 1, 1.2, 1.2, 10), cl);
    CommitCalcResults(cl, 0);
    // Committing without clearing keeps the pending result known.
    EXPECT_EQ(GetPendingCalcResArray()->GetSize(), 1);
    EXPECT_EQ(GetCalcResultSize(), 1);
    // With one result, index 1 is just past the end. It has to give null like -1 does, because the
    // selection can outlast the results it was made for.
    SelCalcResultIndex() = 1;
    EXPECT_EQ(GetSelectedCalcResult(), nullptr);
    SelCalcResultIndex() = 0;
    EXPECT_EQ(GetSelectedCalcResult(), GetCalcResult(0));
    SelCalcResultIndex() = -1;
    EXPECT_EQ(GetSelectedCalcResult(), nullptr);
    ClearCalcResults();
}

// A result is known by its name, formula and C-φ number together. Adding one with the same three
// replaces the earlier run if the new run covers its states.
TEST(CalcResultStoreTest, ACaseComputedAgainIsListedOnceAsItsNewestRun)
{
    arn::CConditionList cl;
    auto run = [](const char16_t* name, double fs, double pfs) { return SaftyItiranResult(name, 0, fs, pfs, 5); };
    // Gives each row as name and normal factor, such as "A/1.15", so that one comparison checks
    // which run survived and in what order.
    auto names = [] {
        QStringList list;
        for (int i = 0; i < GetCalcResultSize(); ++i)
            list << GetCalcResult(i)->GetCaseName().ToQString() + QLatin1Char('/')
                    + QString::number(GetCalcResult(i)->m_Fs[0]);
        return list;
    };
    ClearCalcResults();
    // A designated slip computed and closed, then computed again as it was
    // (the conditions changed its Fs): one row, the new run, marked.
    AddCalcResult(run(u"A", 1.10, 1.2), cl);
    // The second argument 1 clears the pending results, as at the end of a calculation dialog. The
    // run added next therefore meets its predecessor in the committed list and not in the pending
    // one.
    CommitCalcResults(cl, 1);
    AddCalcResult(run(u"A", 1.15, 1.2), cl);
    CommitCalcResults(cl, 0);
    EXPECT_EQ(names(), QStringList({QStringLiteral("A/1.15")}));
    // NewestRows counts from 1, as grid rows do.
    EXPECT_EQ(CSaftyItiranTable::NewestRows(*GetCalcResArray()), std::vector<int>({1}));
    ClearCalcResults();

    // In one dialog: the planned factor typed again recomputes A; B beside it.
    AddCalcResult(run(u"A", 1.10, 1.2), cl);
    AddCalcResult(run(u"B", 1.30, 1.2), cl);
    AddCalcResult(run(u"A", 1.12, 1.3), cl);
    // The second run of A has already replaced the first among the pending results, before
    // anything is committed.
    EXPECT_EQ(GetPendingCalcResArray()->GetSize(), 2);
    CommitCalcResults(cl, 0);
    // The replaced run does not keep its old place: the new one is appended, so A now stands after
    // B.
    EXPECT_EQ(names(), QStringList({QStringLiteral("B/1.3"), QStringLiteral("A/1.12")}));
    EXPECT_EQ(CSaftyItiranTable::NewestRows(*GetCalcResArray()), std::vector<int>({1, 2}));
    ClearCalcResults();

    // Another formula or another C-φ set is another row of the list.
    arn::CCase bishop = run(u"A", 1.20, 1.2);
    bishop.m_nCalcType = arn::CCase::kBishop;
    arn::CCase set2 = run(u"A", 1.25, 1.2);
    set2.m_nCFID = 2;
    for (const arn::CCase& c : {run(u"A", 1.10, 1.2), bishop, set2})
        AddCalcResult(c, cl);
    CommitCalcResults(cl, 1);
    EXPECT_EQ(GetCalcResultSize(), 3);
    ClearCalcResults();

    // A run of one state keeps the other state's earlier run; a run of both
    // states then supersedes both.
    AddCalcResult(SaftyItiranResult(u"A", 0, 1.10, 1.2, 5), cl);
    AddCalcResult(SaftyItiranResult(u"A", 2, 0.80, 1.0, 5), cl);
    CommitCalcResults(cl, 1);
    // Modes 0 and 2 have no state in common, so neither run makes the other outdated and both rows
    // stay.
    EXPECT_EQ(GetCalcResultSize(), 2);
    AddCalcResult(SaftyItiranResult(u"A", 1, 1.12, 1.2, 5), cl);
    CommitCalcResults(cl, 1);
    EXPECT_EQ(names(), QStringList({QStringLiteral("A/1.12")}));
    ClearCalcResults();
}

// AddNewest can be given the case as it is set now. An earlier run stays if it holds a state that
// the new run lacks and the case still computes; without the setting, a state the new run lacks is
// enough.
TEST(CalcResultStoreTest, AnEarlierRunKeepsOnlyTheStatesTheCaseStillComputes)
{
    // Earlier run, new run and the case's setting now as seismic modes (0
    // normal only, 1 both, 2 seismic only; -1 the case is not known); the
    // rows left.
    struct Row
    {
        int earlier, run, setting;
        size_t rows;
    };
    const Row rows[] = {
        // Set to normal only and computed again: the new run alone.
        {1, 0, 0, 1},
        {2, 0, 0, 1},
        // One state computed of a case that computes both: the other
        // state's earlier run stays.
        {1, 0, 1, 2},
        {0, 2, 1, 2},
        {1, 2, 2, 1},
        // A run of both states replaces every earlier one.
        {0, 1, 1, 1},
        {1, 0, -1, 2},
    };
    for (const Row& r : rows) {
        arn::CCalcResArray store;
        store.AddNewest(SaftyItiranResult(u"A", r.earlier, 1.1, 1.2, 5));
        arn::CCase setting = SaftyItiranResult(u"A", r.setting, 1.1, 1.2, 5);
        // A null setting stands for a case that is not known. The last table row shows the effect:
        // an earlier run of both states survives a normal-only run.
        store.AddNewest(SaftyItiranResult(u"A", r.run, 1.2, 1.2, 5), r.setting < 0 ? nullptr : &setting);
        // Fatal on purpose of the index below: the last element can be read only if the expected
        // rows are there. The new run has to be that last element.
        ASSERT_EQ(size_t(store.GetSize()), r.rows) << r.earlier << r.run << r.setting;
        EXPECT_EQ(store.GetAt(store.GetSize() - 1)->GetQuake(), r.run);
    }
}

// The same rule through the store and an open site. Modes 1 and then 0 would leave two rows if the
// case's setting were unknown, so the single row shows that the setting was found through the
// conditions.
TEST_F(ViewTest, ACaseSetToOneStateListsOnlyItsNewRunAfterItIsComputed)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(1));
    ClearCalcResults();
    m_case->SetQuake(1);
    AddCalcResult(*m_case, Cl());
    CommitCalcResults(Cl(), 1);
    // Changes the case of the open site itself, not a copy, so its setting and the new run both
    // say normal only.
    m_case->SetQuake(0);
    AddCalcResult(*m_case, Cl());
    CommitCalcResults(Cl(), 1);
    ASSERT_EQ(GetCalcResultSize(), 1);
    EXPECT_EQ(GetCalcResult(0)->GetQuake(), 0);
    ClearCalcResults();
}

TEST(CalcResultStoreTest, TheNewestMarksFollowTheirResultsAndAreInTheRecord)
{
    arn::CCalcResArray store;
    for (const char16_t* name : {u"A", u"B", u"C"})
        store.AddNewest(SaftyItiranResult(name, 0, 1.2, 1.2, 5));
    store.SetNewest(0);
    store.SetNewest(2);
    // Deleting A moves B and C down by one, and the marks must move along: C was marked at index 2
    // and is found at index 1. B, which was not marked, must not inherit A's mark.
    store.DeleteAt(0);
    EXPECT_FALSE(store.IsNewest(0));
    EXPECT_TRUE(store.IsNewest(1));
    // The document version is a global that decides what Serialize writes and expects. It is
    // remembered here because a later step lowers it.
    const int kept = arn::TarvGetDocVer();
    arn::CCalcResArray read;
    testsupport::LoadBytes(
        testsupport::StoreBytes([&](CArchive& ar) { store.Serialize(ar); }), [&](CArchive& ar) { read.Serialize(ar); });
    ASSERT_EQ(read.GetSize(), 2);
    EXPECT_FALSE(read.IsNewest(0));
    EXPECT_TRUE(read.IsNewest(1));
    // A store without marks is written in the first layout.
    arn::CCalcResArray none;
    none.AddNewest(SaftyItiranResult(u"A", 0, 1.2, 1.2, 5));
    // The length 4 is given because the expected bytes contain zeros, at which a plain string
    // would end.
    EXPECT_EQ(testsupport::StoreBytes([&](CArchive& ar) { none.Serialize(ar); }).left(4), QByteArray("\x01\0\0\0", 4));
    // The format of an older version has no marks, and reads back without.
    arn::TarvSetDocVer(463);
    arn::CCalcResArray old;
    testsupport::LoadBytes(
        testsupport::StoreBytes([&](CArchive& ar) { store.Serialize(ar); }), [&](CArchive& ar) { old.Serialize(ar); });
    // Restored after the reading as well as the writing, since both depend on it, and before the
    // ASSERT, so that a failure there does not leave version 463 to later tests.
    arn::TarvSetDocVer(kept);
    ASSERT_EQ(old.GetSize(), 2);
    EXPECT_FALSE(old.IsNewest(1));
}

// At version 369 the site record must be byte for byte the results alone. From 370 on the sections
// follow them, which makes it longer.
TEST(CalcResultStoreTest, SafetySectionsAreInTheSiteRecordFromVersion370)
{
    ClearCalcResults();
    // Two entries give the sections some content, so their presence or absence shows in the record
    // and in what reading leaves.
    GetSaftyDanmen()->SetSize(2);
    const int kept = arn::TarvGetDocVer();
    arn::TarvSetDocVer(369);
    const QByteArray old = testsupport::StoreBytes([](CArchive& ar) { SerializeCalcResults(ar); });
    const QByteArray resultsOnly = testsupport::StoreBytes([](CArchive& ar) { GetCalcResArray()->Serialize(ar); });
    EXPECT_EQ(old, resultsOnly);
    // Reading 369 leaves the sections alone: nothing of them is in the file.
    testsupport::LoadBytes(old, [](CArchive& ar) { SerializeCalcResults(ar); });
    EXPECT_EQ(GetSaftyDanmen()->GetSize(), 2);
    arn::TarvSetDocVer(370);
    EXPECT_GT(testsupport::StoreBytes([](CArchive& ar) { SerializeCalcResults(ar); }).size(), resultsOnly.size());
    arn::TarvSetDocVer(kept);
    ClearCalcResults();
}

// Stores a flow with values that differ from an untouched one and reads it into a fresh object, so
// each checked member must have come through the record.
TEST(SaftyDanmenTest, FlowWithRemarksAndMovedBlocksRoundTrips)
{
    arn::CSaftyDanmen s;
    s.SetSize(2);
    arn::CCase c = SaftyItiranResult(u"対策後", 1, 1.3, 1.2, 5);
    c.m_nCalcType = arn::CCase::kBishop;
    c.m_nCFID = 2;
    s.SetCaseParam(1, &c, nullptr);
    // The flow has two entries, so index 5 has to be ignored; the size is still 2 after reading.
    s.SetCaseParam(5, &c, nullptr); // no such entry
    s.GetAt(1)->m_strComment = CString(u"抑止杭");
    s.m_bBikou = 1;
    s.m_strBikou = {CString(u"現況"), CString(u"→"), CString(u"備考A"), CString(u"備考B")};
    s.GetCadPos().m_nPattern = 3;
    s.GetCadPos().m_bMove[arn::CSaftyDanmenCadPos::kFlow] = 1;
    s.GetCadPos().m_x[arn::CSaftyDanmenCadPos::kFlow] = 0.3;
    s.GetCadPos().m_y[arn::CSaftyDanmenCadPos::kFlow] = -0.2;
    // One entry with a C-φ number, here the 2 of entry 1, is enough for the flow to count as
    // having a C-φ set.
    EXPECT_TRUE(s.IsCFai());

    arn::CSaftyDanmen r;
    testsupport::LoadBytes(
        testsupport::StoreBytes([&s](CArchive& ar) { s.Serialize(ar); }), [&r](CArchive& ar) { r.Serialize(ar); });
    ASSERT_EQ(r.GetSize(), 2);
    EXPECT_TRUE(r.GetAt(0)->m_strCaseName.IsEmpty());
    EXPECT_EQ(r.GetAt(1)->m_strCaseName, CString(u"対策後"));
    EXPECT_EQ(r.GetAt(1)->m_nCalcType, arn::CCase::kBishop);
    EXPECT_EQ(r.GetAt(1)->m_nCFID, 2);
    EXPECT_EQ(r.GetAt(1)->m_strComment, CString(u"抑止杭"));
    // The link to a result is an address and has no meaning in a file, so what is stored is the
    // name, formula and C-φ number needed to find the result again.
    EXPECT_EQ(r.GetAt(1)->m_pCase, nullptr); // matched again by the flow dialog
    EXPECT_EQ(r.m_bBikou, 1);
    EXPECT_EQ(r.m_strBikou[3], CString(u"備考B"));
    EXPECT_EQ(r.GetCadPos().m_nPattern, 3);
    EXPECT_EQ(r.GetCadPos().m_bMove[arn::CSaftyDanmenCadPos::kFlow], 1);
    // Just the flow block was ticked. The section's flag staying 0 shows that the flags keep their
    // places in the record.
    EXPECT_EQ(r.GetCadPos().m_bMove[arn::CSaftyDanmenCadPos::kSection], 0);
    EXPECT_DOUBLE_EQ(r.GetCadPos().m_x[arn::CSaftyDanmenCadPos::kFlow], 0.3);
    EXPECT_DOUBLE_EQ(r.GetCadPos().m_y[arn::CSaftyDanmenCadPos::kFlow], -0.2);
}

TEST(SaftyDanmenTest, OldEmptyRecordReadsAsAnEmptyFlow)
{
    // The old record: layout 1, a count and that many cases.
    arn::CCase c = SaftyItiranResult(u"A", 1, 1.2, 1.2, 10);
    // Written by hand in the old layout, because the present Serialize writes another one. The 77
    // behind it is a marker for where reading stopped.
    const QByteArray old = testsupport::StoreBytes([&c](CArchive& ar) {
        arn::StoreLayout(ar, 1);
        ar << int32_t(1);
        c.Serialize(ar);
        ar << int32_t(77);
    });
    arn::CSaftyDanmen s;
    // Starts with three entries so that the size of 0 afterwards is the work of the reading and
    // not the state of a new object.
    s.SetSize(3);
    int32_t after = 0;
    testsupport::LoadBytes(old, [&](CArchive& ar) {
        s.Serialize(ar);
        ar >> after;
    });
    EXPECT_EQ(s.GetSize(), 0);
    EXPECT_FALSE(s.IsCFai());
    // If the old case were skipped wrongly, too short or too long, this value would come from the
    // wrong place and whatever follows in a site file would be misread.
    EXPECT_EQ(after, 77); // the whole old record was read
}

TEST(SaftyItiranTableTest, RowsShowTheTimesTheCaseComputes)
{
    using arn::CUnitFilter;
    const arn::CCase both = SaftyItiranResult(u"両方", 1, 1.234, 1.2, 12.5);
    // Columns 4 to 6 hold factor, planned factor and force of the normal state, and the seismic
    // ones start at 7. Column 1 is the C-φ number, with dashes where there is none.
    CSaftyItiranRow row = CSaftyItiranTable::MakeRow(both);
    EXPECT_EQ(row.text[1], CString(u"---"));
    EXPECT_EQ(row.text[2], CString(u"両方"));
    EXPECT_EQ(row.text[4], SaftyItiranShown(1.234, 13));
    EXPECT_EQ(row.text[5], SaftyItiranShown(1.2, 13));
    EXPECT_EQ(row.text[6], SaftyItiranShown(12.5, 25));
    EXPECT_EQ(row.text[7], SaftyItiranShown(1.334, 13));
    EXPECT_EQ(row.align[4], SS_ALIGN_RIGHT);
    EXPECT_EQ(row.normalBack, RGB(255, 255, 255));
    EXPECT_EQ(row.seismicBack, RGB(255, 255, 255));

    row = CSaftyItiranTable::MakeRow(SaftyItiranResult(u"地震", 2, 1.1, 1.2, 3));
    // The case carries values for the normal state too, but mode 2 does not compute it. The dashes
    // are centred, while numbers stand at the right.
    for (size_t col : {4u, 5u, 6u}) {
        EXPECT_EQ(row.text[col], CString(u"---"));
        EXPECT_EQ(row.align[col], SS_ALIGN_CENTER);
    }
    EXPECT_EQ(row.normalBack, RGB(208, 208, 208));
    EXPECT_EQ(row.seismicBack, RGB(255, 255, 255));

    // No planned factor: Fs alone.
    row = CSaftyItiranTable::MakeRow(SaftyItiranResult(u"常時", 0, 1.1, -9e32, 3));
    EXPECT_EQ(row.text[4], SaftyItiranShown(1.1, 13));
    // The force goes with the planned factor: the case holds a force of 3, yet it is not shown
    // because there is no factor it would belong to.
    EXPECT_EQ(row.text[5], CString(u"---"));
    EXPECT_EQ(row.text[6], CString(u"---"));
    EXPECT_EQ(row.seismicBack, RGB(208, 208, 208));
    // A result not computed.
    EXPECT_EQ(CSaftyItiranTable::MakeRow(SaftyItiranResult(u"X", 0, -9e32, 1.2, -9e32)).text[4], CString(u"Error!"));
}

// The clipboard text has its own rules beside the grid: one dash for an empty value instead of
// three, and a row of # for a factor too large to print.
TEST(SaftyItiranTableTest, ClipboardMarksWhatTheGridCannotShow)
{
    arn::CCalcResArray saved;
    saved.Add(SaftyItiranResult(u"地震", 2, 1.1, 1.2, 3));
    saved.Add(SaftyItiranResult(u"大", 0, 100000, -9e32, 3));
    arn::CCase cf = SaftyItiranResult(u"逆算", 1, 1.0, 1.2, 4);
    cf.m_nCFID = 3;
    saved.Add(cf);
    // The flag chooses the unit named in the heading: true gives kN/m, false gives tf/m, as the
    // last check shows.
    const CString text = CSaftyItiranTable::ClipboardText(saved, true);
    const QStringList lines = text.ToQString().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 5); // header, three rows, the empty rest after the last "\n"
    EXPECT_EQ(lines[0],
        QStringLiteral("No. \t C,φ番号 \t ケース \t 計算式 \t 常時Fs \t 常時p.Fs \t 常時Pr(kN/m)\t 地震時Fs \t "
                       "地震時p.Fs \t 地震時Pr(kN/m)"));
    // The first two results use the same formula, so this one name serves for both expected lines.
    const QString name = arn::CCalcDriver::CalcNameFromCase(*saved.GetAt(0)).ToQString();
    // The seismic factor is 1.1 + 0.1 = 1.2 and equals the planned factor, which is why the same
    // text is expected twice before the force.
    EXPECT_EQ(lines[1],
        QStringLiteral("1\t---\t地震\t") + name + QStringLiteral("\t-\t-\t-\t") + SaftyItiranShown(1.2, 13).ToQString()
            + QLatin1Char('\t') + SaftyItiranShown(1.2, 13).ToQString() + QLatin1Char('\t')
            + SaftyItiranShown(3, 25).ToQString());
    // Fs 100000 is no factor on paper; the grid shows the number.
    EXPECT_EQ(lines[2], QStringLiteral("2\t---\t大\t") + name + QStringLiteral("\t########\t-\t-\t-\t-\t-"));
    // The same result in the grid keeps its digits, so the marking belongs to the clipboard text
    // alone and not to the common formatting.
    EXPECT_EQ(CSaftyItiranTable::MakeRow(*saved.GetAt(1)).text[4], SaftyItiranShown(100000, 13));
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("3\t3\t逆算\t")));
    EXPECT_TRUE(CSaftyItiranTable::ClipboardText(saved, false).Find(CString(u" 常時Pr(tf/m)\t")) > 0);
}

TEST(SaftyItiranTableTest, ResultFileNamesTheFormulaGenre)
{
    arn::CConditionList cl;
    // A normal-only case whose seismic factor is still filled with 1.35. That value must not reach
    // the file, so the seismic element has to be empty in one of its two spellings.
    arn::CCase bishop = SaftyItiranResult(u"B", 0, 1.25, 1.2, 7.5);
    bishop.m_nCalcType = arn::CCase::kBishop;
    const QString text = CSaftyItiranTable::ResultFileText(bishop, cl).ToQString();
    EXPECT_TRUE(text.contains(QStringLiteral("<CALC_GENRE>1</CALC_GENRE>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<APP_VER>8.01</APP_VER>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<APP_NAME>Tarvisco BAS</APP_NAME>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<CALC_KIND>4</CALC_KIND>")));
    // The factor f0 belongs to the Janbu formula, so a Bishop result has no such element. The
    // second half of the test has it.
    EXPECT_FALSE(text.contains(QStringLiteral("F0")));
    // Seismic values of a normal-only case are not taken.
    EXPECT_TRUE(text.contains(QStringLiteral("<FS_Q></FS_Q>")) || text.contains(QStringLiteral("<FS_Q/>")));
    // The number of decimals comes from the unit filter, not from the value: 1.25 is written with
    // as many digits as item 13 has.
    const int digits = arn::CUnitFilter::ValidDigit(13);
    EXPECT_TRUE(text.contains(QStringLiteral("<FS_N>%1</FS_N>").arg(1.25, 0, 'f', digits)));

    arn::CCase janbu = bishop;
    janbu.m_nCalcType = arn::CCase::kJanbu;
    const QString j = CSaftyItiranTable::ResultFileText(janbu, cl).ToQString();
    EXPECT_TRUE(j.contains(QStringLiteral("<CALC_GENRE>2</CALC_GENRE>")));
    // Nothing to compute it from: f0 stays 1.
    EXPECT_TRUE(j.contains(QStringLiteral("<F0>%1</F0>").arg(1.0, 0, 'f', arn::CUnitFilter::ValidDigit(9))));
}

// The result file goes to a fixed path where a link may already stand. Writing must put a new file
// in its place and leave the link's target as it was.
TEST(SaftyItiranTableTest, ResultFileReplacesALinkInsteadOfWritingThroughIt)
{
    QTemporaryDir dir;
    const QString victim = dir.filePath(QStringLiteral("other.txt"));
    {
        // The inner block closes the file, so its content is on disk before the link to it is made
        // and used.
        QFile f(victim);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("keep");
    }
    const QString path = dir.filePath(QStringLiteral("StabResult.xml"));
    ASSERT_TRUE(QFile::link(victim, path));
    arn::CConditionList cl;
    ASSERT_TRUE(CSaftyItiranTable::WriteResultFile(CString(path), SaftyItiranResult(u"A", 0, 1.2, 1.2, 1), cl));
    // Both halves are needed: the path is now a plain file, and the old target still holds its own
    // text. Either one alone would not show where the result went.
    EXPECT_FALSE(QFileInfo(path).isSymLink());
    QFile f(victim);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("keep"));
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().contains("VELKO_STABILITY_RESULT"));
}

namespace {

// Two results of the open case, as a calculation dialog leaves them.
void SaftyItiranAddPending(const arn::CCase& computed, const arn::CConditionList& cl)
{
    for (const char16_t* name : {u"結果1", u"結果2"}) {
        // Copies the open case, so the results fit the site's conditions, and changes just the
        // name and the computed values. The forces are set to -9e32, no value. Nothing is
        // committed here; that is left to the list dialog or to the caller.
        arn::CCase r = computed;
        r.SetCaseName(CString(name));
        r.SetQuake(1);
        r.m_Fs = {1.25, 1.05};
        r.m_PFs = {1.2, 1.0};
        r.m_Pr = {-9e32, -9e32};
        AddCalcResult(r, cl);
    }
}

} // namespace

TEST_F(ViewTest, ResultListMarksTheNewestResultsAndActsOnlyOnAResultRow)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(1));
    ClearCalcResults();
    SaftyItiranAddPending(*m_case, Cl());
    // The second result is changed in place while it is still pending, so the list finds one row
    // with a standard report and one without.
    arn::CCase* freeWater = GetPendingCalcResArray()->GetAt(1);
    freeWater->m_nCalcType = arn::CCase::kJanbu;
    freeWater->m_nJanbuType = 1;
    std::vector<UINT> opened;
    m_script = [&](CDialog& d) {
        opened.push_back(d.GetTemplateId());
        // A dialog other than the list is noted and closed at once. The order in opened later
        // shows whether a command got as far as opening something.
        if (d.GetTemplateId() != CSaftyItiranDlg::IDD) {
            d.EndDialog(IDCANCEL);
            return;
        }
        auto& dlg = static_cast<CSaftyItiranDlg&>(d);
        CSpread7& g = dlg.Grid();
        EXPECT_EQ(g.GetMaxRows(), 2);
        EXPECT_EQ(arn::GetTextStr(&g, 2, 1), CString(u"結果1"));
        EXPECT_EQ(arn::GetTextStr(&g, 4, 2), SaftyItiranShown(1.25, 13));
        // Blue text marks the newest results. Checking one column near the start and one near the
        // end of different rows shows that whole rows are coloured.
        EXPECT_EQ(g.CellAt(3, 1)->fore, RGB(0, 0, 255));
        EXPECT_EQ(g.CellAt(9, 2)->fore, RGB(0, 0, 255));
        EXPECT_TRUE(d.GetDlgItem(CSaftyItiranDlg::IDC_LABEL)->IsWindowVisible());
        // Opened after a calculation, the list cannot be sorted. Opened by the print command
        // further down, it can.
        EXPECT_FALSE(d.GetDlgItem(CSaftyItiranDlg::IDC_SORT)->IsWindowEnabled());
        EXPECT_TRUE(d.GetDlgItem(CSaftyItiranDlg::IDC_PRINT)->IsWindowEnabled());
        // Opening the list has moved the two results from the pending store into the saved one.
        EXPECT_EQ(GetPendingCalcResArray()->GetSize(), 0);
        GrabDialog(d, QStringLiteral("saftyitiran.png"));

        // Simplified Janbu with free groundwater has no standard report.
        g.UserMoveTo(1, 2);
        // The buttons depend on the row the cursor is in, so they are checked again after moving
        // to row 1, where they come back.
        for (int id : {1218, 1225, int(CSaftyItiranDlg::IDC_PRINT), int(CSaftyItiranDlg::IDC_DANMEN_ONE)})
            EXPECT_FALSE(d.GetDlgItem(id)->IsWindowEnabled()) << id;
        g.UserMoveTo(1, 1);
        EXPECT_TRUE(d.GetDlgItem(1218)->IsWindowEnabled());
        EXPECT_TRUE(d.GetDlgItem(CSaftyItiranDlg::IDC_WORD)->IsWindowEnabled());

        // Every report item off: a warning, nothing handed on.
        g.SetActiveCell(1, 2);
        dlg.SetAllItems(0);
        d.CheckDlgButton(1229, BST_CHECKED); // the case name alone is no item
        d.SendMessage(WM_COMMAND, CSaftyItiranDlg::IDC_PRINT, 0);
        EXPECT_EQ(m_boxes.LastText(), CString(u"印刷項目を1つ以上選択してください。"));
        // The items are stored although printing was refused. Item 11 is the case name, and having
        // it set does not count as a choice.
        EXPECT_EQ(GetPrintItem(11), 1);
        EXPECT_EQ(GetPrintItem(0), 0);

        // Row 2 deleted after the question.
        m_boxes.QueueAnswer(IDOK);
        dlg.OnDelete();
        EXPECT_EQ(GetCalcResultSize(), 1);
        EXPECT_EQ(GetCalcResult(0)->GetCaseName(), CString(u"結果1"));
        // Switched on again here because the dialog hands its items on when it closes; item 0 is
        // checked after that.
        dlg.SetAllItems(1);

        // Everything deleted, the C-φ list kept; then no row holds a result
        // (the grid's active row stays 1): nothing is asked, opened or deleted.
        m_boxes.QueueAnswer(IDOK);
        m_boxes.QueueAnswer(IDCANCEL);
        dlg.OnDeleteAll();
        EXPECT_EQ(GetCalcResultSize(), 0);
        EXPECT_EQ(g.GetMaxRows(), 0);
        EXPECT_FALSE(d.GetDlgItem(CSaftyItiranDlg::IDC_DELETE)->IsWindowEnabled());
        // Forgets the earlier questions, so the count of 0 below speaks for the two calls on an
        // empty list.
        m_boxes.Clear();
        dlg.OnDelete();
        dlg.OnDetail();
        EXPECT_EQ(m_boxes.Count(), 0);
        // Filled again from inside the dialog for the second opening. Committing them makes them
        // the newest, so they are expected in blue there.
        SaftyItiranAddPending(*m_case, Cl());
        CommitCalcResults(Cl(), 1);
        d.EndDialog(IDCANCEL);
    };
    CSaftyItiranDlg dialog;
    dialog.SetConditionList(&Cl());
    dialog.m_bFromPrint = 0;
    dialog.DoModal();
    m_script = nullptr;
    // The refused print and the detail command on an empty list have opened no dialog of their
    // own.
    EXPECT_EQ(opened, std::vector<UINT>({CSaftyItiranDlg::IDD}));
    EXPECT_EQ(GetPrintItem(0), 1);

    // The print command opens it in list mode: recomputed, sortable, the
    // results of the last calculation still marked.
    m_script = [&](CDialog& d) {
        auto& dlg = static_cast<CSaftyItiranDlg&>(d);
        EXPECT_TRUE(d.GetDlgItem(CSaftyItiranDlg::IDC_LABEL)->IsWindowVisible());
        EXPECT_TRUE(d.GetDlgItem(CSaftyItiranDlg::IDC_SORT)->IsWindowEnabled());
        EXPECT_EQ(dlg.Grid().GetMaxRows(), 2);
        EXPECT_EQ(dlg.Grid().CellAt(3, 1)->fore, RGB(0, 0, 255));
        d.EndDialog(IDCANCEL);
    };
    m_view->SendMessage(WM_COMMAND, CARNwinView::ID_RESULT_LIST, 0);
    m_script = nullptr;
    ClearCalcResults();
    // The print items are global and were changed through the dialog, so they are given fixed
    // values for the tests that follow.
    CalcPrintItems() = {1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0};
}

TEST_F(ViewTest, ThePrintedResultIsTheRowTheUserChose)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(1));
    ClearCalcResults();
    // The row wanted is the fourth and has the lowest name. Printing the first row, or a row found
    // by sorted order, would give another case.
    for (const char16_t* name : {u"B-2", u"B-3", u"B-4", u"B-1"}) {
        arn::CCase r = *m_case;
        r.SetCaseName(CString(name));
        AddCalcResult(r, Cl());
    }
    CommitCalcResults(Cl(), 1);
    // The row chosen by a click in one of its cells, or on its number.
    for (long col : {2L, SS_HEADER}) {
        QStringList printed;
        m_script = [&](CDialog& d) {
            if (d.GetTemplateId() != CSaftyItiranDlg::IDD) {
                // The dialog that follows the print button reads the selection from the store, so
                // it is asked here and not the grid.
                const arn::CCase* r = GetSelectedCalcResult();
                printed << (r ? r->GetCaseName().ToQString() : QStringLiteral("none"));
                d.EndDialog(IDCANCEL);
                return;
            }
            // Handles waiting events first, so the window is shown and laid out before the driver
            // clicks at positions in it.
            QApplication::processEvents();
            testsupport::WindowDriver w(d);
            w.ClickCell(CSaftyItiranDlg::IDC_GRID, col, 4);
            w.Click(CSaftyItiranDlg::IDC_PRINT);
            d.EndDialog(IDCANCEL);
        };
        m_view->SendMessage(WM_COMMAND, CARNwinView::ID_RESULT_LIST, 0);
        m_script = nullptr;
        EXPECT_EQ(printed, QStringList({QStringLiteral("B-1")})) << col;
    }
    ClearCalcResults();
}

TEST_F(ViewTest, TheNewestResultsStayMarkedAfterTheSiteIsSavedAndOpenedAgain)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(1));
    ClearCalcResults();
    // One call is one calculation: its results are added together and committed once, which makes
    // them the newest and takes the marks from the run before.
    const auto run = [this](const std::vector<const char16_t*>& names) {
        for (const char16_t* name : names) {
            arn::CCase r = *m_case;
            r.SetCaseName(CString(name));
            AddCalcResult(r, Cl());
        }
        CommitCalcResults(Cl(), 1);
    };
    run({u"古い"});
    run({u"新1", u"新2"});
    const QByteArray record = testsupport::StoreBytes([](CArchive& ar) { SerializeCalcResults(ar); });
    // The store is emptied between writing and reading, so marks seen in the list can have come
    // only from the record.
    ClearCalcResults();
    testsupport::LoadBytes(record, [](CArchive& ar) { SerializeCalcResults(ar); });
    std::vector<bool> blue;
    bool label = false;
    m_script = [&](CDialog& d) {
        CSpread7& g = static_cast<CSaftyItiranDlg&>(d).Grid();
        // Rows count from 1 and the result is collected in list order, so the expected values read
        // as old, new, new.
        for (long r = 1; r <= g.GetMaxRows(); ++r)
            blue.push_back(g.CellAt(2, r)->fore == RGB(0, 0, 255));
        label = d.GetDlgItem(CSaftyItiranDlg::IDC_LABEL)->IsWindowVisible();
        d.EndDialog(IDCANCEL);
    };
    m_view->SendMessage(WM_COMMAND, CARNwinView::ID_RESULT_LIST, 0);
    m_script = nullptr;
    EXPECT_EQ(blue, std::vector<bool>({false, true, true}));
    EXPECT_TRUE(label);
    ClearCalcResults();
}
