// The slope libraries' grid-cell helpers, the clipboard text of the result
// lists and their small dialogs.
#include "common/WindowDriver.h"
#include "framework/Clipboard.h"
#include "framework/CodePage.h"
#include "framework/MessageBox.h"
#include "framework/ui/grid/Spread7.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/ClipboardText.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/Shape.h"
#include "outside/ui/arncalc/CalcRepeatFilter.h"
#include "outside/ui/arncalc/CalcSelectRepeatDlg.h"
#include "outside/ui/arncalc/CalcSetSliderangeDlg.h"
#include "outside/ui/arncalc/RepeatWeakStratumDlg.h"
#include "outside/ui/arncalc/SlideNameDlg.h"
#include "outside/ui/arninput/GridCell.h"
#include "outside/ui/arninput/InputGeologyDlg.h"
#include "outside/ui/arnplan/ProgressDlg.h"

#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <tuple>
#include <clocale>

using namespace arn;

namespace {

// Base for the dialog tests. A modal dialog would block in DoModal, so a test first passes Run a
// lambda that gets the open dialog, plays the user on its controls and ends it with OK or Cancel.
// Expectations inside that lambda see the dialog as opened; those after DoModal see what was
// written back.
class SlopeDialogs : public ::testing::Test
{
protected:
    void TearDown() override { CDialog::SetRunner(m_previous); }
    void Run(std::function<void(CDialog&)> runner) { m_previous = CDialog::SetRunner(std::move(runner)); }
    // qobject_cast gives null for a control of another class, and callers use the result at once,
    // so the id must name a line edit.
    QLineEdit* Edit(testsupport::WindowDriver& d, int id) { return qobject_cast<QLineEdit*>(d.Control(id)); }

private:
    CDialog::Runner m_previous;
};

} // namespace

TEST(GridCell, NumbersAndBlanksBothWays)
{
    CSpread7 grid;
    grid.SetMaxCols(3);
    grid.SetMaxRows(4);
    // Under a comma-decimal locale the cells still use the point.
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because a later setlocale call may overwrite the string behind the returned pointer.
    const std::string saved = old ? old : "C";
    // If this locale is not installed the call returns null and changes nothing; the checks below
    // then run under the locale already in force.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    // Cell arguments go column first, then row. The three decimals are applied on writing, so
    // 1.23456 becomes the text "1.235" and reads back as 1.235; the dropped digits are gone.
    SetText(&grid, 1, 1, 1.23456, 3);
    // -9e32 stands for "no value" and INT_MIN does the same for the integer overload: both leave
    // the cell blank instead of printing the number.
    SetText(&grid, 1, 2, -9e32, 3);
    SetText(&grid, 1, 3, 42);
    SetText(&grid, 1, 4, INT_MIN);
    EXPECT_EQ(GetTextStr(&grid, 1, 1), CString(u"1.235"));
    EXPECT_EQ(GetText(&grid, 1, 1), 1.235);
    EXPECT_TRUE(GetTextStr(&grid, 1, 2).IsEmpty());
    // Without a default a blank reads as -9e32, so a missing value survives the round trip.
    EXPECT_EQ(GetText(&grid, 1, 2), -9e32);
    EXPECT_EQ(GetText(&grid, 1, 2, 0.0), 0.0); // an empty cell reads as the default given
    EXPECT_EQ(GetText(&grid, 1, 3), 42);
    EXPECT_TRUE(GetTextStr(&grid, 1, 4).IsEmpty());
    SetText(&grid, 2, 1, CString(u"盛土"));
    // The default covers blank cells alone: text that is no number gives -9e32 even though 0.0 was
    // passed.
    EXPECT_EQ(GetText(&grid, 2, 1, 0.0), -9e32); // a text is no number
    // The locale belongs to the whole process, so it is put back before anything else runs.
    std::setlocale(LC_NUMERIC, saved.c_str());

    // Row -1 colours the whole column; the other helpers reach their cell.
    SetBackColor(&grid, 3, -1, RGB(200, 200, 200));
    // The grid's getters work on the current cell, which SetCol and SetRow must choose first.
    for (long r = 1; r <= 4; ++r) {
        grid.SetCol(3);
        grid.SetRow(r);
        EXPECT_EQ(grid.GetBackColor(), RGB(200, 200, 200)) << r;
    }
    // A cell in the neighbouring column shows that the colour did not spread over the grid.
    grid.SetCol(2);
    grid.SetRow(2);
    EXPECT_NE(grid.GetBackColor(), RGB(200, 200, 200));
    // Takes a column and a number of decimals but no row. Row 3 is looked at because nothing was
    // written there, so its type can only come from the column setting.
    SetColsDecPlaces(&grid, 2, 4);
    grid.SetCol(2);
    grid.SetRow(3);
    EXPECT_EQ(grid.GetCellType(), SS_CELL_TYPE_FLOAT);
    EXPECT_EQ(grid.GetTypeFloatDecPlaces(), 4);
    SetLock(&grid, 1, 2, true);
    grid.SetCol(1);
    grid.SetRow(2);
    EXPECT_TRUE(grid.GetLock());
    SetColHidden(&grid, 3, true);
    SetRowHidden(&grid, 4, true);
    EXPECT_TRUE(grid.IsColHidden(3));
    EXPECT_TRUE(grid.IsRowHidden(4));
    // Column 3 is hidden and row 3 is not, which would catch a helper that mixes up the two
    // indexes.
    EXPECT_FALSE(grid.IsRowHidden(3));
}

