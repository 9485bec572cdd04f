// The earthwork, road, pile-range and ponding plan dialogs: their entries
// checked before the plan changes, and each plan run from its dialog on the
// works' target case.
#include "TaisakuFlowFixture.h"
#include "common/WindowDriver.h"
#include "framework/MessageBox.h"
#include "framework/ui/grid/Spread7.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arnplan/EarthworkData.h"
#include "outside/ui/arninput/GridCell.h"
#include "outside/ui/arnplan/FillMaterialEntry.h"
#include "outside/ui/arnplan/HaidoDlg.h"
#include "outside/ui/arnplan/KiriMoriDlg.h"
#include "outside/ui/arnplan/KuihaniDlg.h"
#include "outside/ui/arnplan/MoridoDlg.h"
#include "outside/ui/arnplan/PlanPrintDlg.h"
#include "outside/ui/arnplan/TakuchiDlg.h"
#include "outside/ui/arnplan/TansuiDlg.h"

#include <functional>

using namespace arn;

namespace {

// The cast gives null when the control is absent or is no spread grid, so each caller asserts on
// the result before reading cells through it.
CSpread7* Grid(CDialog& d, int id) { return dynamic_cast<CSpread7*>(d.GetDlgItem(id)); }

// An entry that passes as it stands for the kinds and references used here: every text is filled,
// also those a kind does not need, so a case can blank or spoil one field and the outcome depends
// on that field alone. Levels 8 to 9 by 1 give two steps.
CHaidoDlg::Entry Earthwork(int mode, int ref)
{
    CHaidoDlg::Entry e;
    e.mode = mode;
    e.ref = ref;
    e.gradN = CString(u"1");
    e.height = CString(u"1");
    e.bermW = CString(u"1");
    e.bermGrad = CString(u"0");
    e.level = CString(u"8");
    e.width = CString(u"4");
    e.x = CString(u"36");
    e.y = CString(u"10");
    e.min = CString(u"8");
    e.max = CString(u"9");
    e.pitch = CString(u"1");
    return e;
}

// A complete material with no toe or head treatment chosen and no angle typed. Cases spoil one
// field of it, or add a treatment.
CFillMaterialEntry Material()
{
    CFillMaterialEntry m;
    m.name = CString(u"盛土");
    m.gammaT = CString(u"19");
    m.gammaSat = CString(u"20");
    m.phi = CString(u"30");
    m.c = CString(u"5");
    return m;
}

} // namespace

TEST(PlanEntries, EarthworkEntriesAreCheckedBeforeThePlanChanges)
{
    using E = CHaidoDlg::Entry;
    // The entry is taken by value, so each row of the table gets its own changed copy; the member
    // pointer picks the text to replace.
    auto with = [](E e, CString E::*field, const char16_t* text) {
        e.*field = CString(text);
        return e;
    };
    // Whether a blank is refused depends on kind and reference: a blank width passes for kind 1,
    // where the width varies, and fails for kind 2 with reference 1. A maximum of 7 fails because
    // it lies under the minimum of 8.
    const struct
    {
        E e;
        bool ok;
    } cases[] = {
        {Earthwork(0, 1), true}, {Earthwork(0, 0), true},
        {with(Earthwork(1, 0), &E::width, u""), true}, // the width varies: not needed
        {with(Earthwork(0, 1), &E::height, u""), true}, // a single slope
        {with(Earthwork(3, 0), &E::gradN, u""), true}, // the gradient varies
        {with(Earthwork(0, 1), &E::gradN, u""), false}, {with(Earthwork(0, 1), &E::gradN, u"-1"), false},
        {with(Earthwork(0, 0), &E::x, u""), false}, // no shoulder
        {with(Earthwork(2, 1), &E::width, u""), false}, {with(Earthwork(2, 1), &E::level, u""), false},
        {with(Earthwork(0, 1), &E::bermW, u"x"), false}, {with(Earthwork(0, 1), &E::max, u"7"), false},
        {with(Earthwork(3, 0), &E::min, u"-1"), false}, // no such gradient
    };
    for (const auto& k : cases) {
        // A new plan for each case, so that after a refusal it can be compared with a default one:
        // Apply must leave nothing half written.
        CHaidoData plan;
        CString message;
        const bool ok = CHaidoDlg::Apply(k.e, CString(u"1.2"), CString(u"1.0"), false, plan, message);
        EXPECT_EQ(ok, k.ok) << k.e.mode << " " << message.ToQString().toStdString();
        // The message goes with the result: empty when the entry is taken, filled when it is
        // refused.
        EXPECT_EQ(message.IsEmpty(), k.ok);
        if (!ok)
            EXPECT_TRUE(plan == CHaidoData());
        else
            EXPECT_EQ(plan.m_nMode, k.e.mode);
    }
    // The width-varying kind always starts from the width; blank stays blank.
    CMoridoData fill;
    CString message;
    // The entry asks for reference 0, yet 1 is stored, in the condition of its own kind,
    // m_cond[1]. The blank height is accepted and stored as -9e32, the value that marks a blank
    // number.
    ASSERT_TRUE(CHaidoDlg::Apply(
        with(Earthwork(1, 0), &E::height, u""), CString(u"1.2"), CString(u"1.0"), true, fill, message));
    EXPECT_EQ(fill.m_cond[1].m_nRef, 1);
    EXPECT_EQ(fill.m_cond[1].m_height, -9e32);
    // A 0 where the other calls pass 1.2 is enough to refuse an entry that has every field filled.
    EXPECT_FALSE(CHaidoDlg::Apply(Earthwork(0, 0), CString(u"0"), CString(u"1.0"), true, fill, message));
}

