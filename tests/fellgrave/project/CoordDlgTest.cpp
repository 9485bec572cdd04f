// The coordinate dialog: the zone's area text, the one-point converter, what
// OK gives the core or the program's settings, and its refusals.
#include "../results/ResultFixture.h"
#include "common/WindowDriver.h"
#include "dialogs/project/CmdCommonDlg.h"
#include "dialogs/project/CommonCoord.h"
#include "map/GeoMap.h"
#include "model/settings/SystemConfig.h"
#include "stage/ManageStage.h"
#include "stage/UiFunc.h"

#include <QDirIterator>
#include <QFile>
#include <QPixmap>
#include <QWidget>
#include <QTemporaryDir>

using resultfixture::ResultProject;
using D = CCmdCommonCoordDlg;

namespace {

// Drives the coordinate dialog through the controller and a core, with the program settings kept
// in a temporary folder. A test hands AnswerModal a script first and then calls the command that
// opens the dialog; the script runs while the dialog is up, and IDCANCEL is the result if the
// script leaves it open. The command's return value then tells whether the edit was taken, and the
// core or the settings files show what it wrote.
class CoordDlgTest : public ResultProject
{
protected:
    CoordDlgTest()
    {
        SystemConfig::SetSystemDataDir(CString(m_dir.path()));
        SystemConfig::ResetToDefaults();
        stage.SetManageCore(&core);
    }
    ~CoordDlgTest() override
    {
        // The settings are static and outlive the fixture, so a zone set by one test would
        // otherwise reach the next. This body runs before m_dir is destroyed, so the folder still
        // exists here.
        SystemConfig::ResetToDefaults();
        SystemConfig::SetSystemDataDir(CString());
    }
    // Every settings file written, as one text.
    QString WrittenSettings() const
    {
        // The walk takes in every subfolder, so a test need not know which file holds a setting.
        // File order is not fixed and an unreadable file is skipped, so search the text for a
        // fragment rather than compare it whole.
        QString all;
        QDirIterator it(m_dir.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (f.open(QIODevice::ReadOnly))
                all += QString::fromUtf8(f.readAll());
        }
        return all;
    }
    static CString Text(CDialog& d, int id)
    {
        CString s;
        d.GetDlgItemText(id, s);
        return s;
    }

    QTemporaryDir m_dir;
    CManageStage stage;
};

} // namespace

TEST(CommonCoordEdit, ZoneOriginsConvertToZeroAndBack)
{
    EXPECT_EQ(CCommonCoordEdit::ZoneText(0), CString(u"I系"));
    EXPECT_EQ(CCommonCoordEdit::ZoneText(8), CString(u"IX系"));
    EXPECT_EQ(CCommonCoordEdit::ZoneText(18), CString(u"XIX系"));
    EXPECT_EQ(CCommonCoordEdit::ScaleText(0), CString(u"1:500"));
    // The origin of zone IX is 36°N, 139°50'E.
    CGeoMap map;
    map.PreCalc(8);
    // Starting at 1 makes a conversion that writes nothing fail the checks for 0.
    double x = 1, y = 1;
    CCommonCoordEdit::ToXY(map, {36, 0, 0.0}, {139, 50, 0.0}, x, y);
    EXPECT_NEAR(x, 0.0, 0.001);
    EXPECT_NEAR(y, 0.0, 0.001);
    // One minute of latitude north of the origin is about 1852 m.
    CCommonCoordEdit::ToXY(map, {36, 1, 0.0}, {139, 50, 0.0}, x, y);
    // x is the northing. At 36° a minute of latitude is a little shorter than a nautical mile,
    // hence 1849 with 5 m either way.
    EXPECT_NEAR(x, 1849.0, 5.0);
    CDmsAngle lat, lon;
    CCommonCoordEdit::ToBL(map, x, y, lat, lon);
    EXPECT_EQ(lat.degrees, 36);
    // The split into degrees, minutes and seconds has to carry: 36°0'59.99999" would be the same
    // place but fails here.
    EXPECT_EQ(lat.minutes, 1);
    EXPECT_NEAR(lat.seconds, 0.0, 1e-4);
    EXPECT_EQ(lon.degrees, 139);
    EXPECT_EQ(lon.minutes, 50);

    const CString name(u"緯度");
    // An empty text means the angle is accepted, and the limit itself still is. The refused ones
    // are half a second past 90°, 60 minutes, 60 seconds and a negative degree.
    EXPECT_TRUE(CCommonCoordEdit::CheckAngle({90, 0, 0.0}, 90, name).IsEmpty());
    for (const CDmsAngle& bad :
        {CDmsAngle {90, 0, 0.5}, CDmsAngle {35, 60, 0.0}, CDmsAngle {35, 0, 60.0}, CDmsAngle {-1, 0, 0.0}})
        EXPECT_FALSE(CCommonCoordEdit::CheckAngle(bad, 90, name).IsEmpty()) << bad.degrees << " " << bad.minutes;
    double v = 0;
    // Blanks around the number are allowed. Empty text, trailing letters and a value too large for
    // a double are refused.
    EXPECT_TRUE(CCommonCoordEdit::ParseNumber(CString(u" -12.5 "), v));
    EXPECT_DOUBLE_EQ(v, -12.5);
    for (const char16_t* bad : {u"", u"12a", u"abc", u"1e999"})
        EXPECT_FALSE(CCommonCoordEdit::ParseNumber(CString(bad), v)) << CString(bad).ToUtf8();
}

