#include "cad/CadExport2Dlg.h"

#include "app/ARNwinApp.h"
#include "app/AppSystemData.h"
#include "app/SiteState.h"
#include "cad/CadSection.h"
#include "dialogs/input/SetCadParamConditionDlg.h"
#include "framework/FileDialog.h"
#include "framework/MessageBox.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arninput/CadSetting.h"
#include "outside/arninput/PathHelpers.h"
#include "outside/cadwriter/CadWriter.h"

namespace {

const char16_t* const kFilter = u"DXF形式(*.dxf)|*.dxf|SXF形式(*.sfc)|*.sfc||";

} // namespace

void CCadExport2Dlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"CADデータの保存"));
    t.SetFont(CString(u"ＭＳ Ｐゴシック"), 9);
    t.SetSize(280, 62);
    t.Add(-1, ControlKind::Static, CString(u"ファイル名"), 0, 7, 9, 40, 10);
    t.Add(IDC_PATH, ControlKind::Edit, CString(), WS_TABSTOP | ES_AUTOHSCROLL, 48, 7, 170, 14);
    t.Add(IDC_BROWSE, ControlKind::PushButton, CString(u"参照..."), WS_TABSTOP, 222, 7, 50, 14);
    t.Add(IDC_DEFAULTS, ControlKind::PushButton, CString(u"既定値"), WS_TABSTOP, 7, 40, 50, 14);
    t.Add(IDOK, ControlKind::PushButton, CString(u"保存"), WS_TABSTOP | BS_DEFPUSHBUTTON, 168, 40, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"ｷｬﾝｾﾙ"), WS_TABSTOP, 222, 40, 50, 14);
    SetCommandHandler(IDC_BROWSE, [this] { OnBrowse(); });
    SetCommandHandler(IDC_DEFAULTS, [this] { OnDefaults(); });
}

void CCadExport2Dlg::OnDefaults()
{
    if (!m_pCadSetting)
        return;
    arn::CCadSetting own;
    own.Copy(*m_pCadSetting);
    CSetCadParamConditionDlg dlg;
    dlg.SetCadSetting(&own, 1);
    if (dlg.DoModal() != IDOK)
        return;
    m_pCadSetting->Copy(own);
    if (CARNwinApp* app = GetARNwinApp()) {
        if (dlg.IsDefFileChanged())
            app->GetSystemData().m_strDefaultCadParamFile = own.m_path;
        app->GetSystemData().WriteFile(CString());
    }
}

BOOL CCadExport2Dlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The site's name in the last export folder, of the type last used.
    CString name = arn::GetSingleFileNameNoExt(SiteState().strGenbaPath);
    if (name.IsEmpty())
        name = CString(u"無題");
    CString folder, type(u"dxf");
    if (CARNwinApp* app = GetARNwinApp()) {
        folder = app->GetSystemData().m_strLastExport;
        if (!app->GetSystemData().m_strDefaultCad.IsEmpty())
            type = app->GetSystemData().m_strDefaultCad;
    }
    SetDlgItemText(IDC_PATH, folder + name + CString(u".") + type);
    return TRUE;
}

void CCadExport2Dlg::OnBrowse()
{
    CString path;
    GetDlgItemText(IDC_PATH, path);
    CFileDialog dialog(FALSE, CString(u"dxf"), arn::GetSingleFileName(path), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
        CString(kFilter), this);
    const CString folder = arn::GetFileDirectory(path);
    if (!folder.IsEmpty())
        dialog.m_ofn.lpstrInitialDir = folder;
    if (dialog.DoModal() == IDOK)
        SetDlgItemText(IDC_PATH, dialog.GetPathName());
}

bool CCadExport2Dlg::SaveSection(const CString& path)
{
    if (!m_pConditionList || !m_pCase || !m_pCadSetting)
        return false;
    CV_Zl5Gen7 cad;
    cadsection::Compose(cad, *m_pCadSetting, *m_pConditionList, *m_pCase);
    // The writer reports a file it refuses or cannot write.
    return cad.SaveFile(path) == 0;
}

void CCadExport2Dlg::OnOK()
{
    CString path;
    GetDlgItemText(IDC_PATH, path);
    path.Trim();
    if (path.IsEmpty() || arn::GetSingleFileName(path).IsEmpty()) {
        AfxMessageBox(CString(u"ファイル名を入力してください。"), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // A name without extension takes the type last used, which stays.
    CAppSystemData* system = GetARNwinApp() ? &GetARNwinApp()->GetSystemData() : nullptr;
    const CString type = arn::GetFileExtension(path);
    if (type.IsEmpty())
        path += CString(u".")
            + (system && !system->m_strDefaultCad.IsEmpty() ? system->m_strDefaultCad : CString(u"dxf"));
    if (!SaveSection(path))
        return;
    m_strPath = path;
    m_strFolder = arn::GetFileDirectory(path);
    if (system) {
        system->m_strLastExport = m_strFolder;
        if (!type.IsEmpty())
            system->m_strDefaultCad = CString(type.ToQString().toLower());
    }
    EndDialog(IDOK);
}
