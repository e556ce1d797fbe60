// Not a test: pictures of the Norvia login form's pages (terms, registration, login) over a
// window of the given size, for a person to look at. No service is needed: nothing is sent.
// Usage (under Xvfb): login_norvia_vitrine OUT_DIR WIDTH HEIGHT
#include "cloud/login/login_salvo.h"
#include "context/program_context.h"
#include "settings/conf_locais.h"
#include "settings/json_ini.h"
#include "support/espera_eventos.h"
#include "ui/cloud/frm_login_norvia.h"
#include "ui/images/dm_images.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <cstdlib>

using namespace travenix;

namespace {

void Foto(QWidget& janela, const QString& pasta, const QString& pagina) {
    teste::ProcessaEventos(300);
    janela.grab().save(QStringLiteral("%1/login_norvia_%2_%3x%4.png")
                           .arg(pasta, pagina)
                           .arg(janela.width())
                           .arg(janela.height()));
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 4)
        return 2;
    const QString pasta = QString::fromLocal8Bit(argv[1]);
    const int largura = std::atoi(argv[2]);
    const int altura = std::atoi(argv[3]);
    QTemporaryDir base;
    Contexto().PastaBase = base.path() + u'/';
    DefineConfLocais(std::make_unique<TClass_JsonIni>());
    CriaDmImages();
    CalculaEscala(Contexto(), largura, altura);

    QWidget janela;
    janela.resize(largura, altura);
    janela.show();
    TLoginSalvo salvo(nullptr);
    TAmbienteLoginNorvia ambiente;
    ambiente.Rest = &TClass_RestLib::GetInstance();
    ambiente.Salvo = &salvo;
    TfrmLoginNorvia* form = AbreTermoDeUsoNorvia(&janela, ambiente, {});
    Foto(janela, pasta, QStringLiteral("termo"));
    form->findChild<QAbstractButton*>(QStringLiteral("btnAceitar"))->click();
    form->findChild<QLineEdit*>(QStringLiteral("edtCadastroEmail"))
        ->setText(QStringLiteral("oficina@exemplo.com.br"));
    Foto(janela, pasta, QStringLiteral("cadastro"));
    form->AbreLogin(QStringLiteral("mecanico@exemplo.com.br"));
    form->findChild<QLineEdit*>(QStringLiteral("edtSenha"))->setText(QStringLiteral("segredo"));
    Foto(janela, pasta, QStringLiteral("login"));
    LiberaDmImages();
    DefineConfLocais(nullptr);
    return 0;
}