TEST(PlanEntries, FillMaterialKeepsTheAngleOfEveryTreatmentButTheFirst)
{
    // Starts from the complete material, so only the treatments and their angles can decide the
    // result.
    auto with = [](int toe, const char16_t* toeAngle, int head, const char16_t* headAngle) {
        CFillMaterialEntry m = Material();
        m.toe = toe;
        m.toeAngle = CString(toeAngle);
        m.head = head;
        m.headAngle = CString(headAngle);
        return m;
    };
    // A blank angle passes under treatment 0 and fails under treatment 2. Under a treatment that
    // uses it, 15, 30 and 60 pass while 0 and 90 fail, so the ends of the right angle are
    // excluded.
    const struct
    {
        CFillMaterialEntry e;
        bool ok;
        double toeAngle, headAngle;
    } cases[] = {
        {with(0, u"", 0, u""), true, -9e32, -9e32},
        {with(1, u"30", 0, u""), true, 30, -9e32},
        {with(3, u"15", 1, u"60"), true, 15, 60},
        {with(0, u"25", 0, u""), true, 25, -9e32}, // kept for a later treatment
        {with(2, u"", 0, u""), false, 0, 0},
        {with(1, u"90", 0, u""), false, 0, 0},
        {with(0, u"", 1, u"0"), false, 0, 0},
    };
    for (const auto& k : cases) {
        CFillMaterial m;
        CString message;
        // The assertion stops the test at the first wrong result, since the checks that follow
        // depend on which way the case went.
        ASSERT_EQ(ApplyFillMaterial(k.e, m, message), k.ok) << message.ToQString().toStdString();
        if (!k.ok) {
            EXPECT_TRUE(m == CFillMaterial());
            // The angles in the refused rows are only fillers, so they are not compared.
            continue;
        }
        EXPECT_EQ(m.m_nToe, k.e.toe);
        // The angle is compared whatever the treatment: 25 typed under treatment 0 must be stored
        // as 25, and a blank as -9e32.
        EXPECT_EQ(m.m_toeAngle, k.toeAngle);
        EXPECT_EQ(m.m_headAngle, k.headAngle);
    }
    CFillMaterialEntry bad = Material();
    bad.gammaT = CString();
    CFillMaterial m;
    CString message;
    EXPECT_FALSE(ApplyFillMaterial(bad, m, message));
    // Back to the complete material before each new defect; otherwise the blank unit weight would
    // go on causing the refusal and hide whether the next field is checked.
    bad = Material();
    bad.toePhi = CString(u"95");
    EXPECT_FALSE(ApplyFillMaterial(bad, m, message));
    bad = Material();
    bad.name = CString(QString(300, QChar(u'土')));
    EXPECT_FALSE(ApplyFillMaterial(bad, m, message)); // a stored file could not be read back
}

TEST_F(TaisakuFlow, SoilRemovalRunsFromItsDialogAndEachKindKeepsItsEntries)
{
    Start(0);
    CMessageBoxRecorder boxes;
    // The function given to Run works the dialog while Show has it open, so nothing in it happens
    // before the Show call below.
    Run([&](CDialog& d) {
        testsupport::WindowDriver driver(d);
        const CHaidoDlg::Entry e = Earthwork(0, 1);
        driver.Click(CHaidoDlg::IDC_REF_WIDTH);
        // With the width as reference the shoulder is a result and not an entry, so its x is
        // closed; it appears in column 2 of the results.
        EXPECT_FALSE(driver.Control(CHaidoDlg::IDC_X)->isEnabled());
        EXPECT_FALSE(driver.Control(CHaidoDlg::IDC_LEVEL)->isEnabled()); // the base level varies
        // The first pair fixes the element type of the list, a number and a text, and the braced
        // pairs after it are converted to that type.
        for (const auto& [id, text] : {std::pair {int(CHaidoDlg::IDC_GRAD_N), e.gradN},
                 {CHaidoDlg::IDC_HEIGHT, e.height}, {CHaidoDlg::IDC_BERM_W, e.bermW},
                 {CHaidoDlg::IDC_BERM_GRAD, e.bermGrad}, {CHaidoDlg::IDC_WIDTH, e.width}, {CHaidoDlg::IDC_MIN, e.min},
                 {CHaidoDlg::IDC_MAX, e.max}, {CHaidoDlg::IDC_PITCH, e.pitch}})
            d.SetDlgItemText(id, text);
        // Another kind shows its own (empty) entries; back again, the typed ones.
        driver.Click(CHaidoDlg::IDC_GRADIENT_STEPS);
        CString shown;
        d.GetDlgItemText(CHaidoDlg::IDC_WIDTH, shown);
        EXPECT_TRUE(shown.IsEmpty());
        driver.Click(CHaidoDlg::IDC_CALC); // refused: nothing entered for this kind
        // This count is checked again after the dialog closes and is still 1, so the calculation
        // of the filled kind raised no message.
        EXPECT_EQ(boxes.Count(), 1);
        driver.Click(CHaidoDlg::IDC_LEVEL_STEPS);
        d.GetDlgItemText(CHaidoDlg::IDC_WIDTH, shown);
        EXPECT_EQ(shown, CString(u"4"));
        driver.Click(CHaidoDlg::IDC_CALC);
        CSpread7* grid = Grid(d, CHaidoDlg::IDC_RESULT);
        ASSERT_NE(grid, nullptr);
        // Row 1 is the first base level, the minimum of 8; row 2 is the next one at the pitch of
        // 1, which is 9.
        EXPECT_EQ(GetText(grid, 1, 1), 8.0);
        EXPECT_EQ(GetText(grid, 2, 1), 35.0); // the shoulder where the cut meets the crest
        EXPECT_EQ(GetText(grid, 9, 1), 9.0); // the cut volume
        // An empty cell reads as -9e32, so this only asks that the second step has a value in the
        // column, whatever it is.
        EXPECT_NE(GetText(grid, 5, 2), -9e32);
        Save(d, "haido.png");
        driver.Click(IDCANCEL);
    });
    // The dialog was closed by Cancel, but the calculation had already changed the plan, and a
    // changed plan makes the result IDOK.
    EXPECT_EQ(Show(), IDOK);
    EXPECT_EQ(boxes.Count(), 1);
    const CHaidoData& plan = works.GetHaido();
    EXPECT_EQ(plan.m_nMode, 0);
    EXPECT_EQ(plan.m_cond[0].m_nRef, 1);
    // From 8 to 9 by 1 there are two steps, and they are kept under the condition of kind 0, the
    // one that was calculated.
    EXPECT_EQ(plan.m_cond[0].m_results.GetSize(), 2);
    EXPECT_TRUE(works.IsModified());
}

