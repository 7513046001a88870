#pragma once

#include <array>

// The particle effects that several parts of the board share, and those made of several files. The engine reads each
// file once.

/// The burst of an ordinary bubble.
constexpr const char* getBookkeepingBomPlist() {
    return "zemko_pases_custom.plist";
}
/// The ribbons from the left and from the right, for a large group.
constexpr std::array<const char*, 2> getRibbonSickleavePlist() {
    return {"zemko_paxsl_close.plist", "zemko_pagen_record.plist"};
}
/// The burst of a laser.
constexpr const char* getParameterSpikesPlist() {
    return "zemko_pamel_fax.plist";
}
/// The shards of a switch.
constexpr const char* getBubbleMaskRiver() {
    return "zemko_pafan_farther.plist";
}
/// The smoke of a switch.
constexpr const char* getPropSmokePatient() {
    return "zemko_pacom_searching.plist";
}
/// The burst of a counter.
constexpr std::array<const char*, 6> FileBubbleTimesPlist() {
    return {"compile/zemko_parec_chain.plist",  "compile/zemko_paact_dtd.plist",  "compile/zemko_patop_workplace.plist",
            "compile/zemko_paflo_radian.plist", "compile/zemko_paaud_ebco.plist", "compile/zemko_pacom_type.plist"};
}
/// The mark of a loaded cannon.
constexpr const char* getBubbleDataPlist1() {
    return "zemko_padtd_topological.plist";
}
/// The splinters of a diamond.
constexpr const char* LeafletBubbleJewelPlist() {
    return "zemko_pawel_thriller.plist";
}
/// The glow of a counter that counts.
constexpr const char* getBubbleEncapsulationPlist1() {
    return "compile/zemko_pamat_discover.plist";
}

struct FloaterParticles {
    /// Both the glow that shows from the start and the one that the intro lights.
    const char* glow;
    std::array<const char*, 5> burst;
    const char* afterglow;
};
/// All that belongs to a floater.
constexpr FloaterParticles getInteractsLanternPlist() {
    return {"compile/zemko_palin_bb.plist",
            {"compile/zemko_pamee_wedding.plist", "compile/zemko_paidl_island.plist",
             "compile/zemko_paove_process.plist", "compile/zemko_pabas_disco.plist", "compile/zemko_paage_ninth.plist"},
            "compile/zemko_pacry_jit.plist"};
}
/// The sparks of a star wall that hits the ground.
constexpr std::array<const char*, 5> getBubbleStoneWatchtower() {
    return {"zemko_parea_open.plist", "zemko_pacli_base.plist", "zemko_papub_wsdl.plist", "zemko_papri_short.plist",
            "zemko_pasti_polarregion.plist"};
}
/// The rubble of a stone cover.
constexpr std::array<const char*, 5> LoaderBubbleCopperPlist() {
    return {"compile/zemko_paunc_welcome.plist", "compile/zemko_pathr_imagine.plist", "compile/zemko_patak_grand.plist",
            "compile/zemko_papla_copy.plist", "compile/zemko_pacar_readonly.plist"};
}
