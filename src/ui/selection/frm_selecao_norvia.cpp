// The selection screen's ways into Norvia: the Norvia screen and the report of a last tested
// system.
#include "context/program_context.h"
#include "selection/selecao_atual.h"
#include "selection/ultimos_sistemas.h"
#include "settings/conf_locais.h"
#include "trace/debug.h"
#include "ui/cloud/abre_relatorio.h"
#include "ui/cloud/entrada_norvia.h"
#include "ui/cloud/frm_norvia.h"
#include "ui/selection/frm_selecao.h"
#include "ui/selection/vista_acao_selecao.h"

#include <QListWidget>

namespace travenix {

namespace {

// The device's serial: the connected one's, else the one saved at the last connection.
int NrSerieConhecido() {
    const int nrSerie = static_cast<int>(SelecaoAtual().NrSerie);
    if (nrSerie != 0)
        return nrSerie;
    return ReadString(QStringLiteral("EQUIPAMENTO"), QStringLiteral("NR_SERIE")).toInt();
}

} // namespace

// The service must answer, and a login comes first when nobody is logged in; without a known
// device serial the device is connected first.
void TfrmSelecao::EntradaNorvia(TNotifyEvent aoEntrar) {
    TPassosEntradaNorvia passos;
    passos.AbreNorvia = [this, entra = std::move(aoEntrar)] {
        AtualizaIconeNorvia();
        entra();
    };
    passos.ConectaEquipamento = [this] {
        AcaoDiagnostico().Acao().Executa(TOrigemConexao::ocNorvia);
    };
    EntraNorvia(this, AmbienteNorvia(), FDialogosNorvia, NrSerieConhecido(), passos);
}

void TfrmSelecao::Norvia() {
    EntradaNorvia([this] {
        // The screen frees itself as it closes.
        AbreNorvia(this, AmbienteNorvia(), TTypeTab::tabRelatorio, LoginNorviaAtual().Email, {});
    });
}

// The entry leads to the report instead of the Norvia screen.
void TfrmSelecao::RelatorioNorvia(const QString& diagID) {
    EntradaNorvia([this, diagID] { AbreRelatorioDoUltimo(diagID); });
}

void TfrmSelecao::AbreRelatorioDoUltimo(const QString& diagID) {
    TListaDiagnosticos* historico = FLogica.UltimosTestados();
    TClassDiagnostico* registro = historico ? RegistroHistorico(*historico, diagID) : nullptr;
    if (!registro)
        return;
    // The device at hand names the report; without one, the device that made the record.
    const TSelecaoAtual& selecao = SelecaoAtual();
    const bool comEquipamento = !selecao.VersaoFirmware.isEmpty();
    AbreRelatorioDiagnostico(
        this, *registro, static_cast<int>(comEquipamento ? selecao.ServicePack : registro->SP()),
        comEquipamento ? selecao.VersaoFirmware : registro->Firmware(),
        [this, diagID] { RelatorioFechado(diagID); });
}

void TfrmSelecao::RelatorioFechado(const QString& diagID) {
    TListaDiagnosticos* historico = FLogica.UltimosTestados();
    if (!historico)
        return;
    try {
        SalvaHistorico(*historico, Contexto().PastaDados + ArquivoUltTestados);
    } catch (const std::exception& erro) {
        DebugText(QStringLiteral("Falha ao salvar lista últimos testados: ") +
                  QString::fromUtf8(erro.what()));
    }
    FLogica.MostraUltimosTestados();
    for (int i = 0; i < lstUltSistemas->count(); ++i) {
        if (lstUltSistemas->item(i)->data(Qt::UserRole).toString() == diagID) {
            lstUltSistemas->setCurrentRow(i);
            lstUltSistemas->scrollToItem(lstUltSistemas->item(i));
            break;
        }
    }
}

} // namespace travenix
