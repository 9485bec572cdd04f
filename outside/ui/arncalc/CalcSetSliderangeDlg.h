#pragma once
// CCalcSetSliderangeDlg: the range both ends of a repeated arc must lie in
// (the x and the elevation of its entry and exit); circles that leave it
// are not computed. An empty field leaves that side open.
#include "framework/ui/dialog/Dialog.h"

namespace arn {

class CRepeateKey;

class CCalcSetSliderangeDlg : public CDialog
{
public:
    enum { IDD = 9026, IDC_LEFT = 9161, IDC_RIGHT = 9162, IDC_BOTTOM = 9163, IDC_TOP = 9164 };

    explicit CCalcSetSliderangeDlg(CWnd* parent = nullptr);
    ~CCalcSetSliderangeDlg() override;

    // The key edited (not owned).
    void SetData(CRepeateKey* key) { m_key = key; }
    // With results, a changed range asks first: they are cleared.
    void SetConfirmMessage(int resultsExist, const CString& text)
    {
        m_confirm = resultsExist != 0;
        m_confirmText = text;
    }

    // The four fields as the key takes them; false with the message when a
    // field is no number, the left end lies right of the right one or the
    // lower end above the upper one.
    static bool Apply(const CString& left, const CString& right, const CString& bottom, const CString& top,
        CRepeateKey& key, bool& changed, CString& message);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CRepeateKey* m_key = nullptr;
    bool m_confirm = false;
    CString m_confirmText;
};

} // namespace arn
