// The faults tab's logic on the hub and the device simulator in process: the list for every
// kind of fault against the small catalogue, the history records, the waits and the erase.
#include "hub_diagnostico_teste.h"
#include "launch/linha_falha.h"
#include "launch/logica_falhas.h"
#include "support/destino_relatorio_gravado.h"
#include "support/rastro_teste.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <algorithm>

using namespace travenix;
using namespace travenix::teste;

namespace {

// The frame as text lines; dialogs count as shown until the test closes them.
class TVistaFalhasGravada : public TVistaFalhas {
public:
    // Clears the text lines and their JSON together; Json lines up with Lista by index only while
    // every line is a fault line, since message and absent lines add no JSON. Estados is never
    // cleared, so it grows across lists and the scan test reads only its last entry.
    void LimpaLista() override {
        Lista.clear();
        Json.clear();
    }
    void LinhaMensagem(const QString& chave) override { Lista.append(chave); }
    // The line's JSON text is parsed back into an object so tests can compare single fields; text
    // that fails to parse is stored as an empty object.
    void LinhaFalha(const TLinhaFalha& linha) override {
        Lista.append(linha.Texto);
        Json.append(QJsonDocument::fromJson(linha.Json.toUtf8()).object());
        Estados.append(linha.Estado);
    }
    void LinhaAusente(const QString& texto) override {
        Lista.append(QStringLiteral("ausente: ") + texto);
    }
    // Trimming drops the trailing space when the argument is empty, so a bare key reads as "Status
    // SolicitandoFalhas". Only AguardandoFalhas arguments, the countdown values, go to Contagem.
    void Status(const QString& chave, const QString& argumento) override {
        Linhas.append(QStringLiteral("Status %1 %2").arg(chave, argumento).trimmed());
        if (chave == QStringLiteral("AguardandoFalhas"))
            Contagem.append(argumento);
    }
    void EscondeStatus() override { Linhas.append(QStringLiteral("EscondeStatus")); }
    // Records the dialog only; whether one counts as open is the separate DialogoAberto flag,
    // which the tests set by hand.
    void Mensagem(const QString& titulo, const QString& chave) override {
        Dialogos.append(QStringLiteral("Mensagem %1 %2").arg(titulo, chave));
    }
    bool MensagemVisivel() const override { return DialogoAberto; }
    IDestinoRelatorio& DestinoRelatorio() override { return Relatorios; }

    QStringList Lista, Linhas, Contagem, Dialogos;
    QList<QJsonObject> Json;
    QList<TEstadoFalhaVarredura> Estados;
    TDestinoRelatorioGravado Relatorios;
    bool DialogoAberto = false;
};

// One fault of each kind the device sends.
const QByteArray FalhasDeCadaTipo = R"(, "falhas": {"lista": [
    {"tipo": "conhecido", "pagina": 1, "codigo": "85"},
    {"tipo": "generico", "pagina": 0, "codigo": "01", "status": "12", "msg": "23"},
    {"tipo": "generico", "pagina": 0, "codigo": "03", "status": "23", "msg": "45"},
    {"tipo": "reservado", "codigo": "16 87"},
    {"tipo": "novo", "codigo": "00 12 34", "status": "08", "msg": "01", "permanente": true},
    {"tipo": "novo_ext", "codigo": "0A BC", "status": "01", "msg": "00 02"}]})";

// Starts with a comma, like FalhasDeCadaTipo, so the fault members can be appended to the scenario
// text after PerguntaAC.
QByteArray CenarioFalhas(const QByteArray& membros) {
    return QByteArrayLiteral(R"(, "falhas": {)") + membros + QByteArrayLiteral("}");
}

