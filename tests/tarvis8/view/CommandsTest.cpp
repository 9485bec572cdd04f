// The case view's settings commands, the repeated-arc kinds beside the plain
// one (back-calculation, crack, the anchor and geotextile flows), the
// replies of the countermeasure flows, the countermeasure's mouse and the
// ponded arc on the view.
#include "common/WindowDriver.h"
#include "ArcReverseScript.h"
#include "ViewFixture.h"
#include "dialogs/calc/CalcArcReverseDlg.h"
#include "dialogs/calc/CalcReverseDlg.h"
#include "dialogs/calc/CalcSelectExpansionDlg.h"
#include "dialogs/calc/CalcWeakSoilDlg.h"
#include "dialogs/input/EditPolygonDlg.h"
#include "dialogs/input/InputTisoPropListDlg.h"
#include "dialogs/input/SetCalcConditionDlg.h"
#include "dialogs/input/SetSliceWidthDlg.h"
#include "dialogs/input/ShowSliceInfoDlg.h"
#include "dialogs/result/CalcSafetyRateSimpleDlg.h"
#include "framework/DC.h"
#include "framework/DCRecorder.h"
#include "framework/ui/controls/Menu.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/arnplan/TansuiArc.h"
#include "outside/ui/arninput/GridCell.h"
#include "outside/ui/arncalc/RepeatWeakStratumDlg.h"
#include "outside/ui/arncalc/SettingPassNotLineDlg.h"
#include "outside/ui/arninput/ReserevedCFaiDlg.h"

#include <array>

// The figure switch flag[0] is not a box of its own: OK derives it from the eleven details,
// flag[1] to flag[11]. The test presses OK with all of them off, then with two on, then cancels,
// and each run starts from the record the previous one left.
TEST_F(ViewTest, SliceInfoShowsTheFigureWhenAnyDetailIsOn)
{
    Start();
    // The script receives the dialog that the command opens, and the checks after each SendMessage
    // rely on the script having closed it by then.
    CARNwinView* view = InputView();
    // Every detail off hides the figure; the buttons set all eleven.
    m_script = [](CDialog& d) {
        d.SendMessage(WM_COMMAND, CShowSliceInfoDlg::IDC_ALL_OFF, 0);
        d.SendMessage(WM_COMMAND, IDOK, 0);
    };
    // Starting from 1 makes the 0 below meaningful: it can only come from the command writing the
    // record.
    view->DrawOption().flag[0] = 1;
    view->SendMessage(WM_COMMAND, CARNwinView::ID_SLICE_INFO, 0);
    EXPECT_EQ(view->DrawOption().flag[0], 0);
    for (int i = 1; i < 12; ++i)
        EXPECT_EQ(view->DrawOption().flag[i], 0) << i;
    // One detail on shows it; each box is its own field of the record.
    m_script = [](CDialog& d) {
        // All boxes start off because the first run stored them so. With U and XY on, flag[0] must
        // become 1, while the number detail stays 0, which shows that a box does not spill into
        // its neighbours.
        d.CheckDlgButton(CShowSliceInfoDlg::IDC_U, BST_CHECKED);
        d.CheckDlgButton(CShowSliceInfoDlg::IDC_XY, BST_CHECKED);
        GrabDialog(d, QStringLiteral("sliceinfo.png"));
        d.SendMessage(WM_COMMAND, IDOK, 0);
    };
    view->SendMessage(WM_COMMAND, CARNwinView::ID_SLICE_INFO, 0);
    EXPECT_EQ(view->DrawOption().flag[0], 1);
    EXPECT_EQ(view->DrawOption().flag[arn::SHOWINFO::kU], 1);
    EXPECT_EQ(view->DrawOption().flag[arn::SHOWINFO::kXY], 1);
    EXPECT_EQ(view->DrawOption().flag[arn::SHOWINFO::kNumber], 0);
    // Cancel keeps the record.
    m_script = [](CDialog& d) {
        // Turning everything on and then cancelling would leave the area flag at 1 if the dialog
        // wrote straight into the record. It stays 0, so the boxes are copied back on OK and not
        // before.
        d.SendMessage(WM_COMMAND, CShowSliceInfoDlg::IDC_ALL_ON, 0);
        d.EndDialog(IDCANCEL);
    };
    view->SendMessage(WM_COMMAND, CARNwinView::ID_SLICE_INFO, 0);
    EXPECT_EQ(view->DrawOption().flag[arn::SHOWINFO::kArea], 0);
    // Not for the input screen's case.
    EXPECT_FALSE(Enabled(view, CARNwinView::ID_SLICE_INFO));
}

