// The stratum dialogs: the layer table read leniently while editing and
// strictly on OK, the depth check before a point is left, the single base
// layer, the code menus, the pick mode of the section editor and the
// building form's N-value correction.
#include "../results/ResultFixture.h"
#include "common/WindowDriver.h"
#include "dialogs/liquefaction/CmdLiquidKhDlg.h"
#include "dialogs/liquefaction/LiquidKhTable.h"
#include "dialogs/liquefaction/SoilCodeMenu.h"
#include "framework/ui/controls/Menu.h"
#include "framework/ui/grid/SpreadView.h"
#include "stage/SpreadHelpers.h"

#include <QScrollBar>
#include <QWidget>

using namespace khtable;
using resultfixture::ResultProject;

namespace {

// One text serves every order fault, so the tests compare it whole for a blanked depth, a first
// depth of 0, a falling depth and a repeated one.
const char16_t* const kOrderMessage = u"データの入力に誤りがあります。以下の項目を確認して修正してください。"
                                      u"\n　・深度が降順になっている。\n　・空白行がデータ間にある。";

// Builds one layer per depth, alike in all but the depth, which is that of the layer's lower
// boundary. The order isn't checked, so a test can build a faulty set such as {3.0, 2.0} on
// purpose.
CPrmSoil Layers(std::initializer_list<double> depths)
{
    CPrmSoil soil;
    for (double d : depths) {
        tagSOIL* s = soil.AddNew();
        s->depth = d;
        s->age = 0;
        s->soilType = 1;
        s->gmt = 18;
        s->gmsat = 19;
    }
    return soil;
}

// Run opens either stratum dialog on the project from TwoPoints and hands it to a callback. Inside
// the callback a test compares the grid, the dialog's working copy and the project's Points();
// these differ until a page is written. Last tells which messages reached the frame.
class KhDlgTest : public ResultProject
{
protected:
    // Selects B-1, so a dialog opens there with B-2 left to page to. Type 3 is the one used with
    // the building form.
    void TwoPoints(int type = 0)
    {
        // A braced list can't stand in a conditional expression, so both branches name their type.
        Start(type, type == 3 ? std::initializer_list<int> {0, 1} : std::initializer_list<int> {2, 3});
        AddPoint(CString(u"B-1"), 6);
        AddPoint(CString(u"B-2"), 4);
        Points().SetSelAnalyze(0);
    }
    // Searches from the newest message back and returns its wParam. The result is -1 if the id was
    // never sent, which keeps "sent with 0" apart from "not sent".
    long long Last(UINT id) const
    {
        for (auto it = frame.messages.rbegin(); it != frame.messages.rend(); ++it)
            if (it->id == id)
                return (long long)it->wParam;
        return -1;
    }
    // A given setup replaces the SetManageCore call, so it has to make that call itself. The
    // dialog is local to this method: a callback must copy out what the test needs later, as a
    // pointer to the dialog is dead after the return.
    template <class Dialog> INT_PTR Run(std::function<void(Dialog&)> look, std::function<void(Dialog&)> setup = {})
    {
        AnswerModal(IDCANCEL, [look](CDialog& d) {
            if (auto* k = dynamic_cast<Dialog*>(&d))
                look(*k);
        });
        Dialog dlg;
        if (setup)
            setup(dlg);
        else
            dlg.SetManageCore(&core);
        return dlg.DoModal();
    }
};

} // namespace

