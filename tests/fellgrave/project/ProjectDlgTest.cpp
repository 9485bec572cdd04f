// The project dialogs of the common conditions: what each standard's
// earthquake dialog offers, its refusals, and a change of standard through
// the controller.
#include "../results/ResultFixture.h"
#include "common/WindowDriver.h"
#include "dialogs/project/CmdCommonDlg.h"
#include "dialogs/project/CmdCommonQuakeDlg.h"
#include "dialogs/project/QuakeForm.h"
#include "dialogs/project/SetSettingsDlg.h"
#include "dialogs/project/SetUnitDlg.h"
#include "stage/ManageStage.h"

#include <QComboBox>
#include <QPixmap>
#include <QWidget>

#include <memory>

using resultfixture::ResultProject;

namespace {

using Q = CCmdCommonQuakeBaseDlg;

// Opens the project dialogs on the fixture's core, some through the stage controller and some
// directly, and checks what they show, refuse and store. A test queues its input with AnswerModal,
// and the DoModal that follows runs it. If the input does not end the dialog, the IDCANCEL given
// with it does. Records are copied before the dialog runs and compared afterwards, which is how a
// refusal or a Cancel is shown to leave them alone.
class ProjectDlgTest : public ResultProject
{
protected:
    ProjectDlgTest() { stage.SetManageCore(&core); }
    CManageStage stage;
};

} // namespace

TEST(QuakeForm, EachStandardOffersItsSlotsAndFields)
{
    // Each row follows the member order. The row for type 5 expects slots 0, 2 and 3, with zoneH24
    // and de set and the other three flags clear.
    const struct
    {
        int type;
        std::vector<int> ids;
        bool zone, ground, zoneH24, building, de;
    } cases[] = {{0, {2, 3}, true, false, false, false, true}, {1, {0, 1}, true, false, false, false, false},
        {2, {0, 1}, true, true, false, false, true}, {3, {0, 1}, false, false, false, true, false},
        {4, {}, false, false, false, false, false}, {5, {0, 2, 3}, false, false, true, false, true},
        {7, {0, 2, 3}, false, false, true, false, true}, {9, {0, 1}, false, false, false, true, false}};
    for (const auto& c : cases) {
        const QuakeFormShape s = GetQuakeFormShape(c.type);
        EXPECT_EQ(s.slotIds, c.ids) << c.type;
        EXPECT_EQ(s.zone, c.zone) << c.type;
        EXPECT_EQ(s.groundTypes, c.ground) << c.type;
        EXPECT_EQ(s.zoneH24, c.zoneH24) << c.type;
        EXPECT_EQ(s.building, c.building) << c.type;
        // This flag has no column of its own, as it is expected to be the opposite of building:
        // false for types 3 and 9, true for the rest of the table, even type 4 with no slots.
        EXPECT_EQ(s.secondEpoch, !c.building) << c.type;
        EXPECT_EQ(s.de, c.de) << c.type;
    }
    // The name depends on the slot: slot 1 is level 2 undivided, while slots 2 and 3 split level 2
    // into its two types.
    EXPECT_EQ(GetQuakeSlotName(0, 2), CString(u"レベル2（タイプⅠ）地震動"));
    EXPECT_EQ(GetQuakeSlotName(0, 3), CString(u"レベル2（タイプⅡ）地震動"));
    EXPECT_EQ(GetQuakeSlotName(2, 1), CString(u"レベル2地震動"));
    EXPECT_EQ(GetQuakeSlotName(8, 0), CString(u"レベル1地震動"));
    EXPECT_EQ(GetQuakeSlotName(8, 3), CString(u"レベル2（タイプⅡ）地震動"));
}

