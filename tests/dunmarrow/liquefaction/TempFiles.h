#pragma once
// A temporary folder for files the file tests write and read.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

class TempFiles
{
public:
    // Writes the bytes to a file of this name in the folder; its path.
    QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }
    QString Path(const QString& name) const { return dir.filePath(name); }
    QString Folder() const { return dir.path(); }

private:
    QTemporaryDir dir;
};
