// The other report kinds of the shipped slope sample, as a client gets them:
// each countermeasure, construction-stage and input-data report computed on
// the sample's designated-slip case the way its dialog computes it, printed
// through the figure step and written for Word, and read back page by page
// (no two texts over each other, no figure outside its frame, no page that
// is blank or holds only a heading).
#include "SlopeSampleShell.h"
#include "common/ReportPages.h"
#include "common/TestSupport.h"
#include "common/WindowDriver.h"
#include "dialogs/calc/CalcArcTansuiDlg.h"
#include "cad/CadExport2Dlg.h"
#include "common/DxfDump.h"
#include "app/ARNwinApp.h"
#include "outside/arninput/CadSetting.h"
#include "outside/arncalc/ArcSetRadius.h"
#include "outside/arncalc/RepeatList.h"
#include "dialogs/calc/CalcRepeatedArcDlg.h"
#include "dialogs/print/CalcRepeatPrint.h"
#include "dialogs/print/ArcAnchorPrintDlg.h"
#include "dialogs/print/ArcAnchorPrint2Dlg.h"
#include "dialogs/print/ArcReversePrintDlg.h"
#include "dialogs/calc/CalcArcReverseDlg.h"
#include "tarvis8/view/ArcReverseScript.h"
#include "doc/ARNwinDoc.h"
#include "framework/DC.h"
#include "framework/FileDialog.h"
#include "framework/ui/dialog/Dialog.h"
#include "frame/ChildFrame.h"
#include "framework/FileDialog.h"
#include "framework/ui/print/PrintInfo.h"
#include "outside/arncalc/anchor/AnchorData.h"
#include "outside/arncalc/anchor/AnchorDriver.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/PathHelpers.h"
#include "outside/arnplan/EarthworkData.h"
#include "outside/arnplan/HaneageData.h"
#include "outside/arnplan/KiriMoriData.h"
#include "outside/arnplan/KuihaniData.h"
#include "outside/arnplan/PerDateGroundWaterData.h"
#include "outside/arnplan/ProjectLineData.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/arnplan/TakuchiData.h"
#include "outside/arnplan/TansuiArc.h"
#include "outside/arnplan/TansuiData.h"
#include "outside/arnplan/TikaHenkaData.h"
#include "outside/arnplan/seepage/SauseDriver.h"
#include "outside/ui/arnplan/AnchorFlowDlg.h"
#include "outside/ui/arncalc/CalcSelectReverse.h"
#include "outside/ui/arninput/GridCell.h"
#include "framework/ui/grid/Spread7.h"
#include "outside/ui/arnplan/PlanDlg.h"
#include "outside/ui/arnplan/SauseDlg.h"
#include "outside/ui/arnplan/TaisakuFlows.h"
#include "report/PreviewDlg.h"
#include "report/PrnManager.h"
#include "tarvis8/frame/ReportPdfSupport.h"
#include "tarvis8/frame/ShellFixture.h"
#include "tarvis8/output/GeotextSlopeFixture.h"
#include "tarvis8/output/KindReportSites.h"
#include "view/ARNwinView.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>

namespace {

class SampleKindReports : public SlopeSampleShell
{
protected:
    // The sample's designated-slip case and its repeated-arc case.
    static constexpr int kDesignated = 1;
    static constexpr int kArcs = 2;

    void SetUp() override
    {
        SlopeSampleShell::SetUp();
        m_anchorItems = arn::CAnchorDriver::printFlag;
        // The program's countermeasure dialogs, as its start installs them.
        m_flows = arn::GetTaisakuFlows();
        arn::InstallTaisakuFlows();
        ASSERT_NO_FATAL_FAILURE(OpenSample());
    }
    void TearDown() override
    {
        for (CARNwinDoc* doc : Docs())
            doc->GetTaisakukou()->SetMode(-1);
        // The process-wide anchor driver lets go of the sample's works.
        arn::CAnchorDriver::printFlag = m_anchorItems;
        arn::CAnchorDriver& driver = arn::CAnchorDriver::Get();
        driver.SetData(nullptr, nullptr, nullptr);
        driver.SetArcCase(nullptr);
        driver.SetCut(arn::CAnchorCutSettings());
        driver.m_nKind = arn::CAnchorDriver::kCheck;
        SlopeSampleShell::TearDown();
        arn::SetTaisakuFlows(m_flows);
    }
    CARNwinDoc* Doc() { return Docs()[size_t(m_doc)]; }
    CARNwinView* View() { return Doc()->GetFrame()->GetView(); }
    // The case the report is printed for: the one a flow's reply hands the
    // view while it prints, else the document's.
    arn::CCase* Case() { return View()->GetCalcCase() ? View()->GetCalcCase() : Doc()->GetCase(); }
    arn::CTaisakukou& Works() { return *Doc()->GetTaisakukou(); }

    // A terrain of those points made the case's active one.
    void UseTerrain(arn::CCase& c, std::initializer_list<std::pair<double, double>> points)
    {
        arn::CShape* terrain = Cl().CreateShape(arn::kTerrain, CString(u"施工前地形"));
        ASSERT_NE(terrain, nullptr);
        for (auto [x, y] : points)
            terrain->Add(x, y);
        c.SetActive(arn::kTerrain, Cl().GetShapeSize(arn::kTerrain) - 1);
    }
    // A construction-stage plan from the ground before to the case's, checked
    // at the elevations given, computed, and its flow opened on the case and
    // closed as the dialog leaves it (the section figure shows that case).
    void ConstructionStages(arn::CProjectLineData& plan, arn::CCase& after, const arn::CCase& before,
        std::initializer_list<double> checks, bool fill)
    {
        plan.m_pFs = 1.2;
        plan.m_y1 = *checks.begin();
        plan.m_y2 = *(checks.end() - 1);
        arn::CProjectLineBase& base = plan.GetBase();
        base.m_work = after;
        base.m_before = std::make_unique<arn::CCase>(before);
        base.m_steps.resize(checks.size());
        size_t i = 0;
        for (double y : checks)
            base.m_steps[i++].m_checkY = y;
        plan.Keisan(Cl(), fill);
        ASSERT_EQ(base.m_steps.back().m_bCalc, 1);
        ShowFlow(fill ? 11 : 10, after);
    }
    // The soil removal (or the counterweight fill) by the base level from
    // 16 to 18 m (fill 6 to 8 m) or by the base width (mode 3), computed.
    void PlanEarthwork(arn::CTaisakukou& works, arn::CCase& c, bool fill, int mode)
    {
        arn::CHaidoData& plan = fill ? works.GetMorido() : works.GetHaido();
        plan.m_nMode = mode;
        arn::CEarthworkCondition& k = plan.GetCondition();
        k.m_nRef = 1;
        k.m_width = 6;
        k.m_gradN = 1;
        k.m_height = 1;
        k.m_bermW = 1;
        k.m_bermGrad = 0;
        k.m_level = 16;
        if (mode == 3) {
            k.m_min = 1.0;
            k.m_max = 1.5;
            k.m_pitch = 0.25;
        } else {
            k.m_min = fill ? 6 : 16;
            k.m_max = fill ? 8 : 18;
            k.m_pitch = 1;
        }
        if (fill) {
            arn::CFillMaterial& m = works.GetMorido().m_material;
            m.m_name = CString(u"盛土");
            m.m_gammaT = 19;
            m.m_gammaSat = 20;
            m.m_c = 5;
            m.m_phi = 30;
            works.GetMorido().Keisan(Cl(), c);
        } else {
            plan.Keisan(Cl(), c);
        }
        ASSERT_GT(k.m_results.GetSize(), 0);
    }
    // A road 6 m wide at 12 m moved from 24 to 34 m, computed.
    void PlanRoadCut(arn::CTaisakukou& works, arn::CCase& c) { ComputedRoadCut(works, Cl(), c, 12, 24, 34); }
    // The ponding between 6 and 14 m in steps of 4 m by the fill-dam method,
    // computed on the designated slip.
    void PlanPonding(arn::CTaisakukou& works, arn::CCase& c)
    {
        arn::CTansuiData& data = works.GetTansui();
        data.m_nMode = 3;
        data.m_rows[0].WL = 14;
        data.m_rows[4].WL = 6;
        data.m_rows[0].downP = 4;
        data.m_rows[4].upP = 4;
        data.Keisan(Cl(), c);
        data.m_case = c;
        ASSERT_GT(data.GetArrayUpNum(), 0);
    }
    // The cut of the crest 2 m down in three stages, computed.
    void PlanCutStages(arn::CTaisakukou& works, arn::CCase& c)
    {
        arn::CCase before(c);
        ASSERT_NO_FATAL_FAILURE(UseTerrain(before, {{0, 22}, {22, 22}, {40, 5}, {60, 5}}));
        ConstructionStages(works.GetProject(0), c, before, {22, 21, 20}, false);
    }
    // A rainfall of 40 mm/h for 6 hours on the sample's strata, given the
    // seepage values of a sand, and its stability at each output time,
    // every item printed.
    void PlanSeepage(arn::CTaisakukou& works, arn::CCase& c)
    {
        arn::CSauseDriver& seepage = works.GetSause();
        for (int i = 0; i < Cl().GetStratumPropSize(); ++i) {
            arn::CSauseProp& soil = seepage.MakeSoil(i);
            const CString name = soil.m_name;
            SauseReportSoil(soil);
            soil.m_name = name;
        }
        seepage.m_nType = 0;
        seepage.m_nFlowUnit = 2;
        seepage.m_steps.RemoveAll();
        for (auto [t, r] : {std::pair {0.0, 0.0}, {2.0, 40.0}, {6.0, 40.0}}) {
            arn::CSauseRainData step;
            step.m_time = t;
            step.m_rain = r;
            *seepage.m_steps.AddNew() = step;
        }
        seepage.m_print = {1, 1, 1, 1};
        seepage.m_nSelect = 1;
        CString why;
        ASSERT_TRUE(seepage.Keisan(Cl(), c, why)) << why.ToUtf8();
    }

