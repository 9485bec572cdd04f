#pragma once
// CMoridokouKentouDlg: the embankment-works check list of the site, edited
// in place: the flow of steps on the left (one button per page), the page
// of the chosen step in the middle and the step's reference page on the
// right. The width can be changed between 610 and 1210 pixels, the height
// not.
#include "dialogs/input/FowButton.h"
#include "framework/ui/ResizeManage.h"
#include "framework/ui/dialog/Dialog.h"

#include <QPointer>

#include <array>
#include <memory>

class CKentouSheetBase;
class CMoridokouReferencePane;

namespace arn {
class CMoridokouCheckDataSet;
} // namespace arn

class CMoridokouKentouDlg : public CDialog
{
public:
    enum {
        IDD = 339,
        IDC_FLOW_IMPORTANCE = 1025,
        IDC_FLOW_STABILITY = 1026,
        IDC_FLOW_DEFORMATION = 1027,
        IDC_FLOW_RAINFALL = 1028,
        IDC_FLOW_EARTHQUAKE = 1029,
        IDC_FLOW_OUTPUT = 1030,
        IDC_FLOW_SITE = 1031,
        IDC_BROWSER = 1470,
        IDC_PAGE_AREA = 1476,
        IDC_REFERENCE = 1483,
        IDC_EDIT_TEXTS = 1484,
    };
    static constexpr int kPages = 6;
    static constexpr int kMinWidth = 610;
    static constexpr int kMaxWidth = 1210;

    CMoridokouKentouDlg();
    ~CMoridokouKentouDlg() override;

    void SetData(arn::CMoridokouCheckDataSet* data) { m_pData = data; }
    // Shows page n (0-5): the shown page is saved first, the flow buttons
    // follow, and the reference pane loads the step's page.
    void ShowPage(int page);
    int GetShownPage() const { return m_nPage; }
    CKentouSheetBase* GetPage(int page) const;
    CFowButton& FlowButton(int index) { return m_flow[size_t(index)]; }
    // The reference page the pane was last sent to.
    const CString& GetReferencePath() const { return m_reference; }
    CMoridokouReferencePane* GetReferencePane() const;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnGetMinMaxInfo(MINMAXINFO* info) override;

private:
    void OnEditTexts();
    // The check list's report, after the shown page is saved.
    void OnOutput();

    arn::CMoridokouCheckDataSet* m_pData = nullptr;
    std::array<CFowButton, 7> m_flow;
    std::array<std::unique_ptr<CKentouSheetBase>, kPages> m_pages;
    CResizeManage m_resize;
    QPointer<CMoridokouReferencePane> m_browser;
    CString m_reference;
    int m_nPage = 0;
    bool m_bReference = true;
    CSize m_initialSize;
};
