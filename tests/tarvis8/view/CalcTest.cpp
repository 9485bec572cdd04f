// The case view's calculation commands and their checks, and the whole road
// from an empty site to both calculations' results on screen.
#include "ViewFixture.h"
#include "app/SiteState.h"
#include "dialogs/calc/CalcRepeatedArcDlg.h"
#include "dialogs/calc/CalcReverseDlg.h"
#include "dialogs/calc/CalcSelectExpansionDlg.h"
#include "dialogs/input/ErrMsgTakuchiDlg.h"
#include "dialogs/input/InputTisoPropListDlg.h"
#include "framework/DC.h"
#include "framework/DCRecorder.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/arnplan/TaisakuFlow.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/arnplan/TansuiArc.h"

#include <QTableWidget>
#include <QWidget>

#include <algorithm>

namespace {

// Flows that compute (and so change the works) or give up, as told.
class CalcTestFlows : public arn::ITaisakuFlows
{
public:
    bool compute = false;
    int ShowDlg(arn::CTaisakukou& works, const arn::CTaisakuArgs&) override
    {
        if (!compute)
            return IDCANCEL;
        works.SetModified(true);
        return IDOK;
    }
    bool CreateAnchorFlow(arn::CTaisakukou&, const arn::CTaisakuArgs&, bool) override { return true; }
    void DestroyAnchorFlow(arn::CTaisakukou& works, bool) override
    {
        if (compute)
            works.SetModified(true);
    }
};

} // namespace

TEST_F(ViewTest, RepeatedArcChecksStopBeforeAnyResultIsCleared)
{
    Start();
    AddSlope();
    Recognise(InputView());
    // No C and φ on the second stratum: code 6.
    Cl().GetStratumProp(1)->m_c = -9e32;
    Cl().GetStratumProp(1)->m_phi = -9e32;
    arn::CCase* c = NewCase(CString(u"ケース1"), 0, 0, 1);
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(c->IsRepeatCaseSetting());
    CARNwinDoc* doc = Docs().back();
    CARNwinView* view = ViewOf(doc);
    m_boxes.Clear();
    view->OnRepeatedArc();
    EXPECT_EQ(m_boxes.LastText(),
        CString(u"繰り返し円弧の中心範囲が設定されていません。\nまたは、【設定】になっている中心範囲がありません。\n\n"
                u"中心範囲を新たに設定するには [作成]-[円弧中心範囲の設定] メニューを使います。"));
    AddCentreRange();
    view->OnRepeatedArc();
    EXPECT_EQ(m_boxes.LastText(), CString(u"地層の すべり面強度 C、φ をすべて入力してください。"));
    // The back-calculation takes code 6.
    m_boxes.Clear();
    EXPECT_TRUE(view->CheckArcInput(CString(), true, CString()));
    EXPECT_EQ(m_boxes.Count(), 0);
    EXPECT_FALSE(view->CheckArcInput(CString(), false, CString()));

    // A plain run on a case last calculated as a crack calculation asks with
    // the crack name; No keeps the results.
    Cl().GetStratumProp(1)->m_c = 5;
    Cl().GetStratumProp(1)->m_phi = 30;
    // The crack calculation starts from the input as it now stands.
    m_frame->CheckResultInputs();
    arn::CArcCase* arc = doc->GetArcCase();
    arc->m_bCrackCalc = 1;
    auto mesh = std::make_unique<arn::CRepMesh>();
    mesh->m_points.resize(3);
    arc->SetResultMesh(std::move(mesh));
    m_boxes.Clear();
    m_boxes.QueueAnswer(IDNO);
    m_modal.clear();
    view->OnRepeatedArc();
    EXPECT_EQ(m_boxes.LastText(),
        CString(u"「盛土内亀裂計算」で計算されているケースです。\n「繰り返し円弧計算」に変更すると計算結果がクリアされ"
                u"ますがよろしいですか？"));
    EXPECT_EQ(arc->GetResultCount(), 3);
    EXPECT_EQ(arc->m_bCrackCalc, 1);
    EXPECT_TRUE(m_modal.empty());
}

