/*
 * Drives TLogicaAtualizacao against a test update server and catalog database, recording every
 * panel call and every view step. The fixture prepares the new and installed table lists, the
 * package lists and zips, and the CRC_FLX and OK_UPDATE settings before IniciaTela builds the
 * update manager. The tests cover manager replacement, the checks TemArquivoNovo and
 * TemAtualizacao, the ask-or-skip flow of VerificaAtualizacao, per-phase failures inside Atualiza,
 * and refusal of a nested check while one run is busy.
 */
#include "ambiente_catalogo_atualizacao.h"
#include "servidor_atualizacao.h"
#include "update/crc_arquivo.h"
#include "update/logica_atualizacao.h"
#include "vista_gravada.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace travenix {
namespace {

using teste::GravaArquivo;
using teste::ServidorAtualizacao;
using teste::VistaGravada;

// Records what the logic asks of the panel, one line a call.
class PainelGravado : public TPainelAtualizacao {
public:
    // The hook runs while the panel is shown, so a test can act in the middle of a run.
    void Coloca() override {
        Chamadas << QStringLiteral("Coloca");
        if (AoColocar)
            AoColocar();
    }
    void Remove() override { Chamadas << QStringLiteral("Remove"); }
    void LimpaDados() override { Chamadas << QStringLiteral("LimpaDados"); }
    void TituloAtualizacao(const QString& texto) override {
        Chamadas << QStringLiteral("TituloAtualizacao ") + texto;
    }
    void TituloArquivo(const QString& texto) override {
        Chamadas << QStringLiteral("TituloArquivo ") + texto;
    }
    void PorcentagemAtualizacao(int valor) override {
        Chamadas << QStringLiteral("PorcentagemAtualizacao %1").arg(valor);
    }
    void PorcentagemArquivo(int valor) override {
        Chamadas << QStringLiteral("PorcentagemArquivo %1").arg(valor);
    }

    QStringList Chamadas;
    std::function<void()> AoColocar;
};

// Table MONTADORAS starts with one row, FIAT, and the new SQL replaces it with RENAULT, which
// tells whether a table update ran.
const QString Montadoras = QStringLiteral("MONTADORAS");
const QString Sql = QStringLiteral("montadoras.sql");
const QString Pacote = QStringLiteral("00123.flx");
const QByteArray ConteudoPacote = "script 123";

class LogicaAtualizacaoTest : public ::testing::Test {
protected:
    // FLogica is declared after FPainel, so the panel it takes by reference is built before it and
    // destroyed after it.
    LogicaAtualizacaoTest() : FLogica(FPainel, *DmTravenix()) {}

