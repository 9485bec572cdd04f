// Start-up from the command line and the slope program's hand-over: the
// first hand-over builds the project, a later one compares and updates it.
#include "ShellFixture.h"
#include "common/WindowDriver.h"
#include "doc/LiquidDoc.h"
#include "model/Case.h"
#include "model/CaseArray.h"
#include "dialogs/section/CmdArcDlg.h"
#include "model/transfer/QrCmnTransfer.h"
#include "stability/ArcPack.h"

#include <QFile>

namespace {

// Transfer file and project share one folder and one stem: File(u".alq") is work/case1.alq and
// File(u".tvlq1") is work/case1.tvlq1. The folder lies in the fixture's directory, so both files
// outlive a reset of m_app, and a test can start the program several times on them.
class HandOverTest : public ShellTest
{
protected:
    CString Work() const { return CString(m_dir.filePath(QStringLiteral("work"))); }
    CString File(const char16_t* ext) const { return Work() + CString(u"/case1") + CString(ext); }

    // The slope program's settings as the transfer file carries them.
    static CQrCmnTransfer Settings()
    {
        // The values are picked to be recognisable on arrival. A gamma of 9.81, for one, differs
        // from the 10.0 that a case keeps when nothing is imported.
        CQrCmnTransfer t;
        t.m_jouken.m_dGammaW = 9.81;
        t.m_jouken.m_dRegDist = 1.0;
        t.m_jouken.m_nNUZero = 1;
        t.m_crack.m_nMethod = 1;
        t.m_crack.m_dValue[0] = 2.5;
        t.m_unit.m_nRoundOn = 1;
        t.m_unit.m_nDigitFs = 2;
        t.m_repKeyA.SetFilter(3, 1, 0, 50, 900);
        t.m_repKeyA.SetFilter(4, 1, 1, 1.5, 6);
        t.m_repKeyA.SetDisplay(1, 0, 3);
        return t;
    }
    void WriteTransfer(const CQrCmnTransfer& t)
    {
        // The folder must exist before the file can be saved in it; mkpath also succeeds when it
        // is already there, so this helper may be called repeatedly.
        QDir().mkpath(Work().ToQString());
        CQrCmnTransfer copy(t);
        ASSERT_TRUE(copy.Save(File(u".alq")));
    }
    // The switch is followed by the folder and the case name without extension. The transfer file
    // has to be written before this call, as it is read during start-up.
    void StartHandOver() { Start({CString(u"-fromarn"), Work(), CString(u"case1")}); }
    // A project saved by an earlier hand-over of these settings.
    void SaveProjectOf(const CQrCmnTransfer& t)
    {
        WriteTransfer(t);
        StartHandOver();
        ASSERT_TRUE(m_app->GetDocument()->DoFileSave());
        ASSERT_TRUE(QFile::exists(File(u".tvlq1").ToQString()));
        // The program is ended so that the next Start can run a hand-over of its own, and the
        // boxes are cleared so that a test counts only its own messages. The transfer file stays
        // on disk.
        m_app.reset();
        m_boxes.Clear();
    }
};

} // namespace

