#pragma once
// CPreviewDlg: the modal print preview "印刷プレビュー" of a case's report.
// It lays the report out with its own page composer and embedded report
// manager when it opens, shows the pages one at a time, and returns the
// user's choice in m_nResult: 0 "印刷", 1 "Word出力", -1 closed. The opener
// prints or writes Word itself (the manager stays laid out for that).
#include "framework/ui/dialog/Dialog.h"
#include "report/PrnManager.h"

#include <QImage>

#include <memory>

class CARNwinDoc;
class CARNwinView;
class CInsAll3;
class CPrintInfo;
class QLabel;

class CPreviewDlg : public CDialog
{
public:
    enum { IDD = 353 };
    enum : int {
        IDC_FRAME = 8900,
        IDC_PAGE = 8901,
        IDC_PAGES = 8902,
        IDC_PREV = 8905,
        IDC_NEXT = 8906,
        IDC_PRINT = 1209,
        IDC_WORD = 1105,
    };

    explicit CPreviewDlg(CWnd* parent = nullptr);
    ~CPreviewDlg() override;

    // -1: the view's own report kind.
    void SetDocView(CARNwinDoc* doc, CARNwinView* view, int kind = -1);
    void SetCase(arn::CCase* c) { m_pCase = c; }
    // 1 hides "Word出力"; 2 hides "印刷" and numbers no page; -1 both.
    void SetPreviewMode(int mode) { m_nButtonMode = mode; }
    CPrnManager* GetPrnManager() { return &m_Manager; }

    int GetPageCount() const;
    int GetCurPage() const { return m_nCurPage; }
    // Shows a page (1-based); false for a page outside the report.
    bool ShowPage(int page);
    // The page as the preview shows it, at the resolution given.
    QImage RenderPage(int page, int dpi) const;

    int m_nResult = -1;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;

private:
    void Init();
    void MakePages();
    void UpdateButtons();
    void OnPrint();
    void OnWordOut();

    CARNwinDoc* m_pDoc = nullptr;
    CARNwinView* m_pView = nullptr;
    arn::CCase* m_pCase = nullptr;
    int m_nPrintKind = -1;
    int m_nButtonMode = -1;
    int m_nCurPage = 1;
    std::unique_ptr<CInsAll3> m_pInsAll;
    std::unique_ptr<CPrintInfo> m_pPrintInfo;
    mutable CPrnManager m_Manager;
    QLabel* m_pPageView = nullptr;
};
