#pragma once
// CSliceRuCadDlg: the modal dialog that saves the slice figure and the
// effective-resistance figure of a calculated case as a CAD file. This form
// holds what its opener hands it and the two results the opener reads after
// IDOK (the folder and the full path of the file written); its drawing and
// file output come with the CAD export.
#include "framework/ui/dialog/Dialog.h"

namespace arn {
class CCadSetting;
class CCase;
class CConditionList;
class CTaisakukou;
struct SHOWINFO;
} // namespace arn

// The record a result dialog sends with the slice-figure CAD request: the
// case of the figure and whether it shows the seismic state.
struct CSliceRuCadRecord
{
    arn::CCase* pCase = nullptr;
    int bQuake = 0;
};

class CSliceRuCadDlg : public CDialog
{
public:
    enum { IDD = 550 };
    explicit CSliceRuCadDlg(CWnd* parent = nullptr)
        : CDialog(IDD, parent)
    {
    }

    void SetConditionList(arn::CConditionList* cl, arn::CCase* c)
    {
        m_pConditionList = cl;
        m_pCase = c;
    }
    void SetTaisakukou(arn::CTaisakukou* works) { m_pTaisakukou = works; }
    // The figure takes no drawing options of its sender.
    void SetSliceOption(const arn::SHOWINFO*) { }
    void SetCadSetting(arn::CCadSetting* setting) { m_pCadSetting = setting; }
    // 2 seismic, 0 normal.
    void SetQuake(int quake) { m_nQuake = quake; }
    void SetRecord(const CSliceRuCadRecord* record) { m_pRecord = record; }

    arn::CConditionList* m_pConditionList = nullptr;
    arn::CCase* m_pCase = nullptr;
    arn::CTaisakukou* m_pTaisakukou = nullptr;
    arn::CCadSetting* m_pCadSetting = nullptr;
    const CSliceRuCadRecord* m_pRecord = nullptr;
    int m_nQuake = 0;
    int m_nFigureKind = 7;
    // After IDOK: the folder and the full path of the file written.
    CString m_strFolder;
    CString m_strPath;
};
