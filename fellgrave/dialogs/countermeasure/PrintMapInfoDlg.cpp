/*
 * Edits the map print's centre, scale, sheet size and direction, with changes taking effect at
 * once. Control events, the screen-centre button and map clicks all end in Apply, which copies the
 * controls into the shared print settings and has the view redrawn. SetManageCore therefore keeps
 * a copy beforehand, from which Cancel restores the values, while OK also stores scale, sheet and
 * direction in the system configuration. Map coordinates have X to the north and Y to the east, so
 * they are crossed against screen x and y.
 */
#include "dialogs/countermeasure/PrintMapInfoDlg.h"

#include "framework/ui/WidgetPeer.h"
#include "framework/ui/controls/ComboBox.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "geometry/DrawInfo.h"
#include "map/GeoMap.h"
#include "model/ManageCore.h"
#include "model/settings/SystemConfig.h"
#include "stage/ErrorListDlg.h"

#include <QLabel>
#include <QPainter>

#include <cmath>

namespace {

// The position in this table is the scale number itself: the combo index is stored as nScale, and
// the map's m_nScaleID selects an entry directly. Index 0 is 1/500 and index 6 is 1/2,500;
// inserting or reordering an entry would change what stored numbers mean.
const char16_t* const kPrintMapScales[CGeoMap::SCALE_COUNT] = {u"1/500", u"1/750", u"1/1,000", u"1/1,250", u"1/1,500",
    u"1/2,000", u"1/2,500", u"1/3,000", u"1/5,000", u"1/6,000", u"1/7,500", u"1/10,000", u"1/12,500", u"1/15,000",
    u"1/20,000", u"1/25,000", u"1/30,000", u"1/50,000", u"1/60,000", u"1/75,000", u"1/100,000", u"1/125,000",
    u"1/150,000", u"1/200,000", u"1/250,000", u"1/300,000", u"1/500,000", u"1/600,000", u"1/750,000", u"1/100万",
    u"1/125万", u"1/150万", u"1/200万", u"1/250万", u"1/300万", u"1/500万"};

// The cast is unchecked, so the id must belong to a combo box of this dialog.
CComboBox* PrintMapCombo(CWnd* dialog, int id) { return static_cast<CComboBox*>(dialog->GetDlgItem(id)); }

} // namespace

// Rounds to four decimals, with halves going upwards. 12.34567 becomes 123456.7, then 123457 after
// adding 0.5 and flooring, thus 12.3457; -1.23456 gives -12346 and so -1.2346.
double PrintMapRound(double v) { return std::floor(v * 10000.0 + 0.5) / 10000.0; }

CPrintMapInfoDlg::CPrintMapInfoDlg(CWnd* parent)
    : CCommandDlg(IDD, parent, WM_CLOSE_DLG)
{
    // Opened from the print items its parent is the view, which does not
    // know the close message: the frame hands control back to them.
    m_toMainWindow = true;
    for (int id : {int(IDC_SCALE), int(IDC_SHEET)})
        SetCommandHandler(
            id, [this] { Apply(); }, CBN_SELCHANGE);
    for (int id : {int(IDC_PORTRAIT), int(IDC_LANDSCAPE)})
        SetCommandHandler(id, [this] { Apply(); });
    // A typed coordinate is applied when its field loses the focus, not at each key, so half-typed
    // numbers do not move the sheet.
    for (int id : {int(IDC_X), int(IDC_Y)})
        SetCommandHandler(
            id, [this] { Apply(); }, EN_KILLFOCUS);
    SetCommandHandler(IDC_SCREEN_CENTRE, [this] { OnScreenCentre(); });
    SetCommandHandler(IDC_MOUSE, [this] { OnMouse(); });
}

// Must come before the dialog opens: the copy has to be taken before the first Apply overwrites
// the settings, or Cancel would have nothing original to return to.
void CPrintMapInfoDlg::SetManageCore(CManageCore* core, int mode)
{
    m_pManageCore = core;
    m_nMode = mode;
    if (core)
        m_saved = core->m_Core.m_PrintInfo;
}

void CPrintMapInfoDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"マップの用紙設定"));
    t.SetSize(200, 196);
    t.Add(-1, ControlKind::GroupBox, CString(u"印刷の中心"), 0, 7, 4, 186, 98);
    t.Add(IDC_PICTURE, ControlKind::Picture, CString(), SS_SUNKEN, 14, 16, 50, 50);
    t.Add(IDC_MOUSE, ControlKind::CheckBox, CString(u"マウス入力"), BS_AUTOCHECKBOX | WS_TABSTOP, 72, 16, 80, 10);
    t.Add(-1, ControlKind::Static, CString(u"X："), 0, 72, 33, 14, 10);
    t.Add(IDC_X, ControlKind::Edit, CString(), WS_TABSTOP, 88, 31, 96, 13);
    t.Add(-1, ControlKind::Static, CString(u"Y："), 0, 72, 50, 14, 10);
    t.Add(IDC_Y, ControlKind::Edit, CString(), WS_TABSTOP, 88, 48, 96, 13);
    t.Add(IDC_SCREEN_CENTRE, ControlKind::PushButton, CString(u"画面の中心"), WS_TABSTOP, 124, 65, 60, 14);
    t.Add(-1, ControlKind::Static, CString(u"印刷縮尺"), 0, 14, 86, 40, 10);
    t.Add(IDC_SCALE, ControlKind::ComboBox, CString(), CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 88, 84, 96, 120);
    t.Add(-1, ControlKind::GroupBox, CString(u"印刷設定"), 0, 7, 106, 186, 64);
    t.Add(-1, ControlKind::Static, CString(u"用紙サイズ"), 0, 14, 120, 44, 10);
    t.Add(IDC_SHEET, ControlKind::ComboBox, CString(), CBS_DROPDOWNLIST | WS_TABSTOP, 64, 118, 120, 60);
    t.Add(-1, ControlKind::GroupBox, CString(u"用紙の方向"), 0, 14, 136, 170, 28);
    t.Add(IDC_PORTRAIT, ControlKind::RadioButton, CString(u"縦方向"), BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 24,
        148, 60, 10);
    t.Add(IDC_LANDSCAPE, ControlKind::RadioButton, CString(u"横方向"), BS_AUTORADIOBUTTON, 96, 148, 60, 10);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 80, 176, 54, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, 139, 176, 54, 14);
}

void CPrintMapInfoDlg::DoDataExchange(CDataExchange* dx)
{
    // Ties the two coordinate fields to their members; all later reading and writing of the centre
    // goes through m_x and m_y.
    DDX_Control(dx, IDC_X, m_x);
    DDX_Control(dx, IDC_Y, m_y);
}

BOOL CPrintMapInfoDlg::OnInitDialog()
{
    CCommandDlg::OnInitDialog();
    for (CExpEdit* edit : {&m_x, &m_y})
        edit->SetDoubleMode(13, 4, -9999999, 9999999, -9e32);
    CComboBox* scale = PrintMapCombo(this, IDC_SCALE);
    for (const char16_t* s : kPrintMapScales)
        scale->AddString(CString(s));
    CComboBox* sheet = PrintMapCombo(this, IDC_SHEET);
    // The order counts, because the index is stored as nSheetSize: 0 is A3 and 1 is A4.
    sheet->AddString(CString(u"A3 ( 297×420 mm )"));
    sheet->AddString(CString(u"A4 ( 210×297 mm )"));
    CheckDlgButton(IDC_MOUSE, BST_UNCHECKED);
    if (m_pManageCore) {
        const tagPRINTINFO& info = m_pManageCore->m_Core.m_PrintInfo;
        scale->SetCurSel(info.nScale);
        sheet->SetCurSel(info.nSheetSize);
        // Only 1 means landscape; any other stored value shows as portrait, matching the 0 or 1
        // that Apply writes.
        CheckRadioButton(IDC_PORTRAIT, IDC_LANDSCAPE, info.nHoukou == 1 ? IDC_LANDSCAPE : IDC_PORTRAIT);
        // The centre is asked of the core rather than read from the settings' own field.
        const CGeoMapXY centre = m_pManageCore->m_Core.GetPrintCenter();
        m_x.SetDouble(centre.m_dX);
        m_y.SetDouble(centre.m_dY);
    }
    ShowPicture();
    return TRUE;
}

// The centre of the sheet on the map: north is X, upwards; east is Y.
void CPrintMapInfoDlg::ShowPicture()
{
    CWnd* item = GetDlgItem(IDC_PICTURE);
    auto* label = qobject_cast<QLabel*>(item ? CWidgetPeer::WidgetOf(item) : nullptr);
    // With no label behind the control, or one too small to draw in, the picture is simply left
    // out.
    if (!label || label->width() < 10 || label->height() < 10)
        return;
    QImage image(label->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const int w = image.width(), h = image.height();
    // The sheet takes the middle of the picture in proportion to its size: for 100 by 80 pixels it
    // starts at (20, 20) and measures 60 by 40.
    const QRect sheet(w / 5, h / 4, w * 3 / 5, h / 2);
    p.setPen(QPen(QColor(0, 0, 160), 1));
    p.drawRect(sheet);
    p.setPen(QPen(QColor(0, 0, 160), 1, Qt::DotLine));
    p.drawLine(sheet.center().x(), sheet.top(), sheet.center().x(), sheet.bottom());
    p.drawLine(sheet.left(), sheet.center().y(), sheet.right(), sheet.center().y());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 0, 0));
    p.drawEllipse(sheet.center(), 3, 3);
    // The axes of the map coordinates from the sheet's corner.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::black);
    // The origin sits near the lower left corner. Qt's y grows downwards, so the X arrow runs from
    // h - 6 up to its tip at 4, while the Y arrow runs to the right.
    const QPoint o(5, h - 6);
    p.drawLine(o, QPoint(o.x(), 8));
    p.drawPolygon(QPolygon({QPoint(o.x(), 4), QPoint(o.x() - 3, 10), QPoint(o.x() + 3, 10)}));
    p.drawLine(o, QPoint(w - 8, o.y()));
    p.drawPolygon(QPolygon({QPoint(w - 4, o.y()), QPoint(w - 10, o.y() - 3), QPoint(w - 10, o.y() + 3)}));
    QFont font = p.font();
    // The letters scale with the picture but stay legible: a height of 80 gives 13 pixels, a
    // height of 40 would give 6 and is raised to 8.
    font.setPixelSize(std::max(8, h / 6));
    p.setFont(font);
    p.drawText(QPoint(o.x() + 4, 4 + font.pixelSize()), QStringLiteral("X"));
    p.drawText(QPoint(w - 6 - font.pixelSize(), o.y() - 4), QStringLiteral("Y"));
    // Painting is finished explicitly before the image is converted, as the painter would
    // otherwise stay active on it until the method returns.
    p.end();
    label->setPixmap(QPixmap::fromImage(image));
}

