/*
 * Three small dialogs edit project settings through pointers set by the caller: the job-site
 * texts, the design standard and the hazard-map switch. Each fills its controls from the object in
 * OnInitDialog and, on OK, writes back and sets the modified flag only when something differs.
 * With a null pointer they still open and close, but store nothing.
 */
#include "dialogs/project/CmdCommonDlg.h"

#include "dialogs/project/FormLayout.h"
#include "framework/ui/controls/ComboBox.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "model/Data.h"
#include "model/PrmJobsite.h"
#include "model/PrmQuake.h"
#include "model/reference/DataRefHarbor.h"

// --- Job site

CCmdCommonJobsiteDlg::CCmdCommonJobsiteDlg(CWnd* parent)
    : CCommandDlg(IDD, parent)
{
}

void CCmdCommonJobsiteDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"現場情報"));
    CFormLayout form(t, 50, 220, 0);
    form.Edit(IDC_JOBNAME, CString(u"業務名"));
    form.Edit(IDC_DISTRICT, CString(u"地区名"));
    // The comment boxes use consecutive ids from IDC_COMMENT1; filling and reading them depend on
    // the same rule.
    for (int i = 0; i < CPrmJobsite::COMMENT_COUNT; ++i)
        form.Edit(IDC_COMMENT1 + i, FormatString(CString(u"コメント%d"), i + 1));
    form.Note(CString(u"※コメントの１行目は、印刷時に表紙の備考として反映されます。"));
    form.Finish();
}

BOOL CCmdCommonJobsiteDlg::OnInitDialog()
{
    CCommandDlg::OnInitDialog();
    if (m_pJobsite) {
        SetDlgItemText(IDC_JOBNAME, m_pJobsite->m_strJobName);
        SetDlgItemText(IDC_DISTRICT, m_pJobsite->m_strDistrict);
        for (int i = 0; i < CPrmJobsite::COMMENT_COUNT; ++i)
            SetDlgItemText(IDC_COMMENT1 + i, m_pJobsite->m_strComment[i]);
    }
    return TRUE;
}

void CCmdCommonJobsiteDlg::OnOK()
{
    if (m_pJobsite) {
        // Starting from a copy keeps the members that have no control here, so IsSame compares
        // only what the user could have changed.
        CPrmJobsite edited(*m_pJobsite);
        GetDlgItemText(IDC_JOBNAME, edited.m_strJobName);
        GetDlgItemText(IDC_DISTRICT, edited.m_strDistrict);
        for (int i = 0; i < CPrmJobsite::COMMENT_COUNT; ++i)
            GetDlgItemText(IDC_COMMENT1 + i, edited.m_strComment[i]);
        if (!edited.IsSame(*m_pJobsite)) {
            m_pJobsite->Copy(edited);
            m_pJobsite->SetModify(true);
        }
    }
    CCommandDlg::OnOK();
}

// --- Design standard

CCmdCommonReferenceDlg::CCmdCommonReferenceDlg(CWnd* parent)
    : CCommandDlg(IDD, parent)
{
    SetCommandHandler(
        IDC_STANDARD, [this] { ShowNote(); }, CBN_SELCHANGE);
}

// Gives the warning for harbour standards, which can be chosen but are not calculated, and an
// empty string for the others, which clears the note.
CString CCmdCommonReferenceDlg::StandardNote(int type)
{
    if (!CData::IsRefHarbour(type))
        return CString();
    return CString(u"※この基準は一覧にありますが、このツールでは液状化の判定を計算しません"
                   u"（判定の画面と帳票はその旨を示します）。");
}

void CCmdCommonReferenceDlg::ShowNote()
{
    auto* list = dynamic_cast<CComboBox*>(GetDlgItem(IDC_STANDARD));
    // Without a list the type is passed as -1, which matches no entry of the list.
    SetDlgItemText(IDC_NOTE, StandardNote(list ? list->GetCurSel() : -1));
}

CString CCmdCommonReferenceDlg::StandardText(int type)
{
    // Type 4 alone goes on to the built name; any other type returns its title even if that is
    // empty.
    const CString title = CData::GetRefTitle(type);
    if (!title.IsEmpty() || type != 4)
        return title;
    // The harbour standard has no report title (no calculation follows it);
    // the list names it as its siblings are named, from its citation.
    CDataRefHarbor harbour;
    // The citation is read from a temporary object, which Default sets up first. The result has
    // the form 「title year publisher」.
    harbour.Default();
    const tagREFERENCE r = harbour.GetReference();
    return CString(u"「") + r.strTitle + CString(u" ") + r.strYear + CString(u" ") + r.strPublisher + CString(u"」");
}

void CCmdCommonReferenceDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"設計基準"));
    CFormLayout form(t, 40, 300, 0);
    form.Combo(IDC_STANDARD, CString(u"設計基準"));
    form.Note(CString(), 3, IDC_NOTE);
    form.Finish();
}

BOOL CCmdCommonReferenceDlg::OnInitDialog()
{
    CCommandDlg::OnInitDialog();
    auto* list = dynamic_cast<CComboBox*>(GetDlgItem(IDC_STANDARD));
    if (list) {
        // Entries are added in type order, so the list position is the type number, and OnOK
        // stores it directly. Sorting the list or leaving out an entry would store the wrong
        // standard.
        for (int type = 0; type < 10; ++type)
            list->AddString(StandardText(type));
        list->SetCurSel(m_pQuake ? m_pQuake->type : 0);
    }
    // Comes after the selection is set, because the note is chosen from the list's current entry.
    ShowNote();
    return TRUE;
}

void CCmdCommonReferenceDlg::OnOK()
{
    auto* list = dynamic_cast<CComboBox*>(GetDlgItem(IDC_STANDARD));
    const int type = list ? list->GetCurSel() : -1;
    // Nothing selected (-1) or the same standard leaves the settings alone, so pressing OK without
    // a change does not run ChangedDefault over them.
    if (m_pQuake && type >= 0 && type != m_pQuake->type) {
        CPrmQuake edited(*m_pQuake);
        edited.type = type;
        // Must follow the new type, so that the defaults are worked out for the chosen standard
        // and not the former one.
        edited.ChangedDefault();
        m_pQuake->Copy(edited);
        m_pQuake->SetModify(true);
    }
    CCommandDlg::OnOK();
}

// --- Functions in use

CCmdCommonUseFuncDlg::CCmdCommonUseFuncDlg(CWnd* parent)
    : CCommandDlg(IDD, parent)
{
}

void CCmdCommonUseFuncDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"使用する機能"));
    CFormLayout form(t, 40, 80, 0);
    form.Check(IDC_HAZARD, CString(u"ハザードマップ作成"));
    form.Finish();
}

BOOL CCmdCommonUseFuncDlg::OnInitDialog()
{
    CCommandDlg::OnInitDialog();
    CheckDlgButton(IDC_HAZARD, m_pJobsite && m_pJobsite->UsesHazardMap() ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
}

void CCmdCommonUseFuncDlg::OnOK()
{
    const int on = IsDlgButtonChecked(IDC_HAZARD) == BST_CHECKED ? 1 : 0;
    // The switch is stored in m_nSpare1 as 1 or 0, and the comparison keeps an unchanged choice
    // from marking the job site as modified.
    if (m_pJobsite && m_pJobsite->m_nSpare1 != on) {
        m_pJobsite->m_nSpare1 = on;
        m_pJobsite->SetModify(true);
    }
    CCommandDlg::OnOK();
}
