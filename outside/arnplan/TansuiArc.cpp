// CTansuiArc record (layout 2): int32 layout, int32 state (0 normal, 1
// seismic), the ponding data. Layout 1 held the state alone.
// Its results record (layout 1): int32 layout, the rising then the falling
// steps.
#include "outside/arnplan/TansuiArc.h"

#include "framework/DC.h"
#include "framework/File.h"
#include "framework/GdiObject.h"
#include "framework/String.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arninput/DocVer.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/Record.h"
#include "outside/arninput/Shape.h"
#include "outside/arninput/ViewInf.h"

#include <algorithm>

namespace arn {

void CTansuiArc::TakeOverArcCase(const CArcCase& arcCase) { SetQuake(arcCase.GetKey().GetQuake()); }

// The drawn step is reset, not copied, so the copy shows its critical step until one is chosen.
// Copying onto itself returns early and keeps the choice.
void CTansuiArc::Copy(const CTansuiArc& source)
{
    if (this == &source)
        return;
    m_nQuake = source.m_nQuake;
    m_data.Copy(source.m_data);
    m_nDrawPhase = 0;
    m_nDrawStep = -1;
}

// Stores the case with the ponding data only when there is an arc set; with a null one the case
// kept before stays.
void CTansuiArc::KeisanJouken(const CArcSetRadius* arcSet, const CCase& c)
{
    if (arcSet)
        m_data.m_case = c;
}

void CTansuiArc::Keisan(const CConditionList& cl, const CCase& c, CArcSetRadius& arcSet, CArcCase* arcCase)
{
    m_data.KeisanArc(cl, c, arcSet, arcCase);
}

// Finds the step with the smallest m_RD of the current state over the rising and then the falling
// steps. When no step has a value it returns false with phase and step both -1.
bool CTansuiArc::GetCriticalStep(int& phase, int& step) const
{
    const int state = m_nQuake ? 1 : 0;
    double least = 0;
    phase = step = -1;
    for (int ph = 0; ph < 2; ++ph) {
        const CTansuiArray& a = ph ? m_data.GetTansuiBase().m_down : m_data.GetTansuiBase().m_up;
        for (int i = 0; i < a.GetSize(); ++i) {
            const CTansui* t = a.GetAt(i);
            // A step left blank for this state is passed over, so a blank can never win the
            // comparison.
            if (!t || !isvalids(t->m_RD[size_t(state)]))
                continue;
            // The first valid step is taken whatever its value, as least holds nothing yet. The
            // strict comparison keeps the earlier step on a tie: rising 1.20, 1.05 and falling
            // 1.05 give phase 0, step 1.
            if (step < 0 || t->m_RD[size_t(state)] < least) {
                least = t->m_RD[size_t(state)];
                phase = ph;
                step = i;
            }
        }
    }
    return step >= 0;
}

void CTansuiArc::ClearResult()
{
    m_data.ClearResult();
    m_nDrawPhase = 0;
    m_nDrawStep = -1;
}

// Chooses the step to draw and, for a column from 0 to 3, selects the arc behind that result in
// the step's mesh. Another column, or a step without a mesh, changes the drawn step only.
void CTansuiArc::SetDrawWaterLevel(int step, int column, int phase)
{
    m_nDrawPhase = phase ? 1 : 0;
    // Stored unchecked: GetDrawStep tests the index on each use and falls back to the critical
    // step, so -1 serves as "none chosen".
    m_nDrawStep = step;
    CTansuiArray& a = m_nDrawPhase ? m_data.GetArrayDown() : m_data.GetArrayUp();
    CTansui* t = step >= 0 && step < a.GetSize() ? a.GetAt(step) : nullptr;
    if (!t || !t->m_mesh || column < 0 || column > 3)
        return;
    // Columns run in pairs per state, minimum Fs before maximum Pr: column 2 is the seismic
    // minimum Fs, column 3 the seismic maximum Pr.
    const int state = column / 2;
    const int arc = column % 2 ? t->m_maxPr[size_t(state)] : t->m_minFs[size_t(state)];
    if (arc >= 0)
        t->m_mesh->SetSelected(-1, arc);
}

// Gives the chosen step while it still exists, otherwise the critical one. On true the entry at
// phase and step is not null, which Draw relies on.
bool CTansuiArc::GetDrawStep(int& phase, int& step) const
{
    const CTansuiArray& a = m_nDrawPhase ? m_data.GetTansuiBase().m_down : m_data.GetTansuiBase().m_up;
    if (m_nDrawStep >= 0 && m_nDrawStep < a.GetSize() && a.GetAt(m_nDrawStep)) {
        phase = m_nDrawPhase;
        step = m_nDrawStep;
        return true;
    }
    return GetCriticalStep(phase, step);
}

// The caller owns the returned line; it is null when there is neither a chosen nor a critical
// step.
std::unique_ptr<CShape> CTansuiArc::MakeDrawnWaterLine(const CConditionList& cl, const CCase& c) const
{
    int phase = 0, step = -1;
    if (!GetDrawStep(phase, step))
        return nullptr;
    const CTansui* t = (phase ? m_data.GetTansuiBase().m_down : m_data.GetTansuiBase().m_up).GetAt(step);
    return t ? m_data.MakeStepWaterLine(*t, cl, c) : nullptr;
}

// A falling step at level 12.5 gives "下降時 湛水標高 WL=12.500m". A blank level leaves the label alone,
// and no step gives an empty text.
CString CTansuiArc::GetDrawStepText() const
{
    int phase = 0, step = -1;
    if (!GetDrawStep(phase, step))
        return CString();
    const CTansui* t = (phase ? m_data.GetTansuiBase().m_down : m_data.GetTansuiBase().m_up).GetAt(step);
    CString text(phase ? u"下降時 湛水標高 WL=" : u"上昇時 湛水標高 WL=");
    if (t && isvalids(t->m_WL)) {
        CString level;
        level.Format(u"%.3fm", t->m_WL);
        text += level;
    }
    return text;
}

// Paints from back to front: the ponding figure, the contour, the thin computed circles and last
// the current arc, so that later layers stay visible over earlier ones.
void CTansuiArc::Draw(CDC* dc, const ViewInf& view, bool rightUpper, const CShape* ground) const
{
    int phase = -1, step = -1;
    if (!dc || !GetDrawStep(phase, step))
        return;
    // The corners are ordered with min and max because the view's left corner need not have the
    // smaller x.
    const CDPoint lt = view.LPtoDP(view.m_ptLT), rb = view.LPtoDP(view.m_ptRB);
    m_data.Draw(dc, view, rightUpper, std::min(lt.x, rb.x), std::max(lt.x, rb.x), phase, step, ground);
    const CTansui* t = (phase ? m_data.GetTansuiBase().m_down : m_data.GetTansuiBase().m_up).GetAt(step);
    // Passes the corners of the circle's bounding box, with y upward in section coordinates:
    // centre (10, 20) and radius 5 give (5, 25) and (15, 15).
    const auto circle = [dc, &view](const CRepMeshPoint& m) {
        const CPoint a = view.DPtoLP(m.xc - m.r, m.yc + m.r), b = view.DPtoLP(m.xc + m.r, m.yc - m.r);
        dc->Ellipse(a.x, a.y, b.x, b.y);
    };
    if (t->m_mesh)
        t->m_mesh->DrawContour(dc, view);
    // Without the hollow brush each ellipse would be filled and cover what is already drawn.
    CGdiObject* oldBrush = dc->SelectStockObject(HOLLOW_BRUSH);
    const CRepMeshPoint* current = t->GetCurrentArc(m_nQuake);
    if (t->m_mesh) {
        CPen thin(PS_SOLID, 1, RGB(0, 128, 0));
        CPen* oldPen = dc->SelectObject(&thin);
        // The current arc is recognised by its address and left to the thick pen below.
        for (const CRepMeshPoint& m : t->m_mesh->m_points)
            if (m.disp && m.IsComputed() && &m != current)
                circle(m);
        // The old pen must be selected back before the local pen goes out of scope, since a pen
        // still selected in a context cannot be properly deleted.
        dc->SelectObject(oldPen);
    }
    if (current) {
        CPen pen(PS_SOLID, 2, RGB(0, 0, 255));
        CPen* oldPen = dc->SelectObject(&pen);
        circle(*current);
        dc->SelectObject(oldPen);
    }
    dc->SelectObject(oldBrush);
}

// Makes the contours again from each step's mesh with the given key; steps without a mesh are
// skipped.
void CTansuiArc::RemakeConter(const CRepeateKey& key)
{
    for (const CTansuiArray* phase : {&m_data.GetTansuiBase().m_up, &m_data.GetTansuiBase().m_down})
        for (int i = 0; i < phase->GetSize(); ++i)
            if (const CTansui* t = phase->GetAt(i); t && t->m_mesh)
                t->m_mesh->CreateContour(key);
}

void CTansuiArc::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        StoreLayout(ar, 2);
        ar << int32_t(m_nQuake);
        m_data.Serialize(ar);
        return;
    }
    const int layout = LoadLayout(ar, 2);
    int32_t q = 0;
    ar >> q;
    // Read into a local first, so an exception while loading leaves the object as it was. A layout
    // 1 record leaves it at its defaults, which then replace the present ponding data.
    CTansuiData data;
    if (layout >= 2)
        data.Serialize(ar);
    SetQuake(q);
    m_data.Copy(data);
    m_nDrawPhase = 0;
    m_nDrawStep = -1;
}

