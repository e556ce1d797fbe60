/*
 * Test fixtures for the Norvia screen, with the program already logged in to the demo company on
 * the local service. The service comes from BancadaNuvem, and its database is seeded with the demo
 * reports. BancadaTelaNorvia gets everything ready before each test and undoes it in reverse order
 * afterwards; Abre opens the screen over FJanela. TelaNorvia adds helpers that find components by
 * their object name and drive them with QTest.
 */
#pragma once

#include "cloud/login/sessao_norvia.h"
#include "cloud/rest/chamadas_empresa.h"
#include "i18n/dicionario.h"
#include "login_norvia_teste.h"
#include "semente_nuvem.h"
#include "support/dialogo_mensagem.h"
#include "ui/cloud/dialogos_norvia.h"
#include "ui/cloud/frm_norvia.h"
#include "ui/cloud/pagina_relatorios_norvia.h"
#include "ui/images/dm_images.h"
#include "ui/toolkit/controller_mensagens.h"
#include "ui/toolkit/frm_mensagem.h"
#include "ui/toolkit/imagem_icone.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStackedWidget>
#include <QTest>

namespace travenix::teste {

// The Norvia screen over a window of its own against the local service with its demo reports,
// the program's login state logged in to the demo company.
class BancadaTelaNorvia : public BancadaNuvem {
protected:
    // The demo reports go into the service's database before the login, so they are already stored
    // when the screen asks for them.
    void SetUp() override {
        BancadaNuvem::SetUp();
        SemeiaRelatoriosDemo(FServidor->Servico().Banco());
        ASSERT_TRUE(QDir().mkpath(FDados.filePath(QStringLiteral("base"))));
        // PastaBase is read as a folder prefix, so it must end with '/'.
        Contexto().PastaBase = FDados.filePath(QStringLiteral("base")) + u'/';
        DefineConfLocais(std::make_unique<TClass_JsonIni>());
        CriaDmImages();
        // The login state is cleared first, so a login left over from another test cannot satisfy
        // the ASSERT.
        LoginNorviaAtual() = TEstadoLoginNorvia{};
        TDialogosNorvia dialogos;
        ASSERT_TRUE(TSessaoNorvia(FRest, dialogos).LoginNorvia(EmailDemo, SenhaDemo));
        FJanela.resize(480, 800);
        FJanela.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&FJanela));
    }
    void TearDown() override {
        // The open screen is deleted before the images and the login state it may use are
        // released.
        delete FrmNorvia();
        ControllerHideMensagens();
        LiberaDmImages();
        LoginNorviaAtual() = TEstadoLoginNorvia{};
        DefineConfLocais(nullptr);
        BancadaNuvem::TearDown();
    }

    TfrmNorvia* Abre(TTypeTab tab) {
        TAmbienteLoginNorvia ambiente;
        ambiente.Rest = &FRest;
        // The screen is always told there is internet, so it never takes its offline path here.
        ambiente.TemInternet = [] {
            return true;
        };
        // Each time the screen closes, FFechamentos goes up by one; tests use this count to check
        // the close event.
        return AbreNorvia(&FJanela, ambiente, tab, EmailDemo, [this] { ++FFechamentos; });
    }

    QWidget FJanela;
    int FFechamentos = 0;
};

// The screen's components found by name and clicked as the operator would.
class TelaNorvia : public BancadaTelaNorvia {
protected:
    // A missing component or a null parent records a failure that names the component, but the
    // test keeps running.
    template <class T> static T* Filho(QObject* pai, const QString& nome) {
        T* filho = pai ? pai->findChild<T*>(nome) : nullptr;
        EXPECT_NE(filho, nullptr) << nome.toStdString();
        return filho;
    }
    static void Clica(QObject* pai, const QString& nome) {
        QTest::mouseClick(Filho<QAbstractButton>(pai, nome), Qt::LeftButton);
    }
    static QString Pagina(TfrmNorvia* frm) {
        return Filho<QStackedWidget>(frm, "tbcPrincipal")->currentWidget()->objectName();
    }
    static void Digita(QObject* pai, const QString& edit, const QString& texto) {
        auto* campo = Filho<QLineEdit>(pai, edit);
        campo->clear();
        QTest::keyClicks(campo, texto);
    }
    // Each item's id is read from the TPaginaRelatoriosNorvia::PapelID role, in the list's row
    // order.
    static QStringList Ids(QListWidget* lista) {
        QStringList ids;
        for (int i = 0; i < lista->count(); ++i)
            ids << lista->item(i)->data(TPaginaRelatoriosNorvia::PapelID).toString();
        return ids;
    }
};

} // namespace travenix::teste
