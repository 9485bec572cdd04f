/*
 * Holds the five input pages in a tab window and keeps them in step with the condition list's
 * editable shape. Pages are stored and addressed by kind, which differs from the order of the
 * tabs, so each tab index is translated on the way in or out. Control runs two ways:
 * ShowEditableShape brings a page to the front for the program, and OnTabSelected answers the
 * user's change of tab by updating the list and telling the main window. m_bSwitching keeps the
 * first from setting off the second. m_nLastKind remembers the grid page in front, so that an open
 * edit can be committed when it is left.
 */
#include "dialogs/input/InputWnd.h"

#include "app/ARNwinApp.h"
#include "dialogs/input/InputBaseDlg.h"
#include "dialogs/input/InputOverloadDlg.h"
#include "dialogs/input/IwBaseWnd.h"
#include "frame/PaneTabs.h"
#include "frame/MainFrame.h"
#include "framework/ui/WidgetPeer.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/DPoint.h"
#include "outside/arninput/Shape.h"

#include <QMenu>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QTabWidget>

namespace {
// Tab labels in tab order, with their spaces.
const char16_t* const kTabLabels[CInputWnd::kPages]
    = {u"   地形   ", u"  地層線  ", u" すべり面 ", u"   水位   ", u"　 荷重　 "};
// From tab to kind: tab 2, the slide faces, is kind 3, and tab 3, the water level, is kind 2.
// TabOfKind is the inverse and has to change together with this table and the labels.
constexpr int kKindOfTab[CInputWnd::kPages] = {0, 1, 3, 2, 4};
// Indexed by kind, not by tab.
constexpr UINT kPageIds[CInputWnd::kPages] = {3093, 3094, 3095, 3096, 3097};

// Null as well when the main window is missing or is no CMainFrame.
arn::CCase* ActiveCase()
{
    auto* frame = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
    return frame ? frame->GetActiveCase() : nullptr;
}
} // namespace

// The ids are the commands that the pages' context menu sends to the main window. The text after
// the tab character is only displayed as a shortcut and binds no key.
const std::vector<CInputWnd::MenuItem>& CInputWnd::ContextMenuItems()
{
    static const std::vector<MenuItem> items = {{32930, u"挿入(&I)\tINS"}, {32931, u"削除(&D)\tDEL"},
        {33008, u"切り取り(&T)\tCtrl+X"}, {33009, u"コピー(&C)\tCtrl+C"}, {33010, u"貼り付け(&P)\tCtrl+V"}};
    return items;
}

CInputWnd::CInputWnd() = default;

QTabWidget* CInputWnd::Tabs() const { return m_tabs.data(); }

CInputWnd::~CInputWnd()
{
    // The pages go with their widgets; the tab window must not report
    // them as tab changes.
    if (m_tabs)
        QObject::disconnect(m_tabs.data(), nullptr, m_tabs.data(), nullptr);
    m_bSwitching = true;
}

int CInputWnd::TabOfKind(int kind) { return kind == 2 ? 3 : kind == 3 ? 2 : kind; }

// Returns 0 on success and -1 on failure. All pages are created before the first is added, so a
// page that fails leaves no partly filled tab window.
int CInputWnd::OnCreate()
{
    m_tabs = CreatePaneTabs(*this);
    if (!m_tabs)
        return -1;
    m_tabs->setTabPosition(QTabWidget::North);
    // The tab in front in the bold face, the others thin.
    m_tabs->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { font-family: IPAGothic; font-weight: 100; } "
                                                   "QTabBar::tab:selected { font-weight: 800; }"));
    // The slot is the kind: the water level sits in slot 2 although it is shown on tab 3.
    m_pages[0] = std::make_unique<CIwTopographWnd>();
    m_pages[1] = std::make_unique<CIwStratumWnd>();
    m_pages[2] = std::make_unique<CIwWaterLevelWnd>();
    m_pages[3] = std::make_unique<CIwSlideFaceWnd>();
    m_pages[4] = std::make_unique<CIwOverloadWnd>();
    for (int kind = 0; kind < kPages; ++kind)
        if (!m_pages[size_t(kind)]->CreatePage(this, kPageIds[kind]))
            return -1;
    for (int tab = 0; tab < kPages; ++tab) {
        const int kind = kKindOfTab[tab];
        QWidget* page = CWidgetPeer::WidgetOf(m_pages[size_t(kind)].get());
        m_tabs->addTab(page, QString::fromUtf16(kTabLabels[tab]));
        // The load page gets no row menu.
        if (kind == 4)
            continue;
        page->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(page, &QWidget::customContextMenuRequested, page, [page](const QPoint& at) {
            QMenu menu;
            for (const MenuItem& item : ContextMenuItems())
                menu.addAction(QString::fromUtf16(item.text))->setData(item.id);
            // A menu closed without a choice returns null and sends nothing. A choice goes out as
            // WM_COMMAND, so the main window handles it and not this class.
            if (QAction* chosen = menu.exec(page->mapToGlobal(at)))
                if (CWnd* main = AfxGetMainWnd())
                    main->SendMessage(WM_COMMAND, chosen->data().toUInt(), 0);
        });
    }
    // The first tab is chosen before the signal is connected, so building the window does not run
    // OnTabSelected.
    m_tabs->setCurrentIndex(0);
    QObject::connect(m_tabs.data(), &QTabWidget::currentChanged, m_tabs.data(), [this](int tab) {
        if (!m_bSwitching)
            OnTabSelected(tab);
    });
    return 0;
}

