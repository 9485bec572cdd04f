/*
 * Supplies the records the liquefaction job types and checks what the program shows, prints and
 * saves against a core calculated separately. Reference::Build copies the project's records into
 * its own core and judges them there, so Build has to run before Point. The CPrmAnapack that Point
 * returns goes to ExpectShownFL, ExpectShownPL or ExpectReportText; the first two compare cell by
 * cell through ExpectShownValue. DesignedMeasure follows the same pattern for a countermeasure,
 * and PartsThatDiffer compares two projects record by record. The checks report through gtest, so
 * they must run inside a test.
 */
#include "JobRecords.h"

#include "common/TestSupport.h"
#include "dialogs/liquefaction/LiquidPlaceTable.h"
#include "framework/ui/grid/Spread7.h"
#include "liquefaction/PrmAnapack.h"
#include "liquefaction/PrmLiqRes.h"
#include "liquefaction/PrmLiquid.h"
#include "countermeasure/PrmMeasure.h"
#include "model/Case.h"
#include "stability/ArcPack.h"
#include "model/CaseArray.h"
#include "model/PrmQuake.h"
#include "model/ProjectFile.h"
#include "stage/SpreadHelpers.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace jobrecords {

std::vector<std::pair<long, CString>> HandPointPlace()
{
    using namespace placetable;
    const HandPoint& p = kHandPoint;
    // The texts keep their typed form ("21.0", "3.20"), which a number converted back might lose.
    // The point's water level is not among these columns.
    return {{ColName, CString(p.name)}, {ColLatDeg, CString(p.lat[0])}, {ColLatMin, CString(p.lat[1])},
        {ColLatSec, CString(p.lat[2])}, {ColLonDeg, CString(p.lon[0])}, {ColLonMin, CString(p.lon[1])},
        {ColLonSec, CString(p.lon[2])}, {ColElevation, CString(p.elevation)}};
}

const std::vector<Blow>& HandBlows()
{
    // Static, because callers get a reference that must outlive the call. Depths run from 1.3 to
    // 10.3 m in steps of 1 m, all above the 11.0 m bottom of point 3's last layer.
    static const std::vector<Blow> blows
        = {{1.3, 4}, {2.3, 5}, {3.3, 3}, {4.3, 6}, {5.3, 8}, {6.3, 7}, {7.3, 10}, {8.3, 12}, {9.3, 16}, {10.3, 21}};
    return blows;
}

std::vector<Layer> LayersOf(int point)
{
    // Each depth is the layer's lower end, so depths must increase. SamplesOf takes the second
    // entry's depth as the top of the third layer; keep the three-layer order when changing a
    // point. Any number other than 0 to 2 gets the hand point's layers.
    switch (point) {
    case 0:
        return {{4.0, 0, 1, 18.0, 19.0}, {8.0, 0, 1, 18.0, 19.5}, {12.45, 1, 0, 17.0, 18.0}};
    case 1:
        return {{3.5, 0, 1, 17.0, 18.5}, {9.0, 0, 1, 18.0, 19.0}, {12.45, 1, 0, 16.5, 17.5}};
    case 2:
        return {{5.0, 0, 1, 18.0, 19.0}, {10.0, 0, 1, 18.5, 19.5}, {12.45, 1, 2, 19.0, 20.0}};
    default:
        return {{2.0, 0, 1, 17.0, 18.0}, {7.0, 0, 1, 18.0, 19.0}, {11.0, 1, 0, 17.0, 18.0}};
    }
}

