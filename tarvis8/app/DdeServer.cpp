/*
 * Answers one-line transactions of other programs over a local socket. Listen opens the socket,
 * Accept turns away peers of another user, Read cuts the input into lines, and Transact turns a
 * line into a DdeCallback call and writes one answer line back. Whether a conversation is
 * connected, and its topic, is kept on its socket, while the advise buffer is shared by all
 * conversations: REQUEST and ADVSTART change it, ADVREQ reads it. Servers() keeps a running server
 * under the number StartDdeServer returned until StopDdeServer erases it.
 */
#include "app/DdeServer.h"

#include "app/ARNwinApp.h"
#include "app/OutsideProgram.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QStandardPaths>

#include <map>
#include <memory>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr qsizetype kMaxLine = 64 * 1024;
constexpr int kAdviseSize = 256;
const char16_t* const kAdviseInitial = u"ADVDATA INITILIZED VALUE";

CString& AdviseBuffer()
{
    static CString buffer {kAdviseInitial};
    return buffer;
}

// Handed out by reference so that SetDdeOwnerUid can replace it; the folder check and the peer
// check both compare with this value.
uid_t& OwnerUid()
{
    static uid_t uid = getuid();
    return uid;
}

// DDE names are compared without regard to case.
bool SameName(const CString& a, const char16_t* b) { return a.CompareNoCase(CString(b)) == 0; }

bool PeerIsOwner(const QLocalSocket& socket)
{
    // The kernel supplies these credentials, so the peer cannot choose them; a failed query counts
    // as a stranger.
    ucred cred {};
    socklen_t len = sizeof(cred);
    const int fd = int(socket.socketDescriptor());
    if (fd < 0 || getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0 || len != sizeof(cred))
        return false;
    return cred.uid == OwnerUid();
}

// Only a folder that the user owns and nobody else can enter holds the
// socket.
bool IsPrivateFolder(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isDir() || info.ownerId() != OwnerUid())
        return false;
    // One group or other bit is enough to refuse: mode 0700 passes, 0750 does not.
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
        | QFile::WriteOther | QFile::ExeOther;
    return (info.permissions() & others) == 0;
}

QString LineOf(const DdeAnswer& a)
{
    // Data goes before the result, so an empty text still answers "DATA ". Otherwise a nonzero
    // result, 1 as well as DDE_FACK, becomes ACK.
    if (a.hasData)
        return QStringLiteral("DATA ") + a.data.ToQString();
    return a.result ? QStringLiteral("ACK") : QStringLiteral("NACK");
}

class CDdeLocalServer
{
public:
    bool Listen()
    {
        const QString path = DdeSocketPath().ToQString();
        if (path.isEmpty() || !IsPrivateFolder(QFileInfo(path).path()))
            return false;
        // A socket that answers belongs to a running instance: this one
        // runs without the service. One that does not is left over.
        if (QFileInfo::exists(path)) {
            QLocalSocket probe;
            probe.connectToServer(path);
            if (probe.waitForConnected(500))
                return false;
            // A socket file left on disk would make listen() fail, so it goes once the probe found
            // nobody behind it.
            QLocalServer::removeServer(path);
        }
        m_server = std::make_unique<QLocalServer>();
        // Takes effect only when set before listen().
        m_server->setSocketOptions(QLocalServer::UserAccessOption);
        if (!m_server->listen(path)) {
            m_server.reset();
            return false;
        }
        QObject::connect(m_server.get(), &QLocalServer::newConnection, [this] { Accept(); });
        return true;
    }

