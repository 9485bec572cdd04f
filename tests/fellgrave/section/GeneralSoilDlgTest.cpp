// The soil conditions and the RL values of the section's blocks: edits go
// into the blocks, OK without an edit is a cancel that leaves every value
// as it was, read-only leaves only the non-liquefiable flags, and the RL
// values need the design seismic coefficient.
#include "../../dunmarrow/model/SmallCase.h"
#include "../results/ResultFixture.h"
#include "common/WindowDriver.h"
#include "dialogs/section/CmdGeneralSoilDlg.h"
#include "framework/ui/controls/ColorDialog.h"
#include "model/Case.h"
#include "model/settings/SystemConfig.h"
#include "stage/ManageStage.h"
#include "stage/SpreadHelpers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

using resultfixture::ResultProject;

namespace {

// COLORREF keeps red, green and blue in its low 24 bits, so this value, with only the top bit set,
// can never equal a colour picked by the user.
constexpr COLORREF kNoColour = 0x80000000;

// The fixture builds one small case in the project core and makes it active, and the dialogs then
// edit that same case. Tests therefore check a result by reading the blocks again through Prop()
// and Case(). The RL values run modeless under the frame and report their end as a message, while
// the soil conditions run modally and report it as the return value.
class GeneralSoilDlgTest : public ResultProject
{
protected:
    GeneralSoilDlgTest()
    {
        CCaseArray& cases = core.m_Core.m_CoreMeasure.m_CaseArray;
        // A case is added only when the project has none, because SetActiveID(0) needs an entry at
        // index 0.
        if (cases.GetSize() == 0)
            cases.AddNew();
        cases.SetActiveID(0);
        // Building comes after the activation, since Case() dereferences the active case, and
        // before the Prop() lines, since they need the two blocks to exist.
        smallcase::Build(Case());
        // The upper block has no colour; the lower, non-liquefiable one
        // keeps an RL of its own and a c' with more decimals than shown.
        Prop(0).name = CString(u"盛土");
        Prop(0).color = kNoColour;
        Prop(0).rl = 0.25;
        Prop(1).name = CString(u"粘土");
        Prop(1).color = 0x3366CC;
        Prop(1).rl = 0.4;
        Prop(1).cEff = 30.123456;
        // OK in RL mode is refused while the seismic coefficient is blank, so a value is set here
        // for the tests that only want to close the dialog.
        Case().m_prmCalc.dKh = 0.15;
    }
    CCase& Case() { return *core.m_Core.m_CoreMeasure.m_CaseArray.GetActiveCase(); }
    // The index counts from 0 and the grid rows from 1, so Prop(0) is row 1 and Prop(1) is row 2.
    // The grid calls take the column first: (3, 2) is the colour code of Prop(1).
    CStratumProp& Prop(int i) { return Case().m_prmSection.danmenTikei.blocks.GetAt(i)->stratumProp; }
    // Core and mode are set before Create, so the dialog has both when its window is built. The
    // helper returns void because ASSERT_TRUE leaves a function with a plain return.
    void OpenRl(CCmdGeneralSoilDlg& dlg)
    {
        dlg.SetManageCore(&core);
        dlg.SetRlMode(CCmdGeneralSoilDlg::MODE_RL);
        ASSERT_TRUE(dlg.Create(CCmdGeneralSoilDlg::IDD, &frame));
        dlg.ShowWindow(SW_SHOW);
    }
    // Runs the soil conditions modally; look drives the open dialog.
    INT_PTR RunSoil(bool readOnly, const std::function<void(CCmdGeneralSoilDlg&)>& look)
    {
        // The handler has to be in place before DoModal, which does not return until the dialog
        // ends. IDCANCEL is the answer for a dialog that look leaves open. The cast keeps look
        // away from other modal dialogs that come up in between.
        AnswerModal(IDCANCEL, [look](CDialog& d) {
            if (auto* soil = dynamic_cast<CCmdGeneralSoilDlg*>(&d))
                look(*soil);
        });
        CCmdGeneralSoilDlg dlg;
        dlg.SetManageCore(&core);
        dlg.SetReadOnly(readOnly);
        return dlg.DoModal();
    }
    // Gives the wParam of the last close message: -1 when none came, 0 for an end without a
    // change, 1 when something was changed.
    long RlClosed() const
    {
        long w = -1;
        for (const auto& m : frame.messages)
            if (m.id == CCmdGeneralSoilDlg::WM_CLOSE_DLG)
                w = long(m.wParam);
        return w;
    }
};

} // namespace

