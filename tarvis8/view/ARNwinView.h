#pragma once
// CARNwinView: the case view in its child frame. This form draws the site's
// section with the shapes the case shows; the case view's editing,
// calculation and printing commands come with its own classes.
#include "framework/ui/doc/View.h"
#include "outside/arncalc/Slice.h"

#include <memory>

class CARNwinDoc;
class CChildFrame;
class CInsAll3;
class CPrnManager;
class CWaitCursor;

namespace arn {
class CCase;
}

class CARNwinView : public CView
{
public:
    CARNwinView();
    ~CARNwinView() override;

    BOOL CreateView(CChildFrame* frame, CARNwinDoc* doc);
    CARNwinDoc* GetCaseDoc() const;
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
    BOOL OnPreparePrinting(CPrintInfo* info) override;
    void OnBeginPrinting(CDC* dc, CPrintInfo* info) override;
    void OnPrepareDC(CDC* dc, CPrintInfo* info = nullptr) override;
    void OnPrint(CDC* dc, CPrintInfo* info) override;
    void OnEndPrinting(CDC* dc, CPrintInfo* info) override;
    void OnInputDataReport();
    void OnFrameLoadReport();
    LRESULT OnCaseReport(WPARAM wParam, LPARAM lParam);
    void OnResultList();
    void OnScreenPrint();
    // The case's section as the screen print draws it, fitted into a
    // rectangle of the DC's logical units with 10 mm margins.
    void DrawPrintSection(CDC* dc, const CRect& rect, arn::CCase* printCase);
    void OnCadSave();
    LRESULT OnCadSaveMessage(WPARAM wParam, LPARAM lParam);
    void OnImageWindow();
    const arn::SHOWINFO& DrawOption() const { return m_drawOption; }
    arn::SHOWINFO& DrawOption() { return m_drawOption; }
    BOOL IsReplyPrint() const { return m_bReplyPrint; }

    // The page composer and report manager of a print run.
    std::unique_ptr<CInsAll3> m_pInsAll;
    std::unique_ptr<CPrnManager> m_pPrnManager;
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

private:
    void SetOutputCommands();
    void ReportPreview(int kind);

    arn::SHOWINFO m_drawOption;
    BOOL m_bReplyPrint = FALSE;
    std::unique_ptr<CWaitCursor> m_pWaitCursor;
};