class LogicaFalhasTest : public LogicaDiagnosticoTest {
protected:
    // System 123 up to the vehicle link, with the faults frame wired to the hub as the screen
    // wires it.
    void Comunica(const QByteArray& falhas, TOpcoesSimulador opcoes = {}) {
        // The fault members ride in the simulator scenario, so each test sets how the device
        // answers fault and erase commands before the link exists.
        Inicia(123, Cenario(123, 300, PerguntaAC + falhas), opcoes);
        ASSERT_TRUE(Perguntou());
        // Button 1 answers the hub's question; the faults frame is only built once the protocol is
        // active.
        Vista.ClicaBotao(1);
        ASSERT_TRUE(ProtocoloAtivo());
        // The clock lambda reads Agora through this on each call, so a test that moves Agora
        // forward changes the date of later scans.
        Falhas = std::make_unique<TLogicaFalhas>(*Logica, VistaFalhas, [this] { return Agora; });
        // Hub events go to the faults logic, so a received list reloads the frame and an
        // acknowledged erase reports back.
        Logica->SetEvent_FalhaRecebida([this] { Falhas->CarregaFalhas(); });
        Logica->SetEvent_FalhasApagadas([this] { Falhas->FalhasApagadas(); });
        Falhas->SetEvent_VerificaSolucoes([this] { ++VerificacoesNuvem; });
        // Starting the screen shows the "SoliciteFalhas" prompt before any request.
        Falhas->IniciaTela();
    }
    // A list counts as finished when the last status line is EscondeStatus. Tests clear Linhas
    // before a second request so that only a fresh EscondeStatus counts.
    bool Listou(qint64 ms = 3000) {
        return RodaAte([&] { return VistaFalhas.Linhas.endsWith(QStringLiteral("EscondeStatus")); },
                       ms);
    }
    // The fault history of the hub's current diagnosis, which the list updates.
    const TListaFalhasDTB& Historia() { return Logica->DiagnosticoAtual()->ListaFalhas(); }

    // Falhas holds references to *Logica and VistaFalhas, so it is released at teardown.
    void TearDown() override { Falhas.reset(); }

    TVistaFalhasGravada VistaFalhas;
    std::unique_ptr<TLogicaFalhas> Falhas;
    // The cloud's solution checks the lists started.
    int VerificacoesNuvem = 0;
    // The wall clock the scans are dated by.
    QDateTime Agora{QDate(2026, 3, 5), QTime(14, 3)};
};

TEST_F(LogicaFalhasTest, EachKindOfFaultIsListedWithItsCatalogueTexts) {
    RastroTeste rastro;
    Comunica(FalhasDeCadaTipo);
    // Before any request the frame shows only the prompt line.
    EXPECT_EQ(VistaFalhas.Lista, QStringList{"SoliciteFalhas"});

    Falhas->SolicitarFalhas();
    ASSERT_TRUE(Listou());

    // Each row is a line's text and the IDs its JSON must carry. Only the line set is checked, not
    // its order.
    struct {
        const char* texto;
        quint32 falhaID;
        const char* codHexa;
        quint32 statusID;
        quint32 msgID;
    } const casos[] = {
        {"P0133 - sensor de oxigênio - intermitente", 133, "85", 0, 0},
        {"P0300 - falha de ignição - circuito aberto - presente", 1, "01", 1, 35},
        {"P0345 - CodigoReservado", 3, "03", 0, 0},
        {"1687 - CodigoReservado", 0x16, "16 87", 0, 0},
        {"B1234 - airbag do motorista - curto ao terra - memorizada", 0, "00 12 34", 8, 1},
        {"ABC - CodigoReservado - presente", 0x0A, "0A BC", 1, 0},
    };
    ASSERT_EQ(VistaFalhas.Lista.size(), std::size(casos))
        << VistaFalhas.Lista.join(u'\n').toStdString();
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.texto);
        // Looking lines up by text ignores their order. Json.at(i) matches here because every line
        // in this list is a fault line.
        const qsizetype i = VistaFalhas.Lista.indexOf(QString::fromUtf8(caso.texto));
        ASSERT_GE(i, 0) << VistaFalhas.Lista.join(u'\n').toStdString();
        const QJsonObject& json = VistaFalhas.Json.at(i);
        EXPECT_EQ(json.value(QStringLiteral("falhaID")).toInteger(), caso.falhaID);
        EXPECT_EQ(json.value(QStringLiteral("codHexa")).toString(), caso.codHexa);
        EXPECT_EQ(json.value(QStringLiteral("statusID")).toInteger(), caso.statusID);
        EXPECT_EQ(json.value(QStringLiteral("msgAdicionalID")).toInteger(), caso.msgID);
        // The trace must log the description without the code. For example, "P0300 - falha de
        // ignição - circuito aberto - presente" cut after its first " - " gives "falha de ignição
        // - circuito aberto - presente".
        EXPECT_TRUE(rastro.Linhas().contains(
            QStringLiteral("DescCompleta: ") +
            QString::fromUtf8(caso.texto).section(QStringLiteral(" - "), 1)));
    }
    EXPECT_EQ(Historia().Count(), std::ssize(casos));
    EXPECT_EQ(VistaFalhas.Linhas.first(), "Status SolicitandoFalhas");
    // The cloud is asked once, after the list is shown.
    EXPECT_EQ(VerificacoesNuvem, 0);
    // The cloud check starts only once a second has passed after the list is shown.
    Roda(1000);
    EXPECT_EQ(VerificacoesNuvem, 1);
}

