#pragma once
// CInputOverloadDlg: the load page of the input window. It shows the
// section's editable load: its name, its kind (distributed, concentrated or
// an arbitrary deterrent force), the states it applies in and, on one of two
// child pages, the values of its kind. Every change goes into the load at
// once, the main frame is told to redraw and the site is marked modified.
#include "dialogs/input/InputExtArbitDlg.h"
#include "dialogs/input/InputExtOverloadSubDlg.h"
#include "framework/ui/dialog/Dialog.h"
#include "outside/ui/vcontrols/V_Label.h"

namespace arn {
class CCase;
class CShape;
class CSpOverLoad;
} // namespace arn

class CInputOverloadDlg : public CDialog
{
public:
    enum {
        IDD = 207,
        IDC_NAME = 1110,
        IDC_NAME_LABEL = 1054,
        IDC_BUNPU = 1519,
        IDC_SYUTYU = 1520,
        IDC_ARBIT = 1517,
        IDC_CONDITION = 1616,
        IDC_NORMAL = 1521,
        IDC_SEISMIC = 1522,
        IDC_HINT = 1026,
        IDC_PAGES = 1617,
        ID_REDRAW = 1039,
    };
    enum : UINT { WM_RENAMED = 0x420 };

    CInputOverloadDlg();
    ~CInputOverloadDlg() override;

    // The section's editable load (null when there is none).
    static arn::CSpOverLoad* EditableLoad();
    // The ground a load lies on: the editable terrain for the input screen
    // (or without an active case), else the active case's terrain.
    static const arn::CShape* LoadGround();
    // The active case (null when none).
    static arn::CCase* ActiveCase();
    // Redraw after a data change (WM_COMMAND 1039 to the main frame).
    static void NotifyRedraw();
    // The keys of the page and its child pages: Enter moves the focus on,
    // Escape does nothing (the pages never close).
    static BOOL PageKeys(CDialog& page, MSG* msg);

    void ShowShape(int index);
    // Only the point's X is used.
    void InputPoint(const double* pt);
    void SetShapeName(const CString& name, int kind, int index);
    void SetSIUnit(int si);
    int GetSIUnit() const { return m_bSI; }
    void EnableInput(int enable);
    void ClearInput() { }
    int GetShapeIndex() const { return m_nIndex; }
    BOOL IsInputEnabled() const { return m_bEnabled; }

    CInputExtOverloadSubDlg& SubPage() { return m_sub; }
    CInputExtArbitDlg& ArbitPage() { return m_arbit; }
    // The name edit lost the focus.
    void OnKillFocusName();

    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override { }
    void OnCancel() override { }

private:
    void ShowKindPage(int kind);
    void OnKind(int kind);
    void OnCondition(int id);
    void FillName(const CString& name);
    // The kind radio and the two state checks as held.
    void ShowChoices();

    CV_Label m_label;
    CInputExtOverloadSubDlg m_sub;
    CInputExtArbitDlg m_arbit;
    CString m_strName;
    int m_nKind = 0;
    int m_bNormal = 0;
    int m_bSeismic = 0;
    BOOL m_bEnabled = FALSE;
    bool m_bNameModified = false;
    bool m_bFilling = false;
    int m_nRenameKind = 4;
    int m_nIndex = 0;
    int m_bSI = 1;
};
