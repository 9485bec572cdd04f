#include "framework/MessageBox.h"
#include "framework/Profile.h"
#include "framework/ui/WidgetMessageBox.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tolvaring"));
    CProfile::SetRegistryKey(CString(u"VELKO"), CString(u"ZEDAROVIDO"));
    InstallWidgetMessageBox();

    QMainWindow frame;
    frame.setWindowTitle(QStringLiteral("Tolvaring"));
    frame.resize(1024, 768);
    frame.show();
    return app.exec();
}
