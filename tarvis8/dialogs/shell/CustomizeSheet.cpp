#include "dialogs/shell/CustomizeSheet.h"

#include "frame/MainFrame.h"
#include "frame/MenuTables.h"
#include "framework/ui/WidgetPeer.h"
#include "framework/ui/dialog/DialogTemplate.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

CCustomizeSheet::CCustomizeSheet(CMainFrame* frame)
    : CDialog(IDD, nullptr)
    , m_pFrame(frame)
{
}

CCustomizeSheet::~CCustomizeSheet() = default;

void CCustomizeSheet::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"ツールバーの編集"));
    t.SetSize(300, 240);
    t.Add(IDC_PAGES, ControlKind::Custom, CString(), 0, 7, 7, 286, 204);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), DWORD(BS_DEFPUSHBUTTON) | WS_TABSTOP, 243, 218, 50, 14);
}

BOOL CCustomizeSheet::OnInitDialog()
{
    CDialog::OnInitDialog();
    QWidget* host = CWidgetPeer::WidgetOf(GetDlgItem(IDC_PAGES));
    if (!host || !m_pFrame)
        return TRUE;
    auto* layout = new QVBoxLayout(host); // owned by the host
    layout->setContentsMargins(0, 0, 0, 0);
    auto* tabs = new QTabWidget(host); // owned by the host
    layout->addWidget(tabs);
    // Toolbars: ticking shows the bar at once.
    auto* bars = new QListWidget(tabs); // owned by the tab widget
    bars->setObjectName(QStringLiteral("toolbars"));
    for (QToolBar* bar : m_pFrame->GetToolBars()) {
        auto* item = new QListWidgetItem(bar->windowTitle(), bars); // owned by the list
        item->setCheckState(bar->isVisible() ? Qt::Checked : Qt::Unchecked);
        item->setData(Qt::UserRole, bar->objectName());
    }
    QObject::connect(bars, &QListWidget::itemChanged, bars, [this](QListWidgetItem* item) {
        for (QToolBar* bar : m_pFrame->GetToolBars())
            if (bar->objectName() == item->data(Qt::UserRole).toString())
                bar->setVisible(item->checkState() == Qt::Checked);
    });
    tabs->addTab(bars, QStringLiteral("ツールバー"));
    // Commands: the button groups of the default toolbars and of the larger
    // set; a chosen command's button goes onto the chosen bar or off it.
    auto* page = new QWidget(tabs); // owned by the tab widget
    auto* pageLayout = new QVBoxLayout(page); // owned by the page
    auto* tree = new QTreeWidget(page); // owned by the page
    tree->setObjectName(QStringLiteral("commands"));
    tree->setHeaderHidden(true);
    for (const menutables::ToolbarDef& def : menutables::ButtonGroups()) {
        auto* group = new QTreeWidgetItem(tree, {QString(CString(def.title))}); // owned by the tree
        for (UINT id : def.buttons)
            if (id) {
                auto* item = new QTreeWidgetItem(group, {QString(menutables::CommandText(id))}); // owned by the group
                item->setData(0, Qt::UserRole, id);
            }
    }
    tree->expandAll();
    pageLayout->addWidget(tree);
    auto* row = new QHBoxLayout; // owned by the page layout
    pageLayout->addLayout(row);
    row->addWidget(new QLabel(QStringLiteral("ツールバー:"), page)); // owned by the page
    auto* target = new QComboBox(page); // owned by the page
    target->setObjectName(QStringLiteral("targetBar"));
    for (QToolBar* bar : m_pFrame->GetToolBars())
        target->addItem(bar->windowTitle(), bar->objectName().mid(7).toUInt());
    row->addWidget(target, 1);
    auto* add = new QPushButton(QStringLiteral("ボタンの追加"), page); // owned by the page
    add->setObjectName(QStringLiteral("addButton"));
    auto* remove = new QPushButton(QStringLiteral("ボタンの削除"), page); // owned by the page
    remove->setObjectName(QStringLiteral("removeButton"));
    row->addWidget(add);
    row->addWidget(remove);
    const auto chosen = [tree, target](UINT& bar, UINT& command) {
        const QTreeWidgetItem* item = tree->currentItem();
        command = item ? item->data(0, Qt::UserRole).toUInt() : 0;
        bar = target->currentData().toUInt();
        return command != 0 && bar != 0;
    };
    const auto update = [this, chosen, add, remove] {
        UINT bar = 0, command = 0;
        const bool any = chosen(bar, command);
        const std::vector<UINT> ids = any ? m_pFrame->ToolbarButtons(bar) : std::vector<UINT>();
        const bool on = std::find(ids.begin(), ids.end(), command) != ids.end();
        add->setEnabled(any && !on);
        remove->setEnabled(any && on);
    };
    QObject::connect(tree, &QTreeWidget::currentItemChanged, page, update);
    QObject::connect(target, &QComboBox::currentIndexChanged, page, update);
    QObject::connect(add, &QPushButton::clicked, page, [this, chosen, update] {
        UINT bar = 0, command = 0;
        if (chosen(bar, command))
            m_pFrame->AddToolbarButton(bar, command);
        update();
    });
    QObject::connect(remove, &QPushButton::clicked, page, [this, chosen, update] {
        UINT bar = 0, command = 0;
        if (chosen(bar, command))
            m_pFrame->RemoveToolbarButton(bar, command);
        update();
    });
    update();
    auto* commands = page;
    tabs->addTab(commands, QStringLiteral("コマンド"));
    return TRUE;
}
