/*
 * Reads a site file with the slope program's own record classes and puts one of its cases into the
 * import state that the shape getters read. V_TarvIn_ReadSite loads the file into a temporary
 * SiteData, picks a case by position or through the chooser, has TakeCase copy it and then checks
 * the copied numbers. Records the import has no use for are still read, since each read starts
 * where the one before it stopped. Loading also changes settings shared by the process, which
 * CSavedStatics puts back.
 */
#include "outside/vtarvin/VTarvInSite.h"

#include "framework/Archive.h"
#include "framework/File.h"
#include "framework/FileDialog.h"
#include "framework/MessageBox.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/RepeatList.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/DocVer.h"
#include "outside/arninput/Record.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arninput/SpStratum.h"
#include "outside/arninput/SpTopograph.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/arnplan/MoridokouCheck.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/arnplan/TansuiArc.h"
#include "outside/vtarvin/VTarvIn.h"
#include "outside/vtarvin/VTarvInState.h"

#include <QBuffer>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace vtarvin;

namespace {

constexpr int kMinCaseBytes = 8;

// Empty until V_TarvIn_SetCaseChooser stores a function, and an empty one means that nobody is
// asked.
TarvInCaseChooser& Chooser()
{
    static TarvInCaseChooser chooser;
    return chooser;
}

// What of a site the import needs: its section data, its ordinary cases
// and its unit system.
struct SiteData
{
    std::unique_ptr<arn::CConditionList> conditions;
    std::vector<std::unique_ptr<arn::CCase>> cases;
    int si = 0;
};

// Reads the site file's records up to its unit switch in the order the slope
// program writes them; throws on a foreign or damaged file.
void ReadSite(CArchive& ar, SiteData& site)
{
    // The version decides which of the optional blocks below are present; reading one that is not
    // there would shift everything after it.
    const int v = arn::LoadSiteHead(ar);
    site.conditions = std::make_unique<arn::CConditionList>(false);
    site.conditions->Serialize(ar);
    arn::CRepeatList repeat;
    repeat.Serialize(ar);
    arn::CTaisakukou siteWorks;
    siteWorks.Serialize(ar);
    arn::CMoridokouCheckDataSet check;
    check.Serialize(ar);
    const int n = arn::LoadCount(ar, kMinCaseBytes);
    for (int i = 0; i < n; ++i) {
        auto c = std::make_unique<arn::CCase>();
        c->Serialize(ar);
        // The arc, ponding and works records that follow a case are read into locals and dropped,
        // just to bring the archive to the next case.
        arn::CArcCase arc;
        arc.Serialize(ar);
        if (v >= 200) {
            arn::CTansuiArc ponding;
            ponding.Serialize(ar);
        }
        if (v >= 440) {
            arn::CTaisakukou works;
            works.Serialize(ar);
        }
        // Cases with this flag are read but not kept, so case positions count only the others.
        if (!c->m_bInputScreen)
            site.cases.push_back(std::move(c));
    }
    // The case-wide settings are the slope program's own.
    double gw = 0, d = 0;
    // These variables are overwritten and never used; what matters is that their types and order
    // match the bytes in the file. Version 300 adds an integer and six doubles, version 390 a
    // double and an integer.
    int32_t k = 0;
    ar >> gw >> k;
    if (v >= 300) {
        ar >> k;
        for (int i = 0; i < 6; ++i)
            ar >> d;
    }
    if (v >= 390)
        ar >> d >> k;
    // A static call: it loads into the process-wide unit filter, which is why the caller holds a
    // CSavedStatics.
    arn::CUnitFilter::Serialize(ar);
    double regDist = 0;
    int32_t enRegDist = 0, fit = 0, hMax = 0, si = 0;
    // Only the last number is kept; the four before it have to be read to reach it.
    ar >> regDist >> enRegDist >> fit >> hMax >> si;
    site.si = si ? 1 : 0;
}

// The settings of the slope libraries a site file sets, kept across a read.
class CSavedStatics
{
public:
    CSavedStatics()
        : m_drawCorrect(arn::CSpSlideFace::m_bDrawCorrect)
    {
        // The snapshot is written and read back under the same document version, whatever version
        // the site file has set in between.
        arn::TarvSetDocVer(arn::kCurrentDocVer);
        QBuffer buffer(&m_unitFilter);
        buffer.open(QIODevice::WriteOnly);
        // Declared after the buffer and so destroyed before it, while the buffer it writes to
        // still exists.
        CArchive ar(&buffer, CArchive::store);
        arn::CUnitFilter::Serialize(ar);
    }
    // Runs on every way out of the caller's block, so a file refused halfway does not leave its
    // settings behind.
    ~CSavedStatics()
    {
        arn::TarvSetDocVer(arn::kCurrentDocVer);
        QBuffer buffer(&m_unitFilter);
        buffer.open(QIODevice::ReadOnly);
        CArchive ar(&buffer, CArchive::load);
        arn::CUnitFilter::Serialize(ar);
        arn::CSpSlideFace::m_bDrawCorrect = m_drawCorrect;
    }
    // A copy would restore the settings a second time, at the end of its own life.
    CSavedStatics(const CSavedStatics&) = delete;
    CSavedStatics& operator=(const CSavedStatics&) = delete;

private:
    QByteArray m_unitFilter;
    bool m_drawCorrect;
};

Shape PointsOf(const arn::CShape& shape)
{
    Shape s;
    for (int i = 0; i < shape.GetSize(); ++i)
        s.push_back({shape.GetAt(i)->x, shape.GetAt(i)->y});
    return s;
}

void AddShape(int kind, const arn::CShape* shape)
{
    // A null or empty shape adds nothing, so each shape stored here has at least one point.
    if (shape && shape->GetSize() > 0)
        State().shapes[size_t(kind)].push_back(PointsOf(*shape));
}

// The case's terrain with its stratum polygons, every stratum line of the
// site and the case's water level.
void TakeCase(const SiteData& site, const arn::CCase& c)
{
    // Everything below is appended to the lists in State, so the caller must have cleared them
    // first.
    const arn::CConditionList& cl = *site.conditions;
    tagTARVINCASEPAC& pac = State().casePac;
    pac.name = c.GetCaseName();
    pac.xMin = cl.m_xMin;
    pac.xMax = cl.m_xMax;
    pac.yMax = cl.m_yMax;
    pac.yMin = cl.m_yMin;
    pac.bSI = site.si;
    const arn::CShape* terrain = c.GetActiveShape(arn::kTerrain, cl);
    AddShape(arn::kTerrain, terrain);
    for (int i = 0; i < cl.GetShapeSize(arn::kStratumLine); ++i)
        AddShape(arn::kStratumLine, cl.GetShape(arn::kStratumLine, i));
    AddShape(arn::kWaterLevel, c.GetActiveShape(arn::kWaterLevel, cl));
    // The cast gives null for a missing terrain as well as for one of another type, and the loop
    // below then does not run.
    const auto* topo = dynamic_cast<const arn::CSpTopograph*>(terrain);
    const COwnArray<arn::CSpStratum>* polys = topo ? topo->GetPolyArray() : nullptr;
    for (int i = 0; polys && i < polys->GetSize(); ++i) {
        const arn::CSpStratum& poly = *polys->GetAt(i);
        State().polygons.push_back(PointsOf(poly));
        tagTARVINTISO t;
        // A polygon without stratum properties still gets a record, with its defaults. That keeps
        // tiso as long as polygons, so index v means the same polygon in both.
        if (const arn::CStratumProp* p = cl.GetStratumProp(poly.GetPropIndex())) {
            t.name = p->m_name;
            t.geology = p->m_geology;
            t.color = p->m_color;
            t.gammaSat = p->m_gammaSat;
            t.gammaT = p->m_gammaT;
            t.phi = p->m_phi;
            t.c = p->m_c;
        }
        State().tiso.push_back(t);
    }
    // The first point sets the bottom whatever its sign: for levels from 12 to 30 the result is
    // 12, where a plain minimum starting at 0 would give 0. Polygon points are not counted.
    double bottom = 0.0;
    bool any = false;
    for (const auto& layer : State().shapes)
        for (const Shape& s : layer)
            for (const Point& p : s) {
                bottom = any ? std::min(bottom, p.y) : p.y;
                any = true;
            }
    State().bottom = bottom;
}

bool IsFiniteShapes(const std::vector<Shape>& shapes)
{
    for (const Shape& s : shapes)
        for (const Point& p : s)
            if (!std::isfinite(p.x) || !std::isfinite(p.y))
                return false;
    return true;
}

// Whether every number the library hands out of the case taken is finite;
// one that is not comes from a damaged file.
bool IsFiniteCase()
{
    // Only NaN and infinities fail; the blank value -9e32 is finite, so constants that are not
    // given pass.
    const ImportState& s = State();
    const tagTARVINCASEPAC& pac = s.casePac;
    for (double v : {pac.xMin, pac.xMax, pac.yMin, pac.yMax})
        if (!std::isfinite(v))
            return false;
    for (const auto& layer : s.shapes)
        if (!IsFiniteShapes(layer))
            return false;
    if (!IsFiniteShapes(s.polygons))
        return false;
    for (const tagTARVINTISO& t : s.tiso)
        for (double v : {t.gammaSat, t.gammaT, t.phi, t.c})
            if (!std::isfinite(v))
                return false;
    return true;
}

CString RefusedMessage(const CString& path)
{
    return CString(QStringLiteral("'") + path.ToQString()
        + QStringLiteral("'を開くことができません。\nTarviscoが読み込めるファイル形式ではありません。"));
}

} // namespace

