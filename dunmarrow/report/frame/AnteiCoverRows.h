#pragma once
// The rows of a stability report's cover below the project's job and
// district names: the case's own site and line names where the case has
// them, then its first remarks line, each with its label.
#include "model/Case.h"

#include <utility>
#include <vector>

inline std::vector<std::pair<CString, CString>> AnteiCoverRows(const CCase* active)
{
    std::vector<std::pair<CString, CString>> rows;
    if (active != nullptr) {
        CString site = active->m_prmCase.text1;
        CString line = active->m_prmCase.text2;
        if (!site.Trim().IsEmpty())
            rows.emplace_back(CString(u"現場名"), active->m_prmCase.text1);
        if (!line.Trim().IsEmpty())
            rows.emplace_back(CString(u"測線名"), active->m_prmCase.text2);
    }
    rows.emplace_back(CString(u"備考"), active != nullptr ? active->m_prmCase.texts[0] : CString());
    return rows;
}

// The most rows AnteiCoverRows gives.
constexpr int kAnteiCoverRows = 3;
