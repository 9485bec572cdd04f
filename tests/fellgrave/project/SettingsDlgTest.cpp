// The settings dialogs: what they show, what they refuse, and what OK
// writes to the program's settings file or to the project.
#include "../results/ResultFixture.h"
#include "common/WindowDriver.h"
#include "dialogs/project/SetSettingsDlg.h"
#include "dialogs/project/SetPlaceSelectDlg.h"
#include "dialogs/project/SetUnitDlg.h"
#include "dialogs/project/SettingsForm.h"
#include "framework/ui/controls/ComboBox.h"
#include "geometry/DrawSetM.h"
#include "liquefaction/PrmLiqRes.h"
#include "liquefaction/PrmLiquid.h"
#include "model/Data.h"
#include "model/settings/SystemConfig.h"
#include "stability/Rounding.h"
#include "stage/ManageStage.h"

#include <QWidget>
#include <QDir>
#include <QTemporaryDir>
#include <QWidget>

using resultfixture::ResultProject;

namespace {

// Runs the settings dialogs with queued input and checks where an accepted edit ends up: in the
// program's settings file, or in the project held by core. For the file, ReadBack discards the
// values in memory and loads them again. For the project, the tests read the live objects, with
// copies taken beforehand where nothing may change. Refusals are checked inside the handler, where
// a modal result of -1 shows that the dialog is still open. The constructor and destructor
// redirect and reset the static settings, so no test sees another's values.
class SettingsDlgTest : public ResultProject
{
protected:
    SettingsDlgTest()
    {
        SystemConfig::SetSystemDataDir(CString(m_dir.path()));
        SystemConfig::ResetToDefaults();
        stage.SetManageCore(&core);
    }
    ~SettingsDlgTest() override
    {
        SystemConfig::ResetToDefaults();
        SystemConfig::SetSystemDataDir(CString());
    }
    // The settings as the program reads them back from its file.
    void ReadBack()
    {
        // Without the reset, a check could pass on what the dialog left in memory even if nothing
        // had been written.
        SystemConfig::ResetToDefaults();
        SystemConfig::ReadConfig(1);
    }
    // Collects FL for one slot of the first point, which must exist. A slot without a result gives
    // an empty list, because the loop tests the pointer before its size.
    std::vector<double> FL(int slot)
    {
        std::vector<double> fl;
        const CPrmLiquid* liquid = Points().GetAt(0)->pLiquid(slot);
        for (int i = 0; liquid && i < liquid->GetSize(); ++i)
            fl.push_back(liquid->GetAt(i)->FL);
        return fl;
    }

    // Declared before stage, so it is destroyed after it and the directory outlasts the
    // controller.
    QTemporaryDir m_dir;
    CManageStage stage;
};

} // namespace

TEST(SettingsForm, MapsTheStoredCodes)
{
    // The code counts hundredths of a millimetre: 350 / 100 = 3.5, and 2.75 * 100 = 275.
    EXPECT_DOUBLE_EQ(AdjustDrawToMm(350), 3.5);
    EXPECT_EQ(MmToAdjustDraw(2.75), 275);
    EXPECT_EQ(BackupChoiceOfCode(3), 3);
    // A code outside the list, above or below, falls back to 2. That is the entry shown as 30 分
    // when the backup dialog opens on code 9.
    EXPECT_EQ(BackupChoiceOfCode(7), 2);
    EXPECT_EQ(BackupChoiceOfCode(-1), 2);
    EXPECT_FALSE(IsDrawSizeValid(0));
    EXPECT_TRUE(IsDrawSizeValid(1));
}

TEST_F(SettingsDlgTest, TextHeightInMillimetres)
{
    AnswerModal(IDCANCEL, [](CDialog& d) {
        CString shown;
        d.GetDlgItemText(CSetDrawInfoDlg::IDC_HEIGHT, shown);
        EXPECT_EQ(shown, CString(u"3.50"));
        d.SetDlgItemText(CSetDrawInfoDlg::IDC_HEIGHT, CString(u"2.25"));
        testsupport::WindowDriver(d).Click(IDOK);
    });
    EXPECT_EQ(stage.SetDrawInfo(), 1);
    ReadBack();
    EXPECT_EQ(SystemConfig::GetAdjustDraw(), 225);

    // Empty: refused, nothing written; Cancel is not an edit.
    AnswerModal(IDCANCEL, [this](CDialog& d) {
        d.SetDlgItemText(CSetDrawInfoDlg::IDC_HEIGHT, CString());
        testsupport::WindowDriver(d).Click(IDOK);
        // The empty field keeps the dialog open, so it is the queued IDCANCEL that ends it and
        // makes the controller return 0.
        EXPECT_EQ(d.GetModalResult(), -1);
        EXPECT_EQ(boxes.LastText(), CString(u"文字の高さを入力してください。"));
    });
    EXPECT_EQ(stage.SetDrawInfo(), 0);
    EXPECT_EQ(SystemConfig::GetAdjustDraw(), 225);
}