TEST(KhTable, EmptyRowsStayWhileEditingAndGoOnOk)
{
    CSpread7 g;
    InitGrid(&g, false);
    EXPECT_EQ(g.GetMaxRows(), kMinRows);
    CPrmSoil soil = Layers({2.0, 5.0});
    // The base layer is passed as an index from 0, while grid rows count from 1: index 1 checks
    // row 2.
    Fill(&g, soil, 1, false);
    EXPECT_EQ(SprGetText(&g, ColBase, 2), CString(u"1"));
    EXPECT_EQ(g.DisplayText(ColAgeName, 1), CString(u"沖積"));
    // As a COLORREF this is red 0x30, green 0x48 and blue 0xC0, so the name is shown in a blue
    // tone.
    EXPECT_EQ(g.CellAt(ColAgeName, 1)->fore, COLORREF(0xC04830));
    // An emptied depth between two layers.
    SprClearCell(&g, ColDepth, 1);
    CPrmSoil back;
    int base = -1;
    // The first flag chooses between keeping blank rows (false) and dropping them (true). The last
    // one has the same value as in InitGrid and Fill.
    Read(&g, back, base, false, false);
    ASSERT_EQ(back.GetSize(), 2) << "kept while editing";
    EXPECT_EQ(base, 1);
    EXPECT_EQ(back.GetAt(0)->depth, BLANK_DOUBLE);
    EXPECT_EQ(CheckDepthOrder(back), CString(kOrderMessage));
    // The base index has to follow its layer. With row 1 dropped, the 5 m layer moves from index 1
    // to 0, and base goes from 1 to 0 with it.
    Read(&g, back, base, true, false);
    ASSERT_EQ(back.GetSize(), 1) << "dropped on OK";
    EXPECT_EQ(base, 0);
    // An empty string means that the order is good.
    EXPECT_EQ(CheckDepthOrder(back), CString());

    EXPECT_EQ(CheckDepthOrder(Layers({0.0, 2.0})), CString(kOrderMessage)) << "the first lies below the surface";
    EXPECT_EQ(CheckDepthOrder(Layers({3.0, 2.0})), CString(kOrderMessage));
    // Depths must rise strictly: two equal ones would enclose a layer of no thickness.
    EXPECT_EQ(CheckDepthOrder(Layers({3.0, 3.0})), CString(kOrderMessage));
}

TEST(KhTable, SixtyLayersComeBackWhole)
{
    CSpread7 g;
    InitGrid(&g, true);
    CPrmSoil soil;
    for (int i = 0; i < 60; ++i) {
        tagSOIL* s = soil.AddNew();
        // The depths run from 0.5 to 30.0 m, rising strictly as the order rule asks.
        s->depth = 0.5 * (i + 1);
        s->age = i % 3;
        // The soil code is shifted by one against the age: the rows run 0/1, 1/2, 2/0. The two
        // never agree in a row, so columns mixed up on the way would show. exam and bCsb are
        // opposites for the same effect.
        s->soilType = (i + 1) % 3;
        s->name = CString(u"層");
        s->gmt = 17.5;
        s->gmsat = 18.5;
        s->exam = i % 2;
        s->bCsb = (i + 1) % 2;
        s->aveN = i;
        s->Vsi = 100 + i;
    }
    Fill(&g, soil, 59, true);
    // The table grows past its minimum and keeps one empty row after the last layer: 60 + 1.
    EXPECT_EQ(g.GetMaxRows(), 61);
    CPrmSoil back;
    int base = -1;
    Read(&g, back, base, true, true);
    EXPECT_TRUE(back.IsSameEdit(soil));
    EXPECT_EQ(base, 59);
    // These two fields are compared on their own, so the test covers them whether or not
    // IsSameEdit looks at them.
    for (int i = 0; i < 60; ++i) {
        EXPECT_EQ(back.GetAt(i)->bCsb, soil.GetAt(i)->bCsb) << i;
        EXPECT_EQ(back.GetAt(i)->Vsi, soil.GetAt(i)->Vsi) << i;
    }
}

