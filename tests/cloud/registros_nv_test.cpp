#include "cloud/nv_cliente.h"
#include "cloud/nv_veiculo.h"
#include "common/falha.h"
#include "support/qt_gtest.h"

#include <gtest/gtest.h>

using namespace travenix;

namespace {

QStringList Membros(const QJsonObject& json) {
    QStringList nomes = json.keys();
    nomes.sort();
    return nomes;
}

TEST(RegistrosNVTest, CustomerTravelsUnderTheFieldNames) {
    TClassNVCliente cliente;
    cliente.SetEMAIL(QStringLiteral("ana@exemplo.com"));
    cliente.SetCPF(QStringLiteral("12345678909"));
    cliente.SetID(5);
    cliente.SetNOME(QStringLiteral("Ana Conceição"));
    const QJsonObject json = cliente.ParaJson();
    EXPECT_EQ(Membros(json), (QStringList{"cPF", "eMAIL", "iD", "nOME"}));

    const TClassNVCliente lido = TClassNVCliente::DeJson(json);
    EXPECT_EQ(lido.EMAIL(), cliente.EMAIL());
    EXPECT_EQ(lido.CPF(), cliente.CPF());
    EXPECT_EQ(lido.ID(), 5);
    EXPECT_EQ(lido.NOME(), cliente.NOME());
}

TEST(RegistrosNVTest, VehicleTravelsUnderTheFieldNames) {
    TClassNVVeiculo veiculo;
    veiculo.SetID(9);
    veiculo.SetPLACA(QStringLiteral("ABC-1234"));
    veiculo.SetCHASSI(QStringLiteral("9BW"));
    veiculo.SetMONTADORA_STR(QStringLiteral("FIAT"));
    veiculo.SetGRUPO_MODELO_STR(QStringLiteral("PALIO"));
    veiculo.SetMODELO_STR(QStringLiteral("1.0"));
    veiculo.SetANO(2004);
    const QJsonObject json = veiculo.ParaJson();
    EXPECT_EQ(Membros(json), (QStringList{"aNO", "cHASSI", "gRUPO_MODELO_STR", "iD", "mODELO_STR",
                                          "mONTADORA_STR", "pLACA"}));

    const TClassNVVeiculo lido = TClassNVVeiculo::DeJson(json);
    EXPECT_EQ(lido.ID(), 9);
    EXPECT_EQ(lido.PLACA(), veiculo.PLACA());
    EXPECT_EQ(lido.CHASSI(), veiculo.CHASSI());
    EXPECT_EQ(lido.MONTADORA_STR(), veiculo.MONTADORA_STR());
    EXPECT_EQ(lido.GRUPO_MODELO_STR(), veiculo.GRUPO_MODELO_STR());
    EXPECT_EQ(lido.MODELO_STR(), veiculo.MODELO_STR());
    EXPECT_EQ(lido.ANO(), 2004);
}

TEST(RegistrosNVTest, WrongKindsRaise) {
    EXPECT_THROW(TClassNVCliente::DeJson(QJsonValue(3)), Falha);
    EXPECT_THROW(TClassNVVeiculo::DeJson(QJsonObject{{"aNO", "dois mil"}}), Falha);
    // Missing members keep the defaults.
    EXPECT_EQ(TClassNVVeiculo::DeJson(QJsonObject{}).ANO(), 0);
}

} // namespace
