// The region file (.lxp): the tool's own Shift_JIS XML form of a polygon list.
#include "framework/FileDialog.h"
#include "framework/MessageBox.h"
#include "framework/WaitCursor.h"
#include "geometry/CommonFunc.h"
#include "map/GeoMapXYPolyArray.h"
#include "model/xml/XMLLiteParse.h"
#include "model/xml/XmlFile.h"

namespace {

const char16_t* const kFileInfo = u"平面直角座標";

// The order must match the names in FlagOf, whose index is the flag; fCount sizes both that table
// and the reader's inside array.
enum Flag { fRegion, fLabel, fOuter, fInner, fXY, fClosed, fVersion, fCount };

int FlagOf(const CString& name)
{
    static const char16_t* const names[fCount] = {u"領域", u"属性", u"外周", u"内周", u"XY", u"連結", u"FILE_VER"};
    for (int i = 0; i < fCount; ++i)
        if (name == names[i])
            return i;
    return -1;
}

} // namespace

// Walks the token list as a small state machine: start and end tags switch the inside flags, and
// each text is handled by the flags set at that moment. Tags that FlagOf does not know are
// skipped, but the text within them is still judged by the flags around it.
bool CGeoMapXYPolyArray::LoadXML(const CString& path, bool showMessage)
{
    {
        CXMLLiteParse header;
        header.AddTag(u"FILE_INFO");
        // Only a file that reads well and names another kind is refused here with the message. One
        // that cannot be read falls through to the second ReadXml, which returns false silently.
        if (header.ReadXml(path, false) && header.GetValue(u"FILE_INFO") != kFileInfo) {
            if (showMessage)
                AfxMessageBox(u"座標データ形式のファイルではありません。", MB_OK);
            return false;
        }
    }

    CWaitCursor wait;
    CXMLLiteParse parse;
    parse.SetTokenMode(true);
    if (!parse.ReadXml(path, false))
        return false;

    // The regions are read into a list of their own and appended only when
    // the whole file was walked.
    COwnArray<CGeoMapXYPoly> read;
    const CXMLLiteTokenList& tokens = parse.GetReadTokens();
    bool inside[fCount] = {};
    int version = 1;
    int closed = 0;
    CGeoMapXYPoly* current = nullptr;
    CGeoMapXYPoly* ring = nullptr;
    for (int i = 0; i < tokens.GetSize(); ++i) {
        int kind = 0;
        CString text;
        tokens.GetKindName(i, kind, text);
        if (kind == CXMLLiteTokenList::kindStart) {
            const int f = FlagOf(text);
            if (f < 0)
                continue;
            inside[f] = true;
            if (f == fRegion) {
                current = read.AddNew();
                // Decided at the region's start tag, so the version and the closed flag must stand
                // before the regions in the file. Version 1 ignores the flag and takes every
                // region as closed.
                current->m_nClosed = version == 1 ? 1 : closed;
                ring = nullptr;
            } else if (f == fInner && current) {
                ring = current->AddChild();
            }
        } else if (kind == CXMLLiteTokenList::kindEnd) {
            const int f = FlagOf(text);
            if (f < 0)
                continue;
            inside[f] = false;
            if (f == fRegion)
                current = nullptr;
            else if (f == fInner)
                ring = nullptr;
        } else if (kind == CXMLLiteTokenList::kindText) {
            if (inside[fVersion]) {
                version = StrToInt(text, INT_MIN);
            } else if (inside[fClosed]) {
                closed = StrToInt(text, INT_MIN);
            } else if (inside[fLabel]) {
                if (current)
                    current->m_strLabel = text;
            } else if (inside[fXY] && (inside[fOuter] || inside[fInner])) {
                const int comma = text.Find(u',');
                if (comma < 0)
                    continue;
                // Vertices go to the region itself while the outer ring is open, otherwise to the
                // hole begun last. Outside a region there is no target and the pair is dropped.
                CGeoMapXYPoly* target = inside[fOuter] ? current : ring;
                if (!target)
                    continue;
                target->AddNew(StrToDouble(text.Left(comma), 4), StrToDouble(text.Mid(comma + 1), 4));
            }
        }
    }
    // RemoveAll(false) hands the polygons over instead of freeing them. The label points are then
    // worked out for the whole list, including polygons that were there before.
    for (auto& p : read.RemoveAll(false))
        m_list.Add(std::move(p));
    for (const auto& p : m_list)
        p->CalcInnerPoint();
    return true;
}

bool CGeoMapXYPolyArray::WriteXML(const CString& path) const
{
    CXMLLiteParse xml;
    xml.ClearWriteTokens();
    xml.WriteStartElement(u"VELKO_LIQUID");
    WriteXmlFileHeader(xml, kFileInfo, u"2", CString());
    // One flag serves the whole file and is taken from the first polygon; an empty list writes 0.
    // It is written ahead of the regions because LoadXML needs it at each region's start tag.
    xml.WriteElement(u"連結", GetSize() > 0 && GetAt(0)->m_nClosed ? u"1" : u"0");
    auto writeRing = [&xml](const CGeoMapXYPoly* ring) {
        for (int i = 0; i < ring->GetSize(); ++i) {
            CString xy;
            // Four decimals, padded to eleven places: 12.5 becomes 12.5000 with four blanks before
            // it. LoadXML splits the pair at the first comma.
            xy.Format(u"%11.4f, %11.4f", ring->GetAt(i)->m_dX, ring->GetAt(i)->m_dY);
            xml.WriteElement(u"XY", xy);
        }
    };
    for (const auto& p : m_list) {
        xml.WriteStartElement(u"領域");
        xml.WriteElement(u"属性", p->m_strLabel);
        xml.WriteStartElement(u"外周");
        writeRing(p.get());
        xml.WriteEndElement();
        for (int c = 0; c < p->GetChildSize(); ++c) {
            xml.WriteStartElement(u"内周");
            writeRing(p->GetChild(c));
            xml.WriteEndElement();
        }
        xml.WriteEndElement();
    }
    xml.WriteEndElement();
    return WriteXmlFile(xml, path);
}

bool CGeoMapXYPolyArray::SaveXML()
{
    CFileDialog dlg(
        FALSE, u".lxp", CString(), OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY, u"領域座標データ (*.lxp)|*.lxp||");
    // Cancelling returns false just as a failed write does, so a caller cannot tell the two apart
    // by the result.
    if (dlg.DoModal() != IDOK)
        return false;
    CWaitCursor wait;
    return WriteXML(dlg.GetPathName());
}
