#pragma once
// CRefPictureDlg: the form of the explanation dialogs of the calculation
// settings: a text, a picture the dialog draws to the size of its frame,
// and "閉じる".
#include "framework/ui/dialog/Dialog.h"

#include <QPixmap>

namespace arn {

class CRefPictureDlg : public CDialog
{
public:
    enum { IDC_TEXT = 9821, IDC_PICTURE = 9822 };

    ~CRefPictureDlg() override;

protected:
    // textHeight: the dialog units the text takes above the picture.
    CRefPictureDlg(UINT templateId, CWnd* parent, const CString& caption, const CString& text, int textHeight);
    virtual QPixmap Picture(const QSize& size) const = 0;
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;

private:
    CString m_caption;
    CString m_text;
    int m_textHeight;
};

} // namespace arn
