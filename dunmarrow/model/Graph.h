#pragma once
// CGraph: a record of a text, a rectangle, an int and a second text, kept
// for the library's interface.
#include "framework/Object.h"
#include "framework/Rect.h"
#include "framework/String.h"

class CGraph : public CObject
{
public:
    CString m_strTitle;
    CRect m_rect {0, 0, 0, 0};
    int m_nKind = 0;
    CString m_strText;
};
