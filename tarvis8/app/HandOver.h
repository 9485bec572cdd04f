#pragma once
// What the slope program hands the liquefaction tool for a case: the names
// of the hand-over folder and files, and the transfer object filled with
// the case's calculation settings.
#include "framework/String.h"

class CQrCmnTransfer;

namespace arn {
class CArcCase;
class CCase;
class CConditionList;
class CRepeatList;
} // namespace arn

namespace handover {

// The folder named after the site file, beside it (the site path without
// its extension); empty for an untitled site.
CString HandOverFolder(const CString& sitePath);
// The case's name as a file name.
CString CaseFileName(const arn::CCase& c);
// folder/name.ext
CString FilePath(const CString& folder, const CString& name, const char16_t* extension);

// Settings of a case with a designated single arc (centre and radius).
void FillDesignated(CQrCmnTransfer& t, const arn::CCase& c, double cx, double cy, double r);
// Settings of a repeated-arc case from its arc case and the site's active
// arc setting (null: none).
void FillRepeated(CQrCmnTransfer& t, const arn::CCase& c, const arn::CArcCase& arcCase, const arn::CRepeatList* list);
// The conditions, rounding and path both kinds of case share.
void FillCommon(CQrCmnTransfer& t, const CString& sitePath);

// Copies the files of one folder into another (made when missing); false
// when a file could not be copied.
bool CopyFolderFiles(const CString& from, const CString& to);

} // namespace handover