TEST_F(SettingsDlgTest, BackupIntervalRearmsTheTimer)
{
    AnswerModal(IDCANCEL, [](CDialog& d) {
        testsupport::WindowDriver w(d);
        w.Tick(CSetBackUpDlg::IDC_AUTO, true);
        w.Choose(CSetBackUpDlg::IDC_INTERVAL, 3);
        w.Click(IDOK);
    });
    // The result is 0 although OK was clicked, so the effect is read from the settings and the
    // timer instead.
    EXPECT_EQ(stage.SetBackUp(&frame), 0);
    // The list entry and the minutes differ: entry 3 is stored as code 3 and stands for 60
    // minutes.
    EXPECT_EQ(SystemConfig::GetBackUpTimeMini(), 60);
    // KillTimer succeeds only if timer 1 was running. It also stops that timer, which is why the
    // next part starts one by hand.
    EXPECT_TRUE(frame.KillTimer(1));
    ReadBack();
    EXPECT_EQ(SystemConfig::GetBackUp(), 1);
    EXPECT_EQ(SystemConfig::GetBackUpTime(), 3);

    // Off: the running timer is killed and no other started.
    frame.SetTimer(1, 1000);
    AnswerModal(IDCANCEL, [](CDialog& d) {
        testsupport::WindowDriver w(d);
        w.Tick(CSetBackUpDlg::IDC_AUTO, false);
        w.Click(IDOK);
    });
    stage.SetBackUp(&frame);
    EXPECT_FALSE(frame.KillTimer(1));
    ReadBack();
    EXPECT_EQ(SystemConfig::GetBackUp(), 0);

    // A code outside the list shows 30 分.
    SystemConfig::SetBackUpTime(9);
    AnswerModal(IDCANCEL, [](CDialog& d) {
        auto* interval = dynamic_cast<CComboBox*>(d.GetDlgItem(CSetBackUpDlg::IDC_INTERVAL));
        ASSERT_NE(interval, nullptr);
        CString text;
        interval->GetLBText(interval->GetCurSel(), text);
        EXPECT_EQ(text, CString(u"30 分"));
    });
    stage.SetBackUp(&frame);
}

TEST_F(SettingsDlgTest, SoilColoursAndTheirDefaults)
{
    AnswerModal(IDCANCEL, [](CDialog& d) {
        auto& dlg = static_cast<CSetBoringDlg&>(d);
        // A COLORREF keeps red in its lowest byte: 33023 is 0x80FF, so red 255, green 128 and blue
        // 0.
        EXPECT_EQ(dlg.ColorButton(1).GetColor(), COLORREF(33023));
        // Buttons 0 and 2 are changed and 1 is left alone, to show that an untouched colour
        // survives the saving.
        dlg.ColorButton(0).SetColor(RGB(1, 2, 3));
        dlg.ColorButton(2).SetColor(RGB(4, 5, 6));
        testsupport::WindowDriver(d).Click(IDOK);
    });
    EXPECT_EQ(stage.SetBoring(), 1);
    ReadBack();
    EXPECT_EQ(SystemConfig::GetSoilColor(0), RGB(1, 2, 3));
    EXPECT_EQ(SystemConfig::GetSoilColor(1), COLORREF(33023));
    EXPECT_EQ(SystemConfig::GetSoilColor(2), RGB(4, 5, 6));

    // "初期値に戻す" shows the defaults; only OK takes them.
    AnswerModal(IDCANCEL, [](CDialog& d) {
        testsupport::WindowDriver(d).Click(CSetBoringDlg::IDC_DEFAULT);
        EXPECT_EQ(static_cast<CSetBoringDlg&>(d).ColorButton(0).GetColor(), COLORREF(160));
        // Checked while the dialog is still open: the button already shows the default, but the
        // setting keeps the earlier colour.
        EXPECT_EQ(SystemConfig::GetSoilColor(0), RGB(1, 2, 3));
        testsupport::WindowDriver(d).Click(IDOK);
    });
    stage.SetBoring();
    ReadBack();
    EXPECT_EQ(SystemConfig::GetSoilColor(0), COLORREF(160));
    EXPECT_EQ(SystemConfig::GetSoilColor(2), COLORREF(16744448));
}

