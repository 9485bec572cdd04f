#pragma once
// CPrnArcAnchor and CPrnArcGeotext: the sections of the anchor and the
// geotextile reports of the repeated arcs, each laid when called after its
// opening. Until their tables are laid each shows its title line and the
// case's results.
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/Case.h"
#include "report/PrnARN.h"

#include <memory>
#include <vector>

namespace arn {
class CAnchor;
class CAnchorData;
class CArcAnchorResult;
class CConstructionHeight;
class CConditionList;
class CSlice;
}

// A value of the anchor and geotextile reports rounded for its digit code
// in width characters (the blank value as blanks), and unrounded.
CString ArcReportRound(double x, int width, int code);
CString ArcReportValue(double x, int width, int code);
// The decimals a typed tendon size (U, da) is shown with: those of its
// digit code, more where the value was typed finer (up to 3), so that no
// size typed in the other unit of length reads as 0 or rounded off.
int ArcReportTypedDecimals(double x, int code);

// The states an anchor or geotextile report prints of a result: those it
// was computed in, in order (the state it is read in when it holds
// neither); and the name a page gives state q: both of a result of both
// states, the seismic one always.
std::vector<int> ArcReportStates(const arn::CArcAnchorResult& r);
CString ArcReportStateLabel(const arn::CArcAnchorResult& r, int q);
// The sliding sum of state q as the summaries name it: the seismic one
// holds the seismic force's part Te of every slice as well.
CString ArcReportSlidingSum(int q);

// How the design forces of the anchors whose force is checked stand against
// their allowable forces: none is checked, all are within them, or some
// exceed theirs (the factor with the anchors still counts those forces).
enum class ArcAnchorForceCheck { kNone, kWithin, kOver };
ArcAnchorForceCheck ArcAnchorForceChecked(const arn::CAnchorData& data);
// The verdict of that check as the summaries and the effect checks print it
// beside the factor's: "Td ≦ Ta … OK" or "Td ＞ Ta … NG", with what failed
// after it when `words`; empty when no force is checked.
CString ArcAnchorForceVerdict(ArcAnchorForceCheck check, bool words);
// The end of the effect check's sentence "計画安全率を満足して…": the factor
// met or not, and the exceeded forces named as what fails besides.
CString ArcAnchorEffectClosing(bool met, ArcAnchorForceCheck check);
// The notes under the verdicts while some anchor exceeds its allowable
// force: the anchors, numbered as the tables number them, and what the
// factor with the anchors counts on; empty otherwise.
CString ArcAnchorOverNames(const arn::CAnchorData& data);
CString ArcAnchorOverFsNote(ArcAnchorForceCheck check);
// The legend of the dash the restraint tables show for an nα the case's
// formula does not use and for an anchor without a horizontal angle αH.
CString ArcAnchorUnusedNote();

// The steps of a driving order or a cut with anchors as the order reports
// show them: the construction height of step i of a cut (null outside the
// list); the anchors a cut's step installs, their number (0 none, also
// before the first anchor) and the index of the first; the Fs with the
// anchors of step i and whether the step is left out, false when the step
// has no computed result or lies outside the steps.
const arn::CConstructionHeight* AnchorOrderHeight(const arn::CAnchorData& data, int i);
int AnchorOrderRange(const arn::CConstructionHeight* h, int& first);
bool AnchorOrderStepFs(const arn::CAnchorData& data, int i, double& fs, bool& excluded);
// The judgement of the factor of a step with its Fs: "OK" or "OUT" against
// the planned factor alone; anchors over their allowable force are judged
// on their own line (AnchorOverLines).
const char16_t* AnchorOrderJudgement(const arn::CAnchorData& data, double fs);
// A line of anchors over their allowable force as a report's note ("※ "
// before it); empty stays empty.
CString AnchorOverNote(const CString& over);
// The anchor-force verdict beside a factor's while the anchors `over` (a
// line of GetOverAllowableText and its kin) exceed their allowable force,
// "Td ＞ Ta … NG" with what failed, then those anchors as a note; no lines
// while none does.
std::vector<CString> AnchorOverLines(const CString& over);
// Those lines under a step table, for the anchors its steps install.
std::vector<CString> AnchorOrderOverLines(const arn::CAnchorData& data);
// The name of the case's active shape of a kind, `none` without one.
CString AnchorOrderShapeName(const arn::CCase* c, int kind, const char16_t* none);

