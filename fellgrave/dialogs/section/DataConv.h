#pragma once
// CDataConv: the cross-section importer of the section editors. Given the
// target case, it reads the section of one case from outside data (a case
// of a slope-program site file or a CAD drawing through the outside import
// library, or a common terrain-data file) into members of its own, which
// the caller copies into the case after a successful import. A failed or
// cancelled import answers false and leaves the members as they were. The
// only write into the case is CopyConditionBlocks.
//
// An import adds to the lists it fills without emptying them first, so
// each import wants a freshly constructed importer.
#include "framework/String.h"
#include "geometry/DPolyString.h"
#include "model/DanmenTikei.h"
#include "stability/PrmCase.h"
#include "stability/PrmGrid.h"
#include "stability/PrmLoad.h"

class CCase;
class CVCmnStructure;

class CDataConv
{
public:
    static constexpr int kLoadRows = CPrmLoad::kRows;

    CDataConv();
    ~CDataConv();
    CDataConv(const CDataConv&) = delete;
    CDataConv& operator=(const CDataConv&) = delete;

    void SetCase(CCase* target) { m_pCase = target; }

    // A CAD drawing chosen by the user: terrain, boundary lines and water
    // line, the range out to the target case's grid pitches.
    bool ImportCadFile();
    // A case of a slope-program site file chosen by the user, which must be
    // set to SI units: the lines, the stratum polygons with their soil
    // constants and the site's range as it stands.
    bool ImportArnFile();
    // A common terrain-data file chosen in a file dialog; its folder is
    // remembered as the last import.
    bool ImportXmlFile();
    // The same file at a path, without a dialog; it also gives the seismic
    // coefficient.
    bool ImportXmlPath(const CString& path);
    // The ten load rows over those of the target case.
    void CopyConditionBlocks();
    // The case's drawing range around its own terrain, out to its grid
    // pitches, as an import sets it; false (nothing changed) without terrain.
    static bool FitRangeToTerrain(CCase& target);

    // Site, line and case name and the site's note (in the first text).
    CPrmCase m_prmCase;
    // The drawing range (every successful import sets its four bounds) and,
    // from a common terrain-data file, the grid values.
    CPrmGrid m_prmGrid;
    // Ground line, boundary lines, stratum polygons, the water line of a
    // common terrain-data file and its loads.
    CDanmenTikei m_tikei;
    // The water line of a CAD drawing or of a slope-program case.
    CDPolyString m_waterLine;
    // No import fills them: ten rows not in use.
    tagPRMLOAD m_loads[kLoadRows];
    // The design horizontal seismic coefficient of a common terrain-data
    // file read at a path; blank when it gives none.
    double m_dKh = BLANK_DOUBLE;

private:
    // Layers 0 to 2 of the import library: terrain, boundary lines, water.
    void TakeLibraryLines();
    // Layer 6 of a slope-program case: the stratum polygons.
    void TakeLibraryPolygons();
    void TakeXml(const CVCmnStructure& doc);
    void AddBoundaryLine(const CDPolyM& line);
    // The drawing range around the terrain, out to the target case's grid
    // pitches; false without terrain.
    bool RangeFromTerrain();
    // The bounds of the terrain lines and the stratum polygons; false
    // without either.
    bool SectionExtent(double& x1, double& x2, double& y1, double& y2) const;
    // The same when the file gave no range that holds the section.
    void RangeFromTerrainWhenNone();

    CCase* m_pCase = nullptr;
};

// The four bounds of the imported drawing range into the case's grid.
void TakeImportedRange(CCase& target, const CDataConv& conv);
// What the section editors take from a successful import: the drawing
// range, the terrain, and the separate water line as the terrain's water
// line when the import gave one.
void TakeImportedSection(CCase& target, const CDataConv& conv);
// The question asked before an import replaces the case's terrain.
CString ReplaceTerrainQuestion(const CCase& target);
