/*
 * Helpers the CAD dialogs call with their own grid, settings and resize manager; nothing is kept
 * here between calls. Grid rows count from 1 and layer settings from 0, so the row functions work
 * on setting row - 1 and give up when there is none. A picked colour is written to the setting and
 * the cell, then the row is read back through ReadLayerRow, the one path from cells to settings.
 */
#include "cad/CadDialogParts.h"

#include "app/ARNwinApp.h"
#include "app/AppSystemData.h"
#include "cad/CadOutput.h"
#include "dialogs/input/SetCadParamConditionDlg.h"

#include "framework/Types.h"
#include "framework/MessageBox.h"
#include "framework/ui/ResizeManage.h"
#include "framework/ui/controls/ColorDialog.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "framework/ui/grid/Spread7.h"
#include "outside/arninput/CadSetting.h"
#include "outside/ui/arninput/GridCell.h"
#include "outside/ui/cadwriter/CadWriterView.h"

#include <QString>
#include <QVBoxLayout>

namespace caddialog {

// The layer grid's columns, as the CAD defaults dialog lays them out.
using LayerColumns = CSetCadParamConditionDlg;

CadWriterView* AddPreview(CDialogTemplate& t, int id, CV_Zl5Gen7* cad, int x, int y, int width, int height)
{
    QWidget* frame = t.Add(id, ControlKind::Custom, CString(), 0, x, y, width, height);
    if (!frame)
        return nullptr;
    // The layout without margins makes the view fill the frame and follow it when the frame is
    // resized.
    auto* layout = new QVBoxLayout(frame); // owned by the frame
    layout->setContentsMargins(0, 0, 0, 0);
    auto* view = new CadWriterView(frame); // owned by the frame
    view->SetControl(cad);
    layout->addWidget(view);
    return view;
}

void ReadLayerRow(CSpread7& grid, arn::CCadSetting& setting, long row)
{
    arn::CLayerSetting* layer = setting.GetLayerSetting(int(row) - 1);
    if (!layer)
        return;
    // The cell is read as a number: "1" gives 1, while an empty or non-numeric text gives 0,
    // because toInt returns 0 when it fails.
    layer->m_bOutput = QString(arn::GetTextStr(&grid, LayerColumns::kColOutput, row)).trimmed().toInt() ? 1 : 0;
    CString name = arn::GetTextStr(&grid, LayerColumns::kColName, row);
    layer->m_layerName = name.Trim();
    // A cell still at the default back colour holds no colour of its own, so the setting keeps the
    // one it has instead of taking the marker value.
    if (const SpreadCell* colour = grid.CellAt(LayerColumns::kColColor, row);
        colour && colour->back != SS_DEFAULT_COLOR)
        layer->m_color = colour->back;
    // The combo selection is read from the grid's current cell, so column and row have to be set
    // first. With nothing selected the width stays as it was.
    grid.SetCol(LayerColumns::kColWidth);
    grid.SetRow(row);
    if (grid.GetTypeComboBoxCurSel() >= 0)
        layer->m_nWidth = grid.GetTypeComboBoxCurSel();
}

bool PickLayerColour(CWnd* parent, CSpread7& grid, arn::CCadSetting& setting, long row)
{
    arn::CLayerSetting* layer = setting.GetLayerSetting(int(row) - 1);
    if (!layer)
        return false;
    CColorDialog dialog(layer->m_color, 0, parent);
    if (dialog.DoModal() != IDOK)
        return false;
    // The cell has to be painted before ReadLayerRow runs: that function takes the colour from the
    // cell and would otherwise put the old one back into the setting.
    layer->m_color = dialog.GetColor();
    arn::SetBackColor(&grid, LayerColumns::kColColor, row, layer->m_color);
    ReadLayerRow(grid, setting, row);
    return true;
}

bool TakeDefaults(arn::CCadSetting& site, arn::CCadSetting& defaults)
{
    CSetCadParamConditionDlg dialog;
    dialog.SetCadSetting(&defaults, 1);
    if (dialog.DoModal() != IDOK)
        return false;
    site.Copy(defaults);
    if (dialog.IsDefFileChanged())
        if (CARNwinApp* app = GetARNwinApp()) {
            app->GetSystemData().m_strDefaultCadParamFile = defaults.m_path;
            app->GetSystemData().WriteFile(CString());
        }
    return true;
}

void SetAllOutputs(CSpread7& grid, bool on)
{
    for (long row = 1; row <= grid.GetMaxRows(); ++row)
        arn::SetText(&grid, LayerColumns::kColOutput, row, CString(on ? u"1" : u"0"));
}

void ResizeControls(CResizeManage& resize, CWnd* dialog)
{
    // A minimum width of 0 is taken to mean that the resize manager is not set up yet; Windows can
    // send sizing messages before OnInitDialog has run.
    if (resize.GetMinTrackSize().x == 0 || !dialog)
        return;
    CRect window;
    dialog->GetWindowRect(&window);
    resize.Resize(window);
}

void TrackLimits(const CResizeManage& resize, MINMAXINFO* info)
{
    if (resize.GetMinTrackSize().x == 0 || !info)
        return;
    info->ptMinTrackSize = resize.GetMinTrackSize();
    info->ptMaxTrackSize = resize.GetMaxTrackSize();
}

bool RefuseSectionTooLarge(const CCadOutput& output)
{
    // An empty text is the sign that the section fits.
    const CString text = output.SectionTooLargeText();
    if (text.IsEmpty())
        return false;
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
    return true;
}

} // namespace caddialog