TEST_F(ViewTest, ReadinessCheckNamesTerrainAndArcSet)
{
    Start();
    CARNwinView* view = InputView();
    arn::CCase* c = Docs()[0]->GetCase();
    m_boxes.Clear();
    EXPECT_FALSE(view->CheckRepeatArcReady());
    EXPECT_EQ(m_boxes.LastText(), CString(u"地形を「アクティブ」に設定してください。"));
    AddShape(0, CString(u"現況"), {{0, 10}});
    c->SetActive(0, 0);
    EXPECT_FALSE(view->CheckRepeatArcReady());
    EXPECT_EQ(m_boxes.LastText(), CString(u"”現況”はアクティブに設定されていますが、不完全なデータです"));
    Cl().GetShape(0, 0)->Add(60, 0);
    EXPECT_FALSE(view->CheckRepeatArcReady());
    EXPECT_EQ(m_boxes.LastText(), CString(u"地形”現況”について地層の認識をおこなってください。"));
    Cl().CreateTisoPoly(0);
    EXPECT_FALSE(view->CheckRepeatArcReady());
    EXPECT_EQ(m_boxes.LastText(), CString(u"円弧の中心範囲を入力し、「アクティブ」に設定してください。"));
    arn::CArcSetRadius* set = AddCentreRange();
    set->m_nr = 0;
    EXPECT_FALSE(view->CheckRepeatArcReady());
    EXPECT_EQ(m_boxes.LastText(), CString(u"円弧中心範囲の設定が十分ではありません。\n(中心範囲1)"));
}

TEST_F(ViewTest, StrengthByBlankValueFallsBackToStrata)
{
    Start();
    CARNwinView* view = InputView();
    arn::CArcCase* arc = Docs()[0]->GetArcCase();
    arc->SetStrengthType(4);
    Cl().SetDesignatedCF(1, 10, -9e32);
    m_boxes.Clear();
    view->FixSlideStrength();
    EXPECT_EQ(arc->GetStrengthType(), 2);
    EXPECT_EQ(m_boxes.LastText(), CString(u"すべり面強度設定を「地層値」にしました。"));
    arc->SetStrengthType(5);
    Cl().SetDesignatedCF(2, 10, 30);
    m_boxes.Clear();
    view->FixSlideStrength();
    EXPECT_EQ(arc->GetStrengthType(), 5);
    EXPECT_EQ(m_boxes.Count(), 0);
}

TEST_F(ViewTest, DesignatedSlipWithoutCalculableCases)
{
    Start();
    CARNwinView* view = InputView();
    // No case: the offer to create one is declined, then nothing is left.
    m_boxes.Clear();
    m_boxes.QueueAnswer(IDNO);
    view->OnDesignatedSlip();
    ASSERT_EQ(m_boxes.Count(), 2);
    EXPECT_EQ(
        m_boxes.Entries()[0].text, CString(u"計算可能なケースがありません。\nいま [ｹｰｽの新規作成]を行いますか？"));
    EXPECT_EQ(m_boxes.LastText(), CString(u"[指定すべり計算]ｺﾏﾝﾄﾞで計算可能なｹｰｽがありません。"));
}