TarvInCaseChooser V_TarvIn_SetCaseChooser(TarvInCaseChooser chooser)
{
    // The old chooser is handed back so that a caller can set its own for a while and then restore
    // it.
    TarvInCaseChooser old = std::move(Chooser());
    Chooser() = std::move(chooser);
    return old;
}

int V_TarvIn_ReadSite(const CString& path, int casePosition)
{
    // Cleared before anything can fail, so a refused file or a cancelled choice leaves no shapes
    // of an earlier import.
    ClearShapes();
    SiteData site;
    {
        // The block ends before a case is taken, so the settings are already restored by then;
        // site is declared outside because it has to outlive the block.
        CSavedStatics saved;
        CFile file;
        bool read = false;
        if (file.Open(path, CFile::modeRead | CFile::typeBinary)) {
            try {
                CArchive ar(&file, CArchive::load);
                ReadSite(ar, site);
                // Reached only when ReadSite has run to its end; an exception leaves it false, and
                // the partly filled site is not used.
                read = true;
            } catch (const CException&) {
                read = false;
            }
        }
        if (!read) {
            AfxMessageBox(RefusedMessage(path), MB_OK | MB_ICONWARNING);
            return 0;
        }
    }
    if (site.cases.empty()) {
        AfxMessageBox(CString(u"読み込めるケースがありません。\n") + path, MB_OK | MB_ICONWARNING);
        return 0;
    }
    int index = casePosition;
    // A negative position means the first case, unless a chooser is set and there are at least two
    // cases to choose from. The chooser gets 0 as its starting index.
    if (index < 0) {
        index = 0;
        if (Chooser() && site.cases.size() > 1) {
            std::vector<CString> names;
            for (const auto& c : site.cases)
                names.push_back(c->GetCaseName());
            if (!Chooser()(names, index))
                return 0;
        }
    }
    // Checks the caller's position and the chooser's answer alike; an index out of range returns 0
    // without a message.
    if (index < 0 || index >= int(site.cases.size()))
        return 0;
    TakeCase(site, *site.cases[size_t(index)]);
    // The check reads State, so it can only follow TakeCase; on failure the copied case is cleared
    // again before the message.
    if (!IsFiniteCase()) {
        ClearShapes();
        AfxMessageBox(RefusedMessage(path), MB_OK | MB_ICONWARNING);
        return 0;
    }
    return 1;
}

int V_TarvIn_OpenSelect(const CString& folder)
{
    CFileDialog dialog(TRUE, CString(u"tv8"), folder, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY,
        CString(u"Tarviscoデータ (*.tv8)|*.tv8||"));
    if (dialog.DoModal() != IDOK)
        return 0;
    // The -1 leaves the choice of the case to the chooser.
    return V_TarvIn_ReadSite(dialog.GetPathName(), -1);
}

void V_TarvIn_GetCasePac(tagTARVINCASEPAC* pac)
{
    // When no case has been taken, this copies the default record with its -9e32 ranges.
    if (pac)
        *pac = State().casePac;
}

void V_TarvIn_GetTisoProperty(tagTARVINTISO* prop, int v)
{
    // An index out of range leaves the caller's record untouched, so the caller should set it
    // beforehand.
    if (prop && v >= 0 && v < int(State().tiso.size()))
        *prop = State().tiso[size_t(v)];
}
