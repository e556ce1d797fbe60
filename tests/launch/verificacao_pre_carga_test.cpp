// The checks before a system is loaded, against the simulator in process.
#include "device/integration/tarvik_no_simulador.h"
#include "device/protocol/codigos_tarvik.h"
#include "launch/verificacao_pre_carga.h"
#include "support/rastro_teste.h"
#include "update/lista_zip_info.h"
#include "vista_lancamento_gravada.h"

#include <gtest/gtest.h>

using namespace travenix;
using namespace travenix::teste;

namespace {

// Markers the two event handlers append, so Fim shows which of them fired last.
const QString ErroFatal = QStringLiteral("ErroFatal");
const QString DestroiSessao = QStringLiteral("DestroiSessao");
const QString AtualizarEquipamento = QStringLiteral("Mensagem Atencao AtualizarEquipamento");

// A connected device of the given service pack and a package list where system 123 runs
// "00123.flx" and system 456 runs "00456.v4".
struct TBancada {
    // semResposta lists the commands the simulator will ignore. The device is connected over USB
    // before any Executa.
    explicit TBancada(quint16 servicePack, QSet<quint8> semResposta = {})
        : Dispositivo(Opcoes(servicePack, std::move(semResposta))) {
        for (const char* arquivo : {"00123.flx", "00456.v4"}) {
            TClass_ZipInfo info;
            info.Farquivo = QString::fromLatin1(arquivo);
            Lista.FItens.push_back(info);
        }
        EXPECT_TRUE(Dispositivo.Tarvik->LocalizarTarvikNaUSB(QStringLiteral("/dev/ttyUSB0")));
    }

    static TOpcoesSimulador Opcoes(quint16 servicePack, QSet<quint8> semResposta) {
        TOpcoesSimulador opcoes;
        opcoes.ServicePack = servicePack;
        opcoes.Injecao.ComandosSemResposta = std::move(semResposta);
        return opcoes;
    }

    // Each call builds a new check for the given system against the same device and list, and
    // returns its result.
    bool Executa(quint32 sistema) {
        TDadosVerificacaoScript dados;
        dados.SistemaID = sistema;
        dados.ListaZip = &Lista;
        TVerificacaoPreCarga verificacao(*Dispositivo.Tarvik, Vista, dados);
        verificacao.SetEvent_ErroFatal([this] { Vista.Linhas.append(ErroFatal); });
        verificacao.SetEvent_DestroiSessao([this] { Vista.Linhas.append(DestroiSessao); });
        return verificacao.Executa();
    }

    // Uses last(), so it must only be called after something was recorded.
    QString Fim() const { return Vista.Linhas.last(); }

    TTarvikNoSimulador Dispositivo;
    TLista_ZipInfo Lista;
    TVistaLancamentoGravada Vista;
};

struct TCasoV4 {
    quint32 Sistema;
    quint16 ServicePack;
    bool Passa;
};

// Systems 456 and 700 need service pack 83 or more: 82 fails, while 83 and 90 pass. System 123
// passes at 82. Every case starts with the "Aguarde" status, and only a failure shows the update
// dialog.
TEST(VerificacaoPreCarga, V4SystemNeedsServicePack83ByTheChosenSystemsOwnScript) {
    const TCasoV4 casos[] = {
        {456, 82, false}, {456, 83, true}, {456, 90, true},
        {700, 82, false}, {700, 83, true}, {123, 82, true},
    };
    for (const TCasoV4& caso : casos) {
        SCOPED_TRACE(
            QStringLiteral("%1 SP %2").arg(caso.Sistema).arg(caso.ServicePack).toStdString());
        TBancada bancada(caso.ServicePack);

        EXPECT_EQ(bancada.Executa(caso.Sistema), caso.Passa);

        EXPECT_EQ(bancada.Vista.Linhas.first(), "Status Aguarde");
        EXPECT_EQ(bancada.Vista.Dialogos(),
                  caso.Passa ? QStringList() : QStringList{AtualizarEquipamento});
    }
}

// Service pack 0 ends in a fatal error with no dialog shown.
TEST(VerificacaoPreCarga, NoServicePackIsFatal) {
    TBancada bancada(0);

    EXPECT_FALSE(bancada.Executa(123));

    EXPECT_EQ(bancada.Fim(), ErroFatal);
    EXPECT_TRUE(bancada.Vista.Dialogos().isEmpty());
}

// An unanswered reset ends the check by destroying the session.
TEST(VerificacaoPreCarga, RefusedResetTearsTheSessionDown) {
    TBancada bancada(83, {ComandoTarvik::Reset});

    EXPECT_FALSE(bancada.Executa(123));

    EXPECT_EQ(bancada.Fim(), DestroiSessao);
}

// At service pack 84, the trace shows the pack check before the reset, and the session is kept.
TEST(VerificacaoPreCarga, TracesTheWayThroughTheChecks) {
    RastroTeste rastro;
    TBancada bancada(84);

    EXPECT_TRUE(bancada.Executa(123));

    QStringList vistas;
    const QStringList esperadas = {"Verificando SP", "SP: 84", "Resetando Tarvik 74h",
                                   "Tarvik Resetado"};
    for (const QString& linha : rastro.Linhas())
        if (esperadas.contains(linha))
            vistas.append(linha);
    EXPECT_EQ(vistas, esperadas);
    EXPECT_FALSE(bancada.Vista.Linhas.contains(DestroiSessao));
}

} // namespace
