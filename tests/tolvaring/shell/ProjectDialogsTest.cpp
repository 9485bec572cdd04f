// The project's job site, design standard and earthquake conditions set
// through the frame's messages, as a user fills the dialogs, judge a point
// exactly as a core whose records were set directly.
#include "../../fellgrave/results/ResultFixture.h"
#include "ShellFixture.h"
#include "common/WindowDriver.h"
#include "dialogs/project/CmdCommonDlg.h"
#include "dialogs/project/CmdCommonQuakeDlg.h"
#include "dialogs/project/SetSettingsDlg.h"
#include "doc/LiquidDoc.h"
#include "geometry/DrawSetM.h"
#include "framework/ui/controls/ComboBox.h"
#include "liquefaction/PrmLiqRes.h"
#include "liquefaction/PrmLiquid.h"

#include <functional>
#include <utility>
#include <map>

namespace {

using Q = CCmdCommonQuakeBaseDlg;

// Stands in for the user at the modal dialogs. While a test runs, the installed runner handles
// each dialog: it logs the template id in m_ran, applies the entry of m_fill for that id and
// cancels whatever is still open. A test therefore fills m_fill first, sends the frame its
// messages and then reads m_ran, the message boxes and the records. Both containers last for the
// whole test, so a test that runs several rounds clears or overwrites them itself.
class ProjectDialogsShellTest : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        m_previous = CDialog::SetRunner([this](CDialog& d) {
            m_ran.push_back(d.GetTemplateId());
            auto fill = m_fill.find(d.GetTemplateId());
            if (fill != m_fill.end())
                fill->second(d);
            // A result of -1 means nothing has closed the dialog yet: no fill was registered, or
            // the fill did not end it. Cancelling here keeps a test from waiting on a user.
            if (d.GetModalResult() == -1)
                d.EndDialog(IDCANCEL);
        });
    }
    void TearDown() override
    {
        // The runner captures this, so it is replaced before the fixture goes away.
        CDialog::SetRunner(m_previous);
        ShellTest::TearDown();
    }
    std::map<UINT, std::function<void(CDialog&)>> m_fill;
    std::vector<UINT> m_ran;

private:
    CDialog::Runner m_previous;
};

// The values the user gives for a standard, set on a record directly.
void SetQuakeDirectly(CPrmQuake& q, int type)
{
    q.type = type;
    // Runs after the type is set and before the values below, so that whatever it resets cannot
    // overwrite them.
    q.ChangedDefault();
    q.gmw = 9.8;
    if (type <= 2) {
        q.bInpArea = 1;
        q.areaValue = 1.2;
    }
    if (type >= 5 && type <= 8)
        q.areaH24 = 1;
    if (type == 3 || type == 9) {
        q.M = 7.5;
        q.bDcyCalc = 1;
    }
    q.epoch = 1;
    q.bClay = 1;
    q.PLmethod = 1;
}

// Enters through the controls what SetQuakeDirectly writes to the record. The two must keep the
// same values and type ranges: type 7, for instance, gets the zone but neither an area value nor a
// magnitude.
void FillQuakeDialog(CDialog& d, int type)
{
    testsupport::WindowDriver w(d);
    d.SetDlgItemText(Q::IDC_GMW, CString(u"9.8"));
    if (type <= 2) {
        w.Tick(Q::IDC_OWN_AREA, true);
        d.SetDlgItemText(Q::IDC_AREA, CString(u"1.2"));
    }
    if (type >= 5 && type <= 8)
        w.Choose(Q::IDC_ZONE, 1);
    if (type == 3 || type == 9) {
        d.SetDlgItemText(Q::IDC_MAGNITUDE, CString(u"7.5"));
        w.Tick(Q::IDC_DCY, true);
    }
    w.Choose(Q::IDC_EPOCH, 1);
    w.Choose(Q::IDC_PL, 1);
    w.Tick(Q::IDC_CLAY, true);
    w.Click(IDOK);
}

