#pragma once
// CSaftyItiranDlg: "計算結果一覧と印刷", the list of the site's saved results.
// Opening recomputes the older results under the current conditions and
// takes in the newest ones (blue until a later calculation); the
// user deletes and sorts results, picks the items of the standard report
// and hands the chosen result to printing or Word (message 0x463 to the
// active case view), opens its details, copies the list, and the row shown
// is kept in "StabResult.xml" for other programs.
#include "framework/ui/dialog/Dialog.h"
#include "framework/ui/grid/Spread7.h"
#include "framework/ui/controls/ToolTipCtrl.h"
#include "outside/ui/vcontrols/V_Label.h"

#include <array>

namespace arn {
class CCase;
class CConditionList;
} // namespace arn

class CSaftyItiranDlg : public CDialog
{
public:
    enum { IDD = 228 };
    enum : int {
        IDC_GRID = 1411,
        IDC_LABEL = 1244,
        IDC_COPY = 1564,
        IDC_TAISAKU = 1027,
        IDC_DETAIL = 1026,
        IDC_SORT = 1537,
        IDC_DELETE = 1025,
        IDC_DELETE_ALL = 1028,
        IDC_PRINT_GROUP = 1508,
        IDC_REPORT_GROUP = 1509,
        IDC_DETAIL_GROUP = 1510,
        IDC_BUNKEN = 1431,
        IDC_PAGE_NUM = 1231,
        IDC_ALL_ON = 1383,
        IDC_ALL_OFF = 1384,
        IDC_DANMEN_GROUP = 1507,
        IDC_DANMEN_ONE = 1432,
        IDC_DANMEN_FLOW = 1433,
        IDC_PRINT = 1209,
        IDC_WORD = 1105,
        IDC_INPUT_DATA = 1513,
    };
    enum : UINT { WM_CASE_REPORT = 0x463, ID_INPUT_DATA_REPORT = 33018 };
    // The check boxes of the print items 0 to 11.
    static const std::array<int, 12> kPrintItemIds;

    explicit CSaftyItiranDlg(CWnd* parent = nullptr);
    ~CSaftyItiranDlg() override;

    CSaftyItiranDlg& SetConditionList(arn::CConditionList* cl)
    {
        m_pConditionList = cl;
        return *this;
    }
    // 1 list mode (the print command), 0 calculation mode (opened by a
    // calculation dialog: no sorting, the label on the newest results shown).
    int m_bFromPrint = 1;

    CSpread7& Grid() { return m_grid; }
    // The grid moved to row r (from 1).
    void OnRowChanged(long row);
    void OnDelete();
    void OnDeleteAll();
    void OnSort();
    void OnDetail();
    void OnPrint() { SendReport(1); }
    void OnWordOut() { SendReport(2); }
    void OnCopy();
    void OnInputData();
    // "単断面": the sheet of the active row's result; "複数断面": the
    // safety-factor flow, then its sheet.
    void OnDanmenOne();
    void OnDanmenFlow();
    void SetAllItems(int on);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnDestroy() override;

private:
    void FillList();
    void EnablePrintItems(bool on);
    void WriteResultFile(long row);
    void StorePrintItems();
    void SendReport(int mode);
    int ResultCount() const;
    void OpenDanmenCad(const arn::CCase* single);

    arn::CConditionList* m_pConditionList = nullptr;
    CSpread7 m_grid;
    CV_Label m_label;
    CToolTipCtrl m_tip;
    std::array<int, 12> m_items {};
    int m_nPageNum = 0;
    int m_nSavedRound = 0;
    CString m_strResultFile;
};