    // The flow of the mode opened on the case and closed as its dialog
    // leaves it: the works' figures then show that case on the site.
    void ShowFlow(int mode, arn::CCase& c)
    {
        arn::CTaisakukou& works = Works();
        works.SetTargetCase(&c);
        m_script = [](CDialog& d) { d.EndDialog(IDCANCEL); };
        works.SetMode(mode);
        works.ShowDlg(View(), &Cl(), nullptr, nullptr, nullptr, nullptr, nullptr);
        m_script = nullptr;
    }

    // The anchor check (22) or the geotextile (24) over the repeated arcs
    // of the case, computed in its flow as the case window's menu opens it
    // (the flow stays open for its print items).
    void AnchorOption(arn::CTaisakukou& works, int mode)
    {
        m_frame->ActivateCaseAt(m_doc);
        m_script = [](CDialog& d) {
            d.SendMessage(WM_COMMAND, IDOK, 0);
            if (d.GetModalResult() < 0)
                d.EndDialog(IDOK);
        };
        View()->SendMessage(WM_COMMAND, mode == 24 ? CARNwinView::ID_GEOTEXTILE : CARNwinView::ID_ANCHOR_OPTION, 0);
        arn::CAnchorFlowDlg* flow = arn::GetTaisakuDialogFlows().GetAnchorFlow(works, mode == 24);
        ASSERT_NE(flow, nullptr) << m_boxes.LastText().ToUtf8();
        ASSERT_EQ(works.GetMode(), mode);
        flow->SendMessage(WM_COMMAND, arn::CAnchorFlowDlg::IDC_CALC, 0);
        DispatchPostedMessages();
        m_script = nullptr;
        const arn::CArcAnchorResult& r = (mode == 24 ? works.GetGeotext() : works.GetAnchor()).GetResult();
        ASSERT_EQ(r.m_nStatus, 0) << m_boxes.LastText().ToUtf8();
        ASSERT_GT(r.m_AFs[0], r.m_Fs[0]) << "the works hold the slope";
    }
    // Four geotextile layers from the face into the slope, 3 m apart, over
    // the repeated arcs of the case, computed in their flow (left open).
    void GeotextileOption(arn::CTaisakukou& works)
    {
        arn::CAnchorData& data = works.GetGeotext();
        // Each where it meets the face (20, 20) - (40, 5).
        for (double y : {8.0, 11.0, 14.0, 17.0})
            AddGeotextLayer(data, 20 + (20 - y) * 4 / 3, y, 15, 30);
        data.MakeCalcAnchors();
        data.m_pFs = {1.2, 1.0};
        AnchorOption(works, 24);
    }
    // The print items of the open anchor or geotextile flow from its
    // button, every item chosen and printed: the report is read from the
    // preview that opens while the arc case holds the works' circles. The
    // flow is closed after.
    void WhileAnchorItemsHandOver(bool geotext, const std::function<void()>& read)
    {
        arn::CAnchorFlowDlg* flow = arn::GetTaisakuDialogFlows().GetAnchorFlow(Works(), geotext);
        ASSERT_NE(flow, nullptr);
        bool handed = false;
        m_script = [&](CDialog& d) {
            if (d.GetTemplateId() == CArcAnchorPrintDlg::IDD) {
                d.SendMessage(WM_COMMAND, CArcAnchorPrintDlg::IDC_ALL_ON, 0);
                d.SendMessage(WM_COMMAND, IDOK, 0);
            } else if (d.GetTemplateId() == CPreviewDlg::IDD) {
                handed = true;
                read();
            }
            if (d.GetModalResult() < 0)
                d.EndDialog(IDCANCEL);
        };
        flow->SendMessage(WM_COMMAND, arn::CAnchorFlowDlg::IDC_PRINT, 0);
        m_script = nullptr;
        EXPECT_TRUE(handed) << m_boxes.LastText().ToUtf8();
        flow->SendMessage(WM_COMMAND, IDCANCEL, 0);
        DispatchPostedMessages();
        EXPECT_EQ(arn::GetTaisakuDialogFlows().GetAnchorFlow(Works(), geotext), nullptr);
    }
    // The ponded arcs of the repeated-arc case computed in their dialog,
    // whose print button hands the report to the view while the dialog is
    // open: the report is read then, from the preview it opens.
    void WhilePondedArcsHandOver(const std::function<void()>& read)
    {
        bool handed = false;
        m_script = [&](CDialog& d) {
            if (d.GetTemplateId() == CCalcArcTansuiDlg::IDD) {
                d.SendMessage(WM_COMMAND, CCalcArcTansuiDlg::IDC_CALC, 0);
                d.SendMessage(WM_COMMAND, CCalcArcTansuiDlg::IDC_PRINT, 0);
            } else if (d.GetTemplateId() == CPreviewDlg::IDD) {
                handed = true;
                read();
            } else {
                d.SendMessage(WM_COMMAND, IDOK, 0);
            }
            if (d.GetModalResult() < 0)
                d.EndDialog(IDCANCEL);
        };
        m_frame->ActivateCaseAt(m_doc);
        View()->SendMessage(WM_COMMAND, CARNwinView::ID_ARC_PONDED, 0);
        m_script = nullptr;
        EXPECT_TRUE(handed) << m_boxes.LastText().ToUtf8();
    }

