#pragma once

#include "cloud/rest/rest_lib.h"
#include "servico_falso.h"
#include "support/qt_gtest.h"

#include <gtest/gtest.h>

namespace travenix::teste {

// The fake service on loopback standing in for all five roots, and a client whose limits are
// short enough for failures to end quickly.
class AmbienteRest : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("TRAVENIX_SERVICE_HOST", FServico.Host().toUtf8());
        FRest.SetLimites(TLimitesRest{3000, 3000, 3000});
    }
    void TearDown() override { qunsetenv("TRAVENIX_SERVICE_HOST"); }

    void Responde(const QByteArray& caminho, const QByteArray& corpo, int status = 200) {
        FServico.Responde(caminho, TRespostaFalsa{status, corpo, {}, false});
    }
    // The one request the service received.
    TPedidoRecebido Unico() const {
        EXPECT_EQ(FServico.Pedidos().size(), 1u);
        return FServico.Pedidos().empty() ? TPedidoRecebido{} : FServico.Pedidos().back();
    }

    TServicoFalso FServico;
    TClass_RestLib FRest;
};

} // namespace travenix::teste
