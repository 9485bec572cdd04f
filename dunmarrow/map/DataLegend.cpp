/*
 * Keeps the legend of the PL map: its titles and layout, the placing of the north mark and scale,
 * and a fixed table of 21 colour classes. Construction fills in defaults, and both readers start
 * from those, so whatever a source lacks keeps a usable value. The XML pair exchanges only the
 * titles, layout and classes with a file the user may pick, while the archive pair carries the
 * whole legend inside a project. Drawing code then asks for the colour of a PL value or for the
 * list of classes in use, and both depend on the order of the table.
 */
#include "map/DataLegend.h"

#include "geometry/CommonFunc.h"
#include "model/settings/SystemConfig.h"
#include "model/xml/XMLLiteParse.h"
#include "model/xml/XmlFile.h"

#include "framework/Archive.h"
#include <algorithm>
#include "framework/FileDialog.h"
#include "framework/MessageBox.h"

namespace {

const char16_t* const kFilter = u"PL値マップ定義ファイル (*.lpl)|*.lpl||";

// The position is the column number: LoadXmlPL reads by it and SaveXmlPL writes by it, so a
// reordering must be made in both.
const char16_t* const kColumns[]
    = {u"PLCOLOR_USE", u"PLCOLOR_COLOR", u"PLCOLOR_VALUE", u"PLCOLOR_SIGN", u"PLCOLOR_NAME"};

struct DefaultClass
{
    const char16_t* name;
    int r, g, b;
};

// DefaultPL gives entry i the limit i, so the order carries meaning: entry 5 covers values above 4
// up to 5. The last entry takes whatever lies above the others.
const DefaultClass kDefaultClasses[CDataLegend::COLOR_COUNT] = {
    {u"PL=0", 200, 40, 255},
    {u"～1", 160, 80, 200},
    {u"～2", 120, 120, 160},
    {u"～3", 80, 160, 120},
    {u"～4", 40, 200, 80},
    {u"～5", 0, 230, 40},
    {u"～6", 0, 255, 0},
    {u"～7", 50, 255, 0},
    {u"～8", 100, 255, 0},
    {u"～9", 150, 255, 0},
    {u"～10", 185, 255, 0},
    {u"～11", 220, 255, 0},
    {u"～12", 255, 255, 0},
    {u"～13", 255, 235, 0},
    {u"～14", 255, 205, 0},
    {u"～15", 255, 175, 0},
    {u"～16", 255, 145, 0},
    {u"～17", 255, 115, 0},
    {u"～18", 255, 80, 0},
    {u"～19", 255, 40, 0},
    {u"～20以上", 255, 0, 0},
};

// Returns an empty path when the user cancels, which both callers treat as a reason to stop and
// return false. Only saving asks before overwriting.
CString AskPath(bool open)
{
    DWORD flags = OFN_HIDEREADONLY;
    if (!open)
        flags |= OFN_OVERWRITEPROMPT;
    CFileDialog dialog(open, u".lpl", CString(), flags, kFilter);
    const CString last = SystemConfig::GetLastPL();
    if (!last.IsEmpty())
        dialog.m_ofn.lpstrInitialDir = GetDirFromPath(last);
    if (dialog.DoModal() != IDOK)
        return CString();
    return dialog.GetPathName();
}

CString Flag(int v) { return CString(v != 0 ? u"1" : u"0"); }

} // namespace

CDataLegend::CDataLegend() { Init(); }

void CDataLegend::Init()
{
    m_nSingle0 = 0;
    m_nNorthPosition = 0;
    m_nNorthAdjust = 0;
    m_nScalePosition = 3;
    m_nScaleAdjust = 0;
    m_nScaleShow = 1;
    DefaultPL();
}

// Resets the titles, layout and classes but leaves the north mark and scale alone, so LoadXmlPL
// can call it without disturbing those.
void CDataLegend::DefaultPL()
{
    m_Info.strComment.Empty();
    m_Info.strMapTitle = u"PL値に基づく液状化判定図";
    m_Info.strTitle = u"PL値(液状化指数)";
    m_Info.nPosition = 1;
    m_Info.nAdjust = 0;
    m_Info.nDescend = 0;
    m_Info.nText = 2;
    m_Info.nGrade3 = 0;
    for (int i = 0; i < COLOR_COUNT; ++i) {
        tagCOLORPL& c = m_ColorPL[i];
        c.nUse = 1;
        c.nValue = i;
        c.crColor = RGB(kDefaultClasses[i].r, kDefaultClasses[i].g, kDefaultClasses[i].b);
        // A sign other than 1 makes the limit inclusive in GetColorPL, so a value of exactly 5
        // belongs to class 5, not class 6.
        c.nSign = 2;
        c.strName = kDefaultClasses[i].name;
    }
}

