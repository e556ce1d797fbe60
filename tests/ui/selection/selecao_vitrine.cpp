// Not a test: pictures of every tab of the selection screen at one window size, for a person
// to look at. Usage (under Xvfb or offscreen): selecao_vitrine OUT_DIR WIDTH HEIGHT
#include "ambiente_tela_selecao.h"
#include "diagnosis/session/lista_diagnosticos.h"
#include "support/vitrine.h"
#include "ui/selection/frm_selecao.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace travenix;

namespace {

void Clica(TfrmSelecao& frm, const char* lista, const QString& chave) {
    auto* widget = frm.findChild<QListWidget*>(QString::fromLatin1(lista));
    for (int i = 0; i < widget->count(); ++i)
        if (widget->item(i)->text() == chave ||
            widget->item(i)->data(Qt::UserRole).toString() == chave) {
            emit widget->itemClicked(widget->item(i));
            return;
        }
}

// Pending events are processed first so the last click's layout and paint are in place before the
// form is grabbed; the picture goes to pasta/nome.png.
void Foto(TfrmSelecao& frm, const QString& pasta, const QString& nome) {
    QApplication::processEvents();
    frm.grab().save(pasta + u'/' + nome + QStringLiteral(".png"));
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const auto pedido = teste::TPedidoVitrine::Le(argc, argv);
    if (!pedido)
        return 2;
    teste::AmbienteTelaSelecao ambiente;
    // The scale is computed from the requested window size before the form is built, so its
    // widgets are sized for that window.
    CalculaEscala(Contexto(), pedido->Largura, pedido->Altura);
    Contexto().ModoTeste = true;
    // One diagnosis is written to ult_testados.ini in the environment's data folder before the
    // form exists, so the last-systems tab photographed as picture 11 has an entry to list.
    TListaDiagnosticos historico(TTipoListaDiagnostico::ldUltimosSistemas);
    auto d = std::make_unique<TClassDiagnostico>(123, 1, 4, "1.2");
    d->SetDiagID("DIAG1");
    d->SetMontadoraDesc("FIAT");
    d->SetGrupoDesc("PALIO");
    d->SetModeloDesc("1.0 FIRE");
    d->SetSistemaDesc("IAW 4AF (2000 > 2005)");
    d->SetData("01/02/2026");
    d->SetHora("10:05");
    historico.Add(std::move(d));
    historico.SaveToFileIni(ambiente.Dados() + "ult_testados.ini");

    TfrmSelecao frm(nullptr);
    frm.resize(pedido->Largura, pedido->Altura);
    frm.ShowModalidades();
    Foto(frm, pedido->Pasta, "01_modalidades");
    // Each step's key matches either an item's shown text or its stored data, so codes such as
    // "IJ" and "1000" work the same way as names.
    Clica(frm, "lstModalidades", "icon_auto");
    Foto(frm, pedido->Pasta, "02_montadoras");
    Clica(frm, "lstMontadoras", "FIAT");
    Foto(frm, pedido->Pasta, "03_grupos");
    Clica(frm, "lstGrupos", "PALIO");
    Foto(frm, pedido->Pasta, "04_modelos");
    Clica(frm, "lstModelos", "1.0 FIRE");
    Foto(frm, pedido->Pasta, "05_categorias");
    Clica(frm, "lstCategorias", "IJ");
    Foto(frm, pedido->Pasta, "06_sistemas");
    Clica(frm, "lstSistemas", "1000");
    Foto(frm, pedido->Pasta, "07_sistema_local");
    frm.findChild<QPushButton*>("btnFalhas")->click();
    Foto(frm, pedido->Pasta, "08_info_falhas");
    // Three steps back from the failures view lead to the categories list, where a second category
    // and system are chosen for picture 09.
    frm.Voltar();
    frm.Voltar();
    frm.Voltar();
    Clica(frm, "lstCategorias", "AS");
    Clica(frm, "lstSistemas", "1001");
    Foto(frm, pedido->Pasta, "09_sistema_dois_adaptadores");
    // Home returns to the modalities list; the search runs only when Buscar is called, not when
    // the text is set.
    frm.Home();
    Clica(frm, "lstModalidades", "icon_auto");
    frm.findChild<QLineEdit*>("edtBusca")->setText("MILLE");
    frm.Buscar();
    Foto(frm, pedido->Pasta, "10_resultado_modelos");
    frm.Home();
    Clica(frm, "lstModalidades", "icon_testados");
    Foto(frm, pedido->Pasta, "11_ultimos_sistemas");
    frm.findChild<QPushButton*>("btnMenu")->click();
    Foto(frm, pedido->Pasta, "12_menu");
    return 0;
}
