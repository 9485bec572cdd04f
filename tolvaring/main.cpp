#include "app/LiquidApp.h"
#include "framework/ui/WidgetFileDialog.h"
#include "framework/ui/Translations.h"
#include "framework/ui/WidgetMessageBox.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tolvaring"));
    InstallJapaneseTranslations();
    InstallWidgetMessageBox();
    InstallWidgetFileDialog();

    CLiquidApp liquid;
    std::vector<CString> args;
    const QStringList arguments = QApplication::arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i)
        args.emplace_back(arguments[i]);
    liquid.SetArguments(args);
    if (!liquid.InitInstance())
        return 1;
    const int result = app.exec();
    liquid.ExitInstance();
    return result;
}