    // The report of the kind laid as the view's print run lays it, on paper
    // with and without its figures.
    testsupport::PrintedReport Print(int kind, const QString& name)
    {
        return PrintKind(Doc(), View(), Case(), kind, name);
    }
    // The Word report of the kind, converted to PDF.
    QString Word(int kind, const QString& name) { return WordKind(Doc(), View(), Case(), kind, name); }

    int m_doc = kDesignated;
    arn::CAnchorPrintFlag m_anchorItems;
    arn::ITaisakuFlows* m_flows = nullptr;
};

// The text of every page of a PDF, pages split.
QStringList PageTexts(const QString& pdf)
{
    QByteArray out;
    QString why;
    EXPECT_TRUE(testsupport::RunTool(
        QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}, &out, &why))
        << why.toStdString();
    QStringList pages = QString::fromUtf8(out).split(u'\f');
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// The pages (from 1) that show a figure: a picture of the PDF (the Word
// reports' figures), or a figure frame the paper drew into.
std::set<int> FigurePages(const QString& pdf, const testsupport::PrintedReport* paper)
{
    std::set<int> pages = testsupport::PicturePages(pdf);
    if (paper)
        for (size_t p = 0; p < paper->frames.size(); ++p)
            if (!paper->frames[p].empty())
                pages.insert(int(p) + 1);
    return pages;
}

// Pages that show nothing, or no more than one line of text besides the
// case-name line and the page number (a heading or a closing word standing
// alone); a page that holds a figure counts as filled.
QStringList EmptyOrLonePages(const QString& pdf, const QString& caseName, const std::set<int>& figures)
{
    QStringList found;
    const QStringList pages = PageTexts(pdf);
    for (int p = 0; p < pages.size(); ++p) {
        if (figures.count(p + 1))
            continue;
        QStringList lines;
        for (const QString& line : pages[p].split(u'\n')) {
            const QString text = line.simplified();
            if (text.isEmpty() || text == caseName
                || QRegularExpression(QStringLiteral("^-? ?\\d+ ?-?$")).match(text).hasMatch())
                continue;
            lines << text;
        }
        if (lines.size() <= 1)
            found << QStringLiteral("page %1 holds only: \"%2\"").arg(p + 1).arg(lines.join(u' '));
    }
    return found;
}

} // namespace

