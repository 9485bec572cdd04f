#pragma once
// CCmdMeasureEditDlg: what the modeless dialogs on the active case's
// countermeasures share: the case, its list edited in place with a copy
// taken at opening, the selected countermeasure, and the close: OK that
// leaves the list as it was closes as Cancel, Cancel puts the copy back.
#include "countermeasure/PrmMeasureArray.h"
#include "dialogs/CommandDlg.h"
#include "framework/ui/ResizeManage.h"

class CCase;
class CPrmAnapack;

class CCmdMeasureEditDlg : public CCommandDlg
{
public:
    CCmdMeasureEditDlg(UINT idd, CWnd* parent, UINT closeMessage);
    ~CCmdMeasureEditDlg() override;

    // Takes the active case, its list and the selected countermeasure;
    // recalc: the selected countermeasure is designed again, so that the
    // page opens on current results.
    void BindCore(CManageCore* core, bool recalc);
    CCase* GetCase() const { return m_pCase; }
    CPrmMeasureArray* GetMeasures() const { return m_pMeasures; }
    CPrmMeasure* GetMeasure() const { return m_pMeasure; }
    // The list differs from the copy taken at opening.
    bool IsListChanged() const;
    // The reference picture under the title; offer: with "代入", which
    // answers true.
    static bool ShowReference(const CString& title, UINT bitmap, bool offer);

protected:
    BOOL OnInitDialog() override;
    void OnCancel() override;
    // Ends with result 1, or as Cancel when the list is as it was.
    void CloseOk();
    // The selected countermeasure designed again at its analysis point.
    void RecalcMeasure();
    // The analysis point of the selected countermeasure; null without one.
    CPrmAnapack* MeasurePoint() const;
    void SendRedraw() const;
    void ShowNameAndRemark(int nameId, int remarkId);

    // The resize protocol of the resizable ones, once their controls are
    // registered in m_resize and m_bInitialising is cleared: the controls
    // follow a dragged border live; at the end of the drag, and on every
    // size outside one, OnResized runs and the dialog repaints.
    void OnSizing(UINT edge, CRect* rect) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnGetMinMaxInfo(MINMAXINFO* info) override;
    void OnCaptureChanged(CWnd* wnd) override;
    virtual void OnResized() { }

    CCase* m_pCase = nullptr;
    CPrmMeasureArray* m_pMeasures = nullptr;
    CPrmMeasure* m_pMeasure = nullptr;
    CPrmMeasureArray m_backup;
    CResizeManage m_resize;
    bool m_bInitialising = true;

private:
    bool m_bSizing = false;
    bool m_bSized = false;
};