TEST_F(ProjectDlgTest, IncompleteInputKeepsTheDialogOpenAndTheRecordAsItWas)
{
    // First line of the message for missing values; each such case adds its own item below it. The
    // last case, with no motion ticked, has a message of its own.
    const CString missing(u"入力されていない値があります。");
    const struct
    {
        int type;
        std::function<void(CDialog&)> spoil;
        CString message;
    } cases[] = {
        {8, [](CDialog& d) { d.SetDlgItemText(Q::IDC_GMW, CString()); },
            missing + u"\n・ 水の単位体積重量 γw が入力されていません。"},
        {0,
            [](CDialog& d) {
                // The box is ticked first so that the coefficient is taken from the edit field,
                // which is then emptied.
                testsupport::WindowDriver(d).Tick(Q::IDC_OWN_AREA, true);
                d.SetDlgItemText(Q::IDC_AREA, CString());
            },
            missing + u"\n・ 地域別補正係数が指定されていません。"},
        {5,
            [](CDialog& d) {
                // Two of the three coefficients are filled in and one is left empty: a single gap
                // is enough for a refusal.
                testsupport::WindowDriver(d).Tick(Q::IDC_OWN_AREA, true);
                d.SetDlgItemText(Q::IDC_AREA_H24, CString(u"1.0"));
                d.SetDlgItemText(Q::IDC_AREA_H24 + 1, CString(u"1.0"));
                d.SetDlgItemText(Q::IDC_AREA_H24 + 2, CString());
            },
            missing + u"\n・ 地域別補正係数が指定されていません。"},
        {3, [](CDialog& d) { d.SetDlgItemText(Q::IDC_MAGNITUDE, CString()); },
            missing + u"\n・ マグニチュードが入力されていません。"},
        {9, [](CDialog& d) { d.SetDlgItemText(Q::IDC_MAGNITUDE, CString()); },
            missing + u"\n・ マグニチュードが入力されていません。"},
        {2, [](CDialog& d) { d.SetDlgItemText(Q::IDC_GROUND + 3, CString()); },
            missing + u"\n・ 設計水平震度の標準値が入力されていません。"},
        {8,
            [](CDialog& d) {
                testsupport::WindowDriver w(d);
                // These are the slots started with type 8's form, so clearing them leaves no
                // motion to examine.
                for (int slot : {0, 2, 3})
                    w.Tick(Q::IDC_SLOT0 + slot, false);
            },
            CString(u"検討する地震動を選択してください。")},
    };
    for (const auto& c : cases) {
        Start(c.type, {});
        CPrmQuake& q = core.m_Core.m_CoreCommon.m_PrmQuake;
        // Fills in the defaults of the type, so the field spoiled later is the one thing missing
        // and the message lists exactly one item.
        q.ChangedDefault();
        // A copy is needed here, because q refers to the live record that the dialog is given.
        const CPrmQuake before(q);
        bool stayed = false;
        AnswerModal(IDCANCEL, [&](CDialog& d) {
            c.spoil(d);
            // Done after the spoiling and before OK, so a box raised by the edits themselves
            // cannot be taken for the refusal.
            boxes.Clear();
            testsupport::WindowDriver(d).Click(IDOK);
            stayed = d.GetModalResult() == -1;
            EXPECT_EQ(boxes.LastText(), c.message) << c.type;
        });
        std::unique_ptr<Q> dlg = Q::Make(c.type);
        dlg->SetManageCore(&core);
        dlg->SetPrmQuake(&q);
        // The refused OK does not end the dialog, so the queued IDCANCEL becomes the result.
        EXPECT_EQ(dlg->DoModal(), IDCANCEL) << c.type;
        EXPECT_TRUE(stayed) << c.type;
        EXPECT_TRUE(q.IsSame(before)) << c.type;
    }
}

