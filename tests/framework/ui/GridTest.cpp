// The spreadsheet grid: its cells without a view (addressing, blocks, the
// clipboard, rows, the user's edits and the events with their switch),
// then the view in a dialog.
#include "common/WindowDriver.h"
#include "framework/Clipboard.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/Dialog.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "framework/ui/grid/SpreadView.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <vector>

namespace {

class GridTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previous = SetClipboard(std::make_unique<CMemoryClipboard>());
        grid.SetMaxCols(3);
        grid.SetMaxRows(5);
        grid.OnChange = [this](long c, long r) { changes.push_back({c, r}); };
    }
    void TearDown() override
    {
        SetClipboard(std::move(m_previous));
        DispatchPostedMessages();
    }
    void Put(long col, long row, const char16_t* text)
    {
        grid.SetCol(col);
        grid.SetRow(row);
        grid.SetText(CString(text));
    }
    CString At(long col, long row)
    {
        grid.SetCol(col);
        grid.SetRow(row);
        return grid.GetText();
    }

    CSpread7 grid;
    std::vector<std::pair<long, long>> changes;

private:
    std::unique_ptr<CClipboard> m_previous;
};

} // namespace

TEST_F(GridTest, PropertiesActOnTheCurrentCellOrBlockAndWholeLines)
{
    Put(2, 3, u"砂");
    Put(SS_HEADER, 1, u"層1");
    Put(1, SS_HEADER2, u"深さ");
    EXPECT_EQ(At(2, 3), CString(u"砂"));
    EXPECT_EQ(At(SS_HEADER, 1), CString(u"層1"));
    EXPECT_EQ(At(1, SS_HEADER2), CString(u"深さ"));

    // Block mode: columns 1 to 2, rows 2 to 4 locked; the rest stays open.
    grid.SetCol(1);
    grid.SetRow(2);
    grid.SetCol2(2);
    grid.SetRow2(4);
    grid.SetBlockMode(TRUE);
    grid.SetLock(TRUE);
    grid.SetBlockMode(FALSE);
    EXPECT_TRUE(grid.CellAt(2, 4)->locked);
    EXPECT_FALSE(grid.CellAt(3, 4)->locked);
    EXPECT_FALSE(grid.CellAt(1, 5)->locked);

    // Row -1: the whole column; -1 both ways: every data cell, no header.
    grid.SetCol(3);
    grid.SetRow(SS_ALL);
    grid.SetTypeFloatDecPlaces(4);
    EXPECT_EQ(grid.CellAt(3, 1)->decimals, 4);
    EXPECT_EQ(grid.CellAt(3, 5)->decimals, 4);
    EXPECT_EQ(grid.CellAt(2, 5)->decimals, 2);
    grid.SetCol(SS_ALL);
    grid.SetBackColor(RGB(1, 2, 3));
    EXPECT_EQ(grid.CellAt(1, 1)->back, RGB(1, 2, 3));
    EXPECT_EQ(grid.CellAt(1, SS_HEADER)->back, SS_DEFAULT_COLOR);

    // Addresses outside the grid read empty and write nothing.
    Put(4, 1, u"x");
    EXPECT_TRUE(At(4, 1).IsEmpty());
    EXPECT_EQ(grid.CellAt(1, 6), nullptr);
}

