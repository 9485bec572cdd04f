// The slip-circle result list as a dialog: the calculation it runs, Cancel
// after a change, the report switches it leaves off, the refused
// calculations, the slice information and the print of the slice tables.
#include "CaseProject.h"
#include "common/LeveeSection.h"
#include "common/SymmetricLevee.h"
#include "common/WindowDriver.h"
#include "dialogs/countermeasure/PrintEntryArwDlg.h"
#include "dialogs/countermeasure/PrintEntryDlg.h"
#include "dialogs/section/CmdResultDlg.h"
#include "dialogs/section/CmdResultShowInfoDlg.h"
#include "dialogs/section/CmdSliceDlg.h"
#include "dialogs/section/CmdSliceLiquidDlg.h"
#include "dialogs/section/CmdSliceLiquidSubDlg.h"
#include "framework/Clipboard.h"
#include "stage/ErrorListDlg.h"
#include "stage/SpreadHelpers.h"

#include "common/ArchiveBytes.h"
#include "model/AppMessage.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>
#include <set>
#include <tuple>

using casefixture::CaseProject;
using testsupport::RadiusSearch;

namespace {

class CmdResultDlgTest : public CaseProject
{
protected:
    CmdResultDlgTest() { Build(); }
    tagPRINTINFO& Print() { return core.m_Core.m_PrintInfo; }
    // Runs the list on set; look acts on the list, nested dialogs answer
    // Cancel unless inner says otherwise.
    INT_PTR Run(int set, std::function<void(CCmdResultDlg&)> look, std::function<void(CDialog&)> inner = {})
    {
        CCmdResultDlg dlg;
        dlg.SetManageCore(&core, set);
        AnswerModal(IDCANCEL, [look, inner](CDialog& d) {
            if (auto* list = dynamic_cast<CCmdResultDlg*>(&d))
                look(*list);
            else if (inner)
                inner(d);
        });
        return dlg.DoModal();
    }
    // Runs the list on set 0, computes, and looks at each side's list in
    // turn.
    void ComputeAndLookAtBothSides(std::function<void(CCmdResultDlg&, int side)> look)
    {
        Run(0, [look](CCmdResultDlg& d) {
            testsupport::WindowDriver w(d);
            w.Click(CCmdResultDlg::IDC_CALC);
            for (int side : {0, 1}) {
                w.Click(side == 0 ? CCmdResultDlg::IDC_LEFT : CCmdResultDlg::IDC_RIGHT);
                look(d, side);
            }
        });
    }
};

std::string CellText(CSpread7& grid, long col, long row)
{
    return SprGetText(&grid, col, row).ToQString().toStdString();
}

} // namespace

