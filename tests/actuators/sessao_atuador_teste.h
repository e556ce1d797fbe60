#pragma once

// The hub on the device simulator in process, its timers on the simulator's clock, up to the
// vehicle link behind a system with actuator tests and adjustments of every kind: what the
// actuator and adjustment screen's tests start from.
#include "actuators/logica_atuador_ajuste.h"
#include "params/sessao_grafico_teste.h"
#include "vista_atuador_ajuste_gravada.h"

namespace travenix::teste {

// Beside the hub's actuator 7 (not started at once, two buttons) and adjustment 21 (not
// started, one button, no data kind): actuator 8 with three buttons and three parameters,
// actuator 9 without a first caption, adjustment 22 taking text data; all three start at once.
inline const char* const SqlTestes = R"SQL(
INSERT INTO ATUADORES VALUES (8, 'ventoinha', 'VT'), (9, 'lâmpada de anomalia', 'LA');
INSERT INTO ASSOCIACAO_GRUPO_ATUADORES VALUES (8, 8, 2, 1, 0, 2), (8, 9, 3, 1, 0, 3);
INSERT INTO COMANDO_ATUADOR VALUES (2, 'MAIS', 'MENOS', 'PASSO'), (3, '', 'APAGAR', 'PISCAR');
INSERT INTO PARAMETRO_POR_ATUADOR VALUES (8, 8, 1, 1), (8, 8, 2, 2), (8, 8, 4, 3);
INSERT INTO AJUSTES VALUES (22, 'marcha lenta', 'ML');
INSERT INTO ASSOCIACAO_GRUPO_AJUSTES VALUES (7, 22, 2, 1, 0, 2, 2);
INSERT INTO COMANDO_AJUSTE VALUES (2, 'MAIS', 'MENOS', 'PASSO');
INSERT INTO MSG_USUARIO VALUES (600, 'Pisque os faróis'), (601, 'Acelere'), (602, 'Solte o pedal'),
  (603, 'Pressione o pedal'), (604, 'Digite a rotação'), (605, 'Pronto?');
)SQL";

// The tests as the device knows them, without dialogues of their own.
inline const QByteArray AtuadoresCenario = R"([{"id": 7}, {"id": 8}, {"id": 9}])";
inline const QByteArray AjustesCenario = R"([{"id": 21}, {"id": 22}])";

// System 123's vehicle (its question 40h accepts 1) with a steady engine speed, a battery
// voltage that ramps, and these tests.
inline QByteArray CenarioTestes(const QByteArray& atuadores, const QByteArray& ajustes,
                                const QByteArray& uce = {}) {
    return QByteArrayLiteral(R"({"formato": "tarvik-sim/1", "versao": "HUB 1.0", "sistema": 123,
        "uce": {"codigo": "UCE-42", "atraso_ms": 300)") +
           uce + QByteArrayLiteral(R"(},
        "informacoes": [{"comando": "40", "aceitas": [1]}],
        "parametros": [
            {"id": 1, "formato": "82", "sinal": {"tipo": "constante", "valor": 800}},
            {"id": 2, "formato": "82",
             "sinal": {"tipo": "rampa", "de": 11, "ate": 14, "periodo_ms": 1000}}],
        "atuadores": )") +
           atuadores + QByteArrayLiteral(R"(, "ajustes": )") + ajustes + QByteArrayLiteral("}");
}

inline const QString Fechou = QStringLiteral("Close");
inline const QString FalhaAcionar = QStringLiteral("Mensagem Falha FalhaAcionarTeste");
inline const QString FalhaInicio = QStringLiteral("Mensagem Falha FalhaAoIniciarTeste");

class LogicaAtuadorAjusteTest : public SessaoGraficoTest {
protected:
    void SetUp() override {
        SessaoGraficoTest::SetUp();
        Executa(QString::fromUtf8(SqlTestes));
    }
    void TearDown() override { Fecha(); }

    void Fecha() {
        Tela.reset();
        View.reset();
    }
    // The vehicle with these tests, up to the link; the hub's own watch is off, as when it
    // opens the screen. Every tick of the screen's timers is noted with its interval.
    void Liga(const QByteArray& atuadores = AtuadoresCenario,
              const QByteArray& ajustes = AjustesCenario, const QByteArray& uce = {}) {
        Fecha();
        Amb.reset();
        ASSERT_NO_FATAL_FAILURE(ComunicandoCom(CenarioTestes(atuadores, ajustes, uce)));
        Logica->PararTimers();
        Amb = std::make_unique<TAmbienteDiagnostico>(Logica->Ambiente());
        Amb->Fabrica = [this, base = Timers->Fabrica()](int ms, std::function<void()> tick) {
            return base(ms, [this, ms, tick = std::move(tick)] {
                Ticks.append(ms);
                tick();
            });
        };
    }
    // The screen opened on a test (what Open answered).
    bool Abre(int id, TTipoTeste tipo) {
        Fecha();
        Eventos.clear();
        View = std::make_unique<TVistaAtuadorAjusteGravada>([this] { return Sim->Agora(); },
                                                            QSizeF(1000, 800));
        Tela = std::make_unique<TLogicaAtuadorAjuste>(*Amb, *View);
        Tela->SetEvent_Close([this] { Evento(Fechou); });
        Tela->SetEvent_PerdaComunicacao([this] { Evento(Perda); });
        return Tela->Open(id, tipo);
    }
    // Opened, started on the device and reading; what was sent until then is forgotten.
    void IniciaTeste(int id, TTipoTeste tipo) {
        ASSERT_TRUE(Abre(id, tipo));
        ASSERT_TRUE(RodaAte([&] { return Tela->Estado() == TEstadoTeste::Rodando; }, 5000));
        Enviados.clear();
        Quadros.clear();
    }
    bool AteLinha(const QString& linha, qint64 ms) {
        return RodaAte([&] { return View->Linhas.contains(linha); }, ms);
    }
    bool AteEvento(qint64 ms) {
        return RodaAte([&] { return !Eventos.isEmpty(); }, ms);
    }
    void Evento(const QString& evento) {
        Eventos.append(evento);
        MomentoEvento = Sim->Agora();
    }
    // The data bytes of the frames sent with this command: what the length byte counts after
    // the code and the model.
    QStringList DadosEnviados(quint8 codigo) const {
        QStringList dados;
        for (const QString& q : Quadros) {
            const QStringList bytes = q.mid(2).split(u' ');
            if (bytes.value(1) == Codigo(codigo))
                dados << bytes.mid(4, bytes.first().toInt(nullptr, 16) - 3).join(u' ');
        }
        return dados;
    }
    QStringList LinhasCom(const QString& inicio) const {
        QStringList linhas;
        for (const QString& l : View->Linhas)
            if (l.startsWith(inicio))
                linhas << l;
        return linhas;
    }

    std::unique_ptr<TAmbienteDiagnostico> Amb;
    std::unique_ptr<TVistaAtuadorAjusteGravada> View;
    std::unique_ptr<TLogicaAtuadorAjuste> Tela;
    QList<int> Ticks;
    qint64 MomentoEvento = -1;
};

} // namespace travenix::teste
