/*
 * Runs each fault against a file server inside this process. The fixture publishes two identical
 * files in "f/", aims a fault at "alvo.zip" by bare file name through FServidor.Falhas(), fetches
 * it with raw GET and HEAD requests and checks the answer, then OutroIntacto confirms that
 * "outro.zip" is still served whole with the true length.
 */
#include "cliente_http_teste.h"
#include "support/qt_gtest.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace travenix {
namespace {

using teste::BytesVariados;
using teste::Get;
using teste::Head;

// Odd on purpose, so half is rounded down: 102401 / 2 gives 51200 bytes where the cut and
// wrong-size faults are checked.
const qsizetype Tamanho = 100 * 1024 + 1;

// Two published files, the pattern of each fault aimed at one of them.
class FalhasServidorTeste : public teste::ServidorArquivosFixture {
protected:
    void SetUp() override {
        ServidorArquivosFixture::SetUp();
        Publica(QStringLiteral("f/alvo.zip"), FConteudo);
        Publica(QStringLiteral("f/outro.zip"), FConteudo);
    }
    // The other file is untouched by a fault aimed at alvo.zip.
    void OutroIntacto() {
        const auto resposta = Pede(Get("/f/outro.zip"));
        EXPECT_EQ(resposta.TamanhoAnunciado(), Tamanho);
        EXPECT_TRUE(resposta.Corpo == FConteudo);
        EXPECT_EQ(Pede(Head("/f/outro.zip")).TamanhoAnunciado(), Tamanho);
    }

    const QByteArray FConteudo = BytesVariados(Tamanho);
};

TEST_F(FalhasServidorTeste, NaoEncontrado) {
    // The fault is set on "alvo.zip" while the request asks for "/f/alvo.zip", so the match goes
    // by file name and ignores the folder.
    FServidor.Falhas().Liga(TTipoFalha::NaoEncontrado, QStringLiteral("alvo.zip"));
    EXPECT_EQ(Pede(Get("/f/alvo.zip")).Status, 404);
    EXPECT_EQ(Pede(Head("/f/alvo.zip")).Status, 404);
    OutroIntacto();
}

TEST_F(FalhasServidorTeste, CortaNaMetadeDoCorpo) {
    FServidor.Falhas().Liga(TTipoFalha::Corta, QStringLiteral("alvo.zip"));
    const auto resposta = Pede(Get("/f/alvo.zip"));
    EXPECT_TRUE(resposta.Fechou);
    EXPECT_EQ(resposta.TamanhoAnunciado(), Tamanho);
    // A cut answer still announces the full length but sends only the first half before the server
    // closes.
    EXPECT_TRUE(resposta.Corpo == FConteudo.left(Tamanho / 2)) << resposta.Corpo.size();
    OutroIntacto();
}

TEST_F(FalhasServidorTeste, TamanhoErradoAnunciaMetadeEMandaTudo) {
    FServidor.Falhas().Liga(TTipoFalha::TamanhoErrado, QStringLiteral("alvo.zip"));
    const auto resposta = Pede(Get("/f/alvo.zip"));
    EXPECT_EQ(resposta.TamanhoAnunciado(), Tamanho / 2);
    EXPECT_TRUE(resposta.Corpo == FConteudo) << resposta.Corpo.size();
    // The wrong size applies only to GET; HEAD still reports the true length.
    EXPECT_EQ(Pede(Head("/f/alvo.zip")).TamanhoAnunciado(), Tamanho) << "HEAD tells the truth";
    OutroIntacto();
}

TEST_F(FalhasServidorTeste, SemHeadResponde405SemTamanho) {
    FServidor.Falhas().Liga(TTipoFalha::SemHead, QStringLiteral("alvo.zip"));
    const auto head = Pede(Head("/f/alvo.zip"));
    EXPECT_EQ(head.Status, 405);
    // A HEAD refused with 405 must not announce the file's real size.
    EXPECT_NE(head.TamanhoAnunciado(), Tamanho);
    EXPECT_TRUE(Pede(Get("/f/alvo.zip")).Corpo == FConteudo);
    OutroIntacto();
}

TEST_F(FalhasServidorTeste, LentoGoteja) {
    FServidor.Falhas().Liga(TTipoFalha::Lento, QStringLiteral("alvo.zip"));
    FServidor.Falhas().SetIntervaloLentoMs(100);
    // With 100 ms per step and a 650 ms deadline the answer is still open when collection stops;
    // the body must be a non-empty prefix of the file and hold no more than seven steps' worth of
    // bytes.
    const auto resposta = Pede(Get("/f/alvo.zip"), 650);
    EXPECT_FALSE(resposta.Fechou);
    EXPECT_EQ(resposta.Status, 200);
    EXPECT_EQ(resposta.TamanhoAnunciado(), Tamanho);
    EXPECT_GT(resposta.Corpo.size(), 0);
    EXPECT_LE(resposta.Corpo.size(), 7 * TFalhasServidor::BytesPorPassoLento);
    EXPECT_TRUE(FConteudo.startsWith(resposta.Corpo));
    OutroIntacto();
}

TEST_F(FalhasServidorTeste, ZipCorrompidoAlteraBytesEMantemOTamanho) {
    Publica(QStringLiteral("f/texto.txt"), FConteudo);
    FServidor.Falhas().Liga(TTipoFalha::ZipCorrompido, QStringLiteral("*"));
    const auto resposta = Pede(Get("/f/alvo.zip"));
    ASSERT_EQ(resposta.Corpo.size(), Tamanho);
    qsizetype alterados = 0;
    // Counts differing positions: the zip keeps its exact size with between 1 and 63 bytes
    // altered, while a .txt with the same content stays untouched even under "*".
    for (qsizetype i = 0; i < Tamanho; ++i)
        alterados += resposta.Corpo[i] != FConteudo[i];
    EXPECT_GT(alterados, 0);
    EXPECT_LT(alterados, 64);
    EXPECT_TRUE(Pede(Get("/f/texto.txt")).Corpo == FConteudo) << "only zips are altered";
}

TEST_F(FalhasServidorTeste, AsteriscoAtingeTodosELimpaDesliga) {
    FServidor.Falhas().Liga(TTipoFalha::Corta, QStringLiteral("*"));
    // With "*" both files are cut to 51200 bytes, and LimpaTodas restores full service.
    EXPECT_EQ(Pede(Get("/f/outro.zip")).Corpo.size(), Tamanho / 2);
    EXPECT_EQ(Pede(Get("/f/alvo.zip")).Corpo.size(), Tamanho / 2);
    FServidor.Falhas().LimpaTodas();
    OutroIntacto();
}

} // namespace
} // namespace travenix