TEST_F(TaisakuFlow, CounterweightFillTakesItsMaterialAndTheAngleOfTheSlipAtTheToe)
{
    // The toe at (14, 0), slopes of 1:1.5 and the fill material, with crests
    // 5 m high over the level 3 m; or crests of -5 to -1 m where elevations
    // are asked for: heights typed as elevations keep every crest under the
    // ground, and each calculation says why no step has a fill.
    const struct
    {
        // The button that picks the kind, and the number under which the plan must store that
        // kind.
        int kind, mode;
        // The fields that differ between the cases; they are typed after the ones all cases share.
        std::initializer_list<std::pair<int, const char16_t*>> crests;
        const char16_t* says; // null: the fill is computed
        double volume;
    } cases[] = {
        {CHaidoDlg::IDC_HEIGHT_STEPS, 2,
            {{CHaidoDlg::IDC_LEVEL, u"3"}, {CHaidoDlg::IDC_MIN, u"5"}, {CHaidoDlg::IDC_MAX, u"5"}}, nullptr, 15.75},
        {CHaidoDlg::IDC_LEVEL_STEPS, 0, {{CHaidoDlg::IDC_MIN, u"-5"}, {CHaidoDlg::IDC_MAX, u"-1"}}, u"盛土ができません",
            -9e32},
        // A crest over the top of the ground (10) never meets it.
        {CHaidoDlg::IDC_LEVEL_STEPS, 0, {{CHaidoDlg::IDC_MIN, u"11"}, {CHaidoDlg::IDC_MAX, u"12"}},
            u"地盤に収まらない段階は計算していません（No 1, No 2）", -9e32},
    };
    // The function below captures this pointer by reference, so it is given to Run once and works
    // on whichever case the loop at the end has reached.
    const auto* k = std::begin(cases);
    CMessageBoxRecorder boxes;
    Run([&](CDialog& d) {
        testsupport::WindowDriver driver(d);
        // The kind comes first: each kind keeps its own entries, so texts typed before the choice
        // would belong to another kind.
        driver.Click(k->kind);
        driver.Click(CHaidoDlg::IDC_REF_POINT);
        for (const auto& [id, text] :
            {std::pair {int(CHaidoDlg::IDC_X), u"14"}, {CHaidoDlg::IDC_Y, u"0"}, {CHaidoDlg::IDC_GRAD_N, u"1.5"},
                {CHaidoDlg::IDC_PITCH, u"1"}, {CMoridoDlg::IDC_NAME, u"盛土"}, {CMoridoDlg::IDC_GAMMA_T, u"19"},
                {CMoridoDlg::IDC_GAMMA_SAT, u"20"}, {CMoridoDlg::IDC_PHI, u"30"}, {CMoridoDlg::IDC_C, u"5"}})
            d.SetDlgItemText(id, CString(text));
        for (const auto& [id, text] : k->crests)
            d.SetDlgItemText(id, CString(text));
        EXPECT_FALSE(driver.Control(CMoridoDlg::IDC_TOE_ANGLE)->isEnabled());
        driver.Choose(CMoridoDlg::IDC_TOE, 1);
        EXPECT_TRUE(driver.Control(CMoridoDlg::IDC_TOE_ANGLE)->isEnabled());
        driver.Click(CHaidoDlg::IDC_CALC); // refused: the angle is missing
        EXPECT_EQ(boxes.Count(), 1);
        // The refusal must come before the plan is touched: the toe treatment chosen in the dialog
        // is 1, the plan still has 0.
        EXPECT_EQ(works.GetMorido().m_material.m_nToe, 0);
        d.SetDlgItemText(CMoridoDlg::IDC_TOE_ANGLE, CString(u"35"));
        driver.Click(CHaidoDlg::IDC_CALC);
        CSpread7* grid = Grid(d, CHaidoDlg::IDC_RESULT);
        ASSERT_NE(grid, nullptr);
        // The slip leaves the fill at the angle and the step has its Fs.
        EXPECT_EQ(boxes.Count(), k->says ? 2 : 1);
        // True on both sides when the case has a fill, false on both when it has none: column 5 is
        // filled exactly when no explanation is expected.
        EXPECT_EQ(GetText(grid, 5, 1) != -9e32, !k->says);
        // The angle of 35 stays in its field while the treatment goes back to the first, which
        // does not use it. The plan is checked for both after the dialog closes.
        driver.Choose(CMoridoDlg::IDC_TOE, 0);
        driver.Click(CHaidoDlg::IDC_CALC);
        // One message for the missing angle, then one for each of the two calculations when no
        // step has a fill: three in all, or one when the fill is computed.
        EXPECT_EQ(boxes.Count(), k->says ? 3 : 1);
        if (k->says) {
            EXPECT_TRUE(boxes.LastText().ToQString().contains(QString::fromUtf16(k->says)))
                << boxes.LastText().ToQString().toStdString();
            // Both explanations must also speak of the elevation, the entry that has to be typed
            // differently in these cases.
            EXPECT_TRUE(boxes.LastText().ToQString().contains(QString::fromUtf16(u"標高")));
        } else {
            EXPECT_EQ(GetText(grid, 1, 1), 5.0);
            EXPECT_EQ(GetText(grid, 4, 1), 4.5); // the crest width
            EXPECT_NE(GetText(grid, 5, 1), -9e32);
            Save(d, "morido.png");
        }
        EXPECT_EQ(GetText(grid, 9, 1), k->volume); // the fill volume, none at any step
        driver.Click(IDCANCEL);
    });
    for (; k != std::end(cases); ++k) {
        SCOPED_TRACE(k->mode);
        // The plan outlives the dialog. Left from the case before, its toe angle of 35 would fill
        // the field, and the calculation that has to be refused for a missing angle would go
        // through.
        works.GetMorido() = CMoridoData();
        // The counts inside the dialog are absolute, so every case has to start from none.
        boxes.Clear();
        Start(1);
        EXPECT_EQ(Show(), IDOK);
        const CMoridoData& plan = works.GetMorido();
        EXPECT_EQ(plan.m_nMode, k->mode);
        EXPECT_EQ(plan.m_material.m_gammaT, 19);
        EXPECT_EQ(plan.m_material.m_toeAngle, 35); // kept for the treatment that uses it
        EXPECT_EQ(plan.m_material.m_nToe, 0);
        EXPECT_EQ(boxes.Count(), k->says ? 3 : 1);
    }
}

TEST(PlanEntries, AngledFillStepsWithoutFsSayWhy)
{
    CMessageBoxRecorder boxes;
    // A message is due only when an angled treatment and a status that concerns it come together.
    // No crossing without an angled end says nothing, and neither does a step that is too narrow,
    // although its toe is angled.
    const struct
    {
        int toe, head, status;
        const char16_t* says; // null: nothing is said
    } cases[] = {{1, 0, kCalcNeedsArc, u"円弧"}, {0, 1, kCalcNoCrossing, u"角度を見直して"},
        {0, 0, kCalcNoCrossing, nullptr}, {1, 0, kCalcTooNarrow, nullptr}};
    for (const auto& k : cases) {
        CFillMaterial m;
        m.m_nToe = k.toe;
        m.m_nHead = k.head;
        CPlanStepArray steps;
        CPlanStep* s = steps.AddNew();
        // The step has a fill but is given no Fs, which is the situation the function has to
        // explain.
        s->m_fill = 12;
        s->m_nStatus = k.status;
        // The recorder serves all cases, so silence is checked as an unchanged count and not as a
        // count of zero.
        const int before = boxes.Count();
        EXPECT_EQ(TellAngledFillWithoutFs(m, steps), k.says != nullptr) << k.status;
        if (k.says)
            EXPECT_TRUE(boxes.LastText().ToQString().contains(QString::fromUtf16(k.says))) << k.status;
        else
            EXPECT_EQ(boxes.Count(), before);
    }
}

