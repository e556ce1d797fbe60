/*
 * Runs the fault frame's Norvia solutions logic against terminal views. SolucoesCli checks that
 * the service root answers, then logs in through a session that shares `login` with the later
 * logic. Each fault line's JSON goes to TLogicaSolucoes, which reports through IconeLinha whether
 * a fault has solutions. Details are then loaded for every flagged line, with the chosen fault
 * last, followed by the like and new-solution steps. TNorviaCli views keep the first message as
 * the failure and answer every question yes; the returned string is that failure or the function's
 * own text, and it is empty on success.
 */
#include "solucoes_cli.h"

#include "cloud/login/sessao_norvia.h"
#include "cloud/rest/chamadas_login.h"
#include "cloud/rest/raizes.h"
#include "cloud/solucoes/logica_nova_solucao.h"
#include "diagnosis/session/lista_diagnosticos_json.h"

#include "json/json_lib.h"

namespace travenix {

namespace {

// What every Norvia view of the road shares: no status box, questions answered yes, and the
// first message kept as the failure (with the service's answer, when it gave one).
template <class TVista> class TNorviaCli : public TVista {
public:
    // There is no status box on the terminal, so status calls are dropped.
    void Status(const QString&) override {}
    void EscondeStatus() override {}
    void Mensagem(const QString&, const QString& chave, const QString& detalhe) override {
        // Later messages never overwrite the first; the result is "key" or "key: detail".
        if (Falha.isEmpty())
            Falha = detalhe.isEmpty() ? chave : chave + QStringLiteral(": ") + detalhe;
    }
    void Pergunta(const QString&, const QString&, const QString&, std::function<void()> aoSim,
                  std::function<void()>) override {
        // Every question takes its yes branch, and the no callback is never run.
        aoSim();
    }

    QString Falha;
};

// The fault frame's list and detail view as lines.
class TVistaSolucoesCli : public TNorviaCli<TVistaSolucoes> {
public:
    TVistaSolucoesCli(QTextStream& saida, const QList<TVistaFalhasCli::TLinha>& linhas)
        : FSaida(saida), FLinhas(linhas), FIcones(linhas.size(), false) {}

    void IconeLinha(int linha, bool comSolucoes) override { FIcones[linha] = comSolucoes; }
    void SelecionaLinha(int) override {}
    void MostraDetalhe(const TDetalheFalha& detalhe,
                       const TClassListaSolucoesComEmpresaObj& solucoes) override {
        FSaida << "solutions for " << detalhe.Codigo << ':' << (solucoes.empty() ? " none" : "")
               << '\n';
        for (qsizetype i = 0; i < static_cast<qsizetype>(solucoes.size()); ++i)
            EscreveSolucao(i, solucoes[i]);
        FSaida.flush();
    }
    void AtualizaSolucao(int indice, const TClassSolucaoComEmpresaViewModel& solucao) override {
        // After a like toggle, the new state is printed and the solution rewritten; Atualizadas
        // counts these updates so SolucoesCli can tell whether the like reached the view.
        FSaida << (solucao.LIKED() ? "liked" : "unliked") << '\n';
        EscreveSolucao(indice, solucao);
        ++Atualizadas;
    }
    void MostraDicasLista() override {}
    void MostraDicasRota() override {}

    bool ComSolucoes(int linha) const { return FIcones.at(linha); }
    // Every fault line with its cloud icon.
    void EscreveIcones() {
        for (int linha = 0; linha < FLinhas.size(); ++linha)
            if (!FLinhas[linha].Json.isEmpty())
                FSaida << (FIcones[linha] ? "known solutions: " : "no solutions: ")
                       << FLinhas[linha].Texto << '\n';
    }

    int Atualizadas = 0;

private:
    void EscreveSolucao(qsizetype indice, const TClassSolucaoComEmpresaViewModel& solucao) {
        // Solutions are numbered from 1, which is the numbering --like N uses.
        FSaida << "  " << indice + 1 << ". " << solucao.DESCRICAO() << " ("
               << solucao.NOME_EMPRESA() << ", " << solucao.LIKES() << " likes"
               << (solucao.LIKED() ? ", liked" : "") << ")\n";
    }

    QTextStream& FSaida;
    const QList<TVistaFalhasCli::TLinha>& FLinhas;
    QList<bool> FIcones;
};

// The solution editor: its texts are the terminal's own.
class TVistaNovaSolucaoCli : public TNorviaCli<TVistaNovaSolucao> {
public:
    void MostraEditor(const QString&, const QString&, const QString&) override {}
    void Contador(const QString&) override {}
    void EscondeBotaoSalvar() override {}
    // Only ResultadoSalva counts as stored; any other result code leaves Salva false.
    void Resultado(int codigo) override { Salva = codigo == TLogicaNovaSolucao::ResultadoSalva; }

