/*
 * Queues the opening groups on a caller's CXMLLiteParse, to which the caller adds its own elements
 * before WriteXmlFile writes them all and reports a failure.
 */
#include "model/xml/XmlFile.h"

#include "model/AppTitle.h"
#include "model/xml/XMLLiteParse.h"

#include "framework/MessageBox.h"

void WriteXmlFileHeader(CXMLLiteParse& xml, const CString& info, const CString& version, const CString& comment)
{
    xml.WriteStartElement(u"FILE");
    xml.WriteElement(u"FILE_INFO", info);
    xml.WriteElement(u"FILE_VER", version);
    xml.WriteElement(u"COMMENT", comment);
    xml.WriteEndElement();
    xml.WriteStartElement(u"APPLICATION");
    xml.WriteElement(u"APP_NAME", GetAppTitleStr());
    xml.WriteElement(u"APP_VER", GetAppVersionStr(2));
    xml.WriteElement(u"NOTE", GetAppSubTitleStr());
    xml.WriteEndElement();
}

// The user has already seen the error when this returns false, so callers need not show it again.
bool WriteXmlFile(CXMLLiteParse& xml, const CString& path)
{
    if (xml.WriteXml(path))
        return true;
    AfxMessageBox(CString(u"XML : ") + xml.GetErrorStr(), MB_OK);
    return false;
}
