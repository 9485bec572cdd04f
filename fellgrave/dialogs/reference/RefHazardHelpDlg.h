#pragma once
// The modal pictures of the hazard-map dialogs, each with one "閉じる":
// the representative ground models' areas, the valid meshes, the ground
// model of the meshes and their automatic setting, the possibility of
// liquefaction and the micro-landform classification.
#include "dialogs/reference/RefPictureDlg.h"

class CRefHazardMeshTerritoryDlg : public CRefPictureDlg
{
public:
    enum { IDD = 5077, IDB_PICTURE = 5076 };
    explicit CRefHazardMeshTerritoryDlg(CWnd* parent = nullptr)
        : CRefPictureDlg(IDD, CString(u"代表地盤モデルの領域"), IDB_PICTURE, IDOK, parent)
    {
    }
};

class CRefHazardMeshUseDlg : public CRefPictureDlg
{
public:
    enum { IDD = 5071, IDB_PICTURE = 5070 };
    explicit CRefHazardMeshUseDlg(CWnd* parent = nullptr)
        : CRefPictureDlg(IDD, CString(u"有効メッシュの作成"), IDB_PICTURE, IDOK, parent)
    {
    }
};

class CRefMeshGroundDlg : public CRefPictureDlg
{
public:
    enum { IDD = 5131, IDB_PICTURE = 5124 };
    explicit CRefMeshGroundDlg(CWnd* parent = nullptr)
        : CRefPictureDlg(IDD, CString(u"地盤モデルの設定方法"), IDB_PICTURE, IDOK, parent)
    {
    }
};

class CRefMeshNearPointDlg : public CRefPictureDlg
{
public:
    enum { IDD = 5177, IDB_PICTURE = 5174 };
    explicit CRefMeshNearPointDlg(CWnd* parent = nullptr)
        : CRefPictureDlg(IDD, CString(u"メッシュの自動設定"), IDB_PICTURE, IDOK, parent)
    {
    }
};

class CRefPossibleDlg : public CRefPictureDlg
{
public:
    enum { IDD = 5129, IDB_PICTURE = 5127 };
    explicit CRefPossibleDlg(CWnd* parent = nullptr)
        : CRefPictureDlg(IDD, CString(u"液状化の可能性の設定方法"), IDB_PICTURE, IDOK, parent)
    {
    }
};

class CRefZoningDlg : public CRefPictureDlg
{
public:
    enum { IDD = 5130, IDB_PICTURE = 5128 };
    explicit CRefZoningDlg(CWnd* parent = nullptr)
        : CRefPictureDlg(IDD, CString(u"微地形分類の設定方法"), IDB_PICTURE, IDOK, parent)
    {
    }
};
