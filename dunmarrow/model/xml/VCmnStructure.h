#pragma once
// CVCmnStructure: one common terrain-data document, the file in which a
// cross-section and its site travel between the programs of the system:
// application texts, site, numbered vertices, features and calculation
// conditions, read from and written to a Shift_JIS XML file.
#include "framework/OwnArray.h"
#include "framework/String.h"
#include "model/xml/VCmnFeature.h"
#include "model/xml/VCmnJobSite.h"
#include "model/xml/VCmnVertex.h"

class CWnd;
class CXmlNode;

class CVCmnStructure
{
public:
    static constexpr int kFileVersion = 142; // written as 1.42

    CVCmnStructure() { Init(); }
    virtual ~CVCmnStructure() = default;
    CVCmnStructure(const CVCmnStructure&) = delete;
    CVCmnStructure& operator=(const CVCmnStructure&) = delete;

    // Leaves the condition as it is.
    void Init();
    void SetApp(const CString& name, const CString& version, const CString& note);
    void GetApp(CString& name, CString& version, CString& note) const;
    void GetSite(CVCmnJobSite& site) const { site = m_site; }
    void SetSite(const CVCmnJobSite& site) { m_site = site; }
    void GetCond(CVCmnCondition& cond) const { cond = m_cond; }
    void SetCond(const CVCmnCondition& cond) { m_cond = cond; }
    CString GetXmlFile() const { return m_path; }
    int GetReadVersion() const { return m_nReadVersion; }

    void RemoveVertex() { m_vertices.RemoveAll(true); }
    int GetSizeVertex() const { return m_vertices.GetSize(); }
    int AddNewVertex(const CVCmnVertex& vertex);
    CVCmnVertex* GetAtVertex(int index) const;
    void RemoveFeature() { m_features.RemoveAll(true); }
    int GetSizeFeature() const { return m_features.GetSize(); }
    int AddNewFeature(const CVCmnFeature& feature);
    CVCmnFeature* GetAtFeature(int index) const;

    // Numbers the distinct points of all shapes into the vertex list.
    void MakeVertex();
    // The first vertex within 1e-4 of the point in X and in Y, or -1.
    int FindSameXY(double x, double y) const;

    // The file dialogs start at the folder; the save dialog proposes the
    // file name when one is given. A file that cannot be read or written is
    // reported in a message box naming it, and the answer is false: a
    // failed read leaves the document as it was, a failed write keeps the
    // previous file.
    bool ReadXML(const CString& folder, CWnd* parent);
    bool ReadXMLDirect(const CString& path);
    bool WriteXML(const CString& folder, CWnd* parent, const CString& name = CString());
    bool WriteXMLDirect(const CString& path);
    void TraceVertex() const { }

private:
    void ReadHead(CXmlNode* root);
    void ReadApp(CXmlNode* root);
    void ReadSite(CXmlNode* root);
    void ReadVertex(CXmlNode* root);
    void ReadFeature(CXmlNode* root);
    void ReadCond(CXmlNode* root);
    void WriteHead(CXmlNode* root) const;
    void WriteApp(CXmlNode* root) const;
    void WriteSite(CXmlNode* root) const;
    void WriteVertex(CXmlNode* root) const;
    void WriteFeature(CXmlNode* root) const;
    void WriteCond(CXmlNode* root) const;

    CString m_path;
    int m_nReadVersion;
    CString m_appName;
    CString m_appVersion;
    CString m_appNote;
    CVCmnJobSite m_site;
    COwnArray<CVCmnVertex> m_vertices;
    COwnArray<CVCmnFeature> m_features;
    CVCmnCondition m_cond;
};
