/*
 * Implements the cloud side of the fault list. NovaLista stores each line's fault JSON and bumps
 * FGeracao. VerificaSolucoes builds a query of the faults not yet known with solutions, checks the
 * DICAS terms and asks QtdSolucoes. MontaIcones then lights each line and merges the answers into
 * FSolucoes.FalhasNuvem. The service calls run a local event loop, so after each wait FVida and
 * FGeracao are checked, and the result is dropped when the object died or the list changed.
 * SelecionaLinha, Move and CarregaDetalheFalha fill FDetalhe and the shared solution list;
 * AlternaLike updates one solution's likes.
 */
#include "cloud/solucoes/logica_solucoes.h"

#include "cloud/rest/chamadas_solucoes.h"
#include "cloud/rest/chamadas_termos.h"
#include "common/falha.h"
#include "context/program_context.h"
#include "diagnosis/session/diagnostico.h"
#include "diagnosis/session/lista_diagnosticos_json.h"
#include "i18n/dicionario.h"
#include "settings/tutorial_norvia.h"
#include "trace/debug.h"

#include "json/json_lib.h"
#include <utility>

namespace travenix {

namespace {

QString TresDigitos(qsizetype n) {
    // Zero-padded to at least three digits: 7 gives "007", while 1234 stays "1234".
    return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
}

const TClassFalhasComQtdSolucoesViewModel* Resposta(const TClassListaFalhaObjQtd& resposta,
                                                    const TClassFalhaDTB& falha) {
    // The first answer record matching both the code and the description; null when none matches.
    for (const auto& r : resposta)
        if (r.FALHA_PC() == falha.FalhaPC() && r.FALHA_DESC() == falha.DescMsgAdic())
            return &r;
    return nullptr;
}

// Raises Falha when the line's record does not read.
TClassFalhaDTB LeFalha(const QString& json) {
    const QJsonValue valor = TJsonLib::ConvertJsonStrToObj(json);
    if (!valor.isObject())
        throw Falha(QStringLiteral("Falha da linha ilegível: ") + json.left(200));
    return *FalhaDeJson(valor);
}

} // namespace

TLogicaSolucoes::TLogicaSolucoes(const TClass_RestLib& rest, TVistaSolucoes& vista,
                                 TSolucoesFalha& solucoes, TDiagnosticoAtual diagnostico,
                                 const TEstadoLoginNorvia& login)
    : FRest(rest), FVista(vista), FSolucoes(solucoes), FDiagnostico(std::move(diagnostico)),
      FLogin(login) {}

qint64 TLogicaSolucoes::Empresa() const {
    return FLogin.Empresa ? FLogin.Empresa->ID() : 0;
}

void TLogicaSolucoes::NovoDiagnostico() {
    FDicaListaDevida = true;
    FDicaRotaDevida = true;
}

void TLogicaSolucoes::NovaLista(QStringList linhas) {
    FLinhas = std::move(linhas);
    // Lines of the new list do not respond until a fresh check answers.
    FServidorOK = false;
    FDicasPrimeiraVez = true;
    FLinhaAtual = -1;
    ++FGeracao;
}

std::optional<TClassFalhaDTB> TLogicaSolucoes::FalhaDaLinha(int linha) const {
    // An index out of range or a message line gives nothing without parsing.
    if (linha < 0 || linha >= FLinhas.size() || FLinhas.at(linha).isEmpty())
        return std::nullopt;
    try {
        return LeFalha(FLinhas.at(linha));
    } catch (const Falha& erro) {
        DebugText(QStringLiteral("Falha ao ler a falha da linha: ") + erro.Texto());
        return std::nullopt;
    }
}

// ---- the check --------------------------------------------------------------------------------

void TLogicaSolucoes::VerificaSolucoes() {
    const int geracao = FGeracao;
    // The weak copy tells whether this object was destroyed during a nested event loop; FVida is
    // never touched after a wait.
    const std::weak_ptr<bool> vida = FVida;
    // Cleared first, so lines ignore clicks while the check runs.
    FServidorOK = false;
    const TClassDiagnostico* diagnostico = FDiagnostico();
    TClassListaFalhaObj consulta;
    try {
        consulta = ListaConsulta(diagnostico);
    } catch (const Falha& erro) {
        // A line that does not read is a fault of the program: said, and no icon lit.
        FVista.Mensagem(QStringLiteral("Falha"),
                        QStringLiteral("Falha ao montar lista para consulta: \n") + erro.Texto());
        // With no answer every line's icon is set off.
        MontaIcones(std::nullopt, consulta);
        return;
    }
    const qint64 empresa = Empresa();
    std::optional<TClassListaFalhaObjQtd> resposta;
    // False when the terms lookup failed; then no query is sent and every icon goes off.
    bool respondeu = TermosDicas(empresa);
    if (vida.expired() || geracao != FGeracao)
        return;
    // Every fault already known with solutions: nothing to ask, the list decides.
    if (respondeu && consulta.empty())
        resposta.emplace();
    else if (respondeu) {
        try {
            // A failure leaves resposta empty, so respondeu becomes false below.
            resposta = QtdSolucoes(FRest, empresa, consulta);
        } catch (const Falha& erro) {
            // Returns before touching any member once the object is gone.
            if (vida.expired())
                return;
            DebugText(QStringLiteral("Falha ao consultar servidor: \n") + erro.Texto());
        }
        if (vida.expired() || geracao != FGeracao)
            return;
        respondeu = resposta.has_value();
    }
    MontaIcones(resposta, consulta);
    // Set after the icons, so clicks are accepted only once the icons reflect the answer.
    FServidorOK = respondeu;
    // Only over a list whose lines answer a touch: the tips say so.
    if (respondeu && DicaDevida(FDicaListaDevida))
        FVista.MostraDicasLista();
}

// One query record per fault the list does not know with solutions yet.
TClassListaFalhaObj TLogicaSolucoes::ListaConsulta(const TClassDiagnostico* diagnostico) {
    // LeFalha raises on the first unreadable line, which abandons the whole query.
    TClassListaFalhaObj consulta;
    for (const QString& json : FLinhas) {
        if (json.isEmpty())
            continue;
        const TClassFalhaDTB falha = LeFalha(json);
        const TClassFalhaObj* conhecida =
            FSolucoes.FalhaNuvem(falha.FalhaPC(), falha.DescMsgAdic());
        // A fault known with zero solutions is asked about again; only those known with solutions
        // are skipped.
        if (conhecida && conhecida->QTD_SOLUCOES() > 0)
            continue;
        TClassFalhaObj registro;
        // Without a diagnosis the system goes as id 0 with an empty description.
        registro.SetSISTEMA_ID(diagnostico ? diagnostico->SistemaID() : 0);
        registro.SetSISTEMA_STR(diagnostico ? diagnostico->SistemaSimplesDesc() : QString());
        registro.SetFALHA_PC(falha.FalhaPC());
        registro.SetFALHA_DESC(falha.DescMsgAdic());
        registro.SetQTD(0);
        registro.SetQTD_TRAVENIX(1);
        consulta.push_back(registro);
    }
    return consulta;
}

bool TLogicaSolucoes::TermosDicas(qint64 empresa) {
    const TRegistroTermo termo = ExisteRegistroTermo(FRest, empresa, TermoDicas);
    if (termo.Falhou)
        return false;
    if (!termo.Existe)
        AceitarTermo(FRest, empresa, TermoDicas);
    return true;
}

void TLogicaSolucoes::MontaIcones(const std::optional<TClassListaFalhaObjQtd>& resposta,
                                  const TClassListaFalhaObj& consulta) {
    for (int linha = 0; linha < FLinhas.size(); ++linha) {
        const std::optional<TClassFalhaDTB> falha = FalhaDaLinha(linha);
        if (!falha || !resposta) {
            FVista.IconeLinha(linha, false);
            continue;
        }
        TClassFalhaObj* conhecida = FSolucoes.FalhaNuvem(falha->FalhaPC(), falha->DescMsgAdic());
        if (const auto* r = Resposta(*resposta, *falha)) {
            if (!conhecida) {
                // A fault the service answered for but FalhasNuvem lacks is added from its query
                // record, so later checks skip it once it has solutions.
                for (const TClassFalhaObj& registro : consulta)
                    if (registro.FALHA_PC() == r->FALHA_PC() &&
                        registro.FALHA_DESC() == r->FALHA_DESC())
                        conhecida = &FSolucoes.FalhasNuvem.emplace_back(registro);
            }
            if (conhecida) {
                // The known record takes the answer's id and solution count.
                conhecida->SetID(r->ID());
                conhecida->SetQTD_SOLUCOES(r->QTD_SOLUCOES());
            }
            FVista.IconeLinha(linha, r->QTD_SOLUCOES() > 0);
        } else
            FVista.IconeLinha(linha, conhecida && conhecida->QTD_SOLUCOES() > 0);
    }
}

// ---- the details ----------------------------------------------------------------------------

void TLogicaSolucoes::SelecionaLinha(int linha) {
    if (!FServidorOK || !FalhaDaLinha(linha))
        return;
    // Without a login the hub is asked, and only when it has registered the event; otherwise the
    // click does nothing.
    if (FLogin.Logado())
        CarregaDetalheFalha(linha);
    else if (FEvent_SolicitaLogin)
        FEvent_SolicitaLogin(linha);
}

void TLogicaSolucoes::CarregaDetalheFalha(int linha) {
    std::optional<TClassFalhaDTB> falha = FalhaDaLinha(linha);
    if (!falha)
        return;
    TStatusNorvia status(FVista, QStringLiteral("Aguarde"));
    FLinhaAtual = linha;
    FVista.SelecionaLinha(linha);
    const TClassDiagnostico* diagnostico = FDiagnostico();
    // The total comes from the diagnosis's stored faults, not from FLinhas: the third line of 12
    // reads "003 / 012".
    const qsizetype gravadas = diagnostico ? diagnostico->ListaFalhas().Count() : 0;
    FDetalhe.Codigo = falha->FalhaPC();
    FDetalhe.Descricao = falha->DescCompleta();
    FDetalhe.Contador = Traduz(QStringLiteral("TotalFalhas")) + QStringLiteral(": ") +
                        TresDigitos(linha + 1) + QStringLiteral(" / ") + TresDigitos(gravadas);
    // The arrows show only with more than one stored fault.
    FDetalhe.Setas = gravadas > 1;
    FSolucoes.FalhaAtual = std::move(falha);
    // Cleared before the request, so a failure or an empty answer shows no solutions rather than
    // the previous fault's.
    FSolucoes.Solucoes.clear();
    try {
        if (auto lista = GetSolucoes(FRest, Empresa(), FSolucoes.IdFalhaAtual()))
            FSolucoes.Solucoes = std::move(*lista);
    } catch (const Falha& erro) {
        DebugText(QStringLiteral("Falha ao consultar soluções: ") + erro.Texto());
    }
    FVista.MostraDetalhe(FDetalhe, FSolucoes.Solucoes);
    // The access log is written once per list, on its first detail view.
    if (FDicasPrimeiraVez) {
        FDicasPrimeiraVez = false;
        GravaLogAcesso(FRest, Empresa(),
                       diagnostico ? QString::number(diagnostico->NrSerie()) : QString(),
                       diagnostico ? diagnostico->SistemaID() : 0);
        if (DicaDevida(FDicaRotaDevida))
            FVista.MostraDicasRota();
    }
}

void TLogicaSolucoes::Move(int passo) {
    const int total = static_cast<int>(FLinhas.size());
    if (total == 0)
        return;
    int linha = FLinhaAtual;
    // Message lines are skipped; a list of one fault comes back to it.
    for (int i = 0; i < total; ++i) {
        linha = ((linha + passo) % total + total) % total;
        if (FalhaDaLinha(linha)) {
            CarregaDetalheFalha(linha);
            return;
        }
    }
}

void TLogicaSolucoes::SolucoesAlteradas() {
    FVista.MostraDetalhe(FDetalhe, FSolucoes.Solucoes);
}

// ---- the tutorial's tips --------------------------------------------------------------------

bool TLogicaSolucoes::DicaDevida(bool& devida) {
    // The flag is spent before the setting is read, so a tip not shown because of the setting is
    // not due again in this diagnosis.
    return std::exchange(devida, false) && MostraDicasFalha();
}

void TLogicaSolucoes::NaoMostrarDicas() {
    FDicaListaDevida = false;
    FDicaRotaDevida = false;
    GravaMostraDicasFalha(false, Contexto().PastaBase);
}

// ---- likes ----------------------------------------------------------------------------------

void TLogicaSolucoes::AlternaLike(int indice) {
    // Likes work only after a check has answered and for an index inside the shared list.
    if (!FServidorOK || indice < 0 || indice >= static_cast<int>(FSolucoes.Solucoes.size()))
        return;
    TClassSolucaoComEmpresaViewModel& solucao = FSolucoes.Solucoes[indice];
    const qint64 falha = FSolucoes.IdFalhaAtual();
    const bool curtida = solucao.LIKED();
    const int likes = curtida ? RemoveLike(FRest, Empresa(), falha, solucao.ID())
                              : AddLike(FRest, Empresa(), falha, solucao.ID());
    // A like taken gives at least this one; 0 is a call that failed.
    if (!curtida && likes == 0)
        return;
    // A removal is applied whatever count comes back, including 0.
    solucao.SetLIKES(likes);
    solucao.SetLIKED(!curtida);
    FVista.AtualizaSolucao(indice, solucao);
}

} // namespace travenix
