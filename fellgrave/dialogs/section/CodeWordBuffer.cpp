/*
 * Matches typed capitals against a code word by comparing the end of a short sliding buffer.
 */
#include "dialogs/section/CodeWordBuffer.h"

namespace {
constexpr int kCodeWordKept = 10;
} // namespace

CCodeWordBuffer::CCodeWordBuffer(const CString& word)
    : m_word(word)
{
}

bool CCodeWordBuffer::Key(UINT key, bool shift)
{
    // Ignored keys leave the buffer as it is, so letters typed around them still join up.
    if (!shift || key < 'A' || key > 'Z')
        return false;
    m_buffer += CString(char16_t(key));
    if (m_buffer.GetLength() > kCodeWordKept)
        m_buffer = m_buffer.Mid(1);
    const int n = m_word.GetLength();
    return m_buffer.GetLength() >= n && m_buffer.Right(n).CompareNoCase(m_word) == 0;
}
