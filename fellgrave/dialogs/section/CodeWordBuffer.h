#pragma once
// CCodeWordBuffer: the last capital letters typed with Shift held (ten at
// most), which reveal a hidden button once they end with a code word.
#include "framework/String.h"
#include "framework/Types.h"

class CCodeWordBuffer
{
public:
    explicit CCodeWordBuffer(const CString& word);

    // A key-down of the virtual key; only 'A' to 'Z' with Shift held count.
    // True when the buffer then ends with the code word (in any case).
    bool Key(UINT key, bool shift);
    const CString& Text() const { return m_buffer; }

private:
    CString m_word;
    CString m_buffer;
};
