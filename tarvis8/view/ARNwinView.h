#pragma once
// CARNwinView: the case view in its child frame. It draws the case's
// section (the site's shapes or the countermeasure works), the grid, the
// repeated-arc ranges and results, the slice figure, the ponded arc and on
// request the strata table; it turns the mouse into input for the mode in
// force, recognises strata, starts every calculation of the case and
// answers the requests of the modeless calculation dialogs. Its handlers
// are plain members: they run without a shown window, drawing on a
// recording context when the view has no widget.
//
// The sources are split by concern: ARNwinView.cpp (structure, commands
// table), ARNwinViewDraw.cpp (paint, strata table), ARNwinViewMouse.cpp,
// ARNwinViewStrata.cpp (recognition), ARNwinViewRepeat.cpp (repeated-arc
// kinds), ARNwinViewCalc.cpp (designated slip, countermeasures),
// ARNwinViewDisplay.cpp (display and settings), ARNwinViewReplies.cpp
// (dialog replies and checks), ARNwinViewZoom.cpp (zoom and grid),
// ARNwinViewPrint.cpp, ARNwinViewCad.cpp and ARNwinViewImage.cpp (printing,
// Word reports, screen print, CAD saves and the image window).
#include "framework/DCRecorder.h"
#include "framework/ui/controls/SysColor.h"
#include "framework/ui/doc/ScrollView.h"
#include "outside/arncalc/Slice.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ViewInf.h"

#include <functional>
#include <memory>

class CARNwinDoc;
class CChildFrame;
class CInsAll3;
class CPrnManager;
class CWaitCursor;
class CMainFrame;
class CCalcWeakSoilDlg;

namespace arn {
class CArcCase;
class CConditionList;
class CRepeatList;
class CShape;
class CTaisakukou;
class CTansuiArc;
} // namespace arn

class CARNwinView : public CScrollView
{
public:
    // Commands of the view.
    enum : UINT {
        ID_ZOOM_IN = 32867,
        ID_ZOOM_FIT = 32868,
        ID_STRATUM_RECOGNITION = 32838,
        ID_STRATUM_UNDO = 33016,
        ID_STRATUM_EDIT = 33015,
        ID_NOT_PASS_STRATA = 32873,
        ID_STRATUM_PROPS = 32896,
        ID_SOIL_CONSTANTS = 33001,
        ID_DESIGNATED_STRENGTH = 32991,
        ID_SLICE_WIDTH = 32990,
        ID_CALC_CONDITIONS = 32992,
        ID_PASS_LINES = 33078,
        ID_TENDRA_LINK = 33045,
        ID_SLICE_FIGURE = 32964,
        ID_SLICE_INFO = 32993,
        ID_STRATA_TABLE = 33091,
        ID_REPEATED_ARC = 32913,
        ID_ARC_REVERSE = 33034,
        ID_ARC_PONDED = 33037,
        ID_ARC_CRACK = 33048,
        ID_NEWMARK = 33060,
        ID_ANCHOR_OPTION = 33080,
        ID_GEOTEXTILE = 33090,
        ID_DESIGNATED_SLIP = 32957,
    };
    // Messages the view answers.
    enum : UINT {
        WM_STRATUM_PROPS = 0x436,
        WM_DELETE_CUT = 0x437,
        WM_DELETE_FILL = 0x438,
        WM_NOTHING = 0x43c,
        WM_DESIGN_STANDARD = 0x43f,
        WM_RESULT_DETAIL = 0x440,
        WM_REPEAT_PRINT_ITEMS = 0x442,
        WM_ANCHOR_DETAIL = 0x443,
        WM_ANCHOR_PRINT_ITEMS = 0x444,
        WM_ANCHOR_OPTION_CLOSED = 0x446,
        WM_CRACK_CLOSED = 0x44B,
        WM_GEOTEXTILE_CLOSED = 0x450,
    };
    static constexpr int kMenuView = 107;

    CARNwinView();
    ~CARNwinView() override;

