// The error list, the input box, the line-type table and the sheet-pile
// type names.
#include "common/WindowDriver.h"
#include "countermeasure/estimate/EstyArwSteel.h"
#include "framework/ui/grid/Spread7.h"
#include "stage/ErrorListDlg.h"
#include "stage/InputBoxDlg.h"
#include "stage/LineType.h"
#include "stage/SpreadHelpers.h"

#include <QAbstractItemModel>
#include <QLineEdit>
#include <QTableView>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class SmallDialogsTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        CDialog::SetRunner(m_previous);
        DispatchPostedMessages();
    }
    // Only installs the runner, so it has to come before DoModal. Nothing here closes the dialog:
    // each runner ends it itself, by EndDialog, a click or the Return key.
    void Run(std::function<void(CDialog&)> runner) { m_previous = CDialog::SetRunner(std::move(runner)); }

private:
    CDialog::Runner m_previous;
};

} // namespace

TEST_F(SmallDialogsTest, TheErrorListShowsEachErrorAndCutsALongList)
{
    struct Case
    {
        int cap;
        int count;
        std::vector<QString> rows;
    };
    const QString tooMany = QString::fromUtf16(u" エラーの数が多すぎます。表示はここで打ち切ります。");
    // With a cap of 3, five errors give three rows and the notice as a fourth; exactly three
    // errors fill the cap without a notice. No errors give no rows at all. The dialog puts a space
    // before each error, so e0 is read back with one.
    for (const Case& c :
        {Case {3, 5, {" e0", " e1", " e2", tooMany}}, Case {3, 3, {" e0", " e1", " e2"}}, Case {-1, 0, {}}}) {
        std::vector<QString> shown;
        Run([&](CDialog& d) {
            auto& dlg = static_cast<CErrorListDlg&>(d);
            for (long r = 1; r <= dlg.Grid().GetMaxRows(); ++r)
                shown.push_back(SprGetText(&dlg.Grid(), 1, r).ToQString());
            EXPECT_EQ(dlg.Grid().GetSelBackColor(), RGB(219, 255, 255));
            d.EndDialog(IDOK);
        });
        CErrorListDlg dlg;
        dlg.m_cap = c.cap;
        for (int i = 0; i < c.count; ++i)
            dlg.m_errors.push_back(CString(QStringLiteral("e%1").arg(i)));
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(shown, c.rows) << c.cap << " " << c.count;
    }
}

TEST_F(SmallDialogsTest, TheErrorListShowsEachMessageWholeWithoutASpreadsheetHead)
{
    const QString longText = QString::fromUtf16(
        u"「矢板の土質条件」で地層 3 の粘着力が入力されていません。値を入力してから計算を開始してください。");
    Run([&](CDialog& d) {
        d.ShowWindow(SW_SHOW);
        auto* view = qobject_cast<QTableView*>(testsupport::WindowDriver(d).Control(CErrorListDlg::IDC_GRID));
        // A failed ASSERT returns from this lambda only, not from the test; here it keeps a null
        // view from being used below.
        ASSERT_NE(view, nullptr);
        QAbstractItemModel* model = view->model();
        ASSERT_EQ(model->rowCount(), 2) << "no header row";
        ASSERT_EQ(model->columnCount(), 1) << "no line numbers";
        const QFontMetrics fm(view->font());
        for (int r = 0; r < 2; ++r) {
            const QRect cell = view->visualRect(model->index(r, 0));
            const QString text = model->index(r, 0).data().toString();
            EXPECT_GE(cell.left(), 0) << "the first characters are in sight";
            EXPECT_LE(cell.right(), view->viewport()->width()) << "the line fits the list";
            // The height the text needs when wrapped in the cell less 6 pixels on each side: a
            // cell 300 wide wraps at 288. boundingRect may grow past the rectangle it is given, so
            // text with more lines than the row can hold shows up as a greater height.
            const QRect needed = fm.boundingRect(cell.adjusted(6, 0, -6, 0), Qt::TextWordWrap, text);
            EXPECT_LE(needed.height(), cell.height()) << text.toStdString();
        }
        d.EndDialog(IDOK);
    });
    CErrorListDlg dlg;
    dlg.m_errors = {CString(longText), CString(u"短い")};
    dlg.DoModal();
}

