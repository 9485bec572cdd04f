// The setting dialogs of the repeated-arc search (strength, crack, drawing
// style) and the terrain choice before a stratum recognition.
#include "common/WindowDriver.h"
#include "framework/MessageBox.h"
#include "framework/ui/controls/ComboBox.h"
#include "framework/ui/grid/Spread7.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/SpTopograph.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/arncalc/ArcSetRadius.h"
#include "outside/arncalc/RepeatList.h"
#include "outside/ui/arncalc/ArcLineDlg.h"
#include "outside/ui/arncalc/ArcSetDlg.h"
#include "outside/ui/arncalc/CalcSelectReverse.h"
#include "outside/ui/arncalc/NotpassStratumDlg.h"
#include "outside/ui/arncalc/RepGridStyleDlg.h"
#include "outside/ui/arncalc/RepeateCrackDlg.h"
#include "outside/ui/arncalc/RepeateStrengthDlg.h"
#include "outside/ui/arncalc/SettingPassNotLineDlg.h"
#include "outside/ui/arninput/CreatePolygonDlg.h"
#include "outside/ui/arninput/GridCell.h"

#include <QImage>
#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>

using namespace arn;

namespace {

// Answers modal dialogs by script: Run installs a function that DoModal hands the dialog to, in
// place of a user. The runner is global to CDialog, so the fixture puts back the one it found.
class RepeatSettings : public ::testing::Test
{
protected:
    // Runs after a failed ASSERT too, so a script that holds references to the locals of a
    // finished test does not stay installed.
    void TearDown() override { CDialog::SetRunner(m_previous); }
    // A later runner of the same test replaces the earlier; the one before
    // the test comes back at its end.
    void Run(std::function<void(CDialog&)> runner)
    {
        // SetRunner gives back the runner it replaces. On the first call that is the one from
        // before the test; on later calls it is the test's own earlier script, which is dropped.
        CDialog::Runner previous = CDialog::SetRunner(std::move(runner));
        if (!m_saved)
            m_previous = std::move(previous);
        // A flag of its own is needed because the runner found may itself be empty, so m_previous
        // cannot tell whether it has been saved.
        m_saved = true;
    }
    static bool Enabled(testsupport::WindowDriver& d, int id) { return d.Control(id)->isEnabled(); }
    // A picture of the dialog for a look by eye, when asked for.
    static void Save(CDialog& d, const char* name)
    {
        // With the variable unset or empty nothing is drawn. The result of save is not looked at,
        // so a folder that cannot be written to does not fail the test.
        if (const QByteArray dir = qgetenv("VELKO_GRAB_DIR"); !dir.isEmpty())
            d.Widget()->grab().toImage().save(QString::fromLocal8Bit(dir) + QStringLiteral("/") + QLatin1String(name));
    }

private:
    CDialog::Runner m_previous;
    bool m_saved = false;
};

} // namespace

TEST_F(RepeatSettings, StrengthOffersOnlyTheGivenPairsAndAsksBeforeResultsGo)
{
    CUnitFilter::SetDefault();
    CConditionList cl;
    cl.SetDesignatedCF(1, 12.5, 20);
    // -9e32 stands for a value not given. One missing value makes the whole pair unusable:
    // PairText is empty for it, and its radio button is locked in the dialog.
    cl.SetDesignatedCF(2, -9e32, 30); // C not given
    EXPECT_FALSE(CRepeateStrengthDlg::PairText(cl, 1).IsEmpty());
    EXPECT_TRUE(CRepeateStrengthDlg::PairText(cl, 2).IsEmpty());

    CMessageBoxRecorder boxes;
    // The answers are used up in order: No for the first OK, Yes for the second. The script has to
    // press OK exactly twice for the counts below to hold.
    boxes.QueueAnswer(IDNO);
    boxes.QueueAnswer(IDYES);
    Run([&](CDialog& d) {
        testsupport::WindowDriver driver(d);
        Save(d, "repeate-strength.png");
        EXPECT_TRUE(Enabled(driver, CRepeateStrengthDlg::IDC_DESIGNATED1));
        EXPECT_FALSE(Enabled(driver, CRepeateStrengthDlg::IDC_DESIGNATED2));
        // The type of a pair not given opened as the strata.
        EXPECT_EQ(d.GetCheckedRadioButton(CRepeateStrengthDlg::IDC_STRATA, CRepeateStrengthDlg::IDC_DESIGNATED2),
            CRepeateStrengthDlg::IDC_STRATA);
        // Type 5 opened as the strata, so picking the first pair is a change and OK asks. After
        // the No the same dialog goes on, and the script can pick again.
        driver.Click(CRepeateStrengthDlg::IDC_DESIGNATED1);
        driver.Click(IDOK); // No: the dialog stays
        EXPECT_EQ(boxes.LastText(), CString(u"結果を消去します"));
        // The pair of type 5 is not given: the strata are a change too.
        driver.Click(CRepeateStrengthDlg::IDC_STRATA);
        driver.Click(IDOK);
    });
    CRepeateStrengthDlg dlg;
    // Type 5 is the second designated pair, the one without its C.
    dlg.SetData(5, &cl);
    dlg.SetConfirmMessage(1, CString(u"結果を消去します"));
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(boxes.Count(), 2);
    EXPECT_EQ(dlg.GetType(), 2);
    // Modified is judged against the type handed in, 5, not against the strata button the dialog
    // opened with. The user who merely accepts what is shown has still changed the setting.
    EXPECT_TRUE(dlg.IsModified()); // 5 became 2

    Run([&](CDialog& d) {
        testsupport::WindowDriver driver(d);
        driver.Click(CRepeateStrengthDlg::IDC_STRATA_C0);
        driver.Click(IDOK);
    });
    CRepeateStrengthDlg again;
    // Starts from 2, the result of the first dialog, and moves to 3. No further answer is queued,
    // since SetConfirmMessage is not called here.
    again.SetData(2, &cl); // without results nothing is asked
    EXPECT_EQ(again.DoModal(), IDOK);
    EXPECT_EQ(again.GetType(), 3);
    EXPECT_TRUE(again.IsModified());
}

