#!/usr/bin/env python3
"""Generate 物品ID[1.20.1].txt: every item id of the game's Java edition 1.20.1
with its official Simplified Chinese (zh_cn) name, one "id": "name" per line.

Inputs (downloaded once, by hand; this script only reads local files):

  items.json  - the 1.20.1 item registry from the npm package minecraft-data
                (3.119.0). dataPaths.json maps pc/1.20.1 "items" to pc/1.20:
                    npm pack minecraft-data@3.119.0
                    tar xzf minecraft-data-3.119.0.tgz
                    package/minecraft-data/data/pc/1.20/items.json
  zh_cn.json  - the game's own language file, assets/minecraft/lang/zh_cn.json
                of the vanilla 1.20.x client (ours was read from a public mirror
                of the vanilla client assets, 1.20 line). Only the
                "item.minecraft.*" and "block.minecraft.*" keys are used, so the
                full lang file or an extract of those keys both work.

Usage:
    python3 make_item_ids.py items.json zh_cn.json [output.txt]

Selection and order:
  * All entries of the registry are written, air included: 1.20.1 has exactly
    1,255 registry items, and the list is meant to be complete.
  * Order follows the creative inventory of 1.20.1, tab by tab (building,
    colored, natural, functional, redstone, tools, combat, food, ingredients),
    each id at its first appearance only. Then the operator tab, then the few
    registry items no tab shows (air, knowledge book, ...) in registry order,
    then the spawn-egg tab. The two eggs the creative inventory leaves out,
    ender dragon and wither, close the list.
  * Name: "item.minecraft.<id>" if present, else "block.minecraft.<id>" (the
    game names plain items by their item key and block items by their block).
    Items whose vanilla name is shared (music discs, smithing templates, banner
    patterns) keep that shared name.

Output: UTF-8 without BOM, LF line ends, header line "1.20全物品", then
'    "<id>": "<name>",' lines; the last line has no comma and no line end.
"""

import json
import sys

HEADER = "1.20全物品"

# Creative inventory colour order.
COLORS = ["white", "light_gray", "gray", "black", "brown", "red", "orange",
          "yellow", "lime", "green", "cyan", "light_blue", "blue", "purple",
          "magenta", "pink"]

OVERWORLD_WOODS = ["oak", "spruce", "birch", "jungle", "acacia", "dark_oak",
                   "mangrove", "cherry"]
ALL_WOODS = OVERWORLD_WOODS + ["bamboo", "crimson", "warped"]


def colored(suffix):
    return [c + "_" + suffix for c in COLORS]


def per_wood(woods, *suffixes):
    return [w + "_" + s for w in woods for s in suffixes]


def wood_set(w, log, wood):
    return [w + "_" + log, w + "_" + wood, "stripped_" + w + "_" + log,
            "stripped_" + w + "_" + wood, w + "_planks", w + "_stairs",
            w + "_slab", w + "_fence", w + "_fence_gate", w + "_door",
            w + "_trapdoor", w + "_pressure_plate", w + "_button"]


def stone_set(base, *shapes):
    return [base] + [base + "_" + s for s in shapes]


def copper_set(prefix):
    block = prefix + "copper" if prefix else "copper_block"
    return [block, prefix + "cut_copper", prefix + "cut_copper_stairs",
            prefix + "cut_copper_slab"]


