#pragma once

#include "i18n/dicionario.h"
#include "login_norvia_teste.h"
#include "selection/selecao_atual.h"
#include "support/dialogo_mensagem.h"
#include "ui/cloud/frm_login_norvia.h"
#include "ui/images/dm_images.h"
#include "ui/selection/ambiente_tela_selecao.h"
#include "ui/selection/frm_selecao.h"
#include "ui/toolkit/frm_mensagem.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStackedWidget>
#include <QTest>

namespace travenix::teste {

// The selection screen on its test catalogue with the local service: the login form is opened
// from its side menu, or over it with the service's client of the test.
class TelaLoginNorvia : public BancadaLogin {
protected:
    void SetUp() override {
        BancadaLogin::SetUp();
        LoginNorviaAtual() = TEstadoLoginNorvia{};
        FFrm = std::make_unique<TfrmSelecao>(nullptr);
        FFrm->resize(480, 800);
        FFrm->ShowModalidades();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FFrm.get()));
    }
    void TearDown() override {
        FFrm.reset();
        SelecaoAtual().NrSerie = 0;
        LoginNorviaAtual() = TEstadoLoginNorvia{};
        BancadaLogin::TearDown();
    }

    template <class T> static T* Filho(QObject* pai, const char* nome) {
        T* filho = pai ? pai->findChild<T*>(QString::fromLatin1(nome)) : nullptr;
        EXPECT_NE(filho, nullptr) << nome;
        return filho;
    }
    TfrmLoginNorvia* Form() const { return FFrm->findChild<TfrmLoginNorvia*>(); }
    QString Pagina() const {
        return Filho<QStackedWidget>(Form(), "tbcLogin")->currentWidget()->objectName();
    }
    void Clica(QObject* pai, const char* botao) {
        QTest::mouseClick(Filho<QAbstractButton>(pai, botao), Qt::LeftButton);
    }
    void Menu(const char* item) {
        Clica(FFrm.get(), "btnMenu");
        Clica(FFrm.get(), item);
    }
    bool Icone(const char* nome) const {
        return Filho<QLabel>(FFrm.get(), "imgNorvia")->pixmap().toImage() ==
               DmImages()->Imagem(QString::fromLatin1(nome), QSize(36, 36)).toImage();
    }
    // The form over the screen with the test's client; the device is the given one.
    TfrmLoginNorvia* AbreLogin(const QString& email, int serie = SerieDemo) {
        return AbreLoginNorvia(FFrm.get(), Ambiente(serie), email, {}, {});
    }
    TAmbienteLoginNorvia Ambiente(int serie) {
        TAmbienteLoginNorvia ambiente;
        ambiente.Rest = &FRest;
        ambiente.Salvo = &FSalvoPrograma;
        ambiente.Equipamento = [serie] {
            return TEquipamentoNorvia{serie, QStringLiteral("02:54:56:%1").arg(serie)};
        };
        ambiente.Conectado = [] {
            return true;
        };
        ambiente.TemInternet = [this] {
            return FInternet;
        };
        return ambiente;
    }
    void Digita(const char* edit, const QString& texto) {
        auto* campo = Filho<QLineEdit>(Form(), edit);
        campo->clear();
        QTest::keyClicks(campo, texto);
    }

    AmbienteTelaSelecao FAmbiente;
    std::unique_ptr<TfrmSelecao> FFrm;
    // The form saves the program's login, in the store of the test.
    TLoginSalvo FSalvoPrograma{&FCofre};
};

} // namespace travenix::teste
