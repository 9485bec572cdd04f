#pragma once
// A case "ケースA" of the shell's section open in a case view, for the
// reports of the calculation kinds, and its print run to PDF read back as
// text.
#include "framework/ui/print/PrintInfo.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/StratumProp.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/arnplan/EarthworkData.h"
#include "outside/arnplan/KiriMoriData.h"
#include "outside/arnplan/ProjectLineData.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/printlayout/Form.h"
#include "outside/printlayout/InsAll3.h"
#include "outside/printlayout/LayoutPage.h"
#include "report/PrnManager.h"
#include "tarvis8/frame/ReportPdfSupport.h"
#include "tarvis8/frame/ShellFixture.h"
#include "tarvis8/output/KindReportSites.h"
#include "view/ARNwinView.h"

class KindReportFixture : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        Start();
        AddShapes();
        m_case = NewCase(CString(u"ケースA"), 0, 1, 1);
        ASSERT_NE(m_case, nullptr);
        m_doc = Docs().back();
        m_doc->AddView(&m_view);
    }
    void TearDown() override
    {
        m_layout.reset();
        if (m_doc)
            m_doc->RemoveView(&m_view);
        ShellTest::TearDown();
    }
    // The view's print run of the case into a PDF of that name, as text.
    QString PrintToPdfText(const QString& name) { return reportpdf::PrintToText(m_view, m_case, m_dir.filePath(name)); }
    // Every page's blocks ("form:block") as the manager lays the report kind.
    using LaidPages = std::vector<std::vector<std::pair<QString, const CPlacedBlock*>>>;
    LaidPages LayPages(int kind)
    {
        m_layout = std::make_unique<CInsAll3>();
        EXPECT_TRUE(m_layout->BeginPrinting());
        CPrintInfo info;
        CPrnManager manager;
        manager.SetDocView(m_doc, &m_view, kind);
        manager.SetInsAll(m_layout.get(), &info);
        manager.SetCase(m_case);
        manager.Print();
        manager.SetInsAll(nullptr, nullptr);
        manager.Detach();
        EXPECT_TRUE(m_layout->GetLayoutErrors().empty()) << m_layout->GetLayoutErrors().front().ToUtf8();
        LaidPages pages;
        for (int n = 1; n <= m_layout->GetPageCount(); ++n) {
            auto& page = pages.emplace_back();
            for (const CPlacedBlock& b : m_layout->GetPage(n)->m_blocks)
                page.emplace_back(b.form->name.ToQString() + ":" + b.Block().name.ToQString(), &b);
        }
        return pages;
    }
    // A value as the reports print it with the decimals of its unit code.
    static QString Fixed(double v, int code) { return QString::number(v, 'f', arn::CUnitFilter::ValidDigit(code)); }

    // A stratum line below the terrain: two strata recognised.
    void TwoStrata()
    {
        arn::CShape* line = Cl().CreateShape(arn::kStratumLine, CString(u"地層線"));
        ASSERT_NE(line, nullptr);
        line->Add(0.0, 6.0);
        line->Add(50.0, -3.0);
        Cl().AddNewStratumProp()->m_name = CString(u"砂質土");
        ASSERT_EQ(Cl().CreateTisoPoly(-1), 2);
    }
    // A slip surface below the terrain, from x 5 to 40.
    void SlipBelowTerrain() { ::SlipBelowTerrain(Cl(), *m_case); }

    CARNwinView m_view;
    arn::CCase* m_case = nullptr;
    CARNwinDoc* m_doc = nullptr;
    std::unique_ptr<CInsAll3> m_layout;
};

// The case with its planned safety factors 1.2 and 1.0, for the conditions
// of the reports; the design references chosen are given back after.
class KindReportConditionsFixture : public KindReportFixture
{
protected:
    void SetUp() override
    {
        KindReportFixture::SetUp();
        m_bunkenFs = arn::CCase::GetBunkenFs();
        m_bunkenPFs = arn::CCase::GetBunkenPFs();
        m_case->m_PFs = {1.2, 1.0};
    }
    void TearDown() override
    {
        arn::CCase::SetBunkenFs(m_bunkenFs);
        arn::CCase::SetBunkenPFs(m_bunkenPFs);
        KindReportFixture::TearDown();
    }

    int m_bunkenFs = 0;
    int m_bunkenPFs = 0;
};

// The case with the document's countermeasure data, its mode given back
// after the test.
class KindReportWorksFixture : public KindReportFixture
{
protected:
    void SetUp() override
    {
        KindReportFixture::SetUp();
        if (HasFatalFailure())
            return;
        m_works = m_doc->GetTaisakukou();
        ASSERT_NE(m_works, nullptr);
    }
    void TearDown() override
    {
        if (m_works)
            m_works->SetMode(-1);
        KindReportFixture::TearDown();
    }
    // A plan's case before the works: Fs and Pr normal and seismic at the
    // plan's planned safety factors, as the calculation gives them.
    struct CaseFsPr
    {
        double fs = -9e32, fsq = -9e32, pr = -9e32, prq = -9e32;
    };
    CaseFsPr BeforeWorks(const arn::CCase& planCase, const std::array<double, 2>& pFs)
    {
        arn::CCase own = planCase;
        arn::CCalcDriver driver;
        driver.SetDataPtr(&own, &Cl());
        CaseFsPr r;
        if (driver.CreateCalc(own))
            driver.KeisanFsPr(r.fs, r.fsq, r.pr, r.prq, pFs[0], pFs[1]);
        return r;
    }
    CaseFsPr BeforeWorks(const arn::CHaidoData& plan) { return BeforeWorks(plan.m_case, plan.m_pFs); }
    // An earthwork (kind 1) or road (kind 3) plan computed on the case with
    // one step, its mode chosen: what the reports' header needs.
    void OneStepPlan(int kind)
    {
        m_works->SetMode(kind == 1 ? 0 : 2);
        if (kind == 1) {
            arn::CHaidoData& plan = m_works->GetHaido();
            plan.m_case = *m_case;
            plan.m_nMode = 0;
            arn::CPlanStep* step = plan.GetCondition().m_results.AddNew();
            step->m_h = 5;
            step->m_width = 4;
            step->m_Fs = {1.0, 0.9};
        } else {
            arn::CKiriMoriData& road = m_works->GetKiriMori();
            road.m_case = *m_case;
            road.m_nMode = 0;
            road.m_results[0].AddNew()->m_h = 1;
        }
    }
    // The steps of a construction-stage plan: every one calculated, with its
    // elevation, Fs, Pr and both volumes.
    static void AddProjectSteps(arn::CProjectLineBase& base, int n)
    {
        for (int i = 0; i < n; ++i) {
            arn::CProjectStep& step = base.m_steps.emplace_back();
            step.m_bCalc = 1;
            step.m_checkY = 10 - 0.1 * i;
            step.m_Fs = 1.1 + 0.01 * i;
            step.m_Pr = 5.0 * i;
            step.m_cut = 2.0 * i;
            step.m_fill = 3.0 * i;
        }
    }

    arn::CTaisakukou* m_works = nullptr;
};
