// The common terrain-data file of the slope program: the active case's
// section written for the other programs, and a file of theirs read as a
// new site.
#include "app/ARNwinApp.h"
#include "app/SiteState.h"
#include "doc/ARNwinDoc.h"
#include "frame/MainFrame.h"
#include "framework/MessageBox.h"
#include "framework/Path.h"
#include "framework/WaitCursor.h"
#include "model/xml/VCmnStructure.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/PathHelpers.h"
#include "outside/arninput/SpOverLoad.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arninput/SpTopograph.h"
#include "outside/arninput/StratumProp.h"

#include <QDir>

#include <algorithm>

namespace {

// Stands for a value the file doesn't give. It lies below the -1e32 limit of IsBlank, so the
// import reads it back as blank.
constexpr double kBlankValue = -9e32;
// Limit on the shapes read from one ground, stratum line, slip surface, water or load feature.
// Stratum polygons are read with -1 instead, without a limit.
constexpr int kMaxImportPoints = 1000;
constexpr COLORREF kBlack = 0;
// A COLORREF keeps red in its lowest byte: 255 is pure red, 0xFF0000 pure blue and 0xB400 a green
// of 180.
constexpr COLORREF kSlipColour = 255;
constexpr COLORREF kWaterColour = 0xFF0000;
constexpr COLORREF kLoadColour = 0xB400;
// The angle kind a concentrated load takes when the file gives none.
constexpr int kConcentratedKind = 3;

// A threshold instead of an equality test, so a value slightly off -9e32 still counts as blank. A
// NaN fails the comparison and is not blank.
bool IsBlank(double v) { return v <= -1e32; }

// The seismic coefficient and the planned safety factors the file gives
// (blank ones leave the case's); the seismic state only with a seismic
// force, so that no seismic run without one is offered.
void TakeImportedConditions(arn::CCase& c, const CVCmnCondition& cond)
{
    // Zero is a valid coefficient and replaces the case's, whereas the safety factors below must
    // be above zero to be taken.
    if (!IsBlank(cond.GetKh()) && cond.GetKh() >= 0)
        c.m_Kh = cond.GetKh();
    if (!IsBlank(cond.GetFsp()) && cond.GetFsp() > 0)
        c.m_PFs[0] = cond.GetFsp();
    if (!IsBlank(cond.GetFspQ()) && cond.GetFspQ() > 0)
        c.m_PFs[1] = cond.GetFspQ();
    // Tests the case's coefficient after the assignment above. State 1 with 0.15 in the file gives
    // 1, state 1 with 0 gives 0, and state 1 with a blank coefficient depends on what the case
    // already held.
    c.SetQuake(cond.GetQuake() == 1 && c.m_Kh > 0 ? 1 : 0);
}

// Copies coordinates only. The vertex numbers that TakePoints looks up when reading are left to
// the MakeVertex call at the end of the export.
void AddPoints(CVCmnFeature& feature, const arn::CShape& shape)
{
    for (int i = 0; i < shape.GetSize(); ++i) {
        CVCmnShape point;
        point.SetVertexXY(shape.GetAt(i)->x, shape.GetAt(i)->y);
        feature.AddNewShape(point);
    }
}

// The feature's points whose vertices exist, at most `limit` shapes taken
// (-1: all). The number of points added.
int TakePoints(const CVCmnStructure& doc, const CVCmnFeature& feature, arn::CShape& shape, int limit,
    const std::function<void(int point, const CVCmnShape&)>& each = nullptr)
{
    // The limit counts the shapes looked at, not the points added: of 1200 shapes with a limit of
    // 1000 the last 200 are dropped, even if some of the first 1000 had no vertex.
    const int n = limit < 0 ? feature.GetSizeShape() : std::min(feature.GetSizeShape(), limit);
    for (int i = 0; i < n; ++i) {
        const CVCmnShape* s = feature.GetAtShape(i);
        const CVCmnVertex* v = s ? doc.GetAtVertex(s->GetVertexNum()) : nullptr;
        if (!v)
            continue;
        // Skipped shapes make the point's index fall behind i, so the callback gets the index that
        // Add returned and must use that one for settings of the point.
        const int point = shape.Add(v->GetX(), v->GetY());
        if (each)
            each(point, *s);
    }
    // This is the size of the whole shape, so it equals the number added only if the shape was
    // empty at the start.
    return shape.GetSize();
}

} // namespace

