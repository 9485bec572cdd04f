#pragma once
// CCmdMeasureAntei0CalcCondDlg: the modal "安定計算の条件" of the active
// case's stability check after liquefaction: the planned safety factor, how
// the excess pore-water pressure Δu is found (from the FL boundaries or from
// FL per slice) and how its ratio ru follows from FL. It opens the detailed
// settings (slice width, negative N - U), which write into the case at once,
// and, after a code word typed with Shift held, the display precision.
// OK writes the conditions and answers IDOK when they differ from the
// conditions at opening, a change of the detailed settings included; Cancel
// puts back the conditions at opening.
#include "dialogs/CommandDlg.h"
#include "dialogs/section/CodeWordBuffer.h"
#include "framework/ui/grid/Spread7.h"
#include "stability/PrmCalc.h"
#include "stage/ExpButton.h"
#include "stage/ExpStatic.h"

#include <memory>

class CCase;
class QObject;

class CCmdMeasureAntei0CalcCondDlg : public CCommandDlg
{
public:
    enum {
        IDD = 142,
        IDB_DU_AREAS = 164,
        IDB_DU_SLICES = 165,
        IDC_FS = 1063,
        IDC_REFERENCE = 1501,
        IDC_DETAIL = 1117,
        IDC_EMBANKMENT = 1118,
        IDC_RU_CHART = 1248,
        IDC_RU_FORMULA = 1246,
        IDC_RU_FL = 1538,
        IDC_RU_OLD = 1539,
        IDC_HELP_DU = 1046,
        IDC_DU_AREAS = 1245,
        IDC_DU_SLICES = 1247,
        IDC_PICTURE_AREAS = 1243,
        IDC_PICTURE_SLICES = 1320,
        IDC_NOTE_AREAS = 1299,
        IDC_NOTE_SLICES = 1301,
        IDC_HELP_AREAS = 1047,
        IDC_HELP_SLICES = 1048,
        IDC_PRECISION = 1119,
    };
    explicit CCmdMeasureAntei0CalcCondDlg(CWnd* parent = nullptr);
    ~CCmdMeasureAntei0CalcCondDlg() override;

    // The core, its active case and the case's Δu method as it is now.
    void SetManageCore(CManageCore* core);
    void SetReadOnly(bool readOnly) { m_bReadOnly = readOnly; }

    // The Δu method the radio buttons stand for: "FL値境界を設定" keeps the
    // remembered method of the FL boundaries (0 or 1; 2 becomes 0), "スライス
    // ごとにFL値を算出" is 2, neither -1.
    static int DuMethodOf(int remembered, bool boundaries, bool perSlice);
    int ReadDuMethod() const;
    CSpread7& FsGrid() { return m_fs; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnPaint() override;
    BOOL PreTranslateMessage(MSG* msg) override;

private:
    bool IsArchitecture() const;
    int ReadRuMethod() const;
    void DrawPictures();
    void OnPicture(int radio);
    void OnDetail();
    void OnReference();
    void OnHelpDu();
    void OnPrecision();

    CCase* m_pCase = nullptr;
    int m_nDuMethodAtOpen = 0;
    bool m_bReadOnly = false;
    CPrmCalc m_calc;
    // The case's conditions when the dialog opened: what OK compares with
    // and Cancel puts back (the detailed settings write into the case).
    CPrmCalc m_opening;
    CCodeWordBuffer m_codeWord;
    CSpread7 m_fs;
    CSpread7 m_noteAreas;
    CSpread7 m_noteSlices;
    CExpButton m_helpDu;
    CExpButton m_helpAreas;
    CExpButton m_helpSlices;
    CExpButton m_embankment;
    CExpStatic m_ruFl;
    std::unique_ptr<QObject> m_linkHover;
};