    // New and installed database lists agree and the table holds the rows.
    void TabelasEmDia() {
        // The new list and the installed one name the same file at CRC "1"; only the installed
        // entry gets the third argument set.
        FServidor.GravaListaTabelas(ArquivoListaFileCrc, Montadoras,
                                    {ServidorAtualizacao::Arquivo(Sql, QStringLiteral("1"))});
        FServidor.GravaListaTabelas(ArquivoListaFileCrcAtual, Montadoras,
                                    {ServidorAtualizacao::Arquivo(Sql, QStringLiteral("1"), true)});
        ServidorAtualizacao::InstalaZipSql(QStringLiteral("montadoras"));
    }
    // The new list has another version of the table's file, published on the server.
    void TabelaNova() {
        TabelasEmDia();
        // Only the new list changes, to CRC "2", and the server publishes the SQL that the update
        // downloads.
        FServidor.GravaListaTabelas(ArquivoListaFileCrc, Montadoras,
                                    {ServidorAtualizacao::Arquivo(Sql, QStringLiteral("2"))});
        FServidor.PublicaSql(QStringLiteral("montadoras"),
                             "INSERT INTO MONTADORAS VALUES (2, 'RENAULT', 0, 1);\r\n");
    }
    static void PacotesEmDia() {
        // Writes the new package list and installs the same content, so the installed package
        // matches it.
        ServidorAtualizacao::GravaPacotes({{Pacote, ConteudoPacote}});
        ServidorAtualizacao::InstalaPacote(Pacote, ConteudoPacote);
    }
    static QString CrcListaPacotes() {
        // CRC_FLX is compared against this CRC of the new package list file.
        return CrcArquivo(ServidorAtualizacao::Zips() + ArquivoZinfoCrcNew);
    }
    static QString CrcFlx() {
        return ReadString(QStringLiteral("ATUALIZACAO"), QStringLiteral("CRC_FLX"));
    }
    static void GravaCrcFlx(const QString& crc) {
        AddString(QStringLiteral("ATUALIZACAO"), QStringLiteral("CRC_FLX"), crc);
    }
    static bool OkUpdate() {
        return ReadBoolean(QStringLiteral("ATUALIZACAO"), QStringLiteral("OK_UPDATE"), false);
    }
    static void GravaOkUpdate(bool valor) {
        AddBoolean(QStringLiteral("ATUALIZACAO"), QStringLiteral("OK_UPDATE"), valor);
    }
    // Tells the current manager from a new one: a new manager starts with an empty package
    // list (addresses of a freed and a new manager may be the same).
    void MarcaGerente() { FLogica.Atualizacao()->Lista_Zips()->FItens.emplace_back(); }
    // MarcaGerente leaves exactly one item, so a count of 1 means the manager was not replaced.
    bool GerenteMarcado() const { return FLogica.Atualizacao()->Lista_Zips()->Count() == 1; }
    static bool ExisteNosZips(const QString& nome) {
        return QFile::exists(ServidorAtualizacao::Zips() + nome);
    }
    // The package lists after a run: the new ones became the installed ones.
    static void EsperaListasRotacionadas() {
        EXPECT_TRUE(ExisteNosZips(ArquivoZinfoCrc));
        EXPECT_FALSE(ExisteNosZips(ArquivoZinfoCrcNew));
        // The firmware lists are rotated along with the package lists.
        EXPECT_TRUE(ExisteNosZips(ArquivoZfirmwareCrc));
        EXPECT_FALSE(ExisteNosZips(ArquivoZfirmwareCrcNew));
    }

