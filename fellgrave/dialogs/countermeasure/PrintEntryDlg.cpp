/*
 * Rebuilds the slices of one slip circle to find out whether it carries loads, offers the slice
 * tables accordingly, and turns the ticks into print settings before running the preview.
 * SetManageCore comes first: it fixes the case, side, row and stability set that OnInitDialog and
 * OnOK work with. One item index ties together the box, its text and the bSliceItem switch.
 */
#include "dialogs/countermeasure/PrintEntryDlg.h"

#include "dialogs/countermeasure/PrintPreviewDlg.h"
#include "framework/MessageBox.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "model/Case.h"
#include "model/ManageCore.h"
#include "stability/CalcDriver.h"

namespace {

// The boxes in the order of the slice items of the print settings.
constexpr int kPrintEntryBoxes[CPrintEntryDlg::kItems] = {CPrintEntryDlg::IDC_TOTAL, CPrintEntryDlg::IDC_COORD,
    CPrintEntryDlg::IDC_DETAIL, CPrintEntryDlg::IDC_LOAD, CPrintEntryDlg::IDC_LIQUID};
// Parallel to kPrintEntryBoxes: text i labels box i, so both tables must be reordered together.
const char16_t* const kPrintEntryTexts[CPrintEntryDlg::kItems]
    = {u"集計表", u"座標一覧", u"詳細集計表", u"上載荷重集計表", u"過剰間隙水圧集計表"};

} // namespace

CPrintEntryDlg::CPrintEntryDlg(CWnd* parent)
    : CCommandDlg(IDD, parent)
{
    SetCommandHandler(
        IDC_ALL_ON, [this] { CheckAll(BST_CHECKED); }, BN_CLICKED);
    SetCommandHandler(
        IDC_ALL_OFF, [this] { CheckAll(BST_UNCHECKED); }, BN_CLICKED);
}

int CPrintEntryDlg::BoxId(int item) { return kPrintEntryBoxes[item]; }

// Side and set become 0 or 1 whatever is passed, since they index two-way arrays later. The row is
// stored unchecked; OnInitDialog tests it against the list.
void CPrintEntryDlg::SetManageCore(CManageCore* core, int side, int row, int arc)
{
    m_pManageCore = core;
    m_nSide = side == 1 ? 1 : 0;
    m_nRow = row;
    m_nArc = arc == 1 ? 1 : 0;
    m_pCase = core ? core->m_Core.m_CoreMeasure.m_CaseArray.GetActiveCase() : nullptr;
}

void CPrintEntryDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"印刷項目"));
    t.SetSize(164, 118);
    t.Add(-1, ControlKind::GroupBox, CString(u"スライス"), 0, 7, 7, 150, 84);
    for (int i = 0; i < kItems; ++i)
        t.Add(kPrintEntryBoxes[i], ControlKind::CheckBox, CString(kPrintEntryTexts[i]), BS_AUTOCHECKBOX | WS_TABSTOP,
            15, 19 + 14 * i, 100, 10);
    t.Add(IDC_ALL_ON, ControlKind::PushButton, CString(u"全ON"), WS_TABSTOP, 118, 19, 34, 14);
    t.Add(IDC_ALL_OFF, ControlKind::PushButton, CString(u"全OFF"), WS_TABSTOP, 118, 35, 34, 14);
    t.Add(IDOK, ControlKind::PushButton, CString(u"プレビュー"), BS_DEFPUSHBUTTON | WS_TABSTOP, 43, 98, 54, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, 103, 98, 54, 14);
}

BOOL CPrintEntryDlg::OnInitDialog()
{
    CCommandDlg::OnInitDialog();
    // The circle's slices of both calculation cases, as the report makes them.
    CPrmResult* result = m_pCase ? &m_pCase->m_prmResult[m_nArc] : nullptr;
    const CRepPointSerial* shown = result ? &result->meshResult[m_nSide].serialShow[0] : nullptr;
    // Rows count from 1, so row 1 reads element 0. A row of 0 or beyond the list builds no slices,
    // and the load flags stay false.
    if (shown && m_nRow >= 1 && m_nRow <= shown->GetSize()) {
        CRepPoint* circle = shown->GetAt(m_nRow - 1);
        CCalcDriver driver;
        driver.SetData(result, &circle->lineSlide[0], m_nSide, circle->ptCenter, 0);
        for (int k = 0; k < 2; ++k) {
            // The slices must exist before KeisanFs works on them, and the load test reads the
            // list afterwards. The driver is local, so only the flags outlive this block.
            driver.CreateSliceList(0, k);
            driver.KeisanFs(0, k);
            const CSliceList* list = driver.pSliceList[0][k].get();
            m_bLoad[k] = list && list->GetSliceSize() > 0 && list->IsLoadExist();
        }
    }
    const tagPRINTINFO* info = m_pManageCore ? &m_pManageCore->m_Core.m_PrintInfo : nullptr;
    for (int i = 0; i < kItems; ++i) {
        // The surcharge box depends on the first calculation case alone. When disabled it is also
        // unticked, so OnOK stores 0 for it even if the settings had it on.
        const bool enabled = kPrintEntryBoxes[i] != IDC_LOAD || m_bLoad[0];
        GetDlgItem(kPrintEntryBoxes[i])->EnableWindow(enabled);
        CheckDlgButton(kPrintEntryBoxes[i], enabled && info && info->bSliceItem[i] ? BST_CHECKED : BST_UNCHECKED);
    }
    return TRUE;
}

void CPrintEntryDlg::CheckAll(UINT check)
{
    // Passes over the surcharge box while it is disabled, so that "全ON" cannot tick a table that
    // has no loads to show.
    for (int id : kPrintEntryBoxes)
        if (id != IDC_LOAD || m_bLoad[0])
            CheckDlgButton(id, check);
}

void CPrintEntryDlg::OnOK()
{
    if (!m_pManageCore)
        return;
    int items[kItems];
    bool any = false;
    for (int i = 0; i < kItems; ++i) {
        items[i] = IsDlgButtonChecked(kPrintEntryBoxes[i]) == BST_CHECKED ? 1 : 0;
        any = any || items[i];
    }
    // Nothing is switched on until there is something to print, so that a
    // refused preview leaves no slice report behind for later prints.
    if (!any) {
        AfxMessageBox(CString(u"印刷する項目がありません。"), MB_OK);
        return;
    }
    tagPRINTINFO& info = m_pManageCore->m_Core.m_PrintInfo;
    for (int i = 0; i < kItems; ++i)
        info.bSliceItem[i] = items[i];
    // The report prints the set asked for, not one an earlier print left on.
    info.bSlice[m_nArc] = 1;
    // m_nArc is 0 or 1, so 1 - m_nArc is the other set: with set 1 chosen, bSlice becomes {0, 1}.
    info.bSlice[1 - m_nArc] = 0;
    info.bAntei[0] = info.bAntei[1] = 0;
    if (m_pCase)
        m_pCase->SetPrintFlag(&m_pManageCore->m_Core.m_CoreMeasure.m_Reg, m_nSide, m_nRow);
    CPrintPreviewDlg preview;
    preview.SetManageCore(m_pManageCore, 1);
    // A preview that is not confirmed leaves m_nOutput at -1, yet this dialog still closes with
    // IDOK; callers have to read GetOutput to tell the cases apart.
    if (preview.DoModal() == IDOK)
        m_nOutput = preview.IsWordOut() ? 1 : 0;
    EndAndClose(IDOK, 1);
}
