#pragma once
// CLineType: the line-type number the CAD writer gave each line pattern,
// so that one export defines every line type once.
#include "framework/OwnArray.h"

struct tagLTYPE
{
    int key = -1;
    short number = 0;
};

class CLineType
{
public:
    CLineType() = default;
    virtual ~CLineType() = default;

    void Init() { RemoveAll(); }
    void RemoveAll() { m_types.RemoveAll(); }
    // The number of the first record with the key; -1 when none.
    short Find(int key) const;
    // Keeps the first number of a key.
    void Add(int key, short number);

private:
    COwnArray<tagLTYPE> m_types;
};