    teste::AmbienteCatalogoAtualizacao FAmbiente;
    ServidorAtualizacao FServidor;
    PainelGravado FPainel;
    VistaGravada FVista;
    TLogicaAtualizacao FLogica;
};

TEST_F(LogicaAtualizacaoTest, IniciaTelaLimpaOPainelELigaOsEventosDoGerenteAosTitulosTraduzidos) {
    TabelasEmDia();
    PacotesEmDia();
    FLogica.IniciaTela(&FServidor.Http());
    ASSERT_NE(FLogica.Atualizacao(), nullptr);
    // IniciaTela itself only clears the panel; showing it is left to the checks.
    EXPECT_EQ(FPainel.Chamadas, QStringList{QStringLiteral("LimpaDados")});

    EXPECT_FALSE(FLogica.TemAtualizacao());
    // The check clears the panel, shows it, clears it again and finally removes it.
    EXPECT_EQ(FPainel.Chamadas.mid(0, 3), (QStringList{"LimpaDados", "Coloca", "LimpaDados"}));
    EXPECT_EQ(FPainel.Chamadas.last(), QStringLiteral("Remove"));
    // Titles pass through translation, so the expected text is the Portuguese wording with the
    // file count filled in.
    EXPECT_TRUE(
        FPainel.Chamadas.contains(QStringLiteral("TituloAtualizacao Conferindo arquivos 1 de 1")));
    EXPECT_TRUE(
        FPainel.Chamadas.contains(QStringLiteral("TituloArquivo Conferindo arquivos 1 de 1")));
    EXPECT_TRUE(FPainel.Chamadas.contains(QStringLiteral("PorcentagemAtualizacao 100")));
    EXPECT_TRUE(FPainel.Chamadas.contains(QStringLiteral("PorcentagemArquivo 100")));

    // A second IniciaTela gives a new manager.
    MarcaGerente();
    // A null downloader is accepted and still gives a new manager.
    FLogica.IniciaTela(nullptr);
    EXPECT_FALSE(GerenteMarcado());
    EXPECT_EQ(FLogica.Http(), nullptr);
}

TEST_F(LogicaAtualizacaoTest, UsaDownloaderSoTrocaOGerenteQuandoODownloaderMuda) {
    // Even the first call with a null downloader must leave a manager in place.
    FLogica.UsaDownloader(nullptr);
    ASSERT_NE(FLogica.Atualizacao(), nullptr);
    MarcaGerente();
    FLogica.UsaDownloader(nullptr);
    EXPECT_TRUE(GerenteMarcado());
    FLogica.UsaDownloader(&FServidor.Http());
    EXPECT_FALSE(GerenteMarcado());
    EXPECT_EQ(FLogica.Http(), &FServidor.Http());
    MarcaGerente();
    FLogica.UsaDownloader(&FServidor.Http());
    EXPECT_TRUE(GerenteMarcado());
}

TEST_F(LogicaAtualizacaoTest, TemArquivoNovoComparaOCrcGuardadoEAsListasDeTabelas) {
    struct Caso {
        const char* Nome;
        std::function<void()> Prepara;
        bool Esperado;
    };
    const auto emDia = [this] {
        TabelasEmDia();
        PacotesEmDia();
        // Storing the package list's own CRC in CRC_FLX makes the packages count as current.
        GravaCrcFlx(CrcListaPacotes());
    };
    // Every case starts from emDia, so the change one case makes never leaks into the next.
    const Caso casos[] = {
        {"tudo igual", emDia, false},
        {"CRC_FLX vazio",
         [&] {
             emDia();
             GravaCrcFlx(QString());
         },
         true},
        {"sem lista instalada",
         [&] {
             emDia();
             QFile::remove(ServidorAtualizacao::Dados() + ArquivoListaFileCrcAtual);
         },
         true},
        {"lista de pacotes nova",
         [&] {
             emDia();
             ServidorAtualizacao::GravaPacotes({{Pacote, "outro script"}});
         },
         true},
        {"arquivo com outro CRC",
         [&] {
             emDia();
             FServidor.GravaListaTabelas(ArquivoListaFileCrc, Montadoras,
                                         {ServidorAtualizacao::Arquivo(Sql, QStringLiteral("2"))});
         },
         true},
        {"arquivo que a lista instalada não tem",
         [&] {
             emDia();
             FServidor.GravaListaTabelas(
                 ArquivoListaFileCrc, Montadoras,
                 {ServidorAtualizacao::Arquivo(Sql, QStringLiteral("1")),
                  ServidorAtualizacao::Arquivo(QStringLiteral("montadoras_2.sql"),
                                               QStringLiteral("1"))});
         },
         true},
    };
    // The manager is built only once, yet each case changes files afterwards, so TemArquivoNovo
    // has to reread the lists and CRC_FLX on every call.
    FLogica.IniciaTela(&FServidor.Http());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        c.Prepara();
        EXPECT_EQ(FLogica.TemArquivoNovo(), c.Esperado);
    }
}

