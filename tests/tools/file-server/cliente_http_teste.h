#pragma once

#include "servidor_arquivos.h"
#include "support/espera_eventos.h"
#include "support/temp_base.h"

#include <QByteArray>
#include <QDir>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace travenix::teste {

// An answer as it came off the wire.
struct TRespostaBruta {
    int Status = 0;
    QByteArray Cabecalho; // up to the blank line
    QByteArray Corpo;     // everything after it until the server closed
    bool Fechou = false;  // the server closed within the deadline

    // The announced Content-Length, -1 when absent.
    qint64 TamanhoAnunciado() const {
        for (const QByteArray& linha : Cabecalho.split('\n'))
            if (linha.toLower().startsWith("content-length:"))
                return linha.mid(15).trimmed().toLongLong();
        return -1;
    }
};

// Sends one raw request on a plain socket and collects the answer until the server closes;
// the event loop turns meanwhile, so a server in this process serves it.
inline TRespostaBruta PedidoBruto(quint16 porta, const QByteArray& pedido, int limiteMs = 5000) {
    QTcpSocket socket;
    QByteArray recebido;
    QObject::connect(&socket, &QTcpSocket::readyRead, [&] { recebido += socket.readAll(); });
    socket.connectToHost(QHostAddress::LocalHost, porta);
    socket.write(pedido);
    TRespostaBruta resposta;
    resposta.Fechou =
        EsperaAte([&] { return socket.state() == QAbstractSocket::UnconnectedState; }, limiteMs);
    recebido += socket.readAll();
    const qsizetype fim = recebido.indexOf("\r\n\r\n");
    if (fim < 0)
        return resposta;
    resposta.Cabecalho = recebido.left(fim);
    resposta.Corpo = recebido.mid(fim + 4);
    resposta.Status = resposta.Cabecalho.split(' ').value(1).toInt();
    return resposta;
}

inline QByteArray Get(const QByteArray& alvo) {
    return "GET " + alvo + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
}
inline QByteArray Head(const QByteArray& alvo) {
    return "HEAD " + alvo + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
}

// A served folder with a file server on a free loopback port.
class ServidorArquivosFixture : public ::testing::Test {
protected:
    void SetUp() override { FServidor.Escuta(); }
    // Writes a file below the served folder (sub-folders created).
    void Publica(const QString& nome, const QByteArray& conteudo) {
        const QString caminho = FRaiz.filePath(nome);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(caminho).path()));
        GravaArquivo(caminho, conteudo);
    }
    TRespostaBruta Pede(const QByteArray& pedido, int limiteMs = 5000) {
        return PedidoBruto(FServidor.Porta(), pedido, limiteMs);
    }

    QTemporaryDir FRaiz;
    TServidorArquivos FServidor{FRaiz.path()};
};

// Bytes that differ from position to position.
inline QByteArray BytesVariados(qsizetype tamanho) {
    QByteArray bytes(tamanho, Qt::Uninitialized);
    for (qsizetype i = 0; i < tamanho; ++i)
        bytes[i] = static_cast<char>((i * 13 + i / 509) & 0xFF);
    return bytes;
}

} // namespace travenix::teste
