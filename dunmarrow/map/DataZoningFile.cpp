// The legend files of the four hazard maps (.lg0 to .lg3).
#include "map/DataZoning.h"

#include "geometry/CommonFunc.h"
#include "model/settings/SystemConfig.h"
#include "model/xml/XMLLiteParse.h"
#include "model/xml/XmlFile.h"

#include "framework/FileDialog.h"
#include "framework/MessageBox.h"

#include <functional>
#include <vector>

namespace {

// Describes one kind of legend file as data, so that SaveLegend and LoadLegend can serve all four
// kinds and use the same tags in both directions.
struct KindFormat
{
    const char16_t* ext;
    const char16_t* filter;
    const char16_t* version;
    // Element name of a class row, and what tells the kinds apart on reading: a legend with
    // POSSIBLE rows read as kind 1 yields no EXAM rows, so the row count is 0 and FinishLoad
    // refuses it.
    const char16_t* rowTag;
    // Equal to the class count of the kind, so a row index below it also fits the class array that
    // the row reader fills.
    int rowLimit;
    std::vector<const char16_t*> headerInts; // in the order written
    // Cells are matched to columns by position alone. Moving or adding a column means changing the
    // SaveXml and LoadXml lambdas of that kind at the same position.
    std::vector<const char16_t*> columns; // in the order written
};

// Indexed by kind, 0 to 3, which is also the index of the kind's header in m_Info.
const KindFormat kFormats[4] = {
    {u".lg0", u"微地形分類定義ファイル (*.lg0)|*.lg0||", u"2", u"ZONING", CDataZoning::TOPO_COUNT,
        {u"LEGEND_ALPHA", u"LEGEND_POS", u"LEGEND_ADJUST", u"LEGEND_DESCEND"},
        {u"ZONING_USE", u"ZONING_NAME", u"ZONING_COLOR", u"ZONING_RANK"}},
    {u".lg1", u"グレード１定義ファイル (*.lg1)|*.lg1||", u"1", u"EXAM", CDataZoning::EXAM_COUNT,
        {u"LEGEND_ALPHA", u"LEGEND_POS", u"LEGEND_ADJUST", u"LEGEND_DESCEND"},
        {u"EXAM_USE", u"EXAM_COLOR", u"EXAM_NAME"}},
    {u".lg2", u"グレード２定義ファイル (*.lg2)|*.lg2||", u"1", u"POSSIBLE", CDataZoning::POSSIBLE_COUNT,
        {u"LEGEND_ALPHA", u"LEGEND_POS", u"LEGEND_ADJUST", u"LEGEND_DESCEND", u"LEGEND_SHOWLEVEL", u"LEGEND_TOGETHER",
            u"LEGEND_SHOWNAME"},
        {u"POSSIBLE_USE", u"POSSIBLE_LEVEL1", u"POSSIBLE_LEVEL2", u"POSSIBLE_NAME1", u"POSSIBLE_NAME2",
            u"POSSIBLE_COLOR"}},
    {u".lg3", u"グレード３定義ファイル (*.lg3)|*.lg3||", u"1", u"INFLUENCE", CDataZoning::INFLUENCE_COUNT,
        {u"LEGEND_ALPHA", u"LEGEND_POS", u"LEGEND_ADJUST", u"LEGEND_DESCEND", u"LEGEND_SHOWLEVEL", u"LEGEND_SHOWNAME",
            u"LEGEND_FILLNO", u"LEGEND_FILLNOCOLOR", u"LEGEND_BACKMESH"},
        {u"INFLUENCE_USE", u"INFLUENCE_SIGN1", u"INFLUENCE_PL1", u"INFLUENCE_LEVEL1", u"INFLUENCE_SIGN2",
            u"INFLUENCE_PL2", u"INFLUENCE_LEVEL2", u"INFLUENCE_NAME1", u"INFLUENCE_NAME2", u"INFLUENCE_COLOR"}},
};

// The header value an element of the LEGEND group carries; the fill colour is
// a COLORREF held in an int-sized field like the others.
int GetHeaderValue(const tagZONINGINFO& h, const CString& tag)
{
    // Only tags listed in a headerInts table arrive here, and each needs its own branch both here
    // and in SetHeaderValue.
    if (tag == u"LEGEND_ALPHA")
        return h.nAlpha;
    if (tag == u"LEGEND_POS")
        return h.nPosition;
    if (tag == u"LEGEND_ADJUST")
        return h.nAdjust;
    if (tag == u"LEGEND_DESCEND")
        return h.nDescend;
    if (tag == u"LEGEND_SHOWLEVEL")
        return h.nShowLevel;
    if (tag == u"LEGEND_SHOWNAME")
        return h.nShowName;
    if (tag == u"LEGEND_TOGETHER")
        return h.nTogether;
    if (tag == u"LEGEND_FILLNO")
        return h.nFillNo;
    if (tag == u"LEGEND_FILLNOCOLOR")
        return int(h.crFillNo);
    // LEGEND_BACKMESH has no test of its own and ends up here, as would a tag added to a table
    // without a branch.
    return h.nBackMesh;
}

// The inverse of GetHeaderValue. The two chains must map each tag to the same field, or a value
// would come back from a file in another field than it was saved from.
void SetHeaderValue(tagZONINGINFO& h, const CString& tag, int v)
{
    if (tag == u"LEGEND_ALPHA")
        h.nAlpha = v;
    else if (tag == u"LEGEND_POS")
        h.nPosition = v;
    else if (tag == u"LEGEND_ADJUST")
        h.nAdjust = v;
    else if (tag == u"LEGEND_DESCEND")
        h.nDescend = v;
    else if (tag == u"LEGEND_SHOWLEVEL")
        h.nShowLevel = v;
    else if (tag == u"LEGEND_SHOWNAME")
        h.nShowName = v;
    else if (tag == u"LEGEND_TOGETHER")
        h.nTogether = v;
    else if (tag == u"LEGEND_FILLNO")
        h.nFillNo = v;
    else if (tag == u"LEGEND_FILLNOCOLOR")
        h.crFillNo = COLORREF(v);
    else
        h.nBackMesh = v;
}

// Shows the file dialog for the kind and returns the chosen path, or an empty string on cancel.
// The kind indexes kFormats unchecked, so it must be 0 to 3 here.
CString AskPath(int kind, bool open)
{
    const KindFormat& f = kFormats[kind];
    CFileDialog dialog(open, f.ext, CString(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, f.filter);
    // The dialog starts in the folder of the last legend file of this kind. The string has to stay
    // alive until DoModal returns, because lpstrInitialDir is only a pointer, hence a local of the
    // function and not a temporary.
    const CString dir = GetDirFromPath(SystemConfig::GetLastGrade(kind));
    if (!dir.IsEmpty())
        dialog.m_ofn.lpstrInitialDir = dir;
    return dialog.DoModal() == IDOK ? dialog.GetPathName() : CString();
}

CString Int(int v) { return FormatInt(v, BLANK_INT); }
// Folds any non-zero value to 1, so a use value of 2 saved through it is read back as 1.
CString Flag(int v) { return CString(v != 0 ? u"1" : u"0"); }
// A COLORREF holds red in its lowest byte, so red 255, green 128, blue 0 is 255 + 128 * 256 =
// 33023. Its three colour bytes fit in an int without touching the sign.
CString Color(COLORREF c) { return Int(int(c)); }
CString Bound(double v) { return FormatDouble(v, 1); }
// Counterpart of Bound. Both pass the same second argument, which has to stay equal for a bound to
// survive saving and loading.
double ReadBound(const CString& text) { return StrToDouble(text, 1); }

using RowWriter = std::function<std::vector<CString>(int row)>;
using RowReader = std::function<void(int row, const std::vector<CString>& cells)>;

// Writes the header and then one element per class, asking for a path when pathIn is empty. False
// means either that the dialog was cancelled or that writing failed; the settings stay untouched
// in both cases.
bool SaveLegend(
    const tagZONINGINFO& h, int kind, const CString& pathIn, bool remember, int rows, const RowWriter& rowCells)
{
    CString path = pathIn;
    if (path.IsEmpty()) {
        path = AskPath(kind, false);
        if (path.IsEmpty())
            return false;
    }
    const KindFormat& f = kFormats[kind];
    CXMLLiteParse xml;
    xml.WriteStartElement(u"VELKO_LIQUID");
    WriteXmlFileHeader(xml, u"微地形分類", f.version, h.strComment);
    xml.WriteStartElement(u"LEGEND");
    xml.WriteElement(u"LEGEND_TITLE", h.strTitle);
    xml.WriteElement(u"LEGEND_MAP", h.strMapTitle);
    for (const char16_t* tag : f.headerInts)
        xml.WriteElement(tag, Int(GetHeaderValue(h, tag)));
    // Closes LEGEND, so the class rows that follow are its siblings under the root element and not
    // its children.
    xml.WriteEndElement();
    for (int i = 0; i < rows; ++i) {
        xml.WriteStartElement(f.rowTag);
        // The writer must return at least as many cells as the kind has columns, since the loop
        // below indexes them without a check.
        const std::vector<CString> cells = rowCells(i);
        for (size_t c = 0; c < f.columns.size(); ++c)
            xml.WriteElement(f.columns[c], cells[c]);
        xml.WriteEndElement();
    }
    xml.WriteEndElement();
    const bool written = WriteXmlFile(xml, path);
    // A file that was not written must not become the settings' legend file.
    if (remember && written) {
        SystemConfig::SetLastGrade(kind, path);
        SystemConfig::UpdateConfig(2);
    }
    return written;
}

// Reads a legend file over the header h, which holds the built-in defaults.
// Returns the number of rows read (-1 when the file could not be read).
int LoadLegend(tagZONINGINFO& h, int kind, const CString& path, const RowReader& applyRow)
{
    const KindFormat& f = kFormats[kind];
    CXMLLiteParse xml;
    // Tags and table columns are registered with the parser before ReadXml, and the values are
    // then fetched by the same names and column numbers.
    xml.AddTag(u"COMMENT");
    xml.AddTag(u"LEGEND_TITLE");
    xml.AddTag(u"LEGEND_MAP");
    for (const char16_t* tag : f.headerInts)
        xml.AddTag(tag);
    const int table = xml.AddTableTag(f.rowTag);
    for (size_t c = 0; c < f.columns.size(); ++c)
        xml.SetTableColumn(table, int(c), f.columns[c]);
    // Leaves before h or any class is changed, so an unreadable file leaves the defaults set by
    // the caller in place.
    if (!xml.ReadXml(path, false))
        return -1;

    // The legend has a fixed number of classes: further rows are ignored.
    const int rows = std::min(xml.GetTableRowCountAt(table), f.rowLimit);
    for (int i = 0; i < rows; ++i) {
        std::vector<CString> cells;
        for (size_t c = 0; c < f.columns.size(); ++c)
            cells.push_back(xml.GetTableValueAt(table, int(c), i));
        applyRow(i, cells);
    }
    // The texts replace the defaults outright, whereas the integers below hand the header's
    // current value to StrToInt as its second argument.
    h.strTitle = xml.GetValue(u"LEGEND_TITLE");
    h.strMapTitle = xml.GetValue(u"LEGEND_MAP");
    h.strComment = xml.GetValue(u"COMMENT");
    for (const char16_t* tag : f.headerInts)
        SetHeaderValue(h, tag, StrToInt(xml.GetValue(tag), GetHeaderValue(h, tag)));
    return rows;
}

// The path to read, asking for it when none is given; empty when cancelled.
CString LoadPath(int kind, const CString& path) { return path.IsEmpty() ? AskPath(kind, true) : path; }

// A file without a single row of the kind (a legend of another kind, say)
// would take every class out of use: it is refused like an unreadable one,
// and the kind keeps its built-in default.
bool FinishLoad(int kind, const CString& path, bool remember, int rows, const std::function<void()>& restoreDefault)
{
    // Covers both -1 for an unreadable file and 0 for one without rows. With 0 rows LoadLegend has
    // already overwritten the header texts and values, which is why the default has to be restored
    // here.
    if (rows <= 0) {
        restoreDefault();
        if (remember)
            SystemConfig::ResetLastGrade(kind);
        return false;
    }
    if (remember) {
        SystemConfig::SetLastGrade(kind, path);
        SystemConfig::UpdateConfig(2);
    }
    return true;
}

} // namespace

// Checks the kind before AskPath indexes its table. A kind out of range gives the same empty path
// as a cancelled dialog.
CString CDataZoning::AskXmlPath(int kind, bool open) { return kind >= 0 && kind < 4 ? AskPath(kind, open) : CString(); }

// The lambda supplies the cells in the order of the ZONING columns: use, name, colour, rank.
bool CDataZoning::SaveXmlTopo(const CString& path, bool remember)
{
    return SaveLegend(m_Info[0], 0, path, remember, TOPO_COUNT, [this](int i) {
        const tagZONINGTOPO& c = m_Topo[i];
        return std::vector<CString> {Flag(c.nUse), c.strName, Color(c.crColor), Int(c.nRank)};
    });
}

bool CDataZoning::SaveXmlExam(const CString& path, bool remember)
{
    return SaveLegend(m_Info[1], 1, path, remember, EXAM_COUNT, [this](int i) {
        const tagZONINGEXAM& c = m_Exam[i];
        // Here the colour comes before the name, unlike in the ZONING rows.
        return std::vector<CString> {Flag(c.nUse), Color(c.crColor), c.strName};
    });
}

bool CDataZoning::SaveXmlPossible(const CString& path, bool remember)
{
    return SaveLegend(m_Info[2], 2, path, remember, POSSIBLE_COUNT, [this](int i) {
        const tagZONINGPOSSIBLE& c = m_Possible[i];
        // The use value is written as a full integer and not through Flag, so values other than 0
        // and 1 are kept.
        return std::vector<CString> {Int(c.nUse), c.strLevel1, c.strLevel2, c.strName1, c.strName2, Color(c.crColor)};
    });
}

bool CDataZoning::SaveXmlInfluence(const CString& path, bool remember)
{
    return SaveLegend(m_Info[3], 3, path, remember, INFLUENCE_COUNT, [this](int i) {
        const tagZONINGINFLUENCE& c = m_Influence[i];
        // Ten cells for ten columns: use, then sign, bound and level text for each of the two
        // limits, then both names and the colour.
        return std::vector<CString> {Int(c.nUse), Int(c.nSign1), Bound(c.dPL1), c.strLevel1, Int(c.nSign2),
            Bound(c.dPL2), c.strLevel2, c.strName1, c.strName2, Color(c.crColor)};
    });
}

// Replaces the legend of kind 0 with the one from a file. The built-in legend is set up first and
// the file's rows are laid over it, so a failed load ends with the defaults and not with the
// legend that was there before.
bool CDataZoning::LoadXmlTopo(const CString& pathIn, bool remember)
{
    const CString path = LoadPath(0, pathIn);
    // A cancelled dialog returns before DefaultTopo, so the current legend stays as it is.
    if (path.IsEmpty())
        return false;
    DefaultTopo();
    const int rows = LoadLegend(m_Info[0], 0, path, [this](int i, const std::vector<CString>& cell) {
        tagZONINGTOPO& c = m_Topo[i];
        c.nUse = StrToInt(cell[0], c.nUse);
        c.strName = cell[1];
        c.crColor = COLORREF(StrToInt(cell[2], int(c.crColor)));
        c.nRank = StrToInt(cell[3], c.nRank);
    });
    if (rows >= 0)
        ClearTopo(rows);
    // Passes the resolved path, not pathIn, so that a file picked in the dialog is the one
    // remembered.
    return FinishLoad(0, path, remember, rows, [this] { DefaultTopo(); });
}

// Works like LoadXmlTopo but without a clearing step: classes beyond the last row in the file keep
// their built-in values.
bool CDataZoning::LoadXmlExam(const CString& pathIn, bool remember)
{
    const CString path = LoadPath(1, pathIn);
    if (path.IsEmpty())
        return false;
    DefaultExam();
    const int rows = LoadLegend(m_Info[1], 1, path, [this](int i, const std::vector<CString>& cell) {
        tagZONINGEXAM& c = m_Exam[i];
        c.nUse = StrToInt(cell[0], c.nUse);
        c.crColor = COLORREF(StrToInt(cell[1], int(c.crColor)));
        c.strName = cell[2];
    });
    return FinishLoad(1, path, remember, rows, [this] { DefaultExam(); });
}

bool CDataZoning::LoadXmlPossible(const CString& pathIn, bool remember)
{
    const CString path = LoadPath(2, pathIn);
    if (path.IsEmpty())
        return false;
    DefaultPossible();
    const int rows = LoadLegend(m_Info[2], 2, path, [this](int i, const std::vector<CString>& cell) {
        tagZONINGPOSSIBLE& c = m_Possible[i];
        c.nUse = StrToInt(cell[0], c.nUse);
        c.strLevel1 = cell[1];
        c.strLevel2 = cell[2];
        c.strName1 = cell[3];
        c.strName2 = cell[4];
        c.crColor = COLORREF(StrToInt(cell[5], int(c.crColor)));
    });
    return FinishLoad(2, path, remember, rows, [this] { DefaultPossible(); });
}

bool CDataZoning::LoadXmlInfluence(const CString& pathIn, bool remember)
{
    const CString path = LoadPath(3, pathIn);
    if (path.IsEmpty())
        return false;
    DefaultInfluence();
    const int rows = LoadLegend(m_Info[3], 3, path, [this](int i, const std::vector<CString>& cell) {
        tagZONINGINFLUENCE& c = m_Influence[i];
        c.nUse = StrToInt(cell[0], c.nUse);
        c.nSign1 = StrToInt(cell[1], c.nSign1);
        // The bounds have no fallback to the default, unlike the integer cells, which pass the
        // current value along.
        c.dPL1 = ReadBound(cell[2]);
        c.strLevel1 = cell[3];
        c.nSign2 = StrToInt(cell[4], c.nSign2);
        c.dPL2 = ReadBound(cell[5]);
        c.strLevel2 = cell[6];
        c.strName1 = cell[7];
        c.strName2 = cell[8];
        c.crColor = COLORREF(StrToInt(cell[9], int(c.crColor)));
    });
    return FinishLoad(3, path, remember, rows, [this] { DefaultInfluence(); });
}
