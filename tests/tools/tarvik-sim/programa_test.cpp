// The program's own command engine against scenarios of the test's own, on the simulator's
// clock: what the device sends is read the way the program reads it, and what the program
// encodes is decoded the way the device does.
#include "device/link/conexao_simulador.h"
#include "device/protocol/gravador_eventos.h"
#include "device/protocol/tarvik.h"
#include "pc_teste.h"

#include <gtest/gtest.h>

namespace travenix {
namespace {

class ProgramaNoSimulador : public ::testing::Test {
protected:
    ProgramaNoSimulador() : FSim(teste::OpcoesTeste()) {
        auto conexao = std::make_unique<teste::TConexaoSimulador>(FSim);
        FTarvik = std::make_unique<TClass_Tarvik>(QStringLiteral("/tmp/"), std::move(conexao),
                                                  [this] { return FSim.Agora(); });
        teste::GravaEventosTarvik(*FTarvik, FEventos, FProgresso);
    }

    // The scenario loaded as system 900, model 258 programmed, the vehicle link up.
    void Diagnostico(const QByteArray& cenario) {
        FSim.Armazenamento().Grava(QStringLiteral("00900.flx"), cenario);
        ASSERT_TRUE(FTarvik->LocalizarTarvikNaUSB(QStringLiteral("/dev/ttyUSB0")));
        ASSERT_TRUE(FTarvik->CarregarFLX(900));
        FTarvik->ProgramarModeloFLX(258);
        FTarvik->InicioComunicacao();
        ASSERT_TRUE(LerAte([this] { return FTarvik->ProtocoloAtivo() == protAtivo; }, 5000));
        FEventos.clear();
    }
    bool LerAte(const std::function<bool()>& condicao, qint64 ms) {
        const qint64 fim = FSim.Agora() + ms;
        QString erro;
        while (!condicao() && FSim.Agora() < fim)
            FTarvik->FazerLeitura(erro);
        return condicao();
    }
    bool Recebeu(const QString& evento, qint64 ms) {
        return LerAte([&] { return FEventos.contains(evento); }, ms);
    }

    TarvikSimulator FSim;
    std::unique_ptr<TClass_Tarvik> FTarvik;
    QStringList FEventos, FProgresso;
};

TEST_F(ProgramaNoSimulador, CodigoDaUceLidoIgualPelos2Frames) {
    for (const char* frame : {"14", "15"}) {
        Diagnostico(
            QByteArray(R"({"formato":"tarvik-sim/1","uce":{"codigo":"0281B0","frame_codigo":")") +
            frame + "\"}}");
        FTarvik->GetUCE();
        EXPECT_EQ(FEventos, QStringList{QStringLiteral("CodigoUCELido 0281B0")}) << frame;
        FTarvik->FinalizaDiagnostico();
    }
}

struct CasoDigitado {
    const char* Cenario; // the data request step
    const char* Valor;   // what the user typed
    int Tipo;            // the adjustment's kind of data
    bool Aceito;
};

class EntradaDigitada : public ProgramaNoSimulador,
                        public ::testing::WithParamInterface<CasoDigitado> {};

TEST_P(EntradaDigitada, ORamoSegueOValorQueOProgramaCodificou) {
    Diagnostico(QByteArray(R"({"formato":"tarvik-sim/1","ajustes":[{"id":30,"configura":[)") +
                GetParam().Cenario +
                R"(,"aceita":[{"status2":401}],"outra":[{"recusa":"F7"}]}]}]})");
    FTarvik->ConfiguraAjuste(30);
    ASSERT_TRUE(Recebeu(QStringLiteral("EntradaDados 400 4"), 500));
    FTarvik->RespondeEntradaDados(QString::fromLatin1(GetParam().Valor), GetParam().Tipo);
    const QString esperado = GetParam().Aceito ? QStringLiteral("MostraStatusUsuario 401")
                                               : QStringLiteral("AtuadorAjusteInvalido");
    EXPECT_TRUE(Recebeu(esperado, 500)) << FEventos.join(QStringLiteral(" | ")).toStdString();
}

constexpr char Decimal[] = R"({"entrada":400,"qtd":4,"tipo":2,"de":700,"ate":900)";
constexpr char Hexa[] = R"({"entrada":400,"qtd":4,"aceitas":["1A2B","FFFF"])";

INSTANTIATE_TEST_SUITE_P(
    Casos, EntradaDigitada,
    ::testing::Values(CasoDigitado{Decimal, "0850", 2, true}, CasoDigitado{Decimal, "900", 2, true},
                      CasoDigitado{Decimal, "0950", 2, false}, CasoDigitado{Decimal, "", 2, false},
                      CasoDigitado{Hexa, "1A2B", 1, true}, CasoDigitado{Hexa, "1A2C", 1, false},
                      // The digits in BCD are not hexadecimal digits.
                      CasoDigitado{Hexa, "1A2B", 2, false}));

} // namespace
} // namespace travenix
