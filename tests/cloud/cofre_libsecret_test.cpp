// The secret store of the session bus for real: CTest runs this under a session bus of its own
// with an unlocked keyring daemon.
#include "cloud/login/cofre_libsecret.h"

#include <gtest/gtest.h>

namespace travenix {
namespace {

TEST(CofreLibsecret, GuardaLeEApagaPorEmail) {
    auto cofre = TCofreSenhaLibsecret::Conecta();
    ASSERT_NE(cofre, nullptr) << "no secret service on the session bus";
    const QString um = QStringLiteral("um@oficina.test");
    const QString outro = QStringLiteral("outro@oficina.test");
    cofre->Apaga(um);
    cofre->Apaga(outro);
    EXPECT_EQ(cofre->Le(um), std::nullopt);

    ASSERT_TRUE(cofre->Grava(um, QStringLiteral("senha/+ção")));
    ASSERT_TRUE(cofre->Grava(outro, QStringLiteral("outra")));
    EXPECT_EQ(cofre->Le(um), QStringLiteral("senha/+ção"));
    ASSERT_TRUE(cofre->Grava(um, QStringLiteral("nova")));
    EXPECT_EQ(cofre->Le(um), QStringLiteral("nova"));

    cofre->Apaga(um);
    EXPECT_EQ(cofre->Le(um), std::nullopt);
    EXPECT_EQ(cofre->Le(outro), QStringLiteral("outra"));
    cofre->Apaga(outro);
}

} // namespace
} // namespace travenix
