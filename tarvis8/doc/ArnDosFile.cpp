// MS-DOS data file layout (little-endian, texts in code page 932, lengths
// in thousandths of a metre unless said):
//   banner 64 bytes, header 882 (site title, 10 case names, 10 texts, 42
//   bytes each), settings 270 (kind 1) or 142 (kind 2), 10 case blocks of
//   192 bytes, then for each slot its column records of 48 bytes.
#include "doc/ArnDosFile.h"

#include "framework/CodePage.h"
#include "framework/CodePageCut.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arninput/SpTopograph.h"
#include "outside/arninput/StratumProp.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/arnplan/TansuiData.h"

#include <QFile>
#include <QSaveFile>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Marks a strength value in a case block as not given. Write puts it in the four strength fields
// first and overwrites those that have a value.
constexpr double kUnset = 999.0;
constexpr double kPi = 3.1415926536;
constexpr int kMaxFileSize = 1 << 20;

// Case block offsets.
enum : int {
    kGammaUpper = 0,
    kGammaLower = 8,
    kGammaW = 16,
    kC1 = 24,
    kC2 = 32,
    kPhi1 = 40,
    kPhi2 = 48,
    kInitialFs = 56,
    kValueR = 64,
    kValueS = 72,
    kPlannedFs = 80,
    kValueU = 88,
    kCount = 96,
    kKh = 114,
    kSeismicFs = 138,
};

// Tests for the in-memory mark of a missing value, a huge negative number; the file has its own
// marks, such as kUnset and CDosColumn::kBlank.
bool IsBlank(double v) { return v <= -1e32; }