def building_blocks():
    out = []
    for w in OVERWORLD_WOODS:
        out += wood_set(w, "log", "wood")
    out += ["bamboo_block", "stripped_bamboo_block", "bamboo_planks",
            "bamboo_mosaic", "bamboo_stairs", "bamboo_mosaic_stairs",
            "bamboo_slab", "bamboo_mosaic_slab", "bamboo_fence",
            "bamboo_fence_gate", "bamboo_door", "bamboo_trapdoor",
            "bamboo_pressure_plate", "bamboo_button"]
    out += wood_set("crimson", "stem", "hyphae")
    out += wood_set("warped", "stem", "hyphae")
    out += ["stone", "stone_stairs", "stone_slab", "stone_pressure_plate",
            "stone_button"]
    out += stone_set("cobblestone", "stairs", "slab", "wall")
    out += stone_set("mossy_cobblestone", "stairs", "slab", "wall")
    out += ["smooth_stone", "smooth_stone_slab",
            "stone_bricks", "cracked_stone_bricks", "stone_brick_stairs",
            "stone_brick_slab", "stone_brick_wall", "chiseled_stone_bricks",
            "mossy_stone_bricks", "mossy_stone_brick_stairs",
            "mossy_stone_brick_slab", "mossy_stone_brick_wall"]
    for rock in ["granite", "diorite", "andesite"]:
        out += stone_set(rock, "stairs", "slab", "wall")
        out += stone_set("polished_" + rock, "stairs", "slab")
    out += ["deepslate"]
    out += stone_set("cobbled_deepslate", "stairs", "slab", "wall")
    out += ["chiseled_deepslate"]
    out += stone_set("polished_deepslate", "stairs", "slab", "wall")
    out += ["deepslate_bricks", "cracked_deepslate_bricks",
            "deepslate_brick_stairs", "deepslate_brick_slab",
            "deepslate_brick_wall",
            "deepslate_tiles", "cracked_deepslate_tiles",
            "deepslate_tile_stairs", "deepslate_tile_slab",
            "deepslate_tile_wall", "reinforced_deepslate"]
    out += ["bricks", "brick_stairs", "brick_slab", "brick_wall",
            "packed_mud", "mud_bricks", "mud_brick_stairs", "mud_brick_slab",
            "mud_brick_wall"]
    for sand in ["sandstone", "red_sandstone"]:
        out += stone_set(sand, "stairs", "slab", "wall")
        out += ["chiseled_" + sand]
        out += stone_set("smooth_" + sand, "stairs", "slab")
        out += stone_set("cut_" + sand, "slab")
    out += ["sea_lantern"]
    out += stone_set("prismarine", "stairs", "slab", "wall")
    out += ["prismarine_bricks", "prismarine_brick_stairs",
            "prismarine_brick_slab"]
    out += stone_set("dark_prismarine", "stairs", "slab")
    out += ["netherrack", "nether_bricks", "cracked_nether_bricks",
            "nether_brick_stairs", "nether_brick_slab", "nether_brick_wall",
            "nether_brick_fence", "chiseled_nether_bricks",
            "red_nether_bricks", "red_nether_brick_stairs",
            "red_nether_brick_slab", "red_nether_brick_wall",
            "basalt", "smooth_basalt", "polished_basalt"]
    out += ["blackstone", "gilded_blackstone", "blackstone_stairs",
            "blackstone_slab", "blackstone_wall",
            "chiseled_polished_blackstone"]
    out += stone_set("polished_blackstone", "stairs", "slab", "wall",
                     "pressure_plate", "button")
    out += ["polished_blackstone_bricks", "cracked_polished_blackstone_bricks",
            "polished_blackstone_brick_stairs",
            "polished_blackstone_brick_slab",
            "polished_blackstone_brick_wall"]
    out += ["end_stone", "end_stone_bricks", "end_stone_brick_stairs",
            "end_stone_brick_slab", "end_stone_brick_wall",
            "purpur_block", "purpur_pillar", "purpur_stairs", "purpur_slab"]
    out += ["coal_block", "iron_block", "iron_bars", "iron_door",
            "iron_trapdoor", "heavy_weighted_pressure_plate", "chain",
            "gold_block", "light_weighted_pressure_plate", "redstone_block",
            "emerald_block", "lapis_block", "diamond_block", "netherite_block",
            "quartz_block", "quartz_stairs", "quartz_slab",
            "chiseled_quartz_block", "quartz_bricks", "quartz_pillar",
            "smooth_quartz", "smooth_quartz_stairs", "smooth_quartz_slab",
            "amethyst_block"]
    for stage in ["", "exposed_", "weathered_", "oxidized_"]:
        out += copper_set(stage)
    out += ["waxed_copper_block", "waxed_cut_copper",
            "waxed_cut_copper_stairs", "waxed_cut_copper_slab"]
    for stage in ["exposed_", "weathered_", "oxidized_"]:
        out += copper_set("waxed_" + stage)
    return out


