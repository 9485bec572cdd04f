// CCadSetting record (layout 2):
//   int32 layout; strings file name, path, title; int32 paper, scale,
//   automatic datum line; double datum line; int32 soil-table side, unit in
//   metres; int32 n, then n layers: int32 output, string item, string layer
//   name, uint32 colour, int32 width index, int32 line type.
// Layout 1 has no line type and the layers in their old order: each
// record layer goes to the built-in layer that took over its item. A
// record of fewer layers than are built in gets the built-in ones for the
// rest.
// A defaults file (.cdst) is the string "TARVCADSETTING", int32 document
// version, then the record.
#include "outside/arninput/CadSetting.h"

#include "outside/arninput/DocVer.h"
#include "outside/arninput/Record.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace arn {

namespace {

constexpr int kTextLimit = 4096;
constexpr int kMaxLayers = 1000;
// The layers of the table before the geotextile layer was added.
constexpr int kFirstLayers = 24;
const char* const kMagic = "TARVCADSETTING";

struct BuiltInLayer
{
    const char* item;
    const char* name;
    COLORREF color;
    int width;
};

// Index order is fixed: the drawing code addresses layers by index.
const std::array<BuiltInLayer, 25> kLayers {{
    {"地形線", "TOPO", RGB(0, 128, 0), 3},
    {"地層線", "STRATUM", RGB(128, 64, 0), 2},
    {"地層ポリゴン", "STRATUM-POLY", RGB(192, 192, 192), 0},
    {"すべり面", "SLIP", RGB(255, 0, 0), 3},
    {"水位線", "WATER", RGB(0, 0, 255), 2},
    {"荷重", "LOAD", RGB(255, 0, 255), 2},
    {"クラック", "CRACK", RGB(255, 128, 0), 2},
    {"ボーリング", "BORING", RGB(0, 0, 0), 1},
    {"ボーリング名", "BORING-NAME", RGB(0, 0, 0), 1},
    {"アンカー", "ANCHOR", RGB(128, 0, 128), 2},
    {"アンカー文字・施工高", "ANCHOR-TEXT", RGB(128, 0, 128), 1},
    {"繰返し円弧メッシュ", "MESH", RGB(255, 0, 0), 1},
    {"分割片・分割番号", "SLICE", RGB(0, 128, 128), 1},
    {"スライス情報", "SLICE-INFO", RGB(0, 128, 128), 1},
    {"タイトル", "TITLE", RGB(0, 0, 0), 2},
    {"表", "TABLE", RGB(0, 0, 0), 1},
    {"土質表", "SOIL-TABLE", RGB(0, 0, 0), 1},
    {"Cφ関係図", "CFAI-GRAPH", RGB(0, 0, 0), 1},
    {"DL線", "DL", RGB(0, 0, 0), 1},
    {"DL文字", "DL-TEXT", RGB(0, 0, 0), 1},
    {"ルーラー目盛", "RULER", RGB(0, 0, 0), 1},
    {"ルーラー数値", "RULER-TEXT", RGB(0, 0, 0), 1},
    {"用紙枠", "PAPER", RGB(0, 0, 0), 1},
    {"図枠", "FRAME", RGB(0, 0, 0), 2},
    {"ジオテキスタイル", "GEOTEXTILE", RGB(0, 128, 128), 2},
}};

// The items of the layer table before its reordering (record layout 1)
// and the index each became; -1 for an item that is no longer drawn.
struct OldLayerItem
{
    const char* item;
    int index;
};
const std::array<OldLayerItem, 24> kOldItems {{
    {"地形線", 0},
    {"地層線", 1},
    {"地層の塗りつぶし", 2},
    {"水位線", 4},
    {"すべり面", 3},
    {"荷重", 5},
    {"クラック", 6},
    {"ボーリング", 7},
    {"土質表", 16},
    {"タイトル", 14},
    {"基準線(DL)", 18},
    {"円弧中心", 11},
    {"分割片・分割番号", 12},
    {"有効抵抗力", -1},
    {"抑止力", -1},
    {"アンカー", 9},
    {"補強材", 24},
    {"計画線", -1},
    {"湛水位", -1},
    {"安全率・計算結果", 15},
    {"ルーラー目盛", 20},
    {"ルーラー数値", 21},
    {"凡例", -1},
    {"文字", -1},
}};

int NewIndexOfOldItem(const CString& item)
{
    for (const OldLayerItem& o : kOldItems)
        if (item == CString(QString::fromUtf8(o.item)))
            return o.index;
    return -1;
}

const std::array<double, 9> kWidths {0.13, 0.18, 0.25, 0.35, 0.50, 0.70, 1.00, 1.40, 2.00};
const std::array<int, 7> kScales {1000, 500, 200, 100, 50, 20, 10};
// A0-A4, long side first.
const std::array<std::array<double, 2>, 5> kPapers {{{1189, 841}, {841, 594}, {594, 420}, {420, 297}, {297, 210}}};

} // namespace

