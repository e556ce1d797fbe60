#pragma once

#include <QByteArray>
#include <QLocalServer>
#include <QLocalSocket>
#include <QObject>
#include <QString>
#include <functional>

namespace travenix {

// The control socket of our peer tools (device simulator, file and cloud servers): a local stream
// socket taking text lines, one command each, every line answered with one line. Any number of
// clients, at once or over time. A line longer than the limit is answered with an error once and
// skipped up to its end; a client that does not read its answers is dropped.
class TServidorControle : public QObject {
    Q_OBJECT
public:
    static constexpr qsizetype LimiteLinha = 256;

    // executa: one command line in, its answer out (without the line end).
    explicit TServidorControle(std::function<QString(const QString&)> executa,
                               QObject* parent = nullptr);

    // Listens on a socket path, open to this user only. A stale socket there is replaced;
    // any other file is refused. Throws Falha.
    void Escuta(const QString& caminho);

private:
    struct TCliente {
        QByteArray Buffer;
        bool Descartando = false; // inside a line that was too long
    };
    void NovaConexao();
    void Le(QLocalSocket& socket, TCliente& cliente);
    void Responde(QLocalSocket& socket, const QString& resposta);

    std::function<QString(const QString&)> FExecuta;
    QLocalServer FServidor;
};

} // namespace travenix