def colored_blocks():
    out = colored("wool") + colored("carpet")
    out += ["terracotta"] + colored("terracotta")
    out += colored("concrete") + colored("concrete_powder")
    out += colored("glazed_terracotta")
    out += ["glass", "tinted_glass"] + colored("stained_glass")
    out += ["glass_pane"] + colored("stained_glass_pane")
    out += ["shulker_box"] + colored("shulker_box")
    out += colored("bed")
    out += ["candle"] + colored("candle")
    out += colored("banner")
    return out


CORALS = ["tube", "brain", "bubble", "fire", "horn"]


def natural_blocks():
    out = ["grass_block", "podzol", "mycelium", "dirt_path", "dirt",
           "coarse_dirt", "rooted_dirt", "farmland", "mud", "clay", "gravel",
           "sand", "sandstone", "red_sand", "red_sandstone", "ice",
           "packed_ice", "blue_ice", "snow_block", "snow", "moss_block",
           "moss_carpet", "stone", "deepslate", "granite", "diorite",
           "andesite", "calcite", "tuff", "dripstone_block",
           "pointed_dripstone", "prismarine", "magma_block", "obsidian",
           "crying_obsidian", "netherrack", "crimson_nylium", "warped_nylium",
           "soul_sand", "soul_soil", "bone_block", "blackstone", "basalt",
           "smooth_basalt", "end_stone"]
    for ore in ["coal", "iron", "copper", "gold", "redstone", "emerald",
                "lapis", "diamond"]:
        out += [ore + "_ore", "deepslate_" + ore + "_ore"]
    out += ["nether_gold_ore", "nether_quartz_ore", "ancient_debris",
            "raw_iron_block", "raw_copper_block", "raw_gold_block",
            "glowstone", "amethyst_block", "budding_amethyst",
            "small_amethyst_bud", "medium_amethyst_bud", "large_amethyst_bud",
            "amethyst_cluster"]
    out += per_wood(OVERWORLD_WOODS, "log")
    out += ["mangrove_roots", "muddy_mangrove_roots", "crimson_stem",
            "warped_stem", "mushroom_stem"]
    out += per_wood(OVERWORLD_WOODS, "leaves")
    out += ["azalea_leaves", "flowering_azalea_leaves",
            "brown_mushroom_block", "red_mushroom_block", "nether_wart_block",
            "warped_wart_block", "shroomlight"]
    out += ["oak_sapling", "spruce_sapling", "birch_sapling",
            "jungle_sapling", "acacia_sapling", "dark_oak_sapling",
            "mangrove_propagule", "cherry_sapling", "azalea",
            "flowering_azalea", "brown_mushroom", "red_mushroom",
            "crimson_fungus", "warped_fungus", "grass", "fern", "dead_bush",
            "dandelion", "poppy", "blue_orchid", "allium", "azure_bluet",
            "red_tulip", "orange_tulip", "white_tulip", "pink_tulip",
            "oxeye_daisy", "cornflower", "lily_of_the_valley", "torchflower",
            "wither_rose", "pink_petals", "spore_blossom", "bamboo",
            "sugar_cane", "cactus", "crimson_roots", "warped_roots",
            "nether_sprouts", "weeping_vines", "twisting_vines", "vine",
            "tall_grass", "large_fern", "sunflower", "lilac", "rose_bush",
            "peony", "pitcher_plant", "big_dripleaf", "small_dripleaf",
            "chorus_plant", "chorus_flower", "glow_lichen", "hanging_roots",
            "frogspawn", "turtle_egg", "sniffer_egg",
            "wheat_seeds", "cocoa_beans", "pumpkin_seeds", "melon_seeds",
            "beetroot_seeds", "torchflower_seeds", "pitcher_pod",
            "glow_berries", "sweet_berries", "nether_wart", "lily_pad",
            "seagrass", "sea_pickle", "kelp", "dried_kelp_block"]
    out += [c + "_coral_block" for c in CORALS]
    out += ["dead_" + c + "_coral_block" for c in CORALS]
    out += [c + "_coral" for c in CORALS]
    out += ["dead_" + c + "_coral" for c in CORALS]
    out += [c + "_coral_fan" for c in CORALS]
    out += ["dead_" + c + "_coral_fan" for c in CORALS]
    out += ["sponge", "wet_sponge", "melon", "pumpkin", "carved_pumpkin",
            "jack_o_lantern", "hay_block", "bee_nest", "honeycomb_block",
            "slime_block", "honey_block", "ochre_froglight",
            "verdant_froglight", "pearlescent_froglight", "sculk",
            "sculk_vein", "sculk_catalyst", "sculk_shrieker", "sculk_sensor",
            "cobweb", "bedrock"]
    return out


