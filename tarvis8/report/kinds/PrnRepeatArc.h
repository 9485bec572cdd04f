#pragma once
// The report of the repeated arcs: the search conditions and the lists of
// the computed circles.
#include "report/PrnARN.h"

#include <vector>

namespace arn {
class CAnchorData;
struct CRepMeshPoint;
class CRepMesh;
class CArcCase;
class CArcSetRadius;
class CRepeatList;
class CTansuiArc;
} // namespace arn

class CPrnRepeatArc : public CPrnARN
{
public:
    CPrnRepeatArc();
    ~CPrnRepeatArc() override;
    // The search conditions and the list of the computed circles of the
    // document's repeated-arc settings; the caller has bound the view, the
    // case and laid the case-name line.
    void Print();
    // The title and the search conditions only: 10, or 0 with nothing laid
    // when there is no arc set.
    int PrintForNewmark(arn::CArcSetRadius* arcSet, arn::CArcCase* arcCase);
    void PrintJouken();
    virtual void PrintKekka();
    void SetTansuiArc(arn::CTansuiArc* tansui) { m_pTansuiArc = tansui; }

    // The ponding summary's residual rate (a fraction) in per cent, "－"
    // when not positive; the search conditions' mesh text.
    static CString ResidualRateText(double rate, bool byStratum);
    static CString MeshText(int halfMesh, int trace);

    int m_nArcKind = 0;
    int m_nCrack = 0;
    arn::CTansuiArc* m_pTansuiArc = nullptr;

private:
    void PrintStrata();
    void PrintLines(bool pass);
    void PrintSearchRange();
    void PrintArcSet();
    void PrintWeakLayer();
    void PrintCrackGeometry();
    void PrintSummary();
    void PrintDisplay();
    void PrintPlainList();
    void PrintPondedList();
    void PrintCFaiList();
    // The lists of an anchor (countermeasure mode 22) or geotextile (24)
    // search: the works' Fs and force beside each circle.
    void PrintAnchorList();
    void PrintGeotextList();
    void PrintGeotextState(int state);
    // 22 or 24 for the repeated arcs of an anchor or geotextile search,
    // else 0; the works' data the driver computes, null without it.
    int OptionMode() const;
    const arn::CAnchorData* OptionData() const;
    // The circles the works' search computed with the works acting; null
    // before it ran, when the case's own result stands in.
    const arn::CRepMesh* WorksMesh() const;
    // Head, rows and tail of the circles (blocks headBlock to headBlock + 2),
    // each row after its markers: the least Fs and greatest Pr of `state`,
    // or of both states.
    void LayCircleList(const std::vector<const arn::CRepMeshPoint*>& rows, int headBlock, bool seismicInNormal,
        bool bothMarked, int state, const double minFs[2], const double maxPr[2]);
    void PlaceMarker(const CString& form, const CString& block) const;

    arn::CArcCase* m_pArc = nullptr;
    arn::CArcSetRadius* m_pArcSet = nullptr;
    arn::CRepeatList* m_pList = nullptr;
};
