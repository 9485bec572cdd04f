#pragma once
// CRepGraphstyleList: the named graph styles of the repeated-arc graph, one
// list for the whole program run. A style keeps the quantity codes of the
// graph's X axis, Y axis, point size and point colour under a name the
// user gave; nothing of it is written to disk.
#include "framework/OwnArray.h"
#include "framework/String.h"

struct CRepGraphstyle
{
    CString name;
    int x = -1;
    int y = -1;
    int size = -1;
    int color = -1;
};

class CRepGraphstyleList : public COwnArray<CRepGraphstyle>
{
public:
    // The style chosen when the settings last closed with OK (-1 none).
    int GetSelect() const { return m_nSelect; }
    void SetSelect(int index) { m_nSelect = index; }

private:
    int m_nSelect = 0;
};

// The program's style list; null without a running program.
CRepGraphstyleList* GetRepGraphstyleList();