TEST(KhTable, UnitWeightsAboveZeroWithinTheColumnsRange)
{
    CSpread7 g;
    InitGrid(&g, false);
    Fill(&g, Layers({2.0}), -1, false);
    CMessageBoxRecorder boxes;
    // The entries run in order on the same row, so the last one taken in each column is what Read
    // finds below. 0.04 is above zero but gets the message for zero: to one decimal, as in the
    // range message, it is 0.0. Full-width digits are taken as numbers, and an empty entry is
    // allowed.
    const struct
    {
        long col;
        const char16_t* entry;
        const char16_t* message; // null: taken
    } cases[] = {{ColGmt, u"0", u"単位体積重量は 0 より大きい数値で入力してください。"},
        {ColGmsat, u"0.04", u"単位体積重量は 0 より大きい数値で入力してください。"},
        {ColGmt, u"150", u"0.0 から 99.9 までの数値を入力してください。"}, {ColGmsat, u"１９．５", nullptr},
        {ColGmt, u"", nullptr}};
    for (const auto& c : cases) {
        // Without clearing, a taken entry would still show the message of the refused one before
        // it.
        boxes.Clear();
        EXPECT_EQ(g.UserEdit(c.col, 1, CString(c.entry)), c.message == nullptr);
        EXPECT_EQ(boxes.LastText(), c.message ? CString(c.message) : CString());
    }
    CPrmSoil back;
    int base = -1;
    // The refused entries must leave no trace: ColGmsat gives the full-width 19.5, and ColGmt is
    // blank since its last entry was empty.
    Read(&g, back, base, false, false);
    ASSERT_EQ(back.GetSize(), 1);
    EXPECT_EQ(back.GetAt(0)->gmsat, 19.5);
    EXPECT_EQ(back.GetAt(0)->gmt, BLANK_DOUBLE) << "the emptied cell";
}

TEST(KhTable, MenusFitTheAgeOrTheSoilColumnsOnly)
{
    // An output of SoilCodeMenuFits: true for the age columns, false for the soil columns. It is
    // checked only where the call itself returned true.
    bool age = false;
    EXPECT_TRUE(SoilCodeMenuFits(ColAge, ColAgeName, ColAge, ColSoil, age));
    EXPECT_TRUE(age);
    // The name column alone is enough; the selection needn't include the code column beside it.
    EXPECT_TRUE(SoilCodeMenuFits(ColSoilName, ColSoilName, ColAge, ColSoil, age));
    EXPECT_FALSE(age);
    EXPECT_FALSE(SoilCodeMenuFits(ColAge, ColSoil, ColAge, ColSoil, age)) << "across both";
    EXPECT_FALSE(SoilCodeMenuFits(ColDepth, ColAge, ColAge, ColSoil, age));
}

TEST_F(KhDlgTest, OneBaseLayerAndCodesByTheMenu)
{
    TwoPoints();
    Run<CCmdLiquidKhDlg>([&](CCmdLiquidKhDlg& dlg) {
        CSpread7& g = dlg.Grid();
        // A reference into the working copy, so each press in the grid can be checked at once,
        // without closing the dialog.
        CPrmAnapack& shown = *dlg.WorkingCopy().GetAt(0);
        // Row 1 of the grid is layer 0 of the point; the base index is given in layers.
        g.UserPress(ColBase, 1);
        EXPECT_EQ(shown.BaseIDInspect(), 0);
        g.UserPress(ColBase, 2);
        EXPECT_EQ(shown.BaseIDInspect(), 1);
        EXPECT_NE(SprGetText(&g, ColBase, 1), CString(u"1")) << "the first is unchecked";
        g.UserPress(ColBase, 2);
        EXPECT_EQ(shown.BaseIDInspect(), -1) << "a click on the checked base clears it";

        CRect rect;
        g.GetWindowRect(&rect);
        // The handler answers in place of the user, with the same command for whatever menu comes
        // up. It is set for the whole CMenu class, so the old one is put back below; otherwise
        // later tests would get this answer too.
        auto old = CMenu::SetPopupHandler([](const CMenu&, int, int) { return UINT(ID_SOIL_TYPE_0); });
        g.UserSelect(ColAge, 1, ColSoil, 2, ColAge, 1);
        EXPECT_FALSE(dlg.ShowCodeMenu(rect.CenterPoint())) << "no menu across age and soil";
        // The selection covers rows 1 and 2 with row 1 active. The check on layer 1, which is row
        // 2, shows that the code goes to the whole selection and not just to the active row.
        g.UserSelect(ColSoil, 1, ColSoilName, 2, ColSoil, 1);
        EXPECT_TRUE(dlg.ShowCodeMenu(rect.CenterPoint()));
        CMenu::SetPopupHandler(old);
        EXPECT_EQ(shown.SoilInspect().GetAt(1)->soilType, 0);
        EXPECT_EQ(g.DisplayText(ColSoilName, 2), CString(u"粘性"));
        dlg.EndDialog(IDCANCEL);
    });
}

