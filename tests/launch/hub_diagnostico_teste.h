/*
 * Builds the diagnosis hub's logic over the in-process device simulator, with its timers driven by
 * the simulator's clock, on a small catalogue loaded into a test database. SetUp opens the
 * database and loads the schema and then the catalogue rows. Inicia tears down any earlier run and
 * builds, in dependency order, the simulator holding the system's script, the device class whose
 * connection comes from that simulator, the selection, the virtual timers and the logic, then
 * starts the download. The helpers advance virtual time until a condition holds. Enviados gathers
 * the command codes sent together with the Close and FatalError events, so tests can check how
 * commands and endings are ordered.
 */
#pragma once

// The diagnosis hub's logic on the device simulator in process, its timers on the simulator's
// clock, over a small catalogue: what the hub's tests and those of its frames start from.
#include "database/banco_teste.h"
#include "device/integration/conexao_simulador.h"
#include "device/protocol/codigos_tarvik.h"
#include "launch/info_adicional.h"
#include "launch/logica_diagnostico.h"
#include "support/esquema_catalogo.h"
#include "support/qt_gtest.h"
#include "support/temporizadores_virtuais.h"
#include "vista_diagnostico_gravada.h"

#include <gtest/gtest.h>

namespace travenix::teste {

// Model 100 with system 123 (every function, one question), 124 (no parameters, no
// adjustments), 525 (asks the year; its question must be skipped) and 700 (native V4).
inline const char* const SqlCatalogoHub = R"SQL(
INSERT INTO MONTADORAS VALUES (1, 'FIAT', 0, 1);
INSERT INTO GRUPO_MODELOS VALUES (10, 1, 'PALIO', 1);
INSERT INTO MODELOS VALUES (100, 10, '1.0 FIRE', 1);
INSERT INTO SIGLAS_SISTEMA VALUES ('IJ', 'INJEÇÃO ELETRÔNICA');
INSERT INTO SISTEMAS VALUES (123, 'IAW 4AF', 'IJ', 1, 1), (124, 'IAW 1G7', 'IJ', 1, 1),
  (525, 'ME 7.5', 'IJ', 1, 1), (700, 'NATIVO', 'IJ', 1, 1);
INSERT INTO ASSOCIACAO_MODELO_SISTEMA VALUES
  (1, 100, 123, '2000', '2005', 1, 0, 5, 6, 7, 8, 33, 258, 3, ''),
  (2, 100, 124, '2000', '2005', 1, 0, 0, 0, 0, 8, 33, 258, 3, ''),
  (3, 100, 525, '2000', '2005', 1, 0, 5, 0, 0, 0, 33, 258, 3, ''),
  (4, 100, 700, '2000', '2005', 1, 0, 5, 6, 7, 8, 33, 258, 3, '');
INSERT INTO ADAPTADORES VALUES (3, 'OBD', 'obd.png', 'PROG OBD', 'MA OBD');
INSERT INTO TITULOS_FALHAS VALUES (1, 'falha de ignição');
INSERT INTO FALHAS VALUES (21, 1, 'P0300', 'P0300', 1, 1);
INSERT INTO TITULOS_FALHAS VALUES (2, 'sensor de oxigênio'), (3, 'airbag do motorista');
INSERT INTO FALHAS VALUES (22, 1, '85', 'P0133', 133, 2), (23, 1, '1234', 'B1234', 99, 3);
INSERT INTO STATUS_FALHA VALUES (0, 'intermitente'), (1, 'presente'), (8, 'memorizada');
INSERT INTO MSG_ADIC_FALHAS VALUES (35, 'circuito aberto'), (1, 'curto ao terra');
INSERT INTO UNIDADES VALUES (1, 'RPM');
INSERT INTO PARAMETROS VALUES (1, 'rotação', 'ROT', 1), (2, 'tensão da bateria', 'BAT', NULL);
INSERT INTO PARAMETROS_POR_GRUPO VALUES (5, 1, 'NOR', 1);
INSERT INTO VISUALGRAPH VALUES (6, 2, 9.5, 15.5, 1);
INSERT INTO ATUADORES VALUES (7, 'bomba de combustível', 'BC');
INSERT INTO ASSOCIACAO_GRUPO_ATUADORES VALUES (8, 7, 1, 0, 0, 1);
INSERT INTO COMANDO_ATUADOR VALUES (1, 'LIGAR', 'DESLIGAR', '');
INSERT INTO AJUSTES VALUES (21, 'adaptação da borboleta', 'AB');
INSERT INTO ASSOCIACAO_GRUPO_AJUSTES VALUES (7, 21, 1, 0, 0, 0, 1);
INSERT INTO COMANDO_AJUSTE VALUES (1, 'INICIAR', '', '');
INSERT INTO INFO_SOLICITADA VALUES (1, 'O veículo tem ar condicionado?', 1, 2);
INSERT INTO OPCOES_INFO_SOLICITADA VALUES (1, 'SIM'), (2, 'NÃO');
INSERT INTO ASSOC_INFO_SOLICITADA VALUES (100, 123, 1), (100, 525, 1);
INSERT INTO MSG_USUARIO VALUES (503, 'Ligue a ignição'), (504, 'Aguarde o motor aquecer'),
  (1, 'OK'), (2, 'Cancelar');
)SQL";