    bool Salva = false;
};

// The line of the fault with this code; -1 when the list has none.
int LinhaDaFalha(const QList<TVistaFalhasCli::TLinha>& linhas, const QString& codigo) {
    for (int linha = 0; linha < linhas.size(); ++linha) {
        // Lines with no JSON are skipped, and the code is compared case-insensitively with the
        // parsed fault's FalhaPC.
        if (linhas[linha].Json.isEmpty())
            continue;
        const auto falha = FalhaDeJson(TJsonLib::ConvertJsonStrToObj(linhas[linha].Json));
        if (falha && falha->FalhaPC().compare(codigo, Qt::CaseInsensitive) == 0)
            return linha;
    }
    return -1;
}

} // namespace

QString SolucoesCli(const TOpcoesCli& opcoes, const QList<TVistaFalhasCli::TLinha>& linhas,
                    TLogicaSolucoes::TDiagnosticoAtual diagnostico, QTextStream& saida) {
    TClass_RestLib rest;
    TEstadoLoginNorvia login;
    TVistaSolucoesCli vista(saida, linhas);
    TSessaoNorvia sessao(rest, vista, login);
    // This key is returned when the service is unreachable, or when its check fails without a
    // message.
    const QString foraDoAr = QStringLiteral("ServidorOffline");
    // The same online check is handed to TLogicaNovaSolucao for its save.
    const auto online = [&rest] {
        return ServidorOnline(rest, RaizServico());
    };
    // The service root is checked before any login attempt.
    if (!online())
        return foraDoAr;
    if (!sessao.LoginNorvia(opcoes.Email, opcoes.Senha))
        return vista.Falha.isEmpty() ? QStringLiteral("no login to Norvia as ") + opcoes.Email
                                     : vista.Falha;
    // A record the login could do without (the operator, the devices) is no failure here.
    vista.Falha.clear();
    TSolucoesFalha solucoes;
    TLogicaSolucoes logica(rest, vista, solucoes, std::move(diagnostico), login);
    QStringList registros;
    // Every line goes in, including those without JSON, so the logic's row indices match the
    // view's lines.
    for (const TVistaFalhasCli::TLinha& linha : linhas)
        registros << linha.Json;
    logica.NovaLista(registros);
    logica.VerificaSolucoes();
    if (!logica.ServidorOK())
        return vista.Falha.isEmpty() ? foraDoAr : vista.Falha;
    vista.EscreveIcones();
    const int escolhida =
        opcoes.FalhaEscolhida.isEmpty() ? -1 : LinhaDaFalha(linhas, opcoes.FalhaEscolhida);
    // A --fault that matches no listed line is an error, not an empty result.
    if (!opcoes.FalhaEscolhida.isEmpty() && escolhida < 0)
        return QStringLiteral("no fault ") + opcoes.FalhaEscolhida + QStringLiteral(" listed");
    // The chosen line is skipped here so that its detail loads last, right before the like and
    // new-solution steps that act on it.
    for (int linha = 0; linha < linhas.size(); ++linha)
        if (vista.ComSolucoes(linha) && linha != escolhida)
            logica.CarregaDetalheFalha(linha);
    if (escolhida < 0)
        return vista.Falha;
    logica.CarregaDetalheFalha(escolhida);
    if (opcoes.Curtir) {
        // N counts from 1, so a fault with 3 solutions rejects --like 4; the logic then gets N -
        // 1.
        if (*opcoes.Curtir > static_cast<int>(solucoes.Solucoes.size()))
            return QStringLiteral("%1 has no solution %2")
                .arg(opcoes.FalhaEscolhida)
                .arg(*opcoes.Curtir);
        logica.AlternaLike(*opcoes.Curtir - 1);
        // No AtualizaSolucao call means the toggled solution never came back from the logic.
        if (vista.Atualizadas == 0)
            return QStringLiteral("the like was not stored");
    }
    if (!opcoes.NovaSolucao.isEmpty()) {
        TVistaNovaSolucaoCli editor;
        // The editor has its own view, so a save failure is read from `editor.Falha`, not from
        // `vista`.
        TLogicaNovaSolucao nova(rest, editor, solucoes, online, login);
        nova.AddSolucao();
        nova.Salvar(opcoes.NovaSolucao);
        if (!editor.Salva)
            return editor.Falha;
        saida << "solution stored\n";
        // The solutions logic is told that its list changed once the new solution is stored.
        logica.SolucoesAlteradas();
    }
    saida.flush();
    return vista.Falha;
}

} // namespace travenix
