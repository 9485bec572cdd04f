#pragma once
// CCommandDlg: what every command dialog of the stage controller shares: the
// core it edits, an OK and a Cancel button, and the close protocol of a
// modeless dialog: on OK or Cancel it ends itself and, as its very last
// step, sends its close message (wParam the result, lParam what the dialog
// names) to its owner or, failing that, to the main window. The close
// operation that answers may delete the dialog, so nothing of it is touched
// after the message. A modal dialog (close message 0) only ends.
#include "framework/ui/dialog/Dialog.h"

#include <vector>

class CManageCore;

// The calls the stage controller makes on its dialogs (points, refreshes),
// in order, while a log is installed. Dialogs whose content is still to be
// built record the calls they take here.
struct CommandCall
{
    UINT idd;
    const char* what;
    double x;
    double y;
    int flag;
};
// Installs a log (null: none) and returns the previous one.
std::vector<CommandCall>* SetCommandCallLog(std::vector<CommandCall>* log);
void RecordCommandCall(UINT idd, const char* what, double x = 0, double y = 0, int flag = 0);

class CCommandDlg : public CDialog
{
public:
    CCommandDlg(UINT idd, CWnd* parent, UINT closeMessage = 0, WPARAM okResult = 1, WPARAM cancelResult = 2);
    ~CCommandDlg() override;

    void SetManageCore(CManageCore* core) { m_pManageCore = core; }
    CManageCore* GetManageCore() const { return m_pManageCore; }
    UINT GetCloseMessage() const { return m_closeMessage; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void OnOK() override;
    void OnCancel() override;
    // lParam of the close message (the slip-circle editors send their range).
    virtual LPARAM GetCloseLParam() const { return 0; }
    // Ends the dialog and sends the close message with the result.
    void EndAndClose(int endResult, WPARAM closeResult);
    void SetCloseMessage(UINT message) { m_closeMessage = message; }
    void Record(const char* what, double x = 0, double y = 0, int flag = 0) const
    {
        RecordCommandCall(GetTemplateId(), what, x, y, flag);
    }

    CManageCore* m_pManageCore = nullptr;
    bool m_toMainWindow = false; // the close message goes to the main window

private:
    UINT m_closeMessage;
    WPARAM m_okResult;
    WPARAM m_cancelResult;
};
