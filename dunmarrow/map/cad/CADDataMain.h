#pragma once
// CCADDataMain: a CAD drawing of the core library: a paper sheet with its
// layers, a figure of drawing objects and the binding to the SXF library
// that writes them. A save writes the tables, the outline definitions of
// filled shapes, the sheet and the features, in that order.
#include "map/cad/CADFigure.h"
#include "map/cad/CADSheet.h"
#include "map/cad/CADWriter.h"

class CCADDataMain
{
public:
    CCADDataMain() { m_Figure.m_pOwner = this; }
    CCADDataMain(const CCADDataMain&) = delete;
    CCADDataMain& operator=(const CCADDataMain&) = delete;

    CCADFigure* GetFigure() { return &m_Figure; }
    // The whole save. False when the library failed (GetError says why):
    // then no file was written and an older one of the name is untouched.
    bool Save(const CString& path);
    CString GetError() const { return m_strError; }

    bool Open(const CString& path, int access, const CString& extra1 = CString(), const CString& extra2 = CString());
    void WriteTables();
    void WritePredefinedColors();
    void WriteUserColors();
    void WritePredefinedLineTypes();
    void WriteLineWidths();
    void WriteFonts();
    void WriteCompositeCurves();
    void WriteSheet();
    int WriteAssembly(int kind, const void* record) { return m_Writer.WriteAssemblyName(kind, record); }
    void WriteFeatures();
    bool Close();

    CCADSheet m_Sheet;
    CCADFigure m_Figure;
    CCADWriter m_Writer;

private:
    CString m_strError;
};