bool CLayerSetting::operator==(const CLayerSetting& o) const
{
    return m_bOutput == o.m_bOutput && m_item == o.m_item && m_layerName == o.m_layerName && m_color == o.m_color
        && m_nWidth == o.m_nWidth && m_nLineType == o.m_nLineType;
}

double CLayerSetting::GetWidthMM() const { return kWidths[size_t(std::clamp(m_nWidth, 0, 8))]; }

CCadSetting::CCadSetting() { InitData(); }
CCadSetting::~CCadSetting() = default;

void CCadSetting::Copy(const CCadSetting& o)
{
    if (this == &o)
        return;
    m_fileName = o.m_fileName;
    m_path = o.m_path;
    m_nPaper = o.m_nPaper;
    m_nScale = o.m_nScale;
    m_title = o.m_title;
    m_bAutoDL = o.m_bAutoDL;
    m_DL = o.m_DL;
    m_nSoilTableSide = o.m_nSoilTableSide;
    m_bUnitMeter = o.m_bUnitMeter;
    m_layers.RemoveAll();
    for (int i = 0; i < o.GetSize(); ++i)
        *m_layers.AddNew() = *o.GetLayerSetting(i);
}

void CCadSetting::ResetLayerID()
{
    for (int i = 0; i < GetSize(); ++i)
        GetLayerSetting(i)->m_nLayerID = -1;
}

bool CCadSetting::operator==(const CCadSetting& o) const
{
    if (m_fileName != o.m_fileName || m_path != o.m_path || m_nPaper != o.m_nPaper || m_nScale != o.m_nScale
        || m_title != o.m_title || m_bAutoDL != o.m_bAutoDL || m_DL != o.m_DL || m_nSoilTableSide != o.m_nSoilTableSide
        || m_bUnitMeter != o.m_bUnitMeter || GetSize() != o.GetSize())
        return false;
    for (int i = 0; i < GetSize(); ++i)
        if (!(*GetLayerSetting(i) == *o.GetLayerSetting(i)))
            return false;
    return true;
}

void CCadSetting::InitData()
{
    m_fileName.Empty();
    m_path.Empty();
    m_nPaper = 1;
    m_nScale = 3;
    m_title.Empty();
    m_bAutoDL = 1;
    m_DL = -9e32;
    m_nSoilTableSide = 0;
    m_bUnitMeter = 1;
    DefaultLayer();
}

void CCadSetting::DefaultLayer()
{
    m_layers.RemoveAll();
    for (const BuiltInLayer& b : kLayers) {
        CLayerSetting* l = m_layers.AddNew();
        l->m_item = CString(QString::fromUtf8(b.item));
        l->m_layerName = CString(QString::fromUtf8(b.name));
        l->m_color = b.color;
        l->m_nWidth = b.width;
    }
}

CDPoint CCadSetting::GetPaperSize() const
{
    const auto& p = kPapers[size_t(std::clamp(m_nPaper, 0, 4))];
    return CDPoint(p[0], p[1]);
}

int CCadSetting::GetScale() const { return kScales[size_t(std::clamp(m_nScale, 0, 6))]; }

double CCadSetting::GetTextHeight(int i) const
{
    if (i == kLayerTitle)
        return 5.0;
    if (i == kLayerMesh || i == kLayerSliceInfo)
        return 2.0;
    return 2.5;
}

double CCadSetting::GetfontScale() const { return 5.0 * GetScale() / 1000.0; }

double CCadSetting::GetCalcTextHeight(double h) const { return std::max(h / 200.0, 2.0); }

CString CCadSetting::GetPaperScaleName() const { return CString(QStringLiteral("S=1:%1").arg(GetScale())); }

