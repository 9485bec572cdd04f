/*
 * Lets the user pick the map's layers and then exports the sheet drawn with them. The layer dialog
 * only supplies its list of choices; the export dialog fills in the hooks of CCadFileDlg. Compose
 * has the core build the CAD data and turns it into the control's drawing, which serves the
 * preview and DXF. For an SXF path Write bypasses that drawing and has the core save directly.
 */
#include "dialogs/project/CadExportMapDlg.h"

#include "cadwriter/CadWriter.h"
#include "dialogs/project/CadExportFile.h"
#include "dialogs/project/CadMapFigure.h"
#include "framework/MessageBox.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "geometry/CommonFunc.h"
#include "geometry/DrawInfo.h"
#include "map/GeoMap.h"
#include "map/cad/CADDataMain.h"
#include "model/ManageCore.h"

namespace {

constexpr int kWidth = 400;

} // namespace

CSetCadLayerSelectDlg::CSetCadLayerSelectDlg(CWnd* parent)
    : CCadLayerChoiceDlg(IDD, parent, MapChoices())
{
}

std::vector<CCadLayerChoiceDlg::Choice> CSetCadLayerSelectDlg::MapChoices()
{
    // The numbers index the project's print-item switches, while the order here is the order of
    // the check boxes, so rows may be moved but not renumbered.
    return {
        {0, CString(u"背景図")},
        {4, CString(u"微地形分類図")},
        {5, CString(u"グレード1")},
        {6, CString(u"グレード2")},
        {7, CString(u"グレード3")},
        {9, CString(u"メッシュ")},
        {2, CString(u"解析地点")},
        {3, CString(u"解析地点名")},
        {10, CString(u"方位・縮尺・原点")},
        {1, CString(u"用紙枠")},
    };
}

CCadExportMapDlg::CCadExportMapDlg(CWnd* parent)
    : CCadFileDlg(IDD, parent, CString(u"sfc"))
{
}

CString CCadExportMapDlg::SheetText(int sheetSize, int orientation, int scaleId)
{
    // Size 1 reads A4 and any other size A3; orientation 0 is portrait, so (1, 0, ...) gives "A4
    // 縦".
    return FormatString(CString(u"用紙 %s %s　縮尺 1:%s（マップの用紙設定）"), CString(sheetSize == 1 ? u"A4" : u"A3"),
        CString(orientation != 0 ? u"横" : u"縦"), FormatIntComma(CGeoMap::GetScaleRaito(scaleId)));
}

void CCadExportMapDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"CAD 出力"));
    AddFileRow(t, kWidth);
    t.Add(IDC_SHEET, ControlKind::Static, CString(), 0, 7, 29, kWidth - 14, 10);
    // The preview spans 43 to 227, which leaves 6 units above the buttons at 233.
    AddPreview(t, 7, 43, kWidth - 14, 184);
    AddButtons(t, kWidth, 233);
}

BOOL CCadExportMapDlg::OnInitDialog()
{
    if (m_pManageCore) {
        const tagPRINTINFO& print = m_pManageCore->m_Core.m_PrintInfo;
        CString text = SheetText(print.nSheetSize, print.nHoukou, print.nScale);
        // The drawing is the printed sheet: say so when it holds nothing of
        // the job.
        if (!m_pManageCore->m_Core.CheckPrintSheet().IsEmpty())
            text += CString(u"　※用紙の範囲に解析地点・メッシュがありません");
        SetDlgItemText(IDC_SHEET, text);
    }
    return CCadFileDlg::OnInitDialog();
}

CString CCadExportMapDlg::ProposedName() const
{
    const CString job = m_pManageCore ? m_pManageCore->m_Core.m_CoreCommon.m_PrmJobsite.m_strJobName : CString();
    return job.IsEmpty() ? CString(u"ハザードマップ") : job;
}

bool CCadExportMapDlg::Compose()
{
    // False makes OnOK report that there is no figure, and the control keeps the drawing it had.
    if (m_pManageCore == nullptr)
        return false;
    // Stands in when the dialog was given a core but no draw info, as BuildCAD is always passed
    // one.
    CDrawInfo fallback;
    CCADDataMain data;
    m_pManageCore->m_Core.BuildCAD(&data, m_pDrawInfo ? m_pDrawInfo : &fallback, &m_pManageCore->m_Data);
    CCadMapFigure::ToControl(data, *m_cad, m_LineType);
    return true;
}

bool CCadExportMapDlg::Write(const CString& path)
{
    if (CCadExportFile::KindOf(path) != CCadExportFile::Sfc)
        return CCadFileDlg::Write(path);
    CDrawInfo fallback;
    CString error;
    // The core pointer needs no test here: OnOK calls Compose first and stops when that finds no
    // core.
    if (m_pManageCore->m_Core.SaveCADTo(path, m_pDrawInfo ? m_pDrawInfo : &fallback, &m_pManageCore->m_Data, &error))
        return true;
    AfxMessageBox(CString(u"CADデータを保存できませんでした。\n") + error, MB_OK | MB_ICONEXCLAMATION);
    return false;
}
