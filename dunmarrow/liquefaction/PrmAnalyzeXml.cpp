// Reading a boring log of the electronic-delivery exchange format into the
// surveyed ground of an analysis point.
#include "liquefaction/PrmAnalyze.h"
#include "liquefaction/PrmAnapack.h"
#include "framework/MessageBox.h"
#include "framework/XmlLite.h"
#include "model/AppTitle.h"
#include "model/xml/XMLLiteParse.h"

#include <vector>

namespace {

const char16_t* const kVersion = u"DTD_version";
const char16_t* const kName = u"ボーリング名";
const char16_t* const kNumber = u"ボーリング連番";
const char16_t* const kLonDeg = u"経度_度";
const char16_t* const kLonMin = u"経度_分";
const char16_t* const kLonSec = u"経度_秒";
const char16_t* const kLatDeg = u"緯度_度";
const char16_t* const kLatMin = u"緯度_分";
const char16_t* const kLatSec = u"緯度_秒";
const char16_t* const kStart = u"調査期間_開始年月日";
const char16_t* const kEnd = u"調査期間_終了年月日";
const char16_t* const kElevation = u"孔口標高";
const char16_t* const kDigOld = u"総掘進長";
const char16_t* const kDig = u"総削孔長";
const char16_t* const kSurvey = u"調査名";

const char16_t* const kSptDepth = u"標準貫入試験_開始深度";
const char16_t* const kSptBlows = u"標準貫入試験_合計打撃回数";
const char16_t* const kSptPenetration = u"標準貫入試験_合計貫入量";
const char16_t* const kWater = u"孔内水位_孔内水位";
const char16_t* const kClassDepth = u"土質岩種区分_下端深度";
const char16_t* const kClass1 = u"土質岩種区分_土質岩種区分1";
const char16_t* const kClass2 = u"土質岩種区分_土質岩種区分2";
const char16_t* const kRockDepth = u"岩石土区分_下端深度";
const char16_t* const kRockName = u"岩石土区分_岩石土名";
const char16_t* const kGeoDepth = u"工学的地質区分名現場土質名_下端深度";
const char16_t* const kGeoName = u"工学的地質区分名現場土質名_工学的地質区分名現場土質名";

// From this format version on, penetration is in millimetres and the
// engineering soil names are given.
constexpr double kVersionMm = 4.0;

// Depth below the test's start depth at which a penetration test counts.
constexpr double kSptFixedOffset = 0.15;

// The values of one repeated entry (a penetration test, a layer of one
// classification) stand together in one enclosing element. They are paired
// by that element, not by their position in each list: an entry with an
// empty or missing value would otherwise shift the later values of that list
// onto the wrong entries (a second class name onto the layer below).
struct EntryGroup
{
    std::vector<const char16_t*> tags; // tags[0] is the entry's depth
    std::vector<std::vector<CString>> values;
    std::vector<std::vector<bool>> seen;
    std::vector<long long> parents;

    explicit EntryGroup(std::initializer_list<const char16_t*> t)
        : tags(t)
    {
    }
    int Count() const { return int(values.size()); }
    CString Value(int entry, int tag) const { return values[size_t(entry)][size_t(tag)]; }
    bool HasDepth(int entry) const { return seen[size_t(entry)][0]; }
};

// The text of the element the reader stands on, up to its end.
CString ElementText(CXmlLiteReader& reader)
{
    CString text;
    if (reader.IsEmptyElement())
        return text;
    int depth = 1;
    XmlNodeType type;
    while (depth > 0 && reader.Read(type)) {
        if (type == XmlNodeType_Element && !reader.IsEmptyElement())
            ++depth;
        else if (type == XmlNodeType_EndElement)
            --depth;
        else if (depth == 1 && (type == XmlNodeType_Text || type == XmlNodeType_CDATA))
            text += reader.GetValue();
    }
    return text;
}

bool ReadEntryGroups(const CString& path, const std::vector<EntryGroup*>& groups)
{
    CXmlLiteReader reader;
    if (!reader.Open(path))
        return false;
    std::vector<long long> open; // ids of the enclosing elements
    long long nextId = 0;
    XmlNodeType type;
    while (reader.Read(type)) {
        if (type == XmlNodeType_EndElement) {
            if (!open.empty())
                open.pop_back();
            continue;
        }
        if (type != XmlNodeType_Element)
            continue;
        const CString name = reader.GetLocalName();
        bool taken = false;
        for (EntryGroup* g : groups) {
            for (size_t t = 0; t < g->tags.size() && !taken; ++t) {
                if (name != CString(g->tags[t]))
                    continue;
                const long long parent = open.empty() ? -1 : open.back();
                // A new entry starts with a new enclosing element, or when
                // the same value comes twice within one (a flat list).
                if (g->values.empty() || g->parents.back() != parent || g->seen.back()[t]) {
                    g->values.emplace_back(g->tags.size());
                    g->seen.emplace_back(g->tags.size(), false);
                    g->parents.push_back(parent);
                }
                g->values.back()[t] = ElementText(reader);
                g->seen.back()[t] = true;
                taken = true;
            }
            if (taken)
                break;
        }
        if (!taken && !reader.IsEmptyElement())
            open.push_back(nextId++);
    }
    return !reader.HasError();
}

} // namespace

double CPrmAnalyze::getDTDVersion(CXMLLiteParse& xml) { return StrToDouble(xml.GetValue(kVersion), 3); }

