// The hazard map's legend dialog and its colour tables: the map draws the
// working copy while they are open and the project's legends after; a
// colour table opened from the legend hides it until the frame reports the
// table closed; legend files that do not read, or hold another map's
// legend, leave the table as it was.
#include "../results/ResultFixture.h"
#include "common/WindowDriver.h"
#include "dialogs/project/CmdHazardLegendDlg.h"
#include "dialogs/project/SetHazardDlg.h"
#include "dialogs/project/ZoningClassTable.h"
#include "framework/FileDialog.h"
#include "framework/WinUser.h"
#include "framework/ui/controls/ColorDialog.h"
#include "framework/ui/controls/ScrollBar.h"
#include "geometry/CommonFunc.h"
#include "model/CoreHazard.h"
#include "model/settings/SystemConfig.h"
#include "stage/ManageStage.h"
#include "stage/SpreadHelpers.h"

#include <QPixmap>
#include <QTemporaryDir>
#include <QWidget>

using resultfixture::ResultProject;
using L = CCmdHazardLegendDlg;
using S = CSetHazardBaseDlg;
namespace zt = zoningtable;

namespace {

// Exercises the hazard legend dialog, the colour tables opened from it and the helpers that move a
// legend between file, grid and data. The legend dialog is modeless and lives in a controller
// slot; its OK and Cancel send a close message, and the test then calls the controller's close
// command in the frame's place. m_pDataZoning says which copy the map draws, so the tests follow
// that pointer from the project's legends to the dialog's copy, on to a table's copy, and back.
class HazardLegendDlgTest : public ResultProject
{
protected:
    HazardLegendDlgTest()
    {
        SystemConfig::SetSystemDataDir(CString(m_dir.path()));
        SystemConfig::ResetToDefaults();
        stage.SetManageCore(&core);
        // Every file dialog is answered with the path in answer, and an empty path counts as
        // Cancel. Set answer before the click that opens the dialog.
        m_previousFiles = SetFileDialogHandler([this](const FileDialogRequest&, CString& path) {
            path = CString(answer);
            return answer.isEmpty() ? int(IDCANCEL) : int(IDOK);
        });
    }
    ~HazardLegendDlgTest() override
    {
        // The handler is shared by the whole program and holds this fixture's this pointer, so it
        // must be put back before the object goes.
        SetFileDialogHandler(m_previousFiles);
        SystemConfig::ResetToDefaults();
        SystemConfig::SetSystemDataDir(CString());
    }
    CCoreHazard& Hazard() { return core.m_Core.m_CoreHazard; }
    L* Open()
    {
        // The command returns 0 on opening and the dialog stays up in its slot. The cast gives
        // null if the slot is empty or holds another type, so callers assert on the result.
        EXPECT_EQ(stage.CmdHazardLegend(nullptr), 0);
        return dynamic_cast<L*>(stage.GetSlot(CManageStage::SLOT_HAZARD_LEGEND));
    }
    // The slider moved to a per cent as a drag leaves it.
    static void Slide(L& dlg, int percent)
    {
        auto* bar = dynamic_cast<CScrollBar*>(dlg.GetDlgItem(L::IDC_ALPHA));
        // A failed assertion here leaves Slide alone; the calling test carries on.
        ASSERT_NE(bar, nullptr);
        // The scroll code travels in the low word and the new position in the high word, with the
        // bar itself as lParam.
        dlg.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, percent), reinterpret_cast<LPARAM>(bar));
    }
    QString File(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir m_dir;
    CManageStage stage;
    QString answer;

private:
    FileDialogHandler m_previousFiles;
};

} // namespace

