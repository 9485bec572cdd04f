#pragma once
// CCaseFigure: what a named figure frame of the tool's printed reports shows
// of the active case. The name decides, rule by rule: the cross-section, the
// FL/ru or RL figure, the countermeasure layout or the terrain model with the
// countermeasure, the slip circles or the slices of one side and phase, or a
// sheet-pile diagram; the background and unknown names show nothing.
#include "framework/String.h"

class CCaseFigure
{
public:
    enum Kind {
        None,
        Section, // "断面図"
        FlRu, // "FL/ru図"
        MeasureLayout, // "対策工配置図"
        TerrainMeasure, // "地形モデル図_対策工"
        Rl, // "RL図"
        Arc, // "円弧_"
        Slice, // "スライス図_"
        ArwDisp, // "変位図"
        ArwMoment, // "曲げモーメント図"
        ArwLoad, // "荷重分布図"
        ArwMeasure, // "矢板設計図"
        ArwLoadSum, // "荷重分布図_荷重合計"
    };
    static constexpr int kLeft = 0;
    static constexpr int kRight = 1;
    static constexpr int kBefore = 0; // before liquefaction
    static constexpr int kAfter = 1;

    // A frame of a printed page: names compared mostly as they stand.
    static CCaseFigure FromFrameName(const CString& name);
    // A figure of the Word reports: its own order of tests, most by what
    // the name contains; the frame analysis's "変位図2" and "曲げモーメント図2"
    // are the wall's diagrams, and the gravel-drain charts, the boring logs
    // and unknown names show nothing of the case.
    static CCaseFigure FromWordName(const CString& name);
    bool IsSheetPile() const { return kind >= ArwDisp; }
    bool operator==(const CCaseFigure&) const = default;

    Kind kind = None;
    int side = kRight; // arcs and slices
    int phase = kBefore; // arcs and slices
};
