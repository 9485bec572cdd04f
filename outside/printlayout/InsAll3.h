#pragma once
// CInsAll3: the print-layout page object. Reports fill value slots and lay
// numbered blocks of form files page by page (SetStart, SetPage, SetReturn,
// SetEnd); the host then draws each page (DrawPage) and its figure frames
// (GetGraphDC / DeleteGraphDC) on a PDF page, a printer or a preview.
//
// Page units are twips with y up from the paper's top-left corner: the
// paper spans 0..cx and 0..cy with cy negative (GetPaperSize), as a DC in
// MM_TWIPS sees it. Page length, position and SetSpace are twips too.
#include "framework/Array.h"
#include "framework/Rect.h"
#include "framework/String.h"
#include "framework/Types.h"
#include "outside/printlayout/LayoutPage.h"

#include <map>
#include <memory>
#include <vector>

class CDC;
struct DEVMODE;

class CInsAll3
{
public:
    CInsAll3();
    virtual ~CInsAll3();
    CInsAll3(const CInsAll3&) = delete;
    CInsAll3& operator=(const CInsAll3&) = delete;

    // Host side.
    void SetPrintPageNum(int first); // > 0: pages are numbered from it at the top left
    void SetSoejiFlag(int flag); // 1: "{_x}" and "{^x}" draw as sub- and superscripts
    bool BeginPrinting(); // false only while a run is already open
    void EndPrinting();
    CSize GetPaperSize() const;
    void SetDrawPaper(DEVMODE* devMode, UINT page);
    void DrawPage(CDC* dc, UINT from, UINT to);
    CDC* GetGraphDC(CDC* dc);
    void DeleteGraphDC();
    // The current page's frame outlines drawn over its figures, so that no
    // figure hides a line of its frame.
    void DrawFrameLines(CDC* dc);
    void OnPrintEnd(CDC* dc);

    // Report side.
    void SetStart(CStringArray* values, const CString& folder);
    void SetSpace(int eachPage, int nextPage);
    void SetPage(const CString& form, int flag, const CString& blocks);
    void SetReturn();
    void SetEnd();

    // Laid pages (1-based numbers); null outside 1..count.
    int GetPageCount() const { return int(m_pages.size()); }
    CLayoutPage* GetPage(int page);
    const CLayoutPage* GetPage(int page) const;
    // What could not be laid (unknown forms and blocks, unreadable forms).
    const std::vector<CString>& GetLayoutErrors() const { return m_errors; }
    // The height a block of a form takes on the page (units of SetSpace);
    // 0 for a form or block that cannot be laid.
    int GetBlockHeight(const CString& form, const CString& block);
    bool IsEnded() const { return m_bEnded; }

    // State read and written directly by the reports and hosts.
    int m_nPage = 0; // while laying: the page being filled; after SetEnd: the page count
    int m_nPageLength = 0; // <= 0; |length| - |position| is the space left
    int m_nPosition = 0; // <= 0
    int m_nOrientation = 1; // orientation GetPaperSize answers in: 1 portrait, 2 landscape
    CLayoutPage* m_pCurPage = nullptr; // page being filled, or the page drawn last

private:
    struct PendingBlock
    {
        std::shared_ptr<const CForm> form;
        int blockIndex = 0;
        std::vector<CString> texts;
    };

    std::shared_ptr<const CForm> Form(const CString& name);
    void LayBlock(const std::shared_ptr<const CForm>& form, int blockIndex, int flag);
    std::vector<CString> CopyTexts(const CFormBlock& block) const;
    void BeginPageFor(const CForm& form);
    // True while the current page holds only empty spacing blocks of forms
    // that take any paper: such a page still follows the next form's paper.
    bool HoldsOnlySpacing() const;
    void TurnPageFor(const CForm& form);
    void StartNewPage();
    void ResetEmptyPageGeometry();
    int TopSpace() const { return m_spaceEach + m_spaceNext; }
    void Place(CLayoutPage& page, PendingBlock&& block, int yFromTop, int clipBottom);

    CStringArray* m_pValues = nullptr;
    CString m_folder;
    std::map<CString, std::shared_ptr<const CForm>> m_forms; // per run; null: unreadable
    std::vector<std::unique_ptr<CLayoutPage>> m_pages;
    std::vector<PendingBlock> m_pending; // flag-0 blocks waiting for their row
    std::vector<CString> m_errors;
    int m_spaceEach = 0;
    int m_spaceNext = 0;
    int m_nPrintPageNum = 0;
    int m_nSoeji = 0;
    bool m_bRunOpen = false;
    bool m_bStarted = false;
    bool m_bEnded = false;
    CDC* m_pGraphDC = nullptr;
    int m_nGraphSave = 0;
};
