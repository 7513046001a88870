/*
 * Sets off one of two fireworks, each a fixed table of sixteen particle effects with their places.
 * The caller picks the table and gives an offset that is added to each place, so one table serves
 * screens of different heights.
 */
#include "home/boxes/fireworks.h"

#include <array>

#include "core/ui/builders.h"
#include "engine/particles/particle_system.h"

using namespace engine;

namespace {

// The place is in the parent's coordinates, before the caller's offset is added.
struct Spark {
    std::string_view file;
    Vec2 place;
};
using Firework = std::array<Spark, 16>;

// High enough to draw the sparks over siblings with a lower z order, such as the flying stars at
// 3.
constexpr int fireworkZ = 10000;

// The effects stand in four groups of four: left, top, right and bottom of a diamond. A table with
// fewer than sixteen entries would still compile, and would end in sparks with an empty file name
// at (0, 0).
constexpr Firework atStarBox{{
    {"compile/zemko_payip_container.plist", {429.81f, 1099.22f}},
    {"compile/zemko_patea_symbol.plist", {428.46f, 1101.87f}},
    {"compile/zemko_paplw_hide.plist", {430.03f, 1100.85f}},
    {"compile/zemko_patri_immediate.plist", {430.75f, 1098.67f}},
    {"compile/zemko_papro_tag.plist", {570.22f, 1163.67f}},
    {"compile/zemko_pares_scroll.plist", {551.4f, 1160.27f}},
    {"compile/zemko_paloo_necessary.plist", {561.22f, 1155.26f}},
    {"compile/zemko_paher_adadvertisement.plist", {567.51f, 1159.91f}},
    {"compile/zemko_padef_hmn.plist", {694.0f, 1101.9f}},
    {"compile/zemko_paarc_server.plist", {688.87f, 1101.95f}},
    {"compile/zemko_pasus_across.plist", {688.67f, 1101.88f}},
    {"compile/zemko_parec_northeast.plist", {687.31f, 1103.44f}},
    {"compile/zemko_padry_encourage.plist", {577.11f, 1039.54f}},
    {"compile/zemko_pasee_list.plist", {540.33f, 1038.3f}},
    {"compile/zemko_paove_how.plist", {559.85f, 1038.34f}},
    {"compile/zemko_pabus_america.plist", {562.3f, 1039.25f}},
}};

constexpr Firework overPrize{{
    {"compile/zemko_paeng_soon.plist", {79.07f, 945.0f}},
    {"compile/zemko_pastr_dereference.plist", {74.16f, 928.65f}},
    {"compile/zemko_paeve_doormat.plist", {73.46f, 938.88f}},
    {"compile/zemko_pamed_inspector.plist", {75.64f, 942.54f}},
    {"compile/zemko_parec_dbms.plist", {172.62f, 1041.66f}},
    {"compile/zemko_pawas_fair.plist", {149.22f, 1044.76f}},
    {"compile/zemko_padat_reasonable.plist", {173.58f, 1045.43f}},
    {"compile/zemko_paope_clipboard.plist", {154.99f, 1043.66f}},
    {"compile/zemko_palas_build_in.plist", {244.09f, 948.26f}},
    {"compile/zemko_pamec_seafood.plist", {245.7f, 924.43f}},
    {"compile/zemko_painc_design.plist", {245.34f, 928.53f}},
    {"compile/zemko_papix_sprout.plist", {240.61f, 950.15f}},
    {"compile/zemko_paapp_shopping.plist", {172.0f, 831.53f}},
    {"compile/zemko_paslo_session.plist", {154.22f, 834.14f}},
    {"compile/zemko_pacus_optimizer.plist", {150.96f, 835.09f}},
    {"compile/zemko_pafly_stl.plist", {154.58f, 837.66f}},
}};

}  // namespace

// A value other than starBox gets the table over the prize. Both tables are constants of one type,
// so the choice refers to the table itself and copies nothing. A spark at (430, 1099) with an
// offset of (0, 50) is added at (430, 1149).
void showBoxEf(Node* parent, BoxFirework firework, Vec2 offset) {
    for (const Spark& spark : firework == BoxFirework::starBox ? atStarBox : overPrize) {
        addParticleHealthy(parent, spark.file, spark.place + offset)->setZOrder(fireworkZ);
    }
}
