#pragma once
// The modal settings dialogs: the text height of the drawings, the two
// building-standard options, the boring-log colours, backups and the
// countermeasure drawing sizes.
#include "dialogs/CommandDlg.h"
#include "model/reference/DataRefArchOption.h"
#include "stage/ColorButton.h"
#include "stage/ExpEdit.h"

#include <memory>

class CData;

class CSetDrawInfoDlg : public CCommandDlg
{
public:
    enum { IDD = 5200, IDC_HEIGHT = 5201 };
    explicit CSetDrawInfoDlg(CWnd* parent = nullptr);
    bool IsEdited() const { return m_bEdit; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    bool m_bEdit = false;
    CExpEdit m_height;
};

// The option of the project's building standard: the 2019 edition's under
// that standard, else the 2001 edition's. The dialog edits a copy and takes
// it on OK.
class CSetArchOptionDlg : public CCommandDlg
{
public:
    CSetArchOptionDlg(UINT idd, CWnd* parent);
    void SetData(CData* data, int type = 3);
    // The standard whose option is edited (3 or 9).
    int GetOptionType() const { return m_nType; }
    CDataRefArchOption& Working() { return m_option; }

protected:
    void OnOK() override;
    // The page into the working copy; false after a message.
    virtual bool ReadPage() = 0;
    virtual CString Check() const = 0;

    CData* m_pData = nullptr;
    int m_nType = 3;
    CDataRefArchOption m_option;
};

class CSetArchCsbDlg : public CSetArchOptionDlg
{
public:
    enum {
        IDD = 5373,
        IDC_CSB = 5374,
        IDC_LINE = 5375,
        IDC_D50_1 = 5376,
        IDC_CSB_1 = 5377,
        IDC_D50_2 = 5378,
        IDC_CSB_2 = 5379,
        IDC_CONST = 5380,
        IDC_FORMULA = 5381,
        IDC_NOTE = 5382,
    };
    explicit CSetArchCsbDlg(CWnd* parent = nullptr);
    ~CSetArchCsbDlg() override;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    bool ReadPage() override;
    CString Check() const override;

private:
    void OnPageChanged();
    bool m_bReady = false;
    struct Typing;
    std::unique_ptr<Typing> m_typing; // the fields' text, followed as typed
    CExpEdit m_d50[2];
    CExpEdit m_csb[2];
};

class CSetArchTauLDlg : public CSetArchOptionDlg
{
public:
    enum {
        IDD = 5374,
        IDC_USER = 5375,
        IDC_NA_LOW = 5376,
        IDC_NA_HIGH = 5377,
        IDC_TAUL_LOW = 5378,
        IDC_TAUL_HIGH = 5379,
    };
    explicit CSetArchTauLDlg(CWnd* parent = nullptr);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    bool ReadPage() override;
    CString Check() const override;

private:
    void UpdateEnabled();
    CExpEdit m_na[2];
    CExpEdit m_tauL[2];
};

class CSetBoringDlg : public CCommandDlg
{
public:
    enum { IDD = 8082, IDC_COLOR1 = 8083, IDC_DEFAULT = 8086 };
    explicit CSetBoringDlg(CWnd* parent = nullptr);
    CColorButton& ColorButton(int soil) { return m_color[soil]; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void OnDefault();
    CColorButton m_color[3];
};

class CSetBackUpDlg : public CCommandDlg
{
public:
    enum { IDD = 5048, IDC_AUTO = 5049, IDC_INTERVAL = 5050 };
    explicit CSetBackUpDlg(CWnd* parent = nullptr);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
};

// The drawing sizes of the countermeasure sections, edited in place.
class CSetShowCondDlg : public CCommandDlg
{
public:
    enum { IDD = 230, IDC_FONT = 231, IDC_FONT_FS = 232, IDC_LINE = 233 };
    explicit CSetShowCondDlg(CWnd* parent = nullptr);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CExpEdit m_size[3];
};
