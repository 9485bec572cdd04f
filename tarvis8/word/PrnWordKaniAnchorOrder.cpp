// The anchor-order pages of the Word report: the overview with the
// conditions and the table of every step (by placement order or by the
// construction steps of a cut), then one landscape page per chosen step
// with its values and its section figure. The steps' values come from the
// order report's own readers, so that both reports show the same numbers.
#include "report/PrnManager.h"

#include "doc/ARNwinDoc.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/anchor/AnchorDriver.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/Shape.h"
#include "outside/word/WordServer.h"
#include "report/kinds/PrnArcAnchor.h"

#include <cmath>

namespace {

// The blocks of these pages, apart from the overview's picture, are named by one of these prefixes
// plus a suffix. The suffix digits are full-width characters, so an ASCII digit typed here would
// make a different block name.
const CString kAnchorOrderOp0(u"ＶＰ＿ＫａｎｉＲｅｐｏｒｔＡｎｃｈｏｒＯｐ０＿");
const CString kAnchorOrderDw(u"ＶＰ＿ＫａｎｉＲｅｐｏｒｔＡｎｃｈｏｒＯｐＤｗ＿");

CString AnchorOrderNum(double x, int code) { return CPrnManager::FormatNum(x, code, true, CString()); }

CString AnchorOrderInt(int n) { return CPrnManager::FormatInt(n, int(0x80000000), CString()); }

// Whether step s of the driver's kind has its place among the driver's
// rows: a placement step its anchor row (step 0, the initial state, always),
// a construction step its height line. A step outside writes nothing.
bool AnchorOrderStepExists(const arn::CAnchorData& data, int kind, int s)
{
    // The step pages take their range from the caller, so a negative step has to be turned away
    // before it is used as a row index.
    if (s < 0)
        return false;
    // Step s stands for anchor row s - 1, because step 0 is the state before the first placement.
    // With three anchors, steps 0 to 3 exist, and step 4 fails since 3 < 3 is false.
    if (kind == arn::CAnchorDriver::kOrder)
        return s == 0 || s - 1 < data.GetSizeAllAnchor();
    // Callers dereference AnchorOrderHeight without a test of their own for construction steps;
    // this result is what allows it.
    return AnchorOrderHeight(data, s) != nullptr;
}

} // namespace

// Narrows WordAnchorData to documents whose arc case has m_bOtherCalc set. A non-null result also
// means that m_pWord exists, because WordAnchorData tests it, so callers may dereference the Word
// server once they have tested this pointer.
arn::CAnchorData* CPrnManager::WordAnchorOrderData() const
{
    const arn::CArcCase* arc = m_pDoc ? m_pDoc->GetArcCase() : nullptr;
    if (!arc || !arc->m_bOtherCalc)
        return nullptr;
    return WordAnchorData(22);
}

