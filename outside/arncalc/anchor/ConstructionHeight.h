#pragma once
// One construction step of a cut built with anchors: the dig step, the
// elevation the cut has reached, the depth cut so far, the anchors installed
// up to this step, and the state the step is checked in: the ground the cut
// has left (with its strata), the slip surface and the water level.
#include <memory>

class CArchive;

namespace arn {

class CShape;

class CConstructionHeight
{
public:
    CConstructionHeight();
    CConstructionHeight(int stage, double height, double cutDepth, int firstAnchor, int lastAnchor);
    ~CConstructionHeight();
    CConstructionHeight(const CConstructionHeight& o);
    CConstructionHeight& operator=(const CConstructionHeight& o);

    int m_nStage = 0; // dig step, counted from 1
    double m_height = -9e32; // elevation the cut has reached
    double m_cutDepth = -9e32; // depth cut below the start of the cut, -9e32 none
    // The anchors of the driving order installed at this step: from index
    // m_nFirstAnchor up to the number m_nLastAnchor (counted from 1; below 1
    // when none is installed up to this step).
    int m_nFirstAnchor = 0;
    int m_nLastAnchor = 0;

    // The number of anchors installed at this step (0: none), with the
    // indexes of the first and last of them (both -1 when none).
    int GetAnchorRangeID(int& first, int& last) const;

    // The step's ground (a terrain with its strata), slip surface and water
    // level; null when the step has none.
    const CShape* GetTerrain() const { return m_terrain.get(); }
    const CShape* GetSlideFace() const { return m_slide.get(); }
    const CShape* GetWaterLevel() const { return m_water.get(); }
    // Keeps copies of the shapes (null: none).
    void SetShapes(const CShape* terrain, const CShape* slide, const CShape* water);

    bool operator==(const CConstructionHeight& o) const;
    // The record of one step in the anchor data's layout (see AnchorData.cpp),
    // written and read: layouts before 3 hold the stage, height, cut depth
    // and the index of the last anchor; they are read with the first anchor
    // `previousLast`, the previous step's last anchor number.
    void Serialize(CArchive& ar, int layout, int previousLast = 0);

private:
    std::unique_ptr<CShape> m_terrain, m_slide, m_water;
};

} // namespace arn