// Reads little-endian values at byte offsets. It keeps a reference, so the byte array must outlive
// it, and the getters check no bounds: callers settle the range with Has first.
class Reader
{
public:
    explicit Reader(const QByteArray& b)
        : m_b(b)
    {
    }
    bool Has(int at, int n) const { return at >= 0 && n >= 0 && at + n <= m_b.size(); }
    int16_t I16(int at) const { return qFromLittleEndian<qint16>(m_b.constData() + at); }
    int32_t I32(int at) const { return qFromLittleEndian<qint32>(m_b.constData() + at); }
    double F64(int at) const
    {
        const quint64 bits = qFromLittleEndian<quint64>(m_b.constData() + at);
        double v = 0;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
    CString Text(int at, int n) const
    {
        // The text ends at the first zero byte; a field filled to its last byte has none and is
        // taken whole.
        QByteArray field = m_b.mid(at, n);
        const int end = int(field.indexOf('\0'));
        if (end >= 0)
            field.truncate(end);
        return CString(fw::FromCP932(field));
    }

private:
    const QByteArray& m_b;
};

// Fills a buffer of fixed size at byte offsets. It starts as zeros, so whatever is not written
// reads back as 0 or as the end of a text. It does not grow: the size given must already cover the
// last record.
class Writer
{
public:
    explicit Writer(int size)
        : m_b(size, '\0')
    {
    }
    void I16(int at, int v) { qToLittleEndian<qint16>(qint16(v), m_b.data() + at); }
    void I32(int at, int32_t v) { qToLittleEndian<qint32>(v, m_b.data() + at); }
    void F64(int at, double v)
    {
        quint64 bits = 0;
        std::memcpy(&bits, &v, sizeof v);
        qToLittleEndian<quint64>(bits, m_b.data() + at);
    }
    void F32(int at, float v)
    {
        quint32 bits = 0;
        std::memcpy(&bits, &v, sizeof v);
        qToLittleEndian<quint32>(bits, m_b.data() + at);
    }
    void Bytes(int at, const QByteArray& bytes)
    {
        std::memcpy(m_b.data() + at, bytes.constData(), size_t(bytes.size()));
    }
    const QByteArray& Data() const { return m_b; }

private:
    QByteArray m_b;
};

// Any kind other than 1 is given the shorter settings block.
int SettingsSize(int kind) { return kind == 1 ? ArnDosFile::kSettingsSize1 : ArnDosFile::kSettingsSize2; }

// Kind 1 gives 64 + 882 + 270 = 1216, kind 2 gives 64 + 882 + 142 = 1088.
int CaseBlocksAt(int kind) { return ArnDosFile::kBannerSize + ArnDosFile::kHeaderSize + SettingsSize(kind); }

// The column counts of the slots, or empty when one is outside 0 to 200.
std::vector<int> Counts(const Reader& r, int kind)
{
    // With kind 1 the first slot's count lies at 1216 + 96 = 1312 and the next one 192 bytes on. A
    // good result has one entry per slot, zeros included, so an empty vector can only mean
    // failure.
    const int at = CaseBlocksAt(kind);
    if (!r.Has(at, ArnDosFile::kSlots * ArnDosFile::kCaseBlockSize))
        return {};
    std::vector<int> counts;
    for (int i = 0; i < ArnDosFile::kSlots; ++i) {
        const int n = r.I16(at + i * ArnDosFile::kCaseBlockSize + kCount);
        if (n < 0 || n > ArnDosFile::kMaxColumns)
            return {};
        counts.push_back(n);
    }
    return counts;
}

// The file's length is exactly that of the layout of the kind.
bool LengthFits(const QByteArray& bytes, int kind)
{
    // Kind 1 with no columns takes 1216 + 10 * 192 = 3136 bytes; slots with 5 and 7 columns add 12
    // * 48 = 576, which makes 3712. A single byte more or less is a mismatch.
    const std::vector<int> counts = Counts(Reader(bytes), kind);
    if (counts.empty())
        return false;
    int total = CaseBlocksAt(kind) + ArnDosFile::kSlots * ArnDosFile::kCaseBlockSize;
    for (int n : counts)
        total += n * ArnDosFile::kColumnSize;
    return total == bytes.size();
}

int StrengthType(int code)
{
    // Codes 0 and 1 both give type 0, 2 gives 1, 3 gives 4 and 4 gives 5. A code outside the table
    // falls back to type 0.
    static const int types[5] = {0, 0, 1, 4, 5};
    return (code >= 0 && code <= 4) ? types[code] : 0;
}

// Segment styles of a slip surface from its points' arc flags.
void SetSlipStyles(arn::CSpSlideFace& slip, const std::vector<int>& flags)
{
    // Segment i runs from point i to point i + 1, so n points have n - 1 segments and fewer than
    // two points leave nothing to set.
    const int n = slip.GetSize();
    for (int i = 0; i + 1 < n; ++i) {
        if (flags[size_t(i)] == 2 && flags[size_t(i) + 1] == 2) {
            // Two flags of 2 in a row use up two segments: the first gets style 1 and the second
            // is stepped over without a style from here. Flags 1, 2, 2, 1 give segment 0 style 0
            // and segment 1 style 1, and leave segment 2 alone.
            slip.SetStyle(i, 1);
            ++i;
        } else if (flags[size_t(i)] == 2) {
            // A lone flag of 2 is styled by position: 2 on the first segment, 3 on the last, 4 in
            // between.
            slip.SetStyle(i, i == 0 ? 2 : (i == n - 2 ? 3 : 4));
        } else {
            slip.SetStyle(i, 0);
        }
    }
}

// The index of the section's shape equal to the one given, or of the copy
// added now.
int AddOrFind(arn::CConditionList& section, const arn::CShape& shape, const CString& name)
{
    // Slots with the same coordinates end up sharing one shape of the section. The shape found
    // keeps its own name and data; nothing of the one given is copied.
    const int same = section.FindSameCoord(shape);
    if (same >= 0)
        return same;
    const int kind = shape.WhatKind();
    arn::CShape* added = section.CreateShape(kind, section.GetCorrectShapeName(kind, name));
    // The name made for the new shape is saved before Copy and set again after it, so the source's
    // name cannot replace it.
    const CString unique = added->GetName();
    added->Copy(shape);
    added->SetName(unique);
    // This index relies on CreateShape adding the new shape at the end of its kind.
    return section.GetShapeSize(kind) - 1;
}

// Rounds down to a multiple of ten, also below zero: 27 gives 20, 30 stays 30 and -3 gives -10.
double Floor10(double v) { return std::floor(v / 10.0) * 10.0; }

} // namespace

const char* ArnDosFile::Banner(int kind)
{
    // 64 characters each.
    static const char kFull[] = "VELKO SLOPE STABILITY DATA FILE  FULL EDITION       VERSION 8.01";
    static const char kStandard[] = "VELKO SLOPE STABILITY DATA FILE  STANDARD EDITION   VERSION 8.01";
    // The extra byte is the closing zero. Read compares and Write copies exactly kBannerSize
    // bytes, so a banner of another length must not compile.
    static_assert(sizeof kFull == kBannerSize + 1 && sizeof kStandard == kBannerSize + 1);
    return kind == 2 ? kStandard : kFull;
}