TEST_F(CmdResultDlgTest, ARunListsTheCirclesAdoptsOneAndCancelThenClosesAsOk)
{
    const INT_PTR result = Run(0, [this](CCmdResultDlg& d) {
        testsupport::WindowDriver w(d);
        EXPECT_EQ(d.ListGrid().GetMaxRows(), 0) << "nothing computed yet";
        EXPECT_FALSE(w.Control(CCmdResultDlg::IDC_SLICE)->isEnabled());
        EXPECT_FALSE(w.Control(CCmdResultDlg::IDC_COPY_ARN)->isVisible());
        EXPECT_FALSE(w.Control(CCmdResultDlg::IDC_RIGHT)->isEnabled()) << "the right side is not studied";
        CString plan;
        d.GetDlgItemText(CCmdResultDlg::IDC_PLAN_FS, plan);
        EXPECT_EQ(plan, CString(u"1.200")) << "with the decimals of the planned safety factor";
        w.Click(CCmdResultDlg::IDC_CALC);
        EXPECT_TRUE(d.IsWindowVisible()) << "back after the calculation";
        // The keys go to the new list.
        QWidget* list = w.Control(CCmdResultDlg::IDC_LIST);
        QWidget* focus = d.Widget()->focusWidget();
        EXPECT_TRUE(focus && (focus == list || list->isAncestorOf(focus)))
            << (focus ? focus->metaObject()->className() : "no focus");
        EXPECT_TRUE(d.IsChanged());
        const long rows = d.ListGrid().GetMaxRows();
        ASSERT_GT(rows, 0);
        int checked = 0;
        for (long r = 1; r <= rows; ++r)
            checked += SprGetIntComma(&d.ListGrid(), 1, r) == 1 ? 1 : 0;
        EXPECT_EQ(checked, 1);
        EXPECT_TRUE(w.Control(CCmdResultDlg::IDC_SLICE)->isEnabled());
        EXPECT_FALSE(SprGetText(&d.FsGrid(), 1, 1).IsEmpty());
        // A row left for another shows that one's circle.
        d.ListGrid().UserMoveTo(2, 2);
        EXPECT_EQ(Result().pPointSlide, d.List().RowPoint(2));
        // The box of another row moves the adoption.
        d.ListGrid().UserPress(1, 3);
        EXPECT_EQ(Result().meshResult[0].selectResult.GetSelect(0, 0), d.List().RowPoint(3));
        EXPECT_EQ(SprGetText(&d.FsGrid(), 1, 1), SprGetText(&d.ListGrid(), 8, 3));
        d.SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(result, IDOK) << "the case is brought up to date after a run";
    EXPECT_TRUE(Case().IsExistResult(0));
    EXPECT_EQ(Result().keyShow.nShowSide, -1);
    EXPECT_EQ(Result().pPointSlide, nullptr);
    EXPECT_NE(Result().meshResult[0].selectResult.GetSelect(0, 0), nullptr) << "the adopted circle stays";
    EXPECT_EQ(Result().pairSort.nColumn, 8);
}

TEST_F(CmdResultDlgTest, CancelWithoutAChangeLeavesNoReportSwitchedOn)
{
    Compute();
    Print().bAntei[0] = Print().bAntei[1] = 1;
    Print().bSlice[0] = Print().bSlice[1] = 1;
    const INT_PTR result = Run(0, [](CCmdResultDlg& d) {
        EXPECT_GT(d.ListGrid().GetMaxRows(), 0);
        testsupport::WindowDriver(d).Key(0, Qt::Key_Escape);
    });
    EXPECT_EQ(result, IDCANCEL);
    for (int set = 0; set < 2; ++set) {
        EXPECT_EQ(Print().bAntei[set], 0) << set;
        EXPECT_EQ(Print().bSlice[set], 0) << set;
    }
    EXPECT_EQ(Result().keyShow.nShowSide, -1);
    EXPECT_NE(Result().pPointSlide, nullptr) << "Cancel leaves the shown circle";

    // New display conditions are a change: Cancel closes as OK.
    const INT_PTR changed = Run(
        0,
        [](CCmdResultDlg& d) {
            testsupport::WindowDriver(d).Click(CCmdResultDlg::IDC_SHOW_INFO);
            EXPECT_TRUE(d.IsChanged());
            d.SendMessage(WM_COMMAND, IDCANCEL, 0);
        },
        [](CDialog& d) {
            testsupport::WindowDriver w(d);
            w.Tick(CCmdResultShowInfoDlg::IDC_ABNORMAL, false);
            w.Click(IDOK);
        });
    EXPECT_EQ(changed, IDOK);
}

TEST_F(CmdResultDlgTest, TheCalculationIsRefusedForTheCountermeasureSetAndForMissingInput)
{
    Run(1, [](CCmdResultDlg& d) { testsupport::WindowDriver(d).Click(CCmdResultDlg::IDC_CALC); });
    EXPECT_EQ(boxes.LastText(), CString(u"対策工計算は非対応です。"));
    EXPECT_FALSE(Case().IsExistResult(1));

    Case().m_prmSection.danmenTikei.blocks.RemoveAll(true);
    std::vector<CString> errors;
    const INT_PTR result = Run(
        0, [](CCmdResultDlg& d) { testsupport::WindowDriver(d).Click(CCmdResultDlg::IDC_CALC); },
        [&errors](CDialog& d) {
            if (auto* list = dynamic_cast<CErrorListDlg*>(&d))
                errors = list->m_errors;
        });
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors[0], CString(u"計算するには地層ブロックが必要です。"));
    EXPECT_EQ(result, IDCANCEL) << "nothing was computed";
    EXPECT_FALSE(Case().IsExistResult(0));
}

TEST_F(CmdResultDlgTest, TheSliceInformationShowsTheActiveCircleAndGivesTheSectionBack)
{
    Compute();
    Case().m_view.SetRange(0, -10, 40, 10);
    const double zoom = Case().m_view._zoom;
    core.m_bArcAutoZoom = 1;
    Run(
        0,
        [](CCmdResultDlg& d) {
            d.ListGrid().UserMoveTo(2, 2);
            testsupport::WindowDriver(d).Click(CCmdResultDlg::IDC_SLICE);
            testsupport::WindowDriver(d).Click(IDOK);
        },
        [this, zoom](CDialog& d) {
            auto* slices = dynamic_cast<CCmdSliceDlg*>(&d);
            if (!slices)
                return;
            CSliceList* list = slices->GetSliceList();
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(Result().pSliceInfo, list) << "the section draws the slices";
            const long rows = slices->Grid().GetMaxRows();
            EXPECT_EQ(rows, list->GetSliceSize() + 1);
            EXPECT_EQ(SprGetText(&slices->Grid(), SS_HEADER, rows), CString(u"計"));
            EXPECT_NE(Case().m_view._zoom, zoom) << "zoomed to the circle";
            testsupport::WindowDriver w(d);
            w.Click(CCmdSliceDlg::IDC_COPY);
            EXPECT_EQ(AfxClipboard().GetText().Find(CString(u"合計\t")) > 0, true);
            w.Click(IDOK);
        });
    EXPECT_EQ(Result().pSliceInfo, nullptr);
    EXPECT_DOUBLE_EQ(Case().m_view._zoom, zoom) << "the view as it was";
    EXPECT_EQ(Result().keyShow.GetDrawMode(), 0);
}

TEST_F(CmdResultDlgTest, TheSliceSwitchIsSetOnlyOnceAnItemIsTickedAndACancelledPreviewPrintsNothing)
{
    Compute();
    Print().bSlice[0] = 0;
    Print().bSlice[1] = 1;
    auto answer = [](bool tick) {
        return [tick](CDialog& d) {
            if (d.GetTemplateId() != UINT(CPrintEntryDlg::IDD))
                return;
            testsupport::WindowDriver w(d);
            w.Click(CPrintEntryDlg::IDC_ALL_OFF);
            if (tick)
                w.Tick(CPrintEntryDlg::IDC_COORD);
            w.Click(IDOK);
        };
    };
    // Nothing ticked: refused, and Cancel leaves the switches alone.
    {
        CPrintEntryDlg dlg;
        dlg.SetManageCore(&core, 0, 1, 0);
        AnswerModal(IDCANCEL, answer(false));
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_EQ(boxes.LastText(), CString(u"印刷する項目がありません。"));
        EXPECT_EQ(Print().bSlice[0], 0);
        EXPECT_EQ(Print().bSlice[1], 1);
    }
    // One item: the set's slice report alone; the cancelled preview still
    // ends the items with OK and no output.
    CPrintEntryDlg dlg;
    dlg.SetManageCore(&core, 0, 1, 0);
    AnswerModal(IDCANCEL, answer(true));
    Print().bAntei[0] = 1;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetOutput(), -1);
    EXPECT_EQ(Print().bSlice[0], 1);
    EXPECT_EQ(Print().bSlice[1], 0);
    EXPECT_EQ(Print().bAntei[0], 0);
    EXPECT_EQ(Print().bSliceItem[1], 1);
    EXPECT_EQ(Print().bSliceItem[0], 0);
    EXPECT_EQ(Case().m_printIndex, 0);
    EXPECT_EQ(Case().m_pPrintReg, &core.m_Core.m_CoreMeasure.m_Reg);
}

