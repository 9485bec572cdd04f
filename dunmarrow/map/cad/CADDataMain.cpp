/*
 * Runs one save of a drawing: it opens the file through m_Writer, writes the tables, fill
 * outlines, sheet and objects, then closes the file and reports the outcome. Results of the single
 * writes are not tested here; the writer remembers the first failure and Save asks for it after
 * Close. The tables come first because collecting colours and fonts fills the writer's lists, from
 * which the objects later take their numbers. Outlines precede features because a fill refers to
 * its outline by number.
 */
#include "map/cad/CADDataMain.h"

#include "map/cad/ObjCircle.h"
#include "map/cad/ObjPolyLine.h"
#include "model/AppTitle.h"
#include "sxf/SxfTables.h"

bool CCADDataMain::Save(const CString& path)
{
    m_strError.Empty();
    m_Writer.Reset();
    if (!Open(path, 1)) {
        m_strError = m_Writer.GetError();
        m_Writer.Reset();
        return false;
    }
    WriteTables();
    WriteCompositeCurves();
    WriteSheet();
    WriteFeatures();
    // The library discards the file when any record failed.
    const bool ok = Close() && !m_Writer.IsFailed();
    if (!ok)
        m_strError = m_Writer.GetError();
    // Reset clears the writer's mode and error text, so both Close and the copy of the message
    // have to come before it.
    m_Writer.Reset();
    return ok;
}

bool CCADDataMain::Open(const CString& path, int access, const CString&, const CString&)
{
    // The mode must be set before the writer opens the file, since the writer's Open and its later
    // calls pick their library function by it.
    const int mode = m_Writer.SetModeFromPath(path);
    // The header names the tool, never the folder of the file.
    const CString title = GetAppTitleStr();
    return m_Writer.Open(path, access, 1e-8, 1e-8, 1e-8, 2, mode, title, title, title, CString()) >= 0;
}

void CCADDataMain::WriteTables()
{
    // The Reset in Save put the origin back to (0, 0), so it is set again here, before any object
    // adds it to its coordinates.
    m_Writer.SetOrigin(m_Sheet.m_Origin.x, m_Sheet.m_Origin.y);
    for (int i = 0; i < m_Sheet.GetLayerCount(); ++i) {
        SxfLayerRecord r;
        CCADWriter::SetText(r.name, m_Sheet.GetLayerName(i));
        r.displayFlag = 1;
        m_Writer.WriteTable(SXF_TABLE_LAYER, &r);
    }
    m_Figure.CollectUserColors(m_Writer.m_UserColors);
    WritePredefinedColors();
    WriteUserColors();
    WritePredefinedLineTypes();
    WriteLineWidths();
    m_Figure.CollectFonts(m_Writer.m_FontNames);
    WriteFonts();
}

void CCADDataMain::WritePredefinedColors()
{
    for (const char16_t* name : kSxfColourNames) {
        SxfNameRecord r;
        CCADWriter::SetText(r.name, CString(name));
        m_Writer.WriteTable(SXF_TABLE_PREDEFINED_COLOUR, &r);
    }
}

void CCADDataMain::WriteUserColors()
{
    // List order matters: GetUserColorNo numbers index 0 as 17, index 1 as 18 and so on.
    for (int i = 0; i < m_Writer.m_UserColors.GetSize(); ++i) {
        const COLORREF c = m_Writer.m_UserColors.GetAt(i);
        SxfUserColourRecord r {GetRValue(c), GetGValue(c), GetBValue(c)};
        m_Writer.WriteTable(SXF_TABLE_USER_COLOUR, &r);
    }
}

void CCADDataMain::WritePredefinedLineTypes()
{
    for (const char16_t* name : kSxfLineTypeNames) {
        SxfNameRecord r;
        CCADWriter::SetText(r.name, CString(name));
        m_Writer.WriteTable(SXF_TABLE_PREDEFINED_LINETYPE, &r);
    }
}

void CCADDataMain::WriteLineWidths()
{
    for (double w : kSxfLineWidths) {
        SxfLineWidthRecord r {w};
        m_Writer.WriteTable(SXF_TABLE_LINE_WIDTH, &r);
    }
}

void CCADDataMain::WriteFonts()
{
    for (int i = 0; i < m_Writer.m_FontNames.GetSize(); ++i) {
        SxfNameRecord r;
        CCADWriter::SetText(r.name, m_Writer.m_FontNames.GetAt(i));
        m_Writer.WriteTable(SXF_TABLE_TEXT_FONT, &r);
    }
}

void CCADDataMain::WriteCompositeCurves()
{
    for (int i = 0; i < m_Figure.GetSize(); ++i) {
        CObjCommon* obj = m_Figure.GetAt(i);
        if (obj->GetKind() == CAD_POLYGON) {
            auto* poly = static_cast<CObjPolygon*>(obj);
            if (poly->IsPaint()) {
                poly->SetWriter(&m_Writer);
                poly->WriteOutline();
            }
        } else if (obj->GetKind() == CAD_CIRCLE) {
            // Arcs derive from CObjCircle but carry the kind CAD_ARC, so they get no outline here.
            auto* circle = static_cast<CObjCircle*>(obj);
            if (circle->m_bPaint) {
                // WriteOutline returns -1 without a writer, and WriteFeatures hands the writers
                // out only later.
                circle->SetWriter(&m_Writer);
                circle->WriteOutline();
            }
        }
    }
}

void CCADDataMain::WriteSheet()
{
    SxfSheetRecord r;
    CCADWriter::SetText(r.name, CString(u"Figure1"));
    r.type = m_Sheet.GetSXFSheetType();
    r.orientation = m_Sheet.m_nLandscape;
    // Size index 5 in landscape gives type 9 with 1030 x 728; index 2 gives type 2 with 0 x 0.
    const CDPoint free = m_Sheet.GetFreeSize();
    r.freeWidth = int(free.x);
    r.freeHeight = int(free.y);
    WriteAssembly(SXF_ASSEMBLY_SHEET, &r);
}

void CCADDataMain::WriteFeatures()
{
    for (int i = 0; i < m_Figure.GetSize(); ++i) {
        CObjCommon* obj = m_Figure.GetAt(i);
        obj->SetWriter(&m_Writer);
        obj->Write();
    }
    // The objects do not keep the writer beyond the save.
    for (int i = 0; i < m_Figure.GetSize(); ++i)
        m_Figure.GetAt(i)->SetWriter(nullptr);
}

bool CCADDataMain::Close() { return m_Writer.Close() >= 0; }
