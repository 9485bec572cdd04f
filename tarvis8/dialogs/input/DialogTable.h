#pragma once
// A table filling a dialog's custom control: the least form of the grids
// the slope dialogs show, for looking only (a table taking entries is the
// grid, CSpread7); cells may hold widgets of their own.
#include <QStringList>

class CDialog;
class QTableWidget;

// Null when the dialog has no widget (a dialog run by a test script).
QTableWidget* HostTable(CDialog& dialog, int id, const QStringList& headers, int rows);