bool CPrmAnalyze::OpenXML(const CString& path, int depthMode, int waterMode)
{
    CXMLLiteParse xml;
    for (const char16_t* tag : {kVersion, kName, kNumber, kLonDeg, kLonMin, kLonSec, kLatDeg, kLatMin, kLatSec, kStart,
             kEnd, kElevation, kDigOld, kDig, kSurvey})
        xml.AddTag(tag);
    xml.AddMultiTag(kWater);
    if (!xml.ReadXml(path, false))
        return false;

    const double version = getDTDVersion(xml);
    const bool mm = version >= kVersionMm;

    m_strName = xml.GetValue(kName);
    m_nBoringID = StrToInt(xml.GetValue(kNumber), -1);

    m_BL.SetBreit(StrToInt(xml.GetValue(kLatDeg), INT_MIN), StrToInt(xml.GetValue(kLatMin), INT_MIN),
        StrToDouble(xml.GetValue(kLatSec), 5));
    m_BL.SetLange(StrToInt(xml.GetValue(kLonDeg), INT_MIN), StrToInt(xml.GetValue(kLonMin), INT_MIN),
        StrToDouble(xml.GetValue(kLonSec), 5));

    // A period that is not a date is kept as text in the remark.
    CString periodNote;
    const CString startText = xml.GetValue(kStart);
    const CString endText = xml.GetValue(kEnd);
    m_timeStart = StrToTime(startText, nullptr);
    m_timeEnd = StrToTime(endText, nullptr);
    if (m_timeStart.GetTime() == 0 && !startText.IsEmpty())
        periodNote += CString(u" 調査期間開始:") + startText;
    if (m_timeEnd.GetTime() == 0 && !endText.IsEmpty())
        periodNote += CString(u" 調査期間終了:") + endText;

    m_dH = StrToDouble(xml.GetValue(kElevation), 3);
    m_dDigL = StrToDouble(xml.GetValue(mm ? kDig : kDigOld), 3);

    const double water = waterMode != 0 ? xml.GetMultiAverage(kWater) : xml.GetMultiMax(kWater);
    m_dHwReal = IsValidValue(water) ? RoundToPitch(water, 0.001) : BLANK_DOUBLE;
    // An artesian level above the surface counts as water at the surface.
    m_dHw = IsValidValue(m_dHwReal) && m_dHwReal < 0 ? 0.0 : m_dHwReal;

    m_strRemark = xml.GetValue(kSurvey) + periodNote;

    EntryGroup spt {kSptDepth, kSptBlows, kSptPenetration};
    EntryGroup classes {kClassDepth, kClass1, kClass2};
    EntryGroup rocks {kRockDepth, kRockName};
    EntryGroup geology {kGeoDepth, kGeoName};
    if (!ReadEntryGroups(path, {&spt, &classes, &rocks, &geology}))
        return false;

    for (int j = 0; j < spt.Count(); ++j) {
        if (!spt.HasDepth(j))
            continue;
        const CString blowText = spt.Value(j, 1);
        const CString penetrationText = spt.Value(j, 2);
        const double blows = StrToDouble(blowText, 3);
        const double penetration = StrToDouble(penetrationText, 3);
        CString nText = blowText;
        // A missing penetration is taken as none, so that the blow count
        // stands as N rather than a meaningless 0.
        if (IsValidValue(blows) && IsValidValue(penetration) && penetration != 0) {
            const double n = blows * (mm ? 300.0 : 30.0) / penetration + 0.5;
            // A blow count or penetration so far off that N is no whole
            // number is a damaged log, not a ground to analyse.
            if (!(n > -2147483648.0 && n < 2147483648.0)) {
                MessageBoxText(
                    path + CString(u"\n標準貫入試験の打撃回数または貫入量が範囲外のため、N値を計算できません。"),
                    GetAppTitleStr(), MB_ICONWARNING);
                return false;
            }
            nText.Format(u"%d", int(n));
        }
        const double start = StrToDouble(spt.Value(j, 0), 3);
        double depth = BLANK_DOUBLE;
        if (IsValidValue(start)) {
            const double offset
                = depthMode == 0 ? kSptFixedOffset : double(StrToInt(penetrationText, 0)) / (mm ? 1000.0 : 100.0) / 2.0;
            depth = RoundToPitch(start + offset, 0.001);
        }
        tagBORING* row = m_boring.AddNew();
        row->depth = depth;
        row->NInspect = StrToDouble(nText, 2);
        row->N = row->NInspect;
    }

    auto addLayer = [this](const CString& depthText, const CString& name) {
        tagSOIL* layer = m_soil.AddNew();
        layer->depth = StrToDouble(depthText, 3);
        layer->name = name;
    };
    for (int j = 0; j < classes.Count(); ++j) {
        if (!classes.HasDepth(j))
            continue;
        CString name = classes.Value(j, 1);
        const CString second = classes.Value(j, 2);
        if (!second.IsEmpty())
            name += CString(u",") + second;
        addLayer(classes.Value(j, 0), name);
    }
    for (int j = 0; j < rocks.Count(); ++j)
        if (rocks.HasDepth(j))
            addLayer(rocks.Value(j, 0), rocks.Value(j, 1));
    if (mm)
        for (int j = 0; j < geology.Count(); ++j)
            if (geology.HasDepth(j))
                addLayer(geology.Value(j, 0), geology.Value(j, 1));
    return true;
}

bool CPrmAnapack::OpenXML(const CString& path, int depthMode, int waterMode)
{
    clear();
    if (!m_pInspet->OpenXML(path, depthMode, waterMode))
        return false;
    UpdatePlan(true);
    return true;
}