TEST(HazardLegendTransparency, PerCentAndOpacityUndoEachOther)
{
    // 255 - nAlpha on 0 to 100 %: opaque is 0 %, clear is 100 %.
    const struct
    {
        // Both directions round. 30 % of 255 is 76.5, which leaves 178.5 and so opacity 179; back
        // again, 76 of 255 is 29.8 %, shown as 30.
        int alpha, percent;
    } cases[] = {{255, 0}, {0, 100}, {128, 50}, {179, 30}, {26, 90}};
    for (const auto& c : cases) {
        EXPECT_EQ(L::TransparencyOf(c.alpha), c.percent) << c.alpha;
        EXPECT_EQ(L::AlphaOf(c.percent), c.alpha) << c.percent;
    }
    // A per cent is about 2.55 steps of opacity, so each whole per cent survives the trip. The
    // reverse does not hold for every opacity.
    for (int p = 0; p <= 100; ++p)
        EXPECT_EQ(L::TransparencyOf(L::AlphaOf(p)), p) << p;
    // Values outside 0 to 100 are held at the nearer end.
    EXPECT_EQ(L::AlphaOf(-5), 255);
    EXPECT_EQ(L::AlphaOf(140), 0);
}

TEST_F(HazardLegendDlgTest, TheMapDrawsTheEditAndOnlyOkKeepsIt)
{
    Start(8, {});
    const CDataZoning before = Hazard().m_DataZoning;
    // The Cancel pass expects 128 again at the end, and the slider must move away from it for the
    // check to mean anything.
    ASSERT_EQ(before.m_Info[3].nAlpha, 128);
    // Cancel has to come first. OK changes the project's legends, and a later pass would no longer
    // find them equal to before.
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        L* dlg = Open();
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(Hazard().m_pDataZoning, dlg->GetWorkZoning());
        testsupport::WindowDriver w(*dlg);
        w.Choose(L::IDC_KIND, 3);
        dlg->SetDlgItemText(L::IDC_TITLE, CString(u"液状化の影響度"));
        w.Choose(L::IDC_POSITION, 2);
        Slide(*dlg, 30);
        w.Tick(L::IDC_FILL_NO, true);
        w.Choose(L::IDC_BACK_MESH, 3);
        CString shown;
        dlg->GetDlgItemText(L::IDC_ALPHA_TEXT, shown);
        EXPECT_EQ(shown, CString(u"30 %"));
        // Drawn live from the copy, the project's legends untouched.
        const tagZONINGINFO& live = Hazard().m_pDataZoning->m_Info[3];
        EXPECT_EQ(live.strTitle, CString(u"液状化の影響度"));
        EXPECT_EQ(live.nPosition, 2);
        EXPECT_EQ(live.nAlpha, 179);
        EXPECT_EQ(live.nFillNo, 1);
        EXPECT_EQ(live.nBackMesh, 3);
        EXPECT_TRUE(Hazard().m_DataZoning.IsSame(&before));
        // Switches of other maps cannot be set on this one.
        w.Choose(L::IDC_KIND, 1);
        EXPECT_FALSE(dlg->GetDlgItem(L::IDC_FILL_NO)->IsWindowEnabled());
        EXPECT_FALSE(dlg->GetDlgItem(L::IDC_SHOW_LEVEL)->IsWindowEnabled());
        w.Click(ok ? IDOK : IDCANCEL);
        // The frame's count runs on across both passes: one close message after Cancel, two after
        // OK.
        EXPECT_EQ(frame.Count(L::WM_CLOSE_DLG), ok ? 2 : 1);
        // What the frame does on the close message.
        EXPECT_EQ(stage.CmdHazardLegendClose(ok ? 1 : 2), ok ? 1 : 0);
        EXPECT_EQ(Hazard().m_pDataZoning, &Hazard().m_DataZoning);
        const tagZONINGINFO& kept = Hazard().m_DataZoning.m_Info[3];
        EXPECT_EQ(kept.strTitle, ok ? CString(u"液状化の影響度") : before.m_Info[3].strTitle);
        EXPECT_EQ(kept.nAlpha, ok ? 179 : 128);
        EXPECT_EQ(kept.nBackMesh, ok ? 3 : before.m_Info[3].nBackMesh);
        // The other maps keep their own values.
        EXPECT_TRUE(Hazard().m_DataZoning.IsSameTopo(&before));
        EXPECT_TRUE(Hazard().m_DataZoning.IsSameExam(&before));
    }
}

