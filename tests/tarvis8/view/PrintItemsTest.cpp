// The dialogs the case view opens for a countermeasure flow: the design
// references and the print items of the seepage's repeated arcs and of the
// anchor and geotextile reports; the back-calculation's own checks; and the
// ponded-slope calculation over repeated arcs.
#include "PondedFixture.h"
#include "dialogs/calc/CalcArcReverseDlg.h"
#include "dialogs/calc/CalcArcTansuiDlg.h"
#include "dialogs/calc/RepeatedArcCheck.h"
#include "dialogs/input/SelectBunkenDlg.h"
#include "dialogs/print/ArcAnchorPrint2Dlg.h"
#include "dialogs/print/ArcAnchorPrintDlg.h"
#include "dialogs/print/CalcRepeatPrint.h"
#include "framework/ui/WidgetPeer.h"
#include "framework/ui/controls/ComboBox.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arncalc/anchor/AnchorDriver.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/arnplan/TansuiArc.h"
#include "outside/ui/arnplan/TansuiJoukenDlg.h"
#include "outside/ui/arnplan/TansuiKeisanJoukenDlg.h"
#include "report/PreviewDlg.h"

#include <QLabel>

#include <utility>

namespace {

// Selects an entry the way a user would. In Win32, setting the selection from code sends no
// CBN_SELCHANGE, so the notification is sent by hand; without it the dialog's handler would not
// run and the dependent text and picture would stay as they were.
void PrintItemsSelect(CDialog& d, int id, int index)
{
    static_cast<CComboBox*>(d.GetDlgItem(id))->SetCurSel(index);
    d.SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), 0);
}

CString PrintItemsText(const CDialog& d, int id)
{
    CString text;
    d.GetDlgItemText(id, text);
    return text;
}

} // namespace

// The scripts run inside the SendMessage that opens the dialog, so the stored references can be
// checked as soon as that call returns. The list index is itself the stored value: choosing
// entries 2 and 6 must leave 2 and 6.
TEST_F(ViewTest, DesignStandardKeepsEachListsReferenceOnOk)
{
    Start();
    CARNwinView* view = InputView();
    // The two references are static members of CCase and outlive a test. They are set to 0 here so
    // that the first text is the one for no reference, and again at the end so that later tests
    // don't inherit 2 and 6.
    arn::CCase::SetBunkenFs(0);
    arn::CCase::SetBunkenPFs(0);
    // Two different references, each with its own text; "基準なし" says so.
    m_script = [](CDialog& d) {
        EXPECT_EQ(PrintItemsText(d, CSelectBunkenDlg::IDC_ASSUMED_TEXT), CString(u"基準なし"));
        PrintItemsSelect(d, CSelectBunkenDlg::IDC_ASSUMED, 2);
        PrintItemsSelect(d, CSelectBunkenDlg::IDC_PLANNED, 6);
        // Find must give more than 0, not merely 0 or more: the edition and page have to be in the
        // text with something in front of them.
        EXPECT_TRUE(
            PrintItemsText(d, CSelectBunkenDlg::IDC_ASSUMED_TEXT).Find(CString(u"平成20年4月　　P52（一部修正）")) > 0);
        EXPECT_TRUE(PrintItemsText(d, CSelectBunkenDlg::IDC_PLANNED_TEXT).Find(CString(u"令和6年8月　　P1182")) > 0);
        GrabDialog(d, QStringLiteral("selectbunken.png"));
        // Each picture fits its frame with its proportions kept.
        for (auto [frameId, picture] : {std::pair {int(CSelectBunkenDlg::IDC_ASSUMED_PICTURE), 2320},
                 std::pair {int(CSelectBunkenDlg::IDC_PLANNED_PICTURE), 2324}}) {
            auto* frame = qobject_cast<QLabel*>(CWidgetPeer::WidgetOf(d.GetDlgItem(frameId)));
            ASSERT_TRUE(frame);
            const QSize shown = frame->pixmap().size(), room = frame->contentsRect().size();
            const QSize own = QPixmap(QStringLiteral(":/tarvis8/%1.png").arg(picture)).size();
            // Scaling with kept proportions fills the frame in at least one direction and
            // overflows it in neither. The ratio is compared with the resource's own within 0.05,
            // because the shown size is rounded to whole pixels.
            EXPECT_TRUE(shown.width() == room.width() || shown.height() == room.height()) << frameId;
            EXPECT_LE(shown.width(), room.width());
            EXPECT_LE(shown.height(), room.height());
            EXPECT_NEAR(double(shown.width()) / shown.height(), double(own.width()) / own.height(), 0.05) << frameId;
        }
        d.SendMessage(WM_COMMAND, IDOK, 0);
    };
    view->SendMessage(CARNwinView::WM_DESIGN_STANDARD, 0, 0);
    EXPECT_EQ(arn::CCase::GetBunkenFs(), 2);
    EXPECT_EQ(arn::CCase::GetBunkenPFs(), 6);
    // Cancel keeps them; the dialog opens on them.
    m_script = [](CDialog& d) {
        EXPECT_EQ(static_cast<CComboBox*>(d.GetDlgItem(CSelectBunkenDlg::IDC_PLANNED))->GetCurSel(), 6);
        // A choice that differs from the stored 2, so that the value read after Cancel shows
        // whether the dialog wrote it back.
        PrintItemsSelect(d, CSelectBunkenDlg::IDC_ASSUMED, 0);
        d.EndDialog(IDCANCEL);
    };
    view->SendMessage(CARNwinView::WM_DESIGN_STANDARD, 0, 0);
    EXPECT_EQ(arn::CCase::GetBunkenFs(), 2);
    EXPECT_EQ(CSelectBunkenDlg::GetPictureId(0), 2327);
    EXPECT_EQ(CSelectBunkenDlg::GetPictureId(8), 335);
    // A null pixmap means that the resource is absent or can't be read, so each reference index
    // must lead to a picture that loads.
    for (int i = 0; i < CSelectBunkenDlg::kReferences; ++i)
        EXPECT_FALSE(QPixmap(QStringLiteral(":/tarvis8/%1.png").arg(CSelectBunkenDlg::GetPictureId(i))).isNull()) << i;
    arn::CCase::SetBunkenFs(0);
    arn::CCase::SetBunkenPFs(0);
}

