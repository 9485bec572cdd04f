#pragma once
// The document version every record of the slope libraries honours. The
// program sets it to a file's version before reading or writing the file and
// back to the current version afterwards.
namespace arn {

constexpr int kCurrentDocVer = 464;

void TarvSetDocVer(int version);
int TarvGetDocVer();

} // namespace arn
