import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// The operators' admin page in one scrolling column: the head, the shell's invitation
// requests, the finder, the paid-time card and the statistics area. The sections
// between them are drawn by their own blocks.
ScrollArea {
    id: page
    required property Admin admin
    // The shell's invitation-requests card, when it has one.
    property Component requests: null
    // The statistics of the chosen period or game type, drawn inside the area.
    default property alias report: reportSlot.data
    // The whole-service Back.
    signal back()
    // The shell's views of invite and contact requests, when it holds them.
    property InviteRequests inviteRequests: null
    property ContactRequests contactRequests: null

    ColumnLayout {
        width: page.width
        spacing: Theme.rem
        Item { Layout.preferredHeight: Theme.rem * 0.5 }
        AdminPageHead {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.rem * 1.5
            Layout.rightMargin: Theme.rem * 1.5
            admin: page.admin
            onBack: page.back()
        }
        Loader {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.rem * 1.5
            Layout.rightMargin: Theme.rem * 1.5
            active: !page.admin.gameMode && page.requests !== null
            visible: active
            sourceComponent: page.requests
        }
        RequestCards {
            objectName: "adminRequestCards"
            visible: !page.admin.gameMode && shown
            Layout.fillWidth: true
            Layout.leftMargin: Theme.rem * 1.5
            Layout.rightMargin: Theme.rem * 1.5
            invites: page.inviteRequests
            contacts: page.contactRequests
        }
        AdminFinder {
            visible: !page.admin.gameMode
            Layout.fillWidth: true
            Layout.leftMargin: Theme.rem * 1.5
            Layout.rightMargin: Theme.rem * 1.5
            admin: page.admin
        }
        // ---- moderation
        AdminPicturesCard {
            visible: !page.admin.gameMode
            Layout.fillWidth: true
            Layout.leftMargin: Theme.rem * 1.5
            Layout.rightMargin: Theme.rem * 1.5
            admin: page.admin
        }
        AdminReportsCard {
            visible: !page.admin.gameMode
            Layout.fillWidth: true
            Layout.leftMargin: Theme.rem * 1.5
            Layout.rightMargin: Theme.rem * 1.5
            admin: page.admin
        }
        // ---- AI usage
        AdminAiUsage {
            visible: !page.admin.gameMode && page.admin.aiUsage.shown
            Layout.fillWidth: true
            Layout.leftMargin: Theme.rem * 1.5
            Layout.rightMargin: Theme.rem * 1.5
            admin: page.admin
        }
        // ---- end of AI usage
        AdminDecisionsCard {
            visible: page.admin.moderation.decisionsShown
            Layout.fillWidth: true
            Layout.leftMargin: Theme.rem * 1.5
            Layout.rightMargin: Theme.rem * 1.5
            admin: page.admin
        }
        // ---- end of moderation
        AdminPaidCard {
            visible: !page.admin.gameMode && page.admin.paidCard.shown
            Layout.fillWidth: true
            Layout.leftMargin: Theme.rem * 1.5
            Layout.rightMargin: Theme.rem * 1.5
            admin: page.admin
        }
        // ---- invites
        AdminInvites {
            visible: !page.admin.gameMode && page.admin.invitesSection.shown
            Layout.fillWidth: true
            Layout.leftMargin: Theme.rem * 1.5
            Layout.rightMargin: Theme.rem * 1.5
            admin: page.admin
        }
        // ---- end of invites
        // The statistics sections of the whole service, each once its record is loaded
        // or its load failed.
        AdminSectionList {
            objectName: "adminSections"
            visible: !page.admin.gameMode
            Layout.fillWidth: true
            Layout.leftMargin: Theme.rem * 1.5
            Layout.rightMargin: Theme.rem * 1.5
            looks: page.admin.sectionBlocks
            onRetried: (section) => page.admin.retrySection(section)
        }
        // The statistics: a loading line until the first ones, dimmed while new ones load.
        Text {
            objectName: "adminLoading"
            visible: !page.admin.statsShown && page.admin.statsFailure === ""
            Layout.fillWidth: true
            Layout.leftMargin: Theme.rem * 1.5
            Layout.rightMargin: Theme.rem * 1.5
            textFormat: Text.PlainText
            font.pixelSize: Theme.rem * 0.875
            color: Theme.muted
            text: page.admin.texts.loading
        }
        // A failed load keeps a heading of its own, apart from the section above it.
        AdminLabel {
            objectName: "adminStatsFailedTitle"
            visible: statsFailed.visible
            Layout.fillWidth: true
            Layout.leftMargin: Theme.rem * 1.5
            Layout.rightMargin: Theme.rem * 1.5
            text: page.admin.texts.statsTitle
        }
        FailedLoad {
            id: statsFailed
            objectName: "adminStatsFailed"
            visible: !page.admin.statsShown && text !== ""
            Layout.fillWidth: true
            Layout.leftMargin: Theme.rem * 1.5
            Layout.rightMargin: Theme.rem * 1.5
            text: page.admin.statsFailure
            retryId: "admin-stats-again"
            retryLabel: page.admin.texts.tryAgain
            onRetry: page.admin.retryStats()
        }
        ColumnLayout {
            objectName: "adminStats"
            visible: page.admin.statsShown
            Layout.fillWidth: true
            Layout.leftMargin: Theme.rem * 1.5
            Layout.rightMargin: Theme.rem * 1.5
            spacing: Theme.rem * 0.75
            ColumnLayout {
                id: reportSlot
                objectName: "adminReport"
                Layout.fillWidth: true
                spacing: Theme.rem * 0.75
                opacity: page.admin.reloading ? 0.5 : 1
                // The service report, or the shown game type's page.
                AdminSectionList {
                    objectName: "adminReportBlocks"
                    Layout.fillWidth: true
                    looks: page.admin.reportBlocks
                    onChosen: (key) => page.admin.pickGame(key)
                }
            }
            AdminNote {
                Layout.fillWidth: true
                text: page.admin.texts.note
            }
        }
        Item { Layout.preferredHeight: Theme.rem }
    }
}