void CDataLegend::Copy(const CDataLegend* source)
{
    CopySingle(source);
    CopyPL(source);
}

void CDataLegend::CopySingle(const CDataLegend* source)
{
    m_nSingle0 = source->m_nSingle0;
    m_nNorthPosition = source->m_nNorthPosition;
    m_nNorthAdjust = source->m_nNorthAdjust;
    m_nScalePosition = source->m_nScalePosition;
    m_nScaleAdjust = source->m_nScaleAdjust;
    m_nScaleShow = source->m_nScaleShow;
}

void CDataLegend::CopyPL(const CDataLegend* source)
{
    m_Info = source->m_Info;
    for (int i = 0; i < COLOR_COUNT; ++i)
        m_ColorPL[i] = source->m_ColorPL[i];
}

// Compares the classes only. Titles and layout, which CopyPL does copy, are compared in IsSame.
bool CDataLegend::IsSamePL(const CDataLegend* other) const
{
    for (int i = 0; i < COLOR_COUNT; ++i)
        if (!(m_ColorPL[i] == other->m_ColorPL[i]))
            return false;
    return true;
}

bool CDataLegend::IsSame(const CDataLegend* other) const
{
    return m_Info == other->m_Info && IsSamePL(other) && m_nSingle0 == other->m_nSingle0
        && m_nNorthPosition == other->m_nNorthPosition && m_nNorthAdjust == other->m_nNorthAdjust
        && m_nScalePosition == other->m_nScalePosition && m_nScaleAdjust == other->m_nScaleAdjust
        && m_nScaleShow == other->m_nScaleShow;
}

// An index outside 0 to 20 gives a default-constructed class instead of reading past the table.
tagCOLORPL CDataLegend::GetPL(int index) const
{
    if (index < 0 || index >= COLOR_COUNT)
        return tagCOLORPL();
    return m_ColorPL[index];
}

// An empty path opens the file dialog, and cancelling it leaves the legend as it was. Once a path
// is known the PL part is reset first, so a failed read returns false with the defaults in place,
// not the former legend.
bool CDataLegend::LoadXmlPL(const CString& pathIn, bool remember)
{
    CString path = pathIn;
    if (path.IsEmpty()) {
        path = AskPath(true);
        if (path.IsEmpty())
            return false;
    }
    DefaultPL();
    // A snapshot taken before the rows are overwritten; it supplies the fallback for each number
    // read below.
    const CDataLegend defaults(*this);

    CXMLLiteParse xml;
    for (const char16_t* tag :
        {u"COMMENT", u"PL_TITLE", u"PL_MAP", u"PL_POSITION", u"PL_ADJUST", u"PL_DESCEND", u"PL_TEXT", u"PL_GRADE3"})
        xml.AddTag(tag);
    // Tags and columns must be registered before ReadXml, since the values are fetched afterwards
    // by these names and numbers.
    const int table = xml.AddTableTag(u"PLCOLOR");
    for (int c = 0; c < 5; ++c)
        xml.SetTableColumn(table, c, kColumns[c]);
    if (!xml.ReadXml(path, false)) {
        if (remember)
            SystemConfig::ResetLastPL();
        return false;
    }

    // The legend holds 21 classes: rows beyond them are ignored.
    const int rows = std::min(xml.GetTableRowCountAt(table), COLOR_COUNT);
    // With fewer than 21 rows the remaining classes keep their defaults: a file of 5 rows replaces
    // classes 0 to 4 only.
    for (int i = 0; i < rows; ++i) {
        tagCOLORPL& c = m_ColorPL[i];
        const tagCOLORPL& d = defaults.m_ColorPL[i];
        c.nUse = StrToInt(xml.GetTableValueAt(table, 0, i), d.nUse);
        c.crColor = COLORREF(StrToInt(xml.GetTableValueAt(table, 1, i), int(d.crColor)));
        // Unlike the other numbers, the limit falls back to BLANK_INT and not to the default of
        // its row.
        c.nValue = StrToInt(xml.GetTableValueAt(table, 2, i), BLANK_INT);
        c.nSign = StrToInt(xml.GetTableValueAt(table, 3, i), d.nSign);
        c.strName = xml.GetTableValueAt(table, 4, i);
    }
    const tagPLINFO& d = defaults.m_Info;
    m_Info.strComment = xml.GetValue(u"COMMENT");
    m_Info.strTitle = xml.GetValue(u"PL_TITLE");
    // An empty title is replaced by the default, whereas an empty comment or class name is
    // accepted as it stands.
    if (m_Info.strTitle.IsEmpty())
        m_Info.strTitle = d.strTitle;
    m_Info.strMapTitle = xml.GetValue(u"PL_MAP");
    if (m_Info.strMapTitle.IsEmpty())
        m_Info.strMapTitle = d.strMapTitle;
    m_Info.nPosition = StrToInt(xml.GetValue(u"PL_POSITION"), d.nPosition);
    m_Info.nAdjust = StrToInt(xml.GetValue(u"PL_ADJUST"), d.nAdjust);
    m_Info.nDescend = StrToInt(xml.GetValue(u"PL_DESCEND"), d.nDescend);
    m_Info.nText = StrToInt(xml.GetValue(u"PL_TEXT"), d.nText);
    m_Info.nGrade3 = StrToInt(xml.GetValue(u"PL_GRADE3"), d.nGrade3);

    if (remember) {
        SystemConfig::SetLastPL(path);
        SystemConfig::UpdateConfig(2);
    }
    return true;
}