def functional_blocks():
    out = ["torch", "soul_torch", "redstone_torch", "lantern", "soul_lantern",
           "chain", "end_rod", "sea_lantern", "redstone_lamp", "glowstone",
           "shroomlight", "ochre_froglight", "verdant_froglight",
           "pearlescent_froglight", "crying_obsidian", "glow_lichen",
           "magma_block", "crafting_table", "stonecutter",
           "cartography_table", "fletching_table", "smithing_table",
           "grindstone", "loom", "furnace", "smoker", "blast_furnace",
           "campfire", "soul_campfire", "anvil", "chipped_anvil",
           "damaged_anvil", "composter", "note_block", "jukebox",
           "enchanting_table", "end_crystal", "brewing_stand", "cauldron",
           "bell", "beacon", "conduit", "lodestone", "ladder", "scaffolding",
           "bee_nest", "beehive", "suspicious_sand", "suspicious_gravel",
           "lightning_rod", "flower_pot", "decorated_pot", "armor_stand",
           "item_frame", "glow_item_frame", "painting", "bookshelf",
           "chiseled_bookshelf", "lectern", "tinted_glass"]
    out += per_wood(ALL_WOODS, "sign", "hanging_sign")
    out += ["chest", "barrel", "ender_chest", "shulker_box"]
    out += colored("shulker_box")
    out += ["respawn_anchor"] + colored("bed") + ["candle"]
    out += colored("candle") + colored("banner")
    out += ["skeleton_skull", "wither_skeleton_skull", "player_head",
            "zombie_head", "creeper_head", "piglin_head", "dragon_head",
            "dragon_egg", "end_portal_frame", "ender_eye", "infested_stone",
            "infested_cobblestone", "infested_stone_bricks",
            "infested_mossy_stone_bricks", "infested_cracked_stone_bricks",
            "infested_chiseled_stone_bricks", "infested_deepslate"]
    return out


def redstone_blocks():
    return ["redstone", "redstone_torch", "redstone_block", "repeater",
            "comparator", "target", "lever", "oak_button", "stone_button",
            "oak_pressure_plate", "stone_pressure_plate",
            "light_weighted_pressure_plate", "heavy_weighted_pressure_plate",
            "sculk_sensor", "calibrated_sculk_sensor", "sculk_shrieker",
            "amethyst_block", "white_wool", "tripwire_hook", "string",
            "lectern", "daylight_detector", "lightning_rod", "piston",
            "sticky_piston", "slime_block", "honey_block", "dispenser",
            "dropper", "hopper", "chest", "barrel", "chiseled_bookshelf",
            "furnace", "trapped_chest", "jukebox", "decorated_pot",
            "observer", "note_block", "composter", "cauldron", "rail",
            "powered_rail", "detector_rail", "activator_rail", "minecart",
            "hopper_minecart", "chest_minecart", "furnace_minecart",
            "tnt_minecart", "oak_chest_boat", "bamboo_chest_raft", "oak_door",
            "iron_door", "oak_fence_gate", "oak_trapdoor", "iron_trapdoor",
            "tnt", "redstone_lamp", "bell", "big_dripleaf", "armor_stand",
            "redstone_ore"]