TEST_F(ViewTest, SeepageArcPrintItemsShowTheCircleAndNeedOneItem)
{
    // A fatal failure inside a helper only returns from that helper. The wrapper ends the test
    // here too, so the lines below don't run on a case that was not opened.
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(0));
    arn::CSauseDriver& seepage = m_view->GetTaisakukou()->GetSause();
    // Without accepted circles nothing opens.
    bool opened = false;
    m_script = [&](CDialog& d) {
        opened = true;
        d.EndDialog(IDCANCEL);
    };
    m_view->SendMessage(CARNwinView::WM_REPEAT_PRINT_ITEMS, 0, 0);
    EXPECT_FALSE(opened);
    // One output time whose circle has no seismic part.
    arn::CRepMeshPoint arc;
    arc.xc = 40.1234;
    arc.yc = 35.5;
    arc.r = 30;
    // Only index 0 of the safety factor and of the force is filled. That is why the dialog must
    // show the normal factor and leave both seismic fields empty.
    arc.fs[0] = 1.234;
    arc.pr[0] = 56.7;
    arn::CSauseResultSuii* result = seepage.m_results.AddNew();
    result->m_accept = arc;
    // The SI switch is global. It is saved, turned on because the unit text expected below is
    // "(kN/m)", and put back at the end of the test.
    const int si = arn::CUnitFilter::IsEnableSIUnit();
    arn::CUnitFilter::EnableSIUnit(1);
    bool replyPrint = false;
    std::vector<UINT> shown;
    m_script = [&](CDialog& d) {
        // The script is called once for each dialog. Recording the templates lets the test check
        // afterwards that the items dialog came first, the preview second, and nothing else
        // opened.
        shown.push_back(d.GetTemplateId());
        if (d.GetTemplateId() != CCalcRepeatPrint::IDD) {
            // The report the request starts.
            EXPECT_EQ(d.GetTemplateId(), UINT(CPreviewDlg::IDD));
            d.EndDialog(IDCANCEL);
            return;
        }
        // The reply flag is set only while the request runs and is already cleared when
        // SendMessage returns, so it has to be sampled here. Keeping it in a variable that starts
        // false also makes the test fail if the dialog never opens.
        replyPrint = m_view->IsReplyPrint() != 0;
        EXPECT_EQ(m_view->GetCalcCase(), seepage.GetCase());
        EXPECT_FALSE(PrintItemsText(d, CCalcRepeatPrint::IDC_FS).IsEmpty());
        EXPECT_TRUE(PrintItemsText(d, CCalcRepeatPrint::IDC_FS_QUAKE).IsEmpty());
        EXPECT_TRUE(PrintItemsText(d, CCalcRepeatPrint::IDC_PR_QUAKE).IsEmpty());
        EXPECT_EQ(PrintItemsText(d, CCalcRepeatPrint::IDC_PR_UNIT), CString(u"(kN/m)"));
        // Nothing chosen: the warning, and the dialog stays.
        d.SendMessage(WM_COMMAND, CCalcRepeatPrint::IDC_ALL_OFF, 0);
        // The case name has its own box and counts as an item, so it is cleared explicitly; left
        // checked, it would let the OK below succeed.
        d.CheckDlgButton(CCalcRepeatPrint::IDC_CASE_NAME, BST_UNCHECKED);
        m_boxes.Clear();
        d.SendMessage(WM_COMMAND, IDOK, 0);
        EXPECT_EQ(m_boxes.LastText(), CString(u"印刷項目を1つ以上選択してください。"));
        // A negative modal result means that the dialog has not been ended. The refused OK must
        // leave it that way so that the user can correct the choice.
        EXPECT_LT(d.GetModalResult(), 0);
        // The case name alone is an item.
        d.CheckDlgButton(CCalcRepeatPrint::IDC_CASE_NAME, BST_CHECKED);
        GrabDialog(d, QStringLiteral("calcrepeatprint.png"));
        d.SendMessage(WM_COMMAND, IDOK, 0);
    };
    m_view->SendMessage(CARNwinView::WM_REPEAT_PRINT_ITEMS, 0, 0);
    EXPECT_EQ(shown, (std::vector<UINT> {CCalcRepeatPrint::IDD, CPreviewDlg::IDD}));
    EXPECT_TRUE(replyPrint);
    EXPECT_FALSE(m_view->IsReplyPrint());
    EXPECT_EQ(m_view->GetCalcCase(), nullptr);
    // The choices outlive the dialog in static state: item 0 was switched off, item 11 still reads
    // 1, and the case name is stored in CCase rather than in the dialog class.
    EXPECT_EQ(CCalcRepeatPrint::GetSet(), 0);
    EXPECT_EQ(CCalcRepeatPrint::IsPrint(0), 0);
    EXPECT_EQ(CCalcRepeatPrint::IsPrint(11), 1);
    EXPECT_EQ(arn::CCase::GetPrintCaseName(), 1);
    arn::CUnitFilter::EnableSIUnit(si);
}

