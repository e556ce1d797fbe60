/*
 * Tests the start's helper functions one at a time. It covers PreparaContexto's values and folder
 * creation, the partner and debug markers, and how DecideDebugTotal chooses between marker, serial
 * number and online stage. It also covers reading the stored serial, copying the installed
 * dictionary and emptying the logs folder. The fixture redirects the base and common folders into
 * a temporary directory through environment variables and clears the local settings afterwards.
 */
#include "app/startup/inicio_programa.h"
#include "etapa_online_falsa.h"
#include "i18n/dicionario.h"
#include "settings/conf_locais.h"
#include "support/temp_base.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace travenix;

namespace {

class InicioProgramaTest : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("TRAVENIX_BASE_DIR", (temp.path() + "/base/").toUtf8());
        qputenv("TRAVENIX_COMMON_DIR", (temp.path() + "/comum/").toUtf8());
    }
    // Resets the settings object so that a TClass_JsonIni installed by one test does not leak into
    // the next.
    void TearDown() override {
        qunsetenv("TRAVENIX_BASE_DIR");
        qunsetenv("TRAVENIX_COMMON_DIR");
        DefineConfLocais(nullptr);
    }

    QTemporaryDir temp;
};

// The scale and width set beforehand are overwritten: 1.65 becomes 1.0 and 1920 becomes 360, with
// a height of 640. The internet flag set by the caller is still true afterwards.
TEST_F(InicioProgramaTest, PreparaContextoSetsTheStartValuesAndCreatesTheFolders) {
    TContextoPrograma ctx;
    ctx.FatorEscala = 1.65f;
    ctx.LarguraTela = 1920;
    ctx.InternetDisponivel = true;
    PreparaContexto(ctx);

    EXPECT_EQ(ctx.Idioma, "PT");
    EXPECT_EQ(ctx.FatorEscala, 1.0f);
    EXPECT_EQ(ctx.LarguraTela, 360);
    EXPECT_EQ(ctx.AlturaTela, 640);
    EXPECT_TRUE(ctx.InternetDisponivel);
    EXPECT_FALSE(ctx.ModoTeste);
    EXPECT_FALSE(ctx.EdicaoParceiro);
    EXPECT_EQ(ctx.PastaBase, temp.path() + "/base/");
    EXPECT_EQ(ctx.PastaComum, temp.path() + "/comum/");
    // PreparaContexto must actually create every one of these folders, not only compute their
    // paths.
    for (const QString& pasta :
         {ctx.PastaBase, ctx.PastaLogs, ctx.PastaDados, ctx.PastaZips, ctx.PastaAutoUpdate})
        EXPECT_TRUE(QFileInfo(pasta).isDir()) << pasta;
}

TEST_F(InicioProgramaTest, PreparaContextoSeesThePartnerMarker) {
    QDir().mkpath(temp.path() + "/base");
    // An empty marker file is enough; its presence alone switches on EdicaoParceiro.
    teste::GravaArquivo(temp.path() + "/base/" + ArquivoMarcadorParceiro, "");
    TContextoPrograma ctx;
    PreparaContexto(ctx);
    EXPECT_TRUE(ctx.EdicaoParceiro);
}

// One DecideDebugTotal case. Marcador writes the debug marker, ComEtapa decides whether a stage or
// nullptr is passed, RespostaEtapa is that stage's answer and Esperado is the expected result.
struct CasoDebug {
    const char* Nome;
    bool Marcador;
    const char* Serie;
    bool ComEtapa;
    bool RespostaEtapa;
    bool Esperado;
    const char* PerguntaEtapa; // "" = the stage is not asked
};

void PrintTo(const CasoDebug& caso, std::ostream* os) {
    *os << caso.Nome;
}

class DecideDebugTest : public InicioProgramaTest,
                        public ::testing::WithParamInterface<CasoDebug> {};

TEST_P(DecideDebugTest, FollowsMarkerSerialAndOnlineStage) {
    const CasoDebug& caso = GetParam();
    TContextoPrograma ctx;
    PreparaContexto(ctx);
    if (caso.Marcador)
        teste::GravaArquivo(ctx.PastaBase + ArquivoMarcadorDebug, "");
    QStringList chamadas;
    teste::TEtapaOnlineFalsa etapa(&chamadas);
    etapa.RespostaDebug = caso.RespostaEtapa;

    // The stage records a call only when it is asked, so comparing chamadas shows whether it was
    // consulted. With the marker, an empty serial, or serial 10, 55 or 99 it is not consulted. For
    // 1500 or AB12 it is asked once with the serial, and its answer decides.
    EXPECT_EQ(DecideDebugTotal(ctx, caso.Serie, caso.ComEtapa ? &etapa : nullptr), caso.Esperado);
    const QString pergunta = QString::fromUtf8(caso.PerguntaEtapa);
    EXPECT_EQ(chamadas, pergunta.isEmpty() ? QStringList() : QStringList{pergunta});
}

