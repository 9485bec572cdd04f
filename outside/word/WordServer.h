#pragma once
// CWordServer: the Word automation server of the reports. It opens a .docx
// template made of named blocks and builds a document by appending filled
// copies of blocks in call order.
//
// Template conventions (each placeholder inside one w:t):
//   a paragraph "{{#block <name>}}" ... a paragraph "{{/block}}"  a block;
//     "{{#block <name> section=landscape|portrait}}" starts a new section;
//     "{{#block <name> keep=previous}}" is a note that closes what precedes
//     it: it stays whole and with the last lines before it, so that it
//     shares their page where it fits and never stands alone on the next;
//   {{<name>}} a field; {{@<column>}} a cell of a table row that is
//   repeated per row set; {{!<name> 120x80}} a picture in a 120 x 80 mm box.
// A block named <stem>＃ is a numbered block: it answers to <stem> followed
// by any number in full-width digits ("…＿１２"), unless the template has a
// block of that very name, and a "#" in its picture names stands for that
// number in ASCII digits ({{!GRAPH_# 90x45}} shows the picture "GRAPH_12").
// "ＳｅｔＲｅｔｕｒｎ" breaks the page, "ＳｅｔＴａｔｅ" and "ＳｅｔＹｏｋｏ" end the
// section written so far as portrait or landscape (what follows takes the
// template's orientation), and "Ｅｎｄ" ends the document, even when the
// template has no such block. The few text paragraphs just before a table
// (its heading) keep with the table's first rows.
#include "framework/String.h"
#include "framework/Types.h"

#include <map>
#include <memory>
#include <vector>

class QImage;

// One block the server inserted, with the fields it shows and the values
// they had ("\n" a line break, "\t" a tab) and the pictures it placed.
// The page and section blocks the server knows itself are logged as well.
struct CWordLogEntry
{
    CString block;
    std::map<CString, CString> fields;
    std::vector<CString> pictures;
};

class CWordServer
{
public:
    CWordServer();
    ~CWordServer();
    CWordServer(const CWordServer&) = delete;
    CWordServer& operator=(const CWordServer&) = delete;

    // Opens a template as a new document; the fields set so far stay. A template that cannot be read, or
    // that splits a placeholder, repeats a block or holds macros, is refused:
    // the later SaveAs then writes nothing.
    void Open(const CString& templatePath, BOOL asNew);
    // The value stays for every later block until it is set again. Entity
    // references are decoded; "\n" breaks the line, "\t" is a tab.
    void SetField(const CString& name, const CString& text);
    // What the document properties of the file say: the report's title,
    // the job it belongs to and the program that wrote it. It stays, like
    // the fields, until it is set again or the server quits.
    void SetDocumentInfo(const CString& title, const CString& job, const CString& creator);
    // What the top of every page shows: the page number at the left, and
    // under it the case line over a rule ("" for none). It stays, like the
    // document information, until it is set again or the server quits.
    void SetPageHeader(const CString& caseLine, BOOL pageNumbers);
    // The page the document opens with is its cover, which shows no page
    // header; the pages after it keep the header and their numbers. Only the
    // first page can be one: once a block is written this changes nothing.
    void SetCoverPage();
    // The case line the header shows ("" when none): a block need not repeat it.
    CString GetPageHeaderCaseLine() const;
    // Cell of a column in row `row` (0 first) of the table rows the next
    // block repeats; ("all", -1, "") clears every cell.
    void SetCell(const CString& column, long row, const CString& text);
    // The picture fills the placeholder of that name in the next block that
    // holds it; the server owns it from now on.
    void InsertPicture(const CString& name, std::unique_ptr<QImage> picture);
    void InsertBlock(const CString& name);
    // Non-zero when the whole document was written. Nothing is written (an
    // existing file stays as it was) after a refused Open, an unknown block
    // or a write error.
    long SaveAs(const CString& path);
    void Quit();

    // Why the document cannot be saved ("" while all is well).
    CString GetLastError() const;
    // Every block inserted since the last Open, in order.
    const std::vector<CWordLogEntry>& GetLog() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