TEST_F(SettingsDlgTest, SectionDrawingSizesAreWholePoints)
{
    AnswerModal(IDCANCEL, [this](CDialog& d) {
        d.SetDlgItemText(CSetShowCondDlg::IDC_FONT, CString(u"12"));
        d.SetDlgItemText(CSetShowCondDlg::IDC_FONT_FS, CString(u"10"));
        d.SetDlgItemText(CSetShowCondDlg::IDC_LINE, CString(u"0"));
        testsupport::WindowDriver(d).Click(IDOK);
        EXPECT_EQ(d.GetModalResult(), -1);
        EXPECT_EQ(boxes.LastText(), CString(u"1 以上の整数を入力してください。"));
        // The same dialog goes on after the refusal, so the 12 and 10 typed earlier are still
        // there when the second OK is accepted.
        d.SetDlgItemText(CSetShowCondDlg::IDC_LINE, CString(u"2"));
        testsupport::WindowDriver(d).Click(IDOK);
    });
    EXPECT_EQ(stage.CmdMeasureDrawDetailSet(), 1);
    const CDrawSetM* set = core.m_Core.m_CoreMeasure.GetDrawSetMeasure();
    EXPECT_EQ(set->_fontSize, 12);
    EXPECT_EQ(set->_fontSizeFs, 10);
    EXPECT_EQ(set->_lineWidth, 2);
}

TEST_F(SettingsDlgTest, CsbLineShowsItsFormulaAndRefusesALineThatReachesZero)
{
    Start(3, {0, 1});
    // Taken by value, so the comparison at the end would notice a refused edit that reached the
    // project.
    const CDataRefArchOption before = core.m_Data.m_refArch.m_option;
    AnswerModal(IDCANCEL, [this](CDialog& d) {
        EXPECT_TRUE(d.Widget()->windowTitle().contains(QStringLiteral("2001.10")));
        CString formula;
        d.GetDlgItemText(CSetArchCsbDlg::IDC_FORMULA, formula);
        EXPECT_EQ(formula, CString(u"Csb ＝ 1.000－0.24968･log10( 4.000･D50 )")) << formula.ToUtf8();
        testsupport::WindowDriver(d).Choose(CSetArchCsbDlg::IDC_LINE, 1);
        // Through (0.25, 1.0) and (1.0, 0.5) the line reaches 0 at 4 mm.
        d.SetDlgItemText(CSetArchCsbDlg::IDC_D50_2, CString(u"1.0"));
        d.SetDlgItemText(CSetArchCsbDlg::IDC_CSB_2, CString(u"0.5"));
        d.GetDlgItemText(CSetArchCsbDlg::IDC_FORMULA, formula);
        // The formula follows the edits before OK. Its slope is (1.0 - 0.5) / log10(1.0 / 0.25) =
        // 0.5 / 0.60206 = 0.83048, and the factor 4.000 is 1 / 0.25. At 4 mm, log10(16) = 1.20412
        // times the slope gives 1, so Csb is 0.
        EXPECT_EQ(formula, CString(u"Csb ＝ 1.000－0.83048･log10( 4.000･D50 )")) << formula.ToUtf8();
        testsupport::WindowDriver(d).Click(IDOK);
        EXPECT_EQ(d.GetModalResult(), -1);
        EXPECT_TRUE(boxes.LastText().Find(CString(u"D50 ＝ 4.000 mm")) >= 0) << boxes.LastText().ToUtf8();
    });
    EXPECT_EQ(stage.SetArchCsb(), 0);
    EXPECT_TRUE(core.m_Data.m_refArch.m_option == before);
}

