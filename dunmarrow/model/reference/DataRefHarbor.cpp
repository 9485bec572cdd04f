/*
 * Writes a fixed citation and two numeric values, 50 and 20.0.
 */
#include "model/reference/DataRefHarbor.h"

void CDataRefHarbor::Default()
{
    m_reference.strTitle = u"港湾の施設の技術上の基準・同解説";
    m_reference.strPublisher = u"(社)日本港湾協会";
    m_reference.strYear = u"平成19年";
    m_nMaxN = 50;
    m_dDepthLiquid = 20.0;
}
