// The analysis-point list: its table, its buttons, and what OK does to the
// project and its hazard data.
#include "../results/ResultFixture.h"
#include "common/WindowDriver.h"
#include "dialogs/liquefaction/CmdLiquidPlaceDlg.h"
#include "dialogs/liquefaction/LiquidPlaceTable.h"
#include "framework/Clipboard.h"
#include "framework/ui/controls/Menu.h"
#include "geometry/CommonFunc.h"
#include "map/PrmElementArray.h"
#include "stage/SpreadHelpers.h"

#include <memory>

using namespace placetable;
using resultfixture::ResultProject;

namespace {

// The whole text of the box is compared with this string, so the line breaks and the full-width ～
// count as much as the words.
const char16_t* const kRangeMessage = u"入力範囲外です。\n\n(1970/1/1～ で入力してください。)";

// Each test builds a small project, opens the dialog over it and then looks at three places: the
// dialog's working copy, the project's own points, and the hazard elements and polygons that refer
// to those points by number.
class PlaceDlgTest : public ResultProject
{
protected:
    // Three points A, B, C numbered by their places, the last selected.
    void ThreePoints(const char16_t* third = u"C")
    {
        Start(0, {2, 3});
        AddPoint(CString(u"A"), 3);
        AddPoint(CString(u"B"), 3);
        AddPoint(CString(third), 3);
        // The IDs are set to the zero-based places because the hazard data refers to points by
        // these numbers: A is 0, B is 1, C is 2.
        for (int i = 0; i < 3; ++i)
            Points().GetAt(i)->ID() = i;
    }
    // Elements on the points 0, 1, 2 and none; polygons numbered 1, 2, 3.
    void HazardReferences()
    {
        // Elements count points from 0 and use -1 for none. The polygons below count from 1, so
        // point B is 1 in an element and 2 in a polygon. The expected lists in the tests differ by
        // that one step.
        CPrmElementArray& e = core.m_Core.m_CoreHazard.m_PrmElementArray;
        for (int id : {0, 1, 2, -1})
            e.AddNew()->m_nAnalyzeID = id;
        for (int n : {1, 2, 3}) {
            auto poly = std::make_unique<CGeoMapXYPoly>();
            poly->m_nTopoIndex = n;
            poly->m_strLabel.Format(CString(u"No.%d"), n);
            e.m_Territory.Add(std::move(poly));
        }
    }
    // Returns the references in element order, not sorted, so an expected list shows which element
    // changed and not just which numbers remain.
    std::vector<int> ElementRefs() const
    {
        std::vector<int> refs;
        const CPrmElementArray& e = core.m_Core.m_CoreHazard.m_PrmElementArray;
        for (int i = 0; i < e.GetSize(); ++i)
            refs.push_back(e.GetAt(i)->m_nAnalyzeID);
        return refs;
    }
    // Gives the polygons' one-based point numbers in array order. A 0 in the result stands for a
    // polygon whose point was deleted.
    std::vector<int> PolygonRefs() const
    {
        std::vector<int> refs;
        const CGeoMapXYPolyArray& t = core.m_Core.m_CoreHazard.m_PrmElementArray.m_Territory;
        for (int i = 0; i < t.GetSize(); ++i)
            refs.push_back(t.GetAt(i)->m_nTopoIndex);
        return refs;
    }
    // Reads the project's own array, not the dialog's working copy, so an edit shows up here only
    // after OK.
    std::vector<CString> Names() const
    {
        std::vector<CString> names;
        const CPrmAnalyzeArray& p = core.m_Core.m_CoreLiquid.m_PrmAnalyzeArray;
        for (int i = 0; i < p.GetSize(); ++i)
            names.push_back(p.GetAt(i)->Name());
        return names;
    }
    // Walks the frame's recorded messages from the newest back, so after several dialogs it
    // reports the last one closed. The result is 1 for an OK that changed something, 2 for a
    // cancel, and -1 while no close message has been sent.
    long long LastClose() const
    {
        for (auto it = frame.messages.rbegin(); it != frame.messages.rend(); ++it)
            if (it->id == CCmdLiquidPlaceDlg::WM_CLOSE_DLG)
                return (long long)it->wParam;
        return -1;
    }
    // The dialog open over the frame with the rows first..last selected.
    std::unique_ptr<CCmdLiquidPlaceDlg> Open()
    {
        // The core is handed over before Create, and the grid already has its rows when this
        // returns. No rows are selected here; tests that need a selection call SelectRows
        // afterwards.
        auto dlg = std::make_unique<CCmdLiquidPlaceDlg>(&frame);
        dlg->SetManageCore(&core);
        EXPECT_TRUE(dlg->Create(CCmdLiquidPlaceDlg::IDD, &frame));
        return dlg;
    }
    // Selects whole rows, from column 1 to ColCount, and makes the first cell of the first row
    // active. Rows count from 1, so point ID 2 is row 3.
    static void SelectRows(CCmdLiquidPlaceDlg& dlg, long first, long last)
    {
        dlg.Grid().UserSelect(1, first, ColCount, last, 1, first);
    }
};

} // namespace