TEST_F(CoordDlgTest, ZoneAreaConverterAndOkGiveTheCoreItsMap)
{
    Start(8, {});
    CCore& c = core.m_Core;
    // Zone 0 and a cleared modify flag make the later checks for 8 and true prove that OK wrote
    // them. link starts true for the same reason, as a plain OK must clear it.
    c.m_CoreCommon.m_PrmMap.m_nZone = 0;
    c.m_CoreCommon.m_PrmMap.m_bModify = false;
    bool link = true;
    AnswerModal(IDCANCEL, [&](CDialog& d) {
        testsupport::WindowDriver w(d);
        w.Choose(D::IDC_ZONE, 8);
        EXPECT_TRUE(Text(d, D::IDC_AREA).Find(CString(u"茨城県")) >= 0) << Text(d, D::IDC_AREA).ToUtf8();
        d.SetDlgItemText(D::IDC_LAT_D, CString(u"36"));
        // The degree, minute and second boxes have consecutive ids from IDC_LAT_D and IDC_LON_D,
        // so the resource ids must stay in that order.
        d.SetDlgItemText(D::IDC_LAT_D + 1, CString(u"0"));
        d.SetDlgItemText(D::IDC_LAT_D + 2, CString(u"0"));
        d.SetDlgItemText(D::IDC_LON_D, CString(u"139"));
        d.SetDlgItemText(D::IDC_LON_D + 1, CString(u"50"));
        d.SetDlgItemText(D::IDC_LON_D + 2, CString(u"0"));
        w.Click(D::IDC_TO_XY);
        EXPECT_NEAR(TextToDoubleC(Text(d, D::IDC_X)), 0.0, 0.001);
        EXPECT_NEAR(TextToDoubleC(Text(d, D::IDC_Y)), 0.0, 0.001);
        // 1000 m north and 500 m west of the origin is about 36°0'32", 139°49'40", so both degree
        // boxes keep their numbers.
        d.SetDlgItemText(D::IDC_X, CString(u"1000"));
        d.SetDlgItemText(D::IDC_Y, CString(u"-500"));
        w.Click(D::IDC_TO_BL);
        EXPECT_EQ(Text(d, D::IDC_LAT_D), CString(u"36"));
        EXPECT_EQ(Text(d, D::IDC_LON_D), CString(u"139"));
        w.Choose(D::IDC_SCALE, 3);
        d.SetDlgItemText(D::IDC_CENTER_X, CString(u"1200.5"));
        d.SetDlgItemText(D::IDC_CENTER_Y, CString(u"-300"));
        // Cleared just before the click, so an empty last text means that OK itself raised no
        // message.
        boxes.Clear();
        w.Click(IDOK);
        EXPECT_EQ(boxes.LastText(), CString());
    });
    EXPECT_EQ(stage.CmdCommonCoord(link), 1);
    EXPECT_FALSE(link);
    EXPECT_EQ(c.m_CoreCommon.m_PrmMap.m_nZone, 8);
    EXPECT_TRUE(c.m_CoreCommon.m_PrmMap.m_bModify);
    EXPECT_EQ(c.m_GeoMap.m_nScaleID, 3);
    EXPECT_DOUBLE_EQ(c.m_GeoMap.m_Center.m_dX, 1200.5);
    EXPECT_DOUBLE_EQ(c.m_GeoMap.m_Center.m_dY, -300.0);
    // The core converts in the new zone.
    CGeoMapXY xy;
    CGeoMapBL bl;
    bl.SetBreit(36, 0, 0.0);
    bl.SetLange(139, 50, 0.0);
    // The origin gives 0, 0 although the centre is now 1200.5, -300: the centre does not shift the
    // conversion.
    c.m_GeoMap.BLtoXY(bl, xy);
    EXPECT_NEAR(xy.m_dX, 0.0, 0.001);
    EXPECT_NEAR(xy.m_dY, 0.0, 0.001);

    // A centre that is no number is refused and nothing changes; Cancel changes nothing.
    bool stayed = false;
    AnswerModal(IDCANCEL, [&](CDialog& d) {
        testsupport::WindowDriver w(d);
        // A valid new zone goes with the bad centre, to show that a refused OK does not store the
        // valid half of the edit.
        w.Choose(D::IDC_ZONE, 2);
        d.SetDlgItemText(D::IDC_CENTER_X, CString(u"12x"));
        boxes.Clear();
        w.Click(IDOK);
        // -1 means the modal loop has not been ended. It must be read inside the script, since
        // afterwards the fallback cancel gives 0 whether or not OK was refused.
        stayed = d.GetModalResult() == -1;
        EXPECT_EQ(boxes.LastText(), CString(u"数値を入力してください。"));
    });
    EXPECT_EQ(stage.CmdCommonCoord(link), 0);
    EXPECT_TRUE(stayed);
    EXPECT_EQ(c.m_CoreCommon.m_PrmMap.m_nZone, 8);
    EXPECT_DOUBLE_EQ(c.m_GeoMap.m_Center.m_dX, 1200.5);

    // "地図データを取得" applies the edit and asks for the map program.
    AnswerModal(IDCANCEL, [&](CDialog& d) {
        testsupport::WindowDriver w(d);
        w.Choose(D::IDC_ZONE, 5);
        // This button closes the dialog as an accepted edit by itself; no OK click follows, yet
        // the command returns 1.
        w.Click(D::IDC_LINK);
    });
    EXPECT_EQ(stage.CmdCommonCoord(link), 1);
    EXPECT_TRUE(link);
    EXPECT_EQ(c.m_CoreCommon.m_PrmMap.m_nZone, 5);
}

