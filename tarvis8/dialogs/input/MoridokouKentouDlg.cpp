/*
 * Runs the check-list dialog: a column of flow buttons switches between pages that share one area,
 * next to a pane with the reference document of the current page. m_nPage indexes the pages, their
 * buttons and the reference names alike, so the three must keep the same order. The pages edit one
 * data set in place, and the shown page is therefore saved before another is shown, before the
 * text editor or the report opens and before OK closes the dialog. OnInitDialog creates the pages
 * and opens page 5 through the same ShowPage that the buttons use.
 */
#include "dialogs/input/MoridokouKentouDlg.h"

#include "dialogs/input/MoridokouKentouEditComboitemDlg.h"
#include "dialogs/input/MoridokouKentouSheet.h"
#include "dialogs/input/MoridokouPrintDlg.h"
#include "dialogs/input/MoridokouReferencePane.h"
#include "framework/ui/WidgetPeer.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arninput/PathHelpers.h"
#include "outside/arnplan/MoridokouCheck.h"

#include <QVBoxLayout>

namespace {

// The flow buttons in their order: pages 0 to 5, then the output.
constexpr int kMoridokouFlowIds[] = {CMoridokouKentouDlg::IDC_FLOW_IMPORTANCE, CMoridokouKentouDlg::IDC_FLOW_STABILITY,
    CMoridokouKentouDlg::IDC_FLOW_DEFORMATION, CMoridokouKentouDlg::IDC_FLOW_RAINFALL,
    CMoridokouKentouDlg::IDC_FLOW_EARTHQUAKE, CMoridokouKentouDlg::IDC_FLOW_SITE, CMoridokouKentouDlg::IDC_FLOW_OUTPUT};

// One name per page in page order, as ShowPage picks it by m_nPage.
const char16_t* const kMoridokouReferences[] = {u"md1.htm", u"md2.htm", u"md3.mht", u"md4.htm", u"md5.htm", u"md6.htm"};

} // namespace

CMoridokouKentouDlg::CMoridokouKentouDlg()
    : CDialog(IDD, nullptr)
{
    // Each handler holds its own copy of the page number, because the loop variable is gone when a
    // button is pressed.
    for (int page = 0; page < kPages; ++page)
        SetCommandHandler(UINT(kMoridokouFlowIds[page]), [this, page] { ShowPage(page); });
    SetCommandHandler(IDC_EDIT_TEXTS, [this] { OnEditTexts(); });
    SetCommandHandler(IDC_FLOW_OUTPUT, [this] { OnOutput(); });
}

CMoridokouKentouDlg::~CMoridokouKentouDlg() = default;

// Null for a number out of range, and for every page until OnInitDialog has created them.
CKentouSheetBase* CMoridokouKentouDlg::GetPage(int page) const
{
    return (page >= 0 && page < kPages) ? m_pages[size_t(page)].get() : nullptr;
}

CMoridokouReferencePane* CMoridokouKentouDlg::GetReferencePane() const { return m_browser; }

void CMoridokouKentouDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"盛土工検討チェックリスト"));
    t.SetSize(810, 365);
    const char16_t* captions[] = {u"重要度判定\n性能レベル", u"常時の作用に対する\n盛土の安定照査",
        u"常時の作用に対する\n盛土の変形照査", u"降雨時の作用に対する\n盛土の安定照査",
        u"地震時の作用に対する\n盛土の安定・変形照査", u"現場の設定", u"出力"};
    // Each step is a button of 30 and a gap of 14 with the arrow, so the buttons start at 7, 51,
    // 95 and so on; the seventh starts at 271 and has no arrow below it.
    int y = 7;
    for (int i = 0; i < 7; ++i) {
        t.Add(kMoridokouFlowIds[i], ControlKind::PushButton, CString(captions[i]), DWORD(BS_OWNERDRAW) | WS_TABSTOP, 7,
            y, 86, 30);
        y += 30;
        if (i < 6) {
            t.Add(0, ControlKind::Static, CString(u"▼"), SS_CENTER, 7, y + 2, 86, 10);
            y += 14;
        }
    }
    // Only marks the rectangle for the pages: OnInitDialog reads its position, hides it and puts
    // the pages there. Its width equals kPageWidth.
    t.Add(IDC_PAGE_AREA, ControlKind::Static, CString(), 0, 100, 7, 330, 345);
    t.Add(IDC_BROWSER, ControlKind::Custom, CString(), 0, 438, 7, 365, 327);
    t.Add(IDC_EDIT_TEXTS, ControlKind::PushButton, CString(u"登録文字編集"), WS_TABSTOP, 438, 340, 70, 14);
    t.Add(IDC_REFERENCE, ControlKind::PushButton, CString(u"  参考 >>"), 0, 515, 340, 50, 14)->hide();
    t.Add(IDOK, ControlKind::PushButton, CString(u"閉じる"), DWORD(BS_DEFPUSHBUTTON) | WS_TABSTOP, 753, 340, 50, 14);
}

void CMoridokouKentouDlg::DoDataExchange(CDataExchange* dx)
{
    for (int i = 0; i < 7; ++i)
        DDX_Control(dx, kMoridokouFlowIds[i], m_flow[size_t(i)]);
}