ArnDosFile::ArnDosFile() = default;

ArnDosFile::~ArnDosFile() = default;

// Ownership passes to the caller; until the next successful Read a further call returns null. The
// cases refer to the section's shapes by index, so the two belong together.
std::unique_ptr<arn::CConditionList> ArnDosFile::TakeSection() { return std::move(m_section); }

QByteArray ArnDosFile::FieldBytes(const CString& text)
{
    // The text is cut to the field's byte limit here because Writer::Bytes copies whatever length
    // it is given. A shorter text is closed by the buffer's zeros.
    return fw::ToCP932(fw::CP932Left(text.ToQString(), kNameBytes));
}

std::vector<CString> ArnDosFile::SlotNames(const std::vector<CString>& names)
{
    std::vector<CString> out;
    for (size_t i = 0; i < names.size(); ++i) {
        const CString base = names[i].IsEmpty() ? CString(u"無名") : names[i];
        // Counts the earlier slots with the same base name, empty names counting as 無名. The names
        // A, A, empty, empty become A, A(2), 無名, 無名(2).
        int earlier = 0;
        for (size_t j = 0; j < i; ++j)
            if ((names[j].IsEmpty() ? CString(u"無名") : names[j]) == base)
                ++earlier;
        if (earlier == 0) {
            out.push_back(base);
        } else {
            CString named;
            named.Format(u"%s(%d)", base, earlier + 1);
            out.push_back(named);
        }
    }
    return out;
}

// Earlier results are cleared first, so a failed read leaves no section, no cases and kind 0. Only
// a file that cannot be opened sets a message; the other failures return false with an empty one.
bool ArnDosFile::Read(const CString& path)
{
    m_message.Empty();
    m_kind = 0;
    m_section.reset();
    m_cases.clear();
    QFile file(path.ToQString());
    if (!file.open(QIODevice::ReadOnly)) {
        m_message = CString(u"ＡＲＮ（ＭＳ－ＤＯＳ版） ﾌｧｲﾙの読み込みに失敗しました");
        return false;
    }
    // Asking for one byte above the limit shows that a file is too large without loading all of
    // it.
    const QByteArray bytes = file.read(kMaxFileSize + 1);
    if (bytes.size() < kBannerSize || bytes.size() > kMaxFileSize)
        return false;
    int kind = 0;
    for (int k : {1, 2})
        if (std::memcmp(bytes.constData(), Banner(k), kBannerSize) == 0)
            kind = k;
    if (kind == 0) {
        // Another program's banner: the kind whose layout the length fits.
        const bool one = LengthFits(bytes, 1);
        const bool two = LengthFits(bytes, 2);
        // Equal answers mean that neither layout fits or that both do; in either case the kind
        // cannot be told.
        if (one == two)
            return false;
        kind = one ? 1 : 2;
    }
    if (!Parse(bytes, kind)) {
        m_section.reset();
        m_cases.clear();
        return false;
    }
    m_kind = kind;
    return true;
}