// Runs the settings commands one after another on the input screen. bGenbaModified is reset before
// each step, so a true afterwards belongs to the command just run. The slice width, γw and the N −
// U choice are static values that outlive the test, so they are saved first and put back by hand.
TEST_F(ViewTest, SettingsDialogsMarkTheSiteOnlyOnOk)
{
    Start();
    CARNwinView* view = InputView();
    // Slice widths: a blank width is refused even with the check box off,
    // and changes nothing.
    const double width = arn::CSliceList::m_regDist;
    const int enabled = arn::CSliceList::m_bEnRegDist;
    CString message;
    // Blank, non-numeric, zero and 1000 are all refused with the same "not entered" message, so
    // the message also covers numbers outside the accepted range. Apply is called directly here,
    // without opening the dialog.
    for (const char16_t* text : {u"", u"x", u"0", u"1000"}) {
        EXPECT_FALSE(CSetSliceWidthDlg::Apply(false, CString(text), message));
        EXPECT_EQ(message, CString(u"値が未入力です。"));
    }
    EXPECT_EQ(arn::CSliceList::m_regDist, width);
    SiteState().bGenbaModified = false;
    m_script = [](CDialog& d) { d.EndDialog(IDCANCEL); };
    view->SendMessage(WM_COMMAND, CARNwinView::ID_SLICE_WIDTH, 0);
    EXPECT_FALSE(SiteState().bGenbaModified);
    m_script = [](CDialog& d) {
        // The width follows the check box.
        d.CheckDlgButton(CSetSliceWidthDlg::IDC_ENABLE, BST_UNCHECKED);
        // CheckDlgButton changes the box without notifying the dialog, so the click's WM_COMMAND
        // is sent by hand. Without it the width field would not be enabled or disabled to match.
        d.SendMessage(WM_COMMAND, CSetSliceWidthDlg::IDC_ENABLE, 0);
        EXPECT_FALSE(d.GetDlgItem(CSetSliceWidthDlg::IDC_WIDTH)->IsWindowEnabled());
        d.CheckDlgButton(CSetSliceWidthDlg::IDC_ENABLE, BST_CHECKED);
        d.SendMessage(WM_COMMAND, CSetSliceWidthDlg::IDC_ENABLE, 0);
        EXPECT_TRUE(d.GetDlgItem(CSetSliceWidthDlg::IDC_WIDTH)->IsWindowEnabled());
        d.SetDlgItemText(CSetSliceWidthDlg::IDC_WIDTH, CString(u"2.5"));
        GrabDialog(d, QStringLiteral("slicewidth.png"));
        d.SendMessage(WM_COMMAND, IDOK, 0);
    };
    view->SendMessage(WM_COMMAND, CARNwinView::ID_SLICE_WIDTH, 0);
    EXPECT_TRUE(SiteState().bGenbaModified);
    EXPECT_EQ(arn::CSliceList::m_regDist, 2.5);
    EXPECT_EQ(arn::CSliceList::m_bEnRegDist, 1);
    // Put back before the next step, because later tests in the same process would otherwise
    // compute with a slice width of 2.5.
    arn::CSliceList::m_regDist = width;
    arn::CSliceList::m_bEnRegDist = enabled;

    // Designated strengths: blank stays not given, a negative value is refused.
    arn::CReserevedCFaiDlg cf;
    // The values run C1, φ1, C2, φ2. The -1 is the second of them, which is why the message names
    // φ of designated value 1. The two blanks at the end are not what is refused.
    EXPECT_FALSE(cf.ReadValues({CString(u"10"), CString(u"-1"), CString(), CString()}, message));
    EXPECT_EQ(message, CString(u"指定値1 の φ には 0 以上の数値を入力してください。"));
    SiteState().bGenbaModified = false;
    m_script = [](CDialog& d) {
        d.SetDlgItemText(arn::CReserevedCFaiDlg::IDC_C1, CString(u"12"));
        d.SetDlgItemText(arn::CReserevedCFaiDlg::IDC_PHI1, CString(u"28.5"));
        GrabDialog(d, QStringLiteral("designated-strength.png"));
        d.SendMessage(WM_COMMAND, IDOK, 0);
    };
    view->SendMessage(WM_COMMAND, CARNwinView::ID_DESIGNATED_STRENGTH, 0);
    EXPECT_TRUE(SiteState().bGenbaModified);
    EXPECT_EQ(Cl().GetDesignatedC(1), 12);
    EXPECT_EQ(Cl().GetDesignatedPhi(1), 28.5);
    // The second pair was left blank in the dialog, so it counts as not given rather than as a
    // strength of zero.
    EXPECT_FALSE(Cl().IsDesignatedGiven(2));

    // Calculation conditions: γw with six decimals is refused; keeping
    // N − U asks, and Cancel keeps the dialog open with nothing stored.
    const double gammaW = arn::CCase::GetGanmaW();
    const int nu0 = arn::CCase::GetNU0();
    SiteState().bGenbaModified = false;
    m_boxes.Clear();
    m_script = [&](CDialog& d) {
        // N − U is set to zero first so that the question about keeping it cannot appear. The
        // range message is then the one expected: 9.812345 lies between 0.0 and 999.99999 but has
        // six decimals where five are allowed.
        d.CheckRadioButton(CAppSystemDlg::IDC_NU_KEEP, CAppSystemDlg::IDC_NU_ZERO, CAppSystemDlg::IDC_NU_ZERO);
        d.GetDlgItem(CAppSystemDlg::IDC_GAMMA)->SetWindowText(CString(u"9.812345"));
        d.SendMessage(WM_COMMAND, IDOK, 0);
        // A modal result of -1 means that the dialog has not been ended, so the same script can go
        // on, correct the entry and press OK again.
        EXPECT_EQ(d.GetModalResult(), -1);
        EXPECT_EQ(m_boxes.LastText(),
            CString(u"未入力 or 入力範囲外 の欄があります\n（入力範囲 ： 0.0～999.99999 / 小数5桁）"));
        d.CheckRadioButton(CAppSystemDlg::IDC_NU_KEEP, CAppSystemDlg::IDC_NU_ZERO, CAppSystemDlg::IDC_NU_KEEP);
        d.GetDlgItem(CAppSystemDlg::IDC_GAMMA)->SetWindowText(CString(u"9.81"));
        // Answers must be queued before OK is pressed, since the question is asked inside that
        // SendMessage. After Cancel γw still has its old value although 9.81 is acceptable, so
        // storing waits for the question to be agreed to.
        m_boxes.QueueAnswer(IDCANCEL);
        d.SendMessage(WM_COMMAND, IDOK, 0);
        EXPECT_EQ(d.GetModalResult(), -1);
        EXPECT_EQ(arn::CCase::GetGanmaW(), gammaW);
        GrabDialog(d, QStringLiteral("calc-conditions.png"));
        m_boxes.QueueAnswer(IDOK);
        d.SendMessage(WM_COMMAND, IDOK, 0);
    };
    view->SendMessage(WM_COMMAND, CARNwinView::ID_CALC_CONDITIONS, 0);
    m_script = nullptr;
    EXPECT_EQ(arn::CCase::GetGanmaW(), 9.81);
    // Keeping N − U is stored as 0. The value is not a yes/no for "keep", so take care when
    // reading it as a flag.
    EXPECT_EQ(arn::CCase::GetNU0(), 0);
    EXPECT_TRUE(SiteState().bGenbaModified);
    arn::CCase::SetGanmaW(gammaW);
    arn::CCase::SetNU0(nu0);

    // Pass and no-pass lines: the condition of the pass lines is the site's.
    arn::CRepeatList& lines = *m_app->GetRepeatList();
    // A pass line is added and the condition set to 1 directly in the site's list, giving the two
    // dialog runs below a known start. Both runs clear the same box and differ only in how they
    // close: Cancel leaves 1, OK stores 0.
    lines.AddPassLine();
    lines.SetPassCondition(1);
    SiteState().bGenbaModified = false;
    m_script = [](CDialog& d) {
        d.CheckDlgButton(arn::CSettingPassNotLineDlg::IDC_ALL_PASS, BST_UNCHECKED);
        d.SendMessage(WM_COMMAND, IDCANCEL, 0);
    };
    view->SendMessage(WM_COMMAND, CARNwinView::ID_PASS_LINES, 0);
    EXPECT_FALSE(SiteState().bGenbaModified);
    EXPECT_EQ(lines.GetPassCondition(), 1);
    m_script = [](CDialog& d) {
        d.CheckDlgButton(arn::CSettingPassNotLineDlg::IDC_ALL_PASS, BST_UNCHECKED);
        GrabDialog(d, QStringLiteral("pass-not-lines.png"));
        d.SendMessage(WM_COMMAND, IDOK, 0);
    };
    view->SendMessage(WM_COMMAND, CARNwinView::ID_PASS_LINES, 0);
    EXPECT_TRUE(SiteState().bGenbaModified);
    EXPECT_EQ(lines.GetPassCondition(), 0);
    m_script = nullptr;

    // The settings commands this view has are offered.
    for (UINT id : {UINT(CARNwinView::ID_CALC_CONDITIONS), UINT(CARNwinView::ID_SLICE_WIDTH),
             UINT(CARNwinView::ID_DESIGNATED_STRENGTH), UINT(CARNwinView::ID_SOIL_CONSTANTS),
             UINT(CARNwinView::ID_PASS_LINES)})
        EXPECT_TRUE(Enabled(view, id)) << id;

    // The soil-constant library opens editable; it is not site data.
    SiteState().bGenbaModified = false;
    // m_modal collects the template ids of the dialogs opened. Clearing it first lets the size of
    // 1 below prove that this command opened exactly one dialog.
    m_modal.clear();
    m_script = nullptr;
    view->SendMessage(WM_COMMAND, CARNwinView::ID_SOIL_CONSTANTS, 0);
    EXPECT_EQ(m_modal.size(), 1u);
    EXPECT_FALSE(SiteState().bGenbaModified);
}

