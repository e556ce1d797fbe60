#pragma once

#include "database/catalogo_teste.h"
#include "device/integration/conexao_simulador.h"
#include "diagnosis/session/diag_tarvik.h"
#include "diagnosis/session/lista_diagnosticos.h"
#include "support/temporizadores_virtuais.h"
#include "ui/diagnosis/frm_diagnostico.h"
#include "ui/selection/ambiente_tela_selecao.h"
#include "ui/toolkit/overlay.h"

#include <QVBoxLayout>
#include <memory>

namespace travenix::teste {

// The small catalogue's system 1000 asks one question of a kind the device knows, and
// lists its actuators in the current table. Rows over SqlCatalogo.
inline const char* const SqlHub = R"SQL(
DELETE FROM ASSOC_INFO_SOLICITADA;
INSERT INTO INFO_SOLICITADA VALUES (1, 'O veículo tem ar condicionado?', 1, 2);
INSERT INTO ASSOC_INFO_SOLICITADA VALUES (100, 1000, 1);
INSERT INTO ASSOCIACAO_GRUPO_ATUADORES VALUES (8, 2, 1, 0, 0, 1), (8, 1, 2, 0, 0, 2);
)SQL";

// The vehicle behind system 1000: it asks whether the car has air conditioning and its
// control unit answers atrasoMs after communication starts.
inline QByteArray CenarioHub(int atrasoMs) {
    return QByteArrayLiteral(R"({"formato": "tarvik-sim/1", "versao": "HUB 1.0", "sistema": 1000,
        "uce": {"codigo": "UCE-42", "atraso_ms": )") +
           QByteArray::number(atrasoMs) + QByteArrayLiteral(R"(, "mensagens": []},
        "informacoes": [{"comando": "40", "aceitas": [1]}],
        "parametros": [{"id": 1, "formato": "82", "sinal": {"tipo": "constante", "valor": 800}}],
        "atuadores": [{"id": 1}, {"id": 2}], "ajustes": [{"id": 1}]})");
}

// The diagnosis screen of FIAT PALIO 1.0 FIRE, system 1000, in a host window that also
// carries the dialogs, on a device simulator whose clock drives the screen's timers.
class TelaDiagnostico {
public:
    TelaDiagnostico(int largura, int altura, int atrasoUceMs)
        : Ambiente(QByteArray(SqlCatalogo) + SqlHub) {
        Sim.Armazenamento().Grava(QStringLiteral("01000.flx"), CenarioHub(atrasoUceMs));
        Diag = std::make_unique<TClassDiagTarvik>(
            QStringLiteral("/tmp/"), [this] { return std::make_unique<TConexaoSimulador>(Sim); },
            [this] { return Sim.Agora(); });
        Diag->Tarvik().LocalizarTarvikNaUSB(QStringLiteral("/dev/ttyUSB0"));
        Selecao.MontadoraDesc = QStringLiteral("FIAT");
        Selecao.GrupoDesc = QStringLiteral("PALIO");
        Selecao.ModeloID = 100;
        Selecao.ModeloDesc = QStringLiteral("1.0 FIRE");
        Selecao.ModeloFlx = 33;
        Selecao.SistemaID = 1000;
        Selecao.SistemaDesc = QStringLiteral("INJEÇÃO ELETRÔNICA IAW 4AF (2000 > 2005)");
        Selecao.AdaptadorID = 3;
        Selecao.AdaptadorDesc = QStringLiteral("OBD");
        Selecao.AdaptadorProg = QStringLiteral("V30102030405");
        Selecao.ArquivoFlx = QStringLiteral("01000.flx");
        Selecao.NrSerie = 100234;
        Host.resize(largura, altura);
        Host.setObjectName(QStringLiteral("janela"));
        auto* layout = new QVBoxLayout(&Host);
        layout->setContentsMargins(0, 0, 0, 0);
        Frm = new TfrmDiagnostico(
            &Host, *Diag, *DmTravenix(), {}, Selecao, Historico, Timers.Fabrica(),
            [this](int ms) { Sim.Avanca(ms); }, [this] { return Sim.Agora(); });
        layout->addWidget(Frm);
        Host.show();
        DefineHospedeOverlays(&Host);
    }

    bool RodaAte(const std::function<bool()>& condicao, qint64 ms) {
        return Timers.RodaAte(condicao, ms);
    }
    void Roda(qint64 ms) { Timers.Roda(ms); }

    AmbienteTelaSelecao Ambiente;
    TarvikSimulator Sim;
    std::unique_ptr<TClassDiagTarvik> Diag;
    TSelecaoAtual Selecao;
    TListaDiagnosticos Historico{TTipoListaDiagnostico::ldUltimosSistemas};
    TTemporizadoresVirtuais Timers{[this] { return Sim.Agora(); },
                                   [this](qint64 ms) {
                                       Sim.Avanca(ms);
                                   }};
    // Declared last: the screen goes first, while the device and the timers still exist.
    QWidget Host;
    TfrmDiagnostico* Frm = nullptr;
};

} // namespace travenix::teste
