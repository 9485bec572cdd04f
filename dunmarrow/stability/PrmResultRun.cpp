// The stability run: centres, circles, the safety factor of every circle,
// minima and contours; and the slip-line operations of the circle search.
#include "framework/Wnd.h"
#include "geometry/CompoundLine.h"
#include "geometry/FlatLine.h"
#include "geometry/PolyFunc.h"
#include "model/AppMessage.h"
#include "stability/BlockIndex.h"
#include "stability/CalcDriver.h"
#include "stability/ParallelFor.h"
#include "stability/PrmResult.h"
#include "stability/ProgressInfo.h"
#include "stability/VerticalKeep.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// SendMessage waits for the window, so the run goes on after the message has been handled.
void Redraw()
{
    if (CWnd* main = AfxGetMainWnd())
        main->SendMessage(WM_APP_REDRAW, 0, 0);
}

} // namespace

// Updates the reporter before reading its flag, so that a cancel arriving during the update is
// seen at once. Without a reporter nothing can be cancelled.
bool CPrmResult::PollCancel()
{
    if (!pProgress)
        return false;
    pProgress->UpdateProgress();
    return pProgress->cancel != 0;
}

// Reads the flag without updating the reporter, unlike PollCancel.
bool CPrmResult::IsCancelled() const { return pProgress && pProgress->cancel != 0; }

// Prepares the shared indexes and bounds, makes the circles of both sides, computes them in
// CalcAntei, and then picks the minima and draws up the contours. The order matters: the lists
// must be filled by ResultShow before GetMinFs can search them, and the indexes must live until
// the last circle is computed.
bool CPrmResult::StartCalc()
{
    // Inner points first, then the indexes: from here on the blocks are only read.
    for (const auto& block : tikei.blocks)
        if (!block->innerPoint.IsValid())
            block->CalcInnerPoint();
    if (pBaseTikei)
        for (const auto& block : pBaseTikei->blocks)
            if (!block->innerPoint.IsValid())
                block->CalcInnerPoint();
    if (bBlockIndex) {
        m_index = std::make_unique<CBlockIndex>(tikei.blocks);
        m_index->KeepLineCrossings(&prmCalc.soakLine[0]);
        m_flatGround = std::make_unique<CFlatLine>(tikei.ground);
        m_flatSoak = std::make_unique<CFlatLine>(prmCalc.soakLine[0]);
        if (pBaseTikei) {
            m_baseIndex = std::make_unique<CBlockIndex>(pBaseTikei->blocks);
            m_baseIndex->KeepLineCrossings(&prmCalc.soakLine[0]);
        }
    }
    // Kept for the whole run, so that IsSatisfySlideLine need not cross the model's range again
    // for every slip line it tests.
    m_modelBounds = MakeModelBounds();
    // The view may be drawn while the circles are made and the progress
    // window takes its messages: it draws no result until they are computed.
    bCalculating = true;
    for (int s = 0; s < 2; ++s) {
        // After a cancel while the circles of the left side were made, the
        // run computes what was made.
        if (s > 0 && IsCancelled())
            break;
        // Side 0 depends on the upper switch and side 1 on the lower one.
        if (!(s == 0 ? prmCalc.IsCalcUpper(0) : prmCalc.IsCalcLower(0)))
            continue;
        CRepMesh& mesh = meshResult[s];
        const CArcSet* set = prmArc.GetCurrentKindRange(s);
        if (!set)
            continue;
        // The grid points come first and one centre is added for each; the radius step chosen
        // below then works on this side's centres. A kind outside 0 to 4 runs no radius step.
        set->CreateCenterPoint(mesh.polyCenter, &mesh.gridInfo);
        for (int i = 0; i < mesh.polyCenter.GetSize(); ++i)
            mesh.AddCenter(mesh.polyCenter.GetPoint(i));
        switch (prmArc.GetAreaSet(s)->nChoiceKind) {
        case 0:
            MakeRadiusData1(s);
            break;
        case 1:
            MakeRadiusData2(s);
            break;
        case 2:
            MakeRadiusData3(s);
            break;
        case 3:
            MakeRadiusData4(s);
            break;
        case 4:
            MakeRadiusData5(s);
            break;
        default:
            break;
        }
    }
    bCalculating = true;
    Redraw();
    CalcAntei();
    // From here DrawAllEnko may draw again, as the workers have left and the results stand still.
    bCalculating = false;
    meshResult[0].selectResult.Init();
    meshResult[1].selectResult.Init();
    // Fills the shown lists that GetMinFs reads next. The minima marked below are therefore those
    // of the circles that pass the present filters, not of all circles computed.
    ResultShow(0);
    for (int s = 0; s < 2; ++s) {
        CResultInfo info;
        GetMinFs(s, 0, info);
        for (int k = 0; k < 2; ++k) {
            // A null point means that no shown circle has a valid factor for this case; the
            // selection then stays as Init left it.
            if (!info.point[k])
                continue;
            meshResult[s].selectResult.SetSelect(0, k, info.point[k]);
            // SelectResultPoint finds the selection again from this mark.
            info.point[k]->nMinMark[0][k] = 1;
        }
    }
    // The indexes and flat lines served this run's geometry and are dropped with it. With the
    // bounds emptied too, a later run builds its own instead of meeting old ones.
    m_index.reset();
    m_baseIndex.reset();
    m_flatGround.reset();
    m_flatSoak.reset();
    m_modelBounds = ModelBounds();
    CVerticalKeep::ReleaseThread();
    CreateAllContour();
    if (CWnd* main = AfxGetMainWnd())
        main->SendMessage(WM_APP_STABILITY_STATE, 0, 0);
    return true;
}