// Carries the steps alone, without the state or the ponding conditions. Both arrays are read
// before either is copied, so a failure in the second does not leave a mixed result.
void CTansuiArc::Serialize_CalcResult(CArchive& ar)
{
    if (ar.IsStoring()) {
        StoreLayout(ar, 1);
        m_data.GetArrayUp().Serialize(ar);
        m_data.GetArrayDown().Serialize(ar);
        return;
    }
    LoadLayout(ar, 1);
    CTansuiArray up, down;
    up.Serialize(ar);
    down.Serialize(ar);
    m_data.GetArrayUp().Copy(up);
    m_data.GetArrayDown().Copy(down);
}

// Writes the document version ahead of the results so that ReadResultFile can set it before
// decoding them. Returns false for an empty path, a file that does not open or a failed write.
bool CTansuiArc::WriteResultFile(const CString& path)
{
    if (path.IsEmpty())
        return false;
    // The document version is global, so it is put back after the try block, on success and on a
    // caught failure alike.
    const int previous = TarvGetDocVer();
    TarvSetDocVer(kCurrentDocVer);
    bool ok = false;
    CFile file;
    try {
        if (file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary)) {
            {
                // The archive lives in its own block so that its buffer is flushed before the file
                // is closed.
                CArchive ar(&file, CArchive::store);
                ar << int32_t(kCurrentDocVer);
                Serialize_CalcResult(ar);
            }
            file.Close();
            ok = true;
        }
    } catch (const CException&) {
        file.Abort();
    }
    TarvSetDocVer(previous);
    return ok;
}

bool CTansuiArc::ReadResultFile(const CString& path)
{
    CFile file;
    if (path.IsEmpty() || !file.Open(path, CFile::modeRead | CFile::typeBinary))
        return false;
    // Read into a copy, so that a damaged file changes nothing.
    CTansuiArc read;
    const int previous = TarvGetDocVer();
    bool ok = false;
    try {
        CArchive ar(&file, CArchive::load);
        int32_t version = 0;
        ar >> version;
        // A version outside 1 to the current one is not decoded, and ok stays false.
        if (version >= 1 && version <= kCurrentDocVer) {
            TarvSetDocVer(version);
            read.Serialize_CalcResult(ar);
            // Bytes left over mean the content does not match the layout, so the file is refused
            // even though reading raised no exception.
            ok = ar.BytesLeft() <= 0;
        }
    } catch (const CException&) {
        ok = false;
    }
    TarvSetDocVer(previous);
    if (!ok)
        return false;
    // Reached only after a complete read; it also drops the chosen step, whose index belonged to
    // the old results.
    ClearResult();
    m_data.GetArrayUp().Copy(read.m_data.GetArrayUp());
    m_data.GetArrayDown().Copy(read.m_data.GetArrayDown());
    return true;
}

} // namespace arn
