import QtQuick
import Morvane
import Morvane.Kit

// The open block or unblock question of a view's layer.
Item {
    id: alert
    property BlockLayer questions: null
    readonly property BlockConfirm question: questions ? questions.current : null
    onQuestionChanged: if (question) dialog.open(); else dialog.close()

    Dialog {
        id: dialog
        elementId: "block-alert"
        title: alert.question ? alert.question.title : ""
        text: alert.question ? alert.question.description : ""
        buttons: alert.question ? [
            { key: "cancel", label: alert.question.cancelLabel, variant: "outline", cancel: true },
            { key: "ok", label: alert.question.confirmLabel, variant: "danger" }] : []
        onChosen: (key) => {
            const q = alert.question
            if (!q) return
            if (key === "ok") q.ok(); else q.cancel()
        }
    }
}
