// The plan dialogs keep every entry typed: the kinds not computed keep
// theirs through 計算 and OK, results that no longer match their entries
// go, and text that is no number is refused before anything changes.
// The kick-up's own strength is entered and computed from its dialog.
#include "TaisakuFlowFixture.h"
#include "common/WindowDriver.h"
#include "framework/MessageBox.h"
#include "framework/ui/grid/Spread7.h"
#include "outside/arnplan/EarthworkData.h"
#include "outside/arnplan/HaneageData.h"
#include "outside/arnplan/KiriMoriData.h"
#include "outside/arnplan/KuihaniData.h"
#include "outside/arnplan/TikaHenkaData.h"
#include "outside/ui/arninput/GridCell.h"
#include "outside/ui/arnplan/HaidoDlg.h"
#include "outside/ui/arnplan/HaneageDlg.h"
#include "outside/ui/arnplan/KiriMoriDlg.h"
#include "outside/ui/arnplan/KuihaniDlg.h"
#include "outside/ui/arnplan/TikaHenkaDlg.h"

#include <functional>

using namespace arn;

namespace {

// One dialog with kinds: typed into a field of `other`, then the dialog is
// closed on `back`.
struct KeptKind
{
    const char* name;
    // mode is what Start takes to pick the dialog; the other three are control ids inside it. The
    // field is typed into and read while `other` is on show.
    int mode, other, back, field;
    const char16_t* typed;
    double value;
    // Reads the entry back out of the plan after OK. Its index has to be that of `other`, not of
    // `back`: the kick-up row types 30 under the angle steps and looks for it in m_sets[2].m_min.
    std::function<double(CTaisakukou&)> stored;
};

const KeptKind kKeptKinds[] = {
    {"soil removal", 0, CHaidoDlg::IDC_HEIGHT_STEPS, CHaidoDlg::IDC_LEVEL_STEPS, CHaidoDlg::IDC_MIN, u"3", 3,
        [](CTaisakukou& w) { return w.GetHaido().m_cond[2].m_min; }},
    {"counterweight fill", 1, CHaidoDlg::IDC_GRADIENT_STEPS, CHaidoDlg::IDC_LEVEL_STEPS, CHaidoDlg::IDC_PITCH, u"0.5",
        0.5, [](CTaisakukou& w) { return w.GetMorido().m_cond[3].m_pitch; }},
    {"road", 2, CKiriMoriDlg::IDC_ELEVATION_STEPS, CKiriMoriDlg::IDC_POSITION_STEPS, CKiriMoriDlg::IDC_FIXED, u"12", 12,
        [](CTaisakukou& w) { return w.GetKiriMori().m_road[1].m_fixed; }},
    {"groundwater", 3, CTikaHenkaDlg::IDC_WEDGE, CTikaHenkaDlg::IDC_PARALLEL, CTikaHenkaDlg::IDC_MAX, u"2.5", 2.5,
        [](CTaisakukou& w) { return w.GetTika().m_wedge.m_max; }},
    {"kick-up", 4, CHaneageDlg::IDC_ANGLE_STEPS, CHaneageDlg::IDC_ELEVATION, CHaneageDlg::IDC_MIN, u"30", 30,
        [](CTaisakukou& w) { return w.GetHaneage().m_sets[2].m_min; }},
    {"pile range", 8, CKuihaniDlg::IDC_ELEVATION, CKuihaniDlg::IDC_HORIZONTAL, CKuihaniDlg::IDC_START, u"5", 5,
        [](CTaisakukou& w) { return w.GetKuihani().m_range[1].m_start; }},
};

// Null when the control is missing or is no CSpread7.
CSpread7* KeptGrid(CDialog& d, int id) { return dynamic_cast<CSpread7*>(d.GetDlgItem(id)); }

} // namespace

