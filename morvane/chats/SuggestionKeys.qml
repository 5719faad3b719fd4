import QtQuick

// The composer field's keys while emoji suggestions are open: up and down move the
// highlight round, Enter and Tab put the emoji in, Escape hides the list until the next
// edit. Keys the suggestions do not take reach the field as usual. The field is the
// kit's TextInput; its Tab is IndentInline only while suggesting.
Item {
    id: keys
    required property Item field
    required property var model
    visible: false
    // Enter that the suggestions did not take: the composer sends.
    signal submitted()

    Binding { target: keys.field; property: "takesTab"; value: keys.model.suggesting }
    Connections {
        target: keys.field
        function onMoveUp(e) { e.accepted = keys.model.action("MoveUp") }
        function onMoveDown(e) { e.accepted = keys.model.action("MoveDown") }
        function onEnter(e) {
            e.accepted = keys.model.action("Enter")
            if (!e.accepted) keys.submitted()
        }
        function onIndentInline(e) { e.accepted = keys.model.action("IndentInline") }
        function onEscaped(e) { e.accepted = keys.model.action("Escape") }
        function onTextEdited() { keys.model.edited(keys.field.text, keys.field.cursorPosition) }
        function onCursorPositionChanged() { keys.model.cursorMoved(keys.field.cursorPosition) }
    }
    // The model replaced the code by its emoji: the field shows it and keeps the focus.
    Connections {
        target: keys.model
        function onInputSet() {
            keys.field.text = keys.model.inputText
            keys.field.cursorPosition = keys.model.inputCursor
            keys.field.forceActiveFocus()
        }
    }
}