BOOL CMoridokouKentouDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CRect window;
    GetWindowRect(&window);
    // Only the width changes, within its bounds; the controls stay.
    m_resize.RemoveAll();
    m_resize.SetBaseRect(
        window.left, window.top, window.right, window.bottom, kMinWidth, window.Height(), kMaxWidth, window.Height());

    m_pages = {std::make_unique<CMoridokouKentouSheet1>(this), std::make_unique<CMoridokouKentouSheet2>(this),
        std::make_unique<CMoridokouKentouSheet3>(this), std::make_unique<CMoridokouKentouSheet4>(this),
        std::make_unique<CMoridokouKentouSheet5>(this), std::make_unique<CMoridokouKentouSheetGenba>(this)};
    // Set ahead of ShowPage(5), which then sees no change of page and does not save a page that
    // was never filled.
    m_nPage = 5;
    if (m_pData)
        m_pData->LoadComboboxItemConfig();

    CRect area;
    if (CWnd* a = GetDlgItem(IDC_PAGE_AREA)) {
        a->GetWindowRect(&area);
        // The rectangle was read in screen coordinates, while MoveWindow on a child expects those
        // of the parent's client area.
        ScreenToClient(&area);
        a->ShowWindow(SW_HIDE);
    }
    for (auto& page : m_pages) {
        // The data set is handed over before Create, so it is already there when the page
        // initialises.
        page->SetCheckDataSet(m_pData);
        page->Create(page->GetTemplateId(), this);
        page->MoveWindow(area);
        page->ShowWindow(SW_HIDE);
    }

    if (QWidget* host = CWidgetPeer::WidgetOf(GetDlgItem(IDC_BROWSER))) {
        auto* layout = new QVBoxLayout(host); // owned by the host
        layout->setContentsMargins(0, 0, 0, 0);
        m_browser = new CMoridokouReferencePane(host); // owned by the host
        m_browser->SetFolder((arn::GetAppPathFolder() + CString(u"PrnFiles")).ToQString());
        layout->addWidget(m_browser);
    }
    ShowPage(5);
    m_initialSize = CSize(window.Width(), window.Height());
    m_bReference = true;
    return TRUE;
}

// Saves the page being left, updates the buttons and pages that change state and loads the
// reference. A number outside the pages is ignored.
void CMoridokouKentouDlg::ShowPage(int page)
{
    if (page < 0 || page >= kPages)
        return;
    // Saving has to come before the loop, which goes by index: from page 5 to page 2, page 2 is
    // shown and filled before page 5 is hidden, and would otherwise read data that lacks the last
    // entries.
    if (m_nPage != page)
        if (CKentouSheetBase* shown = GetPage(m_nPage))
            shown->SaveGrid(&shown->Items());
    for (int i = 0; i < 7; ++i) {
        const bool selected = i == page;
        CFowButton& button = m_flow[size_t(i)];
        // Only a button whose state changes is touched, so at most the old and the new page are
        // hidden or shown. Choosing the current page again just reloads its reference.
        if (selected == button.IsSelected())
            continue;
        if (selected)
            m_nPage = i;
        button.SetSelected(selected);
        button.Invalidate();
        if (i < kPages)
            if (CKentouSheetBase* p = GetPage(i))
                p->ShowPage(selected);
    }
    m_reference = arn::GetAppPathFolder() + CString(u"PrnFiles/") + CString(kMoridokouReferences[m_nPage]);
    if (m_browser)
        m_browser->Navigate(m_reference.ToQString());
}

void CMoridokouKentouDlg::OnEditTexts()
{
    CKentouSheetBase* shown = GetPage(m_nPage);
    if (!shown || !m_pData)
        return;
    // Saved first, because the refill after OK reads the data set and would overwrite entries that
    // exist only in the grid.
    shown->SaveGrid(&shown->Items());
    CMoridokouKentouEditComboitemDlg editor;
    editor.SetData(m_pData);
    // With -1 the active cell has no category, and the editor keeps its own starting one.
    if (const int category = shown->GetSelectIndex(); category != -1)
        editor.SetCategory(category);
    if (editor.DoModal() == IDOK)
        shown->FillGrid(&shown->Items());
}

// The output button has no page, so it does not go through ShowPage; the current page stays
// selected and visible while the report is open.
void CMoridokouKentouDlg::OnOutput()
{
    if (CKentouSheetBase* shown = GetPage(m_nPage))
        shown->SaveGrid(&shown->Items());
    CMoridokouPrintDlg report;
    report.SetData(m_pData);
    report.DoModal();
}

void CMoridokouKentouDlg::OnOK()
{
    if (CKentouSheetBase* shown = GetPage(m_nPage))
        shown->SaveGrid(&shown->Items());
    EndDialog(IDOK);
}

void CMoridokouKentouDlg::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    // Size messages can arrive while the window is being created, before OnInitDialog has set the
    // bounds; a minimum width of 0 marks that state.
    if (m_resize.GetMinTrackSize().x == 0)
        return;
    CRect window;
    GetWindowRect(&window);
    m_resize.Resize(window);
}

void CMoridokouKentouDlg::OnGetMinMaxInfo(MINMAXINFO* info)
{
    // Until the bounds are set the system's own limits stay in place, instead of being replaced by
    // zeros.
    if (m_resize.GetMinTrackSize().x == 0)
        return;
    info->ptMinTrackSize = m_resize.GetMinTrackSize();
    info->ptMaxTrackSize = m_resize.GetMaxTrackSize();
}
