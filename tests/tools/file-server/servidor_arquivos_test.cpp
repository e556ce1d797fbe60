/*
 * Exercises the HTTP file server through a fixture that publishes files under its root folder
 * (FRaiz) and sends raw request bytes, getting back the status, advertised length, body and
 * whether the connection closed. The tests cover GET and HEAD, empty and large files, and method
 * and syntax errors. They also try many ways a target might reach a folder or a path outside the
 * root, and check that a stalled reader does not make the server pull the whole file into memory.
 */
#include "cliente_http_teste.h"
#include "support/qt_gtest.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace travenix {
namespace {

using teste::BytesVariados;
using teste::Get;
using teste::Head;
using teste::ServidorArquivosFixture;

using ServidorArquivosTeste = ServidorArquivosFixture;

TEST_F(ServidorArquivosTeste, EnderecoEDe127001EPortaLivre) {
    EXPECT_NE(FServidor.Porta(), 0);
    EXPECT_EQ(FServidor.Endereco(),
              QStringLiteral("http://127.0.0.1:") + QString::number(FServidor.Porta()));
}

TEST_F(ServidorArquivosTeste, GetEntregaOArquivoComOTamanho) {
    Publica(QStringLiteral("travenix/files/conf.json"), "{\"tabelas\": []}");
    // The body is 15 bytes, so the advertised length must be 15, and Fechou also requires the
    // connection to have ended after the reply.
    const auto resposta = Pede(Get("/travenix/files/conf.json"));
    EXPECT_TRUE(resposta.Fechou);
    EXPECT_EQ(resposta.Status, 200);
    EXPECT_EQ(resposta.TamanhoAnunciado(), 15);
    EXPECT_EQ(resposta.Corpo, QByteArray("{\"tabelas\": []}"));
}

TEST_F(ServidorArquivosTeste, HeadDaOTamanhoSemCorpo) {
    Publica(QStringLiteral("travenix/files/adaptadores/ad 1.png"), BytesVariados(1234));
    // The space in the file name travels as %20 and must be decoded before the file is looked up.
    const auto resposta = Pede(Head("/travenix/files/adaptadores/ad%201.png"));
    EXPECT_EQ(resposta.Status, 200);
    EXPECT_EQ(resposta.TamanhoAnunciado(), 1234);
    EXPECT_TRUE(resposta.Corpo.isEmpty());
}

TEST_F(ServidorArquivosTeste, ArquivoVazio) {
    Publica(QStringLiteral("vazio.txt"), {});
    const auto resposta = Pede(Get("/vazio.txt"));
    EXPECT_EQ(resposta.Status, 200);
    EXPECT_EQ(resposta.TamanhoAnunciado(), 0);
    EXPECT_TRUE(resposta.Corpo.isEmpty());
}

TEST_F(ServidorArquivosTeste, OutrosMetodosRecebem405) {
    Publica(QStringLiteral("a.txt"), "a");
    EXPECT_EQ(Pede("POST /a.txt HTTP/1.1\r\nContent-Length: 0\r\n\r\n").Status, 405);
    // A line that is not a request line at all gets 400, which is distinct from the 405 for a
    // known but unsupported method.
    EXPECT_EQ(Pede("lixo\r\n\r\n").Status, 400);
}

// Nothing outside the served folder, nor the folders themselves, is ever served.
TEST_F(ServidorArquivosTeste, AusenteOuForaDaPastaDa404) {
    Publica(QStringLiteral("publico/a.txt"), "a");
    QTemporaryDir fora;
    teste::GravaArquivo(fora.filePath(QStringLiteral("segredo.txt")), "segredo");
    // The link lives inside the served folder but points to the file outside it.
    ASSERT_TRUE(QFile::link(fora.filePath(QStringLiteral("segredo.txt")),
                            FRaiz.filePath(QStringLiteral("publico/atalho.txt"))));
    // The folder above the root, as a target sees it.
    const QByteArray acima = "/../" + QFileInfo(fora.path()).fileName().toUtf8() + "/segredo.txt";

    // Every target here must miss. They are a missing file, the folder with and without a slash,
    // the root, plain and encoded parent steps (%2e in both cases, %2f, %5c), a symlink leading
    // out, a target without its leading slash, and an encoded NUL. mid(3) drops "/.." and mid(4)
    // drops "/../", so the encoded forms still climb the same number of levels.
    const QByteArray alvos[] = {
        "/publico/nada.txt",
        "/publico",
        "/publico/",
        "/",
        acima,
        "/publico/../.." + acima,
        "/publico/%2e%2e/%2E%2E" + acima.mid(3),
        "/publico/..%2f..%2f" + acima.mid(4),
        "/publico/..%5c..%5csegredo.txt",
        "/publico/atalho.txt",
        "publico/a.txt",
        "/publico/a.txt%00",
    };
    for (const QByteArray& alvo : alvos) {
        EXPECT_EQ(Pede(Get(alvo)).Status, 404) << alvo.constData();
        EXPECT_EQ(Pede(Head(alvo)).Status, 404) << alvo.constData();
    }
    EXPECT_EQ(Pede(Get("/publico/./a.txt?v=2")).Corpo, QByteArray("a"));
}

TEST_F(ServidorArquivosTeste, ArquivoGrandeChegaInteiro) {
    // The extra 17 bytes keep the size off any power-of-two boundary, so a final partial chunk is
    // exercised.
    const QByteArray conteudo = BytesVariados(24 * 1024 * 1024 + 17);
    Publica(QStringLiteral("grande.bin"), conteudo);
    const auto resposta = Pede(Get("/grande.bin"), 30000);
    EXPECT_EQ(resposta.TamanhoAnunciado(), conteudo.size());
    // EXPECT_TRUE avoids printing two 24 MiB arrays on failure; the received size is printed
    // instead.
    EXPECT_TRUE(resposta.Corpo == conteudo) << resposta.Corpo.size();
}

// Reads VmRSS in kB for this process, which also hosts the server. It returns -1 if the status
// file cannot be opened and 0 if no VmRSS line matches.
qint64 MemoriaResidenteKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    static const QRegularExpression linha(QStringLiteral("^VmRSS:\\s+(\\d+)"),
                                          QRegularExpression::MultilineOption);
    return linha.match(QString::fromLatin1(status.readAll())).captured(1).toLongLong();
}

// A reader that takes nothing leaves the rest of the file on disk: the server reads ahead
// only as far as the socket takes.
TEST_F(ServidorArquivosTeste, LeitorParadoNaoFazOServidorLerOArquivoTodo) {
    const qint64 tamanho = 64 * 1024 * 1024;
    {
        QFile arquivo(FRaiz.filePath(QStringLiteral("enorme.bin")));
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        ASSERT_TRUE(arquivo.resize(tamanho)); // sparse: nothing of it is in memory yet
    }
    QTcpSocket leitor;
    // With a 64 KiB read buffer and nothing read, the socket stops draining, so kernel buffers
    // fill and the server's writes have to wait.
    leitor.setReadBufferSize(64 * 1024);
    leitor.connectToHost(QHostAddress::LocalHost, FServidor.Porta());
    leitor.write(Get("/enorme.bin"));
    const qint64 antes = MemoriaResidenteKb();
    teste::ProcessaEventos(500);
    const qint64 depois = MemoriaResidenteKb();
    // The 16 MiB allowance is a quarter of the file, so reading all of it ahead would fail the
    // check.
    EXPECT_LT(depois - antes, 16 * 1024) << "KiB grown while the reader stood still";
    EXPECT_EQ(leitor.state(), QAbstractSocket::ConnectedState);
}

} // namespace
} // namespace travenix
