/*
 * Edits the background layers of the plan map on a working copy held by m_edit. While the dialog
 * is open the shared m_pPrmMap points at that copy, so each change shows as soon as Redraw runs.
 * Handlers change the selected layer or the layer list, then refill the controls through
 * FillLayers and ShowLayer, with m_filling keeping those refills from being read back as edits.
 * The mouse methods pass plan-map clicks to m_edit. Both ways of closing must run GiveBack before
 * the base class closes the dialog.
 */
#include "dialogs/project/CmdCommonBackgroundDlg.h"

#include "dialogs/project/BackgroundEdit.h"
#include "dialogs/project/CommonCoord.h"
#include "dialogs/project/FormLayout.h"
#include "dialogs/project/PlanMapPoint.h"
#include "dialogs/reference/RefCommonBackgroundLayerDlg.h"
#include "dialogs/reference/RefPictureChoiceDlg.h"
#include "framework/MessageBox.h"
#include "framework/WinUser.h"
#include "framework/ui/controls/ColorDialog.h"
#include "framework/ui/controls/ComboBox.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "geometry/CommonFunc.h"
#include "geometry/DrawInfo.h"
#include "map/GeoMapImage.h"
#include "map/PrmMap.h"
#include "model/ManageCore.h"

#include <cmath>

namespace {

// The handles of the image are this many pixels wide.
constexpr int kBackgroundHandlePixels = 3;

// The position in this list is the value stored in m_nPenStyle, so the order must not change: 0 is
// the solid line, 4 the two-dot chain line.
const char16_t* const kBackgroundPens[] = {u"実線", u"破線", u"点線", u"一点鎖線", u"二点鎖線"};

// Gives null when the control is missing or is not a combo box, so callers test the result.
CComboBox* BackgroundCombo(CDialog& d, int id) { return dynamic_cast<CComboBox*>(d.GetDlgItem(id)); }

} // namespace

CCmdCommonBackgroundDlg::CCmdCommonBackgroundDlg(CWnd* parent)
    : CCommandDlg(IDD, parent, WM_CLOSE_DLG)
    , m_edit(std::make_unique<CBackgroundEdit>())
{
    SetCommandHandler(
        IDC_LAYER, [this] { OnLayerChanged(); }, CBN_SELCHANGE);
    SetCommandHandler(IDC_ADD_GRID, [this] { OnAdd(CGeoMapImage::typeGrid); });
    SetCommandHandler(IDC_ADD_IMAGE, [this] { OnAdd(CGeoMapImage::typeImage); });
    SetCommandHandler(IDC_ADD_SHAPE, [this] { OnAdd(CGeoMapImage::typeShape); });
    // -1 is no layer type; it takes the default branch of OnAdd, where the XML file fills the
    // layer.
    SetCommandHandler(IDC_ADD_XML, [this] { OnAdd(-1); });
    SetCommandHandler(IDC_DELETE, [this] { OnDelete(); });
    SetCommandHandler(IDC_UP, [this] { OnMove(true); });
    SetCommandHandler(IDC_DOWN, [this] { OnMove(false); });
    SetCommandHandler(IDC_SHOW, [this] { OnFieldChanged(); });
    SetCommandHandler(
        IDC_LEVEL, [this] { OnFieldChanged(); }, CBN_SELCHANGE);
    SetCommandHandler(
        IDC_PEN, [this] { OnFieldChanged(); }, CBN_SELCHANGE);
    SetCommandHandler(
        IDC_WIDTH, [this] { OnFieldChanged(); }, EN_CHANGE);
    SetCommandHandler(IDC_COLOR, [this] { OnColor(); });
    SetCommandHandler(IDC_MOUSE, [this] { OnMouseMode(); });
    SetCommandHandler(IDC_LAYER_HELP, [] { CRefCommonBackgroundLayerDlg().DoModal(); });
    SetCommandHandler(IDC_IMAGE_HELP, [] { CRefCommonImagePosDlg().DoModal(); });
}

// Defined here because the header only forward-declares CBackgroundEdit, and unique_ptr needs the
// complete type to delete it.
CCmdCommonBackgroundDlg::~CCmdCommonBackgroundDlg() = default;

void CCmdCommonBackgroundDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"背景図"));
    CFormLayout form(t, 60, 200, 20);
    // The help buttons sit at the right of their rows.
    const int side = 7 + 60 + 8 + 200;
    // The button's left edge is 7 + 60 + 8 + 200 = 275. form.Top() is read before the combo is
    // added, so it still gives the top of the row the combo will take.
    t.Add(IDC_LAYER_HELP, ControlKind::PushButton, CString(u"？"), WS_TABSTOP, side, form.Top(), 14, 14);
    form.Combo(IDC_LAYER, CString(u"背景図"));
    form.ButtonInRow(IDC_ADD_GRID, CString(u"グリッド追加"), 70, false);
    form.ButtonInRow(IDC_ADD_IMAGE, CString(u"画像追加..."), 70, false);
    form.ButtonInRow(IDC_ADD_SHAPE, CString(u"シェープ追加..."), 70, false);
    form.ButtonInRow(IDC_ADD_XML, CString(u"XML追加..."), 70, true);
    form.ButtonInRow(IDC_DELETE, CString(u"削除"), 50, false);
    form.ButtonInRow(IDC_UP, CString(u"上へ"), 50, false);
    form.ButtonInRow(IDC_DOWN, CString(u"下へ"), 50, true);
    form.Edit(IDC_KIND, CString(u"種類"));
    form.Edit(IDC_FILE, CString(u"ファイル"));
    form.Check(IDC_SHOW, CString(u"表示する"));
    form.Combo(IDC_LEVEL, CString(u"描画順"));
    form.Combo(IDC_PEN, CString(u"線種"));
    form.Edit(IDC_WIDTH, CString(u"線の太さ"), CString(u"mm"));
    form.Button(IDC_COLOR, CString(u"線の色..."), 60);
    t.Add(IDC_IMAGE_HELP, ControlKind::PushButton, CString(u"？"), WS_TABSTOP, side, form.Top(), 14, 14);
    form.Check(IDC_MOUSE, CString(u"マウス入力（画像の配置・拡大縮小・移動）"));
    form.Edit(IDC_GRID, CString(u"グリッド間隔"), CString(u"m"));
    form.Finish();
}

BOOL CCmdCommonBackgroundDlg::OnInitDialog()
{
    CCommandDlg::OnInitDialog();
    if (m_pManageCore) {
        CCoreCommon& common = m_pManageCore->m_Core.m_CoreCommon;
        // The order matters: the copy is filled and its mouse mode cleared before the map is
        // pointed at it, so the plan map does not start out taking clicks.
        m_edit->Map().Copy(&common.m_PrmMap);
        m_edit->Map().m_bMouseMode = false;
        common.m_pPrmMap = &m_edit->Map();
    }
    m_filling = true;
    if (CComboBox* level = BackgroundCombo(*this, IDC_LEVEL)) {
        // The list position is stored as m_nLevel: 0 draws below the hazard map, 1 above it.
        level->AddString(CString(u"ハザードマップの下"));
        level->AddString(CString(u"ハザードマップの上"));
    }
    if (CComboBox* pen = BackgroundCombo(*this, IDC_PEN))
        for (const char16_t* name : kBackgroundPens)
            pen->AddString(CString(name));
    const int grid = m_edit->Map().m_nGridInterval;
    // BLANK_INT stands for no interval and shows as an empty box; OnOK turns an empty box back
    // into BLANK_INT.
    SetDlgItemText(IDC_GRID, grid == BLANK_INT ? CString() : FormatString(CString(u"%d"), grid));
    m_filling = false;
    if (m_edit->Selected() < 0 && m_edit->Map().GetSize() > 0)
        m_edit->Select(0);
    FillLayers();
    return TRUE;
}

// The selected layer of the working copy, or null when none is selected. The pointer belongs to
// the map, so fetch it again after layers are added, removed or moved.
CGeoMapImage* CCmdCommonBackgroundDlg::Layer() const
{
    const int i = m_edit->Selected();
    return i < 0 ? nullptr : m_edit->Map().GetAt(i);
}

// Rebuilds the layer list from the working copy and then shows the selected layer. Call it after
// any change to the number or order of layers, since list positions are used as layer indices.
void CCmdCommonBackgroundDlg::FillLayers()
{
    m_filling = true;
    if (CComboBox* list = BackgroundCombo(*this, IDC_LAYER)) {
        list->ResetContent();
        const CPrmMap& map = m_edit->Map();
        for (int i = 0; i < map.GetSize(); ++i) {
            const CGeoMapImage* layer = map.GetAt(i);
            CString name = layer->m_strPath;
            // ReverseFind gives -1 when the character is absent, so the larger result is the last
            // separator of either kind. In "maps/site\a.png" they are at 4 and 9, and Mid(10)
            // leaves "a.png"; a bare file name stays whole.
            const int slash = std::max(name.ReverseFind(u'/'), name.ReverseFind(u'\\'));
            if (slash >= 0)
                name = name.Mid(slash + 1);
            list->AddString(FormatString(CString(u"%d: "), i + 1) + layer->GetBkTypeStr() + CString(u" ") + name);
        }
        list->SetCurSel(m_edit->Selected());
    }
    // The flag is a plain bool, not a counter; ShowLayer sets and clears it again for its own
    // filling.
    m_filling = false;
    ShowLayer();
}

