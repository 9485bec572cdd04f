#pragma once
// CSelectBunkenDlg: "安全率の考え方", the design references behind the
// assumed present safety factor of the back-calculations and behind the
// planned safety factor of the countermeasures. Each list shows the chosen
// reference's picture and what it says; OK keeps both choices for the run.
#include "framework/ui/dialog/Dialog.h"

class CSelectBunkenDlg : public CDialog
{
public:
    enum {
        IDD = 319,
        IDC_ASSUMED = 1425,
        IDC_PLANNED = 1426,
        IDC_ASSUMED_PICTURE = 1427,
        IDC_PLANNED_PICTURE = 1428,
        IDC_ASSUMED_TEXT = 1429,
        IDC_PLANNED_TEXT = 1430,
    };
    static constexpr int kReferences = 9;

    explicit CSelectBunkenDlg(CWnd* parent = nullptr);
    ~CSelectBunkenDlg() override;

    // The list text of a reference, its picture resource and its text on
    // the assumed (planned false) or the planned Fs; empty or 0 outside
    // the list.
    static CString GetListText(int index);
    static int GetPictureId(int index);
    static CString GetContent(int index, bool planned);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    // Both pictures are drawn again with the dialog.
    void OnPaint() override;

private:
    // The text and picture of the list's selection.
    void ShowContent(bool planned);
    void ShowPicture(bool planned);
    int Selection(int listId) const;
};
