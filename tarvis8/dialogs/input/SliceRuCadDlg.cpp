/*
 * Composes the slice figure into a CAD writer object, previews it and saves it to a file the user
 * picks. The opener supplies the condition list, the case and the CAD setting through the setters
 * before the dialog runs. A change of paper or scale goes into that shared setting, and Compose
 * then rebuilds the whole drawing from it. OnOK saves that same writer object, so the file holds
 * what was last composed. Afterwards StoreDefaults carries the folder and file type over into the
 * program's settings.
 */
#include "dialogs/input/SliceRuCadDlg.h"

#include "app/ARNwinApp.h"
#include "cad/CadPaperLists.h"
#include "app/AppSystemData.h"
#include "app/SiteState.h"
#include "cad/CadDialogParts.h"
#include "cad/CadLayers.h"
#include "framework/FileDialog.h"
#include "framework/MessageBox.h"
#include "framework/ui/controls/ComboBox.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/CadSetting.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/PathHelpers.h"
#include "outside/arnplan/TansuiData.h"
#include "outside/cadwriter/CadWriter.h"
#include "outside/ui/cadwriter/CadWriterView.h"

#include <QVBoxLayout>

// The writer is created here, not on opening, because LayoutDialog passes its address to the
// preview.
CSliceRuCadDlg::CSliceRuCadDlg(CWnd* parent)
    : CDialog(IDD, parent)
    , m_cad(std::make_unique<CV_Zl5Gen7>())
{
}

// Defined here because the header only forward-declares CV_Zl5Gen7, and unique_ptr needs the full
// type to delete it. m_output is declared after m_cad and so is destroyed before the writer it was
// given.
CSliceRuCadDlg::~CSliceRuCadDlg() = default;

void CSliceRuCadDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"スライス分割図・有効抵抗力図"));
    t.SetSize(420, 300);
    t.Add(-1, ControlKind::Static, CString(u"図面サイズ"), 0, 7, 9, 40, 10);
    t.Add(IDC_PAPER, ControlKind::ComboBox, CString(), DWORD(CBS_DROPDOWNLIST) | WS_TABSTOP, 50, 7, 90, 80);
    t.Add(-1, ControlKind::Static, CString(u"スケール "), 0, 150, 9, 36, 10);
    t.Add(IDC_SCALE, ControlKind::ComboBox, CString(), DWORD(CBS_DROPDOWNLIST) | WS_TABSTOP, 188, 7, 60, 80);
    t.Add(IDC_UNUSED, ControlKind::Edit, CString(), 0, 260, 7, 10, 12);
    m_pPreview = caddialog::AddPreview(t, IDC_PREVIEW, m_cad.get(), 7, 26, 406, 248);
    t.Add(IDOK, ControlKind::PushButton, CString(u"CAD出力"), DWORD(WS_TABSTOP) | BS_DEFPUSHBUTTON, 307, 280, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"閉じる"), WS_TABSTOP, 363, 280, 50, 14);
}

BOOL CSliceRuCadDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (CWnd* unused = GetDlgItem(IDC_UNUSED))
        unused->ShowWindow(SW_HIDE);
    // This writes to the opener's setting, so the scale index 3 remains there after the dialog
    // closes. The combo box selection below has to match it.
    if (m_pCadSetting)
        m_pCadSetting->m_nScale = 3; // 1:100 whatever the setting held
    auto* paper = static_cast<CComboBox*>(GetDlgItem(IDC_PAPER));
    auto* scale = static_cast<CComboBox*>(GetDlgItem(IDC_SCALE));
    if (paper && scale) {
        FillCadPaperLists(*paper, *scale);
        // The stored paper index is used directly as the list position; without a setting the
        // second entry is selected.
        paper->SetCurSel(m_pCadSetting ? m_pCadSetting->m_nPaper : 1);
        scale->SetCurSel(3);
        SetCommandHandler(
            IDC_PAPER, [this] { OnPaperOrScale(); }, CBN_SELCHANGE);
        SetCommandHandler(
            IDC_SCALE, [this] { OnPaperOrScale(); }, CBN_SELCHANGE);
    }
    Compose(true);
    return TRUE;
}

void CSliceRuCadDlg::OnPaperOrScale()
{
    auto* paper = static_cast<CComboBox*>(GetDlgItem(IDC_PAPER));
    auto* scale = static_cast<CComboBox*>(GetDlgItem(IDC_SCALE));
    if (!m_pCadSetting || !paper || !scale)
        return;
    // A combo box without a selection returns a negative index, which must not replace the stored
    // one.
    if (paper->GetCurSel() >= 0)
        m_pCadSetting->m_nPaper = paper->GetCurSel();
    if (scale->GetCurSel() >= 0)
        m_pCadSetting->m_nScale = scale->GetCurSel();
    Compose(true);
}