// The calculation anchors (or layers) at the places of the arrangement
// table, each numbered by its calculation index; null where an arrangement
// entry has no calculation anchor.
std::vector<arn::CAnchor*> ArrangedCalcAnchors(arn::CAnchorData& data);

// The arrangement tables of the anchors or the geotextile layers on their
// form: the areas, then each anchor or layer, breaking where the line
// counter reaches a multiple of 39. A layer's area shows the height of its
// line instead of the length, and its row no reaction, anchorage or total
// length.
void PrintArcArrangement(CPrnARN& report, const arn::CAnchorData& data, const CString& form, bool geotext);

// The slices of the soil over a layer's anchorage (between the point where
// it leaves the slip and its far end), with the surcharges of the case
// when they count.
struct SigmaVSlices
{
    arn::CCase work;
    arn::CSliceList list;
    double total[2] = {0, 0};
    bool made = false;
    // The slices the tables list: those between the face's leaning sides
    // (the slivers where the sides meet the ground weigh nothing).
    std::vector<const arn::CSlice*> shown;
    // The force on the anchorage in state q: the soil over it less the
    // water, and the surcharges only where they count (total); the case's
    // loads the slices carry otherwise are no weight of the soil.
    double Wd(int q) const;
};

// A layer whose anchorage the anchorage tables list, the slices over it
// (with the case's surcharges when they count) and a slice's vertical
// surcharge in state q.
bool IsSigmaVListed(const arn::CAnchor* a);
std::unique_ptr<SigmaVSlices> MakeSigmaVSlices(
    const arn::CConditionList& cl, const arn::CCase& c, const arn::CAnchor& layer, bool surcharge);
double SigmaVSurcharge(const arn::CSlice& s, int q);

class CPrnArcAnchor : public CPrnARN
{
public:
    CPrnArcAnchor();
    ~CPrnArcAnchor() override;
    void PrintOrderTitle();
    void PrintOrderKekka();
    // The driving-order figure pages of the stages given; landscape, kept
    // as the second landscape range.
    void PrintOrderDraw(int first, int last);
    void PrintAnchorTitle();
    void PrintAnchorRange();
    void PrintAnchorForce();
    void PrintAnchorEffect();
    void PrintAnchorDetail();

private:
    void PrintSection(const char16_t* title);
    // The value rounded for its digit code in width characters (blank as
    // blanks), and unrounded.
    CString Round(double x, int width, int code) const;
    CString Value(double x, int width, int code) const;
    // A table breaks its page where the line counter reaches a multiple of 39.
    bool PageBreakDue() const;
    // The site texts and the section figure of that Picture.gfm block.
    void PrintSiteBlock(const char16_t* picture);
    // Fs and judgement of driving step i against the planned factor: dashes
    // for an excluded step, empty without a result.
    void StepValues(int i, CString& fs, CString& judgement, int width) const;
};

class CPrnArcGeotext : public CPrnARN
{
public:
    CPrnArcGeotext();
    ~CPrnArcGeotext() override;
    void PrintGeotextTitle();
    void PrintGeotextRange();
    void PrintGeotextForce();
    void PrintGeotextEffect();
    // The vertical force on each layer's anchorage, slice by slice, and the
    // surcharges that act on it: once per state of the seismic setting.
    void PrintSigmaV();
    void PrintSigmaVTable(int q);
    void PrintSliceKaju();
    void PrintSliceKajuTable(int q);
    // The summary page for the seismic setting given (0 normal, 1 both, 2
    // seismic), the two tables of state q and the judgement page of state q.
    void PrintGeotextSummary(int quake);
    void PrintGeotextTensile(int q);
    void PrintGeotextJudge(int q);

private:
    void PrintSection(const char16_t* title);
    CString Round(double x, int width, int code) const;
    CString Value(double x, int width, int code) const;
    bool PageBreakDue() const;
    int Quake() const;
    // Under a verdict of state q that rests on a circle other than the
    // state's least with the layers over the listed circles: the block with
    // the note naming that circle in `slot` and the next.
    void PrintLowerCircleNote(
        const CString& form, const CString& block, int slot, const arn::CArcAnchorResult& r, int q);
};
