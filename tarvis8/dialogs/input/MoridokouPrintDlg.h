#pragma once
// CMoridokouPrintDlg: the report of the embankment check list. The chosen
// parts (the summary, the check list's three sheets) are written into the
// report workbook's template, keyword by keyword, and then printed or shown
// in the report library's preview, from which the user can save the
// workbook. The dialog stays open, so the report can be made again.
#include "framework/ui/dialog/Dialog.h"
#include "outside/ui/sheetcraft/Sheetcraft.h"

namespace arn {
class CMoridokouCheckDataSet;
} // namespace arn

class CMoridokouPrintDlg : public CDialog
{
public:
    enum {
        IDD = 345,
        IDC_SUMMARY = 1218,
        IDC_CHECKLIST = 1478,
        IDC_PREVIEW = 1572,
        IDC_PRINT = 33063,
    };

    CMoridokouPrintDlg();
    ~CMoridokouPrintDlg() override;

    void SetData(const arn::CMoridokouCheckDataSet* data) { m_pData = data; }
    CSheetcraft& Sheet() { return m_sheet; }

    // The judgement texts of the study check list.
    static CString StabilityText(int judgement);
    static CString DeformationText(int judgement);
    static CString LevelText(int level, int judgement);

    // Reads the check boxes and writes the chosen sheets into a new report;
    // false (after the message) when no part is chosen, or when the template
    // cannot be opened or lacks a sheet (the library's message), which ends
    // the report unprinted.
    bool BuildReport();
    void OnPreview();
    void OnPrint();

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnClose() override;

private:
    void OpenSheet();
    void Put(const char16_t* keyword, const CString& text);
    void PutLevel(int level);
    void PutConditions();
    // Each gives false when one of its sheets could not be begun.
    bool BeginSheet(const char16_t* sheet);
    bool PutSummary();
    bool PutCheckLists();

    const arn::CMoridokouCheckDataSet* m_pData = nullptr;
    CSheetcraft m_sheet;
    int m_bSummary = 0;
    int m_bCheckList = 0;
};
