// The cloud service's part in the launch against the local service in process and the device
// simulator: the usage record of a connection, the device checked against the logged company,
// and the service's date written to a device after a script update.
#include "bancada_script.h"
#include "cloud/login_norvia_teste.h"
#include "launch/nuvem_lancamento.h"
#include "launch/verificacao_conexao.h"
#include "selection/selecao_atual.h"
#include "settings/conf_locais.h"
#include "settings/json_ini.h"
#include "support/rastro_teste.h"

#include <gtest/gtest.h>

using namespace travenix;
using namespace travenix::teste;

namespace {

const QString Pronto = QStringLiteral("Pronto");
const QString ForaDaLista = QStringLiteral("Mensagem Atencao EquipForaListaNorvia");
const QString Usos =
    QStringLiteral("SELECT sw, serie, service_pack, firmware, versao, qtd FROM uso");

// The local service, a settings store, and the Norvia login of this test on a store in memory.
class NuvemLancamentoTest : public BancadaNuvem {
protected:
    void SetUp() override {
        BancadaNuvem::SetUp();
        DefineConfLocais(std::make_unique<TClass_JsonIni>());
    }
    void TearDown() override {
        DefineConfLocais(nullptr);
        BancadaNuvem::TearDown();
    }

    TNuvemLancamento Nuvem() { return TNuvemLancamento{&FRest, &FSessao, &FSalvo}; }

    // A device with this serial connected over USB and checked with the cloud's events; the
    // check's view, "Pronto" last when the road went on.
    QStringList Conecta(quint32 nrSerie, quint32 qtdDiagnosticos = 0) {
        TOpcoesSimulador opcoes;
        opcoes.NrSerie = nrSerie;
        opcoes.ServicePack = 84;
        opcoes.QtdDiagnosticos = qtdDiagnosticos;
        TTarvikNoSimulador dispositivo(opcoes);
        EXPECT_TRUE(dispositivo.Tarvik->LocalizarTarvikNaUSB(QStringLiteral("/dev/ttyUSB0")));
        TVistaLancamentoGravada vista;
        TVerificacaoConexao verificacao(*dispositivo.Tarvik, vista, FSelecao,
                                        TDadosConexao{QStringLiteral("1.2.3"), false, true});
        verificacao.SetEvent_Pronto([&vista] { vista.Linhas.append(Pronto); });
        LigaNuvem(verificacao, *dispositivo.Tarvik, FSelecao, QStringLiteral("1.2.3"), Nuvem());
        verificacao.OnConectado();
        return vista.Linhas;
    }

    TSelecaoAtual FSelecao;
    TEstadoLoginNorvia FEstado;
    TDialogosNorviaGravados<TVistaNorvia> FDialogos;
    TCofreFalso FCofre;
    TLoginSalvo FSalvo{&FCofre, FEstado};
    TSessaoNorvia FSessao{FRest, FDialogos, FEstado};
};

TEST_F(NuvemLancamentoTest, TheConnectionIsRecordedWithTheDevicesNumbers) {
    const QStringList vista = Conecta(100234, 7);

    ASSERT_FALSE(vista.isEmpty());
    EXPECT_EQ(vista.last(), Pronto);
    ASSERT_FALSE(FSelecao.VersaoFirmware.isEmpty());
    // The program's version goes in four parts, the diagnosis count as the device keeps it.
    EXPECT_EQ(UltimaLinha(Usos),
              QStringLiteral("Travenix|100234|84|%1|1.2.3.0|7").arg(FSelecao.VersaoFirmware));
}

TEST_F(NuvemLancamentoTest, AnUnrecordedAccessIsTracedAndTheRoadGoesOn) {
    const struct {
        const char* Caso;
        std::function<void(TServidorNuvem&)> Falha;
    } casos[] = {
        {"service offline",
         [](TServidorNuvem& s) {
             s.SetOffline(true);
         }},
        {"history answers ERRO",
         [](TServidorNuvem& s) {
             s.Falhas().LigaErro("hist_sw");
         }},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Caso);
        caso.Falha(Servidor());
        RastroTeste rastro;

        const QStringList vista = Conecta(100234);

        ASSERT_FALSE(vista.isEmpty());
        EXPECT_EQ(vista.last(), Pronto);
        EXPECT_EQ(rastro.Linhas().filter(QStringLiteral("Falha acesso ao servidor: ")).size(), 1);
        Servidor().SetOffline(false);
        Servidor().Falhas().LimpaTodas();
    }
    EXPECT_EQ(UltimaLinha(Usos), QString());
}

TEST_F(NuvemLancamentoTest, ADeviceOutsideTheLoggedCompanyEndsTheLoginAndTheRoad) {
    const struct {
        const char* Caso;
        bool Logado;
        quint32 NrSerie;
        QString Fim;
        bool LogadoDepois;
    } casos[] = {
        {"the company's device", true, SerieDemo, Pronto, true},
        {"another device", true, 100999, ForaDaLista, false},
        {"nobody logged in", false, 100999, Pronto, false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Caso);
        FEstado.Descarrega();
        if (caso.Logado) {
            ASSERT_TRUE(FSessao.LoginNorvia(EmailDemo, SenhaDemo));
        }
        FSelecao.NrSerie = 0;

        const QStringList vista = Conecta(caso.NrSerie);

        ASSERT_FALSE(vista.isEmpty());
        EXPECT_EQ(vista.last(), caso.Fim);
        EXPECT_FALSE(vista.contains(Pronto) && caso.Fim != Pronto);
        EXPECT_EQ(FEstado.Logado(), caso.LogadoDepois);
    }
}

// A TarvikPad2 behind the package list gets the new script; with internet the service's date
// follows it to the device.
TEST_F(NuvemLancamentoTest, AfterAnUpdateTheDeviceGetsTheServicesDate) {
    const struct {
        const char* Caso;
        bool Offline;
        QDate Data;
    } casos[] = {
        {"service online", false, QDate::currentDate()},
        // No date to write: the device keeps its own and the diagnosis starts all the same.
        {"service offline", true, TOpcoesSimulador().DataUltAtualizacao},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Caso);
        Servidor().SetOffline(caso.Offline);
        TBancadaScript bancada(TarvikPad2, 80);
        bancada.Dados.InternetDisponivel = true;
        bancada.Pacote(Script, ScriptAtual);
        bancada.NoTarvik(Script, ScriptAnterior);
        bancada.Prepara();
        LigaNuvem(*bancada.Verificacao, *bancada.Dispositivo.Tarvik, Nuvem());

        bancada.Verificacao->Executa();

        EXPECT_EQ(bancada.DoTarvik(Script), ScriptAtual);
        EXPECT_EQ(bancada.Dispositivo.Sim.DataUltAtualizacao(), caso.Data);
        EXPECT_EQ(bancada.Fim(), Lancou);
    }
}

} // namespace