TEST_F(RepeatSettings, CrackEntriesGoIntoTheKey)
{
    // Flat at 0 up to x = 20, rising to 10 at x = 35, flat again to x = 60. At x = 30 the ground
    // is at 10 * 10 / 15 = 6.67.
    CShape terrain(kTerrain);
    for (auto [x, y] : {std::pair {0.0, 0.0}, {20.0, 0.0}, {35.0, 10.0}, {60.0, 10.0}})
        terrain.Add(x, y);
    using E = CRepeateCrackDlg::Entry;
    const int depth = CRepStrengthKey::kCrackDepth, line = CRepStrengthKey::kCrackLine;
    // An entry holds, in order: crack on or off, the mode, the depth text, the points of the line,
    // and whether a grid row had just one of its two values. The accepted line starts at 7 over
    // ground at 6.67 and ends at 8 under ground at 10; the refused one lies above at both points,
    // 12 over 6.67 and 11 over 10.
    const struct
    {
        E entry;
        bool ok, changed;
    } cases[] = {
        {E {false, depth, CString(u"x"), {}, false}, true, false}, // off: the entries are not read
        {E {true, depth, CString(u"2.5"), {}, false}, true, true},
        {E {true, depth, CString(u"0"), {}, false}, false, false},
        {E {true, depth, CString(u"a"), {}, false}, false, false},
        {E {true, line, CString(), {{30, 7}, {50, 8}}, false}, true, true},
        {E {true, line, CString(), {{30, 7}}, false}, false, false}, // one point
        {E {true, line, CString(), {{30, 7}, {50, 8}}, true}, false, false}, // a row with one value
        {E {true, line, CString(), {{50, 8}, {30, 7}}, false}, false, false}, // x falling
        {E {true, line, CString(), {{30, 12}, {50, 11}}, false}, false, false}, // above the ground
    };
    for (const auto& c : cases) {
        // A fresh key for each case, with the crack off. Switching it off again is therefore no
        // change, while both accepted entries with the crack on are.
        CRepStrengthKey key;
        bool changed = false;
        CString message;
        EXPECT_EQ(CRepeateCrackDlg::Apply(c.entry, &terrain, key, changed, message), c.ok)
            << c.entry.mode << " " << c.entry.line.size();
        EXPECT_EQ(changed, c.changed);
        // A message comes with a refusal and only then, so a caller can show it whenever Apply
        // returns false.
        EXPECT_EQ(message.IsEmpty(), c.ok);
        if (!c.ok) {
            // The key still equals a new one: a refused entry leaves no half-written crack behind,
            // not even the mode.
            EXPECT_TRUE(key == CRepStrengthKey());
        }
    }

    // Through the dialog: the line typed into the grid, empty rows skipped.
    CRepStrengthKey key;
    // Set although the crack is off, to see that the dialog shows the depth with three decimals
    // and that choosing the line mode does not lose it.
    key.m_crackDepth = 1.5;
    Run([&](CDialog& d) {
        testsupport::WindowDriver driver(d);
        EXPECT_EQ(
            qobject_cast<QLineEdit*>(driver.Control(CRepeateCrackDlg::IDC_DEPTH))->text(), QStringLiteral("1.500"));
        EXPECT_FALSE(Enabled(driver, CRepeateCrackDlg::IDC_DEPTH)); // crack off
        driver.Tick(CRepeateCrackDlg::IDC_CRACK);
        EXPECT_TRUE(Enabled(driver, CRepeateCrackDlg::IDC_DEPTH));
        EXPECT_FALSE(Enabled(driver, CRepeateCrackDlg::IDC_LINE));
        driver.Click(CRepeateCrackDlg::IDC_MODE_LINE);
        EXPECT_FALSE(Enabled(driver, CRepeateCrackDlg::IDC_DEPTH));
        EXPECT_TRUE(Enabled(driver, CRepeateCrackDlg::IDC_LINE));
        // The cast gives null for another kind of control; the ASSERT then ends the script before
        // the cells are written.
        auto* grid = dynamic_cast<CSpread7*>(d.GetDlgItem(CRepeateCrackDlg::IDC_LINE));
        ASSERT_NE(grid, nullptr);
        // The arguments are column, row, value and decimals: x goes into column 1, y into column
        // 2. Rows 1 and 3 are filled and row 2 is left empty, yet the key gets two points next to
        // each other, {25, 6} and {45, 8}.
        SetText(grid, 1, 1, 25.0, 3);
        SetText(grid, 2, 1, 6.0, 3);
        SetText(grid, 1, 3, 45.0, 3);
        SetText(grid, 2, 3, 8.0, 3);
        Save(d, "repeate-crack.png");
        driver.Click(IDOK);
    });
    CRepeateCrackDlg dlg;
    dlg.SetData(&key, &terrain, nullptr, 0);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(dlg.IsModified());
    EXPECT_EQ(key.m_nCrack, 1);
    EXPECT_EQ(key.m_nCrackMode, CRepStrengthKey::kCrackLine);
    EXPECT_EQ(key.m_crackLine, (std::vector<CDPoint> {{25, 6}, {45, 8}}));
    // The depth belongs to the other mode and is kept for when the user goes back to it.
    EXPECT_EQ(key.m_crackDepth, 1.5);
}

