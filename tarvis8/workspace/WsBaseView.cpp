#include "workspace/WsBaseView.h"

#include "framework/Wnd.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyle>
#include <QTreeWidget>

#include <algorithm>

namespace {

enum Role { kImageRole = Qt::UserRole + 1, kOverlayRole, kStateRole };

std::vector<QPixmap> SplitStrip(const QString& path)
{
    std::vector<QPixmap> out;
    QImage strip(path);
    if (strip.isNull())
        return out;
    strip = strip.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < strip.height(); ++y)
        for (int x = 0; x < strip.width(); ++x)
            if ((strip.pixel(x, y) & 0xFFFFFF) == 0xFF00FF)
                strip.setPixel(x, y, 0);
    for (int x = 0; x + 20 <= strip.width(); x += 20)
        out.push_back(QPixmap::fromImage(strip.copy(x, 0, 20, 20)));
    return out;
}

QColor Color(COLORREF c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

} // namespace

CWsBaseView::CWsBaseView() = default;

CWsBaseView::~CWsBaseView() = default;

void CWsBaseView::CreateTree(QWidget* parent, const QString& title, const QString& strip, COLORREF back, COLORREF text,
    COLORREF selText, COLORREF selBack)
{
    QTreeWidget* tree = nullptr;
    if (parent) {
        tree = new QTreeWidget(parent); // owned by the parent
    } else {
        m_ownTree = std::make_unique<QTreeWidget>();
        tree = m_ownTree.get();
    }
    m_tree = tree;
    tree->setObjectName(QStringLiteral("wstree"));
    tree->setColumnCount(2);
    tree->setHeaderLabels({title, QStringLiteral("状態")});
    tree->setIconSize(QSize(20, 20));
    // The names column as wide as its longest name, so that no name is cut
    // to its first characters; the pane scrolls across when it is narrower.
    tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    // The state column holds its box and the longest state word whole.
    int stateWidth = 60;
    for (const char16_t* word : {u"【ｱｸﾃｨﾌﾞ】", u"【非表示】", u"【未設定】"})
        stateWidth = std::max(stateWidth,
            tree->iconSize().width() + tree->fontMetrics().horizontalAdvance(QString::fromUtf16(word)) + 36);
    tree->header()->resizeSection(1, stateWidth);
    // Narrower, the pane would cut the state column at its right edge.
    tree->setMinimumWidth(150 + stateWidth + tree->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, tree)
        + 2 * tree->frameWidth());
    tree->headerItem()->setTextAlignment(1, Qt::AlignCenter);
    tree->setRootIsDecorated(true);
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    tree->setStyleSheet(QStringLiteral("QTreeWidget { background: %1; color: %2; } QTreeWidget::item:selected { "
                                       "color: %3; background: %4; }")
                            .arg(Color(back).name(), Color(text).name(), Color(selText).name(), Color(selBack).name()));
    m_images = SplitStrip(strip);
    m_overlay = QPixmap(QStringLiteral(":/tarvis8/160.png"));
    const std::vector<QPixmap> boxes = SplitStrip(QStringLiteral(":/tarvis8/CHKBOXS20.png"));
    for (size_t i = 0; i < 3 && i < boxes.size(); ++i)
        m_boxes[i] = boxes[i];
    QObject::connect(tree, &QTreeWidget::itemClicked, tree,
        [this](QTreeWidgetItem* item, int column) { OnClick(item, column == 1 ? kHitStateBox : kHitItem); });
    QObject::connect(tree, &QTreeWidget::itemDoubleClicked, tree,
        [this](QTreeWidgetItem* item, int column) { OnDoubleClick(item, column == 1 ? kHitStateBox : kHitItem); });
    QObject::connect(tree, &QTreeWidget::itemExpanded, tree, [this](QTreeWidgetItem* item) {
        OnItemExpanded(item, true);
        OnFolderExpanded(item, true);
    });
    QObject::connect(tree, &QTreeWidget::itemCollapsed, tree, [this](QTreeWidgetItem* item) {
        OnItemExpanded(item, false);
        OnFolderExpanded(item, false);
    });
    QObject::connect(tree, &QTreeWidget::customContextMenuRequested, tree, [this](const QPoint& p) {
        QTreeWidgetItem* item = m_tree->itemAt(p);
        if (item)
            m_tree->setCurrentItem(item);
        OnContextMenu(m_tree->currentItem(), m_tree->viewport()->mapToGlobal(p));
    });
}

