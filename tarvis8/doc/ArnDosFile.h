#pragma once
// ArnDosFile: the binary data file of the slope program's MS-DOS
// predecessor (.arn): a banner, a header of texts, a settings block, ten
// case blocks and the column records of each used case. Reading builds a
// new two-stratum section with up to ten cases without touching anything
// of the program; the settings are applied on their own once the caller
// takes the site. Writing exports a section and its first ten cases.
#include "doc/DosfileStruct.h"
#include "framework/String.h"

#include <QByteArray>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace arn {
class CCase;
class CConditionList;
class CTansuiData;
} // namespace arn

class ArnDosFile
{
public:
    static constexpr int kSlots = 10;
    static constexpr int kMaxColumns = 200;
    static constexpr int kBannerSize = 64;
    static constexpr int kHeaderSize = 882;
    static constexpr int kSettingsSize1 = 270;
    static constexpr int kSettingsSize2 = 142;
    static constexpr int kCaseBlockSize = 192;
    static constexpr int kColumnSize = 48;
    static constexpr int kNameBytes = 41; // a text field holds 41 bytes and its terminator
    // Our two banners: the full edition (kind 1) and the standard one (2).
    static const char* Banner(int kind);

    ArnDosFile();
    ~ArnDosFile();
    ArnDosFile(const ArnDosFile&) = delete;
    ArnDosFile& operator=(const ArnDosFile&) = delete;

    // Reads the whole file. False with a message when it cannot be opened,
    // false without one when it is not such a file or is cut short.
    bool Read(const CString& path);
    CString GetMessage() const { return m_message; }
    int GetKind() const { return m_kind; }
    // The section read (the caller takes it).
    std::unique_ptr<arn::CConditionList> TakeSection();
    // The cases of the used slots, in slot order, with their names.
    const std::vector<std::unique_ptr<arn::CCase>>& Cases() const { return m_cases; }
    // The file's settings for the program-wide switches of the libraries.
    void ApplySettings() const;
    // A kind-1 file's five ponding steps, for the imported cases.
    bool HasPondingSteps() const { return m_kind == 1; }
    void ApplyPondingSteps(arn::CTansuiData& ponding) const;

    // Writes the section and the cases (the first ten; an empty-terrain
    // case leaves its slot unused) through a temporary file. stratumProp:
    // the property whose upper boundary is the stratum boundary (-1 none);
    // the unit weights of the upper and lower layer; the ponding steps of
    // the active case (null: defaults). False when it cannot be written.
    bool Write(const CString& path, const arn::CConditionList& section, const std::vector<const arn::CCase*>& cases,
        const arn::CTansuiData* ponding, int stratumProp, double gammaUpper, double gammaLower);

    // The case names of the slots made distinct: an empty name is "無名",
    // a name given k times before gets "(k+1)".
    static std::vector<CString> SlotNames(const std::vector<CString>& names);
    // The text cut to the field's bytes in code page 932 on a character
    // boundary.
    static QByteArray FieldBytes(const CString& text);

private:
    struct Ponding
    {
        std::array<int16_t, 4> rest {};
        std::array<int32_t, 5> level {};
        std::array<int32_t, 4> up {};
        std::array<int32_t, 4> down {};
        std::array<int16_t, 5> upSel {};
        std::array<int16_t, 5> downSel {};
    };
    bool Parse(const QByteArray& bytes, int kind);
    void BuildSlot(
        int slot, const std::vector<CDosColumn>& columns, double& minX, double& maxX, double& minY, double& maxY);

    CString m_message;
    int m_kind = 0;
    std::unique_ptr<arn::CConditionList> m_section;
    std::vector<std::unique_ptr<arn::CCase>> m_cases;
    // Settings read.
    int m_hMax = 0;
    int m_roundType = 2;
    int32_t m_regDist = 0;
    int m_nu0 = 0;
    int m_validFs = 2;
    double m_gammaW = 1.0;
    Ponding m_ponding;
};
