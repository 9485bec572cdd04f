/*
 * Builds the pages of the input window and passes the window's operations on to the dialog each
 * page hosts. A point page gets its grid dialog when CreatePage calls InitPage, which leads to
 * InitPointPage; until then its forwarding methods do nothing or return 0. The load page owns its
 * dialog object from construction and scrolls it by hand with two bars. There a bar's change
 * stores the position and PlaceDialog turns it into an offset, so resizing, scroll messages and
 * dragging a bar all end in the same placement.
 */
#include "dialogs/input/IwBaseWnd.h"

#include "dialogs/input/InputBaseDlg.h"
#include "dialogs/input/InputOverloadDlg.h"
#include "framework/ui/WidgetPeer.h"
#include "outside/arninput/DPoint.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

CIwBaseWnd::CIwBaseWnd() = default;

CIwBaseWnd::~CIwBaseWnd() = default;

BOOL CIwBaseWnd::CreatePage(CWnd* parent, UINT id)
{
    if (!Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 300), parent, id))
        return FALSE;
    // The layout has to exist before InitPage runs, because InitPointPage adds the grid dialog
    // only to a body that already has one.
    if (QWidget* body = CWidgetPeer::WidgetOf(this)) {
        auto* layout = new QVBoxLayout(body); // owned by the page
        layout->setContentsMargins(0, 0, 0, 0);
    }
    InitPage();
    return TRUE;
}

// Runs from InitPage and not from a constructor, since GetShapeKind and GetPageColor must reach
// the derived page's overrides.
void CIwBaseWnd::InitPointPage(const CString& caption)
{
    m_pDlg = std::make_unique<CInputBaseDlg>();
    m_pDlg->SetPage(GetShapeKind(), caption);
    if (!m_pDlg->Create(CInputBaseDlg::IDD, this))
        return;
    m_pDlg->Grid().SetSelBackColor(GetPageColor());
    QWidget* body = CWidgetPeer::WidgetOf(this);
    if (QWidget* dlg = m_pDlg->Widget(); body && dlg && body->layout())
        body->layout()->addWidget(dlg);
    m_pDlg->ShowWindow(SW_SHOW);
}

int CIwBaseWnd::InputPoint(arn::CDPoint* p) { return m_pDlg ? int(m_pDlg->InputPoint(p)) : 0; }
void CIwBaseWnd::CommitCell(int col, int row)
{
    if (m_pDlg)
        m_pDlg->CommitCell(col, row);
}
void CIwBaseWnd::ShowShape(int index)
{
    if (m_pDlg)
        m_pDlg->ShowShape(index);
}
// Sent, not posted: the main frame has handled the command by the time this returns. Without a
// main window nothing happens.
void CIwBaseWnd::NotifyChanged()
{
    if (CWnd* main = AfxGetMainWnd())
        main->SendMessage(WM_COMMAND, 1039, 0);
}
void CIwBaseWnd::InsertRow(int, int row)
{
    if (m_pDlg)
        m_pDlg->InsertRow(row);
}
void CIwBaseWnd::DeleteRow(int, int row)
{
    if (m_pDlg)
        m_pDlg->DeleteRow(row);
}
int CIwBaseWnd::InsertRows() { return m_pDlg ? m_pDlg->InsertRows() : 0; }
int CIwBaseWnd::DeleteRows() { return m_pDlg ? m_pDlg->DeleteRows() : 0; }
void CIwBaseWnd::SetShapeName(const CString& name, int kind, int index)
{
    if (m_pDlg)
        m_pDlg->SetShapeName(name, kind, index);
}
void CIwBaseWnd::EnableInput(int enable)
{
    if (!m_pDlg)
        return;
    m_pDlg->EnableInput(enable);
    // Grey while the page cannot be edited, its own colour otherwise.
    m_pDlg->Grid().SetSelBackColor(enable ? GetPageColor() : 0x808080);
}
void CIwBaseWnd::ClearInput()
{
    if (m_pDlg)
        m_pDlg->ClearInput();
}

// A depth of 8 bits gives 2^8 = 256 colours; a screen of 24 or 32 bits, or no screen at all,
// selects the full colours.
bool CIwBaseWnd::IsPaletteDisplay()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen && screen->depth() <= 8;
}

CIwOverloadWnd::CIwOverloadWnd()
    : m_pLoadDlg(std::make_unique<CInputOverloadDlg>())
{
}

CIwOverloadWnd::~CIwOverloadWnd() = default;

// Replaces the base's creation and sets no layout on the body, because PlaceDialog moves the
// dialog itself and a layout would put it back.
BOOL CIwOverloadWnd::CreatePage(CWnd* parent, UINT id)
{
    if (!Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 300), parent, id))
        return FALSE;
    QWidget* body = CWidgetPeer::WidgetOf(this);
    if (!body || !m_pLoadDlg->Create(CInputOverloadDlg::IDD, this))
        return FALSE;
    // Applies the unit that SetSIUnit may have stored before the dialog had a widget.
    m_pLoadDlg->SetSIUnit(m_nSI);
    m_pLoadDlg->ShowWindow(SW_SHOW);
    // Lines of 1 across and 2 down, pages of 10, over 0 to 100.
    m_barH = new QScrollBar(Qt::Horizontal, body); // owned by the page
    m_barV = new QScrollBar(Qt::Vertical, body); // owned by the page
    for (QScrollBar* bar : {m_barH.data(), m_barV.data()}) {
        bar->setRange(0, 100);
        bar->setPageStep(10);
        bar->hide();
    }
    m_barH->setSingleStep(1);
    m_barV->setSingleStep(2);
    // The connections end with the body widget, not with this object, so each handler first checks
    // the token before it touches a member.
    std::weak_ptr<const int> life = LifeToken();
    QObject::connect(m_barH.data(), &QScrollBar::valueChanged, body, [this, life](int v) {
        if (!life.expired()) {
            m_nPosH = v;
            PlaceDialog();
        }
    });
    QObject::connect(m_barV.data(), &QScrollBar::valueChanged, body, [this, life](int v) {
        if (!life.expired()) {
            m_nPosV = v;
            PlaceDialog();
        }
    });
    InitPage();
    PlaceDialog();
    return TRUE;
}