// Every report kind the sample's designated-slip case prints besides the
// standard report, each computed as its dialog computes it.
TEST_F(SampleKindReports, EveryOtherKindReadsClean)
{
    arn::CConditionList& cl = Cl();
    struct Kind
    {
        const char* name;
        int kind, mode;
        std::function<void(arn::CTaisakukou&, arn::CCase&)> plan;
        // Heads that give a quantity its unit, as the paper prints them.
        std::vector<const char16_t*> units = {};
        // Texts the Word report carries as the paper does.
        std::vector<const char16_t*> written = {};
        int doc = kDesignated;
        // How the report is reached when a dialog hands it over: read it
        // then.
        std::function<void(const std::function<void()>&)> handed = {};
        // What the paper must not print (a pattern), when given.
        const char* absent = nullptr;
        // How far the figures keep from their frames' lines, in mm.
        double clearance = 0;
    };
    // A value followed by a bare force unit: the sums of a slice of slope
    // are forces a metre.
    static constexpr const char* kBareForceUnit = "[0-9] +kN *\\n";
    auto earthwork = [this](bool fill, int mode) {
        return [this, fill, mode](arn::CTaisakukou& works, arn::CCase& c) { PlanEarthwork(works, c, fill, mode); };
    };
    const Kind kinds[] = {
        {"input-data", 100, -1, nullptr,
            {u"q1 (kN/m2)", u"q2 (kN/m2)", u"γt (kN/m3)", u"γsat (kN/m3)", u"c (kN/m2)", u"10.00 kN/m3"}},
        {"soil-removal", 1, 0, earthwork(false, 0), {u"Pr常時", u"(kN/m)"}},
        {"soil-removal-gradient", 1, 0, earthwork(false, 3)},
        {"counterweight-fill", 2, 1, earthwork(true, 0), {u"γt (kN/m3)", u"γsat (kN/m3)", u"c (kN/m2)", u"(kN/m)"}},
        {"road-cut-and-fill", 3, 2, [this](arn::CTaisakukou& works, arn::CCase& c) { PlanRoadCut(works, c); },
            // The position whose slip ends under the fill says why it has
            // no factors.
            {u"γt (kN/m3)", u"c (kN/m2)", u"Pr kN/m",
                u"※ No.3 センター距離 34.000 m：すべり面が施工後の地表に達しません。"},
            {u"※ No.3 センター距離 34.000 m：すべり面が施工後の地表に達しません。"}},
        {"pile-effective", 8, 7,
            [&cl](arn::CTaisakukou& works, arn::CCase& c) {
                arn::CKuihaniData& pile = works.GetKuihani();
                pile.m_teikou.m_pFs = 1.6;
                pile.KeisanEffective(cl, c);
                ASSERT_TRUE(arn::isvalids(pile.m_teikou.m_Fs));
            },
            // The slice figure ends the ground where it ends the slices.
            {u"Pr単位 kN/m"}, {}, kDesignated, {}, nullptr, 1},
        {"pile-kick-up", 9, 8,
            [&cl](arn::CTaisakukou& works, arn::CCase& c) {
                arn::CKuihaniData& pile = works.GetKuihani();
                pile.m_nMode = 0;
                arn::CKuiRange& range = pile.m_range[0];
                range.m_start = 25;
                range.m_end = 35;
                range.m_pitch = 5;
                pile.Keisan(cl, c);
                ASSERT_GT(range.m_results.GetSize(), 0);
            },
            // The deterrent force the positions were computed with.
            {u"c の単位 kN/m2", u"Pr単位 kN/m", u"抑止力Pr", u"抑止力算定"}},
        {"groundwater-change", 4, 3,
            [&cl](arn::CTaisakukou& works, arn::CCase& c) {
                arn::CTikaHenkaData& tika = works.GetTika();
                tika.m_nMode = 0;
                tika.m_parallel.m_min = 0;
                tika.m_parallel.m_max = 2;
                tika.m_parallel.m_pitch = 0.5;
                tika.Keisan(cl, c);
                ASSERT_GT(tika.GetResults().GetSize(), 0);
            },
            {u"単位: Pr kN/m", u"2.000"}},
        {"kick-up", 5, 4,
            [&cl](arn::CTaisakukou& works, arn::CCase& c) {
                arn::CHaneageData& hane = works.GetHaneage();
                // By the point's distance: the sample's slip falls all the
                // way to its toe, so no elevation lies on a rising toe part.
                hane.m_nMode = 1;
                arn::CHaneageData::Set& set = hane.GetSet();
                set.m_nPosition = 0;
                set.m_min = 25;
                set.m_max = 35;
                set.m_pitch = 5;
                hane.Keisan(cl, c);
                ASSERT_GT(set.m_results.GetSize(), 0);
                ASSERT_TRUE(arn::isvalids(set.m_results.GetAt(0)->m_Fs[0]));
            },
            {u"c (kN/m2)", u"単位: Pr kN/m"}},
        {"ponding", 7, 5, [this](arn::CTaisakukou& works, arn::CCase& c) { PlanPonding(works, c); },
            {u"単位: Pr kN/m", u"湛水時の断面図"}, {u"湛水時の断面図"}},
        {"cut-during-construction", 12, 10, [this](arn::CTaisakukou& works, arn::CCase& c) { PlanCutStages(works, c); },
            {u"(kN/m)"}},
        {"fill-during-construction", 13, 11,
            [this](arn::CTaisakukou& works, arn::CCase& c) {
                // The ground before the fill: the crest 2 m lower.
                arn::CCase before(c);
                ASSERT_NO_FATAL_FAILURE(UseTerrain(before, {{0, 18}, {18, 18}, {40, 5}, {60, 5}}));
                ConstructionStages(works.GetProject(1), c, before, {18, 19, 20}, true);
            },
            {u"(kN/m)"}},
        {"anchor-stages", 14, 12,
            [&cl](arn::CTaisakukou& works, arn::CCase& c) {
                // Three anchors up the slope face, 2 m apart along it.
                arn::CAnchorData& data = works.GetAnchor();
                arn::CAnchorHaitiArea* area = data.GetAreas().AddNew();
                area->m_x1 = 22;
                area->m_y1 = 18.5;
                area->m_x2 = 36;
                area->m_y2 = 8;
                area->m_nRefEnd = 1;
                area->m_nCount = 3;
                area->m_hanare = 2;
                area->m_tate = 3;
                area->m_theta = 20;
                area->m_Td = 150;
                area->m_pitch = 2;
                area->m_Lf = 8;
                area->m_La = 4;
                data.MakeCalcAnchors();
                data.m_pFs = {1.2, 1.0};
                data.m_bStageTables = 1;
                data.m_bDesignSheet = 1;
                // The works compute the plan of their mode.
                works.SetMode(12);
                ASSERT_TRUE(works.Keisan(cl, c));
                ASSERT_GE(data.GetSteps().size(), 3u);
                // The design sheet of the second anchor, as its dialog
                // computes it.
                data.m_nCurrentStep = 2;
                data.m_Td = 150;
                data.m_La = 4;
                data.CalcDesign();
            }},
        {"survey-dates", 16, 14,
            [&cl](arn::CTaisakukou& works, arn::CCase& c) {
                arn::CPerDateGroundWaterData& input = works.GetPerDate(0);
                const double wells[2][3] = {{20, 12, 10}, {12.5, 10, 30}};
                const char16_t* names[2] = {u"BV-1", u"BV-2"};
                for (int w = 0; w < 2; ++w) {
                    arn::CPerDateGroundWaterGauge& g = input.AddGauge();
                    g.m_name = CString(names[w]);
                    g.m_headHigh = wells[w][0];
                    g.m_pipeLength = wells[w][1];
                    g.m_x = wells[w][2];
                }
                const double levels[2][4] = {{13, 2, 11.5, 8}, {15, 3, 14, 10.5}};
                for (int s = 0; s < 2; ++s) {
                    arn::CPerDateGroundWater& survey = input.AddSurvey();
                    survey.m_time = CString(s ? u"2024/04/15" : u"2024/01/15");
                    survey.m_leftX = 0;
                    survey.m_leftWL = levels[s][0];
                    survey.m_rightX = 60;
                    survey.m_rightWL = levels[s][1];
                    survey.m_levels = {levels[s][2], levels[s][3]};
                }
                works.KeisanPerDate(cl, c);
                ASSERT_TRUE(works.GetPerDate(1).IsExistCalcResult());
            },
            {u"Pr単位 kN/m"}},
        // The options of the repeated-arc report: the anchor check over the
        // circles with the anchors the sample's job typed in, and four
        // geotextile layers from the face into the slope, 3 m apart.
        {"repeated-arc-anchors", 10, 22, [this](arn::CTaisakukou& works, arn::CCase&) { AnchorOption(works, 22); },
            // Forces a metre of slope: kN/m, the anchor's own tension kN,
            // the lengths in m, each in the list's units row.
            {u"(m)", u"(kN)", u"(kN/m)"},
            // The display conditions named and the radii listed, as on paper.
            {u"表示条件", u"安全率Fs", u"対策後Fs", u"抑止力Pr", u"半径 R (m)"}, kArcs,
            [this](const std::function<void()>& read) { WhileAnchorItemsHandOver(false, read); }, kBareForceUnit},
        {"repeated-arc-geotextile", 10, 24, [this](arn::CTaisakukou& works, arn::CCase&) { GeotextileOption(works); },
            // One tensile force a layer, as the paper lists it, its unit in
            // the list's units row.
            {u"(kN/m2)", u"(kN/m)"}, {u"引張力T"}, kArcs,
            [this](const std::function<void()>& read) { WhileAnchorItemsHandOver(true, read); }, kBareForceUnit},
        // The repeated arcs under the ponding levels of the ponding report,
        // computed and printed from their dialog.
        {"ponded-arcs", 11, -1,
            [this](arn::CTaisakukou&, arn::CCase&) {
                arn::CTansuiData& data = Doc()->GetTansuiArc()->GetTansuiData();
                data.m_rows[0].WL = 14;
                data.m_rows[4].WL = 6;
                data.m_rows[0].downP = 4;
                data.m_rows[4].upP = 4;
            },
            {u"単位: Pr kN/m", u"湛水時の断面図"}, {u"湛水時の断面図"}, kArcs,
            [this](const std::function<void()>& read) { WhilePondedArcsHandOver(read); }},
        // The residential-land method on the designated slip, about a
        // centre above the slope with a seismic coefficient of 0.25, every
        // item printed.
        {"residential-land", 19, 23,
            [this, &cl](arn::CTaisakukou& works, arn::CCase& c) {
                arn::CTakuchiData& land = works.GetTakuchi();
                land.m_XO = 30;
                land.m_YO = 32;
                land.m_Kh = 0.25;
                land.m_print.fill(1);
                ASSERT_EQ(land.Keisan(cl, c), arn::kCalcOk);
                ShowFlow(23, c);
            }},
        // A rainfall on the strata and its stability at each output time.
        {"seepage", 18, 16,
            [this](arn::CTaisakukou& works, arn::CCase& c) {
                ASSERT_NO_FATAL_FAILURE(PlanSeepage(works, c));
                ShowFlow(16, c);
            },
            // Without the seismic state no kh is printed.
            {u"単位体積重量の単位: kN/m3", u"力の単位 kN/m"}, {}, kDesignated, {}, "kh\\s+[0-9]"},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        m_doc = k.doc;
        arn::CTaisakukou& works = Works();
        if (k.plan) {
            ASSERT_NO_FATAL_FAILURE(k.plan(works, *Case()));
        }
        works.SetMode(k.mode);
        const auto read = [&] {
            const QString name = QString::fromLatin1(k.name);
            const testsupport::PrintedReport printed = Print(k.kind, name);
            const QString word = Word(k.kind, name);
            for (const QString& pdf : {printed.pdf, word}) {
                const QString file = QFileInfo(pdf).fileName();
                const QStringList overlaps = testsupport::OverlappingWords(pdf);
                EXPECT_TRUE(overlaps.isEmpty()) << file.toStdString() << "\n" << overlaps.join(u'\n').toStdString();
                const QStringList lone = EmptyOrLonePages(
                    pdf, Case()->GetCaseName().ToQString(), FigurePages(pdf, pdf == printed.pdf ? &printed : nullptr));
                EXPECT_TRUE(lone.isEmpty()) << file.toStdString() << "\n" << lone.join(u'\n').toStdString();
            }
            QString text;
            for (const QString& page : PageTexts(printed.pdf))
                text += page;
            if (k.absent)
                EXPECT_FALSE(text.contains(QRegularExpression(QString::fromLatin1(k.absent)))) << text.toStdString();
            for (const char16_t* unit : k.units)
                EXPECT_TRUE(text.contains(QString::fromUtf16(unit))) << QString::fromUtf16(unit).toStdString() << "\n"
                                                                     << text.toStdString();
            QString written;
            for (const QString& page : PageTexts(word))
                written += page;
            // Word sets a space between Japanese and Latin letters: the
            // words are compared without spaces.
            const QRegularExpression spaces(QStringLiteral("[ \\t]"));
            const QString close = QString(written).remove(spaces);
            for (const char16_t* words : k.written)
                EXPECT_TRUE(close.contains(QString::fromUtf16(words).remove(spaces)))
                    << QString::fromUtf16(words).toStdString() << "\n"
                    << written.toStdString();
            // A state the sample's circles were not computed in is no
            // overflow: its columns stay empty.
            for (const QString* report : {&text, &written})
                EXPECT_FALSE(report->contains(QStringLiteral("#########"))) << report->toStdString();
            // A unit line names the unit of what its table holds, not the
            // force unit alone beside lengths, areas and unit weights.
            EXPECT_FALSE(text.contains(
                QRegularExpression(QStringLiteral("単位:\\s*kN\\s*$"), QRegularExpression::MultilineOption)))
                << text.toStdString();
            const QStringList ink = testsupport::InkOutsideFrames(printed, k.clearance);
            EXPECT_TRUE(ink.isEmpty()) << ink.join(u'\n').toStdString();
            const QStringList lines = testsupport::FrameLinesCovered(printed);
            EXPECT_TRUE(lines.isEmpty()) << lines.join(u'\n').toStdString();
        };
        if (k.handed)
            k.handed(read);
        else
            read();
        works.SetMode(-1);
        works.SetTargetCase(nullptr);
    }
}

