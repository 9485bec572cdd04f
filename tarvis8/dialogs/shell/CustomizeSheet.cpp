#include "dialogs/shell/CustomizeSheet.h"

#include "frame/MainFrame.h"
#include "frame/MenuTables.h"
#include "framework/ui/WidgetPeer.h"
#include "framework/ui/dialog/DialogTemplate.h"

#include <QListWidget>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

CCustomizeSheet::CCustomizeSheet(CMainFrame* frame)
    : CDialog(IDD, nullptr)
    , m_pFrame(frame)
{
}

CCustomizeSheet::~CCustomizeSheet() = default;

void CCustomizeSheet::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"Customize"));
    t.SetSize(260, 200);
    t.Add(IDC_PAGES, ControlKind::Custom, CString(), 0, 7, 7, 246, 164);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), DWORD(BS_DEFPUSHBUTTON) | WS_TABSTOP, 203, 178, 50, 14);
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
    // Commands: the button groups of the default toolbars.
    auto* commands = new QTreeWidget(tabs); // owned by the tab widget
    commands->setObjectName(QStringLiteral("commands"));
    commands->setHeaderHidden(true);
    for (const menutables::ToolbarDef& def : menutables::DefaultToolbars()) {
        auto* group = new QTreeWidgetItem(commands, {QString(CString(def.title))}); // owned by the tree
        for (UINT id : def.buttons)
            if (id)
                new QTreeWidgetItem(group, {QString(menutables::CommandText(id))}); // owned by the group
    }
    commands->expandAll();
    tabs->addTab(commands, QStringLiteral("コマンド"));
    return TRUE;
}
