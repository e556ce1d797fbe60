/*
 * Builds the report search page from top to bottom: a panel of four search kind buttons, a text
 * search row, a date search row, the report list and a count label. Clicking a kind only reports
 * it through AoEscolherBusca. The owner's logic then calls MostraBusca to dim the other kinds and
 * to switch between the text and date rows, because the page never switches by itself. Searches
 * report the edit's text or the two dates, and a clicked line reports the id stored under PapelID.
 * MostraRelatorios replaces every line with a rich-text label.
 */
#include "ui/cloud/pagina_relatorios_norvia.h"

#include "context/program_context.h"
#include "ui/cloud/campos_norvia.h"
#include "ui/toolkit/escala.h"
#include "ui/toolkit/tema.h"
#include "ui/toolkit/widgets_tela.h"

#include <QDateEdit>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace travenix {

namespace {

constexpr double Margem = 12;
constexpr double LadoOpcao = 44;
constexpr double FonteLinha = 14;
// Maximum length of the search text, passed to CriaEditNorvia.
constexpr int LimiteBusca = 100;

// Nome is appended to the object names of the button and its label, Texto is the UTF-8 caption and
// Imagem is the picture name.
struct TOpcaoBusca {
    const char* Nome; // after "imgOpcao" / "lblOpcao"
    const char* Texto;
    const char* Imagem;
};

// In the order of TBuscaNorvia.
const TOpcaoBusca Opcoes[] = {{"Veiculo", "Veículo", "nv_veiculo"},
                              {"Placa", "Placa", "nv_placa"},
                              {"Data", "Data", "nv_data"},
                              {"Cliente", "Cliente", "nv_cliente"}};

// Reuses the widget's opacity effect if it already has one, so repeated MostraBusca calls do not
// pile up effects. Any other kind of effect is replaced by a new opacity effect.
void Opacidade(QWidget* widget, double opacidade) {
    auto* efeito = qobject_cast<QGraphicsOpacityEffect*>(widget->graphicsEffect());
    if (!efeito) {
        efeito = new QGraphicsOpacityEffect(widget);
        widget->setGraphicsEffect(efeito);
    }
    efeito->setOpacity(opacidade);
}

// A day/month/year date edit with a calendar popup, sized and styled like the other edits.
QDateEdit* CriaData(const QString& nome, const TEscala& e, QWidget* pai) {
    auto* data = new QDateEdit(pai);
    data->setObjectName(nome);
    data->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    data->setCalendarPopup(true);
    data->setFixedHeight(e(40));
    e.AplicaEstiloEdit(data, 15);
    return data;
}

// A list line: the main text in bold over its detail texts.
QString TextoLinha(const TLinhaRelatorioNorvia& linha) {
    // Escaping stops characters such as < and & in report texts from being read as markup, and
    // empty details add no blank lines. For example, Texto "A & B", an empty Det1 and Det2 "x"
    // give "<b>A &amp; B</b><br>x".
    QString html = QStringLiteral("<b>") + linha.Texto.toHtmlEscaped() + QStringLiteral("</b>");
    for (const QString& det : {linha.Det1, linha.Det2, linha.Det3})
        if (!det.isEmpty())
            html += QStringLiteral("<br>") + det.toHtmlEscaped();
    return html;
}

} // namespace

TPaginaRelatoriosNorvia::TPaginaRelatoriosNorvia(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("tbiListaRelatorio"));
    const TEscala e(Contexto().FatorEscala);
    auto* itens = new QVBoxLayout(this);
    itens->setContentsMargins(e(Margem), e(Margem), e(Margem), e(Margem));
    itens->setSpacing(e(8));
    // Stacked in call order. Only the list gets a stretch factor, so it takes all the remaining
    // height.
    itens->addWidget(CriaOpcoes());
    itens->addWidget(CriaBuscaEdit());
    itens->addWidget(CriaBuscaData());
    ltvEscolheRelatorio = new QListWidget(this);
    ltvEscolheRelatorio->setObjectName(QStringLiteral("ltvEscolheRelatorio"));
    ltvEscolheRelatorio->setStyleSheet(
        QStringLiteral("QListWidget { background: white; border: 1px solid %1; }"
                       "QListWidget::item { border-bottom: 1px solid %2; }"
                       "QListWidget::item:selected { background: %3; }")
            .arg(CorCss(Tema::CorBarra), CorCss(Tema::CorPainelInicio), CorCss(Tema::CorDestaque)));
    itens->addWidget(ltvEscolheRelatorio, 1);
    lblQtdRel = new QLabel(this);
    lblQtdRel->setObjectName(QStringLiteral("lblQtdRel"));
    e.AplicaEstiloTexto(lblQtdRel, Tema::CorBarraTitulo, FonteLinha, true);
    itens->addWidget(lblQtdRel);
    // The id comes from PapelID as a string, so a line stored without an id reports an empty
    // string.
    connect(ltvEscolheRelatorio, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (AoEscolherRelatorio)
            AoEscolherRelatorio(item->data(PapelID).toString());
    });
}