// Each plan dialog's own print button opens the preview with its "Word出力"
// beside "印刷": the Word report written from there carries the headings of
// the paper report of the same kind.
TEST_F(SampleKindReports, EachPlanDialogsPrintButtonWritesItsReportToWordWithThePapersHeadings)
{
    struct Plan
    {
        const char* name;
        int kind;
        UINT command;
        int printButton;
        std::function<void(arn::CTaisakukou&, arn::CCase&)> plan;
        std::vector<const char16_t*> headings;
    };
    const Plan plans[] = {
        {"soil-removal", 1, 32934, arn::CPlanDlg::IDC_PLAN_PRINT,
            [this](arn::CTaisakukou& works, arn::CCase& c) { PlanEarthwork(works, c, false, 0); },
            {u"排土工計算", u"計算結果"}},
        {"road-cut-and-fill", 3, 32936, arn::CPlanDlg::IDC_PLAN_PRINT,
            [this](arn::CTaisakukou& works, arn::CCase& c) { PlanRoadCut(works, c); },
            {u"道路切り盛り工計算", u"盛土材料", u"計算結果"}},
        {"ponding", 7, 32962, arn::CPlanDlg::IDC_PLAN_PRINT,
            [this](arn::CTaisakukou& works, arn::CCase& c) { PlanPonding(works, c); },
            {u"湛水計算", u"安全率計算", u"必要抑止力計算", u"湛水時の断面図"}},
        {"cut-during-construction", 12, 33042, arn::CPlanDlg::IDC_PLAN_PRINT,
            [this](arn::CTaisakukou& works, arn::CCase& c) { PlanCutStages(works, c); },
            {u"切土施工時の安定度照査", u"切土断面図"}},
        {"seepage", 18, 33066, arn::CSauseDlg::IDC_REPORT,
            [this](arn::CTaisakukou& works, arn::CCase& c) { PlanSeepage(works, c); },
            {u"浸透流解析結果", u"降雨波形", u"非定常解析時メッシュ図"}},
    };
    QString docx;
    const FileDialogHandler previous = SetFileDialogHandler([&docx](const FileDialogRequest&, CString& path) {
        path = CString(docx);
        return IDOK;
    });
    for (const Plan& p : plans) {
        SCOPED_TRACE(p.name);
        const QString name = QString::fromLatin1(p.name);
        docx = Path(name + QStringLiteral("-from-dialog.docx"));
        ASSERT_NO_FATAL_FAILURE(p.plan(Works(), *Case()));
        bool wordOffered = false;
        int kind = -1;
        m_script = [&](CDialog& d) {
            if (d.GetTemplateId() == CPreviewDlg::IDD) {
                wordOffered = d.GetDlgItem(CPreviewDlg::IDC_WORD)->IsWindowVisible();
                kind = View()->GetPrintKind();
                if (wordOffered)
                    d.SendMessage(WM_COMMAND, CPreviewDlg::IDC_WORD, 0);
            } else if (d.GetDlgItem(p.printButton)) {
                d.SendMessage(WM_COMMAND, p.printButton, 0);
            }
            if (d.GetModalResult() < 0)
                d.EndDialog(IDCANCEL);
        };
        m_frame->ActivateCaseAt(m_doc);
        // The construction-stage checks ask first.
        m_boxes.QueueAnswer(IDOK);
        View()->SendMessage(WM_COMMAND, p.command, 0);
        m_script = nullptr;
        EXPECT_TRUE(wordOffered);
        EXPECT_EQ(kind, p.kind);
        ASSERT_TRUE(QFile::exists(docx)) << m_boxes.LastText().ToUtf8();
        QString written;
        for (const QString& page : PageTexts(testsupport::WordAsPdf(docx, Path(QStringLiteral("word")))))
            written += page;
        QString paper;
        for (const QString& page : PageTexts(Print(p.kind, name).pdf))
            paper += page;
        for (const char16_t* heading : p.headings) {
            const QString text = QString::fromUtf16(heading);
            EXPECT_TRUE(paper.contains(text)) << text.toStdString() << "\n" << paper.toStdString();
            EXPECT_TRUE(written.contains(text)) << text.toStdString() << "\n" << written.toStdString();
        }
        Works().SetTargetCase(nullptr);
    }
    SetFileDialogHandler(previous);
}

// The repeated-arc case's own report printed from its window, on the site as
// it opens, while the anchor check computed over its circles is open (the
// window then prints the check's report) and after that flow closed: no
// page reads as an overflow, and the circles the case held before the flow
// opened are listed again once it closed.
TEST_F(SampleKindReports, RepeatedArcReportAroundTheAnchorOption)
{
    m_doc = kArcs;
    m_frame->ActivateCaseAt(m_doc);
    const reportpdf::RepeatListOnly listOnly(m_script);
    const auto printed = [this](const QString& name, bool word) {
        SCOPED_TRACE(name.toStdString());
        // The kind the window's print run chooses while an option flow is
        // open is the repeated-arc report's.
        const int kind = 10;
        if (Works().GetMode() != -1)
            EXPECT_EQ(View()->GetPrintKind(), kind);
        QStringList pdfs {Print(kind, name).pdf};
        if (word)
            pdfs << Word(kind, name);
        QString first;
        for (const QString& pdf : pdfs) {
            const QStringList pages = PageTexts(pdf);
            EXPECT_FALSE(pages.isEmpty());
            for (int p = 0; p < pages.size(); ++p)
                EXPECT_FALSE(pages[p].contains(QStringLiteral("####")))
                    << QFileInfo(pdf).fileName().toStdString() << " page " << p + 1 << "\n"
                    << pages[p].toStdString();
            if (first.isNull())
                first = pages.join(QString());
        }
        return first;
    };
    // A list row: its number, the centre, the radius and the Fs.
    const QRegularExpression firstRow(QStringLiteral("\\n\\s*1\\s+35\\.000\\s+30\\.000\\s+25\\.000\\s+1\\.193"));
    const QString opened = printed(QStringLiteral("repeated-arc-opened"), false);
    EXPECT_TRUE(opened.contains(firstRow)) << opened.toStdString();
    ASSERT_NO_FATAL_FAILURE(AnchorOption(Works(), 22));
    // The list ticked among the flow's print items, as they were left.
    arn::CAnchorDriver::printFlag.repeatListPrint = 1;
    printed(QStringLiteral("repeated-arc-flow-open"), true);
    arn::CAnchorFlowDlg* flow = arn::GetTaisakuDialogFlows().GetAnchorFlow(Works(), false);
    ASSERT_NE(flow, nullptr);
    flow->SendMessage(WM_COMMAND, IDCANCEL, 0);
    DispatchPostedMessages();
    ASSERT_EQ(Works().GetMode(), -1);
    const QString closed = printed(QStringLiteral("repeated-arc-flow-closed"), true);
    EXPECT_TRUE(closed.contains(firstRow)) << closed.toStdString();
}