TEST_F(RepeatSettings, TheDrawingStyleKeepsContoursOffWithoutACentreGrid)
{
    using E = CRepGridStyleDlg::Entry;
    // An entry holds the draw mode, the Fs limit text, the contour tick, the pitch text and the
    // centre value tick. Text is read only where it counts: "x" as a limit passes in mode 0, and
    // "0" is refused in mode 3. In the refused rows the contour expected is 1, the value of a new
    // key, even where the entry has it unticked.
    const struct
    {
        E entry;
        bool noGrid, ok;
        int contour;
    } cases[] = {
        {E {0, CString(u"x"), true, CString(u"0.05"), true}, false, true, 1},
        {E {3, CString(u"1.5"), false, CString(), false}, false, true, 0},
        {E {3, CString(u"0"), false, CString(), false}, false, false, 1},
        {E {0, CString(), true, CString(u"-1"), false}, false, false, 1},
        {E {0, CString(), true, CString(u"-1"), true}, true, true, 0}, // no grid: the pitch is not read
    };
    for (const auto& c : cases) {
        CRepeateKey key;
        CString message;
        EXPECT_EQ(CRepGridStyleDlg::Apply(c.entry, c.noGrid, key, message), c.ok) << c.entry.mode;
        EXPECT_EQ(key.m_bContour, c.contour);
        // Without a centre grid the value tick is dropped as well: the last case has it on and the
        // key must end with 0.
        if (c.ok && c.noGrid) {
            EXPECT_EQ(key.m_bCentreValue, 0);
        }
    }

    CRepeateKey key;
    Run([&](CDialog& d) {
        testsupport::WindowDriver driver(d);
        // A new key draws without a limit and with contours, so the limit is locked and the pitch
        // is open. The steps below turn both round.
        EXPECT_FALSE(Enabled(driver, CRepGridStyleDlg::IDC_LIMIT));
        EXPECT_TRUE(Enabled(driver, CRepGridStyleDlg::IDC_PITCH));
        driver.Click(CRepGridStyleDlg::IDC_BELOW);
        EXPECT_TRUE(Enabled(driver, CRepGridStyleDlg::IDC_LIMIT));
        driver.Tick(CRepGridStyleDlg::IDC_CONTOUR, false);
        EXPECT_FALSE(Enabled(driver, CRepGridStyleDlg::IDC_PITCH));
        qobject_cast<QLineEdit*>(driver.Control(CRepGridStyleDlg::IDC_LIMIT))->setText(QStringLiteral("1.3"));
        Save(d, "rep-grid-style.png");
        driver.Click(IDOK);
    });
    CRepGridStyleDlg dlg;
    dlg.SetData(&key);
    dlg.SetSi(true);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(key.m_nDrawMode, CRepeateKey::kDrawBelowLimit);
    EXPECT_EQ(key.m_drawFsLimit, 1.3);
    EXPECT_EQ(key.m_bContour, 0);

    Run([&](CDialog& d) {
        testsupport::WindowDriver driver(d);
        EXPECT_FALSE(Enabled(driver, CRepGridStyleDlg::IDC_CONTOUR));
        EXPECT_FALSE(Enabled(driver, CRepGridStyleDlg::IDC_CENTRE_VALUE));
        driver.Click(IDCANCEL);
    });
    CRepGridStyleDlg pass;
    pass.SetData(&key);
    // Set before DoModal, as the dialog locks its contour and centre value boxes when it opens.
    pass.m_bNoCentreGrid = true;
    EXPECT_EQ(pass.DoModal(), IDCANCEL);
}

TEST_F(RepeatSettings, TheRecognitionAsksForItsTerrainAndACancelChangesNothing)
{
    CConditionList cl;
    // Both terrains have the same points, so only the index can tell which one was divided.
    for (const char16_t* name : {u"現況地形", u"計画地形"}) {
        CShape* t = cl.CreateShape(kTerrain, CString(name));
        for (auto [x, y] : {std::pair {0.0, 0.0}, {20.0, 0.0}, {35.0, 10.0}, {60.0, 10.0}})
            t->Add(x, y);
    }
    CShape* l = cl.CreateShape(kStratumLine, CString(u"地層線1"));
    l->Add(0, -3);
    l->Add(60, -2);
    // Looks the terrain up again on every call, as the recognition and its undo replace the array.
    // Null means the terrain has no strata.
    auto polys = [&](int i) { return static_cast<CSpTopograph*>(cl.GetShape(kTerrain, i))->GetPolyArray(); };

    Run([&](CDialog& d) { testsupport::WindowDriver(d).Click(IDCANCEL); });
    int index = 0;
    // -1 reports the cancel. The terrain is asked for before anything is built, so there is no
    // array to take back.
    EXPECT_EQ(cl.CreateTisoPoly(&index), -1);
    EXPECT_EQ(polys(0), nullptr);

    // Chosen: the second terrain.
    Run([&](CDialog& d) {
        testsupport::WindowDriver driver(d);
        EXPECT_TRUE(Enabled(driver, CCreatePolygonDlg::IDC_TERRAIN));
        driver.Choose(CCreatePolygonDlg::IDC_TERRAIN, 1);
        Save(d, "create-polygon.png");
        driver.Click(IDOK);
    });
    // The one stratum line runs across the whole width from x = 0 to 60 and divides the ground
    // into two strata, hence 2. The index pointer brings back the terrain chosen in the dialog.
    EXPECT_EQ(cl.CreateTisoPoly(&index), 2);
    EXPECT_EQ(index, 1);
    EXPECT_NE(polys(1), nullptr);
    EXPECT_EQ(polys(0), nullptr);

    // Fixed by the case: offered locked.
    CCreatePolygonDlg::SetFixedNum(0);
    Run([&](CDialog& d) {
        testsupport::WindowDriver driver(d);
        EXPECT_FALSE(Enabled(driver, CCreatePolygonDlg::IDC_TERRAIN));
        EXPECT_EQ(dynamic_cast<CComboBox*>(d.GetDlgItem(CCreatePolygonDlg::IDC_TERRAIN))->GetCurSel(), 0);
        driver.Click(IDOK);
    });
    // Starts at the other terrain on purpose: the fixed number wins over the index handed in,
    // which comes back as 0.
    index = 1;
    EXPECT_EQ(cl.CreateTisoPoly(&index), 2);
    CCreatePolygonDlg::SetFixedNum(-1);
    EXPECT_EQ(index, 0);
    // Undo reaches back one recognition. The first call clears terrain 0; the second has nothing
    // left and gives -1, although terrain 1 was divided earlier.
    EXPECT_EQ(cl.UndoTisoPoly(nullptr), 0);
    EXPECT_EQ(polys(0), nullptr);
    EXPECT_EQ(cl.UndoTisoPoly(nullptr), -1);
}

