#pragma once
// The streaming XML reader and writer of the platform (a pull reader that
// delivers one node at a time and a writer of elements), over Qt's XML stream
// classes. Documents in Shift_JIS (code page 932), UTF-8 and UTF-16 are read;
// Shift_JIS and UTF-8 are written. Document-type declarations are accepted
// but nothing outside the document is ever fetched: external entities and
// DTDs are not resolved.
#include "framework/String.h"

#include <memory>

enum XmlNodeType : int {
    XmlNodeType_None = 0,
    XmlNodeType_Element = 1,
    XmlNodeType_Attribute = 2,
    XmlNodeType_Text = 3,
    XmlNodeType_CDATA = 4,
    XmlNodeType_ProcessingInstruction = 7,
    XmlNodeType_Comment = 8,
    XmlNodeType_DocumentType = 10,
    XmlNodeType_Whitespace = 13,
    XmlNodeType_EndElement = 15,
    XmlNodeType_XmlDeclaration = 17,
};

enum class XmlEncoding { ShiftJis, Utf8 };

class CXmlLiteReader
{
public:
    CXmlLiteReader();
    ~CXmlLiteReader();
    CXmlLiteReader(const CXmlLiteReader&) = delete;
    CXmlLiteReader& operator=(const CXmlLiteReader&) = delete;

    // Reads the file and decodes it by its byte-order mark or its encoding
    // declaration. false when the file cannot be read (IsFileError) or its
    // bytes do not fit the encoding (GetErrorString says why).
    bool Open(const CString& path);
    // The same for a document already in memory.
    bool SetInput(const QByteArray& bytes);

    // Moves to the next node. false at the end of the document and on an
    // error in it (HasError tells the two apart).
    bool Read(XmlNodeType& type);

    // Of the current node: local name (elements), value (text, whitespace,
    // CDATA, comment), and for an element start whether it was written as
    // one self-closing tag (no end-element node follows it then).
    CString GetLocalName() const;
    CString GetValue() const;
    bool IsEmptyElement() const;
    int GetAttributeCount() const;
    CString GetAttributeLocalName(int index) const;
    CString GetAttributeValue(int index) const;

    bool HasError() const;
    bool IsFileError() const { return m_fileError; }
    CString GetErrorString() const { return m_error; }
    int GetLineNumber() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m;
    bool m_fileError = false;
    CString m_error;
};

class CXmlLiteWriter
{
public:
    explicit CXmlLiteWriter(XmlEncoding encoding = XmlEncoding::ShiftJis);
    ~CXmlLiteWriter(); // an output not flushed is discarded, the target untouched
    CXmlLiteWriter(const CXmlLiteWriter&) = delete;
    CXmlLiteWriter& operator=(const CXmlLiteWriter&) = delete;

    // Opens the output file. It is written beside the target and replaces it
    // only when Flush succeeds, so a failed or interrupted write leaves the
    // previous file as it was.
    bool Open(const CString& path);
    void SetIndent(bool indent);

    bool WriteStartDocument(); // the declaration
    bool WriteStartElement(const CString& name); // false for an invalid name
    bool WriteElementString(const CString& name, const CString& text);
    bool WriteFullEndElement(); // false with no open element
    bool WriteEndDocument(); // closes what is open
    bool Flush(); // encodes and replaces the target

    // Markup of the document so far (without the encoding step).
    QString GetText() const;
    static bool IsValidName(const CString& name);

private:
    struct Impl;
    std::unique_ptr<Impl> m;
};