// FL by depth and PL of every slot, the blank FL of a point that was not
// judged included.
void ExpectSameJudgement(const CPrmAnapack& got, const CPrmAnapack& want, int type)
{
    // A failed ASSERT in this function leaves only this function; the caller's loop goes on to the
    // next standard.
    EXPECT_EQ(std::as_const(got).Inspet().ClassType(), type);
    int judged = 0;
    for (int slot = 0; slot < 4; ++slot) {
        const CPrmLiquid* g = got.pLiquid(slot);
        const CPrmLiquid* e = want.pLiquid(slot);
        ASSERT_EQ(g == nullptr, e == nullptr) << type << " " << slot;
        if (!g)
            continue;
        // Equal sizes are required before the loop, which indexes both arrays with one i.
        ASSERT_EQ(g->GetSize(), e->GetSize()) << type << " " << slot;
        for (int i = 0; i < g->GetSize(); ++i) {
            // Compared without a tolerance, since both sides should come from the same calculation
            // on the same input.
            EXPECT_EQ(g->GetAt(i)->FL, e->GetAt(i)->FL) << type << " slot " << slot << " row " << i;
            // Counts valid FL values, so that two results that are blank throughout cannot pass as
            // a match.
            judged += IsValidValue(g->GetAt(i)->FL) ? 1 : 0;
        }
        EXPECT_EQ(const_cast<CPrmLiquid*>(g)->PL(), const_cast<CPrmLiquid*>(e)->PL()) << type << " " << slot;
    }
    // Type 4 judges nothing; every other standard some layers.
    EXPECT_EQ(judged > 0, type != 4) << type;
}

} // namespace

TEST_F(ProjectDialogsShellTest, EveryStandardSetThroughTheFrameJudgesAsSetDirectly)
{
    Start();
    for (int type = 0; type < 10; ++type) {
        CManageCore& core = m_app->m_manageCore;
        // One application serves all ten standards, so each pass starts from reset data and core.
        core.m_Data.Default();
        core.m_Core.Init();
        // The point is added before the dialogs change the conditions, while the direct core below
        // gets it afterwards. The results agree only if the judgement follows the new conditions.
        resultfixture::AddJudgedPoint(core, CString(u"No.1"), 15);
        m_fill[CCmdCommonJobsiteDlg::IDD] = [](CDialog& d) {
            d.SetDlgItemText(CCmdCommonJobsiteDlg::IDC_JOBNAME, CString(u"液状化検討業務"));
            d.SetDlgItemText(CCmdCommonJobsiteDlg::IDC_DISTRICT, CString(u"北地区"));
            // Offset 4 from the first comment control is the fifth line, m_strComment[4] in the
            // direct record.
            d.SetDlgItemText(CCmdCommonJobsiteDlg::IDC_COMMENT1 + 4, CString(u"五行目"));
            testsupport::WindowDriver(d).Click(IDOK);
        };
        m_fill[CCmdCommonReferenceDlg::IDD] = [type](CDialog& d) {
            testsupport::WindowDriver w(d);
            // The position in the list is taken as the type number, so the list order matters.
            w.Choose(CCmdCommonReferenceDlg::IDC_STANDARD, type);
            w.Click(IDOK);
        };
        // The same fill is registered under every id, whichever of these dialogs the standard
        // opens.
        for (UINT idd : {5110u, 5111u, 5112u, 5113u, 5153u, 8071u, 8073u, 8075u, 8084u})
            m_fill[idd] = [type](CDialog& d) { FillQuakeDialog(d, type); };
        m_ran.clear();
        m_boxes.Clear();
        Send(0x8065);
        Send(0x8066);
        Send(0x8067);
        // Type 4 brings up a message box in place of the third dialog, hence two dialogs run
        // rather than three.
        if (type == 4) {
            EXPECT_EQ(m_boxes.LastText(), CString(u"未作成"));
            EXPECT_EQ(m_ran.size(), 2u);
        } else {
            EXPECT_EQ(m_ran.size(), 3u);
        }

        CManageCore direct;
        direct.m_Data.Default();
        direct.m_Core.Init();
        CCoreCommon& common = direct.m_Core.m_CoreCommon;
        common.m_PrmJobsite.m_strJobName = u"液状化検討業務";
        common.m_PrmJobsite.m_strDistrict = u"北地区";
        common.m_PrmJobsite.m_strComment[4] = u"五行目";
        // Type 4 had no conditions dialog to fill, so its record keeps the defaults here too.
        if (type != 4)
            SetQuakeDirectly(common.m_PrmQuake, type);
        else
            common.m_PrmQuake.type = 4, common.m_PrmQuake.ChangedDefault();
        // Refers into direct, so it is valid only until the end of this pass.
        const CPrmAnapack& want = resultfixture::AddJudgedPoint(direct, CString(u"No.1"), 15);

        const CCoreCommon& got = core.m_Core.m_CoreCommon;
        EXPECT_TRUE(got.m_PrmJobsite.IsSame(common.m_PrmJobsite)) << type;
        EXPECT_TRUE(got.m_PrmQuake.IsSame(common.m_PrmQuake)) << type;
        EXPECT_TRUE(core.m_Core.IsModify()) << type;
        ExpectSameJudgement(*core.m_Core.m_CoreLiquid.m_PrmAnalyzeArray.GetAt(0), want, type);
    }
}

