/*
 * Starts the program in a fixed order: a check of the raw arguments, the Qt application, the
 * installed message and file handlers, and then the slope application, which takes the arguments
 * again from Qt. The event loop runs only after InitInstance succeeds, and ExitInstance is called
 * on both paths.
 */
#include "app/ARNwinApp.h"
#include "app/MyCommandLineInfo.h"
#include "frame/MainFrame.h"
#include "framework/ui/WidgetFileDialog.h"
#include "framework/ui/Translations.h"
#include "framework/ui/WidgetMessageBox.h"
#include "outside/ui/arnplan/TaisakuFlows.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    {
        std::vector<CString> early;
        for (int i = 1; i < argc; ++i)
            early.emplace_back(QString::fromLocal8Bit(argv[i]));
        // Qt chooses its platform plugin while QApplication is constructed, so a run without a
        // display must be recognised from argv before that.
        if (IsHiddenRunWithoutDisplay(early))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvis8"));
    InstallJapaneseTranslations(CancelText::HalfWidth);
    InstallWidgetMessageBox();
    InstallWidgetFileDialog();
    arn::InstallTaisakuFlows();

    // Declared after app, so it is destroyed while the QApplication still exists.
    CARNwinApp slope;
    std::vector<CString> args;
    const QStringList arguments = QApplication::arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i)
        args.emplace_back(arguments[i]);
    slope.SetArguments(args);
    const QString platform = QApplication::platformName();
    slope.SetScreenless(platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"));
    // A start that ends at once (a hidden batch, a failed start) reports
    // through the exit status whether its work was done.
    if (!slope.InitInstance()) {
        slope.ExitInstance();
        return slope.GetExitCode();
    }
    // The program ends with its main window.
    if (CMainFrame* frame = slope.GetMainFrame())
        if (QMainWindow* window = frame->MainWindow())
            QObject::connect(window, &QObject::destroyed, &app, &QCoreApplication::quit);
    const int result = app.exec();
    slope.ExitInstance();
    // A nonzero result of the event loop takes precedence; otherwise the application's own exit
    // code is reported.
    return result != 0 ? result : slope.GetExitCode();
}
