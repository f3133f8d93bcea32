/*
 * Holds the program's icon as two constant pictures written as text, 32 rows of 32 characters and
 * 16 rows of 16, and hands each out as a span over its static array, so the views stay valid for
 * as long as the program runs. EncodeIconImage in icon_file.cpp reads these rows: each row must be
 * as long as the picture has rows, and must use only the five legend characters, or encoding
 * throws std::invalid_argument.
 */
#include "resources/icon_pixels.h"

#include <array>

namespace resources {

namespace {

// Label on the upper part, write-protect notch at the upper right, shutter with its opening at the
// bottom; the right column, the bottom row and the four corners stay transparent.
constexpr std::array<std::string_view, 32> kDisk32{
    ".#############################..",
    "#---#wwwwwwwwwwwwwwwwwwww#----#.",
    "#---#wwwwwwwwwwwwwwwwwwww#-##-#.",
    "#---#wwwwwwwwwwwwwwwwwwww#-##-#.",
    "#---#ww================ww#-##-#.",
    "#---#wwwwwwwwwwwwwwwwwwww#----#.",
    "#---#wwwwwwwwwwwwwwwwwwww#----#.",
    "#---#ww================ww#----#.",
    "#---#wwwwwwwwwwwwwwwwwwww#----#.",
    "#---#wwwwwwwwwwwwwwwwwwww#----#.",
    "#---#ww================ww#----#.",
    "#---#wwwwwwwwwwwwwwwwwwww#----#.",
    "#---#wwwwwwwwwwwwwwwwwwww#----#.",
    "#---#ww================ww#----#.",
    "#---#wwwwwwwwwwwwwwwwwwww#----#.",
    "#---#wwwwwwwwwwwwwwwwwwww#----#.",
    "#---######################----#.",
    "#-----------------------------#.",
    "#-----------------------------#.",
    "#------#################------#.",
    "#------#===============#------#.",
    "#------#=========####==#------#.",
    "#------#=========####==#------#.",
    "#------#=========####==#------#.",
    "#------#=========####==#------#.",
    "#------#=========####==#------#.",
    "#------#=========####==#------#.",
    "#------#=========####==#------#.",
    "#------#===============#------#.",
    "#------#===============#------#.",
    ".#############################..",
    "................................",
};

// The same disk at half size, with the same transparent last column, last row and four corners.
constexpr std::array<std::string_view, 16> kDisk16{
    ".#############..",
    "#-#wwwwwww#-#-#.",
    "#-#wwwwwww#-#-#.",
    "#-#w=====w#---#.",
    "#-#wwwwwww#---#.",
    "#-#w=====w#---#.",
    "#-#wwwwwww#---#.",
    "#-#########---#.",
    "#-------------#.",
    "#--#########--#.",
    "#--#====##=#--#.",
    "#--#====##=#--#.",
    "#--#====##=#--#.",
    "#--#=======#--#.",
    ".#############..",
    "................",
};

}  // namespace

// Each span covers its whole array, so its size (32 or 16) is the icon size that EncodeIconImage
// checks.
std::span<const std::string_view> IconPixels32() { return kDisk32; }
std::span<const std::string_view> IconPixels16() { return kDisk16; }

}  // namespace resources