// Without recognised strata the command is answered with a message instead of a dialog. Afterwards
// the choice made in the dialog is looked up in the arc case of the document, not in the case
// itself.
TEST_F(ViewTest, NotPassStrataNeedRecognisedStrata)
{
    Start();
    AddSlope();
    arn::CCase* c = NewCase(CString(u"ケース1"), 0, 0, 1);
    ASSERT_NE(c, nullptr);
    CARNwinView* view = ViewOf(Docs().back());
    m_boxes.Clear();
    view->SendMessage(WM_COMMAND, CARNwinView::ID_NOT_PASS_STRATA, 0);
    EXPECT_EQ(m_boxes.LastText(),
        CString(u"[地層の認識]がされていないため、[不通過層の設定]コマンドを\n実行することができません。"));
    // Recognition runs on the input screen's view, and the case then has to select the terrain
    // with SetActive before its own view can list the strata.
    Recognise(InputView());
    c->SetActive(0, 0);
    m_modal.clear();
    m_script = [](CDialog& d) {
        // The check boxes are numbered from 9300 by stratum index, so 9301 is stratum 1. That is
        // why IsActive(2, 1) becomes true below while IsActive(2, 0) stays false.
        d.CheckDlgButton(9300 + 1, BST_CHECKED);
        d.SendMessage(WM_COMMAND, IDOK, 0);
    };
    view->SendMessage(WM_COMMAND, CARNwinView::ID_NOT_PASS_STRATA, 0);
    ASSERT_EQ(m_modal.size(), 1u);
    EXPECT_TRUE(Docs().back()->GetArcCase()->IsActive(2, 1));
    EXPECT_FALSE(Docs().back()->GetArcCase()->IsActive(2, 0));
    // The command belongs to a calculation case, so the input screen does not offer it even though
    // the strata are recognised by now.
    EXPECT_FALSE(Enabled(InputView(), CARNwinView::ID_NOT_PASS_STRATA));
}