std::vector<Sample> SamplesOf(int point)
{
    // One sample at every N value's depth: the building standards take the
    // fines content of the test at that depth.
    std::vector<Sample> samples;
    // Each point gets its own fines content so that mixed-up points show: 8, 12, 16 and 20 % for
    // points 0 to 3.
    const double fc = 8.0 + 4.0 * point;
    if (point == 3) {
        // The split at 7 m is the bottom of point 3's second layer in LayersOf and must move with
        // it: the blow at 6.3 m gets 20 % fines, the one at 7.3 m gets 45 %.
        for (const Blow& b : HandBlows())
            samples.push_back({b.depth, b.depth < 7 ? fc : 45.0, b.depth < 7 ? 0.0 : 18.0, b.depth < 7 ? 0.25 : 0.03});
        return samples;
    }
    const double clayFrom = LayersOf(point)[1].depth;
    for (int metre = 2; metre <= 12; ++metre) {
        // Eleven samples, at 2.15 to 12.15 m. For point 0 the third layer starts at 8.0 m: the
        // sample at 7.15 m has fines 8 + 7 % 3 = 9, the one at 8.15 m has 50.
        const double depth = metre + 0.15;
        const bool clay = depth > clayFrom;
        samples.push_back({depth, clay ? 50.0 : fc + metre % 3, clay ? 20.0 : 0.0, clay ? 0.02 : 0.2 + 0.01 * metre});
    }
    return samples;
}

// Until the slope program's sample site ships its own hand-over, the job
// takes over the fixtures' section and single arc.
const char* const kHandOverXml = "/handover/levee.xml";
const char* const kHandOverAlq = "/transfer/single_arc_v202.alq";

std::vector<std::pair<QString, QString>> HandOverFiles()
{
    return {{testsupport::DataDir() + QLatin1String(kHandOverXml), QStringLiteral(".xml")},
        {testsupport::DataDir() + QLatin1String(kHandOverAlq), QStringLiteral(".alq")}};
}

QStringList BoringFiles()
{
    QStringList files;
    for (const char* name : {"B-1.xml", "B-2.xml", "B-3.xml"})
        files << testsupport::DataDir() + QStringLiteral("/boring/") + QLatin1String(name);
    return files;
}

UINT QuakeDialogOf(int type) { return type == 8 ? 8075 : 8084; }

void SetQuake(CPrmQuake& q, int type)
{
    q.type = type;
    // Runs after the type is set and before the other fields are written, so whatever defaults it
    // fills in cannot replace the job's values below.
    q.ChangedDefault();
    q.gmw = 9.8;
    if (type == 8)
        q.areaH24 = 1;
    else {
        q.M = 7.5;
        q.bDcyCalc = 1;
    }
    q.epoch = 1;
    q.bClay = 1;
    q.PLmethod = 1;
}

// Up to ten significant digits without trailing zeros: 18.0 becomes "18", 12.45 stays "12.45".
CString Text(double value) { return CString(QString::number(value, 'g', 10)); }

void CopyProject(CManageCore& from, CManageCore& to)
{
    // The target's m_Data goes back to its defaults; nothing of the source's m_Data is carried
    // over, only its m_Core.
    to.m_Data.Default();
    to.m_Core.Copy(&from.m_Core);
}

// The returned reference points into the target core, so it holds only while that core lives and
// its cases stay as they are. The source project is not recalculated.
const CPrmMeasure& DesignedMeasure(CManageCore& project, CManageCore& into)
{
    // The project's copy leaves the cases out: the active one is taken
    // over whole.
    CopyProject(project, into);
    CCore& core = into.m_Core;
    CCaseArray& cases = core.m_CoreMeasure.m_CaseArray;
    // Copy needs a case to write into, so an empty target gets one first, which is then made
    // active.
    if (cases.GetSize() == 0)
        cases.CreateCase();
    cases.SetActiveID(0);
    CCase* active = cases.GetActiveCase();
    const CCase* shown = project.m_Core.m_CoreMeasure.m_CaseArray.GetActiveCase();
    // EXPECT rather than ASSERT, since gtest's ASSERT macros return without a value and this
    // function must return a reference.
    EXPECT_TRUE(active && shown) << "a project without its case";
    if (active && shown)
        active->Copy(shown, true);
    CPrmMeasure* measure = active ? active->m_measures.GetSelMeasure() : nullptr;
    EXPECT_NE(measure, nullptr) << "the project has no selected countermeasure";
    static const CPrmMeasure none;
    // After the recorded failure the caller still gets an object to read, an untouched default
    // measure. Past this point active cannot be null, because measure was taken from it.
    if (!measure)
        return none;
    // The copied measure may bring the project's own results; they are cleared so that the numbers
    // compared come from the calculation below.
    measure->CalcClear();
    measure->CalcMeasure(active->m_prmCase.number, &core.m_CoreLiquid.m_PrmAnalyzeArray, &core.m_CoreCommon,
        &into.m_Data, &core.m_EstyManager);
    return *measure;
}

