#include "dialogs/reference/RefCommon2Dlg.h"

#include "dialogs/reference/RefPicture.h"
#include "framework/DC.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "stage/ErrorListDlg.h"

#include <QWidget>

#include <algorithm>

namespace {

// The client area's band above the picture (the source list) and below it
// (the buttons), in pixels.
constexpr int kCommon2Top = 36;
constexpr int kCommon2Extra = 80;

} // namespace

CRefCommon2Dlg::CRefCommon2Dlg(CWnd* parent)
    : CCommandDlg(IDD, parent)
{
    SetCommandHandler(
        IDC_SOURCE, [this] { OnSourceChanged(); }, CBN_SELCHANGE);
}

CRefCommon2Dlg::~CRefCommon2Dlg() = default;

void CRefCommon2Dlg::SetBitmaps(const std::vector<Picture>& pictures, int index, bool substitute)
{
    m_pictures = pictures;
    m_nSelected = index;
    m_bSubstitute = substitute;
}

CSize CRefCommon2Dlg::WindowSizeFor(CSize picture, CSize frame)
{
    return CSize(picture.cx + frame.cx + 21, picture.cy + frame.cy + kCommon2Extra);
}

void CRefCommon2Dlg::LayoutDialog(CDialogTemplate& t)
{
    // Laid out for the template's picture; the dialog takes the size of the
    // chosen one when it opens.
    const CSize picture = RefPictureSize(IDB_TEMPLATE_PICTURE);
    const CSize base = t.BaseUnits();
    auto unitsX = [&](int px) { return (px * 4 + base.cx - 1) / base.cx; };
    auto unitsY = [&](int px) { return (px * 8 + base.cy - 1) / base.cy; };
    const int cx = std::max(unitsX(picture.cx + 21), 150);
    const int cy = unitsY(picture.cy + kCommon2Extra);
    t.SetCaption(CString(u"境界について"));
    t.SetSize(cx, cy);
    t.Add(-1, ControlKind::Static, CString(u"出典："), 0, 7, 9, 24, 10);
    t.Add(IDC_SOURCE, ControlKind::ComboBox, CString(), CBS_DROPDOWNLIST | WS_TABSTOP, 32, 7, 200, 60);
    t.Add(IDC_PICTURE, ControlKind::Picture, CString(), 0, 7, unitsY(kCommon2Top), unitsX(picture.cx),
        unitsY(picture.cy));
    t.Add(IDOK, ControlKind::PushButton, CString(u"代入"), BS_DEFPUSHBUTTON | WS_TABSTOP, cx - 114, cy - 21, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, cx - 57, cy - 21, 50, 14);
}

void CRefCommon2Dlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_PICTURE, m_picture);
    DDX_Control(dx, IDC_SOURCE, m_source);
}

BOOL CRefCommon2Dlg::OnInitDialog()
{
    CCommandDlg::OnInitDialog();
    if (!m_title.IsEmpty())
        SetWindowText(m_title);
    if (!m_bSubstitute) {
        if (CWnd* ok = GetDlgItem(IDOK))
            ok->ShowWindow(SW_HIDE);
        if (CWnd* cancel = GetDlgItem(IDCANCEL))
            cancel->SetWindowText(CString(u"閉じる"));
    }
    // The template's own picture stays where no source is chosen.
    CBitmap templatePicture;
    if (LoadRefPicture(templatePicture, IDB_TEMPLATE_PICTURE))
        m_picture.SetBitmapImage(&templatePicture);

    for (const Picture& p : m_pictures)
        m_source.AddString(p.second);
    if (m_nSelected >= 0 && m_nSelected < int(m_pictures.size()))
        m_source.SetCurSel(m_nSelected);
    else
        m_nSelected = -1;
    ShowSelected();

    CRect base;
    GetWindowRect(&base);
    CRect client;
    GetClientRect(&client);
    const CSize size = WindowSizeFor(CSize(m_bitmap.Width(), m_bitmap.Height()),
        CSize(base.Width() - client.Width(), base.Height() - client.Height()));
    // The buttons keep their distance from the bottom-right corner; the
    // user cannot drag the size.
    m_fit.Begin(this, base, size);
    m_fit.Fit(this, size);
    return TRUE;
}

void CRefCommon2Dlg::ShowSelected()
{
    m_bitmap.DeleteObject();
    if (m_nSelected < 0 || m_nSelected >= int(m_pictures.size())) {
        // Nothing chosen: an empty one-pixel picture, the control as it is.
        CDC memory;
        memory.CreateCompatibleDC(nullptr);
        m_bitmap.CreateCompatibleBitmap(&memory, 1, 1);
        return;
    }
    if (!LoadRefPicture(m_bitmap, UINT(m_pictures[size_t(m_nSelected)].first)))
        return;
    m_picture.SetBitmapImage(&m_bitmap);
    CRect r;
    m_picture.GetWindowRect(&r);
    ScreenToClient(&r);
    m_picture.MoveWindow(r.left, r.top, m_bitmap.Width(), m_bitmap.Height());
}

void CRefCommon2Dlg::FitToPicture()
{
    CRect window;
    GetWindowRect(&window);
    CRect client;
    GetClientRect(&client);
    m_fit.Fit(this,
        WindowSizeFor(CSize(m_bitmap.Width(), m_bitmap.Height()),
            CSize(window.Width() - client.Width(), window.Height() - client.Height())));
}

void CRefCommon2Dlg::OnSourceChanged()
{
    m_nSelected = m_source.GetCurSel();
    ShowSelected();
    // The window shown holds the size it opened with: it is freed for the
    // new picture's size and then held at that one.
    QWidget* window = Widget();
    if (window) {
        window->setMinimumSize(0, 0);
        window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    FitToPicture();
    if (window)
        window->setFixedSize(window->size());
}

void CRefCommon2Dlg::OnSize(UINT type, int cx, int cy)
{
    CCommandDlg::OnSize(type, cx, cy);
    m_fit.OnSize(this);
}

void CRefCommon2Dlg::OnGetMinMaxInfo(MINMAXINFO* info) { m_fit.OnGetMinMaxInfo(info); }

BOOL CRefCommon2Dlg::PreTranslateMessage(MSG* msg)
{
    if (EnterMovesToNextControl(this, msg))
        return TRUE;
    return CCommandDlg::PreTranslateMessage(msg);
}
