// The case view's Newmark command: the repeated-arc checks, the Newmark
// store and the question before results of changed conditions are
// cleared; on a designated arc the works' flow runs the same dialog.
#include "ViewFixture.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/arnplan/TaisakuFlow.h"
#include "outside/arnplan/newmark/NewmarkCommon.h"
#include "outside/ui/arnplan/NewmarkDialog.h"
#include "outside/ui/arnplan/TaisakuFlows.h"

namespace {

// A 0.6 g pulse of 0.5 s in a record of 3 s.
arn::CNewmarkWave NewmarkViewPulse()
{
    arn::CNewmarkWave w;
    w.m_name = CString(u"パルス");
    w.m_dt = 0.01;
    for (int n = 0; n <= 300; ++n)
        w.m_acc.push_back(n >= 10 && n < 60 ? 0.6 * arn::CCase::GetGalUnit() : 0.0);
    return w;
}

} // namespace

TEST_F(ViewTest, NewmarkOverRepeatedArcsKeepsItsOwnStore)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(0));
    arn::CArcCase* arc = m_doc->GetArcCase();
    EXPECT_TRUE(Enabled(m_view, CARNwinView::ID_NEWMARK));

    // No centre range: the message, nothing runs.
    m_boxes.Clear();
    int dialogs = 0;
    m_script = [&](CDialog& d) {
        ++dialogs;
        d.EndDialog(IDCANCEL);
    };
    m_view->SendMessage(WM_COMMAND, CARNwinView::ID_NEWMARK, 0);
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(m_boxes.LastText(), CString(u"繰り返し円弧計算の設定が行われていません"));

    AddCentreRange();
    m_works->MakeNewmark(0).m_waves.push_back(NewmarkViewPulse());
    m_script = [&](CDialog& d) {
        ++dialogs;
        ASSERT_EQ(d.GetTemplateId(), UINT(arn::CNewmarkDialog::IDD));
        EXPECT_EQ(m_works->GetMode(), 15);
        EXPECT_EQ(arc->m_bNewmarkRunning, 1);
        d.SendMessage(WM_COMMAND, arn::CNewmarkDialog::IDC_CALC, 0);
        GrabDialog(d, QStringLiteral("newmark.png"));
        d.EndDialog(IDCANCEL);
    };
    SiteState().bGenbaModified = false;
    m_view->SendMessage(WM_COMMAND, CARNwinView::ID_NEWMARK, 0);
    EXPECT_EQ(dialogs, 1);
    const arn::CNewmarkCommon* data = m_works->GetNewmark(0);
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->IsResult()) << m_boxes.LastText().ToUtf8();
    EXPECT_EQ(data->WhatNM(), 15);
    // The circles came from the active centre range.
    EXPECT_EQ(static_cast<const arn::CNewmark*>(data)->GetPoints().size(), 27u);
    EXPECT_EQ(arc->m_bNewmarkCalc, 1);
    EXPECT_EQ(arc->m_bNewmarkRunning, 0);
    EXPECT_EQ(m_works->GetMode(), -1);
    EXPECT_TRUE(SiteState().bGenbaModified);

    // Changed conditions: asked first; No keeps the results.
    m_case->m_Kh = m_case->m_Kh + 0.05;
    m_boxes.Clear();
    m_boxes.QueueAnswer(IDNO);
    bool hadResult = false;
    m_script = [&](CDialog& d) {
        hadResult = m_works->GetNewmark(0)->IsResult();
        d.EndDialog(IDCANCEL);
    };
    m_view->SendMessage(WM_COMMAND, CARNwinView::ID_NEWMARK, 0);
    EXPECT_TRUE(m_boxes.LastText().Find(CString(u"異なる条件でニューマーク法計算をしようとしています。")) == 0);
    EXPECT_TRUE(hadResult);
    m_boxes.QueueAnswer(IDYES);
    m_view->SendMessage(WM_COMMAND, CARNwinView::ID_NEWMARK, 0);
    EXPECT_FALSE(hadResult);
    m_script = nullptr;
}

TEST_F(ViewTest, NewmarkOnTheDesignatedArcRunsTheWorksFlow)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(1));
    // Newmark's mass turns on a circle.
    auto* circle = static_cast<arn::CSpSlideFace*>(Cl().CreateShape(arn::kSlideFace, CString(u"円弧")));
    circle->SetOR(35, 32, 29);
    m_case->SetActive(arn::kSlideFace, Cl().GetShapeSize(arn::kSlideFace) - 1);
    arn::ITaisakuFlows* previous = arn::GetTaisakuFlows();
    arn::InstallTaisakuFlows();
    m_works->MakeNewmark(1).m_waves.push_back(NewmarkViewPulse());
    int mode = -2;
    m_script = [&](CDialog& d) {
        mode = m_works->GetMode();
        d.SendMessage(WM_COMMAND, arn::CNewmarkDialog::IDC_CALC, 0);
        d.EndDialog(IDCANCEL);
    };
    SiteState().bGenbaModified = false;
    m_view->SendMessage(WM_COMMAND, CARNwinView::ID_NEWMARK, 0);
    m_script = nullptr;
    arn::SetTaisakuFlows(previous);
    EXPECT_EQ(mode, 18);
    EXPECT_EQ(m_works->GetMode(), -1);
    ASSERT_NE(m_works->GetNewmark(1), nullptr);
    EXPECT_TRUE(m_works->GetNewmark(1)->IsResult()) << m_boxes.LastText().ToUtf8();
    EXPECT_EQ(m_works->GetNewmark(1)->WhatNM(), 0);
    EXPECT_TRUE(SiteState().bGenbaModified);
}
