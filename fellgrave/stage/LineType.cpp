/*
 * Maps a key to its line-type number by a linear search.
 */
#include "stage/LineType.h"

short CLineType::Find(int key) const
{
    for (int i = 0; i < m_types.GetSize(); ++i)
        if (m_types[i]->key == key)
            return m_types[i]->number;
    return -1;
}

void CLineType::Add(int key, short number)
{
    // A negative number would count as missing here, so stored numbers have to be zero or more.
    if (Find(key) >= 0)
        return;
    tagLTYPE* t = m_types.AddNew();
    t->key = key;
    t->number = number;
}
