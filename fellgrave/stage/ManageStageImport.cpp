// Terrain imports into the active case, its export, and the CAD output.
#include "dialogs/project/CadExportDlg.h"
#include "dialogs/project/CadExportMapDlg.h"
#include "dialogs/section/DataConv.h"
#include "framework/MessageBox.h"
#include "model/AppMessage.h"
#include "model/ManageCore.h"
#include "stage/ManageStage.h"

namespace {

// Sent to the main window once an import has changed the active case.
constexpr UINT kRedraw = WM_APP + 0x0E;

// Copies field by field, so any other member of the case's block keeps its value.
void TakeTexts(CCase& target, const CDataConv& conv)
{
    CPrmCase& texts = target.m_prmCase;
    texts.text1 = conv.m_prmCase.text1;
    texts.text2 = conv.m_prmCase.text2;
    texts.caseName = conv.m_prmCase.caseName;
    for (int i = 0; i < CPrmCase::kTexts; ++i)
        texts.texts[i] = conv.m_prmCase.texts[i];
}

// The comparison is exact and covers the four range values alone: 10.0 against 10.000001 already
// counts as a different grid.
bool SameGrid(const CCase& target, const CDataConv& conv)
{
    const CPrmGrid& grid = target.m_prmGrid;
    const CPrmGrid& read = conv.m_prmGrid;
    return grid.dRangeX1 == read.dRangeX1 && grid.dRangeY1 == read.dRangeY1 && grid.dRangeX2 == read.dRangeX2
        && grid.dRangeY2 == read.dRangeY2;
}

// The seismic coefficient the handed-over file gives becomes the case's.
void TakeSeismicCoefficient(CCase& target, const CDataConv& conv)
{
    // BLANK_DOUBLE means that no coefficient was read; the case then keeps its own.
    if (conv.m_dKh != BLANK_DOUBLE)
        target.m_prmCalc.dKh = conv.m_dKh;
}

void AddNote(CString& notes, const char16_t* note)
{
    // The break goes before a note, not after it, so text already in notes is kept and the result
    // has no trailing line break.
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
    // Polygons or cracks alone are enough to ask. The question comes before the file is read, so
    // Cancel leaves the section as it was.
    if (tikei.IsPolyDataExist() || tikei.crack.GetSize() > 0) {
        if (AfxMessageBox(ReplaceTerrainQuestion(*active), MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
            return 0;
    }
    // A kind other than 0, 1 or 2 leaves this false and ends like a failed read, with 0 and
    // nothing taken over.
    bool read = false;
    if (kind == 0)
        read = conv.ImportArnFile();
    else if (kind == 1)
        read = conv.ImportCadFile();
    else if (kind == 2)
        read = conv.ImportXmlFile();
    if (!read)
        return 0;
    TakeImportedSection(*active, conv);
    if (kind == 2) {
        conv.CopyConditionBlocks();
        // tikei refers into the active case, so CreateLoad works on the section as it stands after
        // TakeImportedSection; the order matters.
        active->m_prmLoad.CreateLoad(&tikei);
    }
    active->m_prmGrid.SetModify(true);
    // Recalculated before the redraw message, so that the window does not paint from the old
    // parameters.
    active->RecalcParameters(WM_MENU_TERRAIN, -1);
    SendMain(kRedraw);
    return 1;
}

long CManageStage::CmdMenuXmlOut()
{
    if (const CCase* active = GetActiveCase())
        active->StartXml();
    // The answer is 0 with or without an export, so callers cannot tell from it whether one ran.
    return 0;
}

long CManageStage::CmdMenuCadOutMeasure()
{
    // The stability set exported follows the section's display phase, as
    // the figure's own export does.
    const CCase* active = GetActiveCase();
    // Display phase 3 passes 1; another phase, or no active case, passes 0.
    RunSectionCadExport(m_pManageCore, active && active->m_prmSection.nFigureMode == 3 ? 1 : 0);
    return 0;
}

long CManageStage::CmdMenuCadOut(CDrawInfo* di)
{
    CSetCadLayerSelectDlg layers;
    layers.SetManageCore(m_pManageCore);
    // Cancelling the layer selection ends the command before the export dialog is created.
    if (layers.DoModal() != IDOK)
        return 0;
    CCadExportMapDlg dlg;
    dlg.SetManageCore(m_pManageCore, di);
    return dlg.DoModal() == IDOK ? 1 : 0;
}

// Replaces the terrain without a question or a comparison; CmdInportXmlMerge takes over only the
// parts that differ.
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
    TakeSeismicCoefficient(*active, conv);
    TakeImportedRange(*active, conv);
    active->m_prmSection.danmenTikei.Copy(&conv.m_tikei);
    // Works on the terrain just copied, so it has to follow Copy.
    active->m_prmSection.danmenTikei.RefreshFlArea();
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
    // Texts and coefficient are taken before any comparison, so a return of 0 further down does
    // not mean that the case is unchanged.
    TakeTexts(*active, conv);
    TakeSeismicCoefficient(*active, conv);
    CDanmenTikei& tikei = active->m_prmSection.danmenTikei;
    // The four flags are set before the first copy, since copying would remove the very
    // differences they test. New ground brings its soil constants along, so water and soil are
    // compared only on equal ground; otherwise the soil could be copied and noted twice.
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
        // Water loads are taken without a note: if they alone differ, the answer is 1 and notes
        // gains no text.
        tikei.CopyWaterLoad(&conv.m_tikei);
        taken = true;
    }
    if (soilDiffers) {
        tikei.CopyTisoProp(&conv.m_tikei);
        AddNote(notes, u"・土質定数が変更されました。");
        taken = true;
    }
    // Independent of the ground: a file with new ground and a new range adds two notes.
    if (gridDiffers) {
        TakeImportedRange(*active, conv);
        AddNote(notes, u"・グリッド設定が変更されました。");
        taken = true;
    }
    if (!taken)
        return 0;
    SendMain(kRedraw);
    return 1;
}
