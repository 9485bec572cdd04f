/*
 * Copies a case's settings from the arn classes into a CQrCmnTransfer, and builds the names of the
 * hand-over folder and files. FillDesignated serves a single arc and FillRepeated a range of arcs,
 * while FillCommon adds what both share. All three write to the same m_jouken, FillCommon only
 * through SetRegDist. Part of the source is static state of CCase, CSliceList and CUnitFilter, so
 * the result reflects the settings in force at the time of the call.
 */
#include "app/HandOver.h"

#include "model/transfer/QrCmnTransfer.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/ArcSetRadius.h"
#include "outside/arncalc/RepeatList.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/PathHelpers.h"
#include "outside/arninput/UnitFilter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace handover {

namespace {

// The pitch of a range walked in count steps; 1.0 for a single value.
double Pitch(double from, double to, int count) { return count > 1 ? (to - from) / double(count - 1) : 1.0; }

} // namespace

CString HandOverFolder(const CString& sitePath)
{
    if (sitePath.IsEmpty())
        return CString();
    const QFileInfo info(sitePath.ToQString());
    // Only the last extension is dropped: "/a/site.v2.dat" gives "/a/site.v2".
    return CString(info.dir().filePath(info.completeBaseName()));
}

CString CaseFileName(const arn::CCase& c) { return arn::TranslateToSafeFileName(c.GetCaseName()); }

CString FilePath(const CString& folder, const CString& name, const char16_t* extension)
{
    // The extension is appended as it stands, so it must bring its own dot.
    return CString(QDir(folder.ToQString()).filePath(name.ToQString() + QString::fromUtf16(extension)));
}

void FillDesignated(CQrCmnTransfer& t, const arn::CCase& c, double cx, double cy, double r)
{
    t.m_arcSetA.SetKind(0);
    // A single arc is a range whose two ends are equal, with the pitch 1.0 that Pitch also gives
    // for one value.
    t.m_arcSetA.SetCenterX(cx, cx, 1.0);
    t.m_arcSetA.SetCenterY(cy, cy, 1.0);
    t.m_arcSetA.SetThird(r, r, 1.0);
    // The NU0 and Bunbo flags are handed over inverted: 0 in the case becomes 1 here, anything
    // else 0. FillRepeated does the same.
    t.m_jouken.SetJouken(0, 1, arn::CCase::GetNU0() == 0 ? 1 : 0, c.GetIsBunbo() == 0 ? 1 : 0, arn::CCase::GetGanmaW());
}

