#pragma once
// A device over bytes in memory that behaves like a pipe: it cannot tell its
// size, so an archive on it cannot check a claimed length against the bytes
// left. (A QBuffer that only claims to be sequential would read from the
// start again, as its position is no longer kept.)
#include <QByteArray>
#include <QIODevice>
#include <algorithm>
#include <cstring>

namespace testsupport {

class SequentialBuffer : public QIODevice
{
public:
    explicit SequentialBuffer(const QByteArray* bytes)
        : m_bytes(bytes)
    {
    }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_bytes->size() - m_at + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 n = std::min<qint64>(maxSize, m_bytes->size() - m_at);
        if (n <= 0)
            return 0;
        std::memcpy(data, m_bytes->constData() + m_at, size_t(n));
        m_at += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    const QByteArray* m_bytes;
    qint64 m_at = 0;
};

} // namespace testsupport
