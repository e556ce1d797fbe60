// Not a test: pictures of the Norvia login form's pages (terms, registration, login) over a
// window of the given size, for a person to look at. No service is needed: nothing is sent.
// Usage (under Xvfb): login_norvia_vitrine OUT_DIR WIDTH HEIGHT
#include "cloud/login/login_salvo.h"
#include "support/vitrine.h"
#include "ui/cloud/frm_login_norvia.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>

using namespace travenix;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const auto pedido = teste::TPedidoVitrine::Le(argc, argv);
    if (!pedido)
        return 2;
    teste::TBaseVitrine base;
    CalculaEscala(Contexto(), pedido->Largura, pedido->Altura);

    QWidget janela;
    janela.resize(pedido->Largura, pedido->Altura);
    janela.show();
    TLoginSalvo salvo(nullptr);
    TAmbienteLoginNorvia ambiente;
    ambiente.Rest = &TClass_RestLib::GetInstance();
    ambiente.Salvo = &salvo;
    TfrmLoginNorvia* form = AbreTermoDeUsoNorvia(&janela, ambiente, {});
    teste::FotoVitrine(janela, pedido->Arquivo(QStringLiteral("login_norvia_termo")));
    form->findChild<QAbstractButton*>(QStringLiteral("btnAceitar"))->click();
    form->findChild<QLineEdit*>(QStringLiteral("edtCadastroEmail"))
        ->setText(QStringLiteral("oficina@exemplo.com.br"));
    teste::FotoVitrine(janela, pedido->Arquivo(QStringLiteral("login_norvia_cadastro")));
    form->AbreLogin(QStringLiteral("mecanico@exemplo.com.br"));
    form->findChild<QLineEdit*>(QStringLiteral("edtSenha"))->setText(QStringLiteral("segredo"));
    teste::FotoVitrine(janela, pedido->Arquivo(QStringLiteral("login_norvia_login")));
    return 0;
}
