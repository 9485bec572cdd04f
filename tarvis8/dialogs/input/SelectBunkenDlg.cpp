/*
 * Shows two lists over one table of references, one list for the assumed and one for the planned
 * safety factor, each with a picture and a text beneath. The flag planned runs through the code
 * and picks the list, the frame, the text box and the table column together. A selection goes
 * through Selection to ShowContent, which looks up the text and then has ShowPicture look up the
 * picture by the same index. The starting selections come from static functions of arn::CCase, and
 * OnOK writes them back there; cancelling writes nothing.
 */
#include "dialogs/input/SelectBunkenDlg.h"

#include "framework/ui/controls/ComboBox.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arninput/Case.h"
#include "outside/ui/vcontrols/ChangePic.h"

#include <array>

namespace {

// One reference: its list entry, its picture resource and its text for each safety factor. The
// position in the table is the index that the lists select and that arn::CCase is given, so
// inserting or moving a row changes which reference a kept index means. The table and kReferences
// must grow together: raising the constant alone leaves a last entry with null text pointers, and
// adding a row alone does not compile.
struct SelectBunkenReference
{
    const char16_t* list;
    int picture;
    const char16_t* assumed;
    const char16_t* planned;
};

// The references in list order; every text but the first opens with its
// source line.
const std::array<SelectBunkenReference, CSelectBunkenDlg::kReferences> kSelectBunkenReferences {{
    {u"基準なし", 2327, u"基準なし", u"基準なし"},
    {u"道路土工 －切土工・斜面安定工指針 (平成21年度版) －", 2326,
        u"社団法人　日本道路協会　平成21年6月 P400,402,403 (一部修正)\r\n\r\n"
        u"現に活動中の地すべりでは、移動の程度に応じて現状の安全率を 0.95～1.0 と仮定する。\r\n"
        u"活動を停止している地すべりでは、地すべりの種類により、岩盤地すべりで 1.10 以上、"
        u"風化岩地すべりで 1.05～1.10、崩積土地すべりで 1.03～1.05 と仮定する。"
        u"粘質土地すべりでは切土・盛土を行わないことを原則とする。\r\n"
        u"風化岩の崩壊性地すべりでは 1.05～1.15 と仮定する。",
        u"社団法人　日本道路協会　平成21年6月　　P403\r\n\r\n"
        u"計画安全率は通常 1.2 とし、1.05～1.2 の範囲で保全対象の重要度等を考慮して定める。"},
    {u"地すべり防止技術指針及び同解説", 2320,
        u"国土交通省砂防部　独立行政法人土木研究所　平成20年4月　　P52（一部修正）\r\n\r\n"
        u"現状の安全率は、地すべりの現在の運動状況に応じて 0.95～1.00 の範囲で設定する。",
        u"国土交通省砂防部　独立行政法人土木研究所　平成20年4月　　P52\r\n\r\n"
        u"計画安全率は 1.10～1.20 の範囲で設定する。"
        u"ただし、緊急対策では 1.05 以上とする。"},
    {u"土地改良事業計画設計基準　計画「農地地すべり防止対策」", 2321,
        u"公益社団法人　農業農村工学会　令和4年5月 P276 (一部修正)\r\n\r\n"
        u"現状の安全率は 0.95～1.00 とする。"
        u"継続的に運動している場合は 0.95、降雨等により断続的に運動している場合は 0.98、"
        u"運動が沈静化している場合は 1.00 を目安とする。",
        u"公益社団法人　農業農村工学会　令和4年5月 P56, P283 (一部修正)\r\n\r\n"
        u"計画安全率は保全対象の重要度に応じて 1.10～1.20 とし、応急対策では 1.00～1.05 とする。\r\n"
        u"農地地すべりでは、人家・道路等の重要な保全対象がある場合 1.20、"
        u"主に農地の場合 1.10～1.15、主に山林の場合 1.10 を目安とする。"},
    {u"令和6年 災害手帳", 2322,
        u"一般社団法人　全日本建設技術協会　令和6年6月　　P525,P526\r\n\r\n"
        u"災害後の現状の安全率は 0.95～1.00 とする。"
        u"継続的な運動では 0.95、降雨による断続的な運動では 0.98、沈静化したものは 1.00 を目安とする。",
        u"一般社団法人　全日本建設技術協会　令和6年6月　　P526,P527\r\n\r\n"
        u"計画安全率は 1.10～1.20 とし、重要な道路・河川・人家等に影響を及ぼす場合は原則として 1.20 とする。"
        u"応急対策では 1.00～1.05 とする。"},
    {u"災害復旧事業における地すべり対策の手引き", 2323,
        u"社団法人　全国防災協会　平成18年5月　　P44\r\n\r\n"
        u"現状の安全率は地すべりの運動状況から推定し、継続的な運動では 0.95、"
        u"断続的な運動では 0.98、沈静化したものは 1.00 とする。",
        u"社団法人　全国防災協会　平成18年5月　　P50\r\n\r\n"
        u"計画安全率は 1.10～1.20 とし、重要な保全対象がある場合は原則として 1.20 とする。"
        u"応急対策では 1.00～1.05 とする。"},
    {u"令和6年版 災害復旧工事の設計要領", 2324,
        u"公益社団法人　全国防災協会　令和6年8月　　P1181\r\n\r\n"
        u"現状の安全率は原則として 1.00 とする。"
        u"降雨に伴って運動する場合は 0.98、運動が継続している場合は 0.95 とする。"
        u"運動が停止しているものは 1.00、活動中のものは 0.95～0.98 を目安とする。",
        u"公益社団法人　全国防災協会　令和6年8月　　P1182\r\n\r\n"
        u"重要な道路・河川・人家等に影響を及ぼす場合の計画安全率は 1.20 とし、"
        u"それ以外は 1.10～1.20 程度とする。"},
    {u"公共土木施設「災害復旧技術講習テキスト」(平成17年版)", 2325,
        u"社団法人　全国防災協会　平成17年6月　　P308\r\n\r\n"
        u"現状の安全率は、地すべりの移動速度に応じて 0.95～1.0 とする。",
        u"社団法人　全国防災協会　平成17年6月　　P310（一部修正）\r\n\r\n"
        u"道路災害の計画安全率は、重要な保全対象がある場合 1.20、主要地方道 1.15、"
        u"市町村道 1.12、応急対策 1.05 を目安とする。"},
    {u"公共土木施設「災害復旧技術講習テキスト」(平成22年版)", 335,
        u"社団法人　全国防災協会　平成22年5月　　P270\r\n\r\n"
        u"現状の安全率は、地すべりの移動速度に応じて 0.95～1.0 とする。",
        u"社団法人　全国防災協会　平成22年5月　　P271\r\n\r\n"
        u"計画安全率は 1.10～1.20 とし、重要な保全対象がある場合は原則として 1.20 とする。"
        u"応急対策では 1.00～1.05 とする。"},
}};

// Guards the table lookups: 0 to 8 pass, while 9 and the -1 of an empty selection are refused
// before the cast to size_t could turn -1 into a huge index.
bool SelectBunkenInList(int index) { return index >= 0 && index < CSelectBunkenDlg::kReferences; }

} // namespace