TEST_F(HazardLegendDlgTest, OpenedAndClosedTheLegendKeepsItsOpacityAndABadAdjustmentStaysOpen)
{
    Start(8, {});
    // 155 of 255 is 60.8 %, shown as 61, and 61 % converts back to opacity 99. An OK that
    // recomputed the opacity from the slider would therefore change a legend nobody edited.
    Hazard().m_DataZoning.m_Info[0].nAlpha = 100; // shown as 61 %
    L* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    testsupport::WindowDriver w(*dlg);
    dlg->SetDlgItemText(L::IDC_ADJUST, CString(u"120"));
    boxes.Clear();
    w.Click(IDOK);
    EXPECT_EQ(boxes.LastText(), CString(u"位置調整は 0～100 の整数で入力してください。"));
    // A refused OK sends no close message, so the frame would not take the dialog down and the
    // entry can be corrected.
    EXPECT_EQ(frame.Count(L::WM_CLOSE_DLG), 0);
    EXPECT_TRUE(testsupport::ClippedTexts(dlg->Widget()).isEmpty())
        << testsupport::ClippedTexts(dlg->Widget()).join(u'|').toStdString();
    if (qEnvironmentVariableIsSet("VELKO_GRAB"))
        dlg->Widget()->grab().save(QStringLiteral("/tmp/hazardlegend74.png"));
    dlg->SetDlgItemText(L::IDC_ADJUST, CString(u"20"));
    w.Click(IDOK);
    stage.CmdHazardLegendClose(1);
    EXPECT_EQ(Hazard().m_DataZoning.m_Info[0].nAlpha, 100);
    EXPECT_EQ(Hazard().m_DataZoning.m_Info[0].nAdjust, 20);
}

