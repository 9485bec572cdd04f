#pragma once
// CDPolyString: a polyline whose every vertex carries a text (text k belongs
// to vertex k; empty when the vertex has none). The operations here keep the
// texts in step with the vertices; the inherited operations that rework the
// vertex list alone (AddPoly, CutPoly, the crossing insertions) are not used
// on a text polyline.
#include "framework/Array.h"
#include "geometry/DPolyM.h"

class CArchive;

class CDPolyString : public CDPolyM
{
public:
    CStringArray m_aString;

    CDPolyString() = default;
    ~CDPolyString() { RemoveAll(true); }

    void Init();
    void RemoveAll(bool del = true);
    void RemoveAt(int i);
    void SetSize(int n);
    CDPointM* AddNew();
    CDPointM* AddNew(double x, double y, CString text);
    CDPointM* AddNew(CDPointM pt, CString text);
    CDPointM* InsertAtNew(int i);
    CDPointM* SetAtNew(int i);

    CString GetAtStr(int i) const { return m_aString.GetAt(i); }
    void SetAtStr(int i, CString text) { m_aString.SetAt(i, text); }
    void SetAllStrClear();

    void Copy(const CDPolyString* src, bool withPoints = true);
    void CopyRev(const CDPolyString* src, bool withPoints = true);
    void CopySimplePoly(const CDPolyM* poly, bool withPoints = true);
    bool IsSame(const CDPolyString* other, bool withPoints = true) const;

    // The polyline record, then the text count and the texts. Load appends
    // and then brings the texts to the vertex count.
    void Store(CArchive& ar) const;
    void Load(CArchive& ar);

    // Removes a vertex closer than the tolerance (0: NEAREQUAL()) to the one
    // before; the one kept inherits its text when it has none of its own.
    void DeleteSamePoint(double tolerance);
    // Takes the texts of other's vertices that coincide with vertices here.
    void RegistString(const CDPolyString* other);

private:
    void FitTexts();
};