// Computes both cases of one circle for pattern 0. The object itself is const here and the results
// go into the given point, so several threads may call this together as long as each has its own
// driver and its own point.
void CPrmResult::ComputeCircle(int side, const CRepPointArray& centre, CRepPoint& point, CCalcDriver& driver) const
{
    const tagCALCPATTERN* pattern = prmCalc.GetPattern(0, 0);
    // The driver must be given the slip line and centre before any slices are made, because the
    // same driver is used for one circle after another.
    driver.SetData(this, &point.lineSlide[0], side, centre.ptCenter, 0);
    driver.bTotalsOnly = true;
    for (int k = 0; k < 2; ++k) {
        // A case switched off is passed over and its fields in the point are left as they were.
        if ((k == 0 ? pattern->nCase0 : pattern->nCase1) == 0)
            continue;
        // A case the method gets no forces for stores blanks whatever its
        // slices, and a search reads nothing else of them: they are not made.
        if (!driver.GivesForces(k)) {
            point.dW[0][k] = point.dN[0][k] = point.dS[0][k] = point.dT[0][k] = point.dFs[0][k] = BLANK_DOUBLE;
            continue;
        }
        driver.CreateSliceList(0, k);
        driver.KeisanFs(0, k);
        const CSlice* total = driver.GetTotalData(0, k);
        // Without a total the point's fields also stay unchanged.
        if (!total)
            continue;
        // Te is added to T where it is valid: T 120 with Te 5 stores 125, and T 120 with a blank
        // Te stores 120.
        point.dW[0][k] = total->W;
        point.dN[0][k] = total->N;
        point.dS[0][k] = total->S;
        // A failed list keeps T blank.
        point.dT[0][k] = IsValidValue(total->T) ? total->T + (IsValidValue(total->Te) ? total->Te : 0) : BLANK_DOUBLE;
        point.dFs[0][k] = driver.GetFs(0, k);
    }
}

namespace {

// One job of the run. The pointers are borrowed from the meshes, so no centre or circle may be
// added or removed until CalcAntei returns.
struct Circle
{
    int side;
    const CRepPointArray* centre;
    CRepPoint* point;
};

} // namespace