// The message's lParam picks the kind of record, here 2, then 4 for the geotextile, and 5 as the
// first value past the range. A wParam of 0 asks for this items dialog; the stepwise tests send 1
// and get the other one.
TEST_F(ViewTest, AnchorPrintItemsStoreWhatTheKindPrints)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(1));
    m_works->SetTargetCase(m_case);
    // A reference to the static flags, not a copy, so what the dialog stores on OK can be read
    // through it after each message.
    arn::CAnchorPrintFlag& flag = arn::CAnchorDriver::printFlag;
    // A case without repeated arcs: "全ON" checks the disabled list, which
    // is stored as 0; kind 21 stores no first two details.
    m_script = [&](CDialog& d) {
        // Accepting the items brings up a further dialog through the same script. It is cancelled,
        // since only the stored flags matter here.
        if (d.GetTemplateId() != CArcAnchorPrintDlg::IDD) {
            d.EndDialog(IDCANCEL);
            return;
        }
        EXPECT_FALSE(d.GetDlgItem(CArcAnchorPrintDlg::IDC_LIST)->IsWindowEnabled());
        EXPECT_FALSE(d.GetDlgItem(CArcAnchorPrintDlg::IDC_DETAIL1)->IsWindowEnabled());
        d.SendMessage(WM_COMMAND, CArcAnchorPrintDlg::IDC_ALL_ON, 0);
        EXPECT_EQ(d.IsDlgButtonChecked(CArcAnchorPrintDlg::IDC_LIST), UINT(BST_CHECKED));
        d.SendMessage(WM_COMMAND, IDOK, 0);
    };
    m_view->SendMessage(CARNwinView::WM_ANCHOR_PRINT_ITEMS, 0, 2);
    // The list box was checked by "全ON", as the script saw, yet 0 is stored: a disabled box
    // doesn't count, whatever its check mark says.
    EXPECT_EQ(flag.repeatListPrint, 0);
    EXPECT_EQ(flag.inputInfoPrint, 0);
    EXPECT_EQ(flag.inputLoadPrint, 0);
    EXPECT_EQ(flag.sliceZahyoPrint, 1);
    EXPECT_EQ(flag.sigmaVPrint, 0);
    EXPECT_FALSE(m_view->IsReplyPrint());
    // The geotextile's own caption and σv; nothing checked refuses.
    m_script = [&](CDialog& d) {
        if (d.GetTemplateId() != CArcAnchorPrintDlg::IDD) {
            d.EndDialog(IDCANCEL);
            return;
        }
        EXPECT_EQ(d.GetWindowText(), CString(u"ジオテキスタイル計算 印刷項目"));
        d.SendMessage(WM_COMMAND, CArcAnchorPrintDlg::IDC_ALL_OFF, 0);
        m_boxes.Clear();
        d.SendMessage(WM_COMMAND, CArcAnchorPrintDlg::IDC_WORD, 0);
        EXPECT_EQ(m_boxes.LastText(), CString(u"印刷項目がありません。"));
        // One item is enough. After "全OFF" this box is the only one set, so sigmaVPrint must come
        // back 1 and stablePrint 0.
        d.CheckDlgButton(CArcAnchorPrintDlg::IDC_SIGMA_V, BST_CHECKED);
        GrabDialog(d, QStringLiteral("anchorprint-geotext.png"));
        d.SendMessage(WM_COMMAND, IDOK, 0);
    };
    // Set to 1 beforehand so that the 0 expected afterwards proves that this dialog resets the
    // stepwise flag, rather than finding it already clear.
    flag.orderPrint = 1;
    m_view->SendMessage(CARNwinView::WM_ANCHOR_PRINT_ITEMS, 0, 4);
    EXPECT_EQ(flag.sigmaVPrint, 1);
    EXPECT_EQ(flag.stablePrint, 0);
    EXPECT_EQ(flag.orderPrint, 0);
    // Out of range: nothing opens.
    bool opened = false;
    m_script = [&](CDialog& d) {
        opened = true;
        d.EndDialog(IDCANCEL);
    };
    m_view->SendMessage(CARNwinView::WM_ANCHOR_PRINT_ITEMS, 0, 5);
    EXPECT_FALSE(opened);
    m_works->SetTargetCase(nullptr);
}

