// What a new user meets first: a start on a fresh settings folder and
// profile asks nothing and shows the whole flow pane.
#include "ShellFixture.h"
#include "common/TestSupport.h"
#include "framework/ui/WidgetPeer.h"
#include "model/Case.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QSettings>
#include <QWidget>

namespace {

class StartTest : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // Not even the folder exists yet, nor anything in the profile.
        m_data = m_dir.filePath(QStringLiteral("fresh/SystemData"));
        SystemConfig::SetSystemDataDir(CString(m_data));
        QSettings(QStringLiteral("VELKO"), QStringLiteral("ZEDAROVIDO")).clear();
    }
    QString DataFile(const char* name) const { return m_data + QChar('/') + QLatin1String(name); }

    QString m_data;
};

// Whether the widget shows on screen inside the other (both shown, with
// a size, and the first within the second).
bool ShownWithin(QWidget* w, QWidget* area)
{
    if (!w || !area || !w->isVisible() || w->width() <= 0 || w->height() <= 0)
        return false;
    const QRect r(w->mapTo(area->window(), QPoint(0, 0)), w->size());
    const QRect a(area->mapTo(area->window(), QPoint(0, 0)), area->size());
    return a.contains(r);
}

} // namespace

TEST_F(StartTest, AFreshSettingsFolderIsWrittenWithoutAWord)
{
    Start();
    EXPECT_EQ(m_boxes.Count(), 0) << m_boxes.LastText().ToUtf8();
    for (const char* name : {"DataPath.lxf", "DefFile.lxf", "DefZoning.lg0", "DefZoning.lg2", "DefIwasaki.lg3",
             "DefOsaka.lg3", "DefMap25000.lg0", "DefZoning.lg1", "DefMap25000.lg2", "DefZoning.lg3", "DefPL.lpl"})
        EXPECT_TRUE(QFile::exists(DataFile(name))) << name;
    EXPECT_EQ(SystemConfig::GetLastPL(), CString(DataFile("DefPL.lpl")));

    // A second start reads what the first wrote, again without a word.
    m_app.reset();
    SystemConfig::ResetToDefaults();
    Start();
    EXPECT_EQ(m_boxes.Count(), 0) << m_boxes.LastText().ToUtf8();
    EXPECT_EQ(SystemConfig::GetLastPL(), CString(DataFile("DefPL.lpl")));
}

TEST_F(StartTest, ADamagedSettingsFileIsKeptAndTheDefaultsHold)
{
    QDir().mkpath(m_data);
    QFile damaged(DataFile("DataPath.lxf"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("<?xml version=\"1.0\"?><VELKO_LIQUID><BACKUP><BACKUP_TIME>3</BACK");
    damaged.close();
    Start();
    // The settings file's read only reports failure: the values stay the
    // built-in ones and the user's file is not overwritten.
    EXPECT_EQ(m_boxes.Count(), 0) << m_boxes.LastText().ToUtf8();
    EXPECT_EQ(SystemConfig::GetBackUpTimeMini(), 30);
    ASSERT_TRUE(damaged.open(QIODevice::ReadOnly));
    EXPECT_TRUE(damaged.readAll().endsWith("</BACK"));
}

TEST_F(StartTest, TheFlowPaneShowsItsStagesAndStepsOnAFirstStart)
{
    Start();
    QApplication::processEvents();
    CPaneArnFlowDlg& flow = m_frame->GetFlowPane().GetDlg();
    QWidget* pane = CWidgetPeer::WidgetOf(&m_frame->GetFlowPane());
    ASSERT_NE(pane, nullptr);
    ASSERT_TRUE(pane->isVisible());
    for (int s = 0; s < 2; ++s)
        EXPECT_TRUE(ShownWithin(CWidgetPeer::WidgetOf(&flow.GetStageButton(s)), pane)) << "stage " << s;
    CFlowArnStageDlg& steps = flow.GetStepDlg(0);
    QWidget* host = CWidgetPeer::WidgetOf(flow.GetDlgItem(CPaneArnFlowDlg::IDC_HOST));
    ASSERT_NE(host, nullptr);
    EXPECT_TRUE(ShownWithin(host, pane));
    for (int i = 0; i < steps.GetStepCount(); ++i)
        EXPECT_TRUE(ShownWithin(CWidgetPeer::WidgetOf(&steps.GetStepButton(i)), host)) << "step " << i;

    // On screen: the steps' light green behind the step buttons.
    const QImage shot = pane->grab().toImage();
    const QPoint inSteps = CWidgetPeer::WidgetOf(&steps)->mapTo(pane, QPoint(4, 4));
    EXPECT_EQ(shot.pixelColor(inSteps * shot.devicePixelRatio()), QColor(230, 255, 230));
}

// The sample named on the command line opens as the README describes it:
// its section with the FL values and the slip circles after liquefaction.
TEST_F(StartTest, TheSampleOpensWithItsFlValuesAndSlipCirclesDrawn)
{
    const QString sample
        = testsupport::DataDir() + QStringLiteral("/../../resources/samples/sample-liquefaction.tvlq1");
    Start({CString(sample)});
    CCase* active = Active();
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(m_app->m_manageCore.GetStage(), 1);
    // The countermeasures with their sand piles' centres (items 15 and 17).
    for (int item : {13, 14, 8, 9, 15, 17})
        EXPECT_TRUE(active->m_show[size_t(item)]) << item;
    // Drawn: the view holds the FL values' and the circles' strokes, more
    // than the bare section of the first stage.
    QWidget* view = CWidgetPeer::WidgetOf(m_app->GetView());
    ASSERT_NE(view, nullptr);
    view->resize(900, 560);
    const QImage shown = view->grab().toImage();
    if (const QByteArray dir = qgetenv("VELKO_GRAB_DIR"); !dir.isEmpty())
        shown.save(QString::fromLocal8Bit(dir) + QStringLiteral("/sample-opened.png"));
    int ink = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            ink += (shown.pixel(x, y) & 0xffffff) != 0xffffff;
    m_frame->RefreshCase(0);
    // Every stage shows the countermeasures placed on the case.
    EXPECT_TRUE(active->m_show[15]);
    EXPECT_TRUE(active->m_show[17]);
    const QImage bare = view->grab().toImage();
    int bareInk = 0;
    for (int y = 0; y < bare.height(); ++y)
        for (int x = 0; x < bare.width(); ++x)
            bareInk += (bare.pixel(x, y) & 0xffffff) != 0xffffff;
    EXPECT_GT(ink, bareInk + 500);
}