TEST_F(LogicaFalhasTest, NoFaultStoredShowsOneMessageLine) {
    Comunica(CenarioFalhas(R"("lista": [])"));
    Falhas->SolicitarFalhas();
    ASSERT_TRUE(Listou());
    // An empty device list yields one message line and no JSON, and leaves the history empty.
    EXPECT_EQ(VistaFalhas.Lista, QStringList{"NenhumaFalhaEncontradaVeiculo"});
    EXPECT_TRUE(VistaFalhas.Json.isEmpty());
    EXPECT_TRUE(Historia().IsEmpty());
    // No fault: the cloud is not asked.
    Roda(1000);
    EXPECT_EQ(VerificacoesNuvem, 0);
}

TEST_F(LogicaFalhasTest, RequestingTwiceKeepsOneHistoryRecordPerFault) {
    Comunica(FalhasDeCadaTipo);
    Falhas->SolicitarFalhas();
    ASSERT_TRUE(Listou());
    const QList<QJsonObject> primeira = VistaFalhas.Json;
    // Clearing Linhas drops the first EscondeStatus, so Listou waits for the second list.
    VistaFalhas.Linhas.clear();
    Falhas->SolicitarFalhas();
    ASSERT_TRUE(Listou());
    EXPECT_EQ(VistaFalhas.Json, primeira);
    // Same count after two requests: a repeated fault updates its record instead of adding one.
    EXPECT_EQ(Historia().Count(), primeira.size());
    // A record is found by code plus description, and keeps the catalogue texts of status and
    // message.
    const TClassFalhaDTB* p0300 = Historia().GetFalhaByCodDesc(
        QStringLiteral("P0300"), QString::fromUtf8("falha de ignição"));
    ASSERT_NE(p0300, nullptr);
    EXPECT_EQ(p0300->MsgAdicionalDesc(), "circuito aberto");
    EXPECT_EQ(p0300->StatusDesc(), "presente");
}

TEST_F(LogicaFalhasTest, UnansweredRequestCountsDownAndGivesUpAfterFortySeconds) {
    // The 100-second delay is far past the 40-second wait, so no answer arrives in time.
    Comunica(CenarioFalhas(R"("atraso_ms": 100000, "lista": [{"tipo": "generico", "codigo": "01",
                     "status": "12", "msg": "23"}])"));
    Falhas->SolicitarFalhas();
    const qint64 inicio = Sim->Agora();
    ASSERT_TRUE(RodaAte([&] { return !VistaFalhas.Contagem.isEmpty(); }, 1500));
    // The first count shown is 39, within the first second of the 40-second wait.
    EXPECT_EQ(VistaFalhas.Contagem.first(), "39");
    EXPECT_LE(Sim->Agora() - inicio, 1000);
    // A dialog on screen keeps the countdown off the status box, not the count.
    VistaFalhas.DialogoAberto = true;
    Roda(2000);
    EXPECT_EQ(VistaFalhas.Contagem.size(), 1);
    VistaFalhas.DialogoAberto = false;
    // No dialog may appear before the 40-second mark; the limit passed is the time left until
    // inicio + 40000.
    ASSERT_FALSE(
        RodaAte([&] { return !VistaFalhas.Dialogos.isEmpty(); }, inicio + 40000 - Sim->Agora()));
    // The countdown reaches 0 before the give-up dialog.
    EXPECT_EQ(VistaFalhas.Contagem.last(), "0");
    ASSERT_TRUE(RodaAte([&] { return !VistaFalhas.Dialogos.isEmpty(); }, 1500));
    EXPECT_EQ(VistaFalhas.Dialogos, QStringList{"Mensagem Informacao FalhaRespostaFalhas"});
    Roda(3000);
    // After giving up, no timer fires again, and the hub keeps running.
    EXPECT_EQ(VistaFalhas.Dialogos.size(), 1) << "the wait has stopped";
    EXPECT_FALSE(Terminou());
}

