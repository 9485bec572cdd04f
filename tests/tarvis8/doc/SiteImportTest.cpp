// A case of a site file as the liquefaction tool imports it through the
// CAD-file import library: the case's terrain with its stratum polygons and
// their constants, the site's stratum lines, the case's water level and the
// site's range and unit system; the slope libraries' settings stay as they
// were.
#include "common/TestSupport.h"
#include "doc/SiteFile.h"
#include "framework/MessageBox.h"
#include "outside/arninput/DocVer.h"
#include "outside/arninput/SpStratum.h"
#include "outside/arninput/SpTopograph.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/vtarvin/VTarvIn.h"
#include "outside/vtarvin/VTarvInSite.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace arn;

namespace {

// Two strata under a terrain, a water level and two ordinary cases after the
// input screen; the second case has no water level.
std::unique_ptr<CSite> MakeSite()
{
    // Builds a site in memory whose numbers the tests below check again after the import, so a
    // change here has to be followed there.
    auto site = std::make_unique<CSite>(true);
    CConditionList& cl = *site->conditions;
    cl.m_xMin = -5;
    cl.m_xMax = 55;
    cl.m_yMin = -20;
    cl.m_yMax = 20;
    CShape* t = cl.CreateShape(kTerrain, CString(u"地形"));
    // The ground is level at 0 up to x = 10, climbs to 10 at x = 30 and stays there. The third
    // point is the one read back as y[2] == 10.
    for (auto [x, y] : {std::pair {0.0, 0.0}, {10.0, 0.0}, {30.0, 10.0}, {50.0, 10.0}})
        t->Add(x, y);
    // The line at y = -4 runs under the terrain from x = 0 to 50, so it parts the ground into the
    // two polygons counted below.
    CShape* s = cl.CreateShape(kStratumLine, CString(u"地層線"));
    s->Add(0, -4);
    s->Add(50, -4);
    CShape* w = cl.CreateShape(kWaterLevel, CString(u"水位"));
    w->Add(0, -1);
    w->Add(50, 5);
    // A new site may bring properties of its own: the first two are set.
    while (cl.GetStratumPropSize() < 2)
        cl.AddNewStratumProp();
    // The names differ while the other constants are equal, so it is by name that the import test
    // tells which stratum a polygon was given.
    const char16_t* const names[2] = {u"盛土", u"砂層"};
    for (int i = 0; i < 2; ++i) {
        CStratumProp* p = cl.GetStratumProp(i);
        p->m_name = CString(names[i]);
        p->m_geology = CString(u"砂質土");
        p->m_gammaT = 18;
        p->m_gammaSat = 19;
        p->m_c = 5;
        p->m_phi = 30;
        p->m_color = 0x00FF00;
    }
    // The terrain and the stratum line have to exist before this call, since the polygons are made
    // from them. The properties are handed to the polygons afterwards, once there are polygons to
    // take them.
    EXPECT_EQ(cl.CreateTisoPoly(0), 2);
    cl.SetStratumPropOfTopograph(*static_cast<CSpTopograph*>(cl.GetShape(kTerrain, 0)));
    site->cases.resize(3);
    site->cases[0].pCase->SetCaseName(CString(u"入力画面"));
    // Case 0 becomes the input screen with no shape active. The import leaves it out of its
    // numbering, so its index 0 is cases[1] and its index 1 is cases[2].
    site->cases[0].pCase->m_bInputScreen = 1;
    site->cases[0].pCase->SetInActiveAll();
    for (int i = 1; i < 3; ++i) {
        CCase& c = *site->cases[size_t(i)].pCase;
        c.SetCaseName(i == 1 ? CString(u"常時") : CString(u"地震時"));
        c.SetActive(kTerrain, 0);
        // An index of -1 leaves the layer without an active shape: the second ordinary case refers
        // to no water level although the site still holds one.
        c.SetActive(kWaterLevel, i == 1 ? 0 : -1);
    }
    // The last case is saved as the active one, yet the chooser is expected to start at index 0,
    // so the two are not tied together.
    site->activeCase = 2;
    return site;
}

// Saves a fresh site under the given unit switch and returns its path. The edit runs on the
// finished site just before saving, which lets a test spoil one value and keep the rest valid.
CString Save(const QTemporaryDir& dir, const char* name, int si, const std::function<void(CSite&)>& edit = {})
{
    // The unit switch is shared by the whole process. It is set before the site is built and put
    // back after the save, so that a caller sees its own setting again.
    const int before = CUnitFilter::IsEnableSIUnit();
    CUnitFilter::EnableSIUnit(si);
    auto site = MakeSite();
    if (edit)
        edit(*site);
    const CString path(dir.filePath(QString::fromLatin1(name)));
    CString message;
    EXPECT_TRUE(CSiteFile::SaveSiteFile(path, *site, kCurrentDocVer, message)) << message.ToQString().toStdString();
    CUnitFilter::EnableSIUnit(before);
    return path;
}

} // namespace

