#pragma once
// CXmlNode and CXmlNodeEx: an element tree in memory with the tool's own small
// reader and writer. A node holds either text or child elements. CXmlNode
// files are Shift_JIS (the common terrain-data file, the soil-property file);
// CXmlNodeEx files declare UTF-8 and keep the attribute text of each start
// tag (the map-program exchange files).
//
// Each node has one child cursor: GetFirstChild/GetNextChild and everything
// that walks children (FindTag, FindData, DeleteAllChild, WriteNode,
// AddTagString) move the cursor of the node walked; GetTagBrother and
// GetBrother move the parent's.
#include "framework/Array.h"
#include "framework/OwnArray.h"
#include "framework/String.h"

template <class Node> class XmlTreeNode
{
public:
    explicit XmlTreeNode(Node* parent = nullptr)
        : m_pParent(parent)
    {
    }
    virtual ~XmlTreeNode() { DeleteAllChild(); }
    XmlTreeNode(const XmlTreeNode&) = delete;
    XmlTreeNode& operator=(const XmlTreeNode&) = delete;

    void SetTag(const CString& tag, int parentFlag);
    Node* AddChildNode(const CString& tag, int parentFlag, const CString& text);
    Node* AddNodeTag(const CString& tag) { return AddChildNode(tag, 1, CString()); }
    Node* AddNodeData(const CString& tag, const CString& text) { return AddChildNode(tag, 0, text); }
    Node* AddNodeData(const CString& tag, double value, const CString& format);
    Node* AddNodeData(const CString& tag, int value, const CString& format);
    void DeleteAllChild();

    CString GetTag() const { return m_tag; }
    CString GetDataWord() const { return m_text; }
    void GetDataWord(CStringArray* words) const;
    int IsParent() const { return m_bParent; }
    int GetClassLevel() const;
    int GetChildSize() const { return m_children.GetSize(); }
    Node* GetFirstChild();
    Node* GetNextChild();
    Node* FindTag(const CString& tag);
    Node* FindData(const CString& tag, CString* text);
    Node* FindData(const CString& tag, CStringArray* words);
    Node* GetTagBrother();
    Node* GetBrother(CString* text);
    void AddTagString(CString* out);

    // Reads a file into this node, which becomes the root element. A file
    // that cannot be read, ends before the root is closed or nests deeper
    // than the format allows leaves the node as it was.
    // CXmlNode throws CFileException for such a file; CXmlNodeEx returns 0.
    int OpenXml(const CString& path);
    // Writes the declaration and the tree; CFileException when the file
    // cannot be written (the previous file then stays as it was).
    void FileSave(const CString& path);

    // Markup of the declaration line and of the subtree, as written to the
    // file before the line-break conversion of the file stream.
    static QString XmlHeader();
    void WriteNode(QString& out);

protected:
    int m_bParent = 0;
    int m_cursor = -1; // index of the next child, -1 when the iteration has ended
    CString m_tag;
    CString m_subTag; // CXmlNodeEx only
    CString m_text;
    COwnArray<Node> m_children;
    Node* m_pParent = nullptr;

private:
    struct Reader;
    Node* Self() { return static_cast<Node*>(this); }
};

class CXmlNode : public XmlTreeNode<CXmlNode>
{
public:
    static constexpr bool kKeepsAttributes = false;
    static constexpr int kMaxDepth = 255;
    explicit CXmlNode(CXmlNode* parent = nullptr)
        : XmlTreeNode(parent)
    {
    }
};

class CXmlNodeEx : public XmlTreeNode<CXmlNodeEx>
{
public:
    static constexpr bool kKeepsAttributes = true;
    static constexpr int kMaxDepth = 1023;
    explicit CXmlNodeEx(CXmlNodeEx* parent = nullptr)
        : XmlTreeNode(parent)
    {
    }
    void SetSubTag(const CString& text) { m_subTag = text; }
    CString GetSubTag() const { return m_subTag; }
};

// The escaping of texts in these files: &, < and > only.
CString ChangeMoji(const CString& text);
CString RestoreMoji(const CString& text);

extern template class XmlTreeNode<CXmlNode>;
extern template class XmlTreeNode<CXmlNodeEx>;
