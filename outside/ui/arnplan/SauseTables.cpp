/*
 * Translates the seepage tables between the driver's values and rows of text. Titles, GetRows and
 * Apply are tied together by column position alone, so a column added or moved in one must change
 * in all three. Apply parses and checks everything into local lists, replaces the driver's data
 * only after the last check, and then clears the results. The value -9e32 marks a number not
 * given, which isvalids tells apart from a real one.
 */
#include "outside/ui/arnplan/SauseTables.h"

#include "outside/arninput/Helpers.h"
#include "outside/arnplan/seepage/SauseDriver.h"
#include "outside/ui/arnplan/PlanEntry.h"

#include <array>

namespace arn {

namespace {

// A value of a table as text: six significant digits, blank empty.
CString SauseTableText(double v)
{
    // Text is also what Apply reads back, so a value keeps six digits after OK: 1234567 is shown
    // as 1.23457e+06.
    CString s;
    if (isvalids(v))
        s.Format(CString(u"%.6g"), v);
    return s;
}

bool SauseRowBlank(const std::vector<CString>& row)
{
    // Trims a copy, as Trim changes the string it is called on. A row of spaces counts as blank,
    // and so does a row without cells.
    for (const CString& c : row)
        if (!CString(c).Trim().IsEmpty())
            return false;
    return true;
}

// The rows up to the first blank one, their first `numbers` columns read
// as numbers, every one given.
bool SauseReadRows(
    const CSauseTables::Rows& rows, size_t numbers, std::vector<std::vector<double>>& out, CString& message)
{
    out.clear();
    // Stops at the first blank row instead of skipping it, so out[i] always comes from rows[i];
    // the face tables rely on this to fetch the name column.
    for (size_t i = 0; i < rows.size(); ++i) {
        if (SauseRowBlank(rows[i]))
            break;
        std::vector<double> v(numbers, -9e32);
        for (size_t k = 0; k < numbers; ++k) {
            // A row shorter than expected yields empty text, which is then refused like a blank
            // cell.
            const CString text = k < rows[i].size() ? rows[i][k] : CString();
            if (!ReadPlanOptional(text, v[k]) || !isvalids(v[k])) {
                message.Format(CString(u"%d行目の値が読めません。"), int(i) + 1);
                return false;
            }
        }
        out.push_back(std::move(v));
    }
    return true;
}

CString SauseRowText(const std::vector<CString>& row, size_t k) { return k < row.size() ? row[k] : CString(); }

} // namespace

CString CSauseTables::Caption(Table t)
{
    switch (t) {
    case kTokusei:
        return CString(u"不飽和浸透特性");
    case kDrains:
        return CString(u"排水層");
    case kPartMesh:
        return CString(u"部分メッシュ");
    case kAddPoints:
        return CString(u"追加節点");
    case kImpermeable:
        return CString(u"不透水面");
    case kNoOutflow:
        return CString(u"浸出不可面");
    }
    return {};
}

std::vector<CString> CSauseTables::Titles(Table t)
{
    switch (t) {
    case kTokusei:
        return {CString(u"サクション (m)"), CString(u"体積含水率"), CString(u"サクション (m)"), CString(u"比透水係数")};
    case kDrains:
        return {CString(u"名称"), CString(u"kx (cm/s)"), CString(u"ky (cm/s)"), CString(u"Ss (1/m)"),
            CString(u"始点 X"), CString(u"始点 Y"), CString(u"終点 X"), CString(u"終点 Y"), CString(u"幅 (m)"),
            CString(u"使用 (1/0)")};
    case kPartMesh:
        return {CString(u"左下 X"), CString(u"左下 Y"), CString(u"右上 X"), CString(u"右上 Y"),
            CString(u"メッシュ X (m)"), CString(u"メッシュ Y (m)")};
    case kAddPoints:
        return {CString(u"X"), CString(u"Y")};
    case kImpermeable:
    case kNoOutflow:
        return {CString(u"始点 X"), CString(u"始点 Y"), CString(u"終点 X"), CString(u"終点 Y"), CString(u"区間名")};
    }
    return {};
}

const CSauseProp* CSauseTables::Layer(const CSauseDriver& d, int layer)
{
    // Layer 2 is the third stratum; -1 is drainage layer 0 and -3 is drainage layer 2. The index
    // is compared with the list size before GetAt.
    if (layer >= 0)
        return d.GetSoil(layer);
    const int drain = -1 - layer;
    return drain < d.m_drains.GetSize() ? d.m_drains.GetAt(drain) : nullptr;
}

CSauseTables::Rows CSauseTables::GetRows(Table t, const CSauseDriver& d, int layer)
{
    Rows rows;
    switch (t) {
    case kTokusei:
        if (const CSauseProp* p = Layer(d, layer)) {
            const std::vector<CDPoint>& a = p->Retention();
            const std::vector<CDPoint>& b = p->Permeability();
            // The two curves are independent and may differ in length. With 5 and 3 points there
            // are five rows, the last two blank in the right-hand pair.
            for (size_t i = 0; i < std::max(a.size(), b.size()); ++i)
                rows.push_back({i < a.size() ? SauseTableText(a[i].x) : CString(),
                    i < a.size() ? SauseTableText(a[i].y) : CString(),
                    i < b.size() ? SauseTableText(b[i].x) : CString(),
                    i < b.size() ? SauseTableText(b[i].y) : CString()});
        }
        break;
    case kDrains:
        for (int i = 0; i < d.m_drains.GetSize(); ++i)
            if (const CSauseProp* p = d.m_drains.GetAt(i))
                rows.push_back({p->m_name, SauseTableText(p->m_kx), SauseTableText(p->m_ky), SauseTableText(p->m_ss),
                    SauseTableText(p->m_xs), SauseTableText(p->m_ys), SauseTableText(p->m_xe), SauseTableText(p->m_ye),
                    SauseTableText(p->m_wd), SauseTableText(p->m_bUse ? 1 : 0)});
        break;
    case kPartMesh:
        for (const CSausePartMesh& m : d.m_partMesh)
            rows.push_back({SauseTableText(m.m_xs), SauseTableText(m.m_ys), SauseTableText(m.m_xe),
                SauseTableText(m.m_ye), SauseTableText(m.m_pitchX), SauseTableText(m.m_pitchY)});
        break;
    case kAddPoints:
        for (const CDPoint& p : d.m_addPoints)
            rows.push_back({SauseTableText(p.x), SauseTableText(p.y)});
        break;
    case kImpermeable:
    case kNoOutflow:
        for (const CSauseBoundItem& b : t == kImpermeable ? d.m_impermeable : d.m_noOutflow)
            rows.push_back({SauseTableText(b.m_xs), SauseTableText(b.m_ys), SauseTableText(b.m_xe),
                SauseTableText(b.m_ye), b.m_area});
        break;
    }
    return rows;
}

bool CSauseTables::Apply(Table t, const Rows& rows, CSauseDriver& d, CString& message, int layer)
{
    std::vector<std::vector<double>> v;
    switch (t) {
    case kTokusei: {
        // A missing stratum is acceptable because MakeSoil creates it below, but a drainage layer
        // must already exist: its pointer is dereferenced when the values are stored.
        if (layer < 0 && !Layer(d, layer)) {
            message = CString(u"不飽和浸透特性を入力する層がありません。");
            return false;
        }
        // Each pair of columns is its own list: a row may fill one pair only.
        std::array<std::vector<CDPoint>, 2> lists;
        for (size_t i = 0; i < rows.size(); ++i) {
            if (SauseRowBlank(rows[i]))
                break;
            for (size_t pair = 0; pair < 2; ++pair) {
                // Both cells of a pair may be blank, but one without the other is refused. A row
                // holding 1.0 and 0.3 in the left pair only adds a point to the first list alone.
                double x = -9e32, y = -9e32;
                if (!ReadPlanOptional(SauseRowText(rows[i], 2 * pair), x)
                    || !ReadPlanOptional(SauseRowText(rows[i], 2 * pair + 1), y) || isvalids(x) != isvalids(y)) {
                    message.Format(CString(u"%d行目の値が読めません。"), int(i) + 1);
                    return false;
                }
                if (isvalids(x))
                    lists[pair].emplace_back(x, y);
            }
        }
        // The curves go into a copy, so CheckTables can reject them before the driver is touched.
        // A stratum not there yet starts from default values.
        CSauseProp changed;
        if (const CSauseProp* p = Layer(d, layer))
            changed = *p;
        // The mode decides which slots hold the curves: 3 and 2 in mode 1, otherwise 0 and 1. The
        // choice must agree with Retention() and Permeability(), from which GetRows fills the same
        // columns.
        changed.m_sau[changed.m_nSauMode == 1 ? 3 : 0] = lists[0];
        changed.m_sau[changed.m_nSauMode == 1 ? 2 : 1] = lists[1];
        // An empty text means the curves passed.
        message = changed.CheckTables();
        if (!message.IsEmpty())
            return false;
        (layer >= 0 ? d.MakeSoil(layer) : *d.m_drains.GetAt(-1 - layer)) = changed;
        break;
    }
    case kDrains: {
        std::vector<CSauseProp> drains;
        for (size_t i = 0; i < rows.size() && !SauseRowBlank(rows[i]); ++i) {
            // Column 0 is the name, so n[k] comes from column k + 1: kx, ky, Ss, the four end
            // coordinates, width and use. Only Ss (k = 2) and use (k = 8) may be blank.
            std::vector<double> n(9, -9e32);
            for (size_t k = 0; k < 9; ++k)
                if (!ReadPlanOptional(SauseRowText(rows[i], k + 1), n[k]) || (k != 2 && k != 8 && !isvalids(n[k]))) {
                    message.Format(CString(u"%d行目の値が読めません。"), int(i) + 1);
                    return false;
                }
            // Written as !(x > 0) so that a NaN is refused along with zero and negative values. Ss
            // may be zero or blank, not negative.
            if (!(n[0] > 0) || !(n[1] > 0) || !(n[7] > 0) || (isvalids(n[2]) && n[2] < 0)) {
                message.Format(CString(u"%d行目の透水係数と幅は 0 より大きい値にしてください。"), int(i) + 1);
                return false;
            }
            // Starts from the drain now at the same position, which keeps values this table does
            // not show, such as the unsaturated curves. The match is by row, not by name.
            CSauseProp p = i < size_t(d.m_drains.GetSize()) && d.m_drains.GetAt(int(i)) ? *d.m_drains.GetAt(int(i))
                                                                                        : CSauseProp();
            p.m_name = SauseRowText(rows[i], 0);
            p.m_kx = n[0];
            p.m_ky = n[1];
            p.m_ss = isvalids(n[2]) ? n[2] : 0.0;
            p.m_xs = n[3];
            p.m_ys = n[4];
            p.m_xe = n[5];
            p.m_ye = n[6];
            p.m_wd = n[7];
            // Only an exact 0 switches the drain off; any other number counts as in use.
            p.m_bUse = isvalids(n[8]) && n[8] == 0 ? 0 : 1; // blank: in use
            drains.push_back(std::move(p));
        }
        // The old list may be emptied only now, since the loop above copies from it and can still
        // fail.
        d.m_drains.RemoveAll();
        for (CSauseProp& p : drains)
            *d.m_drains.AddNew() = std::move(p);
        break;
    }
    case kPartMesh: {
        if (!SauseReadRows(rows, 6, v, message))
            return false;
        std::vector<CSausePartMesh> meshes;
        for (size_t i = 0; i < v.size(); ++i) {
            const std::vector<double>& r = v[i];
            // Equal corners are refused too: a left and right X of 10 would leave a mesh without
            // width.
            if (!(r[2] > r[0]) || !(r[3] > r[1]) || !(r[4] > 0) || !(r[5] > 0)) {
                message.Format(
                    CString(u"%d行目は右上を左下より右上に、メッシュ幅を 0 より大きい値にしてください。"), int(i) + 1);
                return false;
            }
            CSausePartMesh m;
            m.m_xs = r[0];
            m.m_ys = r[1];
            m.m_xe = r[2];
            m.m_ye = r[3];
            m.m_pitchX = r[4];
            m.m_pitchY = r[5];
            meshes.push_back(m);
        }
        d.m_partMesh = std::move(meshes);
        break;
    }
    case kAddPoints: {
        if (!SauseReadRows(rows, 2, v, message))
            return false;
        // Cleared only after every row was read. A table whose first row is blank therefore
        // removes all the points.
        d.m_addPoints.clear();
        for (const std::vector<double>& r : v)
            d.m_addPoints.emplace_back(r[0], r[1]);
        break;
    }
    case kImpermeable:
    case kNoOutflow: {
        if (!SauseReadRows(rows, 4, v, message))
            return false;
        std::vector<CSauseBoundItem> faces;
        for (size_t i = 0; i < v.size(); ++i) {
            CSauseBoundItem b;
            b.m_xs = v[i][0];
            b.m_ys = v[i][1];
            b.m_xe = v[i][2];
            b.m_ye = v[i][3];
            // The name is taken as typed and may be blank; only the four coordinates are required.
            b.m_area = SauseRowText(rows[i], 4);
            faces.push_back(b);
        }
        (t == kImpermeable ? d.m_impermeable : d.m_noOutflow) = std::move(faces);
        break;
    }
    }
    // Reached only when a table was stored, since each refusal returns earlier. The results go
    // even if the values are the same as before, because nothing compares them.
    d.ClearResult();
    return true;
}

} // namespace arn