// Runs the whole back-calculation in one command: strata dialog, its follow-up answers, then the
// calculation dialog. It checks that the strength type set by the user survives the run and that
// the results land in the reverse store, leaving the plain store empty.
TEST_F(ViewTest, BackCalculationTakesCode6AndKeepsItsOwnStore)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(0));
    // The first stratum, the one solved for, has no strength.
    const auto* terrain = static_cast<const arn::CSpTopograph*>(m_case->GetActiveShape(0, Cl()));
    // The stratum is reached through the first polygon's property index, because the order of the
    // polygons need not be the order of the strata. The value -9e32 marks C and φ as not given,
    // which leaves them to be solved.
    arn::CStratumProp* solved = Cl().GetStratumProp(terrain->GetPolyArray()->GetAt(0)->GetPropIndex());
    solved->m_c = -9e32;
    solved->m_phi = -9e32;
    AddCentreRange();
    arn::CArcCase* arc = Docs().back()->GetArcCase();
    // Type 4 is chosen on purpose to differ from the type 2 that the run uses while its dialogs
    // are open. Seeing 4 again afterwards proves that the command restores the setting and does
    // not merely leave it alone.
    arc->SetStrengthType(4);
    Cl().SetDesignatedCF(1, 5, 20);
    EXPECT_TRUE(Enabled(m_view, CARNwinView::ID_ARC_REVERSE));
    // The strata dialog refuses to close without a marked stratum.
    m_boxes.Clear();
    bool refused = false;
    m_script = [&](CDialog& d) {
        EXPECT_EQ(arc->GetStrengthType(), 2);
        // The script is called for each dialog of the command. The refused flag makes the empty OK
        // happen once, before ArcReverseAnswer marks a stratum; a negative modal result together
        // with the message shows that the dialog stayed open.
        if (d.GetTemplateId() == arn::CFumeiSouDlg::IDD && !refused) {
            d.SendMessage(WM_COMMAND, IDOK, 0);
            refused = d.GetModalResult() < 0 && m_boxes.LastText() == CString(u"逆算する地層を選択してください。");
        }
        // ArcReverseAnswer returns true when the dialog was one it could answer. What falls
        // through is the calculation dialog, which is computed and then ended below.
        if (ArcReverseAnswer(d, {0, u"1.0", true, u"30"}))
            return;
        d.SendMessage(WM_COMMAND, CCalcArcReverseDlg::IDC_FORMULA, 0);
        d.SendMessage(WM_COMMAND, CCalcArcReverseDlg::IDC_CALC, 0);
        d.EndDialog(IDCANCEL);
    };
    m_view->SendMessage(WM_COMMAND, CARNwinView::ID_ARC_REVERSE, 0);
    m_script = nullptr;
    EXPECT_EQ(arc->m_bReverseCalc, 1);
    EXPECT_EQ(arc->GetStrengthType(), 4);
    EXPECT_EQ(arc->GetGyaku(0), 1);
    EXPECT_EQ(arc->GetKey().m_bGyaku, 1);
    ASSERT_NE(arc->GetResultStore(arn::CArcCase::kStoreReverse), nullptr);
    EXPECT_EQ(arc->GetResultStore(arn::CArcCase::kStorePlain), nullptr);
    // C is the solved value, so it is only checked for being valid, while φ must be exactly the 30
    // typed in the script. The calculation case is gone once the command has returned.
    EXPECT_TRUE(arn::isvalids(arc->m_adoptC));
    EXPECT_EQ(arc->m_adoptPhi, 30);
    EXPECT_EQ(m_view->GetCalcCase(), nullptr);
    EXPECT_TRUE(refused);
}

// This dialog is modeless: the command returns while it is still open, so the test drives it
// through a pointer instead of m_script. The calculation case lives as long as the dialog does,
// and closing takes effect only when posted messages are run.
TEST_F(ViewTest, CrackDialogStaysOpenBesideTheViewUntilItCloses)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(0));
    AddCentreRange();
    m_view->OnZoomOut();
    arn::CArcCase* arc = Docs().back()->GetArcCase();
    EXPECT_TRUE(Enabled(m_view, CARNwinView::ID_ARC_CRACK));
    m_view->SendMessage(WM_COMMAND, CARNwinView::ID_ARC_CRACK, 0);
    CCalcWeakSoilDlg* dlg = m_view->GetCrackDlg();
    ASSERT_NE(dlg, nullptr);
    EXPECT_NE(m_view->GetCalcCase(), nullptr);
    EXPECT_EQ(arc->m_bCrackCalc, 1);
    // While it is open: no second one, no context menu.
    EXPECT_FALSE(Enabled(m_view, CARNwinView::ID_ARC_CRACK));
    int menus = 0;
    // The popup handler is replaced by a counter that returns 0, meaning no command chosen, so a
    // menu opened by mistake would be counted without blocking the test. The setting is static and
    // is put back right after the call.
    const auto previous = CMenu::SetPopupHandler([&](const CMenu&, int, int) -> UINT {
        ++menus;
        return 0;
    });
    m_view->OnContextMenu(m_view, CPoint(-1, -1));
    CMenu::SetPopupHandler(previous);
    EXPECT_EQ(menus, 0);
    // Clicks before the crack-line dialog opens are plain selections.
    m_view->OnLButtonDown(0, At(m_view, 10, 20));
    m_view->OnLButtonUp(0, At(m_view, 10, 20));
    EXPECT_TRUE(arc->m_weakLine.empty());
    // "盛土内亀裂" hides the dialog behind the crack-line dialog; two Shift
    // clicks hand it the input points next to them.
    dlg->SendMessage(WM_COMMAND, CCalcWeakSoilDlg::IDC_CRACK, 0);
    arn::CRepeatWeakStratumDlg* line = dlg->GetCrackLineDlg();
    ASSERT_NE(line, nullptr);
    EXPECT_FALSE(dlg->IsWindowVisible());
    // Pressing the button again must give back the same crack-line dialog. A second one would
    // leave it unclear which of them receives the points clicked in the view.
    dlg->SendMessage(WM_COMMAND, CCalcWeakSoilDlg::IDC_CRACK, 0);
    EXPECT_EQ(dlg->GetCrackLineDlg(), line);
    line->CheckRadioButton(arn::CRepeatWeakStratumDlg::IDC_TYPE_DEPTH, arn::CRepeatWeakStratumDlg::IDC_TYPE_NONE,
        arn::CRepeatWeakStratumDlg::IDC_TYPE_LINE);
    m_shift = true;
    // The clicks miss the input points on purpose and go from right to left: (39.6, 5.3) snaps to
    // (40, 5) and (20.4, 19.7) to (20, 20). The line below nevertheless starts with (20, 20), so
    // points are kept in order of x, not in the order clicked.
    m_view->OnLButtonDown(0, At(m_view, 39.6, 5.3));
    m_view->OnLButtonDown(0, At(m_view, 20.4, 19.7));
    m_shift = false;
    ASSERT_EQ(line->Line().size(), 2u);
    EXPECT_EQ(line->Line()[0].x, 20);
    EXPECT_EQ(line->Line()[0].y, 20);
    EXPECT_EQ(line->Line()[1].x, 40);
    EXPECT_EQ(line->Line()[1].y, 5);
    EXPECT_FALSE(Enabled(m_view, CARNwinView::ID_ARC_CRACK));
    GrabDialog(*line, QStringLiteral("crack-line.png"));
    // OK hands the line and the type to the arc case and brings the hidden dialog back. Until then
    // the two points exist in the crack-line dialog alone.
    line->SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_FALSE(dlg->IsCrackLineOpen());
    EXPECT_TRUE(dlg->IsWindowVisible());
    EXPECT_EQ(arc->m_nWeakType, arn::CArcCase::kWeakLine);
    ASSERT_EQ(arc->m_weakLine.size(), 2u);
    CString crackText;
    dlg->GetDlgItemText(CCalcWeakSoilDlg::IDC_CRACK_TEXT, crackText);
    EXPECT_EQ(crackText, CString(u"( 亀裂深さラインを使用 )"));
    // Computed with the crack; closing saves the crack store and frees all.
    dlg->SendMessage(WM_COMMAND, CCalcRepeatedArcDlg::IDC_CALC, 0);
    EXPECT_GT(arc->GetResultCount(), 0);
    GrabDialog(*dlg, QStringLiteral("crack.png"));
    Screenshot(m_view, QStringLiteral("crack-view.png"));
    dlg->SendMessage(WM_COMMAND, IDCANCEL, 0);
    // The close request only posts the clean-up, so the view still holds the dialog here and dlg
    // is valid until the next line. DispatchPostedMessages then releases both dialog and
    // calculation case; dlg must not be used after it.
    EXPECT_NE(m_view->GetCrackDlg(), nullptr);
    DispatchPostedMessages();
    EXPECT_EQ(m_view->GetCrackDlg(), nullptr);
    EXPECT_EQ(m_view->GetCalcCase(), nullptr);
    ASSERT_NE(arc->GetResultStore(arn::CArcCase::kStoreCrack), nullptr);
    EXPECT_TRUE(Enabled(m_view, CARNwinView::ID_ARC_CRACK));
}

