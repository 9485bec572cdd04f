#pragma once
// CCadLayerChoiceDlg: the layer choice before a CAD export: one check box a
// layer, each kept in a print-item switch of the project. OK refuses a
// choice without any layer; Cancel leaves the switches as they were.
#include "dialogs/CommandDlg.h"

#include <vector>

class CCadLayerChoiceDlg : public CCommandDlg
{
public:
    enum { IDC_FIRST_LAYER = 3040 };

    struct Choice
    {
        int item; // print-item switch
        CString label;
    };
    // Writes the ticks into the switches of the choices; false, and nothing
    // written, when no layer is ticked.
    static bool Apply(int* items, const std::vector<Choice>& choices, const std::vector<bool>& ticked);

    const std::vector<Choice>& Choices() const { return m_choices; }

protected:
    CCadLayerChoiceDlg(UINT idd, CWnd* parent, std::vector<Choice> choices);

    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    int* Items() const;

    std::vector<Choice> m_choices;
};