TEST_F(GridTest, ACopiedBlockIsTabTextAndAPasteFiresAChangeForEachCell)
{
    Put(1, 1, u"1.5");
    Put(2, 1, u"砂");
    Put(1, 2, u"2.0");
    grid.SetSelection(1, 1, 2, 2);
    grid.ClipboardCopy();
    EXPECT_EQ(AfxClipboard().GetText(), CString(u"1.5\t砂\n2.0\t\n"));

    AfxClipboard().SetText(CString(u"a\tb\r\nc\td\r\n"));
    grid.SetSelection(2, 4, 2, 4);
    EXPECT_TRUE(grid.ClipboardPaste());
    EXPECT_EQ(changes, (std::vector<std::pair<long, long>> {{2, 4}, {3, 4}, {2, 5}, {3, 5}}));
    EXPECT_EQ(At(3, 5), CString(u"d"));

    // Locked cells and cells beyond the grid keep theirs and stay silent.
    changes.clear();
    grid.SetCol(3);
    grid.SetRow(5);
    grid.SetLock(TRUE);
    grid.SetSelection(3, 5, 3, 5);
    grid.ClipboardPaste();
    EXPECT_EQ(At(3, 5), CString(u"d"));
    EXPECT_TRUE(changes.empty());

    // Cut empties only the unlocked cells of the selection.
    grid.SetSelection(2, 5, 3, 5);
    grid.ClipboardCut();
    EXPECT_EQ(AfxClipboard().GetText(), CString(u"c\td\n"));
    EXPECT_TRUE(At(2, 5).IsEmpty());
    EXPECT_EQ(At(3, 5), CString(u"d"));

    // The clip property of the current block is the same tab text.
    grid.SetCol(1);
    grid.SetRow(1);
    grid.SetCol2(2);
    grid.SetRow2(1);
    grid.SetBlockMode(TRUE);
    EXPECT_EQ(grid.GetClip(), CString(u"1.5\t砂\n"));
}

TEST_F(GridTest, TheUsersEditsRespectLocksTypesAndByteLengths)
{
    grid.SetCol(1);
    grid.SetRow(1);
    grid.SetLock(TRUE);
    EXPECT_FALSE(grid.UserEdit(1, 1, CString(u"9")));
    EXPECT_TRUE(changes.empty());

    grid.SetCol(2);
    grid.SetCellType(SS_CELL_TYPE_FLOAT);
    grid.SetTypeFloatDecPlaces(2);
    grid.SetTypeFloatMin(0.0);
    grid.SetTypeFloatMax(100.0);
    // A refused entry is told, and the cell keeps what it had.
    struct Case
    {
        const char16_t* entry;
        const char16_t* stored;
        const char16_t* message; // null: taken without a word
    };
    CMessageBoxRecorder boxes;
    for (const Case& c : std::vector<Case> {{u"12.345", u"12.35", nullptr},
             {u"150", u"12.35", u"0.00 から 100.00 までの数値を入力してください。"},
             {u"1,5", u"12.35", u"数値を入力してください。"}, {u"abc", u"12.35", u"数値を入力してください。"},
             {u"１２．５", u"12.50", nullptr}, {u"－３", u"12.50", u"0.00 から 100.00 までの数値を入力してください。"},
             {u"", u"", nullptr}}) {
        boxes.Clear();
        EXPECT_EQ(grid.UserEdit(2, 1, CString(c.entry)), c.message == nullptr)
            << QString::fromUtf16(c.entry).toStdString();
        EXPECT_EQ(At(2, 1), CString(c.stored));
        EXPECT_EQ(boxes.LastText(), c.message ? CString(c.message) : CString());
    }
    grid.SetRow(2);
    grid.SetCellType(SS_CELL_TYPE_INTEGER);
    EXPECT_FALSE(grid.UserEdit(2, 2, CString(u"1.5")));
    EXPECT_EQ(boxes.LastText(), CString(u"整数を入力してください。"));
    // A whole number keeps to the cell's range too.
    grid.SetTypeFloatMin(0.0);
    grid.SetTypeFloatMax(99999.0);
    EXPECT_FALSE(grid.UserEdit(2, 2, CString(u"123456")));
    EXPECT_EQ(boxes.LastText(), CString(u"0 から 99999 までの整数を入力してください。"));
    EXPECT_EQ(At(2, 2), CString());
    EXPECT_TRUE(grid.UserEdit(2, 2, CString(u"99999")));
    EXPECT_EQ(At(2, 2), CString(u"99999"));

    // A text cell of 4 bytes: a full-width character that does not fit in
    // full is left out, never cut in half.
    grid.SetCol(3);
    grid.SetRow(1);
    grid.SetTypeMaxEditLen(4);
    grid.UserEdit(3, 1, CString(u"ab地層"));
    EXPECT_EQ(At(3, 1), CString(u"ab地"));

    grid.SetProtect(TRUE);
    EXPECT_FALSE(grid.UserEdit(3, 2, CString(u"x")));
}