TIERS = ["wooden", "stone", "iron", "golden", "diamond", "netherite"]
MUSIC_DISCS = ["13", "cat", "blocks", "chirp", "far", "mall", "mellohi",
               "stal", "strad", "ward", "11", "wait", "otherside", "5",
               "pigstep", "relic"]


def tools_and_utilities():
    out = []
    for t in TIERS:
        out += [t + "_shovel", t + "_pickaxe", t + "_axe", t + "_hoe"]
    out += ["bucket", "water_bucket", "cod_bucket", "salmon_bucket",
            "tropical_fish_bucket", "pufferfish_bucket", "axolotl_bucket",
            "tadpole_bucket", "lava_bucket", "powder_snow_bucket",
            "milk_bucket", "fishing_rod", "flint_and_steel", "fire_charge",
            "bone_meal", "shears", "brush", "name_tag", "lead", "compass",
            "recovery_compass", "clock", "spyglass", "map", "writable_book",
            "ender_pearl", "ender_eye", "elytra", "firework_rocket", "saddle",
            "carrot_on_a_stick", "warped_fungus_on_a_stick"]
    for w in OVERWORLD_WOODS:
        out += [w + "_boat", w + "_chest_boat"]
    out += ["bamboo_raft", "bamboo_chest_raft", "rail", "powered_rail",
            "detector_rail", "activator_rail", "minecart", "hopper_minecart",
            "chest_minecart", "furnace_minecart", "tnt_minecart", "goat_horn"]
    out += ["music_disc_" + d for d in MUSIC_DISCS]
    return out


def combat():
    out = [t + "_sword" for t in TIERS]
    out += [t + "_axe" for t in TIERS]
    out += ["trident", "shield"]
    for t in ["leather", "chainmail", "iron", "golden", "diamond",
              "netherite"]:
        out += [t + "_helmet", t + "_chestplate", t + "_leggings",
                t + "_boots"]
    out += ["turtle_helmet", "leather_horse_armor", "iron_horse_armor",
            "golden_horse_armor", "diamond_horse_armor", "totem_of_undying",
            "tnt", "end_crystal", "snowball", "egg", "bow", "crossbow",
            "firework_rocket", "arrow", "spectral_arrow", "tipped_arrow"]
    return out


def food_and_drinks():
    return ["apple", "golden_apple", "enchanted_golden_apple", "melon_slice",
            "sweet_berries", "glow_berries", "chorus_fruit", "carrot",
            "golden_carrot", "potato", "baked_potato", "poisonous_potato",
            "beetroot", "dried_kelp", "beef", "cooked_beef", "porkchop",
            "cooked_porkchop", "mutton", "cooked_mutton", "chicken",
            "cooked_chicken", "rabbit", "cooked_rabbit", "cod", "cooked_cod",
            "salmon", "cooked_salmon", "tropical_fish", "pufferfish", "bread",
            "cookie", "cake", "pumpkin_pie", "rotten_flesh", "spider_eye",
            "mushroom_stew", "beetroot_soup", "rabbit_stew",
            "suspicious_stew", "milk_bucket", "honey_bottle", "potion",
            "splash_potion", "lingering_potion"]


TRIMS = ["sentry", "vex", "wild", "coast", "dune", "wayfinder", "raiser",
         "shaper", "host", "ward", "silence", "tide", "snout", "rib", "eye",
         "spire"]
SHERDS = ["angler", "archer", "arms_up", "blade", "brewer", "burn", "danger",
          "explorer", "friend", "heart", "heartbreak", "howl", "miner",
          "mourner", "plenty", "prize", "sheaf", "shelter", "skull", "snort"]


