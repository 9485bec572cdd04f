#pragma once
// The started slope program with a case view at hand: shapes drawn in
// section coordinates, a scripted key state, and the view of a document.
#include "dialogs/calc/CalcRepeatedArcDlg.h"
#include "dialogs/calc/CalcSelectExpansionDlg.h"
#include "doc/ARNwinDoc.h"
#include "frame/ChildFrame.h"
#include "framework/DC.h"
#include "framework/DCRecorder.h"
#include "framework/Input.h"
#include "framework/WinUser.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/ArcSetRadius.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arncalc/RepeatList.h"
#include "outside/arninput/SpTopograph.h"
#include "tarvis8/frame/ShellFixture.h"
#include "view/ARNwinView.h"

#include <QDir>
#include <QImage>
#include <QWidget>

#include <array>
#include <functional>

class ViewTest : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        m_previousKeys = SetKeyStateQuery([this](int key) -> short {
            const bool down = (key == VK_SHIFT && m_shift) || (key == VK_CONTROL && m_ctrl);
            return down ? short(0x8000) : short(0);
        });
    }
    void TearDown() override
    {
        SetKeyStateQuery(m_previousKeys);
        ShellTest::TearDown();
    }
    static CARNwinView* ViewOf(CARNwinDoc* doc) { return doc->GetFrame()->GetView(); }
    CARNwinView* InputView() { return ViewOf(Docs()[0]); }
    arn::CShape* AddShape(int kind, const CString& name, std::initializer_list<std::pair<double, double>> points)
    {
        arn::CShape* s = Cl().CreateShape(kind, name);
        for (auto [x, y] : points)
            s->Add(x, y);
        return s;
    }
    // A site without stratum properties (a new site has one).
    void ClearProps()
    {
        while (Cl().GetStratumPropSize() > 0)
            Cl().RemoveStratumProp(0);
    }
    // A slope rising to the left: terrain, one stratum line below it, a
    // water level and a slip face; the trees show them.
    void AddSlope()
    {
        ClearProps();
        AddShape(0, CString(u"地形"), {{0, 20}, {20, 20}, {40, 5}, {60, 5}});
        AddShape(1, CString(u"地層線"), {{0, 12}, {60, 0}});
        AddShape(2, CString(u"水位"), {{0, 14}, {60, 2}});
        AddShape(3, CString(u"すべり"), {{12, 20}, {25, 9}, {45, 5}});
        m_frame->UpdateWorkspace();
    }
    // Dialogs: the terrain chooser of the recognition recognises, the rest
    // are cancelled.
    void RecogniseTerrain()
    {
        m_script = [](CDialog& d) {
            if (d.GetTemplateId() == 9030)
                d.SendMessage(WM_COMMAND, IDOK, 0);
            if (d.GetModalResult() < 0)
                d.EndDialog(IDCANCEL);
        };
    }
    // Recognition without a property dialog; the properties get values.
    void Recognise(CARNwinView* view)
    {
        RecogniseTerrain();
        m_boxes.QueueAnswer(IDCANCEL);
        m_boxes.QueueAnswer(IDOK);
        view->OnStratumRecognition();
        m_script = nullptr;
        for (int i = 0; i < Cl().GetStratumPropSize(); ++i) {
            arn::CStratumProp* p = Cl().GetStratumProp(i);
            p->m_gammaT = 18;
            p->m_gammaSat = 19;
            p->m_c = 10 + i;
            p->m_phi = 25 + 5 * i;
        }
    }
    // The slope recognised with its properties and a case of it (the slip
    // entry as NewCase takes it: 0 a repeated-arc case, 1 the slip face).
    arn::CCase* SlopeCase(int slipItem)
    {
        AddSlope();
        Recognise(InputView());
        return NewCase(CString(u"ケース1"), 0, slipItem, 1);
    }
    // The program started with that case open in a view of its own; a
    // test calls it under ASSERT_NO_FATAL_FAILURE and then works on
    // m_case, m_doc, m_view and m_works.
    void OpenSlopeCase(int slipItem)
    {
        Start();
        m_case = SlopeCase(slipItem);
        ASSERT_NE(m_case, nullptr);
        m_doc = Docs().back();
        m_view = ViewOf(m_doc);
        m_works = m_doc->GetTaisakukou();
    }
    // The slope case over the circles of a new centre range, computed and
    // shown as the arc case's result; the range.
    arn::CArcSetRadius* ComputeRepeatedArcs()
    {
        m_case->m_nQuake = 0;
        arn::CArcSetRadius* set = AddCentreRange();
        arn::CArcCase* arc = m_doc->GetArcCase();
        arn::CRepeatList* list = m_app->GetRepeatList();
        arc->SetActive(0, list->Sets().GetSize() - 1, true);
        set->SetDataPtr(m_case, &Cl(), arc, list);
        std::unique_ptr<arn::CRepMesh> mesh = set->Calculate();
        EXPECT_NE(mesh, nullptr);
        arc->SetResultMesh(std::move(mesh));
        m_case->m_bRepeat = 1;
        return set;
    }
    // OpenSlopeCase, the case computing both states with Kh 0.1 and the
    // target of the view's countermeasure works.
    void OpenSeismicTarget(int slipItem)
    {
        ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(slipItem));
        m_case->SetQuake(1);
        m_case->m_Kh = 0.1;
        m_works->SetTargetCase(m_case);
    }
    // The designated-slip calculation of the view through the formula
    // choice to the result dialog, which is closed (after a look at it when
    // one is asked for); the dialogs shown.
    std::vector<UINT> RunDesignatedSlip(CARNwinView* view, const std::function<void(CDialog&)>& lookAtResult = {},
        const std::function<void(CDialog&)>& lookAtFormula = {})
    {
        std::vector<UINT> dialogs;
        bool chosen = false;
        m_script = [&](CDialog& d) {
            dialogs.push_back(d.GetTemplateId());
            if (d.GetTemplateId() == CCalcSelectExpansionDlg::IDD) {
                // The result dialog goes back to the formula choice: the
                // second choice ends the command.
                if (chosen) {
                    dialogs.pop_back();
                    d.EndDialog(IDCANCEL);
                    return;
                }
                chosen = true;
                if (lookAtFormula)
                    lookAtFormula(d);
                d.SendMessage(WM_COMMAND, CCalcSelectExpansionDlg::IDC_CALC, 0);
                return;
            }
            if (lookAtResult)
                lookAtResult(d);
            d.EndDialog(IDCANCEL);
        };
        view->OnDesignatedSlip();
        m_script = nullptr;
        return dialogs;
    }
    // The repeated-arc command through its dialog, which runs the
    // calculation once (then lets the test look at it when asked) and is
    // closed; the least Fs the dialog showed.
    double RunRepeatedArc(CARNwinView* view, const std::function<void(CDialog&)>& look = {})
    {
        double minFs = 0;
        m_script = [&](CDialog& d) {
            d.SendMessage(WM_COMMAND, CCalcRepeatedArcDlg::IDC_CALC, 0);
            minFs = static_cast<CCalcRepeatedArcDlg&>(d).GetMinFs();
            if (look)
                look(d);
            d.EndDialog(IDCANCEL);
        };
        view->OnRepeatedArc();
        m_script = nullptr;
        return minFs;
    }
    // Whether the view's update handler enables a command.
    static BOOL Enabled(CARNwinView* view, UINT id)
    {
        CCmdUI ui;
        ui.m_nID = id;
        view->OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui);
        return ui.m_enabled;
    }
    // An active centre range of the site over the slope.
    arn::CArcSetRadius* AddCentreRange()
    {
        arn::CArcSetRadius* set = m_app->GetRepeatList()->Sets().AddNew();
        set->m_name = CString(u"中心範囲1");
        set->m_x0 = 35;
        set->m_x1 = 45;
        set->m_nx = 3;
        set->m_y0 = 30;
        set->m_y1 = 40;
        set->m_ny = 3;
        set->m_r0 = 25;
        set->m_r1 = 35;
        set->m_nr = 3;
        m_app->GetRepeatList()->SetActiveIndex(m_app->GetRepeatList()->Sets().GetSize() - 1);
        return set;
    }
    // The client point of a section point in the view's current transform.
    static CPoint At(CARNwinView* view, double x, double y)
    {
        view->ViewInfo().m_ptScroll = CPoint(0, 0);
        return view->ViewInfo().DPtoLP(x, y);
    }

    // What the view paints over its client area, at 96 dots per inch.
    static void PaintInto(CARNwinView* view, CDCRecorder& rec)
    {
        CRect client;
        view->GetClientRect(&client);
        CDC dc;
        dc.AttachRecorder(&rec, 96, 96, CSize(client.Width(), client.Height()));
        view->OnDraw(&dc);
    }

    // The view as a person sees it, the whole client area, saved for a look
    // in the temporary folder's tarvis8-view.
    static void Screenshot(CARNwinView* view, const QString& name)
    {
        CRect client;
        view->GetClientRect(&client);
        QImage image(std::max(client.Width(), 1), std::max(client.Height(), 1), QImage::Format_RGB32);
        image.fill(Qt::white);
        CDC dc;
        dc.AttachImage(&image);
        view->OnDraw(&dc);
        dc.Detach();
        const QString dir = QDir::temp().filePath(QStringLiteral("tarvis8-view"));
        QDir().mkpath(dir);
        image.save(dir + QLatin1Char('/') + name);
    }

    // Fs normal, Fs seismic, Pr normal, Pr seismic of a case as the
    // calculation library gives them, computed on a copy.
    static std::array<double, 4> LibraryFsPr(arn::CCase work, const arn::CConditionList& cl)
    {
        arn::CCalcDriver driver;
        driver.SetDataPtr(&work, &cl);
        driver.CreateCalc(work);
        std::array<double, 4> v {-9e32, -9e32, -9e32, -9e32};
        driver.KeisanFsPr(v[0], v[1], v[2], v[3], work.m_PFs[0], work.m_PFs[1]);
        return v;
    }

    // A dialog as shown, saved beside the view's pictures.
    static void GrabDialog(CDialog& d, const QString& name)
    {
        QWidget* w = d.Widget();
        if (!w)
            return;
        w->adjustSize();
        const QString dir = QDir::temp().filePath(QStringLiteral("tarvis8-view"));
        QDir().mkpath(dir);
        w->grab().save(dir + QLatin1Char('/') + name);
    }

    arn::CCase* m_case = nullptr;
    CARNwinDoc* m_doc = nullptr;
    CARNwinView* m_view = nullptr;
    arn::CTaisakukou* m_works = nullptr;
    bool m_shift = false;
    bool m_ctrl = false;
    KeyStateQuery m_previousKeys;
};