void CPrintMapInfoDlg::Apply()
{
    if (!m_pManageCore)
        return;
    tagPRINTINFO& info = m_pManageCore->m_Core.m_PrintInfo;
    const int scale = PrintMapCombo(this, IDC_SCALE)->GetCurSel();
    const int sheet = PrintMapCombo(this, IDC_SHEET)->GetCurSel();
    // GetCurSel gives -1 when nothing is selected; the stored scale, and likewise the sheet size
    // below, is then kept instead of becoming an invalid index.
    if (scale >= 0)
        info.nScale = scale;
    if (sheet >= 0)
        info.nSheetSize = sheet;
    info.nHoukou = IsDlgButtonChecked(IDC_LANDSCAPE) == BST_CHECKED ? 1 : 0;
    info.SetCenter(m_x.GetDouble(), m_y.GetDouble());
    m_pManageCore->Invalidate();
}

void CPrintMapInfoDlg::OnScreenCentre()
{
    if (!m_pManageCore)
        return;
    const CGeoMap& map = m_pManageCore->m_Core.m_GeoMap;
    // Takes the centre of the current view together with its scale, so the print starts from what
    // the screen shows; sheet size and direction stay as chosen.
    const CGeoMapXY centre = m_pManageCore->m_Core.GetViewCenter();
    m_x.SetDouble(centre.m_dX);
    m_y.SetDouble(centre.m_dY);
    PrintMapCombo(this, IDC_SCALE)->SetCurSel(map.m_nScaleID);
    // Apply is called directly, since in Win32 a selection set from code sends no CBN_SELCHANGE.
    Apply();
}

void CPrintMapInfoDlg::OnMouse()
{
    m_bMouse = IsDlgButtonChecked(IDC_MOUSE) == BST_CHECKED ? 1 : 0;
    if (!m_pManageCore)
        return;
    // The tick is kept twice: m_bMouse decides whether LButtonDown takes a click, and the core's
    // flag makes the mode known outside this dialog.
    m_pManageCore->m_bPrintMapMouse = BYTE(m_bMouse);
    m_pManageCore->Invalidate();
}

int CPrintMapInfoDlg::LButtonDown(CDrawInfo* di, UINT, CPoint pt)
{
    // The result tells the caller whether the click was used: 0 when mouse input is off or there
    // is no drawing info to convert with, 1 once the centre has moved.
    if (!m_bMouse || di == nullptr)
        return 0;
    // The axes are crossed on purpose: the vertical screen position gives X (north) and the
    // horizontal one gives Y (east). Pairing them by name would mirror the point.
    m_x.SetDouble(PrintMapRound(di->ReconvY(pt.y)));
    m_y.SetDouble(PrintMapRound(di->ReconvX(pt.x)));
    Apply();
    return 1;
}

void CPrintMapInfoDlg::OnOK()
{
    // Picks up a coordinate still being typed, in case its field has not yet reported losing the
    // focus.
    Apply();
    if (m_pManageCore) {
        const tagPRINTINFO& info = m_pManageCore->m_Core.m_PrintInfo;
        // These three values go into the configuration, with UpdateConfig called after all are
        // set. The centre is not among them and stays in the print settings only.
        SystemConfig::SetScale(info.nScale);
        SystemConfig::SetSheetSize(info.nSheetSize);
        SystemConfig::SetHoukou(info.nHoukou);
        SystemConfig::UpdateConfig(1);
    }
    EndAndClose(IDOK, 1);
}

void CPrintMapInfoDlg::OnCancel()
{
    if (m_pManageCore) {
        tagPRINTINFO& info = m_pManageCore->m_Core.m_PrintInfo;
        // Only the values edited here are put back, since assigning the whole copy would also undo
        // changes made to other print settings while this modeless dialog was open.
        info.nScale = m_saved.nScale;
        info.nSheetSize = m_saved.nSheetSize;
        info.nHoukou = m_saved.nHoukou;
        info.ptCenter = m_saved.ptCenter;
        m_pManageCore->Invalidate();
    }
    EndAndClose(IDCANCEL, 2);
}

BOOL CPrintMapInfoDlg::PreTranslateMessage(MSG* msg)
{
    // Enter is offered to the focus helper first, so finishing a coordinate with Enter need not
    // press the default OK button.
    if (EnterMovesToNextControl(this, msg))
        return TRUE;
    return CCommandDlg::PreTranslateMessage(msg);
}
