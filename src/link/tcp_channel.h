#pragma once
// The TCP/IP links: a server the reader connects to, or a client that connects
// to the reader. Socket events run on the GUI thread.
#include "link_channel.h"

#include <QHostAddress>
#include <QList>
#include <QPointer>

class QTcpServer;
class QTcpSocket;
class QTimer;

namespace kx9 {

// TCP keep-alive on the connections the server accepts. A reader that
// restarted or lost its cable sends nothing to say so; without probes its old
// connection (and its descriptor) would stay open for good.
struct TcpKeepAlive {
    int idleSeconds = 10;      // silence before the first probe
    int intervalSeconds = 5;   // between unanswered probes
    int probes = 3;            // unanswered probes before the connection is dropped
};

class TcpServerChannel : public LinkChannel {
    Q_OBJECT
public:
    static constexpr int kMaxRead = 256;   // bytes taken per read event

    // The keep-alive of connections accepted from now on, for every server
    // of the program (the tests shorten it).
    static void SetKeepAlive(const TcpKeepAlive &keepAlive);
    static TcpKeepAlive KeepAlive();

    TcpServerChannel(LinkHost &host, int port, QObject *parent = nullptr);
    ~TcpServerChannel() override;

    void open() override;
    void close() override;
    int send(const uint8_t *bytes, int count) override;

    quint16 listeningPort() const;
    int activeConnections() const { return int(sockets_.size()); }

private:
    void onNewConnection();
    void onRead(QTcpSocket *socket);
    void onDisconnected(QTcpSocket *socket);
    void dropAll();

    int port_;
    QTcpServer *server_;
    QList<QTcpSocket *> sockets_;   // in the order they were accepted
};

class TcpClientChannel : public LinkChannel {
    Q_OBJECT
public:
    static constexpr int kMaxRead = 1024;

    TcpClientChannel(LinkHost &host, const QString &address, int port, QObject *parent = nullptr);
    ~TcpClientChannel() override;

    void open() override;
    void close() override;
    int send(const uint8_t *bytes, int count) override;
    bool needsConnectWait() const override { return true; }

    // Delay before the next reconnect after `failures` errors in a row.
    static int reconnectDelayMs(int failures);

private:
    void connectNow();
    void onRead();
    void onError();

    QString address_;
    int port_;
    QTcpSocket *socket_;
    QTimer *reconnect_;
    int failures_ = 0;
    bool closed_ = true;
    bool readPending_ = false;
};

} // namespace kx9
