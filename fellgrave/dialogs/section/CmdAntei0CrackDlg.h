#pragma once
// CCmdAntei0CrackDlg: the modeless "亀裂の設定" of the active case's tension
// crack: whether one is assumed, its depth (a crack-depth line, from the
// water level or entered, or a constant depth Zt below the ground) and
// whether only the head of the slip surface counts. Every setting goes into
// the case at once so that the view shows it; the case's conditions and
// section as they were at opening are kept, and Cancel puts them back (a
// crack line entered meanwhile included). "亀裂深さライン入力" hides the
// dialog and has the frame open the crack-depth line input (0x81D6); it
// closes with 0x81D5 to the main window, 1 after an OK that changed
// something, else 2.
#include "dialogs/CommandDlg.h"
#include "dialogs/section/CrackSettings.h"
#include "stage/ExpButton.h"
#include "stage/ExpEdit.h"

#include <memory>

class CCase;
class CPrmCalc;
class CPrmSection;

class CCmdAntei0CrackDlg : public CCommandDlg
{
public:
    enum {
        IDD = 156,
        WM_CLOSE_DLG = 0x81D5,
        WM_OPEN_CRACK_LINE = 0x81D6,
        IDC_CRACK = 1158,
        IDC_HELP_CRACK = 1499,
        IDC_LINE = 1284,
        IDC_PICTURE_LINE = 1317,
        IDC_CONSTANT = 1285,
        IDC_PICTURE_CONSTANT = 1318,
        IDC_WATER = 1496,
        IDC_ENTERED = 1497,
        IDC_LINE_INPUT = 1118,
        IDC_ZT_LABEL = 1287,
        IDC_ZT = 1178,
        IDC_ZT_UNIT = 1288,
        IDC_HEAD_ONLY = 1283,
        IDC_HELP_HEAD = 1046,
        IDC_COPY_ARN = 1290,
    };
    explicit CCmdAntei0CrackDlg(CWnd* parent = nullptr);
    ~CCmdAntei0CrackDlg() override;

    // The core and its active case.
    void SetManageCore(CManageCore* core);
    // The settings as the controls show them.
    CCrackSettings ReadControls() const;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnPaint() override;
    BOOL PreTranslateMessage(MSG* msg) override;

private:
    void LoadControls();
    void UpdateEnabling();
    void DrawPictures();
    // The controls into the case, then the redraw message.
    void WriteAndRedraw();
    void WriteSettings();
    void OnMethod(int method);
    void OnCrack();
    void OnLineInput();
    void OnHelpCrack();
    void OnHelpHead();
    void OnCopyArn();
    void Enable(int id, bool on);

    CCase* m_pCase = nullptr;
    std::unique_ptr<CPrmCalc> m_pCalcAtOpen;
    std::unique_ptr<CPrmSection> m_pSectionAtOpen;
    CExpEdit m_zt;
    CExpButton m_helpCrack;
    CExpButton m_helpHead;
};
