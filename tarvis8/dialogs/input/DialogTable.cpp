#include "dialogs/input/DialogTable.h"

#include "framework/ui/WidgetPeer.h"
#include "framework/ui/dialog/Dialog.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

QTableWidget* HostTable(CDialog& dialog, int id, const QStringList& headers, int rows)
{
    QWidget* host = CWidgetPeer::WidgetOf(dialog.GetDlgItem(id));
    if (!host)
        return nullptr;
    auto* layout = new QVBoxLayout(host); // owned by the host widget
    layout->setContentsMargins(0, 0, 0, 0);
    auto* table = new QTableWidget(rows, int(headers.size()), host); // owned by the host widget
    layout->addWidget(table);
    table->setHorizontalHeaderLabels(headers);
    table->horizontalHeader()->setStretchLastSection(true);
    // A typed cell would go nowhere: nothing reads these tables back.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return table;
}
