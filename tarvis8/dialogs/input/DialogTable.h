#pragma once
// A table filling a dialog's custom control: the least form of the grids
// the slope dialogs show.
#include <QStringList>

class CDialog;
class QTableWidget;

// Null when the dialog has no widget (a dialog run by a test script).
QTableWidget* HostTable(CDialog& dialog, int id, const QStringList& headers, int rows);