TEST_F(RepeatSettings, TheNotPassStrataAreChosenByTheirChecks)
{
    CConditionList cl;
    CShape* t = cl.CreateShape(kTerrain, CString(u"地形"));
    for (auto [x, y] : {std::pair {0.0, 0.0}, {20.0, 0.0}, {35.0, 10.0}, {60.0, 10.0}})
        t->Add(x, y);
    CShape* l = cl.CreateShape(kStratumLine, CString(u"地層線1"));
    l->Add(0, -3);
    l->Add(60, -2);
    // Called before this test installs a script: with a single terrain there is nothing to choose.
    // The 0 is a null pointer, as the index is not wanted back.
    ASSERT_EQ(cl.CreateTisoPoly(0), 2);
    const auto* polys = static_cast<CSpTopograph*>(t)->GetPolyArray();
    CArcCase arc;
    // The second argument is the stratum's index and matches the check box IDC_FIRST + index, so
    // the dialog has to open with the first box ticked and the second clear.
    arc.SetActive(2, 0, true);

    Run([&](CDialog& d) {
        testsupport::WindowDriver driver(d);
        EXPECT_TRUE(d.IsDlgButtonChecked(CNotpassStratumDlg::IDC_FIRST));
        EXPECT_FALSE(d.IsDlgButtonChecked(CNotpassStratumDlg::IDC_FIRST + 1));
        driver.Tick(CNotpassStratumDlg::IDC_FIRST, false);
        driver.Tick(CNotpassStratumDlg::IDC_FIRST + 1);
        Save(d, "notpass-stratum.png");
        driver.Click(IDCANCEL);
    });
    // Both boxes were switched before the Cancel, so a dialog that wrote each tick straight into
    // the case would show here. 0 tells the caller that nothing was taken.
    EXPECT_EQ(CArcSetRadius::SetNotpassStratum(&arc, polys, &cl), 0);
    EXPECT_TRUE(arc.IsActive(2, 0));

    Run([&](CDialog& d) {
        testsupport::WindowDriver driver(d);
        driver.Tick(CNotpassStratumDlg::IDC_FIRST, false);
        driver.Tick(CNotpassStratumDlg::IDC_FIRST + 1);
        driver.Click(IDOK);
    });
    // The same two clicks with OK: 1 comes back, and stratum 0 is cleared as well as stratum 1
    // set. The boxes give the full state, not just additions.
    EXPECT_EQ(CArcSetRadius::SetNotpassStratum(&arc, polys, &cl), 1);
    EXPECT_FALSE(arc.IsActive(2, 0));
    EXPECT_TRUE(arc.IsActive(2, 1));
    // Without strata nothing is asked.
    EXPECT_EQ(CArcSetRadius::SetNotpassStratum(&arc, nullptr, &cl), 0);
}

TEST_F(RepeatSettings, ALineTakesItsNameAndPointsOnlyWhenAllAreGood)
{
    // The first case mixes what is allowed: a comma or a blank between the values, both kinds of
    // line end, an empty line in between and blanks round the name. The name of the second is a
    // full-width space, which counts as empty. The line number in a message starts at 1.
    struct Case
    {
        const char16_t* name;
        const char16_t* points;
        const char16_t* message; // null: taken
    } cases[] = {
        {u" 法尻 ", u"1.5, -2\r\n\r\n3 4.25\n", nullptr},
        {u"　", u"0, 0\n1, 1", u"名前を入力してください。"},
        {u"a", u"0, 0\n1; 1", u"2行目の座標が正しくありません。"},
        {u"a", u"0, 0, 0\n1, 1", u"1行目の座標が正しくありません。"},
        {u"a", u"0, 0", u"2点以上の座標を入力してください。"},
    };
    for (const Case& c : cases) {
        CArcNotLine line;
        // A name and one point to lose, so that a refusal which had already cleared the line would
        // be seen.
        line.SetName(CString(u"元"));
        line.GetShape().Add(9, 9);
        CString message;
        const bool taken = CArcLineDlg::Apply(CString(c.name), CString(c.points), line, message);
        EXPECT_EQ(taken, c.message == nullptr) << CString(c.points).ToQString().toStdString();
        if (c.message) {
            EXPECT_EQ(message, CString(c.message));
            EXPECT_EQ(line.GetName(), CString(u"元"));
            EXPECT_EQ(line.GetShape().GetSize(), 1);
        } else {
            EXPECT_EQ(line.GetName(), CString(u"法尻"));
            // ASSERT, because the point at index 1 is read next.
            ASSERT_EQ(line.GetShape().GetSize(), 2);
            EXPECT_EQ(*line.GetShape().GetAt(1), CDPoint(3, 4.25));
            // The text comes back in one form whatever was typed: ", " between the values, CR LF
            // between the points, none after the last. "3 4.25" therefore returns as "3, 4.25".
            EXPECT_EQ(CArcLineDlg::PointsText(line), CString(u"1.5, -2\r\n3, 4.25"));
        }
    }
}