// The effect check of the anchor and the geotextile option over the
// repeated arcs, one page a state: its formula divides by the sliding
// forces of the state it checks, ΣT in the normal state and Σ(T+Te) in the
// seismic one, on paper and in Word.
TEST_F(SampleKindReports, EachStatesEffectCheckDividesByItsOwnSlidingForces)
{
    m_doc = kArcs;
    struct Option
    {
        const char* name;
        bool geotext;
        // The page's heading and its formula up to the divisor, without
        // spaces, on paper and in Word.
        const char16_t *paperHead, *paperFormula, *wordHead, *wordFormula;
    };
    const Option options[] = {
        {"anchor-states", false, u"アンカー効果の判定", u"AFs＝(ΣS＋ΣPs＋ΣPh)/", u"アンカー効果の検討",
            u"AFs＝(ΣS＋ΣPh＋ΣPs)/"},
        {"geotextile-states", true, u"ジオテキスタイル効果の判定", u"対策後Fs=(ΣS+ΣTr)/",
            u"ジオテキスタイルの効果の判定", u"対策後Fs＝(ΣS＋ΣTr)/"},
    };
    const QRegularExpression spaces(QStringLiteral("\\s"));
    for (const Option& o : options) {
        SCOPED_TRACE(o.name);
        m_frame->ActivateCaseAt(m_doc);
        arn::CTaisakukou& works = Works();
        if (o.geotext) {
            ASSERT_NO_FATAL_FAILURE(GeotextileOption(works));
        } else {
            ASSERT_NO_FATAL_FAILURE(AnchorOption(works, 22));
        }
        const arn::CArcAnchorResult& r = (o.geotext ? works.GetGeotext() : works.GetAnchor()).GetResult();
        ASSERT_TRUE(arn::isvalids(r.m_Fs[1])) << "the sample's arcs are computed in the seismic state too";
        WhileAnchorItemsHandOver(o.geotext, [&] {
            const QString name = QString::fromLatin1(o.name);
            const struct
            {
                const char* where;
                QString pdf;
                const char16_t *head, *formula;
            } reports[] = {{"paper", Print(10, name).pdf, o.paperHead, o.paperFormula},
                {"Word", Word(10, name), o.wordHead, o.wordFormula}};
            for (const auto& report : reports) {
                SCOPED_TRACE(report.where);
                const QRegularExpression formula(QRegularExpression::escape(QString::fromUtf16(report.formula))
                    + QStringLiteral("(Σ\\(T\\+Te\\)|ΣT)"));
                std::map<int, QStringList> divisors; // by state
                for (QString page : PageTexts(report.pdf)) {
                    page.remove(spaces);
                    if (!page.contains(QString::fromUtf16(report.head)))
                        continue;
                    const int state = page.contains(QRegularExpression(QStringLiteral("[(（]地震時[)）]"))) ? 1 : 0;
                    for (auto m = formula.globalMatch(page); m.hasNext();)
                        divisors[state] << m.next().captured(1);
                }
                EXPECT_EQ(divisors[0].join(u' ').toStdString(), "ΣT") << "normal";
                EXPECT_EQ(divisors[1].join(u' ').toStdString(), "Σ(T+Te)") << "seismic";
            }
        });
        works.SetMode(-1);
        works.SetTargetCase(nullptr);
    }
}

// The residential-land report of the designated slip about a centre above
// the slope with Kh 0.25: its summary page names the method computed and
// gives the moment factors the dialog shows for both states with the Kh
// they were computed with, on paper and in Word; no page prints another Kh
// or the assumed safety factor of a back-calculation the method has none of.
TEST_F(SampleKindReports, ResidentialLandReportStatesTheResultComputed)
{
    arn::CTaisakukou& works = Works();
    arn::CCase& c = *Case();
    arn::CTakuchiData& land = works.GetTakuchi();
    land.m_XO = 30;
    land.m_YO = 32;
    land.m_Kh = 0.25;
    land.m_print.fill(1);
    ASSERT_EQ(land.Keisan(Cl(), c), arn::kCalcOk);
    const arn::CTakuchiResult& r = *land.GetActiveRes(-1);
    ShowFlow(23, c);
    works.SetMode(23);
    const double caseKh = c.m_Kh;
    const int caseKind = c.m_nCalcType;
    const testsupport::PrintedReport printed = Print(19, QStringLiteral("residential-land-result"));
    const QString word = Word(19, QStringLiteral("residential-land-result"));
    // The case itself is left as it was.
    EXPECT_EQ(c.m_Kh, caseKh);
    EXPECT_EQ(c.m_nCalcType, caseKind);
    for (const QString& pdf : {printed.pdf, word}) {
        SCOPED_TRACE(QFileInfo(pdf).fileName().toStdString());
        testsupport::KeepReport(pdf);
        const QStringList pages = PageTexts(pdf);
        // The summary's page: the first after Word's title page.
        const QRegularExpression totals(QStringLiteral("ΣM[Dd]"));
        const auto page
            = std::find_if(pages.begin(), pages.end(), [&](const QString& p) { return p.contains(totals); });
        ASSERT_NE(page, pages.end());
        ASSERT_LE(page - pages.begin(), pdf == word ? 1 : 0);
        const QString first = page->simplified();
        EXPECT_TRUE(first.contains(QStringLiteral("二次元の分割法(フェレニウス式)"))) << first.toStdString();
        EXPECT_FALSE(first.contains(QStringLiteral("Fellenius法"))) << first.toStdString();
        for (double fs : r.Fs)
            EXPECT_TRUE(first.contains(QString::asprintf("%.3f", fs))) << fs << "\n" << first.toStdString();
        for (double m : {r.MR[0], r.MD[0], r.MR[1], r.MD[1]})
            EXPECT_TRUE(first.contains(QString::asprintf("%.2f", m))) << m << "\n" << first.toStdString();
        EXPECT_TRUE(first.contains(QRegularExpression(QStringLiteral("0\\.250?\\b")))) << first.toStdString();
        const QString all = pages.join(QString());
        EXPECT_FALSE(all.contains(QRegularExpression(QStringLiteral("Kh\\s*[=＝]\\s*0\\.000")))) << all.toStdString();
        EXPECT_FALSE(all.contains(QStringLiteral("現状安全率"))) << all.toStdString();
    }
    works.SetMode(-1);
    works.SetTargetCase(nullptr);
}

