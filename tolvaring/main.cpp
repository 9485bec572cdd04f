#include "framework/MessageBox.h"
#include "framework/Profile.h"
#include "framework/ui/WidgetFileDialog.h"
#include "framework/ui/WidgetMessageBox.h"
#include "model/Data.h"
#include "model/settings/SystemFiles.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tolvaring"));
    CProfile::SetRegistryKey(CString(u"VELKO"), CString(u"ZEDAROVIDO"));
    InstallWidgetMessageBox();
    InstallWidgetFileDialog();

    // The settings are read, and the default settings and legend files are
    // written where missing, before the first project exists.
    CData data;
    data.Default();
    PrepareSystemFiles(data.m_zoning, data.m_legend);

    QMainWindow frame;
    frame.setWindowTitle(QStringLiteral("Tolvaring"));
    frame.resize(1024, 768);
    frame.show();
    return app.exec();
}
