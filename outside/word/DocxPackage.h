#pragma once
// CDocxPackage: the parts of a .docx (a zip package) by their names, read
// from and written to bytes with libzip. Writing puts "[Content_Types].xml"
// first and the other parts in name order, so a package is the same bytes
// however it was built.
#include "framework/String.h"

#include <QByteArray>

#include <map>
#include <string>

class CDocxPackage
{
public:
    std::map<std::string, QByteArray> parts;

    // What a package may hold unpacked, unless the reader asks for less.
    static constexpr qint64 kMaxBytes = 256ll * 1024 * 1024;

    // False (and error set) for bytes that are not a readable zip package
    // or that would unpack to more than maxBytes (the file itself is
    // bounded likewise).
    bool Read(const QByteArray& zip, CString* error, qint64 maxBytes = kMaxBytes);
    bool ReadFile(const CString& path, CString* error, qint64 maxBytes = kMaxBytes);
    // The zip package's bytes; empty on failure.
    QByteArray Write(CString* error) const;
    // Every file below a folder, by its path relative to it ('/' separated).
    bool ReadFolder(const CString& folder, CString* error);
};

// Zips an unpacked template folder into a .docx file (written in full or
// not at all). Used by the build's template tool and the tests.
// A paragraph of word/document.xml that reads "{{#include <name>}}" is
// replaced by the file <fragments>/<name>.xml (body content; it may include
// further fragments), so that templates share their common blocks.
bool PackDocxFolder(
    const CString& folder, const CString& docxPath, CString* error, const CString& fragments = CString());
// The document text with every include paragraph expanded; false (error
// set) for a fragment that is missing or includes itself.
bool ExpandDocxIncludes(QByteArray& document, const CString& fragments, CString* error);