TEST(ClipboardText, CodePage932TextOrNothing)
{
    // The test works on its own clipboard object. SetClipboard takes ownership of the new one and
    // hands back the former, which has to be returned at the end for later tests.
    auto previous = SetClipboard(std::make_unique<CMemoryClipboard>());
    const CString text(u"安全率\t1.250\r\n");
    // The byte array must hold code page 932 text. It is decoded on the way in, so GetText returns
    // the same Unicode string, tab and line end included.
    EXPECT_TRUE(SetClipboardText(fw::ToCP932(text.ToQString())));
    EXPECT_EQ(AfxClipboard().GetText(), text);
    // A cut double-byte character is refused and the clipboard keeps its text.
    EXPECT_FALSE(SetClipboardText(QByteArray("1.0\t\x88", 5)));
    // An empty array is refused as well, rather than clearing the clipboard, so the text from the
    // first call is still there.
    EXPECT_FALSE(SetClipboardText(QByteArray()));
    EXPECT_EQ(AfxClipboard().GetText(), text);
    EXPECT_TRUE(SetClipboardText(CString(u"Fs")));
    EXPECT_EQ(AfxClipboard().GetText(), CString(u"Fs"));
    SetClipboard(std::move(previous));
}

TEST_F(SlopeDialogs, TheSlipNameIsTrimmedAndNeverEmpty)
{
    CString name, message;
    // CheckName needs no dialog: it puts the trimmed text in name, or returns false with a message
    // to show. A name of blanks trims to nothing and is refused.
    EXPECT_TRUE(CSlideNameDlg::CheckName(CString(u"  R10.000 "), name, message));
    EXPECT_EQ(name, CString(u"R10.000"));
    EXPECT_FALSE(CSlideNameDlg::CheckName(CString(u"   "), name, message));
    EXPECT_FALSE(message.IsEmpty());

    CShape shape(kSlideFace);
    shape.SetName(CString(u"R12.500"));
    // Collects message boxes so that the refused OK below does not wait for a real user, and
    // counts them.
    CMessageBoxRecorder boxes;
    Run([&](CDialog& d) {
        testsupport::WindowDriver driver(d);
        EXPECT_EQ(Edit(driver, CSlideNameDlg::IDC_NAME)->text(), QStringLiteral("R12.500"));
        Edit(driver, CSlideNameDlg::IDC_NAME)->clear();
        driver.Click(IDOK); // refused: the dialog stays
        EXPECT_EQ(boxes.Count(), 1);
        // Typed with a blank at both ends, to show that the OK path trims too: the shape ends up
        // with the bare name.
        driver.Type(CSlideNameDlg::IDC_NAME, QStringLiteral(" 登録円弧 "));
        driver.Click(IDOK);
    });
    CSlideNameDlg dlg;
    // The dialog works on the caller's shape through this pointer, so the shape has to outlive
    // DoModal.
    dlg.SetData(&shape);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(shape.GetName(), CString(u"登録円弧"));
}

