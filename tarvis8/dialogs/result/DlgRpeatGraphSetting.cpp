/*
 * Turns four quantity codes into list positions and back, and keeps the named styles in step with
 * their combo box. SetData has to come before the dialog runs, because OnInitDialog fills the
 * lists from the key and the styles. Adding and deleting act on the style list at once, whereas
 * the key is written only in OnOK. A position in the style combo doubles as an index into
 * m_pStyles, so both must change together.
 */
#include "dialogs/result/DlgRpeatGraphSetting.h"

#include "app/RepGraphstyleList.h"
#include "dialogs/result/DlgRepeateGraphTouroku.h"
#include "framework/ui/controls/ComboBox.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arncalc/RepMesh.h"

#include <array>
#include <memory>

namespace {

struct GraphSettingValue
{
    const char16_t* text;
    int code;
};

// The row order is the entry order of the value combos, so a row's index is its combo position.
// The last row gives code -1 an entry of its own, which lets a key without a quantity show "-"
// instead of a blank list.
constexpr std::array<GraphSettingValue, CDlgRpeatGraphSetting::kValueCount> kGraphSettingValues {{
    {u"安全率 Fs", 4},
    {u"必要抑止力 Pr", 5},
    {u"深度", 6},
    {u"すべり面長", 17},
    {u"平均勾配", 18},
    {u"-", -1},
}};

// The value lists in the order of the key's codes: X, Y, size, colour.
constexpr std::array<int, 4> kGraphSettingLists {CDlgRpeatGraphSetting::IDC_X, CDlgRpeatGraphSetting::IDC_Y,
    CDlgRpeatGraphSetting::IDC_SIZE, CDlgRpeatGraphSetting::IDC_COLOR};

void GraphSettingKeyCodes(const arn::CRepeateKey& key, int codes[4])
{
    codes[0] = key.m_nGraphX;
    codes[1] = key.m_nGraphY;
    codes[2] = key.m_nGraphSize;
    codes[3] = key.m_nGraphColor;
}

} // namespace

const char16_t* CDlgRpeatGraphSetting::ValueText(int position)
{
    return position >= 0 && position < kValueCount ? kGraphSettingValues[size_t(position)].text : u"";
}

int CDlgRpeatGraphSetting::ValueCode(int position)
{
    return position >= 0 && position < kValueCount ? kGraphSettingValues[size_t(position)].code : -1;
}

// Code 17 gives position 3 and code -1 gives 5, the "-" entry. A code not in the table, such as 7,
// gives -1, which leaves the combo with nothing chosen.
int CDlgRpeatGraphSetting::ValuePosition(int code)
{
    for (int i = 0; i < kValueCount; ++i)
        if (kGraphSettingValues[size_t(i)].code == code)
            return i;
    return -1;
}

int CDlgRpeatGraphSetting::SelectionAfterDelete(int deleted, int remaining)
{
    if (remaining <= 0)
        return -1;
    return deleted > 0 ? deleted - 1 : 0;
}

CDlgRpeatGraphSetting::CDlgRpeatGraphSetting(CWnd* parent)
    : CDialog(IDD, parent)
{
    SetCommandHandler(IDC_ADD, [this] { OnAdd(); });
    SetCommandHandler(IDC_DELETE, [this] { OnDelete(); });
}

void CDlgRpeatGraphSetting::SetData(arn::CRepeateKey* key, CRepGraphstyleList* styles)
{
    m_pKey = key;
    m_pStyles = styles ? styles : GetRepGraphstyleList();
}

void CDlgRpeatGraphSetting::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"グラフの設定"));
    t.SetSize(138, 156);
    // No sort style is set, so the entries keep the order in which they are added; OnSelectStyle
    // and OnDelete depend on that when they index m_pStyles with the combo position.
    t.Add(IDC_STYLE, ControlKind::ComboBox, CString(), CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 7, 7, 124, 80);
    t.Add(IDC_ADD, ControlKind::PushButton, CString(u"追加"), WS_TABSTOP, 27, 24, 50, 14);
    t.Add(IDC_DELETE, ControlKind::PushButton, CString(u"削除"), WS_TABSTOP, 81, 24, 50, 14);
    t.Add(0xFFFF, ControlKind::GroupBox, CString(u"値を選択"), 0, 7, 44, 124, 86);
    const struct
    {
        int id;
        const char16_t* label;
    } rows[] = {{IDC_X, u"X軸"}, {IDC_Y, u"Y軸"}, {IDC_SIZE, u"サイズ"}, {IDC_COLOR, u"色"}};
    int y = 57;
    for (const auto& row : rows) {
        t.Add(0xFFFF, ControlKind::Static, CString(row.label), SS_LEFT, 14, y + 2, 30, 10);
        t.Add(row.id, ControlKind::ComboBox, CString(), CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 48, y, 76, 80);
        y += 18;
    }
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), DWORD(BS_DEFPUSHBUTTON) | WS_TABSTOP, 27, 135, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"ｷｬﾝｾﾙ"), WS_TABSTOP, 81, 135, 50, 14);
}

CComboBox* CDlgRpeatGraphSetting::Combo(int id) const { return static_cast<CComboBox*>(GetDlgItem(id)); }

