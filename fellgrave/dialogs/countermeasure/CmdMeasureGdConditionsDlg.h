#pragma once
// CCmdMeasureGdSpecDlg: the gravel-drain conditions of the selected
// countermeasure on three pages: the drain (allowed pore-pressure ratio,
// radius, permeability, layout, spacing rounding), the ground (permeability
// as mantissa and power of ten, volume compressibility) and the time factor
// (cycles to liquefaction from FL or given, effective duration, equivalent
// cycles). The pages write into the countermeasure at OK; Cancel restores
// the case's countermeasure list.
#include "dialogs/CommandDlg.h"
#include "countermeasure/PrmMeasureArray.h"
#include "framework/ui/controls/TabCtrl.h"
#include "stage/ExpEdit.h"
#include "stage/ExpStatic.h"

#include <array>
#include <memory>

class CCmdMeasureGdSpecDlg;
class CPrmAnalyzeArray;
class CPrmMeasure;
class CPrmMesGd;

// One page: a child dialog without OK or Cancel of its own, where Enter
// moves to the next control.
class CCmdMeasureGdSpecPage : public CDialog
{
public:
    CCmdMeasureGdSpecPage(UINT idd, CWnd* parent, CCmdMeasureGdSpecDlg* host);
    void SetManageCore(CManageCore* core) { m_pManageCore = core; }
    virtual void SetDlgData(const CPrmMesGd& gd) = 0;
    virtual void GetDlgData(CPrmMesGd& gd) = 0;

protected:
    void OnOK() override { }
    void OnCancel() override { }
    BOOL PreTranslateMessage(MSG* msg) override;
    // The markup labels take the dialog's font.
    void InitLabels(std::initializer_list<CExpStatic*> labels);

    CCmdMeasureGdSpecDlg* m_host;
    CManageCore* m_pManageCore = nullptr;
};

class CCmdMeasureGdSpecDrainDlg : public CCmdMeasureGdSpecPage
{
public:
    enum { IDD = 7032 };
    CCmdMeasureGdSpecDrainDlg(CWnd* parent, CCmdMeasureGdSpecDlg* host);
    void SetDlgData(const CPrmMesGd& gd) override;
    void GetDlgData(CPrmMesGd& gd) override;
    // Repaints both layout pictures, the chosen one normal, the other dimmed.
    void ShowPictures();
    void OnRatioRef();
    void OnPitchRef();
    void OnDrainRef();

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnParentNotify(UINT message, LPARAM lParam) override;

private:
    CExpStatic m_ratioLabel, m_kdLabel;
    CExpEdit m_ratio, m_radius, m_kd, m_pitch;
};

class CCmdMeasureGdSpecGroundDlg : public CCmdMeasureGdSpecPage
{
public:
    enum { IDD = 7031 };
    CCmdMeasureGdSpecGroundDlg(CWnd* parent, CCmdMeasureGdSpecDlg* host);
    void SetDlgData(const CPrmMesGd& gd) override;
    void GetDlgData(CPrmMesGd& gd) override;
    void OnKsRef();
    void OnMvRef();

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

private:
    // ks as mantissa and power of ten; both empty for a blank or 0.
    void ShowKs(double ks);

    CExpStatic m_ksLabel, m_powLabel, m_mvLabel, m_mvUnit;
    CExpEdit m_mantissa, m_exponent, m_mv;
};

class CCmdMeasureGdSpecTimeDlg : public CCmdMeasureGdSpecPage
{
public:
    enum { IDD = 7033 };
    CCmdMeasureGdSpecTimeDlg(CWnd* parent, CCmdMeasureGdSpecDlg* host);
    void SetManageCore(CManageCore* core);
    void SetDlgData(const CPrmMesGd& gd) override;
    void GetDlgData(CPrmMesGd& gd) override;
    // "指定" enables the specified Nl, otherwise FL and its computed Nl.
    void UpdateEnable();
    void OnFlJudge();
    void OnTimeRef();

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

private:
    void OnFlChanged();

    CExpStatic m_flLabel, m_nlLabel, m_nlFormula, m_nlGivenLabel, m_tdLabel, m_neqLabel;
    CExpEdit m_fl, m_nlComputed, m_nlGiven, m_td, m_neq;
    CPrmMeasureArray* m_measures = nullptr;
    CPrmAnalyzeArray* m_points = nullptr;
};

class CCmdMeasureGdSpecDlg : public CCommandDlg
{
public:
    enum { IDD = 7030, WM_CLOSE_DLG = 0x8200 };
    enum { IDC_NAME = 1013, IDC_REMARK = 1182, IDC_TAB = 1041 };

    explicit CCmdMeasureGdSpecDlg(CWnd* parent = nullptr);
    ~CCmdMeasureGdSpecDlg() override;

    void SetManageCore(CManageCore* core);
    CPrmMeasure* GetMeasure() const { return m_pMeasure; }
    CCmdMeasureGdSpecPage* GetPage(int index) const { return m_pages[size_t(index)].get(); }
    int GetCurrentPage() const { return m_nCurrentPage; }
    void SelectPage(int index);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    void ShowPage();

    CPrmMeasureArray* m_pMeasures = nullptr;
    CPrmMeasure* m_pMeasure = nullptr;
    CPrmMeasureArray m_backup;
    std::array<std::unique_ptr<CCmdMeasureGdSpecPage>, 3> m_pages;
    int m_nCurrentPage = 0;
    CTabCtrl m_tab;
    CExpEdit m_name, m_remark;
};