// While the dialog is open, the arc case carries the anchor record's circles in place of its own
// result. The two meshes have different sizes, 5 points for the arc's own and 3 for the record's,
// so the size alone tells which one is in place.
TEST_F(ViewTest, AnchorPrintItemsShowTheRecordsCirclesAsTheArcResult)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(1));
    m_works->SetTargetCase(m_case);
    arn::CArcCase* arc = m_doc->GetArcCase();
    ASSERT_NE(arc, nullptr);
    auto own = std::make_unique<arn::CRepMesh>();
    own->m_points.resize(5);
    // Taken before the unique_ptr is moved into the arc case. It is used only to compare addresses
    // later, which shows that the same object returns and not an equal copy.
    const arn::CRepMesh* const kept = own.get();
    arc->SetResultMesh(std::move(own));
    arc->GetChildReps().resize(2);
    auto circles = std::make_shared<arn::CRepMesh>();
    circles->m_points.resize(3);
    m_works->GetAnchor().SetMesh(circles);
    // Start values that no correct run gives: -1 shows that no dialog opened, and 9 is neither the
    // 2 child results set above nor the 0 expected during the dialog.
    int during = -1;
    size_t children = 9;
    m_script = [&](CDialog& d) {
        during = arc->GetResultMesh() ? arc->GetResultMesh()->GetSize() : 0;
        children = arc->GetChildReps().size();
        d.EndDialog(IDCANCEL);
    };
    m_view->SendMessage(CARNwinView::WM_ANCHOR_PRINT_ITEMS, 0, 0);
    EXPECT_EQ(during, 3);
    EXPECT_EQ(children, 0u);
    // The arc case has its own result again, the very same.
    EXPECT_EQ(arc->GetResultMesh(), kept);
    EXPECT_EQ(arc->GetChildReps().size(), 2u);
    // The current record (lParam 3) is shown as it is.
    during = -1;
    m_view->SendMessage(CARNwinView::WM_ANCHOR_PRINT_ITEMS, 0, 3);
    // Either no dialog opened and the value stayed -1, or the arc's own 5 points were in place. A
    // 3 would mean that the record's circles had been swapped in for this kind as well.
    EXPECT_TRUE(during == -1 || during == 5);
    m_works->SetTargetCase(nullptr);
}