// Fields keep their value until they are set again, so each group of SetField calls has to come
// before the InsertBlock that shows it. The line count is kept by hand: a block whose height
// changes in the template needs its number changed here too.
void CPrnManager::WordKaniReportAnchorOp0()
{
    const arn::CAnchorData* data = WordAnchorOrderData();
    if (!data)
        return;
    CWordServer& word = *m_pWord;
    const arn::CAnchorDriver& driver = arn::CAnchorDriver::Get();
    // Any kind other than kOrder takes the cut's title and conditions here; the table at the end
    // is stricter about the kind.
    const bool order = driver.m_nKind == arn::CAnchorDriver::kOrder;
    WordGenbaTitle(CString(order ? u"アンカー打設順序による安定度照査" : u"切土+アンカー施工時の安定度照査"));
    WordInsertPicture(CString(u"DANMEN_ANCHORMAE"), CRect(0, 0, 900, 540));
    word.InsertBlock(CString(u"ＶＰ＿Ｐｉｃｔｕｒｅ＿１３"));
    m_nWordLine += 17;
    WordGyokan(2);

    // The method name comes from the report's case, while the shape names below come from the
    // driver's case.
    word.SetField(CString(u"ｓｔｒＳｉｋｉ"), m_pCase ? arn::CCalcDriver::CalcNameFromCase(*m_pCase) : CString());
    const double pFs = data->m_pFs[0];
    word.SetField(CString(u"ｐＦｓ"), AnchorOrderNum(pFs, 13));
    const arn::CCase* current = driver.GetCase();
    const bool repeat = current && current->IsRepeatCaseSetting();
    word.SetField(CString(u"ＡｆｔＴｉｋｅｉ"), AnchorOrderShapeName(current, arn::kTerrain, u""));
    // A repeated circle calculation gets a fixed label in place of the name of a slip shape.
    word.SetField(CString(u"ＳｕｂｅｒｉＤａｔａ"),
        repeat ? CString(u"(繰返し円弧)") : AnchorOrderShapeName(current, arn::kSlideFace, u""));
    word.SetField(CString(u"ＷＬＤａｔａ"), AnchorOrderShapeName(current, arn::kWaterLevel, u"(水位なし)"));
    if (!order) {
        // In a cut the shape names may belong to the case before the cut. The fields already hold
        // the current case's names, so the code below overwrites just those that differ, and a
        // missing before-case leaves the current names standing.
        const arn::CAnchorCutSettings& cut = driver.GetCut();
        word.SetField(CString(u"ＫｉｒｉｄｏＳｔａｒｔ"), AnchorOrderNum(cut.start, 34));
        word.SetField(CString(u"ＫｉｒｉｄｏＥｎｄ"), AnchorOrderNum(cut.end, 34));
        word.SetField(CString(u"ＢｅｆＴｉｋｅｉ"), AnchorOrderShapeName(cut.before, arn::kTerrain, u""));
        if (cut.before) {
            // slipFrom and waterFrom choose the source independently, 0 meaning the case before
            // the cut. The slip name is left alone for repeated circles, or the label set above
            // would be lost.
            if (!repeat)
                word.SetField(CString(u"ＳｕｂｅｒｉＤａｔａ"),
                    AnchorOrderShapeName(cut.slipFrom == 0 ? cut.before : current, arn::kSlideFace, u""));
            if (cut.waterFrom == 0)
                word.SetField(
                    CString(u"ＷＬＤａｔａ"), AnchorOrderShapeName(cut.before, arn::kWaterLevel, u"(水位なし)"));
        }
    }
    word.InsertBlock(kAnchorOrderOp0 + CString(order ? u"１４" : u"１３"));
    m_nWordLine += 11;
    WordSetReturn();
    word.InsertBlock(kAnchorOrderOp0 + CString(u"１５"));
    m_nWordLine += 4;
    word.SetField(
        CString(u"ＦｓＮａｍｅ"), CString(m_pCase && m_pCase->IsRepeatCaseSetting() ? u"最小安全率" : u"安全率"));
    // The table knows two layouts only, so another kind ends the overview after its heading block.
    if (order || driver.m_nKind == arn::CAnchorDriver::kCutStages)
        WordAnchorOrderTable(*data, order);
}

