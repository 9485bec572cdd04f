#include "framework/MessageBox.h"
#include "framework/Profile.h"
#include "framework/ui/WidgetMessageBox.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvis8"));
    CProfile::SetRegistryKey(CString(u"VELKO"), CString(u"Tarvis8"));
    InstallWidgetMessageBox();

    QMainWindow frame;
    frame.setWindowTitle(QStringLiteral("Tarvis8"));
    frame.resize(1024, 768);
    frame.show();
    return app.exec();
}