TEST_F(ViewTest, StepwiseAnchorPrintKeepsTheRangeInOrder)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(1));
    m_works->SetTargetCase(m_case);
    // The steps include the initial state, so 45 steps are entry 0, "当初状態", and 44 anchors, and
    // the combo box must offer 45 entries.
    m_works->GetAnchor().GetSteps().resize(45);
    arn::CAnchorPrintFlag& flag = arn::CAnchorDriver::printFlag;
    // With -1 stored as the first step, the dialog has no earlier range to show and must open on
    // entry 0.
    flag.orderFirst20 = -1;
    // By driving order: the initial state and 44 anchors; 41 sections are
    // too many for Word but are printed; a range chosen backwards is kept
    // in order.
    m_script = [&](CDialog& d) {
        if (d.GetTemplateId() != CArcAnchorPrint2Dlg::IDD) {
            d.EndDialog(IDCANCEL);
            return;
        }
        auto* from = static_cast<CComboBox*>(d.GetDlgItem(CArcAnchorPrint2Dlg::IDC_FROM));
        EXPECT_EQ(from->GetCount(), 45);
        EXPECT_EQ(from->GetCurSel(), 0);
        CString first;
        from->GetLBText(0, first);
        EXPECT_EQ(first, CString(u"当初状態"));
        // From 42 to 2 is a backward range of 42 - 2 + 1 = 41 sections, one more than Word's limit
        // of 40. Word output is refused and the dialog stays open, while OK takes the same range
        // and stores it as 2 to 42.
        from->SetCurSel(42);
        static_cast<CComboBox*>(d.GetDlgItem(CArcAnchorPrint2Dlg::IDC_TO))->SetCurSel(2);
        m_boxes.Clear();
        d.SendMessage(WM_COMMAND, CArcAnchorPrint2Dlg::IDC_WORD, 0);
        EXPECT_EQ(m_boxes.LastText(), CString(u"Word出力では印刷できる断面図は40面(ステップ)までです。"));
        EXPECT_LT(d.GetModalResult(), 0);
        GrabDialog(d, QStringLiteral("anchorprint2.png"));
        d.SendMessage(WM_COMMAND, IDOK, 0);
    };
    m_view->SendMessage(CARNwinView::WM_ANCHOR_PRINT_ITEMS, 1, 1);
    EXPECT_EQ(flag.orderPrint, 1);
    EXPECT_EQ(flag.orderMode, 1);
    EXPECT_EQ(flag.orderFirst20, 2);
    EXPECT_EQ(flag.orderLast20, 42);
    EXPECT_FALSE(m_view->IsReplyPrint());
    // The cut with anchors offers its own construction steps.
    m_works->GetProjectCutAnc().m_anchor.GetSteps().resize(3);
    // Stays -1 if the stepwise dialog never opens. Otherwise it takes the length of the combo box,
    // which must be the 3 steps of the cut's own anchor and not the 45 set on the other one.
    int offered = -1;
    m_script = [&](CDialog& d) {
        if (d.GetTemplateId() == CArcAnchorPrint2Dlg::IDD)
            offered = static_cast<CComboBox*>(d.GetDlgItem(CArcAnchorPrint2Dlg::IDC_FROM))->GetCount();
        d.EndDialog(IDCANCEL);
    };
    m_view->SendMessage(CARNwinView::WM_ANCHOR_PRINT_ITEMS, 1, 2);
    EXPECT_EQ(offered, 3);
    m_works->SetTargetCase(nullptr);
}

// The checks stop at the first fault and report only that, so each fault is removed before the
// next is set. The dialog object is never shown; its check is called directly after SetData.
TEST_F(ViewTest, BackCalculationChecksItsStrataAndFormula)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(0));
    AddCentreRange();
    arn::CArcCase* arc = m_doc->GetArcCase();
    CCalcArcReverseDlg dlg;
    dlg.SetData(m_case, &Cl(), arc, m_app->GetRepeatList(), nullptr, nullptr, m_view);
    // No stratum marked; the common checks alone pass.
    EXPECT_EQ(dlg.CheckCalcData(0), 1);
    m_boxes.Clear();
    EXPECT_EQ(dlg.CheckCalcData(1), 0);
    EXPECT_EQ(m_boxes.LastText(), CString(u"逆算する層 が設定されていません。[不明層の設定] にて確認してください。"));
    // A marked stratum that circles may not pass (the centre range's own
    // check finds such a stratum first when its circles cross it).
    arc->SetGyaku(0, 1);
    arc->SetActive(2, 0, true);
    EXPECT_FALSE(CheckRepeatedArcReverse(&Cl(), m_case, arc));
    EXPECT_EQ(m_boxes.LastText(),
        CString(u"逆算する層 が 不通過層 になっているため計算できません。[不明層の設定] にて確認してください。"));
    // Lifted again, otherwise this message would come before the ones for the formula tested next.
    arc->SetActive(2, 0, false);
    // The assumed Fs, then Tschebotarioff's ponding level.
    arc->GetKey().m_assumedFs = -9e32;
    EXPECT_EQ(dlg.CheckCalcData(1), 0);
    EXPECT_EQ(m_boxes.LastText(),
        CString(u"仮定安全率が設定されていないため計算できません。[計算式の選択] にて確認してください。"));
    arc->GetKey().m_assumedFs = 1.0;
    arc->GetKey().m_nCalcType = 7;
    arc->GetKey().m_bTschebo = 1;
    arc->GetKey().m_tscheboLevel = -9e32;
    EXPECT_FALSE(CheckRepeatedArcReverse(&Cl(), m_case, arc));
    EXPECT_EQ(m_boxes.LastText(),
        CString(u"チェボタリオフ法の湛水標高が入力されていません。[計算式の選択] にて確認してください。"));
    // The ponding level is still not entered, but with the method switched off it is not needed
    // and the check passes.
    arc->GetKey().m_bTschebo = 0;
    EXPECT_TRUE(CheckRepeatedArcReverse(&Cl(), m_case, arc));
    arc->GetKey().m_nCalcType = -1;
    EXPECT_EQ(dlg.CheckCalcData(1), 1);
}

