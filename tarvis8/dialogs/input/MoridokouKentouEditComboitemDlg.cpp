/*
 * Edits the registered texts of the check list in a working copy, m_texts, which OK writes to the
 * data set in one go. OnInitDialog joins each category's list into one text, ShowCategory puts one
 * of these into the edit, and TakeText brings the edit back. The category in the edit is
 * remembered in g_moridokouLastCategory, not in the combo, so that value may move on only after
 * TakeText has run.
 */
#include "dialogs/input/MoridokouKentouEditComboitemDlg.h"

#include "framework/ui/controls/ComboBox.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arnplan/MoridokouCheck.h"

#include <QString>

#include <algorithm>

using arn::CMoridokouCheckDataSet;

namespace {

// Lasts for the program run.
int g_moridokouLastCategory = 0;

} // namespace

CMoridokouKentouEditComboitemDlg::CMoridokouKentouEditComboitemDlg()
    : CDialog(IDD, nullptr)
{
    SetCommandHandler(
        IDC_CATEGORY,
        [this] {
            // The text shown so far is kept before another category shows.
            TakeText();
            // The combo already stands on the new category here, while TakeText has just stored
            // the edit under the old one. Reading the selection first and storing it at once would
            // file the old text under the new category.
            const int sel = Selection();
            if (sel >= 0 && sel < CMoridokouCheckDataSet::kCategories) {
                g_moridokouLastCategory = sel;
                ShowCategory(sel);
            }
        },
        CBN_SELCHANGE);
    SetCommandHandler(
        IDC_TEXTS, [this] { TakeText(); }, EN_KILLFOCUS);
    SetCommandHandler(IDC_DEFAULT, [this] {
        const int sel = Selection();
        if (!m_pData || sel < 0 || sel >= CMoridokouCheckDataSet::kCategories)
            return;
        m_pData->SetComboboxItemDefault(sel);
        CString text;
        for (const CString& s : m_pData->ComboboxItems(sel))
            text += s + CString(u"\r\n");
        // The working text is rebuilt from the reset list, otherwise the next OK would write the
        // old lines over the defaults.
        m_texts[size_t(sel)] = text;
        ShowCategory(sel);
    });
}

CMoridokouKentouEditComboitemDlg::~CMoridokouKentouEditComboitemDlg() = default;

// A category out of range leaves the last one as it was, so OnInitDialog can use the value as an
// index without testing it.
void CMoridokouKentouEditComboitemDlg::SetCategory(int category)
{
    if (category >= 0 && category < CMoridokouCheckDataSet::kCategories)
        g_moridokouLastCategory = category;
}

int CMoridokouKentouEditComboitemDlg::GetLastCategory() { return g_moridokouLastCategory; }

std::vector<CString> CMoridokouKentouEditComboitemDlg::SplitLines(const CString& text)
{
    std::vector<CString> lines;
    const QString t = text.ToQString();
    qsizetype from = 0;
    // Each break is skipped with its two characters: "A\r\n\r\nB" gives "A" (from = 3), an empty
    // line (from = 5) and then the rest, "B". A text ending in a break adds no further line, so
    // lists joined with a break after each text come back unchanged.
    for (qsizetype at = t.indexOf(QStringLiteral("\r\n")); at >= 0; at = t.indexOf(QStringLiteral("\r\n"), from)) {
        lines.emplace_back(t.mid(from, at - from));
        from = at + 2;
    }
    if (from < t.size())
        lines.emplace_back(t.mid(from));
    return lines;
}

void CMoridokouKentouEditComboitemDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"登録文字編集"));
    t.SetSize(260, 200);
    t.Add(0, ControlKind::Static, CString(u"項目名"), 0, 7, 9, 30, 10);
    t.Add(IDC_CATEGORY, ControlKind::ComboBox, CString(), DWORD(CBS_DROPDOWNLIST) | WS_TABSTOP, 40, 7, 140, 100);
    t.Add(IDC_DEFAULT, ControlKind::PushButton, CString(u"初期値に戻す"), WS_TABSTOP, 186, 7, 67, 14);
    t.Add(IDC_TEXTS, ControlKind::Edit, CString(), DWORD(ES_MULTILINE) | WS_VSCROLL | WS_TABSTOP, 7, 26, 246, 148);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), DWORD(BS_DEFPUSHBUTTON) | WS_TABSTOP, 146, 179, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"ｷｬﾝｾﾙ"), WS_TABSTOP, 203, 179, 50, 14);
}

BOOL CMoridokouKentouEditComboitemDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_CATEGORY));
    // m_texts has six places, so kCategories must not exceed six. The combo entries are added in
    // category order because the selected index serves as the category number.
    for (int c = 0; c < CMoridokouCheckDataSet::kCategories; ++c) {
        if (combo)
            combo->AddString(CMoridokouCheckDataSet::ComboboxCategoryName(c));
        CString text;
        if (m_pData)
            for (const CString& s : m_pData->ComboboxItems(c))
                text += s + CString(u"\r\n");
        m_texts[size_t(c)] = text;
    }
    if (combo)
        combo->SetCurSel(g_moridokouLastCategory);
    ShowCategory(g_moridokouLastCategory);
    return TRUE;
}

int CMoridokouKentouEditComboitemDlg::Selection() const
{
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_CATEGORY));
    return combo ? combo->GetCurSel() : -1;
}

void CMoridokouKentouEditComboitemDlg::ShowCategory(int category)
{
    if (category >= 0 && category < CMoridokouCheckDataSet::kCategories)
        SetDlgItemText(IDC_TEXTS, m_texts[size_t(category)]);
}

void CMoridokouKentouEditComboitemDlg::TakeText()
{
    // The texts of the dialog and of the lists end their lines with CR LF.
    const int shown = g_moridokouLastCategory;
    CString text;
    GetDlgItemText(IDC_TEXTS, text);
    QString t = text.ToQString();
    // Existing CR LF pairs are reduced to LF first, so that the second replacement does not double
    // their CR: "a\r\nb\nc" becomes "a\r\nb\r\nc". SplitLines looks for CR LF alone.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\n', QStringLiteral("\r\n"));
    if (shown >= 0 && shown < CMoridokouCheckDataSet::kCategories)
        m_texts[size_t(shown)] = CString(t);
}

void CMoridokouKentouEditComboitemDlg::OnOK()
{
    // Takes the edit as it stands, so the last typing counts even if the edit has not reported
    // losing the focus.
    TakeText();
    if (m_pData) {
        for (int c = 0; c < CMoridokouCheckDataSet::kCategories; ++c)
            m_pData->ComboboxItems(c) = SplitLines(m_texts[size_t(c)]);
        m_pData->SaveComboboxItemConfig();
    }
    EndDialog(IDOK);
}
