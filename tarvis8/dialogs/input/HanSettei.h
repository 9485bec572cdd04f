#pragma once
// CHanSettei: the slope-frame settings: ten standard frame sections and the
// unit weights of ten frame materials and ten filler materials, kept in
// arnHan.sti. The dialogs that edit them come with the input dialogs; until
// then the settings are only read, defaulted and written.
#include "framework/String.h"

#include <array>

class CArchive;

class CHanSettei
{
public:
    static constexpr int kSections = 10;
    static constexpr int kWeights = 10;

    struct Section
    {
        CString name;
        double width = 0.0; // beam width (m)
        double height = 0.0; // beam height (m)
        double span = 0.0; // frame spacing (m)
    };
    struct Weight
    {
        CString name;
        double value = 0.0; // kN/m3
    };

    CHanSettei();

    void SetDefault();
    // Storing: magic, version 100, sections, both weight tables. Loading a
    // file with another magic shows a message and returns FALSE with the
    // settings as they were; archive exceptions go to the caller.
    BOOL Serialize(CArchive& ar);

    const Section& GetSection(int i) const { return m_sections.at(size_t(i)); }
    const Weight& GetWeight(int kind, int i) const { return m_weights.at(size_t(kind ? 1 : 0)).at(size_t(i)); }

private:
    std::array<Section, kSections> m_sections;
    std::array<std::array<Weight, kWeights>, 2> m_weights; // frame, filler
};
