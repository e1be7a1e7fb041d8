/*
 * Drives the cells of a thumbnail strip with synthetic mouse, context menu and drag events and
 * checks what comes out: picture names, painted pixels, menu states, drag data and the calls noted
 * by the recording delegate. A test first adds records, then shows their file IDs, since a cell
 * takes its content from the record behind its ID. After that it acts on a cell by its index in
 * the shown list. Processing status and preferences live in shared objects outside the pane, so a
 * test that changes them affects every later step.
 */
#include "PaneFixture.h"

#include "Common/AppShell.h"
#include "Platform/Gui/FileNames.h"
#include "Platform/Gui/Pictures.h"
#include "Platform/Gui/Theme.h"
#include "QLN/MainController.h"
#include "Views/ThumbnailPain/Cell/CellLayout.h"
#include "Views/ThumbnailPain/Cell/RatingButtons.h"
#include "Views/ThumbnailPain/Cell/ThumbnailItemContentView.h"
#include "Views/ThumbnailPain/ThumbnailRecords.h"
#include "support/TestPictures.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QDrag>
#include <QMenu>
#include <QMimeData>
#include <QTest>

using Platform::Colors::gray;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ThumbnailCell : public ThumbnailPane {
protected:
    ThumbnailItemContentView& content(int index) const { return *cell(index).thumbnailContentView(); }
    void clickStar(int index, int stars) { click(*content(index).ratingButtons()->button(stars)); }
    // The point is in pixels of the grabbed image, which match widget coordinates as long as the
    // device pixel ratio is 1.
    QColor colorAt(int index, QPoint point) const { return cell(index).grab().toImage().pixelColor(point); }

    // Joins the names in a fixed order, with a space after each one that is set, and appends the
    // frame count last. Frame 3 of 16 in a raw series reads "TYPE_RAW TYPE_MULTIRAW [3/16]", while
    // a cell without marks gives an empty string.
    std::string marksOf(int index) const
    {
        const CellAppearance& appearance = content(index).appearance();
        std::string marks;
        for (const std::string_view name : {appearance.extensionIcon, appearance.multiRawIcon,
                                            appearance.extTIFFIcon, appearance.profileIcon}) {
            // Comparing strings alone would accept a name that no picture has, so each one is also
            // looked up.
            EXPECT_TRUE(name.empty() || Platform::hasPicture(name)) << name;
            marks += name.empty() ? "" : std::string(name) + " ";
        }
        return marks + appearance.pixelShiftCount;
    }

    // Null when no menu opens.
    QMenu* openMenu(int index)
    {
        // A menu left open from an earlier call would still be the active popup and pass for a new
        // one, even where the cell refuses to open any.
        if (QWidget* open = QApplication::activePopupWidget())
            open->close();
        settle();
        QContextMenuEvent event(QContextMenuEvent::Mouse, {}, {});
        QCoreApplication::sendEvent(&cell(index), &event);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

    // One letter for each command: a capital if it is enabled, a small one if not, "-" if it is hidden.
    std::string menuState(int index)
    {
        // Letters go by position among the commands. Separators take no letter but hidden commands
        // do, so a hidden first command and a disabled second one give "-p". A tenth command would
        // make at() throw. The cell must be able to open a menu, because the result of openMenu is
        // dereferenced unchecked.
        const std::string_view letters = "CPVSDFWRT";
        std::string state;
        for (const QAction* action : openMenu(index)->actions()) {
            if (action->isSeparator())
                continue;
            // The object name is the key by which item() finds a command, so equal strings mean
            // that the user would read the raw key.
            EXPECT_NE(action->text(), action->objectName());
            const char letter = letters.at(state.size());
            state += !action->isVisible()  ? '-'
                     : action->isEnabled() ? letter
                                           : static_cast<char>(tolower(letter));
        }
        return state;
    }

    static QAction& item(const QMenu& menu, const char* key) { return Testing::child<QAction>(menu, key); }

    // The off-screen platform ends a drag at once, which leaves it to be looked at.
    std::unique_ptr<QDrag> dragFrom(int index)
    {
        // The pointer travels 40 pixels with the button held, well past Qt's default drag distance
        // of 10.
        QTest::mousePress(&cell(index), Qt::LeftButton, {}, {20, 20});
        QMouseEvent move(QEvent::MouseMove, {60, 20}, {60, 20}, Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&cell(index), &move);
        QTest::mouseRelease(&cell(index), Qt::LeftButton, {}, {60, 20});
        // The drag is a child of the cell. Taking ownership here deletes it with the caller's
        // pointer, so a later search of the same cell cannot find it again. The pointer is null if
        // no drag began.
        return std::unique_ptr<QDrag>(cell(index).findChild<QDrag*>());
    }
};

TEST_F(ThumbnailCell, MarksTellTheKindOfFile)
{
    addRecord("A.KDW").m_hasAttachedSettings = 1;
    addRecord("B.KDW").m_objectInfo.multiShotKind = QDEV_MULTISHOT_MULTI_RAW;
    _QDEV_OBJECT_INFO& series = addRecord("C.KDW").m_objectInfo;
    series.multiShotKind = QDEV_MULTISHOT_PIXEL_SHIFT;
    series.frameNumber = 3;
    series.frameTotal = 16;
    // Both D and E end in .TIF. Only the format field tells them apart, and E, which leaves it
    // unset, gets the plain mark.
    addRecord("D.TIF").m_objectInfo.format = QDEV_FILETYPE_TIFF16;
    addRecord("E.TIF");
    addRecord("F.JPG");
    Names files = {"A.KDW", "B.KDW", "C.KDW", "D.TIF", "E.TIF", "F.JPG"};
    Names marks = {"TYPE_RAW PROFILE ",
                   "TYPE_RAW TYPE_MULTIRAW ",
                   "TYPE_RAW TYPE_MULTIRAW [3/16]",
                   "TYPE_TIFF16 ",
                   "TYPE_TIFF ",
                   ""};

    // The second time round, each cell has shown another kind before.
    for (int round = 0; round < 2; ++round) {
        show(files);
        for (int index = 0; index < 6; ++index)
            EXPECT_EQ(marksOf(index), marks[index]);
        strip().recycleView();
        // Both lists turn by the same two places, so each file keeps its expected marks. Index 2
        // goes from C.KDW to E.TIF, where a "[3/16]" left behind by a reused cell would show up.
        std::rotate(files.begin(), files.begin() + 2, files.end());
        std::rotate(marks.begin(), marks.begin() + 2, marks.end());
    }
}

TEST_F(ThumbnailCell, TheTiffMarkGivesWayToALongName)
{
    addRecord("A.TIF");
    addRecord("A rather long name.TIF");
    // Only the side changes between the two sizes. At 130 the long name leaves no room for the
    // mark while the short one does, and at 300 both fit.
    resizeStrip(800, 130);
    show({"A.TIF", "A rather long name.TIF"});
    EXPECT_FALSE(content(0).isTIFFIconHidden());
    EXPECT_TRUE(content(1).isTIFFIconHidden());
    resizeStrip(800, 300);
    EXPECT_FALSE(content(1).isTIFFIconHidden());
}

TEST_F(ThumbnailCell, BordersLinkTheFilesOfOneShot)
{
    addRecord("A.KDW").m_standAlone = false;
    addRecord("A.JPG").m_standAlone = false;
    addRecord("A.TIF").m_standAlone = false;
    addRecord("B.JPG");
    addRecord("C.KDW").m_supported = 0;
    show({"A.KDW", "A.JPG", "A.TIF", "B.JPG", "C.KDW"});
    // One layout, worked out from the size of cell 0, gives the sample points for all five cells.
    const CellLayout layout(cell(0).size());
    const auto expectColors = [&](QPoint point, const std::vector<int>& levels) {
        for (int index = 0; index < 5; ++index)
            EXPECT_EQ(colorAt(index, point), gray(levels[index])) << index;
    };
    // The three A files share the linked grey of 90, B.JPG stands alone at 10, and the unsupported
    // C.KDW has a grey of its own, 40. The right-hand link is drawn on A.JPG alone.
    expectColors(layout.kdwFrame.topLeft(), {90, 90, 90, 10, 40});
    expectColors(layout.jpegLinkRight.center(), {10, 90, 10, 10, 10});

    // setFilter makes no call on the pane, hence the explicit refresh. Without the link bit A.JPG
    // and A.TIF fall back to 10, but A.KDW keeps its frame at 90.
    setFilter(FileFilter::kDefault & ~FileFilter::kLinkPairs);
    click(cell(3));
    m_pane->refreshThumbnailItem();
    expectColors(layout.kdwFrame.topLeft(), {90, 10, 10, 10, 40});
    expectColors(layout.base.topLeft(), {30, 30, 30, 90, 30});
    EXPECT_EQ(colorAt(3, layout.activeBorder.topLeft()), Platform::Colors::kAccent);
}

TEST_F(ThumbnailCell, AStarRatesOnlyItsOwnFileAndTheFirstToggles)
{
    show(addNumbered(3));
    click(cell(0));
    // Empties the list of the calls made by selecting cell 0, so that the later take() holds star
    // clicks alone.
    m_delegate.take();

    clickStar(1, 3);
    EXPECT_EQ(content(1).ratingButtons()->rating(), 3);
    clickStar(2, 1);
    // A click while copying is dropped, not postponed: the rating stays 1, and four star clicks
    // leave three calls. Once idle, the same click on the lit first star sends 0.
    AppShell::shared().setProcessingStatus(ProcessingStatus::Copying);
    clickStar(2, 1);
    EXPECT_EQ(content(2).ratingButtons()->rating(), 1);
    AppShell::shared().setProcessingStatus(ProcessingStatus::Idle);
    clickStar(2, 1);
    EXPECT_THAT(m_delegate.take(), ElementsAre("star 3: 1", "star 1: 2", "star 0: 2"));
    EXPECT_THAT(selection(), ElementsAre("0"));

    // The rating was never written, so a redraw takes it back.
    m_pane->updateThumbnailItem("1");
    EXPECT_EQ(content(1).ratingButtons()->rating(), 0);
}

TEST_F(ThumbnailCell, StarsFollowTheRatingAndTheFavouriteMark)
{
    addRecord("one.KDW").m_rating = 1;
    addRecord("unratable.KDW").m_rating = -1;
    QLNFileInfo& favourite = addRecord("favourite.KDW");
    // A rating of -1 alone disables the stars, as for unratable.KDW, whose favourite mark is the
    // fixture's default of -1. A favourite mark of 2 makes the first star work in spite of that
    // rating.
    favourite.m_rating = -1;
    favourite.m_objectInfo.favorites = 2;
    show({"one.KDW", "unratable.KDW", "favourite.KDW"});

    EXPECT_FALSE(content(1).ratingButtons()->button(1)->isEnabled());
    EXPECT_TRUE(content(1).ratingButtons()->button(0)->isEnabled());
    clickStar(0, 1);
    clickStar(2, 1);
    EXPECT_THAT(m_delegate.take(), ElementsAre("star 0: one.KDW", "star 1: favourite.KDW"));
    // Two of these names end in a full-width N, not the ASCII letter. Retyping them on a plain
    // keyboard would ask for a different picture.
    for (const char* name : {"STAR_ON_Ｎ", "STAR_OFF_N", "STAR_DOT_Ｎ", "WARNING_MARK"})
        EXPECT_TRUE(Platform::hasPicture(name)) << name;
}

TEST_F(ThumbnailCell, TheMenuFollowsTheCameraTheSelectionAndTheFile)
{
    addRecord("plain.KDW");
    addRecord("edited.KDW").m_hasAttachedSettings = 1;
    addRecord("refused.KDW").m_sendError = 1;
    addRecord("unratable.JPG").m_rating = -1;
    show({"plain.KDW", "edited.KDW", "refused.KDW", "unratable.JPG"});
    // Selection and clicked cell are set apart on purpose, since some commands follow one and some
    // the other. With plain.KDW selected and the menu opened on edited.KDW, the first command
    // shows because of the clicked file's attached settings.
    const auto stateWith = [&](const Names& selected, int index) {
        m_pane->setSelectedFileIDList(selected);
        return menuState(index);
    };
    EXPECT_EQ(stateWith({}, 0), "-pvsdFwr-");
    EXPECT_EQ(stateWith({"plain.KDW"}, 1), "CpvSDFWR-");

    connectCamera();
    EXPECT_EQ(stateWith({"plain.KDW"}, 0), "-pVSDFWRT");
    EXPECT_EQ(stateWith({"refused.KDW"}, 2), "-pvSDFWRT");
    EXPECT_EQ(stateWith({"unratable.JPG"}, 3), "-pvSDFWrt");

    MainController& core = *MainController::GetInstance();
    // Takes a real file through inspection to a copied profile, which turns the second letter into
    // "P" on plain.KDW. The file never enters the strip. Each step is asserted because the
    // expectations below rest on the last one.
    Testing::writeKdw(m_folder + "/source.KDW");
    ASSERT_EQ(core.Inspect(m_folder, "source.KDW", false), 0);
    const std::string source = CreateFileID(m_folder, "source.KDW");
    ASSERT_EQ(core.PreSendImage(source), 0);
    ASSERT_EQ(core.AttachProfile(source), 0);
    ASSERT_EQ(core.CopyAttachedProfile(source), 0);
    EXPECT_EQ(stateWith({}, 0), "-PvsdFwrT");
    EXPECT_EQ(stateWith({"plain.KDW"}, 2), "-pVSDFWRT");
    // One suitable file in the selection is enough for "V" and "R": unratable.JPG alone gave "v"
    // and "r". The last letter goes by the clicked file and stays "t".
    EXPECT_EQ(stateWith({"plain.KDW", "unratable.JPG"}, 3), "-PVSDFWRt");

    AppShell::shared().setProcessingStatus(ProcessingStatus::Converting);
    // Calls openMenu directly, as menuState would dereference the null pointer.
    EXPECT_EQ(openMenu(0), nullptr);
    AppShell::shared().setProcessingStatus(ProcessingStatus::EndConversion);
}

TEST_F(ThumbnailCell, ACameraWithoutSlotsIsNotOfferedOne)
{
    show(addNumbered(1));
    connectCamera({.inquiry = {1, 0, 1, 2, 0, 1}});
    // The last character belongs to the ninth command, which the default camera shows. Here it
    // must stay hidden although a camera is connected.
    EXPECT_EQ(menuState(0).back(), '-');
}

TEST_F(ThumbnailCell, MenuCommandsKeepTheirFileWhenTheCellIsReused)
{
    show(addNumbered(100));
    m_pane->setSelectedFileIDList({"2", "1"});
    // The tick needs more than the clicked file: with three stars on file 1 alone it stays off,
    // and it appears once file 2 has them too.
    ThumbnailRecords::find("1")->m_rating = 3;
    EXPECT_FALSE(item(*openMenu(1), "MENU_RATING_RATE3").isChecked());
    ThumbnailRecords::find("2")->m_rating = 3;
    const QMenu& menu = *openMenu(1);
    EXPECT_TRUE(item(menu, "MENU_RATING_RATE3").isChecked());
    EXPECT_EQ(item(menu, "MENU_OPEN_FILES").menu()->actions().size(), 1);

    // Moves the strip 50 cells on while the menu is open, so file 1 is far out of view when the
    // commands run. They must still act on the files the menu was opened for.
    document().scrollPoint(50 * kSide);
    settle();
    for (const char* key : {"CONTEXTMENU_COPY_CONVERSION_PROFILE", "CONTEXTMENU_PASTE_CONVERSION_PROFILE",
                            "CONTEXTMENU_CONVERT", "MENU_IMAGE_COPY", "MENU_IMAGE_DELETE", "MENU_OPEN_FOLDER",
                            "MENU_CAMERA_PROFILE_ATTACHED_PROFILE_COPY", "MENU_RATING_RATE5",
                            "MENU_DECREASE_RATING", "MENU_INCREASE_RATING"}) {
        // trigger() does nothing on a disabled action, and several of these are off without a
        // camera or a copied profile.
        item(menu, key).setVisible(true);
        item(menu, key).setEnabled(true);
        item(menu, key).trigger();
    }
    EXPECT_THAT(m_delegate.take(),
                ElementsAre("copy 2", "paste 1", "convert", "save copy", "delete", "open folder", "slot 1",
                            "rate 5: 2 1", "decrease: 2 1", "increase: 2 1"));
}

TEST_F(ThumbnailCell, ADragCarriesTheSelectionOrElseItsOwnFile)
{
    Names files = addNumbered(8);
    // The name holds the single byte E9, which is not valid UTF-8. The URL has to carry that byte
    // as %E9, along with %20 for the space and %23 for the hash sign, or it would name another
    // file.
    addRecord("caf\xE9 #1.JPG", "odd");
    files.insert(files.begin(), "odd");
    show(files);
    // Nine IDs, of which "gone" has no record and drops out, leaving eight URLs. They keep the
    // order of selection, not of the strip, so 7.KDW comes first.
    const Names selected = {"7", "gone", "0", "1", "2", "3", "4", "5", "6"};
    m_pane->setSelectedFileIDList(selected);

    const auto ofSelection = dragFrom(1);
    ASSERT_TRUE(ofSelection);
    ASSERT_EQ(ofSelection->mimeData()->urls().size(), 8);
    EXPECT_EQ(Platform::pathOfUrl(ofSelection->mimeData()->urls().front()), m_folder + "/7.KDW");
    EXPECT_EQ(ofSelection->supportedActions(), Qt::CopyAction);
    EXPECT_EQ(ofSelection->pixmap().size(), CellLayout(cell(1).size()).picture.size() + QSize(25, 25));

    // Cell 0 shows "odd", which is not selected, so it travels alone and the selection stays as it
    // was, "gone" included.
    const auto alone = dragFrom(0);
    ASSERT_TRUE(alone);
    EXPECT_TRUE(alone->mimeData()->data("text/uri-list").endsWith("/caf%E9%20%231.JPG\r\n"));
    EXPECT_EQ(alone->mimeData()->urls().size(), 1);
    EXPECT_EQ(selection(), selected);
    EXPECT_THAT(m_delegate.calls, IsEmpty());
}

} // namespace