// Builds the section and the cases from the bytes. The order counts: column counts and total
// length are checked first, then settings, section and strata are set up, and after that each
// filled slot adds a case and its shapes. Names and extents come last, when it is known which
// cases remain.
bool ArnDosFile::Parse(const QByteArray& bytes, int kind)
{
    const Reader r(bytes);
    const int header = kBannerSize;
    const int settings = header + kHeaderSize;
    const int blocks = CaseBlocksAt(kind);
    const std::vector<int> counts = Counts(r, kind);
    if (counts.empty())
        return false;
    // Position of the current slot's column records; it moves on as slots are read. With counts 5,
    // 0 and 7 the third slot's records start 5 * 48 = 240 bytes after the first slot's.
    int geometry = blocks + kSlots * kCaseBlockSize;
    {
        int total = geometry;
        for (int n : counts)
            total += n * kColumnSize;
        // Covers the reads below, which check nothing themselves. Bytes after the last record are
        // accepted here; only LengthFits insists on the exact length.
        if (!r.Has(0, total))
            return false;
    }

    // The fourth of the nine 16-bit flags has the opposite sense: 0 in the file turns m_hMax on.
    // Write stores it the same way round.
    m_hMax = r.I16(settings + 22 + 3 * 2) == 0 ? 1 : 0;
    m_roundType = r.I16(settings + 44) == 1 ? 1 : 2;
    m_regDist = r.I16(settings + 46);
    m_nu0 = r.I16(settings + 48);
    // Kind 2 has only 142 bytes of settings, so the offsets from 150 on would already lie in its
    // case blocks.
    if (kind == 1) {
        for (int i = 0; i < 4; ++i) {
            m_ponding.rest[size_t(i)] = r.I16(settings + 50 + 2 * i);
            m_ponding.up[size_t(i)] = r.I32(settings + 78 + 4 * i);
            m_ponding.down[size_t(i)] = r.I32(settings + 94 + 4 * i);
        }
        // Level and the two selections have five entries, the fields above only four. The five
        // levels fill 58 to 77, right up to the first entry at 78.
        for (int i = 0; i < 5; ++i) {
            m_ponding.level[size_t(i)] = r.I32(settings + 58 + 4 * i);
            m_ponding.upSel[size_t(i)] = r.I16(settings + 150 + 2 * i);
            m_ponding.downSel[size_t(i)] = r.I16(settings + 160 + 2 * i);
        }
        m_validFs = r.I16(settings + 178);
    }

    m_section = std::make_unique<arn::CConditionList>(false);
    arn::CConditionList& section = *m_section;
    section.m_siteName = r.Text(header, 42);
    // Both strata are made whatever the file holds; BuildSlot tells its polygons apart with the
    // IDs 0 and 1.
    section.AddNewStratumProp()->SetStraProp_BasicSet(CString(u"地層１"), RGB(180, 180, 180));
    section.AddNewStratumProp()->SetStraProp_BasicSet(CString(u"地層２"), RGB(125, 255, 125));
    for (int set : {1, 2}) {
        // The strengths belong to the whole section and are read from the first block alone. A set
        // counts only if both its values are given. The file holds the tangent of the angle:
        // 0.57735 becomes 30 degrees.
        const double c = r.F64(blocks + (set == 1 ? kC1 : kC2));
        const double tanPhi = r.F64(blocks + (set == 1 ? kPhi1 : kPhi2));
        if (c != kUnset && tanPhi != kUnset)
            section.SetDesignatedCF(set, c, std::atan(tanPhi) * 180.0 / kPi);
    }

    double minX = 100000, maxX = -100000, minY = 100000, maxY = -100000;
    std::vector<CString> names;
    for (int slot = 0; slot < kSlots; ++slot) {
        const int block = blocks + slot * kCaseBlockSize;
        const int n = counts[size_t(slot)];
        std::vector<CDosColumn> columns;
        for (int i = 0; i < n; ++i) {
            const int at = geometry + i * kColumnSize;
            CDosColumn c;
            c.x = r.I32(at);
            for (int k = 0; k < 4; ++k)
                c.y[k] = r.I32(at + 4 + 4 * k);
            c.pointCode = r.I16(at + 20);
            c.strengthCode = r.I16(at + 22);
            columns.push_back(c);
        }
        geometry += n * kColumnSize;
        if (n == 0)
            continue;
        auto c = std::make_unique<arn::CCase>();
        // The values below replace the new case's defaults only when they are in range. The
        // fillers Write uses, -10 here and -1 for kKh, fail these tests, while a kKh of 0 is taken
        // as a real value.
        const double fs = r.F64(block + kInitialFs);
        if (fs > 0)
            c->m_assumedFs = fs;
        const double planned = r.F64(block + kPlannedFs);
        if (planned > 0)
            c->m_PFs[0] = planned;
        const double kh = r.F64(block + kKh);
        if (kh >= 0)
            c->m_Kh = kh;
        const double seismic = r.F64(block + kSeismicFs);
        if (seismic > 0)
            c->m_PFs[1] = seismic;
        // One value serves all cases, so that of the last filled slot stays.
        m_gammaW = r.F64(block + kGammaW);
        // The case goes into the list before BuildSlot runs, because BuildSlot looks it up there
        // by index.
        m_cases.push_back(std::move(c));
        names.push_back(r.Text(header + 42 + 42 * slot, 42));
        BuildSlot(int(m_cases.size()) - 1, columns, minX, maxX, minY, maxY);
    }
    // A slot whose case got no terrain is not a case.
    for (size_t i = m_cases.size(); i-- > 0;)
        if (!m_cases[i]->GetActiveShape(arn::kTerrain, section)) {
            // Going from the back keeps the indexes still to be visited valid. Both lists lose the
            // same entry, since names[i] must go on belonging to m_cases[i].
            m_cases.erase(m_cases.begin() + long(i));
            names.erase(names.begin() + long(i));
        }
    // Numbered after the removal, so a dropped slot does not use up a number.
    const std::vector<CString> unique = SlotNames(names);
    for (size_t i = 0; i < m_cases.size(); ++i) {
        // Runs after the slot loop, because each slot may still add shapes to the section.
        m_cases[i]->AdjustDatasize(section);
        m_cases[i]->SetCaseName(unique[i]);
    }
    // Without a case the extremes still hold their start values, with the minimum above the
    // maximum, so the section's extents are left alone. The parse succeeds all the same, with an
    // empty case list.
    if (!m_cases.empty()) {
        section.m_xMin = Floor10(minX);
        // Ten is added after rounding down, so a maximum on a multiple of ten gets a margin too:
        // both 120 and 123 give 130.
        section.m_xMax = Floor10(maxX) + 10;
        section.m_yMax = Floor10(maxY) + 10;
        section.m_yMin = Floor10(minY);
    }
    return true;
}

