// The real road without a screen: the catalogue loaded into the controller, the device
// simulator on a pty behind the program's own connection, faults, live values, one actuator
// test, one adjustment with a data request, and the history record of it all.
#include "database/catalogo_teste.h"
#include "diagnosis/model/valor_parametro.h"
#include "diagnosis/session/carrega_catalogo.h"
#include "diagnosis/session/consulta_status_catalogo.h"
#include "diagnosis/session/diag_tarvik.h"
#include "diagnosis/session/lista_diagnosticos.h"
#include "processo_tarvik_sim.h"

#include <QRegularExpression>

using namespace travenix;
using namespace travenix::teste;

namespace {

// Scenario the simulator runs for system 1000 with model 44. Every fault frame kind appears
// exactly once, so PorTipo can pick each one out unambiguously. Actuator 1 reports status 310 when
// started. Adjustment 1 asks for 4 entries under id 320 and then ends itself after a 100 ms wait.
const char* const Cenario = R"JSON({
  "formato": "tarvik-sim/1",
  "versao": "IAW 4AF 2.01",
  "sistema": 1000,
  "modelos": [44],
  "uce": { "atraso_ms": 50, "codigo": "IAW4AF" },
  "falhas": {
    "atraso_ms": 50,
    "lista": [
      { "tipo": "novo", "codigo": "16 87", "status": "08", "msg": "01" },
      { "tipo": "novo_ext", "codigo": "04 12", "status": "03", "msg": "00 01" },
      { "tipo": "generico", "pagina": 0, "codigo": "01", "status": "12", "msg": "23" },
      { "tipo": "reservado", "codigo": "12 34" },
      { "tipo": "conhecido", "pagina": 1, "codigo": "85" }
    ]
  },
  "parametros": [
    { "id": 1, "formato": "82", "sinal": { "tipo": "rampa", "de": 800, "ate": 3000, "periodo_ms": 2000 } },
    { "id": 2, "formato": "12", "sinal": { "tipo": "seno", "media": 14, "amplitude": 0.5, "periodo_ms": 4000 } },
    { "id": 10, "formato": "8F", "sinal": { "tipo": "constante", "valor": 4 } },
    { "id": 11, "formato": "91", "sinal": { "tipo": "rampa", "de": 3725, "ate": 40000, "periodo_ms": 10000 } },
    { "id": 12, "formato": "6F", "sinal": { "tipo": "texto", "valor": "9BWZZZ377VT004251" } }
  ],
  "atuadores": [
    { "id": 1, "parametros": [1, 2], "inicia": [ { "status": 310 } ] }
  ],
  "ajustes": [
    { "id": 1, "parametros": [1],
      "configura": [ { "entrada": 320, "qtd": 4 } ],
      "inicia": [ { "status2": 321 }, { "espera_ms": 100 }, { "fim": true } ] }
  ]
})JSON";

// The shared small catalogue, with descriptions for the scenario's faults and its status,
// duration and text parameters, and the actuators in the current tables; pair: model 100,
// system 1000.
const char* const SqlExtra = R"SQL(
INSERT INTO FALHAS VALUES (31, 2, '1687', 'P1687', 0, 1), (32, 2, '412', 'P0412', 0, 2),
  (33, 2, '01', 'P0123', 1, 3), (34, 2, '85', 'P0005', 133, 1);
INSERT INTO PARAMETROS VALUES (10, 'válvula EGR', 'EGR', NULL),
  (11, 'tempo de funcionamento', 'TF', NULL), (12, 'chassi', 'VIN', NULL);
INSERT INTO PARAMETROS_POR_GRUPO VALUES (5, 10, 'NOR', 4), (5, 11, 'NOR', 5), (5, 12, 'NOR', 6);
INSERT INTO ASSOCIACAO_GRUPO_ATUADORES SELECT * FROM ASSOCIACAO_GRUPO_ATUADORES_OLD;
UPDATE ASSOCIACAO_GRUPO_ATUADORES SET INICIA_ATUANDO = 1 WHERE ID_ATUADOR = 1;
)SQL";

