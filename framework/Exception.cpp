#include "framework/Exception.h"

const char* CArchiveException::what() const noexcept
{
    switch (m_cause) {
    case endOfFile:
        return "archive: unexpected end of file";
    case badIndex:
        return "archive: bad index or length";
    case badSchema:
        return "archive: unknown version";
    case badClass:
        return "archive: unknown record";
    default:
        return "archive: read or write failed";
    }
}
