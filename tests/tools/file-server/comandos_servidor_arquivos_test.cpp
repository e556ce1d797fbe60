/*
 * Tests the fault controller's line commands and the command-line parser that feeds it.
 * TComandosServidorArquivos executes one text line against the TFalhasServidor it was given and
 * answers "ok", a line starting with "erro: ", or for "estado" a summary of every fault; the tests
 * then call Atinge on the same object to see which file names each fault hits.
 * LeOpcoesServidorArquivos turns fault options into the same command lines, in the order given.
 */
#include "comandos_servidor_arquivos.h"
#include "common/falha.h"
#include "opcoes_servidor_arquivos.h"
#include "support/qt_gtest.h"

#include <gtest/gtest.h>

namespace travenix {
namespace {

// The summary with no fault set: every fault shows "-" and the slow interval is 1000.
const QString EstadoLimpo = QStringLiteral(
    "nao-encontrado -; corta -; tamanho-errado -; sem-head -; lento -; zip-corrompido -; "
    "lento-intervalo 1000");

TEST(ComandosServidorArquivos, LigamEDescrevemAsFalhas) {
    TFalhasServidor falhas;
    TComandosServidorArquivos comandos(falhas);
    EXPECT_EQ(comandos.Executa(QStringLiteral("estado")), EstadoLimpo);

    for (const char* linha :
         {"corta b.zip", "corta a.zip", "  nao-encontrado   *  ", "sem-head conf.json",
          "lento x.bin", "zip-corrompido y.zip", "tamanho-errado z.json", "lento-intervalo 250"})
        EXPECT_EQ(comandos.Executa(QString::fromUtf8(linha)), QStringLiteral("ok")) << linha;
    // File names come back sorted and comma-joined whatever order they were set in (b.zip before
    // a.zip), and surplus spaces around a command are ignored.
    EXPECT_EQ(comandos.Executa(QStringLiteral("estado")),
              QStringLiteral("nao-encontrado *; corta a.zip,b.zip; tamanho-errado z.json; "
                             "sem-head conf.json; lento x.bin; zip-corrompido y.zip; "
                             "lento-intervalo 250"));
    EXPECT_TRUE(falhas.Atinge(TTipoFalha::Corta, QStringLiteral("a.zip")));
    EXPECT_FALSE(falhas.Atinge(TTipoFalha::Corta, QStringLiteral("c.zip")));
    // "*" makes a fault hit any file name.
    EXPECT_TRUE(falhas.Atinge(TTipoFalha::NaoEncontrado, QStringLiteral("c.zip")));

    // "limpa corta" clears only that fault, leaving "lento" on; a bare "limpa" clears everything,
    // including the interval, which returns to 1000.
    EXPECT_EQ(comandos.Executa(QStringLiteral("limpa corta")), QStringLiteral("ok"));
    EXPECT_FALSE(falhas.Atinge(TTipoFalha::Corta, QStringLiteral("a.zip")));
    EXPECT_TRUE(falhas.Atinge(TTipoFalha::Lento, QStringLiteral("x.bin")));

    EXPECT_EQ(comandos.Executa(QStringLiteral("limpa")), QStringLiteral("ok"));
    EXPECT_EQ(comandos.Executa(QStringLiteral("estado")), EstadoLimpo);
}

TEST(ComandosServidorArquivos, LinhasRuinsNaoMudamNada) {
    TFalhasServidor falhas;
    TComandosServidorArquivos comandos(falhas);
    // Rejected lines include empty ones, unknown words, a missing or surplus argument, a name with
    // a slash or a control character, and an interval of zero or one that is not a number.
    for (const char* linha :
         {"", "   ", "voa x", "corta", "corta pasta/a.zip", "limpa voa", "estado agora",
          "lento-intervalo 0", "lento-intervalo muito", "corta a\x01.zip"})
        EXPECT_TRUE(comandos.Executa(QString::fromUtf8(linha)).startsWith(QStringLiteral("erro: ")))
            << linha;
    // No rejected line may leave any trace in the state.
    EXPECT_EQ(falhas.Estado(), EstadoLimpo);
}

TEST(OpcoesServidorArquivos, FalhasDaLinhaDeComandoViramComandos) {
    const TOpcoesServidorArquivos opcoes = LeOpcoesServidorArquivos(
        {"--root", "/srv/x", "--port", "8080", "--controle", "/tmp/c", "--corta", "a.zip",
         "--corta", "b.zip", "--sem-head", "*", "--lento-intervalo", "20"});
    EXPECT_EQ(opcoes.Raiz, QStringLiteral("/srv/x"));
    EXPECT_EQ(opcoes.Porta, 8080);
    EXPECT_EQ(opcoes.Controle, QStringLiteral("/tmp/c"));
    // Each fault option with its value becomes one command line, with repeats kept in order, while
    // --root, --port and --controle fill their own fields.
    EXPECT_EQ(opcoes.Comandos,
              (QStringList{"corta a.zip", "corta b.zip", "sem-head *", "lento-intervalo 20"}));
}

TEST(OpcoesServidorArquivos, LinhaRuimFalha) {
    // A missing root, a port above 65535, an unknown option or a stray word each throw Falha;
    // --help alone is accepted without a root.
    for (const QStringList& argumentos :
         {QStringList{}, QStringList{"--port", "1"}, QStringList{"--root", "/x", "--port", "70000"},
          QStringList{"--root", "/x", "--voa"}, QStringList{"--root", "/x", "sobra"}})
        EXPECT_THROW(LeOpcoesServidorArquivos(argumentos), Falha) << argumentos.join(u' ');
    EXPECT_TRUE(LeOpcoesServidorArquivos({"--help"}).Ajuda);
}

} // namespace
} // namespace travenix
