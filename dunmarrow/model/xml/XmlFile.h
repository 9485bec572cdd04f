#pragma once
// What every flat XML file the tool writes shares: the two groups that open
// it, and how a failed write is reported.
#include "framework/String.h"

class CXMLLiteParse;

// FILE (kind of file, format version, comment) and APPLICATION (the tool's
// name, version and sub-title).
void WriteXmlFileHeader(CXMLLiteParse& xml, const CString& info, const CString& version, const CString& comment);
// Writes the queued document; a failure is shown as "XML : " and the error.
bool WriteXmlFile(CXMLLiteParse& xml, const CString& path);
