#pragma once
// A project of judged analysis points for the result dialogs' tests, a main
// window that records what the dialogs send, and a modal runner that
// records the dialogs run and answers them.
#include "../../dunmarrow/map/MainWindowRecorder.h"
#include "framework/MessageBox.h"
#include "framework/ui/dialog/Dialog.h"
#include "framework/ui/grid/Spread7.h"
#include "liquefaction/PrmAnapack.h"
#include "model/ManageCore.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace resultfixture {

// A judged point of sand down to 20 m with boring rows every metre from
// 1.3 m and a soil test every metre; the new point is selected.
inline CPrmAnapack& AddJudgedPoint(CManageCore& core, const CString& name, int rows)
{
    CPrmAnalyzeArray& points = core.m_Core.m_CoreLiquid.m_PrmAnalyzeArray;
    CPrmAnapack* p = points.AddNew(core.m_Core.GetType());
    p->SetName(name);
    p->hw() = 1.0;
    p->hwReal() = 1.0;
    for (double depth : {5.0, 20.0}) {
        tagSOIL* s = p->SoilInspect().AddNew();
        s->depth = depth;
        s->gmt = 18;
        s->gmsat = 19;
        s->gmt2d = 9;
        s->soilType = 1;
        s->age = 0;
    }
    p->SoilInspect().CalcH();
    for (int i = 0; i < rows; ++i) {
        tagBORING* b = p->BoringInspect().AddNew();
        b->depth = 1.3 + i;
        b->NInspect = b->N = 3.0 + i;
    }
    for (int i = 1; i <= 20; ++i) {
        tagTEST* t = p->test().AddNew();
        t->depth = i;
        t->FC = 10.0;
        t->Ip = 5.0;
        t->D50 = 0.2;
        t->D10 = 0.01;
    }
    p->AnaID() = points.CreateAnaID();
    p->SetAmax(0, 200.0);
    p->SetAmax(1, 350.0);
    p->UpdatePlan(true);
    points.SetSelAnalyze(points.GetSize() - 1);
    core.CalcLiquidAll(true, false);
    return *p;
}

// The first row whose cell in the column takes entries; -1 when none.
inline long FirstEditableRow(const CSpread7& grid, long col)
{
    for (long r = 1; r <= grid.GetMaxRows(); ++r)
        if (grid.CanEdit(col, r))
            return r;
    return -1;
}

class ResultProject : public ::testing::Test
{
protected:
    ~ResultProject() override
    {
        CDialog::SetRunner(m_previous);
        DispatchPostedMessages();
    }

    // A project of the type with the given slots chosen.
    void Start(int type, std::initializer_list<int> chosen)
    {
        core.m_Data.Default();
        core.m_Core.Init();
        CPrmQuake& q = core.m_Core.m_CoreCommon.m_PrmQuake;
        q.type = type;
        q.ChangedDefault();
        q.M = 7.5;
        for (int& b : q.bQuake)
            b = 0;
        for (int s : chosen)
            q.bQuake[s] = 1;
        for (tagTYPEGROUND& g : q.typeGround)
            g.dValue[0] = g.dValue[1] = 1.0;
    }
    // A judged point (AddJudgedPoint); the new point is selected.
    CPrmAnapack& AddPoint(const CString& name, int rows) { return AddJudgedPoint(core, name, rows); }
    CPrmAnalyzeArray& Points() { return core.m_Core.m_CoreLiquid.m_PrmAnalyzeArray; }

    // Modal dialogs record their ids and end with the answer, after an
    // optional look at them (which may end them itself).
    void AnswerModal(int answer, std::function<void(CDialog&)> look = {})
    {
        m_previous = CDialog::SetRunner([this, answer, look](CDialog& d) {
            modalIds.push_back(d.GetTemplateId());
            if (look)
                look(d);
            if (d.GetModalResult() == -1)
                d.EndDialog(answer);
        });
    }

    MainWindowRecorder frame;
    CManageCore core;
    CMessageBoxRecorder boxes;
    std::vector<UINT> modalIds;

private:
    CDialog::Runner m_previous;
};

} // namespace resultfixture
