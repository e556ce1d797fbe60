/*
 * Reads the device's data into labelled lines and sets the device's clock. Each device action runs
 * through Executa, which shows a status, runs the action and catches Falha. Mostra replaces the
 * stored data. AcertaRelogio changes only the stored clock field, so the other lines repeat the
 * last read, with empty values shown as dashes before any read. A failure hides the status and
 * becomes either a warning message or the communication-failure event, depending on whether the
 * link is still up.
 */
#include "launch/logica_info_equipamento.h"

#include "common/falha.h"
#include "trace/debug.h"

namespace travenix {

namespace {

const QString SemValor = QStringLiteral("—");

} // namespace

TLogicaInfoEquipamento::TLogicaInfoEquipamento(TInfoEquipamento& AInfo,
                                               TVistaInfoEquipamento& AVista,
                                               TRelogioComputador AAgora)
    : FInfo(AInfo), FVista(AVista), FAgora(std::move(AAgora)) {}

// This is static and depends only on its argument. Each line holds a key, a label and a value, in
// a fixed display order.
QList<TLinhaInfo> TLogicaInfoEquipamento::Linhas(const TDadosEquipamento& d) {
    QList<TLinhaInfo> linhas = {
        {QStringLiteral("NrSerie"), QStringLiteral("Número de série"), d.NrSerie},
        {QStringLiteral("TipoEquipamento"), QStringLiteral("Equipamento"), d.TipoEquipamento},
        {QStringLiteral("VersaoFirmware"), QStringLiteral("Firmware"), d.VersaoFirmware},
        {QStringLiteral("VersaoServicePack"), QStringLiteral("Service pack"), d.VersaoServicePack},
        {QStringLiteral("VersaoScript"), QStringLiteral("Versão do script"), d.VersaoScript},
        {QStringLiteral("Idioma"), QStringLiteral("Idioma"), d.Idioma},
        {QStringLiteral("DataHora"), QStringLiteral("Relógio"), d.DataHora},
        {QStringLiteral("DataUltAtualizacao"), QStringLiteral("Última atualização"),
         d.DataUltAtualizacao},
        {QStringLiteral("QtdDiagnosticos"), QStringLiteral("Diagnósticos"), d.QtdDiagnosticos},
    };
    // A value the device reports empty (no script loaded) shows as a dash, not as a gap.
    for (TLinhaInfo& linha : linhas)
        if (linha.Valor.isEmpty())
            linha.Valor = SemValor;
    return linhas;
}

void TLogicaInfoEquipamento::Mostra() {
    Executa(QStringLiteral("Lendo informações do Tarvik"), [this] {
        FDados = FInfo.Le();
        FVista.MostraLinhas(Linhas(FDados));
    });
}

void TLogicaInfoEquipamento::AcertaRelogio() {
    const bool acertou = Executa(QStringLiteral("Acertando o relógio do Tarvik"), [this] {
        // The stored clock becomes what the device reports after being set, not the computer's
        // time that was sent.
        FDados.DataHora = FInfo.AcertaRelogio(FAgora());
        FVista.MostraLinhas(Linhas(FDados));
    });
    // The confirmation is shown only on success and quotes the clock the device returned.
    if (acertou)
        FVista.Mensagem(QStringLiteral("Informacao"),
                        QStringLiteral("Relógio do Tarvik acertado: ") + FDados.DataHora);
}

bool TLogicaInfoEquipamento::Executa(const QString& AStatus, const std::function<void()>& AAcao) {
    FVista.Status(AStatus);
    // Only Falha is caught here. Any other exception leaves Executa with the status still shown.
    try {
        AAcao();
    } catch (const Falha& falha) {
        TrataFalha(falha);
        return false;
    }
    FVista.EscondeStatus();
    return true;
}

void TLogicaInfoEquipamento::TrataFalha(const Falha& AFalha) {
    DebugText(AFalha.Texto());
    DebugSave(QStringLiteral("InfoEquipamentoErro"));
    // A device that still answers refused this one thing; one that does not has gone away.
    const bool linkAtivo = FInfo.LinkAtivo();
    FVista.EscondeStatus();
    // With the link down and no handler set, the failure leaves only the trace.
    if (linkAtivo)
        FVista.Mensagem(QStringLiteral("Atencao"), AFalha.Texto());
    else if (FEvent_FalhaComunicacao)
        FEvent_FalhaComunicacao();
}

} // namespace travenix