TEST_F(SettingsDlgTest, ACsbEditUnderThe2019EditionJudgesAgain)
{
    Start(9, {0, 1});
    CPrmAnapack& p = AddPoint(CString(u"No.1"), 15);
    // Csb is switched on for the inspection and for each of its layers, so that the edited line
    // has something to act on when FL is judged again.
    p.SoilInspect().bUseCsb() = 1;
    for (int i = 0; i < p.SoilInspect().GetSize(); ++i)
        p.SoilInspect().GetAt(i)->bCsb = 1;
    p.UpdatePlan(true);
    // Judges once with the unedited line, to have FL values to compare with after the dialog.
    core.CalcLiquidAll(true, false);
    const std::vector<double> before = FL(0);
    // Options of the other edition, copied to show that the edit goes to m_refArch2019 alone.
    const CDataRefArchOption option2001 = core.m_Data.m_refArch.m_option;
    AnswerModal(IDCANCEL, [](CDialog& d) {
        EXPECT_TRUE(d.Widget()->windowTitle().contains(QStringLiteral("2019.11")));
        testsupport::WindowDriver(d).Choose(CSetArchCsbDlg::IDC_LINE, 1);
        // From (0.1, 0.8) to (10, 0.6) the line drops 0.2 over two decades. It would reach 0 only
        // at 10,000,000 mm, so this one is accepted.
        d.SetDlgItemText(CSetArchCsbDlg::IDC_D50_1, CString(u"0.1"));
        d.SetDlgItemText(CSetArchCsbDlg::IDC_CSB_1, CString(u"0.8"));
        d.SetDlgItemText(CSetArchCsbDlg::IDC_D50_2, CString(u"10"));
        d.SetDlgItemText(CSetArchCsbDlg::IDC_CSB_2, CString(u"0.6"));
        testsupport::WindowDriver(d).Click(IDOK);
    });
    EXPECT_EQ(stage.SetArchCsb(), 1);
    const CDataRefArchOption& edited = core.m_Data.m_refArch2019.m_option;
    EXPECT_EQ(edited.m_bCsbUser, 1);
    EXPECT_EQ(edited.m_aCsbD50[0], 0.1);
    EXPECT_EQ(edited.m_aCsb[1], 0.6);
    EXPECT_TRUE(core.m_Data.m_refArch.m_option == option2001);
    EXPECT_NE(FL(0), before);
    // One accepted edit must send this message once, however many fields were changed.
    EXPECT_EQ(frame.Count(WM_APP + 0x0A), 1);
}

TEST_F(SettingsDlgTest, OwnNaBoundsMustRise)
{
    Start(3, {0, 1});
    const CDataRefArchOption before = core.m_Data.m_refArch.m_option;
    AnswerModal(IDCANCEL, [this](CDialog& d) {
        testsupport::WindowDriver(d).Tick(CSetArchTauLDlg::IDC_USER, true);
        // 26 equals the upper bound, which is left as it is and read back as 26.0 below. Equal
        // bounds are refused too, not just reversed ones.
        d.SetDlgItemText(CSetArchTauLDlg::IDC_NA_LOW, CString(u"26"));
        testsupport::WindowDriver(d).Click(IDOK);
        EXPECT_EQ(d.GetModalResult(), -1);
        EXPECT_EQ(boxes.LastText(), CString(u"Na の下限は上限より小さい値を入力してください。"));
        d.SetDlgItemText(CSetArchTauLDlg::IDC_NA_LOW, CString(u"8"));
        d.SetDlgItemText(CSetArchTauLDlg::IDC_TAUL_HIGH, CString(u"0.5"));
        testsupport::WindowDriver(d).Click(IDOK);
    });
    EXPECT_EQ(stage.SetArchTauL(), 1);
    const CDataRefArchOption& o = core.m_Data.m_refArch.m_option;
    EXPECT_EQ(o.m_bTauLUser, 1);
    EXPECT_EQ(o.m_aNa[0], 8.0);
    EXPECT_EQ(o.m_aNa[1], 26.0);
    EXPECT_EQ(o.m_aTauL[1], 0.5);
    EXPECT_FALSE(o == before);
}

