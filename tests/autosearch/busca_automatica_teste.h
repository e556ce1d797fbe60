#pragma once

// The automatic search's logic on the device simulator in process, its timers on the
// simulator's clock, over candidates of one vehicle and a small catalogue.
#include "autosearch/logica_busca_automatica.h"
#include "database/banco_teste.h"
#include "device/integration/conexao_simulador.h"
#include "device/protocol/codigos_tarvik.h"
#include "diagnosis/session/lista_diagnosticos_json.h"
#include "support/esquema_catalogo.h"
#include "support/qt_gtest.h"
#include "support/temporizadores_virtuais.h"
#include "vista_busca_gravada.h"

#include <gtest/gtest.h>
#include <vector>

namespace travenix::teste {

// Model 100; system 108 asks whether the car has air conditioning; message 30 has a title.
inline const char* const SqlCatalogoBusca = R"SQL(
INSERT INTO MONTADORAS VALUES (1, 'FIAT', 0, 1);
INSERT INTO GRUPO_MODELOS VALUES (10, 1, 'PALIO', 1);
INSERT INTO MODELOS VALUES (100, 10, '1.0 FIRE', 1);
INSERT INTO ASSOCIACAO_MODELO_SISTEMA VALUES
  (7, 100, 102, '2000', '2005', 0, 0, 0, 0, 0, 0, 33, 258, 3, '');
INSERT INTO INFO_SOLICITADA VALUES (1, 'O veículo tem ar condicionado?', 1, 2);
INSERT INTO OPCOES_INFO_SOLICITADA VALUES (1, 'SIM'), (2, 'NÃO');
INSERT INTO ASSOC_INFO_SOLICITADA VALUES (100, 108, 1);
INSERT INTO MSG_USUARIO VALUES (30, 'Ligue a ignição');
)SQL";

// A candidate of the vehicle and what the device holds for it (nothing when the script is
// empty).
struct TCandidatoTeste {
    int SistemaID = 0;
    QByteArray Script;
    QString Prog = QStringLiteral("V30102030405");
};

// The vehicle behind a system: the control unit's members and further members as given.
inline QByteArray Cenario(int sistema, const QByteArray& uce = R"("codigo": "UCE-1")",
                          const QByteArray& extra = {}) {
    return QByteArrayLiteral(R"({"formato": "tarvik-sim/1", "versao": "BA 1.0", "sistema": )") +
           QByteArray::number(sistema) + QByteArrayLiteral(R"(, "uce": {)") + uce +
           QByteArrayLiteral("}") + extra + QByteArrayLiteral("}");
}
// A control unit that takes ten minutes to answer: no link, not even a refusal, while probed.
inline const QByteArray Silencioso = Cenario(0, R"("codigo": "UCE-0", "atraso_ms": 600000)");
inline const QByteArray DuasFalhas = R"(, "falhas": {"lista": [
    {"tipo": "generico", "pagina": 0, "codigo": "01", "status": "12", "msg": "23"},
    {"tipo": "generico", "pagina": 0, "codigo": "02", "status": "12", "msg": "23"}]})";
inline const QByteArray PerguntaAC = R"(, "informacoes": [{"comando": "40", "aceitas": [1]}])";

class BuscaAutomaticaTest : public BancoTeste {
protected:
    void SetUp() override {
        GravaDescricao({Tabela("DESCRITA", {{"ID", ftInteger, -1, true, false, true}})});
        Abre();
        Executa(QString::fromUtf8(SqlEsquemaCatalogo));
        Executa(QString::fromUtf8(SqlCatalogoBusca));
    }
    // The sessions record through the logic: they go after it, before the fixture's end.
    void TearDown() override {
        Logica.reset();
        Diag.reset();
        Descartadas.clear();
    }

    // The device holding the candidates' scripts, connected over serial, and the search's
    // logic over the candidates (not started).
    void Prepara(const QList<TCandidatoTeste>& candidatos, TTypeConexao tipo = tcUSB) {
        Sim = std::make_unique<TarvikSimulator>(TOpcoesSimulador{});
        for (const TCandidatoTeste& c : candidatos) {
            if (!c.Script.isEmpty())
                Sim->Armazenamento().Grava(
                    QStringLiteral("%1.flx").arg(c.SistemaID, 5, 10, QLatin1Char('0')), c.Script);
            Lista.Add(Candidato(c.SistemaID, c.Prog));
        }
        Diag = NovaSessao();
        if (tipo == tcBluetooth) {
            Diag->Tarvik().Conectar(QStringLiteral("BT-SIM-0001"), tcBluetooth);
            QString erro;
            for (const qint64 fim = Sim->Agora() + 100; Sim->Agora() < fim;)
                Diag->Tarvik().FazerLeitura(erro);
        } else {
            ASSERT_TRUE(Diag->Tarvik().LocalizarTarvikNaUSB(QStringLiteral("/dev/ttyUSB0")));
        }
        Selecao.MontadoraDesc = QStringLiteral("FIAT");
        Selecao.GrupoDesc = QStringLiteral("PALIO");
        Selecao.ModeloDesc = QStringLiteral("1.0 FIRE");
        Timers = std::make_unique<TTemporizadoresVirtuais>([this] { return Sim->Agora(); },
                                                           [this](qint64 ms) { Sim->Avanca(ms); });
        Logica = std::make_unique<TLogicaBuscaAutomatica>(
            TAmbienteBuscaAutomatica{[this] { return Diag.get(); },
                                     [this] { Descartadas.push_back(std::move(Diag)); },
                                     dm,
                                     {},
                                     Selecao,
                                     [this] { return TDadosVerificacaoScript{}; },
                                     ArquivoBusca(),
                                     Timers->Fabrica(),
                                     [this](int ms) { Sim->Avanca(ms); },
                                     [this] {
                                         return Sim->Agora();
                                     }},
            Vista);
        Logica->SetEvent_Close([this] { Eventos.append(QStringLiteral("EventClose")); });
        Logica->SetEvent_ErroBusca([this](const QString& chave) { Eventos.append(chave); });
        // The selection screen creates the session and looks for the device, whose connected
        // event then reaches the search.
        Logica->SetEvent_CriaDiag([this](int tag) {
            Eventos.append(QStringLiteral("EventCriaDiag %1").arg(tag));
            CriadaEm = Sim->Agora();
            Diag = NovaSessao();
        });
        Logica->SetEvent_LocalizarUSB([this] {
            Eventos.append(QStringLiteral("EventLocalizarUSB"));
            if (AoLocalizar)
                AoLocalizar();
            else
                Diag->Tarvik().LocalizarTarvikNaUSB(QStringLiteral("/dev/ttyUSB0"));
        });
    }