// "Word出力" of every print-item dialog writes the report its "印刷" prints,
// both reached through the preview as a user reaches them: the repeated
// arcs' items from their dialog, the ponded arcs from theirs, the C-φ
// back-calculation's from its dialog, the anchor check's items from its
// flow and the stepwise range of the check by driving order from its
// window. The Word template words some headings its own way: the ones both
// give are checked in both.
TEST_F(SampleKindReports, EachPrintItemsWordWritesTheReportItsPrintPrints)
{
    m_doc = kArcs;
    m_frame->ActivateCaseAt(m_doc);
    QString pdf, docx;
    const auto previousPrint = CPrintDialog::SetHandler([&pdf](CPrintDialog& d) -> intptr_t {
        d.Printer()->setOutputFormat(QPrinter::PdfFormat);
        d.Printer()->setOutputFileName(pdf);
        return IDOK;
    });
    const auto previousFile = SetFileDialogHandler([&docx](const FileDialogRequest&, CString& path) {
        path = CString(docx);
        return int(IDOK);
    });
    // Through a dialog's buttons: the items chosen, then "印刷" and the
    // same button of the preview that follows, or "Word出力" alone.
    struct Way
    {
        const char* name;
        UINT items; // the print-item dialog, 0 for a dialog that prints itself
        int allOn, word;
        std::function<void()> open;
        std::vector<const char16_t*> headings;
        std::function<bool(CDialog&, bool word)> other = {};
        bool geotext = false;
        int doc = kArcs;
        // Words neither report may give.
        std::vector<const char16_t*> absent = {};
    };
    const Way ways[] = {
        {"repeated-arcs", CCalcRepeatPrint::IDD, CCalcRepeatPrint::IDC_ALL_ON, CCalcRepeatPrint::IDC_WORD,
            [this] { View()->SendMessage(WM_COMMAND, CARNwinView::ID_REPEATED_ARC, 0); },
            {u"繰り返し円弧計算結果一覧", u"スライス座標一覧", u"計算条件"},
            [](CDialog& d, bool) {
                if (d.GetTemplateId() != CCalcRepeatedArcDlg::IDD)
                    return false;
                d.SendMessage(WM_COMMAND, CCalcRepeatedArcDlg::IDC_PRINT_ITEMS, 0);
                d.EndDialog(IDCANCEL);
                return true;
            }},
        {"ponded-arcs", 0, 0, 0,
            [this] {
                arn::CTansuiData& data = Doc()->GetTansuiArc()->GetTansuiData();
                data.m_rows[0].WL = 14;
                data.m_rows[4].WL = 6;
                data.m_rows[0].downP = 4;
                data.m_rows[4].upP = 4;
                View()->SendMessage(WM_COMMAND, CARNwinView::ID_ARC_PONDED, 0);
            },
            {u"湛水時の断面図"},
            [](CDialog& d, bool word) {
                if (d.GetTemplateId() != CCalcArcTansuiDlg::IDD)
                    return false;
                d.SendMessage(WM_COMMAND, CCalcArcTansuiDlg::IDC_CALC, 0);
                d.SendMessage(WM_COMMAND, word ? CCalcArcTansuiDlg::IDC_WORD : CCalcArcTansuiDlg::IDC_PRINT, 0);
                d.EndDialog(IDCANCEL);
                return true;
            }},
        {"anchor-check", CArcAnchorPrintDlg::IDD, CArcAnchorPrintDlg::IDC_ALL_ON, CArcAnchorPrintDlg::IDC_WORD,
            [this] {
                arn::CAnchorFlowDlg* flow = arn::GetTaisakuDialogFlows().GetAnchorFlow(Works(), false);
                ASSERT_NE(flow, nullptr);
                flow->SendMessage(WM_COMMAND, arn::CAnchorFlowDlg::IDC_PRINT, 0);
            },
            {u"アンカー力を考慮した安定計算報告書", u"アンカー抑止力", u"アンカー配置"}},
        {"geotextile", CArcAnchorPrintDlg::IDD, CArcAnchorPrintDlg::IDC_ALL_ON, CArcAnchorPrintDlg::IDC_WORD,
            [this] {
                arn::CAnchorFlowDlg* flow = arn::GetTaisakuDialogFlows().GetAnchorFlow(Works(), true);
                ASSERT_NE(flow, nullptr);
                flow->SendMessage(WM_COMMAND, arn::CAnchorFlowDlg::IDC_PRINT, 0);
            },
            {u"ジオテキスタイルを考慮した安定計算報告書", u"引張力"}, {}, true},
        // The C-φ back-calculation over the repeated arcs, every stratum
        // unknown, from its dialog's 印刷 on the circle it shows.
        {"c-phi-back-calculation", CArcReversePrintDlg::IDD, CArcReversePrintDlg::IDC_ALL_ON,
            CArcReversePrintDlg::IDC_WORD, [this] { View()->SendMessage(WM_COMMAND, CARNwinView::ID_ARC_REVERSE, 0); },
            {u"C、φ逆計算", u"地震時", u"Kh"},
            [](CDialog& d, bool) {
                if (ArcReverseAnswer(d, {-1, u"1.0", true, u"30"}))
                    return true;
                if (d.GetTemplateId() != CCalcArcReverseDlg::IDD)
                    return false;
                d.SendMessage(WM_COMMAND, CCalcArcReverseDlg::IDC_FORMULA, 0);
                d.SendMessage(WM_COMMAND, CCalcArcReverseDlg::IDC_CALC, 0);
                d.SendMessage(WM_COMMAND, CCalcArcReverseDlg::IDC_PRINT, 0);
                d.EndDialog(IDCANCEL);
                return true;
            },
            false, kArcs,
            // The sample's search keeps both states through the
            // back-calculation: the seismic state with its Kh beside the
            // normal one.
            {}},
        // The check by driving order of three anchors up the designated
        // slip's face, lower first, every step from its window's 印刷項目.
        {"anchor-driving-order", CArcAnchorPrint2Dlg::IDD, 0, CArcAnchorPrint2Dlg::IDC_WORD,
            [this] { View()->SendMessage(WM_COMMAND, 33044, 0); },
            {u"アンカー工施工時の安定度照査", u"施工Step3", u"下段から上段へ打設する。"},
            [](CDialog& d, bool) {
                if (d.GetTemplateId() != arn::CAnchorFlowDlg::IDD)
                    return false;
                auto* areas = dynamic_cast<CSpread7*>(d.GetDlgItem(arn::CAnchorFlowDlg::IDC_AREAS));
                long col = 1;
                for (const char16_t* cell :
                    {u"22", u"18.5", u"36", u"8", u"3", u"2", u"", u"20", u"150", u"2", u"8", u"4"})
                    arn::SetText(areas, col++, 1, CString(cell));
                // The order's button clicked as a user clicks it.
                testsupport::WindowDriver(d).Click(arn::CAnchorFlowDlg::IDC_LOWER_FIRST);
                d.SendMessage(WM_COMMAND, arn::CAnchorFlowDlg::IDC_CALC, 0);
                d.SendMessage(WM_COMMAND, arn::CAnchorFlowDlg::IDC_PRINT, 0);
                d.SendMessage(WM_COMMAND, IDCANCEL, 0);
                return true;
            },
            false, kDesignated, {u"上段から下段へ"}},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        m_doc = way.doc;
        m_frame->ActivateCaseAt(m_doc);
        const QString name = QStringLiteral("items-") + QString::fromLatin1(way.name);
        pdf = Path(name + QStringLiteral(".pdf"));
        docx = Path(name + QStringLiteral(".docx"));
        // The anchor check or the geotextile is computed in its flow first,
        // which stays open.
        if (way.geotext) {
            ASSERT_NO_FATAL_FAILURE(GeotextileOption(Works()));
        } else if (way.items == CArcAnchorPrintDlg::IDD) {
            ASSERT_NO_FATAL_FAILURE(AnchorOption(Works(), 22));
        }
        for (bool word : {false, true}) {
            SCOPED_TRACE(word ? "Word出力" : "印刷");
            bool previewed = false;
            m_script = [&](CDialog& d) {
                if (way.items && d.GetTemplateId() == way.items) {
                    if (way.allOn)
                        d.SendMessage(WM_COMMAND, way.allOn, 0);
                    d.SendMessage(WM_COMMAND, word ? way.word : IDOK, 0);
                } else if (d.GetTemplateId() == CPreviewDlg::IDD) {
                    previewed = true;
                    d.SendMessage(WM_COMMAND, word ? CPreviewDlg::IDC_WORD : CPreviewDlg::IDC_PRINT, 0);
                } else if (!way.other || !way.other(d, word)) {
                    d.SendMessage(WM_COMMAND, IDOK, 0);
                }
                if (d.GetModalResult() < 0)
                    d.EndDialog(IDCANCEL);
            };
            ASSERT_NO_FATAL_FAILURE(way.open());
            m_script = nullptr;
            // Printing shows its preview; "Word出力" writes at once.
            ASSERT_EQ(previewed, !word) << m_boxes.LastText().ToUtf8();
            QString written = pdf;
            if (word) {
                ASSERT_TRUE(QFile::exists(docx)) << m_boxes.LastText().ToUtf8();
                const QString dir = Path(QStringLiteral("items-word"));
                QDir().mkpath(dir);
                written = testsupport::WordAsPdf(docx, dir);
            }
            ASSERT_TRUE(QFile::exists(written));
            testsupport::KeepReport(written);
            QString text;
            for (const QString& page : PageTexts(written))
                text += page;
            text.remove(QRegularExpression(QStringLiteral("[ \\t]")));
            for (const char16_t* heading : way.headings)
                EXPECT_TRUE(text.contains(QString::fromUtf16(heading))) << QString::fromUtf16(heading).toStdString();
            for (const char16_t* words : way.absent)
                EXPECT_FALSE(text.contains(QString::fromUtf16(words))) << QString::fromUtf16(words).toStdString();
        }
        if (arn::CAnchorFlowDlg* flow = arn::GetTaisakuDialogFlows().GetAnchorFlow(Works(), way.geotext)) {
            flow->SendMessage(WM_COMMAND, IDCANCEL, 0);
            DispatchPostedMessages();
        }
    }
    CPrintDialog::SetHandler(previousPrint);
    SetFileDialogHandler(previousFile);
}