void CPrnManager::WordAnchorOrderTable(const arn::CAnchorData& data, bool order)
{
    CWordServer& word = *m_pWord;
    const CString head = kAnchorOrderOp0 + CString(order ? u"ＨＥＡＤ＿０" : u"ＨＥＡＤ＿３");
    const CString row = kAnchorOrderOp0 + CString(order ? u"ＤＡＴＡ＿１" : u"ＤＡＴＡ＿４");
    // Rebuilding the kind from the flag is enough because the caller admits no kinds but these
    // two.
    const int kind = order ? arn::CAnchorDriver::kOrder : arn::CAnchorDriver::kCutStages;
    // The head's two lines count on the first page as on the later ones, so
    // that the last row of the first page still fits it.
    word.InsertBlock(head);
    m_nWordLine += 2;
    // Starts at the blank value, which no real depth equals, so the first positive cut depth is
    // written out in full.
    double previousCut = -9e32;
    CString text;
    // Not used by name again, but its lifetime spans the rows and the notes below; as a temporary
    // it would be gone before the first row.
    const WordTableTitle title(*this, CString(u"安定度照査結果"));
    for (int i = 0; i < int(data.GetSteps().size()); ++i) {
        // A missing step is passed over without renumbering: the rows after it keep the number of
        // their own index.
        if (!AnchorOrderStepExists(data, kind, i))
            continue;
        // Tested before the row is written, so a row that starts at count 39 is the last on its
        // page and the next one opens a new page under a repeated head.
        if (m_nWordLine >= 40) {
            WordSetReturn();
            word.InsertBlock(head);
            m_nWordLine += 2;
        }
        double fs = -9e32;
        bool excluded = false;
        // Three outcomes: no result leaves both fields empty, an excluded step shows dashes, and
        // otherwise the factor is shown with its judgement. Both fields are set in each case, so
        // that nothing of the previous row remains.
        const bool result = AnchorOrderStepFs(data, i, fs, excluded);
        CString afs, judgement;
        if (result) {
            afs = excluded ? CString(u"-") : AnchorOrderNum(fs, 13);
            judgement = CString(excluded ? u"-" : AnchorOrderJudgement(data, fs));
        }
        word.SetField(CString(u"ＡｎｃＦｓ"), afs);
        word.SetField(CString(u"ｓｔｒＪｕｄｇｅ"), judgement);
        if (order) {
            // Step 0 has no anchor and shows dashes. A later step whose anchor is not found still
            // shows its number, with dashes for the coordinates.
            const arn::CAnchor* a = i > 0 ? data.GetStepAnchor(i) : nullptr;
            word.SetField(CString(u"Ｎｏ"), i > 0 ? AnchorOrderInt(i) : CString(u"-"));
            word.SetField(CString(u"Ｘ"), a ? AnchorOrderNum(a->m_x, 33) : CString(u"-"));
            word.SetField(CString(u"Ｙ"), a ? AnchorOrderNum(a->m_y, 34) : CString(u"-"));
            word.SetField(CString(u"Ｂｉｋｏｕ"), data.GetSteps()[size_t(i)].m_remark);
        } else {
            const arn::CConstructionHeight& h = *AnchorOrderHeight(data, i);
            word.SetField(CString(u"Ｓｔｅｐ"), AnchorOrderInt(i + 1));
            text.Format(u"%d 段目掘削", h.m_nStage);
            word.SetField(CString(u"ＤｉｇＳｔｅｐ"), text);
            word.SetField(CString(u"Ｈｅｉｇｈｔ"), AnchorOrderNum(h.m_height, 38));
            const double cut = h.m_cutDepth;
            // A depth is written only where it changes: 2.0, 2.0, 3.5 give a value, a dash and a
            // value. Zero or a negative depth gives a dash, and a blank one an empty cell.
            if (std::fabs(cut) == 9e32)
                text = CString();
            else if (cut > 0 && cut != previousCut)
                text = AnchorOrderNum(cut, 38);
            else
                text = CString(u"-");
            word.SetField(CString(u"Ｃｕｔ"), text);
            // Updated even after a dash or an empty cell, so the comparison is with the row
            // directly above: 2.0, 0, 2.0 writes the second 2.0 again.
            previousCut = cut;
            WordAnchorOrderRange(h, u"～");
        }
        word.InsertBlock(row);
        m_nWordLine += 1;
    }
    // Anchors that cannot carry their design force are judged under the
    // table, apart from the factor of each step.
    for (const CString& line : AnchorOrderOverLines(data)) {
        word.SetField(CString(u"ＴａＮｏｔｅ"), line);
        word.InsertBlock(kAnchorOrderOp0 + CString(u"１６"));
        m_nWordLine += 1;
    }
}