QWidget* TPaginaRelatoriosNorvia::CriaOpcoes() {
    const TEscala e(Contexto().FatorEscala);
    auto* painel = new QWidget(this);
    painel->setObjectName(QStringLiteral("retOpcoesBusca"));
    // A plain QWidget paints a style sheet background only when this attribute is set.
    painel->setAttribute(Qt::WA_StyledBackground);
    painel->setStyleSheet(QStringLiteral("#retOpcoesBusca { background: white; border-radius: "
                                         "%1px; }")
                              .arg(e(6)));
    auto* coluna = new QVBoxLayout(painel);
    coluna->setContentsMargins(e(8), e(6), e(8), e(6));
    coluna->addWidget(CriaRotuloNorvia(QStringLiteral("lblTipoBusca"),
                                       QStringLiteral("Selecione o Tipo de Busca:"), e, painel));
    auto* linha = new QHBoxLayout;
    coluna->addLayout(linha);
    // The captured index i is cast to TBuscaNorvia, so button i reports the i-th search kind.
    for (int i = 0; i < 4; ++i) {
        const TOpcaoBusca& opcao = Opcoes[i];
        const QString nome = QString::fromLatin1(opcao.Nome);
        auto* celula = new QVBoxLayout;
        FOpcoes[i] = CriaBotaoImagemNorvia(QStringLiteral("imgOpcao") + nome,
                                           QString::fromLatin1(opcao.Imagem), LadoOpcao, e, painel);
        FRotulos[i] = CriaRotuloNorvia(QStringLiteral("lblOpcao") + nome,
                                       QString::fromUtf8(opcao.Texto), e, painel);
        FRotulos[i]->setAlignment(Qt::AlignCenter);
        celula->addWidget(FOpcoes[i], 0, Qt::AlignHCenter);
        celula->addWidget(FRotulos[i]);
        linha->addLayout(celula);
        connect(FOpcoes[i], &QPushButton::clicked, this, [this, i] {
            if (AoEscolherBusca)
                AoEscolherBusca(static_cast<TBuscaNorvia>(i));
        });
    }
    return painel;
}

QWidget* TPaginaRelatoriosNorvia::CriaBuscaEdit() {
    const TEscala e(Contexto().FatorEscala);
    layBuscaEdit = new QWidget(this);
    layBuscaEdit->setObjectName(QStringLiteral("layBuscaEdit"));
    edtBuscaFalhasExtra =
        CriaEditNorvia(QStringLiteral("edtBuscaFalhasExtra"), LimiteBusca, false, e, layBuscaEdit);
    imgSearchEdit = CriaBotaoImagemNorvia(QStringLiteral("imgSearchEdit"),
                                          QStringLiteral("nv_buscar"), 40, e, layBuscaEdit);
    auto* linha = new QHBoxLayout(layBuscaEdit);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->addWidget(edtBuscaFalhasExtra, 1);
    linha->addWidget(imgSearchEdit);
    // The button and the Return key share one handler, so both report the edit's current text.
    const auto busca = [this] {
        if (AoBuscarTexto)
            AoBuscarTexto(edtBuscaFalhasExtra->text());
    };
    connect(imgSearchEdit, &QPushButton::clicked, this, busca);
    connect(edtBuscaFalhasExtra, &QLineEdit::returnPressed, this, busca);
    return layBuscaEdit;
}