TEST_F(SlopeDialogs, TheFilterWritesTheKeyOnlyWhenTheRangeHolds)
{
    const struct
    {
        bool filter;
        const char16_t *lo, *hi;
        bool ok;
    } cases[] = {
        {true, u"1.0", u"1.5", true}, {true, u"1.5", u"1.0", false}, // upper below lower
        {true, u"-0.1", u"1.0", false}, {true, u"a", u"1.0", false},
        {false, u"a", u"", true}, // no range asked: the texts are not read
    };
    // A refusal must leave the key whole. For 1.5 to 1.0 the quake mode stays 0 and the minimum
    // 0.5, although the mode in the entry was valid. With the filter off the mode is written, but
    // the minimum still stays 0.5.
    for (const auto& c : cases) {
        CRepeateKey key;
        // A value that occurs in none of the cases, so an unwanted write to the minimum shows up.
        key.m_fsMin = 0.5;
        CString message;
        CCalcRepeatFilter::Entry e;
        e.quake = 1;
        e.range[CCalcRepeatFilter::kFs] = {c.filter, CString(c.lo), CString(c.hi)};
        EXPECT_EQ(CCalcRepeatFilter::Apply(e, key, message), c.ok) << QString(CString(c.lo).ToQString()).toStdString();
        EXPECT_EQ(key.m_nQuake, c.ok ? 1 : 0);
        EXPECT_EQ(key.m_fsMin, c.ok && c.filter ? 1.0 : 0.5);
    }
    // The other ranges may leave one end open, not both.
    const struct
    {
        const char16_t *lo, *hi;
        bool ok;
    } open[] = {{u"", u"5", true}, {u"-3", u"", true}, {u"", u"", false}, {u"5", u"1", false}, {u"x", u"", false}};
    for (const auto& c : open) {
        CRepeateKey key;
        CString message;
        // Starting from the key gives the ranges this loop does not set a consistent state, so the
        // outcome depends on the depth range alone.
        CCalcRepeatFilter::Entry e = CCalcRepeatFilter::FromKey(key);
        // Unlike the safety factor range above, a depth may be negative: "-3" with an open upper
        // end is accepted.
        e.range[CCalcRepeatFilter::kDepth] = {true, CString(c.lo), CString(c.hi)};
        e.noOverhang = true;
        EXPECT_EQ(CCalcRepeatFilter::Apply(e, key, message), c.ok);
        EXPECT_EQ(key.m_bFilterDepth, c.ok ? 1 : 0);
        EXPECT_EQ(key.m_bNoOverhang, c.ok ? 1 : 0);
        if (c.ok) {
            // An open end is kept as a value that isvalids rejects. For "" to "5" the minimum is
            // therefore invalid, for "-3" to "" it is valid.
            EXPECT_EQ(isvalids(key.m_depthMin), !CString(c.lo).IsEmpty());
        }
    }

    CRepeateKey key;
    Run([&](CDialog& d) {
        testsupport::WindowDriver driver(d);
        // The upper limit of a fresh key, shown with three decimals.
        EXPECT_EQ(Edit(driver, CCalcRepeatFilter::IDC_FS_MAX)->text(), QStringLiteral("9.999"));
        driver.Click(CCalcRepeatFilter::IDC_SEISMIC);
        driver.Tick(CCalcRepeatFilter::IDC_FILTER);
        Edit(driver, CCalcRepeatFilter::IDC_FS_MIN)->setText(QStringLiteral("1.1"));
        Edit(driver, CCalcRepeatFilter::IDC_FS_MAX)->setText(QStringLiteral("1.4"));
        driver.Click(IDOK);
    });
    CCalcRepeatFilter dlg;
    // The key is passed by pointer and OK writes into it directly; there is no separate step to
    // fetch the result.
    dlg.SetData(&key);
    dlg.SetSi(true);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(key.m_nQuake, 2);
    EXPECT_EQ(key.m_bFilter, 1);
    EXPECT_EQ(key.m_fsMin, 1.1);
    EXPECT_EQ(key.m_fsMax, 1.4);

    // The back-calculation's filter: C0 and the depth, no seismic mode.
    Run([&](CDialog& d) {
        testsupport::WindowDriver driver(d);
        // Control ids run in steps of three per range: the tick box comes first, and two further
        // on is the field for the upper end.
        const int c0 = CCalcRepeatFilter::IDC_RANGE + 3 * CCalcRepeatFilter::kC0;
        driver.Tick(c0);
        Edit(driver, c0 + 2)->setText(QStringLiteral("12.5"));
        driver.Tick(CCalcRepeatFilter::IDC_OVERHANG);
        driver.Click(IDOK);
    });
    CCalcRepeatFilter2Dlg back;
    // Uses the key the first dialog has just filled. The quake mode 2 must survive, since this
    // dialog does not offer it.
    back.SetData(&key);
    EXPECT_EQ(back.DoModal(), IDOK);
    EXPECT_EQ(key.m_bFilterC0, 1);
    // The lower field was left blank, so that end stays open while the upper one takes 12.5.
    EXPECT_FALSE(isvalids(key.m_c0Min));
    EXPECT_EQ(key.m_c0Max, 12.5);
    EXPECT_EQ(key.m_bNoOverhang, 1);
    EXPECT_EQ(key.m_nQuake, 2);
}