// Builds on CatalogoTeste's shared catalogue and runs the device simulator as a separate process.
// Its connection is reached through a pty link inside a temporary folder.
class DiagTarvikPontaAPonta : public CatalogoTeste {
protected:
    void SetUp() override {
        // The base SetUp must run first: it creates the tables and rows that SqlExtra inserts into
        // and copies from.
        CatalogoTeste::SetUp();
        Executa(QString::fromUtf8(SqlExtra));
        // The status-parameter query is installed through a free function, not on the fixture, so
        // TearDown has to remove it again.
        InstalaConsultaStatusParametro(dm, Teste(false));
    }
    void TearDown() override { SetConsultaStatusParametro({}); }

    // Reads outside any wait until the condition holds or the time limit passes.
    bool LerAte(const std::function<bool()>& condicao, qint64 ms) {
        // Uses the real monotonic clock, because the simulator here is another process. The
        // in-process fixture measures against the simulator's own clock instead.
        const qint64 fim = RelogioMonotonico()() + ms;
        QString erro;
        // Each pass performs one read on the connection, so incoming frames are only handled while
        // this loop runs. The condition is checked once more after the deadline, and that final
        // result decides the return value.
        while (!condicao() && RelogioMonotonico()() < fim)
            Diag->Tarvik().FazerLeitura(erro);
        return condicao();
    }

    static QString Mostrado(const TClassParametro& p) {
        // Formats the raw value by the parameter's format code and format string, producing the
        // text a screen would show.
        return FormataValorParametro(p.Value(), p.Formato(), p.FormatoStr());
    }

    // The parameter a screen would show, made visible.
    TClassParametro* Mostra(quint32 id) {
        // GetParam can return null for an id missing from the loaded lists, so the visibility flag
        // is only set on a found parameter.
        TClassParametro* p = Diag->GetParam(id);
        if (p)
            p->SetVisible(true);
        return p;
    }

    const TClassFalha* PorTipo(TTipoFalha tipo) const {
        // Returns the first fault of the given kind. The scenario has one of each, so first is
        // also only.
        for (const auto& f : Diag->ListaFalhas())
            if (f->TipoFalha() == tipo)
                return f.get();
        return nullptr;
    }

    // The catalogue description a read fault is matched to.
    const TClassFalhaDTB* Descricao(const TClassFalha& f) const {
        // Old known and generic faults are matched by their scanner id. The new kinds are matched
        // by their hex code instead.
        switch (f.TipoFalha()) {
        case TTipoFalha::tfOldConhecido:
        case TTipoFalha::tfGenerico:
            return Diag->ListaFalhasDTB().GetFalhaByScannerID(f.ID());
        case TTipoFalha::tfNew:
        case TTipoFalha::tfNewMsgAdicExt: {
            QString hexa = HexaSemEspacos(f.FalhaHexa());
            // The catalogue stores codes without leading zeros. For example, "04 12" becomes
            // "0412" and then "412", which matches FALHAS row 32. A code made only of zeros would
            // end up empty.
            while (hexa.startsWith(u'0'))
                hexa.remove(0, 1);
            return Diag->ListaFalhasDTB().GetFalhaByHexa(hexa);
        }
        default:
            // Reserved faults and any other kinds have no description, so the caller gets null.
            return nullptr;
        }
    }

    // Holds the script, the pty link and the history file, and removes them all when the fixture
    // is destroyed.
    QTemporaryDir pasta;
    // The simulator executable path comes from a build-time macro. The process is started by
    // Inicia in the test, not here.
    TProcessoTarvikSim sim{QStringLiteral(TARVIK_SIM_EXE)};
    std::unique_ptr<TClassDiagTarvik> Diag;
};

