#pragma once
// CEstyTankaMainDlg: the modal "単価設定" of one estimate set, the default
// data (mode 0) or the project's (mode 1), edited in place on one page per
// countermeasure method, with its file buttons. Cancel (or "閉じる" with No)
// puts the set back as it was handed over; OK ends as IDOK only when the set
// was altered.
#include "dialogs/countermeasure/EstyTankaPage.h"
#include "dialogs/countermeasure/EstyTankaSession.h"
#include "framework/Bitmap.h"
#include "framework/ui/controls/ComboBox.h"
#include "framework/ui/controls/Static.h"
#include "stage/ExpEdit.h"
#include "stage/ExpStatic.h"

#include <array>
#include <memory>

class CManageCore;
class CEstyTankaSubARWDlg;
class CEstyTankaSubSCPDlg;

// The page of gravel drains and deep mixing: nothing to edit yet.
class CEstyTankaSubGDDlg : public CEstyTankaPage
{
public:
    enum { IDD = 9003 };
    explicit CEstyTankaSubGDDlg(CWnd* parent = nullptr);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
};

class CEstyTankaMainDlg : public CDialog
{
public:
    enum {
        IDD = 9001,
        IDC_FILE = 9202,
        IDC_COMMENT = 9203,
        IDC_LOAD = 9204,
        IDC_SAVE = 9205,
        IDC_RESET = 9206,
        IDC_METHOD = 9207,
        IDC_FRAME = 9208,
        IDC_FILE_LABEL = 9223,
        IDC_BITMAP = 9225,
        IDC_NOTE = 9226,
    };
    static constexpr int kPictureNote = 9005;

    explicit CEstyTankaMainDlg(CWnd* parent = nullptr);
    ~CEstyTankaMainDlg() override;

    void SetEstyJouken(CManageCore* core, int mode);
    int GetMode() const { return m_session.Mode(); }
    void SetDlgData();
    void GetDlgData();
    void ShowPage(int index);
    CDialog* GetPage(int index) const;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL PreTranslateMessage(MSG* msg) override;

private:
    void OnMethodPicked();
    void OnReset();
    void OnLoad();
    void OnSave();
    void ShowFileName(const CString& path);

    CManageCore* m_pManageCore = nullptr;
    CEstyTankaSession m_session;
    std::unique_ptr<CEstyTankaSubSCPDlg> m_pScp;
    std::unique_ptr<CEstyTankaSubGDDlg> m_pGd;
    std::unique_ptr<CEstyTankaSubGDDlg> m_pMix;
    std::unique_ptr<CEstyTankaSubARWDlg> m_pArw;
    CComboBox m_method;
    CExpEdit m_file, m_comment;
    CExpStatic m_note;
    CStatic m_picture;
    CBitmap m_bitmap;
};
