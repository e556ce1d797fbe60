#pragma once

#include "cloud/rest/rest_lib.h"
#include "servidor_nuvem.h"
#include "support/qt_gtest.h"

#include <QDir>
#include <QFile>
#include <QHttpServerRequest>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace travenix::teste {

// The service, noting every request as it arrived: method and path with its query, still
// percent-encoded, so a test sees what the client put on the wire.
class TServidorNuvemAnotado : public TServidorNuvem {
public:
    using TServidorNuvem::TServidorNuvem;

    QStringList Pedidos;

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override {
        const auto metodo = request.method();
        const QString nome = metodo == QHttpServerRequest::Method::Post  ? QStringLiteral("POST")
                             : metodo == QHttpServerRequest::Method::Put ? QStringLiteral("PUT")
                                                                         : QStringLiteral("GET");
        Pedidos << nome + u' ' +
                       request.url().toString(QUrl::RemoveScheme | QUrl::RemoveAuthority |
                                              QUrl::FullyEncoded);
        return TServidorNuvem::handleRequest(request, socket);
    }
};

// The program's client against the local cloud service in this process, on a fresh data
// folder seeded with the demo; TRAVENIX_SERVICE_HOST moves all five roots to it.
class BancadaNuvem : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FDados.isValid());
        FServidor = std::make_unique<TServidorNuvemAnotado>(FDados.path());
        FServidor->Escuta();
        qputenv("TRAVENIX_SERVICE_HOST", FServidor->Endereco().toUtf8());
        FRest.SetLimites(TLimitesRest{3000, 3000, 3000});
    }
    void TearDown() override { qunsetenv("TRAVENIX_SERVICE_HOST"); }

public:
    // The messages the service has written to its outbox, oldest first.
    QStringList Mensagens() const {
        return QDir(FDados.filePath(QStringLiteral("outbox"))).entryList(QDir::Files, QDir::Name);
    }
    // The outbox messages after the first `desde`, whole.
    QStringList TextosDesde(qsizetype desde) const {
        QStringList textos;
        const QDir caixa(FDados.filePath(QStringLiteral("outbox")));
        for (const QString& nome : Mensagens().mid(desde)) {
            QFile arquivo(caixa.filePath(nome));
            if (arquivo.open(QIODevice::ReadOnly))
                textos << QString::fromUtf8(arquivo.readAll());
        }
        return textos;
    }
    // The addressees ("Para:" lines) of the messages after the first `desde`, joined by blanks.
    QString DestinosDesde(qsizetype desde) const {
        QStringList destinos;
        const QDir caixa(FDados.filePath(QStringLiteral("outbox")));
        for (const QString& nome : Mensagens().mid(desde)) {
            QFile arquivo(caixa.filePath(nome));
            if (!arquivo.open(QIODevice::ReadOnly))
                continue;
            for (const QString& linha : QString::fromUtf8(arquivo.readAll()).split(u'\n')) {
                if (linha.startsWith(QStringLiteral("Para:")))
                    destinos << linha.mid(5).trimmed();
            }
        }
        return destinos.join(u' ');
    }
    // The cells of the service database's last row for the query, joined by "|": what the
    // service stored of a call.
    QString UltimaLinha(const QString& sql) {
        const TResultadoSqlite resultado = FServidor->Servico().Banco().Consulta(sql);
        QStringList celulas;
        if (!resultado.Linhas.empty()) {
            for (const QVariant& celula : resultado.Linhas.back())
                celulas << celula.toString();
        }
        return celulas.join(u'|');
    }
    TServidorNuvemAnotado& Servidor() { return *FServidor; }
    const TClass_RestLib& Rest() const { return FRest; }

protected:
    QTemporaryDir FDados;
    std::unique_ptr<TServidorNuvemAnotado> FServidor;
    TClass_RestLib FRest;
};

} // namespace travenix::teste