TEST_F(KhDlgTest, PagingChecksTheDepthsAndWritesThePoint)
{
    TwoPoints();
    const INT_PTR result = Run<CCmdLiquidKhDlg>([&](CCmdLiquidKhDlg& dlg) {
        testsupport::WindowDriver driver(dlg);
        CSpread7& g = dlg.Grid();
        // A depth above the layer before (5 m) is refused as it is typed,
        // with a word: kept, the layer would be 1 m thick upwards.
        const CString held = SprGetText(&g, ColDepth, 2);
        EXPECT_FALSE(g.UserEdit(ColDepth, 2, CString(u"4")));
        EXPECT_EQ(SprGetText(&g, ColDepth, 2), held) << "the depth held";
        EXPECT_FALSE(held.IsEmpty());
        EXPECT_EQ(boxes.LastText(), CString(u"深度は上の層の深度より大きい値を入力してください。"));
        // The thickness column follows the depth. Had 4 been kept under 5, it would read as a
        // negative number.
        EXPECT_FALSE(g.DisplayText(ColHeight, 2).ToQString().startsWith(u'-')) << g.DisplayText(ColHeight, 2).ToUtf8();

        // A first layer deeper than the second is refused when the point
        // is left.
        EXPECT_TRUE(g.UserEdit(ColDepth, 2, CString(u"20")));
        // The check while typing looks only at the layer above, and row 1 has none. So 30 is taken
        // although row 2 holds 20, and the fault is left for the check on paging.
        EXPECT_TRUE(g.UserEdit(ColDepth, 1, CString(u"30")));
        driver.Click(CCmdLiquidKhDlg::IDC_NEXT);
        EXPECT_EQ(boxes.LastText(), CString(kOrderMessage));
        EXPECT_EQ(dlg.WorkingCopy().GetSelIndex(), 0) << "the user stays on the page";
        // A refused page writes nothing: the project still has the 5 m it started with.
        EXPECT_EQ(Points().GetAt(0)->SoilInspect().GetAt(0)->depth, 5.0);

        // An empty row between the layers goes when the point is left.
        EXPECT_TRUE(g.UserEdit(ColDepth, 1, CString(u"5")));
        EXPECT_TRUE(g.UserEdit(ColDepth, 2, CString(u"8")));
        EXPECT_TRUE(g.UserEdit(ColDepth, 4, CString(u"12")));
        EXPECT_EQ(dlg.WorkingCopy().GetAt(0)->SoilInspect().GetSize(), 4) << "kept while editing";
        driver.Click(CCmdLiquidKhDlg::IDC_NEXT);
        EXPECT_EQ(dlg.WorkingCopy().GetSelIndex(), 1);
        // The message carries the index of the point now shown.
        EXPECT_EQ(Last(0x8007), 1);
        const CPrmSoil& written = Points().GetAt(0)->SoilInspect();
        ASSERT_EQ(written.GetSize(), 3);
        EXPECT_EQ(written.GetAt(2)->depth, 12.0);
        // Once a page has been written, Cancel can't take it back, so the button now reads "close"
        // and the dialog ends with IDOK.
        EXPECT_EQ(dlg.GetDlgItem(IDCANCEL)->GetWindowText(), CString(u"閉じる"));
        driver.Click(IDCANCEL);
    });
    EXPECT_EQ(result, IDOK) << "Cancel after a write acts as OK";
    // Sent with 0 after a write; the test for OK without an edit expects that it isn't sent at
    // all.
    EXPECT_EQ(Last(0x800E), 0);
}

