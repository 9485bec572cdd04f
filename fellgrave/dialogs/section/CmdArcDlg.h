#pragma once
// CCmdArcDlg: the modeless "円弧範囲" in which the user sets where the
// stability calculation searches slip circles, for one arc-range set of the
// active case and each side of the slope: whether the side is studied, the
// arc type on a tab of five pages, the valid X and Y ranges, the soil blocks
// no slip may pass, and the pass and not-pass lines, whose editor opens in
// its place. It edits the case's set in place and keeps a copy from its
// opening, which Cancel puts back; OK without a change closes as Cancel.
// Clicks on the section reach the page on show.
#include "dialogs/CommandDlg.h"
#include "dialogs/section/ArcRangeForm.h"
#include "framework/ui/controls/TabCtrl.h"
#include "framework/ui/grid/Spread7.h"
#include "stability/PrmArc.h"
#include "stage/ExpButton.h"
#include "stage/ExpStatic.h"

#include <array>
#include <memory>

class CCase;
class CCmdArcTypeDlg;

class CCmdArcDlg : public CCommandDlg
{
public:
    enum {
        IDD = 5037,
        WM_CLOSE_DLG = 0x81C5,
        WM_OPEN_PASS_LINES = 0x81C6,
        WM_OPEN_NOTPASS_LINES = 0x81C8,
        IDC_STRATA = 5249,
        IDC_RANGE = 5223,
        IDC_TAB = 5246,
        IDC_PAGE_FRAME = 5247,
        IDC_MOUSE = 5222,
        IDC_PASS_COUNT = 5311,
        IDC_NOTPASS_COUNT = 5312,
        IDC_LEFT = 5382,
        IDC_RIGHT = 5383,
        IDC_LEFT_PICTURE = 5384,
        IDC_RIGHT_PICTURE = 5385,
        IDC_SIDES = 5224,
        IDC_NOTE = 1497,
        IDC_COPY = 1290,
        IDC_HELP = 1046,
        IDC_PASS = 5248,
        IDC_NOTPASS = 5250,
        IDC_LIMITS = 1503,
        IDC_RANGE_LABEL = 1256,
        IDC_STRATA_LABEL = 1257,
    };
    explicit CCmdArcDlg(CWnd* parent = nullptr);
    ~CCmdArcDlg() override;

    // The core and the arc-range set (0 or 1) of its active case.
    void SetManageCore(CManageCore* core, int arc);
    int GetArcIndex() const { return m_nArc; }
    // A point clicked on the section, for the page on show.
    void SetCmdPos(double x, double y);
    // Every control of the side on show into the case.
    void ReadControls();
    // The Delete key in a grid of this dialog or of a page.
    void DeleteSelection(CSpread7* grid);
    // The counts of pass and not-pass lines (the line editor closed).
    void UpdateLineCounts();
    // The mouse input as it was when a line editor opened.
    int GetSavedMouseInput() const { return m_nSavedMouse; }
    // The side shown (radio buttons and pictures).
    void SelectSide(int side);

    int GetCurrentSide() const { return m_nSide; }
    int GetCurrentKind() const { return m_nKind; }
    CCmdArcTypeDlg* Page(int kind) const { return m_pages[size_t(kind)].get(); }
    CSpread7& SidesGrid() { return m_sides; }
    CSpread7& RangeGrid() { return m_range; }
    CSpread7& StrataGrid() { return m_strata; }
    const CArcRangeForm& Form() const { return m_form; }

protected:
    LPARAM GetCloseLParam() const override { return m_nArc; }
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnParentNotify(UINT message, LPARAM lParam) override;

private:
    CArcPack* Pack() const;
    void UpdateControls();
    void ShowPage(int kind);
    void ShowStudied();
    void UpdateSides();
    void UpdateCopyButton();
    void OnTabChange();
    void OnStudyClick(long col);
    void OnLines(bool pass);
    void OnHelp();
    void OnCopy();
    void OnMouse();
    void HookGrids();
    void Close(bool ok);

    CSpread7 m_strata;
    CSpread7 m_range;
    CSpread7 m_sides;
    CTabCtrl m_tab;
    CExpStatic m_note;
    CExpButton m_help;
    CArcRangeForm m_form {m_sides, m_range, m_strata};
    CCase* m_pCase = nullptr;
    CPrmArc* m_pArc = nullptr;
    CPrmArc m_backup;
    std::array<std::unique_ptr<CCmdArcTypeDlg>, 5> m_pages;
    int m_nArc = 0;
    int m_nKind = 0;
    int m_nSide = 0;
    int m_nSavedMouse = 0;
    bool m_bInitialising = true;
};