    ~CDdeLocalServer()
    {
        if (m_server) {
            // Accepted sockets are children of the server, so no separate list is needed. close()
            // only ends the listening and leaves open connections alone, hence the abort first.
            for (QLocalSocket* s : m_server->findChildren<QLocalSocket*>())
                s->abort();
            m_server->close();
        }
    }

private:
    void Accept()
    {
        // One newConnection signal may stand for several waiting peers, so the queue is emptied.
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            if (!PeerIsOwner(*socket)) {
                socket->abort();
                // The deleteLater connection below is not made for a refused peer, so it is
                // released here.
                socket->deleteLater();
                continue;
            }
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] { Read(*socket); });
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    void Read(QLocalSocket& socket)
    {
        // Turns null when the socket is destroyed while Transact runs, so neither the loop nor the
        // size check touches it afterwards.
        QPointer<QLocalSocket> guard(&socket);
        while (guard && socket.canReadLine()) {
            QByteArray line = socket.readLine(kMaxLine);
            while (line.endsWith('\n') || line.endsWith('\r'))
                line.chop(1);
            Transact(socket, QString::fromUtf8(line));
        }
        // No complete line is left here; an unfinished one beyond 65536 bytes ends the connection
        // instead of growing further.
        if (guard && socket.bytesAvailable() > kMaxLine)
            socket.abort();
    }

    // One transaction of the socket's conversation.
    void Transact(QLocalSocket& socket, const QString& line)
    {
        // Only the first blank separates: "CONNECT TARV DDE topic" gives the verb CONNECT and the
        // topic "TARV DDE topic", blanks included.
        const qsizetype blank = line.indexOf(u' ');
        const QString verb = blank < 0 ? line : line.left(blank);
        const QString rest = blank < 0 ? QString() : line.mid(blank + 1);
        const bool connected = socket.property("ddeConnected").toBool();
        const CString topic = CString(socket.property("ddeTopic").toString());
        DdeAnswer answer;
        bool close = false;
        if (verb == u"CONNECT") {
            // CONNECT is answered even while an outside program runs. A refused one leaves an
            // earlier connection and its topic in place.
            answer = DdeCallback(XTYP_CONNECT, CString(rest), CString(), CString());
            if (answer.result) {
                socket.setProperty("ddeConnected", true);
                socket.setProperty("ddeTopic", rest);
            }
        } else if (!connected || COutsideProgram::IsRunning()) {
            // Nothing runs while an outside program has the case.
            answer = DdeAnswer();
        } else if (verb == u"EXECUTE") {
            answer = DdeCallback(XTYP_EXECUTE, topic, CString(), CString(rest));
        } else if (verb == u"POKE") {
            // "POKE DDE_ADVICEITEM_FS 1 2" gives the item DDE_ADVICEITEM_FS and the data "1 2".
            const qsizetype sep = rest.indexOf(u' ');
            answer = DdeCallback(XTYP_POKE, topic, CString(sep < 0 ? rest : rest.left(sep)),
                CString(sep < 0 ? QString() : rest.mid(sep + 1)));
        } else if (verb == u"REQUEST" || verb == u"ADVSTART" || verb == u"ADVREQ") {
            const UINT type = verb == u"REQUEST" ? XTYP_REQUEST : verb == u"ADVSTART" ? XTYP_ADVSTART : XTYP_ADVREQ;
            answer = DdeCallback(type, topic, CString(rest), CString());
        } else if (verb == u"ADVSTOP") {
            answer = DdeCallback(XTYP_ADVSTOP, topic, CString(rest), CString());
        } else if (verb == u"DISCONNECT") {
            answer = DdeCallback(XTYP_DISCONNECT, topic, CString(), CString());
            close = true;
        } else {
            // Type 0 matches no transaction, so an unknown verb gets NACK.
            answer = DdeCallback(0, topic, CString(), CString());
        }
        // The command may have closed the program's windows but not this
        // socket, which the service owns.
        socket.write((LineOf(answer) + QLatin1Char('\n')).toUtf8());
        socket.flush();
        if (close)
            socket.disconnectFromServer();
    }

    std::unique_ptr<QLocalServer> m_server;
};

std::map<DWORD, std::unique_ptr<CDdeLocalServer>>& Servers()
{
    static std::map<DWORD, std::unique_ptr<CDdeLocalServer>> servers;
    return servers;
}

} // namespace

CString GetDdeAdviseBuffer() { return AdviseBuffer(); }

void ResetDdeAdviseBuffer() { AdviseBuffer() = CString(kAdviseInitial); }

void SetDdeOwnerUid(uid_t uid) { OwnerUid() = uid; }

CString DdeSocketPath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        return CString();
    return CString(QDir(folder).filePath(QString::fromUtf16(kDdeService)));
}

CString SplitDdeCommand(const CString& text)
{
    // "A,b,c" runs command "A" with the argument "b,c"; without a comma the argument is empty.
    const int comma = text.Find(u',');
    const CString command = comma < 0 ? text : text.Left(comma);
    const CString argument = comma < 0 ? CString() : text.Mid(comma + 1);
    CARNwinApp* app = GetARNwinApp();
    return app ? app->DoDdeCommand(command, argument) : CString();
}

DdeAnswer DdeCallback(UINT type, const CString& topic, const CString& item, const CString& data)
{
    const bool topicMatches = SameName(topic, kDdeTopic);
    // An item counts only under the right topic, so the cases below need no topic test of their
    // own.
    const bool itemMatches = topicMatches && SameName(item, kDdeItem);
    DdeAnswer a;
    switch (type) {
    case XTYP_CONNECT:
        a.result = topicMatches ? TRUE : FALSE;
        break;
    case XTYP_EXECUTE:
        if (topicMatches) {
            // The result text is dropped: ACK means that the command was handed over, not that it
            // succeeded.
            SplitDdeCommand(data);
            a.result = DDE_FACK;
        } else {
            a.result = DDE_FNOTPROCESSED;
        }
        break;
    case XTYP_REQUEST:
        if (itemMatches) {
            // REQUEST computes anew and keeps the text, cut to 255 characters; ADVREQ later
            // returns it without computing.
            AdviseBuffer() = SplitDdeCommand(CString(u"DDEREQ_CALC_FS")).Left(kAdviseSize - 1);
            a.result = 1;
            a.hasData = true;
            a.data = AdviseBuffer();
        }
        break;
    case XTYP_POKE:
        a.result = itemMatches ? DDE_FACK : DDE_FNOTPROCESSED;
        break;
    case XTYP_ADVSTART:
        if (itemMatches) {
            CString& buffer = AdviseBuffer();
            // Only the first character is replaced: "1.234" becomes "0.234".
            buffer = buffer.IsEmpty() ? CString(u"0") : CString(u"0") + buffer.Mid(1);
            a.result = TRUE;
        }
        break;
    case XTYP_ADVREQ:
        if (itemMatches) {
            a.result = 1;
            a.hasData = true;
            a.data = AdviseBuffer();
        }
        break;
    case XTYP_ADVSTOP:
    case XTYP_DISCONNECT:
        a.result = 1;
        break;
    default:
        break;
    }
    return a;
}

DWORD StartDdeServer()
{
    auto server = std::make_unique<CDdeLocalServer>();
    if (!server->Listen())
        return 0;
    static DWORD next = 0;
    // Counts from 1, which leaves 0 free to mean failure.
    const DWORD id = ++next;
    Servers()[id] = std::move(server);
    return id;
}

void StopDdeServer(DWORD instance)
{
    if (instance)
        Servers().erase(instance);
}