// The width that shows the load page in full, with the tab window's frame added; 0 while there are
// no tabs or no page.
int CInputWnd::PreferredWidth() const
{
    const auto* load = dynamic_cast<const CIwOverloadWnd*>(GetPage(4));
    QWidget* page = CWidgetPeer::WidgetOf(load);
    if (!m_tabs || !page)
        return 0;
    // The tab window's frame round its pages, as its style lays out a tab
    // window of the same kind before this one is shown.
    QStyleOptionTabWidgetFrame option;
    option.initFrom(m_tabs.data());
    option.rect = QRect(0, 0, 1000, 1000);
    option.shape = QTabBar::RoundedNorth;
    option.tabBarSize = m_tabs->tabBar()->sizeHint();
    option.lineWidth = m_tabs->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, m_tabs.data());
    // The style is asked how much of a trial rectangle 1000 wide is left for the contents; the
    // rest is the frame. Contents of 994 would mean a frame of 6.
    const int frame
        = 1000 - m_tabs->style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, m_tabs.data()).width();
    return load->FullWidth() + frame;
}

// Null for a kind out of range, which includes the -1 of GetActivePageKind, and before OnCreate
// has filled the slot. Callers lean on this and test only the result.
CIwBaseWnd* CInputWnd::GetPage(int kind) const
{
    return kind >= 0 && kind < kPages ? m_pages[size_t(kind)].get() : nullptr;
}

CInputBaseDlg* CInputWnd::GetGrid(int kind) const
{
    CIwBaseWnd* page = GetPage(kind);
    return page ? page->GetDlg() : nullptr;
}

int CInputWnd::GetActivePageKind() const
{
    if (!m_tabs || m_tabs->currentIndex() < 0)
        return -1;
    return kKindOfTab[m_tabs->currentIndex()];
}

CInputBaseDlg* CInputWnd::ActiveGrid() const { return GetGrid(GetActivePageKind()); }

void CInputWnd::ActivateTab(int tab)
{
    if (m_tabs && tab >= 0 && tab < kPages)
        m_tabs->setCurrentIndex(tab);
}

// Reduces any nonzero value to 1. Only the load page is told of the unit.
void CInputWnd::SetSIUnit(int si)
{
    m_bSI = si ? 1 : 0;
    if (auto* load = static_cast<CIwOverloadWnd*>(GetPage(4)))
        load->SetSIUnit(m_bSI);
}

// A repeated value returns at once and does not reach the pages.
void CInputWnd::EnableInput(int enable)
{
    if (enable == m_bEnabled)
        return;
    m_bEnabled = enable;
    for (auto& page : m_pages)
        if (page)
            page->EnableInput(enable);
}

int CInputWnd::InputPoint(const arn::CDPoint* point)
{
    if (!point)
        return 0;
    // The page is given the address of a copy, so the caller's const point cannot change.
    arn::CDPoint p = *point;
    if (CIwBaseWnd* page = GetPage(GetActivePageKind()))
        page->InputPoint(&p);
    return 0;
}

namespace {

void HideGradientBar()
{
    if (auto* frame = dynamic_cast<CMainFrame*>(AfxGetMainWnd()))
        frame->GetSlopeDlg().ShowWindow(SW_HIDE);
}

} // namespace

// Brings the page of a kind to the front with the list's editable shape. An index of -1 starts at
// the first point; another index keeps the grid's current row as far as the shape has room for it.
// Without a shape the page is shown empty and the tab stays where it is.
void CInputWnd::ShowEditableShape(int kind, int index)
{
    if (kind < 0 || kind > 4)
        return;
    HideGradientBar();
    arn::CConditionList* cl = GetConditionList();
    CIwBaseWnd* page = GetPage(kind);
    if (!cl || !page)
        return;
    CInputBaseDlg* grid = page->GetDlg();
    arn::CShape* shape = cl->GetEditableShape(kind);
    if (index == -1) {
        if (grid)
            grid->SetCurrentRow(1);
        // Point ids count from 0 and grid rows from 1, so row 1 is id 0.
        cl->SetEditablePointId(0);
    } else if (grid) {
        if (kind == cl->GetEditableType()) {
            arn::CCase* c = ActiveCase();
            // For the kind being edited, entries are allowed only when there is a shape and the
            // active case has its input screen on.
            page->EnableInput(shape && c && c->m_bInputScreen ? 1 : 0);
            if (!shape) {
                page->ShowShape(-1);
                return;
            }
        }
        const int size = shape ? shape->GetSize() : 0;
        // A row left over from a longer shape is pulled back: with 3 points, row 6 gives 5 > 4 and
        // becomes row 4, the first after the points. The id is taken after this, from the
        // corrected row.
        if (grid->GetCurrentRow() - 1 > size + 1)
            grid->SetCurrentRow(size + 1);
        cl->SetEditablePointId(grid->GetCurrentRow() - 1);
    }
    if (!shape) {
        page->ClearInput();
        page->ShowShape(-1);
        return;
    }
    page->SetShapeName(shape->GetName(), kind, cl->GetEditableIndex(kind));
    page->ShowShape(index);
    // Changing the tab emits currentChanged at once, within the call. The flag stops OnTabSelected
    // from running, which would set the editable shape again and notify the main window.
    m_bSwitching = true;
    ActivateTab(TabOfKind(kind));
    m_bSwitching = false;
    // The load page is recorded as -1, for which GetGrid returns null, so the next change of tab
    // finds no edit to commit.
    m_nLastKind = kind == 4 ? -1 : kind;
    m_nLastIndex = kind == 4 ? -1 : cl->GetEditableIndex(kind);
}