// Lists the circles of both sides in one row, then computes them either on this thread or with a
// pool of workers. Both ways end in the same closing steps, finish or cancelled, which also take
// the circle being shown away again.
void CPrmResult::CalcAntei()
{
    SetPointSlide(nullptr, nullptr);
    const tagCALCPATTERN* pattern = prmCalc.GetPattern(0, 0);
    std::vector<Circle> circles;
    for (int s = 0; s < 2; ++s) {
        // A side that is switched off, or a pattern with neither case on, adds no circles.
        if (!pattern->bSide[s] || !(pattern->nCase0 || pattern->nCase1))
            continue;
        for (const auto& a : meshResult[s].aryCenter)
            for (const auto& p : *a)
                circles.push_back({s, a.get(), p.get()});
    }
    const int n = int(circles.size());
    if (pProgress) {
        pProgress->stepCount = n;
        pProgress->stepDone = 0;
    }

    auto sideTitle = [&](int s) { return GetPatternName(0) + CString(u" - ") + CString(s == 0 ? u"左側" : u"右側"); };
    auto detail = [&](int i) {
        const Circle& c = circles[size_t(i)];
        CString text;
        text.Format(u"%d / %d : (X,Y,R) = (%.1f, %.1f, %.1f) を計算中...", i, n, c.centre->ptCenter.x,
            c.centre->ptCenter.y, c.point->dRadius[0]);
        return text;
    };
    // Uses the reporter without a test, since it is called only after a cancel was read from that
    // reporter.
    auto cancelled = [&] {
        SetPointSlide(nullptr, nullptr);
        pProgress->text1.Empty();
        pProgress->text2 = CString(u"計算を中止しました。結果出力準備中...");
        pProgress->UpdateProgress();
    };
    // May be called without a reporter, so the texts are guarded here.
    auto finish = [&] {
        SetPointSlide(nullptr, nullptr);
        if (pProgress) {
            pProgress->text1.Empty();
            pProgress->text2 = CString(u"結果出力準備中...");
            pProgress->UpdateProgress();
        }
    };

    int threads = ParallelWorkers(nThreads);
    // No more workers than circles: 8 workers and 3 circles give 3. With no circles the inner
    // maximum gives 1, so the single-threaded branch runs an empty loop and finishes.
    threads = std::min(threads, std::max(n, 1));
    if (threads <= 1) {
        CCalcDriver driver;
        int lastSide = -1;
        for (int i = 0; i < n; ++i) {
            const Circle& c = circles[size_t(i)];
            // The side is part of the heading, which is rebuilt only when the side changes.
            // Starting from -1 makes the first circle set it.
            if (pProgress && c.side != lastSide)
                pProgress->text1 = sideTitle(c.side);
            lastSide = c.side;
            if (pProgress) {
                pProgress->text2 = detail(i);
                ++pProgress->stepDone;
                // The flag is read before the circle is computed, so a cancel noticed here leaves
                // this circle and the later ones uncomputed. The update at the end of the loop
                // gives the flag its chance to change.
                if (pProgress->cancel) {
                    cancelled();
                    return;
                }
            }
            // The circle is shown before its computation starts; one without a valid line is
            // computed without being shown.
            if (c.point->lineSlide[0].IsValid()) {
                SetPointSlide(c.point, &c.point->lineSlide[0]);
                Redraw();
            }
            ComputeCircle(c.side, *c.centre, *c.point, driver);
            if (pProgress)
                pProgress->UpdateProgress();
        }
        finish();
        return;
    }

    // Workers take the circles in order from one counter; each writes only
    // its own point. This thread keeps the reporter, the view and the cancel:
    // it looks at the workers a few dozen times a second, and they wake it
    // only when they leave, so that no circle waits for it.
    std::atomic<int> next {0};
    std::atomic<bool> stop {false};
    std::atomic<int> finished {0};
    // Holds the index of a finished circle and not a count. Workers finish out of order, so it may
    // go down: 7 may be followed by 5. The value -1 means none has finished.
    std::atomic<int> lastFinished {-1};
    // Set to the full number before any thread starts; a count raised by the workers themselves
    // could read zero early and end the waiting loop at once.
    std::atomic<int> running {threads};
    std::mutex mutex;
    std::condition_variable wake;
    // A failure in a circle (out of memory, say) must not end the program
    // from a worker: the first one stops the others and is raised again
    // here, after all have left, as a single-threaded run raises it.
    std::exception_ptr failure;
    auto work = [&] {
        try {
            CCalcDriver driver;
            for (;;) {
                // Tested before a circle is taken, so a circle already begun is completed and its
                // point is not left half written.
                if (stop.load(std::memory_order_relaxed))
                    break;
                // The addition is atomic, so no two workers get the same index. The counter runs
                // past n at the end, and an index of n or more sends the worker home.
                const int i = next.fetch_add(1);
                if (i >= n)
                    break;
                const Circle& c = circles[size_t(i)];
                ComputeCircle(c.side, *c.centre, *c.point, driver);
                // Stored after ComputeCircle has returned. A thread that reads this index
                // therefore also sees the finished results in the point.
                lastFinished.store(i);
                finished.fetch_add(1);
            }
        } catch (...) {
            std::lock_guard<std::mutex> lock(mutex);
            if (!failure)
                failure = std::current_exception();
            stop.store(true);
        }
        {
            // The count falls under the mutex that the waiting thread holds while it tests the
            // count. Otherwise the last notice could slip in between that test and the sleep, and
            // be missed until the time limit.
            std::lock_guard<std::mutex> lock(mutex);
            running.fetch_sub(1);
        }
        wake.notify_one();
    };
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back(work);
    bool wasCancelled = false;
    int shown = -1;
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(mutex);
            // Wakes after 20 milliseconds at the latest, or earlier when the last worker has left.
            // The condition sends the thread back to sleep on the notices of the earlier ones.
            wake.wait_for(lock, std::chrono::milliseconds(20), [&] { return running.load() == 0; });
        }
        const int last = lastFinished.load();
        // Shows the circle finished most recently, once. If ten circles finish between two looks,
        // nine of them are not drawn, which keeps the view from slowing the run.
        if (last >= 0 && last != shown) {
            shown = last;
            const Circle& c = circles[size_t(last)];
            if (c.point->lineSlide[0].IsValid()) {
                SetPointSlide(c.point, &c.point->lineSlide[0]);
                Redraw();
            }
            if (pProgress) {
                pProgress->text1 = sideTitle(c.side);
                pProgress->text2 = detail(last);
            }
        }
        if (pProgress) {
            pProgress->stepDone = finished.load();
            pProgress->UpdateProgress();
            // A stop already set by a failing worker is not taken for a cancel, so in that case
            // wasCancelled stays false.
            if (pProgress->cancel && !stop.load()) {
                stop.store(true);
                wasCancelled = true;
            }
        }
        if (running.load() == 0)
            break;
    }
    // The workers use locals of this function by reference, so they must all have ended before it
    // returns or throws.
    for (std::thread& t : pool)
        t.join();
    // Read without the lock, as no worker is left to write it.
    if (failure)
        std::rethrow_exception(failure);
    if (wasCancelled) {
        cancelled();
        return;
    }
    finish();
}

