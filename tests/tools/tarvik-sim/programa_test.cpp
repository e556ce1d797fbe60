// The program's own command engine against scenarios of the test's own, on the simulator's
// clock: what the device sends is read the way the program reads it, and what the program
// encodes is decoded the way the device does.
#include "device/integration/tarvik_no_simulador.h"
#include "pc_teste.h"

#include <gtest/gtest.h>

namespace travenix {
namespace {

class ProgramaNoSimulador : public ::testing::Test, protected teste::TTarvikNoSimulador {
protected:
    ProgramaNoSimulador() : TTarvikNoSimulador(teste::OpcoesTeste()) {}

    // The scenario loaded as system 900, model 258 programmed, the vehicle link up.
    void Diagnostico(const QByteArray& cenario) {
        Sim.Armazenamento().Grava(QStringLiteral("00900.flx"), cenario);
        ASSERT_TRUE(Tarvik->LocalizarTarvikNaUSB(QStringLiteral("/dev/ttyUSB0")));
        ASSERT_TRUE(Tarvik->CarregarFLX(900));
        Tarvik->ProgramarModeloFLX(258);
        Tarvik->InicioComunicacao();
        ASSERT_TRUE(LerAte([this] { return Tarvik->ProtocoloAtivo() == protAtivo; }, 5000));
        Eventos.clear();
    }
};

TEST_F(ProgramaNoSimulador, CodigoDaUceLidoIgualPelos2Frames) {
    for (const char* frame : {"14", "15"}) {
        Diagnostico(
            QByteArray(R"({"formato":"tarvik-sim/1","uce":{"codigo":"0281B0","frame_codigo":")") +
            frame + "\"}}");
        Tarvik->GetUCE();
        EXPECT_EQ(Eventos, QStringList{QStringLiteral("CodigoUCELido 0281B0")}) << frame;
        Tarvik->FinalizaDiagnostico();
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
    Tarvik->ConfiguraAjuste(30);
    ASSERT_TRUE(Aguarda(QStringLiteral("EntradaDados 400 4"), 500));
    Tarvik->RespondeEntradaDados(QString::fromLatin1(GetParam().Valor), GetParam().Tipo);
    const QString esperado = GetParam().Aceito ? QStringLiteral("MostraStatusUsuario 401")
                                               : QStringLiteral("AtuadorAjusteInvalido");
    EXPECT_TRUE(Aguarda(esperado, 500)) << Eventos.join(QStringLiteral(" | ")).toStdString();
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