TEST_F(GeneralSoilDlgTest, OkWithoutAnEditIsACancelThatKeepsColourAndRl)
{
    // The snapshot is taken after the fixture has set its values and before a dialog opens, so
    // IsSame compares with exactly what the dialogs were given.
    const CDanmenTikei before(&Case().m_prmSection.danmenTikei);
    EXPECT_EQ(RunSoil(false,
                  [](CCmdGeneralSoilDlg& d) {
                      EXPECT_EQ(SprGetText(&d.Grid(), 3, 1), CString()) << "no colour code";
                      // The grid shows 30.12 for 30.123456. If OK wrote the shown text back, the
                      // value would lose its decimals and the untouched dialog would count as
                      // edited.
                      EXPECT_EQ(d.Grid().DisplayText(8, 2), CString(u"30.12"));
                      testsupport::WindowDriver(d).Click(IDOK);
                  }),
        IDCANCEL);
    EXPECT_TRUE(Case().m_prmSection.danmenTikei.IsSame(&before));
    EXPECT_EQ(Prop(0).color, kNoColour);
    EXPECT_DOUBLE_EQ(Prop(1).cEff, 30.123456);

    CCmdGeneralSoilDlg dlg;
    OpenRl(dlg);
    EXPECT_EQ(dlg.Grid().DisplayText(11, 1), CString(u"0.250"));
    // Row 2 belongs to the non-liquefiable block: its RL cell is locked, grey and empty although
    // the block holds 0.4. An OK that read this empty cell back would wipe that value.
    EXPECT_TRUE(SprIsLocked(&dlg.Grid(), 11, 2)) << "the non-liquefiable block";
    EXPECT_EQ(SprGetBackColor(&dlg.Grid(), 11, 2), COLORREF(0xCFCFCF));
    EXPECT_EQ(SprGetText(&dlg.Grid(), 11, 2), CString());
    dlg.SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_EQ(RlClosed(), 0);
    EXPECT_DOUBLE_EQ(Prop(1).rl, 0.4) << "a hidden RL is kept";
    EXPECT_TRUE(Case().m_prmSection.danmenTikei.IsSame(&before));
}

TEST_F(GeneralSoilDlgTest, TheWhiteOfAResetBlockShowsNoColourCodeAndStays)
{
    // White is 0xFFFFFF, which is 16777215 in decimal. It is a stored colour, unlike kNoColour,
    // yet its code cell has to stay empty too.
    Prop(0).color = 0xFFFFFF;
    const CDanmenTikei before(&Case().m_prmSection.danmenTikei);
    EXPECT_EQ(RunSoil(false,
                  [](CCmdGeneralSoilDlg& d) {
                      EXPECT_EQ(SprGetText(&d.Grid(), 3, 1), CString()) << "no 16777215 beside a blank swatch";
                      // The code is the colour as a decimal number: 0x3366CC is 51 * 65536 + 102 *
                      // 256 + 204 = 3368652.
                      EXPECT_EQ(SprGetText(&d.Grid(), 3, 2), CString(u"3368652"));
                      // The new name makes OK end with IDOK instead of IDCANCEL, so the colours
                      // checked below have been through a real OK and not through an unchanged
                      // one.
                      ASSERT_TRUE(d.Grid().UserEdit(1, 1, CString(u"埋土")));
                      testsupport::WindowDriver(d).Click(IDOK);
                  }),
        IDOK);
    EXPECT_EQ(Prop(0).color, COLORREF(0xFFFFFF));
    EXPECT_EQ(Prop(1).color, COLORREF(0x3366CC));
    EXPECT_EQ(Prop(0).name, CString(u"埋土"));
}

TEST_F(GeneralSoilDlgTest, ReadOnlyLeavesOnlyTheNonLiquefiableFlags)
{
    EXPECT_EQ(RunSoil(true,
                  [this](CCmdGeneralSoilDlg& d) {
                      CSpread7& g = d.Grid();
                      // Columns 1 to 9 are locked, column 10 holds the non-liquefiable flag and
                      // stays open, and column 11, the RL value, is hidden in this mode.
                      for (long col = 1; col <= 9; ++col)
                          EXPECT_FALSE(g.CanEdit(col, 1)) << col;
                      EXPECT_FALSE(d.GetDlgItem(CCmdGeneralSoilDlg::IDC_UP)->IsWindowEnabled());
                      EXPECT_FALSE(d.GetDlgItem(CCmdGeneralSoilDlg::IDC_DOWN)->IsWindowEnabled());
                      EXPECT_FALSE(d.GetDlgItem(CCmdGeneralSoilDlg::IDC_SOIL_LIST)->IsWindowVisible());
                      EXPECT_TRUE(d.GetDlgItem(CCmdGeneralSoilDlg::IDC_NOTE)->IsWindowVisible());
                      EXPECT_TRUE(g.IsColHidden(11));
                      // The press switches the flag in the grid only. The block still has 0 on the
                      // next line and gets 1 when OK reads the grid.
                      g.UserPress(10, 1);
                      EXPECT_EQ(Prop(0).nonLiquid, 0) << "taken at OK";
                      testsupport::WindowDriver(d).Click(IDOK);
                  }),
        IDOK);
    EXPECT_EQ(Prop(0).nonLiquid, 1);
    EXPECT_EQ(Prop(0).color, kNoColour);
    EXPECT_TRUE(Case().m_prmSection.IsModify());
}