// Exercises how the view guards the countermeasure flows and answers their messages. A mode of -1
// means that no countermeasure is running. Several modes are set by hand, so the replies can be
// checked without going through the flow's own dialogs.
TEST_F(ViewTest, OptionFlowsAndFlowReplies)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(1));
    // SI only.
    const int si = arn::CUnitFilter::IsEnableSIUnit();
    // The unit system is a static setting, so its old value is kept and put back at the end of the
    // test.
    arn::CUnitFilter::EnableSIUnit(0);
    m_boxes.Clear();
    m_view->SendMessage(WM_COMMAND, CARNwinView::ID_ANCHOR_OPTION, 0);
    EXPECT_EQ(m_boxes.LastText(),
        CString(u"この計算は SI単位系のみ計算できます。\n計算単位系を \"SI単位\" に設定してください。"));
    arn::CUnitFilter::EnableSIUnit(1);
    // Nothing while another countermeasure runs.
    m_works->SetMode(3);
    m_boxes.Clear();
    // A running countermeasure blocks the command silently: no message appears, and the target
    // case stays null, so nothing was started halfway.
    m_view->SendMessage(WM_COMMAND, CARNwinView::ID_GEOTEXTILE, 0);
    EXPECT_EQ(m_boxes.Count(), 0);
    EXPECT_EQ(m_works->GetTargetCase(), nullptr);
    m_works->SetMode(-1);
    m_view->SendMessage(WM_COMMAND, CARNwinView::ID_ANCHOR_OPTION, 0);
    EXPECT_EQ(m_works->GetTargetCase(), m_case);
    // The flow's end gives the mode back.
    m_works->SetMode(19);
    m_view->SendMessage(CARNwinView::WM_ANCHOR_OPTION_CLOSED, 0, 0);
    EXPECT_EQ(m_works->GetMode(), -1);
    m_works->SetMode(24);
    m_view->SendMessage(CARNwinView::WM_GEOTEXTILE_CLOSED, 0, 0);
    EXPECT_EQ(m_works->GetMode(), -1);
    // The ponded-slope calculation belongs to the open site file.
    SiteState().strGenbaPath = CString(u"/tmp/現場.tv8");
    // The site path is handed to the countermeasure works before the dialog is shown, and the mode
    // is back at -1 once the dialog has closed.
    m_view->SendMessage(WM_COMMAND, 32962, 0);
    EXPECT_EQ(m_works->GetFilePath(), CString(u"/tmp/現場.tv8"));
    EXPECT_EQ(m_works->GetMode(), -1);
    // A flow removes its planned cut or fill.
    for (UINT message : {UINT(CARNwinView::WM_DELETE_CUT), UINT(CARNwinView::WM_DELETE_FILL)}) {
        // Both delete messages are sent from the same starting mode with the site's mark cleared,
        // so each pass has to end the mode and set the mark by itself.
        m_works->SetMode(10);
        SiteState().bGenbaModified = false;
        m_view->SendMessage(message, 0, 0);
        EXPECT_EQ(m_works->GetMode(), -1);
        // The removal is the site's change: a close asks to save.
        EXPECT_TRUE(SiteState().bGenbaModified);
        // The change is carried by the site's mark, and the countermeasure works do not keep one
        // of their own for it.
        EXPECT_FALSE(m_works->IsModified());
    }
    arn::CUnitFilter::EnableSIUnit(si);
}

