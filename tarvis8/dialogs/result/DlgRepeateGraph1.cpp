#include "dialogs/result/DlgRepeateGraph1.h"

#include "dialogs/result/DlgRpeatGraphSetting.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"

CDlgRepeateGraph1::CDlgRepeateGraph1(CWnd* parent)
    : CDialog(IDD, parent)
{
    SetCommandHandler(IDC_SETTING, [this] { OnSetting(); });
    SetCommandHandler(IDC_COPY, [this] { OnCopy(); });
}

void CDlgRepeateGraph1::SetData(
    arn::CRepeateKey* key, const std::vector<const arn::CRepMeshPoint*>* points, CRepGraphstyleList* styles)
{
    m_pKey = key;
    m_pStyles = styles;
    m_graph.SetData(points, key);
}

void CDlgRepeateGraph1::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"繰り返し円弧グラフ"));
    t.SetSize(414, 292);
    t.Add(IDC_GRAPH, ControlKind::Static, CString(), SS_LEFT, 7, 7, 317, 278);
    t.Add(IDC_SETTING, ControlKind::PushButton, CString(u"ｸﾞﾗﾌ設定"), WS_TABSTOP, 331, 7, 76, 14);
    t.Add(IDC_COPY, ControlKind::PushButton, CString(u"画像ﾃﾞｰﾀとしてｺﾋﾟｰ"), WS_TABSTOP, 331, 25, 76, 14);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), DWORD(BS_DEFPUSHBUTTON) | WS_TABSTOP, 331, 253, 76, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"ｷｬﾝｾﾙ"), WS_TABSTOP, 331, 271, 76, 14);
}

void CDlgRepeateGraph1::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_GRAPH, m_graph); }

void CDlgRepeateGraph1::OnSetting()
{
    if (!m_pKey)
        return;
    CDlgRpeatGraphSetting dlg(this);
    dlg.SetData(m_pKey, m_pStyles);
    if (dlg.DoModal() != IDOK)
        return;
    m_graph.Invalidate();
    Invalidate();
}

void CDlgRepeateGraph1::OnCopy() { m_graph.CopyPicture(); }