// Turns one slot's columns into up to four lines, divides the ground under the terrain into strata
// and makes the shapes active in the case at the given index. The extents passed in are updated
// for the caller.
void ArnDosFile::BuildSlot(
    int index, const std::vector<CDosColumn>& columns, double& minX, double& maxX, double& minY, double& maxY)
{
    arn::CConditionList& section = *m_section;
    arn::CCase& c = *m_cases[size_t(index)];
    arn::CSpTopograph terrain;
    arn::CShape stratum(arn::kStratumLine);
    arn::CShape water(arn::kWaterLevel);
    arn::CSpSlideFace slip;
    std::vector<int> flags;
    std::vector<int> strength;
    auto blank = [](int32_t v) { return v == CDosColumn::kBlank; };

    double terrainLo = 1e300, terrainHi = -1e300;
    for (const CDosColumn& col : columns)
        if (!blank(col.y[0])) {
            terrainLo = std::min(terrainLo, col.x / 1000.0);
            terrainHi = std::max(terrainHi, col.x / 1000.0);
        }
    if (terrainLo <= terrainHi) {
        minX = terrainLo;
        maxX = terrainHi;
    }
    for (const CDosColumn& col : columns) {
        const double x = col.x / 1000.0;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        int32_t y[4] = {col.y[0], col.y[1], col.y[2], col.y[3]};
        // A boundary above the terrain outside the terrain's columns is the
        // terrain's own point entered in the wrong field.
        if (!blank(y[1]) && !blank(y[0]) && y[1] > y[0] && (x < terrainLo || x > terrainHi))
            std::swap(y[0], y[1]);
        // A column gives a point only to the lines that have a height there, so the four lines may
        // differ in length and point i of one need not match point i of another.
        if (!blank(y[0]))
            terrain.Add(x, y[0] / 1000.0);
        if (!blank(y[1]))
            stratum.Add(x, y[1] / 1000.0);
        if (!blank(y[2]))
            water.Add(x, y[2] / 1000.0);
        if (!blank(y[3])) {
            // The point, its flag and its strength type are added together, so index i means the
            // same slip point in all three lists.
            slip.Add(x, y[3] / 1000.0);
            flags.push_back(col.pointCode);
            strength.push_back(StrengthType(col.strengthCode));
        }
    }
    for (const arn::CShape* s : std::initializer_list<const arn::CShape*> {&terrain, &stratum, &water, &slip})
        for (int i = 0; i < s->GetSize(); ++i) {
            maxY = std::max(maxY, s->GetAt(i)->y);
            minY = std::min(minY, s->GetAt(i)->y);
        }

    slip.SetStrengthSize(slip.GetSize());
    for (int i = 0; i < slip.GetSize(); ++i)
        slip.SetStrengthType(i, strength[size_t(i)]);
    SetSlipStyles(slip, flags);

    if (terrain.GetSize() > 0) {
        // minY also carries the earlier slots' lowest point, so the bottom never rises from slot
        // to slot: after a first slot down to 12.3 m (bottom 10), one down to 14 m still gets 10.
        const double bottom = Floor10(minY);
        minY = bottom;
        const bool withLine = stratum.GetSize() >= 2;
        if (withLine) {
            // Where the terrain reaches beyond the boundary, the boundary is led straight down to
            // the bottom so that it closes off its region. With the terrain starting at 0 and the
            // boundary at 5, the point (5, bottom) goes in front; the right end is treated
            // likewise.
            if (terrain.GetAt(0)->x < stratum.GetAt(0)->x)
                stratum.InsertAt(0, std::make_unique<arn::CDPoint>(stratum.GetAt(0)->x, bottom));
            if (terrain.GetAt(terrain.GetSize() - 1)->x > stratum.GetAt(stratum.GetSize() - 1)->x)
                stratum.Add(stratum.GetAt(stratum.GetSize() - 1)->x, bottom);
        }
        // The strata between the terrain, the boundary and the bottom; the
        // boundary itself is not kept in the section.
        arn::CShapeArray lines(arn::kTerrain);
        // The array gets copies, because the terrain and the boundary are still asked for heights
        // below.
        lines.Add(terrain.Clone());
        if (withLine)
            lines.Add(stratum.Clone());
        auto polys = lines.CreatePolygon(bottom);
        if (polys && polys->GetSize() > 0) {
            for (int p = 0; p < polys->GetSize(); ++p) {
                arn::CSpStratum* poly = polys->GetAt(p);
                int prop = 0;
                arn::CDPoint in;
                double ty = 0, sy = 0;
                // A point inside the polygon decides its stratum. With the terrain at 20 and the
                // boundary at 12, an inner point at 8 gets ID 1 and one at 15 gets 0. Where the
                // boundary has no height at that x, the polygon below the terrain gets 1. GetYAt
                // has to come before each comparison, as it fills in the height.
                if (withLine && poly->CalcInnerPoint(in) && terrain.GetYAt(in.x, ty) && in.y < ty
                    && (!stratum.GetYAt(in.x, sy) || in.y < sy))
                    prop = 1;
                poly->SetPropID(prop);
            }
            // The polygons must be on the terrain before AddOrFind copies it into the section. If
            // an equal terrain is already there, that one is used and these polygons are dropped.
            terrain.SetPolyArray(std::move(polys));
        }
    }

    const std::pair<const arn::CShape*, const char16_t*> shapes[]
        = {{&terrain, u"地形"}, {&water, u"水位"}, {&slip, u"すべり面"}};
    for (const auto& [shape, name] : shapes) {
        if (shape->GetSize() == 0)
            continue;
        // An empty line is skipped above, so the case gets no active shape of that kind; a case
        // without terrain is later removed by Parse for this reason.
        const int kind = shape->WhatKind();
        const int at = AddOrFind(section, *shape, CString(name));
        c.SetActive(kind, at, true);
        c.SetVisible(kind, at, true);
    }
}