TEST_F(GridTest, TheDialogsRuleRefusesNumbersAsTheCellKeepsThem)
{
    // A unit weight above 0: 0.004 kept with two decimals would be 0.00.
    grid.SetCol(1);
    grid.SetRow(SS_ALL);
    grid.SetCellType(SS_CELL_TYPE_FLOAT);
    grid.SetTypeFloatDecPlaces(2);
    std::vector<double> asked;
    grid.NumberRule = [&](long col, long, double v) {
        asked.push_back(v);
        return col == 1 && v <= 0 ? CString(u"0 より大きい数値を入力してください。") : CString();
    };
    CMessageBoxRecorder boxes;
    EXPECT_TRUE(grid.UserEdit(1, 1, CString(u"18")));
    EXPECT_FALSE(grid.UserEdit(1, 1, CString(u"0.004")));
    EXPECT_EQ(asked, (std::vector<double> {18.0, 0.0}));
    EXPECT_EQ(At(1, 1), CString(u"18.00"));
    EXPECT_EQ(boxes.LastText(), CString(u"0 より大きい数値を入力してください。"));
    EXPECT_TRUE(grid.UserEdit(2, 1, CString(u"-4"))) << "a text cell is no number";

    // A pasted block: the cells it fits take it, the others keep theirs and
    // one message tells the first refusal.
    boxes.Clear();
    changes.clear();
    AfxClipboard().SetText(CString(u"abc\t砂\n-1\t礫\n19.5\t粘土\n"));
    grid.SetSelection(1, 1, 1, 1);
    grid.ClipboardPaste();
    EXPECT_EQ(At(1, 1), CString(u"18.00"));
    EXPECT_EQ(At(1, 2), CString());
    EXPECT_EQ(At(1, 3), CString(u"19.50"));
    EXPECT_EQ(At(2, 2), CString(u"礫"));
    EXPECT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.LastText(), CString(u"数値を入力してください。"));
    EXPECT_EQ(changes, (std::vector<std::pair<long, long>> {{2, 1}, {2, 2}, {1, 3}, {2, 3}}));
}