TEST(SiteImport, TheChosenCaseComesWithItsTerrainStrataAndConstants)
{
    QTemporaryDir dir;
    const CString path = Save(dir, "現場.tv8", 1);
    std::vector<CString> offered;
    // The setter hands back the previous chooser, which is put in place again at the end. This one
    // writes to a local by reference and must not stay installed after the test.
    auto old = V_TarvIn_SetCaseChooser([&](const std::vector<CString>& names, int& index) {
        offered = names;
        EXPECT_EQ(index, 0);
        index = 0;
        return true;
    });
    V_TarvIn_Init();
    // An index of -1 asks the chooser for the case, while 0 or more picks it directly. The checks
    // that follow read what this call loaded.
    ASSERT_EQ(V_TarvIn_ReadSite(path, -1), 1);
    EXPECT_EQ(offered, (std::vector<CString> {CString(u"常時"), CString(u"地震時")})) << "no input screen";
    tagTARVINCASEPAC pac;
    V_TarvIn_GetCasePac(&pac);
    EXPECT_EQ(pac.name, CString(u"常時"));
    EXPECT_EQ(pac.bSI, 1);
    EXPECT_EQ(pac.xMin, -5);
    EXPECT_EQ(pac.xMax, 55);
    EXPECT_EQ(pac.yMin, -20);
    EXPECT_EQ(pac.yMax, 20);
    // Layers are given by number: 0 is the terrain, 1 the stratum lines and 2 the water level,
    // with a constant for the polygons.
    ASSERT_EQ(V_TarvIn_GetShapeCount(0), 1);
    // The call takes bare pointers with no length, so the arrays are made as long as the library's
    // maximum number of points. It returns how many points the shape has.
    std::vector<double> xs(kTarvInMaxPoints), ys(kTarvInMaxPoints);
    double* x = xs.data();
    double* y = ys.data();
    EXPECT_EQ(V_TarvIn_GetCoordinats(0, 0, x, y, nullptr), 4);
    EXPECT_EQ(y[2], 10);
    EXPECT_EQ(V_TarvIn_GetShapeCount(1), 1);
    ASSERT_EQ(V_TarvIn_GetShapeCount(2), 1);
    EXPECT_EQ(V_TarvIn_GetCoordinats(2, 0, x, y, nullptr), 2);
    EXPECT_EQ(y[1], 5);
    ASSERT_EQ(V_TarvIn_GetShapeCount(kTarvInPolygonLayer), 2);
    EXPECT_GE(V_TarvIn_GetCoordinats(kTarvInPolygonLayer, 1, x, y, nullptr), 3);
    tagTARVINTISO tiso;
    V_TarvIn_GetTisoProperty(&tiso, 0);
    EXPECT_EQ(tiso.name, CString(u"盛土")) << "each polygon with its own stratum's constants";
    V_TarvIn_GetTisoProperty(&tiso, 1);
    EXPECT_EQ(tiso.name, CString(u"砂層"));
    EXPECT_EQ(tiso.geology, CString(u"砂質土"));
    EXPECT_EQ(tiso.gammaSat, 19);
    EXPECT_EQ(tiso.phi, 30);
    EXPECT_EQ(tiso.color, 0x00FF00u);

    // The second case has no water level; a chooser cancelled reads nothing.
    ASSERT_EQ(V_TarvIn_ReadSite(path, 1), 1);
    EXPECT_EQ(V_TarvIn_GetShapeCount(2), 0);
    V_TarvIn_SetCaseChooser([](const std::vector<CString>&, int&) { return false; });
    EXPECT_EQ(V_TarvIn_ReadSite(path, -1), 0);
    V_TarvIn_SetCaseChooser(old);
    // After this call the shapes of the last successful import are gone too, as the count of 0
    // shows.
    V_TarvIn_Exit();
    EXPECT_EQ(V_TarvIn_GetShapeCount(0), 0);
}

