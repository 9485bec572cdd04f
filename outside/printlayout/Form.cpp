/*
 * Finds blocks by name and turns millimetres into whole twips.
 */
#include "outside/printlayout/Form.h"

#include <cmath>

// With duplicate names the first block wins.
int CForm::FindBlock(const CString& blockName) const
{
    for (size_t i = 0; i < blocks.size(); ++i) {
        if (blocks[i].name == blockName)
            return int(i);
    }
    return -1;
}

// 25.4 mm give 1440, and 0.2 mm give 11 (11.34 rounded).
int MmToTwips(double mm) { return int(std::lround(mm * 1440.0 / 25.4)); }
