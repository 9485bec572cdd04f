// The soil-constant list and its file: what is read and written back, the
// soil handed to the opener, and the saves that cannot be made.
#include "../results/ResultFixture.h"
#include "common/WindowDriver.h"
#include "dialogs/reference/RefRuDouroDlg.h"
#include "dialogs/reference/RefUserSoilDlg.h"
#include "framework/CodePage.h"
#include "stage/SpreadHelpers.h"

#include <QFile>
#include <QTemporaryDir>

using resultfixture::ResultProject;

namespace {

QByteArray Feature(int i, bool gamma = true)
{
    QByteArray f = "<FEATURE>\r\n<NAME> soil" + QByteArray::number(i) + " </NAME>\r\n<REMARK>r" + QByteArray::number(i)
        + "</REMARK>\r\n";
    if (gamma)
        f += "<GAMMA>18.25</GAMMA>\r\n";
    f += "<GAMMASAT>19.126</GAMMASAT>\r\n<STREN_PHI>30.12346</STREN_PHI>\r\n<STREN_C>2.5</STREN_C>\r\n"
         "<QUAKE_KH>0.2</QUAKE_KH>\r\n</FEATURE>\r\n";
    return f;
}

// Each test has its own temporary folder, and no soil file is in it until WriteFile or a save
// makes one.
class UserSoilDlgTest : public ResultProject
{
protected:
    QString Path() const { return m_dir.filePath(QStringLiteral("GeoPropRef.xml")); }
    void WriteFile(const QByteArray& body, const QString& path = {})
    {
        QFile file(path.isEmpty() ? Path() : path);
        // ASSERT_TRUE needs a function returning void and leaves just this helper when it fails;
        // the calling test goes on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(
            "<?xml version=\"1.0\" encoding=\"Shift_JIS\" ?>\r\n<SOIL_PROPERTY>\r\n" + body + "</SOIL_PROPERTY>\r\n");
    }
    // A file that cannot be opened gives the same empty result as an empty file. A test that has
    // to tell them apart must ask for the file's existence.
    QByteArray ReadBack(const QString& path = {}) const
    {
        QFile file(path.isEmpty() ? Path() : path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Runs the list on the file; look drives it.
    INT_PTR Run(CRefUserSoilDlg& dlg, const std::function<void(CRefUserSoilDlg&)>& look, const QString& path = {})
    {
        // The fixture puts the program's runner back at its end.
        CDialog::SetRunner([look](CDialog& d) { look(dynamic_cast<CRefUserSoilDlg&>(d)); });
        // The path is set before DoModal because the runner, and with it look, works on the dialog
        // inside that call.
        dlg.m_strFilePath = CString(path.isEmpty() ? Path() : path);
        return dlg.DoModal();
    }
    static void Edit(CRefUserSoilDlg& d) { testsupport::WindowDriver(d).Tick(CRefUserSoilDlg::IDC_EDIT); }

    QTemporaryDir m_dir;
};

} // namespace

// The file holds one soil more than the list takes. The 31st is dropped on reading, so the save
// that follows removes it from the file too.
TEST_F(UserSoilDlgTest, ThirtySoilsAreReadAndWrittenBackWithTheirDecimals)
{
    QByteArray body;
    // The second soil alone has no GAMMA, which later gives an empty cell and 29 elements instead
    // of 30.
    for (int i = 1; i <= 31; ++i)
        body += Feature(i, i != 2);
    WriteFile(body);
    CRefUserSoilDlg dlg;
    EXPECT_EQ(Run(dlg,
                  [](CRefUserSoilDlg& d) {
                      CSpread7& g = d.Grid();
                      EXPECT_EQ(d.GetCount(), 30);
                      EXPECT_EQ(SprGetText(&g, 1, 1), CString(u"soil1"));
                      EXPECT_EQ(SprGetText(&g, 1, 30), CString(u"soil30"));
                      EXPECT_EQ(SprGetText(&g, 2, 2), CString()) << "no GAMMA";
                      EXPECT_FALSE(g.CanEdit(1, 1)) << "locked until editing";
                      Edit(d);
                      EXPECT_TRUE(g.CanEdit(1, 1));
                      // Switched off again: locked, but the list is still saved.
                      testsupport::WindowDriver(d).Tick(CRefUserSoilDlg::IDC_EDIT, false);
                      EXPECT_FALSE(g.CanEdit(1, 1));
                      // The active row chooses the soil handed back, here the third.
                      g.SetActiveCell(1, 3);
                      testsupport::WindowDriver(d).Click(IDOK);
                  }),
        IDOK);
    const CStratumProp soil = dlg.GetSelSoil();
    EXPECT_EQ(soil.name, CString(u"soil3"));
    EXPECT_DOUBLE_EQ(soil.gammaT1, 18.25);
    // 19.126 rounds to 19.13 and 30.12346 to 30.1235, so the opener gets the rounded values and
    // not the ones in the file.
    EXPECT_DOUBLE_EQ(soil.gammaT2, 19.13) << "read to 2 decimals";
    EXPECT_DOUBLE_EQ(soil.phiEff, 30.1235);
    EXPECT_DOUBLE_EQ(soil.cEff, 2.5);
    EXPECT_DOUBLE_EQ(soil.kh, 0.2);
    EXPECT_EQ(soil.extraText, CString(u"r3"));

    const QByteArray file = ReadBack();
    EXPECT_TRUE(file.startsWith("<?xml version=\"1.0\" encoding=\"Shift_JIS\" ?>"));
    EXPECT_EQ(file.count("<FEATURE>"), 30);
    EXPECT_FALSE(file.contains("soil31"));
    EXPECT_EQ(file.count("<GAMMA>"), 29) << "the soil without GAMMA stays so";
    EXPECT_TRUE(file.contains("<GAMMA>18.25</GAMMA>"));
    EXPECT_TRUE(file.contains("<GAMMASAT>19.13</GAMMASAT>"));
    EXPECT_TRUE(file.contains("<STREN_PHI>30.1235</STREN_PHI>"));
    // Values are written with a fixed number of decimals for each element: 2.5 becomes 2.500,
    // while the angle keeps four.
    EXPECT_TRUE(file.contains("<STREN_C>2.500</STREN_C>"));
    EXPECT_TRUE(file.contains("<QUAKE_KH>0.200</QUAKE_KH>"));
    EXPECT_TRUE(file.contains("<REMARK>r30</REMARK>"));
}

TEST_F(UserSoilDlgTest, NamesWithMarkupRoundTripAndNamesShiftJisCannotHoldAreRefused)
{
    CRefUserSoilDlg dlg;
    EXPECT_EQ(Run(dlg,
                  [this](CRefUserSoilDlg& d) {
                      EXPECT_EQ(d.GetCount(), 0) << "no file yet";
                      Edit(d);
                      CSpread7& g = d.Grid();
                      ASSERT_TRUE(g.UserEdit(1, 1, CString(u"A&B<c>")));
                      ASSERT_TRUE(g.UserEdit(2, 1, CString(u"17")));
                      // The first character exists in Shift_JIS, the second does not, so one such
                      // character is enough to refuse the name.
                      ASSERT_TRUE(g.UserEdit(1, 2, CString(u"砂\U0001F600")));
                      testsupport::WindowDriver(d).Click(IDOK);
                      EXPECT_EQ(boxes.LastText(), CString(u"土質名に保存できない文字が含まれています。"));
                      EXPECT_EQ(d.GetModalResult(), -1) << "the list stays open";
                      EXPECT_EQ(g.GetActiveRow(), 2);
                      // The first row could have been saved, but one bad name stops the whole save
                      // before any of the file is written.
                      EXPECT_TRUE(ReadBack().isEmpty());
                      ASSERT_TRUE(g.UserEdit(1, 2, CString(u"砂")));
                      // The refusal moved the active cell to row 2, so row 1 is chosen again to
                      // get its soil back.
                      g.SetActiveCell(1, 1);
                      testsupport::WindowDriver(d).Click(IDOK);
                  }),
        IDOK);
    EXPECT_EQ(dlg.GetSelSoil().name, CString(u"A&B<c>"));
    EXPECT_TRUE(ReadBack().contains("<NAME>A&amp;B&lt;c&gt;</NAME>"));
    // The file is Shift_JIS, so the text searched for is converted to the same bytes first; the
    // UTF-8 bytes of the name would not be found.
    EXPECT_TRUE(ReadBack().contains(fw::ToCP932(QStringLiteral("<NAME>砂</NAME>"))));
    // A second dialog on the same file shows that the escaped name is turned back into the one
    // typed.
    CRefUserSoilDlg again;
    Run(again, [](CRefUserSoilDlg& d) {
        EXPECT_EQ(SprGetText(&d.Grid(), 1, 1), CString(u"A&B<c>"));
        testsupport::WindowDriver(d).Click(IDCANCEL);
    });
}

TEST_F(UserSoilDlgTest, AssignOnARowWithoutASoilSavesAndHandsNothingBack)
{
    WriteFile(Feature(1) + Feature(2));
    CRefUserSoilDlg dlg;
    EXPECT_EQ(Run(dlg,
                  [](CRefUserSoilDlg& d) {
                      Edit(d);
                      CSpread7& g = d.Grid();
                      // The last soil cleared: the list is one shorter.
                      g.UserSelect(1, 2, 6, 2, 1, 2);
                      // The key press clears the six selected cells of row 2, and a row left empty
                      // at the end no longer counts as a soil.
                      g.UserKeyDown(46, 0);
                      EXPECT_EQ(d.GetCount(), 1);
                      // Row 2 now lies beyond the one soil left, so OK has no soil to assign: the
                      // list is saved, but the dialog ends as a cancel.
                      g.SetActiveCell(1, 2);
                      testsupport::WindowDriver(d).Click(IDOK);
                  }),
        IDCANCEL);
    EXPECT_EQ(dlg.GetSelSoil().name, CString());
    EXPECT_EQ(ReadBack().count("<FEATURE>"), 1) << "saved all the same";

    // "閉じる" after an edit leaves the file alone; without editing,
    // "代入" does not write it.
    const QByteArray kept = ReadBack();
    CRefUserSoilDlg closed;
    EXPECT_EQ(Run(closed,
                  [](CRefUserSoilDlg& d) {
                      Edit(d);
                      ASSERT_TRUE(d.Grid().UserEdit(1, 1, CString(u"changed")));
                      testsupport::WindowDriver(d).Click(IDCANCEL);
                  }),
        IDCANCEL);
    EXPECT_EQ(ReadBack(), kept);
    // With the file gone, any write would make it appear again, so its absence proves that nothing
    // was saved.
    QFile::remove(Path());
    CRefUserSoilDlg unedited;
    Run(unedited, [](CRefUserSoilDlg& d) { testsupport::WindowDriver(d).Click(IDOK); });
    EXPECT_FALSE(QFile::exists(Path()));
}

// With the usual limit of 255 characters for a file name, a name of 250 can itself be written, but
// five characters are too few for a longer suffix.
TEST_F(UserSoilDlgTest, AFailedSaveIsToldAndKeepsTheOldFile)
{
    // A file name that leaves no room beside it for the file being
    // written: the save cannot be made, whoever runs it.
    const QString path = m_dir.filePath(QString(250, QChar('g')));
    WriteFile(Feature(1), path);
    const QByteArray old = ReadBack(path);
    // ReadBack gives an empty array on failure, so without this check the comparison at the end
    // could pass on two failed reads.
    ASSERT_FALSE(old.isEmpty());
    CRefUserSoilDlg dlg;
    EXPECT_EQ(Run(
                  dlg,
                  [this](CRefUserSoilDlg& d) {
                      Edit(d);
                      ASSERT_TRUE(d.Grid().UserEdit(1, 1, CString(u"new")));
                      testsupport::WindowDriver(d).Click(IDOK);
                      EXPECT_EQ(boxes.LastText(), CString(u"土質定数リストを保存できませんでした。"));
                      EXPECT_EQ(d.GetModalResult(), -1);
                      // A failed save leaves the list open, so the test has to close it itself;
                      // the result is then a cancel.
                      testsupport::WindowDriver(d).Click(IDCANCEL);
                  },
                  path),
        IDCANCEL);
    EXPECT_EQ(ReadBack(path), old);
    // One file is left, so nothing of the failed save stays behind. Hidden files are counted
    // because a temporary file may be hidden.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST_F(UserSoilDlgTest, TheRuTableOfTheRoadEarthworks)
{
    // The runner is set directly here, since Run expects the soil list and casts to its class.
    CDialog::SetRunner([](CDialog& d) {
        auto& ru = dynamic_cast<CRefRuDouroDlg&>(d);
        CSpread7& g = ru.Grid();
        EXPECT_EQ(g.GetMaxRows(), 7);
        EXPECT_EQ(SprGetText(&g, 1, SS_HEADER), CString(u"FL値の範囲"));
        // The comparison sign differs from row to row, so a value on a limit belongs to one range
        // only.
        EXPECT_EQ(SprGetText(&g, 4, 6), CString(u"＜")) << "strict at 2.2";
        EXPECT_EQ(SprGetText(&g, 2, 7), CString(u"≤"));
        EXPECT_EQ(SprGetText(&g, 6, 3), CString(u"0.7"));
        EXPECT_FALSE(g.CanEdit(6, 3));
        // A COLORREF holds blue in the high byte and red in the low one, so 0xFFFFDB is red 219,
        // green 255, blue 255.
        EXPECT_EQ(g.GetSelBackColor(), COLORREF(0xFFFFDB));
        testsupport::WindowDriver(d).Click(IDCANCEL);
    });
    CRefRuDouroDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}
