#pragma once
// A project for the hazard-map dialogs' tests: the controller, a main
// window that answers the hazard dialogs' close messages through it as the
// program's frame does, and a plan map of a metre a pixel with the device's
// y running south (a plane point (X, Y) is the pixel (Y, -X)).
#include "framework/MessageBox.h"
#include "framework/Wnd.h"
#include "geometry/DrawInfo.h"
#include "model/AppMessage.h"
#include "model/ManageCore.h"
#include "stage/ManageStage.h"

#include <gtest/gtest.h>

#include <vector>

namespace hazardfixture {

class HazardFrame : public CWnd
{
public:
    explicit HazardFrame(CManageStage& stage)
        : m_stage(stage)
    {
        AfxSetMainWnd(this);
    }
    ~HazardFrame() override { AfxSetMainWnd(nullptr); }

    struct Message
    {
        UINT id;
        WPARAM wParam;
        long answer;
    };
    std::vector<Message> messages;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM) override
    {
        const UINT r = UINT(wParam);
        long answer = 0;
        switch (message) {
        case 0x813A:
            answer = m_stage.CmdHazardPolyClose(r);
            break;
        case 0x8130:
            answer = m_stage.CmdHazardZoningClose(r);
            break;
        case 0x8136:
            answer = m_stage.CmdHazardMeshClose(r);
            break;
        case 0x813C:
            answer = m_stage.CmdHazardTerritoryClose(r);
            break;
        case WM_APP_PROGRESS_STEP: // a long import goes on as the frame lets it
            answer = 1;
            break;
        default:
            break;
        }
        messages.push_back({message, wParam, answer});
        return answer;
    }

private:
    CManageStage& m_stage;
};

class HazardProject : public ::testing::Test
{
protected:
    HazardProject()
    {
        core.m_Data.Default();
        core.m_Core.Init();
        stage.SetManageCore(&core);
        di._pxPerMmX = 1.0;
        di._pxPerMmY = -1.0;
    }
    ~HazardProject() override { DispatchPostedMessages(); }

    CCoreHazard& Hazard() { return core.m_Core.m_CoreHazard; }
    CDialog* Slot(CManageStage::Slot slot) { return stage.GetSlot(slot); }
    // A left click on the plane point (X, Y) through the controller.
    void Click(double x, double y) { stage.LButtonDown(&di, 0, CPoint(int(y), int(-x))); }
    void RightClick(double x, double y) { stage.RButtonDown(&di, 0, CPoint(int(y), int(-x))); }
    // The core's objects in use are its own.
    void ExpectOwnPointers()
    {
        EXPECT_EQ(Hazard().m_pPrmZoning, &Hazard().m_PrmZoning);
        EXPECT_EQ(Hazard().m_pPrmMesh, &Hazard().m_PrmMesh);
        EXPECT_EQ(Hazard().m_pPrmElementArray, &Hazard().m_PrmElementArray);
        EXPECT_EQ(Hazard().m_PrmMesh.m_pUsePoly, &Hazard().m_PrmMesh.m_AreaPoly);
    }
    // A mesh of whole cells from the north-west corner (X1, Y1) and its
    // elements.
    void MakeMesh(double x1, double y1, double x2, double y2, double pitch)
    {
        CPrmMesh& mesh = Hazard().m_PrmMesh;
        mesh.m_dX1 = x1;
        mesh.m_dY1 = y1;
        mesh.m_dX2 = x2;
        mesh.m_dY2 = y2;
        mesh.m_dPitchX = mesh.m_dPitchY = pitch;
        Hazard().CreateElement();
    }

    CManageCore core;
    CManageStage stage;
    HazardFrame frame {stage};
    CDrawInfo di;
    CMessageBoxRecorder boxes;
};

} // namespace hazardfixture
