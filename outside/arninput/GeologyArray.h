#pragma once
// The geology library: named stratum property presets that the stratum
// dialogs offer. Read at start-up and written at exit, from and to a file
// of the SystemData folder.
#include "framework/OwnArray.h"
#include "framework/String.h"
#include "outside/arninput/StratumProp.h"

class CArchive;

namespace arn {

class CGeologyArray
{
public:
    CGeologyArray();
    ~CGeologyArray();
    CGeologyArray(const CGeologyArray&) = delete;
    CGeologyArray& operator=(const CGeologyArray&) = delete;

    int GetSize() const { return m_items.GetSize(); }
    CStratumProp* GetAt(int i) const { return (i >= 0 && i < GetSize()) ? m_items.GetAt(i) : nullptr; }
    CStratumProp* Add() { return m_items.AddNew(); }
    void RemoveAt(int i);
    // Index of the preset of that name, -1 when none.
    int Find(const CString& name) const;

    // The file the library is kept in (SystemData/tarvGeology.dat beside
    // the program unless set).
    const CString& GetPath() const { return m_path; }
    void SetPath(const CString& path) { m_path = path; }
    // False when the file is missing or cannot be read; the library is then
    // as it was.
    bool ReadData();
    // False when the file cannot be written; an existing file then stays.
    bool WriteData() const;
    void Serialize(CArchive& ar);

private:
    void Store(CArchive& ar) const;
    COwnArray<CStratumProp> m_items;
    CString m_path;
};

} // namespace arn