// Puts the settings of the last file read into static members, so they hold for the whole program
// and not just for this file's cases.
void ArnDosFile::ApplySettings() const
{
    arn::CConditionList::SetHMax(m_hMax);
    arn::CUnitFilter::EnableRoundValue(1);
    arn::CUnitFilter::SetRoundType(m_roundType);
    arn::CUnitFilter::EnableSIUnit(0); // the file is in tf units
    arn::CUnitFilter::SetValidPr(2);
    arn::CUnitFilter::SetValidFAI(2);
    arn::CSliceList::m_bEnRegDist = m_regDist != 0 ? 1 : 0;
    // Zero in the file means off; the distance set earlier is then kept. Otherwise 1500 becomes
    // 1.5 m.
    if (m_regDist != 0)
        arn::CSliceList::m_regDist = m_regDist / 1000.0;
    arn::CCase::SetNU0(m_nu0);
    if (m_kind == 1)
        arn::CUnitFilter::SetValidFs(m_validFs);
    arn::CCase::SetGanmaW(m_gammaW);
}

void ArnDosFile::ApplyPondingSteps(arn::CTansuiData& ponding) const
{
    // Only kind 1 carries these steps; after a failed Read the kind is 0, and the rows stay as
    // they are too.
    if (m_kind != 1)
        return;
    // 12500 becomes 12.5, and a blank becomes -1000.
    auto metres = [](int32_t v) { return v == CDosColumn::kBlank ? -1000.0 : v / 1000.0; };
    for (int i = 0; i < arn::CTansuiData::kRows; ++i) {
        arn::CTansuiData::Row& row = ponding.m_rows[size_t(i)];
        row.WL = metres(m_ponding.level[size_t(i)]);
        row.upSel = m_ponding.upSel[size_t(i)];
        row.downSel = m_ponding.downSel[size_t(i)];
        // The file has no such values for the fifth row, so its three fields keep what the caller
        // had.
        if (i < 4) {
            row.downRest = m_ponding.rest[size_t(i)];
            row.upP = metres(m_ponding.up[size_t(i)]);
            row.downP = metres(m_ponding.down[size_t(i)]);
        }
    }
}

