/*
 * Asks which terrain to use and hands the answer back through a callback. A static initialiser
 * registers Choose with CConditionList at program start; Choose then runs a dialog and writes the
 * index back only on OK. g_fixed is shared by the whole process, so a terrain set with SetFixedNum
 * stays in force for later calls until it is set to a negative value again.
 */
#include "outside/ui/arninput/CreatePolygonDlg.h"

#include "framework/MessageBox.h"
#include "framework/ui/controls/ComboBox.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arninput/ConditionList.h"

namespace arn {

namespace {

int g_fixed = -1;

// The program that links the dialogs gets them for every recognition.
const bool g_installed = [] {
    CConditionList::SetTerrainChooser(&CCreatePolygonDlg::Choose);
    return true;
}();

} // namespace

CCreatePolygonDlg::CCreatePolygonDlg(CWnd* parent)
    : CDialog(IDD, parent)
{
    (void)g_installed;
}

CCreatePolygonDlg::~CCreatePolygonDlg() = default;

void CCreatePolygonDlg::SetFixedNum(int index) { g_fixed = index; }
int CCreatePolygonDlg::GetFixedNum() { return g_fixed; }

bool CCreatePolygonDlg::Choose(const CConditionList& cl, int& index)
{
    CCreatePolygonDlg dlg;
    // A fixed terrain wins over the caller's index: with g_fixed 2 and index 0 the dialog opens on
    // entry 2, and OnInitDialog locks the combo.
    dlg.SetData(&cl, g_fixed >= 0 ? g_fixed : index);
    if (dlg.DoModal() != IDOK)
        return false;
    index = dlg.GetIndex();
    return true;
}

void CCreatePolygonDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"地層の認識"));
    t.SetSize(220, 104);
    t.Add(0, ControlKind::Static, CString(u"地形"), SS_LEFT, 7, 9, 40, 10);
    t.Add(IDC_TERRAIN, ControlKind::ComboBox, CString(), WS_TABSTOP | CBS_DROPDOWNLIST, 50, 7, 163, 100);
    t.Add(0, ControlKind::Static, CString(u"地層線 (地形の下で地層を分けます)"), SS_LEFT, 7, 26, 206, 10);
    t.Add(IDC_LINES, ControlKind::Static, CString(), SS_LEFT, 15, 39, 198, 38);
    t.Add(IDOK, ControlKind::PushButton, CString(u"認識"), BS_DEFPUSHBUTTON | WS_TABSTOP, 100, 83, 54, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"ｷｬﾝｾﾙ"), WS_TABSTOP, 159, 83, 54, 14);
}

BOOL CCreatePolygonDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const int n = m_cl ? m_cl->GetShapeSize(kTerrain) : 0;
    if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_TERRAIN))) {
        for (int i = 0; i < n; ++i)
            combo->AddString(m_cl->GetShape(kTerrain, i)->GetName());
        // An index outside the list falls back to the first terrain. Without terrains the
        // selection is -1, which OnOK refuses, so Choose cannot return an index that has no entry.
        combo->SetCurSel(m_index >= 0 && m_index < n ? m_index : (n > 0 ? 0 : -1));
    }
    GetDlgItem(IDC_TERRAIN)->EnableWindow(g_fixed < 0);
    ShowLines();
    return TRUE;
}

void CCreatePolygonDlg::ShowLines()
{
    const int n = m_cl ? m_cl->GetShapeSize(kStratumLine) : 0;
    CString text;
    for (int i = 0; i < n; ++i) {
        if (i)
            text += CString(u"、");
        text += m_cl->GetShape(kStratumLine, i)->GetName();
    }
    SetDlgItemText(IDC_LINES, n ? text : CString(u"(なし: 地形の下は一つの地層になります)"));
}

void CCreatePolygonDlg::OnOK()
{
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_TERRAIN));
    const int i = combo ? combo->GetCurSel() : -1;
    if (i < 0) {
        AfxMessageBox(CString(u"地形がありません。"), MB_ICONEXCLAMATION);
        return;
    }
    m_index = i;
    CDialog::OnOK();
}

} // namespace arn
