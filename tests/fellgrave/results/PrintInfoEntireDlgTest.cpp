// The level choice of the list print: what each box stands for by design
// standard, OK writing the ticked levels only, the refusal without a tick,
// Cancel giving the switches back, and Enter walking to the next box.
#include "ResultFixture.h"
#include "common/WindowDriver.h"
#include "dialogs/countermeasure/PrintInfoEntireDlg.h"

#include <QApplication>
#include <QWidget>

using namespace resultfixture;

namespace {

using LevelDlg = CPrintInfoEntireDlg;

class PrintInfoEntireTest : public ResultProject
{
protected:
    tagPRINTINFO& Info() { return core.m_Core.m_PrintInfo; }
    // The print argument picks the wording of the OK button: 1 gives the print label, 0 the
    // preview label.
    void Open(LevelDlg& dlg, int print)
    {
        dlg.SetManageCore(&core, print);
        ASSERT_TRUE(dlg.Create(LevelDlg::IDD, &frame));
        dlg.ShowWindow(SW_SHOW);
    }
    void SetLevels(std::array<int, 4> levels)
    {
        for (int i = 0; i < 4; ++i)
            Info().bLevel[i] = levels[size_t(i)];
    }
    static CString Text(const LevelDlg& dlg, int id)
    {
        CString text;
        dlg.GetDlgItemText(id, text);
        return text;
    }
    std::array<int, 4> Levels() { return {Info().bLevel[0], Info().bLevel[1], Info().bLevel[2], Info().bLevel[3]}; }
};

} // namespace

TEST_F(PrintInfoEntireTest, TheBoxesStandForTheLevelsOfTheStandard)
{
    // The same box means a different slot by standard: A and B are slots 2 and 3 for type 0, slots
    // 0 and 1 for type 3, and A, B and C are slots 0, 2 and 3 for type 6. A null text belongs to a
    // hidden box and is skipped before it is read.
    const struct
    {
        int type;
        std::initializer_list<int> chosen;
        const char16_t* texts[3];
        bool shown[3];
        bool enabled[3];
    } cases[] = {
        {0, {2, 3}, {u"レベル2(タイプⅠ)", u"レベル2(タイプⅡ)", nullptr}, {true, true, false}, {true, true, true}},
        {3, {0, 1}, {u"レベル1", u"レベル2", nullptr}, {true, true, false}, {true, true, true}},
        {6, {0, 3}, {u"レベル1", u"レベル2(タイプⅠ)", u"レベル2(タイプⅡ)"}, {true, true, true}, {true, false, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        Start(c.type, c.chosen);
        // With every switch on, a box can only be unticked because the project did not choose its
        // level, as box B is for type 6 with {0, 3}.
        SetLevels({1, 1, 1, 1});
        LevelDlg dlg;
        Open(dlg, 1);
        testsupport::WindowDriver w(dlg);
        EXPECT_EQ(Text(dlg, IDOK), CString(u"印刷"));
        const int ids[3] = {LevelDlg::IDC_LEVEL_A, LevelDlg::IDC_LEVEL_B, LevelDlg::IDC_LEVEL_C};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(w.Control(ids[i])->isVisible(), c.shown[i]) << i;
            if (!c.shown[i])
                continue;
            EXPECT_EQ(Text(dlg, ids[i]), CString(c.texts[i])) << i;
            EXPECT_EQ(w.Control(ids[i])->isEnabled(), c.enabled[i]) << i;
            // A level the project does not offer is shown unticked.
            EXPECT_EQ(dlg.IsDlgButtonChecked(ids[i]), c.enabled[i] ? 1u : 0u) << i;
        }
        dlg.DestroyWindow();
    }
}

TEST_F(PrintInfoEntireTest, OkWritesTheTickedLevelsOnlyAndNeedsOne)
{
    // Road standard: both type boxes set type I and II and clear the rest.
    Start(0, {2, 3});
    // The exact opposite of the expected {0, 0, 1, 1}, so OK has to clear two switches and set
    // two.
    SetLevels({1, 1, 0, 0});
    {
        LevelDlg dlg;
        Open(dlg, 0);
        testsupport::WindowDriver w(dlg);
        EXPECT_EQ(Text(dlg, IDOK), CString(u"プレビュー"));
        w.Tick(LevelDlg::IDC_LEVEL_A);
        w.Tick(LevelDlg::IDC_LEVEL_B);
        w.Click(IDOK);
        EXPECT_EQ(dlg.GetModalResult(), IDOK);
        EXPECT_EQ(Levels(), (std::array<int, 4> {0, 0, 1, 1}));
        dlg.DestroyWindow();
    }
    // Type 6 with level 1 and type II offered: level 1 alone.
    Start(6, {0, 3});
    SetLevels({1, 1, 1, 1});
    {
        LevelDlg dlg;
        Open(dlg, 1);
        testsupport::WindowDriver w(dlg);
        w.Tick(LevelDlg::IDC_LEVEL_C, false);
        w.Click(IDOK);
        EXPECT_EQ(Levels(), (std::array<int, 4> {1, 0, 0, 0}));
        dlg.DestroyWindow();
    }
    // Nothing ticked: the message, the dialog stays, nothing written.
    SetLevels({1, 0, 0, 1});
    {
        LevelDlg dlg;
        Open(dlg, 1);
        testsupport::WindowDriver w(dlg);
        w.Tick(LevelDlg::IDC_LEVEL_A, false);
        w.Tick(LevelDlg::IDC_LEVEL_C, false);
        w.Click(IDOK);
        EXPECT_EQ(boxes.LastText(), CString(u"印刷する項目にチェックを入れてください。"));
        // A modal result of -1 means that the dialog has not been closed.
        EXPECT_EQ(dlg.GetModalResult(), -1);
        EXPECT_EQ(Levels(), (std::array<int, 4> {1, 0, 0, 1}));
        dlg.DestroyWindow();
    }
}

TEST_F(PrintInfoEntireTest, CancelGivesTheSwitchesBackAndEnterWalksOn)
{
    Start(3, {0, 1});
    // Slot 2 has no box under type 3, yet its 1 has to come back as well.
    SetLevels({0, 1, 1, 0});
    LevelDlg dlg;
    Open(dlg, 0);
    testsupport::WindowDriver w(dlg);
    w.Tick(LevelDlg::IDC_LEVEL_A);
    // Enter on a box must not act as the OK button: the dialog stays open and the focus moves away
    // from the box.
    w.Key(LevelDlg::IDC_LEVEL_A, Qt::Key_Return);
    EXPECT_EQ(dlg.GetModalResult(), -1);
    EXPECT_NE(QApplication::focusWidget(), w.Control(LevelDlg::IDC_LEVEL_A));
    w.Click(IDCANCEL);
    EXPECT_EQ(dlg.GetModalResult(), IDCANCEL);
    EXPECT_EQ(Levels(), (std::array<int, 4> {0, 1, 1, 0}));
    dlg.DestroyWindow();
}
