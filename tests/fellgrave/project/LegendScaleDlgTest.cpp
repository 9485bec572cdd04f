// The north-arrow and scale legend dialog: modeless it edits the working
// legend the map draws and gives it to the project on OK only; modal (the
// program settings) it writes the settings file.
#include "../results/ResultFixture.h"
#include "common/WindowDriver.h"
#include "dialogs/project/SetLegendDlg.h"
#include "model/CoreLiquid.h"
#include "model/settings/SystemConfig.h"
#include "stage/ManageStage.h"

#include <QPixmap>
#include <QTemporaryDir>
#include <QWidget>

using resultfixture::ResultProject;
using L = CSetLegendScaleDlg;

namespace {

class LegendScaleDlgTest : public ResultProject
{
protected:
    LegendScaleDlgTest()
    {
        SystemConfig::SetSystemDataDir(CString(m_dir.path()));
        SystemConfig::ResetToDefaults();
        stage.SetManageCore(&core);
    }
    ~LegendScaleDlgTest() override
    {
        SystemConfig::ResetToDefaults();
        SystemConfig::SetSystemDataDir(CString());
    }
    CCoreLiquid& Liquid() { return core.m_Core.m_CoreLiquid; }
    L* Open()
    {
        EXPECT_EQ(stage.CmdSetLegendScale(nullptr), 0);
        return dynamic_cast<L*>(stage.GetSlot(CManageStage::SLOT_LEGEND_SCALE));
    }

    QTemporaryDir m_dir;
    CManageStage stage;
};

} // namespace

TEST(SetLegendScale, PositionsAndAdjustments)
{
    EXPECT_EQ(L::PositionText(0), CString(u"左"));
    EXPECT_EQ(L::PositionText(3), CString(u"下"));
    int v = -1;
    EXPECT_TRUE(L::ReadAdjust(CString(u"0"), v));
    EXPECT_EQ(v, 0);
    EXPECT_TRUE(L::ReadAdjust(CString(u"100"), v));
    EXPECT_EQ(v, 100);
    for (const char16_t* bad : {u"101", u"-1", u"2.5", u"", u"x"})
        EXPECT_FALSE(L::ReadAdjust(CString(bad), v)) << CString(bad).ToUtf8();
}

TEST_F(LegendScaleDlgTest, TheMapDrawsTheEditAndOnlyOkKeepsIt)
{
    Start(8, {});
    const CDataLegend before = Liquid().m_DataLegend;
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        L* dlg = Open();
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(Liquid().m_pDataLegend, dlg->GetWorkLegend());
        testsupport::WindowDriver w(*dlg);
        w.Choose(L::IDC_NORTH_POSITION, 2);
        dlg->SetDlgItemText(L::IDC_SCALE_ADJUST, CString(u"40"));
        w.Tick(L::IDC_SCALE_SHOW, false);
        // Drawn live from the working legend.
        EXPECT_EQ(Liquid().m_pDataLegend->m_nNorthPosition, 2);
        EXPECT_EQ(Liquid().m_pDataLegend->m_nScaleAdjust, 40);
        EXPECT_EQ(Liquid().m_pDataLegend->m_nScaleShow, 0);
        EXPECT_EQ(Liquid().m_DataLegend.m_nNorthPosition, before.m_nNorthPosition);
        w.Click(ok ? IDOK : IDCANCEL);
        // What the frame does on the close message.
        stage.CmdSetLegendClose(ok ? 1 : 2, L::WM_CLOSE_DLG);
        EXPECT_EQ(Liquid().m_pDataLegend, &Liquid().m_DataLegend);
        EXPECT_EQ(Liquid().m_DataLegend.m_nNorthPosition, ok ? 2 : before.m_nNorthPosition);
        EXPECT_EQ(Liquid().m_DataLegend.m_nScaleAdjust, ok ? 40 : before.m_nScaleAdjust);
        EXPECT_EQ(Liquid().m_DataLegend.m_nScaleShow, ok ? 0 : before.m_nScaleShow);
    }
}

TEST_F(LegendScaleDlgTest, TheSettingsLegendIsWrittenAndABadAdjustmentRefused)
{
    bool stayed = false;
    AnswerModal(IDCANCEL, [&](CDialog& d) {
        testsupport::WindowDriver w(d);
        d.SetDlgItemText(L::IDC_NORTH_ADJUST, CString(u"150"));
        boxes.Clear();
        w.Click(IDOK);
        stayed = d.GetModalResult() == -1;
        EXPECT_EQ(boxes.LastText(), CString(u"位置調整は 0～100 の整数で入力してください。"));
        EXPECT_TRUE(testsupport::ClippedTexts(d.Widget()).isEmpty())
            << testsupport::ClippedTexts(d.Widget()).join(u'|').toStdString();
        if (qEnvironmentVariableIsSet("VELKO_GRAB"))
            d.Widget()->grab().save(QStringLiteral("/tmp/legendscale74.png"));
    });
    EXPECT_EQ(stage.SetCommonAngleScale(), 0);
    EXPECT_TRUE(stayed);

    AnswerModal(IDCANCEL, [&](CDialog& d) {
        testsupport::WindowDriver w(d);
        w.Choose(L::IDC_SCALE_POSITION, 1);
        d.SetDlgItemText(L::IDC_NORTH_ADJUST, CString(u"25"));
        w.Click(IDOK);
    });
    EXPECT_EQ(stage.SetCommonAngleScale(), 1);
    SystemConfig::ResetToDefaults();
    SystemConfig::ReadConfig(2);
    EXPECT_EQ(SystemConfig::GetSysLegend().m_nScalePosition, 1);
    EXPECT_EQ(SystemConfig::GetSysLegend().m_nNorthAdjust, 25);
}
