/*
 * Feeds a made-up mount table, in the form of Linux's mountinfo, to MountTable and checks which
 * mounts count as volumes, which devices are on a network and which report their changes.
 */
#include "Platform/Volumes.h"

#include <sys/sysmacros.h>

#include <gmock/gmock.h>

TEST(MountTable, VolumesAreTheLocalDisksInTheVolumeFolders)
{
    // \040 is the octal escape for a space. At /mnt/auto and /mnt/nas a second mount covers the
    // first and the upper one decides: exfat over autofs is listed, nfs4 over ext4 is not.
    // /mediathek merely begins with the letters of /media, and the last line is too short to
    // describe a mount.
    const Platform::MountTable table(
        "22 1 8:1 / / rw shared:1 - ext4 /dev/sda1 rw\n"
        "23 22 0:30 / /media rw - tmpfs tmpfs rw\n"
        "24 23 8:17 / /media/ann/My\\040Card rw shared:5 master:2 - vfat /dev/sdb1 rw\n"
        "25 22 8:33 / /run/media/ann/Disk rw - fuseblk /dev/sdc1 rw\n"
        "26 22 0:41 / /mnt/auto rw - autofs systemd-1 rw\n"
        "27 26 8:49 / /mnt/auto rw - exfat /dev/sdd1 rw\n"
        "28 22 8:65 / /mnt/nas rw - ext4 /dev/sde1 rw\n"
        "29 28 0:52 / /mnt/nas rw - nfs4 nas:/photos rw\n"
        "30 22 8:81 / /mediathek rw - ext4 /dev/sdf1 rw\n"
        "31 22 0:60 / /run/user/1000/gvfs rw - fuse.gvfsd-fuse gvfsd-fuse rw\n"
        "32 22 0:61 / /home/ann/phone rw - fuse jmtpfs rw\n"
        "33 22 cut short\n");

    EXPECT_THAT(table.volumes(),
                testing::ElementsAre("/media/ann/My Card", "/run/media/ann/Disk", "/mnt/auto"));
    EXPECT_TRUE(table.isOnNetwork(makedev(0, 52)));
    EXPECT_FALSE(table.isOnNetwork(makedev(8, 17)));

    // Only what changes through this computer alone is told of.
    for (const auto& [device, notifies] : {std::pair{makedev(8, 1), true},
                                           {makedev(8, 33), true},
                                           {makedev(0, 52), false},
                                           {makedev(0, 60), false},
                                           {makedev(0, 61), false},
                                           {makedev(9, 9), true}})
        EXPECT_EQ(table.notifiesChanges(device), notifies) << major(device) << ":" << minor(device);
}