// Shared by the table and the step pages, which differ only in the text they pass for an empty
// range. The first anchor is a zero-based index and gets 1 added, while the last is shown as
// stored: first 2 and last 5 give "3 ～ 5".
void CPrnManager::WordAnchorOrderRange(const arn::CConstructionHeight& h, const char16_t* none)
{
    int first = 0;
    const int count = AnchorOrderRange(&h, first);
    CString text(none);
    if (count > 0)
        text.Format(u"%d ～ %d", first + 1, h.m_nLastAnchor);
    m_pWord->SetField(CString(u"ＡｎｃＮｏ"), text);
    m_pWord->SetField(CString(u"Ｃｏｕｎｔ"), count > 0 ? AnchorOrderInt(count) : CString(u"-"));
}

// Writes the steps from first to last, both included; a range with first above last writes
// nothing.
void CPrnManager::WordKaniReportAnchorOpDw(int first, int last)
{
    const arn::CAnchorData* data = WordAnchorOrderData();
    const arn::CAnchorDriver& driver = arn::CAnchorDriver::Get();
    const int kind = driver.m_nKind;
    if (!data || (kind != arn::CAnchorDriver::kOrder && kind != arn::CAnchorDriver::kCutStages))
        return;
    CWordServer& word = *m_pWord;
    const bool order = kind == arn::CAnchorDriver::kOrder;
    arn::CAnchorArray all;
    // Collected once for the whole run, as the order pages look up each step's anchor in it to
    // find its number in the arrangement.
    data->GetAreas().GetFullAreaAnchor(all);
    // Counts the pages written, not the steps. For steps 1 to 3 with step 2 missing, the pictures
    // are A001_P000 and A003_P001, and the first page written gets no page break before it.
    int picture = 0;
    CString text;
    for (int s = first; s <= last; ++s) {
        if (!AnchorOrderStepExists(*data, kind, s))
            continue;
        if (picture > 0)
            WordSetReturn();
        if (order) {
            const arn::CAnchor* a = s > 0 ? data->GetStepAnchor(s) : nullptr;
            word.SetField(CString(u"Ｏｒｄｅｒ"), s > 0 ? AnchorOrderInt(s) : CString(u"-"));
            word.SetField(CString(u"Ｘ"), a ? AnchorOrderNum(a->m_x, 33) : CString(u"-"));
            word.SetField(CString(u"Ｙ"), a ? AnchorOrderNum(a->m_y, 34) : CString(u"-"));
            // This is the anchor's number in the arrangement, found by area and position, and may
            // differ from the placement order shown beside it.
            word.SetField(CString(u"ＡｎｃＮｏ"),
                s == 0  ? CString(u"当初状態")
                    : a ? AnchorOrderInt(all.SearchAnchorIndexID(a->m_nArea, a->m_x, a->m_y) + 1)
                        : CString(u"-"));
        } else {
            const arn::CConstructionHeight& h = *AnchorOrderHeight(*data, s);
            word.SetField(CString(u"Ｓｔｅｐ"), AnchorOrderInt(s + 1));
            word.SetField(CString(u"ＤｉｇＳｔｅｐ"), AnchorOrderInt(h.m_nStage));
            word.SetField(CString(u"Ｈｅｉｇｈｔ"), AnchorOrderNum(h.m_height, 38));
            WordAnchorOrderRange(h, u"　～　");
        }
        double fs = -9e32;
        bool excluded = false;
        const bool result = AnchorOrderStepFs(*data, s, fs, excluded);
        // Unlike the table, which leaves a step without a result empty, the page shows a dash both
        // for that and for an excluded step.
        word.SetField(CString(u"ＡｎｃＦｓ"), result && !excluded ? AnchorOrderNum(fs, 13) : CString(u"-"));
        word.InsertBlock(kAnchorOrderDw + CString(order ? u"０" : u"１"));
        m_nWordLine += 1;
        WordGyokan(3);
        text.Format(u"DANMEN_ANCHOR_A%03d_P%03d", s, picture);
        WordInsertPicture(text, CRect(0, 0, 1410, 820));
        // The block is chosen by the page counter, so each page inserts a picture block of its
        // own, matching the P number in the picture's name.
        word.InsertBlock(kAnchorOrderDw + CString(u"２＿") + ToFullWidthNum(picture));
        ++picture;
    }
}