TEST_F(CmdResultDlgTest, ACircleWithoutLoadsHasNoSurchargeTableToPrint)
{
    Compute();
    Print().bSliceItem[3] = 1;
    CPrintEntryDlg dlg;
    dlg.SetManageCore(&core, 0, 1, 0);
    AnswerModal(IDCANCEL, [](CDialog& d) {
        if (d.GetTemplateId() != UINT(CPrintEntryDlg::IDD))
            return;
        testsupport::WindowDriver w(d);
        EXPECT_FALSE(w.Control(CPrintEntryDlg::IDC_LOAD)->isEnabled());
        w.Click(CPrintEntryDlg::IDC_ALL_ON);
        EXPECT_EQ(d.IsDlgButtonChecked(CPrintEntryDlg::IDC_LOAD), UINT(BST_UNCHECKED));
        EXPECT_EQ(d.IsDlgButtonChecked(CPrintEntryDlg::IDC_LIQUID), UINT(BST_CHECKED));
        w.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(Print().bSliceItem[3], 0);
}

TEST_F(CmdResultDlgTest, TheSheetPileItemsNeedOneTickedAndEscapeDoesNotClose)
{
    Print().bArwStress = 1;
    Print().bArwFrame = 0;
    CPrintEntryArwDlg dlg;
    dlg.SetManageCore(&core);
    AnswerModal(IDCANCEL, [](CDialog& d) {
        testsupport::WindowDriver w(d);
        EXPECT_EQ(d.IsDlgButtonChecked(CPrintEntryArwDlg::IDC_STRESS), UINT(BST_CHECKED));
        w.Key(0, Qt::Key_Escape);
        EXPECT_EQ(d.GetModalResult(), -1);
        w.Tick(CPrintEntryArwDlg::IDC_STRESS, false);
        w.Click(IDOK);
        EXPECT_EQ(d.GetModalResult(), -1) << "nothing to print";
        w.Tick(CPrintEntryArwDlg::IDC_FRAME);
        w.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(boxes.LastText(), CString(u"印刷する項目がありません。"));
    EXPECT_EQ(Print().bArwStress, 0);
    EXPECT_EQ(Print().bArwFrame, 1);
}

TEST_F(CmdResultDlgTest, TheOverburdenOpensOnlyWhereFlIsComputedPerSlice)
{
    Compute();
    for (int method : {0, 2}) {
        Result().prmCalc.nDuMethod = method;
        modalIds.clear();
        CCmdSliceLiquidDlg dlg;
        dlg.SetManageCore(&core, nullptr, 0);
        AnswerModal(IDCANCEL, [method](CDialog& d) {
            if (d.GetTemplateId() != UINT(CCmdSliceLiquidDlg::IDD))
                return;
            testsupport::WindowDriver w(d);
            EXPECT_EQ(w.Control(CCmdSliceLiquidDlg::IDC_OVERBURDEN)->isVisible(), method == 2) << method;
            if (method == 2)
                w.Click(CCmdSliceLiquidDlg::IDC_OVERBURDEN);
        });
        dlg.DoModal();
        const std::vector<UINT> expected = method == 2
            ? std::vector<UINT> {CCmdSliceLiquidDlg::IDD, CCmdSliceLiquidSubDlg::IDD}
            : std::vector<UINT> {CCmdSliceLiquidDlg::IDD};
        EXPECT_EQ(modalIds, expected);
    }
}

TEST_F(CmdResultDlgTest, ASidePictureSwitchesToItsSideOnlyWhileTheSideIsStudied)
{
    Compute();
    Run(0, [this](CCmdResultDlg& d) {
        testsupport::WindowDriver w(d);
        const long left = d.ListGrid().GetMaxRows();
        w.Click(CCmdResultDlg::IDC_RIGHT_PICTURE);
        EXPECT_EQ(Result().keyShow.nShowSide, 0) << "the right side is not studied";
        EXPECT_EQ(d.ListGrid().GetMaxRows(), left);
    });
    Case().m_prmArc[0].packArea[1].bUseSide = 1;
    Run(0, [this](CCmdResultDlg& d) {
        testsupport::WindowDriver w(d);
        w.Click(CCmdResultDlg::IDC_RIGHT_PICTURE);
        EXPECT_EQ(d.IsDlgButtonChecked(CCmdResultDlg::IDC_RIGHT), UINT(BST_CHECKED));
        EXPECT_EQ(d.IsDlgButtonChecked(CCmdResultDlg::IDC_LEFT), UINT(BST_UNCHECKED));
        EXPECT_EQ(Result().keyShow.nShowSide, 1);
        EXPECT_EQ(d.ListGrid().GetMaxRows(), 0) << "no circles on the right";
        EXPECT_FALSE(w.Control(CCmdResultDlg::IDC_SLICE)->isEnabled());
        EXPECT_EQ(Result().pPointSlide, nullptr);
        w.Click(CCmdResultDlg::IDC_LEFT);
        EXPECT_GT(d.ListGrid().GetMaxRows(), 0);
        EXPECT_NE(Result().pPointSlide, nullptr) << "the first circle is shown";
    });
}

// The small bank is symmetric about x = 20: searched on both sides with
// mirrored centre grids, each side's list holds its own circles only, led
// by the mirror image of the other's least circle with the same factor.
TEST_F(CmdResultDlgTest, BothSidesOfTheSymmetricBankListTheirOwnCirclesLedByMirroredOnes)
{
    CArcPack& right = *Case().m_prmArc[0].GetAreaSet(1);
    right.bUseSide = 1;
    RadiusSearch(right.setRadius, 40 - 18, 40 - 14, 4, 8, 12, 4, 6, 10, 2);
    struct Row
    {
        std::string x, y, r, fs;
    };
    Row first[2];
    std::string least[2];
    long count[2] = {0, 0};
    ComputeAndLookAtBothSides([&](CCmdResultDlg& d, int side) {
        CSpread7& grid = d.ListGrid();
        const long rows = grid.GetMaxRows();
        count[side] = rows;
        ASSERT_GT(rows, 0) << side;
        for (long r = 1; r <= rows; ++r) {
            const double x = std::stod(CellText(grid, CResultList::ColX, r));
            EXPECT_GE(x, side == 0 ? 14 : 22) << side << " row " << r;
            EXPECT_LE(x, side == 0 ? 18 : 26) << side << " row " << r;
        }
        first[side] = {CellText(grid, CResultList::ColX, 1), CellText(grid, CResultList::ColY, 1),
            CellText(grid, CResultList::ColRadius, 1), CellText(grid, CResultList::ColFs, 1)};
        least[side] = CellText(d.FsGrid(), side + 1, 1);
    });
    EXPECT_EQ(count[0], count[1]);
    const double x0 = std::stod(first[0].x);
    const double x1 = std::stod(first[1].x);
    EXPECT_DOUBLE_EQ(x0, 40 - x1);
    EXPECT_EQ(first[0].y, first[1].y);
    EXPECT_EQ(first[0].r, first[1].r);
    EXPECT_EQ(first[0].fs, first[1].fs);
    EXPECT_FALSE(least[0].empty());
    EXPECT_EQ(least[0], least[1]);
    EXPECT_EQ(least[0], first[0].fs);
}

// The levee of x 0 to 60 is symmetric about x = 30 and its sides search
// mirrored centre grids: each side lists the mirror images of the other's
// circles with the same factors, also those whose far end passes the
// opposite toe (their ends lie at one height, on the level ground beyond
// either toe), and both sides' least factors are one.
TEST_F(CmdResultDlgTest, TheSidesOfASymmetricLeveeListMirroredCirclesWithEqualLeastFactors)
{
    Case().Init();
    testsupport::BuildSymmetricLevee(Case());
    using Row = std::tuple<std::string, std::string, std::string, std::string>;
    std::set<Row> rows[2];
    std::string least[2];
    ComputeAndLookAtBothSides([&](CCmdResultDlg& d, int side) {
        CSpread7& grid = d.ListGrid();
        for (long r = 1; r <= grid.GetMaxRows(); ++r) {
            // The right side's centres told as their mirror images.
            double x = std::stod(CellText(grid, CResultList::ColX, r));
            if (side == 1)
                x = 60 - x;
            rows[side].insert({QString::number(x, 'f', 3).toStdString(), CellText(grid, CResultList::ColY, r),
                CellText(grid, CResultList::ColRadius, r), CellText(grid, CResultList::ColFs, r)});
        }
        least[side] = CellText(d.FsGrid(), side + 1, 1);
    });
    // 2 x 2 centres with two radii, every circle a slip of its side.
    EXPECT_EQ(modalIds, std::vector<UINT> {CCmdResultDlg::IDD}) << "no input error";
    EXPECT_EQ(rows[0].size(), 8u);
    EXPECT_EQ(rows[0], rows[1]);
    // The circle from the level ground before the left toe to that beyond
    // the right one.
    EXPECT_TRUE(std::any_of(rows[0].begin(), rows[0].end(), [](const Row& r) {
        return std::get<0>(r) == "28.000" && std::get<1>(r) == "13.000" && std::get<2>(r) == "15.500";
    }));
    EXPECT_FALSE(least[0].empty());
    EXPECT_EQ(least[0], least[1]);
}

namespace {

// The main window of a run that the user cancels with Escape on the
// progress window as the contours of the run begin: the key waits in the
// queue until the run lets the windows take their messages.
class EscapeAtTheContours : public CWnd
{
public:
    EscapeAtTheContours()
        : m_previous(AfxGetMainWnd())
    {
        AfxSetMainWnd(this);
    }
    ~EscapeAtTheContours() override { AfxSetMainWnd(m_previous); }
    bool pressed = false;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_APP_STABILITY_STATE && wParam == 99 && !pressed) {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (!w->isVisible() || w->windowTitle() != QStringLiteral("計算中"))
                    continue;
                w->activateWindow();
                w->setFocus(Qt::OtherFocusReason);
                QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : w;
                const QString escape(QChar(27));
                QCoreApplication::postEvent(
                    target, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, escape));
                QCoreApplication::postEvent(
                    target, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier, escape));
                pressed = true;
            }
        }
        return m_previous ? m_previous->SendMessage(message, wParam, lParam) : 1;
    }

private:
    CWnd* m_previous;
};

} // namespace