TEST_F(HandOverTest, FirstHandOverReadsTheSettingsQuietly)
{
    WriteTransfer(Settings());
    StartHandOver();
    EXPECT_TRUE(m_app->IsFromArn());
    // This tells whether a project file was found at start-up. It is 0 here although the project
    // path is already set, because the file comes into being with the first save.
    EXPECT_EQ(m_app->GetProjectExists(), 0);
    EXPECT_EQ(m_app->GetProjectPath(), File(u".tvlq1"));
    EXPECT_TRUE(m_app->GetDocument()->IsModified());
    // The title names the project the save will write, not yet written.
    EXPECT_TRUE(m_frame->GetWindowText().ToQString().startsWith(QStringLiteral("case1.tvlq1 * - ")))
        << m_frame->GetWindowText().ToUtf8();
    EXPECT_EQ(m_boxes.Count(), 0);
    const CPrmCalc& calc = Active()->m_prmCalc;
    EXPECT_DOUBLE_EQ(calc.dGammaW, 9.81);
    EXPECT_DOUBLE_EQ(calc.dMaxSliceWidth, 1.0);
    // The two programs count this setting the other way round: a transferred 1 becomes 0 here, and
    // a transferred 0 becomes 1.
    EXPECT_EQ(calc.nNUSetting, 0);
    EXPECT_EQ(calc.bCrack, 1);
    EXPECT_EQ(calc.nCrackMethod, 1);
    EXPECT_DOUBLE_EQ(calc.dZt, 2.5);
    EXPECT_EQ(Active()->m_prmResult[0].bUseTmpKey, 1);
    // The filters of the sliding force and the depth and both exclusions
    // come over with the display mode.
    const CResultShowKey& key = Active()->m_prmResult[0].keyTmp;
    EXPECT_EQ(key.nShowMode, 1);
    EXPECT_EQ(key.bFiltT, 1);
    EXPECT_EQ(key.nTMode, 0);
    EXPECT_EQ(key.dTMin, 50);
    EXPECT_EQ(key.dTMax, 900);
    EXPECT_EQ(key.bFiltDepth, 1);
    EXPECT_EQ(key.nDepthMode, 1);
    EXPECT_EQ(key.dDepthMin, 1.5);
    EXPECT_EQ(key.dDepthMax, 6);
    EXPECT_EQ(key.bExcludeOverhang, 1);
    EXPECT_EQ(key.bExcludeAbnormal, 0);
    EXPECT_EQ(m_app->m_manageCore.m_Core.m_CoreMeasure.m_CaseArray.m_rounding.digitFs, 2);

    // The hand-over runs once per process.
    Active()->m_prmCalc.dGammaW = 10.0;
    // The answer is 1 although nothing is read this time: the 10.0 set just before would otherwise
    // have gone back to 9.81.
    EXPECT_EQ(m_app->ImportFromArn(Work(), CString(u"case1")), 1);
    EXPECT_DOUBLE_EQ(Active()->m_prmCalc.dGammaW, 10.0);
}

// Each field tests one exception. Crack method 2 switches the crack off and yet hands over the
// depth of 3.0; display mode 5 arrives unchanged; three not-pass flags vanish where there are no
// blocks to match them; and kind 7 leaves the choice at 0.
TEST_F(HandOverTest, TransferFieldsWithTheirSpecialRules)
{
    CQrCmnTransfer t = Settings();
    t.m_crack.m_nMethod = 2; // no crack, but the depth still comes over
    t.m_crack.m_dValue[0] = 3.0;
    t.m_repKeyA.m_nDispMode = 5;
    t.m_arcSetA.m_aNotPass = {1, 1, 1}; // the new project has no soil blocks
    t.m_arcSetA.m_nKind = 7; // no such kind: the chosen kind stays
    WriteTransfer(t);
    StartHandOver();
    const CCase& c = *Active();
    EXPECT_EQ(c.m_prmCalc.bCrack, 0);
    EXPECT_EQ(c.m_prmCalc.nCrackMethod, 0);
    EXPECT_DOUBLE_EQ(c.m_prmCalc.dZt, 3.0);
    EXPECT_EQ(c.m_prmResult[0].keyTmp.nShowMode, 5);
    EXPECT_TRUE(c.m_prmArc[0].packArea[0].aryNotPassPolygon.empty());
    EXPECT_EQ(c.m_prmArc[0].packArea[0].nChoiceKind, 0u);
}

TEST_F(HandOverTest, HandedOverLinesReopenAsTheyWereShown)
{
    // Pass and not-pass lines in the slope program's own colours.
    CQrCmnTransfer t = Settings();
    for (CQrCmnArcNotLine* lines : {&t.m_arcSetA.m_passLine, &t.m_arcSetA.m_notLine}) {
        // The transferred colour is unlike both of this program's own line colours, so the checks
        // below can tell whether it was replaced.
        lines->m_nColor = int32_t(RGB(1, 2, 3));
        CQrCmnShape* line = lines->m_aLine.AddNew();
        // Both lists get the same line, from (18, 1) to (22, 1), so the two packs can differ only
        // in which list they came from.
        for (const double x : {18.0, 22.0}) {
            CQrCmnVertex* v = line->m_aVertex.AddNew();
            v->m_nID = -1;
            v->m_dX = x;
            v->m_dY = 1.0;
        }
    }
    WriteTransfer(t);
    StartHandOver();
    const CArcPack& pack = Active()->m_prmArc[0].packArea[0];
    ASSERT_EQ(pack.linePass.GetLineSize(), 1);
    ASSERT_EQ(pack.lineNotPass.GetLineSize(), 1);
    EXPECT_EQ(pack.linePass.color, RGB(0, 100, 100)) << "a pass line is drawn in the pass colour";
    EXPECT_EQ(pack.lineNotPass.color, RGB(175, 100, 100)) << "a not-pass line in the not-pass colour";
    ASSERT_TRUE(m_app->GetDocument()->DoFileSave());
    CCase shown;
    // The copy has to be taken before the reset, because the active case goes away with the
    // program.
    shown.Copy(Active(), false);
    m_app.reset();

    Start({File(u".tvlq1")});
    ASSERT_NE(Active(), nullptr);
    // The arc settings are compared as a whole, so a colour or vertex changed by saving and
    // reading back would show up here.
    EXPECT_TRUE(Active()->m_prmArc[0].IsSame(&shown.m_prmArc[0])) << "the reopened lines differ from those shown";
}

