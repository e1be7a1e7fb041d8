#include "Platform/Gui/OpenRequests.h"

#include <QDataStream>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

#include <chrono>
#include <optional>

namespace Platform {
namespace {

using namespace std::chrono_literals;

constexpr auto kSendTimeout = 3s;
// Far more than a file manager hands over at once, and little enough to read in one go.
constexpr qsizetype kLongestRequest = 4 << 20;
constexpr quint32 kMostPaths = 10'000;
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_6_4;

// The runtime folder is the user's own, so no other user can reach a socket in it, nor put one there.
QString socketPath(const std::string& name)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return folder.isEmpty() ? QString() : folder + '/' + QString::fromStdString(name);
}

QByteArray encoded(const std::vector<std::string>& paths)
{
    QByteArray request;
    QDataStream out(&request, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    out << static_cast<quint32>(paths.size());
    for (const std::string& path : paths)
        out << QByteArray::fromStdString(path);
    return request;
}

// Nothing from a request that is not whole.
std::optional<std::vector<std::string>> decoded(const QByteArray& request)
{
    QDataStream in(request);
    in.setVersion(kStreamVersion);
    quint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok || count > kMostPaths)
        return std::nullopt;
    std::vector<std::string> paths;
    for (quint32 index = 0; index < count; ++index) {
        QByteArray path;
        in >> path;
        if (in.status() != QDataStream::Ok)
            return std::nullopt;
        if (path.startsWith('/'))
            paths.push_back(path.toStdString());
    }
    return paths;
}

} // namespace

struct OpenRequestServer::Listener {
    QLocalServer server;
    Receiver receiver;

    void accept()
    {
        while (QLocalSocket* socket = server.nextPendingConnection()) {
            auto request = std::make_shared<QByteArray>();
            auto isTooLong = std::make_shared<bool>(false);
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, request, isTooLong] {
                request->append(socket->readAll());
                if (request->size() > kLongestRequest && !std::exchange(*isTooLong, true))
                    socket->abort();
            });
            QObject::connect(socket, &QLocalSocket::disconnected, socket, [this, socket, request, isTooLong] {
                request->append(socket->readAll());
                socket->deleteLater();
                if (*isTooLong)
                    return;
                if (std::optional<std::vector<std::string>> paths = decoded(*request))
                    receiver(std::move(*paths));
            });
        }
    }
};

OpenRequestServer::OpenRequestServer(const std::string& name, Receiver receiver)
    : m_listener(std::make_unique<Listener>())
{
    m_listener->receiver = std::move(receiver);
    const QString path = socketPath(name);
    if (path.isEmpty())
        return;
    QLocalServer& server = m_listener->server;
    server.setSocketOptions(QLocalServer::UserAccessOption);
    // The caller holds a lock that no other listener under this name can hold, so a socket that is there
    // was left by a copy that ended without closing it.
    QLocalServer::removeServer(path);
    if (server.listen(path))
        QObject::connect(&server, &QLocalServer::newConnection, &server,
                         [listener = m_listener.get()] { listener->accept(); });
}

OpenRequestServer::~OpenRequestServer() = default;

bool OpenRequestServer::isListening() const
{
    return m_listener->server.isListening();
}

bool sendOpenRequest(const std::string& name, const std::vector<std::string>& paths)
{
    const QString path = socketPath(name);
    if (path.isEmpty())
        return false;
    constexpr int kTimeoutMs = std::chrono::milliseconds(kSendTimeout).count();
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(kTimeoutMs))
        return false;
    socket.write(encoded(paths));
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(kTimeoutMs))
            return false;
    }
    socket.disconnectFromServer();
    return socket.state() == QLocalSocket::UnconnectedState || socket.waitForDisconnected(kTimeoutMs);
}

} // namespace Platform