TEST_F(KhDlgTest, CancelAsksBeforeTheLayersTypedOnThePageAreLost)
{
    TwoPoints();
    EXPECT_EQ(Run<CCmdLiquidKhDlg>([&](CCmdLiquidKhDlg& dlg) {
        testsupport::WindowDriver(dlg).Key(0, Qt::Key_Escape);
        EXPECT_EQ(boxes.Count(), 0) << "nothing typed: nothing to ask";
    }),
        IDCANCEL);
    Run<CCmdLiquidKhDlg>([&](CCmdLiquidKhDlg& dlg) {
        testsupport::WindowDriver driver(dlg);
        CSpread7& g = dlg.Grid();
        ASSERT_TRUE(g.UserEdit(ColDepth, 3, CString(u"25.000")));
        ASSERT_TRUE(g.UserEdit(ColName, 3, CString(u"砂")));
        // The answer is queued before the key is pressed, because the question is asked and
        // answered while Key is still running.
        boxes.QueueAnswer(IDNO);
        driver.Key(0, Qt::Key_Escape);
        ASSERT_EQ(boxes.Count(), 1);
        EXPECT_EQ(boxes.LastText(), CString(u"表示中の地点で入力した内容は破棄されます。\nよろしいですか？"));
        // The modal result stays at -1 as long as the dialog hasn't been ended.
        EXPECT_EQ(dlg.GetModalResult(), -1) << "No keeps the dialog and the layer";
        EXPECT_EQ(SprGetText(&g, ColName, 3), CString(u"砂"));
        boxes.QueueAnswer(IDYES);
        driver.Click(IDCANCEL);
        // The count runs on from the first question, so 2 means that the Cancel button asked once
        // more, as Escape did.
        EXPECT_EQ(boxes.Count(), 2);
        EXPECT_EQ(dlg.GetModalResult(), IDCANCEL);
    });
    // The third layer lived only in the dialog's working copy; the project keeps its two.
    EXPECT_EQ(Points().GetAt(0)->SoilInspect().GetSize(), 2);
}

TEST_F(KhDlgTest, OkWithoutAnEditCancels)
{
    TwoPoints();
    EXPECT_EQ(
        Run<CCmdLiquidKhDlg>([&](CCmdLiquidKhDlg& dlg) { testsupport::WindowDriver(dlg).Click(IDOK); }), IDCANCEL);
    // The result alone isn't enough: the frame must not have been told of a change either.
    EXPECT_EQ(Last(0x800E), -1);
}

TEST_F(KhDlgTest, PickModeHandsBackTheActiveRowsLayer)
{
    TwoPoints();
    // Takes the place of Run's default setup. The point is named before the core is set, and the
    // second argument turns on the pick mode.
    auto pick = [&](CCmdLiquidKhDlg& dlg) {
        dlg.SetPickedPoint(1);
        dlg.SetManageCore(&core, true);
    };
    EXPECT_EQ(Run<CCmdLiquidKhDlg>(
                  [&](CCmdLiquidKhDlg& dlg) {
                      // The dialog opens at the picked point 1 although the project's selection is
                      // 0.
                      EXPECT_EQ(dlg.WorkingCopy().GetSelIndex(), 1);
                      EXPECT_FALSE(dlg.Grid().UserEdit(ColDepth, 1, CString(u"3"))) << "read-only";
                      testsupport::WindowDriver(dlg).Click(IDOK);
                  },
                  pick),
        IDCANCEL)
        << "no active row";
    CCmdLiquidKhDlg* seen = nullptr;
    tagSOIL picked;
    int pickedPoint = -1;
    EXPECT_EQ(Run<CCmdLiquidKhDlg>(
                  [&](CCmdLiquidKhDlg& dlg) {
                      testsupport::WindowDriver driver(dlg);
                      // Paging goes from point 1 to 0. In pick mode that moves only the dialog's
                      // own selection, and no message reaches the frame.
                      driver.Click(CCmdLiquidKhDlg::IDC_PREV);
                      EXPECT_EQ(Points().GetSelIndex(), 0) << "paging leaves the project's point";
                      EXPECT_EQ(Last(0x8007), -1);
                      // OK takes the layer of the active row, so a row has to be made active
                      // first. Row 2 is the layer at 20 m.
                      dlg.Grid().UserMoveTo(ColName, 2);
                      driver.Click(IDOK);
                      seen = &dlg;
                      // Copied while the dialog still exists. The pointer kept in seen is dead
                      // after Run and is only compared with null, to prove that the callback ran.
                      picked = dlg.GetPickedSoil();
                      pickedPoint = dlg.GetPickedPoint();
                  },
                  pick),
        IDOK);
    EXPECT_NE(seen, nullptr);
    EXPECT_EQ(pickedPoint, 0);
    EXPECT_EQ(picked.depth, 20.0);
    EXPECT_EQ(picked.gmt, 18.0);
    EXPECT_EQ(picked.gmsat, 19.0);
}