// Apply works on the typed strings without a window, so this test needs no view fixture. Row 0 is
// the highest level, row 4 the lowest, and the rows between stay blank.
TEST(TansuiJoukenDlgTest, ApplyChecksTheTableBeforeTakingIt)
{
    arn::CTansuiData data;
    arn::CTansuiJoukenDlg::Entry e;
    e.method = 2;
    e.quake = true;
    e.pfsN = CString(u"1.2");
    e.pfsQ = CString(u"1.0");
    e.khUp = CString(u"0.15");
    e.khDown = CString(u"0.1");
    e.rows[0].wl = CString(u"12");
    e.rows[0].downP = CString(u"3");
    e.rows[4].wl = CString(u"6");
    e.rows[4].upP = CString(u"2");
    e.rows[4].rest = CString(u"50");
    e.rows[0].drained = true; // nothing is left in the slope at the highest level
    CString message;
    // Each fault is refused and leaves the data as it was.
    const struct
    {
        // Each entry is a lambda without captures, so it converts to a plain function pointer. It
        // spoils one field of a good entry, and the text is the message which that fault alone
        // must give.
        void (*spoil)(arn::CTansuiJoukenDlg::Entry&);
        const char16_t* text;
    } faults[] = {
        {[](auto& x) { x.pfsN = CString(u"abc"); }, u"計画安全率を正の数値で入力してください。"},
        {[](auto& x) { x.rows[0].wl = CString(); }, u"最高水位の標高を入力してください。"},
        {[](auto& x) { x.rows[4].upP = CString(u"-1"); }, u"最低水位のピッチは正の数値で入力してください。"},
        {[](auto& x) { x.rows[4].rest = CString(u"120"); }, u"最低水位の残留率は 0 から 100 (%) で入力してください。"},
        {[](auto& x) { x.rows[4].wl = CString(u"13"); }, u"最高水位は最低水位より高く入力してください。"},
        {[](auto& x) { x.khDown = CString(u"-0.1"); },
            u"設計水平震度は空欄か 0 から 9.9999 の数値で入力してください。"},
        {[](auto& x) { x.khUp = CString(u"0.1x"); }, u"設計水平震度は空欄か 0 から 9.9999 の数値で入力してください。"},
        // The seismic state asked for needs a seismic force in both phases.
        {[](auto& x) { x.khUp = CString(); },
            u"地震時も計算するときは、設計水平震度 (上昇時・下降時) を 0 より大きい数値で入力してください。"},
        {[](auto& x) { x.khDown = CString(u"0"); },
            u"地震時も計算するときは、設計水平震度 (上昇時・下降時) を 0 より大きい数値で入力してください。"},
    };
    for (const auto& f : faults) {
        // A fresh copy for each fault, so that faults don't add up and an earlier one can't hide
        // the message under test.
        arn::CTansuiJoukenDlg::Entry bad = e;
        f.spoil(bad);
        EXPECT_FALSE(arn::CTansuiJoukenDlg::Apply(bad, data, message)) << QString(CString(f.text)).toStdString();
        EXPECT_EQ(message, CString(f.text));
        // No Apply has succeeded yet, so the highest level must still be unset. This check works
        // only because the good entry is applied after the loop.
        EXPECT_FALSE(arn::isvalids(data.m_rows[0].WL));
    }
    ASSERT_TRUE(arn::CTansuiJoukenDlg::Apply(e, data, message));
    EXPECT_EQ(data.m_nMode, 2);
    EXPECT_EQ(data.IsQuake(), 1);
    EXPECT_DOUBLE_EQ(data.GetTansuiBase().m_KhU, 0.15);
    EXPECT_DOUBLE_EQ(data.GetTansuiBase().m_KhD, 0.1);
    EXPECT_DOUBLE_EQ(data.m_rows[0].WL, 12);
    EXPECT_FALSE(arn::isvalids(data.m_rows[1].WL)) << "a blank middle level is not used";
    // Each phase takes its pitch from the end where it starts: rising from 6 by the lowest row's 2
    // gives 6, 8, 10, 12, and falling from 12 by the highest row's 3 gives 12, 9, 6.
    std::vector<arn::CTansuiData::Level> up, down;
    data.GetLevels(up, down);
    EXPECT_EQ(up.size(), 4u); // 6, 8, 10, 12
    EXPECT_EQ(down.size(), 3u); // 12, 9, 6
    // Both ends are levels of both phases, ticked or not.
    for (int r : {0, arn::CTansuiData::kRows - 1})
        EXPECT_EQ(std::pair(data.m_rows[size_t(r)].upSel, data.m_rows[size_t(r)].downSel), std::pair(1, 1)) << r;
    // The entry asked for drainage at the highest level, but Apply stores 0 there.
    EXPECT_EQ(data.m_rows[0].restClear, 0);
}

