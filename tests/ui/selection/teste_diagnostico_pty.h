#pragma once

#include "ambiente_diagnostico_pty.h"

#include <gtest/gtest.h>

namespace travenix::teste {

// A test suite on the demo and the simulator program: the demo is generated once per suite,
// each test starts from its own copy of the base folder.
class TesteDiagnosticoPty : public ::testing::Test {
protected:
    using A = TAmbienteDiagnosticoPty;

    static void SetUpTestSuite() {
        Demo = new QTemporaryDir;
        A::GeraDemoEm(Demo->path());
    }
    static void TearDownTestSuite() {
        delete Demo;
        Demo = nullptr;
    }
    void SetUp() override { Ambiente = std::make_unique<A>(Demo->path()); }
    void TearDown() override { Ambiente.reset(); }

    // The simulator started (on the pty, or only on its radio) and the selection screen shown.
    void Prepara(bool bluetooth = false, const QStringList& extras = {}) {
        ASSERT_TRUE(Ambiente->IniciaSimulador(bluetooth, extras));
        ASSERT_TRUE(Ambiente->AbreTela());
    }

    static inline QTemporaryDir* Demo = nullptr;
    std::unique_ptr<A> Ambiente;
};

} // namespace travenix::teste
