#pragma once
// Everything the slope program has open at one time: the section data, the
// repeated-arc settings, the check list, the cases in document order (the
// input-screen case included) with their arc case, ponding arc and
// countermeasure works, the saved results, the picture-window settings and
// the CAD output settings. The outside libraries' statics are process-wide
// and not held here.
#include "framework/String.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/CalcResArray.h"
#include "outside/arncalc/RepeatList.h"
#include "outside/arninput/CadSetting.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/DPoint.h"
#include "outside/arnplan/MoridokouCheck.h"
#include "outside/arnplan/TansuiArc.h"
#include "outside/arnplan/Taisakukou.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One case document's data.
struct CSiteCase
{
    CSiteCase();
    std::unique_ptr<arn::CCase> pCase;
    std::unique_ptr<arn::CArcCase> pArcCase;
    std::unique_ptr<arn::CTansuiArc> pTansuiArc;
    std::unique_ptr<arn::CTaisakukou> pTaisakukou;
    // The result indexes of the arc case after it was re-linked on loading.
    std::vector<int> serialResult;
    bool IsInputScreen() const { return pCase->m_bInputScreen != 0; }
};

// The draw parameters and corner positions of the picture window.
struct CPictureSettings
{
    CString path; // at most 259 bytes in code page 932
    int16_t show = 0;
    int16_t transparent = 0;
    int32_t alpha = 0;
    int32_t mode = 0;
    double scale = 0.0;
    std::array<arn::CDPoint, 4> corner {};
    bool operator==(const CPictureSettings& o) const;
};

// What a save writes, wherever the program keeps it: the section data, the
// lists, the cases in document order, the stores and the settings.
struct CSiteRef
{
    arn::CConditionList* conditions = nullptr;
    arn::CRepeatList* repeat = nullptr;
    arn::CMoridokouCheckDataSet* check = nullptr;
    std::vector<CSiteCase*> cases;
    int activeCase = -1; // document index into cases
    arn::CCalcResArray* results = nullptr;
    arn::CSaftyDanmen* danmen = nullptr;
    const CPictureSettings* picture = nullptr;
    arn::CCadSetting* cad = nullptr;

    CSiteCase* GetActiveCase() const;
    // 1-based position of the active case among the ordinary cases, -1 none.
    int GetActiveOrdinaryPosition() const;
};

class CSite
{
public:
    // A new site (true) or the empty one a file is read into (false).
    explicit CSite(bool newSite = true);
    ~CSite();
    CSite(const CSite&) = delete;
    CSite& operator=(const CSite&) = delete;

    // The site's objects as a save sees them.
    CSiteRef Ref();
    // The active case, null when none.
    CSiteCase* GetActiveCase();
    // The document index of the k-th ordinary case (1-based), -1 when none.
    int DocumentIndexOfOrdinary(int k) const;

    std::unique_ptr<arn::CConditionList> conditions;
    std::unique_ptr<arn::CRepeatList> repeat;
    std::unique_ptr<arn::CMoridokouCheckDataSet> check;
    std::vector<CSiteCase> cases;
    std::unique_ptr<arn::CCalcResArray> results;
    std::unique_ptr<arn::CSaftyDanmen> danmen;
    CPictureSettings picture;
    arn::CCadSetting cad;
    int activeCase = -1; // document index into cases
};
