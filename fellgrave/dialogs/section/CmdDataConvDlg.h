#pragma once
// CCmdDataConvDlg: the modal "データ互換" dialog through which the shape
// editor replaces the terrain of the case it edits by one read from outside
// data: a CAD drawing, a slope-program case or a common terrain-data file.
// Each try runs on a fresh importer, so that a failed try leaves nothing
// behind; the dialog closes with IDOK only after an import succeeded, and
// the caller then takes the importer's range, terrain and separate water
// line (TakeImportedSection). OK without a successful import ends as
// Cancel.
#include "framework/ui/controls/Static.h"
#include "framework/ui/dialog/Dialog.h"

#include <memory>

class CCase;
class CDataConv;

class CCmdDataConvDlg : public CDialog
{
public:
    enum { IDD = 6004, IDC_GROUP = 6160, IDC_CAD = 6117, IDC_ARN = 6118, IDC_XML = 6120 };

    explicit CCmdDataConvDlg(CWnd* parent = nullptr);
    ~CCmdDataConvDlg() override;

    // The case being edited: asked about before its terrain is replaced,
    // the source of the CAD range's grid pitches and the receiver of the
    // load rows after a common terrain-data import.
    void SetCase(CCase* target);
    // The importer of the last try; after IDOK it holds the imported data.
    const CDataConv& GetDataConv() const { return *m_pDataConv; }
    bool IsImported() const { return m_bImported; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;

private:
    // Asks before a terrain is replaced, then runs the import on a fresh
    // importer; false when asked off or nothing was read.
    bool Import(bool (CDataConv::*import)());
    void OnCad();
    void OnArn();
    void OnXml();

    CStatic m_group;
    std::unique_ptr<CDataConv> m_pDataConv;
    CCase* m_pCase = nullptr;
    bool m_bImported = false;
};

// The shape editor's "データ互換": the dialog run on the case it edits and,
// after a successful import, the drawing range, the terrain and the
// separate water line taken into that case. True when the case changed.
bool RunDataConversion(CCase& edited);