// Builds the whole structure in memory from the active case, then writes it. An empty path asks
// for the file, any other is written directly; `remember` only decides whether the folder is kept
// for the next export. Returns false on the input screen or when the writer reports no success.
bool CARNwinApp::ExportCommonData(const CString& path, BOOL remember)
{
    CARNwinDoc* doc = m_pMainFrame ? m_pMainFrame->GetActiveCaseDoc() : nullptr;
    arn::CConditionList* cl = m_pConditionList.get();
    // The case decides which terrain, slip surface, water level and loads go into the file, so
    // there is nothing to select from without one.
    if (!doc || !cl || doc->IsInputScreen()) {
        AfxMessageBox(CString(u"[入力画面]タブでは、保存できません。\nケースを選択してから実行してください。"), MB_OK);
        return false;
    }
    const arn::CCase& c = *doc->GetCase();
    CVCmnStructure out;
    {
        CWaitCursor wait;
        out.SetApp(GetProductName(), GetVersionString(2), GetAddOnList());
        CVCmnJobSite site;
        site.SetSiteName(cl->m_siteName);
        site.SetCaseName(c.GetCaseName());
        site.SetLineName(cl->m_lineName);
        site.SetSiteNote(cl->m_remarks);
        site.SetSiteArea(cl->m_xMin, cl->m_xMax, cl->m_yMin, cl->m_yMax);
        site.SetSiteGrid(cl->m_gridPitchX, cl->m_gridPitchY, cl->m_numPitchX, cl->m_numPitchY);
        out.SetSite(site);

        CVCmnCondition cond;
        // With the repeat case setting the seismic state is that of the arc case's key, not the
        // case's own. Any nonzero state is written as 1, the one value the import accepts as
        // seismic.
        const int quake = c.IsRepeatCaseSetting() ? doc->GetArcCase()->GetKey().m_nQuake : c.GetQuake();
        cond.SetQuake(quake != 0 ? 1 : 0);
        cond.SetFsp(c.m_PFs[0]);
        cond.SetFspQ(c.m_PFs[1]);
        cond.SetKh(c.m_Kh);
        out.SetCond(cond);

        // Stratum lines and polygons are written only along with an active terrain; slip surface,
        // water level and loads don't depend on it. The ground must come before its polygons,
        // because the import skips a polygon that has no ground ahead of it.
        const auto* ground = static_cast<const arn::CSpTopograph*>(c.GetActiveShape(arn::kTerrain, *cl));
        if (ground) {
            CVCmnFeature f;
            f.SetGround(ground->GetName(), kBlack);
            AddPoints(f, *ground);
            out.AddNewFeature(f);
            // The section's stratum lines, from which its strata were made.
            for (int i = 0; i < cl->GetShapeSize(arn::kStratumLine); ++i) {
                const arn::CShape* line = cl->GetShape(arn::kStratumLine, i);
                CVCmnFeature l;
                l.SetStratumLine(line->GetName(), kBlack);
                AddPoints(l, *line);
                out.AddNewFeature(l);
            }
            if (const auto* polys = ground->GetPolyArray())
                for (int i = 0; i < polys->GetSize(); ++i) {
                    const arn::CSpStratum* poly = polys->GetAt(i);
                    // A polygon whose index finds no property still goes out, under its own name
                    // with a white fill, but without any soil values.
                    const arn::CStratumProp* prop = cl->GetStratumProp(poly->GetPropIndex());
                    CVCmnFeature p;
                    if (prop) {
                        p.SetStratumPolygon(prop->m_name, prop->m_geology, kBlack, prop->m_color);
                        // The two blanks and the false fill the places the import receives as
                        // frictionN, frictionTaup and taupOnly, which it doesn't store.
                        p.SetStratumProp(
                            prop->m_gammaT, prop->m_gammaSat, prop->m_c, prop->m_phi, kBlankValue, kBlankValue, false);
                    } else {
                        p.SetStratumPolygon(poly->GetName(), CString(), kBlack, 0xFFFFFF);
                    }
                    AddPoints(p, *poly);
                    out.AddNewFeature(p);
                }
        }
        if (const auto* slip = static_cast<const arn::CSpSlideFace*>(c.GetActiveShape(arn::kSlideFace, *cl))) {
            CVCmnFeature f;
            f.SetSlide(slip->GetName(), kSlipColour);
            for (int i = 0; i < slip->GetSize(); ++i) {
                CVCmnShape point;
                point.SetVertexXY(slip->GetAt(i)->x, slip->GetAt(i)->y);
                point.SetType(slip->GetStyle(i), slip->GetStrengthType(i));
                // Preset to blank so that a value GetOR leaves untouched fails the test below. The
                // arc goes on the first point only, and only if that point has style 0 and centre
                // and radius are all given.
                double ox = kBlankValue, oy = kBlankValue, r = kBlankValue;
                if (i == 0 && slip->GetStyle(0) == 0 && slip->GetOR(ox, oy, r) && !IsBlank(ox) && !IsBlank(oy)
                    && !IsBlank(r))
                    point.SetArc(ox, oy, r);
                f.AddNewShape(point);
            }
            out.AddNewFeature(f);
        }
        // The unit weight of water is static in CCase, so it is shared by the cases and not read
        // from this one.
        if (const arn::CShape* water = c.GetActiveShape(arn::kWaterLevel, *cl)) {
            CVCmnFeature f;
            f.SetWater(water->GetName(), kWaterColour, arn::CCase::GetGanmaW());
            AddPoints(f, *water);
            out.AddNewFeature(f);
        }
        for (int index : c.GetActiveKaju()) {
            const auto* load = static_cast<const arn::CSpOverLoad*>(cl->GetShape(arn::kOverLoad, index));
            if (!load)
                continue;
            // The arbitrary deterrent forces have no place in the format.
            if (!load->IsValidSettings() || load->IsArbit())
                continue;
            CVCmnFeature f;
            f.SetLoad(load->GetName(), kLoadColour);
            // A distributed load has two ends, each with its intensity. A concentrated one uses
            // only m_x1 and m_q1, with a direction and an angle.
            if (load->IsBunpu())
                f.SetLoadDist(load->m_x1, load->m_x2, load->m_q1, load->m_q2);
            else
                f.SetLoadConcent(load->m_x1, load->m_q1, load->m_nDirection, load->GetSyutyuAngle());
            // The normal state is passed twice; the import takes the third value as unused.
            f.SetLoadModel(load->m_bNormal != 0, load->m_bSeismic != 0, load->m_bNormal != 0);
            f.SetLoadCalcAdd(load->m_bAddResist != 0, load->m_bAddSlide != 0);
            // The outline half a metre above the ground, as the format draws loads.
            const auto outline = load->CopyKaju();
            // The import calls SetDrawingData again with an offset of 0.0 once it has a ground, so
            // the half metre belongs to the file and not to the load.
            outline->SetDrawingData(c.GetActiveShape(arn::kTerrain, *cl), 0.5);
            AddPoints(f, *outline);
            out.AddNewFeature(f);
        }
        // Called once, when the last feature is in: the reader finds each point by its vertex
        // number.
        out.MakeVertex();
    }
    // The dialog proposes the site's name in the folder of the site's file;
    // a site not saved yet starts in the folder last written to.
    const CString& sitePath = SiteState().strGenbaPath;
    CString start
        = m_systemData.m_strLastExport.IsEmpty() ? CString(QDir::currentPath()) : m_systemData.m_strLastExport;
    // The folder of a saved site takes precedence over the one last written to.
    if (!sitePath.IsEmpty())
        start = fw::DirOf(sitePath);
    // Trimmed in a copy, so the site keeps its name as entered. A name of blanks only proposes no
    // file name.
    CString siteName = cl->m_siteName;
    siteName.Trim();
    const CString name = siteName.IsEmpty() ? CString() : arn::TranslateToSafeFileName(siteName) + CString(u".xml");
    const bool written = path.IsEmpty() ? out.WriteXML(start, m_pMainFrame.get(), name) : out.WriteXMLDirect(path);
    // Only a successful write changes the remembered place, and what is kept is the folder, not
    // the file.
    if (written && remember && !out.GetXmlFile().IsEmpty()) {
        m_systemData.m_strLastExport = fw::DirOf(out.GetXmlFile());
        m_systemData.WriteFile(CString());
    }
    return written;
}

