#pragma once
// Why a file cannot be written where the user named it, in the words a
// message shows. An output that fails says why; one that succeeds names the
// file it wrote.
#include "framework/String.h"

namespace fw {

// The reason a file at path cannot be written ("" when nothing stands in the
// way that can be seen before trying): no name, a folder that does not exist,
// a name that is a folder, a folder or a file that may not be written.
CString WhyNotWritable(const CString& path);
// The message of a failed write of path: the lead text, the file, and the
// reason (from WhyNotWritable, else the system's, else none).
CString WriteFailureText(const CString& lead, const CString& path, const CString& systemReason = CString());
// Whether the file at path is there with exactly size bytes.
bool IsWrittenWhole(const CString& path, qint64 size);

} // namespace fw
