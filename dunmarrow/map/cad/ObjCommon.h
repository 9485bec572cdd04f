#pragma once
// CObjCommon: the base of the drawing objects of a CAD figure: kind code,
// layer, colour with its number in the file's colour tables, line type and
// width, and the writer it writes itself through during a save.
#include "framework/Types.h"

class CCADWriter;

// Kind codes of the drawing objects.
enum : int {
    CAD_LINE = 1,
    CAD_POLYLINE = 2,
    CAD_POLYGON = 3,
    CAD_CIRCLE = 10,
    CAD_ARC = 11,
    CAD_TEXT = 20,
    CAD_HIKI_GENERAL = 30,
    CAD_HIKI_MIDDLE = 31,
    CAD_SUNPOU = 40,
    CAD_MEMORI = 50,
    CAD_MARKING = 200,
};

class CObjCommon
{
public:
    CObjCommon() = default;
    virtual ~CObjCommon() = default;
    CObjCommon(const CObjCommon&) = delete;
    CObjCommon& operator=(const CObjCommon&) = delete;

    // Layer, line type, colour number, colour and line width; objects with
    // parts of their own pass them on.
    virtual void CopyAttribute(const CObjCommon* other);
    virtual void SetOption(int option) { m_nOption = option; }
    // Texts, leader labels and dimensions: their fonts enter the font table.
    virtual bool IsAnnotation() const;
    virtual void SetWriter(CCADWriter* writer) { m_pWriter = writer; }
    // The result of the last library call, or -1 when nothing was written.
    virtual int Write() { return -1; }

    void SetKind(int kind) { m_nKind = kind; }
    int GetKind() const { return m_nKind; }
    void SetLayer(int layer) { m_nLayer = layer; }
    int GetLayer() const { return m_nLayer; }
    void SetLineType(int type) { m_nLineType = type; }
    void SetLineWidth(int width) { m_nLineWidth = width; }
    // The colour; its number follows when it is one of the 16 predefined.
    void SetColor(COLORREF colour);
    COLORREF GetColor() const { return m_crColor; }
    // The user colour number the writer lists for the colour, else the
    // stored number.
    int GetColorNo() const;
    bool IsPredefinedColor() const { return FindPredefinedColor(m_crColor) != -1; }
    // 1 to 16, or -1 for a colour outside the predefined table.
    static int FindPredefinedColor(COLORREF colour);
    // The colour of a predefined number; black for a number outside 1 to 16.
    static COLORREF PredefinedColor(int no);
    // The colour number for a colour with the number stored beside it.
    int ColorNoFor(COLORREF colour, int stored) const;
    CCADWriter* GetWriter() const { return m_pWriter; }

    int m_nKind = -1;
    int m_nLayer = 1;
    int m_nCurveID = -1; // outline definition of a filled polygon or circle
    int m_nColorNo = 1;
    COLORREF m_crColor = 0;
    int m_nLineType = 1;
    int m_nLineWidth = 1;
    int m_nOption = 0;

protected:
    CCADWriter* m_pWriter = nullptr; // borrowed during a save
};
