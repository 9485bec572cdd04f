#pragma once
// CRefArwPitchDlg: what the two sheet-pile result lists share: the row of
// the calculation pitch under their grids (the label, the edit, "(m)", the
// check box "指定" and "閉じる"), the writing of the pitch into the live
// countermeasure with its recalculation when the box is clicked or the edit
// is left and on "閉じる", the edit read-only while the box is clear, the
// keys (Escape never closes the list, Enter moves on outside the grids) and
// the height-only resizing with the grids growing.
#include "dialogs/reference/RefArwPitch.h"
#include "dialogs/reference/RefResizableDlg.h"
#include "framework/ui/controls/Button.h"
#include "stage/ExpEdit.h"

#include <vector>

class CManageCore;
class CPrmMeasure;
class CSpread7;

// A list grid of the sheet-pile results: one header row of these texts,
// every cell locked, the selection and locked-cell colours of the
// references, no rows yet.
void RefPrepareListGrid(CSpread7* grid, const std::vector<const char16_t*>& headers);

class CRefArwPitchDlg : public CRefResizableDlg
{
public:
    enum { IDC_PITCH_LABEL = 1280, IDC_UNIT = 1410, IDC_PITCH = 1074, IDC_SPECIFIED = 1409 };
    CRefArwPitchDlg(UINT idd, CWnd* parent, CRefArwPitch::Kind kind);
    ~CRefArwPitchDlg() override;

    CPrmMeasure* GetMeasure() const { return m_pitch.Measure(); }

protected:
    void BindMeasure(CManageCore* core, CPrmMeasure* measure) { m_pitch.Bind(core, measure); }
    // The pitch row at the dialog's bottom, y in dialog units; "閉じる" ends
    // at the right margin of a dialog cx wide.
    static void LayoutPitchRow(CDialogTemplate& t, int cx, int y);
    // The grids, bound with the other controls; they grow with the height.
    void SetGrids(std::vector<CSpread7*> grids) { m_grids = std::move(grids); }
    // The grids' headers and colours, once as the dialog opens.
    virtual void PrepareGrids() = 0;
    // The countermeasure's rows into the grids.
    virtual void FillGrids(CPrmMeasure& measure) = 0;

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL PreTranslateMessage(MSG* msg) override;

private:
    void Load();
    void Apply();
    void SetReadOnlyState();
    int Checked() const;
    void OnSpecified();
    void OnPitchLeft();

    CRefArwPitch m_pitch;
    std::vector<CSpread7*> m_grids;
    CExpEdit m_edit;
    CButton m_specified;
};