TEST_F(GeneralSoilDlgTest, RlValuesNeedTheSeismicCoefficient)
{
    CCmdGeneralSoilDlg dlg;
    OpenRl(dlg);
    testsupport::WindowDriver w(dlg);
    EXPECT_EQ(dlg.GetWindowText(), CString(u"RL値入力"));
    EXPECT_TRUE(dlg.GetDlgItem(CCmdGeneralSoilDlg::IDC_KHG)->IsWindowVisible());
    EXPECT_FALSE(dlg.GetDlgItem(CCmdGeneralSoilDlg::IDC_HELP)->IsWindowVisible());
    CSpread7& g = dlg.Grid();
    // With columns 1 to 10 locked, RL is the only column left to type in, which is why the dialog
    // starts with the active cell at column 11, row 1.
    for (long col = 1; col <= 10; ++col)
        EXPECT_FALSE(g.CanEdit(col, 1)) << col;
    EXPECT_EQ(std::pair(g.GetActiveCol(), g.GetActiveRow()), std::pair(11L, 1L));
    ASSERT_TRUE(g.UserEdit(11, 1, CString(u"0.31")));

    // The RL value is typed first and the coefficient emptied after it. The refused OK must send
    // no close message and must not lose the 0.31, which the second OK stores without its being
    // typed again.
    dlg.SetDlgItemText(CCmdGeneralSoilDlg::IDC_KHG, CString());
    dlg.SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_EQ(boxes.LastText(), CString(u"設計水平震度を入力してください。"));
    EXPECT_EQ(RlClosed(), -1) << "the dialog stays open";
    EXPECT_TRUE(dlg.IsWindowVisible());

    dlg.SetDlgItemText(CCmdGeneralSoilDlg::IDC_KHG, CString(u"0.2"));
    dlg.SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_EQ(RlClosed(), 1);
    EXPECT_DOUBLE_EQ(Prop(0).rl, 0.31);
    // The coefficient is written by the same OK as the RL values, so 0.15 from the fixture becomes
    // 0.2.
    EXPECT_DOUBLE_EQ(Case().m_prmCalc.dKh, 0.2);
    EXPECT_TRUE(Case().m_prmCalc.IsModify());
}

TEST_F(GeneralSoilDlgTest, EditsReachTheBlocksAndCancelPutsThemBack)
{
    const CDanmenTikei before(&Case().m_prmSection.danmenTikei);
    // The handler answers the colour dialog with a fixed colour instead of showing it. It is
    // shared by the whole program, so the previous one is kept and put back once the dialog has
    // ended.
    auto previous = CColorDialog::SetHandler([](CColorDialog& d) {
        d.m_cc.rgbResult = 0x00AA00;
        return intptr_t(IDOK);
    });
    EXPECT_EQ(RunSoil(false,
                  [this](CCmdGeneralSoilDlg& d) {
                      CSpread7& g = d.Grid();
                      // The blanks around the name are cut off before it reaches the block, and
                      // the block has it before OK.
                      ASSERT_TRUE(g.UserEdit(1, 1, CString(u" 砂質土 ")));
                      EXPECT_EQ(Prop(0).name, CString(u"砂質土")) << "the name is drawn at once";
                      ASSERT_TRUE(g.UserEdit(6, 1, CString(u"20")));
                      // Column 7 is computed from column 6: 20 less 10 for the water gives 10.000.
                      EXPECT_EQ(g.DisplayText(7, 1), CString(u"10.000")) << "γt2 - γw";
                      // Delete clears the unlocked cells only, never the computed one.
                      g.UserSelect(5, 2, 7, 2, 5, 2);
                      g.UserKeyDown(46, 0);
                      EXPECT_EQ(SprGetText(&g, 5, 2), CString());
                      EXPECT_EQ(g.DisplayText(7, 2), CString(u"9.000"));
                      // A click in column 4 opens the colour dialog. The chosen colour goes to the
                      // code in column 3 and straight to the block.
                      d.Grid().UserClick(4, 2);
                      EXPECT_EQ(SprGetInt(&g, 3, 2), 0x00AA00);
                      EXPECT_EQ(Prop(1).color, COLORREF(0x00AA00));
                      // The second block moves up.
                      ASSERT_TRUE(g.UserMoveTo(2, 2));
                      testsupport::WindowDriver(d).Click(CCmdGeneralSoilDlg::IDC_UP);
                      EXPECT_EQ(Prop(0).name, CString(u"粘土"));
                      EXPECT_EQ(g.GetActiveRow(), 1);
                      EXPECT_FALSE(d.GetDlgItem(CCmdGeneralSoilDlg::IDC_UP)->IsWindowEnabled());
                      testsupport::WindowDriver(d).Click(IDCANCEL);
                  }),
        IDCANCEL);
    CColorDialog::SetHandler(previous);
    // Name, weights, colour and order were all changed in the live blocks, so Cancel has to
    // restore the whole terrain and not just the cells.
    EXPECT_TRUE(Case().m_prmSection.danmenTikei.IsSame(&before));
    EXPECT_EQ(Prop(0).name, CString(u"盛土"));
}