// Returns false if the dialog is cancelled or the file cannot be written. The north mark and scale
// are not part of this file.
bool CDataLegend::SaveXmlPL(const CString& pathIn, bool remember)
{
    CString path = pathIn;
    if (path.IsEmpty()) {
        path = AskPath(false);
        if (path.IsEmpty())
            return false;
    }
    CXMLLiteParse xml;
    xml.WriteStartElement(u"VELKO_LIQUID");
    WriteXmlFileHeader(xml, u"PL値", u"1", m_Info.strComment);
    xml.WriteStartElement(u"LEGEND");
    xml.WriteElement(u"PL_TITLE", m_Info.strTitle);
    xml.WriteElement(u"PL_MAP", m_Info.strMapTitle);
    xml.WriteElement(u"PL_POSITION", FormatInt(m_Info.nPosition, BLANK_INT));
    xml.WriteElement(u"PL_ADJUST", FormatInt(m_Info.nAdjust, BLANK_INT));
    xml.WriteElement(u"PL_DESCEND", FormatInt(m_Info.nDescend, BLANK_INT));
    xml.WriteElement(u"PL_TEXT", FormatInt(m_Info.nText, BLANK_INT));
    xml.WriteElement(u"PL_GRADE3", Flag(m_Info.nGrade3));
    // Closes LEGEND, so the class rows become its siblings directly under the root element.
    xml.WriteEndElement();
    for (const tagCOLORPL& c : m_ColorPL) {
        xml.WriteStartElement(u"PLCOLOR");
        xml.WriteElement(kColumns[0], Flag(c.nUse));
        xml.WriteElement(kColumns[1], FormatInt(int(c.crColor), BLANK_INT));
        xml.WriteElement(kColumns[2], FormatInt(c.nValue, BLANK_INT));
        xml.WriteElement(kColumns[3], FormatInt(c.nSign, BLANK_INT));
        xml.WriteElement(kColumns[4], c.strName);
        xml.WriteEndElement();
    }
    xml.WriteEndElement();
    const bool written = WriteXmlFile(xml, path);
    // A file that was not written must not become the settings' legend file.
    if (remember && written) {
        SystemConfig::SetLastPL(path);
        SystemConfig::UpdateConfig(2);
    }
    return written;
}

// Writes the newest layout whatever the version. Load reads the fields by position, so order and
// 32-bit widths must match there, and a new field needs a version test in Load.
void CDataLegend::Store(CArchive& ar, int) const
{
    ar << m_Info.strComment << m_Info.strMapTitle << m_Info.strTitle;
    ar << int32_t(m_Info.nPosition) << int32_t(m_Info.nAdjust) << int32_t(m_Info.nDescend) << int32_t(m_Info.nGrade3)
       << int32_t(m_Info.nText);
    ar << int32_t(m_nSingle0) << int32_t(m_nNorthPosition) << int32_t(m_nNorthAdjust) << int32_t(m_nScalePosition)
       << int32_t(m_nScaleAdjust) << int32_t(m_nScaleShow);
    ar << int32_t(COLOR_COUNT);
    for (const tagCOLORPL& c : m_ColorPL)
        ar << int32_t(c.nUse) << int32_t(c.nValue) << uint32_t(c.crColor) << int32_t(c.nSign) << c.strName;
}

