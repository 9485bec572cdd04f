#pragma once
// The parts a written Word package holds besides its document, so that every
// word processor lays it out alike: the styles whose document defaults name
// the report fonts and the Japanese language, the font table that tells a
// reader which fonts those are (Word takes "ＭＳ 明朝" and "ＭＳ ゴシック", a
// reader without them their metric twins IPA Mincho and IPA Gothic), the
// settings for Japanese line breaking, and the document properties. Without
// them each reader sets the text in its own default fonts, and table heads
// wrap and overlap.
#include "framework/String.h"

class CDocxPackage;

// What the document properties say about a report.
struct CWordDocumentInfo
{
    CString title; // the report's title
    CString job; // the job the report belongs to
    CString creator; // the program that wrote it
};

// Adds the styles, font table, settings and property parts a package lacks,
// with their content types and relationships; the parts a template brings
// stay as they are, and so do the fonts its runs name.
void CompleteWordPackage(CDocxPackage& package, const CWordDocumentInfo& info);

// What the top of every page shows, as the printed pages do: the page
// number at the top left and under it the case line over a rule.
struct CWordPageHeader
{
    CString caseLine; // empty: no case line
    bool pageNumbers = false;
    // The first page is the report's cover, which shows no header; the
    // pages after it keep theirs, numbered as before from the cover on.
    bool cover = false;
    bool Shown() const { return pageNumbers || !caseLine.IsEmpty(); }
};

// The relationship id by which each section names the header part.
extern const char* const kWordHeaderRelationId;
// The relationship id by which the first section names the empty header of
// its first page, the cover.
extern const char* const kWordCoverHeaderRelationId;
// How far the header stands from the page's top edge (twips): near enough
// that its two lines fit above the body, whose top margin stays as it is so
// that the pages break where they were counted to.
constexpr int kWordHeaderDistance = 227;

// Adds the header part, its content type and its relationship to a package
// whose sections name it; nothing when the header shows nothing.
void AddWordPageHeader(CDocxPackage& package, const CWordPageHeader& header);