// Every row opens its dialog twice: first to type under one kind and leave by OK from another,
// then to see the field filled from the plan again. The first round covers storing, the second
// loading.
TEST_F(TaisakuFlow, OkKeepsTheEntriesOfAKindNotShownAndTheDialogShowsThemAgain)
{
    for (const KeptKind& k : kKeptKinds) {
        SCOPED_TRACE(k.name);
        // All rows share works, so the flag left by the row before is cleared; otherwise the
        // IsModified check after OK would pass without this row's edit.
        works.SetModified(false);
        Start(k.mode);
        Run([&](CDialog& d) {
            testsupport::WindowDriver driver(d);
            driver.Click(k.other);
            d.SetDlgItemText(k.field, CString(k.typed));
            driver.Click(k.back);
            driver.Key(k.field, Qt::Key_Return); // OK
        });
        EXPECT_EQ(Show(), IDOK);
        EXPECT_TRUE(works.IsModified());
        EXPECT_EQ(k.stored(works), k.value);

        CString shown;
        Start(k.mode);
        Run([&](CDialog& d) {
            testsupport::WindowDriver driver(d);
            driver.Click(k.other);
            d.GetDlgItemText(k.field, shown);
            driver.Click(IDCANCEL);
        });
        EXPECT_EQ(Show(), IDCANCEL); // nothing changed
        // Compared as a number, so the decimals the dialog pads with do not matter: "12" and
        // "12.000" both match 12.
        EXPECT_EQ(shown.ToQString().toDouble(), k.value);
    }
}

TEST_F(TaisakuFlow, CalculationKeepsTheOtherKindsAndDropsOnlyTheResultsThatNoLongerMatch)
{
    // Results of kinds 1 and 3 from an earlier run; only kind 1 is edited.
    CHaidoData& plan = works.GetHaido();
    // The two results differ so that the grid tells which kind it reads: 1.6 is the value of kind
    // 3, 1.5 would be the old one of kind 1.
    plan.m_cond[1].m_results.AddNew()->m_Fs = {1.5, 1.1};
    plan.m_cond[3].m_results.AddNew()->m_Fs = {1.6, 1.2};
    Start(0);
    CMessageBoxRecorder boxes;
    Run([&](CDialog& d) {
        testsupport::WindowDriver driver(d);
        driver.Click(CHaidoDlg::IDC_WIDTH_STEPS);
        // Kind 1 is edited and then left, so the calculation has to notice a change in a kind no
        // longer on show.
        d.SetDlgItemText(CHaidoDlg::IDC_LEVEL, CString(u"7.5"));
        d.SetDlgItemText(CHaidoDlg::IDC_MAX, CString(u"6"));
        driver.Click(CHaidoDlg::IDC_LEVEL_STEPS);
        driver.Click(CHaidoDlg::IDC_REF_WIDTH);
        // From 8 to 9 at a pitch of 1 there are two steps, 8 and 9, hence the two results counted
        // at the end. The int() in the first pair fixes the pair type that the braced ones convert
        // to.
        for (const auto& [id, text] : {std::pair {int(CHaidoDlg::IDC_GRAD_N), u"1"}, {CHaidoDlg::IDC_HEIGHT, u"1"},
                 {CHaidoDlg::IDC_BERM_W, u"1"}, {CHaidoDlg::IDC_BERM_GRAD, u"0"}, {CHaidoDlg::IDC_WIDTH, u"4"},
                 {CHaidoDlg::IDC_MIN, u"8"}, {CHaidoDlg::IDC_MAX, u"9"}, {CHaidoDlg::IDC_PITCH, u"1"}})
            d.SetDlgItemText(id, CString(text));
        driver.Click(CHaidoDlg::IDC_CALC);
        // The kind with results of its own shows them, the edited one none.
        driver.Click(CHaidoDlg::IDC_GRADIENT_STEPS);
        EXPECT_EQ(GetText(KeptGrid(d, CHaidoDlg::IDC_RESULT), 5, 1), 1.6);
        driver.Click(CHaidoDlg::IDC_WIDTH_STEPS);
        // An empty cell reads as -9e32. A 1.5 here would be the old result shown beside the
        // entries 7.5 and 6, which it was not calculated from.
        EXPECT_EQ(GetText(KeptGrid(d, CHaidoDlg::IDC_RESULT), 5, 1), -9e32);
        driver.Click(IDCANCEL);
    });
    // Closed by Cancel, yet IDOK comes back: the calculation has already changed the plan, and
    // Cancel does not undo that. The edit of kind 1 was stored with it.
    EXPECT_EQ(Show(), IDOK);
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_EQ(plan.m_nMode, 0);
    EXPECT_EQ(plan.m_cond[0].m_results.GetSize(), 2);
    EXPECT_EQ(plan.m_cond[1].m_level, 7.5);
    EXPECT_EQ(plan.m_cond[1].m_max, 6.0);
    EXPECT_EQ(plan.m_cond[1].m_results.GetSize(), 0);
    EXPECT_EQ(plan.m_cond[3].m_results.GetSize(), 1);
}