TEST_F(GridTest, ACancelledLeaveKeepsTheActiveCellAndSuspendedEventsStaySilent)
{
    std::vector<std::string> log;
    grid.OnLeaveCell = [&](long c, long r, long nc, long nr, BOOL& cancel) {
        log.push_back(
            std::to_string(c) + "," + std::to_string(r) + ">" + std::to_string(nc) + "," + std::to_string(nr));
        cancel = nr == 5;
    };
    EXPECT_TRUE(grid.UserMoveTo(2, 3));
    EXPECT_FALSE(grid.UserMoveTo(2, 5));
    EXPECT_EQ(grid.GetActiveCol(), 2);
    EXPECT_EQ(grid.GetActiveRow(), 3);
    EXPECT_EQ(log, (std::vector<std::string> {"1,1>2,3", "2,3>2,5"}));

    short seen = 0;
    grid.OnKeyDown = [&](short& key, short) {
        seen = key;
        key = 0;
    };
    EXPECT_EQ(grid.UserKeyDown(46, 0), 0) << "the handler may eat the key";
    EXPECT_EQ(seen, 46);

    grid.SetOption(5, FALSE);
    log.clear();
    seen = 0;
    grid.UserMoveTo(1, 1);
    grid.UserEdit(1, 1, CString(u"5"));
    EXPECT_EQ(grid.UserKeyDown(46, 0), 46);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(seen, 0);
    EXPECT_EQ(grid.GetActiveRow(), 1) << "the move itself still happens";
    grid.SetOption(5, TRUE);
    grid.UserEdit(1, 1, CString(u"6"));
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(GridTest, AColumnsNumberFormatHoldsForTheRowsItGainsLater)
{
    // Formatted while the grid has no rows: the rows made afterwards, by a
    // new row count, an insert or a delete, are number cells of the range.
    grid.SetMaxRows(0);
    grid.SetBlockMode(FALSE);
    grid.SetCol(2);
    grid.SetRow(SS_ALL);
    grid.SetCellType(SS_CELL_TYPE_FLOAT);
    grid.SetTypeFloatDecPlaces(1);
    grid.SetTypeFloatMin(0.0);
    grid.SetTypeFloatMax(10.0);
    grid.SetLock(TRUE); // a lock stays with the cells it was set on
    grid.SetMaxRows(3);
    CMessageBoxRecorder boxes;
    EXPECT_FALSE(grid.UserEdit(2, 3, CString(u"abc")));
    EXPECT_EQ(boxes.LastText(), CString(u"数値を入力してください。"));
    EXPECT_FALSE(grid.UserEdit(2, 3, CString(u"-1")));
    EXPECT_EQ(boxes.LastText(), CString(u"0.0 から 10.0 までの数値を入力してください。"));
    EXPECT_TRUE(grid.UserEdit(2, 3, CString(u"2.25")));
    EXPECT_EQ(At(2, 3), CString(u"2.3"));
    EXPECT_TRUE(grid.UserEdit(1, 3, CString(u"abc"))) << "another column keeps its text cells";
    grid.InsertRows(1, 1);
    grid.DeleteRows(1, 1);
    for (long r = 1; r <= 3; ++r)
        EXPECT_EQ(grid.CellAt(2, r)->type, SS_CELL_TYPE_FLOAT) << r;
    EXPECT_DOUBLE_EQ(grid.CellAt(2, 3)->floatMax, 10.0);

    // A number-text cell refuses as a number cell does and keeps the entry
    // as typed; a later cell type makes it a plain cell again.
    grid.SetCol(3);
    grid.SetRow(SS_ALL);
    grid.SetCellType(SS_CELL_TYPE_TEXT);
    grid.SetTypeNumberText(TRUE);
    grid.SetTypeFloatDecPlaces(2);
    grid.SetTypeFloatMin(0.0);
    grid.SetTypeFloatMax(999.99);
    grid.SetMaxRows(6);
    boxes.Clear();
    for (long r : {1L, 6L}) {
        EXPECT_FALSE(grid.UserEdit(3, r, CString(u"abc")));
        EXPECT_FALSE(grid.UserEdit(3, r, CString(u"-3")));
        EXPECT_TRUE(grid.UserEdit(3, r, CString(u" 12.50 ")));
        EXPECT_EQ(At(3, r), CString(u"12.50"));
        EXPECT_TRUE(grid.UserEdit(3, r, CString()));
    }
    ASSERT_EQ(boxes.Count(), 4);
    EXPECT_EQ(boxes.Entries()[1].text, CString(u"0.00 から 999.99 までの数値を入力してください。"));
    grid.SetCol(3);
    grid.SetRow(SS_ALL);
    grid.SetCellType(SS_CELL_TYPE_TEXT);
    EXPECT_TRUE(grid.UserEdit(3, 2, CString(u"abc")));
}

TEST_F(GridTest, RowsInsertAndDeleteWithinTheRowCountAndTheLastDataRowFollows)
{
    EXPECT_EQ(grid.GetDataRowCnt(), 0);
    for (long r = 1; r <= 5; ++r)
        Put(1, r, QString::number(r).toStdU16String().c_str());
    grid.InsertRows(2, 2);
    EXPECT_EQ(At(1, 1), CString(u"1"));
    EXPECT_TRUE(At(1, 2).IsEmpty());
    EXPECT_EQ(At(1, 4), CString(u"2"));
    EXPECT_EQ(At(1, 5), CString(u"3")) << "rows pushed beyond the last go";
    grid.DeleteRows(1, 3);
    EXPECT_EQ(At(1, 1), CString(u"2"));
    EXPECT_EQ(grid.GetDataRowCnt(), 2);
    grid.ClearRange(SS_ALL, SS_ALL, SS_ALL, SS_ALL);
    EXPECT_EQ(grid.GetDataRowCnt(), 0);
}

TEST_F(GridTest, CheckComboAndButtonCells)
{
    std::vector<short> states;
    grid.OnButtonClicked = [&](long, long, short state) { states.push_back(state); };
    grid.SetCol(1);
    grid.SetRow(1);
    grid.SetCellType(SS_CELL_TYPE_CHECKBOX);
    grid.UserPress(1, 1);
    grid.UserPress(1, 1);
    EXPECT_EQ(states, (std::vector<short> {1, 0}));
    EXPECT_EQ(grid.GetValue(), CString(u"0"));

    grid.SetCol(2);
    grid.SetCellType(SS_CELL_TYPE_COMBOBOX);
    grid.SetTypeComboBoxIndex(-1);
    grid.SetTypeComboBoxList(CString(u"砂\t粘土\t礫"));
    grid.SetTypeComboBoxCurSel(1);
    EXPECT_EQ(grid.GetText(), CString(u"粘土"));
    grid.SetTypeComboBoxCurSel(7);
    EXPECT_EQ(grid.GetTypeComboBoxCurSel(), -1);
    EXPECT_TRUE(grid.UserEdit(2, 1, CString(u"礫")));
    EXPECT_EQ(grid.GetTypeComboBoxCurSel(), 2) << "the user's choice sets the index too";

    grid.SetCol(3);
    grid.SetCellType(SS_CELL_TYPE_BUTTON);
    grid.SetTypeButtonText(CString(u"詳細"));
    grid.SetCellTag(CString(u"id7"));
    EXPECT_EQ(grid.DisplayText(3, 1), CString(u"詳細"));
    EXPECT_EQ(grid.GetCellTag(), CString(u"id7")) << "the tag and the button text are two properties";
    grid.UserPress(3, 1);
    EXPECT_EQ(states.size(), 3u);
}

namespace {

constexpr int IDC_GRID = 1063;

class GridDialog : public CDialog
{
public:
    CSpread7 m_grid;

protected:
    void LayoutDialog(CDialogTemplate& t) override
    {
        t.SetCaption(CString(u"土質試験"));
        t.SetSize(260, 120);
        t.Add(IDC_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 5, 5, 250, 90);
        t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, 200, 100, 50, 14);
    }
    void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, IDC_GRID, m_grid); }
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        m_grid.SetMaxCols(4);
        m_grid.SetMaxRows(6);
        m_grid.SetColHeaderRows(2);
        m_grid.SetSelBackColor(RGB(219, 255, 255));
        m_grid.SetLockBackColor(RGB(255, 255, 184));
        m_grid.AddCellSpan(1, SS_HEADER, 2, 1);
        const char16_t* heads[] = {u"深さ (m)", u"", u"N値\nN", u"土質"};
        for (long c = 1; c <= 4; ++c) {
            m_grid.SetCol(c);
            m_grid.SetRow(SS_HEADER);
            m_grid.SetText(CString(heads[c - 1]));
        }
        m_grid.SetCol(1);
        m_grid.SetRow(SS_HEADER2);
        m_grid.SetText(CString(u"上端"));
        m_grid.SetCol(2);
        m_grid.SetText(CString(u"下端"));
        m_grid.SetCol(1);
        m_grid.SetRow(1);
        m_grid.SetCol2(3);
        m_grid.SetRow2(6);
        m_grid.SetBlockMode(TRUE);
        m_grid.SetCellType(SS_CELL_TYPE_FLOAT);
        m_grid.SetBlockMode(FALSE);
        m_grid.SetCol(4);
        m_grid.SetRow(SS_ALL);
        m_grid.SetLock(TRUE);
        m_grid.SetRow(1);
        m_grid.SetText(CString(u"砂質土"));
        m_grid.SetCol(1);
        m_grid.SetText(CString(u"1.5"));
        return TRUE;
    }
};