TEST(PlanEntries, RoadEntriesNeedAStepAndTheMaterialOnlyWhenTheyFill)
{
    // A step's index in the plan is not its row in the table. These four points fit groups of
    // three: left steps 1 to 3, right 1 to 3, left 4 to 6, right 4 to 6, while the table lists the
    // six left steps in rows 1 to 6 and the right ones in 7 to 12.
    EXPECT_EQ(CKiriMoriDlg::StepRow(0), 1);
    EXPECT_EQ(CKiriMoriDlg::StepRow(3), 7); // right step 1
    EXPECT_EQ(CKiriMoriDlg::StepRow(6), 4); // left step 4
    EXPECT_EQ(CKiriMoriDlg::StepRow(11), 12); // right step 6
    CKiriMoriDlg::Entry e;
    e.mode = 1;
    e.pfsN = CString(u"1.2");
    e.pfsQ = CString(u"1.0");
    // The texts follow the member order of the road entry; the fifth, 45, is read back below as
    // m_fixed.
    e.road = {CString(u"3"), CString(u"2"), CString(u"3"), CString(u"2"), CString(u"45"), CString(u"9"), CString(u"11"),
        CString(u"2")};
    CKiriMoriData plan;
    CString message;
    EXPECT_FALSE(CKiriMoriDlg::Apply(e, plan, message)); // no slope step
    e.steps[0].gradN = CString(u"1");
    e.steps[4].gradN = CString(u"1.5");
    // Direction 1 makes this step a fill, and that alone brings in the need for a material: with
    // direction 0 the same entries pass below.
    e.steps[4].dir = 1;
    EXPECT_FALSE(CKiriMoriDlg::Apply(e, plan, message)); // a fill without its material
    // Two refusals in a row have left the plan as new.
    EXPECT_TRUE(plan == CKiriMoriData());
    e.steps[4].dir = 0;
    ASSERT_TRUE(CKiriMoriDlg::Apply(e, plan, message)) << message.ToQString().toStdString();
    // The road is stored under the index of its mode, here 1.
    EXPECT_EQ(plan.m_road[1].m_fixed, 45);
    EXPECT_EQ(plan.m_steps[4].m_gradN, 1.5);
    e.steps[4].dir = 1;
    e.material = Material();
    ASSERT_TRUE(CKiriMoriDlg::Apply(e, plan, message));
    EXPECT_EQ(plan.m_steps[4].m_nDir, 1);
    EXPECT_EQ(plan.m_material.m_phi, 30);
    e.steps[2].repeat = CString(u"x");
    EXPECT_FALSE(CKiriMoriDlg::Apply(e, plan, message));
    // The message counts table rows from 1, so the step with index 2 is named as row 3.
    EXPECT_TRUE(message.ToQString().contains(QStringLiteral("3 行目"))) << message.ToQString().toStdString();
}

TEST_F(TaisakuFlow, RoadCutAndFillRunsFromItsDialog)
{
    Start(2);
    Run([&](CDialog& d) {
        testsupport::WindowDriver driver(d);
        driver.Click(CKiriMoriDlg::IDC_ELEVATION_STEPS);
        CString label;
        d.GetDlgItemText(CKiriMoriDlg::IDC_FIXED_LABEL, label);
        // When the elevation is the value that varies, the fixed value is the position of the
        // centre, and its label changes to say so.
        EXPECT_EQ(label, CString(u"センター位置"));
        for (const auto& [id, text] : {std::pair {int(CKiriMoriDlg::IDC_LEFT_W), u"3"},
                 {CKiriMoriDlg::IDC_RIGHT_W, u"3"}, {CKiriMoriDlg::IDC_FIXED, u"45"}, {CKiriMoriDlg::IDC_MIN, u"9"},
                 {CKiriMoriDlg::IDC_MAX, u"9"}, {CKiriMoriDlg::IDC_PITCH, u"1"}})
            d.SetDlgItemText(id, CString(text));
        CSpread7* steps = Grid(d, CKiriMoriDlg::IDC_STEPS);
        ASSERT_NE(steps, nullptr);
        // Column 3 takes the gradient. Rows 1 and 7 are the first steps of the left and right
        // side, the plan's steps 0 and 3.
        SetText(steps, 3, 1, CString(u"1")); // left step 1, cut 1:1
        SetText(steps, 3, 7, CString(u"1")); // right step 1
        driver.Click(CKiriMoriDlg::IDC_CALC);
        CSpread7* grid = Grid(d, CKiriMoriDlg::IDC_RESULT);
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(GetText(grid, 1, 1), 9.0);
        // The road at 9 m runs from 45 - 3 = 42 to 45 + 3 = 48. Cut at 1:1 up to the ground at 10
        // m, each side moves out by 1, to 41 and 49, and the area in column 10 is (6 + 8) / 2 x 1
        // = 7.
        EXPECT_EQ(GetText(grid, 2, 1), 41.0);
        EXPECT_EQ(GetText(grid, 4, 1), 49.0);
        EXPECT_EQ(GetText(grid, 10, 1), 7.0);
        EXPECT_NE(GetText(grid, 6, 1), -9e32);
        Save(d, "kirimori.png");
        // Up to 11 m the road is filled where no step goes down: its row
        // stays blank and the calculation says why.
        CMessageBoxRecorder boxes;
        d.SetDlgItemText(CKiriMoriDlg::IDC_MAX, CString(u"11"));
        // From 9 to 11 by 2 the rows are 9 and 11, so the filled road is row 2.
        d.SetDlgItemText(CKiriMoriDlg::IDC_PITCH, CString(u"2"));
        driver.Click(CKiriMoriDlg::IDC_CALC);
        EXPECT_EQ(GetText(grid, 1, 2), 11.0);
        EXPECT_EQ(GetText(grid, 6, 2), -9e32);
        // The recorder was made after the first calculation, so this message can only come from
        // the second one.
        ASSERT_EQ(boxes.Count(), 1);
        EXPECT_TRUE(boxes.LastText().ToQString().contains(
            QStringLiteral("No.2 センター標高 11.000 m：左側は盛土になりますが、下方向の法面形状がありません。")))
            << boxes.LastText().ToUtf8();
        driver.Click(IDCANCEL);
    });
    EXPECT_EQ(Show(), IDOK);
    EXPECT_EQ(works.GetKiriMori().m_nMode, 1);
    // Index 3 is the first right step, typed in table row 7.
    EXPECT_EQ(works.GetKiriMori().m_steps[3].m_gradN, 1);
}