def ingredients():
    out = ["coal", "charcoal", "raw_iron", "raw_copper", "raw_gold",
           "emerald", "lapis_lazuli", "diamond", "ancient_debris", "quartz",
           "amethyst_shard", "iron_nugget", "gold_nugget", "iron_ingot",
           "copper_ingot", "gold_ingot", "netherite_scrap", "netherite_ingot",
           "stick", "flint", "wheat", "bone", "string", "feather",
           "snowball", "egg", "leather", "rabbit_hide", "honeycomb",
           "ink_sac", "glow_ink_sac", "scute", "slime_ball", "clay_ball",
           "prismarine_shard", "prismarine_crystals", "nautilus_shell",
           "heart_of_the_sea", "fire_charge", "blaze_rod", "nether_star",
           "ender_pearl", "ender_eye", "shulker_shell",
           "popped_chorus_fruit", "echo_shard", "disc_fragment_5"]
    out += colored("dye")
    out += ["bowl", "brick", "nether_brick", "paper", "book",
            "firework_star", "glass_bottle", "nether_wart", "redstone",
            "glowstone_dust", "gunpowder", "dragon_breath",
            "fermented_spider_eye", "blaze_powder", "sugar", "rabbit_foot",
            "glistering_melon_slice", "spider_eye", "experience_bottle",
            "magma_cream", "ghast_tear", "phantom_membrane",
            "netherite_upgrade_smithing_template"]
    out += [t + "_armor_trim_smithing_template" for t in TRIMS]
    out += [s + "_pottery_sherd" for s in SHERDS]
    out += [p + "_banner_pattern" for p in
            ["flower", "creeper", "skull", "mojang", "globe", "piglin"]]
    out += ["enchanted_book"]
    return out


def operator_utilities():
    return ["command_block", "chain_command_block", "repeating_command_block",
            "command_block_minecart", "jigsaw", "structure_block",
            "structure_void", "barrier", "debug_stick", "light"]


# Spawn eggs the creative inventory does not show; they end the list.
LAST = ["ender_dragon_spawn_egg", "wither_spawn_egg"]


def build_order(registry):
    known = set(registry)
    order, seen = [], set()

    def take(ids):
        for i in ids:
            if i not in known:
                raise SystemExit("not in the 1.20.1 registry: " + i)
            if i not in seen:
                seen.add(i)
                order.append(i)

    for tab in (building_blocks, colored_blocks, natural_blocks,
                functional_blocks, redstone_blocks, tools_and_utilities,
                combat, food_and_drinks, ingredients, operator_utilities):
        take(tab())

    eggs = [i for i in registry
            if i.endswith("_spawn_egg") and i not in LAST]
    take([i for i in registry
          if i not in seen and i not in eggs and i not in LAST and
          i != "spawner"])
    take(["spawner"] + eggs)
    take(LAST)
    return order


def zh_name(lang, item_id):
    for key in ("item.minecraft." + item_id, "block.minecraft." + item_id):
        if key in lang:
            return lang[key]
    raise SystemExit("no zh_cn name for " + item_id)


def main(argv):
    if len(argv) not in (3, 4):
        raise SystemExit(__doc__)
    with open(argv[1], encoding="utf-8") as f:
        registry = [e["name"] for e in json.load(f)]
    with open(argv[2], encoding="utf-8") as f:
        lang = json.load(f)
    out_path = argv[3] if len(argv) == 4 else "物品ID[1.20.1].txt"

    order = build_order(registry)
    if sorted(order) != sorted(registry):
        raise SystemExit("order does not cover the registry exactly")

    lines = [HEADER]
    for i in order:
        name = zh_name(lang, i)
        if '"' in name or "\\" in name:
            raise SystemExit("name needs escaping: " + i)
        lines.append('    "%s": "%s",' % (i, name))
    lines[-1] = lines[-1][:-1]

    with open(out_path, "wb") as f:
        f.write("\n".join(lines).encode("utf-8"))
    print("%s: %d items" % (out_path, len(order)))


if __name__ == "__main__":
    main(sys.argv)
