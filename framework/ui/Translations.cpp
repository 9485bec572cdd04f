#include "framework/ui/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <memory>

namespace {

// The half-width Cancel of the slope program over Qt's own full-width one;
// every other text is left to the translations below it.
class HalfWidthCancel : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override
    {
        const QLatin1StringView text(source ? source : "");
        if (text == QLatin1StringView("Cancel"))
            return QStringLiteral("ｷｬﾝｾﾙ");
        if (text == QLatin1StringView("&Cancel"))
            return QStringLiteral("ｷｬﾝｾﾙ(&C)");
        return QString();
    }
};

// Both belong to the application object and go with it.
struct JapaneseTranslators
{
    QPointer<QTranslator> qt;
    QPointer<HalfWidthCancel> cancel;
};

JapaneseTranslators& TheJapaneseTranslators()
{
    static JapaneseTranslators installed;
    return installed;
}

} // namespace

bool InstallJapaneseTranslations(CancelText cancel)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return false;
    JapaneseTranslators& installed = TheJapaneseTranslators();
    if (!installed.qt) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            translator->setParent(app);
            installed.qt = translator.release(); // owned by the application from now on
            QCoreApplication::installTranslator(installed.qt);
        }
    }
    if (!installed.cancel) {
        auto translator = std::make_unique<HalfWidthCancel>();
        translator->setParent(app);
        installed.cancel = translator.release(); // owned by the application from now on
    }
    // Installed (again) after Qt's own, so that it is asked first.
    QCoreApplication::removeTranslator(installed.cancel);
    if (cancel == CancelText::HalfWidth)
        QCoreApplication::installTranslator(installed.cancel);
    return !installed.qt.isNull();
}
