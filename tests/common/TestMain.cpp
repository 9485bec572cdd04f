// Test entry point: a Qt application object exists for every test (fonts,
// images and event delivery need it), on the offscreen platform.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <cstdlib>

#ifdef VELKO_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("TZ"))
        qputenv("TZ", "Asia/Tokyo");
    // Qt and every program a test starts (LibreOffice, pdftoppm) see the IPA
    // fonts as the only Japanese fonts, whatever else the machine has; a test
    // that wants the other font set asks for it.
    if (qEnvironmentVariableIsEmpty("FONTCONFIG_FILE"))
        qputenv("FONTCONFIG_FILE", VELKO_TEST_FONTS_IPA);
    ::testing::InitGoogleTest(&argc, argv);
    TestApplication app(argc, argv);
    const int result = RUN_ALL_TESTS();
    // Widgets of windows destroyed in the last test are freed through the
    // event loop; free them before the leak check at exit.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return result;
}