// Builds the whole file in memory and touches the disk only at the end. A case keeps its list
// position as its slot; cases after the tenth are not written.
bool ArnDosFile::Write(const CString& path, const arn::CConditionList& section,
    const std::vector<const arn::CCase*>& cases, const arn::CTansuiData* ponding, int stratumProp, double gammaUpper,
    double gammaLower)
{
    m_message.Empty();
    std::vector<std::vector<CDosColumn>> columns(kSlots);
    std::vector<CString> names(kSlots);
    for (size_t i = 0; i < cases.size() && i < size_t(kSlots); ++i) {
        // When no table can be built, the slot stays empty with a blank name, and the later cases
        // do not move up.
        CDosfileStruct table;
        if (!table.Build(section, *cases[i], stratumProp))
            continue;
        // Counts rejects a file with more columns than this, so the save is refused as a whole
        // before anything is written.
        if (int(table.Columns().size()) > kMaxColumns) {
            m_message.Format(
                u"ケース「%s」の座標は%d点を超えるため、保存できません。", cases[i]->GetCaseName(), kMaxColumns);
            return false;
        }
        columns[i] = table.Columns();
        names[i] = cases[i]->GetCaseName();
    }

    const int kind = 1;
    const int settings = kBannerSize + kHeaderSize;
    const int blocks = CaseBlocksAt(kind);
    // The exact size is needed in advance, as the buffer cannot grow: one case of 12 columns takes
    // 3136 + 12 * 48 = 3712 bytes.
    int size = blocks + kSlots * kCaseBlockSize;
    for (const auto& c : columns)
        size += int(c.size()) * kColumnSize;
    Writer w(size);
    w.Bytes(0, QByteArray(Banner(kind), kBannerSize));
    w.Bytes(kBannerSize, FieldBytes(section.m_siteName));
    for (int i = 0; i < kSlots; ++i)
        w.Bytes(kBannerSize + 42 + 42 * i, FieldBytes(names[size_t(i)]));

    // Parse does not read this field or the next two; they get fixed values.
    w.F64(settings + 0, -1.0);
    w.F64(settings + 8, -1.0);
    w.I32(settings + 18, CDosColumn::kBlank);
    const int flags[9] = {0, 0, 0, arn::CConditionList::GetHMax() != 1 ? 1 : 0, 1, 1, 1, 1, 1};
    for (int i = 0; i < 9; ++i)
        w.I16(settings + 22 + 2 * i, flags[i]);
    // Any type other than 1 is stored as 0, which Parse turns into 2.
    w.I16(settings + 44, arn::CUnitFilter::GetRoundType() == 1 ? 1 : 0);
    w.I16(settings + 46, arn::CSliceList::m_bEnRegDist ? CDosfileStruct::ToThousandths(arn::CSliceList::m_regDist) : 0);
    w.I16(settings + 48, arn::CCase::GetNU0());
    // Stand in when the caller passes no ponding data, so the fields are filled either way.
    const arn::CTansuiData defaults;
    const arn::CTansuiData& steps = ponding ? *ponding : defaults;
    auto thousandths = [](double v) { return IsBlank(v) ? CDosColumn::kBlank : CDosfileStruct::ToThousandths(v); };
    for (int i = 0; i < arn::CTansuiData::kRows; ++i) {
        const arn::CTansuiData::Row& row = steps.m_rows[size_t(i)];
        if (i < 4) {
            w.I16(settings + 50 + 2 * i, int(std::lround(row.downRest)));
            w.I32(settings + 78 + 4 * i, thousandths(row.upP));
            w.I32(settings + 94 + 4 * i, thousandths(row.downP));
        }
        w.I32(settings + 58 + 4 * i, thousandths(row.WL));
        w.I16(settings + 150 + 2 * i, row.upSel);
        w.I16(settings + 160 + 2 * i, row.downSel);
    }
    w.F32(settings + 170, 0);
    w.F32(settings + 174, 0);
    w.I16(settings + 178, arn::CUnitFilter::ValidDigit(13));

    for (int slot = 0; slot < kSlots; ++slot) {
        const int b = blocks + slot * kCaseBlockSize;
        // Each slot, used or not, first gets a full set of fillers; a filled slot then overwrites
        // those it has values for.
        w.F64(b + kGammaUpper, gammaUpper);
        w.F64(b + kGammaLower, gammaLower);
        w.F64(b + kGammaW, 1.0);
        for (int at : {kC1, kC2, kPhi1, kPhi2})
            w.F64(b + at, kUnset);
        w.F64(b + kInitialFs, -10.0);
        w.F64(b + kValueR, -1.0);
        w.F64(b + kValueS, -1.0);
        w.F64(b + kPlannedFs, 1.2);
        w.F64(b + kValueU, -1000.0);
        w.I16(b + 98, -1);
        w.I16(b + 100, -1);
        w.I16(b + 104, 1);
        w.F64(b + 106, 1.0);
        w.F64(b + kKh, -1.0);
        w.F64(b + 122, 0.16);
        w.F64(b + 130, 0.08);
        w.F64(b + kSeismicFs, 1.2);
        w.F64(b + 146, -1000.0);
        for (int t = 0; t < 2; ++t) {
            w.I32(b + 154 + 12 * t, CDosColumn::kBlank);
            w.I32(b + 158 + 12 * t, CDosColumn::kBlank);
        }
        const arn::CCase* c = size_t(slot) < cases.size() ? cases[size_t(slot)] : nullptr;
        // The count of such a slot stays 0 from the zeroed buffer, which is how a reader knows
        // that it is empty.
        if (!c || columns[size_t(slot)].empty())
            continue;
        w.F64(b + kGammaW, arn::CCase::GetGanmaW());
        for (int set : {1, 2}) {
            const double cv = section.GetDesignatedC(set);
            const double phi = section.GetDesignatedPhi(set);
            if (!IsBlank(cv))
                w.F64(b + (set == 1 ? kC1 : kC2), cv);
            // Stored as a tangent, the reverse of Parse: 30 degrees becomes about 0.57735.
            if (!IsBlank(phi))
                w.F64(b + (set == 1 ? kPhi1 : kPhi2), std::tan(phi * kPi / 180.0));
        }
        if (!IsBlank(c->m_assumedFs))
            w.F64(b + kInitialFs, c->m_assumedFs);
        w.F64(b + kPlannedFs, c->m_PFs[0]);
        // Must equal the number of records written below for this slot, because readers find the
        // next slot's records by adding up the counts.
        w.I16(b + kCount, int(columns[size_t(slot)].size()));
        if (!IsBlank(c->m_Kh))
            w.F64(b + kKh, c->m_Kh);
        if (!IsBlank(c->m_PFs[1]))
            w.F64(b + kSeismicFs, c->m_PFs[1]);
    }
    // The records follow one another in slot order without gaps, and empty slots add none, so the
    // last one ends exactly at the buffer's end.
    int at = blocks + kSlots * kCaseBlockSize;
    for (const auto& slotColumns : columns)
        for (const CDosColumn& col : slotColumns) {
            w.I32(at, col.x);
            for (int k = 0; k < 4; ++k)
                w.I32(at + 4 + 4 * k, col.y[k]);
            w.I16(at + 20, col.pointCode);
            w.I16(at + 22, col.strengthCode);
            at += kColumnSize;
        }

    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // save leaves an existing file as it was. This failure returns false with an empty message,
    // unlike the column limit.
    QSaveFile file(path.ToQString());
    if (!file.open(QIODevice::WriteOnly) || file.write(w.Data()) != w.Data().size() || !file.commit())
        return false;
    return true;
}
