/*
 * Tests TTrocaInstalacao, which moves an install root and the folders beside it (Nova, Antiga,
 * Descarte). It also tests the install-path helpers and the update description file. Each folder
 * is identified by the content of its bin/marca. Estado reads the four marks in the order root,
 * new, old, discard, with "-" for a missing one, so every stage of a swap reads as one list. A
 * swap is two moves: the root goes aside to Antiga, then Nova takes its place. Confirma or Desfaz
 * finishes or undoes the swap, and Recupera repairs what an interrupted run left.
 */
#include "autoupdate/atualizador.h"
#include "autoupdate/troca_instalacao.h"
#include "common/falha.h"
#include "instalacao_teste.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace travenix;
using namespace travenix::teste;

namespace {

// An install folder and the folders a swap puts beside it, each marked with its content.
class TrocaInstalacao : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(FPasta.isValid()); }

    void Cria(const QString& pasta, const QByteArray& marca) const {
        GravaEm(pasta, QStringLiteral("bin/marca"), marca);
    }
    static QString Marca(const QString& pasta) {
        // A folder without the marker reads as "-", the same as a missing folder.
        return QFileInfo::exists(pasta + "/bin/marca") ? LeArquivo(pasta + "/bin/marca")
                                                       : QStringLiteral("-");
    }
    // What lies in the root and beside it.
    QStringList Estado() const {
        return {Marca(FTroca.Raiz()), Marca(FTroca.Nova()), Marca(FTroca.Antiga()),
                Marca(FTroca.Descarte())};
    }

    QTemporaryDir FPasta;
    // Built from a path inside FPasta, so FPasta must stay declared before it; members are
    // initialised in declaration order.
    TTrocaInstalacao FTroca{FPasta.filePath(QStringLiteral("travenix"))};
};

TEST_F(TrocaInstalacao, SwapsThenConfirmsOrUndoes) {
    Cria(FTroca.Raiz(), "velha");
    Cria(FTroca.Nova(), "nova");
    QStringList entre;
    // The hook runs between the two moves and snapshots the folders at that point.
    FTroca.SetEntreMovimentos([&] { entre = Estado(); });
    FTroca.Troca();
    // Between the moves the root is aside, never half-written.
    EXPECT_EQ(entre, (QStringList{"-", "nova", "velha", "-"}));
    EXPECT_EQ(Estado(), (QStringList{"nova", "-", "velha", "-"}));

    FTroca.Desfaz();
    // Undoing puts the old root back and removes the new version entirely.
    EXPECT_EQ(Estado(), (QStringList{"velha", "-", "-", "-"}));

    Cria(FTroca.Nova(), "nova");
    // Clears the hook, so the second swap leaves `entre` as it was.
    FTroca.SetEntreMovimentos({});
    FTroca.Troca();
    FTroca.Confirma();
    EXPECT_EQ(Estado(), (QStringList{"nova", "-", "-", "-"}));
}

TEST_F(TrocaInstalacao, AFailedSecondMoveLeavesTheOldRootInPlace) {
    Cria(FTroca.Raiz(), "velha");
    // No new version unpacked: the second move cannot happen.
    EXPECT_THROW(FTroca.Troca(), Falha);
    EXPECT_EQ(Estado(), (QStringList{"velha", "-", "-", "-"}));
}

TEST_F(TrocaInstalacao, RecoveryPutsBackWhatACutRunLeft) {
    struct Caso {
        QStringList antes; // root, new, old, discard
        QStringList depois;
        // True only when Recupera brought the old version back. A confirmed new root, or a swap
        // that never began, reports false even though leftover folders are deleted.
        bool restaurou;
    };
    const Caso casos[] = {
        // Cut between the two moves: the root is missing.
        {{"-", "nova", "velha", "-"}, {"velha", "-", "-", "-"}, true},
        // Cut before the new one was confirmed.
        {{"nova", "-", "velha", "-"}, {"velha", "-", "-", "-"}, true},
        // Cut while undoing.
        {{"-", "-", "velha", "nova"}, {"velha", "-", "-", "-"}, true},
        // Cut while deleting the old one after the confirmation.
        {{"nova", "-", "-", "velha"}, {"nova", "-", "-", "-"}, false},
        // Cut while unpacking.
        {{"velha", "nova", "-", "-"}, {"velha", "-", "-", "-"}, false},
        // Nothing to repair.
        {{"velha", "-", "-", "-"}, {"velha", "-", "-", "-"}, false},
    };
    for (const Caso& caso : casos) {
        const QString pastas[] = {FTroca.Raiz(), FTroca.Nova(), FTroca.Antiga(), FTroca.Descarte()};
        for (int i = 0; i < 4; ++i) {
            // Every case starts by wiping all four folders, so nothing carries over from the
            // previous one.
            QDir(pastas[i]).removeRecursively();
            if (caso.antes[i] != "-")
                Cria(pastas[i], caso.antes[i].toLatin1());
        }
        EXPECT_EQ(FTroca.Recupera(), caso.restaurou) << caso.antes.join(',').toStdString();
        EXPECT_EQ(Estado(), caso.depois) << caso.antes.join(',').toStdString();
    }
}

TEST(RaizInstalacao, IsTheFolderHoldingBinOrTheProgramsOwn) {
    EXPECT_EQ(RaizInstalacao("/home/ana/travenix-3.1.0/bin/travenix"),
              QStringLiteral("/home/ana/travenix-3.1.0"));
    EXPECT_EQ(RaizInstalacao("/home/ana/Travenix/travenix"), QStringLiteral("/home/ana/Travenix"));
    // Only a parent folder named exactly "bin" is skipped; "binario" is the program's own folder
    // and counts as the root.
    EXPECT_EQ(RaizInstalacao("/home/ana/binario/travenix"), QStringLiteral("/home/ana/binario"));
    EXPECT_TRUE(InstalacaoDePacote("/usr/bin/travenix"));
    EXPECT_TRUE(InstalacaoDePacote("/usr/lib/travenix/bin/travenix"));
    EXPECT_FALSE(InstalacaoDePacote("/home/ana/usr/bin/travenix"));
    // /usr must be the first whole path component; /usr nested deeper or "usrx" does not count.
    EXPECT_FALSE(InstalacaoDePacote("/usrx/bin/travenix"));
}

TEST(InfoAutoUpdate, ReadsBackTheEscapedDescription) {
    QTemporaryDir pasta;
    TClassExeAutoUpdate info;
    info.FServerZip = "travenix-3.1.0.27.zip";
    info.FVersaoNova = "3.1.0.27";
    // A path with a space checks that the escaping survives the write and read back.
    info.FNomeExetutavel = "/home/ana/Meus Programas/travenix-3.1/bin/travenix";
    info.FVersaoAtual = "3.1.0.26";
    info.FPathServidor = "http://127.0.0.1:8080/travenix/exe/";
    info.Grava(pasta.filePath("info.json"));
    const TClassExeAutoUpdate lida = TClassExeAutoUpdate::LeArquivo(pasta.filePath("info.json"));
    EXPECT_EQ(lida.ParaJson(), info.ParaJson());
    EXPECT_EQ(lida.FNomeExetutavel, info.FNomeExetutavel);
    EXPECT_EQ(lida.FPathServidor, info.FPathServidor);
    // FNomeApp was never set, so it reads back as "Travenix". A missing file throws Falha.
    EXPECT_EQ(lida.FNomeApp, QStringLiteral("Travenix"));
    EXPECT_THROW(TClassExeAutoUpdate::LeArquivo(pasta.filePath("nenhum.json")), Falha);
}

} // namespace
