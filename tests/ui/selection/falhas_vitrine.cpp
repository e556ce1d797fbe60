// Not a test: pictures of the hub's faults tab on the demo catalogue against the device
// simulator, for a person to look at: the list with many faults, the countdown while the
// device keeps silent, the list after the erase and requested again, the report (its PDF kept
// beside the pictures) and a vehicle without faults.
// Usage (under Xvfb): falhas_vitrine OUT_DIR WIDTH HEIGHT
#include "vitrine_hub.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>

using namespace travenix;
using namespace travenix::teste;

namespace {

using A = TAmbienteDiagnosticoPty;

QListWidget* Lista(A& ambiente) {
    return ambiente.Hub()->findChild<QListWidget*>(QStringLiteral("ltvFalhas"));
}

void Clica(A& ambiente, const char* botao) {
    A::Clica(ambiente.Hub()->findChild<QPushButton*>(QString::fromLatin1(botao)));
}

bool Solicita(A& ambiente) {
    Clica(ambiente, "retSolicitaFalhas");
    return EsperaAte([&] { return Lista(ambiente)->count() > 0 && A::Status().isEmpty(); }, 10000);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const auto pedido = TPedidoVitrine::Le(argc, argv);
    if (!pedido)
        return 2;
    const auto arquivo = [&](const char* nome) {
        return pedido->Arquivo(QStringLiteral("falhas_") + QString::fromLatin1(nome));
    };
    QTemporaryDir demo;
    A::GeraDemoEm(demo.path());

    {
        // Nine faults of every frame kind.
        A ambiente(demo.path());
        if (auto erro =
                AteOHub(ambiente, pedido->Largura, pedido->Altura,
                        QStringLiteral("INJEÇÃO ELETRÔNICA"), QStringLiteral("SIEMENS SIM32")))
            return FalhouVitrine(*erro);
        // The device ignores the request: the wait counts down.
        ambiente.Sim.Comando(QStringLiteral("sem-resposta 13"));
        Clica(ambiente, "retSolicitaFalhas");
        ProcessaEventos(2500);
        FotoVitrine(*ambiente.Janela, arquivo("aguardando"));
        ambiente.Sim.Comando(QStringLiteral("sem-resposta"));
        if (!Solicita(ambiente))
            return FalhouVitrine(QStringLiteral("lista de falhas"));
        FotoVitrine(*ambiente.Janela, arquivo("lista"));
        Clica(ambiente, "retApagaFalhas");
        if (!EsperaAte(
                [&] {
                    return Lista(ambiente)->count() == 1 && Mensagem().isEmpty() &&
                           Lista(ambiente)->item(0)->data(Qt::UserRole + 1).toString().isEmpty();
                },
                10000))
            return FalhouVitrine(QStringLiteral("apagar"));
        FotoVitrine(*ambiente.Janela, arquivo("apagadas"));
        // Requested again: what is still there, what is new, what is gone.
        if (!Solicita(ambiente))
            return FalhouVitrine(QStringLiteral("depois de apagar"));
        FotoVitrine(*ambiente.Janela, arquivo("depois"));
        // The report, kept beside the pictures (no viewer here: the message names the file).
        Clica(ambiente, "retRelatorioFalhas");
        if (!EsperaAte([] { return !Mensagem().isEmpty(); }, 10000))
            return FalhouVitrine(QStringLiteral("relatório"));
        FotoVitrine(*ambiente.Janela, arquivo("relatorio"));
        const QStringList pdfs =
            QDir(Contexto().PastaDados + QStringLiteral("relatorios")).entryList({"*.pdf"});
        if (pdfs.size() != 1)
            return FalhouVitrine(QStringLiteral("relatório gravado"));
        const QString destino = pedido->Pasta + QStringLiteral("/falhas_relatorio_") +
                                pedido->Tamanho() + QStringLiteral(".pdf");
        QFile::remove(destino);
        QFile::copy(Contexto().PastaDados + QStringLiteral("relatorios/") + pdfs[0], destino);
    }
    {
        A ambiente(demo.path());
        if (auto erro =
                AteOHub(ambiente, pedido->Largura, pedido->Altura, QStringLiteral("AC/AQUECIMENTO"),
                        QStringLiteral("AR CONDICIONADO DIGITAL")))
            return FalhouVitrine(*erro);
        if (!Solicita(ambiente))
            return FalhouVitrine(QStringLiteral("nenhuma falha"));
        FotoVitrine(*ambiente.Janela, arquivo("nenhuma"));
    }
    return 0;
}
