#pragma once
// CCadOutput: composes the slice-division figure and the effective-
// resistance figure of a calculated case on the CAD writer's drawing. It
// takes the section (the condition list with its coordinate range), the
// case, its countermeasure data, the CAD setting with its layers, the
// seismic mode and the drawing; the result is computed again on a copy of
// the case, which is never changed.
#include <memory>

class CV_Zl5Gen7;

namespace arn {
class CCadSetting;
class CCase;
class CConditionList;
class CDPoint;
class CTaisakukou;
class CTansuiData;
} // namespace arn

class CCadOutput
{
public:
    CCadOutput();
    ~CCadOutput();
    CCadOutput(const CCadOutput&) = delete;
    CCadOutput& operator=(const CCadOutput&) = delete;

    void SetConditionList(const arn::CConditionList* cl, const arn::CCase* c);
    void SetTaisakukou(arn::CTaisakukou* works) { m_pTaisakukou = works; }
    // The ponding data whose level the case is, and whether the level is
    // of the falling phase.
    void SetTansuiData(const arn::CTansuiData* data, bool down);
    void SetCadSetting(arn::CCadSetting* setting) { m_pSetting = setting; }
    // 0 normal, 2 seismic.
    void SetQuake(int quake);
    void SetCad(CV_Zl5Gen7* cad) { m_pCad = cad; }

    // The middle of the section's coordinate range; false when the section
    // has neither a range nor shapes.
    bool GetRangeCenter(arn::CDPoint& centre) const;
    // centre in: the middle of the section's range; out: the model point
    // (metres) that goes to the middle of the paper, moved down for the
    // effective-resistance figure and the titles below the section.
    void GetDrawCenter(arn::CDPoint& centre) const;
    // Both figures with their texts onto the drawing's layers bound to the
    // setting; false when the case gives no slices to draw.
    bool DrawSliceRuSheet();

private:
    struct Result;
    // The slices of the case in the state drawn, computed once.
    const Result* Calculate() const;

    const arn::CConditionList* m_pCl = nullptr;
    const arn::CCase* m_pCase = nullptr;
    arn::CTaisakukou* m_pTaisakukou = nullptr;
    const arn::CTansuiData* m_pTansui = nullptr;
    bool m_bTansuiDown = false;
    arn::CCadSetting* m_pSetting = nullptr;
    int m_nQuake = 0;
    CV_Zl5Gen7* m_pCad = nullptr;
    mutable std::unique_ptr<Result> m_result;
};