// Cuts out the piece of the slip line between crossings j and j + 1, so x must hold at least j + 2
// points. Returns false and leaves out empty when the two crossings are less than 0.001 apart or
// the middle of the piece lies in no block.
bool CPrmResult::GetPartSlideLine(const CCompoundLine* circle, const CDPolyM* x, int j, CCompoundLine* out) const
{
    out->Init();
    const CDPointM a = x->GetPoint(j), b = x->GetPoint(j + 1);
    if (GetDistance(a, b) < 0.001)
        return false;
    const int i0 = circle->GetID(a);
    const int i1 = circle->GetID(b);
    // The middle is taken along the slip line with the same two IDs that the cut below uses, so
    // the point tested belongs to the piece that is cut.
    const CDPointM m = circle->GetMiddlePoint(a, b, i0, i1);
    if (!FindBlock(m))
        return false;
    circle->GetCutCompound(a, b, i0, i1, out);
    return true;
}

namespace {

// True where the line crosses the polyline within a tolerance of 5e-4, or where one of its two
// ends comes that near. An end 0.0003 away passes, and one 0.0008 away does not. The ends are
// tested apart so that a line which just stops at the polyline also counts.
bool Passes(const CCompoundLine& line, const CDPolyM& poly)
{
    CDPolyM cross;
    line.GetCrossPointAry(&poly, cross, 5e-4);
    if (cross.GetSize() > 0)
        return true;
    for (const CDPointM& end : {line.GetStartPoint(), line.GetEndPoint()}) {
        int index = -1;
        double d = BLANK_DOUBLE;
        poly.GetNearPoint(end, index, d);
        if (IsValidValue(d) && d < 5e-4)
            return true;
    }
    return false;
}

// No crossing passes, two or more fail, one passes only where the line
// touches the boundary.
bool BoundaryRule(const CCompoundLine& line, const CDLineM& g)
{
    // The thread's own crossings, which keep their room for the next line.
    [[gnu::tls_model("initial-exec")]] thread_local CDPolyM cross;
    line.GetCrossPointAry(g, cross, 0);
    if (cross.GetSize() == 0)
        return true;
    if (cross.GetSize() >= 2)
        return false;
    return line.IsContactPoint(cross.GetPoint(0), g, false);
}

// Tall enough to stand for an endless vertical as long as the model's y stays within 9999.9 either
// way.
CDLineM Vertical(double x)
{
    CDLineM g;
    LinePolyX(x, 9999.9, -9999.9, g);
    return g;
}

CDLineM Horizontal(double y)
{
    CDLineM g;
    LinePolyY(y, -9999.9, 9999.9, g);
    return g;
}

// Whether a slip line whose points lie between left and right in x keeps
// clear of the vertical at x. Its pieces lie within the x of its points and
// a crossing lies within 1e-9 of both lines, so such a vertical meets none
// and passes the boundary rule.
bool RunClearOfVertical(double x, double left, double right)
{
    // The margin of 1e-6 is wider than the crossing tolerance of 1e-9. A blank number gives false,
    // which sends the caller to the real crossing test.
    return IsValidValue(x) && IsValidValue(left) && IsValidValue(right) && (x < left - 1e-6 || x > right + 1e-6);
}

} // namespace