TEST_F(ViewTest, PondedConditionsOfferOnTheEndLevelsOnlyWhatIsComputed)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(0));
    arn::CTansuiArc* ponded = m_doc->GetTansuiArc();
    // Set in the data on purpose: the dialog must still show the highest level's drained box
    // unchecked and disabled.
    ponded->GetTansuiData().m_rows[0].restClear = 1;
    using D = arn::CTansuiJoukenDlg;
    // Two kinds of record share this list: a positive id with whether the control is enabled, and,
    // for check boxes, the negated id with whether it is checked. The order follows the loops, and
    // the comparison at the end depends on it.
    std::vector<std::pair<int, bool>> states;
    bool note = false;
    m_script = [&](CDialog& d) {
        // Level, rising stop, rising pitch, falling stop, falling pitch,
        // residual ratio, drained.
        for (int r : {0, arn::CTansuiData::kRows - 1})
            for (int k = 1; k < D::kColumns; ++k) {
                // Control ids run in tens by row and in ones by column, so the falling pitch
                // (column 4) of the lowest row (4) is IDC_TABLE + 44. Column 0, the level itself,
                // is skipped.
                const int id = D::IDC_TABLE + 10 * r + k;
                const bool box = k == 1 || k == 3 || k == 6;
                states.push_back({id, d.GetDlgItem(id)->IsWindowEnabled() != FALSE});
                if (box)
                    states.push_back({-id, d.IsDlgButtonChecked(id) == BST_CHECKED});
            }
        GrabDialog(d, QStringLiteral("tansui-jouken.png"));
        note = false;
        for (const QLabel* label : d.Widget()->findChildren<QLabel*>())
            note = note || label->text() == QString::fromUtf16(arn::kTansuiResidualNote);
        d.EndDialog(IDCANCEL);
    };
    arn::ShowTansuiJoukenDlg(*ponded, m_view);
    EXPECT_TRUE(note) << "the dialog states how the falling levels are computed";
    // The script holds references to locals of this test, so it is dropped once the dialog has
    // closed.
    m_script = nullptr;
    const int hi = D::IDC_TABLE, lo = D::IDC_TABLE + 10 * (arn::CTansuiData::kRows - 1);
    // Both stops ticked and fixed; the highest rises no further and has no
    // water to drain, the lowest falls no further.
    const std::vector<std::pair<int, bool>> expected {{hi + 1, false}, {-(hi + 1), true}, {hi + 2, false},
        {hi + 3, false}, {-(hi + 3), true}, {hi + 4, true}, {hi + 5, true}, {hi + 6, false}, {-(hi + 6), false},
        {lo + 1, false}, {-(lo + 1), true}, {lo + 2, true}, {lo + 3, false}, {-(lo + 3), true}, {lo + 4, false},
        {lo + 5, false}, {lo + 6, true}, {-(lo + 6), false}};
    EXPECT_EQ(states, expected);
}

// The water left in the slope at a falling level: the rate of the stop the
// drop began at, times the drop from the highest level, or from the last
// level above whose residual water was cleared (by hand: 20, 16, 13, 11 with
// 80, 50, 30 %).
TEST(PondedLevels, TheResidualIsMeasuredFromTheHighestOrTheClearedLevel)
{
    arn::CTansuiData data;
    // The fourth level is unset and must be skipped, which leaves four falling levels out of five
    // rows. A row's rate applies to the drop that starts there: the 80 % of level 20 governs level
    // 16, and so on down.
    const double wl[] = {20, 16, 13, -9e32, 11}, rest[] = {80, 50, 30, 0, 0};
    for (int r = 0; r < arn::CTansuiData::kRows; ++r) {
        arn::CTansuiData::Row& row = data.m_rows[size_t(r)];
        row.WL = wl[r];
        row.downRest = rest[r];
        row.downSel = row.upSel = 1;
    }
    // Captures the data by reference, so the second call sees the drained flag set in between. For
    // each falling level it adds to the level the given percentage of its drop from the reference
    // level; at the highest level that drop is 0 and the result is 20.
    const auto residuals = [&data] {
        std::vector<arn::CTansuiData::Level> up, down;
        data.GetLevels(up, down);
        std::vector<double> out;
        for (const auto& l : down)
            out.push_back(l.wl + (l.top - l.wl) * l.rate / 100.0);
        return out;
    };
    const std::vector<double> fromTop = residuals();
    // Stops the test on a wrong count, since the lines below index the vector without a bounds
    // check.
    ASSERT_EQ(fromTop.size(), 4u);
    EXPECT_DOUBLE_EQ(fromTop[0], 20);
    EXPECT_DOUBLE_EQ(fromTop[1], 16 + 0.8 * (20 - 16));
    EXPECT_DOUBLE_EQ(fromTop[2], 13 + 0.5 * (20 - 13)); // 16.5
    EXPECT_DOUBLE_EQ(fromTop[3], 11 + 0.3 * (20 - 11)); // 13.7
    // Drained at B: nothing is left there, and the drop below is measured
    // from B.
    data.m_rows[2].restClear = 1;
    const std::vector<double> cleared = residuals();
    ASSERT_EQ(cleared.size(), 4u);
    EXPECT_DOUBLE_EQ(cleared[2], 13);
    // The reference is now 13 instead of 20, so the same 30 % acts on a drop of 2 and leaves 0.6
    // above level 11.
    EXPECT_DOUBLE_EQ(cleared[3], 11 + 0.3 * (13 - 11)); // 11.6
}