TEST_F(LogicaAtualizacaoTest, TemAtualizacaoGuardaOCrcDosPacotesSoQuandoEstaoCompletos) {
    struct Caso {
        const char* Nome;
        bool TabelasEmDia;
        bool PacotesCompletos;
        bool Esperado;
    };
    // Whether the CRC is stored depends only on the packages: an outdated table still stores it.
    const Caso casos[] = {
        {"tudo em dia", true, true, false},
        {"tabela desatualizada", false, true, true},
        {"pacote faltando", true, false, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        if (c.TabelasEmDia)
            TabelasEmDia();
        else
            TabelaNova();
        ServidorAtualizacao::GravaPacotes({{Pacote, ConteudoPacote}});
        // The installed package is removed, and only the complete cases reinstall it.
        QFile::remove(ServidorAtualizacao::Zips() + Pacote);
        if (c.PacotesCompletos)
            ServidorAtualizacao::InstalaPacote(Pacote, ConteudoPacote);
        // A stale value that the check overwrites only when the packages are complete.
        GravaCrcFlx(QStringLiteral("antigo"));
        // The manager reads the database lists when it is created.
        FLogica.IniciaTela(&FServidor.Http());
        // The panel calls of IniciaTela are cleared, so the check below sees only its own calls.
        FPainel.Chamadas.clear();

        EXPECT_EQ(FLogica.TemAtualizacao(), c.Esperado);
        EXPECT_EQ(CrcFlx(), c.PacotesCompletos ? CrcListaPacotes() : QStringLiteral("antigo"));
        EXPECT_EQ(FPainel.Chamadas.first(), QStringLiteral("Coloca"));
        EXPECT_EQ(FPainel.Chamadas.last(), QStringLiteral("Remove"));
    }
}

TEST_F(LogicaAtualizacaoTest, SemDownloaderAVerificacaoSoMostraEFechaOStatus) {
    TabelaNova();
    FLogica.IniciaTela(nullptr);
    FPainel.Chamadas.clear();
    bool loginAtualizado = false;
    // The login event fires even when there is no downloader to check with.
    FLogica.SetEvent_AtualizaLoginNuvem([&] { loginAtualizado = true; });

    FLogica.VerificaAtualizacao(FVista);

    EXPECT_TRUE(loginAtualizado);
    // Without a downloader, the check only shows and hides the wait status, never touches the
    // panel and leaves the table unchanged.
    EXPECT_EQ(FVista.Passos, (QStringList{"Status Aguarde", "EscondeStatus"}));
    EXPECT_TRUE(FPainel.Chamadas.isEmpty());
    EXPECT_EQ(teste::AmbienteCatalogoAtualizacao::Montadoras(), QStringList{"FIAT"});
}

TEST_F(LogicaAtualizacaoTest, OkUpdateAtualizaSemPerguntar) {
    TabelaNova();
    PacotesEmDia();
    ServidorAtualizacao::GravaPacotes({{Pacote, ConteudoPacote}});
    // An empty firmware list, with listHelper 0, is written as the new one.
    GravaArquivo(ServidorAtualizacao::Zips() + ArquivoZfirmwareCrcNew,
                 R"({"ownsObjects":true,"listHelper":[0],"items":[]})");
    // OK_UPDATE set before the check makes it update without asking, and the run clears it
    // afterwards.
    GravaOkUpdate(true);
    FLogica.IniciaTela(&FServidor.Http());

    FLogica.VerificaAtualizacao(FVista);

    EXPECT_TRUE(FVista.Passos.filter(QStringLiteral("Confirma")).isEmpty())
        << FVista.Passos.join(" | ");
    EXPECT_TRUE(FVista.Passos.contains(QStringLiteral("Concluida")));
    EXPECT_EQ(teste::AmbienteCatalogoAtualizacao::Montadoras(), QStringList{"RENAULT"});
    EXPECT_FALSE(OkUpdate());
    EsperaListasRotacionadas();
}

TEST_F(LogicaAtualizacaoTest, APerguntaDecideSeAtualiza) {
    for (const bool sim : {false, true}) {
        SCOPED_TRACE(sim ? "sim" : "não");
        TabelaNova();
        ServidorAtualizacao::GravaPacotes({{Pacote, ConteudoPacote}});
        ServidorAtualizacao::InstalaPacote(Pacote, ConteudoPacote);
        // The installed package list lacks the menu the new one adds.
        QFile::remove(ServidorAtualizacao::Zips() + ArquivoZinfoCrc);
        QFile::copy(ServidorAtualizacao::Zips() + ArquivoZinfoCrcNew,
                    ServidorAtualizacao::Zips() + ArquivoZinfoCrc);
        ServidorAtualizacao::GravaPacotes({{Pacote, ConteudoPacote}, {"m000.mnu", "menu"}});
        FServidor.PublicaPacote(QStringLiteral("m000.mnu"), "menu");
        FLogica.IniciaTela(&FServidor.Http());
        FVista.Passos.clear();
        FVista.Sim = sim;

        FLogica.VerificaAtualizacao(FVista);

        // After the confirmation, a yes goes straight to the update, while a no shows and hides
        // the wait status once more.
        const QStringList esperados =
            sim ? QStringList{"Status Aguarde", "EscondeStatus", "EscondeStatus",
                              "Confirma Informacao/ExisteAtualizacao", "Concluida"}
                : QStringList{"Status Aguarde", "EscondeStatus",
                              "EscondeStatus",  "Confirma Informacao/ExisteAtualizacao",
                              "Status Aguarde", "EscondeStatus"};
        EXPECT_EQ(FVista.Passos, esperados);
        EXPECT_EQ(teste::AmbienteCatalogoAtualizacao::Montadoras(),
                  QStringList{sim ? "RENAULT" : "FIAT"});
        // A refusal downloads no menu and leaves the new package list in place for the next check.
        EXPECT_EQ(ExisteNosZips(QStringLiteral("m000.mnu")), sim);
        EXPECT_EQ(ExisteNosZips(ArquivoZinfoCrcNew), !sim);
        // No: the manager works on the installed package list again.
        EXPECT_EQ(FLogica.Atualizacao()->Lista_Zips()->Count(), sim ? 2 : 1);
    }
}

TEST_F(LogicaAtualizacaoTest, FalhasDaVerificacaoSaoRastreadasESalvasComATag) {
    struct Caso {
        const char* Nome;
        std::function<void()> Prepara;
        const char* Rastro;
    };
    const Caso casos[] = {
        {"TemArquivoNovo sem a lista nova de tabelas",
         [this] {
             TabelasEmDia();
             PacotesEmDia();
             GravaCrcFlx(CrcListaPacotes());
             // Without the new table list, TemArquivoNovo fails instead of returning.
             QFile::remove(ServidorAtualizacao::Dados() + ArquivoListaFileCrc);
         },
         "Falha frmAtualizacao.TemArquivoNovo: "},
        {"TemAtualizacao com a lista de pacotes ilegível",
         [this] {
             TabelasEmDia();
             GravaArquivo(ServidorAtualizacao::Zips() + ArquivoZinfoCrcNew, "{ não é json");
             // An empty CRC_FLX forces the package list to be read, and its unreadable JSON makes
             // TemAtualizacao fail.
             GravaCrcFlx(QString());
         },
         "Falha frmAtualizacao.TemAtualizacao: "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        c.Prepara();
        FLogica.IniciaTela(&FServidor.Http());
        FVista.Passos.clear();
        FPainel.Chamadas.clear();

        FLogica.VerificaAtualizacao(FVista);

        EXPECT_TRUE(FVista.Passos.filter(QStringLiteral("Confirma")).isEmpty());
        // A failure still hides the status, and if the panel was shown it is removed last.
        EXPECT_EQ(FVista.Passos.last(), QStringLiteral("EscondeStatus"));
        if (!FPainel.Chamadas.isEmpty()) {
            EXPECT_EQ(FPainel.Chamadas.last(), QStringLiteral("Remove"));
        }
        // The failure text, tagged with the method, ends up in the saved "FalhaAtualizacao" logs.
        EXPECT_TRUE(
            teste::AmbienteCatalogoAtualizacao::RastrosSalvos(QStringLiteral("FalhaAtualizacao"))
                .contains(QString::fromUtf8(c.Rastro)));
        // The logs are wiped so the next case cannot pass on the trace left by this one.
        QDir(Contexto().PastaLogs).removeRecursively();
        QDir().mkpath(Contexto().PastaLogs);
    }
}

TEST_F(LogicaAtualizacaoTest, AtualizaMostraAFalhaDeCadaFaseERotacionaAsListasMesmoAssim) {
    struct Caso {
        const char* Nome;
        std::function<void()> Prepara;
        QStringList Mensagens;
        QStringList Montadoras;
    };
    const Caso casos[] = {
        {"tudo baixado",
         [this] {
             TabelaNova();
             ServidorAtualizacao::GravaPacotes({{Pacote, ConteudoPacote}});
             FServidor.PublicaPacote(Pacote, ConteudoPacote);
         },
         {},
         {"RENAULT"}},
        {"arquivo de tabela fora do servidor",
         [this] {
             TabelaNova();
             // Without the table zip on the server, the table keeps FIAT and the message names the
             // zip.
             QFile::remove(FServidor.Publicado(QStringLiteral("montadoras.zip")));
             ServidorAtualizacao::GravaPacotes({{Pacote, ConteudoPacote}});
             FServidor.PublicaPacote(Pacote, ConteudoPacote);
         },
         {"Mensagem Falha/FalhaAtualizarDTB/montadoras.zip"},
         {"FIAT"}},
        {"pacote fora do servidor",
         [this] {
             TabelaNova();
             ServidorAtualizacao::GravaPacotes({{Pacote, ConteudoPacote}});
             // The server name of a package zip follows the name_ext_crc.zip pattern, with the
             // Crc64 of its content as the CRC.
             QFile::remove(FServidor.Publicado(QStringLiteral("zips/00123_flx_") +
                                               QString::number(Crc64(ConteudoPacote)) +
                                               QStringLiteral(".zip")));
         },
         {"Mensagem Falha/FalhaAtualizarFlx/"},
         {"RENAULT"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        // Every case starts with FIAT, since the case before may have replaced it.
        teste::AmbienteCatalogoAtualizacao::Executa(QStringLiteral(
            "DELETE FROM MONTADORAS; INSERT INTO MONTADORAS VALUES (1, 'FIAT', 0, 1);"));
        // Neither the package nor its cached zip from the case before.
        QDir(ServidorAtualizacao::Zips()).removeRecursively();
        QDir().mkpath(ServidorAtualizacao::Zips());
        c.Prepara();
        GravaArquivo(ServidorAtualizacao::Zips() + ArquivoZfirmwareCrcNew,
                     R"({"ownsObjects":true,"listHelper":[0],"items":[]})");
        GravaOkUpdate(true);
        FLogica.IniciaTela(&FServidor.Http());
        ASSERT_TRUE(FLogica.TemAtualizacao());
        FVista.Passos.clear();
        FPainel.Chamadas.clear();

        FLogica.Atualiza(FVista);

        // Each failed phase shows one message, and a clean run shows none.
        EXPECT_EQ(FVista.Passos.filter(QStringLiteral("Mensagem")), c.Mensagens);
        // Atualiza ends with "Concluida" even after a failure, and the panel is removed once.
        EXPECT_EQ(FVista.Passos.last(), QStringLiteral("Concluida"));
        EXPECT_EQ(teste::AmbienteCatalogoAtualizacao::Montadoras(), c.Montadoras);
        EXPECT_EQ(FPainel.Chamadas.mid(0, 2), (QStringList{"Coloca", "LimpaDados"}));
        EXPECT_EQ(FPainel.Chamadas.filter(QStringLiteral("Remove")).size(), 1);
        // OK_UPDATE is cleared and the lists rotated whether or not a phase failed.
        EXPECT_FALSE(OkUpdate());
        EsperaListasRotacionadas();
    }
}

TEST_F(LogicaAtualizacaoTest, UmaSegundaVerificacaoDuranteAAtualizacaoERecusada) {
    TabelaNova();
    FLogica.IniciaTela(&FServidor.Http());
    ASSERT_TRUE(FLogica.TemAtualizacao());
    VistaGravada segunda;
    // Runs while Atualiza has the panel shown, when the logic must report itself busy.
    FPainel.AoColocar = [&] {
        EXPECT_TRUE(FLogica.Ocupado());
        FLogica.VerificaAtualizacao(segunda);
    };

    FLogica.Atualiza(FVista);

    // The nested check is refused without touching its view, and the busy flag is down again once
    // Atualiza returns.
    EXPECT_TRUE(segunda.Passos.isEmpty()) << segunda.Passos.join(" | ");
    EXPECT_FALSE(FLogica.Ocupado());
    EXPECT_EQ(teste::AmbienteCatalogoAtualizacao::Montadoras(), QStringList{"RENAULT"});
}

} // namespace
} // namespace travenix