TEST_F(KhDlgTest, BuildingFormShowsTheCorrectionOrItsGreyCopy)
{
    TwoPoints(3);
    Run<CCmdLiquidKhArchDlg>([&](CCmdLiquidKhArchDlg& dlg) {
        testsupport::WindowDriver driver(dlg);
        CSpread7& g = dlg.Grid();
        // The editable column and its grey copy take turns: exactly one of the two is shown,
        // depending on whether the correction is in use.
        EXPECT_TRUE(g.IsColHidden(ColCsb));
        EXPECT_FALSE(g.IsColHidden(ColCsbCopy));
        EXPECT_EQ(g.CellAt(ColCsbCopy, 1)->back, kGreyBack);
        EXPECT_FALSE(dlg.GetDlgItem(CCmdLiquidKhDlg::IDC_INP_CSB)->IsWindowEnabled());
        driver.Tick(CCmdLiquidKhDlg::IDC_USE_CSB);
        EXPECT_FALSE(g.IsColHidden(ColCsb));
        EXPECT_TRUE(g.IsColHidden(ColCsbCopy));
        EXPECT_TRUE(dlg.GetDlgItem(CCmdLiquidKhDlg::IDC_INP_CSB)->IsWindowEnabled());
        EXPECT_EQ(dlg.WorkingCopy().GetAt(0)->SoilInspect().bUseCsb(), 1);
        // Using the correction shows the column but doesn't open it for editing; that takes the
        // second switch below.
        EXPECT_TRUE(SprIsLocked(&g, ColCsb, 1)) << "the core sets the marks until they are designated";
        driver.Tick(CCmdLiquidKhDlg::IDC_INP_CSB);
        EXPECT_FALSE(SprIsLocked(&g, ColCsb, 1));

        // A depth above the layer before is refused at once; the cell keeps
        // the depth held.
        const CString held = SprGetText(&g, ColDepth, 2);
        EXPECT_FALSE(g.UserEdit(ColDepth, 2, CString(u"3")));
        EXPECT_EQ(SprGetText(&g, ColDepth, 2), held);
        EXPECT_FALSE(held.IsEmpty());
        dlg.EndDialog(IDCANCEL);
    });
}

