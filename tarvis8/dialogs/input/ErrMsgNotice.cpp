/*
 * Builds the notice dialogs that share one form and then dresses their controls.
 * LayoutErrMsgNotice describes the controls in the template; ShowErrMsgNotice needs those controls
 * to exist, so it comes after the dialog's creation, with the same two ids.
 */
#include "dialogs/input/ErrMsgNotice.h"

#include "dialogs/input/ErrMsgPictures.h"
#include "framework/ui/WidgetPeer.h"
#include "framework/ui/dialog/Dialog.h"
#include "framework/ui/dialog/DialogTemplate.h"

#include <QLabel>

void LayoutErrMsgNotice(CDialogTemplate& t, const ErrMsgNoticeTexts& texts)
{
    t.SetCaption(texts.caption);
    t.SetSize(360, 200);
    t.Add(0xFFFF, ControlKind::Static, texts.found, SS_LEFT, 7, 7, 346, 10);
    t.Add(0xFFFF, ControlKind::Static, texts.todo, SS_LEFT, 7, 20, 346, 10);
    t.Add(texts.changeId, ControlKind::Static, texts.change, SS_LEFT, 7, 33, texts.changeWidth, 10);
    // Starts one unit after the changed text, which begins at 7: with a width of 60 it stands at
    // 68.
    t.Add(0xFFFF, ControlKind::Static, CString(u"してください。"), SS_LEFT, 8 + texts.changeWidth, 33, 100, 10);
    t.Add(0xFFFF, ControlKind::Static, texts.example, SS_LEFT, 7, 50, 346, 10);
    t.Add(texts.pictureId, ControlKind::Picture, CString(), SS_CENTER | SS_CENTERIMAGE | SS_SUNKEN, 7, 62, 346, 112);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), DWORD(BS_DEFPUSHBUTTON) | WS_TABSTOP, 303, 180, 50, 14);
}

void ShowErrMsgNotice(CDialog& dialog, int changeId, int pictureId, int picture)
{
    if (auto* change = qobject_cast<QLabel*>(CWidgetPeer::WidgetOf(dialog.GetDlgItem(changeId))))
        change->setStyleSheet(QStringLiteral("color: #ff0000; font-weight: bold;"));
    // The picture is two pixels smaller each way than its control, which leaves room for the
    // sunken edge. A missing control or one that is not a QLabel is passed over.
    if (auto* frame = qobject_cast<QLabel*>(CWidgetPeer::WidgetOf(dialog.GetDlgItem(pictureId))))
        frame->setPixmap(ErrMsgPicture(picture, frame->size() - QSize(2, 2)));
}