TEST_F(LogicaFalhasTest, KeepAlivePauseHoldsTheWait) {
    // The delay is longer than the 40-second wait, but the keep-alive pause holds the wait. Listou
    // is given 50 s so the late answer still lands.
    Comunica(CenarioFalhas(R"("atraso_ms": 45000, "pausa_keepalive": true, "lista": [
                     {"tipo": "generico", "codigo": "01", "status": "12", "msg": "23"}])"));
    Falhas->SolicitarFalhas();
    ASSERT_TRUE(Listou(50000));
    EXPECT_TRUE(VistaFalhas.Dialogos.isEmpty());
    // With the wait held, no countdown is shown at all.
    EXPECT_TRUE(VistaFalhas.Contagem.isEmpty()) << VistaFalhas.Contagem.join(u' ').toStdString();
    EXPECT_EQ(VistaFalhas.Lista.size(), 1);
}

TEST_F(LogicaFalhasTest, AcknowledgedEraseShowsSuccess) {
    Comunica(FalhasDeCadaTipo);
    Falhas->SolicitarFalhas();
    ASSERT_TRUE(Listou());
    Falhas->ApagarFalhas();
    // The erase status is checked right after the call, with no event loop run.
    EXPECT_TRUE(VistaFalhas.Linhas.contains(QStringLiteral("Status ApagandoFalhas")));
    ASSERT_TRUE(RodaAte([&] { return VistaFalhas.Lista.contains("FalhasApagadasSucesso"); }, 5000));
    // On success the whole list is replaced by the one success line.
    EXPECT_EQ(VistaFalhas.Lista, QStringList{"FalhasApagadasSucesso"});
    // Running past the 10-second erase limit shows that the acknowledged erase stopped its timer,
    // so no failure dialog follows.
    Roda(12000);
    EXPECT_TRUE(VistaFalhas.Dialogos.isEmpty());
}

