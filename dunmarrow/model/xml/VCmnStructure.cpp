/*
 * Keeps a document in memory and carries it to and from one XML file. Both dialog entry points
 * only obtain a path and hand over to the Direct methods, which build or walk a node tree section
 * by section. On reading, the head comes first because its version decides how the site and the
 * features are interpreted. A producer adds features, calls MakeVertex() to number their points,
 * and only then writes, since a shape without a number writes nothing. Vertices and features are
 * owned by their arrays, so pointers handed out end with the removal of the elements.
 */
#include "model/xml/VCmnStructure.h"

#include "framework/Exception.h"
#include "framework/FileDialog.h"
#include "framework/MessageBox.h"
#include "geometry/CommonFunc.h"
#include "model/xml/VCmnText.h"
#include "model/xml/XmlNode.h"

#include <cmath>

namespace {

const char16_t* const kRoot = u"VELKO_APP_COMMON_DATASTRUCTURE";
const char16_t* const kFilter = u"VELKO共通地形データ(XML形式) (*.xml)|*.xml|";

} // namespace

// Setting the read version to the current one matters: ReadHead overwrites it only when the file
// gives a usable version.
void CVCmnStructure::Init()
{
    m_path.Empty();
    m_nReadVersion = kFileVersion;
    m_appName.Empty();
    m_appVersion.Empty();
    m_appNote.Empty();
    m_site.Init();
    RemoveVertex();
    RemoveFeature();
}

void CVCmnStructure::SetApp(const CString& name, const CString& version, const CString& note)
{
    m_appName = name;
    m_appVersion = version;
    m_appNote = note;
}

void CVCmnStructure::GetApp(CString& name, CString& version, CString& note) const
{
    name = m_appName;
    version = m_appVersion;
    note = m_appNote;
}

// Stores a copy and returns its index. The index equals the vertex number only if the caller has
// numbered it so, as MakeVertex does; vertices from a file keep the numbers written there.
int CVCmnStructure::AddNewVertex(const CVCmnVertex& vertex)
{
    m_vertices.AddNew(vertex);
    return m_vertices.GetSize() - 1;
}

// The pointer still belongs to the array; an index out of range gives null.
CVCmnVertex* CVCmnStructure::GetAtVertex(int index) const
{
    return index >= 0 && index < m_vertices.GetSize() ? m_vertices.GetAt(index) : nullptr;
}

int CVCmnStructure::AddNewFeature(const CVCmnFeature& feature)
{
    m_features.AddNew()->SetData(&feature);
    return m_features.GetSize() - 1;
}

CVCmnFeature* CVCmnStructure::GetAtFeature(int index) const
{
    return index >= 0 && index < m_features.GetSize() ? m_features.GetAt(index) : nullptr;
}

// A linear search with strict limits on each axis separately, not on the distance. Coordinates
// rounded to three decimals differ by about 0.001 or not at all, so the tolerance joins equal
// points without merging neighbours.
int CVCmnStructure::FindSameXY(double x, double y) const
{
    for (int i = 0; i < m_vertices.GetSize(); ++i) {
        const CVCmnVertex* v = m_vertices.GetAt(i);
        if (std::fabs(v->GetX() - x) < 1e-4 && std::fabs(v->GetY() - y) < 1e-4)
            return i;
    }
    return -1;
}

// Rebuilds the list from the shapes and writes the numbers back into them. Points (0,0), (5,0),
// (0,0) receive 0, 1, 0 and leave two vertices. Any vertices added by hand before are lost, and
// the shapes must already have their coordinates.
void CVCmnStructure::MakeVertex()
{
    RemoveVertex();
    for (const auto& f : m_features) {
        for (int i = 0; i < f->GetSizeShape(); ++i) {
            CVCmnVertex* v = f->GetAtShape(i)->GetVertex();
            const int same = FindSameXY(v->GetX(), v->GetY());
            if (same >= 0) {
                v->SetNum(same);
            } else {
                // The number is set before the copy is taken, so the stored vertex carries it too;
                // it equals the index the vertex is about to get.
                v->SetNum(GetSizeVertex());
                AddNewVertex(*v);
            }
        }
    }
}

// --- files -------------------------------------------------------------------

bool CVCmnStructure::ReadXML(const CString& folder, CWnd* parent)
{
    CFileDialog dialog(TRUE, CString(u"xml"), folder + CString(u"/*.xml"), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
        CString(kFilter), parent);
    if (dialog.DoModal() != IDOK)
        return false;
    // The dialog's false for a cancelled choice looks the same to the caller as a failed read,
    // except that no message was shown.
    return ReadXMLDirect(dialog.GetPathName());
}

bool CVCmnStructure::ReadXMLDirect(const CString& path)
{
    CXmlNode root;
    try {
        root.OpenXml(path);
    } catch (const CFileException&) {
        AfxMessageBox(CString(u"「") + path + CString(u"」を読み込めませんでした。"), MB_OK);
        return false;
    }
    // A file of another kind is refused before anything of the open
    // document is given up.
    if (root.GetTag() != CString(kRoot)) {
        AfxMessageBox(CString(u"VELKO共通地形データ(XML形式) に対応したデータではありません。"), MB_OK);
        return false;
    }
    // From here on the old content is gone, so the load and root tag checks have to stay above
    // this line.
    Init();
    ReadHead(&root);
    ReadApp(&root);
    ReadSite(&root);
    ReadVertex(&root);
    ReadFeature(&root);
    ReadCond(&root);
    // Set last because Init() empties the path.
    m_path = path;
    return true;
}