// The edit open on the page being left is committed first, before SetEditable below makes another
// kind the editable one. Without a page or a condition list the remembered page is dropped and no
// message goes out.
void CInputWnd::OnTabSelected(int tab)
{
    arn::CConditionList* cl = GetConditionList();
    if (CInputBaseDlg* last = GetGrid(m_nLastKind); last && last->Grid().GetEditMode()) {
        last->CommitCell(last->Grid().GetActiveCol(), last->Grid().GetActiveRow());
        last->SetSkipNextChange();
    }
    const int kind = tab >= 0 && tab < kPages ? kKindOfTab[tab] : -1;
    CIwBaseWnd* page = GetPage(kind);
    if (!page || !cl) {
        m_nLastKind = m_nLastIndex = -1;
        return;
    }
    HideGradientBar();
    int index = cl->GetEditableIndex(kind);
    if (CInputBaseDlg* grid = page->GetDlg()) {
        // The grid's own shape index replaces the one from the list. SetEditable comes before the
        // point id and the shape's name, as both refer to the shape it selects.
        index = grid->GetShapeIndex();
        cl->SetEditable(kind, index);
        m_nLastKind = kind;
        m_nLastIndex = index;
        cl->SetEditablePointId(grid->GetCurrentRow() - 1);
        page->ShowShape(index);
        if (arn::CShape* shape = cl->GetEditableShape(kind))
            page->SetShapeName(shape->GetName(), kind, index);
    } else {
        // A page without a grid takes its index from the load dialog if there is one, and
        // otherwise keeps the list's.
        if (auto* loads = dynamic_cast<CIwOverloadWnd*>(page); loads && loads->GetLoadDlg())
            index = loads->GetLoadDlg()->GetShapeIndex();
        cl->SetEditable(kind, index);
        page->ShowShape(index);
        m_nLastKind = m_nLastIndex = -1;
    }
    // Sent last, when the list and the page already stand at the new kind and index.
    if (CWnd* main = AfxGetMainWnd())
        main->SendMessage(WM_TAB_SELECTED, WPARAM(kind), LPARAM(index));
}

// -1 clears every page, another value only the page of that kind; a kind out of range clears none.
void CInputWnd::ClearInput(int kind)
{
    for (int k = 0; k < kPages; ++k)
        if (kind == -1 || kind == k)
            if (CIwBaseWnd* page = GetPage(k))
                page->ClearInput();
}

void CInputWnd::ShowShape(int kind)
{
    if (CIwBaseWnd* page = GetPage(kind))
        page->ShowShape(-1);
}

// False, with nothing deleted, when there is no list or page or the editable point id is 0 or
// less.
bool CInputWnd::DeleteCurrentPoint()
{
    arn::CConditionList* cl = GetConditionList();
    CIwBaseWnd* page = GetPage(GetActivePageKind());
    if (!cl || !page || cl->GetEditablePointId() <= 0)
        return false;
    page->DeleteRow(0, cl->GetEditablePointId());
    return true;
}

int CInputWnd::GetRowCount(int kind) const
{
    CInputBaseDlg* grid = GetGrid(kind);
    // The cast is there because Grid() is not const; only the count is read.
    return grid ? int(const_cast<CInputBaseDlg*>(grid)->Grid().GetDataRowCnt()) : 0;
}

// This and the row commands below act on the grid of the tab in front. With no tab, or a page
// without a grid, they do nothing.
void CInputWnd::InsertPoint()
{
    if (CInputBaseDlg* grid = ActiveGrid())
        grid->InsertRows();
}
void CInputWnd::DeletePoint()
{
    if (CInputBaseDlg* grid = ActiveGrid())
        grid->DeleteRows();
}
void CInputWnd::CutPoints()
{
    if (CInputBaseDlg* grid = ActiveGrid())
        grid->CutRows();
}
void CInputWnd::CopyPoints()
{
    if (CInputBaseDlg* grid = ActiveGrid())
        grid->CopyRows();
}
void CInputWnd::PastePoints()
{
    if (CInputBaseDlg* grid = ActiveGrid())
        grid->PasteRows();
}
void CInputWnd::EditPoints()
{
    if (CInputBaseDlg* grid = ActiveGrid())
        grid->CorrectPoints();
}
