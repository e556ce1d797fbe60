/*
 * A single phone row: it builds labelled edits for country code, area code and number in a grid,
 * with a delete button at the end of the edit row. Mostra fills the edits from a TTelefoneTela and
 * shows or hides the frame, and Le reads the edits back with the frame's visibility as the Visivel
 * flag. The owner learns of focus through FEvent_Focus and of deletion through FEvent_Delete.
 * Typing a full area code moves the cursor to the number.
 */
#include "ui/cloud/frame_telefone.h"

#include "cloud/norvia/tela_empresa_norvia.h"
#include "context/program_context.h"
#include "ui/cloud/campos_norvia.h"
#include "ui/toolkit/escala.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace travenix {

namespace {

// Character limits handed to CriaEditNorvia for the three edits.
constexpr int LimiteDDI = 4;
constexpr int LimiteDDD = 2;
constexpr int LimiteTelefone = 10;

} // namespace

TframeTelefone::TframeTelefone(const QString& nome, QWidget* parent) : QWidget(parent) {
    setObjectName(nome);
    const TEscala e(Contexto().FatorEscala);
    edtDDI = CriaEditNorvia(QStringLiteral("edtDDI"), LimiteDDI, false, e, this);
    edtDDD = CriaEditNorvia(QStringLiteral("edtDDD"), LimiteDDD, true, e, this);
    edtTelefone = CriaEditNorvia(QStringLiteral("edtTelefone"), LimiteTelefone, true, e, this);
    btnApagar = CriaBotaoImagemNorvia(QStringLiteral("btnApagar"), QStringLiteral("nv_apagar"), 40,
                                      e, this);
    auto* grade = new QGridLayout(this);
    grade->setContentsMargins(0, 0, 0, 0);
    grade->setHorizontalSpacing(e(8));
    grade->setVerticalSpacing(e(2));
    grade->addWidget(CriaRotuloNorvia(QStringLiteral("lblDDI"), QStringLiteral("DDI"), e, this), 0,
                     0);
    grade->addWidget(CriaRotuloNorvia(QStringLiteral("lblDDD"), QStringLiteral("DDD"), e, this), 0,
                     1);
    grade->addWidget(
        CriaRotuloNorvia(QStringLiteral("lblTelefone"), QStringLiteral("Telefone"), e, this), 0, 2);
    grade->addWidget(edtDDI, 1, 0);
    grade->addWidget(edtDDD, 1, 1);
    grade->addWidget(edtTelefone, 1, 2);
    grade->addWidget(btnApagar, 1, 3);
    // Extra width is split 1:1:3, so the number column gets three fifths of it and each code one
    // fifth.
    grade->setColumnStretch(0, 1);
    grade->setColumnStretch(1, 1);
    grade->setColumnStretch(2, 3);
    // The frame filters its own edits so that eventFilter sees each one's FocusIn.
    for (QLineEdit* edit : {edtDDI, edtDDD, edtTelefone})
        edit->installEventFilter(this);
    // The second digit of the area code moves on to the number.
    connect(edtDDD, &QLineEdit::textEdited, this, [this](const QString& texto) {
        // textEdited fires only on typing, not on setText, so Mostra filling the area code never
        // moves the focus. Typing "1" stays put; typing "11" reaches LimiteDDD and jumps to the
        // number.
        if (texto.size() == LimiteDDD)
            edtTelefone->setFocus();
    });
    connect(btnApagar, &QPushButton::clicked, this, [this] {
        // The frame hides before the callback runs, so a Le() made inside FEvent_Delete already
        // returns Visivel false.
        hide();
        if (FEvent_Delete)
            FEvent_Delete();
    });
}

void TframeTelefone::Mostra(const TTelefoneTela& telefone) {
    // An empty country code is shown as +55, so Le then returns +55 rather than an empty string.
    edtDDI->setText(telefone.DDI.isEmpty() ? QStringLiteral("+55") : telefone.DDI);
    edtDDD->setText(telefone.DDD);
    edtTelefone->setText(telefone.Telefone);
    setVisible(telefone.Visivel);
}

TTelefoneTela TframeTelefone::Le() const {
    // isHidden reflects only this frame's own hide, unlike isVisible, so a frame inside a page
    // that is not shown still reads as active.
    return TTelefoneTela{edtDDI->text(), edtDDD->text(), edtTelefone->text(), !isHidden()};
}

void TframeTelefone::FocoDDD() {
    edtDDD->setFocus();
}

bool TframeTelefone::eventFilter(QObject* objeto, QEvent* evento) {
    // Any of the three edits gaining focus fires the event. The event is passed on and never
    // consumed.
    if (evento->type() == QEvent::FocusIn && FEvent_Focus)
        FEvent_Focus();
    return QWidget::eventFilter(objeto, evento);
}

} // namespace travenix