TEST(SiteImport, TheLibrarySettingsStayAndAForeignFileIsRefused)
{
    QTemporaryDir dir;
    // The program's switch is on and the file is saved with it off. With differing values the test
    // can tell a reported switch from one that was really changed.
    CUnitFilter::EnableSIUnit(1);
    const CString path = Save(dir, "重力.tv8", 0);
    ASSERT_EQ(V_TarvIn_ReadSite(path, 0), 1);
    tagTARVINCASEPAC pac;
    V_TarvIn_GetCasePac(&pac);
    EXPECT_EQ(pac.bSI, 0);
    EXPECT_EQ(CUnitFilter::IsEnableSIUnit(), 1) << "the site's own switch is only reported";
    EXPECT_EQ(TarvGetDocVer(), kCurrentDocVer);

    QFile other(dir.filePath(QStringLiteral("other.tv8")));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    // The extension is right and the content is not, so the refusal has to come from reading the
    // file.
    other.write("not a site file at all");
    other.close();
    CMessageBoxRecorder boxes;
    EXPECT_EQ(V_TarvIn_ReadSite(CString(other.fileName()), -1), 0);
    EXPECT_EQ(boxes.Count(), 1);
    // The gravity-unit site was imported just before with no exit in between. A count of 0 means
    // that the refused file also cleared the earlier import.
    EXPECT_EQ(V_TarvIn_GetShapeCount(0), 0);
    EXPECT_EQ(TarvGetDocVer(), kCurrentDocVer);
}

TEST(SiteImport, ACaseWithANumberThatIsNotFiniteIsRefused)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Each row spoils one number in a different part of the site. The edits capture nan and inf by
    // reference, so both are declared before the table.
    const struct
    {
        const char* name;
        std::function<void(CSite&)> edit;
    } rows[] = {
        {"a terrain point", [&](CSite& s) { s.conditions->GetShape(kTerrain, 0)->GetAt(2)->y = nan; }},
        {"the range", [&](CSite& s) { s.conditions->m_xMin = -inf; }},
        {"a soil constant", [&](CSite& s) { s.conditions->GetStratumProp(1)->m_phi = nan; }},
    };
    QTemporaryDir dir;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Save itself expects success, so a number that is not finite can be written and it is the
        // import that turns it down.
        const CString path = Save(dir, "壊れた.tv8", 1, row.edit);
        CMessageBoxRecorder boxes;
        V_TarvIn_Init();
        EXPECT_EQ(V_TarvIn_ReadSite(path, 0), 0);
        EXPECT_EQ(boxes.Count(), 1);
        // The position must be above 0, so the message has some text ahead of this sentence.
        EXPECT_TRUE(boxes.LastText().Find(CString(u"Tarviscoが読み込めるファイル形式ではありません。")) > 0);
        // Nothing may be left half imported: the four layers are empty and, below, the case has no
        // name.
        for (int layer : {0, 1, 2, kTarvInPolygonLayer})
            EXPECT_EQ(V_TarvIn_GetShapeCount(layer), 0) << layer;
        tagTARVINCASEPAC pac;
        V_TarvIn_GetCasePac(&pac);
        EXPECT_TRUE(pac.name.IsEmpty());
        V_TarvIn_Exit();
    }
}