TEST_F(ProjectDlgTest, AnotherStandardTakesItsDefaultsAndItsJudgement)
{
    Start(8, {0, 2, 3});
    CPrmQuake& q = core.m_Core.m_CoreCommon.m_PrmQuake;
    // Set to something other than the 2 expected after the change, so that the reset to the new
    // standard's default can be seen.
    q.area = 3;
    // The change of standard must also reach points that already exist; this one is checked
    // through its ClassType below.
    AddPoint(CString(u"No.1"), 15);
    AnswerModal(IDCANCEL, [](CDialog& d) {
        testsupport::WindowDriver w(d);
        w.Choose(CCmdCommonReferenceDlg::IDC_STANDARD, 0);
        w.Click(IDOK);
    });
    EXPECT_EQ(stage.CmdCommonReference(), 1);
    EXPECT_EQ(q.type, 0);
    // The flags now match type 0's form: slot 0, on under type 8, is off, and slots 2 and 3 are
    // on.
    EXPECT_EQ(q.bQuake[0], 0);
    EXPECT_EQ(q.bQuake[1], 0);
    EXPECT_EQ(q.bQuake[2], 1);
    EXPECT_EQ(q.bQuake[3], 1);
    EXPECT_EQ(q.area, 2);
    EXPECT_TRUE(q.IsModify());
    const CPrmAnapack& p = *Points().GetAt(0);
    EXPECT_EQ(p.Inspet().ClassType(), 0);

    // Cancel, and OK on the same standard, change nothing.
    const CPrmQuake now(q);
    // Choosing without OK leaves the dialog to the queued IDCANCEL, so the controller returns 0
    // and the choice of 5 is dropped.
    AnswerModal(
        IDCANCEL, [](CDialog& d) { testsupport::WindowDriver(d).Choose(CCmdCommonReferenceDlg::IDC_STANDARD, 5); });
    EXPECT_EQ(stage.CmdCommonReference(), 0);
    AnswerModal(IDCANCEL, [](CDialog& d) { testsupport::WindowDriver(d).Click(IDOK); });
    // The result tells that OK was pressed, not that something changed: it is 1 although the
    // standard is the same.
    EXPECT_EQ(stage.CmdCommonReference(), 1);
    EXPECT_TRUE(q.IsSame(now));
}

// The harbour standard is a choice whose judgement is not computed: the
// dialog says so the moment it is chosen, and the choice is kept.
TEST_F(ProjectDlgTest, TheHarbourStandardSaysAtOnceThatItIsNotJudged)
{
    testsupport::JapaneseDialogFace face;
    Start(8, {0, 2, 3});
    const CPrmQuake& q = core.m_Core.m_CoreCommon.m_PrmQuake;
    const auto note = [](CDialog& d) { return d.GetDlgItem(CCmdCommonReferenceDlg::IDC_NOTE)->GetWindowText(); };
    AnswerModal(IDCANCEL, [&](CDialog& d) {
        testsupport::WindowDriver w(d);
        EXPECT_EQ(note(d), CString());
        // There is no OK before the next check, so the note has to follow the selection itself.
        w.Choose(CCmdCommonReferenceDlg::IDC_STANDARD, 4);
        EXPECT_TRUE(note(d).ToQString().contains(QString::fromUtf16(u"液状化の判定を計算しません")))
            << note(d).ToUtf8();
        EXPECT_EQ(testsupport::ClippedTexts(w.Window()), QStringList());
        w.Click(IDOK);
    });
    EXPECT_EQ(stage.CmdCommonReference(), 1);
    EXPECT_EQ(q.type, 4);
    // This dialog opens on type 4, so the note must be filled in during its set-up, with no
    // selection made. Moving to 1 clears it again.
    AnswerModal(IDCANCEL, [&](CDialog& d) {
        EXPECT_FALSE(note(d).IsEmpty()) << "shown as the dialog opens on it";
        testsupport::WindowDriver(d).Choose(CCmdCommonReferenceDlg::IDC_STANDARD, 1);
        EXPECT_EQ(note(d), CString());
    });
    EXPECT_EQ(stage.CmdCommonReference(), 0);
}

