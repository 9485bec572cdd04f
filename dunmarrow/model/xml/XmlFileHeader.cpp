/*
 * Queues two opening groups on the caller's writer, ahead of the caller's own elements; nothing is
 * written to disk here.
 */
#include "model/xml/XmlFileHeader.h"

#include "model/AppTitle.h"
#include "model/xml/XMLLiteParse.h"

void WriteXmlFileHeader(CXMLLiteParse& xml, const CString& info, const CString& version, const CString& comment)
{
    xml.WriteStartElement(u"FILE");
    xml.WriteElement(u"FILE_INFO", info);
    xml.WriteElement(u"FILE_VER", version);
    xml.WriteElement(u"COMMENT", comment);
    // FILE is closed first, so APPLICATION becomes its sibling, not its child.
    xml.WriteEndElement();
    xml.WriteStartElement(u"APPLICATION");
    xml.WriteElement(u"APP_NAME", GetAppTitleStr());
    xml.WriteElement(u"APP_VER", GetAppVersionStr(2));
    xml.WriteElement(u"NOTE", GetAppSubTitleStr());
    xml.WriteEndElement();
}
