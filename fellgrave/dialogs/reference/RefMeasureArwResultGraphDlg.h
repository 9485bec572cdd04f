#pragma once
// CRefMeasureArwResultGraphDlg: the modal "変位・曲げモーメント図" of the
// sheet-pile result: the displacement diagram and the bending-moment diagram
// of the selected countermeasure of the active case side by side, always
// drawn from its present result, and the button that opens the node list
// ("応力解析結果一覧表"), where the beam pitch may be set. White frames
// without a countermeasure.
#include "framework/ui/dialog/Dialog.h"

class CManageCore;
class CPrmMeasure;

class CRefMeasureArwResultGraphDlg : public CDialog
{
public:
    enum { IDD = 218, IDC_DISP = 1404, IDC_MOMENT = 1405, IDC_LIST = 1402 };
    explicit CRefMeasureArwResultGraphDlg(CWnd* parent = nullptr);
    ~CRefMeasureArwResultGraphDlg() override;

    void SetManageCore(CManageCore* core);
    CPrmMeasure* GetMeasure() const { return m_pMeasure; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void OnPaint() override;

private:
    void OnResultList();

    CManageCore* m_pManageCore = nullptr;
    CPrmMeasure* m_pMeasure = nullptr;
};