TEST_F(ViewTest, FromAnEmptySiteToBothResultsOnScreen)
{
    Start();
    CARNwinView* input = InputView();
    input->OnZoomOut();
    m_frame->UpdateWorkspace();
    SiteState().bMouseInput = true;
    // Terrain, one stratum line and a water level drawn with the mouse.
    const auto draw = [&](int kind, std::initializer_list<std::pair<double, double>> points) {
        arn::CShape* shape = m_frame->CreateNewShape(kind);
        EXPECT_NE(shape, nullptr);
        for (auto [x, y] : points)
            input->OnLButtonDown(0, At(input, x, y));
        return shape;
    };
    arn::CShape* terrain = draw(0, {{0, 40}, {40, 40}, {80, 10}, {100, 10}});
    draw(1, {{0, 25}, {100, 0}});
    draw(2, {{0, 30}, {100, 5}});
    ASSERT_EQ(terrain->GetSize(), 4);
    SiteState().bMouseInput = false;
    // Recognise, and set the properties in the dialog it offers.
    m_script = [](CDialog& d) {
        if (d.GetTemplateId() == 9030) {
            d.SendMessage(WM_COMMAND, IDOK, 0);
            return;
        }
        auto* props = dynamic_cast<CInputTisoPropListDlg*>(&d);
        ASSERT_NE(props, nullptr);
        for (size_t i = 0; i < props->Props().size(); ++i) {
            props->Props()[i].m_gammaT = 18;
            props->Props()[i].m_gammaSat = 19;
            props->Props()[i].m_c = i == 0 ? 10 : 30;
            props->Props()[i].m_phi = i == 0 ? 25 : 35;
            CInputTisoPropListDlg::FillRow(props->Grid(), long(i) + 1, props->Props()[i]);
        }
        d.SendMessage(WM_COMMAND, IDOK, 0);
    };
    m_boxes.QueueAnswer(IDOK);
    input->OnStratumRecognition();
    m_script = nullptr;
    ASSERT_EQ(Cl().GetStratumPropSize(), 2);
    EXPECT_EQ(Cl().GetStratumProp(1)->m_phi, 35);
    // A slip circle through the slope, as its points.
    arn::CShape* slip = Cl().CreateShape(3, CString(u"すべり円"));
    const double xc = 60, yc = 60, r = 52;
    for (double x = 8; x <= 100; x += 2) {
        const double y = yc - std::sqrt(std::max(0.0, r * r - (x - xc) * (x - xc)));
        slip->Add(x, y);
    }
    arn::CCase* c = NewCase(CString(u"ケース1"), 0, 1, 1);
    ASSERT_NE(c, nullptr);
    CARNwinView* view = ViewOf(Docs().back());
    view->OnZoomOut();
    // The designated-slip calculation of both states: formula choice, then
    // the result, which the site keeps.
    c->m_Kh = 0.15;
    SiteState().bGenbaModified = false;
    bool seismicShown = false;
    const auto lookAtResult = [&](CDialog& d) {
        GrabDialog(d, seismicShown ? QStringLiteral("designated-normal.png") : QStringLiteral("designated-result.png"));
        if (d.GetTemplateId() == CCalcReverseDlg::IDD) {
            CSpread7& sheet = static_cast<CCalcReverseDlg&>(d).Sheet();
            seismicShown = !sheet.IsColHidden(7) && !sheet.IsColHidden(9);
        }
    };
    EXPECT_EQ(
        RunDesignatedSlip(view, lookAtResult), std::vector<UINT>({CCalcSelectExpansionDlg::IDD, CCalcReverseDlg::IDD}));
    EXPECT_TRUE(seismicShown);
    EXPECT_TRUE(SiteState().bGenbaModified);
    arn::CCase copy(*c);
    arn::CCalcDriver driver;
    driver.SetDataPtr(&copy, &Cl());
    ASSERT_TRUE(driver.CreateCalc(copy));
    double fs = -9e32, fsq = -9e32, pr = -9e32, prq = -9e32;
    driver.KeisanFsPr(fs, fsq, pr, prq, copy.m_PFs[0], copy.m_PFs[1]);
    ASSERT_GT(fs, 0);
    EXPECT_DOUBLE_EQ(c->m_Fs[0], fs);
    EXPECT_DOUBLE_EQ(c->m_Fs[1], fsq);
    EXPECT_LT(fsq, fs);
    // A case of the normal state alone shows no seismic columns.
    c->SetQuake(0);
    RunDesignatedSlip(view, lookAtResult);
    EXPECT_FALSE(seismicShown);
    view->DrawOption().flag[0] = 1;
    Screenshot(view, QStringLiteral("designated.png"));

    // A repeated-arc case over a centre range; its least circle is drawn.
    arn::CCase* arcCase = NewCase(CString(u"繰返し"), 0, 0, 1);
    ASSERT_NE(arcCase, nullptr);
    ASSERT_TRUE(arcCase->IsRepeatCaseSetting());
    CARNwinView* arcView = ViewOf(Docs().back());
    arcView->OnZoomOut();
    arn::CArcSetRadius* set = AddCentreRange();
    set->m_x0 = 55;
    set->m_x1 = 70;
    set->m_y0 = 55;
    set->m_y1 = 70;
    set->m_r0 = 40;
    set->m_r1 = 60;
    set->m_nr = 5;
    m_boxes.Clear();
    SiteState().bGenbaModified = false;
    const double minFs
        = RunRepeatedArc(arcView, [](CDialog& d) { GrabDialog(d, QStringLiteral("repeated-result.png")); });
    EXPECT_EQ(m_boxes.Count(), 0) << QString(m_boxes.LastText()).toStdString();
    ASSERT_GT(minFs, 0);
    EXPECT_TRUE(SiteState().bGenbaModified);
    EXPECT_EQ(arcView->GetCalcCase(), nullptr);
    arn::CArcCase* arc = Docs().back()->GetArcCase();
    ASSERT_GT(arc->GetResultCount(), 0);
    ASSERT_NE(arc->GetResultStore(arn::CArcCase::kStorePlain), nullptr);
    // The list opens on the least circle, which stays the view's selected
    // one.
    const arn::CRepMesh* mesh = arc->GetResultMesh();
    ASSERT_NE(mesh, nullptr);
    ASSERT_NE(mesh->GetSelected(), nullptr);
    EXPECT_EQ(mesh->GetSelected(), mesh->GetAt(mesh->GetMinIndex(0)));
    Screenshot(arcView, QStringLiteral("repeated.png"));

    // The designated slip leaves the repeated-arc case out: the other case
    // is computed, and nothing is said about the one without a slip face.
    m_boxes.Clear();
    long rows = 0;
    EXPECT_EQ(RunDesignatedSlip(view,
                  [&](CDialog& d) {
                      if (d.GetTemplateId() == CCalcReverseDlg::IDD)
                          rows = static_cast<CCalcReverseDlg&>(d).Sheet().GetMaxRows();
                  }),
        std::vector<UINT>({CCalcSelectExpansionDlg::IDD, CCalcReverseDlg::IDD}));
    EXPECT_EQ(m_boxes.Count(), 0) << QString(m_boxes.LastText()).toStdString();
    EXPECT_EQ(rows, 1);
}