TEST(PlanEntries, PileRangeEntriesAreCheckedBeforeThePlanChanges)
{
    // A complete entry, made anew for each case so that one defect does not carry over into the
    // next. The diameter is blank and switched off, which is allowed.
    auto entry = [] {
        CKuihaniDlg::Entry e;
        e.range = {CString(u"22"), CString(u"30"), CString(u"4"), CString(), false};
        for (CKuihaniDlg::Slip* s : {&e.up, &e.down}) {
            s->pfsN = CString(u"1.2");
            s->pfsQ = CString(u"1.0");
        }
        e.pfs3N = CString(u"1.2");
        e.pfs3Q = CString(u"1.0");
        return e;
    };
    CKuihaniData plan;
    CString message;
    ASSERT_TRUE(CKuihaniDlg::Apply(entry(), plan, message)) << message.ToQString().toStdString();
    EXPECT_EQ(plan.m_range[0].m_end, 30);
    CKuihaniDlg::Entry e = entry();
    e.mode = 1;
    e.down.givenStrength = true;
    // Only φ is given and c stays blank: one of the two is enough for a given strength.
    e.down.phi = CString(u"20");
    e.range.diaOn = true;
    e.range.dia = CString(u"0.8");
    ASSERT_TRUE(CKuihaniDlg::Apply(e, plan, message));
    EXPECT_EQ(plan.m_kahou.m_nStrength, 2);
    // Mode 1 stores its range in m_range[1] and leaves the one stored before in m_range[0].
    EXPECT_EQ(plan.m_range[1].m_bDia, 1);
    double cv, phi;
    plan.GetKahouKyoudo(cv, phi);
    EXPECT_EQ(phi, 20);

    // A copy of the filled plan. Comparing refusals with it shows that they neither write new
    // values nor clear the old ones.
    const CKuihaniData before = [&] {
        CKuihaniData b;
        b.Copy(plan);
        return b;
    }();
    auto refused = [&](CKuihaniDlg::Entry bad) {
        EXPECT_FALSE(CKuihaniDlg::Apply(bad, plan, message));
        EXPECT_TRUE(plan == before);
    };
    e = entry();
    e.up.givenStrength = true; // neither c nor φ
    refused(e);
    e = entry();
    e.down.givenAngle = true;
    // The angle is filled in but out of range: 95 is over a right angle.
    e.down.angle = CString(u"95");
    refused(e);
    e = entry();
    e.range.diaOn = true;
    // Switched on, the diameter must be given; the same blank passes while it is off.
    refused(e);
    e = entry();
    e.pfs3Q = CString();
    refused(e);
}

TEST(PlanEntries, PileRangeSlipsOnTheStratumKeepNoStrengthOfTheirOwn)
{
    // c and φ left in the fields under 地層値 are not what the calculation
    // takes, so neither OK nor 計算 stores them and the strengths given to
    // the reports are blank, also for a plan read with values there.
    CKuihaniDlg::Entry e;
    e.range = {CString(u"22"), CString(u"30"), CString(u"4"), CString(), false};
    // Both slips get a c and a φ but no switch to a given strength, so the values are merely left
    // in the fields.
    for (CKuihaniDlg::Slip* s : {&e.up, &e.down}) {
        s->pfsN = CString(u"1.2");
        s->pfsQ = CString(u"1.0");
        s->c = CString(u"5");
        s->phi = CString(u"30");
    }
    e.pfs3N = CString(u"1.2");
    e.pfs3Q = CString(u"1.0");
    CString message;
    // Keep takes the ranges of both directions, as the dialog holds one for each, while Apply
    // works from the range inside the entry.
    const std::array<CKuihaniDlg::Range, 2> ranges {e.range, e.range};
    for (bool apply : {true, false}) {
        CKuihaniData plan;
        ASSERT_TRUE(apply ? CKuihaniDlg::Apply(e, plan, message) : CKuihaniDlg::Keep(e, ranges, plan, message));
        for (const CKuiSlip* s : {&plan.m_haneage, &plan.m_kahou}) {
            EXPECT_EQ(s->m_nStrength, 0) << apply;
            EXPECT_EQ(s->m_c, -9e32) << apply;
            EXPECT_EQ(s->m_phi, -9e32) << apply;
        }
    }
    CKuihaniData older;
    // Values are put straight into the plan while the strength kind stays at its default, as in a
    // plan read with them there.
    older.m_haneage.m_c = older.m_kahou.m_c = 5;
    older.m_haneage.m_phi = older.m_kahou.m_phi = 30;
    double c, phi;
    // The false result goes with blanked outputs: a caller that ignores it gets -9e32 and not the
    // 5 left in the plan.
    EXPECT_FALSE(older.GetHaneageKyoudo(c, phi));
    EXPECT_EQ(c, -9e32);
    EXPECT_FALSE(older.GetKahouKyoudo(c, phi));
    EXPECT_EQ(phi, -9e32);
    // The two slips use different numbers for a given strength: 1 gives the values of m_haneage, 2
    // those of m_kahou.
    older.m_haneage.m_nStrength = 1;
    older.m_kahou.m_nStrength = 2;
    EXPECT_TRUE(older.GetHaneageKyoudo(c, phi));
    EXPECT_EQ(c, 5);
    EXPECT_TRUE(older.GetKahouKyoudo(c, phi));
    EXPECT_EQ(phi, 30);
}

