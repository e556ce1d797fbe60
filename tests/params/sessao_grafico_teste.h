#pragma once

// A diagnosis session on the device simulator in process, its timers on the simulator's
// clock, up to the vehicle link with four parameters to chart: what the graph screen's tests
// start from.
#include "i18n/dicionario.h"
#include "launch/hub_diagnostico_teste.h"

#include <QList>
#include <QStringList>

namespace travenix::teste {

// Two more plain parameters beside the hub's catalogue ("rotação" plain, "tensão da bateria"
// with graph limits).
inline const char* const SqlParametrosGrafico = R"SQL(
INSERT INTO PARAMETROS VALUES (3, 'TEMPERATURA DO LIQUIDO DE ARREFECIMENTO', 'TLA', NULL),
  (4, 'pressão do coletor', 'MAP', NULL);
INSERT INTO PARAMETROS_POR_GRUPO VALUES (5, 3, 'NOR', 2), (5, 4, 'NOR', 3);
)SQL";

inline QByteArray CenarioGrafico(const QByteArray& mensagens) {
    return QByteArrayLiteral(R"({"formato": "tarvik-sim/1", "versao": "HUB 1.0", "sistema": 123,
        "uce": {"codigo": "UCE-42", "atraso_ms": 300, "mensagens": )") +
           mensagens + QByteArrayLiteral(R"(},
        "informacoes": [{"comando": "40", "aceitas": [1]}],
        "parametros": [
            {"id": 1, "formato": "82", "sinal": {"tipo": "constante", "valor": 800}},
            {"id": 2, "formato": "82", "sinal": {"tipo": "constante", "valor": 12.5}},
            {"id": 3, "formato": "82", "sinal": {"tipo": "constante", "valor": 90}},
            {"id": 4, "formato": "82", "sinal": {"tipo": "constante", "valor": 35}}]})");
}

inline const QString FimGrafico = QStringLiteral("FimGrafico");
inline const QString Perda = QStringLiteral("PerdaComunicacao");
inline constexpr quint8 Parada = ComandoTarvik::ComandoFinalizaContinuo;

class SessaoGraficoTest : public LogicaDiagnosticoTest {
protected:
    // The program's dictionary: the screens' own texts (rate, recording) read as the user sees
    // them.
    void SetUp() override {
        LogicaDiagnosticoTest::SetUp();
        Executa(QString::fromUtf8(SqlParametrosGrafico));
        TDicionario::Inicializa(
            QStringLiteral(TRAVENIX_SOURCE_DIR "/data/i18n/dic_travenix_msgs.ini"),
            QStringLiteral("PT"));
    }
    ~SessaoGraficoTest() override { TDicionario::Finaliza(); }

    // System 123 up to the vehicle link; the hub's own watch is off, as the parameter screen
    // leaves it, and every stop of continuous reading is timed.
    void Comunica(const QByteArray& mensagens = "[]") {
        Inicia(123, CenarioGrafico(mensagens));
        ASSERT_TRUE(Perguntou());
        Vista.ClicaBotao(1);
        ASSERT_TRUE(ProtocoloAtivo());
        Logica->PararTimers();
        Diag->Tarvik().SetEvent_BytesEnviados([this](const HexaString& frame) {
            const quint8 codigo = static_cast<quint8>(HexaToInt(GetByteHexa(frame.mid(2), 1)));
            Enviados.append(Codigo(codigo));
            if (codigo == Parada)
                Paradas.append(Sim->Agora());
        });
    }
    // These parameters alone chosen for the graph (known numeric ones, as the parameter
    // screen read them); the graph's clock starts now.
    void EscolheParametros(const QList<int>& ids) {
        Diag->SetGraficoUnchecked();
        Eventos.clear();
        for (int id : ids) {
            TClassParametro* p = Diag->GetParam(static_cast<quint32>(id));
            ASSERT_NE(p, nullptr);
            p->SetFormato(0x82);
            p->SetGraficoSelecionado(true);
        }
        Inicio = Sim->Agora();
    }
    // The graph's two events, as lines of Eventos.
    template <class T> void GravaEventos(T& grafico) {
        grafico.SetEvent_FimGrafico([this] { Eventos.append(FimGrafico); });
        grafico.SetEvent_PerdaComunicacao([this] { Eventos.append(Perda); });
    }

    QStringList Eventos;
    QList<qint64> Paradas;
    qint64 Inicio = 0;
};

} // namespace travenix::teste
