#pragma once
// CInputBoxDlg: a modal one-line prompt with the caller's caption, prompt
// and initial text; the entry comes back trimmed.
#include "framework/ui/controls/Static.h"
#include "framework/ui/dialog/Dialog.h"
#include "stage/ExpEdit.h"

#include <functional>

class CInputBoxDlg : public CDialog
{
public:
    enum { IDD = 3036, IDC_EDIT = 3181, IDC_PROMPT = 3182 };

    explicit CInputBoxDlg(CWnd* parent = nullptr);
    ~CInputBoxDlg() override;

    void SetText(CString caption, CString prompt, CString initial);
    CString GetInputText() const { return m_result; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL PreTranslateMessage(MSG* msg) override;

private:
    CStatic m_prompt;
    CExpEdit m_edit;
    CString m_caption;
    CString m_promptText;
    CString m_initial;
    CString m_result;
};

// A new name for an entry of a named list, asked in the input box with the
// proposal initial; a name that taken says is in use already is refused
// with a message. False when cancelled or refused.
bool AskUniqueName(const CString& caption, const CString& prompt, const CString& initial,
    const std::function<bool(const CString&)>& taken, CString& name);