TEST_F(SettingsDlgTest, PrecisionListsEditTheRoundingRules)
{
    // A reference to the live rules, so the dialog's changes show up here without fetching them
    // again.
    CRounding& rules = *core.m_Core.m_CoreMeasure.GetRoundBase();
    AnswerModal(IDCANCEL, [](CDialog& d) {
        auto* mode = dynamic_cast<CComboBox*>(d.GetDlgItem(CSetUnitDlg::IDC_FS_MODE));
        ASSERT_NE(mode, nullptr);
        CString text;
        mode->GetLBText(mode->GetCurSel(), text);
        EXPECT_EQ(text, CString(u"四捨五入"));
        testsupport::WindowDriver w(d);
        // The position in the list is not the number of digits: entry 2 gives digitFs 4.
        w.Choose(CSetUnitDlg::IDC_FS_DIGIT, 2);
        w.Choose(CSetUnitDlg::IDC_FS_MODE, 1);
        w.Click(IDOK);
    });
    CSetUnitDlg dlg;
    dlg.SetManageCore(&core);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(rules.digitFs, 4);
    EXPECT_EQ(rules.modeFs, 1);
    EXPECT_EQ(rules.digitForce, 2) << "untouched lists keep their rule";
    EXPECT_EQ(rules.mode, 2);

    // Read-only: whatever the lists show, OK changes nothing.
    const CRounding before = rules;
    AnswerModal(IDCANCEL, [](CDialog& d) {
        EXPECT_FALSE(d.GetDlgItem(CSetUnitDlg::IDC_FS_DIGIT)->IsWindowEnabled());
        auto* digits = dynamic_cast<CComboBox*>(d.GetDlgItem(CSetUnitDlg::IDC_FS_DIGIT));
        // A disabled list can still be changed from code. This makes it differ from the rule, so
        // the final comparison shows that OK really skips the writing.
        digits->SetCurSel(0);
        testsupport::WindowDriver(d).Click(IDOK);
    });
    CSetUnitDlg shown;
    shown.SetManageCore(&core);
    shown.SetReadOnly(true);
    EXPECT_EQ(shown.DoModal(), IDOK);
    EXPECT_TRUE(rules.IsSame(&before));
}

TEST_F(SettingsDlgTest, PickerStartsOnTheGivenPointAndKeepsTheSelection)
{
    Start(8, {0});
    AddPoint(CString(u"No.1"), 5);
    AddPoint(CString(u"No.2"), 5);
    AddPoint(CString(u"No.3"), 5);
    Points().SetSelAnalyze(0);
    // Points are picked by ID, not by index, so the IDs are read from the project.
    const int second = Points().GetAt(1)->AnaID();
    const int third = Points().GetAt(2)->AnaID();

    // By ID: the point is active, the chosen ID comes back, the project's
    // selection stays.
    AnswerModal(IDCANCEL, [](CDialog& d) {
        // The grid's active row for the third point is 3, while SetChoice counts from 0, so 1
        // means the second point.
        EXPECT_EQ(static_cast<CSetPlaceSelectDlg&>(d).Grid().GetActiveRow(), 3);
        static_cast<CSetPlaceSelectDlg&>(d).SetChoice(1);
        testsupport::WindowDriver(d).Click(IDOK);
    });
    CSetPlaceSelectDlg byId;
    byId.SetManageCore(&core, third);
    EXPECT_EQ(byId.DoModal(), IDOK);
    EXPECT_EQ(byId.GetAnaID(), second);
    EXPECT_EQ(Points().GetSelIndex(), 0);

    // With -1: the chosen point becomes the selected one.
    AnswerModal(IDCANCEL, [](CDialog& d) {
        static_cast<CSetPlaceSelectDlg&>(d).SetChoice(2);
        testsupport::WindowDriver(d).Click(IDOK);
    });
    CSetPlaceSelectDlg current;
    current.SetManageCore(&core, -1);
    EXPECT_EQ(current.DoModal(), IDOK);
    EXPECT_EQ(current.GetAnaID(), third);
    // The selection moves from 0 to 2 this time, where the run by ID left it alone.
    EXPECT_EQ(Points().GetSelIndex(), 2);

    // No row: a message and the dialog stays; Cancel gives -1.
    AnswerModal(IDCANCEL, [this](CDialog& d) {
        testsupport::WindowDriver(d).Click(IDOK);
        EXPECT_EQ(d.GetModalResult(), -1);
        EXPECT_EQ(boxes.LastText(), CString(u"解析地点を選択してください。"));
        testsupport::WindowDriver(d).Click(IDCANCEL);
    });
    CSetPlaceSelectDlg none;
    // No point has this ID, so the dialog opens with no row chosen and OK has nothing to accept.
    none.SetManageCore(&core, 987654);
    EXPECT_EQ(none.DoModal(), IDCANCEL);
    EXPECT_EQ(none.GetAnaID(), -1);
    // Still the selection made in the previous part, so neither the refused OK nor Cancel touched
    // it.
    EXPECT_EQ(Points().GetSelIndex(), 2);
}