TEST_F(KhDlgTest, RightClickMarkersKeepToTheirHeadersAsTheTableScrolls)
{
    TwoPoints();
    Run<CCmdLiquidKhDlg>([&](CCmdLiquidKhDlg& dlg) {
        testsupport::WindowDriver w(dlg);
        auto* view = dynamic_cast<CSpreadView*>(w.Control(CCmdLiquidKhDlg::IDC_GRID));
        ASSERT_NE(view, nullptr);
        const struct
        {
            QWidget* marker;
            long code;
        } marks[] = {
            {w.Control(CCmdLiquidKhDlg::IDC_AGE_MARK), ColAge}, {w.Control(CCmdLiquidKhDlg::IDC_SOIL_MARK), ColSoil}};
        // A marker sits in the header cell of the name after its code.
        auto nameHeader = [&](long code) {
            const int c = view->ColumnAt(code + 1), r = view->RowAt(SS_HEADER);
            const QRect cell(view->columnViewportPosition(c), view->rowViewportPosition(r), view->columnWidth(c),
                view->rowHeight(r));
            return QRect(view->viewport()->mapTo(view->window(), cell.topLeft()), cell.size());
        };
        // The whole cell has to lie inside the viewport: a header cut off at the edge counts as
        // out of sight, and its marker must be hidden.
        auto inSight = [&](long code) {
            return view->viewport()->rect().contains(
                QRect(view->viewport()->mapFrom(view->window(), nameHeader(code).topLeft()), nameHeader(code).size()));
        };
        // The rule in both directions: a marker is visible exactly when its header is in sight,
        // and then it lies wholly inside that header.
        auto onTheirHeaders = [&](const char* when) {
            for (const auto& m : marks) {
                ASSERT_NE(m.marker, nullptr);
                EXPECT_EQ(m.marker->isVisible(), inSight(m.code)) << when << " " << m.code;
                if (m.marker->isVisible()) {
                    EXPECT_TRUE(
                        nameHeader(m.code).contains(QRect(m.marker->mapTo(view->window(), QPoint()), m.marker->size())))
                        << when << " " << m.code;
                }
            }
        };
        onTheirHeaders("opened");
        // The check before would also pass with both markers hidden, so the opening state is
        // pinned down here.
        EXPECT_TRUE(marks[0].marker->isVisible() && marks[1].marker->isVisible());
        QScrollBar* down = view->verticalScrollBar();
        // Without room to scroll, the actions below would do nothing and the test would prove
        // nothing.
        ASSERT_GT(down->maximum(), 0) << "fifty rows do not fit";
        // A click below the scroll bar's slider: the header rows go up out
        // of sight, and their markers with them.
        down->triggerAction(QAbstractSlider::SliderPageStepAdd);
        for (const auto& m : marks)
            EXPECT_FALSE(m.marker->isVisible()) << "scrolled down";
        down->triggerAction(QAbstractSlider::SliderToMinimum);
        onTheirHeaders("scrolled back");
        // Sideways the markers go along with their columns, step by step.
        QScrollBar* across = view->horizontalScrollBar();
        ASSERT_GT(across->maximum(), 0) << "the columns are wider than the grid";
        // Checked after every single step, so a marker that catches up only at the end of the
        // scroll is found too.
        while (across->value() < across->maximum()) {
            across->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            onTheirHeaders("scrolled right");
        }
        across->triggerAction(QAbstractSlider::SliderToMinimum);
        // A narrower age column moves the soil columns and their marker left.
        view->setColumnWidth(view->ColumnAt(ColAge), view->columnWidth(view->ColumnAt(ColAge)) / 2);
        onTheirHeaders("narrower age column");
        dlg.EndDialog(IDCANCEL);
    });
}