TEST_F(SlopeDialogs, TheFormulaChoiceGoesIntoTheKey)
{
    // List items sit one above the formula number: formula -1 is item 0 and formula 9 is item 10,
    // eleven items in all. Formula 10 has no item and falls back to item 0.
    for (int f = -1; f < 10; ++f)
        EXPECT_EQ(CCalcSelectRepeatDlg::FormulaOfItem(CCalcSelectRepeatDlg::ItemOfFormula(f)), f);
    EXPECT_EQ(CCalcSelectRepeatDlg::ItemOfFormula(10), 0); // residential land: the case's own

    CRepeateKey key;
    // Formula 2 must open on item 3; choosing item 5 then gives formula 4.
    key.m_nCalcType = 2;
    Run([&](CDialog& d) {
        testsupport::WindowDriver driver(d);
        auto* combo = qobject_cast<QComboBox*>(driver.Control(CCalcSelectRepeatDlg::IDC_FORMULA));
        EXPECT_EQ(combo->count(), 11);
        EXPECT_EQ(combo->currentIndex(), 3);
        driver.Choose(CCalcSelectRepeatDlg::IDC_FORMULA, 5);
        driver.Click(IDOK);
    });
    CCalcSelectRepeatDlg dlg;
    dlg.SetData(key);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // Here the result has to be fetched: after OK, GetData puts the choice into the key.
    dlg.GetData(key);
    EXPECT_EQ(key.m_nCalcType, 4);
}