LRESULT CWsBaseView::Send(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return m_pTarget ? m_pTarget->SendMessage(message, wParam, lParam) : 0;
}

QIcon CWsBaseView::ItemIcon(int image, int overlay) const
{
    if (image < 0 || image >= int(m_images.size()))
        return QIcon();
    if (overlay != 1 || m_overlay.isNull())
        return QIcon(m_images[size_t(image)]);
    QPixmap composed = m_images[size_t(image)];
    QPainter painter(&composed);
    painter.drawPixmap(0, 0, m_overlay);
    return QIcon(composed);
}

void CWsBaseView::SetStateText(QTreeWidgetItem* item, const CString& text)
{
    if (item)
        item->setText(1, QString(text));
}

CString CWsBaseView::GetStateText(QTreeWidgetItem* item) const { return item ? CString(item->text(1)) : CString(); }

void CWsBaseView::SetImage(QTreeWidgetItem* item, int image)
{
    if (!item)
        return;
    item->setData(0, kImageRole, image);
    item->setIcon(0, ItemIcon(image, GetOverlay(item)));
}

int CWsBaseView::GetImage(QTreeWidgetItem* item) const { return item ? item->data(0, kImageRole).toInt() : -1; }

void CWsBaseView::SetOverlay(QTreeWidgetItem* item, int n)
{
    if (!item)
        return;
    item->setData(0, kOverlayRole, n);
    item->setIcon(0, ItemIcon(GetImage(item), n));
}

int CWsBaseView::GetOverlay(QTreeWidgetItem* item) const { return item ? item->data(0, kOverlayRole).toInt() : 0; }

void CWsBaseView::SetStateImage(QTreeWidgetItem* item, int state)
{
    if (!item)
        return;
    item->setData(1, kStateRole, state);
    item->setIcon(1, state >= 1 && state <= 2 && !m_boxes[state].isNull() ? QIcon(m_boxes[state]) : QIcon());
}

int CWsBaseView::GetStateImage(QTreeWidgetItem* item) const { return item ? item->data(1, kStateRole).toInt() : 0; }

int CWsBaseView::StateIndex(UINT bits)
{
    switch (bits) {
    case 0:
        return 0;
    case 0x1000:
        return 1;
    case 0x2000:
        return 2;
    case 0x3000:
        return 3;
    default:
        return -1;
    }
}

int CWsBaseView::ToggledStateIndex(UINT bits)
{
    switch (bits) {
    case 0:
        return 0;
    case 0x1000:
        return 2;
    case 0x2000:
        return 1;
    case 0x3000:
        return 3;
    default:
        return -1;
    }
}

int CWsBaseView::SiblingIndex(QTreeWidgetItem* item)
{
    if (!item)
        return -1;
    return item->parent() ? item->parent()->indexOfChild(item) : item->treeWidget()->indexOfTopLevelItem(item);
}

QTreeWidgetItem* CWsBaseView::InsertTreeItem(int image, QTreeWidgetItem* parent, const CString& text)
{
    QTreeWidgetItem* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_tree); // owned by the tree
    item->setText(0, QString(text));
    item->setTextAlignment(1, Qt::AlignCenter);
    SetImage(item, image);
    m_current = item;
    return item;
}

void CWsBaseView::OnItemExpanded(QTreeWidgetItem* item, bool expanded)
{
    const int image = GetImage(item);
    if (expanded && image == 0)
        SetImage(item, 1);
    else if (!expanded && image == 1)
        SetImage(item, 0);
}