// An entry the table refuses is told, and the cell shows again the value
// the point holds, in every column that takes a typed value; an age or soil
// code has no meaning beyond 2.
TEST_F(KhDlgTest, ARefusedEntryShowsTheHeldValueAgain)
{
    TwoPoints();
    Run<CCmdLiquidKhDlg>([&](CCmdLiquidKhDlg& dlg) {
        testsupport::WindowDriver w(dlg);
        auto* view = dynamic_cast<CSpreadView*>(w.Control(CCmdLiquidKhDlg::IDC_GRID));
        ASSERT_NE(view, nullptr);
        // A live reference to the layer in row 2; each case compares it with a copy taken before
        // the entry.
        const tagSOIL& second = *dlg.WorkingCopy().GetAt(0)->SoilInspect().GetAt(1);
        // Reads what the view displays for the cell, not the text behind it, as the point is what
        // the user sees after a refusal.
        const auto displayed = [&](long col) {
            return view->model()->index(view->RowAt(2), view->ColumnAt(col)).data(Qt::DisplayRole).toString();
        };
        const struct
        {
            long col;
            const char16_t* typed;
            const char16_t* told; // null: the column's range
        } cases[] = {{ColDepth, u"150", nullptr}, {ColDepth, u"x", u"数値を入力してください。"},
            {ColDepth, u"4", u"深度は上の層の深度より大きい値を入力してください。"},
            {ColAge, u"3", u"0 から 2 までの数値を入力してください。"}, {ColSoil, u"3", nullptr},
            {ColSoil, u"-1", nullptr}, {ColGmt, u"0", u"単位体積重量は 0 より大きい数値で入力してください。"},
            {ColGmt, u"120", nullptr}, {ColGmsat, u"abc", nullptr}};
        // Hides the fixture's recorder of the same name inside this callback; the counts below are
        // those of this one.
        CMessageBoxRecorder boxes;
        for (const auto& c : cases) {
            SCOPED_TRACE(QString::fromUtf16(c.typed).toStdString() + " in column " + std::to_string(c.col));
            const QString before = displayed(c.col);
            const tagSOIL held = second;
            // If the cell were blank beforehand, one left blank by the refusal would pass as
            // restored.
            ASSERT_FALSE(before.isEmpty());
            boxes.Clear();
            // Click, typing and Return go through the widget, so the cell editor's own way of
            // committing and refusing is tested, which UserEdit on the grid object doesn't show.
            w.ClickCell(CCmdLiquidKhDlg::IDC_GRID, c.col, 2);
            w.Type(CCmdLiquidKhDlg::IDC_GRID, QString::fromUtf16(c.typed));
            w.Key(CCmdLiquidKhDlg::IDC_GRID, Qt::Key_Return);
            // Exactly one box: an entry refused a second time as the editor closes would be told
            // twice.
            ASSERT_EQ(boxes.Count(), 1) << "refused with a word";
            if (c.told) {
                EXPECT_EQ(boxes.LastText(), CString(c.told));
            }
            EXPECT_EQ(displayed(c.col), before);
            EXPECT_EQ(second.depth, held.depth);
            EXPECT_EQ(second.age, held.age);
            EXPECT_EQ(second.soilType, held.soilType);
            EXPECT_EQ(second.gmt, held.gmt);
            EXPECT_EQ(second.gmsat, held.gmsat);
        }
        EXPECT_EQ(dlg.GetModalResult(), -1);
        dlg.EndDialog(IDCANCEL);
    });
}

// Typed as a user types, a cell at a time with Return, and left with Escape
// from the table: the typed layer is asked for as from the button.
TEST_F(KhDlgTest, EscapeFromTheTableAsksBeforeTypedLayersAreLost)
{
    for (int type : {0, 3}) {
        SCOPED_TRACE(type);
        TwoPoints(type);
        // A point whose layers are still to be typed.
        Points().GetAt(0)->ClearSoil(0);
        // The recorder is shared by both rounds; the question from the first would spoil the
        // counts of the second.
        boxes.Clear();
        // Takes the plain dialog by reference, which serves the building form too, as that derives
        // from it.
        auto look = [&](CCmdLiquidKhDlg& dlg) {
            testsupport::WindowDriver driver(dlg);
            const std::pair<long, const char*> cells[] = {{ColDepth, "25"}, {ColAge, "0"}, {ColSoil, "1"}};
            for (const auto& [col, text] : cells) {
                driver.ClickCell(CCmdLiquidKhDlg::IDC_GRID, col, 1);
                driver.Type(CCmdLiquidKhDlg::IDC_GRID, QString::fromLatin1(text));
                driver.Key(CCmdLiquidKhDlg::IDC_GRID, Qt::Key_Return);
            }
            ASSERT_EQ(boxes.Count(), 0);
            boxes.QueueAnswer(IDNO);
            driver.Key(CCmdLiquidKhDlg::IDC_GRID, Qt::Key_Escape);
            EXPECT_EQ(boxes.Count(), 1);
            EXPECT_EQ(dlg.GetModalResult(), -1) << "No keeps the dialog";
            // The 25 typed comes back with four decimals, so the entry was committed to the table
            // and not left in an open editor.
            EXPECT_EQ(SprGetText(&dlg.Grid(), ColDepth, 1), CString(u"25.0000"));
            // Ends the dialog directly; the Cancel button would ask about the typed layer again.
            dlg.EndDialog(IDCANCEL);
        };
        // Run creates the dialog itself, so the exact class has to be named here, although the
        // callback is the same.
        if (type == 3)
            Run<CCmdLiquidKhArchDlg>([&](CCmdLiquidKhArchDlg& d) { look(d); });
        else
            Run<CCmdLiquidKhDlg>([&](CCmdLiquidKhDlg& d) { look(d); });
    }
}