TEST_F(SmallDialogsTest, TheErrorListGrowsItsGridWithTheWindow)
{
    Run([&](CDialog& d) {
        auto& dlg = static_cast<CErrorListDlg&>(d);
        testsupport::WindowDriver driver(d);
        QWidget* grid = driver.Control(CErrorListDlg::IDC_GRID);
        QWidget* close = driver.Control(IDOK);
        const QRect grid0 = grid->geometry(), close0 = close->geometry();
        const QSize size0 = driver.Window()->size();
        driver.Resize(size0.width() + 40, size0.height() + 30);
        DispatchPostedMessages();
        EXPECT_EQ(grid->geometry().size(), grid0.size() + QSize(40, 30));
        // The button moves by the whole growth, which keeps its distance from the lower right
        // corner.
        EXPECT_EQ(close->geometry().topLeft(), close0.topLeft() + QPoint(40, 30));
        EXPECT_TRUE(dlg.Grid().GetReDraw()) << "the grid draws again after the drag";
        driver.Resize(size0.width(), size0.height());
        DispatchPostedMessages();
        // This compares position as well as size, so an error that adds up from one resize to the
        // next would show.
        EXPECT_EQ(grid->geometry(), grid0) << "back at the first size, back in place";
        d.EndDialog(IDOK);
    });
    CErrorListDlg dlg;
    dlg.m_errors = {CString(u"x")};
    dlg.DoModal();
}

TEST_F(SmallDialogsTest, TheInputBoxTrimsTheEntry)
{
    Run([&](CDialog& d) {
        testsupport::WindowDriver driver(d);
        EXPECT_EQ(d.GetWindowText(), CString(u"新しい線"));
        // The box shows the text as given, spaces included; the trimming appears in GetInputText
        // after OK.
        EXPECT_EQ(qobject_cast<QLineEdit*>(driver.Control(CInputBoxDlg::IDC_EDIT))->text(), QStringLiteral("  a  "));
        driver.Click(IDOK);
    });
    CInputBoxDlg box;
    box.SetText(CString(u"新しい線"), CString(u"名前を入力してください。"), CString(u"  a  "));
    EXPECT_EQ(box.DoModal(), IDOK);
    EXPECT_EQ(box.GetInputText(), CString(u"a"));

    // One Return in the name field takes the name.
    Run([&](CDialog& d) {
        testsupport::WindowDriver driver(d);
        driver.Type(CInputBoxDlg::IDC_EDIT, QStringLiteral("B-3"));
        driver.Key(CInputBoxDlg::IDC_EDIT, Qt::Key_Return);
        // The result is read while the runner is still at work, and nothing else in it ends the
        // dialog, so IDOK comes from the Return key.
        EXPECT_EQ(d.GetModalResult(), IDOK);
    });
    CInputBoxDlg typed;
    typed.SetText(CString(u"地層境界の追加"), CString(u"追加する境界線名を入力してください"), CString());
    EXPECT_EQ(typed.DoModal(), IDOK);
    EXPECT_EQ(typed.GetInputText(), CString(u"B-3"));

    Run([&](CDialog& d) { testsupport::WindowDriver(d).Click(IDCANCEL); });
    CInputBoxDlg cancelled;
    cancelled.SetText(CString(u"c"), CString(u"p"), CString(u"b"));
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    // After Cancel the text is empty, not the "b" the box was opened with.
    EXPECT_TRUE(cancelled.GetInputText().IsEmpty());
}

TEST(LineTypeTest, TheFirstNumberOfAKeyStays)
{
    CLineType types;
    EXPECT_EQ(types.Find(3), -1);
    types.Add(3, 7);
    // The second Add for key 3 changes nothing: Find gives 7, not 9. Init then drops the entry,
    // and Find is back to -1, its answer for an unknown key.
    types.Add(3, 9);
    EXPECT_EQ(types.Find(3), 7);
    types.Init();
    EXPECT_EQ(types.Find(3), -1);
}

TEST(LineTypeTest, SheetPileTypesByName)
{
    tagMARW_STEEL row;
    row.SetID(12);
    EXPECT_EQ(row.nID, 12);
    // Names match whole: Ⅱw begins with Ⅱ but does not get its 0. It gets 10, the same as USER, so
    // nType alone does not tell an unknown name from USER.
    const std::pair<const char16_t*, int> names[]
        = {{u"Ⅱ", 0}, {u"ⅤL", 3}, {u"ⅣW", 7}, {u"25H", 9}, {u"USER", 10}, {u"Ⅱw", 10}, {u"", 10}};
    for (const auto& [name, code] : names) {
        row.SetTypeByName(CString(name));
        EXPECT_EQ(row.nType, code) << QString::fromUtf16(name).toStdString();
    }
}
