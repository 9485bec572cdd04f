#pragma once
// CDialog: a dialog over a QDialog (or an embedded QWidget for a page or a
// pane body, WS_CHILD in its template). Its controls come from its layout
// function (LayoutDialog) and are found by their ids; GetDlgItem gives one
// window object per control, owned by the dialog, unless a member control
// took the control over (DDX_Control, SubclassDlgItem).
//
// DoModal lays the dialog out, runs OnInitDialog, and shows it
// application-modal through the dialog runner, returning EndDialog's value;
// Create makes a hidden modeless window above its owner, or an embedded
// one. Enter presses the default button (in a grid it is the grid's: it
// ends the cell being edited), Escape sends IDCANCEL (in a cell editor it
// gives the entry up), and WM_NEXTDLGCTL moves the focus along the tab
// order. OK first takes into its grid the cell still being edited, so that
// OnOK reads it.
#include "framework/MessageBox.h"
#include "framework/Wnd.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

class CDataExchange;
class CDialogTemplate;
class QWidget;

using INT_PTR = intptr_t;

class CDialog : public CWnd
{
public:
    CDialog();
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    ~CDialog() override;

    virtual INT_PTR DoModal();
    // A modeless dialog (hidden unless its template is WS_VISIBLE).
    virtual BOOL Create(UINT templateId, CWnd* parent = nullptr);
    void EndDialog(int result);
    BOOL DestroyWindow() override;

    // DoDataExchange both ways; FALSE when a value could not be read.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);

    CWnd* GetDlgItem(int id) const override;
    // Puts control in the place of the dialog's control id.
    BOOL AttachDlgItem(int id, CWnd* control) override;
    void SetDlgItemText(int id, const CString& text);
    int GetDlgItemText(int id, CString& text) const;
    void SetDlgItemInt(int id, UINT value, BOOL isSigned = TRUE);
    UINT GetDlgItemInt(int id, BOOL* translated = nullptr, BOOL isSigned = TRUE) const;
    void CheckDlgButton(int id, UINT check);
    UINT IsDlgButtonChecked(int id) const;
    void CheckRadioButton(int firstId, int lastId, int checkId);
    int GetCheckedRadioButton(int firstId, int lastId) const;
    void GotoDlgCtrl(CWnd* control);
    void NextDlgCtrl() const;
    void PrevDlgCtrl() const;
    void SetDefID(UINT id);
    DWORD GetDefID() const;
    void CenterWindow(CWnd* alternateOwner = nullptr);
    // Ids of the controls in template (tab) order.
    std::vector<int> ControlIds() const;

    UINT GetTemplateId() const { return m_templateId; }
    BOOL IsModal() const { return m_modal; }
    int GetModalResult() const { return m_modalResult; }
    // The dialog's widget (null before DoModal or Create).
    QWidget* Widget() const;

    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnCmdMsg(UINT id, int code, void* extra) override;
    void OnClose() override;

    // Runs a modal dialog that is laid out and initialised until EndDialog.
    // The programs use the default (Qt's modal loop); tests script it.
    using Runner = std::function<void(CDialog& dialog)>;
    // Installs a runner and returns the previous one; empty restores Qt's.
    static Runner SetRunner(Runner runner);

protected:
    // The dialog's design: every control with its id, kind, text and style.
    virtual void LayoutDialog(CDialogTemplate&) { }
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    virtual void DoDataExchange(CDataExchange*) { }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    CWnd* m_pParentWnd = nullptr;

private:
    friend class CDataExchange;
    BOOL Build(CWnd* parent, bool modal);
    void HookControl(int id, QWidget* widget);
    void Notify(int id, UINT code);
    QWidget* ControlWidget(int id) const;
    void PressDefaultButton();
    // Ends the cell editors open in the dialog's grids, their entries taken;
    // false when a grid refused one (or the dialog went meanwhile).
    bool CommitGridEdits();
    void MoveFocus(bool previous) const;

    struct Control;
    UINT m_templateId = 0;
    bool m_modal = false;
    bool m_ended = false;
    int m_modalResult = -1;
    int m_defId = -1;
    std::vector<Control> m_controls;
    mutable std::map<int, std::unique_ptr<CWnd>> m_items; // made by GetDlgItem
    // Member controls, each with its life token (a member may go first).
    std::map<int, std::pair<CWnd*, std::weak_ptr<const int>>> m_attached;
};

// The dialog that owns a control window, for the data exchange.
class CDialogEx : public CDialog
{
public:
    using CDialog::CDialog;
    void SetBackgroundColor(COLORREF color, BOOL repaint = TRUE);
};
