#pragma once

#include "cloud/raizes_servico.h"
#include "servidor_nuvem.h"
#include "support/espera_eventos.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace travenix::teste {

// An answer as the program's client would get it.
struct TRespostaHttp {
    int Status = 0;
    QByteArray Corpo;
    QNetworkReply::NetworkError Erro = QNetworkReply::NoError;
    qint64 Ms = 0; // from the request to the answer

    QJsonValue Json() const {
        const QJsonDocument documento = QJsonDocument::fromJson("[" + Corpo + "]");
        return documento.array().size() == 1 ? documento.array().first() : QJsonValue();
    }
};

// Sends one request and turns the event loop until its answer; a server in this process
// serves it meanwhile.
inline TRespostaHttp PedidoHttp(QNetworkAccessManager& rede, const QByteArray& metodo,
                                const QString& url, const QByteArray& corpo = {},
                                int limiteMs = 10000) {
    QNetworkRequest pedido(QUrl(url, QUrl::StrictMode));
    pedido.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    QElapsedTimer relogio;
    relogio.start();
    std::unique_ptr<QNetworkReply> resposta(rede.sendCustomRequest(pedido, metodo, corpo));
    TRespostaHttp saida;
    EsperaAte([&] { return resposta->isFinished(); }, limiteMs);
    saida.Ms = relogio.elapsed();
    saida.Status = resposta->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    saida.Erro = resposta->error();
    saida.Corpo = resposta->readAll();
    return saida;
}

// {"result":[texto]} as the server-method roots write it.
inline QByteArray EnvelopeTexto(const char* texto) {
    return QByteArray("{\"result\":[\"") + texto + "\"]}";
}

// The service on a free loopback port over a fresh data folder (seeded with the demo).
class ServicoNuvemFixture : public ::testing::Test {
protected:
    void SetUp() override { Inicia(); }
    void Inicia() {
        FServidor = std::make_unique<TServidorNuvem>(FDados.path());
        FServidor->Escuta();
    }
    // caminho: the root's prefix and the path below it, encoded as the client sends it.
    TRespostaHttp Pede(const QByteArray& metodo, const QString& caminho,
                       const QByteArray& corpo = {}) {
        return PedidoHttp(FRede, metodo, FServidor->Endereco() + caminho, corpo);
    }
    TRespostaHttp Get(const QString& caminho) { return Pede("GET", caminho); }
    QString Outbox() const { return QDir(FDados.path()).filePath(QStringLiteral("outbox")); }
    QStringList Mensagens() const { return QDir(Outbox()).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir FDados;
    std::unique_ptr<TServidorNuvem> FServidor;
    QNetworkAccessManager FRede;
};

} // namespace travenix::teste