// The old drawing is cleared before the inputs are checked, so a missing setting, condition list
// or case leaves an empty drawing. Passing false for refresh builds the drawing without repainting
// the preview.
void CSliceRuCadDlg::Compose(bool refresh)
{
    CV_Zl5Gen7& cad = *m_cad;
    cad.ClearDrawing();
    if (!m_pCadSetting || !m_pConditionList || !m_pCase)
        return;
    arn::CCadSetting& setting = *m_pCadSetting;
    // The crack, the slice lines and the axes with their values always go
    // out.
    for (int i : {int(arn::CCadSetting::kLayerCrack), int(arn::CCadSetting::kLayerSlice),
             int(arn::CCadSetting::kLayerRulerTick), int(arn::CCadSetting::kLayerRulerValue)})
        if (arn::CLayerSetting* layer = setting.GetLayerSetting(i))
            layer->m_bOutput = 1;
    m_output.SetCad(&cad);
    double x = 0, y = 0;
    m_output.GetDrawCenter(x, y);
    const double k = m_output.ModelFactor();
    const arn::CDPoint paper = setting.GetPaperSize();
    cad.SetPaper(short(setting.m_nPaper), 1, 10.0, 0.0, 0.0);
    // The middle of the paper is paired with the figure's centre multiplied by the model factor. A
    // sheet of 420 by 297 gives 210 and 148.5 for the paper side.
    cad.SetView(1, paper.x / 2, paper.y / 2, x * k, y * k);
    cad.SetScale(short(setting.GetScale()));
    cad.SetUnit(setting.m_bUnitMeter ? 1000.0 : 1.0);
    cad.SetDxfMetres(setting.m_bUnitMeter != 0);
    cadlayers::BindCadLayers(cad, setting, false);
    m_output.DrawSliceRuSheet();
    if (refresh) {
        cad.Refresh();
        if (m_pPreview)
            m_pPreview->Refresh();
    }
}

// The site's file name is used only when there is no case. A case whose safe name comes out empty
// goes straight to "無題".
CString CSliceRuCadDlg::ProposeFileName() const
{
    CString name;
    if (m_pCase)
        name = arn::TranslateToSafeFileName(m_pCase->GetCaseName());
    else
        name = arn::TranslateToSafeFileName(arn::GetSingleFileNameNoExt(SiteState().strGenbaPath));
    return name.IsEmpty() ? CString(u"無題") : name;
}

void CSliceRuCadDlg::OnOK()
{
    // Results of an earlier run are emptied first, so a cancelled or failed save cannot report an
    // old file.
    m_strFolder.Empty();
    m_strPath.Empty();
    // The type and folder of the last CAD output. Our writer refuses
    // ZELTA5, so a first output proposes DXF.
    CString ext(u"dxf"), folder;
    if (CARNwinApp* app = GetARNwinApp()) {
        if (!app->GetSystemData().m_strDefaultCad.IsEmpty())
            ext = app->GetSystemData().m_strDefaultCad;
        folder = app->GetSystemData().m_strLastExport;
    }
    CFileDialog dialog(FALSE, CString(u"*.") + ext, ProposeFileName() + CString(u".") + ext,
        OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
        CString(u"ZELTA5 ﾌｧｲﾙ(*.cfv)|*.cfv|DWG ﾌｧｲﾙ(*.dwg)|*.dwg|DXF ﾌｧｲﾙ(*.dxf)|*.dxf|sfc ﾌｧｲﾙ(*.sfc)|*.sfc|p21 "
                u"ﾌｧｲﾙ(*.p21)|*.p21||"),
        this);
    if (!folder.IsEmpty())
        dialog.m_ofn.lpstrInitialDir = folder;
    // Filter indices count from 1 in the order of the filter string above, so FileTypeIndex must
    // be kept in step with that string.
    dialog.m_ofn.nFilterIndex = DWORD(FileTypeIndex(ext));
    EnableWindow(FALSE);
    const int answer = dialog.DoModal();
    EnableWindow(TRUE);
    if (answer == IDOK) {
        const CString path = dialog.GetPathName();
        // A file the writer refuses or cannot write is reported by it and
        // the dialog stays open for another choice.
        if (m_cad->SaveFile(path) != 0)
            return;
        AfxMessageBox(CString(u"CAD出力が完了しました"), MB_OK | MB_ICONINFORMATION);
        m_strPath = path;
        m_strFolder = arn::GetFileDirectory(path);
    }
    // A cancelled file dialog also ends with IDOK. The opener can tell the two cases apart by
    // whether m_strPath is empty.
    EndDialog(IDOK);
}

// The table starts at the second filter, hence the offset of 2: "dxf" is entry 1 and gives 3.
// "DXF" matches nothing and gives 1.
int CSliceRuCadDlg::FileTypeIndex(const CString& ext)
{
    const char16_t* const types[] = {u"dwg", u"dxf", u"sfc", u"p21"};
    for (int i = 0; i < 4; ++i)
        if (ext == CString(types[i]))
            return i + 2;
    return 1;
}

void CSliceRuCadDlg::StoreDefaults(CAppSystemData& system) const
{
    // A cancelled file dialog leaves the last folder as it was.
    if (!m_strFolder.IsEmpty())
        system.m_strLastExport = m_strFolder;
    // The extension is lowered because FileTypeIndex compares exactly: a file saved as "A.DXF" is
    // remembered as "dxf" and selects the right filter next time. The settings are written even
    // when neither value changed.
    const CString ext = arn::GetFileExtension(m_strPath);
    if (!ext.IsEmpty())
        system.m_strDefaultCad = CString(ext.ToQString().toLower());
    system.WriteFile(CString());
}
