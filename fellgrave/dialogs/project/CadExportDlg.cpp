/*
 * Exports the section to a CAD file through two modal dialogs, first the layers, then the file and
 * sheet. The second dialog creates its drawing in OnInitDialog from the core and flag given before
 * DoModal. From then on the drawing holds the sheet settings: the combo boxes are filled from it,
 * OnSheet writes changes back and refreshes, and Compose draws with them into the writer m_cad.
 */
#include "dialogs/project/CadExportDlg.h"

#include "cadwriter/CadWriter.h"
#include "dialogs/project/CadSectionDrawing.h"
#include "framework/MessageBox.h"
#include "framework/ui/controls/ComboBox.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "model/ManageCore.h"

namespace {

// Built from the drawing's own layer table, so the choices offered follow it without a second
// list.
std::vector<CCadLayerChoiceDlg::Choice> SectionChoices()
{
    std::vector<CCadLayerChoiceDlg::Choice> out;
    for (const CCadSectionDrawing::Layer& l : CCadSectionDrawing::Layers())
        out.push_back({l.item, l.label});
    return out;
}

// The file row, the preview and the buttons are all laid out from this width.
constexpr int kWidth = 400;

} // namespace

void RunSectionCadExport(CManageCore* core, int set)
{
    CCadLayerDlg layers;
    layers.SetManageCore(core);
    // Leaving the layer choice without OK ends the export before the file dialog appears.
    if (layers.DoModal() != IDOK)
        return;
    CCadExportDlg dlg;
    // Has to come before DoModal, since OnInitDialog passes both values to the drawing.
    dlg.SetManageCore(core, set);
    dlg.DoModal();
}

CCadLayerDlg::CCadLayerDlg(CWnd* parent)
    : CCadLayerChoiceDlg(IDD, parent, SectionChoices())
{
}

CCadExportDlg::CCadExportDlg(CWnd* parent)
    : CCadFileDlg(IDD, parent, CString(u"dxf"))
{
}

// Defined here because the header only declares CCadSectionDrawing, and unique_ptr needs the full
// type to delete it.
CCadExportDlg::~CCadExportDlg() = default;

void CCadExportDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"CAD 出力"));
    AddFileRow(t, kWidth);
    t.Add(0, ControlKind::Static, CString(u"用紙"), 0, 7, 29, 22, 10);
    // The height of a combo box, 80 here, includes its opened list.
    t.Add(IDC_PAPER, ControlKind::ComboBox, CString(), DWORD(CBS_DROPDOWNLIST) | WS_TABSTOP, 30, 27, 96, 80);
    t.Add(0, ControlKind::Static, CString(u"向き"), 0, 134, 29, 22, 10);
    t.Add(IDC_ORIENTATION, ControlKind::ComboBox, CString(), DWORD(CBS_DROPDOWNLIST) | WS_TABSTOP, 157, 27, 40, 80);
    t.Add(0, ControlKind::Static, CString(u"縮尺"), 0, 205, 29, 22, 10);
    t.Add(IDC_SCALE, ControlKind::ComboBox, CString(), DWORD(CBS_DROPDOWNLIST) | WS_TABSTOP, 228, 27, 60, 120);
    // A margin of 7 on both sides leaves 386 of 400 units; the preview ends at 227, just above the
    // buttons at 233.
    AddPreview(t, 7, 47, kWidth - 14, 180);
    AddButtons(t, kWidth, 233);
}

BOOL CCadExportDlg::OnInitDialog()
{
    // Created first, because the combo boxes below take their selection from it.
    m_pDrawing = std::make_unique<CCadSectionDrawing>(m_pManageCore, m_nFlag);
    m_pDrawing->m_nScale = m_pDrawing->FitScale();
    auto* paper = dynamic_cast<CComboBox*>(GetDlgItem(IDC_PAPER));
    auto* orientation = dynamic_cast<CComboBox*>(GetDlgItem(IDC_ORIENTATION));
    auto* scale = dynamic_cast<CComboBox*>(GetDlgItem(IDC_SCALE));
    if (paper && orientation && scale) {
        CV_Zl5Gen7 sheet;
        // The paper number equals the list index, so OnSheet can store GetCurSel directly. The
        // sheet object serves only to get the sizes shown in the text.
        for (int p = 0; p <= 4; ++p) {
            sheet.SetPaper(short(p), 1, 10.0, 0.0, 0.0);
            paper->AddString(
                FormatString(CString(u"A%d  %d × %d"), p, int(sheet.PaperWidth()), int(sheet.PaperHeight())));
        }
        orientation->AddString(CString(u"横"));
        orientation->AddString(CString(u"縦"));
        const std::vector<int>& scales = CCadSectionDrawing::Scales();
        for (size_t i = 0; i < scales.size(); ++i) {
            scale->AddString(FormatString(CString(u"1:%d"), scales[i]));
            // The fitted scale is selected if the list has it; otherwise the box starts without a
            // selection.
            if (scales[i] == m_pDrawing->m_nScale)
                scale->SetCurSel(int(i));
        }
        paper->SetCurSel(m_pDrawing->m_nPaper);
        orientation->SetCurSel(m_pDrawing->m_bLandscape ? 0 : 1);
        // The handlers are attached after the starting selections are made; all three boxes share
        // OnSheet.
        for (int id : {int(IDC_PAPER), int(IDC_ORIENTATION), int(IDC_SCALE)})
            SetCommandHandler(
                id, [this] { OnSheet(); }, CBN_SELCHANGE);
    }
    // The base initialises last, when the drawing and the boxes are ready.
    return CCadFileDlg::OnInitDialog();
}

// Reads all three boxes whichever one changed. A box without a selection gives -1 and leaves the
// drawing's value alone.
void CCadExportDlg::OnSheet()
{
    auto* paper = dynamic_cast<CComboBox*>(GetDlgItem(IDC_PAPER));
    auto* orientation = dynamic_cast<CComboBox*>(GetDlgItem(IDC_ORIENTATION));
    auto* scale = dynamic_cast<CComboBox*>(GetDlgItem(IDC_SCALE));
    if (!m_pDrawing || !paper || !orientation || !scale)
        return;
    if (paper->GetCurSel() >= 0)
        m_pDrawing->m_nPaper = paper->GetCurSel();
    // Index 0 is 横 (landscape), in the order OnInitDialog added the entries.
    if (orientation->GetCurSel() >= 0)
        m_pDrawing->m_bLandscape = orientation->GetCurSel() == 0;
    const std::vector<int>& scales = CCadSectionDrawing::Scales();
    if (scale->GetCurSel() >= 0 && scale->GetCurSel() < int(scales.size()))
        m_pDrawing->m_nScale = scales[size_t(scale->GetCurSel())];
    Refresh();
}

// Uses the active case's name, or 断面 when there is no core, no active case or an empty name.
CString CCadExportDlg::ProposedName() const
{
    const CCase* c = m_pManageCore ? m_pManageCore->m_Core.m_CoreMeasure.m_CaseArray.GetActiveCase() : nullptr;
    return c && !c->GetCaseName().IsEmpty() ? c->GetCaseName() : CString(u"断面");
}

// False without a drawing, which is the state before OnInitDialog has run.
bool CCadExportDlg::Compose() { return m_pDrawing && m_pDrawing->Compose(*m_cad); }