// Decides which bars are needed, sizes them and moves the dialog by the scrolled amount. It does
// nothing until the body, the dialog and both bars exist.
void CIwOverloadWnd::PlaceDialog()
{
    QWidget* body = CWidgetPeer::WidgetOf(this);
    QWidget* dlg = m_pLoadDlg ? m_pLoadDlg->Widget() : nullptr;
    if (!body || !dlg || !m_barH || !m_barV)
        return;
    const QSize need = dlg->size();
    const int thick = m_barV->sizeHint().width();
    // A bar is needed where the page is smaller than the dialog; each bar
    // takes room from the other direction.
    bool across = body->width() < need.width();
    bool down = body->height() - (across ? thick : 0) < need.height();
    // A vertical bar can make the horizontal one necessary. Page 300 x 200, dialog 290 x 250, bar
    // 16: the width fits at first, the height does not, and 300 - 16 = 284 is then less than 290,
    // so both show. The height needs no second test, as this line can turn the answer to true only
    // when the vertical bar is already there.
    across = body->width() - (down ? thick : 0) < need.width();
    const int w = body->width() - (down ? thick : 0), h = body->height() - (across ? thick : 0);
    // A bar no longer needed scrolls the dialog back.
    if (!across && m_nPosH) {
        m_nPosH = 0;
        // With signals on, setValue would call PlaceDialog again from inside itself; the member is
        // reset by hand instead.
        QSignalBlocker block(m_barH.data());
        m_barH->setValue(0);
    }
    if (!down && m_nPosV) {
        m_nPosV = 0;
        QSignalBlocker block(m_barV.data());
        m_barV->setValue(0);
    }
    m_barH->setVisible(across);
    m_barV->setVisible(down);
    m_barH->setGeometry(0, h, w, thick);
    m_barV->setGeometry(w, 0, thick, h);
    // The scroll position is the share of the dialog's hidden part.
    const int dx = across ? (need.width() - w) * m_nPosH / 100 : 0;
    // With a dialog 500 high, 400 visible and position 50, the offset is 100 * 50 / 100 = 50;
    // position 100 brings the lower edge into view.
    const int dy = down ? (need.height() - h) * m_nPosV / 100 : 0;
    dlg->move(-dx, -dy);
    // The bars share the body with the dialog and must stay above it to be seen and clicked.
    m_barH->raise();
    m_barV->raise();
}

int CIwOverloadWnd::FullWidth() const
{
    const QWidget* dlg = m_pLoadDlg ? m_pLoadDlg->Widget() : nullptr;
    return dlg && m_barV ? dlg->width() + m_barV->sizeHint().width() : 0;
}

void CIwOverloadWnd::OnSize(UINT type, int cx, int cy)
{
    CIwBaseWnd::OnSize(type, cx, cy);
    PlaceDialog();
}

// Only moves the bar; its valueChanged handler stores the position and places the dialog. Codes
// not listed leave the bar alone.
void CIwOverloadWnd::Scroll(bool vertical, UINT code, UINT pos)
{
    QScrollBar* bar = vertical ? m_barV.data() : m_barH.data();
    if (!bar)
        return;
    const int line = vertical ? 2 : 1;
    int at = bar->value();
    switch (code) {
    case SB_LINEUP:
        at -= line;
        break;
    case SB_LINEDOWN:
        at += line;
        break;
    case SB_PAGEUP:
        at -= 10;
        break;
    case SB_PAGEDOWN:
        at += 10;
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        at = int(pos);
        break;
    default:
        return;
    }
    // A step past the end stops there: a line down from 99 on the vertical bar gives 101, held to
    // 100.
    bar->setValue(std::clamp(at, 0, 100));
}

void CIwOverloadWnd::OnHScroll(UINT code, UINT pos, CScrollBar*) { Scroll(false, code, pos); }
void CIwOverloadWnd::OnVScroll(UINT code, UINT pos, CScrollBar*) { Scroll(true, code, pos); }

// Before the dialog has a widget the unit is only kept, and CreatePage passes it on.
void CIwOverloadWnd::SetSIUnit(int si)
{
    m_nSI = si;
    if (m_pLoadDlg && m_pLoadDlg->Widget())
        m_pLoadDlg->SetSIUnit(si);
}

// The load dialog takes the point as a plain x, y pair; a null point is ignored.
int CIwOverloadWnd::InputPoint(arn::CDPoint* p)
{
    if (p && m_pLoadDlg) {
        const double pt[2] = {p->x, p->y};
        m_pLoadDlg->InputPoint(pt);
    }
    return 0;
}

void CIwOverloadWnd::ShowShape(int index)
{
    if (m_pLoadDlg)
        m_pLoadDlg->ShowShape(index);
}

void CIwOverloadWnd::SetShapeName(const CString& name, int kind, int index)
{
    if (m_pLoadDlg)
        m_pLoadDlg->SetShapeName(name, kind, index);
}

void CIwOverloadWnd::EnableInput(int enable)
{
    if (m_pLoadDlg)
        m_pLoadDlg->EnableInput(enable);
}

void CIwOverloadWnd::ClearInput()
{
    if (m_pLoadDlg)
        m_pLoadDlg->ClearInput();
}