CSelectBunkenDlg::CSelectBunkenDlg(CWnd* parent)
    : CDialog(IDD, parent)
{
}

CSelectBunkenDlg::~CSelectBunkenDlg() = default;

CString CSelectBunkenDlg::GetListText(int index)
{
    return SelectBunkenInList(index) ? CString(kSelectBunkenReferences[size_t(index)].list) : CString();
}

int CSelectBunkenDlg::GetPictureId(int index)
{
    return SelectBunkenInList(index) ? kSelectBunkenReferences[size_t(index)].picture : 0;
}

CString CSelectBunkenDlg::GetContent(int index, bool planned)
{
    if (!SelectBunkenInList(index))
        return CString();
    // The range has been checked above, so the table can be indexed directly. Both texts come from
    // the same row, which lets the two lists share one set of indices.
    const SelectBunkenReference& r = kSelectBunkenReferences[size_t(index)];
    return CString(planned ? r.planned : r.assumed);
}

void CSelectBunkenDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"安全率の考え方"));
    t.SetSize(420, 318);
    const DWORD textStyle = ES_MULTILINE | ES_READONLY | WS_VSCROLL;
    // Lays out the same block twice, 148 units apart: the assumed half starts at y = 7, the
    // planned half at y = 155. The second group box therefore ends at 155 + 15 + 122 = 292, just
    // above the buttons at 298.
    for (int planned = 0; planned < 2; ++planned) {
        const int y = 7 + planned * 148;
        t.Add(0xFFFF, ControlKind::Static, CString(planned ? u"計画安全率の文献" : u"仮定安全率の文献"), SS_LEFT, 7,
            y + 2, 70, 10);
        t.Add(planned ? IDC_PLANNED : IDC_ASSUMED, ControlKind::ComboBox, CString(), CBS_DROPDOWNLIST | WS_TABSTOP, 80,
            y, 333, 120);
        t.Add(planned ? IDC_PLANNED_PICTURE : IDC_ASSUMED_PICTURE, ControlKind::Picture, CString(),
            SS_CENTER | SS_CENTERIMAGE | SS_SUNKEN, 7, y + 17, 90, 118);
        t.Add(0xFFFF, ControlKind::GroupBox, CString(u"内容"), 0, 102, y + 15, 311, 122);
        t.Add(planned ? IDC_PLANNED_TEXT : IDC_ASSUMED_TEXT, ControlKind::Edit, CString(), textStyle, 108, y + 26, 299,
            106);
    }
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), DWORD(BS_DEFPUSHBUTTON) | WS_TABSTOP, 309, 298, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"ｷｬﾝｾﾙ"), WS_TABSTOP, 363, 298, 50, 14);
}

