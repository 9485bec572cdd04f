#pragma once
// The common form of the input-confirmation notices: what was found, what
// to do with the change to make standing out, "してください。", the
// heading of the example and its picture, and OK.
#include "framework/String.h"

class CDialog;
class CDialogTemplate;

struct ErrMsgNoticeTexts
{
    CString caption;
    CString found;
    CString todo;
    CString change;
    CString example;
    int changeId;
    int pictureId;
    int changeWidth; // dialog units
};

void LayoutErrMsgNotice(CDialogTemplate& t, const ErrMsgNoticeTexts& texts);
// The change in red and bold, and the example picture drawn to its control.
void ShowErrMsgNotice(CDialog& dialog, int changeId, int pictureId, int picture);
