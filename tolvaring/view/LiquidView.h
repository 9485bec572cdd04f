#pragma once
// CLiquidView: the tool's only view. It paints the project (plan map or
// the active case's cross-section) double-buffered through the core, hands
// clicks to the open editor, and pans and zooms the section.
#include "framework/ui/doc/View.h"
#include "geometry/DrawInfo.h"

class CCase;
class CLiquidApp;
class CViewInfo;

class CLiquidView : public CView
{
public:
    // Zoom limits and steps of the section.
    static constexpr double kZoomMax = 100.0;
    static constexpr double kZoomMin = 1.0;

    explicit CLiquidView(CLiquidApp& app);
    ~CLiquidView() override;

    void OnDraw(CDC* dc) override;
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override { CView::OnLButtonUp(flags, point); }
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT, CPoint) override { }
    void OnRButtonUp(UINT flags, CPoint point) override;
    void OnMButtonDown(UINT flags, CPoint point) override;
    void OnMButtonUp(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;

    // Fits the plan map's transform to the core's map scale.
    void SetDIScale();

    CDrawInfo m_drawInfo;

private:
    CCase* ActiveCase() const;

    CLiquidApp& m_app;
};
