#pragma once

#include "cloud/login/sessao_norvia.h"
#include "cloud/rest/chamadas_empresa.h"
#include "login_norvia_teste.h"
#include "semente_nuvem.h"
#include "ui/cloud/dialogos_norvia.h"
#include "ui/cloud/frm_norvia.h"
#include "ui/images/dm_images.h"
#include "ui/toolkit/controller_mensagens.h"

#include <QTest>

namespace travenix::teste {

// The Norvia screen over a window of its own against the local service with its demo reports,
// the program's login state logged in to the demo company.
class BancadaTelaNorvia : public BancadaNuvem {
protected:
    void SetUp() override {
        BancadaNuvem::SetUp();
        SemeiaRelatoriosDemo(FServidor->Servico().Banco());
        ASSERT_TRUE(QDir().mkpath(FDados.filePath(QStringLiteral("base"))));
        Contexto().PastaBase = FDados.filePath(QStringLiteral("base")) + u'/';
        DefineConfLocais(std::make_unique<TClass_JsonIni>());
        CriaDmImages();
        LoginNorviaAtual() = TEstadoLoginNorvia{};
        TDialogosNorvia dialogos;
        ASSERT_TRUE(TSessaoNorvia(FRest, dialogos).LoginNorvia(EmailDemo, SenhaDemo));
        FJanela.resize(480, 800);
        FJanela.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&FJanela));
    }
    void TearDown() override {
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
        ambiente.TemInternet = [] {
            return true;
        };
        return AbreNorvia(&FJanela, ambiente, tab, EmailDemo, [this] { ++FFechamentos; });
    }

    QWidget FJanela;
    int FFechamentos = 0;
};

} // namespace travenix::teste
