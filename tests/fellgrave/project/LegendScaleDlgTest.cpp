// The north-arrow and scale legend dialog: modeless it edits the working
// legend the map draws and gives it to the project on OK only; modal (the
// program settings) it writes the settings file.
#include "../results/ResultFixture.h"
#include "common/WindowDriver.h"
#include "dialogs/project/SetLegendDlg.h"
#include "model/CoreLiquid.h"
#include "model/settings/SystemConfig.h"
#include "stage/ManageStage.h"

#include "framework/FileDialog.h"

#include <QPixmap>
#include <QTemporaryDir>
#include <QWidget>

using resultfixture::ResultProject;
using L = CSetLegendScaleDlg;

namespace {

// Drives the legend dialogs through the stage controller or by DoModal. Modeless tests open a
// dialog, edit it, and compare the legend the map points at with the stored one. They then click a
// button and make the controller's close call themselves, as the click alone does not stand for
// the frame. Modal tests queue their input with AnswerModal before the call that opens the dialog.
// SystemConfig is static state, so the fixture redirects and resets it around each test.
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
        // These settings outlive the fixture. The destructor body runs before m_dir is destroyed,
        // so the path is dropped while the temporary directory still exists.
        SystemConfig::ResetToDefaults();
        SystemConfig::SetSystemDataDir(CString());
    }
    CCoreLiquid& Liquid() { return core.m_Core.m_CoreLiquid; }
    // Returns null when the slot is empty or holds another dialog type, so callers assert before
    // use. The check inside is EXPECT because the fatal ASSERT macros need a function that returns
    // void.
    L* Open()
    {
        EXPECT_EQ(stage.CmdSetLegendScale(nullptr), 0);
        return dynamic_cast<L*>(stage.GetSlot(CManageStage::SLOT_LEGEND_SCALE));
    }

    QTemporaryDir m_dir;
    CManageStage stage;
};

// The first class's name of the built-in legend.
CString before0()
{
    CDataLegend l;
    l.DefaultPL();
    return l.m_ColorPL[0].strName;
}

} // namespace

TEST(SetLegendScale, PositionsAndAdjustments)
{
    EXPECT_EQ(L::PositionText(0), CString(u"左"));
    EXPECT_EQ(L::PositionText(3), CString(u"下"));
    int v = -1;
    // v starts at -1, so reading 0 proves that the value was really written and not left over.
    EXPECT_TRUE(L::ReadAdjust(CString(u"0"), v));
    EXPECT_EQ(v, 0);
    EXPECT_TRUE(L::ReadAdjust(CString(u"100"), v));
    EXPECT_EQ(v, 100);
    // The range includes both ends: 100 passes and 101 does not. Fractions, empty text and letters
    // are refused as well.
    for (const char16_t* bad : {u"101", u"-1", u"2.5", u"", u"x"})
        EXPECT_FALSE(L::ReadAdjust(CString(bad), v)) << CString(bad).ToUtf8();
}

TEST_F(LegendScaleDlgTest, TheMapDrawsTheEditAndOnlyOkKeepsIt)
{
    Start(8, {});
    const CDataLegend before = Liquid().m_DataLegend;
    // Cancel has to run first. The OK pass changes the stored legend, and a Cancel pass after it
    // would no longer find the values held in before.
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        L* dlg = Open();
        ASSERT_NE(dlg, nullptr);
        // Addresses are compared, not contents: while the dialog is open the map must point at the
        // dialog's own working legend.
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
        // The click leaves the result in the dialog, and the close call below hands it to the
        // controller. The 1 and 2 passed there are the values of IDOK and IDCANCEL.
        w.Click(ok ? IDOK : IDCANCEL);
        // What the frame does on the close message.
        stage.CmdSetLegendClose(ok ? 1 : 2, L::WM_CLOSE_DLG);
        // Both results must bring the pointer back to the stored legend, since the working one
        // belongs to a dialog that is finished.
        EXPECT_EQ(Liquid().m_pDataLegend, &Liquid().m_DataLegend);
        EXPECT_EQ(Liquid().m_DataLegend.m_nNorthPosition, ok ? 2 : before.m_nNorthPosition);
        EXPECT_EQ(Liquid().m_DataLegend.m_nScaleAdjust, ok ? 40 : before.m_nScaleAdjust);
        EXPECT_EQ(Liquid().m_DataLegend.m_nScaleShow, ok ? 0 : before.m_nScaleShow);
    }
}

