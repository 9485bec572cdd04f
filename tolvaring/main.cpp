#include "doc/LiquidDoc.h"
#include "framework/MessageBox.h"
#include "framework/Profile.h"
#include "framework/ui/WidgetFileDialog.h"
#include "framework/ui/WidgetMessageBox.h"
#include "model/ManageCore.h"
#include "stage/ManageStage.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tolvaring"));
    CProfile::SetRegistryKey(CString(u"VELKO"), CString(u"ZEDAROVIDO"));
    InstallWidgetMessageBox();
    InstallWidgetFileDialog();

    // The one project of the process: the reference data to its built-in
    // values, then the empty project, which reads the settings and writes
    // the default settings and legend files where missing.
    CManageCore manageCore;
    manageCore.DefaultData();
    manageCore.m_Core.m_CoreMeasure.DefaultReg();
    manageCore.InitCore();
    manageCore.m_Core.m_CoreMeasure.Init();
    // The command controller beside the core; the frame's commands reach it.
    CManageStage manageStage;
    manageStage.SetManageCore(&manageCore);

    // The document: a project file named alone on the command line opens
    // now; backups run on the timer from here on.
    CLiquidDoc doc;
    doc.SetManageCore(&manageCore);
    const QStringList args = QApplication::arguments();
    if (args.size() == 2 && !args[1].startsWith(u'-'))
        doc.OnOpenDocument(CString(args[1]));
    doc.StartBackupTimer();

    QMainWindow frame;
    frame.setWindowTitle(QStringLiteral("Tolvaring"));
    frame.resize(1024, 768);
    frame.show();
    return app.exec();
}