// Close and FatalError are markers appended to Enviados by the logic's ending events. They are not
// hex codes, so they never match a command counted by Conta.
inline const QString Close = QStringLiteral("EventClose");
inline const QString FatalError = QStringLiteral("EventFatalError");
// This is the dialog line the recorded view writes for catalogue question 1. The options SIM (1)
// and NÃO (2) become two-byte button codes, "00 01" and "00 02".
inline const QString PerguntaAr = QString::fromUtf8(
    "PerguntaBotoes InfoAdicional O veículo tem ar condicionado? [SIM|00 01] [NÃO|00 02]");

// Gives the text form in which the command codes stored in Enviados are compared.
inline QString Codigo(quint8 c) {
    return CodigoHexa(c);
}

// The vehicle behind a system: the control unit answers atrasoMs after 12h; extra members
// (questions, later device messages, more of the control unit) are spliced in as given.
inline QByteArray Cenario(int sistema, int atrasoMs, const QByteArray& extra = {},
                          const QByteArray& mensagens = "[]", const QByteArray& uce = {}) {
    // Builds the scenario JSON by concatenation. mensagens becomes the uce object's "mensagens"
    // value, and uce is spliced inside that same object, while extra is spliced at top level after
    // it closes. Both splices must therefore begin with a comma. Cenario(123, 300, PerguntaAC)
    // gives {..."sistema": 123, "uce": {"codigo": "UCE-42", "atraso_ms": 300, "mensagens": []},
    // "informacoes": [...], "parametros": ...}.
    return QByteArrayLiteral(R"({"formato": "tarvik-sim/1", "versao": "HUB 1.0", "sistema": )") +
           QByteArray::number(sistema) +
           QByteArrayLiteral(R"(, "uce": {"codigo": "UCE-42", "atraso_ms": )") +
           QByteArray::number(atrasoMs) + QByteArrayLiteral(R"(, "mensagens": )") + mensagens +
           uce + QByteArrayLiteral("}") + extra + QByteArrayLiteral(R"(,
        "parametros": [{"id": 1, "formato": "82", "sinal": {"tipo": "constante", "valor": 800}}],
        "atuadores": [{"id": 7}], "ajustes": [{"id": 21}]})");
}
// Question 40h, accepting answer 1. That is the answer the tests give by clicking button 1, after
// which the simulator records 1 for 0x40.
inline const QByteArray PerguntaAC = R"(, "informacoes": [{"comando": "40", "aceitas": [1]}])";
// Question 43h asks for a year between 1990 and 2030. System 525 answers it through PedeAno
// instead of the catalogue question.
inline const QByteArray PerguntaAno =
    R"(, "informacoes": [{"comando": "43", "de": 1990, "ate": 2030}])";

