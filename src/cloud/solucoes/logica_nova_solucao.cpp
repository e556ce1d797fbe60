/*
 * Drives the new-solution editor through its view. AddSolucao opens it for the current fault of
 * the shared TSolucoesFalha, and TextoAlterado keeps the counter of characters left. Salvar checks
 * the connection, repeated texts and the fault id before posting. A stored solution goes into the
 * same shared Solucoes list the fault details show.
 */
#include "cloud/solucoes/logica_nova_solucao.h"

#include "cloud/rest/chamadas_solucoes.h"
#include "common/falha.h"
#include "i18n/dicionario.h"
#include "i18n/formata_texto.h"
#include "trace/debug.h"

#include <algorithm>
#include <optional>

namespace travenix {

void TLogicaNovaSolucao::AddSolucao() {
    // With no current fault the editor shows an empty fault text.
    const QString falha = FSolucoes.FalhaAtual
                              ? FSolucoes.FalhaAtual->FalhaPC() + QStringLiteral(" - ") +
                                    FSolucoes.FalhaAtual->DescMsgAdic()
                              : QString();
    FVista.MostraEditor(TraduzUpper(QStringLiteral("NovaSolucao")), falha,
                        Traduz(QStringLiteral("SalvarSolucao")));
    // The counter starts full, with the numbers 100 and 100 put into the CharDisp text.
    TextoAlterado({});
}

void TLogicaNovaSolucao::TextoAlterado(const QString& texto) {
    // Text beyond the limit gives a negative count; 103 characters show -3.
    FVista.Contador(FormataTexto(
        Traduz(QStringLiteral("CharDisp")),
        {QString::number(MaxCaracteres - texto.size()), QString::number(MaxCaracteres)}));
}

void TLogicaNovaSolucao::Salvar(const QString& texto) {
    if (!FTemInternet()) {
        FVista.Mensagem(QStringLiteral("Atencao"), QStringLiteral("NaoTemInternet"));
        return;
    }
    // Repetition is checked case-insensitively by upper-casing both sides, so "troca" matches
    // "TROCA"; spaces are not trimmed.
    const QString procurado = texto.toUpper();
    if (std::any_of(FSolucoes.Solucoes.begin(), FSolucoes.Solucoes.end(),
                    [&](const auto& s) { return s.DESCRICAO().toUpper() == procurado; })) {
        FVista.Mensagem(QStringLiteral("Atencao"), QStringLiteral("SolucaoRepetida"));
        return;
    }
    const qint64 falha = FSolucoes.IdFalhaAtual();
    // A negative id means there is no current fault whose id is known.
    if (falha < 0) {
        FVista.Mensagem(QStringLiteral("Atencao"), QStringLiteral("ErroLocalizarFalha"));
        return;
    }
    std::optional<TClassSolucaoObj> gravada;
    {
        // The status is scoped so the wait indicator ends before the result or the message is
        // shown.
        TStatusNorvia status(FVista, QStringLiteral("Aguarde"));
        TClassEditorSolucaoParaFalhaViewModel nova;
        nova.SetDESCRICAO(texto);
        // Without a logged company the solution is sent with company id 0.
        nova.SetEMPRESA_ID(FLogin.Empresa ? FLogin.Empresa->ID() : 0);
        try {
            gravada = PostNovaSolucao(FRest, falha, nova);
        } catch (const Falha& erro) {
            // The failure only goes to the trace; the user sees FalhaSalvarSolucao below.
            DebugText(QStringLiteral("Falha ao salvar solução: ") + erro.Texto());
        }
        if (gravada) {
            FVista.EscondeBotaoSalvar();
            Insere(*gravada);
        }
    }
    if (gravada)
        FVista.Resultado(ResultadoSalva);
    else
        FVista.Mensagem(QStringLiteral("Atencao"), QStringLiteral("FalhaSalvarSolucao"));
}

void TLogicaNovaSolucao::Insere(const TClassSolucaoObj& gravada) {
    const QString nome = FLogin.Empresa ? FLogin.Empresa->Razao_Social() : QString();
    TClassSolucaoComEmpresaViewModel nova;
    nova.SetID(gravada.ID());
    nova.SetDESCRICAO(gravada.DESCRICAO());
    nova.SetLIKES(gravada.LIKES());
    nova.SetNOME_EMPRESA(nome);
    nova.SetLIKED(false);
    nova.SetINDICE(1);
    auto& lista = FSolucoes.Solucoes;
    // The insertion point is the first solution of another company name: after the leading run of
    // this company's ones, at the front of an empty list, or at the end when every entry has this
    // name.
    const auto depois = std::find_if(lista.begin(), lista.end(),
                                     [&](const auto& s) { return s.NOME_EMPRESA() != nome; });
    lista.insert(depois, nova);
}

} // namespace travenix