TEST_F(TaisakuFlow, PileRangeListsEveryPilePosition)
{
    Start(8);
    Run([&](CDialog& d) {
        testsupport::WindowDriver driver(d);
        EXPECT_FALSE(driver.Control(CKuihaniDlg::IDC_UP + CKuihaniDlg::kC)->isEnabled());
        driver.Click(CKuihaniDlg::IDC_DOWN + CKuihaniDlg::kGivenStrength);
        EXPECT_TRUE(driver.Control(CKuihaniDlg::IDC_DOWN + CKuihaniDlg::kC)->isEnabled());
        // Back to the stratum's values before calculating: a given strength with neither c nor φ
        // would be refused.
        driver.Click(CKuihaniDlg::IDC_DOWN + CKuihaniDlg::kStratum);
        d.SetDlgItemText(CKuihaniDlg::IDC_START, CString(u"22"));
        d.SetDlgItemText(CKuihaniDlg::IDC_END, CString(u"30"));
        d.SetDlgItemText(CKuihaniDlg::IDC_PITCH, CString(u"4"));
        driver.Click(CKuihaniDlg::IDC_CALC);
        CSpread7* grid = Grid(d, CKuihaniDlg::IDC_RESULT);
        ASSERT_NE(grid, nullptr);
        // From 22 to 30 by 4 the piles stand at 22, 26 and 30, so row 2 is the middle one.
        EXPECT_EQ(GetText(grid, 1, 2), 26.0);
        EXPECT_NE(GetText(grid, 3, 2), -9e32);
        EXPECT_NE(GetText(grid, 5, 2), -9e32);
        EXPECT_NE(GetText(grid, 7, 2), -9e32);
        // The other direction has its own range, still empty.
        driver.Click(CKuihaniDlg::IDC_ELEVATION);
        EXPECT_EQ(GetText(grid, 1, 1), -9e32);
        Save(d, "kuihani.png");
        driver.Click(IDCANCEL);
    });
    EXPECT_EQ(Show(), IDOK);
    // The three positions belong to the first direction, although the dialog was closed while
    // showing the other.
    EXPECT_EQ(works.GetKuihani().m_range[0].m_results.GetSize(), 3);
}

TEST(PlanEntries, PondingTableIsCheckedBeforeThePlanChanges)
{
    // The least that passes: the highest level in the first row with its fall per step, the lowest
    // in the fifth with its rise per step. The three rows between are optional.
    auto entry = [] {
        CTansuiDlg::Entry e;
        e.method = 2;
        e.pfsN = CString(u"1.2");
        e.pfsQ = CString(u"1.0");
        e.khUp = CString(u"0.1");
        e.rows[0].wl = CString(u"8");
        e.rows[0].downP = CString(u"3");
        e.rows[4].wl = CString(u"2");
        e.rows[4].upP = CString(u"3");
        return e;
    };
    CTansuiData plan;
    CString message;
    CTansuiDlg::Entry e = entry();
    e.rows[2].wl = CString(u"5");
    e.rows[2].downSel = true;
    e.rows[2].downRest = CString(u"40");
    e.rows[4].downRest = CString(u"30"); // the lowest level has no falling stretch
    ASSERT_TRUE(CTansuiDlg::Apply(e, plan, message)) << message.ToQString().toStdString();
    EXPECT_EQ(plan.m_nMode, 2);
    EXPECT_EQ(plan.m_rows[2].downSel, 1);
    EXPECT_EQ(plan.m_rows[2].downRest, 40);
    // The 30 typed on the lowest level is dropped without a refusal and stored as 0.
    EXPECT_EQ(plan.m_rows[4].downRest, 0);
    EXPECT_EQ(plan.GetTansuiBase().m_KhU, 0.1);
    // A blank seismic coefficient is stored as 0 and not as the blank value -9e32.
    EXPECT_EQ(plan.GetTansuiBase().m_KhD, 0.0);

    // Each refusal has to give a message and leave a new plan equal to a default one.
    auto refused = [&](CTansuiDlg::Entry bad) {
        CTansuiData fresh;
        EXPECT_FALSE(CTansuiDlg::Apply(bad, fresh, message));
        EXPECT_FALSE(message.IsEmpty());
        EXPECT_TRUE(fresh == CTansuiData());
    };
    e = entry();
    e.rows[0].wl = CString(u"1"); // highest below lowest
    refused(e);
    e = entry();
    e.rows[4].wl = CString();
    refused(e);
    e = entry();
    e.rows[1].wl = CString(u"9");
    e.rows[1].upSel = true; // above the highest level
    refused(e);
    e = entry();
    // The residual ratio is a percentage, so 120 is out of range.
    e.rows[0].downRest = CString(u"120");
    refused(e);
    e = entry();
    // A fall of 0 m per step would never get from one level to the next.
    e.rows[0].downP = CString(u"0");
    refused(e);
}

TEST_F(TaisakuFlow, PondingKeepsTheReportItemsChosen)
{
    Start(5);
    int shown = 0;
    Run([&](CDialog& d) {
        // The function runs for the plan dialog and again for the print dialog that its button
        // opens, so it first has to tell which of the two it has been given.
        if (d.GetTemplateId() == CPlanPrintDlg::IDD) {
            ++shown;
            // The plan's items as they stand: 1, 2, 3 and 5 on.
            EXPECT_EQ(d.IsDlgButtonChecked(CPlanPrintDlg::IDC_ITEM + 4), UINT(BST_CHECKED));
            // Item n has the control IDC_ITEM + n - 1: offset 3 is item 4, which is off, and
            // offset 7 below is item 8.
            EXPECT_EQ(d.IsDlgButtonChecked(CPlanPrintDlg::IDC_ITEM + 3), UINT(BST_UNCHECKED));
            testsupport::WindowDriver driver(d);
            driver.Click(CPlanPrintDlg::IDC_ALL_OFF);
            d.CheckDlgButton(CPlanPrintDlg::IDC_ITEM + 7, BST_CHECKED);
            // The plan dialog is shown twice in this test. The first time the choice is confirmed,
            // the second time the same choice is cancelled.
            if (shown == 1) {
                Save(d, "tansui-print.png");
                driver.Click(IDOK);
            } else {
                driver.Click(IDCANCEL);
            }
            return;
        }
        testsupport::WindowDriver driver(d);
        driver.Click(CTansuiDlg::IDC_PRINT);
        driver.Click(IDCANCEL);
    });
    // The items alone changed the plan.
    EXPECT_EQ(Show(), IDOK);
    // A reference into the works: setting the items through it prepares the second showing, and
    // reading it afterwards shows what that left.
    CTansuiData& plan = works.GetTansui();
    for (int n = 1; n <= CTansuiData::kPrintItems; ++n)
        EXPECT_EQ(plan.IsPrint(n), n == 8 ? 1 : 0) << n;
    EXPECT_TRUE(works.IsModified());
    // Cancelled, nothing changes.
    plan.m_print = {1, 1, 1, 0, 1, 0, 0, 0, 0, 0};
    Start(5);
    // Nothing was calculated and no choice confirmed, so Cancel is reported as Cancel.
    EXPECT_EQ(Show(), IDCANCEL);
    EXPECT_EQ(plan.IsPrint(1), 1);
    EXPECT_EQ(shown, 2);
}