// ButtonsFor depends only on the row count and the selected rows, so no dialog is needed. Example:
// with 3 rows and rows 2 to 3 selected, copy is off because it takes a single row, up is on
// because row 1 lies above, and down is off because the selection ends at the last row.
TEST(PlaceTable, ButtonsFollowTheSelection)
{
    struct Case
    {
        long count, first, last;
        bool insert, copy, up, down;
    } cases[] = {
        {0, 0, 0, false, false, false, false},
        {1, 1, 1, true, true, false, false},
        {3, 1, 1, true, true, false, true},
        {3, 2, 3, true, false, true, false},
        {3, 2, 2, true, true, true, true},
    };
    for (const Case& c : cases) {
        const PlaceButtons b = ButtonsFor(c.count, c.first, c.last);
        // Packs the case into one number for the failure text: count 3 with rows 2 to 3 prints
        // 323.
        SCOPED_TRACE(c.count * 100 + c.first * 10 + c.last);
        EXPECT_EQ(b.insert, c.insert);
        // There is no column of its own for remove: it is expected to follow insert in every case.
        EXPECT_EQ(b.remove, c.insert);
        EXPECT_EQ(b.copy, c.copy);
        EXPECT_EQ(b.up, c.up);
        EXPECT_EQ(b.down, c.down);
    }
}

// The same point object is written to the row and later read back from it. It still holds the old
// values at that moment, so a field that reading skipped would keep its number and fail the
// checks.
TEST(PlaceTable, ClearedCellsReadAsBlanks)
{
    CSpread7 g;
    InitGrid(&g);
    g.SetMaxRows(1);
    CPrmAnapack p(0);
    p.boringID() = 12;
    p.SetName(CString(u"B-1"));
    p.BL().SetBreit(35, 40, 12.5);
    p.BL().SetLange(139, 45, 30.25);
    p.SetH(12.345);
    p.digL() = 20;
    p.timeStart() = StrToTime(CString(u"2024/03/15"), nullptr);
    p.bConfirm() = 1;
    SetRowData(&g, 1, p);
    // Seconds are shown with five decimals, so 12.5 becomes 12.50000.
    EXPECT_EQ(SprGetText(&g, ColLatSec, 1), CString(u"12.50000"));
    EXPECT_EQ(SprGetText(&g, ColStart, 1), CString(u"2024/03/15"));
    EXPECT_EQ(g.CellAt(ColName, 1)->back, kConfirmBack);
    EXPECT_TRUE(g.CellAt(ColConfirm, 1)->locked) << "a click on a mark is the dialog's";

    // The clear starts at ColBoring. The confirm mark set above must survive it, which the last
    // check of this test proves.
    SprClearRange(&g, ColBoring, 1, ColCount, 1);
    GetRowData(&g, 1, p);
    // Blank is not one value for all fields: the boring number uses -1, the degrees BLANK_INT, the
    // seconds and depths BLANK_DOUBLE, and a date the time 0.
    EXPECT_EQ(p.boringID(), -1);
    int deg = 0, min = 0;
    double sec = 0;
    p.BL().GetBreit(deg, min, sec);
    EXPECT_EQ(deg, BLANK_INT);
    EXPECT_EQ(sec, BLANK_DOUBLE);
    EXPECT_EQ(p.H(), BLANK_DOUBLE);
    EXPECT_EQ(p.digL(), BLANK_DOUBLE);
    EXPECT_EQ(p.timeStart().GetTime(), 0);
    EXPECT_EQ(p.bConfirm(), 1);
}