TEST_F(HandOverTest, LaterHandOverReportsAChangedRoundingAndClearsResults)
{
    SaveProjectOf(Settings());
    CQrCmnTransfer t = Settings();
    t.m_unit.m_nDigitFs = 3;
    WriteTransfer(t);
    StartHandOver();
    // The earlier save makes this a later hand-over, the kind that compares the settings and
    // reports differences.
    EXPECT_EQ(m_app->GetProjectExists(), 1);
    ASSERT_EQ(m_boxes.Count(), 1);
    EXPECT_EQ(m_boxes.LastText(),
        CString(u"ARN本体の設定と以下の値が違います。\n確認を行ってください。\n\n・丸め設定が変更されました。"));
    // The message does not hold the change back: the new 3 digits are already in force, and the
    // project counts as modified because its file still has 2.
    EXPECT_EQ(m_app->m_manageCore.m_Core.m_CoreMeasure.m_CaseArray.m_rounding.digitFs, 3);
    EXPECT_TRUE(m_app->GetDocument()->IsModified());
}

TEST_F(HandOverTest, LaterHandOverWithTheSameSettingsChangesNothing)
{
    SaveProjectOf(Settings());
    // No new transfer file is written: the one left by SaveProjectOf is read again, so project and
    // transfer agree by construction.
    StartHandOver();
    EXPECT_EQ(m_app->GetProjectExists(), 1);
    EXPECT_EQ(m_boxes.Count(), 0);
    EXPECT_FALSE(m_app->GetDocument()->IsModified());
    EXPECT_EQ(m_app->GetProjectPath(), File(u".tvlq1"));
}

TEST_F(HandOverTest, SettingsDifferencesAreListedInOrder)
{
    SaveProjectOf(Settings());
    CQrCmnTransfer t = Settings();
    t.m_jouken.m_dGammaW = 9.8;
    t.m_jouken.m_nNUZero = 0;
    WriteTransfer(t);
    StartHandOver();
    ASSERT_EQ(m_boxes.Count(), 1);
    // Searching for both lines as one string proves that they are adjacent and in this order. The
    // result must be above 0, not just found, because the heading comes first.
    EXPECT_TRUE(m_boxes.LastText().Find(
                    CString(u"・水の単位体積重量が変更されました。\n・N-Uがマイナス時の設定が変更されました。"))
        > 0);
    // As with the rounding, the reported values are also taken over; the 0 sent for the second
    // setting arrives as 1.
    EXPECT_DOUBLE_EQ(Active()->m_prmCalc.dGammaW, 9.8);
    EXPECT_EQ(Active()->m_prmCalc.nNUSetting, 1);
}

TEST_F(HandOverTest, AnUnreadableProjectIsNotOverwrittenByTheFirstSave)
{
    WriteTransfer(Settings());
    QFile bad(File(u".tvlq1").ToQString());
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a project");
    bad.close();
    StartHandOver();
    // A file that cannot be read still counts as an existing project. What protects it is the
    // empty path below: a plain save then has no file name to write to.
    EXPECT_EQ(m_app->GetProjectExists(), 1);
    EXPECT_GE(m_boxes.Count(), 1); // the document's own message
    EXPECT_TRUE(m_app->GetProjectPath().IsEmpty());
}

