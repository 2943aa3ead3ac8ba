#pragma once

// A one-purpose HTTP server on the loopback address for tests of the program's
// clients: it answers every request with a fixed status and body, or with raw
// bytes of the test's choosing, or, when told to stall, reads the request and
// holds it until released.

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <optional>

namespace radar::test {

class FakeHttpServer : public QObject {
  public:
    FakeHttpServer() {
        server_.listen(QHostAddress::LocalHost, 0);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Read(socket); });
            }
        });
    }

    QString BaseAddress() const {
        return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort());
    }
    void Answer(int status, const QByteArray& body) {
        status_ = status;
        body_ = body;
        stall_ = false;
        raw_.reset();
    }
    // Sends `response` byte for byte, status line and headers included, then
    // closes: a body shorter than announced, no length at all, nothing.
    void AnswerRaw(const QByteArray& response) {
        raw_ = response;
        stall_ = false;
    }
    void Stall() { stall_ = true; }
    // Answers the requests held so far with the answer now set.
    void ReleaseStalled() {
        stall_ = false;
        for (const QPointer<QTcpSocket>& socket : std::as_const(stalled_)) {
            if (socket && socket->state() == QAbstractSocket::ConnectedState) {
                Respond(socket);
            }
        }
        stalled_.clear();
    }
    int Requests() const { return requests_; }
    QByteArray LastRequest() const { return lastRequest_; }

  private:
    void Read(QTcpSocket* socket) {
        buffer_[socket] += socket->readAll();
        const QByteArray& data = buffer_[socket];
        const qsizetype headerEnd = data.indexOf("\r\n\r\n");
        if (headerEnd < 0) {
            return;
        }
        qsizetype length = 0;
        for (const QByteArray& line : data.left(headerEnd).split('\n')) {
            if (line.toLower().startsWith("content-length:")) {
                length = line.mid(15).trimmed().toLongLong();
            }
        }
        if (data.size() < headerEnd + 4 + length) {
            return;
        }
        ++requests_;
        lastRequest_ = data;
        buffer_.remove(socket);
        if (stall_) {
            stalled_.append(socket);
            return;
        }
        Respond(socket);
    }

    void Respond(QTcpSocket* socket) {
        if (raw_) {
            socket->write(*raw_);
            socket->disconnectFromHost();
            return;
        }
        socket->write(
            "HTTP/1.1 " + QByteArray::number(status_) + (status_ == 200 ? " OK" : " Error") +
            "\r\nContent-Type: text/plain\r\nContent-Length: " + QByteArray::number(body_.size()) +
            "\r\nConnection: close\r\n\r\n" + body_);
        socket->disconnectFromHost();
    }

    QTcpServer server_;
    QHash<QTcpSocket*, QByteArray> buffer_;
    int status_ = 200;
    QByteArray body_;
    bool stall_ = false;
    std::optional<QByteArray> raw_;
    QList<QPointer<QTcpSocket>> stalled_;
    int requests_ = 0;
    QByteArray lastRequest_;
};

}  // namespace radar::test