TEST_F(HazardLegendDlgTest, AColourTableHidesTheLegendAndItsCloseBringsItBack)
{
    Start(8, {});
    const CDataZoning before = Hazard().m_DataZoning;
    // Stands in for the user at the colour dialog: every request is answered with the same colour
    // and OK. The old handler is put back near the end of the test.
    const CColorDialog::Handler oldColors = CColorDialog::SetHandler([](CColorDialog& d) {
        d.m_cc.rgbResult = RGB(10, 20, 30);
        return intptr_t(IDOK);
    });
    L* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    testsupport::WindowDriver w(*dlg);
    w.Choose(L::IDC_KIND, 3);
    // 2 is Cancel and 1 is OK. Cancel runs first, so its pass can still compare the legend's copy
    // with the untouched values.
    for (const UINT result : {2u, 1u}) {
        SCOPED_TRACE(result);
        w.Click(L::IDC_TABLE);
        S* page = dlg->GetSetDlg();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->GetTemplateId(), 5121u);
        EXPECT_FALSE(dlg->IsWindowVisible());
        EXPECT_TRUE(page->IsWindowVisible());
        // There are now three copies: the project's, the legend's and the table's. The map draws
        // the innermost one, so an edit in the table shows at once without touching the other two.
        EXPECT_EQ(Hazard().m_pDataZoning, page->GetWorkZoning());
        // Class 2 renamed and recoloured, class 3's level-2 bound changed.
        CSpread7& g = page->Grid();
        // The grid takes the column first, and its rows count from 1 while the classes count from
        // 0: row 3 is m_Influence[2] and row 4 is m_Influence[3].
        EXPECT_TRUE(g.UserEdit(zt::ColumnOf(3, zt::Field::Name1), 3, CString(u"中")));
        EXPECT_TRUE(g.UserEdit(zt::ColumnOf(3, zt::Field::PL2), 4, CString(u"30")));
        g.UserPress(zt::ColumnOf(3, zt::Field::ColorButton), 3);
        const CDataZoning* live = Hazard().m_pDataZoning;
        EXPECT_EQ(live->m_Influence[2].strName1, CString(u"中"));
        EXPECT_EQ(live->m_Influence[2].crColor, RGB(10, 20, 30));
        EXPECT_DOUBLE_EQ(live->m_Influence[3].dPL2, 30.0);
        EXPECT_EQ(g.CellAt(zt::ColumnOf(3, zt::Field::Color), 3)->back, RGB(10, 20, 30));
        if (result == 1 && qEnvironmentVariableIsSet("VELKO_GRAB"))
            page->Widget()->grab().save(QStringLiteral("/tmp/sethazard74.png"));
        EXPECT_TRUE(testsupport::ClippedTexts(page->Widget()).isEmpty())
            << testsupport::ClippedTexts(page->Widget()).join(u'|').toStdString();
        // Messages from the earlier pass are still counted, so the check is for one more than
        // before the click.
        const int closes = frame.Count(CSetHazardInfluenceDlg::WM_CLOSE_DLG);
        testsupport::WindowDriver(*page).Click(result == 1 ? IDOK : IDCANCEL);
        EXPECT_EQ(frame.Count(CSetHazardInfluenceDlg::WM_CLOSE_DLG), closes + 1);
        // Before the message the map had the legend's copy back.
        EXPECT_EQ(Hazard().m_pDataZoning, dlg->GetWorkZoning());
        // The frame's answer to 0x8035.
        EXPECT_EQ(stage.CmdSetLegendClose(result, 3), result == 1 ? 1 : 0);
        EXPECT_EQ(dlg->GetSetDlg(), nullptr);
        EXPECT_TRUE(dlg->IsWindowVisible());
        EXPECT_EQ(Hazard().m_pDataZoning, dlg->GetWorkZoning());
        const tagZONINGINFLUENCE& c2 = dlg->GetWorkZoning()->m_Influence[2];
        EXPECT_EQ(c2.strName1, result == 1 ? CString(u"中") : before.m_Influence[2].strName1);
        // Even a table closed with OK has only changed the legend's copy; the project's legends
        // change when the legend itself is closed with OK.
        EXPECT_TRUE(Hazard().m_DataZoning.IsSame(&before));
    }
    w.Click(IDOK);
    stage.CmdHazardLegendClose(1);
    CColorDialog::SetHandler(oldColors);
    EXPECT_EQ(Hazard().m_DataZoning.m_Influence[2].strName1, CString(u"中"));
    EXPECT_EQ(Hazard().m_DataZoning.m_Influence[2].crColor, RGB(10, 20, 30));
    EXPECT_TRUE(Hazard().m_DataZoning.IsSameTopo(&before));
}

TEST_F(HazardLegendDlgTest, AnotherHazardDialogsCloseGivesTheLegendTheDrawingBack)
{
    Start(8, {});
    L* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    Hazard().m_pDataZoning = &Hazard().m_DataZoning; // as another dialog may leave it
    ASSERT_EQ(stage.CmdHazardTopo(nullptr), 0);
    stage.CmdHazardTopoClose(2);
    // While the legend is open, the close of any other hazard dialog must end with the map on the
    // legend's copy, or later edits in the legend would not be drawn.
    EXPECT_EQ(Hazard().m_pDataZoning, dlg->GetWorkZoning());
    stage.CmdHazardLegendClose(2);
    EXPECT_EQ(Hazard().m_pDataZoning, &Hazard().m_DataZoning);
}