TEST_F(HandOverTest, AnUnreadableTransferFileIsSkipped)
{
    WriteTransfer(Settings());
    QFile alq(File(u".alq").ToQString());
    ASSERT_TRUE(alq.open(QIODevice::ReadWrite));
    // Half the file is kept, so reading starts normally and fails on the way. The case must then
    // hold its initial gamma of 10.0 and not use the transferred result key.
    alq.resize(alq.size() / 2);
    alq.close();
    StartHandOver();
    EXPECT_DOUBLE_EQ(Active()->m_prmCalc.dGammaW, 10.0);
    EXPECT_NE(Active()->m_prmResult[0].bUseTmpKey, 1);
}

TEST_F(HandOverTest, CommandLinesThatStartNoImport)
{
    WriteTransfer(Settings());
    // The switch alone, without folder and case name, starts the program as if it had not been
    // given.
    Start({CString(u"-fromarn")});
    EXPECT_FALSE(m_app->IsFromArn());
    EXPECT_TRUE(m_app->GetProjectPath().IsEmpty());
    m_app.reset();
    // More than 256 arguments: the first 256 count.
    std::vector<CString> many(300, CString(u"x"));
    many[0] = CString(u"-fromarn");
    many[1] = Work();
    many[2] = CString(u"case1");
    Start(many);
    EXPECT_TRUE(m_app->IsFromArn());
    EXPECT_DOUBLE_EQ(Active()->m_prmCalc.dGammaW, 9.81);
}

TEST_F(HandOverTest, AProjectNamedAloneOpensAfterStartUp)
{
    SaveProjectOf(Settings());
    // Without the switch the project opens like any other file. Its title therefore lacks the
    // asterisk seen after a first hand-over, and the gamma of 9.81 comes from the saved project.
    Start({File(u".tvlq1")});
    EXPECT_FALSE(m_app->IsFromArn());
    EXPECT_EQ(m_app->GetDocument()->GetPathName(), File(u".tvlq1"));
    EXPECT_TRUE(m_frame->GetWindowText().ToQString().startsWith(QStringLiteral("case1.tvlq1 - ")));
    EXPECT_DOUBLE_EQ(Active()->m_prmCalc.dGammaW, 9.81);
}

TEST_F(HandOverTest, HandedOverRangesAreOfferedForCopyUntilTheProjectIsReadAgain)
{
    CQrCmnTransfer t = Settings();
    CQrCmnArcSetRadius& a = t.m_arcSetA;
    a.m_nKind = 0;
    // The entries at index 1 are the ones to follow: the radius 15 arrives as dRange2, both in the
    // set offered for copying and in the project's own ranges.
    const double centreX[3] = {10, 20, 5}, centreY[3] = {10, 20, 5}, radius[3] = {5, 15, 5};
    for (int i = 0; i < 3; ++i) {
        a.m_dCenterX[i] = centreX[i];
        a.m_dCenterY[i] = centreY[i];
        a.m_dThird[i] = radius[i];
    }
    WriteTransfer(t);
    StartHandOver();
    const CArcPack& handed = Active()->m_prmArc[0].packArn;
    EXPECT_EQ(handed.bUseSide, 1);
    EXPECT_DOUBLE_EQ(handed.setRadius.dRange2, 15);
    EXPECT_EQ(Active()->m_prmArc[1].packArn.bUseSide, 0) << "only the first set takes them";

    Send(0x844E, 0);
    CDialog* dlg = m_app->m_manageStage.GetSlot(CManageStage::SLOT_ARC);
    ASSERT_NE(dlg, nullptr);
    // The copy button is what the handed-over set is for; it is visible while that set is in use.
    EXPECT_TRUE(dlg->GetDlgItem(CCmdArcDlg::IDC_COPY)->IsWindowVisible());
    testsupport::WindowDriver(*dlg).Click(IDCANCEL);
    // The click only posts the dialog's closing, so the messages have to be dispatched before the
    // lock count can be back at 0.
    DispatchPostedMessages();
    EXPECT_EQ(m_frame->GetCmdDlgOpen(), 0);

    // The project as saved and read again no longer has them.
    ASSERT_TRUE(m_app->GetDocument()->DoFileSave());
    m_app.reset();
    Start({File(u".tvlq1")});
    // The offered set is not kept with the project, whereas the ranges already taken into packArea
    // are: the radius 15 is still there after reading.
    EXPECT_EQ(Active()->m_prmArc[0].packArn.bUseSide, 0);
    EXPECT_DOUBLE_EQ(Active()->m_prmArc[0].packArea[0].setRadius.dRange2, 15);
}
