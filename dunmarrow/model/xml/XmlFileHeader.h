#pragma once
// The two groups that open every flat XML file the tool writes: FILE (kind
// of file, format version, comment) and APPLICATION (the tool's name,
// version and sub-title).
#include "framework/String.h"

class CXMLLiteParse;

void WriteXmlFileHeader(CXMLLiteParse& xml, const CString& info, const CString& version, const CString& comment);
