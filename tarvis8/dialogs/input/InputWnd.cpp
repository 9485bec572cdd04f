#include "dialogs/input/InputWnd.h"

#include "app/ARNwinApp.h"
#include "frame/PaneTabs.h"
#include "framework/ui/WidgetPeer.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/DPoint.h"
#include "outside/arninput/Shape.h"

#include <QHeaderView>
#include <QTabWidget>
#include <QTableWidget>

#include <algorithm>

namespace {
// Pages in tab order and the shape kind each one edits.
constexpr int kPageKinds[CInputWnd::kPages] = {0, 1, 3, 2, 4};
const char16_t* const kPageTitles[CInputWnd::kPages] = {u"地形", u"地層線", u"すべり面", u"水位", u"荷重"};

int PageOfKind(int kind)
{
    for (int p = 0; p < CInputWnd::kPages; ++p)
        if (kPageKinds[p] == kind)
            return p;
    return -1;
}
} // namespace

CInputWnd::CInputWnd() = default;

CInputWnd::~CInputWnd() = default;

int CInputWnd::OnCreate()
{
    m_tabs = CreatePaneTabs(*this);
    if (!m_tabs)
        return -1;
    for (int p = 0; p < kPages; ++p) {
        auto* table = new QTableWidget(0, 2, m_tabs); // owned by the tab widget
        table->setHorizontalHeaderLabels({QStringLiteral("X (m)"), QStringLiteral("Y (m)")});
        table->horizontalHeader()->setStretchLastSection(true);
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table->setObjectName(QStringLiteral("inputPage%1").arg(kPageKinds[p]));
        m_pages[size_t(p)] = table;
        m_tabs->addTab(table, QString(CString(kPageTitles[p])));
    }
    return 0;
}

QTableWidget* CInputWnd::Page(int kind) const
{
    const int p = PageOfKind(kind);
    return p < 0 ? nullptr : m_pages[size_t(p)].data();
}

void CInputWnd::SetSIUnit(int si) { m_bSI = si ? 1 : 0; }

void CInputWnd::EnableInput(int enable)
{
    if ((enable != 0) == (m_bEnabled != 0))
        return;
    m_bEnabled = enable ? TRUE : FALSE;
    for (auto& page : m_pages)
        if (page)
            page->setEnabled(m_bEnabled);
}

int CInputWnd::InputPoint(const arn::CDPoint* point)
{
    arn::CConditionList* cl = GetConditionList();
    if (!point || !cl)
        return 0;
    const int kind = cl->GetEditableType();
    arn::CShape* shape = cl->GetEditableShape();
    if (!shape)
        return 0;
    // The new point goes after the current one and becomes current.
    const int after = m_current[size_t(std::max(0, PageOfKind(kind)))];
    const int at = std::clamp(after + 1, 0, shape->GetSize());
    shape->InsertAt(at, std::make_unique<arn::CDPoint>(point->x, point->y));
    m_current[size_t(std::max(0, PageOfKind(kind)))] = at;
    ShowShape(kind);
    return 1;
}

void CInputWnd::ShowEditableShape(int kind, int value)
{
    if (kind < 0 || kind > 4)
        return;
    const int p = PageOfKind(kind);
    arn::CConditionList* cl = GetConditionList();
    arn::CShape* shape = cl ? cl->GetEditableShape(kind) : nullptr;
    int& current = m_current[size_t(p)];
    if (value == -1)
        current = 0;
    else
        current = shape ? std::clamp(current, 0, std::max(0, shape->GetSize() - 1)) : 0;
    ShowShape(kind);
    if (m_tabs)
        m_tabs->setCurrentIndex(p);
}

void CInputWnd::ClearInput(int kind)
{
    for (int p = 0; p < kPages; ++p) {
        if (kind != -1 && kPageKinds[p] != kind)
            continue;
        if (m_pages[size_t(p)])
            m_pages[size_t(p)]->setRowCount(0);
        m_current[size_t(p)] = 0;
    }
}

void CInputWnd::ShowShape(int kind)
{
    QTableWidget* table = Page(kind);
    if (!table)
        return;
    arn::CConditionList* cl = GetConditionList();
    arn::CShape* shape = cl ? cl->GetEditableShape(kind) : nullptr;
    const int n = shape ? shape->GetSize() : 0;
    table->setRowCount(n);
    for (int i = 0; i < n; ++i) {
        const arn::CDPoint* p = shape->GetAt(i);
        table->setItem(i, 0, new QTableWidgetItem(QString::number(p->x, 'f', 3))); // owned by the table
        table->setItem(i, 1, new QTableWidgetItem(QString::number(p->y, 'f', 3))); // owned by the table
    }
    if (shape && m_tabs)
        m_tabs->setTabText(PageOfKind(kind), QString(shape->GetName()));
}

bool CInputWnd::DeleteCurrentPoint()
{
    arn::CConditionList* cl = GetConditionList();
    const int kind = cl ? cl->GetEditableType() : -1;
    arn::CShape* shape = cl ? cl->GetEditableShape() : nullptr;
    const int p = PageOfKind(kind);
    if (!shape || p < 0)
        return false;
    int& current = m_current[size_t(p)];
    if (current < 0 || current >= shape->GetSize())
        return false;
    shape->RemoveAt(current);
    current = std::clamp(current, 0, std::max(0, shape->GetSize() - 1));
    ShowShape(kind);
    return true;
}

int CInputWnd::GetActiveKind() const { return m_tabs ? kPageKinds[std::max(0, m_tabs->currentIndex())] : 0; }

int CInputWnd::GetRowCount(int kind) const
{
    QTableWidget* table = Page(kind);
    return table ? table->rowCount() : 0;
}