    BOOL CreateView(CChildFrame* frame, CARNwinDoc* doc);
    CARNwinDoc* GetCaseDoc() const;
    // The case document's objects (null without a document).
    arn::CCase* GetCase() const;
    arn::CArcCase* GetArcCase() const;
    arn::CTaisakukou* GetTaisakukou() const;
    arn::CTansuiArc* GetTansuiArc() const;

    // Structure and drawing.
    void OnInitialUpdate() override;
    void OnDraw(CDC* dc) override;

    // Printing, Word reports, screen print, CAD saves and the image window
    // (ARNwinViewPrint.cpp, ARNwinViewCad.cpp, ARNwinViewImage.cpp).
    enum : UINT {
        ID_RESULT_LIST = 33002,
        ID_SCREEN_PRINT = 33017,
        ID_INPUT_DATA_REPORT = 33018,
        ID_FRAME_LOAD_REPORT = 33022,
        ID_CAD_SAVE = 32985,
        ID_IMAGE_WINDOW = 33053,
        WM_CAD_SAVE = 0x43D,
        WM_CASE_REPORT = 0x463,
    };
    // The report kind of the document's state.
    int GetPrintKind() const;
    // The report kind of a case printed through this view: a stored result
    // of the safety list that is a designated slip, or a result of another
    // case, is the standard report of that result alone (nothing of this
    // view's repeated arcs, countermeasures or ponding); any other case
    // takes the view's kind.
    int CaseReportKind(const arn::CCase* c) const;
    BOOL OnPreparePrinting(CPrintInfo* info) override;
    void OnBeginPrinting(CDC* dc, CPrintInfo* info) override;
    void OnPrepareDC(CDC* dc, CPrintInfo* info = nullptr) override;
    void OnPrint(CDC* dc, CPrintInfo* info) override;
    void OnEndPrinting(CDC* dc, CPrintInfo* info) override;
    void OnInputDataReport();
    void OnFrameLoadReport();
    LRESULT OnCaseReport(WPARAM wParam, LPARAM lParam);
    // The case's report of that kind as a Word document, its path asked.
    void WriteCaseWord(arn::CCase* c, int kind);
    void OnResultList();
    void OnScreenPrint();
    // The case's section as the screen print draws it, fitted into a
    // rectangle of the DC's logical units with 10 mm margins.
    void DrawPrintSection(CDC* dc, const CRect& rect, arn::CCase* printCase);
    void OnCadSave();
    LRESULT OnCadSaveMessage(WPARAM wParam, LPARAM lParam);
    void OnImageWindow();
    BOOL IsReplyPrint() const { return m_bReplyPrint; }

    // The page composer and report manager of a print run.
    std::unique_ptr<CInsAll3> m_pInsAll;
    std::unique_ptr<CPrnManager> m_pPrnManager;
    // The page composer the reports lay their blocks into while a report
    // manager lays out (its own or the preview's; not owned).
    CInsAll3* m_pReportLayout = nullptr;
    // 0 not set; 100 input-coordinate data; 101 slope-frame load sheet;
    // else the report kind taken when printing begins.
    int m_nPrintKind = 0;
    // The case the next print run reports (not owned).
    arn::CCase* m_pPrintCase = nullptr;
    arn::SHOWINFO m_savedDrawOption;
    bool m_bDrawOptionSaved = false;
    BYTE m_bPeculiarRock = 0;
    // The page kind the last screen print drew.
    int m_nLastScreenPrintKind = -1;

    void DrawStrataTable(CDC* dc);
    void DrawPondedStepText(CDC* dc, const CString& text);
    void SaveAndResetDrawOption(arn::SHOWINFO* destination = nullptr);
    const arn::SHOWINFO& DrawOption() const { return m_drawOption; }
    arn::SHOWINFO& DrawOption() { return m_drawOption; }
    arn::ViewInf& ViewInfo() { return m_viewInf; }
    BOOL IsStrataTableShown() const { return m_bStrataTable; }