TEST_F(LegendScaleDlgTest, TheSettingsLegendIsWrittenAndABadAdjustmentRefused)
{
    // Set only inside the handler, so the check after the call also fails if the dialog never
    // opened.
    bool stayed = false;
    AnswerModal(IDCANCEL, [&](CDialog& d) {
        testsupport::WindowDriver w(d);
        d.SetDlgItemText(L::IDC_NORTH_ADJUST, CString(u"150"));
        // Cleared just before the click, so the text read next can only come from this refusal.
        boxes.Clear();
        w.Click(IDOK);
        // A result of -1 means that the dialog has not ended yet.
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
    // Wiping the values in memory first means that the 1 and 25 below can only have come from the
    // file.
    SystemConfig::ResetToDefaults();
    SystemConfig::ReadConfig(2);
    EXPECT_EQ(SystemConfig::GetSysLegend().m_nScalePosition, 1);
    EXPECT_EQ(SystemConfig::GetSysLegend().m_nNorthAdjust, 25);
}

TEST_F(LegendScaleDlgTest, ThePLLegendIsDrawnLiveAndTheCloseKeepsOrRestoresIt)
{
    Start(8, {});
    const CDataLegend before = Liquid().m_DataLegend;
    using P = CSetLegendPLDlg;
    // 2 is IDCANCEL and goes first, because the pass with 1 alters the stored legend that before
    // is compared with.
    for (const UINT result : {2u, 1u}) {
        SCOPED_TRACE(result);
        ASSERT_EQ(stage.CmdSetLegendPL(nullptr), 0);
        auto* dlg = dynamic_cast<P*>(stage.GetSlot(CManageStage::SLOT_LEGEND_PL));
        ASSERT_NE(dlg, nullptr);
        testsupport::WindowDriver w(*dlg);
        dlg->SetDlgItemText(P::IDC_TITLE, CString(u"PL値の区分"));
        // Row controls have consecutive ids, so the base id plus 3 edits m_ColorPL[3], and the
        // tick at plus 20 edits m_ColorPL[20].
        dlg->SetDlgItemText(P::IDC_VALUE + 3, CString(u"7"));
        w.Tick(P::IDC_USE + 20, false);
        EXPECT_EQ(Liquid().m_pDataLegend->m_Info.strTitle, CString(u"PL値の区分"));
        EXPECT_EQ(Liquid().m_pDataLegend->m_ColorPL[3].nValue, 7);
        EXPECT_EQ(Liquid().m_pDataLegend->m_ColorPL[20].nUse, 0);
        EXPECT_TRUE(Liquid().m_DataLegend.IsSame(&before));
        w.Click(result == 1 ? IDOK : IDCANCEL);
        stage.CmdSetLegendClose(result, P::WM_CLOSE_DLG);
        EXPECT_EQ(Liquid().m_pDataLegend, &Liquid().m_DataLegend);
        if (result == 2) {
            EXPECT_TRUE(Liquid().m_DataLegend.IsSame(&before));
        } else {
            EXPECT_EQ(Liquid().m_DataLegend.m_Info.strTitle, CString(u"PL値の区分"));
            EXPECT_EQ(Liquid().m_DataLegend.m_ColorPL[3].nValue, 7);
        }
    }
}

TEST_F(LegendScaleDlgTest, APLFileRoundTripsAndAnUnreadableOneKeepsTheEdit)
{
    using P = CSetLegendPLDlg;
    const QString good = m_dir.filePath(QStringLiteral("mine.lpl"));
    // A file that is gone by the time it is read.
    const QString bad = m_dir.filePath(QStringLiteral("gone.lpl"));
    QString answer;
    // Stands in for the file dialog and returns whatever path answer holds at that moment, so each
    // step sets answer before its click.
    FileDialogHandler old = SetFileDialogHandler([&](const FileDialogRequest&, CString& path) {
        path = CString(answer);
        return int(IDOK);
    });
    CDataLegend legend;
    AnswerModal(IDCANCEL, [&](CDialog& d) {
        testsupport::WindowDriver w(d);
        d.SetDlgItemText(P::IDC_NAME, CString(u"液状化しない"));
        answer = good;
        w.Click(P::IDC_SAVE);
        // Going back to the defaults after saving makes the later load meaningful: the name can
        // then only return from the file.
        w.Click(P::IDC_DEFAULT);
        EXPECT_EQ(static_cast<P&>(d).GetWorkLegend()->m_ColorPL[0].strName, before0());
        answer = bad;
        boxes.Clear();
        w.Click(P::IDC_LOAD);
        EXPECT_EQ(boxes.LastText(), CString(u"凡例ファイルを読み込めませんでした。"));
        EXPECT_EQ(static_cast<P&>(d).GetWorkLegend()->m_ColorPL[0].strName, before0());
        answer = good;
        w.Click(P::IDC_LOAD);
        CString name;
        d.GetDlgItemText(P::IDC_NAME, name);
        EXPECT_EQ(name, CString(u"液状化しない"));
        if (qEnvironmentVariableIsSet("VELKO_GRAB"))
            d.Widget()->grab().save(QStringLiteral("/tmp/legendpl74.png"));
        EXPECT_TRUE(testsupport::ClippedTexts(d.Widget()).isEmpty())
            << testsupport::ClippedTexts(d.Widget()).join(u'|').toStdString();
        w.Click(IDOK);
    });
    P dlg;
    dlg.SetDataLegend(nullptr, &legend, 0);
    dlg.DoModal();
    // The handler refers to the local answer, so it has to be replaced before this function
    // returns.
    SetFileDialogHandler(old);
    EXPECT_TRUE(dlg.IsEdited());
    EXPECT_EQ(legend.m_ColorPL[0].strName, CString(u"液状化しない"));
}