// What the number cell of column 2 on the row shows once the text was
// typed into it and Tab left it.
std::string TypedIntoCell(GridDialog& dlg, testsupport::WindowDriver& driver, long row, const char* typed)
{
    driver.ClickCell(IDC_GRID, 2, row);
    driver.Type(IDC_GRID, QString::fromLatin1(typed));
    driver.Key(IDC_GRID, Qt::Key_Tab);
    DispatchPostedMessages();
    return dlg.m_grid.DisplayText(2, row).ToUtf8();
}

} // namespace

TEST_F(GridTest, TheViewInADialogShowsTheGridAndTakesTheUsersEntries)
{
    GridDialog dlg;
    ASSERT_TRUE(dlg.Create(1, nullptr));
    dlg.ShowWindow(SW_SHOW);
    testsupport::WindowDriver driver(dlg);
    auto* view = dynamic_cast<CSpreadView*>(driver.Control(IDC_GRID));
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->Grid(), &dlg.m_grid);
    QAbstractItemModel* model = view->model();
    EXPECT_EQ(model->rowCount(), 8) << "two header rows and six data rows";
    EXPECT_EQ(model->index(0, 1).data().toString(), QString::fromUtf16(u"深さ (m)"));
    EXPECT_EQ(model->index(2, 1).data().toString(), QStringLiteral("1.50")) << "number cells show their decimals";
    EXPECT_EQ(view->columnSpan(0, 1), 2);
    EXPECT_FALSE(model->flags(model->index(2, 4)) & Qt::ItemIsEditable) << "a locked cell";

    // The user moves to (2, 1) and types a number; the change event fires.
    std::vector<std::pair<long, long>> seen;
    dlg.m_grid.OnChange = [&](long c, long r) { seen.push_back({c, r}); };
    driver.Focus(IDC_GRID);
    const QModelIndex cell = model->index(2, 2);
    view->setCurrentIndex(cell);
    EXPECT_EQ(dlg.m_grid.GetActiveCol(), 2);
    view->edit(cell);
    auto* editor = qobject_cast<QLineEdit*>(view->indexWidget(cell));
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(dlg.m_grid.GetEditMode());
    editor->setText(QStringLiteral("3.25"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(editor, &enter);
    DispatchPostedMessages();
    EXPECT_FALSE(dlg.m_grid.GetEditMode());
    EXPECT_EQ(dlg.m_grid.CellAt(2, 1)->text, CString(u"3.25"));
    EXPECT_EQ(seen, (std::vector<std::pair<long, long>> {{2, 1}}));

    const QImage image = view->grab().toImage();
    if (const QByteArray dir = qgetenv("VELKO_GRAB_DIR"); !dir.isEmpty())
        image.save(QString::fromLocal8Bit(dir) + "/grid.png");
    EXPECT_FALSE(image.isNull());
    dlg.DestroyWindow();
}

namespace {

// Reads the first number cell on OK, as the dialogs read their grids.
class ReadingGridDialog : public GridDialog
{
public:
    CString m_read;
    int m_oks = 0;

protected:
    void OnOK() override
    {
        ++m_oks;
        m_read = m_grid.CellAt(2, m_grid.GetActiveRow())->text;
        CDialog::OnOK();
    }
};

} // namespace

TEST_F(GridTest, EnterAndOkTakeTheCellBeingTypedAndARefusedEntryKeepsTheDialog)
{
    ReadingGridDialog dlg;
    ASSERT_TRUE(dlg.Create(1, nullptr));
    dlg.ShowWindow(SW_SHOW);
    dlg.m_grid.SetEditEnterAction(2);
    testsupport::WindowDriver driver(dlg);
    CMessageBoxRecorder boxes;
    auto* view = dynamic_cast<CSpreadView*>(driver.Control(IDC_GRID));
    ASSERT_NE(view, nullptr);
    dlg.m_grid.SetActiveCell(2, 1);

    // Enter ends the cell with its entry, moves one row down and leaves the
    // dialog open.
    driver.Type(IDC_GRID, QStringLiteral("3.25"));
    ASSERT_TRUE(dlg.m_grid.GetEditMode()) << "the first key opened the cell's editor";
    driver.Key(IDC_GRID, Qt::Key_Return);
    DispatchPostedMessages();
    EXPECT_FALSE(dlg.m_grid.GetEditMode());
    EXPECT_EQ(dlg.m_grid.CellAt(2, 1)->text, CString(u"3.25"));
    EXPECT_EQ(dlg.m_grid.GetActiveRow(), 2);
    EXPECT_EQ(dlg.m_oks, 0);

    // Text in a number cell: told, and the cell stays empty; Escape gives an
    // entry up without closing the dialog.
    driver.Type(IDC_GRID, QStringLiteral("abc"));
    driver.Key(IDC_GRID, Qt::Key_Return);
    DispatchPostedMessages();
    EXPECT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.LastText(), CString(u"数値を入力してください。"));
    EXPECT_TRUE(dlg.m_grid.CellAt(2, 2)->text.IsEmpty());
    EXPECT_FALSE(dlg.m_grid.GetEditMode());
    EXPECT_EQ(dlg.m_grid.GetActiveRow(), 2) << "a refused entry does not move on";
    driver.Type(IDC_GRID, QStringLiteral("9"));
    driver.Key(IDC_GRID, Qt::Key_Escape);
    DispatchPostedMessages();
    EXPECT_FALSE(dlg.m_grid.GetEditMode());
    EXPECT_TRUE(dlg.m_grid.CellAt(2, 2)->text.IsEmpty());
    EXPECT_EQ(dlg.GetModalResult(), -1);

    // OK pressed while a cell is typed: the dialog reads the entry; a
    // refused one keeps the dialog open for the user.
    driver.Type(IDC_GRID, QStringLiteral("x"));
    driver.Click(IDOK);
    EXPECT_EQ(dlg.m_oks, 0);
    EXPECT_EQ(boxes.Count(), 2);
    driver.Type(IDC_GRID, QStringLiteral("4.5"));
    driver.Click(IDOK);
    EXPECT_EQ(dlg.m_oks, 1);
    EXPECT_EQ(dlg.m_read, CString(u"4.50"));
    EXPECT_EQ(dlg.GetModalResult(), IDOK);
    dlg.DestroyWindow();
}

