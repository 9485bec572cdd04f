#pragma once
// CSlideNameDlg: names a slip face before it is added to the site. OK
// writes the trimmed name into the shape; an empty name is refused.
#include "framework/ui/dialog/Dialog.h"

namespace arn {

class CShape;

class CSlideNameDlg : public CDialog
{
public:
    enum { IDD = 9021, IDC_NAME = 9101 };

    explicit CSlideNameDlg(CWnd* parent = nullptr);
    ~CSlideNameDlg() override;

    // The shape whose name is edited (not owned).
    void SetData(CShape* shape) { m_shape = shape; }
    // The name the entry gives, or a message when it cannot be used.
    static bool CheckName(const CString& entry, CString& name, CString& message);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CShape* m_shape = nullptr;
};

} // namespace arn