TEST_F(SlopeDialogs, TheGeologyLibraryInItsGrid)
{
    CGeologyArray lib;
    // The first element names the tuple type and the second is converted to it.
    for (auto [name, g, phi] : {std::tuple {u"砂質土", 19.0, 30.0}, {u"粘性土", 16.0, 0.0}}) {
        // Add returns the new entry inside the library, which is then filled in place.
        CStratumProp* p = lib.Add();
        p->m_name = CString(name);
        p->m_gammaT = g;
        p->m_gammaSat = g + 1;
        p->m_phi = phi;
        // The sand gets friction and no cohesion, the clay cohesion 25 and no friction, so the two
        // rows differ in the strength columns as well.
        p->m_c = phi == 0 ? 25 : 0;
    }
    // Rows back as they went in; an unnamed row is left out, a named one
    // without its numbers is refused and changes nothing.
    CSpread7 grid;
    CInputGeologyDlg::FillGrid(grid, lib, true);
    // Blank rows follow the two entries, leaving room to type new ones; row 3 is the first of
    // them.
    EXPECT_EQ(grid.GetMaxRows(), 2 + CInputGeologyDlg::kSpareRows);
    CGeologyArray back;
    CString message;
    ASSERT_TRUE(CInputGeologyDlg::ReadGrid(grid, back, message));
    ASSERT_EQ(back.GetSize(), 2);
    // Library indexes start at 0 and grid rows at 1, so entry 1 is the clay from row 2.
    EXPECT_EQ(*back.GetAt(1), *lib.GetAt(1));
    // A unit weight without a name: the row does not count and the read still gives two entries.
    SetText(&grid, CInputGeologyDlg::kColGammaT, 3, 17.0, 2);
    ASSERT_TRUE(CInputGeologyDlg::ReadGrid(grid, back, message));
    EXPECT_EQ(back.GetSize(), 2);
    // The name makes row 3 count, and its other numbers are still missing. The message names the
    // soil, and back keeps the two entries of the last good read.
    SetText(&grid, CInputGeologyDlg::kColName, 3, CString(u"礫"));
    EXPECT_FALSE(CInputGeologyDlg::ReadGrid(grid, back, message));
    EXPECT_TRUE(message.Find(CString(u"礫")) >= 0);
    EXPECT_EQ(back.GetSize(), 2);
    // A friction angle of 90 degrees or a negative cohesion is refused as
    // it is typed; the preset keeps its value.
    {
        CMessageBoxRecorder boxes;
        // The check belongs to the grid cell itself, as no dialog is open here. UserEdit returns
        // false on a refused entry, and each refusal raises one message box.
        EXPECT_FALSE(grid.UserEdit(CInputGeologyDlg::kColPhi, 1, CString(u"90")));
        EXPECT_FALSE(grid.UserEdit(CInputGeologyDlg::kColC, 1, CString(u"-1")));
        EXPECT_EQ(boxes.Count(), 2);
        EXPECT_EQ(GetText(&grid, CInputGeologyDlg::kColPhi, 1), 30.0);
    }

    // Edited through the dialog: OK gives the library back.
    Run([&](CDialog& d) { testsupport::WindowDriver(d).Click(IDOK); });
    // The runner set above presses OK for both dialogs, this one and the one that picks a preset.
    CInputGeologyDlg edit;
    edit.EnableCombo(1);
    edit.SetData(lib);
    EXPECT_EQ(edit.DoModal(), IDOK);
    CGeologyArray out;
    edit.GetData(out);
    ASSERT_EQ(out.GetSize(), 2);
    EXPECT_EQ(*out.GetAt(0), *lib.GetAt(0));
    // Chosen: the active row is the preset.
    CInputGeologyDlg pick;
    pick.SetData(lib);
    EXPECT_EQ(pick.DoModal(), IDOK);
    // Nothing was clicked, so the first row is the active one, reported as index 0.
    EXPECT_EQ(pick.GetSelect(), 0);
}

TEST(CrackLine, EntriesGoIntoTheArcCase)
{
    const struct
    {
        int type;
        const char16_t* depth;
        std::vector<CDPoint> line;
        bool ok, changed;
    } cases[] = {
        {CArcCase::kWeakDepth, u"1.5", {}, true, false}, // the arc case's own depth
        {CArcCase::kWeakDepth, u"2", {}, true, true}, {CArcCase::kWeakDepth, u"0", {}, false, false},
        {CArcCase::kWeakDepth, u"x", {}, false, false},
        {CArcCase::kWeakLine, u"", {{10, 5}}, false, false}, // one point is no line
        {CArcCase::kWeakLine, u"", {{10, 5}, {20, 6}}, true, true},
        {CArcCase::kWeakNone, u"x", {}, true, true}, // no crack needs no depth
    };
    // Each case starts from a depth of 1.5. Entering "1.5" is accepted but is no change, while "2"
    // is both. The changed flag is what tells a caller whether existing results are affected, so a
    // refusal must leave it false.
    for (const auto& c : cases) {
        CArcCase arc;
        arc.m_nWeakType = CArcCase::kWeakDepth;
        arc.m_weakDepth = 1.5;
        bool changed = false;
        CString message;
        CRepeatWeakStratumDlg::Entry e {c.type, CString(c.depth), c.line};
        EXPECT_EQ(CRepeatWeakStratumDlg::Apply(e, arc, changed, message), c.ok) << c.type << " " << c.line.size();
        EXPECT_EQ(changed, c.changed);
        // There is a message exactly when the entry is refused.
        EXPECT_EQ(message.IsEmpty(), c.ok);
        if (!c.ok) {
            EXPECT_EQ(arc.m_weakDepth, 1.5);
        }
    }
}

