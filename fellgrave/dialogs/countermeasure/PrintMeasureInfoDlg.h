#pragma once
// CPrintMeasureInfoDlg: which sections of a stability report to print, for
// one stability set of the active case (0: after liquefaction, 1: with the
// countermeasures). Each set has a page of four boxes; only the set's page
// shows. OK needs one box of the set ticked and switches the set's report
// on; Cancel gives back the switches as they were handed over.
#include "dialogs/CommandDlg.h"
#include "model/PrintInfo.h"

#include <array>
#include <memory>

class CPrintMeasureInfoChildDlg : public CDialog
{
public:
    enum {
        IDD = 232,
        IDC_ALL_ON = 3167,
        IDC_ALL_OFF = 3168,
    };
    explicit CPrintMeasureInfoChildDlg(CWnd* parent = nullptr);

    // The print settings and the page's set; shows that set's four boxes.
    void SetPage(tagPRINTINFO* info, int set);
    void SetDlgData();
    void GetDlgData();
    BOOL IsExistCheck() const;
    // The box of an item (0..3) of a set.
    static int BoxId(int set, int item);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;

private:
    void CheckAll(UINT check);

    tagPRINTINFO* m_pInfo = nullptr;
    int m_nSet = 0;
};

class CPrintMeasureInfoDlg : public CCommandDlg
{
public:
    enum {
        IDD = 231,
        IDC_FRAME = 1459,
        IDC_GROUP = 1482,
    };
    explicit CPrintMeasureInfoDlg(CWnd* parent = nullptr);
    ~CPrintMeasureInfoDlg() override;

    // Keeps the core and saves its stability switches for Cancel.
    void SetManageCore(CManageCore* core);
    CPrintMeasureInfoChildDlg* GetPage(int set) const { return m_pages[size_t(set & 1)].get(); }

    int m_nAnteiNo = 0; // the stability set, set by the caller

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    // Enter walks to the next control unless OK has the focus.
    BOOL PreTranslateMessage(MSG* msg) override;

private:
    tagPRINTINFO* PrintInfo() const;

    std::array<std::unique_ptr<CPrintMeasureInfoChildDlg>, 2> m_pages;
    tagPRINTINFO m_saved;
};