TEST_F(LogicaFalhasTest, EachRequestIsAScanAndTheOneAfterAnEraseTellsWhatWentAway) {
    Comunica(FalhasDeCadaTipo);
    Falhas->SolicitarFalhas();
    ASSERT_TRUE(Listou());
    const QStringList linhas = VistaFalhas.Lista;
    const QDateTime primeira = Agora;
    // The erase and the next request are dated 90 s after the first scan.
    Agora = Agora.addSecs(90);
    Falhas->ApagarFalhas();
    ASSERT_TRUE(RodaAte([&] { return VistaFalhas.Lista.contains("FalhasApagadasSucesso"); }, 5000));
    VistaFalhas.Linhas.clear();
    Falhas->SolicitarFalhas();
    ASSERT_TRUE(Listou());

    const auto& varreduras = Logica->DiagnosticoAtual()->Varreduras().Itens();
    // Two scans: one for each request. The erase itself adds none.
    ASSERT_EQ(varreduras.size(), 2u);
    const TVarreduraFalhas& antes = varreduras[0];
    EXPECT_EQ(antes.Momento, primeira);
    EXPECT_FALSE(antes.AposApagar);
    ASSERT_EQ(antes.Falhas.size(), static_cast<size_t>(linhas.size()));
    // Each fault as its line shows it.
    for (size_t i = 0; i < antes.Falhas.size(); ++i) {
        const TFalhaVarredura& f = antes.Falhas[i];
        // Scan faults keep the order of the shown lines, and each line starts with "code -
        // description".
        EXPECT_TRUE(linhas.at(static_cast<qsizetype>(i)).startsWith(f.Codigo + " - " + f.Descricao))
            << linhas.at(static_cast<qsizetype>(i)).toStdString();
        EXPECT_EQ(f.Estado, TEstadoFalhaVarredura::esSimples);
    }
    const auto p0300 = std::find_if(antes.Falhas.begin(), antes.Falhas.end(),
                                    [](const TFalhaVarredura& f) { return f.Codigo == "P0300"; });
    ASSERT_NE(p0300, antes.Falhas.end());
    EXPECT_EQ(p0300->Descricao, "falha de ignição");
    EXPECT_EQ(p0300->Status, "presente");
    EXPECT_EQ(p0300->Mensagem, "circuito aberto");

    const TVarreduraFalhas& depois = varreduras[1];
    // The scan after the erase takes the clock at its request, so it is dated 90 s later and
    // flagged AposApagar.
    EXPECT_EQ(depois.Momento, Agora);
    EXPECT_TRUE(depois.AposApagar);
    // Only the permanent fault survives the erase; the other five are gone.
    ASSERT_EQ(depois.Falhas.size(), 1u) << VistaFalhas.Lista.join(u'\n').toStdString();
    EXPECT_EQ(depois.Falhas[0].Codigo, "B1234");
    // A fault still there after an erase is marked present rather than simple.
    EXPECT_EQ(depois.Falhas[0].Estado, TEstadoFalhaVarredura::esPresente);
    QStringList ausentes;
    for (const TFalhaVarredura& f : depois.Ausentes)
        ausentes.append(f.Codigo);
    // Sorted, because the order of the absent faults is not checked.
    ausentes.sort();
    EXPECT_EQ(ausentes, (QStringList{"1687", "ABC", "P0133", "P0300", "P0345"}));

    // The list says so too: the surviving fault marked, then the gone ones as they read
    // before the erase.
    EXPECT_EQ(VistaFalhas.Estados.last(), TEstadoFalhaVarredura::esPresente);
    // Expected list: the B1234 line from the first list, then the absent heading, then every other
    // first-list line prefixed "ausente: ".
    QStringList esperadas{linhas.filter("B1234").first(), "RelatorioFalhasAusentes"};
    for (const QString& linha : linhas)
        if (!linha.startsWith("B1234"))
            esperadas.append("ausente: " + linha);
    EXPECT_EQ(VistaFalhas.Lista, esperadas);
}

TEST_F(LogicaFalhasTest, TheReportHoldsTheReadingsAndOpensInTheViewer) {
    QTemporaryDir dados;
    // Reports go under a temporary data folder. It is cleared at the end so later tests don't
    // write into a deleted folder.
    Contexto().PastaDados = dados.path() + "/";
    Comunica(FalhasDeCadaTipo);
    Falhas->SolicitarFalhas();
    ASSERT_TRUE(Listou());
    Falhas->Relatorio();

    // The report file is named by the diagnosis ID under relatorios/.
    const QString arquivo =
        dados.path() + "/relatorios/relatorio_" + Logica->DiagnosticoAtual()->DiagID() + ".pdf";
    TDestinoRelatorioGravado& destino = VistaFalhas.Relatorios;
    EXPECT_EQ(destino.Gravados, QStringList{arquivo});
    EXPECT_EQ(destino.Abertos, QStringList{arquivo});
    for (const char* texto : {"P0300", "falha de ignição", "circuito aberto", "B1234",
                              "airbag do motorista", "memorizada"})
        EXPECT_TRUE(destino.Html.contains(QString::fromUtf8(texto))) << texto;
    // A report that is written and opened shows no dialog.
    EXPECT_TRUE(VistaFalhas.Dialogos.isEmpty());

    struct Caso {
        bool Grava;
        bool TemVisualizador;
        const char* Titulo;
    } const casos[] = {{true, false, "Informacao"}, {false, true, "Falha"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Titulo);
        VistaFalhas.Dialogos.clear();
        destino.Grava = c.Grava;
        destino.TemVisualizador = c.TemVisualizador;
        Falhas->Relatorio();
        ASSERT_EQ(VistaFalhas.Dialogos.size(), 1);
        // The message names the file, so the user can find it.
        EXPECT_TRUE(VistaFalhas.Dialogos[0].startsWith(QStringLiteral("Mensagem ") + c.Titulo));
        // The path in the dialog uses the platform's native separators.
        EXPECT_TRUE(VistaFalhas.Dialogos[0].contains(QDir::toNativeSeparators(arquivo)));
    }
    Contexto().PastaDados.clear();
}