BOOL CSelectBunkenDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Fills, selects and shows one half at a time. A half whose list is missing is skipped without
    // stopping the other.
    for (int planned = 0; planned < 2; ++planned) {
        auto* list = static_cast<CComboBox*>(GetDlgItem(planned ? IDC_PLANNED : IDC_ASSUMED));
        if (!list)
            continue;
        for (const SelectBunkenReference& r : kSelectBunkenReferences)
            list->AddString(CString(r.list));
        // Relies on the list having been filled in table order just above, since the kept number
        // is used as a list position.
        list->SetCurSel(planned ? arn::CCase::GetBunkenPFs() : arn::CCase::GetBunkenFs());
        // planned is captured by value because the handler runs long after this loop variable is
        // gone; each list thus keeps its own half.
        SetCommandHandler(
            planned ? IDC_PLANNED : IDC_ASSUMED, [this, planned] { ShowContent(planned != 0); }, CBN_SELCHANGE);
        // Called directly so that the text and picture of the starting selection appear before the
        // user has touched the list.
        ShowContent(planned != 0);
    }
    return TRUE;
}

int CSelectBunkenDlg::Selection(int listId) const
{
    const auto* list = static_cast<const CComboBox*>(GetDlgItem(listId));
    // A missing list answers -1, the same as a list without a selection, so callers need one test
    // for both cases.
    return list ? list->GetCurSel() : -1;
}

void CSelectBunkenDlg::ShowContent(bool planned)
{
    const int index = Selection(planned ? IDC_PLANNED : IDC_ASSUMED);
    // An index outside the table gives an empty string, which clears the text of an earlier
    // selection instead of leaving it in place.
    SetDlgItemText(planned ? IDC_PLANNED_TEXT : IDC_ASSUMED_TEXT, GetContent(index, planned));
    ShowPicture(planned);
}

void CSelectBunkenDlg::ShowPicture(bool planned)
{
    // Outside the list the frame stays empty; the picture fits the frame.
    const int index = Selection(planned ? IDC_PLANNED : IDC_ASSUMED);
    // GetPictureId gives 0 for an index outside the table, and that 0 is what asks for the empty
    // frame.
    ChangePic(this, planned ? IDC_PLANNED_PICTURE : IDC_ASSUMED_PICTURE, UINT(GetPictureId(index)), 2);
}

void CSelectBunkenDlg::OnPaint()
{
    // Both pictures are looked up again from the current selections, so no picture state is kept
    // in the dialog; the base class paints after them.
    ShowPicture(false);
    ShowPicture(true);
    CDialog::OnPaint();
}

void CSelectBunkenDlg::OnOK()
{
    // A list without a selection keeps its reference.
    if (Selection(IDC_ASSUMED) >= 0)
        arn::CCase::SetBunkenFs(Selection(IDC_ASSUMED));
    // The two choices are stored independently: one list without a selection does not keep the
    // other's choice from being stored.
    if (Selection(IDC_PLANNED) >= 0)
        arn::CCase::SetBunkenPFs(Selection(IDC_PLANNED));
    CDialog::OnOK();
}
