#pragma once
// The CAD output settings: drawing title, paper, scale, datum line, side of
// the soil table, output unit and the layer table. The drawing code addresses
// layers by their index, so the order of the built-in layers never changes.
// A setting is kept in the site file and as a defaults file (.cdst).
#include "framework/OwnArray.h"
#include "framework/String.h"
#include "framework/Types.h"
#include "outside/arninput/DPoint.h"

class CArchive;

namespace arn {

class CLayerSetting
{
public:
    int m_bOutput = 1;
    CString m_item; // what the layer holds (fixed)
    CString m_layerName;
    COLORREF m_color = 0;
    int m_nWidth = 0; // 0-8: 0.13, 0.18, 0.25, 0.35, 0.50, 0.70, 1.00, 1.40, 2.00 mm
    int m_nLineType = 0; // 0 solid, 1 dashed, 2 dotted, 3 dash-dot, 4 dash-dot-dot
    // The number of the layer in the CAD writer's drawing that this setting
    // was bound to by the last composition; -1 for none. It belongs to one
    // drawing only, so it is neither stored nor compared.
    int m_nLayerID = -1;
    bool operator==(const CLayerSetting& o) const;
    // The line width in millimetres.
    double GetWidthMM() const;
};

class CCadSetting
{
public:
    // Layers the drawing code addresses by index.
    enum Layer {
        kLayerTerrain = 0,
        kLayerStratum = 1,
        kLayerStratumPoly = 2,
        kLayerSlip = 3,
        kLayerWater = 4,
        kLayerLoad = 5,
        kLayerCrack = 6,
        kLayerBoring = 7,
        kLayerBoringName = 8,
        kLayerAnchor = 9,
        kLayerAnchorText = 10,
        kLayerMesh = 11,
        kLayerSlice = 12,
        kLayerSliceInfo = 13,
        kLayerTitle = 14,
        kLayerTable = 15,
        kLayerSoilTable = 16,
        kLayerCFaiGraph = 17,
        kLayerDLLine = 18,
        kLayerDLText = 19,
        kLayerRulerTick = 20,
        kLayerRulerValue = 21,
        kLayerPaper = 22,
        kLayerBorder = 23,
        kLayerGeotext = 24,
    };

    CCadSetting();
    ~CCadSetting();
    CCadSetting(const CCadSetting&) = delete;
    CCadSetting& operator=(const CCadSetting&) = delete;

    int GetSize() const { return m_layers.GetSize(); }
    CLayerSetting* GetLayerSetting(int i) const { return (i >= 0 && i < GetSize()) ? m_layers.GetAt(i) : nullptr; }
    // The output switch of layer i; 0 for no such layer.
    int GetLayerUse(int i) const { return GetLayerSetting(i) ? GetLayerSetting(i)->m_bOutput : 0; }
    void Copy(const CCadSetting& other);
    bool operator==(const CCadSetting& other) const;
    // Every member to its built-in value (file name and path emptied).
    void InitData();
    // The layer table to the built-in layers; the other members stay.
    void DefaultLayer();
    // Paper width and height in millimetres (landscape).
    CDPoint GetPaperSize() const;
    // The scale denominator (1000 for 1:1000).
    int GetScale() const;
    // Text height of layer i in sheet millimetres: 5.0 for the title, 2.0
    // for the mesh values and the slice labels (11 and 13), else 2.5.
    double GetTextHeight(int i) const;
    // Model metres that 5 sheet millimetres cover at the scale.
    double GetfontScale() const;
    // The factor of the sheet's furniture sizes.
    double GetFontPaper() const { return 1.0; }
    // A text height in sheet millimetres for a figure h millimetres high:
    // h / 200, at least 2.0.
    double GetCalcTextHeight(double h) const;
    // "S=1:100" for the scale.
    CString GetPaperScaleName() const;
    // Unbinds every layer from the drawing: each control layer number
    // becomes -1, before a composition binds them again.
    void ResetLayerID();

    // Reads the defaults file at m_path; false (and the setting as it was)
    // when it cannot be read.
    bool ReadDefCad();
    // Writes the defaults file at m_path; false when it cannot be written
    // (an existing file is then left as it was).
    bool WriteDefCad() const;
    // The record of the setting in a site file; returns 1.
    int Serialize(CArchive& ar, int version);

    CString m_fileName;
    CString m_path;
    int m_nPaper = 1; // 0-4: A0-A4
    int m_nScale = 3; // 0-6: 1:1000, 1:500, 1:200, 1:100, 1:50, 1:20, 1:10
    CString m_title;
    int m_bAutoDL = 1;
    double m_DL = -9e32;
    int m_nSoilTableSide = 0; // 0 left, 1 right
    int m_bUnitMeter = 1; // 1 metres, 0 millimetres (DWG, DXF)

private:
    COwnArray<CLayerSetting> m_layers;
};

} // namespace arn