TEST_F(ViewTest, CountermeasureMouseRoundsAndSnapsToAnchors)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(1));
    m_view->OnZoomOut();
    m_works->SetTargetCase(m_case);
    m_works->SetMode(7);
    std::vector<arn::CDPoint> taken;
    // The handler stands in for a countermeasure dialog waiting for a point. It holds a reference
    // to the local vector, so it has to be removed before the test ends.
    m_works->SetMouseHandler([&](const arn::CDPoint& p) { taken.push_back(p); });
    // No key: rounded to 0.001.
    m_view->OnLButtonDown(0, At(m_view, 30.1234, 12.3456));
    ASSERT_EQ(taken.size(), 1u);
    // The test compares x with its own rounding instead of with 30.123: a click falls on a whole
    // pixel, so the point that arrives may differ slightly from the one asked for.
    EXPECT_DOUBLE_EQ(taken[0].x, std::round(taken[0].x * 1000) / 1000);
    // An anchor nearer than the snapped terrain point wins; at the same
    // distance it loses.
    arn::CAnchorData& anchors = m_works->GetAnchor();
    // The area's ends lie on the slope from (20, 20) to (40, 5), which falls 0.75 per unit: 19.25
    // at x = 21 and 17.75 at x = 23. With one anchor in it, there is a single anchor point to snap
    // to.
    anchors.m_bSnapAnchor = 1;
    arn::CAnchorHaitiArea* area = anchors.GetAreas().AddNew();
    area->m_x1 = 21;
    area->m_y1 = 19.25;
    area->m_x2 = 23;
    area->m_y2 = 17.75;
    area->m_nCount = 1;
    area->m_tate = 1;
    arn::CAnchorArray placed;
    anchors.GetAreas().GetFullAreaAnchor(placed);
    ASSERT_EQ(placed.GetSize(), 1);
    // The anchor's position is read back from the area rather than worked out here, so the test
    // does not depend on how an area spaces its anchors.
    const arn::CDPoint head(placed.GetAt(0)->m_x, placed.GetAt(0)->m_y);
    m_shift = true;
    // The click is 0.05 beside the anchor with Shift held. The handler must receive the anchor's
    // exact coordinates, not the clicked ones and not the neighbouring terrain vertex.
    m_view->OnLButtonDown(0, At(m_view, head.x + 0.05, head.y));
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[1].x, head.x);
    EXPECT_EQ(taken[1].y, head.y);
    m_view->OnMouseMove(0, At(m_view, head.x + 0.05, head.y));
    EXPECT_TRUE(QString(m_frame->GetPaneText(2)).endsWith(QStringLiteral(" (アンカー点)")));
    // The terrain's vertex (20, 20) beside the anchor: the vertex is nearer.
    m_view->OnLButtonDown(0, At(m_view, 20, 20));
    // The vertex is clicked directly, so its distance is practically nil, while the anchor lies
    // farther down the slope. Anchor snapping being on does not let it take every click.
    ASSERT_EQ(taken.size(), 3u);
    EXPECT_EQ(taken[2].x, 20);
    EXPECT_EQ(taken[2].y, 20);
    m_shift = false;
    m_works->SetMouseHandler(nullptr);
    m_works->SetMode(-1);
}

TEST_F(ViewTest, PondedArcDrawsItsCriticalStep)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(0));
    m_view->OnZoomOut();
    CDCRecorder rec;
    CDC dc;
    dc.AttachRecorder(&rec, 96, 96, CSize(640, 480));
    m_view->OnDraw(&dc);
    // The figure may contain ellipses without any ponding, so this count is the baseline and the
    // later check looks for exactly one more.
    const int ellipses = rec.Count(DCRecord::Ellipse);
    // Two rising steps; the second has the least Fs and is drawn.
    arn::CTansuiData& data = m_doc->GetTansuiArc()->GetTansuiData();
    // Both steps share one mesh with a single arc, centre (40, 30) and radius 25, so they differ
    // in water level and Fs alone.
    auto mesh = std::make_shared<arn::CRepMesh>();
    mesh->m_points.resize(1);
    mesh->m_points[0].xc = 40;
    mesh->m_points[0].yc = 30;
    mesh->m_points[0].r = 25;
    for (double fs : {1.4, 1.1}) {
        arn::CTansui* step = data.GetArrayUp().AddNew();
        // Fs 1.4 gets water level 6 and Fs 1.1 gets level 9. The critical step is therefore index
        // 1, and since the steps were added to the rising array, its phase is 0.
        step->m_WL = fs > 1.2 ? 6 : 9;
        step->m_RD = {fs, -9e32};
        step->m_mesh = mesh;
        step->m_minFs = {0, -1};
    }
    int phase = -1, step = -1;
    ASSERT_TRUE(m_doc->GetTansuiArc()->GetCriticalStep(phase, step));
    EXPECT_EQ(phase, 0);
    EXPECT_EQ(step, 1);
    rec.Clear();
    m_view->OnDraw(&dc);
    // One more ellipse, not two: the step with Fs 1.4 must not be drawn as well.
    EXPECT_EQ(rec.Count(DCRecord::Ellipse), ellipses + 1);
    dc.Detach();
    Screenshot(m_view, QStringLiteral("ponded.png"));
}

TEST_F(ViewTest, SimpleModeShowsItsOwnResultDialog)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(1));
    m_app->SetRunMode(1);
    m_boxes.Clear();
    // Only the Janbu method remains, and a Fellenius case is computed by it.
    m_case->m_nCalcType = arn::CCase::kFellenius;
    // Both start with the value that would fail the checks, so the test cannot pass if the formula
    // dialog never appeared.
    bool janbu = false, anyFormulaOffered = true;
    // "閉じる" ends the command; the close box would go back to the choice.
    const auto close = [](CDialog& d) { d.SendMessage(WM_COMMAND, CCalcSafetyRateSimpleDlg::IDC_CLOSE, 0); };
    // The first callback closes the result dialog and the second inspects the formula choice. The
    // returned list gives the dialogs in the order they opened, which shows that the simple result
    // dialog replaces the usual one.
    const std::vector<UINT> dialogs = RunDesignatedSlip(m_view, close, [&](CDialog& d) {
        janbu = d.IsDlgButtonChecked(CCalcSelectExpansionDlg::IDC_JANBU) == BST_CHECKED;
        anyFormulaOffered = false;
        for (int id : CCalcSelectExpansionDlg::kFormulaIds)
            anyFormulaOffered = anyFormulaOffered || d.GetDlgItem(id)->IsWindowEnabled();
    });
    m_app->SetRunMode(0);
    EXPECT_EQ(m_boxes.Count(), 0) << QString(m_boxes.LastText()).toStdString();
    EXPECT_EQ(dialogs, std::vector<UINT>({CCalcSelectExpansionDlg::IDD, CCalcSafetyRateSimpleDlg::IDD}));
    EXPECT_TRUE(janbu);
    EXPECT_FALSE(anyFormulaOffered);
    // The command changes the case itself, not just the run: Janbu remains stored after the
    // application has left the simple mode.
    EXPECT_EQ(m_case->m_nCalcType, arn::CCase::kJanbu);
}