TEST(CrackLine, ClickedPointsMakeTheLineAndTheParentIsTold)
{
    CWnd parent;
    std::vector<WPARAM> told;
    // The handler is in place before the dialog is created, so the closing notice cannot be
    // missed.
    parent.SetMessageHandler(CRepeatWeakStratumDlg::kClosedMessage, [&](WPARAM w, LPARAM) {
        told.push_back(w);
        return LRESULT(0);
    });
    CArcCase arc;
    CMessageBoxRecorder boxes;
    // Queued beforehand for the question that OK raises later on.
    boxes.QueueAnswer(IDYES);
    // Modeless: it closes its window itself; the object stays the caller's.
    auto owner = std::make_unique<CRepeatWeakStratumDlg>();
    // The object outlives its window, so IsChanged can still be asked after OK has closed it.
    CRepeatWeakStratumDlg* dlg = owner.get();
    dlg->SetParentDlg(&parent, nullptr);
    dlg->SetData(&arc);
    dlg->SetConfirmMessage(1);
    ASSERT_TRUE(dlg->Create(CRepeatWeakStratumDlg::IDD));
    testsupport::WindowDriver driver(*dlg);
    dlg->SetShapeMousePoint(CDPoint(5, 5)); // depth mode: not a line point
    EXPECT_TRUE(dlg->Line().empty());
    // From here on clicked points are taken. They arrive as x = 20, 10, 30, 20: the second is
    // sorted in front, and the last replaces the height 6 at x = 20 with 6.5.
    driver.Click(CRepeatWeakStratumDlg::IDC_TYPE_LINE);
    for (auto [x, y] : {std::pair {20.0, 6.0}, {10.0, 5.0}, {30.0, 7.0}, {20.0, 6.5}})
        dlg->SetShapeMousePoint(CDPoint(x, y));
    EXPECT_EQ(dlg->Line(), (std::vector<CDPoint> {{10, 5}, {20, 6.5}, {30, 7}})); // x order, one point an x
    // With nothing selected, the point at the far end goes, here (30, 7).
    driver.Click(CRepeatWeakStratumDlg::IDC_REMOVE);
    EXPECT_EQ(dlg->Line().size(), 2u);
    driver.Click(IDOK);
    EXPECT_EQ(boxes.Count(), 1); // results existed: asked first
    EXPECT_EQ(told, std::vector<WPARAM> {1});
    EXPECT_TRUE(dlg->IsChanged());
    EXPECT_EQ(arc.m_nWeakType, CArcCase::kWeakLine);
    EXPECT_EQ(arc.m_weakLine, (std::vector<CDPoint> {{10, 5}, {20, 6.5}}));
}