TEST_F(CoordDlgTest, TheSettingsZoneIsWrittenToTheProgramSettings)
{
    AnswerModal(IDCANCEL, [&](CDialog& d) {
        // The settings' zone has no map: only the zone and the converter.
        EXPECT_EQ(d.GetDlgItem(D::IDC_SCALE), nullptr);
        EXPECT_EQ(d.GetDlgItem(D::IDC_LINK), nullptr);
        testsupport::WindowDriver w(d);
        w.Choose(D::IDC_ZONE, 8);
        w.Click(IDOK);
    });
    EXPECT_EQ(stage.SetCommonCoord(), 1);
    EXPECT_EQ(SystemConfig::GetSysLegend().m_nSingle0, 8);
    // The file holds the zone counted from 1, while m_nSingle0 counts from 0: index 8 is written
    // as 9.
    EXPECT_TRUE(WrittenSettings().contains(QStringLiteral("<AREAZONE>9</AREAZONE>")))
        << WrittenSettings().toStdString();

    // Zone 2 is chosen but not confirmed, so the fallback cancel must leave index 8 in the
    // settings.
    AnswerModal(IDCANCEL, [&](CDialog& d) { testsupport::WindowDriver(d).Choose(D::IDC_ZONE, 2); });
    EXPECT_EQ(stage.SetCommonCoord(), 0);
    EXPECT_EQ(SystemConfig::GetSysLegend().m_nSingle0, 8);
}

TEST_F(CoordDlgTest, BothModesShowTheirTextsWhole)
{
    Start(8, {});
    for (int mode : {0, 1}) {
        CGeoMap map;
        D dlg;
        // The dialog takes its mode from what it is given before DoModal: a core for the project's
        // dialog, or a bare map with a zone index for the settings' one.
        if (mode == 1)
            dlg.SetManageCore(&core);
        else
            dlg.SetGeoMap(&map, 8);
        AnswerModal(IDCANCEL, [&](CDialog& shown) {
            EXPECT_TRUE(testsupport::ClippedTexts(shown.Widget()).isEmpty())
                << mode << ": " << testsupport::ClippedTexts(shown.Widget()).join(u'|').toStdString();
            if (qEnvironmentVariableIsSet("VELKO_GRAB"))
                shown.Widget()->grab().save(QStringLiteral("/tmp/coord74_%1.png").arg(mode));
        });
        dlg.DoModal();
    }
}