TEST_F(ViewTest, AnUnusualWaterWeightStopsTheDesignatedSlipInItsFormulaChoice)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(1));
    const double gammaW = arn::CCase::GetGanmaW();
    // The weight is raised by a fifth; 9.81, for instance, would become 11.772. The value is
    // static, so it is put back as soon as the command returns.
    arn::CCase::SetGanmaW(gammaW * 1.2);
    m_boxes.Clear();
    std::vector<UINT> dialogs;
    bool stayed = false;
    m_script = [&](CDialog& d) {
        dialogs.push_back(d.GetTemplateId());
        d.SendMessage(WM_COMMAND, CCalcSelectExpansionDlg::IDC_CALC, 0);
        // Neither OK nor Cancel as a result means that pressing calculate left the dialog open.
        // The script then has to cancel it, or the command would not return.
        stayed = d.GetModalResult() != IDOK && d.GetModalResult() != IDCANCEL;
        d.SendMessage(WM_COMMAND, IDCANCEL, 0);
    };
    m_view->OnDesignatedSlip();
    m_script = nullptr;
    arn::CCase::SetGanmaW(gammaW);
    EXPECT_EQ(dialogs, std::vector<UINT>({CCalcSelectExpansionDlg::IDD}));
    EXPECT_TRUE(stayed);
    CString expected;
    // The expected text is built from the same product with three decimals, so the test holds
    // whatever the starting weight is.
    expected.Format(u"水の単位体積重量が γw=%.3f(kN/m3) と設定されています。\n"
                    u"設定を変更するには、メニューの「設定」-「計算条件」を選択してください。",
        gammaW * 1.2);
    EXPECT_EQ(m_boxes.LastText(), expected);
}

// Polygons and permeabilities refer to strata by index, so moving a stratum in the list has to
// renumber both. Names are compared instead of indices, because the indices are exactly what
// changes.
TEST_F(ViewTest, ReorderedStrataKeepTheirPolygons)
{
    Start();
    AddSlope();
    CARNwinView* view = InputView();
    Recognise(view);
    auto* terrain = static_cast<arn::CSpTopograph*>(Cl().GetShape(0, 0));
    COwnArray<arn::CSpStratum>* polys = terrain->GetPolyArray();
    ASSERT_NE(polys, nullptr);
    ASSERT_EQ(Cl().GetStratumPropSize(), 2);
    const CString first = Cl().GetStratumProp(0)->m_name;
    std::vector<CString> before;
    for (int i = 0; i < polys->GetSize(); ++i)
        before.push_back(Cl().GetStratumProp(polys->GetAt(i)->GetPropIndex())->m_name);
    // The seepage permeability kept per stratum by the countermeasure works.
    arn::CSauseDriver& seepage = view->GetTaisakukou()->GetSause();
    // Two clearly different permeabilities make a swap visible: after the move 1e-3 must be found
    // at index 1 and 2e-5 at index 0.
    seepage.MakeSoil(0).m_kx = 1e-3;
    seepage.MakeSoil(1).m_kx = 2e-5;
    SiteState().bGenbaModified = false;
    m_script = [](CDialog& d) {
        auto& dlg = static_cast<CInputTisoPropListDlg&>(d);
        // Grid rows count from 1, so row 2 is stratum 1. Moving it up pushes the former first
        // stratum to index 1, as checked below.
        EXPECT_TRUE(dlg.Grid().UserMoveTo(CInputTisoPropListDlg::ColName, 2));
        d.SendMessage(WM_COMMAND, CInputTisoPropListDlg::IDC_UP, 0);
        d.SendMessage(WM_COMMAND, IDOK, 0);
    };
    view->SendMessage(WM_COMMAND, CARNwinView::ID_STRATUM_PROPS, 0);
    m_script = nullptr;
    EXPECT_EQ(Cl().GetStratumProp(1)->m_name, first);
    // Each polygon still shows the property it had.
    for (int i = 0; i < polys->GetSize(); ++i)
        EXPECT_EQ(Cl().GetStratumProp(polys->GetAt(i)->GetPropIndex())->m_name, before[size_t(i)]) << i;
    // The permeabilities went with their strata.
    ASSERT_NE(seepage.GetSoil(1), nullptr);
    EXPECT_EQ(seepage.GetSoil(1)->m_kx, 1e-3);
    EXPECT_EQ(seepage.GetSoil(0)->m_kx, 2e-5);
    EXPECT_TRUE(SiteState().bGenbaModified);
}