TEST_F(TaisakuFlow, TextThatIsNoNumberInAnyKindIsRefusedBeforeThePlanChanges)
{
    CTikaHenkaData& plan = works.GetTika();
    Start(3);
    CMessageBoxRecorder boxes;
    Run([&](CDialog& d) {
        testsupport::WindowDriver driver(d);
        driver.Click(CTikaHenkaDlg::IDC_WEDGE);
        // Starts like a number but ends in a unit, so a reader that stopped at the first odd
        // character would take it as 0.2.
        d.SetDlgItemText(CTikaHenkaDlg::IDC_MIN, CString(u"0.2m"));
        driver.Click(CTikaHenkaDlg::IDC_PARALLEL);
        d.SetDlgItemText(CTikaHenkaDlg::IDC_MAX, CString(u"2"));
        // The kind on show is good; the refusal comes from the wedge kind behind it.
        driver.Click(CTikaHenkaDlg::IDC_CALC);
        EXPECT_EQ(boxes.Count(), 1);
        driver.Key(CTikaHenkaDlg::IDC_MAX, Qt::Key_Return);
        EXPECT_EQ(boxes.Count(), 2);
        EXPECT_NE(d.GetModalResult(), IDOK); // still open
        driver.Click(IDCANCEL);
    });
    EXPECT_EQ(Show(), IDCANCEL);
    // The 2 typed was good by itself, yet the old 1.0 stands: both kinds are checked before either
    // is written.
    EXPECT_EQ(plan.m_parallel.m_max, 1.0);
    EXPECT_EQ(plan.m_wedge.m_min, 0.0);
    EXPECT_EQ(plan.m_parallel.m_results.GetSize(), 0);
    EXPECT_FALSE(works.IsModified());
}

TEST(PlanEntries, KickUpStrengthOfItsOwnIsCheckedAndTheStratumsLeavesNone)
{
    // The entries set here are good and the same for all rows, so a refusal in the loop can only
    // come from the strength.
    CHaneageDlg::Entry e;
    e.mode = 1;
    e.kind.min = CString(u"17");
    e.kind.max = CString(u"25");
    e.kind.pitch = CString(u"4");
    e.pfsN = CString(u"1.2");
    e.pfsQ = CString(u"1.0");
    struct Row
    {
        bool given;
        const char16_t *c, *phi;
        bool ok;
        int strength;
        double storedC, storedPhi;
    };
    // One value is enough, and the one left empty is stored as -9e32: 12 without phi gives
    // strength 1, c 12, phi -9e32. The last row has both texts filled, but they are not stored as
    // the strength is not given.
    const Row rows[] = {
        {true, u"12", u"20", true, 1, 12, 20}, {true, u"12", u"", true, 1, 12, -9e32},
        {true, u"", u"20", true, 1, -9e32, 20}, {true, u"", u"", false, 0, 0, 0}, // given, but neither value
        {true, u"-1", u"20", false, 0, 0, 0}, {true, u"5", u"90", false, 0, 0, 0}, {true, u"5", u"x", false, 0, 0, 0},
        {false, u"12", u"20", true, 0, -9e32, -9e32}, // the stratum's: none of its own
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.given << " c=" << CString(r.c).ToQString().toStdString());
        CHaneageData plan;
        // A mark to tell kept from overwritten: a refusal leaves the 3, a success replaces it with
        // the row's c or with -9e32.
        plan.m_sets[1].m_c = 3;
        e.kind.givenStrength = r.given;
        e.kind.c = CString(r.c);
        e.kind.phi = CString(r.phi);
        CString message;
        ASSERT_EQ(CHaneageDlg::Apply(e, plan, message), r.ok);
        if (!r.ok) {
            EXPECT_FALSE(message.IsEmpty());
            EXPECT_EQ(plan.m_sets[1].m_c, 3.0); // unchanged
            // e.mode is 1, so the 0 shows that the mode is not written ahead of the check either.
            EXPECT_EQ(plan.m_nMode, 0);
            continue;
        }
        EXPECT_EQ(plan.m_sets[1].m_nStrength, r.strength);
        EXPECT_EQ(plan.m_sets[1].m_c, r.storedC);
        EXPECT_EQ(plan.m_sets[1].m_phi, r.storedPhi);
    }
    // A tangent setting from a file stays while no angle is designated.
    CHaneageData plan;
    plan.m_sets[1].m_nPosition = 2;
    e.kind.givenStrength = false;
    CString message;
    ASSERT_TRUE(CHaneageDlg::Apply(e, plan, message));
    EXPECT_EQ(plan.m_sets[1].m_nPosition, 2);
}