// Loads the selected layer into the controls, or blanks and disables them when there is none.
// m_filling must be set throughout: setting the width text can raise EN_CHANGE, and OnFieldChanged
// would then store the width rounded to two decimals.
void CCmdCommonBackgroundDlg::ShowLayer()
{
    m_filling = true;
    const CGeoMapImage* layer = Layer();
    for (int id : {IDC_SHOW, IDC_LEVEL, IDC_PEN, IDC_WIDTH, IDC_COLOR, IDC_DELETE, IDC_UP, IDC_DOWN})
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(layer != nullptr);
    if (CWnd* w = GetDlgItem(IDC_MOUSE))
        w->EnableWindow(layer && layer->m_nType == CGeoMapImage::typeImage);
    for (int id : {IDC_KIND, IDC_FILE})
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(FALSE);
    SetDlgItemText(IDC_KIND, layer ? layer->GetBkTypeStr() : CString());
    SetDlgItemText(IDC_FILE, layer ? layer->m_strPath : CString());
    CheckDlgButton(IDC_SHOW, layer && layer->m_nShow ? BST_CHECKED : BST_UNCHECKED);
    if (CComboBox* level = BackgroundCombo(*this, IDC_LEVEL))
        level->SetCurSel(layer ? layer->m_nLevel : -1);
    if (CComboBox* pen = BackgroundCombo(*this, IDC_PEN))
        pen->SetCurSel(layer ? layer->m_nPenStyle : -1);
    SetDlgItemText(IDC_WIDTH, layer ? FormatDouble(layer->m_dLineWidth, 2) : CString());
    // Only an image can be placed with the mouse, so the mode ends when the selection is anything
    // else. Going from one image to another leaves it as it was.
    if (!layer || layer->m_nType != CGeoMapImage::typeImage) {
        m_edit->Map().m_bMouseMode = false;
        CheckDlgButton(IDC_MOUSE, BST_UNCHECKED);
    }
    m_filling = false;
}

void CCmdCommonBackgroundDlg::OnLayerChanged()
{
    if (m_filling)
        return;
    if (CComboBox* list = BackgroundCombo(*this, IDC_LAYER))
        m_edit->Select(list->GetCurSel());
    ShowLayer();
    Redraw();
}

// Any one field changing stores all of them; a combo with no selection leaves the layer's value
// alone.
void CCmdCommonBackgroundDlg::OnFieldChanged()
{
    CGeoMapImage* layer = Layer();
    if (m_filling || !layer)
        return;
    layer->m_nShow = IsDlgButtonChecked(IDC_SHOW) == BST_CHECKED ? 1 : 0;
    if (CComboBox* level = BackgroundCombo(*this, IDC_LEVEL); level && level->GetCurSel() >= 0)
        layer->m_nLevel = level->GetCurSel();
    if (CComboBox* pen = BackgroundCombo(*this, IDC_PEN); pen && pen->GetCurSel() >= 0)
        layer->m_nPenStyle = pen->GetCurSel();
    // While "0.5" is being typed, the first "0" is not above zero, so the layer keeps its former
    // width until the text gives a positive number.
    CString text;
    GetDlgItemText(IDC_WIDTH, text);
    double width = 0;
    // A width being typed is taken once it reads; OK checks what is left.
    if (CCommonCoordEdit::ParseNumber(text, width) && width > 0)
        layer->m_dLineWidth = width;
    Redraw();
}

void CCmdCommonBackgroundDlg::OnColor()
{
    CGeoMapImage* layer = Layer();
    if (!layer)
        return;
    CColorDialog dlg(layer->m_crColor, CC_RGBINIT | CC_FULLOPEN, this);
    if (dlg.DoModal() != IDOK)
        return;
    layer->m_crColor = dlg.GetColor();
    Redraw();
}

// Appends an empty layer first and lets the open dialog for its kind fill it. When that returns 0
// the layer is taken off the end again, and the selection and list stay as they were.
void CCmdCommonBackgroundDlg::OnAdd(int kind)
{
    CPrmMap& map = m_edit->Map();
    CGeoMapImage* layer = map.AddNew();
    const CGeoMapConv* conv = m_pManageCore ? &m_pManageCore->m_Core.m_GeoMap.m_Conv : nullptr;
    // A grid layer needs no file, so it counts as filled from the start.
    int filled = 1;
    switch (kind) {
    case CGeoMapImage::typeGrid:
        layer->m_nType = CGeoMapImage::typeGrid;
        break;
    case CGeoMapImage::typeImage:
        layer->m_nType = CGeoMapImage::typeImage;
        filled = layer->OpenImageDlg(CString());
        break;
    case CGeoMapImage::typeShape:
        layer->m_nType = CGeoMapImage::typeShape;
        filled = layer->OpenShapeDlg(CString(), conv);
        break;
    default:
        filled = layer->OpenXmlDlg(CString());
        break;
    }
    if (!filled) {
        // The layer pointer must not be used after this.
        map.RemoveAt(map.GetSize() - 1);
        return;
    }
    m_edit->Select(map.GetSize() - 1);
    FillLayers();
    Redraw();
}

