#pragma once
// CCadExportFile: the file a CAD export writes. It is proposed in the last
// folder of CAD exports (before the first, the open project's folder, or the
// home folder for a project not yet saved); what the user
// types must name a DXF or SXF (.sfc) file, a name without a folder lies in
// the proposed folder and one without an extension gets the proposed kind;
// once a file is written its folder is the last folder of CAD exports.
#include "framework/String.h"

class CWnd;

class CCadExportFile
{
public:
    enum Kind { Dxf, Sfc, Other };
    static Kind KindOf(const CString& path);
    // The folder new files are proposed in.
    static CString Folder();
    // The folder with the name, made fit for a file name, and the extension.
    static CString Proposed(const CString& name, const CString& ext);
    // The path to write for what the user typed; empty, with the message in
    // error, when no file of a kind the export writes is named.
    static CString Checked(const CString& typed, const CString& ext, CString& error);
    // A save dialog over the path; the chosen path, or the path as it was.
    static CString Browse(const CString& path, const CString& ext, CWnd* owner);
    // After a file is written: its folder is recorded and the settings saved.
    static void Written(const CString& path);
};