TEST_F(TaisakuFlow, ResidentialLandKeepsTheReportItemsChosen)
{
    Start(23);
    Run([&](CDialog& d) {
        testsupport::WindowDriver driver(d);
        // As with ponding, the same function serves the print dialog opened from the plan dialog.
        if (d.GetTemplateId() == CPlanPrintDlg::IDD) {
            driver.Click(CPlanPrintDlg::IDC_ALL_ON);
            driver.Click(IDOK);
            return;
        }
        driver.Click(CTakuchiDlg::IDC_PRINT);
        driver.Click(IDCANCEL);
    });
    // Confirming the items is change enough for IDOK, though the plan dialog itself was closed by
    // Cancel.
    EXPECT_EQ(Show(), IDOK);
    for (int n = 1; n <= CTakuchiData::kPrintItems; ++n)
        EXPECT_EQ(works.GetTakuchi().IsPrint(n), 1) << n;
}

TEST_F(TaisakuFlow, PondingListsTheRisingAndFallingSteps)
{
    Start(5);
    Run([&](CDialog& d) {
        testsupport::WindowDriver driver(d);
        driver.Choose(CTansuiDlg::IDC_METHOD, 1);
        EXPECT_FALSE(driver.Control(CTansuiDlg::IDC_GYAKUSAN)->isEnabled()); // fill-dam method
        driver.Choose(CTansuiDlg::IDC_METHOD, 2);
        EXPECT_TRUE(driver.Control(CTansuiDlg::IDC_GYAKUSAN)->isEnabled());
        CSpread7* levels = Grid(d, CTansuiDlg::IDC_LEVELS);
        ASSERT_NE(levels, nullptr);
        // Row 1 is the highest level and row 5 the lowest: from 8 the water falls by 3, and from 2
        // it rises by 3.
        SetText(levels, CTansuiDlg::kColWL, 1, CString(u"8"));
        SetText(levels, CTansuiDlg::kColDownP, 1, CString(u"3"));
        SetText(levels, CTansuiDlg::kColWL, 5, CString(u"2"));
        SetText(levels, CTansuiDlg::kColUpP, 5, CString(u"3"));
        driver.Click(CTansuiDlg::IDC_CALC);
        CSpread7* grid = Grid(d, CTansuiDlg::IDC_RESULT);
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(GetTextStr(grid, 1, 1), CString(u"上昇時"));
        // Rising gives 2, 5 and 8 in rows 1 to 3, then falling gives 8, 5 and 2 in rows 4 to 6.
        // Both ends appear in both phases, which makes three steps each.
        EXPECT_EQ(GetText(grid, 3, 1), 2.0);
        EXPECT_EQ(GetText(grid, 3, 3), 8.0);
        EXPECT_EQ(GetTextStr(grid, 1, 4), CString(u"下降時"));
        EXPECT_EQ(GetText(grid, 3, 6), 2.0);
        EXPECT_NE(GetText(grid, 7, 6), -9e32);
        Save(d, "tansui.png");
        driver.Click(IDCANCEL);
    });
    EXPECT_EQ(Show(), IDOK);
    const CTansuiData& plan = works.GetTansui();
    EXPECT_EQ(plan.GetArrayUpNum(), 3);
    EXPECT_EQ(plan.GetArrayDownNum(), 3);
    EXPECT_TRUE(works.IsModified());
}

TEST_F(TaisakuFlow, PondingFallingLevelsNameTheDropWhoseResidualRatioTheyTake)
{
    Start(5);
    Run([&](CDialog& d) {
        testsupport::WindowDriver driver(d);
        CSpread7* levels = Grid(d, CTansuiDlg::IDC_LEVELS);
        ASSERT_NE(levels, nullptr);
        // Both ends are levels of both phases: their ticks say so and stay.
        for (long row : {1L, 5L})
            for (long col : {long(CTansuiDlg::kColUpSel), long(CTansuiDlg::kColDownSel)}) {
                EXPECT_EQ(GetTextStr(levels, col, row), CString(u"1")) << row << " " << col;
                // The lock is read for the current cell, so the column and row have to be set
                // first.
                levels->SetCol(col);
                levels->SetRow(row);
                EXPECT_TRUE(levels->GetLock()) << row << " " << col;
            }
        // 8 m falling by 1 m to B水位 at 5 m, 50 % typed on B水位, then by
        // 1 m to the lowest level at 2 m.
        const struct
        {
            long col, row;
            const char16_t* text;
        } typed[] = {{CTansuiDlg::kColWL, 1, u"8"}, {CTansuiDlg::kColDownP, 1, u"1"}, {CTansuiDlg::kColWL, 3, u"5"},
            {CTansuiDlg::kColDownSel, 3, u"1"}, {CTansuiDlg::kColDownP, 3, u"1"}, {CTansuiDlg::kColDownRest, 3, u"50"},
            {CTansuiDlg::kColWL, 5, u"2"}, {CTansuiDlg::kColUpP, 5, u"3"}};
        for (const auto& t : typed)
            SetText(levels, t.col, t.row, CString(t.text));
        driver.Click(CTansuiDlg::IDC_CALC);
        CSpread7* grid = Grid(d, CTansuiDlg::IDC_RESULT);
        ASSERT_NE(grid, nullptr);
        Save(d, "tansui-drops.png");
        // Rising 2, 5, 8; falling from row 4. The drop from B水位 leaves
        // half the fall from 8 m in the slope: WL + (8 - WL) / 2.
        struct Step
        {
            double wl;
            const char16_t* drop;
            double rate, left;
        };
        // A level belongs to the drop that reaches it: 5 m still counts to the first drop, at 0 %,
        // and only 4 m takes the 50 % typed on the middle level. There 4 + (8 - 4) / 2 = 6 is left
        // in the slope.
        const std::vector<Step> expected {{8, u"", 0, 8}, {7, u"最高→B", 0, 7}, {6, u"最高→B", 0, 6},
            {5, u"最高→B", 0, 5}, {4, u"B→最低", 50, 6}, {3, u"B→最低", 50, 5.5}, {2, u"B→最低", 50, 5}};
        for (size_t i = 0; i < expected.size(); ++i) {
            // The rise from 2 to 8 by 3 takes the first three rows, so falling step i stands in
            // row 4 + i.
            const long row = long(4 + i);
            EXPECT_NEAR(GetText(grid, 3, row), expected[i].wl, 1e-9) << row;
            EXPECT_EQ(GetTextStr(grid, 4, row), CString(expected[i].drop)) << row;
            EXPECT_NEAR(GetText(grid, 5, row), expected[i].rate, 1e-9) << row;
            EXPECT_NEAR(GetText(grid, 6, row), expected[i].left, 1e-9) << row;
        }
        driver.Click(IDCANCEL);
    });
    EXPECT_EQ(Show(), IDOK);
    const CTansuiData& plan = works.GetTansui();
    EXPECT_EQ(plan.GetArrayDownNum(), 7);
    // The ticks of the two end levels are stored with the plan as well, and not only shown in the
    // table.
    for (int r : {0, CTansuiData::kRows - 1}) {
        EXPECT_EQ(plan.m_rows[size_t(r)].upSel, 1) << r;
        EXPECT_EQ(plan.m_rows[size_t(r)].downSel, 1) << r;
    }
}