TEST_F(RepeatSettings, TheListOpensTheLineDialogAndOkKeepsItsEntries)
{
    CRepeatList list;
    list.AddArc(0);
    list.AddPassLine();
    Run([&](CDialog& d) {
        testsupport::WindowDriver driver(d);
        // isVisibleTo asks whether the control would show if the dialog did, so the answer does
        // not depend on the dialog being on screen.
        EXPECT_TRUE(driver.Control(CArcLineDlg::IDC_ALL_PASS)->isVisibleTo(d.Widget()));
        CString name;
        d.GetDlgItemText(CArcLineDlg::IDC_NAME, name);
        EXPECT_EQ(name, CString(u"通過線1"));
        d.SetDlgItemText(CArcLineDlg::IDC_NAME, CString(u"天端"));
        d.SetDlgItemText(CArcLineDlg::IDC_POINTS, CString(u"10, 5\n12, -3"));
        // The tick belongs to the list, not to the line: it is read back through GetPassCondition
        // after OK.
        driver.Tick(CArcLineDlg::IDC_ALL_PASS, false);
        Save(d, "arc-line.png");
        driver.Click(IDOK);
    });
    // The first argument is the group, 3 for the pass lines, the second the index in it. 1 means
    // OK was taken.
    EXPECT_EQ(list.ShowSetDlg(3, 0), 1);
    const auto* line = static_cast<const CArcNotLine*>(list.GetSettingObjectPtr(3, 0));
    EXPECT_EQ(line->GetName(), CString(u"天端"));
    EXPECT_EQ(line->GetShape().GetSize(), 2);
    EXPECT_EQ(list.GetPassCondition(), 0);
    // There is one pass line, so index 1 names none and the call returns 0.
    EXPECT_EQ(list.ShowSetDlg(3, 1), 0);
}

