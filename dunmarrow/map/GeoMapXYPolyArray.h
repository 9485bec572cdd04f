#pragma once
// CGeoMapXYPolyArray: the owned list of map polygons with a selected index,
// its region file (.lxp) and the shapefile and GeoXML importers.
#include "map/GeoMapXYPoly.h"
#include "map/MoveBlock.h"

class CArchive;
class CDataZoning;
class CGeoMapConv;

class CGeoMapXYPolyArray
{
public:
    int m_nSelIndex = -1;

    CGeoMapXYPolyArray() = default;
    CGeoMapXYPolyArray(const CGeoMapXYPolyArray&) = delete;
    CGeoMapXYPolyArray& operator=(const CGeoMapXYPolyArray&) = delete;

    void Init();
    void Store(CArchive& ar, int version) const;
    // Reads into a temporary and takes it only when the whole record was read.
    void Load(CArchive& ar, int version);
    void Copy(const CGeoMapXYPolyArray* src, bool deep);
    void Append(const CGeoMapXYPolyArray* src, bool deep);
    bool IsSame(const CGeoMapXYPolyArray* other, bool deep) const;

    int GetSize() const { return m_list.GetSize(); }
    void SetSize(int n) { m_list.SetSize(n); }
    CGeoMapXYPoly* GetAt(int i) const { return m_list.GetAt(i); }
    int Add(std::unique_ptr<CGeoMapXYPoly> poly) { return m_list.Add(std::move(poly)); }
    // The lists own their polygons: emptying always frees them.
    void RemoveAll(bool deleteItems = true);
    void RemoveAt(int i) { m_list.RemoveAt(i); }
    CGeoMapXYPoly* AddNew() { return m_list.AddNew(); }
    CGeoMapXYPoly* InsertAtNew(int i) { return m_list.InsertAtNew(i); }
    CGeoMapXYPoly* SetAtNew(int i) { return m_list.SetAtNew(i); }

    // The block of count entries from start moves one place towards the
    // front (the entry before it goes behind it) or towards the end.
    void MovePrev(int start, int count) { MoveBlockPrev(m_list, start, count); }
    void MoveNext(int start, int count) { MoveBlockNext(m_list, start, count); }

    bool IsHeaderProperyExist() const;
    bool IsSelXYPoly() const { return m_nSelIndex != -1 && GetSize() > 0; }
    CGeoMapXYPoly* GetSelXYPoly() const;
    void GetRange(CGeoMapXY& min, CGeoMapXY& max) const;
    // Micro-landform classes in use, in the legend's order.
    void GetZoningTopoList(CUIntArray& list, const CDataZoning* legend) const;
    // Polygons with holes first, then the others, each in list order.
    void GetOutputOrder(std::vector<CGeoMapXYPoly*>& list) const;

    // Region file. LoadXML appends the regions it reads; false for a file of
    // another kind or one that cannot be read. SaveXML asks for the path.
    bool LoadXML(const CString& path, bool showMessage);
    bool SaveXML();
    // Writes the region file to a given path; a failure is shown in a message.
    bool WriteXML(const CString& path) const;

    // Imports (see the .cpp for the rules of each format).
    int LoadShape(const CString& path, int coordKind, const CGeoMapConv* conv, CGeoMapXY* corner1, CGeoMapXY* corner2,
        const CString& title);
    int LoadGeoXml(const CString& path, int coordKind, const CGeoMapConv* conv, CGeoMapXY* corner1, CGeoMapXY* corner2,
        const CString& title, bool quiet);
    int LoadGeoXml_L03b09(const CString& path, int coordKind, const CGeoMapConv* conv, const CGeoMapXY* corner1,
        const CGeoMapXY* corner2, const CString& title);

private:
    COwnArray<CGeoMapXYPoly> m_list;
};