std::string Joined(const CStringArray& messages)
{
    std::string joined;
    for (int i = 0; i < messages.GetSize(); ++i)
        joined += (i ? "; " : "") + messages[i].ToUtf8();
    return joined;
}

std::string PartsThatDiffer(const CCore& a, const CCore& b)
{
    std::string parts;
    // Adds the name only when the parts differ, with a comma before every name but the first. The
    // name is copied at once, so the temporary strings passed below need not outlive the call.
    auto part = [&parts](bool same, const char* name) {
        if (!same)
            parts += std::string(parts.empty() ? "" : ", ") + name;
    };
    part(a.m_CoreCommon.IsSame(&b.m_CoreCommon), "common settings");
    part(a.m_CoreLiquid.IsSame(&b.m_CoreLiquid), "analysis points");
    part(a.m_CoreHazard.IsSame(&b.m_CoreHazard), "hazard data");
    part(a.m_CoreMeasure.IsSame(&b.m_CoreMeasure), "cases and countermeasures");
    const CCaseArray& ca = a.m_CoreMeasure.m_CaseArray;
    const CCaseArray& cb = b.m_CoreMeasure.m_CaseArray;
    // Stops at the shorter list, so both indexes stay valid; extra cases get no entries of their
    // own. Cases and countermeasures are numbered from 1 in the text, slip-circle sets and results
    // from 0: "result 0 of case 1".
    for (int i = 0; i < std::min(ca.GetSize(), cb.GetSize()); ++i) {
        const CCase& x = *ca.GetAt(i);
        const CCase& y = *cb.GetAt(i);
        const std::string n = " of case " + std::to_string(i + 1);
        for (int k = 0; k < 2; ++k) {
            part(x.m_prmArc[k].IsSame(&y.m_prmArc[k]), ("slip-circle set " + std::to_string(k) + n).c_str());
            part(x.m_prmResult[k].IsSame(&y.m_prmResult[k]), ("result " + std::to_string(k) + n).c_str());
        }
        part(x.m_prmCase.IsSame(&y.m_prmCase), ("settings" + n).c_str());
        part(x.m_prmGrid.IsSame(&y.m_prmGrid), ("grid" + n).c_str());
        part(x.m_prmLoad.IsSame(&y.m_prmLoad), ("loads" + n).c_str());
        part(x.m_prmSection.IsSame(&y.m_prmSection), ("section" + n).c_str());
        part(x.m_prmCalc.IsSame(&y.m_prmCalc), ("calculation conditions" + n).c_str());
        part(x.m_measures.IsSame(&y.m_measures), ("countermeasures" + n).c_str());
        part(x.m_measures.sel == y.m_measures.sel, ("the selected countermeasure" + n).c_str());
        for (int j = 0; j < std::min(x.m_measures.GetSize(), y.m_measures.GetSize()); ++j) {
            const CPrmMeasure& u = *x.m_measures.GetAt(j);
            const CPrmMeasure& v = *y.m_measures.GetAt(j);
            const std::string m = " of countermeasure " + std::to_string(j + 1) + n;
            part(u.name == v.name && u.type == v.type && u.remark == v.remark, ("name, method or remark" + m).c_str());
            // These records are compared with !=, so the answer is negated to fit the "same"
            // argument.
            part(!(u.scp != v.scp), ("sand-pile conditions" + m).c_str());
            part(!(u.scpRes != v.scpRes), ("sand-pile design" + m).c_str());
            part(!(u.gd != v.gd), ("gravel-drain conditions" + m).c_str());
            part(!(u.mix != v.mix), ("mixing conditions" + m).c_str());
            part(!(u.arw != v.arw), ("sheet-pile conditions" + m).c_str());
        }
    }
    part(a.m_GeoMap.IsSame(&b.m_GeoMap), "map");
    part(a.m_EstyManager.IsSame(&b.m_EstyManager), "estimate");
    return parts;
}