TEST_F(RepeatSettings, ACentreRangeTakesTheEntriesOfItsTypeOnlyWhenAllAreGood)
{
    using E = CArcSetDlg::Entries;
    // Every entry filled; a case changes what it tests.
    auto full = [](int type) {
        E e;
        e.name = CString(u" 法肩 ");
        e.type = type;
        e.x0 = CString(u"20");
        e.x1 = CString(u"10");
        e.nx = CString(u"11");
        e.y0 = CString(u"15");
        e.y1 = CString(u"25");
        e.ny = CString(u"6");
        e.r0 = CString(u"12");
        e.r1 = CString(u"8");
        e.nr = CString(u"5");
        e.p1x = CString(u"5");
        e.p1y = CString(u"0");
        e.p2x = CString(u"30");
        e.p2y = CString(u"10");
        return e;
    };
    // Each type reads just its own fields, so emptied entries pass where they are not used. A
    // depth may be 0 while a radius may not. The total is limited besides the single counts: 1000
    // * 1000 * 2 = 2000000 is over 1000000 although each count is allowed. Equal ends are compared
    // as numbers, so "15.0" equals 15.
    struct Case
    {
        int type;
        std::function<void(E&)> change;
        const char16_t* message; // null: taken
    } cases[] = {
        {CArcSetRadius::kRadius, [](E&) {}, nullptr},
        {CArcSetRadius::kRadius, [](E& e) { e.name = CString(u"　"); }, u"名前を入力してください。"},
        {CArcSetRadius::kRadius, [](E& e) { e.x1 = CString(u"1O"); }, u"中心 X の終了に数値を入力してください。"},
        {CArcSetRadius::kRadius, [](E& e) { e.ny = CString(u"0"); }, u"中心 Yの個数は1から1000までです。"},
        {CArcSetRadius::kRadius, [](E& e) { e.nr = CString(u"1001"); }, u"半径の個数は1から1000までです。"},
        {CArcSetRadius::kRadius, [](E& e) { e.r0 = CString(u"-1"); }, u"半径は0より大きくしてください。"},
        {CArcSetRadius::kDepth, [](E& e) { e.r1 = CString(u"0"); }, nullptr},
        {CArcSetRadius::kDepth, [](E& e) { e.r1 = CString(u"-0.5"); }, u"深度は0以上にしてください。"},
        // A pass-point type needs no radii, a two-point type no grid.
        {CArcSetRadius::kPass1, [](E& e) { e.r0 = e.nr = CString(); }, nullptr},
        {CArcSetRadius::kPass1, [](E& e) { e.p1y = CString(); }, u"通過点１の Yに数値を入力してください。"},
        {CArcSetRadius::kPass2, [](E& e) { e.x0 = e.nx = CString(); }, nullptr},
        {CArcSetRadius::kPass2, [](E& e) { e.p2x = CString(u"5"), e.p2y = CString(u"0"); },
            u"通過点１と通過点２は別の点にしてください。"},
        {CArcSetRadius::kLine, [](E& e) { e.r0 = CString(); }, nullptr},
        {CArcSetRadius::kLine, [](E& e) { e.p2x = CString(); }, u"通過点２の Xに数値を入力してください。"},
        {CArcSetRadius::kRadius, [](E& e) { e.nx = e.ny = CString(u"1000"), e.nr = CString(u"2"); },
            u"円弧の数は1000000個までです。"},
        {7, [](E&) {}, u"種類を選んでください。"},
        // A range without width over more than one value repeats one circle.
        {CArcSetRadius::kRadius, [](E& e) { e.x1 = e.x0; },
            u"中心 Xの開始と終了が同じです。\n個数を 1 にするか、終了を開始と別の値にしてください。"},
        {CArcSetRadius::kPass1, [](E& e) { e.y1 = CString(u"15.0"); },
            u"中心 Yの開始と終了が同じです。\n個数を 1 にするか、終了を開始と別の値にしてください。"},
        {CArcSetRadius::kDepth, [](E& e) { e.r1 = e.r0; },
            u"深度の開始と終了が同じです。\n個数を 1 にするか、終了を開始と別の値にしてください。"},
        {CArcSetRadius::kPass2, [](E& e) { e.r0 = CString(u"8"); },
            u"半径の開始と終了が同じです。\n個数を 1 にするか、終了を開始と別の値にしてください。"},
    };
    for (const Case& c : cases) {
        CArcSetRadius set;
        set.SetName(CString(u"元"));
        // 99 and 3 are marks that no entry uses; they show below whether a type has written radii
        // it does not need.
        set.m_r0 = set.m_r1 = 99;
        set.m_nr = 3;
        E e = full(c.type);
        c.change(e);
        CString message;
        const bool taken = CArcSetDlg::Apply(e, set, message);
        EXPECT_EQ(taken, c.message == nullptr) << c.type << " " << message.ToQString().toStdString();
        if (c.message) {
            EXPECT_EQ(message, CString(c.message));
            EXPECT_EQ(set.GetName(), CString(u"元"));
            // A new set has this kind, so for the refused cases of other types it shows that the
            // kind was not written ahead of the checks.
            EXPECT_EQ(set.m_nKind, CArcSetRadius::kRadius);
            continue;
        }
        EXPECT_EQ(set.GetName(), CString(u"法肩"));
        EXPECT_EQ(set.m_nKind, c.type);
        // What the search checks of the numbers holds (it lacks the case).
        EXPECT_EQ(set.CheckSet(), CArcSetRadius::kNoSection) << c.type;
        if (CArcSetDlg::UsesGrid(c.type)) {
            EXPECT_EQ(set.m_x0, 10); // the reversed range is turned round
            EXPECT_EQ(set.m_x1, 20);
            EXPECT_EQ(set.m_ny, 6);
        }
        if (CArcSetDlg::UsesRadii(c.type)) {
            // The larger end, typed as the start. It holds for the depth case too, where 12 and 0
            // become 0 to 12.
            EXPECT_EQ(set.m_r1, 12);
            EXPECT_EQ(set.m_nr, 5);
        } else if (!CArcSetDlg::UsesRadiusCount(c.type)) {
            EXPECT_EQ(set.m_r0, 99); // unused values stay
            EXPECT_EQ(set.m_nr, 3);
        }
        if (CArcSetDlg::PassPoints(c.type) == 2) {
            EXPECT_EQ(set.m_pass[1], CDPoint(30, 10));
        }
    }
    CArcSetRadius shown;
    shown.m_x0 = 1.25;
    shown.m_nx = 4;
    // A blank coordinate has to show as an empty field, not as the number that stands for it. The
    // way back is checked on a set that is not complete, as a new one would be.
    shown.m_pass[0] = CDPoint(kBlank, 2);
    const E e = CArcSetDlg::EntriesOf(shown);
    EXPECT_EQ(e.x0, CString(u"1.25"));
    EXPECT_EQ(e.nx, CString(u"4"));
    EXPECT_EQ(e.p1x, CString());
}