TEST_F(ProjectDialogsShellTest, SettingsCommandsReachTheirDialogs)
{
    Start();
    // Backups every 60 分 from the frame's command, then none.
    m_fill[CSetBackUpDlg::IDD] = [](CDialog& d) {
        testsupport::WindowDriver w(d);
        w.Tick(CSetBackUpDlg::IDC_AUTO, true);
        w.Choose(CSetBackUpDlg::IDC_INTERVAL, 3);
        w.Click(IDOK);
    };
    Send(WM_COMMAND, MAKEWPARAM(32781, 0));
    EXPECT_EQ(SystemConfig::GetBackUp(), 1);
    EXPECT_EQ(SystemConfig::GetBackUpTime(), 3);
    // Choice 3 is stored as an index and read back as 60 minutes: 60 * 60000 = 3600000 ms.
    EXPECT_EQ(SystemConfig::GetBackUpTimeMini() * 60000, 3600000);
    // KillTimer succeeds only if the timer was running, which shows that the command started it.
    EXPECT_TRUE(m_frame->KillTimer(1));
    // The check above removed the timer. It is set again so that the later KillTimer can fail only
    // because the second command stopped it.
    m_frame->SetTimer(1, 1000);
    m_fill[CSetBackUpDlg::IDD] = [](CDialog& d) {
        testsupport::WindowDriver w(d);
        w.Tick(CSetBackUpDlg::IDC_AUTO, false);
        w.Click(IDOK);
    };
    Send(WM_COMMAND, MAKEWPARAM(32781, 0));
    EXPECT_FALSE(m_frame->KillTimer(1));

    // Each command and message opens its dialog; an OK on the project's
    // drawing sizes marks the document modified.
    m_ran.clear();
    // With no fills left, the runner cancels each dialog, so the document must stay unmodified
    // until the OK below.
    m_fill.clear();
    for (UINT command : {32817u, 32822u, 32823u, 32824u})
        Send(WM_COMMAND, MAKEWPARAM(command, 0));
    EXPECT_EQ(m_ran, (std::vector<UINT> {5200, 5373, 5374, 8082}));
    EXPECT_FALSE(m_app->GetDocument()->IsModified());
    m_fill[CSetShowCondDlg::IDD] = [](CDialog& d) {
        d.SetDlgItemText(CSetShowCondDlg::IDC_FONT, CString(u"12"));
        testsupport::WindowDriver(d).Click(IDOK);
    };
    Send(0x801A);
    EXPECT_EQ(m_app->m_manageCore.m_Core.m_CoreMeasure.GetDrawSetMeasure()->_fontSize, 12);
    EXPECT_TRUE(m_app->GetDocument()->IsModified());
    m_fill[CCmdCommonUseFuncDlg::IDD] = [](CDialog& d) {
        testsupport::WindowDriver w(d);
        w.Tick(CCmdCommonUseFuncDlg::IDC_HAZARD, true);
        w.Click(IDOK);
    };
    Send(0x806B);
    EXPECT_TRUE(m_app->m_manageCore.m_Core.m_CoreCommon.m_PrmJobsite.UsesHazardMap());
}