int CCadSetting::Serialize(CArchive& ar, int /*version*/)
{
    if (ar.IsStoring()) {
        StoreLayout(ar, 2);
        ar << m_fileName << m_path << m_title << int32_t(m_nPaper) << int32_t(m_nScale) << int32_t(m_bAutoDL) << m_DL
           << int32_t(m_nSoilTableSide) << int32_t(m_bUnitMeter);
        // The layers added after the first 24 are written only when they
        // differ from the built-in ones a reader adds: a site opened and
        // saved unchanged stays the same.
        const CCadSetting builtIn;
        int n = GetSize();
        while (n > kFirstLayers && n <= builtIn.GetSize() && *GetLayerSetting(n - 1) == *builtIn.GetLayerSetting(n - 1))
            --n;
        ar << int32_t(n);
        for (int i = 0; i < n; ++i) {
            const CLayerSetting& l = *m_layers.GetAt(i);
            ar << int32_t(l.m_bOutput) << l.m_item << l.m_layerName << uint32_t(l.m_color) << int32_t(l.m_nWidth)
               << int32_t(l.m_nLineType);
        }
        return 1;
    }
    const int layout = LoadLayout(ar, 2);
    CCadSetting t;
    LoadBoundedString(ar, t.m_fileName, kTextLimit);
    LoadBoundedString(ar, t.m_path, kTextLimit);
    LoadBoundedString(ar, t.m_title, kTextLimit);
    int32_t paper = 0, scale = 0, autoDL = 0, side = 0, unit = 0;
    ar >> paper >> scale >> autoDL >> t.m_DL >> side >> unit;
    t.m_nPaper = std::clamp<int>(paper, 0, 4);
    t.m_nScale = std::clamp<int>(scale, 0, 6);
    t.m_bAutoDL = autoDL ? 1 : 0;
    t.m_nSoilTableSide = side ? 1 : 0;
    t.m_bUnitMeter = unit ? 1 : 0;
    const int n = LoadCount(ar, 14);
    if (n > kMaxLayers)
        throw CArchiveException(CArchiveException::badIndex);
    std::vector<CLayerSetting> read(static_cast<size_t>(n));
    for (CLayerSetting& l : read) {
        int32_t out = 0, width = 0, lineType = 0;
        uint32_t color = 0;
        ar >> out;
        LoadBoundedString(ar, l.m_item, kTextLimit);
        LoadBoundedString(ar, l.m_layerName, kTextLimit);
        ar >> color >> width;
        if (layout >= 2)
            ar >> lineType;
        l.m_bOutput = out ? 1 : 0;
        l.m_color = color & 0xFFFFFF;
        l.m_nWidth = std::clamp<int>(width, 0, 8);
        l.m_nLineType = std::clamp<int>(lineType, 0, 4);
    }
    if (layout >= 2) {
        // A table written before a layer was added ends early: the built-in
        // layers follow for the indexes it did not reach.
        t.m_layers.RemoveAll();
        for (const CLayerSetting& l : read)
            *t.m_layers.AddNew() = l;
        CCadSetting builtIn;
        for (int i = t.GetSize(); i < builtIn.GetSize(); ++i)
            *t.m_layers.AddNew() = *builtIn.GetLayerSetting(i);
    } else {
        // The built-in layers stay for items the old table did not have;
        // the first old layer of an item wins.
        std::array<bool, kLayers.size()> taken {};
        for (const CLayerSetting& l : read) {
            const int i = NewIndexOfOldItem(l.m_item);
            if (i < 0 || taken[size_t(i)])
                continue;
            taken[size_t(i)] = true;
            CLayerSetting& to = *t.m_layers.GetAt(i);
            to.m_bOutput = l.m_bOutput;
            to.m_layerName = l.m_layerName;
            to.m_color = l.m_color;
            to.m_nWidth = l.m_nWidth;
        }
    }
    Copy(t);
    return 1;
}

bool CCadSetting::ReadDefCad()
{
    CCadSetting t;
    if (!ReadRecordFile(m_path, kMagic, [&](CArchive& ar, int version) { t.Serialize(ar, version); }))
        return false;
    const CString name = m_fileName, path = m_path;
    Copy(t);
    m_fileName = name;
    m_path = path;
    return true;
}

bool CCadSetting::WriteDefCad() const
{
    CCadSetting copy;
    copy.Copy(*this);
    return WriteRecordFile(m_path, kMagic, [&](CArchive& ar) { copy.Serialize(ar, kCurrentDocVer); });
}

} // namespace arn