    // Mouse.
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;
    void SendInputPoint(const arn::CDPoint& point);
    BOOL IsPanning() const { return m_bPanning; }
    double GetZoomFrameRatio() const { return m_dZoomFrameRatio; }
    const CRect& GetZoomFrame() const { return m_rcZoomFrame; }
    // The section point of a client point at the current scroll position.
    arn::CDPoint ClientToSection(CPoint point);

    // Stratum recognition.
    void OnStratumRecognition();
    int AskStratumRecognition();
    void OnStratumUndo();

    // The strata's coordinates, and the strata slip circles may not pass.
    void OnStratumEdit();
    void OnNotPassStrata();

    // Repeated-arc calculations.
    void OnRepeatedArc();
    void OnArcReverse();
    void OnArcCrack();
    // The ponded-slope calculation over repeated arcs (33037).
    void OnArcPonded();
    LRESULT OnCrackClosed();
    CCalcWeakSoilDlg* GetCrackDlg() const { return m_pCrackDlg.get(); }
    // The anchor-check (33080) and geotextile (33090) flows, and their end.
    void OnOptionFlow(UINT id);
    LRESULT OnOptionFlowClosed(UINT message);
    arn::CCase* GetCalcCase() const { return m_pCalcCase; }
    // The Newmark sliding displacement (33060): over repeated arcs, or on
    // the designated arc through the works' flow.
    void OnNewmark();

    // Designated slip and countermeasures.
    void OnDesignatedSlip();
    // Why a case cannot be computed, in the designated-slip command's words:
    // the input check of the case first (its codes), then what the slice
    // list found.
    static CString DesignatedSlipText(int inputCode, int sliceCode, const CString& caseName);
    void OnWorksCommand(UINT id);

    // Display and settings.
    void OnSliceFigure();
    void OnStrataTable();
    void OnSliceInfo();
    void OnSoilConstants();
    void OnSliceWidth();
    void OnDesignatedStrength();
    void OnPassLines();
    void OnCalcConditions();
    void OnTendraLink();

    // The checks every repeated-arc kind shares (arbitrary load with the
    // caption, active arc set, input code); false stops the command.
    bool CheckArcInput(const CString& caption, bool acceptCode6, const CString& otherText);

    // Replies, checks.
    int OnStratumProps();
    // A flow removes its planned cut (0) or fill (1).
    LRESULT OnDeleteProject(int fill);
    bool CheckRepeatArcReady();
    void FixSlideStrength();
    // The dialogs a countermeasure flow asks for: the design references
    // (0x43f), the print items of the seepage's repeated arcs (0x442) and
    // of the anchor and geotextile reports (0x444).
    LRESULT OnDesignStandard();
    LRESULT OnRepeatPrintItems();
    LRESULT OnAnchorPrintItems(WPARAM stepwise, LPARAM which);

    // Zoom and grid.
    void OnZoomIn();
    void ZoomAtPoint(CPoint point);
    void OnZoomOut();
    void DrawGrid(CDC* dc);
    BOOL IsZoomFrame() const { return m_bZoomFrame; }
    BOOL IsZoomInEnabled() const { return m_bZoomInEnabled; }
    CSize GetMargins() const { return m_margin; }

    // A context for drawing outside a paint: the widget's, or without a
    // widget one that records into the view's recorder.
    std::unique_ptr<CDC> GetClientDC();
    CDCRecorder& ClientRecorder() { return m_clientRecorder; }

private:
    void SetOutputCommands();
    void ReportPreview(int kind);

    std::unique_ptr<CWaitCursor> m_pWaitCursor;

