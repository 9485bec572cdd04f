#pragma once
// CCadExport2Dlg: the modal dialog that saves the section as a CAD file.
// This form holds what its opener hands it; its drawing and file output come
// with the CAD export. IDOK means a file was saved.
#include "framework/ui/dialog/Dialog.h"

namespace arn {
class CArcCase;
class CCadSetting;
class CCase;
class CConditionList;
class CRepeatList;
class CTansuiArc;
class CTaisakukou;
struct SHOWINFO;
} // namespace arn

class CCadExport2Dlg : public CDialog
{
public:
    enum { IDD = 556 };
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
    void SetViewInf(const arn::SHOWINFO* option) { m_pDrawOption = option; }

    // The program's current and default CAD settings.
    arn::CCadSetting* m_pCadSetting = nullptr;
    arn::CCadSetting* m_pCadDefault = nullptr;

    arn::CConditionList* m_pConditionList = nullptr;
    arn::CCase* m_pCase = nullptr;
    arn::CRepeatList* m_pRepeatList = nullptr;
    arn::CArcCase* m_pArcCase = nullptr;
    arn::CTansuiArc* m_pTansuiArc = nullptr;
    arn::CTaisakukou* m_pTaisakukou = nullptr;
    const arn::SHOWINFO* m_pDrawOption = nullptr;
};