TEST_F(HazardLegendDlgTest, AGrade3FileOfAnotherKindOrNoneIsRefusedAndTheTableKept)
{
    Start(8, {});
    const QString grade2 = File("other.lg3");
    // The file has the table's own extension but holds the legend of kind 2, so the refusal has to
    // come from the contents and not from the name.
    ASSERT_TRUE(Hazard().m_DataZoning.SaveXmlPossible(CString(grade2), false));
    const QString mine = File("mine.lg3");
    // The script is only registered here; it runs when SetHazardInfluence opens the table below.
    AnswerModal(IDCANCEL, [&](CDialog& d) {
        auto& page = static_cast<S&>(d);
        testsupport::WindowDriver w(d);
        const long name = zt::ColumnOf(3, zt::Field::Name2);
        ASSERT_TRUE(page.Grid().UserEdit(name, 2, CString(u"影響は小さい")));
        // The second path was never written, so it covers a missing file.
        for (const QString& bad : {grade2, File("gone.lg3")}) {
            SCOPED_TRACE(bad.toStdString());
            answer = bad;
            boxes.Clear();
            w.Click(S::IDC_LOAD);
            EXPECT_EQ(boxes.LastText(), CString(u"凡例ファイルを読み込めませんでした。"));
            // The working copy and the grid are both checked, as a half-done load could alter one
            // and leave the other.
            EXPECT_EQ(page.GetWorkZoning()->m_Influence[1].strName2, CString(u"影響は小さい"));
            EXPECT_EQ(SprGetText(&page.Grid(), name, 2), CString(u"影響は小さい"));
        }
        // Saved, replaced by a built-in table, and read back.
        answer = mine;
        w.Click(S::IDC_SAVE);
        // Entry 2 is the third built-in table. Applying it overwrites the edited name, so the text
        // found after the load can only have come from the file.
        w.Choose(S::IDC_BUILTIN, 2);
        w.Click(S::IDC_APPLY);
        EXPECT_EQ(page.GetWorkZoning()->m_Info[3].strComment, CString(u"大阪府(1997)"));
        EXPECT_EQ(SprGetText(&page.Grid(), name, 2), CString(u"液状化はほとんどなし"));
        w.Click(S::IDC_LOAD);
        EXPECT_EQ(SprGetText(&page.Grid(), name, 2), CString(u"影響は小さい"));
        w.Click(IDOK);
    });
    EXPECT_EQ(stage.SetHazardInfluence(), 1);
    EXPECT_EQ(Hazard().m_DataZoning.m_Influence[1].strName2, CString(u"影響は小さい"));
    // The file read is the one the settings remember for grade 3.
    EXPECT_EQ(SystemConfig::GetLastGrade(3), CString(mine));

    // Cancelled, the settings dialog leaves the legend alone.
    const CDataZoning before = Hazard().m_DataZoning;
    AnswerModal(IDCANCEL, [&](CDialog& d) {
        // The press changes the use flag of the first class in the page's copy, so Cancel has
        // something to drop.
        static_cast<S&>(d).Grid().UserPress(zt::ColumnOf(3, zt::Field::Use), 1);
        testsupport::WindowDriver(d).Click(IDCANCEL);
    });
    EXPECT_EQ(stage.SetHazardInfluence(), 0);
    EXPECT_TRUE(Hazard().m_DataZoning.IsSame(&before));
}

TEST_F(HazardLegendDlgTest, EachKindsFileRoundTripsThroughItsTable)
{
    for (int kind = 0; kind < 4; ++kind) {
        SCOPED_TRACE(kind);
        CDataZoning edited;
        edited.DefaultTopo();
        edited.DefaultExam();
        edited.DefaultPossible();
        edited.DefaultInfluence();
        edited.DefaultCompose();
        // Taken after all five default calls, so it can serve as the base that every kind is
        // compared with.
        const CDataZoning defaults = edited;
        // A class taken out of use, renamed and recoloured; the header's
        // title and opacity changed.
        edited.m_Info[kind].strTitle = CString(u"凡例");
        edited.m_Info[kind].nAlpha = 40;
        switch (kind) {
        case 0:
            edited.m_Topo[1].nUse = 0;
            edited.m_Topo[1].strName = CString(u"斜面");
            edited.m_Topo[1].nRank = 3;
            break;
        case 1:
            edited.m_Exam[1].nUse = 0;
            edited.m_Exam[1].strName = CString(u"要検討");
            break;
        case 2:
            edited.m_Possible[1].nUse = 0;
            edited.m_Possible[1].strName2 = CString(u"台地");
            break;
        // Kind 3 also changes a bound and a comparison sign, which its classes have besides name
        // and colour.
        default:
            edited.m_Influence[1].nUse = 0;
            edited.m_Influence[1].dPL1 = 6.5;
            edited.m_Influence[1].nSign2 = 1;
            break;
        }
        zt::SetClassColor(edited, kind, 1, RGB(1, 2, 3));
        const CString path(File("round.lg") + QString::number(kind));
        ASSERT_TRUE(zt::SaveKind(edited, kind, path));
        // The load goes into default data rather than into edited, so a value the file does not
        // carry shows up as a difference, and so does a change to another kind.
        CDataZoning read = defaults;
        ASSERT_TRUE(zt::LoadKind(read, kind, path));
        EXPECT_TRUE(zt::IsSameKind(read, edited, kind));
        // Only the kind read changed.
        for (int other = 0; other < 4; ++other)
            if (other != kind) {
                EXPECT_TRUE(zt::IsSameKind(read, defaults, other)) << other;
            }
        // The grid shows and reads back every class as it is.
        CSpread7 grid;
        zt::InitGrid(&grid, kind);
        zt::ShowClasses(&grid, read, kind);
        CDataZoning back = defaults;
        // The kind is copied first and its rows are then read over it from the grid. ReadRow works
        // on one class, so the header's title and opacity have to come from the copy.
        zt::CopyKind(back, read, kind);
        for (int i = 0; i < zt::ClassCount(kind); ++i)
            zt::ReadRow(&grid, kind, i + 1, back);
        EXPECT_TRUE(zt::IsSameKind(back, edited, kind));
    }
}