TEST_F(RepeatSettings, TheListOpensTheCentreRangeDialogForItsType)
{
    CRepeatList list;
    list.AddArc(CArcSetRadius::kRadius);
    // Taken once and read after both dialogs: OK has to write into the object the list holds, not
    // put a new one in its place.
    auto* set = static_cast<CArcSetRadius*>(list.GetSettingObjectPtr(0, 0));
    set->SetName(CString(u"中心範囲1"));
    set->m_x0 = 10, set->m_x1 = 20, set->m_nx = 3;
    set->m_y0 = 15, set->m_y1 = 25, set->m_ny = 3;
    set->m_r0 = 10, set->m_r1 = 14, set->m_nr = 2;
    CMessageBoxRecorder boxes;
    Run([&](CDialog& d) {
        testsupport::WindowDriver driver(d);
        CString text;
        d.GetDlgItemText(CArcSetDlg::IDC_X1, text);
        EXPECT_EQ(text, CString(u"20"));
        EXPECT_TRUE(Enabled(driver, CArcSetDlg::IDC_R0));
        EXPECT_FALSE(Enabled(driver, CArcSetDlg::IDC_P1X));
        // Two pass points and a radius: no centre grid.
        driver.Choose(CArcSetDlg::IDC_TYPE, CArcSetRadius::kPass2);
        EXPECT_FALSE(Enabled(driver, CArcSetDlg::IDC_X0));
        EXPECT_TRUE(Enabled(driver, CArcSetDlg::IDC_P2Y));
        EXPECT_TRUE(Enabled(driver, CArcSetDlg::IDC_NR));
        // The pass points are missing: OK says so and stays.
        driver.Click(IDOK);
        // The set had no pass points so far. The first one missing is named, and the dialog stays
        // open for the rest of the script to fill them in.
        EXPECT_EQ(boxes.LastText(), CString(u"通過点１の Xに数値を入力してください。"));
        d.SetDlgItemText(CArcSetDlg::IDC_P1X, CString(u"5"));
        d.SetDlgItemText(CArcSetDlg::IDC_P1Y, CString(u"0"));
        d.SetDlgItemText(CArcSetDlg::IDC_P2X, CString(u"30"));
        d.SetDlgItemText(CArcSetDlg::IDC_P2Y, CString(u"10"));
        Save(d, "arc-set.png");
        driver.Click(IDOK);
    });
    EXPECT_EQ(list.ShowSetDlg(0, 0), 1);
    EXPECT_EQ(set->m_nKind, CArcSetRadius::kPass2);
    EXPECT_EQ(set->m_pass[1], CDPoint(30, 10));
    // With two pass points the radii alone are counted, m_nr = 2; the 3 by 3 centres entered
    // before do not multiply in.
    EXPECT_EQ(set->GetCircleCount(), 2);
    // Cancel keeps the set.
    Run([&](CDialog& d) {
        testsupport::WindowDriver driver(d);
        d.SetDlgItemText(CArcSetDlg::IDC_NAME, CString(u"別"));
        driver.Click(IDCANCEL);
    });
    // 0 for the Cancel. The name typed just before it must not have reached the set.
    EXPECT_EQ(list.ShowSetDlg(0, 0), 0);
    EXPECT_EQ(set->GetName(), CString(u"中心範囲1"));
}

TEST_F(RepeatSettings, ThePassAndNoPassLineSettingsEditEachLineAndCancelPutsThemBack)
{
    CRepeatList list;
    list.AddPassLine();
    list.AddPassLine();
    list.AddNotLine();
    // One point marks the old state: the script replaces it with two, and the Cancel has to bring
    // the one back.
    list.PassLines().GetAt(1)->GetShape().Add(1, 1);
    // Opens the second pass line's dialog, renames it there, unticks the
    // condition and ends with the button given.
    auto script = [&](int end) {
        // end is copied, since script has returned by the time DoModal calls the runner and a
        // reference to its parameter would be dead.
        Run([&, end](CDialog& d) {
            testsupport::WindowDriver driver(d);
            // One runner serves both dialogs. The click on the edit button opens the line dialog,
            // which calls the runner again from inside that click; the template id tells the two
            // apart. When the inner call returns, the outer script goes on after the click.
            if (d.GetTemplateId() == CArcLineDlg::IDD) {
                d.SetDlgItemText(CArcLineDlg::IDC_NAME, CString(u"天端"));
                d.SetDlgItemText(CArcLineDlg::IDC_POINTS, CString(u"0, 0\n5, 5"));
                driver.Click(IDOK);
                return;
            }
            EXPECT_TRUE(Enabled(driver, CSettingPassNotLineDlg::IDC_NOT_EDIT));
            driver.Choose(CSettingPassNotLineDlg::IDC_PASS_LIST, 1);
            driver.Tick(CSettingPassNotLineDlg::IDC_ALL_PASS, false);
            driver.Click(CSettingPassNotLineDlg::IDC_PASS_EDIT);
            auto* combo = dynamic_cast<CComboBox*>(d.GetDlgItem(CSettingPassNotLineDlg::IDC_PASS_LIST));
            CString name;
            // The list has to show the new name at once, while the settings dialog is still open.
            combo->GetLBText(1, name);
            EXPECT_EQ(name, CString(u"天端"));
            // Refilling the list after the edit must not reset a tick not yet stored.
            EXPECT_FALSE(d.IsDlgButtonChecked(CSettingPassNotLineDlg::IDC_ALL_PASS));
            Save(d, "pass-not-lines.png");
            driver.Click(end);
        });
    };
    CSettingPassNotLineDlg dlg;
    dlg.SetData(&list);
    script(IDCANCEL);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // The line dialog was closed with OK and had changed the line already. The outer Cancel still
    // has to restore name, points and condition together.
    EXPECT_EQ(list.PassLines().GetAt(1)->GetName(), CString(u"通過線2"));
    EXPECT_EQ(list.PassLines().GetAt(1)->GetShape().GetSize(), 1);
    EXPECT_EQ(list.GetPassCondition(), 1);
    // A new dialog for the second round, which starts from the list as the Cancel left it.
    CSettingPassNotLineDlg again;
    again.SetData(&list);
    script(IDOK);
    EXPECT_EQ(again.DoModal(), IDOK);
    EXPECT_EQ(list.PassLines().GetAt(1)->GetName(), CString(u"天端"));
    EXPECT_EQ(list.PassLines().GetAt(1)->GetShape().GetSize(), 2);
    EXPECT_EQ(list.GetPassCondition(), 0);

    // Without lines there is nothing to edit.
    CRepeatList empty;
    CSettingPassNotLineDlg none;
    none.SetData(&empty);
    Run([&](CDialog& d) {
        testsupport::WindowDriver driver(d);
        EXPECT_FALSE(Enabled(driver, CSettingPassNotLineDlg::IDC_PASS_EDIT));
        EXPECT_FALSE(Enabled(driver, CSettingPassNotLineDlg::IDC_NOT_EDIT));
        // OK on an empty list is valid and simply closes.
        driver.Click(IDOK);
    });
    EXPECT_EQ(none.DoModal(), IDOK);
}