// A minus or a point typed first is kept; a value at a half of the cell's
// last digit reads as every report rounds it, half away from zero, whether
// typed or given by the program.
TEST_F(GridTest, AMinusOrAPointTypedFirstIntoAClickedCellIsKept)
{
    GridDialog dlg;
    ASSERT_TRUE(dlg.Create(1, nullptr));
    dlg.ShowWindow(SW_SHOW);
    testsupport::WindowDriver driver(dlg);
    struct Case
    {
        const char* typed;
        const char16_t* kept;
    };
    // The rows of the grid in turn.
    int n = 0;
    for (const Case& c :
        {Case {"-100", u"-100.00"}, Case {".5", u"0.50"}, Case {"-.25", u"-0.25"}, Case {"10.125", u"10.13"},
            Case {"-10.125", u"-10.13"}, Case {"2.675", u"2.68"}, Case {"0.124", u"0.12"}}) {
        SCOPED_TRACE(c.typed);
        const long row = 2 + n++ % 4;
        EXPECT_EQ(TypedIntoCell(dlg, driver, row, c.typed), CString(c.kept).ToUtf8());
        dlg.m_grid.SetCol(2);
        dlg.m_grid.SetRow(row);
        dlg.m_grid.SetText(CString(QString::fromLatin1(c.typed)));
        EXPECT_EQ(dlg.m_grid.DisplayText(2, row).ToUtf8(), CString(c.kept).ToUtf8()) << "given";
    }
    dlg.DestroyWindow();
}