bool CVCmnStructure::WriteXML(const CString& folder, CWnd* parent, const CString& name)
{
    CFileDialog dialog(FALSE, CString(u"xml"), folder + CString(u"/") + (name.IsEmpty() ? CString(u"*.xml") : name),
        OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, CString(kFilter), parent);
    if (dialog.DoModal() != IDOK)
        return false;
    return WriteXMLDirect(dialog.GetPathName());
}

bool CVCmnStructure::WriteXMLDirect(const CString& path)
{
    CXmlNode root;
    root.SetTag(CString(kRoot), 1);
    WriteHead(&root);
    WriteApp(&root);
    WriteSite(&root);
    WriteVertex(&root);
    WriteFeature(&root);
    WriteCond(&root);
    try {
        root.FileSave(path);
    } catch (const CFileException&) {
        AfxMessageBox(CString(u"「") + path + CString(u"」に書き込めませんでした。"), MB_OK);
        return false;
    }
    // Changed only after a successful save, so a failed one keeps the document tied to its former
    // path.
    m_path = path;
    return true;
}

void CVCmnStructure::ReadHead(CXmlNode* root)
{
    // A missing or unreadable version reads as the current one.
    double version = BLANK_DOUBLE;
    vcmn::ReadNumber(vcmn::Text(root, u"FILE_VERSION"), version);
    // Versions are held as hundredths: 1.2 becomes 120. The limit of 1e7 keeps the product below
    // 1e9, within the range of int.
    if (IsValidValue(version) && std::fabs(version) < 1e7)
        m_nReadVersion = int(version * 100.0);
}

void CVCmnStructure::ReadApp(CXmlNode* root)
{
    CXmlNode* app = root->FindTag(CString(u"APPLICATION"));
    if (app == nullptr)
        return;
    m_appName = vcmn::Text(app, u"APP_NAME");
    m_appVersion = vcmn::Text(app, u"APP_VER");
    m_appNote = vcmn::Text(app, u"NOTE");
}

void CVCmnStructure::ReadSite(CXmlNode* root)
{
    if (CXmlNode* site = root->FindTag(CString(u"SITE")))
        m_site.ReadXML(site);
    // Version 1.00 files get their case name from the line name, replacing whatever CASE_NAME
    // gave; hence the site must be read first.
    if (m_nReadVersion == 100)
        m_site.SetCaseName(m_site.GetLineName());
}

void CVCmnStructure::ReadVertex(CXmlNode* root)
{
    CXmlNode* list = root->FindTag(CString(u"VERTEX_LIST"));
    if (list == nullptr)
        return;
    for (CXmlNode* v = list->GetFirstChild(); v; v = list->GetNextChild()) {
        if (v->GetTag() != CString(u"VERTEX"))
            continue;
        CVCmnVertex vertex;
        vertex.ReadXML(v);
        AddNewVertex(vertex);
    }
}

void CVCmnStructure::ReadFeature(CXmlNode* root)
{
    for (CXmlNode* node = root->FindTag(CString(u"FEATURE")); node; node = node->GetTagBrother()) {
        CVCmnFeature* feature = m_features.AddNew();
        feature->ReadXML(node);
        // Before version 1.20 the name also served as the geology. The test needs the version from
        // ReadHead and the name from the line above.
        if (m_nReadVersion < 120)
            feature->SetGeology(feature->GetName());
    }
}

void CVCmnStructure::ReadCond(CXmlNode* root)
{
    if (CXmlNode* cond = root->FindTag(CString(u"COND")))
        m_cond.ReadXML(cond);
}

void CVCmnStructure::WriteHead(CXmlNode* root) const
{
    // Writes the current format version, not the one read, so saving an older document upgrades
    // it.
    root->AddNodeData(CString(u"FILE_VERSION"), vcmn::Number(kFileVersion / 100.0, u"%.2lf"));
}

void CVCmnStructure::WriteApp(CXmlNode* root) const
{
    CXmlNode* app = root->AddNodeTag(CString(u"APPLICATION"));
    app->AddNodeData(CString(u"APP_NAME"), m_appName);
    app->AddNodeData(CString(u"APP_VER"), m_appVersion);
    app->AddNodeData(CString(u"NOTE"), m_appNote);
}

void CVCmnStructure::WriteSite(CXmlNode* root) const { m_site.WriteXML(root->AddNodeTag(CString(u"SITE"))); }

void CVCmnStructure::WriteVertex(CXmlNode* root) const
{
    CXmlNode* list = root->AddNodeTag(CString(u"VERTEX_LIST"));
    for (const auto& v : m_vertices)
        v->WriteXML(list);
}

void CVCmnStructure::WriteFeature(CXmlNode* root) const
{
    for (const auto& f : m_features)
        f->WriteXML(root);
}

void CVCmnStructure::WriteCond(CXmlNode* root) const { m_cond.WriteXML(root->AddNodeTag(CString(u"COND"))); }