TEST_F(PlaceDlgTest, OkRenumbersThePointsAndCarriesTheHazardReferences)
{
    ThreePoints();
    HazardReferences();
    {
        auto dlg = Open();
        EXPECT_EQ(core.m_Core.m_CoreLiquid.m_pPrmAnalyzeArray, &dlg->WorkingCopy()) << "the map shows the copy";
        SelectRows(*dlg, 2, 2);
        // The answer is queued before the click because the question comes up while the click is
        // being handled.
        boxes.QueueAnswer(IDOK);
        testsupport::WindowDriver(*dlg).Click(CCmdLiquidPlaceDlg::IDC_DELETE);
        EXPECT_EQ(boxes.LastText(), CString(u"選択した解析地点を削除しますか？"));
        EXPECT_EQ(Points().GetSize(), 3) << "nothing reaches the project before OK";
        testsupport::WindowDriver(*dlg).Click(IDOK);
    }
    EXPECT_EQ(LastClose(), 1);
    EXPECT_EQ(core.m_Core.m_CoreLiquid.m_pPrmAnalyzeArray, &Points());
    EXPECT_EQ(Names(), (std::vector<CString> {CString(u"A"), CString(u"C")}));
    EXPECT_EQ(Points().GetAt(1)->ID(), 1);
    // Deleting B (ID 1) turns its reference into -1, and C moves from 2 to 1. So 0, 1, 2, -1
    // becomes 0, -1, 1, -1, and the polygons go from 1, 2, 3 to 1, 0, 2.
    EXPECT_EQ(ElementRefs(), (std::vector<int> {0, -1, 1, -1}));
    EXPECT_EQ(PolygonRefs(), (std::vector<int> {1, 0, 2}));
    // The polygon that lost its point loses its label as well. The polygon of C keeps the label
    // No.3 although its number is now 2.
    EXPECT_EQ(core.m_Core.m_CoreHazard.m_PrmElementArray.m_Territory.GetAt(1)->m_strLabel, CString());
    EXPECT_EQ(core.m_Core.m_CoreHazard.m_PrmElementArray.m_Territory.GetAt(2)->m_strLabel, CString(u"No.3"));

    // Moving the last point up keeps every reference on its point.
    {
        // This part starts from the result of the first: points A and C, elements 0, -1, 1, -1.
        auto dlg = Open();
        SelectRows(*dlg, 2, 2);
        testsupport::WindowDriver(*dlg).Click(CCmdLiquidPlaceDlg::IDC_UP);
        // The selection travels with the moved point. C is now in row 1, so it cannot go up any
        // further.
        EXPECT_FALSE(dlg->GetDlgItem(CCmdLiquidPlaceDlg::IDC_UP)->IsWindowEnabled());
        testsupport::WindowDriver(*dlg).Click(IDOK);
    }
    EXPECT_EQ(Names(), (std::vector<CString> {CString(u"C"), CString(u"A")}));
    // A and C swap places, so 0 becomes 1 and 1 becomes 0. References that were already empty stay
    // empty.
    EXPECT_EQ(ElementRefs(), (std::vector<int> {1, -1, 0, -1}));
    EXPECT_EQ(PolygonRefs(), (std::vector<int> {2, 0, 1}));
}

TEST_F(PlaceDlgTest, ACopyTakesOverItsSourcesReferences)
{
    // The first and third points share the name A. The first keeps its reference 0 while the
    // third's changes, so references cannot be matched by name.
    ThreePoints(u"A");
    HazardReferences();
    auto dlg = Open();
    SelectRows(*dlg, 3, 3);
    testsupport::WindowDriver(*dlg).Click(CCmdLiquidPlaceDlg::IDC_COPY);
    // The text joins the row number and the name without a space: row 3 with the name A gives
    // No.3A.
    EXPECT_EQ(boxes.LastText(), CString(u"No.3AをコピーしてNo.4を作成しました。"));
    EXPECT_EQ(SprGetText(&dlg->Grid(), ColName, 4), CString(u"Aのコピー"));
    EXPECT_EQ(dlg->Grid().GetActiveRow(), 4);
    // AnaID is separate from the place number, and the copy must not share it with its source.
    EXPECT_NE(dlg->WorkingCopy().GetAt(3)->AnaID(), dlg->WorkingCopy().GetAt(2)->AnaID());
    testsupport::WindowDriver(*dlg).Click(IDOK);
    // The references move from the source to the copy: the element on ID 2 now points at 3, and
    // the polygon numbered 3 becomes 4. The source stays in the list with nothing referring to it.
    EXPECT_EQ(ElementRefs(), (std::vector<int> {0, 1, 3, -1}));
    EXPECT_EQ(PolygonRefs(), (std::vector<int> {1, 2, 4}));
}

