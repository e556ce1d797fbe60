#pragma once

#include "database/catalogo_teste.h"
#include "device/integration/conexao_simulador.h"
#include "diagnosis/session/diag_tarvik.h"
#include "diagnosis/session/lista_diagnosticos.h"
#include "support/temporizadores_virtuais.h"
#include "ui/diagnosis/frm_diagnostico.h"
#include "ui/selection/ambiente_tela_selecao.h"
#include "ui/toolkit/overlay.h"

#include <QListWidget>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

namespace travenix::teste {

// The small catalogue's system 1000 asks one question of a kind the device knows, and
// lists its actuators in the current table; system 525 asks the model year and has
// parameters only. Rows over SqlCatalogo.
inline const char* const SqlHub = R"SQL(
DELETE FROM ASSOC_INFO_SOLICITADA;
INSERT INTO INFO_SOLICITADA VALUES (1, 'O veículo tem ar condicionado?', 1, 2);
INSERT INTO ASSOC_INFO_SOLICITADA VALUES (100, 1000, 1);
INSERT INTO ASSOCIACAO_GRUPO_ATUADORES VALUES (8, 2, 1, 0, 0, 1), (8, 1, 2, 0, 0, 2);
INSERT INTO SISTEMAS VALUES (525, 'ME 7.5', 'IJ', 1, 1);
INSERT INTO ASSOCIACAO_MODELO_SISTEMA VALUES
  (10, 100, 525, '2000', '2005', 1, 0, 5, 0, 0, 0, 33, 258, 3, '');
)SQL";

// The vehicle behind a system: system 1000 asks whether the car has air conditioning, 525
// asks the model year; the control unit answers atrasoMs after communication starts and keeps
// one generic fault (P0300 with a message and a status in the catalogue). uceExtra adds keys to
// the control unit's behaviour.
inline QByteArray CenarioHub(int sistema, int atrasoMs, const QByteArray& uceExtra = {}) {
    const QByteArray informacoes =
        sistema == 525 ? QByteArrayLiteral(R"([{"comando": "43", "de": 1990, "ate": 2030}])")
                       : QByteArrayLiteral(R"([{"comando": "40", "aceitas": [1]}])");
    return QByteArrayLiteral(R"({"formato": "tarvik-sim/1", "versao": "HUB 1.0", "sistema": )") +
           QByteArray::number(sistema) +
           QByteArrayLiteral(R"(, "uce": {"codigo": "UCE-42", "atraso_ms": )") +
           QByteArray::number(atrasoMs) + uceExtra + QByteArrayLiteral(R"(, "mensagens": []},
        "informacoes": )") +
           informacoes + QByteArrayLiteral(R"(,
        "parametros": [{"id": 1, "formato": "82", "sinal": {"tipo": "constante", "valor": 800}}],
        "atuadores": [{"id": 1}, {"id": 2}], "ajustes": [{"id": 1}],
        "falhas": {"lista": [{"tipo": "generico", "codigo": "01", "status": "12", "msg": "01"}]}})");
}

// The diagnosis screen of FIAT PALIO 1.0 FIRE on one system, in a host window that also
// carries the dialogs, on a device simulator whose clock drives the screen's timers.
class TelaDiagnostico {
public:
    TelaDiagnostico(int largura, int altura, int atrasoUceMs, int sistema = 1000,
                    const QByteArray& uceExtra = {})
        : Ambiente(QByteArray(SqlCatalogo) + SqlHub) {
        const QString script = QStringLiteral("%1.flx").arg(sistema, 5, 10, QLatin1Char('0'));
        Sim.Armazenamento().Grava(script, CenarioHub(sistema, atrasoUceMs, uceExtra));
        Diag = std::make_unique<TClassDiagTarvik>(
            QStringLiteral("/tmp/"),
            [this] {
                auto conexao = std::make_unique<TConexaoSimulador>(Sim);
                Link = conexao.get();
                return conexao;
            },
            [this] { return Sim.Agora(); });
        Diag->Tarvik().LocalizarTarvikNaUSB(QStringLiteral("/dev/ttyUSB0"));
        Selecao.MontadoraDesc = QStringLiteral("FIAT");
        Selecao.GrupoDesc = QStringLiteral("PALIO");
        Selecao.ModeloID = 100;
        Selecao.ModeloDesc = QStringLiteral("1.0 FIRE");
        Selecao.ModeloFlx = 33;
        Selecao.SistemaID = sistema;
        Selecao.SistemaDesc = QStringLiteral("INJEÇÃO ELETRÔNICA IAW 4AF (2000 > 2005)");
        Selecao.AdaptadorID = 3;
        Selecao.AdaptadorDesc = QStringLiteral("OBD");
        Selecao.AdaptadorProg = QStringLiteral("V30102030405");
        Selecao.ArquivoFlx = script;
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

    // The actuator on this line of its tab started with real clicks: its screen, once it is
    // shown and the device runs the test; null when it did not come.
    QPointer<QWidget> AbreAtuador(int linha) {
        const auto clica = [](QWidget* widget) {
            QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
        };
        clica(Frm->findChild<QWidget*>(QStringLiteral("btnGridAtu")));
        auto* lista = Frm->findChild<QListWidget*>(QStringLiteral("ltvAtuador"));
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                          lista->visualItemRect(lista->item(linha)).center());
        clica(Frm->findChild<QWidget*>(QStringLiteral("retAtuador")));
        QPointer<QWidget> teste;
        const bool rodando = RodaAte(
            [&] {
                teste = Frm->findChild<QWidget*>(QStringLiteral("frmAtuadorAjuste"));
                return teste && teste->isVisible() && Diag->Tarvik().EmAtuador();
            },
            10000);
        return rodando ? teste : nullptr;
    }

    AmbienteTelaSelecao Ambiente;
    TarvikSimulator Sim;
    TConexaoSimulador* Link = nullptr;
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
