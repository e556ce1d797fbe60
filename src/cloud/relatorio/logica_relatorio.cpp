/*
 * Drives the report screen: it builds or opens the current report, stores a new one through the
 * REST calls and runs the two-step e-mail flow. Each service call sits under a TStatusNorvia
 * status and turns a thrown Falha into its text. That text is compared with TextoOk exactly like a
 * normal answer and shown through the view. The e-mail flow keeps its state in FEmailCliente.
 * EnviarEmail either confirms the customer's own address or asks for one, and the view's timer
 * then calls ConfirmaEmail to send to the typed address.
 */
#include "cloud/relatorio/logica_relatorio.h"

#include "cloud/relatorio/cria_relatorio.h"
#include "cloud/relatorio/tela_relatorio.h"
#include "cloud/rest/chamadas_relatorio.h"
#include "cloud/rest/respostas_rest.h"
#include "common/falha.h"
#include "diagnosis/session/diagnostico.h"
#include "trace/debug.h"

namespace travenix {

namespace {

const QString TituloFalha = QStringLiteral("Falha");
const QString Informacao = QStringLiteral("Informacao");
const QString Confirmacao = QStringLiteral("Confirmacao");
const QString EnviarRelatorioPara = QStringLiteral("EnviarRelatorioPara");

} // namespace

bool TLogicaRelatorio::RelatorioDoDiagnostico(TClassDiagnostico& ADiagnostico, int AServicePack,
                                              const QString& AFirmware) {
    // Cleared first, so a failed build or open leaves Atual() null rather than showing the
    // previous report.
    FAtual.reset();
    // A record that already has a report id opens the stored one instead of building a new report.
    if (!ADiagnostico.RelatorioID().isEmpty())
        return AbreRelatorioSalvo(ADiagnostico.RelatorioID());
    FAtual = CriaRelatorioDiagnostico(ADiagnostico, AServicePack, AFirmware, FLogin);
    if (!FAtual) {
        DebugText(QStringLiteral("Falha ao criar relatório"));
        return false;
    }
    // A new report starts with no typed address, so the e-mail button asks again.
    FEmailCliente.clear();
    // A record pointing at a report the service never stored would show "not found" forever.
    if (PreparaRelatorio())
        ADiagnostico.SetRelatorioID(FAtual->ID());
    // True even when storing failed: the report is still shown, and only the record keeps no id.
    return true;
}

bool TLogicaRelatorio::PreparaRelatorio() {
    TStatusNorvia preparando(FVista, QStringLiteral("PreparandoRelatorio"));
    // Stamped before the screen is built and the PUT is sent, so both use the same stamped report.
    FAtual->GeraID();
    FVista.MostraRelatorio(TelaRelatorio(*FAtual));
    QString resposta;
    {
        TStatusNorvia aguarde(FVista, QStringLiteral("Aguarde"));
        try {
            resposta = PutRelatorio(FRest, *FAtual);
        } catch (const Falha& falha) {
            // A thrown Falha becomes its text and is then shown like any answer other than OK.
            resposta = falha.Texto();
        }
    }
    if (resposta == TextoOk)
        return true;
    FVista.Mensagem(TituloFalha, QStringLiteral("FalhaSalvarRelatorio"), resposta);
    return false;
}

bool TLogicaRelatorio::AbreRelatorioSalvo(const QString& AId) {
    FAtual.reset();
    std::optional<TClassNVRelatorio> lido = GetRelatorio(FRest, AId);
    // The service answers an empty report when it has none with the id.
    if (!lido || !lido->Empresa() || !lido->Usuario()) {
        FVista.Mensagem(QStringLiteral("Atencao"), QStringLiteral("Relatório não localizado"));
        return false;
    }
    FAtual = std::move(lido);
    FEmailCliente.clear();
    FVista.MostraRelatorio(TelaRelatorio(*FAtual));
    return true;
}

void TLogicaRelatorio::EnviarEmail() {
    if (!FAtual)
        return;
    // An address typed earlier skips the prompt and goes straight to the timed confirmation.
    if (!FEmailCliente.isEmpty()) {
        FVista.IniciaConfirmacaoEmail();
        return;
    }
    const TClassNVCliente* cliente = FAtual->Cliente().get();
    // A customer with an e-mail is asked about directly and sent through PutRelatorioPorEmail,
    // with no timer and no typed address.
    if (cliente && !cliente->EMAIL().isEmpty()) {
        FVista.Pergunta(
            Confirmacao, EnviarRelatorioPara, cliente->EMAIL(),
            [this] { Envia([this] { return PutRelatorioPorEmail(FRest, *FAtual); }); }, [] {});
        return;
    }
    FVista.PedeEmail(
        QStringLiteral("Email"), QStringLiteral("Digite o e-mail para onde enviar o relatório:"),
        [this](const QString& email) {
            // An empty OK only informs the user and leaves FEmailCliente empty, so the next press
            // prompts again.
            if (email.isEmpty()) {
                FVista.Mensagem(Informacao, QStringLiteral("Nenhum e-mail informado"));
                return;
            }
            FEmailCliente = email;
            FVista.IniciaConfirmacaoEmail();
        },
        [] {});
}

void TLogicaRelatorio::ConfirmaEmail() {
    // Does nothing when the timer ends after the report is gone or the address was cleared.
    if (!FAtual || FEmailCliente.isEmpty())
        return;
    FVista.Pergunta(
        Confirmacao, EnviarRelatorioPara, FEmailCliente,
        [this] {
            Envia([this] {
                // The report id is sent as a number; QString::toLongLong gives 0 for an id that is
                // not numeric.
                return RelatorioPorEmail(FRest, FAtual->ID().toLongLong(), FEmailCliente);
            });
        },
        // The next press asks for an address again.
        [this] { FEmailCliente.clear(); });
}

// Same shape as PreparaRelatorio: the status closes before the outcome message is shown.
void TLogicaRelatorio::Envia(const std::function<QString()>& chamada) {
    QString resposta;
    {
        TStatusNorvia status(FVista, QStringLiteral("EnviandoEmail"));
        try {
            resposta = chamada();
        } catch (const Falha& falha) {
            resposta = falha.Texto();
        }
    }
    if (resposta == TextoOk)
        FVista.Mensagem(Informacao, QStringLiteral("RelatorioEnviadoPorEmail"));
    else
        FVista.Mensagem(TituloFalha, QStringLiteral("FalhaAoEnviarEmail"), resposta);
}

} // namespace travenix