namespace {

// The slope of the view tests on a very soft clay whose recognised strata
// end at the figure's bottom, -4.
class ModelBottomTest : public ViewTest
{
protected:
    void SlopeOnClay()
    {
        Start();
        AddSlope();
        Cl().m_xMin = 0;
        Cl().m_xMax = 60;
        Cl().m_yMin = -4;
        Cl().m_yMax = 30;
        Recognise(InputView());
        ASSERT_EQ(Cl().GetStratumPropSize(), 2);
        // Firm soil over the clay: the deeper a circle, the lower its Fs.
        Cl().GetStratumProp(0)->m_c = 40;
        Cl().GetStratumProp(0)->m_phi = 35;
        Cl().GetStratumProp(1)->m_c = 1;
        Cl().GetStratumProp(1)->m_phi = 2;
    }
};

} // namespace

TEST_F(ModelBottomTest, RepeatedArcLeavesTheCirclesBelowItOutAndSaysSo)
{
    ASSERT_NO_FATAL_FAILURE(SlopeOnClay());
    ASSERT_NE(NewCase(CString(u"繰返し"), 0, 0, 1), nullptr);
    CARNwinView* view = ViewOf(Docs().back());
    view->OnZoomOut();
    // One centre, radii 27 to 31: the lowest points at -2, -3, -4 (on the
    // bottom), -5 and -6.
    arn::CArcSetRadius* set = AddCentreRange();
    set->m_x0 = set->m_x1 = 35;
    set->m_nx = 1;
    set->m_y0 = set->m_y1 = 25;
    set->m_ny = 1;
    set->m_r0 = 27;
    set->m_r1 = 31;
    set->m_nr = 5;
    m_boxes.Clear();
    double minFs = RunRepeatedArc(view);
    ASSERT_EQ(m_boxes.Count(), 1);
    EXPECT_EQ(m_boxes.LastText(),
        CString(u"最下層の下端より深い位置を通る円弧が 2 "
                u"個あります。\nこれらの円弧は安全率を計算せず、結果から除きました。"));
    const arn::CArcCase* arc = Docs().back()->GetArcCase();
    const arn::CRepMesh* mesh = arc->GetResultMesh();
    ASSERT_NE(mesh, nullptr);
    ASSERT_EQ(mesh->GetSize(), 5);
    const int state = arc->GetKey().State();
    double least = 9e32;
    for (int i = 0; i < 5; ++i) {
        const arn::CRepMeshPoint& p = *mesh->GetAt(i);
        EXPECT_EQ(p.status, i < 3 ? 0 : arn::kCalcBelowBottom) << p.r;
        if (i < 3)
            least = std::min(least, p.fs[state]);
        else
            EXPECT_EQ(p.fs[state], -9e32) << p.r;
    }
    // The least circle shown and drawn is the least within the model: the
    // deepest one that stays above the bottom.
    EXPECT_DOUBLE_EQ(minFs, least);
    const arn::CRepMeshPoint* drawn = mesh->GetAt(arc->GetMinFsMeshPoint());
    ASSERT_NE(drawn, nullptr);
    EXPECT_DOUBLE_EQ(drawn->r, 29);
    Screenshot(view, QStringLiteral("repeated-bottom.png"));

    // Every circle below it: nothing to show, and the message says why.
    set->m_r0 = 30;
    set->m_nr = 2;
    m_boxes.Clear();
    minFs = RunRepeatedArc(view);
    EXPECT_EQ(minFs, -9e32);
    EXPECT_EQ(m_boxes.LastText(),
        CString(u"最下層の下端より深い位置を通る円弧が 2 "
                u"個あります。\nこれらの円弧は安全率を計算せず、結果から除きました。"));
    EXPECT_EQ(arc->GetMinFsMeshPoint(), -1);
}