    void SetCommands();
    void SetUpdates();
    void SetMessages();
    arn::CConditionList* Cl() const;
    arn::CRepeatList* RepeatList() const;
    CMainFrame* MainFrame() const;
    // Before a click gives the centre range a new rectangle: true when no
    // case holds circles searched over it, or the user lets them go.
    bool ConfirmRangeReplace(const arn::CRepeatList& repeat) const;
    // A corner of the centre range under input at the client point, as a
    // click gives it: snapped or rounded, the replacement asked for, the
    // rectangle stored when it is the second corner.
    void TakeRangeCorner(CPoint point);
    bool IsInputScreenCase() const;
    bool IsSimple() const;
    bool IsCountermeasureInUse() const;
    bool IsCountermeasureDrawn() const;
    // The section's range (left, bottom, right, top); false when empty.
    bool SectionRange(double& xmin, double& ymin, double& xmax, double& ymax) const;
    // The scale and origin that fit the section into the client with the
    // view's margins.
    void FitToClient();
    // Snapping by the keys held: 0 none, 1 points, 2 lines.
    int SnapMode() const;
    arn::CDPoint Snap(const arn::CDPoint& point, int mode, double* distance = nullptr) const;
    // A click's point: snapped by the keys held (kept when nothing is
    // found), or without keys rounded to 0.001.
    arn::CDPoint SnapOrRound(const arn::CDPoint& point, int snap) const;
    // The replacement question of a repeated-arc kind (its result store,
    // or kStorePonded for the ponded calculation); false when declined.
    static constexpr int kStorePonded = -1;
    // Whether the arc case's current result is of the kind of the store.
    static bool ArcResultOfKind(const arn::CArcCase& arc, int store);
    // A confirm step, when given, runs once the question is answered and
    // before any result is cleared: false keeps every result and stops.
    bool AskReplace(int kind, const CString& question, const std::function<bool()>& confirm = {});
    // The start every repeated-arc kind with a result store shares: the
    // checks, the replacement question (and the confirm step), then the
    // kind flags of the store, the old and ponded results cleared and the
    // store loaded; false when the command stops.
    bool StartArcKind(int store, const CString& caption, bool acceptCode6, const CString& otherText,
        const CString& question, const std::function<bool()>& confirm = {});
    // The snapped point of a countermeasure click or move: the point or
    // line search of the keys held, then an anchor of the works' placement
    // areas when they ask for it and it lies strictly nearer.
    arn::CDPoint SnapCountermeasure(const arn::CDPoint& point, int snap, bool& anchor) const;
    void MarkModified();
    // What a countermeasure flow calculated or changed belongs to the site:
    // the works' own mark becomes the site's.
    void TakeWorksModified();

    arn::ViewInf m_viewInf;
    CRect m_rcZoomFrame;
    BOOL m_bZoomFrame = FALSE;
    BOOL m_bPanning = FALSE;
    BOOL m_bZoomInEnabled = TRUE;
    int m_bStratumDlgFromDblClk = 0;
    BOOL m_bStrataTable = FALSE;
    HCURSOR m_hCurInput = nullptr;
    HCURSOR m_hCurPan = nullptr;
    HCURSOR m_hCurArrow = nullptr;
    HCURSOR m_hCurZoom = nullptr;
    CPoint m_ptPanOrigin;
    // The press that took the first corner of a centre range: a release
    // away from it ends a drag and takes the second corner there.
    bool m_bRangeDrag = false;
    CPoint m_ptRangePress;
    double m_dZoomFrameRatio = 4.0;
    arn::SHOWINFO m_drawOption;
    arn::CCase* m_pCalcCase = nullptr;
    // Working copies of the case for the replies (first, second).
    arn::CCase m_workCase;
    arn::CCase m_workCase2;
    BOOL m_bReplyPrint = FALSE;
    // The modeless crack calculation dialog while it is open.
    std::unique_ptr<CCalcWeakSoilDlg> m_pCrackDlg;
    // The working copy a calculation dialog made of the case.
    std::unique_ptr<arn::CCase> m_calcCopy;
    // Zoom: the scrollable margins around the section (device units).
    CSize m_margin {30, 30};
    // The section range the zoom was computed on.
    double m_xmin = 0, m_ymin = 0, m_xmax = 0, m_ymax = 0;
    // A countermeasure snap to an anchor happened in the last move.
    bool m_bAnchorSnap = false;
    CDCRecorder m_clientRecorder;
};