TEST_F(DiagTarvikPontaAPonta, ADiagnosisFromCatalogueToHistory) {
    // The system into the controller.
    Diag = std::make_unique<TClassDiagTarvik>(pasta.path() + u'/');
    // Model 100 and system 1000 select the pair SqlExtra adds to. One call fills all five
    // controller lists.
    CarregaCatalogoSistema(dm, Teste(false), 100, 1000,
                           {Diag->ListaFalhasDTB(), Diag->ParametrosSVG(), Diag->ParametrosCVG(),
                            Diag->ListaAtuadores(), Diag->ListaAjustes()});
    ASSERT_EQ(Diag->ParametrosSVG().Count(), 5);
    ASSERT_EQ(Diag->ParametrosCVG().Count(), 2);
    ASSERT_EQ(Diag->ListaAtuadores().Count(), 2);
    ASSERT_EQ(Diag->ListaAjustes().Count(), 1);

    // The device on a pty, found by the program's connection; script loaded, vehicle up.
    const QString script = pasta.filePath(QStringLiteral("01000.flx"));
    // The five-digit name 01000.flx is what CarregarFLX(1000) looks for in the folder.
    GravaArquivo(script, Cenario);
    const QString link = pasta.filePath(QStringLiteral("tarvik"));
    // On success Inicia returns the link path it created; the stream rate is 200.
    ASSERT_EQ(sim.Inicia(link, {"--arquivo", script, "--taxa-continuo", "200"}), link);
    TClass_Tarvik& t = Diag->Tarvik();
    ASSERT_TRUE(t.LocalizarTarvikNaUSB(link));
    ASSERT_TRUE(t.Reset());
    ASSERT_TRUE(t.CarregarFLX(1000));
    t.ProgramarModeloFLX(44);
    t.InicioComunicacao();
    // Nothing arrives without reads, so the protocol only becomes active while LerAte is polling.
    ASSERT_TRUE(LerAte([&] { return t.ProtocoloAtivo() == protAtivo; }, 5000));

    // Faults of every frame kind, matched to their descriptions.
    Diag->SolicitaFalhas();
    // Five is the number of faults in the scenario; waiting for all of them ensures every frame
    // kind was parsed.
    ASSERT_TRUE(LerAte([&] { return Diag->ListaFalhas().Count() == 5; }, 5000));
    struct Esperada {
        TTipoFalha tipo;
        QString hexa, falhaPC;
    };
    const Esperada esperadas[] = {{TTipoFalha::tfNew, "16 87", "P1687"},
                                  {TTipoFalha::tfNewMsgAdicExt, "04 12", "P0412"},
                                  {TTipoFalha::tfGenerico, "01", "P0123"},
                                  {TTipoFalha::tfOldReservado, "12 34", ""},
                                  {TTipoFalha::tfOldConhecido, "85", "P0005"}};
    for (const Esperada& e : esperadas) {
        const TClassFalha* achada = PorTipo(e.tipo);
        ASSERT_NE(achada, nullptr) << static_cast<int>(e.tipo);
        EXPECT_EQ(achada->FalhaHexa(), e.hexa);
        const TClassFalhaDTB* desc = Descricao(*achada);
        EXPECT_EQ(desc ? desc->FalhaPC() : QString(), e.falhaPC) << e.hexa;
    }
    EXPECT_EQ(PorTipo(TTipoFalha::tfNewMsgAdicExt)->MsgAdicionalID(), QStringLiteral("00 01"));
    EXPECT_EQ(PorTipo(TTipoFalha::tfGenerico)->CodPCBU(), QStringLiteral("P0123"));
    // The page comes from the scenario's "pagina": 1 entry for the known fault.
    EXPECT_EQ(PorTipo(TTipoFalha::tfOldConhecido)->PaginaFalha(), 1u);

    // Three parameters streamed: values arrive formatted by their kind, and move.
    TClassParametro* rotacao = Mostra(1);
    TClassParametro* tempo = Mostra(11);
    TClassParametro* chassi = Mostra(12);
    ASSERT_TRUE(rotacao && tempo && chassi);
    // IniciarContinuoVisible streams only the listed ids that are visible, which is why Mostra is
    // called first.
    ASSERT_TRUE(Diag->IniciarContinuoVisible({1, 11, 12}));
    // The text parameter's value is fixed, so its arrival marks the first frame of the stream
    // being decoded.
    ASSERT_TRUE(
        LerAte([&] { return Mostrado(*chassi) == QStringLiteral("9BWZZZ377VT004251"); }, 5000));
    const QString rotacao1 = Mostrado(*rotacao), tempo1 = Mostrado(*tempo);
    EXPECT_TRUE(QRegularExpression("^\\d+$").match(rotacao1).hasMatch()) << rotacao1;
    EXPECT_TRUE(QRegularExpression("^\\d+:\\d\\d:\\d\\d$").match(tempo1).hasMatch()) << tempo1;
    // Parameters 1 and 11 are ramps in the scenario, so within 5 s both shown values must differ
    // from the first reading.
    ASSERT_TRUE(
        LerAte([&] { return Mostrado(*rotacao) != rotacao1 && Mostrado(*tempo) != tempo1; }, 5000));
    EXPECT_TRUE(QRegularExpression("^\\d+:\\d\\d:\\d\\d$").match(Mostrado(*tempo)).hasMatch());
    // Clears visibility so the next stream carries parameter 10 alone.
    Diag->ResetParamVisible();
    TClassParametro* egr = Mostra(10);
    ASSERT_TRUE(Diag->IniciarContinuoVisible({10}));
    ASSERT_TRUE(LerAte([&] { return !egr->Value().isEmpty(); }, 5000));
    // Parameter 10 holds a constant in the scenario, and its format turns that value into this
    // text rather than a number.
    EXPECT_EQ(Mostrado(*egr), QStringLiteral("Aberto"));
    Diag->FinalizaContinuo();
    EXPECT_FALSE(t.EmContinuo());

    // One actuator test: started right away, its own parameters streamed, then finished.
    QList<int> status;
    t.SetEvent_MostraStatusUsuario([&](int id) { status << id; });
    int finalizados = 0;
    // One counter serves both the actuator and the adjustment, so it is expected to reach 1 and
    // then 2.
    t.SetEvent_AtuadorAjusteFinalizado([&] { ++finalizados; });
    Diag->SetAtuador(1);
    // SqlExtra set INICIA_ATUANDO for actuator 1, so the start command is sent here and Iniciado
    // is already true.
    ASSERT_TRUE(Diag->ComandosIniciaAtuador());
    EXPECT_TRUE(Diag->AtuadorEmUso()->Iniciado());
    // The test's own copy of parameter 1, separate from the one in the main list.
    TClassParametro* doTeste = Diag->AtuadorEmUso()->GetParamByID(1);
    ASSERT_NE(doTeste, nullptr);
    // Status 310 is the one the scenario's actuator "inicia" step reports.
    ASSERT_TRUE(LerAte([&] { return !doTeste->Value().isEmpty() && status.contains(310); }, 5000));
    Diag->FinalizaAtuador();
    ASSERT_TRUE(LerAte([&] { return finalizados == 1; }, 5000));
    // Called once the device has reported the end, releasing the actuator in use before an
    // adjustment is selected.
    Diag->AtuadorAjusteFinalizado();

    // One adjustment whose configuration asks for data: answered, started, ended by the device.
    int pedido = 0, qtd = 0;
    // The scenario's "configura" step asks for entry 320 with 4 characters.
    t.SetEvent_EntradaDados([&](int id, int n) {
        pedido = id;
        qtd = n;
    });
    Diag->SetAjuste(1);
    ASSERT_TRUE(Diag->ComandosIniciaAjuste());
    ASSERT_TRUE(LerAte([&] { return pedido == 320; }, 5000));
    EXPECT_EQ(qtd, 4);
    // The answer's length matches the 4 characters requested.
    t.RespondeEntradaDados(QStringLiteral("1234"), Diag->AjusteEmUso()->EntradaDados());
    Diag->IniciaAjuste();
    EXPECT_TRUE(Diag->AjusteEmUso()->Iniciado());
    // The scenario ends the adjustment itself, after status 321 and a 100 ms wait, which raises
    // the shared counter to 2.
    ASSERT_TRUE(LerAte([&] { return finalizados == 2; }, 5000));
    EXPECT_FALSE(t.EmAjuste());
    Diag->AtuadorAjusteFinalizado();
    Diag->FinalizaContinuo();

    // The history record of this diagnosis, written and read back.
    TListaDiagnosticos historico(TTipoListaDiagnostico::ldUltimosSistemas);
    // The record is keyed by the device serial, index 1, the service pack and the firmware. Its
    // date and time come from the moment it is created.
    TClassDiagnostico* d = historico.Add(std::make_unique<TClassDiagnostico>(
        static_cast<quint32>(t.NrSerie()), 1u, static_cast<quint32>(t.VersaoServicePack()),
        t.VersaoFirmware()));
    d->SetSistemaID(1000);
    d->SetModeloID(100);
    d->SetModeloFlx(44);
    d->SetComunicou(true);
    d->SetSistemaDesc(QStringLiteral("INJEÇÃO ELETRÔNICA IAW 4AF"));
    for (const auto& f : Diag->ListaFalhas()) {
        auto registro = std::make_unique<TClassFalhaDTB>();
        // Faults with a description copy its catalogue fields. The reserved fault has none, so it
        // keeps its spaceless hex code as FalhaPC, and all five faults are recorded.
        if (const TClassFalhaDTB* desc = Descricao(*f)) {
            registro->SetGrupoID(desc->GrupoID());
            registro->SetFalhaPC(desc->FalhaPC());
            registro->SetScannerID(desc->ScannerID());
            registro->SetTituloID(desc->TituloID());
            registro->SetDescricao(desc->Descricao());
        } else {
            registro->SetFalhaPC(HexaSemEspacos(f->FalhaHexa()));
        }
        registro->SetFalhaID(static_cast<quint32>(f->ID()));
        registro->SetCodHexa(f->FalhaHexa());
        registro->SetStatusID(f->StatusID());
        d->ListaFalhas().Add(std::move(registro));
    }
    const QString arquivo = pasta.filePath(QStringLiteral("ult_testados.ini"));
    // Written as an INI file in the temporary folder, then read back into a fresh list.
    ASSERT_TRUE(historico.SaveToFileIni(arquivo));
    TListaDiagnosticos lido(TTipoListaDiagnostico::ldUltimosSistemas);
    ASSERT_TRUE(lido.LoadFromFileIni(arquivo));
    ASSERT_EQ(lido.Count(), 1);
    const TClassDiagnostico& l = *lido.Items(0);
    EXPECT_EQ(l.DiagID(), d->DiagID());
    // Expects a fixed serial number back, which shows the device's serial went through the file as
    // a number.
    EXPECT_EQ(l.NrSerie(), 100234u);
    EXPECT_EQ(l.Firmware(), d->Firmware());
    EXPECT_EQ(l.SP(), d->SP());
    EXPECT_EQ(l.SistemaID(), 1000);
    EXPECT_EQ(l.ModeloFlx(), 44);
    EXPECT_TRUE(l.Comunicou());
    EXPECT_EQ(l.SistemaDesc(), d->SistemaDesc());
    // Date and time were fixed when the record was created, so they must come back unchanged.
    EXPECT_EQ(l.Data(), d->Data());
    EXPECT_EQ(l.Hora(), d->Hora());
    ASSERT_EQ(l.ListaFalhas().Count(), 5);
    // The loop assumes faults keep their order through the file, comparing them by index.
    for (int i = 0; i < 5; ++i) {
        const TClassFalhaDTB& a = *l.ListaFalhas().Items(i);
        const TClassFalhaDTB& b = *d->ListaFalhas().Items(i);
        EXPECT_EQ(a.FalhaPC(), b.FalhaPC()) << i;
        EXPECT_EQ(a.CodHexa(), b.CodHexa()) << i;
        EXPECT_EQ(a.Descricao(), b.Descricao()) << i;
        EXPECT_EQ(a.ScannerID(), b.ScannerID()) << i;
        EXPECT_EQ(a.FalhaID(), b.FalhaID()) << i;
        EXPECT_EQ(a.StatusID(), b.StatusID()) << i;
        EXPECT_EQ(a.GrupoID(), b.GrupoID()) << i;
    }
}

} // namespace