TEST_F(LogicaFalhasTest, EraseNeverAcknowledgedFailsAfterTenSeconds) {
    TOpcoesSimulador opcoes;
    // The simulator leaves every command in this list unanswered, so the erase is never
    // acknowledged.
    opcoes.Injecao.ComandosSemResposta = {0x15};
    Comunica(FalhasDeCadaTipo, opcoes);
    const qint64 inicio = Sim->Agora();
    Falhas->ApagarFalhas();
    ASSERT_TRUE(RodaAte([&] { return !VistaFalhas.Dialogos.isEmpty(); }, 12000));
    // The failure comes no sooner than ten seconds after the erase request.
    EXPECT_GE(Sim->Agora() - inicio, 10000);
    EXPECT_EQ(VistaFalhas.Dialogos, QStringList{"Mensagem Falha FalhaAoApagarFalhas"});
    // The status box is hidden when the erase fails.
    EXPECT_EQ(VistaFalhas.Linhas.last(), "EscondeStatus");
    Roda(12000);
    // The erase timer fires once; twelve more seconds bring no second dialog.
    EXPECT_EQ(VistaFalhas.Dialogos.size(), 1);
}

TEST_F(LogicaFalhasTest, ClosingStopsTheWait) {
    RastroTeste rastro;
    Comunica(CenarioFalhas(R"("atraso_ms": 100000, "lista": [])"));
    Falhas->SolicitarFalhas();
    // The frame is closed while the 100-second delayed answer is still pending.
    Falhas->CloseFrame();
    // 45 s is past the 40-second wait, so a live timer would have counted down or shown the
    // give-up dialog.
    Roda(45000);
    EXPECT_TRUE(VistaFalhas.Dialogos.isEmpty());
    EXPECT_TRUE(VistaFalhas.Contagem.isEmpty());
    const QStringList linhas = rastro.Linhas();
    // The trace shows that the timers were stopped during the close.
    EXPECT_TRUE(linhas.contains("PararTimers - entrou"));
    EXPECT_TRUE(linhas.contains("PararTimers - saiu"));
    EXPECT_TRUE(linhas.contains("TframeFalhas.CloseFrame - frmBuscaFalhas"));
}

// The line of one fault on its own, as the command line shows it too.
TEST(LinhaFalha, NewKindIsLookedUpWithoutLeadingZeros) {
    // A one-entry catalogue whose code has no leading zeros.
    TListaFalhasDTB catalogo;
    auto airbag = std::make_unique<TClassFalhaDTB>();
    airbag->SetCodHexa(QStringLiteral("1234"));
    airbag->SetFalhaPC(QStringLiteral("B1234"));
    airbag->SetDescricao(QStringLiteral("airbag"));
    catalogo.Add(std::move(airbag));
    // Both title lookups return empty text, so the line comes only from the catalogue or the
    // fallback text.
    const TTitulosFalha semTitulos{[](qint64) { return QString(); },
                                   [](qint64) {
                                       return QString();
                                   }};
    TClassFalha falha;
    falha.SetTipoFalha(TTipoFalha::tfNew);
    falha.SetFalhaHexa(QStringLiteral("00 12 34"));
    falha.SetStatus(QStringLiteral("00"));
    falha.SetMsgAdicionalID(QStringLiteral("00"));
    // The new-kind code "00 12 34" is looked up as "1234", finds the airbag entry, and reads
    // "B1234 - airbag".
    EXPECT_EQ(TextoLinhaFalha(DescreveFalha(falha, catalogo, semTitulos, QStringLiteral("R"))),
              "B1234 - airbag");
    // With an empty catalogue the line shows the code without leading zeros and the given fallback
    // text: "1234 - reservado".
    EXPECT_EQ(TextoLinhaFalha(
                  DescreveFalha(falha, TListaFalhasDTB(), semTitulos, QStringLiteral("reservado"))),
              "1234 - reservado");
}

} // namespace