// Neighbouring strata hold their own copies of a common vertex, and so do the input lines. The
// test edits the vertex in one polygon and follows it through the others, then covers switching
// polygons with an edit pending and typing into the grid.
TEST_F(ViewTest, StrataCoordinatesMoveSharedVerticesTogether)
{
    Start();
    AddSlope();
    CARNwinView* view = InputView();
    m_boxes.Clear();
    view->SendMessage(WM_COMMAND, CARNwinView::ID_STRATUM_EDIT, 0);
    ASSERT_EQ(m_boxes.Count(), 1);
    EXPECT_EQ(m_boxes.LastText(), CString(u"編集ダイアログを開けません。"));
    EXPECT_EQ(m_boxes.Entries()[0].caption, CString(u"Tarvisco"));
    Recognise(view);
    auto* terrain = static_cast<arn::CSpTopograph*>(Cl().GetShape(0, 0));
    COwnArray<arn::CSpStratum>* polys = terrain->GetPolyArray();
    ASSERT_NE(polys, nullptr);
    ASSERT_EQ(polys->GetSize(), 2);
    // A vertex both strata share: the terrain line's left end (0, 12).
    const auto count = [&](int p, double x, double y) {
        // Coordinates are compared exactly, without tolerance, which works here because the points
        // are stored as entered.
        int n = 0;
        for (int i = 0; i < polys->GetAt(p)->GetSize(); ++i)
            n += polys->GetAt(p)->GetAt(i)->x == x && polys->GetAt(p)->GetAt(i)->y == y;
        return n;
    };
    // One occurrence in each polygon confirms that the vertex is really shared; otherwise the
    // total of 2 after the edit would prove nothing.
    ASSERT_EQ(count(0, 0, 12), 1);
    ASSERT_EQ(count(1, 0, 12), 1);
    // Cancel keeps the terrain; OK moves the vertex in both strata.
    const auto edit = [&](int result) {
        m_script = [=](CDialog& d) {
            // Column 1 holds x and column 2 holds y, with rows counted from 1. The row is searched
            // by its coordinates, so the test does not rely on where the polygon starts.
            auto* grid = static_cast<CSpread7*>(d.GetDlgItem(CEditPolygonDlg::IDC_GRID));
            for (long row = 1; row <= grid->GetMaxRows(); ++row)
                if (arn::GetText(grid, 1, row) == 0 && arn::GetText(grid, 2, row) == 12) {
                    EXPECT_TRUE(grid->UserEdit(2, row, CString(u"13")));
                }
            // An emptied cell moves nothing.
            EXPECT_TRUE(grid->UserEdit(1, 1, CString()));
            // A blank cell would read as -9e32. Getting a number instead shows that the grid puts
            // the old coordinate back.
            EXPECT_NE(arn::GetText(grid, 1, 1), -9e32);
            GrabDialog(d, QStringLiteral("edit-polygon.png"));
            if (result == IDOK)
                d.SendMessage(WM_COMMAND, IDOK, 0);
            else
                d.EndDialog(IDCANCEL);
        };
        view->SendMessage(WM_COMMAND, CARNwinView::ID_STRATUM_EDIT, 0);
        m_script = nullptr;
    };
    SiteState().bGenbaModified = false;
    edit(IDCANCEL);
    EXPECT_EQ(count(0, 0, 12), 1);
    EXPECT_FALSE(SiteState().bGenbaModified);
    edit(IDOK);
    EXPECT_EQ(count(0, 0, 13) + count(1, 0, 13), 2);
    EXPECT_EQ(count(0, 0, 12) + count(1, 0, 12), 0);
    EXPECT_TRUE(SiteState().bGenbaModified);
    // The lines that had the vertex have it moved too, and the mark is gone.
    int at12 = 0, at13 = 0;
    // Both kinds of input line are searched. None may keep (0, 12) and at least one must have (0,
    // 13), or the lines would no longer meet the strata drawn from them.
    for (int kind : {0, 1})
        for (int s = 0; s < Cl().GetShapeSize(kind); ++s)
            for (int i = 0; i < Cl().GetShape(kind, s)->GetSize(); ++i) {
                const arn::CDPoint& p = *Cl().GetShape(kind, s)->GetAt(i);
                at12 += p.x == 0 && p.y == 12;
                at13 += p.x == 0 && p.y == 13;
            }
    EXPECT_EQ(at12, 0);
    EXPECT_GT(at13, 0);
    // While the dialog is open the mark points at a member of the dialog, as checked further down.
    // It has to be cleared on closing, or it would point at a destroyed object.
    EXPECT_EQ(Cl().GetSpecialPoint(), nullptr);

    // Switching polygons after an edit asks; Cancel keeps the edit, OK
    // applies it before the other polygon is loaded.
    for (const int answer : {IDCANCEL, IDOK}) {
        // Cancel is tried first because it leaves the polygon as it was, so the OK pass starts
        // from the same terrain.
        m_boxes.Clear();
        m_boxes.QueueAnswer(answer);
        m_script = [&](CDialog& d) {
            auto& dlg = static_cast<CEditPolygonDlg&>(d);
            EXPECT_EQ(Cl().GetSpecialPoint(), &dlg.GetHighlight());
            auto* grid = static_cast<CSpread7*>(d.GetDlgItem(CEditPolygonDlg::IDC_GRID));
            EXPECT_TRUE(grid->UserEdit(2, 1, CString(u"13.5")));
            testsupport::WindowDriver(d).Choose(CEditPolygonDlg::IDC_STRATUM, 1);
            EXPECT_EQ(m_boxes.Count(), 1);
            // After Cancel polygon 0 stays selected, with its edit still in the grid. After OK the
            // edit is applied and polygon 1 is loaded.
            EXPECT_EQ(dlg.GetSelected(), answer == IDOK ? 1 : 0);
            d.EndDialog(IDCANCEL);
        };
        // Copied by value, since the edit changes the vertex in place and a reference would show
        // the new y.
        const arn::CDPoint first = *polys->GetAt(0)->GetAt(0);
        view->SendMessage(WM_COMMAND, CARNwinView::ID_STRATUM_EDIT, 0);
        m_script = nullptr;
        // Cancel after the switch keeps what the switch applied.
        EXPECT_EQ(polys->GetAt(0)->GetAt(0)->y, answer == IDOK ? 13.5 : first.y) << answer;
    }

    // A minus typed as the first key into a clicked cell is kept.
    m_script = [&](CDialog& d) {
        auto* grid = static_cast<CSpread7*>(d.GetDlgItem(CEditPolygonDlg::IDC_GRID));
        testsupport::WindowDriver w(d);
        // The cell is only clicked, not opened for editing, so the minus sign itself has to start
        // the edit. Tab commits the text, and posted messages are run before the cell is read.
        w.ClickCell(CEditPolygonDlg::IDC_GRID, 1, 1);
        w.Type(CEditPolygonDlg::IDC_GRID, QStringLiteral("-2.5"));
        w.Key(CEditPolygonDlg::IDC_GRID, Qt::Key_Tab);
        DispatchPostedMessages();
        EXPECT_EQ(arn::GetText(grid, 1, 1), -2.5);
        d.EndDialog(IDCANCEL);
    };
    view->SendMessage(WM_COMMAND, CARNwinView::ID_STRATUM_EDIT, 0);
    m_script = nullptr;
}