TEST_F(GridTest, TextComposedByAnInputMethodStartsTheCellsEdit)
{
    GridDialog dlg;
    ASSERT_TRUE(dlg.Create(1, nullptr));
    dlg.ShowWindow(SW_SHOW);
    testsupport::WindowDriver driver(dlg);
    auto* view = dynamic_cast<CSpreadView*>(driver.Control(IDC_GRID));
    ASSERT_NE(view, nullptr);
    driver.Focus(IDC_GRID);
    struct Case
    {
        long col;
        const char16_t* composed;
        const char16_t* kept;
    };
    // A text cell takes kanji; a number cell full-width digits.
    dlg.m_grid.SetCol(4);
    dlg.m_grid.SetRow(2);
    dlg.m_grid.SetLock(FALSE);
    for (const Case& c : {Case {4, u"砂礫", u"砂礫"}, Case {2, u"１２．５", u"12.50"}}) {
        dlg.m_grid.SetActiveCell(c.col, 2);
        ASSERT_FALSE(view->IsEditing());
        // An input method that composes in a window of its own sends only
        // the finished text, to the focus: the grid.
        QInputMethodEvent commit;
        commit.setCommitString(QString::fromUtf16(c.composed));
        QApplication::sendEvent(view, &commit);
        EXPECT_TRUE(view->IsEditing()) << "the composed text opened the cell";
        driver.Key(IDC_GRID, Qt::Key_Return);
        DispatchPostedMessages();
        EXPECT_EQ(dlg.m_grid.CellAt(c.col, 2)->text, CString(c.kept));
    }
    dlg.DestroyWindow();
}