    std::unique_ptr<TClassDiagnostico> Candidato(int sistema, const QString& prog) const {
        auto c = std::make_unique<TClassDiagnostico>();
        c->SetMontadoraID(1);
        c->SetMontadoraDesc(QStringLiteral("FIAT"));
        c->SetGrupoID(10);
        c->SetGrupoDesc(QStringLiteral("PALIO"));
        c->SetModeloID(100);
        c->SetModeloDesc(QStringLiteral("1.0 FIRE"));
        c->SetModeloFlx(258);
        c->SetSistemaID(sistema);
        c->SetSistemaDesc(QStringLiteral("SISTEMA %1").arg(sistema));
        c->SetAdaptadorID(3);
        c->SetAdaptadorProg(prog);
        c->SetDe(QStringLiteral("2000"));
        c->SetAte(QStringLiteral("2005"));
        return c;
    }

    // A session on the same device; what it sends is kept with the system then probed.
    std::unique_ptr<TClassDiagTarvik> NovaSessao() {
        auto diag = std::make_unique<TClassDiagTarvik>(
            QStringLiteral("/tmp/"),
            [this] {
                auto conexao = std::make_unique<TConexaoSimulador>(*Sim);
                Link = conexao.get();
                return conexao;
            },
            [this] { return Sim->Agora(); });
        diag->Tarvik().SetEvent_BytesEnviados([this](const HexaString& frame) {
            const TClassDiagnostico* atual = Logica ? Logica->Atual() : nullptr;
            Quadros.append({atual ? atual->SistemaID() : 0, frame});
        });
        return diag;
    }

    void Inicia() {
        Logica->AbreBuscaAutomatica(Lista, [this](TOrigemConexao origem) {
            Eventos.append(QStringLiteral("Click %1").arg(static_cast<int>(origem)));
        });
    }
    // Runs the search to its end (and the error it raises, if any).
    bool Termina(qint64 ms = 600000) {
        const bool terminou = Timers->RodaAte([&] { return !Logica->Buscando(); }, ms);
        Timers->Roda(1);
        return terminou;
    }
    bool RodaAte(const std::function<bool()>& condicao, qint64 ms = 600000) {
        return Timers->RodaAte(condicao, ms);
    }
    // Probing system s in step e.
    bool Em(int s, TTypeEtapasBuscaAutom e) const {
        return Logica->Atual() && Logica->Atual()->SistemaID() == s && Logica->Etapa() == e;
    }

    // The data of the frames of this command code sent while system s was probed.
    QStringList DadosEnviados(int s, quint8 codigo) const {
        QStringList dados;
        for (const auto& [sistema, q] : Quadros) {
            const QStringList bytes = q.mid(2).split(u' ');
            if (sistema == s && bytes.value(1) == CodigoHexa(codigo))
                dados << bytes.mid(4, bytes.first().toInt(nullptr, 16) - 3).join(u' ');
        }
        return dados;
    }
    QList<TLinhaBusca> Rows() const { return Vista.Linhas_; }

    QString ArquivoBusca() const { return Pasta() + ArquivoBuscaAutomatica; }

    // Declared in the order they are needed: the logic goes first, the device last.
    QStringList Eventos;
    QList<std::pair<int, QString>> Quadros;
    std::unique_ptr<TarvikSimulator> Sim;
    TConexaoSimulador* Link = nullptr;
    std::vector<std::unique_ptr<TClassDiagTarvik>> Descartadas;
    std::unique_ptr<TClassDiagTarvik> Diag;
    std::function<void()> AoLocalizar;
    qint64 CriadaEm = -1;
    TSelecaoAtual Selecao;
    TListaDiagnosticos Lista{TTipoListaDiagnostico::ldBuscaAutomaticaSistema};
    TVistaBuscaGravada Vista;
    std::unique_ptr<TTemporizadoresVirtuais> Timers;
    std::unique_ptr<TLogicaBuscaAutomatica> Logica;
};

} // namespace travenix::teste
