/*
 * Checks the diagnosis record: a default record is empty, the id and date fields are derived from
 * a given moment, and the native-system test depends on the script file. The id is the moment as
 * yyMMddhhmmss, then the serial, then the index padded to four digits. For example, 12345 with
 * index 7 at 2024-03-05 14:03:09 gives "240305140309" + "12345" + "0007".
 */
#include "diagnosis/session/diagnostico.h"
#include "support/temp_base.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace travenix;

namespace {

TEST(DiagnosticoTest, EmptyRecordIsZeroAndEmpty) {
    const TClassDiagnostico diag;
    EXPECT_EQ(diag.Pk_Value(), 0u);
    EXPECT_TRUE(diag.DiagID().isEmpty());
    EXPECT_EQ(diag.NrSerie(), 0u);
    EXPECT_EQ(diag.Cliente(), nullptr);
    EXPECT_EQ(diag.Veiculo(), nullptr);
    EXPECT_FALSE(diag.Comunicou());
    EXPECT_TRUE(diag.Data().isEmpty());
    EXPECT_TRUE(diag.ListaFalhas().IsEmpty());
}

TEST(DiagnosticoTest, DeviceRecordTakesItsIdentityFromTheMoment) {
    const QDateTime momento(QDate(2024, 3, 5), QTime(14, 3, 9));
    const TClassDiagnostico diag(12345, 7, 3, QStringLiteral("1.2.3"), momento);
    EXPECT_EQ(diag.DiagID(), "240305140309123450007");
    EXPECT_EQ(diag.NrSerie(), 12345u);
    EXPECT_EQ(diag.SP(), 3u);
    EXPECT_EQ(diag.Firmware(), "1.2.3");
    EXPECT_EQ(diag.Data(), "05/03/2024");
    EXPECT_EQ(diag.DataSql(), "2024-03-05");
    EXPECT_EQ(diag.Hora(), "14:03:09");
    EXPECT_EQ(diag.Pk_Value(), 0u);
    EXPECT_EQ(diag.EmpresaID(), 0u);
    EXPECT_TRUE(diag.ListaFalhas().IsEmpty());
}

// Padding only adds zeros: index 12345 already has five digits and is written whole after serial
// 1.
TEST(DiagnosticoTest, IndexBeyondFourDigitsIsWrittenWhole) {
    const QDateTime momento(QDate(2026, 12, 31), QTime(23, 59, 58));
    EXPECT_EQ(TClassDiagnostico(1, 12345, 0, {}, momento).DiagID(), "261231235958112345");
}

// A system counts as native when the folder holds a five-digit ".v4" script for it, or when it is
// system 700. A ".flx" script does not count.
TEST(DiagnosticoTest, NativeSystemByScriptFileOrSystem700) {
    QTemporaryDir pasta;
    teste::GravaArquivo(pasta.path() + QStringLiteral("/00123.v4"), "x");
    teste::GravaArquivo(pasta.path() + QStringLiteral("/00124.flx"), "x");
    const QString caminho = pasta.path() + u'/';
    struct Caso {
        int sistema;
        QString pasta;
        bool nativo;
    };
    const Caso casos[] = {
        {123, caminho, true}, {124, caminho, false},  {5, caminho, false},
        {700, caminho, true}, {700, QString(), true}, {123, QString(), false},
    };
    const QString anterior = QDir::currentPath();
    // An empty folder must not find scripts in the working folder.
    ASSERT_TRUE(QDir::setCurrent(pasta.path()));
    for (const auto& caso : casos) {
        TClassDiagnostico diag;
        diag.SetSistemaID(caso.sistema);
        EXPECT_EQ(diag.SistemaNativo(caso.pasta), caso.nativo)
            << caso.sistema << " in '" << caso.pasta.toStdString() << "'";
    }
    // Restores the working folder so later tests are not affected.
    QDir::setCurrent(anterior);
}

} // namespace