// Sets the base a little below the lowest point and the two sides a little inside the outermost
// ones. A model from x 0 to 50 with its lowest point at -10 gets its base at -10.0001 and its
// sides at 0.0001 and 49.9999.
CPrmResult::ModelBounds CPrmResult::MakeModelBounds() const
{
    ModelBounds b;
    ModelBlocks().GetRangePoint(b.left, b.right, b.top, b.bottom);
    if (b.bottom.IsValid()) {
        b.base = Horizontal(b.bottom.y - 1e-4);
        b.leftSide = Vertical(b.left.x + 1e-4);
        b.rightSide = Vertical(b.right.x - 1e-4);
    }
    // Set even when the model has no points, so a caller must test bottom as well before using the
    // three lines.
    b.valid = true;
    return b;
}

// Tests the slip line against the rules of its side and gives up at the first one broken: lines to
// pass, lines not to pass, forbidden blocks, the ranges in x and y, and last the model's own
// bounds.
bool CPrmResult::IsSatisfySlideLine(const CCompoundLine* line, int side) const
{
    const CCompoundLine& L = *line;
    const CArcPack& pack = *prmArc.GetAreaSet(side);
    const CDPolyMArray& pass = pack.linePass.aryLine;
    // With condition 1 the slip line has to pass every line given; otherwise one of them is
    // enough. Empty lines do not count either way.
    if (pack.linePass.nCondition == 1) {
        for (int i = 0; i < pass.GetSize(); ++i)
            if (pass.GetAt(i)->GetSize() > 0 && !Passes(L, *pass.GetAt(i)))
                return false;
    } else {
        bool any = false, found = false;
        for (int i = 0; i < pass.GetSize() && !found; ++i) {
            if (pass.GetAt(i)->GetSize() == 0)
                continue;
            any = true;
            found = Passes(L, *pass.GetAt(i));
        }
        // When all the lines are empty nothing was asked for, so the rule holds.
        if (any && !found)
            return false;
    }
    if (pack.lineNotPass.IsValidPoint()) {
        const CDPolyMArray& notPass = pack.lineNotPass.aryLine;
        // With condition 0 passing a single forbidden line rejects the slip line. Otherwise it is
        // rejected only if it passes them all, and one missed line saves it.
        if (pack.lineNotPass.nCondition == 0) {
            for (int i = 0; i < notPass.GetSize(); ++i)
                if (notPass.GetAt(i)->GetSize() > 0 && Passes(L, *notPass.GetAt(i)))
                    return false;
        } else {
            bool any = false, missed = false;
            for (int i = 0; i < notPass.GetSize() && !missed; ++i) {
                if (notPass.GetAt(i)->GetSize() == 0)
                    continue;
                any = true;
                missed = !Passes(L, *notPass.GetAt(i));
            }
            if (any && !missed)
                return false;
        }
    }
    for (const CString& id : pack.aryNotPassPolygon) {
        const CSpBlock* block = tikei.blocks.GetBlock(id);
        if (!block) // an ID naming no block is skipped
            continue;
        CDPolyM cross;
        L.GetCrossPointAry(block, cross, 0);
        // One crossing is allowed; two or more reject the slip line.
        if (cross.GetSize() >= 2)
            return false;
    }
    CDPointM left, right, top, bottom;
    L.m_aPoint.GetRangePoint(left, right, top, bottom);
    // The reference crosses the line with every vertical.
    auto passesVertical = [&](double x, const CDLineM* made) {
        // The shortcut gives the answer the crossing would give, without making it. It is taken
        // only with the block index on.
        if (bBlockIndex && RunClearOfVertical(x, left.x, right.x))
            return true;
        return BoundaryRule(L, made ? *made : Vertical(x));
    };
    if (pack.bUseEffectX && IsValidValue(pack.dEffectX1) && IsValidValue(pack.dEffectX2)) {
        // The points must lie inside the range, and the verticals just outside it are then tested
        // too. With dEffectX1 at 10, a line starting at 9.5 fails here, while one starting at 10
        // goes on to the vertical at 9.9999.
        if (pack.dEffectX1 - left.x > 1e-13 || right.x - pack.dEffectX2 > 1e-13)
            return false;
        if (!passesVertical(pack.dEffectX1 - 1e-4, nullptr) || !passesVertical(pack.dEffectX2 + 1e-4, nullptr))
            return false;
    }
    if (pack.bUseEffectY && IsValidValue(pack.dEffectY1) && IsValidValue(pack.dEffectY2)) {
        if (pack.dEffectY1 - bottom.y > 1e-13 || top.y - pack.dEffectY2 > 1e-13)
            return false;
        // No shortcut is taken in y: the lowest place of an arc may lie between its points, where
        // their range does not show it.
        if (!BoundaryRule(L, Horizontal(pack.dEffectY1 - 1e-4)) || !BoundaryRule(L, Horizontal(pack.dEffectY2 + 1e-4)))
            return false;
    }
    // During a run the kept bounds are used by reference. At other times they are made for this
    // call, and the local must outlive the reference to it.
    const ModelBounds made = m_modelBounds.valid ? ModelBounds() : MakeModelBounds();
    const ModelBounds& model = m_modelBounds.valid ? m_modelBounds : made;
    if (model.bottom.IsValid()) {
        // A line that starts and ends above the base but dips below it crosses the base twice and
        // is rejected.
        if (!BoundaryRule(L, model.base) || !passesVertical(model.left.x + 1e-4, &model.leftSide)
            || !passesVertical(model.right.x - 1e-4, &model.rightSide))
            return false;
    }
    return true;
}

