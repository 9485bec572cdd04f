/*
 * Shows the print-item switches of a project as check boxes and writes them back on OK. The index
 * into m_choices ties everything together: it gives the control's ID and the place in the tick
 * list, and the choice found there names the switch. Cancel needs no undo, since Apply is the only
 * writer and runs only from OnOK.
 */
#include "dialogs/project/CadLayerChoiceDlg.h"

#include "dialogs/project/FormLayout.h"
#include "framework/MessageBox.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "model/ManageCore.h"

#include <utility>

CCadLayerChoiceDlg::CCadLayerChoiceDlg(UINT idd, CWnd* parent, std::vector<Choice> choices)
    : CCommandDlg(idd, parent)
    , m_choices(std::move(choices))
{
}

bool CCadLayerChoiceDlg::Apply(int* items, const std::vector<Choice>& choices, const std::vector<bool>& ticked)
{
    bool any = false;
    for (size_t i = 0; i < choices.size() && i < ticked.size(); ++i)
        any = any || ticked[i];
    // Without switches the answer still tells whether anything was ticked, so OK can close a
    // dialog that has no core.
    if (!any || items == nullptr)
        return any;
    // Only switches named in the choices are touched; the project's other print items keep their
    // values.
    for (size_t i = 0; i < choices.size() && i < ticked.size(); ++i)
        items[choices[i].item] = ticked[i] ? 1 : 0;
    return true;
}

int* CCadLayerChoiceDlg::Items() const { return m_pManageCore ? m_pManageCore->m_Core.m_PrintItem.bItem : nullptr; }

void CCadLayerChoiceDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"レイヤ選択"));
    CFormLayout form(t, 60, 60, 0);
    form.Heading(CString(u"出力するレイヤ"));
    // The third choice gets ID 3040 + 2 = 3042; OnInitDialog and OnOK count the same way.
    for (size_t i = 0; i < m_choices.size(); ++i)
        form.Check(IDC_FIRST_LAYER + int(i), m_choices[i].label, 8);
    form.Finish();
}

BOOL CCadLayerChoiceDlg::OnInitDialog()
{
    CCommandDlg::OnInitDialog();
    const int* items = Items();
    for (size_t i = 0; i < m_choices.size(); ++i)
        CheckDlgButton(IDC_FIRST_LAYER + int(i), items && items[m_choices[i].item] ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
}

void CCadLayerChoiceDlg::OnOK()
{
    std::vector<bool> ticked;
    for (size_t i = 0; i < m_choices.size(); ++i)
        ticked.push_back(IsDlgButtonChecked(IDC_FIRST_LAYER + int(i)) == BST_CHECKED);
    if (!Apply(Items(), m_choices, ticked)) {
        AfxMessageBox(CString(u"出力するレイヤを選択してください。"), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    CCommandDlg::OnOK();
}
