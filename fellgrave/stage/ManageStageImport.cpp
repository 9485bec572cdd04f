// Terrain imports into the active case, its export, and the CAD output.
#include "dialogs/project/CadExportDlg.h"
#include "dialogs/section/DataConv.h"
#include "framework/MessageBox.h"
#include "model/AppMessage.h"
#include "model/ManageCore.h"
#include "stage/ManageStage.h"

namespace {

constexpr UINT kRedraw = WM_APP + 0x0E;

void TakeTexts(CCase& target, const CDataConv& conv)
{
    CPrmCase& texts = target.m_prmCase;
    texts.text1 = conv.m_siteName;
    texts.text2 = conv.m_lineName;
    texts.caseName = conv.m_caseName;
    for (int i = 0; i < CPrmCase::kTexts && i < CDataConv::kTexts; ++i)
        texts.texts[i] = conv.m_texts[i];
}

void TakeGrid(CCase& target, const CDataConv& conv)
{
    CPrmGrid& grid = target.m_prmGrid;
    grid.dRangeX1 = conv.m_x1;
    grid.dRangeY1 = conv.m_y1;
    grid.dRangeX2 = conv.m_x2;
    grid.dRangeY2 = conv.m_y2;
}

bool SameGrid(const CCase& target, const CDataConv& conv)
{
    const CPrmGrid& grid = target.m_prmGrid;
    return grid.dRangeX1 == conv.m_x1 && grid.dRangeY1 == conv.m_y1 && grid.dRangeX2 == conv.m_x2
        && grid.dRangeY2 == conv.m_y2;
}

void TakeSliceWidth(CCase& target, const CDataConv& conv)
{
    if (conv.m_sliceWidth != BLANK_DOUBLE)
        target.m_prmCalc.dMaxSliceWidth = conv.m_sliceWidth;
}

void AddNote(CString& notes, const char16_t* note)
{
    if (!notes.IsEmpty())
        notes += CString(u"\n");
    notes += CString(note);
}

} // namespace

long CManageStage::CmdMenuARNLoad() { return CmdCommonImport(0); }
long CManageStage::CmdMenuCadLoad() { return CmdCommonImport(1); }
long CManageStage::CmdMenuXmlLoad() { return CmdCommonImport(2); }

long CManageStage::CmdCommonImport(int kind)
{
    CCase* active = GetActiveCase();
    if (!active)
        return 0;
    CDataConv conv;
    conv.SetCase(active);
    CDanmenTikei& tikei = active->m_prmSection.danmenTikei;
    if (tikei.IsPolyDataExist() || tikei.crack.GetSize() > 0) {
        const CString ask = CString(u"編集中のケース「") + active->GetCaseName()
            + CString(u"」の地形内容が消去されます。\nよろしいですか？");
        if (AfxMessageBox(ask, MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
            return 0;
    }
    bool read = false;
    if (kind == 0)
        read = conv.ImportARN();
    else if (kind == 1)
        read = conv.ImportCad();
    else if (kind == 2)
        read = conv.ImportXml();
    if (!read)
        return 0;
    TakeGrid(*active, conv);
    tikei.Copy(&conv.m_tikei);
    tikei.crack.Copy(&conv.m_poly, true);
    if (kind == 2)
        active->m_prmLoad.CreateLoad(&tikei);
    active->m_prmGrid.SetModify(true);
    active->RecalcParameters(WM_MENU_TERRAIN, -1);
    SendMain(kRedraw);
    return 1;
}

long CManageStage::CmdMenuXmlOut()
{
    if (const CCase* active = GetActiveCase())
        active->StartXml();
    return 0;
}

long CManageStage::CmdMenuCadOutMeasure()
{
    CCadLayerDlg layers;
    layers.SetManageCore(m_pManageCore);
    if (layers.DoModal() != IDOK)
        return 0;
    // The stability set exported follows the section's display phase, as
    // the figure's own export does.
    const CCase* active = GetActiveCase();
    CCadExportDlg dlg;
    dlg.SetManageCore(m_pManageCore, active && active->m_prmSection.nFigureMode == 3 ? 1 : 0);
    dlg.DoModal();
    return 0;
}

long CManageStage::CmdMenuCadOut(CDrawInfo* di)
{
    CSetCadLayerSelectDlg layers;
    layers.SetManageCore(m_pManageCore);
    if (layers.DoModal() != IDOK)
        return 0;
    CCadExportMapDlg dlg;
    dlg.SetManageCore(m_pManageCore, di);
    return dlg.DoModal() == IDOK ? 1 : 0;
}

long CManageStage::CmdInportXmlDirect(const CString& path)
{
    CCase* active = GetActiveCase();
    if (!active)
        return 0;
    CDataConv conv;
    conv.SetCase(active);
    if (!conv.ImportXmlPath(path))
        return 0;
    TakeTexts(*active, conv);
    TakeGrid(*active, conv);
    active->m_prmSection.danmenTikei.Copy(&conv.m_tikei);
    active->m_prmSection.danmenTikei.RefreshFlArea();
    TakeSliceWidth(*active, conv);
    SendMain(kRedraw);
    return 1;
}

long CManageStage::CmdInportXmlMerge(const CString& path, CString& notes)
{
    CCase* active = GetActiveCase();
    if (!active)
        return 0;
    CDataConv conv;
    conv.SetCase(active);
    if (!conv.ImportXmlPath(path))
        return 0;
    TakeTexts(*active, conv);
    CDanmenTikei& tikei = active->m_prmSection.danmenTikei;
    const bool gridDiffers = !SameGrid(*active, conv);
    const bool groundDiffers = !tikei.IsSameGround(&conv.m_tikei);
    const bool waterDiffers = !groundDiffers && !tikei.IsSameWaterLoad(&conv.m_tikei);
    const bool soilDiffers = !groundDiffers && !tikei.IsSameTisoProp(&conv.m_tikei);
    bool taken = false;
    if (groundDiffers) {
        tikei.CopyTikei(&conv.m_tikei);
        tikei.CopyTisoProp(&conv.m_tikei);
        tikei.RefreshFlArea();
        AddNote(notes, u"・地形と土質定数が変更されました。");
        taken = true;
    } else if (waterDiffers) {
        tikei.CopyWaterLoad(&conv.m_tikei);
        taken = true;
    }
    if (soilDiffers) {
        tikei.CopyTisoProp(&conv.m_tikei);
        AddNote(notes, u"・土質定数が変更されました。");
        taken = true;
    }
    if (gridDiffers) {
        TakeGrid(*active, conv);
        AddNote(notes, u"・グリッド設定が変更されました。");
        taken = true;
    }
    TakeSliceWidth(*active, conv);
    if (!taken)
        return 0;
    SendMain(kRedraw);
    return 1;
}
