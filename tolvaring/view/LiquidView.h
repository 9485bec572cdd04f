#pragma once
// CLiquidView: the tool's only view. It paints the project (a plan map, the
// boring view or the active case's cross-section) double-buffered through
// the core, hands clicks to the open editor, and pans and zooms the section;
// on a plan map its mouse goes to the plan-map operations of the controller. It prints the
// reports the print dialogs chose: the core lays them into a print layout,
// and the view draws the case's figures into their named frames
// (LiquidViewPrint.cpp); the Word export goes through the core as well.
#include "framework/ui/doc/View.h"
#include "geometry/DrawInfo.h"

#include <memory>

class CCase;
class CInsAll3;
class CLiquidApp;
class CManageStage;
class CViewInfo;

class CLiquidView : public CView
{
public:
    // The Word export's message (from the print dialogs through the frame).
    static constexpr UINT WM_WORD_OUT = 0x8023;
    // The close of the map print items (wParam 1 OK, 2 cancel).
    static constexpr UINT WM_PRINT_ITEMS_CLOSED = 0x8020;
    // Zoom limits and steps of the section.
    static constexpr double kZoomMax = 100.0;
    static constexpr double kZoomMin = 1.0;

    explicit CLiquidView(CLiquidApp& app);
    ~CLiquidView() override;

    void OnDraw(CDC* dc) override;
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnRButtonUp(UINT flags, CPoint point) override;
    void OnMButtonDown(UINT flags, CPoint point) override;
    void OnMButtonUp(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;

    // Fits the plan map's transform to the core's map scale.
    void SetDIScale();

    // Printing (the print command 57607 and the preview run these).
    BOOL OnPreparePrinting(CPrintInfo* info) override;
    void OnBeginPrinting(CDC* dc, CPrintInfo* info) override;
    void OnPrepareDC(CDC* dc, CPrintInfo* info = nullptr) override;
    void OnPrint(CDC* dc, CPrintInfo* info) override;
    void OnEndPrinting(CDC* dc, CPrintInfo* info) override;
    // Message 0x8023: the chosen reports as a Word document; answers 0.
    // From the menu line (wParam kWordFromMenu) the section view first
    // offers the case's items, as the print does.
    LRESULT OnWordOut(WPARAM fromMenu, LPARAM);
    static constexpr WPARAM kWordFromMenu = 1;

    // The menu's print and preview: on the plan map the map print items
    // come first; on the boring logs the print runs over the analysis
    // points; otherwise they take the reports the print settings choose,
    // and on the section, when none is chosen, the stability report's
    // items of the active case are offered first.
    void OnPrintCommand();
    void OnPreviewCommand();
    // Message 0x8020: the print items closed; after OK the print or the
    // preview that opened them runs.
    LRESULT OnPrintItemsClosed(WPARAM result, LPARAM);
    // The chosen reports: printed, or a message when there is nothing.
    void PrintChosen();
    // The tool's preview of them, then the printer or the Word report.
    void PreviewChosen();

    CDrawInfo m_drawInfo;
    CDrawInfo m_printDrawInfo;
    // The print layout of the job under way; null between jobs.
    std::unique_ptr<CInsAll3> m_pInsAll;

private:
    CCase* ActiveCase() const;
    // On the section, the case's stability report items, as its result
    // dialog offers them, the choice made before ticked; false when they
    // are cancelled. True at once anywhere else.
    bool ChooseCaseItems();
    // Whether the view shows the active case's cross-section.
    bool ShowsSection() const;
    // The active case while the view shows it (its section or its
    // countermeasure's figure); null on a plan map and the boring view.
    CCase* SectionCase() const;
    // The controller that takes the mouse events of a plan map; null unless
    // the view shows one.
    CManageStage* PlanMapStage();
    // Lays the chosen reports into the layout; false when it cannot begin.
    bool LayReport(CInsAll3& layout);
    // Opens the map print items, for the preview or the print.
    void OpenPrintItems(bool preview);

    CLiquidApp& m_app;
    bool m_printItemsPreview = false;
};