void CCmdCommonBackgroundDlg::OnDelete()
{
    m_edit->Delete();
    FillLayers();
    Redraw();
}

void CCmdCommonBackgroundDlg::OnMove(bool up)
{
    // A false result means nothing moved, so there is nothing to refill or redraw.
    if (up ? m_edit->MoveUp() : m_edit->MoveDown()) {
        FillLayers();
        Redraw();
    }
}

void CCmdCommonBackgroundDlg::OnMouseMode()
{
    m_edit->Map().m_bMouseMode = IsDlgButtonChecked(IDC_MOUSE) == BST_CHECKED;
    Redraw();
}

void CCmdCommonBackgroundDlg::Redraw()
{
    if (m_pManageCore)
        m_pManageCore->Invalidate();
}

void CCmdCommonBackgroundDlg::LButtonDown(CDrawInfo* di, UINT, CPoint pt)
{
    if (!di || !m_edit->Map().IsMouseMode())
        return;
    // The handle size is converted from 3 pixels at each press, so the handles stay equally easy
    // to hit whatever the scale of the view.
    m_edit->Press(PlanMapPoint(di, pt), di->ReconvDY(kBackgroundHandlePixels), di->ReconvDX(kBackgroundHandlePixels));
}

void CCmdCommonBackgroundDlg::MouseMove(CDrawInfo* di, UINT, CPoint pt)
{
    // Depends on a drag in progress rather than on the mouse mode, so moves without a successful
    // press do nothing.
    if (di && m_edit->IsDragging() && m_edit->Drag(PlanMapPoint(di, pt)))
        Redraw();
}

void CCmdCommonBackgroundDlg::LButtonUp(CDrawInfo* di, UINT, CPoint pt)
{
    if (di && m_edit->IsDragging() && m_edit->Release(PlanMapPoint(di, pt)))
        Redraw();
}

// Undoes the redirection made in OnInitDialog. The working copy is destroyed with m_edit, so
// leaving the map pointed at it would leave a dangling pointer.
void CCmdCommonBackgroundDlg::GiveBack()
{
    if (m_pManageCore)
        m_pManageCore->SetPrmPtrCommon();
    Redraw();
}

// Checks the grid interval and the width before writing anything; a refusal returns with the
// dialog open and the project's layers untouched.
void CCmdCommonBackgroundDlg::OnOK()
{
    CString text;
    GetDlgItemText(IDC_GRID, text);
    // An empty interval draws no grid lines.
    double grid = BLANK_INT;
    // Trims a temporary copy, so the text parsed below is still as typed.
    const bool noGrid = CString(text).Trim().IsEmpty();
    // Comparing with floor admits whole numbers only: 10 passes, 2.5 fails because its floor is 2.
    // The upper limit also keeps the later conversion to int in range.
    if (!noGrid && (!CCommonCoordEdit::ParseNumber(text, grid) || grid < 1 || grid > 1e6 || grid != std::floor(grid))) {
        AfxMessageBox(CString(u"グリッド間隔は 1 以上の整数（m）で入力してください。"), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Choosing another layer refills the width box, so only the selected layer can have text there
    // that was never taken.
    if (const CGeoMapImage* layer = Layer()) {
        GetDlgItemText(IDC_WIDTH, text);
        double width = 0;
        if (!CCommonCoordEdit::ParseNumber(text, width) || width <= 0) {
            AfxMessageBox(
                CString(u"線の太さは 0 より大きい数値（mm）で入力してください。"), MB_OK | MB_ICONEXCLAMATION);
            return;
        }
    }
    m_edit->Map().m_nGridInterval = noGrid ? BLANK_INT : int(grid);
    // Cleared before the comparison and copy, so the mouse mode is not carried into the project's
    // layers.
    m_edit->Map().m_bMouseMode = false;
    if (m_pManageCore) {
        CPrmMap& own = m_pManageCore->m_Core.m_CoreCommon.m_PrmMap;
        // The project is marked as modified only when the layers really differ.
        if (!own.IsSame(&m_edit->Map())) {
            own.Copy(&m_edit->Map());
            own.m_bModify = true;
        }
    }
    GiveBack();
    CCommandDlg::OnOK();
}

// The working copy is simply dropped; the project's own layers were never changed.
void CCmdCommonBackgroundDlg::OnCancel()
{
    GiveBack();
    CCommandDlg::OnCancel();
}