TEST_F(ViewTest, PondedSlopeRunsBothPhasesOverTheArcs)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(0));
    AddCentreRange();
    // Levels 12 and 6 with a pitch of 3 each way, so both phases have the three steps counted at
    // the end.
    arn::CTansuiArc* ponded = PondedThreeLevels(m_doc);
    arn::CTansuiData& data = ponded->GetTansuiData();
    EXPECT_TRUE(Enabled(m_view, CARNwinView::ID_ARC_PONDED));
    // Cancelling the residual method starts nothing.
    std::vector<UINT> shown;
    m_script = [&](CDialog& d) {
        shown.push_back(d.GetTemplateId());
        d.EndDialog(IDCANCEL);
    };
    m_view->SendMessage(WM_COMMAND, CARNwinView::ID_ARC_PONDED, 0);
    // Only the residual method was asked for: its cancel must stop the chain before the conditions
    // and the calculation open.
    EXPECT_EQ(shown, std::vector<UINT> {arn::CTansuiKeisanJoukenDlg::IDD});
    // The method, the conditions (no results yet), then the calculation.
    CString copied;
    bool dialogOpen = false;
    m_script = [&](CDialog& d) {
        if (d.GetTemplateId() == CCalcArcTansuiDlg::IDD) {
            // The cast is valid only because the template id was checked just before; other
            // dialogs come through this script too.
            auto& dlg = static_cast<CCalcArcTansuiDlg&>(d);
            // Sampled while the dialog is open, because the flag must be false again once the
            // command returns. The later check of the variable also proves that the calculation
            // dialog was reached.
            dialogOpen = ponded->IsDlgOpen();
            EXPECT_EQ(m_view->GetCalcCase() != nullptr, true);
            d.SendMessage(WM_COMMAND, CCalcArcTansuiDlg::IDC_CALC, 0);
            // The calculation runs within the SendMessage above, so the results can be tested at
            // once, without waiting.
            EXPECT_GT(ponded->IsResult(), 0);
            d.SendMessage(WM_COMMAND, CCalcArcTansuiDlg::IDC_FALLING, 0);
            EXPECT_EQ(dlg.GetPhase(), 1);
            // Taken while the falling phase is shown; the checks below still expect the rising
            // block first, so the text doesn't depend on the phase selected.
            copied = dlg.ClipboardText();
            EXPECT_EQ(dlg.MethodText(), CString(u"Fellenius法 - 基準水面法\n計算方法 - 残留間隙水圧の残留率を設定"));
            GrabDialog(d, QStringLiteral("arctansui.png"));
            Screenshot(m_view, QStringLiteral("arctansui-view.png"));
            d.EndDialog(IDCANCEL);
        } else {
            d.SendMessage(WM_COMMAND, IDOK, 0);
        }
    };
    m_view->SendMessage(WM_COMMAND, CARNwinView::ID_ARC_PONDED, 0);
    m_script = nullptr;
    EXPECT_TRUE(dialogOpen);
    EXPECT_FALSE(ponded->IsDlgOpen());
    EXPECT_EQ(m_view->GetCalcCase(), nullptr);
    // The dialog was left with Cancel, yet the computed steps remain in the document's data.
    EXPECT_EQ(data.GetArrayUpNum(), 3); // 6, 9, 12
    EXPECT_EQ(data.GetArrayDownNum(), 3);
    // Both phase blocks with their headers; three values without the seismic state.
    EXPECT_EQ(copied.Find(CString(u"上昇時計算結果\nNo. \t 湛水標高WL(m)")), 0);
    EXPECT_GT(copied.Find(CString(u"下降時計算結果\nNo. ")), 0);
    // The falling phase starts at the highest level, so its row 1 is 12.000; in the rising block
    // row 1 would be 6.
    EXPECT_GT(copied.Find(CString(u"\n1\t12.000\t")), 0);
    EXPECT_EQ(copied.Find(CString(u"地震時")), -1);
}
