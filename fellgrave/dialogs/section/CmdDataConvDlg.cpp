#include "dialogs/section/CmdDataConvDlg.h"

#include "dialogs/section/DataConv.h"
#include "framework/MessageBox.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "model/AppMessage.h"
#include "model/AppTitle.h"
#include "model/Case.h"

CCmdDataConvDlg::CCmdDataConvDlg(CWnd* parent)
    : CDialog(IDD, parent)
    , m_pDataConv(std::make_unique<CDataConv>())
{
    SetCommandHandler(IDC_CAD, [this] { OnCad(); });
    SetCommandHandler(IDC_ARN, [this] { OnArn(); });
    SetCommandHandler(IDC_XML, [this] { OnXml(); });
}

CCmdDataConvDlg::~CCmdDataConvDlg() = default;

void CCmdDataConvDlg::SetCase(CCase* target)
{
    m_pCase = target;
    m_pDataConv->SetCase(target);
}

void CCmdDataConvDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"データ互換"));
    t.SetSize(128, 111);
    t.Add(IDC_GROUP, ControlKind::GroupBox, CString(u"データ読み込み"), 0, 7, 7, 114, 74);
    t.Add(IDC_CAD, ControlKind::PushButton, CString(u"CAD 読み込み"), WS_TABSTOP, 17, 20, 94, 14);
    t.Add(IDC_ARN, ControlKind::PushButton, CString(u"Tarvisco 読み込み"), WS_TABSTOP, 17, 40, 94, 14);
    t.Add(IDC_XML, ControlKind::PushButton, CString(u"VELKO XML 読み込み"), WS_TABSTOP, 17, 60, 94, 14);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, 7, 90, 55, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, 66, 90, 55, 14);
}

void CCmdDataConvDlg::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_GROUP, m_group); }

bool CCmdDataConvDlg::Import(bool (CDataConv::*import)())
{
    if (m_pCase && m_pCase->m_prmSection.danmenTikei.IsPolyDataExist()
        && AfxMessageBox(ReplaceTerrainQuestion(*m_pCase), MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return false;
    // A try that fails must not leave what it read for the next one.
    m_pDataConv = std::make_unique<CDataConv>();
    m_pDataConv->SetCase(m_pCase);
    m_bImported = ((*m_pDataConv).*import)();
    return m_bImported;
}

void CCmdDataConvDlg::OnCad()
{
    if (!Import(&CDataConv::ImportCadFile))
        return;
    if (CWnd* main = AfxGetMainWnd())
        main->SendMessage(WM_APP_REDRAW, 0, 0);
    OnOK();
}

void CCmdDataConvDlg::OnArn()
{
    if (!Import(&CDataConv::ImportArnFile))
        return;
    MessageBoxText(CString(u"地形・地層・水位線データを読み込みました。\nその他の情報は初期状態のままです。"),
        GetAppTitleStr(), MB_OK | MB_ICONINFORMATION);
    OnOK();
}

void CCmdDataConvDlg::OnXml()
{
    if (!Import(&CDataConv::ImportXmlFile))
        return;
    m_pDataConv->CopyConditionBlocks();
    OnOK();
}

void CCmdDataConvDlg::OnOK()
{
    // Without an import there is nothing for the caller to take: an OK
    // then must not copy an empty terrain over the case.
    EndDialog(m_bImported ? IDOK : IDCANCEL);
}

bool RunDataConversion(CCase& edited)
{
    CCmdDataConvDlg dlg;
    dlg.SetCase(&edited);
    if (dlg.DoModal() != IDOK)
        return false;
    TakeImportedSection(edited, dlg.GetDataConv());
    return true;
}