// Reads into a fresh legend and assigns it only at the end, so an exception midway leaves this one
// unchanged. Versions below 37 hold no legend and give the defaults.
void CDataLegend::Load(CArchive& ar, int version)
{
    CDataLegend read;
    if (version >= 37) {
        tagPLINFO& h = read.m_Info;
        // Versions 37 to 41 start directly with the title, so reading the two extra strings there
        // would shift everything after them.
        if (version > 41)
            ar >> h.strComment >> h.strMapTitle;
        ar >> h.strTitle;
        // The text setting starts from its default because versions 37 to 39 do not store it.
        int32_t position = 0, adjust = 0, descend = 0, grade3 = 0, text = h.nText;
        ar >> position >> adjust >> descend >> grade3;
        if (version >= 40)
            ar >> text;
        h.nPosition = position;
        h.nAdjust = adjust;
        h.nDescend = descend;
        h.nGrade3 = grade3;
        h.nText = text;
        // All six numbers are present from version 37 and must be consumed to keep the position,
        // but before 39 only the first is used and the other five keep their defaults.
        int32_t single[6] = {};
        for (int32_t& v : single)
            ar >> v;
        read.m_nSingle0 = single[0];
        if (version >= 39) {
            read.m_nNorthPosition = single[1];
            read.m_nNorthAdjust = single[2];
            read.m_nScalePosition = single[3];
            read.m_nScaleAdjust = single[4];
            read.m_nScaleShow = single[5];
        }
        int32_t count = 0;
        ar >> count;
        // The count comes from the stream and bounds the writes into the fixed table, so it is
        // checked first. A smaller count is accepted and leaves the later classes at their
        // defaults.
        if (count < 0 || count > COLOR_COUNT)
            throw CArchiveException(CArchiveException::badIndex);
        for (int i = 0; i < count; ++i) {
            tagCOLORPL& c = read.m_ColorPL[i];
            int32_t use = 0, value = 0, sign = 0;
            uint32_t color = 0;
            ar >> use >> value >> color >> sign >> c.strName;
            c.nUse = use;
            c.nValue = value;
            c.crColor = color;
            c.nSign = sign;
        }
    }
    *this = read;
}

// Returns the first used class whose limit admits the value, so limits are expected to rise with
// the index. With the defaults 0.5 fails class 0 (limit 0) and matches class 1 (limit 1).
COLORREF CDataLegend::GetColorPL(double pl) const
{
    for (int i = 0; i < COLOR_COUNT - 1; ++i) {
        const tagCOLORPL& c = m_ColorPL[i];
        if (!c.nUse)
            continue;
        // The 1e-13 tolerance is passed so that rounding noise does not decide a value lying on a
        // limit.
        const bool match = c.nSign == 1 ? IsLess(pl, c.nValue, 1e-13) : IsLessEqual(pl, c.nValue, 1e-13);
        if (match)
            return c.crColor;
    }
    // No limit admitted the value, so the highest used class takes it: 25 gets the colour of class
    // 20 by default. That class's own limit is not tested above. With no class in use the result
    // is 0, which is black.
    for (int i = COLOR_COUNT - 1; i >= 0; --i)
        if (m_ColorPL[i].nUse)
            return m_ColorPL[i].crColor;
    return 0;
}

// Collects table indices, not colours, to be passed on to GetPL. In descending order k = 0 maps to
// index 20 and k = 20 to index 0; unused classes are left out.
int CDataLegend::GetColorListPL(CUIntArray& list) const
{
    list.RemoveAll();
    for (int k = 0; k < COLOR_COUNT; ++k) {
        const int i = m_Info.nDescend ? COLOR_COUNT - 1 - k : k;
        if (m_ColorPL[i].nUse)
            list.Add(UINT(i));
    }
    return list.GetSize();
}

// Measures by display width or by character count, over the used class names and the title. The
// title counts one less than its measure, and starting from 0 keeps the result from going negative
// when it is empty.
int CDataLegend::GetMaxLengthPL(bool width) const
{
    auto measure = [width](const CString& text) { return width ? GetStrWidth(text) : text.GetLength(); };
    int widest = 0;
    for (const tagCOLORPL& c : m_ColorPL)
        if (c.nUse)
            widest = std::max(widest, measure(c.strName));
    return std::max(widest, measure(m_Info.strTitle) - 1);
}