// Serial9Offline and Serial100Offline pass no stage, so those serials cannot be confirmed online
// and the result is false.
INSTANTIATE_TEST_SUITE_P(
    Casos, DecideDebugTest,
    ::testing::Values(
        CasoDebug{"Marker", true, "", false, false, true, ""},
        CasoDebug{"MarkerBeatsSerial", true, "1234", true, false, true, ""},
        CasoDebug{"NoSerial", false, "", true, true, false, ""},
        CasoDebug{"Serial10", false, "10", true, false, true, ""},
        CasoDebug{"Serial55", false, "55", true, false, true, ""},
        CasoDebug{"Serial99", false, "99", true, false, true, ""},
        CasoDebug{"Serial9Offline", false, "9", false, true, false, ""},
        CasoDebug{"Serial100Offline", false, "100", false, true, false, ""},
        CasoDebug{"OtherSerialStageSaysYes", false, "1500", true, true, true, "DecideDebug 1500"},
        CasoDebug{"OtherSerialStageSaysNo", false, "1500", true, false, false, "DecideDebug 1500"},
        CasoDebug{"TextSerialAsksStage", false, "AB12", true, true, true, "DecideDebug AB12"}),
    [](const auto& parametro) { return std::string(parametro.param.Nome); });

// With no settings object, and with an empty one, the serial is empty. The stored " 55 " comes
// back trimmed to "55".
TEST_F(InicioProgramaTest, SerialNumberComesFromTheSettings) {
    EXPECT_EQ(NumeroSerieGuardado(), "");
    DefineConfLocais(std::make_unique<TClass_JsonIni>());
    EXPECT_EQ(NumeroSerieGuardado(), "");
    AddString("equipamento", "nr_serie", " 55 ");
    EXPECT_EQ(NumeroSerieGuardado(), "55");
}

// One CopiaDicionarioInstalado case, where Copiado is the expected return value.
struct CasoDicionario {
    const char* Nome;
    bool Instalado;     // share/travenix/i18n beside the program's bin folder
    const char* NaBase; // dictionary already in the base folder ("" = none)
    bool Copiado;
    const char* Esperado; // the base folder's dictionary afterwards ("" = none)
};

void PrintTo(const CasoDicionario& caso, std::ostream* os) {
    *os << caso.Nome;
}

class DicionarioInstaladoTest : public InicioProgramaTest,
                                public ::testing::WithParamInterface<CasoDicionario> {};

TEST_P(DicionarioInstaladoTest, CopiesTheShippedOneOnlyWhenTheBaseHasNone) {
    const CasoDicionario& caso = GetParam();
    // Lays out an install prefix with bin and, when Instalado is set, share/travenix/i18n holding
    // the shipped dictionary. The function is given only the bin folder and must find share beside
    // it.
    const QString prefixo = temp.path() + "/usr/";
    const QString base = temp.path() + "/base/";
    QDir().mkpath(prefixo + "bin");
    QDir().mkpath(base);
    if (caso.Instalado) {
        QDir().mkpath(prefixo + "share/travenix/i18n");
        teste::GravaArquivo(prefixo + "share/travenix/i18n/" + ArquivoDicionarioMensagens,
                            "instalado");
    }
    if (*caso.NaBase)
        teste::GravaArquivo(base + ArquivoDicionarioMensagens, caso.NaBase);

    // The function returns true only when it made a copy. A dictionary already in the base folder
    // is kept unchanged even when a shipped one exists.
    EXPECT_EQ(CopiaDicionarioInstalado(prefixo + "bin", base), caso.Copiado);
    // An empty Esperado means no dictionary may exist in the base folder afterwards.
    EXPECT_EQ(QFileInfo::exists(base + ArquivoDicionarioMensagens), *caso.Esperado != '\0');
    EXPECT_EQ(teste::LeArquivo(base + ArquivoDicionarioMensagens), caso.Esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DicionarioInstaladoTest,
    ::testing::Values(CasoDicionario{"InstalledIntoEmptyBase", true, "", true, "instalado"},
                      CasoDicionario{"BaseKeepsItsOwn", true, "da base", false, "da base"},
                      CasoDicionario{"BuildWithoutShare", false, "", false, ""},
                      CasoDicionario{"BuildKeepsTheBase", false, "da base", false, "da base"}),
    [](const auto& parametro) { return std::string(parametro.param.Nome); });

// Puts a hidden file among the logs and a subfolder beside them. Every file, hidden ones included,
// must go, while the subfolder must stay. A folder that does not exist still counts as success.
TEST_F(InicioProgramaTest, LimpaPastaLogsDeletesFilesOnly) {
    const QString logs = temp.path() + "/logs/";
    QDir().mkpath(logs + "guardar");
    for (const char* nome : {"a.ndbg", "b.dbg", ".oculto"})
        teste::GravaArquivo(logs + nome, "x");
    EXPECT_TRUE(LimpaPastaLogs(logs));
    EXPECT_TRUE(QDir(logs).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_TRUE(QFileInfo(logs + "guardar").isDir());
    EXPECT_TRUE(LimpaPastaLogs(temp.path() + "/nao_existe/"));
}

} // namespace