void ReadProject(const QString& path, CManageCore& to)
{
    to.m_Data.Default();
    to.InitCore();
    // A failed ASSERT leaves only this function; a caller that must not go on with an unread core
    // has to check for the fatal failure itself.
    ASSERT_TRUE(CProjectFile::Open(CString(path), to, false)) << "the project file does not read";
}

void Reference::Build(CManageCore& project)
{
    // The calculation runs on the copy, so the project keeps the results its dialogs show and the
    // two can be compared.
    CopyProject(project, m_core);
    m_core.CalcLiquidAll(true, false);
}

const CPrmAnapack& Reference::Point(int index) const
{
    // The index must be that of an existing analysis point. The reference points into m_core and
    // should be fetched again after another Build.
    return *m_core.m_Core.m_CoreLiquid.m_PrmAnalyzeArray.GetAt(index);
}

namespace {

} // namespace

// A shown number against the core's, to the shown decimals.
void ExpectShownValue(const CString& shown, double want, const std::string& what)
{
    // A value the core lacks must not appear as a number: blank, a full-width dash or a hyphen
    // pass, "0.000" fails.
    if (!IsValidValue(want)) {
        const QString t = shown.ToQString().trimmed();
        EXPECT_TRUE(t.isEmpty() || t == QStringLiteral("－") || t == QStringLiteral("-"))
            << what << ": shows " << shown.ToUtf8().c_str() << " where the core has none";
        return;
    }
    bool ok = false;
    const QString text = shown.ToQString().trimmed();
    const double got = text.toDouble(&ok);
    ASSERT_TRUE(ok) << what << ": shows " << text.toStdString() << ", the core " << want;
    const int dot = text.indexOf(QLatin1Char('.'));
    const int decimals = dot < 0 ? 0 : int(text.size()) - dot - 1;
    // The tolerance is half a unit of the last decimal shown: "1.25" has two decimals and may be
    // off by 0.005, "12" by 0.5. The added 1e-9 keeps an exact half from failing through
    // floating-point error.
    EXPECT_LE(std::abs(got - want), 0.5 * std::pow(10.0, -decimals) + 1e-9)
        << what << ": shows " << text.toStdString() << ", the core " << want;
}

namespace {

long FlColumn(CSpread7& grid)
{
    // Searches from the right, so the last column whose header ends in FL wins. Columns count from
    // 1, which leaves 0 to mean none.
    for (long c = grid.GetMaxCols(); c >= 1; --c) {
        const QString h = SprGetText(&grid, c, SS_HEADER).ToQString();
        if (h.endsWith(QStringLiteral("FL")) || h.endsWith(QStringLiteral("Fl")))
            return c;
    }
    return 0;
}

} // namespace

void ExpectShownFL(CSpread7& grid, const CPrmAnapack& want, int slot)
{
    const CPrmLiquid* liquid = want.pLiquid(slot);
    ASSERT_NE(liquid, nullptr) << "the core judged no motion " << slot;
    const long col = FlColumn(grid);
    ASSERT_GT(col, 0) << "the table has no FL column";
    int judged = 0;
    for (int i = 0; i < liquid->GetSize(); ++i) {
        const double fl = liquid->GetAt(i)->FL;
        judged += IsValidValue(fl) ? 1 : 0;
        // Layer i stands in grid row i + 1. The wrapper is needed because an ASSERT inside
        // ExpectShownValue ends only that call; this one ends the loop as well.
        ASSERT_NO_FATAL_FAILURE(ExpectShownValue(SprGetText(&grid, col, i + 1), fl, "FL row " + std::to_string(i + 1)));
    }
    // Without this, a blank table would agree with a core that judged nothing.
    EXPECT_GT(judged, 0) << "no layer was judged";
}

void ExpectShownPL(CSpread7& grid, const CPrmAnapack& want, const std::vector<int>& motions)
{
    // The motions must be given in the table's row order: motions[0] is compared with row 1.
    // Checking the count first catches rows that the loop would not visit.
    ASSERT_EQ(grid.GetMaxRows(), long(motions.size())) << "the PL table's motions";
    for (size_t k = 0; k < motions.size(); ++k) {
        const CPrmLiquid* liquid = want.pLiquid(motions[k]);
        ASSERT_NE(liquid, nullptr) << "the core judged no motion " << motions[k];
        ASSERT_NO_FATAL_FAILURE(ExpectShownValue(
            SprGetText(&grid, 1, long(k) + 1), liquid->PL(), "PL of motion " + std::to_string(motions[k])));
    }
}

