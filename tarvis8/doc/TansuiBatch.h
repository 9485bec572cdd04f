#pragma once
// The ponding landslide batch's table: the global conditions of a family of
// virtual ponding landslides and its sections (a terrain line and a slip line
// each), read from a comma-separated table and written back with the
// computed strengths and the rising and falling water-level steps.
#include "framework/String.h"
#include "outside/arninput/DPoint.h"

#include <array>
#include <vector>

struct CTansuiBatchStep
{
    double wl = 0, fs = 0, pr = 0, R = 0, D = 0;
};

class CTansuiBatchSection
{
public:
    arn::CDPoint left, right;
    // ground_a_length .. slide_c_angle: carried through; they name the
    // detail file.
    std::array<double, 8> shape {};
    std::array<arn::CDPoint, 4> terrain {};
    std::array<arn::CDPoint, 4> slip {};
    double maxDepth = -9999.0;
    double depth = -9999.0, c = -9999.0, tanfai = -9999.0, fai = -9999.0, R = -9999.0, D = -9999.0;
    double minFs = -9999.0, maxPr = -9999.0;
    int valid = 0;
    std::vector<CTansuiBatchStep> up, down;

    bool HasResult() const { return !up.empty() && !down.empty(); }
    // Over both lists; -9999.0 when no step has one.
    double MinFs() const;
    double MaxPr() const;
    // "+100-025+000...csv": each shape value × 10 as a signed integer.
    CString DetailFileName() const;
};

class CTansuiBatch
{
public:
    static const char16_t* const kGlobalKeys[28];
    static const char16_t* const kSectionKeys[28];

    double objective_fs = 1.0;
    int depthtype = 0; // 0-based: 0 is the maximum-height rule
    double max_c = 0.0;
    int reverse_suibotu = 0;
    double reverse_wl = -9999.0;
    double pfs = 1.2;
    double gamma_t = -9999.0, gamma_sat = -9999.0;
    int tansui_range = 0;
    double tansui_hi = -9999.0, tansui_low = -9999.0, tansui_pitch = -9999.0;
    int zanryuritu = 50;
    int round_fs = 0;
    arn::CDPoint left {-9999.0, -9999.0}, right {-9999.0, -9999.0};
    // The five points of the water line; points not given are blank.
    std::array<arn::CDPoint, 5> water {};
    int current = -1;
    std::vector<CTansuiBatchSection> sections;

    // The water-line points that are given.
    std::vector<arn::CDPoint> WaterLine() const;
    // 1 read, 0 the table cannot be read.
    int Load(const CString& path);
    // The result table and a detail file per section with results in the
    // folder named like the table (without extension); written whole or not
    // at all. 1 written, 0 when a file or the folder cannot be written.
    int Save(const CString& resultPath) const;
    // The text of the result table alone.
    QString ResultText() const;
    static QString DetailText(const CTansuiBatchSection& s);
};

// Numbers as the table writes them: the stream form (six significant
// digits) and the fixed form with decimals (0 as "0", -9999 as empty).
QString TansuiStreamNumber(double v);
QString TansuiFixedNumber(double v, int decimals);