// Shortens a slip line where it meets the bottom of the tension crack and closes it with a
// vertical up to the ground. When the two do not meet, out stays empty, which is a different
// outcome from the copied line given further down.
void CPrmResult::GetCrackSlideLine(const CCompoundLine* line, int side, CCompoundLine* out) const
{
    const CCompoundLine& L = *line;
    out->Init();
    CDPolyM bottomLine;
    // The crack bottom is the water line, the crack line, or the ground lowered by dZt: ground at
    // 12 with a dZt of 2 puts it at 10. Any other setting leaves it empty, so no crossing is
    // found.
    if (prmCalc.nCrackMethod == 0) {
        if (prmCalc.nCrackLine == 0)
            bottomLine.Copy(&tikei.water, true);
        else if (prmCalc.nCrackLine == 1)
            bottomLine.Copy(&tikei.crack, true);
    } else if (prmCalc.nCrackMethod == 1 && IsValidValue(prmCalc.dZt)) {
        bottomLine.Copy(&tikei.ground, true);
        bottomLine.Move(0, -prmCalc.dZt);
    }
    CDPolyM x;
    L.GetCrossPointAry(&bottomLine, x, 0);
    // The first crossing is now the leftmost and the last the rightmost; the choice of q and r
    // rests on this.
    x.SortArrayX(true);
    if (x.GetSize() == 0)
        return;
    auto surface = [&](CDPointM p) { return CDPointM(p.x, tikei.ground.GetY(p.x)); };
    CDPointM q, r;
    bool two = false;
    if (prmCalc.bCrackHeadOnly) {
        // Side 1 takes the leftmost crossing and side 0 the rightmost, and the cut below removes
        // that same end.
        q = side == 1 ? x.GetStartPoint() : x.GetEndPoint();
    } else {
        q = x.GetStartPoint();
        r = x.GetEndPoint();
        // A single crossing gives the same point twice and is then handled like the one-sided
        // case.
        two = !(q == r);
    }
    if (!two) {
        // A crossing that is not on a curved piece needs no cut, and the whole line is handed
        // back.
        if (!L.IsCurve(q)) {
            out->Copy(&L);
            return;
        }
        // Side 0 keeps the part from the start to the crossing and adds the ground point after it.
        // Side 1 keeps the part from the crossing to the end and puts the ground point before it,
        // so the points stay in order.
        if (side == 0) {
            L.GetCutCompound(L.GetStartPoint(), q, out);
            out->AddData(surface(q), 0);
        } else {
            L.GetCutCompound(q, L.GetEndPoint(), out);
            out->InsertData(0, surface(q), 0);
        }
        return;
    }
    const bool curveQ = L.IsCurve(q), curveR = L.IsCurve(r);
    const CDPointM eq = surface(q), er = surface(r);
    // Each end is decided by itself: on a curve the line is cut at the crossing, elsewhere at the
    // ground point above the crossing. The vertical is added below only for an end cut on a curve,
    // as the other already reaches the ground.
    L.GetCutCompound(curveQ ? q : eq, curveR ? r : er, out);
    if (curveQ)
        out->InsertData(0, eq, 0);
    if (curveR)
        out->AddData(er, 0);
}
