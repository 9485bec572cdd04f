#pragma once
// CCadExport2Dlg: the modal dialog that saves the section as a CAD file.
// It takes what its opener hands it, proposes a file in the last export
// folder of the file type last used, and on "保存" writes the case's section
// with the current CAD settings through the CAD writer (DXF or SXF); a file
// that cannot be written is reported and the dialog stays open. IDOK means
// a file was saved; its folder and type become the last ones used.
// "既定値" shows the CAD defaults and can take another defaults file.
#include "framework/ui/dialog/Dialog.h"

namespace arn {
class CArcCase;
class CCadSetting;
class CCase;
class CConditionList;
class CRepeatList;
class CTansuiArc;
class CTaisakukou;
struct CDrawOption;
} // namespace arn

class CCadExport2Dlg : public CDialog
{
public:
    enum { IDD = 556 };
    enum : int { IDC_PATH = 1001, IDC_BROWSE = 1002, IDC_DEFAULTS = 5001 };
    explicit CCadExport2Dlg(CWnd* parent = nullptr)
        : CDialog(IDD, parent)
    {
    }

    void SetCaseData(arn::CConditionList* cl, arn::CCase* c)
    {
        m_pConditionList = cl;
        m_pCase = c;
    }
    void SetRepeatData(arn::CRepeatList* repeat, arn::CArcCase* arcCase)
    {
        m_pRepeatList = repeat;
        m_pArcCase = arcCase;
    }
    void SetTansuiArc(arn::CTansuiArc* arc) { m_pTansuiArc = arc; }
    void SetTaisakukou(arn::CTaisakukou* works) { m_pTaisakukou = works; }
    void SetViewInf(const arn::CDrawOption* option) { m_pDrawOption = option; }

    // Writes the section to path; false (the writer has said why) when it
    // could not be written.
    bool SaveSection(const CString& path);

    // The program's current and default CAD settings.
    arn::CCadSetting* m_pCadSetting = nullptr;
    arn::CCadSetting* m_pCadDefault = nullptr;

    arn::CConditionList* m_pConditionList = nullptr;
    arn::CCase* m_pCase = nullptr;
    arn::CRepeatList* m_pRepeatList = nullptr;
    arn::CArcCase* m_pArcCase = nullptr;
    arn::CTansuiArc* m_pTansuiArc = nullptr;
    arn::CTaisakukou* m_pTaisakukou = nullptr;
    const arn::CDrawOption* m_pDrawOption = nullptr;
    // After IDOK: the folder and the full path of the file written.
    CString m_strFolder;
    CString m_strPath;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void OnBrowse();
    // "既定値": another defaults file for this export, taken as a whole.
    void OnDefaults();
};