TEST_F(ModelBottomTest, ADesignatedSlipBelowItIsRefusedWithItsReason)
{
    ASSERT_NO_FATAL_FAILURE(SlopeOnClay());
    auto* face = static_cast<arn::CSpSlideFace*>(Cl().GetShape(arn::kSlideFace, 0));
    face->SetOR(35, 25, 31);
    ASSERT_NE(NewCase(CString(u"指定"), 0, 1, 1), nullptr);
    m_boxes.Clear();
    EXPECT_TRUE(RunDesignatedSlip(ViewOf(Docs().back())).empty());
    ASSERT_EQ(m_boxes.Count(), 1);
    EXPECT_EQ(
        m_boxes.LastText(), CString(u"ｹｰｽ ”指定” のすべり面は最下層の下端より深い位置を通るため、計算できません。"));
    // On the bottom it is computed.
    face->SetOR(35, 25, 29);
    m_boxes.Clear();
    EXPECT_FALSE(RunDesignatedSlip(ViewOf(Docs().back())).empty());
    EXPECT_EQ(m_boxes.Count(), 0) << QString(m_boxes.LastText()).toStdString();
}

TEST_F(ViewTest, CountermeasureCommandsSetAndGiveBackTheirMode)
{
    Start();
    AddSlope();
    Recognise(InputView());
    arn::CCase* c = NewCase(CString(u"ケース1"), 0, 1, 1);
    ASSERT_NE(c, nullptr);
    CARNwinDoc* doc = Docs().back();
    CARNwinView* view = ViewOf(doc);
    arn::CTaisakukou* works = doc->GetTaisakukou();
    // Fellenius (Ra) refuses the counterweight fill: the mode stays -1.
    c->m_nCalcType = arn::CCase::kFelleniusRa;
    m_boxes.Clear();
    view->SendMessage(WM_COMMAND, 32935, 0);
    EXPECT_EQ(works->GetMode(), -1);
    EXPECT_EQ(m_boxes.Count(), 1);
    // Soil removal runs and gives the mode back.
    c->m_nCalcType = arn::CCase::kFellenius;
    view->SendMessage(WM_COMMAND, 32934, 0);
    EXPECT_EQ(works->GetMode(), -1);
    EXPECT_EQ(works->GetTargetCase(), c);
    // A cancelled confirmation changes nothing; a confirmed stage check by
    // placing order keeps its mode for its own flow to end.
    m_boxes.QueueAnswer(IDCANCEL);
    view->SendMessage(WM_COMMAND, 33044, 0);
    EXPECT_EQ(works->GetMode(), -1);
    m_boxes.QueueAnswer(IDOK);
    view->SendMessage(WM_COMMAND, 33044, 0);
    EXPECT_EQ(works->GetMode(), 12);
    // Seepage waits while another countermeasure runs.
    view->SendMessage(WM_COMMAND, 33066, 0);
    EXPECT_EQ(works->GetMode(), 12);
}

