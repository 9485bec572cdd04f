/*
 * Lays out a text above a picture with a close button, and leaves the drawing to the derived class
 * through Picture. The picture is requested once, when the dialog opens.
 */
#include "outside/ui/arncalc/RefPictureDlg.h"

#include "framework/ui/WidgetPeer.h"
#include "framework/ui/dialog/DialogTemplate.h"

#include <QLabel>

namespace arn {

CRefPictureDlg::CRefPictureDlg(
    UINT templateId, CWnd* parent, const CString& caption, const CString& text, int textHeight)
    : CDialog(templateId, parent)
    , m_caption(caption)
    , m_text(text)
    , m_textHeight(textHeight)
{
}

CRefPictureDlg::~CRefPictureDlg() = default;

void CRefPictureDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(m_caption);
    t.SetSize(330, 200);
    t.Add(IDC_TEXT, ControlKind::Static, m_text, SS_LEFT, 7, 7, 316, m_textHeight);
    // Top and height share textHeight, so the frame ends at 174 whatever the text takes: a height
    // of 30 gives 40 + 134. The button at 180 thus stays clear.
    t.Add(IDC_PICTURE, ControlKind::Picture, CString(), SS_CENTERIMAGE | SS_SUNKEN, 7, 10 + m_textHeight, 316,
        164 - m_textHeight);
    t.Add(
        IDCANCEL, ControlKind::PushButton, CString(u"閉じる"), DWORD(BS_DEFPUSHBUTTON) | WS_TABSTOP, 273, 180, 50, 14);
}

BOOL CRefPictureDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (auto* text = qobject_cast<QLabel*>(CWidgetPeer::WidgetOf(GetDlgItem(IDC_TEXT))))
        text->setWordWrap(true);
    // The frame has its real pixel size only now, and the virtual Picture could not be called from
    // the base constructor.
    if (auto* frame = qobject_cast<QLabel*>(CWidgetPeer::WidgetOf(GetDlgItem(IDC_PICTURE))))
        frame->setPixmap(Picture(frame->size() - QSize(2, 2)));
    return TRUE;
}

} // namespace arn