TEST_F(PlaceDlgTest, AddThenOkSendsTheCloseMessageWithFourPoints)
{
    ThreePoints();
    auto dlg = Open();
    EXPECT_EQ(dlg->Grid().GetMaxRows(), 3);
    testsupport::WindowDriver(*dlg).Click(CCmdLiquidPlaceDlg::IDC_ADD);
    EXPECT_EQ(dlg->Grid().GetMaxRows(), 4);
    EXPECT_EQ(dlg->Grid().GetActiveRow(), 4);
    // A new point at the end gets its zero-based place as ID, so row 4 has ID 3.
    EXPECT_EQ(dlg->WorkingCopy().GetAt(3)->ID(), 3);
    dlg->Grid().UserEdit(ColName, 4, CString(u"D"));
    testsupport::WindowDriver(*dlg).Click(IDOK);
    EXPECT_EQ(LastClose(), 1);
    ASSERT_EQ(Points().GetSize(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Points().GetAt(i)->ID(), i);
    EXPECT_EQ(Points().GetAt(3)->Name(), CString(u"D"));
}

TEST_F(PlaceDlgTest, OkWithoutAnEditActsAsCancel)
{
    ThreePoints();
    auto dlg = Open();
    testsupport::WindowDriver(*dlg).Click(IDOK);
    // With nothing edited, OK sends 2, the same value as a cancel, so the receiver can tell that
    // the project did not change. The map's pointer must return to the project's points on this
    // path too.
    EXPECT_EQ(LastClose(), 2);
    EXPECT_EQ(core.m_Core.m_CoreLiquid.m_pPrmAnalyzeArray, &Points());
}

TEST_F(PlaceDlgTest, ButtonsForEmptyAndSingleLists)
{
    Start(0, {2, 3});
    auto dlg = Open();
    // With no rows there is nothing to act on, so adding is the only one of these commands left
    // enabled.
    for (int id : {CCmdLiquidPlaceDlg::IDC_INSERT, CCmdLiquidPlaceDlg::IDC_DELETE, CCmdLiquidPlaceDlg::IDC_COPY,
             CCmdLiquidPlaceDlg::IDC_UP, CCmdLiquidPlaceDlg::IDC_DOWN, CCmdLiquidPlaceDlg::IDC_MOUSE})
        EXPECT_FALSE(dlg->GetDlgItem(id)->IsWindowEnabled()) << id;
    EXPECT_TRUE(dlg->GetDlgItem(CCmdLiquidPlaceDlg::IDC_ADD)->IsWindowEnabled());
    testsupport::WindowDriver(*dlg).Click(CCmdLiquidPlaceDlg::IDC_ADD);
    // One row can be copied but has no neighbour to change places with, as in the {1, 1, 1} case
    // of the button table.
    EXPECT_TRUE(dlg->GetDlgItem(CCmdLiquidPlaceDlg::IDC_COPY)->IsWindowEnabled());
    EXPECT_FALSE(dlg->GetDlgItem(CCmdLiquidPlaceDlg::IDC_UP)->IsWindowEnabled());
    EXPECT_FALSE(dlg->GetDlgItem(CCmdLiquidPlaceDlg::IDC_DOWN)->IsWindowEnabled());
    testsupport::WindowDriver(*dlg).Click(IDCANCEL);
    EXPECT_EQ(LastClose(), 2);
}

TEST_F(PlaceDlgTest, DatesAreNormalisedAndOldOnesRefused)
{
    ThreePoints();
    auto dlg = Open();
    CSpread7& g = dlg->Grid();
    // Eight digits without separators are accepted and rewritten with slashes, with no message.
    g.UserEdit(ColStart, 1, CString(u"20240315"));
    EXPECT_EQ(SprGetText(&g, ColStart, 1), CString(u"2024/03/15"));
    EXPECT_EQ(boxes.Count(), 0);
    // This is the day before the earliest date allowed. The cell is emptied, the message appears,
    // and the working copy holds time 0.
    g.UserEdit(ColEnd, 1, CString(u"1969/12/31"));
    EXPECT_EQ(SprGetText(&g, ColEnd, 1), CString());
    EXPECT_EQ(boxes.LastText(), CString(kRangeMessage));
    EXPECT_EQ(dlg->WorkingCopy().GetAt(0)->timeEnd().GetTime(), 0);

    // A pasted block is normalised without messages.
    boxes.Clear();
    // The tab separates two columns, so this one line fills the start and end dates of row 2, one
    // valid and one too old. The old date is blanked as when typed, but without a box.
    AfxClipboard().SetText(CString(u"20240401\t1969/12/31\n"));
    g.UserSelect(ColStart, 2, ColStart, 2, ColStart, 2);
    short key = 'V';
    key = g.UserKeyDown(key, 2);
    EXPECT_EQ(SprGetText(&g, ColStart, 2), CString(u"2024/04/01"));
    EXPECT_EQ(SprGetText(&g, ColEnd, 2), CString());
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_EQ(FormatDate(dlg->WorkingCopy().GetAt(1)->timeStart()), CString(u"2024/04/01"));
}

TEST_F(PlaceDlgTest, MarksFollowClicksAndTheMenu)
{
    ThreePoints();
    auto dlg = Open();
    CSpread7& g = dlg->Grid();
    // One click sets the mark in the working copy and colours the row as far as the remark column.
    g.UserClick(ColConfirm, 2);
    EXPECT_EQ(dlg->WorkingCopy().GetAt(1)->bConfirm(), 1);
    EXPECT_EQ(g.CellAt(ColRemark, 2)->back, kConfirmBack);

    g.UserSelect(ColInvalid, 1, ColInvalid, 3, ColInvalid, 1);
    // The handler stands in for the popup menu and picks ID_CHECK_ON at once. It is set through a
    // static function and would outlast this test, so the old one is put back at the end. The
    // checks in between are EXPECTs, which do not return early and skip that.
    auto old = CMenu::SetPopupHandler([](const CMenu&, int, int) { return UINT(CCmdLiquidPlaceDlg::ID_CHECK_ON); });
    CRect rect;
    g.GetWindowRect(&rect);
    EXPECT_TRUE(dlg->ShowCheckMenu(rect.CenterPoint()));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(dlg->WorkingCopy().GetAt(i)->bInvalid(), 1);
    // This selection runs from the mark column into the name column, so no menu is offered and the
    // marks stay as they are.
    g.UserSelect(ColInvalid, 1, ColName, 1, ColInvalid, 1);
    EXPECT_FALSE(dlg->ShowCheckMenu(rect.CenterPoint())) << "only a selection of one mark column";
    CMenu::SetPopupHandler(old);
}

TEST_F(PlaceDlgTest, ABoringNumberIsAWholeNumberAndARefusalSaysWhy)
{
    ThreePoints();
    auto dlg = Open();
    // This test types through the window rather than calling UserEdit, so the dialog is shown
    // first.
    dlg->ShowWindow(SW_SHOW);
    testsupport::WindowDriver w(*dlg);
    const struct
    {
        const char* typed;
        const char16_t* refusal; // empty: taken
        // The cases share the cell in row 1, so their order matters. The refused entries come
        // first, while the number is still -1; after 12 had been taken, a refusal would leave 12
        // there.
        int kept;
    } cases[] = {
        {"B-1", u"整数を入力してください。", -1},
        {"123456", u"0 から 99999 までの整数を入力してください。", -1},
        {"12", nullptr, 12},
        {"99999", nullptr, 99999},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so that the counts below belong to this entry alone.
        boxes.Clear();
        w.ClickCell(CCmdLiquidPlaceDlg::IDC_GRID, ColBoring, 1);
        w.Type(CCmdLiquidPlaceDlg::IDC_GRID, QString::fromLatin1(c.typed));
        w.Key(CCmdLiquidPlaceDlg::IDC_GRID, Qt::Key_Return);
        if (c.refusal) {
            ASSERT_EQ(boxes.Count(), 1) << c.typed << ": the user is told";
            const QString text = boxes.LastText().ToQString();
            EXPECT_TRUE(text.startsWith(QString::fromUtf16(c.refusal))) << text.toStdString();
            // Why: the number is kept as a number, a name goes beside it.
            EXPECT_TRUE(text.contains(QStringLiteral("ボーリング番号"))) << text.toStdString();
            EXPECT_TRUE(text.contains(QStringLiteral("「地点名」"))) << text.toStdString();
        } else {
            EXPECT_EQ(boxes.Count(), 0) << c.typed;
        }
        EXPECT_EQ(dlg->WorkingCopy().GetAt(0)->boringID(), c.kept) << c.typed;
        if (c.kept < 0) {
            EXPECT_EQ(SprGetText(&dlg->Grid(), ColBoring, 1), CString()) << c.typed << ": the cell keeps its value";
        }
    }
    w.Click(IDCANCEL);
}

TEST_F(PlaceDlgTest, ANameTypedAfterSelectAllIsKept)
{
    ThreePoints();
    auto dlg = Open();
    dlg->ShowWindow(SW_SHOW);
    testsupport::WindowDriver w(*dlg);
    // Ctrl+A on the table, then the name typed into the cell.
    w.ClickCell(CCmdLiquidPlaceDlg::IDC_GRID, ColName, 2);
    // No cell is open for editing yet, so this selects in the table. The name typed next must
    // still land in row 2, the cell clicked before.
    w.Key(CCmdLiquidPlaceDlg::IDC_GRID, Qt::Key_A, Qt::ControlModifier);
    w.Type(CCmdLiquidPlaceDlg::IDC_GRID, QStringLiteral("No.7"));
    w.Key(CCmdLiquidPlaceDlg::IDC_GRID, Qt::Key_Return);
    EXPECT_EQ(SprGetText(&dlg->Grid(), ColName, 2), CString(u"No.7"));
    EXPECT_EQ(dlg->WorkingCopy().GetAt(1)->Name(), CString(u"No.7"));
    // Ctrl+A inside the open cell, the old name typed over.
    w.ClickCell(CCmdLiquidPlaceDlg::IDC_GRID, ColName, 3);
    // F2 opens the cell first, so that Ctrl+A selects the text inside it. B-9 then replaces the C
    // instead of being added to it.
    w.Key(CCmdLiquidPlaceDlg::IDC_GRID, Qt::Key_F2);
    w.Key(CCmdLiquidPlaceDlg::IDC_GRID, Qt::Key_A, Qt::ControlModifier);
    w.Type(CCmdLiquidPlaceDlg::IDC_GRID, QStringLiteral("B-9"));
    w.Key(CCmdLiquidPlaceDlg::IDC_GRID, Qt::Key_Return);
    EXPECT_EQ(dlg->WorkingCopy().GetAt(2)->Name(), CString(u"B-9"));
    w.Click(IDOK);
    // A is unchanged, so typing after selecting everything altered just the one cell.
    EXPECT_EQ(Names(), (std::vector<CString> {CString(u"A"), CString(u"No.7"), CString(u"B-9")}));
}

TEST_F(PlaceDlgTest, EscapeAsksBeforeTypedPointsAreGivenUp)
{
    ThreePoints();
    auto dlg = Open();
    dlg->ShowWindow(SW_SHOW);
    testsupport::WindowDriver w(*dlg);
    w.Click(CCmdLiquidPlaceDlg::IDC_ADD);
    dlg->Grid().UserEdit(ColName, 4, CString(u"D"));
    // No: the dialog stays open with the typed point.
    boxes.QueueAnswer(IDNO);
    w.Key(CCmdLiquidPlaceDlg::IDC_GRID, Qt::Key_Escape);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_TRUE(boxes.LastText().Find(CString(u"破棄")) >= 0) << boxes.LastText().ToUtf8();
    // -1 means no close message was sent, so after the answer No the frame still counts the dialog
    // as open.
    EXPECT_EQ(LastClose(), -1);
    EXPECT_EQ(dlg->WorkingCopy().GetSize(), 4);
    // Yes: closed as キャンセル, the project untouched.
    boxes.QueueAnswer(IDYES);
    // The Cancel button leads to the same question as Escape. After Yes, point D is gone, since it
    // existed only in the working copy.
    w.Click(IDCANCEL);
    EXPECT_EQ(LastClose(), 2);
    EXPECT_EQ(Points().GetSize(), 3);
}

TEST_F(PlaceDlgTest, CancelWithoutAnEditClosesWithoutAQuestion)
{
    ThreePoints();
    auto dlg = Open();
    testsupport::WindowDriver(*dlg).Click(IDCANCEL);
    // The counterpart of the Escape test: the question depends on there being edits to lose.
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_EQ(LastClose(), 2);
}