// Reads a file into a fresh site. m_strLastImport has two uses: ending in .xml it names the file
// to read at once, otherwise it is the place where the choice of a file starts. Returns false,
// with the site untouched by this method, if nothing was read.
bool CARNwinApp::ImportCommonData()
{
    CVCmnStructure in;
    const CString remembered = m_systemData.m_strLastImport;
    const CString path = remembered.IsEmpty() ? CString(QDir::currentPath()) : remembered;
    const bool isFile = path.GetLength() >= 4 && path.Right(4).CompareNoCase(CString(u".xml")) == 0;
    if (!(isFile ? in.ReadXMLDirect(path) : in.ReadXML(path, m_pMainFrame.get())))
        return false;

    {
        CWaitCursor wait;
        // Must come after the read, so that a cancelled or failed one doesn't cost the open site.
        // The list is fetched only afterwards, since the reset may replace it, and it must exist
        // then.
        ResetSite();
        arn::CConditionList& cl = *m_pConditionList;
        CVCmnJobSite site;
        in.GetSite(site);
        cl.m_siteName = site.GetSiteName();
        cl.m_lineName = site.GetLineName();
        cl.m_remarks = site.GetSiteNote();
        site.GetSiteArea(cl.m_xMin, cl.m_xMax, cl.m_yMin, cl.m_yMax);
        site.GetSiteGrid(cl.m_gridPitchX, cl.m_gridPitchY, cl.m_numPitchX, cl.m_numPitchY);
        cl.ChangeValidGrid();

        // The ground that later polygons and loads refer to, so the order of features matters. A
        // GroundHara feature becomes a terrain shape too but doesn't take over this role.
        arn::CSpTopograph* ground = nullptr;
        for (int i = 0; i < in.GetSizeFeature(); ++i) {
            const CVCmnFeature& f = *in.GetAtFeature(i);
            CString name;
            COLORREF colour = 0;
            if (f.IsGround() || f.IsGroundHara()) {
                f.GetGround(name, colour);
                auto* shape = static_cast<arn::CSpTopograph*>(cl.CreateShape(arn::kTerrain, name));
                TakePoints(in, f, *shape, kMaxImportPoints);
                if (f.IsGround())
                    ground = shape;
            } else if (f.IsStratumLine()) {
                f.GetStratumLine(name, colour);
                TakePoints(in, f, *cl.CreateShape(arn::kStratumLine, name), kMaxImportPoints);
            } else if (f.IsStratumPolygon()) {
                // A polygon needs a ground to belong to and at least one point; otherwise neither
                // stratum nor property is created.
                if (!ground || f.GetSizeShape() == 0)
                    continue;
                // Each polygon gets a property of its own at the end of the list: if three exist,
                // the new one has index 3. Polygons that shared a property when exported therefore
                // come back with separate, equal ones.
                arn::CSpStratum* poly = ground->AddNewStratum();
                arn::CStratumProp* prop = cl.AddNewStratumProp();
                poly->SetPropID(cl.GetStratumPropSize() - 1);
                COLORREF paint = 0;
                f.GetStratumPolygon(prop->m_name, prop->m_geology, colour, paint);
                prop->m_color = paint;
                poly->SetName(prop->m_name);
                double frictionN = 0, frictionTaup = 0;
                bool taupOnly = false;
                f.GetStratumProp(
                    prop->m_gammaT, prop->m_gammaSat, prop->m_c, prop->m_phi, frictionN, frictionTaup, taupOnly);
                TakePoints(in, f, *poly, -1);
            } else if (f.IsSlide()) {
                f.GetSlide(name, colour);
                auto* slip = static_cast<arn::CSpSlideFace*>(cl.CreateShape(arn::kSlideFace, name));
                TakePoints(in, f, *slip, kMaxImportPoints, [slip](int point, const CVCmnShape& s) {
                    int arc = -1, strength = -1;
                    s.GetType(arc, strength);
                    // -1 means that the file gives no value, and the point keeps the setting it
                    // was created with.
                    if (arc != -1)
                        slip->SetStyle(point, arc);
                    if (strength != -1)
                        slip->SetStrengthType(point, strength);
                    // The last point that gives an arc sets it; points
                    // without one leave it.
                    double x = 0, y = 0, r = 0;
                    // GetArc has to put blanks into these for a point without an arc, because
                    // zeros would pass as a given centre and radius.
                    s.GetArc(x, y, r);
                    if (!IsBlank(x) && !IsBlank(y) && !IsBlank(r))
                        slip->SetOR(x, y, r);
                });
            } else if (f.IsWater()) {
                double gammaW = 0;
                f.GetWater(name, colour, gammaW);
                // Shared by the cases, so with several water features the last one read sets it.
                arn::CCase::SetGanmaW(gammaW);
                TakePoints(in, f, *cl.CreateShape(arn::kWaterLevel, name), kMaxImportPoints);
            } else if (f.IsLoadDist() || f.IsLoadConcent()) {
                f.GetLoad(name, colour);
                auto* load = static_cast<arn::CSpOverLoad*>(cl.CreateShape(arn::kOverLoad, name));
                if (f.IsLoadDist()) {
                    load->m_nKind = arn::CSpOverLoad::kBunpu;
                    f.GetLoadDist(load->m_x1, load->m_x2, load->m_q1, load->m_q2);
                    // A load without an end intensity is uniform.
                    if (IsBlank(load->m_q2))
                        load->m_q2 = load->m_q1;
                } else {
                    int direction = kConcentratedKind;
                    load->m_nKind = arn::CSpOverLoad::kSyutyu;
                    f.GetLoadConcent(load->m_x1, load->m_q1, direction, load->m_angle);
                    // Only 0 to 3 are accepted: a direction of 2 stays, while 5 or -1 becomes 3.
                    load->m_nDirection = direction >= 0 && direction <= 3 ? direction : kConcentratedKind;
                }
                bool normal = true, seismic = true, unused = true, resist = true, slide = true;
                f.GetLoadModel(normal, seismic, unused);
                f.GetLoadCalcAdd(resist, slide);
                // A load applies in one state at least and enters one of the
                // forces at least; a feature that sets neither means both.
                load->m_bNormal = normal || !seismic;
                // Normal and seismic both false become both true, while true and false stay as
                // they are. The two flags for resisting and sliding force below follow the same
                // pattern.
                load->m_bSeismic = seismic || !normal;
                load->m_bAddResist = resist || !slide;
                load->m_bAddSlide = slide || !resist;
                TakePoints(in, f, *load, kMaxImportPoints);
                // A load that stands ahead of the ground in the file keeps the points given there.
                if (ground)
                    load->SetDrawingData(ground, 0.0);
            }
        }
        cl.ChangeValidShape();
        if (CARNwinDoc* doc = m_pMainFrame ? m_pMainFrame->GetActiveCaseDoc() : nullptr) {
            cl.SetVisibleFlag(*doc->GetCase());
            // The input screen holds the file's conditions; the cases made
            // from it start with them.
            CVCmnCondition cond;
            in.GetCond(cond);
            TakeImportedConditions(*doc->GetCase(), cond);
        }
        // Written as a negation so that a NaN is replaced as well as a negative or blank weight;
        // zero is kept.
        if (!(arn::CCase::GetGanmaW() >= 0))
            arn::CCase::SetGanmaW(m_systemData.m_dGammaW);
        // Sent, not posted: each message is handled before the next one and before the wait cursor
        // ends.
        if (m_pMainFrame) {
            m_pMainFrame->UpdateWorkspace();
            m_pMainFrame->SendMessage(CMainFrame::WM_SET_EDITABLE, 0, 0);
            m_pMainFrame->SendMessage(CMainFrame::WM_SHOW_SHAPE_PAGE, 0, 0);
            m_pMainFrame->SendMessage(CMainFrame::WM_REDRAW_ON_INPUT, 1, 0);
            m_pMainFrame->RedrawAllViews();
        }
    }
    // The folder replaces the file path, so the next import starts with a choice there instead of
    // reading the same file again.
    if (!in.GetXmlFile().IsEmpty()) {
        m_systemData.m_strLastImport = fw::DirOf(in.GetXmlFile());
        m_systemData.WriteFile(CString());
    }
    return true;
}

void CARNwinApp::OnImportCommonData()
{
    // A file path left by a batch run must not choose the file.
    const CString& last = m_systemData.m_strLastImport;
    // Once emptied, the path makes ImportCommonData start from the current folder. A remembered
    // folder is left alone.
    if (last.GetLength() >= 4 && last.Right(4).CompareNoCase(CString(u".xml")) == 0)
        m_systemData.m_strLastImport.Empty();
    ImportCommonData();
}