TEST_F(GeneralSoilDlgTest, TheSoilListFillsTheActiveRow)
{
    QTemporaryDir dir;
    // The data directory is a program-wide setting. It points at the temporary directory only
    // while the dialog runs and is set back afterwards, before that directory is deleted with dir.
    SystemConfig::SetSystemDataDir(CString(dir.path()));
    QFile file(dir.filePath(QStringLiteral("GeoPropRef.xml")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The header names Shift_JIS, but the text is plain ASCII and has the same bytes in either
    // encoding, so it can be written without conversion.
    file.write("<?xml version=\"1.0\" encoding=\"Shift_JIS\" ?>\r\n<SOIL_PROPERTY>\r\n<FEATURE>\r\n<NAME>sand</NAME>"
               "\r\n<REMARK></REMARK>\r\n<GAMMA>17.50</GAMMA>\r\n<GAMMASAT>19.00</GAMMASAT>\r\n"
               "<STREN_PHI>32.0000</STREN_PHI>\r\n<STREN_C>1.500</STREN_C>\r\n</FEATURE>\r\n</SOIL_PROPERTY>\r\n");
    // Closing flushes the text to disk, so the dialog finds a complete file.
    file.close();
    // One handler serves two dialogs: the click on the soil list opens the second while the first
    // is still inside its own call. The ids at the end confirm that order.
    AnswerModal(IDCANCEL, [this](CDialog& d) {
        if (auto* soil = dynamic_cast<CCmdGeneralSoilDlg*>(&d)) {
            EXPECT_FALSE(soil->GetDlgItem(CCmdGeneralSoilDlg::IDC_SOIL_LIST)->IsWindowEnabled()) << "in column 1";
            // The list button is disabled while the active cell is in column 1, so the cell moves
            // to column 2 before the click. Row 2 is the row to be filled.
            ASSERT_TRUE(soil->Grid().UserMoveTo(2, 2));
            testsupport::WindowDriver(*soil).Click(CCmdGeneralSoilDlg::IDC_SOIL_LIST);
            EXPECT_EQ(Prop(1).soilName, CString()) << "taken at the next read";
            testsupport::WindowDriver(*soil).Click(IDOK);
        } else if (d.GetTemplateId() == 6007) {
            testsupport::WindowDriver(d).Click(IDOK); // the first soil is active
        }
    });
    CCmdGeneralSoilDlg dlg;
    dlg.SetManageCore(&core);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    SystemConfig::SetSystemDataDir(CString());
    EXPECT_EQ(modalIds, (std::vector<UINT> {6006, 6007}));
    EXPECT_EQ(Prop(1).soilName, CString(u"sand"));
    EXPECT_EQ(Prop(1).name, CString(u"粘土")) << "the stratum name stays";
    EXPECT_DOUBLE_EQ(Prop(1).gammaT1, 17.5);
    EXPECT_DOUBLE_EQ(Prop(1).gammaT2, 19.0);
    EXPECT_DOUBLE_EQ(Prop(1).cEff, 1.5);
    EXPECT_DOUBLE_EQ(Prop(1).phiEff, 32.0);
    EXPECT_EQ(Prop(1).nonLiquid, 1);
}

TEST_F(GeneralSoilDlgTest, TheControllerRecalculatesAfterATypedUnitWeight)
{
    // Results are calculated first, because only existing results can show that the edit clears
    // them.
    Case().StartCalc(0);
    ASSERT_TRUE(Case().IsExistResult(0));
    CManageStage stage;
    stage.SetManageCore(&core);
    AnswerModal(IDCANCEL, [](CDialog& d) {
        // The cast to a reference throws if the controller opens some other dialog, so a wrong
        // dialog cannot pass unnoticed.
        ASSERT_TRUE(dynamic_cast<CCmdGeneralSoilDlg&>(d).Grid().UserEdit(6, 1, CString(u"19.5")));
        testsupport::WindowDriver(d).Click(IDOK);
    });
    EXPECT_EQ(stage.CmdMeasureGeoSoil(false), 1);
    EXPECT_DOUBLE_EQ(Prop(0).gammaT2, 19.5);
    EXPECT_FALSE(Case().IsExistResult(0));
    EXPECT_GT(frame.Count(0x800E), 0);
}