TEST_F(GridTest, AColumnNarrowerThanItsNumbersOrNamesGrowsToShowThemWhole)
{
    GridDialog dlg;
    ASSERT_TRUE(dlg.Create(1, nullptr));
    dlg.ShowWindow(SW_SHOW);
    auto* view = dynamic_cast<CSpreadView*>(testsupport::WindowDriver(dlg).Control(IDC_GRID));
    ASSERT_NE(view, nullptr);
    // Seconds of a latitude with five decimals and a date, in columns of
    // two characters.
    dlg.m_grid.SetColWidth(2, 2);
    dlg.m_grid.SetColWidth(4, 2);
    dlg.m_grid.SetCol(2);
    dlg.m_grid.SetRow(3);
    dlg.m_grid.SetTypeFloatDecPlaces(5);
    dlg.m_grid.SetText(CString(u"12.5"));
    dlg.m_grid.SetCol(4);
    dlg.m_grid.SetText(CString(u"2024/06/03"));
    // The rows' names as well: a case name in the heading column.
    dlg.m_grid.SetColWidth(SS_HEADER, 2);
    dlg.m_grid.SetCol(SS_HEADER);
    dlg.m_grid.SetText(CString(u"C1-指定すべり"));
    DispatchPostedMessages();
    QApplication::processEvents();
    const QFontMetrics fm(view->font());
    for (long col : {2L, 4L, long(SS_HEADER)}) {
        const QString shown = dlg.m_grid.DisplayText(col, 3).ToQString();
        EXPECT_GT(view->columnWidth(view->ColumnAt(col)), fm.horizontalAdvance(shown)) << shown.toStdString();
    }
    EXPECT_EQ(dlg.m_grid.DisplayText(2, 3), CString(u"12.50000"));
    dlg.DestroyWindow();
}

TEST_F(GridTest, ARowSourceGivesAMillionRowsTheirCellsWhenShown)
{
    GridDialog dlg;
    ASSERT_TRUE(dlg.Create(1, nullptr));
    dlg.ShowWindow(SW_SHOW);
    auto* view = dynamic_cast<CSpreadView*>(testsupport::WindowDriver(dlg).Control(IDC_GRID));
    ASSERT_NE(view, nullptr);
    CSpread7& g = dlg.m_grid;
    g.SetRowSource([](long col, long row, SpreadCell& cell) {
        cell.text = QString::number(row * 10 + col);
        cell.fore = row % 2 ? 0x0000FF : 0;
    });
    g.SetMaxRows(1000000);
    // A block write of the rows is the property of every row.
    g.SetCol(2);
    g.SetRow(1);
    g.SetCol2(2);
    g.SetRow2(1000000);
    g.SetBlockMode(TRUE);
    g.SetLock(TRUE);
    g.SetBlockMode(FALSE);
    g.SetRow(777777);
    EXPECT_EQ(g.GetText(), CString(u"7777772"));
    EXPECT_EQ(g.GetForeColor(), COLORREF(0x0000FF));
    EXPECT_FALSE(g.CanEdit(2, 5));
    EXPECT_TRUE(g.CanEdit(1, 5));
    EXPECT_EQ(g.GetDataRowCnt(), 1000000);
    // Its rows are the source's: none come or go.
    EXPECT_FALSE(g.InsertRows(3, 1));
    EXPECT_FALSE(g.DeleteRows(3, 1));
    DispatchPostedMessages();
    QApplication::processEvents();
    // Two header rows and a header column come first.
    EXPECT_EQ(view->model()->rowCount(), 1000002);
    EXPECT_EQ(
        view->model()->index(view->RowAt(500000), view->ColumnAt(2)).data().toString(), QStringLiteral("5000002"));
    // Back to cells of its own: empty ones.
    g.SetRowSource({});
    g.SetMaxRows(3);
    g.SetCol(1);
    g.SetRow(2);
    EXPECT_EQ(g.GetText(), CString());
    dlg.DestroyWindow();
}