QString DxfLayerCounts(const QString& dxf)
{
    // The system's Python, where the distribution's ezdxf is installed.
    const QString python = QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                             : QStringLiteral("python3");
    // Counts model space entities only, sorted by layer so the text can be compared between files.
    // With -c, the path that follows the script arrives as sys.argv[1].
    const QString script = QStringLiteral("import collections, ezdxf, sys\n"
                                          "doc = ezdxf.readfile(sys.argv[1])\n"
                                          "n = collections.Counter(e.dxf.layer for e in doc.modelspace())\n"
                                          "for layer in sorted(n): print(layer, n[layer])\n");
    QByteArray out;
    QString error;
    EXPECT_TRUE(testsupport::RunTool(python, {QStringLiteral("-c"), script, dxf}, &out, &error)) << error.toStdString();
    return QString::fromUtf8(out);
}

void ExpectReportText(const QString& text, const CString& standard, const CPrmAnapack& point,
    const std::vector<int>& motions, const std::string& what)
{
    // pdftotext breaks long lines; the standard's title is looked for
    // without its spaces.
    QString flat = text;
    flat.remove(QRegularExpression(QStringLiteral("\\s"), QRegularExpression::UseUnicodePropertiesOption));
    QString title = standard.ToQString();
    title.remove(QRegularExpression(QStringLiteral("\\s"), QRegularExpression::UseUnicodePropertiesOption));
    EXPECT_TRUE(flat.contains(title)) << what << " has not the standard " << title.toStdString();
    // Unlike the title, these names are sought in the text as extracted, so each must stand
    // unbroken on one line.
    for (const char16_t* name : {kJobName, kDistrict})
        EXPECT_TRUE(text.contains(QString::fromUtf16(name)))
            << what << " has not " << QString::fromUtf16(name).toStdString();
    EXPECT_TRUE(text.contains(point.Inspet().name().ToQString())) << what << " has not the point's name";
    // Fixed three decimals, as the report prints them: 0.85 is sought as "0.850". Only the
    // number's presence in the text is checked, not its place.
    auto three = [](double v) { return QString::number(v, 'f', 3); };
    for (int slot : motions) {
        const CPrmLiquid* liquid = point.pLiquid(slot);
        ASSERT_NE(liquid, nullptr);
        EXPECT_TRUE(text.contains(three(liquid->PL())))
            << what << " has not the PL " << three(liquid->PL()).toStdString();
        for (int i = 0; i < liquid->GetSize(); ++i)
            if (IsValidValue(liquid->GetAt(i)->FL)) {
                EXPECT_TRUE(text.contains(three(liquid->GetAt(i)->FL)))
                    << what << " has not the FL " << three(liquid->GetAt(i)->FL).toStdString() << " of row " << i + 1;
            }
    }
}

int ExpectPagesDrawn(const QString& pdf, const std::string& what)
{
    // Every page in one pdftoppm run (a last page of 0 is the file's last).
    QTemporaryDir dir;
    QString error;
    const QStringList files = testsupport::RenderPdfPages(pdf, 1, 0, 30, dir.path(), &error);
    int pages = 0;
    for (const QString& file : files) {
        // An unreadable image has no width or height, so it fails the ink check too, and the loop
        // goes on to the next page. The images must be read before dir goes out of scope and
        // deletes them.
        const QImage image(file);
        const int page = ++pages;
        EXPECT_FALSE(image.isNull()) << what << ": page " << page << " not drawn";
        int ink = 0;
        // A pixel counts as ink when its grey value is below 200 of 255, so faint shading is
        // ignored; a page needs at least 51 such pixels.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ink += qGray(image.pixel(x, y)) < 200 ? 1 : 0;
        EXPECT_GT(ink, 50) << what << ": page " << page << " is blank";
    }
    EXPECT_GT(pages, 0) << what << " has no page: " << error.toStdString();
    return pages;
}

} // namespace jobrecords
