// Not a test: pictures of the Norvia report screen over a window of the given size, for a
// person to look at: a report with company, customer and faults with and without solution,
// the same with the e-mail popup, and a report without faults. No service is needed.
// Usage (under Xvfb): relatorio_vitrine OUT_DIR WIDTH HEIGHT
#include "cloud/relatorio/tela_relatorio.h"
#include "i18n/dicionario.h"
#include "support/vitrine.h"
#include "ui/cloud/frm_relatorio.h"
#include "ui/toolkit/input_dados.h"

#include <QApplication>

using namespace travenix;

namespace {

// Each picture is saved under the name "relatorio_" followed by nome, inside the folder given on
// the command line.
void Foto(QWidget& janela, const teste::TPedidoVitrine& pedido, const QString& nome) {
    teste::FotoVitrine(janela, pedido.Arquivo(QStringLiteral("relatorio_") + nome), 600);
}

// An empty solucao gives a fault with no solution text.
TClassRelatorioFalha Falha(const QString& codigo, const QString& descricao,
                           const QString& solucao) {
    TClassRelatorioFalha falha;
    falha.SetFALHA_PC(codigo);
    falha.SetDESCRICAO(descricao);
    falha.Solucao().SetDescricao(solucao);
    return falha;
}

// Builds a report with every part the screen can show, so the "completo" picture covers the
// company, the customer, the vehicle and faults both with and without a solution.
TClassNVRelatorio Relatorio() {
    auto empresa = std::make_shared<TClassNVEmpresa>();
    empresa->SetRazao_Social(QStringLiteral("Oficina Demonstração Ltda"));
    empresa->SetCNPJ(QStringLiteral("11222333000181"));
    empresa->SetEndereco(QStringLiteral("Avenida dos Mecânicos"));
    empresa->SetNumero(QStringLiteral("1500"));
    empresa->SetCidade(QStringLiteral("Campinas"));
    empresa->SetEstado(QStringLiteral("SP"));
    empresa->SetSite(QStringLiteral("www.oficinademo.com.br"));
    // Three phone numbers, all with area code 19, so the company block shows more than one phone.
    for (const char* numero : {"32345678", "987654321", "33334444"}) {
        TClassNVTelefone telefone;
        telefone.SetDDD(QStringLiteral("19"));
        telefone.SetTelefone(QString::fromLatin1(numero));
        empresa->ListaTelefone().push_back(telefone);
    }
    auto operador = std::make_shared<TClassNVUsuario>();
    operador->SetNome(QStringLiteral("Carlos Mecânico"));
    auto cliente = std::make_shared<TClassNVCliente>();
    cliente->SetNOME(QStringLiteral("Bruno Souza"));
    cliente->SetEMAIL(QStringLiteral("bruno@cliente.com.br"));
    TClassNVVeiculo veiculo;
    veiculo.SetPLACA(QStringLiteral("ABC-1234"));
    veiculo.SetMONTADORA_STR(QStringLiteral("FIAT"));
    veiculo.SetGRUPO_MODELO_STR(QStringLiteral("PALIO"));
    veiculo.SetMODELO_STR(QStringLiteral("1.0 FIRE"));
    veiculo.SetANO(2008);
    // The one vehicle is marked as selected.
    veiculo.SetSelecionado(true);
    cliente->ListaVeiculos().push_back(veiculo);

    TClassNVRelatorio relatorio;
    relatorio.SetEmpresa(empresa);
    relatorio.SetUsuario(operador);
    relatorio.SetCliente(cliente);
    relatorio.SetData(QStringLiteral("09/03/2024"));
    relatorio.SetHora(QStringLiteral("14:05:09"));
    TClassRelatorioLogPorCF secao;
    secao.ListaFalhas().push_back(
        Falha(QStringLiteral("P0100"), QStringLiteral("Circuito do sensor de fluxo de ar (MAF)"),
              QStringLiteral("Limpar o conector do sensor MAF e conferir a alimentação de 5 V "
                             "no pino 3 com a ignição ligada.")));
    secao.ListaFalhas().push_back(Falha(
        QStringLiteral("P0300"),
        QStringLiteral("Falha de ignição aleatória ou múltipla detectada nos cilindros"), {}));
    secao.ListaFalhas().push_back(Falha(QStringLiteral("P0112"),
                                        QStringLiteral("Sensor de temperatura do ar - sinal baixo"),
                                        QStringLiteral("Trocar o sensor IAT.")));
    relatorio.ListaLogs().push_back(secao);
    // A second section with no faults, after the first section with its three faults.
    relatorio.ListaLogs().push_back(TClassRelatorioLogPorCF());
    return relatorio;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const auto pedido = teste::TPedidoVitrine::Le(argc, argv);
    // Exit code 2 means the command-line request could not be read; 0 means all three pictures
    // were taken.
    if (!pedido)
        return 2;
    TDicionario::Inicializa(QStringLiteral(TRAVENIX_SOURCE_DIR) +
                                QStringLiteral("/data/i18n/dic_travenix_msgs.ini"),
                            QStringLiteral("PT"));
    // The images are created before the report form, and released only after it is deleted.
    CriaDmImages();
    CalculaEscala(Contexto(), pedido->Largura, pedido->Altura);

    QWidget janela;
    janela.resize(pedido->Largura, pedido->Altura);
    janela.show();
    // The form is a child of janela, so it appears inside the window of the requested size.
    auto* frm = new TfrmRelatorio(&janela);
    TClassNVRelatorio relatorio = Relatorio();
    frm->MostraRelatorio(TelaRelatorio(relatorio));
    Foto(janela, *pedido, QStringLiteral("completo"));
    // The e-mail popup is opened only for its picture, so both callbacks do nothing.
    frm->PedeEmail(
        QStringLiteral("Email"), QStringLiteral("Digite o e-mail para onde enviar o relatório:"),
        [](const QString&) {}, [] {});
    Foto(janela, *pedido, QStringLiteral("email"));
    DesanexaPopupEntradaDados();

    // The report is cut down to one section and that section's faults are cleared, and the
    // customer is removed, so the last picture shows a report with no customer and no faults.
    relatorio.SetCliente(nullptr);
    relatorio.ListaLogs().resize(1);
    relatorio.ListaLogs()[0].ListaFalhas().clear();
    frm->MostraRelatorio(TelaRelatorio(relatorio));
    Foto(janela, *pedido, QStringLiteral("sem_falhas"));
    // The form is deleted before LiberaDmImages and TDicionario::Finaliza, the reverse of the
    // order in which they were set up.
    delete frm;
    LiberaDmImages();
    TDicionario::Finaliza();
    return 0;
}