BOOL CDlgRpeatGraphSetting::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Without a key the lists open on "-", since -1 is the code of that entry.
    int codes[4] = {-1, -1, -1, -1};
    if (m_pKey)
        GraphSettingKeyCodes(*m_pKey, codes);
    for (int id : kGraphSettingLists)
        if (CComboBox* combo = Combo(id))
            for (int i = 0; i < kValueCount; ++i)
                combo->AddString(CString(ValueText(i)));
    ShowCodes(codes);
    if (CComboBox* styles = Combo(IDC_STYLE)) {
        for (int i = 0; m_pStyles && i < m_pStyles->GetSize(); ++i)
            styles->AddString(m_pStyles->GetAt(i)->name);
        styles->SetCurSel(m_pStyles ? m_pStyles->GetSelect() : -1);
    }
    // Registered after the fill, so that nothing raised while the list is set up can reach
    // OnSelectStyle and replace the key's codes just shown with those of the selected style.
    SetCommandHandler(
        IDC_STYLE, [this] { OnSelectStyle(); }, CBN_SELCHANGE);
    return TRUE;
}

void CDlgRpeatGraphSetting::ShowCodes(const int codes[4])
{
    for (size_t i = 0; i < kGraphSettingLists.size(); ++i)
        if (CComboBox* combo = Combo(kGraphSettingLists[i]))
            combo->SetCurSel(ValuePosition(codes[i]));
}

// The key's codes go in first and a list overwrites its own only when an entry is chosen. A key
// holding code 7 shows a blank list and gets 7 back on OK. Without a key, a blank list leaves what
// the caller put into the array, hence the -1 presets in OnAdd and OnOK.
void CDlgRpeatGraphSetting::SelectedCodes(int codes[4]) const
{
    if (m_pKey)
        GraphSettingKeyCodes(*m_pKey, codes);
    for (size_t i = 0; i < kGraphSettingLists.size(); ++i) {
        const CComboBox* combo = Combo(kGraphSettingLists[i]);
        const int position = combo ? combo->GetCurSel() : CB_ERR;
        if (position >= 0 && position < kValueCount)
            codes[i] = ValueCode(position);
    }
}

void CDlgRpeatGraphSetting::OnSelectStyle()
{
    const CComboBox* styles = Combo(IDC_STYLE);
    const int sel = styles ? styles->GetCurSel() : CB_ERR;
    if (!m_pStyles || sel < 0 || sel >= m_pStyles->GetSize())
        return;
    const CRepGraphstyle& style = *m_pStyles->GetAt(sel);
    const int codes[4] = {style.x, style.y, style.size, style.color};
    ShowCodes(codes);
}

void CDlgRpeatGraphSetting::OnAdd()
{
    if (!m_pStyles)
        return;
    CDlgRepeateGraphTouroku dlg(this);
    if (dlg.DoModal() != IDOK)
        return;
    int codes[4] = {-1, -1, -1, -1};
    SelectedCodes(codes);
    auto style = std::make_unique<CRepGraphstyle>();
    style->name = dlg.m_strName;
    style->x = codes[0];
    style->y = codes[1];
    style->size = codes[2];
    style->color = codes[3];
    // The move empties the pointer, so the combo entry below takes its text from the name dialog.
    // AddString returns the new position, which is selected at once; it matches the style's index
    // as long as Add appends.
    m_pStyles->Add(std::move(style));
    if (CComboBox* styles = Combo(IDC_STYLE))
        styles->SetCurSel(styles->AddString(dlg.m_strName));
}

void CDlgRpeatGraphSetting::OnDelete()
{
    CComboBox* styles = Combo(IDC_STYLE);
    const int sel = styles ? styles->GetCurSel() : CB_ERR;
    // A missing combo yields CB_ERR and stops at the range test, before the pointer is used for
    // the count.
    if (!m_pStyles || sel < 0 || sel >= m_pStyles->GetSize() || styles->GetCount() == 0)
        return;
    m_pStyles->RemoveAt(sel);
    styles->DeleteString(UINT(sel));
    // The count is taken after the entry has gone: deleting position 2 selects 1, deleting 0
    // selects the new 0, and deleting the last one left selects none.
    const int next = SelectionAfterDelete(sel, styles->GetCount());
    styles->SetCurSel(next);
    if (next >= 0)
        OnSelectStyle();
}

// The controls are read before the base class closes the dialog. The codes come from the value
// lists and not from the style, so they may differ from the chosen style's if a list was changed
// afterwards.
void CDlgRpeatGraphSetting::OnOK()
{
    if (m_pKey) {
        int codes[4] = {-1, -1, -1, -1};
        SelectedCodes(codes);
        m_pKey->m_nGraphX = codes[0];
        m_pKey->m_nGraphY = codes[1];
        m_pKey->m_nGraphSize = codes[2];
        m_pKey->m_nGraphColor = codes[3];
    }
    const CComboBox* styles = Combo(IDC_STYLE);
    const int sel = styles ? styles->GetCurSel() : CB_ERR;
    const int chosen = sel >= 0 ? sel : -1;
    if (m_pStyles)
        m_pStyles->SetSelect(chosen);
    if (m_pKey)
        m_pKey->m_nGraphStyle = chosen;
    CDialog::OnOK();
}