class LogicaDiagnosticoTest : public BancoTeste {
protected:
    void SetUp() override {
        // The table description is recorded before Abre opens the base. The schema goes in before
        // the catalogue rows that fill it.
        GravaDescricao({Tabela("DESCRITA", {{"ID", ftInteger, -1, true, false, true}})});
        Abre();
        Executa(QString::fromUtf8(SqlEsquemaCatalogo));
        Executa(QString::fromUtf8(SqlCatalogoHub));
    }

    // The device holding the system's script, the selection on that system, and the hub
    // loading it.
    void Inicia(int sistema, const QByteArray& cenario, TOpcoesSimulador opcoes = {}) {
        // The objects are dropped in dependency order: the logic (which holds Diag, the timer
        // factory and Vista) goes first, then the timers, then Diag. Only after that are Vista and
        // the simulator replaced. Calling Inicia again inside a test's case loop therefore leaves
        // no object pointing at a dead one.
        Logica.reset();
        Timers.reset();
        Diag.reset();
        Vista = {};
        Enviados.clear();
        Quadros.clear();
        // Each call gets a fresh simulator with the case's options, so injected faults never carry
        // over between cases.
        Sim = std::make_unique<TarvikSimulator>(opcoes);
        // The script file is named after the system padded to five digits, so 123 gives
        // "00123.flx". ArquivoFlx below is built the same way so that the device finds it.
        Sim->Armazenamento().Grava(QStringLiteral("%1.flx").arg(sistema, 5, 10, QLatin1Char('0')),
                                   cenario);
        // Diag creates its connection through this factory when it needs one. Link keeps a
        // non-owning pointer to it so tests can pull the cable. Diag's clock reads the simulator's
        // time.
        Diag = std::make_unique<TClassDiagTarvik>(
            QStringLiteral("/tmp/"),
            [this] {
                auto conexao = std::make_unique<TConexaoSimulador>(*Sim);
                Link = conexao.get();
                return conexao;
            },
            [this] { return Sim->Agora(); });
        // A fatal failure here leaves Inicia, not the calling test.
        ASSERT_TRUE(Diag->Tarvik().LocalizarTarvikNaUSB(QStringLiteral("/dev/ttyUSB0")));
        Diag->Tarvik().SetEvent_BytesEnviados([this](const HexaString& frame) {
            // frame.mid(2) drops the first two characters, and GetByteHexa takes the next byte,
            // which is the command code. Acknowledgements therefore count as "55". The whole frame
            // goes to Quadros for tests that look at more than the code.
            Enviados.append(GetByteHexa(frame.mid(2), 1));
            Quadros.append(frame);
        });
        Selecao.MontadoraDesc = QStringLiteral("FIAT");
        Selecao.GrupoDesc = QStringLiteral("PALIO");
        Selecao.ModeloID = 100;
        Selecao.ModeloDesc = QStringLiteral("1.0 FIRE");
        Selecao.ModeloFlx = 258;
        Selecao.SistemaID = sistema;
        Selecao.SistemaDesc = QStringLiteral("IAW 4AF (2000 > 2005)");
        Selecao.AdaptadorID = 3;
        Selecao.AdaptadorDesc = QStringLiteral("OBD");
        // The program string comes from Programacao, so a test can change it before Inicia, as
        // with "V3XX" for a program the adapter step cannot understand.
        Selecao.AdaptadorProg = Programacao;
        Selecao.ArquivoFlx = QStringLiteral("%1.flx").arg(sistema, 5, 10, QLatin1Char('0'));
        Selecao.NrSerie = 100234;
        // The timers read the simulator's clock and advance it when they run, so waiting on them
        // also moves the device's time.
        Timers = std::make_unique<TTemporizadoresVirtuais>([this] { return Sim->Agora(); },
                                                           [this](qint64 ms) { Sim->Avanca(ms); });
        // Besides Diag, the database and the selection, the logic gets the history that the
        // download records into, timers built on the virtual clock, a wait that advances the
        // simulator, and the simulator's clock.
        Logica = std::make_unique<TLogicaDiagnostico>(
            TAmbienteDiagnostico{*Diag,
                                 dm,
                                 {},
                                 Selecao,
                                 Historico,
                                 Timers->Fabrica(),
                                 [this](int ms) { Sim->Avanca(ms); },
                                 [this] {
                                     return Sim->Agora();
                                 }},
            Vista);
        // Both endings are written into Enviados, so tests can see their place among the commands
        // sent.
        Logica->SetEvent_Close([this] { Enviados.append(Close); });
        Logica->SetEvent_FatalError([this] { Enviados.append(FatalError); });
        // Only starts the load with the selection's adapter program. The steps after it happen as
        // tests run time forward with RodaAte or Roda.
        Logica->DownloadDoSistema({}, Selecao.AdaptadorProg);
    }