QWidget* TPaginaRelatoriosNorvia::CriaBuscaData() {
    const TEscala e(Contexto().FatorEscala);
    layBuscaData = new QWidget(this);
    layBuscaData->setObjectName(QStringLiteral("layBuscaData"));
    dedDataInicial = CriaData(QStringLiteral("dedDataInicial"), e, layBuscaData);
    dedDataFinal = CriaData(QStringLiteral("dedDataFinal"), e, layBuscaData);
    imgSearchData = CriaBotaoImagemNorvia(QStringLiteral("imgSearchData"),
                                          QStringLiteral("nv_buscar"), 40, e, layBuscaData);
    // Labels go in row 0 and the dates in row 1, with the search button in column 2. Only the two
    // date columns stretch, and equally, so the button keeps its own width.
    auto* grade = new QGridLayout(layBuscaData);
    grade->setContentsMargins(0, 0, 0, 0);
    grade->setVerticalSpacing(e(2));
    grade->addWidget(CriaRotuloNorvia(QStringLiteral("lblDataInicial"),
                                      QStringLiteral("Data Inicial"), e, layBuscaData),
                     0, 0);
    grade->addWidget(CriaRotuloNorvia(QStringLiteral("lblDataFinal"), QStringLiteral("Data Final"),
                                      e, layBuscaData),
                     0, 1);
    grade->addWidget(dedDataInicial, 1, 0);
    grade->addWidget(dedDataFinal, 1, 1);
    grade->addWidget(imgSearchData, 1, 2);
    grade->setColumnStretch(0, 1);
    grade->setColumnStretch(1, 1);
    // The two dates are reported as they are, with no check here that the initial date comes
    // before the final one.
    connect(imgSearchData, &QPushButton::clicked, this, [this] {
        if (AoBuscarData)
            AoBuscarData(dedDataInicial->date(), dedDataFinal->date());
    });
    return layBuscaData;
}

// The chosen kind is drawn at full opacity and the others at half. The date kind shows the date
// row with the given dates and focuses the initial date; every other kind shows the text row.
void TPaginaRelatoriosNorvia::MostraBusca(TBuscaNorvia busca, const QDate& inicial,
                                          const QDate& final) {
    for (int i = 0; i < 4; ++i) {
        const double opacidade = i == static_cast<int>(busca) ? 1.0 : 0.5;
        Opacidade(FOpcoes[i], opacidade);
        Opacidade(FRotulos[i], opacidade);
    }
    const bool porData = busca == TBuscaNorvia::Data;
    layBuscaEdit->setVisible(!porData);
    layBuscaData->setVisible(porData);
    if (porData) {
        dedDataInicial->setDate(inicial);
        dedDataFinal->setDate(final);
        dedDataInicial->setFocus();
    } else {
        // The text is cleared whenever a non-date kind is shown, even when switching between two
        // text kinds.
        edtBuscaFalhasExtra->clear();
        edtBuscaFalhasExtra->setFocus();
    }
}

void TPaginaRelatoriosNorvia::MostraDataInicial(const QDate& AData) {
    dedDataInicial->setDate(AData);
}

void TPaginaRelatoriosNorvia::MostraRelatorios(const std::vector<TLinhaRelatorioNorvia>& linhas,
                                               const QString& quantidade) {
    const TEscala e(Contexto().FatorEscala);
    // Repainting is paused while the list is rebuilt, so it is not redrawn once for every added
    // line.
    ltvEscolheRelatorio->setUpdatesEnabled(false);
    ltvEscolheRelatorio->clear();
    for (const TLinhaRelatorioNorvia& linha : linhas) {
        auto* item = new QListWidgetItem(ltvEscolheRelatorio);
        // Det2 and Det3 follow Det1 at PapelDet1 + 1 and PapelDet1 + 2, which are Qt::UserRole + 3
        // and + 4.
        item->setData(PapelID, linha.ID);
        item->setData(PapelTexto, linha.Texto);
        item->setData(PapelDet1, linha.Det1);
        item->setData(PapelDet1 + 1, linha.Det2);
        item->setData(PapelDet1 + 2, linha.Det3);
        auto* texto = new QLabel(TextoLinha(linha));
        texto->setTextFormat(Qt::RichText);
        // The label ignores the mouse so clicks reach the list and itemClicked still fires.
        texto->setAttribute(Qt::WA_TransparentForMouseEvents);
        texto->setContentsMargins(e(8), e(6), e(8), e(6));
        e.AplicaEstiloTexto(texto, Tema::CorTextoEscuro, FonteLinha);
        // The size hint is taken after the margins and style are applied, so the row is tall
        // enough for every detail line.
        item->setSizeHint(texto->sizeHint());
        ltvEscolheRelatorio->setItemWidget(item, texto);
    }
    ltvEscolheRelatorio->setUpdatesEnabled(true);
    // The count text is shown exactly as the caller formatted it.
    lblQtdRel->setText(quantidade);
}

} // namespace travenix
