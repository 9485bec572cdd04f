#pragma once
// What the liquefaction job types, and the core it is checked against: a
// core given the project's records directly and judged on its own.
#include "framework/String.h"
#include "model/ManageCore.h"

#include <QString>
#include <QStringList>

#include <string>
#include <utility>
#include <vector>

class CPrmAnapack;
class CPrmMeasure;
class CPrmQuake;
class CSpread7;

namespace jobrecords {

inline constexpr const char16_t* kJobName = u"堤防液状化検討業務";
inline constexpr const char16_t* kDistrict = u"北川地区";

struct HandPoint
{
    const char16_t* name;
    const char16_t* lat[3];
    const char16_t* lon[3];
    const char16_t* elevation;
    const char16_t* water;
};
inline constexpr HandPoint kHandPoint = {u"No.4", {u"35", u"40", u"21.0"}, {u"139", u"45", u"48.5"}, u"3.20", u"1.40"};
// The hand point's name and place as typed into its row of the analysis
// points' grid: each column with its text, in the order typed.
std::vector<std::pair<long, CString>> HandPointPlace();

struct Blow
{
    double depth;
    double n;
};
struct Layer
{
    double depth;
    int age;
    int soil;
    double gmt;
    double gmsat;
};
struct Sample
{
    double depth;
    double fc;
    double ip;
    double d50;
};
// The N values typed for the hand point.
const std::vector<Blow>& HandBlows();
// The layers typed for a point (0 to 2 read from files, 3 by hand).
std::vector<Layer> LayersOf(int point);
std::vector<Sample> SamplesOf(int point);
// The slope program's hand-over of a case: its common terrain-data file
// and its transfer file, with the extensions the tool looks for.
std::vector<std::pair<QString, QString>> HandOverFiles();
// The boring files the job reads, in order.
QStringList BoringFiles();

// The earthquake dialog of a standard and the record the job types there.
UINT QuakeDialogOf(int type);
void SetQuake(CPrmQuake& quake, int type);

// A number as the user types it.
CString Text(double value);

// The design accelerations typed for the building standard (m/s2).
inline constexpr double kAmax[2] = {2.0, 3.5};

// The FL boundaries of the handed-over section (x, m) and the FL typed
// for each area they cut.
inline constexpr double kFlBoundaries[2] = {20.0, 40.0};
inline double FlOfArea(int area) { return 0.6 + 0.15 * area; }

// The slip-circle range of the land side: centre x and y and radius, each
// from, to and pitch (m).
struct ArcRange
{
    double x[3], y[3], r[3];
};
inline constexpr ArcRange kArcRange = {{18, 28, 2}, {8, 16, 2}, {8, 14, 2}};

// The sand piles' square spacing (m).
inline constexpr double kScpSpacing = 1.6;
// The sand piles placed on the section for the stability check: the x of
// the first pile's centre (m) and the number of spans to the right.
struct ScpPlace
{
    double x;
    int spans;
};
inline constexpr ScpPlace kScpPlace = {2.0, 5};

// The sheet-pile wall at the land-side toe: the passive ground's and the
// driving position's x (m), the catalogue row of its section, the
// reduction rate η for corrosion (%), the joint efficiencies of I and Z
// the elastic modulus (kN/mm2) and the allowable stress (N/mm2). The
// levee's load after liquefaction bends the wall by some 760 kNm/m: the
// heaviest U section, SP-ⅥL, with crimped joints (I 0.8, Z 1.0) carries it
// within SY295's allowable stress raised by half for the earthquake
// (180 x 1.5); the embedment is the one the design finds.
struct Wall
{
    double passiveX, driveX;
    long steelRow;
    double eta, jointI, jointZ, e, sigmaA;
};
inline constexpr Wall kWall = {12.0, 15.0, 5, 80.0, 0.8, 1.0, 200.0, 270.0};
// The levee behind the wall as the handed-over section has it: crest
// width, the slope's horizontal distance, height, gradient 1:n and unit
// weight (m, kN/m3), the FL of the sand before the wall, the design
// seismic coefficient and kH of the clay below (kN/m3).
struct WallLevee
{
    double bu, bb, h, n, gt, flb, k, kh;
};
inline constexpr WallLevee kWallLevee = {10.0, 10.0, 5.0, 2.0, 18.0, 0.9, 0.2, 12000.0};

// A whole project copied into another core.
void CopyProject(CManageCore& from, CManageCore& to);
// The active case's selected countermeasure of a project copied into
// another core and designed there afresh.
const CPrmMeasure& DesignedMeasure(CManageCore& project, CManageCore& into);
// A project file read into a core of its own.
void ReadProject(const QString& path, CManageCore& to);

// The parts of two projects that differ ("" when none does).
std::string PartsThatDiffer(const CCore& a, const CCore& b);

// The core the dialogs' numbers are checked against.
class Reference
{
public:
    // The project's records, judged by a core of their own.
    void Build(CManageCore& project);
    const CPrmAnapack& Point(int index) const;
    CManageCore& Core() { return m_core; }

private:
    CManageCore m_core;
};

// A number a dialog shows against the core's, to the decimals shown; a
// value the core has not, shown blank or as a dash.
void ExpectShownValue(const CString& shown, double want, const std::string& what);
// The FL by depth a judgement table shows for the motion, against the
// core's; the PL table against the core's PL of each motion.
void ExpectShownFL(CSpread7& grid, const CPrmAnapack& want, int slot);
void ExpectShownPL(CSpread7& grid, const CPrmAnapack& want, const std::vector<int>& motions);

// A printed report's text (pdftotext) against the core: the job's and
// the point's names, the standard's title, the PL of every motion and the
// FL of every judged row, each as three decimals.
void ExpectReportText(const QString& text, const CString& standard, const CPrmAnapack& point,
    const std::vector<int>& motions, const std::string& what);
// Every page of a PDF drawn holds ink (a figure frame left white leaves a
// page all but empty only when nothing is drawn at all); the page count.
int ExpectPagesDrawn(const QString& pdf, const std::string& what);
// The entities of a DXF file by layer as ezdxf reads them ("LAYER n" a
// line each); empty, with a failure, when it does not read.
QString DxfLayerCounts(const QString& dxf);
// Messages on one line, "; " between them.
std::string Joined(const CStringArray& messages);

} // namespace jobrecords
