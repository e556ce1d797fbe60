/*
 * Runs the service over HTTP on loopback and applies the switched faults around each call.
 * handleRequest turns the request into a TPedidoNuvem through TServicoNuvem::Pedido, lets
 * TFalhasNuvem decide by the call's name whether to answer an error instead, run it, break its
 * body or delay it, and sends the answer. SetOffline closes and reopens the listening socket that
 * Escuta stored, on the same port.
 */
#include "servidor_nuvem.h"

#include "common/falha.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpSocket>
#include <QTimer>
#include <memory>

namespace travenix {

namespace {

// Methods other than GET, POST and PUT all become "OUTRO", so they can only match a route
// registered under that name.
QByteArray NomeMetodo(QHttpServerRequest::Method metodo) {
    switch (metodo) {
    case QHttpServerRequest::Method::Get:
        return "GET";
    case QHttpServerRequest::Method::Post:
        return "POST";
    case QHttpServerRequest::Method::Put:
        return "PUT";
    default:
        return "OUTRO";
    }
}

// Half of the answer, at least enough to break it: no JSON reader takes it.
QByteArray Quebrado(const QByteArray& corpo) {
    // A 10-byte body becomes its first 5 bytes; a body under 4 bytes, too short to halve into
    // something broken, is replaced by an open JSON fragment.
    return corpo.size() < 4 ? QByteArray("{\"result\":[") : corpo.left(corpo.size() / 2);
}

} // namespace

TServidorNuvem::TServidorNuvem(const QString& pasta, QObject* parent)
    : QAbstractHttpServer(parent), FServico(pasta) {}

void TServidorNuvem::Escuta(quint16 porta) {
    // listen returns the port actually bound, which is how port 0 resolves to a free one; 0 means
    // it failed.
    FPorta = listen(QHostAddress::LocalHost, porta);
    if (FPorta == 0 || servers().isEmpty())
        throw Falha(QStringLiteral("Não foi possível escutar na porta ") + QString::number(porta));
    // The TCP server just added by listen, kept so SetOffline can close and reopen it.
    FTcp = servers().constLast();
}

QString TServidorNuvem::Endereco() const {
    return QStringLiteral("http://127.0.0.1:") + QString::number(FPorta);
}

void TServidorNuvem::SetOffline(bool offline) {
    // Before Escuta there is no server to switch, and asking for the current state again does
    // nothing.
    if (!FTcp || offline == FOffline)
        return;
    if (offline) {
        FTcp->close();
        // Kept-alive connections go too: an offline service answers nobody.
        for (QTcpSocket* conexao : FTcp->findChildren<QTcpSocket*>())
            conexao->abort();
    } else if (!FTcp->listen(QHostAddress::LocalHost, FPorta))
        throw Falha(QStringLiteral("Não foi possível voltar à porta ") + QString::number(FPorta) +
                    QStringLiteral(": ") + FTcp->errorString());
    FOffline = offline;
}

// nome is filled as soon as the request is parsed, so handleRequest can look up the delay for the
// same call.
TRespostaNuvem TServidorNuvem::Resposta(const QHttpServerRequest& request, QString& nome) {
    const std::optional<TPedidoNuvem> pedido =
        TServicoNuvem::Pedido(NomeMetodo(request.method()), request.url(), request.body());
    if (!pedido)
        return NaoEncontrado();
    nome = pedido->Nome();
    // A switched error answers before the call runs, so the database is left unchanged.
    if (FFalhas.Erro(nome))
        return RespostaErro(*pedido);
    TRespostaNuvem resposta = FServico.Atende(*pedido);
    // The call has already run and committed; only the body sent back is cut.
    if (FFalhas.JsonQuebrado(nome))
        resposta.Corpo = Quebrado(resposta.Corpo);
    return resposta;
}

bool TServidorNuvem::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    QString nome;
    const TRespostaNuvem resposta = Resposta(request, nome);
    // Shared so the delayed lambda can hold the responder; the QPointer lets a late answer be
    // skipped when the connection has gone meanwhile.
    auto responder = std::make_shared<QHttpServerResponder>(makeResponder(request, socket));
    const auto envia = [responder, resposta, alvo = QPointer<QTcpSocket>(socket)] {
        if (alvo)
            responder->write(resposta.Corpo, resposta.Tipo,
                             static_cast<QHttpServerResponder::StatusCode>(resposta.Status));
    };
    // The work is done and committed at once; only the answer waits, on the event loop, so
    // other connections go on being served.
    const int atraso = FFalhas.LentoMs(nome);
    if (atraso > 0)
        QTimer::singleShot(atraso, this, envia);
    else
        envia();
    return true;
}

void TServidorNuvem::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) {
    // Any request with no handler gets the same not-found answer the service gives for an unknown
    // call.
    const TRespostaNuvem resposta = NaoEncontrado();
    makeResponder(request, socket)
        .write(resposta.Corpo, resposta.Tipo, QHttpServerResponder::StatusCode::NotFound);
}

} // namespace travenix
