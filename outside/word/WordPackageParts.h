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