void FillRepeated(CQrCmnTransfer& t, const arn::CCase& c, const arn::CArcCase& arcCase, const arn::CRepeatList* list)
{
    const arn::CRepeateKey& key = arcCase.GetKey();
    // Without a list or an active arc set, the kind, centre ranges and third value of t stay as
    // they were.
    if (const arn::CArcSetRadius* set = list ? list->GetActiveArcset(&arcCase) : nullptr) {
        CQrCmnArcSetRadius& a = t.m_arcSetA;
        a.SetKind(set->m_nKind);
        a.SetCenterX(set->m_x0, set->m_x1, Pitch(set->m_x0, set->m_x1, set->m_nx));
        a.SetCenterY(set->m_y0, set->m_y1, Pitch(set->m_y0, set->m_y1, set->m_ny));
        // The ends are part of the count: 10 to 20 in 5 steps gives (20 - 10) / 4 = 2.5.
        const double rPitch = Pitch(set->m_r0, set->m_r1, set->m_nr);
        // The kind decides which values are meaningful: kPass1 has a point and no third range, and
        // kLine hands over two points and only the pitch of the third range.
        switch (set->m_nKind) {
        case arn::CArcSetRadius::kRadius:
        case arn::CArcSetRadius::kDepth:
            a.SetThird(set->m_r0, set->m_r1, rPitch);
            break;
        case arn::CArcSetRadius::kPass1:
            a.SetPoint1(set->m_pass[0].x, set->m_pass[0].y);
            break;
        case arn::CArcSetRadius::kPass2:
            a.SetThird(set->m_r0, set->m_r1, rPitch);
            a.SetPoint1(set->m_pass[0].x, set->m_pass[0].y);
            a.SetPoint2(set->m_pass[1].x, set->m_pass[1].y);
            break;
        case arn::CArcSetRadius::kLine:
            a.SetPoint1(set->m_pass[0].x, set->m_pass[0].y);
            a.SetPoint2(set->m_pass[1].x, set->m_pass[1].y);
            a.SetThirdPitch(rPitch);
            break;
        default:
            break;
        }
    }
    // The lines the arc case uses, each a shape named by its number.
    const auto lines = [&](int kind, CQrCmnArcNotLine& out) {
        // Kind 3 selects the pass lines, another kind the not-lines; only pass lines carry a
        // condition. The lambda uses list unchecked, so it may be called only when list is not
        // null.
        out.SetFlag(kind == 3 ? list->GetPassCondition() : 0, int(arn::CRepeatList::GetLineColor(kind)));
        const int n = kind == 3 ? list->GetActivePassLineSize(&arcCase) : list->GetActiveNotLineSize(&arcCase);
        for (int i = 0; i < n; ++i) {
            const arn::CArcNotLine* line
                = kind == 3 ? list->GetActivePassLine(i, &arcCase) : list->GetActiveNotLine(i, &arcCase);
            if (!line)
                continue;
            CQrCmnShape shape;
            // The name follows the position in the list, so a skipped null line leaves a gap:
            // entries 0 and 2 are named 1 and 3.
            shape.SetName(arn::GetIntStr(i + 1));
            for (int j = 0; j < line->GetShape().GetSize(); ++j)
                if (const arn::CDPoint* p = line->GetShape().GetAt(j); p->IsValidPoint()) {
                    CQrCmnVertex v;
                    // The vertex keeps its original index j; an invalid point is left out without
                    // renumbering those after it.
                    v.Set(j, p->x, p->y);
                    shape.AddVertex(v);
                }
            out.AddLine(shape);
        }
    };
    if (list) {
        lines(3, t.m_arcSetA.m_passLine);
        lines(1, t.m_arcSetA.m_notLine);
    }
    // The strata no circle may pass, one flag per entry of the arc case.
    for (int i = 0; i < arcCase.GetActiveCount(arn::CRepeatList::kNotStratum); ++i)
        t.m_arcSetA.AddNotPass(arcCase.IsActive(arn::CRepeatList::kNotStratum, i) ? 1 : 0);
    // The range both ends of a circle must lie in.
    t.m_arcSetA.SetRange1(key.IsRangeX() ? 1 : 0, key.m_rangeLeft, key.m_rangeRight);
    t.m_arcSetA.SetRange2(key.IsRangeY() ? 1 : 0, key.m_rangeBottom, key.m_rangeTop);

    // The crack: by the crack-depth line (method 0) or a constant depth (1).
    const arn::CRepStrengthKey& crack = arcCase.GetStrengthKey();
    // Mode 2 stands for no crack. With m_nCrack 0 the call below gets (0, 2), with mode 1 it gets
    // (1, 1), and a mode other than 0 or 1 also ends as (0, 2).
    const int mode = crack.m_nCrack ? crack.m_nCrackMode : 2;
    t.m_crack.SetCrack(mode == 0 || mode == 1 ? 1 : 0, mode == 0 || mode == 1 ? mode : 2);
    CQrCmnShape line;
    for (size_t i = 0; i < crack.m_crackLine.size(); ++i) {
        const arn::CDPoint& p = crack.m_crackLine[i];
        if (!p.IsValidPoint())
            continue;
        CQrCmnVertex v;
        v.Set(int(i), p.x, p.y);
        line.AddVertex(v);
    }
    // Line and depth are both handed over whatever the mode is.
    t.m_crack.SetCrackLine(line);
    t.m_crack.SetDepth(crack.m_crackDepth);

    // Display: the filters of Fs, Pr, the sliding force T and the depth (the
    // key's bounds include their ends), the exclusions, and whether every
    // circle or the least one shows. The tool shows no circle the user left
    // out here.
    t.m_repKeyA.SetFilter(0, key.m_bFilter ? 1 : 0, 0, key.m_fsMin, key.m_fsMax);
    t.m_repKeyA.SetFilter(2, key.m_bFilterPr ? 1 : 0, 0, key.m_prMin, key.m_prMax);
    t.m_repKeyA.SetFilter(3, key.m_bFilterT ? 1 : 0, 0, key.m_tMin, key.m_tMax);
    t.m_repKeyA.SetFilter(4, key.m_bFilterDepth ? 1 : 0, 0, key.m_depthMin, key.m_depthMax);
    const bool everyCircle
        = key.m_nDrawMode == arn::CRepeateKey::kDrawMarked || key.m_nDrawMode == arn::CRepeateKey::kDrawBelowLimit;
    // Marked circles and circles below the limit count as every circle and give 2; the other draw
    // modes give 3.
    t.m_repKeyA.SetDisplay(key.m_bNoOverhang ? 1 : 0, key.m_bNoAbnormal ? 1 : 0, everyCircle ? 2 : 3);

    // The key takes the case's Pr formula when it computes (SetParamToCase
    // leaves it as the case has it).
    t.m_jouken.SetJouken(key.m_nCalcType == arn::CCase::kModifiedFelleniusRoad ? 1 : 0, key.m_nQuake,
        arn::CCase::GetNU0() == 0 ? 1 : 0, c.GetIsBunbo() == 0 ? 1 : 0, arn::CCase::GetGanmaW());
}

void FillCommon(CQrCmnTransfer& t, const CString& sitePath)
{
    t.m_jouken.SetRegDist(arn::CSliceList::m_regDist, arn::CSliceList::m_bEnRegDist ? 1 : 0);
    using arn::CUnitFilter;
    t.m_unit.SetRound(CUnitFilter::IsEnableRoundValue(), CUnitFilter::GetRoundType());
    t.m_unit.SetFs(CUnitFilter::GetRoundTypeFs(), CUnitFilter::ValidDigit(13));
    t.m_unit.SetPr(CUnitFilter::GetRoundTypePr(), CUnitFilter::ValidDigit(25));
    t.m_unit.SetDigit3(CUnitFilter::ValidDigit(3));
    t.m_unit.SetDigit10(CUnitFilter::ValidDigit(10));
    // A value of 1 becomes 2, anything else 3.
    t.m_unit.SetSameDigit(CUnitFilter::GetSameDigitRound() == 1 ? 2 : 3);
    t.SetPath(sitePath);
}

bool CopyFolderFiles(const CString& from, const CString& to)
{
    const QDir source(from.ToQString());
    // A missing source folder means there is nothing to copy: this is a success, and the target is
    // not created.
    if (!source.exists())
        return true;
    if (!QDir().mkpath(to.ToQString()))
        return false;
    const QDir target(to.ToQString());
    bool ok = true;
    // Hidden files are included, subfolders are not.
    for (const QFileInfo& f : source.entryInfoList(QDir::Files | QDir::Hidden)) {
        const QString dest = target.filePath(f.fileName());
        // QFile::copy does not overwrite, so an existing file has to go first.
        QFile::remove(dest);
        // The copy stands left of &&, so the remaining files are still copied after one has
        // failed.
        ok = QFile::copy(f.filePath(), dest) && ok;
    }
    return ok;
}

} // namespace handover
