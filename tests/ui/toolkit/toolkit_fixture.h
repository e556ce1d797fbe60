/*
 * Supplies the base fixture for the toolkit tests. SetUp writes a small INI dictionary into a
 * temporary folder and starts TDicionario in PT. It then shows a 1000x800 host widget and
 * registers it for the overlays. TearDown undoes this in reverse: it closes the dialogs and the
 * popup, restores the message and status settings, destroys the host before unregistering it, then
 * finishes the dictionary and resets the scale.
 */
#pragma once

#include "context/program_context.h"
#include "i18n/dicionario.h"
#include "support/espera_eventos.h"
#include "support/temp_base.h"
#include "ui/toolkit/controller_mensagens.h"
#include "ui/toolkit/input_dados.h"
#include "ui/toolkit/overlay.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace travenix::teste {

// A shown main-window stand-in that hosts the overlays, a small dictionary, and the
// program's dialogs back to their defaults afterwards.
class ToolkitTest : public ::testing::Test {
protected:
    void SetUp() override {
        GravaArquivo(temp.path() + "/msgs.ini", R"([_conf_idiomas]
PT=Português
EN=English
[Atencao]
PT=Atenção
EN=Attention
[Informacao]
PT=Informação
EN=Information
[Aguarde]
PT=Aguarde...
EN=Please wait...
[ConferindoArquivos]
PT=Conferindo arquivos %d de %d
[VerificandoArquivo]
PT=Verificando o arquivo %s...
[LongoSemBranco]
PT=Texto traduzido que ocupa exatamente sessenta e um caracteres
)");
        // The dictionary must be started before any test resolves a key; the sections above are
        // its keys.
        TDicionario::Inicializa(temp.path() + "/msgs.ini", "PT");
        hospede = std::make_unique<QWidget>();
        hospede->setObjectName("hospede");
        hospede->resize(1000, 800);
        hospede->show();
        DefineHospedeOverlays(hospede.get());
    }

    void TearDown() override {
        ControllerHideMensagens();
        LiberaPopupEntradaDados();
        ControllerConfiguraMensagens(0xFF006DB3, 0xFF039BE5, 1.0f, 20.0f);
        ControllerConfiguraStatus(0x55000000, 0x88000000, 1.0f, 10.0f);
        // The host is destroyed while it is still registered, and only then is the overlay host
        // cleared.
        hospede.reset();
        DefineHospedeOverlays(nullptr);
        TDicionario::Finaliza();
        Contexto().FatorEscala = 1.0f;
    }

    // A missing child is reported as a test failure but still returned as nullptr, so callers that
    // dereference it need it to exist.
    template <typename T> T* Componente(QWidget* dono, const char* nome) {
        T* achado = dono->findChild<T*>(QString::fromLatin1(nome));
        EXPECT_NE(achado, nullptr) << nome;
        return achado;
    }

    QTemporaryDir temp;
    std::unique_ptr<QWidget> hospede;
};

} // namespace travenix::teste
