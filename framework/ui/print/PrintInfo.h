#pragma once
// CPrintDialog: the print dialog's request and answer (pages, copies, the
// device mode), and the printer the job prints on. It is shown through one
// replaceable handler; the programs use Qt's print dialog, which always
// offers a PDF file (whatever PD_HIDEPRINTTOFILE says), or, with no printer
// installed, the prompt for the PDF file (PrintTarget.h); tests answer in
// code. A new dialog starts from the last one's answer, so that the setup
// dialog's choice serves the later runs. CPrintInfo: one print or preview
// job's state as the view's printing hooks see it.
#include "framework/DevMode.h"
#include "framework/Rect.h"
#include "framework/String.h"
#include "framework/Types.h"

#include <functional>
#include <memory>

class CWnd;
class QPrinter;

enum : DWORD {
    PD_ALLPAGES = 0x00000000,
    PD_SELECTION = 0x00000001,
    PD_PAGENUMS = 0x00000002,
    PD_NOSELECTION = 0x00000004,
    PD_NOPAGENUMS = 0x00000008,
    PD_PRINTTOFILE = 0x00000020,
    PD_PRINTSETUP = 0x00000040,
    PD_USEDEVMODECOPIES = 0x00040000,
    PD_HIDEPRINTTOFILE = 0x00100000,
};

struct PRINTDLG
{
    DWORD Flags = PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOSELECTION;
    WORD nFromPage = 1;
    WORD nToPage = 0xFFFF;
    WORD nMinPage = 1;
    WORD nMaxPage = 0xFFFF;
    WORD nCopies = 1;
};

class CPrintDialog
{
public:
    explicit CPrintDialog(BOOL printSetupOnly,
        DWORD flags = PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE | PD_NOSELECTION,
        CWnd* parent = nullptr);
    ~CPrintDialog();
    CPrintDialog(const CPrintDialog&) = delete;
    CPrintDialog& operator=(const CPrintDialog&) = delete;

    // IDOK or IDCANCEL.
    intptr_t DoModal();
    // Paper and orientation chosen; a job may change it page by page.
    DEVMODE* GetDevMode() { return &m_devMode; }
    int GetFromPage() const { return (m_pd.Flags & PD_PAGENUMS) ? m_pd.nFromPage : 0; }
    int GetToPage() const { return (m_pd.Flags & PD_PAGENUMS) ? m_pd.nToPage : 0; }
    BOOL PrintAll() const { return (m_pd.Flags & (PD_PAGENUMS | PD_SELECTION)) == 0; }
    BOOL PrintRange() const { return (m_pd.Flags & PD_PAGENUMS) != 0; }
    QPrinter* Printer() const { return m_printer.get(); }
    // The PDF file the dialog proposes: "<name>.pdf" in the folder (the
    // folder of the last PDF when empty). The name also names the job.
    void SetPdfProposal(const CString& folder, const CString& name);
    const CString& GetPdfFolder() const { return m_pdfFolder; }

    PRINTDLG m_pd;

    using Handler = std::function<intptr_t(CPrintDialog&)>;
    // Installs a handler and returns the previous one; empty restores Qt's
    // print dialog.
    static Handler SetHandler(Handler handler);
    // How the printer of a job without a dialog (direct printing, preview)
    // is set up; empty: as PrintTarget.h says.
    using Setup = std::function<void(QPrinter&)>;
    static Setup SetDirectSetup(Setup setup);
    // The paper of a preview.
    void ApplyDirectSetup();
    // The printer of a direct job: where the last dialog sent its job
    // (PrintTarget.h); FALSE when the PDF prompt asked instead was cancelled.
    BOOL SetUpDirect();

private:
    std::unique_ptr<QPrinter> m_printer;
    DEVMODE m_devMode;
    CString m_pdfFolder;
};

class CPrintInfo
{
public:
    CPrintInfo();
    ~CPrintInfo();
    CPrintInfo(const CPrintInfo&) = delete;
    CPrintInfo& operator=(const CPrintInfo&) = delete;

    void SetMinPage(UINT page) { m_pPD->m_pd.nMinPage = WORD(page); }
    void SetMaxPage(UINT page) { m_pPD->m_pd.nMaxPage = WORD(page); }
    UINT GetMinPage() const { return m_pPD->m_pd.nMinPage; }
    UINT GetMaxPage() const { return m_pPD->m_pd.nMaxPage; }
    UINT GetFromPage() const;
    UINT GetToPage() const;

    std::unique_ptr<CPrintDialog> m_pPD;
    BOOL m_bDirect = FALSE;
    BOOL m_bPreview = FALSE;
    BOOL m_bContinuePrinting = TRUE;
    UINT m_nCurPage = 1;
    UINT m_nNumPreviewPages = 1;
    CRect m_rectDraw; // the page's printable area in logical units
    CString m_strPageDesc;
    void* m_lpUserData = nullptr;
};