TEST_F(ProjectDlgTest, EveryStandardIsListedByItsCitationInBrackets)
{
    Start(0, {2, 3});
    std::vector<CString> items;
    AnswerModal(IDCANCEL, [&](CDialog& d) {
        auto* list
            = qobject_cast<QComboBox*>(testsupport::WindowDriver(d).Control(CCmdCommonReferenceDlg::IDC_STANDARD));
        // A failed ASSERT leaves only this lambda. The list then stays empty, and the size check
        // after DoModal stops the test before it indexes the items.
        ASSERT_NE(list, nullptr);
        for (int i = 0; i < list->count(); ++i)
            items.push_back(CString(list->itemText(i)));
    });
    CCmdCommonReferenceDlg dlg;
    dlg.SetPrmQuake(&core.m_Core.m_CoreCommon.m_PrmQuake);
    dlg.DoModal();
    ASSERT_EQ(items.size(), 10U);
    for (const CString& item : items)
        EXPECT_TRUE(item.Left(1) == CString(u"「") && item.Right(1) == CString(u"」")) << item.ToUtf8();
    // Title, edition and publisher, as the road standard's entry names its own.
    EXPECT_EQ(items[4], CString(u"「港湾の施設の技術上の基準・同解説 平成19年 (社)日本港湾協会」"));
    EXPECT_EQ(items[0], CString(u"「道路橋示方書・同解説 Ⅴ耐震設計編 H14.3 (社)日本道路協会」"));
}

TEST_F(ProjectDlgTest, EveryDialogShowsItsTextsWhole)
{
    Start(8, {});
    // Holding base pointers lets one loop show every dialog. Each one gets its data through its
    // concrete type before the move, because the local pointer is empty afterwards.
    std::vector<std::unique_ptr<CDialog>> dialogs;
    for (int type : {0, 2, 3, 5, 8, 9}) {
        auto q = Q::Make(type);
        q->SetManageCore(&core);
        q->SetPrmQuake(&core.m_Core.m_CoreCommon.m_PrmQuake);
        dialogs.push_back(std::move(q));
    }
    auto jobsite = std::make_unique<CCmdCommonJobsiteDlg>();
    jobsite->SetPrmJobsite(&core.m_Core.m_CoreCommon.m_PrmJobsite);
    dialogs.push_back(std::move(jobsite));
    auto reference = std::make_unique<CCmdCommonReferenceDlg>();
    reference->SetPrmQuake(&core.m_Core.m_CoreCommon.m_PrmQuake);
    dialogs.push_back(std::move(reference));
    dialogs.push_back(std::make_unique<CCmdCommonUseFuncDlg>());
    dialogs.push_back(std::make_unique<CSetDrawInfoDlg>());
    auto csb = std::make_unique<CSetArchCsbDlg>();
    csb->SetData(&core.m_Data, 9);
    dialogs.push_back(std::move(csb));
    auto tauL = std::make_unique<CSetArchTauLDlg>();
    tauL->SetData(&core.m_Data, 3);
    dialogs.push_back(std::move(tauL));
    dialogs.push_back(std::make_unique<CSetBoringDlg>());
    dialogs.push_back(std::make_unique<CSetBackUpDlg>());
    auto unit = std::make_unique<CSetUnitDlg>();
    unit->SetManageCore(&core);
    dialogs.push_back(std::move(unit));
    auto showCond = std::make_unique<CSetShowCondDlg>();
    showCond->SetManageCore(&core);
    dialogs.push_back(std::move(showCond));
    for (auto& d : dialogs) {
        AnswerModal(IDCANCEL, [&](CDialog& shown) {
            // The same handler serves all the dialogs, so the template id is printed to tell which
            // of them cuts off its text.
            EXPECT_TRUE(testsupport::ClippedTexts(shown.Widget()).isEmpty())
                << shown.GetTemplateId() << ": " << testsupport::ClippedTexts(shown.Widget()).join(u'|').toStdString();
            if (qEnvironmentVariableIsSet("VELKO_GRAB"))
                shown.Widget()->grab().save(QStringLiteral("/tmp/p73_%1.png").arg(shown.GetTemplateId()));
        });
        // The handler clicks nothing, so the dialog ends by IDCANCEL. The result does not matter
        // here, only the texts checked while it was open.
        d->DoModal();
    }
}