TEST(CalcSelectReverseTest, EntriesOfTheBackCalculationSettingsAreCheckedBeforeTheyAreTaken)
{
    // The formula: the assumed Fs above 0 or empty (not given), the ponding
    // elevation a number or empty, and only for Tschebotarioff's form.
    struct FormulaCase
    {
        int formula;
        bool tschebo;
        const char16_t* fs;
        const char16_t* level;
        bool taken;
        double keptFs, keptLevel;
    };
    const FormulaCase formulas[] = {
        {0, false, u"1.2", u"", true, 1.2, 7}, {0, false, u"", u"", true, -9e32, 7}, {0, false, u"0", u"", false, 5, 7},
        {0, false, u"abc", u"", false, 5, 7}, {7, true, u"1.1", u"12.5", true, 1.1, 12.5},
        {7, true, u"1.1", u"", true, 1.1, -9e32}, {7, true, u"1.1", u"x", false, 5, 7},
        {0, true, u"1.1", u"x", true, 1.1, 7}, // the level belongs to formula 7 only
    };
    for (const FormulaCase& f : formulas) {
        CRepeateKey key;
        // 5 and 7 are marks for what is left alone. A refusal keeps both, even where one entry was
        // good: with Fs 1.1 and level "x" the Fs stays 5. An empty entry that is read becomes
        // -9e32, while a level that is not read stays 7.
        key.m_assumedFs = 5;
        key.m_tscheboLevel = 7;
        CCalcSelectReverse::FormulaEntry e;
        e.formula = f.formula;
        e.tschebo = f.tschebo;
        // On for all cases, so the state doubles as a check: 2 once the entry is taken, 0 as in a
        // new key when it is refused.
        e.seismic = true;
        e.assumedFs = CString(f.fs);
        e.level = CString(f.level);
        CString message;
        EXPECT_EQ(CCalcSelectReverse::ApplyFormula(e, key, message), f.taken)
            << f.formula << " " << CString(f.fs).ToUtf8();
        EXPECT_EQ(key.m_assumedFs, f.keptFs);
        EXPECT_EQ(key.m_tscheboLevel, f.keptLevel);
        EXPECT_EQ(key.m_nQuake, f.taken ? 2 : 0);
        // The tick counts with formula 7 alone. The last case has it on with formula 0 and has to
        // end with 0.
        EXPECT_EQ(key.m_bTschebo, f.taken && f.formula == 7 ? 1 : 0);
        EXPECT_EQ(message.IsEmpty(), f.taken);
    }

    // The state solved in: the seismic one when asked, else the normal one;
    // a key of both states keeps them for the repeated arcs it also serves.
    struct StateCase
    {
        int before;
        bool seismic;
        int after;
    };
    // 0 is the normal state, 2 the seismic one, 1 both. Not asking for the seismic state turns 2
    // into 0 but leaves 1, which includes the normal one; asking for it gives 2 from either start.
    for (const StateCase& q : {StateCase {1, false, 1}, StateCase {1, true, 2}, StateCase {0, false, 0},
             StateCase {2, false, 0}, StateCase {0, true, 2}}) {
        CRepeateKey key;
        key.m_nQuake = q.before;
        CCalcSelectReverse::FormulaEntry e;
        e.seismic = q.seismic;
        // Filled with a good value so that the entry is taken and the state gets written.
        e.assumedFs = CString(u"1.2");
        CString message;
        ASSERT_TRUE(CCalcSelectReverse::ApplyFormula(e, key, message));
        EXPECT_EQ(key.m_nQuake, q.after) << q.before << " " << q.seismic;
    }

    // The strength: a given value from 0; φ given below 90°.
    struct CFaiCase
    {
        // Solving for c means the text is φ, and the other way round. That is why 90 is refused
        // with true, while the limit below 90 does not concern a given c.
        bool solveC;
        const char16_t* given;
        bool taken;
    };
    // Unlike the assumed Fs, an empty text is refused here: the solution needs the other strength
    // value.
    const CFaiCase strengths[] = {{true, u"30", true}, {true, u"90", false}, {true, u"-1", false},
        {false, u"12.5", true}, {false, u"", false}, {false, u"c", false}};
    for (const CFaiCase& c : strengths) {
        CArcCase arc;
        CString message;
        EXPECT_EQ(CCalcSelectReverse::ApplyCFai(c.solveC, CString(c.given), arc, message), c.taken)
            << CString(c.given).ToUtf8();
        if (c.taken) {
            EXPECT_EQ(arc.m_nCFaiSolve, c.solveC ? 1 : 0);
            EXPECT_EQ(arc.m_cfaiGiven, CString(c.given).ToQString().toDouble());
        }
    }

    // The strata: one at least.
    CArcCase arc;
    CString message;
    // One flag per stratum, by index. With all of them 0 there is nothing to solve for, so the
    // entry is refused with its message.
    EXPECT_FALSE(CCalcSelectReverse::ApplyStrata({0, 0}, arc, message));
    EXPECT_EQ(message, CString(u"逆算する地層を選択してください。"));
    EXPECT_TRUE(CCalcSelectReverse::ApplyStrata({0, 1, 1}, arc, message));
    // The flags go to the strata one for one: {0, 1, 1} leaves the first out and takes the third.
    EXPECT_EQ(arc.GetGyaku(0), 0);
    EXPECT_EQ(arc.GetGyaku(2), 1);
}