TEST_F(ViewTest, CountermeasureResultsMakeACloseAskToSave)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(1));
    arn::ITaisakuFlows* previous = arn::GetTaisakuFlows();
    CalcTestFlows flows;
    arn::SetTaisakuFlows(&flows);
    const int si = arn::CUnitFilter::IsEnableSIUnit();
    arn::CUnitFilter::EnableSIUnit(1);
    for (bool compute : {false, true}) {
        flows.compute = compute;
        SiteState().bGenbaModified = false;
        m_view->SendMessage(WM_COMMAND, 32934, 0);
        EXPECT_EQ(SiteState().bGenbaModified, compute);
        // The modeless anchor check tells at its end.
        SiteState().bGenbaModified = false;
        m_view->SendMessage(WM_COMMAND, CARNwinView::ID_ANCHOR_OPTION, 0);
        EXPECT_FALSE(SiteState().bGenbaModified);
        m_view->SendMessage(CARNwinView::WM_ANCHOR_OPTION_CLOSED, 0, 0);
        EXPECT_EQ(SiteState().bGenbaModified, compute);
        m_works->SetMode(-1);
    }
    // A run that changes nothing after one that did does not mark the site.
    flows.compute = false;
    SiteState().bGenbaModified = false;
    m_view->SendMessage(WM_COMMAND, 32934, 0);
    EXPECT_FALSE(SiteState().bGenbaModified);
    arn::CUnitFilter::EnableSIUnit(si);
    arn::SetTaisakuFlows(previous);
}

TEST_F(ViewTest, ResidentialLandRefusesBackCalculatedStrengthWithItsNotice)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(1));
    std::vector<UINT> shown;
    m_script = [&](CDialog& d) {
        shown.push_back(d.GetTemplateId());
        if (d.GetTemplateId() == CErrMsgTakuchiDlg::IDD)
            GrabDialog(d, QStringLiteral("takuchi-notice.png"));
        d.EndDialog(IDCANCEL);
    };
    // Back-calculated strength: the notice instead of the calculation.
    m_case->m_revC = 12.0;
    m_view->SendMessage(WM_COMMAND, 33088, 0);
    EXPECT_EQ(shown, (std::vector<UINT> {CErrMsgTakuchiDlg::IDD}));
    EXPECT_EQ(m_works->GetMode(), -1);
    // Without it the calculation starts (its flow keeps the mode).
    shown.clear();
    m_case->m_revC = -9e32;
    m_view->SendMessage(WM_COMMAND, 33088, 0);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), UINT(CErrMsgTakuchiDlg::IDD)), 0);
    EXPECT_EQ(m_works->GetMode(), 23);
    m_script = nullptr;
}