TEST(ZoningClassTable, TheGridKeepsUseFlagsAndSignsItCannotShow)
{
    CDataZoning z;
    z.DefaultInfluence();
    // Flag 2 and sign 5 are values the tick box and the sign list have no entry for. Reading an
    // untouched row must leave them alone, or opening a table and pressing OK would alter the
    // legend.
    z.m_Influence[0].nUse = 2;
    z.m_Influence[0].nSign1 = 5;
    z.m_Influence[1].dPL1 = BLANK_DOUBLE;
    CSpread7 grid;
    zt::InitGrid(&grid, 3);
    zt::ShowClasses(&grid, z, 3);
    // A blank number is shown as empty text and read back as BLANK_DOUBLE, not as 0.
    EXPECT_EQ(SprGetText(&grid, zt::ColumnOf(3, zt::Field::PL1), 2), CString());
    // ReadRow writes into data that already holds the row's values, so start from a copy of what
    // was shown and not from an empty object.
    CDataZoning back = z;
    zt::ReadRow(&grid, 3, 1, back);
    zt::ReadRow(&grid, 3, 2, back);
    EXPECT_EQ(back.m_Influence[0].nUse, 2);
    EXPECT_EQ(back.m_Influence[0].nSign1, 5);
    EXPECT_EQ(back.m_Influence[1].dPL1, BLANK_DOUBLE);
    // Changed in the grid, they take what it shows.
    grid.UserPress(zt::ColumnOf(3, zt::Field::Use), 1);
    grid.UserPress(zt::ColumnOf(3, zt::Field::Use), 1);
    // The column and row pick the cell that the list call acts on, so they must be set before it.
    grid.SetCol(zt::ColumnOf(3, zt::Field::Sign1));
    grid.SetRow(1);
    grid.SetTypeComboBoxCurSel(1);
    zt::ReadRow(&grid, 3, 1, back);
    EXPECT_EQ(back.m_Influence[0].nUse, 2) << "ticked again, the flag is kept";
    EXPECT_EQ(back.m_Influence[0].nSign1, 1);
    // The third press leaves the box unticked, and now the flag becomes 0.
    grid.UserPress(zt::ColumnOf(3, zt::Field::Use), 1);
    zt::ReadRow(&grid, 3, 1, back);
    EXPECT_EQ(back.m_Influence[0].nUse, 0);

    // The order is that of the list in the dialog: index 2, chosen in the file test above, is
    // 大阪府(1997).
    EXPECT_EQ(zt::BuiltInNames(3),
        (std::vector<CString> {CString(u"液状化地域ゾーニングマニュアル(平成10年度版)"), CString(u"岩崎ら(1980)"),
            CString(u"大阪府(1997)")}));
    EXPECT_EQ(zt::BuiltInNames(1).size(), 1u);
}