TEST_F(SlopeDialogs, TheSlipRangeAsksBeforeResultsGo)
{
    const struct
    {
        const char16_t *left, *right, *bottom, *top;
        bool ok, changed;
        const char16_t* message;
    } cases[] = {
        {u"10", u"40", u"", u"", true, true, u""},
        {u"", u"", u"", u"", true, false, u""}, // all open, as the key was
        {u"", u"40", u"", u"", true, true, u""},
        {u"", u"", u"2", u"8", true, true, u""},
        {u"", u"", u"", u"8", true, true, u""},
        {u"40", u"10", u"", u"", false, false, u"左端 < 右端"},
        {u"a", u"", u"", u"", false, false, u"左端 < 右端"},
        {u"10", u"40", u"8", u"2", false, false, u"下端 < 上端"},
        {u"", u"", u"5", u"5", false, false, u"下端 < 上端"},
        {u"", u"", u"b", u"", false, false, u"下端 < 上端"},
    };
    // A blank field is an open end, and a pair is compared only when both ends are given. The
    // comparison is strict, so 5 to 5 is refused. Four blanks on a fresh key are accepted without
    // counting as a change.
    for (const auto& c : cases) {
        CRepeateKey key;
        bool changed = false;
        CString message;
        EXPECT_EQ(CCalcSetSliderangeDlg::Apply(
                      CString(c.left), CString(c.right), CString(c.bottom), CString(c.top), key, changed, message),
            c.ok);
        EXPECT_EQ(changed, c.changed);
        // The expected text is empty for accepted cases, and every string contains that, so this
        // line tests the wording of refusals alone.
        EXPECT_TRUE(message.ToQString().contains(QString::fromUtf16(c.message))) << message.ToUtf8();
        if (!c.ok) {
            // Both pairs must still be open after a refusal, even where one was good: in 10 to 40
            // with 8 to 2, the left end is not written.
            EXPECT_EQ(key.m_rangeLeft, -9e32);
            EXPECT_EQ(key.m_rangeBottom, -9e32);
        }
    }

    CRepeateKey key;
    CMessageBoxRecorder boxes;
    boxes.QueueAnswer(IDNO);
    Run([&](CDialog& d) {
        testsupport::WindowDriver driver(d);
        Edit(driver, CCalcSetSliderangeDlg::IDC_LEFT)->setText(QStringLiteral("12.5"));
        driver.Click(IDOK); // the answer No keeps the dialog open
        EXPECT_EQ(boxes.LastText(), CString(u"結果が消えます"));
        // The No above left the dialog running, so it has to be cancelled for DoModal to return.
        driver.Click(IDCANCEL);
    });
    CCalcSetSliderangeDlg dlg;
    dlg.SetData(&key);
    dlg.SetConfirmMessage(1, CString(u"結果が消えます"));
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(key.m_rangeLeft, -9e32);

    Run([&](CDialog& d) {
        testsupport::WindowDriver driver(d);
        Edit(driver, CCalcSetSliderangeDlg::IDC_LEFT)->setText(QStringLiteral("12.5"));
        driver.Click(IDOK);
    });
    // With 0 there is no question before the change, so no answer is queued. The dialog object and
    // its key pointer are used again from the first round.
    dlg.SetConfirmMessage(0, CString());
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(key.m_rangeLeft, 12.5);
    EXPECT_EQ(key.m_rangeRight, -9e32);

    // The elevations come back in their fields and the summary states both
    // ranges.
    Run([&](CDialog& d) {
        testsupport::WindowDriver driver(d);
        // Entered as 12.5 in the last round, it now comes back from the key with three decimals.
        // An open end comes back as an empty field, not as -9e32.
        EXPECT_EQ(Edit(driver, CCalcSetSliderangeDlg::IDC_LEFT)->text(), QStringLiteral("12.500"));
        EXPECT_EQ(Edit(driver, CCalcSetSliderangeDlg::IDC_TOP)->text(), QString());
        Edit(driver, CCalcSetSliderangeDlg::IDC_BOTTOM)->setText(QStringLiteral("2"));
        Edit(driver, CCalcSetSliderangeDlg::IDC_TOP)->setText(QStringLiteral("8.25"));
        driver.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(key.m_rangeBottom, 2);
    EXPECT_EQ(key.m_rangeTop, 8.25);
    // X has no right end, so nothing follows its range mark; the 12.5 from the round before is
    // still in the key.
    EXPECT_EQ(key.GetHyoujiRangeXY(), CString(u"X=12.500～ Y=2.000～8.250"));
}

TEST(ProgressDlg, StepsUntilTheUserCancels)
{
    CProgressDlg progress;
    progress.Show(3);
    // Zero means carry on. A working loop calls AddPos as it advances and stops on any other
    // value.
    EXPECT_EQ(progress.AddPos(1), 0);
    EXPECT_EQ(progress.GetPos(), 1);
    // The window is not modal, so the click lands between two steps; the next AddPos is where the
    // loop learns of it.
    testsupport::WindowDriver(progress).Click(IDCANCEL);
    EXPECT_TRUE(progress.IsCancelled());
    EXPECT_NE(progress.AddPos(1), 0);
    progress.Close();
    // Never shown: only counts.
    CProgressDlg quiet;
    EXPECT_EQ(quiet.AddPos(2), 0);
    EXPECT_EQ(quiet.GetPos(), 2);
}
