#pragma once
// CCmdMeasureMtdSetDlg: the modeless "改良仕様の設定" (close 0x81F6) that
// keeps the active case's up to three countermeasures: added, copied,
// renamed and deleted by name, one of them selected, with its method and
// remarks. The list is edited in place; Cancel, or OK without a change,
// puts it back as it was at opening.
#include "dialogs/countermeasure/CmdMeasureEditDlg.h"
#include "dialogs/countermeasure/MtdSetList.h"
#include "framework/ui/controls/ComboBox.h"
#include "stage/ExpEdit.h"

class CCmdMeasureMtdSetDlg : public CCmdMeasureEditDlg
{
public:
    enum {
        IDD = 186,
        WM_CLOSE_DLG = 0x81F6,
        IDC_NUMBER = 1303,
        IDC_LIST = 1470,
        IDC_NAME = 1014,
        IDC_ADD = 1181,
        IDC_RENAME = 1184,
        IDC_DELETE = 1183,
        IDC_COPY = 1185,
        IDC_SCP = 1017,
        IDC_GD = 1018,
        IDC_MIXING = 1304,
        IDC_SHEET_PILE = 1305,
        IDC_PICTURE_SCP = 1323,
        IDC_PICTURE_GD = 1324,
        IDC_PICTURE_MIXING = 1325,
        IDC_PICTURE_SHEET_PILE = 1326,
        IDC_REMARK = 1182,
    };
    explicit CCmdMeasureMtdSetDlg(CWnd* parent = nullptr);
    ~CCmdMeasureMtdSetDlg() override;

    void SetManageCore(CManageCore* core);
    // The method whose radio is on (1 to 4), 0 when none is.
    int GetCheckedMethod() const;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnLButtonDown(UINT flags, CPoint point) override;

private:
    void SetDlgData();
    void GetDlgData();
    void UpdateEnable();
    void RepaintPictures();
    void OnListChange();
    void OnAdd();
    void OnCopy();
    void OnRename();
    void OnDelete();
    void Refill();

    CMtdSetList m_list {nullptr};
    int m_savedCaseMethod = 0;
    CComboBox m_combo;
    CExpEdit m_remark;
};
