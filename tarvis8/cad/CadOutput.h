#pragma once
// CCadOutput: composes the CAD sheets of calculated cases on the CAD
// writer's drawing: the slice-division figure with the effective-
// resistance figure of one case, and the safety cross-section sheet of one
// case or of the site's safety-factor flow. It takes the section (the
// condition list with its coordinate range), the case or none, its
// countermeasure data, the CAD setting with its layers, the seismic mode,
// the safety cross-section and the drawing; a result is computed again on
// a copy of the case, which is never changed.
#include "framework/String.h"
#include "framework/Types.h"

#include <map>
#include <memory>
#include <utility>

class CV_Zl5Gen7;

namespace arn {
class CCadSetting;
class CCase;
class CConditionList;
class CDPoint;
class CTaisakukou;
class CTansuiData;
class CSaftyDanmen;
} // namespace arn

// A pen the composer made in the drawing, by its number there.
struct CCadPen
{
    void Set(const CString& penName, int type, int penWidth, COLORREF penColour, COLORREF reverseColour)
    {
        name = penName;
        lineType = type;
        width = penWidth;
        colour = penColour;
        reverse = reverseColour;
    }
    CString name;
    int lineType = 0;
    int width = 0;
    COLORREF colour = 0;
    COLORREF reverse = 0;
};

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

    // ---- the safety cross-section sheet ----
    void SetSaftyDanmen(arn::CSaftyDanmen* danmen) { m_pDanmen = danmen; }
    // The model point (metres) at the middle of the paper: the middle of
    // the section's range across, and up from its bottom by half the paper
    // less the room of the title below; (0, 0) without a range.
    void GetDrawCenter(double& x, double& y) const;
    // The sheet: frame and title, the result table of the single case or
    // the flow of the safety cross-section, and the section of the single
    // case or of every flow entry with a result, at the blocks of its
    // layout record.
    void DrawSaftyDanmen();
    // Patterns 0 to 2 place the blocks; 3 keeps them. Sets the block unit.
    void SetSaftyDanmenPos();
    // In the hand-made pattern, the ticked blocks move by a tenth of a
    // block unit: 0 up, 1 down, 2 left, 3 right.
    void MoveFigurePos(int direction);
    double BlockUnitX() const { return m_blockUnitX; }
    double BlockUnitY() const { return m_blockUnitY; }
    // The font scale: model metres of 5 mm of paper.
    double FontScale() const;
    // Whether the sheet draws on layer setting i; the others are greyed in
    // the layer table of the sheet's dialog.
    static bool SheetUsesLayer(int i);
    // The pens the composer keeps by their number in the drawing, and the
    // work pens (slip line, second work line, thin black; -1 none).
    std::map<int, CCadPen>& Pens() { return m_pens; }
    void SetWorkPens(int slide, int notAnchor, int thin)
    {
        m_nPenSlide = slide;
        m_nPenNotAnchor = notAnchor;
        m_nPenThin = thin;
    }

private:
    void SetFigureView();
    void DrawSaftyFrame();
    void DrawSaftyTitle();
    void DrawSaftySection(const arn::CCase& c);
    void DrawSaftyResultTable(const arn::CCase& c);
    void DrawSaftyFlowTable();
    // The model point of a block's top left corner.
    std::pair<double, double> BlockCorner(int block) const;
    // The margin inside the paper (metres): two font scales on A0 and A1,
    // one on smaller papers.
    double SheetMargin() const;
    // Selects the layer of setting i; false when it is off or unbound.
    bool UseLayer(int i) const;
    void SheetText(const CString& text, double x, double y, double height, short align) const;
    void SheetRect(double left, double bottom, double right, double top) const;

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
    arn::CSaftyDanmen* m_pDanmen = nullptr;
    double m_blockUnitX = 1;
    double m_blockUnitY = 1;
    std::map<int, CCadPen> m_pens;
    int m_nPenSlide = -1;
    int m_nPenNotAnchor = -1;
    int m_nPenThin = -1;
};