// Escape on the progress window while the contours of a new run are made:
// the run stops there and the case is as it was before "計算開始", its
// computed result with it, so that closing the list changes nothing.
TEST_F(CmdResultDlgTest, EscapeWhileTheContoursAreMadeLeavesTheCaseAsItWas)
{
    Compute();
    auto stored = [this] { return testsupport::StoreBytes([&](CArchive& ar) { Case().Store(ar, 101); }); };
    // The next run would search other radii.
    Case().m_prmArc[0].GetAreaSet(0)->setRadius.dRange2 = 12;
    QByteArray before;
    const int circles = Result().meshResult[0].aryCenter.GetAt(0)->GetSize();
    EscapeAtTheContours main;
    const INT_PTR result = Run(0, [&](CCmdResultDlg& d) {
        // As the open list has it (with its sort column).
        before = stored();
        const long rows = d.ListGrid().GetMaxRows();
        testsupport::WindowDriver(d).Click(CCmdResultDlg::IDC_CALC);
        EXPECT_TRUE(main.pressed) << "the contours were made";
        EXPECT_TRUE(d.IsWindowVisible()) << "back after the calculation";
        EXPECT_FALSE(d.IsChanged());
        EXPECT_EQ(d.ListGrid().GetMaxRows(), rows) << "the list of the circles computed before";
        d.SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(result, IDCANCEL) << "nothing to bring up to date";
    EXPECT_EQ(Result().meshResult[0].aryCenter.GetAt(0)->GetSize(), circles);
    EXPECT_FALSE(Result().IsModify());
    EXPECT_TRUE(stored() == before) << "the case's record is the one before the run";
}