TEST_F(TaisakuFlow, KickUpComputesWithTheStrengthEnteredForItsLine)
{
    Start(4);
    double stratumFs = -9e32, givenFs = -9e32;
    Run([&](CDialog& d) {
        testsupport::WindowDriver driver(d);
        driver.Click(CHaneageDlg::IDC_HORIZONTAL);
        EXPECT_FALSE(driver.Control(CHaneageDlg::IDC_C)->isEnabled());
        // From 21 to 21 there is one position, so row 1 of the grid is the same line in both
        // calculations and the two Fs differ by the strength alone.
        d.SetDlgItemText(CHaneageDlg::IDC_MIN, CString(u"21"));
        d.SetDlgItemText(CHaneageDlg::IDC_MAX, CString(u"21"));
        d.SetDlgItemText(CHaneageDlg::IDC_PITCH, CString(u"1"));
        driver.Click(CHaneageDlg::IDC_CALC);
        CSpread7* grid = KeptGrid(d, CHaneageDlg::IDC_RESULT);
        // A failed ASSERT leaves only this lambda, not the test; stratumFs then stays -9e32 and is
        // caught after Show.
        ASSERT_NE(grid, nullptr);
        stratumFs = GetText(grid, 5, 1);
        driver.Click(CHaneageDlg::IDC_GIVEN_STRENGTH);
        EXPECT_TRUE(driver.Control(CHaneageDlg::IDC_C)->isEnabled());
        EXPECT_TRUE(driver.Control(CHaneageDlg::IDC_PHI)->isEnabled());
        // phi stays empty, which is why m_phi ends as -9e32 beside a c of 60.
        d.SetDlgItemText(CHaneageDlg::IDC_C, CString(u"60"));
        driver.Click(CHaneageDlg::IDC_CALC);
        givenFs = GetText(grid, 5, 1);
        // The elevation kind keeps its own strength setting.
        driver.Click(CHaneageDlg::IDC_ELEVATION);
        EXPECT_FALSE(driver.Control(CHaneageDlg::IDC_C)->isEnabled());
        driver.Click(CHaneageDlg::IDC_HORIZONTAL);
        Save(d, "haneage-strength.png");
        driver.Click(IDCANCEL);
    });
    EXPECT_EQ(Show(), IDOK);
    // Checked first, as any real Fs is greater than -9e32 and the comparison below would pass
    // without a first result.
    ASSERT_NE(stratumFs, -9e32);
    EXPECT_GT(givenFs, stratumFs); // a large c on the kick-up line
    const CHaneageData::Set& s = works.GetHaneage().m_sets[1];
    EXPECT_EQ(s.m_nStrength, 1);
    EXPECT_EQ(s.m_c, 60.0);
    EXPECT_EQ(s.m_phi, -9e32);
    EXPECT_EQ(works.GetHaneage().m_sets[0].m_nStrength, 0);
}
