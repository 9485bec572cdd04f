#pragma once
// CEstyTankaDataEditDlg: the small modal editor of one labour row of the
// sand-compaction-pile unit prices: its pile size, length reference and
// price. The caller sets the caption and the row, and takes the row back
// after IDOK; OK without an alteration ends as Cancel.
#include "countermeasure/estimate/EstyTanka.h"
#include "framework/ui/dialog/Dialog.h"
#include "stage/ExpEdit.h"

class CEstyTankaDataEditDlg : public CDialog
{
public:
    enum { IDD = 9004, IDC_SPEC = 9217, IDC_LENGTH = 9218, IDC_PRICE = 9222 };

    explicit CEstyTankaDataEditDlg(CWnd* parent = nullptr);

    // Empty keeps the dialog's own caption.
    CString m_strCaption;
    CEstyTanka m_tanka;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL PreTranslateMessage(MSG* msg) override;

private:
    CEstyTanka m_original;
    CExpEdit m_spec, m_length, m_price;
};