    // Returns whether the condition became true within ms of virtual time.
    bool RodaAte(const std::function<bool()>& condicao, qint64 ms) {
        return Timers->RodaAte(condicao, ms);
    }
    // A loaded system either asks its question or shows some dialog, failure messages included.
    // Both end this wait, and the budget is 120 s of simulator time.
    bool Perguntou() {
        return RodaAte([&] { return Logica->InfoAdicionalAtual() || Vista.Dialogos.size(); },
                       120000);
    }
    // The control unit's code turns non-empty once the protocol is active, which is given 10 s.
    bool ProtocoloAtivo() {
        return RodaAte([&] { return !Logica->CodigoUCE().isEmpty(); }, 10000);
    }
    // Up to question and link: system 123 with its question answered "SIM".
    void Comunicando(const QByteArray& mensagens = "[]", const QByteArray& uce = {}) {
        // The control unit answers 300 ms after 12h.
        ComunicandoCom(Cenario(123, 300, PerguntaAC, mensagens, uce));
    }
    // The same behind a vehicle of the test's own (it must ask the question 40h).
    void ComunicandoCom(const QByteArray& cenario) {
        // Loads the system, waits for question 40h, answers it with button 1, and waits for the
        // protocol. The fixed question means a cenario without 40h never reaches the link.
        Inicia(123, cenario);
        ASSERT_TRUE(Perguntou());
        Vista.ClicaBotao(1);
        ASSERT_TRUE(ProtocoloAtivo());
    }
    // Counts exact matches, so "55" acknowledgements are counted apart from the command they
    // acknowledge.
    int Conta(const QString& codigo) const { return static_cast<int>(Enviados.count(codigo)); }
    void Roda(qint64 ms) { Timers->Roda(ms); }
    // True once either ending event has been raised.
    bool Terminou() const { return Enviados.contains(Close) || Enviados.contains(FatalError); }

    // Declared in the order they are needed: the logic goes first, the device last.
    // The codes of the commands sent (acknowledgements as "55"), the events raised among them,
    // and the frames as traced.
    QStringList Enviados, Quadros;
    // Sim is destroyed last, after everything that holds it.
    std::unique_ptr<TarvikSimulator> Sim;
    // Link points at the connection Diag owns. It is valid only while that Diag lives, and Inicia
    // replaces it.
    TConexaoSimulador* Link = nullptr;
    std::unique_ptr<TClassDiagTarvik> Diag;
    TSelecaoAtual Selecao;
    // The program string for adapter programming. With this default the whole-road test expects
    // the simulator to have received bytes 01 02 03 04 05.
    QString Programacao = QStringLiteral("V30102030405");
    // The list of last systems, into which the download adds one record per start. It is not
    // cleared by Inicia, so a case loop accumulates records.
    TListaDiagnosticos Historico{TTipoListaDiagnostico::ldUltimosSistemas};
    TVistaDiagnosticoGravada Vista;
    std::unique_ptr<TTemporizadoresVirtuais> Timers;
    // Declared last, so it is destroyed first, before the timers, Vista and Diag it uses.
    std::unique_ptr<TLogicaDiagnostico> Logica;
};

} // namespace travenix::teste