TEST_F(TaisakuFlow, PondingOfAnOlderSiteKeepsItsResultsWhenTheDialogTicksTheEndLevels)
{
    // Older sites kept the end levels' ticks off; the levels were the same.
    CTansuiData& plan = works.GetTansui();
    plan.m_rows[0].WL = 8;
    plan.m_rows[0].downP = 3;
    plan.m_rows[4].WL = 2;
    plan.m_rows[4].upP = 3;
    for (CTansuiData::Row* end : {&plan.m_rows[0], &plan.m_rows[4]})
        end->upSel = end->downSel = 0;
    // The results have to exist before the dialog opens, so that the test can tell whether
    // confirming it throws them away.
    plan.Keisan(cl, c);
    ASSERT_EQ(plan.GetArrayDownNum(), 3);
    // The flag is cleared after the plan has been prepared, so at the end it can only show what
    // the dialog did.
    works.SetModified(false);
    Start(5);
    // Enter takes the entries as they stand.
    Run([&](CDialog& d) { d.SendMessage(WM_COMMAND, IDOK, 0); });
    Show();
    EXPECT_EQ(plan.GetArrayUpNum(), 3);
    EXPECT_EQ(plan.GetArrayDownNum(), 3);
    // Ticking the end levels changes neither the levels nor the results, so it must not count as a
    // change to the works.
    EXPECT_FALSE(works.IsModified());
}

TEST_F(TaisakuFlow, EveryPlanDialogPrintsItsReportThroughTheViewFromItsOwnButton)
{
    // The case view as the dialogs see it: it records the reports asked for.
    std::vector<std::pair<WPARAM, LPARAM>> reports;
    CWnd view;
    view.SetMessageHandler(WM_TAISAKU_CASE_REPORT, [&](WPARAM w, LPARAM l) -> LRESULT {
        reports.push_back({w, l});
        return 0;
    });
    for (int mode : {0, 1, 2, 3, 4, 5, 7, 8, 10, 11, 14, 23}) {
        SCOPED_TRACE(mode);
        Start(mode);
        // The list outlives the loop, and exactly one report is expected for each dialog.
        reports.clear();
        bool shown = false;
        Run([&](CDialog& d) {
            testsupport::WindowDriver driver(d);
            QWidget* print = driver.Control(CPlanDlg::IDC_PLAN_PRINT);
            // An assertion that fails here leaves only this function and not the test; shown then
            // stays false and is reported after the dialog.
            ASSERT_NE(print, nullptr);
            shown = true;
            // The button stands clear of every other control.
            for (QWidget* other : print->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (other != print && !other->isHidden()) {
                    EXPECT_FALSE(other->geometry().intersects(print->geometry()))
                        << other->metaObject()->className() << " " << other->objectName().toStdString();
                }
            driver.Click(CPlanDlg::IDC_PLAN_PRINT);
            driver.Click(IDCANCEL);
        });
        // Called directly because the dialog needs the view that receives the report request.
        works.ShowDlg(&view, &cl, nullptr, nullptr, nullptr, nullptr, nullptr);
        EXPECT_TRUE(shown);
        // One request, carrying the address of the case the dialog was opened for and 0 as the
        // second value.
        EXPECT_EQ(reports, (std::vector<std::pair<WPARAM, LPARAM>> {{reinterpret_cast<WPARAM>(&c), 0}}));
    }
}

TEST_F(TaisakuFlow, NewSoilRemovalRoadAndPondingPlansOpenWithTheCasesPlannedFactors)
{
    // The case gets factors that differ from those set on the plans below, so the value shown
    // tells which of the two it came from.
    c.SetQuake(1);
    c.m_PFs = {1.25, 1.05};
    struct Kind
    {
        int mode, normalId, seismicId;
        std::function<void()> set;
    };
    const Kind kinds[] = {
        {0, CHaidoDlg::IDC_PFS_N, CHaidoDlg::IDC_PFS_Q,
            [this] {
                works.GetHaido().m_pFs = {1.3, 1.1};
            }},
        {2, CKiriMoriDlg::IDC_PFS_N, CKiriMoriDlg::IDC_PFS_Q,
            [this] {
                works.GetKiriMori().m_pFs = {1.3, 1.1};
            }},
        {5, CTansuiDlg::IDC_PFS_N, CTansuiDlg::IDC_PFS_Q,
            [this] {
                works.GetTansui().GetTansuiBase().m_pFsN = 1.3;
                works.GetTansui().GetTansuiBase().m_pFsQ = 1.1;
            }},
    };
    for (const Kind& k : kinds) {
        // A plan as new takes the case's factors; one the user has set
        // keeps its own.
        for (bool kept : {false, true}) {
            if (kept)
                k.set();
            Start(k.mode);
            // Starting from -9e32 makes the comparison fail if the dialog never opened.
            std::array<double, 2> shown {-9e32, -9e32};
            Run([&](CDialog& d) {
                CString text;
                d.GetDlgItemText(k.normalId, text);
                shown[0] = text.ToQString().toDouble();
                d.GetDlgItemText(k.seismicId, text);
                shown[1] = text.ToQString().toDouble();
                // Closed straight away without taking the entries, so that showing the factors is
                // all this does.
                d.EndDialog(IDCANCEL);
            });
            Show();
            const std::array<double, 2> expected = kept ? std::array {1.3, 1.1} : std::array {1.25, 1.05};
            EXPECT_DOUBLE_EQ(shown[0], expected[0]) << k.mode << kept;
            EXPECT_DOUBLE_EQ(shown[1], expected[1]) << k.mode << kept;
        }
    }
}