// The section's DXF from the case window with every layer ticked, once the
// anchor check over its circles was computed and its flow closed: the
// anchors the case keeps lie on the anchor layer, and the soil table lists
// the strata the case's section takes, not a property none of its strata
// has.
TEST_F(SampleKindReports, SectionDxfDrawsTheCasesAnchorsAndListsItsStrata)
{
    m_doc = kArcs;
    m_frame->ActivateCaseAt(m_doc);
    ASSERT_NO_FATAL_FAILURE(AnchorOption(Works(), 22));
    arn::CAnchorFlowDlg* flow = arn::GetTaisakuDialogFlows().GetAnchorFlow(Works(), false);
    ASSERT_NE(flow, nullptr);
    flow->SendMessage(WM_COMMAND, IDCANCEL, 0);
    DispatchPostedMessages();
    ASSERT_EQ(Works().GetMode(), -1);
    const int anchors = Works().GetAnchor().GetSizeAllAnchor();
    ASSERT_EQ(anchors, 2) << "the two anchors of the flow's grid";
    Cl().AddNewStratumProp()->m_name = CString(u"未使用");

    const QString dxf = Path(QStringLiteral("section.dxf"));
    const auto previousFile = SetFileDialogHandler([&dxf](const FileDialogRequest&, CString& path) {
        path = CString(dxf);
        return int(IDOK);
    });
    m_script = [](CDialog& d) {
        if (d.GetTemplateId() == CCadExport2Dlg::IDD)
            d.SendMessage(WM_COMMAND, CCadExport2Dlg::IDC_ALL_ON, 0);
        d.SendMessage(WM_COMMAND, IDOK, 0);
        if (d.GetModalResult() < 0)
            d.EndDialog(IDCANCEL);
    };
    View()->SendMessage(WM_COMMAND, CARNwinView::ID_CAD_SAVE, 0);
    m_script = nullptr;
    SetFileDialogHandler(previousFile);
    ASSERT_TRUE(QFile::exists(dxf)) << m_boxes.LastText().ToUtf8();
    testsupport::KeepReport(dxf);

    const QJsonObject dump = testsupport::DxfDump(dxf);
    const arn::CCadSetting& cad = GetARNwinApp()->GetCadCurrent();
    const QString anchorLayer = cad.GetLayerSetting(arn::CCadSetting::kLayerAnchor)->m_layerName.ToQString();
    const QJsonObject onAnchors = dump[QStringLiteral("entities")].toObject()[anchorLayer].toObject();
    // Each anchor a line and its body.
    EXPECT_EQ(onAnchors[QStringLiteral("LWPOLYLINE")].toInt(), 2 * anchors) << anchorLayer.toStdString();

    const QString soilLayer = cad.GetLayerSetting(arn::CCadSetting::kLayerSoilTable)->m_layerName.ToQString();
    QStringList table;
    for (const QJsonValue& t : dump[QStringLiteral("texts")].toArray())
        if (t.toObject()[QStringLiteral("layer")].toString() == soilLayer)
            table << t.toObject()[QStringLiteral("text")].toString();
    // The sample's two strata, numbered 1 and 2.
    for (const char16_t* text : {u"盛土", u"地層2", u"1", u"2"})
        EXPECT_TRUE(table.contains(QString::fromUtf16(text))) << QString::fromUtf16(text).toStdString();
    for (const char16_t* text : {u"未使用", u"3"})
        EXPECT_FALSE(table.contains(QString::fromUtf16(text))) << QString::fromUtf16(text).toStdString();
}

// The repeated-arc report's first figure on a site whose drawing range
// ends under the centre grid (the centres above the slope, as a user sets
// them): the grid and the circles' radius lines are drawn inside the
// figure's frame, none over it nor past it.
TEST_F(SampleKindReports, RepeatedArcFigureKeepsTheCentreGridInsideItsFrame)
{
    m_doc = kArcs;
    const arn::CArcSetRadius* set = GetRepeatList() ? GetRepeatList()->GetActiveArcset(Doc()->GetArcCase()) : nullptr;
    ASSERT_NE(set, nullptr);
    double l = 0, b = 0, r = 0, t = 0;
    ASSERT_TRUE(Cl().GetSiteRange(l, b, r, t));
    Cl().m_xMin = l;
    Cl().m_xMax = r;
    Cl().m_yMin = b;
    Cl().m_yMax = std::min(t, std::min(set->m_y0, set->m_y1) - 2);
    // The case on its selected circle, as the search's dialog prints it.
    arn::CCase work(*Doc()->GetCase());
    ASSERT_TRUE(CPrnManager::GiveRepSlideFace(&work, Doc()->GetArcCase()->GetSelMeshPoint()));
    const testsupport::PrintedReport printed = PrintKind(Doc(), View(), &work, 10, QStringLiteral("repeated-arc-grid"));
    ASSERT_TRUE(PageTexts(printed.pdf).value(0).contains(QStringLiteral("安定計算総括表")));
    // The summary's figure is fitted 10 mm inside its frame: nothing of it
    // comes within 3 mm of the frame's lines.
    QStringList ink = testsupport::InkOutsideFrames(printed, 3);
    const qsizetype next = ink.indexOf(QRegularExpression(QStringLiteral("page (?!1:).*")));
    if (next >= 0)
        ink = ink.mid(0, next);
    EXPECT_TRUE(ink.isEmpty()) << ink.join(u'\n').toStdString();
    const QStringList lines = testsupport::FrameLinesCovered(printed);
    EXPECT_TRUE(lines.isEmpty()) << lines.join(u'\n').toStdString();
}
